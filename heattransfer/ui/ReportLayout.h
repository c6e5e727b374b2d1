#pragma once
// Lays out the lines of a calculator printout on pages. A block of lines (a section) stays on one
// page wherever it fits on one; a block longer than a page runs on, but a heading line is never
// the last line of its page. A table's column heading is printed again at the top of every page
// the table continues on. The layout makes every page break itself, before a line would pass the
// bottom of the page, so the printer never has to break a line of columns by itself; empty lines
// at the top of a page so started are left out.
//
// The printer's font is set before the layout measures anything; the layout measures lines in
// that font on the page device the printer prints on.
#include "platform/LinePrinter.h"

#include <QList>
#include <QString>

class QPaintDevice;

namespace kaw::heattransfer {

// One printed line: texts at character columns (column 1 is the left margin). A line without
// texts is an empty line.
struct ReportLine {
    using Text = platform::LinePrinter::ColumnText;
    QList<Text> texts;
    bool heading = false;  // stays on a page with the line after it
};
using ReportLines = QList<ReportLine>;

// A line holding text at column 1; a heading line keeps with the line after it.
ReportLine TextLine(const QString& text);
ReportLine HeadingLine(const QString& text);
// Each line of a text (CR LF, CR or LF end a line) at column 1.
ReportLines TextLines(const QString& text);
// Empty lines.
ReportLines EmptyLines(int count);
// A caption at column 5 and its value at column 35 (the report's item line).
ReportLine PairLine(const QString& caption, const QString& value);

class ReportLayout {
public:
    ReportLayout(platform::LinePrinter& out, const QPaintDevice& page);

    // The block on the current page when the rest of the page holds it, else on a new page when
    // it fits on one, else running on from the current page.
    void PrintBlock(const ReportLines& block);
    // A table: the introduction and the column heading stay with the first row; every page the
    // rows continue on starts with the column heading.
    void PrintTable(const ReportLines& introduction, const ReportLines& columnHeading, const ReportLines& rows);
    void NewPage();

    // Lines of the current font that a page holds, and that the current page still holds.
    int RowsPerPage() const;
    int RowsLeft() const;
    // The printed lines a report line takes: a text that reaches past the next text's column
    // pushes that text to its column on the following line, and a text that would pass the right
    // edge goes on in the next line (LinePrinter::LinesOf).
    int RowsOf(const ReportLine& line) const;

private:
    int RowsOf(const ReportLines& lines, qsizetype from, qsizetype to) const;
    // Prints lines [from, to) from the current page on, breaking pages between lines.
    void RunOn(const ReportLines& lines, qsizetype from, qsizetype to);
    void PrintLine(const ReportLine& line);

    // Starts a page for what follows, whose empty lines at the top are then left out.
    void BreakPage();

    platform::LinePrinter& out_;
    const QPaintDevice& page_;
    bool dropEmptyLines_ = false;
};

}  // namespace kaw::heattransfer
