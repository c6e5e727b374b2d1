// The Reynolds number window driven from its launcher tile as a person drives it: the design
// state, the input rules of the three groups as each key is typed, the questions, Calculate, the
// Clear buttons, the conduit modes, the unit systems and the number formats.
#include "calculators/tests/ReynoldsWindowFixture.h"

#include "platform/Clipboard.h"


using namespace kaw::calculators;
using namespace kaw::calculators::testing;
using kaw::platform::AnswerCancel;
using kaw::platform::AnswerOk;
using kaw::shell::GLOBAL;

namespace {

using ReynoldsWindow = ReynoldsWindowTest;

TEST_F(ReynoldsWindow, OpensFromItsTileInTheDesignState) {
    EXPECT_EQ(w->windowTitle(), "Reynolds Number Calculator");
    EXPECT_EQ(GLOBAL.MessageTitle, "Reynolds Number Calculator");
    EXPECT_EQ(result(), "");
    EXPECT_TRUE(box("TXT_Results")->isReadOnly());
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    EXPECT_TRUE(button("BTN_Calculate")->isDefault());
    EXPECT_FALSE(label("LBL_NonCylinder")->isVisible());
    EXPECT_EQ(label("LBL_FlowSelect")->text(), "(Select 1 of 4)");
    EXPECT_EQ(label("LBL_GeometrySelect")->text(), "(Select 1 of 4)");
    EXPECT_EQ(label("LBL_FluidSelect")->text(), "(Select Item 1 or Items 2 and 3)");
    EXPECT_EQ(label("LBL_Geometry_1")->text(), "Diameter");
    EXPECT_EQ(label("LBL_Prop_Greek_1")->text(), QString::fromUtf8("(\u03BC)"));
    for (const char* name : {"MNU_EditClip", "MNU_FileFile", "MNU_FilePrint", "MNU_EditCopy"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    for (const char* name : {"MNU_OptionsCylinder", "MNU_OptionsBoth", "MNU_OptionsFormatStandard"})
        EXPECT_TRUE(item(name)->isChecked()) << name;
    for (const char* name : {"MNU_OptionsNon", "MNU_OptionsEnglish", "MNU_OptionsSI", "MNU_OptionsFormatScientific",
                             "MNU_HelpAlways"})
        EXPECT_FALSE(item(name)->isChecked()) << name;
    // The Edit menu shows Copy and Paste only.
    QStringList shown;
    for (QAction* a : child<QMenu>("MNU_Edit")->actions())
        if (a->isVisible()) shown << a->text();
    EXPECT_EQ(shown, QStringList({"C&opy", "&Paste"}));
    // The unit lists with the defaults of the families.
    const std::pair<const char*, const char*> defaults[] = {
        {"CMB_Flow_0", "feet/sec"}, {"CMB_Flow_1", "gal/min"}, {"CMB_Flow_2", "lbm/sec"},
        {"CMB_Flow_3", "lbm/sec/in2"}, {"CMB_Geometry_0", "inches"}, {"CMB_Geometry_3", "feet2"},
        {"CMB_Properties_0", "centistoke"}, {"CMB_Properties_1", "lbm/hr-ft"}, {"CMB_Properties_2", "lbm/ft3"}};
    for (const auto& [name, unit] : defaults) EXPECT_EQ(list(name)->currentText(), unit) << name;
    EXPECT_TRUE(box("TXT_Flow_0")->hasFocus());
    // A fixed window: it cannot be made smaller (or larger) than as loaded.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // The tab order: flow, fluid properties, geometry, then the result and the buttons.
    QStringList order;
    QWidget* at = button("BTN_ClearFlow");
    for (int i = 0; i < 26 && at; ++i, at = at->nextInFocusChain())
        if (at->focusPolicy() & Qt::TabFocus) order << at->objectName();
    EXPECT_EQ(order.mid(0, 10), QStringList({"BTN_ClearFlow", "TXT_Flow_0", "CMB_Flow_0", "TXT_Flow_1", "CMB_Flow_1",
                                             "TXT_Flow_2", "CMB_Flow_2", "TXT_Flow_3", "CMB_Flow_3",
                                             "BTN_ClearProperties"}));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ReynoldsWindow, TypingAFlowLocksTheOtherFlowRowsAndRefusesNonNumbers) {
    enter("TXT_Flow_0", "2");
    EXPECT_EQ(w->FlowReady(), -1);
    EXPECT_TRUE(rowInUse("Flow", 0, true));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(rowInUse("Flow", i, false));
    erase("TXT_Flow_0");
    EXPECT_EQ(w->FlowReady(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rowInUse("Flow", i, true));

    // Zero and a lone point are unfinished input and close the other rows too.
    enter("TXT_Flow_1", ".");
    EXPECT_EQ(w->FlowReady(), -1);
    EXPECT_TRUE(rowInUse("Flow", 0, false));
    erase("TXT_Flow_1");

    type("TXT_Flow_0", "-");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Enter only numeric values for Velocity.");
    EXPECT_EQ(messages.last().title, "Reynolds Number Calculator");
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(text("TXT_Flow_0"), "");
    type("TXT_Geometry_3", "a");
    EXPECT_EQ(messages.last().text, "Enter only numeric values for Flow Area.");
    EXPECT_EQ(text("TXT_Geometry_3"), "");
    // Pasted, a negative number is a number: its own message.
    kaw::platform::SetClipboardText("-5");
    QTest::mouseClick(box("TXT_Properties_2"), Qt::LeftButton);
    openEditMenu();
    choose("MNU_EditPaste");
    EXPECT_EQ(messages.last().text, "Density must be greater than zero.");
    EXPECT_EQ(text("TXT_Properties_2"), "");
    EXPECT_EQ(messages.count(), 3);
}

TEST_F(ReynoldsWindow, CalculateIsEnabledExactlyWhenTheThreeGroupsAreReady) {
    enter("TXT_Geometry_1", "102.26");
    pick("CMB_Geometry_1", "mm");
    EXPECT_EQ(w->GeometryReady(), -1);
    for (int i : {0, 2, 3}) EXPECT_TRUE(rowInUse("Geometry", i, false));
    EXPECT_FALSE(calculateReady());
    enter("TXT_Flow_0", "2");
    pick("CMB_Flow_0", "meters/sec");
    EXPECT_FALSE(calculateReady());
    enter("TXT_Properties_0", "0.01");
    EXPECT_TRUE(calculateReady());
    pick("CMB_Properties_0", "cm2/sec");
    // nu given with a velocity: mu and rho are out of use, their lists too.
    EXPECT_TRUE(rowInUse("Properties", 1, false));
    EXPECT_TRUE(rowInUse("Properties", 2, false));
    EXPECT_FALSE(label("LBL_Prop_Greek_1")->isEnabled());

    // Enter presses Calculate: 0.10226 m x 2 m/s / 1e-6 m2/s.
    QTest::keyClick(box("TXT_Properties_0"), Qt::Key_Return);
    EXPECT_EQ(result(), "204,520");
    for (const char* name : {"MNU_EditClip", "MNU_FileFile", "MNU_FilePrint"}) EXPECT_TRUE(item(name)->isEnabled());
    choose("MNU_OptionsFormatScientific");
    EXPECT_TRUE(item("MNU_OptionsFormatScientific")->isChecked());
    EXPECT_FALSE(item("MNU_OptionsFormatStandard")->isChecked());
    EXPECT_EQ(result(), "2.0452E+05");
    choose("MNU_OptionsFormatStandard");
    EXPECT_EQ(result(), "204,520");

    // Another unit empties the result and leaves the number as typed.
    pick("CMB_Flow_0", "feet/sec");
    EXPECT_EQ(result(), "");
    EXPECT_EQ(text("TXT_Flow_0"), "2");
    for (const char* name : {"MNU_EditClip", "MNU_FileFile", "MNU_FilePrint"}) EXPECT_FALSE(item(name)->isEnabled());
    // A format chosen with no result shown only moves the mark.
    choose("MNU_OptionsFormatScientific");
    EXPECT_EQ(result(), "");
    choose("MNU_OptionsFormatStandard");

    // Deleting the diameter reopens the geometry rows and disables Calculate.
    erase("TXT_Geometry_1");
    EXPECT_EQ(w->GeometryReady(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rowInUse("Geometry", i, true));
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ReynoldsWindow, AMessageOfTheCalculationKeepsTheResultBoxAsItWas) {
    enter("TXT_Geometry_1", "0.5");
    pick("CMB_Geometry_1", "feet");
    enter("TXT_Flow_0", "10");
    enter("TXT_Properties_1", "0.001");  // mu: nu greys, readiness waits for rho
    pick("CMB_Properties_1", "lbm/s-ft");
    EXPECT_TRUE(rowInUse("Properties", 0, false));
    EXPECT_FALSE(calculateReady());
    enter("TXT_Properties_2", "62.4");
    EXPECT_TRUE(calculateReady());
    click("BTN_Calculate");
    EXPECT_EQ(result(), "312,000");  // 0.5 x 10 x 62.4 / 0.001

    // The density emptied: nu = mu / rho divides by zero.
    erase("TXT_Properties_2");
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    w->BTN_Calculate_Click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Divide by zero error. Cannot process.");
    EXPECT_EQ(messages.last().title, "Error");
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(result(), "");
}

// A pasted number beyond single precision is no zero: Calculate gives the overflow message, once,
// and no result; so does a Reynolds number too large to hold.
TEST_F(ReynoldsWindow, ANumberBeyondSinglePrecisionIsAnOverflowNotAZero) {
    // A number with an exponent reaches a box that checks every keystroke pasted whole.
    const auto paste = [this](const char* name, const char* number) {
        erase(name);
        kaw::platform::SetClipboardText(QString::fromLatin1(number));
        QTest::mouseClick(box(name), Qt::LeftButton);
        openEditMenu();
        choose("MNU_EditPaste");
        ASSERT_EQ(text(name), number);
    };
    enter("TXT_Flow_0", "10");
    pick("CMB_Flow_0", "feet/sec");
    enter("TXT_Properties_0", "0.00001");
    pick("CMB_Properties_0", "feet2/sec");
    paste("TXT_Geometry_1", "1e39");
    pick("CMB_Geometry_1", "feet");
    ASSERT_TRUE(calculateReady());
    EXPECT_EQ(messages.count(), 0);
    click("BTN_Calculate");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Error Number  6 Overflow");
    EXPECT_EQ(messages.last().title, "Error");
    EXPECT_EQ(result(), "");

    // 1e30 ft x 10 ft/s / 1e-10 ft2/s is beyond single precision as well.
    paste("TXT_Geometry_1", "1e30");
    paste("TXT_Properties_0", "1e-10");
    messages.clear();
    click("BTN_Calculate");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Error Number  6 Overflow");
    EXPECT_EQ(result(), "");
}

TEST_F(ReynoldsWindow, AMassFlowWithMuAndRhoAsksWhetherToClearTheDensity) {
    enter("TXT_Properties_1", "1");
    enter("TXT_Properties_2", "1000");
    // OK: the density is cleared and greyed; the mass flow stands.
    messages.queueAnswer(AnswerOk);
    type("TXT_Flow_2", "5");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Flow data based on Mass Flow Rate or Mass Flux\r\n"
                                    "does not require Density as an input. Do you \r\n"
                                    "want to clear the Density input?");
    EXPECT_EQ(messages.last().title, "Reynolds Number Calculator");
    EXPECT_EQ(messages.last().buttons, kaw::platform::Buttons::OkCancel);
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Question);
    EXPECT_EQ(text("TXT_Flow_2"), "5");
    EXPECT_EQ(text("TXT_Properties_2"), "");
    EXPECT_FALSE(box("TXT_Properties_2")->isEnabled());
    EXPECT_EQ(label("LBL_FluidSelect")->text(), "(Select Items 1 and 3 or Item 2)");
    EXPECT_EQ(w->PropertiesReady(), -1);
    EXPECT_EQ(w->FlowReady(), -1);

    // The table's second case: 5 kg/s through 50 mm at 1 cP, 4 mdot / (pi D mu) = 127,323.95.
    pick("CMB_Flow_2", "kg/sec");
    pick("CMB_Properties_1", "centipoise");
    enter("TXT_Geometry_1", "50");
    pick("CMB_Geometry_1", "mm");
    click("BTN_Calculate");
    EXPECT_EQ(result(), "127,324");

    // Cancel withdraws the mass flow just typed.
    click("BTN_ClearAll");
    enter("TXT_Properties_1", "1");
    enter("TXT_Properties_2", "1000");
    messages.queueAnswer(AnswerCancel);
    type("TXT_Flow_2", "5");
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(text("TXT_Flow_2"), "");
    EXPECT_EQ(text("TXT_Properties_2"), "1000");
    EXPECT_EQ(w->FlowReady(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rowInUse("Flow", i, true));
}

TEST_F(ReynoldsWindow, ThePropertyRowsFollowTheFlowKind) {
    // A mass flow with nu: mu greys, rho stays open with its Greek letter greyed.
    enter("TXT_Flow_2", "1");
    EXPECT_EQ(label("LBL_FluidSelect")->text(), "(Select Items 1 and 3 or Item 2)");
    enter("TXT_Properties_0", "0.00001");
    EXPECT_TRUE(rowInUse("Properties", 1, false));
    EXPECT_TRUE(rowInUse("Properties", 2, true));
    EXPECT_FALSE(label("LBL_Prop_Greek_2")->isEnabled());
    EXPECT_EQ(w->PropertiesReady(), 0);
    enter("TXT_Properties_2", "62.4");
    EXPECT_EQ(w->PropertiesReady(), -1);

    // A mass flux with rho typed first: nu greys and empties; mu makes the group ready and greys rho.
    click("BTN_ClearAll");
    EXPECT_TRUE(box("TXT_Flow_0")->hasFocus());
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    enter("TXT_Flow_3", "100");
    enter("TXT_Properties_2", "62.4");
    EXPECT_FALSE(box("TXT_Properties_0")->isEnabled());
    enter("TXT_Properties_1", "0.001");
    EXPECT_EQ(w->PropertiesReady(), -1);
    EXPECT_FALSE(box("TXT_Properties_2")->isEnabled());
    EXPECT_EQ(text("TXT_Properties_2"), "62.4");

    // A mass flow with nu and rho, then withdrawn: the velocity rules need no density, which is
    // emptied and greyed without a question.
    click("BTN_ClearAll");
    enter("TXT_Flow_2", "1");
    enter("TXT_Properties_0", "0.00001");
    enter("TXT_Properties_2", "62.4");
    EXPECT_EQ(w->PropertiesReady(), -1);
    erase("TXT_Flow_2");
    EXPECT_EQ(text("TXT_Properties_2"), "");
    EXPECT_FALSE(box("TXT_Properties_2")->isEnabled());
    EXPECT_EQ(text("TXT_Properties_0"), "0.00001");
    EXPECT_EQ(label("LBL_FluidSelect")->text(), "(Select Item 1 or Items 2 and 3)");
    EXPECT_EQ(messages.count(), 0);

    // Deleting the last filled box reopens all three rows, empty.
    click("BTN_ClearAll");
    enter("TXT_Flow_0", "3");
    enter("TXT_Properties_0", "0.00001");
    erase("TXT_Properties_0");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rowInUse("Properties", i, true));
    EXPECT_EQ(w->PropertiesReady(), 0);
}

TEST_F(ReynoldsWindow, NonCylinderGeometryFollowsTheFlowAndAsksAboutThePerimeter) {
    enter("TXT_Geometry_0", "0.25");
    choose("MNU_OptionsNon");
    EXPECT_TRUE(item("MNU_OptionsNon")->isChecked());
    EXPECT_FALSE(item("MNU_OptionsCylinder")->isChecked());
    EXPECT_TRUE(label("LBL_NonCylinder")->isVisible());
    EXPECT_EQ(label("LBL_Geometry_1")->text(), "Hydraulic Diam.");
    EXPECT_EQ(label("LBL_GeometrySelect")->text(), "(Select Item 2 or Items 3 and 4)");
    // The radius is out of use in this mode.
    EXPECT_EQ(text("TXT_Geometry_0"), "");
    EXPECT_TRUE(rowInUse("Geometry", 0, false));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(rowInUse("Geometry", i, true));

    // A volumetric flow: any two of the three.
    enter("TXT_Flow_1", "1");
    EXPECT_EQ(label("LBL_GeometrySelect")->text(), "(Select 2 of 3 Items)");
    enter("TXT_Geometry_1", "0.5");
    EXPECT_EQ(w->GeometryReady(), 0);
    enter("TXT_Geometry_2", "2");
    EXPECT_EQ(w->GeometryReady(), -1);
    EXPECT_TRUE(rowInUse("Geometry", 3, false));

    // The flow withdrawn: the hydraulic diameter alone would do; Cancel keeps the perimeter.
    messages.queueAnswer(AnswerCancel);
    erase("TXT_Flow_1");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Default non-cylindrical flow data only requires Hydraulic\r\n"
                                    " Diameter. Do you want to clear the Wetted Perimeter input?");
    EXPECT_EQ(text("TXT_Geometry_2"), "2");

    // A velocity: the question names the perimeter; Cancel withdraws the velocity (whose emptying
    // asks the default question again, cancelled too).
    messages.queueAnswer(AnswerCancel);
    messages.queueAnswer(AnswerCancel);
    type("TXT_Flow_0", "3");
    ASSERT_EQ(messages.count(), 3);
    EXPECT_EQ(messages.messages()[1].text, "Non-cylindrical flow data based on Velocity or Mass Flux\r\n"
                                           "only requires Hydraulic Diameter.  Do you want to clear \r\n"
                                           "the Wetted Perimeter input?");
    EXPECT_EQ(text("TXT_Flow_0"), "");
    EXPECT_EQ(text("TXT_Geometry_2"), "2");
    // OK clears the perimeter and the area and keeps the hydraulic diameter.
    messages.queueAnswer(AnswerOk);
    enter("TXT_Flow_0", "10");
    EXPECT_EQ(text("TXT_Geometry_2"), "");
    EXPECT_EQ(text("TXT_Geometry_1"), "0.5");
    EXPECT_EQ(w->GeometryReady(), -1);
    EXPECT_TRUE(rowInUse("Geometry", 2, false));
    EXPECT_TRUE(rowInUse("Geometry", 3, false));

    // With a velocity the perimeter and the area go together.
    click("BTN_ClearGeometry");
    EXPECT_TRUE(box("TXT_Geometry_1")->hasFocus());
    EXPECT_TRUE(rowInUse("Geometry", 0, false));
    enter("TXT_Geometry_2", "2");
    EXPECT_TRUE(rowInUse("Geometry", 1, false));
    EXPECT_EQ(w->GeometryReady(), 0);
    enter("TXT_Geometry_3", "0.25");
    EXPECT_EQ(w->GeometryReady(), -1);
    enter("TXT_Properties_0", "0.00001");
    pick("CMB_Properties_0", "feet2/sec");
    pick("CMB_Geometry_2", "feet");
    click("BTN_Calculate");
    EXPECT_EQ(result(), "500,000");  // Dh = 4 x 0.25 / 2 = 0.5 ft

    // Back to the cylinder: the perimeter alone is the circumference.
    choose("MNU_OptionsCylinder");
    EXPECT_EQ(result(), "");
    EXPECT_FALSE(label("LBL_NonCylinder")->isVisible());
    EXPECT_EQ(label("LBL_Geometry_1")->text(), "Diameter");
    EXPECT_EQ(label("LBL_GeometrySelect")->text(), "(Select 1 of 4)");
    EXPECT_EQ(text("TXT_Geometry_2"), "2");
    EXPECT_EQ(text("TXT_Geometry_3"), "");
    EXPECT_EQ(w->GeometryReady(), -1);
    EXPECT_EQ(messages.count(), 4);
}

TEST_F(ReynoldsWindow, EachClearButtonEmptiesItsGroup) {
    enter("TXT_Flow_0", "10");
    enter("TXT_Geometry_1", "0.5");
    enter("TXT_Properties_0", "0.00001");
    ASSERT_TRUE(calculateReady());
    click("BTN_Calculate");
    ASSERT_FALSE(result().isEmpty());

    click("BTN_ClearFlow");
    EXPECT_EQ(text("TXT_Flow_0"), "");
    EXPECT_EQ(w->FlowReady(), 0);
    EXPECT_EQ(result(), "");
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    EXPECT_TRUE(box("TXT_Flow_0")->hasFocus());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rowInUse("Flow", i, true));
    EXPECT_EQ(text("TXT_Geometry_1"), "0.5");

    click("BTN_ClearGeometry");
    EXPECT_EQ(text("TXT_Geometry_1"), "");
    EXPECT_EQ(w->GeometryReady(), 0);
    EXPECT_TRUE(box("TXT_Geometry_0")->hasFocus());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rowInUse("Geometry", i, true));

