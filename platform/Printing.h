#pragma once
// Printing helpers over QPrinter. Tests print to a PDF file (QPrinter::PdfFormat).
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace kaw::platform {

// Prints plain text (lines as given, CR LF or LF) in the font, paginated; returns the page count,
// 0 when the printer could not be opened.
int PrintPlainText(QPrinter& printer, const QString& text, const QFont& font);

// A printer that writes a PDF file (for tests and "print to file").
void SetPdfOutput(QPrinter& printer, const QString& pdfPath);

// The program's current printer: the one that reports print on without asking for a printer
// (high resolution). Tests point it at a PDF file with SetPdfOutput.
QPrinter& CurrentPrinter();

// Whether the machine has a default printer to print to without asking. A test installs its own
// answer; an empty function restores the installed printers' answer. Returns the previous probe.
using PrinterProbe = std::function<bool()>;
bool HasDefaultPrinter();
PrinterProbe SetPrinterProbe(PrinterProbe probe);

// One print straight to a printer, as the Print commands that ask nothing do. When the printer
// has somewhere to go (the default printer, or a file it was pointed at) the job goes there; on a
// machine with no printer the print dialog opens instead, once for the job, and offers printing
// to a PDF file. A cancelled dialog leaves the job not ready: the caller then prints nothing and
// says nothing. What the dialog chose lasts for this job only, so the next Print asks again
// rather than writing over the file of the last one.
//
//     DirectPrintJob job(CurrentPrinter(), this);
//     if (!job.ready()) return;
//     LinePrinter out(job.printer());
class DirectPrintJob {
public:
    explicit DirectPrintJob(QPrinter& printer, QWidget* parent = nullptr, const QString& title = QString());
    ~DirectPrintJob();
    DirectPrintJob(const DirectPrintJob&) = delete;
    DirectPrintJob& operator=(const DirectPrintJob&) = delete;

    bool ready() const { return ready_; }
    bool askedDialog() const { return asked_; }
    QPrinter& printer() const { return printer_; }

private:
    QPrinter& printer_;
    bool ready_ = false;
    bool asked_ = false;
    int savedFormat_ = 0;
    QString savedFileName_;
    QString savedPrinterName_;
};

// The face names of the fonts the current printer offers: the installed faces that can write
// Latin text (symbol and script-only faces would print reports unreadably). A test installs its
// own source; an empty function restores the installed faces. Returns the previous source.
using PrinterFontSource = std::function<QStringList()>;
QStringList PrinterFontNames();
PrinterFontSource SetPrinterFontSource(PrinterFontSource source);

}  // namespace kaw::platform
