// The fluid properties dialog "System Properties" driven from the incompressible window, which
// is opened from its launcher tile, as a person drives it: database, Databank compound and
// Databank mixture fluids calculated and checked against independent references, a power-law
// fluid through the pipe model, the entry checks, the Databank version check, the mixture dialog,
// the ".psu" round trips, and the faults of the dialog that were mended.
#include "pipesizing/PSU_CreateMixtureForm.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "pipesizing/PSU_AboutForm.h"
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/tests/FluidDialogHands.h"

#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "app/testing/LayoutChecks.h"
#include "compound/Databank.h"
#include "fluids/SystemData.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/testing/CommaLocale.h"
#include "shell/ui/ToolRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace kaw::pipesizing;
using kaw::fluids::SystemData;
using kaw::platform::ComboBox;
using kaw::platform::testing::ChooseOption;
using kaw::platform::testing::DialogResponder;
using kaw::platform::testing::MessageRecorder;
using kaw::shell::GLOBAL;

namespace {

QString ScreenshotFolder() {
    const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    return folder;
}

// Nothing of the dialog may lie outside it or be cut off by its neighbours.
void ExpectUnclipped(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->parentWidget() || w->objectName().isEmpty()) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
        EXPECT_GE(w->width(), std::min(w->sizeHint().width(), w->minimumSizeHint().width()))
            << qPrintable(w->objectName()) << " is narrower than its text";
    }
}

class FluidDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SystemData = {};
        kaw::fluids::SetDefaultSystemData(SystemData);
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_3"));
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        w = qobject_cast<PSU_PipeForm*>(kaw::shell::ToolWindow(kaw::shell::Tool::IncompressiblePipeSizing));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
    }
    void TearDown() override {
        kaw::compound::SetDatabankDataFolderProvider({});
        GLOBAL.DatabankAvailable = 1;
        kaw::shell::DestroyToolWindows();
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clicks "Specify Fluid Properties..." and runs the body on the open dialog, which the body
    // ends with OK or Cancel.
    void WithDialog(const std::function<void(PSU_FluidPropertiesForm&)>& body) { kaw::pipesizing::testing::WithFluidDialog(w, body); }
    void Click(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << qPrintable(b->objectName());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Choose(kaw::platform::OptionArray* a, int i) { ASSERT_TRUE(ChooseOption(a->Button(i))); }
    void Type(QLineEdit* b, const QString& text) {
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        if (!b->text().isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        ASSERT_EQ(b->text(), text) << qPrintable(b->objectName());
        QTest::keyClick(b, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void Pick(ComboBox* c, const QString& text) {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << qPrintable(c->objectName()) << " has no " << qPrintable(text);
        c->setCurrentIndex(i);
        ASSERT_EQ(c->currentText(), text);
    }
    // Clicks the list item with this text (scrolled into view first).
    void ClickItem(QTreeWidget* list, const QString& text) {
        const QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << qPrintable(list->objectName()) << " has no " << qPrintable(text);
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        ASSERT_EQ(list->currentItem(), found[0]);
    }
    static double Number(const QLineEdit* b) { return kaw::shell::TextToDouble(b->text()); }
    static void ExpectNoValues(const PSU_FluidPropertiesForm& d) {
        for (const QLineEdit* box : {d.TXT_Density, d.TXT_Viscosity, d.TXT_VaporPressure})
            EXPECT_TRUE(box->text().isEmpty()) << qPrintable(box->objectName()) << " shows " << qPrintable(box->text());
    }

    // Text that is no number typed into a state box and left: the box's message; then Calculate
    // says that message (leaving the box for the button says it too) and nothing else, the focus
    // is back in the box and no value is shown.
    void ExpectNoNumberStopsCalculate(PSU_FluidPropertiesForm& d, QLineEdit* box, const char* typed, const QString& message) {
        messages.clear();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, message);
        messages.clear();
        Click(d.BTN_Calculate);
        ASSERT_GE(messages.count(), 1);
        for (const auto& m : messages.messages()) EXPECT_EQ(m.text, message);
        ExpectNoValues(d);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }

    // Database "Water" added and calculated at 68 deg. F.
    void DatabaseWaterAt68(PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceDatabase);
        ClickItem(d.LVW_AvailableFluids, "Water");
        Click(d.BTN_Add);
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
        ASSERT_EQ(d.CMB_TemperatureUnits->currentText(), "deg. F");
        Type(d.TXT_Temperature, "68");
        Pick(d.CMB_DensityUnits, "lbm/ft3");
        Pick(d.CMB_ViscosityUnits, "centipoise");
        Pick(d.CMB_VaporPressureUnits, "psia");
        Click(d.BTN_Calculate);
    }

    // The Databank compound added to the model, and a state typed in psia and deg. F.
    void AddCompound(PSU_FluidPropertiesForm& d, const QString& name) {
        Choose(d.opt_Database, kSourceDatabank);
        ClickItem(d.LVW_AvailableFluids, name);
        Click(d.BTN_Add);
    }
    void EnterState(PSU_FluidPropertiesForm& d, const QString& psia, const QString& fahrenheit) {
        Pick(d.CMB_PressureUnits, "psia");
        Type(d.TXT_Pressure, psia);
        Pick(d.CMB_TemperatureUnits, "deg. F");
        Type(d.TXT_Temperature, fahrenheit);
    }

    // A Databank mixture of the named compounds through the mixture dialog, with the fractions (%)
    // given on basis 1 mass or 2 mole. A fraction "0", which the dialog refuses typed, is added as 1
    // and then made the remainder of the others' 100 %.
    void CreateMixture(PSU_FluidPropertiesForm& d, int basis, const QStringList& names, const QStringList& fractions) {
        Choose(d.opt_Database, kSourceMixture);
        Choose(d.OPT_MixtureFraction, basis);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            for (int i = 0; i < names.size(); ++i) {
                ClickItem(m->LVW_AvailableFluids, names[i]);
                m->CMB_Fraction->setEditText(fractions[i] == "0" ? QStringLiteral("1") : fractions[i]);
                Click(m->BTN_AddtoMixture);
            }
            for (int i = 0; i < names.size(); ++i)
                if (fractions[i] == "0") {
                    m->GRD_Data->SetRow(i + 1);
                    m->GRD_Data->SetCol(2);
                    Click(m->BTN_Remainder);
                    EXPECT_EQ(m->GRD_Data->Text(i + 1, 2), "0");
                }
            EXPECT_EQ(m->ComponentCount(), names.size());
            Click(m->BTN_OK);
            if (m->isVisible()) m->reject();
        });
        Click(d.BTN_CreateMixture);
        QApplication::setActiveWindow(&d);  // back from the mixture dialog, as the window manager does
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
    }

    // Methane / ethane / propane through the mixture dialog with the fractions given, basis
    // 1 mass or 2 mole, gas at 200 psia and 80 deg. F; calculated.
    void GasMixture(PSU_FluidPropertiesForm& d, int basis, const QStringList& fractions, const QString& alias = {}) {
        CreateMixture(d, basis, {"Methane", "Ethane", "Propane"}, fractions);
        if (!alias.isEmpty()) {
            QTreeWidgetItem* methane = d.TVW_ProjectFluids->topLevelItem(0)->child(0);
            d.TVW_ProjectFluids->setCurrentItem(methane);
            d.TVW_ProjectFluids_NodeClick(methane);
            Type(d.TXT_Alias, alias);
        }
        Choose(d.OPT_Phase, 1);
        Pick(d.CMB_PressureUnits, "psia");
        Type(d.TXT_Pressure, "200");
        Pick(d.CMB_TemperatureUnits, "deg. F");
        Type(d.TXT_Temperature, "80");
        Pick(d.CMB_DensityUnits, "lbm/ft3");
        Click(d.BTN_Calculate);
    }

    // Save As to the path, File New, Open again; returns the bytes first written.
    QByteArray SaveNewOpen(const QString& path) {
        responder.queuePath(path);
        w->MNU_FileSaveAs_Click();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray first = f.readAll();
        w->MNU_FileNew_Click();
        responder.queuePath(path);
        w->MNU_FileOpen_Click();
        return first;
    }

    QTemporaryDir dir;
    MessageRecorder messages;
    DialogResponder responder;
    std::unique_ptr<kaw::app::MainForm> launcher;
    PSU_PipeForm* w = nullptr;
};

