#pragma once
// The one-dimensional compressible flow solver of one pipe (a small network of pipes between
// boundary junctions). One CompressibleSolver object holds the whole solver state; RunSolver runs
// one solution on the model the window wrote and leaves the results in the state, where the
// report, the window's choke message and the along-the-pipe table read them until the next run.
//
// A run: set-up (working units, fluid data), topology and fluid check, initialisation, then the
// solution for the unknown chosen in the window: an outer flow iteration with an inner energy
// iteration (pressure drop or flow unknown), wrapped in a driver that adjusts the roughness, the
// diameter or the length until the typed flow is met. Each branch is solved by marching it in
// equal length segments (method 3) or in Mach-number steps (method 2), with local iterations over
// the real-gas properties at every segment end.
//
// A choked branch's exit is reported at the sonic point of its flow (SonicExit.cpp), not at the
// last subsonic state the march reached.
//
// Use:
//   CompressibleSolver solver;
//   QStringList lines;                      // the window's LST_Results
//   solver.RunSolver(model, settings, fluids, inputs, host, lines);
//   if (solver.State().SolverStatusCode == 0) ... write the report from the accessors ...
//   solver.RecordInternalResults(inputs, host);   // the along-the-pipe points of pipe 1
//
// The routines are members; each file of compressible/ implements the group named below.
#include "compressible/CompressibleInputs.h"
#include "compressible/FlowRelations.h"
#include "compressible/SolverHost.h"
#include "compressible/SolverState.h"
#include "fluids/CompressibleFluids.h"
#include "pipe/CompressibleModel.h"
#include "pipe/FittingLosses.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace kaw::compressible {

class SteamOutOfRange;
class WaterChangesPhase;

// The state of one segment or step of a march: start values (1) and end values (2).
struct SegmentState {
    double M1 = 0, M2 = 0;    // Mach number
    double k1 = 0, k2 = 0;    // isentropic exponent
    double Z1 = 0, Z2 = 0;    // compressibility factor
    double P01 = 0, P02 = 0;  // stagnation pressure, psia
    double T01 = 0, T02 = 0;  // stagnation temperature, deg R
    double T1 = 0, T2 = 0;    // static temperature, deg R
    double h01 = 0, h02 = 0;  // stagnation enthalpy, Btu/lbm
    double P1 = 0, P2 = 0;    // static pressure, psia
    float cp = 0;             // Btu/lbm-R
    float perimeter = 0;      // wetted perimeter, ft
};

// The next step starts where this one ended, its stagnation pressure taken from the end's static
// state (not the iterated one).
void StartFromEnd(SegmentState& g);

// The integrated momentum equation of a step with friction, fittings, heat transfer and real-gas
// changes (Shapiro, ch. 8, table 8.2), kb and Mb the step's means, Hk the exponent coefficient of
// FlowRelations.h:
//   P02/P01 = exp(-(kb/2) Mb^2 (f_eff dx/D + ln(T02/T01) + ln(Z2/Z1)) + Hk ln(k2/k1))
double StagnationPressureRatio(const SegmentState& g, double fEff, double dx, double diameter);
// The length of a step between its two end states by the Mach relation of the Mach-number march,
// with Gf, Gt and Gk at the step's mean Mach number (FlowRelations.h):
//   dx = (ln(M2^2/M1^2) - Gt ln(T02/T01) - Gt ln(Z2/Z1) - Gk ln(k2/k1)) D / (Gf f_eff)
double MachRelationStepLength(const SegmentState& g, double fEff, double diameter);
// The Mach-number rise of a full step of the Mach-number march that starts at the Mach number M1:
// the increment typed where it is at most a fortieth of M1, else M1/40 up to 40 increments, the
// Mach number from which the increment is fine enough (the last such step shortened to end there,
// or, where less than M1/100 would be left, lengthened by an increment). The Mach relation takes its
// coefficients at the step's mean Mach number, a midpoint rule in ln M^2 whose error grows with
// the step against the Mach number: at a low Mach number, where f dx/D goes as 1/M^2, each step of
// a tenth of M comes out 0.38 % short of the Fanno length and of a twentieth 0.10 %, while the
// window's increment of 0.01 from Mach 0.004 makes the first step 2.5 times the Mach number and
// its length 46 % short.
double MachNumberStep(double m1, double increment);

class CompressibleSolver {
public:
    // ---- Run driver (RunDriver.cpp) -----------------------------------------------------------
    // Runs one solution and appends its outcome lines to resultLines (none for a finished run;
    // "Error occured: " + the failure's text, or the non-convergence lines). Copies the model,
    // the settings and the project fluids (fluid n at [n - 1]) for the later result queries, and
    // calls host.RunFinished() when the outcome is written.
    void RunSolver(const pipe::CompressibleModel& model, const pipe::SolutionControlSettings& settings,
                   const std::vector<fluids::CompressibleFluidRecord>& projectFluids, const ICompressibleInputs& inputs,
                   SolverHost& host, QStringList& resultLines);

    // Solves pipe 1 once more from its stored inlet state and records InternalResults (the
    // along-the-pipe points; a choked pipe's end with its sonic exit). False when the flow does
    // not pass the pipe. Messages and a failure are handled as in a run; the status afterwards
    // is in State().
    bool RecordInternalResults(const ICompressibleInputs& inputs, SolverHost& host);

    // The outcome lines of a run's status: "Error occured: " + the failure's text for a positive
    // status, two lines for -1 and -4, six for -5, none otherwise.
    static QStringList OutcomeLines(int16_t status, const QString& failureText);

    // Erases every array of the state except BranchChokedFlowValid (the window discards its results).
    void ClearSolverArrays();

    // ---- Results (the state of the last run) ----------------------------------------------------
    const SolverState& State() const { return s_; }
    const pipe::CompressibleModel& Model() const { return model_; }
    const pipe::SolutionControlSettings& Settings() const { return settings_; }
    // The project fluids of the last run (fluid n at [n - 1]).
    const std::vector<fluids::CompressibleFluidRecord>& ProjectFluids() const { return fluids_; }
    // The text of the run-time failure that set a positive status ("" otherwise).
    const QString& FailureText() const { return failureText_; }
    // The evaluations of the fluids' equations of state over the solver's runs (a gas's Z,
    // EquationOfStateZ; the steam library's density, FluidDensity): the work a test holds a run to.
    long StateEvaluations() const { return stateEvaluations_; }

    void SetLocalConvergenceOptions(int16_t ignoreOption, bool autoDetect);
    void GetLocalConvergenceOptions(int16_t& ignoreOption, bool& autoDetect) const;

    // Pipe-end values for the report: end 1 inlet, 2 exit, below 1 the mean of both.
    double PipeEndStaticTemperature(int pipe, int end);
    double PipeEndStaticPressure(int pipe, int end);
    double PipeEndVelocity(int pipe, int end);  // ft/s, signed by the flow
    double PipeEndDensity(int pipe, int end);   // lbm/ft3 (end 0: the mean)
    double PipeEndStagnationEnthalpy(int pipe, int end);
    double PipeEndStaticEnthalpy(int pipe, int end);
    // The stagnation temperature of a pipe end (1 or 2) at its stagnation pressure p0 (psia) as a
    // report states it: a gas's stored one, t0 (T (1 + (k - 1)/2 M^2)); the steam library's
    // water's own, the temperature of its stagnation enthalpy at p0.
    double PipeEndStagnationTemperatureOfFluid(int pipe, int end, double p0, double t0);
    double PipeFlowRate(int branch) const { return s_.PipeMassFlow(branch); }
    int CurrentPipeNumber() const { return 1; }
    bool IsFlowChoked() const { return s_.PipeChoked(1) != kFalse; }
    int16_t SegmentCount(int pipe) const;
    // The solution-method lines of the report ("  Length March Solution Method (#3)", ...).
    void ReportSolutionMethod(QStringList& lines) const;

