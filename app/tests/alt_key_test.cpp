// Alt keys in the tools' windows opened from the launcher, which installs the rule that an Alt
// chord no shortcut takes types nothing (platform/AltChords.h): a greyed button's access key
// types nothing into the number box, and the same key clicks the button once it is enabled; an
// enabled button's and a menu title's access keys act; AltGr still types its character. A menu
// title's letter opens its menu every time, where a control's caption marked it too (the
// compressible window's "&Fluid List" and "&File"), so Alt+F, S saves and leaves the fluid as
// chosen. The window sweep tries every other letter in every window (app/testing/AltKeyProbe.h).
#include "app/testing/ToolWindowTest.h"
#include "calculators/ui/FrictionForm.h"
#include "calculators/ui/Friction_ChartForm.h"
#include "compressible/ui/CPSU_PipeForm.h"
#include "flowmap/ui/FlowMap_form.h"
#include "pipesizing/PSU_PipeForm.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/Responders.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using kaw::shell::Tool;

class FrictionAltKeys : public kaw::app::testing::ToolWindowTest<kaw::calculators::FrictionForm> {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        w = OpenTool(Tool::FrictionFactor);
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        kaw::calculators::UnloadMoodyChart();
        ToolWindowTest::TearDown();
    }
    void altKey(const QString& box, Qt::Key key) { QTest::keyClick(this->box(box), key, Qt::AltModifier); }
};

TEST_F(FrictionAltKeys, AGreyedButtonsKeyTypesNothingAndClicksTheButtonOnceEnabled) {
    enter("TXT_Reynolds", "100000");
    ASSERT_FALSE(button("BTN_View")->isEnabled());
    ASSERT_FALSE(button("BTN_Calculate")->isEnabled());
    for (Qt::Key key : {Qt::Key_V, Qt::Key_C, Qt::Key_Z}) {
        altKey("TXT_Reynolds", key);
        EXPECT_EQ(text("TXT_Reynolds"), "100000") << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);

    // A 4-inch schedule 40 pipe at Re 3e5: f 0.0179. Alt+C is Calculate's key once it is enabled.
    enter("TXT_Reynolds", "300000");
    enter("TXT_Roughness", "0.0018");
    pick("CMB_Roughness", "inches");
    enter("TXT_Diameter", "102.26");
    ASSERT_TRUE(button("BTN_Calculate")->isEnabled());
    altKey("TXT_Diameter", Qt::Key_C);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("TXT_FrictionFactor") == "0.0179"; }))
        << qPrintable(text("TXT_FrictionFactor"));
    EXPECT_EQ(text("TXT_Diameter"), "102.26");

    // Alt+V is View Moody Chart's key now: the chart opens.
    ASSERT_TRUE(button("BTN_View")->isEnabled());
    altKey("TXT_Diameter", Qt::Key_V);
    const auto chartShown = [] {
        const QWidget* chart = kaw::calculators::MoodyChartWindow();
        return chart && chart->isVisible();
    };
    EXPECT_TRUE(QTest::qWaitFor(chartShown));
    EXPECT_EQ(text("TXT_Diameter"), "102.26");
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
}

TEST_F(FrictionAltKeys, TheMenuTitlesKeyOpensItsMenu) {
    enter("TXT_Reynolds", "100000");
    altKey("TXT_Reynolds", Qt::Key_F);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "MNU_File");
    popup->close();
    EXPECT_EQ(text("TXT_Reynolds"), "100000");
}

class FlowMapAltKeys : public kaw::app::testing::ToolWindowTest<kaw::flowmap::FlowMap_form> {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        w = OpenTool(Tool::FlowMap);
        ASSERT_NE(w, nullptr);
    }
};

// AltGr+Q, "@" on a German keyboard, as X11 and Wayland deliver it (the layout's third level, no
// modifier), as the Mode_switch key (the group switch) and as Windows and some remote sessions do
// (Ctrl+Alt): each types "@" into the header comment, where Alt+Z types nothing.
TEST_F(FlowMapAltKeys, AltGrTypesItsCharacterWhereAnAltChordTypesNothing) {
    enter("TXT_Title", "Riser");
    QLineEdit* title = box("TXT_Title");
    QTest::keyClick(title, Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(title->text(), "Riser");
    for (Qt::KeyboardModifiers altGr : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::GroupSwitchModifier),
                                        Qt::ControlModifier | Qt::AltModifier})
        QTest::sendKeyEvent(QTest::Click, title, Qt::Key_At, QStringLiteral("@"), altGr);
    EXPECT_EQ(title->text(), "Riser@@@");
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
}

// Shows the tab of the window's pipe tabs as a click on it does.
void ShowPipeTab(QWidget* window, int index) {
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("TAB_Pipe"));
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    ASSERT_EQ(tabs->currentIndex(), index);
}

