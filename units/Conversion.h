#pragma once
// Conversion between two units of one quantity.
#include <QString>

namespace kaw::units {

// The factor k with value in fromUnit x k = value in toUnit, for the families whose conversion is a
// pure factor: to-base(fromUnit) / to-base(toUnit). Equal names (ignoring case) give 1 at once.
// Pressure, temperature and the families without a factor routine give 1. A toUnit whose to-base
// factor is 0 throws kaw::RunTimeError (division by zero).
float GetConversionFactor(int family, const QString& fromUnit, const QString& toUnit);

// Temperatures convert through degrees Rankine ("deg. C", "deg. F", "deg. K", "deg. R"); an empty
// name or "None" means "deg. R". Below absolute zero: the warning, and the Rankine value returned.
// An unknown fromUnit: the warning and the value unchanged; an unknown toUnit: the Rankine value.
float ConvertTemperature(float value, const QString& fromUnit, const QString& toUnit);

// Whether the name is one of the four temperature units above (a blank or "None", which the
// conversion reads as deg. R, is not: it gives no temperature).
bool IsTemperatureUnit(const QString& unit);

// Pressures convert through psia; gauge units add or take off 14.69 psi. An empty name means
// "psia". An unknown unit name: the warning and the value unchanged.
float ConvertPressure(float value, const QString& fromUnit, const QString& toUnit);

// A pressure difference or a stress in psi: the value times the unit's psi per unit, a gauge unit
// like its absolute form (a difference has no atmosphere to read from). An empty name means psi.
// An unknown unit name: the warning and the value unchanged.
float PressureDifferenceInPsi(float value, const QString& unit);

}  // namespace kaw::units
