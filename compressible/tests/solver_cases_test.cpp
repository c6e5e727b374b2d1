// Whole solver runs against independent references: the Fanno and isothermal closed forms
// (Shapiro, The Dynamics and Thermodynamics of Compressible Fluid Flow, vol. 1, ch. 6-7), the
// choking flow of a Fanno pipe, and a steam pipe marched with IF-97 properties. The reference
// numbers come from compressible/tests/reference_values.py (python3-fluids 1.0.22, python3-iapws).
#include "compressible/tests/CalculateCases.h"
#include "compressible/tests/GasCase.h"

#include "platform/testing/MessageRecorder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace kaw::compressible;
using namespace kaw::compressible::test;
namespace kp = kaw::pipe;

namespace {

struct Outcome {
    int status = 0;
    QStringList lines;
    int messages = 0;
    double p01 = 0, p02 = 0, p1 = 0, p2 = 0, m1 = 0, m2 = 0, flow = 0;
    float diameter = 0, length = 0;
    bool choked = false;
};

Outcome Solved(const PipeCase& c, CompressibleSolver& solver) {
    kaw::platform::testing::MessageRecorder messages;
    CaseRun run = Build(c);
    FakeHost host;
    Outcome r;
    Solve(solver, run, host, r.lines);
    r.messages = messages.count();
    const SolverState& s = solver.State();
    r.status = s.SolverStatusCode;
    if (r.status != 0) return r;
    r.p01 = s.PipeEndStagnationPressure(1, 1);
    r.p02 = s.PipeEndStagnationPressure(1, 2);
    r.p1 = solver.PipeEndStaticPressure(1, 1);
    r.p2 = solver.PipeEndStaticPressure(1, 2);
    r.m1 = s.PipeEndMach(1, 1);
    r.m2 = s.PipeEndMach(1, 2);
    r.flow = s.PipeMassFlow(1);
    r.diameter = s.PipeHydraulicDiameter(1);
    r.length = s.PipeLengthFeet(1);
    r.choked = solver.IsFlowChoked();
    return r;
}

Outcome Solved(const PipeCase& c) {
    CompressibleSolver solver;
    return Solved(c, solver);
}

#define EXPECT_REL(actual, expected, tolerance) EXPECT_NEAR((actual), (expected), std::fabs(expected) * (tolerance))

// The same pipe with both end pressures given: inlet 125.230 psia stagnation (the case's inlet P0).
PipeCase SecondCaseByPressures(int unknown) {
    PipeCase c;
    c.unknown = unknown;
    c.flow = 0.8;
    c.fixedPressure = 125.230;
    c.fixedStagnation = true;
    c.exitPressure = 50;
    return c;
}

TEST(SolverCases, FannoPipeWithLowMachNumberGivesTheStaticPressureDrop) {
    PipeCase c;
    c.flow = 5;
    c.fixedPressure = 100;
    c.diameterInches = 6;
    c.lengthFeet = 100;
    const Outcome r = Solved(c);
    ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_EQ(r.messages, 0);
    EXPECT_REL(r.p1 - r.p2, 0.5491, 0.005);  // Fanno: 0.54912 psid
    EXPECT_NEAR(r.p2, 100.0, 1e-3);          // the exit meets its static back pressure
}

TEST(SolverCases, FannoPipeNearMachHalfAtTheExit) {
    const Outcome r = Solved(SecondCase());
    ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
    EXPECT_REL(r.p01, 125.230, 0.005);
    EXPECT_REL(r.p02, 59.234, 0.005);
    EXPECT_NEAR(r.m1, 0.20912, 0.002);
    EXPECT_NEAR(r.m2, 0.49806, 0.002);
    EXPECT_DOUBLE_EQ(r.flow, double(0.8f));
    EXPECT_FALSE(r.choked);
}

TEST(SolverCases, FittingsLossSpreadOverThePipe) {
    PipeCase c = SecondCase();
    c.flow = 0.3;
    c.totalK = 3;  // f_eff = 0.02 + 3 (1/12) / 50
    const Outcome r = Solved(c);
    ASSERT_EQ(r.status, 0);
    EXPECT_REL(r.p01, 67.933, 0.005);
}

TEST(SolverCases, IsothermalPipeAtTheInletTemperature) {
    PipeCase c;
    c.flow = 0.5;
    c.fixedPressure = 50;
    c.diameterInches = 2;
    c.lengthFeet = 500;
    c.roughness = 0.015f;
    c.heatModel = kp::kIsothermal;
    c.ambientF = 70;
    c.temperatureStagnation = false;  // 70 F is the inlet's static temperature
    const Outcome r = Solved(c);
    ASSERT_EQ(r.status, 0);
    EXPECT_REL(r.p1, 59.234, 0.001);  // Shapiro ch. 7; fluids.isothermal_gas gives back 0.5 lbm/s
}

TEST(SolverCases, ChokedPipeFlowsItsFannoLimit) {
    const Outcome r = Solved(ChokedCase());
    ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
    EXPECT_TRUE(r.choked);
    // f L/D = fL*/D(M1) = 2.4: M1 0.39507, 1.12967 lbm/s; the march stops at M 0.995, just short.
    EXPECT_GE(r.flow, 1.12967 * 0.995);
    EXPECT_LE(r.flow, 1.12967 * 1.001);
    EXPECT_NEAR(r.m1, 0.39507, 0.002);
}

TEST(SolverCases, SteamPipeWithTheFlowGivenAtTheExit) {
    const Outcome r = Solved(SteamCase());
    ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
    EXPECT_NEAR(r.p01, 150.0, 1e-9);
    EXPECT_REL(r.p1 - r.p2, 2.279, 0.01);  // IF-97, h0 constant
}

TEST(SolverCases, SecondCaseSolvedForFlowDiameterAndLength) {
    {
        const Outcome r = Solved(SecondCaseByPressures(1));
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        EXPECT_REL(r.flow, 0.8, 0.005);
        EXPECT_NEAR(r.m2, 0.49806, 0.002);
    }
    {
        const Outcome r = Solved(SecondCaseByPressures(3));
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        EXPECT_REL(r.diameter, 1.0 / 12, 0.005);
        EXPECT_REL(r.flow, 0.8, 0.005);
    }
    {
        const Outcome r = Solved(SecondCaseByPressures(4));
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        EXPECT_REL(r.length, 50.0, 0.005);
    }
}

TEST(SolverCases, MachNumberMarchReachesTheSameExit) {
    PipeCase c = SecondCase();
    c.method = kp::kMachNumberMarch;
    c.segments = 0.01f;
    const Outcome r = Solved(c);
    ASSERT_EQ(r.status, 0);
    EXPECT_NEAR(r.m2, 0.49806, 0.002);
    EXPECT_REL(r.p01, 125.230, 0.005);
}

// Energy balance of the constant-heat-flux model: h0 rises by q pi D L / m.
TEST(SolverCases, ConstantHeatFluxRaisesTheStagnationEnthalpy) {
    PipeCase c = SecondCase();
    c.flow = 0.3;
    c.heatModel = kp::kConstantHeatFlux;
    c.heatValue = 0.01f;  // Btu/s-ft2
    CompressibleSolver solver;
    const Outcome r = Solved(c, solver);
    ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
    const double d = 0.08333333, rise = 0.01 * M_PI * d * 50 / 0.3;
    const SolverState& s = solver.State();
    EXPECT_REL(s.PipeEndEnthalpy(1, 2) - s.PipeEndEnthalpy(1, 1), rise, 0.002);
    // An ideal gas with a constant cp: T0 rises by the same over cp.
    EXPECT_REL(s.PipeEndStagnationTemperature(1, 2) - s.PipeEndStagnationTemperature(1, 1), rise / 0.2399665, 0.002);
}

// The general model without internal convection: dT0/dx = -U P (T0 - Ta) / (m cp), so
// T0(L) - Ta = (T0(0) - Ta) exp(-U pi D L / (m cp)) for a constant U and cp. Each segment takes
// the mean of the losses from its start and end temperatures, a first-order step: 20 segments of
// NTU 0.05 come within 3 % of the closed form's heat, 200 within 0.3 %.
TEST(SolverCases, GeneralHeatTransferApproachesTheAmbientExponentially) {
    for (const auto& [segments, tolerance] : {std::pair{20.0f, 0.03}, std::pair{200.0f, 0.003}}) {
        PipeCase c = SecondCase();
        c.flow = 0.3;
        c.heatModel = kp::kGeneralHeatTransfer;
        c.heatValue = 20;  // Btu/hr-ft2-R
        c.ambientF = 200;
        c.segments = segments;
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        const SolverState& s = solver.State();
        const double ta = 659.67, t01 = s.PipeEndStagnationTemperature(1, 1);
        EXPECT_NEAR(t01, 529.67, 1e-3);
        const double rise = (ta - t01) * (1 - std::exp(-20.0 * M_PI * 0.08333333 * 50 / (0.3 * 3600 * 0.2399665)));
        EXPECT_REL(s.PipeEndStagnationTemperature(1, 2) - t01, rise, tolerance) << segments << " segments";
    }
}

// A gas whose density is proportional to its pressure (ideal, or a constant Z) has one isentropic
// exponent k = cp/(cp - R) at every state of a constant cp, here 1.4 from end to end of a pipe that
// is heated, so that the marches' k terms vanish: a real-gas factor formed by difference had left a
// noise of some 1e-15 in k, and with it a stall note that came and went with the k terms' form.
TEST(SolverCases, IdealGasAndConstantZKeepOneExponentAlongThePipe) {
    for (const int16_t state : {kIdealGas, kConstantZ}) {
        PipeCase c = SecondCase();
        c.fluid.EquationOfState = state;
        c.fluid.Z = 0.95f;
        c.heatModel = kp::kConstantHeatFlux;
        c.heatValue = 0.05f;  // Btu/s-ft2
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        const SolverState& s = solver.State();
        const double cp = double(0.2399665f), k = cp / (cp - double(s.FluidGasConstant(1)));
        EXPECT_NEAR(k, 1.4, 1e-6);
        EXPECT_EQ(s.PipeEndIsentropicExponent(1, 1), k) << state;
        EXPECT_EQ(s.PipeEndIsentropicExponent(1, 2), k) << state;
    }
}

TEST(SolverCases, AlongThePipePointsOfTheLengthMarch) {
    CompressibleSolver solver;
    const Outcome r = Solved(SecondCase(), solver);
    ASSERT_EQ(r.status, 0);
    FakeHost host;
    CaseRun run = Build(SecondCase());
    ASSERT_TRUE(solver.RecordInternalResults(run.inputs, host));
    const std::vector<InternalPointResult>& points = solver.State().InternalResults;
    ASSERT_EQ(points.size(), 21u);  // 20 segments of 2.5 ft, x = 0 to 50
    EXPECT_FLOAT_EQ(points.front().X, 0.0f);
    EXPECT_NEAR(points.back().X, 50.0f, 1e-4);
    EXPECT_NEAR(points.front().Mach, r.m1, 1e-5);
    EXPECT_NEAR(points.back().Mach, r.m2, 0.002);
    EXPECT_NEAR(points.back().PStatic, 50.0, 0.05);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].Mach, points[i - 1].Mach);
        EXPECT_LT(points[i].PStag, points[i - 1].PStag);
        // The volumetric flow is the mass flow over the density.
        EXPECT_REL(points[i].VolumeFlow * points[i].Density, 0.8, 1e-3);
    }
}

}  // namespace

namespace {

// A volumetric flow is met as the mass flow that it carries at the density where it is given,
// followed through the iterations as that density changes.
TEST(SolverCases, VolumetricFlowAtTheInletOrTheExit) {
    {
        PipeCase c = SecondCase();
        c.flowOption = 2;
        c.flow = 1.0;  // ft3/s at the inlet
        c.flowUnits = QStringLiteral("ft3/sec");
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        EXPECT_REL(r.flow, solver.PipeEndDensity(1, 1) * 1.0, 2e-4);
        // The same mass flow typed as such gives the same inlet.
        PipeCase m = SecondCase();
        m.flow = r.flow;
        EXPECT_REL(Solved(m).p1, r.p1, 1e-4);
    }
    {
        PipeCase c;
        c.unknown = 0;
        c.flowOption = 3;
        c.flow = 3.0;  // ft3/s at the exit of a 2 in pipe: about Mach 0.13 there
        c.flowUnits = QStringLiteral("ft3/sec");
        c.diameterInches = 2;
        c.fixedPressure = 125.23;
        c.fixedStagnation = true;
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        EXPECT_FALSE(r.choked);
        EXPECT_REL(r.flow, solver.PipeEndDensity(1, 2) * 3.0, 2e-4);
    }
}

}  // namespace

namespace {

// The Mach-number march records one point per step: each full step raises the Mach number by the
// increment from 40 increments on (Mach 0.4), by a fortieth of the Mach number below, and the last
// ends at the pipe's exit.
TEST(SolverCases, AlongThePipePointsOfTheMachNumberMarch) {
    PipeCase c = SecondCase();
    c.method = kp::kMachNumberMarch;
    c.segments = 0.01f;
    CompressibleSolver solver;
    const Outcome r = Solved(c, solver);
    ASSERT_EQ(r.status, 0);
    FakeHost host;
    CaseRun run = Build(c);
    ASSERT_TRUE(solver.RecordInternalResults(run.inputs, host));
    const std::vector<InternalPointResult>& points = solver.State().InternalResults;
    ASSERT_GE(points.size(), 34u);  // from M 0.209 to 0.498: 26 steps to 0.41, 8 of 0.01 and the last
    int fine = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const double m1 = points[i - 1].Mach, rise = points[i].Mach - m1;
        if (m1 >= 0.4 - 1e-6) {
            EXPECT_NEAR(rise, 0.01, 1e-5) << i;
            ++fine;
        } else {
            // The step that would leave less than a hundredth of its Mach number to 0.4 goes on by
            // an increment.
            const double rest = 0.4 - m1;
            EXPECT_NEAR(rise, rest < m1 / 100 ? rest + 0.01 : std::min(m1 / 40, rest), 1e-5) << i;
        }
    }
    EXPECT_EQ(fine, 8);
    EXPECT_NEAR(points.back().X, 50.0f, 1e-3);
    EXPECT_NEAR(points.back().Mach, r.m2, 1e-3);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].X, points[i - 1].X);
}

// From a low inlet Mach number, however the Mach-number march plans its steps there, its inlet
// meets Fanno's at every increment the window takes down to 0.0005, asking nothing: 0.01 lbm/s
// into 1 in x 100,000 ft, f 0.02, 70 F stagnation, to 14.7 psia static, Mach 0.0053 at the inlet
// (reference_values.py: 60.2820 psia stagnation at the inlet). Steps of the increment itself from
// there (the first one of 0.01 2.9 times the Mach number, its length some 45 % short of Fanno's)
// came to 60.390, 60.390, 60.359, 60.340 and 60.325 psia at 0.01, 0.005, 0.002, 0.001 and 0.0005
// (+0.18 to +0.07 %).
TEST(SolverCases, MachNumberMarchFromALowInletMachNumber) {
    double atWindowIncrement = 0;
    for (const float increment : {0.01f, 0.005f, 0.002f, 0.001f, 0.0005f}) {
        SCOPED_TRACE(testing::Message() << "increment " << increment);
        PipeCase c;
        c.flow = 0.01;
        c.fixedPressure = 14.7;
        c.lengthFeet = 100000;
        c.method = kp::kMachNumberMarch;
        c.segments = increment;
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        EXPECT_TRUE(r.lines.isEmpty()) << r.lines.join('|').toStdString();
        EXPECT_FALSE(r.choked);
        EXPECT_NEAR(r.p2, 14.7, 0.01);
        EXPECT_NEAR(r.m1, 0.00529, 2e-5);
        // Within 3e-4 of Fanno's, and at a finer increment no farther from it than at 0.01 by more
        // than 2e-4 (the sweep's test of the Mach-number march: its error must not grow as its
        // steps shrink): today +1.19e-4 at 0.01 to 0.002, +1.22e-4 at 0.001, +1.60e-4 at 0.0005.
        const double deviation = r.p01 / 60.2820 - 1;
        EXPECT_NEAR(deviation, 0, 3e-4) << r.p01;
        if (increment == 0.01f) atWindowIncrement = deviation;
        EXPECT_LE(std::fabs(deviation), std::fabs(atWindowIncrement) + 2e-4) << r.p01;
        // The table goes along the whole pipe, in order.
        FakeHost host;
        CaseRun run = Build(c);
        ASSERT_TRUE(solver.RecordInternalResults(run.inputs, host));
        const std::vector<InternalPointResult>& points = solver.State().InternalResults;
        ASSERT_GE(points.size(), 2u);
        for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].X, points[i - 1].X) << i;
        EXPECT_NEAR(points.back().X, 100000.0f, 0.01);
    }
}

}  // namespace

namespace {

// However coarse the steps, the solved exit meets the static back pressure the user typed; only
// the upstream pressure carries the march's discretisation error, and it closes on the Fanno
// value as the segments shrink. The upstream pressure is converged to 1e-5 and the exit stagnation
// pressure moves about three times as fast near this exit, so the exit lands within a few
// thousandths of a psi. A Mach step's length comes from the Mach relation with the friction
// coefficient at the step's mean Mach number, so each increment has its own inlet pressure
// (reference_values.py, mach_step_inlet_p0); an increment of more than a fortieth of the Mach
// number is taken in steps of a fortieth of it, or in length segments of L/20 where those are the
// shorter, so that from Mach 0.209 the increments 0.1, 0.05 and 0.02 come within 0.1 % of Fanno.
TEST(SolverCases, CoarseStepsStillMeetTheExitBackPressure) {
    struct Row {
        int16_t method;
        float steps;         // the Mach increment, or the number of length segments
        double schemeInlet;  // psia, the Mach steps' own inlet stagnation pressure
    };
    // Each method's rows from the coarsest to the finest.
    const Row rows[] = {{kp::kMachNumberMarch, 0.1f, 0}, {kp::kMachNumberMarch, 0.05f, 0},
                        {kp::kMachNumberMarch, 0.02f, 0}, {kp::kMachNumberMarch, 0.01f, 125.243},
                        {kp::kLengthMarch, 5, 0},               {kp::kLengthMarch, 10, 0},
                        {kp::kLengthMarch, 20, 0}};
    double previousMiss = 0;
    int16_t previousMethod = -1;
    for (const Row& row : rows) {
        PipeCase c = SecondCase();
        c.method = row.method;
        c.segments = row.steps;
        const Outcome r = Solved(c);
        const std::string label = (row.method == kp::kMachNumberMarch ? "Mach increment " : "segments ") +
                                  QString::number(row.steps).toStdString();
        ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
        EXPECT_FALSE(r.choked) << label;
        EXPECT_NEAR(r.p2, 50.0, 0.01) << label;
        EXPECT_NEAR(r.m2, 0.49806, 0.002) << label;
        if (row.schemeInlet > 0) {
            EXPECT_REL(r.p01, row.schemeInlet, 1e-4) << label;
        } else {
            EXPECT_REL(r.p01, 125.230, 1e-3) << label;
        }
        const double miss = std::fabs(r.p01 - 125.230);
        if (row.method == previousMethod && row.method == kp::kLengthMarch) {
            EXPECT_LT(miss, previousMiss) << label;
        }
        previousMiss = miss;
        previousMethod = row.method;
    }
}

// Choked pipes at the window's 20 segments and at 40 and 100. Trial flows past the choking flow
// make the last segment creep towards Mach 1, and with the flow given, the inlet pressure search
// closes on the choke from above; neither is a stall, so a run whose pressures converge asks
// nothing. Both were asking (4 and 240 times at 20 segments).
TEST(SolverCases, ChokedRunsFinishWithoutAQuestion) {
    for (const bool flowGiven : {false, true}) {
        for (const float segments : {20.0f, 40.0f, 100.0f}) {
            PipeCase c = flowGiven ? ChokedAssignedFlow() : ShortChokedPipe();
            c.segments = segments;
            CaseRun run = Build(c);
            FakeHost host;
            QStringList lines;
            CompressibleSolver solver;
            kaw::platform::testing::MessageRecorder messages;
            Solve(solver, run, host, lines);
            const std::string label = (flowGiven ? "flow given, " : "flow unknown, ") + std::to_string(int(segments));
            ASSERT_EQ(solver.State().SolverStatusCode, 0) << label << ": " << lines.join('|').toStdString();
            EXPECT_TRUE(solver.IsFlowChoked()) << label;
            EXPECT_TRUE(host.reports.empty()) << label << ": first code " << host.reports.front().code;
            EXPECT_EQ(messages.count(), 0) << label;
        }
    }
}

// A pipe cooled hard towards -100 F (U 20 Btu/hr-ft2-R), marched in one to three segments: the
// inlet against the stagnation temperature's exponential approach to the ambient integrated with
// Shapiro's influence coefficients (reference_values.py ambient_exchange_pipe): 117.712 psia
// static. In three segments, trials of the upstream search whose segment ended at Mach 1 swung
// there without settling: the run asked about the stall (code 304) and answered 120.06 psia, 2 %
// high. Marched in sub-steps up to its choke point, such a trial ends there. In one or two
// segments a trial's local solution found no finite state over the whole segment and the run
// ended in "Overflow"; such a trial is too long, and is halved like one that rises too far.
TEST(SolverCases, CooledPipeInFewSegmentsMeetsItsExit) {
    for (const float segments : {1.0f, 2.0f, 3.0f}) {
        PipeCase c = SecondCase();
        c.segments = segments;
        c.heatModel = kp::kGeneralHeatTransfer;
        c.ambientF = -100;
        c.heatValue = 20;
        CaseRun run = Build(c);
        FakeHost host;  // every dialog answered "&Ignore This Time"
        QStringList lines;
        CompressibleSolver solver;
        kaw::platform::testing::MessageRecorder messages;
        Solve(solver, run, host, lines);
        ASSERT_EQ(solver.State().SolverStatusCode, 0) << segments << " segments: " << lines.join('|').toStdString();
        EXPECT_EQ(messages.count(), 0) << segments;
        EXPECT_TRUE(host.reports.empty()) << segments << " segments: first code " << host.reports.front().code;
        EXPECT_REL(solver.PipeEndStaticPressure(1, 1), 117.712, 3e-3) << segments;
        EXPECT_NEAR(solver.PipeEndStaticPressure(1, 2), 50, 1e-3) << segments;
    }
}

// A choked pipe's exit is the sonic point of its flow (reference_values.py sonic_state and
// choked_with_flow; Shapiro eq. 6.12): Mach 1 at T* = 2 T0/(k+1) = 441.392 R, V* = 1029.93 ft/s,
// P* = 50.974 psia and rho* = 0.31170 lbm/ft3 for Fanno's 0.98489 lbm/s from 150 psia, P* =
// 6.4695 psia and rho* = 0.039560 lbm/ft3 for 0.5 lbm/s given. The march alone stops short of it
// (Mach 0.975, 52.415 psia, and Mach 0.864, 7.650 psia, at 20 segments).
TEST(SolverCases, ChokedPipesExitAtTheirSonicPoint) {
    struct Row {
        bool flowGiven;
        int16_t method;
        float steps;
        double flow, pStar, rhoStar;
    };
    const Row rows[] = {{false, kp::kLengthMarch, 20, 0.98489, 50.974, 0.31170},
                        {false, kp::kMachNumberMarch, 0.01f, 0.98489, 50.974, 0.31170},
                        {true, kp::kLengthMarch, 20, 0.5, 6.4695, 0.039560},
                        {true, kp::kMachNumberMarch, 0.01f, 0.5, 6.4695, 0.039560}};
    for (const Row& row : rows) {
        PipeCase c = row.flowGiven ? ChokedAssignedFlow() : ShortChokedPipe();
        c.method = row.method;
        c.segments = row.steps;
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        const std::string label = std::string(row.flowGiven ? "flow given, " : "flow unknown, ") +
                                  (row.method == kp::kLengthMarch ? "length march" : "Mach march");
        ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
        EXPECT_TRUE(r.choked) << label;
        EXPECT_REL(r.flow, row.flow, 0.005) << label;
        EXPECT_EQ(r.m2, 1.0) << label;
        EXPECT_REL(r.p2, row.pStar, 0.005) << label;
        EXPECT_REL(solver.PipeEndStaticTemperature(1, 2), 441.392, 1e-4) << label;
        EXPECT_REL(solver.PipeEndVelocity(1, 2), 1029.93, 1e-4) << label;
        EXPECT_REL(solver.PipeEndDensity(1, 2), row.rhoStar, 0.005) << label;
        // The inlet is the march's, as before (Fanno: 133.40 and 31.970 psia static).
        EXPECT_REL(r.p1, row.flowGiven ? 31.970 : 133.40, 0.006) << label;
    }
}

// Real gases reach the sonic point of their own property model. Steam against IF-97
// (reference_values.py steam_sonic: P*/m = 91.640 psia per lbm/s and T* = 822.86 R from
// 150 psia / 500 F through 0.75 in); a Redlich-Kwong gas and a gas with the generalized
// compressibility and enthalpy at -150 F by the sonic conditions: the velocity is the model's
// sonic speed, rho a A carries the flow and h + a^2/(2 gc J) keeps the stagnation enthalpy.
TEST(SolverCases, RealGasesExitAtTheSonicPointOfTheirModel) {
    for (int model = 0; model < 3; ++model) {
        PipeCase c = ShortChokedPipe();
        if (model == 0) {
            c.fluid = SteamFluid();
            c.temperatureF = 500;
        } else {
            c.fluid.EquationOfState = model == 1 ? kRedlichKwong : kThreeParameter;
            if (model == 2) c.fluid.EnthalpyModel = 2;  // Generalized
            c.fluid.AcentricFactor = 0.04f;
            c.fixedPressure = 400;
            c.temperatureF = -150;
            // The sonic exit lies at -205 F, below the test gas's data (-200 F), where a run is
            // refused: the data are taken down past it, the sonic point being what is tested.
            c.fluid.MinTemp = -300;
        }
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << model << ": " << r.lines.join('|').toStdString();
        EXPECT_TRUE(r.choked) << model;
        EXPECT_EQ(r.m2, 1.0) << model;
        const SolverState& s = solver.State();
        const double t = solver.PipeEndStaticTemperature(1, 2), p = r.p2;
        if (model == 0) {
            EXPECT_REL(p / r.flow, 91.640, 0.005);
            EXPECT_REL(t, 822.86, 0.002);
        }
        const double a = solver.MixtureSonicSpeed(1, t, p, s.PipeEndCompressibility(1, 2),
                                                  s.PipeEndIsentropicExponent(1, 2), s.FluidGasConstant(1));
        EXPECT_REL(solver.PipeEndVelocity(1, 2), a, 1e-6) << model;
        EXPECT_REL(solver.FluidDensity(1, p, t) * a * s.PipeFlowArea(1), r.flow, 1e-4) << model;
        float cp = 0;
        EXPECT_NEAR(solver.FluidEnthalpy(t, p, cp, 1) + a * a / 2 / kGcJ, s.JunctionStagnationEnthalpy(1), 2e-3)
            << model;
    }
}

// The temperature of a reference enthalpy (the inverse of h = (T - Tref) cp((Tref + T)/2) + href
// with a cp curve, by passes T = Tref + (h - href)/cp) is the forward model's own: each of the
// built-in database's gases at 40 temperatures across its data, to 3e-7 of T (the single-precision
// cp moves T by some 1.2e-7 of T - Tref). Stopped where a pass first moved T by less than 1e-4 of
// itself, the inverse came up to 7e-6 off (natural gas at 1,070 R, its passes contracting by 0.2),
// and the stagnation-temperature solutions held to 1e-6 over it asked (code 301).
TEST(SolverCases, TheTemperatureOfAReferenceEnthalpyIsItsForwardModels) {
    for (const char* name : {"Air", "Carbon Dioxide", "Hydrogen", "Methane", "Nitrogen", "Oxygen", "Natural Gas"}) {
        PipeCase c;
        c.fluid = ShippedFluid(QString::fromLatin1(name));
        c.flow = 0.1;
        c.fixedPressure = 100;
        c.lengthFeet = 10;
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << name << ": " << r.lines.join('|').toStdString();
        const double low = 1.8 * double(c.fluid.MinTemp), high = 1.8 * double(c.fluid.MaxTemp);  // K to R
        for (int i = 0; i <= 40; ++i) {
            const double t = low + (high - low) * i / 40.0;
            float cp = 0;
            const double h = solver.FluidEnthalpy(t, 100, cp, 1);
            const double found = solver.TemperatureFromEnthalpy(h, 100, 1);
            EXPECT_REL(found, t, 3e-7) << name << " at " << t << " R";
            EXPECT_EQ(solver.State().SolverStatusCode, 0) << name;
        }
    }
}

// A flow demanded at the exit, the inlet pressure given, beyond what the pipe passes from that
// inlet: the pipe carries its sonic flow (the report warns that the demand cannot be supplied),
// Mach 1 at the exit with its sonic point, the table ending there, and 0.1 % less flow passes. A
// volumetric demand is met by the mass flow whose exit carries it, up to what the sonic exit
// carries. Fanno from 150 psia at 70 F, both stagnation or both static, through 0.75 in x 6 ft,
// f 0.022 (reference_values.py exit_demand): stagnation inlet 0.98489 lbm/s, P* 50.974 psia,
// A V* 3.1598 ft3/s, 3 ft3/s carried by 0.98433 lbm/s to 54.716 psia; static inlet 1.08830 lbm/s,
// P* 57.271 psia, A V* 3.2128 ft3/s, 3 ft3/s carried by 1.08695 lbm/s to 62.821 psia. The mass
// demand's march stopped at its choke had left the exit at its first guess (Mach 0.1, 148.66
// psia, the table's last row 0 psia); the volumetric one, stepped by the exit's density, ran up
// to "Overflow" from the static inlet, and from the stagnation inlet reported 4 ft3/s "choked" at
// 1.954 lbm/s with its inlet at Mach 0.1 and no table, and 3 ft3/s "Flow rate did not converge".
TEST(SolverCases, AFlowDemandedAtTheExitBeyondItsSonicFlowLeavesThePipeAtIt) {
    struct Row {
        bool staticInlet;
        int option;  // 1 mass, 3 volumetric (ft3/s) at the exit
        double demand;
        bool choked;
        double flow, p2;
    };
    const Row rows[] = {{false, 1, 1.2, true, 0.98489, 50.974},  {false, 3, 4.0, true, 0.98489, 50.974},
                        {false, 3, 3.0, false, 0.98433, 54.716}, {true, 1, 1.2, true, 1.08830, 57.271},
                        {true, 3, 4.0, true, 1.08830, 57.271},   {true, 3, 3.0, false, 1.08695, 62.821}};
    for (const Row& row : rows)
        for (int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
            PipeCase c = ShortChokedPipe();
            c.unknown = 0;
            c.flowOption = row.option;
            c.flow = row.demand;
            if (row.option == 3) c.flowUnits = QStringLiteral("ft3/sec");
            c.fixedStagnation = c.temperatureStagnation = !row.staticInlet;
            c.method = method;
            c.segments = method == kp::kLengthMarch ? 100 : 0.01f;
            const std::string label = std::string(row.staticInlet ? "static" : "stagnation") + " inlet, " +
                                      (row.option == 1 ? "mass " : "volumetric ") + std::to_string(row.demand) +
                                      (method == kp::kLengthMarch ? ", length march" : ", Mach march");
            CompressibleSolver solver;
            const Outcome r = Solved(c, solver);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.messages, 0) << label;
            EXPECT_EQ(r.choked, row.choked) << label;
            EXPECT_REL(r.flow, row.flow, 5e-4) << label;
            EXPECT_REL(r.p2, row.p2, 2e-3) << label;
            if (row.choked) {
                EXPECT_EQ(r.m2, 1.0) << label;
            }
            EXPECT_REL(row.staticInlet ? r.p1 : r.p01, 150.0, 1e-6) << label;
            FakeHost host;
            CaseRun run = Build(c);
            ASSERT_TRUE(solver.RecordInternalResults(run.inputs, host)) << label;
            const InternalPointResult& last = solver.State().InternalResults.back();
            EXPECT_NEAR(last.X, 6.0f, 1e-5) << label;
            EXPECT_REL(last.PStatic, r.p2, 1e-6) << label;
            EXPECT_NEAR(last.Mach, r.m2, 1e-6) << label;
            if (row.option == 1) {
                PipeCase less = c;
                less.flow = r.flow * 0.999;
                const Outcome passes = Solved(less);
                ASSERT_EQ(passes.status, 0) << label;
                EXPECT_FALSE(passes.choked) << label;
                EXPECT_LT(passes.m2, 1.0) << label;
            }
        }
}

