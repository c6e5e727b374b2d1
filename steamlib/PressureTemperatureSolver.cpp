// The (P, T) state solver, Pt_input: the phase from the saturation temperature, a density start
// from the auxiliary correlations (or from the last state when it lies close), and Newton's method
// on the density along the isotherm.
#include "steamlib/Auxiliary.h"
#include "steamlib/Gates.h"
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/RangeGuess.h"
#include "steamlib/SatEstimates.h"
#include "steamlib/Saturation.h"
#include "steamlib/StateSolvers.h"
#include "steamlib/SteamState.h"

#include <algorithm>
#include <cmath>

namespace kaw::steam {

namespace {
const double k09999 = F(0.9999f), k10001 = F(1.0001f);

// Relative bound on the deviation of TsatAux from the saturation temperature that Psat converges
// to (both within 1e-7 over the whole range of TsatAux; auxiliary_test.cpp checks 1e-7).
constexpr double kTsatAuxMargin = 1e-6;
// The factor on the saturation pressure beyond which the phase needs no saturation temperature.
constexpr double kPsatFactor = 1.01;

// A start from the last state when the density it predicts differs from the last one by no more
// than this fraction: the start is then within about its square of the solution. Within the
// second, closer reach the first pass is expected to converge.
constexpr double kWarmStartReach = 1e-3;
constexpr double kConvergedReach = 1e-6;

// A pass evaluates the whole Helmholtz set (rather than the pressure alone) when the last pass's
// pressure error e promises convergence at this one. Newton's error after a step is about c e^2,
// c near 1e-3 MPa^-1 in the liquid and the vapour; a set costs about twice a pressure, so it is
// taken once kCurvature e^2 lies within the tolerance (measured, that pass converges nine times
// in ten).
constexpr double kCurvature = 1e-2;  // MPa^-1

// The start of the (P, T) iteration: from the last state when it lies close on the same side of
// the saturation line (close: so close that the start should already converge), else from the
// correlations (psat = PsatAux(t) when t <= kAuxTempEnd), else from the coarse property grid.
double PtStart(const SolverContext& ctx, double p, double t, double psat, double quality, bool& close) {
    const PtMemory& m = ctx.lastPt;
    close = false;
    if (m.valid && m.quality == quality) {
        const double change = m.drhodp * (p - m.pres) + m.drhodt * (t - m.temp);
        if (std::fabs(change) <= kWarmStartReach * m.rho) {
            close = std::fabs(change) <= kConvergedReach * m.rho;
            return m.rho + change;
        }
    }
    double rho = 0.0;
    if (t <= aux::kAuxTempEnd) {
        rho = quality == kQualityVapour ? aux::VapourDensityStart(p, t, psat) : aux::LiquidDensityStart(p, t, psat);
    } else if (quality != kQualityLiquid) {
        rho = aux::GasDensityStart(p, t);
    }
    if (rho > 0.0) return rho;
    double tt = t, grid = 0.0;
    Initgues(quality == kQualityLiquid ? -1 : 1, p, tt, grid, 0.0, 0.0);
    return grid;
}

// Newton's method on the density at (P, T) from rho: each pass takes the pressure and its slope at
// the iterate and stops when |P - p| <= TolPres max(p, 0.1), after at most IterLimit passes. The
// pressure and slope are those of the full Helmholtz set to the last bit (PressureAndSlope), so
// which of the two a pass evaluates changes no iterate; the set is evaluated at the pass expected
// to converge (the first one from a close start), or at the end.
//
// In the dense liquid the pressure of the equation carries rounding noise of a few 1e-9 MPa (the
// residual terms cancel from about 1e7 kJ/kg), as large as the tolerance below 0.5 MPa: there the
// pass that converges is one the noise happens to favour. Once a set has missed, the passes take
// the pressure alone until one converges, and the set follows.
int16_t PtIteration(SolverContext& ctx, double p, double t, double rho, bool close, double quality) {
    const HelmholtzTemperature tt = TemperatureTerms(t);
    SinglePhaseState& one = ctx.single;
    one.Temp = t;
    const double tol = TolPres * std::max(p, 0.1);
    bool full = close;
    bool missed = false;
    ctx.passCounter = 0;
    for (;;) {
        ++ctx.passCounter;
        PressureSlope ps;
        if (full) {
            Atotfnc(rho, tt, one.set);
            ps = {PhasePressure(rho, one.set), rho * (2.0 * one.set.dAdRho + rho * one.set.dAdRho2)};
        } else {
            ps = PressureAndSlope(rho, tt);
        }
        const double err = p - ps.p;
        if (ctx.passCounter > IterLimit || !std::isfinite(err)) {
            one.Rho = rho;
            if (!full) Atotfnc(rho, tt, one.set);
            ctx.lastPt.valid = false;
            return kNoConvergence;
        }
        if (std::fabs(err) <= tol) {
            one.Rho = rho;
            if (!full) Atotfnc(rho, tt, one.set);
            ctx.lastPt = {true, p, t, rho, 1.0 / ps.dpdrho, -rho * rho * one.set.dAdRhoT / ps.dpdrho, quality};
            return kSolved;
        }
        missed = missed || full;
        const double before = rho;
        rho += err / ps.dpdrho;
        if (!(rho > 0.0)) rho = 0.5 * before;
        full = !missed && kCurvature * err * err <= tol;
    }
}

// Beyond the equation's critical pressure or temperature an isotherm meets a pressure once: at a
// lower density its pressure lies under p, at a higher one over it (up to kDensityCeiling, above
// the density of water at the range's highest pressure and lowest temperature, past which the
// equation's pressure is no water's: negative from some 5 g/cm3). There, near the critical point,
// Newton's method from a start where the isotherm is nearly flat can leap far past the root and
// run away (3203.387 psia at 1164.124 R: from 0.3615 g/cm3, where dP/drho is 0.025 MPa cm3/g, to
// 5.7 and on; the root is 0.4224). Where the plain iteration has not converged, this one keeps a
// bracket of the root from the sign of each pass's pressure error and takes Newton's step only
// inside it, else the bracket's midpoint.
constexpr double kDensityCeiling = 1.2;  // g/cm3
constexpr int16_t kBracketedPassLimit = 200;

int16_t PtBracketedIteration(SolverContext& ctx, double p, double t, double rho, double quality) {
    const HelmholtzTemperature tt = TemperatureTerms(t);
    SinglePhaseState& one = ctx.single;
    one.Temp = t;
    const double tol = TolPres * std::max(p, 0.1);
    ctx.lastPt.valid = false;
    if (!(PressureAndSlope(kDensityCeiling, tt).p > p)) return kNoConvergence;
    double below = 0.0, above = kDensityCeiling;  // densities of a pressure under p and over it
    if (!(rho > below && rho < above)) rho = 0.5 * (below + above);
    for (int16_t pass = 1; pass <= kBracketedPassLimit && above - below > 1e-15 * above; ++pass) {
        ++ctx.passCounter;
        const PressureSlope ps = PressureAndSlope(rho, tt);
        const double err = p - ps.p;
        if (std::fabs(err) <= tol) {
            one.Rho = rho;
            Atotfnc(rho, tt, one.set);
            ctx.lastPt = {true, p, t, rho, 1.0 / ps.dpdrho, -rho * rho * one.set.dAdRhoT / ps.dpdrho, quality};
            return kSolved;
        }
        (err > 0.0 ? below : above) = rho;
        const double newton = ps.dpdrho > 0.0 ? rho + err / ps.dpdrho : below;
        rho = newton > below && newton < above ? newton : 0.5 * (below + above);
    }
    one.Rho = rho;
    Atotfnc(rho, tt, one.set);
    return kNoConvergence;
}

// The phase at (p, t) for p <= kAuxPresEnd from the auxiliary saturation correlations, or 0
// when only the exact saturation state can tell. A state is liquid when t < k09999 ts(p) and
// vapour when t > k10001 ts(p). Far from the line the saturation pressure at t decides: along the
// line d ln P/d ln T lies between 8 and 20, so a pressure 1 % above Psat(t) has ts(p) at least
// 5e-4 above t (and 1 % below, at least 5e-4 below); auxiliary_test.cpp checks both bounds. Closer,
// the saturation temperature at p does, known to within kTsatAuxMargin. Beyond kAuxTempEnd (the
// saturation temperature of kAuxPresEnd) by 1 % every state is vapour.
double AuxiliaryPhase(double p, double t, double psat) {
    if (t <= aux::kAuxTempEnd) {
        if (p >= kPsatFactor * psat) return kQualityLiquid;
        if (p * kPsatFactor <= psat) return kQualityVapour;
    } else if (t >= kPsatFactor * aux::kAuxTempEnd) {
        return kQualityVapour;  // above any saturation temperature of p <= kAuxPresEnd
    }
    const double ta = aux::TsatAux(p);
    if (t < k09999 * ta * (1.0 - kTsatAuxMargin)) return kQualityLiquid;
    if (t > k10001 * ta * (1.0 + kTsatAuxMargin)) return kQualityVapour;
    return 0.0;
}

}  // namespace

int16_t PtSaturationBand(SolverContext& ctx, double p, double t, double& quality, double& rho) {
    if (Psat(ctx, p) != kSolved) return kSaturationFailed;
    const double ts = StateTemperature(ctx, 1.0);
    if (PhasesCoincide(ctx.sat)) {
        // Beyond the equation's critical pressure: the side of the critical line decides, and the
        // iteration starts from its state. A liquid below the equation's critical temperature
        // (its pressure is above the saturation pressure of t) starts on its own branch of the
        // isotherm instead, beyond the loop: from the liquid correlation up to kAuxTempEnd, from
        // the saturated liquid's density at t above.
        rho = ctx.sat.Rhol;
        quality = t > ts ? kQualityVapour : kQualityLiquid;
        if (quality == kQualityLiquid && t < kTempCritEq)
            rho = t <= aux::kAuxTempEnd ? 0.0 : std::max(rho, aux::SaturationNearCriticalAux(t).rhol);
        return kSolved;
    }
    if (t > k10001 * ts) {
        rho = StateDensity(ctx, 1.0);
        quality = kQualityVapour;
        return kSolved;
    }
    if (t >= k09999 * ts) {
        quality = 1.0;
        return kNearSaturation;
    }
    quality = kQualityLiquid;
    return kSolved;
}

int16_t Pt_input(SolverContext& ctx, double p, double t, double& quality) {
    if (!InRange(p, PresMin, PresMax)) return kFirstOutOfRange;
    if (!InRange(t, TempMin, TempMax)) return kSecondOutOfRange;
    const double psat = t <= aux::kAuxTempEnd ? aux::PsatAux(t) : 0.0;
    quality = 0.0;
    if (AboveSaturationPressure(p)) {
        quality = kQualitySupercritical;
    } else if (p <= aux::kAuxPresEnd) {
        quality = AuxiliaryPhase(p, t, psat);
    } else {
        // Closer to the end of the saturation line (and along the critical line beyond it) the
        // estimate of the grid gates, within its window (Gates.h).
        const double ta = TsatEstimate(p);
        if (gates::kPt.Below(t, ta) || gates::kPt.Above(t, ta)) quality = t <= ta ? kQualityLiquid : kQualityVapour;
    }
    double rho = 0.0;
    if (quality == 0.0) {
        const int16_t status = PtSaturationBand(ctx, p, t, quality, rho);
        if (status != kSolved) return status;
    }
    bool close = false;
    if (rho == 0.0) rho = PtStart(ctx, p, t, psat, quality, close);
    const int16_t status = PtIteration(ctx, p, t, rho, close, quality);
    if (status == kNoConvergence && (p > kPresCritEq || t > kTempCritEq))
        return PtBracketedIteration(ctx, p, t, rho, quality);
    return status;
}

}  // namespace kaw::steam
