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
    return m.method == kp::kLengthMarch ? std::to_string(int(m.steps)) + " segments"
                                        : "Mach steps of " + QString::number(m.steps).toStdString();
}

// The dense three-parameter gas of cp/cv 1.856 (MW 131.5, cp 0.03274, Tc 193.9 R, Pc 465 psia, omega
// 0.897) at Tr 1.88, into 39.33 in x 2.818 ft, f 0.01, heated by 335 Btu/s-ft2 (or cooled by 30).
PipeCase DenseHighRatioPipe(float heatFlux) {
    PipeCase c;
    c.temperatureF = -95.138;
    c.temperatureStagnation = false;
    c.diameterInches = 39.33;
    c.lengthFeet = 2.818;
    c.roughness = 0.01f;
    c.heatModel = kp::kConstantHeatFlux;
    c.heatValue = heatFlux;
    c.fluid = DrawnGas(131.5f, 0.03274f, 193.9f, 465, 0.897f, kThreeParameter, 1e-5f, 0);
    return c;
}

// A flow whose singular point lies past Mach 1 (M* 1.08 for the dense gas above: its density falls
// faster with the temperature than an ideal gas's) climbs through the choke threshold, Mach 0.995,
// to Mach 1 at a finite slope, where an ideal gas's length to its sonic point vanishes as (1 - M)^2:
// 54,172.47 lbm/s at Pr 0.96 and Mach 0.87 reached 0.995 with 0.05 ft of the 2.818 ft still to go to
// Mach 1. The marches ended the pipe there, and its choked inlet came out 433.46 psia for 432.794
// (+0.155 %) at every segment count, the flow from 446.4 psia 0.175 % low, each with a sonic exit
// that lay beyond the pipe's end. An exit typed between the threshold and Mach 1 (its state at
// Mach 0.997, 0.9978 and 0.9972) is choked as one past Mach 1 is: its inlet, or its flow, is the one
// whose march reaches Mach 1 at the exit; one short of the threshold (Mach 0.9936) is met.
// References: replay_reference.py with the keys of each row (the conservation-law march of
// model_gas_march.py).
TEST(GeneratedCases, FlowPastTheThresholdToMachOneChokesAtMachOne) {
    kaw::platform::testing::MessageRecorder messages;
    const struct {
        bool flowUnknown;
        bool stagnation;    // the inlet temperature's kind (and the inlet pressure's, the flow unknown)
        double value;       // the flow (lbm/s), or the inlet pressure (psia) with the flow unknown
        double exit;        // psia static
        bool choked;
        double reference;   // the inlet static pressure (psia), or the flow
        double chokeExit;   // psia static, the sonic exit of a choked pipe
    } rows[] = {{false, false, 54172.47, 100, true, 432.7940636, 366.6535742},
                {false, false, 54172.47, 368, true, 432.7940636, 366.6535742},
                {false, false, 54172.47, 369.5, false, 433.6600352, 0},
                {false, true, 54172.47, 100, true, 429.9739107, 364.1618128},
                {false, true, 54172.47, 365.2, true, 429.9739107, 364.1618128},
                {true, false, 446.4, 100, true, 56049.35259, 379.5823528},
                {true, false, 446.4, 380.5, true, 56049.35259, 379.5823528}};
    const March marches[] = {{kp::kLengthMarch, 20, 2e-4}, {kp::kMachNumberMarch, 0.01f, 2e-4}};
    for (const auto& row : rows) {
        PipeCase c = DenseHighRatioPipe(335);
        c.temperatureStagnation = row.stagnation;
        if (row.stagnation) c.temperatureF = 21.88;
        if (row.flowUnknown) {
            c.unknown = 1;
            c.fixedPressure = row.value;
            c.exitPressure = row.exit;
        } else {
            c.flow = row.value;
            c.fixedPressure = row.exit;
        }
        for (const March& m : marches) {
            SCOPED_TRACE(testing::Message() << MarchName(m) << ", " << (row.flowUnknown ? "flow" : "inlet")
                                            << " unknown, " << (row.stagnation ? "stagnation" : "static")
                                            << " inlet, exit " << row.exit);
            c.method = m.method;
            c.segments = m.steps;
            const CaseOutcome r = RunCase(c);
            ASSERT_EQ(r.status, 0) << Lines(r);
            EXPECT_EQ(r.questions, 0) << Lines(r);
            EXPECT_EQ(r.choked, row.choked);
            EXPECT_NEAR(row.flowUnknown ? r.flow : r.inletStatic, row.reference, row.reference * m.tolerance);
            const double exit = row.choked ? row.chokeExit : row.exit;
            EXPECT_NEAR(r.exitStatic, exit, row.choked ? exit * m.tolerance : 0.01);
            EXPECT_NEAR(r.marchEndStatic, r.exitStatic, 0.01) << "the along-the-pipe table's last point";
        }
    }
}

