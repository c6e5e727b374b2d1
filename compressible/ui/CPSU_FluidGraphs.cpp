// The property graphs: a stored fluid's property from the fluid database window, in the units
// chosen there, and the polynomial being edited from the fluid dialog, as typed.
#include "compressible/ui/CPSU_FluidEditListForm.h"

#include "compressible/FluidEditing.h"
#include "fluids/SystemData.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "units/ui/UnitListFill.h"

namespace kaw::compressible {

using fluids::CompressibleFluidRecord;
using shell::GLOBAL;

namespace {

// The stored properties that the database window graphs, by the text of CMB_Graph; any other
// text is an enthalpy curve.
struct StoredProperty {
    const char* choice;
    const QString CompressibleFluidRecord::*units;
    void (*fill)(platform::ComboBox*);
};
const StoredProperty kStoredProperties[] = {
    {"Dynamic Viscosity", &CompressibleFluidRecord::ViscosityUnits, &units::FillViscosityUnitList},
    {"Thermal Conductivity", &CompressibleFluidRecord::ConductivityUnits, &units::FillConductivityUnitList},
    {"Specific Heat", &CompressibleFluidRecord::SpecificHeatUnits, &units::FillSpecificHeatUnitList},
    {"Sonic Speed", &CompressibleFluidRecord::SonicSpeedUnits, &units::FillVelocityUnitList},
};
const StoredProperty kEnthalpyCurve{nullptr, &CompressibleFluidRecord::EnthalpyUnits, &units::FillEnthalpyUnitList};

const StoredProperty& PropertyOfChoice(const QString& text) {
    for (const StoredProperty& p : kStoredProperties)
        if (text == QLatin1String(p.choice)) return p;
    return kEnthalpyCurve;
}

}  // namespace

void CPSU_FluidEditListForm::CMB_Graph_Click() {
    const StoredProperty& p = PropertyOfChoice(CMB_Graph->currentText());
    p.fill(CMB_Units);
    const QString stored = currentFluid_.*p.units;
    if (stored == QLatin1String("None")) return;
    QStringList items;
    for (int i = 0; i < CMB_Units->count(); ++i) items << CMB_Units->itemText(i);
    int index = CMB_Units->currentIndex();
    if (fluids::SelectComboText(items, index, stored)) CMB_Units->SetListIndex(index);
}

void CPSU_FluidEditListForm::BTN_Graph_Click() {
    if (LST_Fluid->ListIndex() < 0) {
        platform::ShowMessage(QStringLiteral("No Fluid is currently selected."), GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
}

}  // namespace kaw::compressible
