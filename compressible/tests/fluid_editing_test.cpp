// The fluid editor's window-free parts: the property listing of a stored fluid, the 51-point
// property sweep, the order of the enthalpy curves and the enthalpy raw-data entries.
#include "compressible/FluidEditing.h"

#include "fluids/CFluid.h"

#include <gtest/gtest.h>

#include "platform/testing/QStringPrinter.h"

using namespace kaw::compressible;
using kaw::fluids::CompressibleFluidRecord;

namespace {

inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '\n' << list.join("|\n").toStdString(); }

CompressibleFluidRecord FullFluid() {
    CompressibleFluidRecord f = NewFluidRecord();
    f.Name = "Full";
    f.TemperatureUnits = "deg. R";
    f.MaxTemp = 1500;
    f.MinTemp = 400.5f;
    f.MolecularWeight = 44;
    f.Z = 0.98f;
    f.Tc = 547.4f;
    f.TcUnits = "deg. R";
    f.Pc = 1070;
    f.PcUnits = "psia";
    f.AcentricFactor = -0.25f;
    f.ViscosityUnits = "centipoise";
    f.ViscosityCoefficients = {0.0106f, 5e-5f, 0, 0, 0};
    f.ConductivityUnits = "W/m-K";
    f.ConductivityCoefficients = {0.25f, 0, 0, 0, 0};
    f.SpecificHeatUnits = "Btu/lbm-R";
    f.SpecificHeatCoefficients = {0.2f, 1e-4f, 0, 0, -1e-12f};
    f.SonicSpeedUnits = "feet/sec";
    f.SonicSpeedCoefficients = {1e7f, 0, 0, 0, 0};
    f.EnthalpyUnits = "Btu/lbm";
    f.Pressure_EnthalpyUnits = "psia";
    f.RefEnthalpy = -12.5f;
    f.RefTemperature = 536.67f;
    f.EnthalpyCurvePressure = {100, 200, 0, 400};
    f.EnthalpyCurveCoefficients[0] = {1, 2, 3, 4, 5};
    f.EnthalpyCurveCoefficients[1] = {-1, 0, 0, 0, 0};
    return f;
}

TEST(PropertyListing, AFluidWithEveryPropertyListsItAsStored) {
    const PropertyListing l = ListFluidProperties(FullFluid());
    const QStringList expected{
        "Max Temperature= 1500 deg. R", "Min Temperature= 400.5 deg. R", " ", "Molecular Weight= 44 amu",
        "Compressibility Factor (Z)= .98", "Critical Temperature (Tc)= 547.4 deg. R", "Critical Pressure (Pc)= 1070 psia",
        "Acentric Factor (omega)= -.25", " ",
        // viscosity
        "================================", "Dynamic Viscosity:", "Mu (centipoise) vs. Temperature (deg. R)",
        "Mu(T) = a + bT + cT^2 + dT^3 + eT^4", "a= \t.0106", "b= \t5E-05", "c= \t0", "d= \t0", "e= \t0", " ",
        "================================", "Thermal Conductivity:", "k (W/m-K) vs. Temperature (deg. R)",
        "k(T) = a + bT + cT^2 + dT^3 + eT^4", "a= \t.25", "b= \t0", "c= \t0", "d= \t0", "e= \t0", " ",
        "================================", "Specific Heat constant pressure:", "cp (Btu/lbm-R) vs. Temperature (deg. R)",
        "cp(T) = a + bT + cT^2 + dT^3 + eT^4", "a= \t.2", "b= \t.0001", "c= \t0", "d= \t0", "e= \t-1E-12", " ",
        "================================", "Sonic Speed:", "a (feet/sec) vs. Temperature (deg. R)",
        "a(T) = a + bT + cT^2 + dT^3 + eT^4", "a= \t1E+07", "b= \t0", "c= \t0", "d= \t0", "e= \t0", " ",
        // enthalpy: the curve at 400 follows one without pressure and is never shown
        "================================", "Enthalpy:", "Reference Enthalpy -12.5 Btu/lbm",
        "at Reference Temperature 536.67 deg. R", " ", "h (Btu/lbm) vs. Temperature (deg. R)",
        "h(P,T) = a + bT + cT^2 + dT^3 + eT^4", "at P= 100 psia", "a= \t1", "b= \t2", "c= \t3", "d= \t4", "e= \t5", " ",
        "at P= 200 psia", "a= \t-1", "b= \t0", "c= \t0", "d= \t0", "e= \t0", " "};
    EXPECT_EQ(l.lines, expected);
    QStringList choices;
    QList<int> curves;
    for (const GraphChoice& c : l.graphChoices) {
        choices << c.text;
        curves << c.curve;
    }
    EXPECT_EQ(choices, (QStringList{"Dynamic Viscosity", "Thermal Conductivity", "Specific Heat", "Sonic Speed",
                                    "Enthalpy at 100 psia", "Enthalpy at 200 psia"}));
    EXPECT_EQ(curves, (QList<int>{0, 0, 0, 0, 0, 1}));
}