// A light gas at a constant Z of 1.464 (MW 1.79469, cp 2.43293, Tc 2204.96 R, Pc 3807.43 psia, omega
// -0.614) at 758.95 lbm/s from 2075 F static into 29.859 in, f 0.006, cooled through a U-value
// towards 1891.23 F, to 143.97 psia static, the pressure drop unknown. Near its inlet's choke (the
// least stagnation pressure that passes the flow, some 253 psia static) the flow enters near Mach 1
// and the cooling slows it; from higher inlets it speeds up to a choke. U 9,000 over 293 ft: the
// marches from 306.65 to 319.74 psia choke in the pipe, those below and above pass, every exit above
// the back pressure, and the pipe chokes at its exit from 319.74 psia (model_gas_march.py). U 5,600
// over 150 ft: no inlet chokes it (its exits 234.8 to 246 psia from 253 to 293 psia), and no inlet
// meets the back pressure. The searches that closed on the inlet's choke reported the pipe choked at
// some 290.6 psia, its exit at the flow's sonic state (218 psia) where the march from there passes
// at 240 psia and Mach 0.92, the table two rows (the former at 1,600 segments, where 800 and 1,200
// came to 321.1 and 320.7; the latter on every march).
TEST(GeneratedCases, ACooledFlowNearItsInletsChokeIsChokedOnlyWhereItsMarchChokes) {
    kaw::platform::testing::MessageRecorder messages;
    const auto pipe = [](float u, float lengthFeet) {
        PipeCase c;
        c.flow = 758.95;
        c.fixedPressure = 143.97;
        c.temperatureF = 2075;
        c.temperatureStagnation = false;
        c.diameterInches = 29.859;
        c.lengthFeet = lengthFeet;
        c.roughness = 0.006f;
        c.heatModel = kp::kGeneralHeatTransfer;
        c.heatValue = u;
        c.ambientF = 1891.23f;
        c.fluid = DrawnGas(1.79469f, 2.43293f, 2204.96f, 3807.43f, -0.614f, kConstantZ, 1.74749e-6f, 0);
        c.fluid.Z = 1.464f;
        return c;
    };
    // (The length march comes down to it from above, some 0.8 % high at 400 segments, 0.4 % at 800.)
    const March marches[] = {{kp::kLengthMarch, 1600, 3e-3}, {kp::kMachNumberMarch, 0.01f, 1e-3},
                             {kp::kMachNumberMarch, 0.001f, 1e-3}};
    for (const March& m : marches) {
        SCOPED_TRACE(MarchName(m));
        PipeCase c = pipe(9000, 293);
        c.method = m.method;
        c.segments = m.steps;
        const CaseOutcome r = RunCase(c);
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_TRUE(r.choked);
        EXPECT_NEAR(r.inletStatic, 319.743, 319.743 * m.tolerance);
        EXPECT_NEAR(r.exitMach, 1, 1e-6);
        EXPECT_GT(r.tableRows, 100);
        EXPECT_NEAR(r.marchEndStatic, r.exitStatic, 0.01) << "the along-the-pipe table's last point";

        PipeCase none = pipe(5600, 150);
        none.method = m.method;
        none.segments = m.steps;
        const CaseOutcome refused = RunCase(none);
        EXPECT_NE(refused.status, 0);
        EXPECT_EQ(refused.questions, 0) << Lines(refused);
        EXPECT_TRUE(refused.lines.join(' ').contains(QStringLiteral("No inlet pressure passes the flow to the back pressure")))
            << Lines(refused);
    }
}

// A flow whose end 2 stands above end 1 runs from end 2 on every pass: air at 240 F between 100 psia
// at end 1 and 101.91 psia static at end 2 through an adiabatic 2 in x 5 ft, f 0.02, the flow
// unknown. From a static end 1 it was "Flow rate did not converge" (each pass's direction came
// from end 1's stagnation pressure of the march before, and turned the flow at each pass); from
// a stagnation end 1 it choked asking "Stagnation Pressure -- Code # 203" (the choked pipe's outlet
// taken by its flow of the pass before, end 2). References: replay_reference.py, the flow from
// 101.91 psia static at 240 F to 100 psia static (2.2693877 lbm/s), and choked below (6.3925354).
TEST(GeneratedCases, AFlowFromEndTwoRunsFromItOnEveryPass) {
    kaw::platform::testing::MessageRecorder messages;
    const struct {
        bool stagnation;  // end 1's pressure and the temperatures
        bool choked;
        double flow;  // lbm/s, from end 2
    } rows[] = {{false, false, 2.2693877}, {true, true, 6.3925354}};
    const March marches[] = {{kp::kLengthMarch, 20, 3e-4}, {kp::kLengthMarch, 400, 3e-4},
                             {kp::kMachNumberMarch, 0.01f, 3e-4}, {kp::kMachNumberMarch, 0.001f, 3e-4}};
    for (const auto& row : rows) {
        for (const March& m : marches) {
            SCOPED_TRACE(testing::Message() << MarchName(m) << (row.stagnation ? ", stagnation" : ", static"));
            PipeCase c;
            c.unknown = 1;
            c.fixedPressure = 100;
            c.fixedStagnation = row.stagnation;
            c.temperatureStagnation = row.stagnation;
            c.temperatureF = 240;
            c.exitPressure = 101.91;
            c.diameterInches = 2;
            c.lengthFeet = 5;
            c.fluid = DrawnGas(28.97f, 0.24f, 238.5f, 547, 0.035f, kIdealGas, 1e-5f, 0);
            c.method = m.method;
            c.segments = m.steps;
            const CaseOutcome r = RunCase(c);
            ASSERT_EQ(r.status, 0) << Lines(r);
            EXPECT_EQ(r.questions, 0) << Lines(r);
            EXPECT_EQ(r.choked, row.choked);
            EXPECT_NEAR(r.flow, -row.flow, row.flow * m.tolerance);
        }
    }
}

