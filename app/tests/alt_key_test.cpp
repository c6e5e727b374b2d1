// Alt keys in the tools' windows opened from the launcher, which installs the rule that an Alt
// chord no shortcut takes types nothing (platform/AltChords.h): a greyed button's access key
// types nothing into the number box, and the same key clicks the button once it is enabled; an
// enabled button's and a menu title's access keys act; AltGr still types its character. The
// window sweep tries every other letter in every window (app/testing/AltKeyProbe.h).
#include "app/testing/ToolWindowTest.h"
#include "calculators/ui/FrictionForm.h"
#include "calculators/ui/Friction_ChartForm.h"
#include "flowmap/ui/FlowMap_form.h"

#include <QApplication>
#include <QMenu>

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

}  // namespace
