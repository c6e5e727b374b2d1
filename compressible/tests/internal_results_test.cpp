// The along-the-pipe table from a re-solve of a finished run: its shape, headings, units and the
// states at the ends (reference: the Fanno pipe of compressible/tests/reference_values.py, inlet
// static 121.47 psia, exit static 50 psia), and what it shows when there is no run to re-solve.
#include "compressible/InternalResults.h"
#include "compressible/tests/ReportCase.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace kaw::compressible;
using namespace kaw::compressible::test;

namespace {

std::unique_ptr<SolvedCase> Solved(const PipeCase& c) {
    auto s = std::make_unique<SolvedCase>();
    SolveCase(c, *s);
    return s;
}

double Cell(const InternalResultsTable& t, int row, int column) { return t.cells[row][column].toDouble(); }

#define EXPECT_REL(actual, expected, tolerance) EXPECT_NEAR((actual), (expected), std::fabs(expected) * (tolerance))

TEST(InternalResults, LengthMarchOfTwentySegments) {
    kaw::platform::testing::MessageRecorder messages;
    auto s = Solved(SecondCase());
    ASSERT_EQ(s->solver.State().SolverStatusCode, 0);
    InternalResultsTable t;
    ASSERT_EQ(FillInternalResultsGrid(s->solver, s->run.inputs, s->host, t), InternalResultsOutcome::Filled);
    EXPECT_EQ(messages.count(), 0);

    ASSERT_EQ(t.cells.size(), 22u);  // the heading row and points 0..20
    for (const QStringList& row : t.cells) ASSERT_EQ(row.size(), kInternalResultsColumns);
    EXPECT_EQ(t.cells[0][0], "Point");
    EXPECT_EQ(t.cells[1][0], "1");
    EXPECT_EQ(t.cells[21][0], "21");
    EXPECT_EQ(t.cells[0][1], "x\r\n(feet)");
    EXPECT_EQ(t.cells[0][4], "P Static\r\n(psia)");
    EXPECT_EQ(t.cells[0][7], "Mach #");
    EXPECT_EQ(t.cells[0][11], "Reynolds #");
    EXPECT_EQ(t.units, QStringList({" ", "feet", "deg. F", "deg. F", "psia", "psia", "lbm/ft3", " ", "feet/sec",
                                    "Btu/lbm", "Btu/lbm", " ", "ft3/sec"}));

    EXPECT_EQ(Cell(t, 1, 1), 0);
    EXPECT_REL(Cell(t, 21, 1), 50.0, 1e-4);  // the x column ends at the pipe length
    EXPECT_REL(Cell(t, 1, 4), 121.47, 0.005);
    EXPECT_REL(Cell(t, 21, 4), 50.0, 0.005);
    EXPECT_REL(Cell(t, 1, 7), 0.20912, 0.005);
    EXPECT_REL(Cell(t, 21, 7), 0.49806, 0.005);
    EXPECT_NEAR(Cell(t, 1, 3), 70.0, 0.3);  // adiabatic: the stagnation temperature stays
    EXPECT_NEAR(Cell(t, 21, 3), 70.0, 0.3);
    for (int r = 2; r <= 21; ++r) EXPECT_LT(Cell(t, r, 4), Cell(t, r - 1, 4)) << r;

    EXPECT_EQ(t.pipeDiameter, "1 inches");
    EXPECT_EQ(t.pipeLength, "50 feet");
    EXPECT_EQ(t.pipeFlowrate, kaw::shell::FormatNumberForRange(0.8f, 0.8f, 0.8f) + " lbm/sec");
    EXPECT_TRUE(t.heatTransferSet);
    EXPECT_EQ(t.pipeHeatTransfer, "Adiabatic");

    // A volumetric flow given at the exit: the flow shown as mass flow in the output unit.
    CompressibleInputValues w = s->run.inputs;
    w.SelectOption(CompressibleOption::Flow, 3).SetOutputUnit(OutputUnitLabel::MassFlow, "lbm/hr");
    ASSERT_EQ(FillInternalResultsGrid(s->solver, w, s->host, t), InternalResultsOutcome::Filled);
    EXPECT_TRUE(t.pipeFlowrate.endsWith(" lbm/hr"));
    EXPECT_REL(t.pipeFlowrate.section(' ', 0, 0).toDouble(), 2880.0, 1e-4);
}

// A solved diameter or length shows in its label, not the set-up's starting value.
TEST(InternalResults, SolvedDiameterAndLengthLabels) {
    kaw::platform::testing::MessageRecorder messages;
    struct Case {
        int unknown;
        double diameter, length;  // inches, feet
    } cases[] = {{3, 1.0, 50.0}, {4, 1.0, 50.0}};
    for (const Case& c : cases) {
        PipeCase pc = SecondCase();
        pc.unknown = c.unknown;
        pc.fixedPressure = 125.230;  // the inlet stagnation pressure of the 0.8 lbm/s case
        pc.fixedStagnation = true;
        pc.exitPressure = 50;
        auto s = Solved(pc);
        ASSERT_EQ(s->solver.State().SolverStatusCode, 0) << s->outcome.join('|').toStdString();
        InternalResultsTable t;
        ASSERT_EQ(FillInternalResultsGrid(s->solver, s->run.inputs, s->host, t), InternalResultsOutcome::Filled);
        EXPECT_TRUE(t.pipeDiameter.endsWith(" inches"));
        EXPECT_TRUE(t.pipeLength.endsWith(" feet"));
        EXPECT_REL(t.pipeDiameter.section(' ', 0, 0).toDouble(), c.diameter, 0.005) << c.unknown;
        EXPECT_REL(t.pipeLength.section(' ', 0, 0).toDouble(), c.length, 0.005) << c.unknown;
        EXPECT_REL(Cell(t, int(t.cells.size()) - 1, 1), c.length, 0.005);
    }
}

TEST(InternalResults, NoFinishedRunGivesTheHeadingsAlone) {
    kaw::platform::testing::MessageRecorder messages;
    auto s = Solved(SecondCase());
    s->solver.ClearSolverArrays();
    InternalResultsTable t;
    EXPECT_EQ(FillInternalResultsGrid(s->solver, s->run.inputs, s->host, t), InternalResultsOutcome::NoPoints);
    ASSERT_EQ(t.cells.size(), 1u);
    EXPECT_EQ(t.cells[0].size(), kInternalResultsColumns);
    EXPECT_EQ(t.units.size(), kInternalResultsColumns);
    EXPECT_EQ(t.pipeDiameter, "1 inches");
    EXPECT_TRUE(t.pipeFlowrate.isEmpty());

    // A failed run: its partial state is not re-solved.
    PipeCase broken = SecondCase();
    broken.fluid.MolecularWeight = 0;
    auto f = Solved(broken);
    ASSERT_NE(f->solver.State().SolverStatusCode, 0);
    EXPECT_EQ(FillInternalResultsGrid(f->solver, f->run.inputs, f->host, t), InternalResultsOutcome::NoPoints);
    EXPECT_EQ(t.cells.size(), 1u);

    // A solver that never ran.
    CompressibleSolver fresh;
    FakeHost host;
    EXPECT_EQ(FillInternalResultsGrid(fresh, f->run.inputs, host, t), InternalResultsOutcome::NoPoints);
    ASSERT_EQ(t.cells.size(), 1u);
    EXPECT_EQ(t.cells[0].size(), kInternalResultsColumns);
    EXPECT_TRUE(t.pipeDiameter.isEmpty());
    EXPECT_EQ(RecordedPointCount(fresh), 0);
}

TEST(InternalResults, ReSolveThatStopsFillsNothing) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c = SecondCase();
    SolvedCase s;
    s.run = Build(c);
    s.run.inputs = ReportWindow(c);
    s.run.settings.LocalIterationLimit = 1;  // every local loop reaches its limit and asks
    Solve(s.solver, s.run, s.host, s.outcome);
    ASSERT_EQ(s.solver.State().SolverStatusCode, 0) << s.outcome.join('|').toStdString();
    ASSERT_FALSE(s.host.reports.empty());
    s.host.answers.push_back({IncompleteConvergenceButton::StopSolver, {}});
    InternalResultsTable t;
    EXPECT_EQ(FillInternalResultsGrid(s.solver, s.run.inputs, s.host, t), InternalResultsOutcome::SolveFailed);
    EXPECT_TRUE(t.cells.empty());
    EXPECT_TRUE(t.units.isEmpty());
}

