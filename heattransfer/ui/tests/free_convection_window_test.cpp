// The free-convection calculator driven from the launcher the way a person uses it. Expected
// numbers: the air and aniline cases by hand from the built-in tables and the published
// correlation; water against IAPWS-95 (python3-iapws, see heattransfer/tests/free_convection_reference.py).
#include "heattransfer/ui/ZORO_FreeConv.h"
#include "heattransfer/ui/CalculatorPrintout.h"
#include "platform/LinePrinter.h"
#include "heattransfer/ui/tests/HeatTransferFixture.h"
#include "platform/Grid.h"
#include "platform/testing/PdfPages.h"
#include "steamlib/SteamLoader.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace kaw::heattransfer::testing {
namespace {

class FreeConvWindow : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        auto* button = child<QPushButton>(menu, "NatlConvectionButton");
        ASSERT_TRUE(button && button->isEnabled());
        click(button);
        w = static_cast<ZORO_FreeConv*>(CalculatorWindow(Calculator::FreeConvection));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        messages.clear();
    }
    // Chooses the geometry class and the correlation, the fluid, and types the inputs.
    void Enter(const char* option, const char* entry, const char* fluid, const char* wall, const char* bulk, const char* length,
               const char* pressure = nullptr) {
        ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(w, option)));
        choose(w->HTCoefficientList, QString::fromLatin1(entry));
        choose(w->FluidOptions, QString::fromLatin1(fluid));
        messages.clear();  // the keys pass over the header rows, which are refused
        if (pressure) {
            type(w->InputPressure, QString::fromLatin1(pressure));
            leaveTo(w->InputWallTemperature);
        }
        type(w->InputWallTemperature, QString::fromLatin1(wall));
        leaveTo(w->InputFluidTemperature);
        type(w->InputFluidTemperature, QString::fromLatin1(bulk));
        leaveTo(w->InputCharLength);
        type(w->InputCharLength, QString::fromLatin1(length));
        leaveTo(w->FluidOptions);
    }
    void CalculateProperties() {
        ASSERT_TRUE(w->CalculatePropertiesButton->isEnabled());
        click(w->CalculatePropertiesButton);
    }
    QString Cell(int row, int col) const { return w->ResultsGrid->Text(row, col); }
    ZORO_FreeConv* w = nullptr;
};

TEST_F(FreeConvWindow, AirOnAVerticalPlateGivesPrGrNuAndHInEveryUnitWithTheSweep) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Air", "150", "70", "1");
    EXPECT_FALSE(w->CalcButton->isEnabled());
    CalculateProperties();
    EXPECT_EQ(w->InputPrandtl->text(), QStringLiteral("7.231E-01"));
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("1.302E+08"));
    ASSERT_TRUE(w->CalcButton->isEnabled());
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(w->NusseltValue->text(), QStringLiteral("5.144E+01"));
    EXPECT_EQ(w->HTCoeffValue->text(), QStringLiteral("8.024E-01"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("4.707E+07"));
    EXPECT_EQ(Cell(100, 0), QStringLiteral("1.412E+08"));
    EXPECT_EQ(HT.GraphPointCount, 100);  // Nu rises over the whole sweep
    EXPECT_TRUE(w->GraphResultsButton->isEnabled());
    EXPECT_TRUE(w->PrintButton->isEnabled());
    EXPECT_TRUE(HT.CorrelationTitle.Text().startsWith(QStringLiteral("Free Conv")));

    choose(w->HUnitsConversion, QStringLiteral("W/cm^2/C"));
    EXPECT_EQ(w->HTCoeffValue->text(), QStringLiteral("4.557E-04"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("  h (W/cm^2/C)"));
    EXPECT_EQ(Cell(1, 2), Sci(HT.GraphCoefficientValues.Value(1)));
    EXPECT_NEAR(HT.GraphCoefficientValues.Value(1) * 1761, HT.GraphNusseltValues.Value(1) * w->Value(w->Conductivity.box), 1e-9);
    if (const QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        w->grab().save(dir + QStringLiteral("/free_convection.png"));
    }

    // A new length blanks the results; the Gr display is recomputed.
    type(w->InputCharLength, QStringLiteral("2"));
    leaveTo(w->FluidOptions);
    EXPECT_TRUE(w->NusseltValue->text().isEmpty());
    EXPECT_TRUE(Cell(1, 0).isEmpty());
    EXPECT_FALSE(w->GraphResultsButton->isEnabled());
    EXPECT_EQ(w->GroupValue->text(), Sci(1.302e8 * 8));
}

TEST_F(FreeConvWindow, AnilineUsesTheTabulatedExpansionCoefficient) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Aniline", "150", "100", "0.5");
    CalculateProperties();
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("2.155E+08"));
    click(w->CalcButton);
    EXPECT_NEAR(HT.CoefficientValue.Number(), 48.3, 0.05);
}

