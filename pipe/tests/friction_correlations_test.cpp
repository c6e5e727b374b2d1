// The friction correlations as plain functions, each against an independent reference: a closed
// form, the published equation evaluated another way, or python3-fluids 1.0.22 (fluids.friction,
// noted "fluids" below). No pipe object and no program-wide set-up: this test links only the
// correlations.
#include "pipe/FrictionCorrelations.h"

#include "core/RunTimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kaw::pipe;

namespace {

constexpr double kGc = 32.17404;  // lbm ft / (lbf s2)
constexpr double kPi = 3.14159265358979;

double Relative(double value, double reference) { return std::fabs(value - reference) / std::fabs(reference); }

TEST(FrictionCorrelations, ReynoldsNumberOfAMassFlow) {
    // 1 lbm/s, D 0.5 ft, A 0.25 ft2, mu 0.001 lbm/(ft s): rho V D / mu with rho V = W / A.
    EXPECT_DOUBLE_EQ(MassFlowReynolds(1.0, 0.5, 0.25, 0.001), (1.0 / 0.25) * 0.5 / 0.001);
    EXPECT_DOUBLE_EQ(MassFlowReynolds(-1.0, 0.5, 0.25, 0.001), 2000.0);  // either direction
    // A round pipe: 4 W / (pi D mu).
    const double d = 2.067 / 12, area = kPi * d * d / 4;
    EXPECT_NEAR(MassFlowReynolds(3.0, d, area, 7.5e-4), 4 * 3.0 / (kPi * d * 7.5e-4), 1e-9);
    EXPECT_THROW(MassFlowReynolds(1.0, 0.5, 0.0, 0.001), kaw::RunTimeError);
}

TEST(FrictionCorrelations, LaminarAndSmoothPipeLaws) {
    // fluids.friction_laminar(1000) = 0.064; fluids.Blasius(1e5) = 0.017792479529022645.
    EXPECT_DOUBLE_EQ(LaminarDarcy(1000), 0.064);
    EXPECT_NEAR(BlasiusDarcy(1e5), 0.017792479529022645, 1e-15);
    EXPECT_NEAR(BlasiusDarcy(4000), 0.3164 / std::sqrt(std::sqrt(4000.0)), 1e-15);
    EXPECT_THROW(LaminarDarcy(0), kaw::RunTimeError);
}

TEST(FrictionCorrelations, SwameeJainStartIsSwameeJainWithTheRoughnessScaledBy37) {
    // fluids.Swamee_Jain_1976(Re, 3.7 eD): the published formula with eD/3.7 replaced by eD. For a
    // smooth pipe that is Swamee-Jain itself. fluids writes 5.74 as 6.97^0.9 = 5.7392, which moves
    // the factor by up to 2E-6.
    struct Row { double re, eD, fluids; };
    const Row rows[] = {
        {5e3, 0, 0.03784587094334569},    {5e3, 1e-4, 0.03831697694631043}, {5e3, 1e-2, 0.06950641907169904},
        {1e5, 0, 0.017862555049240728},   {1e5, 1e-4, 0.01983174251830165}, {1e5, 1e-2, 0.06299114786208924},
        {1e8, 0, 0.006025890093300625},   {1e8, 1e-4, 0.01563727310201232}, {1e8, 1e-2, 0.06250098303976938},
    };
    for (const Row& r : rows) EXPECT_LT(Relative(SwameeJainStart(r.re, r.eD), r.fluids), 5e-6) << r.re << " " << r.eD;
}

// Exact roots by bisection on x = 1/sqrt(f), to machine precision.
template <class G>
double RootOver1To30(G g) {
    double lo = 1.0, hi = 30.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((g(mid) < 0) == (g(lo) < 0)) lo = mid; else hi = mid;
    }
    const double x = 0.5 * (lo + hi);
    return 1.0 / (x * x);
}
double ExactColebrook(double re, double eD) {  // -2 log10(eD/3.7 + 2.51/(Re sqrt f))
    return RootOver1To30([&](double x) { return x + 2.0 * std::log10(eD / 3.7 + 2.51 * x / re); });
}
double ExactColebrook114(double re, double eD) {  // 1.14 - 2 log10(eD + 9.35/(Re sqrt f))
    return RootOver1To30([&](double x) { return x - 1.14 + 2.0 * std::log10(eD + 9.35 * x / re); });
}

