#pragma once
// Unit lists and the unit-system choice.
//
// A unit list shows the listed units of one family in the family's order and preselects the
// default unit of the current UnitSystemOption. The English, SI and Both choices change which units
// are listed, program-wide: every list filled afterwards, in any window, follows the last choice.
// This file has no widgets: UnitListEntries gives what a list shows; units/ui/UnitListFill.h fills
// the actual controls.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kaw::units {

// The program-wide unit-system choice (0 both, 1 English, 2 SI) that decides which default unit a
// newly filled list preselects: shell::GLOBAL.UnitSystemOption. 0 at start-up.
int16_t UnitSystemOption();
void SetUnitSystemOption(int option);

// What a unit list of a family shows.
struct UnitListContent {
    QStringList names;       // the listed units, in family order
    QList<int> positions;    // each entry's 1-based position in its family (the entry's item data)
    int selectedIndex = -1;  // 0-based entry to preselect, -1 when the list is empty
};

// The entries of a list of the family and the entry to preselect: the default unit of the current
// UnitSystemOption when listed, else the first entry. A family outside 0..41 gives an empty list.
UnitListContent UnitListEntries(int family);

// The search of a list for a unit name: the trimmed name equals an entry exactly, or, for "psi" and
// "psf", the entry begins with those three letters. Returns the first matching 0-based index or -1.
int FindUnitListEntry(const QStringList& entries, const QString& name);

// Status switches. They never touch a unit that is never listed (status 0).
void HideUnitType(int family, int position);  // listed -> hidden
void ShowUnitType(int family, int position);  // hidden -> listed
void HideFamilyUnits(int family);
void ShowFamilyUnits(int family);
void ShowEnglishUnits(int family);  // hidden units of system English or both become listed
void ShowSIUnits(int family);       // hidden units of system SI or both become listed

// The three unit-system choices applied to every family (0..41), storing the choice in
// UnitSystemOption: English (1), SI (2), Both (0). Windows then refill their own lists.
void ApplyUnitSystemChoice(int choice);
// The same change of the listed units without storing the choice: for the windows that keep
// their own record of the unit system and leave UnitSystemOption (the default units) alone.
void ApplyUnitSystemStatuses(int choice);
// Which of the three choices the current statuses are closest to: the one that would change the
// fewest units (a unit hidden from the start does not make "both" another choice); usEnglish on a tie.
int UnitSystemOfStatuses();

// True for the absolute and differential pressure units (no gauge offset), compared ignoring case:
// "atm", "bar", "dyn/cm2", "ft. H2O std.", "in. H2O std.", "in. Hg", "kg/cm2", "kPa", "mm Hg",
// "mm H2O std.", "MPa", "Pascals", "psia", "psfa", "psid", "psfd", "psi", "None".
bool IsAbsolutePressureUnit(const QString& unitName);

}  // namespace kaw::units
