// Internal-flow correlations against their published equations. Every expected value was evaluated
// independently from the published formula in heattransfer/tests/forced_convection_references.py
// (/usr/bin/python3, with python3-fluids for the coil transition), not taken from this code.
#include "heattransfer/InternalFlowNusselt.h"

#include "platform/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::heattransfer;

namespace {

// The references take Gnielinski's exponent 2/3 exactly; the program carries it as 0.66667, which
// moves a Gnielinski value by less than 2E-05 of itself for Pr up to 100.
constexpr double kGnielinskiTolerance = 3e-5;

// A gas cooled by the wall (T_b > T_w): no wall correction, and the call ends there.
// (Temperatures in F, viscosities in lbm/(ft hr), wall Prandtl number, phase.)
FluidWallValues CooledGas(double viscosityRatio = 1) { return {200, 100, viscosityRatio * 0.05, 0.05, 0.7, false}; }

// A liquid with bulk/wall viscosity ratio `viscosityRatio` and bulk/wall Prandtl ratio
// `prandtlRatio` at the bulk Prandtl number pr: ratios of 1 make every correction exactly 1.
FluidWallValues Liquid(double pr, double viscosityRatio = 1, double prandtlRatio = 1) {
    return {200, 100, viscosityRatio * 0.05, 0.05, pr / prandtlRatio, true};
}

ForcedConvectionResult Call(int number, double re, double pr, double ratio, const FluidWallValues& fluid,
                       const DuctGeometry& geometry = {}, bool showWarnings = true) {
    return InternalFlowNusselt(showWarnings, number, pr, re, ratio, fluid, geometry);
}

double Nu(int number, double re, double pr, double ratio, const FluidWallValues& fluid, const DuctGeometry& geometry = {}) {
    const ForcedConvectionResult r = Call(number, re, pr, ratio, fluid, geometry);
    EXPECT_FALSE(r.message.isFatal()) << "correlation " << number << ", Re " << re << ", Pr " << pr;
    return r.nusselt.value_or(NAN);
}

struct NusseltCase {
    int number;
    double re, pr, ratio;
    FluidWallValues fluid;
    double expected;
    const char* source;
};

TEST(InternalFlowNusselt, PipeAndTubeFormsGiveTheirPublishedValues) {
    const NusseltCase cases[] = {
        {10, 1e5, 0.7, 0, CooledGas(), 199.4192378, "Dittus-Boelter 0.023 Re^0.8 Pr^0.4"},
        {10, 1e5, 5.0, 0, CooledGas(), 437.8404059, "Dittus-Boelter, n = 0.4 for cooling too"},
        {1, 1e4, 5.0, 0, CooledGas(), 70.54469924, "Gnielinski, Konakov f, 1.01 x 69.846 for L/D 1000"},
        {1, 1e5, 0.7, 0, CooledGas(), 180.1607372, "Gnielinski, Konakov f, L/D 1000"},
        {1, 5000, 3.0, 0, CooledGas(), 29.92586887, "transition: Gnielinski exceeds the laminar 4.815"},
        {11, 5e4, 5.0, 0, CooledGas(2), 248.907533, "Colburn x (mu/mu_w)^0.14 (original 0.027 gives 292.20)"},
        {14, 2e4, 3.0, 20, CooledGas(), 102.7787839, "Colburn x (1 + (D/L)^0.7), L/D 20"},
        {1, 0.01, 0.7, 0, Liquid(0.7), 3.660000727, "(3.66^3 + 1.61^3 Gz)^1/3, Gz -> 0"},
        {1, 1000, 5.0, 50, CooledGas(), 7.754834284, "(3.66^3 + 1.61^3 Gz)^1/3, Gz 100 (Hausen 7.248)"},
        {1, 100, 0.7, 0, Liquid(0.7), 3.667254904, "(3.66^3 + 1.61^3 Gz)^1/3, long pipe Gz 0.07"},
        {2, 1000, 0.7, 0, CooledGas(), 4.36, "fully developed, uniform heat flux"},
        {2, 1000, 2.1, 10, CooledGas(), 11.60847957, "1.953 Gz^1/3, Gz 210"},
        {6, 3000, 5.0, 0.05, Liquid(5), 32.62166428, "coil, Schmidt laminar"},
        {6, 1e4, 5.0, 0.05, Liquid(5), 77.43806993, "coil, transition between Re_crit and 22,000"},
        {6, 5e4, 5.0, 0.05, Liquid(5), 356.5890966, "coil, Gnielinski turbulent, Mishra-Gupta f"},
        {6, 7437.629586198897, 5.0, 0.05, Liquid(5), 56.51230595, "coil at Re_crit: the laminar value"},
        {6, 22000, 5.0, 0.05, Liquid(5), 175.4368474, "coil at 22,000: the turbulent value"},
        {12, 50000, 0.01, 0, Liquid(0.01), 7.507027712, "Lubarsky-Kaufman 0.625 Pe^0.4, Pe 500"},
        {13, 50000, 0.01, 0, Liquid(0.01), 7.606749765, "4 + 0.025 Pe^0.8, Pe 500"},
    };
    for (const NusseltCase& c : cases)
        EXPECT_NEAR(Nu(c.number, c.re, c.pr, c.ratio, c.fluid), c.expected, kGnielinskiTolerance * c.expected)
            << "correlation " << c.number << ", Re " << c.re << ", Pr " << c.pr << ": " << c.source;
}

// A short pipe takes the larger of its reference text's terms at every Gz, not only below Gz 0.1;
// a long pipe keeps its one value. Where a developing-flow term wins, the heat-flux pipe does not
// say that the long-pipe correlation was used.
TEST(InternalFlowNusselt, ShortPipesTakeTheLargerOfTheirReferenceTermsAtEveryGz) {
    struct ShortPipeCase {
        int number;
        double re, pr, ratio, expected;
        const char* source;
    };
    const ShortPipeCase cases[] = {
        {1, 2000, 2.5, 5, 18.02373297, "Gz 1000: Pohlhausen 0.664 Gz^0.5 / Pr^1/6 (the combined value alone 16.163)"},
        {1, 20, 2.5, 5, 4.552699383, "Gz 10: Stephan 3.66 + 0.19 Gz^0.8 / (1 + 0.117 Gz^0.467)"},
        {1, 2000, 2.5, 0, 4.119209894, "long pipe, Gz 5: (3.66^3 + 1.61^3 Gz)^1/3 alone"},
        {2, 2000, 0.7, 1.4, 22.28358556, "Gz 1000: Pohlhausen (1.953 Gz^1/3 alone 19.53)"},
        {2, 2000, 0.01, 0.4, 10.11547812, "Gz 50 between the regimes: Pohlhausen (1.953 Gz^1/3 alone 7.195)"},
        {2, 2000, 0.01, 0, 4.36, "long pipe, Gz 0.02"},
    };
    for (const ShortPipeCase& c : cases) {
        const ForcedConvectionResult r = Call(c.number, c.re, c.pr, c.ratio, Liquid(c.pr));
        EXPECT_NEAR(r.nusselt.value_or(NAN), c.expected, 1e-8 * c.expected) << c.number << ": " << c.source;
        EXPECT_TRUE(r.message.isEmpty()) << c.number << ": " << c.source << ": " << r.message.text.toStdString();
    }
}

TEST(InternalFlowNusselt, CoilTransitionStartsAtSchmidtsCriticalNumber) {
    // fluids.friction.helical_transition_Re_Schmidt(1, 20) = 7437.629586198897
    EXPECT_NEAR(HelicalCoilCriticalReynolds(0.05), 7437.629586198897, 1e-8);
}

TEST(InternalFlowNusselt, AnnulusUsesItsRadiusRatioAndLength) {
    // ID = OD: NuLong 4.86 (inner or outer wall), 7.575 (both walls), F 1.14; Gz -> 0 and Gz = 1.
    DuctGeometry equal{0.1, 1.0, 1.0, 1e12};
    for (int number : {3, 4})
        EXPECT_NEAR(Nu(number, 1, 1, 0, CooledGas(), equal), 4.86, 1e-8) << number;
    EXPECT_NEAR(Nu(5, 1, 1, 0, CooledGas(), equal), 7.575, 1e-8);
    equal.length = 10;  // Gz = Re Pr Dh / L = 1
    for (int number : {3, 4})
        EXPECT_NEAR(Nu(number, 100, 1, 0, CooledGas(), equal), 5.053912265, 1e-8) << number;
    EXPECT_NEAR(Nu(5, 100, 1, 0, CooledGas(), equal), 7.768912265, 1e-8);
    // ri 0.5, heated inner wall: laminar at Gz 125/3; K times Gnielinski at L/D 120 from Re 2300 on.
    const DuctGeometry half{0.5, 0.5, 1.0, 60};
    EXPECT_NEAR(Nu(3, 1000, 5, 0, CooledGas(), half), 8.446448889, 1e-7);
    EXPECT_NEAR(Nu(3, 2e4, 5, 0, CooledGas(), half), 129.4783487, kGnielinskiTolerance * 129.5);
    EXPECT_NEAR(Nu(3, 2300, 5, 0, CooledGas(), half), 13.83611771, kGnielinskiTolerance * 13.84);
}

// Plates 0.5 in apart (Dh 1 in), 2 ft long; Re_Dh 200, Pr 5, k 0.35 Btu/(hr ft F).
constexpr double kSpacing = 0.5 / 12, kDh = 1.0 / 12, kConductivity = 0.35;
const DuctGeometry kPlates{kDh, 0, 0, 2.0};

double PlateCoefficient(int number, double re, double pr, const FluidWallValues& fluid = CooledGas()) {
    const ForcedConvectionResult r = Call(number, re, pr, kSpacing, fluid, kPlates);
    EXPECT_TRUE(r.nusselt.has_value());
    return HeatTransferCoefficient(r.nusselt.value_or(NAN), kConductivity, kDh, r.lengthScaleFactor);
}

TEST(InternalFlowNusselt, PlateDuctsGiveShahAndLondonsFullyDevelopedCoefficients) {
    // Shah and London: Nu_Dh 7.541 (wall temperature) and 8.235 (heat flux), h = Nu_Dh k / Dh.
    // Forming Gz and h with Dh instead of the spacing gives 15.88, half the published 31.67.
    EXPECT_NEAR(PlateCoefficient(7, 200, 5), 7.541 * kConductivity / kDh, 0.003 * 31.6722);
    EXPECT_NEAR(PlateCoefficient(8, 1e-6, 5), 7.541 * kConductivity / kDh, 0.003 * 31.6722);
    EXPECT_NEAR(PlateCoefficient(9, 200, 5), 8.235 * kConductivity / kDh, 0.001 * 34.587);
    // The Nusselt number is on the spacing: the window divides by s, at every point of a sweep.
    const ForcedConvectionResult r = Call(7, 200, 5, kSpacing, CooledGas(), kPlates);
    EXPECT_NEAR(r.lengthScaleFactor, 0.5, 1e-15);
    EXPECT_NEAR(HeatTransferCoefficient(*r.nusselt, kConductivity, kDh, r.lengthScaleFactor),
                *r.nusselt * kConductivity / kSpacing, 1e-12);
}

TEST(InternalFlowNusselt, PlateDuctsSwitchAtPeConOnTheSpacing) {
    // Re_Dh 600: Gz on Dh would be 125 (the power law); PeCon = 300 x 5 x s/L = 31.25 keeps 3.78.
    EXPECT_EQ(Nu(7, 600, 5, kSpacing, CooledGas(), kPlates), 3.78);
    EXPECT_EQ(Nu(9, 600, 5, kSpacing, CooledGas(), kPlates), 4.12);
    // PeCon exactly 100 (s 0.5 ft, L 1 ft, Re_Dh 400, Pr 1) takes the power law, just below it not.
    const DuctGeometry plates{1.0, 0, 0, 1.0};
    EXPECT_NEAR(Nu(7, 400, 1, 0.5, CooledGas(), plates), 6.813852408, 1e-8);  // 1.468 x 100^1/3
    EXPECT_NEAR(Nu(9, 400, 1, 0.5, CooledGas(), plates), 8.23882018, 1e-8);   // 1.775 x 100^1/3
    EXPECT_EQ(Nu(7, 399.99, 1, 0.5, CooledGas(), plates), 3.78);
    EXPECT_EQ(Nu(9, 399.99, 1, 0.5, CooledGas(), plates), 4.12);
}

TEST(InternalFlowNusselt, PlateDuctCorrectionsAndWarnings) {
    // Short duct above Pr 1000 warns; a liquid gets the laminar viscosity correction.
    ForcedConvectionResult r = Call(8, 200, 1500, kSpacing, CooledGas(), kPlates);
    EXPECT_EQ(r.message.text, QStringLiteral(
        "The fluid Prandtl Number is  1500 and is outside the correlation range of 0.1 < Pr < 1,000.  The Pr will be "
        "used according to the user input and has not been set to the min or max correlation value for this "
        "calculation."));
    const double gas = *r.nusselt;
    EXPECT_NEAR(Nu(8, 200, 1500, kSpacing, Liquid(1500, 2), kPlates), gas * std::pow(2.0, 0.14), 1e-12 * gas);
    // A viscosity ratio of 0.003 ends the call with the plain value and no warning.
    r = Call(8, 200, 1500, kSpacing, Liquid(1500, 0.003), kPlates);
    EXPECT_DOUBLE_EQ(*r.nusselt, gas);
    EXPECT_TRUE(r.message.isEmpty());
    // A gas gets no correction whatever the temperatures.
    FluidWallValues heated = CooledGas();
    heated.wallTemperature = 400;
    EXPECT_DOUBLE_EQ(Nu(7, 200, 5, kSpacing, heated, kPlates), 3.78);
}

TEST(InternalFlowNusselt, RegimeBoundaries) {
    // Re 2300 takes the transition rule (the larger of laminar and Gnielinski, no viscosity
    // correction); just below, the laminar value times (mu_b/mu_w)^0.14. Pr 100, mu_b/mu_w 2.
    EXPECT_NEAR(Nu(1, 2300, 100, 0, Liquid(100, 2)), 37.88942964, kGnielinskiTolerance * 37.89);
    EXPECT_NEAR(Nu(1, 2299.999, 100, 0, Liquid(100, 2)), 11.05157918, 1e-7);
    // Re 10000 takes Gnielinski even where the laminar value is larger (Pr 0.01, L/D 0.5).
    for (int number : {1, 2}) {
        EXPECT_NEAR(Nu(number, 1e4, 0.01, 0.5, Liquid(0.01)), 3.799672741, kGnielinskiTolerance * 3.8) << number;
        EXPECT_GT(Nu(number, 9999.99, 0.01, 0.5, Liquid(0.01)), 9.5) << number;
    }
    // Gz exactly 0.1: L/D 10 warns and keeps the combined value, L/D 5 takes the largest of three.
    ForcedConvectionResult r = Call(1, 10, 0.1, 10, Liquid(0.1));
    EXPECT_NEAR(*r.nusselt, 3.670355379, 1e-8);
    EXPECT_EQ(r.message.title, QStringLiteral("Laminar Flow Regime Error"));
    r = Call(1, 5, 0.1, 5, Liquid(0.1));
    EXPECT_NEAR(*r.nusselt, 3.688957019, 1e-8);  // Stephan's form
    EXPECT_TRUE(r.message.isEmpty());
    // Heat flux at Gz exactly 10 and 100 goes to the L/D test: a short pipe warns.
    r = Call(2, 100, 1, 10, Liquid(1));
    EXPECT_NEAR(*r.nusselt, 4.20761095, 1e-8);
    EXPECT_EQ(r.message.text,
              QStringLiteral("The correlation is between short- and long-pipe regime.  Long pipe correlation used."));
    EXPECT_EQ(r.message.title, QStringLiteral("Laminar Flow Regime Warning"));
    r = Call(2, 1000, 1, 10, Liquid(1));
    EXPECT_NEAR(*r.nusselt, 9.065022992, 1e-8);
    EXPECT_EQ(r.message.title, QStringLiteral("Laminar Flow Regime Warning"));
    EXPECT_EQ(Call(2, 5000, 0.1, 10, Liquid(0.1)).message.title, QStringLiteral("Transition Flow Regime Warning"));
    r = Call(2, 110, 1, 11, Liquid(1));
    EXPECT_EQ(*r.nusselt, 4.36);
    EXPECT_TRUE(r.message.isEmpty());
    r = Call(2, 1000, 0.7, 0, Liquid(0.7));  // long pipe
    EXPECT_EQ(*r.nusselt, 4.36);
    EXPECT_TRUE(r.message.isEmpty());
}

TEST(InternalFlowNusselt, CorrectionsOutOfRangeEndTheCallWithoutAWarning) {
    // The laminar regime error fires, then mu_b/mu_w 25 (or 0.003) ends the call uncorrected.
    const ForcedConvectionResult warned = Call(1, 100, 0.7, 0, Liquid(0.7));
    EXPECT_EQ(warned.message.title, QStringLiteral("Laminar Flow Regime Error"));
    EXPECT_EQ(warned.message.text, QStringLiteral("You have input either a very short pipe length or a very low "
                                                  "velocity. The short pipe correlation has been used for this computation."));
    for (double ratio : {25.0, 0.003}) {
        const ForcedConvectionResult r = Call(1, 100, 0.7, 0, Liquid(0.7, ratio));
        EXPECT_NEAR(*r.nusselt, 3.667254904, 1e-8) << ratio;
        EXPECT_TRUE(r.message.isEmpty()) << ratio;
    }
    EXPECT_NEAR(Nu(1, 100, 0.7, 0, Liquid(0.7, 20)), 3.667254904 * std::pow(20.0, 0.14), 1e-8);  // 20 is inside
    // A cooled gas ends the call at the wall correction, so the regime error is not shown either.
    EXPECT_TRUE(Call(1, 100, 0.7, 0, CooledGas()).message.isEmpty());
    // Re 2,000,000 with a liquid: Gnielinski times (Pr/Pr_w)^0.11 and the high-Reynolds warning...
    ForcedConvectionResult r = Call(2, 2e6, 5, 0, Liquid(5, 1, 2));
    EXPECT_NEAR(*r.nusselt, 7503.648045, kGnielinskiTolerance * 7504);
    EXPECT_EQ(r.message.text, QStringLiteral(
        "The Reynolds Number is  2000000 and is outside the correlation range of 10 < Re < 1.E+07.  The Re will be "
        "used according to the user input and has not been set to the min or max correlation value for this "
        "calculation."));
    EXPECT_TRUE(Call(2, 1e6, 5, 0, Liquid(5)).message.isEmpty());
    // ...but a Prandtl ratio outside 0.1 to 10, or a cooled gas, ends the call before it is shown.
    for (const FluidWallValues& fluid : {Liquid(5, 1, 12.5), Liquid(5, 1, 0.09), CooledGas()}) {
        r = Call(2, 2e6, 5, 0, fluid);
        EXPECT_NEAR(*r.nusselt, 6952.790699, kGnielinskiTolerance * 6953);
        EXPECT_TRUE(r.message.isEmpty());
    }
    // A heated gas: (T_b/T_w)^0.45 in deg R.
    FluidWallValues heated = CooledGas();
    heated.fluidTemperature = 100;
    heated.wallTemperature = 200;
    EXPECT_NEAR(Nu(1, 1e4, 0.7, 0, heated), 27.92631752, kGnielinskiTolerance * 27.93);
}

TEST(InternalFlowNusselt, WarningTexts) {
    struct WarningCase {
        int number;
        double re, pr;
        const char* start;
        const char* title;
    };
    const WarningCase cases[] = {
        {10, 5e4, 0.12345, "The Prandtl Number is  .123 and is outside the correlation range of 0.7 < Pr < 120.  The Pr will",
         "Prandtl Number Outside Correlation Range"},
        {10, 5000, 150, "The Prandtl Number is  150 and is outside", "Prandtl Number Outside Correlation Range"},
        {10, 5000.9, 5, "The Reynolds Number is  5000 and is outside the correlation range of 10,000 < Re < 120,000.  The Re",
         "Reynolds Number Outside Correlation Range"},
        {11, 2000, 5, "The Reynolds Number is  2000 and is outside the correlation range of Re > 2,300.  The Re",
         "Reynolds Number Outside Correlation Range"},
        {14, 9000, 5, "The Reynolds Number is  9000 and is outside the correlation range of Re > 10,000.  The Re",
         "Reynolds Number Outside Correlation Range"},
        {12, 5000, 0.01, "The Peclet (Re Pr) Number is  50 and is outside the correlation range of 100 < Pe < 10,000.  "
         "The Pe will be used", "Peclet (Re Pr) Number Outside Correlation Range"},
        {12, 5000, 0.2, "The Prandtl Number is larger than expected for a liquid metal.  Please verify",
         "Pr Higher Than Expected for Liquid Metal"},
        {13, 5000, 0.2, "The Prandtl Number is larger than expected for a liquid metal.",
         "Pr Higher Than Expected for Liquid Metal"},
    };
    for (const WarningCase& c : cases) {
        const ForcedConvectionResult r = Call(c.number, c.re, c.pr, 10, CooledGas());
        EXPECT_TRUE(r.message.text.startsWith(QLatin1String(c.start))) << c.number << ": " << r.message.text.toStdString();
        EXPECT_EQ(r.message.title, QLatin1String(c.title)) << c.number;
        EXPECT_TRUE(Call(c.number, c.re, c.pr, 10, CooledGas(), {}, false).message.isEmpty()) << c.number;
    }
    EXPECT_TRUE(Call(10, 5e4, 5, 0, CooledGas()).message.isEmpty());
}

TEST(InternalFlowNusselt, FailuresAndUnknownNumbers) {
    // Numbers 0 and 15 compute nothing and report nothing.
    for (int number : {0, 15}) {
        const ForcedConvectionResult r = Call(number, 1e4, 5, 0, CooledGas());
        EXPECT_FALSE(r.nusselt.has_value());
        EXPECT_TRUE(r.message.isEmpty());
    }
    // Divisions by zero, a logarithm of a negative number: the fatal message, no number (the
    // high-Reynolds warning of Re 2E+06 gives way to it).
    FluidWallValues noWallPrandtl = Liquid(5);
    noWallPrandtl.wallPrandtl = 0;  // never set
    const DuctGeometry noLength{0.5, 0.5, 1.0, 0};
    const DuctGeometry noOuter{0.5, 0.5, 0, 60};
    const DuctGeometry noInner{0.5, 0, 1.0, 60};
    struct FailureCase {
        int number;
        double re, ratio;
        FluidWallValues fluid;
        DuctGeometry geometry;
    };
    const FailureCase cases[] = {
        {1, 2e6, 0, noWallPrandtl, {}}, {6, 3000, 0.05, noWallPrandtl, {}}, {3, 1000, 0, CooledGas(), noLength},
        {5, 1000, 0, CooledGas(), noOuter}, {3, 1000, 0, CooledGas(), noInner}, {14, 2e4, 0, CooledGas(), {}},
        {1, -1e4, 0, CooledGas(), {}}, {7, 200, 0, CooledGas(), kPlates}, {7, 200, kSpacing, CooledGas(), {kDh, 0, 0, 0}},
    };
    for (const FailureCase& c : cases) {
        const ForcedConvectionResult r = Call(c.number, c.re, 5, c.ratio, c.fluid, c.geometry);
        EXPECT_TRUE(r.message.isFatal()) << c.number << ", Re " << c.re;
        EXPECT_EQ(r.message.text, FatalCalculationText()) << c.number;
        EXPECT_FALSE(r.nusselt.has_value()) << c.number;
    }
    EXPECT_FALSE(Call(4, 1000, 5, 0, CooledGas(), noInner).message.isFatal());  // ri 0 is fine on the outer wall
}

}  // namespace
