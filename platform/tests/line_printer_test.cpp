// The line printer: character columns, print zones, line and page breaks, window images, the
// record and the PDF.
#include "platform/LinePrinter.h"
#include "platform/Printing.h"
#include "platform/testing/PdfPages.h"
#include "core/RunTimeError.h"

#include <QDir>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::platform;
using Entry = LinePrinter::Entry;

namespace {

// (column, row) of each recorded text, in order.
QList<QPair<double, int>> Places(const LinePrinter& printer) {
    QList<QPair<double, int>> places;
    for (const Entry& e : printer.Record())
        if (e.kind == Entry::Kind::Text) places.append({e.column, e.row});
    return places;
}

TEST(LinePrinter, TextGoesToCharacterColumns) {
    LinePrinter printer;
    printer.SetFontName("DejaVu Sans");
    printer.SetFontSize(10);
    const int columns[] = {5, 20, 35, 56, 71, 86};
    for (int column : columns) printer.PrintAt(column, "1.000E+00");
    printer.EndLine();
    printer.PrintAt(5, "next");
    const QList<QPair<double, int>> places = Places(printer);
    ASSERT_EQ(places.size(), 7);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(places[i].first, columns[i], 1e-9);
        EXPECT_EQ(places[i].second, 1);
    }
    EXPECT_EQ(places[6].second, 2);
    const Entry& first = printer.Record().front();
    EXPECT_EQ(first.fontName, "DejaVu Sans");
    EXPECT_EQ(first.fontSize, 10);
    EXPECT_EQ(first.page, 1);
}

TEST(LinePrinter, AColumnAlreadyPassedGoesToTheNextLine) {
    LinePrinter printer;
    printer.PrintAt(5, "Enthalpy (vap - liq) and a label longer than thirty columns");
    printer.PrintAt(35, "970.3");
    printer.PrintAt(35, " (Btu/lbm)");  // the value has passed column 35 again
    const QList<QPair<double, int>> places = Places(printer);
    ASSERT_EQ(places.size(), 3);
    EXPECT_EQ(places[1], qMakePair(35.0, 2));
    EXPECT_EQ(places[2], qMakePair(35.0, 3));
    // A column reached exactly is not passed.
    LinePrinter exact;
    exact.PrintAt(10, "");
    exact.PrintAt(10, "x");
    EXPECT_EQ(Places(exact), (QList<QPair<double, int>>{{10.0, 1}}));
}

TEST(LinePrinter, PrintZonesAreFourteenColumnsWide) {
    LinePrinter printer;
    printer.Print("hw");
    printer.NextZone();
    printer.Print("qm");
    printer.NextZone();
    printer.Print("a text of nineteen.");  // from column 29 past column 43
    printer.NextZone();
    printer.Print("Y");
    printer.EndLine();
    printer.NextZone();  // at the start of a line: the second zone
    printer.Print("x");
    const QList<QPair<double, int>> places = Places(printer);
    ASSERT_EQ(places.size(), 5);
    EXPECT_NEAR(places[0].first, 1, 1e-9);
    EXPECT_NEAR(places[1].first, 15, 1e-9);
    EXPECT_NEAR(places[2].first, 29, 1e-9);
    EXPECT_GT(places[3].first, 43 - 1e-9);
    EXPECT_NEAR(std::fmod(places[3].first - 1, 14), 0, 1e-9);
    EXPECT_NEAR(places[4].first, 15, 1e-9);
    EXPECT_EQ(places[4].second, 2);
}

