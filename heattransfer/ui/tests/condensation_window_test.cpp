// The condensation calculator driven as a user drives it, from the launcher's tile and the menu.
// Reference figures: water and steam from IAPWS-95 (python3-iapws) taken by the window's rules
// (film temperature, 3:1 wall-weighted viscosity, 5 °F enthalpy differences), and Nusselt's
// laminar film solution on a vertical plate with those properties.
#include "heattransfer/ui/ZORO_Condensation.h"
#include "heattransfer/ui/ZORO_HeatGraph.h"
#include "heattransfer/ui/ZORO_PrintSetup.h"
#include "heattransfer/ui/tests/HeatTransferFixture.h"
#include "platform/Grid.h"
#include "platform/testing/PdfPages.h"
#include "shell/Numbers.h"
#include "steamlib/SteamLoader.h"

#include <QCheckBox>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

namespace kaw::heattransfer::testing {
namespace {

using platform::testing::ChooseOption;

const QString kVerticalPlate = QStringLiteral("Vertical Plate Condensing, Wall Temp Constant");
const QString kSteamTitle = QStringLiteral("Error in Water/Steam Tables");

class CondensationWindow : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        QPushButton* button = menu->findChild<QPushButton*>(QStringLiteral("CondButton"));
        ASSERT_TRUE(button && button->isEnabled());
        click(button);
        w = static_cast<ZORO_Condensation*>(CalculatorWindow(Calculator::Condensation));
        ASSERT_TRUE(w && w->isVisible());
        ASSERT_FALSE(menu->isVisible());
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        messages.clear();
    }
    void TearDown() override {
        ZORO_Condensation::SetSteamCallForTesting({});
        HeatTransferWindows::TearDown();
    }
    // Types into a box and leaves it for a button, as a click elsewhere does.
    void enter(QLineEdit* box, const QString& text) {
        type(box, text);
        leaveTo(w->ShowButton);
    }
    // Vertical plate, 14.696 psia, wall 200 °F, L 0.1 ft, properties from the steam tables.
    void SteamPlateWithProperties() {
        ASSERT_TRUE(ChooseOption(w->CylsAndSphere));
        choose(w->HTCoefficientList, kVerticalPlate);
        ASSERT_EQ(w->CharacteristicLengthLabel->text(), QStringLiteral("Plate length"));
        enter(w->InputPressure, QStringLiteral("14.696"));
        enter(w->InputWallTemperature, QStringLiteral("200"));
        enter(w->InputCharLength, QStringLiteral("0.1"));
        click(w->CalculatePropertiesButton);
        ASSERT_TRUE(w->CalcButton->isEnabled());
    }
    // "User Input" water near 1 atm, saturated at 212 F on a wall at 200 F, and the length in the
    // unit shown.
    void TypeWaterNearOneAtmosphere(const char* length) {
        const std::pair<QLineEdit*, const char*> inputs[] = {
            {w->InputCharLength, length},           {w->InputTsat, "212"},        {w->InputWallTemperature, "200"},
            {w->InputThermalConductivity, "0.393"}, {w->InputSpecificHeat, "1"}, {w->InputViscosity, "0.70"},
            {w->InputHfg, "970.3"},                 {w->InputDensity, "59.9"},    {w->InputDensityVapor, "0.0373"},
            {w->InputSpecificHeatVapor, "0.48"},
        };
        for (const auto& [box, text] : inputs) enter(box, QString::fromLatin1(text));
    }
    static double Working(ZORO_Condensation* w, QLineEdit* box) { return w->Value(box); }

    ZORO_Condensation* w = nullptr;
};

