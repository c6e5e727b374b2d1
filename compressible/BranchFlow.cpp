// Branch flows: the flow that meets a branch's end pressures (bracketed, with bisection when a
// trial chokes), the quadratic resistance of each free branch, and one step's new branch flow.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

namespace kaw::compressible {

using namespace math;

namespace {

// A march arrives at the downstream pressure when it ends within this share of it. A back
// pressure beyond the choke leaves every arrival above it by at least the pressure change between
// the march's choke threshold (Mach 0.995) and the sonic point, some 0.5 %.
constexpr double kMetTolerance = 1e-3;
// A flow step this small (relative) is rounding: the march cannot tell the flows apart.
constexpr double kRoundingSteps = 1e-10;
// Flows this close (relative) below and above a choke that the march meets along the pipe are the
// choke's to the march's resolution: a march at a peak of the Mach number passes and chokes in turn
// over flows 1e-8 apart, as its states start from those of the trial before.
constexpr double kChokeResolved = 1e-8;
// The step from a flow whose exit lies close to its choke to a second one (relative).
constexpr double kProbeStep = 1e-5;
// A flow that settles below its choke threshold is the choked flow where a flow this much above it
// (relative) chokes, and 0.1 % more flow (kChokedShare) chokes as well.
constexpr double kChokeConfirmed = 2 * kProbeStep;
constexpr double kChokedShare = 1e-3;
// The doublings of a flow that the pipe's cooling takes out of the gas state before that stands.
constexpr int kMostDoublings = 40;
// The halvings of a flow whose exit does not rise above its inlet in a branch whose back pressure
// lies above it (ExitRisesToBackPressure) before no flow is taken to rise: at a low Mach number the
// rise, or the loss, goes as M^2 with a sign of its own, so that below 1/4096 of a flow whose
// friction outweighed its cooling (Mach 0.1 at the start) no flow rises that a larger one did not.
constexpr int kMostRisingHalvings = 12;
// The search for the least exit of the flows that pass (FlowBelowLeastExit): halvings of the flow
// below the smallest that passed while each leaves the exit lower still, and golden-section steps,
// to a bracket this narrow (relative).
constexpr int kMostLeastExitHalvings = 12;
constexpr int kMostLeastExitSteps = 40;
constexpr double kLeastExitResolved = 1e-3;

// The next trial of a rising branch's flow search after a trial that passed: law, the flow whose
// exit meets the target on the law of the trials' rises (RisingExitLaw; NaN where none rose), where
// it lies strictly inside the bracket of the largest flow that fell short (lowFlow, 0 while none
// did) and the smaller of the smallest that arrived above the target (highFlow) and the smallest
// that choked; else false position between the bracket's flows on their misses (lowMiss, highMiss:
// the drop less the drop to meet, of either sign), kept within its middle 80 % (halfway where it is
// not), halfway to a choked flow, or half the flow where nothing lies below.
double RisingExitStep(double law, double m, double lowFlow, double lowMiss, double highFlow, double highMiss,
                      double chokeFlow) {
    const double above = highFlow > 0 && (chokeFlow == 0 || highFlow < chokeFlow) ? highFlow : chokeFlow;
    if (law > lowFlow && (above == 0 || law < above)) return law;
    if (above == 0) return 2 * m;  // the law failed with no flow above: more flow
    if (lowFlow == 0) return 0.5 * std::min(m, above);
    if (above == highFlow && highMiss != lowMiss) {
        const double line = lowFlow - lowMiss * (highFlow - lowFlow) / (highMiss - lowMiss);
        const double margin = 0.1 * (highFlow - lowFlow);
        if (line > lowFlow + margin && line < highFlow - margin) return line;
    }
    return 0.5 * (lowFlow + above);
}

// The refusal of a branch whose exit rises above its inlet (ExitRisesToBackPressure) where no flow
// reaches the back pressure (psia) from the inlet's static pressure: no trial's exit rose above the
// inlet (highest 0), or the highest exit a flow reached lies below it, where the flow chokes
// (atChoke) or where more flow rises less; lessCoolsOut where the flows below those that stay a gas
// were cooled out of it (a heat flux takes the more heat from a pound the less flow there is, so
// that the exit peaks at the least flow that stays a gas).
RunTimeError NoFlowRisesToExit(double backPressure, double inlet, double highest, bool atChoke,
                               bool lessCoolsOut = false) {
    const QString start =
        QStringLiteral("No flow from the inlet reaches the exit pressure of %1 psia: ").arg(backPressure, 0, 'f', 3);
    QString why;
    if (!(highest > inlet))
        why = QStringLiteral("it lies above the inlet's %1 psia, and the pipe's friction takes more pressure than its "
                             "cooling gives back at every flow").arg(inlet, 0, 'f', 3);
    else if (atChoke)
        why = QStringLiteral("the pipe's cooling raises the pressure of the flow above the inlet's %1 psia, but to at "
                             "most %2 psia at the exit before the flow chokes")
                  .arg(inlet, 0, 'f', 3)
                  .arg(highest, 0, 'f', 3);
    else
        why = QStringLiteral("the pipe's cooling raises the pressure of the flow above the inlet's %1 psia by %2 psi "
                             "at most of the flows tried, and its friction takes more than the cooling gives back at "
                             "more flow%3")
                  .arg(inlet, 0, 'f', 3)
                  .arg(highest - inlet, 0, 'g', 3)
                  .arg(lessCoolsOut ? QStringLiteral(", while less flow is cooled out of its gas states") : QString());
    return RunTimeError(RunTimeError::kInvalidCall, (start + why).toStdString());
}

// The refusal of a flow search whose trials closed on a flow past the steam library's range (the
// flows below it too little for the pipe, those above too much): water at 32 F, its lowest
// temperature, is so at every flow that would reach the exit (target, psia), whose pressure those
// last trials reach 32 F at, their place moving with the flow (40 F water cooled through a U-value
// towards 0 F from 30 psia to 14 psia through 2 in x 2,000 ft: the flows up to 4.95 lbm/s reach
// 32 F above 14 psia, more falls below it first; the trials once named a flow of 3.61 lbm/s at
// 23.6 psia). Past the other bounds, the last trial's refusal.
[[noreturn]] void ThrowPastRange(const SteamOutOfRange& range, double target) {
    if (range.Cold() && target > 0) throw WaterAtLowestTemperatureBeforeExit(target);
    throw range;
}

// The refusal of a branch whose flows that pass its inlet all leave its exit above the back
// pressure (psia), the lowest of those tried at lowest, while more flow chokes at the inlet.
RunTimeError NoFlowPassesInletToBackPressure(double backPressure, double lowest) {
    return RunTimeError(RunTimeError::kInvalidCall,
                        QStringLiteral("No flow from the inlet reaches the exit pressure of %1 psia: at the flows that "
                                       "pass the inlet the pipe's exit lies above it (%2 psia and more at those "
                                       "tried), and more flow chokes at the inlet")
                            .arg(backPressure, 0, 'f', 3)
                            .arg(lowest, 0, 'f', 3)
                            .toStdString());
}

}  // namespace

double CompressibleSolver::SolveBranchFlow(int branch) { return SolveBranchFlow(branch, FlowBracket{}); }

double CompressibleSolver::SolveBranchFlow(int branch, const FlowBracket& start) {
    const double rise = s_.BranchPressureRise(branch);
    const double p1 = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(branch, 1)));
    const double p2 = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(branch, 2)));
    // A cooled branch whose exit rises above its static inlet runs from end 1 (its exit's rise
    // over the inlet grows with the flow: the flow sought lies above a trial that arrives short).
    const bool rising = ExitRisesToBackPressure(branch);
    const bool fromEnd2 = BranchRunsFromEnd2(branch, s_.PipeMassFlow(branch));
    const double upstream = fromEnd2 ? p2 : p1, downstream = fromEnd2 ? p1 : p2;
    // A static back pressure is met as a static pressure at the end of the march: its stagnation
    // value moves with the exit Mach number, which near choking changes faster than the flow.
    const int downstreamJunction = std::abs(s_.BranchEndJunctions(branch, fromEnd2 ? 1 : 2));
    const bool staticBack = IsPressureJunction(downstreamJunction) && !IsStagnationBoundary(downstreamJunction);
    // A static inlet's stagnation pressure moves with the flow: a trial's drop, and the drop that
    // it is to meet, start from the stagnation pressure of its own march. From the one of the
    // march before the search, its velocity head stood in every trial's drop and in the target's
    // (76 lbm/s of 300 F water through 2 in: 22.7 psi, against a drop of 1 psi to a 999 psia exit
    // from 1000 psia), and the quadratic law's steps closed some 6 % of the miss each, in 240
    // marches.
    const int upstreamJunction = std::abs(s_.BranchEndJunctions(branch, fromEnd2 ? 2 : 1));
    const bool staticInlet = IsPressureJunction(upstreamJunction) && !IsStagnationBoundary(upstreamJunction);
    const double targetDrop =
        upstream + rise - (staticBack ? s_.JunctionBoundaryPressure(downstreamJunction) : downstream);
    if (targetDrop == 0) return 0;
    const double target = upstream + rise - targetDrop;  // the pressure the march arrives at
    // A rising branch: its inlet's static pressure (with the branch's rise), the law of the trials'
    // rises over it, the highest exit a trial that passed reached, and the trials in a row whose
    // exit did not rise above the inlet.
    const double inletStatic = rising ? s_.JunctionBoundaryPressure(upstreamJunction) + rise : 0;
    RisingExitLaw risingLaw;
    double highestExit = 0;
    int risingHalvings = 0;
    // A rising branch whose exit lies above the back pressure at the least flow that passes (the
    // trials closed on it from above, every one arriving above the target) is sought past its
    // exit's peak, where the exit falls with the flow (falling): the friction's side, searched as
    // a branch whose exit lies below its inlet. A heat flux takes the more heat from a pound of gas
    // the less flow there is, and cools a small flow out of the gas state: CO2 of Redlich-Kwong Z
    // from 100 psia static, 240.33 F, cooled by 149.4 Btu/s-ft2 through 2 in x 5 ft, reaches its
    // highest exit, 108.92 psia, at the least flow that stays a gas, 4.2807 lbm/s, and 103.582 psia
    // at 9.0219, where it was refused saying that no flow reaches 103.582 psia. Its trials that
    // passed, each with the target less its exit (risingTrials).
    bool falling = std::find(fallingBranches_.begin(), fallingBranches_.end(), branch) != fallingBranches_.end();
    std::vector<std::pair<double, double>> risingTrials;
    double marched = 0;  // the flow of the last trial marched
    // Whether that march passed (as a gas, within the steam library's range), its exit and position.
    bool lastPassed = false;
    double lastExitPressure = 0;
    int16_t lastPosition = 0;
    MarchStates kept;    // those of the last trial that passed
    const int lastPipe = std::abs(s_.BranchPipes(branch, fromEnd2 ? 1 : s_.BranchPipeCount(branch)));

    double m = std::fabs(s_.PipeMassFlow(branch)), previous = 0;
    // The flow iteration's first pass marched this flow from the same states: its march is the
    // first trial's (a dense steam-like gas's Mach-number march at 0.01 takes L/11 segments, 513
    // evaluations of its states, and its flow of 13453 lbm/s was marched twice in each of its two
    // flow iterations).
    if (start.low == 0 && resistanceMarch_.branch == branch && resistanceMarch_.flow == m &&
        resistanceMarch_.inputs == MarchInputs(branch, fromEnd2)) {
        marched = m;
        lastPassed = true;
        lastExitPressure = resistanceMarch_.exitPressure;
        lastPosition = resistanceMarch_.position;
    }
    resistanceMarch_ = PassedMarch{};
    // Brackets: a flow, and the drop it gave less the one it was to meet (the target less the
    // flow's arrival); a search given its bracket starts inside it.
    double lowFlow = start.low, lowDrop = start.lowMiss, highFlow = start.high, highDrop = start.highMiss;
    double chokeFlow = start.choke;                               // the smallest trial flow that choked
    if (start.low > 0)
        m = start.high > 0 ? start.low - start.lowMiss * Div(start.high - start.low, start.highMiss - start.lowMiss)
                           : 0.5 * (start.low + start.choke);
    // Whether that flow choked at the inlet (ChokedAtBranchInlet); of the last flow that passed, its
    // arrival and whether its exit lay near its choke threshold; the lowest arrival of those that
    // passed.
    bool chokeAtInlet = false, keptNearChoke = false;
    double keptArrival = 0, lowestArrival = 0;
    std::vector<std::pair<double, double>> arrivals;  // each flow that passed, with its arrival
    double coldFlow = 0;  // the largest trial flow that the pipe's cooling took out of the gas state
    // The smallest trial flow whose water flashed to steam (or steam condensed) below the target,
    // and its change of phase.
    double flashFlow = 0;
    std::optional<WaterChangesPhase> flash;
    // The same of a trial whose velocity head took the water's enthalpy below the library's range
    // in a pipe that does not cool it: too much flow, as one that flashed (its refusal, where it
    // was the smallest such flow).
    std::optional<SteamOutOfRange> tooFast;
    // The last trial whose heat transfer took the steam library's water out of its range (a trial
    // flow too small, as one cooled out of a gas): the run's end where no flow passes.
    std::optional<SteamOutOfRange> pastRange;
    // The same of steam that condensed in its cooling, or of water that its heating flashed.
    std::optional<WaterChangesPhase> condensed;
    const auto noStateLeft = [&] {
        if (pastRange) ThrowPastRange(*pastRange, target);
        if (condensed) throw *condensed;
        throw NoGasStateOf(lastPipe);
    };
    bool met = false;  // the last march arrived at the downstream pressure
    // The flow whose march came nearest the downstream pressure, with its miss, and whether the
    // search has gone back to it.
    double nearestFlow = 0, nearestMiss = 0;
    bool backToNearest = false;
    int stopPipe = 0;
    // The two largest flows that passed with their exit's distance to the choke, and the distance
    // of the march's choke threshold.
    ChokeLine near;
    double thresholdY = 0;
    // The trials that passed with the back pressure clearly short of their choke threshold
    // (clearlyShort), each with its exit's distance beyond the back pressure's (beyond, below): the
    // line through the two largest meets 0 near the flow sought. The line on the distances
    // themselves (near) meets the aim of the last trial, which moves with the flow: where it moves
    // nearly as fast as the exit's own distance, the steps close a small share of the miss each.
    // Steam from 0.468 psia static at 399.2 F, cooled by 0.037 Btu/s-ft2 through 4.377 in x 16.458
    // ft to 0.4115 psia, closed a third a step, 29 marches in its first flow iteration (114,462
    // state evaluations at 100 segments); methane of Redlich-Kwong Z cooled by 167.2 Btu/s-ft2
    // through 2 in x 5 ft from 100 psia static, 240.33 F, to 101.391 psia, searched past its exit's
    // peak (falling), 9 % a step, and its stall detector asked "Flow Rate -- Code # 308". Nearer
    // the threshold the line to the aim stands: ethane to an exit at Mach 0.9949, its search ended
    // just short of the back pressure on this line, and the next flow iteration's probe a step
    // above (kProbeStep) met it past the threshold, sought the choke, and the iterations went
    // between the two flows to their limit ("Flow rate did not converge").
    ChokeLine beyondLine;
    // The distance the search aims at, of the last flow that passed: near the choke the exit falls
    // ever faster with the flow, while its distance to the choke falls about linearly. The
    // distance of the static back pressure's state of that flow where it lies short of the choke
    // threshold (targetShort; by more than 0.3 % of its Mach number, ClearlyShortDistance: clearlyShort), else the threshold's;
    // and each bracket's distance beyond it (lowY > 0 > highY; NaN while unknown), with the side
    // the last bracket step replaced (-1 low, 1 high) for the Illinois step. The aim at the back
    // pressure's own distance is the search's speed, not its answer: aimed at the threshold's
    // distance, the same flows to the search's tolerance (the sweep's to its rounding, the
    // verdict's probes below undone as well), the steam-like pipe of near_choke_cases.csv in 43,
    // 35 and 30 cancel polls for 24 at 20, 100 and 400 segments (its work test holds it to 24).
    double aimY = 0;
    bool targetShort = false, clearlyShort = false;
    double lowY = std::nan(""), highY = std::nan("");
    int lastSide = 0;
    // Met past its choke threshold short of a choke point beyond it, the pipe is choked at its exit
    // (ExitPastChokeThreshold): from then on the flow sought is the one whose march reaches the
    // choke point at the exit, above every flow whose march arrives; the relative step up while no
    // flow is known to choke (doubled at each use).
    bool chokeSought = false;
    double bandStep = kProbeStep / 2;
    // A flow between the largest that passed (lo) and the smallest that choked (hi): the flow whose
    // march just reaches its aim at the exit lies where the line through the two passed flows
    // nearest it meets the aim's distance (the choked Redlich-Kwong project);
    // chokeLine gives 0 where the line leaves the bracket, towardsChoke then halfway. A flow that
    // passed short of the target's drop while one above it choked meets the target or its choke,
    // whichever comes first.
    const auto chokeLine = [&](double lo, double hi) { return near.Meet(aimY, lo, hi); };
    const auto towardsChoke = [&](double lo, double hi) {
        const double line = chokeLine(lo, hi);
        return line > 0 ? line : 0.5 * (lo + hi);
    };
    // The flow that settled short of the exit and of its choke threshold (settled), while the flow
    // marched is its 0.1 % more or a step more, to show that it chokes; verifiedFlow: the last
    // settled flow whose 0.1 % more choked.
    enum { kNotProbing, kProbingShare, kProbingStep } probing = kNotProbing;
    double settled = 0, verifiedFlow = 0;
    const double tolerance = 1e-6;
    int16_t counter = -1;
    double best = 0, error = 0;
    bool converged = false;
    // Closed from above on the least flow that passes (cooled out, or choked where the cooling
    // takes its sound speed down, below it), no trial arriving between the inlet and the target:
    // the exit at the least flow lies above the target, and the flow sought is where it falls to
    // it, above the largest flow that arrived above the target and below the smallest beyond it
    // that arrived below.
    const auto turnFalling = [&] {
        falling = true;
        fallingBranches_.push_back(branch);
        converged = false;
        lowFlow = highFlow = 0;
        for (const auto& [flow, short_] : risingTrials) {
            if (short_ < 0 && flow > lowFlow) {
                lowFlow = flow;
                lowDrop = short_;
            }
        }
        for (const auto& [flow, short_] : risingTrials) {
            if (short_ >= 0 && flow > lowFlow && (highFlow == 0 || flow < highFlow)) {
                highFlow = flow;
                highDrop = short_;
            }
        }
        if (chokeFlow > 0 && chokeFlow < lowFlow) chokeFlow = 0;
        lowY = highY = std::nan("");
        lastSide = 0;
        beyondLine = ChokeLine{};
        previous = m;
        // No trial above the target (the search turned on two that fell short, the larger the
        // lower): the flow sought lies between the largest flow cooled out and the smallest that
        // arrived short, and a choke above that is no bound of it.
        if (lowFlow == 0 && highFlow > 0) {
            if (chokeFlow > highFlow) {
                chokeFlow = 0;
                chokeAtInlet = false;
            }
            m = 0.5 * (coldFlow + highFlow);
            return;
        }
        m = highFlow > 0    ? lowFlow - lowDrop * Div(highFlow - lowFlow, highDrop - lowDrop)
            : chokeFlow > 0 ? towardsChoke(lowFlow, chokeFlow)
                            : 2 * lowFlow;
    };
    int32_t i = 0;
    while (!converged && i <= LocalIterationLimit()) {
        ++i;
        double exitPressure = 0;
        int16_t position = 0;
        bool cooledOut = false, flashed = false;
        bool passed = false;
        double staticDrop = 0, staticToMeet = 0;  // of a static inlet to a static back pressure
        double chokeStatic = -1;
        try {
            if (m == marched && lastPassed) {
                // The flow just marched, marched again: the same march (a false position whose
                // trial met the target to the exit's own rounding returns that trial, and a later
                // flow iteration's search starts where the static drops' law returns its start).
                // Its exit's static back pressure in stagnation terms as that march leaves it.
                UpdateBranchExitBoundaryStagnation(branch, !fromEnd2);
                exitPressure = lastExitPressure;
                position = lastPosition;
                passed = true;
            } else {
                marched = m;
                lastPassed = false;
                passed = SolvePipe(branch, m, exitPressure, position, &chokeStatic);
                lastPassed = passed && Status() == kStatusOk;
                lastExitPressure = exitPressure;
                lastPosition = position;
            }
        } catch (const NoGasState&) {
            cooledOut = true;
        } catch (const SteamOutOfRange& range) {
            const int side = SteamRangeTrialSide(branch, range, target);
            if (side == 0) throw;
            if (side < 0) {
                // Below the range where no cooling takes it there: the static enthalpy h0 - V^2/2
                // of a flow far too large (compressed water at 1378 psia, 325 F, heated by 0.001
                // Btu/s-ft2 through 1.3 in x 80,198 ft, the flow unknown, 1.2327 lbm/s: a trial
                // flow of some 12 times that came to -150 Btu/lbm at 613 psia, and the run ended on
                // the library's refusal).
                flashed = true;
                if (flashFlow == 0 || m < flashFlow) {
                    flashFlow = m;
                    tooFast = range;
                    flash.reset();
                }
            } else {
                cooledOut = true;
                pastRange = range;
                condensed.reset();
            }
        } catch (const WaterChangesPhase& phase) {
            // Steam that condensed where the pipe's cooling cannot take it to its saturation line,
            // below the target pressure: the trial fell past the target, too much flow, its
            // velocity head taking it to the line (steam from 3.18 psia, 433 F, to 3.14 psia
            // through 2.8 in x 20,000 ft, cooled by 1.2e-6 Btu/s-ft2: a trial some twice its flow
            // expanded to 0.1 psia and condensed there, and the run was refused as condensed by
            // its cooling). (A Mach-number march's step meets the line at the state of its end
            // Mach number, wherever that lies: from a quarter of its flow steam cooled by 350
            // Btu/lbm met it at 0.32 psia, below its exit's 0.56.)
            // Above the target, steam that condensed where it would keep its superheat at rest
            // (VelocityHeadCondenses) was taken to its line by its velocity head: too much flow as
            // well (steam from 43.36 psia, 306.8 F, through 1.46 in x 66.3 ft to 9.35 psia: trials
            // of some 1.4 times its 0.4295 lbm/s met the line at 12.7 psia on the way to their
            // choke, and the run was refused as condensed, where the flow given passes).
            const int side = PhaseChangeTrialSide(branch, phase, m, target);
            if (side > 0) {
                // Steam that condenses in a pipe that cools it: too little flow for its cooling
                // (1.82 psia, 637.8 F steam, 515 F superheated, cooled by 0.125 Btu/s-ft2 through
                // 0.68 in x 21.7 ft: a trial of some half its flow of 0.00488 lbm/s lost 240
                // Btu/lbm and condensed at 1.8 psia, which ended the run); and water that its
                // heating flashed above the target (62.7 F water from 0.82 psia heated by 97.9
                // Btu/s-ft2 through 2.27 in x 2.43 ft to 0.77 psia, 9.058 lbm/s: a smaller trial
                // flashed at 0.8 psia, and the run was refused as flashing).
                cooledOut = true;
                condensed = phase;
                pastRange.reset();
            } else {
                // Water that flashes below the target pressure fell past it as a liquid: too much
                // flow, and so did steam that condensed there or by its velocity head. At or above
                // it otherwise, every flow that reaches the target changes phase on the way.
                if (side == 0) throw;
                flashed = true;
                if (flashFlow == 0 || m < flashFlow) {
                    flashFlow = m;
                    flash = phase;
                    tooFast.reset();
                }
            }
        }
        if (Status() != kStatusOk) return 0;
        if (passed && !cooledOut && !flashed) SaveMarchStates(branch, m, kept);
        if (position != 0) stopPipe = position;
        double drop = 0, dropToMeet = targetDrop, miss = 0, beyond = std::nan(""), arrival = 0;
        met = false;
        if (cooledOut) {
            // Too little flow for the pipe's cooling: the flow lies above it and above the largest
            // flow that fell short of the target drop, below the smallest that choked or the
            // smallest that arrived above the target drop. From the flow that fell short, not from
            // this one: a pipe cooled so hard that its exit lies above its inlet at the first flow
            // (the quadratic law then halves it) cooled out at half that flow, and doubling it
            // came back to the flow that fell short, a change of nothing that ended the search
            // there as if it had converged (air cooled by 155 Btu/s-ft2 "solved" at 6.8 lbm/s with
            // its exit above its inlet, for 58.7 lbm/s).
            coldFlow = std::max(coldFlow, m);
            // (Or below the smallest that flashed, or that fell past the target, too much for it.)
            double above = chokeFlow > 0 ? chokeFlow : highFlow;
            if (flashFlow > 0 && (above == 0 || flashFlow < above)) above = flashFlow;
            const double fellShort = std::max(m, lowFlow);
            if (above > 0 && !(above - fellShort > tolerance * above)) {
                // (Turned past the peak on trials short of the target, none above it: no flow
                // that stays a gas reaches the back pressure.)
                if (rising && falling && lowFlow == 0 && highestExit > inletStatic)
                    throw NoFlowRisesToExit(target, inletStatic, highestExit, false, coldFlow > 0);
                if (!(rising && !falling && lowFlow == 0 && highestExit > target)) noStateLeft();  // none passes between
                turnFalling();
                if (CheckForCancel()) return 0;
                continue;
            }
            m = above > 0 ? 0.5 * (fellShort + above) : 2 * fellShort;
        } else if (flashed) {
            // Between it and the largest flow that fell short of the target's drop or that the
            // pipe's heat transfer took out of one phase or range, too little for it (none:
            // halved). From the first alone, 40 F water cooled through a U-value towards 0 F from
            // 60 psia to 38 psia through 2 in x 2,000 ft went round the same three trials (3.04
            // lbm/s, cooled to 32 F; 5.10, the same; 6.13, at 32 F below 38 psia) until the flow
            // iterations gave up.
            const double below = std::max(lowFlow, coldFlow);
            if (!(flashFlow - below > tolerance * flashFlow)) {  // none passes between
                if (tooFast) ThrowPastRange(*tooFast, target);
                throw *flash;
            }
            m = 0.5 * (below + flashFlow);
        } else if (!passed) {
            // Back towards the last flow that passed (a rising branch's inlet, or its pipe where the
            // Mach number peaks, choked: halfway back, the law's flow where it lies between).
            if (chokeFlow == 0 || m < chokeFlow) {
                chokeFlow = m;
                chokeAtInlet = ChokedAtBranchInlet(branch, fromEnd2, chokeStatic, exitPressure);
            }
            m = rising && !falling ? 0.5 * (std::max(previous, lowFlow) + chokeFlow) : towardsChoke(previous, chokeFlow);
        } else {
            const int exitEnd = PipeEndAtJunction(lastPipe, downstreamJunction);
            const double reached = staticBack ? PipeEndStaticPressure(lastPipe, exitEnd) : exitPressure;
            double thresholdRatio = 1;
            const double y =
                ChokeDistance(lastPipe, exitEnd, s_.PipeEndMach(lastPipe, exitEnd), &thresholdY, &thresholdRatio);
            if (near.Count() == 0 || m > near.LastTrial()) near.Add(m, y);
            keptArrival = reached;
            keptNearChoke = EndNearChokeThreshold(lastPipe, exitEnd, 0.99);
            if (lowestArrival == 0 || reached < lowestArrival) lowestArrival = reached;
            arrivals.emplace_back(m, reached);
            aimY = thresholdY;
            targetShort = clearlyShort = false;
            if (staticBack) {
                // Where the back pressure's distance lies short of the threshold's, the pipe
                // reaches it before it chokes, whatever the flow that last choked (near the choke
                // a steam-like gas's exit fell from 53 to 41 psia within 1e-5 of the flow, and the
                // search that ended on the flow's tolerance 0.6 % below a flow that choked reported
                // it choked with its exit above the sonic point).
                // A flow just above the least that stays a gas leaves its pipe near absolute zero,
                // and the state of its stagnation enthalpy at a back pressure below its exit may
                // lie colder still, out of the gas: the back pressure lies past that flow's states,
                // at its choke as far as the aim goes (air cooled by 101.8 Btu/s-ft2 through 2 in
                // x 5 ft from 100 psia static, 240.33 F, to 100.331 psia: a trial of 1.5824 lbm/s
                // that passed to 102.505 psia ended the search on "cooled to absolute zero", where
                // 5.4555 lbm/s reaches the back pressure past the exit's peak).
                double targetMach = 1.0;
                try {
                    targetMach = BackPressureMach(lastPipe, exitEnd, m, s_.JunctionBoundaryPressure(downstreamJunction));
                } catch (const NoGasState&) {
                }
                if (Status() != kStatusOk) return 0;
                const double targetY = ChokeDistance(lastPipe, exitEnd, targetMach);
                targetShort = targetY > thresholdY;
                // The band lies below the choke threshold's own Mach number over the choke
                // point's: a flow that reaches Mach 1 before its singular point M* has its
                // threshold at 0.995/M* of it (0.976 for M* 1.02), where a band at 0.992 of M*
                // put back pressures past the threshold "clearly short" of it (a Redlich-Kwong gas
                // at Tr 1.3 from 400 psia to 14.7 psia, its flow found choked, was reported
                // passed with its exit at Mach 0.99999 and 142.46 psia).
                clearlyShort = targetY > ClearlyShortDistance(lastPipe, exitEnd, thresholdY, thresholdRatio);
                aimY = std::max(thresholdY, targetY);
                beyond = y - aimY;
                if (clearlyShort && (beyondLine.Count() == 0 || m > beyondLine.LastTrial())) beyondLine.Add(m, beyond);
            }
            // A flow that passes above the smallest that choked: that one choked in a band of the
            // march's below the pipe's choke (ammonia-like, three-parameter: 1.4232903 lbm/s
            // choked, 1.4233045 passed at Mach 0.70, and the search halved between the two for
            // good, code 308).
            if (chokeFlow > 0 && m > chokeFlow) {
                chokeFlow = 0;
                chokeAtInlet = false;
            }
            const double inlet = staticInlet ? s_.JunctionStagnationPressure(upstreamJunction) : upstream;
            drop = inlet - reached + rise;
            dropToMeet = inlet + rise - target;
            if (staticInlet && staticBack) {
                staticDrop = s_.JunctionBoundaryPressure(upstreamJunction) - reached + rise;
                staticToMeet = s_.JunctionBoundaryPressure(upstreamJunction) + rise - target;
            }
            miss = std::fabs(Div(reached - target, target));
            if (chokeSought) miss = std::max(miss, 2 * kMetTolerance);
            met = miss <= kMetTolerance;
            arrival = reached;
            if (rising) highestExit = std::max(highestExit, reached);
            if (rising && !falling) risingTrials.emplace_back(m, target - reached);
        }
        // The trial fell short of the target's drop: the flow sought lies above. A rising branch's
        // trial fell short where its exit rose above the inlet but not to the target; one whose
        // exit did not rise took too much flow (the friction outweighs the cooling the more, the
        // more flow: less flow takes more heat per pound).
        const bool fell = rising && !falling && passed && !cooledOut && !flashed ? arrival < target && arrival > inletStatic
                                                                     : drop < dropToMeet;
        // A rising branch's trial short of the target whose exit lies below that of a smaller flow
        // that passed, where a smaller flow still cooled out: the exit falls with the flow here,
        // past its peak, and more flow only lowers it. A heat flux takes the more heat from a pound
        // the less flow there is, so that the exit can peak at the least flow that stays a gas: the
        // flow sought lies on the friction's side, between this one and the flows cooled out
        // (falling). (A U-value's exit peaks where its friction overtakes its cooling, with no
        // flow cooled out below: a peak short of the target is refused as before.) Taken for too little flow, a heavy gas of constant Z from
        // 22.4167 psia stagnation at 637.1 F, cooled by 43.89 Btu/s-ft2 through 0.503 in x 1.19
        // ft to 23.1343 psia, had its search climb from a trial at 22.594 psia to the inlet's
        // choke and refused, where 0.17439 lbm/s reaches the back pressure.
        if (rising && !falling && passed && !cooledOut && !flashed && arrival < target && coldFlow > 0 &&
            std::any_of(risingTrials.begin(), risingTrials.end(), [&](const std::pair<double, double>& t) {
                return t.first < m && target - t.second > arrival + tolerance * target;
            })) {
            turnFalling();
            if (CheckForCancel()) return 0;
            continue;
        }
        error = std::fabs(Div(previous - m, m));
        if (StallEndsLoop(QStringLiteral("Flow Rate"), 308, error, tolerance, counter, best)) {
            if (Status() == kStatusLocalLoopFailed) return 0;
            break;
        }
        // A flow that arrives near the downstream pressure is kept only once it meets it to the
        // tolerance as well (or its steps have come down to rounding): near the choke the drop
        // grows some 30 times as fast as the flow (d ln drop / d ln m), and a last step of the
        // quadratic law within the flow's tolerance still leaves the exit 0.02 psia off.
        // A flow that passed short of the target's drop and one that passed beyond it hold the
        // flow that meets it between them: near the choke of a gas whose choke lies below Mach 1
        // (a constant Z), the exit falls from 22.2 psia to its choke state at 21.7 within 3e-7 of
        // the flow, and a step within the flow's tolerance is no flow that meets 22.05 psia. So do a
        // flow that passed short of a target that lies short of the choke threshold and one above
        // it that choked.
        // (Once the choke point is sought, past a target met beyond the threshold, the flows
        // between the last that passed and the smallest that choked close on the choke itself, to
        // the flow's tolerance: halved on to rounding, its search asked "Flow Rate -- Code # 308".)
        const bool towardsTarget = chokeFlow > 0 && targetShort && !chokeSought;
        const bool low = fell || chokeSought;  // the flow sought lies above
        const bool between = !cooledOut && !flashed &&
                             (passed ? (lowFlow > 0 || low) && (highFlow > 0 || !low || towardsTarget)
                                     : lowFlow > 0 && targetShort);
        const bool arrived = passed && !cooledOut && miss <= tolerance;  // (a choked trial has no miss)
        // A flow that passed with the back pressure clearly short of its exit's choke threshold,
        // within kChokeResolved below the smallest flow that choked: no flow between reaches the
        // back pressure, and the flow is known as well as the march resolves it. Near a choke at a
        // peak of the Mach number along the pipe a coarse march passes and chokes in turn over
        // flows 1e-8 apart (air from 60 psia static at 70 F cooled by 8 Btu/s-ft2 through 4 in x
        // 200 ft, smooth, to 14.7 psia, at 20 segments: 14.771725 lbm/s both), and the halving on
        // to the rounding of the flow asked "Flow Rate -- Code # 308".
        const bool closedBelowChoke = passed && !cooledOut && !flashed && !met && !chokeSought && clearlyShort &&
                                      chokeFlow > m && chokeFlow - m <= kChokeResolved * chokeFlow;
        converged = !cooledOut && !flashed && error < tolerance &&
                    ((!met && !between) || arrived || error < kRoundingSteps || closedBelowChoke);
        // Met past its choke threshold short of a choke point beyond it: choked at the exit. Met to
        // kMetTolerance is met there, whether or not the search has settled: near Mach 1 the exit
        // of a march jumps with the flow by more than the flow's tolerance (hydrogen of Redlich-Kwong
        // Z cooled through a U-value of 50,157 Btu/hr-ft2-R at Mach 0.9966: 1e-5 to 6e-5 of the back
        // pressure at every flow), and the search that waited for that halved on to rounding first
        // (code 308).
        if (met && !chokeSought && staticBack &&
            ExitPastChokeThreshold(lastPipe, PipeEndAtJunction(lastPipe, downstreamJunction))) {
            chokeSought = true;
            converged = met = false;
            highFlow = 0;
        }
        // Closed on the largest flow cooled out, beyond the target's drop: the flows that stay a
        // gas drop more than the target, the ones that would drop less are cooled out, and none
        // passes (air cooled by 419 Btu/s over 200 ft from 20 psia "solved" at 3.305 lbm/s, the
        // flow that carries that heat down to 1 R, its exit at 8.79 psia for 14.7).
        if (rising && !falling && converged && !met && lowFlow == 0 && highestExit > target) {
            turnFalling();
            if (CheckForCancel()) return 0;
            continue;
        }
        // Turned past the peak on trials short of the target and closed on the least flow that
        // stays a gas with none arriving above it: every flow that stays a gas leaves the exit
        // below the back pressure.
        if (rising && falling && converged && !met && lowFlow == 0 && highestExit > inletStatic)
            throw NoFlowRisesToExit(target, inletStatic, highestExit, false, coldFlow > 0);
        if (converged && !met && coldFlow > 0 && !fell && !(m - coldFlow > 2 * tolerance * m))
            noStateLeft();
        // A rising branch that closed on a flow short of the target: on its choke with every flow
        // below arriving short, or on the flow beyond which the friction takes more than the
        // cooling gives back. No flow from the inlet reaches the back pressure.
        if (rising && !falling && converged && !met && !cooledOut)
            throw NoFlowRisesToExit(target, inletStatic, highestExit, chokeFlow > 0);
        // A flow the search would end on as its choked flow (this one, passed, or the last that
        // passed below this choke) is the choked flow only where a flow a step above it chokes
        // (the line through the flows nearest the threshold closes on it from below: the choked
        // Redlich-Kwong project settled at Mach 0.99495 with its smallest choking flow 62 % above,
        // and its next flow iteration searched again), and 0.1 % more flow chokes as well: a dense
        // gas's march chokes in a band of flows below the pipe's choke (a nitrogen-like gas
        // cooled at Tr 1.06 choked at 1.07250 lbm/s and passed at 1.07296, its choke at 1.07358).
        // The two probes are a guard of the choked verdict, not a means to its value: the bracket
        // of a flow that passed short of the back pressure below a flow that choked (between,
        // towardsTarget) closes the search on the same flow first. Over the whole sweep (16,980
        // runs) 0.1 % more flow choked wherever it was tried, and the 40 steps a flow above that
        // passed (9 cases near Mach 0.995 at their exits) led the search back to the same flow to
        // 7 digits. With both probes and the aim at the back pressure's distance undone, the
        // near-choke cases keep to their tolerance and the sweep's answers to its rounding of
        // 0.02 % but three: 17.1 at Mach 0.001, at its choke threshold, then choked (its reference
        // may be either), and 443.0 at 20 segments and 447.0 at 100, 0.03 % nearer their
        // references. What the probes guard against is a choke reported at a flow that more flow
        // passes (the band above), should a march end the search there without that bracket. The
        // step's other use is the work: the choked Redlich-Kwong project's next flow iteration,
        // with no flow just above known to choke, searches again (20 cancel polls for 15).
        double probe = 0;
        const bool choked = !passed && !cooledOut && !flashed;
        if (probing == kProbingShare) {
            // 0.1 % above the settled flow: where it chokes, a step above.
            probing = choked ? kProbingStep : kNotProbing;
            if (choked) {
                verifiedFlow = settled;
                probe = settled * (1 + kProbeStep);
            }
            converged = false;
        } else if (probing == kProbingStep) {
            // A step above the settled flow: where it chokes too, the choke lies between.
            probing = kNotProbing;
            converged = choked;
            if (choked) m = settled;
        } else if (converged && !cooledOut && !met && (!passed || !between || closedBelowChoke)) {
            const double base = passed ? m : previous;
            const bool tight = chokeFlow > 0 && chokeFlow <= base * (1 + kChokeConfirmed);
            if (!(verifiedFlow > 0 && base >= verifiedFlow)) {
                probing = kProbingShare;
                probe = base * (1 + kChokedShare);
            } else if (!tight) {
                probing = kProbingStep;
                probe = base * (1 + kProbeStep);
            }
            if (probe > 0) {
                converged = false;
                settled = base;
            } else {
                m = base;
            }
        }
        if (met && (nearestFlow == 0 || miss < nearestMiss)) {
            nearestFlow = m;
            nearestMiss = miss;
        }
        if (converged && met && miss > tolerance && nearestFlow != m && !backToNearest) {
            // Settled with the exit not met where an earlier flow came nearer: near the choke the
            // exit of a march jumps with the flow by more than the pressure's tolerance (its local
            // solutions' own tolerance, 1e-6 of the stagnation pressure, some 30 times as much of
            // the static at Mach 0.991: 521.532 and 521.547 psia within 1e-10 of the flow, for
            // 521.542), so the search ends on the nearer of the two sides, marched once more.
            converged = false;
            backToNearest = true;
            previous = m = nearestFlow;
        } else if (!converged && passed && !cooledOut) {
            previous = m;
            if (fell || chokeSought) {
                lowFlow = m;
                lowDrop = drop - dropToMeet;
                if (lastSide < 0) highY *= 0.5;
                lowY = beyond;
                lastSide = -1;
            } else {
                highFlow = m;
                highDrop = drop - dropToMeet;
                if (lastSide > 0) lowY *= 0.5;
                highY = beyond;
                lastSide = 1;
            }
            if (chokeSought) {
                m = chokeFlow > 0 ? towardsChoke(m, chokeFlow) : m * (1 + (bandStep *= 2));
            } else if (rising && !falling) {
                risingHalvings = arrival > inletStatic ? 0 : risingHalvings + 1;
                if (risingHalvings > kMostRisingHalvings) throw NoFlowRisesToExit(target, inletStatic, 0, false);
                m = RisingExitStep(risingLaw.Next(m, arrival - inletStatic, target - inletStatic), m, lowFlow, lowDrop,
                                   highFlow, highDrop, chokeFlow);
            } else if (lowFlow > 0 && highFlow > 0 && lowY > 0 && highY < 0) {
                // Near the choke, false position on the exit's distance beyond the target's, with
                // the Illinois step (the retained end's distance halved when one end is replaced
                // twice running): on the pressure drop, which grows without bound towards the
                // choke, the steam-like pipe took 8 marches more at 100 segments.
                m = lowFlow + lowY * Div(highFlow - lowFlow, lowY - highY);
            } else if (lowFlow > 0 && highFlow > 0) {
                m = lowFlow - lowDrop * Div(highFlow - lowFlow, highDrop - lowDrop);  // false position
            } else if (falling && lowFlow == 0 && coldFlow > 0) {
                // Past the peak with no trial above the target yet: towards the flows cooled out.
                m = 0.5 * (coldFlow + highFlow);
            } else {
                // The quadratic law drop ~ m^2, kept below the smallest choking flow. A static
                // inlet's stagnation drops both hold its velocity head, which moves with the flow
                // as the pipe's own drop does: where it dwarfs that drop, their ratio is near 1 at
                // any flow and the law closes a small share of the miss a step (a dense steam-like
                // gas at 2804.59 psia, 52 psi of head to a drop of 0.70 psi: 1.3 % a step, 501
                // marches, "Flow Rate -- Code # 208"). Where the static drops are both a drop, the
                // law takes their ratio (eight marches); a cooled pipe whose exit lies above its
                // inlet keeps the stagnation drops'.
                const double s = staticDrop > 0 && staticToMeet > 0 ? staticDrop / staticToMeet : Div(drop, dropToMeet);
                const double trial = Sign(s) * Div(m, std::sqrt(std::fabs(s)));
                if (chokeFlow > 0 && trial > chokeFlow) {
                    m = towardsChoke(m, chokeFlow);
                } else if (chokeFlow == 0 && near.Count() == 1 && trial > m && near.LastDistance() - thresholdY < thresholdY) {
                    // The first flow passed with its exit within the threshold's own distance of
                    // the choke (a call that starts from the flow found before): the law's step
                    // would pass far beyond the choke, and halving back took some fifteen marches.
                    // A step of kProbeStep to a second flow gives the line.
                    m *= 1 + kProbeStep;
                } else if (s < 0) {
                    // The exit above the inlet: the pipe's cooling raises the pressure more than
                    // its friction takes. Its gain goes as the flow times the heat and the friction
                    // as the flow squared, so no smaller flow falls to the target; but the halving
                    // stands until a flow is known to cool out, from then on the flow doubles.
                    m = coldFlow > 0 ? 2 * m : m / 2;
                } else {
                    // Short of a back pressure clearly short of the choke: the line of the
                    // distances beyond the back pressure's (beyondLine), in place of the line of
                    // the distances to the aim of the last trial (chokeLine), kept below the law's
                    // step as that was; a falling search takes it as it is (its stagnation drops'
                    // law, their ratio near 1, closed less of the miss still).
                    const double secant =
                        clearlyShort && fell ? beyondLine.Meet(0, m, chokeFlow > 0 ? chokeFlow : 2 * m) : 0.0;
                    if (falling && secant > 0) {
                        m = secant;
                    } else {
                        const double line = chokeFlow > 0 ? (secant > 0 ? secant : chokeLine(m, chokeFlow)) : 0.0;
                        m = line > 0 && line < trial ? line : trial;
                    }
                }
            }
            if (m <= coldFlow) m = 0.5 * (coldFlow + previous);  // above the flows cooled out
            if (flashFlow > 0 && m >= flashFlow) m = 0.5 * (previous + flashFlow);  // below those that flashed
        }
        if (probe > 0) m = probe;
        if (CheckForCancel()) return 0;
    }
    if (i > LocalIterationLimit()) {
        ReportLimitReached(QStringLiteral("Flow Rate"), 208, error, tolerance);
        if (Status() == kStatusLocalLoopFailed) return 0;
    }
    // The flow found was marched before the trials that followed it (those a step past it, or the
    // flows tried after it that choked): the pipe's ends hold the last trial's states, its inlet
    // (the stagnation state of a static inlet moves with the flow) and, for a trial that passed,
    // its exit. The flow's own states are put back, from which the report's inlet and exit and the
    // along-the-pipe table's march start (air from 40 psia cooled by 6 Btu/s-ft2 to a peak of its
    // Mach number, choked there, reported its exit at 16.942 psia where the table's march from the
    // last trial's inlet ended at 17.025 at 400 segments). A search that ended on its stall
    // detector between a flow that passed and one that chokes leaves a trial it never marched:
    // marched now, or, where it does not pass, the last that passed is the flow found.
    if (m > 0 && marched != m && Status() == kStatusOk) {
        if (kept.flow == m) {
            RestoreMarchStates(branch, kept);
            // A static back pressure in stagnation terms as a march of the flow once more leaves it:
            // raised with the exit's Mach number (SolvePipe raises it with the exit of the march
            // before, before it marches).
            UpdateBranchExitBoundaryStagnation(branch, !fromEnd2);
        } else {
            double exitPressure = 0;
            int16_t position = 0;
            if (!SolvePipe(branch, m, exitPressure, position) && Status() == kStatusOk && kept.flow > 0 &&
                kept.flow < m) {
                m = kept.flow;
                RestoreMarchStates(branch, kept);
            }
            if (Status() != kStatusOk) return 0;
        }
    }
    const double signedFlow = fromEnd2 ? -m : m;
    // Choked where 0.1 % more flow does not pass, and the flow found neither arrives at the
    // downstream pressure nor has it clearly short of its choke threshold: within 1 % of the
    // smallest flow that choked, a dense gas near its critical point reaches an exit at Mach 0.9
    // with 99.93 % of its choking flow, and a nitrogen-like gas cooled through a U-value an exit at
    // Mach 0.942 with 99.999 % (reported choked at 0.5 % less flow, at its sonic point's 0.455 psia
    // for the 0.488 typed).
    // A back pressure clearly short of the exit's choke threshold is no exception where the search
    // closed to the flow's tolerance below the smallest flow that chokes: no flow between reaches
    // the back pressure, and the choke lies upstream of the exit. A pipe cooled hard enough that
    // its Mach number rises to a peak along the pipe and falls again before the exit chokes at that
    // peak once the flow lifts it to Mach 1 (air from 40 psia, 70 F, cooled by 6 Btu/s-ft2 through
    // 4 in x 200 ft: its exit falls to 17.36 psia at Mach 0.29 as the flow comes within 1e-4 of
    // 10.0435 lbm/s, where the peak 145 ft along reaches Mach 1; it was reported "solved" there
    // with its exit at 16.9 psia for the 14.7 typed).
    // Its exit is then the march's own, subsonic: the choke is the peak, not the exit.
    const bool closedOnChoke = chokeFlow > 0 && chokeFlow - std::fabs(signedFlow) <= tolerance * chokeFlow;
    s_.PipeChoked(branch) = chokeFlow > 0 && chokeFlow - std::fabs(signedFlow) <= kChokedShare * chokeFlow && !met &&
                                    (!clearlyShort || closedOnChoke)
                                ? kTrue
                                : kFalse;
    if (s_.PipeChoked(branch) == kTrue && stopPipe > 0) {
        MarkBranchPipes(branch, stopPipe, 0);
    } else {
        MarkBranchPipes(branch, 0, 0);
        s_.PipeChoked(branch) = kFalse;
    }
    s_.BranchChokedAlongPipe(branch) = s_.PipeChoked(branch) == kTrue && clearlyShort ? kTrue : kFalse;
    // Closed below a flow that chokes at the inlet, the flow found's exit above the back pressure
    // and short of its choke: a pipe whose cooling slows the flow from its inlet on passes every
    // flow its inlet does, each to an exit above the back pressure, and more than the inlet passes
    // at Mach 1 does not enter. No flow from the inlet reaches the back pressure, as no inlet
    // pressure passes such a flow to it (NoPassToBackPressure). A constant-Z gas (Z 1.464) from
    // 290.6 psia static at 2,075 F, cooled through a U-value of 31,679.6 Btu/hr-ft2-R to 1,891.23 F
    // in 29.859 in x 146.835 ft, was reported choked at its inlet's sonic flow of 874.5 lbm/s, its
    // exit at the flow's sonic state (227.1 psia for 143.97) where its march ends at 520 psia, Mach
    // 0.51; air from 100 psia static at 70 F cooled by 340 Btu/s-ft2 through 4 in x 8 ft at 50.17
    // lbm/s, its exit at 79.23 psia, Mach 1, where its march ends at 151.6 psia, Mach 0.56.
    // The refusal holds on this march only where no flow below those tried reaches the back
    // pressure: the trials may have passed over a band of flows whose exit falls below it, and a
    // choke beyond, to flows whose cooling outweighs their friction from the inlet on (a coarse
    // march's first segments, where an inlet near Mach 1 loses its heat). A Redlich-Kwong gas of MW
    // 3.44 from 56.75 psia static at -194 F, cooled through a U-value of 736,704 Btu/hr-ft2-R towards
    // -283.7 F in 23.2 in x 104.6 ft, to 41.66 psia: at 100 segments the law's second trial of 407.75
    // lbm/s passed to 44.21 psia, its exit rising with more flow to the inlet's choke at 434.35, and
    // the pipe was refused, where 355.45 lbm/s reaches 41.66 psia on the same march and 371 chokes
    // at its exit. The least exit about the lowest one tried is sought first, and where a flow
    // reaches the back pressure or chokes short of the inlet the search runs again below it.
    if (s_.PipeChoked(branch) == kTrue && chokeAtInlet && kept.flow == m && !keptNearChoke &&
        keptArrival > target * (1 + kMetTolerance)) {
        double lowest = lowestArrival;
        if (start.low == 0) {
            const auto below = FlowBelowLeastExit(branch, fromEnd2, staticBack, target, arrivals, lowest);
            if (Status() != kStatusOk) return 0;
            if (below) return SolveBranchFlow(branch, *below);
        }
        throw NoFlowPassesInletToBackPressure(target, lowest);
    }
    return signedFlow;
}

