// State solvers: values against IAPWS-95, round trips through every solver on a grid that
// includes two-phase states and the bands near the saturation line, and the mended faults.
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/Saturation.h"
#include "steamlib/StateSolvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kaw::steam;

namespace {
// Single-phase states from IAPWS-95 (python3-iapws 1.5.3, IAPWS95(P=..., T=...)): P MPa, T K,
// rho g/cm3, h kJ/kg, s kJ/(kg K), cp, cv kJ/(kg K), w m/s, mu Pa s (IAPWS 2008), lambda W/(m K)
// (IAPWS 2011). HGK-1984 differs by about 0.05 % in density, by its 0.32 kJ/kg offset and its
// temperature scale in h, and the 1975/1977 transport equations by up to a few per cent. The
// two formulations differ most in the vapour's heat capacities near saturation (HGK is 2 to 4 %
// lower at 0.9-5 MPa) and in h at the highest pressures and temperatures (about 0.25 %).
struct PtCase { double p, t, rho, h, s, cp, cv, w, mu, k; };
constexpr PtCase kPt[] = {
    {0.1, 300, 0.9965563, 112.654, 0.393062, 4.1806, 4.1302, 1501.5, 0.00085374, 0.6095},
    {0.1, 500, 0.0004351401, 2928.56, 7.94473, 1.9813, 1.5082, 548.31, 1.7299e-05, 0.036032},
    {1, 300, 0.99696, 113.482, 0.392814, 4.1781, 4.1272, 1503, 0.00085366, 0.61},
    {1, 600, 0.003687072, 3108.96, 7.22237, 2.1292, 1.6098, 592.58, 2.1349e-05, 0.047802},
    {10, 400, 0.942418, 539.667, 1.59211, 4.2302, 3.621, 1532.7, 0.00022117, 0.68888},
    {10, 700, 0.03535487, 3177.36, 6.33052, 2.8741, 1.9338, 602.2, 2.5773e-05, 0.069997},
    {30, 650, 0.5496396, 1808.38, 3.95674, 9.1195, 3.0286, 616.53, 6.3675e-05, 0.43589},
    {50, 900, 0.1520343, 3358.22, 5.94375, 3.7869, 2.2034, 678.6, 3.966e-05, 0.14775},
    {100, 1000, 0.2654456, 3440.12, 5.77488, 3.9788, 2.295, 792.5, 5.0506e-05, 0.23777},
    {0.001, 300, 7.226035e-06, 2551.01, 9.10368, 1.8741, 1.4102, 428.74, 9.7659e-06, 0.018563},
    {22.0, 700, 0.1002521, 2907.94, 5.65623, 5.3271, 2.5135, 535.08, 2.7568e-05, 0.10206},
    {5, 540, 0.0250036, 2806.8, 5.99706, 4.2299, 2.5029, 502.38, 1.8118e-05, 0.054578},
    {0.0007, 1088, 1.394058e-06, 4195.52, 11.8907, 2.3527, 1.8912, 790.36, 4.0994e-05, 0.10777},
    {103, 280, 1.044797, 124.922, 0.0878354, 3.9279, 3.8801, 1609.1, 0.0013669, 0.62907},
};
}  // namespace

TEST(PtInput, AgreesWithIapws95) {
    SolverContext ctx;
    for (const PtCase& c : kPt) {
        double q = 0;
        ASSERT_EQ(Pt_input(ctx, c.p, c.t, q), 0) << c.p << " " << c.t;
        EXPECT_NEAR(StateDensity(ctx, q) / c.rho, 1.0, 2e-3) << c.p << " " << c.t;
        EXPECT_NEAR(StateEnthalpy(ctx, q), c.h, 1.0 + 3e-3 * c.h) << c.p << " " << c.t;
        EXPECT_NEAR(StateEntropy(ctx, q), c.s, 3e-3 + 2e-3 * c.s) << c.p << " " << c.t;
        double cp, cv, w, k, mu;
        StateHeatCapacities(ctx, q, cp, cv, w, k, mu);
        EXPECT_NEAR(cp / c.cp, 1.0, 0.05) << c.p << " " << c.t;
        EXPECT_NEAR(cv / c.cv, 1.0, 0.05) << c.p << " " << c.t;
        EXPECT_NEAR(w / c.w, 1.0, 5e-3) << c.p << " " << c.t;
        EXPECT_NEAR(mu / c.mu, 1.0, 0.03) << c.p << " " << c.t;
        EXPECT_NEAR(k / c.k, 1.0, 0.05) << c.p << " " << c.t;
        const bool liquid = c.rho > 0.5 && c.p <= 22.0;
        if (c.p > PresCrit) {
            EXPECT_EQ(q, -3.0);
        } else {
            EXPECT_EQ(q, liquid ? -1.0 : -2.0) << c.p << " " << c.t;
        }
    }
}

// 4 psia (0.0275786 MPa) and 341.5 K: superheated vapour (saturation at 340.32 K by IAPWS-95),
// density 0.17612 kg/m3 = 0.010995 lbm/ft3. The 1 % window around the saturation-temperature
// estimate took it for compressed liquid (about 61 lbm/ft3).
TEST(PtInput, FourPsiaAt341KIsVapour) {
    SolverContext ctx;
    double q = 0;
    ASSERT_EQ(Pt_input(ctx, 4 * 0.006894649751792608, 341.5, q), 0);
    EXPECT_EQ(q, -2.0);
    EXPECT_NEAR(StateDensity(ctx, q) * 1000.0, 0.17612, 0.0005);
}

// Beyond the equation's critical pressure near its critical point the isotherms are nearly flat
// where the liquid's start lies, and Newton's method from it leapt far past the root and ran away:
// 22.0866 MPa (3203.387 psia) at 646.7357 K (1164.124 R), from 0.3615 g/cm3, where dP/drho is 0.025
// MPa cm3/g, to 5.7 and on, failing to converge (HYDROVAP's -999.81); some 1 % of the states within
// 1 psi and 0.1 R of it failed alike. Every state of the grid solves, to a density whose pressure is
// p; the one above against IAPWS-95 (python3-iapws: 420.044 kg/m3; HGK-1984 and IAPWS-95 part by
// some 0.6 % this near the critical point).
TEST(PtInput, NearTheCriticalPointBeyondItsPressure) {
    SolverContext ctx;
    double q = 0;
    const double p0 = 3203.3872833040841 * 0.006894757293168361, t0 = 1164.1242598787326 / 1.8;
    ASSERT_EQ(Pt_input(ctx, p0, t0, q), 0);
    EXPECT_NEAR(StateDensity(ctx, q) / 0.4200443, 1.0, 8e-3);
    int failed = 0;
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            const double p = p0 + (i - 20) * 0.0005, t = t0 + (j - 20) * 0.003;  // +-0.01 MPa, +-0.06 K
            if (Pt_input(ctx, p, t, q) != 0) {
                ++failed;
                continue;
            }
            const double rho = StateDensity(ctx, q);
            EXPECT_NEAR(PressureAndSlope(rho, TemperatureTerms(t)).p / p, 1.0, 1e-7) << p << " MPa, " << t << " K";
        }
    }
    EXPECT_EQ(failed, 0);
}

TEST(PtInput, NearSaturationAndRanges) {
    SolverContext ctx;
    double q = 0;
    ASSERT_EQ(Psat(ctx, 1.0), 0);
    const double ts = ctx.sat.TempSat;
    EXPECT_EQ(Pt_input(ctx, 1.0, ts * 1.00005, q), 2);
    EXPECT_EQ(q, 1.0);
    EXPECT_EQ(Pt_input(ctx, 1.0, ts * 1.0002, q), 0);
    EXPECT_EQ(q, -2.0);
    EXPECT_EQ(Pt_input(ctx, 1.0, ts * 0.9998, q), 0);
    EXPECT_EQ(q, -1.0);
    EXPECT_EQ(Pt_input(ctx, 0.5, 700.0, q), 0);
    EXPECT_EQ(q, -2.0);
    EXPECT_EQ(Pt_input(ctx, PresMin * 0.99, 400.0, q), 4);
    EXPECT_EQ(Pt_input(ctx, 1.0, 273.0, q), 5);
    EXPECT_EQ(Pt_input(ctx, std::nan(""), 400.0, q), 4);
    EXPECT_EQ(Pt_input(ctx, 1.0, std::nan(""), q), 5);
    EXPECT_EQ(Pt_input(ctx, 25.0, 500.0, q), 0);
    EXPECT_EQ(q, -3.0);
}

