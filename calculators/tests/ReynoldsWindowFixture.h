#pragma once
// The Reynolds number window opened from its launcher tile, with the helpers a test uses to drive
// it as a person would: typing into a box key by key, picking a unit, clicking, choosing a menu
// item. Message boxes are answered by a recorder. The unit-system items change program-wide unit
// statuses: every test starts and ends with the families as built.
#include "calculators/tests/CalculatorWindowDriver.h"
#include "calculators/ui/ReynoldsForm.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "units/UnitFamily.h"
#include "units/UnitFamilyTable.h"
#include "units/UnitLists.h"

#include <QDir>
#include <QMenu>

namespace kaw::calculators::testing {

class ReynoldsWindowTest : public CalculatorWindowDriver<ReynoldsForm> {
protected:
    void SetUp() override {
        RestoreUnits();
        CalculatorWindowDriver::SetUp();
        w = Open();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        CalculatorWindowDriver::TearDown();
        RestoreUnits();
    }
    static void RestoreUnits() {
        units::BuildUnitFamilyTable();
        units::SetUnitSystemOption(units::usBoth);
    }

    // The launcher's tile 5, clicked.
    ReynoldsForm* Open() { return OpenTool(shell::Tool::Reynolds); }

    QString result() const { return text(QStringLiteral("TXT_Results")); }

    // Opens the Edit menu (its items are brought up to date) and closes it again.
    void openEditMenu() {
        auto* menu = child<QMenu>(QStringLiteral("MNU_Edit"));
        menu->popup(w->mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
    bool calculateReady() const {
        QPushButton* b = button(QStringLiteral("BTN_Calculate"));
        return b->isEnabled() && b->isDefault();
    }
    // A box with its caption and unit list in use, or greyed out of the tab order.
    ::testing::AssertionResult rowInUse(const QString& group, int i, bool inUse, bool listToo = true) const {
        const QString n = QString::number(i);
        QLineEdit* b = box(QStringLiteral("TXT_") + group + u'_' + n);
        QLabel* caption = label(QStringLiteral("LBL_") + group + u'_' + n);
        platform::ComboBox* units = list(QStringLiteral("CMB_") + group + u'_' + n);
        if (!b || !caption || !units) return ::testing::AssertionFailure() << "no row " << group.toStdString() << i;
        const bool listState = !listToo || units->isEnabled() == inUse;
        const auto tabStop = [](const QWidget* c) { return (c->focusPolicy() & Qt::TabFocus) != 0; };
        if (b->isEnabled() == inUse && caption->isEnabled() == inUse && listState && tabStop(b) == inUse &&
            tabStop(units) == inUse)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << group.toStdString() << ' ' << i << (inUse ? " is not in use" : " is in use");
    }
};

}  // namespace kaw::calculators::testing
