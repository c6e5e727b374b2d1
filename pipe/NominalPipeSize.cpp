#include "pipe/NominalPipeSize.h"

#include "units/ConversionFactors.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace kaw::pipe {

namespace {

// Standard nominal pipe sizes in inches (ASME B36.10M, B36.19M).
constexpr float kNominalSizes[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1,  1.25f, 1.5f, 2,  2.5f, 3,  3.5f, 4,  5,  6,
                                   8,      10,    12,     14,   16,    18, 20,    22,   24, 26,   28, 30,   32, 34, 36,
                                   42,     48};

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
    if (!(value > 0)) return std::nullopt;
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
    // where the shipped pipes of that size have bores spanning the pipe's.
    if (const std::optional<float> named = NominalSizeInches(chosenSizeText)) {
        const std::map<float, Span> spans = SpansBySize(bores);
        const auto span = spans.find(*named);
        if (span != spans.end() && span->second.Holds(innerInches)) return *named;
    }
    return NominalSizeForBore(innerInches, bores);
}

float NextNominalSize(float nominalInches) {
    for (float s : kNominalSizes)
        if (s > nominalInches * (1 + kBoreTolerance)) return s;
    return nominalInches;
}

}  // namespace kaw::pipe