TEST(InternalResults, MachMarchCountsItsRecordedPoints) {
    kaw::platform::testing::MessageRecorder messages;
    PipeCase c = SecondCase();
    c.method = kaw::pipe::kMachNumberMarch;
    c.segments = 0.05f;
    auto s = Solved(c);
    ASSERT_EQ(s->solver.State().SolverStatusCode, 0) << s->outcome.join('|').toStdString();
    InternalResultsTable t;
    ASSERT_EQ(FillInternalResultsGrid(s->solver, s->run.inputs, s->host, t), InternalResultsOutcome::Filled);
    const int n = RecordedPointCount(s->solver);

    EXPECT_EQ(n + 1, int(s->solver.State().InternalResults.size()));
    EXPECT_GT(n, 1);
    EXPECT_EQ(int(t.cells.size()), n + 2);
    // The last point is the run's own exit state.
    EXPECT_REL(Cell(t, n + 1, 1), 50.0, 1e-3);
    EXPECT_REL(Cell(t, n + 1, 4), s->solver.PipeEndStaticPressure(1, 2), 1e-4);
    EXPECT_REL(Cell(t, n + 1, 7), s->solver.State().PipeEndMach(1, 2), 1e-4);
}

// Water and steam: each row's stagnation columns are the fluid's own isentropic stagnation state
// (h + V^2/(2 gc J) at the static entropy), not a gas's T (1 + (k - 1)/2 M^2), which for a liquid,
// whose exponent runs to tens of thousands, put the table's T Stag. some 1100 F above the wall.
// The exits of isothermal pipes, whose static state there is the wall's temperature at the exit
// pressure given (references: IF-97, compressible/tests/steam_stagnation_states.py); the ends
// against the report's, the liquid's inlet taking the typed temperature as its stagnation one.
TEST(InternalResults, SteamRowsShowTheFluidsStagnationState) {
    kaw::platform::testing::MessageRecorder messages;
    struct Case {
        const char* name;
        bool stagnationInlet;
        double temperature, exit, flow, diameter, length, friction;  // F, psia, lbm/s, in, ft
        double t0, p0, density, velocity;                              // F, psia, lbm/ft3, ft/s
        double propertyTolerance;  // the library's vapour density lies 0.04 % off IF-97's here
    } cases[] = {
        {"liquid", true, 145.249, 10.2166, 1.66385, 0.305348, 0.0367997, 0.0367548, 145.25936, 29.06877, 61.28379, 53.3889,
         1e-4},
        {"vapour", false, 400.0, 100.0, 0.02, 0.5, 20.0, 0.02, 400.23023, 100.1147, 0.2026019, 72.3968, 6e-4},
    };
    // A cell shows five significant digits: it is right when it is the value rounded.
    const auto shown = [](double value) { return 0.51 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 4); };
    for (const Case& c : cases) {
        PipeCase pc;
        pc.fluid = SteamFluid();
        pc.flow = c.flow;
        pc.fixedPressure = c.exit;
        pc.temperatureF = c.temperature;
        pc.temperatureStagnation = c.stagnationInlet;
        pc.heatModel = kaw::pipe::kIsothermal;
        pc.ambientF = float(c.temperature);
        pc.diameterInches = c.diameter;
        pc.lengthFeet = c.length;
        pc.roughness = float(c.friction);
        auto s = Solved(pc);
        ASSERT_EQ(s->solver.State().SolverStatusCode, 0) << c.name << s->outcome.join('|').toStdString();
        InternalResultsTable t;
        ASSERT_EQ(FillInternalResultsGrid(s->solver, s->run.inputs, s->host, t), InternalResultsOutcome::Filled);
        const int last = int(t.cells.size()) - 1;
        EXPECT_NEAR(Cell(t, last, 2), c.temperature, shown(c.temperature)) << c.name;
        EXPECT_NEAR(Cell(t, last, 3), c.t0, shown(c.t0)) << c.name;
        EXPECT_NEAR(Cell(t, last, 5), c.p0, shown(c.p0)) << c.name;
        EXPECT_REL(Cell(t, last, 6), c.density, c.propertyTolerance) << c.name;
        EXPECT_REL(Cell(t, last, 8), c.velocity, c.propertyTolerance) << c.name;
        // The first row is the report's inlet, the last its exit.
        CompressibleSolver& solver = s->solver;
        const SolverState& state = solver.State();
        const double t02 = solver.PipeEndStagnationTemperatureOfFluid(1, 2, state.PipeEndStagnationPressure(1, 2),
                                                                      state.PipeEndStagnationTemperature(1, 2));
        EXPECT_NEAR(Cell(t, last, 3), t02 - 459.67, shown(t02 - 459.67)) << c.name;
        const double h02 = solver.PipeEndStagnationEnthalpy(1, 2);
        EXPECT_NEAR(Cell(t, last, 10), h02, shown(h02)) << c.name;
        const double t01 = solver.PipeEndStagnationTemperatureOfFluid(1, 1, state.JunctionStagnationPressure(1),
                                                                      state.JunctionStagnationTemperature(1));
        EXPECT_NEAR(Cell(t, 1, 3), t01 - 459.67, shown(t01 - 459.67)) << c.name;
        const double h01 = solver.PipeEndStagnationEnthalpy(1, 1), h1 = solver.PipeEndStaticEnthalpy(1, 1);
        EXPECT_NEAR(Cell(t, 1, 10), h01, shown(h01)) << c.name;
        EXPECT_NEAR(Cell(t, 1, 9), h1, shown(h1)) << c.name;
        for (int r = 1; r <= last; ++r) EXPECT_NEAR(Cell(t, r, 3), c.t0, 2 * shown(c.t0)) << c.name << " row " << r;
    }
}