    // Properties of a pipe's fluid at a state (working units).
    float PipeReynoldsNumber(int pipe, double massFlow, double temperature, double pressure);
    float SolverFrictionFactor(int pipe, float reynolds, float roughness, float diameter) const;
    float SolverFrictionFactorSingle(int pipe, float reynolds, float roughness, float diameter) const {
        return SolverFrictionFactor(pipe, reynolds, roughness, diameter);
    }
    double CompressibilityFactor(int pipe, int fluid, double pressure, double temperature, double& zGuess);
    // zGuess: a compressibility factor near the state's, where its equation of state starts.
    double FluidDensity(int pipe, double pressure, double temperature, double zGuess = 1.0);
    double MixtureSonicSpeed(int pipe, double temperature, double pressure, double z, double k, double gasConstant);
    float MixtureSpecificHeat(int pipe, double temperature, double pressure);
    float MixtureViscosity(int pipe, float temperature, double pressure);
    float MixtureConductivity(int pipe, float temperature, double pressure);
    double IsentropicExponent(int pipe, float temperature, double pressure, float& cp, double z);
    // Water's exponent from its density and sound speed at (pressure, temperature): rho c^2/(gc P),
    // at least 1.0001.
    static double WaterExponent(double pressure, double density, double soundSpeed, double temperature,
                                double gasConstant);
    double FluidEnthalpy(double temperature, double pressure, float& cp, int pipe);
    double TemperatureFromEnthalpy(double enthalpy, double pressure, int pipe);
    double SteamStagnationTemperature(int pipe, double h0, double p0, double t0);
    float OverallHeatTransferCoefficient(int pipe, double massFlow, double temperature, double pressure);
    float InternalConvectionCoefficient(int pipe, double massFlow, double temperature, double pressure);
    float PipeGasConstant(int pipe) const;
    // The subsonic Mach number (0..1) whose mass-flow function equals x, single precision.
    float MachFromFlowFunction(float x, double z, double k, float gasConstant);
    // The same in double precision, to rounding, for the local solutions.
    double MachFromFlowParameter(double x, double z, double k, float gasConstant);

private:
    // ---- Set-up (SolverSetup.cpp) ------------------------------------------------------------------
    void SetUpSolverModel();
    void SetUpPipe(int pipe);
    void SetUpFluid(int fluid);
    void SetJunctionPipes(int junction, const std::vector<int16_t>& list);
    void SetUpJunctionBoundaries();
    void CopyJunctionData();
    void AssignJunctionFluids();
    void SetSolverDefaults();

    // ---- Flow and energy iterations, unknown drivers (FlowEnergyIterations.cpp) --------------------
    void SolveFlowAndEnergy();
    void RunFlowAndEnergyIterations();
    void AdjustAssignedFlowJunctions(bool finalPass);
    // ---- A flow demanded at a branch's exit (ExitDemand.cpp) -----------------------------------------
    // A mass flow demanded at the exit: its march, and where it does not pass from the inlet, the
    // branch's flow becomes the largest that passes, its sonic flow from that inlet, with the pipe's
    // end states of its march, choked (along the pipe where that march's exit lies clearly short of
    // its choke).
    void MeetExitMassFlow(int branch);
    // A volumetric flow demanded at the exit: the branch's flow becomes the mass flow whose exit
    // carries it, or the sonic flow where even the sonic exit carries less.
    void MeetExitVolumetricFlow(int branch);
    // One march of a trial flow of those searches: it passes; it is too much (it chokes, its water
    // flashes or leaves the steam library's range below, its inlet's state overflows); or too
    // little (the pipe's heat transfer takes it out of the fluid's states). cause takes the
    // refusal of a trial that did not pass by a choke.
    enum class DemandTrial { kPasses, kTooMuch, kTooLittle };
    DemandTrial ExitDemandTrial(int branch, double flow, std::exception_ptr& cause);
    // The largest flow that passes, between lo (passes; 0 where none is known) and hi (does not;
    // hiCause its refusal where it did not choke), to 1e-9 of itself: the flow, the smallest above
    // it that does not pass, and how fast the exit's distance to the choke falls with the flow
    // there. Bounded by water that changes phase rather than by a choke, it is refused so.
    struct PassingFlow {
        double flow = 0, above = 0, fall = 0;
    };
    PassingFlow LargestPassingFlow(int branch, double lo, double hi, std::exception_ptr hiCause);
    // Leaves the branch at a sonic flow, choked.
    void KeepSonicFlow(int branch, const PassingFlow& sonic);
    // Whether a failure is the steam library's water changing phase or leaving its range in a
    // branch of the pipe whose flow is demanded at its exit (the demand's search classes it).
    bool DemandedFlowBeyondWater(int pipe, const RunTimeError& failure) const;
    void UpdateFlows(const std::vector<double>& startFlows, bool& converged);
    void UpdateEnergy(bool& converged);
    void UpdateJunctionEnthalpies();
    enum class DrivenProperty { Friction, Diameter, Length };
    void SolveForProperty(DrivenProperty property);
    void SolveForDiameter() { SolveForProperty(DrivenProperty::Diameter); }
    void SolveForFriction() { SolveForProperty(DrivenProperty::Friction); }
    void SolveForLength() { SolveForProperty(DrivenProperty::Length); }

    // ---- Pipe-end states (PipeEndStates.cpp) ---------------------------------------------------------
    double CriticalFlowArea(double massFlow, double t0, double p0, double z, double k, float gasConstant);
    void MarkBranchPipes(int branch, int firstPipe, int lastPipe);
    void StoreInternalPoint(int index, double x, int pipe, double p0, double t0, double h0, double massFlow,
                            double mach, double t, double p, double z);

