// The results lines of complete calculations, text for text, from independently computed values.
#include "pipe/ResultsText.h"

#include "pipe/Solutions.h"
#include "pipe/tests/PipeTestSupport.h"
#include "shell/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::pipe;
using kaw::shell::FormatReportNumber;

namespace {

constexpr double kGc = 32.17404;
QString F(double x) { return FormatReportNumber(static_cast<float>(x)); }
// Hazen-Williams C for Darcy f: V = 0.55 C D^0.63 S^0.54 with S = f / D x V^2 / (2 g_c).
double HazenWilliamsC(double f, double d, double v) { return v / (0.55 * std::pow(d, 0.63) * std::pow(f / d * v * v / (2 * kGc), 0.54)); }

class ResultsTextTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetSystemData(); }
    static QStringList Calculate(const IPipeInputs& in) {
        SetUpCalculationPipe(in);
        QStringList lines;
        EXPECT_TRUE(SolveSelectedUnknown(in, lines));
        return lines;
    }
};

// Unknown pressure drop; velocity typed; absolute roughness; round pipe; no material; laminar oil.
TEST_F(ResultsTextTest, PressureDropOfALaminarOilLine) {
    PipeInputValues in;
    in.SetDesignOutputUnits();
    in.SelectOption(PipeOption::Unknowns, kUnknownPressureDrop).SelectOption(PipeOption::Flow, 0).SelectOption(PipeOption::DP, 1);
    in.SetBox(PipeBox::Flow, "5").SetCombo(PipeCombo::FlowUnits, "feet/sec");
    in.SetBox(PipeBox::InnerDiameter, "2.067").SetCombo(PipeCombo::InnerDiameter, "inches");
    in.SetBox(PipeBox::Length, "100").SetCombo(PipeCombo::Length, "feet");
    in.SetBox(PipeBox::Density, "55").SetCombo(PipeCombo::DensityUnits, "lbm/ft3");
    in.SetBox(PipeBox::Viscosity, "100").SetCombo(PipeCombo::ViscosityUnits, "centipoise");
    in.SetCombo(PipeCombo::RoughnessType, "Absolute Roughness", 0);
    in.SetBox(PipeBox::Roughness, "0.0018").SetCombo(PipeCombo::RoughnessUnits, "inches");
    in.SetCombo(PipeCombo::Geometry, "Cylindrical Pipe", 0).SetCombo(PipeCombo::Material, "(UNSPECIFIED)");
    in.SetBox(PipeBox::TotalLosses, "0.5").SetCombo(PipeCombo::DP, "psid");

    const double d = 2.067 / 12, a = M_PI / 4 * d * d, mu = 100 * 6.7197e-4, re = 55 * 5 * d / mu, f = 64 / re;
    const double dp = (f * 100 / d + 0.5) * 55 * 25 / (2 * kGc) / 144;
    const QStringList expected = {
        "  Delta Pressure = " + F(dp) + " psid",
        "  Delta Head = " + F(dp * 144 / 55) + " feet",
        " ",
        "Input Data",
        "  Velocity = 5 feet/sec",
        "  Vol. Flow Rate = " + F(5 * a) + " ft3/sec",
        "  Mass Flow Rate = " + F(5 * 55 * a) + " lbm/sec",
        "  Reynolds Number = " + F(re),
        " ",
        "  Friction Model: Absolute Roughness",
        "  Absolute Roughness = 0.0018 inches",
        "  Relative Roughness = " + F(0.0018 / 2.067),
        "  Friction Factor = " + F(f),
        "  Hazen-Williams Factor = " + F(HazenWilliamsC(f, d, 5)),
        " ",
        "  Geometry: Cylindrical Pipe",
        "  Diameter = 2.067 inches",
        "  Area = " + F(a) + " feet2",
        "  Wetted Perimeter = " + F(M_PI * 2.067) + " inches",
        " ",
        "  Length = 100 feet",
        " ",
        "  Density = 55 lbm/ft3",
        "  Dynamic Viscosity = 100 centipoise",
        " ",
        "  K factor from fittings = .5",
    };
    EXPECT_EQ(Calculate(in), expected);
}