namespace {
struct Props { double p, t, rho, h, s, q; };

Props Capture(const SolverContext& ctx, double q) {
    return {StatePressure(ctx, q), StateTemperature(ctx, q), StateDensity(ctx, q),
            StateEnthalpy(ctx, q), StateEntropy(ctx, q),     q};
}

// The states of the round trips: single-phase on a grid, bands at 0.2 % and 2 % of the
// saturation temperature on both sides, and two-phase states.
std::vector<Props> RoundTripStates(SolverContext& ctx) {
    std::vector<Props> states;
    const double pressures[] = {0.001, 0.01, 0.0275786, 0.1, 0.5, 2.0, 7.0, 15.0, 20.0, 21.5, 30.0, 60.0, 100.0};
    const double temps[] = {280.0, 320.0, 360.0, 420.0, 500.0, 580.0, 640.0, 660.0, 750.0, 900.0, 1050.0};
    for (double p : pressures) {
        for (double t : temps) {
            double q = 0;
            if (Pt_input(ctx, p, t, q) == 0) states.push_back(Capture(ctx, q));
        }
        if (p > 21.9) continue;
        EXPECT_EQ(Psat(ctx, p), 0) << p;
        const double ts = ctx.sat.TempSat;
        for (double f : {0.98, 0.998, 1.002, 1.02}) {
            double q = 0;
            if (Pt_input(ctx, p, ts * f, q) == 0) states.push_back(Capture(ctx, q));
        }
        for (double x : {0.0, 0.1, 0.5, 0.9, 1.0}) {
            double q = 0;
            if (Px_input(ctx, p, x, q) == 0) states.push_back(Capture(ctx, q));
        }
    }
    return states;
}

bool Near(double a, double b, double rel) { return std::fabs(a - b) <= rel * std::max(std::fabs(b), 1e-3); }
}  // namespace

