#pragma once
// What the Reynolds number calculator outputs: the record of the results file "rncalc.txt", the
// clipboard text and the printed lines, built from the rows as the window shows them (caption, box
// text exactly as typed, selected unit) and the result. Only rows whose box holds text are output,
// whether the box is in use or greyed.
//
// The three forms differ only in small ways: the file writes "Cylinder" / "Non-Cylinder" and
// "caption= value unit"; the clipboard writes "Cylindrical" / "Non-Cylindrical" and
// "caption= <tab>value<tab>unit", with no line end after its last line; the printout writes
// "Cylindrical" / "Non-Cylindrical" and "caption = value unit".
#include "calculators/ReynoldsNumber.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kaw::calculators {

struct ReynoldsReportRow {
    QString caption;  // "Velocity", "Hydraulic Diam.", ...
    QString text;     // the box text; an empty one is left out
    QString unit;
};

struct ReynoldsReport {
    ConduitMode mode = ConduitMode::Cylinder;
    // Every row in output order: the flow rows 0 to 3, the geometry rows 0 to 3, the fluid-property
    // rows 0 to 2.
    QList<ReynoldsReportRow> rows;
    QString resultCaption;  // "Reynolds Number"
    QString resultText;
};

// One record of "rncalc.txt", one entry per line (each ended by CR LF when written): the mode, an
// empty line, a line per row, an empty line, the result, an empty line.
QStringList RncalcRecordLines(const ReynoldsReport& report);

QString ReynoldsClipboardText(const ReynoldsReport& report);
QStringList ReynoldsPrintLines(const ReynoldsReport& report);

// Writes the record to path, replacing the file (overwrite) or after its present text (append;
// a missing file is created). The file is replaced in one step, so a failure leaves it as it was.
// Returns "" when the record is written, else the cause.
QString SaveRncalcRecord(const QString& path, const ReynoldsReport& report, bool append);

}  // namespace kaw::calculators
