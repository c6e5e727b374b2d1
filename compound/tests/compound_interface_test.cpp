// The English-unit boundary: conversions, value types, phases, range errors and the limits left for
// the messages; and the transport properties of the estimator.
#include "DatabankFixture.h"

#include "compound/CompoundEstimator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kaw::compound;
using namespace kaw::compound::testing;

namespace {

constexpr double kPsia = 0.0001450377;
constexpr double kPc = 4e6;
double LnPr(double t) { return -5.526 + 5.526 * (t - 200) / 300; }
double Psat(double t) { return kPc * std::exp(LnPr(t)); }

CompoundEstimator Loaded(DatabankFixture& fx, std::vector<int> numbers = {1}) {
    fx.Write();
    CompoundEstimator e;
    EXPECT_TRUE(e.DatabankLoad(fx.Folder(), numbers, static_cast<int>(numbers.size()))) << e.LastLoadError().toStdString();
    return e;
}

TEST(DatabankProperty, InputsAreConvertedToSingleSiUnitsFirst) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    const double rho = e.DatabankProperty(2, 14.7, 600, 0, err, 0);
    CompoundEstimatorProbe probe(e);
    EXPECT_EQ(probe.WorkingTemperature(), static_cast<float>(600 / 1.8));
    EXPECT_EQ(probe.WorkingPressure(), static_cast<float>(14.7 / 0.0001450377));
    EXPECT_NEAR(probe.WorkingPressure(), 101352.96f, 0.01f);
    EXPECT_NEAR(rho, 1.0 / e.Results().LiquidSpecificVolume * 0.06242796548856326, 1e-12);
}

TEST(DatabankProperty, LimitsAndValueTypes) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    e.Limits() = DatabankLimits{};
    int err = -1;
    EXPECT_DOUBLE_EQ(e.DatabankProperty(1, 100, 0, 1, err, 1), 2340.0);
    EXPECT_DOUBLE_EQ(e.DatabankProperty(1, 100, 0, 1, err, 0), 500.0 * 1.8);
    EXPECT_DOUBLE_EQ(e.DatabankProperty(1, 100, 0, 2, err, 0), 200.0 * 1.8);
    EXPECT_DOUBLE_EQ(e.DatabankProperty(0, 0, 600, 1, err, 0), static_cast<double>(20.0f * 4e6f) * kPsia);
    EXPECT_EQ(err, 0);
    // A limit query far outside the range reports nothing and writes no limit.
    EXPECT_DOUBLE_EQ(e.DatabankProperty(1, 1e6, 0, 1, err, 0), 900.0);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(e.Limits().DatabankUpperPressureLimit, 0.0f);
    // Saturation pressure with the pressure passed as 0.
    EXPECT_NEAR(e.DatabankProperty(0, 0, 350 * 1.8, -1, err, 0) / kPsia / Psat(350), 1.0, 1e-5);
    EXPECT_EQ(err, 0);
    // Codes outside 0 ... 7, and codes 0 and 1 at a state, give 0.
    EXPECT_EQ(e.DatabankProperty(9, 100, 600, 0, err, 0), 0.0);
    EXPECT_EQ(e.DatabankProperty(0, 100, 600, 0, err, 0), 0.0);
    EXPECT_EQ(e.DatabankProperty(1, 100, 600, 0, err, 0), 0.0);
}

