#include "heattransfer/FreeConvectionProperties.h"

#include "core/RunTimeError.h"

namespace kaw::heattransfer {

namespace {
constexpr double kRankineOffset = 459.67;
// lbf·s/ft² to lbm/ft·hr: g_c = 32.174 lbm·ft/(lbf·s²), 3600 s/hr.
constexpr double kViscosityToWorking = 32.174 * 3600.0;
// The routine's lowest temperature, 491.67 °R.
constexpr double kLowestTemperatureF = 32.0;
// Codes of the routine: inputs 1 pressure, 2 temperature; outputs 4 density, 11 conductivity,
// 12 viscosity, 13 specific heat at constant pressure.
enum : int16_t { kPressure = 1, kTemperature = 2, kDensity = 4, kConductivity = 11, kViscosity = 12, kSpecificHeat = 13 };

double AtTemperature(const SteamCall& steam, int16_t output, double pressure, double temperatureF) {
    int16_t code1 = kPressure;
    int16_t code2 = kTemperature;
    return steam(code1, code2, output, pressure, temperatureF + kRankineOffset);
}
}  // namespace

FreeConvectionSteamStep FreeConvectionSteamProperties(const SteamCall& steam, bool steamFluid, double p, double fluidF,
                                                      double wallF) {
    FreeConvectionSteamStep step;
    const double meanF = (fluidF + wallF) / 2.0;
    step.meanTemperature = meanF;
    step.saturationTemperature = SaturationTemperatureAt(steam, p);
    if (step.saturationTemperature <= kSteamErrorLimit) return step;
    const double tsat = step.saturationTemperature;
    const auto density = [&](double tF) { return AtTemperature(steam, kDensity, p, tF); };
    double beta = 0.0;
    if (steamFluid) {
        if (tsat > fluidF || tsat > wallF) {
            step.outcome = FreeConvectionSteamOutcome::kCondensation;
            return step;
        }
        const double rho1 = density(meanF), rho2 = density(meanF + 10.0);
        if (rho1 <= kSteamErrorLimit || rho2 <= kSteamErrorLimit) return step;
        beta = CheckedDivide(rho1 - rho2, rho1) / 10.0;
    } else {
        if (tsat < fluidF || tsat < wallF) {
            step.outcome = FreeConvectionSteamOutcome::kBoiling;
            return step;
        }
        const double rho1 = density(meanF), rho2 = density(meanF - 10.0);
        if (rho1 <= kSteamErrorLimit) return step;
        if (rho2 <= kSteamErrorLimit) {
            if (!(meanF - 10.0 < kLowestTemperatureF)) return step;
            const double rhoLowest = density(kLowestTemperatureF);
            if (rhoLowest <= kSteamErrorLimit) return step;
            step.outcome = rhoLowest <= rho1 ? FreeConvectionSteamOutcome::kExpansionNotPositive
                                             : FreeConvectionSteamOutcome::kExpansionBelowTables;
            return step;
        }
        beta = CheckedDivide(rho2 - rho1, rho1) / 10.0;
        if (!(beta > 0.0)) {
            step.outcome = FreeConvectionSteamOutcome::kExpansionNotPositive;
            return step;
        }
    }
    step.density = density(meanF);
    step.specificHeat = AtTemperature(steam, kSpecificHeat, p, meanF);
    step.viscosity = AtTemperature(steam, kViscosity, p, meanF) * kViscosityToWorking;
    step.conductivity = AtTemperature(steam, kConductivity, p, meanF);
    step.expansionCoefficient = beta;
    if (step.density <= kSteamErrorLimit || step.specificHeat <= kSteamErrorLimit || !(step.viscosity > 0) ||
        step.conductivity <= kSteamErrorLimit || !(beta > 0))
        return step;
    step.outcome = FreeConvectionSteamOutcome::kProperties;
    return step;
}

}  // namespace kaw::heattransfer