// A cooled pipe that every flow its static inlet passes leaves above the back pressure, while more
// flow chokes at the inlet: no flow reaches the back pressure, and the run is refused saying so.
// It was reported choked at the inlet's sonic flow, its exit at that flow's sonic state, a state
// its march never reaches. Air from 100 psia static at 70 F cooled by 340 Btu/s-ft2 through 4 in x
// 8 ft, smooth, to 14.7 psia: choked at 50.17 lbm/s with the exit at 79.23 psia, Mach 1, where the
// reference's march (replay_reference.py) passes every flow from 30 lbm/s to the inlet's sonic 50.17
// to exits of 130.7-151.6 psia (below 30 the flow cools out). The constant-Z gas (Z 1.464) from
// 290.6 psia static at 2,075 F, cooled through a U-value of 31,679.6 Btu/hr-ft2-R to 1,891.23 F in
// 29.859 in x 146.835 ft, f 0.006, to 143.97 psia: choked at 874.51 lbm/s, its exit at 227.1 psia
// where its march ends at 520 psia, Mach 0.51; the reference's exits lie at 287-521 psia from
// 100 lbm/s to 874.5. On 100 segments and more, and on the Mach-number march, its first segment
// ended at Mach 1 from some 760 lbm/s on, its Mach number falling from the inlet's 0.87 (a local
// solution that took the flow function's Mach 1 for its settled state), and the pipe was
// reported choked at 760.05-772.44 lbm/s, where the reference's march ends at 417-425 psia.
TEST(GeneratedCases, ACooledPipeWhoseEveryFlowLeavesAboveTheBackPressureIsRefused) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase air;
    air.unknown = 1;
    air.fixedPressure = 100;
    air.temperatureStagnation = false;
    air.temperatureF = 70;
    air.exitPressure = 14.7;
    air.diameterInches = 4;
    air.lengthFeet = 8;
    air.roughnessType = kp::kCompressibleSmoothPipe;
    air.roughness = 0;
    air.heatModel = kp::kConstantHeatFlux;
    air.heatValue = -340;
    air.fluid = DrawnGas(28.97f, 0.24f, 238.5f, 547, 0.035f, kIdealGas, 1e-5f, 0);
    PipeCase dense;
    dense.unknown = 1;
    dense.fixedPressure = 290.6;
    dense.temperatureStagnation = false;
    dense.temperatureF = 2075;
    dense.exitPressure = 143.97;
    dense.diameterInches = 29.859;
    dense.lengthFeet = 146.835;
    dense.roughness = 0.006f;
    dense.heatModel = kp::kGeneralHeatTransfer;
    dense.heatValue = 31679.6f;
    dense.ambientF = 1891.23f;
    dense.fluid = DrawnGas(1.79469f, 2.43293f, 2204.96f, 3807.43f, -0.614f, kConstantZ, 1.74749e-6f, 0);
    dense.fluid.Z = 1.464f;
    const struct {
        const PipeCase* pipe;
        March march;
    } runs[] = {{&air, {kp::kLengthMarch, 20, 0}},
                {&air, {kp::kLengthMarch, 400, 0}},
                {&air, {kp::kMachNumberMarch, 0.01f, 0}},
                {&air, {kp::kMachNumberMarch, 0.001f, 0}},
                {&dense, {kp::kLengthMarch, 20, 0}},
                {&dense, {kp::kLengthMarch, 100, 0}},
                {&dense, {kp::kLengthMarch, 400, 0}},
                {&dense, {kp::kLengthMarch, 1600, 0}},
                {&dense, {kp::kMachNumberMarch, 0.01f, 0}},
                {&dense, {kp::kMachNumberMarch, 0.001f, 0}}};
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << MarchName(run.march) << ", inlet "
                                        << run.pipe->fixedPressure << " psia");
        PipeCase c = *run.pipe;
        c.method = run.march.method;
        c.segments = run.march.steps;
        const CaseOutcome r = RunCase(c);
        EXPECT_NE(r.status, 0) << (r.choked ? "choked " : "solved ") << r.flow << " lbm/s";
        EXPECT_EQ(r.questions, 0) << Lines(r);
        const QString text = r.lines.join(' ');
        EXPECT_TRUE(text.contains(QStringLiteral("No flow from the inlet reaches the exit pressure")) &&
                    text.contains(QStringLiteral("more flow chokes at the inlet")))
            << Lines(r);
    }
}

