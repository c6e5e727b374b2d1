#include "platform/Printing.h"

#include "platform/CommonDialog.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include <utility>

namespace kaw::platform {

void SetPdfOutput(QPrinter& printer, const QString& pdfPath) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
}

QPrinter& CurrentPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

namespace {
PrinterFontSource& FontSource() {
    static PrinterFontSource source;
    return source;
}

PrinterProbe& Probe() {
    static PrinterProbe probe;
    return probe;
}

// Somewhere to print without asking: a file the printer was pointed at, or the default printer
// while the printer still prints natively.
bool HasDestination(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
    return HasDefaultPrinter() && !printer.printerName().isEmpty();
}
}  // namespace

bool HasDefaultPrinter() {
    if (Probe()) return Probe()();
    return !QPrinterInfo::defaultPrinter().isNull();
}

PrinterProbe SetPrinterProbe(PrinterProbe probe) { return std::exchange(Probe(), std::move(probe)); }

DirectPrintJob::DirectPrintJob(QPrinter& printer, QWidget* parent, const QString& title) : printer_(printer) {
    if (HasDestination(printer)) {
        ready_ = true;
        return;
    }
    savedFormat_ = static_cast<int>(printer.outputFormat());
    savedFileName_ = printer.outputFileName();
    savedPrinterName_ = printer.printerName();
    asked_ = true;
    ready_ = ShowPrintDialog(printer, parent, title);
}

DirectPrintJob::~DirectPrintJob() {
    if (!asked_) return;
    printer_.setOutputFileName(savedFileName_);
    printer_.setOutputFormat(static_cast<QPrinter::OutputFormat>(savedFormat_));
    if (printer_.outputFormat() == QPrinter::NativeFormat) printer_.setPrinterName(savedPrinterName_);
}

QStringList PrinterFontNames() {
    if (FontSource()) return FontSource()();
    return QFontDatabase::families(QFontDatabase::Latin);
}

PrinterFontSource SetPrinterFontSource(PrinterFontSource source) {
    PrinterFontSource previous = std::move(FontSource());
    FontSource() = std::move(source);
    return previous;
}

int PrintPlainText(QPrinter& printer, const QString& text, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = metrics.lineSpacing();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int height = page.height();
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int pages = 1;
    int y = metrics.ascent();
    for (const QString& line : normalised.split(u'\n')) {
        if (y > height) {
            printer.newPage();
            ++pages;
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    painter.end();
    return pages;
}

}  // namespace kaw::platform
