// Correlations and relations of the solver against closed forms and published values: the
// Redlich-Kwong and Pitzer-Abbott compressibility factors, the isentropic relations and the
// mass-flow function, the friction factor against fluids.friction.Colebrook (python3-fluids 1.0.22),
// the internal convection coefficient and the area-change coefficients.
#include "compressible/FlowRelations.h"
#include "compressible/GasProperties.h"
#include "compressible/tests/GasCase.h"

#include "pipe/FittingLosses.h"
#include "platform/testing/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::compressible;
using namespace kaw::compressible::test;
namespace kp = kaw::pipe;

namespace {

constexpr float kAirR = float(kUniversalGasConstant / 28.9644);

TEST(GasProperties, RedlichKwongCompressibility) {
    int32_t passes = 0;
    // The RK cubic's vapour root at Tr 1.5, Pr 1 (reference_values.py): 0.9072405.
    EXPECT_NEAR(RedlichKwongZ(1.5, 1.0, 1.0, 500, passes), 0.90724, 1e-5);
    EXPECT_LT(passes, 500);
    // At vanishing pressure the gas is ideal.
    EXPECT_NEAR(RedlichKwongZ(2.0, 1e-6, 1.0, 500, passes), 1.0, 1e-6);
}

// The vapour root, the cubic's largest (z^3 - z^2 + (A - B - B^2) z - A B with A = 0.42748 Pr/Tr^2.5,
// B = 0.08664 Pr/Tr; numpy.roots), near the critical point where the fixed-point form's passes
// contract by 0.98 and more, and below it, where the cubic has three roots, from guesses on every
// side of them.
TEST(GasProperties, RedlichKwongVapourRootNearTheCriticalPoint) {
    struct Case {
        double tr, pr, guess, z;
    };
    const Case cases[] = {{1.0224, 0.93, 1.0, 0.5938183552098009}, {1.0224, 0.93, 0.59, 0.5938183552098009},
                          {1.03, 1.3, 1.0, 0.31560817129532975},   {0.9, 0.5, 1.0, 0.7033099070004218},
                          {0.9, 0.5, 0.25, 0.7033099070004218},    {0.9, 0.5, 0.1, 0.7033099070004218}};
    for (const Case& c : cases) {
        int32_t passes = 0;
        EXPECT_NEAR(RedlichKwongZ(c.tr, c.pr, c.guess, 500, passes, 1e-14), c.z, 1e-13)
            << "Tr " << c.tr << ", Pr " << c.pr << ", from " << c.guess;
        EXPECT_LT(passes, 500);
    }
}

// Below the critical temperature the vapour root ends at the spinodal, where it meets the cubic's
// larger turning point (Tr 0.9: Pr 0.659411024309, z 0.439807; numpy.roots, scipy brentq); past it
// the cubic keeps only its liquid root (0.12039 just past it, 0.14174 at Pr 0.79), a seventh of the
// vapour's. The gas's Z goes on from the branch's end and keeps to the vapour side.
TEST(GasProperties, RedlichKwongBeyondTheVapourBranchKeepsItsEnd) {
    const double spinodal = 0.659411024308972;
    int32_t passes = 0;
    EXPECT_NEAR(RedlichKwongZ(0.9, spinodal * (1 - 1e-6), 1.0, 500, passes, 1e-14), 0.439807, 6e-4);
    EXPECT_NEAR(RedlichKwongZ(0.9, spinodal * (1 + 1e-6), 1.0, 500, passes, 1e-14), 0.439807, 6e-4);
    EXPECT_NEAR(RedlichKwongZ(0.9, spinodal * (1 + 1e-6), 0.12, 500, passes, 1e-14), 0.439807, 6e-4);
    // Further on, where the cubic has no turning points left: its inflection point.
    const double far = RedlichKwongZ(0.9, 0.7912932291707664, 1.0, 500, passes, 1e-14);
    EXPECT_GE(far, 1.0 / 3.0 - 1e-12);
    EXPECT_LT(far, 0.439807);
}

// The real-gas factors of the Redlich-Kwong cubic's vapour root in closed form, against central
// differences (relative step 1e-6) of the reduced density Pr/(Z Tr) with Z from numpy.roots:
// (rho/P)(dP/drho)_T and beta = -(T/rho)(d rho/dT)_P, at an ammonia-like inlet near its choke, at
// Tr 1.5, Pr 1 and at the real test gas's 300 psia and 100 F.
TEST(GasProperties, RedlichKwongFactorsInClosedForm) {
    struct Case {
        double tr, pr, factor, beta;
    };
    const Case cases[] = {{1.109, 1.143, 0.59230524, 3.68650619},
                          {1.5, 1.0, 0.91345803, 1.38570701},
                          {2.35, 0.55, 0.99438559, 1.04724563}};
    for (const Case& c : cases) {
        int32_t passes = 0;
        const double z = RedlichKwongZ(c.tr, c.pr, 1.0, 500, passes, 1e-14);
        EXPECT_NEAR(RedlichKwongPressureFactor(c.tr, c.pr, z), c.factor, 2e-8) << "Tr " << c.tr << ", Pr " << c.pr;
        EXPECT_NEAR(RedlichKwongTemperatureFactor(c.tr, c.pr, z), c.beta, 2e-7) << "Tr " << c.tr << ", Pr " << c.pr;
    }
    // An ideal gas's (Pr -> 0): 1 and 1.
    int32_t passes = 0;
    const double z = RedlichKwongZ(2.0, 1e-9, 1.0, 500, passes, 1e-14);
    EXPECT_NEAR(RedlichKwongPressureFactor(2.0, 1e-9, z), 1.0, 1e-8);
    EXPECT_NEAR(RedlichKwongTemperatureFactor(2.0, 1e-9, z), 1.0, 1e-8);
    // Below the critical temperature the factor falls to 0 at the vapour branch's end (Tr 0.9:
    // Pr 0.659411024309), where the branch ends (RedlichKwongGasRoot).
    const double spinodal = 0.659411024308972;
    const double zEnd = RedlichKwongZ(0.9, spinodal * (1 - 1e-9), 1.0, 500, passes, 1e-14);
    EXPECT_NEAR(RedlichKwongPressureFactor(0.9, spinodal * (1 - 1e-9), zEnd), 0.0, 1e-3);
    EXPECT_TRUE(RedlichKwongGasRoot(0.9, spinodal * (1 - 1e-6)));
    EXPECT_FALSE(RedlichKwongGasRoot(0.9, spinodal * (1 + 1e-6)));
    EXPECT_TRUE(RedlichKwongGasRoot(1.02, 5.0));  // a supercritical fluid
}

// The factor as the central difference of the density over Pr +- step, against the roots of the
// cubic by numpy (np.roots): 1 psi of a gas of Pc 36.2229 psia at 6.448 psia and Tr 0.8172 (the
// choke state of a cooled pipe), 0.12 % below the closed form's derivative; at Tr 1.109, Pr 1.143
// over +-0.001 the closed form's 0.592305 to 1e-7.
TEST(GasProperties, RedlichKwongDifferencedFactor) {
    struct Case {
        double tr, pr, step, factor;
    };
    const Case cases[] = {{0.817237398063396, 0.17801783247614075, 1 / 36.2229, 0.868967747679},
                          {1.109, 1.143, 0.001, 0.592304943859},
                          {1.5, 0.2, 0.002, 0.980785349289}};
    for (const Case& c : cases) {
        int32_t passes = 0;
        const double z = RedlichKwongZ(c.tr, c.pr, 1.0, 500, passes, 1e-14);
        EXPECT_NEAR(RedlichKwongDifferencedFactor(c.tr, c.pr, c.step, z), c.factor, 1e-10) << "Tr " << c.tr;
    }
    int32_t passes = 0;
    const double z = RedlichKwongZ(cases[0].tr, cases[0].pr, 1.0, 500, passes, 1e-14);
    EXPECT_NEAR(RedlichKwongPressureFactor(cases[0].tr, cases[0].pr, z) / cases[0].factor - 1, 1.2e-3, 1e-4);
}

TEST(GasProperties, ThreeParameterCompressibility) {
    // Smith, Van Ness & Abbott, eq. 3.48-3.51: 1 + (0.083 - 0.422) = 0.661 at Tr 1, Pr 1, w 0.
    EXPECT_NEAR(ThreeParameterZ(1.0f, 1.0f, 0.0f), 0.661, 1e-6);
    EXPECT_NEAR(ThreeParameterZ(1.5f, 1.0f, 0.1f), 0.915458, 1e-6);
}

TEST(GasProperties, GeneralizedDepartureVanishesAtLowPressure) {
    EXPECT_NEAR(GeneralizedEnthalpyDeparture(600, 1e-6, 238.5f, 547.0f, kAirR, 0.0f), 0.0, 1e-7);
    // Pr [B0 - Tr B0'] R Tc at Tr 1.5, Pr 1: B0 -0.13761, B0' 0.23701 -> -0.49312 R Tc.
    const double tr = 1.5, b0 = 0.083 - 0.422 / std::pow(tr, 1.6), b0s = 0.675 / std::pow(tr, 2.6);
    EXPECT_NEAR(GeneralizedEnthalpyDeparture(1.5 * 238.5, 547.0, 238.5f, 547.0f, kAirR, 0.0f),
                double(kAirR) * 238.5 * (b0 - tr * b0s), 1e-4);
}

TEST(GasProperties, CurvesInTheirOwnTemperatureUnit) {
    EXPECT_NEAR(ConvertTemperatureFromRankine(491.67f, kCelsius), 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(ConvertTemperatureFromRankine(559.67f, kFahrenheit), 100.0f);
    EXPECT_FLOAT_EQ(ConvertTemperatureFromRankine(540.0f, kKelvin), 300.0f);
    EXPECT_FLOAT_EQ(ConvertTemperatureFromRankine(540.0f, 9), 0.0f);
    PropertyPolynomial cp{2, {0.2f, 1e-4f, 1e-7f, 0, 0}};
    EXPECT_FLOAT_EQ(EvaluatePolynomial(cp, 100.0f), 0.2f + 0.01f + 0.001f);
    // A table with two curves: linear in pressure between them, extrapolated beyond.
    EnthalpyTable table;
    table.CurveCount = 2;
    table.Pressure = {10, 100};
    table.Order = {1, 1};
    table.c[0] = {100, 0.24f, 0, 0, 0};
    table.c[1] = {90, 0.24f, 0, 0, 0};
    EXPECT_EQ(EnthalpyTableCurve(table, 50), 1);
    EXPECT_NEAR(TableCurveEnthalpy(table, 1, 100, 10), 124.0, 1e-4);
    EXPECT_NEAR(TableCurveEnthalpy(table, 1, 100, 55), 119.0, 1e-4);
    EXPECT_NEAR(TableCurveEnthalpy(table, 1, 100, 190), 104.0, 1e-4);
}

TEST(FlowRelations, IsentropicRelations) {
    EXPECT_DOUBLE_EQ(StagnationPressure(100, 0, 1.4f), 100.0);
    EXPECT_NEAR(StaticPressure(100, 1, 1.4f), 52.828, 5e-4);  // 100 1.2^-3.5
    EXPECT_FLOAT_EQ(StaticPressure(100, 0.5, 1.0f), 100.0f);
    EXPECT_FLOAT_EQ(StaticTemperature(540, 1, 1.4f), 450.0f);
    EXPECT_NEAR(StagnationTemperature(450, 1, 1.4f), 540.0, 1e-4);
    EXPECT_NEAR(FannoMachCoefficient(0.3, 0.5, 1.4), 0.27520, 5e-6);
    EXPECT_NEAR(HeatMachCoefficient(0.3, 0.5, 1.4), 1.50377, 5e-6);
    // Fanno's f L*/D (Shapiro eq. 6.11 with the Darcy f): at Mach 0.2, 0.96/0.056 + (2.4/2.8)
    // ln(0.096/2.016) = 14.5332665; at Mach 0.5, 0.75/0.35 + (2.4/2.8) ln(0.6/2.1) = 1.0690603.
    EXPECT_NEAR(FannoChokeLength(0.2, 1.4), 14.5332664820, 1e-9);
    EXPECT_NEAR(FannoChokeLength(0.5, 1.4), 1.0690603127, 1e-9);
    EXPECT_EQ(FannoChokeLength(1.0, 1.4), 0.0);
}

// F(1) of air: sqrt(k gc / (R J)) (1.2)^-3 x 144 = 0.5318 lbm sqrt(R) / (s in2 psia) x 144.
TEST(FlowRelations, MassFlowFunctionAndChoking) {
    const double r = kAirR * 778.169262;
    const double f1 = std::sqrt(1.4 * 32.17404 / r) * std::pow(1.2, -3.0) * 144.0;
    EXPECT_NEAR(MassFlowFunction(1.0, 1.4, 1.0, kAirR), f1, f1 * 1e-6);
    EXPECT_EQ(MassFlowFunction(0.0, 1.4, 1.0, kAirR), 0.0);
    const double sonic = 0.01 * 100 / std::sqrt(530.0) * f1;
    EXPECT_FALSE(ExceedsChokingFlow(sonic, 530, 100, 0.0f, 1.4, 1.0, kAirR));
    EXPECT_FALSE(ExceedsChokingFlow(0.999 * sonic * (1 - 1e-6), 530, 100, 0.01f, 1.4, 1.0, kAirR));
    EXPECT_TRUE(ExceedsChokingFlow(0.999 * sonic * (1 + 1e-6), 530, 100, 0.01f, 1.4, 1.0, kAirR));
    EXPECT_FLOAT_EQ(ReducedFlow(100, -400, 1, 1), 0.2f);  // |T0| under the root
}

TEST(FlowRelations, MachNumberOfAFlowParameter) {
    CompressibleSolver solver;  // the default limit of 500 local passes
    // Newton's steps meet the root of the single-precision x to rounding; x's own rounding (some
    // 6e-8) reaches M magnified by g/(1 - M^2), the inverse of d ln F / d ln M: M 0.9 comes back
    // 2e-7 off, M 0.995 1.1e-6 (the roots of F at the rounded x, scipy.optimize.brentq).
    for (const auto& [mach, tolerance] : {std::pair{0.05, 1e-6}, std::pair{0.5, 1e-6}, std::pair{0.9, 1e-5}}) {
        const float x = float(MassFlowFunction(mach, 1.4, 1.0, kAirR));
        EXPECT_NEAR(solver.MachFromFlowFunction(x, 1.0, 1.4, kAirR), mach, mach * tolerance) << mach;
    }
    EXPECT_EQ(solver.MachFromFlowFunction(0.0f, 1.0, 1.4, kAirR), 0.0f);
    EXPECT_EQ(solver.MachFromFlowFunction(float(MassFlowFunction(1.0, 1.4, 1.0, kAirR)) * 1.01f, 1.0, 1.4, kAirR),
              1.0f);
    // Near M 1, where dF/dM vanishes, the bracket holds the steps in: no failure.
    const float x = float(MassFlowFunction(0.995, 1.4, 1.0, kAirR));
    EXPECT_NEAR(solver.MachFromFlowFunction(x, 1.0, 1.4, kAirR), 0.995, 0.995 * 2e-6);
    EXPECT_EQ(solver.State().SolverStatusCode, 0);
}

// A solver holding one solved pipe of the test gas with the given friction model.
class SolvedPipe : public ::testing::Test {
protected:
    void SolveWith(PipeCase c) {
        kaw::platform::testing::MessageRecorder messages;
        CaseRun run = Build(c);
        FakeHost host;
        QStringList lines;
        Solve(solver, run, host, lines);
        ASSERT_EQ(solver.State().SolverStatusCode, 0) << lines.join('|').toStdString();
    }
    CompressibleSolver solver;
};

TEST_F(SolvedPipe, FrictionFactorAgainstColebrook) {
    PipeCase c;
    c.flow = 0.3;
    c.fixedPressure = 50;
    c.roughnessType = kp::kCompressibleSmoothPipe;
    SolveWith(c);
    const float d = 1.0f / 12;
    // fluids.friction.Colebrook(1e5, 0) = 0.0179898, (1e5, 1e-3) = 0.0221745.
    EXPECT_NEAR(solver.SolverFrictionFactor(1, 1e5f, 0.0f, d), 0.017990, 0.017990 * 0.003);
    EXPECT_NEAR(solver.SolverFrictionFactor(1, 1e5f, 1e-3f * d, d), 0.022175, 0.022175 * 0.003);
    EXPECT_FLOAT_EQ(solver.SolverFrictionFactor(1, 0.0f, 0.0f, d), 1.0f);
    EXPECT_FLOAT_EQ(solver.SolverFrictionFactor(1, 0.001f, 0.0f, d), 64000.0f);
    EXPECT_FLOAT_EQ(solver.SolverFrictionFactor(1, 2299.0f, 0.0f, d), 64.0f / 2299.0f);
    // Transition: a straight line from 64/2300 at 2300 to the turbulent value at 4000.
    const float f4000 = solver.SolverFrictionFactor(1, 4000.0f, 0.0f, d);
    EXPECT_NEAR(solver.SolverFrictionFactor(1, 2300.0f, 0.0f, d), 64.0 / 2300, 1e-7);
    EXPECT_NEAR(solver.SolverFrictionFactor(1, 3150.0f, 0.0f, d), 0.5 * (64.0 / 2300 + f4000), 1e-6);
}

TEST_F(SolvedPipe, ExplicitFrictionFactorWhateverTheReynoldsNumber) {
    PipeCase c;
    c.flow = 0.3;
    c.fixedPressure = 50;
    SolveWith(c);
    EXPECT_FLOAT_EQ(solver.SolverFrictionFactor(1, 0.0f, 0.0f, 1.0f / 12), 0.02f);
}

// Dittus-Boelter with the properties at a film temperature: (T + Tamb)/2, then with an outside
// coefficient the film between the gas and the wall Tw = T + (Tamb - T) ho / (hi + ho).
TEST_F(SolvedPipe, InternalConvectionAtTheCorrectedFilmTemperature) {
    PipeCase c;
    c.flow = 0.3;
    c.fixedPressure = 50;
    c.heatModel = kp::kGeneralHeatTransfer;
    c.heatValue = 5;
    c.ambientF = 200;
    c.internalConvection = true;
    // A viscosity and a conductivity that rise with temperature (in deg. F), so the film matters.
    c.fluid.ViscosityCoefficients = {1.1e-5f, 2e-8f, 0, 0, 0};
    c.fluid.ConductivityCoefficients = {0.0140f, 2.5e-5f, 0, 0, 0};
    SolveWith(c);

    const double d = 0.08333333, area = d * d * 0.78539825, flow = 0.3, cp = 0.2399665, ta = 659.67;
    auto coefficient = [&](double film, double n) {
        const double mu = 1.1e-5 + 2e-8 * (film - 459.67), k = 0.0140 + 2.5e-5 * (film - 459.67);
        const double re = d * flow / (area * mu), pr = mu * cp / k * 3600;
        return 0.023 * std::pow(re, 0.8) * std::pow(pr, n) * k / d;
    };
    for (const auto& [t, n] :
         {std::pair{500.0, 0.4}, std::pair{ta - 10.0, 0.4}, std::pair{ta, 0.35}, std::pair{700.0, 0.3}}) {
        const double hi = coefficient((t + ta) / 2, n);
        const double wall = t + (ta - t) * 5 / (hi + 5);
        EXPECT_NEAR(solver.InternalConvectionCoefficient(1, -flow, t, 60), coefficient((t + wall) / 2, n),
                    coefficient((t + wall) / 2, n) * 1e-5)
            << t;
    }
    // In series with the outside coefficient.
    const double hi = solver.InternalConvectionCoefficient(1, flow, 500, 60);
    EXPECT_NEAR(solver.OverallHeatTransferCoefficient(1, flow, 500, 60), 1 / (1 / 5.0 + 1 / hi), 1e-5);
}

TEST(AreaChange, TheFormulaByKindAndAngle) {
    EXPECT_FLOAT_EQ(ComputeAreaChangeK(0, 0, 0.5f), kp::SuddenContractionK(0.5f));
    EXPECT_FLOAT_EQ(ComputeAreaChangeK(0, 180, 0.5f), kp::SuddenContractionK(0.5f));
    EXPECT_NEAR(ComputeAreaChangeK(0, 0, 0.5f), 0.5 * std::pow(0.5, 0.75) / 0.25, 1e-5);
    EXPECT_FLOAT_EQ(ComputeAreaChangeK(1, 30, 0.5f), kp::GradualExpansionK(2.0f, 30.0f));
    EXPECT_NEAR(ComputeAreaChangeK(1, 30, 0.5f), 2.6 * std::sin(15 * M_PI / 180), 1e-5);
    EXPECT_FLOAT_EQ(ComputeAreaChangeK(2, 0, 2.0f), kp::SuddenContractionK(0.5f));
    EXPECT_FLOAT_EQ(ComputeAreaChangeK(3, 0, 0.25f), kp::SuddenExpansionK(0.25f));
    EXPECT_EQ(ComputeAreaChangeK(4, 0, 0.5f), 0.0f);
    EXPECT_EQ(ComputeAreaChangeK(-1, 30, 0.5f), 0.0f);
}

}  // namespace