// Light Redlich-Kwong gases (MW some 3.4) cooled through a U-value towards 83-95 F below their
// static inlet, whose inlet runs near Mach 0.8, the flow unknown: a coarse march passes flows close
// to the inlet's choke, their cooling outweighing their friction from the inlet on, and their exit
// rises with the flow, above a band of flows that choke at the exit; below that band lies the flow
// that reaches the back pressure. The flow search's second trial (the quadratic law's) passed over
// both bands to such a flow, closed from there on the inlet's choke with every exit above the back
// pressure, and the pipe was refused as passing no flow from its inlet to it: the reported pipe at
// 50-120 segments (at 100, 407.75 lbm/s passed to 44.21 psia, and 355.45 reaches 41.66 on the same
// march), and pipes drawn about it at every segment count and on the Mach-number march. Each run
// below was so refused. References: generated_cases_references.py (cooled_near_inlet_choke, the
// first flow from below whose conservation-law march reaches the exit); the tolerance of 20 to 120
// segments is their equal segments' own error (the reported pipe's answer rises from 330.9 lbm/s at
// 20 segments through the reference near 40 to 356.1 at 75-80, and falls to 349.1 at 1600).
TEST(GeneratedCases, ACooledPipePassedOverToItsInletsChokeFindsTheFlowThatReachesItsExit) {
    kaw::platform::testing::MessageRecorder messages;
    struct Pipe {
        float mw, cp, tc, pc, omega, u, ambientF;
        double inlet, exit, temperatureF, diameter, length;
        float f;
    };
    const Pipe reported{3.43788f, 3.33479f, 46.8671f, 4371.33f, 0.145631f, 736704, -283.662f,
                        56.7491, 41.6623, -193.996, 23.2348, 104.614, 0.0325935f};
    const Pipe drawn1{3.31156f, 3.34271f, 46.9964f, 4402.69f, 0.136276f, 591843, -284.629f,
                      60.2138, 43.0823, -201.273, 23.9885, 97.8978, 0.0335166f};
    const Pipe drawn2{3.41524f, 3.42619f, 47.2589f, 4242.92f, 0.131087f, 761415, -292.887f,
                      57.1552, 43.3197, -198.075, 23.434, 111.108, 0.0332899f};
    const Pipe drawn3{3.41046f, 3.23804f, 46.4437f, 4328.95f, 0.13451f, 855433, -284.416f,
                      60.6235, 42.8943, -196.601, 23.4136, 104.591, 0.0324692f};
    const struct {
        const Pipe* pipe;
        March march;      // with the tolerance of its flow against the reference
        double reference;  // lbm/s
    } runs[] = {{&reported, {kp::kLengthMarch, 50, 0.025}, 349.205089},   // a flow above chokes at the exit
                {&reported, {kp::kLengthMarch, 100, 0.025}, 349.205089},
                {&reported, {kp::kLengthMarch, 120, 0.025}, 349.205089},  // one reaches the back pressure
                {&drawn1, {kp::kLengthMarch, 1600, 1e-3}, 410.763962},
                {&drawn2, {kp::kLengthMarch, 1600, 1e-3}, 385.920951},
                {&drawn3, {kp::kMachNumberMarch, 0.01f, 3e-3}, 389.946594}};
    for (const auto& run : runs) {
        const Pipe& pipe = *run.pipe;
        SCOPED_TRACE(testing::Message() << MarchName(run.march) << ", inlet " << pipe.inlet << " psia");
        PipeCase c;
        c.unknown = 1;
        c.fixedPressure = pipe.inlet;
        c.temperatureStagnation = false;
        c.temperatureF = pipe.temperatureF;
        c.exitPressure = pipe.exit;
        c.diameterInches = pipe.diameter;
        c.lengthFeet = pipe.length;
        c.roughness = pipe.f;
        c.heatModel = kp::kGeneralHeatTransfer;
        c.heatValue = pipe.u;
        c.ambientF = pipe.ambientF;
        c.fluid = DrawnGas(pipe.mw, pipe.cp, pipe.tc, pipe.pc, pipe.omega, kRedlichKwong, 1e-5f, 0);
        c.method = run.march.method;
        c.segments = run.march.steps;
        const CaseOutcome r = RunCase(c);
        EXPECT_EQ(r.status, 0) << Lines(r);
        if (r.status != 0) continue;
        EXPECT_FALSE(r.choked) << r.flow << " lbm/s";
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_NEAR(r.flow / run.reference, 1, run.march.tolerance) << r.flow << " lbm/s";
        EXPECT_NEAR(r.marchEndStatic, pipe.exit, 1e-4 * pipe.exit);  // the answer's march reaches the exit
    }
}

