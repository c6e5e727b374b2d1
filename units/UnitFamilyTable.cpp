// The unit family table: the 42 families of kaw, their units (name, description, unit system,
// status at start-up) in the order they are added, and each family's English and SI defaults.
// BuildUnitFamilyTable adds the rows in this order; CUnitFamily::AddUnitType sorts them.
//
// Unit systems: 0 both, 1 English, 2 SI. Status: 0 never listed, 1 listed, 2 hidden.
// "MGD" is the one unit hidden at start-up: it is listed once an English or Both choice is made.
#include "units/UnitFamilyTable.h"

namespace kaw::units {
namespace {

// 0 ufLength: Length Units
constexpr UnitRow kLengthUnits[] = {
    {"cm", "Centimeters", 2, 1},
    {"feet", "Feet", 1, 1},
    {"inches", "Inches", 1, 1},
    {"km", "Kilometers", 2, 1},
    {"meters", "Meters", 2, 1},
    {"miles", "Miles", 1, 1},
    {"mm", "Millimeters", 2, 1},
};

// 1 ufArea: Area Units
constexpr UnitRow kAreaUnits[] = {
    {"cm2", "Square Centimeters", 2, 1},
    {"feet2", "Square Feet", 1, 1},
    {"inches2", "Square Inches", 1, 1},
    {"meters2", "Square Meters", 2, 1},
    {"mm2", "Square Millimeters", 2, 1},
};

// 2 ufVolume: Volume Units
constexpr UnitRow kVolumeUnits[] = {
    {"acre-ft", "Acre Feet", 1, 1},
    {"barrels", "Barrels", 1, 1},
    {"cm3", "Cubic Centimeters", 2, 1},
    {"feet3", "Cubic Feet", 1, 1},
    {"gal", "Gallons", 1, 1},
    {"gal-UK", "U.K. Gallons", 1, 1},
    {"liter", "Liters", 2, 1},
    {"meters3", "Cubic Meters", 2, 1},
    {"ml", "Milliliters", 2, 1},
    {"mm3", "Cubic Millimeters", 2, 1},
};

// 3 ufVelocity: Velocity Units
constexpr UnitRow kVelocityUnits[] = {
    {"cm/sec", "Centimeters per Second", 2, 1},
    {"cm/min", "Centimeters per Minute", 2, 1},
    {"cm/hr", "Centimeters per Hour", 2, 1},
    {"feet/sec", "Feet per Second", 1, 1},
    {"feet/min", "Feet per Minute", 1, 1},
    {"feet/hr", "Feet per Hour", 1, 1},
    {"feet/day", "Feet per Day", 1, 1},
    {"inches/sec", "Inches per Second", 1, 1},
    {"inches/min", "Inches per Minute", 1, 1},
    {"km/sec", "Kilometers per Second", 2, 1},
    {"km/min", "Kilometers per Minute", 2, 1},
    {"km/hr", "Kilometers per Hour", 2, 1},
    {"km/day", "Kilometers per Day", 2, 1},
    {"meters/sec", "Meters per Second", 2, 1},
    {"meters/min", "Meters per Minute", 2, 1},
    {"meters/hr", "Meters per Hour", 2, 1},
    {"meters/day", "Meters per Day", 2, 1},
    {"miles/hr", "Miles per Hour", 1, 1},
    {"miles/day", "Miles per Day", 1, 1},
};

// 4 ufVolumetricFlowRate: Volumetric Flow Rate Units
constexpr UnitRow kVolumetricFlowRateUnits[] = {
    {"acre-ft/sec", "Acre-Feet per Second", 1, 1},
    {"acre-ft/min", "Acre-Feet per Minute", 1, 1},
    {"acre-ft/hr", "Acre-Feet per Hour", 1, 1},
    {"acre-ft/day", "Acre-Feet per Day", 1, 1},
    {"barrels/sec", "Barrels per Second", 1, 1},
    {"barrels/min", "Barrels per Minute", 1, 1},
    {"barrels/hr", "Barrels per Hour", 1, 1},
    {"barrels/day", "Barrels per Day", 1, 1},
    {"cm3/sec", "Cubic Centimeters per Second", 2, 1},
    {"cm3/min", "Cubic Centimeters per Minute", 2, 1},
    {"cm3/hr", "Cubic Centimeters per Hour", 2, 1},
    {"ft3/sec", "Cubic Feet per Second", 1, 1},
    {"ft3/min", "Cubic Feet per Minute", 1, 1},
    {"ft3/hr", "Cubic Feet per Hour", 1, 1},
    {"ft3/day", "Cubic Feet per Day", 1, 1},
    {"gal/sec", "Gallons per Second", 1, 1},
    {"gal/min", "Gallons per Minute", 1, 1},
    {"gal/hr", "Gallons per Hour", 1, 1},
    {"gal/day", "Gallons per Day", 1, 1},
    {"gal-UK/sec", "U.K. Gallons per Second", 1, 1},
    {"gal-UK/min", "U.K. Gallons per Minute", 1, 1},
    {"gal-UK/hr", "U.K. Gallons per Hour", 1, 1},
    {"gal-UK/day", "U.K. Gallons per Day", 1, 1},
    {"in3/sec", "Cubic Inches per Second", 1, 1},
    {"in3/min", "Cubic Inches per Minute", 1, 1},
    {"in3/hr", "Cubic Inches per Hour", 1, 1},
    {"liter/sec", "Liters per Second", 2, 1},
    {"liter/min", "Liters per Minute", 2, 1},
    {"liter/hr", "Liters per Hour", 2, 1},
    {"m3/sec", "Cubic Meters per Second", 2, 1},
    {"m3/min", "Cubic Meters per Minute", 2, 1},
    {"m3/hr", "Cubic Meters per Hour", 2, 1},
    {"m3/day", "Cubic Meters per Day", 2, 1},
    {"MGD", "Millions (10^6) of Gallons per Day", 1, 2},
    {"mm3/sec", "Cubic Millimeters per Second", 2, 1},
    {"mm3/min", "Cubic Millimeters per Minute", 2, 1},
    {"mm3/hr", "Cubic Millimeters per Hour", 2, 1},
};

// 5 ufMassFlowRate: Mass Flow Rate Units
constexpr UnitRow kMassFlowRateUnits[] = {
    {"gram/sec", "Grams per Second", 2, 1},
    {"gram/min", "Grams per Minute", 2, 1},
    {"kg/sec", "Kilograms per Second", 2, 1},
    {"kg/min", "Kilograms per Minute", 2, 1},
    {"kg/hr", "Kilograms per Hour", 2, 1},
    {"kg/day", "Kilograms per Day", 2, 1},
    {"lbm/sec", "Pounds Mass per Second", 1, 1},
    {"lbm/min", "Pounds Mass  per Minute", 1, 1},
    {"lbm/hr", "Pounds Mass  per Hour", 1, 1},
    {"lbm/day", "Pounds Mass  per Day", 1, 1},
    {"m-ton/sec", "Metric Tons per Second", 1, 1},
    {"m-ton/min", "Metric Tons  per Minute", 1, 1},
    {"m-ton/hr", "Metric Tons  per Hour", 1, 1},
    {"m-ton/day", "Metric Tons  per Day", 1, 1},
    {"MMNcfh", "", 1, 0},
    {"MMNcfd", "", 1, 0},
    {"MMNm3/h", "", 2, 0},
    {"MMNm3/d", "", 2, 0},
    {"MMscfh", "", 1, 0},
    {"MMscfd", "", 1, 0},
    {"MMsm3/h", "", 2, 0},
    {"MMsm3/d", "", 2, 0},
    {"Ncfs", "", 1, 0},
    {"Ncfm", "", 1, 0},
    {"Ncfh", "", 1, 0},
    {"Ncfd", "", 1, 0},
    {"Nm3/s", "", 2, 0},
    {"Nm3/m", "", 2, 0},
    {"Nm3/h", "", 2, 0},
    {"Nm3/d", "", 2, 0},
    {"scfs", "", 1, 0},
    {"scfh", "", 1, 0},
    {"scfm", "", 1, 0},
    {"scfd", "", 1, 0},
    {"sm3/s", "", 2, 0},
    {"sm3/m", "", 2, 0},
    {"sm3/h", "", 2, 0},
    {"sm3/d", "", 2, 0},
    {"slug/sec", "Slug per Second", 1, 1},
    {"slug/min", "Slug per Minute", 1, 1},
    {"slug/hr", "Slug per Hour", 1, 1},
    {"slug/day", "Slug per Day", 1, 1},
    {"ton/sec", "Ton per Second", 1, 1},
    {"ton/min", "Ton per Minute", 1, 1},
    {"ton/hr", "Ton per Hour", 1, 1},
    {"ton/day", "Ton per Day", 1, 1},
};

// 6 ufPressure: Pressure Units
constexpr UnitRow kPressureUnits[] = {
    {"atm", "Atmospheres", 0, 1},
    {"bar", "Bars Absolute", 0, 1},
    {"barG", "Bars Gage", 0, 1},
    {"dyn/cm2", "Dynes per Square Centimeter Absolute", 2, 1},
    {"dyn/cm2 (g)", "Dynes per Square Centimeter Gage", 2, 1},
    {"ft. H2O std.", "Feet of Water Column Absolute", 1, 1},
    {"ft. H2O std. (g)", "Feet of Water Column Gage", 1, 1},
    {"in. H2O std.", "Inches of Water Column Absolute", 1, 1},
    {"in. H2O std. (g)", "Inches of Water Column Gage", 1, 1},
    {"in. Hg", "Inches of Mercury Absolute", 1, 1},
    {"in. Hg (g)", "Inches of Mercury Gage", 1, 1},
    {"kg/cm2", "Kilograms per Square Centimeter Absolute", 2, 1},
    {"kg/cm2 (g)", "Kilograms per Square Centimeter Gage", 2, 1},
    {"kPa", "Kilopascals Absolute", 2, 1},
    {"kPa (g)", "Kilopascals Gage", 2, 1},
    {"mm H2O std.", "Milimeters of Water Column Absolute", 2, 1},
    {"mm H2O std. (g)", "Milimeters of Water Column Gage", 2, 1},
    {"mm Hg", "Milimeters of Mercury Absolute", 2, 1},
    {"mm Hg (g)", "Milimeters of Mercury Gage", 2, 1},
    {"MPa", "Magapascals Absolute", 2, 1},
    {"MPa (g)", "Magapascals Gage", 2, 1},
    {"Pascals", "Pascals Absolute", 2, 1},
    {"Pascals (g)", "Pascals Gage", 2, 1},
    {"psfa", "Pounds Force per Square Foot Absolute", 1, 1},
    {"psfg", "Pounds Force per Square Foot Gage", 1, 1},
    {"psia", "Pounds Force per Square Inch Absolute", 1, 1},
    {"psig", "Pounds Force per Square Inch Gage", 1, 1},
};

// 7 ufTemperature: Temperature Units
constexpr UnitRow kTemperatureUnits[] = {
    {"deg. C", "Degrees Celsius", 2, 1},
    {"deg. F", "Degrees F", 1, 1},
    {"deg. K", "Degrees Kelvin", 2, 1},
    {"deg. R", "Degrees Rankine", 1, 1},
};

// 8 ufDensity: Density Units
constexpr UnitRow kDensityUnits[] = {
    {"gram/cm3", "Grams per Cubic Centimeter", 2, 1},
    {"gram/liter", "Grams per Liter", 2, 1},
    {"kg/cm3", "Kilograms per Cubic Centimeter", 2, 1},
    {"kg/liter", "Kilograms per Liter", 2, 1},
    {"kg/m3", "Kilograms per Cubic Meter", 2, 1},
    {"lbm/ft3", "Pounds Mass per Cubic Foot", 1, 1},
    {"lbm/gal", "Pounds Mass per Gallon", 1, 1},
    {"lbm/in3", "Pounds Mass per Cubic Inch", 1, 1},
    {"S.G. air", "Specific Gravity of Air", 0, 0},
    {"S.G. water", "Specific Gravity of Water", 0, 1},
    {"slug/ft3", "Slug per Cubic Foot", 1, 1},
};

// 9 ufPower: Power Units, and 25 ufHeatRate: Heat Rate, which lists the same units.
constexpr UnitRow kPowerUnits[] = {
    {"Btu/day", "British Thermal Units per Day", 1, 1},
    {"Btu/hr", "British Thermal Units per Hour", 1, 1},
    {"Btu/min", "British Thermal Units per Minute", 1, 1},
    {"Btu/s", "British Thermal Units per Second", 1, 1},
    {"cal/day", "Calories per Day", 2, 1},
    {"cal/hr", "Calories per Hour", 2, 1},
    {"cal/min", "Calories per Minute", 2, 1},
    {"cal/s", "Calories per Second", 2, 1},
    {"ft-lbf/day", "Foot Pound Force per Day", 1, 1},
    {"ft-lbf/hr", "Foot Pound Force per Hour", 1, 1},
    {"ft-lbf/min", "Foot Pound Force per Minute", 1, 1},
    {"ft-lbf/s", "Foot Pound Force per Second", 1, 1},
    {"hp", "Horsepower", 1, 1},
    {"kcal/day", "Kilocalories per Day", 2, 1},
    {"kcal/hr", "Kilocalories per Hour", 2, 1},
    {"kcal/min", "Kilocalories per Minute", 2, 1},
    {"kcal/s", "Kilocalories per Second", 2, 1},
    {"kJ/day", "Kilojoules per Day", 2, 1},
    {"kJ/hr", "Kilojoules per Hour", 2, 1},
    {"kW", "Kilowatts", 2, 1},
    {"MW", "Megawatts", 2, 1},
    {"W", "Watts", 2, 1},
};

// 10 ufDiameter: Diameter Units
constexpr UnitRow kDiameterUnits[] = {
    {"cm", "Centimeters", 2, 1},
    {"feet", "Feet", 1, 1},
    {"inches", "Inches", 1, 1},
    {"meters", "Meters", 2, 1},
    {"mm", "Millimeters", 2, 1},
};

// 11 ufPressureDifferential: Pressure Differential Units
constexpr UnitRow kPressureDifferentialUnits[] = {
    {"atm", "Atmospheres", 0, 1},
    {"bar", "Bars Absolute", 0, 1},
    {"dyn/cm2", "Dynes per Square Centimeter", 2, 1},
    {"ft. H2O std.", "Feet of Water Column", 1, 1},
    {"in. H2O std.", "Inches of Water Column", 1, 1},
    {"in. Hg", "Inches of Mercury", 1, 1},
    {"kg/cm2", "Kilograms per Square Centimeter", 2, 1},
    {"kPa", "Kilopascals", 2, 1},
    {"mm H2O std.", "Milimeters of Water Column", 2, 1},
    {"mm Hg", "Milimeters of Mercury", 2, 1},
    {"MPa", "Magapascals", 2, 1},
    {"Pascals", "Pascals", 2, 1},
    {"psfd", "Pounds Force per Square Foot Differential", 1, 1},
    {"psid", "Pounds Force per Square Inch Differential", 1, 1},
};

// 12 ufPressureAbsolute: Pressure Absolute Units
constexpr UnitRow kPressureAbsoluteUnits[] = {
    {"atm", "Atmospheres", 0, 1},
    {"bar", "Bars Absolute", 0, 1},
    {"dyn/cm2", "Dynes per Square Centimeter", 2, 1},
    {"ft. H2O std.", "Feet of Water Column", 1, 1},
    {"in. H2O std.", "Inches of Water Column", 1, 1},
    {"in. Hg", "Inches of Mercury", 1, 1},
    {"kg/cm2", "Kilograms per Square Centimeter", 2, 1},
    {"kPa", "Kilopascals", 2, 1},
    {"mm H2O std.", "Milimeters of Water Column", 2, 1},
    {"mm Hg", "Milimeters of Mercury", 2, 1},
    {"MPa", "Magapascals", 2, 1},
    {"Pascals", "Pascals", 2, 1},
    {"psfa", "Pounds Force per Square Foot Absolute", 1, 1},
    {"psia", "Pounds Force per Square Inch Absolute", 1, 1},
};

// 13 ufPressureGradient: Pressure Gradient Units
constexpr UnitRow kPressureGradientUnits[] = {
    {"kPa/m", "Kilopascals per Meter of Pipe", 2, 1},
    {"kPa/100 m", "Kilopascals per 100 Meters of Pipe", 2, 1},
    {"MPa/m", "Megapascals per Meter of Pipe", 2, 1},
    {"MPa/100 m", "Megapascals per 100 Meters of Pipe", 2, 1},
    {"Pascals/m", "Pascals per Meter of Pipe", 2, 1},
    {"Pascals/100 m", "Pascals per 100 Meters of Pipe", 2, 1},
    {"psf/ft", "Pounds Force per Square Foot per Foot of Pipe", 1, 1},
    {"psf/100 ft", "Pounds Force per Square Foot per 100 Feet of Pipe", 1, 1},
    {"psf/in", "Pounds Force per Square Foot per Inch of Pipe", 1, 1},
    {"psi/ft", "Pounds Force per Square Inch per Foot of Pipe", 1, 1},
    {"psi/100 ft", "Pounds Force per Square Inch per 100 Feet of Pipe", 1, 1},
    {"psi/in", "Pounds Force per Square Foot Inch Inch of Pipe", 1, 1},
};

// 14 ufHeatFlux: Heat Flux Units
constexpr UnitRow kHeatFluxUnits[] = {
    {"Btu/hr-ft2", "British Thermal Units per Hour per Square Foot", 1, 1},
    {"Btu/hr-in2", "British Thermal Units per Hour per Square Inch", 1, 1},
    {"Btu/s-ft2", "British Thermal Units per Second per Square Foot", 1, 1},
    {"Btu/s-in2", "British Thermal Units per Second per Square Inch", 1, 1},
    {"lbf/s-ft", "Pounds Force per Second per Square Foot", 1, 1},
    {"lbf/s-in", "Pounds Force per Second per Square Inch", 1, 1},
    {"kJ/hr-cm2", "Kilojoules per Hour per Square Centimeter", 2, 1},
    {"kJ/hr-m2", "Kilojoules per Hour per Square Meter", 2, 1},
    {"kW/cm2", "Kilowatts per Square Centimeter", 2, 1},
    {"kW/m2", "Kilowatts per Square Meter", 2, 1},
    {"MW/cm2", "Megawatts per Square Centimeter", 2, 1},
    {"MW/m2", "Megawatts per Square Meter", 2, 1},
    {"W/cm2", "Watts per Square Centimeter", 2, 1},
    {"W/m2", "Watts per Square Meter", 2, 1},
};

// 15 ufConductivity: Conductivity Units
constexpr UnitRow kConductivityUnits[] = {
    {"Btu/hr-ft-R", "British Thermal Units per Hour per Foot per Degree Rankine", 1, 1},
    {"Btu/s-ft-R", "British Thermal Units per Second per Foot per Degree Rankine", 1, 1},
    {"Btu-in/s-ft2-R", "British Thermal Units Inch per Second per Square Foot per Degree Rankine", 1, 1},
    {"cal/s-cm-K", "Calories per Second per Centimeter per Degree Kelvin", 2, 1},
    {"lbf/hr-R", "Pound Force per Hour per Degree Rankine", 1, 1},
    {"lbf/s-R", "Pound Force per Second per Degree Rankine", 1, 1},
    {"kW/m-K", "Kilowatts per mMeter per Degree Kelvin", 2, 1},
    {"W/m-K", "Watts per Meter per Degree Kelvin", 2, 1},
};

// 16 ufSpecificHeat: Specific Heat Units
constexpr UnitRow kSpecificHeatUnits[] = {
    {"Btu/lbm-R", "British Thermal Units per Pound Mass per Degree Rankine", 1, 1},
    {"cal/g-K", "Calories per Gram per Degree Kelvin", 2, 1},
    {"ft-lbf/lbm-R", "Foot Pound Force per Pound Mass per Degree Rankine", 1, 1},
    {"kJ/kg-K", "Kilojoules per kilogram per Degree Kelvin", 2, 1},
};

// 17 ufConvectionCoefficient: Convection Coefficient Units
constexpr UnitRow kConvectionCoefficientUnits[] = {
    {"Btu/hr-ft2-R", "British Thermal Units per Hour per Square Foot per Degree Rankine", 1, 1},
    {"Btu/s-ft2-R", "British Thermal Units per Second per Square Foot per Degree Rankine", 1, 1},
    {"kW/m2-K", "Kilowatts per Square Meter per Degree Kelvin", 2, 1},
    {"W/m2-K", "Watts per Square Meter per Degree Kelvin", 2, 1},
};

// 18 ufResistance: Resistance Units
constexpr UnitRow kResistanceUnits[] = {
    {"ft/gpm2", "Feet per GPM squared", 1, 1},
    {"hr2/cm5", "Hours Squared per Centimeters to the Fifth", 2, 1},
    {"hr2/ft5", "Hours Squared per Feet to the Fifth", 1, 1},
    {"hr2/in5", "Hours Squared per Inches to the Fifth", 1, 1},
    {"hr2/m5", "Hours Squared per Meters to the Fifth", 2, 1},
    {"min2/cm5", "Minutes Squared per Centimeters to the Fifth", 2, 1},
    {"min2/ft5", "Minutes Squared per Feet to the Fifth", 1, 1},
    {"min2/in5", "Minutes Squared per Inches to the Fifth", 1, 1},
    {"min2/m5", "Minutes Squared per Meters to the Fifth", 2, 1},
    {"sec2/cm5", "Seconds Squared per Centimeters to the Fifth", 2, 1},
    {"sec2/ft5", "Seconds Squared per Feet to the Fifth", 1, 1},
    {"sec2/in5", "Seconds Squared per Inches to the Fifth", 1, 1},
    {"sec2/m5", "Seconds Squared per Meters to the Fifth", 2, 1},
};

// 19 ufViscosity: Viscosity Units
constexpr UnitRow kViscosityUnits[] = {
    {"centipoise", "Centipoise", 0, 1},
    {"kg/sec-cm", "Kilograms per Second per Centimeter", 2, 1},
    {"kg/sec-m", "Kilograms per Second per Meter", 2, 1},
    {"kg/sec-mm", "Kilograms per Second per millimeter", 2, 1},
    {"lbf-hr/ft2", "Pound Force Hour per Square Foot", 1, 1},
    {"lbf-hr/in2", "Pound Force Hour per Square Inch", 1, 1},
    {"lbf-s/ft2", "Pound Force Second per Square Foot", 1, 1},
    {"lbf-s/in2", "Pound Force Second per Square Inch", 1, 1},
    {"lbm/hr-ft", "Pound Mass per Hour per Foot", 1, 1},
    {"lbm/hr-in", "Pound Mass per Hour per Inch", 1, 1},
    {"lbm/s-ft", "Pound Mass per Second per Foot", 1, 1},
    {"lbm/s-in", "Pound Mass per Second per Inch", 1, 1},
    {"Pa-sec", "Pascal Seconds", 2, 1},
    {"poise", "Poise", 0, 1},
};

// 20 ufMonetary: Monetary Units
constexpr UnitRow kMonetaryUnits[] = {
    {"U.S. Dollars", "U.S. Dollars", 0, 1},
};

// 21 ufEnthalpy: Enthalpy Units
constexpr UnitRow kEnthalpyUnits[] = {
    {"Btu/lbm", "British Thermal Units per Pound Mass", 1, 1},
    {"ft-lbf/lbm", "Foot Pound Force per Pound Mass", 1, 1},
    {"kJ/kg", "Kilojoule per Kilogram", 2, 1},
};

// 22 ufPercentFractional: Percent/Fractional Units
constexpr UnitRow kPercentFractionalUnits[] = {
    {"Percent", "Percent", 0, 1},
    {"Decimal", "Decimal", 0, 1},
};

// 23 ufThermalResistance: Thermal Resistance Units
constexpr UnitRow kThermalResistanceUnits[] = {
    {"hr-R/Btu", "Hour Degree Rankine per British Thermal Unit", 1, 1},
    {"s-R/Btu", "Second Degree Rankine per British Thermal Unit", 1, 1},
    {"K/kW", "Degree Kelvin per Kilowatt", 2, 1},
    {"K/W", "Degree Kelvin per Watt", 2, 1},
};

// 24 ufTime: Time Units
constexpr UnitRow kTimeUnits[] = {
    {"days", "Days", 0, 1},
    {"hours", "Hours", 0, 1},
    {"minutes", "Minutes", 0, 1},
    {"seconds", "Seconds", 0, 1},
    {"years", "Years", 0, 1},
};

// 26 ufTemperatureDifferential: Temperature Differential Units
constexpr UnitRow kTemperatureDifferentialUnits[] = {
    {"deg. C", "Degrees Celsius", 2, 1},
    {"deg. F", "Degrees F", 1, 1},
    {"deg. K", "Degrees Kelvin", 2, 1},
    {"deg. R", "Degrees Rankine", 1, 1},
};

// 27 ufWeightPerLength: Weight per Length Units
constexpr UnitRow kWeightPerLengthUnits[] = {
    {"kg/cm", "Kilograms per centimeter", 2, 1},
    {"kg/m", "Kilograms per meter", 2, 1},
    {"lbm/ft", "Pounds mass per foot", 1, 1},
    {"lbm/in", "Pounds mass per inch", 1, 1},
};

// 28 ufMass: Mass Units
constexpr UnitRow kMassUnits[] = {
    {"gram", "Grams", 2, 1},
    {"kg", "Kilograms", 2, 1},
    {"lbm", "Pounds mass", 1, 1},
    {"m-ton", "Metric Tons", 2, 1},
    {"ton", "Tons", 1, 1},
};

// 29 ufEnergy: Energy Units
constexpr UnitRow kEnergyUnits[] = {
    {"Btu", "British Thermal Units", 1, 1},
    {"cal", "Calories", 2, 1},
    {"hp-hr", "Horsepower hours", 1, 1},
    {"kcal", "Kilocalories", 2, 1},
    {"kJ", "Kilojoules", 2, 1},
    {"kW-hr", "Kilowatt hours", 0, 1},
    {"MJ", "Megajoules", 2, 1},
    {"MW-hr", "Megawatt hours", 0, 1},
    {"W-hr", "Watt hours", 0, 1},
};

// 30 ufHeadGradient: Head Gradient Units
constexpr UnitRow kHeadGradientUnits[] = {
    {"ft/ft", "Feet of head lost per foot of pipe", 1, 1},
    {"ft/100 ft", "Feet of head lost per 100 feet of pipe length", 1, 1},
    {"m/km", "Meters of head lost per kilometer of pipe", 2, 1},
    {"m/m", "Meters of head lost per meter of pipe", 2, 1},
    {"m/100 m", "Meters of head lost per 100 meters of pipe length", 2, 1},
};

// 31 ufValveCv: Valve Cv Units
constexpr UnitRow kValveCvUnits[] = {
    {"gpm/psid^0.5", "Valve liquid Cv in gallons per minute per square root of psid", 0, 1},
};

// 32 ufInertia: Inertia Units
constexpr UnitRow kInertiaUnits[] = {
    {"kg-m2", "Kilograms meters squared", 2, 1},
    {"lbm-ft2", "Pounds mass feet squared", 1, 1},
    {"lbm-in2", "Pounds mass inches squared", 1, 1},
};

// 33 ufTorque: Torque Units
constexpr UnitRow kTorqueUnits[] = {
    {"kg-m", "Kilogram meter", 2, 1},
    {"N-m", "Newton meter", 2, 1},
    {"lbf-ft", "Pounds force feet", 1, 1},
    {"lbf-in", "Pounds force inch", 1, 1},
};

// 34 ufSpecificVolume: Specific Volume Units
constexpr UnitRow kSpecificVolumeUnits[] = {
    {"cm3/gram", "Cubic Centimeters per Gram", 2, 1},
    {"cm3/kg", "Cubic Centimeters per Kilogram", 2, 1},
    {"ft3/lbm", "Cubic Feet per Pound Mass", 1, 1},
    {"ft3/slug", "Cubic Feet per Slug", 1, 1},
    {"gal/lbm", "Gallons per Pound Mass", 1, 1},
    {"in3/lbm", "Cubic Inches per Pounds Mass", 1, 1},
    {"liter/gram", "Liters per Gram", 2, 1},
    {"liter/kg", "Liters per Kilogram", 2, 1},
    {"m3/kg", "Cubic Meters per Kilogram", 2, 1},
};

// 35 ufTimeLong: Time Long Units
constexpr UnitRow kTimeLongUnits[] = {
    {"days", "Days", 0, 1},
    {"hours", "Hours", 0, 1},
    {"minutes", "Minutes", 0, 1},
    {"seconds", "Seconds", 0, 1},
    {"years", "Years", 0, 1},
};

// 36 ufForce: Force Units
constexpr UnitRow kForceUnits[] = {
    {"lbf", "Pounds Force", 1, 1},
    {"kip", "Kilopounds Force", 1, 1},
    {"oz", "Ounces", 1, 1},
    {"N", "Newtons", 2, 1},
    {"kN", "Kilonewtons", 2, 1},
};

// 37 ufKinematicViscosity: Kinematic Viscosity
constexpr UnitRow kKinematicViscosityUnits[] = {
    {"centistoke", "Centistoke", 0, 1},
    {"cm2/sec", "Square Centimeters per Second", 2, 1},
    {"cm2/min", "Square Centimeters per Minute", 2, 1},
    {"cm2/hr", "Square Centimeters per Hour", 2, 1},
    {"feet2/sec", "Square Feet per Second", 1, 1},
    {"feet2/min", "Square Feet per Minute", 1, 1},
    {"feet2/hr", "Square Feet per Hour", 1, 1},
    {"inches2/sec", "Square Inches per Second", 1, 1},
    {"inches2/min", "Square Inches per Minute", 1, 1},
    {"inches2/hr", "Square Inches per Hour", 1, 1},
    {"meters2/sec", "Square Meters per Second", 2, 1},
    {"meters2/min", "Square Meters per Minute", 2, 1},
    {"meters2/hr", "Square Meters per Hour", 2, 1},
    {"mm2/sec", "Square Millimeters per Second", 2, 1},
    {"stoke", "Stoke", 0, 1},
};

// 38 ufMassFlux: Mass Flux Units
constexpr UnitRow kMassFluxUnits[] = {
    {"gram/sec/cm2", "gram/sec/cm2", 2, 1},
    {"gram/sec/m2", "gram/sec/m2", 2, 1},
    {"gram/sec/mm2", "gram/sec/mm2", 2, 1},
    {"gram/min/cm2", "gram/min/cm2", 2, 1},
    {"gram/min/m2", "gram/min/m2", 2, 1},
    {"gram/min/mm2", "gram/min/mm2", 2, 1},
    {"kg/sec/cm2", "kg/sec/cm2", 2, 1},
    {"kg/sec/m2", "kg/sec/m2", 2, 1},
    {"kg/sec/mm2", "kg/sec/mm2", 2, 1},
    {"kg/min/cm2", "kg/min/cm2", 2, 1},
    {"kg/min/m2", "kg/min/m2", 2, 1},
    {"kg/min/mm2", "kg/min/mm2", 2, 1},
    {"kg/hr/cm2", "kg/hr/cm2", 2, 1},
    {"kg/hr/m2", "kg/hr/m2", 2, 1},
    {"kg/hr/mm2", "kg/hr/mm2", 2, 1},
    {"kg/day/cm2", "kg/day/cm2", 2, 1},
    {"kg/day/m2", "kg/day/m2", 2, 1},
    {"kg/day/mm2", "kg/day/mm2", 2, 1},
    {"lbm/sec/ft2", "lbm/sec/ft2", 1, 1},
    {"lbm/sec/in2", "lbm/sec/in2", 1, 1},
    {"lbm/min/ft2", "lbm/min/ft2", 1, 1},
    {"lbm/min/in2", "lbm/min/in2", 1, 1},
    {"lbm/hr/ft2", "lbm/hr/ft2", 1, 1},
    {"lbm/hr/in2", "lbm/hr/in2", 1, 1},
    {"lbm/day/ft2", "lbm/day/ft2", 1, 1},
    {"lbm/day/in2", "lbm/day/in2", 1, 1},
    {"m-ton/sec/cm2", "m-ton/sec/cm2", 2, 1},
    {"m-ton/sec/m2", "m-ton/sec/m2", 2, 1},
    {"m-ton/min/cm2", "m-ton/min/cm2", 2, 1},
    {"m-ton/min/m2", "m-ton/min/m2", 2, 1},
    {"m-ton/hr/cm2", "m-ton/hr/cm2", 2, 1},
    {"m-ton/hr/m2", "m-ton/hr/m2", 2, 1},
    {"m-ton/day/cm2", "m-ton/day/cm2", 2, 1},
    {"m-ton/day/m2", "m-ton/day/m2", 1, 1},
    {"slug/sec/ft2", "slug/sec/ft2", 1, 1},
    {"slug/sec/in2", "slug/sec/in2", 1, 1},
    {"slug/min/ft2", "slug/min/ft2", 1, 1},
    {"slug/min/in2", "slug/min/in2", 1, 1},
    {"slug/hr/ft2", "slug/hr/ft2", 1, 1},
    {"slug/hr/in2", "slug/hr/in2", 1, 1},
    {"slug/day/ft2", "slug/day/ft2", 1, 1},
    {"slug/day/in2", "slug/day/in2", 1, 1},
    {"ton/sec/ft2", "ton/sec/ft2", 1, 1},
    {"ton/min/ft2", "ton/min/ft2", 1, 1},
    {"ton/hr/ft2", "ton/hr/ft2", 1, 1},
    {"ton/day/ft2", "ton/day/ft2", 1, 1},
};

// 39 ufSurfaceTension: Surface Tension Units
constexpr UnitRow kSurfaceTensionUnits[] = {
    {"dynes/cm", "dynes per centimeter", 2, 1},
    {"N/m", "Newtons per meter", 2, 1},
    {"lbf/ft", "Pounds force per foot", 1, 1},
    {"lbf/in", "Pounds force per inch", 1, 1},
};

// 40 ufSuperficialVelocity: Superficial Velocity Units
constexpr UnitRow kSuperficialVelocityUnits[] = {
    {"feet/sec", "Feet per Second", 1, 1},
    {"meters/sec", "Meters per Second", 2, 1},
};

// 41 ufThermalExpansion: Coefficient Thermal Expansion Units
constexpr UnitRow kThermalExpansionUnits[] = {
    {"mm/mm/deg. C", "mm per mm per degree Celsius", 2, 1},
    {"mm/mm/deg. K", "mm per mm per degree Kelvin", 2, 1},
    {"in/in/deg. F", "inch per inch per degree Fahrenheit", 1, 1},
    {"in/in/deg. R", "inch per inch per degree Rankine", 1, 1},
};

}  // namespace

const std::array<UnitFamilyRows, kUnitFamilyCount>& UnitFamilyTableRows() {
    static const std::array<UnitFamilyRows, kUnitFamilyCount> kTable = {{
        {"Length Units", 1, kLengthUnits, "feet", "meters"},
        {"Area Units", 1, kAreaUnits, "feet2", "meters2"},
        {"Volume Units", 1, kVolumeUnits, "feet3", "meters3"},
        {"Velocity Units", 1, kVelocityUnits, "feet/sec", "meters/sec"},
        {"Volumetric Flow Rate Units", 1, kVolumetricFlowRateUnits, "gal/min", "m3/sec"},
        {"Mass Flow Rate Units", 1, kMassFlowRateUnits, "lbm/sec", "kg/sec"},
        {"Pressure Units", 1, kPressureUnits, "psia", "MPa"},
        {"Temperature Units", 1, kTemperatureUnits, "deg. F", "deg. C"},
        {"Density Units", 1, kDensityUnits, "lbm/ft3", "kg/m3"},
        {"Power Units", 1, kPowerUnits, "hp", "kW"},
        {"Diameter Units", 1, kDiameterUnits, "inches", "cm"},
        {"Pressure Differential Units", 1, kPressureDifferentialUnits, "psid", "MPa"},
        {"Pressure Absolute Units", 1, kPressureAbsoluteUnits, "psia", "MPa"},
        {"Pressure Gradient Units", 1, kPressureGradientUnits, "psi/100 ft", "kPa/m"},
        {"Heat Flux Units", 1, kHeatFluxUnits, "Btu/s-ft2", "kW/m2"},
        {"Conductivity Units", 1, kConductivityUnits, "Btu/hr-ft-R", "W/m-K"},
        {"Specific Heat Units", 1, kSpecificHeatUnits, "Btu/lbm-R", "kJ/kg-K"},
        {"Convection Coefficient Units", 1, kConvectionCoefficientUnits, "Btu/hr-ft2-R", "W/m2-K"},
        {"Resistance Units", 1, kResistanceUnits, "sec2/ft5", "sec2/m5"},
        {"Viscosity Units", 1, kViscosityUnits, "lbm/hr-ft", "kg/sec-m"},
        {"Monetary Units", 0, kMonetaryUnits, "U.S. Dollars", "U.S. Dollars"},
        {"Enthalpy Units", 1, kEnthalpyUnits, "Btu/lbm", "kJ/kg"},
        {"Percent/Fractional Units", 1, kPercentFractionalUnits, "Percent", "Percent"},
        {"Thermal Resistance Units", 1, kThermalResistanceUnits, "hr-R/Btu", "K/W"},
        {"Time Units", 1, kTimeUnits, "hours", "hours"},
        {"Heat Rate", 1, kPowerUnits, "Btu/s", "kW"},
        {"Temperature Differential Units", 1, kTemperatureDifferentialUnits, "deg. F", "deg. C"},
        {"Weight per Length Units", 1, kWeightPerLengthUnits, "lbm/ft", "kg/m"},
        {"Mass Units", 1, kMassUnits, "lbm", "kg"},
        {"Energy Units", 1, kEnergyUnits, "kW-hr", "kW-hr"},
        {"Head Gradient Units", 1, kHeadGradientUnits, "ft/100 ft", "m/100 m"},
        {"Valve Cv Units", 1, kValveCvUnits, "gpm/psid^0.5", "gpm/psid^0.5"},
        {"Inertia Units", 0, kInertiaUnits, "lbm-ft2", "kg-m2"},
        {"Torque Units", 0, kTorqueUnits, "lbf-ft", "N-m"},
        {"Specific Volume Units", 1, kSpecificVolumeUnits, "ft3/lbm", "m3/kg"},
        {"Time Long Units", 1, kTimeLongUnits, "years", "years"},
        {"Force Units", 1, kForceUnits, "lbf", "N"},
        {"Kinematic Viscosity", 1, kKinematicViscosityUnits, "centistoke", "centistoke"},
        {"Mass Flux Units", 1, kMassFluxUnits, "lbm/sec/in2", "kg/sec/cm2"},
        {"Surface Tension Units", 1, kSurfaceTensionUnits, "lbf/ft", "dynes/cm"},
        {"Superficial Velocity Units", 1, kSuperficialVelocityUnits, "feet/sec", "meters/sec"},
        {"Coefficient Thermal Expansion Units", 1, kThermalExpansionUnits, "in/in/deg. F", "mm/mm/deg. C"},
    }};
    return kTable;
}

}  // namespace kaw::units