TEST(FrictionCorrelations, ColebrookAgainstFluidsAndItsOwnFormExactly) {
    // Columns: the exact root of the 1.14 form (scipy brentq) and fluids.Colebrook (the 3.7 / 2.51 form).
    struct Row { double re, eD, form114, fluids; };
    const Row rows[] = {
        {4000, 0, 0.0399379515, 0.0399070141},     {4000, 0.001, 0.0409361389, 0.0409103899},
        {1e4, 0, 0.0309043921, 0.0308829504},      {1e4, 0.01, 0.0430964467, 0.0431265847},
        {1e5, 0, 0.0179996135, 0.0179897731},      {1e5, 0.0001, 0.0185208444, 0.0185138661},
        {1e5, 0.001, 0.022166133, 0.0221745359},   {1e6, 1e-05, 0.0118735062, 0.0118695448},
        {1e6, 0.05, 0.0714363949, 0.0715737539},   {1e7, 1e-06, 0.00821561901, 0.0082131804},
        {1e8, 0, 0.00594242003, 0.00594046635},    {1e8, 0.001, 0.0196188746, 0.0196386328},
    };
    for (const Row& r : rows) {
        const ColebrookResult c = ColebrookDarcy(r.re, r.eD);
        EXPECT_LT(Relative(c.factor, r.form114), 2e-4) << "Re " << r.re << " eD " << r.eD;
        EXPECT_LT(Relative(c.factor, r.fluids), 2e-3) << "Re " << r.re << " eD " << r.eD;
        EXPECT_LE(c.passes, 20) << "Re " << r.re << " eD " << r.eD;
        EXPECT_GE(c.passes, 1);
    }
    // The whole chart, against roots found here.
    for (double re : {4000.0, 2e4, 3e5, 5e6, 1e8})
        for (double eD : {0.0, 1e-6, 1e-5, 1e-4, 1e-3, 0.01, 0.05}) {
            const float f = ColebrookDarcy(re, eD).factor;
            EXPECT_LT(Relative(f, ExactColebrook114(re, eD)), 2e-4) << "Re " << re << " eD " << eD;
            EXPECT_LT(Relative(f, ExactColebrook(re, eD)), 2e-3) << "Re " << re << " eD " << eD;
        }
    EXPECT_THROW(ColebrookDarcy(0, 0), kaw::RunTimeError);
}

TEST(FrictionCorrelations, TransitionLineAndTheGeneralMethod) {
    // Smooth pipe, bounds 2300 and 4000: the line from 64/2300 to the 1.14-form root at 4000.
    const double fT = ExactColebrook114(4000, 0);
    const double line3000 = 64.0 / 2300 + (3000.0 - 2300) / (4000 - 2300) * (fT - 64.0 / 2300);
    EXPECT_NEAR(line3000, 0.03281, 1e-5);
    EXPECT_FLOAT_EQ(TransitionDarcy(2300, 2300, 4000, 0.04f), 64.0f / 2300);
    EXPECT_FLOAT_EQ(TransitionDarcy(4000, 2300, 4000, 0.04f), 0.04f);
    EXPECT_NEAR(TransitionDarcy(3150, 2300, 4000, 0.04f), 0.5 * (64.0 / 2300 + 0.04), 1e-8);

    struct Row { float re; double expected; int passes; float colebrookRe; };
    const Row rows[] = {
        {1000, 0.064, 0, 0},                          // laminar
        {2299, 64.0 / 2299, 0, 0},                    // just below the bound
        {2300, 64.0 / 2300, -1, 4000},                // the bound itself starts the line
        {3000, line3000, -1, 4000},                   // on the line
        {4000, fT, -1, 4000},                         // the turbulent end
        {1e5, ExactColebrook114(1e5, 0), -1, 1e5},    // turbulent
    };
    for (const Row& r : rows) {
        const RoughPipeResult got = RoughPipeDarcy(r.re, 0.0, 1.0, 2300, 4000);
        EXPECT_LT(Relative(got.factor, r.expected), 2e-4) << r.re;
        if (r.passes == 0) {
            EXPECT_EQ(got.passes, 0) << r.re;
        } else {
            EXPECT_GT(got.passes, 0) << r.re;
        }
        EXPECT_EQ(got.colebrookReynolds, r.colebrookRe) << r.re;
    }
    // Roughness and diameter enter only as their ratio.
    EXPECT_EQ(RoughPipeDarcy(1e5, 0.0015, 1.5, 2300, 4000).factor, ColebrookDarcy(1e5, 0.0015 / 1.5).factor);
    // A laminar flow needs no diameter; a turbulent one does.
    EXPECT_FLOAT_EQ(RoughPipeDarcy(1000, 1e-4, 0.0, 2300, 4000).factor, 0.064f);
    EXPECT_THROW(RoughPipeDarcy(1e5, 1e-4, 0.0, 2300, 4000), kaw::RunTimeError);
}

