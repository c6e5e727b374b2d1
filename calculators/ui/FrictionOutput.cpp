// FrictionForm: the outputs of the File menu (clipboard, results file, printer). They read the
// window's captions, boxes and units as they stand; none computes anything.
#include "calculators/ui/FrictionForm.h"

#include "calculators/ui/Friction_SaveAsForm.h"
#include "calculators/ui/ResultLinesPrinting.h"
#include "platform/Clipboard.h"

namespace kaw::calculators {

void FrictionForm::MNU_FileClip_Click() { platform::SetClipboardText(FrictionClipboardText(Report())); }

void FrictionForm::MNU_FileFile_Click() {
    Friction_SaveAsForm dialog(this);
    dialog.exec();
}

void FrictionForm::MNU_FilePrint_Click() { PrintResultLines(this, FrictionReportLines(Report(), ReportForm::Printed)); }

}  // namespace kaw::calculators
