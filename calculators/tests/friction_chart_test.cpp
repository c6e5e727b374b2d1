// The Moody chart of the friction factor calculator: what the chart window draws (on the recording
// surface, read back primitive by primitive), its legend in each mode, its dot, the failures it
// reports once and only when Calculate or Print asks, printing to a PDF page, and a calculator
// closed under an open chart.
#include "calculators/tests/FrictionWindowFixture.h"

#include "calculators/ui/MoodyChartDrawing.h"
#include "platform/Clipboard.h"
#include "platform/DrawingSurface.h"
#include "platform/PictureBox.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"

#include <QTemporaryDir>

#include <cmath>
#include <optional>

using namespace kaw::calculators;
using namespace kaw::calculators::testing;
using kaw::platform::DrawnPrimitive;
using kaw::platform::RecordingSurface;
using Kind = DrawnPrimitive::Kind;

namespace {

// The chart read back from a recording.
struct DrawnChart {
    QStringList legend;                      // the texts before the frame
    QList<QList<DrawnPrimitive>> curves;     // the segments of each curve
    QList<DrawnPrimitive> curveLabels;
    QList<DrawnPrimitive> laminar;           // segments on f = 64 / Re
    QList<DrawnPrimitive> circles;
};

DrawnChart Read(const RecordingSurface& s) {
    DrawnChart c;
    bool framed = false, inCurves = false;
    QList<DrawnPrimitive> curve;
    for (const DrawnPrimitive& p : s.Primitives()) {
        if (p.kind == Kind::Box) framed = true;
        if (!framed && p.kind == Kind::Text) c.legend << p.text;
        if (p.kind == Kind::Circle) c.circles << p;
        if (p.kind == Kind::Line && p.style == kaw::platform::LineStyle::Dotted) {
            inCurves = true;  // the "Laminar Flow" leader comes just before the curves
            continue;
        }
        if (p.kind == Kind::Text && p.text == "Reynolds Number") inCurves = false;
        if (!inCurves && p.kind == Kind::Line && p.from.x() != p.to.x() &&
            std::abs(p.to.y() - (std::log10(64.0) - p.to.x())) < 1e-4 &&
            std::abs(p.from.y() - (std::log10(64.0) - p.from.x())) < 1e-4)
            c.laminar << p;
        if (inCurves && p.kind == Kind::Line) curve << p;
        if (inCurves && p.kind == Kind::Text) {
            c.curves << curve;
            c.curveLabels << p;
            curve.clear();
        }
    }
    return c;
}

class FrictionChart : public FrictionWindowTest {
protected:
    // What the open chart window draws on the screen, recorded at the picture's size.
    DrawnChart RecordScreen(MoodyChart* computed = nullptr) {
        Friction_ChartForm* chart = MoodyChartWindow();
        EXPECT_NE(chart, nullptr);
        if (!chart) return {};
        RecordingSurface s(chart->PIC_Chart()->size(), 96);
        const MoodyChart m = chart->Render(s, ChartDevice::Screen);
        if (computed) *computed = m;
        scaleWidth = s.ScaleWidth();
        return Read(s);
    }
    DrawnChart RecordPage() {
        RecordingSurface page(QSizeF(4800, 6300), 600);
        MoodyChartWindow()->Render(page, ChartDevice::Printer);
        scaleWidth = page.ScaleWidth();
        return Read(page);
    }
    void View() {
        click("BTN_View");
        ASSERT_NE(MoodyChartWindow(), nullptr);
        ASSERT_TRUE(MoodyChartWindow()->isVisible());
        EXPECT_EQ(MoodyChartWindow()->windowTitle(), "Moody Chart");
        Activate(w);  // back to the calculator, as a click on it would
    }
    double scaleWidth = 0;
};

TEST_F(FrictionChart, TwentyCurvesTheLaminarLineAndTheFilledDot) {
    CalculateExplicitCase();
    View();
    const DrawnChart c = RecordScreen();
    ASSERT_EQ(c.curves.size(), 20);
    for (const auto& curve : c.curves) EXPECT_EQ(curve.size(), 24);  // 25 points
    // The laminar line where f = 64/Re is at most 0.1 (from Re 640) to Re 3000.
    ASSERT_GE(c.laminar.size(), 118);
    for (const DrawnPrimitive& p : c.laminar) EXPECT_LE(p.to.y(), -1 + 1e-6);
    EXPECT_NEAR(c.laminar.back().to.x(), std::log10(3000.0), 1e-5);

    // Curve 10, eD 0.001, at Re 1e6: Colebrook 0.019943 (fluids.friction.Colebrook).
    const DrawnPrimitive at6 = c.curves[9][13];
    EXPECT_NEAR(at6.to.x(), 6.0, 1e-4);
    EXPECT_NEAR(at6.to.y(), std::log10(0.019943), 0.001);
    // Curve 1 at Re 1e8, f 0.00643, falls below the frame: that segment is black, the one before blue.
    const DrawnPrimitive last = c.curves[0].back();
    EXPECT_NEAR(last.to.x(), 8.0, 1e-4);
    EXPECT_NEAR(last.to.y(), std::log10(0.00643), 0.002);
    EXPECT_EQ(last.colour, QColor(Qt::black));
    EXPECT_EQ(c.curves[0][10].colour, QColor(Qt::blue));
    EXPECT_EQ(c.curves[19].back().colour, QColor(Qt::blue));
    // The label of curve 2 stands further right than the others.
    EXPECT_EQ(c.curveLabels[1].text, "0.000005");
    EXPECT_EQ(c.curveLabels[19].text, "0.05");
    const double offset2 = c.curveLabels[1].from.x() - c.curves[1].back().to.x();
    for (int i : {0, 2, 10, 19}) EXPECT_GT(offset2, 3 * (c.curveLabels[i].from.x() - c.curves[i].back().to.x()));

    // The dot: filled, at (log10 Re, log10 f), radius the scale width / 200.
    ASSERT_EQ(c.circles.size(), 1);
    EXPECT_TRUE(c.circles[0].filled);
    EXPECT_NEAR(c.circles[0].from.x(), std::log10(300000.0), 1e-5);
    EXPECT_NEAR(c.circles[0].from.y(), std::log10(0.0179), 1e-5);
    EXPECT_NEAR(c.circles[0].radius, scaleWidth / 200, 1e-9);
    EXPECT_NEAR(scaleWidth, 7.7, 1e-9);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(FrictionChart, TheLegendOfEachMode) {
    CalculateExplicitCase();
    View();
    // eps/D = (0.0018 / 12) / (102.26 x 0.00328084) = 0.000447.
    EXPECT_EQ(RecordScreen().legend, QStringList({"R= 300000, f= 0.0179", "Eps/D= 0.000447"}));

    choose("MNU_OptionsRatio");
    erase("TXT_Reynolds");
    kaw::platform::SetClipboardText(QStringLiteral("100,000"));  // thousands separators as pasted
    choose("MNU_EditPaste");
    ASSERT_EQ(text("TXT_Reynolds"), "100,000");
    enter("TXT_Roughness", "0.0001");
    click("BTN_Calculate");
    EXPECT_EQ(RecordScreen().legend, QStringList({"R= 100,000, f= 0.0185", "Eps/D= 0.0001"}));

    choose("MNU_OptionsSmooth");
    click("BTN_Calculate");
    EXPECT_EQ(RecordScreen().legend, QStringList({"R= 100,000, Blasius"}));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(FrictionChart, APaintShowsNoBoxAndPrintOrCalculateShowsOne) {
    CalculateExplicitCase();
    View();
    QTemporaryDir dir;
    kaw::platform::testing::DialogResponder dialogs;
    dialogs.queuePrintToPdf(dir.filePath("chart.pdf"));
    MoodyChartWindow()->MNU_FileManager_Click();

    erase("TXT_Diameter");  // the friction box is emptied with it
    ASSERT_EQ(result(), "");
    MoodyChartWindow()->resize(700, 520);  // a repaint of the chart
    QCoreApplication::processEvents();
    MoodyChartWindow()->MNU_PrintRefresh_Click();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(RecordScreen().circles.isEmpty());

    MoodyChartWindow()->MNU_FilePrint_Click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The following error occurred while printing graph:    "))
        << qPrintable(messages.last().text);
    EXPECT_EQ(messages.last().title, "Friction Factor Calculator");
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(dir.filePath("chart.pdf")), 1);  // what could be drawn

    messages.clear();
    enter("TXT_Diameter", "0");
    click("BTN_Calculate");
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.messages()[0].text, "Error in friction factor calculation.\r\nDiameter must be greater than zero.");
    EXPECT_EQ(messages.messages()[1].text, "The following error occurred while creating graph:    Division by zero");
    EXPECT_EQ(messages.messages()[1].icon, kaw::platform::Icon::Exclamation);
    // Everything that could be drawn is there: the curves, the legend's first line.
    const DrawnChart c = RecordScreen();
    EXPECT_EQ(c.curves.size(), 20);
    EXPECT_EQ(c.legend, QStringList({"R= 300000, f= "}));
}

TEST_F(FrictionChart, PrintGivesOnePageWithFinerStepsAndAHollowDot) {
    CalculateExplicitCase();
    View();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("moody.pdf");
    kaw::platform::testing::DialogResponder dialogs;
    MoodyChartWindow()->MNU_FileManager_Click();  // cancelled: nothing happens
    EXPECT_EQ(messages.count(), 0);
    dialogs.queuePrintToPdf(pdf);
    MoodyChartWindow()->MNU_FileManager_Click();
    ASSERT_EQ(dialogs.printRequests().size(), 2);
    EXPECT_EQ(dialogs.printRequests()[1], kaw::platform::PrintDialogKind::PrinterSetup);
    MoodyChartWindow()->MNU_FilePrint_Click();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 1);

