// The compressible solver's generated sweep (SweepCases.h): pipes drawn over the whole input space
// (six gases of published constants, the four equations of state and four heat-transfer models,
// both unknowns, static and stagnation inlets, moderate and dense, 0.5 to 24 in, up to 20,000 ft,
// the friction factor given, a roughness or smooth, exits from 0.2 to 0.999 of the choke and
// choked) and the cases of the bug reports, each run as the window starts it, on the length march at
// 20, 100 and 400 segments and on the Mach-number march in steps of 0.01, against the independent
// conservation-law march of model_gas_march.py. Every run must finish with no question and no
// message box, choke where the reference does, meet its typed exit to 0.01 psia or report the
// choke with the choke's state (the sonic point of its flow, within the deviation allowed), show in
// its report the state its along-the-pipe table ends at, leave a table, and come within 0.1 % of
// the reference at 100 and 400 segments, 0.3 % at 20 and on the Mach-number march; the ordinary pipes (exits up to 0.85 of the choke) also within 0.02 % of the
// solver's committed results (compressible_sweep_baseline.csv).
//
// What the figures leave alone: a flow within 1 % of the choking flow may be reported choked or
// not, as the branch iteration's choke test decides; the Mach-number march's fixed increment from
// an inlet below Mach 0.1 is a step of more than a tenth of the Mach number, whose error the
// deviation check does not hold it to (a choke must still be reported, its state the sonic point of
// the flow the run found); the U-value step's mean of the start and end losses carries an error of
// its own that falls with the segments, or with the Mach-number march's steps (SweepTolerance).
//
// CI runs a seeded sample: one case of every group (gas x equation of state x heat model x unknown)
// on the Mach-number march and on one length march (every sixth group at 400 segments, the others
// at 20 or 100), and every case of the bug reports on all four marches. Environment:
//   KAW_SWEEP=full            every case on every march (scripts/sweep.sh compressible)
//   KAW_SWEEP_SEED=<n>        another sample
//   KAW_SWEEP_CASES=id:march,...  only these runs (the replay line of a failure names its own)
//   KAW_SWEEP_BASELINE_OUT=<file> write the ordinary pipes' results of the runs that pass, the
//                             baseline file's content
//   KAW_SWEEP_QUESTIONS=<n>   the questions a run may ask before it is stopped (default 100; 0: no
//                             limit), so that a run that would ask without end ends
//   KAW_SWEEP_TRACE=1         print each run before it starts
#include "compressible/tests/SweepCases.h"
#include "platform/AtomicSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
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
        if (!v.excludedDeviation && !v.failed[static_cast<int>(SweepCheck::kFinished)])
            worst = std::max(worst, std::fabs(v.deviation));
        ms.push_back(milliseconds);
    }
};

void PrintTally(const std::string& name, const Tally& t) {
    std::string checks;
    for (int i = 0; i < static_cast<int>(SweepCheck::kCount); ++i)
        if (t.checks[i]) checks += std::string(checks.empty() ? "" : ", ") + CheckName(SweepCheck(i)) + " " +
                                   std::to_string(t.checks[i]);
    std::printf("  %-26s %5d runs %5d failing  worst %7.3f %%  ms median %8.1f max %9.1f  %s\n", name.c_str(), t.runs,
                t.failing, 100 * t.worst, Median(t.ms), t.ms.empty() ? 0.0 : *std::max_element(t.ms.begin(), t.ms.end()),
                checks.c_str());
}

