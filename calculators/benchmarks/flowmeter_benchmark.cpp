// Speed of the flow-meter sizer: one throat sizing per element, a 110-point flow curve, and the
// fill of the curve's table and graph windows (offscreen, painted once).
#include "calculators/FlowCurve.h"
#include "calculators/FlowMeterSizing.h"
#include "calculators/tests/FlowMeterReference.h"
#include "calculators/ui/FlowCurveWindows.h"
#include "platform/Graph.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using namespace kaw::calculators;

SizerWorkingInputs ReferenceInputs() { return testing::Working(testing::ReferenceTexts()); }
using testing::Meter;

void BM_SizeThroat(benchmark::State& state) {
    const SizerWorkingInputs in = ReferenceInputs();
    const SizerSelections s = Meter(static_cast<FlowElementKind>(state.range(0)), static_cast<TapConfiguration>(state.range(1)));
    const SizerResultUnits units{"inches", "psid", "lbm/hr", "ft3/sec"};
    for (auto _ : state) {
        const SizerRunResult r = SizeThroat(in, s, units);
        benchmark::DoNotOptimize(r.beta);
    }
}
BENCHMARK(BM_SizeThroat)
    ->Args({fekOrifice, tcCornerTaps})
    ->Args({fekOrifice, tcRadiusTaps})
    ->Args({fekOrifice, tcFlangeTaps})
    ->Args({fekNozzle, tcWallTaps})
    ->Args({fekVenturi, tcMachinedConvergent})
    ->Unit(benchmark::kMicrosecond);

// A gas with its expansion factor, far from choking: 20,000 lbm/hr of 0.5 lbm/ft3 at 100 psia,
// k 1.4, through a 3.6 in throat at about 2 psid; each analysis of the nozzle and the orifice.
void BM_GasAnalysis(benchmark::State& state) {
    SizerInputTexts t = testing::ReferenceTexts();
    t.density = {"0.5", "lbm/ft3"};
    t.viscosity = {"0.018", "centipoise"};
    t.massFlow = {"20000", "lbm/hr"};
    t.throat = {"3.6", "inches"};
    t.differential = {"1.5", "psid"};
    t.pressure = {"100", "psia"};
    t.specificHeatRatio = "1.4";
    const auto analysis = static_cast<SizerAnalysis>(state.range(1));
    const SizerWorkingInputs in = testing::Working(t, analysis);
    SizerSelections s = Meter(static_cast<FlowElementKind>(state.range(0)),
                              state.range(0) == fekOrifice ? tcRadiusTaps : tcWallTaps);
    s.gas = s.gasExpansion = true;
    const SizerResultUnits units{"inches", "psid", "lbm/hr", "ft3/sec"};
    auto run = [&] {
        switch (analysis) {
        case saThroatID: return SizeThroat(in, s, units);
        case saPressureDrop: return SolveElementPressureDrop(in, s, units);
        default: return SolveElementFlowRate(in, s, units);
        }
    };
    if (run().status != SizerRunStatus::Results) state.SkipWithError("the gas case has no result");
    for (auto _ : state) {
        const SizerRunResult r = run();
        benchmark::DoNotOptimize(r.beta);
    }
}
BENCHMARK(BM_GasAnalysis)
    ->Args({fekNozzle, saThroatID})
    ->Args({fekNozzle, saPressureDrop})
    ->Args({fekNozzle, saFlowRate})
    ->Args({fekOrifice, saThroatID})
    ->Args({fekOrifice, saPressureDrop})
    ->Args({fekOrifice, saFlowRate})
    ->Unit(benchmark::kMicrosecond);

// A gas nozzle whose thermal factor turns the throats' flow down before the pipe (858.09 deg. F,
// the pipe expanding more than the element): the throat sizing first finds the largest flow of
// the throats, then sizes 1,377.63 lbm/hr below it.
void BM_ThermalTurnThroat(benchmark::State& state) {
    const SizerWorkingInputs in = testing::Working(testing::TurningNozzleTexts("1377.63"));
    const SizerSelections s = testing::TurningNozzle();
    const SizerResultUnits units{"inches", "psid", "lbm/hr", "ft3/sec"};
    for (auto _ : state) {
        const SizerRunResult r = SizeThroat(in, s, units);
        benchmark::DoNotOptimize(r.beta);
    }
}
BENCHMARK(BM_ThermalTurnThroat)->Unit(benchmark::kMicrosecond);

FlowCurveResult ReferenceCurve(int points) {
    return ComputeFlowCurve({0.731523, 4.436687, points}, ReferenceInputs(), Meter(fekOrifice, tcRadiusTaps));
}

void BM_FlowCurve110(benchmark::State& state) {
    const SizerWorkingInputs in = ReferenceInputs();
    const SizerSelections s = Meter(fekOrifice, tcRadiusTaps);
    for (auto _ : state) {
        const FlowCurveResult r = ComputeFlowCurve({0.731523, 4.436687, 110}, in, s);
        benchmark::DoNotOptimize(r.points.data());
    }
}
BENCHMARK(BM_FlowCurve110)->Unit(benchmark::kMicrosecond);

void BM_TableAndGraphFill110(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "flowmeter_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    const FlowCurveResult curve = ReferenceCurve(110);
    for (auto _ : state) {
        FlowCurveDisplay display;
        display.table = BuildFlowCurveTable(curve.points, 1, 62.37, {"psid", "lbm/hr", "ft3/sec"});
        display.elementText = "Orifice (Thin, Concentric)";
        display.configurationText = "D and D/2 (Radius) Taps";
        FillFlowCurveTable(display);
        const QImage image = FlowCurveForm()->FlowCurveGraph()->RenderImage();
        benchmark::DoNotOptimize(image.constBits());
    }
    UnloadFlowCurveWindows();
}
BENCHMARK(BM_TableAndGraphFill110)->Unit(benchmark::kMillisecond);

}  // namespace
