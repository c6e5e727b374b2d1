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

// The straight line in (T, P) from the equation's critical point to the nominal one (SteamState.h).
constexpr double kLineSlope = (PresCrit - kPresCritEq) / (TempCrit - kTempCritEq);  // MPa/K
inline double LinePressure(double t) { return kPresCritEq + (t - kTempCritEq) * kLineSlope; }
inline double LineTemperature(double p) { return kTempCritEq + (p - kPresCritEq) / kLineSlope; }

// Beyond the equation's critical point, up to the nominal one: the single state at t on the line,
// which both phases of the saturation state take. At t >= kTempCritEq the isotherm's pressure
// rises monotonically with the density, and its density between 0.15 and 0.5 g/cm3 is found by
// Newton's method kept inside a shrinking bracket (bisection where a step would leave it).
int16_t CriticalLineState(SolverContext& ctx, double t) {
    SaturationState& sat = ctx.sat;
    const double p = LinePressure(t);
    const HelmholtzTemperature tt = TemperatureTerms(t);
    double lo = 0.15, hi = 0.5, rho = kRhoCritEq;
    for (ctx.passCounter = 1; ctx.passCounter <= IterLimit; ++ctx.passCounter) {
        const PressureSlope ps = PressureAndSlope(rho, tt);
        const double err = ps.p - p;
        if (std::fabs(err) <= TolPres * p || hi - lo <= 1e-15) break;
        (err < 0.0 ? lo : hi) = rho;
        const double next = rho - err / ps.dpdrho;
        rho = next > lo && next < hi ? next : 0.5 * (lo + hi);
    }
    sat.TempSat = t;
    sat.Rhol = sat.Rhov = rho;
    EvaluateBothPhases(sat);
    return kSolved;
}

}  // namespace

int16_t Psat(SolverContext& ctx, double p) {
    SaturationState& sat = ctx.sat;
    if (!InRange(p, PresMin, PresCrit)) return kFirstOutOfRange;
    // From the equation's critical pressure up (and within 1e-12 below it, where the two phases'
    // densities differ by less than 1e-6 and the equilibrium conditions are too flat to solve in
    // double precision), the state on the critical line.
    if (p >= kPresCritEq * (1.0 - 1e-12)) return CriticalLineState(ctx, std::max(LineTemperature(p), kTempCritEq));
    double wT = 1.0, wR = 1.0;
    for (;;) {
        // (Re)start from the auxiliary correlations of the saturation line (within about 1e-10 of
        // the solution, 1e-7 closer to the critical point).
        if (p <= aux::kAuxPresEnd) {
            sat.TempSat = aux::TsatAux(p);
            sat.Rhol = aux::RholAux(sat.TempSat);
            sat.Rhov = aux::RhovAux(sat.TempSat);
        } else {
            sat.TempSat = aux::TsatNearCriticalAux(p);
            const aux::SaturationAux start = aux::SaturationNearCriticalAux(sat.TempSat);
            sat.Rhol = start.rhol;
            sat.Rhov = start.rhov;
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
                return OnTheirSides(sat) ? kSolved : kNoConvergence;
            const double c = l.gt - v.gt;
            const double dT = (l.pr * v.pr * errG + l.pr * v.gr * errPv - v.pr * l.gr * errPl) /
                              (c * l.pr * v.pr + l.pr * v.pt * v.gr - l.pt * v.pr * l.gr);
            const double dRl = (errPl - l.pt * dT) / l.pr;
            const double dRv = (errPv - v.pt * dT) / v.pr;
            const double t0 = sat.TempSat, rl0 = sat.Rhol, rv0 = sat.Rhov;
            sat.TempSat += wT * dT;
            sat.Rhol += wR * dRl;
            sat.Rhov += wR * dRv;
            if (sat.TempSat > kTempCritEq) sat.TempSat = kTempCritEq;
            if (sat.Rhol < kRhoCritEq) sat.Rhol = kRhoCritEq;
            if (sat.Rhov > kRhoCritEq) sat.Rhov = kRhoCritEq;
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
                return OnTheirSides(sat) ? kSolved : kNoConvergence;
            const double dRl = (errP * v.gr - errG * v.pr) / (l.pr * v.gr - v.pr * l.gr);
            const double dRv = (l.pr * dRl - errP) / v.pr;
            const double rlBefore = sat.Rhol, rvBefore = sat.Rhov;
            sat.Rhol += wl * dRl;
            sat.Rhov += wv * dRv;
            if (sat.Rhol < kRhoCritEq) sat.Rhol = kRhoCritEq;
            if (sat.Rhov > kRhoCritEq) sat.Rhov = kRhoCritEq;
            sat.Rhol = Halve(sat.Rhol, rlBefore);
            sat.Rhov = Halve(sat.Rhov, rvBefore);
            restart = RelaxationLadder(wl, wv, ctx.passCounter) == Ladder::kRestart;
        }
    }
}

}  // namespace

int16_t Tsat(SolverContext& ctx, double t) {
    if (!InRange(t, TempMin, TempCrit)) return kFirstOutOfRange;
    if (t >= kTempCritEq) return CriticalLineState(ctx, t);
    const DensityPair start = aux::SaturatedDensitiesAux(t);
    return TsatFrom(ctx, t, start.liquid, start.vapour);
}

}  // namespace kaw::steam
