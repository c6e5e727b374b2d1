// The thermodynamic core on fixture data whose tables are constants or straight lines, so that every
// expected value below is a closed form: grid weights, the saturation temperature, the generalised
// interpolation (ends of the grids included), the liquid-volume correction and the reference state.
#include "DatabankFixture.h"

#include "compound/CompoundEstimator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kaw::compound;
using namespace kaw::compound::testing;

namespace {

constexpr double kPsia = 0.0001450377;  // Pa -> psia
constexpr double kR = 8314.39;
constexpr double kM = 50, kTc = 500, kPc = 4e6;

// ln(Psat/Pc) of the default fixture compound: a straight line from -5.526 at 200 K to 0 at 500 K.
double LnPr(double t) { return -5.526 + 5.526 * (t - 200) / 300; }
double Psat(double t) { return kPc * std::exp(LnPr(t)); }

CompoundEstimator Loaded(DatabankFixture& fx, int accuracy = 2, std::vector<int> numbers = {1}) {
    fx.Write();
    CompoundEstimator e;
    e.SetSystemDataSource([accuracy] { return SystemDataSettings{accuracy, 1}; });
    EXPECT_TRUE(e.DatabankLoad(fx.Folder(), numbers, static_cast<int>(numbers.size()))) << e.LastLoadError().toStdString();
    return e;
}

TEST(CompoundCore, TableWeightsAtTheEndsAndOnGridPoints) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    CompoundEstimatorProbe probe(e);
    const GridWeights lo = probe.TableWeights(200);
    EXPECT_EQ(lo.index, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(lo.weight, (std::array<float, 4>{1, 0, 0, 0}));
    const GridWeights hi = probe.TableWeights(500);
    EXPECT_EQ(hi.index, (std::array<int, 4>{8, 9, 10, 11}));
    EXPECT_EQ(hi.weight, (std::array<float, 4>{0, 0, 0, 1}));
    DatabankPropertyTable t{};
    for (int k = 1; k <= 11; ++k) t[static_cast<size_t>(k)] = static_cast<float>(k * k);
    for (int k = 1; k <= 11; ++k) EXPECT_FLOAT_EQ(probe.TableWeights(200.0f + 30.0f * static_cast<float>(k - 1)).interpolate(t), static_cast<float>(k * k)) << k;
}

TEST(CompoundCore, SaturationTemperatureInvertsTheVapourPressureTable) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    for (double t : {230.0, 320.0, 350.0, 471.5}) {
        const double tr = e.DatabankProperty(1, Psat(t) * kPsia, 0, -1, err, 0);
        EXPECT_NEAR(tr / 1.8, t, 2e-3) << t;
        EXPECT_EQ(err, 0);
    }
    // At or below the first table value: MinTemp; at the critical pressure: the critical temperature.
    EXPECT_NEAR(e.DatabankProperty(1, 0.5 * Psat(200) * kPsia, 0, -1, err, 0), 200 * 1.8, 1e-3);
    EXPECT_EQ(err, 3);
    EXPECT_NEAR(e.DatabankProperty(1, kPc * kPsia, 0, -1, err, 0), 500 * 1.8, 1e-3);
}

// Gas density P M/(Z R T) with Z = sum of the reference fluids' VZ by their weights.
double GasDensity(const CompoundEstimator& e, double p, double t, double z) {
    (void)e;
    return p * kM / (z * kR * t) * 0.06242796548856326;
}

TEST(CompoundCore, GasDensityFromTheReferenceFluidsBothAccuracies) {
    for (int accuracy : {1, 2}) {
        for (int polar : {0, 1}) {
            DatabankFixture fx;
            fx.compounds[0].polarFlag = static_cast<int16_t>(polar);
            CompoundEstimator e = Loaded(fx, accuracy);
            const auto& w = e.Compound().TableWeights;
            const double z = w[1] * 0.9 + w[2] * 0.8 + (polar ? w[3] * 0.7 : 0.0);
            int err = -1;
            const double rho = e.DatabankProperty(2, 2e6 * kPsia, 600 * 1.8, 0, err, 1);
            EXPECT_NEAR(rho / GasDensity(e, 2e6, 600, z), 1.0, 2e-6) << accuracy << polar;
            EXPECT_EQ(err, 0);
        }
    }
}

