// The compressible solver's generated sweep (SweepCases.h): pipes drawn over the space a user can
// type into the window (thirteen gases of published constants and gases of constants drawn over the
// span of real gases, the four equations of state and four heat-transfer models, both unknowns,
// static and stagnation inlets, moderate and dense, inlets from Mach 0.003, 0.25 to 48 in, L/D from
// 1 to 1e6, cooling as often as heating, exits from 0.2 of the choke to either side of the choke
// threshold, choked, and pipes of a drawn length) and the cases of the bug reports; gases of
// constants drawn over all the fluid editor takes (molecular weight 1 to 500, cp/cv 1.005 to 2.2,
// Tc 2 to 3000 R, Pc 5 to 20,000 psia, acentric factor -1 to 1.5, viscosity 1e-7 to 1e-3
// lbm/ft-s, constant Z 0.2 to 1.5) from inlets at Mach 0.002, each group heated and cooled, with
// cooled pipes whose Mach number falls and given flows cooled out of the gas that no inlet
// pressure passes; and the steam library's water, compressed and superheated (sweep_cases.py).
// Each is run as the window starts it, on the length march at 20, 100, 400 and 1600 segments and
// on the Mach-number march at 0.01, 0.005, 0.002, 0.001 and 0.0005, against the independent conservation-law march of
// model_gas_march.py (IF-97's of steam_pipe_march.py for the water). Every run must finish with no
// question and no message box, choke where the reference does, meet its typed exit
// to 0.01 psia or report the choke with the choke state of its flow (the sonic point, within the
// deviation allowed), show in its report the state its along-the-pipe table ends at, leave a
// table, and come within 0.1 % of the reference at 100, 400 and 1600 segments, 0.3 % at 20 (0.5 % for a
// pipe of L/D 1e5 and more, whose equal segments converge only as the segments shrink) and on the
// Mach-number march (SweepTolerance), or deviate by the equal segments' own error, measured
// by the run's convergence on four times its segments (SegmentsOwnError); the ordinary pipes (exits up to 0.85 of the choke, inlets at
// Mach 0.1 and above) also within 0.02 % of the answers of the build before. A pipe that no inlet
// pressure passes must be refused with a message that names the cause. Each verdict is checked one
// step past it: a flow-unknown run reported choked must need, with its flow raised by 0.1 % and
// the pressure drop unknown, an inlet pressure above the typed one (ChokeStepPast); and the
// Mach-number march is held to the case's own 1600-segment length march, within 0.3 % at 0.01 and
// no farther from it at any finer increment (MachIncrementChecks), on every case. A choke of the
// flow given must not pass its flow from 0.1 % less inlet pressure (InletStepPast). Beside the
// reference, every run that finished is held to the product's own oracles: its twin with the other
// unknown returns the typed value (TwinCheck), the answer marched again reaches the typed exit, a
// choke's value 0.01 % short of it passes (MarchFromAnswer), and a choke's table ends at the
// pipe's end in the report's exit state. Each check is named in the failure counts.
//
// The table of counts (SweepCoverageTable) counts every run by its region of the space (the
// published gases, the drawn ones, the fluid editor's, the steam library's water, and the regions
// drawn for faults of one kind: exits above the inlet, pipes that two inlets choke, U-value pipes
// from low inlet Mach numbers, steam from 0.1 psia up, cooled flows that cannot discharge, real
// gases cooled to their vapour branch's end, gases cooled by a heat flux with the flow unknown, the
// built-in database's gases past the ends of their data and heated towards an ambient near its top,
// heated water that boils, with the flow given and the exit typed or found, and water and steam
// lines within 40 F of their saturation line losing or gaining heat with the flow unknown), its
// unknown, its inlet, its heat model with the heat's sign, its equation of state and its march; the
// whole sweep fails on a cell that can be and holds no run.
//
// The answers of the build before are committed (compressible_sweep_answers.tsv, the one record of
// platform/testing/SweepBaseline.h): every run whose outcome changed or whose value moved by more
// than 0.02 % since is listed with what the reference says of it, and a run that moved away from
// the reference fails.
//
// What the figures leave alone: where the solver's choke test decides (a flow within 1 % of the
// choking flow, an exit at the choke threshold within the run's tolerance, ChokeFree) the run may
// be reported choked or not, and is held to the reference of what it reports; the U-value step's
// mean of the start and end losses carries an error of its own that falls with the segments, or
// with the Mach-number march's steps (SweepTolerance).
//
// Environment:
//   KAW_SWEEP=full            every case on every march (scripts/sweep.sh compressible)
//   KAW_SWEEP_THREADS=<n>     the threads the cases go on (default: the cores there are); the steam
//                             library's cases are dealt to them in turn, as the library's session
//                             of a thread answers in its last digits by the calls before
//   KAW_SWEEP_SEED=<n>        another sample (SweepPlan)
//   KAW_SWEEP_CASES=id:march,...  only these runs (the replay line of a failure names its own)
//   KAW_SWEEP_BASELINE_OUT=<file> write this run's answers (the committed answers' content)
//   KAW_SWEEP_RUN_SECONDS=<n> the time a run may take before it is cancelled (default 30; 0: no
//                             limit), an oracle's run a third of it: a run cancelled so fails as
//                             too slow, an oracle's as refused
//   KAW_SWEEP_QUESTIONS=<n>   the questions a run may ask before it is stopped (default 100; 0: no
//                             limit), so that a run that would ask without end ends
//   KAW_SWEEP_TRACE=1         print each run before it starts
#include "compressible/tests/SweepCases.h"
#include "platform/testing/GeneratedSweep.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace kaw::compressible::test {
namespace {

// Counts of one slice of the runs (a gas, an equation of state, a march, ...).
struct Tally {
    int runs = 0;
    int failing = 0;
    int checks[static_cast<int>(SweepCheck::kCount)] = {};
    double worst = 0;  // the largest |deviation| checked
    std::vector<double> ms;