TEST_F(CondensationWindow, SteamOnAVerticalPlateMatchesIapwsAndNusselt) {
    SteamPlateWithProperties();
    EXPECT_NEAR(w->SaturationTemperature().Number(), 211.954, 0.05);
    EXPECT_EQ(w->InputTsat->text(), shell::FormatByPicture(w->SaturationTemperature().Number(), QStringLiteral("####.##")));
    struct Expected {
        QLineEdit* box;
        double value;
        double tolerance;  // relative
    };
    const Expected properties[] = {
        {w->InputDensityVapor, 0.03731, 0.005}, {w->InputDensity, 59.976, 0.005}, {w->InputThermalConductivity, 0.3905, 0.005},
        {w->InputViscosity, 0.7193, 0.005},     {w->InputHfg, 970.11, 0.005},     {w->InputSpecificHeat, 1.0065, 0.005},
        {w->InputSpecificHeatVapor, 0.4953, 0.05},
    };
    for (const Expected& e : properties) {
        EXPECT_NEAR(Working(w, e.box), e.value, e.value * e.tolerance) << e.box->objectName().toStdString();
        EXPECT_EQ(e.box->text(), Sci(Working(w, e.box))) << e.box->objectName().toStdString();
        EXPECT_TRUE(e.box->isReadOnly());
    }
    EXPECT_EQ(HT.FluidPhaseText.Text(), QStringLiteral("WaterCondensation"));
    EXPECT_FALSE(w->InputPrandtl->text().isEmpty());

    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    const double h = HT.CoefficientValue.Number();
    EXPECT_NEAR(h, 2986.7, 2986.7 * 0.005);
    EXPECT_EQ(w->HTCoeffValue->text(), Sci(h));
    const double re = HT.ReynoldsResult.Number();
    EXPECT_EQ(w->GroupValue->text(), Sci(re));
    // The sweep from 10 to 1.5 Re, evenly spaced.
    ASSERT_GT(re, 20);
    EXPECT_DOUBLE_EQ(HT.GraphAbscissaValues.Value(1), 10);
    EXPECT_DOUBLE_EQ(HT.GraphAbscissaValues.Value(100), 1.5 * re);
    EXPECT_EQ(w->ResultsGrid->Text(100, 0), Sci(1.5 * re));
    EXPECT_EQ(HT.GraphPointCount, 1);  // the laminar Nu falls as the film thickens
    EXPECT_TRUE(w->GraphResultsButton->hasFocus());

    click(w->GraphResultsButton);
    ASSERT_NE(HeatGraphWindow(), nullptr);
    EXPECT_TRUE(HeatGraphWindow()->isVisible());

    // Another coefficient unit re-runs the calculation and shows h in it.
    const std::pair<const char*, double> units[] = {{"W/cm^2/C", 1761}, {"cal/sec/cm^2/C", 7376}, {"kcal/hr/m^2/C", 0.20489}};
    for (const auto& [unit, factor] : units) {
        choose(w->HUnitsConversion, QString::fromLatin1(unit));
        EXPECT_EQ(w->HTCoeffValue->text(), Sci(h / factor)) << unit;
        EXPECT_EQ(w->ResultsGrid->Text(0, 2), QStringLiteral("  h (") + QString::fromLatin1(unit) + QStringLiteral(")"));
        EXPECT_EQ(w->ResultsGrid->Text(1, 2), Sci(HT.GraphCoefficientValues.Value(1)));
        EXPECT_NEAR(HT.GraphCoefficientValues.Value(1) * factor, w->Value(w->InputThermalConductivity) * HT.GraphNusseltValues.Value(1) / 0.1,
                    1e-6 * h);
    }
    EXPECT_EQ(HeatGraphWindow(), nullptr);

    // Print with every section: reference, inputs, properties, results and the table.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("condensation.pdf"));
    EXPECT_EQ(PrintEverySection(w->PrintButton, pdf), 2);

    if (const QString shots = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        w->grab().save(shots + QStringLiteral("/condensation.png"));
    }
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow()) continue;
        EXPECT_GE(c->width(), c->minimumSizeHint().width() - 1) << c->objectName().toStdString();
    }
}

