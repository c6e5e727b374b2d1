// The film's steam property step against a stand-in routine whose answers are known, so that the
// order of the calls, the arguments of each and the derived properties can be checked exactly.
#include "heattransfer/CondensationProperties.h"

#include <gtest/gtest.h>

#include <vector>

namespace kaw::heattransfer {
namespace {

struct Call {
    int16_t code2;
    int16_t out;
    double value2;
};

// Answers by (input code 2, output code); records every call.
class FakeSteam {
public:
    int failOn = 0;  // 1-based call that returns the error value
    double satLiquidDensity = 59.8;
    std::vector<Call> calls;
    SteamCall fn() {
        return [this](int16_t& c1, int16_t& c2, int16_t out, double, double v2) {
            EXPECT_EQ(c1, 1);
            calls.push_back({c2, out, v2});
            if (static_cast<int>(calls.size()) == failOn) return -999.9;
            if (c2 == 0 && out == -2) return 671.67;                // T_sat 212 °F
            if (c2 == 0 && out == 4) return 0.0373;                 // rho_v
            if (c2 == 0 && out == -4) return satLiquidDensity;     // rho_l at saturation
            if (c2 == 0 && out == -12) return 2e-6;                 // mu_sat, lbf.s/ft^2
            if (c2 == 0 && out == -3) return 180.0;                 // h_f
            if (c2 == 2 && out == 4) return v2 < 671.0 ? 59.9 : 0.036;  // liquid below T_sat, vapour above
            if (c2 == 2 && out == 11) return 0.39;
            if (c2 == 2 && out == 12) return 6e-6;                  // mu at the wall
            if (c2 == 2 && out == 3) return v2 < 671.0 ? 175.0 : 1152.5;  // h 5 F below and above T_sat
            if (c2 == 4 && out == 3) return v2 == 0.0373 ? 1150.0 : -1000.0;  // h_g from rho_v
            return -1000.0;
        };
    }
};

TEST(FilmSteamProperties, ElevenCallsGiveTheFilmProperties) {
    FakeSteam fake;
    const FilmSteamStep step = FilmSteamPropertiesAt(fake.fn(), 14.696, 200);
    ASSERT_TRUE(step.properties);
    EXPECT_FALSE(step.onePhase);
    ASSERT_EQ(fake.calls.size(), 11u);
    // Film temperature (200 + 212) / 2 = 206 °F, the wall at 200 °F, T_sat -/+ 5 °F, all in °R;
    // the enthalpies 5 °F off saturation from (P, T) itself.
    EXPECT_EQ(fake.calls[2].out, -4);
    EXPECT_DOUBLE_EQ(fake.calls[3].value2, 206 + 459.67);
    EXPECT_DOUBLE_EQ(fake.calls[4].value2, 206 + 459.67);
    EXPECT_DOUBLE_EQ(fake.calls[5].value2, 200 + 459.67);
    for (int i : {9, 10}) {
        EXPECT_EQ(fake.calls[i].code2, 2);
        EXPECT_EQ(fake.calls[i].out, 3);
    }
    EXPECT_NEAR(fake.calls[9].value2, 207 + 459.67, 1e-9);
    EXPECT_NEAR(fake.calls[10].value2, 217 + 459.67, 1e-9);
    const FilmSteamProperties& f = *step.properties;
    EXPECT_NEAR(f.saturationTemperature, 212, 1e-9);
    EXPECT_DOUBLE_EQ(f.liquidDensity, 59.9);
    EXPECT_DOUBLE_EQ(f.vaporDensity, 0.0373);
    EXPECT_NEAR(f.viscosity, (3 * 6e-6 + 2e-6) / 4 * 32.174 * 3600, 1e-12);
    EXPECT_DOUBLE_EQ(f.latentHeat, 970.0);
    EXPECT_DOUBLE_EQ(f.liquidSpecificHeat, 1.0);
    EXPECT_DOUBLE_EQ(f.vaporSpecificHeat, 0.5);
    EXPECT_NEAR(f.prandtl, f.viscosity * 1.0 / 0.39, 1e-12);
}

TEST(FilmSteamProperties, AnErrorValueFromAnyCallStopsTheStep) {
    for (int n = 1; n <= 11; ++n) {
        FakeSteam fake;
        fake.failOn = n;
        const FilmSteamStep step = FilmSteamPropertiesAt(fake.fn(), 14.696, 200);
        EXPECT_FALSE(step.properties) << "call " << n;
        EXPECT_EQ(step.failedCall, n);
    }
}

// At and above the critical pressure of the tables' equation the routine's saturated liquid and
// vapour are the one state of the critical line: no film, and no property calls after the third.
TEST(FilmSteamProperties, ASaturationOfOnePhaseHasNoFilm) {
    FakeSteam fake;
    fake.satLiquidDensity = 0.0373;
    const FilmSteamStep step = FilmSteamPropertiesAt(fake.fn(), 3200, 600);
    EXPECT_TRUE(step.onePhase);
    EXPECT_FALSE(step.properties);
    EXPECT_EQ(step.failedCall, 0);
    EXPECT_EQ(fake.calls.size(), 3u);
    const SaturationAtPressure sat = SaturationStateAt(fake.fn(), 3200);
    EXPECT_NEAR(sat.temperature, 212, 1e-9);
    EXPECT_FALSE(sat.twoPhases);
    fake.satLiquidDensity = 59.8;
    EXPECT_TRUE(SaturationStateAt(fake.fn(), 14.696).twoPhases);
}

}  // namespace
}  // namespace kaw::heattransfer
