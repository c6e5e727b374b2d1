// ReynoldsForm: the outputs of the File menu (clipboard, printer, the results file) and the about
// box. They read the rows and the result as they stand; none computes anything.
#include "calculators/ui/ReynoldsForm.h"

#include "calculators/ui/Reynolds_AboutForm.h"
#include "calculators/ui/Reynolds_SaveAsForm.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/Printing.h"

#include <QFont>
#include <QPrinter>

namespace kaw::calculators {

void ReynoldsForm::MNU_EditClip_Click() { platform::SetClipboardText(ReynoldsClipboardText(Report())); }

// Printed at 10 points in the printer's font, on the printer chosen in the print dialog.
void ReynoldsForm::MNU_FilePrint_Click() {
    QPrinter printer;
    printer.setDocName(windowTitle());
    if (!platform::ShowPrintDialog(printer, this)) return;
    QFont font;
    font.setPointSize(10);
    platform::PrintPlainText(printer, ReynoldsPrintLines(Report()).join(QStringLiteral("\r\n")), font);
}

void ReynoldsForm::MNU_FileFile_Click() {
    Reynolds_SaveAsForm dialog(this);
    dialog.exec();
}

void ReynoldsForm::MNU_FileAbout_Click() {
    Reynolds_AboutForm about(IsAlwaysOnTop(), this);
    about.exec();
}

}  // namespace kaw::calculators
