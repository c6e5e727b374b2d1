// The (P, T) solver started from the auxiliary correlations or from the last state, against the
// same equation solved from the coarse property grid behind the grid estimate's phase gate (the
// solver as it was): at 2,000 states of the liquid, the vapour, the supercritical region and
// both sides of the saturation line, the same status and phase, and every property within what
// the solve's own pressure tolerance leaves open.
#include "steamlib/Gates.h"
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/RangeGuess.h"
#include "steamlib/SatEstimates.h"
#include "steamlib/Saturation.h"
#include "steamlib/SingleIteration.h"
#include "steamlib/StateSolvers.h"
#include "steamlib/tests/PseudoRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace kaw::steam;

namespace {

// The (P, T) solver started the old way: the phase from the grid estimate of the saturation
// temperature outside its window (Gates.h), from the exact saturation state inside it; the density
// from the grid (Initgues) or the saturated vapour; Newton's method with a full evaluation a pass.
// (The states compared all lie in range.)
int16_t GridStartedPt(SolverContext& ctx, double p, double t, double& quality) {
    double rho = 0.0, tt = t;
    if (AboveSaturationPressure(p)) {
        Initgues(1, p, tt, rho, 0.0, 0.0);
        quality = kQualitySupercritical;
    } else {
        const double ta = TsatEstimate(p);
        if (gates::kPt.Below(t, ta) || gates::kPt.Above(t, ta)) {
            quality = t <= ta ? kQualityLiquid : kQualityVapour;
            Initgues(t <= ta ? -1 : 1, p, tt, rho, 0.0, 0.0);
        } else {
            const int16_t status = PtSaturationBand(ctx, p, t, quality, rho);
            if (status != kSolved) return status;
            if (quality == kQualityLiquid) Initgues(-1, p, tt, rho, 0.0, 0.0);
        }
    }
    SinglePhaseState& one = ctx.single;
    one.Temp = t;
    one.Rho = rho;
    return IterateSingle(
        ctx, p, std::max(p, 0.1), TolPres, [&ctx] { return StatePressure(ctx, -1.0); },
        [&one](double err) {
            const double before = one.Rho;
            one.Rho += err / (one.Rho * (2.0 * one.set.dAdRho + one.Rho * one.set.dAdRho2));
            if (!(one.Rho > 0.0)) one.Rho = 0.5 * before;
        });
}

struct Point {
    double p, t;
};

// The states of the comparison, in a pseudo-random order within each group.
std::vector<Point> ComparisonStates() {
    SolverContext ctx;
    PseudoRandomSequence r(35);
    std::vector<Point> states;
    auto logUniform = [&r](double lo, double hi) { return lo * std::pow(hi / lo, r.Next()); };
    auto saturationTemp = [&ctx](double p) { return Psat(ctx, p) == kSolved ? ctx.sat.TempSat : 0.0; };
    for (int n = 0; n < 500; ++n) {  // compressed liquid
        const double p = logUniform(PresMin, kPresCritEq);
        const double ts = saturationTemp(p);
        states.push_back({p, TempMin + (0.98 * ts - TempMin) * r.Next()});
    }
    for (int n = 0; n < 500; ++n) {  // superheated vapour
        const double p = logUniform(PresMin, kPresCritEq);
        const double ts = saturationTemp(p);
        states.push_back({p, 1.02 * ts + (TempMax - 1.02 * ts) * r.Next()});
    }
    for (int n = 0; n < 400; ++n) {  // supercritical pressures
        states.push_back({kPresCritEq + (PresMax - kPresCritEq) * r.Next(), TempMin + (TempMax - TempMin) * r.Next()});
    }
    for (int n = 0; n < 600; ++n) {  // within 2 % of the saturation temperature, down to 5e-5
        const double p = logUniform(PresMin, kPresCritEq);
        const double ts = saturationTemp(p);
        const double f = logUniform(5e-5, 2e-2);
        states.push_back({p, ts * (n % 2 == 0 ? 1.0 - f : 1.0 + f)});
    }
    return states;
}

// The properties compared, of the single-phase state of ctx.
struct Props {
    double rho, h, s, u, cp, cv, w;
};

Props PropsAt(const SolverContext& ctx) {
    Props x{};
    double lambda, mu;
    x.rho = StateDensity(ctx, -1.0);
    x.h = StateEnthalpy(ctx, -1.0);
    x.s = StateEntropy(ctx, -1.0);
    x.u = StateInternalEnergy(ctx, -1.0);
    StateHeatCapacities(ctx, -1.0, x.cp, x.cv, x.w, lambda, mu);
    return x;
}

// The properties at the density rho on the isotherm t.
Props PropsAtDensity(double rho, double t) {
    SolverContext c;
    c.single.Rho = rho;
    c.single.Temp = t;
    Atotfnc(rho, t, c.single.set);
    return PropsAt(c);
}

// Both solves meet |P(rho) - p| <= TolPres max(p, 0.1), up to the rounding noise of the pressure
// in the dense liquid (a few 1e-9 MPa): their densities then lie within 2 (tolerance + noise) /
// (dP/drho) of each other, and each property within its slope along the isotherm times that, plus
// the rounding noise of the property itself: 1e-11 of the terms it is the difference of (the
// energies carry the 1998 kJ/kg offset of their scale, the entropy terms of some 10 kJ/(kg K)),
// or 1e-10 of its value.
void ExpectWithinTolerance(const SolverContext& ref, const SolverContext& got, double p, const std::string& where) {
    constexpr double kNoise = 1e-8;  // MPa
    const SinglePhaseState& one = ref.single;
    const double slope = one.Rho * (2.0 * one.set.dAdRho + one.Rho * one.set.dAdRho2);
    const double dRho = 2.0 * (TolPres * std::max(p, 0.1) + kNoise) / slope;
    const Props a = PropsAt(ref), b = PropsAt(got);
    // slopes by central differences over a step well above the rounding noise
    const double step = 1e-6 * one.Rho;
    const Props lo = PropsAtDensity(one.Rho - step, one.Temp), hi = PropsAtDensity(one.Rho + step, one.Temp);
    auto check = [&](const char* name, double x, double y, double xLo, double xHi, double terms) {
        const double noise = std::max(1e-11 * terms, 1e-10 * std::fabs(x));
        const double allowed = std::fabs(xHi - xLo) / (2.0 * step) * dRho * 1.01 + noise;
        EXPECT_LE(std::fabs(y - x), allowed) << name << " at " << where << ": " << x << " against " << y;
    };
    EXPECT_EQ(got.single.Temp, ref.single.Temp) << where;
    check("rho", a.rho, b.rho, lo.rho, hi.rho, 0.0);
    check("h", a.h, b.h, lo.h, hi.h, EnthalpyOffset);
    check("s", a.s, b.s, lo.s, hi.s, 10.0);
    check("u", a.u, b.u, lo.u, hi.u, EnthalpyOffset);
    check("cp", a.cp, b.cp, lo.cp, hi.cp, 0.0);
    check("cv", a.cv, b.cv, lo.cv, hi.cv, 0.0);
    check("w", a.w, b.w, lo.w, hi.w, 0.0);
}

}  // namespace

