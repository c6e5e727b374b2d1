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