TEST_F(CondensationWindow, UserInputBoxesAndUnitLists) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    EXPECT_FALSE(w->InputPressure->isEnabled());
    EXPECT_FALSE(w->InputTsat->isReadOnly());
    EXPECT_TRUE(w->TemperatureUnitsConverter->isEnabled());

    enter(w->InputDensity, QStringLiteral("1000"));
    const QString densityText = w->InputDensity->text();
    choose(w->DensityUnits, QStringLiteral("kg/m^3"));
    EXPECT_EQ(w->InputDensity->text(), densityText);
    EXPECT_NEAR(HT.FluidDensityValue.Number(), 62.42828676117, 1e-9);

    enter(w->InputCharLength, QStringLiteral("12"));
    choose(w->CharLenghtUnitsConverter, QStringLiteral("in"));
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("12"));
    EXPECT_NEAR(w->Value(w->InputCharLength), 1.0, 1e-6);

    enter(w->InputTsat, QStringLiteral("212"));
    enter(w->InputWallTemperature, QStringLiteral("100"));
    enter(w->InputFluidTemperature, QStringLiteral("10"));
    enter(w->InputThermalConductivity, QStringLiteral("0.393"));
    ASSERT_FALSE(w->InputThermalConductivity->text().isEmpty());
    // The temperature unit re-reads the wall and superheat numbers, shows the stored saturation
    // temperature in the new unit and discards the properties.
    choose(w->TemperatureUnitsConverter, QStringLiteral("C"));
    EXPECT_NEAR(w->Value(w->InputWallTemperature), 212, 1e-4);
    EXPECT_NEAR(w->Value(w->InputFluidTemperature), 18, 1e-4);
    EXPECT_TRUE(w->InputThermalConductivity->text().isEmpty());
    EXPECT_TRUE(w->InputPrandtl->text().isEmpty());
    const std::pair<const char*, const char*> shown[] = {{"C", "100."}, {"R", "671.67"}, {"K", "373.15"}, {"F", "212."}};
    for (const auto& [unit, text] : shown) {
        choose(w->TemperatureUnitsConverter, QString::fromLatin1(unit));
        EXPECT_EQ(w->InputTsat->text(), QString::fromLatin1(text)) << unit;
        EXPECT_DOUBLE_EQ(w->SaturationTemperature().Number(), 212);
    }

    // Entries refused with their messages: the text stays, the value is kept, the box has the focus.
    struct Refused {
        QLineEdit* box;
        const char* text;
        const char* title;
        const char* valid;  // typed again afterwards, so the box lets the focus go
    };
    const Refused refused[] = {
        {w->InputWallTemperature, "12a", "Input Error", "100"},
        {w->InputWallTemperature, "0", "Input Error", "100"},
        {w->InputFluidTemperature, "-1", "Input Error", "10"},
        {w->InputViscosity, "0", "INPUT ERROR", "0.7"},
        {w->InputCharLength, "-2", "INPUT ERROR", "1"},
    };
    for (const Refused& r : refused) {
        const Variant before = w->Working(r.box);
        messages.clear();
        enter(r.box, QString::fromLatin1(r.text));
        ASSERT_EQ(messages.count(), 1) << r.text;
        EXPECT_EQ(messages.last().title, QString::fromLatin1(r.title));
        EXPECT_EQ(r.box->text(), QString::fromLatin1(r.text));
        EXPECT_EQ(w->Working(r.box).IsEmpty(), before.IsEmpty());
        EXPECT_TRUE(r.box->hasFocus()) << r.text;
        enter(r.box, QString::fromLatin1(r.valid));
    }
    messages.clear();
    enter(w->InputFluidTemperature, QStringLiteral("0"));  // saturated vapour is valid
    EXPECT_EQ(messages.count(), 0);
    EXPECT_DOUBLE_EQ(w->Value(w->InputFluidTemperature), 0);
    // A wall at the saturation temperature cannot condense.
    enter(w->InputWallTemperature, QStringLiteral("212"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("INPUT ERROR"));
}

