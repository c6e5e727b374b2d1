// External-flow correlations against their published equations. Every expected value was evaluated
// independently from the published formula with full-precision exponents in
// heattransfer/tests/forced_convection_references.py (/usr/bin/python3), not taken from this code.
#include "heattransfer/ExternalFlowNusselt.h"

#include "platform/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::heattransfer;

namespace {

// A gas with the wall at the bulk temperature, so that every property-ratio correction is 1.
// (Temperatures in F, viscosities in lbm/(ft hr), wall Prandtl number, phase.)
FluidWallValues Gas() { return {100, 100, 0.05, 0.05, 0.7, false}; }

// A liquid whose bulk viscosity is `ratio` times the wall's.
FluidWallValues Liquid(double viscosityRatio, double wallPrandtl) {
    return {100, 100, viscosityRatio * 0.05, 0.05, wallPrandtl, true};
}

ForcedConvectionResult Call(int number, double re, double pr, const FluidWallValues& fluid = Gas(), double angle = 90,
                       bool showWarnings = true) {
    return ExternalFlowNusselt(showWarnings, number, pr, re, angle, fluid);
}

struct NusseltCase {
    int number;
    double re, pr;
    FluidWallValues fluid;
    double expected;
    const char* source;
};

TEST(ExternalFlowNusselt, PublishedFormsGiveTheirValues) {
    const NusseltCase cases[] = {
        {1, 1e5, 0.7, Gas(), 361.4189362, "Gnielinski plate: blend of Baehr laminar 186.44 and Schlichting turbulent 309.62"},
        {1, 1e6, 0.7, Gas(), 1968.441744, "Gnielinski plate blend"},
        {1, 5e4, 7.0, Liquid(1, 7), 544.5297436, "Gnielinski plate blend, Pr 7"},
        {8, 1e6, 0.7, Gas(), 1275.248962, "Kreith 3rd ed.: 0.036 Pr^1/3 (Re^0.8 - 23,200)"},
        {8, 1e5, 0.7, Gas(), -421.9319816, "Kreith 3rd ed., returned negative as it is"},
        {2, 1e4, 0.7, Gas(), 81.68716816, "laminar plate, uniform heat flux: 0.92 Re^1/2 Pr^1/3"},
        {3, 1e4, 0.7, Gas(), 104.4085781, "Gnielinski cylinder on pi d/2: 0.3 + blend(Re_d pi/2)"},
        {3, 0.5, 0.7, Gas(), 0.614408531, "creeping flow past a cylinder: 0.75 (Re_l Pr)^1/3"},
        {3, 1.0 / kCylinderLengthScaleFactor, 0.7, Gas(), 0.8920018732, "Re_l exactly 1 takes the blend, not Stokes"},
        {4, 1e4, 0.7, Gas(), 80.40577698, "Gnielinski sphere: 2 + blend(Re)"},
        {4, 1.0, 0.7, Gas(), 2.592001873, "sphere at Re 1 takes 2 + blend, not Stokes"},
        {4, 0.5, 0.7, Gas(), 0.7117771719, "creeping flow past a sphere: 1.01 (Re Pr)^1/3"},
        {6, 1e4, 7.0, Liquid(3, 7), 183.5843669, "Vliet and Leppert (1961), mu_b/mu_w 3"},
        {7, 1e4, 0.7, Gas(), 61.58109741, "Whitaker sphere (Whitaker's 2/3 exponent gives 60.83)"},
        {5, 1e4, 1.0, Liquid(3, 1), 90.4377181, "Whitaker cylinder, mu_b/mu_w 3 (Re^2/3 gives 89.30)"},
    };
    for (const NusseltCase& c : cases) {
        const ForcedConvectionResult r = Call(c.number, c.re, c.pr, c.fluid, 90, false);
        ASSERT_TRUE(r.nusselt.has_value()) << c.source;
        EXPECT_NEAR(*r.nusselt, c.expected, 1e-6 * std::fabs(c.expected))
            << "correlation " << c.number << ", Re " << c.re << ", Pr " << c.pr << ": " << c.source;
        EXPECT_FALSE(r.message.isFatal());
    }
}

TEST(ExternalFlowNusselt, OneThirdIsASinglePrecisionQuotient) {
    // 0.92 Re^1/2 Pr^1/3 at Pr 1000: 920.0000631 with 1/3 as a float quotient, 920 exactly with 1/3.
    EXPECT_NEAR(*Call(2, 1e4, 1000).nusselt, 920.0000631, 2e-8 * 920);
}

TEST(ExternalFlowNusselt, CylinderNusseltIsOnHalfTheCircumference) {
    const ForcedConvectionResult r = Call(3, 1e4, 0.7);
    EXPECT_DOUBLE_EQ(r.lengthScaleFactor, 3.141593 / 2);
    EXPECT_NEAR(*r.nusselt / r.lengthScaleFactor, 66.46856523, 1e-5);  // on the diameter
    // The window's coefficient: h = Nu k / (pi/2 d), the same for the user's point and the sweep.
    EXPECT_NEAR(HeatTransferCoefficient(*r.nusselt, 0.015, 0.1, r.lengthScaleFactor), 66.46856523 * 0.015 / 0.1, 1e-6);
    // Every other correlation is on the length as entered.
    for (int number : {1, 2, 4, 5, 6, 7, 8}) EXPECT_EQ(Call(number, 1e4, 0.7).lengthScaleFactor, 1.0) << number;
}

TEST(ExternalFlowNusselt, InclinedCylinderFactorFollowsTheTable) {
    // Hemisphere handbook table, linear between its angles.
    EXPECT_NEAR(InclinedCylinderFactor(45), 0.805, 1e-12);
    EXPECT_NEAR(InclinedCylinderFactor(25), 0.565, 1e-12);
    EXPECT_NEAR(InclinedCylinderFactor(80), 1.00, 1e-12);
    EXPECT_NEAR(InclinedCylinderFactor(20), 0.50, 1e-12);
    EXPECT_NEAR(InclinedCylinderFactor(60), 0.95, 1e-12);
    EXPECT_EQ(InclinedCylinderFactor(90), 1.0);
    // The engine applies it to the whole cylinder value.
    const double across = *Call(3, 1e4, 0.7, Gas(), 90).nusselt;
    EXPECT_NEAR(*Call(3, 1e4, 0.7, Gas(), 45).nusselt, 0.805 * across, 1e-9 * across);
    EXPECT_NEAR(*Call(3, 1e4, 0.7, Gas(), 25).nusselt, 0.565 * across, 1e-9 * across);
}

TEST(ExternalFlowNusselt, PropertyRatioCorrectsOnlyTheGnielinskiForms) {
    // Gnielinski: (T_b/T_w)^0.12 in deg R for gases, (Pr/Pr_w)^0.25 for liquids.
    FluidWallValues heated = Gas();
    heated.wallTemperature = 200;
    const FluidWallValues liquid = Liquid(1, 4);
    for (int number : {1, 2, 3, 4}) {
        const double pr = 7.0;
        const double plain = *Call(number, 1e4, pr, Liquid(1, pr)).nusselt;
        EXPECT_NEAR(*Call(number, 1e4, pr, heated).nusselt / plain, 0.9804662195, 1e-9) << number;
        EXPECT_NEAR(*Call(number, 1e4, pr, liquid).nusselt / plain, 1.150163317, 1e-9) << number;
    }
    // Correlations 5 to 8 carry their own viscosity ratio or none.
    for (int number : {5, 6, 7, 8})
        EXPECT_DOUBLE_EQ(*Call(number, 3e5, 7.0, heated).nusselt, *Call(number, 3e5, 7.0, Gas()).nusselt) << number;
}

TEST(ExternalFlowNusselt, WhitakerViscosityRatioIsBulkOverWall) {
    // With mu_b/mu_w = 3 the correction is 3^0.25 = 1.316; wall over bulk would give 0.760.
    for (int number : {5, 7}) {
        const double plain = *Call(number, 1e4, 1.0, Liquid(1, 1)).nusselt;
        const double offset = number == 7 ? 2.0 : 0.0;
        const double viscous = *Call(number, 1e4, 1.0, Liquid(3, 1)).nusselt;
        EXPECT_NEAR((viscous - offset) / (plain - offset), std::pow(3.0, 0.25), 1e-12) << number;
    }
}

TEST(ExternalFlowNusselt, WarningsTellTheNumberAndTheRange) {
    const QString reTail = QStringLiteral(
        ".  The Re will be used according to the user input and has not been set to the min or max correlation value "
        "for this calculation.");
    // The Gnielinski plate shows Re itself.
    ForcedConvectionResult r = Call(1, 9.9, 0.7);
    EXPECT_EQ(r.message.text,
              QStringLiteral("The Reynolds Number is  9.9 and is outside the correlation range of 10 < Re < 1.E+07") + reTail);
    EXPECT_EQ(r.message.title, QStringLiteral("Reynolds Number Outside Correlation Range"));
    EXPECT_TRUE(Call(1, 10, 0.7).message.isEmpty());
    EXPECT_TRUE(Call(1, 1e7, 0.7).message.isEmpty());
    // The others show the integer part.
    r = Call(7, 3.2, 0.7);
    EXPECT_EQ(r.message.text,
              QStringLiteral("The Reynolds Number is  3 and is outside the correlation range of 3.5 < Re < 76,000") + reTail);
    EXPECT_TRUE(Call(7, 76000, 0.7).message.isEmpty());
    // The Prandtl number cut to three decimals, without its leading zero.
    r = Call(4, 1e3, 0.59999);
    EXPECT_EQ(r.message.text, QStringLiteral(
        "The fluid Prandtl Number is  .599 and is outside the correlation range of 0.6 < Pr < 1,000.  The Pr will be "
        "used according to the user input and has not been set to the min or max correlation value for this "
        "calculation."));
    EXPECT_EQ(r.message.title, QStringLiteral("Prandtl Number Outside Correlation Range"));
    // Both out of range: the Reynolds warning replaces the Prandtl one.
    r = Call(1, 9.9, 0.3);
    EXPECT_EQ(r.message.title, QStringLiteral("Reynolds Number Outside Correlation Range"));
    EXPECT_TRUE(r.message.text.startsWith(QStringLiteral("The Reynolds Number is  9.9 ")));
    // The sweep asks for no warnings.
    EXPECT_TRUE(Call(1, 9.9, 0.3, Gas(), 90, false).message.isEmpty());
    EXPECT_TRUE(Call(8, 1e5, 0.7, Gas(), 90, false).message.isEmpty());
}

TEST(ExternalFlowNusselt, KreithPlateWarnsOfErroneousValuesBelowTwoHundredThousand) {
    const ForcedConvectionResult r = Call(8, 1e5, 0.7);
    EXPECT_LT(*r.nusselt, 0);
    EXPECT_EQ(r.message.text, QStringLiteral(
        "The Reynolds Number is  100000 and is outside the correlation range of Re >> 500,000.  The Re will be used "
        "according to the user input and has not been set to the min or max correlation value for this calculation.  "
        "HOWEVER, ERRONEOUS VALUES AND EVEN NEGATIVE Nu and h CAN BE EXPECTED."));
    EXPECT_TRUE(Call(8, 200000, 0.7).message.isEmpty());
    EXPECT_TRUE(Call(8, 200000, 5000).message.isEmpty());  // no Prandtl test
}

TEST(ExternalFlowNusselt, FailuresGiveTheFatalMessageInsteadOfANumberOrAWarning) {
    // A liquid whose wall Prandtl number was never set: a division by zero in the correction; the
    // Reynolds warning of Re 9.9 gives way to the fatal message, shown even in a sweep.
    for (bool showWarnings : {true, false}) {
        const ForcedConvectionResult r = Call(1, 9.9, 0.7, Liquid(1, 0), 90, showWarnings);
        EXPECT_TRUE(r.message.isFatal());
        EXPECT_EQ(r.message.text, FatalCalculationText());
        EXPECT_EQ(r.message.title, QStringLiteral("Fatal Error Detected"));
        EXPECT_FALSE(r.nusselt.has_value());
    }
    // A gas with the wall at absolute zero.
    FluidWallValues cold = Gas();
    cold.wallTemperature = -459.67;
    EXPECT_TRUE(Call(2, 1e4, 0.7, cold).message.isFatal());
    // A Whitaker form with no wall viscosity, and a negative Reynolds number under a square root.
    FluidWallValues noWall = Gas();
    noWall.wallViscosity = 0;
    EXPECT_TRUE(Call(5, 1e4, 0.7, noWall).message.isFatal());
    EXPECT_TRUE(Call(4, -5, 0.7).message.isFatal());
}

TEST(ExternalFlowNusselt, UnknownCorrelationNumbersComputeNothing) {
    for (int number : {0, 9, -1}) {
        const ForcedConvectionResult r = Call(number, 1e4, 0.7);
        EXPECT_FALSE(r.nusselt.has_value()) << number;
        EXPECT_TRUE(r.message.isEmpty()) << number;
        EXPECT_EQ(r.lengthScaleFactor, 1.0);
    }
}

TEST(WarningNumberText, WritesTheGeneralFormWithASignPosition) {
    EXPECT_EQ(WarningNumberText(9.9), QStringLiteral(" 9.9"));
    EXPECT_EQ(WarningNumberText(2000000), QStringLiteral(" 2000000"));
    EXPECT_EQ(WarningNumberText(0.123), QStringLiteral(" .123"));
    EXPECT_EQ(WarningNumberText(-421.5), QStringLiteral("-421.5"));
    EXPECT_EQ(WarningNumberText(-0.5), QStringLiteral("-.5"));
    EXPECT_EQ(WarningNumberText(0), QStringLiteral(" 0"));
    EXPECT_EQ(WarningNumberText(1e15), QStringLiteral(" 1E+15"));
    EXPECT_EQ(WarningNumberText(1e-5), QStringLiteral(" 1E-05"));
    EXPECT_EQ(WarningNumberText(123456789012345.0), QStringLiteral(" 123456789012345"));
    EXPECT_EQ(WarningNumberText(PrandtlCutToThreeDecimals(0.12345)), QStringLiteral(" .123"));
    EXPECT_EQ(WarningNumberText(PrandtlCutToThreeDecimals(0.7)), QStringLiteral(" .7"));
}

}  // namespace