TEST(FrictionCorrelations, ItoCurvatureFactor) {
    // (Re (d/Dc)^2)^(1/20): Re 1E5 and d/Dc 0.1 give 1000^0.05 = 10^0.15.
    EXPECT_NEAR(ItoCurvatureFactor(1e5, 0.1), std::pow(10.0, 0.15), 1e-12);
    EXPECT_NEAR(ItoCurvatureFactor(4e4, 0.05), std::pow(100.0, 0.05), 1e-12);
    EXPECT_EQ(ItoCurvatureFactor(100, 0.1), 1.0);  // Re (d/Dc)^2 = 1: never below the straight tube
    EXPECT_EQ(ItoCurvatureFactor(1e5, 0.0), 1.0);  // a straight tube
}

TEST(FrictionCorrelations, HazenWilliamsAgainstItsSiForm) {
    // The SI form V = 0.849 C R^0.63 S^0.54 (V m/s, R = D/4 m) solved for S, then f = 2 g S D / V^2:
    // C 100, D 0.3048 m, V 1.524 m/s gives 0.030324. The US form's 0.55 and the SI form's 0.849 are
    // both rounded conversions of 1.318 (US customary, R in ft), so they agree to 0.2 %.
    const double fSi = 0.030324338679936266;
    EXPECT_LT(Relative(HazenWilliamsFrictionFactor(100, 1.0, 5.0f), fSi), 2e-3);
    EXPECT_NEAR(HazenWilliamsFrictionFactor(100, 1.0, 5.0f), 0.03035, 5e-6);
    EXPECT_LT(Relative(EquivalentHazenWilliamsFactor(float(fSi), 1.0, 5.0f), 100.0), 2e-3);
    // Head loss proportional to V^1.852: f varies as V^(1/0.54 - 2) at fixed C and D.
    EXPECT_NEAR(HazenWilliamsFrictionFactor(130, 0.5, 10.0f) / HazenWilliamsFrictionFactor(130, 0.5, 2.5f),
                std::pow(4.0, 1 / 0.54 - 2), 1e-5);
    EXPECT_THROW(EquivalentHazenWilliamsFactor(0, 1.0, 5.0f), kaw::RunTimeError);
}

TEST(FrictionCorrelations, PowerLawAndBinghamLaminarFactors) {
    const double d = 0.5, area = kPi * d * d / 4, rho = 62.4, v = 3.0;
    // Metzner-Reed: Re_MR = rho V^(2-n) D^n / (K 8^(n-1) ((3n+1)/(4n))^n), f = 64 / Re_MR.
    // K 0.5, n 0.5: Re_MR 1160.04, f 0.0551707.
    EXPECT_LT(Relative(PowerLawDarcy(0.5, 0.5, v, d, area, rho * v * area), 0.05517070293742759), 1e-12);
    // n = 1 is a Newtonian fluid of viscosity K.
    EXPECT_LT(Relative(PowerLawDarcy(1e-3, 1.0, v, d, area, rho * v * area), 64 * 1e-3 / (rho * v * d)), 1e-12);
    EXPECT_EQ(PowerLawDarcy(0.5, 0.5, v, d, area, -rho * v * area), PowerLawDarcy(0.5, 0.5, v, d, area, rho * v * area));
    EXPECT_THROW(PowerLawDarcy(0.5, 0.0, v, d, area, rho * v * area), kaw::RunTimeError);

    // Bingham: 64/Re (1 + He/(6 Re)), Re = rho V D / mu_p, He = rho tau_y D^2 / mu_p^2:
    // tau_y 0.5, mu_p 0.05 give Re 1872, He 3120, f 0.0436847.
    EXPECT_LT(Relative(BinghamDarcy(0.5, 0.05, rho, v, d), 0.04368471035137702), 1e-12);
    EXPECT_LT(Relative(BinghamDarcy(0.0, 0.05, rho, v, d), 64 * 0.05 / (rho * v * d)), 1e-12);
    EXPECT_THROW(BinghamDarcy(0.5, 0.05, 0.0, v, d), kaw::RunTimeError);
}

