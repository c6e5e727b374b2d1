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
    MoodyChart computed;
    const DrawnChart c = RecordScreen(&computed);
    for (const MoodyCurve& curve : computed.curves) EXPECT_EQ(curve.points.size(), 25);
    ASSERT_EQ(c.curves.size(), 20);
    for (int i = 2; i < 20; ++i) EXPECT_EQ(c.curves[i].size(), 24) << i;  // inside the frame to Re 1e8
    // The laminar line where f = 64/Re is at most 0.1 (from Re 640) to Re 3000.
    ASSERT_GE(c.laminar.size(), 118);
    for (const DrawnPrimitive& p : c.laminar) EXPECT_LE(p.to.y(), -1 + 1e-6);
    EXPECT_NEAR(c.laminar.back().to.x(), std::log10(3000.0), 1e-5);

    // Curve 10, eD 0.001, at Re 1e6: Colebrook 0.019943 (fluids.friction.Colebrook).
    const DrawnPrimitive at6 = c.curves[9][13];
    EXPECT_NEAR(at6.to.x(), 6.0, 1e-4);
    EXPECT_NEAR(at6.to.y(), std::log10(0.019943), 0.001);
    // Curves 1 and 2 fall below f 0.008 before Re 1e8 and end on the frame's bottom edge where
    // they leave it: Colebrook gives f = 0.008 at log10 Re 7.0866 and 7.3625.
    for (auto [i, exit] : {std::pair{0, 7.0866}, std::pair{1, 7.3625}}) {
        ASSERT_FALSE(c.curves[i].isEmpty());
        EXPECT_NEAR(c.curves[i].back().to.x(), exit, 0.03) << i;
        EXPECT_NEAR(c.curves[i].back().to.y(), std::log10(0.008), 1e-9) << i;
        for (const DrawnPrimitive& p : c.curves[i]) EXPECT_EQ(p.colour, QColor(Qt::blue));
    }
    EXPECT_EQ(c.curveLabels[1].text, "0.000005");
    EXPECT_EQ(c.curveLabels[19].text, "0.05");
    // The labels of curves that reach Re 1e8 stand right of the frame, beside the curve's end.
    for (int i : {2, 10, 19}) {
        EXPECT_GT(c.curveLabels[i].from.x(), 8.0) << i;
        EXPECT_LT(c.curveLabels[i].from.x() - c.curves[i].back().to.x(), 0.1) << i;
    }

    // The dot: filled, at (log10 Re, log10 f), radius the scale width / 200.
    ASSERT_EQ(c.circles.size(), 1);
    EXPECT_TRUE(c.circles[0].filled);
    EXPECT_NEAR(c.circles[0].from.x(), std::log10(300000.0), 1e-5);
    EXPECT_NEAR(c.circles[0].from.y(), std::log10(0.0179), 1e-5);
    EXPECT_NEAR(c.circles[0].radius, scaleWidth / 200, 1e-9);
    EXPECT_NEAR(scaleWidth, 7.7, 1e-9);
    EXPECT_EQ(messages.count(), 0);
}

