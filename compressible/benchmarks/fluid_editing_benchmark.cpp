// The 51-point property sweep behind a property graph of the fluid editor (target: under 0.1 ms):
// nitrogen's fitted cp over 300..1000 K, each point a fourth-order polynomial evaluation.
#include "compressible/FluidEditing.h"
#include "fluids/CFluid.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PropertySweep51(benchmark::State& state) {
    const std::array<float, 5> cp{1.104842f, -4.520992e-4f, 9.048344e-7f, -3.909167e-10f, 0};
    for (auto _ : state) {
        const kaw::compressible::PropertySweep s = kaw::compressible::SweepProperty(
            300, 1000, [&](float t) { return kaw::fluids::EvaluatePropertyCurve(0, t, cp, QString()); });
        benchmark::DoNotOptimize(s.value.data());
    }
}
BENCHMARK(BM_PropertySweep51)->Unit(benchmark::kMicrosecond);

}  // namespace
