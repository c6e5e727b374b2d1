// PSU_PipeForm: the results report, its ".out" file, the clipboard copy and the printout.
//
// The report (ResultsReportText), each line ended by CR LF:
//   "QVX Zudo Zarizi Vidazuz version 2.0"
//   the date and time in the locale's short date and long time
//   the project file's full path (left out when the project has no file)
//   an empty line
//   every line of LST_Results
#include "pipesizing/PSU_PipeForm.h"

#include "pipesizing/PipeWindowCommands.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace kaw::pipesizing {

using shell::GLOBAL;

namespace {

void NoResults(const char* text) {
    platform::Beep();
    platform::ShowMessage(QString::fromLatin1(text), GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

QPrinter& ProgramPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// Prints the lines 10-point in the printer's font, each line half an inch right of the printable
// area's left edge, the first half an inch below its top; lines that do not fit go on the next
// page, from its top. Returns the page count; throws when the printer cannot be started.
int PrintReport(QPrinter& printer, const QStringList& lines) {
    QFont font = PrinterFont();
    font.setPointSize(10);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    QPainter painter;
    if (!painter.begin(&printer)) throw RunTimeError::PrinterError();
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int halfInch = printer.resolution() / 2;
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int pages = 1;
    int y = halfInch + metrics.ascent();
    for (const QString& line : lines) {
        if (y + metrics.descent() > pageHeight) {
            printer.newPage();
            ++pages;
            y = metrics.ascent();
        }
        painter.drawText(halfInch, y, line);
        y += metrics.lineSpacing();
    }
    painter.end();
    return pages;
}

}  // namespace

QString PSU_PipeForm::ResultsReportText() const {
    QStringList results;
    for (int i = 0; i < LST_Results->count(); ++i) results << LST_Results->item(i)->text();
    return pipesizing::ResultsReportText(QString::fromLatin1(kPsuReportTitle), projectFileName_, results);
}

void PSU_PipeForm::MNU_FileSaveResults_Click() {
    if (!HasResults()) {
        NoResults("There are no results to save.");
        return;
    }
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Save Results As");
    request.filter = platform::QtFilterFromPipeFilter(QStringLiteral("PSU Output (*.out)|*.out"));
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;
    QString path = answer.path;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".out");
    QString error;
    bool written = false;
    {
        platform::BusyCursor busy;
        written = WriteTextFile(path, ResultsReportText().toLatin1(), &error);
    }
    if (!written) ReportSaveFailure(error);
}

void PSU_PipeForm::MNU_FileCopy_Click() {
    if (!HasResults()) {
        NoResults("There are no results to copy.");
        return;
    }
    const QString text = ResultsReportText();
    platform::SetClipboardText(text);
    if (platform::ClipboardText() != text) ReportSaveFailure(QStringLiteral("The clipboard did not take the results."));
}

void PSU_PipeForm::MNU_FilePrint_Click() {
    if (!HasResults()) {
        NoResults("There are no results to print.");
        return;
    }
    QPrinter& printer = ProgramPrinter();
    printer.setDocName(QStringLiteral("Print Report"));
    if (!platform::ShowPrintDialog(printer, this, QStringLiteral("Print Report"))) return;
    QString text = ResultsReportText();
    text.chop(2);  // the last line end starts no further line
    try {
        platform::BusyCursor busy;
        PrintReport(printer, text.split(QStringLiteral("\r\n")));
    } catch (const std::exception& e) {
        platform::SetDefaultPointer();
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The following error occcurred during the print process: ") +
                                  QString::fromLocal8Bit(e.what()) + QStringLiteral(". Print process aborted."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}

void PSU_PipeForm::MNU_FilePrintSetup_Click() { platform::ShowPrinterSetupDialog(ProgramPrinter(), this, QStringLiteral("Print Setup")); }

}  // namespace kaw::pipesizing