void CompressibleSolver::UpdateBranchResistances() {
    if (settings_.SolverMethod < pipe::kMachNumberMarch) return;
    for (int b = 1; b <= s_.BranchCount; ++b) {
        if (s_.BranchActive(b) == kTrue && s_.BranchChokedFlowValid(b) == kFalse) {
            // An assigned-flow branch keeps its flow; its resistance is never used.
            if (s_.BranchKind(b) == pipe::kAssignedFlowJunction) {
                s_.BranchResistance(b) = 1.0;
                continue;
            }
            double exitPressure = 0;
            int16_t position = 0;
            bool passed = false;
            // A flow that the pipe's cooling takes out of the gas state is too little (an
            // initial flow of Mach 0.1 into a pipe cooled by a fifth of cp T1 at Mach 0.6 would
            // take out more than all its heat): the flow doubles until the pipe carries it.
            // Water that flashes below the pressure at the branch's end is too much (the initial
            // flow, Mach 0.1 of an ideal gas, is 76 lbm/s of 530 F water through 2 in, whose
            // pressure falls from 1000 psia to its saturation at 886 psia within 100 ft, while
            // the flow that a 970 psia exit takes keeps it liquid): the flow halves. So does one
            // whose march meets the saturation line from its steam side below that pressure, as a
            // local solution's pass may (260 F water from 1105 psia, its exit at 519 psia, met it
            // at 36.7 psia in a length segment after a Mach step that flashed, and the run ended
            // there "the steam condenses").
            // Too much flow halved, too little doubled; between a flow known too little and one
            // known too much, their geometric mean (steam cooled to its line at small flows and
            // expanded to it at large ones went from one to the other and back; 40 F water cooled
            // through a U-value towards 0 F from 45 psia, 2 in x 2,000 ft to 4.6 psia, went
            // between 3.61 lbm/s, cooled to 32 F, and 7.23, which flashed, and was refused as
            // freezing, where the flows between pass: 6.808 lbm/s stays above 32 F), and where the
            // two close, no flow between passes: the last refusal stands.
            double tooLittle = 0, tooMuch = 0;
            const auto scaleFlow = [&](double factor) {
                const double flow = s_.PipeMassFlow(b);
                (factor < 1 ? tooMuch : tooLittle) = std::fabs(flow);
                const double next = tooLittle > 0 && tooMuch > 0 ? Sign(flow) * std::sqrt(tooLittle * tooMuch) : flow * factor;
                s_.PipeMassFlow(b) = next;
                for (int k = 1; k <= s_.BranchPipeCount(b); ++k) {
                    const int entry = s_.BranchPipes(b, k);
                    s_.PipeSignedFlow(std::abs(entry)) = Sign(entry) * s_.PipeMassFlow(b);
                }
                position = 0;
                return !(tooLittle > 0 && tooMuch > 0) || tooMuch - tooLittle > 1e-6 * tooMuch;
            };
            for (int tries = 0;; ++tries) {
                try {
                    passed = SolvePipe(b, s_.PipeMassFlow(b), exitPressure, position);
                    break;
                } catch (const NoGasState&) {
                    if (tries >= kMostDoublings || !scaleFlow(2)) throw;
                } catch (const SteamOutOfRange& range) {
                    const double opposing = OpposingPressure(b);
                    const int side = SteamRangeTrialSide(b, range, opposing);
                    if (side == 0) throw;
                    if (tries >= kMostDoublings || !scaleFlow(side < 0 ? 0.5 : 2)) ThrowPastRange(range, opposing);
                } catch (const WaterChangesPhase& phase) {
                    // As in the flow search (PhaseChangeTrialSide), the pressure at the branch's end
                    // its target.
                    const int side = PhaseChangeTrialSide(b, phase, s_.PipeMassFlow(b), OpposingPressure(b));
                    if (tries >= kMostDoublings || side == 0 || !scaleFlow(side < 0 ? 0.5 : 2)) throw;
                }
            }
            if (Status() == kStatusLocalLoopFailed) return;
            if (!passed) s_.PipeChoked(b) = kTrue;
            resistanceMarch_ = passed && Status() == kStatusOk
                                   ? PassedMarch{b, s_.PipeMassFlow(b), exitPressure, position, MarchInputs(b, false)}
                                   : PassedMarch{};
            const double flow = s_.PipeMassFlow(b);
            if (std::fabs(flow) >= 1e-9) {
                const double rise = s_.BranchPressureRise(b);
                const double p1 = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(b, 1)));
                const double p2 = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(b, 2)));
                const double upstream = rise + p1 > exitPressure ? p1 : p2;
                s_.BranchResistance(b) = std::fabs(Div(rise + upstream - exitPressure, flow * flow));
            } else {
                s_.BranchResistance(b) = 1.0;
            }
        } else if (s_.BranchChokedFlowValid(b) == kFalse) {
            s_.BranchResistance(b) = 1.0;
        }
    }
}