    // ---- The exit state of a branch (SonicExit.cpp) -------------------------------------------------
    // A converged pressure search arrives within a few 1e-4 of the downstream pressure; a march
    // that is still more than 1 % off has closed on a jump of the march in P(K) (a march too coarse
    // to reach that pressure at any upstream pressure), not on a pressure that meets it.
    static constexpr double kArrivalTolerance = 0.01;
    // The relative rounding of a length stored in single precision (half its last digit, 2^-24,
    // rounded up).
    static constexpr double kLengthRounding = 6e-8;
    // A state of the flow at a pipe end: the choke point, or the state at a given static pressure.
    struct SonicPoint {
        double t = 0, p = 0;    // static temperature (deg R) and pressure (psia)
        double t0 = 0, p0 = 0;  // stagnation temperature and pressure
        double z = 1, k = 1.4;  // compressibility factor and isentropic exponent
        float c = 0;            // sonic speed, ft/s
        double mach = 1;        // 1, the choke exit Mach number, or the isothermal limit V*/c
        double h0 = 0;          // stagnation enthalpy, Btu/lbm (of the isothermal limit, of a given state)
    };
    // The state of massFlow through the pipe's area at the static temperature t and pressure p:
    // the velocity from continuity, the Mach number by the fluid's sonic speed, and the stagnation
    // state and enthalpy of both (cp returns the specific heat there).
    SonicPoint StaticState(int pipe, double massFlow, double t, double p, float& cp);
    // The choke point of massFlow through the pipe's area, by the pipe fluid's property model:
    // the state at the choke exit Mach number (ChokeExitMach: Mach 1 but for a constant Z) with
    // the stagnation temperature t0 and enthalpy h0, or for an isothermal
    // pipe its limit state at the pipe temperature (IsothermalLimit); guess is the state to start
    // from.
    SonicPoint SonicState(int pipe, double massFlow, double t0, double h0, const SonicPoint& guess);
    // An isothermal pipe chokes where the velocity reaches the isothermal sonic speed
    // V* = sqrt(gc (dP/drho)_T), at which the pressure gradient of isothermal flow with friction,
    // dP (1 - V^2 / (dP/drho)_T) = -friction, grows without bound (Shapiro, vol. 1, ch. 7);
    // for an ideal gas V* = sqrt(gc R T), the Mach number 1/sqrt(k). The state there at the
    // temperature t: rho* = m / (A V*), P* from the equation of state.
    SonicPoint IsothermalLimit(int pipe, double massFlow, double t, const SonicPoint& guess);
    // V*/c at a state of the pipe's fluid: the Mach number of the isothermal limit.
    double IsothermalLimitMach(int pipe, double t, double p, double z, double k);
    // The Mach number of the choke point of a pipe that is not isothermal, at a state of its
    // fluid: 1, the model's sonic speed, but for a gas whose enthalpy is of the temperature alone
    // and whose singular point lies below it (SingularPointMach: a constant Z, or a dense gas whose
    // k the model holds at 1.0001).
    // k and mach, when known, are the state's: far below the choke M* itself is not needed (the
    // result is then 1).
    double ChokeExitMach(int pipe, double t, double p, double k = 0, double mach = 1);
    // The same, and the Mach number of the flow's singular point where it lies past Mach 1 too
    // (UncappedSingularPointMach; 1 for an ideal gas, steam, and far below the choke).
    double ChokeExitMach(int pipe, double t, double p, double k, double mach, double& singular);
    // The body of both.
    double ChokeExitMachOf(int pipe, double t, double p, double k, double mach, double* singular);
    // The march's choke threshold at a state: Mach 0.995, or the choke exit Mach number when that
    // is lower; 0.995 of the isothermal limit in an isothermal pipe.
    double ChokeThreshold(int pipe, double t, double p, double z, double k, double mach = 1);
    // The Mach number at which a march ends at its choke point: the choke threshold, but Mach 1
    // itself for a flow that reaches Mach 1 before its singular point. An exit between the
    // threshold and the choke point counts as choked (ExitPastChokeThreshold). threshold, when
    // given, takes the choke threshold.
    double ChokePointMach(int pipe, double t, double p, double z, double k, double mach = 1,
                          double* threshold = nullptr);
    // A pipe end's distance to the choke at the Mach number mach (the end's own state otherwise):
    // Fanno's f L*/D (FannoChokeLength) at mach over the Mach number of the flow's choke point (1,
    // the singular point of a dense gas or a constant Z, an isothermal pipe's limit). The length to
    // the choke from the inlet is smooth in the flow and in the inlet pressure, and near the choke
    // this distance, that length less the pipe's, is about linear in either, where the exit's Mach
    // number is not. thresholdDistance takes the distance at which the march ends (ChokePointMach:
    // 0.995 of the choke point's Mach number, the point itself where it lies below Mach 0.995 or
    // where the flow reaches Mach 1 before its singular point); thresholdRatio the choke
    // threshold's Mach number over the choke point's (0.995/M* for a flow that reaches Mach 1
    // first, whose march goes on past the threshold to Mach 1).
    double ChokeDistance(int pipe, int end, double mach, double* thresholdDistance = nullptr,
                         double* thresholdRatio = nullptr);
    // The choke distance beyond which a pipe end's exit is clearly short of its choke threshold: a
    // Mach number kThresholdBand (0.3 %) below the threshold's (thresholdDistance and thresholdRatio
    // as ChokeDistance gives them), its exit's own Mach number putting one within it on either side.
    double ClearlyShortDistance(int pipe, int end, double thresholdDistance, double thresholdRatio);
    // Whether a march's end state is its pipe's choke point (ChokePointMach): short of the
    // threshold it is short of the choke point (asked at every step's end).
    bool MarchChoked(int pipe, const SegmentState& g) {
        return StateChoked(pipe, g.M2, g.T2, g.P2, g.Z2, g.k2) && AtChokePoint(pipe, g);
    }
    bool AtChokePoint(int pipe, const SegmentState& g);
    // Whether the state stored at a pipe end that a march reached lies between the choke threshold
    // and a choke point beyond it (Mach 1 of a flow whose singular point lies past it). A pipe whose
    // exit meets its back pressure there counts as choked, and its flow or inlet is the one whose
    // march reaches the choke point at the exit.
    bool ExitPastChokeThreshold(int pipe, int end);
    // The same of a branch's exit end (walked forward or backward) at a static back pressure.
    bool ExitMetPastChokeThreshold(int branch, bool forward);
    // Whether a state of the pipe's flow (its Mach number, static temperature and pressure, Z and
    // k) is at or past its choke threshold (ChokeThreshold).
    bool StateChoked(int pipe, double mach, double t, double p, double z, double k);
    // The last pipe of a branch walked forward (from end junction 1) or backward, and its end at
    // the branch's exit junction.
    void BranchExitEnd(int branch, bool forward, int& pipe, int& end) const;
    // A choked branch's exit end takes its sonic point; false when the branch is not choked (or
    // the state could not be found: the status tells).
    bool StoreSonicExit(int branch);
    // The refusal of a flow choked at the exit whose stagnation pressure there lies below the back
    // pressure of the exit's junction.
    RunTimeError NoDischarge(const SonicPoint& exit, int junction) const;
    // A pipe end takes a state: its Mach number, stagnation state, Z, k and sonic speed (the
    // stagnation enthalpy is the caller's).
    void StoreEndState(int pipe, int end, const SonicPoint& state);
    // A branch that is not choked and leaves by a static back pressure ends in the state at that
    // pressure (at the pipe temperature, or with the exit's stagnation enthalpy), the exit it was
    // given, when the march's exit lies within the rounding of the pipe's length of it (as a step
    // of the Mach relation). Near the choke point the exit pressure moves hundreds of times as far
    // as the inlet's, and near a constant-Z gas's singular point (or an isothermal pipe's limit)
    // a length's last stored digit moves it by hundredths of a psi: the march's own exit answers
    // for those digits, while the inlet pressure the search found is settled. False when the
    // branch has no such exit, or when the march's exit lies further off (it stays as marched).
    bool StoreGivenExit(int branch);
    // The state of the flow at a static back pressure p past the pipe end (the guess): at the
    // pipe temperature in an isothermal pipe, else with the end's stagnation enthalpy.
    SonicPoint StateAtBackPressure(int pipe, int end, double massFlow, double p);
    // Its Mach number, which the searches aim by; 1 where the steam library's water has no state of
    // one phase there (its velocity head at the back pressure takes it to the saturation line: the
    // back pressure lies past the flow's choke).
    double BackPressureMach(int pipe, int end, double massFlow, double p);
    // Each branch's exit end: its sonic point (choked) or its given exit.
    void StoreExitStates();
    // After the along-the-pipe march of a branch whose exit is its sonic point or its given exit:
    // its last point is that exit, at the pipe's end, after the points the march reached.
    void RecordExitPoint(int branch);

    // ---- Run driver and error report (RunDriver.cpp) ---------------------------------------------------
    void ReportSolverErrors(QStringList& resultLines);
    void RefreshDownstreamBoundaryStagnation();
    void RecordFailure(const RunTimeError& failure);
    // A failure of the solution: recorded as the run's outcome and shown in the solution's message.
    void ReportSolutionFailure(const RunTimeError& failure);
    // Ends a solved run whose answer's march, or a state stored at its pipes' ends, leaves its
    // fluid's property data (StatesPastPropertyData).
    void RefuseStatesPastPropertyData();
    void ShowSolverMessage(const QString& text, int icon);

    // ---- One-pipe solution (OnePipeSolution.cpp) -----------------------------------------------------
    // chokeStatic, when given, takes the static pressure at the end of a march that choked, and
    // -1 when the walk returned for any other reason.
    bool SolvePipe(int branch, double massFlow, double& exitPressure, int16_t& position,
                   double* chokeStatic = nullptr);
    bool SolveBoundaryAtBranchStart(int junction, int pipe, double massFlow, float& cp, double& mach, double& t,
                                    double& p, double& z, double& k, bool& passes);
    int16_t BoundaryStagnationFromStatic(int junction, int branch);
    void ReverseBranch(int branch, int count);
    int BranchPipePosition(int branch, int pipe) const;

