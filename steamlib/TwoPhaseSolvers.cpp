// Two-phase states (Px_input, Tx_input) and the enthalpy-density solver (Hr_input, Hr_quality).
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
// Highest saturated-liquid density of the equation (at about 277 K); a denser state can only be
// compressed liquid, and Rsatl has no solution there.
constexpr double kRhoSatLiquidMax = 0.99995;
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

int16_t Hr_quality(SolverContext& ctx, double h, double rho, double& quality) {
    double t = kHrQualityStartTemp;
    // The bracket ends where the saturation line ends (TempSatEnd), just below TempCrit.
    double tLo = TempMin, tHi = TempSatEnd;
    double tPrev = 0.0, dPrev = 0.0;
    int16_t counter = 0;
    int16_t status = kSolved;
    double xh = 0.0, xr = 0.0;
    for (;;) {
        ++counter;
        // Close to the critical point the saturation solver can miss isolated temperatures (where
        // the equation's liquid branch folds); a probe nudged by a millikelvin serves as well.
        bool solved = Tsat(ctx, t) == kSolved;
        for (int nudge = 1; !solved && nudge <= 3 && t > 640.0; ++nudge) {
            t -= 1e-3;
            solved = Tsat(ctx, t) == kSolved;
        }
        if (!solved) {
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
        if (std::fabs(2.0 * d / (xh + xr)) <= TolQuality) break;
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

namespace {
constexpr int16_t kIterateSinglePhase = -100;

// An isochore within a few tenths of a kelvin of the critical point meets the saturation line
// beyond the end of the line that the saturation solvers reach (TempSatEnd), so Rsatl/Rsatv have
// no answer. Then a two-phase answer is sought directly; failing that, the state is single-phase
// on the side of the critical density it lies (start from the grid, Initgues mode 4).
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
