// Non-Newtonian fluids in the incompressible pipe-sizing window, opened from its launcher tile and
// given its fluid through "System Properties" as a person gives it: the power law and the Bingham
// plastic in laminar and turbulent flow, their flow found from a pressure drop, a yield stress in
// every form of its unit, and the paper-stock correction factor that needs a temperature.
//
// The pipe: 2.067 in bore, 100 ft, absolute roughness 0.0018 in, no fittings; the fluid typed in
// at 62.4 lbm/ft3 (and 1 cP, the Newtonian viscosity the window asks for). The references are
// the published laws evaluated in SI units with python3 (the pipe 0.0525018 m, 30.48 m, the fluid
// 999.55 kg/m3), independently of this program:
//   power law K 0.5 Pa s^n, n 0.6:
//     2 ft/s: Re_MR = rho V^(2-n) D^n / (K 8^(n-1) ((3n+1)/(4n))^n) = 357.33, f = 64/Re_MR: 2.8009 psid;
//     15 ft/s: Re_MR 6000.1, Dodge & Metzner (1959), 1/sqrt(fF) = 4/n^0.75 log10(Re fF^(1-n/2))
//              - 0.4/n^1.2, fF = 0.0064649: 22.747 psid;
//   Bingham plastic Rc 20 cP, Sy 10 Pa, He = rho Sy D^2 / Rc^2 = 68880:
//     1 ft/s: Re_B = rho V D / Rc = 799.8, f = 64/Re_B (1 + He/(6 Re_B)): 4.8036 psid;
//     15 ft/s: Re_B 11997, Darby, Mun & Boger (1992), fF = 10^a Re_B^-0.193 with
//              a = -1.47 (1 + 0.146 exp(-2.9E-5 He)): 18.197 psid (their complete correlation,
//              with its laminar share, gives 18.31);
//   Duffy (1976) stock 0, 3 % consistency, 2 ft/s (0.6096 m/s, under the stock's cap of 1.247 m/s
//     and its water-like onset of 5.68 m/s): h = 970 V^0.31 C^1.81 Dmm^-1.34 = 30.109 m per 100 m,
//     dP = rho g h L / 100 = 13.047 psid with a correction factor of 1.
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/tests/FluidDialogHands.h"
#include "pipesizing/tests/PsuWindowFixture.h"

#include "fluids/SystemData.h"
#include "platform/ComboBox.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace kaw::pipesizing;
using kaw::platform::testing::ChooseOption;
using kaw::platform::testing::PickEntry;