// Just above the least stagnation pressure that passes its flow at its static temperature, an
// inlet's static pressure for a stagnation pressure is ill-posed, and its passes may settle far from
// their root: a constant Z of 1.05 and cp/cv 1.6 (cp 0.0402708; the pipe above, heated), choked at
// its exit with its inlet 1.1e-5 above that least pressure, settled at 481.33 psia for a root at
// 480.3 (Mach 0.8662 for 0.8679). The upstream search met marches that did not follow their inlet
// pressure and closed on the choke again on every flow iteration: "Flow rate did not converge"
// after 8.6 s at 20 segments. Reference 479.8695 psia (replay_reference.py).
TEST(GeneratedCases, InletJustAboveItsLeastStagnationPressure) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c = DenseHighRatioPipe(335);
    c.flow = 54172.47;
    c.fixedPressure = 100;
    c.fluid.EquationOfState = kConstantZ;
    c.fluid.Z = 1.05f;
    c.fluid.SpecificHeatCoefficients = {0.0402708f, 0, 0, 0, 0};
    const CaseOutcome r = RunCase(c);
    ASSERT_EQ(r.status, 0) << Lines(r);
    EXPECT_EQ(r.questions, 0) << Lines(r);
    EXPECT_TRUE(r.choked);
    EXPECT_NEAR(r.inletStatic, 479.8694599, 479.8694599 * 2e-4);
}

// Valid pipes near their choke that asked. The dense gas above cooled by 30 Btu/s-ft2, at 400
// segments: a trial inlet near Mach 1 whose Mach number its local solution took once two passes
// came within 1e-4 (its temperature and pressure those of the pass before) started the Mach-number
// steps of its first segment, whose heat coefficient near Mach 1 (some 200) took the mismatch for a
// cooling that keeps the Mach number from rising; the rest of the segment went to a length-march
// step that has no settled Mach number there (code 202, ten times; the bug report's heated pipe
// twice at 400 segments and six times at 1,600). The same with a stagnation inlet at 21.88 F: the
// upstream search closed on the choke from below without seeing it closed (500 marches, 1.8 s, code
// 203). Nitrogen of three-parameter Z cooled by 118.4 Btu/s-ft2, the flow unknown: the step from
// Mach 0.9914 to 0.995 of a trial, its length known to the 3 % its end state resolves, swung within
// it (code 305). Helium of Redlich-Kwong Z at Tr 1.2, cooled through a U-value of 24,936
// Btu/hr-ft2-R, choked, at 1,600 segments: a segment of 0.07 ft whose drop its end states resolve
// more coarsely than its tolerance, its passes within 1e-7 of their end stagnation pressure (code
// 204). A dense steam-like gas of three-parameter Z heated through a U-value of 128,326
// Btu/hr-ft2-R, the inlet unknown, at 1,600 segments: its arrivals past the threshold (Mach
// 0.9985) jumped with P(K) by 4e-5 to 1e-4 of the back pressure, never within the search's 1e-5,
// and the pipe was reported passed with its exit 0.17 psi from the one typed. Hydrogen of
// Redlich-Kwong Z cooled through a U-value of 50,157 Btu/hr-ft2-R, the flow unknown, at 400
// segments: its flows met the back pressure past the threshold (Mach 0.9966) to 1e-5 to 6e-5, never
// to the flow search's 1e-6, and the search halved on to rounding before it sought the choke (code
// 308). References: replay_reference.py (398.4095 and 386.3740 psia) and the sweep's cases 221.2
// (3830.233 lbm/s), 342.2 (33.8759 psia), 414.2 (2790.626 psia) and 151.2 (749.519 lbm/s).
TEST(GeneratedCases, DenseGasesNearTheirChokeAskNothing) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase cooled = DenseHighRatioPipe(-30);
    cooled.flow = 54172.47;
    cooled.fixedPressure = 100;
    cooled.segments = 400;
    PipeCase stagnation = cooled;
    stagnation.temperatureF = 21.88;
    stagnation.temperatureStagnation = true;
    PipeCase nitrogen;
    nitrogen.unknown = 1;
    nitrogen.fixedPressure = 352.463;
    nitrogen.exitPressure = 192.407;
    nitrogen.temperatureF = -133.463;
    nitrogen.temperatureStagnation = false;
    nitrogen.diameterInches = 21.2306;
    nitrogen.lengthFeet = 70.1853;
    nitrogen.roughness = 0.0238093f;
    nitrogen.heatModel = kp::kConstantHeatFlux;
    nitrogen.heatValue = -118.395f;
    nitrogen.fluid = DrawnGas(28.013f, 0.248f, 227.1f, 492, 0.038f, kThreeParameter, 1.0709e-05f, 1.57539e-08f);
    PipeCase helium;
    helium.flow = 4228.34;
    helium.fixedPressure = 24.6049;
    helium.temperatureF = -448.152;
    helium.temperatureStagnation = false;
    helium.diameterInches = 43.884;
    helium.lengthFeet = 111.794;
    helium.roughness = 0.0185611f;
    helium.heatModel = kp::kGeneralHeatTransfer;
    helium.heatValue = 24936.3f;
    helium.ambientF = -449.007f;
    helium.segments = 1600;
    helium.fluid = DrawnGas(4.003f, 1.25f, 9.5f, 33.2f, -0.39f, kRedlichKwong, 1.20527e-05f, 1.64259e-08f);
    PipeCase steamLike;
    steamLike.flow = 27.5559;
    steamLike.fixedPressure = 1982.26;
    steamLike.temperatureF = 1149.81;
    steamLike.temperatureStagnation = true;
    steamLike.diameterInches = 0.979761;
    steamLike.lengthFeet = 2.26305;
    steamLike.roughnessType = kp::kCompressibleSmoothPipe;
    steamLike.roughness = 0;
    steamLike.heatModel = kp::kGeneralHeatTransfer;
    steamLike.heatValue = 128326;
    steamLike.ambientF = 1169.08f;
    steamLike.segments = 1600;
    steamLike.fluid = DrawnGas(18.015f, 0.445f, 1165, 3200, 0.344f, kThreeParameter, 6.7e-06f, 0);
    PipeCase hydrogen;
    hydrogen.unknown = 1;
    hydrogen.fixedPressure = 97.4328;
    hydrogen.exitPressure = 71.294;
    hydrogen.temperatureF = -383.77;
    hydrogen.temperatureStagnation = false;
    hydrogen.diameterInches = 21.5705;
    hydrogen.lengthFeet = 15.6616;
    hydrogen.roughness = 0.0190916f;
    hydrogen.heatModel = kp::kGeneralHeatTransfer;
    hydrogen.heatValue = 50157.2f;
    hydrogen.ambientF = -380.229f;
    hydrogen.segments = 400;
    hydrogen.fluid = DrawnGas(2.016f, 3.43f, 59.9f, 188.1f, -0.216f, kRedlichKwong, 5.46306e-06f, 6.94368e-09f);
    const struct {
        const char* name;
        const PipeCase& pipe;
        double reference;  // psia, or lbm/s with the flow unknown
        double tolerance;
    } runs[] = {{"cooled, 400 segments", cooled, 398.4095112, 1e-3},
                {"cooled, stagnation inlet, 400 segments", stagnation, 386.3739717, 1e-3},
                {"nitrogen, 20 segments", nitrogen, 3830.23276, 3e-3},
                {"helium, 1600 segments", helium, 33.8758988, 1e-3},
                {"steam-like, 1600 segments", steamLike, 2790.626072, 1e-3},
                {"hydrogen, 400 segments", hydrogen, 749.5191976, 1e-3}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const CaseOutcome r = RunCase(run.pipe);
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_TRUE(r.choked);
        EXPECT_NEAR(run.pipe.unknown == 1 ? r.flow : r.inletStatic, run.reference, run.reference * run.tolerance);
    }
}