TEST_F(FreeConvWindow, WaterPropertiesComeFromTheSteamLibrary) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Water", "150", "70", "1");
    EXPECT_FALSE(w->InputPressure->isReadOnly());
    EXPECT_TRUE(w->Density.box->isReadOnly());
    CalculateProperties();
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    const auto near = [](double value, double reference) { EXPECT_NEAR(value / reference, 1.0, 0.02) << value; };
    near(w->Value(w->Compressibility.box), 2.167e-4);
    near(HT.PrandtlResult.Number(), 4.055);
    near(HT.GrashofResult.Number(), 1.254e10);
    click(w->CalcButton);
    near(HT.CoefficientValue.Number(), 173.5);
}

// Water is densest near 39 F: with the mean of the wall and fluid temperatures there the
// expansion coefficient (the density change over the 10 F below the mean) is not positive, and
// the step says so, naming the cause, and keeps the calculation closed. At 14.7 psia that change
// is negative up to a mean of 44.2 F by IAPWS-95 and 44.8 F by the library's HGK-1984, whose
// density maximum lies 0.36 K higher (free_convection_sweep_test.cpp); from 45 F the step gives
// the properties.
TEST_F(FreeConvWindow, WaterAtItsDensityMaximumIsRefusedForItsExpansionCoefficient) {
    const struct { const char* wall; const char* bulk; const char* mean; } kNearMaximum[] = {
        {"45", "33", "39."},  // the colder density would lie below 32 F
        {"47", "41", "44."},  // both densities in the tables, their difference negative
    };
    for (const auto& c : kNearMaximum) {
        Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Water", c.wall, c.bulk, "1");
        CalculateProperties();
        ASSERT_EQ(messages.count(), 1) << c.mean;
        EXPECT_EQ(messages.last().title, QStringLiteral("Error: Density Maximum Detected"));
        EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The thermal expansion coefficient of water at the mean temperature of ") +
                                                    QLatin1String(c.mean) + QStringLiteral(" deg F at 14.7 psia is zero or negative.")))
            << messages.last().text.toStdString();
        EXPECT_TRUE(w->Density.box->text().isEmpty());
        EXPECT_FALSE(w->CalcButton->isEnabled());
    }
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Water", "50", "40", "1");
    CalculateProperties();
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_GT(w->Value(w->Compressibility.box), 0.0);
    EXPECT_TRUE(w->CalcButton->isEnabled());
}

// Steam whose mean lies within 10 F of the tables' highest temperature (1500 F): the density
// 10 F above the mean is the library's error value, which is reported, not made an expansion
// coefficient.
TEST_F(FreeConvWindow, SteamAtTheTablesHighestTemperatureIsATableError) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Steam", "1499", "1495", "1");
    CalculateProperties();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Error in Water/Steam Tables"));
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("An error occurred in the water/steam table routine.")));
    EXPECT_FALSE(w->CalcButton->isEnabled());
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Steam", "1489", "1485", "1");
    CalculateProperties();
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_NEAR(w->Value(w->Compressibility.box), 1.0 / (1487 + 459.67), 2e-5);  // nearly an ideal gas at 14.7 psia
}

