// Pipes that a seeded sweep over gases, equations of state, heat models, sizes and exits found
// the solver wrong or slow on, each as the smallest case that shows its fault, against
// independent references (python3, as named at each).
#include "compressible/tests/CalculateCases.h"
#include "compressible/tests/ReportCase.h"
#include "compressible/tests/SweepCases.h"

#include "platform/testing/MessageRecorder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kaw::compressible;
using namespace kaw::compressible::test;
namespace kp = kaw::pipe;

namespace {

std::string Lines(const CaseOutcome& r) { return r.lines.join(u'|').toStdString(); }

// The real test gas held at -150 F (static at the inlet, and the pipe's temperature) in 20 ft of
// 1 in pipe, f 0.02, 13.5 lbm/s at the inlet, the pressure drop unknown, to the static exit given.
PipeCase ColdIsothermalPipe(int16_t state, double exit, float segments) {
    PipeCase c;
    c.flow = 13.5;
    c.fixedPressure = exit;
    c.temperatureF = -150;
    c.temperatureStagnation = false;
    c.lengthFeet = 20;
    c.heatModel = kp::kIsothermal;
    c.ambientF = -150;
    c.fluid = RealTestGas(state);
    c.segments = segments;
    return c;
}

// The isentropic exponent of the three-parameter (virial) gas, k = gamma (rho/P)(dP/drho)_T with the
// factor the density's central difference over +-1 psi, as every real gas takes it, at states near
// its critical point (python3, mpmath at 40 digits: the test gas's single-precision constants,
// Z = 1 + (B0 + w B1) Pr/Tr). The derivative, Z itself, lies 3.8e-7 above the difference at Tr 1.1,
// Pr 1 and 4.7e-7 at 250 R, 400 psia; the pipes where the two part are the low-pressure ones
// (CompressibleSweep.ALowPressureChokeStateOfTheThreeParameterGas).
TEST(GeneratedCases, ThreeParameterExponentIsTheDifferenceOverOnePsi) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c = SecondCase();
    c.fluid = RealTestGas(kThreeParameter);
    CaseRun run = Build(c);
    CompressibleSolver solver;
    FakeHost host;
    QStringList lines;
    Solve(solver, run, host, lines);
    ASSERT_EQ(solver.State().SolverStatusCode, 0) << lines.join(u'|').toStdString();
    const struct {
        float t;     // deg R
        double p;    // psia
        double k;
    } states[] = {{262.35f, 547.0, 1.0455676667680679},
                  {300.0f, 900.0, 1.0213322041879543},
                  {250.0f, 400.0, 1.0987479851229079},
                  {530.0f, 100.0, 1.3965497534850756}};
    for (const auto& s : states) {
        float cp = 0.2399665f;
        EXPECT_NEAR(solver.IsentropicExponent(1, s.t, s.p, cp, 1.0), s.k, 1e-12 * s.k) << s.t << " R, " << s.p << " psia";
    }
}

// The same form's exponent factor costs one evaluation of Z per k where the difference took three:
// the test table's second case in the real test gas under the three-parameter form: 19,641
// evaluations of Z in the run; with the central difference 38,625, for the same inlet pressure to
// 1e-9.
TEST(GeneratedCases, ThreeParameterExponentTakesOneEvaluationOfZ) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c = SecondCase();
    c.fluid = RealTestGas(kThreeParameter);
    CaseRun run = Build(c);
    CompressibleSolver solver;
    FakeHost host;
    QStringList lines;
    Solve(solver, run, host, lines);
    ASSERT_EQ(solver.State().SolverStatusCode, 0) << lines.join(u'|').toStdString();
    EXPECT_LE(solver.StateEvaluations(), 20500);
}

