#include "pipe/FittingSelection.h"

#include "core/RunTimeError.h"
#include "pipe/FittingLosses.h"
#include "pipe/LossCatalog.h"
#include "pipe/NominalPipeSize.h"
#include "shell/Numbers.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <cmath>

namespace kaw::pipe {

namespace {

struct IdRange {
    int low, high;  // exclusive bounds
    bool Holds(int id) const { return id > low && id < high; }
};

IdRange CategoryRange(FittingCategory c) {
    const int t = static_cast<int>(c) * 1000;
    return {t, t + 1000};
}

// The type filter's range: position 0 the whole category, position p the hundreds p - 1.
IdRange TypeRange(FittingCategory c, int position) {
    const int t = static_cast<int>(c) * 1000;
    if (position == 0) return {t, t + 1000};
    return {t + (position - 1) * 100, t + position * 100};
}

bool SameDescription(const LossCatalogRecord& a, const LossCatalogRecord& b) {
    return QString::compare(a.Description.trimmed(), b.Description.trimmed(), Qt::CaseInsensitive) == 0;
}

bool IsCrane(const LossCatalogRecord& r) { return r.Source.trimmed().compare(QLatin1String("C"), Qt::CaseInsensitive) == 0; }

bool LastOfSeries(int index) {
    return index >= LossCatalogCount() || !SameDescription(LossCatalogEntry(index), LossCatalogEntry(index + 1));
}

// The pipe's diameter in the unit of the entry's size: inches for a positive size, mm for a negative one.
float DiameterInEntryUnit(const LossCatalogRecord& r, float diameterFeet) {
    const QString unit = r.Size > 0 ? QStringLiteral("inches") : QStringLiteral("mm");
    return diameterFeet * units::GetLengthFromBaseFactor(unit);
}

// The entry's size in inches (a negative size is in millimetres).
float SizeInInches(const LossCatalogRecord& r) {
    if (r.Size >= 0) return r.Size;
    return -r.Size * units::GetLengthToBaseFactor(QStringLiteral("mm")) * units::GetLengthFromBaseFactor(QStringLiteral("inches"));
}

// Crane's sized K tables for valves and check valves begin at 2-inch pipe (TP-410, A-27, A-28).
constexpr float kCraneSmallestSizedInches = 2;

// Index of the first entry with the identifier, without loading the catalogue; 0 when none.
int FindLoadedRecord(int id) {
    for (int i = 1; i <= LossCatalogCount(); ++i)
        if (LossCatalogEntry(i).LossID == id) return i;
    return 0;
}

QString QuantityText(int16_t q) { return QString::number(q); }

QString Entry(const QString& description, float k, int16_t quantity) {
    return description + QLatin1Char('\t') + LossKText(k) + QLatin1Char('\t') + QuantityText(quantity);
}

}  // namespace

QString FittingSourceLetter(int index) {
    static const char* const letters[kFittingSourceCount] = {"C", "I", "M", "U"};
    return index >= 0 && index < kFittingSourceCount ? QString::fromLatin1(letters[index]) : QString();
}

const QStringList& ValveTypeNames() {
    static const QStringList names = {"All Types", "Angle",  "Ball",   "Butterfly", "Cylindrical",
                                      "Gate",      "Globe",  "Plug",   "Poppet",    "Three-Way"};
    return names;
}

const QStringList& OtherTypeNames() {
    static const QStringList names = {"All Types", "Differential Flowmeter", "Honeycomb", "Screen", "Tee"};
    return names;
}

QList<int> AvailableCatalogIndexes(const AvailableFilter& f) {
    QList<int> out;
    const bool typed = f.category == FittingCategory::Valves || f.category == FittingCategory::Others;
    const int typeCount = f.category == FittingCategory::Valves ? ValveTypeNames().size() : OtherTypeNames().size();
    if (typed && (f.typePosition < 0 || f.typePosition >= typeCount)) return out;
    const bool oneOfSeries = f.category == FittingCategory::Valves || f.category == FittingCategory::CheckValves;
    const IdRange category = CategoryRange(f.category);
    const IdRange type = typed ? TypeRange(f.category, f.typePosition) : category;
    const LossCatalogRecord* lastListed = nullptr;
    for (int i = 1; i <= LossCatalogCount(); ++i) {
        const LossCatalogRecord& r = LossCatalogEntry(i);
        if (!category.Holds(r.LossID) || !type.Holds(r.LossID)) continue;
        bool ticked = false;
        for (int s = 0; s < kFittingSourceCount; ++s)
            if (f.sources[s] && r.Source.trimmed().compare(FittingSourceLetter(s), Qt::CaseInsensitive) == 0) ticked = true;
        if (!ticked) continue;
        if (oneOfSeries && r.Size != 0) {
            if (lastListed && SameDescription(*lastListed, r)) continue;
            const float d = DiameterInEntryUnit(r, f.diameterFeet);
            const QString letter = r.Source.trimmed().toUpper();
            bool offer = true;
            if (letter == QLatin1String("I"))
                offer = IsCatalogEntryForSize(i, d);
            else if (letter == QLatin1String("C"))
                // The range end is compared allowing for the rounding of the unit conversions, so
                // that a pipe of exactly a range's upper size stays in that range.
                offer = f.nominalInches > 0 ? SizeInInches(r) >= f.nominalInches * (1.0f - 1e-6f) || LastOfSeries(i)
                                            : std::fabs(r.Size) >= d * (1.0f - 1e-6f) || LastOfSeries(i);
            if (!offer) continue;
        }
        out.append(i);
        lastListed = &r;
    }
    return out;
}

QString CraneSizeRangeText(int index) {
    if (index < 1 || index > LossCatalogCount()) return QString();
    const LossCatalogRecord& r = LossCatalogEntry(index);
    if (!IsCrane(r) || r.Size == 0) return QString();
    const bool firstOfSeries = index == 1 || !SameDescription(LossCatalogEntry(index - 1), r);
    const float upper = SizeInInches(r);
    const float lower = firstOfSeries ? kCraneSmallestSizedInches : NextNominalSize(SizeInInches(LossCatalogEntry(index - 1)));
    return GeneralNumberForm(std::min(lower, upper)) + QStringLiteral(" to ") + GeneralNumberForm(upper) + QStringLiteral(" in");
}

QString AvailableEntryText(int index, const QString& entryText) {
    const QString range = CraneSizeRangeText(index);
    if (range.isEmpty()) return entryText;
    const qsizetype source = entryText.lastIndexOf(QStringLiteral(" ("));
    if (source < 0) return entryText + QStringLiteral(", ") + range;
    return entryText.left(source) + QStringLiteral(", ") + range + entryText.mid(source);
}

float ChosenFittingK(FittingCategory category, int index, float diameterFeet) {
    const LossCatalogRecord& r = LossCatalogEntry(index);
    if ((category == FittingCategory::Valves || category == FittingCategory::CheckValves) && IsCrane(r))
        return r.K * FullyTurbulentFrictionFactor(diameterFeet * 12.0f);
    return r.K;
}

QString LossKText(float k) { return shell::FormatByPicture(k, QStringLiteral("###0.00")); }
QString LossTotalText(float total) { return shell::FormatByPicture(total, QStringLiteral("0.0#")); }

QString AreaChangePrefix(int kind) {
    static const char* const prefixes[] = {"Contraction to Smaller Area, ", "Expansion to Pipe Area, ",
                                           "Contraction to Pipe Area, ", "Expansion to Larger Area, "};
    return kind >= 0 && kind < 4 ? QString::fromLatin1(prefixes[kind]) : QString();
}

float AreaChangeDialogK(int kind, int angle, float ratio) {
    const auto a = static_cast<int16_t>(angle);
    switch (kind) {
    case 2: return CheckFinite(static_cast<float>(CheckedDivide(double(ComputeAreaChangeK(2, a, ratio)), double(ratio) * ratio)));
    case 3: return ComputeAreaChangeK(3, a, ratio > 1 ? static_cast<float>(CheckedDivide(1.0, double(ratio))) : ratio);
    default: return ComputeAreaChangeK(static_cast<int16_t>(kind), a, ratio);
    }
}

QStringList AreaRatioItems(int kind) {
    QStringList items;
    auto add = [&items](int hundredths) { items << shell::FormatByPicture(hundredths / 100.0, QStringLiteral("0.00")); };
    if (kind == 0 || kind == 1) {
        for (int h = 5; h <= 95; h += 5) add(h);
    } else {
        for (int h = 105; h <= 200; h += 5) add(h);
        for (int h = 210; h <= 400; h += 10) add(h);
    }
    return items;
}

RestoredFittings RestoreFittingLists(const QString& text, float diameterFeet, const EntryTextFunction& entryText) {
    RestoredFittings out;
    const std::optional<LossInput> input = ParseLossInputString(text, &out.error);
    if (!input) {
        out.refused = true;
        return out;
    }
    LossFittingLists& lists = out.lists;
    const float fT = FullyTurbulentFrictionFactor(diameterFeet * 12.0f);
    for (const LossInputEntry& e : input->entries) {
        try {
            if (e.kind == LossEntryKind::AreaChange) {
                if (e.areaRatioPercent == 0) continue;  // no area on the other side: no fitting
                const int kind = e.areaChangeType - 1;
                const QString shape = e.angle == 0 || e.angle >= 180
                                          ? QStringLiteral("Abrupt")
                                          : QStringLiteral("Angle=") + QString::number(e.angle) + QStringLiteral(" deg.");
                const float ratio = e.areaRatio();
                const float k = AreaChangeDialogK(kind, e.angle, ratio);
                lists.areaChanges.append({Entry(AreaChangePrefix(kind) + shape + QStringLiteral(", AR=") + GeneralNumberForm(ratio), k,
                                                e.quantity),
                                          e.areaChangeType});
                continue;
            }
            const int index = FindLoadedRecord(e.lossID);
            if (index < 1) continue;
            const LossCatalogRecord& r = LossCatalogEntry(index);
            if (e.kind == LossEntryKind::Bend) {
                const float angle = e.angle;
                const float k = CatalogFittingK(diameterFeet, angle, e.lossID);
                lists.bends.append({Entry(BendEntryText(index, QLatin1Char(' ') + GeneralNumberForm(angle)), k, e.quantity), index});
                continue;
            }
            const bool fTMultiple = (e.kind == LossEntryKind::Valve || e.kind == LossEntryKind::CheckValve) && IsCrane(r);
            const float k = fTMultiple ? r.K * fT : r.K;
            QList<LossListItem>* list = nullptr;
            switch (e.kind) {
            case LossEntryKind::Valve: list = &lists.valves; break;
            case LossEntryKind::CheckValve: list = &lists.checkValves; break;
            case LossEntryKind::Orifice: list = &lists.orifices; break;
            case LossEntryKind::EntranceExit: list = &lists.entrances; break;
            default: list = &lists.others; break;
            }
            list->append({Entry(entryText(index), k, e.quantity), index});
        } catch (const RunTimeError&) {
            // A value no formula takes (it cannot come from the dialog's own lists): the fitting is dropped.
        }
    }
    if (input->hasAdditionalLoss) lists.additionalLoss = input->additionalLoss;
    return out;
}

}  // namespace kaw::pipe