TEST_F(FreeConvWindow, SteamBelowSaturationIsRefusedAsCondensation) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Steam", "240", "220", "1", "20");
    EXPECT_DOUBLE_EQ(HT.FluidPressureValue.Number(), 20);
    CalculateProperties();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Error: Condensation Detected"));
    // IAPWS gives Tsat 227.92 F at 20 psia; the library's older temperature scale lies 0.05 F above it.
    const QString text = messages.last().text;
    const QString prefix = QStringLiteral("The saturation temperature of ");
    ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
    const qsizetype end = text.indexOf(QStringLiteral(" deg F at 20. psia is greater than either the wall or fluid temperature."));
    ASSERT_GT(end, 0) << text.toStdString();
    EXPECT_NEAR(text.mid(prefix.size(), end - prefix.size()).toDouble(), 227.92, 0.1);
    EXPECT_TRUE(w->Density.box->text().isEmpty());
    EXPECT_FALSE(w->CalcButton->isEnabled());
}

// From the critical pressure of the steam tables' equation (3198.71 psia) to their critical
// constants the tables' saturation state is the one state of the critical line (705.36 F at
// 3205 psia): no fluid boils or condenses there, and steam below that temperature or water above
// it has its properties like any other single-phase state. Below that pressure the line is the
// saturation line again, and steam below it is refused as condensing.
TEST_F(FreeConvWindow, WhereTheTablesLiquidAndVaporAreOnePhaseNothingBoilsOrCondenses) {
    const struct { const char* fluid; const char* pressure; const char* wall; const char* bulk; const char* refusal; } cases[] = {
        {"Steam", "3205", "705.3", "705.1", nullptr},
        {"Steam", "3205", "650", "600", nullptr},
        {"Water", "3205", "706", "705.6", nullptr},
        {"Water", "3205", "800", "760", nullptr},
        {"Steam", "3198", "705", "704.9", "Error: Condensation Detected"},
        {"Water", "3198", "706", "705.6", "Error: Boiling Detected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fluid) + " at " + c.pressure + " psia, " + c.bulk + " to " + c.wall + " F");
        Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", c.fluid, c.wall, c.bulk, "1", c.pressure);
        CalculateProperties();
        if (c.refusal) {
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().title, QString::fromLatin1(c.refusal));
            EXPECT_FALSE(w->CalcButton->isEnabled());
            continue;
        }
        ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
        EXPECT_GT(w->Value(w->Density.box), 0.0);
        EXPECT_GT(w->Value(w->Compressibility.box), 0.0);
        ASSERT_TRUE(w->CalcButton->isEnabled());
        click(w->CalcButton);
        EXPECT_GT(HT.CoefficientValue.Number(), 0.0);
    }
}

TEST_F(FreeConvWindow, AMissingSteamLibraryIsReportedWithItsPath) {
    QTemporaryDir empty;
    const QByteArray previous = qgetenv("KAW_PROGRAM_DIR");
    qputenv("KAW_PROGRAM_DIR", empty.path().toLocal8Bit());
    steam::ResetSteamLibraryForTesting();
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Water", "150", "70", "1");
    CalculateProperties();
    qputenv("KAW_PROGRAM_DIR", previous);
    steam::ResetSteamLibraryForTesting();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains(QLatin1String(steam::kSteamLibraryFileName))) << messages.last().text.toStdString();
    EXPECT_TRUE(w->Density.box->text().isEmpty());
    EXPECT_FALSE(w->CalcButton->isEnabled());
}

