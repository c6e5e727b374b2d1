// The junction pressure iteration: for a branch with a known flow, the upstream stagnation
// pressure that drives that flow to the known pressure at the branch's downstream end, and
// whether the branch is choked.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kaw::compressible {

using namespace math;

namespace {

// The relative width of a bracket on P(K) within which the search ends (see below).
constexpr double kResolved = 1e-9;
// An arrival past the choke threshold within this share of the target has met the back pressure
// past the threshold, as the flow search's arrivals do: near Mach 1 the exit's static pressure
// moves by the share for a Mach number that moves by some 1e-5 of itself or less. Within the
// search's own tolerance instead, a march whose exit jumps with P(K) by more than that (a dense
// steam-like gas at Mach 0.9985, its exit 4e-5 to 1e-4 off on every side at 1,600 segments) never
// met it, and the pipe was reported passed with its exit 0.17 psi from the one typed.
constexpr double kPastThresholdMet = 1e-3;

}  // namespace

// A static back pressure is the search's target in stagnation terms, raised with the exit Mach
// number of the last march that arrived. A march that chokes stores no exit, and its choke point,
// at a higher Mach number than that exit, raises to a higher stagnation pressure: a choke whose
// static pressure lay below the back pressure by less than the two Mach numbers make (0.6 % in the
// trials near an isothermal limit) stood above the target, was taken for one beyond the exit, and
// the pipe was reported choked though a slightly higher inlet pressure reaches its exit. So the
// static pressures decide: a back pressure at or below the choke point's cannot be reached. An
// isothermal exit pipe's exit state is set by its back pressure alone (its temperature and flow
// are given), so its own Mach number decides: the exit lies beyond the choke when that state is at
// the march's choke threshold or past it. A stagnation target is the boundary's own pressure.
bool CompressibleSolver::ChokeBeyondExit(int branch, bool forward, double flow, int chokedPipe, double reached,
                                         double chokeStatic) {
    const int downstream = std::abs(s_.BranchEndJunctions(branch, forward ? 2 : 1));
    if (chokeStatic < 0 || !IsPressureJunction(downstream) || IsStagnationBoundary(downstream))
        return reached > s_.JunctionStagnationPressure(downstream);
    const double back = s_.JunctionBoundaryPressure(downstream);
    int pipe = 0, end = 0;
    BranchExitEnd(branch, forward, pipe, end);
    if (pipe != std::abs(chokedPipe) || s_.PipeHeatTransferModel(pipe) != pipe::kIsothermal) return chokeStatic >= back;
    float cp = 0;
    const SonicPoint exit = StaticState(pipe, flow, s_.PipeAmbientTemperature(pipe), back, cp);
    return StateChoked(pipe, exit.mach, exit.t, exit.p, exit.z, exit.k);
}

// The inlet past the least stagnation pressure of its flow (farSideInlet_): there P(K) rises as the
// static pressure falls and the inlet's Mach number climbs to 1, so a higher P(K) moves the exit
// towards the choke. Halving from the least P(K), whose march arrived above the target (low), to
// 1.1 of it (high: beyond the sonic inlet's P(K), 1.089 of the least at k 3): a march above the
// target is low; one below it, one that chokes or an inlet that does not pass is high; ended when
// the exit is met or the bracket is resolved, the pipe then choked at its exit. P(K) is left at
// the low end, whose march arrives. False when a march failed (Status()).
bool CompressibleSolver::SolveFarSideInlet(double flow, int branch, int adjusted, double least, int& chokePipe,
                                           double& miss, bool& choked) {
    double& pk = s_.JunctionStagnationPressure(adjusted);
    const double& pj = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 2 : 1)));
    farSideInlet_ = adjusted;
    double low = least, high = 1.1 * least;
    double passesNot = high;  // the lowest P(K) whose march did not pass
    constexpr double kTolerance = 1e-05;
    // Met past its choke threshold short of a choke point beyond it (ExitPastChokeThreshold): from
    // then on every march that arrives is low, and the search closes on the choke.
    bool chokeSought = false;
    for (int pass = 0; pass < 200 && high - low >= kResolved * high; ++pass) {
        pk = 0.5 * (low + high);
        double reached = 0, chokeStatic = -1;
        int16_t position = 0;
        const bool passed = SolvePipe(branch, std::fabs(flow), reached, position, &chokeStatic);
        if (Status() != kStatusOk) return false;
        if (!passed) {
            if (position != 0) chokePipe = position;
            high = passesNot = pk;
            continue;
        }
        UpdateBranchExitBoundaryStagnation(branch, flow >= 0);
        miss = pj > 0 ? std::fabs(reached - pj) / pj : 0;
        if (miss < kTolerance && !chokeSought) {
            if (!ExitMetPastChokeThreshold(branch, flow >= 0)) {
                choked = false;
                return true;
            }
            chokeSought = true;
            high = passesNot;  // an arrival below the target lies short of the choke
        }
        (reached > pj || chokeSought ? low : high) = pk;
    }
    pk = low;
    choked = chokePipe != 0;
    if (!choked) farSideInlet_ = 0;
    return true;
}

bool CompressibleSolver::ChokeReachesExit(double flow, int branch, double pk) {
    const int adjusted = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    const double kept = s_.JunctionStagnationPressure(adjusted);
    s_.JunctionStagnationPressure(adjusted) = pk;
    double reached = 0, chokeStatic = -1;
    int16_t position = 0;
    const bool passed = SolvePipe(branch, std::fabs(flow), reached, position, &chokeStatic);
    s_.JunctionStagnationPressure(adjusted) = kept;
    if (Status() != kStatusOk) return false;
    int pipe = 0, end = 0;
    BranchExitEnd(branch, flow >= 0, pipe, end);
    if (!passed) return chokeStatic >= 0 && std::abs(position) == pipe;
    // At the threshold, or within a hair of it: a march that arrives next to one that chokes at the
    // exit ends there (helium cooled from Mach 0.885 at the far side of its inlet's least P(K):
    // 0.99499 for 0.995), where one next to a choke that its march never reaches ends far short
    // of it (Mach 0.92).
    return EndNearChokeThreshold(pipe, end, 0.99);
}