// An isothermal pipe chokes where the velocity reaches the isothermal sonic speed
// sqrt(gc (dP/drho)_T) of its gas, at the pipe's temperature: for an ideal gas sqrt(gc R T), Mach
// 1/sqrt(k); for a real gas by its own equation of state. The flow unknown, to 14.696 psia static,
// f 0.02, 1 in x 20 ft held at the inlet's static temperature; the real-gas momentum equation
// integrated to the limit (reference_values.py isothermal_density_choke):
// from 1000 psia at -100 F, 11.4695 lbm/s, P* = 356.642 psia, V* = 785.748 ft/s for the ideal gas
// (as the closed form isothermal_choke), 12.0320 lbm/s, P* = 373.665 psia, Z* = 0.93658, V* =
// 736.842 ft/s for Redlich-Kwong, 12.0125 lbm/s, P* = 373.527 psia, Z* = 0.94027, V* = 738.816
// ft/s for the three-parameter Z (acentric factor 0.035; abbott_z); steam from 150 psia at 500 F,
// IF-97: 0.83836 lbm/s, P* = 54.000 psia, V* = 1607.72 ft/s (0.87062 of the sonic speed). The
// marches take the same momentum equation and meet these flows and limits within some 0.02 %
// (the general relation's real-gas term had carried them 0.5 to 0.9 % low). The adiabatic sonic
// point put these exits at Mach 1, some 20 F below the pipe. At 100 segments the three-parameter
// march's last sub-steps before the limit, from 0.966 of its Mach number on, had settled no closer
// than the properties' last digits allow, which asked once.
TEST(SolverCases, IsothermalPipesChokeAtTheLimitOfTheirGas) {
    enum Gas { kIdeal, kRk, kThree, kSteam };
    struct Row {
        Gas gas;
        int16_t method;
        float steps;
        double flow, pStar, vStar, machStar, zStar;
    };
    const Row rows[] = {{kIdeal, kp::kLengthMarch, 20, 11.4695, 356.642, 785.748, 0.84515, 1},
                        {kIdeal, kp::kMachNumberMarch, 0.01f, 11.4695, 356.642, 785.748, 0.84515, 1},
                        {kRk, kp::kLengthMarch, 20, 12.0320, 373.665, 736.842, 0, 0.93658},
                        {kRk, kp::kMachNumberMarch, 0.01f, 12.0320, 373.665, 736.842, 0, 0.93658},
                        {kThree, kp::kLengthMarch, 100, 12.0125, 373.527, 738.816, 0, 0.94027},
                        {kSteam, kp::kLengthMarch, 20, 0.83836, 54.000, 1607.72, 0.87062, 0}};
    for (const Row& row : rows) {
        PipeCase c;
        c.unknown = 1;
        c.temperatureStagnation = false;
        c.exitPressure = 14.696;
        c.lengthFeet = 20;
        c.heatModel = kp::kIsothermal;
        if (row.gas == kSteam) {
            c.fluid = SteamFluid();
            c.fixedPressure = 150;
            c.temperatureF = c.ambientF = 500;
        } else {
            c.fluid.EquationOfState = row.gas == kRk ? kRedlichKwong : row.gas == kThree ? kThreeParameter : kIdealGas;
            c.fluid.AcentricFactor = 0.035f;
            c.fixedPressure = 1000;
            c.temperatureF = c.ambientF = -100;
        }
        c.method = row.method;
        c.segments = row.steps;
        CaseRun run = Build(c);
        FakeHost host;
        QStringList lines;
        CompressibleSolver solver;
        Solve(solver, run, host, lines);
        const char* gas = row.gas == kIdeal ? "ideal gas, "
                          : row.gas == kRk  ? "Redlich-Kwong, "
                          : row.gas == kThree ? "three-parameter, "
                                              : "steam, ";
        const std::string label = gas + std::string(row.method == kp::kLengthMarch ? "length march" : "Mach march");
        const SolverState& s = solver.State();
        ASSERT_EQ(s.SolverStatusCode, 0) << label << ": " << lines.join('|').toStdString();
        EXPECT_TRUE(solver.IsFlowChoked()) << label;
        EXPECT_TRUE(host.reports.empty()) << label << ": first code " << host.reports.front().code;
        EXPECT_REL(s.PipeMassFlow(1), row.flow, 0.01) << label;
        const double t = solver.PipeEndStaticTemperature(1, 2), p = solver.PipeEndStaticPressure(1, 2);
        EXPECT_NEAR(t, c.ambientF + 459.67, 1e-3) << label;
        EXPECT_REL(p, row.pStar, 0.01) << label;
        EXPECT_REL(solver.PipeEndVelocity(1, 2), row.vStar, 2e-3) << label;
        if (row.machStar > 0) {
            EXPECT_NEAR(s.PipeEndMach(1, 2), row.machStar, 5e-4) << label;
        }
        if (row.zStar > 0) {
            EXPECT_REL(s.PipeEndCompressibility(1, 2), row.zStar, 1e-3) << label;
        }
        EXPECT_REL(solver.FluidDensity(1, p, t) * solver.PipeEndVelocity(1, 2) * s.PipeFlowArea(1), s.PipeMassFlow(1),
                   1e-4)
            << label;
    }
}

// An isothermal pipe from a stagnation inlet starts at its wall's temperature: the march's inlet
// settles from the boundary's state to the stagnation pressure's state at T g for T0 (the boundary
// takes the flow function at the stagnation temperature typed). A refrigerant-like gas (MW 102, cp
// 0.204, Tc 674 R, Pc 589 psia, constant Z 0.776209), the flow unknown from 18.9142 psia and
// 578.186 F stagnation through 30.8584 in x 409.112 ft, smooth, held at 578.186 F, to 3.31215
// psia: choked at 341.1810 lbm/s (model_gas_march.py, the sweep's reference of this pipe). Started
// at the boundary's state as it stands, the inlet was reported at 564.08 F, 14 F below the wall,
// and the flow 0.21 % low.
TEST(SolverCases, IsothermalPipeFromAStagnationInletStartsAtItsWallTemperature) {
    PipeCase c;
    c.fluid.MolecularWeight = 102;
    c.fluid.SpecificHeatCoefficients = {0.204f, 0, 0, 0, 0};
    c.fluid.ViscosityCoefficients = {8e-6f, 0, 0, 0, 0};
    c.fluid.Tc = 674;
    c.fluid.Pc = 589;
    c.fluid.AcentricFactor = 0.327f;
    c.fluid.EquationOfState = kConstantZ;
    c.fluid.Z = 0.776209f;
    c.unknown = 1;
    c.fixedPressure = 18.9142;
    c.fixedStagnation = true;
    c.temperatureF = c.ambientF = 578.186f;
    c.exitPressure = 3.31215;
    c.diameterInches = 30.8584;
    c.lengthFeet = 409.112;
    c.roughnessType = kp::kCompressibleSmoothPipe;
    c.roughness = 0;
    c.heatModel = kp::kIsothermal;
    for (const auto& [method, steps] : {std::pair<int16_t, float>{kp::kLengthMarch, 20}, {kp::kMachNumberMarch, 0.01f}}) {
        c.method = method;
        c.segments = steps;
        CompressibleSolver solver;
        const Outcome r = Solved(c, solver);
        ASSERT_EQ(r.status, 0) << steps;
        EXPECT_TRUE(r.choked) << steps;
        EXPECT_REL(r.flow, 341.1810, 5e-4) << steps;
        EXPECT_NEAR(solver.PipeEndStaticTemperature(1, 1), c.ambientF + 459.67, 0.01) << steps;
    }
}

}  // namespace

namespace {

// One length segment over the whole pipe, marched in sub-steps, meets the back pressure: the
// inlet within 0.1 % of Fanno's 121.471 psia static (reference_values.py fanno_exit_static). As a
// single mean-value step it choked below an upstream pressure of about 142 psia and arrived some
// 30 % over the back pressure just above, and the search closed on that jump.
TEST(SolverCases, OneSegmentMeetsTheBackPressure) {
    PipeCase c = SecondCase();
    c.segments = 1;
    CaseRun run = Build(c);
    FakeHost host;
    QStringList lines;
    CompressibleSolver solver;
    Solve(solver, run, host, lines);
    ASSERT_EQ(solver.State().SolverStatusCode, 0);
    EXPECT_TRUE(host.reports.empty()) << "first code " << host.reports.front().code;
    EXPECT_REL(solver.PipeEndStaticPressure(1, 1), 121.471, 1e-3);
    EXPECT_NEAR(solver.PipeEndStaticPressure(1, 2), 50, 1e-3);
}

// A Mach-number increment of 0.5 from the inlet's Mach 0.2, past the exit's 0.5 at once: the march
// takes it in steps of a twentieth of the Mach number or of L/20, as the increments 0.1 and 0.05,
// and meets the back pressure asking nothing, within 0.05 % of Fanno's 125.230 psia stagnation at
// the inlet. As one step of 0.5 no upstream pressure met the exit (the search ended some 200 % over
// it, code 203).
TEST(SolverCases, AnIncrementFarAboveTheMachNumberIsTakenInFinerSteps) {
    PipeCase c = SecondCase();
    c.method = kp::kMachNumberMarch;
    c.segments = 0.5f;  // the Mach-number increment
    CaseRun run = Build(c);
    FakeHost host;
    QStringList lines;
    CompressibleSolver solver;
    Solve(solver, run, host, lines);
    ASSERT_EQ(solver.State().SolverStatusCode, 0) << lines.join('|').toStdString();
    EXPECT_TRUE(host.reports.empty()) << "first code " << host.reports.front().code;
    EXPECT_NEAR(solver.PipeEndStaticPressure(1, 2), 50, 0.01);
    EXPECT_REL(solver.State().PipeEndStagnationPressure(1, 1), 125.230, 5e-4);
}

}  // namespace

// Water as a compressed liquid near its critical point (the steam library's own critical point is
// 3198.71 psia at 705.1 F), the flow unknown, from a stagnation inlet to a static exit: the
// Mach-number march (increment 0.01) solves the pipe as the length march does. A liquid's Mach
// number hardly rises along the pipe (0.0526 to 0.0551 from 3200 psia to 3040 psia), the march's
// steps of a twentieth of it span drops of a hundred psi and more, and at each of them the water's
// density and sonic speed fall steeply with its pressure: the end state of such a step, a pressure
// of the water's own mass flux rho c = m/(M A), was found by passes that ran away to 25,000 psia,
// and the run ended in the library's refusal there. Where a step's end would have flashed (705 F),
// a length-march segment takes the flow on. Both marches meet the typed exit, and the same flow
// carries the water at the inlet's own state. The flow against the adiabatic IF-97 march
// (reference_values.py water_near_critical_cases): within 0.1 %, with the water's exponent
// k P/rho = c^2 taken whole (held at 3, the flows came out 21 to 35 % high) and the inlet's static
// state that of the stagnation state's own enthalpy (from T0 / (1 + (k - 1)/2 M^2), the inlet lay
// 2.3 to 4.9 F below IF-97's isentropic one and the flows 0.2 to 3.3 % high).
// The steam case's pipe with the flow unknown: water from p0 psia and tF F stagnation to a static exit.
PipeCase WaterPipe(double p0, double tF, double exit) {
    PipeCase c = SteamCase();
    c.unknown = 1;
    c.flowOption = 0;
    c.fixedPressure = p0;
    c.temperatureF = tF;
    c.exitPressure = exit;
    return c;
}

TEST(SolverCases, WaterNearItsCriticalPointOnTheMachNumberMarch) {
    struct Row {
        double p0, tF, exit, if97Flow;
    };
    constexpr Row kRows[] = {{3200, 700, 3040, 168.394},  {3198, 700, 3000, 186.974},
                             {3205, 700, 3195, 42.3608},  {3198, 700, 3150, 92.5348},
                             {3205, 700, 3100, 136.845}};
    for (const Row& row : kRows) {
        PipeCase c = WaterPipe(row.p0, row.tF, row.exit);
        const Outcome length = Solved(c);
        c.method = kp::kMachNumberMarch;
        c.segments = 0.01f;
        CompressibleSolver solver;
        const Outcome mach = Solved(c, solver);
        const std::string label = std::to_string(row.p0) + " psia, " + std::to_string(row.tF) + " F to " +
                                  std::to_string(row.exit) + " psia";
        ASSERT_EQ(length.status, 0) << label << ": " << length.lines.join('|').toStdString();
        ASSERT_EQ(mach.status, 0) << label << ": " << mach.lines.join('|').toStdString();
        EXPECT_EQ(mach.messages, 0) << label;
        EXPECT_TRUE(mach.lines.isEmpty()) << label << ": " << mach.lines.join('|').toStdString();
        EXPECT_NEAR(mach.p01, row.p0, 1e-3) << label;
        EXPECT_NEAR(mach.p2, row.exit, 0.01) << label;
        EXPECT_FALSE(mach.choked) << label;
        EXPECT_REL(mach.flow, length.flow, 1e-4) << label;
        EXPECT_REL(length.flow, row.if97Flow, 1e-3) << label;
        const SolverState& s = solver.State();
        const double t1 = solver.PipeEndStaticTemperature(1, 1);
        EXPECT_REL(solver.FluidDensity(1, mach.p1, t1) * solver.PipeEndVelocity(1, 1) * s.PipeFlowArea(1), mach.flow,
                   1e-4)
            << label;
    }
}

// Water that reaches its saturation line in the pipe: 705 F from 3205 psia to 3000 psia, where it
// boils at 695.3 F; 705 F from 3200 psia to 3150 psia and 703 F from 3198 psia to 3040 psia,
// whose stagnation enthalpies are the saturated liquid's at 3183.9 and 3084.4 psia (IF-97; found
// from a static inlet state 0.8 and 3.3 F too cold, they were solved); compressed water from 1000 psia to an exit below its saturation
// pressure (962.2 psia at 540 F, 994.6 psia at 544 F). The solver models one phase; the run ends
// with that said, on both marches, and not with the library's refusal of a property on the
// saturation line, nor at the search's first trial (76 lbm/s of 544 F water flashes before a 970
// psia exit, but so does every flow that reaches it).
TEST(SolverCases, WaterThatFlashesInThePipeIsReportedSo) {
    struct Row {
        double p0, tF, exit;
        bool compressed;  // CompressedWaterCase's pipe, else the steam case's
    };
    constexpr Row kRows[] = {{3205, 705, 3000, false}, {3200, 705, 3150, false}, {3198, 703, 3040, false},
                             {1000, 540, 900, true},   {1000, 544, 970, true}};
    for (const Row& row : kRows) {
        for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
            PipeCase c = WaterPipe(row.p0, row.tF, row.exit);
            if (row.compressed) {
                c = CompressedWaterCase();
                c.temperatureF = row.tF;
                c.exitPressure = row.exit;
            }
            c.method = method;
            c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
            kaw::platform::testing::MessageRecorder messages;
            CaseRun run = Build(c);
            FakeHost host;
            QStringList lines;
            CompressibleSolver solver;
            Solve(solver, run, host, lines);
            const std::string label = std::to_string(row.tF) + " F to " + std::to_string(row.exit) +
                                      " psia, march " + std::to_string(method);
            EXPECT_NE(solver.State().SolverStatusCode, 0) << label;
            ASSERT_EQ(messages.count(), 1) << label;
            EXPECT_TRUE(messages.last().text.contains(QStringLiteral("The water flashes to steam in the pipe at")))
                << label << ": " << messages.last().text.toStdString();
            EXPECT_FALSE(messages.last().text.contains(QStringLiteral("could not evaluate"))) << label;
            EXPECT_TRUE(host.reports.empty()) << label;
        }
    }
}

// The same water pipes the other way round: the flow that each march found from p0 given at
// the inlet, the inlet's pressure unknown, to the same static exit. The upstream search's first
// trial inlet lies just above the exit's pressure, where 700 F is superheated steam (it boils at
// 697 F at 3040 psia) that changes phase along the pipe; the search took that trial's change of
// phase for the pipe's and ended in it, though the liquid at a higher inlet pressure carries the
// flow. Both marches give p0 back. Trials nearer the saturation line end on states the library
// refuses (within some 0.01 % of the saturation temperature: 2983.7 psia at 1154.27 R of the 3000
// psia exit): they change phase as well.
TEST(SolverCases, WaterWithTheFlowGivenFindsItsInletPressureAboveAPhaseChange) {
    struct Row {
        double p0, tF, exit;
    };
    constexpr Row kRows[] = {{3200, 700, 3040}, {3205, 700, 3040}, {3198, 700, 3100}, {3205, 700, 3195},
                             {3200, 700, 3000}};
    for (const Row& row : kRows) {
        for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
            PipeCase c = WaterPipe(row.p0, row.tF, row.exit);
            c.method = method;
            c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
            const Outcome forward = Solved(c);
            const std::string label = std::to_string(row.p0) + " psia, " + std::to_string(row.tF) + " F to " +
                                      std::to_string(row.exit) + " psia, march " + std::to_string(method);
            ASSERT_EQ(forward.status, 0) << label;
            c.unknown = 0;
            c.flow = forward.flow;
            c.fixedPressure = row.exit;
            c.fixedStagnation = false;
            kaw::platform::testing::MessageRecorder messages;
            const Outcome r = Solved(c);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(messages.count(), 0) << label;
            EXPECT_NEAR(r.p01, row.p0, 1e-3) << label;
            EXPECT_NEAR(r.p2, row.exit, 0.01) << label;
            EXPECT_FALSE(r.choked) << label;
        }
    }
}

