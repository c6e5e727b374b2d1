#pragma once
// The sizer window opened from the launcher's tile 4 as a person opens it, with the helpers that
// type, choose and click the way a person does and check that each step took effect.
#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "calculators/ui/FlowCurveWindows.h"
#include "calculators/ui/ZIDForm.h"
#include "platform/ComboBox.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"
#include "platform/testing/Responders.h"
#include "shell/ui/ToolRegistry.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kaw::calculators::testing {

class ZidWindow : public ::testing::Test {
protected:
    void SetUp() override {
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_4"));
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->isEnabled());
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        w = qobject_cast<ZIDForm*>(shell::ToolWindow(shell::Tool::FlowMeter));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QApplication::setActiveWindow(w);  // as the click on the tile would
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        messages.clear();
    }
    void TearDown() override {
        UnloadFlowCurveWindows();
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
    QString caption(const char* name) const { return child<QLabel>(name)->text(); }

    // Types text into an emptied box, key by key.
    void type(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        EXPECT_EQ(b->text(), text) << name;
    }
    // Enters a list and moves to the item with the keyboard.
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

    std::unique_ptr<kaw::app::MainForm> launcher;
    ZIDForm* w = nullptr;
    platform::testing::MessageRecorder messages;
    platform::testing::DialogResponder dialogs;
};

}  // namespace kaw::calculators::testing
