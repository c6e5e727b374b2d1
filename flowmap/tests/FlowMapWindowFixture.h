#pragma once
// The flow-map window opened from the launcher's tile 6 as a person opens it, with the helpers
// that type, choose, click and edit grid cells the way a person does and check each step took.
#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "flowmap/ui/FlowMap_PlotWindow.h"
#include "flowmap/ui/FlowMap_form.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"
#include "platform/testing/Responders.h"
#include "shell/ui/ToolRegistry.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kaw::flowmap::testing {

class FlowMapWindow : public ::testing::Test {
protected:
    void SetUp() override {
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_6"));
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->isEnabled());
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        w = qobject_cast<FlowMap_form*>(shell::ToolWindow(shell::Tool::FlowMap));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        messages.clear();
    }
    void TearDown() override {
        UnloadFlowMapWindows();
        shell::DestroyToolWindows();
        launcher.reset();
        units::ApplyUnitSystemStatuses(units::usBoth);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T>
    T* child(const char* name) const {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    platform::ComboBox* list(const char* name) const { return child<platform::ComboBox>(name); }
    platform::Grid* grid() const { return child<platform::Grid>("GRD_Data"); }

    // Types text into an emptied box, key by key, and leaves it with Tab.
    void type(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        EXPECT_EQ(b->text(), text) << name;
        // The box's check runs when the focus moves on to another control.
        child<QPushButton>("Command1")->setFocus(Qt::TabFocusReason);
    }
    void choose(const char* name, const QString& text) {
        platform::ComboBox* l = list(name);
        const int target = l->findText(text);
        ASSERT_GE(target, 0) << name << " has no " << text.toStdString();
        l->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(l, Qt::Key_Home);
        for (int i = 0; i < target; ++i) QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->currentText(), text) << name;
    }
    void click(const char* name) {
        auto* button = child<QPushButton>(name);
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void menu(const char* name) {
        auto* action = child<QAction>(name);
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    void option(const char* name) { ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(name))); }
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

    std::unique_ptr<kaw::app::MainForm> launcher;
    FlowMap_form* w = nullptr;
    platform::testing::MessageRecorder messages;
    platform::testing::DialogResponder dialogs;
};

}  // namespace kaw::flowmap::testing
