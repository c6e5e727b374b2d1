// The unit model (sorting, defaults, status) and the built-in family table: counts, titles,
// defaults and list order as the unit table of kaw gives them.
#include "core/RunTimeError.h"
#include "units/UnitFamilyTable.h"
#include "units/UnitLists.h"

#include <gtest/gtest.h>

using namespace kaw::units;

namespace {
QStringList namesOf(const CUnitFamily& f) {
    QStringList names;
    for (int i = 1; i <= f.NumUnits(); ++i) names << f.UnitType(i)->Name;
    return names;
}

void addAll(CUnitFamily& f, const QStringList& names) {
    for (const QString& n : names) f.AddUnitType(n, usBoth, utsListed, n, 0);
}
}  // namespace

TEST(CUnitFamily, AddKeepsUnitsSortedWhateverTheOrder) {
    const QStringList sorted = {"cm", "feet", "inches", "km", "meters", "miles", "mm"};
    CUnitFamily forward, backward;
    addAll(forward, sorted);
    QStringList reversed(sorted.rbegin(), sorted.rend());
    addAll(backward, reversed);
    EXPECT_EQ(namesOf(forward), sorted);
    EXPECT_EQ(namesOf(backward), sorted);

    CUnitFamily pressure;
    addAll(pressure, {"MPa", "psia", "Pascals"});
    EXPECT_EQ(namesOf(pressure), QStringList({"MPa", "Pascals", "psia"}));
    EXPECT_EQ(pressure.NewUnitTypeIndex(), 2);

    // Punctuation sorts by its code; a prefix sorts first; case is ignored.
    CUnitFamily flow;
    addAll(flow, {"mm3/hr", "gal/day", "MGD", "bar", "m3/sec", "barG", "gal-UK/day"});
    EXPECT_EQ(namesOf(flow), QStringList({"bar", "barG", "gal-UK/day", "gal/day", "m3/sec", "MGD", "mm3/hr"}));
}

TEST(CUnitFamily, DuplicateNameKeepsTheFirstUnit) {
    CUnitFamily f;
    f.AddUnitType("feet", usEnglish, utsListed, "Feet", 0);
    f.AddUnitType("inches", usEnglish, utsListed, "Inches", 0);
    f.AddUnitType("feet", usSI, utsNotListed, "Other", 0);
    EXPECT_EQ(f.NumUnits(), 2);
    EXPECT_EQ(f.NewUnitTypeIndex(), 2);
    EXPECT_EQ(f.UnitType(1)->System, usEnglish);
    EXPECT_EQ(f.UnitType(1)->Status, utsListed);
    EXPECT_EQ(f.UnitType(1)->Description, QString("Feet"));
    // Names are compared exactly: another case is another unit.
    f.AddUnitType("FEET", usEnglish, utsListed, "", 0);
    EXPECT_EQ(f.NumUnits(), 3);
}

TEST(CUnitFamily, DefaultsFollowTheirUnitAcrossInsertions) {
    CUnitFamily f;
    EXPECT_EQ(f.DefaultUnits(0), QString("None"));
    addAll(f, {"feet", "meters"});
    EXPECT_EQ(f.DefaultUnits(1), QString("feet"));  // no default: the first unit
    f.SetDefaultUnitType("meters", 2);
    EXPECT_EQ(f.DefaultUnits(2), QString("meters"));
    EXPECT_EQ(f.DefaultUnits(0), QString("feet"));
    f.SetDefaultUnitType("feet", -1);
    EXPECT_EQ(f.DefaultUnits(0), QString("feet"));
    EXPECT_EQ(f.DefaultUnits(1), QString("feet"));
    f.AddUnitType("cm", usSI, utsListed, "", 0);  // sorts before both
    f.AddUnitType("mm", usSI, utsListed, "", 0);  // sorts after both
    EXPECT_EQ(f.DefaultUnits(1), QString("feet"));
    EXPECT_EQ(f.DefaultUnits(2), QString("meters"));
    f.SetDefaultUnitType("yards", 2);  // unknown: ignored
    EXPECT_EQ(f.DefaultUnits(2), QString("meters"));
}