namespace {

// A fluid of the viscosity-model tab: the model's name, and its two constants with their units.
struct Model {
    const char* name;
    const char* value1;
    const char* unit1;
    const char* value2;
    const char* unit2;  // empty: the model has no unit list 2
};
const Model kPowerLaw{"Power Law", "0.5", "Pa-sec", "0.6", ""};
const Model kBingham{"Bingham Plastic", "20", "centipoise", "10", "Pascals"};

class NonNewtonianPipe : public kaw::pipesizing::testing::PsuWindowFixture {
protected:
    // Opens "System Properties" with its button and runs the body on the dialog, which the body
    // ends with OK.
    void WithDialog(const std::function<void(PSU_FluidPropertiesForm&)>& body) { kaw::pipesizing::testing::WithFluidDialog(w, body); }
    static void Fill(QLineEdit* b, const QString& text) {
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        ASSERT_EQ(b->text(), text) << qPrintable(b->objectName());
        QTest::keyClick(b, Qt::Key_Tab);
    }
    static void Pick(kaw::platform::ComboBox* c, const QString& text) { ASSERT_TRUE(PickEntry(c, text)); }
    // The typed-in fluid of the pipe: 62.4 lbm/ft3, 1 cP.
    static void TypedFluid(PSU_FluidPropertiesForm& d) {
        ASSERT_TRUE(d.opt_Database->Button(kSourceUnspecified)->isChecked());
        Pick(d.CMB_DensityUnits, "lbm/ft3");
        Fill(d.TXT_Density, "62.4");
        Pick(d.CMB_ViscosityUnits, "centipoise");
        Fill(d.TXT_Viscosity, "1");
    }
    static void ChooseModel(PSU_FluidPropertiesForm& d, const Model& m) {
        d.SSTab->setCurrentIndex(1);
        Pick(d.CMB_ViscModel, m.name);
        Pick(d.CMB_ViscModelUnits[1], m.unit1);
        Fill(d.TXT_ViscModelValue[1], m.value1);
        if (*m.unit2) Pick(d.CMB_ViscModelUnits[2], m.unit2);
        Fill(d.TXT_ViscModelValue[2], m.value2);
    }
    // The typed-in fluid with the model, stored with OK.
    void GiveFluid(const Model& m) {
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            TypedFluid(d);
            ChooseModel(d, m);
            QTest::mouseClick(d.BTN_OK, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible()) << qPrintable(messages.count() ? messages.last().text : QString());
        });
    }
    // The pipe on the panel; the flow box takes a velocity in ft/s.
    void FillPipe() {
        fillSteelPipe("2.067", "100");
        type("TXT_TotalLosses", "0");
    }
    // The pressure drop at the velocity, psid.
    double DeltaPAt(const QString& velocity) {
        choose("OPT_Unknowns_0");
        type("TXT_Flow", velocity);
        calculate();
        return ResultValue("Delta Pressure", "psid");
    }
    // The velocity of the pressure drop, ft/s; 0 when no result was written.
    double VelocityOf(const QString& dp) {
        choose("OPT_Unknowns_1");
        showTab(0);
        type("TXT_DP", dp);
        EXPECT_EQ(child<ComboBox>("CMB_DP")->currentText(), "psid");
        calculate();
        return Items(results()).size() > 1 ? ResultValue("Velocity", "feet/sec") : 0.0;
    }
    // The number of the result line "  label = number unit".
    double ResultValue(const QString& label, const QString& unit) {
        for (const QString& line : Items(results()))
            if (line.startsWith("  " + label + " = ")) {
                const QString value = line.mid(label.size() + 5);
                EXPECT_EQ(value.section(u' ', 1), unit) << qPrintable(line);
                return value.section(u' ', 0, 0).toDouble();
            }
        ADD_FAILURE() << "no line " << qPrintable(label) << " in " << qPrintable(Items(results()).join(" | "));
        return 0;
    }
    static double Relative(double value, double reference) { return std::fabs(value - reference) / reference; }
};

// Each model at a laminar and a turbulent velocity: the laminar drops stay the laminar laws', the
// turbulent ones are the turbulent correlations' (the laminar laws gave 9.383 and 9.184 psid).
TEST_F(NonNewtonianPipe, TurbulentFlowTakesTheTurbulentCorrelations) {
    struct Case {
        const Model& model;
        const char* velocity;
        double psid;
    };
    const Case cases[] = {
        {kPowerLaw, "2", 2.8009}, {kPowerLaw, "15", 22.747}, {kBingham, "1", 4.8036}, {kBingham, "15", 18.197},
    };
    FillPipe();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model.name) + " at " + c.velocity + " ft/s");
        GiveFluid(c.model);
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_LT(Relative(DeltaPAt(c.velocity), c.psid), 2e-3);
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    }
}

// From a pressure drop the window finds the flow of the forward case, laminar (where the
// iteration from 62 lbm/s needs more passes than it has: 1.2192 psid is the power law at 0.5 ft/s,
// and the Bingham plastic takes some 170) and turbulent. A drop below what the yield stress holds
// (16 Sy L / (3 D) = 4.49 psid) moves nothing.
TEST_F(NonNewtonianPipe, TheFlowOfAPressureDropIsTheForwardCasesFlow) {
    struct Case {
        const Model& model;
        const char* dp;
        double velocity;  // 0: no flow
    };
    const Case cases[] = {
        {kPowerLaw, "1.2192", 0.5}, {kPowerLaw, "2.801", 2}, {kPowerLaw, "22.747", 15},
        {kBingham, "4.804", 1},     {kBingham, "18.197", 15}, {kBingham, "2", 0},
    };
    FillPipe();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model.name) + " at " + c.dp + " psid");
        GiveFluid(c.model);
        messages.clear();
        const double v = VelocityOf(c.dp);
        if (c.velocity == 0) {
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text, "Could not converge on a flow rate.");
            EXPECT_EQ(Items(results()), QStringList{"Unknown Flow Rate:"});
        } else {
            EXPECT_EQ(messages.count(), 0) << qPrintable(messages.count() ? messages.last().text : QString());
            EXPECT_LT(Relative(v, c.velocity), 5e-3) << v;
        }
    }
}

