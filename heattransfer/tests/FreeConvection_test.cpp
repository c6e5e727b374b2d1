// The free-convection correlations. Every expected Nusselt number below was re-derived from the
// correlation's published equation, independently of this code, by
// heattransfer/tests/free_convection_reference.py (double precision, pi = 3.141593, the forms'
// fractions and channel constants in single precision) and is checked to a relative 1e-5.
#include "heattransfer/FreeConvection.h"

#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::heattransfer;
using kaw::platform::testing::MessageRecorder;

namespace {

constexpr double kTolerance = 1e-5;  // relative

struct Case {
    const char* what;
    int correlation;
    double pr, gr;
    double geometry;    // angle (deg) or channel height H (ft)
    double charLength;  // L (ft)
    double expected;
};

double Nusselt(int correlation, double pr, double gr, double geometry = 0, double charLength = 1) {
    const FreeConvectionResult r = FreeConvectionNusselt(correlation, pr, gr, geometry, charLength, true);
    EXPECT_TRUE(r.nusselt.has_value()) << correlation;
    return r.nusselt.value_or(-1);
}

}  // namespace

TEST(FreeConvection, CorrelationsMatchTheirPublishedEquations) {
    const Case cases[] = {
        {"No. 1 vertical plate, T_w", 1, 0.71, 3e7, 0, 1, 35.61534497},
        {"No. 2 vertical plate, q_w", 2, 0.71, 3e7, 0, 1, 35.39427975},
        {"No. 4 hot plate up", 4, 0.71, 3e7, 0, 1, 30.72569055},
        {"No. 5 hot plate down", 5, 0.71, 3e7, 0, 1, 14.18742037},
        {"No. 6 horizontal cylinder", 6, 0.71, 3e7, 0, 1, 49.96810029},
        {"No. 7 sphere", 7, 0.71, 3e7, 0, 1, 51.97871981},
        {"No. 8 cone, half angle 30", 8, 0.71, 3e7, 30, 1, 37.00839178},
        {"No. 13 inclined plate at 30, T_w", 13, 0.71, 3e7, 30, 1, 34.38138044},
        {"No. 14 inclined plate at 30, q_w", 14, 0.71, 3e7, 30, 1, 34.14410502},
        {"No. 19 Kreith plate", 19, 0.71, 3e7, 0, 1, 37.22849325},
        {"No. 20 Kreith cylinder", 20, 0.71, 3e7, 0, 1, 36.00565953},
        {"No. 21 Kreith sphere", 21, 0.71, 3e7, 0, 1, 32.570843},
        {"No. 1 turbulent, Gr 5e9", 1, 0.71, 5e9, 0, 1, 160.803161},
        {"No. 2 turbulent = No. 1", 2, 0.71, 5e9, 0, 1, 160.803161},
        {"No. 13 turbulent at 30", 13, 0.71, 5e9, 30, 1, 153.2750454},
        {"No. 14 turbulent = No. 13", 14, 0.71, 5e9, 30, 1, 153.2750454},
        {"No. 1 Pr 0.7 Gr 1e8", 1, 0.7, 1e8, 0, 1, 47.6426118},
        {"No. 1 Pr 0.7 Gr 1e10", 1, 0.7, 1e10, 0, 1, 201.2154276},
        {"No. 4 Pr 0.7 Gr 1e8: the turbulent form, larger", 4, 0.7, 1e8, 0, 1, 45.59658415},
        {"No. 6 Pr 0.7 Gr 1e6", 6, 0.7, 1e6, 0, 1, 21.89128434},
        {"No. 21 Pr 0.7 Gr 1e6", 21, 0.7, 1e6, 0, 1, 15.01628424},
        {"No. 9 Pr 0.7 Gr 1e6 L 0.05 H 1", 9, 0.7, 1e6, 1, 0.05, 7.858987006},
        {"No. 9 Gr 2e8 L 0.1 H 0.5", 9, 0.71, 2e8, 0.5, 0.1, 42.02289658},
        {"No. 15 Gr 1e6 L 0.1 H 1", 15, 0.71, 1e6, 1, 0.1, 9.519638446},
        {"No. 16 Gr 1e6 L 0.1 H 1", 16, 0.71, 1e6, 1, 0.1, 9.38282148},
        {"No. 17 Gr 1e6 L 0.1 H 1", 17, 0.71, 1e6, 1, 0.1, 9.515006542},
        // Ra exactly 1e9 takes the laminar form; just above, the turbulent one.
        {"No. 1 at Ra 1e9", 1, 1.0, 1e9, 0, 1, 95.51589705},
        {"No. 2 at Ra 1e9", 2, 1.0, 1e9, 0, 1, 95.9485796},
        {"No. 19 at Ra 1e9", 19, 1.0, 1e9, 0, 1, 97.44971167},
        {"No. 20 at Ra 1e9", 20, 1.0, 1e9, 0, 1, 94.24880873},
        {"No. 1 above 1e9", 1, 1.0, 1.000001e9, 0, 1, 110.6510226},
        {"No. 2 above 1e9", 2, 1.0, 1.000001e9, 0, 1, 110.6510226},
        {"No. 19 above 1e9", 19, 1.0, 1.000001e9, 0, 1, 100.0000539},
        {"No. 20 above 1e9", 20, 1.0, 1.000001e9, 0, 1, 130.0000701},
        // Nos. 6 and 7 switch on Ra (pi/2)^3: 2.58e8 (pi/2)^3 = 0.99996e9, 2.59e8 gives 1.004e9.
        {"No. 6 below the switch", 6, 1.0, 2.58e8, 0, 1, 95.63388529},
        {"No. 7 below the switch", 7, 1.0, 2.58e8, 0, 1, 97.64450481},
        {"No. 6 above the switch", 6, 1.0, 2.59e8, 0, 1, 110.0955884},
        {"No. 7 above the switch", 7, 1.0, 2.59e8, 0, 1, 110.0955884},
        // Enclosures from Gr alone; at 400,000 (No. 10), 2,000 and 20,000 (No. 18) the form of the
        // range below applies.
        {"No. 10 Gr 5000", 10, 0.71, 5000, 0, 1, 1.63974801},
        {"No. 10 Gr 10000", 10, 0.71, 10000, 0, 1, 1.95},
        {"No. 10 Gr 400000", 10, 0.71, 400000, 0, 1, 4.903990376},
        {"No. 10 Gr 400001", 10, 0.71, 400001, 0, 1, 5.010287655},
        {"No. 10 Gr 1e6", 10, 0.71, 1e6, 0, 1, 6.800000933},
        {"No. 18 Gr 1500", 18, 0.71, 1500, 0.5, 0.1, 1.0},
        {"No. 18 Gr 2000", 18, 0.71, 2000, 0.5, 0.1, 1.0},
        {"No. 18 Gr 5000", 18, 0.71, 5000, 0.5, 0.1, 1.265760888},
        {"No. 18 Gr 20000", 18, 0.71, 20000, 0.5, 0.1, 1.790056214},
        {"No. 18 Gr 1e5", 18, 0.71, 1e5, 0.5, 0.1, 2.522997026},
        {"No. 18 Gr 2e7", 18, 0.71, 2e7, 0.5, 0.1, 14.75457689},
    };
    for (const Case& c : cases) {
        const double nu = Nusselt(c.correlation, c.pr, c.gr, c.geometry, c.charLength);
        EXPECT_NEAR(nu, c.expected, kTolerance * c.expected) << c.what;
    }
    // Above the switch the heat-flux forms are the isothermal ones, exactly.
    EXPECT_EQ(Nusselt(2, 0.71, 5e9), Nusselt(1, 0.71, 5e9));
    EXPECT_EQ(Nusselt(14, 0.71, 5e9, 30), Nusselt(13, 0.71, 5e9, 30));
}

