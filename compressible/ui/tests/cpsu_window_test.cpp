// The compressible pipe-sizing tool driven from the launcher's tile 0 as a person drives it, with
// the test gas in the user's compressible database: the Fanno pipe solved for its pressure drop,
// the choked pipe for its flow, the length and diameter solved back, a steam pipe against IF-97,
// a cancelled run, the incomplete-convergence dialog answered by each button, the ".cps" project
// saved and opened again, and the results saved, copied and printed. References: the Fanno closed
// form and IF-97 numbers of compressible/tests/reference_values.py.
#include "compressible/ui/CPSU_PipeForm.h"

#include "compressible/tests/GasCase.h"
#include "compressible/ui/tests/ReportLines.h"
#include "compressible/ui/CPSU_PipeResultsForm.h"
#include "compressible/ui/CPSU_RunForms.h"
#include "platform/Grid.h"
#include "fluids/CompressibleFluids.h"
#include "pipesizing/AddLossPipeForm.h"
#include "pipesizing/PipePanel.h"
#include "pipesizing/tests/FittingsDialogHands.h"
#include "pipesizing/tests/PipeWindowFixture.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/OptionArray.h"
#include "platform/Programs.h"
#include "pipe/LossCatalog.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/QStringPrinter.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/testing/CommaLocale.h"
#include "shell/testing/FileSizeLimit.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kaw::compressible;
using kaw::platform::ComboBox;
using kaw::shell::GLOBAL;
using kaw::shell::Tool;

namespace {

#define EXPECT_REL(actual, expected, tolerance) EXPECT_NEAR((actual), (expected), std::fabs(expected) * (tolerance))

using kaw::compressible::test::LineValue;

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs f on the next modal dialog of the given objectName as soon as it is up.
void WhenModal(const char* name, std::function<void(QWidget*)> f) {
    auto* timer = new QTimer;
    timer->setInterval(0);  // at the first event the run processes: a quick run cannot finish first
    QObject::connect(timer, &QTimer::timeout, [timer, name, f] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QLatin1String(name)) {
            timer->stop();
            timer->deleteLater();
            f(modal);
        }
    });
    timer->start();
}

// While it lives, answers every incomplete-convergence dialog with "Ignore This Time", as a
// person running a pipe near choking does when the stall detector speaks.
class IgnoreIncompleteConvergence {
public:
    IgnoreIncompleteConvergence() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("CPSU_IncompleteConvergenceForm")) return;
            ++answered;
            QTest::mouseClick(modal->findChild<QPushButton*>("BTN_IgnoreContinue"), Qt::LeftButton);
        });
        timer_.start(5);
    }
    int answered = 0;

private:
    QTimer timer_;
};

class CpsuWindow : public kaw::pipesizing::testing::PipeWindowFixture<CPSU_PipeForm, Tool::CompressiblePipeSizing> {
protected:
    void SetUp() override {
        // The test gas in the user's compressible database.
        kaw::fluids::SetCpsuDatabasePaths();
        QFile::remove(GLOBAL.UserCompressibleDatabaseFile);
        ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(test::TestGas()));
        PipeWindowFixture::SetUp();
        ASSERT_NE(w, nullptr);
        messages.clear();
    }

    bool done() const { return child<QLabel>(QStringLiteral("LBL_Results"))->text() == "Calculations Done."; }

    // The pipe of the test cases: D, L, explicit friction factor, inlet temperature, test gas.
    void fillPipe(const QString& diameter, const QString& length, const QString& f = "0.02",
                  const QString& fluid = "Test Air", const QString& temperature = "70") {
        pick("CMB_DatabaseFluids", fluid);
        showTab(3);
        if (!diameter.isEmpty()) type("TXT_InnerDiameter", diameter);
        ASSERT_EQ(child<ComboBox>("CMB_InnerDiameter")->currentText(), "inches");
        showTab(4);
        if (!length.isEmpty()) type("TXT_Length", length);
        ASSERT_EQ(child<ComboBox>("CMB_Length")->currentText(), "feet");
        showTab(2);
        pick("CMB_RoughnessType", "Explicit Friction Factor");
        type("TXT_Roughness", f);
        type("TXT_InletTemperature", temperature);
        ASSERT_EQ(child<ComboBox>("CMB_InletTemperature")->currentText(), "deg. F");
    }
    // 0.8 lbm/sec into 50 ft of 1 in pipe, f 0.02, 50 psia static at the exit, 70 F stagnation.
    void fillFannoCase() {
        showTab(1);
        ASSERT_TRUE(child<QRadioButton>("OPT_Flow_0")->isChecked());
        type("TXT_Flow", "0.8");
        ASSERT_EQ(child<ComboBox>("CMB_FlowUnits")->currentText(), "lbm/sec");
        ASSERT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Exit Pressure");
        type("TXT_InletPressure", "50");
        ASSERT_EQ(child<ComboBox>("CMB_InletPressure")->currentText(), "psia");
        choose("OPT_PressureType_1");
        ASSERT_TRUE(child<QRadioButton>("OPT_TemperatureType_0")->isChecked()) << "an exit pressure leaves the temperature kind";
        fillPipe("1", "50");
    }
    // The same pipe between its end pressures, solved for unknown u.
    void fillByPressures(const char* unknown) {
        choose(unknown);
        ASSERT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Inlet Pressure");
        showTab(0);
        type("TXT_DP", "50");
        choose("OPT_ExitPressureType_1");
        type("TXT_InletPressure", "125.230");
        ASSERT_TRUE(child<QRadioButton>("OPT_PressureType_0")->isChecked());
    }
};

TEST_F(CpsuWindow, OpensFromTileZeroInTheDesignState) {
    EXPECT_EQ(w->windowTitle(), "QVX Compressible Zudo Zarizi Vidazuz - [Untitled]");
    EXPECT_EQ(GLOBAL.MessageTitle, "QVX Compressible Zudo Zarizi Vidazuz");
    EXPECT_EQ(Items(results()), QStringList{"Unknown Delta P:"});
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    EXPECT_FALSE(button("BTN_InternalResults")->isEnabled());
    EXPECT_FALSE(w->TAB_Pipe->isTabEnabled(0));
    EXPECT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Exit Pressure");
    EXPECT_EQ(child<QLabel>("lbl_Instructions")->text().split("\r\n").size(), 7);
    EXPECT_FALSE(child<QLabel>("lbl_Instructions")->text().endsWith("\n"));
    EXPECT_EQ(child<ComboBox>("CMB_HeatTransferModel")->currentText(), "Adiabatic (Perfectly Insulated)");
    EXPECT_EQ(child<ComboBox>("CMB_HUnits")->count(), 0);
    EXPECT_FALSE(box("TXT_TAmb")->isEnabled());
    const auto* fluids = child<ComboBox>("CMB_DatabaseFluids");
    EXPECT_GE(fluids->findText("Test Air"), 0);
    EXPECT_GE(fluids->findText("Steam Library"), 0);
    EXPECT_EQ(CpsuState().settings.SolverMethod, kaw::pipe::kLengthMarch);
    EXPECT_FLOAT_EQ(CpsuState().settings.SolverSegments, 20.0f);
    EXPECT_FALSE(button("BTN_Losses")->isEnabled()) << "no diameter yet";
    EXPECT_TRUE(button("BTN_EditFluids")->isEnabled());
    EXPECT_TRUE(child<QAction>("MNU_EditFluid")->isEnabled());
    EXPECT_TRUE(child<QAction>("MNU_EditMaterials")->isEnabled());

    // Help opens the tool's topic and Solution Control's, which the shipped help file holds.
    kaw::platform::testing::HelpRecorder help;
    menu("MNU_HelpContents");
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 400);
    QFile helpFile(help.requests()[0].first);
    ASSERT_TRUE(helpFile.open(QIODevice::ReadOnly));
    const QByteArray html = helpFile.readAll();
    EXPECT_TRUE(html.contains("id=\"context-400\""));
    EXPECT_TRUE(html.contains("id=\"context-406\""));
}