TEST(CompressibleSweep, EveryRunMeetsItsReference) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    const std::map<std::string, double> baseline = ReadSweepBaseline(SweepBaselinePath());
    const std::vector<SweepRun> runs = SweepPlan(cases);
    ASSERT_FALSE(runs.empty()) << "no run chosen";

    const bool trace = qEnvironmentVariableIsSet("KAW_SWEEP_TRACE");
    bool limitSet = false;
    int questionLimit = qEnvironmentVariableIntValue("KAW_SWEEP_QUESTIONS", &limitSet);
    if (!limitSet) questionLimit = 100;
    Tally all;
    std::map<std::string, std::map<std::string, Tally>> by;  // dimension -> value -> tally
    int excludedMach = 0, chokeFree = 0, baselineChecked = 0;
    long questionsInAll = 0;
    int mostQuestions = 0;
    double baselineWorst = 0;
    QStringList baselineOut;
    for (const SweepRun& run : runs) {
        const SweepCase& c = *run.c;
        const SweepMarch& m = *run.m;
        const std::string key = c.id + "|" + m.name;
        const auto known = baseline.find(key);
        std::optional<double> committed;
        if (known != baseline.end() && OrdinaryPipe(c)) committed = known->second;
        if (trace) std::printf("run %s\n", ReplayLine(c, m).c_str()), std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        const CaseOutcome outcome = RunCase(SweepPipe(c, m), questionLimit);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const SweepVerdict v = Judge(c, m, outcome, committed);
        questionsInAll += outcome.questions;
        mostQuestions = std::max(mostQuestions, outcome.questions);
        all.Add(v, ms);
        for (const auto& [dimension, value] : {std::pair<std::string, std::string>{"gas", c.gas},
                                               {"equation of state", c.eos},
                                               {"heat model", c.heat},
                                               {"unknown", c.unknown},
                                               {"inlet", c.inlet + " " + c.density},
                                               {"exit", c.exitClass},
                                               {"march", m.name}})
            by[dimension][value].Add(v, ms);
        excludedMach += v.excludedDeviation;
        chokeFree += v.chokeFree;
        if (committed) {
            ++baselineChecked;
            baselineWorst = std::max(baselineWorst, std::fabs(v.value / *committed - 1));
        }
        if (v.Failed()) ADD_FAILURE() << ReplayLine(c, m) << "\n    " << v.why;
        if (!v.Failed() && OrdinaryPipe(c))
            baselineOut << QStringLiteral("%1,%2,%3").arg(QString::fromStdString(c.id), QLatin1String(m.name),
                                                          QString::number(v.value, 'g', 12));
    }

    std::printf("\nCompressible sweep: %d runs of %zu cases, %d failing\n", all.runs, cases.size(), all.failing);
    for (int i = 0; i < static_cast<int>(SweepCheck::kCount); ++i)
        std::printf("  %-24s %5d\n", CheckName(SweepCheck(i)), all.checks[i]);
    std::printf("  questions asked in all: %ld, at most %d in one run (%s)\n", questionsInAll, mostQuestions,
                questionLimit > 0 ? ("a run stopped after " + std::to_string(questionLimit)).c_str() : "no limit");
    std::printf("  deviation not checked (Mach-number march from an inlet below Mach 0.1): %d runs\n", excludedMach);
    std::printf("  choke free (a flow within 1 %% of the choking flow): %d runs\n", chokeFree);
    std::printf("  ordinary pipes against the committed results: %d runs, largest change %.4f %%\n", baselineChecked,
                100 * baselineWorst);
    for (const auto& [dimension, values] : by) {
        std::printf(" by %s:\n", dimension.c_str());
        for (const auto& [value, tally] : values) PrintTally(value, tally);
    }
    std::fflush(stdout);

    if (const char* out = std::getenv("KAW_SWEEP_BASELINE_OUT")) {
        const QString header =
            QStringLiteral("# The compressible solver's results of the sweep's ordinary pipes (exits up to 0.85 of the "
                           "choke)\n# on the runs that passed every check; written by compressible_sweep_test with\n"
                           "# KAW_SWEEP=full KAW_SWEEP_BASELINE_OUT=<file>. Value: the flow (lbm/s) or inlet static "
                           "pressure (psia).\nid,march,value\n");
        const QString failure = platform::SaveTextFileAtomically(
            QString::fromLocal8Bit(out), (header + baselineOut.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
}

// Ethane under Redlich-Kwong, cooled by a heat flux along 16,924 ft from 629 psia and 193 F, the
// flow unknown, on the Mach-number march: the branch iteration's low trial flows cool the gas below
// its critical temperature at some 430 psia, past the end of the vapour branch, where the cubic
// keeps only a liquid root; the stagnation-temperature solution swung between the two for its
// limit of passes and asked twice (code 201). The answer itself stays on the vapour side.
TEST(CompressibleSweep, ATrialPastTheVapourBranchAsksNothing) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "85.3"; });
    ASSERT_NE(c, cases.end()) << error.toStdString();
    const SweepMarch& mach = kSweepMarches[3];
    const CaseOutcome outcome = RunCase(SweepPipe(*c, mach), 10);
    EXPECT_EQ(outcome.questions, 0) << (outcome.lines.isEmpty() ? "" : qPrintable(outcome.lines.back()));
    const SweepVerdict v = Judge(*c, mach, outcome, std::nullopt);
    EXPECT_FALSE(v.Failed()) << v.why;
}

}  // namespace
}  // namespace kaw::compressible::test