TEST(CUnitFamily, PositionsStatusAndReplacement) {
    CUnitFamily f;
    addAll(f, {"a", "b"});
    EXPECT_EQ(f.UnitType(0), nullptr);
    EXPECT_EQ(f.UnitType(3), nullptr);
    // Restoring before any save gives status 0 (never listed).
    f.RestoreStatus();
    EXPECT_EQ(f.UnitType(1)->Status, utsNotListed);
    f.UnitType(1)->Status = utsHidden;
    f.SaveStatus();
    f.UnitType(1)->Status = utsListed;
    f.RestoreStatus();
    EXPECT_EQ(f.UnitType(1)->Status, utsHidden);
    CUnitType replacement;
    replacement.Name = "c";
    f.SetUnitType(2, replacement);
    EXPECT_EQ(f.UnitType(2)->Name, QString("c"));
    f.SetUnitType(5, replacement);  // outside: ignored
    EXPECT_EQ(f.NumUnits(), 2);
    EXPECT_EQ(f.UnitType(2)->AlternateUnit, QString("None"));
    EXPECT_FALSE(f.UnitType(2)->IsAbsloute);
}

namespace {
struct FamilyExpectation {
    int index;
    const char* title;
    int units;
    const char* englishDefault;
    const char* siDefault;
};
// The 42 families: title, number of units, English (and overall) default, SI default.
const FamilyExpectation kFamilies[] = {
    {0, "Length Units", 7, "feet", "meters"},
    {1, "Area Units", 5, "feet2", "meters2"},
    {2, "Volume Units", 10, "feet3", "meters3"},
    {3, "Velocity Units", 19, "feet/sec", "meters/sec"},
    {4, "Volumetric Flow Rate Units", 37, "gal/min", "m3/sec"},
    {5, "Mass Flow Rate Units", 46, "lbm/sec", "kg/sec"},
    {6, "Pressure Units", 27, "psia", "MPa"},
    {7, "Temperature Units", 4, "deg. F", "deg. C"},
    {8, "Density Units", 11, "lbm/ft3", "kg/m3"},
    {9, "Power Units", 22, "hp", "kW"},
    {10, "Diameter Units", 5, "inches", "cm"},
    {11, "Pressure Differential Units", 14, "psid", "MPa"},
    {12, "Pressure Absolute Units", 14, "psia", "MPa"},
    {13, "Pressure Gradient Units", 12, "psi/100 ft", "kPa/m"},
    {14, "Heat Flux Units", 14, "Btu/s-ft2", "kW/m2"},
    {15, "Conductivity Units", 8, "Btu/hr-ft-R", "W/m-K"},
    {16, "Specific Heat Units", 4, "Btu/lbm-R", "kJ/kg-K"},
    {17, "Convection Coefficient Units", 4, "Btu/hr-ft2-R", "W/m2-K"},
    {18, "Resistance Units", 13, "sec2/ft5", "sec2/m5"},
    {19, "Viscosity Units", 14, "lbm/hr-ft", "kg/sec-m"},
    {20, "Monetary Units", 1, "U.S. Dollars", "U.S. Dollars"},
    {21, "Enthalpy Units", 3, "Btu/lbm", "kJ/kg"},
    {22, "Percent/Fractional Units", 2, "Percent", "Percent"},
    {23, "Thermal Resistance Units", 4, "hr-R/Btu", "K/W"},
    {24, "Time Units", 5, "hours", "hours"},
    {25, "Heat Rate", 22, "Btu/s", "kW"},
    {26, "Temperature Differential Units", 4, "deg. F", "deg. C"},
    {27, "Weight per Length Units", 4, "lbm/ft", "kg/m"},
    {28, "Mass Units", 5, "lbm", "kg"},
    {29, "Energy Units", 9, "kW-hr", "kW-hr"},
    {30, "Head Gradient Units", 5, "ft/100 ft", "m/100 m"},
    {31, "Valve Cv Units", 1, "gpm/psid^0.5", "gpm/psid^0.5"},
    {32, "Inertia Units", 3, "lbm-ft2", "kg-m2"},
    {33, "Torque Units", 4, "lbf-ft", "N-m"},
    {34, "Specific Volume Units", 9, "ft3/lbm", "m3/kg"},
    {35, "Time Long Units", 5, "years", "years"},
    {36, "Force Units", 5, "lbf", "N"},
    {37, "Kinematic Viscosity", 15, "centistoke", "centistoke"},
    {38, "Mass Flux Units", 46, "lbm/sec/in2", "kg/sec/cm2"},
    {39, "Surface Tension Units", 4, "lbf/ft", "dynes/cm"},
    {40, "Superficial Velocity Units", 2, "feet/sec", "meters/sec"},
    {41, "Coefficient Thermal Expansion Units", 4, "in/in/deg. F", "mm/mm/deg. C"},
};
}  // namespace

