// Least-squares polynomial fit and the scaled-pivot Gaussian elimination.
#include "fluids/CurveFit.h"

#include "core/RunTimeError.h"
#include "fluids/CFluid.h"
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

// A constant kept as the fluid editor keeps it: five significant digits.
float FiveDigits(float v) { return QString::number(double(v), 'E', 4).toFloat(); }

// Points far from X = 0 over a narrow range, whose normal equations in X are singular to the last
// digit of a double (condition numbers 1E39 and 5E42): the cubic through four points near 1000,
// eleven points on five X values from 1500 to 1540 at order 4. Solved in the centred X, the
// least-squares curves exist, but no constants in X kept in single precision hold them (numpy's
// own, rounded to single, lie 2.8 % and 11 % of the largest Y from them), nor those of any lower
// degree. The fits are refused, saying so, and the constants left alone.
TEST(CurveFit, FitsWhoseKeptConstantsMissTheCurveAreRefused) {
    struct Case {
        int order;
        std::vector<float> x, y;
    };
    std::vector<float> xFive{1500, 1500, 1510, 1510, 1520, 1520, 1530, 1530, 1540, 1540, 1540}, yFive;
    for (std::size_t i = 0; i < xFive.size(); ++i)
        yFive.push_back(float(0.0242 * std::pow(xFive[i] / 273.15, 0.8) * (1 + 0.002 * (int(i * 7 % 5) - 2))));
    const Case cases[] = {
        {3, {1000, 1000.33331f, 1000.66669f, 1001}, {-17.8139305f, -22.0377102f, -32.0079041f, -47.7245102f}},
        {4, xFive, yFive},
    };
    kaw::platform::testing::MessageRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.front());
        std::array<float, 5> constants{-7, -7, -7, -7, -7};
        int order = c.order;
        const CurveFitResult r = PolynomialCurveFit(c.x, c.y, int(c.x.size()), order, constants);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("The curve fit of order %1 cannot be kept").arg(c.order)))
            << r.message.toStdString();
        EXPECT_EQ(recorder.last().text, r.message);
        EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
        for (float v : constants) EXPECT_EQ(v, -7);
    }
    EXPECT_EQ(recorder.count(), 2);
}

