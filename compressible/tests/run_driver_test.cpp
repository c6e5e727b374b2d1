// The run driver's outcome: the lines by status, the cancel, the answers to an incomplete local
// convergence, the set-up's refusals, and the failures that end a run (the mended faults).
#include "compressible/tests/GasCase.h"

#include "platform/testing/MessageRecorder.h"
#include "steamlib/SteamLoader.h"
#include "units/ConversionFactors.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kaw::compressible;
using namespace kaw::compressible::test;
namespace kp = kaw::pipe;
using kaw::platform::testing::MessageRecorder;

namespace {

struct Ran {
    int status = 0;
    QStringList lines;
    QList<kaw::platform::MessageRequest> messages;
    int finished = 0;
    std::vector<IncompleteConvergenceReport> reports;
};

Ran RunOnce(CompressibleSolver& solver, CaseRun& run, FakeHost& host) {
    MessageRecorder recorder;
    Ran r;
    Solve(solver, run, host, r.lines);
    r.status = solver.State().SolverStatusCode;
    r.messages = recorder.messages();
    r.finished = host.finished;
    r.reports = host.reports;
    return r;
}

Ran RunCase(const PipeCase& c, int32_t localLimit = 500, std::deque<IncompleteConvergenceAnswer> answers = {}) {
    CaseRun run = Build(c);
    run.settings.LocalIterationLimit = localLimit;
    CompressibleSolver solver;
    FakeHost host;
    host.answers = std::move(answers);
    return RunOnce(solver, run, host);
}

TEST(RunDriver, OutcomeLinesByStatus) {
    EXPECT_EQ(CompressibleSolver::OutcomeLines(0, {}), QStringList());
    EXPECT_EQ(CompressibleSolver::OutcomeLines(11, QStringLiteral("Division by zero")),
              QStringList{QStringLiteral("Error occured: Division by zero")});
    EXPECT_EQ(CompressibleSolver::OutcomeLines(-1, {}), (QStringList{QStringLiteral("Flow rate did not converge. "),
                                                                     QStringLiteral("Check Help for suggestions.")}));
    EXPECT_EQ(CompressibleSolver::OutcomeLines(-4, {}), (QStringList{QStringLiteral("Energy did not converge. "),
                                                                     QStringLiteral("Check Help for suggestions.")}));
    EXPECT_EQ(CompressibleSolver::OutcomeLines(-5, {}),
              (QStringList{QStringLiteral("Solver could not converge on a local loop. "),
                           QStringLiteral("This is generally due to difficulty "),
                           QStringLiteral("resolving temperature dependent properties."),
                           QStringLiteral("Try rerunning the model using isothermal or"),
                           QStringLiteral("adiabatic pipes and then using that solution"),
                           QStringLiteral("as a starting point for the desired model.")}));
    for (int16_t quiet : {int16_t(-3), int16_t(-999), int16_t(-2)})
        EXPECT_TRUE(CompressibleSolver::OutcomeLines(quiet, {}).isEmpty());
}

TEST(RunDriver, FinishedRunAddsNoLineAndClosesTheRunWindow) {
    const Ran r = RunCase(SecondCase());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(r.finished, 1);
}

TEST(RunDriver, SetUpConvertsTheModelAndSetsTheStandardGasDensity) {
    PipeCase c = SecondCase();
    c.roughnessType = kp::kCompressibleRelativeRoughness;
    c.roughness = 0.001f;
    c.diameterInches = 6;
    CaseRun run = Build(c);
    CompressibleSolver solver;
    FakeHost host;
    RunOnce(solver, run, host);
    const SolverState& s = solver.State();
    EXPECT_NEAR(s.PipeRoughnessFeet(1), 0.0005, 1e-9);
    EXPECT_NEAR(s.PipeFlowArea(1), 0.5 * 0.5 * 0.78539825, 1e-6);
    EXPECT_EQ(s.BranchCount, 1);
    EXPECT_EQ(s.BranchKind(1), kp::kAssignedFlowJunction);
    // Air at 14.696 psia and 70 F: P / (R T) = 0.07492 lbm/ft3.
    EXPECT_NEAR(kaw::units::StandardGasDensity(), 14.696 * 144 / (1545.349 / 28.9644 * 529.67), 1e-5);
}

TEST(RunDriver, CancelEndsTheRunWithoutALine) {
    CaseRun run = Build(ChokedCase());
    CompressibleSolver solver;
    FakeHost host;
    host.cancelAtPoll = 1;
    const Ran r = RunOnce(solver, run, host);
    EXPECT_EQ(r.status, kStatusCancelled);
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(r.finished, 1);
}

// With a local limit of 6 passes the choked pipe's loops run out of passes, the branch flow
// iteration among them (its search for the choking flow settles in seven).
TEST(RunDriver, IncompleteConvergenceIgnoredThisTimeAsksAgain) {
    const Ran r = RunCase(ChokedCase(), 6);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.lines.isEmpty());
    ASSERT_GE(r.reports.size(), 2u);
    auto flowRate = std::find_if(r.reports.begin(), r.reports.end(), [](const auto& x) { return x.code == 208; });
    ASSERT_NE(flowRate, r.reports.end());
    EXPECT_EQ(flowRate->propertyCaption, QStringLiteral("Convergence Parameter: Flow Rate -- Code # 208"));
    EXPECT_EQ(flowRate->toleranceCaption, QStringLiteral("Required Tolerance = 1.0000E-6"));
    EXPECT_TRUE(flowRate->errorCaption.startsWith(QStringLiteral("Error Value = ")))
        << flowRate->errorCaption.toStdString();
    EXPECT_EQ(flowRate->parameterText, QStringLiteral("Flow Rate"));
}

