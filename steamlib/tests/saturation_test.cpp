// Saturation solvers against IAPWS-95, their ranges, the end of the saturation line near the
// equation's critical point, and the soundness of the phase-gate windows over the whole line.
#include "steamlib/Gates.h"
#include "steamlib/Propcalc.h"
#include "steamlib/SatEstimates.h"
#include "steamlib/Saturation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::steam;

namespace {
// Saturation states from IAPWS-95 (python3-iapws 1.5.3, IAPWS95(T=..., x=0/1)); T in K (ITS-90),
// P in MPa, densities g/cm3, h kJ/kg, s kJ/(kg K). HGK-1984 is on IPTS-68 (T68 - T90 up to
// 0.03 K here) and its energies carry the offset 1998.0 in place of 1997.678 kJ/kg.
struct SatCase { double t, p, rhol, rhov, hl, hv, sl, sv; };
constexpr SatCase kSat[] = {
    {280, 0.0009918203, 0.9998622, 7.681162e-06, 28.7963, 2513.45, 0.104118, 8.97788},
    {300, 0.003536807, 0.996513, 2.558967e-05, 112.565, 2549.85, 0.393089, 8.51739},
    {373.124, 0.1013239, 0.9583677, 0.0005976509, 419.056, 2675.53, 1.30692, 7.35443},
    {450, 0.9322036, 0.8903412, 0.004812004, 749.162, 2774.41, 2.10866, 6.60921},
    {550, 6.117184, 0.7558079, 0.03147413, 1220.47, 2783.3, 3.03943, 5.88093},
    {620, 15.90058, 0.5868776, 0.1063071, 1645.74, 2583.9, 3.73964, 5.25281},
    {640, 20.26521, 0.4815261, 0.1771455, 1841.77, 2395.51, 4.03752, 4.90272},
};
}  // namespace

TEST(Saturation, TsatAgreesWithIapws95) {
    SolverContext ctx;
    for (const SatCase& c : kSat) {
        // Near the critical point (640 K) the two formulations part further.
        const double f = c.t >= 630.0 ? 3.0 : 1.0;
        ASSERT_EQ(Tsat(ctx, c.t), 0) << c.t;
        EXPECT_NEAR(StatePressure(ctx, 0.0) / c.p, 1.0, 2e-3) << c.t;
        EXPECT_NEAR(StatePressure(ctx, 1.0) / c.p, 1.0, 2e-3) << c.t;
        EXPECT_NEAR(ctx.sat.Rhol / c.rhol, 1.0, 1.5e-3 * f) << c.t;
        EXPECT_NEAR(ctx.sat.Rhov / c.rhov, 1.0, 3e-3 * f) << c.t;
        EXPECT_NEAR(StateEnthalpy(ctx, 0.0), c.hl, 1.0 * f) << c.t;
        EXPECT_NEAR(StateEnthalpy(ctx, 1.0), c.hv, 1.5 * f) << c.t;
        EXPECT_NEAR(StateEntropy(ctx, 0.0), c.sl, 3e-3 * f) << c.t;
        EXPECT_NEAR(StateEntropy(ctx, 1.0), c.sv, 3e-3 * f) << c.t;
    }
}

TEST(Saturation, PsatAgreesWithIapws95AndTsatRoundTrips) {
    SolverContext ctx;
    for (const SatCase& c : kSat) {
        ASSERT_EQ(Psat(ctx, c.p), 0) << c.p;
        EXPECT_NEAR(ctx.sat.TempSat, c.t, 0.06) << c.p;
        const double ts = ctx.sat.TempSat;
        ASSERT_EQ(Tsat(ctx, ts), 0);
        // Both solvers hold the pressure to 1e-8 relative, or 1e-9 MPa below 0.1 MPa.
        EXPECT_NEAR(StatePressure(ctx, 0.0), c.p, 3e-9 + 3e-8 * c.p);
        EXPECT_NEAR(StatePressure(ctx, 1.0), c.p, 3e-9 + 3e-8 * c.p);
    }
    // 1 atm: HGK's normal boiling point on IPTS-68 is 373.15 K.
    ASSERT_EQ(Psat(ctx, 0.101325), 0);
    EXPECT_NEAR(ctx.sat.TempSat, 373.15, 0.005);
}

