// External forced convection: flat plates, cylinders and spheres. Sources of the equations:
//  - Gnielinski's plate, cylinder and sphere forms: Hemisphere Handbook of Heat Exchanger Design
//    (1990), section 2.5.2, and VDI Heat Atlas, section G4 (V. Gnielinski, Forsch. Ing.-Wes. 41
//    (1975) 145).
//  - Whitaker, AIChE J. 18 (1972) 361; Vliet and Leppert, J. Heat Transfer 83 (1961) 163, as given
//    by Gebhart, Heat Transfer, 2nd ed.; Kreith, Principles of Heat Transfer, 3rd ed.
#include "heattransfer/ExternalFlowNusselt.h"

#include "core/RunTimeError.h"

#include <limits>

namespace kaw::heattransfer {

namespace {

double Pow(double base, double exponent) { return CheckedPow(base, exponent); }

// The exponents 1/3 and 2/3 of these forms, as single-precision quotients.
constexpr double kOneThird = static_cast<double>(1.0f / 3.0f);
constexpr double kTwoThirds = static_cast<double>(2.0f / 3.0f);

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The validity range of each correlation, which its warnings test: a Prandtl warning when Pr is
// below prLow or above prHigh, then a Reynolds warning (which replaces it) when Re is below reLow
// or above reHigh. The ranges are those of the sources named at each form below; correlation 2
// (laminar plate at uniform heat flux) takes its range 10 < Re < 1E+05, 0.6 < Pr < 2000.
struct RangeCheck {
    double prLow, prHigh;
    const char* prRange;  // nullptr: no Prandtl test
    double reLow, reHigh;
    const char* reRange;
};
constexpr RangeCheck kRanges[] = {
    /* 1 */ {0.5, 2000, "0.5 < Pr < 2,000", 10, 1e7, "10 < Re < 1.E+07"},
    /* 2 */ {0.6, 2000, "0.6 < Pr < 2,000", 10, 1e5, "10 < Re < 1.E+05"},
    /* 3 */ {0.6, 1000, "0.6 < Pr < 1,000", -kNoLimit, 1e7, "0 < Re < 1.E+07"},
    /* 4 */ {0.6, 1000, "0.6 < Pr < 1,000", -kNoLimit, 1e5, "0 < Re < 1.E+05"},
    /* 5 */ {0.67, 300, "0.67 < Pr < 300", 1, 1e5, "0 < Re < 1.E+05"},
    /* 6 */ {0.7, 380, "0.7 < Pr < 380", 1, 3e5, "1 < Re < 3.E+05"},
    /* 7 */ {0.7, 380, "0.7 < Pr < 380", 3.5, 76000, "3.5 < Re < 76,000"},
    /* 8 */ {-kNoLimit, kNoLimit, nullptr, 200000, kNoLimit, nullptr},
};

// The warning of correlation `number` for (Pr, Re), empty when both are in range.
EngineMessage RangeWarningOf(int number, double prandtl, double reynolds) {
    const RangeCheck& range = kRanges[number - 1];
    EngineMessage warning;
    if (range.prRange && (prandtl < range.prLow || prandtl > range.prHigh))
        warning = PrandtlRangeWarning("The fluid Prandtl Number is ", prandtl, range.prRange);
    if (reynolds < range.reLow || reynolds > range.reHigh) {
        if (number == kPlateWallTemperatureKreith) {
            // Kreith's mixed-boundary-layer plate is meant for Re >> 5E+05; below 2E+05 it may go negative.
            warning = ReynoldsRangeWarning(IntegerPart(reynolds), "Re >> 500,000");
            warning.text += QStringLiteral("  HOWEVER, ERRONEOUS VALUES AND EVEN NEGATIVE Nu and h CAN BE EXPECTED.");
        } else {
            // The Gnielinski plate shows Re itself (" 9.9"), the others its integer part.
            const double shown = number == kPlateWallTemperatureGnielinski ? reynolds : IntegerPart(reynolds);
            warning = ReynoldsRangeWarning(shown, range.reRange);
        }
    }
    return warning;
}

// Property-ratio correction of Gnielinski's forms: (Pr/Pr_w)^0.25 for liquids, (T/T_w)^0.12 (deg R)
// for gases.
double PropertyRatioCorrection(double prandtl, const FluidWallValues& fluid) {
    if (fluid.liquid) return Pow(CheckedDivide(prandtl, fluid.wallPrandtl), 0.25);
    return Pow(CheckedDivide(fluid.fluidTemperature + kRankineOffset, fluid.wallTemperature + kRankineOffset), 0.12);
}

// Whitaker's cylinder sum 0.4 Re^0.5 + 0.06 Re^0.67 times Pr^0.4 and the bulk-to-wall viscosity
// ratio to the 1/4 (the ratio of the paper; mu_wall/mu_bulk would turn the correction upside down).
double WhitakerSum(double reynolds, double prandtl, const FluidWallValues& fluid) {
    return (0.4 * Pow(reynolds, 0.5) + 0.06 * Pow(reynolds, 0.67)) * Pow(prandtl, 0.4) *
           Pow(CheckedDivide(fluid.viscosity, fluid.wallViscosity), 0.25);
}

// The Nusselt number of correlation `number` before the property-ratio correction.
double UncorrectedNusselt(int number, double prandtl, double reynolds, double flowAngle, const FluidWallValues& fluid) {
    switch (number) {
    case kPlateWallTemperatureGnielinski:  // Gnielinski's blend, 10 < Re < 1E+07, 0.5 < Pr < 2000
        return PlateBlendedNusselt(reynolds, prandtl);
    case kPlateWallHeatFlux:  // laminar plate at uniform heat flux, 10 < Re < 1E+05, 0.6 < Pr < 2000
        return 0.92 * Pow(reynolds, 0.5) * Pow(prandtl, kOneThird);
    case kCylinderCrossflow: {
        // Gnielinski on the streamed length l = pi d/2: Nu_l = 0.3 + blend(Re_l), Re_d < 1E+07,
        // 0.6 < Pr < 1000; creeping flow (Re_l < 1) 0.75 (Re_l Pr)^(1/3); times the inclination factor.
        const double x = reynolds * kCylinderLengthScaleFactor;
        const double nu = x < 1 ? 0.75 * Pow(x * prandtl, kOneThird) : 0.3 + PlateBlendedNusselt(x, prandtl);
        return InclinedCylinderFactor(flowAngle) * nu;
    }
    case kSphere:  // Gnielinski: 2 + blend(Re), Re < 1E+05, 0.6 < Pr < 1000; creeping flow 1.01 (Re Pr)^(1/3)
        return reynolds < 1 ? 1.01 * Pow(reynolds * prandtl, kOneThird) : 2 + PlateBlendedNusselt(reynolds, prandtl);
    case kCylinderWhitaker:  // Whitaker (1972), 1 < Re < 1E+05, 0.67 < Pr < 300
        return WhitakerSum(reynolds, prandtl, fluid);
    case kSphereWaterOils:  // Vliet and Leppert (1961): (1.2 + 0.53 Re^0.54) Pr^0.3 (mu/mu_w)^0.25, 1 < Re < 3E+05
        return (1.2 + 0.53 * Pow(reynolds, 0.54)) * Pow(prandtl, 0.3) *
               Pow(CheckedDivide(fluid.viscosity, fluid.wallViscosity), 0.25);
    case kSphereWhitaker:  // Whitaker (1972): 2 + the cylinder sum, 3.5 < Re < 76,000, 0.7 < Pr < 380
        return 2 + WhitakerSum(reynolds, prandtl, fluid);
    case kPlateWallTemperatureKreith:  // Kreith: 0.036 Pr^(1/3) (Re^0.8 - 23,200), transition at 5E+05
        return 0.036 * (Pow(reynolds, 0.8) - 23200) * Pow(prandtl, kOneThird);
    }
    return 0;
}

}  // namespace

double PlateLaminarNusselt(double reynolds, double prandtl) {
    return 0.664 * Pow(reynolds, 0.5) * Pow(prandtl, kOneThird);
}

double PlateTurbulentNusselt(double reynolds, double prandtl) {
    return CheckedDivide(0.037 * Pow(reynolds, 0.8) * prandtl,
                         1 + CheckedDivide(2.443 * (Pow(prandtl, kTwoThirds) - 1), Pow(reynolds, 0.1)));
}

double PlateBlendedNusselt(double reynolds, double prandtl) {
    const double laminar = PlateLaminarNusselt(reynolds, prandtl);
    const double turbulent = PlateTurbulentNusselt(reynolds, prandtl);
    return Pow(laminar * laminar + turbulent * turbulent, 0.5);
}

double InclinedCylinderFactor(double flowAngle) {
    // Hemisphere Handbook of Heat Exchanger Design, 2.5.2: the factor at the lower angle of each
    // 10-degree interval and its rise over the interval.
    struct Interval { double angle, factor, rise; };
    static constexpr Interval kIntervals[] = {
        {70, 0.99, 0.01}, {60, 0.95, 0.04}, {50, 0.86, 0.09}, {40, 0.75, 0.11}, {30, 0.63, 0.12}, {20, 0.50, 0.13},
    };
    if (flowAngle > 80) return 1.0;
    for (const Interval& i : kIntervals)
        if (flowAngle > i.angle) return i.factor + i.rise * (flowAngle - i.angle) / 10;
    const Interval& lowest = kIntervals[std::size(kIntervals) - 1];  // 20 <= angle <= 30, and below
    return lowest.factor + lowest.rise * (flowAngle - lowest.angle) / 10;
}

ForcedConvectionResult ExternalFlowNusselt(bool showWarnings, int correlationNumber, double prandtl, double reynolds,
                                          double flowAngle, const FluidWallValues& fluid) {
    ForcedConvectionResult result;
    if (correlationNumber < 1 || correlationNumber > 8) return result;
    if (correlationNumber == kCylinderCrossflow) result.lengthScaleFactor = kCylinderLengthScaleFactor;
    try {
        double nu = UncorrectedNusselt(correlationNumber, prandtl, reynolds, flowAngle, fluid);
        if (correlationNumber <= kSphere) nu *= PropertyRatioCorrection(prandtl, fluid);
        result.nusselt = CheckFinite(nu);
        if (showWarnings) result.message = RangeWarningOf(correlationNumber, prandtl, reynolds);
    } catch (const RunTimeError&) {
        result.nusselt.reset();
        result.message = FatalError(FatalCalculationText());
    }
    return result;
}

}  // namespace kaw::heattransfer
