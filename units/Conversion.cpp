#include "units/Conversion.h"

#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "units/ConversionFactors.h"
#include "units/FactorLookup.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"
#include "shell/Global.h"

namespace kaw::units {
namespace {
using ToBaseRoutine = float (*)(const QString&);

// The to-base routine of each family; nullptr where the conversion is not a pure factor.
constexpr ToBaseRoutine kToBaseOfFamily[kUnitFamilyCount] = {
    GetLengthToBaseFactor,                   // 0 length
    GetAreaToBaseFactor,                     // 1 area
    GetVolumeToBaseFactor,                   // 2 volume
    GetVelocityToBaseFactor,                 // 3 velocity
    GetVolumetricFlowRateToBaseFactor,       // 4 volumetric flow rate
    GetMassFlowRateToBaseFactor,             // 5 mass flow rate
    nullptr,                                 // 6 pressure: ConvertPressure
    nullptr,                                 // 7 temperature: ConvertTemperature
    GetDensityToBaseFactor,                  // 8 density
    GetPowerToBaseFactor,                    // 9 power
    GetLengthToBaseFactor,                   // 10 diameter
    nullptr,                                 // 11 pressure differential
    nullptr,                                 // 12 pressure absolute
    GetPressureGradientToBaseFactor,         // 13 pressure gradient
    GetHeatFluxToBaseFactor,                 // 14 heat flux
    GetConductivityToBaseFactor,             // 15 conductivity
    GetSpecificHeatToBaseFactor,             // 16 specific heat
    GetConvectionCoefficientToBaseFactor,    // 17 convection coefficient
    nullptr,                                 // 18 resistance
    GetViscosityToBaseFactor,                // 19 viscosity
    GetMonetaryToBaseFactor,                 // 20 monetary
    GetEnthalpyToBaseFactor,                 // 21 enthalpy
    GetPercentFractionalToBaseFactor,        // 22 percent/fractional
    GetThermalResistanceToBaseFactor,        // 23 thermal resistance
    GetTimeToBaseFactor,                     // 24 time
    GetPowerToBaseFactor,                    // 25 heat rate
    GetTemperatureDifferentialToBaseFactor,  // 26 temperature differential
    GetWeightPerLengthToBaseFactor,          // 27 weight per length
    GetMassToBaseFactor,                     // 28 mass
    GetEnergyToBaseFactor,                   // 29 energy
    GetHeadGradientToBaseFactor,             // 30 head gradient
    nullptr,                                 // 31 valve Cv
    GetInertiaToBaseFactor,                  // 32 inertia
    GetTorqueToBaseFactor,                   // 33 torque
    GetSpecificVolumeToBaseFactor,           // 34 specific volume
    GetTimeToBaseFactor,                     // 35 time long
    GetForceToBaseFactor,                    // 36 force
    GetKinematicViscosityToBaseFactor,       // 37 kinematic viscosity
    nullptr,                                 // 38 mass flux
    nullptr,                                 // 39 surface tension
    nullptr,                                 // 40 superficial velocity
    nullptr,                                 // 41 thermal expansion
};

float toSingle(double v) { return CheckFinite(static_cast<float>(v)); }

// Temperature constants.
constexpr double kKelvinOffset = 273.15, kRankineOffset = 459.67, kRankinePerKelvin = 1.8;

// Pressure: psia per unit, in order of comparison. A name and its gauge form share the factor.
struct PressureRow {
    const char* name;
    float psiaPerUnit;
};
constexpr PressureRow kPressure[] = {
    {"atm", 14.69598f},
    {"bar", 14.50377f},           {"barG", 14.50377f},
    {"dyn/cm2", 1.450377E-05f},   {"dyn/cm2 (g)", 1.450377E-05f},
    {"ft. H2O std.", 0.4335275f}, {"ft. H2O std. (g)", 0.4335275f},
    {"in. H2O std.", 0.0361263f}, {"in. H2O std. (g)", 0.0361263f},
    {"in. Hg", 0.4911548f},       {"in. Hg (g)", 0.4911548f},
    {"kg/cm2", 14.2223f},         {"kg/cm2 (g)", 14.2223f},
    {"kPa", 0.1450377f},          {"kPa (g)", 0.1450377f},
    {"mm Hg", 0.01933678f},       {"mm Hg (g)", 0.01933678f},
    {"mm H2O std.", 0.0014222953f}, {"mm H2O std. (g)", 0.0014222953f},
    {"MPa", 145.0377f},           {"MPa (g)", 145.0377f},
    {"Pascals", 0.0001450377f},   {"Pascals (g)", 0.0001450377f},
    {"psid", 1.0f},
    {"psi", 1.0f},
    {"psia", 1.0f},               {"psig", 1.0f},
    {"psf", 0.006944444f},
    {"psfa", 0.006944444f},       {"psfg", 0.006944444f},
    {"psfd", 0.006944444f},
};
// The gauge offset: the atmosphere that gauge units read from, in psi.
constexpr double kGaugeOffsetPsi = 14.69;

const PressureRow* findPressure(const QString& trimmed) {
    for (const PressureRow& r : kPressure)
        if (trimmed.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

bool equalIgnoringCase(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
}  // namespace

float GetConversionFactor(int family, const QString& fromUnit, const QString& toUnit) {
    if (fromUnit.compare(toUnit, Qt::CaseInsensitive) == 0) return 1.0f;
    if (family < 0 || family >= kUnitFamilyCount || !kToBaseOfFamily[family]) return 1.0f;
    const ToBaseRoutine toBase = kToBaseOfFamily[family];
    const float to = toBase(toUnit);
    const float from = toBase(fromUnit);
    return toSingle(CheckedDivide(double(from), double(to)));
}

bool IsTemperatureUnit(const QString& unit) {
    const QString name = unit.trimmed();
    for (const char* u : {"deg. C", "deg. F", "deg. K", "deg. R"})
        if (equalIgnoringCase(name, u)) return true;
    return false;
}

float ConvertTemperature(float value, const QString& fromUnit, const QString& toUnit) {
    QString from = fromUnit.trimmed(), to = toUnit.trimmed();
    if (from.isEmpty() || from == QLatin1String("None")) from = QStringLiteral("deg. R");
    if (to.isEmpty() || to == QLatin1String("None")) to = QStringLiteral("deg. R");

    double r;
    if (equalIgnoringCase(from, "deg. C")) r = (value + kKelvinOffset) * kRankinePerKelvin;
    else if (equalIgnoringCase(from, "deg. F")) r = value + kRankineOffset;
    else if (equalIgnoringCase(from, "deg. K")) r = value * kRankinePerKelvin;
    else if (equalIgnoringCase(from, "deg. R")) r = value;
    else {
        detail::ReportUnknownUnit("temperature", from);
        return value;
    }
    const float rankine = toSingle(r);
    if (rankine < 0.0f) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("Temperature entered is less than absolute zero.\r\nPlease enter a valid "
                                             "temperature value."),
                              shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return rankine;
    }
    if (equalIgnoringCase(to, "deg. C")) return toSingle(rankine / kRankinePerKelvin - kKelvinOffset);
    if (equalIgnoringCase(to, "deg. F")) return toSingle(rankine - kRankineOffset);
    if (equalIgnoringCase(to, "deg. K")) return toSingle(rankine / kRankinePerKelvin);
    if (equalIgnoringCase(to, "deg. R")) return rankine;
    detail::ReportUnknownUnit("temperature", to);
    return rankine;
}

float ConvertPressure(float value, const QString& fromUnit, const QString& toUnit) {
    QString from = fromUnit.trimmed(), to = toUnit.trimmed();
    if (from.isEmpty()) from = QStringLiteral("psia");
    if (to.isEmpty()) to = QStringLiteral("psia");

    float psia;
    if (equalIgnoringCase(from, "psia")) {
        psia = value;
    } else {
        const PressureRow* row = findPressure(from);
        if (!row) {
            detail::ReportUnknownUnit("pressure", from);
            return value;
        }
        double p = double(value) * row->psiaPerUnit;
        if (!IsAbsolutePressureUnit(from)) p += kGaugeOffsetPsi;
        psia = toSingle(p);
    }
    if (equalIgnoringCase(to, "psia")) return psia;
    const PressureRow* row = findPressure(to);
    if (!row) {
        detail::ReportUnknownUnit("pressure", to);
        return value;
    }
    const double p = IsAbsolutePressureUnit(to) ? double(psia) : double(psia) - kGaugeOffsetPsi;
    return toSingle(p / row->psiaPerUnit);
}

float PressureDifferenceInPsi(float value, const QString& unit) {
    const QString name = unit.trimmed();
    if (name.isEmpty()) return value;
    const PressureRow* row = findPressure(name);
    if (!row) {
        detail::ReportUnknownUnit("pressure", name);
        return value;
    }
    return toSingle(double(value) * row->psiaPerUnit);
}

}  // namespace kaw::units
