// The flow-meter sizer driven from the launcher as a person drives it: the input checks, the
// reference run, its flow curve in the table and graph windows, copy, save graph, print, help.
// Expected numbers come from calculators/tests/flowmeter_reference.py.
#include "calculators/tests/ZidWindowFixture.h"

#include "platform/Graph.h"
#include "platform/Grid.h"
#include "platform/testing/PdfPages.h"
#include "shell/Global.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gif_lib.h>

namespace kaw::calculators::testing {
namespace {

using platform::Icon;

TEST_F(ZidWindow, AllEmptyAsksForThePipeFirst) {
    EXPECT_EQ(w->windowTitle(), "ZID - Nozzle, Orifice, & Venturi Sizer - [Untitled]");
    EXPECT_EQ(list("FlowElementType")->currentText(), "Orifice (Thin, Concentric)");
    EXPECT_EQ(list("FEConfiguration")->currentText(), "D and D/2 (Radius) Taps");
    EXPECT_EQ(list("FluidTypeOptions")->currentText(), "Liquid");
    EXPECT_FALSE(child<QPushButton>("CurveButton")->isEnabled());
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Pipe ID Input Required");
    EXPECT_EQ(messages.last().title, "ZID - Error");
    EXPECT_EQ(messages.last().icon, Icon::Question);
    EXPECT_TRUE(box("TXT_PipeID")->hasFocus());
    EXPECT_TRUE(caption("BetaReturn").isEmpty());

    // A minus typed into an empty box is no number; a whole negative number is below zero.
    type("TXT_Density", "");
    QTest::keyClick(box("TXT_Density"), Qt::Key_Minus);
    EXPECT_EQ(messages.last().text, "Enter only numeric values for Density.");
    EXPECT_TRUE(box("TXT_Density")->text().isEmpty());
    box("TXT_Density")->setText("-5");
    EXPECT_EQ(messages.last().text, "Density must be greater than zero.");
    EXPECT_TRUE(box("TXT_Density")->text().isEmpty());
}

TEST_F(ZidWindow, ReferenceRunItsCurveCopiedSavedAndPrinted) {
    enterReferenceRun();
    click("CalcBoreButton");
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(caption("BetaReturn"), "0.731523");
    EXPECT_EQ(caption("CdReturn"), "0.609901");
    EXPECT_EQ(caption("ReDReturn"), "278,940");
    EXPECT_EQ(caption("NoIt"), "4");
    EXPECT_EQ(caption("TXT_dReturn"), "4.436687");
    EXPECT_EQ(caption("FaReturn"), "1.000000");
    EXPECT_EQ(box("NInput")->text(), "30");
    EXPECT_EQ(box("NInput")->selectedText(), "30");
    EXPECT_TRUE(box("NInput")->hasFocus());

    // The screenshot of the finished run.
    {
        const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QDir(folder).filePath("zid_window.png")));
    }

    click("CurveButton");
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    ZID_FlowGridForm* table = FlowGridForm();
    ZID_FlowCurveForm* graph = FlowCurveForm();
    ASSERT_TRUE(table && graph);
    EXPECT_TRUE(table->isVisible() && graph->isVisible());
    platform::Grid* grid = table->FlowCurveGrid();
    EXPECT_EQ(grid->Rows(), 31);
    EXPECT_EQ(grid->Cols(), 9);
    EXPECT_EQ(grid->Text(0, 1), "    hw    \r\n (psid)");
    EXPECT_EQ(grid->Text(0, 2), "qm\r\n (lbm/hr)");
    EXPECT_EQ(grid->Text(30, 1), "2.00");
    const QList<QPointF> points = graph->FlowCurveGraph()->SeriesPoints(0);
    ASSERT_EQ(points.size(), 31);
    EXPECT_EQ(points[0], QPointF(0, 0));
    EXPECT_EQ(graph->FlowCurveGraph()->XAxisTitle(), "hw (psid)");
    EXPECT_EQ(graph->FlowCurveGraph()->YAxisTitle(), "qm (lbm/hr)");
    {
        const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
        QCoreApplication::processEvents();
        EXPECT_TRUE(table->grab().save(QDir(folder).filePath("zid_flow_grid.png")));
        EXPECT_TRUE(graph->grab().save(QDir(folder).filePath("zid_flow_curve.png")));
    }

    // Copy: the data cells without the header row and without the point numbers.
    QTest::mouseClick(table->findChild<QPushButton*>("CopyToClipboard"), Qt::LeftButton);
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\r');
    ASSERT_EQ(rows.size(), 30);
    const QStringList first = rows[0].split(u'\t');
    ASSERT_EQ(first.size(), 8);
    EXPECT_EQ(first[0], grid->Text(1, 1));
    EXPECT_FALSE(rows.join(u' ').contains("hw"));