    // ---- Branch flow iteration and update (BranchFlow.cpp) -------------------------------------------
    double SolveBranchFlow(int branch);
    // A flow search's bracket known before it starts: a flow whose exit lies above the back pressure
    // (low), and above it a flow whose exit lies below (high) or one that chokes short of the inlet
    // (choke); the misses are the back pressure less the flow's exit (psi).
    struct FlowBracket {
        double low = 0, lowMiss = 0, high = 0, highMiss = 0, choke = 0;
    };
    // The flow search from inside that bracket (none: from the branch's flow).
    double SolveBranchFlow(int branch, const FlowBracket& start);
    // Before a branch is refused because every flow its search passed left the exit above the back
    // pressure while more flow choked at the inlet: the least exit over the flows about the lowest
    // of those exits (arrivals: each passed flow with its exit's static pressure, psia), sought by
    // golden section between the passed flows either side of it. The bracket of a flow that reaches
    // the back pressure (target, psia) or chokes short of the inlet where one is found; else
    // nothing, lowest lowered to the least exit found.
    std::optional<FlowBracket> FlowBelowLeastExit(int branch, bool fromEnd2, bool staticBack, double target,
                                                  std::vector<std::pair<double, double>> arrivals, double& lowest);
    void UpdateBranchResistances();
    double UpdateBranchFlow(int branch);

    // ---- Local-convergence reporting (LocalConvergence.cpp) ------------------------------------------
    void ShowIncompleteConvergence(const QString& parameterText, int code, double errorValue, double tolerance);
    // After a loop that exceeded its pass limit: stop (-5), ask, or go on, by IgnoreLocalConvergence.
    void ReportLimitReached(const QString& parameterText, int code, double errorValue, double tolerance);
    void CheckLocalStall(const QString& parameterText, int code, double errorValue, double tolerance, int16_t& counter,
                         double& bestError);
    // The stall test of a pass: true when the loop must end (a stall was accepted); the caller
    // returns at once when the status is then -5.
    bool StallEndsLoop(const QString& parameterText, int code, double errorValue, double tolerance, int16_t& counter,
                       double& bestError);
    // True when StallEndsLoop with these values would find a stall (and report it).
    bool StallDue(double errorValue, double tolerance, int16_t counter, double bestError) const;
    // The pass loop of a local iteration: repeats pass() while the relative change it returns is
    // at least the tolerance and the pass count is within the local limit (at most limit + 1
    // passes); pass() returns nullopt to end the loop at once. The stall detector watches each
    // change, except after a pass for which advancing() is true: an iterate that moves steadily
    // towards its bound is making progress, however its change compares with the smallest one.
    // When the detector would find a stall, settled() is asked first: true when the iterate has
    // settled as far as its problem allows, so the loop ends there without a question and the
    // caller takes it from there.
    // False when the run stops (the detector left -5); the passes made are in passes.
    template <class Pass, class Advancing, class Settled>
    bool LocalIteration(const QString& parameterText, int stallCode, double tolerance, int32_t& passes, double& error,
                        Pass pass, Advancing advancing, Settled settled) {
        int16_t counter = -1;
        double best = 0;
        passes = 0;
        error = 0;
        do {
            ++passes;
            const std::optional<double> change = pass();
            if (!change) break;
            error = *change;
            if (advancing()) counter = -1;  // the detector counts its passes anew
            if (StallDue(error, tolerance, counter, best) && settled()) break;
            if (StallEndsLoop(parameterText, stallCode, error, tolerance, counter, best))
                return s_.SolverStatusCode != kStatusLocalLoopFailed;
        } while (error >= tolerance && passes <= LocalIterationLimit());
        return true;
    }
    template <class Pass, class Advancing>
    bool LocalIteration(const QString& parameterText, int stallCode, double tolerance, int32_t& passes, double& error,
                        Pass pass, Advancing advancing) {
        return LocalIteration(parameterText, stallCode, tolerance, passes, error, pass, advancing, [] { return false; });
    }
    template <class Pass>
    bool LocalIteration(const QString& parameterText, int stallCode, double tolerance, int32_t& passes, double& error,
                        Pass pass) {
        return LocalIteration(parameterText, stallCode, tolerance, passes, error, pass, [] { return false; });
    }

    // ---- Marches (LengthMarch.cpp, MachMarch.cpp) ------------------------------------------------------
    void LengthMarch(int pipe, int position, double massFlow, SegmentState& g);
    void LengthMarchStep(int pipe, double massFlow, SegmentState& g, double dx, float& fEff);
    void MachNumberMarch(int pipe, int position, double massFlow, SegmentState& g);
    void MachMarchStep(int pipe, double massFlow, SegmentState& g, double dx, float& fEff);
    void OneSegmentMachMarch(int pipe, double massFlow, SegmentState& g, double dx);
    // The longest step of the Mach-number march from g's start by the heat it takes: the length over
    // which the pipe's heat changes the stagnation temperature by 0.3 of the increment over Gt of
    // itself (of inletT0, the march's inlet T0, where that is the larger) under the U-value model,
    // and by what moves ln(M^2) by half a Mach step under a constant heat flux; infinite for a pipe
    // without heat, or where the gap to the ambient is smaller than that change.
    double HeatStepLength(int pipe, double massFlow, const SegmentState& g, double inletT0);
    // The Mach-number march's last step (of any heat model): from g's start to the exit, rest feet
    // on, where g.M2 is the end of a step of length dx >= rest; g ends in the exit state.
    // False when the step's cooling keeps the Mach number from rising over the rest at all (g then
    // holds no exit state; the caller marches the rest by its length).
    bool FinalMachStep(int pipe, double massFlow, SegmentState& g, double dx, double rest, float& fEff);
    // The march's choke threshold at g's start (ChokeThreshold).
    double ChokeMach(int pipe, const SegmentState& g);
    // The Mach number at which a step from g's start to the Mach number end ends at most: the choke
    // threshold, or from it on the choke point beyond it (ChokePointMach); atChoke tells that it is
    // the choke point (or that end lies short of the threshold); startAtChoke that g's start is
    // that choke point already, and the march ends there (a start past a threshold that is the
    // choke point itself is left to the step down to it).
    double StepEndMach(int pipe, const SegmentState& g, double end, bool& atChoke, bool& startAtChoke);
    // The length of the step between g's two end states by the pipe's Mach relation.
    double StepLength(int pipe, const SegmentState& g, double fEff);
    // A step from g's start to the Mach number g.M2: fills g's end state and returns the step's
    // length (guess: a first length for the heat it takes in), iterated to 1e-5 under "Change in
    // Length" (205/305); 0 when no positive length reaches g.M2 (the flow's choke lies before it).
    // limit: the rest of the pipe (or segment); a step that would end beyond it returns a length
    // above it, g holding the end state with the heat of the limit's length.
    double MachStep(int pipe, double massFlow, SegmentState& g, double guess, double limit, float& fEff);
    // A first estimate of a length step's stagnation-pressure drop (Fanno, one step), below P01.
    double DropEstimate(int pipe, const SegmentState& g, float fEff, double dx) const;
    // The rest feet of a length-march segment from g's start in Mach-number steps of 0.01 (near
    // the choke point, see NearSonicSteps.cpp); g ends at the segment's end or at the choke point.
    void MarchRestInMachSteps(int pipe, double massFlow, SegmentState& g, double rest, float& fEff);
    // A start within 0.01 of Mach 1 taken again at its Mach number and stagnation enthalpy.
    void SettleNearSonicStart(int pipe, double massFlow, SegmentState& g);
    // One length-march segment: the end stagnation pressure iterated on the momentum equation to
    // 5e-5, reported under "Stagnation Pressure" with the codes given; drop carries the segment's
    // stagnation-pressure drop in (the estimate) and out.
    // A pass whose end Mach number reaches stopMach ends the iteration there. Returns the relative
    // change of the drop in the last pass.
    double MarchLengthSegment(int pipe, double massFlow, SegmentState& g, double dx, float& fEff, double& drop,
                            int limitCode, int stallCode, double stopMach = HUGE_VAL);
    // One length-march segment, in sub-steps short enough for the Mach number to rise little in
    // each; ends at the choke point (in an isothermal pipe the isothermal limit state) when the
    // flow reaches it inside the segment.
    void MarchSegmentInSubSteps(int pipe, double massFlow, SegmentState& g, double dx, float& fEff, double& drop);
    // The longest step from g's start of a pipe cooled through a U-value whose gas, cooled over the
    // rest feet after it towards the ambient at its start's pressure, would leave its gas states: a
    // tenth of a transfer unit there (infinite elsewhere), so that the march meets the states it
    // passes on its way rather than stepping over them.
    double CondensingStepLength(int pipe, double massFlow, const SegmentState& g, double rest);
    // The end of a march that reached the choke point in the segment that g starts: the sonic
    // point of its flow with g's stagnation state (SonicState), or in an isothermal pipe the limit
    // state of its flow at the pipe temperature (IsothermalLimit) from the start state of g.
    void EndAtChokePoint(int pipe, double massFlow, SegmentState& g);
    void EndAtIsothermalLimit(int pipe, double massFlow, SegmentState& g);
    // g's end state at the point end, whose h0 is the end's stagnation enthalpy.
    static void TakeEndState(SegmentState& g, const SonicPoint& end);
    float EffectiveFrictionFactor(int pipe, double massFlow, double t, double p);
    // The stagnation enthalpy at the end of a heated or cooled step of dx feet: a constant heat
    // flux's q times the step's surface; a U-value's mean of the losses from the start and from the
    // end stagnation temperature, over 1 - exp(-nu) (the length march's step) or on the
    // Mach-number march over nu itself (trapezoidHeat_).
    double HeatedStagnationEnthalpy(int pipe, double massFlow, SegmentState& g, double dx);