// IAPWS-95 (python3-iapws 1.5.3) at 293.15 K, 0.101325 MPa: 998.21 kg/m3 = 62.316 lbm/ft3,
// 1.0016 mPa s, saturation pressure 2.3392 kPa = 0.3393 psia.
TEST_F(FluidDialog, DatabaseWaterCalculatedStoredAndShownOnThePipeWindow) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        EXPECT_EQ(d.windowTitle(), "System Properties");
        EXPECT_EQ(d.SSTab->currentIndex(), 0);
        EXPECT_TRUE(d.opt_Database->Button(kSourceUnspecified)->isChecked());
        DatabaseWaterAt68(d);
        EXPECT_NEAR(Number(d.TXT_Density), 62.316, 0.002 * 62.316);
        EXPECT_NEAR(Number(d.TXT_Viscosity), 1.0016, 0.005 * 1.0016);
        EXPECT_NEAR(Number(d.TXT_VaporPressure), 0.3393, 0.005 * 0.3393);
        EXPECT_EQ(d.LBL_TempRange->text(), "Range: 33. to 210. deg. F");
        Click(d.BTN_OK);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(SystemData.Fluids[1]->FluidType, kaw::fluids::kDatabaseFluid);
    EXPECT_EQ(SystemData.Fluids[1]->Fluidname, "Water");
    EXPECT_FLOAT_EQ(SystemData.Temperature, 68);
    EXPECT_EQ(SystemData.TemperatureUnits, "deg. F");
    EXPECT_NEAR(Number(w->TXT_Density), 62.316, 0.002 * 62.316);
    EXPECT_EQ(w->CMB_DensityUnits->currentText(), "lbm/ft3");
    EXPECT_NEAR(Number(w->TXT_Viscosity), 1.0016, 0.005 * 1.0016);
    EXPECT_EQ(w->LBL_FluidName->text(), "Water at  68 deg. F");
}

// The shipped compound data against IAPWS-95 at 293.15 K and 0.101325 MPa: the density within
// 0.5 %, the viscosity within 5 % (two-point rule between the 273.16 K and 310.55 K table points).
TEST_F(FluidDialog, DatabankWaterLiquidAtTheStandardAtmosphere) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceDatabank);
        EXPECT_TRUE(d.FRM_DatabankPhase->isVisible());
        ClickItem(d.LVW_AvailableFluids, "Water");
        Click(d.BTN_Add);
        EXPECT_EQ(ItemKey(d.TVW_ProjectFluids->topLevelItem(0)), "PXXXXX20");
        ASSERT_TRUE(d.OPT_Phase->Button(0)->isChecked());
        Pick(d.CMB_PressureUnits, "psia");
        Type(d.TXT_Pressure, "14.696");
        EXPECT_TRUE(d.LBL_TempRange->text().startsWith("Range: ")) << qPrintable(d.LBL_TempRange->text());
        Type(d.TXT_Temperature, "68");
        Pick(d.CMB_DensityUnits, "lbm/ft3");
        Pick(d.CMB_ViscosityUnits, "centipoise");
        Click(d.BTN_Calculate);
        EXPECT_NEAR(Number(d.TXT_Density), 62.316, 0.005 * 62.316);
        EXPECT_NEAR(Number(d.TXT_Viscosity), 1.0016, 0.05 * 1.0016);
        Click(d.BTN_OK);
    });
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    const auto& fluid = *SystemData.Fluids[1];
    EXPECT_EQ(fluid.FluidType, kaw::fluids::kDatabankCompound);
    EXPECT_EQ(fluid.CPFluid_IR, 20);
    EXPECT_EQ(fluid.TemperatureUnits, "deg. F");
    EXPECT_GT(fluid.MaxTemp, 200.0f);  // the boiling point at 1 atm
    EXPECT_NEAR(Number(w->TXT_Density), 62.316, 0.005 * 62.316);
}

// Peng-Robinson with kij = 0 for 85 / 10 / 5 mole % methane / ethane / propane at 200 psia and
// 80 deg. F: Z 0.9583, M 18.848, rho = PM/(ZRT) = 0.6792 lbm/ft3. The same mixture on the mass
// basis (72.35 / 15.95 / 11.70 %) gives the same density.
TEST_F(FluidDialog, DatabankGasMixtureOnBothFractionBases) {
    double moleDensity = 0;
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        GasMixture(d, 2, {"85", "10", "5"});
        moleDensity = Number(d.TXT_Density);
        EXPECT_NEAR(moleDensity, 0.6792, 0.015 * 0.6792);
        EXPECT_TRUE(d.TXT_VaporPressure->text().isEmpty());  // no vapour pressure of a gas
        EXPECT_EQ(d.CMB_ViscModel->count(), 1);               // a gas is Newtonian
        Click(d.BTN_OK);
    });
    const auto& fluid = *SystemData.Fluids[1];
    ASSERT_EQ(fluid.FluidType, kaw::fluids::kDatabankMixture);
    EXPECT_EQ(fluid.CPMixtureNumber, 1);
    EXPECT_EQ(fluid.CPFluid_IR, 0);
    ASSERT_EQ(fluid.CPNumFluidsInMixture(), 3);
    EXPECT_EQ(fluid.CPMixture(2)->Fluid_IR, 2);
    EXPECT_FLOAT_EQ(fluid.CPMixture(1)->MixtureFraction, 0.85f);
    EXPECT_EQ(SystemData.MixtureFractionBasis, 2);
    EXPECT_EQ(SystemData.FluidPhase, 1);

    WithDialog([&](PSU_FluidPropertiesForm& d) {
        // The model's mixture is shown again, and goes with its components when it is removed.
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
        QTreeWidgetItem* mixture = d.TVW_ProjectFluids->topLevelItem(0);
        EXPECT_EQ(mixture->text(0), "New Mixture 1 (mixture)");
        EXPECT_EQ(mixture->child(0)->text(0), "Methane (85%)");
        EXPECT_NEAR(Number(d.TXT_Density), moleDensity, 1e-4);
        QTest::mouseClick(d.TVW_ProjectFluids->viewport(), Qt::LeftButton, {}, d.TVW_ProjectFluids->visualItemRect(mixture).center());
        EXPECT_TRUE(d.BTN_EditMixture->isEnabled());
        EXPECT_FALSE(d.TXT_Alias->isEnabled());
        Click(d.BTN_Remove);  // "Delete ... from model?" answered OK
        EXPECT_EQ(messages.last().text, "Delete New Mixture 1 (mixture) from model?");
        EXPECT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 0);
        EXPECT_TRUE(d.BTN_CreateMixture->isEnabled());
        EXPECT_FALSE(d.BTN_EditMixture->isEnabled());
        GasMixture(d, 1, {"72.35", "15.95", "11.70"});
        EXPECT_NEAR(Number(d.TXT_Density), moleDensity, 0.001 * moleDensity);
        Click(d.BTN_OK);
    });
    EXPECT_EQ(SystemData.MixtureFractionBasis, 1);
}

