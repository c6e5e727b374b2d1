#pragma once
// Printing helpers over QPrinter. Tests print to a PDF file (QPrinter::PdfFormat).
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace kaw::platform {

// Prints plain text (lines as given, CR LF or LF) in the font, paginated; returns the page count,
// 0 when the printer could not be opened.
int PrintPlainText(QPrinter& printer, const QString& text, const QFont& font);

// A printer that writes a PDF file (for tests and "print to file").
void SetPdfOutput(QPrinter& printer, const QString& pdfPath);

// The program's current printer: the one that reports print on without asking for a printer
// (high resolution). Tests point it at a PDF file with SetPdfOutput.
QPrinter& CurrentPrinter();

// The face names of the fonts the current printer offers: the installed faces that can write
// Latin text (symbol and script-only faces would print reports unreadably). A test installs its
// own source; an empty function restores the installed faces. Returns the previous source.
using PrinterFontSource = std::function<QStringList()>;
QStringList PrinterFontNames();
PrinterFontSource SetPrinterFontSource(PrinterFontSource source);

}  // namespace kaw::platform