double CompressibleSolver::UpdateBranchFlow(int branch) {
    const double current = s_.PipeMassFlow(branch);
    const int end1 = std::abs(s_.BranchEndJunctions(branch, 1)), end2 = std::abs(s_.BranchEndJunctions(branch, 2));
    const int upstream = current >= 0 ? end1 : end2, downstream = current >= 0 ? end2 : end1;
    double result = 0;
    if (s_.BranchKind(branch) == pipe::kAssignedFlowJunction || s_.BranchActive(branch) != kTrue) {
        result = s_.BranchActive(branch) != kFalse ? BranchBoundaryMassFlow(branch) : 0.0;
    } else if (s_.PipeChoked(branch) != kFalse) {
        const int lastPipe = std::abs(s_.BranchPipes(branch, current >= 0 ? s_.BranchPipeCount(branch) : 1));
        const int lastEnd = PipeEndAtJunction(lastPipe, downstream);
        const bool keep =
            s_.JunctionPipeCount(upstream) < 2 &&
            s_.PipeEndStagnationPressure(lastPipe, lastEnd) >= s_.JunctionStagnationPressure(downstream) &&
            s_.BranchChokedFlowValid(branch) != kFalse;
        if (keep) {
            result = current;
        } else {
            s_.BranchChokedFlowValid(branch) = kTrue;
            MarkBranchPipes(branch, 0, 0);
            result = SolveBranchFlow(branch);
            if (Status() == kStatusOk && s_.PipeChoked(branch) == kTrue) {
                int16_t chokedPipe = static_cast<int16_t>(FirstMarkedPipeOfBranch(branch));
                do {
                    SolveUpstreamStagnationPressure(result, branch, chokedPipe);
                } while (chokedPipe != 0 && Status() == kStatusOk);
            }
            s_.PipeMassFlow(branch) = result;
        }
    } else {
        if (IsPressureJunction(downstream) && !IsStagnationBoundary(downstream)) {
            // The back pressure's stagnation value, of the state at it of the branch's last march.
            // Where its water has none there, one phase at that pressure, the flow of that march
            // is not the branch's and the value it had stands: with both end pressures given, the
            // flow search meets the static back pressure itself, and its trials say whether any
            // flow changes phase (superheated steam from 3.43 psia static, 162.6 F, through 2.77 in
            // x 296 ft to 0.552 psia, a U-value to 120 F: its first flow expanded to the back
            // pressure would condense by its velocity head, and the run was refused as condensed at
            // 0.6 psia, where 0.0747 lbm/s leaves 24 F of superheat at the exit).
            try {
                BoundaryStagnationFromStatic(downstream, branch);
            } catch (const WaterChangesPhase&) {
                // (Likewise a trial that the pipe heated more than the flow sought: 10.9 psia, 46.6
                // F water heated by 27.6 Btu/s-ft2 through 2.9 in x 17.6 ft to 4.89 psia, whose
                // initial flow's exit was two-phase there, was refused as flashing; and water heated
                // through a U-value at the initial flow, some tenth of the flow that passes: 180
                // psia, 266 F water heated towards 372 F, "flashes at 125.5 psia" above its 124.6
                // psia exit.)
                if (!IsPressureJunction(upstream)) throw;
            }
            if (Status() != kStatusOk) return 0;
        }
        if (IsPressureJunction(upstream) && IsPressureJunction(downstream)) {
            // Both end pressures are given: the flow that meets them, found by the branch flow
            // iteration. The quadratic law below diverges where the drop grows faster than m^4
            // (a pipe approaching choking), as the sizer's pipes do.
            result = SolveBranchFlow(branch);
            if (Status() == kStatusOk && s_.PipeChoked(branch) == kTrue) {
                s_.BranchChokedFlowValid(branch) = kTrue;
                int16_t chokedPipe = static_cast<int16_t>(FirstMarkedPipeOfBranch(branch));
                do {
                    SolveUpstreamStagnationPressure(result, branch, chokedPipe);
                } while (chokedPipe != 0 && Status() == kStatusOk);
            } else {
                s_.BranchChokedFlowValid(branch) = kFalse;
            }
        } else {
            const double drop = s_.JunctionStagnationPressure(upstream) + s_.BranchPressureRise(branch) -
                                s_.JunctionStagnationPressure(downstream);
            const double flow = std::sqrt(std::fabs(Div(drop, s_.BranchResistance(branch))));
            const int sign = current != 0 ? Sign(current * drop) : Sign(drop);
            result = sign * flow;
            s_.BranchChokedFlowValid(branch) = kFalse;
        }
    }
    return Status() == kStatusLocalLoopFailed ? 0.0 : result;
}

