#include "heattransfer/CondensationProperties.h"

namespace kaw::heattransfer {

namespace {
constexpr double kRankineOffset = 459.67;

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

double SteamPropertyAtTemperature(const SteamCall& steam, int16_t outCode, double pressurePsia, double temperatureF) {
    return Call(steam, kTemperature, outCode, pressurePsia, temperatureF + kRankineOffset);
}

SaturationAtPressure SaturationStateAt(const SteamCall& steam, double pressurePsia) {
    SaturationAtPressure sat;
    sat.temperature = SaturationTemperatureAt(steam, pressurePsia);
    if (sat.temperature <= kSteamErrorLimit) return sat;
    const double vapour = Call(steam, kSaturation, kDensity, pressurePsia, 0);
    const double liquid = Call(steam, kSaturation, -kDensity, pressurePsia, 0);
    sat.twoPhases = vapour > kSteamErrorLimit && liquid > vapour;
    return sat;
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
    const double tFilmF = (wallF + tSat) / 2;
    const double rhoV = take(Call(steam, kSaturation, kDensity, p, 0));
    const double rhoSatL = take(Call(steam, kSaturation, -kDensity, p, 0));
    if (step.failedCall) return step;
    if (!(rhoSatL > rhoV)) {
        step.onePhase = true;
        return step;
    }
    const double rhoL = take(SteamPropertyAtTemperature(steam, kDensity, p, tFilmF));
    const double k = take(SteamPropertyAtTemperature(steam, kConductivity, p, tFilmF));
    const double muWall = take(SteamPropertyAtTemperature(steam, kViscosity, p, wallF));
    const double muSat = take(Call(steam, kSaturation, -kViscosity, p, 0));
    const double hG = take(Call(steam, kDensity, kEnthalpy, p, rhoV));
    const double hF = take(Call(steam, kSaturation, -kEnthalpy, p, 0));
    const double hA = take(SteamPropertyAtTemperature(steam, kEnthalpy, p, tSat - 5));
    const double hB = take(SteamPropertyAtTemperature(steam, kEnthalpy, p, tSat + 5));
    if (step.failedCall) return step;

    FilmSteamProperties f;
    f.saturationTemperature = tSat;
    f.vaporDensity = rhoV;
    f.liquidDensity = rhoL;
    f.conductivity = k;
    f.viscosity = (3 * muWall + muSat) * kSteamViscosityToWorking / 4;
    f.latentHeat = hG - hF;
    f.liquidSpecificHeat = (hF - hA) / 5;
    f.vaporSpecificHeat = (hB - hG) / 5;
    f.prandtl = f.viscosity * f.liquidSpecificHeat / f.conductivity;
    step.properties = f;
    return step;
}

}  // namespace kaw::heattransfer
