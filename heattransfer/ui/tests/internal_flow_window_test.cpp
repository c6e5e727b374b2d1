// The internal-flow calculator opened from the launcher and the heat-transfer menu, driven as a
// person drives it: the three geometry options with their dimension dialogs, the ratio prompts of
// Calculate, water from the steam library, a short pipe calculated, graphed and printed, and the
// way back to the menu. Expected numbers come from the published equations (evaluated in
// heattransfer/tests/forced_convection_references.py) and from IAPWS-95 (python3-iapws).
#include "heattransfer/ui/tests/HeatTransferFixture.h"

#include "heattransfer/ui/CalculatorPrintout.h"
#include "heattransfer/ui/ZORO_ForConv1.h"
#include "heattransfer/ui/ZORO_HeatGraph.h"
#include "heattransfer/ui/ZORO_ParallelPlateForm.h"
#include "heattransfer/ui/ZORO_AnnulusInput.h"
#include "heattransfer/ui/ZORO_PrintSetup.h"
#include "heattransfer/ui/ZORO_Velocity.h"
#include "platform/Grid.h"
#include "platform/LinePrinter.h"
#include "platform/testing/PdfPages.h"
#include "shell/Numbers.h"

#include <QDir>
#include <cstdlib>
#include <string>
#include <QTemporaryDir>