std::vector<double> CompressibleSolver::MarchInputs(int branch, bool fromEnd2) {
    std::vector<double> inputs;
    for (int k = 1; k <= s_.BranchPipeCount(branch); ++k) {
        const int pipe = std::abs(s_.BranchPipes(branch, k));
        for (int end = 1; end <= 2; ++end) {
            inputs.insert(inputs.end(), {double(s_.PipeEndMach(pipe, end)), double(s_.PipeEndStagnationPressure(pipe, end)),
                                         double(s_.PipeEndStagnationTemperature(pipe, end)), double(s_.PipeEndEnthalpy(pipe, end)),
                                         double(s_.PipeEndCompressibility(pipe, end)),
                                         double(s_.PipeEndIsentropicExponent(pipe, end)), double(s_.PipeEndSonicSpeed(pipe, end))});
        }
    }
    const int inlet = std::abs(s_.BranchEndJunctions(branch, fromEnd2 ? 2 : 1));
    inputs.insert(inputs.end(), {double(s_.JunctionStagnationPressure(inlet)), double(s_.JunctionStagnationTemperature(inlet)),
                                 double(s_.JunctionStagnationEnthalpy(inlet))});
    return inputs;
}

bool CompressibleSolver::ChokedAtBranchInlet(int branch, bool fromEnd2, double chokeStatic, double exitPressure) {
    const int inlet = std::abs(s_.BranchEndJunctions(branch, fromEnd2 ? 2 : 1));
    if (chokeStatic < 0) return exitPressure == s_.JunctionStagnationPressure(inlet);
    const int pipe = std::abs(s_.BranchPipes(branch, fromEnd2 ? s_.BranchPipeCount(branch) : 1));
    return EndNearChokeThreshold(pipe, PipeEndAtJunction(pipe, inlet), 1 - 1e-9);
}