// Databank liquids at 77 deg. F (298.15 K) and 14.696 psia against the pure liquids of the data
// set's own sources, Perry's 8th ed.: vapour pressures (DIPPR eq. 101) of benzene 12.640 kPa and
// toluene 3.804 kPa, densities (DIPPR eq. 105) of benzene 872.99, toluene 863.91 and methanol
// 789.61 kg/m3; water 997.047 kg/m3 (IAPWS-95). A 50 / 50 mole % mixture boils at Raoult's bubble
// pressure, 8.222 kPa for benzene + toluene, a nearly ideal pair (8.247 kPa from the rounded 12.7
// and 3.79 kPa), and has the density of ideal mixing M / sum(x_i M_i / rho_i), 868.05 and
// 853.52 kg/m3; its liquid range ends at the bubble point at 1 atm, 365.30 K = 197.87 deg. F by
// Raoult (benzene alone boils at 353.28 K = 176.23 deg. F). A component of fraction 0 changes nothing.
TEST_F(FluidDialog, DatabankLiquidMixturesMixAtOneTemperature) {
    struct Case {
        QStringList names, fractions;  // one name: the compound alone
        double vapourKPa;              // 0: not checked (methanol + water is no ideal pair)
        double density;                // kg/m3
        double boilingF;               // 0: not checked
    };
    const std::vector<Case> cases = {
        {{"Benzene"}, {}, 12.640, 872.99, 176.23},
        {{"Benzene", "Toluene"}, {"50", "50"}, 8.222, 868.05, 197.87},
        {{"Benzene", "Methanol", "Toluene"}, {"50", "0", "50"}, 8.222, 868.05, 197.87},
        {{"Methanol", "Water"}, {"50", "50"}, 0, 853.52, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(" + ").toStdString());
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            if (c.names.size() == 1) AddCompound(d, c.names[0]);
            else CreateMixture(d, 2, c.names, c.fractions);
            ASSERT_TRUE(d.OPT_Phase->Button(0)->isChecked());
            EnterState(d, "14.696", "77");
            if (c.boilingF > 0) {
                EXPECT_NEAR(d.LBL_TempRange->text().section(' ', 3, 3).toDouble(), c.boilingF, 1.0) << qPrintable(d.LBL_TempRange->text());
            }
            Pick(d.CMB_DensityUnits, "kg/m3");
            Pick(d.CMB_VaporPressureUnits, "kPa");
            messages.clear();
            Click(d.BTN_Calculate);
            EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
            EXPECT_NEAR(Number(d.TXT_Density), c.density, 0.005 * c.density);
            if (c.vapourKPa > 0) {
                EXPECT_NEAR(Number(d.TXT_VaporPressure), c.vapourKPa, 0.02 * c.vapourKPa);
            }
            Click(d.BTN_Cancel);
        });
    }
}

// A gas of benzene + toluene, 50 / 50 mole %, at 1 atm exists only above its dew point; its liquid
// only below its bubble point. Raoult's law on the Antoine equations of Smith, Van Ness and Abbott
// (Introduction to Chemical Engineering Thermodynamics, 7th ed., Table B.2: ln(P/kPa) = A - B /
// (t + C), t in deg. C; benzene 13.7819, 2726.81, 217.572; toluene 13.9320, 3056.96, 217.625),
// solved with python3: bubble 92.03 C = 197.66 deg. F, dew 98.72 C = 209.70 deg. F (the NIST Chemistry
// WebBook's Antoine constants give 197.71 and 209.70 deg. F). A gas at 205 deg. F, partly liquid,
// is outside the range and gets its question.
TEST_F(FluidDialog, AGasMixtureLiesAboveItsDewPointAndItsLiquidBelowItsBubblePoint) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        CreateMixture(d, 2, {"Benzene", "Toluene"}, {"50", "50"});
        Choose(d.OPT_Phase, 1);
        EnterState(d, "14.696", "250");
        const QString range = d.LBL_TempRange->text();
        EXPECT_NEAR(range.section(' ', 1, 1).toDouble(), 209.70, 0.3) << qPrintable(range);
        EXPECT_TRUE(range.endsWith(" to 1880.33 deg. F")) << qPrintable(range);
        messages.clear();
        Click(d.BTN_Calculate);
        EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_FALSE(d.TXT_Density->text().isEmpty());

        Type(d.TXT_Temperature, "205");
        messages.clear();
        messages.queueAnswer(kaw::platform::AnswerNo);
        Click(d.BTN_Calculate);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, "Temperature is outside range of " + range + ". Do you want to calculate properties anyway?");
        ExpectNoValues(d);

        Choose(d.OPT_Phase, 0);
        const QString liquid = d.LBL_TempRange->text();
        EXPECT_NEAR(liquid.section(' ', 3, 3).toDouble(), 197.66, 0.3) << qPrintable(liquid);
        Click(d.BTN_Cancel);
    });
}

// No 0 is shown for a state the estimator cannot calculate, answered Yes to calculating outside
// the range: liquid water at 1 atm and 1700 K or about 10^6 K reports the range of a liquid state
// (up to 1300 K = 1880.33 deg. F); liquid methane at 1000 K, inside that range, has a vapour
// pressure extrapolated beyond any number.
TEST_F(FluidDialog, NoZeroIsShownForAStateTheEstimatorCannotCalculate) {
    struct Case {
        const char* compound;
        const char* fahrenheit;
        QString message;
    };
    const QString above = "Temperature is above upper range of 1880.33 deg. F";
    const std::vector<Case> cases = {
        {"Water", "2600.33", above},
        {"Water", "1799540", above},
        {"Methane", "1340.33", "Cannot calculate density at this state."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fahrenheit);
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            AddCompound(d, c.compound);
            ASSERT_TRUE(d.OPT_Phase->Button(0)->isChecked());
            EnterState(d, "14.696", c.fahrenheit);
            messages.clear();
            messages.queueAnswer(kaw::platform::AnswerYes);
            Click(d.BTN_Calculate);
            ASSERT_EQ(messages.count(), 2);
            EXPECT_TRUE(messages.messages()[0].text.startsWith("Temperature is outside range of ")) << qPrintable(messages.messages()[0].text);
            EXPECT_EQ(messages.last().text, c.message);
            ExpectNoValues(d);
            Click(d.BTN_Cancel);
        });
    }
}

// A mixture the estimator cannot take says so and shows no value: a project whose mixture fractions
// were all edited to 0 is opened and its System Properties shown.
TEST_F(FluidDialog, AMixtureWithoutFractionsShowsNoValues) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        CreateMixture(d, 2, {"Benzene", "Toluene"}, {"50", "50"});
        EnterState(d, "14.696", "77");
        Click(d.BTN_Calculate);
        ASSERT_FALSE(d.TXT_Density->text().isEmpty());
        Click(d.BTN_OK);
    });
    const QString path = dir.filePath("no-fractions.psu");
    QByteArray bytes = SaveNewOpen(path);
    const qsizetype details = bytes.indexOf("[Fluid]");
    ASSERT_GT(details, 0);
    QString text = QString::fromLatin1(bytes.mid(details));
    text.replace(QRegularExpression("\\r\\n(\\d+),0\\.5,"), "\r\n\\1,0,");
    ASSERT_EQ(text.count(",0,"), 2) << qPrintable(text);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.left(details) + text.toLatin1());
    f.close();
    w->MNU_FileNew_Click();
    messages.clear();
    responder.queuePath(path);
    w->MNU_FileOpen_Click();
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
        EXPECT_EQ(d.TVW_ProjectFluids->topLevelItem(0)->child(0)->text(0), "Benzene (0%)");
        Click(d.BTN_Calculate);
        ASSERT_GE(messages.count(), 1);
        for (const auto& m : messages.messages())
            EXPECT_EQ(m.text, "Cannot calculate the properties of New Mixture 1: no component has a fraction above zero.");
        ExpectNoValues(d);
        Click(d.BTN_Cancel);
    });
}

// A pressure that is no number stops Calculate with its box's message, as a temperature does: no
// calculation at 0 psia with a second, misleading range message, and no properties; nor when a
// property option asks for the values again.
TEST_F(FluidDialog, APressureThatIsNoNumberCalculatesNothing) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        AddCompound(d, "Water");
        EnterState(d, "14.696", "68");
        for (const char* typed : {"abc", "1e39"}) {
            SCOPED_TRACE(typed);
            Click(d.BTN_Calculate);
            ASSERT_FALSE(d.TXT_Density->text().isEmpty());
            ExpectNoNumberStopsCalculate(d, d.TXT_Pressure, typed, "Improper entry for pressure.");
            messages.clear();  // leaving the box says it again; the option calculates nothing
            Choose(d.OPT_PropertyAccuracy, d.OPT_PropertyAccuracy->Button(1)->isChecked() ? 2 : 1);
            for (const auto& m : messages.messages()) EXPECT_EQ(m.text, "Improper entry for pressure.");
            ExpectNoValues(d);
            d.TXT_Pressure->setText("14.696");
        }
        Click(d.BTN_Cancel);
    });
}

