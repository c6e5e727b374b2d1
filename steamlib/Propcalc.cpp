#include "steamlib/Propcalc.h"

#include "steamlib/Transport.h"

#include <cmath>

namespace kaw::steam {

namespace {
inline bool IsSinglePhase(double quality) { return quality < -0.5; }
inline double Mix(double x, double liq, double vap) { return (1.0 - x) * liq + x * vap; }
}  // namespace

double StatePressure(const SolverContext& ctx, double x) {
    const SaturationState& sat = ctx.sat;
    if (IsSinglePhase(x)) return PhasePressure(ctx.single.Rho, ctx.single.set);
    return Mix(x, PhasePressure(sat.Rhol, sat.liq), PhasePressure(sat.Rhov, sat.vap));
}

double StateTemperature(const SolverContext& ctx, double x) {
    return IsSinglePhase(x) ? ctx.single.Temp : ctx.sat.TempSat;
}

double StateDensity(const SolverContext& ctx, double x) {
    const SaturationState& sat = ctx.sat;
    if (IsSinglePhase(x)) return ctx.single.Rho;
    return sat.Rhol * sat.Rhov / (x * sat.Rhol + (1.0 - x) * sat.Rhov);
}

double StateEnthalpy(const SolverContext& ctx, double x) {
    const SaturationState& sat = ctx.sat;
    const SinglePhaseState& one = ctx.single;
    if (IsSinglePhase(x)) return PhaseEnthalpy(one.Rho, one.Temp, one.set);
    return Mix(x, PhaseEnthalpy(sat.Rhol, sat.TempSat, sat.liq), PhaseEnthalpy(sat.Rhov, sat.TempSat, sat.vap));
}

double StateEntropy(const SolverContext& ctx, double x) {
    if (IsSinglePhase(x)) return PhaseEntropy(ctx.single.set);
    return Mix(x, PhaseEntropy(ctx.sat.liq), PhaseEntropy(ctx.sat.vap));
}

double StateInternalEnergy(const SolverContext& ctx, double x) {
    const SaturationState& sat = ctx.sat;
    if (IsSinglePhase(x)) return PhaseInternalEnergy(ctx.single.Temp, ctx.single.set);
    return Mix(x, PhaseInternalEnergy(sat.TempSat, sat.liq), PhaseInternalEnergy(sat.TempSat, sat.vap));
}

double StateGibbs(const SolverContext& ctx, double x) {
    const SaturationState& sat = ctx.sat;
    if (IsSinglePhase(x)) return PhaseGibbs(ctx.single.Rho, ctx.single.set);
    return Mix(x, PhaseGibbs(sat.Rhol, sat.liq), PhaseGibbs(sat.Rhov, sat.vap));
}

double StateViscosity(const SolverContext& ctx, double x) {
    const SaturationState& sat = ctx.sat;
    if (IsSinglePhase(x)) return Dynvisc(ctx.single.Rho, ctx.single.Temp);
    return Mix(x, Dynvisc(sat.Rhol, sat.TempSat), Dynvisc(sat.Rhov, sat.TempSat));
}

double StateConductivity(const SolverContext& ctx, double x) {
    const SaturationState& sat = ctx.sat;
    if (IsSinglePhase(x)) return Tcndasme(ctx.single.Rho, ctx.single.Temp);
    return Mix(x, Tcndasme(sat.Rhol, sat.TempSat), Tcndasme(sat.Rhov, sat.TempSat));
}

void PhaseHeatCapacities(double rho, double t, const HelmholtzSet& a, double& cp, double& cv, double& w) {
    const double pt = rho * rho * a.dAdRhoT;
    const double pr = rho * (2.0 * a.dAdRho + rho * a.dAdRho2);
    cv = -t * a.dAdTemp2;
    cp = cv + (t / (rho * rho)) * pt * pt / pr;
    w = std::sqrt(1000.0 * (cp / cv) * pr);
}

void StateHeatCapacities(const SolverContext& ctx, double x, double& cp, double& cv, double& w, double& lambda,
                         double& mu) {
    StateHeatCapacities(ctx, x, cp, cv, w);
    lambda = StateConductivity(ctx, x);
    mu = StateViscosity(ctx, x);
}

void StateHeatCapacities(const SolverContext& ctx, double x, double& cp, double& cv, double& w) {
    const SaturationState& sat = ctx.sat;
    if (IsSinglePhase(x)) {
        PhaseHeatCapacities(ctx.single.Rho, ctx.single.Temp, ctx.single.set, cp, cv, w);
    } else {
        double cpl, cvl, wl, cpv, cvv, wv;
        PhaseHeatCapacities(sat.Rhol, sat.TempSat, sat.liq, cpl, cvl, wl);
        PhaseHeatCapacities(sat.Rhov, sat.TempSat, sat.vap, cpv, cvv, wv);
        cp = Mix(x, cpl, cpv);
        cv = Mix(x, cvl, cvv);
        w = Mix(x, wl, wv);
    }
}

void StateProperties(const SolverContext& ctx, double x, double& p, double& t, double& rho, double& h, double& s,
                     double& u, double& g) {
    p = StatePressure(ctx, x);
    t = StateTemperature(ctx, x);
    rho = StateDensity(ctx, x);
    h = StateEnthalpy(ctx, x);
    s = StateEntropy(ctx, x);
    u = StateInternalEnergy(ctx, x);
    g = StateGibbs(ctx, x);
}

}  // namespace kaw::steam
