#include "heattransfer/ui/ZORO_Condensation.h"
#include "heattransfer/ui/tests/HeatTransferFixture.h"

namespace kaw::heattransfer::testing {
namespace {

class CondensationWindow : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        QPushButton* button = menu->findChild<QPushButton*>(QStringLiteral("CondButton"));
        ASSERT_TRUE(button && button->isEnabled());
        click(button);
        w = static_cast<ZORO_Condensation*>(CalculatorWindow(Calculator::Condensation));
        ASSERT_TRUE(w && w->isVisible());
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        messages.clear();
    }
    ZORO_Condensation* w = nullptr;
};

TEST_F(CondensationWindow, OpensFromTheMenu) {
    EXPECT_EQ(w->objectName(), QStringLiteral("ZORO_Condensation"));
    EXPECT_EQ(w->FluidOptions->currentText(), QStringLiteral("Steam/Water"));
    EXPECT_EQ(w->InputFluidTemperature->text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace kaw::heattransfer::testing
