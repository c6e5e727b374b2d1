#include "calculators/ui/ResultLinesPrinting.h"

#include "core/RunTimeError.h"
#include "platform/CommonDialog.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <QPrinter>
#include <QWidget>

namespace kaw::calculators {

void PrintResultLines(QWidget* owner, const QStringList& lines) {
    QPrinter printer;
    printer.setDocName(owner ? owner->windowTitle() : QString());
    if (!platform::ShowPrintDialog(printer, owner)) return;
    try {
        platform::LinePrinter out(printer);
        out.SetFontSize(10);
        for (const QString& line : lines) out.PrintLine(line);
        out.EndDoc();
    } catch (const RunTimeError& e) {
        platform::Beep();
        platform::ShowMessage(QString::fromStdString(e.what()), shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                              platform::Icon::Exclamation);
    }
}

}  // namespace kaw::calculators