std::optional<CompressibleSolver::FlowBracket> CompressibleSolver::FlowBelowLeastExit(
    int branch, bool fromEnd2, bool staticBack, double target, std::vector<std::pair<double, double>> arrivals,
    double& lowest) {
    if (arrivals.empty()) return std::nullopt;
    const int lastPipe = std::abs(s_.BranchPipes(branch, fromEnd2 ? 1 : s_.BranchPipeCount(branch)));
    const int exitJunction = std::abs(s_.BranchEndJunctions(branch, fromEnd2 ? 1 : 2));
    const int exitEnd = PipeEndAtJunction(lastPipe, exitJunction);
    constexpr double kNoExit = HUGE_VAL;  // a flow that does not pass: no exit lies lower there
    // One flow marched: its exit's pressure (static against a static back pressure), kNoExit where
    // it does not pass (choked, or cooled out of the gas state or the steam library's range, or
    // changing phase); choked, where it chokes short of the inlet.
    bool choked = false;
    const auto exitOf = [&](double flow) {
        choked = false;
        double exitPressure = 0, chokeStatic = -1;
        int16_t position = 0;
        bool passed = false;
        try {
            passed = SolvePipe(branch, flow, exitPressure, position, &chokeStatic);
        } catch (const NoGasState&) {
            return kNoExit;
        } catch (const SteamOutOfRange&) {
            return kNoExit;
        } catch (const WaterChangesPhase&) {
            return kNoExit;
        }
        if (Status() != kStatusOk) return kNoExit;
        if (!passed) {
            choked = !ChokedAtBranchInlet(branch, fromEnd2, chokeStatic, exitPressure);
            return kNoExit;
        }
        const double reached = staticBack ? PipeEndStaticPressure(lastPipe, exitEnd) : exitPressure;
        arrivals.emplace_back(flow, reached);
        lowest = std::min(lowest, reached);
        return reached;
    };
    // The largest flow below flow that passed, its exit above the target (every one's is, but the
    // flow just found).
    const auto passedBelow = [&](double flow) {
        std::optional<std::pair<double, double>> found;
        for (const auto& trial : arrivals)
            if (trial.first < flow && trial.second > target && (!found || trial.first > found->first)) found = trial;
        return found;
    };
    std::sort(arrivals.begin(), arrivals.end());
    const auto least = std::min_element(arrivals.begin(), arrivals.end(),
                                        [](const auto& x, const auto& y) { return x.second < y.second; });
    // The bracket a < b < c with the least exit at b: the passed flows either side of it; below the
    // smallest, half of it (where that flow's exit lies lower still, the bracket moves down by halves).
    double b = least->first, fb = least->second;
    double c = least + 1 != arrivals.end() ? (least + 1)->first : b;
    double a = least != arrivals.begin() ? (least - 1)->first : 0;
    const auto found = [&](double flow, double exit) -> std::optional<FlowBracket> {
        if (choked) {
            const auto below = passedBelow(flow);
            if (!below) return std::nullopt;
            return FlowBracket{below->first, target - below->second, 0, 0, flow};
        }
        if (!(exit <= target)) return std::nullopt;
        const auto below = passedBelow(flow);
        if (!below) return std::nullopt;
        return FlowBracket{below->first, target - below->second, flow, target - exit, 0};
    };
    for (int halvings = 0; a == 0 && halvings < kMostLeastExitHalvings; ++halvings) {
        const double flow = 0.5 * b;
        const double exit = exitOf(flow);
        if (Status() != kStatusOk) return std::nullopt;
        if (choked || exit <= target) {
            if (const auto bracket = found(flow, exit)) return bracket;
        }
        if (exit < fb) {
            c = b;
            b = flow;
            fb = exit;
        } else {
            a = flow;
        }
    }
    if (a == 0) return std::nullopt;
    // Golden section on the bracket, each step in its wider side.
    constexpr double kGolden = 0.3819660112501051;  // (3 - sqrt 5) / 2
    for (int steps = 0; steps < kMostLeastExitSteps && c - a > kLeastExitResolved * b; ++steps) {
        const bool left = b - a > c - b;
        const double flow = left ? b - kGolden * (b - a) : b + kGolden * (c - b);
        const double exit = exitOf(flow);
        if (Status() != kStatusOk) return std::nullopt;
        if (choked || exit <= target) {
            if (const auto bracket = found(flow, exit)) return bracket;
        }
        if (exit < fb) {
            (left ? c : a) = b;
            b = flow;
            fb = exit;
        } else {
            (left ? a : c) = flow;
        }
        if (CheckForCancel()) return std::nullopt;
    }
    return std::nullopt;
}

