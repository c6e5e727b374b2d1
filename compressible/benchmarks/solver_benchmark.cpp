// Speed of the compressible solver on the test table's cases (Release build):
//   one 100-segment march of the second case             <= 1 ms
//   its pressure-drop run, 100 segments / Mach march 0.003  <= 25 ms
//   the choked run (flow unknown)                        <= 100 ms
//   the steam run                                        <= 1 s
//   compressed water, the flow unknown to 999 psia, 20 segments / to 900 psia, Mach march 0.01,
//   and the flow given, Mach march 0.01                  <= 50 ms
//   a cooled flow search that no flow passes, Mach 0.01  <= 100 ms
//   the inlet pressure of steam heated to its choke at the exit, 1,600 segments  <= 2 s
//   the flow of steam at 0.468 psia cooled by 2 % of cp T1, 100 / 400 segments  <= 150 / 600 ms
//   the flow of cold water at 2316.6 psia cooled to 1949.16, 20 segments / Mach march 0.01  <= 50 ms
// (the steam runs need the steam library: KAW_PROGRAM_DIR=build/bin)
#include "compressible/tests/CalculateCases.h"
#include "compressible/tests/GasCase.h"
#include "compressible/tests/SweepCases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// The sweep's s7.7 with the pressure drop unknown at its reference's choke flow, 0.140867 lbm/s of
// steam heated by 164.44 Btu/s-ft2 through 0.433 in x 0.129 ft to 55.9837 psia, 1,600 segments: the
// inlet whose march just reaches its choke at the exit (106.22 psia stagnation). Halving between
// the marches that choke in the pipe and those that arrive took some 50 marches, 4.9 million steam
// evaluations and 4-5 s.
void BM_SteamChokedAtExitInletSearch(benchmark::State& state) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(cases.begin(), cases.end(), [](const SweepCase& s) { return s.id == "s7.7"; });
    if (c == cases.end()) {
        state.SkipWithError("no sweep case s7.7");
        return;
    }
    const PipeCase twin = PressureDropTwin(*c, kSweepMarches[4], c->value);  // 1,600 segments
    long evaluations = 0;
    for (auto _ : state) {
        const CaseOutcome r = RunCase(twin, 10);
        if (r.status != 0 || !r.choked) state.SkipWithError("the run did not end choked");
        evaluations = r.stateEvaluations;
        benchmark::DoNotOptimize(r.inletStagnation);
    }
    state.counters["evaluations"] = double(evaluations);
}
BENCHMARK(BM_SteamChokedAtExitInletSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

// A run of the flow unknown that must solve asking nothing, with its steam evaluations.
void RunFlowSearchBenchmark(benchmark::State& state, const PipeCase& c) {
    long evaluations = 0;
    for (auto _ : state) {
        const CaseOutcome r = RunCase(c);
        if (r.status != 0 || r.questions != 0) state.SkipWithError("the run did not solve asking nothing");
        evaluations = r.stateEvaluations;
        benchmark::DoNotOptimize(r.flow);
    }
    state.counters["evaluations"] = double(evaluations);
}

// Steam from 0.468 psia static at 399.2 F cooled by 0.0370558 Btu/s-ft2 (2 % of cp T1 at its flow)
// through 4.377 in x 16.458 ft, f 0.01, to 0.411503 psia static, the flow unknown (0.0876447 lbm/s,
// Mach 0.52 in): its flow search's steps on the line to the last trial's aim closed a third of the
// miss each, 29 marches in its first flow iteration, 114,462 and 451,917 steam evaluations at 100
// and 400 segments.
void BM_CooledLowPressureSteamFlowSearch(benchmark::State& state) {
    PipeCase c;
    c.fluid = SteamFluid();
    c.unknown = 1;
    c.fixedPressure = 0.468;
    c.fixedStagnation = c.temperatureStagnation = false;
    c.exitPressure = 0.411503;
    c.temperatureF = 399.2;
    c.diameterInches = 4.377;
    c.lengthFeet = 16.458;
    c.roughness = 0.01f;
    c.heatModel = kaw::pipe::kConstantHeatFlux;
    c.heatValue = -0.0370558f;
    c.segments = float(state.range(0));
    RunFlowSearchBenchmark(state, c);
}
BENCHMARK(BM_CooledLowPressureSteamFlowSearch)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// Water at 71.6 F and 2,316.6 psia static cooled by 0.358 Btu/s-ft2 through 0.906 in x 376 ft, f
// 0.02448, to 1,949.16 psia static, the flow unknown (5.92496 lbm/s, IF-97): the flow iteration's
// first flows, 36 and 18 lbm/s, flash, their pressures falling to their line under a velocity head
// that is most of their stagnation pressure, where the liquid's static-state passes contracted by
// some 0.96 a pass (160 to 500 passes a state). 50,273 and 51,353 steam evaluations on 20 segments
// and Mach 0.01, 70 to 137 ms.
void BM_CooledCompressedWaterFlowSearch(benchmark::State& state) {
    PipeCase c = CooledColdWaterCase();
    c.method = state.range(0) == 0 ? kaw::pipe::kMachNumberMarch : kaw::pipe::kLengthMarch;
    c.segments = state.range(0) == 0 ? 0.01f : float(state.range(0));
    RunFlowSearchBenchmark(state, c);
}
// 20 segments and the Mach-number march at 0.01 (0).
BENCHMARK(BM_CooledCompressedWaterFlowSearch)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
