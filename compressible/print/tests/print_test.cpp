// The along-the-pipe printout on the recording surface: column groups that repeat the point
// column, blocks that continue on new pages under the page header, the split title, the
// alignment of numbers and point numbers, and the cases that could run without end.
#include "compressible/print/InternalResultsPrint.h"

#include "platform/DrawingSurface.h"
#include "platform/Printing.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/QStringPrinter.h"

#include <QHash>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace kaw::compressible;
using kaw::platform::DrawnPrimitive;
using kaw::platform::RecordingSurface;

namespace {

const char* const kHeadings[] = {"Point", "x\r\n(feet)", "T Static\r\n(deg. F)", "T Stag.\r\n(deg. F)",
                                 "P Static\r\n(psia)", "P Stag.\r\n(psia)", "Density\r\n(lbm/ft3)", "Mach #",
                                 "Velocity\r\n(feet/sec)", "H Static\r\n(Btu/lbm)", "H Stag.\r\n(Btu/lbm)",
                                 "Reynolds #", "Vol. Flow\r\n(ft3/sec)"};

// A table of the grid's shape: the headings and `rows` points whose cells name their place
// ("12.5r3c4 "), padded with blanks that the print trims.
std::vector<QStringList> Table(int rows) {
    std::vector<QStringList> cells(static_cast<size_t>(rows) + 1);
    for (const char* h : kHeadings) cells[0] << QString::fromLatin1(h);
    for (int r = 1; r <= rows; ++r) {
        cells[r] << QString::number(r);
        for (int c = 1; c < 13; ++c) cells[r] << QStringLiteral(" 12.5r%1c%2 ").arg(r).arg(c);
    }
    return cells;
}

// A letter page at 96 dpi, 10-point text.
std::unique_ptr<RecordingSurface> Page(QSizeF size = QSizeF(816, 1056), double points = 10) {
    auto page = std::make_unique<RecordingSurface>(size, 96);
    page->SetFontSize(points);
    return page;
}

QList<DrawnPrimitive> TextsNamed(const RecordingSurface& s, const QString& text) {
    QList<DrawnPrimitive> found;
    for (const DrawnPrimitive& p : s.OfKind(DrawnPrimitive::Kind::Text))
        if (p.text == text) found << p;
    return found;
}

TEST(InternalResultsPrint, WideTableRepeatsThePointColumnInEachGroup) {
    auto page = Page(QSizeF(480, 1056));  // 5 inches: four text inches, not all 13 columns
    std::vector<QStringList> cells = Table(3);
    ASSERT_TRUE(PrintInternalResults(*page, cells));
    const int groups = TextsNamed(*page, "Point").size();
    EXPECT_GE(groups, 2);
    // Every data column is printed in exactly one group, headings and cells; each group starts
    // again at row 1 with the point numbers.
    for (int c = 1; c < 13; ++c) {
        const QString first = QString::fromLatin1(kHeadings[c]).section("\r\n", 0, 0);
        EXPECT_EQ(TextsNamed(*page, first).size(), 1) << c;
        EXPECT_EQ(TextsNamed(*page, QStringLiteral("12.5r1c%1").arg(c)).size(), 1) << c;
    }
    EXPECT_EQ(TextsNamed(*page, "1").size(), groups);
    // Cells were trimmed in place by the measure.
    EXPECT_EQ(cells[2][3], "12.5r2c3");
    // Numbers end at their column's right border; point numbers are centred in column 0.
    const QList<DrawnPrimitive> c1 = TextsNamed(*page, "12.5r1c1") + TextsNamed(*page, "12.5r2c1") +
                                     TextsNamed(*page, "12.5r3c1");
    ASSERT_EQ(c1.size(), 3);
    for (const DrawnPrimitive& p : c1) EXPECT_NEAR(p.to.x(), c1.front().to.x(), 1e-6);
    const QList<DrawnPrimitive> points = TextsNamed(*page, "1") + TextsNamed(*page, "3");
    for (const DrawnPrimitive& p : points)
        EXPECT_NEAR((p.from.x() + p.to.x()) / 2, (points.front().from.x() + points.front().to.x()) / 2, 1e-6);
    EXPECT_EQ(page->OfKind(DrawnPrimitive::Kind::EndDoc).size(), 1);
}

TEST(InternalResultsPrint, LongTableStartsNewPagesWithTheHeader) {
    auto page = Page();
    std::vector<QStringList> cells = Table(150);
    ASSERT_TRUE(PrintInternalResults(*page, cells));
    const int newPages = page->OfKind(DrawnPrimitive::Kind::NewPage).size();
    EXPECT_GE(newPages, 2);
    EXPECT_EQ(TextsNamed(*page, kInternalResultsHeaderLine).size(), newPages + 1);
    EXPECT_EQ(TextsNamed(*page, kInternalResultsUserLine).size(), newPages + 1);
    EXPECT_EQ(TextsNamed(*page, "(2)").size(), 1);
    // Every row is printed once per column group, and every block has its headings.
    std::set<int> pagesWithPoints;
    for (const DrawnPrimitive& p : TextsNamed(*page, "Point")) pagesWithPoints.insert(p.page);
    EXPECT_EQ(int(pagesWithPoints.size()), newPages + 1);
    const int groups = TextsNamed(*page, "12.5r150c1").size() + TextsNamed(*page, "12.5r150c12").size();
    EXPECT_EQ(groups, 2);  // each data column printed once, on the last page
    QHash<QString, int> printed;
    for (const QString& t : page->Texts()) ++printed[t];
    for (int r = 1; r <= 150; ++r) ASSERT_EQ(printed.value(QStringLiteral("12.5r%1c1").arg(r)), 1) << r;
    // Nothing is drawn below the text area of a page.
    for (const DrawnPrimitive& p : page->OfKind(DrawnPrimitive::Kind::Text)) EXPECT_LT(p.from.y(), 1056.0 / 96 * 1440);
}

TEST(InternalResultsPrint, TitleSplitsByItsRule) {
    EXPECT_EQ(SplitPrintTitle(kInternalResultsTitle), QStringList({"Compressible Zudo Zarizi", "Vidazuz Results"}));
    EXPECT_EQ(SplitPrintTitle("abc"), QStringList({"abc", ""}));
    EXPECT_EQ(SplitPrintTitle("ab cdefgh"), QStringList({"ab cdefgh", ""}));  // no blank from the middle on

    auto narrow = Page(QSizeF(300, 1056), 12);  // the title is wider than the text area
    std::vector<QStringList> cells = Table(2);
    ASSERT_TRUE(PrintInternalResults(*narrow, cells));
    const int pages = narrow->OfKind(DrawnPrimitive::Kind::NewPage).size() + 1;  // every page has its header
    EXPECT_EQ(TextsNamed(*narrow, "Compressible Zudo Zarizi").size(), pages);
    EXPECT_EQ(TextsNamed(*narrow, "Vidazuz Results").size(), pages);
    EXPECT_TRUE(TextsNamed(*narrow, kInternalResultsTitle).isEmpty());

    auto wide = Page();
    cells = Table(2);
    ASSERT_TRUE(PrintInternalResults(*wide, cells));
    EXPECT_EQ(TextsNamed(*wide, kInternalResultsTitle).size(), 1);
    // The header rule lies one line lower under a split title.
    auto ruleY = [](const RecordingSurface& s) {
        for (const DrawnPrimitive& p : s.OfKind(DrawnPrimitive::Kind::Line))
            if (p.lineWidth == 4 && p.from.y() == p.to.y()) return p.from.y();
        return -1.0;
    };
    EXPECT_GT(ruleY(*narrow), ruleY(*wide));
}

TEST(InternalResultsPrint, EndsWhateverTheFontAndPage) {
    // A 72-point font on a small page: no room for a row or for column 0 beside a column.
    auto page = Page(QSizeF(200, 150), 72);
    std::vector<QStringList> cells = Table(4);
    ASSERT_TRUE(PrintInternalResults(*page, cells));
    EXPECT_EQ(page->OfKind(DrawnPrimitive::Kind::EndDoc).size(), 1);
    for (int c = 1; c < 13; ++c) EXPECT_EQ(TextsNamed(*page, QStringLiteral("12.5r4c%1").arg(c)).size(), 1) << c;

    // A disabled grid: one page with the page header alone.
    auto disabled = Page();
    cells = Table(4);
    ASSERT_TRUE(PrintInternalResults(*disabled, cells, false));
    EXPECT_TRUE(disabled->OfKind(DrawnPrimitive::Kind::NewPage).isEmpty());
    EXPECT_EQ(TextsNamed(*disabled, kInternalResultsHeaderLine).size(), 1);
    EXPECT_TRUE(TextsNamed(*disabled, "Point").isEmpty());
    EXPECT_EQ(disabled->OfKind(DrawnPrimitive::Kind::EndDoc).size(), 1);
}

TEST(InternalResultsPrint, ColumnMeasureTrimsAndRepeats) {
    std::vector<QStringList> cells = {{"  Point ", " Velocity\r\n (feet/sec) "}, {" 1 ", "  2.5  "}, {"2", "1234567.5"}};
    const auto width = [](const QString& t) { return double(t.size()) * 10 + 0.4; };
    EXPECT_EQ(MeasureColumnWidth(cells, 1, width), 100);  // the heading's wider line "(feet/sec)", rounded
    EXPECT_EQ(cells[0][1], "Velocity\r\n (feet/sec)");
    EXPECT_EQ(cells[1][1], "2.5");
    EXPECT_EQ(MeasureColumnWidth(cells, 1, width), 100);
    EXPECT_EQ(MeasureColumnWidth(cells, 0, width), 50);  // the heading "Point"
    EXPECT_EQ(cells[1][0], "1");
    cells[2][1] = " 123456789012.5";
    EXPECT_EQ(MeasureColumnWidth(cells, 1, width), 140);  // a cell wider than the heading
}

TEST(InternalResultsPrint, PdfHasPages) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("internal.pdf");
    QPrinter printer;
    kaw::platform::SetPdfOutput(printer, pdf);
    std::vector<QStringList> cells = Table(150);
    ASSERT_TRUE(PrintInternalResults(printer, cells));
    EXPECT_GE(kaw::platform::testing::PdfPageCount(pdf), 2);
}

}  // namespace

namespace {

TEST(InternalResultsPrint, PrinterFailureIsReported) {
    kaw::platform::testing::MessageRecorder messages;
    QPrinter printer;
    kaw::platform::SetPdfOutput(printer, "/nonexistent-folder/internal.pdf");
    std::vector<QStringList> cells = Table(3);
    EXPECT_FALSE(PrintInternalResults(printer, cells));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The following error occurred during the print procedure:\r\n\r\n          "));
    EXPECT_TRUE(messages.last().text.endsWith("\r\n\r\nPrint job aborted."));
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
}

}  // namespace
