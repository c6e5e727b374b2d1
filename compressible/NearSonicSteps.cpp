// Mach-number steps of the length march near the choke point, and the step length of the Mach
// relation that both marches take there.
//
// Towards the sonic point (the limit of an isothermal pipe) the Mach number climbs with the length
// ever more steeply, while the length climbs with the Mach number smoothly: dx/dM vanishes there,
// linearly (Fanno: f dx/D = (1 - M^2)/(k M^3 g) 2 dM; Shapiro, vol. 1, eq. 6.10). A step between two
// given Mach numbers therefore has a well-defined length right up to the choke, its end state is a
// local solution at a given Mach number (no ill-conditioned inversion of a stagnation pressure),
// and whether the flow chokes within a given length is a comparison of lengths.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>

namespace kaw::compressible {

using namespace math;

namespace {

// The Mach-number rise of one step near the choke point (midpoint rule on dx/dM, which is smooth
// there: a step from 0.985 to 0.995 puts an adiabatic ideal gas's length 2e-7 of fL*/D off), and
// at most as a share of the step's start: the relation at the mean Mach number puts a step's
// length off by some 0.4 (dM/M)^2 of itself (0.1 % for a twentieth, 2.3 % for 0.01 from Mach
// 0.042), a share that varies smoothly with the start, so that the steps from two nearby starts
// come to nearby ends.
constexpr double kMachStep = 0.01;
constexpr double kRelativeMachStep = 0.05;
// The tolerance of a step's length (as the Mach-number march's steps).
constexpr double kLengthTolerance = 1e-05;
// The passes of a step's bracket in a row whose trials left the gas, after which it holds no step
// that stays a gas.
constexpr int kFruitlessPasses = 40;

// The tolerance of the local solutions that give a step's end state (the stagnation temperature
// and the pressure, relative).
constexpr double kStateTolerance = 1e-06;

// A step's length is the small difference of ln(M2^2/M1^2) and the heat and real-gas terms of the
// Mach relation, each of them Gt times a change of the end state: its end state, a local solution
// to kStateTolerance, resolves the length to some Gt kStateTolerance / ln(M2^2/M1^2) of itself.
// Near the choke that is coarser than the length's tolerance (Gt 213 over a step from Mach 0.9914
// to 0.995 at k 1.4: 3 %), and the passes' lengths swing within it (nitrogen cooled by 118
// Btu/s-ft2, three-parameter Z: 0.026972 to 0.026976 ft): a stall there has settled as far as the
// step's state allows, and ends without a question.
bool LengthAtItsResolution(const SegmentState& g) {
    const double mb = (g.M1 + g.M2) / 2;
    if (!(mb < 1) || !(g.M1 > 0)) return true;
    const double rise = std::fabs(std::log(g.M2 * g.M2 / (g.M1 * g.M1)));
    return HeatMachCoefficient(g.M1, g.M2, (g.k1 + g.k2) / 2) * kStateTolerance >= kLengthTolerance * rise;
}

}  // namespace

double CompressibleSolver::ChokeMach(int pipe, const SegmentState& g) {
    return ChokeThreshold(pipe, g.T1, g.P1, g.Z1, g.k1, g.M1);
}

double CompressibleSolver::StepEndMach(int pipe, const SegmentState& g, double end, bool& atChoke,
                                       bool& startAtChoke) {
    const double threshold = ChokeMach(pipe, g);
    atChoke = true;
    startAtChoke = false;
    if (end < threshold) return threshold;  // a step that ends short of it (most of them)
    const double point = ChokePointMach(pipe, g.T1, g.P1, g.Z1, g.k1, g.M1);
    // Short of the threshold a step ends there, as the steps of a march that stays short of it do.
    atChoke = !(g.M1 < threshold * (1 - 1e-9) && point > threshold);
    const double stop = atChoke ? point : threshold;
    // At the choke point: a flow whose singular point lay past Mach 1 at the last step's start
    // may have come to its singular point at the threshold (it moves with the state), or to Mach 1.
    // A start past a threshold that is the choke point itself (the flow's largest flux below Mach
    // 1: a constant Z, a dense gas) is the inlet of a trial flow beyond it, which the pipe's
    // cooling may take down: the step down to the threshold tells (air of constant Z 0.95 from a
    // 20 psia static inlet at Mach 0.9936, its threshold 0.9902, cooled by 50 Btu/s-ft2, whose
    // march cools out of its gas there; ended at once, it was taken for a choke, and the flow
    // search's trials below it asked "Mach Number -- Code # 202" on their way to the same reason).
    startAtChoke = atChoke && g.M1 >= stop * (1 - 1e-9) && (point > threshold || g.M1 <= stop * (1 + 1e-9));
    return stop;
}

double CompressibleSolver::StepLength(int pipe, const SegmentState& g, double fEff) {
    // An end state of no positive Z or k is past the gas (the relation's logarithms of Z2/Z1 and
    // k2/k1 have no value there): a trial Mach step that a cooled flow's heat takes out of the gas
    // over the rest of its pipe, judged to end beyond it, left such a state for the march's last
    // step (a three-parameter nitrogen at its first trial flow, cooled by 118 Btu/s-ft2: 14.8 R,
    // Z -1516, 'Invalid procedure call or argument' on Mach steps of 0.001); that flow is cooled
    // out, and the search takes more.
    if (!(g.Z2 > 0 && g.k2 > 0)) throw NoGasStateOf(pipe);
    return MachRelationStepLength(g, fEff, s_.PipeHydraulicDiameter(pipe));
}

double CompressibleSolver::MachStep(int pipe, double massFlow, SegmentState& g, double guess, double limit,
                                     float& fEff) {
    const int16_t model = s_.PipeHeatTransferModel(pipe);
    // The end state at a given Mach number depends on the step's length only through the heat it
    // takes in: an adiabatic or isothermal step needs one pass.
    const bool lengthFree = model == pipe::kAdiabatic || model == pipe::kIsothermal;
    // Otherwise the step's length is the fixed point L = Phi(L) of the Mach relation's length
    // Phi for an end state that took in the heat of L feet: secant steps on it from the guess. A
    // guess longer than the step takes in more heat than the rise in Mach number needs, and Phi
    // comes out short, or negative (heat alone would carry the flow past the end Mach number):
    // that is no choke, the step is shorter. The step then lies between 0 (Phi(0), the step's
    // length with no heat, positive unless the flow cannot reach the end Mach number at all) and
    // the guess, and is found on the residual Phi(L) - L by regula falsi with the Illinois halving.
    // Cooled, Phi rises with L, and where it rises as fast as L the step has no length at all: the
    // cooling keeps the Mach number from rising to the end Mach number (the secant's lengths grow
    // or swing without end). So a length beyond the limit, or passes that have not settled after
    // kSwingPasses, are judged at the limit itself: Phi(limit) above the limit puts the step's end
    // beyond it (the caller's last step), below it brackets the step between 0 and the limit.
    // Until the bracket is known the passes are left to that count, not to the stall detector:
    // where Phi rises nearly as fast as L its secant's root lies too far to take, and the
    // fixed-point steps move the length by a nearly equal share each pass, with no new smallest
    // change for 21 passes once that share falls under 100 times the tolerance (air from 60 psia
    // cooled by 7 Btu/s-ft2 to near 100 R, its flow search's trials near the choke: "Change in
    // Length", code 305, four to six times on 100 and 400 segments).
    constexpr int kSwingPasses = 30;
    double length = guess;
    bool probing = false;  // the pass at the limit
    double lo = 0, hi = 0, residualLo = 0, residualHi = 0;  // the bracket, once one is known
    bool bracketed = false;
    int kept = 0;  // the end kept by the last bracketed pass: -1 low, 1 high
    int32_t passes = 0;
    double error = 0;
    bool none = false;
    double moved = 0;  // the length's change in the last pass (ft)
    int fruitless = 0;  // the bracket's trials in a row that left the gas
    SecantStep secant(0, 1e30);
    // A step just short of the sonic point takes its length from an end state whose own tolerance
    // the vanishing dx/dM amplifies some hundredfold (a cooled nitrogen-like gas's step from Mach
    // 0.99405 to 0.995: 0.0066 ft, swinging by 8e-5 of it for good, code 305): it has settled once
    // its swings are within the tolerance of the pipe left to it.
    const auto settled = [&] { return moved <= kLengthTolerance * limit; };
    const bool goOn = LocalIteration(
        QStringLiteral("Change in Length"), 305, kLengthTolerance, passes, error, [&]() -> std::optional<double> {
            // A trial length that takes the gas out of its model (cooled to a state whose
            // compressibility or specific heat overflows) is too long: no step is that long. With
            // no length at all, no step reaches the end Mach number.
            // A trial whose end state lies below the steam library's lowest pressure is no trial of
            // the step's length: the state at the end Mach number lies there whatever the heat of
            // the step (its pressure moves by some 1e-3 of itself over the heat of a step), and
            // taken for a step too long it put a false root of the length at the range's edge,
            // where the trials that pass meet those refused (steam cooled through a U-value from
            // 0.1045 psia over 20,000 ft: the Mach step of 2.5 % from 0.102596 psia near the exit,
            // where the Mach number falls, came to 815 ft at 0.1000000 psia, and the exit to
            // 0.100001 psia for 0.1024). The caller takes the flow on otherwise.
            bool outside = false;
            try {
                MachMarchStep(pipe, massFlow, g, length, fEff);
            } catch (const RunTimeError& failure) {
                const auto* range = dynamic_cast<const SteamOutOfRange*>(&failure);
                if (lengthFree || (range && range->LowPressure())) throw;
                if (length == 0) {
                    // A trial that throws leaves g's end where it stopped; the caller's length-march
                    // step starts from the end of this step of no length, its start (from a
                    // three-parameter gas's Z of -4.8e6 at 0.1 R it took the root of a negative R Z).
                    none = true;
                    g.T2 = g.T1;
                    g.P2 = g.P1;
                    g.Z2 = g.Z1;
                    g.k2 = g.k1;
                    g.T02 = g.T01;
                    g.P02 = g.P01;
                    g.h02 = g.h01;
                    return std::nullopt;
                }
                outside = true;
            }
            if (Status() == kStatusLocalLoopFailed) return std::nullopt;
            const double previous = length;
            const double phi = outside ? 0 : StepLength(pipe, g, fEff);
            moved = std::fabs(phi - previous);
            if (lengthFree || (previous == 0 && !(phi > 0))) {
                // No positive length reaches the end Mach number, however little heat the step
                // takes in: the flow's choke lies before it.
                if (!(phi > 0)) none = true;
                length = phi;
                return std::nullopt;
            }
            if (probing) {
                probing = false;
                // Cooled over the limit down to absolute zero or below (a trial flow far too
                // small for the heat it loses), the step has no end there: it ends beyond.
                if (phi > previous || outside || !(g.T2 > 0)) {
                    length = phi > previous ? phi : 2 * previous;  // the step ends beyond the limit
                    return std::nullopt;
                }
            } else if (!bracketed && phi > 0) {
                length = secant.Next(previous, phi);
                if (length > limit || passes > kSwingPasses) {
                    probing = true;
                    length = limit;
                    return 1.0;
                }
                return RelativeChange(length, previous);
            }
            const double residual = phi - previous;
            // Trials in a row that leave the gas, the bracket's low end still at no length, shrink
            // it by half and more each (Illinois): after kFruitlessPasses of them every step to the
            // end Mach number, however short, ends past the gas (a three-parameter gas cooled to
            // its Z of 0.32 at 47 R, whose next Mach number has a Z below 0). The passes ran on to
            // their limit, each a local solution past the gas, and returned a step of 6e-148 ft
            // that carried the last one's state (0.1 R at 1e-6 psia, Z -4.8e6) on as the march's.
            fruitless = outside && lo == 0 ? fruitless + 1 : 0;
            if (fruitless > kFruitlessPasses) throw NoGasStateOf(pipe);
            if (!bracketed) {
                // Too long: the step lies between no length and this one.
                bracketed = true;
                hi = previous;
                residualHi = residual;
                length = 0;
                return 1.0;
            }
            if (previous == 0) {
                residualLo = residual;
            } else if (residual > 0) {
                lo = previous;
                residualLo = residual;
                if (kept == -1) residualHi /= 2;
                kept = -1;
            } else {
                hi = previous;
                residualHi = residual;
                if (kept == 1) residualLo /= 2;
                kept = 1;
                // Closed from above on no length (below the rounding of a stored length of the rest):
                // no positive length reaches the end Mach number, and the flow's choke lies at the
                // step's start. Halved on, its lengths went down to 2e-322 ft, and the relative change
                // of the next overflowed ("Division by zero": propane of constant Z from 506.8 psia
                // through 133,222 ft at a trial of 146.09 lbm/s, its flow unknown).
                if (hi <= kLengthRounding * limit) {
                    none = true;
                    return std::nullopt;
                }
            }
            // Every trial too long down to the rounding of a length, the bracket closed on no
            // length at all: no positive length reaches the end Mach number (a heated step from
            // the choke threshold to itself, whose Mach relation gives every length but none a
            // negative one: its bracket shrank to 2e-322 ft and its change divided by zero).
            if (lo == 0 && !(hi > kLengthRounding * limit)) {
                none = true;
                return std::nullopt;
            }
            length = lo + residualLo * Div(hi - lo, residualLo - residualHi);
            return previous == 0 ? 1.0 : RelativeChange(length, previous);
        },
        [&] { return !bracketed; }, [&] { return settled() || LengthAtItsResolution(g); });
    if (!goOn || Status() == kStatusLocalLoopFailed || none) return 0;
    if (passes > LocalIterationLimit()) ReportLimitReached(QStringLiteral("Change in Length"), 205, error, kLengthTolerance);
    return length;
}

// A start within 0.01 of Mach 1 may come from a local solution of a stagnation pressure that took
// its Mach number once two passes came within 1e-4 of each other there (the inlet of a trial near
// Mach 1, the end of a length-march segment): its temperature and pressure are those of the pass
// before, and do not belong to its Mach number. The Mach relation of a step takes them at their
// word: near Mach 1 its heat coefficient Gt is some 200, and a start whose T0 = T g stood 2.3e-5
// above that of its Mach number and stagnation enthalpy put ln(T02/T01) of a step heated by 335
// Btu/s-ft2 negative; the step at the start's own Mach number then came out with a positive length
// (0.005 ft for a rest of 0.007 ft, a three-parameter gas of k 1.9 at Mach 0.9905), taken for a
// cooling that keeps the Mach number from rising, and the rest went to a length-march segment whose
// stagnation pressure has no settled Mach number that close to the choke (code 202 on a valid
// input). So such a start is taken again at its Mach number and stagnation enthalpy, the state the
// steps themselves take (a start already consistent comes back unchanged).
void CompressibleSolver::SettleNearSonicStart(int pipe, double massFlow, SegmentState& g) {
    if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal) return;
    SolveStagnationTemperature(pipe, g.h01, g.M1, g.T01, massFlow, g.T1, g.P1, g.Z1, g.k1);
    g.P01 = StagnationFromStatic(g.P1, g.M1, g.k1);
}