// The table's exit of a given back pressure near a dense gas's choke: the state at the back
// pressure's own static pressure, whose secant settles its Mach number while the temperature, Z
// and k that each pass takes from the one before swing about their fixed point, each swing some
// 0.82 of the last. An editor gas of three-parameter Z (MW 337, cp 0.01162, Tc 26.08 R, Pc 7.515
// psia, omega 1.450), 812.495 lbm/s from -429.534 F stagnation through 43.812 in x 1085.86 ft,
// smooth, to 0.670988 psia at Mach 0.9846 asked "Mach Number -- Code # 303" once at 20 segments,
// on Mach steps of 0.01 and 0.001 and at 400 segments. Reference: the sweep's case e24.2 (2.537696
// psia, where the reference's Mach number of that exit is 0.9967 of its choke).
TEST(GeneratedCases, AGivenExitNearADenseGasesChokeAsksNothing) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c;
    c.flow = 812.495;
    c.fixedPressure = 0.670988;
    c.temperatureF = -429.534;
    c.temperatureStagnation = true;
    c.diameterInches = 43.812;
    c.lengthFeet = 1085.86;
    c.roughnessType = kp::kCompressibleSmoothPipe;
    c.roughness = 0;
    c.fluid = DrawnGas(337.001f, 0.0116184f, 26.0847f, 7.51518f, 1.45035f, kThreeParameter, 0.000439542f, 8.83154e-08f);
    const March marches[] = {{kp::kLengthMarch, 20, 3e-3}, {kp::kMachNumberMarch, 0.01f, 3e-3}};
    for (const March& m : marches) {
        SCOPED_TRACE(MarchName(m));
        c.method = m.method;
        c.segments = m.steps;
        const CaseOutcome r = RunCase(c);
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_NEAR(r.inletStatic, 2.537696092, 2.537696092 * m.tolerance);
        EXPECT_NEAR(r.marchEndStatic, 0.670988, 0.01) << "the along-the-pipe table's last point";
    }
}