// Air at the one state; the correlation chosen by the test.
class FreeConvPrompts : public FreeConvWindow {
protected:
    void Ready(const char* option, const char* entry) {
        Enter(option, entry, "Air", "150", "70", "1");
        CalculateProperties();
        ASSERT_TRUE(w->CalcButton->isEnabled());
        messages.clear();
    }
};

TEST_F(FreeConvPrompts, ConeAngleOutsideTheRangeOrNotANumberIsAskedAgainAndCancelClears) {
    Ready("HorizontalCylsSphs", "Vertical Cone");
    messages.queueInput(QStringLiteral("180"));
    messages.queueAnswer(platform::AnswerOk);
    messages.queueInput(QStringLiteral("abc"));
    messages.queueAnswer(platform::AnswerCancel);
    click(w->CalcButton);
    ASSERT_EQ(messages.prompts().size(), 2);
    EXPECT_EQ(messages.prompts()[0].title, QStringLiteral("Enter the Cone Vertex Angle"));
    EXPECT_EQ(messages.prompts()[0].defaultText, QStringLiteral(" 90"));
    EXPECT_EQ(messages.prompts()[1].defaultText, QStringLiteral(" 0"));
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input Error for Cone Angle"));
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("The input angle of 180 is in error or outside the valid input range of 0 < Angle "
                                                          "(deg) < 180. Please enter a value between 0 and 180"));
    EXPECT_EQ(messages.messages()[0].buttons, platform::Buttons::OkCancel);
    EXPECT_TRUE(messages.messages()[1].text.startsWith(QStringLiteral("The input angle of abc ")));
    EXPECT_TRUE(w->NusseltValue->text().isEmpty());
    EXPECT_FALSE(w->GraphResultsButton->isEnabled());

    // A valid full angle of 60 runs with the half angle 30.
    messages.clear();
    messages.queueInput(QStringLiteral("60"));
    click(w->CalcButton);
    EXPECT_DOUBLE_EQ(w->ExtraGeometryValue.Number(), 30);
    EXPECT_FLOAT_EQ(HT.TubeAngle, 30.0f);
    EXPECT_FALSE(w->NusseltValue->text().isEmpty());
    EXPECT_EQ(w->GeometryNoteLabel1, QStringLiteral("Cone vertex half angle (deg)"));
}

