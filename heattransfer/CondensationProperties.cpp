#include "heattransfer/CondensationProperties.h"

namespace kaw::heattransfer {

namespace {
constexpr double kRankineOffset = 459.67;
// lbf·s/ft² to lbm/ft·hr: g_c = 32.174 lbm·ft/(lbf·s²), 3600 s/hr.
constexpr double kViscosityToWorking = 32.174 * 3600.0;

// Codes of the routine: inputs 0 saturation, 1 pressure, 2 temperature, 4 density; outputs 2
// temperature, 3 enthalpy, 4 density, 11 conductivity, 12 viscosity (negative: liquid side).
enum : int16_t { kSaturation = 0, kPressure = 1, kTemperature = 2, kEnthalpy = 3, kDensity = 4, kConductivity = 11, kViscosity = 12 };

double Call(const SteamCall& steam, int16_t input2, int16_t output, double pressure, double value2) {
    int16_t code1 = kPressure;
    int16_t code2 = input2;
    return steam(code1, code2, output, pressure, value2);
}
}  // namespace

double SaturationTemperatureAt(const SteamCall& steam, double pressurePsia) {
    return Call(steam, kSaturation, -kTemperature, pressurePsia, kRankineOffset) - kRankineOffset;
}

FilmSteamStep FilmSteamPropertiesAt(const SteamCall& steam, double p, double wallF) {
    FilmSteamStep step;
    int call = 0;
    // Runs one call and records it as the failing one when it returns the error value.
    auto take = [&](double result) {
        ++call;
        if (result <= kSteamErrorLimit && step.failedCall == 0) step.failedCall = call;
        return result;
    };
    const double tSat = take(SaturationTemperatureAt(steam, p));
    if (step.failedCall) return step;
    const double tFilmR = (wallF + tSat) / 2 + kRankineOffset;
    const double rhoV = take(Call(steam, kSaturation, kDensity, p, 0));
    const double rhoL = take(Call(steam, kTemperature, kDensity, p, tFilmR));
    const double k = take(Call(steam, kTemperature, kConductivity, p, tFilmR));
    const double muWall = take(Call(steam, kTemperature, kViscosity, p, wallF + kRankineOffset));
    const double muSat = take(Call(steam, kSaturation, -kViscosity, p, 0));
    const double hG = take(Call(steam, kDensity, kEnthalpy, p, rhoV));
    const double hF = take(Call(steam, kSaturation, -kEnthalpy, p, 0));
    const double rhoA = take(Call(steam, kTemperature, kDensity, p, tSat - 5 + kRankineOffset));
    const double hA = take(Call(steam, kDensity, kEnthalpy, p, rhoA));
    const double rhoB = take(Call(steam, kTemperature, kDensity, p, tSat + 5 + kRankineOffset));
    const double hB = take(Call(steam, kDensity, kEnthalpy, p, rhoB));
    if (step.failedCall) return step;

    FilmSteamProperties f;
    f.saturationTemperature = tSat;
    f.vaporDensity = rhoV;
    f.liquidDensity = rhoL;
    f.conductivity = k;
    f.viscosity = (3 * muWall + muSat) * kViscosityToWorking / 4;
    f.latentHeat = hG - hF;
    f.liquidSpecificHeat = (hF - hA) / 5;
    f.vaporSpecificHeat = (hB - hG) / 5;
    f.prandtl = f.viscosity * f.liquidSpecificHeat / f.conductivity;
    step.properties = f;
    return step;
}

}  // namespace kaw::heattransfer