void CompressibleSolver::SaveMarchStates(int branch, double flow, MarchStates& states) {
    states.flow = flow;
    states.values.clear();
    VisitMarchStates(branch, [&](const auto& value) { states.values.push_back(double(value)); });
    states.inlet = lastInlet_;
}

void CompressibleSolver::RestoreMarchStates(int branch, const MarchStates& states) {
    size_t i = 0;
    VisitMarchStates(branch, [&](auto& value) {
        value = static_cast<std::decay_t<decltype(value)>>(states.values.at(i++));
    });
    lastInlet_ = states.inlet;
}

int CompressibleSolver::SteamRangeTrialSide(int branch, const SteamOutOfRange& range, double target) const {
    // Expanded below the library's lowest pressure: past any exit within its range, too much flow
    // whatever the heat (a pipe's cooling raises its pressure, its heating speeds it on to a choke);
    // above its highest, a static inlet's stagnation state of a flow far too fast for it.
    if (range.LowPressure() || range.HighPressure()) return -1;
    // Water at 32 F below the pressure the trial is to arrive at: the liquid's pressure only falls
    // along the pipe (its cooling slows it by a few parts in 10^5), so it fell past that pressure
    // before, too much flow, whatever cooled it. Taken for too little, 40 F water cooled through a
    // U-value towards 0 F from 30 psia to 14 psia through 2 in x 2,000 ft, whose flows between 4.95
    // and 6.4 lbm/s reach 32 F below 14 psia, was bracketed up to the flows that flash at 0.1 psia.
    if (range.Cold() && target > 0 && range.Pressure() > 0 && range.Pressure() < target) return -1;
    // The range's temperatures, 32 F to 1500 F: a heat transfer that can take the water past the
    // bound it met (a heat flux of that sign, a wall or ambient beyond it) took a trial flow too
    // small there; one that cannot (steam at 1396.6 F cooled through a U-value towards 1348.3 F)
    // left the velocity head of a static inlet to do it, the stagnation temperature of a flow far
    // too fast above 1500 F or its static enthalpy below the range: too much flow.
    if (HeatTransferCanReach(branch, range.Hot() ? kSteamHighestTemperature : kSteamLowestTemperature, range.Hot()))
        return 1;
    if (!range.Hot()) return -1;
    // Hot where no heat transfer heats it, from an inlet within the range: a stagnation state of
    // a flow far too fast (three times the sonic flow of 1393 F steam from 553.7 psia static,
    // unheated, had its stagnation state at 857 psia and 1829 Btu/lbm, past 1500 F); from one
    // past it, the range's own limit.
    const int inlet = std::abs(s_.BranchEndJunctions(branch, s_.PipeMassFlow(branch) >= 0 ? 1 : 2));
    const double given = IsStagnationBoundary(inlet) || !(s_.JunctionBoundaryTemperature(inlet) > 0)
                             ? s_.JunctionStagnationTemperature(inlet)
                             : s_.JunctionBoundaryTemperature(inlet);
    return given < kSteamHighestTemperature ? -1 : 0;
}