// "&Edit Fluid List...": the fluid shown before stays chosen while it is listed; once deleted in
// the editor, "Air" is chosen, and set up as the project fluid.
TEST_F(CpsuWindow, EditFluidListKeepsTheFluidOrChoosesAir) {
    // A user fluid listed ahead of "Air", so that the first fluid is not Air.
    kaw::fluids::CompressibleFluidRecord first = test::TestGas();
    first.Name = "Acetylene";
    ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(first));
    kaw::fluids::LoadCompressibleFluidList();
    auto* fluids = child<ComboBox>("CMB_DatabaseFluids");
    const auto closeEditor = [](QWidget* editor) {
        QTest::mouseClick(editor->findChild<QPushButton*>("BTN_Close"), Qt::LeftButton);
    };
    pick("CMB_DatabaseFluids", "Methane");
    WhenModal("CPSU_FluidEditListForm", closeEditor);
    QTest::mouseClick(button("BTN_EditFluids"), Qt::LeftButton);
    EXPECT_EQ(fluids->currentText(), "Methane");

    pick("CMB_DatabaseFluids", "Test Air");
    WhenModal("CPSU_FluidEditListForm", [&](QWidget* editor) {
        auto* list = editor->findChild<kaw::platform::ListBox*>("LST_Fluid");
        ASSERT_NE(list, nullptr);
        const int i = list->findItems("Test Air", Qt::MatchExactly).isEmpty()
                          ? -1
                          : list->row(list->findItems("Test Air", Qt::MatchExactly).first());
        ASSERT_GE(i, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
        ASSERT_EQ(list->ListIndex(), i);
        messages.queueAnswer(kaw::platform::AnswerOk);
        QTest::mouseClick(editor->findChild<QPushButton*>("BTN_DeleteFluid"), Qt::LeftButton);
        ASSERT_TRUE(list->findItems("Test Air", Qt::MatchExactly).isEmpty());
        closeEditor(editor);
    });
    QTest::mouseClick(button("BTN_EditFluids"), Qt::LeftButton);
    EXPECT_EQ(fluids->itemText(0), "Acetylene");
    EXPECT_EQ(fluids->findText("Test Air"), -1);
    EXPECT_EQ(fluids->currentText(), "Air");
    ASSERT_GE(kaw::fluids::ProjectFluids.size(), 2u);
    EXPECT_EQ(kaw::fluids::ProjectFluids[1]->Name, "Air");
}

// File, Exit and the window's close box end the tool alike: its material list, fluid list and
// the fittings catalogue ("LOSS.DAT") load again at its next opening, and a program started with
// the command line "1" starts itself again.
TEST_F(CpsuWindow, ExitAndTheCloseBoxEndTheToolAlike) {
    for (const bool byFrame : {false, true}) {
        for (const QString& arguments : {QString(), QStringLiteral("1")}) {
            SCOPED_TRACE((byFrame ? "close box, command line \"" : "Exit, command line \"") + arguments.toStdString() +
                         "\"");
            kaw::pipe::LoadLossCatalog();
            ASSERT_GT(kaw::pipe::LossCatalogCount(), 0);
            ASSERT_GT(kaw::fluids::NumberOfCompressibleFluids, 0);
            kaw::platform::testing::ProgramRecorder programs;
            const std::optional<QString> before = kaw::platform::SetCommandLineArguments(arguments);
            if (byFrame)
                w->windowHandle()->close();
            else
                menu("MNU_FileExit");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            kaw::platform::SetCommandLineArguments(before);
            EXPECT_EQ(kaw::shell::ToolWindow(Tool::CompressiblePipeSizing), nullptr);
            EXPECT_EQ(kaw::pipe::LossCatalogCount(), 0);
            EXPECT_EQ(kaw::fluids::NumberOfCompressibleFluids, 0);
            EXPECT_EQ(kaw::fluids::NumberOfCpsuMaterials, 0);
            ASSERT_EQ(programs.starts().size(), arguments == "1" ? 1 : 0);
            if (!programs.starts().isEmpty()) {
                EXPECT_TRUE(programs.starts().front().second.isEmpty()) << "started again without the 1";
            }
            w = open();
            ASSERT_NE(w, nullptr);
        }
    }
}

TEST_F(CpsuWindow, HeatTransferPanelAndTheInputKinds) {
    struct Case {
        const char* model;
        bool u, ambient, convection;
        const char* ambientCaption;
        const char* ambientUnit;
    };
    for (const Case& c : {Case{"Isothermal", false, true, false, "Fluid &Temperature", "deg. F"},
                          Case{"General Heat Transfer", true, true, true, "Ambient &Temperature", "deg. F"},
                          Case{"Constant Heat Flux", false, true, false, "Hea&t Flux", "Btu/s-ft2"},
                          Case{"Adiabatic (Perfectly Insulated)", false, false, false, "Hea&t Flux", "Btu/s-ft2"}}) {
        pick("CMB_HeatTransferModel", c.model);
        EXPECT_EQ(box("TXT_U")->isEnabled(), c.u) << c.model;
        EXPECT_EQ(box("TXT_TAmb")->isEnabled(), c.ambient) << c.model;
        EXPECT_EQ(child<QCheckBox>("CHK_InternalConvection")->isChecked(), c.convection) << c.model;
        EXPECT_EQ(child<QLabel>("LBL_AmbientTemperature")->text(), c.ambientCaption) << c.model;
        EXPECT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), c.ambientUnit) << c.model;
    }
    // The checks of the boxes when they are left.
    pick("CMB_HeatTransferModel", "General Heat Transfer");
    messages.clear();
    type("TXT_U", "-5");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("A negative Heat Transfer Coefficient is not physically possible."));
    EXPECT_EQ(box("TXT_U")->text(), "5");
    messages.clear();
    type("TXT_TAmb", "-500");
    ASSERT_EQ(messages.count(), 2);  // the conversion's warning, then the window's
    EXPECT_EQ(messages.last().text,
              "Negative absolute temperatures are not physically possible. Please enter a new temperature.");
    EXPECT_TRUE(box("TXT_TAmb")->text().isEmpty());
    messages.clear();
    type("TXT_TAmb", "-400");
    EXPECT_EQ(messages.count(), 0);
    // With General Heat Transfer an empty U disables Calculate.
    fillFannoCase();
    EXPECT_TRUE(button("BTN_Calculate")->isEnabled());
    box("TXT_U")->clear();
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());

    // The fixed pressure's caption, and the coupled kinds of an inlet pressure and temperature.
    showTab(1);
    choose("OPT_Flow_3");
    EXPECT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Inlet Pressure");
    EXPECT_EQ(child<ComboBox>("CMB_FlowUnits")->currentText(), "gal/min");
    choose("OPT_PressureType_0");  // the Fanno case had a static exit pressure
    choose("OPT_PressureType_1");
    EXPECT_TRUE(child<QRadioButton>("OPT_TemperatureType_1")->isChecked());
    choose("OPT_TemperatureType_0");
    EXPECT_TRUE(child<QRadioButton>("OPT_PressureType_0")->isChecked());
    choose("OPT_Flow_2");
    EXPECT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Exit Pressure");
    choose("OPT_PressureType_1");
    EXPECT_TRUE(child<QRadioButton>("OPT_TemperatureType_0")->isChecked()) << "an exit pressure's kind stands alone";
    choose("opt_Unknown_4");
    EXPECT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Inlet Pressure");
    EXPECT_FALSE(w->TAB_Pipe->isTabEnabled(4));

    // A unit the new unit system does not list stays beside its value; an empty box takes the
    // system's default.
    menu("MNU_OptionsSI");
    EXPECT_EQ(child<ComboBox>("CMB_InletPressure")->currentText(), "psia");
    EXPECT_EQ(child<ComboBox>("CMB_DP")->currentText(), "MPa");
    menu("MNU_OptionsBoth");
}