// 100 lbm/s of 705 F water to a 3100 psia exit, where it boils at 700.6 F: the inlet pressures that
// keep the water liquid to the exit lie above those at which this flow arrives above the exit, and
// no inlet pressure passes it in one phase. The search closes between the two and says so (it
// ended in the library's refusal of the cp at 3196.3 psia), on both marches.
TEST(SolverCases, WaterWithTheFlowGivenThatNoInletPressureKeepsLiquidIsReportedSo) {
    for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
        PipeCase c = WaterPipe(3200, 705, 3100);
        c.unknown = 0;
        c.flow = 100;
        c.fixedPressure = 3100;
        c.fixedStagnation = false;
        c.method = method;
        c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
        kaw::platform::testing::MessageRecorder messages;
        const Outcome r = Solved(c);
        EXPECT_NE(r.status, 0) << method;
        EXPECT_TRUE(r.lines.join('|').contains(QStringLiteral("The water flashes to steam in the pipe at")))
            << method << ": " << r.lines.join('|').toStdString();
        EXPECT_FALSE(r.lines.join('|').contains(QStringLiteral("could not evaluate"))) << method;
    }
}

// Compressed liquid water with the flow unknown (CompressedWaterCase: 1000 psia, 2 in x 100 ft,
// f 0.015) from a static or a stagnation inlet, against the adiabatic IF-97 march
// (reference_values.py compressed_water_cases), and superheated steam through the same pipe. On
// every march the exit is met with no question, and the flows lie within 5e-4 of IF-97's, where
// the library's densities lie above IF-97's by 6e-5 of the water at 300 F, 3.3e-4 at 530 F and
// 8.9e-4 of the steam at 700 F (the flow by half that).
// - The search's first trial, the Mach-0.1 flow of an ideal gas (76 lbm/s), entered the inlet's
//   local solution with the gas's Z of 1 and temperature ratio, whose start lay at 440 psia and
//   328 R ("The steam library could not evaluate the sound speed of water"). From 5000 psia
//   through 10 ft the water runs at Mach 0.115 (560 ft/s), where the gas's ratio with the
//   liquid's k took the start below the library's 491.67 R, with Z taken at the stagnation state
//   or not.
// - At 530 and 540 F that first trial flashed in the pipe, below the exit's pressure, and ended
//   the run, as did a later trial of 500 F water to 683 psia, 2.5 psi above its saturation, that
//   flashed at 681.3 psia.
// - The Mach-number march's increment of 0.0005 is finer than a tenth of the water's Mach number
//   at 900 psia (0.0087), and its first step, to a Mach number the liquid reaches only below its
//   saturation line, was reported as flashing at 67 psia.
TEST(SolverCases, CompressedWaterWithTheFlowUnknownMeetsIF97) {
    struct Row {
        double p0, tF;
        bool stagnation;
        double exit, lengthFeet, if97Flow, tolerance;
    };
    constexpr Row kRows[] = {
        {1000, 300, false, 900, 100, 53.0888, 5e-4}, {1000, 300, false, 990, 100, 16.7910, 5e-4},
        {1000, 300, false, 999, 100, 5.30986, 5e-4}, {1000, 300, true, 900, 100, 50.3654, 5e-4},
        {1000, 300, true, 990, 100, 15.9294, 5e-4},  {1000, 300, true, 999, 100, 5.03737, 5e-4},
        {1000, 530, false, 900, 100, 48.1129, 5e-4}, {1000, 530, false, 970, 100, 26.3611, 5e-4},
        {1000, 540, false, 970, 100, 26.1751, 5e-4}, {1000, 700, true, 900, 100, 8.22318, 1e-3},
        {1000, 500, true, 683, 100, 82.7571, 5e-4},  {5000, 300, false, 3000, 10, 747.165, 5e-4}};
    struct March {
        int16_t method;
        float segments;
    };
    constexpr March kMarches[] = {{kp::kLengthMarch, 20}, {kp::kLengthMarch, 100}, {kp::kMachNumberMarch, 0.01f},
                                  {kp::kMachNumberMarch, 0.0005f}};
    for (const Row& row : kRows) {
        for (const March& march : kMarches) {
            PipeCase c = CompressedWaterCase();
            c.fixedPressure = row.p0;
            c.temperatureF = row.tF;
            c.fixedStagnation = c.temperatureStagnation = row.stagnation;
            c.exitPressure = row.exit;
            c.lengthFeet = row.lengthFeet;
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::to_string(row.p0) + " psia, " + std::to_string(row.tF) + " F " +
                                      (row.stagnation ? "stagnation" : "static") + " to " +
                                      std::to_string(row.exit) + " psia, march " + std::to_string(march.method) +
                                      " " + std::to_string(march.segments);
            kaw::platform::testing::MessageRecorder messages;
            const Outcome r = Solved(c);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.messages, 0) << label;
            EXPECT_TRUE(r.lines.isEmpty()) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_FALSE(r.choked) << label;
            EXPECT_NEAR(r.p2, row.exit, 0.01) << label;
            // The Mach-number march of the steam takes two steps of 0.01 from Mach 0.122: its own
            // error (3e-3 allowed in the sweep) lies beyond the library's.
            const double tolerance = row.tF == 700 && march.method == kp::kMachNumberMarch ? 3e-3 : row.tolerance;
            EXPECT_REL(r.flow, row.if97Flow, tolerance) << label;
        }
    }
}

// A dense steam-like gas (MW 18.015, cp 0.445, Tc 1165 R, Pc 3200 psia, omega 0.344, 6.7e-6
// lbm/ft-s) from a static inlet at 2804.59 psia and 927.87 F through 42.068 in x 3.32 ft, rough
// 0.0081 in, to 2803.89 psia static, the flow unknown: at a constant Z of 0.943, isothermal, and
// three-parameter, adiabatic. Its velocity head, 52 psi of stagnation pressure, is 75 times its
// drop of 0.70 psi, and a search on drops from the inlet's stagnation pressure steps the flow by
// the quadratic law on two drops of nearly the same head (17.64 psi for 18.12 at the first flow,
// closing 1.3 % a step): it ran out of passes on every march ("Convergence Parameter: Flow Rate --
// Code # 208", error 4.6e-6) after 501 marches. From the static drop both ends see it closes in
// eight. References: model_gas_march.py (replay_reference.py with the pipe's keys), 12743.029 and
// 13453.257 lbm/s.
TEST(SolverCases, ADenseStaticInletWhoseVelocityHeadDwarfsItsDropFindsItsFlow) {
    struct Gas {
        int16_t state;
        int heatModel;
        double flow;
    };
    constexpr Gas kGases[] = {{kConstantZ, kp::kIsothermal, 12743.029}, {kThreeParameter, kp::kAdiabatic, 13453.257}};
    struct March {
        int16_t method;
        float segments;
    };
    constexpr March kMarches[] = {{kp::kLengthMarch, 20},       {kp::kLengthMarch, 100},
                                  {kp::kLengthMarch, 400},      {kp::kLengthMarch, 1600},
                                  {kp::kMachNumberMarch, 0.01f}, {kp::kMachNumberMarch, 0.001f}};
    for (const Gas& gas : kGases) {
        for (const March& march : kMarches) {
            PipeCase c;
            c.unknown = 1;
            c.fixedPressure = 2804.59;
            c.temperatureF = 927.87;
            c.temperatureStagnation = false;
            c.exitPressure = 2803.89;
            c.diameterInches = 42.068;
            c.lengthFeet = 3.32;
            c.roughnessType = kp::kCompressibleAbsoluteRoughness;
            c.roughness = 0.0081f;
            c.heatModel = gas.heatModel;
            c.ambientF = 927.87f;
            c.method = march.method;
            c.segments = march.segments;
            c.fluid = TestGas();
            c.fluid.MolecularWeight = 18.015f;
            c.fluid.SpecificHeatCoefficients = {0.445f, 0, 0, 0, 0};
            c.fluid.ViscosityCoefficients = {6.7e-6f, 0, 0, 0, 0};
            c.fluid.Tc = 1165;
            c.fluid.Pc = 3200;
            c.fluid.AcentricFactor = 0.344f;
            c.fluid.Z = 0.943f;
            c.fluid.MaxTemp = 2500;
            c.fluid.EquationOfState = gas.state;
            const std::string label = std::to_string(gas.state) + ", march " + std::to_string(march.method) + " " +
                                      std::to_string(march.segments);
            CompressibleSolver solver;
            const Outcome r = Solved(c, solver);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_TRUE(r.lines.isEmpty()) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.messages, 0) << label;
            EXPECT_FALSE(r.choked) << label;
            EXPECT_NEAR(r.p2, 2803.89, 0.01) << label;
            // The length march at 1600 segments of 0.002 ft: 0.055 % above at three-parameter.
            EXPECT_REL(r.flow, gas.flow, 1e-3) << label;
            // The work of some ten marches (410,000 evaluations of Z at 1600 segments of the
            // three-parameter gas; 4,397 on the Mach-number march at 0.01, whose coarse increment
            // takes segments of L/11 here, 513 evaluations a march), where 501 took fifty times as
            // much. Each flow iteration's first pass marches the flow its search starts from: a
            // search that marched it again took 6,605.
            EXPECT_LE(solver.StateEvaluations(), march.method == kp::kLengthMarch ? 400 * (long(march.segments) + 40) : 5000)
                << label;
        }
    }
}

// The same pipe with the flow given, the inlet's pressure unknown. 50 lbm/s to 900 psia static:
// IF-97's march starts from 988.702 psia static, or from 998.554 psia stagnation, whose static
// state is 988.702 psia at 299.987 F. Found from T0 / (1 + (k - 1)/2 M^2) with the liquid's k of
// 295, the stagnation inlet's static temperature was 292.56 F, and the denser water took 0.40 psi
// off the drop (998.150 psia). 300 lbm/s through 10 ft to 3000 psia, from 3317.606 psia: the first
// march's inlet solution started with the initial state's Z of 1, took the liquid for a vapour at
// Mach 1 and its start for 380 R, which the library refused.
TEST(SolverCases, CompressedWaterWithTheFlowGivenMeetsIF97) {
    struct Row {
        double flow, lengthFeet, exit, if97Inlet, if97Stagnation;  // 0: not checked
        bool stagnation;
    };
    constexpr Row kRows[] = {{50, 100, 900, 988.702, 0, false},
                             {50, 100, 900, 988.702, 998.554, true},
                             {300, 10, 3000, 3317.606, 0, false}};
    for (const Row& row : kRows) {
        for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
            PipeCase c = CompressedWaterCase();
            c.unknown = 0;
            c.flow = row.flow;
            c.lengthFeet = row.lengthFeet;
            c.fixedPressure = row.exit;
            c.temperatureStagnation = row.stagnation;
            c.method = method;
            c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
            const std::string label = std::to_string(row.flow) + " lbm/s, " +
                                      (row.stagnation ? "stagnation" : "static") + ", march " + std::to_string(method);
            CompressibleSolver solver;
            const Outcome r = Solved(c, solver);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_TRUE(r.lines.isEmpty()) << label;
            EXPECT_NEAR(r.p1, row.if97Inlet, 0.02) << label;
            EXPECT_NEAR(r.p2, row.exit, 0.01) << label;
            if (row.stagnation) {
                EXPECT_NEAR(r.p01, row.if97Stagnation, 0.01) << label;
                EXPECT_NEAR(solver.PipeEndStaticTemperature(1, 1) - 459.67, 299.987, 0.005) << label;
            }
        }
    }
}

// Compressed water whose searches' trials reach its saturation line, against the adiabatic IF-97
// march (steam_pipe_march.py liquid_reference; the friction factors given), on both marches.
// - 122.6 F water from 246.088 psia static through 0.68 in x 11,138 ft to 162.227 psia, the flow
//   unknown: trials above the flow march it to within 1 psi of its saturation pressure (1.85
//   psia), where the exponent's difference of the density over +-1 psi took the vapour's at
//   P - 1 psi, and the library, its solve started from that vapour, refused the liquid's cp
//   ("could not evaluate the cp of water at 2.857287 psia").
// - 595.148 lbm/s of 43.4 F water (58 ft/s) through 5.48 in x 17.1 ft to 4.53062 psia, the
//   pressure drop unknown: the search's first inlet pressures lie below the least that passes the
//   flow, and their static states were sought down to 4e-5 psia, below the liquid's 0.139 psia,
//   then at the exit from 251.6 R, which the library refuses.
TEST(SolverCases, CompressedWaterWhoseTrialsReachItsSaturationLineMeetsIF97) {
    struct Row {
        int unknown;  // 1 flow, 0 pressure drop
        double flow, inletPsia, tF, diameterInches, lengthFeet;
        float f;
        double exit, if97;  // the flow (lbm/s) or the inlet's static pressure (psia)
        double tolerance;
    };
    constexpr Row kRows[] = {{1, 0, 246.088, 122.632, 0.681616, 11138.3, 0.0187899f, 162.227, 0.2890718, 5e-4},
                             {0, 595.148, 0, 43.3871, 5.47771, 17.0971, 0.0386745f, 4.53062, 37.65440, 2e-3}};
    for (const Row& row : kRows) {
        for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
            PipeCase c = CompressedWaterCase();
            c.unknown = row.unknown;
            c.flow = row.flow;
            c.fixedPressure = row.unknown == 1 ? row.inletPsia : row.exit;
            c.exitPressure = row.exit;
            c.temperatureF = row.tF;
            c.diameterInches = row.diameterInches;
            c.lengthFeet = row.lengthFeet;
            c.roughness = row.f;
            c.method = method;
            c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
            const std::string label = std::to_string(row.tF) + " F, march " + std::to_string(method);
            kaw::platform::testing::MessageRecorder messages;
            const Outcome r = Solved(c);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.messages, 0) << label;
            EXPECT_FALSE(r.choked) << label;
            EXPECT_REL(row.unknown == 1 ? r.flow : r.p1, row.if97, row.tolerance) << label;
        }
    }
}

// Superheated steam 7 F above its saturation line at the inlet, choked at its exit: 0.00488944 lbm/s
// of 257.836 F steam through 0.29 in x 81.15 ft, f 0.0261, to 2.59452 psia, the pressure drop
// unknown. IF-97's march (steam_pipe_march.py) chokes from 30.7951 psia, at 2.5825 psia. The
// search's state of the flow at the back pressure, which lies past the choke, was sought up to
// Mach 1, where h0 - c^2/2 lies past the vapour's saturation line, and the run ended in "The water
// flashes to steam in the pipe at 2.6 psia".
TEST(SolverCases, SuperheatedSteamChokedNearItsSaturationLineMeetsIF97) {
    for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
        PipeCase c = CompressedWaterCase();
        c.unknown = 0;
        c.flow = 0.00488944;
        c.fixedPressure = 2.59452;
        c.temperatureF = 257.836;
        c.diameterInches = 0.289808;
        c.lengthFeet = 81.1536;
        c.roughness = 0.0261007f;
        c.method = method;
        c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
        kaw::platform::testing::MessageRecorder messages;
        const Outcome r = Solved(c);
        ASSERT_EQ(r.status, 0) << method << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.messages, 0) << method;
        EXPECT_TRUE(r.choked) << method;
        EXPECT_REL(r.p1, 30.7951, 2e-3) << method;
    }
}

// Water whose flow search's trials take it out of the steam library's range of temperature (32 to
// 1500 F) by their heat transfer, the flow unknown, against IF-97's march (steam_pipe_march.py):
// 55.7 F water from 41.4447 psia static through 9.56 in x 265.3 ft, f 0.013421, cooled by 6.78276
// Btu/s-ft2, to 19.1302 psia (IF-97 847.636 lbm/s; trials below some 110 lbm/s cool it to
// freezing), and 1191.3 F steam from 4.73522 psia stagnation through 0.585 in x 2.455 ft, f
// 0.0348, heated by 2.20098 Btu/s-ft2, to 2.44666 psia (IF-97 0.00806858 lbm/s; small trials heat
// it past 1500 F); and 637.8 F steam from 1.82483 psia static (515 F superheated) through 0.676 in
// x 21.69 ft, f 0.012, cooled by 0.124687 Btu/s-ft2, to 0.560834 psia (IF-97 0.00488362 lbm/s; a
// trial of half that flow loses 240 Btu/lbm and condenses); and water heated to its saturation
// line above the exit: 62.7 F water from 0.820744 psia static through 2.26684 in x 2.43162 ft, f
// 0.0212298, heated by 97.9049 Btu/s-ft2, to 0.7706 psia (IF-97 9.058026 lbm/s, 78.3 F at the
// exit; smaller trials flash at 0.8 psia), and 46.6 F water from 10.9159 psia stagnation through
// 2.90409 in x 17.6444 ft, f 0.0291289, heated by 27.5677 Btu/s-ft2, to 4.89453 psia (IF-97
// 48.559786 lbm/s; the first trial's exit enthalpy is two-phase at the back pressure). Such a
// trial is too little flow for the pipe's heat, as a gas's trial cooled out of its gas states; it
// ended the run in "The steam library could not evaluate the sound speed of water at 41.21483
// psia and 491.67 deg. R", the cp at 1959.7 R, "The steam condenses in the pipe at 1.8 psia", and
// "The water flashes to steam in the pipe at 0.8 psia" (and at 4.9 psia). Not so steam from
// 3.74853 psia stagnation at 155.983 F (5.4 F superheated) through 19.1032 in x 21,666.3 ft, f
// 0.0308576, cooled through 0.000694275 Btu/hr-ft2-R towards 110.34 F, to 0.399394 psia (IF-97
// 1.284340 lbm/s, 135.5 F at the exit): its cooling takes out at most 0.001 Btu/lbm, and a trial
// above the answer condenses at 2.0 psia by its velocity head alone, too much flow; taken for
// steam condensed by its cooling, it ended the run in "The steam condenses in the pipe at 2.0
// psia".
TEST(SolverCases, WaterHeatedOrCooledPastItsRangeOrPhaseByATrialMeetsIF97) {
    struct Row {
        double inletPsia, tF;
        bool stagnation;
        double diameterInches, lengthFeet;
        float f, heatFlux;  // Btu/s-ft2, or a U-value (Btu/hr-ft2-R) where an ambient is given
        double exit, if97Flow;
        float ambientF = 0;
        double tolerance = 5e-4;
    };
    constexpr Row kRows[] = {{41.4447, 55.6649, false, 9.56285, 265.3, 0.013421f, -6.78276f, 19.1302, 847.6357},
                             {4.73522, 1191.28, true, 0.584758, 2.45483, 0.0348228f, 2.20098f, 2.44666, 0.008068577},
                             {1.82483, 637.844, false, 0.675565, 21.6891, 0.012009f, -0.124687f, 0.560834, 0.00488362},
                             {0.820744, 62.6641, false, 2.26684, 2.43162, 0.0212298f, 97.9049f, 0.7706, 9.058025857},
                             {10.9159, 46.559, true, 2.90409, 17.6444, 0.0291289f, 27.5677f, 4.89453, 48.55978556},
                             // (The Mach-number march's steps of 0.01: 0.11 % low.)
                             {3.74853, 155.983, true, 19.1032, 21666.3, 0.0308576f, 0.000694275f, 0.399394, 1.28434,
                              110.34f, 2e-3}};
    for (const Row& row : kRows) {
        for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
            PipeCase c = CompressedWaterCase();
            c.fixedPressure = row.inletPsia;
            c.temperatureF = row.tF;
            c.fixedStagnation = c.temperatureStagnation = row.stagnation;
            c.diameterInches = row.diameterInches;
            c.lengthFeet = row.lengthFeet;
            c.roughness = row.f;
            c.heatModel = row.ambientF != 0 ? kp::kGeneralHeatTransfer : kp::kConstantHeatFlux;
            c.heatValue = row.heatFlux;
            c.ambientF = row.ambientF;
            c.exitPressure = row.exit;
            c.method = method;
            c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
            const std::string label = std::to_string(row.tF) + " F, march " + std::to_string(method);
            kaw::platform::testing::MessageRecorder messages;
            const Outcome r = Solved(c);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.messages, 0) << label;
            EXPECT_FALSE(r.choked) << label;
            EXPECT_REL(r.flow, row.if97Flow, row.tolerance) << label;
        }
    }
}

// Superheated steam from 518.35 psia and 494.4 F static (23 F above its saturation line) through
// 4.86 in x 34,479 ft, f 0.015757, to 9.84 psia, the flow unknown: IF-97's march chokes at 5.59481
// lbm/s, at 11.445 psia and 257.3 F, 58 F above the line. The sonic state of the search's first
// trials, found from a start hotter than itself, took the velocity head of that start's sonic speed
// past the line, and the run ended in "The steam condenses in the pipe at 44.3 psia" (100 F above
// it there).
TEST(SolverCases, SuperheatedSteamWhoseSonicStatesStartPastItsSaturationLineMeetsIF97) {
    for (const int16_t method : {kp::kLengthMarch, kp::kMachNumberMarch}) {
        PipeCase c = CompressedWaterCase();
        c.fixedPressure = 518.35;
        c.temperatureF = 494.392;
        c.diameterInches = 4.8588;
        c.lengthFeet = 34479;
        c.roughness = 0.015757f;
        c.exitPressure = 9.84052;
        c.method = method;
        c.segments = method == kp::kLengthMarch ? 20.0f : 0.01f;
        kaw::platform::testing::MessageRecorder messages;
        const Outcome r = Solved(c);
        ASSERT_EQ(r.status, 0) << method << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.messages, 0) << method;
        EXPECT_TRUE(r.choked) << method;
        EXPECT_REL(r.flow, 5.59481, 2e-3) << method;
    }
}

// Steam 0.23 F above its saturation line from 189.212 psia static at 377.424 F through 0.64998 in x
// 13,239.3 ft (L/D 244,000), f 0.033669, to 3.48656 psia, the flow unknown: IF-97's march
// (steam_pipe_march.py) passes 0.0153011 lbm/s, its exit at Mach 0.51, unchoked. On 20 segments
// the last one, from Mach 0.042, has no end state of its own length, and from a trial flow of
// 0.0152853 lbm/s up it was marched in Mach steps of 0.01 from there, which choked within it, while
// a hair less flow (its first trial without a state, halved) ended at Mach 0.35 and 5.2 psia: the
// run reported that flow choked, at an exit of 5.197 psia, and the march of that flow with the
// pressure drop unknown was refused as choked at 3.10 psia stagnation. Each march meets IF-97 and
// its twin, the reported flow with the pressure drop unknown, returns the typed inlet.
TEST(SolverCases, SteamWhoseLastCoarseSegmentHasNoEndStateOfItsLengthMeetsIF97) {
    struct Row {
        int16_t method;
        float segments;
        double tolerance;  // of the flow against IF-97: the equal segments' own error at 20
    };
    constexpr Row kRows[] = {{kp::kLengthMarch, 20, 1.5e-3},
                             {kp::kLengthMarch, 100, 5e-4},
                             {kp::kLengthMarch, 400, 5e-4},
                             {kp::kMachNumberMarch, 0.01f, 5e-4}};
    for (const Row& row : kRows) {
        PipeCase c = CompressedWaterCase();
        c.fixedPressure = 189.212;
        c.temperatureF = 377.424;
        c.diameterInches = 0.64998;
        c.lengthFeet = 13239.3;
        c.roughness = 0.033669f;
        c.exitPressure = 3.48656;
        c.method = row.method;
        c.segments = row.segments;
        const std::string label = std::to_string(row.method) + "/" + std::to_string(row.segments);
        kaw::platform::testing::MessageRecorder messages;
        const Outcome r = Solved(c);
        ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.messages, 0) << label;
        EXPECT_FALSE(r.choked) << label;
        EXPECT_REL(r.flow, 0.0153011, row.tolerance) << label;
        EXPECT_REL(r.p2, 3.48656, 1e-6) << label;

        PipeCase twin = c;
        twin.unknown = 0;
        twin.flow = r.flow;
        twin.fixedPressure = c.exitPressure;
        const Outcome t = Solved(twin);
        ASSERT_EQ(t.status, 0) << label << " twin: " << t.lines.join('|').toStdString();
        EXPECT_FALSE(t.choked) << label;
        EXPECT_REL(t.p1, 189.212, 1e-4) << label;
    }
}

