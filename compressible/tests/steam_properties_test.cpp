// The compressible solver's water and steam from the steam library next to its saturation line: the
// library evaluates no (P, T) state within 1e-4 of its saturation temperature, and the solver's
// temperature of an enthalpy must find every state the library evaluates as one phase, and as the
// same phase whatever the library was called for before (it starts each (P, T) solve from its last
// state when that lies close).
#include "compressible/SteamProperties.h"

#include "steamlib/SteamLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace kaw::compressible;

namespace {

double LibraryAt(SteamOutput output, double psia, double rankine) {
    int16_t code1 = 1, code2 = 2;
    return kaw::steam::SteamProperty(code1, code2, output, psia, rankine);
}

// A state far from every drawn one: the library's next (P, T) solve starts afresh.
void CallElsewhere() { LibraryAt(kSteamEnthalpy, 1000, 1260); }

struct NearLine {
    double psia, rankine, enthalpy;
    bool vapour;
    std::string Text() const {
        return (vapour ? "steam " : "water ") + std::to_string(psia) + " psia, " + std::to_string(rankine) + " R";
    }
};

// States at 1.00005e-4 to 5e-4 of the library's saturation temperature (relative) on either side, at
// 0.1 to 2800 psia, each enthalpy the library's at the state on a fresh call; a fifth lie within
// 1e-8 of the band's edge. (Most of these enthalpies the library's (P, h) call takes for saturated,
// within 0.1 % of the saturated phase's enthalpy, and the solver seeks their temperature; the
// liquid's at the lowest pressures, and either phase's from some 2,900 psia, it answers itself.)
std::vector<NearLine> StatesNextToTheBand(int count) {
    std::mt19937_64 random(81);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<NearLine> states;
    while (int(states.size()) < count) {
        const double psia = 0.1 * std::pow(2800 / 0.1, unit(random));
        const bool vapour = states.size() % 2 == 0;
        const double edge = vapour ? static_cast<double>(1.0001f) - 1 : 1 - static_cast<double>(0.9999f);
        const double away = states.size() % 10 < 2 ? edge + 1e-8 * unit(random) : edge + (5e-4 - edge) * unit(random);
        const double rankine = SteamSaturationTemperature(psia) * (1 + (vapour ? away : -away));
        CallElsewhere();
        const double enthalpy = LibraryAt(kSteamEnthalpy, psia, rankine);
        EXPECT_GT(enthalpy, 0) << psia << " psia, " << rankine << " R";
        states.push_back({psia, rankine, enthalpy, vapour});
    }
    return states;
}

// The solver's temperature of the state's enthalpy, or 0 where it takes the water for two-phase.
double FoundTemperature(const NearLine& s) {
    try {
        return SteamTemperatureFromEnthalpy(s.psia, s.enthalpy);
    } catch (const WaterChangesPhase&) {
        return 0;
    }
}

// Each state's temperature is found, its phase's, within the library's own tolerance of the state
// whose enthalpy it is (its density to 1e-8 carries the enthalpy to some 1e-9), on a fresh call,
// after the library's (P, T) call at the state itself, after the same search, and in two shuffled
// orders of all the states. Steam 2-3e-4 above the line was refused as condensing, water 1-1.5e-4
// below it as flashing, and at 1-1.1e-4 above, a quarter of the states changed their outcome after
// a library call at the state.
TEST(SteamCallOrder, TheTemperatureOfAnEnthalpyNextToTheBandIsOnePhaseInAnyOrder) {
    const std::vector<NearLine> states = StatesNextToTheBand(2000);
    int failures = 0;
    const auto expect = [&](const NearLine& s, const char* order) {
        const double t = FoundTemperature(s);
        if (std::fabs(t - s.rankine) <= 5e-9 * s.rankine && (t > SteamSaturationTemperature(s.psia)) == s.vapour) return;
        if (++failures <= 10)
            ADD_FAILURE() << s.Text() << ", " << order << ": found " << t << " R" << (t == 0 ? " (two-phase)" : "");
    };
    for (const NearLine& s : states) {
        CallElsewhere();
        expect(s, "a fresh call");
        LibraryAt(kSteamDensity, s.psia, s.rankine);
        expect(s, "after the library at the state");
        expect(s, "after the same search");
    }
    for (unsigned seed : {1u, 2u}) {
        std::vector<NearLine> shuffled = states;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        for (const NearLine& s : shuffled) expect(s, "shuffled");
    }
    EXPECT_EQ(failures, 0);
}

// Within the band the library evaluates no (P, T) state, and an enthalpy there has one outcome in
// any order: the line's, the steam condensing above it and the water flashing below it, where the
// library's (P, h) call takes the enthalpy for saturated (within 0.1 % of the saturated phase's),
// else the temperature of its own one-phase answer (the liquid at low pressures, where 0.1 % of its
// enthalpy is less than the band: 0.02 R at 0.2 psia, the band 0.05 R; and either phase near the
// critical point), at which every (P, T) call is refused as the water at its line.
TEST(SteamCallOrder, AnEnthalpyWithinTheBandHasOneOutcomeInAnyOrder) {
    for (const double psia : {0.2, 14.696, 100.0, 1000.0, 2500.0, 3100.0}) {
        const double tSat = SteamSaturationTemperature(psia);
        for (const bool vapour : {true, false}) {
            const std::string label = std::to_string(psia) + " psia, " + (vapour ? "steam" : "water");
            const double inside = tSat * (1 + (vapour ? 0.9e-4 : -0.9e-4));
            // The enthalpy of the temperature inside the band, carried from just outside it by its cp.
            const double edge = tSat * (vapour ? static_cast<double>(1.0001f) : static_cast<double>(0.9999f));
            const double outside = edge * (1 + (vapour ? 1e-9 : -1e-9));
            const double enthalpy = LibraryAt(kSteamEnthalpy, psia, outside) +
                                    LibraryAt(kSteamCp, psia, outside) * (inside - outside);
            std::string first;
            for (int call = 0; call < 3; ++call) {
                if (call == 1) CallElsewhere();
                if (call == 2) LibraryAt(kSteamEnthalpy, psia, outside);
                std::string outcome;
                try {
                    const double t = SteamTemperatureFromEnthalpy(psia, enthalpy);
                    EXPECT_LT(std::fabs(t / tSat - 1), 1.0001e-4) << label;
                    EXPECT_THROW(SteamPropertyAtPressureTemperature(kSteamDensity, psia, t), WaterChangesPhase) << label;
                    outcome = "one phase at " + std::to_string(t);
                } catch (const WaterChangesPhase& e) {
                    EXPECT_EQ(e.Flashes(), !vapour) << label;
                    outcome = "at the line";
                }
                if (call == 0) first = outcome;
                EXPECT_EQ(outcome, first) << label << ", call " << call;
            }
        }
    }
}

}  // namespace