// Each state twice: cold (the previous state lies far), then a step of 1e-4 in pressure and
// 0.01 K away, which starts from the state before it.
TEST(PtStart, AgreesWithTheGridStartedSolverWithinItsTolerance) {
    const std::vector<Point> states = ComparisonStates();
    ASSERT_EQ(states.size(), 2000u);
    SolverContext solver, reference;
    int solved = 0, nearSaturation = 0, twoPasses = 0, fromCorrelation = 0;
    for (const Point& base : states) {
        for (const Point& pt : {base, Point{base.p * (1.0 + 1e-4), base.t + 0.01}}) {
            if (pt.p > PresMax || pt.t > TempMax || pt.t < TempMin || pt.p < PresMin) continue;
            const std::string where = "P=" + std::to_string(pt.p) + " T=" + std::to_string(pt.t);
            double qRef = 0.0, q = 0.0;
            const int16_t stRef = GridStartedPt(reference, pt.p, pt.t, qRef);
            const int16_t st = Pt_input(solver, pt.p, pt.t, q);
            ASSERT_EQ(st, stRef) << where;
            EXPECT_EQ(q, qRef) << where;
            if (st == kNearSaturation) ++nearSaturation;
            if (st != kSolved) continue;
            ++solved;
            ExpectWithinTolerance(reference, solver, pt.p, where);
            // Away from the critical region the correlations serve: the solve converges in two
            // passes (a Newton step), the density noise of the cold liquid aside.
            if (pt.t < 630.0 || pt.t > 680.0) {
                ++fromCorrelation;
                if (solver.passCounter <= 2) ++twoPasses;
            }
        }
    }
    EXPECT_GT(solved, 3800);
    EXPECT_GT(nearSaturation, 0);
    EXPECT_GT(twoPasses, 0.9 * fromCorrelation);
}

