#include "pipe/NominalPipeSize.h"

#include "units/ConversionFactors.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace kaw::pipe {

namespace {

// The standard nominal pipe sizes in inches with the outside diameter and the thinnest and the
// heaviest wall of the standard schedules of each (ASME B36.10M-2018 Table 1: schedules 10 to 160,
// STD, XS, XXS; ASME B36.19M-2018 Table 1: 5S to 80S), in inches. Below 1/2 in the thinnest is
// 10S, from 26 in schedule 10 (5S at 30 in), 42 and 48 in have STD and XS only; the heaviest is
// XXS up to 6 in (XS for 1/8 to 3/8 and 3-1/2 in, which have no XXS), schedule 160 from 8 to
// 24 in, and schedule 20, 30 or 40 above.
struct StandardPipe {
    float nominal, outside, thinnestWall, heaviestWall;
};
constexpr StandardPipe kStandardPipes[] = {
    {0.125f, 0.405f, 0.049f, 0.095f}, {0.25f, 0.540f, 0.065f, 0.119f}, {0.375f, 0.675f, 0.065f, 0.126f},
    {0.5f, 0.840f, 0.065f, 0.294f},   {0.75f, 1.050f, 0.065f, 0.308f}, {1, 1.315f, 0.065f, 0.358f},
    {1.25f, 1.660f, 0.065f, 0.382f},  {1.5f, 1.900f, 0.065f, 0.400f},  {2, 2.375f, 0.065f, 0.436f},
    {2.5f, 2.875f, 0.083f, 0.552f},   {3, 3.500f, 0.083f, 0.600f},     {3.5f, 4.000f, 0.083f, 0.318f},
    {4, 4.500f, 0.083f, 0.674f},      {5, 5.563f, 0.109f, 0.750f},     {6, 6.625f, 0.109f, 0.864f},
    {8, 8.625f, 0.109f, 0.906f},      {10, 10.750f, 0.134f, 1.125f},   {12, 12.750f, 0.156f, 1.312f},
    {14, 14.000f, 0.156f, 1.406f},    {16, 16.000f, 0.165f, 1.594f},   {18, 18.000f, 0.165f, 1.781f},
    {20, 20.000f, 0.188f, 1.969f},    {22, 22.000f, 0.188f, 2.125f},   {24, 24.000f, 0.218f, 2.344f},
    {26, 26.000f, 0.312f, 0.500f},    {28, 28.000f, 0.312f, 0.625f},   {30, 30.000f, 0.250f, 0.625f},
    {32, 32.000f, 0.312f, 0.688f},    {34, 34.000f, 0.312f, 0.688f},   {36, 36.000f, 0.312f, 0.750f},
    {42, 42.000f, 0.375f, 0.500f},    {48, 48.000f, 0.375f, 0.500f},
};

// A bore typed to two decimals (6.81 for the 6.813 in of 8-inch schedule 160) still fits its wall.
constexpr float kTypedBoreRounding = 0.005f;

// Relative allowance for the rounding of bores converted between units.
constexpr float kBoreTolerance = 1e-6f;

struct Span {
    float low = 0, high = 0;
    std::vector<float> bores;
    float Distance(float d) const { return d < low ? low - d : d > high ? d - high : 0.0f; }
    bool Holds(float d) const { return d >= low * (1 - kBoreTolerance) && d <= high * (1 + kBoreTolerance); }
    float NearestBore(float d) const {
        float best = INFINITY;
        for (float b : bores) best = std::min(best, std::fabs(b - d));
        return best;
    }
};

// The bores of each nominal size, by size ascending.
std::map<float, Span> SpansBySize(const std::vector<PipeBore>& bores) {
    std::map<float, Span> spans;
    for (const PipeBore& b : bores) {
        auto [it, added] = spans.try_emplace(b.nominalInches, Span{b.innerInches, b.innerInches, {}});
        Span& s = it->second;
        s.low = std::min(s.low, b.innerInches);
        s.high = std::max(s.high, b.innerInches);
        s.bores.push_back(b.innerInches);
    }
    return spans;
}

// Whether a bore fits the outside diameter of the nominal size with one of its standard walls.
bool FitsStandardWall(float nominalInches, float innerInches) {
    for (const StandardPipe& p : kStandardPipes) {
        if (std::fabs(p.nominal - nominalInches) > p.nominal * kBoreTolerance) continue;
        const float heaviest = p.outside - 2 * p.heaviestWall, thinnest = p.outside - 2 * p.thinnestWall;
        return innerInches >= heaviest - kTypedBoreRounding && innerInches <= thinnest + kTypedBoreRounding;
    }
    return false;
}

}  // namespace

