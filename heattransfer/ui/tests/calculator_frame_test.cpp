// The calculator frame through a small test calculator: typed entries, refused entries, unit
// changes, the groups, the Enter key and the results.
#include "heattransfer/ui/tests/HeatTransferFixture.h"

#include "platform/Grid.h"

namespace kaw::heattransfer::testing {
namespace {

using Frame = TestCalculatorWindow;

// An entry is committed when its box loses focus, so the test moves to the viscosity box before it
// looks. 12.5 then reads 1.250E+01, and the same number must be in both the frame's own value and
// the shared HT field bound to this box.
TEST_F(Frame, AnAcceptedEntryIsRewrittenInScientificFormAndStored) {
    type(w->rho.box, QStringLiteral("12.5"));
    leaveTo(w->mu.box);
    EXPECT_EQ(w->rho.box->text(), QStringLiteral("1.250E+01"));
    EXPECT_DOUBLE_EQ(w->Value(w->rho.box), 12.5);
    EXPECT_DOUBLE_EQ(HT.FluidDensityValue.Number(), 12.5);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Frame, ARefusedEntryKeepsItsTextAndTheStoredValueAndTakesTheFocusBack) {
    // A good value goes in first, so that the check for 2 after each refusal shows the stored
    // value survived rather than that nothing was ever stored.
    type(w->rho.box, QStringLiteral("2"));
    leaveTo(w->mu.box);
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-3")}) {
        // Cleared on each pass, so the count of one below belongs to this entry alone.
        messages.clear();
        type(w->rho.box, typed);
        leaveTo(w->mu.box);
        ASSERT_EQ(messages.count(), 1) << typed.toStdString();
        EXPECT_EQ(messages.last().title, QStringLiteral("INPUT ERROR"));
        EXPECT_EQ(messages.last().icon, platform::Icon::Exclamation);
        EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Invalid density value")));
        EXPECT_EQ(w->rho.box->text(), typed);
        // The focus was sent to the viscosity box, so finding it here means the refusal pulled it
        // back.
        EXPECT_TRUE(w->rho.box->hasFocus());
        EXPECT_DOUBLE_EQ(w->Value(w->rho.box), 2);
    }
}

TEST_F(Frame, AnotherUnitReReadsTheTypedNumberWithoutConvertingIt) {
    type(w->rho.box, QStringLiteral("1000"));
    leaveTo(w->mu.box);
    choose(w->rho.units, QStringLiteral("kg/m^3"));
    EXPECT_EQ(w->rho.box->text(), QStringLiteral("1.000E+03"));
    // Only the stored value changes with the unit: the box still reads 1000, now taken as kg/m^3,
    // which gives 1000 × 0.06242828676117 = 62.428 in the unit the frame stores.
    EXPECT_DOUBLE_EQ(w->Value(w->rho.box), 1000 * 0.06242828676117);
    EXPECT_NEAR(HT.FluidDensityValue.Number(), 62.42828676117, 1e-9);

    // Temperatures by formula: 100 C is 212 F.
    type(w->InputWallTemperature, QStringLiteral("100"));
    leaveTo(w->InputFluidTemperature);
    choose(w->TemperatureUnitsConverter, QStringLiteral("C"));
    EXPECT_NEAR(w->Value(w->InputWallTemperature), 212, 1e-9);
}

TEST_F(Frame, PrandtlFollowsItsInputsAndEnablesCalculate) {
    type(w->k.box, QStringLiteral("0.5"));
    // Typing here takes the focus from the conductivity box and so commits 0.5; only the last box
    // typed into needs leaveTo.
    type(w->cp.box, QStringLiteral("1"));
    leaveTo(w->mu.box);
    // Two of the three inputs are not enough: the group stays empty, and Calculate is off because
    // the test calculator enables it from the Prandtl text.
    EXPECT_TRUE(w->InputPrandtl->text().isEmpty());
    EXPECT_FALSE(w->CalcButton->isEnabled());
    type(w->mu.box, QStringLiteral("2"));
    leaveTo(w->rho.box);
    // Specific heat × viscosity / conductivity: 1 × 2 / 0.5 = 4.
    EXPECT_EQ(w->InputPrandtl->text(), QStringLiteral("4.000E+00"));
    EXPECT_DOUBLE_EQ(HT.PrandtlResult.Number(), 4);
    EXPECT_TRUE(w->CalcButton->isEnabled());
    // Emptying an input empties the group.
    type(w->mu.box, QString());
    leaveTo(w->rho.box);
    EXPECT_TRUE(w->InputPrandtl->text().isEmpty());
    // The stored result must go back to empty along with the text, not keep the old 4.
    EXPECT_TRUE(HT.PrandtlResult.IsEmpty());
}

TEST_F(Frame, EnterMovesToTheNextTabIndexAndStopsAtALabel) {
    w->InputCharLength->setFocus();
    QTest::keyClick(w->InputCharLength, Qt::Key_Return);
    EXPECT_TRUE(w->CharLenghtUnitsConverter->hasFocus());
    // The conductivity list is followed by its caption label: the focus stays.
    w->k.units->setFocus();
    QTest::keyClick(w->k.units, Qt::Key_Return);
    EXPECT_TRUE(w->k.units->hasFocus());
    // A disabled control is skipped; after the last tab position comes position 0.
    w->InputPressure->setFocus();
    // The pressure list sits between the pressure box and the conductivity box in the tab order,
    // so disabling it makes the conductivity box the next stop.
    w->PressureUnitsConverter->setEnabled(false);
    QTest::keyClick(w->InputPressure, Qt::Key_Return);
    EXPECT_TRUE(w->k.box->hasFocus());
    w->ReturnButton->setFocus();
    QTest::keyClick(w->ReturnButton, Qt::Key_Return);
    EXPECT_TRUE(w->flatPlate->hasFocus());
    EXPECT_TRUE(w->isVisible());  // the key did not press the button
}

TEST_F(Frame, F1OnAControlShowsItsHelpWithTheUnitShown) {
    choose(w->rho.units, QStringLiteral("g/cm^3"));
    w->rho.box->setFocus();
    // The release alone is sent, and it is enough to bring up the help.
    QTest::keyRelease(w->rho.box, Qt::Key_F1);
    // Exactly one message also shows that choosing a unit beside an empty density box raised none.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Help Information Requested"));
    EXPECT_EQ(messages.last().icon, platform::Icon::Information);
    // The %1 in the help text bound to this box is filled with the unit chosen above.
    EXPECT_EQ(messages.last().text, QStringLiteral("Enter the fluid density with units of (g/cm^3) .... or enter the value and click on "
                                                   "the units list to select the desired units."));
    QTest::keyRelease(w->rho.units, Qt::Key_F1);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Click the down arrow in the current selection")));
}

TEST_F(Frame, CorrelationSetsTheTitleAndACoefficientUnitChangeRecalculates) {
    ASSERT_TRUE(platform::testing::ChooseOption(w->flatPlate));
    // Choosing the geometry also selects its first correlation, whose name follows the
    // calculator's prefix in the title.
    EXPECT_EQ(w->HTCoefficientList->currentText(), QStringLiteral("Laminar flow"));
    EXPECT_EQ(HT.CorrelationTitle.Text(), QStringLiteral("Forced Convection: Laminar flow"));
    EXPECT_TRUE(w->GeometryImage[0]->isVisible());
    EXPECT_FALSE(w->GeometryImage[0]->pixmap().isNull());
    EXPECT_TRUE(w->ReferenceText.startsWith(QStringLiteral("Laminar flow\r\n\r\nRef: Kreith, Principles of Heat Transfer, 3rd ed,")));
    // No properties were typed, so Prandtl is empty and the button would be off; click requires an
    // enabled one.
    w->CalcButton->setEnabled(true);
    click(w->CalcButton);
    EXPECT_EQ(w->HTCoeffValue->text(), QStringLiteral("1.761E+03"));
    EXPECT_EQ(w->ResultsGrid->Text(1, 0), QStringLiteral("1.000E+03"));
    EXPECT_TRUE(w->GraphResultsButton->isEnabled());
    choose(w->HUnitsConversion, QStringLiteral("W/cm^2/C"));
    // One calculation from the click and one from the unit change.
    EXPECT_EQ(w->calculations, 2);
    EXPECT_EQ(w->HTCoeffValue->text(), QStringLiteral("1.000E+00"));
    // The sweep gives 17.61 × i, so point 100 is 1761, and dividing by 1761 for the new unit gives
    // 1, as for the single coefficient above.
    EXPECT_DOUBLE_EQ(HT.GraphCoefficientValues.Value(100), 17.61 * 100 / 1761);
    EXPECT_EQ(w->ResultsGrid->Text(0, 2), QStringLiteral("  h (W/cm^2/C)"));
    // A new input blanks the results.
    type(w->rho.box, QStringLiteral("3"));
    leaveTo(w->mu.box);
    EXPECT_TRUE(w->HTCoeffValue->text().isEmpty());
    EXPECT_FALSE(w->GraphResultsButton->isEnabled());
}

}  // namespace
}  // namespace kaw::heattransfer::testing