TEST(RunDriver, IncompleteConvergenceIgnoredAlwaysAsksOncePerRun) {
    CaseRun run = Build(ChokedCase());
    run.settings.LocalIterationLimit = 6;
    CompressibleSolver solver;
    {
        FakeHost host;
        host.answers = {{IncompleteConvergenceButton::IgnoreAlways, std::nullopt}};
        const Ran r = RunOnce(solver, run, host);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.reports.size(), 1u);
        int16_t ignore = 0;
        bool autoDetect = false;
        solver.GetLocalConvergenceOptions(ignore, autoDetect);
        EXPECT_EQ(ignore, kIgnoreLocalConvergenceAlways);
        EXPECT_TRUE(autoDetect);
    }
    {
        // The next run asks again: "Ignore Always" lasts one run.
        FakeHost host;
        host.answers = {{IncompleteConvergenceButton::IgnoreThisTime, false}};
        const Ran r = RunOnce(solver, run, host);
        EXPECT_GE(r.reports.size(), 2u);
        EXPECT_FALSE(solver.State().AutoDetectLocalConvergence);  // the check box was cleared
    }
    FakeHost host;
    RunOnce(solver, run, host);
    EXPECT_TRUE(solver.State().AutoDetectLocalConvergence);
}

TEST(RunDriver, StopSolverEndsTheRunAsALocalLoopFailure) {
    const Ran r = RunCase(SecondCase(), 8, {{IncompleteConvergenceButton::StopSolver, std::nullopt}});
    EXPECT_EQ(r.status, kStatusLocalLoopFailed);
    EXPECT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.lines, CompressibleSolver::OutcomeLines(kStatusLocalLoopFailed, {}));
    EXPECT_EQ(r.finished, 1);
}

TEST(RunDriver, InternalConvectionWithoutConductivityIsRefused) {
    PipeCase c = SecondCase();
    c.heatModel = kp::kGeneralHeatTransfer;
    c.heatValue = 5;
    c.internalConvection = true;
    c.fluid.ConductivityUnits = QStringLiteral("None");
    const Ran r = RunCase(c);
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.lines.isEmpty());
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].text,
              QStringLiteral("Internal pipe convection was selected for pipe 1, but no thermal "
                             "conductivity has been entered for the fluid Test Air. Cannot run model."));
    EXPECT_EQ(r.messages[0].icon, kaw::platform::Icon::Information);
    // The same fluid in an adiabatic pipe runs.
    c.heatModel = kp::kAdiabatic;
    c.internalConvection = false;
    EXPECT_EQ(RunCase(c).status, 0);
}

TEST(RunDriver, MissingSteamLibraryEndsTheRunWithTheLoadersMessage) {
    QTemporaryDir empty;
    const QByteArray saved = qgetenv("KAW_PROGRAM_DIR");
    qputenv("KAW_PROGRAM_DIR", empty.path().toLocal8Bit());
    kaw::steam::ResetSteamLibraryForTesting();
    const PipeCase c = SteamCase();
    const Ran r = RunCase(c);
    qputenv("KAW_PROGRAM_DIR", saved);
    kaw::steam::ResetSteamLibraryForTesting();

    EXPECT_GT(r.status, 0);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_TRUE(r.lines[0].startsWith(QStringLiteral("Error occured: "))) << r.lines[0].toStdString();
    EXPECT_TRUE(
        r.lines[0].contains(QDir::toNativeSeparators(QDir(empty.path()).filePath(kaw::steam::kSteamLibraryFileName))))
        << r.lines[0].toStdString();
    ASSERT_FALSE(r.messages.isEmpty());
    EXPECT_TRUE(r.messages[0].text.startsWith(
        QStringLiteral("The following error occurred during model setup:\r\n\r\n      ")));
    EXPECT_EQ(r.finished, 1);
}