// A march hands each step's end to the next step with the stagnation pressure of the end's static
// state. With k rounded to single precision there, that pressure moved in steps of up to 1e-7 as
// the state moved smoothly; near an isothermal limit (here 0.994 of it, Mach 0.840), where the
// exit moves some 300 times as far as the inlet, 400 such steps left the exit a noise of +-0.03
// psia, and the three-parameter gas's run ended 0.0117 psia off its exit of 391.8615 psia, with
// no word. Exits 0.006 psia apart around it are each met to 0.01 psia at 400 segments.
TEST(GeneratedCases, ExitsNearAnIsothermalLimitAreMetAtFourHundredSegments) {
    kaw::platform::testing::MessageRecorder messages;
    for (int i = -5; i <= 5; ++i) {
        const double exit = 391.8615 + 0.006 * i;
        SCOPED_TRACE(exit);
        const CaseOutcome r = RunCase(ColdIsothermalPipe(kThreeParameter, exit, 400));
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_FALSE(r.choked);
        EXPECT_NEAR(r.exitStatic, exit, 0.01);
        EXPECT_NEAR(r.marchEndStatic, exit, 0.01);
    }
}

// An exit typed between the march's choke threshold, Mach 0.995, and the choke point is past the
// choke by that threshold: the pipe is reported choked, with its choke state. The test gas, 0.5
// lbm/s at 70 F stagnation into 1 in x 100 ft, f 0.02, to exits at Mach 0.994, 0.996, 0.998 and
// 0.9995 (Fanno, python3: P/P* = sqrt((k + 1)/(2 + (k - 1) M^2))/M, P* 14.5564 psia, the inlet
// 99.0405 psia static for each). The search for the inlet pressure closed between a march that
// choked and one that ended at Mach 0.995 above the exit, and the report showed that end, 14.642
// psia, as the exit, with no choke line: an ethane-like gas (Redlich-Kwong, Mach 0.998) the same.
TEST(GeneratedCases, ExitsPastTheChokeThresholdAreReportedChoked) {
    kaw::platform::testing::MessageRecorder messages;
    const double pStar = 14.556387, inlet = 99.04054;
    const struct {
        double exit;  // psia, static
        bool choked;
    } exits[] = {{14.658875, false}, {14.624580, true}, {14.590418, true}, {14.564883, true}};
    const struct {
        int16_t method;
        float steps;
        double tolerance;  // on the inlet and the choke state
    } marches[] = {{kp::kLengthMarch, 20, 1e-3}, {kp::kLengthMarch, 100, 1e-3}, {kp::kMachNumberMarch, 0.01f, 3e-3}};
    for (const auto& m : marches) {
        for (const auto& e : exits) {
            SCOPED_TRACE(testing::Message() << "method " << m.method << ", " << m.steps << ", exit " << e.exit);
            PipeCase c;
            c.flow = 0.5;
            c.fixedPressure = e.exit;
            c.lengthFeet = 100;
            c.method = m.method;
            c.segments = m.steps;
            const CaseOutcome r = RunCase(c);
            ASSERT_EQ(r.status, 0) << Lines(r);
            EXPECT_EQ(r.questions, 0) << Lines(r);
            EXPECT_EQ(r.choked, e.choked);
            EXPECT_NEAR(r.inletStatic, inlet, inlet * m.tolerance);
            if (e.choked) {
                EXPECT_EQ(r.exitMach, 1.0);
                EXPECT_NEAR(r.exitStatic, pStar, pStar * m.tolerance);
            } else {
                EXPECT_NEAR(r.exitStatic, e.exit, 0.01);
            }
            EXPECT_NEAR(r.marchEndStatic, r.exitStatic, 0.01) << "the along-the-pipe table's last point";
        }
    }
}

// The marches of a case: 20, 100 and 400 segments and Mach-number steps of 0.01, each with the
// relative tolerance of its agreement with the reference.
struct March {
    int16_t method;
    float steps;
    double tolerance;
};
constexpr March kMarches[] = {{kp::kLengthMarch, 20, 3e-3},
                              {kp::kLengthMarch, 100, 1e-3},
                              {kp::kLengthMarch, 400, 1e-3},
                              {kp::kMachNumberMarch, 0.01f, 3e-3}};

std::string MarchName(const March& m) {
    return m.method == kp::kLengthMarch ? std::to_string(int(m.steps)) + " segments" : "Mach steps of 0.01";
}

