// State solvers whose second input is the enthalpy or the entropy: Ph_input, Ps_input, Ts_input.
#include "steamlib/Auxiliary.h"
#include "steamlib/Gates.h"
#include "steamlib/HgkCoefficients.h"
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/RangeGuess.h"
#include "steamlib/SatEstimates.h"
#include "steamlib/Saturation.h"
#include "steamlib/SingleIteration.h"
#include "steamlib/StateSolvers.h"
#include "steamlib/SteamState.h"

#include <algorithm>
#include <cmath>

namespace kaw::steam {

namespace {
const double k0999 = F(0.999f), k1001 = F(1.001f), k099 = F(0.99f), k101 = F(1.01f);

struct SingleDerivs {
    double pr, pt, hr, ht, sr, st;
};

SingleDerivs Derivs(const SinglePhaseState& one) {
    const HelmholtzSet& a = one.set;
    const double rho = one.Rho, t = one.Temp;
    SingleDerivs d;
    d.pr = rho * (2.0 * a.dAdRho + rho * a.dAdRho2);
    d.pt = rho * rho * a.dAdRhoT;
    d.hr = 2.0 * a.dAdRho + rho * a.dAdRho2 - t * a.dAdRhoT;
    d.ht = rho * a.dAdRhoT - t * a.dAdTemp2;
    d.sr = -a.dAdRhoT;
    d.st = -a.dAdTemp2;
    return d;
}

// Outcome of the gate: iterate from the single-phase state, or a saturated / two-phase answer, or a failure.
enum class GateResult { kIterate, kSaturated, kFailed };

// The gate with two windows for the pressure solvers (enthalpy: useEntropy false).
GateResult PressureGate(SolverContext& ctx, double p, double x, bool useEntropy, int mode, double& quality) {
    double t = 0.0, rho = 0.0;
    const double h = useEntropy ? 0.0 : x, s = useEntropy ? x : 0.0;
    if (AboveSaturationPressure(p)) {
        Initgues(mode, p, t, rho, h, s);
        quality = kQualitySupercritical;
    } else {
        const CaloricEstimate est = useEntropy ? EntropyEstimateP(p) : EnthalpyEstimateP(p);
        const gates::Window& win = useEntropy ? gates::kPs : gates::kPh;
        if (!est.exact && (win.Below(x, est.liquid) || win.Above(x, est.vapour))) {
            if (x <= est.vapour) {
                Initgues(-mode, p, t, rho, h, s);
                quality = kQualityLiquid;
            } else {
                Initgues(mode, p, t, rho, h, s);
                quality = kQualityVapour;
            }
        } else {
            if (Psat(ctx, p) != kSolved) return GateResult::kFailed;
            const double xl = useEntropy ? StateEntropy(ctx, 0.0) : StateEnthalpy(ctx, 0.0);
            const double xv = useEntropy ? StateEntropy(ctx, 1.0) : StateEnthalpy(ctx, 1.0);
            if (PhasesCoincide(ctx.sat)) {
                // Beyond the equation's critical point no state is saturated: the iteration starts
                // from the critical line's state, on the side of it the input lies.
                t = StateTemperature(ctx, 1.0);
                rho = StateDensity(ctx, 1.0);
                quality = x >= xv ? kQualityVapour : kQualityLiquid;
            } else if (x > k1001 * xv) {
                t = StateTemperature(ctx, 1.0);
                rho = StateDensity(ctx, 1.0);
                quality = kQualityVapour;
            } else if (x > k0999 * xv) {
                quality = 1.0;
                return GateResult::kSaturated;
            } else if (x < k0999 * xl) {
                t = StateTemperature(ctx, 0.0);
                rho = StateDensity(ctx, 0.0);
                quality = kQualityLiquid;
            } else if (x < k1001 * xl) {
                quality = 0.0;
                return GateResult::kSaturated;
            } else {
                quality = (x - xl) / (xv - xl);
                return GateResult::kSaturated;
            }
        }
    }
    ctx.single.Temp = t;
    ctx.single.Rho = rho;
    return GateResult::kIterate;
}

// Two-dimensional Newton on (rho, T) for a given pressure and enthalpy or entropy.
int16_t PressureCaloricNewton(SolverContext& ctx, double p, double x, bool useEntropy) {
    SinglePhaseState& one = ctx.single;
    ctx.passCounter = 0;
    for (;;) {
        ++ctx.passCounter;
        EvaluateSingle(one);
        const double errP = p - StatePressure(ctx, -1.0);
        const double errX = x - (useEntropy ? StateEntropy(ctx, -1.0) : StateEnthalpy(ctx, -1.0));
        if (ctx.passCounter > IterLimit || !std::isfinite(errP) || !std::isfinite(errX)) return kNoConvergence;
        const double tol = useEntropy ? TolEnt : TolEnth;
        if (std::fabs(errP) / std::max(p, 0.1) <= TolPres && std::fabs(errX) / std::max(x, 0.1) <= tol)
            return kSolved;
        const SingleDerivs d = Derivs(one);
        const double xr = useEntropy ? d.sr : d.hr, xt = useEntropy ? d.st : d.ht;
        const double dRho = (xt * errP - d.pt * errX) / (xt * d.pr - xr * d.pt);
        const double dT = (errP - d.pr * dRho) / d.pt;
        const double r0 = one.Rho, t0 = one.Temp;
        one.Rho += dRho;
        one.Temp += dT;
        // Keep the iterate where the equation is defined.
        if (!(one.Rho > 0.0)) one.Rho = 0.5 * r0;
        if (!(one.Temp > 0.0)) one.Temp = 0.5 * t0;
    }
}

// A converged iterate must be a mechanically stable state (dP/drho > 0) at a temperature inside
// the range; the undamped two-dimensional Newton can otherwise settle on a spurious root inside
// the two-phase dome (e.g. 20 MPa and 280 K started from the saturated liquid at 638 K).
// Below the critical pressure the state must also lie on its side of the saturation line: a
// compressed liquid is denser than the saturated liquid, a superheated vapour less dense than the
// saturated vapour (checked against the density estimates with their measured deviations).
bool PlausibleSingleState(const SolverContext& ctx, double p, double quality) {
    const SinglePhaseState& one = ctx.single;
    const SingleDerivs d = Derivs(one);
    if (!(d.pr > 0.0 && one.Rho > 0.0 && one.Temp >= 0.99 * TempMin && one.Temp <= 1.01 * TempMax))
        return false;
    if (p >= kPresCritEq) return true;  // no saturation line to be on a side of
    const DensityPair est = RhosatEstimateP(p);
    if (quality == kQualityLiquid) return one.Rho >= 0.85 * est.liquid;
    if (quality == kQualityVapour) return one.Rho <= 1.05 * est.vapour;
    return true;
}

// Fallback of the pressure solvers: the temperature at which the single-phase state at P has the
// given enthalpy or entropy, by bisection on Pt_input (both rise monotonically with T at fixed P).
int16_t PressureCaloricBisection(SolverContext& ctx, double p, double x, bool useEntropy, double& quality) {
    double lo = TempMin, hi = TempMax;
    for (int n = 0; n < 200 && hi - lo > 1e-10 * hi; ++n) {
        const double mid = 0.5 * (lo + hi);
        double q = 0.0;
        const int16_t st = Pt_input(ctx, p, mid, q);
        if (st != kSolved && st != kNearSaturation) return kNoConvergence;
        const double value = useEntropy ? StateEntropy(ctx, q) : StateEnthalpy(ctx, q);
        (value < x ? lo : hi) = mid;
    }
    double q = 0.0;
    if (Pt_input(ctx, p, 0.5 * (lo + hi), q) != kSolved) return kNoConvergence;
    // Polish with the Newton iteration from this start.
    const int16_t st = PressureCaloricNewton(ctx, p, x, useEntropy);
    if (st != kSolved || !PlausibleSingleState(ctx, p, q)) return kNoConvergence;
    quality = q;
    return kSolved;
}

int16_t SolvePressureCaloric(SolverContext& ctx, double p, double x, bool useEntropy, double& quality) {
    const int16_t st = PressureCaloricNewton(ctx, p, x, useEntropy);
    if (st == kSolved && PlausibleSingleState(ctx, p, quality)) return kSolved;
    return PressureCaloricBisection(ctx, p, x, useEntropy, quality);
}

// Ph_input (useEntropy false) and Ps_input: range checks, the gate, then the iteration.
int16_t PressureCaloricInput(SolverContext& ctx, double p, double x, bool useEntropy, double& quality) {
    if (!InRange(p, PresMin, PresMax)) return kFirstOutOfRange;
    double upper = 0.0, lower = 0.0;
    Chkrange(useEntropy ? kRangeEntropyAtP : kRangeEnthalpyAtP, p, 0.0, upper, lower);
    if (!InRange(x, k099 * lower, k101 * upper)) return kSecondOutOfRange;
    switch (PressureGate(ctx, p, x, useEntropy, useEntropy ? 5 : 2, quality)) {
        case GateResult::kFailed: return kSaturationFailed;
        case GateResult::kSaturated: return kSolved;
        case GateResult::kIterate: break;
    }
    return SolvePressureCaloric(ctx, p, x, useEntropy, quality);
}

}  // namespace

int16_t Ph_input(SolverContext& ctx, double p, double h, double& quality) {
    return PressureCaloricInput(ctx, p, h, false, quality);
}

int16_t Ps_input(SolverContext& ctx, double p, double s, double& quality) {
    return PressureCaloricInput(ctx, p, s, true, quality);
}

int16_t Ts_input(SolverContext& ctx, double t, double s, double& quality) {
    if (!InRange(t, TempMin, TempMax)) return kFirstOutOfRange;
    double sUpper = 0.0, sLower = 0.0, rhoHi = 0.0, rhoLo = 0.0;
    Chkrange(kRangeEntropyAtT, 0.0, t, sUpper, sLower);
    Chkrange(kRangeDensityAtT, 0.0, t, rhoHi, rhoLo);
    if (!InRange(s, k099 * sLower, k101 * sUpper)) return kSecondOutOfRange;
    double tt = t, rho = 0.0;
    // The densities the iteration keeps within, by the phase: from the ideal gas at 0.9 PresMin
    // (below the grid's lowest density at t, which lies at 0.0008274 MPa and above the vapour at
    // PresMin) up to three times the grid's highest density (supercritical), the saturated
    // vapour's density (vapour), or from the saturated liquid's density (liquid: below it the
    // isotherm holds stretched liquid at negative pressure) up to the grid's highest density with
    // the 1 % that Tr_input admits (higher up the entropy of cold water comes back to its value
    // near 800 MPa).
    double lo = std::min(rhoLo, 0.9 * PresMin / (hgk::kGasConstant * t)), hi = 3.0 * rhoHi;
    DensityPair saturated{0.0, 0.0};
    if (AboveSaturationTemperature(t)) {
        Initgues(6, 0.0, tt, rho, 0.0, s);
        quality = kQualitySupercritical;
    } else {
        const CaloricEstimate est = EntropyEstimateT(t);
        if (!est.exact && (gates::kTs.Below(s, est.liquid) || gates::kTs.Above(s, est.vapour))) {
            if (s <= est.vapour) {
                Initgues(-6, 0.0, tt, rho, 0.0, s);
                quality = kQualityLiquid;
            } else {
                Initgues(6, 0.0, tt, rho, 0.0, s);
                quality = kQualityVapour;
            }
            saturated = aux::SaturatedDensitiesAux(t);
        } else {
            if (Tsat(ctx, t) != kSolved) return kSaturationFailed;
            const double sl = StateEntropy(ctx, 0.0), sv = StateEntropy(ctx, 1.0);
            saturated = {ctx.sat.Rhol, ctx.sat.Rhov};
            if (PhasesCoincide(ctx.sat)) {
                rho = StateDensity(ctx, 1.0);
                quality = s >= sv ? kQualityVapour : kQualityLiquid;
            } else if (s > sv) {
                rho = StateDensity(ctx, 1.0);
                quality = kQualityVapour;
            } else if (s > k0999 * sv) {
                quality = 1.0;
                return kSolved;
            } else if (s < sl) {
                rho = StateDensity(ctx, 0.0);
                quality = kQualityLiquid;
            } else if (s < k1001 * sl) {
                quality = 0.0;
                return kSolved;
            } else {
                quality = (s - sl) / (sv - sl);
                return kSolved;
            }
        }
    }
    if (quality == kQualityLiquid) {
        lo = saturated.liquid;
        hi = k101 * rhoHi;
    } else if (quality == kQualityVapour) {
        hi = saturated.vapour;
    }
    if (!(rho > lo && rho < hi)) rho = 0.5 * (lo + hi);
    SinglePhaseState& one = ctx.single;
    one.Temp = t;
    one.Rho = rho;
    // Newton's method on the density, kept in the bracket [lo, hi], which shrinks to the side of
    // the root each iterate shows (the entropy exceeds s to the root's left): a step that would
    // leave it goes to the bracket's middle.
    return IterateSingle(
        ctx, s, std::max(s, 0.1), TolEnt, [&ctx] { return StateEntropy(ctx, -1.0); },
        [&one, &lo, &hi](double err) {
            (err < 0.0 ? lo : hi) = one.Rho;
            const double next = one.Rho + err / (-one.set.dAdRhoT);
            one.Rho = next > lo && next < hi ? next : 0.5 * (lo + hi);
        });
}

}  // namespace kaw::steam