TEST(DatabankProperty, RangeErrorsLeaveTheViolatedLimit) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    // 1400 K and above the upper pressure limit: the pressure error is the last one found.
    const double v = e.DatabankProperty(2, 100e6 * kPsia, 1400 * 1.8, 0, err, 1);
    EXPECT_EQ(err, 4);
    EXPECT_GT(v, 0.0);
    EXPECT_EQ(e.Limits().DatabankUpperPressureLimit, static_cast<float>(static_cast<double>(80e6f) * kPsia));
    e.DatabankProperty(2, 2e6 * kPsia, 1400 * 1.8, 0, err, 1);
    EXPECT_EQ(err, 2);
    EXPECT_EQ(e.Limits().DatabankUpperTempLimit, 2340.0f);
    // Saturation above the critical temperature.
    e.DatabankProperty(0, 0, 520 * 1.8, -1, err, 0);
    EXPECT_EQ(err, 2);
    EXPECT_EQ(e.Limits().DatabankUpperTempLimit, 500.0f * 1.8f);
    e.DatabankProperty(2, 2e6 * kPsia, 150 * 1.8, 0, err, 0);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(e.Limits().DatabankLowerTempLimit, 200.0f * 1.8f);
    e.DatabankProperty(2, 10 * kPsia, 300 * 1.8, 0, err, 1);
    EXPECT_EQ(err, 3);
    EXPECT_NEAR(e.Limits().DatabankLowerPressureLimit, Psat(200) * kPsia, 1e-5);
    // Saturation temperature above the critical pressure.
    e.DatabankProperty(1, 5e6 * kPsia, 0, -1, err, 0);
    EXPECT_EQ(err, 4);
    EXPECT_EQ(e.Limits().DatabankUpperPressureLimit, static_cast<float>(static_cast<double>(4e6f) * kPsia));
}

// The range checks come before the calculation: far above the range, where the extrapolated vapour
// pressure of the liquid overflows (ln Pr = 5.526 (T - 500 K)/300 K), the temperature error is still
// reported with its limit (1300 K for a state, Tc at saturation), and the value is missing.
TEST(DatabankProperty, RangeErrorsComeBeforeTheArithmetic) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    for (double t : {1400.0, 1e4, 1e6}) {
        SCOPED_TRACE(t);
        for (int code : {2, 6}) {
            e.Limits() = DatabankLimits{};
            e.DatabankProperty(code, 14.696, t * 1.8, 0, err, 0);
            EXPECT_EQ(err, 2);
            EXPECT_EQ(e.Limits().DatabankUpperTempLimit, 2340.0f);
            if (t > 1400) {
                EXPECT_TRUE(e.LastValueMissing());
            }
        }
        e.DatabankProperty(0, 0, t * 1.8, -1, err, 0);
        EXPECT_EQ(err, 2);
        EXPECT_EQ(e.Limits().DatabankUpperTempLimit, 900.0f);
    }
}

// The 0 of a value that cannot be computed is told from a 0 that is a value.
TEST(DatabankProperty, AMissingValueIsToldFromAZero) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    EXPECT_GT(e.DatabankProperty(2, 14.696, 300 * 1.8, 0, err, 0), 0.0);
    EXPECT_FALSE(e.LastValueMissing());
    // Zero enthalpy at the reference state (saturated liquid at 273.15 K) is a value.
    EXPECT_NEAR(e.DatabankProperty(3, 0, 273.15 * 1.8, -1, err, 0), 0.0, 1e-4);
    EXPECT_FALSE(e.LastValueMissing());
    // A state that is no number; the liquid viscosity above Tc, where the Lucas pressure correction
    // has no value ((1.0039 - Tr^2.573)^0.2906 of a negative number), inside the state's range.
    EXPECT_EQ(e.DatabankProperty(2, 14.696, std::nan(""), 0, err, 0), 0.0);
    EXPECT_TRUE(e.LastValueMissing());
    EXPECT_EQ(e.DatabankProperty(6, 14.696, 600 * 1.8, 0, err, 0), 0.0);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(e.LastValueMissing());
}

TEST(DatabankProperty, StatesThatAreNotNumbersGiveZero) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    for (double bad : {std::nan(""), HUGE_VAL, 1e300, -1e300})
        for (int code = 0; code <= 7; ++code)
            for (int type : {0, -1}) {
                EXPECT_EQ(e.DatabankProperty(code, bad, 540, type, err, 0), 0.0);
                EXPECT_EQ(e.DatabankProperty(code, 100, bad, type, err, 1), 0.0);
            }
    // The estimator still works afterwards.
    EXPECT_NEAR(e.DatabankProperty(0, 0, 350 * 1.8, -1, err, 0) / kPsia / Psat(350), 1.0, 1e-5);
}

