// The two Reynolds number computations against closed forms, with units by their names in the
// program's families, and every message and failure the computations give instead of a result.
#include "calculators/ReynoldsNumber.h"

#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/testing/CommaLocale.h"
#include "units/UnitFamilyTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::calculators;
using kaw::platform::Icon;

namespace {

constexpr double kPi = 3.14159265358979;

// One US gallon is 231 cubic inches.
constexpr double kFt3PerGal = 231.0 / 1728.0;

struct Row {
    int index;
    const char* text;
    const char* unit;
};

ReynoldsInputs Inputs(std::initializer_list<Row> geometry, std::initializer_list<Row> flow,
                      std::initializer_list<Row> properties, bool scientific = false) {
    ReynoldsInputs in;
    for (const Row& r : geometry) in.geometry[r.index] = {QString::fromLatin1(r.text), QString::fromLatin1(r.unit)};
    for (const Row& r : flow) in.flow[r.index] = {QString::fromLatin1(r.text), QString::fromLatin1(r.unit)};
    for (const Row& r : properties) in.properties[r.index] = {QString::fromLatin1(r.text), QString::fromLatin1(r.unit)};
    in.scientific = scientific;
    return in;
}

struct ResultCase {
    const char* what;
    ConduitMode mode;
    ReynoldsInputs inputs;
    double closedForm;   // the Reynolds number in exact arithmetic
    const char* shown;   // the result box
};

class ReynoldsNumber : public ::testing::Test {
protected:
    void SetUp() override { kaw::units::BuildUnitFamilyTable(); }
    kaw::platform::testing::MessageRecorder messages;  // the unit factors' warnings, if any
};

TEST_F(ReynoldsNumber, BothComputationsAgreeWithTheClosedForms) {
    const ResultCase cases[] = {
        // Water-like flow in a 4-inch pipe: Re = D V / nu = 0.10226 x 2 / 1e-6.
        {"cylinder, diameter, velocity, kinematic viscosity", ConduitMode::Cylinder,
         Inputs({{kDiameter, "102.26", "mm"}}, {{kVelocity, "2", "meters/sec"}}, {{kKinematicViscosity, "0.01", "cm2/sec"}}),
         0.10226 * 2 / 1e-6, "204,520"},
        // Re = 4 mdot / (pi D mu) = 4 x 5 / (pi x 0.05 x 0.001).
        {"cylinder, mass flow, dynamic viscosity", ConduitMode::Cylinder,
         Inputs({{kDiameter, "50", "mm"}}, {{kMassFlow, "5", "kg/sec"}}, {{kDynamicViscosity, "1", "centipoise"}}),
         4 * 5 / (kPi * 0.05 * 0.001), "127,324"},
        // Re = 4 Q / (pi D nu), Q = 200 US gal/min.
        {"cylinder, volumetric flow", ConduitMode::Cylinder,
         Inputs({{kDiameter, "4.026", "inches"}}, {{kVolumetricFlow, "200", "gal/min"}},
                {{kKinematicViscosity, "1.1e-5", "feet2/sec"}}),
         4 * (200 * kFt3PerGal / 60) / (kPi * (4.026 / 12) * 1.1e-5), "153,735"},
        // Dh = 4 A / P = 4 (10/144) / (20/12) ft; Re = Dh V / nu.
        {"non-cylinder, area and perimeter, velocity", ConduitMode::NonCylinder,
         Inputs({{kWettedPerimeter, "20", "inches"}, {kFlowArea, "10", "inches2"}}, {{kVelocity, "3", "feet/sec"}},
                {{kKinematicViscosity, "1e-5", "feet2/sec"}}),
         4 * (10.0 / 144) / (20.0 / 12) * 3 / 1e-5, "50,000"},
        // Re = mdot Dh / (A mu).
        {"non-cylinder, hydraulic diameter and area, mass flow", ConduitMode::NonCylinder,
         Inputs({{kDiameter, "0.1", "feet"}, {kFlowArea, "0.02", "feet2"}}, {{kMassFlow, "2", "lbm/sec"}},
                {{kDynamicViscosity, "0.0006", "lbm/s-ft"}}),
         2 * 0.1 / (0.02 * 0.0006), "16,667"},
        // The same pipe by radius, perimeter and area: D = 2 r = P / pi = sqrt(4 A / pi).
        {"cylinder, radius", ConduitMode::Cylinder,
         Inputs({{kRadius, "0.25", "feet"}}, {{kVelocity, "10", "feet/sec"}}, {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         0.5 * 10 / 1e-5, "500,000"},
        {"cylinder, wetted perimeter", ConduitMode::Cylinder,
         Inputs({{kWettedPerimeter, "1.5707963", "feet"}}, {{kVelocity, "10", "feet/sec"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         0.5 * 10 / 1e-5, "500,000"},
        {"cylinder, flow area", ConduitMode::Cylinder,
         Inputs({{kFlowArea, "0.19634954", "feet2"}}, {{kVelocity, "10", "feet/sec"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         0.5 * 10 / 1e-5, "500,000"},
        // nu = mu / rho with the kinematic viscosity empty; mu = nu rho for a mass flux.
        {"cylinder, velocity, mu and rho", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kVelocity, "10", "feet/sec"}},
                {{kDynamicViscosity, "0.001", "lbm/s-ft"}, {kDensity, "62.4", "lbm/ft3"}}),
         0.5 * 10 * 62.4 / 0.001, "312,000"},
        {"cylinder, mass flux, nu and rho", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kMassFlux, "100", "lbm/sec/ft2"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}, {kDensity, "62.4", "lbm/ft3"}}),
         100 * 0.5 / (1e-5 * 62.4), "80,128"},
        // Both the radius and the diameter typed: the first filled row counts.
        {"cylinder, radius before diameter", ConduitMode::Cylinder,
         Inputs({{kRadius, "0.25", "feet"}, {kDiameter, "5", "feet"}}, {{kVelocity, "10", "feet/sec"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         0.5 * 10 / 1e-5, "500,000"},
        // 1 ft3/s through 0.5 ft: V = 5.093 ft/s.
        {"cylinder, volumetric flow in feet", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kVolumetricFlow, "1", "ft3/sec"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         4 / (kPi * 0.5 * 1e-5), "254,648"},
        {"cylinder, the fraction is rounded off", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kMassFlow, "1", "lbm/sec"}}, {{kDynamicViscosity, "0.001", "lbm/s-ft"}}),
         4 / (0.5 * kPi * 0.001), "2,546"},
        {"non-cylinder, Dh = 4 A / P, mass flow", ConduitMode::NonCylinder,
         Inputs({{kWettedPerimeter, "2", "feet"}, {kFlowArea, "0.25", "feet2"}}, {{kMassFlow, "1", "lbm/sec"}},
                {{kDynamicViscosity, "0.001", "lbm/s-ft"}}),
         1 * 0.5 / (0.25 * 0.001), "2,000"},
        // A = P Dh / 4 from the hydraulic diameter and the perimeter.
        {"non-cylinder, hydraulic diameter and perimeter, volumetric flow", ConduitMode::NonCylinder,
         Inputs({{kDiameter, "0.5", "feet"}, {kWettedPerimeter, "2", "feet"}}, {{kVolumetricFlow, "2.5", "ft3/sec"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         (2.5 / 0.25) * 0.5 / 1e-5, "500,000"},
        // SI units throughout: 1 m/s, D 0.1 m, water at 20 C (1.002 cP, 998.2 kg/m3).
        {"cylinder, SI velocity with mu and rho", ConduitMode::Cylinder,
         Inputs({{kDiameter, "10", "cm"}}, {{kVelocity, "1", "meters/sec"}},
                {{kDynamicViscosity, "1.002", "centipoise"}, {kDensity, "998.2", "kg/m3"}}),
         998.2 * 1 * 0.1 / 1.002e-3, "99,621"},
        // Small and large numbers.
        {"cylinder, below one half", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.3", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{kKinematicViscosity, "1", "feet2/sec"}}),
         0.3, "0"},
        {"cylinder, from a billion up in scientific form", ConduitMode::Cylinder,
         Inputs({{kDiameter, "1000", "feet"}}, {{kVelocity, "10000", "feet/sec"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         1e12, "1.0000E+12"},
        {"non-cylinder, a half goes to the even 2", ConduitMode::NonCylinder,
         Inputs({{kDiameter, "2.5", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{kKinematicViscosity, "1", "feet2/sec"}}),
         2.5, "2"},
        {"non-cylinder, a half goes to the even 0", ConduitMode::NonCylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{kKinematicViscosity, "1", "feet2/sec"}}),
         0.5, "0"},
        {"non-cylinder, a billion", ConduitMode::NonCylinder,
         Inputs({{kDiameter, "100", "feet"}}, {{kVelocity, "100", "feet/sec"}}, {{kKinematicViscosity, "0.00001", "feet2/sec"}}),
         1e9, "1.0000E+09"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReynoldsOutcome out = CalculateReynolds(c.mode, c.inputs);
        ASSERT_TRUE(out.ok()) << out.message->text.toStdString();
        EXPECT_EQ(out.result, QString::fromLatin1(c.shown));
        if (c.mode == ConduitMode::Cylinder) EXPECT_NEAR(out.reynolds, c.closedForm, 5e-6 * c.closedForm);
        else EXPECT_NEAR(out.reynolds, std::nearbyint(c.closedForm), 0.5 + 5e-6 * c.closedForm);
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ReynoldsNumber, ScientificNotationHasFourDecimalsAndASignedExponent) {
    ReynoldsInputs in = Inputs({{kDiameter, "102.26", "mm"}}, {{kVelocity, "2", "meters/sec"}},
                               {{kKinematicViscosity, "0.01", "cm2/sec"}}, true);
    EXPECT_EQ(CalculateCylinderReynolds(in).result, "2.0452E+05");
    // 0.3: the single-precision number in the cylinder, the whole number 0 in the other mode.
    in = Inputs({{kDiameter, "0.3", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{kKinematicViscosity, "1", "feet2/sec"}},
                true);
    EXPECT_EQ(CalculateCylinderReynolds(in).result, "3.0000E-01");
    EXPECT_EQ(CalculateNonCylinderReynolds(in).result, "0.0000E+00");
    in = Inputs({{kDiameter, "0.5", "feet"}}, {{kVelocity, "10", "feet/sec"}},
                {{kKinematicViscosity, "0.00001", "feet2/sec"}}, true);
    EXPECT_EQ(CalculateCylinderReynolds(in).result, "5.0000E+05");
    EXPECT_EQ(CalculateNonCylinderReynolds(in).result, "5.0000E+05");
}

struct MessageCase {
    const char* what;
    ConduitMode mode;
    ReynoldsInputs inputs;
    const char* text;
    const char* title;
    Icon icon;
};

TEST_F(ReynoldsNumber, IncompleteOrUnusableInputsGiveTheirMessages) {
    const QString general = GeneralFailureText();
    const std::string generalText = general.toStdString();
    const MessageCase cases[] = {
        {"no geometry", ConduitMode::Cylinder, Inputs({}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "An error has occurred in the Reynolds Number calculation.\r\nCannot perform calculation.", "Error",
         Icon::Exclamation},
        {"zero diameter", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "Geomtric parameters cannot be negative or zero.\r\n", "Geometry Error", Icon::Information},
        {"a lone point reads as zero", ConduitMode::Cylinder,
         Inputs({{kRadius, ".", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "Geomtric parameters cannot be negative or zero.\r\n", "Geometry Error", Icon::Information},
        {"no flow", ConduitMode::Cylinder, Inputs({{kDiameter, "1", "feet"}}, {}, {{0, "1", "feet2/sec"}}),
         "Terminate calculator program.", "Error", Icon::Exclamation},
        {"zero kinematic viscosity", ConduitMode::Cylinder,
         Inputs({{kDiameter, "1", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "0", "feet2/sec"}}),
         "Kinematic viscosity cannot be negative or zero.\r\n", "Fluid Property Error", Icon::Information},
        {"zero dynamic viscosity", ConduitMode::Cylinder,
         Inputs({{kDiameter, "1", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{1, "0", "lbm/s-ft"}}),
         "Dynamic viscosity cannot be negative or zero.\r\n", "Fluid Property Error", Icon::Information},
        {"negative density", ConduitMode::NonCylinder,
         Inputs({{kDiameter, "1", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{1, "1", "lbm/s-ft"}, {2, "-1", "lbm/ft3"}}),
         "Density cannot be negative or zero.\r\n", "Fluid Property Error", Icon::Information},
        {"zero flow", ConduitMode::Cylinder,
         Inputs({{kDiameter, "1", "feet"}}, {{kMassFlow, "0", "lbm/sec"}}, {{1, "1", "lbm/s-ft"}}),
         "Flow data cannot be negative or zero.\r\nCheck value in Flow Data group.", "Flow Data Error",
         Icon::Information},
        {"all three non-circular inputs", ConduitMode::NonCylinder,
         Inputs({{1, "1", "feet"}, {2, "1", "feet"}, {3, "1", "feet2"}}, {{kVelocity, "1", "feet/sec"}},
                {{0, "1", "feet2/sec"}}),
         "An error has occurred in the Reynolds Number calculation.\r\nCannot perform calculation.", "Error",
         Icon::Exclamation},
        {"no non-circular geometry", ConduitMode::NonCylinder, Inputs({}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "An error has occurred in the Reynolds Number calculation.\r\nCannot perform calculation.", "Error",
         Icon::Exclamation},
        {"zero hydraulic diameter", ConduitMode::NonCylinder,
         Inputs({{1, "0", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "Hydraulic diameter cannot be negative or zero.\r\n", "Geometry Error", Icon::Information},
        {"zero perimeter", ConduitMode::NonCylinder,
         Inputs({{2, "0", "feet"}, {3, "1", "feet2"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "Wetted perimeter cannot be negative or zero.\r\n", "Geometry Error", Icon::Information},
        {"zero area", ConduitMode::NonCylinder,
         Inputs({{2, "1", "feet"}, {3, "0", "feet2"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "Flow area cannot be negative or zero.\r\n", "Geometry Error", Icon::Information},
        {"no non-circular flow", ConduitMode::NonCylinder, Inputs({{1, "1", "feet"}}, {}, {{0, "1", "feet2/sec"}}),
         "An error has occurred in the Reynolds Number calculation.\r\n", "Error", Icon::Exclamation},
        // Run-time failures: a non-zero quantity over zero, and every other failure.
        {"nu = mu / rho without the density", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kVelocity, "10", "feet/sec"}}, {{1, "0.001", "lbm/s-ft"}}),
         kDivideByZeroText, "Error", Icon::Information},
        {"a mass flow with nu and no rho: mu = 0", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kMassFlow, "1", "lbm/sec"}}, {{0, "0.00001", "feet2/sec"}}),
         kDivideByZeroText, "Error", Icon::Information},
        {"a volumetric flow through a hydraulic diameter without an area", ConduitMode::NonCylinder,
         Inputs({{1, "0.5", "feet"}}, {{kVolumetricFlow, "1", "ft3/sec"}}, {{0, "0.00001", "feet2/sec"}}),
         kDivideByZeroText, "Error", Icon::Information},
        {"a mass flow through a hydraulic diameter without an area", ConduitMode::NonCylinder,
         Inputs({{1, "0.5", "feet"}}, {{kMassFlow, "1", "lbm/sec"}}, {{1, "0.001", "lbm/s-ft"}}),
         kDivideByZeroText, "Error", Icon::Information},
        {"an area without a perimeter", ConduitMode::NonCylinder,
         Inputs({{3, "1", "feet2"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "0.00001", "feet2/sec"}}),
         kDivideByZeroText, "Error", Icon::Information},
        {"zero over zero: mu / rho with both empty", ConduitMode::Cylinder,
         Inputs({{kDiameter, "0.5", "feet"}}, {{kVelocity, "10", "feet/sec"}}, {}),
         generalText.c_str(), "Error", Icon::Information},
        {"the root of a negative area", ConduitMode::Cylinder,
         Inputs({{kFlowArea, "-1", "feet2"}}, {{kVelocity, "10", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         generalText.c_str(), "Error", Icon::Information},
        // Numbers beyond what the result can hold, and typed numbers beyond single precision: the
        // overflow, once.
        {"beyond the 32-bit range", ConduitMode::NonCylinder,
         Inputs({{1, "1000000", "feet"}}, {{kVelocity, "10000", "feet/sec"}}, {{0, "0.00001", "feet2/sec"}}),
         "Error Number  6 Overflow", "Error", Icon::Information},
        {"beyond single precision", ConduitMode::Cylinder,
         Inputs({{kDiameter, "1e30", "feet"}}, {{kVelocity, "1e30", "feet/sec"}}, {{0, "1e-30", "feet2/sec"}}),
         "Error Number  6 Overflow", "Error", Icon::Information},
        {"a typed diameter beyond single precision", ConduitMode::Cylinder,
         Inputs({{kDiameter, "1e39", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "Error Number  6 Overflow", "Error", Icon::Information},
        {"a typed flow beyond single precision", ConduitMode::NonCylinder,
         Inputs({{1, "1", "feet"}}, {{kVelocity, "-4e38", "feet/sec"}}, {{0, "1", "feet2/sec"}}),
         "Error Number  6 Overflow", "Error", Icon::Information},
        {"a typed property beyond single precision", ConduitMode::Cylinder,
         Inputs({{kDiameter, "1", "feet"}}, {{kVelocity, "1", "feet/sec"}}, {{0, "1e39", "feet2/sec"}}),
         "Error Number  6 Overflow", "Error", Icon::Information},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReynoldsOutcome out = CalculateReynolds(c.mode, c.inputs);
        ASSERT_FALSE(out.ok()) << out.result.toStdString();
        EXPECT_TRUE(out.result.isEmpty());
        EXPECT_EQ(out.message->text, QString::fromLatin1(c.text));
        EXPECT_EQ(out.message->title, QString::fromLatin1(c.title));
        EXPECT_EQ(out.message->icon, c.icon);
    }
    EXPECT_EQ(general, "Error occurred.  Cannot process.");  // said once
    EXPECT_EQ(messages.count(), 0);
}

// Typed numbers and the shown result follow the locale: here decimal commas and "." grouping.
TEST_F(ReynoldsNumber, NumbersFollowTheLocaleOfTheMachine) {
    const kaw::shell::testing::CommaLocale comma;
    const ReynoldsInputs in = Inputs({{kDiameter, "0,5", "feet"}}, {{kVelocity, "10", "feet/sec"}},
                                     {{kKinematicViscosity, "0,00001", "feet2/sec"}});
    EXPECT_EQ(CalculateCylinderReynolds(in).result, "500.000");
    ReynoldsInputs scientific = in;
    scientific.scientific = true;
    EXPECT_EQ(CalculateNonCylinderReynolds(scientific).result, "5,0000E+05");
}

// A unit that its factor function does not list: the function's warning, and the number is used
// as if it were in the working unit.
TEST_F(ReynoldsNumber, AnUnknownUnitWarnsAndCountsAsTheWorkingUnit) {
    const ReynoldsInputs in = Inputs({{kDiameter, "0.5", "furlongs"}}, {{kVelocity, "10", "feet/sec"}},
                                     {{kKinematicViscosity, "0.00001", "feet2/sec"}});
    const ReynoldsOutcome out = CalculateCylinderReynolds(in);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.result, "500,000");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("An incorrect set of units was passed to the length"));
    EXPECT_TRUE(messages.last().text.endsWith("furlongs"));
}

}  // namespace