kaw::fluids::CompressibleFluidRecord Gas(float mw, float cp, float tc, float pc, float omega, int16_t state) {
    kaw::fluids::CompressibleFluidRecord f = TestGas();
    f.Name = QStringLiteral("Sweep gas");
    f.MolecularWeight = mw;
    f.SpecificHeatCoefficients = {cp, 0, 0, 0, 0};
    f.Tc = tc;
    f.Pc = pc;
    f.AcentricFactor = omega;
    f.EquationOfState = state;
    return f;
}

// Heated pipes, where the Mach relation's length of a step falls with the heat the step takes in,
// faster than the length itself: the step's length as a fixed point swung from side to side, the
// length coming out negative on every other pass. The length march's steps near the choke took
// such a length for none, and took the choke to lie inside the pipe: the air of constant Z at 400
// segments was reported choked at 3057.5 lbm/s with its exit at 374 psia. The Mach-number march
// asked "Change in Length" (code 205) on step after step, 754 questions for the air and 294 for the
// CO2-like gas, and ended 3.9 and 1.0 psia off the exit. References: generated_cases_references.py
// (heated_constant_z_air, heated_dense_co2).
TEST(GeneratedCases, HeatedPipesMeetTheirExitOnEveryMarch) {
    kaw::platform::testing::MessageRecorder messages;
    // Air of constant Z 0.818 heated by 602.31 Btu/s-ft2: 515.05 psia and -172.07 F static into
    // 13.334 in x 4.2413 ft, f 0.0165, the flow unknown, to 416.6795 psia at Mach 0.88.
    PipeCase air;
    air.unknown = 1;
    air.fixedPressure = 515.05;
    air.exitPressure = 416.6795;
    air.temperatureF = -172.07;
    air.temperatureStagnation = false;
    air.diameterInches = 13.334;
    air.lengthFeet = 4.2413;
    air.roughness = 0.0165f;
    air.heatModel = kp::kConstantHeatFlux;
    air.heatValue = 602.31f;
    air.fluid = RealTestGas(kConstantZ);
    air.fluid.Z = 0.818f;
    // A CO2-like gas of three-parameter Z heated by 65.96 Btu/s-ft2: 92.816 lbm/s at 54.12 F
    // static into 4.2447 in x 6.4252 ft, f 0.008, to 166.2441 psia at Mach 0.83.
    PipeCase co2;
    co2.flow = 92.816;
    co2.fixedPressure = 166.2441;
    co2.temperatureF = 54.12;
    co2.temperatureStagnation = false;
    co2.diameterInches = 4.2447;
    co2.lengthFeet = 6.4252;
    co2.roughness = 0.008f;
    co2.heatModel = kp::kConstantHeatFlux;
    co2.heatValue = 65.96f;
    co2.fluid = Gas(44.01f, 0.203f, 547.5f, 1071, 0.225f, kThreeParameter);
    const struct {
        const char* name;
        PipeCase pipe;
        double reference;  // the flow (lbm/s) or the inlet static pressure (psia)
    } cases[] = {{"air", air, 3069.475013}, {"CO2", co2, 204.848488}};
    for (const auto& k : cases) {
        for (const March& m : kMarches) {
            SCOPED_TRACE(std::string(k.name) + ", " + MarchName(m));
            PipeCase c = k.pipe;
            c.method = m.method;
            c.segments = m.steps;
            const CaseOutcome r = RunCase(c);
            ASSERT_EQ(r.status, 0) << Lines(r);
            EXPECT_EQ(r.questions, 0) << Lines(r);
            EXPECT_FALSE(r.choked);
            const double exit = c.unknown == 1 ? c.exitPressure : c.fixedPressure;
            EXPECT_NEAR(r.exitStatic, exit, 0.01);
            EXPECT_NEAR(r.marchEndStatic, exit, 0.01);
            EXPECT_NEAR(c.unknown == 1 ? r.flow : r.inletStatic, k.reference, k.reference * m.tolerance);
        }
    }
}