// Where the order's own constants cannot be kept, those of the lower-degree curve the points
// determine are, without a word: forty points of a straight line from X 10000 to 10001 at order 4
// (numpy's quartic, kept to five digits, 2800 % of the largest Y from its own curve; the line
// 2.4E-5), eleven points of 1.04 + 2.5E-5 i^2 - 1E-6 i^3 at X 5000 + i at order 4 (the quartic
// 177 %; the cubic 1180 %; the parabola, within 3.5E-5 of them, 7.6E-5). Eight points from X
// 1000.01941 to 1000.08655 of one Y at order 4 solve to that Y and zeros, the quartic's own
// constants. The constants: the least squares of that degree in the centred X, expanded exactly
// to X, to five digits.
TEST(CurveFit, AnOrderWhoseConstantsCannotBeKeptKeepsTheLowerDegreeCurveOfItsPoints) {
    struct Case {
        const char* name;
        std::vector<float> x, y;
        int degree;
        std::vector<float> constants;
    };
    std::vector<float> xLine, yLine, xWide, yWide;
    for (int i = 0; i < 40; ++i) {
        const double x = 10000 + i / 39.0;
        xLine.push_back(float(x));
        yLine.push_back(QString::number(0.0508512 - 3.49e-5 * (x - 10000), 'g', 7).toFloat());
    }
    for (int i = 0; i <= 10; ++i) {
        xWide.push_back(5000.0f + i);
        yWide.push_back(float(1.04 + 2.5e-5 * i * i - 1e-6 * i * i * i));
    }
    const Case cases[] = {
        {"one Y near 1000",
         {1000.01941f, 1000.04352f, 1000.05231f, 1000.0556f, 1000.06763f, 1000.06781f, 1000.06842f, 1000.08655f},
         std::vector<float>(8, -4.12023306f), 4, {-4.1202f, 0, 0, 0, 0}},
        {"a line from 10000 to 10001", xLine, yLine, 1, {0.39996f, -3.4911e-05f}},
        {"a cubic from 5000 to 5010", xWide, yWide, 2, {250.73f, -0.099933f, 9.999e-06f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::array<float, 5> c{-7, -7, -7, -7, -7};
        int order = 4;
        const CurveFitResult r = PolynomialCurveFit(k.x, k.y, int(k.x.size()), order, c, false, FiveDigits);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(order, 4);
        EXPECT_EQ(r.degree, k.degree);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(c[j], j <= k.degree ? k.constants[j] : 0.0f) << "c" << j;
    }
}

// Fifteen points of one Y from X 3849.6655 to 3850.288 at order 4 (some X typed twice): the
// quartic's constants carry their solve's rounding, which five digits in X near 3850 make a curve
// 9E-4 of the largest Y from the points (the build before showed such a quartic, 1.1E-5 off, with
// constants of 3E-8 to 1E-19); the constant of the points, kept to five digits, lies 5E-6 from it
// and is kept, with zeros above it.
TEST(CurveFit, PointsOfOneYFarFromZeroKeepTheirConstantNotTheRoundingOfAQuartic) {
    const std::vector<float> x{3849.835f, 3850.2173f, 3850.288f, 3850.1775f, 3849.743f, 3849.772f, 3850.113f, 3849.6655f,
                               3850.288f, 3849.6792f, 3849.8704f, 3849.9446f, 3849.9434f, 3849.9595f, 3849.812f};
    const std::vector<float> y(x.size(), 0.0009151254f);
    std::array<float, 5> c{-7, -7, -7, -7, -7};
    int order = 4;
    const CurveFitResult r = PolynomialCurveFit(x, y, int(x.size()), order, c, false, FiveDigits);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.degree, 0);
    EXPECT_EQ(c, (std::array<float, 5>{9.1513e-4f, 0, 0, 0, 0}));
}

// Constants kept in single precision whose sum, rounded to single after each term as the fluid
// sums it, moves by up to 8.8E-4 of the largest Y from one temperature to the next: seven points
// from X -8.604066 to -7.6444 at order 4 (the last X twice). At the X the fit looks at, the
// quartic's single constants lie within the tolerance of its least-squares curve, at X -8.58345
// 0.13 % off (the build before kept them without a word). Held with the bound of that rounding, the
// fit keeps no curve the fluid could sum that far off: where it is shown as the order's curve,
// that curve lies within the tolerance of it at every X. The least-squares quartic: exact
// (fractions), in u = (x + 8.12423300743103) / 0.47983288764953613.
TEST(CurveFit, ACurveTheFluidsRoundingTakesPastTheToleranceIsNotShownAsTheOrders) {
    const std::vector<float> x{-8.604066f, -8.452146f, -8.237062f, -8.205086f, -8.196556f, -7.6444f, -7.6444f};
    const std::vector<float> y{0.5858308f, 0.5788829f, 0.5730247f, 0.5719131f, 0.5716352f, 0.5644994f, 0.5651369f};
    const double d[] = {0.5687450641845306, -0.02056237453927987, -0.008596213077680848, 0.0100560576118493,
                        0.015175610555048777};
    const auto leastSquares = [&](float t) {
        const double u = (double(t) + 8.12423300743103) / 0.47983288764953613;
        return d[0] + u * (d[1] + u * (d[2] + u * (d[3] + u * d[4])));
    };
    std::array<float, 5> c{};
    int order = 4;
    const CurveFitResult r = PolynomialCurveFit(x, y, int(x.size()), order, c, false);
    if (r.ok && r.message.isEmpty()) {
        double worst = 0;
        for (int i = 0; i <= 20000; ++i) {
            const float t = float(-8.604066 + (8.604066 - 7.6444) * i / 20000);
            worst = std::max(worst, std::fabs(SinglePolynomial(c, t) - leastSquares(t)));
        }
        EXPECT_LE(worst, kKeptCurveTolerance * 0.5858308);
    }
}

// Five distinct X, two of them 2E-4 apart at 2176, at order 4 (normal equations in u of condition
// 8E15). Of points off one curve by 2.4 % at the near pair, the quartic through them turns by
// hundreds of times their size between the pair: its constants in X, and those of every lower
// degree, miss it, and the fit is refused; the cubic of the same points is no trouble. Of points on
// one cubic (to their single precision), the quartic's kept constants meet the points, and are
// kept: the build before refused it, as not determined, for its condition alone.
TEST(CurveFit, NearlyRepeatedXAreRefusedOnlyWhereNoDegreeKeepsTheirCurve) {
    const std::vector<float> x{1056, 2175.9998f, 2176, 3296, 4417}, y{7.721438f, 7.34779f, 7.529134f, 7.619868f, 9.434078f};
    std::array<float, 5> c{};
    int order = 4;
    const CurveFitResult r = PolynomialCurveFit(x, y, 5, order, c, false, FiveDigits);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(QLatin1String("The curve fit of order 4 cannot be kept"))) << r.message.toStdString();
    order = 3;
    EXPECT_TRUE(PolynomialCurveFit(x, y, 5, order, c, false, FiveDigits).ok);

    const std::vector<float> cubic{5.99359417f, 7.21026611f, 7.21026659f, 7.76514292f, 8.51712036f};
    order = 4;
    const CurveFitResult kept = PolynomialCurveFit(x, cubic, 5, order, c, false, FiveDigits);
    ASSERT_TRUE(kept.ok) << kept.message.toStdString();
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(SinglePolynomial(std::span<const float>(c.data(), kept.degree + 1), x[i]), cubic[i],
                    kKeptCurveTolerance * cubic[4])
            << "X " << x[i];
}

