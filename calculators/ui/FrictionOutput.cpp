// FrictionForm: the outputs of the File menu (clipboard, results file, printer). They read the
// window's captions, boxes and units as they stand; none computes anything.
#include "calculators/ui/FrictionForm.h"

#include "calculators/ui/Friction_SaveAsForm.h"
#include "core/RunTimeError.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <QPrinter>

namespace kaw::calculators {

void FrictionForm::MNU_FileClip_Click() { platform::SetClipboardText(FrictionClipboardText(Report())); }

void FrictionForm::MNU_FileFile_Click() {
    Friction_SaveAsForm dialog(this);
    dialog.exec();
}

// The block at 10 points on the printer chosen in the print dialog; a printer that cannot be
// started is reported rather than passed over.
void FrictionForm::MNU_FilePrint_Click() {
    QPrinter printer;
    printer.setDocName(windowTitle());
    if (!platform::ShowPrintDialog(printer, this)) return;
    try {
        platform::LinePrinter out(printer);
        out.SetFontSize(10);
        for (const QString& line : FrictionReportLines(Report(), ReportForm::Printed)) out.PrintLine(line);
        out.EndDoc();
    } catch (const RunTimeError& e) {
        platform::Beep();
        platform::ShowMessage(QString::fromStdString(e.what()), shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                              platform::Icon::Exclamation);
    }
}

}  // namespace kaw::calculators
