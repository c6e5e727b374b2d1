// ReynoldsForm: the outputs of the File menu (clipboard, printer, the results file) and the about
// box. They read the rows and the result as they stand; none computes anything.
#include "calculators/ui/ReynoldsForm.h"

#include "calculators/ui/Reynolds_AboutForm.h"
#include "calculators/ui/Reynolds_SaveAsForm.h"
#include "calculators/ui/ResultLinesPrinting.h"
#include "platform/Clipboard.h"

namespace kaw::calculators {

void ReynoldsForm::MNU_EditClip_Click() { platform::SetClipboardText(ReynoldsClipboardText(Report())); }

// The lines at 10 points in the printer's own face, on the printer chosen in the print dialog.
void ReynoldsForm::MNU_FilePrint_Click() { PrintResultLines(this, ReynoldsPrintLines(Report())); }

void ReynoldsForm::MNU_FileFile_Click() {
    Reynolds_SaveAsForm dialog(this);
    dialog.exec();
}

void ReynoldsForm::MNU_FileAbout_Click() {
    Reynolds_AboutForm about(IsAlwaysOnTop(), this);
    about.exec();
}

}  // namespace kaw::calculators