TEST(InternalResults, ColumnHelpers) {
    EXPECT_EQ(ResultsColumnHeader(2, " deg. F "), "T Static\r\n(deg. F)");
    EXPECT_EQ(ResultsColumnHeader(11, "none"), "Reynolds #");
    EXPECT_EQ(ResultsColumnHeader(0, "feet"), "");
    EXPECT_EQ(ResultsColumnHeader(13, "feet"), "");

    struct Range {
        std::vector<float> values;
        float largest, smallest;
    } ranges[] = {{{0, 0, 0}, 0, 1e30f}, {{-3, 0.5f, 0, 2}, 3, 0.5f}, {{}, 0, 1e30f}};
    for (const Range& r : ranges) {
        float largest = -1, smallest = -1;
        AbsValueRange(r.values, largest, smallest);
        EXPECT_EQ(largest, r.largest);
        EXPECT_EQ(smallest, r.smallest);
    }

    kaw::shell::GLOBAL.ThousandsSeparator = ".";
    EXPECT_EQ(BlankThousandsSeparators("1.234\r\n5"), "1 234  5");
    kaw::shell::GLOBAL.ThousandsSeparator = "";
    EXPECT_EQ(BlankThousandsSeparators("1,234"), "1 234");
    kaw::shell::GLOBAL.ThousandsSeparator = ",";
}

}  // namespace
