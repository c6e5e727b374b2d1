// The coefficient graph read from the shared block: the curve and the read-off lines, the family
// of the calculator, the manual scale prompts, saving and printing.
#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/HeatTransferWindows.h"
#include "heattransfer/ui/ZORO_HeatGraph.h"
#include "platform/Graph.h"
#include "platform/Printing.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"
#include "shell/Numbers.h"
#include "shell/testing/FileSizeLimit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kaw::heattransfer {
namespace {

class Graph : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHeatTransferBlock();
        // A forced-convection sweep: Re 1000..100000, Nu = 0.05 Re^0.8 rising, h = 0.4 Nu.
        HT.CorrelationTitle = QStringLiteral("Forced Convection: Flat plate, turbulent flow");
        HT.CoefficientUnitFactor = 1.0;
        HT.CoefficientUnitText = QStringLiteral("Btu/hr/ft^2/F");
        GraphSweep(1000, 100000, [](int, double re) -> std::optional<SweepPoint> {
            const double nu = 0.05 * std::pow(re, 0.8);
            return SweepPoint{nu, 0.4 * nu};
        });
        HT.ReynoldsResult = 50000.0;
        HT.NusseltResult = 0.05 * std::pow(50000.0, 0.8);
        HT.CoefficientValue = 0.4 * HT.NusseltResult.Number();
        ShowHeatGraph();
        g = HeatGraphWindow();
        ASSERT_NE(g, nullptr);
    }
    void TearDown() override {
        UnloadHeatTransferWindows();
        ResetHeatTransferBlock();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPushButton* button(const char* name) { return g->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString label(const char* name) { return g->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    platform::testing::MessageRecorder messages;
    ZORO_HeatGraph* g = nullptr;
};

TEST_F(Graph, PlotsTheSweepAndMarksTheNominalPoint) {
    const double h = 0.4 * 0.05 * std::pow(50000.0, 0.8);
    EXPECT_EQ(label("ReValue"), Sci(50000));
    EXPECT_EQ(label("NuValue"), Sci(h));
    EXPECT_EQ(label("NusseltCaption"), QStringLiteral("  h (Btu/hr/ft^2/F)"));
    const QList<QPointF> curve = g->Graph1()->SeriesPoints(0);
    ASSERT_EQ(curve.size(), 100);
    EXPECT_DOUBLE_EQ(curve[0].x(), 1000);
    EXPECT_NEAR(curve[99].y(), HT.GraphCoefficientValues.Value(100), 1e-3);
    const QList<QPointF> marker = g->Graph1()->SeriesPoints(1);
    ASSERT_EQ(marker.size(), 100);
    EXPECT_EQ(marker[0], QPointF(0, 0));
    EXPECT_EQ(marker[96], QPointF(0, 0));
    EXPECT_EQ(marker[97], QPointF(50000, 0));
    EXPECT_DOUBLE_EQ(marker[98].x(), 50000);
    EXPECT_NEAR(marker[98].y(), h, 1e-9);
    EXPECT_DOUBLE_EQ(marker[99].x(), 0);
    EXPECT_EQ(g->Graph1()->Title(), QStringLiteral("Forced Convection: Flat plate, turbulent flow  h(Btu/hr/ft^2/F)"));
    EXPECT_FALSE(g->Graph1()->IsYScaleManual());
    if (const QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        g->grab().save(dir + QStringLiteral("/heattransfer_graph.png"));
    }
}

TEST_F(Graph, FreeConvectionShowsRayleighAndLongTitlesAreCut) {
    UnloadHeatGraph();
    HT.CorrelationTitle = QStringLiteral("Free Conv'n: ") + QString(70, QLatin1Char('x'));
    HT.PrandtlResult = 0.7;
    HT.GrashofResult = 1.0e6;
    HT.RayleighResult = 7.5e5;  // the marker uses this one
    ShowHeatGraph();
    g = HeatGraphWindow();
    EXPECT_EQ(g->Graph1()->XAxisTitle(), QStringLiteral("Ra (or GrPr)"));
    EXPECT_EQ(label("ReynoldsCaption"), QStringLiteral("Rayleigh No. (or GrPr)"));
    EXPECT_EQ(label("ReValue"), Sci(0.7 * 1.0e6));
    EXPECT_EQ(g->findChild<QRadioButton*>(QStringLiteral("GraphNuOption"))->text(), QStringLiteral("&Nu vs Ra (or GrPr)"));
    EXPECT_DOUBLE_EQ(g->Graph1()->SeriesPoints(1)[97].x(), 7.5e5);
    EXPECT_EQ(g->Graph1()->Title().size(), 80);
    QTest::mouseClick(g->findChild<QRadioButton*>(QStringLiteral("GraphNuOption")), Qt::LeftButton);
    ASSERT_TRUE(g->findChild<QRadioButton*>(QStringLiteral("GraphNuOption"))->isChecked());
    EXPECT_EQ(g->Graph1()->Title(), HT.CorrelationTitle.Text().left(62));
    EXPECT_EQ(g->Graph1()->YAxisTitle(), QStringLiteral("Nu"));
}

TEST_F(Graph, ManualScalePrompts) {
    // A maximum below the nominal value is raised to it, as shown.
    messages.queueInput(QStringLiteral("1"));
    QTest::mouseClick(button("YMaxButton"), Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Y-Axis Scale Reset"));
    EXPECT_FLOAT_EQ(g->YAxisMaximum, shell::TextToSingle(label("NuValue")));
    EXPECT_TRUE(g->Graph1()->IsYScaleManual());
    // The curve is clipped at the maximum.
    EXPECT_LE(g->Graph1()->SeriesPoints(0)[99].y(), g->YAxisMaximum);

    // 2.7 tic marks give 2; 0 is refused and asked again.
    messages.clear();
    messages.queueInput(QStringLiteral("0"));
    messages.queueInput(QStringLiteral("2.7"));
    QTest::mouseClick(button("TicsButton"), Qt::LeftButton);
    EXPECT_EQ(messages.last().title, QStringLiteral("Error on Number of Tic Marks"));
    EXPECT_EQ(g->YAxisTicCount, 2);
    EXPECT_EQ(g->Graph1()->YTicCount(), 2);

    // A negative minimum is refused and the prompt returns; an empty answer ends it.
    messages.clear();
    messages.queueInput(QStringLiteral("-1"));
    QTest::mouseClick(button("yMinButton"), Qt::LeftButton);
    EXPECT_EQ(messages.last().title, QStringLiteral("Error on Scale Entry"));
    EXPECT_EQ(messages.prompts().size(), 2);
    EXPECT_FLOAT_EQ(g->YAxisMinimum, 0);

    // A huge tic count draws at most 100 intervals.
    messages.queueInput(QStringLiteral("30000"));
    QTest::mouseClick(button("TicsButton"), Qt::LeftButton);
    EXPECT_EQ(g->YAxisTicCount, 30000);
    EXPECT_EQ(g->Graph1()->YTicCount(), 100);

    QTest::mouseClick(button("DefaultButton"), Qt::LeftButton);
    EXPECT_FALSE(g->Graph1()->IsYScaleManual());
}

TEST_F(Graph, SaveWritesTheDefaultSvgAndReportsAFailedWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    messages.queueInput(QStringLiteral("htgraph.svg"));  // the default, accepted
    QTest::mouseClick(button("SaveButton"), Qt::LeftButton);
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_EQ(messages.prompts()[0].defaultText, QStringLiteral("htgraph.svg"));
    EXPECT_EQ(messages.prompts()[0].prompt,
              QStringLiteral("The graph will be saved to disk as an SVG drawing.  Enter the new file name or accept the default."));
    EXPECT_EQ(messages.count(), 0);
    QSvgRenderer svg(dir.filePath(QStringLiteral("htgraph.svg")));
    EXPECT_TRUE(svg.isValid());

    const QString missing = dir.filePath(QStringLiteral("no/such/folder/graph.svg"));
    messages.queueInput(missing);
    QTest::mouseClick(button("SaveButton"), Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The graph could not be saved to ") + missing + QStringLiteral(":")));
    EXPECT_FALSE(QFile::exists(missing));

    messages.queueInput(QString(), false);  // cancelled: nothing written
    QTest::mouseClick(button("SaveButton"), Qt::LeftButton);
    QDir::setCurrent(previous);
}

TEST_F(Graph, PrintGivesAPdfPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    platform::SetPdfOutput(platform::CurrentPrinter(), pdf);
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_GE(platform::testing::PdfPageCount(pdf), 1);
}

// A disk that fills during the save: the message names the file and the cause, and the old file is
// left byte for byte with no temporary file.
TEST_F(Graph, ASaveOnAFullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("htgraph.svg"));
    EXPECT_EQ(shell::testing::SaveOnAFullDisk(path, "old\r\n", [&] {
                  messages.queueInput(path);
                  QTest::mouseClick(button("SaveButton"), Qt::LeftButton);
                  const QString heading = QStringLiteral("The graph could not be saved to ") + path + QStringLiteral(":\r\n");
                  if (messages.count() != 1) return 2;
                  return messages.last().text.startsWith(heading) && messages.last().text.size() > heading.size() ? 0 : 3;
              }),
              "");
}

// No printer configured: Print opens the print dialog, which prints the graph to a PDF file; a
// cancel prints nothing and says nothing.
TEST_F(Graph, WithNoPrinterPrintAsksTheDialog) {
    const auto print = platform::testing::PressPrintWithoutPrinter([&] { QTest::mouseClick(button("PrintButton"), Qt::LeftButton); });
    EXPECT_EQ(print.dialogs.size(), 2);
    EXPECT_GE(print.pages, 1);
    EXPECT_TRUE(print.messages.isEmpty());
    EXPECT_TRUE(print.messagesAfterCancel.isEmpty());
    EXPECT_FALSE(print.printedAfterCancel);
}

}  // namespace

}  // namespace kaw::heattransfer