void CompressibleSolver::MarchRestInMachSteps(int pipe, double massFlow, SegmentState& g, double rest, float& fEff) {
    if (g.M1 > 0.99) {
        SettleNearSonicStart(pipe, massFlow, g);
        if (Status() == kStatusLocalLoopFailed) return;
    }
    double done = 0, guess = rest;
    for (;;) {
        bool atChoke = false, startAtChoke = false;
        const double rise = std::clamp(kRelativeMachStep * g.M1, kMachStep / 100, kMachStep);
        const double choke = StepEndMach(pipe, g, g.M1 + rise, atChoke, startAtChoke);
        if (startAtChoke) {
            EndAtChokePoint(pipe, massFlow, g);
            return;
        }
        SegmentState step = g;
        step.M2 = std::min(g.M1 + rise, choke);
        float stepFriction = fEff;
        const double length = MachStep(pipe, massFlow, step, guess, rest - done, stepFriction);
        if (Status() == kStatusLocalLoopFailed) return;
        if (!(length > 0)) {
            // No length reaches a higher Mach number: the flow has passed the largest mass flux its
            // model carries (a real gas a little below Mach 1), and the start is the choke point.
            EndAtChokePoint(pipe, massFlow, g);
            return;
        }
        const bool last = done + length >= rest;
        if (last && !FinalMachStep(pipe, massFlow, step, length, rest - done, stepFriction)) {
            // Cooled so that the Mach number does not rise over the rest: one length step, whose
            // end lies on the subsonic side, short of the start's Mach number (subsonicEnd_).
            if (Status() == kStatusLocalLoopFailed) return;
            double drop = DropEstimate(pipe, g, fEff, rest - done);
            const HeldValue<bool> subsonic(subsonicEnd_, true);
            MarchLengthSegment(pipe, massFlow, g, rest - done, fEff, drop, 204, 304);
            return;
        }
        step.P02 = StagnationPressure(step.P2, step.M2, ToSingle(step.k2));
        g = step;
        fEff = stepFriction;
        if (last) return;
        done += length;
        guess = length;
        StartFromEnd(g);
        if (atChoke && g.M1 >= choke) {
            EndAtChokePoint(pipe, massFlow, g);
            return;
        }
    }
}

}  // namespace kaw::compressible