bool CompressibleSolver::HeatTransferCanReach(int branch, double temperature, bool heats) const {
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int pipe = std::abs(s_.BranchPipes(branch, i));
        const int16_t model = s_.PipeHeatTransferModel(pipe);
        if (model == pipe::kAdiabatic) continue;
        if (model == pipe::kConstantHeatFlux) {
            if (heats ? s_.PipeHeatFlux(pipe) > 0 : s_.PipeHeatFlux(pipe) < 0) return true;
            continue;
        }
        const double wall = s_.PipeAmbientTemperature(pipe);
        if (heats ? wall >= temperature : wall <= temperature) return true;
    }
    return false;
}

bool CompressibleSolver::HeatingCanFlash(int branch, double pressure) const {
    const double tSat = SteamSaturationTemperature(pressure);
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int pipe = std::abs(s_.BranchPipes(branch, i));
        const int16_t model = s_.PipeHeatTransferModel(pipe);
        if (model == pipe::kConstantHeatFlux && s_.PipeHeatFlux(pipe) > 0) return true;
        if (model == pipe::kGeneralHeatTransfer && !(s_.PipeAmbientTemperature(pipe) < tSat)) return true;
    }
    return false;
}

bool CompressibleSolver::HeatedToItsBoilingPoint(int branch, double flow, double pressure) const {
    if (!HeatingCanFlash(branch, pressure)) return false;
    double rest = 0, restPressure = 0;
    if (!InletEnthalpyAtRest(branch, flow, rest, &restPressure)) return false;
    // The saturated liquid's enthalpy at the change and at the inlet's pressure (at the line's top,
    // 3200 psia, from an inlet above it).
    constexpr double kHighestSaturationPressure = 3200;
    const double atChange = SteamSaturatedLiquidEnthalpy(pressure);
    const double atInlet = SteamSaturatedLiquidEnthalpy(std::min(restPressure, kHighestSaturationPressure));
    if (!(atChange > 0) || !(atInlet > 0)) return false;
    return atChange - rest > 2 * (atInlet - atChange);
}

double CompressibleSolver::MostHeatTaken(int branch, double flow, double floor) const {
    const int inlet = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    const double t0 = s_.JunctionStagnationTemperature(inlet);
    double taken = 0;
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int pipe = std::abs(s_.BranchPipes(branch, i));
        const int16_t model = s_.PipeHeatTransferModel(pipe);
        if (model == pipe::kAdiabatic) continue;
        const double surface = Div(4.0 * s_.PipeFlowArea(pipe), double(s_.PipeHydraulicDiameter(pipe))) *
                               double(s_.PipeLengthFeet(pipe));
        const double ambient = s_.PipeAmbientTemperature(pipe);
        if (model == pipe::kConstantHeatFlux) {
            taken -= Div(double(s_.PipeHeatFlux(pipe)) * surface, std::fabs(flow));
        } else if (ambient < floor && ambient < t0) {
            // The stagnation temperature falls from the inlet's towards the ambient, through an
            // overall coefficient at most the outside one (the internal one in series lowers it).
            // A colder isothermal wall holds the flow at its own temperature: no bound.
            if (model != pipe::kGeneralHeatTransfer) return std::nan("");
            taken += Div(double(s_.PipeOutsideCoefficient(pipe)) * surface * (t0 - ambient), 3600.0 * std::fabs(flow));
        }
    }
    return taken;
}

// The saturated vapour's enthalpy is greatest near 435 psia (1205 Btu/lbm).
constexpr double kMostSaturatedEnthalpyPressure = 435;

bool CompressibleSolver::CoolingCanCondense(int branch, double flow) const {
    if (!BranchHeatTransferGoes(branch, false)) return false;
    const int inlet = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    const double p0 = s_.JunctionStagnationPressure(inlet);
    // The most a saturated vapour holds at the pressures of a pipe from p0 (where the march's steam
    // condenses: at the library's band above the line), and its temperature: a wall or ambient at
    // or above it cannot cool the steam to its line.
    const double saturated = SteamVapourEdgeEnthalpy(std::min(p0, kMostSaturatedEnthalpyPressure));
    const double tSat = SteamSaturationTemperature(std::min(p0, kMostSaturatedEnthalpyPressure));
    if (!(saturated > 0) || !(tSat > 0)) return true;
    const double taken = MostHeatTaken(branch, flow, tSat);
    return std::isnan(taken) || s_.JunctionStagnationEnthalpy(inlet) - taken <= saturated;
}

bool CompressibleSolver::InletEnthalpyAtRest(int branch, double flow, double& rest, double* pressure) const {
    const int inlet = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    // A static inlet's own state (its stagnation enthalpy grows with the flow's velocity head), a
    // stagnation inlet's stagnation state.
    rest = s_.JunctionStagnationEnthalpy(inlet);
    if (pressure) *pressure = s_.JunctionStagnationPressure(inlet);
    if (IsPressureJunction(inlet) && !IsStagnationBoundary(inlet)) {
        if (pressure) *pressure = s_.JunctionBoundaryPressure(inlet);
        try {
            rest = SteamPropertyAtPressureTemperature(kSteamEnthalpy, s_.JunctionBoundaryPressure(inlet),
                                                      s_.JunctionBoundaryTemperature(inlet));
        } catch (const RunTimeError&) {
            return false;
        }
    }
    return true;
}

