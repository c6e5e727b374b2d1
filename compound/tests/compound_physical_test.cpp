// Physical checks of the estimator on the shipped compound data files, against independent
// references (the expected values were computed once and are written here with their source).
#include "compound/CompoundEstimator.h"

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

using namespace kaw::compound;

namespace {

constexpr double kPsia = 0.0001450377;                 // Pa -> psia
constexpr double kDensity = 0.06242796548856326;       // kg/m3 -> lbm/ft3
constexpr double kViscosity = 0.6719690688969898;      // Pa s -> lbm/(ft s)
constexpr int kPropane = 3, kNitrogen = 14, kWater = 20;

QString DataFolder() { return QDir(qEnvironmentVariable("KAW_PROGRAM_DIR")).filePath("cp data files"); }

struct Case {
    const char* what;
    int code;
    double pressurePa;  // 0: the sought quantity of a saturation call
    double temperatureK;
    int valueType, phase;
    double expected;  // SI: kg/m3, Pa, K, Pa s
    double relativeTolerance;
    const char* source;
};

double ToSi(int code, double v) {
    switch (code) {
        case 0: return v / kPsia;
        case 1: return v / 1.8;
        case 2: return v / kDensity;
        case 3: return v / 0.0004302144629716736;                  // Btu/lbm -> J/kg
        case 4:
        case 5: return v / 0.0002390080349842631;                  // Btu/(lbm R) -> J/(kg K)
        case 6: return v / kViscosity;
        case 7: return v / 0.5781760768583655;                     // Btu/(hr ft F) -> W/(m K)
        default: return v;
    }
}

void Check(int compound, const Case* cases, size_t n) {
    for (int accuracy : {1, 2}) {
        CompoundEstimator e;
        e.SetSystemDataSource([accuracy] { return SystemDataSettings{accuracy, 1}; });
        ASSERT_TRUE(e.DatabankLoad(DataFolder(), {compound}, 1)) << e.LastLoadError().toStdString();
        for (size_t i = 0; i < n; ++i) {
            const Case& c = cases[i];
            int err = -1;
            const double v = ToSi(c.code, e.DatabankProperty(c.code, c.pressurePa * kPsia, c.temperatureK * 1.8,
                                                             c.valueType, err, c.phase));
            EXPECT_EQ(err, 0) << c.what;
            EXPECT_NEAR(v / c.expected, 1.0, c.relativeTolerance)
                << c.what << " (accuracy " << accuracy << "): " << v << " against " << c.expected << ", " << c.source;
        }
    }
}

// Water loaded as a compound, against IAPWS-95 (Wagner and Pruss, J. Phys. Chem. Ref. Data 31 (2002)
// 387) and the IAPWS 2008 viscosity formulation, evaluated with python3-iapws 1.5.3 (Debian 12):
//   IAPWS95(T=300, P=10).rho = 1000.95503; IAPWS95(T=373.15, x=0).P = 0.10141800 MPa;
//   IAPWS95(T=500, P=1).rho = 4.532294; IAPWS95(T=300, P=0.101325).mu = 8.537425e-4 Pa s;
//   IAPWS95(T=310.5536, P=0.101325).mu = 6.859009e-4 Pa s (the second point of the water table).
TEST(ShippedData, WaterAgainstIapws95) {
    const Case cases[] = {
        {"liquid density 300 K, 10 MPa", 2, 10e6, 300, 0, 0, 1000.95503, 0.005, "IAPWS-95"},
        {"vapour pressure 373.15 K", 0, 0, 373.15, -1, 0, 101418.00, 0.002, "IAPWS-95"},
        {"vapour density 500 K, 1 MPa", 2, 1e6, 500, 0, 1, 4.532294, 0.01, "IAPWS-95"},
        // The table holds IAPWS values at 273.16, 310.55, ... K; between two points the estimator
        // takes ln(mu) linear in 1/T, which water's viscosity is not near 0 C: +2.8 % at 300 K.
        {"liquid viscosity 300 K, 1 atm", 6, 101325, 300, 0, 0, 8.537425e-4, 0.03, "IAPWS 2008 viscosity"},
        // On a table point the viscosity is the tabulated IAPWS value.
        {"liquid viscosity 310.5536 K, 1 atm", 6, 101325, 273.16 + (647.096 - 273.16) / 10, 0, 0, 6.859009e-4, 0.001,
         "IAPWS 2008 viscosity"},
    };
    Check(kWater, cases, std::size(cases));
}

// Propane against the reference equation of state of Lemmon, McLinden and Wagner (J. Chem. Eng.
// Data 54 (2009) 3141) as tabulated by NIST REFPROP: normal boiling point 231.036 K, saturated
// liquid density there 580.884 kg/m3. The data's tables come from Perry's DIPPR correlations
// (vapour pressure and liquid density within about 1 %), so the boiling point is checked to 0.2 %
// (0.5 K) and the density to 1 %.
TEST(ShippedData, PropaneAgainstReferenceEquation) {
    const Case cases[] = {
        {"normal boiling point", 1, 101325, 0, -1, 0, 231.036, 0.002, "Lemmon et al. 2009"},
        {"saturated liquid density at 231.036 K", 2, 0, 231.036, -1, 0, 580.884, 0.01, "Lemmon et al. 2009"},
    };
    Check(kPropane, cases, std::size(cases));
}

// Nitrogen against the reference equation of state of Span, Lemmon, Jacobsen, Wagner and Yokozeki
// (J. Phys. Chem. Ref. Data 29 (2000) 1361): normal boiling point 77.355 K; at the triple point
// 63.151 K the vapour pressure is 12.5198 kPa and the liquid density 30.9573 mol/dm3 = 867.22 kg/m3.
// Tolerances as for propane (DIPPR vapour pressure within about 2 % near the triple point).
TEST(ShippedData, NitrogenAgainstReferenceEquation) {
    const Case cases[] = {
        {"normal boiling point", 1, 101325, 0, -1, 0, 77.355, 0.005, "Span et al. 2000"},
        {"vapour pressure at the triple point", 0, 0, 63.151, -1, 0, 12519.8, 0.02, "Span et al. 2000"},
        {"saturated liquid density at 63.151 K", 2, 0, 63.151, -1, 0, 867.22, 0.01, "Span et al. 2000"},
    };
    Check(kNitrogen, cases, std::size(cases));
}

}  // namespace

