// The HGK-1984 Helmholtz function: coefficients, ideal-gas limit, analytic derivatives and the
// equation's own critical point.
#include "steamlib/Helmholtz.h"
#include "steamlib/HgkCoefficients.h"
#include "steamlib/Propcalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace kaw::steam;

// The values the formulation quotes (HGK 1984, NBS/NRC Steam Tables, Table of coefficients).
TEST(HgkCoefficients, MatchThePublishedValues) {
    EXPECT_EQ(hgk::kResG[0], -530.62968529023);
    EXPECT_EQ(hgk::kResG[1], 2274.4901424408);
    EXPECT_EQ(hgk::kResG[34], -2662.794482977);
    EXPECT_EQ(hgk::kResG[35], -70730.418082074);
    EXPECT_EQ(hgk::kIdealC[0], 19.730271018);
    EXPECT_EQ(hgk::kIdealC[1], 20.9662681977);
    EXPECT_EQ(hgk::kIdealC[17], 1.37546068238e-16);
    EXPECT_EQ(hgk::kGasConstant, 0.461522);
    EXPECT_EQ(hgk::kRefTemp, 647.073);
    EXPECT_EQ(hgk::kBeta, 44.3333333);
    EXPECT_EQ(hgk::kAlpha, 11.0);
    EXPECT_EQ(hgk::kGamma, 3.5);
    // k_i: 1,2,3,4,5,6,7,9 in groups of four, then 3,3,1,5; l_i: 1,2,4,6 repeating, then 0,3,3,3.
    const int groups[8] = {1, 2, 3, 4, 5, 6, 7, 9};
    const int ls[4] = {1, 2, 4, 6};
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(hgk::kResK[i], groups[i / 4]) << i;
        EXPECT_EQ(hgk::kResL[i], ls[i % 4]) << i;
    }
    const int k33[4] = {3, 3, 1, 5}, l33[4] = {0, 3, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hgk::kResK[32 + i], k33[i]);
        EXPECT_EQ(hgk::kResL[32 + i], l33[i]);
    }
    EXPECT_EQ(hgk::kGaussian[3].g, -93.0);
    EXPECT_EQ(hgk::kGaussian[3].rho, 1.55);
    EXPECT_EQ(hgk::kGaussian[3].alpha, 1050);
    EXPECT_EQ(hgk::kGaussian[2].beta, 40000);
}

// Part of the ideal-gas limit: P = rho R T as rho -> 0 (600 K, 1e-5 g/cm3: second virial term
// B rho ~ 1e-4).
TEST(Helmholtz, IdealGasLimit) {
    HelmholtzSet a;
    const double rho = 1e-5, t = 600.0;
    Atotfnc(rho, t, a);
    const double p = rho * rho * a.dAdRho;
    const double ideal = rho * hgk::kGasConstant * t;
    EXPECT_NEAR(p / ideal, 1.0, 1e-3);
    EXPECT_LT(p, ideal);  // attractive second virial coefficient of steam
}

// Analytic derivatives against central differences of the function itself.
TEST(Helmholtz, DerivativesMatchCentralDifferences) {
    struct State { double rho, t; };
    const State states[] = {{1e-5, 300.0}, {0.0006, 373.15}, {0.958, 373.15}, {0.99, 280.0}, {0.05, 700.0},
                            {0.3, 647.0}, {0.32, 641.0}, {1.04, 300.0}, {0.25, 1000.0}, {0.6, 650.0},
                            {0.9, 450.0}};
    for (const State& s : states) {
        HelmholtzSet a, rp, rm, tp, tm;
        const double dr = s.rho * 1e-5, dt = s.t * 1e-5;
        Atotfnc(s.rho, s.t, a);
        Atotfnc(s.rho + dr, s.t, rp);
        Atotfnc(s.rho - dr, s.t, rm);
        Atotfnc(s.rho, s.t + dt, tp);
        Atotfnc(s.rho, s.t - dt, tm);
        auto rel = [](double num, double ana, double scale) { return std::fabs(num - ana) / scale; };
        const double sr = std::fabs(a.dAdRho) + 1e-3, st = std::fabs(a.dAdTemp) + 1e-3;
        EXPECT_LT(rel((rp.AFunc - rm.AFunc) / (2 * dr), a.dAdRho, sr), 1e-6) << s.rho << " " << s.t;
        EXPECT_LT(rel((tp.AFunc - tm.AFunc) / (2 * dt), a.dAdTemp, st), 1e-6) << s.rho << " " << s.t;
        EXPECT_LT(rel((rp.dAdRho - rm.dAdRho) / (2 * dr), a.dAdRho2, std::fabs(a.dAdRho2) + 1e-3), 1e-5)
            << s.rho << " " << s.t;
        EXPECT_LT(rel((tp.dAdTemp - tm.dAdTemp) / (2 * dt), a.dAdTemp2, std::fabs(a.dAdTemp2) + 1e-6), 1e-5)
            << s.rho << " " << s.t;
        EXPECT_LT(rel((tp.dAdRho - tm.dAdRho) / (2 * dt), a.dAdRhoT, std::fabs(a.dAdRhoT) + 1e-3), 1e-5)
            << s.rho << " " << s.t;
        EXPECT_LT(rel((rp.dAdTemp - rm.dAdTemp) / (2 * dr), a.dAdRhoT, std::fabs(a.dAdRhoT) + 1e-3), 1e-5)
            << s.rho << " " << s.t;
    }
}