namespace kaw::heattransfer::testing {
namespace {

class InternalWindow : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        Open();
        messages.clear();
    }
    void Open() {
        w = OpenFromMenu<ZORO_ForConv1>("FCInternalButton", Calculator::InternalFlow);
        ASSERT_NE(w, nullptr);
    }
    void enter(std::initializer_list<std::pair<QLineEdit*, const char*>> entries) {
        for (const auto& [box, text] : entries) {
            type(box, QString::fromLatin1(text));
            leaveTo(w->InputThermalConductivity == box ? static_cast<QWidget*>(w->InputSpecificHeat) : w->InputThermalConductivity);
        }
    }
    // A typed-in liquid: rho 62.4, mu 2.42, cp 1, k 0.35 (Pr 6.914) at velocity v ft/s; wall and bulk
    // share their values, so every wall correction is 1.
    void TypedLiquid(const char* velocity) {
        pick(w->FluidOptions, QStringLiteral("User Input-Liquid"));
        enter({{w->InputWallTemperature, "100"}, {w->InputFluidTemperature, "100"}, {w->InputVelocity, velocity},
               {w->InputDensity, "62.4"}, {w->InputViscosity, "2.42"}, {w->InputSpecificHeat, "1"}, {w->InputThermalConductivity, "0.35"}});
        ASSERT_EQ(w->InputPrandtl->text(), QStringLiteral("6.914E+00"));
    }
    // A typed-in gas at Re 1E+04 and Pr 0.7 on a 1 ft diameter, wall and bulk at 100 F.
    void TypedGas() {
        pick(w->FluidOptions, QStringLiteral("User Input-Gas"));
        enter({{w->InputWallTemperature, "100"}, {w->InputFluidTemperature, "100"}, {w->InputCharLength, "1"}, {w->InputVelocity, "10"},
               {w->InputDensity, "1"}, {w->InputViscosity, "3.6"}, {w->InputSpecificHeat, "0.7"}, {w->InputThermalConductivity, "3.6"}});
        ASSERT_EQ(w->GroupValue->text(), QStringLiteral("1.000E+04"));
    }
    // The dimension dialog that an option opens, answered by act.
    template <typename D>
    void AtDialog(const std::function<void(D&)>& act) {
        SetModalDriver([this, act](QDialog& d) {
            auto* dialog = qobject_cast<D*>(&d);
            ASSERT_NE(dialog, nullptr) << d.objectName().toStdString();
            QApplication::setActiveWindow(dialog);
            act(*dialog);
        });
    }
    template <typename D>
    void Dimensions(std::initializer_list<std::pair<const char*, const char*>> boxes) {
        AtDialog<D>([this, boxes](D& d) {
            for (const auto& [name, text] : boxes) type(child<QLineEdit>(&d, name), QString::fromLatin1(text));
            click(child<QPushButton>(&d, "ExitButton"));
            EXPECT_FALSE(d.isVisible());
        });
    }
    void CancelDialogs() {
        SetModalDriver([this](QDialog& d) {
            messages.queueAnswer(platform::AnswerYes);
            click(child<QPushButton>(&d, "CancelButton"));
        });
    }
    // Another tool from its launcher tile, shown and made the active window.
    QWidget* OpenTool(shell::Tool tool) {
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_%1").arg(static_cast<int>(tool)));
        EXPECT_TRUE(tile && tile->isEnabled());
        if (!tile) return nullptr;
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        QWidget* window = shell::ToolWindow(tool);
        EXPECT_TRUE(window && window->isVisible());
        if (window) Activate(window);
        return window;
    }
    static void Activate(QWidget* window) {
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Back in this calculator: a long pipe calculated and printed; the box that says so is titled
    // as the heat-transfer tool, which names no title of its own (the product's). Then, back in
    // the friction factor calculator, a refused keystroke is titled as that tool.
    void ExpectEachToolsMessagesUnderItsOwnTitle(QWidget* friction) {
        Activate(w);
        TypedGas();
        ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
        choose(w->HTCoefficientList, QStringLiteral("Long Pipe with Wall Temperature Constant"));
        click(w->CalcButton);
        ASSERT_TRUE(w->PrintButton->isEnabled());
        QTemporaryDir dir;
        messages.clear();
        EXPECT_EQ(PrintEverySection(w->PrintButton, dir.filePath(QStringLiteral("internal.pdf"))), 2);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, QStringLiteral("Print job sent to your printer."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Velmora"));

        Activate(friction);
        auto* reynolds = friction->findChild<QLineEdit*>(QStringLiteral("TXT_Reynolds"));
        ASSERT_NE(reynolds, nullptr);
        QTest::mouseClick(reynolds, Qt::LeftButton, {}, reynolds->rect().center());
        ASSERT_TRUE(reynolds->hasFocus());
        messages.clear();
        QTest::keyClicks(reynolds, QStringLiteral("x"));
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, QStringLiteral("Enter only numeric values for Reynolds number."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Friction Factor Calculator"));
    }
    static QStringList Items(const platform::ComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return items;
    }

    ZORO_ForConv1* w = nullptr;
};

TEST_F(InternalWindow, OpensFreshAndEachOptionListsItsCorrelations) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZORO Internal Flow"));
    EXPECT_EQ(w->objectName(), QStringLiteral("ZORO_ForConv1"));
    EXPECT_EQ(w->PrintButton->text(), QStringLiteral("&Print Results..."));
    EXPECT_EQ(w->ReturnButton->objectName(), QStringLiteral("ReturnButton"));
    EXPECT_EQ(w->VelocityUnits->currentText(), QStringLiteral("feet/sec"));
    EXPECT_EQ(w->FluidOptions->currentText(), QStringLiteral("Air"));
    EXPECT_EQ(w->AnnulusGeometryButton->text(), QStringLiteral("&Annulus Geometry ..."));
    EXPECT_FALSE(w->AnnulusGeometryButton->isEnabled());
    for (QRadioButton* option : {w->PipesAndDucts, w->Annulus, w->ParallelPlate}) EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(w->HTCoefficientList->count(), 0);
    for (QPushButton* b : {w->CalcButton, w->GraphResultsButton, w->PrintButton}) EXPECT_FALSE(b->isEnabled());

    struct OptionCase {
        QRadioButton* option;
        QStringList correlations;
        bool assist, geometryButton;
        const char* geometryCaption;
    };
    const OptionCase cases[] = {
        {w->PipesAndDucts,
         {"Long Pipe with Wall Temperature Constant", "Long Pipe with Wall Heat Flux Constant", "Short Pipe with Wall Temperature Constant",
          "Short Pipe with Wall Heat Flux Constant", "Short Pipe, Wall Temp = Const (McAdams)", "Helical Coiled Tubes of Circular Cross Section",
          "General Tube/Duct Correlation: Dittus-Boelter", "General Tube/Duct Correl'n: Sieder-Tate",
          "Long Pipe Constant Heat Flux, Liquid Metal", "Long Pipe Constant Wall Temp, Liquid Metal"},
         true, false, "&Annulus Geometry ..."},
        {w->Annulus,
         {"Heat Transfer to Inner Wall, Outer Insulated", "Heat Transfer to Outer Wall, Inner Insulated", "Heat Transfer to Inner and Outer Walls"},
         false, true, "Annulus Geometry ..."},
        {w->ParallelPlate,
         {"Long Parallel Plate Duct, Wall Temp Constant", "Short Parallel Plate Duct, Wall Temp Constant",
          "Long Parallel Plate Duct, Heat Flux Constant"},
         false, true, "Plate Geometry ..."},
    };
    CancelDialogs();
    for (const OptionCase& c : cases) {
        ASSERT_TRUE(platform::testing::ChooseOption(c.option));
        EXPECT_EQ(Items(w->HTCoefficientList), c.correlations) << c.option->objectName().toStdString();
        EXPECT_EQ(w->HTCoefficientList->currentIndex(), 0);
        EXPECT_TRUE(w->ReferenceText.startsWith(c.correlations[0] + QStringLiteral("\r\n\r\nRef: ")));
        EXPECT_EQ(w->AssistButton->isEnabled(), c.assist);
        EXPECT_EQ(w->AnnulusGeometryButton->isEnabled(), c.geometryButton);
        EXPECT_EQ(w->AnnulusGeometryButton->text(), QString::fromLatin1(c.geometryCaption));
        EXPECT_EQ(w->WallTemperatureLabel->text(), QStringLiteral("Wall"));
        EXPECT_FALSE(w->CalcButton->isEnabled());
    }
    SetModalDriver({});
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    if (const QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        w->grab().save(dir + QStringLiteral("/heattransfer_internal_flow.png"));
    }
}

TEST_F(InternalWindow, AnnulusDialogGivesTheHydraulicDiameterAndLocksTheLength) {
    TypedLiquid("1");
    EXPECT_TRUE(w->GroupValue->text().isEmpty());  // no length yet
    Dimensions<ZORO_AnnulusInput>({{"IDText", "1"}, {"ODText", "2"}, {"LengthText", "10"}});
    ASSERT_TRUE(platform::testing::ChooseOption(w->Annulus));
    SetModalDriver({});
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("1.000E+00"));
    EXPECT_EQ(w->CharLenghtUnitsConverter->currentText(), QStringLiteral("in"));
    EXPECT_FALSE(w->CharLenghtUnitsConverter->isEnabled());
    EXPECT_TRUE(w->InputCharLength->isReadOnly());
    EXPECT_NEAR(w->Value(w->InputCharLength), 1.0 / 12, 1e-8);
    EXPECT_EQ(w->CharacteristicLengthLabel->text(), QStringLiteral("Annulus hydraulic diameter (OD - ID)"));
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("7.736E+03"));  // 3600 x (1/12) x 1 x 62.4 / 2.42
    EXPECT_TRUE(w->CalcButton->isEnabled());
    EXPECT_FALSE(w->AssistButton->isEnabled());
    // A correlation picked with the annulus option moves on to the velocity.
    choose(w->HTCoefficientList, QStringLiteral("Heat Transfer to Outer Wall, Inner Insulated"));
    EXPECT_TRUE(w->InputVelocity->hasFocus());
    choose(w->HTCoefficientList, QStringLiteral("Heat Transfer to Inner Wall, Outer Insulated"));

