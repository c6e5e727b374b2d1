// The solver on dense gases near their choke and on cooled pipes that neither generated sweep drew
// (dense_gas_cases.csv: the cases of dense_gas_cases.py with the references of the conservation-law
// march of model_gas_march.py), each run as the window starts it and judged by the sweep's own
// checks: finished, no question and no message box, choked where the reference is, its typed exit
// met (or the choke reported at the choke's state), its along-the-pipe table ending there, and its
// inlet pressure or flow within 0.1 % of the reference at 100 and 400 segments, 0.3 % at 20 and on
// the Mach-number march (the U-value step's own error beside it).
#include "compressible/tests/SweepCases.h"

#include "platform/testing/MessageRecorder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kaw::compressible::test {
namespace {

const std::vector<SweepCase>& DenseGasCases() {
    static const std::vector<SweepCase> cases = [] {
        QString error;
        std::vector<SweepCase> read = ReadSweepCases(
            QFileInfo(QString::fromStdString(SweepAnswersPath())).dir().filePath(QStringLiteral("dense_gas_cases.csv")), &error);
        EXPECT_EQ(read.size(), 33u) << error.toStdString();
        return read;
    }();
    return cases;
}

const SweepCase& Case(const std::string& id) {
    const std::vector<SweepCase>& cases = DenseGasCases();
    const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
    if (c == cases.end()) throw std::runtime_error("no case " + id);
    return *c;
}

// The runs named as "id:march" (20 seg, 100 seg, 400 seg, Mach 0.01; the id alone: all four).
void ExpectRunsMeetTheirReference(const std::vector<std::string>& runs, const SweepMarch* march = nullptr) {
    for (const std::string& run : runs) {
        const std::string id = run.substr(0, run.find(':'));
        const std::string name = run.find(':') == std::string::npos ? "" : run.substr(run.find(':') + 1);
        const SweepCase& c = Case(id);
        for (const SweepMarch& m : kSweepMarches) {
            if (&m >= kSweepMarches + kFirstMarches) break;
            const SweepMarch& used = march ? *march : m;
            if (!march && !name.empty() && name != m.name) continue;
            const SweepVerdict v = Judge(c, used, RunCase(SweepPipe(c, used), 10), std::nullopt);
            EXPECT_FALSE(v.Failed()) << ReplayLine(c, used) << "\n    " << v.why;
            if (march) break;
        }
    }
}

// A dense gas at a high inlet Mach number, the flow given, the inlet pressure unknown: the ammonia-like
// pipe (reference 1869.557 psia, its exit at Mach 0.888 where the gas's own singular point lies at
// 0.952) was reported choked from 2205.7 psia on every march, with an exit the march never reached.
// Its inlet's least stagnation pressure for the flow at its static temperature lies at Mach 0.865,
// 0.007 % below the one that meets the exit; the inlet's capacity was tested with the Z of the
// march before (0.46 at 3100 psia for 0.65), the inlet's static state near that least pressure was
// sought by passes that did not settle (code 217), and an inlet that did not pass counted as a choke
// beyond the exit, so that the pressure found, within 0.5 % of it, was reported choked. The same
// reduced inlet in the CO2-, ethane- and
// ammonia-like gases under both real-gas models: choked and 1-18 % off before. Propane-like at 400
// segments (0.47 % off): each short Mach-number step took its length from a stagnation-temperature
// solution whose pressure had not settled.
TEST(DenseGasCases, HighInletMachNumberMeetsItsExit) {
    platform::testing::MessageRecorder messages;
    ExpectRunsMeetTheirReference({"ammonia", "reduced-CO2-RK:20 seg", "reduced-CO2-3P:20 seg", "reduced-ethane-RK:20 seg",
                                  "reduced-ammonia-3P:20 seg", "reduced-ammonia-3P:Mach 0.01",
                                  "reduced-propane-RK:400 seg"});
    // The search's work, by the run's cancel polls (the upstream search polls on its first pass and
    // every sixth): 8. Tested with the Z of the march before, inlets that pass were taken for ones
    // that choke, and the search took 13.
    CaseRun run = Build(SweepPipe(Case("ammonia"), kSweepMarches[0]));
    CompressibleSolver solver;
    FakeHost host;
    QStringList lines;
    Solve(solver, run, host, lines);
    EXPECT_LE(host.polls, 9);
}

// The ammonia-like pipe with its inlet temperature typed as stagnation, 349.955 F (reference
// 1869.557 psia, not choked), was reported choked from 2622.1 psia (2091.6 at 1600 segments): the
// inlet's static state of the stagnation state and the flow took its Mach number from the flow
// function with the Z of the state before (1 at the boundary), met the flow function's top, Mach 1,
// and stayed there, so that the inlets of stagnation pressures from the least one of the flow
// (2695.907 psia) up to 2734.7 psia were taken for ones that do not pass it. To 1780 psia and
// 1760 psia the inlet lies at and past that least pressure (Mach 0.8650 and 0.8707 for the least's
// 0.8649): choked there too, and the static twin to 1780 psia choked at 100 and 400 segments, its
// march started from the subsonic state of the far side's stagnation pressure and enthalpy. The
// ethane-like pipe (reference choked from 825.23 psia at Mach 0.943) was reported choked from
// 862.1 psia at 20 segments and on the Mach-number march, and the methane-like one (constant Z)
// asked a question: the march's inlet was solved again from the stagnation pressure and enthalpy,
// and landed near Mach 1 (0.992 for the boundary's 0.903) or did not settle.
TEST(DenseGasCases, StagnationInletAtAHighMachNumberMeetsItsExit) {
    platform::testing::MessageRecorder messages;
    ExpectRunsMeetTheirReference({"ammonia-stagnation-1806.83", "ammonia-stagnation-1780", "ammonia-stagnation-1760",
                                  "ammonia-1780:100 seg", "ethane-stagnation:20 seg", "ethane-stagnation:Mach 0.01",
                                  "methane-Z-stagnation:100 seg"});
    // The flow unknown, from 2700 psia and 349.955 F stagnation to 1806.83 psia: 22,755.962 lbm/s,
    // not choked (the conservation-law march of model_gas_march.py to the exit alone, by
    // replay_reference.py: this pipe chokes only at a flow that its inlet does not pass, so the
    // sweep's reference, which brackets the choke, has none). Reported choked at 22,348.4 lbm/s
    // (-1.8 %): trial flows that the inlet passes were taken for ones it does not.
    PipeCase p = Case("ammonia-stagnation-1806.83").pipe;
    p.unknown = 1;
    p.fixedPressure = 2700;
    p.fixedStagnation = true;
    p.exitPressure = 1806.83;
    for (const SweepMarch& m : kSweepMarches) {
        SweepCase c;
        c.pipe = p;
        c.machIncrement = 0.01f;
        const CaseOutcome r = RunCase(SweepPipe(c, m), 10);
        const double tolerance = m.method == pipe::kLengthMarch && m.steps >= 100 ? 1e-3 : 3e-3;
        EXPECT_TRUE(r.status == 0 && r.questions == 0 && !r.choked) << m.name << ": " << r.lines.join(" ").toStdString();
        EXPECT_NEAR(r.flow / 22755.962, 1, tolerance) << m.name;
        EXPECT_NEAR(r.exitStatic, 1806.83, 0.01) << m.name;
    }
}

// A cooled dense gas, the flow unknown: the steam-like pipe (648.93 lbm/s) ended in "Error occured:
// Overflow" (Redlich-Kwong) or "Invalid procedure call or argument" (three-parameter) on every march:
// the first trial flow, Mach 0.1 at the inlet, is a sixth of the answer, and the heat flux took more
// heat out of it than the gas holds, the march going on through liquid states of the equation of
// state to a negative temperature or Z. Pipes of other gases cooled by a fifth of cp T1 at Mach
// 0.59; at 400 segments a trial flow's Mach-number steps near the choke, past the gas, swung for
// good (code 301).
TEST(DenseGasCases, CooledPipeWithTheFlowUnknownFindsItsFlow) {
    platform::testing::MessageRecorder messages;
    ExpectRunsMeetTheirReference({"steam-RK:20 seg", "steam-RK:Mach 0.01", "steam-3P:20 seg", "steam-3P:Mach 0.01",
                                  "cooled-propane-RK-19:20 seg", "cooled-propane-RK-19:400 seg", "cooled-CO2-3P-19:20 seg",
                                  "cooled-methane-RK-19:Mach 0.01", "cooled-CO2-RK-19:Mach 0.01"});
}

// A dense gas cooled at a high pressure, the flow given: the upstream search's trials above the
// pressure sought took ethane (three-parameter) below its critical temperature at a liquid's
// density, where the gas leaves its model; the search goes on below them (the case of the sweep
// drawn before, kept here since the sweep's draw moved on).
TEST(DenseGasCases, UpstreamSearchStepsBackFromALiquidState) {
    platform::testing::MessageRecorder messages;
    ExpectRunsMeetTheirReference({"ethane-cooled:20 seg"});
}

// Questions of the bug report's pipes. The ethylene-like pipe cooled through a U-value, on the
// Mach-number march in increments of 0.002: the mean of the start and end losses took the end's
// loss from the pass before, and the passes on a cooled step's length swung for good (code 305).
// The propane-like pipe, choked at its exit: its inlet's static state near the inlet's least
// stagnation pressure (code 217 on every march). The air pipe cooled to -248 F, its flow within
// 0.005 % of the choking flow, keeps its answer where its searches now close on the choke by the
// exit's distance to it (its time, 57-63 ms at 20 segments before, is the sweep benchmark's on
// this file: KAW_SWEEP_DATA).
TEST(DenseGasCases, BugReportPipesAskNothing) {
    platform::testing::MessageRecorder messages;
    const SweepMarch fine{pipe::kMachNumberMarch, 0.002f, "Mach 0.002"};
    ExpectRunsMeetTheirReference({"ethylene"}, &fine);
    ExpectRunsMeetTheirReference({"propane:20 seg", "propane:Mach 0.01", "air"});
}

}  // namespace
}  // namespace kaw::compressible::test