TEST_F(CondensationWindow, UserInputPointGivesNusseltsHorizontalTube) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    ASSERT_TRUE(ChooseOption(w->HorTubeOption));
    choose(w->CharLenghtUnitsConverter, QStringLiteral("in"));
    TypeWaterNearOneAtmosphere("1");
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    ASSERT_TRUE(w->CalcButton->isEnabled());
    bool dialogShown = false;
    SetModalDriver([&](QDialog& d) {
        dialogShown = true;
        EXPECT_FLOAT_EQ(HT.TubeOuterDiameter, 1.0f);  // inches
        click(child<QPushButton>(&d, "ExitButton"));
    });
    click(w->CalcButton);
    SetModalDriver({});
    EXPECT_TRUE(dialogShown);
    // Nusselt's horizontal tube, h = 0.725 [rho_l (rho_l - rho_v) g hfg k^3 / (mu D dT)]^1/4 (g in
    // ft/hr^2, mu in lbm/ft.hr), within 0.3 %.
    EXPECT_NEAR(HT.CoefficientValue.Number(), 2428.1, 2428.1 * 0.003);
    EXPECT_NEAR(HT.ReynoldsResult.Number(), 44.8, 0.2);
    EXPECT_EQ(w->InputCharLength->text(), Sci(1.0));
    EXPECT_EQ(w->GeometryNoteLabel1, QStringLiteral("Cylinder to flow angle (deg)"));
}

// Calculate takes the focus when leaving a box completes the inputs. Once they are complete, a
// box left by Tab hands the focus to the next control of the order, so that a keyboard user can
// reach each box to read or change it (Tab used to land on Calculate from every box); a box
// emptied and filled again makes Calculate ready again, and it takes the focus again.
TEST_F(CondensationWindow, CalculateTakesTheFocusWhenItBecomesReadyAndTabGoesOnFromThen) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    ASSERT_TRUE(ChooseOption(w->CylsAndSphere));
    TypeWaterNearOneAtmosphere("0.1");
    ASSERT_TRUE(w->CalcButton->isEnabled());
    EXPECT_TRUE(w->CalcButton->hasFocus());
    const QList<QLineEdit*> boxes = {w->InputCharLength, w->InputTsat, w->InputWallTemperature, w->InputThermalConductivity,
                                     w->InputViscosity, w->InputHfg, w->InputDensityVapor, w->InputDensity,
                                     w->InputSpecificHeatVapor, w->InputSpecificHeat};
    w->InputCharLength->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> reached;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QLineEdit* box : boxes) EXPECT_TRUE(reached.contains(box)) << box->objectName().toStdString();
    w->InputViscosity->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->InputViscosity, Qt::Key_Tab);
    EXPECT_TRUE(w->ViscosityUnits->hasFocus());
    EXPECT_TRUE(w->CalcButton->isEnabled());
    EXPECT_EQ(messages.count(), 0);

    type(w->InputHfg, QString());
    leaveTo(w->ShowButton);
    EXPECT_FALSE(w->CalcButton->isEnabled());
    type(w->InputHfg, QStringLiteral("970.3"));
    QTest::keyClick(w->InputHfg, Qt::Key_Tab);
    EXPECT_TRUE(w->CalcButton->isEnabled());
    EXPECT_TRUE(w->CalcButton->hasFocus());
}

// Another correlation or geometry keeps the typed properties and their Prandtl number: Calculate
// stays enabled, and a click on it calculates, also from the length box a correlation focuses
// (leaving it re-decides Calculate on the way).
TEST_F(CondensationWindow, AnotherCorrelationOrGeometryKeepsCalculateAnswering) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    ASSERT_TRUE(ChooseOption(w->CylsAndSphere));
    TypeWaterNearOneAtmosphere("0.1");
    ASSERT_TRUE(w->CalcButton->isEnabled());
    const QString prandtl = w->InputPrandtl->text();
    ASSERT_FALSE(prandtl.isEmpty());

    const auto calculate = [&](const char* what, QWidget* focus) {
        SCOPED_TRACE(what);
        if (focus) {
            EXPECT_TRUE(focus->hasFocus());
        }
        EXPECT_EQ(w->InputPrandtl->text(), prandtl);
        EXPECT_TRUE(w->HTCoeffValue->text().isEmpty());
        ASSERT_TRUE(w->CalcButton->isEnabled());
        messages.clear();
        click(w->CalcButton);
        EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
        EXPECT_FALSE(w->HTCoeffValue->text().isEmpty());
        EXPECT_TRUE(w->PrintButton->isEnabled());
    };
    choose(w->HTCoefficientList, kVerticalPlate);
    calculate("another correlation", w->InputCharLength);
    messages.queueInput(QStringLiteral("4"));
    ASSERT_TRUE(ChooseOption(w->TubeBundleOption));
    EXPECT_EQ(w->TubeCount, 4);
    calculate("another geometry", nullptr);
}

