// Speed of the friction factor calculator: one rough-pipe calculation (target under 2 us), and
// one Moody chart, computed and drawn, on the recording surface (under 2 ms) and into a
// 1000 x 800 picture (under 20 ms).
#include "calculators/FrictionFactor.h"
#include "calculators/MoodyChart.h"
#include "calculators/ui/MoodyChartDrawing.h"
#include "platform/DrawingSurface.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace kaw::calculators;

FrictionInputs RoughPipe() {
    FrictionInputs in;
    in.reynolds = "300000";
    in.roughness = "0.0018";
    in.roughnessUnit = "inches";
    in.diameter = "102.26";
    in.diameterUnit = "mm";
    return in;
}

MoodyChartInputs Calculated() { return {RoughPipe(), QStringLiteral("0.0179")}; }

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "friction_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

void BM_RoughPipeCalculation(benchmark::State& state) {
    const FrictionInputs in = RoughPipe();
    for (auto _ : state) {
        const FrictionOutcome out = CalculateFrictionFactor(in);
        benchmark::DoNotOptimize(out.factor);
    }
}
BENCHMARK(BM_RoughPipeCalculation)->Unit(benchmark::kMicrosecond);

void BM_ChartOnRecording(benchmark::State& state) {
    EnsureApplication();
    kaw::platform::RecordingSurface surface;
    for (auto _ : state) {
        surface.ClearRecord();
        DrawMoodyChart(surface, ComputeMoodyChart(Calculated(), ChartDevice::Screen), ChartDevice::Screen);
        benchmark::DoNotOptimize(surface.Primitives().size());
    }
}
BENCHMARK(BM_ChartOnRecording)->Unit(benchmark::kMillisecond);

void BM_ChartOnPicture1000x800(benchmark::State& state) {
    EnsureApplication();
    kaw::platform::PictureBox picture;
    picture.resize(1000, 800);
    for (auto _ : state) {
        DrawMoodyChart(picture, ComputeMoodyChart(Calculated(), ChartDevice::Screen), ChartDevice::Screen);
        const QImage image = picture.Picture();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartOnPicture1000x800)->Unit(benchmark::kMillisecond);

}  // namespace
