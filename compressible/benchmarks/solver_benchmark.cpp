// Speed of the compressible solver on the test table's cases (Release build):
//   one 100-segment march of the second case             <= 1 ms
//   its pressure-drop run, 100 segments / Mach march 0.003  <= 25 ms
//   the choked run (flow unknown)                        <= 100 ms
//   the steam run                                        <= 1 s
//   compressed water, the flow unknown to 999 psia, 20 segments / to 900 psia, Mach march 0.01,
//   and the flow given, Mach march 0.01                  <= 50 ms
//   a cooled flow search that no flow passes, Mach 0.01  <= 100 ms
#include "compressible/tests/CalculateCases.h"
#include "compressible/tests/GasCase.h"

#include <benchmark/benchmark.h>

using namespace kaw::compressible;
using namespace kaw::compressible::test;

namespace {

PipeCase SecondCase(int16_t method, float segments) {
    PipeCase c = test::SecondCase();
    c.method = method;
    c.segments = segments;
    return c;
}

void RunCaseBenchmark(benchmark::State& state, const PipeCase& c) {
    CaseRun run = Build(c);
    for (auto _ : state) {
        CompressibleSolver solver;
        FakeHost host;
        QStringList lines;
        Solve(solver, run, host, lines);
        if (solver.State().SolverStatusCode != 0) state.SkipWithError("the run did not finish");
        benchmark::DoNotOptimize(solver.State().PipeEndStagnationPressure(1, 1));
    }
}

void BM_March100Segments(benchmark::State& state) {
    CaseRun run = Build(SecondCase(kaw::pipe::kLengthMarch, 100));
    CompressibleSolver solver;
    FakeHost host;
    QStringList lines;
    Solve(solver, run, host, lines);
    for (auto _ : state) {
        if (!solver.RecordInternalResults(run.inputs, host)) state.SkipWithError("the march did not pass");
        benchmark::DoNotOptimize(solver.State().InternalResults.back().PStag);
    }
}
BENCHMARK(BM_March100Segments)->Unit(benchmark::kMicrosecond);

void BM_DeltaPRun100Segments(benchmark::State& state) {
    RunCaseBenchmark(state, SecondCase(kaw::pipe::kLengthMarch, 100));
}
BENCHMARK(BM_DeltaPRun100Segments)->Unit(benchmark::kMillisecond);

void BM_DeltaPRunMachMarch(benchmark::State& state) {
    RunCaseBenchmark(state, SecondCase(kaw::pipe::kMachNumberMarch, 0.003f));
}
BENCHMARK(BM_DeltaPRunMachMarch)->Unit(benchmark::kMillisecond);

void BM_ChokedRun(benchmark::State& state) { RunCaseBenchmark(state, ChokedCase()); }
BENCHMARK(BM_ChokedRun)->Unit(benchmark::kMillisecond);

void BM_SteamRun(benchmark::State& state) { RunCaseBenchmark(state, SteamCase()); }
BENCHMARK(BM_SteamRun)->Unit(benchmark::kMillisecond);

// Compressed water (CompressedWaterCase): a 1 psi drop, whose flow search started from 76 lbm/s
// for 5.31; the Mach-number march, whose steps flash all along the liquid's pipe.
PipeCase CompressedWater(int unknown, double exit, int16_t method, float segments) {
    PipeCase c = CompressedWaterCase();
    c.unknown = unknown;
    c.flow = 50;
    if (unknown == 0) c.fixedPressure = exit;
    c.exitPressure = exit;
    c.method = method;
    c.segments = segments;
    return c;
}

void BM_CompressedWaterFlowRun(benchmark::State& state) {
    RunCaseBenchmark(state, CompressedWater(1, 999, kaw::pipe::kLengthMarch, 20));
}
BENCHMARK(BM_CompressedWaterFlowRun)->Unit(benchmark::kMillisecond);

void BM_CompressedWaterFlowRunMachMarch(benchmark::State& state) {
    RunCaseBenchmark(state, CompressedWater(1, 900, kaw::pipe::kMachNumberMarch, 0.01f));
}
BENCHMARK(BM_CompressedWaterFlowRunMachMarch)->Unit(benchmark::kMillisecond);

void BM_CompressedWaterDeltaPRunMachMarch(benchmark::State& state) {
    RunCaseBenchmark(state, CompressedWater(0, 900, kaw::pipe::kMachNumberMarch, 0.01f));
}
BENCHMARK(BM_CompressedWaterDeltaPRunMachMarch)->Unit(benchmark::kMillisecond);

// The shipped Air under the three-parameter form, cooled by 50 Btu/s-ft2 in 4 in x 200 ft, f
// 0.018, the flow unknown from 20 psia / 70 F stagnation to 14.7 psia static: more heat than any
// flow the inlet passes carries, so that the run ends in the gas's condensing. The Mach steps of
// its cooled trial flows have no gas state at any length: run to their limit of 500 passes, each
// a local solution that went round past the gas for its own 500, they asked 11 questions and
// ended as a failed local loop after 0.55 s.
void BM_CooledOutFlowSearch(benchmark::State& state) {
    PipeCase c;
    c.fluid = ShippedFluid(QStringLiteral("Air"));
    c.fluid.EquationOfState = kThreeParameter;
    c.unknown = 1;
    c.fixedPressure = 20;
    c.fixedStagnation = true;
    c.exitPressure = 14.7;
    c.diameterInches = 4;
    c.lengthFeet = 200;
    c.roughness = 0.018f;
    c.heatModel = kaw::pipe::kConstantHeatFlux;
    c.heatValue = -50;
    c.method = kaw::pipe::kMachNumberMarch;
    c.segments = 0.01f;
    for (auto _ : state) {
        const CaseOutcome r = RunCase(c);  // its message box answered
        if (r.status == 0) state.SkipWithError("the run passed a flow");
        benchmark::DoNotOptimize(r.status);
    }
}
BENCHMARK(BM_CooledOutFlowSearch)->Unit(benchmark::kMillisecond);

}  // namespace
