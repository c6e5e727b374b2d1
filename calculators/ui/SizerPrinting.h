#pragma once
// Printing of the sizer's windows: the print dialog chooses the printer (a cancel prints nothing),
// then the pages are printed in the given font size with the busy pointer; a failure shows
// "Error Number" with its number and description, titled with the sizer's title.
#include <functional>

class QWidget;

namespace kaw::platform { class LinePrinter; }

namespace kaw::calculators {

void PrintSizerPages(QWidget* owner, double fontSize, const std::function<void(platform::LinePrinter&)>& print);

}  // namespace kaw::calculators
