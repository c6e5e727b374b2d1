// Conversion between two units (factor, temperature, pressure), unit lists and the unit-system
// choices, and a round trip through every unit of every family.
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"
#include "units/UnitFamilyTable.h"
#include "units/UnitLists.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace kaw::units;
using kaw::platform::testing::MessageRecorder;

class UnitConversion : public ::testing::Test {
protected:
    void SetUp() override {
        BuildUnitFamilyTable();
        SetUnitSystemOption(usBoth);
    }
    MessageRecorder recorder;
};

TEST_F(UnitConversion, FactorBetweenTwoUnits) {
    EXPECT_EQ(GetConversionFactor(ufLength, "meters", "cm"), 99.99999f);
    EXPECT_EQ(GetConversionFactor(ufLength, "feet", "inches"), 12.000001f);
    EXPECT_EQ(GetConversionFactor(ufLength, "inches", "feet"), 0.08333333f);
    EXPECT_EQ(GetConversionFactor(ufDiameter, "inches", "feet"), 0.08333333f);
    EXPECT_EQ(GetConversionFactor(ufTimeLong, "years", "days"), 365.0f);
    EXPECT_EQ(recorder.count(), 0);
    // Equal names ignoring case: 1 without a lookup.
    EXPECT_EQ(GetConversionFactor(ufLength, "Feet", "feet"), 1.0f);
    EXPECT_EQ(GetConversionFactor(ufLength, "parsec", "PARSEC"), 1.0f);
    EXPECT_EQ(recorder.count(), 0);
    // Families converted with offsets, or without a factor routine, give 1.
    EXPECT_EQ(GetConversionFactor(ufPressure, "psia", "MPa"), 1.0f);
    EXPECT_EQ(GetConversionFactor(ufThermalExpansion, "in/in/deg. F", "mm/mm/deg. C"), 1.0f);
    EXPECT_EQ(GetConversionFactor(42, "a", "b"), 1.0f);
    EXPECT_EQ(GetConversionFactor(-1, "a", "b"), 1.0f);
    EXPECT_EQ(recorder.count(), 0);
}

TEST_F(UnitConversion, UnknownNamesAreReportedToUnitFirst) {
    EXPECT_EQ(GetConversionFactor(ufLength, "furlong", "chain"), 1.0f);
    ASSERT_EQ(recorder.count(), 2);
    EXPECT_TRUE(recorder.messages()[0].text.endsWith("      chain"));
    EXPECT_TRUE(recorder.messages()[1].text.endsWith("      furlong"));
}

TEST_F(UnitConversion, ZeroToUnitFactorIsADivisionByZero) {
    SetStandardGasDensity(0.0f);
    try {
        GetConversionFactor(ufMassFlowRate, "lbm/sec", "scfm");
        FAIL() << "no error";
    } catch (const kaw::RunTimeError& e) {
        EXPECT_EQ(e.number(), kaw::RunTimeError::kDivisionByZero);
    }
}

TEST_F(UnitConversion, Temperature) {
    EXPECT_EQ(ConvertTemperature(20.0f, "deg. C", "deg. C"), 19.99999f);  // through Rankine in single precision
    EXPECT_EQ(ConvertTemperature(100.0f, "deg. F", "deg. C"), 37.777767f);
    EXPECT_EQ(ConvertTemperature(100.0f, "deg. F", "deg. K"), 310.92776f);
    EXPECT_EQ(ConvertTemperature(0.0f, " DEG. C ", "deg. R"), 491.67f);
    EXPECT_FLOAT_EQ(ConvertTemperature(-40.0f, "deg. C", "deg. F"), -40.0f);
    EXPECT_EQ(ConvertTemperature(500.0f, "", "deg. R"), 500.0f);
    EXPECT_EQ(ConvertTemperature(500.0f, "None", "deg. F"), static_cast<float>(500.0 - 459.67));
    EXPECT_EQ(ConvertTemperature(500.0f, "deg. R", "None"), 500.0f);
    EXPECT_EQ(ConvertTemperature(0.0f, "deg. K", "deg. C"), static_cast<float>(-273.15));  // 0 passes
    EXPECT_EQ(recorder.count(), 0);

    // "None" is only taken as Rankine in exactly that spelling.
    EXPECT_EQ(ConvertTemperature(12.0f, "none", "deg. C"), 12.0f);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().text, QString("An incorrect set of units was passed to the temperature conversion routine. "
                                            "Subsequent processing may be in error. Unknown units are:\r\n\r\n      none"));
    EXPECT_EQ(ConvertTemperature(12.0f, "deg. F", "Celsius"), static_cast<float>(12.0 + 459.67));
    EXPECT_EQ(recorder.count(), 2);
}

