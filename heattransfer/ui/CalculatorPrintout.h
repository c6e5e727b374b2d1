#pragma once
// The printout of a calculator window: up to five sections chosen in the print set-up (the
// correlation's reference, the input parameters, the fluid properties, Nu and h, the 100-point
// output table). The first four share page 1; the table starts a page of its own. Each section
// stays whole on a page where it fits on one, and the table's column heading heads every page
// the table runs on (ReportLayout). Values print as the window shows them.
#include "heattransfer/ui/ReportLayout.h"

#include <QString>

class QPaintDevice;

namespace kaw::platform { class LinePrinter; }

namespace kaw::heattransfer {

class CalculatorFrame;

// The print button: the print set-up in print mode, then the report on the current printer;
// "Print job sent to your printer." or "There was a problem printing to your printer.".
void RunCalculatorPrint(CalculatorFrame& window);
// The report with the sections of PrintSectionFlags, in PrinterFontName at 10 points; ends the
// document. page is the device out prints on: its page height and the font's measures on it
// decide the page breaks.
void PrintCalculatorReport(const CalculatorFrame& window, platform::LinePrinter& out, const QPaintDevice& page);

}  // namespace kaw::heattransfer
