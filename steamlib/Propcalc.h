#pragma once
// Properties of the solved state of a solver context (its SaturationState or SinglePhaseState,
// SteamState.h).
// A quality below -0.5 selects the single-phase state; any other value x selects the saturation
// state and mixes liquid (weight 1 - x) and vapour (weight x). Units: MPa, K, g/cm3, kJ/kg,
// kJ/(kg K), m/s, W/(m K), Pa s.
#include "steamlib/SteamState.h"

namespace kaw::steam {

double StatePressure(const SolverContext& ctx, double quality);
double StateTemperature(const SolverContext& ctx, double quality);
double StateDensity(const SolverContext& ctx, double quality);
double StateEnthalpy(const SolverContext& ctx, double quality);
double StateEntropy(const SolverContext& ctx, double quality);
double StateInternalEnergy(const SolverContext& ctx, double quality);
double StateGibbs(const SolverContext& ctx, double quality);
double StateViscosity(const SolverContext& ctx, double quality);
double StateConductivity(const SolverContext& ctx, double quality);

// cp, cv (kJ/(kg K)), speed of sound (m/s), conductivity and viscosity; for a saturation state
// each is the quality-weighted mean of the two saturated phases.
void StateHeatCapacities(const SolverContext& ctx, double quality, double& cp, double& cv, double& w, double& lambda,
                         double& mu);
// cp, cv and the speed of sound alone.
void StateHeatCapacities(const SolverContext& ctx, double quality, double& cp, double& cv, double& w);

// Pressure, temperature, density, enthalpy, entropy, internal energy and Gibbs function.
void StateProperties(const SolverContext& ctx, double quality, double& p, double& t, double& rho, double& h,
                     double& s, double& u, double& g);

// One phase at (rho, T) with derivative set a: the closed forms the routines above mix.
inline double PhasePressure(double rho, const HelmholtzSet& a) { return rho * rho * a.dAdRho; }
inline double PhaseEnthalpy(double rho, double t, const HelmholtzSet& a) {
    return a.AFunc - t * a.dAdTemp + rho * a.dAdRho + EnthalpyOffset;
}
inline double PhaseEntropy(const HelmholtzSet& a) { return EntropyOffset - a.dAdTemp; }
inline double PhaseInternalEnergy(double t, const HelmholtzSet& a) { return a.AFunc - t * a.dAdTemp + EnthalpyOffset; }
inline double PhaseGibbs(double rho, const HelmholtzSet& a) { return a.AFunc + rho * a.dAdRho; }
// cp, cv and the speed of sound of one phase.
void PhaseHeatCapacities(double rho, double t, const HelmholtzSet& a, double& cp, double& cv, double& w);

}  // namespace kaw::steam