    void Add(const SweepVerdict& v, double milliseconds) {
        ++runs;
        failing += v.Failed();
        for (int i = 0; i < static_cast<int>(SweepCheck::kCount); ++i) checks[i] += v.failed[i];
        if (!v.failed[static_cast<int>(SweepCheck::kFinished)])
            worst = std::max(worst, std::fabs(v.deviation));
        ms.push_back(milliseconds);
    }
};

void PrintTally(const std::string& name, const Tally& t) {
    std::string checks;
    for (int i = 0; i < static_cast<int>(SweepCheck::kCount); ++i)
        if (t.checks[i]) checks += std::string(checks.empty() ? "" : ", ") + CheckName(SweepCheck(i)) + " " +
                                   std::to_string(t.checks[i]);
    double seconds = 0;
    for (double ms : t.ms) seconds += ms / 1000;
    std::printf("  %-26s %5d runs %5d failing  worst %7.3f %%  ms median %8.1f max %9.1f  s %7.1f  %s\n", name.c_str(),
                t.runs, t.failing, 100 * t.worst, Median(t.ms),
                t.ms.empty() ? 0.0 : *std::max_element(t.ms.begin(), t.ms.end()), seconds, checks.c_str());
}

// One run of a case, judged, with what its oracles came to.
struct Judged {
    const SweepMarch* m = nullptr;
    CaseOutcome outcome;
    SweepVerdict v;
    double ms = 0;        // the run itself
    double oracleMs = 0;  // the runs of its oracles
    std::string segmentsOwn;              // beyond tolerance by the equal segments' own error: the figures
    std::vector<std::string> refusals;    // oracle runs that were refused, with what they came to
    bool chokeStepped = false, inletStepped = false, twinned = false, marchedAgain = false;
};

struct JudgedCase {
    const SweepCase* c = nullptr;
    std::vector<Judged> runs;
    double ms = 0;  // its runs and their oracles
};

struct SweepSettings {
    int questionLimit = 100;
    bool trace = false;
    const kaw::testing::SweepBaseline* before = nullptr;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every run of one case on its marches with the oracles of each, then its Mach-number marches
// against its 1600 segments. Runs nothing of another case: cases go on several threads at once.
JudgedCase JudgeCase(const SweepCase& c, const std::vector<const SweepMarch*>& marches, const SweepSettings& s) {
    JudgedCase out{&c, {}};
    const auto caseStart = std::chrono::steady_clock::now();
    for (const SweepMarch* mp : marches) {
        const SweepMarch& m = *mp;
        Judged j;
        j.m = mp;
        std::optional<double> answered;
        const kaw::testing::SweepAnswer* was = s.before->Committed(RunName(c, m));
        if (was && !was->values.empty()) answered = was->values.front();
        if (s.trace) std::printf("run %s\n", ReplayLine(c, m).c_str()), std::fflush(stdout);
        auto start = std::chrono::steady_clock::now();
        j.outcome = SweepRunCase(SweepPipe(c, m), s.questionLimit);
        j.ms = MillisecondsSince(start);
        start = std::chrono::steady_clock::now();
        const CaseOutcome& r = j.outcome;
        j.v = Judge(c, m, r, answered);
        SweepVerdict& v = j.v;
        if (std::string how; SegmentsOwnError(c, m, v, s.questionLimit, how)) {
            v.failed[static_cast<int>(SweepCheck::kDeviation)] = false;
            j.segmentsOwn = RunName(c, m) + ": " + how;
        }
        const bool finished = r.status == 0 && r.messages == 0 && !c.noAnswer;
        std::string how;
        // One step past a choke: 0.1 % more flow must not pass, nor the given flow 0.1 % less inlet.
        if (finished && r.choked && !c.byExit) {
            if (c.byFlow) {
                j.chokeStepped = true;
                if (!ChokeStepPast(c, m, r, s.questionLimit, v, how)) j.refusals.push_back("choke step past: " + how);
            } else {
                j.inletStepped = true;
                if (!InletStepPast(c, m, r, s.questionLimit, v, how)) j.refusals.push_back("inlet step past: " + how);
            }
        }
        // The product's own oracles: the twin with the other unknown, the march from the answer.
        if (finished) {
            j.twinned = j.marchedAgain = true;
            if (!TwinCheck(c, m, r, s.questionLimit, v, how)) j.refusals.push_back(how);
            if (!MarchFromAnswer(c, m, r, s.questionLimit, v, how)) j.refusals.push_back(how);
        }
        j.oracleMs = MillisecondsSince(start);
        out.runs.push_back(std::move(j));
    }
    auto find = [&](const SweepMarch* march) -> Judged* {
        for (Judged& j : out.runs)
            if (j.m == march) return &j;
        return nullptr;
    };
    Judged *fine = find(&kSweepMarches[kFineLengthMarch]), *mach = find(&kSweepMarches[3]);
    if (fine && mach) {
        std::vector<FinerMachRun> finer;
        for (Judged& j : out.runs)
            if (j.m->method == pipe::kMachNumberMarch && j.m != mach->m) finer.push_back({j.m, &j.outcome, &j.v});
        MachIncrementChecks(c, fine->outcome, mach->outcome, mach->v, finer);
    }
    out.ms = MillisecondsSince(caseStart);
    if (s.trace) std::fprintf(stderr, "case %s: %.1f s\n", c.id.c_str(), out.ms / 1000);
    return out;
}

// The threads of the sweep: KAW_SWEEP_THREADS, else the cores there are.
int SweepThreads() {
    bool set = false;
    const int asked = qEnvironmentVariableIntValue("KAW_SWEEP_THREADS", &set);
    if (set && asked > 0) return asked;
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// The cases of the plan each with its marches, in the plan's order.
std::vector<std::pair<const SweepCase*, std::vector<const SweepMarch*>>> CasesOf(const std::vector<SweepRun>& runs) {
    std::vector<std::pair<const SweepCase*, std::vector<const SweepMarch*>>> cases;
    for (const SweepRun& run : runs) {
        if (cases.empty() || cases.back().first != run.c) cases.push_back({run.c, {}});
        cases.back().second.push_back(run.m);
    }
    return cases;
}

TEST(CompressibleSweep, EveryRunMeetsItsReference) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    kaw::testing::SweepBaseline before(SweepAnswersPath(), kSweepRounding);
    const std::vector<SweepRun> runs = SweepPlan(cases);
    ASSERT_FALSE(runs.empty()) << "no run chosen";

    SweepSettings settings;
    settings.trace = qEnvironmentVariableIsSet("KAW_SWEEP_TRACE");
    bool limitSet = false;
    settings.questionLimit = qEnvironmentVariableIntValue("KAW_SWEEP_QUESTIONS", &limitSet);
    if (!limitSet) settings.questionLimit = 100;
    settings.before = &before;

    // The cases go on several threads, each case's runs on one: the solver keeps its state in its
    // object, each run has its own, and what the gases' runs share (the unit tables) is set up by a
    // first case here. The steam library keeps a session for each thread, with a cache of its calls
    // whose answers depend (in their last digits) on the calls before: its cases are dealt to the
    // threads in turn, in the plan's order, before the gases, which go to whichever thread is free;
    // so a number of threads gives the same answers on every run. All are judged in the plan's
    // order afterwards.
    const auto planned = CasesOf(runs);
    std::vector<JudgedCase> judged(planned.size());
    const auto wallStart = std::chrono::steady_clock::now();
    CountMessagesOnEveryThread();
    std::vector<std::size_t> steamCases, gasCases;
    for (std::size_t i = 0; i < planned.size(); ++i) (planned[i].first->steam ? steamCases : gasCases).push_back(i);
    std::atomic<std::size_t> nextGas{0};
    const int threads = std::max(1, std::min<int>(SweepThreads(), int(planned.size())));
    auto work = [&](int thread) {
        for (std::size_t n = std::size_t(thread); n < steamCases.size(); n += std::size_t(threads))
            judged[steamCases[n]] = JudgeCase(*planned[steamCases[n]].first, planned[steamCases[n]].second, settings);
        for (std::size_t n = nextGas++; n < gasCases.size(); n = nextGas++)
            judged[gasCases[n]] = JudgeCase(*planned[gasCases[n]].first, planned[gasCases[n]].second, settings);
    };
    if (!gasCases.empty()) {
        judged[gasCases[0]] = JudgeCase(*planned[gasCases[0]].first, planned[gasCases[0]].second, settings);
        nextGas = 1;
    }
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (std::thread& t : pool) t.join();
    const double wallSeconds = MillisecondsSince(wallStart) / 1000;

    Tally all;
    std::map<std::string, std::map<std::string, Tally>> by;  // dimension -> value -> tally
    int chokeFree = 0, baselineChecked = 0;
    std::vector<std::string> segmentsOwn;  // runs beyond tolerance by the equal segments' own error
    std::vector<std::string> incrementOwn;  // Mach-number marches off their 1600 segments by the increment's
    std::vector<std::string> oracleRefusals;  // oracle runs that were refused (shown neither way)
    std::vector<std::string> methodsQuestions;  // questions that come of the method itself (Judge)
    std::vector<std::pair<double, std::string>> slowest;  // runs over 50 ms, the slowest first
    long questionsInAll = 0;
    int mostQuestions = 0, namedRuns = 0;
    double baselineWorst = 0, runSeconds = 0, oracleSeconds = 0;
    int chokesStepped = 0, inletsStepped = 0, twins = 0, marchedAgain = 0, machChecked = 0;
    kaw::testing::SweepCoverage cover = SweepCoverageTable();
    for (const JudgedCase& jc : judged) {
        const SweepCase& c = *jc.c;
        bool hasFine = false, hasMach = false;
        for (const Judged& j : jc.runs) {
            const SweepMarch& m = *j.m;
            const SweepVerdict& v = j.v;
            const CaseOutcome& outcome = j.outcome;
            hasFine = hasFine || j.m == &kSweepMarches[kFineLengthMarch];
            hasMach = hasMach || j.m == &kSweepMarches[3];
            const std::string name = RunName(c, m);
            const auto move = before.Compare(name, Answer(c, outcome), ReferenceOf(c, m));
            const kaw::testing::SweepAnswer* was = before.Committed(name);
            if (was && !was->values.empty() && OrdinaryPipe(c)) {
                ++baselineChecked;
                baselineWorst = std::max(baselineWorst, std::fabs(v.value / was->values.front() - 1));
            }
            if (move && move->direction == kaw::testing::SweepDirection::kAway)
                ADD_FAILURE() << ReplayLine(c, m) << "\n    moved away from the reference: "
                              << kaw::testing::SweepBaseline::Describe(*move);
            questionsInAll += outcome.questions;
            mostQuestions = std::max(mostQuestions, outcome.questions);
            if (j.ms > 50) slowest.emplace_back(j.ms, name);
            runSeconds += j.ms / 1000;
            oracleSeconds += j.oracleMs / 1000;
            if (!j.segmentsOwn.empty()) segmentsOwn.push_back(j.segmentsOwn);
            if (!v.incrementOwn.empty()) incrementOwn.push_back(name + ": " + v.incrementOwn);
            if (!v.methodsQuestion.empty())
                methodsQuestions.push_back(name + ": " + std::to_string(outcome.questions) + " questions, " + v.methodsQuestion);
            for (const std::string& refusal : j.refusals) oracleRefusals.push_back(name + ": " + refusal);
            chokesStepped += j.chokeStepped;
            inletsStepped += j.inletStepped;
            twins += j.twinned;
            marchedAgain += j.marchedAgain;
            all.Add(v, j.ms);
            const double ld = c.lengthOverDiameter;
            const char* inletMach = c.inletMach < 0.01 ? "M1 < 0.01" : c.inletMach < 0.1 ? "M1 0.01-0.1" : "M1 >= 0.1";
            for (const auto& [dimension, value] : {std::pair<std::string, std::string>{"gas", c.gas},
                                                   {"region", SweepRegion(c)},
                                                   {"equation of state", c.eos},
                                                   {"heat model", HeatWithSign(c)},
                                                   {"unknown", c.unknown},
                                                   {"inlet", c.inlet + " " + c.density},
                                                   {"inlet Mach number", inletMach},
                                                   {"L/D", ld < 1e2 ? "1-1e2" : ld < 1e4 ? "1e2-1e4" : ld < 1e5 ? "1e4-1e5" : "1e5-1e6"},
                                                   {"exit", c.exitClass},
                                                   {"march", m.name}})
                by[dimension][value].Add(v, j.ms);
            chokeFree += v.chokeFree;
            if (SweepRegion(c) == "named")
                ++namedRuns;
            else
                cover.Count(CoverageCellOf(c, m));
            if (v.Failed()) ADD_FAILURE() << ReplayLine(c, m) << "\n    " << v.why;
        }
        machChecked += hasFine && hasMach;
    }

    std::printf("\nCompressible sweep: %d runs of %zu cases, %d failing; %.1f s on %d threads (%.1f s in the runs, "
                "%.1f s in their oracles)\n",
                all.runs, cases.size(), all.failing, wallSeconds, threads, runSeconds, oracleSeconds);
    for (int i = 0; i < static_cast<int>(SweepCheck::kCount); ++i)
        std::printf("  %-32s %5d\n", CheckName(SweepCheck(i)), all.checks[i]);
    std::printf("  questions asked in all: %ld, at most %d in one run (%s)\n", questionsInAll, mostQuestions,
                settings.questionLimit > 0 ? ("a run stopped after " + std::to_string(settings.questionLimit)).c_str()
                                           : "no limit");
    std::printf("  choke free (choked or not as the solver's choke test decides): %d runs\n", chokeFree);
    std::printf("  beyond tolerance by the equal segments' own error (SegmentsOwnError): %zu runs\n", segmentsOwn.size());
    for (const std::string& run : segmentsOwn) std::printf("    %s\n", run.c_str());
    std::printf("  off the 1600 segments by the Mach increment's own error, the finer increments converging on them "
                "(MachIncrementChecks): %zu runs\n", incrementOwn.size());
    for (const std::string& run : incrementOwn) std::printf("    %s\n", run.c_str());
    std::printf("  questions that come of the method itself (each run right for all that): %zu runs\n",
                methodsQuestions.size());
    for (const std::string& run : methodsQuestions) std::printf("    %s\n", run.c_str());
    std::printf("  ordinary pipes against the build before: %d runs, largest change %.4f %%\n", baselineChecked,
                100 * baselineWorst);
    std::printf("  oracles: %d twins with the other unknown, %d marches from the answer, %d chokes of the flow unknown "
                "stepped past (0.1 %% more flow), %d of the flow given (0.1 %% less inlet); %zu oracle runs refused\n",
                twins, marchedAgain, chokesStepped, inletsStepped, oracleRefusals.size());
    for (const std::string& run : oracleRefusals) std::printf("    %s\n", run.c_str());
    std::printf("  cases whose Mach-number march met their 1600 segments: %d\n", machChecked);
    std::vector<std::pair<double, std::string>> slowCases;
    for (const JudgedCase& jc : judged)
        if (jc.ms > 10000) slowCases.emplace_back(jc.ms, jc.c->id);
    std::sort(slowCases.rbegin(), slowCases.rend());
    std::printf("  cases over 10 s with their oracles: %zu\n", slowCases.size());
    for (const auto& [ms, id] : slowCases) std::printf("    %8.1f s  %s\n", ms / 1000, id.c_str());
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("  runs over 50 ms: %zu\n", slowest.size());
    for (const auto& [ms, name] : slowest) std::printf("    %8.1f ms  %s\n", ms, name.c_str());
    for (const auto& [dimension, values] : by) {
        std::printf(" by %s:\n", dimension.c_str());
        for (const auto& [value, tally] : values) PrintTally(value, tally);
    }
    cover.Print(stdout);
    std::printf("  the cases of the bug reports (not drawn, not counted above): %d runs\n", namedRuns);
    EXPECT_TRUE(cover.Undeclared().empty()) << cover.Undeclared().front();
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(cover.EmptyCells(), 0) << "cells no run of the whole sweep fell into:\n" << cover.EmptyList();
    }
    before.Print(stdout);
    const std::string written = before.WriteIfAsked(
        "The compressible solver's answers on its generated sweep, one run a line (case|march):\n"
        "the outcome, the flow (lbm/s) or inlet static pressure (psia) and the exit static pressure\n"
        "(psia); written by compressible_sweep_test with KAW_SWEEP=full KAW_SWEEP_BASELINE_OUT=<file>.");
    EXPECT_TRUE(written.empty()) << written;
}

// The built-in database's seven gases as the window loads them, with their own cp curves, in
// ordinary pipes (shipped_gas_pipes.csv: 1,512 pipes of shipped_gas_pipes.py, every heat model with
// its sign, both unknowns and inlets, each exit the gas model's march of the design flow), on 20
// segments and the Mach-number march at 0.01 and 0.001: each solves, asks nothing and shows no
// message, within 5 % of the design's value on 20 segments and 1 % on the Mach-number march (the
// U-value step's own error on few equal segments: 3.2 % on 20 segments of one cooled over 20,000
// diameters, which converges on the design's value as they grow; the sweep holds the accuracy).
// The temperature from a reference enthalpy stopped where a pass first moved it by less than
// 1e-4, some 3e-5 off its fixed point, under solutions held to 1e-6: 18 of these runs, on 16
// pipes, asked "Stagnation Temperature" (code 301) 107 times in all; and the Mach-number march's
// U-value step took shipped Air towards 619.8 F past its ambient, to 1,080.7 R, and refused it as
// heated past its data (sg.147). CI's sample takes one pipe of each gas and heat model, and those
// 17.
TEST(CompressibleSweep, ShippedGasPipesAskNothing) {
    QString error;
    const std::vector<SweepCase> all = ReadSweepCases(
        QFileInfo(SweepDataPath()).dir().filePath(QStringLiteral("shipped_gas_pipes.csv")), &error);
    ASSERT_EQ(all.size(), 1512u) << error.toStdString();
    std::vector<SweepCase> cases = kaw::testing::DrawSweep(
        all, [](const SweepCase& c) { return c.group; }, [](std::size_t) { return std::size_t(1); },
        kaw::testing::SweepSeed(kSweepSeed));
    // The pipes that asked (CO2, methane and natural gas, heated or cooled by a heat flux or a
    // U-value) and the one refused, in CI's sample too.
    if (!kaw::testing::WholeSweep()) {
        for (const char* id : {"sg.147", "sg.296", "sg.297", "sg.315", "sg.353", "sg.363", "sg.723", "sg.743", "sg.751",
                               "sg.753", "sg.755", "sg.766", "sg.814", "sg.843", "sg.1377", "sg.1408", "sg.1456"}) {
            const auto c = std::find_if(all.begin(), all.end(), [&](const SweepCase& s) { return s.id == id; });
            ASSERT_NE(c, all.end()) << id;
            if (std::none_of(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; })) cases.push_back(*c);
        }
    }
    constexpr SweepMarch kMarches[] = {{pipe::kLengthMarch, 20, "20 seg"},
                                       {pipe::kMachNumberMarch, 0.01f, "Mach 0.01"},
                                       {pipe::kMachNumberMarch, 0.001f, "Mach 0.001"}};
    struct Failure {
        std::string why;
        int questions = 0;
    };
    std::vector<std::vector<Failure>> failures(cases.size());
    CountMessagesOnEveryThread();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t n = next++; n < cases.size(); n = next++) {
            const SweepCase& c = cases[n];
            for (const SweepMarch& m : kMarches) {
                const CaseOutcome r = SweepRunCase(SweepPipe(c, m), 100);
                const double value = c.byFlow ? r.flow : r.inletStatic;
                const double tolerance = m.method == pipe::kLengthMarch ? 0.05 : 0.01;
                if (r.status == 0 && r.questions == 0 && r.messages == 0 && !r.choked &&
                    std::fabs(value / c.value - 1) <= tolerance)
                    continue;
                char text[200];
                std::snprintf(text, sizeof text, "status %d, %d questions, %d messages, %s %.7g for %.7g", r.status,
                              r.questions, r.messages, r.choked ? "choked" : "solved", value, c.value);
                failures[n].push_back({ReplayLine(c, m) + "\n    " + text + "\n    " +
                                           (r.lines.isEmpty() ? "" : r.lines.join(QLatin1Char(' ')).simplified().toStdString()),
                                       r.questions});
            }
        }
    };
    std::vector<std::thread> pool;
    const int threads = std::max(1, std::min<int>(SweepThreads(), int(cases.size())));
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    int failing = 0, asking = 0, questions = 0;
    for (const std::vector<Failure>& f : failures) {
        for (const Failure& one : f) {
            ++failing;
            asking += one.questions > 0;
            questions += one.questions;
            ADD_FAILURE() << one.why;
        }
    }
    std::printf("Shipped gases in ordinary pipes: %zu pipes, %zu runs, %d failing, %d asking (%d questions)\n",
                cases.size(), cases.size() * std::size(kMarches), failing, asking, questions);
}