// Cold water at pressures and temperatures a user types, that the density iteration refused
// when it started from its own correlations: in the dense liquid the pressure of the equation
// carries rounding noise of up to 5e-9 MPa from one double of the density to the next, larger
// than the tolerance (1e-9 MPa up to 0.1 MPa), and Newton's steps, steps of that noise, came back
// to the same densities for all 100 passes (10 of the 6 million states of 0.1-300 psia by 0.1 psia
// and 32-232 F by 0.1 F). Each is the liquid, its pressure within the noise of the given one and
// its density within 0.03 % of IAPWS-95's (python3-iapws; the formulations agree within 0.01 %
// there).
TEST(PtStart, ColdWaterWhosePressureNoiseExceedsTheTolerance) {
    struct Case {
        double psia, fahrenheit, iapws95;  // g/cm3
    };
    const Case cases[] = {{6.2, 58.4, 0.9991248093620898},   {6.7, 55.4, 0.999354089116763},
                          {8.6, 71.4, 0.9977795230016262},   {9.5, 42.4, 0.9999319890426933},
                          {12.6, 65.5, 0.9984769450358867},        {13.4, 48.5, 0.9997667534661122},
                          {14.7, 109.4, 0.9910358525710515},  {15.3, 96.8, 0.9936873305161218},
                          {18.6, 42.7, 0.9999578156083966},        {21.6, 74.1, 0.997470006206118}};
    for (const Case& c : cases) {
        const double p = c.psia * 0.006894649751792608, t = (c.fahrenheit + 459.67) * 0.5555555555555556;
        const std::string where = std::to_string(c.psia) + " psia, " + std::to_string(c.fahrenheit) + " F";
        SolverContext ctx;
        double q = 0.0;
        ASSERT_EQ(Pt_input(ctx, p, t, q), kSolved) << where;
        EXPECT_EQ(q, kQualityLiquid) << where;
        EXPECT_NEAR(StatePressure(ctx, -1.0), p, TolPres * 0.1 + 1e-8) << where;
        EXPECT_NEAR(StateDensity(ctx, -1.0), c.iapws95, 3e-4 * c.iapws95) << where;
    }
}

// Compressed water within 1 K below its saturation line near the critical point, that the
// density iteration refused (status 1) as a first call: the isotherm is flat about its inflection
// there, and from the start of 0.361 g/cm3 at 22.0853 MPa and 646.733 K (dP/drho 0.022 MPa cm3/g)
// Newton's first step went to 6.3 g/cm3 and the passes ran round the loop to their limit (16 of
// 670,000 states within 1.7 K of the line at 21.7-22.1 MPa, neighbours 0.03 K away solved). Each
// is the liquid, on the stable branch, its pressure within the tolerance and its density within
// 1 % of IAPWS-95's (python3-iapws: there the formulations' critical points differ, and so do
// their densities, by 0.5 %).
TEST(PtStart, LiquidNearTheCriticalPointWhereTheIsothermIsFlat) {
    struct Case {
        double p, t, iapws95;  // MPa, K, g/cm3
    };
    const Case cases[] = {{22.08533341635265, 646.7333502787142, 0.41997545235534006},
                          {22.090182018753445, 646.6946533333333, 0.42276587812696925},
                          {22.093146718146716, 646.70252, 0.42279636381942576}};
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.p) + " MPa, " + std::to_string(c.t) + " K";
        SolverContext ctx;
        double q = 0.0;
        ASSERT_EQ(Pt_input(ctx, c.p, c.t, q), kSolved) << where;
        EXPECT_EQ(q, kQualityLiquid) << where;
        EXPECT_NEAR(StatePressure(ctx, -1.0), c.p, TolPres * c.p) << where;
        const SinglePhaseState& one = ctx.single;
        EXPECT_GT(one.Rho * (2.0 * one.set.dAdRho + one.Rho * one.set.dAdRho2), 0.0) << where;
        EXPECT_NEAR(StateDensity(ctx, -1.0), c.iapws95, 1e-2 * c.iapws95) << where;
    }
}

