// Least-squares polynomial fit and the scaled-pivot Gaussian elimination.
#include "fluids/CurveFit.h"

#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace kaw::fluids;

namespace {

TEST(CurveFit, OrderIsLoweredToThePointsAndLaterConstantsAreLeftAlone) {
    const std::vector<float> x{1, 2, 3}, y{1, 4, 9};
    std::array<float, 5> c{-7, -7, -7, -7, -7};
    int order = 4;
    ASSERT_TRUE(PolynomialCurveFit(x, y, 3, order, c).ok);
    EXPECT_EQ(order, 2);
    EXPECT_NEAR(c[0], 0, 1e-5);
    EXPECT_NEAR(c[1], 0, 1e-5);
    EXPECT_NEAR(c[2], 1, 1e-5);
    EXPECT_EQ(c[3], -7);
    EXPECT_EQ(c[4], -7);
}

TEST(CurveFit, ClosedFormCases) {
    std::array<float, 5> c{};
    int order = 0;
    ASSERT_TRUE(PolynomialCurveFit(std::vector<float>{1, 3}, std::vector<float>{2, 4}, 2, order, c).ok);
    EXPECT_FLOAT_EQ(c[0], 3);  // order 0: the mean of Y

    order = 1;
    ASSERT_TRUE(PolynomialCurveFit(std::vector<float>{0, 1, 2}, std::vector<float>{1, 3, 5}, 3, order, c).ok);
    EXPECT_FLOAT_EQ(c[0], 1);
    EXPECT_FLOAT_EQ(c[1], 2);
}

// A fourth-order polynomial from exact points: n = m + 1 passes through every point, and more
// points recover the same constants.
TEST(CurveFit, RecoversAKnownQuarticFromExactPoints) {
    const double k[5] = {2.5, -1.25, 0.5, -0.0625, 0.00390625};  // exact in binary
    for (int n : {5, 12}) {
        std::vector<float> x, y;
        for (int i = 0; i < n; ++i) {
            const double xi = i + 1;
            x.push_back(static_cast<float>(xi));
            y.push_back(static_cast<float>(k[0] + xi * (k[1] + xi * (k[2] + xi * (k[3] + xi * k[4])))));
        }
        std::array<float, 5> c{};
        int order = 4;
        ASSERT_TRUE(PolynomialCurveFit(x, y, n, order, c).ok);
        EXPECT_EQ(order, 4);
        for (int j = 0; j < 5; ++j) EXPECT_NEAR(c[j], k[j], 1e-4 * std::max(1.0, std::fabs(k[j]))) << "n=" << n << " c" << j;
        for (int i = 0; i < n; ++i) {
            double p = 0;
            for (int j = 4; j >= 0; --j) p = p * x[i] + c[j];
            EXPECT_NEAR(p, y[i], 1e-3) << "point " << i;
        }
    }
}

// Noisy points: the least-squares constants against an independent solution of the same normal
// equations in exact rational arithmetic (Python fractions.Fraction on the float32 points,
// computed once and written here). x = 50, 55, ..., 145; y = 62.4 - 0.003x + 1e-5x^2 + noise.
TEST(CurveFit, NoisyPointsGiveTheLeastSquaresConstants) {
    std::vector<float> x;
    for (int i = 0; i < 20; ++i) x.push_back(50.0f + 5.0f * i);
    const std::vector<float> y{62.305999755859375f, 62.24325180053711f, 62.270999908447266f, 62.20624923706055f,
                               62.24700164794922f, 62.25825119018555f, 62.21099853515625f, 62.181251525878906f,
                               62.22999954223633f, 62.209251403808594f, 62.172000885009766f, 62.228248596191406f,
                               62.183998107910156f, 62.208248138427734f, 62.16699981689453f, 62.1932487487793f,
                               62.15399932861328f, 62.215248107910156f, 62.16699981689453f, 62.177249908447266f};
    struct Reference { int order; std::vector<double> c; };
    const Reference refs[] = {
        {1, {62.3099809431, -0.00101031941579}},
        {2, {62.4220312091, -0.00352902856333, 1.29164571669e-05}},
        {3, {62.5926825909, -0.00943114187384, 7.67909606661e-05, -2.18374370937e-07}},
    };
    for (const auto& ref : refs) {
        std::array<float, 5> c{};
        int order = ref.order;
        ASSERT_TRUE(PolynomialCurveFit(x, y, 20, order, c).ok);
        for (int j = 0; j <= ref.order; ++j)
            EXPECT_NEAR(c[j], ref.c[j], 2e-5 * std::fabs(ref.c[j])) << "order " << ref.order << " c" << j;
    }
}

TEST(CurveFit, UnsolvableFitIsRefusedWithAMessageAndLeavesTheConstants) {
    kaw::platform::testing::MessageRecorder recorder;
    std::array<float, 5> c{9, 9, 9, 9, 9};
    int order = 2;
    // Four points on only two distinct X values cannot fix a parabola.
    const auto r = PolynomialCurveFit(std::vector<float>{1, 1, 2, 2}, std::vector<float>{1, 2, 3, 4}, 4, order, c);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_TRUE(recorder.last().text.contains("different X values"));
    EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
    for (float v : c) EXPECT_EQ(v, 9);

    order = 1;  // silent refusal: NaN in the data
    const auto quiet = PolynomialCurveFit(std::vector<float>{1, NAN}, std::vector<float>{1, 2}, 2, order, c, false);
    EXPECT_FALSE(quiet.ok);
    EXPECT_FALSE(quiet.message.isEmpty());
    EXPECT_EQ(recorder.count(), 1);
}

TEST(LinearSolve, ScaledPivotPicksTheSecondRowFirst) {
    SolverMatrix a(2);
    a(1, 1) = 1e-20; a(1, 2) = 1;
    a(2, 1) = 1;     a(2, 2) = 1;
    std::vector<double> scales(3), b{0, 1, 2};
    std::vector<int> index(3);
    SetRowScales(scales, index, a, 2);
    ChooseScaledPivot(scales, a, index, 2, 1);
    EXPECT_EQ(index[1], 2);
    EXPECT_EQ(index[2], 1);
    SolverMatrix a2(2);
    a2(1, 1) = 1e-20; a2(1, 2) = 1; a2(2, 1) = 1; a2(2, 2) = 1;
    SolveLinearSystem(a2, b, 2);  // x + y = 2, 1e-20 x + y = 1
    EXPECT_NEAR(b[1], 1, 1e-12);
    EXPECT_NEAR(b[2], 1, 1e-12);
}

TEST(LinearSolve, EntriesAtOrBelowTheToleranceAreNotEliminated) {
    for (double below : {1e-15, 2e-14}) {
        SolverMatrix a(2);
        a(1, 1) = 1; a(1, 2) = 1;
        a(2, 1) = below; a(2, 2) = 1;
        std::vector<double> scales(3), b{0, 2, 3};
        std::vector<int> index(3);
        SetRowScales(scales, index, a, 2);
        EliminateForward(scales, b, a, index, 2);
        if (below < 1e-14) {
            EXPECT_EQ(a(2, 2), 1) << below;
            EXPECT_EQ(b[2], 3) << below;
        } else {
            EXPECT_DOUBLE_EQ(a(2, 2), 1 - below) << below;
            EXPECT_DOUBLE_EQ(b[2], 3 - 2 * below) << below;
        }
    }
}

TEST(LinearSolve, SingularSystemThrowsAndLeavesTheRightHandSide) {
    SolverMatrix a(2);
    a(1, 1) = 1; a(1, 2) = 2;
    a(2, 1) = 2; a(2, 2) = 4;
    std::vector<double> b{0, 1, 2};
    EXPECT_THROW(SolveLinearSystem(a, b, 2), kaw::RunTimeError);
    EXPECT_EQ(b[1], 1);
    SolverMatrix zero(2);
    std::vector<double> b2{0, 1, 1};
    EXPECT_THROW(SolveLinearSystem(zero, b2, 2), kaw::RunTimeError);
}

}  // namespace