// A turbulent film (Re >= 1600) of a liquid of Pr 20 on a 30 ft plate: the coefficient comes from
// the liquid's own Pr, Nu = C L Re / (8750 + 58 Pr^-0.5 (Re^0.75 - 253)), as the reference text says.
TEST_F(CondensationWindow, TheTurbulentFilmUsesTheLiquidsOwnPrandtlNumberAsItsTextSays) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    ASSERT_TRUE(ChooseOption(w->CylsAndSphere));
    choose(w->HTCoefficientList, kVerticalPlate);
    EXPECT_TRUE(w->ReferenceText.contains(QStringLiteral("turbulent film regimes.  0 < Pr < oo, with the liquid's own Pr.\r\n")));
    EXPECT_FALSE(w->ReferenceText.contains(QStringLiteral("Pr = 10")));
    const std::pair<QLineEdit*, const char*> inputs[] = {
        {w->InputCharLength, "30"},          {w->InputTsat, "212"},        {w->InputWallTemperature, "62"},
        {w->InputThermalConductivity, "0.2"}, {w->InputSpecificHeat, "2"}, {w->InputViscosity, "2"},
        {w->InputHfg, "970"},                {w->InputDensity, "60"},      {w->InputDensityVapor, "0.04"},
        {w->InputSpecificHeatVapor, "0.48"},
    };
    for (const auto& [box, text] : inputs) enter(box, QString::fromLatin1(text));
    ASSERT_EQ(w->InputPrandtl->text(), QStringLiteral("2.000E+01"));
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    const double re = HT.ReynoldsResult.Number();
    ASSERT_GT(re, 1600);
    const double mu = 2.0 / 3600, c = std::cbrt(60 * (60 - 0.04) * 32.174 / (mu * mu));
    const auto nusselt = [&](double pr) { return c * 30 * re / (8750 + 58 / std::sqrt(pr) * (std::pow(re, 0.75) - 253)); };
    EXPECT_NEAR(HT.NusseltResult.Number(), nusselt(20), 1e-4 * nusselt(20));
    EXPECT_GT(std::abs(nusselt(20) / nusselt(10) - 1), 0.05);
}