    // ID/OD 0.5, L/Dh 120, Re 7736, Pr 6.914: 0.86 / 0.5^0.16 times Gnielinski's tube value.
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_NEAR(HT.NusseltResult.Number(), 62.11600684, 1e-4 * 62.1);
    EXPECT_NEAR(HT.CoefficientValue.Number(), HT.NusseltResult.Number() * 0.35 * 12, 1e-4);
    EXPECT_TRUE(w->PrintButton->isEnabled());

    // Back to pipes: the box is typed again, keeping its text, unit and value.
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    EXPECT_TRUE(w->AssistButton->isEnabled());
    EXPECT_TRUE(w->CharLenghtUnitsConverter->isEnabled());
    EXPECT_FALSE(w->InputCharLength->isReadOnly());
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("1.000E+00"));
    EXPECT_EQ(w->CharLenghtUnitsConverter->currentText(), QStringLiteral("in"));
    EXPECT_NEAR(w->Value(w->InputCharLength), 1.0 / 12, 1e-8);
}

TEST_F(InternalWindow, PlateDuctCoefficientIsFormedOnTheSpacing) {
    // Plates 0.5 in apart (Dh 1 in), 2 ft long; Re_Dh 193, Pr 6.914: PeCon = Re_s Pr s/L = 14, so
    // the fully developed Nu 3.78 on s, h = 3.78 k/s; Shah and London: 7.541 k/Dh = 31.67.
    TypedLiquid("0.025");
    Dimensions<ZORO_ParallelPlateForm>({{"IDText", "0.5"}, {"LengthText", "2"}});
    ASSERT_TRUE(platform::testing::ChooseOption(w->ParallelPlate));
    SetModalDriver({});
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("1.000E+00"));
    EXPECT_EQ(w->CharLenghtUnitsConverter->currentText(), QStringLiteral("in"));
    EXPECT_TRUE(w->InputCharLength->isReadOnly());
    EXPECT_FLOAT_EQ(static_cast<float>(HT.PlateSpacingValue.Number()), 0.5f / 12);
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("1.934E+02"));
    ASSERT_TRUE(w->CalcButton->isEnabled());
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(w->NusseltValue->text(), QStringLiteral("3.780E+00"));
    EXPECT_NEAR(HT.CoefficientValue.Number(), 3.78 * 0.35 / (0.5 / 12), 1e-4);
    EXPECT_NEAR(HT.CoefficientValue.Number(), 7.541 * 0.35 / (1.0 / 12), 0.003 * 31.67);
    // Every sweep point on the spacing too.
    for (int i : {1, 50, 100})
        EXPECT_NEAR(HT.GraphCoefficientValues.Value(i), HT.GraphNusseltValues.Value(i) * 0.35 / (0.5 / 12), 1e-4) << i;
    EXPECT_EQ(w->ExtraInputCaption, QStringLiteral("Plate spacing (ft)"));

    // "Plate Geometry ..." shows the last dimensions and starts the list again at its first entry;
    // new dimensions reach the locked length box and the Reynolds number.
    choose(w->HTCoefficientList, QStringLiteral("Long Parallel Plate Duct, Heat Flux Constant"));
    QString shownSpacing, shownLength;
    AtDialog<ZORO_ParallelPlateForm>([&](ZORO_ParallelPlateForm& d) {
        shownSpacing = d.IDText->text();
        shownLength = d.LengthText->text();
        type(d.IDText, QStringLiteral("0.25"));
        click(child<QPushButton>(&d, "ExitButton"));
    });
    click(w->AnnulusGeometryButton);
    SetModalDriver({});
    EXPECT_EQ(shownSpacing, QStringLiteral("0.5"));
    EXPECT_EQ(shownLength, QStringLiteral("2"));
    EXPECT_EQ(w->HTCoefficientList->currentText(), QStringLiteral("Long Parallel Plate Duct, Wall Temp Constant"));
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("5.000E-01"));
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("9.669E+01"));
    EXPECT_TRUE(w->InputCharLength->isReadOnly());
}

