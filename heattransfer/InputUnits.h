#pragma once
// The unit lists of the heat-transfer calculator windows: fixed entries with fixed factors to the
// windows' working units (°F, psia, ft, lbm/ft³, lbm/ft·hr, Btu/lbm·°F, Btu/hr·ft·°F, Btu/lbm,
// ft/s, 1/°R). The first entry of every list is the working unit itself. These lists do not use
// the program's unit families. Working value = number in the box × factor + offset (the offset is
// non-zero only for temperatures, converted by formula; a temperature difference uses the factor
// alone).
#include <QString>

#include <span>

namespace kaw::heattransfer {

struct InputUnit {
    const char* text;
    double factor;
    double offset = 0;
};

// Temperature: F; C = 1.8 x + 32; R = x - 459.67; K = 1.8 x - 459.67.
std::span<const InputUnit> TemperatureUnits();
std::span<const InputUnit> PressureUnits();          // to psia; all absolute
std::span<const InputUnit> LengthUnits();            // CharLenghtUnitsConverter, to ft
std::span<const InputUnit> ConductivityUnits();      // to Btu/hr·ft·°F
std::span<const InputUnit> ViscosityUnits();         // to lbm/ft·hr
std::span<const InputUnit> SpecificHeatUnits();      // to Btu/lbm·°F
std::span<const InputUnit> DensityUnits();           // to lbm/ft³
std::span<const InputUnit> LatentHeatUnits();        // to Btu/lbm
std::span<const InputUnit> ExternalVelocityUnits();  // "ft/sec", "in/sec", "m/sec", "mm/sec"
std::span<const InputUnit> InternalVelocityUnits();  // "feet/sec", "inches/sec", "meters/sec", "cm/sec"
std::span<const InputUnit> CompressibilityUnits();   // "1/R", "1/K", to 1/°R

// The entry whose text equals text exactly (case included), or null.
const InputUnit* FindInputUnit(std::span<const InputUnit> units, const QString& text);

}  // namespace kaw::heattransfer