TEST_F(CpsuWindow, FannoPipeSolvedForItsPressureDrop) {
    fillFannoCase();
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    EXPECT_TRUE(button("BTN_InternalResults")->isEnabled());
    // Fanno: 121.471 psia static at the inlet for 50 psia at the exit.
    EXPECT_REL(LineValue(results(), "  Delta Pressure Static = "), 71.471, 0.005);
    const QStringList lines = Items(results());
    EXPECT_EQ(lines[0], "Unknown Delta P:");
    EXPECT_TRUE(lines.contains("Input Data"));
    EXPECT_EQ(messages.count(), 0);

    // Any change of an input clears the results and the internal results with them.
    type("TXT_Flow", "0.7");
    EXPECT_EQ(Items(results()), QStringList{"Unknown Delta P:"});
    EXPECT_FALSE(button("BTN_InternalResults")->isEnabled());
    EXPECT_TRUE(button("BTN_Calculate")->isEnabled());

    if (const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !folder.isEmpty()) {
        type("TXT_Flow", "0.8");
        calculate();
        QCoreApplication::processEvents();  // the layout takes the status line's text
        QDir().mkpath(folder);
        EXPECT_TRUE(w->grab().save(QDir(folder).filePath("cpsu_window.png")));
    }
}

TEST_F(CpsuWindow, ChokedPipeSolvedForItsFlowAndPipesSolvedBack) {
    IgnoreIncompleteConvergence person;
    choose("opt_Unknown_1");
    EXPECT_FALSE(w->TAB_Pipe->isTabEnabled(1));
    EXPECT_TRUE(w->TAB_Pipe->isTabEnabled(0));
    showTab(0);
    type("TXT_DP", "14.696");
    choose("OPT_ExitPressureType_1");
    type("TXT_InletPressure", "100");
    fillPipe("1", "10");
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    EXPECT_EQ(Items(results()).mid(0, 2), (QStringList{"Unknown Flow Rate:", "  *** Flow is choked at exit ***"}));
    const double flow = LineValue(results(), "  Mass Flow Rate = ");
    EXPECT_GE(flow, 1.1297 * 0.995);
    EXPECT_LE(flow, 1.1297 * 1.001);
    const CompressibleSolver& solver = CpsuState().solver;

    // Length and diameter solved back from the Fanno pipe's end pressures.
    w->MNU_FileClear_Click();
    fillByPressures("opt_Unknown_4");
    showTab(1);
    type("TXT_Flow", "0.8");
    fillPipe("1", "");
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    EXPECT_EQ(results()->item(0)->text(), "Unknown Length:");
    EXPECT_REL(LineValue(results(), "  Length = "), 50.0, 0.005);

    choose("opt_Unknown_3");
    showTab(4);
    type("TXT_Length", "50");
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    EXPECT_REL(LineValue(results(), "  Diameter = "), 1.0, 0.005);
    EXPECT_REL(solver.State().PipeHydraulicDiameter(1) * 12.0, 1.0, 0.005);
}

TEST_F(CpsuWindow, SteamPipeAndTheSteamLibrarysRange) {
    pick("CMB_DatabaseFluids", "Steam Library");
    for (const char* list : {"CMB_EquationOfState", "CMB_EnthalpyModel", "CMB_SonicSpeedModel"}) {
        EXPECT_EQ(child<ComboBox>(list)->count(), 1) << list;
        EXPECT_EQ(child<ComboBox>(list)->currentText(), "DLL") << list;
    }
    showTab(1);
    choose("OPT_Flow_1");
    ASSERT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Inlet Pressure");
    type("TXT_Flow", "2");
    type("TXT_InletPressure", "150");
    fillPipe("4", "200", "0.018", "Steam Library", "500");
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    EXPECT_REL(LineValue(results(), "  Delta Pressure Static = "), 2.279, 0.01);

    type("TXT_InletTemperature", "20");
    calculate();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "The Inlet Temperature is outside the valid temperature limits for the selected fluid.");
    EXPECT_TRUE(box("TXT_InletTemperature")->text().isEmpty());
    EXPECT_FALSE(button("BTN_Calculate")->isEnabled());
    EXPECT_FALSE(done());

    // The window holds the temperature to the library's range, not the pressure: an inlet above
    // 15,000 psia runs, and the run refuses it before any march, one message and the results'
    // line naming the state typed, asking nothing (the flow search asked whether to go on, and
    // two messages followed, the last "could not evaluate the enthalpy of water at 20000 psia and
    // 959.67 deg. R (error value -999.84)").
    type("TXT_InletTemperature", "500");
    type("TXT_InletPressure", "20000");
    messages.clear();
    {
        IgnoreIncompleteConvergence person;
        calculate();
        EXPECT_EQ(person.answered, 0);
    }
    EXPECT_FALSE(done());
    ASSERT_EQ(messages.count(), 1) << Items(results()).join('|').toStdString();
    const QString refusal = "The inlet's stagnation state, 500 deg. F at 20000 psia, lies above 15,000 psia, the highest "
                            "pressure of the steam library's range (32 to 1500 F, 0.1 to 15,000 psia).";
    EXPECT_EQ(messages.last().text, refusal);
    EXPECT_TRUE(Items(results()).contains("Error occured: " + refusal)) << Items(results()).join('|').toStdString();
}

// A refusal shown during the run belongs to the tool's window, not to the run window that closes
// under it: the steam pipe heated at -0.3 Btu/s-ft2 (0.5 lbm/sec into 200 ft of 2 in pipe, f 0.018,
// 400 F static, 100 psia static at the exit) is refused; once the box is answered, the tool's
// window is the active one with a control of its own focused, although the window manager hands
// the focus to the launcher as the run window closes, and the next key pressed acts in it (Space
// on the focused Calculate runs the pipe again, and the same refusal is shown over the window).
TEST_F(CpsuWindow, ARefusalDuringTheRunBelongsToTheToolWindowAndTheFocusComesBack) {
    pick("CMB_DatabaseFluids", "Steam Library");
    showTab(1);
    ASSERT_TRUE(child<QRadioButton>("OPT_Flow_0")->isChecked());
    type("TXT_Flow", "0.5");
    type("TXT_InletPressure", "100");
    choose("OPT_PressureType_1");
    fillPipe("2", "200", "0.018", "Steam Library", "400");
    choose("OPT_TemperatureType_1");
    pick("CMB_HeatTransferModel", "Constant Heat Flux");
    type("TXT_TAmb", "-0.3");
    ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "Btu/s-ft2");

    kaw::platform::testing::MessageParentRecorder parents;
    kaw::platform::testing::FocusFallback windowManager(launcher.get());
    messages.clear();
    calculate();
    QCoreApplication::processEvents();
    ASSERT_FALSE(done());
    ASSERT_EQ(messages.count(), 1);
    const QString refusal = messages.last().text;
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(messages.last().owner, w) << "the box belongs to the tool's window";
    ASSERT_EQ(parents.parents().size(), 1);
    EXPECT_EQ(parents.parents()[0], w) << "the box is shown over " << parents.parentNames()[0].toStdString();
    EXPECT_EQ(windowManager.handedOver(), 1) << "the run window closed while active";
    EXPECT_EQ(QApplication::activeWindow(), w);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->window(), w) << focused->objectName().toStdString();

    // A key pressed now goes to the focused window's control: the Calculate button.
    ASSERT_EQ(focused, button("BTN_Calculate"));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.count(), 2) << "Space on Calculate ran the pipe again";
    EXPECT_EQ(messages.last().text, refusal);
    EXPECT_EQ(parents.parents().value(1), w);
    EXPECT_EQ(QApplication::activeWindow(), w);
}

