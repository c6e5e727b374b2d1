// State solvers on pressure or temperature and density: Pr_input, Tr_input (Pt_input is in
// PressureTemperatureSolver.cpp).
#include "steamlib/Gates.h"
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

inline double DPdT(const SinglePhaseState& one) { return one.Rho * one.Rho * one.set.dAdRhoT; }
}  // namespace

// True above the critical pressure or temperature: no phase boundary to decide (up to them the
// saturation solvers answer, beyond the equation's own critical point with the critical line).
bool AboveSaturationPressure(double p) { return p > PresCrit; }
bool AboveSaturationTemperature(double t) { return t > TempCrit; }

int16_t Pr_input(SolverContext& ctx, double p, double rho, double& quality) {
    if (!InRange(p, PresMin, PresMax)) return kFirstOutOfRange;
    double upper = 0.0, lower = 0.0;
    Chkrange(kRangeDensityAtP, p, 0.0, upper, lower);
    if (!InRange(rho, k0999 * lower, k1001 * upper)) return kSecondOutOfRange;
    double t = 0.0, r = rho;
    if (AboveSaturationPressure(p)) {
        Initgues(3, p, t, r, 0.0, 0.0);
        quality = kQualitySupercritical;
    } else {
        const DensityPair est = RhosatEstimateP(p);
        if (gates::kPr.Above(rho, est.liquid) || gates::kPr.Below(rho, est.vapour)) {
            if (rho < est.vapour) {
                Initgues(3, p, t, r, 0.0, 0.0);
                quality = kQualityVapour;
            } else {
                Initgues(-3, p, t, r, 0.0, 0.0);
                quality = kQualityLiquid;
            }
        } else {
            if (Psat(ctx, p) != kSolved) return kSaturationFailed;
            const double rl = StateDensity(ctx, 0.0), rv = StateDensity(ctx, 1.0);
            if (PhasesCoincide(ctx.sat)) {
                t = StateTemperature(ctx, 1.0);
                quality = rho < rv ? kQualityVapour : kQualityLiquid;
            } else if (rho < rv) {
                t = StateTemperature(ctx, 1.0);
                quality = kQualityVapour;
            } else if (rho <= rl) {
                quality = (rl - rho) * rv / ((rl - rv) * rho);
                return kSolved;
            } else {
                t = StateTemperature(ctx, 0.0);
                quality = kQualityLiquid;
            }
        }
    }
    SinglePhaseState& one = ctx.single;
    one.Rho = rho;
    one.Temp = t;
    return IterateSingle(
        ctx, p, std::max(p, 0.1), TolPres, [&ctx] { return StatePressure(ctx, -1.0); },
        [&one](double err) { one.Temp = std::clamp(one.Temp + err / DPdT(one), TempMin, TempMax); });
}

int16_t Tr_input(SolverContext& ctx, double t, double rho, double& quality) {
    if (!InRange(t, TempMin, TempMax)) return kFirstOutOfRange;
    double upper = 0.0, lower = 0.0;
    Chkrange(kRangeDensityAtT, 0.0, t, upper, lower);
    if (!InRange(rho, k099 * lower, k101 * upper) || !(rho > 0.0)) return kSecondOutOfRange;
    if (AboveSaturationTemperature(t)) {
        quality = kQualitySupercritical;
    } else {
        const DensityPair est = RhosatEstimateT(t);
        if (gates::kTr.Above(rho, est.liquid) || gates::kTr.Below(rho, est.vapour)) {
            quality = rho <= est.vapour ? kQualityVapour : kQualityLiquid;
        } else {
            if (Tsat(ctx, t) != kSolved) return kSaturationFailed;
            const double rl = StateDensity(ctx, 0.0), rv = StateDensity(ctx, 1.0);
            if (PhasesCoincide(ctx.sat)) {
                quality = rho < rv ? kQualityVapour : kQualityLiquid;
            } else if (rho < rv) {
                quality = kQualityVapour;
            } else if (rho <= rl) {
                quality = (rl - rho) * rv / ((rl - rv) * rho);
                return kSolved;
            } else {
                quality = kQualityLiquid;
            }
        }
    }
    ctx.single.Rho = rho;
    ctx.single.Temp = t;
    EvaluateSingle(ctx.single);
    return kSolved;
}

}  // namespace kaw::steam