    click("BTN_ClearProperties");
    EXPECT_EQ(text("TXT_Properties_0"), "");
    EXPECT_EQ(w->PropertiesReady(), 0);
    EXPECT_TRUE(box("TXT_Properties_0")->hasFocus());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rowInUse("Properties", i, true));

    enter("TXT_Flow_2", "1");
    enter("TXT_Geometry_3", "1");
    enter("TXT_Properties_1", "1");
    ASSERT_TRUE(calculateReady());
    click("BTN_ClearAll");
    for (const char* name : {"TXT_Flow_2", "TXT_Geometry_3", "TXT_Properties_1"}) EXPECT_EQ(text(name), "") << name;
    EXPECT_TRUE(box("TXT_Flow_0")->hasFocus());
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ReynoldsWindow, SIUnitsOnlyKeepsTheUnitOfARowThatHoldsAValue) {
    enter("TXT_Geometry_1", "12");
    ASSERT_EQ(list("CMB_Geometry_1")->currentText(), "inches");
    choose("MNU_OptionsSI");
    EXPECT_TRUE(item("MNU_OptionsSI")->isChecked());
    EXPECT_FALSE(item("MNU_OptionsBoth")->isChecked());
    QStringList entries;
    for (int i = 0; i < list("CMB_Geometry_1")->count(); ++i) entries << list("CMB_Geometry_1")->itemText(i);
    EXPECT_EQ(entries, QStringList({"cm", "meters", "mm", "inches"}));
    EXPECT_EQ(list("CMB_Geometry_1")->currentText(), "inches");
    // An empty row whose unit is no longer listed shows the SI list's first unit.
    EXPECT_EQ(list("CMB_Geometry_0")->currentText(), "cm");
    EXPECT_EQ(list("CMB_Flow_0")->findText("feet/sec"), -1);
    // The listed units change program-wide; the default-unit choice does not.
    EXPECT_FALSE(kaw::units::UnitListEntries(kaw::units::ufDiameter).names.contains("inches"));
    EXPECT_EQ(kaw::units::UnitSystemOption(), kaw::units::usBoth);

    choose("MNU_OptionsEnglish");
    EXPECT_EQ(list("CMB_Geometry_1")->currentText(), "inches");
    EXPECT_EQ(list("CMB_Flow_0")->findText("meters/sec"), -1);
    choose("MNU_OptionsBoth");
    EXPECT_GE(list("CMB_Flow_0")->findText("meters/sec"), 0);
    EXPECT_GE(list("CMB_Flow_0")->findText("feet/sec"), 0);
    EXPECT_EQ(text("TXT_Geometry_1"), "12");
}