// Every message of Calculate belongs to the tool's window, whichever window is active when it is
// shown (a message after the run window has closed may find the launcher active): here the inlet
// temperature's range check, with the launcher made the active window first.
TEST_F(CpsuWindow, CalculatesMessagesBelongToTheToolWindowWhateverIsActive) {
    pick("CMB_DatabaseFluids", "Steam Library");
    showTab(1);
    type("TXT_Flow", "2");
    type("TXT_InletPressure", "150");
    fillPipe("4", "200", "0.018", "Steam Library", "20");
    launcher->activateWindow();
    QApplication::setActiveWindow(launcher.get());
    ASSERT_EQ(QApplication::activeWindow(), launcher.get());
    messages.clear();
    w->BTN_Calculate_Click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "The Inlet Temperature is outside the valid temperature limits for the selected fluid.");
    EXPECT_EQ(messages.last().owner, w);
}

TEST_F(CpsuWindow, CancelledRunsLeaveTheHeadingAlone) {
    fillFannoCase();
    for (bool closeBox : {false, true}) {
        // The timer fires inside the run, from the solver's cancel poll.
        WhenModal("CPSU_CancelForm", [this, closeBox](QWidget* form) {
            EXPECT_TRUE(w->Calculating());
            w->BTN_Calculate_Click();  // a second Calculate inside the run does nothing
            if (closeBox)
                form->close();
            else
                QTest::mouseClick(form->findChild<QPushButton*>("BTN_Cancel"), Qt::LeftButton);
            EXPECT_TRUE(form->isVisible()) << "the run window stays until the solver has stopped";
        });
        calculate();
        EXPECT_EQ(CpsuState().solver.State().SolverStatusCode, -3) << closeBox;
        EXPECT_EQ(Items(results()), QStringList{"Unknown Delta P:"}) << closeBox;
        EXPECT_FALSE(done());
        EXPECT_FALSE(button("BTN_InternalResults")->isEnabled());
        EXPECT_FALSE(w->Calculating());
    }
}

// The run window gives Escape no button: pressed during the run, it does not stop it.
TEST_F(CpsuWindow, EscapeDuringTheRunLetsItFinish) {
    fillFannoCase();
    bool pressed = false;
    // The timer fires inside the run, from the solver's cancel poll.
    WhenModal("CPSU_CancelForm", [&](QWidget* form) {
        QApplication::setActiveWindow(form);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && form->isAncestorOf(focus)) << "the keyboard is not at the run window";
        QTest::keyClick(focus, Qt::Key_Escape);
        pressed = true;
        EXPECT_EQ(GLOBAL.CancelFlag, 0);
        EXPECT_TRUE(form->isVisible());
    });
    calculate();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(CpsuState().solver.State().SolverStatusCode, 0);
    EXPECT_TRUE(done());
    EXPECT_TRUE(button("BTN_InternalResults")->isEnabled());
}

// The incomplete-convergence dialog names no default or cancel button: Escape answers nothing,
// and Enter presses the button with the focus, "Ignore This Time" when the dialog comes up or
// "Stop Solver" tabbed to.
TEST_F(CpsuWindow, IncompleteConvergenceKeysPressTheFocusedButtonAndEscapeNone) {
    fillFannoCase();
    struct Case {
        const char* button;  // tabbed to, then Enter
        int status;          // of the run
        int dialogs;
    };
    for (const Case& c : {Case{"BTN_IgnoreContinue", 0, 2}, Case{"BTN_StopSolver", -5, 1}}) {
        CpsuState().settings.LocalIterationLimit = 2;
        int shown = 0;
        bool keysPressed = false;
        QPointer<QWidget> last;
        const auto keys = [&](QWidget* dialog) {
            auto* target = dialog->findChild<QPushButton*>(c.button);
            ASSERT_NE(target, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), dialog->findChild<QPushButton*>("BTN_IgnoreContinue"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ASSERT_TRUE(dialog->isVisible()) << "Escape answered the dialog";
            for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), target);
            QTest::keyClick(target, Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible()) << "Enter on " << c.button;
        };
        // The first dialog is answered by the keys; any after it (the next incomplete convergence
        // after "Ignore This Time"), and the first when a key failed to answer it, by "Ignore Always".
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != QLatin1String("CPSU_IncompleteConvergenceForm")) return;
            if (dialog != last) ++shown;
            last = dialog;
            if (keysPressed) {
                QTest::mouseClick(dialog->findChild<QPushButton*>("BTN_AlwaysIgnore"), Qt::LeftButton);
                return;
            }
            keysPressed = true;
            QApplication::setActiveWindow(dialog);
            keys(dialog);
        });
        person.start(0);
        calculate();
        EXPECT_EQ(shown, c.dialogs) << c.button;
        EXPECT_EQ(CpsuState().solver.State().SolverStatusCode, c.status) << c.button;
        EXPECT_EQ(done(), c.status == 0) << c.button;
        EXPECT_FALSE(w->Calculating());
    }
    CpsuState().settings.LocalIterationLimit = 500;
}

TEST_F(CpsuWindow, IncompleteConvergenceAnsweredByEachButton) {
    fillFannoCase();
    struct Case {
        const char* button;
        int status;  // of the run
        int dialogs;
    };
    // With a local limit of 2 the segment iterations stop short. "Ignore This Time" goes on to
    // the next incomplete convergence (answered then by "Ignore Always", after which none asks).
    for (const Case& c : {Case{"BTN_StopSolver", -5, 1}, Case{"BTN_AlwaysIgnore", 0, 1}, Case{"BTN_IgnoreContinue", 0, 2}}) {
        CpsuState().settings.LocalIterationLimit = 2;
        int shown = 0;
        std::function<void(QWidget*)> answer = [&](QWidget* dialog) {
            ++shown;
            auto* form = qobject_cast<CPSU_CancelForm*>(dialog->parentWidget());
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->LBL_ActivateControl->text(), "LocalIteration");
            EXPECT_TRUE(dialog->findChild<QCheckBox*>("CHK_AutoDetect")->isChecked());
            const bool first = shown == 1;
            if (first && c.dialogs == 2) WhenModal("CPSU_IncompleteConvergenceForm", answer);
            QTest::mouseClick(dialog->findChild<QPushButton*>(first ? c.button : "BTN_AlwaysIgnore"), Qt::LeftButton);
        };
        WhenModal("CPSU_IncompleteConvergenceForm", answer);
        calculate();
        EXPECT_EQ(shown, c.dialogs) << c.button;
        EXPECT_EQ(CpsuState().solver.State().SolverStatusCode, c.status) << c.button;
        EXPECT_EQ(done(), c.status == 0) << c.button;
        EXPECT_FALSE(w->Calculating());
        // Stop leaves no results and the internal results disabled.
        if (c.status != 0) {
            EXPECT_FALSE(button("BTN_InternalResults")->isEnabled());
        }
    }
    CpsuState().settings.LocalIterationLimit = 500;
}

}  // namespace

