#pragma once
// Terms shared by the saturation solvers' Newton iterations on the phase equilibrium of a
// saturation state.
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/SteamState.h"

namespace kaw::steam {

// Pressure and Gibbs function of one phase and their derivatives in density (pr, gr) and in
// temperature (pt, gt), from the Helmholtz set a evaluated at the phase's density rho.
struct PhaseDerivs {
    double p, pr, pt, g, gr, gt;
};

inline PhaseDerivs PhaseDerivatives(double rho, const HelmholtzSet& a) {
    PhaseDerivs d;
    d.p = PhasePressure(rho, a);
    d.gr = 2.0 * a.dAdRho + rho * a.dAdRho2;
    d.pr = rho * d.gr;
    d.pt = rho * rho * a.dAdRhoT;
    d.g = PhaseGibbs(rho, a);
    d.gt = a.dAdTemp + rho * a.dAdRhoT;
    return d;
}

// Evaluates the Helmholtz function of both phases at the saturation temperature.
inline void EvaluateBothPhases(SaturationState& sat) {
    const HelmholtzTemperature tt = TemperatureTerms(sat.TempSat);
    Atotfnc(sat.Rhol, tt, sat.liq);
    Atotfnc(sat.Rhov, tt, sat.vap);
}

// A converged saturation state has each phase on its own side of the equation's critical density,
// each mechanically stable (dP/drho > 0). A pair of identical phases (pinned at the clamp) is the
// trivial solution of the equilibrium conditions, and a pair with a phase inside a loop of an
// isotherm (near the critical point, where the equation's isotherms have more than one) a spurious
// one; neither is a saturation state.
inline bool OnTheirSides(const SaturationState& sat) {
    const auto stable = [](double rho, const HelmholtzSet& a) { return 2.0 * a.dAdRho + rho * a.dAdRho2 > 0.0; };
    return sat.Rhol > kRhoCritEq && sat.Rhov < kRhoCritEq && stable(sat.Rhol, sat.liq) && stable(sat.Rhov, sat.vap);
}

}  // namespace kaw::steam