// Flow-unknown pipes near their choke, kept with their references in near_choke_cases.csv (the
// conservation-law march of model_gas_march.py) and judged by the sweep's own checks on every march:
//   steam-flux and nitrogen-U, the pipes of the bug report: a steam-like gas heated by a flux, to
//     53.09 psia at Mach 0.80 with 0.99999 of its choking flow, and a nitrogen-like gas cooled
//     through a U-value, to 0.488 psia at Mach 0.942. The flow search ended at its flow's tolerance
//     within 1 % of a flow that had choked and reported both choked on every march, 0.3-0.9 % low,
//     at their sonic points' 41.4 and 0.455 psia (a choke the sweep let pass for any flow within
//     1 % of the choking one);
//   steam-flux-choked and nitrogen-U-choked: the same pipes to exits below their choke states;
//   nitrogen-band: a dense nitrogen-like gas (Redlich-Kwong) cooled through a U-value, whose
//     20-segment march chokes in a band of flows below its choke (it chokes at 1.07250 lbm/s and
//     passes at 1.07296): the search settled on the band's edge, reported choked 0.1 % low;
//   ammonia-band: an ammonia-like gas (three-parameter) heated by a flux, choked, whose 100-segment
//     march chokes at 1.4232903 lbm/s and passes at 1.4233045: the search went on halving between
//     the two (code 308);
//   nitrogen-cooled: a nitrogen-like gas (three-parameter) cooled by a flux, choked: on the
//     Mach-number march the flow 0.1 % above the choking one chokes in a step from Mach 0.99405 to
//     the threshold, 0.0066 ft long, whose length swings by 8e-5 of it for good (code 305);
//   air-bump: an air pipe (three-parameter) cooled through a U-value to 2 % above its choke state,
//     whose exit at 400 segments rises by 0.06 psia with 6e-8 more flow near the target: from a
//     choke the quadratic law overshot to, the search halved back and closed on the choke at the
//     flow's tolerance, short of a flow that met the exit;
//   n-butane-jump: a heated n-butane pipe (Redlich-Kwong) to 2 % above its choke state, where the
//     search took a trial that choked for one that met the exit and closed there, choked.
// A run reported choked is run again with 0.1 % more flow and its inlet pressure unknown: that flow
// needs more than the inlet pressure typed. The search's work on the steam-like pipe, by the run's
// cancel polls (one a trial of the flow search, one each flow and energy pass): at most 24 on each
// march, where its exit is 5e4 times as steep in the flow as far from the choke (false position on
// the pressure drop, or the line through the flows nearest the choke aimed at the threshold's
// distance: 27-30 polls at 20 or 100 segments).
TEST(GeneratedCases, FlowFoundNearItsChokeIsChokedOnlyWhereMoreFlowDoesNotPass) {
    kaw::platform::testing::MessageRecorder messages;
    QString error;
    const std::vector<SweepCase> cases =
        ReadSweepCases(QFileInfo(SweepDataPath()).dir().filePath(QStringLiteral("near_choke_cases.csv")), &error);
    ASSERT_EQ(cases.size(), 10u) << error.toStdString();
    for (const SweepCase& c : cases) {
        if (c.id == "steam-jump") continue;  // below
        for (const SweepMarch& m : kSweepMarches) {
            const PipeCase pipe = SweepPipe(c, m);
            const CaseOutcome r = RunCase(pipe);
            const SweepVerdict v = Judge(c, m, r, std::nullopt);
            EXPECT_FALSE(v.Failed()) << ReplayLine(c, m) << "\n    " << v.why;
            if (c.id == "steam-flux") {
                CaseRun run = Build(pipe);
                CompressibleSolver solver;
                FakeHost host;
                QStringList lines;
                Solve(solver, run, host, lines);
                EXPECT_LE(host.polls, 24) << ReplayLine(c, m);
            }
            if (r.status != 0 || !r.choked) continue;
            PipeCase more = pipe;
            more.unknown = 0;
            more.flow = r.flow * 1.001;
            more.fixedPressure = c.exit;
            more.fixedStagnation = false;
            const CaseOutcome needs = RunCase(more);
            const double inlet = pipe.fixedStagnation ? needs.inletStagnation : needs.inletStatic;
            EXPECT_TRUE(needs.status != 0 || inlet > pipe.fixedPressure)
                << ReplayLine(c, m) << "\n    0.1 % more flow passes from " << inlet << " psia";
        }
    }
}