// The Mach-number steps of a flow whose choke point lies past its threshold stop at the threshold
// on their way and go on to Mach 1 from there; both are taken at each step's start state. A drawn
// gas cooled near its critical temperature (Redlich-Kwong, Tr 1.07; 17.4969 lbm/s from -435.713 F
// stagnation into 3.877 in x 180.15 ft, f 0.0209, cooled by 0.0366 Btu/s-ft2, to 9.919 psia) met a
// trial whose step to the threshold had no length (its flow's largest flux lay before it); another
// (three-parameter Z, Tr 1.33, cooled through a U-value of 7.873 Btu/hr-ft2-R; the flow from
// 25.4427 psia at -444.22 F into 3.646 in x 497.868 ft, f 0.0386, to 2.402 psia) a trial that
// reached the threshold where its singular point had come within 1.005 of Mach 1, whose next step
// had no rise: the one ended in "Overflow" on the Mach-number march, the other in "Division by
// zero" at 100 segments. Each such trial is at its choke point there. References: the sweep's cases
// 436.0 and 447.1, both met (27.16990 psia, 13.0508 lbm/s).
TEST(GeneratedCases, StepsPastTheThresholdStartWhereTheyStand) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase cooled;
    cooled.flow = 17.4969;
    cooled.fixedPressure = 9.91885;
    cooled.temperatureF = -435.713;
    cooled.diameterInches = 3.87679;
    cooled.lengthFeet = 180.15;
    cooled.roughness = 0.0208934f;
    cooled.heatModel = kp::kConstantHeatFlux;
    cooled.heatValue = -0.0366102f;
    cooled.fluid =
        DrawnGas(39.822f, 0.229762f, 22.2795f, 30.7609f, 0.370772f, kRedlichKwong, 5.10797e-06f, 9.27431e-09f);
    cooled.method = kp::kMachNumberMarch;
    cooled.segments = 0.01f;
    PipeCase dense;
    dense.unknown = 1;
    dense.fixedPressure = 25.4427;
    dense.exitPressure = 2.40222;
    dense.temperatureF = -444.22;
    dense.temperatureStagnation = false;
    dense.diameterInches = 3.64581;
    dense.lengthFeet = 497.868;
    dense.roughness = 0.0386054f;
    dense.heatModel = kp::kGeneralHeatTransfer;
    dense.heatValue = 7.87312f;
    dense.ambientF = -446.323f;
    dense.fluid =
        DrawnGas(106.999f, 0.0614527f, 11.6076f, 46.5214f, 0.172327f, kThreeParameter, 5.18081e-06f, 4.09846e-09f);
    dense.segments = 100;
    const struct {
        const char* name;
        const PipeCase& pipe;
        double reference;  // psia, or lbm/s with the flow unknown
    } runs[] = {{"cooled, Mach steps of 0.01", cooled, 27.16989953}, {"U-value, 100 segments", dense, 13.0508}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const CaseOutcome r = RunCase(run.pipe);
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_FALSE(r.choked);
        EXPECT_NEAR(run.pipe.unknown == 1 ? r.flow : r.inletStatic, run.reference, run.reference * 1e-3);
        EXPECT_NEAR(r.exitStatic, run.pipe.unknown == 1 ? run.pipe.exitPressure : run.pipe.fixedPressure, 0.01);
    }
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

// The flow search aims its exit at the Mach number of the back pressure's state of each trial
// flow, and near Mach 1 that state's Mach number moves by some 0.8 of the pressure's share: a
// drawn gas of Redlich-Kwong Z at Tr 2.4 (MW 2.592, cp 5.331, Tc 11.07 R, Pc 2881.8 psia, omega
// 0.111), 2756.56 psia and -445.182 F static into 3.2121 in x 13.4481 ft, f 0.0288, heated by
// 691.09 Btu/s-ft2, the flow unknown, to 1314.39 psia at Mach 0.9915. The state taken for the back
// pressure's was that of the first pass from the march's exit, 8e-6 of its Mach number off, and
// the search settled on an exit 1314.377 psia (1e-5 off) on the Mach-number march.
TEST(GeneratedCases, ExitNearMachOneMeetsItsBackPressure) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c;
    c.unknown = 1;
    c.fixedPressure = 2756.56;
    c.exitPressure = 1314.39;
    c.temperatureF = -445.182;
    c.temperatureStagnation = false;
    c.diameterInches = 3.2121;
    c.lengthFeet = 13.4481;
    c.roughness = 0.0288488f;
    c.heatModel = kp::kConstantHeatFlux;
    c.heatValue = 691.094f;
    c.fluid = DrawnGas(2.59234f, 5.33103f, 11.0701f, 2881.78f, 0.110771f, kRedlichKwong, 8.52132e-06f, 7.19498e-09f);
    for (const March& m : kMarches) {
        SCOPED_TRACE(MarchName(m));
        c.method = m.method;
        c.segments = m.steps;
        const CaseOutcome r = RunCase(c);
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_FALSE(r.choked);
        EXPECT_NEAR(r.exitStatic, c.exitPressure, 2e-6 * c.exitPressure);
        EXPECT_NEAR(r.marchEndStatic, c.exitPressure, 2e-6 * c.exitPressure);
    }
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

