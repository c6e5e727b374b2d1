// The Solution Control dialog as a person uses it: the two methods with their increment texts,
// the validation messages of the increment box, OK storing what the box holds, Defaults, Cancel
// and Help; and the incomplete-convergence dialog's close box and check box.
#include "compressible/ui/CPSU_ConvergenceForm.h"
#include "compressible/ui/CPSU_RunForms.h"

#include "platform/ComboBox.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace kaw::compressible;
using kaw::platform::testing::MessageRecorder;

namespace {

class SolutionControl : public ::testing::Test {
protected:
    void open() {
        form = std::make_unique<CPSU_ConvergenceForm>(settings);
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    QRadioButton* option(const char* name) { return form->findChild<QRadioButton*>(name); }
    void type(const QString& text) {
        QLineEdit* b = form->TXT_Segments;
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        ASSERT_EQ(b->text(), text);
        form->BTN_OK->setFocus(Qt::TabFocusReason);  // leaves the box
        QCoreApplication::processEvents();
    }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    kaw::pipe::SolutionControlSettings settings;
    MessageRecorder messages;
    std::unique_ptr<CPSU_ConvergenceForm> form;
};

TEST_F(SolutionControl, OpensOnTheSettingsAndSwitchesMethods) {
    open();
    EXPECT_EQ(form->windowTitle(), "Solution Control");
    EXPECT_TRUE(option("OPT_SolutionMethod_3")->isChecked());
    EXPECT_TRUE(option("OPT_IncrementType_0")->isChecked());
    EXPECT_EQ(form->TXT_Segments->text(), "20");
    EXPECT_EQ(form->LBL_Segments->text(), "Segme&nts Per Pipe");

    ASSERT_TRUE(kaw::platform::testing::ChooseOption(option("OPT_SolutionMethod_2")));
    EXPECT_EQ(form->TXT_Segments->text(), ".01");
    EXPECT_EQ(form->LBL_Segments->text(), "Mach &Number Increment");
    EXPECT_FALSE(option("OPT_IncrementType_0")->isEnabled());
    EXPECT_TRUE(form->LBL_SolutionExplanation->text().startsWith("The Mach Number March Method"));
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(option("OPT_SolutionMethod_3")));
    EXPECT_EQ(form->TXT_Segments->text(), "2");
    EXPECT_TRUE(form->LBL_SolutionExplanation->text().startsWith("The Length March Method"));
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(option("OPT_IncrementType_1")));
    EXPECT_EQ(form->LBL_Segments->text(), "Length Step Size");
    EXPECT_TRUE(form->CMB_LengthUnits->isEnabled());
    EXPECT_GE(form->CMB_LengthUnits->findText("feet"), 0);

    ASSERT_TRUE(kaw::platform::testing::ChooseOption(option("OPT_SolutionMethod_2")));
    click(form->BTN_Defaults);
    EXPECT_TRUE(option("OPT_SolutionMethod_3")->isChecked());
    EXPECT_EQ(form->TXT_Segments->text(), "20");
    EXPECT_EQ(settings.SolverMethod, kaw::pipe::kLengthMarch);  // nothing stored before OK

    kaw::platform::testing::HelpRecorder help;
    click(form->BTN_Help);
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 406);
}

TEST_F(SolutionControl, TheIncrementBoxRefusesWhatIsNotPhysical) {
    open();
    struct Case {
        int method;
        const char* typed;
        const char* message;  // the start of the message, nullptr when accepted
        const char* after;    // the box afterwards
    };
    const Case cases[] = {
        // The number reader fails only beyond a Single's range; other text reads as 0.
        {3, "1e99", "Only real numbers are allowed for specifying pipe segments. Please enter a new segment.", ""},
        {3, "abc", "Non-positive segment inputs are not physically meaningful.", ""},
        {3, "-5", "Non-positive segment inputs are not physically meaningful.", "5"},
        {3, "0", "Non-positive segment inputs are not physically meaningful.", ""},
        {3, "12.70", nullptr, "12.7"},
        {2, "1", nullptr, "1"},
        {2, "1.01", "Mach Number Increments greater than one are not physically meaningful.", ""},
        {2, "-0.5", "Non-positive Mach Number Increments are not physically meaningful.", ".5"},
        {2, "0.010", nullptr, ".01"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(option(c.method == 2 ? "OPT_SolutionMethod_2" : "OPT_SolutionMethod_3")));
        messages.clear();
        type(c.typed);
        if (c.message) {
            ASSERT_EQ(messages.count(), 1) << c.typed;
            EXPECT_TRUE(messages.last().text.startsWith(c.message)) << c.typed << ": " << qPrintable(messages.last().text);
            EXPECT_EQ(messages.beeps(), 1);
        } else {
            EXPECT_EQ(messages.count(), 0) << c.typed;
        }
        EXPECT_EQ(form->TXT_Segments->text(), c.after) << c.typed;
    }
}

