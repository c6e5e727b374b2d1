// Two-phase states (Px_input, Tx_input) and the enthalpy-density solver (Hr_input, Hr_quality).
#include "steamlib/Auxiliary.h"
#include "steamlib/Gates.h"
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/RangeGuess.h"
#include "steamlib/SatEstimates.h"
#include "steamlib/Saturation.h"
#include "steamlib/SingleIteration.h"
#include "steamlib/StateSolvers.h"
#include "steamlib/SteamState.h"

#include <cmath>

namespace kaw::steam {

namespace {
const double k0999 = F(0.999f), k1001 = F(1.001f);
constexpr double kHrQualityStartTemp = 475.0;  // K

// A temperature above kTempDensityMax whose saturated liquid is less dense than that at TempMin.
constexpr double kTempBelowColdBand = 285.0;
}  // namespace

namespace {
// The two-phase state of quality x on the saturation line that saturate(ctx, v) finds, v in [lo, hi].
int16_t TwoPhaseState(SolverContext& ctx, double v, double lo, double hi, int16_t (*saturate)(SolverContext&, double),
                      double x, double& quality) {
    if (!InRange(v, lo, hi)) return kFirstOutOfRange;
    if (!InRange(x, 0.0, 1.0)) return kSecondOutOfRange;
    const int16_t status = saturate(ctx, v) == kSolved ? kSolved : kSaturationFailed;
    quality = x;
    return status;
}
}  // namespace

int16_t Px_input(SolverContext& ctx, double p, double x, double& quality) {
    return TwoPhaseState(ctx, p, PresMin, PresCrit, Psat, x, quality);
}

int16_t Tx_input(SolverContext& ctx, double t, double x, double& quality) {
    return TwoPhaseState(ctx, t, TempMin, TempCrit, Tsat, x, quality);
}

namespace {

// Hr_quality's secant search from the temperature t within the bracket [tLo, tHi].
int16_t HrQualityWithin(SolverContext& ctx, double h, double rho, double& quality, double t, double tLo, double tHi) {
    double tPrev = 0.0, dPrev = 0.0;
    int16_t counter = 0;
    int16_t status = kSolved;
    double xh = 0.0, xr = 0.0;
    for (;;) {
        ++counter;
        if (Tsat(ctx, t) != kSolved) {
            ctx.passCounter = counter;
            return kSaturationFailed;
        }
        const double hl = StateEnthalpy(ctx, 0.0), hv = StateEnthalpy(ctx, 1.0);
        const double rl = ctx.sat.Rhol, rv = ctx.sat.Rhov;
        xr = (rl - rho) * rv / ((rl - rv) * rho);
        xh = (h - hl) / (hv - hl);
        const double d = xh - xr;
        if (counter > IterLimit) {
            status = kNoConvergence;
            break;
        }
        if (counter == 1) {
            tPrev = t;
            dPrev = d;
            double step;
            if (xh < xr) {
                step = (tLo - t) / 2.0;
                tHi = t;
            } else {
                step = (tHi - t) / 2.0;
                tLo = t;
            }
            t += step;
            continue;
        }
        // Converged when the two qualities agree to TolQuality of their mean, or when the
        // mixture of the density's quality has the given enthalpy to the solver's enthalpy
        // tolerance (|D| (hv - hl) = |h - h(x_rho)|): a quality of 1e-10, as in the two-phase band
        // of cold water's isochores, cannot be matched to 1e-6 of itself.
        if (std::fabs(2.0 * d / (xh + xr)) <= TolQuality || std::fabs(d) * (hv - hl) <= TolEnth * std::fabs(h)) break;
        const double dT = -d * (t - tPrev) / (d - dPrev);
        const double here = t;
        tPrev = t;
        dPrev = d;
        double next = t + dT;
        if (!std::isfinite(next)) next = 0.5 * (tLo + tHi);
        if (next > tHi)
            next = (here + tHi) / 2.0;
        else if (next < tLo)
            next = (tLo + here) / 2.0;
        if (dT > 0.0)
            tLo = here;
        else
            tHi = here;
        t = next;
    }
    quality = (xh + xr) / 2.0;
    ctx.passCounter = counter;
    return status;
}

}  // namespace

int16_t Hr_quality(SolverContext& ctx, double h, double rho, double& quality) {
    // The bracket ends where the saturation line ends, at the equation's critical point.
    return HrQualityWithin(ctx, h, rho, quality, kHrQualityStartTemp, TempMin, kTempCritEq);
}

namespace {
constexpr int16_t kIterateSinglePhase = -100;

// An isochore between the equation's critical density and RhoCrit meets the saturation line on
// its liquid side, which Rsatv (the vapour side's routine below RhoCrit) cannot reach, and a
// density can lie where no saturated phase has it. Then a two-phase answer is sought directly;
// failing that, the state is single-phase on the side of RhoCrit it lies (start from the grid,
// Initgues mode 4).
int16_t NearCriticalIsochore(SolverContext& ctx, double h, double rho, double side, double& quality, double& t,
                             double& r) {
    double q = 0.0;
    if (Hr_quality(ctx, h, rho, q) == kSolved && q >= 0.0 && q <= 1.0) {
        quality = q;
        return kSolved;
    }
    Initgues(4, 0.0, t, r, h, 0.0);
    quality = side;
    return kIterateSinglePhase;
}

// The (h, rho) state on one side of the critical density once the gate has found it near the
// saturation line: saturation from the density (Rsatl for the liquid side, Rsatv for the vapour);
// above the saturated enthalpy the single phase starts from the saturation temperature, within
// 0.1 % below it the state is the saturated one, lower still it is two-phase (Hr_quality).
int16_t SaturatedSide(SolverContext& ctx, double h, double rho, bool liquid, double& quality, double& t, double& r) {
    const double x = liquid ? 0.0 : 1.0;
    const double side = liquid ? kQualityLiquid : kQualityVapour;
    if ((liquid ? Rsatl(ctx, rho) : Rsatv(ctx, rho)) != kSolved)
        return NearCriticalIsochore(ctx, h, rho, side, quality, t, r);
    const double hs = StateEnthalpy(ctx, x);
    if (h > k1001 * hs) {
        t = StateTemperature(ctx, x);
        quality = side;
        return kIterateSinglePhase;
    }
    if (h > k0999 * hs) {
        quality = x;
        return kSolved;
    }
    return Hr_quality(ctx, h, rho, quality);
}
}  // namespace

namespace {

// The temperature at which the auxiliary saturated-liquid density equals rho, on [lo, hi], where
// that density runs monotonically from one side of rho to the other (bisection).
double LiquidDensityTemperature(double rho, double lo, double hi) {
    const bool risingBelow = aux::RholAux(lo) < rho;
    for (int n = 0; n < 60; ++n) {
        const double mid = 0.5 * (lo + hi);
        ((aux::RholAux(mid) < rho) == risingBelow ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The saturated liquid of density rho at the saturation temperature near tStart, on the cold
// (below kTempDensityMax) or the warm side: Rsatl's iteration from tStart, or, should it cross
// to the other side, the saturation state at tStart itself (its liquid density within 1e-10 of
// rho by the auxiliary correlation).
int16_t SaturatedLiquidNear(SolverContext& ctx, double rho, double tStart, bool cold) {
    if (RsatlFrom(ctx, rho, tStart) == kSolved && (ctx.sat.TempSat < kTempDensityMax) == cold) return kSolved;
    return Tsat(ctx, tStart) == kSolved ? static_cast<int16_t>(kSolved) : static_cast<int16_t>(kSaturationFailed);
}

// The isochore of a liquid density between the saturated liquid's at TempMin and its maximum meets
// the saturation line twice, at t1 below the density maximum and at t2 above it. Between the two
// it runs through the two-phase region (the saturated liquid there is denser, the quality is of
// order 1e-10); on either side it is compressed liquid. The state is therefore compressed liquid
// below the enthalpy of the saturated liquid at t1 and above that at t2, the saturated liquid
// within 0.1 % of either, and two-phase between them.
int16_t ColdIsochore(SolverContext& ctx, double h, double rho, double& quality, double& t) {
    if (!(rho < aux::RholAux(kTempDensityMax))) {
        t = kTempDensityMax;
        quality = kQualityLiquid;
        return kIterateSinglePhase;
    }
    const double t1 = LiquidDensityTemperature(rho, TempMin, kTempDensityMax);
    const double t2 = LiquidDensityTemperature(rho, kTempDensityMax, kTempBelowColdBand);
    if (SaturatedLiquidNear(ctx, rho, t2, false) != kSolved) return kSaturationFailed;
    const SaturationState warm = ctx.sat;
    const double h2 = StateEnthalpy(ctx, 0.0);
    if (SaturatedLiquidNear(ctx, rho, t1, true) != kSolved) return kSaturationFailed;
    const double h1 = StateEnthalpy(ctx, 0.0);
    if (h < k0999 * h1) {
        t = ctx.sat.TempSat;
        quality = kQualityLiquid;
        return kIterateSinglePhase;
    }
    if (h < k1001 * h1) {
        quality = 0.0;
        return kSolved;
    }
    const double tCold = ctx.sat.TempSat;
    ctx.sat = warm;
    if (h > k1001 * h2) {
        t = warm.TempSat;
        quality = kQualityLiquid;
        return kIterateSinglePhase;
    }
    if (h > k0999 * h2) {
        quality = 0.0;
        return kSolved;
    }
    return HrQualityWithin(ctx, h, rho, quality, 0.5 * (tCold + warm.TempSat), tCold, warm.TempSat);
}

}  // namespace

int16_t Hr_input(SolverContext& ctx, double h, double rho, double& quality) {
    // The pair is not range-checked against the tables, but a non-finite enthalpy or a density that
    // is not positive has no state (and would reach the logarithms below).
    if (!std::isfinite(h)) return kFirstOutOfRange;
    if (!(rho > 0.0) || !std::isfinite(rho)) return kSecondOutOfRange;
    ctx.passCounter = 0;
    double t = 0.0, r = rho;
    if (rho > RhoCrit) {
        const double hlEst = HlEstimateRho(rho);
        if (rho > kRhoSatLiquidMax || gates::kHrLiquid.Above(h, hlEst)) {
            Initgues(4, 0.0, t, r, h, 0.0);
            quality = kQualityLiquid;
        } else if (rho > kRhoSatLiquidAtTempMin) {
            const int16_t st = ColdIsochore(ctx, h, rho, quality, t);
            if (st != kIterateSinglePhase) return st;
        } else {
            const int16_t st = SaturatedSide(ctx, h, rho, true, quality, t, r);
            if (st != kIterateSinglePhase) return st;
        }
    } else {
        const double hvEst = HvEstimateRho(rho);
        if (gates::kHrVapour.Above(h, hvEst)) {
            Initgues(4, 0.0, t, r, h, 0.0);
            quality = kQualityVapour;
        } else {
            const int16_t st = SaturatedSide(ctx, h, rho, false, quality, t, r);
            if (st != kIterateSinglePhase) return st;
        }
    }
    SinglePhaseState& one = ctx.single;
    one.Rho = rho;
    one.Temp = t;
    return IterateSingle(
        ctx, h, std::fabs(h), TolEnth, [&ctx] { return StateEnthalpy(ctx, -1.0); },
        [&one](double err) {
            const HelmholtzSet& a = one.set;
            const double dHdT = one.Rho * a.dAdRhoT - one.Temp * a.dAdTemp2;
            const double before = one.Temp;
            one.Temp += err / dHdT;
            if (!(one.Temp > 0.0)) one.Temp = 0.5 * before;
        });
}

}  // namespace kaw::steam