// F1 on the length box names the length of the chosen correlation and its unit.
TEST_F(CondensationWindow, TheLengthHelpNamesTheLengthOfTheCorrelation) {
    const std::pair<QRadioButton*, const char*> cases[] = {{w->CylsAndSphere, "tube length"}, {w->HorTubeOption, "tube od"}};
    choose(w->CharLenghtUnitsConverter, QStringLiteral("in"));
    for (const auto& [option, length] : cases) {
        ASSERT_TRUE(ChooseOption(option));
        messages.clear();
        w->InputCharLength->setFocus();
        QTest::keyRelease(w->InputCharLength, Qt::Key_F1);
        ASSERT_EQ(messages.count(), 1) << length;
        EXPECT_EQ(messages.last().text, QStringLiteral("Enter the ") + QString::fromLatin1(length) +
                                            QStringLiteral(" with units of (in) .... or enter the value and click on the units list to "
                                                           "select the desired units."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Help Information Requested"));
    }
}

// Five significant digits typed: every property shows four; the conductivity is stored as shown,
// the others as typed, each times its unit's factor.
TEST_F(CondensationWindow, TheConductivityIsStoredAsShownTheOtherPropertiesAsTyped) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    enter(w->InputThermalConductivity, QStringLiteral("0.39347"));
    enter(w->InputDensity, QStringLiteral("59.876"));
    EXPECT_EQ(w->InputThermalConductivity->text(), QStringLiteral("3.935E-01"));
    EXPECT_EQ(w->InputDensity->text(), QStringLiteral("5.988E+01"));
    EXPECT_DOUBLE_EQ(w->Value(w->InputThermalConductivity), 0.3935f);
    EXPECT_DOUBLE_EQ(w->Value(w->InputDensity), 59.876f);
    // In kcal/hr/m/C (0.6722 Btu/hr/ft/F each): 1.2346 shows as 1.235 and is stored as that.
    choose(w->ThermalConductivityUnits, QStringLiteral("kcal/hr/m/C"));
    const double factor = 0.6722;
    enter(w->InputThermalConductivity, QStringLiteral("1.2346"));
    EXPECT_NEAR(w->Value(w->InputThermalConductivity), 1.235 * factor, 1e-6);
    enter(w->InputSpecificHeat, QStringLiteral("1"));
    enter(w->InputViscosity, QStringLiteral("0.7"));
    EXPECT_EQ(w->InputPrandtl->text(), Sci(0.7 / (1.235 * factor)));
}

TEST_F(CondensationWindow, TubeCountPrompt) {
    messages.queueInput(QStringLiteral("12"));
    messages.queueAnswer(platform::AnswerCancel);
    ASSERT_TRUE(ChooseOption(w->TubeBundleOption));
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_EQ(messages.prompts()[0].defaultText, QStringLiteral(" 5"));
    EXPECT_EQ(messages.prompts()[0].title, QStringLiteral("Number of Tubes Needed"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Invalid Tube Number Input"));
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The number of tubes  12 must be between 1 and 9")));
    EXPECT_EQ(w->TubeCount, 12);

    // Large bundle: an empty answer is refused as zero tubes, then 16 is taken.
    messages.clear();
    messages.queueInput(QString());
    messages.queueInput(QStringLiteral("16"));
    choose(w->HTCoefficientList, QStringLiteral("Large Tube Bundle, Wall Temp Constant"));
    ASSERT_EQ(messages.prompts().size(), 2);
    EXPECT_EQ(messages.prompts()[0].defaultText, QStringLiteral(" 12"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Error on Tube Number Input"));
    EXPECT_EQ(w->TubeCount, 16);
}

// Cancel in the tube-count prompt ends it quietly, at once or after a refused count, with the
// results cleared and the count as it was.
TEST_F(CondensationWindow, TheTubeCountPromptCanBeCancelled) {
    // A prompt that asked on after a Cancel would ask for ever: the tenth prompt gets 7 instead.
    int asked = 0;
    const platform::InputPresenter recorder = platform::SetInputPresenter({});
    platform::SetInputPresenter([&](const platform::InputRequest& r) {
        return ++asked > 9 ? platform::InputAnswer{QStringLiteral("7"), true} : recorder(r);
    });
    struct Case {
        QStringList answers;  // before the Cancel
        int prompts;
        int messages;
        int count;
    };
    const Case cases[] = {
        {{}, 1, 0, 5},
        {{QStringLiteral("12")}, 2, 1, 12},                          // out of range, OK
        {{QStringLiteral("0.2"), QStringLiteral("40")}, 3, 2, 40},   // no tubes, then out of range, OK
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.join(u',').toStdString());
        w->TubeCount = 0;
        ASSERT_TRUE(ChooseOption(w->CylsAndSphere));
        messages.clear();
        asked = 0;
        for (const QString& a : c.answers) {
            messages.queueInput(a);
            if (a != QStringLiteral("0.2")) messages.queueAnswer(platform::AnswerOk);
        }
        messages.queueInput(QString(), false);
        ASSERT_TRUE(ChooseOption(w->TubeBundleOption));
        EXPECT_EQ(asked, c.prompts);
        EXPECT_EQ(messages.count(), c.messages);
        EXPECT_EQ(w->TubeCount, c.count);
        EXPECT_TRUE(w->HTCoeffValue->text().isEmpty());
        EXPECT_FALSE(w->CalcButton->isEnabled());
    }
    platform::SetInputPresenter(recorder);
}

TEST_F(CondensationWindow, SteamLibraryMissingEmptiesTheSaturationTemperature) {
    choose(w->PressureUnitsConverter, QStringLiteral("atm"));
    enter(w->InputPressure, QStringLiteral("1"));
    EXPECT_NEAR(HT.FluidPressureValue.Number(), 14.696, 1e-4);
    EXPECT_NEAR(w->InputTsat->text().toDouble(), 211.954, 0.05);

    QTemporaryDir empty;
    const QByteArray saved = qgetenv("KAW_PROGRAM_DIR");
    qputenv("KAW_PROGRAM_DIR", empty.path().toLocal8Bit());
    steam::ResetSteamLibraryForTesting();
    messages.clear();
    enter(w->InputPressure, QStringLiteral("2"));
    qputenv("KAW_PROGRAM_DIR", saved);
    steam::ResetSteamLibraryForTesting();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, kSteamTitle);
    EXPECT_TRUE(messages.last().text.contains(empty.path())) << messages.last().text.toStdString();
    EXPECT_TRUE(w->InputTsat->text().isEmpty());
    EXPECT_TRUE(w->SaturationTemperature().IsEmpty());
}

TEST_F(CondensationWindow, AFailingWallStateStopsThePropertyStep) {
    SteamPlateWithProperties();
    const QString viscosity = w->InputViscosity->text();
    ASSERT_FALSE(viscosity.isEmpty());
    // The steam tables refuse the wall state's viscosity (inputs pressure and temperature).
    ZORO_Condensation::SetSteamCallForTesting([](int16_t& c1, int16_t& c2, int16_t out, double v1, double v2) {
        if (c2 == 2 && out == 12) return -999.9;
        return steam::SteamProperty(c1, c2, out, v1, v2);
    });
    messages.clear();
    click(w->CalculatePropertiesButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, kSteamTitle);
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("fluid temperature and pressure")));
    EXPECT_EQ(w->InputViscosity->text(), viscosity);
    EXPECT_FALSE(w->CalcButton->isEnabled());
}

// From the critical pressure of the steam tables' equation (3198.71 psia; HGK-1984's critical
// point) to their critical constants (3208.2 psia) the tables answer a saturation with the one
// state of the critical line: its liquid and vapour are the same, its latent heat zero, and no
// film condenses. The pressure is refused there with the reason, the saturation temperature is
// left empty, and the property step refuses it too; just below, the tables' two phases give the
// saturation temperature as everywhere (705.16 F at 3198.7 psia).
TEST_F(CondensationWindow, NoFilmCondensesWhereTheTablesLiquidAndVaporAreOnePhase) {
    ASSERT_TRUE(ChooseOption(w->CylsAndSphere));
    choose(w->HTCoefficientList, kVerticalPlate);
    enter(w->InputCharLength, QStringLiteral("0.1"));
    for (const char* superheat : {"0", "10"}) {
        SCOPED_TRACE(superheat);
        enter(w->InputFluidTemperature, QString::fromLatin1(superheat));
        for (const auto& [pressure, shown] : {std::pair{"3198.72", "3198.72"}, {"3200", "3200.00"},
                                              {"3205", "3205.00"}, {"3208.15", "3208.15"}}) {
            SCOPED_TRACE(pressure);
            messages.clear();
            enter(w->InputPressure, QString::fromLatin1(pressure));
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().title, QStringLiteral("INPUT ERROR"));
            EXPECT_EQ(messages.last().text,
                      QStringLiteral("For condensation to occur, the liquid and the vapor must be distinct phases, below the critical "
                                     "pressure of water (3198.71 psia in the water/steam tables).  At ") +
                          QString::fromLatin1(shown) +
                          QStringLiteral(" psia the tables' saturated liquid and vapor are one phase ..... please correct the pressure entry."));
            EXPECT_TRUE(w->InputTsat->text().isEmpty());
            EXPECT_TRUE(w->SaturationTemperature().IsEmpty());
            // The property step, asked all the same, refuses the state with the same reason and
            // fills nothing: Calculate stays closed, so no calculation ends in a fatal error.
            enter(w->InputWallTemperature, QStringLiteral("600"));
            EXPECT_EQ(messages.count(), 1);
            messages.clear();
            click(w->CalculatePropertiesButton);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("For condensation to occur, the liquid and the vapor must be distinct")));
            EXPECT_TRUE(w->InputHfg->text().isEmpty());
            EXPECT_FALSE(w->CalcButton->isEnabled());
        }
    }
    // In another unit (picked from the open list: the keys would pass 1 lbf/ft^2, below the
    // tables' range): 217.76 atm is 3200.2 psia.
    enter(w->InputPressure, QStringLiteral("1"));
    pick(w->PressureUnitsConverter, QStringLiteral("atm"));
    messages.clear();
    enter(w->InputPressure, QStringLiteral("217.76"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("At 3200.20 psia"))) << messages.last().text.toStdString();
    // Just below, two phases: the saturation temperature, the properties and the coefficient.
    pick(w->PressureUnitsConverter, QStringLiteral("lbf/in^2"));
    messages.clear();
    enter(w->InputPressure, QStringLiteral("3198.7"));
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_NEAR(w->SaturationTemperature().Number(), 705.157, 0.01);
    enter(w->InputWallTemperature, QStringLiteral("650"));
    click(w->CalculatePropertiesButton);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_GT(w->Value(w->InputHfg), 0.0);
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_GT(HT.CoefficientValue.Number(), 0.0);
}