TEST_F(FluidDialog, EachSourceSavesReopensAndSavesTheSameBytes) {
    struct Case {
        const char* file;
        std::function<void(PSU_FluidPropertiesForm&)> fill;
    };
    const std::vector<Case> cases = {
        {"database.psu", [&](PSU_FluidPropertiesForm& d) { DatabaseWaterAt68(d); Type(d.TXT_Alias, "cooling water"); }},
        {"compound.psu",
         [&](PSU_FluidPropertiesForm& d) {
             Choose(d.opt_Database, kSourceDatabank);
             ClickItem(d.LVW_AvailableFluids, "Water");
             Click(d.BTN_Add);
             Pick(d.CMB_PressureUnits, "psia");
             Type(d.TXT_Pressure, "14.696");
             Type(d.TXT_Temperature, "68");
             Click(d.BTN_Calculate);
         }},
        {"mixture.psu", [&](PSU_FluidPropertiesForm& d) { GasMixture(d, 2, {"85", "10", "5"}, "natural gas"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        messages.clear();
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            c.fill(d);
            Click(d.BTN_OK);
        });
        const auto fluid = SystemData.Fluids[1];
        const QString name = fluid->Fluidname, alias = fluid->FluidNameAlias;
        const float density = SystemData.Density;
        const QByteArray first = SaveNewOpen(dir.filePath(c.file));
        EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_EQ(SystemData.Fluids[1]->Fluidname, name);
        EXPECT_EQ(SystemData.Fluids[1]->FluidNameAlias, alias);
        EXPECT_NEAR(SystemData.Density, density, 1e-4 * density);
        EXPECT_EQ(w->ProjectText().toStdString(), first.toStdString());
    }
    EXPECT_EQ(SystemData.Fluids[1]->CPMixture(1)->FluidNameAlias, "natural gas");
}

TEST_F(FluidDialog, ADatabaseProjectUnderACommaLocale) {
    const kaw::shell::testing::CommaLocale comma;
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        DatabaseWaterAt68(d);
        Type(d.TXT_Temperature, "68,5");
        Click(d.BTN_Calculate);
        EXPECT_TRUE(d.TXT_Density->text().contains(',')) << qPrintable(d.TXT_Density->text());
        Click(d.BTN_OK);
    });
    EXPECT_FLOAT_EQ(SystemData.Temperature, 68.5f);
    const float density = SystemData.Density;
    const QByteArray first = SaveNewOpen(dir.filePath("komma.psu"));
    EXPECT_TRUE(first.contains("\r\n 68.5 \r\n")) << first.toStdString();
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_FLOAT_EQ(SystemData.Temperature, 68.5f);
    EXPECT_NEAR(SystemData.Density, density, 1e-4 * density);
    EXPECT_EQ(w->ProjectText().toStdString(), first.toStdString());
}


// A power-law fluid (K 2 Pa s^n, n 0.5, 1000 kg/m3) at 50 gpm in 100 ft of 2.067 in pipe: laminar
// (Metzner-Reed Re 509.8), tau_w = K ((3n+1)/(4n) 8V/D)^n = 33.32 Pa, dP = 4 L tau_w / D = 11.22 psi.
TEST_F(FluidDialog, APowerLawFluidThroughThePipeModel) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Pick(d.CMB_DensityUnits, "kg/m3");
        Type(d.TXT_Density, "1000");
        Pick(d.CMB_ViscosityUnits, "centipoise");
        Type(d.TXT_Viscosity, "1");
        d.SSTab->setCurrentIndex(1);
        EXPECT_TRUE(d.FRM_TabFolder[1]->isEnabled());
        EXPECT_FALSE(d.FRM_TabFolder[0]->isEnabled());
        Pick(d.CMB_ViscModel, "Power Law");
        EXPECT_TRUE(d.IMG_PowerLaw->isVisible());
        EXPECT_TRUE(d.FRM_KNonNewtonian->isVisible());
        EXPECT_FALSE(d.CMB_ViscModelUnits[2]->isVisible());
        Pick(d.CMB_ViscModelUnits[1], "Pa-sec");
        Type(d.TXT_ViscModelValue[1], "2");
        Type(d.TXT_ViscModelValue[2], "0.5");
        Click(d.BTN_OK);
    });
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(SystemData.ViscosityModel->ViscosityModel(), kaw::fluids::kPowerLaw);
    EXPECT_EQ(SystemData.ViscosityModel->ViscosityConstantUnits(1), "Pa-sec");
    auto panelBox = [&](const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    w->TAB_Pipe->setCurrentIndex(3);
    Type(panelBox("TXT_InnerDiameter"), "2.067");
    w->TAB_Pipe->setCurrentIndex(4);
    Type(panelBox("TXT_Length"), "100");
    w->TAB_Pipe->setCurrentIndex(2);
    Pick(w->findChild<ComboBox*>("CMB_RoughnessType"), "Hydraulically Smooth");
    w->TAB_Pipe->setCurrentIndex(1);
    ASSERT_TRUE(ChooseOption(w->findChild<QRadioButton*>("OPT_Flow_1")));
    Pick(w->CMB_FlowUnits, "gal/min");
    Type(w->TXT_Flow, "50");
    Type(panelBox("TXT_TotalLosses"), "0");
    Click(w->BTN_Calculate);
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    double dp = 0;
    for (int i = 0; i < w->LST_Results->count(); ++i) {
        const QString line = w->LST_Results->item(i)->text().trimmed();
        if (line.startsWith("Delta Pressure = ")) dp = line.section(' ', 3, 3).toDouble();
    }
    EXPECT_NEAR(dp, 11.22, 0.005 * 11.22);
}

// Significant digits of a number text: those after the leading zeros, up to an exponent.
int SignificantDigits(QString text) {
    text = text.section(QRegularExpression("[eE]"), 0, 0);
    text.remove(QRegularExpression("[^0-9]"));
    while (text.startsWith(u'0')) text.remove(0, 1);
    return static_cast<int>(text.size());
}

// Water at 20 C in SI units: the viscosity (IAPWS 2008, 1.0016 mPa s) is shown with five digits
// however small its number is in kg/m-s, and the pipe's Reynolds number is calculated from those
// digits. The pipe: 4.026 in (0.1022604 m), 6 ft/s (1.8288 m/s), 998.21 kg/m3 (IAPWS-95).
TEST_F(FluidDialog, DatabaseValuesKeepFiveDigitsInEveryUnit) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceDatabase);
        ClickItem(d.LVW_AvailableFluids, "Water");
        Click(d.BTN_Add);
        Type(d.TXT_Temperature, "68");
        Pick(d.CMB_DensityUnits, "kg/m3");
        Pick(d.CMB_ViscosityUnits, "kg/sec-m");
        Pick(d.CMB_VaporPressureUnits, "psia");
        Click(d.BTN_Calculate);
        EXPECT_GE(SignificantDigits(d.TXT_Viscosity->text()), 5) << qPrintable(d.TXT_Viscosity->text());
        EXPECT_NEAR(Number(d.TXT_Viscosity), 0.0010016, 0.005 * 0.0010016);
        EXPECT_GE(SignificantDigits(d.TXT_Density->text()), 5) << qPrintable(d.TXT_Density->text());
        Click(d.BTN_OK);
    });
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_GE(SignificantDigits(w->TXT_Viscosity->text()), 5) << qPrintable(w->TXT_Viscosity->text());
    auto panelBox = [&](const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    w->TAB_Pipe->setCurrentIndex(3);
    Type(panelBox("TXT_InnerDiameter"), "4.026");
    w->TAB_Pipe->setCurrentIndex(4);
    Type(panelBox("TXT_Length"), "100");
    w->TAB_Pipe->setCurrentIndex(2);
    Pick(w->findChild<ComboBox*>("CMB_RoughnessType"), "Hydraulically Smooth");
    w->TAB_Pipe->setCurrentIndex(1);
    Type(w->TXT_Flow, "6");
    Type(panelBox("TXT_TotalLosses"), "0");
    ASSERT_EQ(w->CMB_FlowUnits->currentText(), "feet/sec");
    Click(w->BTN_Calculate);
    double re = 0;
    for (int i = 0; i < w->LST_Results->count(); ++i) {
        const QString line = w->LST_Results->item(i)->text().trimmed();
        if (line.startsWith("Reynolds Number = ")) re = line.section(' ', 3, 3).toDouble();
    }
    // Calculate reads the boxes: Re from their texts to a few parts per million, and within the
    // database curves' accuracy of IAPWS.
    const double v = 6 * 0.3048, d = 4.026 * 0.0254;
    const double fromBoxes = Number(w->TXT_Density) * v * d / Number(w->TXT_Viscosity);
    EXPECT_NEAR(re, fromBoxes, 2e-5 * fromBoxes);
    const double iapws = 998.21 * v * d / 0.0010016;
    EXPECT_NEAR(re, iapws, 0.005 * iapws);
}

