#pragma once
// Test support of the compressible solver's generated sweep: the cases of
// compressible/tests/compressible_sweep.csv (drawn by sweep_cases.py, references by
// model_gas_march.py --cases) as pipes of the window, the marches each is run on, and what a run
// must come to. The sweep test (sweep_test.cpp) and the sweep benchmark share them.
#include "compressible/tests/CalculateCases.h"
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kaw::compressible::test {

// One case of the sweep with its independent reference.
struct SweepCase {
    std::string id;     // "17.2", or "named-3" for a case of the bug reports
    std::string region; // the region of the space it was drawn from (SweepRegion), "named" for a
                        // case of the bug reports
    std::string group;  // gas|equation of state|heat model|unknown ("drawn": constants drawn per case)
    std::string gas, eos, heat, unknown, inlet, density, friction, exitClass;
    PipeCase pipe;      // the pipe as the window writes it (the method and segments set per run)
    double exit = 0;    // the typed exit static pressure, psia
    float machIncrement = 0.01f;  // the Mach-number march's increment (the window's default but for a
                                  // case of the bug reports)
    bool byFlow = false;        // the flow unknown (else the inlet pressure of the flow given)
    bool byExit = false;        // the exit's pressure unknown, of the flow given at the exit from the
                                // inlet pressure given (unknown "exit"; byFlow false)
    bool steam = false;         // the steam library's water (gas "steam"; density "liquid" or "vapour")
    // Reference (model_gas_march.py, steam_pipe_march.py for steam):
    bool noAnswer = false;      // no inlet pressure or flow passes (the reference's "choked" -1): the run must
                                // be refused with a message that names the cause
    bool choked = false;        // the solver must report a choke
    double value = 0;           // the flow (lbm/s), the inlet static pressure (psia) or, of the exit
                                // found, its static pressure (psia) it must report; of water that
                                // flashes with the exit found, the pressure (psia) where it does
    double chokeValue = 0;      // the same at the choke of this pipe
    double chokePressure = 0;   // the choke state there: its static pressure (psia) and Mach number
    double chokeMach = 1;       // (1, or the singular point's where that comes first)
    double flowShare = 1;       // the flow over the choking flow (flow unknown, unchoked)
    double exitShare = 1;       // the exit's Mach number over the choke's (isothermal: of the limit)
    double endPressure = 0;     // the exit state the report must show: static pressure, psia
    double endMach = 0;
    double endTemperatureF = 0;
    double inletMach = 0;
    double lengthOverDiameter = 0;
    double heatShare = 0;       // the U-value step's effect on the value at 20 segments (relative)
    double machHeatShare = 0;   // the same on the Mach-number march's own steps
};

// An equation of state's code by its name in the data file ("ideal", "constant Z",
// "Redlich-Kwong", "three-parameter"; ideal for any other), and the name of a code.
int16_t EquationOfState(const std::string& name);
const char* EquationOfStateName(int16_t state);

// The median of a run's times (the upper one of an even count; 0 for none).
double Median(std::vector<double> v);

// What a run of the case reports: the flow of the flow unknown, the exit's static pressure of the
// exit found, else the inlet static pressure (psia).
double RunValue(const SweepCase& c, const CaseOutcome& r);

// The sweep's cases; empty (with the reason in error) when the data file cannot be read.
std::vector<SweepCase> ReadSweepCases(const QString& path, QString* error = nullptr);
// The committed data file of the source tree (KAW_SWEEP_DATA names another, to replay edited cases).
QString SweepDataPath();

// A march of a run: the length march with its segments, or the Mach-number march in steps of the
// case's increment (0.01 but for a case of the bug reports) or of its own.
struct SweepMarch {
    int16_t method = pipe::kLengthMarch;
    float steps = 20;
    const char* name = "20 seg";
    bool caseIncrement = false;  // the Mach-number march in steps of the case's increment
};
// 20, 100 and 400 segments, Mach 0.01 (the case's increment); 1600 segments, the reference of the
// Mach-number march (MachMarchChecks); Mach 0.001.
extern const SweepMarch kSweepMarches[6];
constexpr int kFirstMarches = 4;  // the marches of the sweep's first cases and of its named tests
constexpr int kFineLengthMarch = 4, kFinerMachMarch = 5;
// The Mach-number march at the increments between and below those: 0.005, 0.002 and 0.0005. The
// whole sweep runs every case on these too, each held to the case's 1600 segments as 0.001 is.
extern const SweepMarch kMoreIncrements[3];
// The nine marches of a case in the whole sweep: kSweepMarches, then kMoreIncrements.
std::vector<const SweepMarch*> EveryMarch();
// A march by its name ("400 seg", "Mach 0.002"); nullptr for none.
const SweepMarch* MarchNamed(const std::string& name);

// One run of the sweep: a case on a march.
struct SweepRun {
    const SweepCase* c;
    const SweepMarch* m;
};
// The runs of this invocation, by the environment: KAW_SWEEP_CASES=id:march,... those runs (a
// case id alone: all nine marches, EveryMarch); KAW_SWEEP=full every case on every march; otherwise the CI
// sample of KAW_SWEEP_SEED (kSweepSeed unless set, GeneratedSweep.h): one case of every group
// (DrawSweep), each on the marches drawn with the seed (of eight picks: the Mach-number march at
// 0.01 three, 20, 100 and 400 segments and Mach 0.001 one each, and one the marches of the
// Mach-number march's check, 1600 segments, Mach 0.01, Mach 0.001 and one of the finer increments
// of kMoreIncrements in turn; 400 segments on at least
// one case of either unknown, and that check on at least one case of the editor's gases and of
// the steam library), and every case of the bug reports on the first four marches. The runs of
// a case follow each other.
std::vector<SweepRun> SweepPlan(const std::vector<SweepCase>& cases);
// A case of a fault whose mend is made on another line of work at this time: the whole sweep and
// KAW_SWEEP_CASES run it, CI's sample leaves it out.
bool AwaitsItsMend(const SweepCase& c);
constexpr std::uint64_t kSweepSeed = 67;

// The case set up for a march.
PipeCase SweepPipe(const SweepCase& c, const SweepMarch& m);
// The twin of a flow-unknown case with the pressure drop unknown: the flow given at the inlet, to
// the case's exit (static).
PipeCase PressureDropTwin(const SweepCase& c, const SweepMarch& m, double flow);
// The time a run of the sweep (or of one of its oracles) may take before it is cancelled as the
// window's Cancel does: KAW_SWEEP_RUN_SECONDS, unless set 30 s in the whole sweep and 120 s in CI's
// sample (0: no limit), an oracle's run a third of it. A run cancelled so fails as too slow; an oracle's counts as refused.
double SweepRunSeconds();
// RunCase with the sweep's time limit, and with an oracle's, a third of it.
CaseOutcome SweepRunCase(const PipeCase& c, int questionLimit);
CaseOutcome OracleRunCase(const PipeCase& c, int questionLimit);

// One line with every input of the case and the march, and the way to replay it (KAW_SWEEP_CASES,
// and the keys of compressible_replay on a second line).
std::string ReplayLine(const SweepCase& c, const SweepMarch& m);
std::string ReplayKeys(const SweepCase& c);

// What a run must come to (the checks of the sweep), by name.
enum class SweepCheck {
    kFinished,      // status 0
    kQuestions,     // no incomplete-convergence question
    kMessages,      // no message box
    kChoke,         // choked where the reference is (free where the choke test decides, ChokeFree)
    kExit,          // the typed exit met to 0.01 psia, or the choke reported at the choke state of
                    // the run's flow
    kTable,         // an along-the-pipe table after the run
    kTableEnd,      // the report's exit is the table's last point (0.01 psia)
    kDeviation,     // the flow or inlet pressure within tolerance of the reference
    kBaseline,      // an ordinary pipe's value within 0.02 % of the committed answer of the build
                    // before (inlets at Mach 0.1 and above)
    kRefusal,       // a case of no answer refused, with a message that names the cause
    kChokeStepPast, // a flow-unknown run reported choked: its flow raised by 0.1 % no longer passes
                    // (ChokeStepPast)
    kMachMarch,     // the Mach-number march at 0.01 within 0.3 % of 1600 segments (MachMarchChecks)
    kMachIncrement, // and at every finer increment no farther from them than at 0.01 (0.02 % of slack)
    kTwin,          // the twin with the other unknown returns the typed value (TwinCheck)
    kMarchFromAnswer, // the answer marched again reaches the typed exit, or its choke (MarchFromAnswer)
    kChokeEnd,      // a reported choke's table ends at the pipe's end in the choke's Mach number
    kInletStepPast, // a choke of the flow given: 0.1 % less inlet pressure does not pass it (InletStepPast)
    kCount
};
const char* CheckName(SweepCheck check);

struct SweepVerdict {
    bool failed[static_cast<int>(SweepCheck::kCount)] = {};
    bool chokeFree = false;          // choked or not as the solver's choke test decides (ChokeFree)
    double value = 0;                // what the run reported (flow or inlet static pressure)
    double deviation = 0;            // relative, against the reference
    double tolerance = 0;
    std::string why;                 // the failed checks with their figures
    std::string methodsQuestion;     // a question that comes of the method itself (Judge), with its cause
    std::string incrementOwn;        // off its 1600 segments by the increment's own error: the figures
    bool Failed() const;
};

// The deviation allowed: 0.1 % at 100 and 400 segments, 0.3 % at 20 (0.5 % on a pipe of L/D 1e5
// and more) and on the Mach-number march; for the U-value model the heat step's own error beside
// it: heatShare 20/n on the length march of n segments, machHeatShare on the Mach-number march.
double SweepTolerance(const SweepCase& c, const SweepMarch& m);
// That heat step's own error (relative; 0 but for the U-value model), also the reference's
// tolerance of a moved answer's value (ReferenceOf).
double HeatStepShare(const SweepCase& c, const SweepMarch& m);

// Whether a length-march run of n segments beyond its tolerance, and failing nothing else, deviates
// by the equal segments' own error, measured by their convergence: the same case on 4n segments
// must finish as cleanly, deviate on the same side by less, and the first-order extrapolation of
// the two, (4 v(4n) - v(n)) / 3, lie within the finer march's tolerance of the reference (a scheme of order
// 1 to 2 leaves at most a quarter of the n segments' error in it). The U-value step's mean of the
// start and end losses and the equal segments converge so; a fault does not. how takes the figures.
bool SegmentsOwnError(const SweepCase& c, const SweepMarch& m, const SweepVerdict& v, int questionLimit,
                      std::string& how);

// Where the reference's choke leaves the solver's report free: an exit within the run's tolerance
// of the choke threshold (Mach 0.995, or the choke's own Mach number where it is lower), which the
// solver's own exit Mach number may put on either side. Choked or not, the run is then held to the
// reference of what it reports: the choke, with the choke state of its flow, or the exit typed. A
// flow found close to the choking flow is no such case: its exit lies above the choke state, where
// the pipe is not choked (a nitrogen-like gas cooled through a U-value reaches Mach 0.942 with
// 99.999 % of its choking flow).
bool ChokeFree(const SweepCase& c, double tolerance);

// The run's outcome judged against the case's reference (and the committed answer of the build
// before, when the case is an ordinary pipe that has one).
SweepVerdict Judge(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, std::optional<double> baseline);

// One step past a choke: a flow-unknown run reported choked is run again on its march with the
// pressure drop unknown, its flow raised by 0.1 %, to the same exit: that flow must need an inlet
// pressure above the typed one (of the typed kind, static or stagnation). Sets the check's
// failure in v; false when the step-past run was refused (nothing shown either way), with what it
// came to in how.
bool ChokeStepPast(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit, SweepVerdict& v,
                   std::string& how);

// The product's own oracles, beside the reference. Each runs the solver once more on the run's
// march and sets its check's failure in v with the figures in v.why; each returns false when that
// run was refused (nothing shown either way), with what it came to in how, and true otherwise.
//
// The twin with the other unknown: a run of the flow unknown is run again with the pressure drop
// unknown at the flow it found, to the typed exit; it must need the typed inlet pressure (of the
// typed kind). A run of the flow given is run again with the flow unknown from the inlet it
// found (of the typed kind); it must pass the given flow. Both within TwinTolerance. (A drop of
// less than 2 % of the inlet leaves the flow ill-posed: such a pipe of a given flow is not twinned.)
// A run of the exit found is run again with the pressure drop unknown, to the exit it found: it
// must need the typed inlet pressure.
bool TwinCheck(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit, SweepVerdict& v,
               std::string& how);
// What a twin may differ by (relative): the searches' own tolerances (each meets its exit to 1e-5 of
// it), carried into the value through the pipe's drop, with 0.02 % beside them; and of a choke the
// 0.1 % to which a choke of the flow unknown is known (the flow where 0.1 % more does not pass).
double TwinTolerance(const SweepCase& c, const CaseOutcome& r);
// The march from the answer: the inlet pressure the run reports (of the typed kind, or the typed
// one of the flow unknown) and its flow, marched again on the run's march with the flow given at
// the exit, the exit's pressure unknown: it must reach the typed exit (to 1e-5 of it, or to what
// 1e-5 of the value moves it). A reported choke is its flow's limit: its flow 0.01 % short of it
// (or its inlet pressure 0.01 % above it, of the flow given) must pass, its exit above the report's
// choke state and near the choke (Mach 0.8 and more). A run of the exit found is that march itself:
// nothing more is run.
bool MarchFromAnswer(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit,
                     SweepVerdict& v, std::string& how);
// One step past a choke of the flow given: the flow unknown from 0.1 % below the inlet pressure the
// run found (of the typed kind), to the typed exit, must pass less than the given flow.
bool InletStepPast(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit,
                   SweepVerdict& v, std::string& how);
// A reported choke's along-the-pipe table: its last point at the pipe's end in the report's exit
// Mach number (kChokeEnd, set in Judge).

// A Mach-number march of a finer increment than 0.01 with its outcome and verdict.
struct FinerMachRun {
    const SweepMarch* m;
    const CaseOutcome* outcome;
    SweepVerdict* v;
};
// MachMarchChecks over every finer increment: each no farther from 1600 segments than 0.01 is. A
// march at 0.01 beyond its allowance of its 1600 segments whose finer increments converge on them
// (0.005 closer than 0.01, each finer one as close as the one before, on the same side, the finest
// within the allowance) is off by the increment's own error, a step too coarse for the pipe, and
// is named as such (mach.incrementOwn): a cooled pipe whose exit rises 0.4 psi above its inlet
// through five transfer units of a U-value puts 0.01's exit 0.017 psi off, 2.5 % of its flow (the
// 1600 segments, 0.1 % off their reference there, are the yardstick of this check alone: the
// reference's own tolerance of the run is Judge's).
void MachIncrementChecks(const SweepCase& c, const CaseOutcome& fine, const CaseOutcome& machRun, SweepVerdict& mach,
                         const std::vector<FinerMachRun>& finer);

// The region of the space a case was drawn from, and the table of counts of the whole sweep over
// the region, the unknown, the inlet, the heat model with its sign, the equation of state and the
// march (SweepCoverage), with the cells that cannot be and why. The cases of the bug reports are
// not drawn and not counted (their region "named").
std::string SweepRegion(const SweepCase& c);
std::string HeatWithSign(const SweepCase& c);
kaw::testing::SweepCoverage SweepCoverageTable();
kaw::testing::CoverageCell CoverageCellOf(const SweepCase& c, const SweepMarch& m);

// The Mach-number march against the case's 1600-segment length march (the product's own fine
// march, the reference of any case): at 0.01 (the case's increment) within 0.3 % of its value, and
// at 0.001 no farther from it than at 0.01 by more than 0.02 % of the value. Applies where
// the 1600-segment run and the Mach run finished; sets kMachMarch in mach and kMachIncrement in
// finer, with the figures in their why.
void MachMarchChecks(const SweepCase& c, const CaseOutcome& fine, const CaseOutcome& machRun, SweepVerdict& mach,
                     const CaseOutcome* finerRun, SweepVerdict* finer);

// Of a case of no answer: why no inlet pressure passes, and the words one of which its refusal must
// say: a gas cooled past its heat ("condenses", "absolute zero", "more heat"), water at rest
// hotter than its saturation at the exit ("flashes"), steam cooled past its superheat at every
// inlet ("condenses": not "flashes"), a cooled flow that cannot discharge into its back pressure
// ("discharge", "back pressure", or the cooled-out words of its high inlets), a gas heated past its
// property data at every flow that passes ("data"), a pipe whose cooling keeps every exit above the
// back pressure ("back pressure"), heated water that boils in the pipe ("flashes"; with the exit
// found, at the pressure where its reference meets the line, BoilingPlaceAllowance).
const char* NoAnswerCause(const SweepCase& c);
std::vector<const char*> RefusalCauses(const SweepCase& c);
// How far the pressure that a refusal of boiling water with the exit found names may lie from its
// reference's (psia): the tenth of a psi it is written to, the run's tolerance of the drop from the
// inlet to it (the march's own error of where the heat brings the water to its line), and the
// library's saturation line against IF-97's (7e-5 of its temperature, some 1e-3 of its pressure).
double BoilingPlaceAllowance(const SweepCase& c, const SweepMarch& m);

// Of a steam case the reference chokes: how far the steam library's sound speed at the reference's
// choke state lies from IF-97's, which the choke's sonic state is the library's own (its HGK-1984
// equation, which the steam sweep holds to IAPWS-95 within 1 % in the speed of sound: 0.12 % above
// it at 11.4 psia and 257 F, where IF-97 and IAPWS-95 agree to 1e-6). The choke state's allowance
// takes it besides the run's tolerance; 0 for a gas.
double LibrarySoundSpeedShare(const SweepCase& c);

// Ordinary pipes: the exit up to 0.85 of the choke, not choked, the inlet at Mach 0.1 or above.
bool OrdinaryPipe(const SweepCase& c);

// A run's name in the committed answers ("17.2|20 seg"), its answer (the outcome, "solved",
// "choked", "asked: ..." after a question or "refused: ..." for a run that failed or showed a
// message box; what it reports, RunValue, and the exit static pressure reported) and what the
// reference says of it.
std::string RunName(const SweepCase& c, const SweepMarch& m);
kaw::testing::SweepAnswer Answer(const SweepCase& c, const CaseOutcome& r);
kaw::testing::SweepReference ReferenceOf(const SweepCase& c, const SweepMarch& m);
// The committed answers of the build before (compressible/tests/compressible_sweep_answers.tsv)
// and when a value of them counts as moved (0.02 %).
std::string SweepAnswersPath();
constexpr kaw::testing::SweepRounding kSweepRounding{2e-4, 1e-9};

}  // namespace kaw::compressible::test
