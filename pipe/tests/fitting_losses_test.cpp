// Bend and area-change coefficients against Crane TP-410 values and the closed forms.
#include "pipe/FittingLosses.h"

#include "core/RunTimeError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::pipe;

namespace {

constexpr float kTwoInch = 2.0f / 12.0f;

TEST(FittingLosses, FullyTurbulentFrictionFactorTable) {
    struct Row { float size, fT; } rows[] = {{0.25f, 0.027f}, {0.5f, 0.027f}, {0.625f, 0.026f}, {1, 0.023f}, {2, 0.019f},
                                              {3, 0.018f}, {7, 0.0145f}, {10, 0.014f}, {16, 0.013f}, {24, 0.012f}};
    for (const Row& r : rows) EXPECT_NEAR(FullyTurbulentFrictionFactor(r.size), r.fT, 1e-6) << r.size;
}

TEST(FittingLosses, CraneBendsOnATwoInchPipe) {
    // Crane TP-410 A-29: 90-degree standard elbow 30 fT, 45-degree 16 fT, fT(2 in) = 0.019.
    EXPECT_NEAR(CatalogFittingK(kTwoInch, 90, kStandardElbowID), 0.57f, 1e-5);
    EXPECT_NEAR(CatalogFittingK(kTwoInch, 45, kStandardElbowID), 0.304f, 1e-5);
    EXPECT_NEAR(CatalogFittingK(kTwoInch, 89.9f, kStandardElbowID), 0.304f, 1e-5);
    // r/D = 1: 20 fT; r/D = 1.5 turned 180 degrees: the n-times-90 formula.
    EXPECT_NEAR(CatalogFittingK(kTwoInch, 90, 1201), 20 * 0.019f, 1e-5);
    EXPECT_NEAR(CatalogFittingK(kTwoInch, 180, 1202), 0.266f + (0.25f * 3.141593f * 0.019f * 1.5f + 0.5f * 0.266f), 1e-4);
    EXPECT_NEAR(BendMultiplier(kTwoInch, 2.5f), 12 * 0.019f, 1e-6);
    EXPECT_NEAR(BendMultiplier(kTwoInch, 25), 60 * 0.019f, 1e-5);
    // Mitre bends: 0 degrees 2 fT, 22.5 degrees 6 fT, 90 degrees 60 fT.
    EXPECT_NEAR(MiterBendK(kTwoInch, 0), 2 * 0.019f, 1e-6);
    EXPECT_NEAR(MiterBendK(kTwoInch, 22.5f), 6 * 0.019f, 1e-6);
    EXPECT_NEAR(CatalogFittingK(kTwoInch, 90, kMiterBendID), 60 * 0.019f, 1e-5);
}

TEST(FittingLosses, AreaChanges) {
    EXPECT_NEAR(SuddenContractionK(0.5f), 0.5 * std::pow(0.5, 0.75) / 0.25, 1e-5);
    EXPECT_NEAR(SuddenContractionK(0.5f), 1.189f, 1e-3);
    EXPECT_NEAR(SuddenExpansionK(0.5f), 0.25f, 1e-7);  // Borda-Carnot
    EXPECT_NEAR(GradualContractionK(0.5f, 30), 0.414f, 1e-3);
    EXPECT_NEAR(GradualContractionK(0.5f, 60), 0.707f, 1e-3);
    EXPECT_NEAR(GradualExpansionK(0.5f, 30), 0.168f, 1e-3);
    EXPECT_NEAR(GradualExpansionK(0.5f, 45), 2.6 * std::sin(22.5 * M_PI / 180) * 0.25, 1e-5);  // 45: first formula
    EXPECT_NEAR(GradualExpansionK(0.5f, 45.01f), 0.25f, 1e-6);
    EXPECT_THROW(SuddenContractionK(0), kaw::RunTimeError);
    EXPECT_THROW(GradualContractionK(0, 30), kaw::RunTimeError);
}

TEST(FittingLosses, UnknownIdentifierGivesZero) { EXPECT_EQ(CatalogFittingK(kTwoInch, 90, 9999), 0.0f); }

}  // namespace