TEST(Saturation, RangeLimits) {
    SolverContext ctx;
    EXPECT_EQ(Psat(ctx, PresMin), 0);
    EXPECT_EQ(Psat(ctx, PresMin * (1 - 1e-9)), 4);
    EXPECT_EQ(Tsat(ctx, 273.15), 0);
    EXPECT_EQ(Tsat(ctx, 273.14), 4);
    EXPECT_EQ(Psat(ctx, std::nan("")), 4);
    EXPECT_EQ(Tsat(ctx, std::nan("")), 4);
    EXPECT_EQ(Psat(ctx, PresMax), 4);
}

// The library's nominal critical constants (647.3 K, 22.119415 MPa) lie above the equation's own
// critical point, which the steam library's coefficient reference gives as 647.1264 K,
// 22.0540 MPa and 0.2968 g/cm3 (where dP/drho and d2P/drho2 vanish). Up to that point the two
// phases are distinct and converge on their own sides of its critical density; from it to the
// nominal constants a request is answered with the single state on the straight line in (T, P)
// that joins the two critical points, both phases that state.
TEST(Saturation, UpToTheNominalCriticalConstants) {
    EXPECT_NEAR(kTempCritEq, 647.1264, 5e-5);
    EXPECT_NEAR(kPresCritEq, 22.0540, 5e-5);
    EXPECT_NEAR(kRhoCritEq, 0.2968, 5e-5);
    SolverContext ctx;
    // Two-phase states beyond the former end of the line (22.02 MPa, 646.99 K).
    for (double p : {22.03, 22.05, 22.054}) {
        ASSERT_EQ(Psat(ctx, p), 0) << p;
        EXPECT_GT(ctx.sat.Rhol, kRhoCritEq) << p;
        EXPECT_LT(ctx.sat.Rhov, kRhoCritEq) << p;
        EXPECT_LT(ctx.sat.TempSat, kTempCritEq) << p;
        EXPECT_NEAR(StatePressure(ctx, 0.0), p, 1e-8 * p) << p;
        EXPECT_NEAR(StatePressure(ctx, 1.0), p, 1e-8 * p) << p;
    }
    for (double t : {647.0, 647.1, 647.126}) {
        ASSERT_EQ(Tsat(ctx, t), 0) << t;
        EXPECT_GT(ctx.sat.Rhol, kRhoCritEq) << t;
        EXPECT_LT(ctx.sat.Rhov, kRhoCritEq) << t;
        EXPECT_NEAR(StatePressure(ctx, 0.0) / StatePressure(ctx, 1.0), 1.0, 1e-8) << t;
        EXPECT_NEAR(StateGibbs(ctx, 0.0) / StateGibbs(ctx, 1.0), 1.0, 1e-8) << t;
    }
    // The critical line, up to the nominal critical point itself.
    for (double p : {22.06, 22.1, PresCrit}) {
        ASSERT_EQ(Psat(ctx, p), 0) << p;
        EXPECT_EQ(ctx.sat.Rhol, ctx.sat.Rhov) << p;
        EXPECT_NEAR(StatePressure(ctx, 0.0), p, 1e-8 * p) << p;
        EXPECT_GT(ctx.sat.TempSat, kTempCritEq) << p;
        EXPECT_LE(ctx.sat.TempSat, TempCrit) << p;
    }
    EXPECT_NEAR(ctx.sat.TempSat, TempCrit, 1e-9);
    ASSERT_EQ(Tsat(ctx, TempCrit), 0);
    EXPECT_NEAR(StatePressure(ctx, 1.0), PresCrit, 1e-8 * PresCrit);
    // The line continues the saturation line: both meet the critical point.
    ASSERT_EQ(Tsat(ctx, kTempCritEq - 1e-6), 0);
    EXPECT_NEAR(ctx.sat.Rhol, kRhoCritEq, 2e-4);
    EXPECT_NEAR(ctx.sat.Rhov, kRhoCritEq, 2e-4);
    ASSERT_EQ(Tsat(ctx, kTempCritEq + 1e-6), 0);
    EXPECT_NEAR(ctx.sat.Rhol, kRhoCritEq, 2e-3);
    EXPECT_NEAR(StatePressure(ctx, 0.0), kPresCritEq, 1e-5);
}

// Tsat answers at every temperature of the line's last 7 K, where the equation's liquid branch
// folds (its saturated liquid jumps near 646.687 K): the isochore search of (h, rho) probes there.
TEST(Saturation, TsatAnswersUpToTheCriticalPoint) {
    SolverContext ctx;
    int failed = 0;
    for (double t = 640.0; t <= TempCrit; t += 1e-3) failed += Tsat(ctx, t) != kSolved;
    EXPECT_EQ(failed, 0);
}

