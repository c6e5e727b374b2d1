// Branch flows: the flow that meets a branch's end pressures (bracketed, with bisection when a
// trial chokes), the quadratic resistance of each free branch, and one step's new branch flow.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

namespace {

// A march arrives at the downstream pressure when it ends within this share of it. A back
// pressure beyond the choke leaves every arrival above it by at least the pressure change between
// the march's choke threshold (Mach 0.995) and the sonic point, some 0.5 %.
constexpr double kMetTolerance = 1e-3;
// A flow step this small (relative) is rounding: the march cannot tell the flows apart.
constexpr double kRoundingSteps = 1e-10;
// The step from a flow whose exit lies close to its choke to a second one (relative).
constexpr double kProbeStep = 1e-5;
// The doublings of a flow that the pipe's cooling takes out of the gas state before that stands.
constexpr int kMostDoublings = 40;

}  // namespace

double CompressibleSolver::SolveBranchFlow(int branch) {
    const double rise = s_.BranchPressureRise(branch);
    const double p1 = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(branch, 1)));
    const double p2 = s_.JunctionStagnationPressure(std::abs(s_.BranchEndJunctions(branch, 2)));
    const bool fromEnd2 = p1 + rise < OpposingPressure(branch) &&
                          !(s_.BranchKind(branch) == pipe::kAssignedFlowJunction && s_.PipeMassFlow(branch) > 0);
    const double upstream = fromEnd2 ? p2 : p1, downstream = fromEnd2 ? p1 : p2;
    // A static back pressure is met as a static pressure at the end of the march: its stagnation
    // value moves with the exit Mach number, which near choking changes faster than the flow.
    const int downstreamJunction = std::abs(s_.BranchEndJunctions(branch, fromEnd2 ? 1 : 2));
    const bool staticBack = IsPressureJunction(downstreamJunction) && !IsStagnationBoundary(downstreamJunction);
    const double targetDrop =
        upstream + rise - (staticBack ? s_.JunctionBoundaryPressure(downstreamJunction) : downstream);
    if (targetDrop == 0) return 0;
    const int lastPipe = std::abs(s_.BranchPipes(branch, fromEnd2 ? 1 : s_.BranchPipeCount(branch)));

    double m = std::fabs(s_.PipeMassFlow(branch)), previous = 0;
    double lowFlow = 0, lowDrop = 0, highFlow = 0, highDrop = 0;  // brackets: flow and the drop it gave
    double chokeFlow = 0;                                         // the smallest trial flow that choked
    double coldFlow = 0;  // the largest trial flow that the pipe's cooling took out of the gas state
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
    // Met past its choke threshold short of a choke point beyond it, the pipe is choked at its exit
    // (ExitPastChokeThreshold): from then on the flow sought is the one whose march reaches the
    // choke point at the exit, above every flow whose march arrives; the relative step up while no
    // flow is known to choke (doubled at each use).
    bool chokeSought = false;
    double bandStep = kProbeStep / 2;
    // A flow between the largest that passed (lo) and the smallest that choked (hi): the flow whose
    // march just reaches its choke threshold at the exit lies where the line through the two passed
    // flows nearest it meets the threshold's distance (the choked Redlich-Kwong project);
    // chokeLine gives 0 where the line leaves the bracket, towardsChoke then halfway. A flow that
    // passed short of the target's drop while one above it choked meets the target or its choke,
    // whichever comes first.
    const auto chokeLine = [&](double lo, double hi) { return near.Meet(thresholdY, lo, hi); };
    const auto towardsChoke = [&](double lo, double hi) {
        const double line = chokeLine(lo, hi);
        return line > 0 ? line : 0.5 * (lo + hi);
    };
    const double tolerance = 1e-6;
    int16_t counter = -1;
    double best = 0, error = 0;
    bool converged = false;
    int32_t i = 0;
    while (!converged && i <= LocalIterationLimit()) {
        ++i;
        double exitPressure = 0;
        int16_t position = 0;
        bool cooledOut = false;
        bool passed = false;
        try {
            passed = SolvePipe(branch, m, exitPressure, position);
        } catch (const NoGasState&) {
            cooledOut = true;
        }
        if (Status() != kStatusOk) return 0;
        if (position != 0) stopPipe = position;
        double drop = 0, miss = 0;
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
            const double above = chokeFlow > 0 ? chokeFlow : highFlow;
            const double fellShort = std::max(m, lowFlow);
            if (above > 0 && !(above - fellShort > tolerance * above)) throw NoGasState();  // none passes between
            m = above > 0 ? 0.5 * (fellShort + above) : 2 * fellShort;
        } else if (!passed) {
            // Back towards the last flow that passed.
            if (chokeFlow == 0 || m < chokeFlow) chokeFlow = m;
            m = towardsChoke(previous, chokeFlow);
        } else {
            const int exitEnd = PipeEndAtJunction(lastPipe, downstreamJunction);
            const double reached = staticBack ? PipeEndStaticPressure(lastPipe, exitEnd) : exitPressure;
            const double y = ChokeDistance(lastPipe, exitEnd, s_.PipeEndMach(lastPipe, exitEnd), &thresholdY);
            if (near.Count() == 0 || m > near.LastTrial()) near.Add(m, y);
            drop = upstream - reached + rise;
            const double target = upstream + rise - targetDrop;
            miss = std::fabs(Div(reached - target, target));
            if (chokeSought) miss = std::max(miss, 2 * kMetTolerance);
            met = miss <= kMetTolerance;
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
        // the flow, and a step within the flow's tolerance is no flow that meets 22.05 psia. (A
        // flow within 1 % of one that choked is reported choked, with the choke state of its flow:
        // its search ends at the flow's tolerance.)
        const bool nearChoke = chokeFlow > 0 && m >= 0.99 * chokeFlow;
        const bool low = drop < targetDrop || chokeSought;  // the flow sought lies above
        const bool between = passed && !cooledOut && !nearChoke && (lowFlow > 0 || low) && (highFlow > 0 || !low);
        converged = !cooledOut && error < tolerance &&
                    ((!met && !between) || miss <= tolerance || error < kRoundingSteps);
        if (converged && met && staticBack &&
            ExitPastChokeThreshold(lastPipe, PipeEndAtJunction(lastPipe, downstreamJunction))) {
            chokeSought = true;
            converged = met = false;
            highFlow = 0;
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
            if (drop < targetDrop || chokeSought) {
                lowFlow = m;
                lowDrop = drop;
            } else {
                highFlow = m;
                highDrop = drop;
            }
            if (chokeSought) {
                m = chokeFlow > 0 ? towardsChoke(m, chokeFlow) : m * (1 + (bandStep *= 2));
            } else if (lowFlow > 0 && highFlow > 0) {
                m = lowFlow + (targetDrop - lowDrop) * Div(highFlow - lowFlow, highDrop - lowDrop);  // false position
            } else {
                // The quadratic law drop ~ m^2, kept below the smallest choking flow.
                const double s = Div(drop, targetDrop);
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
                    const double line = chokeFlow > 0 ? chokeLine(m, chokeFlow) : 0.0;
                    m = line > 0 && line < trial ? line : trial;
                }
            }
            if (m <= coldFlow) m = 0.5 * (coldFlow + previous);  // above the flows cooled out
        }
        if (CheckForCancel()) return 0;
    }
    if (i > LocalIterationLimit()) {
        ReportLimitReached(QStringLiteral("Flow Rate"), 208, error, tolerance);
        if (Status() == kStatusLocalLoopFailed) return 0;
    }
    const double signedFlow = p1 + rise >= p2 ? m : -m;
    // Within 1 % of the smallest flow that choked, the branch is choked, unless the flow found
    // arrives at the downstream pressure itself: a dense gas near its critical point reaches an
    // exit at Mach 0.9 with 99.93 % of its choking flow.
    s_.PipeChoked(branch) = chokeFlow > 0 && std::fabs(signedFlow) >= 0.99 * chokeFlow && !met ? kTrue : kFalse;
    if (s_.PipeChoked(branch) == kTrue && stopPipe > 0) {
        MarkBranchPipes(branch, stopPipe, 0);
    } else {
        MarkBranchPipes(branch, 0, 0);
        s_.PipeChoked(branch) = kFalse;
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
            for (int tries = 0;; ++tries) {
                try {
                    passed = SolvePipe(b, s_.PipeMassFlow(b), exitPressure, position);
                    break;
                } catch (const NoGasState&) {
                    if (tries >= kMostDoublings) throw;
                    s_.PipeMassFlow(b) *= 2;
                    for (int k = 1; k <= s_.BranchPipeCount(b); ++k) {
                        const int entry = s_.BranchPipes(b, k);
                        s_.PipeSignedFlow(std::abs(entry)) = Sign(entry) * s_.PipeMassFlow(b);
                    }
                    position = 0;
                }
            }
            if (Status() == kStatusLocalLoopFailed) return;
            if (!passed) s_.PipeChoked(b) = kTrue;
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
            BoundaryStagnationFromStatic(downstream, branch);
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

}  // namespace kaw::compressible