    const DrawnChart page = RecordPage();
    ASSERT_EQ(page.curves.size(), 20);
    for (const auto& curve : page.curves) EXPECT_EQ(curve.size(), 92);  // 93 points
    ASSERT_GE(page.laminar.size(), 472);  // steps of 5 from Re 640 to 3000
    for (const auto& curve : page.curves)
        for (const DrawnPrimitive& p : curve) EXPECT_EQ(p.colour, QColor(Qt::black));
    ASSERT_EQ(page.circles.size(), 1);
    EXPECT_FALSE(page.circles[0].filled);
    EXPECT_EQ(page.circles[0].lineWidth, 3);
    EXPECT_NEAR(page.circles[0].radius, scaleWidth / 400, 1e-9);
    EXPECT_NEAR(scaleWidth, 8.4, 1e-9);
    // The set-up's failure texts by common-dialog number.
    EXPECT_EQ(CMDialogErrorCheck(28663), "Default printer does not exist.");
    EXPECT_EQ(CMDialogErrorCheck(28668), "Unknown error (28668).");
}

TEST_F(FrictionChart, AClosedCalculatorLeavesTheGridAndCurvesWithoutLegendOrDot) {
    CalculateExplicitCase();
    View();
    Friction_ChartForm* chart = MoodyChartWindow();
    choose("MNU_FileExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(chart->Calculator(), nullptr);
    ASSERT_TRUE(chart->isVisible());
    const DrawnChart c = RecordScreen();
    EXPECT_TRUE(c.legend.isEmpty());
    EXPECT_TRUE(c.circles.isEmpty());
    EXPECT_EQ(c.curves.size(), 20);
    QTemporaryDir dir;
    kaw::platform::testing::DialogResponder dialogs;
    dialogs.queuePrintToPdf(dir.filePath("grid.pdf"));
    chart->MNU_FileManager_Click();
    chart->MNU_FilePrint_Click();  // nothing to report without a calculator
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(dir.filePath("grid.pdf")), 1);
}

