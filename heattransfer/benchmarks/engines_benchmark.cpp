// The heat-transfer engines' work per user action: a property-table look-up (target 0.1 us), one
// condensation Calculate (the user's point and its 100-point sweep, target 1 ms) and one
// free-convection run (the user's point and 100 sweep points) per correlation family (target 50 us).
#include "heattransfer/Condensation.h"
#include "heattransfer/FreeConvection.h"
#include "heattransfer/PropertyTables.h"

#include <benchmark/benchmark.h>

using namespace kaw::heattransfer;

namespace {

void TableLookUp(benchmark::State& state) {
    double t = 250;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LookUpProperties(TableFluid::Air, t));
        t = t < 2900 ? t + 97.3 : 1.5;  // walks the whole table
    }
}
BENCHMARK(TableLookUp);

CondensationInputs Steam(double length) {
    CondensationInputs in;
    in.conductivity = 0.393;
    in.vaporSpecificHeat = 0.48;
    in.viscosity = 0.70;
    in.superheat = 0;
    in.saturationTemperature = 212;
    in.wallTemperature = 200;
    in.length = length;
    in.latentHeat = 970.3;
    in.vaporDensity = 0.0373;
    in.liquidDensity = 59.9;
    in.tubeCount = 4;
    return in;
}

// The engine work of one Calculate: the user's point, then the sweep from min(0.5 Re, 10) to 1.5 Re.
void CondensationCalculate(benchmark::State& state) {
    const int correlation = static_cast<int>(state.range(0));
    const CondensationInputs in = Steam(correlation == kVerticalSurface ? 0.1 : 1.0 / 12);
    for (auto _ : state) {
        const CondensationPoint user = SolveCondensation(correlation, in, 0, 1.75, 0, true);
        const double lo = std::min(0.5 * user.reynolds, 10.0), hi = 1.5 * user.reynolds;
        double sum = user.nusselt;
        for (int i = 1; i <= 100; ++i) sum += SolveCondensation(correlation, in, 0, 1.75, lo + (i - 1) * (hi - lo) / 99, false).nusselt;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(CondensationCalculate)->DenseRange(1, 4)->ArgName("correlation");

// One run: the user's point with warnings, then 100 points over 0.5 Ra .. 1.5 Ra without.
void FreeConvectionRun(benchmark::State& state) {
    const int correlation = static_cast<int>(state.range(0));
    const double pr = 0.71, gr = 2e8, geometry = correlation == 8 || correlation == 13 ? 30 : 0.5;
    for (auto _ : state) {
        EngineMessageGate gate;
        double sum = FreeConvectionNusselt(correlation, pr, gr, geometry, 0.1, true).nusselt.value_or(0);
        const double ra = gr * pr, lo = 0.5 * ra, hi = 1.5 * ra;
        for (int i = 1; i <= 100; ++i) {
            const FreeConvectionResult r = FreeConvectionNusselt(correlation, pr, (lo + (i - 1) * (hi - lo) / 99) / pr, geometry, 0.1, false);
            gate.Show(r.message, false);
            sum += r.nusselt.value_or(0);
        }
        benchmark::DoNotOptimize(sum);
    }
}
// One member of each family: plates (1, 13), horizontal plates (4, 5), cylinder (6), cone (8),
// channels (9), enclosures (10, 18), Kreith (19).
BENCHMARK(FreeConvectionRun)->Arg(1)->Arg(13)->Arg(4)->Arg(5)->Arg(6)->Arg(8)->Arg(9)->Arg(10)->Arg(18)->Arg(19)->ArgName("correlation");

}  // namespace