// Ethane under Redlich-Kwong, cooled by a heat flux along 16,924 ft from 629 psia and 193 F, the
// flow unknown, on the Mach-number march: the branch iteration's low trial flows cool the gas below
// its critical temperature at some 430 psia, past the end of the vapour branch, where the cubic
// keeps only a liquid root; the stagnation-temperature solution swung between the two for its
// limit of passes and asked twice (code 201). The answer itself stays on the vapour side.
TEST(CompressibleSweep, ATrialPastTheVapourBranchAsksNothing) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "named-17"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    const SweepMarch& mach = kSweepMarches[3];
    const CaseOutcome outcome = RunCase(SweepPipe(*c, mach), 10);
    EXPECT_EQ(outcome.questions, 0) << (outcome.lines.isEmpty() ? "" : qPrintable(outcome.lines.back()));
    const SweepVerdict v = Judge(*c, mach, outcome, std::nullopt);
    EXPECT_FALSE(v.Failed()) << v.why;
}

// The Mach-number march from a low inlet Mach number, at the window's increment of 0.01 (the cases
// of the bug report): the hydrogen-like gas under Redlich-Kwong from Mach 0.004 with a U-value,
// whose inlet pressure came out 73 % high, and air at a constant Z 0.922 from Mach 0.02, cooled,
// the flow unknown, reported choked at 0.9537 lbm/s where it carries 0.9665 lbm/s unchoked.
TEST(CompressibleSweep, TheMachNumberMarchFromALowInletMachNumber) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    const SweepMarch& mach = kSweepMarches[3];
    for (const char* id : {"named-12", "named-13"}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        ASSERT_LT(c->inletMach, 0.03) << id;
        const CaseOutcome outcome = RunCase(SweepPipe(*c, mach), 10);
        const SweepVerdict v = Judge(*c, mach, outcome, std::nullopt);
        EXPECT_FALSE(v.Failed()) << ReplayLine(*c, mach) << "\n    " << v.why;
    }
}

// Long pipes from inlet Mach numbers below 0.01 on the Mach-number march, against their own length
// march at 1,600 segments: at the increment of 0.001 as close as at 0.01 (to 0.02 % of the value).
// The Mach relation's coefficients at a step's mean Mach number put its length off by some 0.4
// (dM/M)^2 of itself, friction taking the lengths ever more steeply down to low Mach numbers:
// steps of a tenth of the Mach number at 0.01 to 0.02 (the increment of 0.001 from ten times
// itself on) put constant-Z air 0.12 % low (9.4, adiabatic, the flow unknown, 0.03 % at 0.01),
// ideal methane 0.08 % high (32.0), an isothermal gas 0.13 % low (283.4) and one under a heat
// flux 0.24 % low (341.4, 0.04 % at 0.01).
namespace {

// The sweep's cases of these ids on the Mach-number march at 0.01 and 0.001, held by MachMarchChecks
// to their 1,600 segments.
void ExpectTheFinerIncrementAsClose(std::initializer_list<const char*> ids) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    for (const char* id : ids) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        const CaseOutcome fine = RunCase(SweepPipe(*c, kSweepMarches[kFineLengthMarch]), 10);
        const CaseOutcome mach = RunCase(SweepPipe(*c, kSweepMarches[3]), 10);
        const CaseOutcome finer = RunCase(SweepPipe(*c, kSweepMarches[kFinerMachMarch]), 10);
        SweepVerdict atDefault, atFiner;
        MachMarchChecks(*c, fine, mach, atDefault, &finer, &atFiner);
        EXPECT_FALSE(atDefault.Failed() || atFiner.Failed())
            << ReplayLine(*c, kSweepMarches[kFinerMachMarch]) << "\n    " << atDefault.why << atFiner.why;
    }
}

}  // namespace

TEST(CompressibleSweep, TheMachNumberMarchFromALowInletMachNumberConverges) {
    ExpectTheFinerIncrementAsClose({"9.4", "32.0", "283.4", "341.4"});
}

// Pipes whose length lies at Mach numbers of 0.02 to 0.05, at the increment of 0.001 as close to their
// 1,600 segments as at 0.01 (to 0.02 % of the value). The increment of 0.001 took steps of up to a
// twentieth of the Mach number from 0.02 on, where 0.01 took a fortieth: CO2 0.034 % off (115.4)
// and a drawn ideal gas 0.037 % (427.4) where 0.01 came within 0.011 %.
TEST(CompressibleSweep, PipesNearMachZeroPointZeroThreeComeAsCloseAtTheFinerIncrement) {
    ExpectTheFinerIncrementAsClose({"115.4", "163.4", "261.4", "391.4", "419.9", "427.4", "433.9", "e3.4"});
}

