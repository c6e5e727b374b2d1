#include "platform/Printing.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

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
}  // namespace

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
