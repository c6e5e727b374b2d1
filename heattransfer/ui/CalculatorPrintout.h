#pragma once
// The printout of a calculator window: up to five sections chosen in the print set-up (the
// correlation's reference, the input parameters, the fluid properties, Nu and h, the 100-point
// output table). The first four share page 1; the table has a page of its own. Values print as
// the window shows them.
#include <QString>

namespace kaw::platform { class LinePrinter; }

namespace kaw::heattransfer {

class CalculatorFrame;

// The print button: the print set-up in print mode, then the report on the current printer;
// "Print job sent to your printer." or "There was a problem printing to your printer.".
void RunCalculatorPrint(CalculatorFrame& window);
// The report with the sections of PrintSectionFlags, in PrinterFontName at 10 points; ends the
// document.
void PrintCalculatorReport(const CalculatorFrame& window, platform::LinePrinter& out);

// A caption at column 5 and a value at column 35 (the report's line shape).
void PrintPair(platform::LinePrinter& out, const QString& caption, const QString& value);

}  // namespace kaw::heattransfer
