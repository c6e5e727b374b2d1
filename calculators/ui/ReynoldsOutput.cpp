// ReynoldsForm: the outputs of the File menu (clipboard, printer, the results file) and the about
// box. They read the rows and the result as they stand; none computes anything.
#include "calculators/ui/ReynoldsForm.h"

#include "calculators/ui/Reynolds_AboutForm.h"
#include "calculators/ui/Reynolds_SaveAsForm.h"
#include "core/RunTimeError.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <QPrinter>

namespace kaw::calculators {

void ReynoldsForm::MNU_EditClip_Click() { platform::SetClipboardText(ReynoldsClipboardText(Report())); }

// The lines at 10 points in the printer's own face, on the printer chosen in the print dialog. A
// printer that cannot be started is reported.
void ReynoldsForm::MNU_FilePrint_Click() {
    QPrinter printer;
    printer.setDocName(windowTitle());
    if (!platform::ShowPrintDialog(printer, this)) return;
    try {
        platform::LinePrinter out(printer);
        out.SetFontSize(10);
        for (const QString& line : ReynoldsPrintLines(Report())) out.PrintLine(line);
        out.EndDoc();
    } catch (const RunTimeError& e) {
        platform::Beep();
        platform::ShowMessage(QString::fromStdString(e.what()), shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                              platform::Icon::Exclamation);
    }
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