// A yield stress is a stress, not a pressure read from the atmosphere: a gauge unit of the list
// gives what its absolute form gives (it added 14.69 psi, 45,489 psid), and every absolute unit
// reads as before.
TEST_F(NonNewtonianPipe, AYieldStressInAGaugeUnitIsTheSameStress) {
    struct Case {
        const char* value;
        const char* unit;
    };
    const Case cases[] = {{"10", "Pascals (g)"}, {"10", "Pascals"}, {"0.01", "kPa (g)"}, {"0.001450377", "psig"}, {"0.001450377", "psia"}};
    FillPipe();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.unit);
        GiveFluid({"Bingham Plastic", "20", "centipoise", c.value, c.unit});
        EXPECT_NEAR(kaw::fluids::SystemData.ViscosityModel->SyBinghamSolver, 10 / 47.880259 * 32.17404, 1e-3);
        EXPECT_LT(Relative(DeltaPAt("1"), 4.8036), 2e-3);
    }
}

// The constants that divide in the models' Reynolds numbers and friction laws: n of a power law
// in Metzner and Reed's Reynolds number (n of 0 or below is no fluid; Calculate said "Division by
// zero"), its K, and the Bingham plastic's coefficient of rigidity. Each is refused at OK when 0
// or below, with the focus in its box and the Newtonian model kept; so is an empty box, which
// stored 0 (an empty K said "Division by zero", an empty rigidity gave 4.49 psid at 2 ft/s, the
// plug drop of the yield stress with no viscosity at all).
TEST_F(NonNewtonianPipe, AConstantThatDividesIsRefusedAtOKWhenZeroOrBelowOrEmpty) {
    struct Case {
        Model model;
        int box;  // the value box refused
        const char* name;
    };
    const Case cases[] = {
        {{"Power Law", "0.5", "Pa-sec", "-0.5", ""}, 2, "n value"},
        {{"Power Law", "0.5", "Pa-sec", "0", ""}, 2, "n value"},
        {{"Power Law", "0.5", "Pa-sec", "", ""}, 2, "n value"},
        {{"Power Law", "", "Pa-sec", "0.6", ""}, 1, "K value"},
        {{"Bingham Plastic", "", "centipoise", "10", "Pascals"}, 1, "Coefficent of Rigidity"},
    };
    FillPipe();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model.name) + " [" + c.model.value1 + "|" + c.model.value2 + "]");
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            TypedFluid(d);
            ChooseModel(d, c.model);
            messages.clear();
            QTest::mouseClick(d.BTN_OK, Qt::LeftButton);
            QStringList shown;
            for (const auto& m : messages.messages()) shown << m.text;
            ASSERT_EQ(messages.count(), 1) << "OK should refuse the " << c.name << " with one message; it showed: \""
                                           << qPrintable(shown.join("\", \"")) << '"';
            EXPECT_EQ(messages.last().text, QString("The %1 must be greater than zero. Please enter a new %1.").arg(c.name));
            EXPECT_EQ(messages.beeps(), 1);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), d.TXT_ViscModelValue[c.box]);
            EXPECT_EQ(kaw::fluids::SystemData.ViscosityModel->ViscosityModel(), kaw::fluids::kNewtonian);
            QTest::mouseClick(d.BTN_Cancel, Qt::LeftButton);
        });
        EXPECT_EQ(kaw::fluids::SystemData.ViscosityModel->ViscosityModel(), kaw::fluids::kNewtonian);
    }
}

// A Bingham plastic without a yield stress is the Newtonian fluid of its rigidity: an empty yield
// stress is taken as 0 and 20 cP at 2 ft/s gives the Newtonian drop, 0.6257 psid (Re 1599.6,
// f = 64/Re, the pipe above).
TEST_F(NonNewtonianPipe, ABinghamPlasticWithoutAYieldStressIsNewtonian) {
    FillPipe();
    GiveFluid({"Bingham Plastic", "20", "centipoise", "", "Pascals"});
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_LT(Relative(DeltaPAt("2"), 0.6257), 2e-3);
}