// (P, T) -> (h, s, rho) -> every other solver recovers the state to 1e-6. The state is compared
// by its temperature, enthalpy and density, and by its pressure where that is well conditioned
// (not in the liquid, whose pressure hardly moves the other properties); a two-phase state by
// its quality as well.
TEST(Solvers, RoundTripsRecoverTheState) {
    SolverContext ctx;
    const std::vector<Props> states = RoundTripStates(ctx);
    ASSERT_GT(states.size(), 150u);
    int tableRefusals = 0;
    for (const Props& st : states) {
        const bool twoPhase = st.q >= 0.0;
        const bool liquid = st.q == -1.0 || st.q == 0.0 || (st.q == -3.0 && st.rho > 0.5);
        const std::string where =
            "P=" + std::to_string(st.p) + " T=" + std::to_string(st.t) + " q=" + std::to_string(st.q);
        auto same = [&](const char* solver, double q) {
            if (!twoPhase && (q == 0.0 || q == 1.0)) {
                // A caloric input within 0.1 % of the saturated value is answered as saturated.
                EXPECT_NEAR(StateEnthalpy(ctx, q), st.h, 2e-3 * std::fabs(st.h) + 0.01) << solver << " " << where;
                return;
            }
            const bool onTheLine = st.q == 0.0 || st.q == 1.0;
            EXPECT_TRUE(Near(StateTemperature(ctx, q), st.t, 1e-6))
                << solver << " " << where << " T " << StateTemperature(ctx, q);
            EXPECT_TRUE(Near(StateEnthalpy(ctx, q), st.h, 1e-6))
                << solver << " " << where << " h " << StateEnthalpy(ctx, q);
            EXPECT_TRUE(Near(StateDensity(ctx, q), st.rho, 1e-6))
                << solver << " " << where << " rho " << StateDensity(ctx, q);
            if (!liquid) {
                EXPECT_TRUE(Near(StatePressure(ctx, q), st.p, 1e-6)) << solver << " " << where;
            }
            // A density equal to a saturated density may come back as the single phase it bounds.
            if (twoPhase && !(onTheLine && q < 0.0)) {
                EXPECT_NEAR(q, st.q, 1e-6) << solver << " " << where;
            }
        };
        // Saturated states reached by a caloric input within 0.1 % of xl or xv come back as
        // saturated liquid or vapour by design: compare those only by phase.
        const bool caloricBand = twoPhase && (st.q < 0.001 || st.q > 0.999);
        double q = 0;
        ASSERT_EQ(Ph_input(ctx, st.p, st.h, q), 0) << where;
        if (!caloricBand) same("Ph", q);
        const int16_t ps = Ps_input(ctx, st.p, st.s, q);
        if (ps == 5) {
            // The coarse range table's lowest-pressure column holds 10.757 kJ/(kg K) from 755 K up,
            // which cuts off steam below 0.0138 MPa at high temperature.
            EXPECT_LT(st.p, 0.013789) << where;
            ++tableRefusals;
        } else {
            ASSERT_EQ(ps, 0) << where;
            if (!caloricBand) same("Ps", q);
        }
        // Near the liquid's density maximum (about 277 K) the entropy hardly varies along the
        // isotherm and a (T, s) pair of cold compressed water can have two densities.
        const int16_t ts = liquid && st.t < 290.0 ? -1 : Ts_input(ctx, st.t, st.s, q);
        if (ts == -1) {
        } else
        if (ts == 5) {
            // The same table's entropy limits cut off low-pressure vapour below 339 K and above 755 K.
            EXPECT_TRUE(st.t < 338.71 || (st.p < 0.013789 && st.t > 644.26)) << where;
            ++tableRefusals;
        } else {
            ASSERT_EQ(ts, 0) << where;
            if (!caloricBand) same("Ts", q);
        }
        const int16_t tr = Tr_input(ctx, st.t, st.rho, q);
        if (tr == 5) {
            EXPECT_TRUE(st.p < 0.013789 && st.t > 644.26) << where;  // the same flat column
            ++tableRefusals;
        } else {
            ASSERT_EQ(tr, 0) << where;
            same("Tr", q);
        }
        ASSERT_EQ(Hr_input(ctx, st.h, st.rho, q), 0) << where;
        if (!caloricBand) same("Hr", q);
        // Below about 278 K (the density maximum near 277 K) a (P, rho) pair has two temperatures.
        const int16_t pr = liquid && st.t < 278.0 ? -1 : Pr_input(ctx, st.p, st.rho, q);
        if (pr == -1) {
            // (skipped: the liquid density maximum gives two temperatures at this P and rho)
        } else if (pr == 5) {
            // The lowest-pressure column's densities are flat (2.6697e-6 g/cm3) from 755 K up;
            // the highest admitted liquid density is the 273.15 K one times 1.001.
            EXPECT_TRUE((st.p < 0.013789 && st.t > 644.26) || st.t <= 280.0) << where;
            ++tableRefusals;
        } else {
            ASSERT_EQ(pr, 0) << where;
            same("Pr", q);
        }
    }
    EXPECT_LT(tableRefusals, 30);
}

TEST(HrInput, NonPositiveOrNonFiniteInputsAreOutOfRange) {
    SolverContext ctx;
    double q = 7.0;
    EXPECT_EQ(Hr_input(ctx, 2500.0, 0.0, q), 5);
    EXPECT_EQ(Hr_input(ctx, 2500.0, -0.001, q), 5);
    EXPECT_EQ(Hr_input(ctx, 2500.0, std::nan(""), q), 5);
    EXPECT_EQ(Hr_input(ctx, 2500.0, INFINITY, q), 5);
    EXPECT_EQ(Hr_input(ctx, std::nan(""), 0.5, q), 4);
    EXPECT_EQ(q, 7.0);
}

