// PipeSizingWindow: the panel and the core's controls, the menus, the project file commands, the
// Edit menu, the unit systems, Output Preferences, Help and About.
#include "pipesizing/PipeSizingWindow.h"

#include "pipesizing/AddLossPipeForm.h"
#include "pipesizing/PSU_AboutForm.h"
#include "pipesizing/PSU_MaterialEditForm.h"
#include "pipesizing/PSU_OutputPrefForm.h"
#include "platform/AtomicSave.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Files.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitLists.h"
#include "units/ui/UnitListFill.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kaw::pipesizing {

using shell::GLOBAL;

namespace {

bool Compressible(const PipeWindowDesign& d) { return d.variant == PanelVariant::Compressible; }

// Reads the project file at path under the busy pointer and hands its bytes to read; gives "" or
// the cause of the failure (the file's error, one too long to be a project, or the message of what
// read threw). A file longer than any project is refused before it is read, and no more than a
// project can hold is ever read (a file whose size is not known beforehand, or that grows).
QString ReadProjectFile(const QString& path, const std::function<void(const QByteArray&)>& read) {
    platform::BusyCursor busy;
    const QString tooLong = QStringLiteral("The file is too large to be a project file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    if (file.size() > shell::kLongestProjectFile) return tooLong;
    const QByteArray content = file.read(shell::kLongestProjectFile + 1);
    file.close();
    if (content.size() > shell::kLongestProjectFile) return tooLong;
    try {
        read(content);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
    return {};
}

}  // namespace

QFont& PrinterFont() {
    static QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

QList<int> PrinterFontSizes() { return {6, 7, 8, 9, 10, 11, 12, 13, 14}; }

QStringList OutputUnitNames(std::span<const OutputUnitDesign> labels) {
    QStringList names;
    for (const OutputUnitDesign& d : labels) names << QString::fromLatin1(d.name);
    return names;
}

PipeSizingWindow::PipeSizingWindow(const PipeWindowDesign& design, QWidget* parent) : QMainWindow(parent), design_(design) {}

PipeSizingWindow::~PipeSizingWindow() = default;

// ---------------------------------------------------------------------------------------------
// Controls

platform::OptionArray* PipeSizingWindow::BuildUnknowns(QGroupBox* frame, const char* optionsName) {
    auto* unknowns = new platform::OptionArray(frame, QString::fromLatin1(optionsName), 5,
                                               {QStringLiteral("Delta P"), QStringLiteral("Flow"), QStringLiteral("Friction"),
                                                QStringLiteral("Diameter"), QStringLiteral("Length")});
    auto* row = new QHBoxLayout(frame);
    for (QRadioButton* b : unknowns->Buttons()) row->addWidget(b);
    row->addStretch(1);
    unknowns->SetValue(0);
    return unknowns;
}

void PipeSizingWindow::BuildPanel(QWidget* central, std::function<void()> afterListsFilled) {
    PipePanelHooks hooks;
    hooks.ResetResults = [this] { ResetResults(); };
    hooks.BTN_Losses_Click = [this] { BTN_Losses_Click(); };
    hooks.AfterListsFilled = std::move(afterListsFilled);
    hooks.ShowMaterialEditor = [this] {
        PSU_MaterialEditForm editor(Compressible(design_) ? MaterialSide::Compressible : MaterialSide::Incompressible, this);
        editor.exec();
    };
    panel_ = new PipePanel(design_.variant, central, hooks);
    TAB_Pipe = panel_->Tabs();
    TAB_Pipe->setUsesScrollButtons(false);  // all five tabs in view
}

void PipeSizingWindow::BuildCalculateButton(QWidget* central) {
    lbl_Instructions = new QLabel(central);
    lbl_Instructions->setObjectName(QStringLiteral("lbl_Instructions"));
    BTN_Calculate = new QPushButton(QStringLiteral("Calculate"), central);
    BTN_Calculate->setObjectName(QStringLiteral("BTN_Calculate"));
    BTN_Calculate->setEnabled(false);
    BTN_Calculate->setDefault(true);
}

QLabel* PipeSizingWindow::BuildResultsList(QWidget* central, const char* captionName, int widthInCharacters) {
    auto* caption = new QLabel(QStringLiteral("Results"), central);
    caption->setObjectName(QString::fromLatin1(captionName));
    LST_Results = new QListWidget(central);
    LST_Results->setObjectName(QStringLiteral("LST_Results"));
    LST_Results->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LST_Results->setMinimumWidth(QFontMetrics(LST_Results->font()).horizontalAdvance(QString(widthInCharacters, u'M')));
    LBL_Results = new QLabel(central);
    LBL_Results->setObjectName(QStringLiteral("LBL_Results"));
    LBL_Input = new QLabel(central);
    LBL_Input->setObjectName(QStringLiteral("LBL_Input"));
    // The status line keeps its height while it is empty, so that its text never lands below the
    // window's edge.
    for (QLabel* l : {LBL_Results, LBL_Input}) l->setMinimumHeight(l->fontMetrics().height() + 4);
    caption->setBuddy(LST_Results);
    return caption;
}

void PipeSizingWindow::LayOutColumns(QWidget* central, QLayout* left, QVBoxLayout* right, QLabel* resultsCaption) {
    right->addWidget(resultsCaption);
    right->addWidget(LST_Results, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(LBL_Results);
    status->addStretch(1);
    status->addWidget(LBL_Input);
    right->addLayout(status);

    auto* main = new QHBoxLayout(central);
    main->addLayout(left, 0);
    main->addLayout(right, 1);
}

void PipeSizingWindow::EnableCalculate(bool inputsComplete) {
    BTN_Calculate->setEnabled(inputsComplete);
    if (inputsComplete) return;
    LBL_Results->clear();
    LBL_Input->clear();
}

// ---------------------------------------------------------------------------------------------
// Menus

QAction* PipeSizingWindow::AddItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}

void PipeSizingWindow::BuildFileMenu(const std::array<const char*, 3>& separatorNames) {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    auto separator = [file](const char* name) {
        QAction* s = file->addSeparator();
        if (name) s->setObjectName(QString::fromLatin1(name));
    };
    connect(AddItem(file, "MNU_FileNew", "&New"), &QAction::triggered, this, [this] { MNU_FileNew_Click(); });
    connect(AddItem(file, "MNU_FileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            [this] { MNU_FileOpen_Click(); });
    separator(separatorNames[0]);
    connect(AddItem(file, "MNU_FileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            [this] { MNU_FileSave_Click(); });
    connect(AddItem(file, "MNU_FileSaveAs", "Save Input &As..."), &QAction::triggered, this, [this] { MNU_FileSaveAs_Click(); });
    connect(AddItem(file, "MNU_FileSaveResults", "Save &Results As..."), &QAction::triggered, this,
            [this] { MNU_FileSaveResults_Click(); });
    connect(AddItem(file, "MNU_FileCopy", "&Copy Results to Clipboard"), &QAction::triggered, this,
            [this] { MNU_FileCopy_Click(); });
    separator(separatorNames[1]);
    connect(AddItem(file, "MNU_FilePrint", "&Print Results..."), &QAction::triggered, this, [this] { MNU_FilePrint_Click(); });
    connect(AddItem(file, "MNU_FilePrintSetup", "Print Se&tup..."), &QAction::triggered, this,
            [this] { MNU_FilePrintSetup_Click(); });
    separator(separatorNames[2]);
    connect(AddItem(file, "MNU_FileExit", "E&xit"), &QAction::triggered, this, [this] { MNU_FileExit_Click(); });
}

void PipeSizingWindow::BuildEditMenu() {
    MNU_Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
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
}

void PipeSizingWindow::AddMaterialsDatabaseItem() {
    MNU_EditMaterials = AddItem(MNU_Edit, "MNU_EditMaterials", "&Materials Database...");
    connect(MNU_EditMaterials, &QAction::triggered, this, [this] { panel_->MNU_EditMaterials_Click(); });
}

QMenu* PipeSizingWindow::AddOptionsMenu() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    return options;
}

void PipeSizingWindow::AddOutputAndFontItems(QMenu* options, const QKeySequence& outputShortcut) {
    connect(AddItem(options, "MNU_OptionsOutput", "&Output Preferences...", outputShortcut), &QAction::triggered, this,
            [this] { MNU_OptionsOutput_Click(); });
    connect(AddItem(options, "MNU_OptionsFont", "&Printer Fonts..."), &QAction::triggered, this,
            [this] { MNU_OptionsFont_Click(); });
}

void PipeSizingWindow::AddUnitSystemItems(QMenu* options) {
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
}

void PipeSizingWindow::BuildHelpMenu(const char* aboutCaption) {
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MNU_Help"));
    connect(AddItem(help, "MNU_HelpContents", "&Contents", QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            [this] { MNU_HelpContents_Click(); });
    help->addSeparator();
    connect(AddItem(help, "MNU_HelpAbout", aboutCaption), &QAction::triggered, this, [this] { MNU_HelpAbout_Click(); });
}

// ---------------------------------------------------------------------------------------------
// The project file

void PipeSizingWindow::SetCaptionForProject() {
    if (projectFileName_.isEmpty())
        setWindowTitle(GLOBAL.MessageTitle + QString::fromLatin1(design_.untitledCaption));
    else
        setWindowTitle(GLOBAL.MessageTitle + QStringLiteral(" - ") + projectFileTitle_.toUpper());
}

void PipeSizingWindow::SetProjectFile(const QString& path) {
    projectFileName_ = path;
    projectFileTitle_ = QFileInfo(path).fileName();
    ProjectFileChanged();
    SetCaptionForProject();
}

void PipeSizingWindow::ForgetProjectFile() {
    projectFileName_.clear();
    projectFileTitle_.clear();
    ProjectFileChanged();
    SetCaptionForProject();
}

void PipeSizingWindow::MNU_FileOpen_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = QString::fromLatin1(design_.openTitle);
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(design_.openFilter));
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;

    MNU_FileNew_Click();
    SetProjectFile(answer.path);
    const QString failure = ReadProjectFile(answer.path, [this](const QByteArray& content) { ReadProject(content); });
    if (!failure.isEmpty()) {
        // A project that could not be read whole is not the window's project: a later Save asks
        // for a name instead of writing the partial inputs over the file.
        ForgetProjectFile();
        ProjectOpened(false);
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("The following error occurred while opening file:\r\n\r\n      ") + failure,
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    ProjectOpened(true);
}

void PipeSizingWindow::MNU_FileSave_Click() {
    if (projectFileName_.isEmpty()) {
        MNU_FileSaveAs_Click();
        return;
    }
    SaveTextFile(projectFileName_, ProjectText(), QStringLiteral("The following error occurred while saving to disk:"));
}

void PipeSizingWindow::MNU_FileSaveAs_Click() {
    const QString path = AskForSavePath(QStringLiteral("Save Input As"), design_.projectFilter, design_.projectExtension);
    if (path.isEmpty()) return;
    SetProjectFile(path);
    MNU_FileSave_Click();
}

QString PipeSizingWindow::AskForSavePath(const QString& title, const char* filter, const char* extension) {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = title;
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(filter));
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return {};
    QString path = answer.path;
    if (QFileInfo(path).suffix().isEmpty()) path += QString::fromLatin1(extension);
    return path;
}

void PipeSizingWindow::SaveTextFile(const QString& path, const QByteArray& bytes, const QString& header) {
    QString error;
    {
        platform::BusyCursor busy;
        error = platform::SaveTextFileAtomically(path, bytes);
    }
    // A file that could not be written is said so, never passed over in silence.
    if (!error.isEmpty()) ReportSaveFailure(header, error);
}

void PipeSizingWindow::ReportSaveFailure(const QString& header, const QString& description) {
    platform::SetDefaultPointer();
    if (design_.beepOnSaveError) platform::Beep();
    platform::ShowMessage(header + QStringLiteral("\r\n\r\n      ") + description, GLOBAL.MessageTitle,
                          platform::Buttons::Ok, platform::Icon::Information);
}

// ---------------------------------------------------------------------------------------------
// Edit menu

QLineEdit* PipeSizingWindow::ActiveTextBox() const {
    // The window's focused control, also while another window of the program is active.
    return qobject_cast<QLineEdit*>(focusWidget());
}

void PipeSizingWindow::MNU_Edit_Click() {
    // Copy and Delete need a selection in the focused text box, Paste text on the clipboard;
    // without a focused text box all three are disabled.
    if (QLineEdit* box = ActiveTextBox()) {
        const bool selection = box->selectionLength() > 0;
        MNU_EditCopy->setEnabled(selection);
        MNU_EditDelete->setEnabled(selection);
        MNU_EditPaste->setEnabled(!platform::ClipboardText().isEmpty());
    } else {
        for (QAction* a : {MNU_EditCopy, MNU_EditPaste, MNU_EditDelete}) a->setEnabled(false);
    }
}

void PipeSizingWindow::MNU_EditCopy_Click() {
    const QLineEdit* box = ActiveTextBox();
    platform::SetClipboardText(box ? box->selectedText() : QString());
}

void PipeSizingWindow::MNU_EditDelete_Click() {
    // The selection removed, the caret at its start; the panel may refuse an edit of its box.
    QLineEdit* box = ActiveTextBox();
    if (!box || box->selectionLength() <= 0) return;
    if (!panel_->AcceptsEditCommand(box)) return;
    const int s = box->selectionStart();
    const QString text = box->text();
    box->setText(text.left(s) + text.mid(s + box->selectionLength()));
    box->setCursorPosition(s);
}

void PipeSizingWindow::MNU_EditPaste_Click() {
    // The clipboard text replaces the selection (or goes in at the caret); the caret is left at
    // the start of the pasted text.
    const QString clip = platform::ClipboardText();
    if (clip.isEmpty()) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("There is no text on the Clipboard to Paste."), GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    QLineEdit* box = ActiveTextBox();
    if (!box || !panel_->AcceptsEditCommand(box)) return;
    shell::PasteIntoTextBox(box, clip);
}

// ---------------------------------------------------------------------------------------------
// Unit systems

void PipeSizingWindow::RefillKeepingUnit(platform::ComboBox* list, int family, QLineEdit* box, const QString& preferred) {
    const QString kept = preferred.isEmpty() ? list->currentText() : preferred;
    int index = -1;
    {
        platform::ComboBox::FillGuard guard(*list);
        units::FillUnitList(list, family);
        index = list->currentIndex();
        if (!kept.isEmpty()) {
            const int found = shell::FindComboBoxItem(list, kept);
            if (found >= 0) {
                index = found;
            } else if (!preferred.isEmpty() || (box && !box->text().isEmpty())) {
                list->addItem(kept);
                index = list->count() - 1;
            }
        }
    }
    list->SelectWithoutClick(index);
}

void PipeSizingWindow::ApplyUnitSystem(int option, QAction* checked) {
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setChecked(a == checked);
    units::ApplyUnitSystemChoice(option);
    FillUnitListsForUnitSystem();
}

void PipeSizingWindow::MNU_OptionsEnglish_Click() { ApplyUnitSystem(1, MNU_OptionsEnglish); }
void PipeSizingWindow::MNU_OptionsSI_Click() { ApplyUnitSystem(2, MNU_OptionsSI); }
void PipeSizingWindow::MNU_OptionsBoth_Click() { ApplyUnitSystem(0, MNU_OptionsBoth); }

// ---------------------------------------------------------------------------------------------
// Fittings, Output Preferences, Help and About

void PipeSizingWindow::BTN_Losses_Click() {
    const FlowAreaTexts area = panel_->FlowAreaForFittings();
    FittingsRequest request;
    request.pipeSpec = panel_->PipeSpecForFittings();
    request.pipeDiameter = area.pipeDiameter;
    request.baseArea = area.baseArea;
    request.diameterFeetText = area.diameterFeet;
    request.diameterFeet = area.diameterFeetValue;
    request.nominalInches = panel_->NominalSizeForFittings();
    request.lossInputString = panel_->CurrentLossInputString();
    const FittingsDialogKind kind = Compressible(design_) ? FittingsDialogKind::Compressible : FittingsDialogKind::Incompressible;
    const FittingsAnswer answer = RunFittingsDialog(kind, this, request, [this] { return MNU_OptionsSI->isChecked(); });
    if (answer.accepted) panel_->TakeFittingsFromDialog(answer.total, answer.lossInputString);
}

void PipeSizingWindow::ShowOutputPreferences(std::function<QString(const QString&)> read,
                                             std::function<void(const QString&, const QString&)> write) {
    {
        platform::BusyCursor busy;
        PSU_OutputPrefForm dialog(Compressible(design_) ? OutputPrefRows::Compressible : OutputPrefRows::Incompressible,
                                  std::move(read), std::move(write), this);
        platform::SetDefaultPointer();
        dialog.exec();
    }
    Reactivated();
}

void PipeSizingWindow::MNU_HelpContents_Click() { shell::ShowHelpTopic(design_.helpTopic); }

void PipeSizingWindow::MNU_HelpAbout_Click() {
    {
        PSU_AboutForm about(Compressible(design_) ? AboutVariant::Compressible : AboutVariant::Incompressible, this);
        about.exec();
    }
    Reactivated();
}

}  // namespace kaw::pipesizing