// The steam-jump pipe of near_choke_cases.csv: a steam-like gas of constant Z cooled through a
// U-value to 1.3 times its choke state, where the Mach-number march's exit jumps from 412.77 to
// 404.22 psia within 6e-11 of the flow, past the 409.57 typed. No flow of that march meets it, but
// the pipe is far from its choke (its choke state 315.05 psia), and it was reported choked at its
// sonic point, 23 % below the exit typed. (The march's jump itself, which leaves the exit 1.3 %
// off, is the Mach-number march's.)
TEST(GeneratedCases, ExitInAJumpOfTheMarchIsNoChoke) {
    kaw::platform::testing::MessageRecorder messages;
    QString error;
    const std::vector<SweepCase> cases =
        ReadSweepCases(QFileInfo(SweepDataPath()).dir().filePath(QStringLiteral("near_choke_cases.csv")), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& k) { return k.id == "steam-jump"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    const CaseOutcome r = RunCase(SweepPipe(*c, kSweepMarches[3]));
    ASSERT_EQ(r.status, 0) << Lines(r);
    EXPECT_FALSE(r.choked) << "choked with its exit at " << r.exitStatic << " psia for " << c->exit;
}

// The choked Redlich-Kwong project (the window's Calculate, 2.6950 lbm/s choked): its flow search
// settles on the choke threshold from below and marches 0.1 % and a step more flow, both of which
// choke, and the next flow iteration keeps the flow found. The search's work, by the run's cancel
// polls (one a trial of the flow search, one each flow and energy pass): 15. The search settled
// with no flow just above known to choke, reported no choke, and the next flow iteration searched
// again: 20 polls, 18 marches for 12.
TEST(GeneratedCases, ChokedRedlichKwongProjectFindsItsChokeInOneSearch) {
    kaw::platform::testing::MessageRecorder messages;
    CaseRun run = Build(ChokedRedlichKwongProject());
    CompressibleSolver solver;
    FakeHost host;
    QStringList lines;
    Solve(solver, run, host, lines);
    ASSERT_EQ(solver.State().SolverStatusCode, 0) << lines.join(u'|').toStdString();
    EXPECT_TRUE(solver.IsFlowChoked());
    EXPECT_NEAR(solver.State().PipeMassFlow(1), 2.69563, 2.69563 * 1e-3);
    EXPECT_LE(host.polls, 15);
}

// The Mach 0.99 exit project (the shipped Air, 0.5 lbm/s at 70 F stagnation into 1 in x 100 ft to
// 14.7279 psia, the inlet pressure unknown): near the choke the exit's Mach number climbs ever
// faster as the inlet pressure falls, while its distance to the choke falls about linearly, and
// the upstream search takes its trials where the line through the two arrivals nearest the choke
// meets the back pressure's distance. The run's work: 14,534 evaluations of Z (8 polls); halving
// the bracket between a march that choked and one that arrived instead, 32,426 (11 polls), for the
// same inlet pressure to 5e-8.
TEST(GeneratedCases, MachPoint99ExitIsSoughtOnTheLineToTheChoke) {
    kaw::platform::testing::MessageRecorder messages;
    CaseRun run = Build(MachPoint99Project());
    CompressibleSolver solver;
    FakeHost host;
    QStringList lines;
    Solve(solver, run, host, lines);
    ASSERT_EQ(solver.State().SolverStatusCode, 0) << lines.join(u'|').toStdString();
    EXPECT_FALSE(solver.IsFlowChoked());
    EXPECT_LE(solver.StateEvaluations(), 15500);
}

// A dense CO2-like gas (Redlich-Kwong) near its critical point: 15 lbm/s at 100 F static into 1 in
// x 50 ft, f 0.02, adiabatic, the pressure drop unknown, to 481.8691 psia at Mach 0.85 (reference
// 1377.3871 psia, generated_cases_references.py dense_co2_redlich_kwong). Each step of the
// Mach-number march solves its end state from the stagnation enthalpy and Mach number, and there
// a pass at a higher pressure takes a lower k and sonic speed, hence a higher density and pressure:
// the passes went between two states 4 % apart for good. The run asked "Stagnation Temperature"
// (codes 201 and 301) 33,212 times in 4.4 s and reported the pipe choked at 1265.8 psia.
TEST(GeneratedCases, DenseGasMachStepsSettle) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c;
    c.flow = 15;
    c.fixedPressure = 481.8691;
    c.temperatureF = 100;
    c.temperatureStagnation = false;
    c.fluid = Gas(44.01f, 0.2016f, 547.4f, 1070, 0.225f, kRedlichKwong);
    for (const March& m : kMarches) {
        SCOPED_TRACE(MarchName(m));
        c.method = m.method;
        c.segments = m.steps;
        const CaseOutcome r = RunCase(c);
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_FALSE(r.choked);
        EXPECT_NEAR(r.exitStatic, c.fixedPressure, 0.01);
        EXPECT_NEAR(r.inletStatic, 1377.3871, 1377.3871 * m.tolerance);
    }
}

// Air of Redlich-Kwong Z warmed through a U-value of 23.8 Btu/hr-ft2-R from -140.35 F: 1.2471 lbm/s
// at -179.41 F static into 0.90358 in x 1441.55 ft, f 0.012603, to 36.538 psia. On the Mach-number
// march the step lengths of the heated gas swung as above until one overflowed: "Error occured:
// Overflow". Its inlet Mach number, 0.05, lies below the march's fixed increment's range, so only
// the run is checked here: it finishes at its exit without a question.
TEST(GeneratedCases, WarmedPipeFinishesOnTheMachNumberMarch) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c;
    c.flow = 1.2471;
    c.fixedPressure = 36.538;
    c.temperatureF = -179.41;
    c.temperatureStagnation = false;
    c.diameterInches = 0.90358;
    c.lengthFeet = 1441.55;
    c.roughness = 0.012603f;
    c.heatModel = kp::kGeneralHeatTransfer;
    c.heatValue = 23.8f;
    c.ambientF = -140.35f;
    c.fluid = RealTestGas(kRedlichKwong);
    c.method = kp::kMachNumberMarch;
    c.segments = 0.01f;
    const CaseOutcome r = RunCase(c);
    ASSERT_EQ(r.status, 0) << Lines(r);
    EXPECT_EQ(r.questions, 0) << Lines(r);
    EXPECT_FALSE(r.choked);
    EXPECT_NEAR(r.exitStatic, c.fixedPressure, 0.01);
    EXPECT_NEAR(r.marchEndStatic, c.fixedPressure, 0.01);
}