TEST_F(InternalWindow, CancelledFirstPlateDialogLeavesNothingToCalculate) {
    TypedLiquid("1");
    CancelDialogs();
    ASSERT_TRUE(platform::testing::ChooseOption(w->ParallelPlate));
    SetModalDriver({});
    EXPECT_TRUE(w->InputCharLength->text().isEmpty());
    EXPECT_TRUE(w->InputCharLength->isReadOnly());
    EXPECT_TRUE(w->GroupValue->text().isEmpty());
    EXPECT_FALSE(w->CalcButton->isEnabled());
    EXPECT_TRUE(HT.PlateSpacingValue.IsEmpty());
}

TEST_F(InternalWindow, RatioPromptsTakeTheirRangesLimitsIncludedOrNot) {
    TypedLiquid("1");
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    enter({{w->InputCharLength, "1"}});
    ASSERT_TRUE(w->CalcButton->isEnabled());
    struct PromptCase {
        const char* correlation;
        std::vector<const char*> refused;
        const char* accepted;
        const char* title;
        const char* refusalTitle;
        const char* caption;
    };
    const PromptCase cases[] = {
        {"Short Pipe with Wall Temperature Constant", {"10.5", "0"}, "10", "Pipe L/D Needed", "Input Error for Pipe Length to Diameter Ratio", "Pipe L/D"},
        {"Short Pipe with Wall Heat Flux Constant", {"60", "0"}, "59.9", "Pipe L/D Needed", "Input Error for Pipe Length to Diameter Ratio", "Pipe L/D"},
        {"Short Pipe, Wall Temp = Const (McAdams)", {"60.1", "0"}, "60", "Pipe L/D Needed", "Input Error for Pipe Length to Diameter Ratio", "Pipe L/D"},
        {"Helical Coiled Tubes of Circular Cross Section", {"1", "0"}, "0.999", "Tube to Helix d/D Needed",
         "Input Error for Tube to Helix Diameter Ratio", "Tube to helix d/D"},
    };
    for (const PromptCase& c : cases) {
        choose(w->HTCoefficientList, QString::fromLatin1(c.correlation));
        messages.clear();
        for (const char* answer : c.refused) {
            messages.queueInput(QString::fromLatin1(answer));
            messages.queueAnswer(platform::AnswerOk);
        }
        messages.queueInput(QString::fromLatin1(c.accepted));
        click(w->CalcButton);
        ASSERT_EQ(messages.prompts().size(), c.refused.size() + 1) << c.correlation;
        EXPECT_EQ(messages.prompts()[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(messages.prompts()[1].defaultText, QStringLiteral(" 0"));  // after a refusal
        ASSERT_EQ(messages.count(), static_cast<int>(c.refused.size())) << c.correlation;
        EXPECT_EQ(messages.messages()[0].title, QString::fromLatin1(c.refusalTitle));
        EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromLatin1(c.refused[0]))) << c.correlation;
        EXPECT_FALSE(w->NusseltValue->text().isEmpty()) << c.correlation;
        EXPECT_EQ(w->ExtraInputCaption, QString::fromLatin1(c.caption));
        EXPECT_NEAR(w->GeometryRatioValue.Number(), std::atof(c.accepted), 1e-12);
    }
    // The exact refusal of the short pipe, and the offer of 5 after an empty answer.
    choose(w->HTCoefficientList, QStringLiteral("Short Pipe with Wall Temperature Constant"));
    messages.clear();
    messages.queueInput(QStringLiteral("10.5"));
    messages.queueAnswer(platform::AnswerCancel);
    click(w->CalcButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral(
        "The input L/D of 10.5 is outside the valid input range of 0 < L/D <= 10. Please enter a value between 0 and 10, or Cancel and "
        "select the long pipe option from the geometry list."));
    EXPECT_TRUE(w->NusseltValue->text().isEmpty());
    messages.clear();
    messages.queueInput(QString(), false);
    click(w->CalcButton);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(w->NusseltValue->text().isEmpty());
    messages.queueInput(QString(), false);
    click(w->CalcButton);
    ASSERT_EQ(messages.prompts().size(), 2);
    EXPECT_EQ(messages.prompts()[1].defaultText, QStringLiteral(" 5"));
    // An answer that is not a number gets the range message with the answer in it; an empty one
    // ends quietly, as Cancel does.
    const std::pair<const char*, const char*> unreadable[] = {
        {"Short Pipe with Wall Heat Flux Constant", "The input L/D = abc and is outside the valid input range of 0 < L/D < 60."},
        {"Helical Coiled Tubes of Circular Cross Section", "The input tube to helix diameter ratio = abc is invalid."},
    };
    for (const auto& [correlation, refusal] : unreadable) {
        SCOPED_TRACE(correlation);
        choose(w->HTCoefficientList, QString::fromLatin1(correlation));
        messages.clear();
        messages.queueInput(QStringLiteral("abc"));
        messages.queueAnswer(platform::AnswerCancel);
        click(w->CalcButton);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.startsWith(QString::fromLatin1(refusal))) << messages.last().text.toStdString();
        EXPECT_TRUE(w->NusseltValue->text().isEmpty());
        messages.clear();
        messages.queueInput(QString());
        click(w->CalcButton);
        EXPECT_EQ(messages.count(), 0);
        EXPECT_TRUE(w->NusseltValue->text().isEmpty());
        EXPECT_EQ(w->GeometryRatioValue.Number(), 0);
    }
}

