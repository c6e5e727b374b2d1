// The block the heat-transfer windows share: empty values, the checked graph arrays and the sweep
// that fills them.
#include "heattransfer/HeatTransferBlock.h"

#include <gtest/gtest.h>

namespace kaw::heattransfer {
namespace {

class Block : public ::testing::Test {
protected:
    void SetUp() override { ResetHeatTransferBlock(); }
    void TearDown() override { ResetHeatTransferBlock(); }
};

TEST_F(Block, NeverWrittenAndEmptyTextReadAlike) {
    Variant never;
    Variant cleared = QString();
    for (const Variant* v : {&never, &cleared}) {
        EXPECT_TRUE(v->IsEmpty());
        EXPECT_TRUE(*v == QString());
        EXPECT_EQ(v->Number(), 0);
    }
    Variant number = 12.5;
    EXPECT_FALSE(number.IsEmpty());
    EXPECT_EQ(Variant(QStringLiteral("12.5")).Number(), 12.5);
    EXPECT_THROW(Variant(QStringLiteral("Gas")).Number(), RunTimeError);
}

TEST_F(Block, GraphArraysHoldElementsZeroToHundredOnly) {
    EXPECT_NO_THROW(HT.GraphNusseltValues[0]);
    EXPECT_NO_THROW(HT.GraphNusseltValues[100]);
    EXPECT_THROW(HT.GraphNusseltValues[101], RunTimeError);
    EXPECT_THROW(HT.GraphCoefficientValues[-1], RunTimeError);
    EXPECT_THROW(HT.PrintSectionFlags[5], RunTimeError);
    // Element 0 is never written by a sweep and reads as 0 (the graph's default maximum when no
    // sweep has had a positive Nusselt number).
    EXPECT_EQ(HT.GraphCoefficientValues.Value(HT.GraphPointCount), 0);
}

TEST_F(Block, SweepSpacesAbscissaeAndMarksTheFirstLargestNusselt) {
    HT.CoefficientUnitFactor = 1761.0;
    // Nu rises to 50 at points 40 and 41 (a tie: the lower index wins) and falls again.
    const int stored = GraphSweep(100, 1090, [](int i, double) -> std::optional<SweepPoint> {
        const double nu = i <= 40 ? 10 + i : (i == 41 ? 50 : 50 - (i - 41) * 0.1);
        return SweepPoint{nu, nu * 17.61};
    });
    EXPECT_EQ(stored, 100);
    EXPECT_DOUBLE_EQ(HT.GraphAbscissaValues.Value(1), 100);
    EXPECT_DOUBLE_EQ(HT.GraphAbscissaValues.Value(2), 110);
    EXPECT_DOUBLE_EQ(HT.GraphAbscissaValues.Value(100), 1090);
    EXPECT_EQ(HT.GraphPointCount, 40);
    EXPECT_DOUBLE_EQ(HT.GraphCoefficientValues.Value(40), 50 * 17.61 / 1761);  // divided by the unit's factor
    EXPECT_TRUE(HT.GraphNusseltValues[0].IsEmpty());
}

TEST_F(Block, AFailedPointEndsTheSweepAndKeepsTheEarlierValues) {
    GraphSweep(0, 99, [](int, double) -> std::optional<SweepPoint> { return SweepPoint{5, 5}; });
    const int stored = GraphSweep(1000, 1099, [](int i, double) -> std::optional<SweepPoint> {
        if (i == 30) return std::nullopt;
        return SweepPoint{-1, -1};  // no positive Nusselt number
    });
    EXPECT_EQ(stored, 29);
    EXPECT_DOUBLE_EQ(HT.GraphAbscissaValues.Value(30), 1029);  // stored before the point failed
    EXPECT_DOUBLE_EQ(HT.GraphAbscissaValues.Value(31), 30);    // the earlier sweep's
    EXPECT_DOUBLE_EQ(HT.GraphNusseltValues.Value(30), 5);
    EXPECT_EQ(HT.GraphPointCount, 1);  // left by the earlier sweep
}

TEST_F(Block, FamilyFromTheTitlePrefix) {
    EXPECT_EQ(FamilyOfTitle(QStringLiteral("Forced Conv'n: Pipes")), CorrelationFamily::ForcedConvection);
    EXPECT_EQ(FamilyOfTitle(QStringLiteral("Forced Convection: Flat plate")), CorrelationFamily::ForcedConvection);
    EXPECT_EQ(FamilyOfTitle(QStringLiteral("Free Conv'n: Vertical plate")), CorrelationFamily::FreeConvection);
    EXPECT_EQ(FamilyOfTitle(QStringLiteral("Condensation: Vertical")), CorrelationFamily::Condensation);
    EXPECT_EQ(FamilyOfTitle(QStringLiteral("forced conv")), CorrelationFamily::Unknown);
}

}  // namespace
}  // namespace kaw::heattransfer