TEST(LinePrinter, LineBreaksAndFullPagesStartNewLinesAndPages) {
    LinePrinter printer;
    printer.PrintLine("Heat Transfer Coefficient Output");
    printer.Print("line one\r\nline two\nline three");
    printer.EndLine();
    QList<QPair<double, int>> places = Places(printer);
    ASSERT_EQ(places.size(), 4);
    EXPECT_EQ(places[1], qMakePair(1.0, 2));
    EXPECT_EQ(places[3], qMakePair(1.0, 4));

    for (int i = 0; i < 300; ++i) printer.PrintLine(QStringLiteral("row %1").arg(i));
    EXPECT_GE(printer.Page(), 2);
    int automatic = 0;
    for (const Entry& e : printer.Record())
        if (e.kind == Entry::Kind::NewPage && e.automatic) ++automatic;
    EXPECT_EQ(automatic, printer.Page() - 1);
    const QList<Entry> second = printer.TextsOnPage(2);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second.front().row, 1);  // a new page starts at its top line
    printer.NewPage();
    const int pages = printer.Page();
    printer.EndDoc();
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_EQ(printer.Record().back().kind, Entry::Kind::EndDoc);
    EXPECT_EQ(printer.Record().back().page, pages);
}

// A table row that the page cannot hold starts the next page in its own columns.
TEST(LinePrinter, ARowBrokenOntoANewPageKeepsItsColumns) {
    LinePrinter printer;
    while (printer.Page() == 1) {
        printer.PrintAt(10, "value");
        printer.PrintAt(30, "unit");
        printer.EndLine();
    }
    const QList<Entry> second = printer.TextsOnPage(2);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[0].row, 1);
    EXPECT_NEAR(second[0].column, 10, 1e-9);
    EXPECT_NEAR(second[1].column, 30, 1e-9);
}

// Texts too long for the line, in faces of three widths on A4 and Letter: every piece ends inside
// the printable width, nothing is lost, a text breaks at blanks where it has them and goes on two
// columns in from where it began (from column 3 when that began past the middle), and LinesOf
// counts the lines the printer takes.
TEST(LinePrinter, TextsThatWouldPassTheRightEdgeBreakInsideIt) {
    const QString sentence = QStringLiteral(
        "Laminar film condensation of a pure vapor on the OD of a horizontal or inclined tube with negligible vapor shear.  "
        "Constant wall temperature, with Pr >= 10 for the fluid at its film temperature.");
    struct Case {
        int column;
        QString text;
        int continuationColumn;  // 0: no continuation expected; -1: a continuation at any column
        bool atBlanks;           // broken at blanks only
    };
    const QList<Case> cases = {
        {1, sentence, 3, true},
        {35, sentence, 37, true},
        {60, sentence, 3, true},
        {1, QString(400, u'x'), 3, false},            // one word longer than a line: split where the line ends
        {300, QStringLiteral("1.000E+00"), -1, true},  // a column past the edge: a line further down
        {86, QStringLiteral("1.000E+00"), 0, true},   // the right half of a table row fits
    };
    QTemporaryDir dir;
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        for (const char* face : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}) {
            SCOPED_TRACE(QStringLiteral("%1 on %2").arg(QLatin1String(face), QPageSize::name(size)).toStdString());
            QPrinter device(QPrinter::HighResolution);
            device.setPageSize(QPageSize(size));
            SetPdfOutput(device, dir.filePath(QStringLiteral("wide.pdf")));
            LinePrinter printer(device);
            printer.SetFontName(QString::fromLatin1(face));
            printer.SetFontSize(10);
            const double width = printer.PrintableWidth();
            EXPECT_NEAR(width, QPageSize(size).rectPoints().width() - 20, 30);  // the page less its margins
            for (const Case& c : cases) {
                SCOPED_TRACE(QStringLiteral("column %1: %2").arg(c.column).arg(c.text.left(20)).toStdString());
                const qsizetype first = printer.Record().size();
                const int row = printer.Row();
                const int lines = printer.LinesOf({{c.column, c.text}});
                printer.PrintAt(c.column, c.text);
                printer.EndLine();
                const QList<Entry> pieces = printer.Record().mid(first);
                ASSERT_FALSE(pieces.isEmpty());
                QString joined, kept;
                for (const Entry& e : pieces) {
                    EXPECT_LE(e.right, width + 0.01) << e.text.toStdString();
                    joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + e.text;
                    kept += e.text;
                }
                if (c.atBlanks)
                    EXPECT_EQ(joined.simplified(), c.text.simplified());
                else
                    EXPECT_EQ(kept, c.text);
                EXPECT_EQ(pieces.last().row - row + 1, lines);
                if (c.column < 200) {
                    EXPECT_DOUBLE_EQ(pieces.first().column, c.column);
                }
                if (c.continuationColumn == 0) {
                    EXPECT_EQ(lines, 1);
                    EXPECT_DOUBLE_EQ(pieces.first().column, c.column);
                } else {
                    EXPECT_GE(lines, 2);
                    if (c.continuationColumn > 0) {
                        EXPECT_DOUBLE_EQ(pieces.last().column, c.continuationColumn);
                    }
                }
            }
        }
    }
}