TEST(FrictionCorrelations, PowerLawAndBinghamTurbulentFactors) {
    // Dodge & Metzner, 1/sqrt(fF) = 4/n^0.75 log10(Re fF^(1-n/2)) - 0.4/n^1.2, solved by bisection
    // with python3 (exact log10) and given as Darcy factors 4 fF.
    struct Row { double n, re, f; };
    const Row rows[] = {
        {0.4, 4000, 0.0229901}, {0.4, 1e4, 0.0167072}, {0.4, 1e5, 0.00858454},
        {0.6, 4000, 0.0295216}, {0.6, 6000, 0.0258594}, {0.6, 1e5, 0.0120228},
        {1.0, 4000, 0.0399439}, {1.0, 1e4, 0.0309085}, {1.0, 1e5, 0.0180015},
    };
    for (const Row& r : rows) EXPECT_LT(Relative(DodgeMetznerDarcy(r.re, r.n), r.f), 1e-5) << r.n << " " << r.re;
    // n = 1 is the Newtonian smooth-pipe law: within 0.3 % of Colebrook's smooth pipe.
    EXPECT_LT(Relative(DodgeMetznerDarcy(1e5, 1.0), ExactColebrook114(1e5, 0)), 3e-3);

    // Darby, Mun & Boger: 4 x 10^a Re^-0.193, a = -1.47 (1 + 0.146 exp(-2.9E-5 He)); the Hedstrom
    // number raises the factor from 4 x 10^(-1.47 x 1.146) Re^-0.193 towards 4 x 10^-1.47 Re^-0.193.
    EXPECT_LT(Relative(DarbyBinghamTurbulentDarcy(12000, 68880), 0.0206852), 1e-5);
    EXPECT_LT(Relative(DarbyBinghamTurbulentDarcy(12000, 0), 0.0134945), 1e-5);
    EXPECT_LT(Relative(DarbyBinghamTurbulentDarcy(12000, 1e6), 0.0221196), 1e-5);
    EXPECT_THROW(DodgeMetznerDarcy(6000, 0.0), kaw::RunTimeError);
}

TEST(FrictionCorrelations, PaperStock) {
    const double d = 2.067 / 12;
    // Brecht & Heller, 2 g_c 3.97 x^-1.636 F with x = D^0.205 V rho / C^1.157: F 1, C 3 %, V 2 ft/s,
    // rho 62.37 give x 24.39996 and f 1.372643.
    EXPECT_LT(Relative(BrechtHellerDarcy(1.0f, 3.0, d, 2.0, 62.37), 1.3726428371981043), 1e-6);
    EXPECT_FLOAT_EQ(BrechtHellerStockFactor(4), 1.42f);
    EXPECT_FLOAT_EQ(BrechtHellerStockFactor(0), 0.9f);
    EXPECT_EQ(BrechtHellerStockFactor(8), 0.0f);
    EXPECT_EQ(BrechtHellerStockFactor(-1), 0.0f);

    // Duffy, stock 0 at 1 %, V 0.5 ft/s (0.1524 m/s, under the cap 0.24 m/s):
    // h = 970 x 0.1524^0.31 x 52.4987^-1.34 m per 100 m, f = 2 g_c D (h/100) / V^2 = 1.189100.
    const DuffyCoefficients stock0 = DuffyCoefficientsFor(0);
    EXPECT_LT(Relative(DuffyDarcy(stock0, 1.0f, 1.0f, d, 0.5f), 1.1891002882380373), 1e-5);
    // Above the cap the head loss stays at the cap's: f falls as 1/V^2.
    EXPECT_NEAR(DuffyDarcy(stock0, 1.0f, 1.0f, d, 2.0f) / DuffyDarcy(stock0, 1.0f, 1.0f, d, 1.0f), 0.25, 1e-6);
    // The temperature correction scales the head loss.
    EXPECT_NEAR(DuffyDarcy(stock0, 1.0f, 1.1f, d, 0.5f) / DuffyDarcy(stock0, 1.0f, 1.0f, d, 0.5f), 1.1, 1e-6);
    EXPECT_FLOAT_EQ(DuffyTemperatureFactor(25), 1.1f);
    EXPECT_FLOAT_EQ(DuffyTemperatureFactor(35), 1.0f);
    EXPECT_FLOAT_EQ(DuffyTurbulentOnset(1.0f), 1.22f);
    EXPECT_NEAR(DuffyTurbulentOnset(0.5f), 1.22 * std::pow(0.5, 1.4), 1e-6);
    EXPECT_EQ(DuffyCoefficientsFor(20).K, 1438.0f);
    EXPECT_EQ(DuffyCoefficientsFor(21).K, 0.0f);
}