// At the lowest pressures the 5 F of subcooled liquid below saturation lie near water's density
// maximum (39 F), where a pressure and density belong to two liquid states: the liquid's enthalpy
// there is taken at its temperature. IAPWS-95's (h_f - h(T_sat - 5 F)) / 5: 1.0058 Btu/lbm F at
// 0.12 psia (T_sat 39.63 F), 1.0020 at 0.2 psia.
TEST_F(CondensationWindow, TheLiquidsSpecificHeatNearTheDensityMaximumOfWater) {
    ASSERT_TRUE(ChooseOption(w->CylsAndSphere));
    choose(w->HTCoefficientList, kVerticalPlate);
    enter(w->InputCharLength, QStringLiteral("0.1"));
    const std::pair<const char*, double> cases[] = {{"0.12", 1.0058}, {"0.13", 1.0047}, {"0.2", 1.0020}};
    for (const auto& [pressure, cp] : cases) {
        SCOPED_TRACE(pressure);
        enter(w->InputPressure, QString::fromLatin1(pressure));
        enter(w->InputWallTemperature, QStringLiteral("33"));
        messages.clear();
        click(w->CalculatePropertiesButton);
        ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
        EXPECT_NEAR(w->Value(w->InputSpecificHeat), cp, 0.003);
        click(w->CalcButton);
        EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    }
}