TEST(DatabankProperty, NothingLoadedGivesZero) {
    CompoundEstimator e;
    int err = -1;
    EXPECT_EQ(e.DatabankProperty(2, 14.7, 600, 0, err, 0), 0.0);
    EXPECT_TRUE(e.LastValueMissing());
    EXPECT_EQ(err, 0);
}

// --- Transport -------------------------------------------------------------------------------

// A table of mu = A exp(B/T) is reproduced exactly by the two-point rule, inside and beyond it.
TEST(Transport, TwoPointViscosityRuleIsArrheniusBetweenPoints) {
    DatabankFixture fx;
    auto mu = [](double t) { return 2e-5 * std::exp(700.0 / t); };
    for (int k = 0; k < 11; ++k) fx.compounds[0].liquidViscosity[static_cast<size_t>(k)] = static_cast<float>(mu(200 + 30 * k));
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    for (double t : {200.0, 215.0, 230.0, 333.3, 499.0, 190.0, 505.0}) {
        const double v = e.DatabankProperty(6, 0, t * 1.8, -1, err, 0) / 0.6719690688969898;
        EXPECT_NEAR(v / mu(t), 1.0, 2e-5) << t;
    }
}

// The published Lucas pressure correction (Poling, Prausnitz and O'Connell, 5th ed., eq. 9-11.1).
double LucasRatio(double tr, double dPr, double omega) {
    const double a = 0.9991 - 4.674e-4 / (1.0523 * std::pow(tr, -0.03877) - 1.0513);
    const double d = 0.3257 / std::pow(1.0039 - std::pow(tr, 2.573), 0.2906) - 0.2086;
    const double c = -0.07921 + 2.1616 * tr - 13.4040 * tr * tr + 44.1706 * std::pow(tr, 3) - 84.8291 * std::pow(tr, 4) +
                     96.1209 * std::pow(tr, 5) - 59.8127 * std::pow(tr, 6) + 15.6719 * std::pow(tr, 7);
    return (1 + d * std::pow(dPr / 2.118, a)) / (1 + c * omega * dPr);
}

TEST(Transport, LucasLiquidViscosityPressureCorrection) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    const double omega = e.Compound().AcentricFactor;
    int err = -1;
    const double t = 250;  // Tr = 0.5
    const double sat = static_cast<double>(static_cast<float>(Psat(t)));
    auto viscosity = [&](double p) { return e.DatabankProperty(6, p * kPsia, t * 1.8, 0, err, 0) / 0.6719690688969898; };
    EXPECT_NEAR(viscosity(sat + 0.0999 * kPc), 1e-3, 1e-9);
    EXPECT_NEAR(viscosity(sat + 2.0 * kPc) / 1e-3, LucasRatio(0.5, 2.0, omega), 2e-4);
    EXPECT_NEAR(viscosity(sat + 0.5 * kPc) / 1e-3, LucasRatio(0.5, 0.5, omega), 2e-4);
}

TEST(Transport, LiquidConductivityPressureFactorAppliesFromPrSatPlusOneTenth) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    const double t = 300, tr = 0.6;
    auto conductivity = [&](double p) { return e.DatabankProperty(7, p * kPsia, t * 1.8, 0, err, 0) / 0.5781760768583655; };
    EXPECT_NEAR(conductivity(Psat(t) + 0.099 * kPc), 0.15, 1e-6);
    const double pr = Psat(t) / kPc + 1.0;
    const double factor = 0.98 + 0.0079 * pr * std::pow(tr, 1.4) + 0.63 * std::pow(tr, 1.2) * pr / (30 + pr);
    EXPECT_NEAR(conductivity(pr * kPc), 0.15 * factor, 1e-6);
}