// A temperature that is no number stops Calculate with its message: no question about the range,
// no properties of 0 deg. F shown for OK to store.
TEST_F(FluidDialog, ATemperatureThatIsNoNumberCalculatesNothing) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceDatabase);
        ClickItem(d.LVW_AvailableFluids, "Water");
        Click(d.BTN_Add);
        for (const char* typed : {"abc", "1e39"}) {
            SCOPED_TRACE(typed);
            ExpectNoNumberStopsCalculate(d, d.TXT_Temperature, typed, "Improper entry for temperature.");
        }
    });
}

// Each refused entry with its message and the focus in its box; the dialog stays open.
TEST_F(FluidDialog, EntriesAreCheckedBeforeOK) {
    struct Case {
        const char* box;
        const char* text;
        int model;  // the viscosity model in force
        QString message;
    };
    const QString again = " Please enter a new ";
    const std::vector<Case> cases = {
        {"TXT_AtmosphericPressure", "abc", 0, "Improper entry for pressure."},
        {"TXT_Density", "-1", 0, "The Density must be greater than zero." + again + "Density."},
        {"TXT_Laminar", "4000", 0, "A Laminar Reynolds Number greater or equal to 4000 is not allowed." + again + "Laminar Reynolds Number."},
        {"TXT_Turbulent", "0", 0, "The Turbulent Reynolds Number must be greater than zero." + again + "Turbulent Reynolds Number."},
        {"TXT_Viscosity", "x", 0, "Improper entry for Viscosity."},
        {"TXT_VaporPressure", "-20", 0,
         "Negative absolute pressures are not physically possible.\r\n Please enter a new pressure for the Vapor Pressure."},
        {"TXT_ViscModelValue_2", "0", 4, "The Yield Stress must be greater than zero." + again + "Yield Stress."},
        {"TXT_Dryness", "100.5", 1, "A Pulp & Dryness greater than 100 is not allowed." + again + "Pulp & Dryness."},
    };
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Pick(d.CMB_VaporPressureUnits, "psia");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            Pick(d.CMB_ViscModel, d.CMB_ViscModel->itemText(c.model));
            for (auto [name, text] : {std::pair{"TXT_AtmosphericPressure", "1"}, std::pair{"TXT_Density", "62.4"},
                                      std::pair{"TXT_Laminar", "2300"}, std::pair{"TXT_Turbulent", "4000"},
                                      std::pair{"TXT_Viscosity", "1"}, std::pair{"TXT_VaporPressure", ""},
                                      std::pair{"TXT_ViscModelValue_1", "1"}, std::pair{"TXT_ViscModelValue_2", "1"},
                                      std::pair{"TXT_Dryness", "100"}})
                d.findChild<QLineEdit*>(name)->setText(text);
            if (c.model == 1) {  // a typed-in fluid has no temperature for the automatic factor
                Choose(d.OPT_CorrectionFactor, 1);
                d.TXT_Correction->setText("1.2");
            }
            if (QString(c.box) == "TXT_Turbulent") d.TXT_Laminar->clear();  // else refused against 0 too
            QLineEdit* box = d.findChild<QLineEdit*>(c.box);
            box->setText(c.text);
            for (int tab = 0; tab < 3; ++tab)
                if (d.FRM_TabFolder[tab]->isAncestorOf(box)) d.SSTab->setCurrentIndex(tab);
            messages.clear();
            Click(d.BTN_OK);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text, c.message);
            EXPECT_EQ(messages.last().title, GLOBAL.ProgramTitle);
            EXPECT_EQ(messages.beeps(), 1);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        // A dryness of exactly 100 and an empty turbulent number (no laminar test) pass; two refusals
        // give two messages in the order of the checks, the focus in the last box.
        d.SSTab->setCurrentIndex(0);
        d.TXT_Dryness->setText("100");
        d.TXT_Turbulent->clear();
        d.TXT_Laminar->setText("999999");
        d.TXT_Density->setText("0");
        d.TXT_Viscosity->setText("-2");
        messages.clear();
        Click(d.BTN_OK);
        ASSERT_EQ(messages.count(), 2);
        EXPECT_TRUE(messages.messages()[0].text.startsWith("The Density "));
        EXPECT_TRUE(messages.messages()[1].text.startsWith("The Viscosity "));
        EXPECT_EQ(d.TXT_Viscosity->text(), "2");  // a negative entry turns positive
        EXPECT_EQ(QApplication::focusWidget(), d.TXT_Viscosity);
        d.TXT_Density->setText("62.4");
        messages.clear();
        Click(d.BTN_OK);
        EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FLOAT_EQ(SystemData.Viscosity, 2);
    EXPECT_EQ(SystemData.ViscosityModel->ViscosityModel(), kaw::fluids::kPaperStockDuffy);
    EXPECT_FLOAT_EQ(SystemData.ViscosityModel->ViscosityConstant(2), 1.2f);  // the user's correction
}

// The data version: only the first and third characters count; another version leaves the list
// with its placeholder and nothing to add.
TEST_F(FluidDialog, TheDatabankDataVersionIsChecked) {
    QDir source(QDir(qEnvironmentVariable("KAW_PROGRAM_DIR")).filePath("cp data files"));
    ASSERT_TRUE(source.exists());
    for (const QString& f : source.entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(source.filePath(f), dir.filePath(f)));
    const QString folder = dir.path();
    kaw::compound::SetDatabankDataFolderProvider([folder] { return folder; });
    auto writeVersion = [&](const char* version) {
        QFile f(dir.filePath("cp_ver.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(version) + "\r\n");
    };
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        writeVersion("1.3");
        Choose(d.opt_Database, kSourceDatabank);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, GLOBAL.ProgramTitle + " cannot work with the version of Databank currently installed.\r\n\r\n"
                                          "Required version: 1.2\r\nInstalled version: 1.3\r\n\r\nPlease install an updated version of " +
                                          GLOBAL.ProgramTitle + ".");
        ASSERT_EQ(d.LVW_AvailableFluids->topLevelItemCount(), 1);
        EXPECT_EQ(d.LVW_AvailableFluids->topLevelItem(0)->text(0), "No Databank Fluids Available");
        EXPECT_FALSE(d.BTN_Add->isEnabled());
        writeVersion("1.25");
        Choose(d.opt_Database, kSourceDatabase);
        messages.clear();
        Choose(d.opt_Database, kSourceMixture);
        EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_TRUE(d.BTN_CreateMixture->isEnabled());
        Choose(d.opt_Database, kSourceDatabank);
        EXPECT_GT(d.LVW_AvailableFluids->topLevelItemCount(), 20);
        // The fluid dialog offers the liquid-only compounds; the mixture dialog does not.
        auto numbers = [](QTreeWidget* list) {
            std::vector<int> out;
            for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(kaw::fluids::GetFluidKeyNumber(ItemKey(list->topLevelItem(i))));
            return out;
        };
        const std::vector<int> all = numbers(d.LVW_AvailableFluids);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](int n) { return n >= 601; }));
        Choose(d.opt_Database, kSourceMixture);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            const std::vector<int> offered = numbers(m->LVW_AvailableFluids);
            EXPECT_GT(offered.size(), 20u);
            EXPECT_TRUE(std::none_of(offered.begin(), offered.end(), [](int n) { return n >= 601 && n <= 755; }));
            m->reject();
        });
        Click(d.BTN_CreateMixture);
        EXPECT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 0);  // cancelled: the tree as it was
        EXPECT_TRUE(d.BTN_CreateMixture->isEnabled());
    });
}