TEST(FrictionCorrelations, CrudeOilPipelineFormulas) {
    // Saybolt relation nu = 0.22 S - 180 / S.
    EXPECT_NEAR(SayboltUniversalSeconds(20.2), 100.0, 1e-9);
    for (double nu : {2.0, 10.0, 100.0, 1000.0}) {
        const double s = SayboltUniversalSeconds(nu);
        EXPECT_NEAR(0.22 * s - 180 / s, nu, 1e-9 * nu) << nu;
    }

    // 100 bbl/h of S.G. 0.85, 5 cSt crude in a 6-inch line. Darcy-Weisbach with the smooth-pipe
    // factor of fluids.Prandtl_von_Karman_Nikuradse at Re 7379.3 gives 1.27770 psi per mile; the
    // formula's explicit smooth law and its constants agree within 0.5 %.
    const double q = 100, din = 6, sg = 0.85;
    EXPECT_LT(Relative(ModifiedReynoldsPressureGradient(q, din, sg, SayboltUniversalSeconds(5)), 1.2777038096213422), 5e-3);
    // 1000 cSt is laminar (R 36.9): its fs = 15 / R lies 6 % under Hagen-Poiseuille's 16 / Re,
    // which gives (64 / Re) x (L / D) x rho V^2 / (2 g_c) = 66.1189 psi per mile here (Re 36.896).
    EXPECT_LT(Relative(ModifiedReynoldsPressureGradient(q, din, sg, SayboltUniversalSeconds(1000)), 66.1189 * 15 / 16), 1e-2);

    // Miller: Q (bbl/day) = 4.06 M (P d^5 / s)^0.5, M = log10(d^3 s P / z^2) + 4.35, solved for P by
    // scipy brentq: 1.560065 psi per mile at 8.5 cP.
    EXPECT_LT(Relative(MillerPressureGradient(q, din, sg, 8.5), 1.5600645502779682), 1e-3);
}

TEST(FrictionCorrelations, ValidityRangesCoverTheWorkedExamples) {
    struct Example { const char* correlation; const char* quantity; double value; };
    const Example examples[] = {
        {"LaminarDarcy", "Re", 1000},          {"BlasiusDarcy", "Re", 1e5},
        {"SwameeJainStart", "Re", 1e5},        {"SwameeJainStart", "eD", 0},
        {"ColebrookDarcy", "Re", 1e5},         {"ColebrookDarcy", "eD", 1e-4},
        {"ItoCurvatureFactor", "Re (d/Dc)^2", 1000},
        {"HazenWilliamsFrictionFactor", "D", 1}, {"HazenWilliamsFrictionFactor", "V", 5},
        {"PowerLawDarcy", "Re_MR", 1160},      {"BinghamDarcy", "Re_B", 1872},
        {"DodgeMetznerDarcy", "Re_MR", 6000},  {"DodgeMetznerDarcy", "n", 0.6},
        {"DuffyDarcy", "Vm / (a C^b)", 0.1524 / 0.24},
        {"SayboltUniversalSeconds", "S", 100}, {"ModifiedReynoldsPressureGradient", "R", 7379.5},
    };
    for (const Example& e : examples) {
        int rows = 0;
        for (const ValidityRange& r : ValidityRanges()) {
            if (std::string(r.correlation) != e.correlation || std::string(r.quantity) != e.quantity) continue;
            ++rows;
            EXPECT_GE(e.value, r.low) << e.correlation << " " << e.quantity;
            EXPECT_LE(e.value, r.high) << e.correlation << " " << e.quantity;
        }
        EXPECT_EQ(rows, 1) << e.correlation << " " << e.quantity;
    }
    for (const ValidityRange& r : ValidityRanges()) EXPECT_LE(r.low, r.high) << r.correlation << " " << r.quantity;
}

}  // namespace