namespace {

double Si(CompoundEstimator& e, int code, double pressurePa, double temperatureK, int valueType, int phase) {
    int err = -1;
    return ToSi(code, e.DatabankProperty(code, pressurePa * kPsia, temperatureK * 1.8, valueType, err, phase));
}

// Two values with the same bits; where they differ, both to 17 digits with their bits and how
// many units of the last place lie between them (what six digits would show as one number).
::testing::AssertionResult SameBits(double a, double b) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    if (bits(a) == bits(b)) return ::testing::AssertionSuccess();
    // Doubles of one sign are ordered as their bits.
    const std::int64_t ulps = std::signbit(a) == std::signbit(b)
                                  ? std::int64_t(bits(a) > bits(b) ? bits(a) - bits(b) : bits(b) - bits(a))
                                  : -1;
    char text[160];
    std::snprintf(text, sizeof text, "%.17g (0x%016" PRIx64 ") and %.17g (0x%016" PRIx64 "), %" PRId64 " units of the last place apart",
                  a, bits(a), b, bits(b), ulps);
    return ::testing::AssertionFailure() << text;
}

CompoundEstimator Mixture(const std::vector<int>& numbers, const std::vector<double>& moleFractions) {
    CompoundEstimator e;
    e.SetSystemDataSource([] { return SystemDataSettings{1, 2}; });
    EXPECT_TRUE(e.DatabankLoad(DataFolder(), numbers, static_cast<int>(numbers.size()))) << e.LastLoadError().toStdString();
    int err = -1;
    e.DatabankProperty(1, 14.696, 0, 1, err, 0);  // takes the mole basis of the system data
    FractionArray f(1, static_cast<int>(numbers.size()));
    for (size_t i = 0; i < numbers.size(); ++i) f(1, static_cast<int>(i + 1)) = moleFractions[i];
    EXPECT_EQ(e.DatabankSetMixture(f, static_cast<int>(numbers.size()), 1), mvOk);
    return e;
}

}  // namespace