// Alt and a menu title's letter pressed in a box of the window, as often as `times`: the menu
// opens each time, Escape closes it and a second leaves its title, and the box keeps its text and
// the focus. Returns the menus that opened, one a press.
QStringList OpenMenuByKey(QWidget* window, QLineEdit* box, Qt::Key letter, int times) {
    QStringList opened;
    const QString text = box->text();
    for (int press = 0; press < times; ++press) {
        // The window active again after the activations still pending (a closed menu's window).
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, letter, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        opened << (popup ? popup->objectName() : QStringLiteral("nothing"));
        if (popup) QTest::keyClick(popup, Qt::Key_Escape);
        if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_EQ(box->text(), text);
        EXPECT_TRUE(box->hasFocus()) << "press " << press + 1;
    }
    return opened;
}

class CompressibleAltKeys : public kaw::app::testing::ToolWindowTest<kaw::compressible::CPSU_PipeForm> {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        w = OpenTool(Tool::CompressiblePipeSizing);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(dir.isValid());
    }
    kaw::platform::testing::DialogResponder dialogs;
    QTemporaryDir dir;
};

// From the Exit Pressure box of a pipe whose flow is unknown, with Air chosen: Alt+F opens the File menu every time, and Alt+F,
// S saves the project through the save dialog, with the fluid and its models as chosen. The
// Fluid List's caption gives up the letter, and so does the Edit Fluid List button Edit's.
TEST_F(CompressibleAltKeys, AltFThenSSavesAndTheFluidStaysAsChosen) {
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(child<QRadioButton>("opt_Unknown_1")));
    pick("CMB_DatabaseFluids", "Air");
    ShowPipeTab(w, 0);
    const QStringList models = {list("CMB_EquationOfState")->currentText(), list("CMB_EnthalpyModel")->currentText(),
                                list("CMB_SonicSpeedModel")->currentText()};
    enter("TXT_DP", "14.7");
    EXPECT_EQ(OpenMenuByKey(w, box("TXT_DP"), Qt::Key_F, 4), QStringList(4, "MNU_File"));
    EXPECT_EQ(OpenMenuByKey(w, box("TXT_DP"), Qt::Key_E, 4), QStringList(4, "MNU_Edit"));
    EXPECT_EQ(label("LBL_FluidList")->text(), "Fluid List");
    EXPECT_EQ(button("BTN_EditFluids")->text(), "Edit Fluid List...");

    // Alt+F, S twice: Save asks for the file the first time and writes it again the second.
    const QString path = dir.filePath("keys.cps");
    dialogs.queuePath(path);
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        Activate(w);
        box("TXT_DP")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box("TXT_DP"), Qt::Key_F, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        EXPECT_TRUE(menu && menu->objectName() == "MNU_File");
        QTest::keyClick(menu ? menu : QApplication::focusWidget(), Qt::Key_S);
        EXPECT_EQ(list("CMB_DatabaseFluids")->currentText(), "Air");
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains("Air")) << "the project names the fluid chosen";
        saved.remove();
    }
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_EQ(dialogs.fileRequests().back().title, "Save Input As");
    EXPECT_EQ(list("CMB_DatabaseFluids")->currentText(), "Air");
    EXPECT_EQ(QStringList({list("CMB_EquationOfState")->currentText(), list("CMB_EnthalpyModel")->currentText(),
                           list("CMB_SonicSpeedModel")->currentText()}),
              models);
    EXPECT_EQ(text("TXT_DP"), "14.7");
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
}

class IncompressibleAltKeys : public kaw::app::testing::ToolWindowTest<kaw::pipesizing::PSU_PipeForm> {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        w = OpenTool(Tool::IncompressiblePipeSizing);
        ASSERT_NE(w, nullptr);
    }
};

// An annulus renames the geometry's labels "&Outer Pipe ID" and "Inn&er Pipe OD", after the
// window was shown: Alt+O and Alt+E still open the Options and Edit menus every time.
TEST_F(IncompressibleAltKeys, AnAnnulusLabelsLeaveTheOptionsAndEditMenusTheirKeys) {
    ShowPipeTab(w, 3);
    pick("CMB_Geometry", "Cylindrical Annulus");
    enter("TXT_NonCylinder1", "4");
    EXPECT_EQ(OpenMenuByKey(w, box("TXT_NonCylinder1"), Qt::Key_O, 3), QStringList(3, "MNU_Options"));
    EXPECT_EQ(OpenMenuByKey(w, box("TXT_NonCylinder1"), Qt::Key_E, 3), QStringList(3, "MNU_Edit"));
    EXPECT_EQ(label("LBL_Size")->text(), "Outer Pipe ID");
    EXPECT_EQ(label("LBL_Type")->text(), "Inner Pipe OD");
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
}

}  // namespace