// The last state is a shortcut: a start from it that fails, or that ends on a state that is not
// mechanically stable, is no answer. Here the memory is set by hand to a start at which the
// equation has no value (an infinite density), standing for any start from it that does not
// converge, and to the density of the unstable branch of the isotherm at the state itself (1.0779
// MPa and 472.58 K: 0.0692 g/cm3, where the vapour's is 0.00527), a root of the pressure that is
// no state: the state is solved as a first call solves it, to the bit.
TEST(PtStart, AStartFromTheLastStateThatFailsIsSolvedAsAFirstCall) {
    struct Case {
        double p, t, start, quality;
    };
    for (const Case& c : {Case{0.101325, 300.0, HUGE_VAL, kQualityLiquid}, Case{1.077876667, 472.5848476, 0.06923124436, kQualityVapour}}) {
        SolverContext first;
        double qFirst = 0.0;
        ASSERT_EQ(Pt_input(first, c.p, c.t, qFirst), kSolved);
        SolverContext ctx;
        ctx.lastPt = {true, c.p, c.t, c.start, 0.0, 0.0, c.quality};
        double q = 0.0;
        ASSERT_EQ(Pt_input(ctx, c.p, c.t, q), kSolved) << c.start;
        EXPECT_EQ(q, qFirst);
        EXPECT_EQ(ctx.single.Rho, first.single.Rho) << c.start;
    }
}

// A last state far from the next whose pressure's and temperature's shares of the predicted
// density change cancel is no start: the state after it is the one a first call gives, to the
// bit. Steam at 18.753 MPa and 641.54 K, then at 1.0779 MPa and 472.58 K (the shares -0.3287 and
// +0.3288 g/cm3) gave 0.0692 g/cm3, on the unstable branch of the isotherm, for the vapour's
// 0.00527 (IAPWS-95 0.0052677 g/cm3, python3-iapws); vapour at 0.01 MPa and 323.94 K, then at
// 0.012981 MPa and 419.05 K (2.01e-5 and -2.0e-5 g/cm3 of 6.7e-5), a density 1.9e-9 off the
// first call's.
TEST(PtStart, ALastStateFarAwayIsNoStartWhateverItsPredictedChange) {
    struct Case {
        double p0, t0, p, t;
    };
    for (const Case& c : {Case{18.75340544, 641.5363177, 1.077876667, 472.5848476}, Case{0.01, 323.9381529, 0.01298083004, 419.0529835}}) {
        SolverContext first, after;
        double q = 0.0, qFirst = 0.0;
        ASSERT_EQ(Pt_input(first, c.p, c.t, qFirst), kSolved);
        ASSERT_EQ(Pt_input(after, c.p0, c.t0, q), kSolved);
        ASSERT_EQ(Pt_input(after, c.p, c.t, q), kSolved);
        EXPECT_EQ(q, kQualityVapour);
        EXPECT_EQ(after.single.Rho, first.single.Rho) << c.p << " MPa, " << c.t << " K after " << c.p0 << " MPa, " << c.t0 << " K";
    }
    SolverContext steam;
    double q = 0.0;
    ASSERT_EQ(Pt_input(steam, 1.077876667, 472.5848476, q), kSolved);
    EXPECT_NEAR(steam.single.Rho, 0.0052677207, 3e-3 * 0.0052677207);
}
