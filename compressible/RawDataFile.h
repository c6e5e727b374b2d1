#pragma once
// The raw-data file of a fluid property's curve fit: one X-Y point a line (temperature first),
// the two numbers parted by a comma, a blank or a tab, an optional first line that is not data,
// CR LF line ends. The fluid record remembers the file by a reference: three one-digit settings
// (column order, separator, skip-first-line) followed by the file's path.
//
// The readers are fluids/XYImport.h (ImportDataFile, LoadRawDataIntoGrid); this is the writer
// and the reference.
#include "fluids/XYImport.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kaw::compressible {

struct RawDataFormat {
    int columnOrder = 0;    // 0 X first, 1 Y first (the import's order; files are written X first)
    int separator = fluids::kCommaSeparated;
    int skipFirstLine = 0;  // 1: the first line is not data
};

struct RawDataReference {
    RawDataFormat format;
    QString path;
};

// "0" or "1", the separator digit, the skip digit, then the path.
QString MakeRawDataReference(const RawDataFormat& format, const QString& path);
// nullopt for the empty text (no raw data) and for a text whose first three characters are not
// digits in range or that names no path.
std::optional<RawDataReference> ParseRawDataReference(const QString& reference);

// A cell of a point table that holds nothing but blanks is empty: the first empty X cell ends
// the points, for the file written here as for the point count and the largest X of the table.
bool IsEmptyPointCell(const QString& text);
// What a cell of a point table may hold: nothing (blanks), or one number in the locale's form,
// the whole text, that fits a single-precision value ("3OO", "abc" and "1e39" do not).
bool IsPointCellNumber(const QString& text);
// What typing may make of a cell: text that is, or can still become by typing on at its end, a
// number in the locale's form ("", "-", ".", "1e", "1e-", "1e39" but not "3O" or "1 2"). The
// range of a Single is left to IsPointCellNumber, whose refusal names it.
bool CouldBecomePointCellNumber(const QString& text);

// The bytes of the file for grid rows 1..50 up to the first empty X cell. Cells hold typed text
// in the user's locale; each is written with "." as the decimal point whatever the locale (so a
// comma separator never splits a number), a leading blank when not negative and one blank after:
// " 100 , 2.5 ". A first line of one blank when skipFirstLine is 1.
QByteArray RawDataFileBytes(const fluids::XYDataGrid& grid, const RawDataFormat& format);
// Writes the file through the one atomic save; "" on success, else the cause (the old file kept).
QString SaveRawDataFile(const QString& path, const fluids::XYDataGrid& grid, const RawDataFormat& format);
// The readers leave the file's own text ("1.0397") in the cells; this turns each number cell
// into the locale's text of its value, as a person would have typed it. Other cells stay.
void FileCellsToLocaleText(fluids::XYDataGrid& grid);

}  // namespace kaw::compressible