// The tube dialog opens with the diameter typed in the window, shown to four digits; Use with
// the box untouched keeps the diameter as typed, not as shown.
TEST_F(CondensationWindow, TheTubeDialogKeepsTheDiameterAsTyped) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    ASSERT_TRUE(ChooseOption(w->HorTubeOption));
    choose(w->CharLenghtUnitsConverter, QStringLiteral("in"));
    TypeWaterNearOneAtmosphere("1.23456");
    ASSERT_TRUE(w->CalcButton->isEnabled());
    SetModalDriver([&](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(&d, "ODText")->text(), QStringLiteral("1.235E+00"));
        click(child<QPushButton>(&d, "ExitButton"));
    });
    click(w->CalcButton);
    SetModalDriver({});
    EXPECT_FLOAT_EQ(HT.TubeOuterDiameter, 1.23456f);
    EXPECT_DOUBLE_EQ(w->Value(w->InputCharLength), static_cast<double>(1.23456f) / 12);
    // A diameter typed in the dialog is taken as typed.
    SetModalDriver([&](QDialog& d) {
        auto* od = child<QLineEdit>(&d, "ODText");
        type(od, QStringLiteral("2.5"));
        leaveTo(child<QLineEdit>(&d, "AngleText"));
        click(child<QPushButton>(&d, "ExitButton"));
    });
    click(w->CalcButton);
    SetModalDriver({});
    EXPECT_FLOAT_EQ(HT.TubeOuterDiameter, 2.5f);
    EXPECT_EQ(w->InputCharLength->text(), Sci(2.5));
}

}  // namespace
}  // namespace kaw::heattransfer::testing