TEST_F(InternalWindow, VelocityHelpOpensWithTheSharedVelocity) {
    TypedLiquid("2");
    EXPECT_DOUBLE_EQ(HT.FlowVelocityValue.Number(), 2);
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    enter({{w->InputCharLength, "1"}});
    choose(w->VelocityUnits, QStringLiteral("cm/sec"));  // the box now reads 2 cm/s
    EXPECT_NEAR(HT.FlowVelocityValue.Number(), 0.065616, 1e-6);
    QString shown;
    AtDialog<ZORO_Velocity>([&](ZORO_Velocity& d) {
        shown = d.TXT_Flow[0]->text();
        messages.queueAnswer(platform::AnswerYes);
        click(d.BTN_Cancel);
    });
    click(w->AssistButton);
    SetModalDriver({});
    EXPECT_EQ(shown, QStringLiteral("0.065616"));  // 2 x 0.032808, the list's cm/sec, to single precision
    // Cancelled: the unit goes back to feet/sec and the typed 2 is read in it again.
    EXPECT_EQ(w->VelocityUnits->currentText(), QStringLiteral("feet/sec"));
    EXPECT_DOUBLE_EQ(HT.FlowVelocityValue.Number(), 2);
    EXPECT_EQ(w->GroupValue->text(), QStringLiteral("1.857E+05"));  // 3600 x 1 x 2 x 62.4 / 2.42
    EXPECT_TRUE(w->CalcButton->isEnabled());
}