TEST_F(SolutionControl, OkStoresTheBoxAndCancelNothing) {
    open();
    type("12.7");
    click(form->BTN_OK);
    EXPECT_EQ(settings.SolverMethod, kaw::pipe::kLengthMarch);
    EXPECT_FLOAT_EQ(settings.SolverSegments, 12.0f);  // a whole count of segments
    EXPECT_EQ(settings.SolverSegmentUnits, "None");
    EXPECT_EQ(settings.LocalIterationLimit, 500);

    // A length step in feet, shown again when the dialog opens.
    open();
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(option("OPT_IncrementType_1")));
    form->CMB_LengthUnits->SetListIndex(form->CMB_LengthUnits->findText("feet"));
    type("2.5");
    click(form->BTN_OK);
    EXPECT_FLOAT_EQ(settings.SolverSegments, 2.5f);
    EXPECT_EQ(settings.SolverSegmentUnits, "feet");
    open();
    EXPECT_TRUE(option("OPT_IncrementType_1")->isChecked());
    EXPECT_EQ(form->CMB_LengthUnits->currentText(), "feet");
    EXPECT_EQ(form->TXT_Segments->text(), "2.5");

    // The Mach number march keeps the segment unit.
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(option("OPT_SolutionMethod_2")));
    click(form->BTN_OK);
    EXPECT_EQ(settings.SolverMethod, kaw::pipe::kMachNumberMarch);
    EXPECT_FLOAT_EQ(settings.SolverSegments, 0.01f);
    EXPECT_EQ(settings.SolverSegmentUnits, "feet");

    const kaw::pipe::SolutionControlSettings before = settings;
    open();
    type("0.2");
    kaw::shell::GLOBAL.DialogResult = 0;
    form->close();  // the close box is Cancel
    EXPECT_EQ(kaw::shell::GLOBAL.DialogResult, -1);
    EXPECT_FLOAT_EQ(settings.SolverSegments, before.SolverSegments);

    // A lumped method from a project checks no option; OK keeps it.
    settings.SolverMethod = kaw::pipe::kLumpedMethod;
    open();
    EXPECT_FALSE(option("OPT_SolutionMethod_2")->isChecked());
    EXPECT_FALSE(option("OPT_SolutionMethod_3")->isChecked());
    EXPECT_FALSE(form->TXT_Segments->isEnabled());
    click(form->BTN_OK);
    EXPECT_EQ(settings.SolverMethod, kaw::pipe::kLumpedMethod);
}

TEST(IncompleteConvergence, CloseBoxIgnoresOnceAndTheCheckBoxIsReported) {
    IncompleteConvergenceReport report;
    report.propertyCaption = "Convergence Parameter: Stagnation Pressure -- Code # 208";
    CPSU_IncompleteConvergenceForm dialog(report);
    dialog.show();
    EXPECT_EQ(dialog.LBL_Property->text(), report.propertyCaption);
    EXPECT_TRUE(dialog.Label1->text().contains("local iterations.  Occasionally"));
    kaw::platform::testing::ClickIndicator(dialog.CHK_AutoDetect);
    ASSERT_FALSE(dialog.CHK_AutoDetect->isChecked());
    dialog.close();
    EXPECT_EQ(dialog.Answer().button, IncompleteConvergenceButton::IgnoreThisTime);
    ASSERT_TRUE(dialog.Answer().autoDetect.has_value());
    EXPECT_FALSE(*dialog.Answer().autoDetect);
}

}  // namespace
