// PipeSizingWindow: the results output of both pipe-sizing windows: the report
// (ResultsReportText), its ".out" file, the clipboard copy, the printout, the print set-up and the
// printer font.
#include "pipesizing/PipeSizingWindow.h"

#include "core/RunTimeError.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "shell/Global.h"

#include <QDateTime>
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

// The printer of each tool: what its Print Setup chose holds for its own later prints.
QPrinter& ToolPrinter(PanelVariant tool) {
    static QPrinter incompressible(QPrinter::HighResolution);
    static QPrinter compressible(QPrinter::HighResolution);
    return tool == PanelVariant::Compressible ? compressible : incompressible;
}

// ReportPrint::ResultsInRegularType: the lines 10-point in the printer font's face in regular
// type, each half an inch right of the printable area's left edge, the first half an inch below
// its top; lines that do not fit go on the next page, from its top. Throws when the printer
// cannot be started.
void PrintInRegularType(QPrinter& printer, const QStringList& lines) {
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
    int y = halfInch + metrics.ascent();
    for (const QString& line : lines) {
        if (y + metrics.descent() > pageHeight) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(halfInch, y, line);
        y += metrics.lineSpacing();
    }
    painter.end();
}

// ReportPrint::ListInPrinterFont: the lines 10-point in the printer font, the empty line after
// the heading as one blank, each line behind five blanks (about half an inch). Throws when the
// printer cannot be started.
void PrintInPrinterFont(QPrinter& printer, QStringList lines) {
    const int separator = static_cast<int>(lines.indexOf(QString()));
    if (separator >= 0) lines[separator] = QStringLiteral(" ");
    QFont font = PrinterFont();
    font.setPointSize(10);
    for (QString& line : lines) line.prepend(QStringLiteral("     "));
    if (platform::PrintPlainText(printer, lines.join(QStringLiteral("\r\n")), font) == 0) throw RunTimeError::PrinterError();
}

}  // namespace

bool PipeSizingWindow::HasResults() const { return !LBL_Results->text().isEmpty(); }

QString PipeSizingWindow::ResultsReportText() const {
    QStringList lines;
    lines << QString::fromLatin1(design_.reportTitle);
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    lines << locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), QLocale::LongFormat);
    if (!projectFileName_.isEmpty() && projectFileName_.compare(QLatin1String("Untitled"), Qt::CaseInsensitive) != 0)
        lines << projectFileName_;
    lines << QString();
    for (int i = 0; i < LST_Results->count(); ++i) lines << LST_Results->item(i)->text();
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

void PipeSizingWindow::MNU_FileSaveResults_Click() {
    if (!HasResults()) {
        NoResults("There are no results to save.");
        return;
    }
    const QString path = AskForSavePath(QStringLiteral("Save Results As"), design_.resultsFilter, ".out");
    if (path.isEmpty()) return;
    SaveTextFile(path, ResultsReportText().toLatin1(), QString::fromLatin1(design_.resultsSaveError));
}

void PipeSizingWindow::MNU_FileCopy_Click() {
    if (!HasResults()) {
        NoResults("There are no results to copy.");
        return;
    }
    const QString text = ResultsReportText();
    platform::SetClipboardText(text);
    if (design_.clipboardChecked && platform::ClipboardText() != text)
        ReportSaveFailure(QStringLiteral("The following error occurred while saving to disk:"),
                          QStringLiteral("The clipboard did not take the results."));
}

void PipeSizingWindow::MNU_FilePrint_Click() {
    if (design_.print == ReportPrint::ResultsInRegularType && !HasResults()) {
        NoResults("There are no results to print.");
        return;
    }
    QPrinter& printer = ToolPrinter(design_.variant);
    printer.setDocName(QStringLiteral("Print Report"));
    if (!platform::ShowPrintDialog(printer, this, QStringLiteral("Print Report"))) return;
    QString text = ResultsReportText();
    text.chop(2);  // the last line end starts no further line
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    try {
        platform::BusyCursor busy;
        if (design_.print == ReportPrint::ResultsInRegularType)
            PrintInRegularType(printer, lines);
        else
            PrintInPrinterFont(printer, lines);
    } catch (const std::exception& e) {
        platform::SetDefaultPointer();
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The following error occcurred during the print process: ") +
                                  QString::fromLocal8Bit(e.what()) + QStringLiteral(". Print process aborted."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}

void PipeSizingWindow::MNU_FilePrintSetup_Click() {
    platform::ShowPrinterSetupDialog(ToolPrinter(design_.variant), this, QStringLiteral("Print Setup"));
}

void PipeSizingWindow::MNU_OptionsFont_Click() {
    const platform::FontAnswer answer = platform::ShowFontDialog(PrinterFont(), this, PrinterFontSizes());
    if (answer.accepted) PrinterFont() = answer.font;
}

}  // namespace kaw::pipesizing