// Pipes whose Mach number hardly moves along them, the flow unknown, at every increment finer than
// 0.01 no farther from the reference than at 0.01 (to 0.002 % of the value), asking nothing. Below
// 40 increments the steps were capped in length at L/20 / (1 - M / (40 increment)), a cap that
// grows without bound towards 40 increments, and from there on not at all: where the Mach number
// lay below 40 increments of a finer increment, its steps were several times as long as 0.01's.
// Ethane cooled by a heat flux from Mach 0.0447 to 0.0457 over 8,293 ft took one Mach step of
// 0.001 over 91 % of the pipe (69.4: +0.043 % at 0.001, -0.001 % at 0.01); CO2 cooled through a
// U-value over 5 ft, its exit above its inlet (r1.55: +0.080 % at 0.005, +0.004 % at 0.01; air so,
// r1.24: -1.41 % at 0.005 from its reference, -0.068 % at 0.01, now -0.058 %); a
// drawn ideal gas from Mach 0.042 (e1.9: -0.019 % at 0.001, +0.000 % at 0.01); and, by less,
// helium under Redlich-Kwong (343.4), CO2 in an isothermal pipe (365.4), a drawn gas (433.9).
TEST(CompressibleSweep, AFinerIncrementIsNoFartherFromTheReferenceWhereTheMachNumberHardlyMoves) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    for (const char* id : {"69.4", "r1.55", "r1.24", "e1.9", "343.4", "365.4", "433.9"}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        ASSERT_TRUE(c->byFlow && !c->noAnswer) << id;
        double atDefault = 0;
        for (const char* name : {"Mach 0.01", "Mach 0.005", "Mach 0.002", "Mach 0.001", "Mach 0.0005"}) {
            const SweepMarch* m = MarchNamed(name);
            ASSERT_NE(m, nullptr) << name;
            const CaseOutcome r = RunCase(SweepPipe(*c, *m), 10);
            ASSERT_EQ(r.status, 0) << ReplayLine(*c, *m) << "\n    " << qPrintable(r.lines.join(QStringLiteral(" | ")));
            EXPECT_EQ(r.questions, 0) << ReplayLine(*c, *m);
            const double deviation = std::fabs(r.flow / c->value - 1);
            if (m->steps == 0.01f)
                atDefault = deviation;
            else
                EXPECT_LE(deviation, atDefault + 2e-5) << ReplayLine(*c, *m) << "\n    " << r.flow << " lbm/s for "
                                                        << c->value << ", at 0.01 " << atDefault * 100 << " % off";
        }
    }
}

// A drawn helium-like gas under Redlich-Kwong heated by 0.0107 Btu/s-ft2, the flow unknown (437.9),
// at the increment of 0.005: a trial flow's Mach step started at the choke threshold and ended
// there, and the step's length, negative for any length but none under the heat, was bracketed
// down to 2e-322 ft and its relative change divided by zero (refused "Division by zero"). Such a
// step has no length, and the choke lies at its start.
TEST(CompressibleSweep, AHeatedMachStepFromTheChokeThresholdToItselfHasNoLength) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "437.9"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    const SweepMarch at0005{kaw::pipe::kMachNumberMarch, 0.005f, "Mach 0.005"};
    const CaseOutcome r = RunCase(SweepPipe(*c, at0005), 10);
    ASSERT_EQ(r.status, 0) << qPrintable(r.lines.join(QStringLiteral(" | ")));
    EXPECT_EQ(r.questions, 0);
    EXPECT_NEAR(r.flow / c->value - 1, 0, 3e-3) << r.flow;
}

// Cooled pipes with the flow unknown on the Mach-number march, whose flow iteration tries flows far
// too small for the heat the pipe takes out: air at a constant Z cooled by 155 Btu/s-ft2, CO2
// under Redlich-Kwong by 28, hydrogen by 273, each from a dense static inlet. At such a trial the
// gas is cooled to absolute zero and below over a Mach step: the step's length was taken at a
// negative temperature and the march ended at 1e-6 psia as if it had passed (the hydrogen pipe
// reported 0.52 lbm/s, unchoked, for 7.95 choked; the air pipe went on halving its flow to
// 1e-36 lbm/s and stopped on "Overflow"), or the trial length's state overflowed the
// Redlich-Kwong iteration ("Overflow", the CO2 pipe). Such a trial length is too long, and a
// state within 1 R of absolute zero has no gas state.
TEST(CompressibleSweep, CooledTrialFlowsOnTheMachNumberMarch) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    const SweepMarch& mach = kSweepMarches[3];
    for (const char* id : {"13.1", "117.1", "133.3"}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        ASSERT_TRUE(c->byFlow && c->heat == "heat flux" && c->pipe.heatValue < 0) << id;
        const CaseOutcome outcome = RunCase(SweepPipe(*c, mach), 10);
        const SweepVerdict v = Judge(*c, mach, outcome, std::nullopt);
        EXPECT_FALSE(v.Failed()) << ReplayLine(*c, mach) << "\n    " << v.why;
    }
}

// The runs named "id:march" (the id alone: the first four marches), each held to the sweep's checks and to the
// committed answer of the build before (a run that moved away from the reference fails).
void ExpectRunsMeetTheirReference(const std::vector<std::string>& runs) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    kaw::testing::SweepBaseline before(SweepAnswersPath(), kSweepRounding);
    for (const std::string& run : runs) {
        const std::string id = run.substr(0, run.find(':'));
        const std::string name = run.find(':') == std::string::npos ? "" : run.substr(run.find(':') + 1);
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        for (const SweepMarch& m : kSweepMarches) {
            if (name.empty() ? &m >= kSweepMarches + kFirstMarches : name != m.name) continue;
            const CaseOutcome outcome = RunCase(SweepPipe(*c, m), 10);
            const SweepVerdict v = Judge(*c, m, outcome, std::nullopt);
            EXPECT_FALSE(v.Failed()) << ReplayLine(*c, m) << "\n    " << v.why;
            const auto move = before.Compare(RunName(*c, m), Answer(*c, outcome), ReferenceOf(*c, m));
            EXPECT_FALSE(move && move->direction == kaw::testing::SweepDirection::kAway)
                << ReplayLine(*c, m) << "\n    " << kaw::testing::SweepBaseline::Describe(*move);
        }
    }
}

// Pipes cooled so hard that at the flow search's first flow the exit lies above the inlet: air at a
// constant Z cooled by 155 Btu/s-ft2 (58.74 lbm/s), n-butane by 125 Btu/s-ft2 from a stagnation
// inlet (35.22 lbm/s, choked). The quadratic law halves such a flow, and the half cools out of the
// gas; the flow doubled back to the first, a change of nothing that ended the search as converged:
// n-butane "solved" at 6.77 lbm/s with its exit at 190.8 psia, above its 190.5 psia inlet, and the
// air pipe's flow iteration never settled ("Flow rate did not converge"). Halving on towards the
// flows that cool out, the search closed on the edge of the gas state at 5.94 lbm/s.
TEST(CompressibleSweep, AHardCooledPipeSearchesUpFromAnExitAboveItsInlet) {
    ExpectRunsMeetTheirReference({"13.1", "269.2"});
}

// Cooled pipes with the flow unknown and a static inlet, whose flow search tried flows beyond the
// flow the inlet's static state passes at Mach 1: propane at a constant Z cooled by 216 Btu/s-ft2
// from 153 psia (635.9 lbm/s), a drawn ideal gas by 221 Btu/s-ft2 (0.554 lbm/s, choked) and
// propane under Redlich-Kwong (150.9 lbm/s). The stagnation state of the supersonic inlet lay far
// above the typed pressure and its march "passed" (1e8 psia at the propane pipe's exit, then a
// division by zero; the drawn gas and the Redlich-Kwong propane reported choked at twice their
// flow).
TEST(CompressibleSweep, AFlowBeyondTheStaticInletsSonicFlowDoesNotPass) {
    ExpectRunsMeetTheirReference({"173.2", "421.3", "181.1"});
}

// CO2 at a constant Z, heated through a U-value of 1191 Btu/hr-ft2-R over 4 ft, the flow unknown
// from a stagnation inlet at 1283.6 psia to 868.6 psia static (478.14 lbm/s): a trial at 486.6
// lbm/s left its exit at Mach 0.813, with which the next trial raised the back pressure to
// 1303.7 psia of stagnation, above the inlet's, and marched that trial from the exit to the inlet;
// the flow search then closed on 1.9 lbm/s and ran out of passes (code 208, 101 questions).
TEST(CompressibleSweep, AStaticBackPressureOpposesTheFlowAtItsOwnPressure) {
    ExpectRunsMeetTheirReference({"111.4"});
}

// Helium under Redlich-Kwong at 10 R, cooled through a U-value, the flow given, choked near its
// exit (100 segments): a march at the P(K) of one that arrived choked, the bounds closed on that
// P(K), and the halving stayed there for the limit of passes (code 203 after 500 marches).
TEST(CompressibleSweep, AnUpstreamSearchClosedOnItsChokeEnds) { ExpectRunsMeetTheirReference({"342.2:100 seg"}); }

// A drawn gas under Redlich-Kwong (MW 2.57, Tc 348.3 R, Pc 378.3 psia) cooled by 6.93 Btu/s-ft2
// over 204 ft, 5.116 lbm/s given from a static inlet at -72.9 F (Tr 1.11), inlet pressure unknown
// (reference 438.677 psia, exit 96.68 psia). Its trial at 498.8 psia cools the gas
// below its critical temperature at a liquid's volume: no gas state there. The pressure sought lies
// below such a trial, the search steps back halfway to the highest trial known to fall short and
// goes on from there; thrown on, that first trial ended the run as a gas that condenses.
TEST(CompressibleSweep, AnUpstreamSearchStepsBackFromATrialThatLeavesTheGas) {
    ExpectRunsMeetTheirReference({"436.6:20 seg", "436.6:400 seg"});
}

// The inlet's capacity (more flow than the inlet area passes at Mach 1) is tested with the Z and k
// of the inlet's own state at the trial's pressure, not with those the pipe end kept from a march
// at another pressure. Compressed water, the inlet pressure unknown: 10,794.4 lbm/s adiabatic
// through 40 in x 207.6 ft from 373 F to 238.582 psia, 245.1436 psia for IF-97's 245.1440
// (tested with the kept state: "The steam condenses in the pipe at 179.5 psia", refused); 981.4
// lbm/s cooled by 0.974 Btu/s-ft2 over 1,841 ft from 107 F to 74.18 psia, 94.5413 for 94.5402
// (with the kept state the search asked, "Stagnation Pressure", code 203). The ammonia-like pipe
// at 1600 segments (1868.258 psia for 1869.557): with the kept state the along-the-pipe table
// ended at 1806.774 psia for the report's exit of 1806.833.
TEST(CompressibleSweep, AnInletsCapacityIsTestedWithItsOwnState) {
    ExpectRunsMeetTheirReference({"s0.2:20 seg", "s2.1:20 seg", "named-9:1600 seg"});
}

