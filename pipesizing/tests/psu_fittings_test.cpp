// The fittings of the incompressible pipe-sizing tool as a person adds them: from the launcher,
// a 2-inch schedule 40 pipe (2.067 in), "Select Fittings...", valves, a check valve, elbows, a
// bend, an entrance and an exit, each K against python3-fluids 1.0.22 (Crane TP-410 forms), the
// total in the window and in the pressure drop, the project saved and reopened, and the question
// after a change of diameter.
#include "pipesizing/AddLossPipeForm.h"
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/tests/FittingsDialogHands.h"
#include "pipesizing/tests/PsuWindowFixture.h"
#include "platform/testing/QStringPrinter.h"

#include "pipesizing/PipePanel.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kaw::pipesizing;
using kaw::platform::ComboBox;
using kaw::platform::ListBox;
using namespace kaw::pipesizing::testing;

namespace {

constexpr double kGc = 32.174049;  // lbm ft / (lbf s2)

// ---- A person at the fittings dialog ----------------------------------------------------------

AddLossPipeForm* Dialog() { return LoadedAddLossPipeForm(FittingsDialogKind::Incompressible); }

template <typename T>
T* In(const char* name) {
    T* c = Dialog() ? Dialog()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void ShowTab(int tab) { ShowFittingsTab(Dialog(), tab); }

// Chooses an available fitting by the start of its text; returns the K it shows.
QString Choose(const char* listName, const char* kLabel, const QString& start) {
    if (!ClickRowStarting(In<ListBox>(listName), start)) return QString();
    return In<QLabel>(kLabel)->text();
}

void Press(const char* name) { PressButton(Dialog(), name); }

void TypeOver(const char* name, const QString& text) {
    auto* box = In<QLineEdit>(name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    EXPECT_EQ(box->text(), text) << name;
}

QStringList Entries(const char* name) {
    QStringList out;
    const ListBox* l = In<ListBox>(name);
    for (int i = 0; l && i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

double K(const QString& text) { return text.toDouble(); }

class PsuFittings : public kaw::pipesizing::testing::PsuWindowFixture {
protected:
    double deltaP() {
        auto* calc = child<QPushButton>("BTN_Calculate");
        EXPECT_TRUE(calc->isEnabled());
        QTest::mouseClick(calc, Qt::LeftButton);
        auto* results = child<QListWidget>("LST_Results");
        for (int i = 0; i < results->count(); ++i) {
            const QString l = results->item(i)->text();
            if (l.startsWith("  Delta Pressure = ")) return l.mid(19).section(u' ', 0, 0).toDouble();
        }
        ADD_FAILURE() << "no pressure drop";
        return 0;
    }
    // Water at 60 deg. F at 6 ft/s in 100 ft of 2-inch schedule 40 pipe (2.067 in), no fittings.
    void fillPipe() {
        w->TAB_Pipe->setCurrentIndex(3);
        ASSERT_EQ(child<ComboBox>("CMB_Material")->currentText(), "(Unspecified)");
        type("TXT_InnerDiameter", "2.067");
        w->TAB_Pipe->setCurrentIndex(4);
        type("TXT_Length", "100");
        w->TAB_Pipe->setCurrentIndex(2);
        type("TXT_Roughness", "0.0018");
        pick("CMB_RoughnessUnits", "inches");
        w->TAB_Pipe->setCurrentIndex(1);
        type("TXT_Flow", "6");
        type("TXT_Density", "62.37");
        type("TXT_Viscosity", "1.12");
        pick("CMB_ViscosityUnits", "centipoise");
    }

};

TEST_F(PsuFittings, FittingsChosenAddedAndKeptWithTheProject) {
    ASSERT_TRUE(w);
    fillPipe();
    const double bare = deltaP();
    auto* losses = child<QPushButton>("BTN_Losses");
    ASSERT_TRUE(losses->isEnabled());

    // python3-fluids 1.0.22 at D = 0.0525 m, ft_Crane = 0.01885.
    QMap<QString, QString> shown;
    QTimer::singleShot(0, [&shown] {
        ASSERT_TRUE(Dialog() && Dialog()->isVisible());
        EXPECT_EQ(Dialog()->LBL_PipeSpec->text(), "Unspecified");
        EXPECT_EQ(Dialog()->LBL_PipeDiameter->text(), "2.0670 inches");
        ShowTab(kValvesTab);
        shown["gate"] = Choose("LST_AvailableValves", "LBL_ValveLoss", "Gate valve");
        Press("BTN_AddValve");
        ClickRow(In<ListBox>("LST_Valves"), 0);
        TypeOver("TXT_ValveQuantity", "2");
        shown["globe"] = Choose("LST_AvailableValves", "LBL_ValveLoss", "Globe valve");
        Press("BTN_AddValve");
        ShowTab(kCheckValvesTab);
        shown["swing"] = Choose("LST_AvailableCheckValves", "LBL_CheckValveLoss", "Swing check valve, angled seat");
        Press("BTN_AddCheckValve");
        ShowTab(kBendsTab);
        shown["elbow"] = Choose("LST_AvailableBends", "LBL_BendLoss", "Standard elbow");
        EXPECT_EQ(In<ComboBox>("CMB_BendAngle")->currentText(), "90");
        Press("BTN_AddBend");
        ListBox* bends = In<ListBox>("LST_Bends");
        ClickRow(bends, 0);
        for (int i = 0; i < 2; ++i) QTest::mouseDClick(bends->viewport(), Qt::LeftButton, {}, RowCentre(bends, 0));  // already selected
        EXPECT_EQ(In<QLineEdit>("TXT_BendQuantity")->text(), "3");
        shown["bend"] = Choose("LST_AvailableBends", "LBL_BendLoss", "Pipe bend, r/D = 2");
        Press("BTN_AddBend");
        ShowTab(kEntrancesTab);
        shown["entrance"] = Choose("LST_AvailableEntrances", "LBL_EntranceLoss", "Entrance, flush, sharp-edged");
        Press("BTN_AddEntrance");
        shown["exit"] = Choose("LST_AvailableEntrances", "LBL_EntranceLoss", "Pipe exit");
        Press("BTN_AddEntrance");
        ShowTab(kSummaryTab);
        shown["total"] = Dialog()->LBL_TotalLossFactor->text();
        Press("BTN_OK");
    });
    QTest::mouseClick(losses, Qt::LeftButton);
    ASSERT_FALSE(Dialog()->isVisible());
    EXPECT_NEAR(K(shown["gate"]), 0.1508, 0.01);     // K_gate_valve_Crane
    EXPECT_NEAR(K(shown["globe"]), 6.408, 0.01);     // K_globe_valve_Crane
    EXPECT_NEAR(K(shown["swing"]), 1.885, 0.01);     // K_swing_check_valve_Crane, angled
    EXPECT_NEAR(K(shown["elbow"]), 0.5654, 0.01);    // 30 ft_Crane (TP-410 A-29)
    EXPECT_NEAR(K(shown["bend"]), 0.2240, 0.01);     // bend_rounded_Crane, rc = 2 D
    EXPECT_NEAR(K(shown["entrance"]), 0.5, 0.01);    // entrance_sharp, method "Crane"
    EXPECT_NEAR(K(shown["exit"]), 1.0, 0.01);        // exit_normal
    const double sum = 2 * 0.1508 + 6.408 + 1.885 + 3 * 0.5654 + 0.2240 + 0.5 + 1.0;
    EXPECT_EQ(shown["total"], "12.04");
    EXPECT_NEAR(K(shown["total"]), sum, 0.005 * sum);
    EXPECT_EQ(box("TXT_TotalLosses")->text(), "12.04");
    const QString lossString = w->CurrentLossInputString();
    EXPECT_EQ(lossString, " 100109003 120309001 240102 250101 300101 500201 510101");

    // The fittings add K rho V^2 / 2 to the pipe's pressure drop.
    const double withFittings = deltaP();
    const double velocityHeadPsi = 62.37 * 6.0 * 6.0 / (2.0 * kGc) / 144.0;
    EXPECT_NEAR(withFittings - bare, 12.04 * velocityHeadPsi, 0.005 * 12.04 * velocityHeadPsi);

    // Saved, closed, reopened: the same string byte for byte, the same entries and total.
    const QString project = dir.filePath("fittings.psu");
    dialogs.queuePath(project);
    menu("MNU_FileSaveAs");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dialog(), nullptr);  // the dialog went with its window
    w = open();
    ASSERT_TRUE(w);
    dialogs.queuePath(project);
    menu("MNU_FileOpen");
    EXPECT_EQ(w->CurrentLossInputString(), lossString);
    EXPECT_EQ(box("TXT_TotalLosses")->text(), "12.04");
    QStringList valves;
    QString total;
    QTimer::singleShot(0, [&] {
        valves = Entries("LST_Valves");
        total = Dialog()->LBL_TotalLossFactor->text();
        Press("BTN_Cancel");
    });
    QTest::mouseClick(child<QPushButton>("BTN_Losses"), Qt::LeftButton);
    EXPECT_EQ(valves, (QStringList{"Gate valve (C)\t0.15\t2", "Globe valve (C)\t6.41\t1"}));
    EXPECT_EQ(total, "12.04");
    EXPECT_EQ(w->CurrentLossInputString(), lossString);  // Cancel keeps the pipe's fittings

    // A larger diameter: Yes to the question reopens the dialog, whose K follow the diameter
    // (8 fT with fT interpolated in TP-410 A-26 for 4.026 in: 0.1358).
    messages.clear();
    messages.queueAnswer(kaw::platform::AnswerYes);
    QTimer::singleShot(0, [&] {
        valves = Entries("LST_Valves");
        Press("BTN_OK");
    });
    QApplication::setActiveWindow(w);
    w->TAB_Pipe->setCurrentIndex(3);
    type("TXT_InnerDiameter", "4.026");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("Detailed additional loss values currently exist"));
    ASSERT_FALSE(valves.isEmpty());
    EXPECT_EQ(valves.first(), "Gate valve (C)\t0.14\t2");
    EXPECT_EQ(w->CurrentLossInputString(), lossString);
    EXPECT_LT(K(box("TXT_TotalLosses")->text()), 12.04);
}

TEST_F(PsuFittings, CraneValvesSizedByTheNominalPipeSize) {
    ASSERT_TRUE(w);
    // What the dialog offers and shows for the pipe in the panel: the butterfly valve and the
    // 5-degree tilting-disc check of Crane's tables, by the start of their text.
    auto offered = [this] {
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            ShowTab(kValvesTab);
            for (const QString& e : Entries("LST_AvailableValves"))
                if (e.startsWith("Butterfly valve, ")) shown << e << Choose("LST_AvailableValves", "LBL_ValveLoss", e);
            ShowTab(kCheckValvesTab);
            for (const QString& e : Entries("LST_AvailableCheckValves"))
                if (e.startsWith("Tilting disc check, 5 deg., "))
                    shown << e << Choose("LST_AvailableCheckValves", "LBL_CheckValveLoss", e);
            Press("BTN_Cancel");
        });
        QTest::mouseClick(child<QPushButton>("BTN_Losses"), Qt::LeftButton);
        return shown;
    };
    // Crane TP-410: 2 to 8 in 45 fT and 40 fT, 10 to 14 in 35 fT and 30 fT; fT 0.014 for
    // 8 and 10-inch pipe. Thin-wall 8-inch bores typed (sch 5S, 10S, 20, 30) stay 2-8 in.
    const QStringList eightInch = {"Butterfly valve, 2 to 8 in (C)", "0.63", "Tilting disc check, 5 deg., 2 to 8 in (C)",
                                   "0.56"};
    showTab(3);
    for (const char* bore : {"8.329", "8.407", "8.125", "8.071"}) {
        type("TXT_InnerDiameter", bore);
        EXPECT_EQ(offered(), eightInch) << bore;
    }
    // The same from the database: stainless steel 8 in 10S (8.329 in), steel 10 in sch 40.
    pick("CMB_Material", "Stainless Steel");
    pick("CMB_Size", "8");
    pick("CMB_Type", "10S");
    ASSERT_EQ(box("TXT_InnerDiameter")->text(), "8.329");
    EXPECT_EQ(offered(), eightInch);
    pick("CMB_Material", "Steel");
    pick("CMB_Size", "10");
    pick("CMB_Type", "40");
    ASSERT_EQ(box("TXT_InnerDiameter")->text(), "10.02");
    EXPECT_EQ(offered(), (QStringList{"Butterfly valve, 10 to 14 in (C)", "0.49", "Tilting disc check, 5 deg., 10 to 14 in (C)",
                                      "0.42"}));
}

}  // namespace
