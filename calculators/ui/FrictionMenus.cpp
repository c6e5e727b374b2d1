// FrictionForm: the menu bar, the pipe-model, roughness and unit-system options, Edit, Always On
// Top, Info, About and Exit.
#include "calculators/ui/FrictionForm.h"

#include "calculators/ui/Friction_AboutForm.h"
#include "calculators/ui/Friction_HelpForm.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/ui/EditCommands.h"
#include "shell/ui/MenuItems.h"
#include "shell/ui/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace kaw::calculators {

using shell::AddMarkedMenuItem;
using shell::AddMenuItem;
using shell::AddMenuSeparator;

void FrictionForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    MNU_FileClip = AddMenuItem(file, "&Copy All to Clipboard", "MNU_FileClip");
    MNU_FileFile = AddMenuItem(file, "Save Results to &File...", "MNU_FileFile");
    MNU_FilePrint = AddMenuItem(file, "&Print", "MNU_FilePrint", QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction* item : {MNU_FileClip, MNU_FileFile, MNU_FilePrint}) item->setEnabled(false);
    AddMenuSeparator(file, "sep1");
    QAction* exit = AddMenuItem(file, "E&xit", "MNU_FileExit");
    connect(MNU_FileClip, &QAction::triggered, this, &FrictionForm::MNU_FileClip_Click);
    connect(MNU_FileFile, &QAction::triggered, this, &FrictionForm::MNU_FileFile_Click);
    connect(MNU_FilePrint, &QAction::triggered, this, &FrictionForm::MNU_FilePrint_Click);
    connect(exit, &QAction::triggered, this, &FrictionForm::MNU_FileExit_Click);

    MNU_Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    MNU_Edit->setObjectName(QStringLiteral("MNU_Edit"));
    connect(MNU_Edit, &QMenu::aboutToShow, this, &FrictionForm::MNU_Edit_Click);
    MNU_EditCopy = AddMenuItem(MNU_Edit, "C&opy", "MNU_EditCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
    MNU_EditPaste = AddMenuItem(MNU_Edit, "&Paste", "MNU_EditPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
    // Clear is kept out of the menu; its Del shortcut is left to the boxes themselves.
    MNU_EditClearCell = AddMenuItem(MNU_Edit, "C&lear", "MNU_EditClearCell");
    MNU_EditClearCell->setVisible(false);
    AddMenuSeparator(MNU_Edit, "sep2", false);
    QAction* clearAll = AddMenuItem(MNU_Edit, "Clear &All", "MNU_EditClearAll");
    connect(MNU_EditCopy, &QAction::triggered, this, &FrictionForm::MNU_EditCopy_Click);
    connect(MNU_EditPaste, &QAction::triggered, this, &FrictionForm::MNU_EditPaste_Click);
    connect(MNU_EditClearCell, &QAction::triggered, this, &FrictionForm::MNU_EditClearCell_Click);
    connect(clearAll, &QAction::triggered, this, &FrictionForm::MNU_EditClearAll_Click);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    MNU_OptionsRough = AddMarkedMenuItem(options, "&Rough Pipe", "MNU_OptionsRough", true, [this] { MNU_OptionsRough_Click(); });
    MNU_OptionsSmooth = AddMarkedMenuItem(options, "S&mooth Pipe (Blasius)", "MNU_OptionsSmooth", false,
                                          [this] { MNU_OptionsSmooth_Click(); });
    AddMenuSeparator(options, "sep3");
    MNU_OptionsExplicit = AddMarkedMenuItem(options, "E&xplicit Roughness", "MNU_OptionsExplicit", true,
                                            [this] { MNU_OptionsExplicit_Click(); });
    MNU_OptionsRatio = AddMarkedMenuItem(options, "Re&lative Roughness", "MNU_OptionsRatio", false,
                                         [this] { MNU_OptionsRatio_Click(); });
    AddMenuSeparator(options, "sep4");
    MNU_OptionsEnglish = AddMarkedMenuItem(options, "&English Units", "MNU_OptionsEnglish", false,
                                           [this] { MNU_OptionsEnglish_Click(); });
    MNU_OptionsSI = AddMarkedMenuItem(options, "&SI Units", "MNU_OptionsSI", false, [this] { MNU_OptionsSI_Click(); });
    MNU_OptionsBoth = AddMarkedMenuItem(options, "&Both English and SI", "MNU_OptionsBoth", true,
                                        [this] { MNU_OptionsBoth_Click(); });
    AddMenuSeparator(options, "sep5");
    MNU_OptionsView = AddMenuItem(options, "&View Moody Chart...", "MNU_OptionsView");
    MNU_OptionsView->setEnabled(false);
    connect(MNU_OptionsView, &QAction::triggered, this, &FrictionForm::MNU_OptionsView_Click);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MNU_Help"));
    QAction* info = AddMenuItem(help, "&Info...", "MNU_HelpInfo");
    connect(info, &QAction::triggered, this, &FrictionForm::MNU_HelpInfo_Click);
    MNU_HelpAlways = AddMarkedMenuItem(help, "Always On &Top", "MNU_HelpAlways", false, [this] { MNU_HelpAlways_Click(); });
    AddMenuSeparator(help, "sep6");
    QAction* about = AddMenuItem(help, "&About...", "MNU_HelpAbout");
    connect(about, &QAction::triggered, this, &FrictionForm::MNU_HelpAbout_Click);
}

// ---- Pipe model and roughness input --------------------------------------------------------------

void FrictionForm::MNU_OptionsRough_Click() {
    if (MNU_OptionsRough->isChecked()) return;
    MNU_OptionsRough->setChecked(true);
    MNU_OptionsSmooth->setChecked(false);
    LBL_LossModel->setText(QStringLiteral("Rough Pipe"));
    MNU_OptionsExplicit->setEnabled(true);
    MNU_OptionsRatio->setEnabled(true);
    if (MNU_OptionsExplicit->isChecked()) MNU_OptionsExplicit_Click();
    else MNU_OptionsRatio_Click();
}

void FrictionForm::MNU_OptionsSmooth_Click() {
    if (MNU_OptionsSmooth->isChecked()) return;
    MNU_OptionsSmooth->setChecked(true);
    MNU_OptionsRough->setChecked(false);
    LBL_LossModel->setText(QStringLiteral("Smooth Pipe"));
    MNU_OptionsExplicit->setEnabled(false);
    MNU_OptionsRatio->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_Roughness, LBL_RoughnessSymbol, LBL_Diameter, TXT_Diameter,
                                                       TXT_Roughness, CMB_Roughness, CMB_Diameter, LBL_eRatio, LBL_DRatio})
        w->hide();
    TXT_Roughness_Change();
}