    // ---- Flow relations (SolverFlowRelations.cpp) ------------------------------------------------------
    float BranchLengthFraction(int branch, int position) const;

    // ---- Initialisation (Initialisation.cpp) -------------------------------------------------------
    void InitialiseSolverState();
    void InitialiseSteps();
    double FirstGuessExponent(int pipe, float tm, double t01, double p01);
    // The steam library's water typed outside the library's range (an inlet's temperature or
    // pressure, an exit pressure above it), or on its saturation line at an inlet: refused, with
    // its message and the run's failure (SaturatedInlet.cpp).
    void RefuseTypedStatesPastSteamRange();
    void RefuseInletOnSaturationLine();

    // ---- Topology and junction pressures (Topology.cpp, UpstreamPressure.cpp) -------------------------
    void BuildBranches();
    void CheckBranchFluids();
    bool IsAssignedFlowJunction(int junction) const { return s_.JunctionKind(junction) == pipe::kAssignedFlowJunction; }
    bool IsPressureJunction(int junction) const { return s_.JunctionKind(junction) == pipe::kPressureBoundaryJunction; }
    bool IsBoundaryJunction(int junction) const {
        return IsAssignedFlowJunction(junction) || IsPressureJunction(junction);
    }
    bool IsStagnationBoundary(int junction) const;
    // The pressure that a branch's end 2 opposes to a flow from end 1: its stagnation pressure, but
    // for a static back pressure the static pressure itself. Raised to stagnation with the exit
    // Mach number of the march before (a trial of another flow), a back pressure that a short pipe
    // reaches near Mach 0.8 stood above the inlet's stagnation pressure (868.6 psia at Mach 0.813:
    // 1303.7 against 1283.6), and the next trial was marched from the exit to the inlet.
    double OpposingPressure(int branch) const;
    // Whether a branch's flow runs from its end junction 2 to end 1: end 1's pressure as its boundary
    // gives it (a static pressure as such, as OpposingPressure end 2's), with the branch's rise,
    // below end 2's; never in a branch whose exit rises above its inlet
    // (ExitRisesToBackPressure) or whose assigned flow enters at end 1 (flow > 0). The flow search,
    // the sign of the flow it finds and the walk of each of its trials take it alike, from the
    // typed pressures: a static end's stagnation pressure moves with the Mach number of the march
    // before, and with it the direction (air at 240 F between 100 psia static at end 1 and 101.91
    // psia static at end 2 through an adiabatic 2 in x 5 ft: a trial from end 2 left end 1, its
    // exit, at 102.9 psia stagnation, above end 2's 101.91, the next trial ran from end 1, and the
    // flow iteration turned the flow at each pass for 5,000 passes, "Flow rate did not converge").
    bool BranchRunsFromEnd2(int branch, double flow) const;
    // Whether a branch's flow from its end junction 1 rises to its exit: an inlet pressure as typed,
    // static or stagnation (plus the branch's rise), below the static back pressure of end 2, in a
    // branch whose heat transfer cools its flow (a heavy gas from 22.4167 psia stagnation, cooled
    // by a heat flux to 23.1343 psia static: run from the exit's end it was reported choked at
    // -0.321 lbm/s, where 0.17439 lbm/s from the inlet reaches the back pressure). Its flow runs
    // from end 1 however the stagnation pressures of a trial compare (the inlet's falls to its
    // static pressure as the flow does): the cooling raises the
    // pressure along the pipe (air at 240 F from 100 psia static, cooled through 5 transfer units
    // in 2 in x 5 ft, reaches 101.91 psia at 5.4553 lbm/s), and the flow search seeks it where a
    // lower exit needs less flow, not more.
    bool ExitRisesToBackPressure(int branch) const;
    // Whether some pipe of a branch cools a flow that enters at the temperature given (deg R): a
    // negative heat flux, or a U-value towards a colder ambient (an isothermal pipe's pressure
    // falls all along it, whatever its wall).
    bool BranchCoolsFrom(int branch, double temperature) const;
    int PipeEndAtJunction(int pipe, int junction) const;
    float JunctionBoundaryArea(int junction) const;
    // A branch's flow at an assigned-flow boundary: the mass flow given, or the volumetric flow
    // times the density at its end (firstGuess: of the initialisation's states).
    double BranchBoundaryMassFlow(int branch, bool firstGuess = false);
    double DensityAtRest(int pipe, int end);
    int FirstMarkedPipeOfBranch(int branch) const;
    bool SolveFarSideInlet(double flow, int branch, int adjusted, double least, int& chokePipe, double& miss,
                           bool& choked);
    void SolveUpstreamStagnationPressure(double flow, int branch, int16_t& chokedPipe);
    // Whether a march of the upstream search that choked (at chokedPipe, with the stagnation
    // pressure reached and the static pressure chokeStatic at its choke point) lies beyond the
    // branch's exit, which no higher upstream pressure then reaches, rather than short of it.
    bool ChokeBeyondExit(int branch, bool forward, double flow, int chokedPipe, double reached, double chokeStatic);
    // Whether the march from P(K) pk reaches the choke at the branch's exit: it chokes in the exit's
    // pipe, or passes with its exit at the choke threshold.
    bool ChokeReachesExit(double flow, int branch, double pk);
    // Whether a pipe end's Mach number lies at share of its choke threshold's or beyond.
    bool EndNearChokeThreshold(int pipe, int end, double share);
    // Whether a trial of a branch's flow search that did not pass choked at the branch's inlet (the
    // flow's inlet end, fromEnd2 or not): its inlet's state does not pass the flow (no march:
    // chokeStatic < 0, the trial's exit pressure the inlet's stagnation pressure), or its march
    // choked from an inlet at its choke threshold.
    bool ChokedAtBranchInlet(int branch, bool fromEnd2, double chokeStatic, double exitPressure);
    // The highest P(K) above the inlet's choke whose march does not arrive above the target, among
    // P(K)s (arrivals) that did: false where the samples find none; met, when its march meets the
    // target, else the pipe chokes at its exit from pk; leastExit, the lowest exit static pressure
    // of the samples' marches that passed.
    bool ChokingInletAbove(double flow, int branch, int adjusted, std::vector<double> arrivals, double& pk,
                           bool& met, double& leastExit);
    // The refusal of a flow that no inlet pressure passes to the back pressure: every inlet that
    // passes it leaves the exit above it (at leastExit psia static and more, of the inlets tried).
    static RunTimeError NoPassToBackPressure(double leastExit);

