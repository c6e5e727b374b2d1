// A flow demanded at a branch's exit, its inlet pressure given. A demand the pipe does not pass
// from that inlet exceeds its sonic flow and cannot be supplied (the report warns so): the branch
// is left at the flow it passes at most, its sonic flow from that inlet, so that the report shows
// a state the pipe reaches: the inlet as given, the exit at its sonic point (or, where the choke
// lies upstream of the exit, the march's own exit), the table ending there. Left at the demand,
// whose march stopped at its choke, the exit kept its first guess (helium cooled by a heat flux,
// 310.6 lbm/s from 55.71 psia: "choked" with an exit of 55.14 psia at Mach 0.1 and a table ending
// at 0 psia).
//
// A volumetric demand is the mass flow whose exit carries it: the root of m = Q rho_exit(m). Near
// the choke the exit's density falls faster than the flow rises, and the flow iteration's steps
// m <- Q rho_exit(m) went back and forth without settling ("Flow rate did not converge" after
// 10 s at 400 segments, helium at 15,000 ft3/s from 99.28 psia stagnation, whose sonic exit
// carries 15,434) or, from a static inlet whose stagnation pressure grows with the flow, ran up to
// an overflow; the root is sought between flows that carry less and more, a flow that chokes
// counting as more. A demand above what the exit carries at the sonic flow is that flow, choked.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

