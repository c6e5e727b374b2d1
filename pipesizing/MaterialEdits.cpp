#include "pipesizing/MaterialEdits.h"

#include "shell/Numbers.h"
#include "shell/TextHelpers.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <numeric>

namespace kaw::pipesizing {

using fluids::MaterialRecord;

namespace {

// The live entries 1..count, bounded by the array.
int Last(const MaterialList& list, int count) { return std::max(0, std::min(count, static_cast<int>(list.size()) - 1)); }

bool Named(const MaterialRecord& r, const QString& material, const QString& size, const QString& type) {
    return r.Material == material && r.Size == size && r.Type == type;
}

// An entry of the shipped file.
bool BuiltIn(const MaterialRecord& r) { return r.Source == 2; }

// Keeps list.size() == count + 1 after a removal (element 0 stays).
void Shrink(MaterialList& list, int16_t& count, int newCount) {
    count = static_cast<int16_t>(newCount);
    list.resize(static_cast<size_t>(newCount) + 1);
}

// Removes every live entry for which pred holds, keeping the others' order.
template <class Pred>
int RemoveWhere(MaterialList& list, int16_t& count, Pred pred) {
    const int n = Last(list, count);
    auto first = list.begin() + 1;
    auto kept = std::stable_partition(first, first + n, [&](const MaterialRecord& r) { return !pred(r); });
    const int left = static_cast<int>(kept - first);
    Shrink(list, count, left);
    return n - left;
}

}  // namespace

MaterialList& SideMaterials(MaterialSide side) {
    return side == MaterialSide::Compressible ? fluids::CpsuMaterials : fluids::PsuMaterials;
}

int16_t& SideMaterialCount(MaterialSide side) {
    return side == MaterialSide::Compressible ? fluids::NumberOfCpsuMaterials : fluids::NumberOfPsuMaterials;
}

bool SaveSideMaterials(MaterialSide side) {
    return side == MaterialSide::Compressible ? fluids::SaveCpsuUserMaterials() : fluids::SavePsuUserMaterials();
}

QString StoredMaterialName(const QString& text) { return shell::ReplaceDelimitersWithSpaces(text).trimmed(); }

bool IsReservedMaterialName(const QString& name) {
    return name == QLatin1String("Ductile Iron") || name == QLatin1String("PVC") || name == QLatin1String("Steel");
}

QString MaterialNumberText(float value) {
    return shell::ConvertToDecimalPoint(shell::SingleToText(value));
}

QString MaterialBoxText(float value) { return shell::SingleToText(value); }

std::optional<QString> RoughnessCaption(const MaterialRecord& r, bool compressible) {
    const QString value = MaterialNumberText(r.Roughness);
    switch (r.RoughnessType) {
        case 0: return QStringLiteral("Absolute Roughness= ") + value + u' ' + r.RoughnessUnits;
        case 1: return QStringLiteral("Relative Roughness= ") + value;
        case 2: return QStringLiteral("Hydraulically Smooth");
        case 3:
            return compressible ? QStringLiteral("Explicit Friction Factor= ") + value
                                : QStringLiteral("Hazen-Williams Factor= ") + value;
        case 4:
            if (compressible) return std::nullopt;
            return QStringLiteral("Explicit Friction Factor= ") + value;
        default: return std::nullopt;
    }
}

void SortMaterialRecords(MaterialList& list, int count) {
    const int n = Last(list, count);
    if (n < 2) return;
    // A stable sort on the keys gives the order of a bubble sort that never swaps equal keys.
    std::vector<QString> keys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const MaterialRecord& r = list[static_cast<size_t>(i) + 1];
        keys[static_cast<size_t>(i)] = r.Material.trimmed() + u' ' + r.Size.trimmed() + u' ' + r.Type.trimmed();
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // QString's operator< compares UTF-16 code units: ordinal and case-sensitive.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
    MaterialList sorted;
    sorted.reserve(list.size());
    sorted.push_back(std::move(list[0]));
    for (int i : order) sorted.push_back(std::move(list[static_cast<size_t>(i) + 1]));
    for (size_t i = static_cast<size_t>(n) + 1; i < list.size(); ++i) sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}

int FindMaterialFromEnd(const MaterialList& list, int count, const QString& material, const QString& size,
                        const QString& type) {
    for (int i = Last(list, count); i >= 1; --i)
        if (Named(list[static_cast<size_t>(i)], material, size, type)) return i;
    return 0;
}

int FindMaterialFromStart(const MaterialList& list, int count, const QString& material, const QString& size,
                          const QString& type) {
    const int n = Last(list, count);
    for (int i = 1; i <= n; ++i)
        if (Named(list[static_cast<size_t>(i)], material, size, type)) return i;
    return 0;
}

std::vector<std::pair<QString, int16_t>> DistinctMaterials(const MaterialList& list, int count) {
    std::vector<std::pair<QString, int16_t>> out;
    QHash<QString, size_t> seen;
    const int n = Last(list, count);
    for (int i = 1; i <= n; ++i) {
        const MaterialRecord& r = list[static_cast<size_t>(i)];
        const auto it = seen.constFind(r.Material);
        if (it == seen.constEnd()) {
            seen.insert(r.Material, out.size());
            out.emplace_back(r.Material, r.Source);
        } else if (BuiltIn(r)) {
            // A user entry read under a built-in name (from an older user file) never takes the
            // built-in material's read-only mark away.
            out[*it].second = r.Source;
        }
    }
    return out;
}

QStringList MaterialSizes(const MaterialList& list, int count, const QString& material) {
    QStringList out;
    QSet<QString> seen;
    const int n = Last(list, count);
    for (int i = 1; i <= n; ++i) {
        const MaterialRecord& r = list[static_cast<size_t>(i)];
        if (r.Material != material || seen.contains(r.Size)) continue;
        seen.insert(r.Size);
        out.append(r.Size);
    }
    return out;
}

QStringList MaterialTypes(const MaterialList& list, int count, const QString& material, const QString& size) {
    QStringList out;
    const int n = Last(list, count);
    for (int i = 1; i <= n; ++i) {
        const MaterialRecord& r = list[static_cast<size_t>(i)];
        if (r.Material == material && r.Size == size) out.append(r.Type);
    }
    return out;
}

bool AppendUserMaterial(MaterialList& list, int16_t& count, MaterialRecord record) {
    const int n = Last(list, count);
    if (n >= INT16_MAX) return false;
    record.Material = StoredMaterialName(record.Material);
    record.Size = StoredMaterialName(record.Size);
    record.Type = StoredMaterialName(record.Type);
    record.Source = 0;
    list.resize(static_cast<size_t>(n) + 1);
    list.push_back(std::move(record));
    count = static_cast<int16_t>(n + 1);
    SortMaterialRecords(list, count);
    return true;
}

int RenameMaterial(MaterialList& list, int count, const QString& from, const QString& to) {
    const QString name = StoredMaterialName(to);
    int changed = 0;
    const int n = Last(list, count);
    for (int i = 1; i <= n; ++i) {
        MaterialRecord& r = list[static_cast<size_t>(i)];
        if (r.Material != from) continue;
        r.Material = name;
        ++changed;
    }
    if (changed) SortMaterialRecords(list, count);
    return changed;
}

int RenameSize(MaterialList& list, int count, const QString& material, const QString& from, const QString& to) {
    const QString name = StoredMaterialName(to);
    int changed = 0;
    const int n = Last(list, count);
    for (int i = 1; i <= n; ++i) {
        MaterialRecord& r = list[static_cast<size_t>(i)];
        if (r.Material != material || r.Size != from) continue;
        r.Size = name;
        ++changed;
    }
    if (changed) SortMaterialRecords(list, count);
    return changed;
}

int RenameType(MaterialList& list, int count, const QString& material, const QString& size, const QString& from,
               const QString& to) {
    const int i = FindMaterialFromStart(list, count, material, size, from);
    if (i == 0) return 0;
    list[static_cast<size_t>(i)].Type = StoredMaterialName(to);
    SortMaterialRecords(list, count);
    return 1;
}

int DeleteMaterial(MaterialList& list, int16_t& count, const QString& material) {
    const int removed = RemoveWhere(list, count, [&](const MaterialRecord& r) { return r.Material == material; });
    SortMaterialRecords(list, count);
    return removed;
}

int DeleteSize(MaterialList& list, int16_t& count, const QString& material, const QString& size) {
    const int removed =
        RemoveWhere(list, count, [&](const MaterialRecord& r) { return r.Material == material && r.Size == size; });
    SortMaterialRecords(list, count);
    return removed;
}

int DeleteType(MaterialList& list, int16_t& count, const QString& material, const QString& size, const QString& type) {
    const int i = FindMaterialFromEnd(list, count, material, size, type);
    if (i == 0) return 0;
    const int n = Last(list, count);
    // The last entry takes the place of the removed one; the sort restores the order.
    if (i != n) list[static_cast<size_t>(i)] = list[static_cast<size_t>(n)];
    Shrink(list, count, n - 1);
    SortMaterialRecords(list, count);
    return 1;
}

int ChangeRoughness(MaterialList& list, int count, const QString& material, const QString& size, const QString& type,
                    bool wholeMaterial, int16_t roughnessType, float roughness, const QString& roughnessUnits) {
    int changed = 0;
    const int n = Last(list, count);
    for (int i = 1; i <= n; ++i) {
        MaterialRecord& r = list[static_cast<size_t>(i)];
        if (r.Source != 0 || r.Material != material) continue;
        if (!wholeMaterial && (r.Size != size || r.Type != type)) continue;
        r.RoughnessType = roughnessType;
        r.Roughness = roughness;
        r.RoughnessUnits = roughnessUnits;
        ++changed;
    }
    return changed;
}

// ---- the import file -------------------------------------------------------------------------

QStringList ImportFileLines(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

ImportFields SplitImportLine(const QString& line, QChar delimiter) {
    const QString t = line.trimmed();
    ImportFields f;
    QString* fields[] = {&f.material, &f.size, &f.type};
    qsizetype start = 0;
    for (QString* field : fields) {
        const qsizetype at = t.indexOf(delimiter, start);
        if (at < 0) {
            // Fewer delimiters: the rest is this field; the later ones, the diameter among them,
            // stay empty, so the line reads as one without a diameter.
            *field = t.mid(start);
            return f;
        }
        *field = t.mid(start, at - start);
        start = at + 1;
    }
    f.diameter = t.mid(start).trimmed();
    return f;
}

std::optional<MaterialRecord> ImportMaterialLine(const QString& line, const ImportSettings& settings) {
    const ImportFields f = SplitImportLine(line, settings.delimiter);
    const float diameter = shell::TextToSingle(f.diameter, true);
    if (!(diameter > 0)) return std::nullopt;
    MaterialRecord r;
    // The names as they will read back from the user file, whose reader trims its fields; only
    // then the reserved-name rule, so that "PVC " cannot come back as the built-in "PVC".
    r.Material = StoredMaterialName(f.material);
    if (IsReservedMaterialName(r.Material)) r.Material += QStringLiteral("_A");
    r.Size = StoredMaterialName(f.size);
    r.Type = StoredMaterialName(f.type);
    r.Diameter = diameter;
    r.DiameterUnits = settings.diameterUnits;
    r.RoughnessType = 0;
    r.Roughness = settings.roughness;
    r.RoughnessUnits = settings.roughnessUnits;
    r.Source = 0;
    return r;
}

}  // namespace kaw::pipesizing
