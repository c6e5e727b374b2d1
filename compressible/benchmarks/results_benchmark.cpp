// Speed of the along-the-pipe table and the report (Release build):
//   the table of a 1,000-segment length march, its re-solve included   <= 20 ms
//   the report of the 20-segment pressure-drop case                    <= 1 ms
#include "compressible/CompressibleReport.h"
#include "compressible/InternalResults.h"
#include "compressible/tests/ReportCase.h"

#include <benchmark/benchmark.h>

using namespace kaw::compressible;
using namespace kaw::compressible::test;

namespace {

void BM_InternalResults1000Segments(benchmark::State& state) {
    PipeCase c = SecondCase();
    c.segments = 1000;
    SolvedCase s;
    SolveCase(c, s);
    if (s.solver.State().SolverStatusCode != 0) state.SkipWithError("the run did not finish");
    InternalResultsTable table;
    for (auto _ : state) {
        if (FillInternalResultsGrid(s.solver, s.run.inputs, s.host, table) != InternalResultsOutcome::Filled)
            state.SkipWithError("the table was not filled");
        benchmark::DoNotOptimize(table.cells.back().back());
    }
    state.counters["rows"] = double(table.cells.size());
}
BENCHMARK(BM_InternalResults1000Segments)->Unit(benchmark::kMillisecond);

void BM_Report(benchmark::State& state) {
    SolvedCase s;
    SolveCase(SecondCase(), s);
    for (auto _ : state) {
        QStringList lines;
        WriteCompressibleReport(s.solver, s.run.inputs, lines);
        benchmark::DoNotOptimize(lines.back());
    }
}
BENCHMARK(BM_Report)->Unit(benchmark::kMicrosecond);

}  // namespace