// The window keeps one solver for all its Calculates. A run must not depend on what the one
// before it left: the real test gas (Redlich-Kwong) at -100 F static, 11 lbm/s into 1 in x 20 ft,
// f 0.02, to its exit at Mach 0.99 (272.4727 psia), on both marches, four times over on one
// solver with the along-the-pipe table's re-solve after each, does the same work (its cancel
// polls, one per step of its iterations) and comes to the same state to the last bit each time.
TEST(GeneratedCases, EachCalculateOfOneSolverRepeatsTheFirst) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c;
    c.flow = 11;
    c.fixedPressure = 272.4727;
    c.temperatureF = -100;
    c.temperatureStagnation = false;
    c.lengthFeet = 20;
    c.fluid = RealTestGas(kRedlichKwong);
    for (const auto& [method, steps] : {std::pair{kp::kLengthMarch, 20.0f}, std::pair{kp::kMachNumberMarch, 0.01f}}) {
        SCOPED_TRACE(method);
        c.method = method;
        c.segments = steps;
        CaseRun run = Build(c);
        run.inputs = ReportWindow(c);
        CompressibleSolver solver;
        struct Work {
            int polls = 0;
            size_t questions = 0;
            std::vector<double> state;  // flow, then each pipe end's P0, T0, h0, M, Z, k
            size_t points = 0;
            float lastPoint = 0;
        };
        std::vector<Work> runs;
        for (int n = 0; n < 4; ++n) {
            FakeHost host;
            QStringList lines;
            Solve(solver, run, host, lines);
            ASSERT_EQ(solver.State().SolverStatusCode, 0) << lines.join(u'|').toStdString();
            Work w;
            w.polls = host.polls;
            w.questions = host.reports.size();
            const SolverState& s = solver.State();
            w.state.push_back(s.PipeMassFlow(1));
            for (int end = 1; end <= 2; ++end)
                for (const auto* a : {&s.PipeEndStagnationPressure, &s.PipeEndStagnationTemperature, &s.PipeEndEnthalpy,
                                      &s.PipeEndMach, &s.PipeEndCompressibility, &s.PipeEndIsentropicExponent})
                    w.state.push_back((*a)(1, end));
            ASSERT_TRUE(solver.RecordInternalResults(run.inputs, host));
            w.points = s.InternalResults.size();
            w.lastPoint = s.InternalResults.back().PStatic;
            runs.push_back(w);
        }
        EXPECT_EQ(runs[0].questions, 0u);
        EXPECT_NEAR(solver.PipeEndStaticPressure(1, 2), c.fixedPressure, 0.01);
        for (size_t n = 1; n < runs.size(); ++n) {
            EXPECT_EQ(runs[n].polls, runs[0].polls) << n;
            EXPECT_EQ(runs[n].questions, runs[0].questions) << n;
            EXPECT_EQ(runs[n].state, runs[0].state) << n;
            EXPECT_EQ(runs[n].points, runs[0].points) << n;
            EXPECT_EQ(runs[n].lastPoint, runs[0].lastPoint) << n;
        }
    }
}

// Runs of the generated sweep that the solver failed, kept with their references in
// generated_cases.csv (the conservation-law march of model_gas_march.py) and judged by the sweep's
// own checks:
//   singular-propane, every march: a propane-like gas (Redlich-Kwong) warmed through a U-value near
//     its choke, whose k the model holds at 1.0001 there: its flow chokes at Mach 0.9773 of that k,
//     the singular point of its conservation laws, not at Mach 1. The marches took the choke for
//     Mach 1 and met no exit between: 0.56 and 0.73 psia off at 100 and 400 segments with no word,
//     a choke reported at 20 segments and on the Mach-number march where the exit lies short of it.
//   held-k-propane, Mach-number steps: a propane-like gas (three-parameter Z) near its choke, where
//     gamma times the real-gas factor lies within 1e-4 of 1 and the held k jumped between 1 and
//     1.0001: four questions (code 301).
//   cooled-methane and cooled-ethane, Mach-number steps: gases cooled by 484 and 240 Btu/s-ft2,
//     whose Mach number falls along part of the pipe; a step to a higher Mach number has no length
//     there, and its length was sought without end (code 205, one and three questions).
TEST(GeneratedCases, SweepRunsTheSolverFailed) {
    kaw::platform::testing::MessageRecorder messages;
    QString error;
    const std::vector<SweepCase> cases =
        ReadSweepCases(QFileInfo(SweepDataPath()).dir().filePath(QStringLiteral("generated_cases.csv")), &error);
    ASSERT_EQ(cases.size(), 4u) << error.toStdString();
    for (const SweepCase& c : cases) {
        for (const SweepMarch& m : kSweepMarches) {
            if (c.id != "singular-propane" && m.method != kp::kMachNumberMarch) continue;
            const SweepVerdict v = Judge(c, m, RunCase(SweepPipe(c, m)), std::nullopt);
            EXPECT_FALSE(v.Failed()) << ReplayLine(c, m) << "\n    " << v.why;
        }
    }
}

}  // namespace
