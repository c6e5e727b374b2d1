#pragma once
// Phase gates of the state solvers. Far from the saturation line a solver decides the phase from
// closed-form estimates of the saturated values; near it (inside the window) it solves the exact
// saturation state and compares. A window is sound only when it contains the exact saturated
// values wherever the estimate is used: the estimates of SatEstimates.h and of the solvers deviate
// from the equation's saturation line by more than 1 % in places (the saturation temperature at
// 0.01-0.1 MPa is estimated 1.6 % high, below 0.0024 MPa 4.7 % low; the low-pressure liquid
// enthalpy and entropy estimates are off by far more than 1 % of their small values). The windows
// below are the 1 % windows widened to cover the largest deviation measured over the whole
// saturation line (gates_test.cpp checks the estimates against the exact saturation states), each
// with a margin: a relative factor and an absolute allowance in the unit of the quantity.
#include "steamlib/SteamState.h"

namespace kaw::steam::gates {

// The window runs from loFactor * (lower estimate) - loAbs to hiFactor * (upper estimate) + hiAbs.
struct Window {
    double loFactor;
    double loAbs;
    double hiFactor;
    double hiAbs;
    bool Below(double x, double lowerEstimate) const { return x <= loFactor * lowerEstimate - loAbs; }
    bool Above(double x, double upperEstimate) const { return x >= hiFactor * upperEstimate + hiAbs; }
};

// Pt_input above the end of the auxiliary saturation correlations (Auxiliary.h, 20.25 MPa):
// temperature against TsatEstimate (K); the estimate lies between 1.6 % above and 4.7 % below the
// saturation temperature.
inline constexpr Window kPt{0.97, 0.0, 1.06, 0.0};
// Pr_input: density, below the vapour and above the liquid estimate of RhosatEstimateP (g/cm3);
// the vapour estimate is up to 5 % high at the lowest pressures.
inline constexpr Window kPr{0.93, 0.0, 1.02, 0.0};
// Tr_input: the same with RhosatEstimateT; the liquid estimate is up to 2.2 % low near 637 K.
inline constexpr Window kTr{0.93, 0.0, 1.04, 0.0};
// Ph_input: enthalpy (kJ/kg); the liquid estimate is 11 kJ/kg high at the lowest pressure, the
// vapour estimate up to 1.6 % low.
inline constexpr Window kPh{0.97, 20.0, 1.03, 0.0};
// Ps_input: entropy (kJ/(kg K)); the liquid estimate is 0.012 high at the lowest pressure.
inline constexpr Window kPs{0.97, 0.02, 1.01, 0.0};
// Ts_input: entropy (kJ/(kg K)); the liquid estimate is 0.012 high near 273 K.
inline constexpr Window kTs{0.97, 0.02, 1.01, 0.0};
// Hr_input: enthalpy on the isochore (kJ/kg), above the liquid estimate (up to 24 kJ/kg low near
// 318 K) and above the vapour estimate (up to 1.05 % low).
inline constexpr Window kHrLiquid{1.0, 0.0, 1.03, 30.0};
inline constexpr Window kHrVapour{1.0, 0.0, 1.03, 0.0};

}  // namespace kaw::steam::gates
