/*
 * Turns a family number into the entries of a combo box or list box, and can restore the shown
 * unit or reserve width for such a list. The FillUnitList overloads all take names, positions and
 * default index from UnitListEntries, so the control kinds show the same content. Code reading a
 * choice back needs the stored position, not the row: if the unit at position 2 is not listed, row
 * 1 holds position 3.
 */
#include "units/ui/UnitListFill.h"

#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamilyTable.h"
#include "units/UnitLists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace kaw::units {

void FillUnitList(platform::ComboBox* control, int family) {
    if (!control) return;
    const UnitListContent content = UnitListEntries(family);
    {
        // The guard's scope must end before the preselection below, so that only that selection is
        // announced.
        const platform::ComboBox::FillGuard guard(*control);
        control->clear();
        for (int i = 0; i < content.names.size(); ++i) control->addItem(content.names[i], content.positions[i]);
        control->SetListIndex(-1);
    }
    if (content.selectedIndex >= 0) control->SetListIndex(content.selectedIndex);
}

void RefillUnitListKeepingUnit(platform::ComboBox* control, int family, bool valueTyped) {
    // Read before the fill, which clears the control; control must not be null.
    const QString remembered = control->currentText();
    FillUnitList(control, family);
    if (remembered.isEmpty()) return;
    const int found = shell::FindComboBoxItem(control, remembered);
    if (found >= 0) {
        control->SetListIndex(found);
    } else if (valueTyped) {
        // Unlike the filled entries, this one is added without a position as its data.
        control->addItem(remembered);
        control->SetListIndex(control->count() - 1);
    }
}

QStringList EveryListedUnit(int family) {
    QStringList names;
    if (family < 0 || family >= kUnitFamilyCount) return names;
    const CUnitFamily& units = UnitFamilies(family);
    // Positions run from 1 to NumUnits() inclusive.
    for (int position = 1; position <= units.NumUnits(); ++position) {
        const CUnitType* unit = units.UnitType(position);
        if (unit->Status != utsNotListed) names << unit->Name;
    }
    return names;
}

void ReserveRoomForEveryUnit(QComboBox* control, int family) {
    if (!control || family < 0 || family >= kUnitFamilyCount) return;
    shell::ReserveItemRoom(control, EveryListedUnit(family));
}

void FillUnitList(platform::ListBox* control, int family) {
    if (!control) return;
    const UnitListContent content = UnitListEntries(family);
    control->Clear();
    for (int i = 0; i < content.names.size(); ++i) {
        const int row = control->AddItem(content.names[i]);
        control->item(row)->setData(Qt::UserRole, content.positions[i]);
    }
    if (content.selectedIndex >= 0) control->SetListIndex(content.selectedIndex);
}

void FillUnitList(QComboBox* control, int family) {
    if (!control) return;
    const UnitListContent content = UnitListEntries(family);
    {
        const QSignalBlocker blocker(control);
        control->clear();
        for (int i = 0; i < content.names.size(); ++i) control->addItem(content.names[i], content.positions[i]);
        // Qt makes the first item added to an empty combo box current; without this reset, a
        // default at index 0 would be no change and raise no signal.
        control->setCurrentIndex(-1);
    }
    if (content.selectedIndex >= 0) control->setCurrentIndex(content.selectedIndex);
}

void FillUnitList(QListWidget* control, int family) {
    if (!control) return;
    const UnitListContent content = UnitListEntries(family);
    {
        const QSignalBlocker blocker(control);
        control->clear();
        for (int i = 0; i < content.names.size(); ++i) {
            // Passing control as parent appends the item and gives the list ownership of it.
            auto* item = new QListWidgetItem(content.names[i], control);
            item->setData(Qt::UserRole, content.positions[i]);
        }
        control->setCurrentRow(-1);
    }
    if (content.selectedIndex >= 0) control->setCurrentRow(content.selectedIndex);
}

}  // namespace kaw::units
