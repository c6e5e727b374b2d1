// One Calculate of each forced-convection window: the user's point with warnings and the 100 sweep
// points without, from lo = min(Re/2, 0.01) to 1.5 Re. Target: 101 calls in 50 us or less.
#include "heattransfer/ExternalFlowNusselt.h"
#include "heattransfer/InternalFlowNusselt.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace kaw::heattransfer;

namespace {

// Air at 100 F over a 200 F wall: temperatures (F), viscosities (lbm/(ft hr)), wall Prandtl number.
FluidWallValues Air() { return {100, 200, 0.04644, 0.05166, 0.72, false}; }

template <class Engine>
void Calculate(benchmark::State& state, double reynolds, Engine engine) {
    const double lo = std::min(0.5 * reynolds, 0.01), hi = 1.5 * reynolds;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine(true, reynolds));
        for (int i = 1; i <= 100; ++i) benchmark::DoNotOptimize(engine(false, lo + (i - 1) * (hi - lo) / 99));
    }
}

void ExternalCalculate(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const FluidWallValues air = Air();
    Calculate(state, 9.283e5, [&](bool warn, double re) { return ExternalFlowNusselt(warn, number, 0.7237, re, 45, air); });
}
BENCHMARK(ExternalCalculate)->DenseRange(1, 8)->ArgName("correlation")->Unit(benchmark::kMicrosecond);

void InternalCalculate(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const FluidWallValues air = Air();
    // An annulus 1 in x 2 in, 10 ft long, for 3 to 5; plates 0.5 in apart, 10 ft long, for 7 to 9.
    const bool plates = number >= 7 && number <= 9;
    const DuctGeometry geometry{1.0 / 12, 1.0 / 12, 2.0 / 12, 10};
    const double ratio = number == 6 ? 0.05 : plates ? 0.5 / 12 : number == 14 ? 20 : 0;
    Calculate(state, 4.0e4, [&](bool warn, double re) {
        return InternalFlowNusselt(warn, number, 0.7237, re, ratio, air, geometry);
    });
}
BENCHMARK(InternalCalculate)->DenseRange(1, 14)->ArgName("correlation")->Unit(benchmark::kMicrosecond);

}  // namespace
