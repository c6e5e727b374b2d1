// The fluid properties dialog "System Properties" driven from the incompressible window, which
// is opened from its launcher tile, as a person drives it: database, Databank compound and
// Databank mixture fluids calculated and checked against independent references, a power-law
// fluid through the pipe model, the entry checks, the Databank version check, the mixture dialog,
// the ".psu" round trips, and the faults of the dialog that were mended.
#include "pipesizing/PSU_CreateMixtureForm.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "pipesizing/PSU_PipeForm.h"

#include "app/MainForm.h"
#include "app/RegisterTools.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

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
    // ends with OK or Cancel (a dialog still open afterwards is cancelled, so a failure cannot hang).
    void WithDialog(const std::function<void(PSU_FluidPropertiesForm&)>& body) {
        ASSERT_TRUE(w->BTN_FluidProperties->isEnabled());
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<PSU_FluidPropertiesForm*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ran = true;
            dialog = d;
            QApplication::setActiveWindow(d);
            body(*d);
            if (d->isVisible()) d->reject();
        });
        QTest::mouseClick(w->BTN_FluidProperties, Qt::LeftButton);
        EXPECT_TRUE(ran);
    }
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

    // Methane / ethane / propane through the mixture dialog with the fractions given, basis
    // 1 mass or 2 mole, gas at 200 psia and 80 deg. F; calculated.
    void GasMixture(PSU_FluidPropertiesForm& d, int basis, const QStringList& fractions, const QString& alias = {}) {
        Choose(d.opt_Database, kSourceMixture);
        Choose(d.OPT_MixtureFraction, basis);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<PSU_CreateMixtureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            const QStringList names = {"Methane", "Ethane", "Propane"};
            for (int i = 0; i < 3; ++i) {
                ClickItem(m->LVW_AvailableFluids, names[i]);
                m->CMB_Fraction->setEditText(fractions[i]);
                Click(m->BTN_AddtoMixture);
            }
            EXPECT_EQ(m->ComponentCount(), 3);
            Click(m->BTN_OK);
            if (m->isVisible()) m->reject();
        });
        Click(d.BTN_CreateMixture);
        ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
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
    PSU_FluidPropertiesForm* dialog = nullptr;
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

}  // namespace