TEST(PropertyListing, MissingDataIsLeftOutOrSaysSo) {
    CompressibleFluidRecord f = FullFluid();
    f.Z = 0;
    f.TcUnits.clear();
    f.PcUnits.clear();
    f.AcentricFactor = 0;
    f.ConductivityCoefficients = {};
    f.SpecificHeatCoefficients = {};
    f.SonicSpeedCoefficients = {};
    f.RefEnthalpy = kNoReferenceState;
    f.EnthalpyCurvePressure = {};
    const PropertyListing l = ListFluidProperties(f);
    EXPECT_EQ(l.lines.mid(3, 2), (QStringList{"Molecular Weight= 44 amu", " "}));
    for (const char* heading : {"Thermal Conductivity:", "Specific Heat constant pressure:", "Sonic Speed:"}) {
        const int at = l.lines.indexOf(heading);
        ASSERT_GT(at, 0) << heading;
        EXPECT_EQ(l.lines.mid(at - 1, 4), (QStringList{QString(32, '='), heading, "No data", " "}));
    }
    // No reference lines and no curve, but the enthalpy heading, unit and equation lines remain.
    EXPECT_EQ(l.lines.mid(l.lines.indexOf("Enthalpy:")),
              (QStringList{"Enthalpy:", " ", "h (Btu/lbm) vs. Temperature (deg. R)", "h(P,T) = a + bT + cT^2 + dT^3 + eT^4"}));
    ASSERT_EQ(l.graphChoices.size(), 1);
    EXPECT_EQ(l.graphChoices[0].text, "Dynamic Viscosity");

    EXPECT_EQ(ListSteamLibrary("Steam Library").lines, QStringList{"Steam Library"});
    EXPECT_TRUE(ListSteamLibrary("Steam Library").graphChoices.isEmpty());
}

TEST(PropertySweep, FiftyOnePointsInSinglePrecisionSteps) {
    // Nitrogen's ideal-gas cp fit of 300..1000 K (the least-squares constants of the NIST-JANAF
    // values at 50 K steps): point 26 lies at 650 K, where the fit gives 1.0859 kJ/kg-K.
    const std::array<float, 5> cp{1.104842f, -4.520992e-4f, 9.048344e-7f, -3.909167e-10f, 0};
    const PropertySweep s = SweepProperty(300, 1000, [&](float t) {
        return kaw::fluids::EvaluatePropertyCurve(0, t, cp, QString());
    });
    EXPECT_TRUE(s.drawn);
    EXPECT_FLOAT_EQ(s.temperature[0], 300);
    EXPECT_FLOAT_EQ(s.temperature[25], 650);
    EXPECT_NEAR(s.value[25], 1.0859, 5e-5);
    EXPECT_FLOAT_EQ(s.temperature[50], 1000);

    const PropertySweep whole = SweepProperty(0, 50, [](float t) { return 2 * t; });
    for (int k = 0; k < kSweepPoints; ++k) {
        EXPECT_FLOAT_EQ(whole.temperature[k], float(k));
        EXPECT_FLOAT_EQ(whole.value[k], 2.0f * k);
    }
}

TEST(PropertySweep, DegenerateRangesAndFailedValues) {
    // No range, or one so narrow that the step does not move T: every point at the minimum.
    for (float maximum : {500.0f, std::nextafter(500.0f, 600.0f)}) {
        int calls = 0;
        const PropertySweep s = SweepProperty(500, maximum, [&](float) { return float(++calls); });
        EXPECT_EQ(calls, kSweepPoints);
        EXPECT_TRUE(s.drawn);
        for (int k = 0; k < kSweepPoints; ++k) EXPECT_FLOAT_EQ(s.temperature[k], 500.0f) << k;
    }
    // A sweep whose step overshoots the end fills the last point from the last value.
    const PropertySweep tenth = SweepProperty(0, 5.1f, [](float t) { return t; });
    EXPECT_TRUE(tenth.drawn);
    EXPECT_GT(tenth.temperature[50], 5.0f);
    // A value below -9999 ends the sweep and the graph is not drawn; so is one of exactly -9999.
    struct Case { float failing; bool drawn; } cases[] = {{-20000, false}, {-9999, false}, {-9998, true}};
    for (const Case& c : cases) {
        const PropertySweep s = SweepProperty(0, 50, [&](float t) { return t >= 40 ? c.failing : 1.0f; });
        EXPECT_EQ(s.drawn, c.drawn) << c.failing;
    }
}