TEST_F(FreeConvPrompts, PlateAngleOf90IsRefusedAndZeroAccepted) {
    Ready("VertandInclPlatesCylinders", "Inclined Plate, Constant Temperature");
    messages.queueInput(QStringLiteral("90"));
    messages.queueAnswer(platform::AnswerOk);
    messages.queueInput(QStringLiteral("0"));
    click(w->CalcButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Input Error for Plate Angle"));
    EXPECT_FALSE(w->NusseltValue->text().isEmpty());
    // With the angle 0 the inclined plate is the vertical plate.
    EXPECT_EQ(w->NusseltValue->text(), QStringLiteral("5.144E+01"));

    // An empty answer ends the run with the results cleared.
    messages.clear();
    messages.queueInput(QString(), false);
    click(w->CalcButton);
    EXPECT_TRUE(w->NusseltValue->text().isEmpty());
    EXPECT_DOUBLE_EQ(w->ExtraGeometryValue.Number(), 0);
}

TEST_F(FreeConvPrompts, ChannelRangeWarningShowsOnceAndTheSweepStaysSilent) {
    Ready("EnclosedSpaces", "Vertical Parallel Plates, Constant Temperature");
    EXPECT_EQ(w->WallTemperatureLabel->text(), QStringLiteral("Plate"));
    EXPECT_TRUE(w->GeometryImage[8]->isVisibleTo(w));
    messages.queueInput(QStringLiteral("0.5"));
    click(w->CalcButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Warning: Correlation Range Exceeded"));
    EXPECT_FALSE(w->NusseltValue->text().isEmpty());
    EXPECT_EQ(w->GeometryNoteLabel1, QStringLiteral("Plate/channel length (ft)"));
}

TEST_F(FreeConvWindow, WithoutACorrelationCalculateShowsNothing) {
    choose(w->FluidOptions, QStringLiteral("Air"));
    type(w->InputWallTemperature, QStringLiteral("150"));
    leaveTo(w->InputFluidTemperature);
    type(w->InputFluidTemperature, QStringLiteral("70"));
    leaveTo(w->InputCharLength);
    type(w->InputCharLength, QStringLiteral("1"));
    leaveTo(w->FluidOptions);
    CalculateProperties();
    ASSERT_TRUE(w->CalcButton->isEnabled());
    click(w->CalcButton);
    EXPECT_TRUE(w->NusseltValue->text().isEmpty());
    EXPECT_TRUE(w->HTCoeffValue->text().isEmpty());
    EXPECT_FALSE(w->GraphResultsButton->isEnabled());
}

// Jakob's horizontal air gap: 0.195 Gr^(1/4) up to Gr = 400,000, 0.068 Gr^(1/3) above; the reference
// text gives the same ranges as the engine, here at Gr 1.3E+05 (a 0.1 ft gap, 150 and 70 F).
TEST_F(FreeConvWindow, TheHorizontalGasGapTextNamesTheRangesTheEngineUses) {
    Enter("EnclosedSpaces", "Enclosed Gas Space Between Horizontal Walls", "Air", "150", "70", "0.1");
    EXPECT_TRUE(w->ReferenceText.contains(QStringLiteral("\r\nLaminar: 10,000 < Gr < 400,000\r\nNu = 0.195 Gr^0.25\r\n")));
    EXPECT_TRUE(w->ReferenceText.contains(QStringLiteral("\r\nTurbulent: Gr > 400,000\r\nNu = 0.068 Gr^(1/3)\r\n")));
    CalculateProperties();
    const double gr = HT.GrashofResult.Number();
    ASSERT_GT(gr, 40000);
    ASSERT_LT(gr, 400000);
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_NEAR(HT.NusseltResult.Number(), 0.195 * std::pow(gr, 0.25), 1e-6 * HT.NusseltResult.Number());
}

// Return to Menu keeps the inputs; the title bar's close box brings the menu back, closes the
// graph and discards the window, which the menu then opens from its defaults.
TEST_F(FreeConvWindow, TheCloseBoxDiscardsTheInputsAndReturnKeepsThem) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Air", "150", "70", "1");
    CalculateProperties();
    click(w->CalcButton);
    click(w->GraphResultsButton);
    ASSERT_NE(HeatGraphWindow(), nullptr);
    click(w->ReturnButton);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(HeatGraphWindow(), nullptr);
    click(child<QPushButton>(menu, "NatlConvectionButton"));
    ASSERT_EQ(CalculatorWindow(Calculator::FreeConvection), w);
    EXPECT_EQ(w->InputWallTemperature->text(), QStringLiteral("1.500E+02"));

    click(w->GraphResultsButton);
    ASSERT_NE(HeatGraphWindow(), nullptr);
    w->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(HeatGraphWindow(), nullptr);
    EXPECT_EQ(CalculatorWindow(Calculator::FreeConvection), nullptr);
    click(child<QPushButton>(menu, "NatlConvectionButton"));
    w = static_cast<ZORO_FreeConv*>(CalculatorWindow(Calculator::FreeConvection));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->InputWallTemperature->text().isEmpty());
    EXPECT_TRUE(w->ReferenceText.isEmpty());
    EXPECT_EQ(w->FluidOptions->currentText(), QStringLiteral("Air"));
}