// The phase-density and -entropy solvers recover a saturation state from one phase's property
// (from 286 K up: below about 277 K the saturated-liquid density passes its maximum, so a liquid
// density there belongs to two saturation temperatures).
TEST(Saturation, PhasePropertySolversRoundTrip) {
    SolverContext ctx;
    for (double t = 286.0; t <= 646.0; t += 12.0) {
        ASSERT_EQ(Tsat(ctx, t), 0) << t;
        const double rl = ctx.sat.Rhol, rv = ctx.sat.Rhov, sl = StateEntropy(ctx, 0.0), sv = StateEntropy(ctx, 1.0);
        ASSERT_EQ(Rsatl(ctx, rl), 0) << t;
        EXPECT_NEAR(ctx.sat.TempSat, t, 1e-6 * t) << t;
        ASSERT_EQ(Rsatv(ctx, rv), 0) << t;
        EXPECT_NEAR(ctx.sat.TempSat, t, 1e-6 * t) << t;
        ASSERT_EQ(Ssatl(ctx, sl), 0) << t;
        EXPECT_NEAR(ctx.sat.TempSat, t, 1e-6 * t) << t;
        if (sv <= EntVapMax) {
            ASSERT_EQ(Ssatv(ctx, sv), 0) << t;
            EXPECT_NEAR(ctx.sat.TempSat, t, 1e-6 * t) << t;
        }
    }
}

// The saturated liquid is densest at kTempDensityMax, and the bounds of the band of liquid densities
// that belong to two saturation temperatures lie just outside it.
TEST(Saturation, LiquidDensityMaximum) {
    SolverContext ctx;
    ASSERT_EQ(Tsat(ctx, kTempDensityMax), 0);
    const double top = ctx.sat.Rhol;
    EXPECT_LT(top, kRhoSatLiquidMax);
    EXPECT_GT(top, kRhoSatLiquidMax - 1e-5);
    for (double dt : {-0.01, 0.01}) {
        ASSERT_EQ(Tsat(ctx, kTempDensityMax + dt), 0);
        EXPECT_LT(ctx.sat.Rhol, top) << dt;
    }
    ASSERT_EQ(Tsat(ctx, TempMin), 0);
    EXPECT_GT(ctx.sat.Rhol, kRhoSatLiquidAtTempMin);
    EXPECT_LT(ctx.sat.Rhol, kRhoSatLiquidAtTempMin + 1e-5);
}

// The vapour-density start of Rsatl is zero or negative for liquid densities above 0.982 g/cm3;
// a positive start is used so that the cold end of the line solves.
TEST(Saturation, RsatlSolvesTheColdEnd) {
    SolverContext ctx;
    for (double t : {285.0, 290.0, 310.0, 330.0}) {
        ASSERT_EQ(Tsat(ctx, t), 0);
        const double rl = ctx.sat.Rhol;
        ASSERT_EQ(Rsatl(ctx, rl), 0) << t;
        EXPECT_NEAR(ctx.sat.TempSat, t, 1e-5) << t;
        EXPECT_GT(ctx.sat.Rhov, 0.0);
    }
}

TEST(Saturation, PhasePropertyRanges) {
    SolverContext ctx;
    EXPECT_EQ(Rsatv(ctx, 0.0), 4);
    EXPECT_EQ(Rsatv(ctx, -0.01), 4);
    EXPECT_EQ(Rsatv(ctx, std::nan("")), 4);
    EXPECT_EQ(Rsatl(ctx, RhoCrit * 0.999), 4);
    EXPECT_EQ(Rsatl(ctx, std::nan("")), 4);
    EXPECT_EQ(Ssatl(ctx, -0.001), 4);
    EXPECT_EQ(Ssatv(ctx, EntVapMax + 0.01), 4);
    EXPECT_EQ(Ssatv(ctx, EntCrit - 0.01), 4);
}