// Cold water below its density maximum (the saturated liquid is densest at 277.49 K): the
// isochore of each state crosses the saturation line twice, and the state lies below the colder
// crossing. Each (P, T) state comes back from its own (h, rho) as compressed liquid at its
// temperature; the temperatures and IAPWS-95's densities (python3-iapws) and enthalpies (HGK's
// are 0.32 kJ/kg higher by its energy offset) place the states.
TEST(HrInput, ColdLiquidBelowTheDensityMaximum) {
    struct Cold { double p, t, rho, h; };
    constexpr Cold kCold[] = {
        {0.101325, 274.0, 0.99989416, 3.6463},  // 1 atm, 274 K
        {0.101325, 273.16, 0.99984376, 0.1032},
        {0.0082, 273.16, 0.99979638, 0.0083},
        {0.0082, 275.0, 0.99989117, 7.7673},
        {1.0, 276.5, 1.00041780, 15.0789},
        {0.01, 274.5, 0.99987220, 5.6618},
    };
    SolverContext ctx;
    for (const Cold& c : kCold) {
        double q = 0;
        ASSERT_EQ(Pt_input(ctx, c.p, c.t, q), 0) << c.p << " " << c.t;
        const double rho = StateDensity(ctx, q), h = StateEnthalpy(ctx, q);
        EXPECT_NEAR(rho, c.rho, 2e-5) << c.t;
        EXPECT_NEAR(h, c.h + 0.32, 0.1) << c.t;
        ASSERT_EQ(Hr_input(ctx, h, rho, q), 0) << c.p << " " << c.t;
        EXPECT_EQ(q, -1.0) << c.t;
        EXPECT_NEAR(StateTemperature(ctx, q), c.t, 1e-7) << c.p;
        EXPECT_NEAR(StatePressure(ctx, q), c.p, 1e-8 * std::max(c.p, 0.1) + 2e-9) << c.t;
    }
}

// On the same isochore, between its two crossings of the saturation line, the state is two-phase
// (the saturated liquid there is denser than the isochore), with a quality of order 1e-10; at
// either crossing it is the saturated liquid of that temperature.
TEST(HrInput, ColdIsochoreCrossesTheSaturationLineTwice) {
    SolverContext ctx;
    const double rho = 0.99989;
    for (double t : {275.0, 277.5, 279.5}) {
        ASSERT_EQ(Tsat(ctx, t), 0);
        const double rl = ctx.sat.Rhol, rv = ctx.sat.Rhov;
        ASSERT_GT(rl, rho) << t;
        const double x = (rl - rho) * rv / ((rl - rv) * rho);
        const double h = StateEnthalpy(ctx, x);
        double q = -7.0;
        ASSERT_EQ(Hr_input(ctx, h, rho, q), 0) << t;
        // The quality is held to what the solver's enthalpy tolerance (1e-8) allows.
        EXPECT_NEAR(StateTemperature(ctx, q), t, 1e-7) << t;
        EXPECT_NEAR(q, x, 1e-10) << t;
        EXPECT_NEAR(StateEnthalpy(ctx, q), h, 2e-8 * h) << t;
    }
    // The crossings: the saturated liquid of density rho below and above the density maximum.
    for (double t0 : {274.0, 281.0}) {
        SolverContext probe;
        ASSERT_EQ(RsatlFrom(probe, rho, t0), 0);
        const double ts = probe.sat.TempSat, hl = StateEnthalpy(probe, 0.0);
        EXPECT_NEAR(ts, t0, 1.0);
        double q = -7.0;
        ASSERT_EQ(Hr_input(ctx, hl, rho, q), 0) << t0;
        EXPECT_EQ(q, 0.0) << t0;
        EXPECT_NEAR(StateTemperature(ctx, q), ts, 1e-7) << t0;
        EXPECT_DOUBLE_EQ(StateDensity(ctx, q), rho) << t0;
    }
}

TEST(HrInput, CriticalDensityTakesTheVapourSideAndDenseLiquidSolves) {
    SolverContext ctx;
    double q = 0;
    ASSERT_EQ(Hr_input(ctx, 2900.0, RhoCrit, q), 0);
    EXPECT_EQ(q, -2.0);
    // Compressed liquid denser than any saturated liquid (IAPWS-95: 103 MPa, 280 K).
    ASSERT_EQ(Hr_input(ctx, 124.922 + 0.32, 1.044797, q), 0);
    EXPECT_EQ(q, -1.0);
    EXPECT_NEAR(StateTemperature(ctx, q), 280.0, 0.5);
}