// Cross-check of the sphere on D against Churchill's sphere correlation (Heat Exchanger Design
// Handbook 1983), Nu_D = 2 + 0.589 Ra^0.25/psi^(4/9) [1 + 7.44e-8 Ra/psi^(16/9)]^(1/12),
// psi = 1 + (0.469/Pr)^(9/16): 33.09 against 34.04, within 3 %.
TEST(FreeConvection, SphereOnItsDiameterAgreesWithChurchill) {
    const double ra = 0.71 * 3e7, psi = 1 + std::pow(0.469 / 0.71, 9.0 / 16);
    const double churchill = 2 + 0.589 * std::pow(ra, 0.25) / std::pow(psi, 4.0 / 9) * std::pow(1 + 7.44e-8 * ra / std::pow(psi, 16.0 / 9), 1.0 / 12);
    const FreeConvectionResult r = FreeConvectionNusselt(7, 0.71, 3e7, 0, 1, true);
    EXPECT_NEAR(*r.nusselt / r.charLengthMultiplier, churchill, 0.03 * churchill);
}

// The length multiplier pi/2 of Nos. 6 and 7; the angle of Nos. 8, 13 and 14 in single precision;
// numbers without a formula leave the caller's Nusselt number alone.
TEST(FreeConvection, SideResultsOfACall) {
    EXPECT_DOUBLE_EQ(FreeConvectionNusselt(6, 0.7, 1e6, 0, 1, true).charLengthMultiplier, 3.141593 / 2);
    EXPECT_DOUBLE_EQ(FreeConvectionNusselt(7, 0.7, 1e6, 0, 1, true).charLengthMultiplier, 3.141593 / 2);
    EXPECT_EQ(FreeConvectionNusselt(1, 0.7, 1e6, 0, 1, true).charLengthMultiplier, 1.0);
    for (int n : {8, 13, 14}) {
        const FreeConvectionResult r = FreeConvectionNusselt(n, 0.7, 1e6, 30.1, 1, true);
        ASSERT_TRUE(r.tubeAngle.has_value()) << n;
        EXPECT_EQ(*r.tubeAngle, 30.1f);
    }
    EXPECT_FALSE(FreeConvectionNusselt(1, 0.7, 1e6, 30.1, 1, true).tubeAngle.has_value());
    for (int n : {3, 11, 12, 0, 22}) {
        const FreeConvectionResult r = FreeConvectionNusselt(n, 0.7, 1e6, 1, 1, true);
        EXPECT_FALSE(r.nusselt.has_value()) << n;
        EXPECT_TRUE(r.message.isEmpty()) << n;
    }
    // Equal wall and fluid temperatures: Gr 0 computes, the power terms becoming 0.
    EXPECT_NEAR(Nusselt(1, 0.7, 0), 0.68, 1e-12);
    EXPECT_NEAR(Nusselt(21, 0.7, 0), 2.0, 1e-12);
    EXPECT_EQ(Nusselt(9, 0.7, 0, 1, 0.05), 0.0);
}