// The mixture grid: duplicates, the remainder (refused when it would be negative), the ratio to
// 100 %, removing a component and the key of the new mixture node.
TEST_F(FluidDialog, TheMixtureDialogBalancesItsFractions) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceMixture);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->windowTitle(), "Create Mixture");
            EXPECT_EQ(m->TXT_NewMixtureName->text(), "New Mixture 1");
            EXPECT_EQ(m->GRD_Data->Text(0, 2), "Mass\r\nFraction (%)");
            auto add = [&](const char* name, const char* fraction) {
                ClickItem(m->LVW_AvailableFluids, name);
                m->CMB_Fraction->setEditText(fraction);
                Click(m->BTN_AddtoMixture);
            };
            add("Methane", "60");
            EXPECT_EQ(m->CMB_Fraction->currentText(), "40");
            add("Methane", "10");
            EXPECT_EQ(messages.last().text, "This fluid has already been added to the project.");
            add("Ethane", "60");
            add("Propane", "5");
            EXPECT_EQ(m->LBL_TotalFraction->text(), "125");
            EXPECT_EQ(m->CMB_Fraction->currentText(), "0");
            m->GRD_Data->SetRow(3);
            m->GRD_Data->SetCol(2);
            const int beeps = messages.beeps();
            Click(m->BTN_Remainder);  // 100 - 120 would be negative
            EXPECT_EQ(messages.beeps(), beeps + 1);
            EXPECT_EQ(m->GRD_Data->Text(3, 2), "5");
            EXPECT_FALSE(m->BTN_OK->isEnabled());
            m->GRD_Data->SetRow(2);
            m->GRD_Data->SetCol(1);
            Click(m->BTN_MixRemove);  // ethane goes, propane moves up
            EXPECT_EQ(m->GRD_Data->Text(2, 1), "Propane");
            EXPECT_EQ(m->GRD_Data->Rows(), 51);
            EXPECT_EQ(m->GRD_Data->Text(50, 0), "50");
            m->GRD_Data->SetRow(2);
            m->GRD_Data->SetCol(2);
            Click(m->BTN_Remainder);
            EXPECT_EQ(m->GRD_Data->Text(2, 2), "40");
            EXPECT_TRUE(m->BTN_OK->isEnabled());
            add("Ethane", "50");
            Click(m->BTN_Ratio);  // 60 / 40 / 50 of 150
            EXPECT_EQ(m->GRD_Data->Text(1, 2), "40");
            EXPECT_TRUE(m->BTN_OK->isEnabled());
            Click(m->BTN_OK);
            if (m->isVisible()) m->reject();
        });
        Click(d.BTN_CreateMixture);
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
        QTreeWidgetItem* mixture = d.TVW_ProjectFluids->topLevelItem(0);
        EXPECT_EQ(ItemKey(mixture), "MP0001");
        ASSERT_EQ(mixture->childCount(), 3);
        EXPECT_EQ(ItemKey(mixture->child(1)), "MC00013");
        EXPECT_TRUE(mixture->child(1)->text(0).startsWith("Propane (26.6666")) << qPrintable(mixture->child(1)->text(0));
        EXPECT_FALSE(d.BTN_CreateMixture->isEnabled());
        Click(d.BTN_Cancel);
    });
}

// A keyboard user fixes the fractions in the mixture grid of methane 60 % and ethane 40 %: a
// click on row 1's fraction, "70 Tab 30 Tab", and the fractions read 70 and 30, the total 100 and
// OK is enabled. Tab walks the fraction cells of the components alone: it leaves the grid after
// the last component's, and comes into it on row 1's fraction (Shift+Tab: the last one's); a key
// typed on a name cell beeps and changes nothing; a click on a name cell still makes it current,
// so that Remove Component takes that row. The build before sent Tab to row 2's name cell, which
// dropped the 30 without a sound.
TEST_F(FluidDialog, TabInTheMixtureGridWalksTheFractionsAlone) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceMixture);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            const std::shared_ptr<void> close(nullptr, [m](void*) { m->reject(); });  // whatever fails
            QApplication::setActiveWindow(m);  // the window manager activates the dialog it shows
            ASSERT_TRUE(QTest::qWaitForWindowActive(m));
            kaw::platform::Grid* g = m->GRD_Data;
            for (const auto& [name, fraction] : {std::pair{"Methane", "60"}, std::pair{"Ethane", "40"}}) {
                ClickItem(m->LVW_AvailableFluids, name);
                m->CMB_Fraction->setEditText(fraction);
                Click(m->BTN_AddtoMixture);
            }
            messages.clear();
            const auto clickCell = [&](int row, int col) {
                const QPoint at = g->Viewport()->mapFrom(g, g->CellRect(row, col).center());
                QTest::mouseClick(g->Viewport(), Qt::LeftButton, {}, at);
                ASSERT_EQ(g->Row(), row);
                ASSERT_EQ(g->Col(), col);
            };
            // Each key to the control that has the focus then, as the keyboard sends it.
            const auto type = [](const QString& text, Qt::Key key) {
                for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QCoreApplication::processEvents();  // Enter commits once the editor has had the key
            };
            const auto inGrid = [&] { return g->isAncestorOf(QApplication::focusWidget()); };
            clickCell(1, 2);
            type("70", Qt::Key_Tab);
            EXPECT_EQ(g->Row(), 2);
            EXPECT_EQ(g->Col(), 2);
            type("30", Qt::Key_Tab);
            EXPECT_EQ(g->Text(1, 2).toStdString(), "70");
            EXPECT_EQ(g->Text(2, 2).toStdString(), "30");
            EXPECT_FALSE(inGrid());
            EXPECT_EQ(m->LBL_TotalFraction->text().toStdString(), "100");
            EXPECT_TRUE(m->BTN_OK->isEnabled());
            // Shift+Tab back onto the last fraction and up the fractions, then out before the first.
            type(QString(), Qt::Key_Backtab);
            ASSERT_TRUE(inGrid());
            EXPECT_EQ(g->Row(), 2);
            EXPECT_EQ(g->Col(), 2);
            type(QString(), Qt::Key_Backtab);
            EXPECT_EQ(g->Row(), 1);
            EXPECT_EQ(g->Col(), 2);
            type(QString(), Qt::Key_Backtab);
            EXPECT_FALSE(inGrid());
            // Tab from the control before the grid, the current cell a name: its row's fraction.
            g->SetRow(2);
            g->SetCol(1);
            type(QString(), Qt::Key_Tab);
            ASSERT_TRUE(inGrid());
            EXPECT_EQ(g->Row(), 2);
            EXPECT_EQ(g->Col(), 2);
            type("35", Qt::Key_Return);
            EXPECT_EQ(g->Text(2, 2).toStdString(), "35");
            // Enter on a fraction opens its editor, the fraction selected to be typed over.
            clickCell(1, 2);
            type(QString(), Qt::Key_Return);
            ASSERT_TRUE(g->IsEditing());
            EXPECT_EQ(g->Editor()->selectedText().toStdString(), "70");
            type("65", Qt::Key_Return);
            EXPECT_EQ(g->Text(1, 2).toStdString(), "65");
            EXPECT_EQ(m->LBL_TotalFraction->text().toStdString(), "100");
            // A name cell: a click makes it current; typing there beeps and changes nothing.
            clickCell(2, 1);
            QTest::keyClick(QApplication::focusWidget(), '5');
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            EXPECT_EQ(messages.beeps(), 2);
            EXPECT_FALSE(g->IsEditing());
            EXPECT_EQ(g->Text(2, 1).toStdString(), "Ethane");
            EXPECT_EQ(g->Text(2, 2).toStdString(), "35");
            Click(m->BTN_MixRemove);
            EXPECT_EQ(g->Text(2, 1).toStdString(), "");
            EXPECT_EQ(m->ComponentCount(), 1);
            // The row that emptied is no longer edited: Tab from row 1's fraction leaves the grid.
            clickCell(1, 2);
            type(QString(), Qt::Key_Tab);
            EXPECT_FALSE(inGrid());
            EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
            // Enter on a name cell is the dialog's: its default button, OK, once the fractions
            // total 100 again.
            clickCell(1, 2);
            type("100", Qt::Key_Return);
            ASSERT_TRUE(m->BTN_OK->isEnabled());
            clickCell(1, 1);
            ASSERT_TRUE(m->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_FALSE(m->isVisible()) << "Enter on a name cell left the dialog open";
            EXPECT_EQ(m->result(), QDialog::Accepted);
            EXPECT_EQ(messages.beeps(), 2);
        });
        Click(d.BTN_CreateMixture);
        Click(d.BTN_Cancel);
    });
}