// On the picture and on the page: every line, curve and the dot inside the frame, every curve
// label within the frame's height (inside it for the curves that leave it early) and on no other
// text, and the legend beside the axis title rather than at the page's foot.
TEST_F(FrictionChart, NothingOfTheChartStandsOutsideItsFrame) {
    CalculateExplicitCase();
    View();
    Friction_ChartForm* chart = MoodyChartWindow();
    struct Device {
        const char* what;
        ChartDevice device;
        QSizeF size;
        double dpi;
    };
    for (const Device& d : {Device{"screen", ChartDevice::Screen, QSizeF(chart->PIC_Chart()->size()), 96},
                            Device{"page", ChartDevice::Printer, QSizeF(4800, 6300), 600}}) {
        SCOPED_TRACE(d.what);
        RecordingSurface s(d.size, d.dpi);
        chart->Render(s, d.device);
        const QList<DrawnPrimitive> boxes = s.OfKind(Kind::Box);
        ASSERT_EQ(boxes.size(), 1);
        const QRectF frame = QRectF(boxes[0].from, boxes[0].to).normalized();
        EXPECT_NEAR(frame.top(), std::log10(0.008), 1e-9);  // y up: the rectangle's top is f 0.008
        EXPECT_NEAR(frame.bottom(), -1, 1e-9);
        const QRectF tolerant = frame.adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
        for (const DrawnPrimitive& p : s.OfKind(Kind::Line))
            EXPECT_TRUE(tolerant.contains(p.from) && tolerant.contains(p.to))
                << p.from.x() << "," << p.from.y() << " to " << p.to.x() << "," << p.to.y();
        const QList<DrawnPrimitive> circles = s.OfKind(Kind::Circle);
        ASSERT_EQ(circles.size(), 1);
        EXPECT_TRUE(frame.contains(circles[0].from));
        EXPECT_EQ(circles[0].clip, frame);

        // Every text's rectangle, measured in its own font; with y up its top() is the text's lower
        // edge and its bottom() the upper one.
        const auto rectOf = [&s](const DrawnPrimitive& t) {
            s.SetFontSize(t.fontSize);
            s.SetFontBold(t.bold);
            const double h = s.TextHeight(t.text);
            return QRectF(t.from.x(), t.from.y() - h, s.TextWidth(t.text), h);
        };
        const DrawnChart c = Read(s);
        ASSERT_EQ(c.curveLabels.size(), 20);
        const QList<DrawnPrimitive> texts = s.OfKind(Kind::Text);
        const auto isCurveLabel = [&c](const DrawnPrimitive& t) {
            for (const DrawnPrimitive& l : c.curveLabels)
                if (l.from == t.from && l.text == t.text) return true;
            return false;
        };
        for (int i = 0; i < 20; ++i) {
            const QRectF label = rectOf(c.curveLabels[i]);
            EXPECT_GE(label.top(), frame.top() - 1e-9) << i;
            EXPECT_LE(label.bottom(), frame.bottom() + 1e-9) << i;
            const bool inside = i < 2;  // the curves that leave the frame early
            if (inside) {
                EXPECT_TRUE(tolerant.contains(label)) << i;
            }
            // On the axis labels never; on another curve label only in the column beside the frame.
            for (const DrawnPrimitive& other : texts)
                if ((inside || !isCurveLabel(other)) && !(other.from == c.curveLabels[i].from)) {
                    EXPECT_FALSE(label.intersects(rectOf(other))) << i << " on " << other.text.toStdString();
                }
        }

        // The legend's upper line within two lines under the title's lower edge; on paper its
        // lower line well above the page's foot.
        std::optional<DrawnPrimitive> title, upper, lower;
        for (const DrawnPrimitive& t : texts) {
            if (t.text == "Reynolds Number") title = t;
            if (t.text.startsWith("Eps/D= ")) upper = t;
            if (t.text.startsWith("R= ")) lower = t;
        }
        ASSERT_TRUE(title && upper && lower);
        const double line = rectOf(*upper).height();
        EXPECT_GE(rectOf(*upper).bottom(), rectOf(*title).top() - 2 * line);
        if (d.device == ChartDevice::Printer) {
            EXPECT_GT(rectOf(*lower).top() - (s.ScaleTop() + s.ScaleHeight()), 4 * line);
        }
    }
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

TEST_F(FrictionChart, PrintGivesOnePageWithFinerStepsAndAFilledDot) {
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
    for (int i = 2; i < 20; ++i) EXPECT_EQ(page.curves[i].size(), 92) << i;  // 93 points
    // Curve 1 leaves the frame at log10 Re 7.0866 (Colebrook), found finer than on the screen.
    EXPECT_NEAR(page.curves[0].back().to.x(), 7.0866, 0.01);
    ASSERT_GE(page.laminar.size(), 472);  // steps of 5 from Re 640 to 3000
    for (const auto& curve : page.curves)
        for (const DrawnPrimitive& p : curve) EXPECT_EQ(p.colour, QColor(Qt::black));
    // A filled dot of about the screen's size on paper: 8 inches for 8.4 units, 2 mm across.
    ASSERT_EQ(page.circles.size(), 1);
    EXPECT_TRUE(page.circles[0].filled);
    EXPECT_EQ(page.circles[0].lineWidth, 3);
    EXPECT_NEAR(page.circles[0].radius, scaleWidth / 200, 1e-9);
    EXPECT_NEAR(scaleWidth, 8.4, 1e-9);
    EXPECT_GT(2 * page.circles[0].radius / scaleWidth * 8 * 25.4, 1.9);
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
