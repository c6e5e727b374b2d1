// The line printer: character columns, print zones, line and page breaks, window images, the
// record and the PDF.
#include "platform/LinePrinter.h"
#include "platform/Printing.h"
#include "platform/testing/PdfPages.h"
#include "core/RunTimeError.h"

#include <QDir>
#include <QLabel>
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
