// The heat-transfer calculators opened from the launcher and tried as a new user tries them:
// boxes emptied and typed again, entries at the edge of what a box takes.
#include "heattransfer/ui/ZORO_Condensation.h"
#include "heattransfer/ui/tests/HeatTransferFixture.h"

namespace kaw::heattransfer::testing {
namespace {

class CondensationTrial : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        click(child<QPushButton>(menu, "CondButton"));
        w = static_cast<ZORO_Condensation*>(CalculatorWindow(Calculator::Condensation));
        ASSERT_TRUE(w && w->isVisible());
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        messages.clear();
    }
    void enter(QLineEdit* box, const QString& text) {
        type(box, text);
        leaveTo(w->ShowButton);
    }
    ZORO_Condensation* w = nullptr;
};

// Saturated steam at 212 F on a vertical plate 0.1 ft high at 200 F, the properties typed in.
// Nusselt's laminar film, h = 0.943 [rho_l (rho_l - rho_v) g hfg' k^3 / (mu L dT)]^1/4 with
// hfg' = hfg + 3/8 cp dT (g in ft/hr^2, mu in lbm/ft-hr): 3020.9 Btu/hr-ft2-F.
TEST_F(CondensationTrial, SuperheatEmptiedAndTypedAgainAsZeroIsKept) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    ASSERT_TRUE(platform::testing::ChooseOption(w->CylsAndSphere));
    choose(w->HTCoefficientList, QStringLiteral("Vertical Plate Condensing, Wall Temp Constant"));
    const std::pair<QLineEdit*, const char*> inputs[] = {
        {w->InputCharLength, "0.1"},     {w->InputTsat, "212"},      {w->InputWallTemperature, "200"},
        {w->InputThermalConductivity, "0.393"}, {w->InputSpecificHeat, "1"}, {w->InputViscosity, "0.70"},
        {w->InputHfg, "970.3"},          {w->InputDensity, "59.9"},  {w->InputDensityVapor, "0.0373"},
        {w->InputSpecificHeatVapor, "0.48"},
    };
    for (const auto& [box, text] : inputs) enter(box, QString::fromLatin1(text));
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    // The superheat box is emptied on the way and 0 (or -0) typed into it again.
    for (const char* zero : {"0", "-0"}) {
        enter(w->InputFluidTemperature, QString());
        enter(w->InputFluidTemperature, QString::fromLatin1(zero));
        ASSERT_EQ(w->InputFluidTemperature->text(), QString::fromLatin1(zero));
        ASSERT_TRUE(w->CalcButton->isEnabled()) << zero;
        messages.clear();
        click(w->CalcButton);
        EXPECT_EQ(messages.count(), 0) << zero << ": " << messages.last().text.toStdString();
        EXPECT_NEAR(HT.CoefficientValue.Number(), 3020.9, 3020.9 * 1e-3) << zero;
        EXPECT_FALSE(w->HTCoeffValue->text().isEmpty()) << zero;
    }
}

}  // namespace
}  // namespace kaw::heattransfer::testing
