// PSU_PipeForm: the menu bar, the unit lists with the refill for a unit system, and Output
// Preferences over the window's output units.
#include "pipesizing/PSU_PipeForm.h"

#include "pipesizing/PipePanel.h"
#include "platform/ComboBox.h"
#include "platform/OptionArray.h"
#include "units/UnitFamily.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>

namespace kaw::pipesizing {

namespace {
constexpr const char* kFluidDatabaseNote = "The fluid is chosen with Specify Fluid Properties.";
}  // namespace

void PSU_PipeForm::BuildMenus() {
    BuildFileMenu({"zsep6", "zsep4", "zsep3"});

    BuildEditMenu();
    MNU_EditFluid = AddItem(MNU_Edit, "MNU_EditFluid", "&Fluid Database...");
    MNU_EditFluid->setEnabled(false);
    MNU_EditFluid->setToolTip(QString::fromLatin1(kFluidDatabaseNote));
    AddMaterialsDatabaseItem();

    QMenu* options = AddOptionsMenu();
    AddOutputAndFontItems(options, QKeySequence(Qt::CTRL | Qt::Key_T));
    AddUnitSystemItems(options);

    BuildHelpMenu("&About Zudo Zarizi Vidazuz...");
}

// ---------------------------------------------------------------------------------------------
// Unit lists

void PSU_PipeForm::FillUnitLists() {
    RunStep([this] {
        RefillKeepingUnit(CMB_DP, OPT_DP->Button(0)->isChecked() ? units::ufLength : units::ufPressureDifferential, TXT_DP);
    });
    RunStep([this] {
        int flow = 0;
        for (int i = 0; i < OPT_Flow->Count(); ++i)
            if (OPT_Flow->Button(i)->isChecked()) {
                flow = i;
                break;
            }
        static constexpr int kFlowFamilies[] = {units::ufVelocity, units::ufVolumetricFlowRate, units::ufMassFlowRate};
        RefillKeepingUnit(CMB_FlowUnits, kFlowFamilies[flow], TXT_Flow);
    });
    RunStep([this] { panel_->FillPanelUnitLists(); });
}

void PSU_PipeForm::FillFluidUnitLists() {
    RefillKeepingUnit(CMB_ViscosityUnits, units::ufViscosity, TXT_Viscosity);
    RefillKeepingUnit(CMB_DensityUnits, units::ufDensity, TXT_Density);
}

void PSU_PipeForm::FillUnitListsForUnitSystem() {
    FillUnitLists();
    FillFluidUnitLists();
}

// ---------------------------------------------------------------------------------------------
// Options

void PSU_PipeForm::MNU_OptionsOutput_Click() {
    ShowOutputPreferences([this](const QString& n) { return OutputUnitLabel(n); },
                          [this](const QString& n, const QString& u) { SetOutputUnitLabel(n, u); });
}

}  // namespace kaw::pipesizing
