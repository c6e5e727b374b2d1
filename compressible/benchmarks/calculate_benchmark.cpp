// Speed of the compressible tool's Calculate: the solver's run of each case of the Calculate table
// (compressible/tests/CalculateCases.h), as the window starts it, and what the run left (status,
// questions, exit) beside its time. Release build, one core:
//   the ordinary project                     <= 5 ms median
//   every case at 20 segments                <= 50 ms (aim 20 ms)
//   every case at 100 segments               <= 150 ms
#include "compressible/tests/CalculateCases.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace kaw::compressible;
using namespace kaw::compressible::test;

namespace {

// What the run left against what its case must come to: the exit's miss (psia) and the
// deviation of the inlet pressure or flow from the case's reference (%).
std::string OutcomeLabel(const NamedCase& c, const CaseOutcome& r) {
    char text[240];
    if (r.status != 0) {
        std::snprintf(text, sizeof text, "status %d, %d questions", r.status, r.questions);
        return text;
    }
    const bool byFlow = c.expect == Expect::kFlowTo || c.expect == Expect::kChoked;
    const double value = byFlow ? r.flow : r.inletStatic;
    std::snprintf(text, sizeof text, "%s %s %.5f (%+.4f %%) exit %.4f (miss %+.4f, march end %+.4f) M2 %.5f, %d q",
                  r.choked ? "choked" : "reached", byFlow ? "flow" : "P1", value,
                  c.reference > 0 ? 100 * (value / c.reference - 1) : 0.0, r.exitStatic,
                  c.exit > 0 ? r.exitStatic - c.exit : 0.0, c.exit > 0 ? r.marchEndStatic - c.exit : 0.0, r.exitMach,
                  r.questions);
    return text;
}

void RunCalculate(benchmark::State& state, const NamedCase& c) {
    const CaseOutcome outcome = RunCase(c.pipe);
    if (std::getenv("KAW_LINES"))
        for (const QString& line : outcome.lines) std::fprintf(stderr, "LINE %s\n", qPrintable(line));
    const std::string label = OutcomeLabel(c, outcome);
    CaseRun run = Build(c.pipe);
    for (auto _ : state) {
        CompressibleSolver solver;
        FakeHost host;
        QStringList lines;
        Solve(solver, run, host, lines);
        benchmark::DoNotOptimize(solver.State().PipeEndStagnationPressure(1, 1));
    }
    state.SetLabel(label);
}

const int registered = [] {
    // The ordinary project's inlet: 121.4803 psia static (model_gas_march.py shipped_air_cases).
    benchmark::RegisterBenchmark("ordinary project", RunCalculate,
                                 NamedCase{"ordinary project", OrdinaryProject(), Expect::kReached, 50, 121.4803})
        ->Unit(benchmark::kMillisecond);
    for (const NamedCase& named : CalculateTable())
        benchmark::RegisterBenchmark(named.name.c_str(), RunCalculate, named)->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace
