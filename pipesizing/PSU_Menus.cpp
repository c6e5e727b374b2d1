// PSU_PipeForm: the menu bar, the unit lists with the unit-system choice, and the Edit, Options and
// Help menus.
#include "pipesizing/PSU_PipeForm.h"

#include "pipesizing/PSU_AboutForm.h"
#include "pipesizing/PSU_OutputPrefForm.h"
#include "pipesizing/PipePanel.h"
#include "pipesizing/PipeWindowCommands.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"
#include "units/ui/UnitListFill.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::GLOBAL;

namespace {
constexpr const char* kFluidDatabaseNote = "The fluid is chosen with Specify Fluid Properties.";

QAction* AddItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}
}  // namespace

void PSU_PipeForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    connect(AddItem(file, "MNU_FileNew", "&New"), &QAction::triggered, this, [this] { MNU_FileNew_Click(); });
    connect(AddItem(file, "MNU_FileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            [this] { MNU_FileOpen_Click(); });
    file->addSeparator()->setObjectName(QStringLiteral("zsep6"));
    connect(AddItem(file, "MNU_FileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            [this] { MNU_FileSave_Click(); });
    connect(AddItem(file, "MNU_FileSaveAs", "Save Input &As..."), &QAction::triggered, this, [this] { MNU_FileSaveAs_Click(); });
    connect(AddItem(file, "MNU_FileSaveResults", "Save &Results As..."), &QAction::triggered, this,
            [this] { MNU_FileSaveResults_Click(); });
    connect(AddItem(file, "MNU_FileCopy", "&Copy Results to Clipboard"), &QAction::triggered, this,
            [this] { MNU_FileCopy_Click(); });
    file->addSeparator()->setObjectName(QStringLiteral("zsep4"));
    connect(AddItem(file, "MNU_FilePrint", "&Print Results..."), &QAction::triggered, this, [this] { MNU_FilePrint_Click(); });
    connect(AddItem(file, "MNU_FilePrintSetup", "Print Se&tup..."), &QAction::triggered, this,
            [this] { MNU_FilePrintSetup_Click(); });
    file->addSeparator()->setObjectName(QStringLiteral("zsep3"));
    connect(AddItem(file, "MNU_FileExit", "E&xit"), &QAction::triggered, this, [this] { MNU_FileExit_Click(); });

    MNU_Edit = bar->addMenu(QStringLiteral("&Edit"));
    MNU_Edit->setObjectName(QStringLiteral("MNU_Edit"));
    MNU_Edit->setToolTipsVisible(true);
    connect(MNU_Edit, &QMenu::aboutToShow, this, [this] { MNU_Edit_Click(); });
    MNU_EditCopy = AddItem(MNU_Edit, "MNU_EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    MNU_EditPaste = AddItem(MNU_Edit, "MNU_EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    MNU_EditDelete = AddItem(MNU_Edit, "MNU_EditDelete", "&Delete", QKeySequence(Qt::Key_Delete));
    // The keys are shown in the menu; a focused text box keeps handling them itself, so a key
    // never acts twice.
    for (QAction* a : {MNU_EditCopy, MNU_EditPaste, MNU_EditDelete}) a->setShortcutContext(Qt::WidgetShortcut);
    connect(MNU_EditCopy, &QAction::triggered, this, [this] { MNU_EditCopy_Click(); });
    connect(MNU_EditPaste, &QAction::triggered, this, [this] { MNU_EditPaste_Click(); });
    connect(MNU_EditDelete, &QAction::triggered, this, [this] { MNU_EditDelete_Click(); });
    MNU_Edit->addSeparator();
    MNU_EditFluid = AddItem(MNU_Edit, "MNU_EditFluid", "&Fluid Database...");
    MNU_EditFluid->setEnabled(false);
    MNU_EditFluid->setToolTip(QString::fromLatin1(kFluidDatabaseNote));
    MNU_EditMaterials = AddItem(MNU_Edit, "MNU_EditMaterials", "&Materials Database...");
    connect(MNU_EditMaterials, &QAction::triggered, this, [this] { panel_->MNU_EditMaterials_Click(); });

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    connect(AddItem(options, "MNU_OptionsOutput", "&Output Preferences...", QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, [this] { MNU_OptionsOutput_Click(); });
    connect(AddItem(options, "MNU_OptionsFont", "&Printer Fonts..."), &QAction::triggered, this,
            [this] { MNU_OptionsFont_Click(); });
    options->addSeparator();
    MNU_OptionsEnglish = AddItem(options, "MNU_OptionsEnglish", "&English Units");
    MNU_OptionsSI = AddItem(options, "MNU_OptionsSI", "&SI Units");
    MNU_OptionsBoth = AddItem(options, "MNU_OptionsBoth", "&Both English and SI");
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setCheckable(true);
    MNU_OptionsBoth->setChecked(true);
    // Checking is the handlers' own: a click on a checked item must not uncheck it.
    connect(MNU_OptionsEnglish, &QAction::triggered, this, [this] { MNU_OptionsEnglish_Click(); });
    connect(MNU_OptionsSI, &QAction::triggered, this, [this] { MNU_OptionsSI_Click(); });
    connect(MNU_OptionsBoth, &QAction::triggered, this, [this] { MNU_OptionsBoth_Click(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MNU_Help"));
    connect(AddItem(help, "MNU_HelpContents", "&Contents", QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            [this] { MNU_HelpContents_Click(); });
    help->addSeparator();
    connect(AddItem(help, "MNU_HelpAbout", "&About Zudo Zarizi Vidazuz..."), &QAction::triggered, this,
            [this] { MNU_HelpAbout_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Unit lists

void PSU_PipeForm::RefillKeepingUnit(ComboBox* list, int family, QLineEdit* box, const QString& preferred) {
    pipesizing::RefillKeepingUnit(list, family, box, preferred);
}

void PSU_PipeForm::FillUnitLists() {
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    step([this] {
        RefillKeepingUnit(CMB_DP, OPT_DP->Button(0)->isChecked() ? units::ufLength : units::ufPressureDifferential, TXT_DP);
    });
    step([this] {
        int flow = 0;
        for (int i = 0; i < OPT_Flow->Count(); ++i)
            if (OPT_Flow->Button(i)->isChecked()) {
                flow = i;
                break;
            }
        static constexpr int kFlowFamilies[] = {units::ufVelocity, units::ufVolumetricFlowRate, units::ufMassFlowRate};
        RefillKeepingUnit(CMB_FlowUnits, kFlowFamilies[flow], TXT_Flow);
    });
    step([this] { panel_->FillPanelUnitLists(); });
}

void PSU_PipeForm::FillFluidUnitLists() {
    RefillKeepingUnit(CMB_ViscosityUnits, units::ufViscosity, TXT_Viscosity);
    RefillKeepingUnit(CMB_DensityUnits, units::ufDensity, TXT_Density);
}

void PSU_PipeForm::ApplyUnitSystem(int option, QAction* checked) {
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setChecked(a == checked);
    units::ApplyUnitSystemChoice(option);
    FillUnitLists();
    FillFluidUnitLists();
}

void PSU_PipeForm::MNU_OptionsEnglish_Click() { ApplyUnitSystem(1, MNU_OptionsEnglish); }
void PSU_PipeForm::MNU_OptionsSI_Click() { ApplyUnitSystem(2, MNU_OptionsSI); }
void PSU_PipeForm::MNU_OptionsBoth_Click() { ApplyUnitSystem(0, MNU_OptionsBoth); }

// ---------------------------------------------------------------------------------------------
// Edit menu

QLineEdit* PSU_PipeForm::ActiveTextBox() const {
    // The window's focused control, also while another window of the program is active.
    return qobject_cast<QLineEdit*>(focusWidget());
}

void PSU_PipeForm::MNU_Edit_Click() { UpdateEditMenu(ActiveTextBox(), MNU_EditCopy, MNU_EditPaste, MNU_EditDelete); }
void PSU_PipeForm::MNU_EditCopy_Click() { CopySelection(ActiveTextBox()); }
void PSU_PipeForm::MNU_EditDelete_Click() { DeleteSelection(ActiveTextBox(), *panel_); }
void PSU_PipeForm::MNU_EditPaste_Click() { PasteClipboard(ActiveTextBox(), *panel_); }

// ---------------------------------------------------------------------------------------------
// Options and Help

void PSU_PipeForm::MNU_OptionsFont_Click() {
    const platform::FontAnswer answer = platform::ShowFontDialog(PrinterFont(), this, PrinterFontSizes());
    if (answer.accepted) PrinterFont() = answer.font;
}

void PSU_PipeForm::MNU_OptionsOutput_Click() {
    {
        platform::BusyCursor busy;
        PSU_OutputPrefForm dialog(OutputPrefRows::Incompressible,
                                  [this](const QString& n) { return OutputUnitLabel(n); },
                                  [this](const QString& n, const QString& u) { SetOutputUnitLabel(n, u); }, this);
        platform::SetDefaultPointer();
        dialog.exec();
    }
    Form_Activate();
}

void PSU_PipeForm::MNU_HelpContents_Click() { shell::ShowHelpTopic(300); }

void PSU_PipeForm::MNU_HelpAbout_Click() {
    {
        PSU_AboutForm about(AboutVariant::Incompressible, this);
        about.exec();
    }
    Form_Activate();
}

}  // namespace kaw::pipesizing
