// Saturation at a given pressure (Psat) or temperature (Tsat).
#include "steamlib/Saturation.h"

#include "steamlib/Auxiliary.h"
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/SatEstimates.h"
#include "steamlib/SaturationTerms.h"
#include "steamlib/SteamState.h"

#include <algorithm>
#include <cmath>

namespace kaw::steam {

namespace {

const double kFactorSmallest = F(0.1f);
const double kHighPressureBand = F(21.37f);

// Outcome of the relaxation ladder after a pass that did not return.
enum class Ladder { kContinue, kRestart };

// Lowers the relaxation factor in stages (1 -> 0.5 -> 0.25 -> 0.1), each stage restarting from
// the estimates, once 21 passes have not converged.
Ladder RelaxationLadder(double& w1, double& w2, int16_t counter) {
    if (counter < 21) return Ladder::kContinue;
    if (w1 > 0.5 && w2 > 0.5) {
        w1 = w2 = 0.5;
        return Ladder::kRestart;
    }
    if (w1 > 0.25 && w2 > 0.25 && counter > IterLimit - 5) {
        w1 = w2 = 0.25;
        return Ladder::kRestart;
    }
    if (w1 <= kFactorSmallest || w2 <= kFactorSmallest || counter <= IterLimit - 5) return Ladder::kContinue;
    w1 = w2 = kFactorSmallest;
    return Ladder::kRestart;
}

inline double Halve(double next, double before) { return next > 0.0 ? next : 0.5 * before; }

}  // namespace

int16_t Psat(SolverContext& ctx, double p) {
    SaturationState& sat = ctx.sat;
    if (!InRange(p, PresMin, PresCrit)) return kFirstOutOfRange;
    // No saturation state exists between the equation's own critical pressure and PresCrit.
    if (p > PresSatEnd) return kFirstOutOfRange;
    double wT = 1.0, wR = 1.0;
    for (;;) {
        // (Re)start from the auxiliary correlations (within about 1e-10 of the solution), closer to
        // the critical point from the estimates.
        if (p <= aux::kAuxPresEnd) {
            sat.TempSat = aux::TsatAux(p);
            sat.Rhol = aux::RholAux(sat.TempSat);
            sat.Rhov = aux::RhovAux(sat.TempSat);
        } else {
            sat.TempSat = TsatEstimate(p);
            const DensityPair est = RhosatEstimateP(p);
            sat.Rhol = est.liquid;
            sat.Rhov = est.vapour;
        }
        if (p > kHighPressureBand) {
            wT = std::min(wT, 0.75);
            wR = std::min(wR, 0.75);
        }
        ctx.passCounter = 0;
        bool restart = false;
        while (!restart) {
            ++ctx.passCounter;
            EvaluateBothPhases(sat);
            const PhaseDerivs l = PhaseDerivatives(sat.Rhol, sat.liq);
            const PhaseDerivs v = PhaseDerivatives(sat.Rhov, sat.vap);
            const double errPl = p - l.p, errPv = p - v.p, errG = v.g - l.g;
            if (ctx.passCounter > IterLimit) return kNoConvergence;
            if (!std::isfinite(errPl) || !std::isfinite(errPv) || !std::isfinite(errG)) return kNoConvergence;
            const double pd = std::max(p, 0.1);
            if (std::fabs(errPl) / pd <= TolPres && std::fabs(errPv) / pd <= TolPres &&
                std::fabs(errG / l.g) <= TolGibbs)
                return DistinctPhases(sat) ? kSolved : kNoConvergence;
            const double c = l.gt - v.gt;
            const double dT = (l.pr * v.pr * errG + l.pr * v.gr * errPv - v.pr * l.gr * errPl) /
                              (c * l.pr * v.pr + l.pr * v.pt * v.gr - l.pt * v.pr * l.gr);
            const double dRl = (errPl - l.pt * dT) / l.pr;
            const double dRv = (errPv - v.pt * dT) / v.pr;
            const double t0 = sat.TempSat, rl0 = sat.Rhol, rv0 = sat.Rhov;
            sat.TempSat += wT * dT;
            sat.Rhol += wR * dRl;
            sat.Rhov += wR * dRv;
            if (sat.TempSat > TempCrit) sat.TempSat = TempCrit;
            if (sat.Rhol < RhoCrit) sat.Rhol = RhoCrit;
            if (sat.Rhov > RhoCrit) sat.Rhov = RhoCrit;
            sat.TempSat = Halve(sat.TempSat, t0);
            sat.Rhol = Halve(sat.Rhol, rl0);
            sat.Rhov = Halve(sat.Rhov, rv0);
            restart = RelaxationLadder(wT, wR, ctx.passCounter) == Ladder::kRestart;
        }
    }
}

namespace {

// The Tsat iteration from the starting densities (rl0, rv0), with the relaxation ladder.
int16_t TsatFrom(SolverContext& ctx, double t, double rl0, double rv0) {
    SaturationState& sat = ctx.sat;
    sat.TempSat = t;
    double wl = 1.0, wv = 1.0;
    for (;;) {
        sat.Rhol = rl0;
        sat.Rhov = rv0;
        ctx.passCounter = 0;
        bool restart = false;
        while (!restart) {
            ++ctx.passCounter;
            EvaluateBothPhases(sat);
            const PhaseDerivs l = PhaseDerivatives(sat.Rhol, sat.liq);
            const PhaseDerivs v = PhaseDerivatives(sat.Rhov, sat.vap);
            const double errP = v.p - l.p, errG = v.g - l.g;
            if (ctx.passCounter > IterLimit) return kNoConvergence;
            if (!std::isfinite(errP) || !std::isfinite(errG)) return kNoConvergence;
            if (std::fabs(errP) / std::max(l.p, 0.1) <= TolPres && std::fabs(errG / l.g) <= TolGibbs)
                return DistinctPhases(sat) ? kSolved : kNoConvergence;
            const double dRl = (errP * v.gr - errG * v.pr) / (l.pr * v.gr - v.pr * l.gr);
            const double dRv = (l.pr * dRl - errP) / v.pr;
            const double rlBefore = sat.Rhol, rvBefore = sat.Rhov;
            sat.Rhol += wl * dRl;
            sat.Rhov += wv * dRv;
            if (sat.Rhol < RhoCrit) sat.Rhol = RhoCrit;
            if (sat.Rhov > RhoCrit) sat.Rhov = RhoCrit;
            sat.Rhol = Halve(sat.Rhol, rlBefore);
            sat.Rhov = Halve(sat.Rhov, rvBefore);
            restart = RelaxationLadder(wl, wv, ctx.passCounter) == Ladder::kRestart;
        }
    }
}

// Within a few kelvin of the critical point the density estimates can start the Tsat iteration
// outside its basin. Psat converges there, so the saturation pressure of t is found by regula
// falsi (Illinois variant) on Psat's temperature, and Tsat then polishes from Psat's densities.
int16_t TsatNearCritical(SolverContext& ctx, double t) {
    SaturationState& sat = ctx.sat;
    double pLo = 20.0, pHi = PresSatEnd;
    if (Psat(ctx, pLo) != kSolved) return kNoConvergence;
    double fLo = sat.TempSat - t;
    if (Psat(ctx, pHi) != kSolved) return kNoConvergence;
    double fHi = sat.TempSat - t;
    if (!(fLo < 0.0 && fHi >= 0.0)) return kNoConvergence;
    int side = 0;
    for (int n = 0; n < 60; ++n) {
        const double p = pHi - fHi * (pHi - pLo) / (fHi - fLo);
        if (Psat(ctx, p) != kSolved) return kNoConvergence;
        const double f = sat.TempSat - t;
        if (std::fabs(f) <= 1e-9 * t) break;
        if (f < 0.0) {
            pLo = p;
            fLo = f;
            if (side == -1) fHi *= 0.5;
            side = -1;
        } else {
            pHi = p;
            fHi = f;
            if (side == 1) fLo *= 0.5;
            side = 1;
        }
    }
    const SaturationState found = sat;
    if (std::fabs(found.TempSat - t) > 1e-9 * t) return kNoConvergence;
    if (TsatFrom(ctx, t, found.Rhol, found.Rhov) == kSolved) return kSolved;
    // Where the liquid branch of the equation folds, the polish may wander off; the Psat state,
    // within 1e-9 of t, is then taken at t itself.
    sat = found;
    sat.TempSat = t;
    EvaluateBothPhases(sat);
    return kSolved;
}

}  // namespace

int16_t Tsat(SolverContext& ctx, double t) {
    if (!InRange(t, TempMin, TempCrit)) return kFirstOutOfRange;
    // No saturation state exists between the equation's own critical temperature and TempCrit.
    if (t > TempSatEnd) return kFirstOutOfRange;
    const DensityPair est =
        t <= aux::kAuxTempEnd ? DensityPair{aux::RholAux(t), aux::RhovAux(t)} : RhosatEstimateT(t);
    const int16_t status = TsatFrom(ctx, t, est.liquid, est.vapour);
    if (status == kSolved || t <= 640.0) return status;
    return TsatNearCritical(ctx, t) == kSolved ? static_cast<int16_t>(kSolved) : status;
}

}  // namespace kaw::steam