// The evaluation at a temperature computed once, and the pressure and its slope alone, give the
// values of the plain evaluation to the last bit (the solvers switch between them freely).
TEST(Helmholtz, TemperatureTermsAndPressureAloneAreBitForBit) {
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    int states = 0;
    for (double t = TempMin; t <= TempMax; t += 3.7) {
        const HelmholtzTemperature tt = TemperatureTerms(t);
        for (double lr = std::log(1e-6); lr <= std::log(1.1); lr += 0.05) {
            const double rho = std::exp(lr);
            HelmholtzSet a, b;
            Atotfnc(rho, t, a);
            Atotfnc(rho, tt, b);
            const PressureSlope ps = PressureAndSlope(rho, tt);
            ASSERT_TRUE(same(a.AFunc, b.AFunc) && same(a.dAdTemp, b.dAdTemp) && same(a.dAdTemp2, b.dAdTemp2) &&
                        same(a.dAdRho, b.dAdRho) && same(a.dAdRho2, b.dAdRho2) && same(a.dAdRhoT, b.dAdRhoT))
                << rho << " " << t;
            ASSERT_TRUE(same(ps.p, rho * rho * a.dAdRho)) << rho << " " << t;
            ASSERT_TRUE(same(ps.dpdrho, rho * (2.0 * a.dAdRho + rho * a.dAdRho2))) << rho << " " << t;
            ++states;
        }
    }
    EXPECT_GT(states, 60000);
}

namespace {
double DPdRho(double rho, double t) {
    HelmholtzSet a;
    Atotfnc(rho, t, a);
    return rho * (2.0 * a.dAdRho + rho * a.dAdRho2);
}
double MinDPdRho(double t, double& rhoAtMin) {
    double best = 1e300;
    for (double rho = 0.22; rho <= 0.40; rho += 1e-5) {
        const double d = DPdRho(rho, t);
        if (d < best) {
            best = d;
            rhoAtMin = rho;
        }
    }
    return best;
}
}  // namespace

// The equation's critical point (dP/drho = d2P/drho2 = 0): HGK 1984 give Tc = 647.126 K,
// Pc = 22.055 MPa. Below Tc the isotherm has a loop (dP/drho < 0 somewhere), above it none.
TEST(Helmholtz, CriticalPointOfTheEquation) {
    double rho = 0.0;
    EXPECT_LT(MinDPdRho(647.10, rho), 0.0);
    EXPECT_GT(MinDPdRho(647.16, rho), 0.0);
    // Find Tc by bisection on the sign of min dP/drho.
    double lo = 647.0, hi = 647.3;
    for (int n = 0; n < 30; ++n) {
        const double mid = 0.5 * (lo + hi);
        (MinDPdRho(mid, rho) < 0.0 ? lo : hi) = mid;
    }
    EXPECT_NEAR(lo, 647.126, 0.002);
    MinDPdRho(lo, rho);
    HelmholtzSet a;
    Atotfnc(rho, lo, a);
    EXPECT_NEAR(rho * rho * a.dAdRho, 22.055, 0.003);
}

// Single-phase identities of the property routines.
TEST(StateProperties, EnthalpyInternalEnergyAndGibbs) {
    SolverContext ctx;
    ctx.single.Rho = 0.8;
    ctx.single.Temp = 500.0;
    Atotfnc(ctx.single.Rho, ctx.single.Temp, ctx.single.set);
    EXPECT_NEAR(StateEnthalpy(ctx, -1) - StateInternalEnergy(ctx, -1), ctx.single.Rho * ctx.single.set.dAdRho, 1e-12);
    EXPECT_NEAR(StateGibbs(ctx, -1), StateEnthalpy(ctx, -1) - 1998.0 - 500.0 * (StateEntropy(ctx, -1) + 3.51591), 1e-9);
}