// Compressed water at 260 F from 1105 psia through 0.43 in x 9,641 ft to 519 psia, the flow
// unknown, on the Mach-number march: the flow iteration's first flow, far too large, took the water
// to its saturation line at 36.7 psia, met there from the steam side, and the run ended on "the
// steam condenses in the pipe" in place of halving the flow.
TEST(CompressibleSweep, WaterThatMeetsItsSaturationLineBelowTheExitIsTooMuchFlow) {
    ExpectRunsMeetTheirReference({"s1.2:Mach 0.01"});
}

// Ethylene (three-parameter) cooled by 0.34 Btu/s-ft2 over 1,418 ft from a stagnation inlet at
// 738 psia, the flow unknown (10.385 lbm/s): its exit lies at Tr 0.94 with Z 0.654, below the
// form's Z at its critical point (0.658), which was taken for the bound of its gas states, so
// that the flow search found no flow passing as a gas ("The gas condenses in the pipe").
TEST(CompressibleSweep, AThreeParameterGasBelowItsCriticalZPasses) { ExpectRunsMeetTheirReference({"253.4"}); }

// Ammonia at a constant Z 0.835, adiabatic, the flow unknown, its exit 22.05 psia between the
// threshold and its choke below Mach 1 (at 21.75 psia): the exit falls from 22.2 psia to the choke
// within 3e-7 of the flow, and the search stopped at its flow tolerance with the exit 22.22 psia,
// reported as met.
TEST(CompressibleSweep, AnExitCloseToAChokeBelowMachOneIsMet) {
    ExpectRunsMeetTheirReference({"297.1:400 seg", "297.1:Mach 0.01"});
}

// A drawn gas of Pc 36 psia under Redlich-Kwong, cooled, choked at 6.45 psia (Tr 0.82): the
// isentropic exponent's factor is the density's difference over +-1 psi, 0.12 % below the closed
// form's derivative there, and the choke state with the closed form came out 6.4437 psia for
// 6.44834. Near the end of its vapour branch (air cooled to Tr 0.91 at 168 psia, the flow unknown)
// 1 psi above the state lies past it, and there the closed form stands (the difference across the
// branch's end swung the stagnation-temperature solution: code 201 twice).
TEST(CompressibleSweep, ALowPressureChokeStateOfRedlichKwong) { ExpectRunsMeetTheirReference({"436.3", "21.1"}); }

// A heavy drawn gas of Pc 7.5 psia under the three-parameter form, adiabatic, 812.5 lbm/s to
// 0.671 psia, where it lies at Tr 0.82 and Z 0.906 with B P/Z some 0.14 psi^-1: the exponent's
// factor, the density's difference over +-1 psi, is 2.4 % below Z there, and with Z the pipe met
// its exit at Mach 0.9846 (not choked, 2.5377 psia) where the reference chokes at 0.66840 psia (its
// exit at 0.9967 of the choke).
TEST(CompressibleSweep, ALowPressureChokeStateOfTheThreeParameterGas) {
    ExpectRunsMeetTheirReference({"e24.2:100 seg", "e24.2:400 seg"});
}

// A three-parameter gas at Tr 1.2 and 0.5 Pc, cooled, the flow unknown from a static inlet, its
// choke sought through flows whose back pressure of 403.9 psia lies at Mach 0.98: there the static
// state's passes at that pressure swing in temperature, each some 0.85 of the last, while the Mach
// number's secant settled on the temperature of the moment, and the stall detector asked (code 303,
// the change 1.2e-6) at 400 and 1600 segments and on the Mach-number march.
TEST(CompressibleSweep, AStaticStateNearMachOneSettlesItsTemperature) {
    ExpectRunsMeetTheirReference({"e31.7:400 seg", "e31.7:Mach 0.001"});
}

// A Redlich-Kwong gas heated by 0.384 Btu/s-ft2 from a stagnation inlet at Tr 1.23, the inlet
// pressure unknown, its exit typed within 1e-5 psia of where the march reaches the choke's 0.995 at
// the exit: the solution's last march passed at Mach 0.994999, and the recording run's inlet,
// settled from other first guesses, lay 4e-9 off it, so that its march met 0.995 some 1e-9 of the
// length short of the exit and did not pass: the solved run had no along-the-pipe table (45 of
// 604 runs between 0.802565 and 0.80258 psia on 100 and 400 segments and both Mach increments;
// the sweep's own exit, 0.80257, at Mach 0.01). Each run leaves its table, ending at the exit it
// reports.
TEST(CompressibleSweep, ARunSolvedAtItsChokeThresholdLeavesItsTable) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "e20.2"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    for (const double exit : {0.802565, 0.802566, 0.802569}) {
        SweepCase near = *c;
        near.exit = exit;
        near.pipe.fixedPressure = exit;  // the exit of a pipe whose inlet pressure is unknown
        for (const SweepMarch& m : {kSweepMarches[2], kSweepMarches[3], kSweepMarches[kFinerMachMarch]}) {
            const CaseOutcome r = RunCase(SweepPipe(near, m), 10);
            const std::string label = std::to_string(exit) + " psia, " + m.name;
            ASSERT_EQ(r.status, 0) << label;
            EXPECT_EQ(r.questions, 0) << label;
            EXPECT_GE(r.tableRows, 2) << label;
            if (!r.choked) EXPECT_NEAR(r.marchEndStatic, r.exitStatic, 1e-6) << label;
        }
    }
}

// Propane cooled through a U-value of 752 Btu/hr-ft2-R over 0.64 ft, choked, on the Mach-number
// march: its first step takes 0.7 transfer units, and the prescribed mean of the start and end
// losses puts the march 10.6 % above the reference, whose estimate of that step's error is 16.9 %.
// With the end's loss at its own step's enthalpy the step's length settles at its fixed point (the
// loss from the pass before left it 1 % long), and the inlet moved 0.06 %, within that share.
TEST(CompressibleSweep, AMoveWithinTheUValueStepsShareIsNeitherWay) {
    ExpectRunsMeetTheirReference({"166.3:Mach 0.01"});
}

// Helium under Redlich-Kwong, 310.6 lbm/s from a static inlet at 594 F through 26.5 in x 5.3 ft,
// cooled, the inlet pressure unknown, choked into 18.5 psia: its inlet lies at Mach 0.885, past
// the Mach number of the least stagnation pressure that carries the flow at the inlet's static
// temperature (0.866 at k 5/3). The search closed on that least pressure, whose march arrives
// above the choke, and reported the pipe choked with its inlet there: 56.82 psia for 55.71 (+2 %),
// its exit at 47.68 for the choke state's 47.87.
TEST(CompressibleSweep, AStaticInletPastTheLeastStagnationPressureOfItsFlow) {
    ExpectRunsMeetTheirReference({"340.3"});
}

// Ethane under Redlich-Kwong cooled through a U-value towards 14.3 F over 76,618 ft (r6.2.2w, 99 ft
// a transfer unit), on the Mach-number march at 0.01: where its gap to the ambient fell within one
// step's change of T0 the step had no bound of its heat, and a step of 3,993 ft from 5.55 R above
// the ambient ended past it, or at it once the heat held it there; where the gap was a hair wider,
// the bound of -ln(1 - change/gap) transfer units took 808 ft. So the inlet pressure of the flow
// given jumped by 0.12 psi between 3.362 and 3.3625 lbm/s (0.03 psi is the pipe's own slope), and
// of the steps held at the ambient by 0.15 psi down, so that the flow unknown from the inlet of
// 3.3617 lbm/s found 3.36486 on the far side (+0.094 %). A step now takes 2 transfer units at
// most where the gap is as wide as its change and 2 change/gap where narrower: the inlet pressure
// moves with the flow at one slope, and the twin returns the flow.
TEST(CompressibleSweep, AUValueStepsBoundNearTheAmbientMovesWithTheFlow) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "r6.2.2w"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    const SweepMarch& mach = kSweepMarches[3];
    std::vector<std::pair<double, double>> inlets;  // flow (lbm/s), inlet static pressure (psia)
    for (const double flow : {3.3617, 3.362, 3.3625, 3.363, 3.364, 3.366}) {
        SweepCase at = *c;
        at.pipe.flow = flow;
        const CaseOutcome r = RunCase(SweepPipe(at, mach), 10);
        ASSERT_EQ(r.status, 0) << flow << ": " << r.lines.join(QLatin1Char(' ')).toStdString();
        inlets.emplace_back(flow, r.inletStatic);
    }
    const double slope = (inlets.back().second - inlets.front().second) / (inlets.back().first - inlets.front().first);
    for (std::size_t i = 1; i < inlets.size(); ++i) {
        const double step = inlets[i].second - inlets[i - 1].second;
        EXPECT_NEAR(step, slope * (inlets[i].first - inlets[i - 1].first), 0.005)
            << inlets[i - 1].first << " to " << inlets[i].first << " lbm/s";
    }
    const CaseOutcome r = RunCase(SweepPipe(*c, mach), 10);
    SweepVerdict v = Judge(*c, mach, r, std::nullopt);
    std::string how;
    EXPECT_TRUE(TwinCheck(*c, mach, r, 10, v, how)) << how;
    EXPECT_FALSE(v.Failed()) << ReplayLine(*c, mach) << "\n    " << v.why;
}

// A drawn gas of MW 92.7 under Redlich-Kwong at Tr 1.36, adiabatic, the flow unknown, its exit
// 521.542 psia at Mach 0.991: within 1e-10 of the flow the march's exit jumps between 521.532 and
// 521.547 psia, and the search settled on the far side of the jump, 0.0102 psia off.
TEST(CompressibleSweep, AnExitInAJumpOfTheMarchEndsOnItsNearerSide) {
    ExpectRunsMeetTheirReference({"433.1:400 seg"});
}

// Two runs beyond their tolerance by the prescribed scheme's own error, which falls with the
// segments: propane heated through a U-value of 752 Btu/hr-ft2-R over 0.64 ft, choked (+2.37 /
// +0.632 / +0.180 % at 20 / 100 / 400 segments, the mean of the start and end losses and the
// segments' means together), and a drawn gas over L/D 1.3e5 from Mach 0.22 (-0.576 / -0.062 /
// -0.012 %). Each is held to the first-order extrapolation of itself and four times its segments.
TEST(CompressibleSweep, TheEqualSegmentsOwnErrorFallsWithTheSegments) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    for (const auto& [id, march] : {std::pair<const char*, int>{"166.3", 1}, {"447.0", 0}}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        const SweepMarch& m = kSweepMarches[march];
        const SweepVerdict v = Judge(*c, m, RunCase(SweepPipe(*c, m), 10), std::nullopt);
        std::string how;
        EXPECT_TRUE(!v.Failed() || SegmentsOwnError(*c, m, v, 10, how)) << ReplayLine(*c, m) << "\n    " << v.why
                                                                          << "\n    " << how;
    }
}