// The range warnings, composed only when asked for, with their texts and titles.
TEST(FreeConvection, RangeWarnings) {
    struct WarningCase {
        const char* what;
        int correlation;
        double pr, gr, geometry, charLength;
        QString text, title;
    };
    const WarningCase cases[] = {
        {"channel outside its range", 9, 0.71, 2e8, 0.5, 0.1,
         "The calculated Rayleigh No. (GrPr) = 1.420E+08 exceeds the correlation range of about 3.461E+00 < Ra < "
         "3.461E+05 .  The correlation will be used.",
         "Warning: Correlation Range Exceeded"},
        {"channel at Gr 0, below its range", 16, 0.71, 0, 1, 0.1,
         "The calculated Rayleigh No. (GrPr) = 0.000E+00 exceeds the correlation range of about 6.451E+01 < Ra < "
         "6.451E+06 .  The correlation will be used.",
         "Warning: Correlation Range Exceeded"},
        {"horizontal enclosure below Gr 10,000", 10, 0.71, 5000, 0, 1,
         "Calculated Grashof Number 5.E+3 is below the correlation minimum range of 10,000.  Laminar correlation range "
         "has been lowered for this calculation.",
         "Grashof Below Correlation Minimum"},
        {"vertical enclosure above Gr 1.1e7", 18, 0.71, 2e7, 0.5, 0.1,
         "The calculated Grashof No. = 2.000E+07 exceeds the correlation range maximum value of 1.1E+07.  The correlation "
         "will be used.",
         "Warning: Correlation Range Exceeded"},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FreeConvectionResult r = FreeConvectionNusselt(c.correlation, c.pr, c.gr, c.geometry, c.charLength, true);
        EXPECT_TRUE(r.nusselt.has_value()) << "the Nusselt number is kept";
        EXPECT_EQ(r.message.kind, EngineMessage::Kind::Warning);
        EXPECT_EQ(r.message.text, c.text);
        EXPECT_EQ(r.message.title, c.title);
        EXPECT_EQ(r.message.icon, kaw::platform::Icon::Exclamation);
        EXPECT_TRUE(FreeConvectionNusselt(c.correlation, c.pr, c.gr, c.geometry, c.charLength, false).message.isEmpty());
    }
    // Inside the ranges: no warning (No. 9 with E about 505.6; No. 10 at exactly 10,000).
    EXPECT_TRUE(FreeConvectionNusselt(9, 0.7, 1e6, 1, 0.05, true).message.isEmpty());
    EXPECT_TRUE(FreeConvectionNusselt(10, 0.71, 10000, 0, 1, true).message.isEmpty());
    EXPECT_TRUE(FreeConvectionNusselt(18, 0.71, 1.1e7, 0.5, 0.1, true).message.isEmpty());
}