// (T, s) of compressed water just above its density maximum: along the isotherm the entropy
// falls with the density from the saturated liquid up, and comes back to the same value in
// stretched liquid at negative pressure and again near 800 MPa; the answer is the compressed
// liquid of the range. IAPWS-95 densities (python3-iapws) place the states.
TEST(TsInput, ColdLiquidOnTheCompressedSide) {
    struct Cold { double p, t, rho; };
    constexpr Cold kCold[] = {{49.43, 278.0, 1.0229681}, {96.03, 280.68, 1.0418752}, {10.0, 278.5, 1.0047633}};
    SolverContext ctx;
    for (const Cold& c : kCold) {
        double q = 0;
        ASSERT_EQ(Pt_input(ctx, c.p, c.t, q), 0);
        EXPECT_NEAR(StateDensity(ctx, q) / c.rho, 1.0, 1e-4) << c.t;
        const double s = StateEntropy(ctx, q);
        ASSERT_EQ(Ts_input(ctx, c.t, s, q), 0) << c.t;
        EXPECT_EQ(q, -1.0) << c.t;
        EXPECT_NEAR(StatePressure(ctx, q), c.p, 2e-5 * c.p) << c.t;
        EXPECT_NEAR(StateDensity(ctx, q) / c.rho, 1.0, 1e-4) << c.t;
    }
}

// Vapour at the lowest pressure of the range lies below the grid's lowest density at its
// temperature (the grid's lowest pressure is 0.0008274 MPa); (T, s) still solves it.
TEST(TsInput, VapourAtTheLowestPressure) {
    SolverContext ctx;
    for (double t : {500.0, 640.0}) {
        double q = 0;
        ASSERT_EQ(Pt_input(ctx, PresMin, t, q), 0);
        const double s = StateEntropy(ctx, q), rho = StateDensity(ctx, q);
        ASSERT_EQ(Ts_input(ctx, t, s, q), 0) << t;
        EXPECT_EQ(q, -2.0) << t;
        EXPECT_NEAR(StateDensity(ctx, q) / rho, 1.0, 1e-7) << t;
        EXPECT_NEAR(StatePressure(ctx, q), PresMin, 2e-9) << t;
    }
}

TEST(PxTxInput, RangesAndQuality) {
    SolverContext ctx;
    double q = 0;
    EXPECT_EQ(Px_input(ctx, 1.0, 1.1, q), 5);
    EXPECT_EQ(Px_input(ctx, 1.0, -0.1, q), 5);
    EXPECT_EQ(Px_input(ctx, PresCrit * 1.01, 0.5, q), 4);
    EXPECT_EQ(Tx_input(ctx, 500.0, 0.3, q), 0);
    EXPECT_EQ(q, 0.3);
    // Exactly the critical constants are admitted; beyond the equation's own critical point the
    // state is that of the critical line, whatever the quality.
    q = 0;
    EXPECT_EQ(Px_input(ctx, PresCrit, 0.5, q), 0);
    EXPECT_EQ(q, 0.5);
    EXPECT_NEAR(StateTemperature(ctx, q), TempCrit, 1e-9);
    EXPECT_EQ(Tx_input(ctx, TempCrit, 0.0, q), 0);
    EXPECT_EQ(StateEnthalpy(ctx, 0.0), StateEnthalpy(ctx, 1.0));
    EXPECT_EQ(Tx_input(ctx, TempCrit * 1.000001, 0.5, q), 4);
}

TEST(TrInput, RangesAndPhase) {
    SolverContext ctx;
    double q = 0;
    EXPECT_EQ(Tr_input(ctx, 700.0, 0.3, q), 0);
    EXPECT_EQ(q, -3.0);
    EXPECT_EQ(Tr_input(ctx, 400.0, 2.0, q), 5);
    ASSERT_EQ(Tsat(ctx, 450.0), 0);
    const double rl = StateDensity(ctx, 0.0), rv = StateDensity(ctx, 1.0);
    EXPECT_EQ(Tr_input(ctx, 450.0, rv, q), 0);
    EXPECT_NEAR(q, 1.0, 1e-12);
    EXPECT_EQ(Tr_input(ctx, 450.0, rl, q), 0);
    EXPECT_NEAR(q, 0.0, 1e-12);
}
