// Costs of the steam library: one Helmholtz evaluation with all derivatives, HYDROVAP calls that
// miss and hit the cache (through the built .so), (P, T) calls on 10,000 distinct liquid or vapour
// states, a saturation call and a (P, h) call.
#include "steamlib/Helmholtz.h"
#include "steamlib/hydrovap32.h"
#include "steamlib/tests/PseudoRandom.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kaw::steam;

namespace {
HydrovapFunction Hydrovap() {
    static HydrovapFunction f = [] {
        const char* dir = std::getenv("KAW_PROGRAM_DIR");
        const std::string path = std::string(dir ? dir : "bin") + "/libhydrovap32.so";
        void* h = dlopen(path.c_str(), RTLD_NOW);
        if (!h) {
            std::fprintf(stderr, "cannot load %s (set KAW_PROGRAM_DIR)\n", path.c_str());
            std::exit(1);
        }
        return reinterpret_cast<HydrovapFunction>(dlsym(h, "HYDROVAP"));
    }();
    return f;
}
}  // namespace

static void BM_Helmholtz(benchmark::State& state) {
    HelmholtzSet a;
    double rho = 0.5, t = 600.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rho);
        Atotfnc(rho, t, a);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_Helmholtz);

// One HYDROVAP call a pass with the second input stepped by 0.001 through 1000 values, so that
// the cache always misses.
static void RunCacheMisses(benchmark::State& state, int16_t code1, int16_t code2, int16_t output, double first,
                           double second) {
    HydrovapFunction f = Hydrovap();
    int n = 0;
    for (auto _ : state) {
        int16_t c1 = code1, c2 = code2, out = output;
        double v2 = second + 0.001 * (n++ % 1000);
        benchmark::DoNotOptimize(f(&c1, &c2, &out, &first, &v2));
    }
}

// (P, T) -> enthalpy, a different temperature every call so that the cache always misses.
static void BM_HydrovapPtMiss(benchmark::State& state) { RunCacheMisses(state, 1, 2, 3, 500.0, 900.0); }
BENCHMARK(BM_HydrovapPtMiss);

static void BM_HydrovapPtMissLiquid(benchmark::State& state) { RunCacheMisses(state, 1, 2, 4, 1000.0, 600.0); }
BENCHMARK(BM_HydrovapPtMissLiquid);

namespace {
struct PtState {
    double psia, rankine;
};

// Saturation temperature (deg R) at a pressure (psia) from the loaded library.
double SaturationRankine(double psia) {
    int16_t c1 = 0, c2 = 1, out = 2;
    double zero = 0.0;
    return Hydrovap()(&c1, &c2, &out, &zero, &psia);
}

// 10,000 distinct states in a fixed pseudo-random order. Liquid: 0.01 to 100 MPa (log-uniform),
// 275 K up to 1 % below the saturation temperature (at most 640 K). Vapour: 0.001 to 20 MPa,
// 1 % above the saturation temperature up to 1088 K.
const std::vector<PtState>& DistinctStates(bool liquid) {
    static const std::vector<PtState> states[2] = {[] {
        std::vector<PtState> v;
        PseudoRandomSequence r(20240917);
        while (v.size() < 10000) {
            const double mpa = 0.001 * std::pow(2.0e4, r.Next());
            const double psia = mpa * 145.0377;
            const double tsat = mpa < 22.0 ? SaturationRankine(psia) / 1.8 : 0.0;
            const double lo = tsat * 1.01, hi = 1088.0;
            if (tsat <= 0.0 || lo >= hi) continue;
            v.push_back({psia, 1.8 * (lo + (hi - lo) * r.Next())});
        }
        return v;
    }(), [] {
        std::vector<PtState> v;
        PseudoRandomSequence r(20240917);
        while (v.size() < 10000) {
            const double mpa = 0.01 * std::pow(1.0e4, r.Next());
            const double psia = mpa * 145.0377;
            const double hi = mpa < 22.0 ? std::fmin(0.99 * SaturationRankine(psia) / 1.8, 640.0) : 640.0;
            v.push_back({psia, 1.8 * (275.0 + (hi - 275.0) * r.Next())});
        }
        return v;
    }()};
    return states[liquid ? 1 : 0];
}

void RunDistinct(benchmark::State& state, bool liquid) {
    HydrovapFunction f = Hydrovap();
    const std::vector<PtState>& states = DistinctStates(liquid);
    std::size_t n = 0;
    for (auto _ : state) {
        const PtState& s = states[n];
        n = n + 1 == states.size() ? 0 : n + 1;
        int16_t c1 = 1, c2 = 2, out = 3;
        double p = s.psia, t = s.rankine;
        benchmark::DoNotOptimize(f(&c1, &c2, &out, &p, &t));
    }
}
}  // namespace

// (P, T) -> enthalpy on 10,000 distinct states, each call a new one.
static void BM_HydrovapPtDistinctLiquid(benchmark::State& state) { RunDistinct(state, true); }
BENCHMARK(BM_HydrovapPtDistinctLiquid);

static void BM_HydrovapPtDistinctVapour(benchmark::State& state) { RunDistinct(state, false); }
BENCHMARK(BM_HydrovapPtDistinctVapour);

static void BM_HydrovapCacheHit(benchmark::State& state) {
    HydrovapFunction f = Hydrovap();
    double p = 500.0, t = 900.0;
    for (auto _ : state) {
        int16_t c1 = 1, c2 = 2, out = 4;
        benchmark::DoNotOptimize(f(&c1, &c2, &out, &p, &t));
    }
}
BENCHMARK(BM_HydrovapCacheHit);

static void BM_HydrovapSaturation(benchmark::State& state) { RunCacheMisses(state, 0, 1, -2, 0.0, 100.0); }
BENCHMARK(BM_HydrovapSaturation);

static void BM_HydrovapPh(benchmark::State& state) { RunCacheMisses(state, 1, 3, 2, 500.0, 1300.0); }
BENCHMARK(BM_HydrovapPh);
