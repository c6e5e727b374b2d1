#pragma once
// Saturation solvers: phase equilibrium of liquid and vapour (equal pressure and equal Gibbs
// function at one temperature) from the HGK equation, by Newton's method. Each leaves the result in
// the context's saturation state (SteamState.h) and returns a SteamSolverStatus (0 solved, 1 not
// converged, 4 out of range).
#include "steamlib/SteamState.h"

#include <cstdint>

namespace kaw::steam {

// Saturation at the pressure P (MPa), PresMin <= P <= PresCrit, and at the temperature T (K),
// TempMin <= T <= TempCrit. Beyond the equation's critical point (kPresCritEq, kTempCritEq) both
// phases are the single state of the critical line at P or T (SteamState.h, PhasesCoincide).
int16_t Psat(SolverContext& ctx, double pres);
int16_t Tsat(SolverContext& ctx, double temp);
// Saturation from the saturated-liquid density (g/cm3), >= RhoCrit.
int16_t Rsatl(SolverContext& ctx, double rhol);
// Rsatl's iteration from a starting temperature within the auxiliary correlations' range
// (TempMin .. 640 K): below water's density maximum a saturated-liquid density belongs to two
// saturation temperatures, and the iteration converges to the one its start lies close to.
int16_t RsatlFrom(SolverContext& ctx, double rhol, double tempStart);
// Saturation from the saturated-vapour density (g/cm3), 0 < rho <= RhoCrit.
int16_t Rsatv(SolverContext& ctx, double rhov);
// Saturation from the saturated-liquid entropy, 0 <= s <= EntCrit (kJ/(kg K)).
int16_t Ssatl(SolverContext& ctx, double s);
// Saturation from the saturated-vapour entropy, EntCrit <= s <= EntVapMax.
int16_t Ssatv(SolverContext& ctx, double s);

}  // namespace kaw::steam