// Three-parameter gases cooled by a heat flux (propane by 192 Btu/s-ft2, nitrogen by 118, a drawn
// gas by 147), their flow unknown, on the Mach-number march at 0.001: a Mach step whose trial at
// the end of its segment left the gas (Z below 0) ended beyond it with that trial's state, and the
// march took the step's length of it, the logarithm of Z2/Z1: "Invalid procedure call or
// argument" on every run (the nitrogen chokes at 3830.02 lbm/s at 1,600 segments).
TEST(CompressibleSweep, AMachStepsTrialPastTheGasHandsOnToASegment) {
    ExpectRunsMeetTheirReference({"221.2:Mach 0.001", "189.3:Mach 0.001", "445.8:Mach 0.001"});
}

// Given flows that a heat flux cools out of their gas at any inlet pressure (an editor's
// three-parameter gases of negative acentric factors losing 2.4 and 2.7 times the heat they carry
// above 0 R, a constant-Z gas): each run refused, naming its cause, asking nothing. The first two
// went to Tr 0.1 on the way, where the three-parameter Z grows to the hundreds and the local
// solutions do not settle: up to 101 questions ("Stagnation Temperature", 201/301) and "Solver
// could not converge on a local loop" or "Invalid procedure call or argument".
TEST(CompressibleSweep, AGivenFlowAHeatFluxCoolsOutOfItsGasIsRefusedAsSuch) {
    ExpectRunsMeetTheirReference({"e28.13", "e28.14", "e12.12"});
}

// Isothermal hydrogen from 3.652 psia (sweep case 131.2) to 2.44 psia, 1.3 times its choke's exit:
// the flow search's trial of 0.0716 lbm/s lies past the most that the inlet passes at the wall's
// temperature (Mach 0.913 of k 1.4), where its passes crept on to their limit and asked "Mach
// Number" (code 202) on every march; the flow meets the reference's 0.05601936 lbm/s
// (replay_reference.py with the case's keys and the exit).
TEST(CompressibleSweep, AnIsothermalInletPassesNoMoreThanItsWallTemperatureCarries) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "131.2"; });
    ASSERT_NE(c, cases.end());
    for (const SweepMarch& m : kSweepMarches) {
        PipeCase pipe = SweepPipe(*c, m);
        ASSERT_EQ(pipe.unknown, 1);
        pipe.exitPressure = 2.44;
        const CaseOutcome r = RunCase(pipe, 10);
        EXPECT_EQ(r.status, 0) << m.name << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.questions, 0) << m.name << ": " << r.lines.join('|').toStdString();
        EXPECT_FALSE(r.choked) << m.name;
        EXPECT_NEAR(r.flow / 0.05601936 - 1, 0, 1e-4) << m.name << ": " << r.flow;
    }
}

// Steam cooled by 0.125 Btu/s-ft2 from 1.82 psia, 638 F, through 0.68 in x 21.7 ft, the flow
// unknown (0.0048836 lbm/s), on Mach steps of 0.001: the search's first flow, a quarter of the
// answer, cools the steam to its saturation line 16 ft in, where each Mach step's trial end states
// swung between one held on the line and one past it (1.2728 and 1.27488 psia) until the passes
// ran out, 500 of them a trial. The run took 4.7 s and 5.7 million evaluations of the
// steam's density (0.38 s and 463,000 once the swing is taken for the condensation it is).
TEST(CompressibleSweep, ASteamTrialSwingingAboutItsSaturationLineCondensesAtOnce) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "s7.1"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    const SweepMarch* m = std::find_if(std::begin(kSweepMarches), std::end(kSweepMarches),
                                       [](const SweepMarch& s) { return std::string(s.name) == "Mach 0.001"; });
    ASSERT_NE(m, std::end(kSweepMarches));
    const CaseOutcome outcome = RunCase(SweepPipe(*c, *m), 10);
    const SweepVerdict v = Judge(*c, *m, outcome, std::nullopt);
    EXPECT_FALSE(v.Failed()) << ReplayLine(*c, *m) << "\n    " << v.why;
    EXPECT_LE(outcome.stateEvaluations, 1000000);
}

// Water heated near its saturation line whose exit no flow reaches as a liquid, the flow unknown:
// a small flow is heated to its boiling point in the pipe (too little flow), a large one loses its
// pressure to it (too much), and the flows between arrive above the exit. 630.0 F water from
// 1,920.63 psia static (1.6 F below its line), heated through a U-value of 0.1206 Btu/hr-ft2-R
// towards 908.6 F in 2.467 in x 25.99 ft, to 1,709.87 psia: IF-97's flows arrive at 1,918.9 psia
// and above. The search halved towards the flows that flashed from one heated to its boiling
// point, which it did not count as a bound, and back, until it asked "Flow Rate -- Code # 208":
// refused now as the water flashing, asking nothing.
TEST(CompressibleSweep, HeatedWaterThatNoFlowTakesToItsExitIsRefusedAsFlashing) {
    ExpectRunsMeetTheirReference({"ol.3.6:20 seg", "ol.3.6:Mach 0.01"});
}

// Steam at 224.6 F static (6 F superheated at its inlet's 18.7 psia) cooled by 0.18 Btu/s-ft2 through
// 1.05 in x 44.7 ft, 0.0594 lbm/s to 4.15 psia: it condenses in the pipe at every inlet pressure.
// Where the temperature of a state's enthalpy is found as the vapour up to the library's band at the
// line, a Mach step's pressure raised past the line took the state's temperature into the band's
// liquid half, and the run was refused as "The water flashes to steam in the pipe at 5.4 psia" on the
// Mach-number march at 0.01: the water of a march keeps its inlet's phase, and the vapour condenses.
TEST(CompressibleSweep, SteamRefusedInTheLiquidHalfOfTheBandCondenses) {
    ExpectRunsMeetTheirReference({"r4.c2:Mach 0.01", "r4.c2:Mach 0.001", "r4.c2:20 seg"});
}

// Steam at 156.95 F, 0.0303 lbm/s through 3.14 in x 5,091 ft to 0.255 psia, the inlet sought (its
// answer 4.390 psia static, 2.9e-4 above the saturation line, where the library's band begins 0.3 %
// higher): the search's P(K)s just above it choked, those past the band flashed as the liquid, whose
// exit lies far above the back pressure, and the search, taking a flash for an inlet too low, went
// up into the liquid and refused the pipe as water that flashes at 4.4 psia.
TEST(CompressibleSweep, AVapoursInletSoughtBelowTrialsThatFlashIsTheVapours) { ExpectRunsMeetTheirReference({"r9.26"}); }

// Steam at 128.84 F in an isothermal pipe, 8.4e-5 lbm/s through 0.28 in x 0.039 ft from 2.1510 psia
// stagnation to 2.15031, 1.8e-4 above its saturation line, whose own Mach number is 0.021: its
// isothermal limit took a central difference of the density over +-1 psi, whose state at P + 1 lay
// past the line (the liquid's density), a limit at Mach 0.008, and the march's Mach steps to it fell
// past the library's range at every P(K); the pipe was refused as water that flashes at 2.2 psia.
TEST(CompressibleSweep, AnIsothermalSteamPipesLimitIsOfItsOwnState) { ExpectRunsMeetTheirReference({"r9.31"}); }

// Steam whose stagnation pressure at its static temperature lies past the library's band while its
// static state lies clear of it: 143.65 F in an isothermal pipe, 0.825 lbm/s through 9.02 in x 612 ft
// to 1.062 psia, its inlet 3.1493 psia static 5e-4 above the line and its P0 3.1919 psia above the
// line's 3.1734 (r9.30); 293.7 F heated by 0.0177 Btu/s-ft2, 60.76 psia static 1.3e-4 above the line,
// the flow sought and its twin of the flow given (r9.32). The static state's first pass at P0 lay in
// the band, a P0 above the line took the liquid's state after a trial of the liquid, and the flow
// iteration's energy pass took the liquid's enthalpy: refused as condensing at 3.2 and 60.8 psia, or
// the flow iteration never settled.
TEST(CompressibleSweep, ASteamInletWhoseStagnationPressureLiesPastItsLineIsTheVapours) {
    ExpectRunsMeetTheirReference({"r9.30", "r9.32"});
}

// Compressed water 1.3e-4 to 2.5e-4 below its saturation line, its inlet sought, at Mach 0.0002 to
// 0.0008: adiabatic, 288.4 F over 2.1 ft (r9.2); through U-values, 243.3 F over 203 ft of 45.6 in
// (r9.22) and 96.25 F at rest over 6.5 ft (r9.23); isothermal at 109.2 F at rest (r9.7). The inlet
// search's lowest trial found no static state (the liquid's in the library's band, or one past its
// range), which the line towards a choke at the exit took for a choke: its trials crept up by 1e-6
// to 2e-4 of P(K) for 500 trials, and every march asked "Stagnation Pressure -- Code # 203".
TEST(CompressibleSweep, AWaterInletSoughtAboveATrialWithNoStateIsNoChoke) {
    ExpectRunsMeetTheirReference({"r9.2", "r9.22", "r9.23", "r9.7"});
}

// Steam whose flow search's first flows, too large, had their inlets' static states refused at the
// saturation line by their velocity head alone, before any heat reached them, the flow unknown.
// At rest 3.3e-4 above the line at 26.42 psia, cooled by 6.7e-5 Btu/s-ft2 through 4.47 in x 13,850
// ft to 17.28 psia (IF-97: 0.2288 lbm/s), and its twin through a U-value, 18.61 psia at rest 1.6e-4
// above the line, to 10.64 psia (0.2937 lbm/s): the first flow, some five times the answer, had its
// inlet condense, taken for too little flow for the pipe's cooling; the flow doubled until its static
// state lay deep in the two-phase region, read as water that flashes, and halved back, for good:
// "The steam condenses in the pipe at 23.3 psia" (16.4) on every march. At rest 2.6e-4 above the
// line at 0.787 psia, heated by 8.9e-7 Btu/s-ft2 through 0.64 in x 1,901 ft to 0.537 psia (1.786e-4
// lbm/s): half the first flow had its static state refused 4.7e-5 below the line, read as water that
// flashes, too little flow for a heated pipe, and every march was refused as condensing at 0.8 psia.
TEST(CompressibleSweep, SteamRefusedAtItsInletBoundaryIsTooMuchFlow) {
    ExpectRunsMeetTheirReference({"r9.37:20 seg", "r9.37:400 seg", "r9.45:20 seg", "r9.45:1600 seg", "r9.33"});
}