bool CompressibleSolver::EndNearChokeThreshold(int pipe, int end, double share) {
    return s_.PipeEndMach(pipe, end) >=
           share * ChokeThreshold(pipe, PipeEndStaticTemperature(pipe, end), PipeEndStaticPressure(pipe, end),
                                  s_.PipeEndCompressibility(pipe, end), s_.PipeEndIsentropicExponent(pipe, end),
                                  s_.PipeEndMach(pipe, end));
}

// The search for the highest P(K) that does not arrive above the target, among those above the
// inlet's choke: inlet static pressures spread evenly from the lowest arrival's to the highest's
// (of a static inlet; P(K)s evenly, of a stagnation one), from the top down, each marched; the
// first that does not arrive above (it chokes, or arrives below) and the one above it bracket the
// answer, which halving closes on. A march that arrives within the tolerance of the target meets
// the exit (met); else the bracket closes on the P(K) whose march chokes at the exit.
bool CompressibleSolver::ChokingInletAbove(double flow, int branch, int adjusted, std::vector<double> arrivals,
                                           double& pk, bool& met, double& leastExit) {
    constexpr int kSamples = 24;
    constexpr double kTolerance = 1e-05;
    std::sort(arrivals.begin(), arrivals.end());
    farSideInlet_ = 0;  // the inlets sought lie on the near side of the least P(K)
    double& junction = s_.JunctionStagnationPressure(adjusted);
    const double& pj = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 2 : 1)));
    const bool forward = flow >= 0;
    const int inletPipe = std::abs(s_.BranchPipes(branch, forward ? 1 : s_.BranchPipeCount(branch)));
    const int inletEnd = PipeEndAtJunction(inletPipe, s_.BranchEndJunctions(branch, forward ? 1 : 2));
    int exitPipe = 0, exitEnd = 0;
    BranchExitEnd(branch, forward, exitPipe, exitEnd);
    leastExit = 0;
    // 1: arrived above the target, 0: met it, -1: did not (choked, or arrived below).
    const auto march = [&](double trial, double& miss) {
        junction = trial;
        double reached = 0, chokeStatic = -1;
        int16_t position = 0;
        const bool passed = SolvePipe(branch, std::fabs(flow), reached, position, &chokeStatic);
        if (Status() != kStatusOk || !passed) return -1;
        UpdateBranchExitBoundaryStagnation(branch, forward);
        const double exit = PipeEndStaticPressure(exitPipe, exitEnd);
        if (leastExit == 0 || exit < leastExit) leastExit = exit;
        miss = pj > 0 ? (reached - pj) / pj : 0;
        return std::fabs(miss) < kTolerance ? 0 : miss > 0 ? 1 : -1;
    };
    // The inlet static pressures of the lowest and the highest arrival.
    const bool staticInlet = !IsStagnationBoundary(adjusted);
    double miss = 0;
    const auto inletStatic = [&](double trial) {
        march(trial, miss);
        return PipeEndStaticPressure(inletPipe, inletEnd);
    };
    const double lowest = arrivals.front(), highest = arrivals.back();
    double pLow = 0, pHigh = 0, t = 0;
    if (staticInlet) {
        pLow = inletStatic(lowest);
        t = PipeEndStaticTemperature(inletPipe, inletEnd);
        pHigh = inletStatic(highest);
        if (Status() != kStatusOk || !(pHigh > pLow)) return false;
    }
    const auto sample = [&](int j) {
        if (!staticInlet) return lowest + (highest - lowest) * j / (kSamples + 1);
        float cp = 0;
        return StaticState(inletPipe, flow, t, pLow + (pHigh - pLow) * j / (kSamples + 1), cp).p0;
    };
    double high = highest, low = 0;
    met = false;
    // A trial marched: the bracket's end it replaces; true once one meets the target (or fails).
    const auto probe = [&](double trial) {
        const int side = march(trial, miss);
        if (Status() != kStatusOk) return true;
        if (side == 0) {
            pk = trial;
            met = true;
            return true;
        }
        (side > 0 ? high : low) = trial;
        return false;
    };
    for (int j = kSamples; j >= 1 && low == 0; --j) {
        const double trial = sample(j);
        if (trial > lowest && trial < high && probe(trial)) return met;
    }
    if (low == 0) return false;
    for (int pass = 0; pass < 200 && high - low >= kResolved * high; ++pass)
        if (probe(0.5 * (low + high))) return met;
    pk = high;  // the march that arrives, at the choke
    junction = pk;
    return true;
}

RunTimeError CompressibleSolver::NoPassToBackPressure(double leastExit) {
    return RunTimeError(RunTimeError::kInvalidCall,
                        QStringLiteral("No inlet pressure passes the flow to the back pressure: at the inlet pressures "
                                       "that pass it the pipe's exit lies above the back pressure (%1 psia and more at "
                                       "those tried), and below them the flow chokes at the inlet")
                            .arg(leastExit, 0, 'f', 3)
                            .toStdString());
}

