// Speed of the compressible solver over its generated sweep (compressible/tests/SweepCases.h): the
// solver's run of every case on every march as the window starts it (RunSolver, a fresh solver
// each time), the whole sweep timed once per repetition, the median of the repetitions reported.
// After the last repetition a table of each run's median time by gas, equation of state, heat
// model, unknown, inlet Mach number, L/D and march, median and maximum beside its limit (Release
// build, one core):
//   every run <= 50 ms at 20 segments (aim 20 ms), <= 150 ms at 100, <= 600 ms at 400,
//   <= 50 ms on the Mach-number march;
// and the three-parameter model against Redlich-Kwong on the same cases: every case of either
// model is also run with the other one, and the table gives the ratio of their times (limit 1.5).
// A run that asks questions is answered "Ignore This Time" up to 100 times, then "Stop Solver", as
// in the sweep test, so that a run that would ask without end ends.
// Environment: the sweep test's (KAW_SWEEP_CASES, KAW_SWEEP=ci for its CI sample, KAW_SWEEP_SEED);
// KAW_SWEEP_REPETITIONS=<n> repetitions (default 3).
//   taskset -c 5 build/benchmarks/compressible_sweep_benchmark
#include "compressible/tests/SweepCases.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace kaw::compressible;
using namespace kaw::compressible::test;

