#include "pipe/FittingLosses.h"

#include "pipe/LossCatalog.h"
#include "core/RunTimeError.h"
#include "shell/TextHelpers.h"

#include <cmath>
#include <iterator>

namespace kaw::pipe {

namespace {

struct Point {
    float x, y;
};

// fT by nominal pipe size in inches (Crane TP-410, A-26); held at 0.027 below 1/2 in and at 0.012
// above 18 in.
constexpr Point kFullyTurbulent[] = {{0.5f, 0.027f}, {0.75f, 0.025f}, {1, 0.023f},  {1.25f, 0.022f}, {1.5f, 0.021f},
                                     {2, 0.019f},    {2.5f, 0.018f},  {3, 0.018f},  {4, 0.017f},     {5, 0.016f},
                                     {6, 0.015f},    {8, 0.014f},     {10, 0.014f}, {12, 0.013f},    {16, 0.013f},
                                     {18, 0.012f}};
// Multiplier of fT for a 90-degree bend by r/D (Crane TP-410, A-29); extended beyond 20 on the last line.
constexpr Point kBendMultiplier[] = {{1, 20},  {1.5f, 14}, {2, 12},   {3, 12},   {4, 14},   {6, 17},
                                     {8, 24},  {10, 30},   {12, 34},  {14, 38},  {16, 42},  {20, 50}};
// Multiplier of fT for a mitre bend by angle in degrees (Crane TP-410, A-29).
constexpr Point kMiterMultiplier[] = {{0, 2}, {15, 4}, {30, 8}, {45, 15}, {60, 25}, {75, 40}, {90, 60}};
// r/D of the catalogue bends 1201..1212.
constexpr float kBendRadiusRatios[] = {1, 1.5f, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20};

constexpr float kPi = 3.141593f;

// Straight lines through the points; each segment serves x up to its upper end, the first segment
// continues below the first point and the last one beyond the last point.
template <size_t N>
float Piecewise(const Point (&points)[N], float x) {
    size_t i = 0;
    while (i + 2 < N && x > points[i + 1].x) ++i;
    return shell::LinearInterpolate(x, points[i].x, points[i + 1].x, points[i].y, points[i + 1].y);
}

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }
float HalfAngleRadians(float includedAngle) { return ToSingle(includedAngle * 2.0 * kPi / 360.0 / 2.0); }

}  // namespace

float FullyTurbulentFrictionFactor(float s) {
    if (s <= kFullyTurbulent[0].x) return kFullyTurbulent[0].y;
    if (s > kFullyTurbulent[std::size(kFullyTurbulent) - 1].x) return kFullyTurbulent[std::size(kFullyTurbulent) - 1].y;
    return Piecewise(kFullyTurbulent, s);
}

float StandardElbow90K(float d) { return ToSingle(30.0 * FullyTurbulentFrictionFactor(12 * d)); }
float StandardElbow45K(float d) { return ToSingle(16.0 * FullyTurbulentFrictionFactor(12 * d)); }

float MiterBendK(float d, float angle) {
    const float c = angle == 0 ? 2.0f : Piecewise(kMiterMultiplier, angle);
    return ToSingle(double(c) * FullyTurbulentFrictionFactor(12 * d));
}

float BendMultiplier(float d, float radiusRatio) {
    const float m = radiusRatio == 1 ? 20.0f : Piecewise(kBendMultiplier, radiusRatio);
    return ToSingle(double(m) * FullyTurbulentFrictionFactor(12 * d));
}

float BendK(float d, float radiusRatio, float angle) {
    const float k90 = BendMultiplier(d, radiusRatio);
    const float fT = FullyTurbulentFrictionFactor(12 * d);
    return ToSingle(k90 + (angle / 90.0 - 1.0) * (0.25 * kPi * fT * radiusRatio + 0.5 * k90));
}

float CatalogFittingK(float d, float angle, int identifier) {
    try {
        if (identifier == kStandardElbowID) return angle == 90 ? StandardElbow90K(d) : StandardElbow45K(d);
        if (identifier == kMiterBendID) return MiterBendK(d, angle);
        if (identifier >= kFirstRadiusBendID && identifier <= kLastRadiusBendID)
            return BendK(d, kBendRadiusRatios[identifier - kFirstRadiusBendID], angle);
        const int i = FindLossRecord(identifier);
        if (i < 1) return 0.0f;
        return LossCatalogEntry(i).K;
    } catch (const RunTimeError&) {
        return 0.0f;  // a failure gives no loss, as the fittings dialogs expect
    }
}

float SuddenContractionK(float beta) {
    const double oneMinus = 1.0 - beta;
    if (oneMinus < 0) throw RunTimeError::InvalidCall();
    return ToSingle(CheckedDivide(0.5 * std::pow(oneMinus, 0.75), double(beta) * beta));
}

float GradualContractionK(float beta, float includedAngle) {
    const double h = HalfAngleRadians(includedAngle);
    const double shape = includedAngle <= 45 ? 0.8 * std::sin(h) : 0.5 * CheckedSqrt(std::sin(h));
    return ToSingle(CheckedDivide(shape * (1.0 - beta), double(beta) * beta));
}

float SuddenExpansionK(float beta) { return ToSingle((1.0 - beta) * (1.0 - beta)); }

float GradualExpansionK(float beta, float includedAngle) {
    const double h = HalfAngleRadians(includedAngle);
    if (includedAngle <= 45) return ToSingle(2.6 * std::sin(h) * (1.0 - beta) * (1.0 - beta));
    return ToSingle((1.0 - beta) * (1.0 - beta));
}

float ComputeAreaChangeK(int16_t kind, int16_t angle, float ratio) {
    const bool abrupt = angle == 0 || angle == 180;
    const float theta = angle;
    auto reciprocal = [ratio] { return ToSingle(CheckedDivide(1.0, double(ratio))); };
    switch (kind) {
    case 0: return abrupt ? SuddenContractionK(ratio) : GradualContractionK(ratio, theta);
    case 1: return abrupt ? SuddenExpansionK(reciprocal()) : GradualExpansionK(reciprocal(), theta);
    case 2: return abrupt ? SuddenContractionK(reciprocal()) : GradualContractionK(reciprocal(), theta);
    case 3: return abrupt ? SuddenExpansionK(ratio) : GradualExpansionK(ratio, theta);
    default: return 0.0f;
    }
}

}  // namespace kaw::pipe
