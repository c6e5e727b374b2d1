#pragma once
// Test support of the compressible solver's generated sweep: the cases of
// compressible/tests/compressible_sweep.csv (drawn by sweep_cases.py, references by
// model_gas_march.py --cases) as pipes of the window, the marches each is run on, and what a run
// must come to. The sweep test (sweep_test.cpp) and the sweep benchmark share them.
#include "compressible/tests/CalculateCases.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kaw::compressible::test {

// One case of the sweep with its independent reference.
struct SweepCase {
    std::string id;     // "17.2", or "named-3" for a case of the bug reports
    std::string group;  // gas|equation of state|heat model|unknown
    std::string gas, eos, heat, unknown, inlet, density, friction, exitClass;
    PipeCase pipe;      // the pipe as the window writes it (the method and segments set per run)
    double exit = 0;    // the typed exit static pressure, psia
    bool byFlow = false;        // the flow unknown (else the inlet pressure of the flow given)
    // Reference (model_gas_march.py):
    bool choked = false;        // the solver must report a choke
    double value = 0;           // the flow (lbm/s) or the inlet static pressure (psia) it must report
    double chokeValue = 0;      // the same at the choke of this pipe
    double flowShare = 1;       // the flow over the choking flow (flow unknown, unchoked)
    double exitShare = 1;       // the exit's Mach number over the choke's (isothermal: of the limit)
    double endPressure = 0;     // the exit state the report must show: static pressure, psia
    double endMach = 0;
    double inletMach = 0;
    double heatShare = 0;       // the U-value step's effect on the value at 20 segments (relative)
    double machHeatShare = 0;   // the same on the Mach-number march's own steps (inlet Mach 0.1 on)
};

// An equation of state's code by its name in the data file ("ideal", "constant Z",
// "Redlich-Kwong", "three-parameter"; ideal for any other), and the name of a code.
int16_t EquationOfState(const std::string& name);
const char* EquationOfStateName(int16_t state);

// The median of a run's times (the upper one of an even count; 0 for none).
double Median(std::vector<double> v);

// The sweep's cases; empty (with the reason in error) when the data file cannot be read.
std::vector<SweepCase> ReadSweepCases(const QString& path, QString* error = nullptr);
// The committed data file of the source tree (KAW_SWEEP_DATA names another, to replay edited cases).
QString SweepDataPath();

// A march of a run: the length march with its segments, or the Mach-number march in steps of 0.01.
struct SweepMarch {
    int16_t method = pipe::kLengthMarch;
    float steps = 20;
    const char* name = "20 seg";
};
extern const SweepMarch kSweepMarches[4];  // 20, 100 and 400 segments, Mach 0.01

// One run of the sweep: a case on a march.
struct SweepRun {
    const SweepCase* c;
    const SweepMarch* m;
};
// The runs of this invocation, by the environment: KAW_SWEEP_CASES=id:march,... those runs (a
// case id alone: all four marches); KAW_SWEEP=full every case on every march; otherwise the CI
// sample of KAW_SWEEP_SEED (0 unless set): one case of every group on the Mach-number march and
// one length march (every sixth group 400 segments, the others 20 or 100), and every case of the
// bug reports on all four marches.
std::vector<SweepRun> SweepPlan(const std::vector<SweepCase>& cases);

// The case set up for a march.
PipeCase SweepPipe(const SweepCase& c, const SweepMarch& m);

// One line with every input of the case and the march, and the way to replay it.
std::string ReplayLine(const SweepCase& c, const SweepMarch& m);

// What a run must come to (the checks of the sweep), by name.
enum class SweepCheck {
    kFinished,      // status 0
    kQuestions,     // no incomplete-convergence question
    kMessages,      // no message box
    kChoke,         // choked where the reference is (free for a flow within 1 % of the choking flow)
    kExit,          // the typed exit met to 0.01 psia, or the choke reported at the choke state
    kTable,         // an along-the-pipe table after the run
    kTableEnd,      // the report's exit is the table's last point (0.01 psia)
    kDeviation,     // the flow or inlet pressure within tolerance of the reference
    kBaseline,      // an ordinary pipe's value within 0.02 % of the solver's committed results
    kCount
};
const char* CheckName(SweepCheck check);

struct SweepVerdict {
    bool failed[static_cast<int>(SweepCheck::kCount)] = {};
    bool excludedDeviation = false;  // the Mach-number march from an inlet below Mach 0.1
    bool chokeFree = false;          // a flow within 1 % of the choking flow
    double value = 0;                // what the run reported (flow or inlet static pressure)
    double deviation = 0;            // relative, against the reference
    double tolerance = 0;
    std::string why;                 // the failed checks with their figures
    bool Failed() const;
};

// The deviation allowed: 0.1 % at 100 and 400 segments, 0.3 % at 20 and on the Mach-number march;
// for the U-value model the heat step's own error beside it: heatShare 20/n on the length march of
// n segments, machHeatShare on the Mach-number march.
double SweepTolerance(const SweepCase& c, const SweepMarch& m);

// The run's outcome judged against the case's reference (and the baseline value, when the case
// and march have one).
SweepVerdict Judge(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, std::optional<double> baseline);

// Ordinary pipes: the exit up to 0.85 of the choke, not choked.
bool OrdinaryPipe(const SweepCase& c);

// The solver's committed results of the ordinary pipes (compressible_sweep_baseline.csv):
// "id|march name" -> value.
std::map<std::string, double> ReadSweepBaseline(const QString& path);
QString SweepBaselinePath();

}  // namespace kaw::compressible::test
