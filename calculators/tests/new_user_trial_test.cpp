// The small calculators opened from their launcher tiles and tried as a new user tries them:
// numbers at the edge of what a box can hold.
#include "calculators/tests/ZidWindowFixture.h"

#include "platform/Clipboard.h"

#include <QCheckBox>

namespace kaw::calculators::testing {
namespace {

// Pastes the text into the box as a whole, the way a value with an exponent reaches a box that
// checks every keystroke.
void Paste(QLineEdit* box, const QString& text) {
    platform::SetClipboardText(text);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    box->paste();
    ASSERT_EQ(box->text(), text);
}

TEST_F(ZidWindow, AFluidTemperatureBeyondSinglePrecisionOverflowsInsteadOfSizingAtZero) {
    // The temperature has no sign test; such a number once read as 0 deg. F and sized the
    // element for that expansion without a word.
    enterReferenceRun();
    child<QCheckBox>("TECheck")->click();
    ASSERT_TRUE(child<QCheckBox>("TECheck")->isChecked());
    type("TXT_PipeCoefTE", "0.0000062");
    type("TXT_ElementCoefTE", "0.0000096");
    for (const char* typed : {"1e39", "-4e38", "1e309"}) {
        Paste(box("TXT_Temp"), QString::fromLatin1(typed));
        messages.clear();
        click("CalcBoreButton");
        ASSERT_EQ(messages.count(), 1) << typed;
        EXPECT_EQ(messages.last().text, "Error Number  6 Overflow") << typed;
        EXPECT_EQ(messages.last().title, "ZID - Nozzle, Orifice, & Venturi Sizer");
        EXPECT_TRUE(caption("TXT_dReturn").isEmpty()) << typed;
        EXPECT_FALSE(child<QPushButton>("CurveButton")->isEnabled());
    }
    // The window stays usable, and without the correction the temperature is not read at all.
    type("TXT_Temp", "400");
    messages.clear();
    click("CalcBoreButton");
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_FALSE(caption("TXT_dReturn").isEmpty());
    Paste(box("TXT_Temp"), "1e39");
    child<QCheckBox>("TECheck")->click();
    ASSERT_FALSE(child<QCheckBox>("TECheck")->isChecked());
    messages.clear();
    click("CalcBoreButton");
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(caption("TXT_dReturn"), "4.436687");  // the reference run, as without the correction
}

}  // namespace
}  // namespace kaw::calculators::testing
