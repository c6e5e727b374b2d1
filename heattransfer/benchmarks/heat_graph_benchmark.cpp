// The coefficient graph's redraw, offscreen: the window's plot of a 100-point sweep with the
// 100-point marker of the nominal point, rendered at window size (target 20 ms).
#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/ZORO_HeatGraph.h"
#include "platform/Graph.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "heat_graph_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

void BM_HeatGraphRedraw(benchmark::State& state) {
    using namespace kaw::heattransfer;
    EnsureApplication();
    ResetHeatTransferBlock();
    HT.CorrelationTitle = QStringLiteral("Forced Conv'n: Pipes and ducts, turbulent flow");
    HT.CoefficientUnitText = QStringLiteral("Btu/hr/ft^2/F");
    HT.CoefficientUnitFactor = 1.0;
    GraphSweep(1e4, 1e5, [](int, double re) -> std::optional<SweepPoint> {
        const double nu = 0.023 * std::pow(re, 0.8) * std::pow(0.7, 0.4);
        return SweepPoint{nu, 0.1 * nu};
    });
    HT.ReynoldsResult = 5e4;
    HT.NusseltResult = 0.023 * std::pow(5e4, 0.8) * std::pow(0.7, 0.4);
    HT.CoefficientValue = 0.1 * HT.NusseltResult.Number();
    ZORO_HeatGraph graph;
    graph.resize(900, 520);
    for (auto _ : state) {
        graph.PlotCoefficientGraph(QStringLiteral("Auto"), 0, 0);
        const QImage image = graph.Graph1()->RenderImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HeatGraphRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