// The automatic Duffy correction is worked out from the fluid temperature: a typed-in fluid has
// none, so OK asks for the factor instead of storing a stock that the model would read at 0 deg. R
// (a factor of 4.08); an empty factor is refused too (it was stored as 0, a pipe without friction).
// Database water at 68 deg. F keeps its automatic factor, (35 - 20) / 100 + 1 = 1.15.
TEST_F(NonNewtonianPipe, TheAutomaticPaperStockCorrectionNeedsATemperature) {
    FillPipe();
    auto duffy = [&](PSU_FluidPropertiesForm& d) {
        d.SSTab->setCurrentIndex(1);
        Pick(d.CMB_ViscModel, "Paper Stock - Duffy");
        ASSERT_EQ(d.CMB_PulpModel->currentIndex(), 0);
        Fill(d.TXT_Dryness, "3");
    };
    WithDialog([&](PSU_FluidPropertiesForm& d) {
        TypedFluid(d);
        duffy(d);
        ASSERT_TRUE(d.OPT_CorrectionFactor->Button(0)->isChecked());  // the model's first choice
        QTest::mouseClick(d.BTN_OK, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, "The automatic Correction Factor is worked out from the fluid temperature, and this "
                                        "fluid has none. Please choose User Specified and enter a Correction Factor.");
        EXPECT_EQ(messages.beeps(), 1);
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.OPT_CorrectionFactor->Button(1));

        ASSERT_TRUE(ChooseOption(d.OPT_CorrectionFactor->Button(1)));
        QTest::mouseClick(d.BTN_OK, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 2);
        EXPECT_EQ(messages.last().text, "The Correction Factor must be greater than zero. Please enter a new Correction Factor.");
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.TXT_Correction);

        Fill(d.TXT_Correction, "1");
        QTest::mouseClick(d.BTN_OK, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(messages.count(), 2) << qPrintable(messages.last().text);
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.ViscosityModel->ViscosityConstant(2), 1);
    EXPECT_LT(Relative(DeltaPAt("2"), 13.047), 2e-3);

    // Database water at 68 deg. F, first with the factor 1, then automatic.
    double dp[2] = {};
    for (int automatic = 0; automatic < 2; ++automatic) {
        WithDialog([&](PSU_FluidPropertiesForm& d) {
            if (!automatic) {
                ASSERT_TRUE(ChooseOption(d.opt_Database->Button(kSourceDatabase)));
                const QList<QTreeWidgetItem*> water = d.LVW_AvailableFluids->findItems("Water", Qt::MatchExactly);
                ASSERT_FALSE(water.isEmpty());
                d.LVW_AvailableFluids->setCurrentItem(water[0]);
                QTest::mouseClick(d.BTN_Add, Qt::LeftButton);
                ASSERT_EQ(d.TVW_ProjectFluids->topLevelItemCount(), 1);
                ASSERT_EQ(d.CMB_TemperatureUnits->currentText(), "deg. F");
                Fill(d.TXT_Temperature, "68");
                Pick(d.CMB_DensityUnits, "lbm/ft3");
                QTest::mouseClick(d.BTN_Calculate, Qt::LeftButton);
                duffy(d);
                ASSERT_TRUE(ChooseOption(d.OPT_CorrectionFactor->Button(1)));
                Fill(d.TXT_Correction, "1");
            } else {
                d.SSTab->setCurrentIndex(1);
                ASSERT_TRUE(ChooseOption(d.OPT_CorrectionFactor->Button(0)));
                EXPECT_TRUE(d.TXT_Correction->text().isEmpty());
            }
            QTest::mouseClick(d.BTN_OK, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        ASSERT_EQ(messages.count(), 2) << qPrintable(messages.last().text);
        dp[automatic] = DeltaPAt("2");
    }
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.ViscosityModel->ViscosityConstant(2), -1);
    EXPECT_NEAR(dp[1] / dp[0], 1.15, 1e-4);
}

}  // namespace
