#include "calculators/ui/SizerPrinting.h"

#include "calculators/FlowMeterModel.h"
#include "core/RunTimeError.h"
#include "platform/BusyCursor.h"
#include "platform/CommonDialog.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"

#include <QPrinter>

namespace kaw::calculators {

void PrintSizerPages(QWidget* owner, double fontSize, const std::function<void(platform::LinePrinter&)>& print) {
    static QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("ZID"));
    if (!platform::ShowPrintDialog(printer, owner)) return;
    try {
        platform::BusyCursor busy;
        platform::LinePrinter lines(printer);
        lines.SetFontSize(fontSize);
        print(lines);
    } catch (const RunTimeError& e) {
        platform::ShowMessage(ErrorNumberBox(e.number(), QString::fromStdString(e.what())));
    }
}

}  // namespace kaw::calculators