namespace {

QStringList FileLines(const QString& path) {
    QStringList l = QString::fromLatin1(Bytes(path)).split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

void WriteLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((lines.join("\r\n") + "\r\n").toLatin1());
}

TEST_F(CpsuWindow, ProjectSavedClosedAndOpenedAgain) {
    fillByPressures("opt_Unknown_1");
    fillPipe("1", "50");
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    const QStringList before = Items(results());
    const QString path = dir.filePath("fanno.cps");
    dialogs.queuePath(path);
    menu("MNU_FileSaveAs");
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(w->windowTitle(), "QVX Compressible Zudo Zarizi Vidazuz - FANNO.CPS");
    const QByteArray saved = Bytes(path);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(FileLines(path).size(), 38);
    EXPECT_EQ(FileLines(path).back(), "Exit Pressure Type= 1");

    menu("MNU_FileExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(child<QRadioButton>("OPT_ExitPressureType_0")->isChecked()) << "a new window starts at its design";
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_TRUE(child<QRadioButton>("opt_Unknown_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("OPT_ExitPressureType_1")->isChecked()) << "the exit pressure's kind is kept";
    EXPECT_EQ(box("TXT_InletPressure")->text(), "125.230");
    EXPECT_EQ(box("TXT_DP")->text(), "50");
    EXPECT_EQ(box("TXT_Roughness")->text(), ".02");  // as the friction box writes it back
    EXPECT_EQ(child<ComboBox>("CMB_RoughnessType")->currentText(), "Explicit Friction Factor");
    EXPECT_EQ(child<ComboBox>("CMB_DatabaseFluids")->currentText(), "Test Air");
    calculate();
    ASSERT_TRUE(done());
    EXPECT_EQ(Items(results()), before);
    menu("MNU_FileSave");
    EXPECT_EQ(Bytes(path), saved);
}

// A globe valve chosen in the fittings dialog: its K joins the pipe as fL/D does, so the length
// solved back from the Fanno pipe's end pressures is shorter by K D / f; the fittings string goes
// through the project unchanged, the dialog goes with the window, and a new diameter asks first.
TEST_F(CpsuWindow, FittingsChosenFromTheCompressibleWindow) {
    using namespace kaw::pipesizing;
    fillByPressures("opt_Unknown_4");
    showTab(1);
    type("TXT_Flow", "0.8");
    fillPipe("1", "");
    QPushButton* losses = button("BTN_Losses");
    ASSERT_TRUE(losses->isEnabled());
    QString total, spec;
    QTimer::singleShot(0, [&] {
        AddLossPipeForm* d = LoadedAddLossPipeForm(FittingsDialogKind::Compressible);
        ASSERT_TRUE(d && d->isVisible());
        EXPECT_EQ(d->objectName(), "CPSU_AddLossPipeForm");
        spec = d->LBL_PipeDiameter->text();
        kaw::pipesizing::testing::ShowFittingsTab(d, kValvesTab);
        auto* available = d->findChild<kaw::platform::ListBox*>("LST_AvailableValves");
        if (!kaw::pipesizing::testing::ClickRowStarting(available, "Globe valve")) return;
        kaw::pipesizing::testing::PressButton(d, "BTN_AddValve");
        kaw::pipesizing::testing::ShowFittingsTab(d, kSummaryTab);
        total = d->LBL_TotalLossFactor->text();
        kaw::pipesizing::testing::PressButton(d, "BTN_OK");
    });
    QTest::mouseClick(losses, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(spec, "1.0000 inches");
    const double k = total.toDouble();
    ASSERT_GT(k, 5.0);  // 340 fT, fT about 0.02 at 1 in
    EXPECT_EQ(box("TXT_TotalLosses")->text(), total);
    const QString lossString = w->Panel()->CurrentLossInputString();
    ASSERT_FALSE(lossString.trimmed().isEmpty());
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    EXPECT_REL(LineValue(results(), "  Length = "), 50.0 - k * (1.0 / 12.0) / 0.02, 0.005);

    const QString path = dir.filePath("fittings.cps");
    dialogs.queuePath(path);
    menu("MNU_FileSaveAs");
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    const QByteArray saved = Bytes(path);
    menu("MNU_FileExit");
    EXPECT_EQ(LoadedAddLossPipeForm(FittingsDialogKind::Compressible), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = open();
    ASSERT_NE(w, nullptr);
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(w->Panel()->CurrentLossInputString(), lossString);
    EXPECT_EQ(box("TXT_TotalLosses")->text(), total);
    menu("MNU_FileSave");
    EXPECT_EQ(Bytes(path), saved);

    // A new diameter: the question, and No keeps the fittings as they were.
    messages.queueAnswer(kaw::platform::AnswerNo);
    showTab(3);
    type("TXT_InnerDiameter", "2");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("Detailed additional loss values currently exist"));
    EXPECT_EQ(w->Panel()->CurrentLossInputString(), lossString);
    EXPECT_EQ(LoadedAddLossPipeForm(FittingsDialogKind::Compressible), nullptr);
}

// A project reopens to the pipe it saved: its friction model and roughness win over the defaults
// of its database material (Steel 4 in sch 40: 4.026 in, 0.00015 ft), for each friction model.
TEST_F(CpsuWindow, AReopenedProjectKeepsItsFrictionOverItsMaterials) {
    fillFannoCase();
    showTab(3);
    pick("CMB_Material", "Steel");
    pick("CMB_Size", "4");
    pick("CMB_Type", "40");
    ASSERT_EQ(box("TXT_InnerDiameter")->text(), "4.026");
    showTab(1);
    type("TXT_Flow", "5");
    expectEachFrictionReopens(".cps", {
        {"Absolute Roughness", "0.01", "inches"},    // an old pipe
        {"Absolute Roughness", "0.0018", "inches"},  // the material's own, in inches
        {"Absolute Roughness", "0.05", "mm"},
        {"Relative Roughness", "0.001", nullptr},
        {"Hydraulically Smooth", nullptr, nullptr},
        {"Explicit Friction Factor", "0.02", nullptr},
    });
}

// A file far longer than any project is refused before it is read.
TEST_F(CpsuWindow, AHugeFileIsRefusedUnread) {
    fillFannoCase();
    calculate();
    ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
    const QString project = dir.filePath("valid.cps");
    dialogs.queuePath(project);
    menu("MNU_FileSaveAs");
    expectHugeFilesRefused(".cps", Bytes(project));
}

TEST_F(CpsuWindow, ProjectFaultsAreMended) {
    const QString path = dir.filePath("p.cps");
    fillFannoCase();
    dialogs.queuePath(path);
    menu("MNU_FileSaveAs");
    const QStringList good = FileLines(path);
    ASSERT_EQ(good.size(), 38);

    // A truncated or garbage file: the message, and the window back to no file, so that Save
    // cannot write the partial inputs over the file.
    for (const QStringList& damaged : {good.mid(0, 20), QStringList{"\x01\x02garbage"}}) {
        WriteLines(dir.filePath("bad.cps"), damaged);
        messages.clear();
        dialogs.queuePath(dir.filePath("bad.cps"));
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.startsWith("The following error occurred while opening file:\r\n\r\n      "))
            << qPrintable(messages.last().text);
        EXPECT_EQ(w->windowTitle(), "QVX Compressible Zudo Zarizi Vidazuz - [Untitled]");
        EXPECT_TRUE(w->ProjectFileName().isEmpty());
    }
    const int requests = static_cast<int>(dialogs.fileRequests().size());
    dialogs.queueCancel();
    menu("MNU_FileSave");
    ASSERT_EQ(dialogs.fileRequests().size(), requests + 1);
    EXPECT_EQ(dialogs.fileRequests().back().title, "Save Input As");

    // An older file: no segment units and no exit pressure type; the window's option stays.
    QStringList older = good;
    older.removeLast();
    older.removeAt(29);
    WriteLines(dir.filePath("older.cps"), older);
    for (int option : {1, 0}) {
        w->OPT_ExitPressureType->SetValue(option);
        CpsuState().settings.SolverSegmentUnits = "feet";
        messages.clear();
        dialogs.queuePath(dir.filePath("older.cps"));
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_EQ(w->OPT_ExitPressureType->Value(), option);
        EXPECT_EQ(CpsuState().settings.SolverSegmentUnits, "None");
        EXPECT_FLOAT_EQ(CpsuState().settings.SolverSegments, 20.0f);
    }
}

TEST_F(CpsuWindow, ProjectNumbersUseThePointUnderACommaLocale) {
    const QString path = dir.filePath("comma.cps");
    {
        kaw::shell::testing::CommaLocale comma;
        fillFannoCase();
        showTab(3);
        type("TXT_InnerDiameter", "1,5");
        showTab(4);
        type("TXT_Length", "1.250,5");  // with a thousands separator
        dialogs.queuePath(path);
        menu("MNU_FileSaveAs");
    }
    const QStringList lines = FileLines(path);
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[21], "1.5,inches");
    EXPECT_EQ(lines[24], "1250.5,feet");
    {
        kaw::shell::testing::CommaLocale comma;
        menu("MNU_FileNew");
        dialogs.queuePath(path);
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_EQ(box("TXT_InnerDiameter")->text(), "1,5");
        EXPECT_EQ(box("TXT_Length")->text(), "1250,5");
    }
}

TEST_F(CpsuWindow, ResultsSavedCopiedAndPrinted) {
    const QString out = dir.filePath("r.out");
    menu("MNU_FileSaveResults");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "There are no results to save.");
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());

    fillFannoCase();
    calculate();
    ASSERT_TRUE(done());
    const QStringList list = Items(results());
    messages.clear();
    dialogs.queuePath(out);
    menu("MNU_FileSaveResults");
    ASSERT_EQ(messages.count(), 0);
    QStringList lines = FileLines(out);
    ASSERT_EQ(lines.size(), 3 + list.size());  // product, date, separator: no project file yet
    EXPECT_EQ(lines[0], "QVX Compressible Zudo Zarizi Vidazuz version 2.0");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines.mid(3), list);