// An emptied temperature box changes nothing; leaving the pressure box discards the properties,
// also before its refusal, and an emptied pressure box keeps the pressure.
TEST_F(FreeConvWindow, TemperatureAndPressureBoxesLeftEmptyOrRefused) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Water", "150", "70", "1");
    CalculateProperties();
    const QString conductivity = w->Conductivity.box->text();
    ASSERT_FALSE(conductivity.isEmpty());
    ASSERT_TRUE(w->CalcButton->isEnabled());
    for (QLineEdit* temperature : {w->InputWallTemperature, w->InputFluidTemperature}) {
        const double before = w->Value(temperature);
        messages.clear();
        type(temperature, QString());
        leaveTo(w->InputCharLength);
        EXPECT_EQ(messages.count(), 0);
        EXPECT_DOUBLE_EQ(w->Value(temperature), before) << temperature->objectName().toStdString();
        EXPECT_EQ(w->Conductivity.box->text(), conductivity);
        EXPECT_TRUE(w->CalcButton->isEnabled());
        type(temperature, QString::number(before));
        leaveTo(w->InputCharLength);
        CalculateProperties();
    }
    messages.clear();
    type(w->InputPressure, QStringLiteral("abc"));
    leaveTo(w->InputCharLength);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("Absolute pressure entry invalid, zero, or negative.  Please re-enter non-zero and positive value."));
    EXPECT_TRUE(w->Conductivity.box->text().isEmpty());
    EXPECT_TRUE(w->InputPrandtl->text().isEmpty());
    EXPECT_FALSE(w->CalcButton->isEnabled());
    type(w->InputPressure, QStringLiteral("20"));
    leaveTo(w->InputCharLength);
    EXPECT_NEAR(HT.FluidPressureValue.Number(), 20, 1e-5);
    CalculateProperties();
    ASSERT_FALSE(w->Conductivity.box->text().isEmpty());
    type(w->InputPressure, QString());
    leaveTo(w->InputCharLength);
    EXPECT_NEAR(HT.FluidPressureValue.Number(), 20, 1e-5);
    EXPECT_TRUE(w->Conductivity.box->text().isEmpty());
}

TEST_F(FreeConvWindow, EntriesSetCaptionsPicturesAndReferenceText) {
    EXPECT_TRUE(w->ReferenceText.isEmpty());
    ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(w, "EnclosedSpaces")));
    EXPECT_EQ(w->HTCoefficientList->count(), 6);
    choose(w->HTCoefficientList, QStringLiteral("Enclosed Gas Space Between Vertical Walls"));
    EXPECT_EQ(w->WallTemperatureLabel->text(), QStringLiteral("Right Wall"));
    EXPECT_EQ(w->FluidTemperatureLabel->text(), QStringLiteral("Left Wall"));
    EXPECT_TRUE(w->GeometryImage[13]->isVisibleTo(w));
    EXPECT_FALSE(w->GeometryImage[8]->isVisibleTo(w));
    ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(w, "HorizontalPlates")));
    EXPECT_EQ(w->WallTemperatureLabel->text(), QStringLiteral("Wall"));
    EXPECT_EQ(w->CharacteristicLengthLabel->text(), QStringLiteral("Surface area/perimeter "));

    ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(w, "VertandInclPlatesCylinders")));
    EXPECT_TRUE(w->ReferenceText.startsWith(QStringLiteral(
        "Vertical Plate/Cylinder, Constant Temperature\r\n\r\nRef: Hewitt, Process Heat Transfer, 1994.  page 112.\r\nVertical flat plate")));
    EXPECT_TRUE(w->ReferenceText.endsWith(QStringLiteral("^(16/27)")));
    // A refused length names the caption, trailing blank included.
    type(w->InputCharLength, QStringLiteral("-1"));
    leaveTo(w->FluidOptions);
    EXPECT_EQ(messages.last().text, QStringLiteral("Plate/cylinder length  invalid, zero, or negative value entry.  Please re-enter non-zero "
                                                   "and positive value."));
}