TEST_F(FrictionChart, ViewWithAZeroResultSaysSoAndClosesTheChart) {
    CalculateExplicitCase();
    View();
    choose("MNU_OptionsSmooth");
    enter("TXT_Reynolds", "10000000000000000");  // Blasius: 0.3164 x 1e-4 = 0.0000
    click("BTN_Calculate");
    ASSERT_EQ(result(), "0.0000");
    // The open chart follows the calculation and cannot place a dot at log10 0.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "The following error occurred while creating graph:    "
                                    "Invalid procedure call or argument");
    click("BTN_View");
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text,
              "Friction Factor or Reynolds Number is zero.\r\nMoody Calculator must be run to generate chart.");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MoodyChartWindow(), nullptr);
}

TEST_F(FrictionChart, ScreenshotOfTheChart) {
    CalculateExplicitCase();
    View();
    QCoreApplication::processEvents();
    EXPECT_EQ(MoodyChartWindow()->PIC_Chart()->size(), QSize(583, 447));
    const QImage picture = MoodyChartWindow()->PIC_Chart()->Picture();
    EXPECT_TRUE(picture.save(QDir(ScreenshotFolder()).filePath("friction_moody_chart.png")));
    EXPECT_TRUE(MoodyChartWindow()->grab().save(QDir(ScreenshotFolder()).filePath("friction_moody_window.png")));
}

}  // namespace

// No printer configured: File > Print opens the print dialog, which prints the chart to a PDF
// file; a cancel prints nothing and says nothing.
TEST_F(FrictionChart, WithNoPrinterPrintAsksTheDialog) {
    CalculateExplicitCase();
    View();
    const auto print = kaw::platform::testing::PressPrintWithoutPrinter([] { MoodyChartWindow()->MNU_FilePrint_Click(); });
    EXPECT_EQ(print.dialogs.size(), 2);
    EXPECT_EQ(print.pages, 1);
    EXPECT_TRUE(print.messages.isEmpty());
    EXPECT_TRUE(print.messagesAfterCancel.isEmpty());
    EXPECT_FALSE(print.printedAfterCancel);
}
