#pragma once
// The along-the-pipe results table of the "Internal Pipe Results" window, as plain data.
//
// FillInternalResultsGrid solves pipe 1 once more with its solved flow, asking the solver to record
// every computed point (a marching method only), and builds the four header labels, the grid
// texts (row 0 the headings, rows 1..N+1 the points 0..N, column 0 the point number, 13 columns)
// and the unit of every column (LST_Units). The results window moves the table into its grid.
//
// Columns: 0 "Point", 1 "x", 2 "T Static", 3 "T Stag.", 4 "P Static", 5 "P Stag.", 6 "Density",
// 7 "Mach #", 8 "Velocity", 9 "H Static", 10 "H Stag.", 11 "Reynolds #", 12 "Vol. Flow". A heading
// with a unit is its name, CR LF and "(unit)"; Mach and Reynolds numbers have no unit (" " in
// LST_Units). Each value is formatted by shell::FormatNumberForRange with the largest and the
// smallest non-zero magnitude of its column.
#include "compressible/CompressibleInputs.h"
#include "compressible/CompressibleSolver.h"
#include "compressible/SolverHost.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kaw::compressible {

inline constexpr int kInternalResultsColumns = 13;

struct InternalResultsTable {
    QString pipeDiameter;      // LBL_PipeDiameter: "1 inches"
    QString pipeLength;        // LBL_PipeLength: "50 feet"
    QString pipeFlowrate;      // LBL_PipeFlowrate: "0.800 lbm/sec"
    QString pipeHeatTransfer;  // LBL_PipeHeatTransfer: "Adiabatic", "Isothermal - T = 70 deg. F", ...
    bool heatTransferSet = false;  // false: the record's model has no text; leave the label as it is
    std::vector<QStringList> cells;  // cells[row][column]; row 0 the headings
    QStringList units;               // LST_Units: one item per column
};

enum class InternalResultsOutcome {
    Filled,       // the labels, the headings and one row per recorded point
    NoPoints,     // the labels and the heading row alone: no finished run to show (arrays erased,
                  // a failed run, or a method that does not march)
    SolveFailed,  // the re-solve ended with a non-zero status: the table is left empty
};

// Fills table anew. The re-solve's messages go through the message seam as in a run; host
// answers the solver's polls.
InternalResultsOutcome FillInternalResultsGrid(CompressibleSolver& solver, const ICompressibleInputs& window,
                                               SolverHost& host, InternalResultsTable& table);

// The heading of columns 1..12 with the unit (trimmed); "" for any other column.
QString ResultsColumnHeader(int column, const QString& unit);
// largest = the largest magnitude (from 0), smallest = the smallest magnitude above 0 (from 1E30).
void AbsValueRange(const std::vector<float>& values, float& largest, float& smallest);
// The highest index of the points the last march recorded; 0 when only the inlet point or no
// point is recorded. Never reads past the recorded points.
int16_t RecordedPointCount(const CompressibleSolver& solver);
// The text with every line feed, carriage return and thousands separator (GLOBAL.ThousandsSeparator,
// "," when empty) replaced by a blank; the length is kept.
QString BlankThousandsSeparators(const QString& text);

}  // namespace kaw::compressible