namespace {

// The shipped Air, its cp a curve in T, cooled by a constant heat flux of 1 Btu/s-ft2 in a 4 in
// pipe, f 0.018, 0.5 lbm/s from 70 F stagnation to 14.7 psia static, the pressure drop unknown:
// pi D q / m = 2.0944 Btu/lbm taken out per foot. The air's enthalpy by its reference model,
// h(T) = href + (T - Tref) cp((Tref + T)/2) with the curve of data/KAW_Comp2.DAT (K, kJ/kg-K;
// 1 kJ/kg = 0.9484607/2.204623 Btu/lbm), is 126.8250 Btu/lbm at 529.67 R and 0.0841 at 1 R: the
// flow's heat is spent 60.514 ft down the pipe (to 0.001 R at 60.629 ft).
PipeCase CooledAir(double lengthFeet, int16_t state = kIdealGas) {
    PipeCase c;
    c.fluid = ShippedFluid(QStringLiteral("Air"));
    c.fluid.EquationOfState = state;
    c.fluid.Z = 0.95f;
    c.flow = 0.5;
    c.fixedPressure = 14.7;
    c.diameterInches = 4;
    c.lengthFeet = lengthFeet;
    c.roughness = 0.018f;
    c.heatModel = kp::kConstantHeatFlux;
    c.heatValue = -1;
    return c;
}

struct March {
    int16_t method;
    float segments;
    const char* name;
};
constexpr March kMarches[] = {{kp::kLengthMarch, 20, "20 segments"},
                              {kp::kLengthMarch, 400, "400 segments"},
                              {kp::kMachNumberMarch, 0.01f, "Mach 0.01"},
                              {kp::kMachNumberMarch, 0.001f, "Mach 0.001"}};
// The length march at 20 to 1600 segments and the Mach-number march at 0.01 to 0.0005.
constexpr March kEveryMarch[] = {
    {kp::kLengthMarch, 20, "20 segments"},       {kp::kLengthMarch, 100, "100 segments"},
    {kp::kLengthMarch, 400, "400 segments"},     {kp::kLengthMarch, 1600, "1600 segments"},
    {kp::kMachNumberMarch, 0.01f, "Mach 0.01"},  {kp::kMachNumberMarch, 0.005f, "Mach 0.005"},
    {kp::kMachNumberMarch, 0.002f, "Mach 0.002"}, {kp::kMachNumberMarch, 0.001f, "Mach 0.001"},
    {kp::kMachNumberMarch, 0.0005f, "Mach 0.0005"}};

// Up to where its heat is spent the air solves, its exit at the temperature at which the fluid's
// curve gives the energy balance's enthalpy (92.4524 R after 50 ft, 2.8600 R after 60.3 ft), and
// the along-the-pipe table's run ends there too; beyond it the run ends in the reason, on every
// march. The reference inverse of a cp curve keeps its temperature at 0.001 R or above: the 200 ft
// pipe "solved" at 0.001 R (-459.669 F, 39,667 lbm/ft3), 60.55 ft, whose exit enthalpy lies
// between the curve's at 0.001 R and at 1 R, at a fraction of 1 R.
TEST(SolverCases, ACooledGasSolvesUntilItsHeatIsSpent) {
    struct Row {
        double length, exitRankine;  // 0: refused
    };
    constexpr Row kRows[] = {{50, 92.4524}, {60.3, 2.8600}, {60.55, 0}, {200, 0}};
    for (const Row& row : kRows) {
        for (const March& march : kMarches) {
            PipeCase c = CooledAir(row.length);
            // The energy balance below the shipped data's 200 K is what these rows test: the data
            // are taken down to 0 K (with the shipped range the solved pipes are refused naming it:
            // AGasCooledBelowItsDataIsRefusedNamingTheirRange).
            c.fluid.MinTemp = 0;
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::to_string(row.length) + " ft, " + march.name;
            CompressibleSolver solver;
            const Outcome r = Solved(c, solver);
            if (row.exitRankine == 0) {
                EXPECT_NE(r.status, 0) << label;
                EXPECT_EQ(r.messages, 1) << label;
                const QString lines = r.lines.join('|');
                EXPECT_TRUE(lines.contains(QStringLiteral("The gas is cooled to absolute zero in the pipe")))
                    << label << ": " << lines.toStdString();
                continue;
            }
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_REL(solver.PipeEndStaticTemperature(1, 2), row.exitRankine, 1e-3) << label;
            FakeHost host;
            CaseRun run = Build(c);
            ASSERT_TRUE(solver.RecordInternalResults(run.inputs, host)) << label;
            EXPECT_REL(solver.State().InternalResults.back().TStatic, row.exitRankine, 1e-3) << label;
        }
    }
}

// The refusal of a gas that its cooling takes out of its vapour states.
constexpr const char* kCondenses =
    "The gas condenses in the pipe: its heat transfer takes more heat than the flow carries as a gas";

// A run refused with the reason given, having asked nothing.
void ExpectRefusedWith(const CaseOutcome& r, const QString& reason, const std::string& label) {
    EXPECT_NE(r.status, 0) << label << ": " << r.flow << " lbm/s, inlet " << r.inletStatic << " psia";
    EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
    EXPECT_TRUE(r.lines.join(' ').contains(reason)) << label << ": " << r.lines.join('|').toStdString();
}

// Pipes whose cooling takes more heat than the flow carries end in the reason on every march and
// ask nothing: a gas that cannot condense in its model (ideal, a constant Z) is cooled to absolute
// zero, a Redlich-Kwong or three-parameter gas leaves its vapour states. With the flow unknown from
// 20 psia, a trial flow cooled out is answered by more flow; at 50 Btu/s-ft2 no flow that the inlet
// passes carries the 10,472 Btu/s, and at 2 Btu/s-ft2 the flows that carry 419 Btu/s down to 1 R
// (3.305 lbm/s from 70 F stagnation, a little less from 70 F static) need more than 20 psia at the
// inlet (3.25 lbm/s from 70 F static: 21.16 psia, a given flow's run), so that those that stay a
// gas fall below the exit's 14.7 psia and those that would meet it cool out. Before, the 200 ft
// pipe solved at 0.001 R (ideal, constant Z; Redlich-Kwong on its Mach-number marches, at 71.6
// lbm/ft3 past its vapour branch), and the three-parameter gas's Mach steps of 0.001 (with the
// flow unknown of 0.01 as well) ended in "Invalid procedure call or argument" (a Mach step of
// 6e-148 ft took on its failed trial's state, Z -4.8e6 at 0.1 R; with the flow unknown a trial's
// passes went round past the gas for 500 passes and asked); at 60.5 ft the Redlich-Kwong air's Mach steps of 0.001 solved at 1.12 R with a Z of
// 0.4997, on its co-volume (B 0.4982), after 4 questions; at 50 Btu/s-ft2 the ideal and constant-Z
// air choked at 10.03 lbm/s with its exit at 0.025 psia, the Redlich-Kwong air choked on 20
// segments and passed 8.32 lbm/s on the Mach-number march; at 2 Btu/s-ft2 the ideal air solved at
// 3.07 lbm/s and 0.001 R, and with that refused, its search closed on the flows cooled out and
// passed 3.285 lbm/s with its exit at 12.12 psia (Mach steps of 0.001).
TEST(SolverCases, AGasCooledPastItsHeatEndsInTheReason) {
    const QString zero = QStringLiteral("The gas is cooled to absolute zero in the pipe: its heat transfer takes "
                                        "more heat than the flow carries");
    const QString condenses = QString::fromLatin1(kCondenses);
    struct Row {
        const char* name;
        int16_t state;
        bool flowUnknown, stagnationInlet;
        float flux;  // Btu/s-ft2
        double length;
    };
    constexpr Row kRows[] = {
        {"ideal", kIdealGas, false, true, -1, 200},
        {"constant Z, static inlet", kConstantZ, false, false, -1, 200},
        {"Redlich-Kwong", kRedlichKwong, false, true, -1, 200},
        {"Redlich-Kwong, 60.5 ft", kRedlichKwong, false, true, -1, 60.5},
        {"three-parameter, static inlet", kThreeParameter, false, false, -1, 200},
        {"ideal, flow unknown", kIdealGas, true, true, -50, 200},
        {"ideal, flow unknown, static inlet, 2 Btu/s-ft2", kIdealGas, true, false, -2, 200},
        {"constant Z, flow unknown, static inlet", kConstantZ, true, false, -50, 200},
        {"Redlich-Kwong, flow unknown, static inlet", kRedlichKwong, true, false, -50, 200},
        {"three-parameter, flow unknown", kThreeParameter, true, true, -50, 200},
        {"three-parameter, flow unknown, static inlet", kThreeParameter, true, false, -50, 200},
    };
    for (const Row& row : kRows) {
        for (const March& march : kMarches) {
            PipeCase c = CooledAir(row.length, row.state);
            c.heatValue = row.flux;
            c.temperatureStagnation = row.stagnationInlet;
            if (row.flowUnknown) MakeFlowUnknown(c, 20);
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(row.name) + ", " + march.name;
            ExpectRefusedWith(RunCase(c), row.state == kIdealGas || row.state == kConstantZ ? zero : condenses, label);
        }
    }
}

// CO2 under Redlich-Kwong (the published constants) at 378.5 psia and 43.4 F, cooled through a
// U-value of 39.65 Btu/hr-ft2-R towards -54.58 F (a transfer unit of some 55 ft) in 2.85 in x
// 62,218 ft, f 0.008236, to 259.28 psia. At the ambient its vapour branch ends at 377.84 psia (the
// cubic's spinodal), within 1 psi of the pressure the pipe holds over its first few hundred feet:
// the conservation laws marched with this gas (RK4 of 0.5 ft on the slopes of
// model_gas_march.py) leave the states whose exponent, the density's difference over +-1 psi,
// spans vapour 260 to 465 ft along at every flow from 2.0 to 3.0 lbm/s (at 377.4-378.2 psia and
// -54.1 to -54.4 F), and 3.2 lbm/s stays a gas: the flow that meets the exit (2.241 lbm/s on the
// fine marches) condenses, and so does that flow given, whatever inlet meets the exit. Before,
// 20 to 6,400 segments and the Mach-number march at 0.002 and 0.001 solved it at 2.178-2.2417
// lbm/s: the gas was taken past the branch's end within a step (the first of 20 segments, 3,111
// ft, one step to -21.9 F and 372.0 psia), or came within 0.05 psi of it, where the difference
// spans no vapour (6,400 segments); 0.01 asked code 308 before it refused; the flow given solved
// at inlets of 378.49 to 383.46 psia.
TEST(SolverCases, AGasCooledToItsVapourBranchEndCondensesOnEveryMarch) {
    struct Row {
        const char* name;
        int unknown;      // 1 the flow, 0 the inlet pressure
        bool stagnation;  // the inlet's kind
        double value;     // the inlet pressure (psia) or the flow (lbm/s)
    };
    constexpr Row kRows[] = {{"flow unknown, static inlet", 1, false, 378.51},
                             {"flow unknown, stagnation inlet", 1, true, 378.58},
                             {"flow given", 0, false, 2.2414}};
    PipeCase co2;
    co2.fluid = DrawnGas(44.01f, 0.203f, 547.5f, 1071, 0.224f, kRedlichKwong, 9e-6f, 0);
    co2.temperatureF = 43.353;
    co2.diameterInches = 2.8503;
    co2.lengthFeet = 62218.4;
    co2.roughness = 0.008236f;
    co2.heatModel = kp::kGeneralHeatTransfer;
    co2.heatValue = 39.65f;
    co2.ambientF = -54.58f;
    for (const Row& row : kRows) {
        for (const March& march : kEveryMarch) {
            PipeCase c = co2;
            c.unknown = row.unknown;
            c.temperatureStagnation = c.fixedStagnation = row.stagnation;
            if (row.unknown == 1) {
                c.fixedPressure = row.value;
                c.exitPressure = 259.28;
            } else {
                c.flow = row.value;
                c.fixedPressure = 259.28;
            }
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(row.name) + ", " + march.name;
            ExpectRefusedWith(RunCase(c), QString::fromLatin1(kCondenses), label);
        }
    }
}

// A heavy gas under the three-parameter form (MW 244.728, cp 0.0368833, Tc 64.5004 R, Pc 468.326 psia,
// acentric factor -0.0667486) from 100 psia static at 240.33 F through 2 in x 5 ft, f 0.02, cooled by
// 44.894 Btu/s-ft2, to 101.0364 psia static. With a negative acentric factor the virial form's B
// falls with the temperature below Tr 0.36, and where Pr (-dB/dTr) reaches 1 (20.8 R at 103 psia
// here) its density rises with the temperature: no gas. The conservation laws marched with this
// gas (model_gas_march.py, its gas states ending there) meet the exit at 15.174262 lbm/s (the
// exit at Mach 0.419, 502 R); below 4.6755 lbm/s the heat flux takes every trial past those
// states. A flow of 4.62 lbm/s given leaves h0 = 0.4 Btu/lbm above h(0 R) at the exit whatever its
// inlet pressure, a static temperature of 12 R at most, where the form has no gas above 1.9 psia:
// it condenses. Before, its trials below the answer passed with their exits at 10-65 R (Z up to
// 33), or "choked" at the march's singular point there (Mach 0.08), and the flow search closed on
// it: "choked" at 4.5855-4.6029 lbm/s on every march after 12,800-20,700 questions (1.8-6.6 s a
// run); the flow given solved at 98.84-98.86 psia with its exit at 12 R.
TEST(SolverCases, AThreeParameterGasWhoseDensityRisesWithItsTemperatureIsNoGas) {
    PipeCase heavy;
    heavy.fluid = DrawnGas(244.728f, 0.0368833f, 64.5004f, 468.326f, -0.0667486f, kThreeParameter, 1e-5f, 0);
    heavy.temperatureF = 240.33;
    heavy.temperatureStagnation = false;
    heavy.diameterInches = 2;
    heavy.lengthFeet = 5;
    heavy.roughness = 0.02f;
    heavy.heatModel = kp::kConstantHeatFlux;
    heavy.heatValue = -44.894f;
    for (const March& march : kEveryMarch) {
        PipeCase c = heavy;
        c.method = march.method;
        c.segments = march.segments;
        c.unknown = 1;
        c.fixedPressure = 100;
        c.exitPressure = 101.0364;
        const CaseOutcome r = RunCase(c, 10);
        ASSERT_EQ(r.status, 0) << march.name << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.questions, 0) << march.name << ": " << r.lines.join('|').toStdString();
        EXPECT_FALSE(r.choked) << march.name << ": " << r.flow << " lbm/s";
        EXPECT_REL(r.flow, 15.174262, 1e-4) << march.name;
        EXPECT_NEAR(r.exitMach, 0.4192, 1e-3) << march.name;

        c.unknown = 0;
        c.flow = 4.62;
        c.fixedPressure = 101.0364;
        ExpectRefusedWith(RunCase(c, 10), QString::fromLatin1(kCondenses), std::string("4.62 lbm/s, ") + march.name);
    }
}

// A pipe of the steam library's water, its friction factor given; heat: a constant heat flux
// (Btu/s-ft2), 0 adiabatic. flowUnknown: `value` is the inlet pressure (psia, of the inlet's kind),
// else the flow (lbm/s) whose inlet pressure is sought.
struct WaterPipe {
    const char* name;
    bool flowUnknown, stagnation;
    double value, tF, diameterInches, lengthFeet;
    float f, heatFlux;
    double exit;   // psia, static
    double if97;   // the flow (lbm/s) or the inlet's static pressure (psia)
};

PipeCase WaterPipeCase(const WaterPipe& row, const March& march) {
    PipeCase c = CompressedWaterCase();
    c.unknown = row.flowUnknown ? 1 : 0;
    c.flow = row.flowUnknown ? 0 : row.value;
    c.fixedPressure = row.flowUnknown ? row.value : row.exit;
    c.fixedStagnation = row.flowUnknown && row.stagnation;
    c.temperatureStagnation = row.stagnation;
    c.exitPressure = row.exit;
    c.temperatureF = row.tF;
    c.diameterInches = row.diameterInches;
    c.lengthFeet = row.lengthFeet;
    c.roughness = row.f;
    if (row.heatFlux != 0) {
        c.heatModel = kp::kConstantHeatFlux;
        c.heatValue = row.heatFlux;
    }
    c.method = march.method;
    c.segments = march.segments;
    return c;
}

// Whether the run solved; it asked nothing and showed no message either way.
bool SolvedAskingNothing(const CaseOutcome& r, const std::string& label) {
    EXPECT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
    EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
    EXPECT_EQ(r.messages, 0) << label << ": " << r.messageTexts.join('|').toStdString();
    return r.status == 0;
}

// The pipe run on one march: whether it solved asking nothing and showing no message, unchoked.
bool SolvedUnchokedOn(PipeCase c, const March& march, const std::string& label, CaseOutcome& r) {
    c.method = march.method;
    c.segments = march.segments;
    r = RunCase(c);
    if (!SolvedAskingNothing(r, label)) return false;
    EXPECT_FALSE(r.choked) << label;
    return true;
}

// A water pipe run through a U-value to the given ambient, expected to solve asking nothing and
// showing no message.
CaseOutcome RunWaterThroughUValue(PipeCase c, float u, float ambientF, const std::string& label) {
    c.heatModel = kp::kGeneralHeatTransfer;
    c.heatValue = u;
    c.ambientF = ambientF;
    const CaseOutcome r = RunCase(c);
    SolvedAskingNothing(r, label);
    return r;
}

// Each pipe solved on every march, asking nothing and showing no message, within tolerance of
// IF-97's march (steam_pipe_march.py, the friction factors given; the equal segments' own error at
// 20 segments is up to some 0.05 % on these pipes).
void ExpectWaterPipesMeetIF97(const std::vector<WaterPipe>& rows, double tolerance) {
    for (const WaterPipe& row : rows) {
        for (const March& march : kMarches) {
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunCase(WaterPipeCase(row, march));
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.messages, 0) << label << ": " << r.messageTexts.join('|').toStdString();
            EXPECT_FALSE(r.choked) << label;
            EXPECT_REL(row.flowUnknown ? r.flow : r.inletStatic, row.if97, tolerance) << label;
        }
    }
}

// Air at 7.9 to 8.3 lbm/s cooled by 5 Btu/s-ft2 through 4 in x 200 ft, smooth, from 70 F static to
// 14.7 psia static, the pressure drop unknown: the heat flux takes nearly all the flow's heat (1,047
// Btu/s; the flow carries some 1,070 above absolute zero at its inlet's Mach 0.5), and where the
// pipe chokes its exit's stagnation state is 10.7 R at 3.92 psia, below the back pressure. Such a
// flow does not discharge: refused on every march saying so, asking nothing. It was reported
// choked, inlet 31.0 to 33.2 psia, its exit at 2.08 psia static, the Mach steps of 0.001 after 39
// questions and 5.3 s (their heat-bounded segments of 0.013 ft near Mach 0.92, 22,000 of them in
// the upstream search's trials; no segment is now shorter than L/1600). Its stagnation twin is
// cooled to absolute zero, but for 8.3 lbm/s, which carries 1,056 Btu/s and does not discharge
// either (3.4 R, 2.28 psia at its choked exit). So it is for an air whose property data reach
// those states (the shipped Air's cp curve, its data's range taken down to 0 K). The shipped Air
// itself, whose data end at 360 R, is cooled far below them on the march to that choke (the gas
// model's march: 10.8 R at 8 lbm/s, 29.3 R at 8.3 lbm/s), and is refused naming its data, as a
// march that leaves them without choking is: it was refused as not discharging, its choke worked
// out at a state that is no state of the fluid.
TEST(SolverCases, ACooledFlowWhoseExitStagnationPressureIsUnderTheBackPressureDoesNotDischarge) {
    for (const bool dataReachZero : {true, false}) {
        for (const double flow : {7.9, 8.0, 8.3}) {
            for (const bool stagnation : {false, true}) {
                for (const March& march : kMarches) {
                    PipeCase c = FourInchHeatFluxPipe(flow, -5, stagnation);
                    c.fluid = ShippedFluid(QStringLiteral("Air"));
                    if (dataReachZero) c.fluid.MinTemp = 0;
                    c.method = march.method;
                    c.segments = march.segments;
                    const std::string label = std::to_string(flow) + (stagnation ? " stagnation, " : " static, ") +
                                              march.name + (dataReachZero ? ", data from 0 K" : ", shipped data");
                    const CaseOutcome r = RunCase(c);
                    EXPECT_NE(r.status, 0) << label;
                    EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
                    // 8.3 lbm/s from 70 F stagnation carries 1,056 Btu/s, more than the pipe takes.
                    const QString reason =
                        stagnation && flow < 8.2 ? QStringLiteral("The gas is cooled to absolute zero in the pipe")
                        : dataReachZero
                            ? QStringLiteral("The flow cannot leave the pipe against its back pressure: choked at the "
                                             "exit, its stagnation pressure")
                            : QStringLiteral("The gas is cooled below the range of its property data: its static "
                                             "temperature in the pipe falls to");
                    EXPECT_TRUE(r.lines.join(' ').contains(reason)) << label << ": " << r.lines.join('|').toStdString();
                }
            }
        }
    }
}

// The shipped fluids (data of 200 to 600 K) cooled by a heat flux through 4 in x 200 ft, smooth,
// from 70 F into 14.7 psia, the pressure drop unknown, where the answer of the gas model chokes
// at the exit far below the data: 9 lbm/s of Air from 70 F at rest cooled by 5 Btu/s-ft2 (the
// reference march of its answer, 35.4309 psia at the inlet, falls to 43.28 R), its twins of 10 lbm/s
// cooled by 6 Btu/s-ft2 (5.63 R) and of 11 lbm/s from a static inlet (74.36 R), and Nitrogen at 8
// lbm/s (3.34 R). Each was refused as "choked at the exit, its stagnation pressure there is 8.956
// psia (at 44.06 deg. R), below the back pressure", a choke worked out past the data, where the
// twins that do not choke are refused naming the data. Each is now refused naming the data and the
// lowest static temperature its march reaches (the reference: sweep_regions.data_end_reference,
// the gas model's march with the fluid's own cp curve), on every march, asking nothing: the Mach
// steps of 0.001 of the first asked "Stagnation Pressure -- Code # 204" in a trial's last step at
// Mach 0.976 and 140 R, its end stagnation pressure cycling within 1.7e-6 of itself.
TEST(SolverCases, AChokeReachedOnlyBelowTheDataIsRefusedNamingThem) {
    struct Row {
        const char* fluid;
        double flow;
        bool stagnation;
        float heatFlux;
        double lowest;  // R, the reference march's lowest static temperature
    };
    constexpr Row kRows[] = {{"Air", 9, true, -5, 43.275},
                             {"Air", 10, true, -6, 5.630},
                             {"Air", 11, false, -6, 74.357},
                             {"Nitrogen", 8, true, -5, 3.336}};
    for (const Row& row : kRows) {
        for (const March& march : kEveryMarch) {
            // The first pipe on every march, its twins on 20 and 400 segments and Mach steps of 0.01.
            if (&row != &kRows[0] && march.segments != 20 && march.segments != 400 && march.segments != 0.01f) continue;
            PipeCase c = FourInchHeatFluxPipe(row.flow, row.heatFlux, row.stagnation);
            c.fluid = ShippedFluid(QString::fromLatin1(row.fluid));
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(row.fluid) + " " + std::to_string(row.flow) + ", " + march.name;
            const CaseOutcome r = RunCase(c);
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
            ASSERT_EQ(r.messages, 1) << label << ": " << r.lines.join('|').toStdString();
            const QString& said = r.messageTexts.front();
            EXPECT_TRUE(said.contains(QStringLiteral("The gas is cooled below the range of its property data")) &&
                        said.contains(QStringLiteral("the data of %1 hold 200 to 600 deg. K (360.0 to 1080.0 deg. R)")
                                          .arg(QLatin1String(row.fluid))))
                << label << ": " << said.toStdString();
            const QRegularExpressionMatch reached =
                QRegularExpression(QStringLiteral("falls to ([0-9.]+) deg. R")).match(said);
            ASSERT_TRUE(reached.hasMatch()) << label << ": " << said.toStdString();
            // Near absolute zero the two marches' last steps to the choke part by a few tenths of a degree.
            EXPECT_NEAR(reached.captured(1).toDouble(), row.lowest, 0.5) << label;
        }
    }
}