TEST_F(UnitConversion, TemperatureBelowAbsoluteZero) {
    EXPECT_EQ(ConvertTemperature(-500.0f, "deg. F", "deg. C"), static_cast<float>(-500.0 + 459.67));
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.beeps(), 1);
    EXPECT_EQ(recorder.last().text,
              QString("Temperature entered is less than absolute zero.\r\nPlease enter a valid temperature value."));
    EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
}

TEST_F(UnitConversion, Pressure) {
    EXPECT_EQ(ConvertPressure(0.0f, "psig", "psia"), 14.69f);
    EXPECT_EQ(ConvertPressure(1.0f, "atm", "psig"), 0.005980072f);
    EXPECT_EQ(ConvertPressure(0.0f, "psig", "atm"), 0.9995931f);
    EXPECT_EQ(ConvertPressure(100.0f, "kPa (g)", "psia"), 29.19377f);
    EXPECT_EQ(ConvertPressure(1.1f, "psia", "psia"), 1.1f);
    EXPECT_EQ(ConvertPressure(3.0f, "PSIA", ""), 3.0f);
    EXPECT_EQ(ConvertPressure(3.0f, "", "psig"), static_cast<float>(3.0 - 14.69));
    // "psf" is gauge, "psi" and the differential names absolute.
    EXPECT_EQ(ConvertPressure(144.0f, "psf", "psia"), static_cast<float>(144.0 * double(0.006944444f) + 14.69));
    EXPECT_EQ(ConvertPressure(2.0f, "psi", "psia"), 2.0f);
    EXPECT_EQ(ConvertPressure(2.0f, "psid", "psia"), 2.0f);
    EXPECT_EQ(ConvertPressure(1.0f, "MPa", "bar"), static_cast<float>(double(145.0377f) / double(14.50377f)));
    EXPECT_EQ(recorder.count(), 0);
    // Unknown names return the value given, not the psia value.
    EXPECT_EQ(ConvertPressure(5.0f, "psig", "None"), 5.0f);
    EXPECT_EQ(ConvertPressure(5.0f, "torr", "psia"), 5.0f);
    ASSERT_EQ(recorder.count(), 2);
    EXPECT_TRUE(recorder.last().text.startsWith("An incorrect set of units was passed to the pressure conversion routine."));
}

TEST_F(UnitConversion, AbsolutePressureUnits) {
    EXPECT_TRUE(IsAbsolutePressureUnit("PSIA"));
    EXPECT_TRUE(IsAbsolutePressureUnit("none"));
    EXPECT_TRUE(IsAbsolutePressureUnit("mm H2O std."));
    EXPECT_FALSE(IsAbsolutePressureUnit("psig"));
    EXPECT_FALSE(IsAbsolutePressureUnit("kPa (g)"));
    EXPECT_FALSE(IsAbsolutePressureUnit("barG"));
    EXPECT_FALSE(IsAbsolutePressureUnit(""));
}

TEST_F(UnitConversion, ListsAfterStartUp) {
    UnitListContent p = UnitListEntries(ufPressure);
    EXPECT_EQ(p.names.size(), 27);
    EXPECT_EQ(p.names[p.selectedIndex], QString("psia"));
    UnitListContent t = UnitListEntries(ufTemperature);
    EXPECT_EQ(t.names[t.selectedIndex], QString("deg. F"));
    UnitListContent q = UnitListEntries(ufVolumetricFlowRate);
    EXPECT_EQ(q.names.size(), 36);
    EXPECT_FALSE(q.names.contains("MGD"));
    EXPECT_EQ(q.names[q.selectedIndex], QString("gal/min"));
    EXPECT_EQ(UnitListEntries(ufMassFlowRate).names.size(), 22);
    UnitListContent d = UnitListEntries(ufDensity);
    EXPECT_EQ(d.names.size(), 10);
    EXPECT_FALSE(d.names.contains("S.G. air"));
    UnitListContent none = UnitListEntries(42);
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_EQ(none.selectedIndex, -1);
}

TEST_F(UnitConversion, SIChoice) {
    ApplyUnitSystemChoice(usSI);
    UnitListContent p = UnitListEntries(ufPressure);
    EXPECT_EQ(p.names.mid(0, 3), QStringList({"atm", "bar", "barG"}));
    EXPECT_EQ(p.names.size(), 3 + 14);
    EXPECT_EQ(p.names[p.selectedIndex], QString("MPa"));
    UnitListContent l = UnitListEntries(ufLength);
    EXPECT_EQ(l.names, QStringList({"cm", "km", "meters", "mm"}));
    EXPECT_EQ(l.names[l.selectedIndex], QString("meters"));
    // The English default, hidden by the SI choice, falls back to the first entry.
    SetUnitSystemOption(usEnglish);
    l = UnitListEntries(ufLength);
    EXPECT_EQ(l.selectedIndex, 0);
    UnitListContent e = UnitListEntries(ufEnergy);
    EXPECT_EQ(e.names[e.selectedIndex], QString("kW-hr"));
    // Never-listed units stay so.
    EXPECT_FALSE(UnitListEntries(ufMassFlowRate).names.contains("sm3/h"));
}