namespace kaw::compressible {

using namespace math;

namespace {

// The sonic flow is found to this share of itself: near the choke the exit's distance to it moves
// about 2 f L/D times as fast as the flow (Fanno, at a low inlet Mach number), and at f L/D 2e4 a
// flow 1e-9 short of the choke ends within the threshold band below.
constexpr double kSonicFlowTolerance = 1e-9;
// The step from the first flow that passes to a second one, for the line of their exits' distances
// to the choke (relative).
constexpr double kSecondFlowStep = 1e-5;
// A volumetric demand is met where the exit carries it to this share (the flow iteration's own
// tolerance is 1e-4 of the flow).
constexpr double kVolumeTolerance = 1e-7;
// The largest flow that reaches the exit in one phase, where more flashes (or condenses, or leaves
// the steam library's range) rather than chokes, is found to this share for the refusal that
// names it (four digits).
constexpr double kOnePhaseTolerance = 1e-4;

// The refusal of a demand above the largest flow that reaches the exit in one phase: that flow,
// and the refusal of the flow just above it ("the water flashes to steam in the pipe at ...").
[[noreturn]] void RefuseBeyondOnePhase(double largest, std::exception_ptr cause) {
    try {
        std::rethrow_exception(cause);
    } catch (const RunTimeError& refusal) {
        QString why = QString::fromStdString(refusal.what());
        if (!why.isEmpty()) why[0] = why[0].toLower();
        throw RunTimeError(RunTimeError::kInvalidCall,
                           QStringLiteral("The flow demanded at the exit is more than the pipe passes from the inlet "
                                          "pressure given in one phase: at most %1 lbm/s reaches the exit, and at "
                                          "more flow %2")
                               .arg(largest, 0, 'g', 4)
                               .arg(why)
                               .toStdString());
    }
}

// Whether a refusal is the steam library's water changing phase, or leaving the library's range,
// in the pipe (not in the flow's own state at the inlet boundary).
bool InPipeRefusal(const std::exception_ptr& cause) {
    if (!cause) return false;
    try {
        std::rethrow_exception(cause);
    } catch (const WaterChangesPhase& phase) {
        return !phase.AtInlet();
    } catch (const SteamOutOfRange& range) {
        return !range.AtInlet();
    } catch (...) {
        return false;
    }
}

}  // namespace

CompressibleSolver::DemandTrial CompressibleSolver::ExitDemandTrial(int branch, double flow,
                                                                     std::exception_ptr& cause) {
    double exitPressure = 0;
    int16_t position = 0;
    cause = nullptr;
    try {
        return SolvePipe(branch, flow, exitPressure, position) ? DemandTrial::kPasses : DemandTrial::kTooMuch;
    } catch (const NoGasState&) {
        cause = std::current_exception();
        return DemandTrial::kTooLittle;
    } catch (const SteamOutOfRange& range) {
        // At the inlet boundary only the flow's velocity head took its state past the range: too
        // much flow, however the pipe's heat transfer goes (steam at rest at 0.249 psia and 62 F,
        // 2.8 F superheated, cooled by a heat flux: four times the inlet's largest flow went down
        // to its sonic state at 448 R, and trials at the inlet's own limit were taken by turns for
        // too much and for a cooling's too little, and named that state).
        if (range.AtInlet()) {
            cause = std::current_exception();
            return DemandTrial::kTooMuch;
        }
        const int side = SteamRangeTrialSide(branch, range);
        if (side == 0) throw;
        cause = std::current_exception();
        // Past the range where the pipe's heat transfer cannot take it there: its velocity head
        // did (60 times the flow of 78 F water cooled by 0.5 Btu/s-ft2, a quarter of a Btu/lbm,
        // from 272 psia static came to 383 R in the march).
        if (side > 0 && !HeatTransferCanLeaveRange(branch, flow, range.Hot())) return DemandTrial::kTooMuch;
        return side < 0 ? DemandTrial::kTooMuch : DemandTrial::kTooLittle;
    } catch (const WaterChangesPhase& phase) {
        // Steam that condenses in a pipe that cools it carries too little flow, and so does water
        // that the pipe's heating took to its boiling point (less flow takes more heat a pound:
        // 5 lbm/s of 320 F water from 100 psia heated by 0.955 Btu/s-ft2 through 2 in x 100 ft
        // flashes at 99.1 psia, and the search for a largest flow below it went down by halves to
        // flows heated past the library's range, "Division by zero"); water that flashes where its
        // pressure fell to its line falls too fast, and so does water of either phase whose static
        // state at the inlet boundary, before any heat transfer, its velocity head took to the line.
        cause = std::current_exception();
        if (phase.AtInlet()) return DemandTrial::kTooMuch;
        if (phase.Flashes())
            return HeatedToItsBoilingPoint(branch, flow, phase.Pressure()) ? DemandTrial::kTooLittle
                                                                           : DemandTrial::kTooMuch;
        return BranchHeatTransferGoes(branch, false) ? DemandTrial::kTooLittle : DemandTrial::kTooMuch;
    } catch (const RunTimeError& failure) {
        // A flow so far beyond the pipe's that its inlet's state overflows: a static inlet of a
        // dense gas whose exponent is held at 1.0001, at 60 times its sonic flow (Mach 49), has a
        // stagnation pressure of e^(M^2/2) times its own. It does not pass the inlet.
        if (failure.number() != RunTimeError::kOverflow) throw;
        return DemandTrial::kTooMuch;
    }
}

bool CompressibleSolver::DemandedFlowBeyondWater(int pipe, const RunTimeError& failure) const {
    if (!dynamic_cast<const SteamOutOfRange*>(&failure) && !dynamic_cast<const WaterChangesPhase*>(&failure))
        return false;
    const int branch = std::abs(s_.PipeBranch(pipe));
    if (s_.BranchKind(branch) != pipe::kAssignedFlowJunction) return false;
    for (int end = 1; end <= 2; ++end) {
        const int j = std::abs(s_.BranchEndJunctions(branch, end));
        if (IsAssignedFlowJunction(j) && model_.FlowBoundary(s_.JunctionBoundaryIndex(j)).Direction == 1) return true;
    }
    return false;
}

CompressibleSolver::PassingFlow CompressibleSolver::LargestPassingFlow(int branch, double lo, double hi,
                                                                        std::exception_ptr hiCause) {
    int pipe = 0, end = 0;
    BranchExitEnd(branch, true, pipe, end);
    const bool water = s_.FluidIsSteam(PipeFluid(pipe)) != kFalse;
    // lo: the largest flow that passed (0: none yet); hi: the smallest that did not, with the
    // refusal of its water's change of phase or range where it did not choke (hiCause); cold: the
    // largest that the pipe's heat transfer took out of the fluid's states (too little flow for
    // it), with the refusal that names it.
    double cold = 0;
    std::exception_ptr coldCause, cause;
    // The refusal of the flow the search starts above (the demand's own) where its water changed
    // phase or left the library's range in the pipe, downstream of the inlet: where no flow passes
    // it is what the pipe does at that flow.
    const std::exception_ptr startCause = InPipeRefusal(hiCause) ? hiCause : nullptr;
    ChokeLine near;
    // The exit's static pressure above the saturation pressure of its temperature, of the two
    // largest flows that passed: water that flashes at more flow first flashes there.
    ChokeLine flashMargin;
    double shortShare = 0.25;
    bool aimed = false;  // the last trial was the line's aim
    double thresholdY = 0, thresholdRatio = 1;
    double m = lo > 0 ? lo : hi * (hiCause ? 0.5 : 1 - 1e-3), share = 1e-3;
    for (int32_t i = 0;; ++i) {
        if (i > LocalIterationLimit()) {
            ReportLimitReached(QStringLiteral("Flow Rate"), 208, Div(hi - lo, hi), kSonicFlowTolerance);
            break;
        }
        const DemandTrial trial = ExitDemandTrial(branch, m, cause);
        if (Status() != kStatusOk) return {};
        if (trial == DemandTrial::kPasses) {
            lo = m;
            const double y = ChokeDistance(pipe, end, s_.PipeEndMach(pipe, end), &thresholdY, &thresholdRatio);
            if (near.Count() == 0 || m > near.LastTrial()) near.Add(m, y);
            const double pSat = SteamSaturationPressure(PipeEndStaticTemperature(pipe, end));
            if (water && pSat > 0 && (flashMargin.Count() == 0 || m > flashMargin.LastTrial()))
                flashMargin.Add(m, PipeEndStaticPressure(pipe, end) - pSat);
        } else if (trial == DemandTrial::kTooLittle) {
            if (m > cold) cold = m, coldCause = cause;
        } else if (m < hi) {
            hi = m, hiCause = cause;
        }
        if (CheckForCancel()) return {};
        if (lo > 0 && !(hi - lo > (hiCause ? kOnePhaseTolerance : kSonicFlowTolerance) * hi)) break;
        if (lo == 0 && cold > 0 && !(hi - cold > kSonicFlowTolerance * hi)) {
            // The flows that carry the pipe's heat transfer choke, or change phase: none passes.
            // Refused with what the pipe does at the flow the search started from where that is a
            // change of its water in the pipe, else with what the heat transfer does to less flow.
            // (A flow below the demand's cooled to freezing on its way, where the pressure had
            // fallen to the library's lowest: 0.009 lbm/s of 55 F water from 0.237 psia through
            // 0.34 in x 1,366 ft, cooled through a U-value towards -49 F, flashes at 0.16 psia, and
            // was refused naming 0.1002 psia and 491.67 R, a state its march never reaches.)
            if (startCause) std::rethrow_exception(startCause);
            if (coldCause) std::rethrow_exception(coldCause);
            break;
        }
        if (lo == 0 && !(m > hi * 1e-12)) break;
        if (lo == 0) {
            // Down from the smallest flow that did not pass by growing shares, then by halves (by
            // halves at once below water that changed phase: no sonic flow lies just below);
            // above the flows cooled out.
            share = hiCause ? 0.5 : std::min(10 * share, 0.5);
            m = cold > 0 ? 0.5 * (cold + hi) : hi * (1 - share);
        } else if (hiCause) {
            // Bounded by a change of phase or the library's range: towards where the line of the
            // exit's margin to its saturation meets 0 (or the smallest flow that did not pass,
            // the line's last aim, where it meets at or past it), short of it by a share of the
            // way from the largest flow that passed: a quarter at first, doubled (to a half) after
            // each aim that did not pass, halved (to an eighth) after each that did. The library
            // takes water within 0.1 % of its saturated liquid's enthalpy for saturated, and a
            // heated pipe's water flashed with its exit some 10 psi above its line: the line's
            // meeting lies past the bound. A tolerance above the largest where the aim comes
            // within it; halfway where there is no line.
            const double line = flashMargin.Meet(0, lo, std::numeric_limits<double>::max());
            if (aimed) shortShare = trial == DemandTrial::kPasses ? std::max(shortShare / 2, 0.125)
                                                                   : std::min(2 * shortShare, 0.5);
            aimed = line > 0 && (line < hi || aimed);
            if (aimed) {
                const double top = std::min(line, hi);
                m = std::max(top - shortShare * (top - lo), lo * (1 + kOnePhaseTolerance));
            }
            if (!aimed || !(m < hi)) m = 0.5 * (lo + hi), aimed = false;
        } else if (near.Count() == 1 && lo * (1 + 2 * kSecondFlowStep) < hi) {
            m = lo * (1 + kSecondFlowStep);
        } else {
            // Where the line through the two largest flows that passed meets the distance at which
            // the march ends, or halfway; at least a tolerance above the flow that passed.
            const double line = near.Meet(thresholdY, lo, hi);
            m = line > 0 ? line : 0.5 * (lo + hi);
            m = std::clamp(m, lo * (1 + kSonicFlowTolerance / 2), hi * (1 - kSonicFlowTolerance / 2));
        }
    }
    if (Status() != kStatusOk) return {};
    // Bounded by water that changes phase (or leaves the library's range) rather than by a choke:
    // no sonic flow; the refusal names the largest flow that reaches the exit and what more does.
    if (hiCause && lo > 0) RefuseBeyondOnePhase(lo, hiCause);
    if (hiCause) std::rethrow_exception(hiCause);
    if (!(lo > 0))
        throw RunTimeError(RunTimeError::kInvalidCall,
                           "The flow demanded at the exit does not pass the pipe from the inlet pressure given, nor "
                           "does any smaller flow");
    return {lo, hi, near.Fall()};
}

void CompressibleSolver::KeepSonicFlow(int branch, const PassingFlow& sonic) {
    s_.PipeMassFlow(branch) = sonic.flow;
    for (int k = 1; k <= s_.BranchPipeCount(branch); ++k) {
        const int entry = s_.BranchPipes(branch, k);
        s_.PipeSignedFlow(std::abs(entry)) = Sign(entry) * sonic.flow;
    }
    double exitPressure = 0;
    int16_t position = 0;
    SolvePipe(branch, sonic.flow, exitPressure, position);
    if (Status() != kStatusOk) return;
    MarkBranchPipes(branch, std::abs(s_.BranchPipes(branch, s_.BranchPipeCount(branch))), 0);
    s_.PipeChoked(branch) = kTrue;
    // The exit is at its choke where the flow's last bracket explains its distance short of it:
    // near the choke that distance falls some 2 f L/D times as fast as the flow, and a pipe of
    // f L/D 2.2e4 (a constant-Z ammonia-like gas through 13.7 in x 965,993 ft) passed 1e-9 short of
    // its choke at Mach 0.989 for the choke's 0.9933.
    int pipe = 0, end = 0;
    BranchExitEnd(branch, true, pipe, end);
    double thresholdY = 0, thresholdRatio = 1;
    const double y = ChokeDistance(pipe, end, s_.PipeEndMach(pipe, end), &thresholdY, &thresholdRatio);
    const bool clearlyShort = y > ClearlyShortDistance(pipe, end, thresholdY, thresholdRatio) &&
                              y - thresholdY > 10 * sonic.fall * (sonic.above - sonic.flow);
    s_.BranchChokedAlongPipe(branch) = clearlyShort ? kTrue : kFalse;
}

void CompressibleSolver::MeetExitMassFlow(int branch) {
    const double demand = std::fabs(s_.PipeMassFlow(branch));
    std::exception_ptr cause;
    const DemandTrial trial = ExitDemandTrial(branch, s_.PipeMassFlow(branch), cause);
    if (Status() != kStatusOk || trial == DemandTrial::kPasses) return;
    // Cooled out of its gas (or steam condensed by its cooling): refused so. Water that flashes,
    // or leaves the steam library's range, is too much: the largest flow that passes is sought,
    // its sonic flow where a choke bounds it, else the refusal that names it. (Refused on the
    // demand's own trial, 60 times the flow of 564 F water that reaches the exit from 1406 psia
    // static named the library's range at its inlet's stagnation state, 38,928 psia; 3 times
    // it, where at most 1.37 times reaches the exit as water, named the flash alone.)
    if (trial == DemandTrial::kTooLittle && cause) std::rethrow_exception(cause);
    const PassingFlow sonic = LargestPassingFlow(branch, 0, demand, cause);
    if (Status() == kStatusOk) KeepSonicFlow(branch, sonic);
}

void CompressibleSolver::MeetExitVolumetricFlow(int branch) {
    // The exit's shortfall of a passing trial: Q rho_exit / m - 1 (BranchBoundaryMassFlow is the
    // demand times the density of the exit the trial's march left), positive where the exit
    // carries less than the demand. lo and hi bracket the root by flows that carry less and more
    // (hiShort 0 at a hi that does not pass); marched: the flow whose march the pipe's ends hold.
    const auto shortfall = [&](double flow) { return Div(BranchBoundaryMassFlow(branch), flow) - 1; };
    double lo = 0, loShort = 0, hi = 0, hiShort = 0, cold = 0, marched = 0;
    int lastSide = 0;
    bool sonicKnown = false;
    double m = std::fabs(s_.PipeMassFlow(branch));
    std::exception_ptr cause, coldCause, hiCause;
    const auto passed = [&](double flow, double r) {
        if (r > 0) {
            lo = flow, loShort = r;
            if (lastSide < 0) hiShort *= 0.5;  // the Illinois step
            lastSide = -1;
        } else {
            hi = flow, hiShort = r;
            if (lastSide > 0) loShort *= 0.5;
            lastSide = 1;
        }
    };
    for (int32_t i = 0;; ++i) {
        if (i > LocalIterationLimit()) {
            ReportLimitReached(QStringLiteral("Flow Rate"), 208, Div(hi - lo, hi), kVolumeTolerance);
            return;
        }
        const DemandTrial trial = ExitDemandTrial(branch, m, cause);
        if (Status() != kStatusOk) return;
        marched = m;
        double from = 0, r = 0;  // a flow that passed with its shortfall, for the next step
        if (trial == DemandTrial::kPasses) {
            r = shortfall(m);
            if (!(std::fabs(r) > kVolumeTolerance)) break;
            passed(from = m, r);
        } else if (trial == DemandTrial::kTooLittle) {
            if (m > cold) cold = m, coldCause = cause;
            if (m > lo) lo = m, loShort = 0;
        } else {
            if (hi == 0 || m < hi) hi = m, hiShort = 0, hiCause = cause;
            if (!sonicKnown && !cause) {
                // The root lies below the choke or is the sonic flow, which bounds it (the sonic
                // flow of an earlier pass where it lies below this flow).
                sonicKnown = true;
                if (!exitSonic_ || !(exitSonic_->above <= hi))
                    exitSonic_ = LargestPassingFlow(branch, loShort > 0 ? lo : 0, hi, hiCause);
                if (Status() != kStatusOk) return;
                const PassingFlow sonic = *exitSonic_;
                ExitDemandTrial(branch, sonic.flow, cause);
                if (Status() != kStatusOk) return;
                marched = sonic.flow;
                r = shortfall(sonic.flow);
                if (r >= 0) {
                    KeepSonicFlow(branch, sonic);  // the exit carries less even at its sonic point
                    return;
                }
                passed(from = sonic.flow, r);
            }
        }
        if (CheckForCancel()) return;
        if (lo > 0 && hi > 0 && !(hi - lo > kSonicFlowTolerance * hi)) {
            if (hiShort == 0) {
                // Below the smallest flow that does not pass the exit carries less: the sonic flow
                // (none where the water of that flow flashes: refused naming the largest flow
                // that reaches the exit in one phase).
                KeepSonicFlow(branch, LargestPassingFlow(branch, lo, hi, hiCause));
                return;
            }
            m = hi;  // passes, a hair above the root
            break;
        }
        if (lo == 0 && cold > 0 && hi > 0 && !(hi - cold > kSonicFlowTolerance * hi) && coldCause)
            std::rethrow_exception(coldCause);
        if (lo > 0 && hi > 0) {
            // False position on the shortfall where both ends passed, else halfway.
            m = loShort > 0 && hiShort < 0 ? lo + loShort * Div(hi - lo, loShort - hiShort) : 0.5 * (lo + hi);
        } else if (from > 0) {
            m = from * (1 + r);  // the flow the exit's density carries (the flow iteration's step)
        } else {
            m = hi > 0 ? 0.5 * (std::max(lo, cold) + hi) : 2 * m;
        }
    }
    if (marched != m) ExitDemandTrial(branch, m, cause);
    if (Status() != kStatusOk) return;
    s_.PipeMassFlow(branch) = m;
    for (int k = 1; k <= s_.BranchPipeCount(branch); ++k) {
        const int entry = s_.BranchPipes(branch, k);
        s_.PipeSignedFlow(std::abs(entry)) = Sign(entry) * m;
    }
}

}  // namespace kaw::compressible