    dialogs.queuePath(dir.filePath("p.cps"));
    menu("MNU_FileSaveAs");
    dialogs.queuePath(out);
    menu("MNU_FileSaveResults");
    lines = FileLines(out);
    ASSERT_EQ(lines.size(), 4 + list.size());
    EXPECT_EQ(lines[2], dir.filePath("p.cps"));

    // A results file that cannot be written is reported.
    dialogs.queuePath(dir.filePath("no-such-folder/r.out"));
    menu("MNU_FileSaveResults");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The following error occurred while saving to file:\r\n\r\n      "));

    menu("MNU_FileCopy");
    EXPECT_EQ(kaw::platform::ClipboardText(), w->ResultsReportText());

    const QString pdf = dir.filePath("r.pdf");
    dialogs.queuePrintToPdf(pdf);
    menu("MNU_FilePrint");
    EXPECT_GE(kaw::platform::testing::PdfPageCount(pdf), 1);
    menu("MNU_FilePrintSetup");
    EXPECT_EQ(dialogs.printTitles().mid(dialogs.printTitles().size() - 2), (QList<QString>{"Print Report", "Print Setup"}));
}

TEST_F(CpsuWindow, PasteReplacesTheSelectionAndLeavesTheCaretAtItsStart) {
    showTab(1);
    type("TXT_Flow", "0.8");
    QLineEdit* flow = box("TXT_Flow");
    kaw::platform::SetClipboardText("12");
    flow->setFocus(Qt::MouseFocusReason);
    flow->setSelection(1, 2);  // ".8"
    w->MNU_Edit_Click();
    EXPECT_TRUE(w->MNU_EditPaste->isEnabled());
    EXPECT_TRUE(w->MNU_EditCopy->isEnabled());
    w->MNU_EditPaste_Click();
    EXPECT_EQ(flow->text(), "012");
    EXPECT_EQ(flow->cursorPosition(), 1);
    kaw::platform::SetClipboardText("");
    w->MNU_EditPaste_Click();
    EXPECT_EQ(messages.last().text, "There is no text on the Clipboard to Paste.");
}

}  // namespace