// Air (ideal, cp 0.24) cooled by a constant heat flux through 4 in x 200 ft, smooth, the flow
// unknown, to 14.7 psia: friction first speeds the flow and the cooling then slows it, so its Mach
// number peaks along the pipe. As the flow rises the peak reaches Mach 1 some 150 ft along, while
// the exit is still at 17-20 psia and Mach 0.3-0.8: no flow reaches the back pressure, and the
// largest flow that passes is choked at the peak. The search closed on that flow and reported it
// "solved" with its exit several psia above the one typed; with a sonic exit recast from the
// exit's stagnation state it showed 4.69 psia at Mach 1 and 29 R. Reference: the conservation-law
// march of model_gas_march.py (SweepPipe.march), the choking flow between the largest flow that
// reaches the exit and the smallest whose march ends at the singular point, and the exit of the
// first at 70 F and the inlet pressure given.
// The report's exit is the along-the-pipe table's last row, marched from the inlet the report shows:
// the search's trials a step past the flow found had left their own inlet state at the pipe's end,
// and the table's march from it ended 0.082 and 0.159 psia from the report's exit at 400 segments
// (17.02466 psia for 16.94236; 20.51614 for 20.35743), at 20 segments from 60 psia at a point of 0
// psia (the march from the trial's inlet choked at the peak). None asks: at 20 segments from 60 psia
// the march passes and chokes in turn over flows 1e-8 apart, and the search that halved on to the
// rounding of the flow asked "Flow Rate -- Code # 308".
TEST(GeneratedCases, ACooledPipeChokedAtItsMachPeakKeepsItsSubsonicExit) {
    kaw::platform::testing::MessageRecorder messages;
    const struct {
        bool stagnation;
        double inlet;       // psia
        float heatFlux;     // Btu/s-ft2
        double passes;      // lbm/s: the largest flow whose march reaches the exit
        double chokes;      // lbm/s: the smallest whose march chokes along the pipe
        double exitMach;    // the exit's Mach number of the flow that passes
    } rows[] = {{false, 40, -6, 10.0434, 10.0436, 0.29676},
                {false, 60, -8, 14.7730, 14.7740, 0.55018},
                {true, 50, -6, 10.7930, 10.7935, 0.35463}};
    const March marches[] = {{kp::kLengthMarch, 20, 3e-4}, {kp::kLengthMarch, 400, 1e-4},
                             {kp::kMachNumberMarch, 0.01f, 1e-4}};
    for (const auto& row : rows) {
        PipeCase c = FourInchHeatFluxPipe(0, row.heatFlux, row.stagnation);
        c.unknown = 1;
        c.fixedPressure = row.inlet;
        c.fixedStagnation = row.stagnation;
        c.exitPressure = 14.7;
        c.fluid = DrawnGas(28.97f, 0.24f, 238.5f, 547, 0.035f, kIdealGas, 1e-5f, 0);
        for (const March& m : marches) {
            SCOPED_TRACE(testing::Message() << MarchName(m) << ", " << (row.stagnation ? "stagnation " : "static ")
                                            << row.inlet << " psia, " << row.heatFlux << " Btu/s-ft2");
            c.method = m.method;
            c.segments = m.steps;
            const CaseOutcome r = RunCase(c);
            ASSERT_EQ(r.status, 0) << Lines(r);
            EXPECT_EQ(r.questions, 0) << Lines(r);
            EXPECT_TRUE(r.choked) << "exit " << r.exitStatic << " psia for 14.7";
            EXPECT_GT(r.flow, row.passes * (1 - m.tolerance));
            EXPECT_LT(r.flow, row.chokes * (1 + m.tolerance));
            // Subsonic and well above the back pressure, as the march leaves it (the exit's Mach
            // number falls some 0.05 over the last 1e-4 of the flow below the choke).
            EXPECT_NEAR(r.exitMach, row.exitMach, 0.06);
            EXPECT_GT(r.exitStatic, 16.5);
            EXPECT_NEAR(r.marchEndStatic, r.exitStatic, 1e-4) << r.tableRows << " rows";
        }
    }
}

// Shipped air's cp curve is fitted over 360-1080 R (200-600 K); past that it turns, and its mean cp
// from the reference state falls to zero near 3,900 R. Heated by 20 Btu/s-ft2 through 4 in x
// 200 ft (4,190 Btu/s) from 40 psia, 70 F, the flow unknown, to 14.7 psia: a flow that kept the gas
// within its data (a rise of 550 R at cp 0.24) would be some 32 lbm/s, while heat addition chokes
// the pipe near 4 lbm/s, whose gas the heat takes to some 4,500 R. The length march's trials met
// 5,400-24,700 R, where the inverse of the curve has no temperature, and the run ended "could not
// converge on a local loop": it is refused, naming the cause.
TEST(GeneratedCases, AGasHeatedPastItsPropertyDataIsRefusedNamingIt) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c;
    c.unknown = 1;
    c.fixedPressure = 40;
    c.exitPressure = 14.7;
    c.temperatureF = 70;
    c.temperatureStagnation = false;
    c.diameterInches = 4;
    c.lengthFeet = 200;
    c.roughnessType = kp::kCompressibleSmoothPipe;
    c.roughness = 0;
    c.heatModel = kp::kConstantHeatFlux;
    c.heatValue = 20;
    c.fluid = ShippedFluid(QStringLiteral("Air"));
    for (const bool stagnation : {false, true}) {
        c.fixedStagnation = c.temperatureStagnation = stagnation;
        for (const float segments : {20.f, 400.f}) {
            SCOPED_TRACE(testing::Message() << segments << " segments, " << (stagnation ? "stagnation" : "static"));
            c.segments = segments;
            const CaseOutcome r = RunCase(c);
            EXPECT_NE(r.status, 0);
            EXPECT_NE(Lines(r).find("heated above the range of its property data"), std::string::npos) << Lines(r);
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