void FrictionForm::ShowRoughnessControls(bool explicitMode) {
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_Roughness, LBL_RoughnessSymbol, LBL_Diameter, TXT_Diameter,
                                                       CMB_Roughness, CMB_Diameter})
        w->setVisible(explicitMode);
    TXT_Roughness->show();
    if (!explicitMode) {
        // eps/D stands where "Roughness" stood.
        const QRect r = LBL_Roughness->geometry();
        LBL_eRatio->move(r.left(), r.top() + r.height() / 2 - LBL_eRatio->height() / 2);
        LBL_DRatio->move(LBL_eRatio->x() + LBL_eRatio->width(), r.top());
    }
    LBL_eRatio->setVisible(!explicitMode);
    LBL_DRatio->setVisible(!explicitMode);
    TXT_Roughness_Change();
}

void FrictionForm::MNU_OptionsExplicit_Click() {
    MNU_OptionsExplicit->setChecked(true);
    MNU_OptionsRatio->setChecked(false);
    ShowRoughnessControls(true);
}

void FrictionForm::MNU_OptionsRatio_Click() {
    MNU_OptionsRatio->setChecked(true);
    MNU_OptionsExplicit->setChecked(false);
    ShowRoughnessControls(false);
}

// ---- Unit system: this window's own lists only ---------------------------------------------------

void FrictionForm::SetUnitSystem(QAction* item) {
    if (item->isChecked()) return;
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setChecked(a == item);
    LoadUnitLists();
}

void FrictionForm::MNU_OptionsEnglish_Click() { SetUnitSystem(MNU_OptionsEnglish); }
void FrictionForm::MNU_OptionsSI_Click() { SetUnitSystem(MNU_OptionsSI); }
void FrictionForm::MNU_OptionsBoth_Click() { SetUnitSystem(MNU_OptionsBoth); }

// ---- Edit ---------------------------------------------------------------------------------------------

QLineEdit* FrictionForm::ActiveTextBox() const { return qobject_cast<QLineEdit*>(focusWidget()); }

void FrictionForm::MNU_Edit_Click() {
    if (QLineEdit* box = ActiveTextBox()) {
        MNU_EditCopy->setEnabled(box->hasSelectedText());
        MNU_EditClearCell->setEnabled(box->hasSelectedText());
    }
    MNU_EditPaste->setEnabled(!platform::ClipboardText().isEmpty());
}

void FrictionForm::MNU_EditCopy_Click() {
    if (QLineEdit* box = ActiveTextBox()) platform::SetClipboardText(box->selectedText());
}

// The clipboard text replaces the selection; the caret stands before it. The new text goes
// through the box's entry rules. The result box takes no text but the calculation's.
void FrictionForm::MNU_EditPaste_Click() {
    shell::PasteClipboardIntoTextBox(ActiveTextBox(), shell::GLOBAL.MessageTitle);
}

void FrictionForm::MNU_EditClearCell_Click() { shell::ClearTextBoxSelection(ActiveTextBox()); }

void FrictionForm::MNU_EditClearAll_Click() {
    for (QLineEdit* box : {TXT_Reynolds, TXT_Roughness, TXT_Diameter, TXT_FrictionFactor}) box->clear();
    TXT_Reynolds->setFocus();
}

// ---- Help, Always On Top, Exit -------------------------------------------------------------------------

void FrictionForm::MNU_HelpAlways_Click() {
    const bool onTop = !MNU_HelpAlways->isChecked();
    MNU_HelpAlways->setChecked(onTop);
    shell::SetAlwaysOnTop(this, onTop);
}

void FrictionForm::MNU_HelpInfo_Click() { ShowFrictionInfo(IsAlwaysOnTop()); }

void FrictionForm::MNU_HelpAbout_Click() {
    Friction_AboutForm about(IsAlwaysOnTop(), this);
    about.exec();
}

// Closing discards the inputs; the chart, info and about windows stay as they are.
void FrictionForm::MNU_FileExit_Click() { close(); }

}  // namespace kaw::calculators