// Steam at 425.8 F at rest, 2.5e-4 above its saturation line at its inlet's 327.6 psia, cooled
// through a U-value towards 319 F over 122,151 ft of 5.1 in, 2.63 lbm/s to 122.09 psia (r9.47). The
// first pass of a Mach step's end, at the step's start pressure, put the end's enthalpy (the heat of
// a long stretch taken out) past the line there: every length was taken for too long, the steps fell
// back on single length-march steps of L/20, the exit came out 3.8 % low, and the inlet search,
// whose trials nearest the line passed at a pass held 1e-3 above the line, 0.8 R too warm, was
// refused as condensing at 328.1 psia. Its inlet against the reference's on the Mach-number march and
// at 400 segments, asking nothing.
TEST(CompressibleSweep, ASteamMachStepsFirstPassPastTheLineAtItsStartIsHeldThere) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "r9.47"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    for (const SweepMarch& m : kSweepMarches) {
        if (std::string(m.name) != "Mach 0.01" && std::string(m.name) != "Mach 0.001" &&
            std::string(m.name) != "400 seg")
            continue;
        const CaseOutcome r = RunCase(SweepPipe(*c, m), 10);
        ASSERT_EQ(r.status, 0) << m.name << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.questions, 0) << m.name;
        EXPECT_NEAR(r.inletStatic / c->value, 1, 2e-4) << m.name;
    }
}

// Compressed water at 1378 psia, 325 F, heated by 0.001 Btu/s-ft2 through 1.3 in x 80,198 ft to
// 375 psia, the flow unknown (1.2327 lbm/s): on Mach steps of 0.001 a trial flow far too large
// took the static enthalpy h0 - V^2/2 below the steam library's range (-150 Btu/lbm at 613 psia),
// and the run ended on the library's refusal in place of taking less flow.
TEST(CompressibleSweep, AWaterTrialBelowTheLibrarysRangeByItsVelocityIsTooMuchFlow) {
    ExpectRunsMeetTheirReference({"s3.2:Mach 0.001"});
}

// Runs of steam-library water whose searches met a change of phase or the library's range at a
// trial far from the answer, each with its twin of the other unknown.
//  - f.s.7: compressed water at 262.5 F heated through a U-value towards 288.3 F, 18.39 lbm/s to
//    50.75 psia (IF-97: 56.920 psia static): its twin, the flow unknown from the 58.02 psia P0 the
//    run found, was refused, "The water flashes to steam in the pipe at 50.9 psia": the back
//    pressure's stagnation state took the exit enthalpy of a march at the initial flow, heated past
//    its boiling point there.
//  - f.s.20: steam from 3.43 psia, 162.6 F, through a U-value of 0.0094 Btu/hr-ft2-R towards 120.3
//    F (it takes 0.3 Btu/lbm at most) to 0.55 psia, the flow unknown (IF-97 0.0747226 lbm/s):
//    trials that expanded to the saturation line at 0.6 psia were taken for steam condensed by
//    its cooling, too little flow, and the run was refused "The steam condenses in the pipe".
//  - f.s.22: steam at 1396.6 F static cooled through a U-value towards 1348.3 F, 6.246 lbm/s to
//    388 psia (IF-97 chokes from 1881.0 psia): a trial inlet pressure far too low took the
//    stagnation temperature of its velocity head above 1500 F, and the run ended on the library's
//    refusal of the cp of water at 1513 F.
//  - f.s.0, f.s.1: compressed water in isothermal pipes, the flow unknown: 306.9 F from 170.1 psia
//    static through 6.29 in x 2,463 ft to 88.47 psia (IF-97 123.805 lbm/s), 222.3 F from 1708.9
//    psia stagnation through 0.76 in x 1,666 ft to 656.4 psia (3.07875 lbm/s). Trial flows too
//    large took the liquid at the wall's temperature past its saturation pressure, where the
//    library gives the vapour: a "choke" of the vapour within a segment, and Mach steps from
//    there to 15,454 psia, or the liquid's local solution held at Mach 1 at its saturation line,
//    then 163,339 psia; refused on the library's range, or asked "Static Pressure" (216).
//  - f.s.5, f.s.9: compressed water through U-values, the flow unknown: 266 F from 180 psia
//    stagnation heated towards 372 F (IF-97 1.02780 lbm/s; refused, then 1.03114, +0.32 %), 239.7
//    F from 195 psia cooled towards 163.5 F (2.80205 lbm/s; 2.80775, +0.20 %, at 400 segments):
//    the loss took the liquid's stagnation temperature as a gas's, 29 R above its own.
//  - r4.20, r4.21: water near its saturation line cooled through U-values towards 35 F, the flow
//    unknown: 88.7 F from 0.769 psia static through 36.5 in x 3.25 ft to 0.700 psia (IF-97
//    8,994.23 lbm/s, a velocity head of 2.66 psi, P 0.22 P0), 47.3 F from 0.759 psia stagnation
//    through 17.4 in x 556 ft to 0.321 psia (208.968 lbm/s), whose loss took a gas's stagnation
//    temperature, 18.5 R above the liquid's. r4.20's twin, the inlet pressure unknown, sought no
//    static state of its inlet below 0.3 P0 and raised the back pressure to stagnation with the
//    velocity head over the exit's pressure (2.43 psia for 3.36): 1.1453 psia for 0.7691, asked
//    four times.
TEST(CompressibleSweep, WaterTrialsPastAPhaseChangeOrRangeByTheWrongFlowAreSidedByTheirCause) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    for (const char* id : {"f.s.7", "f.s.20", "f.s.22", "f.s.0", "f.s.1", "f.s.5", "f.s.9", "r4.20", "r4.21"}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        for (const SweepMarch& m : {kSweepMarches[0], kSweepMarches[3]}) {
            const CaseOutcome outcome = RunCase(SweepPipe(*c, m), 10);
            SweepVerdict v = Judge(*c, m, outcome, std::nullopt);
            EXPECT_FALSE(v.Failed()) << ReplayLine(*c, m) << "\n    " << v.why;
            std::string how;
            EXPECT_TRUE(TwinCheck(*c, m, outcome, 10, v, how)) << ReplayLine(*c, m) << "\n    " << how;
            EXPECT_FALSE(v.Failed()) << ReplayLine(*c, m) << "\n    " << v.why;
            if (c->id != "r4.20") continue;
            // Its inlet pressure at IF-97's own flow, 8,994.232 lbm/s: with the back pressure's
            // stagnation pressure raised by the exit's velocity head over the exit's pressure the
            // search asked "Stagnation Pressure" (code 203) on its way.
            const CaseOutcome t = RunCase(PressureDropTwin(*c, m, 8994.232152), 10);
            EXPECT_EQ(t.status, 0) << ReplayLine(*c, m) << ": " << t.lines.join('|').toStdString();
            EXPECT_EQ(t.questions, 0) << ReplayLine(*c, m) << ": " << t.lines.join('|').toStdString();
            EXPECT_NEAR(t.inletStatic, 0.769079, 0.769079 * 1e-4) << ReplayLine(*c, m);
        }
    }
}

// The steam library's water in isothermal pipes, the pressure drop unknown, against IF-97's inlet
// static pressures (steam_pipe_march.py: the isothermal momentum balance with IF-97's density at
// the wall's temperature):
//  - r4.7: 145.2 F water, 1.66 lbm/s from a stagnation inlet through 0.31 in x 0.037 ft to 10.22
//    psia: 11.2188 psia, the friction's 1.0 psi of an 18.9 psi velocity head. The inlet's static
//    state of its stagnation pressure was the gas's, P0 g^(-k/(k-1)) of a Mach number whose k (some
//    10,000) was not its state's: every march fell below 0.1 psia or flashed at 3.3 psia (code
//    203). Taken by the passes of the flow function instead, 400 segments asked three questions.
//  - r4.30: steam at 96.4 F, 0.0383 lbm/s from a static inlet through 2.93 in x 3.42 ft to 0.291
//    psia: 0.360078 psia. The Mach steps' first pass took the library's sound speed at no
//    pressure, the liquid's, and fell below the library's range: the search took those marches
//    for too low an inlet, and ended at 0.4016 psia, its exit at 0.352.
//  - r4.31: steam at 89.8 F, 1.686 lbm/s from a stagnation inlet through 19.8 in x 21 ft to 0.211
//    psia: 0.304665 psia, 0.008 % above its choke. Its inlet was expanded isentropically to 62 F
//    before the wall's temperature was taken, below its saturation line: "The steam condenses in
//    the pipe at 0.3 psia".
TEST(CompressibleSweep, WaterInIsothermalPipesMeetsIf97) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    const struct {
        const char* id;
        double inlet;  // IF-97's inlet static pressure, psia
    } pipes[] = {{"r4.7", 11.218775}, {"r4.30", 0.3600781}, {"r4.31", 0.3046650}};
    for (const auto& pipe : pipes) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == pipe.id; });
        ASSERT_NE(c, cases.end()) << pipe.id;
        for (const SweepMarch& m : {kSweepMarches[0], kSweepMarches[2], kSweepMarches[3], kSweepMarches[5]}) {
            const CaseOutcome outcome = RunCase(SweepPipe(*c, m), 10);
            EXPECT_EQ(outcome.status, 0) << ReplayLine(*c, m) << ": " << outcome.lines.join('|').toStdString();
            EXPECT_EQ(outcome.questions + outcome.messages, 0) << ReplayLine(*c, m);
            EXPECT_NEAR(outcome.inletStatic, pipe.inlet, pipe.inlet * 2e-4) << ReplayLine(*c, m);
            const SweepVerdict v = Judge(*c, m, outcome, std::nullopt);
            EXPECT_FALSE(v.Failed()) << ReplayLine(*c, m) << "\n    " << v.why;
        }
    }
}

// Steam at 273.6 F stagnation, 11 F superheated at its 37.2 psia, heated by 0.69 Btu/s-ft2, 1.07
// lbm/s through 2.7 in x 150 ft to 5.13 psia: IF-97 chokes at 36.215 psia static. The inlet
// pressure's search met trials that condensed by their velocity near the choke (13.4 psia, at 6.7)
// and, above the choke, 1.2 times it, water that flashed (44.6 psia lies past the saturation
// pressure of 273.6 F): it went up through the liquid, or ended on the condensation below, and
// every march was refused.
TEST(CompressibleSweep, ASteamChokeBetweenTrialsThatChangePhaseIsFound) { ExpectRunsMeetTheirReference({"s6.8"}); }

