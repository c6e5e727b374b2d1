#pragma once
// The sizer window opened from the launcher's tile 4 as a person opens it, with the helpers that
// type, choose and click the way a person does and check that each step took effect.
#include "app/testing/ToolWindowTest.h"
#include "calculators/ui/FlowCurveWindows.h"
#include "calculators/ui/ZIDForm.h"
#include "platform/testing/Responders.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QApplication>
#include <QDir>

namespace kaw::calculators::testing {

class ZidWindow : public app::testing::ToolWindowTest<ZIDForm> {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        w = OpenTool(shell::Tool::FlowMeter);
        ASSERT_NE(w, nullptr);
        messages.clear();
    }
    void TearDown() override {
        UnloadFlowCurveWindows();
        ToolWindowTest::TearDown();
        units::ApplyUnitSystemStatuses(units::usBoth);
    }

    QString caption(const QString& name) const { return label(name)->text(); }
    void type(const QString& name, const QString& keys) { focusAndType(name, keys); }
    void menu(const QString& name) { choose(name); }

    // The meter run of the reference: a 6.065 in pipe, 62.37 lbm/ft3 and 1.12 cP, 300,000 lbm/hr at
    // 2 psid, the orifice with D and D/2 taps; typed with the locale's decimal separator.
    void enterReferenceRun(const QString& point = QStringLiteral(".")) {
        type("TXT_PipeID", "6" + point + "065");
        choose("PipeIDUnits", "inches");
        type("TXT_Density", "62" + point + "37");
        choose("DensityUnits", "lbm/ft3");
        type("TXT_Viscosity", "1" + point + "12");
        choose("ViscosityUnits", "centipoise");
        type("TXT_MaxFlow", "300000");
        choose("MaxFlowUnits", "lbm/hr");
        type("TXT_MaxDP", "2");
        choose("MaxDPUnits", "psid");
    }

    platform::testing::DialogResponder dialogs;
};

}  // namespace kaw::calculators::testing