// Lucas dense-gas correction (The Properties of Gases and Liquids, 5th ed., eqs. 9-6.1 to 9-6.10),
// non-polar and not quantum: mu/mu0 = Z2/Z1.
TEST(Transport, GasViscosityLowPressureAndDenseGasCorrection) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    auto mu0 = [](double t) { return 5e-6 + 35e-6 * (t - 50) / 1250; };
    auto gas = [&](double p, double t) { return e.DatabankProperty(6, p * kPsia, t * 1.8, 0, err, 1) / 0.6719690688969898; };
    EXPECT_NEAR(gas(200000, 600) / mu0(600), 1.0, 1e-5);
    const double tr = 1.2, pr = 1.5, t = tr * 500, p = pr * kPc;
    const double z1 = 0.807 * std::pow(tr, 0.618) - 0.357 * std::exp(-0.449 * tr) + 0.340 * std::exp(-4.058 * tr) + 0.018;
    const double a = 1.245e-3 / tr * std::exp(5.1726 * std::pow(tr, -0.3286));
    const double b = a * (1.6553 * tr - 1.2723);
    const double c = 0.4489 / tr * std::exp(3.0578 * std::pow(tr, -37.7332));
    const double d = 1.7368 / tr * std::exp(2.2310 * std::pow(tr, -7.6351));
    const double f = 0.9425 * std::exp(-0.1853 * std::pow(tr, 0.4489));
    const double z2 = z1 * (1 + a * std::pow(pr, 1.3088) / (b * std::pow(pr, f) + 1 / (1 + c * std::pow(pr, d))));
    EXPECT_NEAR(gas(p, t) / mu0(t), z2 / z1, 1e-4);
}

// Liquid-only compounds: their own tables, temperature limits only, and no vapour pressure.
TEST(Transport, LiquidOnlyCompound) {
    DatabankFixture fx;
    FixtureCompound special;
    special.number = 650;
    special.minTemp = 250;
    special.maxTemp = 450;
    special.criticalTemp = 600;
    special.liquidDensity = Linear(1000, 800);
    special.liquidHeatCapacity = Constant(1200);
    fx.compounds.push_back(special);
    fx.Write();
    CompoundEstimator e;
    ASSERT_TRUE(e.DatabankLoad(fx.Folder(), {1}, 1));
    int err = -1;
    EXPECT_GT(e.DatabankProperty(0, 0, 350 * 1.8, -1, err, 0), 0.0);  // compound 1 has a vapour pressure
    ASSERT_TRUE(e.DatabankLoad(fx.Folder(), {650, 1}, 2));
    EXPECT_NEAR(e.DatabankProperty(2, 1e4, 350 * 1.8, 0, err, 0), 900 * 0.06242796548856326, 1e-4);
    EXPECT_EQ(err, 0);  // no pressure limits
    EXPECT_NEAR(e.DatabankProperty(5, 14.7, 300 * 1.8, 0, err, 0) / 0.0002390080349842631, 1200 / (1 - 0.5), 1e-2);
    EXPECT_EQ(e.DatabankProperty(0, 0, 350 * 1.8, -1, err, 0), 0.0);  // not the previous compound's
    EXPECT_TRUE(e.LastValueMissing());
    EXPECT_EQ(err, 0);
    EXPECT_EQ(e.DatabankProperty(1, 14.7, 0, -1, err, 0), 0.0);
    e.DatabankProperty(2, 14.7, 460 * 1.8, 0, err, 0);
    EXPECT_EQ(err, 2);
    EXPECT_EQ(e.Limits().DatabankUpperTempLimit, 450.0f * 1.8f);
    // No mixture of a liquid-only compound.
    FractionArray f(1, 2);
    f(1, 1) = 1;
    e.DatabankSetMixture(f, 2, 1);
    EXPECT_EQ(e.Compound().CompoundNumber, 650);
    EXPECT_NEAR(e.DatabankProperty(2, 1e4, 350 * 1.8, 0, err, 0), 900 * 0.06242796548856326, 1e-4);
}

}  // namespace