std::optional<float> NominalSizeInches(const QString& sizeText) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(?:(\d+(?:\.\d+)?)(?:[\s-]+(\d+)/(\d+))?|(\d+)/(\d+))\s*(?:"|in\.?|inch(?:es)?)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(sizeText);
    if (!m.hasMatch()) return std::nullopt;
    double value = 0;
    auto fraction = [&m](int numerator, int denominator) {
        const double d = m.captured(denominator).toDouble();
        return d > 0 ? m.captured(numerator).toDouble() / d : -1.0;
    };
    if (m.capturedLength(1) > 0) {
        value = m.captured(1).toDouble();
        if (m.capturedLength(2) > 0) {
            const double f = fraction(2, 3);
            if (f < 0) return std::nullopt;
            value += f;
        }
    } else {
        value = fraction(4, 5);
    }
    // Judged as written, before the float: 3/333...334 (a 70-digit denominator) is above 0 as a
    // double and 0 as a float.
    if (!(value >= kSmallestNominalInches && value <= kLargestNominalInches)) return std::nullopt;
    return static_cast<float>(value);
}

std::vector<PipeBore> ShippedPipeBores(const std::vector<fluids::MaterialRecord>& materials) {
    std::vector<PipeBore> out;
    const double toInches = units::GetLengthFromBaseFactor(QStringLiteral("inches"));
    for (const fluids::MaterialRecord& r : materials) {
        if (r.Source != 2) continue;
        const std::optional<float> nominal = NominalSizeInches(r.Size);
        const double factor = units::GetLengthToBaseFactor(r.DiameterUnits.trimmed());
        if (!nominal || !(factor > 0) || !(r.Diameter > 0)) continue;
        out.push_back({*nominal, static_cast<float>(r.Diameter * factor * toInches)});
    }
    return out;
}

float NominalSizeForBore(float innerInches, const std::vector<PipeBore>& bores) {
    if (!(innerInches > 0)) return 0;
    const std::map<float, Span> spans = SpansBySize(bores);
    float best = 0;
    bool bestHolds = false;
    float bestMeasure = INFINITY;
    for (const auto& [nominal, span] : spans) {
        const bool holds = span.Holds(innerInches);
        if (bestHolds && !holds) continue;
        const float measure = holds ? span.NearestBore(innerInches) : span.Distance(innerInches);
        if ((holds && !bestHolds) || measure < bestMeasure) {
            best = nominal;
            bestHolds = holds;
            bestMeasure = measure;
        }
    }
    return best;
}

float PipeNominalSize(const QString& chosenSizeText, float innerInches, const std::vector<PipeBore>& bores) {
    // A size text is free text ("200" for DN 200, "DN150", "8 in"): it names the nominal size only
    // where the pipe's bore is one of that size, a standard wall inside its outside diameter or a
    // bore of the shipped pipes of that size. The bore alone cannot place heavy walls: 12-inch
    // schedule 160 (10.126 in) lies among the shipped 10-inch bores.
    if (const std::optional<float> named = NominalSizeInches(chosenSizeText)) {
        if (FitsStandardWall(*named, innerInches)) return *named;
        const std::map<float, Span> spans = SpansBySize(bores);
        const auto span = spans.find(*named);
        if (span != spans.end() && span->second.Holds(innerInches)) return *named;
    }
    return NominalSizeForBore(innerInches, bores);
}

float NextNominalSize(float nominalInches) {
    for (const StandardPipe& p : kStandardPipes)
        if (p.nominal > nominalInches * (1 + kBoreTolerance)) return p.nominal;
    return nominalInches;
}

}  // namespace kaw::pipe