// Beyond the last reduced pressure (6.81) the last interval extrapolates; the table is a straight
// line there, so the extrapolation is exact.
TEST(CompoundCore, StatesBeyondTheGridEndsUseTheEndInterval) {
    for (int accuracy : {1, 2}) {
        DatabankFixture fx;
        fx.generalized = [](int stem, int fluid, float, float pr) {
            return stem == 0 ? DatabankFixture::kVZ[fluid] + 0.05f * std::max(0.0f, pr - 5.0f) : 0.1f;
        };
        CompoundEstimator e = Loaded(fx, accuracy);
        const auto& w = e.Compound().TableWeights;
        for (double pr : {6.81, 7.0, 7.5}) {
            const double z = w[1] * 0.9 + w[2] * 0.8 + 0.05 * (pr - 5.0);
            int err = -1;
            const double p = pr * kPc;
            // Tr = 2.9 lies beyond the last reduced temperature (2.75) too; VZ is constant in Tr.
            const double rho = e.DatabankProperty(2, p * kPsia, 1450 * 1.8, 0, err, 1);
            EXPECT_NEAR(rho / GasDensity(e, p, 1450, z), 1.0, 1e-4) << accuracy << " Pr " << pr;
            EXPECT_EQ(err, 2);  // above 1300 K
        }
        CompoundEstimatorProbe probe(e);
        EXPECT_EQ(probe.Locate(2.75f, 6.81f, accuracy), accuracy == 1 ? std::make_pair(47, 32) : std::make_pair(49, 34));
        EXPECT_EQ(probe.Locate(0.1f, 0.001f, accuracy), std::make_pair(1, 1));
    }
}

TEST(CompoundCore, FourPointInterpolationOnGridPointsIsTheTableValue) {
    DatabankFixture fx;
    fx.generalized = [](int stem, int, float tr, float pr) { return stem == 0 ? 0.5f + tr * tr * 0.01f + pr * pr * 0.001f : 0.1f; };
    CompoundEstimator e = Loaded(fx, 2);
    const float tr = fx.reducedTemperatures[20], pr = fx.reducedPressures[3];
    const double z = 0.5 + tr * tr * 0.01 + pr * pr * 0.001;  // the weights sum to 1
    int err = -1;
    const double t = static_cast<double>(tr * 500.0f), p = static_cast<double>(pr * 4e6f);
    EXPECT_NEAR(e.DatabankProperty(2, p * kPsia, t * 1.8, 0, err, 1) / GasDensity(e, p, t, z), 1.0, 2e-6);
}

// Liquid at (P, T): 1/rho = 1/rho_table - (v_sat - v_P), v = R Tc L/(M Pc), L linear in Pr.
TEST(CompoundCore, LiquidDensityCorrectedFromSaturationToPressure) {
    for (int accuracy : {1, 2}) {
        DatabankFixture fx;
        fx.generalized = [](int stem, int fluid, float, float pr) {
            return stem == 1 ? DatabankFixture::kLV[fluid] - 0.002f * pr : 0.1f;
        };
        CompoundEstimator e = Loaded(fx, accuracy);
        int err = -1;
        const double t = 350, p = 10e6;
        const double dv = kR * kTc / (kM * kPc) * (-0.002) * (Psat(t) / kPc - p / kPc);
        const double expected = 1.0 / (1.0 / 800 - dv) * 0.06242796548856326;
        EXPECT_NEAR(e.DatabankProperty(2, p * kPsia, t * 1.8, 0, err, 0) / expected, 1.0, 2e-6);
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(e.DatabankProperty(2, Psat(t) * kPsia, t * 1.8, 0, err, 0), 800 * 0.06242796548856326, 1e-4);
        EXPECT_NEAR(e.DatabankProperty(2, 0, t * 1.8, -1, err, 0), 800 * 0.06242796548856326, 1e-5);  // saturated liquid
    }
}

// Reference state of a class-17 compound: saturated liquid at 273.15 K (MinTemp 200 K). The ideal-gas
// tables are straight lines, h0 = 1500 (T - 50), s0 = 2.4 (T - 50), the enthalpy departures constant
// and the liquid's entropy departure kLDS + ln Pr (the fixture's), so that the liquid's entropy does
// not depend on its pressure:
//   h_sat(T) = 1500 (T - 273.15),  s(T, P) = 2.4 (T - 273.15).
// The reduced pressures of these states lie between the grid's 0.01 and 0.21, where a polynomial in
// Pr would miss ln Pr by a good part of R.
TEST(CompoundCore, ReferenceStateOfSaturatedLiquid) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    EXPECT_FLOAT_EQ(e.Compound().ReferenceTemp, 273.15f);
    EXPECT_NEAR(e.Compound().ReferencePressure, Psat(273.15), 0.05);
    int err = -1;
    EXPECT_NEAR(e.DatabankProperty(3, 0, 273.15 * 1.8, -1, err, 0), 0.0, 1e-4);
    EXPECT_NEAR(e.DatabankProperty(4, 0, 273.15 * 1.8, -1, err, 0), 0.0, 1e-6);
    const double t = 400;
    EXPECT_NEAR(e.DatabankProperty(3, 0, t * 1.8, -1, err, 0) / 0.0004302144629716736, 1500 * (t - 273.15), 0.5);
    const double s = 2.4 * (t - 273.15);
    EXPECT_NEAR(e.DatabankProperty(4, 0, t * 1.8, -1, err, 0) / 0.0002390080349842631, s, 2e-3);
    // Liquid at a state: the ideal gas's pressure term -R ln(P/Pref) and the departure's R ln(Pr/Pr,ref)
    // cancel.
    EXPECT_NEAR(e.DatabankProperty(4, 2e6 * kPsia, t * 1.8, 0, err, 0) / 0.0002390080349842631, s, 2e-3);
}