// Rows as (pressure, a, ...) with the raw-data entries; sorted in place.
struct SortCase {
    const char* name;
    std::vector<const char*> pressures;  // table rows 1.., the rest empty
    std::vector<const char*> expected;
    bool withEntries;
};

TEST(EnthalpyCurves, LeadingUsedRowsSortByPressureWithTheirConstantsAndEntries) {
    const SortCase cases[] = {
        {"ten descending", {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, true},
        {"row 10 empty", {"90", "80", "70", "60", "50", "40", "30", "20", "10", ""},
         {"10", "20", "30", "40", "50", "60", "70", "80", "90", ""}, true},
        {"row 1 unused", {"", "30", "20"}, {"", "30", "20"}, true},
        {"stops at the first unused row", {"300", "100", "200", "abc", "50", "5"},
         {"100", "200", "300", "abc", "50", "5"}, true},
        {"equal pressures stay side by side", {"200", "100", "200"}, {"100", "200", "200"}, true},
        {"negative ends the count", {"20", "10", "-5", "1"}, {"10", "20", "-5", "1"}, false},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnthalpyTableRows rows;
        QStringList entries;
        for (int r = 0; r < 10; ++r) {
            const QString p = r < int(c.pressures.size()) ? c.pressures[r] : "";
            rows[r] = {p, "a" + p, "b" + p, "c" + p, "d" + p, "e" + p};
            if (c.withEntries) entries << (p.isEmpty() ? QString() : p + "000/raw" + p + ".txt");
        }
        SortEnthalpyCurves(rows, entries);
        for (int r = 0; r < 10; ++r) {
            const QString p = r < int(c.expected.size()) ? c.expected[r] : "";
            EXPECT_EQ(rows[r][0], p) << "row " << r + 1;
            EXPECT_EQ(rows[r][1], "a" + p) << "row " << r + 1;
            EXPECT_EQ(rows[r][5], "e" + p) << "row " << r + 1;
            if (c.withEntries) {
                EXPECT_EQ(entries[r], p.isEmpty() ? QString() : p + "000/raw" + p + ".txt");
            }
        }
        if (!c.withEntries) {
            EXPECT_TRUE(entries.isEmpty());
        }
    }
}

TEST(EnthalpyCurves, RawDataEntriesCarryThePressureTextBeforeTheReference) {
    EXPECT_EQ(EnthalpyEntryReference("250011/data/h.txt", " 250 "), "011/data/h.txt");
    EXPECT_EQ(EnthalpyEntryReference("", "250"), "");
    EXPECT_EQ(StoredEnthalpyEntry(2.5f, "000/h.txt"), "2.5000/h.txt");
    EXPECT_EQ(StoredEnthalpyEntry(2.5f, ""), "");
    // A stored prefix in any text of the pressure is found, also one longer than its number text.
    EXPECT_EQ(StoredEntryReference("100000/h.txt", 100), "000/h.txt");
    EXPECT_EQ(StoredEntryReference("100.0120/h.txt", 100), "120/h.txt");
    EXPECT_EQ(StoredEntryReference("100.0011/h.txt", 100), "011/h.txt") << "not 100. and 001";
    EXPECT_EQ(StoredEntryReference("1E+02011/h.txt", 100), "011/h.txt");
    EXPECT_EQ(StoredEntryReference("", 100), "");
}

TEST(FluidEditing, NewFluidsGetTheDefaultModelsAndCoefficientChecksSeeOnlyTheirRange) {
    const CompressibleFluidRecord f = NewFluidRecord();
    EXPECT_EQ(f.EquationOfState, 3);
    EXPECT_EQ(f.EnthalpyModel, 1);
    EXPECT_EQ(f.SonicSpeedModel, 1);
    const float c[] = {0, 0, 1, 0, 0};
    EXPECT_TRUE(AllCoefficientsZero(c, 0, 1));
    EXPECT_FALSE(AllCoefficientsZero(c, 0, 4));
    EXPECT_TRUE(AllCoefficientsZero(c, 3, 2));
}

}  // namespace
