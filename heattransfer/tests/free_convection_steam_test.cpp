// The free-convection property step of water through the steam library itself, as a run of the
// calculator makes it: one library session for every step of the run, each step's answer held
// against the same step made first in a session of its own. The library starts a (P, T) solve
// from the state its last one left; whatever came before, the step must end as a first one does,
// with the same properties to the last digits.
#include "heattransfer/FreeConvectionProperties.h"
#include "steamlib/Hydrovap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kaw::heattransfer {
namespace {

SteamCall CallOf(steam::SteamSession& session) {
    return [&session](int16_t& c1, int16_t& c2, int16_t out, double v1, double v2) {
        return steam::HydrovapCall(session, c1, c2, out, v1, v2);
    };
}

FreeConvectionSteamStep FirstStep(double psia, double fluidF, double wallF) {
    steam::SteamSession session;
    return FreeConvectionSteamProperties(CallOf(session), false, psia, fluidF, wallF);
}

// Water at 14.696 psia, fluid temperatures from 32.2 to 46.3 F by 0.1 F, walls 0.5 to 4 F on either
// side of each, in one session: walls above (0.5 F up to 4 F) and then below (0.5 F down to 4 F),
// and in a second run the same walls in the reverse order, 2,272 steps each about the density
// maximum, where the steps' mean temperatures and the 10 F below them follow each other closely.
// The outcome of each step is a first step's, and the properties agree to 1e-9 (the expansion
// coefficient, a difference of two densities over 10 F, to 1e-11 1/R). Before, the first run's step
// 1,296 (fluid 40.2 F, wall 36.2 F) ended in a table error where a first step gives the density-
// maximum refusal. Among the steps are the two of the report: fluid 34.6 F, wall 36.6 F (mean 35.6
// F), refused for its expansion coefficient, which IAPWS-95 gives as -4.61e-5 1/R (python3-iapws,
// over the 10 F below the mean); fluid 46.3 F, wall 46.8 F (both as 32.2 + 0.1 141 and + 0.5), with
// its properties and the coefficient 8.684e-6 1/R against IAPWS-95's 1.119e-5 (this library's
// equation places water's density maximum 0.36 K higher, and the coefficient near it lower by up to
// 4e-6 1/R).
TEST(FreeConvectionSteam, ColdWaterStepsOfOneRunEndAsFirstSteps) {
    int steps = 0, properties = 0, differences = 0;
    for (const double firstSide : {1.0, -1.0}) {
        // The walls' offsets from the fluid, in the run's order (F).
        std::vector<double> offsets;
        for (int k = 1; k <= 8; ++k) offsets.push_back(0.5 * k);
        for (int k = 1; k <= 8; ++k) offsets.push_back(-0.5 * k);
        if (firstSide < 0) std::reverse(offsets.begin(), offsets.end());
        steam::SteamSession run;
        const SteamCall steam = CallOf(run);
        for (int i = 0; i <= 141; ++i) {
            const double fluid = 32.2 + 0.1 * i;
            for (const double offset : offsets) {
                const double wall = fluid + offset;
                const FreeConvectionSteamStep got = FreeConvectionSteamProperties(steam, false, 14.696, fluid, wall);
                const FreeConvectionSteamStep first = FirstStep(14.696, fluid, wall);
                ++steps;
                bool same = got.outcome == first.outcome;
                if (same && first.outcome == FreeConvectionSteamOutcome::kProperties) {
                    ++properties;
                    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); };
                    same = near(got.density, first.density) && near(got.specificHeat, first.specificHeat) &&
                           near(got.viscosity, first.viscosity) && near(got.conductivity, first.conductivity) &&
                           std::fabs(got.expansionCoefficient - first.expansionCoefficient) <= 1e-11;
                }
                if (!same && ++differences <= 10)
                    ADD_FAILURE() << "fluid " << fluid << " F, wall " << wall << " F, step " << steps << ": outcome "
                                  << static_cast<int>(got.outcome) << ", beta " << got.expansionCoefficient << ", rho "
                                  << got.density << "; a first step's " << static_cast<int>(first.outcome) << ", "
                                  << first.expansionCoefficient << ", " << first.density;
            }
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(steps, 2 * 2272);
    EXPECT_GT(properties, 400);
    EXPECT_EQ(FirstStep(14.696, 34.6, 36.6).outcome, FreeConvectionSteamOutcome::kExpansionNotPositive);
    const FreeConvectionSteamStep last = FirstStep(14.696, 32.2 + 0.1 * 141, 32.2 + 0.1 * 141 + 0.5);
    ASSERT_EQ(last.outcome, FreeConvectionSteamOutcome::kProperties);
    EXPECT_NEAR(last.expansionCoefficient, 8.684e-6, 0.001e-6);
    EXPECT_NEAR(last.expansionCoefficient, 1.119e-5, 4e-6);
}

}  // namespace
}  // namespace kaw::heattransfer
