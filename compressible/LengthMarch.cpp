// The length march (solution method 3): the pipe in equal segments; in each, the stagnation
// pressure at the segment end that satisfies the integrated momentum equation with friction,
// fittings, heat transfer and real-gas changes (Shapiro, ch. 8, table 8.2; the k term in
// FlowRelations.h):
//   ln(P02/P01) = -(kb/2) Mb^2 (f_eff dx/D + ln(T02/T01) + ln(Z2/Z1)) + Hk ln(k2/k1)
// with kb, Mb the means over the segment and f_eff = f + K D/L (the fittings spread evenly over
// the length); a local solution turns that stagnation pressure into the full end state.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>

namespace kaw::compressible {

using namespace math;

void StartFromEnd(SegmentState& g) {
    g.P01 = StagnationFromStatic(g.P2, g.M2, g.k2);
    g.T01 = g.T02;
    g.h01 = g.h02;
    g.M1 = g.M2;
    g.T1 = g.T2;
    g.P1 = g.P2;
    g.Z1 = g.Z2;
    g.k1 = g.k2;
}

namespace {

// The tolerance of a segment's stagnation-pressure drop; the stall detector watches changes below
// 100 times it.
constexpr double kSegmentTolerance = 5e-05;
// A first pass whose drop moved by less than this confirms its estimate.
constexpr double kConfirmed = 1e-12;
// The tolerance of the local solutions that give a segment's end state (relative): an end
// stagnation pressure that moves by less than it from pass to pass is as settled as its state.
constexpr double kEndStateTolerance = 1e-06;
// The step that ends a cooled stretch of Mach steps on its subsonic side (subsonicEnd_), near Mach
// 1, holds its end's static pressure to some 1e-4 of itself: its passes may cycle for good with
// the end stagnation pressure within a few kEndStateTolerance of itself, which is as settled as
// that end state allows (a trial of shipped air at 9 lbm/s cooled by 5 Btu/s-ft2, its step of
// 0.125 ft at Mach 0.976 and 140 R: a cycle of nine passes, 1.7e-6 at most, that asked "Stagnation
// Pressure -- Code # 204" on Mach steps of 0.001).
constexpr double kCycledEndStateTolerance = 1e-05;
// The largest rise of the Mach number over one sub-step of a segment, in an isothermal pipe and
// under the other heat-transfer models, and as a share of the sub-step's starting Mach number; and
// the shortest sub-step, as a fraction of the segment. A segment of an ordinary pipe rises by less
// than either and stays one step.
constexpr double kIsothermalMachRise = 0.01;
constexpr double kMachRise = 0.02;
constexpr double kRelativeMachRise = 0.1;
constexpr double kShortestSubStep = 1.0 / 4096;
// The share of the choke Mach number from which a segment is marched in Mach-number steps: from
// Mach 0.9 an adiabatic pipe of an ideal gas has an fL/D of 0.0145 left to the sonic point (Fanno;
// Shapiro ch. 6), over which the Mach number climbs by a tenth.
constexpr double kSteepMach = 0.9;

// For its lifetime, an incomplete local convergence is neither asked about nor stops the run
// (the "ignore always" choice); the run's own choice comes back after.
class Quietly : HeldValue<int16_t> {
public:
    explicit Quietly(int16_t& choice) : HeldValue(choice, kIgnoreLocalConvergenceAlways) {}
};

}  // namespace

double StagnationPressureRatio(const SegmentState& g, double fEff, double dx, double diameter) {
    const double kb = (g.k1 + g.k2) / 2, mb = (g.M1 + g.M2) / 2;
    return Exp(-(kb / 2) * mb * mb *
                   (fEff * Div(dx, diameter) + StagnationTemperatureTerm(g.T01, g.T02) + Log(Div(g.Z2, g.Z1))) +
               ExponentStagnationPressureCoefficient(g.M1, g.M2, kb) * Log(Div(g.k2, g.k1)));
}

int16_t CompressibleSolver::SegmentCount(int pipe) const {
    if (s_.LengthStep == 0) return RoundToInteger(settings_.SolverSegments);
    const float length = s_.PipeLengthFeet(pipe);
    if (s_.LengthStep >= length) return 1;
    return RoundToInteger(double(ToSingle(Div(double(length), double(s_.LengthStep)))) + 1e-6);
}

float CompressibleSolver::EffectiveFrictionFactor(int pipe, double massFlow, double t, double p) {
    const float reynolds = PipeReynoldsNumber(pipe, massFlow, t, p);
    const float d = s_.PipeHydraulicDiameter(pipe);
    const float f = SolverFrictionFactor(pipe, reynolds, s_.PipeRoughnessFeet(pipe), d);
    return ToSingle(double(f) + double(s_.PipeTotalK(pipe)) * Div(double(d), double(s_.PipeLengthFeet(pipe))));
}

void CompressibleSolver::LengthMarch(int pipe, int position, double massFlow, SegmentState& g) {
    // A count of 0 makes the segment length a division by zero, one beyond an Integer an
    // overflow (SegmentCount): either ends the run with its error number, never a march on garbage.
    const int16_t n = SegmentCount(pipe);
    if (n < 0) throw RunTimeError::InvalidCall();
    const double length = s_.PipeLengthFeet(pipe);
    const float dx = ToSingle(Div(length, double(n)));
    if (position < 0) {
        s_.InternalResults.assign(static_cast<size_t>(n) + 1, InternalPointResult{});
        StoreInternalPoint(0, 0, pipe, g.P01, g.T01, g.h01, massFlow, g.M1, g.T1, g.P1, g.Z1);
    }
    float fEff = EffectiveFrictionFactor(pipe, massFlow, g.T1, g.P1);
    double drop = DropEstimate(pipe, g, fEff, dx);

    for (int segment = 1; segment <= n; ++segment) {
        MarchSegmentInSubSteps(pipe, massFlow, g, dx, fEff, drop);
        if (Status() == kStatusLocalLoopFailed) return;
        if (MarchChoked(pipe, g)) return;  // the choke point

        if (position >= 0) NoteMarchTemperature(pipe, g.T2);
        StartFromEnd(g);
        if (position < 0)
            StoreInternalPoint(segment, double(segment) * dx, pipe, g.P02, g.T02, g.h02, massFlow, g.M2, g.T2, g.P2,
                               g.Z2);
    }
}

double CompressibleSolver::DropEstimate(int pipe, const SegmentState& g, float fEff, double dx) const {
    return std::min(g.P01 * g.k1 * g.M1 * g.M1 / 2 * fEff * Div(dx, double(s_.PipeHydraulicDiameter(pipe))), 0.5 * g.P01);
}

// An isothermal pipe holds its water at the wall's temperature, at which the steam library gives
// the liquid above the saturation pressure and the vapour below it: a liquid's end state below
// that pressure is not the liquid's, but water that flashed there. (A trial flow a quarter too
// large took 306.9 F water from 79 psia, 4 psi above its line, to a "choke" of the vapour at 40
// psia within a segment, and the Mach steps from there to 15,454 psia, past the library's range.)
// The saturation pressure of a pipe of liquid (its segment's start above it), else 0.
double CompressibleSolver::IsothermalLiquidFlashPressure(int pipe, double startPressure) const {
    if (s_.PipeHeatTransferModel(pipe) != pipe::kIsothermal || s_.FluidIsSteam(PipeFluid(pipe)) == kFalse) return 0;
    const double pSat = SteamSaturationPressure(s_.PipeAmbientTemperature(pipe));
    return pSat > 0 && startPressure > pSat ? pSat : 0;
}

bool CompressibleSolver::IsothermalLiquid(int pipe, double p0, double p, double k) const {
    const double pSat = IsothermalLiquidFlashPressure(pipe, p0);
    return pSat > 0 && !(p > 0 && p < pSat && k < kVapourExponent);
}

double CompressibleSolver::MarchLengthSegment(int pipe, double massFlow, SegmentState& g, double dx, float& fEff,
                                            double& drop, int limitCode, int stallCode, double stopMach) {
    const double d = s_.PipeHydraulicDiameter(pipe);
    const double tolerance = kSegmentTolerance;
    int32_t passes = 0;
    double error = 0;
    // A segment that the flow chokes has no subsonic end state: its passes creep towards the
    // sonic point, raising the end Mach number a little more each time while the change in the
    // drop grows, until the local solution holds the end at Mach 1 and the drop settles there (the
    // march then ends at the choke point). Such a creep is not a stall.
    double machBefore = g.M2;
    int rises = 0;
    // At the sonic point the drop may find nothing to settle on: the local solution meets Mach 1
    // at a state that moves a little with the pass (a real gas, or a constant Z, whose sonic speed
    // and flow function disagree there), or the end swings between the sonic point and just below
    // it. The drop then hovers, while the segment's end stagnation pressure, which is what the
    // march takes from a choked segment, stays put. When it has stayed within the detector's band
    // (100 times the tolerance) on each of the detector's last 21 passes and the end was at the
    // choke point (the sonic point; an isothermal pipe's limit) on one of them, the segment has
    // settled at its choke point: the loop ends at the last such pass, and the march ends there,
    // without a question. Pressures that swing wider are a stall.
    //
    // The drop is the small difference of the segment's two stagnation pressures, each resolved to
    // its local solutions' tolerance: a short segment's drop (a thousandth of P0 and less) is
    // resolved more coarsely than its own tolerance, and its passes swing within that for good
    // (helium of Redlich-Kwong Z at Tr 1.2, cooled through a U-value of 24,936 Btu/hr-ft2-R, its
    // 1,600 segments of 0.07 ft: the drop's change stalled at 6.1e-5, an end P0 within 1e-7 of
    // itself, and the run asked "Stagnation Pressure -- Code # 204"). An end stagnation pressure
    // that has stayed within kEndStateTolerance of itself on each of the detector's last 21 passes
    // has settled as far as its end state allows: the loop ends there, without a question.
    constexpr int kWindow = 21;
    int steadyPasses = 0, sinceSonic = kWindow, resolvedPasses = 0, nearlyResolvedPasses = 0;
    SegmentState atSonic;
    float fEffAtSonic = fEff;
    double dropAtSonic = drop;
    SecantStep secant(-g.P01, g.P01);  // the drop leaves a positive end stagnation pressure
    const double flashAt = IsothermalLiquidFlashPressure(pipe, g.P1);
    auto pass = [&]() -> std::optional<double> {
        g.P02 = g.P01 - drop;
        const double previousDrop = drop;
        const double previousEnd = g.P02;
        try {
            LengthMarchStep(pipe, massFlow, g, dx, fEff);
        } catch (const WaterChangesPhase&) {
            // The liquid at the wall's temperature met its saturation line within the
            // library's band of it, on the vapour's side (read as steam that condenses).
            if (flashAt > 0) throw WaterChangesPhase(flashAt, true);
            throw;
        }
        if (g.P2 < flashAt) throw WaterChangesPhase(flashAt, true);
        if (Status() == kStatusLocalLoopFailed || g.M2 >= stopMach) return std::nullopt;
        rises = g.M2 > machBefore ? rises + 1 : 0;
        machBefore = g.M2;
        g.P02 = StagnationPressureRatio(g, fEff, dx, d) * g.P01;
        drop = secant.Next(previousDrop, g.P01 - g.P02);
        g.P02 = g.P01 - drop;
        const double endChange = RelativeChange(g.P02, previousEnd);
        steadyPasses = endChange < 100 * tolerance ? steadyPasses + 1 : 0;
        resolvedPasses = endChange < kEndStateTolerance ? resolvedPasses + 1 : 0;
        nearlyResolvedPasses = endChange < kCycledEndStateTolerance ? nearlyResolvedPasses + 1 : 0;
        if (MarchChoked(pipe, g)) {  // the march's end of a choked pipe
            sinceSonic = 0;
            atSonic = g;
            fEffAtSonic = fEff;
            dropAtSonic = drop;
        } else {
            ++sinceSonic;
        }
        // A first pass that moved the drop at all goes on to the secant's pass: a segment's end
        // stopped after one pass keeps the error of its estimate (the segment before's drop), and
        // the march answers for its first guesses as much as for its inlet.
        const double change = RelativeChange(drop, previousDrop);
        return passes == 1 && change > kConfirmed ? std::max(change, tolerance) : change;
    };
    const auto settledAtChoke = [&] { return steadyPasses >= kWindow && sinceSonic < kWindow; };
    const auto resolved = [&] { return resolvedPasses >= kWindow; };
    bool settled = false;
    const bool goOn =
        LocalIteration(QStringLiteral("Stagnation Pressure"), stallCode, tolerance, passes, error, pass,
                       [&] { return rises >= 2; }, [&] { return (settled = settledAtChoke()) || resolved(); });
    if (!goOn || Status() != kStatusOk) return error;
    if (passes > LocalIterationLimit() && settledAtChoke()) settled = true;
    if (settled) {
        g = atSonic;
        fEff = fEffAtSonic;
        drop = dropAtSonic;
    } else if (passes > LocalIterationLimit() && !resolved() && !(subsonicEnd_ && nearlyResolvedPasses >= kWindow)) {
        ReportLimitReached(QStringLiteral("Stagnation Pressure"), limitCode, error, tolerance);
    }
    return error;
}

// The momentum relation of a segment takes the Mach number at its mean, which holds while the
// Mach number changes little across it. A segment is therefore marched in sub-steps in which the
// Mach number rises by at most kMachRise (kIsothermalMachRise in an isothermal pipe) and by at
// most kRelativeMachRise of itself: a trial sub-step that rises more or does not settle is halved,
// one that rises little lets the next one double. A segment whose whole step settles with a small
// rise is one step, as before.
//
// The share matters at a low Mach number. Where M P is nearly constant, the square of the Mach
// number that gives the step its own f L/D is ln(M2^2/M1^2)/(1/M1^2 - 1/M2^2), and the square of
// the mean lies above it: by 0.4 % for a rise of a tenth of M1, 1.4 % for a fifth and 5 % for two
// fifths (0.047 to 0.067, under the absolute limit), as the square of the share; the step's
// f L/D comes out short by as much. Near the choke of a long pipe that error moves the exit most:
// 3.89 in x 42,086 ft of methane in 20 segments, its last two from Mach 0.047 to 0.067 and on to
// the exit, went in one step below 3.0123 lbm/s and in two above, which moved the exit from 6.9
// psia (choked) to 24.2; the exit fell and rose again with the flow, and the flow search and the
// inlet-pressure search met it on different branches (0.094 % apart).
//
// Towards the choke point the Mach number climbs ever more steeply (dM/dx grows as 1/(1 - M^2) in
// an adiabatic or heated pipe, as 1/(1 - k M^2) in an isothermal one), and there a step for a given
// end stagnation pressure is ill-conditioned: its end Mach number answers for the last digits of
// that pressure, the passes creep, and a coarse step has no end state short of the choke. The length,
// though, climbs smoothly with the Mach number there. So from kSteepMach of the choke Mach number
// on, the rest of the segment is marched in Mach-number steps (MarchRestInMachSteps), which reach
// the choke point, or the segment's end, by the Mach relation.
//
// Trials run without asking: a trial that is thrown away asks nothing. One that did not settle is
// run again as any segment is, under the run's own incomplete-convergence choice, when it is kept.
void CompressibleSolver::MarchSegmentInSubSteps(int pipe, double massFlow, SegmentState& g, double dx, float& fEff,
                                                double& drop) {
    const bool isothermal = s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal;
    const double shortest = dx * kShortestSubStep;
    const double greatestRise = isothermal ? kIsothermalMachRise : kMachRise;
    // A liquid in an isothermal pipe flashes long before its limit (its isothermal sound speed
    // some thousands of ft/s): no Mach-number steps, whose relation does not hold for it (its k
    // in the thousands), and which took 306.9 F water from 79 psia to 15,454 psia.
    const bool liquid = IsothermalLiquidFlashPressure(pipe, g.P1) > 0;
    double marched = 0, step = dx;
    double dropLength = dx;  // the length over which drop was found
    for (;;) {
        const double steep = kSteepMach * ChokeMach(pipe, g);
        const double riseLimit = std::min(greatestRise, kRelativeMachRise * g.M1);
        if (g.M1 >= steep && !liquid) {
            MarchRestInMachSteps(pipe, massFlow, g, dx - marched, fEff);
            return;
        }
        step = std::min({step, dx - marched, std::max(CondensingStepLength(pipe, massFlow, g, dx - marched), shortest)});
        SegmentState trial = g;
        float trialFriction = fEff;
        double trialDrop = drop * Div(step, dropLength);
        double change = 0;
        bool noState = false;
        {
            const Quietly quietly(s_.IgnoreLocalConvergence);
            try {
                change = MarchLengthSegment(pipe, massFlow, trial, step, trialFriction, trialDrop, 204, 304, steep);
            } catch (const RunTimeError&) {
                if (step <= shortest) throw;
                noState = true;
            }
        }
        // A trial whose local solutions find no finite state (a long trial of a hard-cooled
        // segment, tried by the upstream search at a low inlet pressure, met a temperature at which
        // the gas's specific heat overflows) is too long as well; at the shortest sub-step the
        // error stands.
        if (noState) {
            step /= 2;
            continue;
        }
        if (Status() == kStatusLocalLoopFailed) return;
        const bool settled = change < kSegmentTolerance;
        const double rise = trial.M2 - g.M1;
        // A trial that climbs into the steep part, or whose end stagnation pressure finds no
        // settled value while the flow speeds up (its passes swing near the steep part): the rest
        // of the segment in Mach-number steps.
        // The liquid's end at its limit (its local solution held at Mach 1, 0.4 % above the
        // saturation pressure: 222 F water from 1709 psia at six times its flow) is water
        // whose pressure fell to its saturation line: it flashes there.
        if (liquid && (trial.M2 >= steep || MarchChoked(pipe, trial)))
            throw WaterChangesPhase(IsothermalLiquidFlashPressure(pipe, g.P1), true);
        // The Mach steps rise by a twentieth of their start at most (MarchRestInMachSteps), so that
        // the rest is taken alike from any start: from Mach 0.042 steps of 0.01 took a segment with
        // no end state of its own length (the last of a coarse march, whose one step the local
        // solution held at Mach 1) to its choke within the segment (steam through 0.65 in x 13,239
        // ft on 20 segments at 0.0152853 lbm/s), where 0.0152853 less 1e-9 of it, whose first trial
        // found no state and was halved, ended at the pipe's exit at Mach 0.346. Nor does the march
        // change its method where a segment's start crosses a Mach number: halved into sub-steps
        // below Mach 0.1 and Mach-stepped from it, a climb from 0.1 came some 0.14 of f L/D short of
        // the sub-steps', where hydrogen near its isothermal limit (2.12 in x 14,280 ft to 0.976848
        // psia, its exit 0.05 of f L/D short of the limit) had its last segment of 20 start. Its
        // exit jumped with the inlet from a passing march to a choke, and the inlet search closed on
        // the jump: it asked code 203 twice and met 0.957866 psia, or reported a choke whose exit
        // lay below the back pressure.
        if (!liquid && (trial.M2 >= steep || MarchChoked(pipe, trial) || (!settled && rise > 0))) {
            MarchRestInMachSteps(pipe, massFlow, g, dx - marched, fEff);
            return;
        }
        const bool stalled = !settled && change < 100 * kSegmentTolerance;  // at the detector's floor
        const bool tooLong = rise > riseLimit || (!settled && !stalled);
        if (tooLong && step > shortest) {
            step /= 2;
            continue;
        }
        if (!settled) {
            // Kept though it did not settle: judged as any segment is.
            trial = g;
            trialFriction = fEff;
            trialDrop = drop * Div(step, dropLength);
            MarchLengthSegment(pipe, massFlow, trial, step, trialFriction, trialDrop, 204, 304);
            if (Status() == kStatusLocalLoopFailed) return;
        }
        g = trial;
        fEff = trialFriction;
        drop = trialDrop;
        dropLength = step;
        marched += step;
        if (marched >= dx * (1 - 1e-9)) break;
        StartFromEnd(g);
        if (rise < riseLimit / 2) step *= 2;
    }
    drop *= Div(dx, dropLength);  // the next segment's estimate
}

// A gas cooled through a U-value approaches the ambient as exp(-x/unit), unit = 3600 m cp/(U
// perimeter) ft, and a real gas cooled below its critical temperature may pass the end of its
// vapour branch on the way (near the ambient, while its pressure stands high) and come back to
// its gas states as the pressure falls further on: a step's end state alone does not show it. CO2
// at 378.5 psia cooled from 43.4 F towards -54.6 F (its spinodal 377.8 psia there) through a unit
// of 55 ft left its gas states 300 ft along; 20 segments of 3,111 ft took the first as one step
// to a gas at -21.9 F and 372.0 psia, and solved for a flow that condenses. Where the exponential
// law over the rest of the segment, at the start's pressure (the pressure falls along it: the
// bound holds wherever it may be needed), takes the gas out of its states, a step is a tenth of a
// unit, over which the gas's gap to the ambient narrows by a tenth.
double CompressibleSolver::CondensingStepLength(int pipe, double massFlow, const SegmentState& g, double rest) {
    constexpr double none = HUGE_VAL;
    constexpr double kUnitShare = 0.1;
    if (s_.PipeHeatTransferModel(pipe) != pipe::kGeneralHeatTransfer) return none;
    int fluid = 0;
    int16_t state = 0;
    if (!DifferencedFluid(pipe, fluid, state) || state == kSteamEquation) return none;  // no condensing model
    const double ambient = s_.PipeAmbientTemperature(pipe);
    if (!(rest > 0 && g.T01 > ambient && g.T1 > 0 && g.perimeter > 0)) return none;
    const double flow = std::fabs(massFlow);
    const double cp = MixtureSpecificHeat(pipe, g.T1, g.P1);
    const double u = OverallHeatTransferCoefficient(pipe, flow, g.T1, g.P1);
    if (!(cp > 0 && u > 0)) return none;
    const double unit = 3600.0 * flow * cp / (u * g.perimeter);
    const double t0 = ambient + (g.T01 - ambient) * std::exp(-rest / unit);
    const double t = t0 * g.T1 / g.T01;  // the static state of the start's Mach term
    if (t >= double(s_.FluidCriticalTemperature(fluid))) return none;  // above Tc every state is a gas's
    double guess = g.Z1;
    const double z = CompressibilityFactor(pipe, 0, g.P1, t, guess);
    return IsGasState(pipe, g.P1, t, z) ? none : kUnitShare * unit;
}

void CompressibleSolver::EndAtChokePoint(int pipe, double massFlow, SegmentState& g) {
    if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal) {
        EndAtIsothermalLimit(pipe, massFlow, g);
        return;
    }
    SonicPoint start;
    start.t = g.T1;
    start.p = g.P1;
    start.z = g.Z1;
    start.k = g.k1;
    SonicPoint sonic = SonicState(pipe, massFlow, g.T01, g.h01, start);
    sonic.h0 = g.h01;
    TakeEndState(g, sonic);
}