// The calculator's 1.8 ft/s opens Velocity Help in the unit its velocity list names under each
// unit system, to single precision: 0.54864 beside meters/sec under SI units (it showed "1.8"
// there and a velocity of 5.906E+00 ft/sec, which Use handed back), 1.8 beside feet/sec (not
// 1.79999995231628). Use hands back 1.8 ft/s, Cancel leaves it, and the close box discards the
// dialog, whose next opening lists the units afresh.
TEST_F(InternalWindow, VelocityHelpShowsTheVelocityInTheUnitOfItsBox) {
    TypedLiquid("1.8");
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    enter({{w->InputCharLength, "1"}});
    const QString reynolds = w->GroupValue->text();
    ASSERT_EQ(reynolds, QStringLiteral("1.671E+05"));  // 3600 x 1 x 1.8 x 62.4 / 2.42
    struct Case {
        int system;
        const char* unit;
        const char* shown;
    };
    const Case cases[] = {{units::usSI, "meters/sec", "0.54864"}, {units::usEnglish, "feet/sec", "1.8"}, {units::usBoth, "feet/sec", "1.8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit + std::to_string(c.system));
        UnitSystem system(c.system);
        for (const char* leave : {"BTN_Use", "BTN_Cancel", "close box"}) {
            SCOPED_TRACE(leave);
            QString shown, unit, result;
            AtDialog<ZORO_Velocity>([&](ZORO_Velocity& d) {
                shown = d.TXT_Flow[0]->text();
                unit = d.CMB_Flow[0]->currentText();
                result = d.LBL_Velocity->text();
                if (QLatin1String(leave) == QLatin1String("close box")) {
                    d.close();
                    return;
                }
                if (QLatin1String(leave) == QLatin1String("BTN_Cancel")) messages.queueAnswer(platform::AnswerYes);
                click(child<QPushButton>(&d, leave));
            });
            click(w->AssistButton);
            SetModalDriver({});
            EXPECT_EQ(shown, QString::fromLatin1(c.shown));
            EXPECT_EQ(unit, QString::fromLatin1(c.unit));
            EXPECT_EQ(result, QStringLiteral("1.800E+00"));
            EXPECT_EQ(w->InputVelocity->text(), QStringLiteral("1.8"));
            EXPECT_EQ(w->VelocityUnits->currentText(), QStringLiteral("feet/sec"));
            EXPECT_EQ(HT.FlowVelocityValue.Number(), static_cast<double>(1.8f));
            EXPECT_EQ(w->GroupValue->text(), reynolds);
            EXPECT_TRUE(w->CalcButton->isEnabled());
        }
    }
}

// Velocity Help hands over the velocity it computed to single precision, however small: by
// continuity V = m / (rho pi D^2 / 4).
TEST_F(InternalWindow, VelocityHelpHandsOverTheVelocityItComputed) {
    TypedLiquid("2");
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    enter({{w->InputCharLength, "1"}});
    struct Case {
        const char* massFlow;  // lbm/sec
        const char* density;   // lbm/ft^3
        double velocity;       // ft/sec, 0.01 / (62.3 pi (1/6)^2 / 4) and 1E-04 / (62.4 pi (1/6)^2 / 4)
    };
    const Case cases[] = {{"0.01", "62.3", 7.3574035e-3}, {"0.0001", "62.4", 7.3456128e-5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.massFlow);
        enter({{w->InputDensity, c.density}});
        QString shown;
        AtDialog<ZORO_Velocity>([&](ZORO_Velocity& d) {
            click(child<QPushButton>(&d, "BTN_ClearFlow"));
            choose(d.CMB_Flow[2], QStringLiteral("lbm/sec"));
            type(d.TXT_Flow[2], QString::fromLatin1(c.massFlow));
            choose(d.CMB_Geometry[1], QStringLiteral("inches"));
            type(d.TXT_Geometry[1], QStringLiteral("2"));
            ASSERT_TRUE(d.BTN_Calculate->isEnabled());
            click(d.BTN_Calculate);
            shown = d.LBL_Velocity->text();
            click(d.BTN_Use);
        });
        click(w->AssistButton);
        SetModalDriver({});
        EXPECT_EQ(shown, Sci(c.velocity));
        EXPECT_NEAR(shell::TextToSingle(w->InputVelocity->text()), c.velocity, c.velocity * 1e-6) << w->InputVelocity->text().toStdString();
        EXPECT_NEAR(HT.FlowVelocityValue.Number(), c.velocity, c.velocity * 1e-6);
        EXPECT_EQ(w->GroupValue->text(), Sci(3600 * std::atof(c.density) * c.velocity * 1 / 2.42));
    }
}

// As in the external-flow window: a new temperature keeps the typed liquid.
TEST_F(InternalWindow, TypedPropertiesStayThroughANewTemperature) {
    TypedLiquid("2");
    for (const char* wall : {"150", "60"}) {
        enter({{w->InputWallTemperature, wall}, {w->InputFluidTemperature, "80"}});
        EXPECT_EQ(w->InputDensity->text(), QStringLiteral("62.4")) << wall;
        EXPECT_EQ(w->InputThermalConductivity->text(), QStringLiteral("0.35"));
        EXPECT_DOUBLE_EQ(w->Value(w->InputViscosity), 2.42f);
        EXPECT_EQ(w->InputPrandtl->text(), QStringLiteral("6.914E+00"));
    }
}

TEST_F(InternalWindow, WaterAtOneAtmosphereComesFromTheSteamLibrary) {
    pick(w->FluidOptions, QStringLiteral("Water"));
    EXPECT_FALSE(w->InputPressure->isReadOnly());
    EXPECT_EQ(w->InputPressure->text(), QStringLiteral("14.7"));
    enter({{w->InputWallTemperature, "100"}, {w->InputFluidTemperature, "100"}});
    click(w->CalculatePropertiesButton);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(HT.FluidPhaseText.Text(), QStringLiteral("Liquid"));
    // IAPWS-95 at 14.7 psia, 100 F: 61.994 lbm/ft^3, 0.9982 Btu/(lbm F), 1.6473 lbm/(ft hr), 0.3614 Btu/(hr ft F).
    EXPECT_NEAR(HT.FluidDensityValue.Number(), 61.994, 0.003 * 61.994);
    EXPECT_NEAR(w->Value(w->InputSpecificHeat), 0.9982, 0.003 * 0.9982);
    EXPECT_NEAR(w->Value(w->InputViscosity), 1.6473, 0.01 * 1.6473);
    EXPECT_NEAR(w->Value(w->InputThermalConductivity), 0.3614, 0.01 * 0.3614);
    EXPECT_NEAR(w->WallViscosityValue.Number(), w->Value(w->InputViscosity), 1e-12);
}

TEST_F(InternalWindow, ShortPipeCalculatesGraphsAndPrintsAndTheCloseBoxLeavesTheGraph) {
    TypedGas();
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    choose(w->HTCoefficientList, QStringLiteral("Short Pipe with Wall Temperature Constant"));
    messages.queueInput(QStringLiteral("5"));
    click(w->CalcButton);
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_EQ(messages.prompts()[0].defaultText, QStringLiteral(" 5"));
    // Gnielinski at Re 1E+04, Pr 0.7, L/D 5, with the factor 1 + (1/5)^(2/3); a gas at the wall's
    // temperature has no wall correction.
    EXPECT_NEAR(HT.NusseltResult.Number(), 39.95497603, 3e-5 * 39.95);
    EXPECT_NEAR(HT.CoefficientValue.Number(), HT.NusseltResult.Number() * 3.6, 1e-4);
    EXPECT_EQ(w->ResultsGrid->Text(1, 0), QStringLiteral("1.000E-02"));
    EXPECT_EQ(w->ResultsGrid->Text(100, 0), QStringLiteral("1.500E+04"));
    EXPECT_EQ(HT.CorrelationTitle.Text(), QStringLiteral("Forced Conv'n: Short Pipe with Wall Temperature Constant"));

    click(w->GraphResultsButton);
    ASSERT_NE(HeatGraphWindow(), nullptr);

    for (int i = 0; i < 5; ++i) HT.PrintSectionFlags[i] = 1;
    const PrintedReport record(*w);
    QStringList lines;
    for (const auto& e : record.Page(1)) lines << e.text;
    const int ratio = lines.indexOf(QStringLiteral("Pipe L/D"));
    ASSERT_GE(ratio, 0);
    EXPECT_EQ(lines[ratio + 1], QStringLiteral("5.000E+00"));
    EXPECT_EQ(lines[ratio - 2], QStringLiteral("Flow velocity "));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("internal.pdf"));
    EXPECT_EQ(PrintEverySection(w->PrintButton, pdf), 2);
    EXPECT_EQ(messages.last().text, QStringLiteral("Print job sent to your printer."));

    // The close box unloads the calculator and shows the menu; the graph stays.
    w->close();
    QCoreApplication::processEvents();
    EXPECT_NE(HeatGraphWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(CalculatorWindow(Calculator::InternalFlow), nullptr);
}

// Each short pipe takes the larger of the laminar terms its reference text names, here the
// developing-flow 0.664 (Re Pr d/L)^0.5 / Pr^(1/6) at Gz 1000 (a typed gas at Re 2000, wall and bulk
// at 100 F, so no wall correction): 16.163 and 19.53 were the first terms alone.
TEST_F(InternalWindow, ShortPipesTakeTheLargerOfTheTermsTheirReferenceNames) {
    struct ShortPipeCase {
        const char* correlation;
        const char *cp, *k, *prandtl, *lengthRatio;
        const char* term;  // the reference text's term that rules
        double nusselt;    // heattransfer/tests/forced_convection_references.py
        const char* shown;
    };
    const ShortPipeCase cases[] = {
        {"Short Pipe with Wall Temperature Constant", "0.5", "0.72", "2.500E+00", "5", "iii) Nu = 0.664 A^0.5/(Pr^(1/6))",
         18.02373282, "1.802E+01"},
        {"Short Pipe with Wall Heat Flux Constant", "0.7", "3.6", "7.000E-01", "1.4", "ii) Nu = 0.664 (Re Pr d/L)^0.5/(Pr^(1/6))",
         22.28358592, "2.228E+01"},
    };
    pick(w->FluidOptions, QStringLiteral("User Input-Gas"));
    enter({{w->InputWallTemperature, "100"}, {w->InputFluidTemperature, "100"}, {w->InputCharLength, "1"}, {w->InputVelocity, "2"},
           {w->InputDensity, "1"}, {w->InputViscosity, "3.6"}});
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    for (const ShortPipeCase& c : cases) {
        SCOPED_TRACE(c.correlation);
        enter({{w->InputSpecificHeat, c.cp}, {w->InputThermalConductivity, c.k}});
        ASSERT_EQ(w->InputPrandtl->text(), QString::fromLatin1(c.prandtl));
        ASSERT_EQ(w->GroupValue->text(), QStringLiteral("2.000E+03"));
        choose(w->HTCoefficientList, QString::fromLatin1(c.correlation));
        const QStringList reference = w->ReferenceText.split(QStringLiteral("\r\n"));
        EXPECT_TRUE(reference.contains(QStringLiteral("Laminar Nu is the larger of ")));
        EXPECT_TRUE(reference.contains(QString::fromLatin1(c.term)));
        messages.clear();
        messages.queueInput(QString::fromLatin1(c.lengthRatio));
        click(w->CalcButton);
        ASSERT_EQ(messages.prompts().size(), 1);
        EXPECT_EQ(messages.count(), 0);
        EXPECT_NEAR(HT.NusseltResult.Number(), c.nusselt, 2e-6 * c.nusselt);
        EXPECT_EQ(w->NusseltValue->text(), QString::fromLatin1(c.shown));
    }
}

// Each tool's messages carry its own title, not that of the tool loaded last: the friction
// factor calculator opened before the heat-transfer tool...
TEST_F(InternalWindow, MessagesKeepTheirToolsTitleWithTheFrictionFactorOpenedBefore) {
    w->close();  // the calculator unloads and the menu shows; closing the menu closes the tool
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(LauncherWindow(), nullptr);
    QWidget* friction = OpenTool(shell::Tool::FrictionFactor);
    ASSERT_NE(friction, nullptr);
    ASSERT_NE(OpenTool(shell::Tool::HeatTransfer), nullptr);
    menu = LauncherWindow();
    Open();
    ExpectEachToolsMessagesUnderItsOwnTitle(friction);
}

// ...and after it.
TEST_F(InternalWindow, MessagesKeepTheirToolsTitleWithTheFrictionFactorOpenedAfter) {
    QWidget* friction = OpenTool(shell::Tool::FrictionFactor);
    ASSERT_NE(friction, nullptr);
    ExpectEachToolsMessagesUnderItsOwnTitle(friction);
}

TEST_F(InternalWindow, ContextHelpOfPipesComesAsTheKeyGoesDown) {
    const QString optionHelp = QStringLiteral(
        "The geometry selection is performed in two steps.\r\n\r\n1) Select the GENERAL geometry from the option buttons, such as "
        "your current selection.\r\n\r\n2) Click the detail GEOMETRY LIST down arrow below the geometry figure and complete the "
        "geometry definition from the list.");
    w->PipesAndDucts->setFocus();
    QTest::keyPress(w->PipesAndDucts, Qt::Key_F1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, optionHelp);
    QTest::keyRelease(w->PipesAndDucts, Qt::Key_F1);
    EXPECT_EQ(messages.count(), 1);
    w->Annulus->setFocus();
    QTest::keyPress(w->Annulus, Qt::Key_F1);
    EXPECT_EQ(messages.count(), 1);
    QTest::keyRelease(w->Annulus, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text, optionHelp);
    EXPECT_EQ(messages.last().title, QStringLiteral("Help Information Requested"));
    w->FluidOptions->setFocus();
    QTest::keyRelease(w->FluidOptions, Qt::Key_F1);
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("If the pressure value is displayed and cannot be changed")));
}

