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
// the saturation line (close: so close that the start should already converge; warm: the start
// came from the last state), else from the correlations (psat = PsatAux(t) when t <=
// kAuxTempEnd), else from the coarse property grid. Close means that the pressure's and the
// temperature's share of the predicted change each lie within the reach: a state far from the
// last one whose two shares cancel is not close (18.75 MPa and 641.5 K, then 1.078 MPa and
// 472.6 K: -0.3287 and +0.3288 g/cm3, whose sum, 1e-4, started the vapour from the last state's
// 0.120 g/cm3, and the iteration ended at 0.0692 g/cm3, on the unstable branch of the isotherm,
// for the vapour's 0.00527).
double PtStart(const SolverContext& ctx, double p, double t, double psat, double quality, bool& close, bool& warm) {
    const PtMemory& m = ctx.lastPt;
    close = warm = false;
    if (m.valid && m.quality == quality) {
        const double byPressure = m.drhodp * (p - m.pres), byTemperature = m.drhodt * (t - m.temp);
        const double reach = std::fabs(byPressure) + std::fabs(byTemperature);
        if (reach <= kWarmStartReach * m.rho) {
            close = reach <= kConvergedReach * m.rho;
            warm = true;
            return m.rho + byPressure + byTemperature;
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

// Where the pressure error of an iterate lies within this many tolerances, the isotherm is taken
// as rising through the root (on a stable branch, dP/drho > 0): an iterate whose pressure is low
// lies below the root's density, one whose pressure is high above it. From one double of the
// density to the next the pressure moves by less than 1e-11 MPa (dP/drho stays below 3e4 MPa
// cm3/g, the doubles near 1 g/cm3 lie 2.2e-16 apart), far less than the tolerance (1e-9 MPa at
// the least): by more only through its rounding noise.
constexpr double kBracketBand = 64.0;

// The densities that bound the root from the iterates near it. In the dense liquid at low
// pressures the rounding noise of the pressure (up to 5e-9 MPa from one double of the density to
// the next, 0.1 MPa and 276 K) is larger than the tolerance: there Newton's steps are steps of
// the noise, and can come back to the same densities for good (at 0.1 MPa and 276 K two densities
// 1.2e-12 g/cm3 apart, each 2e-9 MPa off, by turns). A step that would leave the bounds goes to
// their middle instead; once no double lies between them, the root's density is known to the last
// bit, and the bound whose pressure lies nearer is the state (its pressure is off by the noise
// alone).
class RootBracket {
public:
    // An iterate within kBracketBand tolerances of the root.
    void Add(double rho, double err, double dpdrho) {
        if (!(dpdrho > 0.0)) return;
        if (err > 0.0) {
            if (rho > lo_) lo_ = rho, errLo_ = err;
        } else if (rho < hi_) {
            hi_ = rho, errHi_ = err;
        }
    }
    // True when no double lies between the bounds.
    bool Resolved() const {
        if (!(lo_ > 0.0 && hi_ < kNone)) return false;
        const double middle = 0.5 * (lo_ + hi_);
        return !(middle > lo_ && middle < hi_);
    }
    // The next iterate, given the density Newton's step leads to.
    double Next(double newton) const {
        if (!(lo_ > 0.0 && hi_ < kNone) || (newton > lo_ && newton < hi_)) return newton;
        return 0.5 * (lo_ + hi_);
    }
    // Of the two bounds, the one whose pressure lies nearer.
    double Nearer() const { return errLo_ <= -errHi_ ? lo_ : hi_; }

private:
    static constexpr double kNone = 1e300;
    double lo_ = 0.0, hi_ = kNone;  // densities whose pressure is low and high (0, kNone: none yet)
    double errLo_ = 0.0, errHi_ = 0.0;
};

// Newton's method on the density at (P, T) from rho: each pass takes the pressure and its slope at
// the iterate and stops when |P - p| <= TolPres max(p, 0.1), after at most IterLimit passes. The
// pressure and slope are those of the full Helmholtz set to the last bit (PressureAndSlope), so
// which of the two a pass evaluates changes no iterate; the set is evaluated at the pass expected
// to converge (the first one from a close start), or at the end.
//
// In the dense liquid the pressure of the equation carries rounding noise of a few 1e-9 MPa (the
// residual terms cancel from about 1e7 kJ/kg), as large as the tolerance below 0.5 MPa: there the
// pass that converges is one the noise happens to favour, and the iterates are kept within the
// bounds of the root they show (RootBracket). Once a set has missed, the passes take the pressure
// alone until one converges, and the set follows.
int16_t PtIteration(SolverContext& ctx, double p, double t, double rho, bool close, double quality) {
    const HelmholtzTemperature tt = TemperatureTerms(t);
    SinglePhaseState& one = ctx.single;
    one.Temp = t;
    const double tol = TolPres * std::max(p, 0.1);
    bool full = close;
    bool missed = false;
    RootBracket bracket;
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
        const double before = rho;
        rho += err / ps.dpdrho;
        // A step of more than half the density goes half the density: near the critical point
        // the isotherm is flat about its inflection, and a start there took Newton's steps far
        // past the root and round the loop for good (22.0853 MPa, 646.733 K, 0.48 K below the
        // line: from 0.361 g/cm3, where dP/drho is 0.022 MPa cm3/g, the first step went to 6.3,
        // and the 100 passes ended with status 1 for the liquid's 0.4225; 16 of 670,000 states
        // within 1.7 K of the line at 21.7-22.1 MPa so). A step to a density at or below 0 is
        // halved so already. Elsewhere so long a step is rare (0.14 % of states drawn over the
        // range, most of them dense and supercritical), and the root it then reaches moves within
        // the tolerance, by 7e-8 of the density at most.
        if (std::fabs(rho - before) > 0.5 * before) rho = rho > before ? 1.5 * before : 0.5 * before;
        if (std::fabs(err) <= kBracketBand * tol) {
            bracket.Add(before, err, ps.dpdrho);
            if (bracket.Resolved()) {
                rho = one.Rho = bracket.Nearer();
                Atotfnc(rho, tt, one.set);
                const double dpdrho = rho * (2.0 * one.set.dAdRho + rho * one.set.dAdRho2);
                ctx.lastPt = {true, p, t, rho, 1.0 / dpdrho, -rho * rho * one.set.dAdRhoT / dpdrho, quality};
                return kSolved;
            }
            rho = bracket.Next(rho);
        }
        missed = missed || full;
        if (!(rho > 0.0)) rho = 0.5 * before;
        full = !missed && kCurvature * err * err <= tol;
    }
}

// dP/drho > 0 at the single-phase state.
bool MechanicallyStable(const SinglePhaseState& one) {
    return one.Rho * (2.0 * one.set.dAdRho + one.Rho * one.set.dAdRho2) > 0.0;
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
    bool close = false, warm = false;
    if (rho == 0.0) rho = PtStart(ctx, p, t, psat, quality, close, warm);
    for (;;) {
        const int16_t status = PtIteration(ctx, p, t, rho, close, quality);
        if (status == kSolved && MechanicallyStable(ctx.single)) return status;
        if (!warm) {
            if (status == kNoConvergence && (p > kPresCritEq || t > kTempCritEq))
                return PtBracketedIteration(ctx, p, t, rho, quality);
            return status;
        }
        // The last state is only a shortcut: where the iteration from it fails, or ends on a
        // state that is not mechanically stable, the state is solved from the correlations, as a
        // first call solves it (with the last state cleared, this start is not warm). A guard:
        // since the iterates keep within the root's bounds, and the start from the last state
        // needs both shares of its change close, no start from it has been seen to fail (none in
        // 1.1 million calls over the range, walked in relative steps of 1e-6 to 0.1); before, one
        // call of cold water at 14.696 psia in 16,000 after another (32 to 52 F) did.
        ctx.lastPt.valid = false;
        rho = PtStart(ctx, p, t, psat, quality, close, warm);
    }
}

}  // namespace kaw::steam