// Water's entropy from its saturated liquid at the triple point (where it is zero, the reference
// state of IAPWS-95 and of the estimator alike), against IAPWS-95 (python3-iapws 1.5.3):
//   s(358 K, 0.692426 MPa) = 1132.405, s(300 K, 10 MPa) = 390.290, s(450 K, 5 MPa) = 2103.235 (liquid),
//   s(500 K, 1 MPa) = 6824.994 J/(kg K) (vapour).
// The liquid's entropy departure grows as ln Pr; interpolated as a polynomial in Pr across the decades
// of the low reduced pressures it missed the reference state (Pr = 2.8e-5) by 2.1 R, and every
// entropy of water by some 960 J/(kg K). Within 30 J/(kg K): the four-point rule on the 125 K grid of
// the ideal-gas entropy table is 22 J/(kg K) off at 273.16 K.
TEST(ShippedData, WaterEntropyAgainstIapws95) {
    CompoundEstimator e;
    e.SetSystemDataSource([] { return SystemDataSettings{1, 1}; });
    ASSERT_TRUE(e.DatabankLoad(DataFolder(), {kWater}, 1));
    const struct {
        double t, p;
        int phase;
        double s;
    } cases[] = {{358, 0.692426e6, 0, 1132.405}, {300, 10e6, 0, 390.290}, {450, 5e6, 0, 2103.235}, {500, 1e6, 1, 6824.994}};
    for (const auto& c : cases) EXPECT_NEAR(Si(e, 4, c.p, c.t, 0, c.phase), c.s, 30.0) << c.t << " K, " << c.p << " Pa";
}

// Benzene and acetone (0.2467, 0.7533 mole), ethanol and toluene (0.5283, 0.4717),
// gas at 420 K and 1 atm. Their heat capacity was that of the mixture with the polarity of its last
// component (0.36 % and 0.12 % between the two orders); it is one value, within 0.2 % of the
// corresponding-states reference of compound_sweep_reference.py (lines 2655 and 2657 of
// compound_sweep_cases.csv: 1618.100 and 1690.850 J/(kg K), the Lee-Kesler equation with water as the
// polar reference fluid, the polar parameter mole-fraction averaged). Near their dew points (367.55 K
// and 5 bar, 408.57 K and 20 bar) the orders differed by 21.7 % in heat capacity and 13 % in viscosity.
TEST(ShippedData, APolarMixtureIsTheSameInEitherOrder) {
    constexpr int kBenzene = 12, kToluene = 13, kEthanol = 25, kAcetone = 26;
    const struct {
        std::vector<int> numbers;
        std::vector<double> x;
        double cp;  // J/(kg K) at 420 K and 1 atm
        double tNearDew, pNearDew;
    } cases[] = {{{kBenzene, kAcetone}, {0.2467, 0.7533}, 1618.100, 367.55, 5e5},
                 {{kEthanol, kToluene}, {0.5283, 0.4717}, 1690.850, 408.57, 20e5}};
    for (const auto& c : cases) {
        CompoundEstimator ab = Mixture(c.numbers, c.x);
        CompoundEstimator ba = Mixture({c.numbers[1], c.numbers[0]}, {c.x[1], c.x[0]});
        EXPECT_NEAR(Si(ab, 5, 101325, 420, 0, 1) / c.cp, 1.0, 0.002) << c.numbers[0];
        for (int code : {2, 3, 4, 5, 6, 7}) {
            EXPECT_TRUE(SameBits(Si(ab, code, 101325, 420, 0, 1), Si(ba, code, 101325, 420, 0, 1)))
                << c.numbers[0] << " code " << code;
            EXPECT_TRUE(SameBits(Si(ab, code, c.pNearDew, c.tNearDew, 0, 1), Si(ba, code, c.pNearDew, c.tNearDew, 0, 1)))
                << c.numbers[0] << " code " << code;
        }
        EXPECT_TRUE(SameBits(Si(ab, 1, 5e5, 0, -1, 1), Si(ba, 1, 5e5, 0, -1, 1)));  // dew temperature
    }
}