// Mended: a failure in a driver's own update (the diameter driver's sqrt(t/m) with no flow between
// equal end pressures) ends the run with its error number and line, not as a finished run.
TEST(RunDriver, FailureReachingTheDriverEndsTheRunWithItsLine) {
    PipeCase c;
    c.unknown = 3;
    c.flow = 0.8;
    c.fixedPressure = 50;
    c.fixedStagnation = true;
    c.exitPressure = 50;
    c.exitStagnation = true;
    const Ran r = RunCase(c);
    EXPECT_EQ(r.status, kaw::RunTimeError::kDivisionByZero);
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("Error occured: Division by zero")});
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].text, QStringLiteral("Error occurred while running Solver."));
    EXPECT_EQ(r.finished, 1);
}

// Mended: a driver that stops at its pass limit reports it. A target flow just above the smooth
// pipe's (1.0077 lbm/s) drives the roughness down without end.
TEST(RunDriver, DriverAtItsPassLimitEndsAsNotConverged) {
    PipeCase c;
    c.unknown = 2;
    c.flow = 1.02;
    c.fixedPressure = 125.23;
    c.fixedStagnation = true;
    c.exitPressure = 50;
    const Ran r = RunCase(c);
    EXPECT_EQ(r.status, kStatusFlowNotConverged);
    EXPECT_EQ(r.lines, CompressibleSolver::OutcomeLines(kStatusFlowNotConverged, {}));
}

// Mended: a steam state the library refuses is a failure naming the state, never a property; typed
// past the library's range, before any march, naming the state as typed.
TEST(RunDriver, SteamErrorValueEndsTheRunNamingTheState) {
    PipeCase c = SteamCase();
    c.temperatureF = 5000;  // beyond the library's range
    const Ran r = RunCase(c);
    EXPECT_GT(r.status, 0);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_TRUE(r.lines[0].startsWith(QStringLiteral("Error occured: The inlet's stagnation state, 5000 deg. F at ")))
        << r.lines[0].toStdString();
    EXPECT_TRUE(r.lines[0].contains(QStringLiteral("lies above 1500 F, the highest temperature of the steam library's")))
        << r.lines[0].toStdString();
}

// Mended: no march on a segment count of 0 or beyond an Integer.
TEST(RunDriver, SegmentCountOutsideAnIntegerEndsTheRun) {
    PipeCase c = SecondCase();
    c.segments = 0;
    Ran r = RunCase(c);
    EXPECT_EQ(r.status, kaw::RunTimeError::kDivisionByZero);
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("Error occured: Division by zero")});
    c.segments = 40000;
    r = RunCase(c);
    EXPECT_EQ(r.status, kaw::RunTimeError::kOverflow);
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("Error occured: Overflow")});
    c.segments = 32767.6f;  // rounds to 32768
    EXPECT_EQ(RunCase(c).status, kaw::RunTimeError::kOverflow);
    c.segments = -4;
    EXPECT_EQ(RunCase(c).status, kaw::RunTimeError::kInvalidCall);
}

// Mended: the lumped method has no march of its own.
TEST(RunDriver, LumpedMethodIsNotAvailable) {
    PipeCase c = SecondCase();
    c.method = kp::kLumpedMethod;
    const Ran r = RunCase(c);
    EXPECT_GT(r.status, 0);
    EXPECT_EQ(r.lines,
              QStringList{QStringLiteral("Error occured: The lumped solution method is not available. Choose a "
                                         "march under Solution Control.")});
    EXPECT_EQ(r.finished, 1);
}

TEST(RunDriver, SolutionMethodLines) {
    CompressibleSolver solver;
    CaseRun run = Build(SecondCase());
    FakeHost host;
    RunOnce(solver, run, host);
    QStringList lines;
    solver.ReportSolutionMethod(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("  Length March Solution Method (#3)"),
                                  QStringLiteral("  Segments Per Pipe= 20")}));

    run.settings.SolverSegments = 10;
    run.settings.SolverSegmentUnits = QStringLiteral("feet");
    RunOnce(solver, run, host);
    lines.clear();
    solver.ReportSolutionMethod(lines);
    EXPECT_EQ(lines.value(1), QStringLiteral("  Length Step Size= 10 feet"));
    EXPECT_EQ(solver.SegmentCount(1), 5);

    run.settings.SolverMethod = kp::kMachNumberMarch;
    run.settings.SolverSegments = 0.01f;
    run.settings.SolverSegmentUnits = QStringLiteral("None");
    RunOnce(solver, run, host);
    lines.clear();
    solver.ReportSolutionMethod(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("  Mach Number March Solution Method (#2)"),
                                  QStringLiteral("  Mach Number Increment= .01")}));
}

}  // namespace