TEST_F(InternalWindow, EachCorrelationShowsItsSketchPromptAndReference) {
    ASSERT_TRUE(platform::testing::ChooseOption(w->PipesAndDucts));
    const auto visibleSketches = [this] {
        QList<int> shown;
        for (int i = 0; i < w->GeometryImage.size(); ++i)
            if (w->GeometryImage[i]->isVisible()) shown << i;
        return shown;
    };
    const auto line = [this](int n) { return w->ReferenceText.split(QStringLiteral("\r\n")).value(n - 1); };
    choose(w->HTCoefficientList, QStringLiteral("Helical Coiled Tubes of Circular Cross Section"));
    EXPECT_EQ(visibleSketches(), QList<int>{7});
    EXPECT_FALSE(w->GeometryImage[7]->pixmap().isNull());
    EXPECT_EQ(w->CharacteristicLengthLabel->text(), QStringLiteral("Tube diameter"));
    EXPECT_EQ(line(1), QStringLiteral("Helical Coiled Tubes of Circular Cross Section"));
    EXPECT_EQ(line(2), QString());
    EXPECT_EQ(line(3), QStringLiteral("Ref: Hemisphere Handbook of Heat Exchanger Design, 1990.  p 2.5.14"));
    EXPECT_TRUE(w->InputCharLength->hasFocus());
    choose(w->HTCoefficientList, QStringLiteral("Short Pipe with Wall Temperature Constant"));
    EXPECT_EQ(line(3), QStringLiteral("Ref: Hemisphere Handbook of Heat Exchanger Design, 1990. "));
    choose(w->HTCoefficientList, QStringLiteral("Long Pipe with Wall Temperature Constant"));
    EXPECT_EQ(line(3), QStringLiteral("Ref: Hemisphere Handbook of Heat Exchanger Design, 1990. p 2.5.1-2"));
    EXPECT_FALSE(w->ReferenceText.endsWith(QStringLiteral("\r\n")));
    const std::pair<const char*, int> sketches[] = {{"Long Pipe Constant Heat Flux, Liquid Metal", 1},
                                                    {"Long Pipe Constant Wall Temp, Liquid Metal", 10},
                                                    {"Short Pipe, Wall Temp = Const (McAdams)", 2}};
    for (const auto& [title, sketch] : sketches) {
        choose(w->HTCoefficientList, QString::fromLatin1(title));
        EXPECT_EQ(visibleSketches(), QList<int>{sketch}) << title;
    }
    choose(w->HTCoefficientList, QStringLiteral("General Tube/Duct Correl'n: Sieder-Tate"));
    EXPECT_EQ(HT.CorrelationTitle.Text(), QStringLiteral("Forced Conv'n: General Tube/Duct Correl'n: Sieder-Tate"));
    EXPECT_EQ(line(3), QStringLiteral("Ref: Gebhart, Heat Transfer, 2nd ed. page 261."));
    CancelDialogs();
    ASSERT_TRUE(platform::testing::ChooseOption(w->ParallelPlate));
    SetModalDriver({});
    EXPECT_EQ(visibleSketches(), QList<int>{8});
    choose(w->HTCoefficientList, QStringLiteral("Short Parallel Plate Duct, Wall Temp Constant"));
    EXPECT_EQ(visibleSketches(), QList<int>{8});
    EXPECT_TRUE(w->ReferenceText.endsWith(QStringLiteral("PeCon = Re Pr (s/L) and valid for the whole range of PeCon.")));
}

}  // namespace
}  // namespace kaw::heattransfer::testing