namespace {

constexpr int kQuestionLimit = 100;

// One timed run: the case's model on a march, with the times of each repetition.
struct Timed {
    const SweepCase* c = nullptr;
    const SweepMarch* m = nullptr;
    bool twin = false;  // the case with the other of Redlich-Kwong and three-parameter
    CaseRun run;
    std::vector<double> ms;
    double median = 0;
};

struct Sweep {
    std::vector<SweepCase> cases;
    std::vector<Timed> runs;
    int repetitions = 3;
    int done = 0;
};

Sweep& TheSweep() {
    static Sweep sweep = [] {
        Sweep s;
        // A message box of a run is answered with its default button, unseen.
        kaw::platform::SetMessagePresenter([](const kaw::platform::MessageRequest& m) {
            return kaw::platform::DefaultAnswer(m.buttons, m.defaultButton);
        });
        s.cases = ReadSweepCases(SweepDataPath());
        if (qEnvironmentVariableIsSet("KAW_SWEEP_REPETITIONS"))
            s.repetitions = std::max(1, qEnvironmentVariableIntValue("KAW_SWEEP_REPETITIONS"));
        // KAW_SWEEP=ci times the test's CI sample, anything else (or nothing) the whole sweep.
        const bool sample = qgetenv("KAW_SWEEP") == "ci";
        if (!sample && !qEnvironmentVariableIsSet("KAW_SWEEP_CASES")) qputenv("KAW_SWEEP", "full");
        for (const SweepRun& r : SweepPlan(s.cases)) {
            Timed t;
            t.c = r.c;
            t.m = r.m;
            t.run = Build(SweepPipe(*r.c, *r.m));
            s.runs.push_back(t);
            const int16_t state = r.c->pipe.fluid.EquationOfState;
            if (state == kRedlichKwong || state == kThreeParameter) {
                t.twin = true;
                for (auto& f : t.run.fluids) f.EquationOfState = state == kRedlichKwong ? kThreeParameter : kRedlichKwong;
                s.runs.push_back(t);
            }
        }
        return s;
    }();
    return sweep;
}

double TimeRun(CaseRun& run) {
    CompressibleSolver solver;
    FakeHost host;
    host.answers.assign(kQuestionLimit, IncompleteConvergenceAnswer{});
    host.answers.push_back({IncompleteConvergenceButton::StopSolver, std::nullopt});
    QStringList lines;
    const auto start = std::chrono::steady_clock::now();
    Solve(solver, run, host, lines);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(solver.State().PipeEndStagnationPressure(1, 1));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Limit(const SweepMarch& m) {
    if (m.method == kaw::pipe::kMachNumberMarch) return 50;
    return m.steps < 50 ? 50 : m.steps < 200 ? 150 : 600;
}

void PrintTable(Sweep& s) {
    for (Timed& t : s.runs) t.median = Median(t.ms);
    std::printf("\nCompressible sweep, each run's median of %d repetitions (ms), by march and slice:\n", s.repetitions);
    std::printf("  %-10s %-30s %6s %9s %9s %7s %6s %6s\n", "march", "slice", "runs", "median", "max", "limit",
                "over", "> 20");
    for (const SweepMarch& m : kSweepMarches) {
        std::map<std::string, std::vector<double>> slices;
        for (const Timed& t : s.runs) {
            if (t.twin || t.m != &m) continue;
            slices["all"].push_back(t.median);
            slices["gas " + t.c->gas].push_back(t.median);
            slices["state " + t.c->eos].push_back(t.median);
            slices["heat " + t.c->heat].push_back(t.median);
            slices["unknown " + t.c->unknown].push_back(t.median);
            slices[t.c->inletMach < 0.01 ? "inlet M < 0.01" : t.c->inletMach < 0.1 ? "inlet M 0.01-0.1" : "inlet M >= 0.1"]
                .push_back(t.median);
            slices[t.c->lengthOverDiameter < 1e5 ? "L/D < 1e5" : "L/D >= 1e5"].push_back(t.median);
        }
        for (const auto& [name, ms] : slices) {
            if (ms.empty()) continue;
            const double limit = Limit(m);
            const long over = std::count_if(ms.begin(), ms.end(), [&](double v) { return v > limit; });
            const long aim = std::count_if(ms.begin(), ms.end(), [&](double v) { return v > 20; });
            std::printf("  %-10s %-30s %6zu %9.2f %9.2f %7.0f %6ld %6ld\n", m.name, name.c_str(), ms.size(), Median(ms),
                        *std::max_element(ms.begin(), ms.end()), limit, over, aim);
        }
    }
    std::printf("\nThree-parameter against Redlich-Kwong on the same cases (each case of either run with both):\n");
    std::printf("  %-10s %6s %12s %12s %9s %14s\n", "march", "cases", "3P total ms", "RK total ms", "ratio",
                "median ratio");
    for (const SweepMarch& m : kSweepMarches) {
        double threeP = 0, rk = 0;
        std::vector<double> ratios;
        for (size_t i = 0; i + 1 < s.runs.size(); ++i) {
            const Timed& a = s.runs[i];
            const Timed& b = s.runs[i + 1];
            if (a.twin || !b.twin || a.m != &m || a.c != b.c) continue;
            const bool aIs3P = a.run.fluids.front().EquationOfState == kThreeParameter;
            const double t3 = aIs3P ? a.median : b.median, tr = aIs3P ? b.median : a.median;
            threeP += t3;
            rk += tr;
            if (tr > 0) ratios.push_back(t3 / tr);
        }
        if (ratios.empty()) continue;
        std::printf("  %-10s %6zu %12.1f %12.1f %9.3f %14.3f\n", m.name, ratios.size(), threeP, rk, threeP / rk,
                    Median(ratios));
    }
    // A small set (KAW_SWEEP_CASES) is listed whole.
    std::printf("\nThe slowest runs (against their limits):\n");
    std::vector<const Timed*> slowest;
    for (const Timed& t : s.runs)
        if (!t.twin) slowest.push_back(&t);
    std::sort(slowest.begin(), slowest.end(), [](const Timed* a, const Timed* b) {
        return a->median / Limit(*a->m) > b->median / Limit(*b->m);
    });
    const size_t listed = slowest.size() <= 40 ? slowest.size() : 12;
    for (size_t i = 0; i < listed; ++i)
        std::printf("  %8.1f ms (limit %3.0f) %s, %s\n", slowest[i]->median, Limit(*slowest[i]->m),
                    EquationOfStateName(slowest[i]->run.fluids.front().EquationOfState),
                    ReplayLine(*slowest[i]->c, *slowest[i]->m).c_str());
    std::fflush(stdout);
}

void WholeSweep(benchmark::State& state) {
    Sweep& s = TheSweep();
    if (s.runs.empty()) {
        state.SkipWithError("no sweep data");
        return;
    }
    for (auto _ : state) {
        double total = 0;
        for (Timed& t : s.runs) {
            const double ms = TimeRun(t.run);
            t.ms.push_back(ms);
            if (!t.twin) total += ms;
        }
        state.SetIterationTime(total / 1000);
    }
    state.counters["runs"] = double(std::count_if(s.runs.begin(), s.runs.end(), [](const Timed& t) { return !t.twin; }));
    if (++s.done == s.repetitions) PrintTable(s);
}

const int registered = [] {
    benchmark::RegisterBenchmark("compressible sweep (runs without their twins)", WholeSweep)
        ->Iterations(1)
        ->Repetitions(TheSweep().repetitions)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    return 0;
}();

}  // namespace
