#pragma once
// Shared records of the steam library: the constants of its range and the solver context, which
// holds the solved state that the state solvers leave behind and the property routines read.
// The library works in the units of its formulation: MPa, K, g/cm3, kJ/kg, kJ/(kg K).
#include <cstdint>

namespace kaw::steam {

// Range and critical constants of the library.
inline constexpr double PresMin = 0.000689464;   // MPa (0.1 psia)
inline constexpr double PresMax = 103.42;        // MPa (15000 psia)
inline constexpr double TempMin = 273.15;        // K
inline constexpr double TempMax = 1088.71;       // K (1500 F)
inline constexpr double PresCrit = 22.119415;    // MPa
inline constexpr double TempCrit = 647.3;        // K
inline constexpr double RhoCrit = 0.315449;      // g/cm3
inline constexpr double EntCrit = 4.443266;      // kJ/(kg K), entropy at the critical point
inline constexpr double EntVapMax = 9.157851;    // kJ/(kg K), saturated vapour at the lowest temperature
inline constexpr double TolPres = 1e-8;
inline constexpr double TolGibbs = 1e-8;
inline constexpr double TolEnth = 1e-8;
inline constexpr double TolEnt = 1e-8;
inline constexpr double TolQuality = 1e-6;
inline constexpr int16_t IterLimit = 100;

// The HGK-1984 equation's own critical point (dP/drho = d2P/drho2 = 0) lies below the library's
// nominal critical constants above: two phases coexist up to it, and beyond it, up to the nominal
// constants, no saturation state exists. The saturation solvers keep their iterates on their own
// side of its critical density, and answer a request between the two critical points with the
// single state on the straight line in (T, P) that continues the saturation line from the
// equation's critical point to the nominal one (CriticalLine, Saturation.h).
inline constexpr double kTempCritEq = 647.12644549;  // K
inline constexpr double kPresCritEq = 22.054008318;  // MPa
inline constexpr double kRhoCritEq = 0.29681998;    // g/cm3

// Water's saturated liquid is densest at kTempDensityMax (on this library's equation 277.4949 K,
// 0.9999475 g/cm3); colder, its density rises with the temperature, from 0.9997774 g/cm3 at
// TempMin. A liquid density between these belongs to two saturation temperatures, one on either
// side of the maximum, and a denser state can only be compressed liquid. The two density bounds
// lie just outside that band (saturation_test.cpp checks them against the equation); within it
// the auxiliary saturated-liquid density (Auxiliary.h) decides.
inline constexpr double kTempDensityMax = 277.4949;       // K
inline constexpr double kRhoSatLiquidMax = 0.99995;       // g/cm3
inline constexpr double kRhoSatLiquidAtTempMin = 0.99977;  // g/cm3

// Reference offsets of the energy and entropy scales.
inline constexpr double EnthalpyOffset = 1998.0;   // kJ/kg
inline constexpr double EntropyOffset = -3.51591;  // kJ/(kg K)

// Single-precision constants of the original tables, widened to double.
inline constexpr double F(float x) { return static_cast<double>(x); }

// A Helmholtz derivative set at one (rho, T): A, dA/dT, d2A/dT2, dA/drho, d2A/drho2, d2A/drho dT.
struct HelmholtzSet {
    double AFunc = 0.0;
    double dAdTemp = 0.0;
    double dAdTemp2 = 0.0;
    double dAdRho = 0.0;
    double dAdRho2 = 0.0;
    double dAdRhoT = 0.0;
};

// A saturated state: temperature, the two phase densities and their derivative sets.
struct SaturationState {
    double TempSat = 0.0;
    double Rhol = 0.0;
    double Rhov = 0.0;
    HelmholtzSet liq;
    HelmholtzSet vap;
};

// A single-phase state.
struct SinglePhaseState {
    double Rho = 0.0;
    double Temp = 0.0;
    HelmholtzSet set;
};

// The last single-phase state the (P, T) solver converged to, with the first derivatives of its
// density: the start of the next (P, T) solve when that lies close to it.
struct PtMemory {
    bool valid = false;
    double pres = 0.0;
    double temp = 0.0;
    double rho = 0.0;
    double drhodp = 0.0;  // (d rho/d P) at constant T
    double drhodt = 0.0;  // (d rho/d T) at constant P
    double quality = 0.0;
};

// The state of one solver session: the saturated and the single-phase state the last solve left
// behind, the passes that solve took and the last (P, T) state. Every solver and property routine
// works on the context it is handed; the exported entries own the one context of the library.
struct SolverContext {
    SaturationState sat;
    SinglePhaseState single;
    int16_t passCounter = 0;
    PtMemory lastPt;
};

// Status of every state solver (SteamSolverStatus).
enum SteamSolverStatus : int16_t {
    kSolved = 0,
    kNoConvergence = 1,
    kNearSaturation = 2,
    kSaturationFailed = 3,
    kFirstOutOfRange = 4,
    kSecondOutOfRange = 5,
};

// Phase codes of SolverQuality for single-phase states.
inline constexpr double kQualityLiquid = -1.0;
inline constexpr double kQualityVapour = -2.0;
inline constexpr double kQualitySupercritical = -3.0;

// A saturation state beyond the equation's critical point (from Psat or Tsat between it and the
// nominal constants): its two phases are one single state on the critical line, and no state is
// near saturation there; the state solvers decide the side of the line by it.
inline bool PhasesCoincide(const SaturationState& sat) { return sat.Rhol == sat.Rhov; }

// True when lo <= x <= hi; false for NaN.
inline bool InRange(double x, double lo, double hi) { return x >= lo && x <= hi; }

}  // namespace kaw::steam
