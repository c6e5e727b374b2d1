// Speed of the flow-regime maps: the horizontal map's computation (goal: under 5 ms), for air and
// water and for two dense vapours, and a redraw of either map on the plot window's picture, axes,
// boundaries and points (goal: under 20 ms).
#include "flowmap/FlowMapModel.h"
#include "flowmap/tests/FlowMapCases.h"
#include "flowmap/ui/FlowMapDrawing.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace kaw::flowmap;

// Air and water in a 0.1 m pipe.
FlowMapWorkingValues AirWater() {
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 0.328084f;
    w.liquidDensity = 62.3025f;
    w.vaporDensity = 0.0749f;
    w.liquidViscosity = 2.4191f;
    w.vaporViscosity = 0.043544f;
    return w;
}

// Saturated water and steam at 100 psia in a 0.25 ft riser, 20 ft long.
FlowMapWorkingValues SteamWater() {
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 0.25f;
    w.pipeLength = 20;
    w.liquidDensity = 56.383f;
    w.vaporDensity = 0.22560f;
    w.liquidViscosity = 0.40069f;
    w.surfaceTension = 0.0031278f;
    return w;
}

// A dense vapour whose stratified boundary ends within the grid: R-134a near 80 degC (58 and 8.2
// lbm/ft3, 0.27 and 0.036 lbm/ft-hr) in a 0.5-in tube, F 114 at 99 m/s.
FlowMapWorkingValues RefrigerantTube() {
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 0.5f / 12;
    w.liquidDensity = 58;
    w.vaporDensity = 8.2f;
    w.liquidViscosity = 0.27f;
    w.vaporViscosity = 0.036f;
    return w;
}

// Arg 0 air and water, 1 R-134a in a 0.5-in tube, 2 carbon dioxide in a 0.25-in tube (F 285).
void BM_HorizontalMapComputation(benchmark::State& state) {
    const FlowMapWorkingValues w = state.range(0) == 0   ? AirWater()
                                   : state.range(0) == 1 ? RefrigerantTube()
                                                         : kaw::flowmap::testing::CarbonDioxideTube();
    HorizontalMapArrays a;
    for (auto _ : state) {
        ComputeHorizontalMap(w, 1, a);
        benchmark::DoNotOptimize(a.stratifiedLiquid[200]);
    }
}
BENCHMARK(BM_HorizontalMapComputation)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RedrawMap(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "flowmap_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    const bool horizontal = state.range(0) == 0;
    FlowMapData data;
    data.working = horizontal ? AirWater() : SteamWater();
    if (horizontal) ComputeHorizontalMap(data.working, 1, data.horizontal);
    else ComputeVerticalMap(data.working, 1, data.vertical);
    data.points.gas[1] = 3;
    data.points.liquid[1] = 0.5;
    kaw::platform::PictureBox picture;
    picture.resize(615, 417);
    for (auto _ : state) {
        picture.Clear();
        DrawMapAxes(picture, QStringLiteral("feet/sec"));
        if (horizontal) DrawHorizontalBoundaries(picture, data.horizontal, Medium::Screen);
        else DrawVerticalBoundaries(picture, data.vertical, Medium::Screen);
        DrawFlowPointNumbers(picture, data.points, Medium::Screen);
        benchmark::DoNotOptimize(picture.Picture());
    }
}
BENCHMARK(BM_RedrawMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