// Coarse marches whose last segment starts about Mach 0.1, below a pipe's exit near its choke
// (86 % of the isothermal limit's f L/D): hydrogen of constant Z 0.905, isothermal at 58.1 F,
// 0.028064 lbm/s through 2.12 in x 14,280 ft, f 0.0162884, to 0.976848 psia, the pressure drop
// unknown, and its twins of another Z, of 100 segments, of Redlich-Kwong and the three-parameter
// form, of the ideal gas adiabatic, heated by a heat flux or through a U-value, of the flow unknown
// and of steam. A segment's trial that climbed to the choke from below Mach 0.1 was
// halved into sub-steps, from Mach 0.1 on it was taken in Mach steps of 0.01 (the coarse steps of
// the mean-Mach relation: some 0.14 of f L/D short over the climb from 0.1, where the exit lies
// 0.05 of it short of the choke). So the exit jumped with the inlet where the last segment's
// start crossed Mach 0.1, from a passing march to a choke: the pipe's inlet search closed on the
// jump and asked "Stagnation Pressure -- Code # 203" twice, its exit at 0.957866 psia for the
// typed 0.976848 (the first pipe), or was reported choked, its exit at 0.8423 psia below its back
// pressure (the second); the flow search met the exit off by up to 3 % without a question, and
// the steam's inlet search by 1 %. Each now meets its typed exit on every march, asking nothing,
// within the equal segments' own error of the reference march (model_gas_march.py; the steam's
// IF-97, steam_pipe_march.py).
TEST(SolverCases, ACoarseSegmentClimbingToItsChokeFromAboutMachPointOneMeetsTheExit) {
    struct Row {
        const char* name;
        int16_t state;      // kSteamEquation: the steam library's water
        float z;
        int heat;
        float heatValue;    // Btu/s-ft2, or of a U-value Btu/hr-ft2-R
        float ambient;      // deg. F: an isothermal wall's, a U-value's
        bool flowUnknown;
        double given;       // the flow (lbm/s) or, of the flow unknown, the inlet's static pressure (psia)
        double temperature;  // deg. F
        double length;      // ft
        float friction;
        double exit;        // psia, static
        double reference;   // the inlet's static pressure (psia) or the flow (lbm/s)
        float segments;     // the coarse march that met the jump
    };
    const Row rows[] = {
        {"constant Z 0.905", kConstantZ, 0.905f, kp::kIsothermal, 0, 58.1f, false, 0.028064, 58.1, 14280, 0.01628837f,
         0.976848, 30.575504, 20},
        {"constant Z 0.91, reported choked", kConstantZ, 0.91f, kp::kIsothermal, 0, 58.1f, false, 0.028064, 58.1, 14280,
         0.016299f, 0.976848, 30.669777, 20},
        {"constant Z 0.91, 100 segments", kConstantZ, 0.91f, kp::kIsothermal, 0, 58.1f, false, 0.028064, 58.1, 71400,
         0.01628837f, 0.976848, 68.395061, 100},
        {"Redlich-Kwong", kRedlichKwong, 1, kp::kIsothermal, 0, 58.1f, false, 0.028064, 58.1, 14280, 0.01629321f,
         0.976848, 32.159442, 20},
        {"three-parameter", kThreeParameter, 1, kp::kIsothermal, 0, 58.1f, false, 0.028064, 58.1, 14280, 0.01629266f,
         0.976848, 32.152494, 20},
        {"ideal, adiabatic", kIdealGas, 1, kp::kAdiabatic, 0, 0, false, 0.028064, 58.1, 14280, 0.01645043f, 0.976848,
         32.285877, 20},
        {"ideal, adiabatic, flow unknown", kIdealGas, 1, kp::kAdiabatic, 0, 0, true, 32.9, 58.1, 14280, 0.01645412f,
         0.976848, 0.02859483, 20},
        {"ideal, heated by 5e-4 Btu/s-ft2", kIdealGas, 1, kp::kConstantHeatFlux, 5e-4f, 0, false, 0.028064, 58.1, 14280,
         0.01642225f, 0.976848, 32.896709, 20},
        {"ideal, U-value 0.5 to 100 F", kIdealGas, 1, kp::kGeneralHeatTransfer, 0.5f, 100, false, 0.028064, 58.1, 14280,
         0.01645892f, 0.976848, 33.465533, 20},
        {"steam, adiabatic", kSteamEquation, 1, kp::kAdiabatic, 0, 0, false, 0.082, 400, 14280, 0.01755604f, 1.5,
         41.706244, 20},
    };
    for (const Row& row : rows) {
        for (const March& march : kEveryMarch) {
            // The first pipe on every march, its twins on the march that met the jump.
            if (&row != &rows[0] && !(march.method == kp::kLengthMarch && march.segments == row.segments)) continue;
            PipeCase c;
            if (row.state == kSteamEquation) {
                c.fluid = SteamFluid();
            } else {
                c.fluid = DrawnGas(2.016f, 3.43f, 59.9f, 188.1f, -0.216f, row.state, 5.46306e-6f, 6.94368e-9f);
                c.fluid.Z = row.z;
            }
            c.heatModel = row.heat;
            c.heatValue = row.heatValue;
            c.ambientF = row.ambient;
            c.temperatureF = row.temperature;
            c.temperatureStagnation = false;
            c.diameterInches = 2.12;
            c.lengthFeet = row.length;
            c.roughnessType = kp::kCompressibleExplicitFriction;
            c.roughness = row.friction;
            if (row.flowUnknown) {
                c.unknown = 1;
                c.fixedPressure = row.given;
                c.fixedStagnation = false;
                c.exitPressure = row.exit;
            } else {
                c.flow = row.given;
                c.fixedPressure = row.exit;
            }
            const std::string label = std::string(row.name) + ", " + march.name;
            CaseOutcome r;
            if (!SolvedUnchokedOn(c, march, label, r)) continue;
            EXPECT_REL(r.exitStatic, row.exit, 1e-6) << label;
            EXPECT_REL(r.marchEndStatic, row.exit, 1e-5) << label;
            // The equal segments' own error, first order in their count (some 6e-4 at 20 segments).
            const bool coarse = march.method == kp::kLengthMarch && march.segments <= row.segments;
            EXPECT_REL(row.flowUnknown ? r.flow : r.inletStatic, row.reference, coarse ? 1.5e-3 : 3e-4) << label;
        }
    }
}

// The shipped Nitrogen (data of 200 to 600 K) cooled by 5 Btu/s-ft2 through 4 in x 400 ft, smooth,
// from 70 F into 14.7 psia: 16 lbm/s from rest, the pressure drop unknown, and its twins from a
// static inlet and of the flow unknown from 100 psia, each cooled below its data on the march of
// its answer (to 3.4, 17.7 and 28.7 R); and 12 lbm/s, whose 1,590 Btu/s above absolute zero the
// pipe's 2,094 Btu/s outweigh. The searches' trials cooled far below the data end their Mach steps
// near Mach 1 in a step to the subsonic side whose passes go between two end states for good (Mach
// 0.984 and 0.991 at some 86 R, the cp curve extrapolated): 1600 segments and the Mach-number
// marches asked "Stagnation Pressure -- Code # 204" (or 304) 1 to 7 times before the refusal. Each
// is refused on every march, naming the data (or absolute zero), asking nothing.
TEST(SolverCases, ATrialCooledFarBelowTheDataAsksNothingOnItsStepsNearMachOne) {
    struct Row {
        const char* name;
        double flow;      // lbm/s; 0: the flow unknown from 100 psia
        bool stagnation;  // the inlet's kind
        bool belowData;   // refused naming the data, else as cooled to absolute zero
    };
    constexpr Row kRows[] = {{"16 lbm/s from rest", 16, true, true},
                             {"16 lbm/s static inlet", 16, false, true},
                             {"flow unknown, 100 psia at rest", 0, true, true},
                             {"12 lbm/s from rest", 12, true, false}};
    const QString belowData = QStringLiteral(
        "The gas is cooled below the range of its property data: its static temperature in the pipe falls to");
    const QString ofNitrogen = QStringLiteral("the data of Nitrogen hold 200 to 600 deg. K (360.0 to 1080.0 deg. R)");
    const QString zero = QStringLiteral("The gas is cooled to absolute zero in the pipe");
    for (const Row& row : kRows) {
        for (const March& march : kEveryMarch) {
            PipeCase c = FourInchHeatFluxPipe(row.flow, -5, row.stagnation);
            c.fluid = ShippedFluid(QStringLiteral("Nitrogen"));
            c.lengthFeet = 400;
            if (row.flow == 0) MakeFlowUnknown(c, 100);
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunCase(c);
            ExpectRefusedWith(r, row.belowData ? belowData : zero, label);
            EXPECT_EQ(r.messages, 1) << label << ": " << r.messageTexts.join('|').toStdString();
            if (row.belowData) {
                EXPECT_TRUE(r.lines.join(' ').contains(ofNitrogen)) << label << ": " << r.lines.join('|').toStdString();
            }
        }
    }
}

// Low-pressure steam whose searches' trials expand below the steam library's lowest pressure,
// 0.1 psia, or condense there by their velocity head. 433 F steam from 3.175 psia through 2.79 in x
// 20,000 ft, cooled by 1.2e-6 Btu/s-ft2, to 3.139 psia, the flow unknown: its first trials, of a
// Mach-0.1 flow, fell below 0.1 psia, and the run ended on every march in "The steam library could
// not evaluate the sound speed of water at 0.09985894 psia". 170 F steam at 3.099 psia through 0.76
// in x 50,842 ft: a trial condensed at 0.1 psia, and the pipe, its heat flux 2.8e-8 Btu/s-ft2,
// was refused as condensed there. 667 F steam at rest through 1.3 in x 16,764 ft, 0.000318 lbm/s to
// 0.307 psia, the inlet pressure unknown: the search's first inlet, at the exit's pressure, fell
// below 0.1 psia. A trial that leaves the range there, or changes phase below the target
// pressure, has fallen past the target: too much flow, too low an inlet.
TEST(SolverCases, SteamTrialsBelowTheLibrarysLowestPressureMeetIF97) {
    ExpectWaterPipesMeetIF97(
        {{"433 F steam, 20,000 ft, flow unknown", true, false, 3.17513, 432.97, 2.79247, 20000, 0.356f, -1.19e-6f,
          3.13936, 0.00035192977},
         {"170 F steam, 50,842 ft, flow unknown", true, false, 3.09895, 170.059, 0.763329, 50842, 0.0161209f,
          2.83345e-8f, 3.09403, 1.69609774e-05},
         {"667 F steam, inlet pressure unknown", false, true, 0.000318032, 667.007, 1.30128, 16763.5, 0.0199278f, 0,
          0.307494, 0.789912706}},
        1e-3);
}

// Steam cooled through a U-value near the library's lowest pressure: 1.77929e-5 lbm/s (and
// 1.77928e-5) from 170.97 F static through 1.41073 in x 20,000 ft, f 0.0114858, U 2.3823e-6
// Btu/hr-ft2-R to 91.51 F, to 0.102395 psia static, the inlet pressure unknown (Mach 0.0039; its
// Mach number falls along the pipe). The Mach-number march's next Mach number up, 2.5 % above the
// last, lies 2.5 % lower in pressure, below 0.1 psia near the exit: its steps' trials closed on the
// range's edge (a Mach step of 815 ft to 0.1000000 psia, the exit at 0.100001), and the inlet search
// took the library's refusals there for marches past the exit. At Mach 0.01 the first flow asked
// "Stagnation Pressure -- Code # 203" (error 2.3390E-2), the second came to 0.1045069 psia, its
// exit at 0.1025162 for the 0.102395 typed (IF-97: 0.1043880 and 0.1043880 psia,
// steam_pipe_march.py).
TEST(SolverCases, SteamMachStepsPastTheLibrarysLowestPressureNearTheExitMeetIF97) {
    struct Row {
        double flow;  // lbm/s
        double if97;  // the inlet's static pressure, psia
    };
    constexpr Row kRows[] = {{1.77929e-5, 0.1043880094}, {1.77928e-5, 0.1043879869}};
    constexpr March kSteps[] = {{kp::kLengthMarch, 20, "20 segments"},
                                {kp::kLengthMarch, 400, "400 segments"},
                                {kp::kMachNumberMarch, 0.01f, "Mach 0.01"},
                                {kp::kMachNumberMarch, 0.005f, "Mach 0.005"},
                                {kp::kMachNumberMarch, 0.002f, "Mach 0.002"},
                                {kp::kMachNumberMarch, 0.001f, "Mach 0.001"}};
    for (const Row& row : kRows) {
        for (const March& march : kSteps) {
            PipeCase c = CompressedWaterCase();
            c.unknown = 0;
            c.flow = row.flow;
            c.fixedPressure = c.exitPressure = 0.102395;
            c.fixedStagnation = c.temperatureStagnation = false;
            c.temperatureF = 170.97;
            c.diameterInches = 1.41073;
            c.lengthFeet = 20000;
            c.roughness = 0.0114858f;
            c.heatModel = kp::kGeneralHeatTransfer;
            c.heatValue = 2.3823e-6f;
            c.ambientF = 91.51f;
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::to_string(row.flow) + " lbm/s, " + march.name;
            const CaseOutcome r = RunCase(c);
            if (!SolvedAskingNothing(r, label)) continue;
            EXPECT_NEAR(r.marchEndStatic, 0.102395, 1e-6) << label;
            EXPECT_REL(r.inletStatic, row.if97, 2e-5) << label;
        }
    }
}

// Flow searches that pass short of a back pressure clearly short of the choke, with a flow known to
// choke above: each next flow was where the line of the two largest flows' distances to the choke
// met the distance of the last flow's own state at the back pressure, which moves with the flow.
// Where it moves nearly as fast as the exit's (the cooling holds the exit's pressure near the back
// pressure), the steps closed a small share of the miss each:
// - methane of Redlich-Kwong Z cooled by 167.166 Btu/s-ft2 (0.3 cp T1 of its flow) through 2 in x 5
//   ft from 100 psia static at 240.33 F to 101.391 psia, the flow unknown, past its exit's peak
//   (the least flow that stays a gas reaches 103.67 psia): 9 % a step, and its stall detector asked
//   "Flow Rate -- Code # 308" on every march; its three-parameter twin (omega 0.012, 202.097
//   Btu/s-ft2 to 102.665 psia) the same;
// - steam from 0.468 psia static at 399.2 F cooled by 0.0370558 Btu/s-ft2 (0.02 cp T1) through
//   4.377 in x 16.458 ft, f 0.01, to 0.411503 psia, the flow unknown: a third a step, 29 marches in
//   its first flow iteration, 114,462 and 451,917 state evaluations at 100 and 400 segments.
// The answers were right; the references are the conservation-law march of the gas model
// (model_gas_march.py) and IF-97's (steam_pipe_march.py).
TEST(SolverCases, AFlowSearchShortOfItsBackPressureStepsOnTheDistanceBeyondIt) {
    struct Row {
        const char* name;
        int16_t eos;  // -1: the steam library's water
        float omega, heatFlux;
        double inletPsia, tF, diameterInches, lengthFeet;
        float f;
        double exit, reference;
        long evaluations100, evaluations400;  // the work at 100 and 400 segments, at most
    };
    constexpr Row kRows[] = {
        {"methane, Redlich-Kwong", kRedlichKwong, 0.011f, -167.166f, 100, 240.33, 2, 5, 0.02f, 101.391, 3.917388602,
         80000, 300000},
        {"methane, three-parameter", kThreeParameter, 0.012f, -202.097f, 100, 240.33, 2, 5, 0.02f, 102.665,
         4.502133725, 160000, 600000},
        {"steam at 0.468 psia", -1, 0, -0.0370558f, 0.468, 399.2, 4.377, 16.458, 0.01f, 0.411503, 0.08764466684,
         50000, 200000}};
    constexpr March kSteps[] = {{kp::kLengthMarch, 20, "20 segments"},
                                {kp::kLengthMarch, 100, "100 segments"},
                                {kp::kLengthMarch, 400, "400 segments"},
                                {kp::kMachNumberMarch, 0.01f, "Mach 0.01"},
                                {kp::kMachNumberMarch, 0.001f, "Mach 0.001"}};
    for (const Row& row : kRows) {
        for (const March& march : kSteps) {
            PipeCase c;
            c.fluid = row.eos < 0 ? SteamFluid()
                                  : DrawnGas(16.043f, 0.532f, 343.9f, 673, row.omega, row.eos, 6.59641e-6f, 1.15728e-8f);
            c.unknown = 1;
            c.fixedPressure = row.inletPsia;
            c.fixedStagnation = c.temperatureStagnation = false;
            c.exitPressure = row.exit;
            c.temperatureF = row.tF;
            c.diameterInches = row.diameterInches;
            c.lengthFeet = row.lengthFeet;
            c.roughness = row.f;
            c.heatModel = kp::kConstantHeatFlux;
            c.heatValue = row.heatFlux;
            const std::string label = std::string(row.name) + ", " + march.name;
            CaseOutcome r;
            if (!SolvedUnchokedOn(c, march, label, r)) continue;
            EXPECT_NEAR(r.marchEndStatic, row.exit, 1e-4 * row.exit) << label;
            EXPECT_REL(r.flow, row.reference, march.segments == 20 || march.method == kp::kMachNumberMarch ? 3e-3 : 1e-3)
                << label;
            if (march.method == kp::kLengthMarch && march.segments == 100) {
                EXPECT_LT(r.stateEvaluations, row.evaluations100) << label << ": the search's work";
            }
            if (march.method == kp::kLengthMarch && march.segments == 400) {
                EXPECT_LT(r.stateEvaluations, row.evaluations400) << label << ": the search's work";
            }
        }
    }
}

// Compressed water cooled hard over a short pipe on the Mach-number march: 352 F water at 1351.03
// psia through 0.58 in x 1.87 ft, f 0.07, cooled by 16.1 Btu/s-ft2 (24 Btu/lbm), to 1350.98 psia.
// A Mach step of a fortieth of its Mach number from the inlet found a state 1,125 psi down within a
// twentieth of the pipe (the Mach relation's exponent term of a k some hundreds, k = rho c^2/(gc P)):
// with the inlet pressure unknown the run came to 1401.6 psia, its exit at 273.7, with two
// questions; with the flow unknown the search's flows fell until the water left the library's range
// ("could not evaluate the temperature of water at 1350.98 psia and 3.575575 Btu/lbm"). The length
// marches were right. A liquid's Mach-number march takes length segments only.
TEST(SolverCases, CooledWaterOnTheMachNumberMarchMeetsIF97) {
    ExpectWaterPipesMeetIF97({{"static inlet, flow unknown", true, false, 1351.03, 352.24, 0.5841, 1.87422, 0.07f,
                               -16.1234f, 1350.98, 0.18414021},
                              {"stagnation inlet, flow unknown", true, true, 1351.03, 352.24, 0.5841, 1.87422, 0.07f,
                               -16.1234f, 1350.98, 0.15703984}},
                             2e-4);
    // The inlet pressure unknown: its drop of 0.05 psi within 0.5 % of IF-97's (1351.03003 psia).
    for (const March& march : kMarches) {
        const CaseOutcome r = RunCase(WaterPipeCase({"inlet pressure unknown", false, false, 0.18414, 352.24, 0.5841,
                                                     1.87422, 0.07f, -16.1234f, 1350.98, 1351.03003},
                                                    march));
        ASSERT_EQ(r.status, 0) << march.name << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.questions, 0) << march.name << ": " << r.lines.join('|').toStdString();
        EXPECT_REL(r.inletStatic - 1350.98, 1351.03003 - 1350.98, 5e-3) << march.name;
        EXPECT_NEAR(r.marchEndStatic, 1350.98, 1e-4) << march.name;
    }
}

// A valid steam pipe whose first guess has no state of its phase: 0.56313 lbm/s of 128.2 F steam at
// rest through 10.38 in x 979 ft, f 0.0238, to 0.357088 psia static (Mach 0.62), the inlet
// pressure unknown. At the first guess of its inlet, 0.999 times the exit's pressure, the flow's
// static state lies past the vapour's saturation line, and every march showed "The following error
// occurred during initialization: The steam condenses in the pipe at 0.2 psia" over a right answer.
// Steam at 4.59 psia, 2.5 F superheated at the exit of 85,677 ft of 10 in pipe from 201.8 F at
// rest, cooled by 6.9e-6 Btu/s-ft2, 0.0835 lbm/s: the library calls an enthalpy within 0.1 % of the
// saturated vapour's saturated (1.1 Btu/lbm, 2.4 F there), and the pipe was refused as water that
// flashes at 12.0 psia (a trial above its saturation pressure) after every vapour condensed.
// 33.6 lbm/s of steam at 360.2 F static through 5.67 in x 6.06 ft, f 0.0304, to 137.206 psia, Mach
// 0.37 in: its inlet of 143.28 psia is the vapour's of a stagnation pressure of 155.7 psia, above
// the 153.2 psia saturation pressure of 360.2 F, where the inlet's static state, sought from Mach 0,
// was the liquid's: "The water flashes to steam in the pipe at 153.9 psia" on every march; and on
// the Mach-number march at 0.01 the last step's trial states near the line, 0.7 R superheated at
// its inlet, were refused as the steam condensing at 145.9 psia.
TEST(SolverCases, SteamNearItsSaturationLineMeetsIF97WithoutAMessage) {
    ExpectWaterPipesMeetIF97({{"128.2 F at rest, to 0.357 psia", false, true, 0.56313, 128.2, 10.3827, 979.09, 0.0238f,
                               0, 0.357088, 1.46709723},
                              {"201.8 F at rest, 2.5 F superheated at its exit", false, true, 0.0834772, 201.765,
                               10.0785, 85676.6, 0.0391048f, -6.91844e-06f, 4.5892, 5.33650268},
                              {"360.2 F static, its P0 above the line's pressure", false, false, 33.6271, 360.191,
                               5.67226, 6.06367, 0.0303613f, 0, 137.206, 143.281583}},
                             1e-3);
}

// Steam and water a hair off their saturation line at 100 psia (the library's 327.870 F; it evaluates
// no state within 1e-4 of it, 327.792 to 327.949 F), 2 in x 10 ft, f 0.02, adiabatic: steam 0.197 F
// superheated (328.067 F) at 0.1 lbm/s and water 0.0076 F below that band (327.784 F) at 1 lbm/s,
// whose drops of 0.012 and 0.005 psi move the line by 0.003 F. The temperature of their enthalpy was
// sought from a near end 5e-4 above the line for the vapour and 1.5e-4 below it for the liquid, on
// the state's far side: the bracket's other end crossed into the other phase, a trial fell into the
// band, and both were refused on every march as condensing or flashing at 100.0 psia. The exits are
// IF-97's (steam_pipe_march.py) from a static inlet of 100 psia; the flow-unknown twins return the
// typed flows.
TEST(SolverCases, SteamAndWaterAHairOffTheirSaturationLineAreOnePhase) {
    ExpectWaterPipesMeetIF97({{"steam 0.2 F superheated, the inlet sought", false, false, 0.1, 328.067, 2, 10, 0.02f, 0,
                               99.9879319, 100},
                              {"water 0.09 F below the line, the inlet sought", false, false, 1, 327.784, 2, 10, 0.02f,
                               0, 99.9951744, 100}},
                             2e-7);
    ExpectWaterPipesMeetIF97({{"steam 0.2 F superheated, the flow sought", true, false, 100, 328.067, 2, 10, 0.02f, 0,
                               99.9879319, 0.1},
                              {"water 0.09 F below the line, the flow sought", true, false, 100, 327.784, 2, 10, 0.02f, 0,
                               99.9951744, 1}},
                             1e-3);
}

// Steam whose flow search's trials of too much flow meet the saturation line by their velocity head
// above the exit's pressure: 306.8 F steam at 43.36 psia static (36 F superheated) through 1.46 in x
// 66.3 ft, f 0.0205, to 9.352 psia, the flow unknown; its exit of 198 F at Mach 0.994 keeps 9 F of
// superheat (IF-97). A trial of some 1.4 times the flow condensed at 12.7 to 13.1 psia on its way to
// its choke, and every march refused the pipe as "The steam condenses in the pipe at 12.7 psia",
// where the flow given, 0.429506 lbm/s, passes. So did its twin at rest (44.89 psia, 310 F), and
// the pipe cooled by 0.05 Btu/s-ft2 (2.9 Btu/lbm at that flow, which cannot take the water at rest
// to its line: the trial's condensing was its velocity head, not its cooling, too much flow).
TEST(SolverCases, SteamCondensedByTheVelocityHeadOfATrialMeetsIF97) {
    ExpectWaterPipesMeetIF97(
        {{"static, adiabatic", true, false, 43.36129, 306.837, 1.46063, 66.2671, 0.0204689f, 0, 9.35203, 0.4295491126},
         {"at rest, adiabatic", true, true, 44.89, 310, 1.46063, 66.2671, 0.0204689f, 0, 9.35203, 0.4305219128},
         {"static, cooled by 0.05", true, false, 43.36129, 306.837, 1.46063, 66.2671, 0.0204689f, -0.05f, 9.35203,
          0.4307863083}},
        3e-4);
}

// Its kind through a U-value, the flow unknown. Steam at rest at 3.749 psia, 156 F (5.7 F
// superheated) through 19.1 in x 21,666 ft, f 0.0309, a U-value of 0.000694 Btu/hr-ft2-R to 110 F,
// to 0.399 psia (IF-97: 1.28434 lbm/s, its exit 135.5 F at Mach 0.39): any U-value towards an
// ambient below the saturation temperature was taken to be able to condense any flow, so the trials
// of too much flow that condensed by their velocity head below the exit's pressure were taken for
// too little, and the run was refused as condensed at 2.0 psia (at 0.3 psia once the trials above
// the exit's pressure were mended), where this U-value takes at most 0.95 Btu/s out of the flow
// (its outside coefficient on the inlet's 45.6 F to the ambient over the pipe's 108,358 ft2).
// Steam at 3.43 psia static, 162.6 F, through 2.77 in x 296 ft, f 0.0332, 0.00936 Btu/hr-ft2-R to
// 120.3 F, to 0.552 psia (IF-97: 0.0747226 lbm/s, 24 F superheated at its exit, Mach 0.76): the
// back pressure's stagnation value, taken of the first flow's march before the flow search, had no
// vapour state at 0.552 psia, and the run was refused as condensed at 0.6 psia.
TEST(SolverCases, SteamCondensedByTheVelocityHeadOfATrialThroughAUValueMeetsIF97) {
    struct Row {
        const char* name;
        bool stagnation;
        double p, tF, d, length;
        float f, u, ambientF;
        double exit, if97;
    };
    const Row rows[] = {
        {"at rest, 21,666 ft", true, 3.74853, 155.983, 19.1032, 21666.3, 0.0308576f, 0.000694275f, 110.34f, 0.399394,
         1.284340015},
        {"static, 296 ft", false, 3.4345, 162.58, 2.77466, 295.719, 0.0332137f, 0.00935805f, 120.334f, 0.551837,
         0.07472260053}};
    for (const Row& row : rows) {
        for (const March& march : kMarches) {
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunWaterThroughUValue(
                WaterPipeCase({"", true, row.stagnation, row.p, row.tF, row.d, row.length, row.f, 0, row.exit, 0}, march),
                row.u, row.ambientF, label);
            if (r.status != 0) continue;
            // The U-value step's mean of its start and end losses: -0.11 % at 20 segments.
            EXPECT_REL(r.flow, row.if97, march.segments == 20 ? 1.5e-3 : 4e-4) << label;
        }
    }
}

