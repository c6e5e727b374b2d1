#pragma once
// X-Y data import into the data grid of a curve-fit dialog and the stored raw-data reader.
#include <QString>

#include <vector>

namespace kaw::fluids {

// The text of a curve-fit dialog's data grid, as the readers fill it: entry r is grid row r
// (row 0 is the header and is never touched), X is column 1, Y column 2. The window copies its
// grid in and out; the readers grow the table to the 50 data rows when it is smaller.
struct XYDataGrid {
    std::vector<QString> X;
    std::vector<QString> Y;
    explicit XYDataGrid(int rowCount = kDataRows + 1) : X(rowCount), Y(rowCount) {}
    int RowCount() const { return static_cast<int>(X.size()); }
    static constexpr int kDataRows = 50;
};

enum XYSeparator : int { kCommaSeparated = 0, kSpaceSeparated = 1, kTabSeparated = 2 };

// Status by reference: -1 on entry asks for messages, 0 for silence. On return 0: read to the
// end of the file; -1: the reading ended on an error (rows read before it keep their values).
//
// Reads a user's X-Y text file: one X and one Y per line (order 0 X first, else Y first),
// separated by a comma, by spaces or by a tab; the first line is skipped when skipFirstLine is 1.
// At most 50 values; rows after the last line read are emptied.
void ImportDataFile(const QString& fileName, int columnOrder, int separator, int skipFirstLine, int& status,
                    XYDataGrid& grid);
// Reads a stored raw-data file of a fluid property (X first) into the grid; an empty line ends it.
void LoadRawDataIntoGrid(const QString& fileName, XYDataGrid& grid, int separator, int skipFirstLine, int& status);

}  // namespace kaw::fluids