TEST_F(UnitConversion, EnglishAndBothChoices) {
    ApplyUnitSystemChoice(usEnglish);
    UnitListContent p = UnitListEntries(ufPressure);
    EXPECT_EQ(p.names, QStringList({"atm", "bar", "barG", "ft. H2O std.", "ft. H2O std. (g)", "in. H2O std.",
                                    "in. H2O std. (g)", "in. Hg", "in. Hg (g)", "psfa", "psfg", "psia", "psig"}));
    EXPECT_EQ(p.names[p.selectedIndex], QString("psia"));
    UnitListContent l = UnitListEntries(ufLength);
    EXPECT_EQ(l.names, QStringList({"feet", "inches", "miles"}));
    EXPECT_EQ(l.positions, QList<int>({2, 3, 6}));
    // The hidden "MGD" becomes listed with the first English choice.
    EXPECT_TRUE(UnitListEntries(ufVolumetricFlowRate).names.contains("MGD"));
    ApplyUnitSystemChoice(usBoth);
    EXPECT_EQ(UnitSystemOption(), usBoth);
    EXPECT_EQ(UnitListEntries(ufPressure).names.size(), 27);
    EXPECT_EQ(UnitListEntries(ufVolumetricFlowRate).names.size(), 37);
    EXPECT_EQ(UnitListEntries(ufMassFlowRate).names.size(), 22);
}

TEST_F(UnitConversion, ListSearch) {
    const QStringList list = {"kPa", "psig", "psia"};
    EXPECT_EQ(FindUnitListEntry(list, " psi "), 1);
    EXPECT_EQ(FindUnitListEntry(list, "psia"), 2);
    EXPECT_EQ(FindUnitListEntry(list, "PSIA"), -1);
    EXPECT_EQ(FindUnitListEntry(list, "bar"), -1);
    EXPECT_EQ(FindUnitListEntry({}, "psia"), -1);
}

namespace {
using Routine = float (*)(const QString&);
Routine ownRoutine(int family) {
    switch (family) {
    case ufMassFlux: return GetMassFluxToBaseFactor;
    case ufSurfaceTension: return GetSurfaceTensionToBaseFactor;
    case ufSuperficialVelocity: return GetVelocityToBaseFactor;
    case ufThermalExpansion: return GetThermalExpansionToBaseFactor;
    default: return nullptr;
    }
}
}  // namespace

// Every unit of every family: a value goes to the unit and back within the rounding of the
// single-precision factors (each factor and each product rounds once: a few units in the last place).
TEST_F(UnitConversion, RoundTripThroughEveryUnitOfEveryFamily) {
    SetStandardGasDensity(0.0763f);   // air at 60 deg. F and 14.696 psia
    SetNormalGasDensity(0.0807f);     // air at 0 deg. C and 1 atm
    SetAirReferenceDensity(0.0763f);
    constexpr float kRelative = 8 * FLT_EPSILON;
    int checked = 0;
    for (int family = 0; family < kUnitFamilyCount; ++family) {
        const CUnitFamily& f = UnitFamilies(family);
        const QString base = f.DefaultUnits(usEnglish);
        for (int i = 1; i <= f.NumUnits(); ++i) {
            const QString unit = f.UnitType(i)->Name;
            float back;
            float v;
            if (family == ufPressure || family == ufPressureDifferential || family == ufPressureAbsolute) {
                v = 123.4f;  // psia, above the gauge offset
                back = ConvertPressure(ConvertPressure(v, "psia", unit), unit, "psia");
            } else if (family == ufTemperature) {
                v = 543.21f;  // deg. R
                back = ConvertTemperature(ConvertTemperature(v, "deg. R", unit), unit, "deg. R");
            } else if (Routine toBase = ownRoutine(family)) {
                // No pure-factor conversion in GetConversionFactor: through the family's own routine.
                v = 123.4f;
                const float toUnit = static_cast<float>(double(toBase(base)) / toBase(unit));
                const float fromUnit = static_cast<float>(double(toBase(unit)) / toBase(base));
                back = (v * toUnit) * fromUnit;
            } else {
                v = 123.4f;
                back = v * GetConversionFactor(family, base, unit);
                back = back * GetConversionFactor(family, unit, base);
            }
            EXPECT_NEAR(back, v, kRelative * v) << f.FamilyName.toStdString() << ": " << unit.toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 452);
    // Families without a factor routine (resistance, valve Cv) convert with 1 and say nothing.
    EXPECT_EQ(recorder.count(), 0) << recorder.last().text.toStdString();
    SetStandardGasDensity(0);
    SetNormalGasDensity(0);
    SetAirReferenceDensity(0);
}