TEST_F(FreeConvWindow, HeaderRowsAreRefusedAndUserInputOpensThePropertyBoxes) {
    choose(w->FluidOptions, QStringLiteral(" LIQUIDS..."));
    EXPECT_EQ(messages.last().text,
              QStringLiteral(" LIQUIDS... is a descriptive header, and is not a valid fluid choice.  Please re-select fluid."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Invalid Fluid or Gas Selection"));
    choose(w->FluidOptions, QStringLiteral("User Input-Liquid"));
    EXPECT_FALSE(w->Density.box->isReadOnly());
    EXPECT_FALSE(w->CalculatePropertiesButton->isEnabled());
    EXPECT_EQ(HT.FluidPhaseText.Text(), QStringLiteral("Liquid"));
    // Typed properties give Gr and Pr and enable Calculate.
    type(w->InputWallTemperature, QStringLiteral("100"));
    leaveTo(w->InputFluidTemperature);
    type(w->InputFluidTemperature, QStringLiteral("70"));
    leaveTo(w->InputCharLength);
    type(w->InputCharLength, QStringLiteral("1"));
    const std::pair<QLineEdit*, const char*> inputs[] = {{w->Compressibility.box, "0.00185"}, {w->Density.box, "0.075"},
                                                         {w->Viscosity.box, "0.0444"}, {w->SpecificHeat.box, "0.24"},
                                                         {w->Conductivity.box, "0.0151"}};
    for (const auto& [box, text] : inputs) {
        leaveTo(box);
        type(box, QString::fromLatin1(text));
    }
    leaveTo(w->FluidOptions);
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("6.603E+07"));
    EXPECT_EQ(w->InputPrandtl->text(), QStringLiteral("7.057E-01"));
    EXPECT_TRUE(w->CalcButton->isEnabled());
}

TEST_F(FreeConvWindow, PrintingAllSectionsGivesTwoPagesWithTheTableOnTheSecond) {
    Enter("VertandInclPlatesCylinders", "Vertical Plate/Cylinder, Constant Temperature", "Air", "150", "70", "1");
    CalculateProperties();
    click(w->CalcButton);
    for (int i = 0; i < 5; ++i) HT.PrintSectionFlags[i] = 1;
    const PrintedReport report(*w);
    bool tableOnSecond = false, lengthRow = false;
    for (const auto& e : report.out->Record()) {
        if (e.page == 2 && e.text.contains(QStringLiteral("Gr*Pr, Nu and h"))) tableOnSecond = true;
        if (e.page == 1 && e.column == 35 && e.text.trimmed() == QStringLiteral("1 (ft)")) lengthRow = true;
    }
    EXPECT_TRUE(tableOnSecond);
    EXPECT_TRUE(lengthRow);
    // The table's second heading line stands at columns 5, 20, 30 and 50, 65, 75, the values at
    // 5, 20, 35 and 56, 71, 86.
    const QList<platform::LinePrinter::Entry> table = report.Page(2);
    int headingRow = -1;
    for (const auto& e : table)
        if (e.text == QStringLiteral("  GrPr") && headingRow < 0) headingRow = e.row;
    QList<double> headingColumns, valueColumns;
    for (const auto& e : table) {
        if (e.row == headingRow) headingColumns << e.column;
        if (e.row == headingRow + 2) valueColumns << e.column;
    }
    EXPECT_EQ(headingColumns, (QList<double>{5, 20, 30, 50, 65, 75}));
    EXPECT_EQ(valueColumns, (QList<double>{5, 20, 35, 56, 71, 86}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    platform::SetPdfOutput(platform::CurrentPrinter(), pdf);
    SetModalDriver([&](QDialog& d) {
        ChooseTestPrinterFace(*qobject_cast<ZORO_PrintSetup*>(&d));
        click(child<QPushButton>(&d, "UseButton"));
    });
    click(w->PrintButton);
    SetModalDriver({});
    EXPECT_EQ(platform::testing::PdfPageCount(pdf), 2);
    EXPECT_EQ(messages.last().text, QStringLiteral("Print job sent to your printer."));
}

}  // namespace
}  // namespace kaw::heattransfer::testing