void CompressibleSolver::SolveUpstreamStagnationPressure(double flow, int branch, int16_t& chokedPipe) {
    const int downstream = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 2 : 1));
    int adjusted;
    if (chokedPipe == 0) {
        adjusted = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    } else {
        // The choked pipe's outlet by the flow solved for, not by the pipe's flow of the iteration
        // before: a flow search that turned the branch's flow (air at 240 F from 101.91 psia static
        // at end 2 to a 100 psia stagnation end 1, choked at -6.392 lbm/s) left the pipe's flow
        // positive, and its outlet was taken for end 2, the flow's own inlet, whose pressure was
        // then sought ("Stagnation Pressure -- Code # 203").
        const bool pipeForward = (flow >= 0) == (BranchPipePosition(branch, chokedPipe) != 0);
        adjusted = std::abs(s_.PipeEndJunctions(chokedPipe, pipeForward ? 2 : 1));
    }
    if (adjusted == downstream) {
        chokedPipe = 0;
        return;
    }
    double& pk = s_.JunctionStagnationPressure(adjusted);
    const double& pj = s_.JunctionStagnationPressure(downstream);
    const double entryPressure = pk;
    const int16_t entryPipe = chokedPipe;
    if (pk <= pj) pk = 1.000001 * pj;
    // The bracket a search of this flow closed on its choke at the exit in the flow iteration
    // before: where this one starts inside it, its first march and the bracket's other end close
    // it again, where it halved its way down for some twenty marches.
    const ExitChokeBracket kept = exitChokeBracket_;
    exitChokeBracket_ = ExitChokeBracket{};
    const bool keptBracket = kept.branch == branch && kept.junction == adjusted && kept.flow == flow &&
                             entryPipe == 0 && pk >= kept.below && pk <= kept.above;
    if (farSideInlet_ == adjusted) farSideInlet_ = 0;

    // Bounds on P(K), 0 while unknown: the highest P(K) at which the march choked above the target,
    // the lowest at which an unchoked march arrived above it, the highest at which one arrived below.
    double chokeBound = 0, upperBound = 0, lowerBound = 0;
    bool lowerChoked = false;  // the lower bound is a march that choked (not one that arrived below)
    bool lowerAtInlet = false;  // the lower bound is an inlet that did not pass the flow
    double gasLimit = 0;       // the lowest P(K) at which the march left the gas state (0: none)
    // The steam library's water: the lowest P(K) at which its steam condensed at or above the
    // target (0: none), whether no vapour's P(K) is left below it, and the last change of phase
    // that bounds the search from below (a liquid's answer lies above it).
    double condenseLimit = 0;
    bool vapourExhausted = false;
    double flashLimit = 0;  // the lowest P(K) above a vapour's march at which the water flashed (0: none)
    // The highest P(K) whose march of the vapour choked or arrived (0: none; its inlet clearly the
    // vapour, ClearWaterPhase).
    double vapourPk = 0;
    int upperPhase = 0, lowerPhase = 0;  // the water's at the bounds' inlets (ClearWaterPhase)
    const bool forwardFlow = flow >= 0;
    const int inletPipe = std::abs(s_.BranchPipes(branch, forwardFlow ? 1 : s_.BranchPipeCount(branch)));
    const int inletEnd = PipeEndAtJunction(inletPipe, s_.BranchEndJunctions(branch, forwardFlow ? 1 : 2));
    int exitPipe = 0, exitEnd = 0;  // the branch's exit end, where the back pressure stands
    BranchExitEnd(branch, forwardFlow, exitPipe, exitEnd);
    const bool steam = s_.FluidIsSteam(PipeFluid(inletPipe)) != kFalse;
    // The steam library's water at an inlet that types its static temperature: the saturation
    // pressure of that temperature (0: none). A P(K) below it has only the vapour's static state
    // (its static pressure lies below P(K)); above the liquid's edge of the library's band it has
    // the liquid's as well, and the vapour's where its velocity head makes up the rest. A trial
    // whose inlet took the other phase's state than the answer's tells nothing of the answer's:
    // 453.561 F water (1.1e-5 of P above its band) cooled to 438.189 psia took the vapour's
    // inlet at its first P(K) above the line, 525.8 psia (static 388.9 psia, Mach 0.70), whose
    // cooling condensed it at 397.8 psia; taken for a march headed below the exit, it closed the
    // search on the liquid's arrivals above and refused the pipe as condensing, where the liquid
    // meets the exit from 438.213 psia. The P(K) whose vapour's inlet condensed is marched again
    // from the liquid's state (once).
    const bool staticInlet = steam && entryPipe == 0 && s_.JunctionKind(adjusted) == pipe::kAssignedFlowJunction &&
                             !IsStagnationBoundary(adjusted);
    const double inletTemperature = staticInlet ? s_.JunctionBoundaryTemperature(adjusted) : 0;
    const double inletSaturation = staticInlet ? SteamSaturationPressure(inletTemperature) : 0;
    double liquidRetried = 0;  // the P(K) whose vapour's inlet condensed, marched again as the liquid
    // With the exit below that saturation pressure a vapour's march that condensed below the exit
    // bounds the vapour's answer from below, and the search may close on it beneath the liquid's
    // arrivals above the exit: the liquid's answer is then sought below them, once.
    bool liquidSought = false;
    std::optional<WaterChangesPhase> phaseBelow;
    double phasePk = 0;
    // The last condensation of a vapour's march: the cause to report where every vapour's P(K)
    // condensed and the liquid's above them cannot meet the exit either.
    std::optional<WaterChangesPhase> condensation;
    // The refusal of a search closed on a change of phase: water that flashed at a P(K) above
    // every vapour's, each of which condensed, is a trial whose inlet was the liquid (above the
    // saturation pressure of the inlet's temperature), whose marches arrive above the exit: the
    // pipe's steam condenses (steam at 400 F, cooled by 0.3 Btu/s-ft2 through 2 in x 200 ft to
    // 100 psia, condenses 81 to 130 ft along from every inlet of 101 to 150 psia; it was refused
    // as water that flashes at 248.0 psia, the liquid's inlet).
    const auto refuse = [&](const WaterChangesPhase& phase) {
        if (phase.Flashes() && condensation && vapourExhausted) throw *condensation;
        throw phase;
    };
    const double tolerance = 1e-05;
    int16_t counter = -1;
    double best = 0, change = 0;
    double miss = 0;  // the relative miss of the last march that arrived
    // The last march that arrived before this one: its P(K) and signed miss, for the secant.
    double arrivedPk = 0, arrivedMiss = 0;
    // The two arrivals nearest the choke with their exit's distance to it, and the distance of the
    // flow's state at a static back pressure: the line through the two meets that distance near the
    // P(K) sought (the Mach 0.99 exit of the shipped Air, its P(K) within 2e-6 of the choke's).
    ChokeLine near;
    double targetY = -1;
    // Met past its choke threshold short of a choke point beyond it, the pipe is choked at its exit
    // (ExitPastChokeThreshold): from then on the inlet sought is the one whose march reaches the
    // choke point at the exit, below every inlet whose march arrives; the distance of the choke
    // point (ChokeDistance), and the relative step down while no choke is known (doubled at each
    // use).
    bool chokeSought = false;
    double thresholdY = 0, bandStep = 5e-6;
    const bool staticBack = IsPressureJunction(downstream) && !IsStagnationBoundary(downstream);
    // Closing on the pipe's choke at its exit (exitChokeTrial): the line's crossing before, the
    // crossing's uncertainty (relative), the side the last trial was expected on (1 arriving, -1
    // choking, 0 none) and how many trials in a row landed on the other side.
    double lastCrossing = 0, uncertainty = 0;
    int expected = 0, surprises = 0;
    // The back pressure lies at or past the exit that the march reaches at its choke threshold,
    // with a march that choked in the pipe below the arrivals above: the P(K) sought is the one
    // whose march reaches the threshold right at the exit, where the exit's distance to the choke
    // (ChokeDistance) falls to the threshold's. The marches that choke say only that it lies
    // above them, and halving the bracket to the march's resolution took some 28 marches of the
    // whole pipe (steam heated near its choke, 1,600 segments: 5 s). The line through the two
    // arrivals nearest the choke crosses that distance near it, within a tenth of the crossing's
    // last move or so (the line's error falls faster than its moves); the trial is set that far
    // from the crossing (at most halfway to the bound), on the arrivals' side while the lowest
    // arrival lies more than twice as far above, which adds a point to the line, then on the
    // chokes' side, so that an arrival above the crossing and a choke below it close the bracket.
    // A trial that lands on the other side than expected quadruples the uncertainty, and after
    // three such in a row the bracket is halved.
    const auto closingOnExitChoke = [&] {
        return staticBack && !chokeSought && lowerChoked && !lowerAtInlet && lowerBound > chokeBound &&
               upperBound != 0 && near.Count() == 2 && targetY < thresholdY;
    };
    const auto exitChokeTrial = [&](bool arrived) {
        const double middle = 0.5 * (lowerBound + upperBound);
        const double crossing = near.Crossing(thresholdY);
        const int landed = arrived ? 1 : -1;
        const int wasExpected = expected;
        expected = 0;
        if (upperBound - lowerBound < kResolved * upperBound || !(crossing > 0)) return middle;
        if (wasExpected != 0 && wasExpected != landed) {
            uncertainty *= 4;
            if (++surprises > 3) {
                surprises = 0;
                return middle;
            }
        } else {
            surprises = 0;
            if (arrived || wasExpected == 0)
                uncertainty = std::max(0.25 * kResolved,
                                       lastCrossing > 0 ? 0.1 * std::fabs(crossing - lastCrossing) / upperBound : 0.0);
        }
        lastCrossing = crossing;
        const double x = std::clamp(crossing, lowerBound, upperBound), step = uncertainty * upperBound;
        if (upperBound - x <= step && x - lowerBound <= step) return middle;
        expected = upperBound - x > 2 * step ? 1 : -1;
        const double trial = expected > 0 ? x + std::min(step, 0.5 * (upperBound - x))
                                          : x - std::min(step, 0.5 * (x - lowerBound));
        if (!(trial > lowerBound && trial < upperBound)) {
            expected = 0;
            return middle;
        }
        return trial;
    };
    // A P(K) at which the march left its phase is the lowest such limit, and the answer lies below
    // it: the next trial halfway down to the highest P(K) known to fall short; false where none is
    // left between.
    const auto halveBelow = [&](double& limit) {
        const double below = std::max({lowerBound, chokeBound, pj});
        if (limit == 0 || pk < limit) limit = pk;
        if (!(limit > below * (1 + kResolved))) return false;
        pk = 0.5 * (below + limit);
        return true;
    };
    // Below the lowest P(K) whose liquid flashed above a vapour's march, the vapour's trials keep
    // beneath it while there is room: a step up past it took the liquid's inlet, the state the
    // next trial's inlet started from, and the trials between, in the library's band about the
    // line, were refused at the inlet as the liquid's (100.6 F steam heated to 0.128 psia, 400 segments:
    // a secant step from its vapour's arrival at 0.9687 psia to 0.9939 psia, then every trial
    // down to the vapour's answer the liquid's, and refused as flashing at 1.2 psia).
    const auto keepBelowFlash = [&] {
        const double below = std::max({lowerBound, chokeBound, pj});
        if (flashLimit > below * (1 + kResolved) && pk >= flashLimit) pk = 0.5 * (below + flashLimit);
    };
    int chokePipe = 0;
    // The P(K) of every march that arrived above the target, for the check of an inlet's choke.
    std::vector<double> arrivals;
    int32_t pass = 0, lastPoll = 0;
    bool converged = false;
    while (!converged && pass <= LocalIterationLimit()) {
        ++pass;
        double reached = 0, chokeStatic = -1;
        int16_t position = chokedPipe;
        bool passed = false;
        try {
            passed = SolvePipe(branch, std::fabs(flow), reached, position, &chokeStatic);
        } catch (const NoGasState&) {
            // At this P(K) the pipe's cooling takes the flow to a liquid's state (a dense gas
            // cooled below its critical temperature at a high pressure): the pressure sought lies
            // below, above the highest one known to fall short. With none left between, or none
            // above the target itself, the flow cannot pass as a gas.
            if (!halveBelow(gasLimit)) throw;
            continue;
        } catch (const SteamOutOfRange& range) {
            // Expanded below the steam library's lowest pressure: the march fell past every target
            // in its range, as one that chokes short of the exit does, and the P(K) sought lies
            // above (steam at 667 F into 1.3 in x 16,764 ft to 0.31 psia: the search's first
            // P(K), at the exit's pressure, fell to 0.1 psia, and the run ended on the library's
            // refusal).
            // So did the velocity head of a static inlet that took its stagnation temperature above
            // the library's range where nothing heats the flow there (steam at 1396.6 F cooled
            // through a U-value, 6.25 lbm/s: a trial P(K) far too low reached Mach 0.65 at its
            // inlet, its T0 1513 F, and the run ended on the library's refusal of its cp).
            const int side = SteamRangeTrialSide(branch, range);
            // Water that the pipe's cooling takes to 32 F, the library's lowest temperature, does
            // so at the same place along the pipe from every P(K): the liquid's heat and cooling
            // follow its flow, not its pressure. Where it does, its pressure has fallen by the
            // same drop from the inlet's; the pressure itself is that of this trial's inlet, not
            // of the one that meets the exit, which no march finds (at the first P(K), the exit's
            // own pressure, 40 F water cooled through a U-value of 5 towards 0 F, 0.5 lbm/s
            // through 2 in x 2,000 ft to 14 psia, reached 32 F at 13.98 psia, below the exit;
            // IF-97's liquid, taken on past 32 F, meets the exit from 14.218 psia and reaches 32 F
            // at 14.202, 154 ft along, 0.017 psi down).
            if (side > 0 && range.Cold() && !range.AtInlet() && range.Pressure() > 0)
                throw WaterAtLowestTemperatureBelowInlet(
                    std::max(PipeEndStaticPressure(inletPipe, inletEnd) - range.Pressure(), 0.0));
            if (side >= 0 || (upperBound != 0 && upperBound - pk < kResolved * upperBound)) throw;
            // A P(K) below the saturation pressure of the inlet's static temperature is the vapour's
            // inlet, whose march fell short: water that flashes above it is the liquid's inlet, past
            // the vapour's answer between the two (0.96 psia steam at 100.6 F heated to 0.128
            // psia: the trials up to 0.951 psia fell below the library's range, the next, 1.141
            // psia, was the liquid, which flashed, and the search closed on the liquid's line at
            // 1.246 psia and refused the pipe as flashing, for the vapour's 0.9637 psia static).
            if (inletSaturation > 0 && pk < inletSaturation) vapourPk = std::max(vapourPk, pk);
            if (lowerBound < pk) {
                lowerBound = pk;
                lowerChoked = true;
                lowerAtInlet = false;
            }
            pk = upperBound != 0 ? 0.5 * (lowerBound + upperBound) : 1.2 * pk;
            keepBelowFlash();
            continue;
        } catch (const WaterChangesPhase& phaseChange) {
            // The water changes phase in the pipe at this P(K): no answer here, as the solver
            // models one phase. Steam that condenses as its pressure falls (above some 450 psia the
            // saturated vapour's enthalpy rises as its pressure falls, while the flow's falls)
            // keeps more superheat at a lower P(K), whose enthalpy at the inlet's temperature is
            // higher: a vapour's answer lies below, above the highest P(K) known to fall short.
            // With none left there, and for water that flashes as its pressure falls (a higher
            // P(K) raises the pressures along the pipe and, near the critical point, lowers the
            // liquid's enthalpy) or a march that changed phase below the target (it was headed
            // below it), the answer lies above. None left between this P(K) and a march that
            // arrived above the target: no P(K) keeps the water in one phase.
            if (!phaseChange.Flashes() && !vapourExhausted) condensation = phaseChange;
            if (!phaseChange.Flashes() && !phaseChange.AtInlet() && inletSaturation > 0 && inletSaturation < pj &&
                pk != liquidRetried &&
                s_.PipeEndMach(inletPipe, inletEnd) > 0 &&
                s_.PipeEndIsentropicExponent(inletPipe, inletEnd) < kVapourExponent &&
                ClearWaterPhase(inletPipe, pk, inletTemperature) < 0) {
                // The vapour's inlet of a P(K) that has the liquid's, with the exit above the saturation
                // pressure of the inlet's temperature (the liquid's side: every vapour's inlet lies
                // below it): marched again from the liquid's (above).
                liquidRetried = pk;
                s_.PipeEndMach(inletPipe, inletEnd) = 0;
                continue;
            }
            if (!phaseChange.Flashes() && phaseChange.Pressure() >= pj && !vapourExhausted) {
                if (halveBelow(condenseLimit)) continue;
                vapourExhausted = true;
            }
            // Water that flashes above a P(K) whose march of the vapour choked (beyond the exit or
            // short of it: a liquid's falling pressure flashes it before any choke) or arrived: so
            // is the answer, between the two; this P(K) lies past the saturation pressure of the inlet's
            // temperature (steam at 273.6 F, its choke at 37.17 psia: 1.2 times that, 44.6 psia, is
            // water that flashed, and the search went up through the liquid to 118 psia, where every
            // march flashed, and was refused there). So does the library's band at the line, 1e-4
            // of its temperature (3e-3 of the pressure), past which the vapour's inlet has no state:
            // steam at 156.95 F, its answer 4.390 psia static 2.9e-4 above the line, choked short
            // of the exit at 4.359 psia and flashed at 4.418, where the search went up into the
            // liquid, whose exit lies far above the back pressure, and refused the pipe as water
            // that flashes at 4.4 psia.
            const double vapourBelow = std::max(chokeBound, vapourPk);
            if (phaseChange.Flashes() && vapourBelow != 0 && vapourBelow < pk && halveBelow(flashLimit)) continue;
            if (upperBound != 0 && upperBound - pk < kResolved * upperBound) refuse(phaseChange);
            if (lowerBound < pk) {
                lowerBound = pk;
                lowerChoked = false;
            }
            phaseBelow = phaseChange;
            phasePk = pk;
            pk = upperBound != 0 ? 0.5 * (lowerBound + upperBound) : 1.2 * pk;
            continue;
        }
        if (Status() != kStatusOk) return;
        // A static back pressure is met in stagnation terms with the exit Mach number of the march
        // just made, not of the march before: so the miss is a function of P(K) alone and the
        // bounds gathered in earlier passes keep bracketing the pressure that meets it.
        if (passed) UpdateBranchExitBoundaryStagnation(branch, flow >= 0);
        if (!passed && position != 0) chokePipe = position;
        // An inlet that does not pass the flow at this P(K) returns P(K) itself, with no choke
        // point: the pressure that passes it lies above, as for a march that chokes short of the
        // exit. Taken for a choke beyond the exit, it set the choke bound, and a dense gas's inlet,
        // whose least stagnation pressure for its flow lies within 0.5 % of the pressure that
        // meets the exit (ammonia-like at Tr 1.11: 0.007 %), was reported choked at its exit.
        const bool inletChokes = !passed && chokeStatic < 0 && reached == pk;
        // (An inlet that does not pass the flow leaves its end's state the last march's.)
        if (steam && (passed || position != 0) && !inletChokes &&
            ClearWaterPhase(inletPipe, PipeEndStaticPressure(inletPipe, inletEnd),
                            PipeEndStaticTemperature(inletPipe, inletEnd)) > 0)
            vapourPk = std::max(vapourPk, pk);
        if (!passed && !inletChokes &&
            ChokeBeyondExit(branch, flow >= 0, std::fabs(flow), position, reached, chokeStatic)) {
            if (chokeBound == 0 || chokeBound < pk) chokeBound = pk;
            pk = upperBound != 0             ? 0.5 * upperBound + 0.5 * chokeBound
                 : keptBracket && pass == 1 ? kept.above
                                            : 1.2 * chokeBound;
            // Closed on the choke from below as well (a march that reaches its choke point right
            // at the exit, Mach 0.9999995 in one pass and the choke itself at the same P(K) in the
            // next: 500 marches and code 203 else).
            converged = upperBound != 0 && upperBound - chokeBound < kResolved * upperBound;
        } else if (!passed) {
            // Choked (or its pressure gone) below the target: the flow does not pass at this
            // P(K), so the pressure that meets the target lies above it. The pressure at the
            // choke point is no arrival: a search that took it for one closed on the P(K) whose
            // choke point happens to sit at the target, a low inlet pressure reported as converged.
            if (lowerBound < pk) {
                lowerBound = pk;
                lowerChoked = true;
                lowerAtInlet = inletChokes;
            }
            if (closingOnExitChoke())
                pk = exitChokeTrial(false);
            else if (upperBound != 0)
                pk = 0.5 * (lowerBound + upperBound);
            else
                pk = keptBracket && pass == 1 ? kept.above : 1.2 * pk;
            // Closed on the choke: the pressures that arrive and that choke lie closer than the
            // march resolves. A march at the P(K) of one that arrived can choke (its exit state
            // starts from the march before), and the halving then stayed on that P(K) to the
            // limit of passes (helium at 10 R, choked near its exit: code 203 after 500 marches).
            converged = upperBound != 0 && upperBound - lowerBound < kResolved * upperBound;
        } else {
            miss = pj > 0 ? std::fabs(reached - pj) / pj : 0;
            if (!chokeSought && miss < kPastThresholdMet && ExitMetPastChokeThreshold(branch, flow >= 0)) {
                chokeSought = true;
                if (!lowerChoked && lowerBound != 0) {  // an arrival below the target: above the choke
                    upperBound = upperBound != 0 ? std::min(upperBound, lowerBound) : lowerBound;
                    lowerBound = 0;
                }
            }
            if (chokeSought) miss = std::max(miss, tolerance);
            const bool above = reached > pj || chokeSought;
            const double previous = pk;
            const double signedMiss = reached - pj;
            // The exit's response to P(K): one for one until two marches have arrived, then their
            // secant. Near an isothermal limit the exit moves some hundred times as far as the
            // inlet (dP1/dP2 -> 0), where a step of the miss itself would overshoot each time and
            // leave the search to bisect.
            double slope = 1;
            if (arrivedPk > 0 && arrivedPk != pk) {
                const double secant = (signedMiss - arrivedMiss) / (pk - arrivedPk);
                if (secant > 0 && std::isfinite(secant)) slope = secant;
            }
            arrivedPk = pk;
            arrivedMiss = signedMiss;
            if (staticBack && above && (near.Count() == 0 || pk < near.LastTrial())) {
                near.Add(pk, ChokeDistance(exitPipe, exitEnd, s_.PipeEndMach(exitPipe, exitEnd), &thresholdY));
                targetY = ChokeDistance(
                    exitPipe, exitEnd,
                    BackPressureMach(exitPipe, exitEnd, std::fabs(flow), s_.JunctionBoundaryPressure(downstream)));
            }
            // The steam library's water of the marches that set the bounds: its inlet's phase.
            const int inletPhase =
                steam ? ClearWaterPhase(inletPipe, PipeEndStaticPressure(inletPipe, inletEnd),
                                        PipeEndStaticTemperature(inletPipe, inletEnd))
                      : 0;
            if (above && (upperBound == 0 || upperBound > pk)) {
                upperBound = pk;
                upperPhase = inletPhase;
            }
            if (passed && reached > pj) arrivals.push_back(pk);
            if (!above && reached < pj && lowerBound < pk) {
                lowerBound = pk;
                lowerChoked = false;
                lowerAtInlet = false;
                lowerPhase = inletPhase;
            }
            // Above the target with a choke known beneath: the pressure that meets it lies between
            // the two. A lower bound under the choke (a march that arrived, or choked, below the
            // target at a lower P(K)) tells nothing more, so the bisection goes on; a miss-based
            // step would fall back below the choke and the search would swing between the two.
            const bool towardsChoke = chokeBound != 0 && above && lowerBound <= chokeBound;
            // Between a march that choked (beyond the exit, or short of it) and the arrivals above
            // the exit, the line through the two nearest the choke. An inlet that did not pass the
            // flow is no march that choked; nor does the steam library's compressed water choke in
            // a pipe (it flashes first), whose lower bounds are trials that found no state: the
            // line through arrivals far from any choke crept towards the bound (water at Mach
            // 0.00075 over 2.1 ft, 1.35e-4 below its saturation line, whose lowest trial had no
            // liquid's static state, and at Mach 0.00024 through a U-value from 0.86 psia at rest,
            // whose lowest fell past the library's range: 1.7e-4 and 1e-6 of P(K) a trial, 500
            // trials and code 203).
            const bool liquidExit = steam && s_.PipeEndIsentropicExponent(exitPipe, exitEnd) > kVapourExponent;
            const double chokeBelow =
                liquidExit ? 0.0 : std::max(chokeBound, lowerChoked && !lowerAtInlet ? lowerBound : 0.0);
            // (A back pressure at or past the choke, targetY 0, is left to the bisection, which
            // closes on the choke.)
            // (Once the choke point is sought, its distance is the target.)
            const double y = chokeSought ? thresholdY : targetY;
            const double line = above && chokeBelow != 0 && upperBound != 0 && y > 0
                                    ? near.Meet(y, chokeBelow, upperBound)
                                    : 0.0;
            if (line != 0)
                pk = line;
            else if (towardsChoke)
                pk = 0.5 * upperBound + 0.5 * chokeBound;
            else if (chokeSought)
                pk = chokeBelow != 0 ? 0.5 * (upperBound + chokeBelow) : (1 - (bandStep *= 2)) * pk;
            else if (reached <= 0)
                pk = 1.2 * pk;
            else
                pk = std::max(pk - signedMiss / slope, 0.9 * previous);  // never more than 10 % lower
            if (above && closingOnExitChoke()) pk = exitChokeTrial(true);
            if (above && keptBracket && pass == 1 && miss >= tolerance) pk = kept.below;
            // Below the exit's stagnation pressure no P(K) passes the flow through a pipe whose
            // stagnation pressure falls along it; a cooled one's can rise (Rayleigh: cooling a
            // subsonic flow raises it), and where this march's did, the P(K) that meets the exit
            // may lie below it. Held above it, the search stayed at 1.01 times the exit (air at
            // 5.4553 lbm/s cooled through 3 transfer units in 2 in x 2 ft to 116 psia: "solved"
            // at 110.25 psia with its exit at 119.36 after codes 303 and 203, for 106.1).
            if (lowerBound != 0 && upperBound != 0) {
                if (pk < lowerBound || pk > upperBound) pk = 0.5 * (lowerBound + upperBound);
            } else if (pk <= pj && !(reached > previous)) {
                pk = 1.01 * pj;
            }
            change = RelativeChange(pk, previous);
            if (StallEndsLoop(QStringLiteral("Stagnation Pressure"), 303, change, tolerance, counter, best)) {
                if (Status() == kStatusLocalLoopFailed) return;
                break;
            }
            // Settled when the exit is met as well: near an isothermal limit a P(K) settled to the
            // tolerance can still leave the exit a few tenths of a per cent off. Once the pressures
            // that arrive above and below the exit lie closer than kResolved, the march cannot
            // tell them apart (its own rounding moves its exit more), and the search ends there;
            // so it does on a jump of the march (a march too coarse to meet the exit: reported
            // below). Closing on a choke by halving, the search ends as it settles: the pipe cannot
            // reach the exit, whose miss then tells nothing (on the line it goes on to the exit).
            const double below = std::max(lowerBound, chokeBound);
            const bool resolved = below != 0 && upperBound != 0 && upperBound - below < kResolved * upperBound;
            // Closed on the jump from the vapour's arrivals below the target to the liquid's above
            // it: a static inlet of the steam library's water whose stagnation pressure lies above
            // its line has both states there, and no P(K) passes the flow to the exit in one
            // phase; the liquid's states that would meet it lie at the line, where it flashes (212
            // F water into 14.696 psia, its line's pressure: the vapour's arrivals of P(K) up to
            // 14.7308 psia came 5 % short of the exit, the liquid's above it at once, and the
            // search, closed between, asked "Stagnation Pressure -- Code # 203").
            if (resolved && !(miss < tolerance) && lowerPhase > 0 && upperPhase < 0 && lowerBound >= chokeBound)
                throw WaterChangesPhase(SteamSaturationPressure(PipeEndStaticTemperature(inletPipe, inletEnd)), true);
            // Closed on a vapour's condensation below the exit beneath the liquid's arrivals above
            // it, at a P(K) that has the liquid's inlet as well: the two phases' marches bound
            // nothing between them, and the liquid's answer lies below that P(K) (0.88 F
            // subcooled water at 329.109 F cooled by 0.080656 Btu/s-ft2 to 97.62 psia: the first
            // P(K), at the exit, had only the vapour's inlet, which did not pass the flow; the
            // next, 117.14 psia, took the vapour's again, Mach 0.56 at 95.97 psia static, which
            // condensed at 83.1 psia; every P(K) above it the liquid's, arriving above the exit,
            // and the pipe was refused as steam that condenses, where the liquid meets the exit
            // from 103.042 psia). The search goes on below from the liquid's last arrival.
            if (resolved && !(miss < tolerance) && !liquidSought && staticInlet && phaseBelow &&
                !phaseBelow->Flashes() && lowerBound == phasePk && lowerBound >= chokeBound && upperPhase < 0 &&
                ClearWaterPhase(inletPipe, phasePk, inletTemperature) < 0) {
                liquidSought = true;
                phaseBelow.reset();
                lowerBound = 0;
                lowerChoked = lowerAtInlet = false;
                pk = std::max(previous - signedMiss / slope, 0.9 * previous);
                change = RelativeChange(pk, previous);
                continue;
            }
            converged = change < tolerance && (miss < tolerance || resolved || (towardsChoke && line == 0));
        }
        if (gasLimit != 0 && pk >= gasLimit) pk = 0.5 * (std::max({lowerBound, chokeBound, pj}) + gasLimit);
        keepBelowFlash();
        if (condenseLimit != 0 && !vapourExhausted && pk >= condenseLimit) {
            // Marches that fell short below the steam's condensing P(K): a vapour's answer lies
            // between, or, with none left there, a liquid's above.
            const double below = std::max({lowerBound, chokeBound, pj});
            if (condenseLimit > below * (1 + kResolved)) {
                pk = 0.5 * (below + condenseLimit);
            } else {
                vapourExhausted = true;
                lowerBound = std::max(lowerBound, condenseLimit);
                lowerChoked = false;
                pk = upperBound != 0 ? 0.5 * (lowerBound + upperBound) : 1.2 * lowerBound;
            }
        }
        if (pass == 1 || pass - lastPoll > 5) {
            lastPoll = pass;
            if (CheckForCancel()) return;
        }
    }

    // Closed on a P(K) whose water changed phase, below one that arrived above the exit without
    // meeting it (missed by more than the search's tolerance): the water cannot pass in one phase.
    // Within the 1 % of an arrival that is asked about no further, such a miss was reported as the
    // pipe's answer (212 F water given at 0.1 lbm/s into 14.696 psia, 2 in x 100 ft: arrived at
    // 14.748 psia, 0.35 % above, the library's saturated liquid below that), and the exit's state,
    // refused at the back pressure after the search, ended the run with no word of the solution.
    // A choke above it bounds the search from below instead: the P(K) found is that choke's (steam
    // 11 F superheated at 36 psia, heated, 1.07 lbm/s through 2.7 in x 150 ft: a trial at 13.4
    // psia condensed at 6.7 psia by its velocity near its choke, and the search, closed on the
    // choke at 37.17 psia, was refused "the steam condenses").
    if (phaseBelow && std::max(lowerBound, chokeBound) == phasePk && miss > tolerance) refuse(*phaseBelow);
    // Closed on the least stagnation pressure that passes the flow at the inlet's static
    // temperature, with the exit still above the target: the inlet's state lies past that least
    // pressure, at a lower static pressure and a higher Mach number (helium cooled at Mach 0.885
    // in, beyond the least P0's Mach 0.866 at its k of 5/3; the pipe was reported choked at the
    // least P0's inlet, 2 % high, with its exit above the choke state).
    bool farChoked = false;
    if (converged && lowerAtInlet && upperBound != 0 && miss >= tolerance && arrivedMiss > 0 && entryPipe == 0 &&
               s_.JunctionKind(adjusted) == pipe::kAssignedFlowJunction &&
               upperBound - lowerBound < kResolved * upperBound) {
        if (!SolveFarSideInlet(flow, branch, adjusted, upperBound, chokePipe, miss, farChoked)) return;
    }

    // Closed between a march that choked and one that arrived above the exit without meeting it:
    // the back pressure lies between the pressure at which the march reaches its choke threshold
    // (Mach 0.995) at the pipe's end and the choke point of its flow, which it cannot reach (its
    // steps end at the threshold), so the pipe chokes at its exit. Reported so, with its choke
    // state, not as an exit at another pressure.
    const bool chokesAtExit = lowerChoked && upperBound != 0 && miss >= tolerance &&
                              upperBound - lowerBound < kResolved * upperBound;
    if (chokesAtExit && !lowerAtInlet && entryPipe == 0)
        exitChokeBracket_ = ExitChokeBracket{branch, adjusted, flow, lowerBound, upperBound};
    const bool metPastThreshold = chokeSought && chokePipe != 0;
    s_.PipeChoked(branch) = (chokeBound != 0 && 0.995 * pk <= chokeBound) ||
                                    (chokesAtExit && farSideInlet_ != adjusted) || farChoked || metPastThreshold
                                ? kTrue
                                : kFalse;
    // A choke found at the inlet's own (the search closed on the least P(K) that passes the flow,
    // every march above it arriving above the exit) is a choke at the exit only where the march
    // from it reaches the choke at the pipe's end. Cooled pipes of a flow near its inlet's choke
    // have marches that pass from there, slowing down as the cooling takes the flow, and above it
    // P(K)s that choke at the exit, whose highest is the answer: a constant-Z gas (Z 1.464) cooled
    // through a U-value was reported choked at 290 psia, where it chokes from 313 to 343.2, with
    // its exit at the sonic state of the march's end (218 psia) where the march ends at 240 psia,
    // Mach 0.92, and a table of two rows.
    if (s_.PipeChoked(branch) == kTrue && ((chokesAtExit && lowerAtInlet) || farChoked) && staticBack &&
        entryPipe == 0 && !arrivals.empty()) {
        if (!ChokeReachesExit(flow, branch, pk)) {
            if (Status() != kStatusOk) return;
            bool met = false;
            double leastExit = 0;
            if (!ChokingInletAbove(flow, branch, adjusted, arrivals, pk, met, leastExit)) {
                if (Status() != kStatusOk) return;
                throw NoPassToBackPressure(leastExit);
            }
            if (Status() != kStatusOk) return;
            farSideInlet_ = 0;
            s_.PipeChoked(branch) = met ? kFalse : kTrue;
            chokePipe = met ? 0 : std::abs(s_.BranchPipes(branch, flow > 0 ? s_.BranchPipeCount(branch) : 1));
            miss = 0;
        }
    }
    if (entryPipe != 0) pk = entryPressure;
    if (s_.PipeChoked(branch) == kTrue && chokePipe != 0) {
        MarkBranchPipes(branch, chokePipe, 0);
        const int last = std::abs(s_.BranchPipes(branch, flow > 0 ? s_.BranchPipeCount(branch) : 1));
        chokedPipe = static_cast<int16_t>(chokePipe != last ? chokePipe : 0);
    } else {
        MarkBranchPipes(branch, entryPipe, 0);
        s_.PipeChoked(branch) = BranchHasMarkedPipe(branch) ? kTrue : kFalse;
        chokedPipe = 0;
    }
    if (pass > LocalIterationLimit()) {
        ReportLimitReached(QStringLiteral("Stagnation Pressure"), 203, change, tolerance);
    } else if (s_.PipeChoked(branch) == kFalse && miss > kArrivalTolerance) {
        ReportLimitReached(QStringLiteral("Stagnation Pressure"), 203, miss, kArrivalTolerance);
    }
}

}  // namespace kaw::compressible
