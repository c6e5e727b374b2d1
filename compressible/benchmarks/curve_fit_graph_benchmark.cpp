// The graph of a curve fit as the dialog draws it: 50 points and the fitted cubic through them,
// filled into the graph window and rendered offscreen at the chart's size.
#include "compressible/ui/CPSU_FluidGraphForm.h"
#include "fluids/CurveFit.h"
#include "platform/Graph.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "cps_curve_fit_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

kaw::compressible::FluidGraphRequest FiftyPointFit() {
    std::vector<float> x, y;
    for (int i = 0; i < 50; ++i) {
        x.push_back(300.0f + 14.0f * i);
        y.push_back(1.04f + 1.2e-7f * (x.back() - 300.0f) * (x.back() - 300.0f));
    }
    int order = 3;
    std::array<float, 5> c{};
    kaw::fluids::PolynomialCurveFit(x, y, 50, order, c, false);
    kaw::compressible::FluidGraphRequest request;
    request.caption = QStringLiteral("Graph of Curve Fit");
    request.xRange = std::pair<double, double>(0.0, x.back());
    for (int i = 0; i < 50; ++i) request.points << QPointF(x[i], y[i]);
    for (int s = 0; s <= 100; ++s) {
        const double t = x.back() * s / 100.0;
        request.curve << QPointF(t, c[0] + t * (c[1] + t * (c[2] + t * c[3])));
    }
    return request;
}

void CurveFitGraphDrawnOffscreen(benchmark::State& state) {
    EnsureApplication();
    const kaw::compressible::FluidGraphRequest request = FiftyPointFit();
    kaw::compressible::CPSU_FluidGraphForm form;
    for (auto _ : state) {
        form.Fill(request);
        QImage image = form.GRA_Curve->RenderImage();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(CurveFitGraphDrawnOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
