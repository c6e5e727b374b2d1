// The unit converter opened from its launcher tile and tried as a new user tries it: numbers at
// the edge of what the window can hold.
#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/ui/ToolRegistry.h"
#include "units/UnitFamilyTable.h"
#include "units/UnitLists.h"
#include "units/ui/UnitCnvt_MainForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace kaw::units;

namespace {

class ConverterTrial : public ::testing::Test {
protected:
    void SetUp() override {
        BuildUnitFamilyTable();
        SetUnitSystemOption(usBoth);
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_7"));
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        w = qobject_cast<UnitCnvt_MainForm*>(kaw::shell::ToolWindow(kaw::shell::Tool::UnitConverter));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
    }
    void TearDown() override {
        kaw::shell::DestroyToolWindows();
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BuildUnitFamilyTable();
        SetUnitSystemOption(usBoth);
    }
    void pickEntry(const char* list, const char* text) {
        auto* l = w->findChild<QListWidget*>(QString::fromLatin1(list));
        const auto items = l->findItems(QString::fromLatin1(text), Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text;
        l->scrollToItem(items.front());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.front()).center());
        ASSERT_EQ(l->currentItem(), items.front()) << text;
    }
    QString convert(const char* quantity, const char* from, const char* to, const char* typed) {
        pickEntry("LST_UnitTypes", quantity);
        pickEntry("LST_Units_0", from);
        pickEntry("LST_Units_1", to);
        auto* number = w->findChild<QLineEdit*>(QStringLiteral("TXT_Number_0"));
        number->setFocus();
        number->selectAll();
        QTest::keyClick(number, Qt::Key_Backspace);
        QTest::keyClicks(number, QString::fromLatin1(typed));
        EXPECT_EQ(number->text(), QString::fromLatin1(typed));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BTN_Convert")), Qt::LeftButton);
        return w->findChild<QLineEdit*>(QStringLiteral("TXT_Number_1"))->text();
    }

    kaw::platform::testing::MessageRecorder messages;
    std::unique_ptr<kaw::app::MainForm> launcher;
    UnitCnvt_MainForm* w = nullptr;
};

TEST_F(ConverterTrial, ANumberBeyondSinglePrecisionGivesNoResultRatherThanAWrongOne) {
    // Such a number once read as 0 and showed 0 ft = 0 in, 0 C = 32 F and 0 psig = 14.69 psia.
    struct Case { const char *quantity, *from, *to, *typed; };
    const Case cases[] = {
        {"Length", "feet", "inches", "1e309"},
        {"Length", "feet", "inches", "-4e38"},
        {"Temperature", "deg. C", "deg. F", "1e39"},
        {"Pressure", "psig", "psia", "1e309"},
    };
    for (const Case& c : cases) EXPECT_EQ(convert(c.quantity, c.from, c.to, c.typed), "") << c.quantity << " " << c.typed;
    // The window stays usable: the largest single-precision magnitudes still convert.
    EXPECT_EQ(convert("Length", "feet", "inches", "1e30"), "1.20000e+31");
    EXPECT_EQ(convert("Pressure", "psig", "psia", "-0"), "14.69000");
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