// Liquid water on the Mach-number march, against its own 1,600 segments: its Mach number hardly
// moves along the pipe, so that the march is length-march segments, and at the increment of 0.001
// those were stretched towards the fine increment's steps, to L/7.6: 43 F water over 17 ft
// (s0.6, adiabatic) came 0.34 % from its 1,600 segments (0.08 % at 0.01), 177 F water cooled by
// 312 Btu/s-ft2 (s2.3) 0.034 % (0.007 %).
TEST(CompressibleSweep, ALiquidsMachNumberMarchTakesSegmentsOfATwentiethAtMost) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    for (const char* id : {"s0.6", "s2.3"}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        const CaseOutcome fine = RunCase(SweepPipe(*c, kSweepMarches[kFineLengthMarch]), 10);
        const CaseOutcome mach = RunCase(SweepPipe(*c, kSweepMarches[3]), 10);
        const CaseOutcome finer = RunCase(SweepPipe(*c, kSweepMarches[kFinerMachMarch]), 10);
        SweepVerdict atDefault, atFiner;
        MachMarchChecks(*c, fine, mach, atDefault, &finer, &atFiner);
        EXPECT_FALSE(atDefault.Failed() || atFiner.Failed())
            << ReplayLine(*c, kSweepMarches[kFinerMachMarch]) << "\n    " << atDefault.why << atFiner.why;
    }
}

// Twins with the flow unknown of two given flows, from the inlets their runs found: propane of a
// constant Z 0.762 heated through a U-value over 133,222 ft (174.0, 115.677 lbm/s from 506.4325
// psia static, 20 segments), and a light three-parameter gas at Pc 9800 psia cooled through a
// U-value (e30.8, 141.427 lbm/s from 6456.698 psia stagnation, Mach steps of 0.005). Trial flows
// of e30.8's flow search, from 528 lbm/s down to its answer, choke within a Mach step at 0.995
// whose regula falsi closes from above on no length: halved on down to 2e-322 ft, the relative
// change of its next length overflowed, and the run ended on "Division by zero". Such a step
// chokes at its start; each twin passes its run's flow. The same pipe from 6440 and 6455 psia
// closes so too (its trials from 6450 or 6460 psia did not reach the overflow): each passes the
// choked flow of the reference march there, which a choke's flow meets to 0.1 % (the flow where
// 0.1 % more does not pass).
TEST(CompressibleSweep, AMachStepClosedOnNoLengthChokesAtItsStart) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    struct Twin {
        const char* id;
        double inlet;
        const SweepMarch& march;
    };
    for (const Twin& t : {Twin{"174.0", 506.4325, kSweepMarches[0]}, Twin{"e30.8", 6456.698, kMoreIncrements[0]}}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == t.id; });
        ASSERT_NE(c, cases.end()) << t.id;
        ASSERT_FALSE(c->byFlow) << t.id;
        PipeCase twin = SweepPipe(*c, t.march);
        twin.unknown = 1;
        twin.fixedPressure = t.inlet;
        twin.fixedStagnation = c->inlet == "stagnation";
        twin.exitPressure = c->exit;
        const CaseOutcome r = RunCase(twin, 10);
        ASSERT_EQ(r.status, 0) << t.id << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.questions, 0) << t.id;
        EXPECT_NEAR(r.flow / c->pipe.flow - 1, 0, 2e-4) << t.id << ": " << r.flow;
    }

    const auto e = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "e30.8"; });
    ASSERT_NE(e, cases.end());
    struct Inlet {
        double stagnation;  // psia
        double referenceFlow;  // lbm/s, model_gas_march.py: choked at the exit
    };
    for (const Inlet& in : {Inlet{6440, 141.0415195}, Inlet{6455, 141.3998405}}) {
        PipeCase pipe = SweepPipe(*e, kMoreIncrements[0]);
        pipe.unknown = 1;
        pipe.fixedPressure = in.stagnation;
        pipe.fixedStagnation = true;
        pipe.exitPressure = e->exit;
        const CaseOutcome r = RunCase(pipe, 10);
        ASSERT_EQ(r.status, 0) << in.stagnation << ": " << r.lines.join('|').toStdString();
        EXPECT_EQ(r.questions, 0) << in.stagnation;
        EXPECT_TRUE(r.choked) << in.stagnation;
        EXPECT_NEAR(r.flow / in.referenceFlow - 1, 0, 1e-3) << in.stagnation << ": " << r.flow;
    }
}

// Long U-value pipes that a coarse length march takes from a low Mach number to near their choke
// in their last segments: a segment whose Mach number rises from 0.047 to 0.067 (two fifths of
// itself, but under the sub-steps' absolute rise of 0.02) went as one step, its momentum taken at
// its mean Mach number some 5 % off in f L/D, while a little more flow split it in two. The
// march's exit from one inlet then fell and rose again with the flow (methane from 490.88 psia at
// 20 segments: 6.91 psia, choked, at 3.0122 lbm/s, 24.23 psia at 3.0125), so that the flow search
// and the inlet-pressure search met their exit on different branches of it: the flow-unknown
// twin of 46.1 passed 3.01205 lbm/s for the typed 3.01488 (-0.094 %), 166.0's 0.0204 % short,
// and the choking inlet of 318.3 0.01 % higher did not pass its flow. Each must hold to its
// reference, to its twin and to the march from its answer; and from a fixed inlet the exit must
// fall as the flow rises, up to the choke.
TEST(CompressibleSweep, ACoarseMarchNearItsChokeIsOneFunctionOfItsInletAndFlow) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    auto named = [&](const char* id) {
        return std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
    };
    struct Run {
        const char* id;
        const SweepMarch& march;
    };
    for (const Run& t : {Run{"46.1", kSweepMarches[0]}, Run{"166.0", kSweepMarches[1]}, Run{"318.3", kSweepMarches[1]}}) {
        const auto c = named(t.id);
        ASSERT_NE(c, cases.end()) << t.id;
        const CaseOutcome r = RunCase(SweepPipe(*c, t.march), 10);
        ASSERT_EQ(r.status, 0) << t.id << ": " << r.lines.join('|').toStdString();
        SweepVerdict v = Judge(*c, t.march, r, std::nullopt);
        std::string how;
        EXPECT_TRUE(TwinCheck(*c, t.march, r, 10, v, how)) << t.id << ": " << how;
        EXPECT_TRUE(MarchFromAnswer(*c, t.march, r, 10, v, how)) << t.id << ": " << how;
        EXPECT_FALSE(v.Failed()) << t.id << " " << t.march.name << ": " << v.why;
    }

    // 46.1's pipe at 20 segments from 490.884 psia, the flow given at the exit.
    const auto c = named("46.1");
    ASSERT_NE(c, cases.end());
    PipeCase p = SweepPipe(*c, kSweepMarches[0]);
    p.unknown = 0;
    p.flowOption = 1;
    p.fixedPressure = 490.884369;
    p.fixedStagnation = false;
    double before = 1e9;
    for (int i = 0; i <= 14; ++i) {
        const double flow = 3.010 + 0.0005 * i;
        p.flow = flow;
        const CaseOutcome r = RunCase(p, 10);
        ASSERT_EQ(r.status, 0) << flow << ": " << r.lines.join('|').toStdString();
        if (r.choked) break;
        EXPECT_LT(r.exitStatic, before) << flow << " lbm/s";
        before = r.exitStatic;
    }
}

// The twins with the pressure drop unknown of flows the pipe passes only at its choke, at the
// reference's choke flow: steam heated near its choke (s7.7: 0.140867 lbm/s from 106.176 psia
// stagnation at 1397.93 F, 0.433 in x 0.129 ft, -164.44 Btu/s-ft2, to 55.9837 psia) and air
// through an adiabatic pipe (1.2: 5.44756 lbm/s from 224.165 psia stagnation). Each pipe is choked
// at its exit from the typed inlet. The search closes on the inlet whose march just reaches its
// choke at the exit; halving between the marches that choke in the pipe and those that arrive,
// and halving again in the next flow iteration, took 1,341,760 and 50,923 state evaluations at 400
// segments (some 50 marches; 4.9 million and 5 s for the steam at 1,600 segments), where the line
// through the arrivals and the bracket kept between the iterations take 470,181 and 22,945.
TEST(CompressibleSweep, ATwinChokedAtItsExitClosesOnItsInletInFewMarches) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    const struct {
        const char* id;
        long evaluations;  // at most, at 400 segments
    } rows[] = {{"s7.7", 700000}, {"1.2", 35000}};
    const SweepMarch& m = kSweepMarches[2];
    for (const auto& row : rows) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == row.id; });
        ASSERT_NE(c, cases.end()) << row.id;
        SCOPED_TRACE(ReplayLine(*c, m));
        const CaseOutcome r = RunCase(PressureDropTwin(*c, m, c->value), 10);
        ASSERT_EQ(r.status, 0) << r.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.questions, 0);
        EXPECT_TRUE(r.choked);
        EXPECT_NEAR(r.inletStagnation / c->pipe.fixedPressure - 1, 0, 1e-3);  // both inlets stagnation
        EXPECT_LT(r.stateEvaluations, row.evaluations) << "the search's work";
    }
}

// A flow search that ends just short of a back pressure a hair short of the choke threshold, 80.2's
// twin at 20 segments (ethane under Redlich-Kwong, adiabatic, from 736.368 psia static at 286.8 F
// through 1.33637 in x 2.14186 ft to 544.328 psia, its exit at Mach 0.9949, for 24.4127 lbm/s),
// keeps its steps on the line of the distances to the threshold's aim: there the step on the line
// of the distances beyond the back pressure's, taken for a back pressure short of the threshold,
// ended the first flow iteration on the near side of the back pressure, the next iteration's probe
// a step above met it past the threshold and sought the choke, and the two flows took turns to the
// iterations' limit ("Flow rate did not converge", 15 s). Only a back pressure clearly short of the
// threshold takes that step.
TEST(CompressibleSweep, AFlowSearchNextToTheChokeThresholdStepsOnTheLineToItsAim) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "80.2"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    const SweepMarch& m = kSweepMarches[0];  // 20 segments
    const CaseOutcome r = RunCase(SweepPipe(*c, m), 10);
    SweepVerdict v = Judge(*c, m, r, std::nullopt);
    EXPECT_FALSE(v.Failed()) << ReplayLine(*c, m) << "\n    " << v.why;
    std::string how;
    EXPECT_TRUE(TwinCheck(*c, m, r, 10, v, how)) << how;
    EXPECT_FALSE(v.Failed()) << how;
}
}  // namespace
}  // namespace kaw::compressible::test
