#pragma once
// The friction factor calculator opened from its launcher tile, with the helpers a test uses to
// drive it as a person would: typing into a box key by key, picking a unit, clicking, choosing a
// menu item. Message boxes are answered by a recorder; the chart, info and about windows are
// closed after each test.
#include "calculators/tests/CalculatorWindowDriver.h"
#include "calculators/ui/FrictionForm.h"
#include "calculators/ui/Friction_ChartForm.h"
#include "calculators/ui/Friction_HelpForm.h"

#include <QDir>

namespace kaw::calculators::testing {

inline QString ScreenshotFolder() {
    QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath("kaw-screenshots");
    QDir().mkpath(dir);
    return dir;
}

class FrictionWindowTest : public CalculatorWindowDriver<FrictionForm> {
protected:
    void SetUp() override {
        CalculatorWindowDriver::SetUp();
        w = Open();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        UnloadMoodyChart();
        if (FrictionInfoWindow()) FrictionInfoWindow()->close();
        CalculatorWindowDriver::TearDown();
    }

    // The launcher's tile 1, clicked.
    FrictionForm* Open() { return OpenTool(shell::Tool::FrictionFactor); }

    QString result() const { return text(QStringLiteral("TXT_FrictionFactor")); }
    QStringList entries(const QString& name) const {
        QStringList all;
        for (int i = 0; i < list(name)->count(); ++i) all << list(name)->itemText(i);
        return all;
    }
    // Chooses a menu item and checks a marked item took the mark.
    void choose(const QString& name) {
        CalculatorWindowDriver::choose(name);
        if (item(name)->isCheckable()) {
            EXPECT_TRUE(item(name)->isChecked()) << qPrintable(name);
        }
    }
    bool calculateEnabled() const { return button(QStringLiteral("BTN_Calculate"))->isEnabled(); }

    // A 4-inch schedule 40 pipe at Re 3e5: eps 0.0018 in, D 102.26 mm, f 0.0179.
    void CalculateExplicitCase() {
        enter("TXT_Reynolds", "300000");
        enter("TXT_Roughness", "0.0018");
        pick("CMB_Roughness", "inches");
        enter("TXT_Diameter", "102.26");
        click("BTN_Calculate");
        ASSERT_EQ(result(), "0.0179");
    }
};

}  // namespace kaw::calculators::testing
