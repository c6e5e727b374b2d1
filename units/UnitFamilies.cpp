#include "core/RunTimeError.h"
#include "units/UnitFamilyTable.h"

#include <vector>

namespace kaw::units {
namespace {
std::vector<CUnitFamily>& families() {
    static std::vector<CUnitFamily> f;
    return f;
}
}  // namespace

void BuildUnitFamilyTable() {
    std::vector<CUnitFamily> built(kUnitFamilyCount);
    const auto& table = UnitFamilyTableRows();
    for (int i = 0; i < kUnitFamilyCount; ++i) {
        CUnitFamily& family = built[i];
        const UnitFamilyRows& rows = table[i];
        family.FamilyName = QString::fromLatin1(rows.title);
        family.FamilyStatus = static_cast<int16_t>(rows.familyStatus);
        for (const UnitRow& r : rows.rows)
            family.AddUnitType(QString::fromLatin1(r.name), r.system, r.status, QString::fromLatin1(r.description), 0);
        family.SetDefaultUnitType(QString::fromLatin1(rows.englishDefault), -usEnglish);
        family.SetDefaultUnitType(QString::fromLatin1(rows.siDefault), usSI);
    }
    families() = std::move(built);
}

void ReleaseUnitFamilies() {
    // Released from the last family to the first, as at exit.
    auto& f = families();
    while (!f.empty()) f.pop_back();
}

bool UnitFamiliesBuilt() { return !families().empty(); }

CUnitFamily& UnitFamilies(int index) {
    if (index < 0 || index >= kUnitFamilyCount) throw RunTimeError::SubscriptOutOfRange();
    if (families().empty()) BuildUnitFamilyTable();
    return families()[index];
}

}  // namespace kaw::units
