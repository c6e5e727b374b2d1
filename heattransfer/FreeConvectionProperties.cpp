#include "heattransfer/FreeConvectionProperties.h"

#include "core/RunTimeError.h"

namespace kaw::heattransfer {

namespace {
// The routine's lowest temperature, 491.67 °R.
constexpr double kLowestTemperatureF = 32.0;
// Output codes of the routine: 4 density, 11 conductivity, 12 viscosity, 13 specific heat at
// constant pressure.
enum : int16_t { kDensity = 4, kConductivity = 11, kViscosity = 12, kSpecificHeat = 13 };
}  // namespace

FreeConvectionSteamStep FreeConvectionSteamProperties(const SteamCall& steam, bool steamFluid, double p, double fluidF,
                                                      double wallF) {
    FreeConvectionSteamStep step;
    const double meanF = (fluidF + wallF) / 2.0;
    const SaturationAtPressure sat = SaturationStateAt(steam, p);
    step.saturationTemperature = sat.temperature;
    if (step.saturationTemperature <= kSteamErrorLimit) return step;
    const double tsat = step.saturationTemperature;
    const auto density = [&](double tF) { return SteamPropertyAtTemperature(steam, kDensity, p, tF); };
    double beta = 0.0;
    if (steamFluid) {
        if (sat.twoPhases && (tsat > fluidF || tsat > wallF)) {
            step.outcome = FreeConvectionSteamOutcome::kCondensation;
            return step;
        }
        const double rho1 = density(meanF), rho2 = density(meanF + 10.0);
        if (rho1 <= kSteamErrorLimit || rho2 <= kSteamErrorLimit) return step;
        beta = CheckedDivide(rho1 - rho2, rho1) / 10.0;
    } else {
        if (sat.twoPhases && (tsat < fluidF || tsat < wallF)) {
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
    // A call of its own, not rho1: the routine iterates from the state of its last call, so the
    // density at the mean after the one 10 °F away differs from rho1 in the last digits.
    step.density = density(meanF);
    step.specificHeat = SteamPropertyAtTemperature(steam, kSpecificHeat, p, meanF);
    step.viscosity = SteamPropertyAtTemperature(steam, kViscosity, p, meanF) * kSteamViscosityToWorking;
    step.conductivity = SteamPropertyAtTemperature(steam, kConductivity, p, meanF);
    step.expansionCoefficient = beta;
    if (step.density <= kSteamErrorLimit || step.specificHeat <= kSteamErrorLimit || !(step.viscosity > 0) ||
        step.conductivity <= kSteamErrorLimit || !(beta > 0))
        return step;
    step.outcome = FreeConvectionSteamOutcome::kProperties;
    return step;
}

}  // namespace kaw::heattransfer
