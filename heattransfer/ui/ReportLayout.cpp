#include "heattransfer/ui/ReportLayout.h"

#include "platform/LinePrinter.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace kaw::heattransfer {

ReportLine TextLine(const QString& text) {
    ReportLine line;
    if (!text.isEmpty()) line.texts.append({1, text});
    return line;
}

ReportLine HeadingLine(const QString& text) {
    ReportLine line = TextLine(text);
    line.heading = true;
    return line;
}

ReportLines TextLines(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    ReportLines lines;
    for (const QString& line : normalised.split(u'\n')) lines.append(TextLine(line));
    return lines;
}

ReportLines EmptyLines(int count) { return ReportLines(std::max(0, count)); }

ReportLine PairLine(const QString& caption, const QString& value) {
    ReportLine line;
    line.texts = {{5, caption}, {35, value}};
    return line;
}

ReportLayout::ReportLayout(platform::LinePrinter& out, const QPaintDevice& page) : out_(out), page_(page) {}

// A line fits while its top plus the font's height stays on the page, as the printer decides it.
int ReportLayout::RowsPerPage() const {
    const QFontMetricsF metrics(out_.Font(), &page_);
    const double spacing = std::max(1.0, metrics.lineSpacing());
    const double room = (page_.height() - metrics.height()) / spacing;
    return std::max(1, static_cast<int>(std::floor(room - 1e-6)) + 1);
}

int ReportLayout::RowsLeft() const { return std::max(0, RowsPerPage() - (out_.Row() - 1)); }

int ReportLayout::RowsOf(const ReportLine& line) const { return out_.LinesOf(line.texts); }

int ReportLayout::RowsOf(const ReportLines& lines, qsizetype from, qsizetype to) const {
    int rows = 0;
    for (qsizetype i = from; i < to; ++i) rows += RowsOf(lines[i]);
    return rows;
}

void ReportLayout::NewPage() {
    out_.NewPage();
    dropEmptyLines_ = false;
}

void ReportLayout::BreakPage() {
    out_.NewPage();
    dropEmptyLines_ = true;
}

void ReportLayout::PrintLine(const ReportLine& line) {
    if (line.texts.isEmpty() && dropEmptyLines_) return;
    dropEmptyLines_ = false;
    for (const ReportLine::Text& t : line.texts) out_.PrintAt(t.column, t.text);
    out_.EndLine();
}

void ReportLayout::RunOn(const ReportLines& lines, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
        // A heading goes with what it heads: up to the first line of text that is no heading.
        qsizetype last = i;
        if (lines[i].heading)
            while (last + 1 < to && (lines[last].heading || lines[last].texts.isEmpty())) ++last;
        const int together = RowsOf(lines, i, last + 1);
        const bool fresh = out_.Row() == 1;
        if (!fresh && together > RowsLeft() && (together <= RowsPerPage() || RowsOf(lines[i]) > RowsLeft())) BreakPage();
        PrintLine(lines[i]);
    }
}

void ReportLayout::PrintBlock(const ReportLines& block) {
    const int rows = RowsOf(block, 0, block.size());
    if (rows > RowsLeft() && rows <= RowsPerPage() && out_.Row() != 1) BreakPage();
    RunOn(block, 0, block.size());
}

void ReportLayout::PrintTable(const ReportLines& introduction, const ReportLines& columnHeading, const ReportLines& rows) {
    ReportLines opening = introduction + columnHeading;
    if (!rows.isEmpty()) opening.append(rows.first());
    PrintBlock(opening);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (RowsOf(rows[i]) > RowsLeft()) {
            BreakPage();
            for (const ReportLine& line : columnHeading) PrintLine(line);
        }
        PrintLine(rows[i]);
    }
}

}  // namespace kaw::heattransfer
