// The condensation property step: the twelve steam-library calls of one Calculate Properties
// (target 100 us). Run with KAW_PROGRAM_DIR pointing at the folder of libhydrovap32.so (build/bin).
#include "heattransfer/CondensationProperties.h"
#include "steamlib/SteamLoader.h"

#include <benchmark/benchmark.h>

namespace {

void FilmSteamProperties(benchmark::State& state) {
    double wall = 200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kaw::heattransfer::FilmSteamPropertiesAt(kaw::steam::SteamProperty, 14.696, wall));
        wall = wall < 205 ? wall + 0.37 : 150;  // a new film state each time
    }
}
BENCHMARK(FilmSteamProperties)->Unit(benchmark::kMicrosecond);

}  // namespace
