#pragma once
// Auxiliary correlations of this library's own equation of state (HGK-1984), fitted by
// tools/steam_auxiliary/generate.py to the equation and stored in AuxiliaryData.h: starting
// values that put the solvers within a Newton step or two of their solution. They are never
// returned to a caller; every result still comes from the equation itself.
//   Saturation, 273.15 K .. kAuxTempEnd (640 K), PresMin .. kAuxPresEnd (20.25 MPa): ln Psat(T),
//   Tsat(ln P), the saturated liquid density and ln of the saturated vapour density, each within
//   1e-10 of the equation (relative; the generator writes the deviation it found beside each).
//   Single phase: the liquid density from TempMin to kAuxTempEnd and from the saturation pressure
//   to PresMax (within 1e-6); the vapour's compressibility factor Z = P/(rho R T) to kAuxTempEnd
//   (ln Z within 1e-5); that of the gas from kGasTempStart to TempMax and up to PresMax (within
//   1e-4). From kAuxTempEnd to the equation's critical point the saturation line again: its
//   pressure and saturated densities in q = sqrt(kTempCritEq - T), and q in sqrt(kPresCritEq - P),
//   on the line's stable branch (within 1e-7 of the equation's densities and 1e-10 of ln P, except
//   within 0.01 K of the branch change near 646.687 K; see SaturationNearCriticalAux).
#include "steamlib/SatEstimates.h"
#include "steamlib/SteamState.h"

#include <cstdint>

namespace kaw::steam::aux {

// The saturation correlations and the liquid and vapour maps end at kAuxTempEnd, where the
// saturation pressure is kAuxPresEnd; the gas map starts at kGasTempStart.
inline constexpr double kAuxTempEnd = 640.0;     // K
inline constexpr double kGasTempStart = 673.15;  // K
extern const double kAuxPresEnd;                 // MPa

// A polynomial piece on [x0, x1] in t = (2x - x0 - x1)/(x1 - x0), power coefficients c[0..12].
struct AuxPiece {
    double x0, x1;
    double c[13];
};

// A band [x0, x1] of temperature in a density map: its patches are first .. first + count - 1,
// param is the band's pressure scale (liquid map, MPa).
struct AuxBand {
    double x0, x1;
    double param;
    int16_t first, count;
};

// A patch [y0, y1] of the second variable within its band: sum c[i][j] t^i s^j with t and s the
// band's temperature and the patch's variable mapped onto [-1, 1]. An unusable patch has none.
struct AuxPatch {
    double y0, y1;
    bool usable;
    double c[7][7];
};

// Saturation pressure (MPa) at T (K), TempMin <= T <= kAuxTempEnd.
double PsatAux(double temp);
// Saturation temperature (K) at P (MPa), PresMin <= P <= kAuxPresEnd.
double TsatAux(double pres);
// Saturated liquid and vapour densities (g/cm3) at T (K), TempMin <= T <= kAuxTempEnd.
double RholAux(double temp);
double RhovAux(double temp);

// The saturation line near the critical point, kAuxTempEnd <= T <= kTempCritEq: pressure (MPa) and
// saturated liquid and vapour densities (g/cm3). Up to about 646.687 K the equation's isotherms
// have a second loop on the liquid side; the stable saturated liquid (that of the lower
// pressure) lies on the outer loop below that temperature and on the inner one above it, and its
// density drops there by 0.01 g/cm3.
struct SaturationAux {
    double pres, rhol, rhov;
};
SaturationAux SaturationNearCriticalAux(double temp);
// The saturation temperature (K) at P (MPa), kAuxPresEnd <= P <= kPresCritEq.
double TsatNearCriticalAux(double pres);
// The saturated liquid and vapour densities (g/cm3) at T (K), TempMin <= T <= kTempCritEq, from
// whichever of the saturation correlations above covers T.
DensityPair SaturatedDensitiesAux(double temp);

// Starting densities (g/cm3) at (P, T) of the compressed liquid (P at or above the saturation
// pressure, also above the critical pressure) and of the superheated vapour, given psat =
// PsatAux(T), T <= kAuxTempEnd; and of the gas, T >= kGasTempStart. 0 where the correlation does
// not serve.
double LiquidDensityStart(double pres, double temp, double psat);
double VapourDensityStart(double pres, double temp, double psat);
double GasDensityStart(double pres, double temp);

}  // namespace kaw::steam::aux
