#include "units/UnitLists.h"

#include "shell/Global.h"
#include "units/UnitFamilyTable.h"

namespace kaw::units {
namespace {
bool validFamily(int family) { return family >= 0 && family < kUnitFamilyCount; }

template <typename Pred>
void showWhere(int family, Pred pred) {
    if (!validFamily(family)) return;
    CUnitFamily& f = UnitFamilies(family);
    for (int i = 1; i <= f.NumUnits(); ++i)
        if (pred(*f.UnitType(i))) ShowUnitType(family, i);
}
}  // namespace

int16_t UnitSystemOption() { return shell::GLOBAL.UnitSystemOption; }
void SetUnitSystemOption(int option) { shell::GLOBAL.UnitSystemOption = static_cast<int16_t>(option); }

UnitListContent UnitListEntries(int family) {
    UnitListContent content;
    if (!validFamily(family)) return content;
    const CUnitFamily& f = UnitFamilies(family);
    for (int i = 1; i <= f.NumUnits(); ++i) {
        const CUnitType* u = f.UnitType(i);
        if (u->Status == utsListed) {
            content.names.append(u->Name);
            content.positions.append(i);
        }
    }
    const int found = FindUnitListEntry(content.names, f.DefaultUnits(UnitSystemOption()));
    content.selectedIndex = found >= 0 ? found : (content.names.isEmpty() ? -1 : 0);
    return content;
}

int FindUnitListEntry(const QStringList& entries, const QString& name) {
    const QString text = name.trimmed();
    QString prefix;
    if (text == QLatin1String("psi") || text == QLatin1String("psf")) prefix = text;
    for (int i = 0; i < entries.size(); ++i) {
        const QString& e = entries[i];
        if (e == text) return i;
        if (!prefix.isEmpty() && e.left(3) == prefix) return i;
    }
    return -1;
}

void HideUnitType(int family, int position) {
    if (!validFamily(family)) return;
    if (CUnitType* u = UnitFamilies(family).UnitType(position); u && u->Status == utsListed) u->Status = utsHidden;
}

void ShowUnitType(int family, int position) {
    if (!validFamily(family)) return;
    if (CUnitType* u = UnitFamilies(family).UnitType(position); u && u->Status == utsHidden) u->Status = utsListed;
}

void HideFamilyUnits(int family) {
    if (!validFamily(family)) return;
    const int n = UnitFamilies(family).NumUnits();
    for (int i = 1; i <= n; ++i) HideUnitType(family, i);
}

void ShowFamilyUnits(int family) {
    showWhere(family, [](const CUnitType&) { return true; });
}

void ShowEnglishUnits(int family) {
    showWhere(family, [](const CUnitType& u) { return u.System == usEnglish || u.System == usBoth; });
}

void ShowSIUnits(int family) {
    showWhere(family, [](const CUnitType& u) { return u.System == usSI || u.System == usBoth; });
}

void ApplyUnitSystemChoice(int choice) {
    SetUnitSystemOption(choice);
    ApplyUnitSystemStatuses(choice);
}

void ApplyUnitSystemStatuses(int choice) {
    for (int f = 0; f < kUnitFamilyCount; ++f) {
        switch (choice) {
        case usEnglish: HideFamilyUnits(f); ShowEnglishUnits(f); break;
        case usSI: HideFamilyUnits(f); ShowSIUnits(f); break;
        default: ShowFamilyUnits(f); break;
        }
    }
}

int UnitSystemOfStatuses() {
    // The units each choice would leave hidden that are listed, and the reverse, over all families.
    int mismatches[3] = {0, 0, 0};  // by UnitSystemCode
    for (int f = 0; f < kUnitFamilyCount; ++f) {
        const CUnitFamily& family = UnitFamilies(f);
        for (int i = 1; i <= family.NumUnits(); ++i) {
            const CUnitType& u = *family.UnitType(i);
            if (u.Status == utsNotListed) continue;
            const bool listed = u.Status == utsListed;
            mismatches[usBoth] += !listed;
            mismatches[usEnglish] += listed != (u.System != usSI);
            mismatches[usSI] += listed != (u.System != usEnglish);
        }
    }
    int best = usEnglish;
    for (int choice : {usBoth, usSI})
        if (mismatches[choice] < mismatches[best]) best = choice;
    return best;
}

bool IsAbsolutePressureUnit(const QString& unitName) {
    static const char* const kAbsolute[] = {"atm",  "bar", "dyn/cm2",     "ft. H2O std.", "in. H2O std.", "in. Hg",
                                            "kg/cm2", "kPa", "mm Hg",     "mm H2O std.",  "MPa",          "Pascals",
                                            "psia", "psfa", "psid",       "psfd",         "psi",          "None"};
    for (const char* a : kAbsolute)
        if (unitName.compare(QLatin1String(a), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace kaw::units
