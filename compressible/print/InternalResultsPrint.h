#pragma once
// Printing the along-the-pipe results table as a paged, ruled table, and measuring its columns.
//
// A printout is pages, each with a framed page header, followed by blocks of rows. A table wider
// than the text area (half an inch inside the printable area) is printed in column groups, each
// repeating column 0 (the point number) at its left; each block has its own column headings. The
// texts are the grid's as they stand (compressible/InternalResults.h builds them). The font is the
// surface's current font; the caller sets it.
//
// Every block holds at least one data column and one row, so a font too large or a page too short
// still ends: an oversized column is printed alone in its group, and a page with no room for a row
// below its header takes one row anyway.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPrinter;

namespace kaw::platform {
class DrawingSurface;
}

namespace kaw::compressible {

// The title of the printout and the fixed lines of its page header.
inline constexpr const char* kInternalResultsTitle = "Compressible Zudo Zarizi Vidazuz Results";
inline constexpr const char* kInternalResultsHeaderLine = "QVX Compressible Zudo Zarizi Vidazuz 2.0 Output";
inline constexpr const char* kInternalResultsUserLine = "QVX Compressible Zudo Zarizi Vidazuz User";

// cells[row][column], row 0 the headings (a CR LF splits a heading into two lines). Prints the
// table and ends the document; a disabled grid (enabled false) prints one page with the page
// header alone. The column measure trims every text of cells in place. A failure of the printer
// beeps and shows "The following error occurred during the print procedure:" ... "Print job
// aborted." (title GLOBAL.ProgramTitle, exclamation icon) and returns false.
bool PrintInternalResults(platform::DrawingSurface& surface, std::vector<QStringList>& cells, bool enabled = true);
// The same on a printer (a PrinterSurface for the one document).
bool PrintInternalResults(QPrinter& printer, std::vector<QStringList>& cells, bool enabled = true);

// The widest text of a column measured with textWidth: the heading's wider line (trimmed), then
// each cell of rows 1.. trimmed; each new maximum rounded to a whole number. Trims the column's
// texts in cells. GridColumnWidth of the results window is this with the window's font metrics;
// PrinterColumnWidth is it with the printer's.
double MeasureColumnWidth(std::vector<QStringList>& cells, int column,
                          const std::function<double(const QString&)>& textWidth);

// The two title lines of a title at least as wide as the text area: split at the first blank from
// the middle of the title on; line 1 up to and including that blank, trimmed, line 2 the rest.
// A title without such a blank is not split (line 2 empty).
QStringList SplitPrintTitle(const QString& title);

}  // namespace kaw::compressible