// A table row wider than the page (A6 holds 54 columns of DejaVu Sans): its right half goes on
// in the next line, 52 columns to the left, each cell as far from the one before as on the left.
TEST(LinePrinter, ATableRowWiderThanThePageGoesOnBelowInItsOwnSpacing) {
    QTemporaryDir dir;
    QPrinter device(QPrinter::HighResolution);
    device.setPageSize(QPageSize(QPageSize::A6));
    SetPdfOutput(device, dir.filePath(QStringLiteral("narrow.pdf")));
    LinePrinter printer(device);
    printer.SetFontName(QStringLiteral("DejaVu Sans"));
    printer.SetFontSize(10);
    const QList<LinePrinter::ColumnText> row = {{5, "1.000E+01"}, {20, "2.000E+01"}, {35, "3.000E+01"},
                                                {56, "4.000E+01"}, {71, "5.000E+01"}, {86, "6.000E+01"}};
    EXPECT_EQ(printer.LinesOf(row), 2);
    for (const LinePrinter::ColumnText& cell : row) printer.PrintAt(cell.column, cell.text);
    printer.EndLine();
    printer.PrintAt(5, "next row");
    EXPECT_EQ(Places(printer),
              (QList<QPair<double, int>>{{5.0, 1}, {20.0, 1}, {35.0, 1}, {4.0, 2}, {19.0, 2}, {34.0, 2}, {5.0, 3}}));
    for (const Entry& e : printer.Record()) EXPECT_LE(e.right, printer.PrintableWidth() + 0.01) << e.text.toStdString();
}

TEST(LinePrinter, AWindowImageHasAPageOfItsOwn) {
    QLabel window("Flow Curve Output Chart");
    window.resize(300, 200);
    LinePrinter printer;
    printer.PrintLine("before");
    printer.PrintWindowImage(window);
    printer.SetCurrentY(720);  // half an inch down the next sheet
    printer.SetCurrentX(720);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 720);
    printer.PrintLine("a: 1.1048E+00");
    const QList<Entry>& record = printer.Record();
    ASSERT_EQ(record.size(), 5);
    EXPECT_EQ(record[1].kind, Entry::Kind::NewPage);
    EXPECT_EQ(record[2].kind, Entry::Kind::Image);
    EXPECT_EQ(record[2].page, 2);
    EXPECT_EQ(record[2].imageSize, QSize(300, 200));
    EXPECT_EQ(record[3].kind, Entry::Kind::NewPage);
    EXPECT_EQ(record[4].page, 3);
    EXPECT_GT(record[4].column, 1);
}

TEST(LinePrinter, PrintsPagesToAPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QPrinter device;
    SetPdfOutput(device, pdf);
    QLabel window("Coefficient Graph");
    window.resize(400, 300);
    {
        LinePrinter printer(device);
        printer.SetFontSize(10);
        printer.PrintAt(24, "Heat Transfer Coefficient Output");
        printer.EndLine();
        printer.NewPage();
        printer.PrintAt(19, "Heat Transfer Coefficient Output");
        printer.PrintWindowImage(window);
        printer.EndDoc();
    }
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 3);
}

TEST(LinePrinter, APrinterThatCannotOpenRaisesAPrinterError) {
    QTemporaryDir dir;
    QPrinter device;
    SetPdfOutput(device, QDir(dir.path()).filePath("missing/out.pdf"));
    LinePrinter printer(device);
    EXPECT_THROW(printer.PrintLine("text"), kaw::RunTimeError);
    EXPECT_THROW(printer.SetFontSize(-1), kaw::RunTimeError);
}

}  // namespace
