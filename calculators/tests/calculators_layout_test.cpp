// The Reynolds number and flow-meter windows, opened from their tiles and stepped through their
// options as a person steps: after every step each caption and every unit of every list shows
// whole and no push button has left its place. CTest runs this once with DejaVu Sans and once
// with Noto Sans as the general face; a run whose face is not installed is skipped.
#include "app/testing/LayoutChecks.h"
#include "calculators/tests/ReynoldsWindowFixture.h"
#include "calculators/tests/ZidWindowFixture.h"
#include "platform/testing/Clicks.h"

#include <QCheckBox>

namespace kaw::calculators::testing {
namespace {

using app::testing::RequireIntendedFace;
using Visit = app::testing::LayoutVisit;

class ReynoldsLayout : public ReynoldsWindowTest {
protected:
    void SetUp() override {
        ReynoldsWindowTest::SetUp();
        RequireIntendedFace();
    }
};

TEST_F(ReynoldsLayout, TextsWholeAndButtonsInPlaceThroughTheModesHintsAndUnitSystems) {
    Visit visit(w);
    visit.Check("loading");
    choose("MNU_OptionsNon");
    ASSERT_EQ(label("LBL_GeometrySelect")->text(), "(Select Item 2 or Items 3 and 4)");
    ASSERT_EQ(label("LBL_Geometry_1")->text(), "Hydraulic Diam.");
    visit.Check("Non-Cylinder");
    enter("TXT_Flow_1", "2");
    ASSERT_EQ(label("LBL_GeometrySelect")->text(), "(Select 2 of 3 Items)");
    visit.Check("a volumetric flow in a non-circular conduit");
    erase("TXT_Flow_1");
    enter("TXT_Flow_2", "2");
    ASSERT_EQ(label("LBL_FluidSelect")->text(), "(Select Items 1 and 3 or Item 2)");
    visit.Check("a mass flow");
    erase("TXT_Flow_2");
    choose("MNU_OptionsCylinder");
    ASSERT_EQ(label("LBL_GeometrySelect")->text(), "(Select 1 of 4)");
    visit.Check("back to Cylinder");

    // A diameter in inches keeps its unit, appended to the SI list.
    enter("TXT_Geometry_1", "12");
    pick("CMB_Geometry_1", "inches");
    for (const char* system : {"MNU_OptionsEnglish", "MNU_OptionsSI", "MNU_OptionsBoth"}) {
        choose(system);
        ASSERT_TRUE(item(system)->isChecked());
        ASSERT_EQ(list("CMB_Geometry_1")->currentText(), "inches");
        visit.Check(system);
    }
    EXPECT_EQ(messages.count(), 0);
}

class ZidLayout : public ZidWindow {
protected:
    void SetUp() override {
        ZidWindow::SetUp();
        RequireIntendedFace();
    }
    void check(QAbstractButton* box) {
        platform::testing::ClickIndicator(box);
        ASSERT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }
};

TEST_F(ZidLayout, TextsWholeAndButtonsInPlaceThroughTheAnalysesElementsFluidsAndUnitSystems) {
    Visit visit(w);
    visit.Check("loading, the throat unknown");
    menu("MNU_AnalysisPressureDrop");
    ASSERT_TRUE(box("TXT_dInput")->isVisible() && !box("TXT_MaxDP")->isVisible());
    visit.Check("the pressure drop unknown");
    menu("MNU_AnalysisFlowRate");
    ASSERT_TRUE(label("TXT_VolFlowOut")->isVisible() && !box("TXT_MaxFlow")->isVisible());
    visit.Check("the flow rate unknown");

    // A flow computed: the curve-kind list comes up beside the buttons.
    type("TXT_PipeID", "6.065");
    choose("PipeIDUnits", "inches");
    type("TXT_Density", "62.37");
    choose("DensityUnits", "lbm/ft3");
    type("TXT_Viscosity", "1.12");
    choose("ViscosityUnits", "centipoise");
    type("TXT_MaxDP", "2");
    choose("MaxDPUnits", "psid");
    type("TXT_dInput", "4.436687");
    choose("dInputUnits", "inches");
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    ASSERT_FALSE(caption("TXT_MassFlowOut").isEmpty());
    ASSERT_TRUE(list("FlowType")->isVisible());
    visit.Check("the flow rate computed");
    menu("MNU_AnalysisThroat");
    ASSERT_TRUE(label("TXT_dReturn")->isVisible() && !label("TXT_VolFlowOut")->isVisible());
    visit.Check("back to the throat unknown");

    for (const char* element : {"Venturi (Classical)", "Nozzle (Long Radius)", "Orifice (Thin, Concentric)"}) {
        choose("FlowElementType", element);
        visit.Check(element);
    }
    choose("FluidTypeOptions", "Gas");
    check(child<QCheckBox>("GECheck"));
    visit.Check("a gas with its expansion");
    check(child<QCheckBox>("TECheck"));
    visit.Check("thermal expansion");
    for (const char* system : {"MNU_OptionsSIUnits", "MNU_OptionsBoth", "MNU_OptionsEnglishUnits"}) {
        menu(system);
        ASSERT_TRUE(item(system)->isChecked());
        visit.Check(system);
    }
}

// The lists as another window's English-only choice leaves them at loading, then every choice.
TEST_F(ZidLayout, ListsLoadedWithEnglishUnitsShowEveryUnitOfTheOtherChoices) {
    menu("MNU_FileExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    units::ApplyUnitSystemStatuses(units::usEnglish);
    w = OpenTool(shell::Tool::FlowMeter);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(item("MNU_OptionsEnglishUnits")->isChecked());
    ASSERT_EQ(list("DensityUnits")->findText("gram/cm3"), -1);
    Visit visit(w);
    visit.Check("loading with English units");
    for (const char* system : {"MNU_OptionsSIUnits", "MNU_OptionsBoth", "MNU_OptionsEnglishUnits"}) {
        menu(system);
        ASSERT_TRUE(item(system)->isChecked());
        visit.Check(system);
    }
}

}  // namespace
}  // namespace kaw::calculators::testing