// Water typed within 1e-4 of its saturation temperature at a static inlet, the inlet pressure
// unknown, through a U-value. A P(K) of such an inlet has the vapour's static state below the line
// and, above the liquid's edge of the library's band, the liquid's too, so that the search's trials
// cross from the one phase to the other. Compressed water at 453.561 F (its band's edge at 438.204
// psia) cooled through 39,123.5 Btu/hr-ft2-R to 343.351 F, 0.413053 lbm/s through 0.28101 in x
// 0.115104 ft, f 0.0100674, to 438.189 psia (IF-97: 438.213095 psia, liquid throughout): a trial at
// 525.8 psia took the vapour's inlet (static 388.9 psia, Mach 0.70) from the first guess's Mach
// number, which the cooling condensed at 397.8 psia, and every march was refused so. Steam at
// 100.612 F heated through 0.0243006 Btu/hr-ft2-R to 146.866 F, 0.000943827 lbm/s through 0.652917
// in x 166.784 ft, f 0.0235781, to 0.127975 psia (IF-97: 0.963672 psia static, the vapour 2.9e-3 of
// P below its line): the vapour's trials up to 0.951 psia fell below the library's range, the next,
// at 1.141 psia, was the liquid, which flashed, and the search closed on the liquid's line at 1.246
// psia, refused as flashing at 1.2 psia. (Its U-value step's mean of start and end: -0.05 % at 20
// segments.)
TEST(SolverCases, WaterTypedAtItsLineWhoseInletSearchCrossesItMeetsIF97) {
    struct Row {
        const char* name;
        double flow, tF, d, length;
        float f, u, ambientF;
        double exit, if97, tolerance20, tolerance;
    };
    const Row rows[] = {
        {"liquid, cooled", 0.413053, 453.561, 0.28101, 0.115104, 0.0100674f, 39123.5f, 343.351f, 438.189, 438.213095,
         1e-5, 1e-5},
        {"vapour, heated", 0.000943827, 100.612, 0.652917, 166.784, 0.0235781f, 0.0243006f, 146.866f, 0.127975,
         0.963672, 6e-4, 3e-4}};
    constexpr March marches[] = {{kp::kLengthMarch, 20, "20 segments"},
                                 {kp::kLengthMarch, 400, "400 segments"},
                                 {kp::kMachNumberMarch, 0.01f, "Mach 0.01"}};
    for (const Row& row : rows) {
        for (const March& march : marches) {
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunWaterThroughUValue(
                WaterPipeCase({"", false, false, row.flow, row.tF, row.d, row.length, row.f, 0, row.exit, 0}, march),
                row.u, row.ambientF, label);
            if (r.status != 0) continue;
            EXPECT_REL(r.inletStatic, row.if97, march.segments == 20 ? row.tolerance20 : row.tolerance) << label;
        }
    }
}

// Steam cooled to its saturation line in the pipe, the inlet pressure unknown: 0.5 lbm/s at 400 F
// static through 2 in x 200 ft, f 0.018, cooled by 0.3 Btu/s-ft2, to 100 psia. IF-97's steam
// condenses 81 to 130 ft along from every inlet of 101 to 150 psia; above 247.3 psia, the
// saturation pressure of 400 F, the inlet is a liquid, which arrives above the exit. The run was
// refused as "The water flashes to steam in the pipe at 248.0 psia", the liquid's trial, after 25.8
// s at the increment 0.001 (17 million evaluations of the steam's density: the library's window
// of a saturated vapour, 0.1 % of its enthalpy, held the trials near the line; 152,000 once that
// vapour is solved from (P, T)). Cooled by 0.1 Btu/s-ft2 the steam passes (IF-97 105.70556 psia).
TEST(SolverCases, SteamThatCondensesInItsCoolingIsRefusedSayingSo) {
    const WaterPipe condenses{"cooled by 0.3", false, false, 0.5, 400, 2, 200, 0.018f, -0.3f, 100, 0};
    for (const March& march : kMarches) {
        const CaseOutcome r = RunCase(WaterPipeCase(condenses, march));
        EXPECT_NE(r.status, 0) << march.name;
        EXPECT_EQ(r.questions, 0) << march.name << ": " << r.lines.join('|').toStdString();
        EXPECT_LE(r.stateEvaluations, 1000000) << march.name;
        EXPECT_TRUE(r.lines.join(' ').contains(QStringLiteral("The steam condenses in the pipe at")))
            << march.name << ": " << r.lines.join('|').toStdString();
    }
    ExpectWaterPipesMeetIF97({{"cooled by 0.1", false, false, 0.5, 400, 2, 200, 0.018f, -0.1f, 100, 105.70556}},
                             1e-4);
}

// A line of the steam library's water, the flow unknown (WaterLineCase).
struct WaterLine {
    const char* name;
    bool stagnation;
    int16_t heat;
    float value, ambientF;
    double p, tF, d, length;
    float f;
    double exit;
};

PipeCase WaterLineCase(const WaterLine& line, const March& march) {
    PipeCase c = CompressedWaterCase();
    c.fixedPressure = line.p;
    c.fixedStagnation = c.temperatureStagnation = line.stagnation;
    c.temperatureF = line.tF;
    c.exitPressure = line.exit;
    c.diameterInches = line.d;
    c.lengthFeet = line.length;
    c.roughness = line.f;
    c.heatModel = line.heat;
    c.heatValue = line.value;
    c.ambientF = line.ambientF;
    c.method = march.method;
    c.segments = march.segments;
    return c;
}

// Lines of the steam library's water within a few F of its saturation line, the flow unknown from
// a static inlet, with a line's ordinary heat loss or gain. A trial flow far from the answer changes
// phase on the way: too much flow loses its pressure to the line (the water flashes) or expands the
// steam to it near its choke, too little is cooled or heated to it. Each search met such a trial
// and refused the pipe as the water flashing or the steam condensing, where a flow reaches the exit
// in one phase: water 0.8 F below the line at 218.228 psia cooled by a heat flux, its first trial
// of 21.86 lbm/s flashing at 216.4 psia; water 1.3 F below at 843.59 psia cooled through a U-value
// (flashing at 837.6 psia); steam 22 to 34 F superheated losing a bare line's heat by a heat flux
// or through a U-value (a trial of 6.36 lbm/s from 211.361 psia expanded to 18.4 psia near its
// choke and condensed, and was taken for too little flow for its cooling); and steam 5 F
// superheated at 1,685 psia heated through a U-value, whose too large trials condensed as they
// expanded (steam this dense holds less enthalpy saturated than at lower pressures), refused as
// condensing at 1,547.7 psia; and steam 1.7 F superheated at rest at 584.3 psia (its saturated vapour
// holds less enthalpy at the higher pressures), whose trials the cooling took to the library's band
// above the line were taken for steam condensed by its velocity head, the band's 0.1 Btu/lbm
// unseen, and the search closed between them at 0.1743 lbm/s, refused as condensing at 578.2 psia
// (the one-phase flows lie between some 0.2 and 0.4 lbm/s). Each now meets IF-97's march (steam_pipe_march.py), asking nothing
// (on every march in the sweep's region of lines near saturation, which holds them as its cases
// ol.i<n>); the friction factors of the 8 in and 1.6 in steam lines and of the water's U-value line
// are those of a commercial pipe of the size (the reports give none).
TEST(SolverCases, ALineWhoseTrialFlowsChangePhaseMeetsIF97) {
    struct Row {
        WaterLine line;
        double if97;
    };
    const Row rows[] = {
        {{"water cooled by a heat flux", false, kp::kConstantHeatFlux, -0.056538f, 0, 218.228, 388.457, 2.17, 800.2,
          0.02705f, 206.9465},
         5.588307036},
        {{"water cooled through a U-value", false, kp::kGeneralHeatTransfer, 0.40364f, 384.15f, 843.59, 523.56, 1.2, 1519,
          0.018f, 825.7703},
         1.333417832},
        {{"steam losing 150 Btu/hr-ft2", false, kp::kConstantHeatFlux, -0.04167f, 0, 211.361, 407.77, 4.0317, 2184.9,
          0.01765f, 113.548},
         4.644626013},
        {{"steam losing 397 Btu/hr-ft2", false, kp::kConstantHeatFlux, -397.0f / 3600, 0, 541.98, 508.7, 7.981, 4544,
          0.015f, 385.42},
         40.44774575},
        {{"steam losing 207 Btu/hr-ft2", false, kp::kConstantHeatFlux, -207.0f / 3600, 0, 404.22, 464.3, 1.61, 583,
          0.022f, 332.27},
         1.038591205},
        {{"steam cooled through a U-value", false, kp::kGeneralHeatTransfer, 0.52f, 93, 490.26, 487.6, 7.981, 4536,
          0.015f, 353.06},
         36.25678237},
        {{"steam at 1,685 psia heated through a U-value", false, kp::kGeneralHeatTransfer, 0.5f, 900, 1685, 617, 4.026,
          1500, 0.016f, 1550},
         23.04973171},
        {{"steam 1.7 F superheated at rest at 584.3 psia losing 23 Btu/hr-ft2", true, kp::kConstantHeatFlux,
          -0.00638509f, 0, 584.301, 484.72, 0.850978, 127.72, 0.0218361f, 572.454},
         0.2300922554}};
    for (const Row& row : rows) {
        for (const March& march : kMarches) {
            const std::string label = std::string(row.line.name) + ", " + march.name;
            const CaseOutcome r = RunCase(WaterLineCase(row.line, march));
            if (!SolvedAskingNothing(r, label)) continue;
            EXPECT_FALSE(r.choked) << label;
            // The U-value step's mean of its start and end losses: up to 0.06 % at 20 segments.
            EXPECT_REL(r.flow, row.if97, 1e-3) << label;
        }
    }
}

// Water lines a degree or two below their saturation line, static inlets, each exit below the
// saturation pressure of the inlet's temperature, so that a low P(K) has only the vapour's inlet:
// 0.88 F subcooled water at 329.109 F cooled by 0.080656 Btu/s-ft2 through 4.48953 in x 1,250.51
// ft, f 0.0216963, to 97.6185 psia, and 304.498 F water through 9.54109 in x 6,805.25 ft, f
// 0.0282305, cooled through a U-value of 2.13316 Btu/hr-ft2-R towards 239.806 F to 65.6965 psia.
// With the flow given, IF-97's liquid meets the exit from 103.0423 and 73.4703 psia static
// (steam_pipe_march.py, liquid_reference). In the first, the search's first P(K) had the vapour's
// inlet only, the next, 117.14 psia, took the vapour's again (Mach 0.56), which condensed at 83.1
// psia below the exit, and every P(K) above it was the liquid's, arriving above the exit: the search
// closed on the vapour's condensation and refused the pipe as steam that condenses at 83.1 psia (the
// second at 52.7 psia). Their twins with the flow unknown meet IF-97's flows. Both unknowns on every
// march, asking nothing.
TEST(SolverCases, ALineWhoseTrialInletTakesTheVapourMeetsIF97WithEitherUnknown) {
    struct Row {
        WaterLine line;
        double flow, inletIf97;  // the flow given (lbm/s) and IF-97's static inlet (psia) for it
        double flowIf97;         // IF-97's flow from the line's inlet pressure
    };
    const Row rows[] = {
        {{"water cooled by a heat flux", false, kp::kConstantHeatFlux, -0.080656f, 0, 103.042, 329.109, 4.48953,
          1250.51, 0.0216963f, 97.6185},
         21.7407, 103.0423, 21.7401},
        {{"water cooled through a U-value", false, kp::kGeneralHeatTransfer, 2.13316f, 239.806f, 73.4699, 304.498,
          9.54109, 6805.25, 0.0282305f, 65.6965},
         64.90267, 73.47027, 64.90116}};
    for (const Row& row : rows) {
        for (const March& march : kEveryMarch) {
            PipeCase drop = WaterLineCase(row.line, march);
            drop.unknown = 0;
            drop.flow = row.flow;
            drop.fixedPressure = row.line.exit;
            const std::string label = std::string(row.line.name) + ", inlet pressure unknown, " + march.name;
            const CaseOutcome r = RunCase(drop);
            if (SolvedAskingNothing(r, label)) {
                EXPECT_REL(r.inletStatic, row.inletIf97, 1e-4) << label;
            }
            const std::string twin = std::string(row.line.name) + ", flow unknown, " + march.name;
            const CaseOutcome f = RunCase(WaterLineCase(row.line, march));
            if (SolvedAskingNothing(f, twin)) {
                EXPECT_REL(f.flow, row.flowIf97, 1e-4) << twin;
            }
        }
    }
}

// Lines whose exit no flow reaches in one phase, the flow unknown: the flows up to the edge of a
// window arrive above the exit, and those past it change phase in the pipe (IF-97's march scanned
// over the flows, steam_pipe_march.py; the lowest exit of the window, where the flows past it change
// phase). Each is refused naming the water flashing or the steam condensing, at the pressure where
// the flows at that edge change phase, asking nothing (the sweep's region of lines near saturation
// holds such pipes on every march).
//  - The cooled water above to 200 psia: the flows up to 5.8005 lbm/s arrive at 206.073 psia and
//    above. The flows given with the exit unknown agree: 5.75 lbm/s reaches 206.28 psia, and 5.85
//    is refused.
//  - 363.16 F water from 201.444 psia static heated by 0.115249 Btu/s-ft2 through 15.7749 in x
//    574.107 ft to 133.403 psia: the flows up to 1,733.5 lbm/s arrive at 159.623 psia and above, and
//    more flash at their inlet's saturation pressure as they lose it. A flow that flashed above the
//    exit was taken for one heated to its boiling point, too little flow, and doubled on to 70,761
//    lbm/s, and the pipe was refused for a stagnation state of 15,000 psia.
//  - Steam from 109.867 psia at rest at 343.067 F, heated through a U-value of 0.332997
//    Btu/hr-ft2-R towards 398.919 F in 15.9886 in x 166.255 ft to 34.1312 psia (down to 58.21 psia),
//    and from 124.205 psia at 348.766 F through 2.52583 Btu/hr-ft2-R towards 580.316 F in 7.683 in
//    x 373.56 ft to 22.9014 psia (down to 25.67): the flows past the window expand to their line as
//    they near their choke. On the Mach-number march at 0.001 the first one's step that meets the
//    line evaluates the vapour's (P, T) just below its line, in the library's band, read as the
//    liquid flashing: were the march not to keep its inlet's phase, it was refused as water that
//    flashes at 59.0 psia.
TEST(SolverCases, ALineThatNoFlowReachesInOnePhaseIsRefusedSayingWhereItChangesPhase) {
    struct Row {
        WaterLine line;
        double lowestExit;
        const char* change;
    };
    const Row rows[] = {
        {{"water cooled by a heat flux", false, kp::kConstantHeatFlux, -0.056538f, 0, 218.228, 388.457, 2.17, 800.2,
          0.02705f, 200},
         206.073, "The water flashes to steam in the pipe at"},
        {{"water heated by a heat flux", false, kp::kConstantHeatFlux, 0.115249f, 0, 201.444, 363.16, 15.7749, 574.107,
          0.0299739f, 133.403},
         159.623, "The water flashes to steam in the pipe at"},
        {{"steam heated through a U-value to 34.13 psia", true, kp::kGeneralHeatTransfer, 0.332997f, 398.919f, 109.867,
          343.067, 15.9886, 166.255, 0.0296649f, 34.1312},
         58.21, "The steam condenses in the pipe at"},
        {{"steam heated through a U-value to 22.90 psia", true, kp::kGeneralHeatTransfer, 2.52583f, 580.316f, 124.205,
          348.766, 7.683, 373.56, 0.0282942f, 22.9014},
         25.67, "The steam condenses in the pipe at"}};
    for (const Row& row : rows) {
        for (const March& march : kMarches) {
            const std::string label = std::string(row.line.name) + ", " + march.name;
            const CaseOutcome r = RunCase(WaterLineCase(row.line, march));
            const QString said = r.lines.join(' ');
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label << ": " << said.toStdString();
            const qsizetype at = said.indexOf(QLatin1String(row.change));
            if (at < 0) {
                ADD_FAILURE() << label << ": " << said.toStdString();
                continue;
            }
            const double where = said.mid(at + qsizetype(std::strlen(row.change))).section(QLatin1Char(' '), 1, 1).toDouble();
            EXPECT_REL(where, row.lowestExit, 0.02) << label << ": " << said.toStdString();
        }
    }
    for (const March& march : kMarches) {
        PipeCase given = WaterLineCase(rows[0].line, march);
        given.unknown = 0;
        given.flowOption = 1;
        given.flow = 5.75;
        const CaseOutcome reaches = RunCase(given);
        if (SolvedAskingNothing(reaches, march.name)) {
            EXPECT_NEAR(reaches.exitStatic, 206.28, 0.05) << march.name;
        }
        given.flow = 5.85;
        EXPECT_NE(RunCase(given).status, 0) << march.name;
    }
}

// Its heated twin, 20 Btu/s-ft2 into the same pipe with the flow unknown from 40 psia: the flows
// that pass heat the air far past its data (1,080 R), and the run names that cause on every march
// asking nothing. On Mach steps of 0.01 the trials' stagnation-temperature solutions, swinging
// about 5,300 R on the cp curve's turn, asked 39 times (stagnation inlet) and over 100 times
// (static inlet, "could not converge on a local loop").
TEST(SolverCases, AFlowHeatedPastItsDataIsRefusedAskingNothing) {
    for (const bool stagnation : {false, true}) {
        for (const March& march : kMarches) {
            PipeCase c = CooledAir(200);
            c.roughnessType = kp::kCompressibleSmoothPipe;
            c.roughness = 0;
            c.heatValue = 20;
            c.unknown = 1;
            c.fixedPressure = 40;
            c.fixedStagnation = stagnation;
            c.temperatureStagnation = stagnation;
            c.exitPressure = 14.7;
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(stagnation ? "stagnation, " : "static, ") + march.name;
            const CaseOutcome r = RunCase(c, 200);
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_TRUE(r.lines.join(' ').contains(QStringLiteral("The gas is heated above the range of its property data")))
                << label << ": " << r.lines.join('|').toStdString();
        }
    }
}

// Shipped fluids taken past either end of their data (200-600 K, 360-1080 R) on the march of their
// answer: the run is refused on every march, naming the side, the fluid, its data's range and the
// lowest or highest static temperature, and its near misses, whose answer stays within the data,
// solve. Reference: the gas model's own march of the answer (model_gas_march.py with the fluid's
// cp quartic; sweep_regions.data_end_reference), its lowest or highest static temperature. The
// issue's pipe, 10 lbm/s of Air through 4 in x 200 ft cooled by 5 Btu/s-ft2 into 14.7 psia (43.3152
// psia static at the inlet), came to 107 R and was shown as an answer; so were its twins of the
// flow unknown and of the flow given at the exit, a U-value towards -300 F, an isothermal pipe
// held at -150 F and an adiabatic inlet at -95 F whose expansion takes it to 354 R. Its heated twin,
// 2 lbm/s heated by 8 Btu/s-ft2, rose to 3,318 R (the cp curve still turning nowhere near its
// march) and was shown as well, as were a U-value towards 1,100 F and a wall held at 1,200 F. A
// search's trials past the data at flows that are not the answer (the near misses' flow unknown:
// trials of 1.8 lbm/s and less come to 0 R) refuse nothing.
TEST(SolverCases, AGasTakenPastEitherEndOfItsDataIsRefusedNamingTheirRange) {
    struct Row {
        const char* name;
        const char* fluid;
        int unknown;        // 0 pressure drop, 1 flow, 2 the flow given at the exit
        bool stagnation;
        double flow;        // lbm/s, or the inlet pressure (psia) of the flow unknown and of the exit's
        double pressure;    // the exit's (psia), or of the flow given at the exit the inlet's
        double temperature, diameter, length;
        float friction;     // 0: smooth
        int heat;
        float heatValue, ambient;
        double extreme;     // the reference march's lowest static temperature (R), its highest if heated
        double answer;      // a near miss's: inlet static pressure (psia) or flow (lbm/s); 0: refused
        bool heated = false;
    };
    const Row rows[] = {
        {"issue, static", "Air", 0, false, 10, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -5, 0, 106.98, 0},
        {"issue, stagnation", "Air", 0, true, 10, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -5, 0, 87.24, 0},
        {"issue, 12 lbm/s", "Air", 0, false, 12, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -5, 0, 159.19, 0},
        {"2 lbm/s by 1", "Air", 0, false, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -1, 0, 98.29, 0},
        {"2 lbm/s by 0.5", "Air", 0, false, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -0.5f, 0, 313.23, 0},
        {"2 lbm/s by 0.5, stagnation", "Air", 0, true, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -0.5f, 0, 308.29, 0},
        {"flow unknown", "Air", 1, false, 43.3152, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -5, 0, 106.98, 0},
        {"flow unknown, stagnation", "Air", 1, true, 50, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -5, 0, 97.73, 0},
        {"flow at the exit", "Air", 2, false, 10, 43.3152, 70, 4, 200, 0, kp::kConstantHeatFlux, -5, 0, 106.98, 0},
        {"U-value to -300 F", "Air", 0, false, 0.5, 14.7, 70, 2, 100, 0.02f, kp::kGeneralHeatTransfer, 20, -300, 191.66, 0},
        {"isothermal at -150 F", "Air", 0, false, 1, 14.7, 70, 2, 100, 0.02f, kp::kIsothermal, 0, -150, 309.67, 0},
        {"adiabatic from -95 F", "Air", 0, false, 1, 60, -95, 1, 50, 0.02f, kp::kAdiabatic, 0, 0, 354.30, 0},
        {"adiabatic from -99 F at rest", "Air", 0, true, 1, 100, -99, 1, 50, 0.02f, kp::kAdiabatic, 0, 0, 355.79, 0},
        {"nitrogen", "Nitrogen", 0, false, 10, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -5, 0, 119.53, 0},
        // Heated above the data.
        {"heated by 8", "Air", 0, false, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, 8, 0, 3317.8, 0, true},
        {"heated by 8, stagnation", "Air", 0, true, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, 8, 0, 3317.0, 0, true},
        {"heated by 8, flow unknown", "Air", 1, false, 39.4476, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, 8, 0, 3319.9,
         0, true},
        {"heated by 8, flow unknown, stagnation", "Air", 1, true, 39.72254, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, 8,
         0, 3319.0, 0, true},
        {"heated by 8, flow at the exit", "Air", 2, false, 2, 39.4476, 70, 4, 200, 0, kp::kConstantHeatFlux, 8, 0, 3316.72,
         0, true},
        {"U-value to 1100 F", "Air", 0, false, 0.5, 14.7, 70, 2, 100, 0.02f, kp::kGeneralHeatTransfer, 20, 1100, 1406.68, 0,
         true},
        {"U-value to 1100 F, flow unknown, stagnation", "Air", 1, true, 31, 14.7, 70, 2, 100, 0.02f,
         kp::kGeneralHeatTransfer, 20, 1100, 1408.33, 0, true},
        {"isothermal at 1200 F", "Air", 0, false, 0.5, 14.7, 70, 2, 100, 0.02f, kp::kIsothermal, 0, 1200, 1659.67, 0, true},
        {"nitrogen heated by 8", "Nitrogen", 0, false, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, 8, 0, 3255.82, 0,
         true},
        // Near misses.
        {"2 lbm/s by 0.3", "Air", 0, false, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -0.3f, 0, 398.75, 18.9872},
        {"flow unknown by 0.3, stagnation", "Air", 1, true, 20, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, -0.3f, 0, 399.98,
         2.10266},
        {"U-value to -80 F", "Air", 0, true, 0.5, 14.7, 70, 2, 100, 0.02f, kp::kGeneralHeatTransfer, 20, -80, 388.66, 20.8601},
        {"isothermal at -90 F", "Air", 0, false, 1, 14.7, -90, 2, 100, 0.02f, kp::kIsothermal, 0, -90, 369.67, 32.5635},
        {"adiabatic from -80 F", "Air", 0, false, 1, 100, -80, 1, 50, 0.02f, kp::kAdiabatic, 0, 0, 376.61, 151.814},
        {"2 lbm/s heated by 1", "Air", 0, false, 2, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, 1, 0, 940.51, 22.9755,
         true},
        {"flow unknown heated by 1, stagnation", "Air", 1, true, 23, 14.7, 70, 4, 200, 0, kp::kConstantHeatFlux, 1, 0,
         955.88, 1.92157, true},
        {"U-value to 540 F, stagnation", "Air", 0, true, 0.5, 14.7, 70, 2, 100, 0.02f, kp::kGeneralHeatTransfer, 20, 540,
         932.91, 26.4894, true},
        {"isothermal at 560 F", "Air", 0, false, 1, 14.7, 560, 2, 100, 0.02f, kp::kIsothermal, 0, 560, 1019.67, 52.0137,
         true},
    };
    constexpr March kEveryMarch[] = {{kp::kLengthMarch, 20, "20 segments"},    {kp::kLengthMarch, 100, "100 segments"},
                                     {kp::kLengthMarch, 400, "400 segments"},  {kp::kLengthMarch, 1600, "1600 segments"},
                                     {kp::kMachNumberMarch, 0.01f, "Mach 0.01"}, {kp::kMachNumberMarch, 0.001f, "Mach 0.001"}};
    for (const Row& row : rows) {
        PipeCase c;
        c.fluid = ShippedFluid(QString::fromLatin1(row.fluid));
        c.unknown = row.unknown == 1 ? 1 : 0;
        if (row.unknown == 0) {
            c.flow = row.flow;
            c.fixedPressure = row.pressure;
        } else if (row.unknown == 1) {
            c.fixedPressure = row.flow;
            c.fixedStagnation = row.stagnation;
            c.exitPressure = row.pressure;
        } else {
            c.flowOption = 1;
            c.flow = row.flow;
            c.fixedPressure = row.pressure;
        }
        c.temperatureF = row.temperature;
        c.temperatureStagnation = row.stagnation;
        c.diameterInches = row.diameter;
        c.lengthFeet = row.length;
        c.roughnessType = row.friction > 0 ? kp::kCompressibleExplicitFriction : kp::kCompressibleSmoothPipe;
        c.roughness = row.friction;
        c.heatModel = row.heat;
        c.heatValue = row.heatValue;
        c.ambientF = row.ambient;
        // Each run judged on its own: a run that fails its first check leaves the others to be judged.
        const auto judge = [&](const March& march) {
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunCase(c);
            EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
            // The U-value step's heat on few equal segments (the reference's 20 segments: +2.5 %).
            const double tolerance = march.method == kp::kLengthMarch && march.segments < 400 ? 0.03 : 3e-3;
            if (row.answer > 0) {
                ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
                EXPECT_EQ(r.messages, 0) << label;
                // A heated near miss's answer lies 2-4e-4 from the gas model's march on every fine
                // march alike (the flow unknown from 23 psia at rest: 1.92231 lbm/s at 400 and 1600
                // segments and at Mach 0.001), and its U-value's on 20 segments 3.6e-3.
                EXPECT_REL(row.unknown == 1 ? r.flow : r.inletStatic, row.answer, tolerance / (row.heated ? 5 : 10))
                    << label;
                ASSERT_FALSE(r.table.empty()) << label;
                const auto [coldest, hottest] = std::minmax_element(
                    r.table.begin(), r.table.end(), [](const auto& a, const auto& b) { return a.TStatic < b.TStatic; });
                EXPECT_REL((row.heated ? hottest : coldest)->TStatic, row.extreme, tolerance) << label;
                return;
            }
            EXPECT_NE(r.status, 0) << label;
            ASSERT_EQ(r.messages, 1) << label << ": " << r.lines.join('|').toStdString();
            const QString& said = r.messageTexts.front();
            EXPECT_TRUE(said.contains(row.heated ? QStringLiteral("The gas is heated above the range of its property data")
                                                 : QStringLiteral("The gas is cooled below the range of its property data")) &&
                        said.contains(QStringLiteral("the data of %1 hold 200 to 600 deg. K (360.0 to 1080.0 deg. R)")
                                          .arg(QLatin1String(row.fluid))))
                << label << ": " << said.toStdString();
            const QRegularExpressionMatch reached =
                QRegularExpression(row.heated ? QStringLiteral("rises to ([0-9.]+) deg. R")
                                              : QStringLiteral("falls to ([0-9.]+) deg. R"))
                    .match(said);
            ASSERT_TRUE(reached.hasMatch()) << label << ": " << said.toStdString();
            EXPECT_REL(reached.captured(1).toDouble(), row.extreme, tolerance) << label;
        };
        for (const March& march : kEveryMarch) judge(march);
    }
}