bool CompressibleSolver::VelocityHeadCondenses(int branch, double flow, double pressure) const {
    const int inlet = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    const double top = std::max(s_.JunctionStagnationPressure(inlet), s_.JunctionBoundaryPressure(inlet));
    if (!(pressure > 0) || !(top > 0)) return false;
    double rest = 0;
    if (!InletEnthalpyAtRest(branch, flow, rest)) return false;
    // The most a saturated vapour holds from the pressure of the change up to the inlet, taken
    // where the march's steam condenses, at the library's band above the line: steam 1.7 F
    // superheated at rest at 584.3 psia, cooled by 0.0064 Btu/s-ft2 through 0.85 in x 127.7 ft to
    // 572.45 psia, holds 1.13 Btu/lbm over the saturated vapour, the band some 0.1 of it; trials
    // that the cooling took to the band at 578 psia, short of all the pipe's heat by less than
    // that, were taken for steam condensed by its velocity head, too much flow, and the search
    // closed on a flow of 0.1743 lbm/s between them and was refused as condensing there, where
    // 0.2301 lbm/s reaches the exit.
    const double saturated = SteamVapourEdgeEnthalpy(std::clamp(kMostSaturatedEnthalpyPressure, pressure, top));
    if (!(saturated > 0)) return false;
    const double taken = MostHeatTaken(branch, flow, s_.JunctionStagnationTemperature(inlet));
    return rest - taken > saturated;  // (false where the heat is not bounded)
}

int CompressibleSolver::PhaseChangeTrialSide(int branch, const WaterChangesPhase& phase, double flow,
                                             double target) const {
    // At the inlet boundary, before any heat transfer, only the trial's velocity head took the
    // water to its line: too much flow, as less flow leaves the state given there (one phase).
    if (phase.AtInlet()) return -1;
    // Below the target pressure the trial had passed it in its own phase before it changed: it
    // fell past the target, too much flow, whatever took it to its line after. Steam from 211.361
    // psia static at 407.77 F (22 F superheated), cooled by 0.04167 Btu/s-ft2 through 4.0317 in x
    // 2,184.9 ft to 113.548 psia: a trial of 6.36 lbm/s expanded to 18.4 psia near its choke and
    // condensed there; taken for too little flow for its cooling, the search went up to the
    // inlet's choke, and the pipe was refused as condensing, where 4.6446 lbm/s reaches the exit
    // 4.5 F superheated.
    // (Where the target lies above the inlet, the pipe's cooling raising its pressure, below it:
    // water that flashed fell past it, steam that condensed where its cooling can take it there
    // was cooled to it, too little flow.)
    const int inlet = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    if (phase.Pressure() < target) {
        if (target < std::max(s_.JunctionStagnationPressure(inlet), s_.JunctionBoundaryPressure(inlet)))
            return -1;
        return !phase.Flashes() && CoolingCanCondense(branch, flow) ? 1 : -1;
    }
    if (phase.Flashes()) {
        // At or above the target, water that the branch's heating can take to its boiling point
        // there was heated to it where the heat took it most of the way from the inlet
        // (HeatTookWaterToLine), too little flow (compressed water from 180 psia, 266 F, heated
        // through a U-value towards 372 F: a trial flow 2 % short flashed at 125.5 psia, above the
        // 124.6 psia exit of the flow that passes at 319.7 F); else its pressure's fall took it
        // there, which less flow lessens, too much. (Where a flow reaches the target, one that
        // flashes above it holds more heat than that flow holds at its exit, below its boiling
        // point there: too little. Where none does, those past the flows that arrive above the
        // target flash by their fall of pressure: 363.2 F water from 201.4 psia heated by 0.115
        // Btu/s-ft2 through 15.77 in x 574 ft to 133.4 psia, whose flows above some 1,100 lbm/s
        // flash at 159.3 psia, was doubled on as too little flow to 70,761 lbm/s and refused for
        // a stagnation state of 15,000 psia.)
        if (HeatingCanFlash(branch, phase.Pressure())) return HeatTookWaterToLine(branch, phase, flow) ? 1 : -1;
    } else {
        // Steam that its velocity head took to the line, too much flow; that the branch's cooling
        // can take there likewise, too little where the cooling took it most of the way.
        if (VelocityHeadCondenses(branch, flow, phase.Pressure())) return -1;
        if (CoolingCanCondense(branch, flow)) return HeatTookWaterToLine(branch, phase, flow) ? 1 : -1;
    }
    // A heat flux or a U-value that cannot take the water to its line there (one that cools the
    // water or heats the steam, away from the line): the flow's own fall of pressure and its
    // velocity head took it there, and less flow lessens both: too much flow (water from 218.228
    // psia static at 388.457 F, 0.8 F below its saturation, cooled by 0.056538 Btu/s-ft2 through
    // 2.17 in x 800.2 ft to 206.9465 psia: the first trial of 21.86 lbm/s flashed at 216.4 psia,
    // and the pipe was refused as flashing, where 5.588 lbm/s reaches the exit as a liquid).
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int pipe = std::abs(s_.BranchPipes(branch, i));
        const int16_t model = s_.PipeHeatTransferModel(pipe);
        if (model == pipe::kGeneralHeatTransfer || (model == pipe::kConstantHeatFlux && s_.PipeHeatFlux(pipe) != 0))
            return -1;
    }
    // No heat, or an isothermal wall that holds the water at its temperature: water that flashes
    // above the target, or steam that condenses there with less stagnation enthalpy than the
    // saturated vapour holds at that pressure, changes phase on the way in every flow that reaches
    // the target; steam that holds more was taken to the line by its velocity head, too much flow.
    if (phase.Flashes()) return 0;
    const double saturated = SteamSaturatedVapourEnthalpy(phase.Pressure());
    return saturated > 0 && s_.JunctionStagnationEnthalpy(inlet) > saturated ? -1 : 0;
}

bool CompressibleSolver::HeatTookWaterToLine(int branch, const WaterChangesPhase& phase, double flow) const {
    const int inlet = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    const int first = std::abs(s_.BranchPipes(branch, flow >= 0 ? 1 : s_.BranchPipeCount(branch)));
    const double area = s_.PipeFlowArea(first);
    const bool vapour = !phase.Flashes();
    try {
        // The water at the inlet: a static inlet's typed state with this flow's velocity head, a
        // stagnation inlet's state at rest; and its enthalpy's margin to the saturated phase there.
        double p = s_.JunctionStagnationPressure(inlet), h = s_.JunctionStagnationEnthalpy(inlet), h0 = h;
        if (IsPressureJunction(inlet) && !IsStagnationBoundary(inlet)) {
            p = s_.JunctionBoundaryPressure(inlet);
            const double t = s_.JunctionBoundaryTemperature(inlet);
            h = SteamPropertyAtPressureTemperature(kSteamEnthalpy, p, t);
            const double velocity = Div(std::fabs(flow), SteamPropertyAtPressureTemperature(kSteamDensity, p, t) * area);
            h0 = h + KineticEnergy(velocity);
        }
        const double atInlet = SteamSaturatedProperty(kSteamEnthalpy, p, vapour);
        // The saturated phase where it changed, at the same flow: the heat into it on the way.
        const double atLine = SteamSaturatedProperty(kSteamEnthalpy, phase.Pressure(), vapour);
        const double density = SteamSaturatedProperty(kSteamDensity, phase.Pressure(), vapour);
        if (!(atInlet > 0) || !(atLine > 0) || !(density > 0) || !(area > 0)) return true;
        const double margin = vapour ? h - atInlet : atInlet - h;
        const double heat = atLine + KineticEnergy(Div(std::fabs(flow), density * area)) - h0;
        // The margin falls along the pipe at a rate b/m from the heat and a m^2 from the fall of
        // pressure and the velocity head (a and b of the pipe, m the flow), so that the water
        // reaches its line at x = margin/(b/m + a m^2). More flow moves that downstream where
        // b/m > 2 a m^2: where the heat's share of the margin taken exceeds two thirds.
        return (vapour ? -heat : heat) > 2.0 / 3.0 * margin;
    } catch (const RunTimeError&) {
        return true;
    }
}

bool CompressibleSolver::HeatTransferCanLeaveRange(int branch, double flow, bool hot) const {
    if (!BranchHeatTransferGoes(branch, hot)) return false;
    const int inlet = std::abs(s_.BranchEndJunctions(branch, flow >= 0 ? 1 : 2));
    // From the inlet's stagnation enthalpy down to the water's at the library's lowest
    // temperature; from the enthalpy of the state given at the inlet (no velocity head: a static
    // inlet's stagnation state is the flow's) up to the steam's at its highest.
    const bool typed = hot && !IsStagnationBoundary(inlet) && s_.JunctionBoundaryPressure(inlet) > 0;
    const double p = typed ? s_.JunctionBoundaryPressure(inlet) : s_.JunctionStagnationPressure(inlet);
    const double edge = hot ? kSteamHighestTemperature : kSteamLowestTemperature;
    double from = s_.JunctionStagnationEnthalpy(inlet), bound = 0;  // Btu/lbm
    try {
        if (typed)
            from = SteamPropertyAtPressureTemperature(kSteamEnthalpy, p, s_.JunctionBoundaryTemperature(inlet));
        bound = SteamPropertyAtPressureTemperature(kSteamEnthalpy, p, edge);
    } catch (const RunTimeError&) {
        return true;
    }
    if (!hot) {
        // Towards a colder wall no bound; a U-value's heat towards a colder ambient is bounded.
        const double taken = MostHeatTaken(branch, flow, edge);
        return std::isnan(taken) || from - taken <= bound;
    }
    // Towards a hotter wall or ambient; else a heat flux's whole heat (MostHeatTaken with no floor
    // counts the heat fluxes alone, the heat into the flow negative).
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int pipe = std::abs(s_.BranchPipes(branch, i));
        const int16_t model = s_.PipeHeatTransferModel(pipe);
        if (model != pipe::kAdiabatic && model != pipe::kConstantHeatFlux && s_.PipeAmbientTemperature(pipe) > edge)
            return true;
    }
    return from - MostHeatTaken(branch, flow, 0) >= bound;
}

bool CompressibleSolver::BranchHeatTransferGoes(int branch, bool heats) const {
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int pipe = std::abs(s_.BranchPipes(branch, i));
        const int16_t model = s_.PipeHeatTransferModel(pipe);
        if (model == pipe::kAdiabatic) continue;
        if (model != pipe::kConstantHeatFlux) return true;  // towards an ambient temperature
        if (heats ? s_.PipeHeatFlux(pipe) > 0 : s_.PipeHeatFlux(pipe) < 0) return true;
    }
    return false;
}

}  // namespace kaw::compressible