// The lists are filled for the units another window left listed, whatever this menu shows.
TEST_F(ReynoldsWindow, OpensWithTheUnitsThatAreListedProgramWide) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int family = 0; family < kaw::units::kUnitFamilyCount; ++family) {
        kaw::units::HideFamilyUnits(family);
        kaw::units::ShowEnglishUnits(family);
    }
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(item("MNU_OptionsBoth")->isChecked());
    EXPECT_EQ(list("CMB_Flow_0")->findText("meters/sec"), -1);
    EXPECT_EQ(list("CMB_Flow_0")->currentText(), "feet/sec");
    // "Both" is already checked: choosing it changes nothing.
    choose("MNU_OptionsBoth");
    EXPECT_EQ(list("CMB_Flow_0")->findText("meters/sec"), -1);
}

TEST_F(ReynoldsWindow, EditMenuCopiesAndPastesAtTheCaret) {
    enter("TXT_Flow_0", "12");
    QLineEdit* velocity = box("TXT_Flow_0");
    velocity->setCursorPosition(1);
    kaw::platform::SetClipboardText("3");
    openEditMenu();
    choose("MNU_EditPaste");
    EXPECT_EQ(velocity->text(), "132");
    EXPECT_EQ(velocity->cursorPosition(), 1);

    // The Edit menu opening enables Copy for a selection; Copy puts it on the clipboard.
    velocity->setSelection(0, 2);
    openEditMenu();
    EXPECT_TRUE(item("MNU_EditCopy")->isEnabled());
    choose("MNU_EditCopy");
    EXPECT_EQ(kaw::platform::ClipboardText(), "13");
    velocity->deselect();
    openEditMenu();
    EXPECT_FALSE(item("MNU_EditCopy")->isEnabled());

    // Leaving a box with a selection enables Copy.
    velocity->setSelection(0, 1);
    QTest::mouseClick(box("TXT_Geometry_1"), Qt::LeftButton);
    EXPECT_TRUE(item("MNU_EditCopy")->isEnabled());

    kaw::platform::SetClipboardText("");
    choose("MNU_EditPaste");  // still enabled from the last opening of the menu
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "There is no text on the Clipboard to Paste.");
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Information);
    EXPECT_EQ(velocity->text(), "132");
}

TEST_F(ReynoldsWindow, AlwaysOnTopTogglesAndExitClosesTheWindow) {
    choose("MNU_HelpAlways");
    EXPECT_TRUE(item("MNU_HelpAlways")->isChecked());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
    choose("MNU_HelpAlways");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    Activate(w);  // the window is shown again; a click brings it forward

    enter("TXT_Flow_0", "5");
    choose("MNU_FileExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kaw::shell::ToolWindow(kaw::shell::Tool::Reynolds), nullptr);
    // Opened again, it starts from its defaults.
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text("TXT_Flow_0"), "");
}

}  // namespace