// A U-value's heat takes the gas towards its ambient, and no further: purges of shipped Air and
// Hydrogen through 2.067 in x 1,000 ft, roughness 0.0018 in, and the issue's Hydrogen line of 1.38
// in x 9,165 ft, f 0.02, under each real-gas model, heated or cooled through 5 Btu/hr-ft2-R into
// 90 or 14.7 psia static, the pressure drop unknown. A Mach-number march's segment is no shorter
// than L/1600, and at these flows that holds 3.8 transfer units (Air; Hydrogen 5.7 of the line):
// its mean of the start's and the end's losses over nu, (T02 - Ta)/(T01 - Ta) = (1 - nu/2)/(1 +
// nu/2), turned negative past nu = 2 and took the gas 31 % of its gap past the ambient. Air towards
// 600 F went to 1,090.5 R, past its data's 1,080 R, and was refused on every Mach-number march, as
// was its cooled twin below its data's 360 R (the length march's steps, over 1 - exp(-nu), end
// short of the ambient); towards 500 F it came out at 990.9 R, and Hydrogen towards 660 R at
// 663.5 R. Each solves on every march asking nothing, its hottest (coldest) static state in the
// table within 0.001 R of the ambient, its inlet pressure that of the gas model's march
// (sweep_regions.py, shipped_pipe; the line's cases nt.r0-nt.r3 of the sweep).
TEST(SolverCases, AUValueTakesTheGasNoFurtherThanItsAmbient) {
    struct Row {
        const char* name;
        const char* fluid;
        int16_t state;
        double temperature, ambient, flow, exit;
        double diameter, length;
        bool rough;  // a roughness of 0.0018 in, else f 0.02
        double inlet;  // the reference's inlet static pressure (psia)
    };
    const Row rows[] = {
        {"Air towards 600 F", "Air", kIdealGas, 500, 600, 0.0005, 90, 2.067, 1000, true, 90.00044507},
        {"Air towards 500 F", "Air", kIdealGas, 400, 500, 0.0005, 90, 2.067, 1000, true, 90.00037592},
        {"Air towards -99 F", "Air", kIdealGas, 0, -99, 0.0005, 90, 2.067, 1000, true, 90.00006637},
        {"Hydrogen towards 200.33 F", "Hydrogen", kIdealGas, 100, 200.33, 5e-5, 90, 2.067, 1000, true, 90.00013496},
        {"Hydrogen line, constant Z", "Hydrogen", kConstantZ, 200, 250, 1.47e-4, 14.7, 1.38, 9165, false, 14.70885235},
        {"Hydrogen line, Redlich-Kwong", "Hydrogen", kRedlichKwong, 200, 250, 1.47e-4, 14.7, 1.38, 9165, false,
         14.70885678},
        {"Hydrogen line, three-parameter", "Hydrogen", kThreeParameter, 200, 250, 1.47e-4, 14.7, 1.38, 9165, false,
         14.70885494},
    };
    for (const Row& row : rows) {
        PipeCase c;
        c.fluid = ShippedFluid(QString::fromLatin1(row.fluid));
        c.fluid.EquationOfState = row.state;
        c.flow = row.flow;
        c.fixedPressure = row.exit;
        c.temperatureF = row.temperature;
        c.diameterInches = row.diameter;
        c.lengthFeet = row.length;
        c.roughnessType = row.rough ? kp::kCompressibleAbsoluteRoughness : kp::kCompressibleExplicitFriction;
        c.roughness = row.rough ? 0.0018f : 0.02f;
        c.heatModel = kp::kGeneralHeatTransfer;
        c.heatValue = 5;
        c.ambientF = float(row.ambient);
        const bool heated = row.ambient > row.temperature;
        const double ambient = double(c.ambientF) + 459.67;
        for (const March& march : kEveryMarch) {
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunCase(c);
            if (!SolvedAskingNothing(r, label)) continue;
            // The pipe's drop to 1 % (the 20 equal segments' heat step: 0.35 % of the line's), and to
            // the rounding of the reported inlet pressure, a Single (some 8e-6 psi at 90 psia).
            EXPECT_NEAR(r.inletStatic, row.inlet, 0.01 * (row.inlet - row.exit) + 2e-5) << label;
            ASSERT_FALSE(r.table.empty()) << label;
            const auto [coldest, hottest] = std::minmax_element(
                r.table.begin(), r.table.end(), [](const auto& a, const auto& b) { return a.TStatic < b.TStatic; });
            EXPECT_LE(heated ? hottest->TStatic - ambient : ambient - coldest->TStatic, 1e-3)
                << label << " at " << (heated ? hottest : coldest)->X << " ft";
        }
    }
}

// Water typed on its saturation line: 212 F at 14.696 psia (the steam library's saturation
// temperature there is 212.0009 F), static or at rest, the flow unknown, through 2 in x 100 ft, f
// 0.02, to 14 psia. The library evaluates no state within some 0.01 % of its saturation
// temperature, and water entering there is two-phase: refused before the run, one message naming
// the line. The run met the refusal in its first guesses, showed "The water flashes to steam in the
// pipe at 14.7 psia" from the initialisation, went on from half-made guesses and ended "could not
// evaluate the temperature of water at 14 psia and 0 Btu/lbm". The flow given (0.1 lbm/s of 212 F
// into 14.696 psia): the liquid of every inlet flashes before the exit, and the run says so; its
// inlet search had marched no flow, climbed to 6.9E40 psia and asked code 203. 1 lbm/s of 540 F
// water heated by 2.25 and 2.3 Btu/s-ft2 through 1 in x 10 ft (f 0.02) into 999.8 psia reaches the
// exit within the band at the line where the library evaluates no state (IF-97: 0.02 F below its
// line; the library's lies 0.04 F above IF-97's): the inlet search closed on a P(K) that flashed
// below one whose march arrived 0.01 % above the exit, took that for the answer, and the run ended
// on the exit's state after the search, "Error occurred while running Solver.".
TEST(SolverCases, WaterTypedOnItsSaturationLineIsRefusedSayingSo) {
    for (const bool stagnation : {false, true}) {
        const WaterPipe typed{"212 F at 14.696 psia", true, stagnation, 14.696, 212, 2, 100, 0.02f, 0, 14, 0};
        const WaterPipe given{"212 F into 14.696 psia", false, stagnation, 0.1, 212, 2, 100, 0.02f, 0, 14.696, 0};
        for (const March& march : kMarches) {
            const std::string label = std::string(stagnation ? "at rest, " : "static, ") + march.name;
            const CaseOutcome r = RunCase(WaterPipeCase(typed, march));
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label;
            ASSERT_EQ(r.messages, 1) << label << ": " << r.messageTexts.join('|').toStdString();
            EXPECT_TRUE(r.messageTexts.front().contains(QStringLiteral("lies on the saturation line of water")))
                << label << ": " << r.messageTexts.front().toStdString();
            EXPECT_TRUE(r.lines.join(' ').contains(QStringLiteral("212.0009"))) << label << ": "
                                                                               << r.lines.join('|').toStdString();
            EXPECT_LE(r.stateEvaluations, 10) << label;  // no march
            const CaseOutcome g = RunCase(WaterPipeCase(given, march));
            EXPECT_NE(g.status, 0) << label;
            EXPECT_EQ(g.questions, 0) << label << ": " << g.lines.join('|').toStdString();
            ASSERT_EQ(g.messages, 1) << label << ": " << g.messageTexts.join('|').toStdString();
            EXPECT_TRUE(g.messageTexts.front().contains(QStringLiteral("The water flashes to steam in the pipe at 14.7 psia")))
                << label << ": " << g.messageTexts.front().toStdString();
        }
    }
    for (const float heat : {2.25f, 2.3f}) {
        const WaterPipe heated{"540 F heated into 999.8 psia", false, false, 1, 540, 1, 10, 0.02f, heat, 999.8, 0};
        for (const March& march : kMarches) {
            const std::string label = std::to_string(heat) + ", " + march.name;
            const CaseOutcome r = RunCase(WaterPipeCase(heated, march));
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
            ASSERT_EQ(r.messages, 1) << label;
            EXPECT_TRUE(r.messageTexts.front().contains(QStringLiteral("The water flashes to steam in the pipe")))
                << label << ": " << r.messageTexts.front().toStdString();
        }
    }
}

// Water at its saturation line in the first guesses only. A flow given into a pipe guesses its
// inlet at 0.999 of the exit's pressure: 2 lbm/s of 212 F water into 14.696 psia, cooled by 2
// Btu/s-ft2 through 1 in x 100 ft (f 0.02), had that guess on the line, and the run, refused there,
// marched no flow (its inlet pressure climbed to 6.9E40 psia, code 203); IF-97 20.4817957 psia. A
// gas's cp at 15 psia and the pipe's mean temperature, which the steam library's water does not
// use: 213.03 F is the line there, and steam of 20 F superheat at 10 psia to 9 psia through 2 in x
// 100 ft (f 0.02) was refused so; IF-97 0.0930313308 lbm/s (static), 0.0895443549 (at rest), and
// the static one's flow given returns 10 psia.
TEST(SolverCases, WaterWhoseFirstGuessesLieOnItsSaturationLineMeetsIF97) {
    ExpectWaterPipesMeetIF97({{"212 F into 14.696 psia, cooled", false, false, 2, 212, 1, 100, 0.02f, -2, 14.696,
                               20.48179567},
                              {"213.03 F static at 10 psia", true, false, 10, 213.03, 2, 100, 0.02f, 0, 9, 0.09303133082},
                              {"213.03 F at rest at 10 psia", true, true, 10, 213.03, 2, 100, 0.02f, 0, 9, 0.08954435491},
                              {"213.03 F static, its flow given", false, false, 0.09303133082, 213.03, 2, 100, 0.02f,
                               0, 9, 10}},
                             2e-4);
}

// Compressed water heated to within the steam library's window of a saturated liquid (an enthalpy
// within 0.1 % below the saturated liquid's, which the library calls saturated, at the saturation
// temperature): 540 F water from 1000 psia through 1 in x 10 ft (f 0.02) to 999.8 psia, heated by
// 2.15 and 2.2 Btu/s-ft2, leaves 0.26 and 0.16 F below the library's line (IF-97: 544.28 and
// 544.38 F, its line at 544.63 F); 320 F water from 100 psia to 99.9 psia heated by 2.4 Btu/s-ft2,
// 0.27 F below (IF-97 327.53 F). Each was refused as "The water flashes to steam in the pipe at
// 999.8 psia" (100.0 psia) on every march; within that window the liquid's temperature is solved
// from (P, T) states, up to the band at the line where the library evaluates none. IF-97 flows
// 1.030488094, 1.030385786 and 0.804171636 lbm/s (the formulations differ by some 0.02 % there).
TEST(SolverCases, CompressedWaterInTheLibrarysSaturatedLiquidWindowMeetsIF97) {
    ExpectWaterPipesMeetIF97(
        {{"540 F heated by 2.15 to 999.8 psia", true, false, 1000, 540, 1, 10, 0.02f, 2.15f, 999.8, 1.030488094},
         {"540 F heated by 2.2 to 999.8 psia", true, false, 1000, 540, 1, 10, 0.02f, 2.2f, 999.8, 1.030385786},
         {"320 F heated by 2.4 to 99.9 psia", true, false, 100, 320, 1, 10, 0.02f, 2.4f, 99.9, 0.804171636}},
        1e-3);
}

// Water whose velocity head is a large share of its static pressure at the exit: 10 lbm/s of 210 F
// and 20 lbm/s of 180 F and 200 F through 1 in x 100 ft (f 0.02, 30 and 60 ft/s) to 14.696 psia,
// 1.6, 31 and 11 F below the line at the exit, and 200 F from 600 psia, static or at rest, with
// the flow unknown. Each was refused on every march as "The water flashes to steam in the pipe at
// 14.3 psia" (7.7, 11.9): a segment end's first pass took the liquid's Mach number from a gas's
// flow function (18 % high) with its exponent at the static state, 1.5 to 7 psi below the static
// pressure, past the line. IF-97 160.0870663, 589.3142543, 593.6954752 psia and 20.10864498,
// 19.7027715 lbm/s; the equal segments' own error, up to 1.1 % at 20 segments here, is the Mach
// march's too (a liquid's takes length segments). And 77.6 F water from 271.7 psia cooled by 0.51
// Btu/s-ft2 through 2.5 in x 977 ft to 165.3 psia, the flow unknown (IF-97 23.64488087 lbm/s): a
// trial far too large fell to 0.41 psia, where its passes' states lay past the line on the
// vapour's side, and was taken for steam that condenses in its cooling (too little flow), "The
// steam condenses in the pipe at 0.4 psia".
TEST(SolverCases, WaterWhoseVelocityHeadNearsItsStaticPressureMeetsIF97) {
    const WaterPipe rows[] = {{"10 lbm/s of 210 F", false, false, 10, 210, 1, 100, 0.02f, 0, 14.696, 160.0870663},
                              {"20 lbm/s of 180 F", false, false, 20, 180, 1, 100, 0.02f, 0, 14.696, 589.3142543},
                              {"20 lbm/s of 200 F", false, false, 20, 200, 1, 100, 0.02f, 0, 14.696, 593.6954752},
                              {"200 F from 600 psia", true, false, 600, 200, 1, 100, 0.02f, 0, 14.696, 20.10864498},
                              {"200 F at rest at 600 psia", true, true, 600, 200, 1, 100, 0.02f, 0, 14.696, 19.7027715},
                              {"77.6 F cooled", true, false, 271.693, 77.5789, 2.49627, 977.1, 0.0270428f, -0.512207f,
                               165.253, 23.64488087}};
    for (const WaterPipe& row : rows) {
        for (const March& march : kMarches) {
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunCase(WaterPipeCase(row, march));
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.questions, 0) << label;
            EXPECT_EQ(r.messages, 0) << label << ": " << r.messageTexts.join('|').toStdString();
            const bool fine = march.method == kp::kLengthMarch && march.segments == 400;
            EXPECT_REL(row.flowUnknown ? r.flow : r.inletStatic, row.if97, fine ? 1e-4 : 2e-2) << label;
        }
    }
}


// The steam library's water and steam with the flow given as a volume (ft3/s) at the exit, from
// the inlet pressure given, or at the inlet, to the exit's static pressure: IF-97's march
// (water_flow_demands.py) meets m = Q rho at that end. 100 F water through 1 in x 100 ft, f 0.02,
// 0.05 ft3/s (also heated by 20 Btu/s-ft2 to 280 F at the exit); 500 F steam through 2 in x 100
// ft, 5 ft3/s. The first guesses' Mach 0.1 is no state of the liquid (its static temperature
// some 60 R), and every water run ended before its branch had a flow, in "Division by zero" at the
// exit and in "Overflow" with a question (code 203) at the inlet. The library's vapour is some
// 4e-4 denser than IF-97's here (0.31668 lbm/ft3 at 173.67 psia, 500 F, for 0.31654).
TEST(SolverCases, WaterAndSteamWithTheFlowGivenAsAVolumeMeetIF97) {
    struct Row {
        const char* name;
        bool atExit, stagnation;
        double volume, tF, diameterInches, pressure;  // the inlet's (at the exit) or the exit's
        float heatFlux;
        double if97Flow, if97Pressure;  // lbm/s; the exit's static (at the exit) or the inlet's
        double tolerance;
    };
    const Row rows[] = {
        {"water at the exit, static inlet", true, false, 0.05, 100, 1, 200, 0, 3.101315679, 186.49901, 1e-4},
        {"water at the exit, inlet at rest", true, true, 0.05, 100, 1, 200, 0, 3.101310503, 185.93651, 1e-4},
        {"heated water at the exit", true, false, 0.05, 100, 1, 200, 20, 2.899036246, 187.78289, 1e-4},
        {"water at the inlet, static", false, false, 0.05, 100, 1, 100, 0, 3.100650392, 113.49875, 1e-4},
        {"water at the inlet, at rest", false, true, 0.05, 100, 1, 100, 0, 3.100650514, 113.49875, 1e-4},
        {"steam at the exit, static inlet", true, false, 5, 500, 2, 200, 0, 1.638746083, 178.56928, 6e-4},
        {"steam at the exit, inlet at rest", true, true, 5, 500, 2, 200, 0, 1.627985792, 177.0584, 6e-4},
        {"steam at the inlet, static", false, false, 5, 500, 2, 150, 0, 1.582622256, 173.66286, 6e-4}};
    for (const Row& row : rows) {
        for (const March& march : kMarches) {
            PipeCase c = CompressedWaterCase();
            c.unknown = 0;
            c.flowOption = row.atExit ? 3 : 2;
            c.flow = row.volume;
            c.flowUnits = QStringLiteral("ft3/sec");
            c.fixedPressure = row.pressure;
            c.fixedStagnation = row.atExit && row.stagnation;
            c.temperatureStagnation = row.stagnation;
            c.temperatureF = row.tF;
            c.diameterInches = row.diameterInches;
            c.roughness = 0.02f;
            if (row.heatFlux != 0) {
                c.heatModel = kp::kConstantHeatFlux;
                c.heatValue = row.heatFlux;
            }
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunCase(c);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.questions, 0) << label;
            EXPECT_EQ(r.messages, 0) << label << ": " << r.messageTexts.join('|').toStdString();
            EXPECT_FALSE(r.choked) << label;
            EXPECT_REL(r.flow, row.if97Flow, row.tolerance) << label;
            EXPECT_REL(row.atExit ? r.exitStatic : r.inletStatic, row.if97Pressure, 1e-4) << label;
        }
    }
}

// Compressed water demanded at the exit beyond what reaches it as water, which flashes first (no
// choke bounds it): the sweep's cases at 3 and 60 times their flow-unknown flows, and 50 F water
// cooled by 0.5 Btu/s-ft2 at 50 and 1000 lbm/s. Refused naming the largest flow that reaches the
// exit and the flash of more, on every march, with no question: IF-97's largest
// (water_flow_demands.py), the library's flash coming a little early (it takes water within 0.1 %
// of its saturated liquid's enthalpy for saturated: 0.29 % less flow for the heated 564 F water).
// The demand's refusal had named the flash alone, or the library's range: at the 38,928 psia
// stagnation state of 60 times the heated water's flow from its static inlet, and at 1000 lbm/s of
// the 50 F water, whose velocity head, not its cooling, took it to 462 R (counted as too little
// flow, the trial of a cooled pipe below the range). Trials past the saturation line had stopped
// the search in the library's range (60 times the cooled 78 F water, its static state at 383 R),
// or its at-rest inlet's (448 F water, 454 R).
TEST(SolverCases, WaterDemandedAtTheExitBeyondWhatReachesItIsRefusedNamingTheLargestFlowThatDoes) {
    struct Row {
        WaterPipe pipe;     // its inlet pressure given (the flow-unknown pipe, no exit)
        double demands[2];  // lbm/s
        double largest;     // IF-97's largest flow that reaches the exit as water
    };
    // The sweep's cases at 3 and 60 times their flow-unknown flows.
    const Row rows[] = {
        {{"123 F static", true, false, 246.088, 122.632, 0.681616, 11138.3, 0.0187899f, 0, 0, 0},
         {0.8672155, 17.34431},
         0.49324679},
        {{"448 F at rest", true, true, 561.762, 448.326, 0.370688, 56.1742, 0.0138238f, 0, 0, 0},
         {2.997654, 59.95307},
         1.2251028},
        {{"564 F static, heated", true, false, 1405.87, 563.614, 0.459797, 24.9521, 0.0136504f, 11.3632f, 0, 0},
         {7.103324, 142.0665},
         3.2454243},
        {{"78 F static, cooled", true, false, 271.693, 77.5789, 2.49627, 977.1, 0.0270428f, -0.512207f, 0, 0},
         {70.93464, 1418.693},
         37.73996},
        {{"50 F static, cooled", true, false, 200, 50, 1, 50, 0.02f, -0.5f, 0, 0}, {50, 1000}, 16.926477}};
    const QRegularExpression largest(QStringLiteral("at most ([0-9.]+) lbm/s reaches the exit, and at more flow the "
                                                    "water flashes to steam in the pipe at"));
    for (const Row& row : rows) {
        for (const double demand : row.demands) {
            // (Mach 0.001 marches the liquid as 0.01 does: in length segments.)
            for (const March& march : {kMarches[0], kMarches[1], kMarches[2]}) {
                PipeCase c = WaterPipeCase(row.pipe, march);
                c.unknown = 0;
                c.flowOption = 1;
                c.flow = demand;
                const std::string label = std::string(row.pipe.name) + ", " + std::to_string(demand) + " lbm/s, " +
                                          march.name;
                const CaseOutcome r = RunCase(c);
                EXPECT_NE(r.status, 0) << label;
                EXPECT_EQ(r.questions, 0) << label;
                EXPECT_EQ(r.messages, 1) << label;
                const QRegularExpressionMatch m = largest.match(r.messageTexts.join('|'));
                if (!m.hasMatch()) {
                    ADD_FAILURE() << label << ": " << r.messageTexts.join('|').toStdString();
                    continue;
                }
                // The equal segments' own error at 20 (and the liquid's Mach march's): 0.5 %.
                const bool fine = march.method == kp::kLengthMarch && march.segments == 400;
                EXPECT_REL(m.captured(1).toDouble(), row.largest, fine ? 4e-3 : 7e-3) << label;
            }
        }
    }
}