    // Save Graph in each format; the extension decides, whatever its case; a bare name is a JPEG.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* save = graph->findChild<QPushButton*>("SaveCurveButton");
    for (const char* name : {"curve.svg", "curve.BMP", "curve.jpg", "curve.gif", "bare"}) {
        dialogs.queuePath(dir.filePath(QString::fromLatin1(name)));
        QTest::mouseClick(save, Qt::LeftButton);
    }
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    const platform::FileDialogRequest& request = dialogs.fileRequests().back();
    EXPECT_EQ(request.title, "Save Graph As");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.filter, "MetaFile (*.svg);;Bitmap (*.bmp);;JPEG (*.jpg);;GIF (*.gif)");
    EXPECT_TRUE(QSvgRenderer(dir.filePath("curve.svg")).isValid());
    EXPECT_FALSE(QImage(dir.filePath("curve.BMP"), "BMP").isNull());
    EXPECT_FALSE(QImage(dir.filePath("curve.jpg"), "JPEG").isNull());
    EXPECT_FALSE(QImage(dir.filePath("bare.jpg"), "JPEG").isNull());
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(dir.filePath("curve.gif")).constData(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_GE(gif->ImageCount, 1);
    DGifCloseFile(gif, &error);

    // A cancelled dialog writes and shows nothing; a failed write is reported with its cause.
    dialogs.queueCancel();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages.count(), 0);
    dialogs.queuePath(dir.filePath("missing/curve.jpg"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The following error occurred while saving to file:\r\n\r\n      "));
    EXPECT_GT(messages.last().text.size(), 60);
    EXPECT_EQ(messages.last().title, shell::GLOBAL.ProgramTitle);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/curve.jpg")));
    messages.clear();

    // The table and the graph print; so does the sizer's window.
    for (const auto& [owner, button, pdf] :
         {std::tuple{static_cast<QWidget*>(table), "PrintGridButton", "table.pdf"},
          std::tuple{static_cast<QWidget*>(graph), "PrintGraphButton", "graph.pdf"}}) {
        dialogs.queuePrintToPdf(dir.filePath(QString::fromLatin1(pdf)));
        QTest::mouseClick(owner->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        EXPECT_EQ(platform::testing::PdfPageCount(dir.filePath(QString::fromLatin1(pdf))), 1) << pdf;
    }
    dialogs.queuePrintToPdf(dir.filePath("window.pdf"));
    menu("MNU_FilePrint");
    EXPECT_EQ(platform::testing::PdfPageCount(dir.filePath("window.pdf")), 1);
    EXPECT_EQ(messages.count(), 0);

    // Any change of an input closes the curve and blanks the results.
    type("TXT_Density", "62.4");
    EXPECT_EQ(FlowGridForm(), nullptr);
    EXPECT_TRUE(caption("BetaReturn").isEmpty());
    EXPECT_FALSE(child<QPushButton>("CurveButton")->isEnabled());
}

TEST_F(ZidWindow, CurveCountsFromOneToOneHundredTen) {
    enterReferenceRun();
    click("CalcBoreButton");
    type("NInput", "10");
    click("CurveButton");
    ASSERT_TRUE(FlowGridForm());
    platform::Grid* grid = FlowGridForm()->FlowCurveGrid();
    ASSERT_EQ(grid->Rows(), 11);
    // The throat comes back from its caption through the inch factor: d = 4.4366866 in.
    EXPECT_EQ(grid->Text(5, 1), "1.00");
    EXPECT_EQ(grid->Text(5, 2), "212,486.58");
    EXPECT_EQ(grid->Text(5, 4), "0.610921");
    EXPECT_EQ(grid->Text(5, 5), "0.44");
    EXPECT_EQ(grid->Text(10, 2), "299,999.37");

    type("NInput", "110");
    click("CurveButton");
    ASSERT_TRUE(FlowGridForm());
    EXPECT_EQ(FlowGridForm()->FlowCurveGrid()->Rows(), 111);
    EXPECT_EQ(messages.count(), 0);

    UnloadFlowCurveWindows();
    type("NInput", "111");
    click("CurveButton");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Error Number  9 Subscript out of range");
    EXPECT_EQ(messages.last().title, "ZID - Nozzle, Orifice, & Venturi Sizer");
    EXPECT_EQ(FlowGridForm(), nullptr);
    EXPECT_EQ(FlowCurveForm(), nullptr);

    type("NInput", "0.4");  // passes the box, rounds to no point at all
    click("CurveButton");
    EXPECT_EQ(messages.last().text, "Error Number  11 Division by zero");
    EXPECT_EQ(FlowGridForm(), nullptr);
}

TEST_F(ZidWindow, ThePressureDropAndTheFlowOfTheSizedThroat) {
    enterReferenceRun();
    menu("MNU_AnalysisPressureDrop");
    EXPECT_TRUE(child<QAction>("MNU_AnalysisPressureDrop")->isChecked());
    EXPECT_FALSE(child<QAction>("MNU_AnalysisThroat")->isChecked());
    EXPECT_TRUE(box("TXT_MaxFlow")->text().isEmpty());  // the analysis empties the flow boxes
    EXPECT_FALSE(box("TXT_MaxDP")->isVisible());
    type("TXT_MaxFlow", "300000");
    type("TXT_dInput", "4.436687");
    choose("dInputUnits", "inches");
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(caption("TXT_DPOut"), "2.0000");
    EXPECT_EQ(box("TXT_MaxDP")->text(), "2.0000");
    EXPECT_EQ(caption("TXT_dReturn"), "4.436687");
    EXPECT_EQ(caption("NoIt"), "1");
    EXPECT_TRUE(child<QPushButton>("CurveButton")->isEnabled());

    menu("MNU_AnalysisFlowRate");
    EXPECT_TRUE(box("TXT_dInput")->text().isEmpty());
    type("TXT_MaxDP", "2");
    type("TXT_dInput", "4.436687");
    choose("MassFlowOutUnits", "lbm/hr");
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(caption("TXT_MassFlowOut"), "300,000");
    EXPECT_EQ(caption("ReDReturn"), "278,940");
    EXPECT_EQ(w->FlowInputCode(), 2);  // the volumetric box holds the flow after both writes
    EXPECT_TRUE(box("TXT_MaxFlow")->text().isEmpty());
    EXPECT_EQ(box("TXT_MaxVolFlow")->text(), caption("TXT_VolFlowOut"));
    ASSERT_TRUE(list("FlowType")->isVisible());

    // A volumetric curve: its header, axis and flow follow the volumetric units.
    choose("FlowType", "Volumetric Flow Curve");
    click("CurveButton");
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(w->FlowInputCode(), 2);
    const QString unit = list("MaxVolFlowUnits")->currentText();
    ASSERT_TRUE(FlowGridForm());
    EXPECT_EQ(FlowGridForm()->FlowCurveGrid()->Text(0, 2), "qv\r\n (" + unit + ")");
    EXPECT_EQ(FlowCurveForm()->FlowCurveGraph()->YAxisTitle(), "qv (" + unit + ")");
    // Entering the curve-kind list closes the curve but keeps the results.
    list("FlowType")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(FlowGridForm(), nullptr);
    EXPECT_EQ(caption("TXT_MassFlowOut"), "300,000");
}

// A long-radius nozzle at a pipe Reynolds number of 35: its C = 0.9975 - 0.00653 (10^6 b /
// ReD)^0.5 is positive only below b 0.818629, where the throats carry at most 19.48044 lbm/hr
// (python3-fluids' flow equation maximised over b). The build before showed b 0.997324 with C
// -0.103503, a throat whose flow equation gives -340 lbm/hr.
TEST_F(ZidWindow, ANozzleThroatAtTheLowestReynoldsNumbersIsRefusedNotShownWithANegativeC) {
    choose("FlowElementType", "Nozzle (Long Radius)");
    type("TXT_PipeID", "0.517346");
    choose("PipeIDUnits", "inches");
    type("TXT_Density", "50.7317");
    choose("DensityUnits", "lbm/ft3");
    type("TXT_Viscosity", "118.348");
    choose("ViscosityUnits", "centipoise");
    type("TXT_MaxFlow", "340.087");
    choose("MaxFlowUnits", "lbm/hr");
    type("TXT_MaxDP", "0.0089602");
    choose("MaxDPUnits", "psid");
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 1) << messages.last().text.toStdString();
    EXPECT_EQ(messages.last().text, "The flow exceeds the largest flow of any throat at this Reynolds number, 19.480 "
                                    "lbm/hr (the discharge coefficient falls to zero as the throat widens).  Please "
                                    "check your input variables");
    EXPECT_EQ(messages.last().title, "ZID - Error");
    EXPECT_TRUE(caption("BetaReturn").isEmpty());
    EXPECT_TRUE(caption("CdReturn").isEmpty());
    EXPECT_FALSE(child<QPushButton>("CurveButton")->isEnabled());
}

TEST_F(ZidWindow, FunctionKeyOneOpensTheSizerTopic) {
    platform::testing::HelpRecorder help;
    QTest::keyClick(w, Qt::Key_F1);
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 100);
    QFile helpFile(help.requests()[0].first);
    ASSERT_TRUE(helpFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(helpFile.readAll().contains("id=\"context-100\""));
}

}  // namespace
}  // namespace kaw::calculators::testing
