#pragma once
// What one call of a forced-convection correlation engine gives back, and the texts and helpers
// that both engines (external and internal flow) share.
//
// Working units of the heat-transfer calculators: temperatures in deg F (absolute deg R = deg F +
// 459.67), lengths in ft, dynamic viscosity in lbm/(ft hr), thermal conductivity in
// Btu/(hr ft deg F), heat transfer coefficient in Btu/(hr ft^2 deg F). Reynolds, Prandtl, Peclet
// and Nusselt numbers are dimensionless.
#include "heattransfer/EngineMessage.h"

#include <QString>

#include <optional>

namespace kaw::heattransfer {

// deg F + 459.67 = deg R.
inline constexpr double kRankineOffset = 459.67;

// The window values that both engines read besides the point's Reynolds and Prandtl numbers.
// A value that the window holds as "not entered" is passed as 0; a call that needs it then fails
// as a division by zero (a fatal message).
struct FluidWallValues {
    double fluidTemperature = 0;  // bulk fluid temperature, deg F
    double wallTemperature = 0;   // wall temperature, deg F
    double viscosity = 0;         // dynamic viscosity at the bulk temperature, lbm/(ft hr)
    double wallViscosity = 0;     // dynamic viscosity at the wall temperature, lbm/(ft hr)
    double wallPrandtl = 0;       // Prandtl number at the wall temperature
    bool liquid = false;          // the program-wide fluid phase is "Liquid" (anything else: a gas)
};

// The outcome of one engine call.
//  - nusselt: the Nusselt number of the point; empty when the correlation number matches no
//    correlation (nothing computed, nothing to report) or when the call failed.
//  - lengthScaleFactor: the length on which nusselt is based, as a multiple of the characteristic
//    length the window holds (CharLengthValue): 1, or pi/2 for the external cylinder (Nu on pi d/2),
//    or s/Dh for the parallel-plate ducts (Nu on the plate spacing s). The window forms every
//    coefficient, user's point and sweep points alike, with HeatTransferCoefficient below.
//  - message: empty; or the one range warning of the point (kind Warning, composed only when the
//    call was made with showWarnings true); or, when the arithmetic failed (a division by zero, a
//    power of a negative number, an overflow), the fatal message FatalCalculationText() titled
//    "Fatal Error Detected", which replaces any warning. The window passes it to its
//    EngineMessageGate; after a fatal message the user's point ends with blank results and a sweep
//    ends at that point.
struct ForcedConvectionResult {
    std::optional<double> nusselt;
    double lengthScaleFactor = 1.0;
    EngineMessage message;
};

// h = Nu k / (lengthScaleFactor L): the heat transfer coefficient in Btu/(hr ft^2 deg F) from the
// Nusselt number, the thermal conductivity k in Btu/(hr ft deg F) and the characteristic length L
// in ft. Throws kaw::RunTimeError on a zero length or an overflow.
double HeatTransferCoefficient(double nusselt, double conductivity, double characteristicLength,
                               double lengthScaleFactor);

// Text of a number inside a warning: a blank in the sign position of a number that is not negative
// ("-" otherwise), then up to 15 significant digits with "." as decimal point whatever the locale,
// no grouping, no trailing zeros and no zero before the point of a number below 1 (" 9.9", " .123",
// " 2000000", "-421.5"); exponent form below 1E-04 and from 1E+15 (" 1E+15", " 1E-05").
QString WarningNumberText(double x);

// The range warnings of both engines:
//   "The Reynolds Number is " + WarningNumberText(shown) + " and is outside the correlation range of "
//   + range + ".  The Re will be used according to the user input and has not been set to the min or
//   max correlation value for this calculation.", titled "Reynolds Number Outside Correlation Range";
//   subject + WarningNumberText(Pr cut to three decimals) + the same with "The Pr", titled "Prandtl
//   Number Outside Correlation Range" (subject "The fluid Prandtl Number is " or "The Prandtl Number is ").
EngineMessage ReynoldsRangeWarning(double shown, const char* range);
EngineMessage PrandtlRangeWarning(const char* subject, double prandtl, const char* range);

// The Prandtl number as the warnings show it: cut, not rounded, to three decimals, Int(Pr 1000)/1000.
double PrandtlCutToThreeDecimals(double prandtl);
// Int(x): the largest whole number not above x, as the warnings show Reynolds and Peclet numbers.
double IntegerPart(double x);

}  // namespace kaw::heattransfer