// Mended faults: a close from the title bar keeps the model; Cancel undoes what was done to the
// model's fluid object; a failed equation leaves its box empty and stores nothing.
TEST_F(FluidDialog, CloseBoxAndCancelKeepTheModel) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        DatabaseWaterAt68(d);
        Click(d.BTN_OK);
    });
    const float density = SystemData.Density;
    WithDialog([&](PSU_FluidPropertiesForm& d) { d.close(); });
    EXPECT_EQ(SystemData.Fluids[1]->Fluidname, "Water");
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);  // shown as the model stands
        EXPECT_EQ(d.TVW_ProjectFluids->topLevelItem(0)->text(0), "Water");
        EXPECT_EQ(d.TXT_Temperature->text(), "68");
        d.TVW_ProjectFluids->setCurrentItem(d.TVW_ProjectFluids->topLevelItem(0));
        Click(d.BTN_Remove);
        ClickItem(d.LVW_AvailableFluids, "Seawater");
        Click(d.BTN_Add);  // reads the Seawater record into the dialog's fluid
        EXPECT_EQ(d.CurrentFluid()->Fluidname, "Seawater");
        Click(d.BTN_Cancel);
    });
    EXPECT_EQ(SystemData.Fluids[1]->Fluidname, "Water");
    EXPECT_FLOAT_EQ(SystemData.Fluids[1]->DensityConstant(0), 62.20515f);
    EXPECT_FLOAT_EQ(SystemData.Density, density);
}

TEST_F(FluidDialog, AFailedEquationStoresNothing) {
    // A user fluid whose viscosity equation cannot be read.
    QFile internal(GLOBAL.InternalDatabaseFile);
    ASSERT_TRUE(internal.open(QIODevice::ReadOnly));
    QString water;
    for (const QString& line : QString::fromLatin1(internal.readAll()).split("\r\n"))
        if (line.startsWith("Water,")) water = line;
    ASSERT_FALSE(water.isEmpty());
    water.replace(0, 5, "Brokenwater");
    water.replace("exp((1.284744911)+", "exp((1.284744911)+*");
    QFile user(GLOBAL.UserFluidDatabaseFile);
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    const QByteArray before = user.readAll();
    user.close();
    // The user database is put back afterwards: the other tests of this run share it.
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        QFile f(GLOBAL.UserFluidDatabaseFile);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(before);
    });
    ASSERT_TRUE(user.open(QIODevice::WriteOnly | QIODevice::Truncate));
    user.write(("QVX USER DATABASE\r\n[Fluid List]\r\nNumber= 1\r\n" + water + "\r\n").toLatin1());
    user.close();
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceDatabase);
        ClickItem(d.LVW_AvailableFluids, "Brokenwater");
        Click(d.BTN_Add);
        Type(d.TXT_Temperature, "68");
        Click(d.BTN_Calculate);
        EXPECT_TRUE(messages.last().text.startsWith("Equation error- ")) << qPrintable(messages.last().text);
        EXPECT_FALSE(d.TXT_Density->text().isEmpty());
        EXPECT_TRUE(d.TXT_Viscosity->text().isEmpty());
        Click(d.BTN_OK);
    });
    EXPECT_GT(SystemData.Density, 60.0f);
    EXPECT_FLOAT_EQ(SystemData.Viscosity, 0);
}

TEST_F(FluidDialog, ScreenshotsOfTheTabsAndTheMixtureDialog) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceDatabank);
        const char* names[3] = {"psu_fluid_dialog_fluid.png", "psu_fluid_dialog_viscosity.png", "psu_fluid_dialog_system.png"};
        for (int i = 0; i < 3; ++i) {
            d.SSTab->setCurrentIndex(i);
            if (i == 1) Pick(d.CMB_ViscModel, "Paper Stock - Duffy");
            QCoreApplication::processEvents();
            ExpectUnclipped(&d);
            EXPECT_TRUE(d.grab().save(QDir(ScreenshotFolder()).filePath(names[i])));
        }
        d.SSTab->setCurrentIndex(0);
        Choose(d.opt_Database, kSourceMixture);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            QCoreApplication::processEvents();
            ExpectUnclipped(m);
            EXPECT_TRUE(m->grab().save(QDir(ScreenshotFolder()).filePath("psu_mixture_dialog.png")));
            m->reject();
        });
        Click(d.BTN_CreateMixture);
        Click(d.BTN_Cancel);
    });
}


// The search: a prompt for the text, then the matches to choose from. The fluid dialog ignores
// letter case and lists a compound once per matching column; the mixture dialog does not.
TEST_F(FluidDialog, TheSearchFindsFluidsByAnyColumn) {
    // Answers the prompt with the text and, when there are matches, chooses the one at `pick`.
    auto answer = [&](const QString& text, int pick, QStringList* listed) {
        QTimer::singleShot(0, [=, this] {
            auto* prompt = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->windowTitle(), "Search for Fluid");
            prompt->findChild<QLineEdit*>()->setText(text);
            QTimer::singleShot(0, [=] {
                auto* results = qobject_cast<PSU_SearchResultsForm*>(QApplication::activeModalWidget());
                if (!results) return;  // no match: no results window
                for (int i = 0; i < results->LST_Results->count(); ++i) *listed << results->LST_Results->item(i)->text();
                results->LST_Results->setCurrentRow(pick);
                QTest::mouseClick(results->findChild<QPushButton*>("BTN_Select"), Qt::LeftButton);
            });
            QTest::mouseClick(prompt->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
        });
    };
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        Choose(d.opt_Database, kSourceDatabase);
        QStringList listed;
        answer("WATER", 1, &listed);
        Click(d.BTN_Search);
        EXPECT_EQ(listed, (QStringList{"Water", "Seawater"}));
        EXPECT_EQ(d.LVW_AvailableFluids->currentItem()->text(0), "Seawater");
        Choose(d.opt_Database, kSourceDatabank);
        listed.clear();
        answer("marsh", 0, &listed);
        Click(d.BTN_Search);
        EXPECT_EQ(listed, (QStringList{"Marsh gas (Methane)"}));
        EXPECT_EQ(d.LVW_AvailableFluids->currentItem()->text(0), "Methane");
        Choose(d.opt_Database, kSourceMixture);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            QStringList none;
            answer("marsh", 0, &none);
            messages.clear();
            m->BTN_Search_Click();
            EXPECT_TRUE(none.isEmpty());
            EXPECT_EQ(messages.last().text, "Could not find any matches to: marsh.");
            m->reject();
        });
        Click(d.BTN_CreateMixture);
    });
}

// The questions of the Databank sources: leaving a mixture, and OK without a pressure; and a
// mixture edited in place.
TEST_F(FluidDialog, DatabankQuestionsAndAnEditedMixture) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        GasMixture(d, 2, {"85", "10", "5"});
        // Leaving the mixture source asks first; No keeps the mixture.
        messages.queueAnswer(kaw::platform::AnswerNo);
        QTest::mouseClick(d.opt_Database->Button(kSourceDatabase), Qt::LeftButton,
                          {}, kaw::platform::testing::IndicatorCentre(d.opt_Database->Button(kSourceDatabase)));
        EXPECT_EQ(messages.last().text, "If you switch databases the mixture information will be lost. Do you still want to change databases?");
        EXPECT_TRUE(d.opt_Database->Button(kSourceMixture)->isChecked());
        EXPECT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);

        // Edit: the grid shows the components; a changed composition replaces the mixture node.
        QTreeWidgetItem* mixture = d.TVW_ProjectFluids->topLevelItem(0);
        QTest::mouseClick(d.TVW_ProjectFluids->viewport(), Qt::LeftButton, {}, d.TVW_ProjectFluids->visualItemRect(mixture).center());
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->windowTitle(), "Edit Mixture");
            EXPECT_EQ(m->TXT_NewMixtureName->text(), "New Mixture 1");
            EXPECT_EQ(m->GRD_Data->Text(1, 1), "Methane");
            EXPECT_EQ(m->GRD_Data->Text(1, 2), "85");
            EXPECT_TRUE(m->BTN_OK->isEnabled());
            m->GRD_Data->SetRow(3);
            m->GRD_Data->SetCol(1);
            Click(m->BTN_MixRemove);
            Click(m->BTN_Ratio);  // 85 / 10 of 95
            Click(m->BTN_OK);
            if (m->isVisible()) m->reject();
        });
        Click(d.BTN_EditMixture);
        QApplication::setActiveWindow(&d);  // back from the mixture dialog, as the window manager does
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
        mixture = d.TVW_ProjectFluids->topLevelItem(0);
        EXPECT_EQ(ItemKey(mixture), "MP0001");
        ASSERT_EQ(mixture->childCount(), 2);
        EXPECT_TRUE(mixture->child(0)->text(0).startsWith("Methane (89.47")) << qPrintable(mixture->child(0)->text(0));

        // OK without a pressure asks; Cancel keeps the dialog open with the focus in the box.
        d.TXT_Pressure->clear();
        messages.queueAnswer(kaw::platform::AnswerCancel);
        Click(d.BTN_OK);
        EXPECT_EQ(messages.last().text, "You have not entered a pressure for the Databank fluid. If you exit this window the "
                                        "Databank selections will be lost? Do you still want to exit?");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.TXT_Pressure);
        Click(d.BTN_OK);  // answered OK: stored without calculated properties
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(SystemData.Fluids[1]->CPNumFluidsInMixture(), 2);
    EXPECT_EQ(SystemData.PressureUnits, "None");
    EXPECT_FLOAT_EQ(SystemData.Density, 0);
}
// The dialog, opened in DejaVu Sans and in Noto Sans as the platform's general face: CTest runs
// these cases once in each.
class FluidDialogInFace : public FluidDialog {
protected:
    void SetUp() override {
        kaw::app::testing::RequireIntendedFace();
        if (IsSkipped() || HasFatalFailure()) return;
        FluidDialog::SetUp();
    }