void CompressibleSolver::EndAtIsothermalLimit(int pipe, double massFlow, SegmentState& g) {
    SonicPoint start;
    start.p = g.P1;
    start.z = g.Z1;
    start.k = g.k1;
    TakeEndState(g, IsothermalLimit(pipe, massFlow, g.T1, start));
}

void CompressibleSolver::TakeEndState(SegmentState& g, const SonicPoint& end) {
    g.M2 = end.mach;
    g.T2 = end.t;
    g.P2 = end.p;
    g.Z2 = end.z;
    g.k2 = end.k;
    g.T02 = end.t0;
    g.P02 = end.p0;
    g.h02 = end.h0;
}

double CompressibleSolver::HeatedStagnationEnthalpy(int pipe, double massFlow, SegmentState& g, double dx) {
    const double flow = std::fabs(massFlow);
    if (s_.PipeHeatTransferModel(pipe) == pipe::kGeneralHeatTransfer) {
        if (g.T2 == 0) g.T2 = g.T1;
        if (g.P2 == 0) g.P2 = g.P1;
        const double tm = (g.T1 + g.T2) / 2, pm = (g.P1 + g.P2) / 2;
        g.cp = MixtureSpecificHeat(pipe, tm, pm);
        const double u = OverallHeatTransferCoefficient(pipe, flow, tm, pm);
        const double e = Exp(-u * g.perimeter * dx / (flow * 3600.0 * g.cp));
        const double ambient = s_.PipeAmbientTemperature(pipe);
        // The mean of the losses from the start and from the end stagnation temperature, the end's
        // taken for the enthalpy this step gives it rather than the one the pass before left: T02
        // follows h02 by dT02 = dh02/cp, so that the end's loss (T02 - Ta) moves by
        // (h02 - h02 before)/cp, and solved for h02 the mean reads as below. At the fixed point
        // (h02 = h02 before) it is the mean of the two losses. Taken from the pass before, the loss
        // lagged a pass behind the step's length, and the Mach-number march's passes on the length
        // of a cooled step swung for good between lengths 0.01 % apart (ethylene-like cooled from
        // 126 F towards -62 F, Mach increment 0.002: code 305).
        // The length march's step takes the mean over 1 - E, E = exp(-nu), nu = U perimeter dx /
        // (3600 m cp), which leaves (T02 - Ta)/(T01 - Ta) at (1 + E)/(3 - E) for the law's E, off
        // by nu^2/2. The Mach-number march's steps take many times a segment's heat and carry that
        // on down the pipe: they take it over nu itself (trapezoidHeat_), the trapezoid rule on the
        // loss U perimeter (T0 - Ta) per foot, (1 - nu/2)/(1 + nu/2), off by nu^3/12, with T02 the
        // end state's own (the exponential law's m cp (T01 - Ta)(1 - E), on the mean cp, put a gas
        // at a constant Z of 0.32 heated from 813 F 0.10 % low at 0.01). A step of nu beyond 2 would
        // end past the ambient: HeatStepLength keeps the Mach steps within 2 transfer units where
        // the gap is as wide as a step's change of T0, and the rest are held below (atAmbient).
        const double share = trapezoidHeat_ ? 0.5 * u * g.perimeter * dx / (flow * 3600.0 * g.cp) : 0.5 * (1 - e);
        const double before = g.h02 - g.h01;
        // The loss is of the stagnation temperature, T (1 + (k - 1)/2 M^2) of a gas. A liquid's
        // k = rho c^2/(gc P) is in the hundreds, where that ratio is its velocity head over its
        // pressure: 266 F water at 31 ft/s and 150 psia came out 29 R above its static
        // temperature, for the millikelvins of its isentropic stagnation state (T alpha V^2/(2 cp)),
        // and a U-value's heat into it some third short. The ratio takes k at 3 at most (the
        // gases' own bound), as the liquid's start of its local solutions does.
        double t01 = g.T01, t02 = g.T02;
        if (g.k1 > 3 || g.k2 > 3) {
            t01 = g.T1 * MachTerm(g.M1, std::min(g.k1, 3.0));
            t02 = g.T2 * MachTerm(g.M2, std::min(g.k2, 3.0));
        }
        double h02 = g.h01 - g.cp * share * ((t01 - ambient) + (t02 - ambient) - before / g.cp) / (1 + share);
        // Heat through a U-value carries the gas towards its ambient and no further. A step of the
        // Mach-number march may hold more than 2 transfer units (its segments are no shorter than
        // L/1600, and where the gap to the ambient is narrower than a step's change of T0 its Mach
        // steps may take up to 2 change/gap), and its mean of the losses took the gas past the
        // ambient: a purge of 0.0005 lbm/s of Air through 2.067 in x 1,000 ft towards 600 F, 3.8
        // transfer units a segment, went to 1,090.5 R, 31 % of its gap past the ambient and past
        // its data's 1,080 R. The end's enthalpy is held where its T0 reaches the ambient (from the
        // pass before, T02 moving by dh02/cp, as above), and at the start's where even that lies
        // the other way (a real gas's T0 carried past the ambient by its state, not by the heat).
        // The length march's mean over 1 - E ends short of the ambient at any nu.
        if (trapezoidHeat_) {
            const double toward = ambient - t01;  // the heat's sign
            const double atAmbient = g.h02 + g.cp * (ambient - t02);
            if ((h02 - atAmbient) * toward > 0) h02 = (atAmbient - g.h01) * toward > 0 ? atAmbient : g.h01;
        }
        return h02;
    }
    // Constant heat flux: q times the heated surface of the step.
    if (dx < 0) return g.h01;
    const double step = std::min<double>(dx, s_.PipeLengthFeet(pipe));
    return g.h01 + Div(double(s_.PipeHeatFlux(pipe)) * g.perimeter * step, flow);
}