// Three points of the line y = 2 + 0.3 x at X -10, 0.01 and a unit of a single above 0.01, at
// order 2. The near pair's Y are one single, so the parabola through the points is level between
// them: exactly 2.002997 + 5.994006E-4 x - 2.997003E-2 x^2 (fractions), 1.250749 at X -5, where
// the line is 0.5. In u the points' normal equations have a condition number near 2E20, and their
// solve is noise (the build before kept the line, which meets the points but lies 37 % of the
// largest Y from their parabola between them); their Vandermonde matrix's is 1.4E10, and its
// reduction gives the parabola, kept.
TEST(CurveFit, APairOneUnitOfASingleApartKeepsTheParabolaThroughThePoints) {
    const std::vector<float> x{-10, 0.01f, std::nextafter(0.01f, 1.0f)};
    std::vector<float> y;
    for (float v : x) y.push_back(float(2 + 0.3 * double(v)));
    std::array<float, 5> c{};
    int order = 2;
    const CurveFitResult r = PolynomialCurveFit(x, y, 3, order, c, false, FiveDigits);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.degree, 2);
    EXPECT_EQ(r.message, "");
    const auto parabola = [](double t) { return 2.002997023977672 + 5.994006180735055e-4 * t - 2.997003017796937e-2 * t * t; };
    for (float t : {-10.0f, -7.5f, -5.0f, -2.5f, 0.01f})
        EXPECT_NEAR(SinglePolynomial(std::span<const float>(c.data(), 3), t), parabola(t), kKeptCurveTolerance * 2.003) << t;
    EXPECT_NEAR(SinglePolynomial(std::span<const float>(c.data(), 3), -5.0f), 1.250749, 1e-3);
}

// Fifteen points on five X values from 13.3 to 17.6, order 4: the quartic through the means at
// the five X. Its constants against numpy's least squares (numpy.linalg.lstsq in the centred X,
// expanded exactly to X), within two units of a single's last digit; the normal equations in X
// have a condition number of 4E19, and their solve in X missed them by 1.3E-4.
TEST(CurveFit, FiveDistinctXFarFromTheirSpanGiveNumpysQuartic) {
    const std::vector<float> x{13.32f,  13.32f,  14.296f, 14.296f, 14.296f, 14.296f, 14.296f, 14.296f,
                               14.519f, 14.519f, 17.343f, 17.343f, 17.343f, 17.609f, 17.609f};
    const std::vector<float> y{0.2824712f, 0.2827013f, 0.2785432f, 0.2784608f, 0.278354f,
                               0.2785059f, 0.2784134f, 0.2786877f, 0.2777591f, 0.2778588f,
                               0.2706741f, 0.2706986f, 0.2705686f, 0.2703462f, 0.2702814f};
    const double numpy[5] = {3.950601607682199, -0.9325671464723762, 0.08920462143362579, -0.003802252633199868,
                             6.075906249903305e-05};
    std::array<float, 5> c{};
    int order = 4;
    ASSERT_TRUE(PolynomialCurveFit(x, y, 15, order, c, false).ok);
    EXPECT_EQ(order, 4);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(c[k], numpy[k], 2.4e-7 * std::fabs(numpy[k])) << "c" << k;
}

// The constants are written, and judged, as the caller keeps them. The line through (10, 1),
// (20, 4), (30, 9) is y = -3.3333 + 0.4 x: to three decimals it stays within 0.1 % of its points'
// largest Y; to whole numbers, y = -3, it lies 11.67 below the line's 8.67 at X = 30, 130 % of 9,
// and is refused.
TEST(CurveFit, ConstantsAreWrittenAndJudgedAsTheCallerKeepsThem) {
    const std::vector<float> x{10, 20, 30}, y{1, 4, 9};
    std::array<float, 5> c{};
    int order = 1;
    const KeepFitConstant threeDecimals = [](float v) { return std::round(v * 1000) / 1000; };
    ASSERT_TRUE(PolynomialCurveFit(x, y, 3, order, c, false, threeDecimals).ok);
    EXPECT_EQ(c[0], std::round(-3.3333333f * 1000) / 1000);
    EXPECT_EQ(c[1], std::round(0.4f * 1000) / 1000);
    const KeepFitConstant wholeNumbers = [](float v) { return std::round(v); };
    const CurveFitResult r = PolynomialCurveFit(x, y, 3, order, c, false, wholeNumbers);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("lies up to 130 % of the largest Y value away"))) << r.message.toStdString();
    EXPECT_EQ(c[0], std::round(-3.3333333f * 1000) / 1000);  // left as the first fit wrote it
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
