#pragma once
// Water and steam properties of the free-convection calculator, from the steam property routine,
// at the mean Tm = (T_bulk + T_wall) / 2 of the fluid and wall temperatures. English units: psia,
// °F, lbm/ft³, Btu/lbm·°F, lbm/ft·hr, Btu/hr·ft·°F, 1/°R. The routine is passed in (the window
// binds the steam library), as for the condensation film (CondensationProperties.h).
#include "heattransfer/CondensationProperties.h"

namespace kaw::heattransfer {

// How the property step ends.
enum class FreeConvectionSteamOutcome {
    kProperties,            // the properties below are set
    kTableError,            // the routine returned an error value for the state
    kCondensation,          // steam: the saturation temperature lies above the fluid or wall temperature
    kBoiling,               // water: the saturation temperature lies below the fluid or wall temperature
    kExpansionNotPositive,  // water: the expansion coefficient near its density maximum is not positive
    kExpansionBelowTables,  // water: the coefficient needs the density below 32 °F, where the tables end
};

struct FreeConvectionSteamStep {
    FreeConvectionSteamOutcome outcome = FreeConvectionSteamOutcome::kTableError;
    double saturationTemperature = 0;  // °F; set from the first call on
    double density = 0, specificHeat = 0, viscosity = 0, conductivity = 0;
    double expansionCoefficient = 0;   // 1/°R
};

// The property step of water (steam false) or steam at P, with the fluid and wall temperatures:
//  1. T_sat(P); an error value ends the step (kTableError).
//  2. Steam: T_sat above either temperature is kCondensation (where the saturation state has two
//     phases: at and above the critical pressure of the tables' equation, 3198.71 psia, its one
//     phase is the critical line's state, no fluid there boils or condenses, and neither check
//     applies); otherwise
//       beta = (rho(Tm) - rho(Tm + 10)) / rho(Tm) / 10.
//     Water: T_sat below either temperature is kBoiling (where it has two phases); otherwise
//       beta = (rho(Tm - 10) - rho(Tm)) / rho(Tm) / 10,
//     the density change over the 10 °F below the mean. Water is densest near 39 °F (277.1 K at
//     1 atm, lower at higher pressure): with the mean up to about 44 °F that change is zero or
//     negative, kExpansionNotPositive. With the mean below 42 °F the colder density lies below
//     the routine's lowest temperature, 32 °F: when the density at 32 °F is no higher than at the
//     mean, the coefficient is zero or negative whatever the density below (a maximum between
//     them, or none: the density falls below it), kExpansionNotPositive; otherwise (the maximum
//     lies below 32 °F, at high pressure) kExpansionBelowTables. Any other error value of the
//     density calls is kTableError.
//  3. rho, cp, mu (lbf·s/ft² times 32.174 · 3600) and k at (P, Tm); an error value, or a
//     viscosity or expansion coefficient that is not positive, is kTableError.
// Throws what the routine throws (a library that cannot be loaded).
FreeConvectionSteamStep FreeConvectionSteamProperties(const SteamCall& steam, bool steamFluid, double pressurePsia,
                                                      double fluidTemperatureF, double wallTemperatureF);

}  // namespace kaw::heattransfer
