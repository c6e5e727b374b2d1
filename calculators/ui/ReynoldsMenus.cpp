// ReynoldsForm: the menu bar, the Edit commands and the three option groups (conduit mode, unit
// system, number format), Always On Top, Help and Exit.
#include "calculators/ui/ReynoldsForm.h"

#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/ui/EditCommands.h"
#include "shell/ui/MenuItems.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace kaw::calculators {
namespace {

// The help topic of this window.
constexpr int kHelpContext = 200;

}  // namespace

void ReynoldsForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    MNU_EditClip = shell::AddMenuItem(file, "&Copy All to Clipboard", "MNU_EditClip");
    MNU_FileFile = shell::AddMenuItem(file, "Save Results to &File...", "MNU_FileFile");
    MNU_FilePrint = shell::AddMenuItem(file, "&Print", "MNU_FilePrint", QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction* item : {MNU_EditClip, MNU_FileFile, MNU_FilePrint}) item->setEnabled(false);
    shell::AddMenuSeparator(file, "sep5");
    QAction* exit = shell::AddMenuItem(file, "E&xit", "MNU_FileExit");
    shell::AddMenuSeparator(file, "Sep1", false);
    connect(MNU_EditClip, &QAction::triggered, this, &ReynoldsForm::MNU_EditClip_Click);
    connect(MNU_FileFile, &QAction::triggered, this, &ReynoldsForm::MNU_FileFile_Click);
    connect(MNU_FilePrint, &QAction::triggered, this, &ReynoldsForm::MNU_FilePrint_Click);
    connect(exit, &QAction::triggered, this, &ReynoldsForm::MNU_FileExit_Click);

    MNU_Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    MNU_Edit->setObjectName(QStringLiteral("MNU_Edit"));
    connect(MNU_Edit, &QMenu::aboutToShow, this, &ReynoldsForm::MNU_Edit_Click);
    MNU_EditCopy = shell::AddMenuItem(MNU_Edit, "C&opy", "MNU_EditCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
    MNU_EditPaste = shell::AddMenuItem(MNU_Edit, "&Paste", "MNU_EditPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
    MNU_EditClearCell = shell::AddMenuItem(MNU_Edit, "C&lear", "MNU_EditClearCell", QKeySequence(Qt::Key_Delete));
    MNU_EditClearCell->setVisible(false);
    for (QAction* item : {MNU_EditCopy, MNU_EditPaste, MNU_EditClearCell}) item->setEnabled(false);
    shell::AddMenuSeparator(MNU_Edit, "Sep6", false);
    QAction* clearAll = shell::AddMenuItem(MNU_Edit, "Clear &All", "MNU_EditClear");
    clearAll->setVisible(false);
    connect(MNU_EditCopy, &QAction::triggered, this, &ReynoldsForm::MNU_EditCopy_Click);
    connect(MNU_EditPaste, &QAction::triggered, this, &ReynoldsForm::MNU_EditPaste_Click);
    connect(MNU_EditClearCell, &QAction::triggered, this, &ReynoldsForm::MNU_EditClearCell_Click);
    connect(clearAll, &QAction::triggered, this, &ReynoldsForm::MNU_EditClear_Click);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    MNU_OptionsCylinder = shell::AddMarkedMenuItem(options, "&Cylinder", "MNU_OptionsCylinder", true,
                                        [this] { MNU_OptionsCylinder_Click(); });
    MNU_OptionsNon = shell::AddMarkedMenuItem(options, "&Non-Cylinder", "MNU_OptionsNon", false, [this] { MNU_OptionsNon_Click(); });
    shell::AddMenuSeparator(options, "Sep2");
    MNU_OptionsEnglish = shell::AddMarkedMenuItem(options, "&English Units Only", "MNU_OptionsEnglish", false,
                                       [this] { MNU_OptionsEnglish_Click(); });
    MNU_OptionsSI = shell::AddMarkedMenuItem(options, "&SI Units Only", "MNU_OptionsSI", false, [this] { MNU_OptionsSI_Click(); });
    MNU_OptionsBoth = shell::AddMarkedMenuItem(options, "&Both English and SI", "MNU_OptionsBoth", true,
                                    [this] { MNU_OptionsBoth_Click(); });
    shell::AddMenuSeparator(options, "Sep7");
    QMenu* format = options->addMenu(QStringLiteral("&Format Reynolds Number"));
    format->setObjectName(QStringLiteral("MNU_OptionsFormat"));
    MNU_OptionsFormatStandard = shell::AddMarkedMenuItem(format, "&Standard Notation", "MNU_OptionsFormatStandard", true,
                                              [this] { MNU_OptionsFormatStandard_Click(); });
    MNU_OptionsFormatScientific = shell::AddMarkedMenuItem(format, "S&cientific Notation", "MNU_OptionsFormatScientific", false,
                                                [this] { MNU_OptionsFormatScientific_Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MNU_Help"));
    QAction* contents = shell::AddMenuItem(help, "&Contents", "MNU_HelpInfo", QKeySequence(Qt::Key_F1));
    connect(contents, &QAction::triggered, this, &ReynoldsForm::MNU_HelpInfo_Click);
    MNU_HelpAlways = shell::AddMarkedMenuItem(help, "A&lways On Top", "MNU_HelpAlways", false, [this] { MNU_HelpAlways_Click(); },
                                   QKeySequence(Qt::CTRL | Qt::Key_A));
    shell::AddMenuSeparator(help, "Sep3");
    QAction* about = shell::AddMenuItem(help, "&About...", "MNU_FileAbout");
    connect(about, &QAction::triggered, this, &ReynoldsForm::MNU_FileAbout_Click);
}

// ---- Edit ------------------------------------------------------------------------------------------

QLineEdit* ReynoldsForm::ActiveTextBox() const { return qobject_cast<QLineEdit*>(focusWidget()); }

void ReynoldsForm::MNU_Edit_Click() {
    if (QLineEdit* box = ActiveTextBox()) {
        const bool selected = box->hasSelectedText();
        MNU_EditCopy->setEnabled(selected);
        MNU_EditClearCell->setEnabled(selected);
    }
    MNU_EditPaste->setEnabled(!platform::ClipboardText().isEmpty());
}

void ReynoldsForm::MNU_EditCopy_Click() {
    if (QLineEdit* box = ActiveTextBox()) platform::SetClipboardText(box->selectedText());
}

// The clipboard text replaces the selection (or goes in at the caret); the caret stands before it.
// Setting the text runs the box's rule. The result box takes no text but the calculation's.
void ReynoldsForm::MNU_EditPaste_Click() {
    shell::PasteClipboardIntoTextBox(ActiveTextBox(), QStringLiteral("Reynolds Number Calculator"));
}

void ReynoldsForm::MNU_EditClearCell_Click() { shell::ClearTextBoxSelection(ActiveTextBox()); }

void ReynoldsForm::MNU_EditClear_Click() { BTN_ClearAll_Click(); }

// ---- Conduit mode ---------------------------------------------------------------------------------

void ReynoldsForm::SetConduitMode(bool cylinder) {
    MNU_OptionsCylinder->setChecked(cylinder);
    MNU_OptionsNon->setChecked(!cylinder);
    LBL_NonCylinder->setVisible(!cylinder);
    LBL_GeometrySelect->setText(QString::fromLatin1(cylinder ? kGeometryHintAny : kGeometryHintNonCylinder));
    LBL_Geometry[1]->setText(QString::fromLatin1(cylinder ? kDiameterCaption : kHydraulicDiameterCaption));
    // The geometry rules judge the group again for the new mode.
    int first = 1;
    for (int i = 0; i < 4; ++i) {
        if (!TXT_Geometry[i]->text().isEmpty()) {
            first = i;
            break;
        }
    }
    TXT_Geometry_Change(first);
}

void ReynoldsForm::MNU_OptionsCylinder_Click() {
    if (!MNU_OptionsCylinder->isChecked()) SetConduitMode(true);
}

void ReynoldsForm::MNU_OptionsNon_Click() {
    if (!MNU_OptionsNon->isChecked()) SetConduitMode(false);
}

// ---- Unit system: which units every unit list of the program shows ----------------------------------

// The listed units change program-wide; the default-unit choice (UnitSystemOption) stays as it is.
void ReynoldsForm::ApplyUnitSystem(QAction* item, void (*show)(int), bool hideFirst) {
    if (item->isChecked()) return;
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setChecked(a == item);
    for (int family = 0; family < units::kUnitFamilyCount; ++family) {
        if (hideFirst) units::HideFamilyUnits(family);
        show(family);
    }
    RefillUnitLists();
}

void ReynoldsForm::MNU_OptionsEnglish_Click() { ApplyUnitSystem(MNU_OptionsEnglish, units::ShowEnglishUnits, true); }
void ReynoldsForm::MNU_OptionsSI_Click() { ApplyUnitSystem(MNU_OptionsSI, units::ShowSIUnits, true); }
void ReynoldsForm::MNU_OptionsBoth_Click() { ApplyUnitSystem(MNU_OptionsBoth, units::ShowFamilyUnits, false); }

// ---- Number format: a shown result is computed again in the new form --------------------------------

void ReynoldsForm::SetFormat(bool scientific) {
    MNU_OptionsFormatScientific->setChecked(scientific);
    MNU_OptionsFormatStandard->setChecked(!scientific);
    if (!TXT_Results->text().isEmpty()) BTN_Calculate_Click();
}

void ReynoldsForm::MNU_OptionsFormatStandard_Click() { SetFormat(false); }
void ReynoldsForm::MNU_OptionsFormatScientific_Click() { SetFormat(true); }

// ---- Help, Always On Top, Exit ------------------------------------------------------------------------

void ReynoldsForm::MNU_HelpInfo_Click() { shell::ShowHelpTopic(kHelpContext); }

void ReynoldsForm::MNU_HelpAlways_Click() {
    const bool onTop = !MNU_HelpAlways->isChecked();
    MNU_HelpAlways->setChecked(onTop);
    shell::SetAlwaysOnTop(this, onTop);
}

void ReynoldsForm::MNU_FileExit_Click() { close(); }

}  // namespace kaw::calculators