// A window is sound when it contains the exact saturated values wherever its estimate is used:
// then the estimates alone never decide a state on the wrong side of the saturation line.
TEST(Gates, WindowsContainTheSaturationLine) {
    SolverContext ctx;
    const double k0999 = F(0.999f), k1001 = F(1.001f), k09999 = F(0.9999f), k10001 = F(1.0001f);
    using namespace gates;
    int checked = 0;
    for (double lp = std::log(PresMin); lp < std::log(kPresCritEq); lp += 2e-3) {
        const double p = std::exp(lp);
        if (Psat(ctx, p) != 0) continue;
        ++checked;
        const double ts = ctx.sat.TempSat, ta = TsatEstimate(p);
        EXPECT_LT(kPt.loFactor * ta, k09999 * ts) << p;
        EXPECT_GT(kPt.hiFactor * ta, k10001 * ts) << p;
        const DensityPair d = RhosatEstimateP(p);
        EXPECT_GT(kPr.hiFactor * d.liquid, ctx.sat.Rhol) << p;
        EXPECT_LT(kPr.loFactor * d.vapour, ctx.sat.Rhov) << p;
        const CaloricEstimate h = EnthalpyEstimateP(p);
        EXPECT_LT(kPh.loFactor * h.liquid - kPh.loAbs, k0999 * StateEnthalpy(ctx, 0.0)) << p;
        EXPECT_GT(kPh.hiFactor * h.vapour + kPh.hiAbs, k1001 * StateEnthalpy(ctx, 1.0)) << p;
        const CaloricEstimate s = EntropyEstimateP(p);
        if (!s.exact) {
            EXPECT_LT(kPs.loFactor * s.liquid - kPs.loAbs, k0999 * StateEntropy(ctx, 0.0)) << p;
        }
        EXPECT_GT(kPs.hiFactor * s.vapour + kPs.hiAbs, k1001 * StateEntropy(ctx, 1.0)) << p;
    }
    for (double t = TempMin; t < kTempCritEq; t += 0.25) {
        if (Tsat(ctx, t) != 0) continue;
        ++checked;
        const DensityPair d = RhosatEstimateT(t);
        EXPECT_GT(kTr.hiFactor * d.liquid, ctx.sat.Rhol) << t;
        EXPECT_LT(kTr.loFactor * d.vapour, ctx.sat.Rhov) << t;
        const CaloricEstimate s = EntropyEstimateT(t);
        if (!s.exact) {
            EXPECT_LT(kTs.loFactor * s.liquid - kTs.loAbs, StateEntropy(ctx, 0.0)) << t;
            EXPECT_GT(kTs.hiFactor * s.vapour + kTs.hiAbs, StateEntropy(ctx, 1.0)) << t;
        }
        EXPECT_GT(kHrLiquid.hiFactor * HlEstimateRho(ctx.sat.Rhol) + kHrLiquid.hiAbs, k1001 * StateEnthalpy(ctx, 0.0))
            << t;
        EXPECT_GT(kHrVapour.hiFactor * HvEstimateRho(ctx.sat.Rhov) + kHrVapour.hiAbs, k1001 * StateEnthalpy(ctx, 1.0))
            << t;
    }
    EXPECT_GT(checked, 4000);
}

// The published 1 % windows are not sound: the saturation-temperature estimate is 1.6 % high
// near 0.03 MPa and 4.7 % low at the lowest pressure.
TEST(Gates, OnePercentWindowWouldMisplaceStates) {
    SolverContext ctx;
    ASSERT_EQ(Psat(ctx, 0.0275786), 0);  // 4 psia
    EXPECT_GT(F(0.99f) * TsatEstimate(0.0275786), 341.5);  // 341.5 K would be taken for liquid
    EXPECT_LT(ctx.sat.TempSat * 1.0001, 341.5);              // yet it is superheated vapour
    ASSERT_EQ(Psat(ctx, PresMin), 0);
    EXPECT_GT(ctx.sat.TempSat / TsatEstimate(PresMin), 1.04);
}

TEST(SatEstimates, PublishedBandValues) {
    EXPECT_NEAR(TsatEstimate(PresCrit), 647.30, 0.01);
    EXPECT_NEAR(RhosatEstimateP(PresCrit).liquid, 0.324, 0.002);
    EXPECT_NEAR(RhosatEstimateP(PresCrit).vapour, 0.311, 0.002);
    EXPECT_NEAR(TsatEstimate(0.1), 376.7, 0.1);
    EXPECT_NEAR(RhosatEstimateP(0.1).liquid, 0.9585, 0.0005);
    EXPECT_NEAR(RhosatEstimateP(0.1).vapour, 0.000586, 0.000002);
    EXPECT_NEAR(TsatEstimate(F(21.37f)), 640.7, 0.1);
    EXPECT_NEAR(TsatEstimate(21.3701), 644.4, 0.1);
    EXPECT_NEAR(RhosatEstimateT(646.0).liquid, 0.4294, 0.0005);
    EXPECT_NEAR(RhosatEstimateT(646.0001).liquid, 0.4080, 0.0005);
}