// Arithmetic that would give nan or inf ends the call on the fatal-error path: no Nusselt number,
// whatever the warnings flag.
TEST(FreeConvection, FailedArithmeticGivesTheFatalError) {
    struct FailCase {
        const char* what;
        int correlation;
        double pr, gr, geometry, charLength;
    };
    const FailCase cases[] = {
        {"Pr 0: division by zero", 1, 0, 1e6, 0, 1},
        {"negative Gr: a fractional power of a negative number", 21, 0.7, -1e6, 0, 1},
        {"channel height 0: r = L/0", 9, 0.7, 1e6, 0, 0.1},
        {"enclosure height 0", 18, 0.7, 1e6, 0, 0.1},
        {"cone half angle 120: cos A < 0", 8, 0.7, 1e6, 120, 1},
        {"Ra beyond double", 21, 1e300, 1e300, 0, 1},
    };
    for (const FailCase& c : cases) {
        for (bool warnings : {true, false}) {
            const FreeConvectionResult r = FreeConvectionNusselt(c.correlation, c.pr, c.gr, c.geometry, c.charLength, warnings);
            EXPECT_FALSE(r.nusselt.has_value()) << c.what;
            EXPECT_EQ(r.message.kind, EngineMessage::Kind::Fatal) << c.what;
            EXPECT_EQ(r.message.title, "Fatal Error Detected");
            EXPECT_EQ(r.message.icon, kaw::platform::Icon::Information);
            EXPECT_EQ(r.message.text, FatalCalculationText());
        }
    }
}

// One gate per run: warnings only when asked, the fatal error once however many points fail.
TEST(FreeConvection, OneFatalBoxPerRun) {
    MessageRecorder recorder;
    EngineMessageGate gate;
    EXPECT_TRUE(gate.Show(FreeConvectionNusselt(10, 0.71, 5000, 0, 1, true).message, true));
    EXPECT_FALSE(gate.Show(FreeConvectionNusselt(10, 0.71, 5000, 0, 1, true).message, false));
    for (int point = 0; point < 100; ++point) gate.Show(FreeConvectionNusselt(1, 0, 1e6, 0, 1, false).message, false);
    ASSERT_EQ(recorder.count(), 2);
    EXPECT_EQ(recorder.messages()[1].text, FatalCalculationText());
    EXPECT_EQ(recorder.messages()[1].title, "Fatal Error Detected");
    EXPECT_TRUE(gate.fatalShown());
}

TEST(FreeConvection, EntriesGiveTheirNumbers) {
    EXPECT_EQ(FreeConvectionCorrelationNumber("Vertical Plate/Cylinder, Constant Temperature"), 1);
    EXPECT_EQ(FreeConvectionCorrelationNumber("Vertical Plate/Cyl, T|wall = Const (Kreith)"), 19);
    EXPECT_EQ(FreeConvectionCorrelationNumber("Inside Vertical Cylinder, Constant Heat Flux"), 17);
    EXPECT_EQ(FreeConvectionCorrelationNumber("Enclosed Gas Space Between Vertical Walls"), 18);
    EXPECT_EQ(FreeConvectionCorrelationNumber("Vertical Cone"), 8);
    EXPECT_EQ(FreeConvectionCorrelationNumber(""), 0);
    EXPECT_EQ(FreeConvectionCorrelationNumber("vertical cone"), 0);
}