// Superheated steam from 553.683 psia static at 1392.96 F through 0.731 in x 16.76 ft, f 0.02506
// (sweep case s5.2), demanded at the exit at 3 and 60 times its sonic flow: left at that flow,
// choked, IF-97's 1.059531 lbm/s (model_gas_march.py). A trial's stagnation state from the static
// inlet (857 psia, 1829 Btu/lbm at 3.2 lbm/s), past the library's 1500 F with nothing to heat it,
// had been taken for the range's own limit: "could not evaluate the temperature of water at
// 857.1238 psia and 1828.726 Btu/lbm" at 20 segments.
TEST(SolverCases, SteamDemandedAtTheExitBeyondItsSonicFlowIsLeftAtIt) {
    for (const double times : {3.0, 60.0}) {
        for (const March& march : kMarches) {
            PipeCase c = CompressedWaterCase();
            c.unknown = 0;
            c.flowOption = 1;
            c.flow = times * 1.059531315;
            c.fixedPressure = 553.683;
            c.temperatureF = 1392.96;
            c.diameterInches = 0.731494;
            c.lengthFeet = 16.7624;
            c.roughness = 0.0250573f;
            c.method = march.method;
            c.segments = march.segments;
            const std::string label = std::to_string(int(times)) + " times, " + march.name;
            const CaseOutcome r = RunCase(c);
            ASSERT_EQ(r.status, 0) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.questions, 0) << label;
            EXPECT_EQ(r.messages, 0) << label;
            EXPECT_TRUE(r.choked) << label;
            EXPECT_REL(r.flow, 1.059531315, 3e-4) << label;
            EXPECT_NEAR(r.exitMach, 1.0, 1e-6) << label;
        }
    }
}

// n-butane (three-parameter Z) at its wall's 731.8 F from 11.87 psia static through 9.02 in x
// 68,248 ft, f 0.0371 (sweep case 283.4), demanded at the exit at 60 times its isothermal choke:
// left at that choke, 0.4165716 lbm/s at Mach 0.95795 (model_gas_march.py), with no question. A
// trial of the descent from the demand near 24.7 lbm/s had its inlet a hair past its flow
// function's peak, from which the passes crept away: "Mach Number", code 302, on every march.
TEST(SolverCases, AnIsothermalInletPastItsFlowFunctionsPeakDoesNotPass) {
    for (const March& march : kMarches) {
        PipeCase c;
        c.flowOption = 1;
        c.flow = 60 * 0.4165716435;
        c.fixedPressure = 11.8701;
        c.fixedStagnation = c.temperatureStagnation = false;
        c.temperatureF = 731.784;
        c.diameterInches = 9.02329;
        c.lengthFeet = 68247.5;
        c.roughness = 0.0370905f;
        c.heatModel = kp::kIsothermal;
        c.ambientF = 731.784f;
        c.fluid.MolecularWeight = 58.124f;
        c.fluid.SpecificHeatCoefficients = {0.415f, 0, 0, 0, 0};
        c.fluid.ViscosityCoefficients = {4.4e-6f, 7.5e-9f, 0, 0, 0};
        c.fluid.Tc = 765.2f;
        c.fluid.Pc = 551;
        c.fluid.AcentricFactor = 0.2f;
        c.fluid.MaxTemp = 2500;
        c.fluid.EquationOfState = kThreeParameter;
        c.method = march.method;
        c.segments = march.segments;
        const CaseOutcome r = RunCase(c);
        ASSERT_EQ(r.status, 0) << march.name << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.questions, 0) << march.name << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.messages, 0) << march.name;
        EXPECT_TRUE(r.choked) << march.name;
        // The equal segments' own error at 20: 0.14 %.
        EXPECT_REL(r.flow, 0.4165716435, march.segments == 20 ? 2e-3 : 3e-4) << march.name;
        EXPECT_NEAR(r.exitMach, 0.95795, 5e-5) << march.name;
    }
}


// Water with the flow given at the exit from the inlet pressure given (psia, static or at rest), the
// exit's pressure found, its friction factor given, on a march.
struct DemandedWater {
    double p;
    bool atRest;
    double tF, diameterInches, lengthFeet, flow;
    float f;
    int16_t heatModel;
    float heatValue, ambientF;
};

PipeCase DemandedWaterCase(const DemandedWater& w, const March& march) {
    const double exitStart = CompressedWaterCase().exitPressure;  // the exit's start, not a value typed
    PipeCase c = WaterLineCase({"", w.atRest, w.heatModel, w.heatValue, w.ambientF, w.p, w.tF, w.diameterInches,
                                w.lengthFeet, w.f, exitStart},
                               march);
    c.unknown = 0;
    c.flowOption = 1;
    c.flow = w.flow;
    return c;
}

// The flow given at the exit from a static inlet, the exit's pressure found, of water that its
// heating takes to its boiling point in the pipe: 5 lbm/s from 100 psia through 2 in x 100 ft, f
// 0.02, heated by 0.955 Btu/s-ft2 from 318 to 325 F, or through a U-value of 500 towards 450 F from
// 310 F. Refused on every march naming the water flashing and where, at the pressure where IF-97's
// march meets its saturation line (steam_pipe_march.py --demanded); from 288 to 315 F it stays
// liquid and solves to IF-97's exit. The demand's flash was taken for too much flow, and the search
// for the largest flow below it went down by halves to flows heated far past their boiling point:
// "could not evaluate the temperature of water at 100 psia and 2085.101 Btu/lbm" on 20 segments,
// "Division by zero" on the others.
TEST(SolverCases, HeatedWaterThatBoilsWithTheFlowGivenIsRefusedSayingWhere) {
    struct Row {
        float tF;
        bool uValue;         // through U 500 towards 450 F, else the heat flux
        bool boils;
        double if97;         // psia: where the march meets the line, or its exit
    };
    constexpr Row kRows[] = {{288, false, false, 98.816932}, {310, false, false, 98.801868},
                             {315, false, false, 98.798265}, {318, false, true, 98.876811},
                             {320, false, true, 99.104684},  {325, false, true, 99.676495},
                             {310, true, true, 99.882141}};
    const QRegularExpression flashes(QStringLiteral("The water flashes to steam in the pipe at ([0-9.]+) psia"));
    for (const Row& row : kRows) {
        for (const March& march : kEveryMarch) {
            const PipeCase c = DemandedWaterCase(
                {100, false, row.tF, 2, 100, 5, 0.02f, row.uValue ? kp::kGeneralHeatTransfer : kp::kConstantHeatFlux,
                 row.uValue ? 500 : 0.955f, 450},
                march);
            const std::string label = std::to_string(row.tF) + " F" + (row.uValue ? " through U" : "") + ", " +
                                      march.name;
            const CaseOutcome r = RunCase(c);
            EXPECT_EQ(r.questions, 0) << label;
            if (!row.boils) {
                if (SolvedAskingNothing(r, label)) {
                    EXPECT_NEAR(r.exitStatic, row.if97, 1e-3) << label;
                }
                continue;
            }
            EXPECT_NE(r.status, 0) << label;
            ASSERT_EQ(r.messages, 1) << label << ": " << r.lines.join('|').toStdString();
            const QRegularExpressionMatch m = flashes.match(r.messageTexts.front());
            ASSERT_TRUE(m.hasMatch()) << label << ": " << r.messageTexts.front().toStdString();
            // Said to a tenth of a psi.
            EXPECT_NEAR(m.captured(1).toDouble(), row.if97, 0.05 + 1e-9) << label;
        }
    }
}

// Their cooled twins, each demanded at the exit from its inlet: 0.009013 lbm/s of 55.2 F water from
// 0.23738 psia static through 0.3367 in x 1,366 ft, f 0.02, cooled through a U-value of 0.0973
// towards -48.9 F, flashes at 0.164 psia 279 ft along (IF-97, steam_pipe_march.py --demanded), as
// its friction's drop takes it to its line; every smaller flow freezes, cooled to the library's 32 F,
// before it reaches the exit. It was refused naming a smaller flow's state, 0.1002 psia and 491.67 R,
// which the demanded flow never reaches. Steam at rest at 0.24922 psia and 62.0 F, 2.8 F superheated,
// through 2 in x 1,000 ft, f 0.02, cooled by 0.0675 Btu/s-ft2, at 0.0834 lbm/s: its inlet passes at
// most 0.00486 lbm/s as steam, and every flow up to it condenses within a foot. The inlet's own
// state of the flows above it, their velocity head taking it to 448 R, was taken for the cooling's
// work on some of them, and named: "could not evaluate the sound speed of water at 0.1347 psia and
// 448.0 deg. R".
TEST(SolverCases, CooledWaterAndSteamDemandedAtTheExitAreRefusedByWhatTheirMarchesMeet) {
    struct Row {
        const char* name;
        DemandedWater water;
        const char* said;
    };
    const Row rows[] = {{"55.2 F water cooled towards -48.9 F",
                         {0.23738, false, 55.2245, 0.336673, 1366.35, 0.00901271, 0.02f, kp::kGeneralHeatTransfer,
                          0.0972719f, -48.8952f},
                         "The water flashes to steam in the pipe at 0.2 psia"},
                        {"steam at rest at 0.24922 psia cooled by 0.0675 Btu/s-ft2",
                         {0.24922, true, 61.9957, 2, 1000, 0.0833705, 0.02f, kp::kConstantHeatFlux, -0.0675222f, 0},
                         "The steam condenses in the pipe at 0.2 psia"}};
    for (const Row& row : rows) {
        for (const March& march : kEveryMarch) {
            const std::string label = std::string(row.name) + ", " + march.name;
            const CaseOutcome r = RunCase(DemandedWaterCase(row.water, march));
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label;
            ASSERT_EQ(r.messages, 1) << label << ": " << r.lines.join('|').toStdString();
            EXPECT_TRUE(r.messageTexts.front().contains(QLatin1String(row.said)))
                << label << ": " << r.messageTexts.front().toStdString();
        }
    }
}


// Water at 71.6 F and 2,316.6 psia static cooled by 0.358 Btu/s-ft2 through 0.906 in x 376 ft, f
// 0.02448, to 1,949.16 psia static, the flow unknown: IF-97's 5.924963 lbm/s (steam_pipe_march.py,
// liquid_reference). The flow iteration's first flows, 36 and 18 lbm/s, flash: their pressures
// fall to the line under a velocity head that is most of their stagnation pressure, where the
// liquid's static-state passes contract by some 0.96 a pass and took 160 to 500 passes a state
// (50,273 steam evaluations on 20 segments, 51,353 on Mach 0.01, 88,360 on 100 segments; some 80,
// 84 and 140 ms), and where a state's fixed point lies past the line its passes crept towards it
// until the library refused one (13,955, 14,728 and 34,778 with the contraction's step alone; now
// 6,824, 7,318 and 22,402).
TEST(SolverCases, CompressedWaterWhoseFirstTrialFlowsFlashFindsItsFlowWithLittleWork) {
    struct Step {
        int16_t method;
        float segments;
        const char* name;
        long evaluations;  // at most
    };
    constexpr Step kSteps[] = {{kp::kLengthMarch, 20, "20 segments", 10000},
                               {kp::kLengthMarch, 100, "100 segments", 30000},
                               {kp::kMachNumberMarch, 0.01f, "Mach 0.01", 10000}};
    for (const Step& step : kSteps) {
        PipeCase c = CooledColdWaterCase();
        c.method = step.method;
        c.segments = step.segments;
        const CaseOutcome r = RunCase(c);
        if (!SolvedAskingNothing(r, step.name)) continue;
        EXPECT_REL(r.flow, 5.924963, 1e-5) << step.name;
        EXPECT_NEAR(r.exitStatic, 1949.16, 0.01) << step.name;
        EXPECT_LT(r.stateEvaluations, step.evaluations) << step.name << ": the search's work";
    }
}

// 40 F water through 2 in x 2,000 ft, f 0.02, cooled through a U-value of 5 Btu/hr-ft2-R towards 0
// F or by a heat flux of -0.05 Btu/s-ft2, static or at rest at its inlet: the flow given (lbm/s)
// into an exit pressure (psia), the flow sought between an inlet pressure and an exit pressure, or
// the flow given from an inlet pressure, the exit's pressure found.
enum class ColdEnds { kFlowGiven, kFlowSought, kExitFound };

PipeCase ColdWaterCase(ColdEnds ends, bool atRest, bool uValue, double flow, double inlet, double exit,
                       const March& march) {
    const auto heat = static_cast<int16_t>(uValue ? kp::kGeneralHeatTransfer : kp::kConstantHeatFlux);
    const double typed = ends == ColdEnds::kFlowGiven ? exit : inlet;
    PipeCase c = WaterLineCase({"", atRest, heat, uValue ? 5.f : -0.05f, 0, typed, 40, 2, 2000, 0.02f, exit}, march);
    c.unknown = ends == ColdEnds::kFlowSought ? 1 : 0;
    c.flowOption = ends == ColdEnds::kExitFound ? 1 : 0;
    c.flow = ends == ColdEnds::kFlowSought ? 0 : flow;
    c.fixedStagnation = ends != ColdEnds::kFlowGiven && atRest;  // the flow given: its exit's pressure, static
    return c;
}

// The pipes above cooled to 32 F, the steam library's lowest temperature, against IF-97's march of
// the liquid (steam_pipe_march.py's equations, region 1 taken a few kelvins past 273.15 K to find
// where the flows that reach the exit go): refused on every march, one message saying that the
// water reaches 32 F and where, the run's line saying the same. 0.5 lbm/s reaches 32 F 154 ft
// along, 0.0168 psi below its inlet's pressure (0.01682 through the U-value, 0.01675 by the heat
// flux), from any inlet pressure: into 14 psia its inlet lies at 14.218 psia, which no march finds,
// and it was refused at its first trial's inlet, 14 psia, "could not evaluate the cp of water at
// 13.98225 psia", below the exit. From 30 psia it reaches 32 F at 29.9832 psia static, 29.9823 at
// rest. Sought from 30 psia to 14 psia, every flow that reaches the exit reaches 32 F on the way:
// the flows up to 4.908 lbm/s (4.915 by the heat flux) reach it above 14 psia and more fall below
// 14 psia first (the liquid taken past 32 F meets the exit at 4.2841 lbm/s, 32 F at 19.38 psia,
// 1,328 ft along); the flow iterations' first flows, 3.61 and 7.23 lbm/s, were doubled and halved
// by turns until the tries ran out, and the run named the first, "the sound speed of water at
// 23.56993 psia" (23.63 on finer marches). From 60 psia to 38 psia (IF-97's liquid taken past 32 F:
// 5.0238 lbm/s, 32 F at 42.83 psia) the flow search went round the same three trials, two cooled to
// 32 F and one at 32 F below 38 psia, until the flow iterations asked "Flow Rate -- Code # 208".
TEST(SolverCases, WaterCooledTo32FIsRefusedSayingWhere) {
    struct Row {
        ColdEnds ends;
        bool atRest, uValue;
        double inlet, exit;
        const char* said;  // a pattern, its number the pressure (psia) or the fall (psi)
        double if97, tolerance;
    };
    const char* fall = "The water in the pipe reaches 32 F \\(491\\.67 deg\\. R\\) where its pressure has fallen "
                       "([0-9.]+) psi from the inlet's: that is the lowest temperature of the steam library's range";
    const char* at = "The water in the pipe reaches 32 F \\(491\\.67 deg\\. R\\) at ([0-9.]+) psia: that is the "
                     "lowest temperature of the steam library's range";
    const char* everyFlow = "At every flow that reaches the exit's ([0-9.]+) psia, the water in the pipe reaches 32 F "
                            "\\(491\\.67 deg\\. R\\) on the way: that is the lowest temperature";
    const std::vector<Row> rows = {
        {ColdEnds::kFlowGiven, false, true, 0, 14, fall, 0.01682, 1.5e-3},
        {ColdEnds::kFlowGiven, true, true, 0, 14, fall, 0.01682, 1.5e-3},
        {ColdEnds::kFlowGiven, false, false, 0, 14, fall, 0.01675, 1.5e-3},
        {ColdEnds::kFlowGiven, true, false, 0, 14, fall, 0.01675, 1.5e-3},
        {ColdEnds::kExitFound, false, true, 30, 0, at, 29.98318, 6e-3},
        {ColdEnds::kExitFound, true, true, 30, 0, at, 29.98227, 6e-3},
        {ColdEnds::kExitFound, false, false, 30, 0, at, 29.98325, 6e-3},
        {ColdEnds::kExitFound, true, false, 30, 0, at, 29.98234, 6e-3},
        {ColdEnds::kFlowSought, false, true, 30, 14, everyFlow, 14, 0},
        {ColdEnds::kFlowSought, true, true, 30, 14, everyFlow, 14, 0},
        {ColdEnds::kFlowSought, false, false, 30, 14, everyFlow, 14, 0},
        {ColdEnds::kFlowSought, true, false, 30, 14, everyFlow, 14, 0},
        {ColdEnds::kFlowSought, false, true, 60, 38, everyFlow, 38, 0},
        {ColdEnds::kFlowSought, true, true, 60, 38, everyFlow, 38, 0}};
    for (const Row& row : rows) {
        const QRegularExpression said(QString::fromLatin1(row.said));
        // (The flow sought takes some forty marches of the whole pipe to its refusal: the marches
        // of the other rows'.)
        const bool sought = row.ends == ColdEnds::kFlowSought;
        for (const March& march : sought ? std::vector<March>(std::begin(kMarches), std::end(kMarches))
                                         : std::vector<March>(std::begin(kEveryMarch), std::end(kEveryMarch))) {
            const std::string label = std::string(sought ? "the flow sought" : row.ends == ColdEnds::kExitFound
                                                                                 ? "the exit found"
                                                                                 : "the flow given") +
                                      " from " + std::to_string(row.inlet) + (row.atRest ? " at rest" : " static") +
                                      (row.uValue ? ", U-value" : ", heat flux") + ", " + march.name;
            const CaseOutcome r =
                RunCase(ColdWaterCase(row.ends, row.atRest, row.uValue, 0.5, row.inlet, row.exit, march));
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label << ": " << r.lines.join('|').toStdString();
            ASSERT_EQ(r.messages, 1) << label << ": " << r.messageTexts.join('|').toStdString();
            ASSERT_EQ(r.lines.size(), 1) << label << ": " << r.lines.join('|').toStdString();
            const QRegularExpressionMatch m = said.match(r.lines.front());
            ASSERT_TRUE(m.hasMatch()) << label << ": " << r.lines.front().toStdString();
            EXPECT_TRUE(r.lines.front().startsWith(QStringLiteral("Error occured: ") + m.captured(0))) << label;
            EXPECT_TRUE(r.messageTexts.front().contains(r.lines.front().mid(15))) << label << ": the box says it too";
            // (Said to two figures of the fall: 20 segments, which find the place to some 10 ft, 0.018.)
            const double tolerance = row.said == fall && march.segments != 20 ? 5e-4 : row.tolerance;
            if (row.tolerance > 0)
                EXPECT_NEAR(m.captured(1).toDouble(), row.if97, tolerance) << label;
            else
                EXPECT_EQ(m.captured(1).toDouble(), row.if97) << label;
        }
    }
}

// Their twin that stays above 32 F: 40 F water from 45 psia to 4.6 psia, cooled through the U-value
// towards 0 F (IF-97: 6.807773 lbm/s static, 6.793634 at rest, 32.3 F at the exit). The flow
// iterations' first flows, 3.61 lbm/s, which reaches 32 F, and twice it, which flashes at 0.1
// psia, were doubled and halved by turns until the tries ran out, and the run was refused as water
// that freezes. (The Mach-number march takes the liquid in length-march segments of L/20 at most,
// some 0.16 % low here, as 20 segments are.)
TEST(SolverCases, WaterCooledTowardsFreezingBetweenAFreezingAndAFlashingTrialMeetsIF97) {
    for (const bool atRest : {false, true}) {
        for (const March& march : kEveryMarch) {
            const std::string label = std::string(atRest ? "at rest, " : "static, ") + march.name;
            const CaseOutcome r = RunCase(ColdWaterCase(ColdEnds::kFlowSought, atRest, true, 0, 45, 4.6, march));
            if (!SolvedAskingNothing(r, label)) continue;
            const bool coarse = march.method == kp::kMachNumberMarch || march.segments < 100;
            EXPECT_REL(r.flow, atRest ? 6.793634 : 6.807773, coarse ? 2.5e-3 : 2e-4) << label;
            EXPECT_NEAR(r.exitStatic, 4.6, 1e-3) << label;
        }
    }
}

// The steam library's water typed outside the library's range, 32 to 1500 F and 0.1 to 15,000
// psia (the window holds the inlet temperature to the fluid's limits, not the pressures): refused
// before any march, one message naming the state typed, the run's line the same. 20 F water, the
// flow given into 14 psia, ended in "Overflow" under a message "during initialization: ... density
// of water at 13.986 psia and 479.67 deg. R"; its flow sought from 30 psia, in "could not evaluate
// the temperature of water at 14 psia and 0 Btu/lbm", a state nobody typed; an inlet of 16,000 psia
// in "the temperature of water at 15500 psia and 0 Btu/lbm", an exit of 16,000 psia in "Overflow".
// At the range's ends the same pipes solve: water at 32 F from 30 psia to 14 psia, static or at
// rest (IF-97: 13.547256 lbm/s static; its friction warms it), was refused on 100 segments and more
// (and at rest on every march), its passes' states landing some 0.002 R below 32 F, which the
// library refuses.
TEST(SolverCases, WaterTypedPastTheSteamLibrarysRangeIsRefusedNamingIt) {
    struct Row {
        ColdEnds ends;
        bool atRest;
        double tF, inlet, exit;
        const char* said;  // "" solves
        double if97 = 0;   // the flow it solves to (lbm/s), where known
    };
    const Row rows[] = {
        {ColdEnds::kFlowGiven, false, 20, 0, 14,
         "The inlet's static temperature, 20 deg. F, lies below 32 F, the lowest temperature of the steam library's range "
         "(32 to 1500 F, 0.1 to 15,000 psia)."},
        {ColdEnds::kFlowGiven, true, 20, 0, 14,
         "The inlet's stagnation temperature, 20 deg. F, lies below 32 F, the lowest temperature"},
        {ColdEnds::kFlowSought, false, 20, 30, 14,
         "The inlet's static state, 20 deg. F at 30 psia, lies below 32 F, the lowest temperature of the steam "
         "library's range"},
        {ColdEnds::kFlowSought, true, 20, 30, 14, "The inlet's stagnation state, 20 deg. F at 30 psia, lies below 32 F"},
        {ColdEnds::kExitFound, false, 20, 30, 0, "The inlet's static state, 20 deg. F at 30 psia, lies below 32 F"},
        {ColdEnds::kFlowGiven, false, 1600, 0, 100,
         "The inlet's static temperature, 1600 deg. F, lies above 1500 F, the highest temperature"},
        {ColdEnds::kFlowSought, true, 1600, 200, 100,
         "The inlet's stagnation state, 1600 deg. F at 200 psia, lies above 1500 F, the highest temperature"},
        {ColdEnds::kFlowSought, false, 100, 0.05, 0.04,
         "The inlet's static state, 100 deg. F at 0.05 psia, lies below 0.1 psia, the lowest pressure"},
        {ColdEnds::kExitFound, true, 100, 0.05, 0,
         "The inlet's stagnation state, 100 deg. F at 0.05 psia, lies below 0.1 psia, the lowest pressure"},
        {ColdEnds::kFlowSought, false, 100, 16000, 15500,
         "The inlet's static state, 100 deg. F at 16000 psia, lies above 15,000 psia, the highest pressure"},
        {ColdEnds::kFlowGiven, false, 100, 0, 16000,
         "The exit's static pressure, 16000 psia, lies above 15,000 psia, the highest pressure of the steam library's "
         "range"},
        {ColdEnds::kFlowSought, false, 32, 30, 14, "", 13.547256},
        {ColdEnds::kFlowSought, true, 32, 30, 14, ""},
        {ColdEnds::kFlowGiven, false, 32, 0, 14, ""},
        {ColdEnds::kFlowSought, false, 100, 14900, 14890, ""},
        {ColdEnds::kFlowSought, false, 100, 0.11, 0.1, ""}};
    for (const Row& row : rows) {
        for (const March& march : kMarches) {
            PipeCase c = ColdWaterCase(row.ends, row.atRest, true, 0.5, row.inlet, row.exit, march);
            c.temperatureF = row.tF;
            c.heatModel = kp::kAdiabatic;
            c.lengthFeet = 200;
            if (row.inlet > 0 && row.inlet < 1) c.flow = 0.0005;
            const std::string label = std::to_string(row.tF) + " F, " + std::to_string(row.inlet) + " to " +
                                      std::to_string(row.exit) + " psia, " + march.name;
            const CaseOutcome r = RunCase(c);
            if (row.said[0] == 0) {
                if (SolvedAskingNothing(r, label) && row.if97 > 0) {
                    EXPECT_REL(r.flow, row.if97, 2e-4) << label;
                }
                continue;
            }
            EXPECT_NE(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label;
            ASSERT_EQ(r.messages, 1) << label << ": " << r.messageTexts.join('|').toStdString();
            EXPECT_TRUE(r.messageTexts.front().startsWith(QLatin1String(row.said)))
                << label << ": " << r.messageTexts.front().toStdString();
            EXPECT_EQ(r.lines, QStringList{QStringLiteral("Error occured: ") + r.messageTexts.front()}) << label;
            EXPECT_LE(r.stateEvaluations, 1) << label << ": no march";
        }
    }
}

}  // namespace
