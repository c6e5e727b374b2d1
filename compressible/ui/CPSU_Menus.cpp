// CPSU_PipeForm: the menu bar, Solution Control and Output Preferences over the window's hidden
// output-unit labels. The shared commands (the results output, Edit, the unit systems, Help and
// About) are the core's (pipesizing::PipeSizingWindow).
#include "compressible/ui/CPSU_PipeForm.h"

#include "compressible/ui/CPSU_ConvergenceForm.h"
#include "platform/BusyCursor.h"

#include <QAction>
#include <QMenu>

namespace kaw::compressible {

void CPSU_PipeForm::BuildMenus() {
    BuildFileMenu({nullptr, nullptr, nullptr});

    BuildEditMenu();
    connect(AddItem(MNU_Edit, "MNU_FileClear", "Clear &All Input"), &QAction::triggered, this,
            [this] { MNU_FileClear_Click(); });
    MNU_Edit->addSeparator();
    MNU_EditFluid = AddItem(MNU_Edit, "MNU_EditFluid", "&Fluid Database...");
    AddMaterialsDatabaseItem();
    connect(MNU_EditFluid, &QAction::triggered, this, [this] { BTN_EditFluids_Click(); });

    QMenu* options = AddOptionsMenu();
    connect(AddItem(options, "MNU_OptionsSolution", "Solution &Control..."), &QAction::triggered, this,
            [this] { MNU_OptionsSolution_Click(); });
    AddOutputAndFontItems(options);
    AddUnitSystemItems(options);

    BuildHelpMenu("&About...");
}

void CPSU_PipeForm::MNU_OptionsSolution_Click() {
    platform::BusyCursor busy;
    CPSU_ConvergenceForm dialog(CpsuState().settings, this);
    platform::SetDefaultPointer();
    dialog.exec();
}

void CPSU_PipeForm::MNU_OptionsOutput_Click() {
    ShowOutputPreferences([this](const QString& n) { return OutputUnitText(n); },
                          [this](const QString& n, const QString& u) { SetOutputUnitText(n, u); });
}

}  // namespace kaw::compressible
