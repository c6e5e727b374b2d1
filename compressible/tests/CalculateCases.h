#pragma once
// Test support: the compressible Calculate cases that the speed benchmark times and the
// near-sonic tests check, each a pipe of the window with its run's outcome.
#include "compressible/tests/GasCase.h"

#include <string>
#include <vector>

namespace kaw::compressible::test {

// A fluid of the shipped built-in database (data/KAW_Comp2.DAT) by name, as the window loads it.
fluids::CompressibleFluidRecord ShippedFluid(const QString& name);

// The test gas with what its real-gas models need besides Tc 238.5 R and Pc 547.0 psia: the
// acentric factor 0.035 and a constant compressibility factor of 0.95; the equation of state given.
fluids::CompressibleFluidRecord RealTestGas(int16_t equationOfState);

// The ordinary project: the seed project fuzz/corpus/cps_project/fanno.cps (0.8 lbm/s at the
// inlet, 70 F stagnation, 1 in x 50 ft, f 0.02, adiabatic, to 50 psia static, 20 segments) with
// its fluid set to the shipped "Air".
PipeCase OrdinaryProject();

// The window's choked Redlich-Kwong project: the real test gas under Redlich-Kwong, flow unknown,
// 300 psia / 100 F stagnation into 1 in x 20 ft, f 0.02, to 14.696 psia static, 20 segments.
PipeCase ChokedRedlichKwongProject();
// The window's Mach 0.99 exit: the shipped Air, 0.5 lbm/s at 70 F stagnation into 1 in x 100 ft,
// f 0.02, to 14.7279 psia static (model_gas_march.py shipped_air_cases), 20 segments.
PipeCase MachPoint99Project();

// What one run of a case left.
struct CaseOutcome {
    int status = 0;
    bool cancelled = false;   // cancelled at its time limit (RunCase)
    int questions = 0;        // incomplete-convergence questions asked (each answered "Ignore")
    bool choked = false;
    double flow = 0;          // lbm/s
    double inletStatic = 0;   // psia
    double inletStagnation = 0;
    double inletTemperature = 0;  // static, deg F
    double inletMach = 0;
    double exitStatic = 0;    // the exit end's static pressure, psia
    double exitMach = 0;
    double marchEndStatic = 0;  // the static pressure of the along-the-pipe table's last point
    double marchEndX = 0;       // its distance from the inlet (ft) and Mach number
    double marchEndMach = 0;
    int tableRows = 0;        // the points of the along-the-pipe table
    int messages = 0;         // message boxes shown during the run and the table's
    QStringList messageTexts;  // their texts
    std::vector<InternalPointResult> table;  // the along-the-pipe table's points
    long stateEvaluations = 0;  // the run's evaluations of the fluid's equation of state (its table's not)
    QStringList lines;        // the run's outcome lines
};
// Runs the case as the window starts it, and its along-the-pipe table. Every question is answered
// "Ignore This Time"; with stopAfterQuestions > 0 the question after that many "Stop Solver".
// With seconds > 0 the run is cancelled (as by the window's Cancel) once it has taken that long:
// its status then kStatusCancelled, and cancelled true.
CaseOutcome RunCase(const PipeCase& c, int stopAfterQuestions = 0, double seconds = 0);
// From now on RunCase counts message boxes by a presenter of every thread (each thread's own count),
// so that runs may go on several threads at once; RunCase otherwise installs its own for each run.
void CountMessagesOnEveryThread();

// What a case of the Calculate table must come to.
enum class Expect {
    kReached,          // the exit pressure given is met; reference: the inlet static pressure
    kFlowTo,           // the flow unknown, the exit pressure given is met; reference: the flow
    kChoked,           // the flow unknown, choked; reference: the choking flow
    kChokedGivenFlow,  // the flow given, the exit pressure lies past the choke; reference: the inlet
};

// A case of the Calculate table with its name, what it must come to, the exit static pressure
// given (psia; a choked pipe's back pressure) and its independent reference value (psia or lbm/s,
// as Expect says).
struct NamedCase {
    std::string name;
    PipeCase pipe;
    Expect expect = Expect::kReached;
    double exit = 0;
    double reference = 0;
};
std::vector<NamedCase> CalculateTable();

}  // namespace kaw::compressible::test
