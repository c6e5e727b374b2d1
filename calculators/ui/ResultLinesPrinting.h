#pragma once
// Printing of a small calculator's result lines: the print dialog chooses the printer (a cancel
// prints nothing), then the lines at 10 points in the printer's own face, each ended, and the end
// of the document. A printer that cannot be started is reported (beep, exclamation, titled
// GLOBAL.MessageTitle) rather than passed over.
#include <QStringList>

class QWidget;

namespace kaw::calculators {

void PrintResultLines(QWidget* owner, const QStringList& lines);

}  // namespace kaw::calculators