class UnitFamilyTable : public ::testing::Test {
protected:
    void SetUp() override {
        BuildUnitFamilyTable();
        SetUnitSystemOption(usBoth);
    }
};

TEST_F(UnitFamilyTable, CountsTitlesAndDefaults) {
    int listed = 0, notListed = 0, hidden = 0, total = 0;
    for (const FamilyExpectation& e : kFamilies) {
        const CUnitFamily& f = UnitFamilies(e.index);
        EXPECT_EQ(f.FamilyName, QString(e.title));
        EXPECT_EQ(f.NumUnits(), e.units) << e.title;
        EXPECT_EQ(f.DefaultUnits(0), QString(e.englishDefault)) << e.title;
        EXPECT_EQ(f.DefaultUnits(1), QString(e.englishDefault)) << e.title;
        EXPECT_EQ(f.DefaultUnits(2), QString(e.siDefault)) << e.title;
        const bool offered = !(e.index == ufMonetary || e.index == ufInertia || e.index == ufTorque);
        EXPECT_EQ(f.FamilyStatus, offered ? 1 : 0) << e.title;
        for (int i = 1; i <= f.NumUnits(); ++i) {
            const CUnitType* u = f.UnitType(i);
            ++total;
            listed += u->Status == utsListed;
            notListed += u->Status == utsNotListed;
            hidden += u->Status == utsHidden;
            EXPECT_EQ(u->Source, 0);
            // Sorted by upper-cased name in code-unit order.
            if (i > 1) {
                EXPECT_LE(QString::compare(f.UnitType(i - 1)->Name.toUpper(), u->Name.toUpper()), 0) << e.title;
            }
        }
    }
    EXPECT_EQ(total, 452);
    EXPECT_EQ(listed, 426);
    EXPECT_EQ(notListed, 25);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(UnitFamilies(ufMassFlux).NumUnits(), 46);
    EXPECT_EQ(UnitFamilies(ufVolumetricFlowRate).UnitType(UnitFamilies(ufVolumetricFlowRate).PositionOf("MGD"))->Status,
              utsHidden);
    EXPECT_EQ(UnitFamilies(ufDensity).UnitType(UnitFamilies(ufDensity).PositionOf("S.G. air"))->Status, utsNotListed);
    EXPECT_THROW(UnitFamilies(42), kaw::RunTimeError);
}

TEST_F(UnitFamilyTable, SortedOrderOfTheLists) {
    EXPECT_EQ(namesOf(UnitFamilies(ufLength)), QStringList({"cm", "feet", "inches", "km", "meters", "miles", "mm"}));
    const QStringList flow = namesOf(UnitFamilies(ufVolumetricFlowRate));
    EXPECT_EQ(flow.mid(0, 5), QStringList({"acre-ft/day", "acre-ft/hr", "acre-ft/min", "acre-ft/sec", "barrels/day"}));
    EXPECT_LT(flow.indexOf("gal-UK/sec"), flow.indexOf("gal/day"));
    EXPECT_EQ(flow.indexOf("MGD"), flow.indexOf("m3/sec") + 1);
    EXPECT_EQ(flow.indexOf("mm3/hr"), flow.indexOf("MGD") + 1);
    const QStringList pressure = namesOf(UnitFamilies(ufPressure));
    EXPECT_EQ(pressure.mid(0, 5), QStringList({"atm", "bar", "barG", "dyn/cm2", "dyn/cm2 (g)"}));
    EXPECT_EQ(pressure.mid(23), QStringList({"psfa", "psfg", "psia", "psig"}));
    // Six mass-flow descriptions carry two spaces before "per".
    const CUnitFamily& mass = UnitFamilies(ufMassFlowRate);
    EXPECT_EQ(mass.UnitType(mass.PositionOf("lbm/min"))->Description, QString("Pounds Mass  per Minute"));
}

TEST_F(UnitFamilyTable, RebuildReplacesTheStatuses) {
    ApplyUnitSystemChoice(usSI);
    BuildUnitFamilyTable();
    const CUnitFamily& f = UnitFamilies(ufLength);
    EXPECT_EQ(f.UnitType(f.PositionOf("feet"))->Status, utsListed);
    ReleaseUnitFamilies();
    EXPECT_FALSE(UnitFamiliesBuilt());
    EXPECT_EQ(UnitFamilies(ufLength).NumUnits(), 7);  // built again on first use
}
