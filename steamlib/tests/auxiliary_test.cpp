// The auxiliary correlations against the equation they were fitted to: the saturation line as the
// saturation solvers find it, the soundness of the phase decisions the (P, T) solver takes from
// them, and the density starts against solved densities.
#include "steamlib/Auxiliary.h"
#include "steamlib/Propcalc.h"
#include "steamlib/Saturation.h"
#include "steamlib/StateSolvers.h"
#include "steamlib/tests/PseudoRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kaw::steam;

namespace {
const double k09999 = F(0.9999f), k10001 = F(1.0001f);

}  // namespace

// Along the whole line the correlations lie within the saturation solver's own tolerance of its
// states, and the saturation temperature within 1e-7 (the (P, T) solver's gate allows 1e-6).
TEST(Auxiliary, SaturationLineAsTheSolversFindIt) {
    SolverContext ctx;
    int checked = 0;
    for (double lp = std::log(PresMin); lp <= std::log(aux::kAuxPresEnd); lp += 1e-3) {
        const double p = std::max(std::exp(lp), PresMin);
        ASSERT_EQ(Psat(ctx, p), 0) << p;
        EXPECT_NEAR(aux::TsatAux(p) / ctx.sat.TempSat, 1.0, 1e-7) << p;
        ++checked;
    }
    for (double t = TempMin; t <= aux::kAuxTempEnd; t += 0.1) {
        ASSERT_EQ(Tsat(ctx, t), 0) << t;
        EXPECT_NEAR(aux::PsatAux(t), StatePressure(ctx, 1.0), 3e-9 + 3e-8 * StatePressure(ctx, 1.0)) << t;
        EXPECT_NEAR(aux::RholAux(t) / ctx.sat.Rhol, 1.0, 1e-8) << t;
        EXPECT_NEAR(aux::RhovAux(t) / ctx.sat.Rhov, 1.0, 1e-6) << t;
        ++checked;
    }
    EXPECT_GT(checked, 13000);
}

// The (P, T) solver takes a state 1 % above the saturation pressure of its temperature for liquid
// (t < 0.9999 ts(p)) and 1 % below for vapour (t > 1.0001 ts(p)) without solving the saturation
// state: sound wherever d ln P / d ln T along the line stays below about 100.
TEST(Auxiliary, OnePercentOfSaturationPressureDecidesThePhase) {
    SolverContext ctx;
    for (double t = 274.0; t <= aux::kAuxTempEnd; t += 0.25) {
        const double ps = aux::PsatAux(t);
        if (1.01 * ps < PresMin) continue;
        ASSERT_EQ(Psat(ctx, 1.01 * ps), 0) << t;
        EXPECT_LT(t, k09999 * ctx.sat.TempSat * (1.0 - 1e-6)) << t;
        if (ps / 1.01 < PresMin) continue;
        ASSERT_EQ(Psat(ctx, ps / 1.01), 0) << t;
        EXPECT_GT(t, k10001 * ctx.sat.TempSat * (1.0 + 1e-6)) << t;
    }
}

// Solved densities against the starts: within 2e-6 in the liquid, 2e-5 in the vapour and 2e-4 in
// the gas (the generator found 9e-7, 6e-6 and 1e-4 on its own grids).
TEST(Auxiliary, DensityStartsLieCloseToTheSolution) {
    SolverContext ctx;
    PseudoRandomSequence r(17);
    int liquid = 0, vapour = 0, gas = 0;
    for (int n = 0; n < 6000; ++n) {
        const double p = PresMin * std::pow(PresMax / PresMin, r.Next());
        const double t = TempMin + (TempMax - TempMin) * r.Next();
        double q = 0.0;
        if (Pt_input(ctx, p, t, q) != kSolved) continue;
        const double rho = StateDensity(ctx, q);
        const double psat = t <= aux::kAuxTempEnd ? aux::PsatAux(t) : 0.0;
        double start = 0.0, tol = 0.0;
        if (t <= aux::kAuxTempEnd && (q == kQualityLiquid || q == kQualitySupercritical)) {
            start = aux::LiquidDensityStart(p, t, psat);
            tol = 2e-6;
            ++liquid;
        } else if (t <= aux::kAuxTempEnd && q == kQualityVapour) {
            start = aux::VapourDensityStart(p, t, psat);
            tol = 2e-5;
            ++vapour;
        } else if (t >= aux::kGasTempStart) {
            start = aux::GasDensityStart(p, t);
            tol = 2e-4;
            ++gas;
        } else {
            continue;
        }
        EXPECT_NEAR(start / rho, 1.0, tol) << "P " << p << " T " << t;
    }
    EXPECT_GT(liquid, 500);
    EXPECT_GT(vapour, 500);
    EXPECT_GT(gas, 2000);
    // Outside their maps the starts decline.
    EXPECT_EQ(aux::LiquidDensityStart(10.0, aux::kAuxTempEnd + 1.0, 20.0), 0.0);
    EXPECT_EQ(aux::GasDensityStart(10.0, aux::kGasTempStart - 1.0), 0.0);
}
