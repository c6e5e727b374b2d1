#pragma once
// Reading back what a test printed to a PDF file (QPrinter::PdfFormat).
#include <QString>

namespace kaw::platform::testing {

// The number of pages of the PDF file at path: -1 when it is missing or not a PDF.
int PdfPageCount(const QString& path);

}  // namespace kaw::platform::testing