    // ---- Fluid property models (PropertyModels.cpp) ---------------------------------------------------
    // A march's state that no gas of the pipe's model can be: the heat transfer has taken more heat
    // out of the flow than it holds as a gas (a cooled pipe at too little flow), so that the
    // enthalpy's temperature is not above 1 R (the local solutions), the end of a length-march
    // step is not a gas state (IsGasState), or a local solution that does not settle ends past
    // the gas. A march's sub-step tries a shorter step; the flow
    // searches answer it with more flow, the upstream search with a lower pressure; elsewhere it
    // ends the run with its message. A gas whose model has no liquid (ideal, a constant Z) does
    // not condense: it is cooled to absolute zero (toAbsoluteZero).
    class NoGasState : public RunTimeError {
    public:
        explicit NoGasState(bool toAbsoluteZero = false)
            : RunTimeError(kInvalidCall, toAbsoluteZero
                                             ? "The gas is cooled to absolute zero in the pipe: its heat transfer "
                                               "takes more heat than the flow carries"
                                             : "The gas condenses in the pipe: its heat transfer takes "
                                               "more heat than the flow carries as a gas") {}
    };
    // The NoGasState of the pipe's fluid model: cooled to absolute zero where the model has no
    // liquid, condensed where it has.
    NoGasState NoGasStateOf(int pipe) const;
    // Whether a branch's heat transfer heats (heats true) or cools its flow in some pipe: a heat flux
    // of that sign, or a transfer towards an ambient temperature. The steam library's refusal of a
    // state out of its range of temperature in such a branch (water cooled to freezing in a pipe
    // that cools it, steam heated past 1500 F in one that heats it), and steam that condenses in a
    // pipe that cools it, are the heat transfer of a trial flow too small for it (more flow takes
    // less heat per pound), as a gas's trial cooled out of its gas states (NoGasState).
    bool BranchHeatTransferGoes(int branch, bool heats) const;
    // Whether the branch's cooling can take a flow of steam to its saturation line: the least
    // stagnation enthalpy its heat transfer leaves the flow from the branch's inlet (less a heat
    // flux's whole heat, or the most a U-value towards an ambient below the saturation temperature
    // takes, MostHeatTaken; an isothermal wall below it always can) at or below the most a
    // saturated vapour holds at the pipe's pressures. Steam that condenses where it cannot has been
    // taken there by its velocity head: too much flow.
    bool CoolingCanCondense(int branch, double flow) const;
    // The most heat (Btu/lbm) the branch's pipes take out of this flow (negative: into it): a heat
    // flux's whole heat; towards an ambient below floor (deg R) and below the inlet's stagnation
    // temperature, a U-value's outside coefficient on their whole difference over the pipe's
    // surface. NaN at an isothermal wall below both (its heat is not bounded).
    double MostHeatTaken(int branch, double flow, double floor) const;
    // Whether steam of this flow that condensed at pressure (psia), above the branch's end, was
    // taken to its saturation line by its velocity head: the water at the branch's inlet at rest
    // (a static inlet's typed state, a stagnation inlet's state at rest), less the most heat the
    // branch's cooling takes out of this flow, holds more than the saturated vapour at every
    // pressure from there up to the inlet. Less flow, whose velocity head is less, keeps it
    // superheated there: the trial's flow is too much. The heat towards a U-value's colder ambient
    // is bounded by its outside coefficient on the inlet's stagnation temperature difference;
    // false at a colder isothermal wall.
    bool VelocityHeadCondenses(int branch, double flow, double pressure) const;
    // Whether the branch's heat transfer can heat its water to its boiling point at pressure (psia):
    // a heat flux into it, or a U-value to an ambient at or above the saturation temperature there.
    // Water that flashes above the target pressure in such a branch has been heated there: too
    // little flow.
    bool HeatingCanFlash(int branch, double pressure) const;
    // Whether water of this flow that flashed at pressure (psia) was heated to its boiling point
    // there rather than let fall to it: the branch's heating can do it (HeatingCanFlash), and from
    // the water at the branch's inlet at rest to the saturated liquid at the change, the enthalpy
    // the heat gave it exceeds twice the fall of the saturated liquid's enthalpy from the inlet's
    // pressure to the change's, which the friction and velocity head took. Along the pipe the
    // water's margin to its line closes by the friction's drop, as the flow squared, and by the
    // heat's rise of its boiling point, as one over the flow: a flow reaches the line soonest where
    // the heat's rate is twice the friction's, and where it is more, less flow flashes sooner (too
    // little flow; 5 lbm/s of 320 F water from 100 psia heated by 0.955 Btu/s-ft2 through 2 in x
    // 100 ft, heated 7.2 F where its line fell 0.6 F) and more flow later or not at all, and where
    // it is less, the other way (too much; 7.1 lbm/s of 564 F water from 1406 psia heated by 11.4
    // Btu/s-ft2 through 0.46 in x 25 ft, heated 1 F where its line fell 23 F).
    bool HeatedToItsBoilingPoint(int branch, double flow, double pressure) const;
    // The enthalpy (Btu/lbm) of the water at the branch's inlet at rest: a static inlet's typed
    // state, a stagnation inlet's stagnation state, with its pressure (psia) where asked; false
    // where the library refuses the state.
    bool InletEnthalpyAtRest(int branch, double flow, double& rest, double* pressure = nullptr) const;
    // Which way a trial flow whose water changed phase lies from the one that arrives at the
    // target pressure (psia): +1 too little (at or above the target, steam that the branch's
    // cooling can take to its saturation line, water that its heating can take to its boiling
    // point, where that heat took it there, HeatTookWaterToLine; below a target above the inlet,
    // which the cooling raises the pressure to, steam that its cooling can take to its line), -1
    // too much (below a target below the inlet: the flow fell past it; above it, steam that its
    // velocity head took to the line, VelocityHeadCondenses, and the rest in a branch whose heat
    // flux or U-value moves heat), 0 neither (no heat, or an isothermal wall: above the target
    // every flow that reaches it changes phase on the way).
    int PhaseChangeTrialSide(int branch, const WaterChangesPhase& phase, double flow, double target) const;
    // Whether the heat into a trial flow of water that changed phase took it most of the way to its
    // line: towards the line by more than two thirds of the margin between the inlet's enthalpy (a
    // static inlet's typed state, a stagnation inlet's at rest) and the saturated phase's there,
    // its heat the saturated phase's stagnation enthalpy at the pressure of the change, at that
    // flow, less the inlet's. More flow then moves the change downstream (too little flow); less,
    // where its fall of pressure and its velocity head took it there (too much). True where the
    // library has no such state.
    bool HeatTookWaterToLine(int branch, const WaterChangesPhase& phase, double flow) const;
    // Whether a pipe of the branch transfers heat that can take its fluid to the temperature, from
    // below (heats) or above: a heat flux of that sign, or a wall or ambient temperature at or past it.
    bool HeatTransferCanReach(int branch, double temperature, bool heats) const;
    // The saturation pressure at the wall's temperature of an isothermal pipe of the steam
    // library's liquid (a segment's start above it), below which its water has flashed; else 0.
    double IsothermalLiquidFlashPressure(int pipe, double startPressure) const;
    // Whether the state of stagnation pressure p0 in an isothermal pipe is its wall's liquid: p0
    // above the wall's saturation pressure, and no vapour's state (a static pressure p below that
    // pressure with a vapour's exponent k) carried in.
    bool IsothermalLiquid(int pipe, double p0, double p, double k) const;
    // Whether its cooling can take water below the library's lowest temperature (32 F), or (hot)
    // its heating steam above its highest (1500 F): a trial refused past them where it cannot has
    // been taken there by its velocity head, the static state's h0 - V^2/2 or a static inlet's
    // stagnation state: too much flow.
    bool HeatTransferCanLeaveRange(int branch, double flow, bool hot) const;
    // Which way a trial flow whose water left the steam library's range lies: +1 too little flow
    // (the branch's heat transfer can take it past the bound it met, HeatTransferCanReach), -1 too
    // much (a bound nothing takes it to: the static enthalpy h0 - V^2/2 of its velocity head below
    // the range, a static inlet's stagnation temperature above it; or past the range's lowest or
    // highest pressure), 0 neither (an inlet given past the range's highest temperature: the
    // range's own limit). Given the pressure a trial is to arrive at (target, psia), water that
    // reached 32 F below it fell past it first: too much flow.
    int SteamRangeTrialSide(int branch, const SteamOutOfRange& range, double target = 0) const;
    // Whether (p, t) with the compressibility factor z is a gas state of the pipe's fluid model: a
    // positive temperature and Z, and below the critical temperature Redlich-Kwong on its cubic's
    // vapour branch (past the branch's end RedlichKwongZ holds Z at it), and 1 psi above it too,
    // the top of its exponent's density difference, with a volume above its
    // critical one (Z/B above 3.847, the vapour's spinodal volume exceeding it at every Tr below 1:
    // Z/B 4.76 and more over Tr 0.02-0.999, Pr 1e-6-31.6). Far below Tc the cubic has no turning
    // points and its one root lies at the co-volume, above 1/3: air at 1.12 R and 14.9 psia, Z
    // 0.4997 with B 0.4982 (71.6 lbm/ft3), passed the branch's test. The three-parameter form
    // is linear in the pressure and its density rises with it as long as Z is positive, with no
    // end of a branch: its Z falls on to 0 and below as it is cooled further, and its states of a
    // positive Z are its gas (a bound at its critical Z, 1 + B0(1) + w B1(1), refused ethylene
    // cooled to Tr 0.94 at Z 0.654, the exit of a pipe whose flow the form passes). The steam
    // library's states and the ideal and constant-Z gases are always gas states.
    bool IsGasState(int pipe, double pressure, double temperature, double z) const;
    // Throws NoGasState when the end state of g is not a gas state.
    void RequireGasState(int pipe, const SegmentState& g) const;
    // Whether the stagnation enthalpy that a constant heat flux leaves at the pipe's exit, from g's
    // inlet h01, lies above the enthalpy of the gas at its least temperature (LocalSolutions.cpp).
    bool ExitHoldsGas(int pipe, double massFlow, SegmentState& g);
    // The steam library's water at (p0, h0) is the liquid (false for any other fluid, or a state
    // the library refuses).
    bool LiquidAtRest(int pipe, double p0, double h0);
    // The phase of the steam library's water at (p, t) where its density tells it clearly, at half
    // or twice the critical point's: 1 the vapour, -1 the liquid; 0 near the critical point, for
    // a state the library refuses and for any other fluid.
    int ClearWaterPhase(int pipe, double p, double t);
    int PipeFluid(int pipe) const;  // BranchFluid of the pipe's branch
    const fluids::CompressibleFluidRecord& FluidRecord(int fluid) const;
    double EquationOfStateZ(int fluid, double pressure, double temperature, double zGuess);
    float FluidSpecificHeat(int fluid, float temperature, double pressure);
    // zGuess: a Z near the state's, where the root of Redlich-Kwong's closed form starts.
    double RealGasExponentFactor(int pipe, double pressure, double temperature, double zGuess = 1.0);
    // The factor of the isentropic exponent: (rho/P)(d P/d rho)_T as a central difference of the
    // density over +-1 psi, which the three-parameter form and steam share with
    // RealGasExponentFactor and Redlich-Kwong takes at its roots (RedlichKwongExponentFactor).
    double ExponentFactor(int pipe, double pressure, double temperature, double zGuess = 1.0);
    double RedlichKwongExponentFactor(int fluid, double pressure, double temperature, double zGuess);
    double RealGasTemperatureFactor(int pipe, double pressure, double temperature);
    // The fluid of a pipe's density differences with its equation of state (kSteamEquation for
    // steam); false for a gas whose density is proportional to its pressure at a given temperature
    // (ideal, a constant Z), whose factors are 1.
    bool DifferencedFluid(int pipe, int& fluid, int16_t& state) const;
    double DensityDifference(int pipe, double pressure, double temperature, double dp, double dt, double& rho0);
    // The Redlich-Kwong root of a fluid's state to 1e-14 (its reduced temperature and pressure in
    // tr and pr), for the closed forms of its factors.
    double RedlichKwongRoot(int fluid, double pressure, double temperature, double& tr, double& pr,
                            double zGuess = 1.0);
    // k held within 1.0001..3.
    static double HeldExponent(double k);
    double FluidTransportProperty(int fluid, float temperature, double pressure, int16_t steamOutput,
                                  double steamFactor, const Array1<PropertyPolynomial>& curves);
    // The sum over the project fluids of the pipe's branch of fraction x term(fluid, P), a pressure
    // of exactly 0 taken as 15 psia.
    template <class Term>
    double MixtureSum(int pipe, double pressure, Term term) {
        const double p = pressure == 0 ? kDefaultPressure : pressure;
        const int branch = s_.PipeBranch(pipe) < 0 ? -s_.PipeBranch(pipe) : s_.PipeBranch(pipe);
        double sum = 0;
        for (int i = 1; i <= s_.FluidIsSteam.Size(); ++i) {
            const float x = s_.BranchFluidFractions(branch, i);
            if (x > 0) sum += double(x) * term(i, p);
        }
        return sum;
    }

