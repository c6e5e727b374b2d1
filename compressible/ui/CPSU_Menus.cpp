// CPSU_PipeForm: the menu bar, the results report with its ".out" file, clipboard copy and
// printout, and the Edit, Options and Help menus.
//
// The report (ResultsReportText), each line ended by CR LF:
//   "QVX Compressible Zudo Zarizi Vidazuz version 2.0"
//   the date and time in the locale's short date and long time
//   the project file's full path (left out when the project has no file)
//   an empty line (a single blank when printed)
//   every line of LST_Results
#include "compressible/ui/CPSU_PipeForm.h"

#include "compressible/ui/CPSU_ConvergenceForm.h"
#include "pipesizing/PSU_AboutForm.h"
#include "pipesizing/PSU_OutputPrefForm.h"
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/PipePanel.h"
#include "pipesizing/PipeWindowCommands.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "shell/AtomicSave.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitLists.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QPushButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>

namespace kaw::compressible {

using shell::GLOBAL;

namespace {

QAction* AddItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}

void NoResults(const char* text) {
    platform::Beep();
    platform::ShowMessage(QString::fromLatin1(text), GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

QPrinter& ProgramPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace

void CPSU_PipeForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    connect(AddItem(file, "MNU_FileNew", "&New"), &QAction::triggered, this, [this] { MNU_FileNew_Click(); });
    connect(AddItem(file, "MNU_FileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            [this] { MNU_FileOpen_Click(); });
    file->addSeparator();
    connect(AddItem(file, "MNU_FileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            [this] { MNU_FileSave_Click(); });
    connect(AddItem(file, "MNU_FileSaveAs", "Save Input &As..."), &QAction::triggered, this, [this] { MNU_FileSaveAs_Click(); });
    connect(AddItem(file, "MNU_FileSaveResults", "Save &Results As..."), &QAction::triggered, this,
            [this] { MNU_FileSaveResults_Click(); });
    connect(AddItem(file, "MNU_FileCopy", "&Copy Results to Clipboard"), &QAction::triggered, this,
            [this] { MNU_FileCopy_Click(); });
    file->addSeparator();
    connect(AddItem(file, "MNU_FilePrint", "&Print Results..."), &QAction::triggered, this, [this] { MNU_FilePrint_Click(); });
    connect(AddItem(file, "MNU_FilePrintSetup", "Print Se&tup..."), &QAction::triggered, this,
            [this] { MNU_FilePrintSetup_Click(); });
    file->addSeparator();
    connect(AddItem(file, "MNU_FileExit", "E&xit"), &QAction::triggered, this, [this] { MNU_FileExit_Click(); });

    MNU_Edit = bar->addMenu(QStringLiteral("&Edit"));
    MNU_Edit->setObjectName(QStringLiteral("MNU_Edit"));
    MNU_Edit->setToolTipsVisible(true);
    connect(MNU_Edit, &QMenu::aboutToShow, this, [this] { MNU_Edit_Click(); });
    MNU_EditCopy = AddItem(MNU_Edit, "MNU_EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    MNU_EditPaste = AddItem(MNU_Edit, "MNU_EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    MNU_EditDelete = AddItem(MNU_Edit, "MNU_EditDelete", "&Delete", QKeySequence(Qt::Key_Delete));
    // A focused text box handles the keys itself, so a key never acts twice.
    for (QAction* a : {MNU_EditCopy, MNU_EditPaste, MNU_EditDelete}) a->setShortcutContext(Qt::WidgetShortcut);
    connect(MNU_EditCopy, &QAction::triggered, this, [this] { MNU_EditCopy_Click(); });
    connect(MNU_EditPaste, &QAction::triggered, this, [this] { MNU_EditPaste_Click(); });
    connect(MNU_EditDelete, &QAction::triggered, this, [this] { MNU_EditDelete_Click(); });
    MNU_Edit->addSeparator();
    connect(AddItem(MNU_Edit, "MNU_FileClear", "Clear &All Input"), &QAction::triggered, this,
            [this] { MNU_FileClear_Click(); });
    MNU_Edit->addSeparator();
    MNU_EditFluid = AddItem(MNU_Edit, "MNU_EditFluid", "&Fluid Database...");
    MNU_EditMaterials = AddItem(MNU_Edit, "MNU_EditMaterials", "&Materials Database...");
    connect(MNU_EditMaterials, &QAction::triggered, this, [this] { panel_->MNU_EditMaterials_Click(); });
    connect(MNU_EditFluid, &QAction::triggered, this, [this] { BTN_EditFluids_Click(); });

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    connect(AddItem(options, "MNU_OptionsSolution", "Solution &Control..."), &QAction::triggered, this,
            [this] { MNU_OptionsSolution_Click(); });
    connect(AddItem(options, "MNU_OptionsOutput", "&Output Preferences..."), &QAction::triggered, this,
            [this] { MNU_OptionsOutput_Click(); });
    connect(AddItem(options, "MNU_OptionsFont", "&Printer Fonts..."), &QAction::triggered, this,
            [this] { MNU_OptionsFont_Click(); });
    options->addSeparator();
    MNU_OptionsEnglish = AddItem(options, "MNU_OptionsEnglish", "&English Units");
    MNU_OptionsSI = AddItem(options, "MNU_OptionsSI", "&SI Units");
    MNU_OptionsBoth = AddItem(options, "MNU_OptionsBoth", "&Both English and SI");
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setCheckable(true);
    MNU_OptionsBoth->setChecked(true);
    connect(MNU_OptionsEnglish, &QAction::triggered, this, [this] { MNU_OptionsEnglish_Click(); });
    connect(MNU_OptionsSI, &QAction::triggered, this, [this] { MNU_OptionsSI_Click(); });
    connect(MNU_OptionsBoth, &QAction::triggered, this, [this] { MNU_OptionsBoth_Click(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MNU_Help"));
    connect(AddItem(help, "MNU_HelpContents", "&Contents", QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            [this] { MNU_HelpContents_Click(); });
    help->addSeparator();
    connect(AddItem(help, "MNU_HelpAbout", "&About..."), &QAction::triggered, this, [this] { MNU_HelpAbout_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Results output

QString CPSU_PipeForm::ResultsReportText() const {
    QStringList results;
    for (int i = 0; i < LST_Results->count(); ++i) results << LST_Results->item(i)->text();
    return pipesizing::ResultsReportText(QString::fromLatin1(kCpsuReportTitle), projectFileName_, results);
}

void CPSU_PipeForm::MNU_FileCopy_Click() {
    if (!HasResults()) {
        NoResults("There are no results to copy.");
        return;
    }
    platform::SetClipboardText(ResultsReportText());
}

void CPSU_PipeForm::MNU_FileSaveResults_Click() {
    if (!HasResults()) {
        NoResults("There are no results to save.");
        return;
    }
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Save Results As");
    request.filter = platform::QtFilterFromPipeFilter(QStringLiteral("CPSU Output (*.out)|*.out"));
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;
    QString path = answer.path;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".out");
    QString error;
    {
        platform::BusyCursor busy;
        error = shell::SaveTextFileAtomically(path, ResultsReportText().toLatin1());
    }
    // A results file that could not be written is said so, never passed over in silence.
    if (!error.isEmpty()) ReportSaveFailure(QStringLiteral("The following error occurred while saving to file:"), error);
}

void CPSU_PipeForm::MNU_FilePrint_Click() {
    QPrinter& printer = ProgramPrinter();
    printer.setDocName(QStringLiteral("Print Report"));
    if (!platform::ShowPrintDialog(printer, this, QStringLiteral("Print Report"))) return;
    QString text = ResultsReportText();
    text.chop(2);  // the last line end starts no further line
    QStringList lines = text.split(QStringLiteral("\r\n"));
    const int separator = static_cast<int>(lines.indexOf(QString()));
    if (separator >= 0) lines[separator] = QStringLiteral(" ");
    QFont font = pipesizing::PrinterFont();
    font.setPointSize(10);
    // The report starts half an inch right of the printable area's edge.
    for (QString& line : lines) line.prepend(QStringLiteral("     "));
    int pages = 0;
    {
        platform::BusyCursor busy;
        pages = platform::PrintPlainText(printer, lines.join(QStringLiteral("\r\n")), font);
    }
    if (pages == 0) {
        platform::SetDefaultPointer();
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The following error occcurred during the print process: Printer error. "
                                             "Print process aborted."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}

void CPSU_PipeForm::MNU_FilePrintSetup_Click() { platform::ShowPrinterSetupDialog(ProgramPrinter(), this, QStringLiteral("Print Setup")); }

// ---------------------------------------------------------------------------------------------
// Edit menu

QLineEdit* CPSU_PipeForm::ActiveTextBox() const { return qobject_cast<QLineEdit*>(focusWidget()); }

void CPSU_PipeForm::MNU_Edit_Click() {
    pipesizing::UpdateEditMenu(ActiveTextBox(), MNU_EditCopy, MNU_EditPaste, MNU_EditDelete);
}
void CPSU_PipeForm::MNU_EditCopy_Click() { pipesizing::CopySelection(ActiveTextBox()); }
void CPSU_PipeForm::MNU_EditDelete_Click() { pipesizing::DeleteSelection(ActiveTextBox(), *panel_); }
void CPSU_PipeForm::MNU_EditPaste_Click() { pipesizing::PasteClipboard(ActiveTextBox(), *panel_); }

// ---------------------------------------------------------------------------------------------
// Options and Help

void CPSU_PipeForm::ApplyUnitSystem(int option, QAction* checked) {
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setChecked(a == checked);
    units::ApplyUnitSystemChoice(option);
    FillUnitLists();
}

void CPSU_PipeForm::MNU_OptionsEnglish_Click() { ApplyUnitSystem(1, MNU_OptionsEnglish); }
void CPSU_PipeForm::MNU_OptionsSI_Click() { ApplyUnitSystem(2, MNU_OptionsSI); }
void CPSU_PipeForm::MNU_OptionsBoth_Click() { ApplyUnitSystem(0, MNU_OptionsBoth); }

void CPSU_PipeForm::MNU_OptionsSolution_Click() {
    platform::BusyCursor busy;
    CPSU_ConvergenceForm dialog(CpsuState().settings, this);
    platform::SetDefaultPointer();
    dialog.exec();
}

void CPSU_PipeForm::MNU_OptionsOutput_Click() {
    platform::BusyCursor busy;
    pipesizing::PSU_OutputPrefForm dialog(pipesizing::OutputPrefRows::Compressible,
                                          [this](const QString& n) { return OutputUnitText(n); },
                                          [this](const QString& n, const QString& u) { SetOutputUnitText(n, u); }, this);
    platform::SetDefaultPointer();
    dialog.exec();
}

void CPSU_PipeForm::MNU_OptionsFont_Click() {
    const platform::FontAnswer answer = platform::ShowFontDialog(pipesizing::PrinterFont(), this, pipesizing::PrinterFontSizes());
    if (answer.accepted) pipesizing::PrinterFont() = answer.font;
}

void CPSU_PipeForm::MNU_HelpContents_Click() { shell::ShowHelpTopic(400); }

void CPSU_PipeForm::MNU_HelpAbout_Click() {
    pipesizing::PSU_AboutForm about(pipesizing::AboutVariant::Compressible, this);
    about.exec();
}

}  // namespace kaw::compressible
