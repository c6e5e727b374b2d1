// The prints of a window's image, each from the launcher the way a person prints it and each in a
// process of its own (app/CMakeLists.txt runs one test per process): the heat-transfer coefficient
// graph's Print, the flow-meter flow curve's Print and the sizer's File > Print, and the fluid
// editor's graph Print. While a print runs, the resident memory stays within 100 MB above its
// level before the print (VmHWM of /proc/self/status), and the print comes out.
#include "app/testing/ToolWindowTest.h"
#include "calculators/ui/FlowCurveWindows.h"
#include "compressible/ui/CPSU_FluidEditListForm.h"
#include "compressible/ui/CPSU_FluidGraphForm.h"
#include "heattransfer/ui/CalculatorFrame.h"
#include "heattransfer/ui/HeatTransferWindows.h"
#include "heattransfer/ui/ZORO_HeatGraph.h"
#include "pipesizing/tests/MaterialEditorFixture.h"
#include "platform/Printing.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"
#include "shell/testing/PeakMemory.h"

#include <QRadioButton>
#include <QTemporaryDir>

namespace kaw::app::testing {
namespace {

constexpr qint64 kAllowedGrowth = qint64(100) << 20;  // bytes

class WindowImagePrint : public ToolWindowTest<QWidget> {
protected:
    void TearDown() override {
        calculators::UnloadFlowCurveWindows();
        heattransfer::UnloadHeatTransferWindows();
        ToolWindowTest::TearDown();
    }
    // Runs the print; its peak resident memory stays within the allowance above the level before.
    static void ExpectModestPeak(const std::function<void()>& print) {
        const qint64 before = shell::testing::ResetPeakMemory();
        ASSERT_GT(before, 0) << "/proc/self cannot reset or read the peak";
        print();
        const qint64 growth = shell::testing::PeakMemoryGrowth(before);
        EXPECT_LE(growth, kAllowedGrowth) << "resident " << (before >> 20) << " MB before the print, " << ((before + growth) >> 20)
                                          << " MB at its peak";
    }

    QTemporaryDir dir;
    platform::testing::DialogResponder dialogs;
};

// Free convection of air on a vertical plate, its graph, and the graph's Print: the chart on one
// page and the graph window on the next.
TEST_F(WindowImagePrint, HeatTransferGraph) {
    ASSERT_NE(OpenFromTile(shell::Tool::HeatTransfer), nullptr);
    QWidget* menu = shell::ToolWindow(shell::Tool::HeatTransfer);
    QTest::mouseClick(menu->findChild<QPushButton*>("NatlConvectionButton"), Qt::LeftButton);
    w = heattransfer::CalculatorWindow(heattransfer::Calculator::FreeConvection);
    ASSERT_TRUE(w && w->isVisible());
    Activate(w);
    ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>("VertandInclPlatesCylinders")));
    pick("HTCoefficientList", "Vertical Plate/Cylinder, Constant Temperature");
    pick("FluidOptions", "Air");
    for (const auto& [name, value] : {std::pair{"InputWallTemperature", "150"}, {"InputFluidTemperature", "70"}, {"InputCharLength", "1"}}) {
        enter(QString::fromLatin1(name), QString::fromLatin1(value));
        button("ShowButton")->setFocus(Qt::MouseFocusReason);
    }
    click("CalculatePropertiesButton");
    click("CalcButton");
    click("GraphResultsButton");
    QWidget* graph = heattransfer::HeatGraphWindow();
    ASSERT_TRUE(graph && graph->isVisible());
    const QString pdf = dir.filePath("graph.pdf");
    platform::SetPdfOutput(platform::CurrentPrinter(), pdf);
    ExpectModestPeak([&] { QTest::mouseClick(graph->findChild<QPushButton*>("PrintButton"), Qt::LeftButton); });
    EXPECT_EQ(platform::testing::PdfPageCount(pdf), 2);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
}

