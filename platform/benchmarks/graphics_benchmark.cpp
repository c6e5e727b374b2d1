// Redraw times of the chart and the drawing surface, offscreen.
#include "platform/DrawingSurface.h"
#include "platform/Graph.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "graphics_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// The coefficient graph: a 100-point curve and the 100-point marker of the nominal point,
// replaced and rendered at window size.
void BM_GraphRedrawTwoSeriesOf100(benchmark::State& state) {
    EnsureApplication();
    kaw::platform::Graph graph;
    graph.resize(640, 480);
    graph.SetTitle("Forced Convection - Inside Tube  h(Btu/hr-ft2-F)");
    graph.SetXAxisTitle("Re");
    graph.SetYAxisTitle("h");
    double shift = 0;
    for (auto _ : state) {
        QList<QPointF> curve, marker;
        for (int i = 1; i <= 100; ++i) curve.append({i * 1000.0, 3.0 * std::pow(i * 1000.0, 0.8) * (1 + shift)});
        for (int i = 1; i <= 97; ++i) marker.append({0, 0});
        marker << QPointF(5e4, 0) << QPointF(5e4, 1e4) << QPointF(0, 1e4);
        graph.SetSeries(0, curve);
        graph.SetSeries(1, marker);
        const QImage image = graph.RenderImage();
        benchmark::DoNotOptimize(image.constBits());
        shift += 1e-3;
    }
}
BENCHMARK(BM_GraphRedrawTwoSeriesOf100)->Unit(benchmark::kMillisecond);

// A chart of thousands of short segments (log-log curves) in user coordinates.
template <typename Surface>
void DrawSegments(Surface& surface, int segments) {
    surface.Clear();
    surface.SetScale(1.3, -0.9, 9, -2.3);
    surface.SetDrawWidth(1);
    const int perCurve = 100;
    for (int curve = 0; curve < segments / perCurve; ++curve) {
        surface.SetForeColor(curve % 2 ? Qt::blue : Qt::black);
        double x = 3.0, y = -1.0 - 0.04 * curve;
        surface.MoveTo(x, y);
        for (int i = 1; i <= perCurve; ++i) surface.LineTo(3.0 + 5.0 * i / perCurve, y - 0.002 * i);
    }
}

void BM_PictureBoxSegments(benchmark::State& state) {
    EnsureApplication();
    kaw::platform::PictureBox box;
    box.resize(1000, 800);
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DrawSegments(box, segments);
        box.Refresh();
    }
    state.SetItemsProcessed(state.iterations() * segments);
}
BENCHMARK(BM_PictureBoxSegments)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_RecordingSurfaceSegments(benchmark::State& state) {
    EnsureApplication();
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) {
        kaw::platform::RecordingSurface surface(QSizeF(1000, 800));
        DrawSegments(surface, segments);
        benchmark::DoNotOptimize(surface.Primitives().size());
    }
}
BENCHMARK(BM_RecordingSurfaceSegments)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
