#pragma once
// Water and steam properties of a condensing film, from the steam property routine: the
// saturation temperature of a pressure, and the liquid and vapour properties the condensation
// correlations need. English units throughout: psia, °F, lbm/ft³, Btu/hr·ft·°F, lbm/ft·hr,
// Btu/lbm, Btu/lbm·°F. The routine itself is passed in (the window binds the steam library), so
// this code needs no library and tests can make any call fail.
#include <cstdint>
#include <functional>
#include <optional>

namespace kaw::heattransfer {

// One call of the steam property routine: input codes 1 and 2 (the routine may reorder them),
// output code (negative: the saturated-liquid side), value 1, value 2. Temperatures in °R,
// viscosity in lbf·s/ft². An error value is -999.8 or less.
using SteamCall = std::function<double(int16_t& code1, int16_t& code2, int16_t outCode, double value1, double value2)>;

// A result at or below this (after °R has been turned into °F for a temperature) is the
// routine's error value.
inline constexpr double kSteamErrorLimit = -999.0;

// The routine's viscosity, lbf·s/ft², in lbm/ft·hr: g_c = 32.174 lbm·ft/(lbf·s²), 3600 s/hr.
inline constexpr double kSteamViscosityToWorking = 32.174 * 3600.0;

// Saturation temperature (°F) of a pressure (psia): code pair 1 (pressure), 0 (saturation),
// output -2. The error value comes back as it is, less 459.67.
double SaturationTemperatureAt(const SteamCall& steam, double pressurePsia);

// The critical pressure of the steam tables' equation (HGK-1984, 22.054008 MPa, in the tables'
// psia of 145.04 per MPa). At and above it, up to the tables' critical constants (3208.2 psia),
// the routine answers a saturation at a pressure with the one state of the critical line, whose
// liquid and vapour are the same: no condensation or boiling exists there.
inline constexpr double kTablesCriticalPressurePsia = 3198.71;

// The saturation state of a pressure: its temperature (°F, or the error value less 459.67) and
// whether its liquid and vapour are distinct phases (the saturated liquid, output -4, denser than
// the saturated vapour, output 4).
struct SaturationAtPressure {
    double temperature = 0;
    bool twoPhases = false;
};
SaturationAtPressure SaturationStateAt(const SteamCall& steam, double pressurePsia);

// The property outCode (4 density, 11 conductivity, 12 viscosity, 13 cp, ...) of the state at a
// pressure (psia) and temperature (°F): code pair 1 (pressure), 2 (temperature), the temperature
// handed on in °R. The result as the routine returns it.
double SteamPropertyAtTemperature(const SteamCall& steam, int16_t outCode, double pressurePsia, double temperatureF);

// The properties of a film condensing at pressure P on a wall at T_w:
//   T_sat and rho_v, h_g, h_f at saturation; rho_l and k at the film temperature (T_w + T_sat)/2;
//   mu = (3 mu(P, T_w) + mu_sat,liquid) / 4, the viscosity weighted towards the wall;
//   h_fg = h_g - h_f; cp_l = (h_f - h(P, T_sat - 5)) / 5; cp_v = (h(P, T_sat + 5) - h_g) / 5,
// the specific heats as 5 °F enthalpy differences on either side of saturation (the subcooled
// liquid and the superheated vapour side). The enthalpies 5 °F off saturation are taken at
// (P, T) itself: through the state's density they would be ambiguous in cold water, whose
// density at a pressure passes a maximum near 39 °F, so that (P, rho) has a second liquid state
// (there the subcooled liquid's enthalpy came back as the saturated liquid's, cp_l = 0).
struct FilmSteamProperties {
    double saturationTemperature = 0;  // °F
    double vaporDensity = 0;           // saturated vapour
    double liquidDensity = 0;          // at the film temperature
    double conductivity = 0;           // liquid, at the film temperature
    double viscosity = 0;              // liquid, weighted 3:1 towards the wall
    double latentHeat = 0;             // h_g - h_f
    double liquidSpecificHeat = 0;
    double vaporSpecificHeat = 0;
    double prandtl = 0;                // mu cp_l / k
};

// The calls in order: T_sat, rho_v and the saturated liquid's density (the saturation state's),
// rho_l, k, mu(T_w), mu_sat, h_g, h_f, h(T_sat - 5), h(T_sat + 5). Every result is tested: the
// first error value ends the step, and failedCall names it (1..11). At and above the critical
// pressure of the tables' equation the saturated liquid and vapour are one (onePhase): there is
// no film to condense, and the step ends after the third call. Throws what the routine throws (a
// library that cannot be loaded).
struct FilmSteamStep {
    std::optional<FilmSteamProperties> properties;
    int failedCall = 0;
    bool onePhase = false;
};
FilmSteamStep FilmSteamPropertiesAt(const SteamCall& steam, double pressurePsia, double wallTemperatureF);

}  // namespace kaw::heattransfer
