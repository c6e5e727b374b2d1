// Speed of the compressible tool's Calculate: the solver's run of each case of the Calculate table
// (compressible/tests/CalculateCases.h), as the window starts it, and what the run left (status,
// questions, exit) beside its time. Release build, one core:
//   the window's projects (the ordinary one, the Mach 0.99 exit, the choked Redlich-Kwong one),
//   200 Calculates each                      <= 10 ms at the 99th percentile (counters p50, p99)
//   the ordinary project                     <= 5 ms median
//   the choked Redlich-Kwong project         <= 3.5 ms at the 99th percentile on a 2.6 GHz core (10
//                                            ms on the report's machine, some 2.2 times slower)
//   every case at 20 segments                <= 50 ms (aim 20 ms)
//   every case at 100 segments               <= 150 ms
#include "compressible/tests/CalculateCases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CompressibleSolver solver;
        FakeHost host;
        QStringList lines;
        Solve(solver, run, host, lines);
        benchmark::DoNotOptimize(solver.State().PipeEndStagnationPressure(1, 1));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The median and the 99th percentile of the single Calculates (the one at rank ceil(0.99 n)).
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["p50_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(std::ceil(0.99 * double(ms.size()))) - 1)];
    }
    state.SetLabel(label);
}

const int registered = [] {
    // The window's projects, 200 Calculates each. The ordinary project's inlet: 121.4803 psia
    // static, the Mach 0.99 exit's 99.0490 psia (model_gas_march.py shipped_air_cases); the choked
    // Redlich-Kwong project's flow 2.69563 lbm/s (compressible/tests/reference_values.py,
    // real_gas_cases).
    const NamedCase projects[] = {
        {"ordinary project", OrdinaryProject(), Expect::kReached, 50, 121.4803},
        {"Mach 0.99 exit project", MachPoint99Project(), Expect::kReached, 14.7279, 99.0490},
        {"choked Redlich-Kwong project", ChokedRedlichKwongProject(), Expect::kChoked, 14.696, 2.69563}};
    for (const NamedCase& project : projects)
        benchmark::RegisterBenchmark(project.name.c_str(), RunCalculate, project)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(200);
    for (const NamedCase& named : CalculateTable())
        benchmark::RegisterBenchmark(named.name.c_str(), RunCalculate, named)->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace
