// The external-flow calculator opened from the launcher and the heat-transfer menu, driven as a
// person drives it: fluids, typed and looked-up properties, correlations, Calculate with its
// prompts, graph, print, the way back to the menu and the steam library.
#include "heattransfer/ui/tests/HeatTransferFixture.h"

#include "heattransfer/ui/CalculatorPrintout.h"
#include "heattransfer/ui/ZORO_ForConEx.h"
#include "heattransfer/ui/ZORO_HeatGraph.h"
#include "heattransfer/ui/ZORO_PrintSetup.h"
#include "heattransfer/ui/ZORO_Velocity.h"
#include "platform/Grid.h"
#include "platform/LinePrinter.h"
#include "platform/testing/PdfPages.h"
#include "shell/Global.h"
#include "steamlib/SteamLoader.h"

#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>

#include <functional>

namespace kaw::heattransfer::testing {
namespace {

// Drives the external-flow calculator through its own widgets and compares the displayed text, the
// shared HT values and the recorded messages with worked results. A fresh window is opened for
// each test through the menu button. The helpers then type text and move the focus on, because a
// box is read when it loses focus. TypedGas() sets up a state with round numbers, Re 1E+04 and Pr
// 0.7, so that expected Nusselt numbers can be worked out by hand. Messages and prompts are
// answered from queues filled before the click that raises them, and message counts start from the
// last messages.clear().
class ExternalWindow : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        Open();
        messages.clear();
    }
    // Called by SetUp() and again in tests that leave the window, so it resets w each time. A
    // failed ASSERT here returns only from Open(), not from the test that called it.
    void Open() {
        w = OpenFromMenu<ZORO_ForConEx>("FCExternalButton", Calculator::ExternalFlow);
        ASSERT_NE(w, nullptr);
    }
    // Types each text into its box and leaves it for the next one.
    void enter(std::initializer_list<std::pair<QLineEdit*, const char*>> entries) {
        // The focus has to move to a different box for the entry to be taken, so the
        // characteristic length hands over to the velocity and any other box to the characteristic
        // length. Entries are taken in list order.
        for (const auto& [box, text] : entries) {
            type(box, QString::fromLatin1(text));
            leaveTo(w->InputCharLength == box ? static_cast<QWidget*>(w->InputVelocity) : w->InputCharLength);
        }
    }
    // A typed-in gas at Re 1E+04 and Pr 0.7 (rho 1, V 10 ft/s, L 1 ft, mu 3.6, cp 0.7, k 3.6),
    // wall and bulk at 100 F so that the gas correction is 1.
    void TypedGas() {
        // The fluid is chosen first because a table gas keeps the property boxes read-only; only a
        // User Input fluid lets density, viscosity, specific heat and conductivity be typed.
        pick(w->FluidOptions, QStringLiteral("User Input-Gas"));
        enter({{w->InputWallTemperature, "100"}, {w->InputFluidTemperature, "100"}, {w->InputCharLength, "1"},
               {w->InputVelocity, "10"}, {w->InputDensity, "1"}, {w->InputViscosity, "3.6"}, {w->InputSpecificHeat, "0.7"},
               {w->InputThermalConductivity, "3.6"}});
        // Re = 3600 x 1 x 10 x 1 / 3.6 = 1E+04, the 3600 turning ft/s into ft/hr to match
        // viscosity in lbm/hr/ft. Pr = 0.7 x 3.6 / 3.6 = 0.7. Later expected values rest on these
        // two numbers, so changing an input here changes them too.
        ASSERT_EQ(w->GroupValue->text(), QStringLiteral("1.000E+04"));
        ASSERT_EQ(w->InputPrandtl->text(), QStringLiteral("7.000E-01"));
    }
    // The geometry option goes first: the correlation list is empty while neither option is
    // checked, so there would be no title to choose.
    void Correlation(QRadioButton* option, const QString& title) {
        ASSERT_TRUE(platform::testing::ChooseOption(option));
        choose(w->HTCoefficientList, title);
    }

    // Points at the window the last Open() returned. Closing the window unloads it, after which
    // this must not be used until Open() has run again.
    ZORO_ForConEx* w = nullptr;
};

TEST_F(ExternalWindow, OpensFreshWithAirAtOneAtmosphereAndNothingCalculated) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZORO External Flow"));
    EXPECT_EQ(w->objectName(), QStringLiteral("ZORO_ForConEx"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(w->FluidOptions->count(), 18);
    EXPECT_EQ(w->FluidOptions->currentText(), QStringLiteral("Air"));
    EXPECT_EQ(w->InputPressure->text(), QStringLiteral("14.7"));
    EXPECT_EQ(w->PressureUnitsConverter->currentText(), QStringLiteral("lbf/in^2"));
    // Compared with the float literal because the pressure is held to single precision: 14.7f
    // widened to double is about 14.6999998, which EXPECT_DOUBLE_EQ would not accept as equal to
    // 14.7.
    EXPECT_DOUBLE_EQ(HT.FluidPressureValue.Number(), 14.7f);
    for (platform::ComboBox* list : {w->CharLenghtUnitsConverter, w->VelocityUnits, w->TemperatureUnitsConverter, w->HUnitsConversion,
                                     w->ThermalConductivityUnits, w->SpecificHeatUnits, w->ViscosityUnits, w->DensityUnits})
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
    EXPECT_EQ(w->VelocityUnits->currentText(), QStringLiteral("ft/sec"));
    EXPECT_EQ(w->HTCoefficientList->count(), 0);
    EXPECT_FALSE(w->FlatPlate->isChecked());
    EXPECT_FALSE(w->CylsAndSphere->isChecked());
    for (QLabel* display : {w->HTCoeffValue, w->NusseltValue, w->InputPrandtl, w->GroupValue}) EXPECT_TRUE(display->text().isEmpty());
    for (QPushButton* b : {w->CalcButton, w->GraphResultsButton, w->PrintButton}) EXPECT_FALSE(b->isEnabled());
    // Row 0 of the grid holds the headings and rows 1 to 100 the sweep, so an empty row 100 shows
    // that no sweep has been written. The leading blanks are part of the heading text.
    EXPECT_EQ(w->ResultsGrid->Text(0, 0), QStringLiteral("     Re"));
    EXPECT_EQ(w->ResultsGrid->Text(0, 1), QStringLiteral("      Nu"));
    EXPECT_EQ(w->ResultsGrid->Text(0, 2), QStringLiteral("  h (Btu/hr/ft^2/F)"));
    EXPECT_TRUE(w->ResultsGrid->Text(100, 2).isEmpty());
    // A table gas: pressure and properties locked, the property step available.
    EXPECT_TRUE(w->InputPressure->isReadOnly());
    EXPECT_FALSE(w->PressureUnitsConverter->isEnabled());
    EXPECT_TRUE(w->InputDensity->isReadOnly());
    EXPECT_FALSE(w->DensityUnits->isEnabled());
    EXPECT_TRUE(w->CalculatePropertiesButton->isEnabled());
    EXPECT_FALSE(w->InputVelocity->isReadOnly());
    // Saves a picture only when the environment variable names a directory; an ordinary run skips
    // this and writes nothing.
    if (const QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        w->grab().save(dir + QStringLiteral("/heattransfer_external_flow.png"));
    }
}

TEST_F(ExternalWindow, AHeaderLineIsRefusedAndTheFluidBeforeItStays) {
    // Water opens the pressure box that Air keeps locked. Typing 100 there gives the test a value
    // that differs from the 14.7 default, so a reset caused by the refused header would show.
    choose(w->FluidOptions, QStringLiteral("Water"));
    EXPECT_FALSE(w->InputPressure->isReadOnly());
    type(w->InputPressure, QStringLiteral("100"));
    leaveTo(w->InputWallTemperature);
    messages.clear();
    // The leading blank belongs to the list entry, and the same blank comes back at the start of
    // the expected message.
    pick(w->FluidOptions, QStringLiteral(" LIQUIDS..."));
    ASSERT_EQ(messages.count(), 1);
    const QString headerMessage =
        QStringLiteral(" LIQUIDS... is a descriptive header, and is not a valid fluid choice.  Please re-select fluid.");
    EXPECT_EQ(messages.last().text, headerMessage);
    EXPECT_EQ(messages.last().title, QStringLiteral("Invalid Fluid or Gas Selection"));
    EXPECT_EQ(messages.last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(w->InputPressure->text(), QStringLiteral("100"));
    EXPECT_FALSE(w->InputPressure->isReadOnly());
    // The property step has nothing to look up for a header: the header message again.
    messages.clear();
    click(w->CalculatePropertiesButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, headerMessage);
    // A real fluid afterwards starts again at one atmosphere.
    choose(w->FluidOptions, QStringLiteral("User Input-Liquid"));
    EXPECT_EQ(w->InputPressure->text(), QStringLiteral("14.7"));
    EXPECT_EQ(HT.FluidPhaseText.Text(), QStringLiteral("Liquid"));
    EXPECT_FALSE(w->InputDensity->isReadOnly());
    EXPECT_FALSE(w->CalculatePropertiesButton->isEnabled());
}

TEST_F(ExternalWindow, TypedPropertiesGiveTheReynoldsAndPrandtlNumbers) {
    choose(w->FluidOptions, QStringLiteral("User Input-Liquid"));
    enter({{w->InputCharLength, "1"}, {w->InputVelocity, "10"}, {w->InputDensity, "62.4"}, {w->InputViscosity, "2.42"}});
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("9.283E+05"));  // 3600 x 1 x 10 x 62.4 / 2.42
    EXPECT_FALSE(w->CalcButton->isEnabled());                      // no Prandtl number yet
    enter({{w->InputSpecificHeat, "1"}, {w->InputThermalConductivity, "0.35"}});
    EXPECT_EQ(w->InputPrandtl->text(), QStringLiteral("6.914E+00"));  // 1 x 2.42 / 0.35
    EXPECT_TRUE(w->CalcButton->isEnabled());
    // The typed text stays as typed; a unit choice reads it again in that unit.
    EXPECT_EQ(w->InputVelocity->text(), QStringLiteral("10"));
    // Re-reading the typed 1 as inches stores 1/12 ft, so Re falls from 9.283E+05 to 9.283E+05 /
    // 12 = 7.736E+04. The stored length is in feet whatever unit is shown.
    choose(w->CharLenghtUnitsConverter, QStringLiteral("in"));
    EXPECT_NEAR(w->Value(w->InputCharLength), 1.0 / 12, 1e-7);
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("7.736E+04"));

    // Refusals: the box's own message, the text kept, the stored value as it was.
    struct Refusal {
        QLineEdit* box;
        const char* typed;
        const char* message;
        const char* title;
    };
    // The first refusal below expects the word Diameter, which the message uses only because this
    // option is checked before the loop.
    ASSERT_TRUE(platform::testing::ChooseOption(w->CylsAndSphere));  // the length is now a diameter
    const Refusal refusals[] = {
        {w->InputCharLength, "0", "Diameter invalid, zero, or negative value entry.  Please re-enter non-zero and positive value.", "INPUT ERROR"},
        {w->InputDensity, "-3", "Invalid density value, zero, or negative value entry.  Please re-enter non-zero and positive value.", "INPUT ERROR"},
        {w->InputPressure, "abc", "Absolute pressure entry invalid, zero, or negative.  Please re-enter non-zero and positive value.", "INPUT ERROR"},
        {w->InputFluidTemperature, "0", "Invalid fluid temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero and positive value.", "Input Error"},
        // Beyond single precision, which the boxes are read to.
        {w->InputVelocity, "1e39", "Invalid velocity, zero, or negative value entry.  Please re-enter non-zero and positive value.", "INPUT ERROR"},
        {w->InputFluidTemperature, "1e39", "Invalid fluid temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero and positive value.", "Input Error"},
    };
    for (const Refusal& r : refusals) {
        messages.clear();
        // Taken before typing so that the stored value can be compared afterwards: a refused entry
        // stays visible in the box, but the working value must still be the earlier one.
        const Variant before = w->Working(r.box);
        type(r.box, QString::fromLatin1(r.typed));
        leaveTo(r.box == w->InputCharLength ? static_cast<QWidget*>(w->InputVelocity) : w->InputCharLength);
        ASSERT_EQ(messages.count(), 1) << r.typed;
        EXPECT_EQ(messages.last().text, QString::fromLatin1(r.message));
        EXPECT_EQ(messages.last().title, QString::fromLatin1(r.title));
        EXPECT_EQ(r.box->text(), QString::fromLatin1(r.typed));
        // The focus returns to the refused box even though the test has just moved it elsewhere,
        // so the user can correct the entry in place.
        EXPECT_TRUE(r.box->hasFocus());
        EXPECT_EQ(w->Working(r.box).Text(), before.Text());
        // Without a valid text here, the next pass would leave this box with the refused entry
        // still in it and raise a second message, breaking the count of one.
        r.box->setText(QStringLiteral("1"));  // taken when the next box is entered
    }
}

// Under SI units Velocity Help lists meters/sec first: 6.096 m/s typed there is 20 ft/s, which
// Use writes into the calculator's box beside ft/sec, doubling the Reynolds number.
TEST_F(ExternalWindow, VelocityHelpUnderSIUnitsHandsBackFeetPerSecond) {
    UnitSystem si(units::usSI);
    TypedGas();
    QString unit, result;
    // The driver is installed before the click because a modal dialog holds the click until it
    // closes. A failed ASSERT inside it leaves only the lambda; unit and result then stay empty
    // and fail the checks below.
    SetModalDriver([&](QDialog& d) {
        auto* help = qobject_cast<ZORO_Velocity*>(&d);
        ASSERT_NE(help, nullptr) << d.objectName().toStdString();
        QApplication::setActiveWindow(help);
        EXPECT_TRUE(help->TXT_Flow[0]->text().isEmpty()) << "the external calculator hands the dialog no velocity";
        unit = help->CMB_Flow[0]->currentText();
        // 6.096 / 0.3048 = 20 ft/s. The dialog's result is in ft/s although the entry is in m/s,
        // so the calculator can take the number without changing its own unit list.
        type(help->TXT_Flow[0], QStringLiteral("6.096"));
        result = help->LBL_Velocity->text();
        click(help->BTN_Use);
    });
    click(w->AssistButton);
    // Cleared at once because the lambda holds references to this test's local variables.
    SetModalDriver({});
    EXPECT_EQ(unit, QStringLiteral("meters/sec"));
    EXPECT_EQ(result, QStringLiteral("2.000E+01"));
    EXPECT_EQ(w->InputVelocity->text(), QStringLiteral("20"));
    EXPECT_EQ(w->VelocityUnits->currentText(), QStringLiteral("ft/sec"));
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("2.000E+04"));  // 3600 x 1 x 20 x 1 / 3.6
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
}

TEST_F(ExternalWindow, AirPropertiesComeFromTheTableAtTheBulkTemperature) {
    ASSERT_TRUE(platform::testing::ChooseOption(w->FlatPlate));
    // Wall and bulk differ so that the table row used can be told apart: the values expected below
    // belong to the bulk 100 F, not to the wall 200 F.
    enter({{w->InputWallTemperature, "200"}, {w->InputFluidTemperature, "100"}});
    click(w->CalculatePropertiesButton);
    EXPECT_EQ(messages.count(), 0);
    // The air table's 100 F row.
    EXPECT_EQ(w->InputDensity->text(), QStringLiteral("7.100E-02"));
    EXPECT_EQ(w->InputSpecificHeat->text(), QStringLiteral("2.400E-01"));
    EXPECT_EQ(w->InputViscosity->text(), QStringLiteral("4.644E-02"));
    EXPECT_EQ(w->InputThermalConductivity->text(), QStringLiteral("1.540E-02"));
    // Follows from the values above: 0.24 x 0.04644 / 0.0154 = 0.7237.
    EXPECT_EQ(w->InputPrandtl->text(), QStringLiteral("7.237E-01"));
    EXPECT_EQ(HT.FluidPhaseText.Text(), QStringLiteral("Gas"));
    EXPECT_TRUE(w->GroupValue->text().isEmpty());  // no velocity yet
    // Calculate becomes available once the Prandtl number is known, even while the Reynolds number
    // is missing. That is why the click below can still find the length empty and has to ask for
    // it.
    EXPECT_TRUE(w->CalcButton->isEnabled());
    EXPECT_TRUE(w->CalcButton->hasFocus());
    // Calculate without a length: asked for by the correlation's name of it.
    click(w->CalcButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Please enter Plate length and verify units are correct before calculating properties."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Help .... Input Needed"));
    EXPECT_TRUE(w->InputCharLength->hasFocus());

    // Leaving the fluid temperature withdraws the properties.
    type(w->InputFluidTemperature, QStringLiteral("150"));
    leaveTo(w->InputCharLength);
    EXPECT_TRUE(w->InputDensity->text().isEmpty());
    EXPECT_TRUE(HT.FluidDensityValue.IsEmpty());
    EXPECT_FALSE(w->CalcButton->isEnabled());
}

TEST_F(ExternalWindow, InclinedCylinderAsksTheAngleAndCalculatesGraphsAndPrints) {
    Correlation(w->CylsAndSphere, QStringLiteral("Inclined Wire, Cylinder, Tube in Crossflow"));
    TypedGas();
    EXPECT_EQ(w->CharacteristicLengthLabel->text(), QStringLiteral("Diameter"));
    EXPECT_TRUE(w->GeometryImage[4]->isVisible());
    EXPECT_FALSE(w->GeometryImage[4]->pixmap().isNull());
    EXPECT_FALSE(w->GeometryImage[2]->isVisible());
    // 19.9 is refused (OK: asked again with 0), 20 is taken.
    messages.queueInput(QStringLiteral("19.9"));
    messages.queueAnswer(platform::AnswerOk);
    messages.queueInput(QStringLiteral("20"));
    click(w->CalcButton);
    ASSERT_EQ(messages.prompts().size(), 2);
    EXPECT_EQ(messages.prompts()[0].title, QStringLiteral("Angle Needed"));
    EXPECT_EQ(messages.prompts()[0].defaultText, QStringLiteral(" 90"));
    EXPECT_EQ(messages.prompts()[1].defaultText, QStringLiteral(" 0"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Invalid Angle Input"));
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The input angle of  19.9 degrees is outside")));
    // Gnielinski's cylinder on pi d/2 at Re_d 1E+04, Pr 0.7: 104.41; the angle factor at 20 deg is 0.50.
    const double nu = 0.5 * 104.4085781;
    EXPECT_EQ(w->NusseltValue->text(), Sci(nu));
    // The coefficient uses half the circumference as its length, not the diameter: 52.204 x 3.6 /
    // 1.5708 gives about 119.6 Btu/hr/ft^2/F. Dividing by the diameter of 1 ft would give about
    // 188.
    EXPECT_EQ(w->HTCoeffValue->text(), Sci(nu * 3.6 / (3.141593 / 2 * 1)));
    // The sweep runs from Re 0.01 in row 1 to 1.5E+04 in row 100, here 1.5 times the user's own
    // 1E+04.
    EXPECT_EQ(w->ResultsGrid->Text(1, 0), QStringLiteral("1.000E-02"));
    EXPECT_EQ(w->ResultsGrid->Text(100, 0), QStringLiteral("1.500E+04"));
    // Every sweep coefficient on the same length as the user's point.
    const double nu100 = HT.GraphNusseltValues.Value(100);
    EXPECT_NEAR(HT.GraphCoefficientValues.Value(100), nu100 * 3.6 / (3.141593 / 2), 1e-6 * nu100 * 3.6);
    EXPECT_TRUE(w->GraphResultsButton->isEnabled());
    EXPECT_TRUE(w->PrintButton->isEnabled());

    // The graph.
    click(w->GraphResultsButton);
    ASSERT_NE(HeatGraphWindow(), nullptr);
    EXPECT_TRUE(HeatGraphWindow()->isVisible());
    EXPECT_EQ(HT.CoefficientUnitText.Text(), QStringLiteral("Btu/hr/ft^2/F"));

    // The printout carries the angle under the velocity.
    for (int i = 0; i < 5; ++i) HT.PrintSectionFlags[i] = 1;
    const PrintedReport record(*w);
    QStringList lines;
    for (const auto& e : record.Page(1)) lines << e.text;
    // The entries are read by position after the velocity label: its value, the angle label, then
    // the angle. Printing anything between them breaks these checks. The ASSERT keeps a missing
    // label, index -1, from shifting the reads.
    const int velocity = lines.indexOf(QStringLiteral("Flow velocity "));
    ASSERT_GE(velocity, 0);
    EXPECT_EQ(lines[velocity + 1], QStringLiteral(" 10  (ft/sec)"));
    EXPECT_EQ(lines[velocity + 2], QStringLiteral("Cylinder to flow angle (deg)"));
    EXPECT_EQ(lines[velocity + 3], QStringLiteral("2.000E+01"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("external.pdf"));
    EXPECT_EQ(PrintEverySection(w->PrintButton, pdf), 2);
    EXPECT_EQ(messages.last().text, QStringLiteral("Print job sent to your printer."));

    // Cancel in the prompt gives 0, refused; Cancel there ends with nothing.
    messages.clear();
    // The false marks the prompt as cancelled. The window still holds results from the 20 degree
    // run, so the blank Nusselt number, empty grid row and disabled Print button show that an
    // abandoned calculation also removes the earlier answer.
    messages.queueInput(QString(), false);
    messages.queueAnswer(platform::AnswerCancel);
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_TRUE(w->NusseltValue->text().isEmpty());
    EXPECT_TRUE(w->ResultsGrid->Text(1, 0).isEmpty());
    EXPECT_FALSE(w->PrintButton->isEnabled());
}

TEST_F(ExternalWindow, TypedGasTakesItsOwnWallValuesNotThoseOfAnEarlierFluid) {
    // Air's wall state at 400 F would change the Whitaker viscosity ratio.
    enter({{w->InputWallTemperature, "400"}, {w->InputFluidTemperature, "100"}});
    click(w->CalculatePropertiesButton);
    ASSERT_FALSE(w->InputViscosity->text().isEmpty());
    Correlation(w->CylsAndSphere, QStringLiteral("Cylinder in Crossflow (Whitaker)"));
    TypedGas();
    click(w->CalcButton);
    // (0.4 Re^0.5 + 0.06 Re^0.67) Pr^0.4 with the viscosity ratio 1, Re 1E+04, Pr 0.7.
    EXPECT_EQ(w->NusseltValue->text(), Sci(59.58109741));
    EXPECT_TRUE(w->ReferenceText.contains(QStringLiteral("(visc|Tbulk / visc|Twall)^0.25")));
}

// Typed properties do not follow the temperatures or the pressure: a new wall or bulk
// temperature, pressure or unit of either blanks the results, but k, cp, mu and rho stay as typed
// with their groups, and Calculate answers at once.
TEST_F(ExternalWindow, TypedPropertiesStayThroughANewStateOfTheFluid) {
    Correlation(w->FlatPlate, QStringLiteral("Flat Plate T|wall = const"));
    TypedGas();
    QLineEdit* const properties[] = {w->InputThermalConductivity, w->InputSpecificHeat, w->InputViscosity, w->InputDensity};
    QStringList typed;
    for (QLineEdit* box : properties) typed << box->text();
    // The changes build on one another: the later passes still have the wall at 150, the bulk at
    // 120 and the pressure at 30, now read in the new units.
    const std::function<void()> changes[] = {
        [&] { enter({{w->InputWallTemperature, "150"}}); },
        [&] { enter({{w->InputFluidTemperature, "120"}}); },
        [&] { enter({{w->InputPressure, "30"}}); },
        [&] { choose(w->TemperatureUnitsConverter, QStringLiteral("C")); },
        [&] { choose(w->PressureUnitsConverter, QStringLiteral("atm")); },
    };
    int change = 0;
    for (const auto& make : changes) {
        SCOPED_TRACE(++change);
        // Each pass calculates first, since blanked results prove something only if there were
        // results to blank. The ASSERT at the end of the pass makes sure this click works next
        // time round.
        click(w->CalcButton);
        ASSERT_FALSE(w->HTCoeffValue->text().isEmpty());
        make();
        EXPECT_TRUE(w->HTCoeffValue->text().isEmpty());
        EXPECT_FALSE(w->PrintButton->isEnabled());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(properties[i]->text(), typed[i]) << properties[i]->objectName().toStdString();
        // The text alone could stay while the stored number was lost, so the stored density is
        // checked as well.
        EXPECT_DOUBLE_EQ(w->Value(w->InputDensity), 1);
        EXPECT_EQ(w->InputPrandtl->text(), QStringLiteral("7.000E-01"));
        EXPECT_EQ(w->GroupValue->text(), QStringLiteral("1.000E+04"));
        ASSERT_TRUE(w->CalcButton->isEnabled());
    }
}

TEST_F(ExternalWindow, TheUsersPointWarnsOnceAndTheSweepNever) {
    Correlation(w->FlatPlate, QStringLiteral("Flat Plate T|wall = const (Gnielinski)"));
    TypedGas();
    // 3600 x 1 x 0.005 x 1 / 3.6 = 5, below the correlation's range.
    enter({{w->InputVelocity, "0.005"}});  // Re 5
    EXPECT_TRUE(w->ReferenceText.startsWith(QStringLiteral(
        "Flat Plate T|wall = const (Gnielinski)\r\n\r\nRef: Hemisphere Handbook of Heat Exchanger Design, 1990. page 2.5.2-1,2\r\n")));
    messages.clear();
    click(w->CalcButton);
    // Exactly one message, although the same click also fills the 100 sweep rows. The filled last
    // row below shows that the warning does not stop the calculation.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Reynolds Number Outside Correlation Range"));
    EXPECT_FALSE(w->ResultsGrid->Text(100, 1).isEmpty());
    // A coefficient unit re-runs the calculation in that unit.
    const double h = HT.CoefficientValue.Number();
    messages.clear();
    choose(w->HUnitsConversion, QStringLiteral("W/cm^2/C"));
    EXPECT_EQ(w->HTCoeffValue->text(), Sci(h / 1761));
    EXPECT_EQ(w->ResultsGrid->Text(0, 2), QStringLiteral("  h (W/cm^2/C)"));
}

TEST_F(ExternalWindow, ReturnKeepsTheWindowAndTheCloseBoxOpensItFresh) {
    Correlation(w->FlatPlate, QStringLiteral("Flat Plate T|wall = const"));
    TypedGas();
    click(w->CalcButton);
    ASSERT_FALSE(w->NusseltValue->text().isEmpty());
    const QString nusselt = w->NusseltValue->text();
    click(w->ReturnButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(menu->isVisible());
    // Kept to show that Return only hides the window: the second Open() must give the same object
    // with its results, entries and fluid intact.
    ZORO_ForConEx* before = w;
    Open();
    EXPECT_EQ(w, before);
    EXPECT_EQ(w->NusseltValue->text(), nusselt);
    EXPECT_EQ(w->InputVelocity->text(), QStringLiteral("10"));
    EXPECT_EQ(w->FluidOptions->currentText(), QStringLiteral("User Input-Gas"));

    // The close box: the graph goes, the menu comes back, the window is unloaded.
    click(w->GraphResultsButton);
    ASSERT_NE(HeatGraphWindow(), nullptr);
    w->close();
    // Lets events posted by the close be handled before the checks. From here w points to an
    // unloaded window, so nothing may go through it until Open() sets it again.
    QCoreApplication::processEvents();
    EXPECT_EQ(HeatGraphWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(CalculatorWindow(Calculator::ExternalFlow), nullptr);
    Open();
    EXPECT_EQ(w->FluidOptions->currentText(), QStringLiteral("Air"));
    EXPECT_TRUE(w->InputVelocity->text().isEmpty());
}

TEST_F(ExternalWindow, ContextHelpNamesTheQuantityAndTheUnitOfTheMoment) {
    ASSERT_TRUE(platform::testing::ChooseOption(w->CylsAndSphere));
    // Together with the cylinder option this moves both variable parts of the first message,
    // diameter for the length and mm for the unit, away from what a fresh window shows.
    choose(w->CharLenghtUnitsConverter, QStringLiteral("mm"));
    const struct {
        QWidget* control;
        const char* text;
    } cases[] = {
        {w->InputCharLength, "Enter the diameter with units of (mm) .... or enter the value and click on the units list to select the desired units."},
        {w->InputWallTemperature, "Enter the wall temperature with units of (F) .... or enter the value and click on the units list to select the desired units."},
        {w->InputThermalConductivity, "Enter the thermal conductivity with units of (Btu/hr/ft/F) .... or enter the value and click on the units list to select the desired units."},
    };
    for (const auto& c : cases) {
        messages.clear();
        c.control->setFocus();
        // The help answers to the release of F1, not the press, and the control needs the focus
        // first.
        QTest::keyRelease(c.control, Qt::Key_F1);
        ASSERT_EQ(messages.count(), 1) << c.text;
        EXPECT_EQ(messages.last().text, QString::fromLatin1(c.text));
        EXPECT_EQ(messages.last().title, QStringLiteral("Help Information Requested"));
    }
    messages.clear();
    w->InputVelocity->setFocus();
    QTest::keyRelease(w->InputVelocity, Qt::Key_F1);
    ASSERT_EQ(messages.count(), 1);
    // The velocity box has a help text of its own, which ends by pointing to the conversion from
    // mass flux, so it is checked apart from the table above.
    EXPECT_TRUE(messages.last().text.endsWith(QStringLiteral("mass flux and pipe geometry to velocity.")));
}

class SteamProperties : public ExternalWindow {
protected:
    // Chooses the named fluid, Water or Steam, sets both temperatures and runs the look-up.
    // Messages are cleared just before the click, so the counts in the tests cover the look-up
    // alone.
    void Water(const char* fluid, const char* wall, const char* bulk) {
        choose(w->FluidOptions, QString::fromLatin1(fluid));
        enter({{w->InputWallTemperature, wall}, {w->InputFluidTemperature, bulk}});
        messages.clear();
        click(w->CalculatePropertiesButton);
    }
};

TEST_F(SteamProperties, WaterAndSteamDifferOnlyInThePhase) {
    Water("Water", "120", "100");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(HT.FluidPhaseText.Text(), QStringLiteral("Liquid"));
    // Compressed water at 14.7 psia, 100 F: 62.00 lbm/ft^3 (steam tables, v = 0.01613 ft^3/lbm).
    EXPECT_NEAR(HT.FluidDensityValue.Number(), 62.0, 0.05);
    const QString density = w->InputDensity->text(), viscosity = w->InputViscosity->text();
    // The same state is asked for under the other name. At 14.7 psia and 100 F the tables give
    // liquid, so the equal density shows that the choice sets the phase text and leaves the
    // looked-up properties alone.
    Water("Steam", "120", "100");
    EXPECT_EQ(HT.FluidPhaseText.Text(), QStringLiteral("Gas"));
    EXPECT_EQ(w->InputDensity->text(), density);
    EXPECT_EQ(w->InputViscosity->text(), viscosity);
}

TEST_F(SteamProperties, AFailedWallLookUpStopsWithTheSteamTableMessage) {
    // The bulk at 100 F could be looked up, yet the density box must stay empty: a failure at the
    // wall leaves no half-filled set of properties behind.
    Water("Water", "2000", "100");  // above the library's 1500 F
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Error in Water/Steam Tables"));
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("An error occurred in the water/steam table routine.")));
    EXPECT_TRUE(w->InputDensity->text().isEmpty());
    EXPECT_TRUE(w->WallViscosityValue.IsEmpty());
}

TEST_F(SteamProperties, AMissingLibraryIsReportedWithItsPath) {
    QTemporaryDir empty;
    const QByteArray saved = qgetenv("KAW_PROGRAM_DIR");
    qputenv("KAW_PROGRAM_DIR", empty.path().toLocal8Bit());
    // The reset makes the loader search again under the changed directory instead of keeping what
    // an earlier test loaded. The second reset, after the variable is put back, keeps the failed
    // search from reaching later tests.
    steam::ResetSteamLibraryForTesting();
    Water("Water", "120", "100");
    // Put back before the first ASSERT, because a failing ASSERT returns from the test and would
    // leave later tests pointing at the empty directory.
    qputenv("KAW_PROGRAM_DIR", saved);
    steam::ResetSteamLibraryForTesting();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains(QDir::toNativeSeparators(QDir(empty.path()).filePath(steam::kSteamLibraryFileName))))
        << messages.last().text.toStdString();
    EXPECT_TRUE(w->InputDensity->text().isEmpty());
    EXPECT_FALSE(w->CalcButton->isEnabled());
}

}  // namespace
}  // namespace kaw::heattransfer::testing