// The sizer's reference run: a 6.065 in pipe, 62.37 lbm/ft3 and 1.12 cP, 300,000 lbm/hr at 2 psid.
class FlowMeterPrint : public WindowImagePrint {
protected:
    void SetUp() override {
        WindowImagePrint::SetUp();
        w = OpenFromTile(shell::Tool::FlowMeter);
        ASSERT_NE(w, nullptr);
        const std::tuple<const char*, const char*, const char*> inputs[] = {{"TXT_PipeID", "6.065", "PipeIDUnits"},
                                                                           {"TXT_Density", "62.37", "DensityUnits"},
                                                                           {"TXT_Viscosity", "1.12", "ViscosityUnits"},
                                                                           {"TXT_MaxFlow", "300000", "MaxFlowUnits"},
                                                                           {"TXT_MaxDP", "2", "MaxDPUnits"}};
        const char* units[] = {"inches", "lbm/ft3", "centipoise", "lbm/hr", "psid"};
        int i = 0;
        for (const auto& [box, value, list] : inputs) {
            focusAndType(QString::fromLatin1(box), QString::fromLatin1(value));
            choose(QString::fromLatin1(list), QString::fromLatin1(units[i++]));
        }
        click("CalcBoreButton");
        ASSERT_EQ(label("TXT_dReturn")->text(), "4.436687");
        messages.clear();
    }
};

TEST_F(FlowMeterPrint, FlowCurveGraph) {
    click("CurveButton");
    QWidget* graph = calculators::FlowCurveForm();
    ASSERT_TRUE(graph && graph->isVisible());
    const QString pdf = dir.filePath("curve.pdf");
    dialogs.queuePrintToPdf(pdf);
    ExpectModestPeak([&] { QTest::mouseClick(graph->findChild<QPushButton*>("PrintGraphButton"), Qt::LeftButton); });
    EXPECT_EQ(platform::testing::PdfPageCount(pdf), 1);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
}

TEST_F(FlowMeterPrint, SizerWindow) {
    const QString pdf = dir.filePath("window.pdf");
    dialogs.queuePrintToPdf(pdf);
    ExpectModestPeak([&] { choose(QStringLiteral("MNU_FilePrint")); });
    EXPECT_EQ(platform::testing::PdfPageCount(pdf), 1);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
}

// The fluid editor of the compressible tool: the first fluid's first property graphed and printed.
TEST_F(WindowImagePrint, FluidEditorGraph) {
    w = OpenFromTile(shell::Tool::CompressiblePipeSizing);
    ASSERT_NE(w, nullptr);
    const QString pdf = dir.filePath("fluid.pdf");
    platform::SetPdfOutput(platform::CurrentPrinter(), pdf);
    bool listed = false, graphed = false;
    materials_test::WhenShown<compressible::CPSU_FluidEditListForm>([&](compressible::CPSU_FluidEditListForm* list) {
        listed = true;
        ASSERT_GT(list->LST_Fluid->count(), 0);
        materials_test::ClickItem(list->LST_Fluid, list->LST_Fluid->item(0)->text());
        ASSERT_GT(list->CMB_Graph->count(), 0);
        materials_test::Pick(list->CMB_Graph, list->CMB_Graph->itemText(0));
        materials_test::WhenShown<compressible::CPSU_FluidGraphForm>([&](compressible::CPSU_FluidGraphForm* g) {
            graphed = true;
            ExpectModestPeak([&] { materials_test::Click(g->BTN_Print); });
            materials_test::Click(g->BTN_Close);
        });
        materials_test::Click(list->BTN_Graph);
        materials_test::Click(list->BTN_Close);
    });
    click("BTN_EditFluids");
    EXPECT_TRUE(listed);
    EXPECT_TRUE(graphed);
    // The window image, then the graph's text lines on their page.
    EXPECT_EQ(platform::testing::PdfPageCount(pdf), 2);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
}

}  // namespace
}  // namespace kaw::app::testing