TEST(CompoundCore, ReferenceStatesByMinTempAndCriticalTemperature) {
    {
        DatabankFixture fx;
        fx.compounds[0].minTemp = 300;
        fx.compounds[0].vapourPressure = Linear(-3.0f, 0.0f);
        CompoundEstimator e = Loaded(fx);
        EXPECT_FLOAT_EQ(e.Compound().ReferenceTemp, 300.0f);
        int err = -1;
        EXPECT_NEAR(e.DatabankProperty(3, 0, 300 * 1.8, -1, err, 0), 0.0, 1e-4);
    }
    {
        // Critical temperature below 273.15 K: the reference is the gas at 273.15 K and 101325 Pa.
        DatabankFixture fx;
        FixtureCompound& c = fx.compounds[0];
        c.minTemp = 100;
        c.maxTemp = 190;
        c.criticalTemp = 190;
        c.vapourPressure = Linear(-5.0f, 0.0f);
        CompoundEstimator e = Loaded(fx);
        EXPECT_FLOAT_EQ(e.Compound().ReferenceTemp, 273.15f);
        EXPECT_EQ(e.Compound().ReferencePressure, 101325.0f);
        int err = -1;
        EXPECT_NEAR(e.DatabankProperty(3, 101325 * kPsia, 273.15 * 1.8, 0, err, 1), 0.0, 1e-4);
        EXPECT_NEAR(e.DatabankProperty(4, 101325 * kPsia, 273.15 * 1.8, 0, err, 1), 0.0, 1e-6);
        EXPECT_NEAR(e.DatabankProperty(3, 101325 * kPsia, 400 * 1.8, 0, err, 1) / 0.0004302144629716736, 1500 * (400 - 273.15), 0.5);
        // Gas heat capacity: cp0 + R (cp - cp0)/R of the vapour tables.
        const auto& w = e.Compound().TableWeights;
        const double cp = 1500 + kR / kM * (w[1] * 0.3 + w[2] * 0.5);
        EXPECT_NEAR(e.DatabankProperty(5, 101325 * kPsia, 400 * 1.8, 0, err, 1) / 0.0002390080349842631, cp, 0.01);
    }
    {
        DatabankFixture fx;
        fx.compounds[0].number = 38;
        CompoundEstimator e = Loaded(fx, 2, {38});
        int err = -1;
        EXPECT_NEAR(e.DatabankProperty(4, 0, 273.15 * 1.8, -1, err, 0) / 0.0002390080349842631, 1644.0, 1e-2);
    }
}

TEST(CompoundCore, ReferenceStateReadFromTheDataForClassesUpTo13) {
    DatabankFixture fx;
    fx.compounds[0].compoundClass = 5;
    fx.compounds[0].zero = {300, 1e5f, 1000, 2, -3000, 4};
    CompoundEstimator e = Loaded(fx);
    const DatabankCompoundConstants& c = e.Compound();
    EXPECT_EQ(c.ReferenceTemp, 300.0f);
    EXPECT_EQ(c.IdealGasEnthalpyOffset, 1000.0f);
    EXPECT_EQ(c.ResidualEnthalpyAtReference, -3000.0f);
    EXPECT_EQ(c.ResidualEntropyAtReference, 4.0f);
}

// The liquid heat capacity is cp (1 - T/Tc) divided back; within 1 % of Tc and above it has no value.
TEST(CompoundCore, LiquidHeatCapacityAndTheNearCriticalBand) {
    DatabankFixture fx;
    CompoundEstimator e = Loaded(fx);
    int err = -1;
    EXPECT_NEAR(e.DatabankProperty(5, 2e6 * kPsia, 400 * 1.8, 0, err, 0) / 0.0002390080349842631, 1000 / (1 - 0.8), 1e-2);
    EXPECT_EQ(e.DatabankProperty(5, 20e6 * kPsia, 497 * 1.8, 0, err, 0), 0.0);
    EXPECT_EQ(e.DatabankProperty(5, 20e6 * kPsia, 600 * 1.8, 0, err, 0), 0.0);  // above Tc: not negative
}

}  // namespace