// A compound mixed with another at fraction 0 is the compound, whichever comes last, within the
// rounding of the mixing rules (the Lee-Kesler pseudo-critical volume Vc^0.9999 moves the reduced
// pressure by some 2e-4): acetone's polarity (its dense-gas density and viscosity differed by 17 % and
// 22 %), helium's quantum factor in the dense-gas viscosity and water's polarity in its liquid density
// were those of the last component.
TEST(ShippedData, AComponentAtFractionZeroChangesNothing) {
    constexpr int kPentane = 6, kHelium = 17, kWaterNumber = 20, kSulfurDioxide = 23, kAcetone = 26;
    const struct {
        int compound, other;
        int code, phase;
        double t, p;
    } cases[] = {{kAcetone, kPentane, 2, 1, 810.9, 77.9e6},   {kAcetone, kPentane, 6, 1, 810.9, 77.9e6},
                 {kHelium, kSulfurDioxide, 6, 1, 12.41, 1.3e6}, {kWaterNumber, kSulfurDioxide, 2, 0, 583.8, 31.08e6}};
    for (const auto& c : cases) {
        CompoundEstimator alone = Mixture({c.compound}, {1.0});
        CompoundEstimator last = Mixture({c.compound, c.other}, {1.0, 0.0});
        CompoundEstimator first = Mixture({c.other, c.compound}, {0.0, 1.0});
        const double value = Si(alone, c.code, c.p, c.t, 0, c.phase);
        EXPECT_NEAR(Si(last, c.code, c.p, c.t, 0, c.phase) / value, 1.0, 1e-3) << c.compound << " code " << c.code;
        EXPECT_NEAR(Si(first, c.code, c.p, c.t, 0, c.phase) / value, 1.0, 1e-3) << c.compound << " code " << c.code;
    }
}

// A compound mixed with itself is the compound within the rounding of the mixing rules. Nitrogen
// (0.3 and 0.7) as a liquid at 117.83 K and 2.2529 MPa: its pseudo-critical temperature, a few units
// of the last digit below its own, put the last point of the heat-capacity table inside the common
// liquid range, where the value of the mass-weighted rule, cp (1 - T/Tc), is 0 at Tc: 3.6 % off when
// that rule is taken up to the critical temperatures.
TEST(ShippedData, ACompoundWithItselfIsTheCompound) {
    CompoundEstimator alone = Mixture({kNitrogen}, {1.0}), self = Mixture({kNitrogen, kNitrogen}, {0.3, 0.7});
    for (int code : {2, 5, 6, 7})
        EXPECT_NEAR(Si(self, code, 2252903.9, 117.8316, 0, 0) / Si(alone, code, 2252903.9, 117.8316, 0, 0), 1.0, 1e-3) << code;
}

// A mixture is summed in one order of its components, whatever order they are typed in: the six
// orders of methane, propane and n-butane give the same bits.
TEST(ShippedData, EveryOrderOfAMixtureGivesTheSameBits) {
    std::vector<int> order = {0, 1, 2};
    const int numbers[] = {1, 3, 4};
    const double x[] = {0.5, 0.3, 0.2};
    std::vector<double> first;
    do {
        CompoundEstimator e = Mixture({numbers[order[0]], numbers[order[1]], numbers[order[2]]},
                                      {x[order[0]], x[order[1]], x[order[2]]});
        const std::vector<double> values = {Si(e, 2, 3e6, 300, 0, 1), Si(e, 5, 3e6, 300, 0, 1), Si(e, 6, 3e6, 300, 0, 1),
                                            Si(e, 2, 5e6, 250, 0, 0), Si(e, 4, 5e6, 250, 0, 0), Si(e, 1, 1e6, 0, -1, 1),
                                            Si(e, 0, 0, 250, -1, 0)};
        if (first.empty()) first = values;
        for (size_t k = 0; k < values.size(); ++k)
            EXPECT_TRUE(SameBits(values[k], first[k])) << "value " << k << " in the order " << order[0] << order[1] << order[2];
    } while (std::next_permutation(order.begin(), order.end()));
}

// Toluene with helium: at the few kelvin of the mixture's low table points toluene's extrapolated
// viscosity overflowed and its vapour pressure underflowed, and the mixture was refused. Gas at
// 1187.7 K and 415.67 kPa (helium 0.977476 by mass): nearly ideal, rho = P M/(Z R T) with Z = 1.0013
// (compound_sweep_reference.py, line 1293: 0.1721424 kg/m3).
TEST(ShippedData, AHeavyCompoundMixesWithHelium) {
    constexpr int kToluene = 13, kHelium = 17;
    const double wToluene = 0.0225243, wHelium = 0.977476, mToluene = 92.141, mHelium = 4.002602;
    const double xToluene = (wToluene / mToluene) / (wToluene / mToluene + wHelium / mHelium);
    CompoundEstimator e = Mixture({kToluene, kHelium}, {xToluene, 1 - xToluene});
    EXPECT_NEAR(Si(e, 2, 415669.73, 1187.7074, 0, 1) / 0.1721424, 1.0, 0.005);
}
