#pragma once
// State solvers: each fixes the state from one input pair (internal units), leaves it in the
// context's saturation or single-phase state (SteamState.h), writes the state's SolverQuality and
// returns a SteamSolverStatus.
#include "steamlib/SteamState.h"

#include <cstdint>

namespace kaw::steam {

// True above the critical pressure or temperature (PresCrit, TempCrit): no phase boundary to
// decide. Up to them the saturation solvers answer, beyond the equation's own critical point with
// the critical line, whose side decides the phase (PhasesCoincide).
bool AboveSaturationPressure(double pres);
bool AboveSaturationTemperature(double temp);

int16_t Pt_input(SolverContext& ctx, double pres, double temp, double& quality);
// The phase of (p, t) from the exact saturation state (Psat), where no estimate can tell: vapour
// above 1.0001 ts with rho the saturated vapour's density (kSolved), saturated within 0.0001 of ts
// (kNearSaturation, quality 1), liquid below (kSolved, rho left); kSaturationFailed when Psat is.
int16_t PtSaturationBand(SolverContext& ctx, double pres, double temp, double& quality, double& rho);
int16_t Pr_input(SolverContext& ctx, double pres, double rho, double& quality);
int16_t Tr_input(SolverContext& ctx, double temp, double rho, double& quality);
int16_t Ph_input(SolverContext& ctx, double pres, double enth, double& quality);
int16_t Ps_input(SolverContext& ctx, double pres, double entr, double& quality);
int16_t Ts_input(SolverContext& ctx, double temp, double entr, double& quality);
int16_t Px_input(SolverContext& ctx, double pres, double x, double& quality);
int16_t Tx_input(SolverContext& ctx, double temp, double x, double& quality);
int16_t Hr_input(SolverContext& ctx, double enth, double rho, double& quality);
// Two-phase enthalpy and density: the saturation temperature by a secant search on the difference
// of the qualities from density and from enthalpy.
int16_t Hr_quality(SolverContext& ctx, double enth, double rho, double& quality);

}  // namespace kaw::steam