void CompressibleSolver::LengthMarchStep(int pipe, double massFlow, SegmentState& g, double dx, float& fEff) {
    const int16_t model = s_.PipeHeatTransferModel(pipe);
    if (model == pipe::kIsothermal) {
        g.T2 = g.T1;
        g.T02 = StagnationTemperature(g.T1, g.M2, ToSingle(g.k2));
        SolveStaticPressureFromStagnation(pipe, g.T02, g.P02, g.h02, g.M2, massFlow, g.T2, g.P2, g.Z2, g.k2);
        if (Status() == kStatusLocalLoopFailed) return;
        g.T2 = g.T1;
    } else {
        if (model == pipe::kGeneralHeatTransfer || model == pipe::kConstantHeatFlux)
            g.h02 = HeatedStagnationEnthalpy(pipe, massFlow, g, dx);
        else
            g.h02 = g.h01;  // adiabatic
        SolveMachFromStagnationPressure(pipe, g.P02, g.T02, g.h02, massFlow, g.M2, g.T2, g.P2, g.Z2, g.k2);
        if (Status() == kStatusLocalLoopFailed) return;
        RequireGasState(pipe, g);
    }
    fEff = EffectiveFrictionFactor(pipe, massFlow, (g.T1 + g.T2) / 2, (g.P1 + g.P2) / 2);
}

}  // namespace kaw::compressible