    // Every unit list of the three tabs shows its longest unit whole, and the unit it shows, with
    // each viscosity model that shows lists of its own.
    void ExpectEveryUnitListWhole() {
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            QStringList measured;
            auto expectListsWhole = [&](int tab, const char* step) {
                SCOPED_TRACE(step);
                d.SSTab->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                for (ComboBox* list : d.FRM_TabFolder[tab]->findChildren<ComboBox*>()) {
                    if (!list->isVisible()) continue;
                    measured << list->objectName();
                    ASSERT_GT(list->count(), 0) << qPrintable(list->objectName());
                    EXPECT_TRUE(kaw::app::testing::ItemShowsWhole(list, kaw::app::testing::WidestItem(list)));
                    EXPECT_TRUE(kaw::app::testing::ItemShowsWhole(list, list->currentIndex()));
                }
            };
            expectListsWhole(0, "the fluid data");
            expectListsWhole(2, "the system data");
            for (const char* model : {"Power Law", "Bingham Plastic", "Paper Stock - Duffy"}) {
                d.SSTab->setCurrentIndex(1);
                Pick(d.CMB_ViscModel, model);
                emit d.CMB_ViscModel->activated(d.CMB_ViscModel->currentIndex());
                expectListsWhole(1, model);
            }
            for (const char* name : {"CMB_TemperatureUnits", "CMB_PressureUnits", "CMB_DensityUnits", "CMB_ViscosityUnits",
                                     "CMB_VaporPressureUnits", "CMB_AtmosphericPressureUnits", "CMB_ViscModelUnits_1",
                                     "CMB_ViscModelUnits_2"})
                EXPECT_TRUE(measured.contains(name)) << name << " not measured, only " << qPrintable(measured.join(' '));
            Click(d.BTN_Cancel);
        });
    }
};

// Every button stays where the user aims while the fluid source, the fluid, its state point and
// the viscosity model change and the "Range:" line comes and goes: "Calculate Properties" over
// every source, "Remove Fluid" beside the model's fluids, Search and Add for the database and the
// Databank, OK, Cancel and Help.
TEST_F(FluidDialogInFace, EveryButtonKeepsItsPlaceOverTheSourcesAndStates) {
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        kaw::app::testing::ButtonPlaces places;
        places.Expect(&d, "the unspecified fluid");
        Choose(d.opt_Database, kSourceDatabase);
        places.Expect(&d, "the standard database");
        ClickItem(d.LVW_AvailableFluids, "Water");
        Click(d.BTN_Add);
        Type(d.TXT_Temperature, "68");
        Click(d.BTN_Calculate);
        EXPECT_TRUE(d.LBL_TempRange->isVisible());
        places.Expect(&d, "database water at 68 deg. F");
        Pick(d.CMB_ViscosityUnits, "lbf-hr/in2");  // about 4E-11: one of the longest values
        for (QLineEdit* box : {d.TXT_Temperature, d.TXT_Density, d.TXT_Viscosity, d.TXT_VaporPressure})
            EXPECT_TRUE(kaw::app::testing::BoxShowsWhole(box));
        Choose(d.opt_Database, kSourceDatabank);
        places.Expect(&d, "the Databank");
        AddCompound(d, "Water");
        EnterState(d, "14.696", "68");
        EXPECT_TRUE(d.LBL_TempRange->isVisible());
        places.Expect(&d, "Databank water at 68 deg. F");
        CreateMixture(d, 2, {"Benzene", "Toluene"}, {"50", "50"});
        EXPECT_FALSE(d.LBL_TempRange->isVisible());
        places.Expect(&d, "a Databank mixture");
        EnterState(d, "14.696", "77");
        EXPECT_TRUE(d.LBL_TempRange->isVisible());
        places.Expect(&d, "the mixture with its range");
        d.SSTab->setCurrentIndex(1);
        Pick(d.CMB_ViscModel, "Power Law");
        ASSERT_TRUE(d.IMG_PowerLaw->isVisibleTo(&d));
        places.Expect(&d, "the power-law model's page");
        d.SSTab->setCurrentIndex(0);
        EXPECT_FALSE(d.TXT_VaporPressure->isVisible());
        places.Expect(&d, "the power-law model");
        Choose(d.opt_Database, kSourceUnspecified);  // the question answered Yes
        ASSERT_TRUE(d.opt_Database->Button(kSourceUnspecified)->isChecked());
        places.Expect(&d, "the unspecified fluid again");
    });
}

// The dialog comes up at one size with every button where it stood, at each of four openings from
// the window's button, whether the opening before ended with Cancel, with OK or from the title
// bar's close box. (Sized before the model's viscosity model hid the frames of the others, the
// first opening stood 71 px taller in DejaVu Sans and 118 px in Noto Sans than every later one on
// the test screen.)
TEST_F(FluidDialogInFace, EveryOpeningHasOneSizeAndTheButtonsWhereTheyStood) {
    kaw::app::testing::ButtonPlaces places;
    QSize first;
    const struct {
        const char* step;
        std::function<void(PSU_FluidPropertiesForm&)> end;
    } openings[] = {
        {"the first opening", [&](PSU_FluidPropertiesForm& d) { Click(d.BTN_Cancel); }},
        {"the opening after Cancel", [&](PSU_FluidPropertiesForm& d) { Click(d.BTN_OK); }},
        {"the opening after OK", [&](PSU_FluidPropertiesForm& d) { d.close(); }},
        {"the opening after the close box", [&](PSU_FluidPropertiesForm& d) { Click(d.BTN_Cancel); }},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.step);
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            QCoreApplication::processEvents();
            if (first.isEmpty()) first = d.size();
            EXPECT_EQ(d.size(), first) << d.width() << "x" << d.height() << " px, at the first opening " << first.width()
                                       << "x" << first.height();
            places.Expect(&d, QString::fromLatin1(opening.step));
            opening.end(d);
            EXPECT_FALSE(d.isVisible());
        });
    }
    for (const char* name : {"BTN_OK", "BTN_Cancel", "BTN_Help"})
        EXPECT_TRUE(places.Followed().contains(name)) << name << " not seen among " << qPrintable(places.Followed().join(' '));
}

// The Bingham plastic's yield-stress list, ten average characters wide, cut "mm H2O std. (g)" by
// 17 px in DejaVu Sans and 19 px in Noto Sans.
TEST_F(FluidDialogInFace, EveryUnitListShowsItsLongestUnitWhole) { ExpectEveryUnitListWhole(); }

// The dialog at a desktop's larger general font, 11 pt, set as the desktop sets it: before the
// launcher opens. CTest runs these cases in each face, and once more in DejaVu Sans on a screen
// scaled by 1.25.
class FluidDialogAtLargeFont : public FluidDialogInFace {
protected:
    void SetUp() override {
        QFont large = QApplication::font();
        large.setPointSizeF(11);
        QApplication::setFont(large);
        FluidDialogInFace::SetUp();
    }
    void TearDown() override {
        FluidDialogInFace::TearDown();
        QApplication::setFont(general);
    }
    const QFont general = QApplication::font();
};

// At 11 pt the pressure and vapour-pressure lists cut "mm H2O std. (g)" by 2 px: ten average
// characters no longer hold it.
TEST_F(FluidDialogAtLargeFont, EveryUnitListShowsItsLongestUnitWhole) {
    ASSERT_EQ(QApplication::font().pointSizeF(), 11);
    ExpectEveryUnitListWhole();
}

}  // namespace