    // ---- Local segment solutions (LocalSolutions.cpp) ----------------------------------------------------
    class LocalState;  // the property steps the solutions share
    void SolveStagnationTemperature(int pipe, double h0, double mach, double& t0, double massFlow, double& t, double& p,
                                    double& z, double& k);
    void SolveMachFromStaticPressure(int pipe, double& p0, double& t0, double h0, double massFlow, double& mach,
                                     double& t, double p, double& z, double& k);
    // fromEntry: the passes start from the state entered (M, T, P, Z, k), not from the flow
    // function's Mach number, and end on the state near it (near a dense gas's choke a stagnation
    // pressure and enthalpy have two).
    void SolveMachFromStagnationPressure(int pipe, double p0, double& t0, double h0, double massFlow, double& mach,
                                         double& t, double& p, double& z, double& k, bool fromEntry = false);
    void SolveStaticPressureFromMach(int pipe, double& t0, double mach, double massFlow, double& t, double& p,
                                     double& z, double& k);
    // False when no static state passes the flow at p0 (the state is left at Mach 1).
    bool SolveStaticPressureFromStagnation(int pipe, double& t0, double p0, double& h0, double& mach, double massFlow,
                                           double t, double& p, double& z, double& k, bool farSide = false);
    // False when no static state passes the flow at (p0, t0) (the state is left at Mach 1);
    // farSide: the state past the greatest flow of that stagnation state, between it and Mach 1.
    bool SolveMachFromStagnationState(int pipe, double p0, double t0, double& h0, double massFlow, double& mach,
                                      double& t, double& p, double& z, double& k, bool farSide = false);

    // ---- Enthalpy models (EnthalpyModels.cpp) ----------------------------------------------------------
    double ReferenceEnthalpy(double temperature, float cp, int pipe);
    double GeneralizedEnthalpy(double temperature, double pressure, float cp, int pipe);
    double TableEnthalpy(double temperature, double pressure, int pipe);
    double TemperatureFromReferenceEnthalpy(double enthalpy, double pressure, int pipe);
    // Whether an enthalpy lies above every enthalpy that the fluid's specific-heat polynomial gives
    // above its reference temperature: the curve turns (its cp falls to zero and below, far past
    // the data it was fitted to), so that no temperature has that enthalpy.
    bool EnthalpyPastSpecificHeatCurve(int pipe, double enthalpy);
    // Whether a temperature (deg R) lies above the range of the fluid's property data (its record's
    // largest temperature).
    bool PastPropertyData(int pipe, double temperature);
    // Whether an enthalpy lies above the fluid's reference enthalpy at the largest temperature of
    // its property data.
    bool EnthalpyPastPropertyData(int pipe, double enthalpy);
    // The refusal of a pipe's gas heated past its property data where the inverse of its specific
    // heat curve holds no temperature for the enthalpy (PastDataRefusal).
    RunTimeError HeatedPastPropertyData(int pipe) const;
    // The refusal of a pipe's gas taken out of the range of its property data, one wording for both
    // ends: "cooled below" or "heated above" the range, what took it there (cause), and the fluid's
    // name and range in the record's unit and in deg R (where the record has one).
    RunTimeError PastDataRefusal(int pipe, bool above, const QString& cause) const;
    // The lowest and highest temperatures (deg R) of a fluid's property data, the range of its
    // record; false for a fluid without one: the steam library's water (refused past its own range
    // by the library's bounds), or a record whose range is empty or in no temperature unit.
    bool PropertyDataRange(int fluid, double& lowest, double& highest) const;
    // The refusal of a solved run whose answer's march leaves the range of its fluid's property
    // data at either end: a static state of the march colder than the data's lowest temperature or
    // hotter than its highest (the cp curve, fitted over the range, extrapolated past it). None
    // where every state lies within it.
    std::optional<RunTimeError> StatesPastPropertyData();
    // Where the static states that a pipe's march has noted so far (its last march other than a
    // recording one, its inlet's and its steps' ends) lie against its fluid's property data: -1
    // colder than the data's lowest temperature, 1 hotter than its highest, 0 within them (or no
    // data, or not marched). A march past them is refused as the answer's (StatesPastPropertyData).
    int MarchPastPropertyData(int pipe) const;
    double TemperatureFromGeneralizedEnthalpy(double enthalpy, double pressure, int pipe);
    double TemperatureFromTableEnthalpy(double startTemperature, double enthalpy, double pressure, int pipe);