namespace {

// Picks a unit in the open "Change Units" dialog and clicks OK.
void ChangeUnitTo(const QString& unit) {
    WhenModal("CPSU_UnitChangeDetailedResultsForm", [unit](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("LST_Units");
        const QList<QListWidgetItem*> found = list->findItems(unit, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << qPrintable(unit);
        list->setCurrentItem(found[0]);
        QTest::mouseClick(dialog->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    });
}

TEST_F(CpsuWindow, InternalResultsAlongThePipe) {
    fillFannoCase();
    calculate();
    ASSERT_TRUE(done());
    bool shown = false;
    WhenModal("CPSU_PipeResultsForm", [&](QWidget* modal) {
        shown = true;
        auto* form = qobject_cast<CPSU_PipeResultsForm*>(modal);
        ASSERT_NE(form, nullptr);
        kaw::platform::Grid* grid = form->GRD_PipeResults;
        EXPECT_EQ(grid->Rows(), 22);  // the heading and the points 0 to 20 of 20 segments
        EXPECT_EQ(grid->Text(0, 4), "P Static\r\n(psia)");
        EXPECT_NEAR(grid->Text(grid->Rows() - 1, 4).toDouble(), 50.0, 0.25);

        // Copy All: tabs and CR line ends, the headings on one line.
        QTest::mouseClick(form->BTN_Copy, Qt::LeftButton);
        const QString copied = kaw::platform::ClipboardText();
        EXPECT_FALSE(copied.contains(u'\n'));
        const QStringList rows = copied.split(u'\r', Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), 4 + 22);
        EXPECT_TRUE(rows[0].startsWith("Diameter:\t"));
        EXPECT_TRUE(rows[4].contains("T Static  (deg. F)")) << qPrintable(rows[4]);
        EXPECT_EQ(rows[5].count(u'\t'), 12);

        // Export: four header lines, then comma rows with CR LF.
        const QString path = dir.filePath("pipe.csv");
        dialogs.queuePath(path);
        QTest::mouseClick(form->BTN_Export, Qt::LeftButton);
        const QString exported = QString::fromLatin1(Bytes(path));
        const QStringList lines = exported.split("\r\n");
        ASSERT_EQ(lines.size(), 4 + 22 + 1);
        EXPECT_TRUE(lines[0].startsWith("Diameter:,"));
        EXPECT_EQ(lines[4].count(u','), 12);
        EXPECT_TRUE(lines[4].contains("P Static  (psia)"));

        // "P Static" to MPa and back, within the rounding of the shown digits.
        const QString before = grid->Text(1, 4);
        grid->SetCol(4);
        ChangeUnitTo("MPa");
        form->GRD_PipeResults_DblClick();
        EXPECT_EQ(grid->Text(0, 4), "P Static\r\n(MPa)");
        EXPECT_NEAR(grid->Text(1, 4).toDouble(), before.toDouble() * 0.00689476, before.toDouble() * 0.00689476 * 0.002);
        EXPECT_EQ(form->LST_Units->item(4)->text(), "MPa");
        ChangeUnitTo("psia");
        form->GRD_PipeResults_DblClick();
        EXPECT_NEAR(grid->Text(1, 4).toDouble(), before.toDouble(), before.toDouble() * 0.002);
        // The Mach number column has no unit: nothing opens.
        grid->SetCol(7);
        form->GRD_PipeResults_DblClick();

        const QString pdf = dir.filePath("pipe.pdf");
        dialogs.queuePrintToPdf(pdf);
        QTest::mouseClick(form->BTN_Print, Qt::LeftButton);
        EXPECT_GE(kaw::platform::testing::PdfPageCount(pdf), 1);
        ASSERT_FALSE(dialogs.printTitles().isEmpty());
        EXPECT_EQ(dialogs.printTitles().last(), "Print Internal Pipe Results");

        if (const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            grid->SetRow(1);
            grid->SetCol(0);
            QCoreApplication::processEvents();
            EXPECT_TRUE(form->grab().save(QDir(folder).filePath("cpsu_results.png")));
        }
        QTest::mouseClick(form->BTN_Close, Qt::LeftButton);
    });
    QTest::mouseClick(button("BTN_InternalResults"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
}

// Water and steam through isothermal pipes: the table's T Stag. is the fluid's own isentropic
// stagnation temperature, IF-97's of the exit's static state (the wall's temperature at the exit
// pressure given, at the velocity of the flow there; compressible/tests/steam_stagnation_states.py),
// where it once showed the march's T (1 + (k - 1)/2 M^2): 1261.4 F for the liquid's 145.26.
TEST_F(CpsuWindow, SteamTableShowsTheFluidsStagnationTemperature) {
    struct Case {
        const char *flow, *exit, *diameter, *length, *friction, *temperature;
        const char* temperatureKind;  // OPT_TemperatureType_0 stagnation, _1 static
        double t0;                    // deg. F, IF-97
    };
    for (const Case& c : {Case{"1.66385", "10.2166", "0.305348", "0.0367997", "0.0367548", "145.249",
                               "OPT_TemperatureType_0", 145.25936},
                          Case{"0.02", "100", "0.5", "20", "0.02", "400", "OPT_TemperatureType_1", 400.23023}}) {
        SCOPED_TRACE(c.temperature);
        showTab(1);
        type("TXT_Flow", c.flow);
        type("TXT_InletPressure", c.exit);
        choose("OPT_PressureType_1");
        fillPipe(c.diameter, c.length, c.friction, "Steam Library", c.temperature);
        choose(c.temperatureKind);
        pick("CMB_HeatTransferModel", "Isothermal");
        type("TXT_TAmb", c.temperature);
        messages.clear();
        calculate();
        ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
        const double reportT0 = LineValue(results(), "  Temperature Stag. Exit = ");
        bool shown = false;
        WhenModal("CPSU_PipeResultsForm", [&](QWidget* modal) {
            shown = true;
            kaw::platform::Grid* grid = qobject_cast<CPSU_PipeResultsForm*>(modal)->GRD_PipeResults;
            const int last = grid->Rows() - 1;
            ASSERT_EQ(grid->Text(0, 3), "T Stag.\r\n(deg. F)");
            EXPECT_NEAR(grid->Text(last, 2).toDouble(), QString(c.temperature).toDouble(), 0.0051);
            for (int row = 1; row <= last; ++row) EXPECT_NEAR(grid->Text(row, 3).toDouble(), c.t0, 0.011) << row;
            EXPECT_NEAR(grid->Text(last, 3).toDouble(), c.t0, 0.0051);
            EXPECT_NEAR(grid->Text(last, 3).toDouble(), reportT0, 0.0051);
            QTest::mouseClick(qobject_cast<CPSU_PipeResultsForm*>(modal)->BTN_Close, Qt::LeftButton);
        });
        QTest::mouseClick(button("BTN_InternalResults"), Qt::LeftButton);
        EXPECT_TRUE(shown);
        EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    }
}

// The Mach-number march (increment 0.01, chosen in Solution Control) through pipes with a
// constant wall heat flux, 0.36 lbm/s at 300 F stagnation into 1 in pipe, f 0.02, to 30 psia
// static: the last step ends on the pipe's exit, so the table's last row is the report's exit
// state; a pipe shorter than one step is that last step alone. The inlet pressure and exit Mach
// number against a 1-D integration of friction and wall heat (reference_values.py
// heat_flux_pipe). The last step once kept its whole Mach increment over its cut length: the
// table ended at 29.852 psia (30.109 heated) under a report of 30.000, and the cooled pipe asked.
TEST_F(CpsuWindow, MachMarchEndsOnTheExitOfAHeatFluxPipe) {
    IgnoreIncompleteConvergence person;
    bool controlled = false;
    WhenModal("CPSU_ConvergenceForm", [&](QWidget* dialog) {
        controlled = true;
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(dialog->findChild<QRadioButton*>("OPT_SolutionMethod_2")));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("TXT_Segments")->text(), ".01");
        QTest::mouseClick(dialog->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    });
    menu("MNU_OptionsSolution");
    ASSERT_TRUE(controlled);
    ASSERT_EQ(CpsuState().settings.SolverMethod, kaw::pipe::kMachNumberMarch);

    struct Case {
        const char* flux;  // Btu/s-ft2
        const char* length;  // ft
        double inletStatic, exitMach;  // psia; heat_flux_pipe
    };
    for (const Case& c : {Case{"-0.15", "100", 86.465, 0.43617}, Case{"0.15", "100", 89.273, 0.46207},
                          Case{"-0.15", "0.4", 30.541, 0.44928}}) {
        SCOPED_TRACE(std::string(c.flux) + " Btu/s-ft2, " + c.length + " ft");
        showTab(1);
        type("TXT_Flow", "0.36");
        type("TXT_InletPressure", "30");
        choose("OPT_PressureType_1");
        fillPipe("1", c.length, "0.02", "Test Air", "300");
        ASSERT_TRUE(child<QRadioButton>("OPT_TemperatureType_0")->isChecked());
        pick("CMB_HeatTransferModel", "Constant Heat Flux");
        type("TXT_TAmb", c.flux);
        ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "Btu/s-ft2");
        person.answered = 0;
        messages.clear();
        calculate();
        ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
        EXPECT_EQ(person.answered, 0);
        EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_REL(LineValue(results(), "  Pressure Static Inlet = "), c.inletStatic, 0.005);
        const double exitMach = LineValue(results(), "  Mach Number Exit = ");
        EXPECT_REL(exitMach, c.exitMach, 0.005);
        const double exitPressure = LineValue(results(), "  Pressure Static Exit = ");
        ASSERT_EQ(exitPressure, 30.0);

        bool shown = false;
        WhenModal("CPSU_PipeResultsForm", [&](QWidget* modal) {
            shown = true;
            kaw::platform::Grid* grid = qobject_cast<CPSU_PipeResultsForm*>(modal)->GRD_PipeResults;
            const int last = grid->Rows() - 1;
            const auto number = [&](int col) { return grid->Text(last, col).remove(u',').toDouble(); };
            EXPECT_NEAR(number(1), QString(c.length).toDouble(), 1e-3);  // x, ft
            EXPECT_NEAR(number(4), exitPressure, 0.01);                  // P Static, psia
            EXPECT_NEAR(number(7), exitMach, 0.001);                     // Mach #
            QTest::mouseClick(qobject_cast<CPSU_PipeResultsForm*>(modal)->BTN_Close, Qt::LeftButton);
        });
        QTest::mouseClick(button("BTN_InternalResults"), Qt::LeftButton);
        EXPECT_TRUE(shown);
    }
}

}  // namespace

namespace {

QStringList ListItems(const ComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

TEST_F(CpsuWindow, TheFluidsDataDecideTheModelsOffered) {
    auto gas = [](const char* name) {
        kaw::fluids::CompressibleFluidRecord f = test::TestGas();
        f.Name = QString::fromLatin1(name);
        f.Z = 0;
        f.TcUnits = f.PcUnits = QStringLiteral("None");
        f.AcentricFactor = 0;
        f.RefEnthalpy = kaw::fluids::kNoReferenceEnthalpy;
        f.SonicSpeedUnits = QStringLiteral("None");
        return f;
    };
    kaw::fluids::CompressibleFluidRecord bare = gas("Gas Bare");
    kaw::fluids::CompressibleFluidRecord critical = gas("Gas Critical");
    critical.TcUnits = QStringLiteral("deg. R");
    critical.PcUnits = QStringLiteral("psia");
    critical.RefEnthalpy = 0;
    critical.EnthalpyCurvePressure[0] = 14.7f;
    kaw::fluids::CompressibleFluidRecord full = critical;
    full.Name = QStringLiteral("Gas Full");
    full.Z = 1;
    full.AcentricFactor = -0.1f;  // a negative factor counts
    full.RefEnthalpy = kaw::fluids::kNoReferenceEnthalpy;
    full.SonicSpeedUnits = QStringLiteral("ft/sec");
    for (const auto& f : {bare, critical, full}) ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(f));
    menu("MNU_FileExit");  // the lists load again with the window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = open();

    struct Case {
        const char* fluid;
        QStringList states, enthalpies, sonics;
        const char* state;  // selected
        const char* enthalpy;
    };
    const Case cases[] = {
        {"Gas Bare", {"Ideal Gas"}, {"None"}, {"Calculated"}, "Ideal Gas", "None"},
        {"Gas Critical", {"Ideal Gas", "Redlich-Kwong"}, {"Reference", "Table"}, {"Calculated"}, "Ideal Gas", "Reference"},
        {"Gas Full",
         {"Constant Z", "Ideal Gas", "Redlich-Kwong", "Three-parameter"},
         {"Table"},
         {"Calculated", "Polynomial"},
         "Ideal Gas",
         "Table"},
    };
    for (const Case& c : cases) {
        pick("CMB_DatabaseFluids", c.fluid);
        EXPECT_EQ(ListItems(child<ComboBox>("CMB_EquationOfState")), c.states) << c.fluid;
        EXPECT_EQ(ListItems(child<ComboBox>("CMB_EnthalpyModel")), c.enthalpies) << c.fluid;
        EXPECT_EQ(ListItems(child<ComboBox>("CMB_SonicSpeedModel")), c.sonics) << c.fluid;
        EXPECT_EQ(child<ComboBox>("CMB_EquationOfState")->currentText(), c.state) << c.fluid;
        EXPECT_EQ(child<ComboBox>("CMB_EnthalpyModel")->currentText(), c.enthalpy) << c.fluid;
    }
    // "None" is stored as enthalpy model 0 when the run starts.
    pick("CMB_DatabaseFluids", "Gas Bare");
    w->StoreThermoModelChoices();
    EXPECT_EQ(kaw::fluids::ProjectFluids[1]->EnthalpyModel, 0);
    EXPECT_EQ(kaw::fluids::ProjectFluids[1]->EquationOfState, 3);
}

}  // namespace

namespace {

// A disk that fills during the save of the project, of the results or of the internal results'
// export: each is reported with its cause, and the old file is left byte for byte with no
// temporary file.
TEST_F(CpsuWindow, SavesOnAFullDiskKeepTheOldFile) {
    fillFannoCase();
    calculate();
    ASSERT_TRUE(done());
    messages.clear();
    const QString toFile = "The following error occurred while saving to file:\r\n\r\n      ";
    const struct {
        const char* file;
        std::function<void()> save;
        QString heading;
    } savers[] = {
        {"p.cps", [&] { menu("MNU_FileSaveAs"); }, "The following error occurred while saving to disk:\r\n\r\n      "},
        {"r.out", [&] { menu("MNU_FileSaveResults"); }, toFile},
        {"pipe.csv",
         [&] {
             WhenModal("CPSU_PipeResultsForm", [](QWidget* modal) {
                 auto* form = qobject_cast<CPSU_PipeResultsForm*>(modal);
                 QTest::mouseClick(form->BTN_Export, Qt::LeftButton);
                 QTest::mouseClick(form->BTN_Close, Qt::LeftButton);
             });
             QTest::mouseClick(button("BTN_InternalResults"), Qt::LeftButton);
         },
         toFile},
    };
    for (const auto& saver : savers) {
        SCOPED_TRACE(saver.file);
        const QString path = dir.filePath(saver.file);
        EXPECT_EQ(kaw::shell::testing::SaveOnAFullDisk(path, "old\r\n", [&] {
                      dialogs.queuePath(path);
                      saver.save();
                      if (messages.count() != 1) return 2;
                      const QString text = messages.last().text;
                      return text.startsWith(saver.heading) && text.size() > saver.heading.size() ? 0 : 3;
                  }),
                  "");
    }
}

// The along-the-pipe results of the Fanno air line at 20, 100 and 1600 length segments: the
// default run's table shows whole, and a longer one keeps that window's height and scrolls, its
// row of buttons inside the window. The grid once grew to 640 px, and the window from 100
// segments up to 770 px, its buttons under a 1366 x 768 screen's panel.
TEST_F(CpsuWindow, ALongResultsTableKeepsTheDesignHeightAndScrolls) {
    fillByPressures("opt_Unknown_1");
    fillPipe("1", "50");
    int designHeight = 0;
    for (const char* segments : {"20", "100", "1600"}) {
        SCOPED_TRACE(segments);
        WhenModal("CPSU_ConvergenceForm", [&](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>("TXT_Segments");
            box->selectAll();
            QTest::keyClicks(box, segments);
            QTest::mouseClick(dialog->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
        });
        menu("MNU_OptionsSolution");
        ASSERT_EQ(CpsuState().settings.SolverSegments, QString(segments).toFloat());
        calculate();
        ASSERT_TRUE(done()) << Items(results()).join('|').toStdString();
        bool shown = false;
        WhenModal("CPSU_PipeResultsForm", [&](QWidget* modal) {
            shown = true;
            auto* form = qobject_cast<CPSU_PipeResultsForm*>(modal);
            ASSERT_EQ(form->GRD_PipeResults->Rows(), QString(segments).toInt() + 2);
            const QScrollBar* rows = form->GRD_PipeResults->findChild<QTableWidget*>()->verticalScrollBar();
            if (designHeight == 0) {
                designHeight = form->height();
                EXPECT_EQ(rows->maximum(), 0) << "the default run's table shows whole";
            } else {
                EXPECT_EQ(form->height(), designHeight);
                EXPECT_GT(rows->maximum(), 0);
            }
            for (QPushButton* b : {form->BTN_Export, form->BTN_Copy, form->BTN_Print, form->BTN_Close})
                EXPECT_LE(b->mapTo(form, QPoint(0, b->height())).y(), form->height()) << qPrintable(b->objectName());
            QTest::mouseClick(form->BTN_Close, Qt::LeftButton);
        });
        QTest::mouseClick(button("BTN_InternalResults"), Qt::LeftButton);
        EXPECT_TRUE(shown);
    }
}

}  // namespace