// Unknown length; mass flow typed; head typed; Hazen-Williams; square duct; a material.
TEST_F(ResultsTextTest, LengthOfAWaterDuct) {
    PipeInputValues in;
    in.SetDesignOutputUnits();
    in.SelectOption(PipeOption::Unknowns, kUnknownLength).SelectOption(PipeOption::Flow, 2).SelectOption(PipeOption::DP, 0);
    in.SetBox(PipeBox::DP, "10").SetCombo(PipeCombo::DP, "feet").SetCombo(PipeCombo::Length, "feet");
    in.SetBox(PipeBox::Flow, "2").SetCombo(PipeCombo::FlowUnits, "lbm/sec");
    in.SetBox(PipeBox::InnerDiameter, "0.1").SetCombo(PipeCombo::InnerDiameter, "feet");
    in.SetBox(PipeBox::NonCylinder1, "0.01").SetCombo(PipeCombo::NonCylinder1, "feet2");
    in.SetBox(PipeBox::NonCylinder2, "0.4").SetCombo(PipeCombo::NonCylinder2, "feet");
    in.SetBox(PipeBox::Density, "62.37").SetCombo(PipeCombo::DensityUnits, "lbm/ft3");
    in.SetBox(PipeBox::Viscosity, "1.12").SetCombo(PipeCombo::ViscosityUnits, "centipoise");
    in.SetCombo(PipeCombo::RoughnessType, "Hazen-Williams Factor", 3).SetBox(PipeBox::Roughness, "120");
    in.SetCombo(PipeCombo::Geometry, "Noncylindrical Pipe", 2);
    in.SetCombo(PipeCombo::Material, "Steel").SetCombo(PipeCombo::Size, "2").SetCombo(PipeCombo::Type, "Sch 40");
    in.SetBox(PipeBox::TotalLosses, "1.5");

    const double d = 0.1, a = 0.01, rho = 62.37, w = 2, v = w / (rho * a), re = w * d / (a * 1.12 * 6.7197e-4);
    // Darcy f of the Hazen-Williams law V = 0.55 C D^0.63 S^0.54 with S = f / D V^2 / (2 g_c).
    const double s = std::pow(v / (0.55 * 120 * std::pow(d, 0.63)), 1 / 0.54), f = s * d * 2 * kGc / (v * v);
    const double length = (10 * 2 * kGc / (v * v) - 1.5) * d / f;
    const QStringList expected = {
        "  Length = " + F(length) + " feet",
        " ",
        "Input Data",
        "  Delta Pressure = " + F(10 * rho / 144) + " psid",
        "  Delta Head = " + F(10) + " feet",
        " ",
        "  Velocity = " + F(v) + " feet/sec",
        "  Vol. Flow Rate = " + F(w / rho) + " ft3/sec",
        "  Mass Flow Rate = 2 lbm/sec",
        "  Reynolds Number = " + F(re),
        " ",
        "  Friction Model: Hazen-Williams Factor",
        "  Hazen-Williams Factor = 120",
        "  Friction Factor = " + F(f),
        " ",
        "  Geometry: Noncylindrical Pipe",
        "  Hydraulic Diameter = 0.1 feet",
        "  Area = 0.01 feet2",
        "  Wetted Perimeter = 0.4 feet",
        "  Steel 2 Sch 40",
        " ",
        "  Density = 62.37 lbm/ft3",
        "  Dynamic Viscosity = 1.12 centipoise",
        " ",
        "  K factor from fittings = 1.5",
    };
    EXPECT_EQ(Calculate(in), expected);
}

TEST(GeneralNumberText, Forms) {
    struct Case { float v; const char* text; } cases[] = {
        {0, "0"}, {0.5f, ".5"}, {-0.25f, "-.25"}, {12.5f, "12.5"}, {1234567, "1234567"}, {1.5e7f, "1.5E+07"},
        {1e-8f, "1E-08"}, {0.1234567f, ".1234567"}, {1e7f, "1E+07"}, {0.0001f, ".0001"}, {9.9e-5f, "9.9E-05"},
        {123.4567f, "123.4567"}};
    for (const Case& c : cases) EXPECT_EQ(GeneralNumberText(c.v), c.text) << c.v;
}

TEST(GeneralNumberText, DoubleKeepsFifteenDigits) {
    struct Case { double v; const char* text; } cases[] = {
        {8314.3 / double(28.9644f), "287.052388107301"}, {0.5, ".5"}, {1e7, "10000000"}, {1e15, "1E+15"},
        {0.0001, ".0001"}, {-2.5e-5, "-2.5E-05"}};
    for (const Case& c : cases) EXPECT_EQ(GeneralDoubleText(c.v), c.text) << c.v;
}

}  // namespace