    // ---- Support routines (SolverSupport.cpp) --------------------------------------------------------
    bool CheckForCancel();
    void UpdateBoundaryJunctionStagnation(int junction, int pipe, int end);
    // The end's isentropic exponent taken to a static boundary pressure (a liquid's goes as 1/P).
    float BoundaryExponent(int pipe, int end, double boundaryPressure) const;
    void UpdateBranchExitBoundaryStagnation(int branch, bool forward);
    float FlowTargetMassFlow(float volumetricFlow);
    bool BranchHasMarkedPipe(int branch) const;
    void RecomputeJunctionEnthalpies() { UpdateJunctionEnthalpies(); }
    int16_t& Status() { return s_.SolverStatusCode; }
    int32_t LocalIterationLimit() const { return settings_.LocalIterationLimit; }
    int SelectedUnknownOfWindow() const;
    bool FlowOptionChecked(int index) const;
    void RequireRun() const;  // the window's inputs and host are known (inside a run or a re-run)

    SolverState s_;
    pipe::CompressibleModel model_;
    pipe::SolutionControlSettings settings_;
    std::vector<fluids::CompressibleFluidRecord> fluids_;
    QString failureText_;
    // The assigned-flow junction whose static inlet state lies past the least stagnation pressure
    // of its flow at its static temperature (0: none), set by the upstream pressure search.
    int farSideInlet_ = 0;
    // The bracket on P(K) at a branch's inlet junction that the upstream pressure search of its flow
    // closed on the branch's choke at its exit: the P(K)s of a march that chokes in the pipe and of
    // one that arrives, closer than the search resolves (none: branch 0).
    struct ExitChokeBracket {
        int branch = 0, junction = 0;
        double flow = 0, below = 0, above = 0;
    };
    ExitChokeBracket exitChokeBracket_;
    // The sonic flow of a volumetric exit demand found in this run (a flow iteration's pass after
    // it starts where the exit's density of that flow takes it, above it: the same flow again).
    std::optional<PassingFlow> exitSonic_;
    // The branches whose exit rises above their static inlet that this run found to be sought past
    // the exit's peak (their least flow's exit lies above the back pressure: SolveBranchFlow), so
    // that a flow iteration's later search starts on that side.
    std::vector<int> fallingBranches_;
    // The march a flow iteration's first pass made of a branch's flow (UpdateBranchResistances), with
    // what it depends on besides the flow (MarchInputs) as it left them: the flow search that
    // follows starts from that flow, and where nothing has changed takes it as its first trial's.
    struct PassedMarch {
        int branch = 0;
        double flow = 0, exitPressure = 0;
        int16_t position = 0;
        std::vector<double> inputs;
    };
    PassedMarch resistanceMarch_;
    // The pipe-end states of a branch, from which its march's passes start, and its inlet
    // junction's state.
    std::vector<double> MarchInputs(int branch, bool fromEnd2);
    long stateEvaluations_ = 0;
    // The inlet state that the last march other than a recording one started from, at the first
    // pipe of its branch, with the stagnation pressure, enthalpy and flow it was solved for: the
    // recording run at the same inlet starts from it (SolvePipe).
    struct MarchInlet {
        int pipe = 0;
        double flow = 0, p0 = 0, h0 = 0;
        SegmentState g;
    };
    MarchInlet lastInlet_;
    // What a march of a branch leaves for the report and the along-the-pipe table: the states of its
    // pipes' ends and of their junctions, and the inlet the recording run starts from (lastInlet_),
    // of the march of flow. The flow search keeps them after each trial that passes and puts back
    // those of the flow it found where later trials marched other flows.
    struct MarchStates {
        double flow = 0;
        std::vector<double> values;
        MarchInlet inlet;
    };
    // The lowest and highest static temperatures (deg R) of each pipe's last march other than a
    // recording one (0: not marched in this run), its inlet's and its steps' ends: kept and put
    // back with the march's states (VisitMarchStates), so that a solved run holds those of the
    // march of its answer, not of a search's last trial.
    struct MarchTemperatures {
        double lowest = 0, highest = 0;
    };
    std::vector<MarchTemperatures> marchTemperatures_;
    void StartMarchTemperatures(int pipe, double t);
    void NoteMarchTemperature(int pipe, double t) {
        MarchTemperatures& m = marchTemperatures_[static_cast<size_t>(pipe)];
        m.lowest = std::min(m.lowest, t);
        m.highest = std::max(m.highest, t);
    }
    void SaveMarchStates(int branch, double flow, MarchStates& states);
    void RestoreMarchStates(int branch, const MarchStates& states);
    template <class Visit>
    void VisitMarchStates(int branch, Visit visit) {
        for (int k = 1; k <= s_.BranchPipeCount(branch); ++k) {
            const int pipe = std::abs(s_.BranchPipes(branch, k));
            for (int end = 1; end <= 2; ++end) {
                visit(s_.PipeEndMach(pipe, end));
                visit(s_.PipeEndStagnationPressure(pipe, end));
                visit(s_.PipeEndStagnationTemperature(pipe, end));
                visit(s_.PipeEndEnthalpy(pipe, end));
                visit(s_.PipeEndCompressibility(pipe, end));
                visit(s_.PipeEndIsentropicExponent(pipe, end));
                visit(s_.PipeEndSonicSpeed(pipe, end));
                if (end == 1) {
                    visit(marchTemperatures_.at(static_cast<size_t>(pipe)).lowest);
                    visit(marchTemperatures_.at(static_cast<size_t>(pipe)).highest);
                }
                const int junction = std::abs(s_.PipeEndJunctions(pipe, end));
                visit(s_.JunctionStagnationPressure(junction));
                visit(s_.JunctionStagnationTemperature(junction));
                visit(s_.JunctionStagnationEnthalpy(junction));
            }
        }
    }

    // Set while the Mach-number march runs: its steps' U-value heat by the trapezoid rule on the
    // loss (HeatedStagnationEnthalpy), as its steps may take many times a length segment's heat.
    bool trapezoidHeat_ = false;
    // A length-march step whose end lies on the subsonic side: the cooling keeps its Mach number
    // from rising (MarchRestInMachSteps), and its local solutions of a flow beyond the flow
    // function's top at the end's stagnation state take the subsonic state where the flow passes.
    bool subsonicEnd_ = false;
    const ICompressibleInputs* inputs_ = nullptr;  // during RunSolver / RecordInternalResults
    SolverHost* host_ = nullptr;
};

// Loss coefficient K of one area change (pipe/FittingLosses.h), shared with the fittings dialogs.
using pipe::ComputeAreaChangeK;

// True when x is 0 and y is not, or when |(x - y) / x| >= tolerance.
bool RelativeChangeExceeds(double x, double y, double tolerance);

// 4 area / perimeter.
float HydraulicDiameterFromArea(float area, float perimeter);

}  // namespace kaw::compressible
