#pragma once
// Water and steam properties for the compressible solver, through the steam property library
// (steamlib/SteamLoader.h), English units. The library returns an error value (-999.8 or below)
// for a state it cannot evaluate; such a value is never used as a property: these calls throw
// kaw::RunTimeError naming the property and the state instead. A library that is missing or cannot
// be bound throws the loader's RunTimeError, whose message names the library's path.
#include <cstdint>

namespace kaw::compressible {

// Output codes of the library used by the solver.
enum SteamOutput : int16_t {
    kSteamTemperature = 2,    // deg R
    kSteamEnthalpy = 3,       // Btu/lbm
    kSteamDensity = 4,        // lbm/ft3
    kSteamConductivity = 11,  // Btu/hr-ft-F
    kSteamViscosity = 12,     // lbf-s/ft2
    kSteamCp = 13,            // Btu/lbm-R
    kSteamCv = 14,            // Btu/lbm-R
    kSteamSoundSpeed = 15,    // ft/s
};

// The property of water at pressure (psia) and temperature (deg R).
double SteamPropertyAtPressureTemperature(SteamOutput output, double pressure, double temperature);
// The temperature (deg R) of water at pressure (psia) and enthalpy (Btu/lbm).
double SteamTemperatureFromEnthalpy(double pressure, double enthalpy);

}  // namespace kaw::compressible
