#pragma once
// The flow-map window opened from the launcher's tile 6 as a person opens it, with the helpers
// that type, choose, click and edit grid cells the way a person does and check each step took.
#include "app/testing/ToolWindowTest.h"
#include "flowmap/ui/FlowMap_PlotWindow.h"
#include "flowmap/ui/FlowMap_form.h"
#include "platform/Grid.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/Responders.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QApplication>
#include <QRadioButton>

namespace kaw::flowmap::testing {

class FlowMapWindow : public app::testing::ToolWindowTest<FlowMap_form> {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        w = OpenTool(shell::Tool::FlowMap);
        ASSERT_NE(w, nullptr);
        messages.clear();
    }
    void TearDown() override {
        UnloadFlowMapWindows();
        ToolWindowTest::TearDown();
        units::ApplyUnitSystemStatuses(units::usBoth);
    }

    platform::Grid* grid() const { return child<platform::Grid>("GRD_Data"); }

    // Types the text into the box (focusAndType) and leaves the box: its check runs when the focus
    // moves on to another control.
    void type(const QString& name, const QString& keys) {
        focusAndType(name, keys);
        button("Command1")->setFocus(Qt::TabFocusReason);
    }
    void menu(const QString& name) { choose(name); }
    void option(const QString& name) { ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(name))); }

    // Edits a grid cell as a person does: the cell made current, F2, the text, Enter.
    void cell(int row, int col, const QString& text) {
        platform::Grid* g = grid();
        g->SetTopRow(row);
        g->SetRow(row);
        g->SetCol(col);
        g->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(g->IsEditing()) << row << "," << col;
        g->Editor()->selectAll();
        QTest::keyClicks(g->Editor(), text);
        QTest::keyClick(g->Editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_FALSE(g->IsEditing());
        ASSERT_EQ(g->Text(row, col), text);
    }

    // Air and water in a 0.1 m pipe for the horizontal map, plotted in meters/sec.
    void enterAirWater() {
        option("OPT_Horz");
        type("TXT_hyd_diam", "0.1");
        choose("CMB_Diam", "meters");
        type("TXT_liq_dens", "998");
        choose("CMB_Liq_Dens", "kg/m3");
        type("TXT_vap_dens", "1.2");
        choose("CMB_Vap_Dens", "kg/m3");
        type("TXT_liq_visc", "1");
        choose("CMB_Liq_Visc", "centipoise");
        type("TXT_vap_visc", "0.018");
        choose("CMB_Vap_Visc", "centipoise");
        choose("CMB_Out_Units", "meters/sec");
        choose("CMB_GUnits", "meters/sec");
        choose("CMB_LUnits", "meters/sec");
    }
    // Saturated water and steam at 100 psia in a 0.25 ft riser 20 ft long, plotted in feet/sec.
    void enterSteamWater() {
        option("OPT_Vert_Up");
        type("TXT_hyd_diam", "0.25");
        choose("CMB_Diam", "feet");
        type("TXT_pipe_len", "20");
        choose("CMB_Length", "feet");
        type("TXT_liq_dens", "56.383");
        choose("CMB_Liq_Dens", "lbm/ft3");
        type("TXT_vap_dens", "0.2256");
        choose("CMB_Vap_Dens", "lbm/ft3");
        type("TXT_liq_visc", "0.40069");
        choose("CMB_Liq_Visc", "lbm/hr-ft");
        type("TXT_surf_tens", "0.0031278");
        choose("CMB_Surf_Ten", "lbf/ft");
        choose("CMB_Out_Units", "feet/sec");
    }

    platform::testing::DialogResponder dialogs;
};

}  // namespace kaw::flowmap::testing
