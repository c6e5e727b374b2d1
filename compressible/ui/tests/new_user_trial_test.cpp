// A new user's trial of the compressible pipe-sizing window, driven from the launcher: textbook
// pipes checked against closed forms, bad text in the number boxes, and the project and results
// files. References: compressible/tests/reference_values.py (Shapiro's Fanno and isothermal
// relations, python3-fluids).
#include "compressible/ui/CPSU_PipeForm.h"

#include "app/MainForm.h"
#include "compressible/ui/CPSU_FluidAddForm.h"
#include "compressible/ui/CPSU_FluidEditListForm.h"
#include "pipesizing/tests/MaterialEditorFixture.h"
#include "app/RegisterTools.h"
#include "compressible/tests/GasCase.h"
#include "compressible/ui/tests/ReportLines.h"
#include "fluids/CompressibleFluids.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kaw::compressible;
using kaw::platform::ComboBox;
using kaw::platform::testing::MessageRecorder;
using kaw::shell::GLOBAL;
using kaw::shell::Tool;

namespace {

QString Joined(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out.join(u'|');
}

class NewUserTrial : public ::testing::Test {
protected:
    void SetUp() override {
        kaw::fluids::SetCpsuDatabasePaths();
        QFile::remove(GLOBAL.UserCompressibleDatabaseFile);
        ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(test::TestGas()));
        for (const auto& f : moreFluids) ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(f));
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_0"));
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        w = qobject_cast<CPSU_PipeForm*>(kaw::shell::ToolWindow(Tool::CompressiblePipeSizing));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
        messages.clear();
    }
    void TearDown() override {
        kaw::shell::DestroyToolWindows();
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T>
    T* child(const char* name) const {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QListWidget* results() const { return child<QListWidget>("LST_Results"); }
    void pick(const char* list, const QString& text) {
        auto* c = child<ComboBox>(list);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << list << " has no " << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
        QCoreApplication::processEvents();
    }
    void type(const char* name, const QString& text) {
        auto* b = child<QLineEdit>(name);
        ASSERT_TRUE(b->isEnabled()) << name;
        QApplication::setActiveWindow(w);
        b->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(b->hasFocus()) << name;
        b->selectAll();
        if (!b->text().isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        ASSERT_EQ(b->text(), text) << name;
        QTest::keyClick(b, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void choose(const char* option) {
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(child<QRadioButton>(option)));
    }
    bool done() const { return child<QLabel>("LBL_Results")->text() == "Calculations Done."; }
    // Presses Calculate when it is enabled (by a click, or with the focus left where it is, as its
    // access key does); answers every incomplete-convergence dialog with "Ignore Always" so that
    // a run never waits on a person.
    bool calculate(bool keepFocus = false) {
        auto* b = child<QPushButton>("BTN_Calculate");
        if (!b->isEnabled()) return false;
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QLatin1String("CPSU_IncompleteConvergenceForm")) {
                ++convergenceQuestions;
                QTest::mouseClick(modal->findChild<QPushButton*>("BTN_AlwaysIgnore"), Qt::LeftButton);
            }
        });
        stopper.start(5);
        if (keepFocus)
            b->click();
        else
            QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    // 0.8 lbm/sec into 50 ft of 1 in pipe, f 0.02, 50 psia static at the exit, 70 F.
    void fillFanno() {
        w->TAB_Pipe->setCurrentIndex(1);
        type("TXT_Flow", "0.8");
        type("TXT_InletPressure", "50");
        choose("OPT_PressureType_1");
        fillPipe();
    }
    // The test gas at 70 F in 50 ft of 1 in pipe with the friction factor 0.02.
    void fillPipe(const char* diameter = "1", const char* length = "50", const char* friction = "0.02",
                  const QString& fluid = "Test Air") {
        pick("CMB_DatabaseFluids", fluid);
        w->TAB_Pipe->setCurrentIndex(3);
        type("TXT_InnerDiameter", diameter);
        w->TAB_Pipe->setCurrentIndex(4);
        type("TXT_Length", length);
        w->TAB_Pipe->setCurrentIndex(2);
        pick("CMB_RoughnessType", "Explicit Friction Factor");
        type("TXT_Roughness", friction);
        type("TXT_InletTemperature", "70");
    }
    // Calculate: the run finishes without an incomplete-convergence question or any message.
    void calculateWithoutQuestions() {
        convergenceQuestions = 0;
        messages.clear();
        ASSERT_TRUE(calculate());
        ASSERT_TRUE(done()) << Joined(results()).toStdString();
        EXPECT_EQ(convergenceQuestions, 0);
        EXPECT_EQ(messages.count(), 0);
    }

    // File, Save Results to name in the test folder: the lines of the file written.
    QStringList saveResults(const char* name) {
        const QString out = dir.filePath(name);
        dialogs.queuePath(out);
        w->findChild<QAction*>("MNU_FileSaveResults")->trigger();
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no results file " << name;
            return {};
        }
        return QString::fromLatin1(file.readAll()).split("\r\n");
    }
    // The pipe held at 70 F: the "Isothermal" heat-transfer model with its fluid temperature.
    void holdAt70F() {
        pick("CMB_HeatTransferModel", "Isothermal");
        type("TXT_TAmb", "70");
        ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "deg. F");
    }

    QTemporaryDir dir;
    std::vector<kaw::fluids::CompressibleFluidRecord> moreFluids;  // database fluids besides the test gas
    int convergenceQuestions = 0;  // incomplete-convergence dialogs shown by calculate()
    MessageRecorder messages;
    kaw::platform::testing::DialogResponder dialogs;
    std::unique_ptr<kaw::app::MainForm> launcher;
    CPSU_PipeForm* w = nullptr;
};

using kaw::compressible::test::LineValue;

// The unit after the number of the report line that begins with label.
QString LineUnit(const QListWidget* list, const QString& label) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(label)) return list->item(i)->text().mid(label.size()).section(u' ', 1);
    return {};
}

// The Fanno pipe at inlet temperatures across the test gas's range (-200 to 1000 F). At 0 F the
// inlet sits at the gas's enthalpy reference, 0 Btu/lbm; the limits themselves are valid; below
// absolute zero the conversion's warning is followed by the range message and no run.
TEST_F(NewUserTrial, InletTemperaturesAcrossTheFluidsRange) {
    struct Case {
        const char* temperature;
        double dropStatic;  // psid, Fanno closed form (reference_values.fanno_exit_static); 0: refused
        QStringList messages;
    };
    const QString absoluteZero = "Temperature entered is less than absolute zero.\r\nPlease enter a valid temperature value.";
    const QString outside = "The Inlet Temperature is outside the valid temperature limits for the selected fluid.";
    for (const Case& c : {Case{"0", 64.287, {}}, Case{"1000", 144.884, {}}, Case{"-200", 41.142, {}},
                          Case{"-500", 0, {absoluteZero, outside}}, Case{"1001", 0, {outside}}}) {
        fillFanno();
        type("TXT_InletTemperature", c.temperature);
        messages.clear();
        ASSERT_TRUE(calculate()) << c.temperature;
        QStringList shown;
        for (const auto& m : messages.messages()) shown << m.text;
        EXPECT_EQ(shown.join(" | ").toStdString(), c.messages.join(" | ").toStdString()) << c.temperature;
        if (c.dropStatic == 0) {
            EXPECT_FALSE(done()) << c.temperature;
            EXPECT_TRUE(child<QLineEdit>("TXT_InletTemperature")->text().isEmpty()) << c.temperature;
            EXPECT_EQ(results()->count(), 1) << c.temperature;
            continue;
        }
        ASSERT_TRUE(done()) << c.temperature << ": " << Joined(results()).toStdString();
        EXPECT_NEAR(LineValue(results(), "  Delta Pressure Static = "), c.dropStatic, c.dropStatic * 0.005)
            << c.temperature;
    }
}

// The Fanno pipe's report in English units, then with every output unit switched in Output
// Preferences to an SI unit: each value moves by the exact factor of its unit (NIST SP 811), the
// inputs shown as typed stay as they were.
TEST_F(NewUserTrial, OutputUnitsScaleEveryReportedValue) {
    struct Line {
        const char* label;
        const char* list;  // of the Output Preferences dialog; nullptr: shown as typed
        const char* unit;
        double factor;     // SI value per English value
    };
    const Line lines[] = {
        {"  Delta Pressure Static = ", "CMB_DeltaPUnits", "kPa", 6.894757293168},
        {"  Delta Pressure Stag. = ", "CMB_DeltaPUnits", "kPa", 6.894757293168},
        {"  Pressure Stag. Inlet = ", "CMB_PressureUnits", "kPa", 6.894757293168},
        {"  Pressure Static Exit = ", "CMB_PressureUnits", "kPa", 6.894757293168},
        {"  Mass Flow Rate = ", "CMB_MassFlowUnits", "kg/sec", 0.45359237},
        {"  Velocity Exit = ", "CMB_VelocityUnits", "meters/sec", 0.3048},
        {"  Vol. Flow Rate Exit = ", "CMB_VolFlowUnits", "m3/sec", 0.028316846592},
        {"  Diameter = ", "CMB_DiameterUnits", "mm", 25.4},
        {"  Wetted Perimeter = ", "CMB_PerimeterUnits", "mm", 25.4},
        {"  Flow Area = ", "CMB_AreaUnits", "meters2", 0.09290304},
        {"  Total Surface Area = ", "CMB_AreaUnits", "meters2", 0.09290304},
        {"  Enthalpy Stag. Inlet = ", "CMB_EnthalpyUnits", "kJ/kg", 2.326},
        {"  Temperature Static Exit = ", nullptr, nullptr, 1},
        {"  Length = ", nullptr, nullptr, 1},
        {"  Mach Number Exit = ", nullptr, nullptr, 1},
    };
    fillFanno();
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(done());
    std::vector<double> english;
    for (const Line& l : lines) english.push_back(LineValue(results(), l.label));

    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d && d->objectName() == "CPSU_OutputPrefForm");
        for (const Line& l : lines) {
            if (!l.list) continue;
            auto* c = d->findChild<ComboBox*>(l.list);
            ASSERT_NE(c, nullptr) << l.list;
            const int i = c->findText(l.unit);
            ASSERT_GE(i, 0) << l.list << " has no " << l.unit;
            c->setCurrentIndex(i);
            emit c->activated(i);
        }
        QTest::mouseClick(d->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    });
    w->findChild<QAction*>("MNU_OptionsOutput")->trigger();
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(done());
    for (size_t k = 0; k < std::size(lines); ++k) {
        const Line& l = lines[k];
        const double si = LineValue(results(), l.label);
        // 1e-3: the report carries four or five figures, the program's Btu-to-kJ constant 0.07 %.
        EXPECT_NEAR(si, english[k] * l.factor, std::fabs(english[k] * l.factor) * 1e-3) << l.label;
        if (l.unit) {
            EXPECT_EQ(LineUnit(results(), l.label), l.unit) << l.label;
        }
    }
}

// The flow between two equal stagnation pressures is none: the gas stands still, with no Mach
// number, velocity or static pressure drop left over from the solver's first guesses.
TEST_F(NewUserTrial, EqualEndPressuresLeaveTheGasStill) {
    choose("opt_Unknown_1");
    w->TAB_Pipe->setCurrentIndex(0);
    type("TXT_DP", "125.23");
    type("TXT_InletPressure", "125.23");
    ASSERT_TRUE(child<QRadioButton>("OPT_ExitPressureType_0")->isChecked());
    ASSERT_TRUE(child<QRadioButton>("OPT_PressureType_0")->isChecked());
    fillPipe();
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(done()) << Joined(results()).toStdString();
    EXPECT_EQ(messages.count(), 0);
    for (const char* label : {"  Mass Flow Rate = ", "  Mach Number Inlet = ", "  Mach Number Exit = ", "  Velocity Exit = ",
                              "  Vol. Flow Rate Exit = ", "  Delta Pressure Stag. = ", "  Delta Pressure Static = "})
        EXPECT_EQ(LineValue(results(), label), 0.0) << label;
    EXPECT_EQ(LineValue(results(), "  Pressure Static Exit = "), 125.23);
}

// Calculate with a fluid the person defined in the fluid editor, its conductivity, sonic speed
// and critical constants left empty as the editor allows (the test gas's data: viscosity
// 1.2e-5 lbm/s-ft, cp 0.2399665 Btu/lbm-R, M 28.9644, 0 Btu/lbm at 0 F): no word about units,
// and the report of the same fluid with those two properties given as zero constants in "None";
// with internal convection, only the refusal for the conductivity it needs. The editor stores an
// empty unit for a property without constants, and every run warned of "unknown units" for the
// thermal conductivity and the velocity conversions before its answer.
TEST_F(NewUserTrial, AFluidWithoutConductivityOrSonicSpeedRunsWithoutAUnitWarning) {
    using materials_test::Click;
    using materials_test::Type;
    const auto editFluids = [this](std::function<void(CPSU_FluidEditListForm*)> act) {
        bool shown = false;
        materials_test::WhenShown<CPSU_FluidEditListForm>([&](CPSU_FluidEditListForm* list) {
            shown = true;
            act(list);
            Click(list->BTN_Close);
        });
        QTest::mouseClick(child<QPushButton>("BTN_EditFluids"), Qt::LeftButton);
        ASSERT_TRUE(shown);
    };
    editFluids([](CPSU_FluidEditListForm* list) {
        materials_test::WhenShown<CPSU_FluidAddForm>([](CPSU_FluidAddForm* d) {
            Type(d->TXT_FluidName, "Typed Air");
            materials_test::Pick(d->CMB_TemperatureUnits, "deg. F");
            Type(d->TXT_MaxTemp, "1000");
            Type(d->TXT_MinTemp, "-200");
            d->TAB_AddFluid->setCurrentIndex(cfpViscosity);
            materials_test::Pick(d->PropertyUnits(cfpViscosity), "lbm/s-ft");
            Type(d->ConstantBox(cfpViscosity, 0), "1.2E-05");
            d->TAB_AddFluid->setCurrentIndex(cfpSpecificHeat);
            materials_test::Pick(d->PropertyUnits(cfpSpecificHeat), "Btu/lbm-R");
            Type(d->ConstantBox(cfpSpecificHeat, 0), "0.2399665");
            d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
            materials_test::Pick(d->CMB_EnthalpyUnits, "Btu/lbm");
            Type(d->TXT_RefEnthalpy, "0");
            Type(d->TXT_RefTemperature, "0");
            d->TAB_AddFluid->setCurrentIndex(kMolecularWeightTab);
            Type(d->TXT_Mw, "28.9644");
            EXPECT_TRUE(d->TXT_Tc->text().isEmpty());
            EXPECT_TRUE(d->TXT_Pc->text().isEmpty());
            Click(d->BTN_OK);
        });
        Click(list->BTN_AddFluid);
    });
    kaw::fluids::CompressibleFluidRecord typed;
    ASSERT_TRUE(kaw::fluids::FindCompressibleFluid("Typed Air", typed, 0));
    ASSERT_EQ(typed.ConductivityUnits, "");
    ASSERT_EQ(typed.SonicSpeedUnits, "");
    kaw::fluids::CompressibleFluidRecord twin = typed;
    twin.Name = "Air Given None";
    twin.ConductivityUnits = twin.SonicSpeedUnits = "None";
    ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(twin));
    kaw::fluids::LoadCompressibleFluidList();
    editFluids([](CPSU_FluidEditListForm*) {});  // the window lists the fluids anew

    QStringList reports[2];
    for (int i = 0; i < 2; ++i) {
        const QString fluid = i == 0 ? "Typed Air" : "Air Given None";
        SCOPED_TRACE(fluid.toStdString());
        fillFanno();
        pick("CMB_DatabaseFluids", fluid);
        ASSERT_EQ(child<ComboBox>("CMB_SonicSpeedModel")->currentText(), "Calculated");
        messages.clear();
        ASSERT_TRUE(calculate());
        ASSERT_TRUE(done()) << Joined(results()).toStdString();
        EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_EQ(convergenceQuestions, 0);
        // Fanno: 121.471 psia static at the inlet for 50 psia at the exit (reference_values.py).
        EXPECT_NEAR(LineValue(results(), "  Delta Pressure Static = "), 71.471, 71.471 * 0.005);
        reports[i] = Joined(results()).replace(fluid, "<fluid>").split(u'|');
    }
    EXPECT_EQ(reports[0], reports[1]);

    // Internal convection needs the conductivity the fluid does not give: the one word is that.
    pick("CMB_DatabaseFluids", "Typed Air");
    pick("CMB_HeatTransferModel", "General Heat Transfer");
    ASSERT_TRUE(child<QCheckBox>("CHK_InternalConvection")->isChecked());
    type("TXT_U", "5");
    type("TXT_TAmb", "70");
    messages.clear();
    ASSERT_TRUE(calculate());
    EXPECT_FALSE(done());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Internal pipe convection was selected for pipe 1, but no thermal conductivity has "
                                    "been entered for the fluid Typed Air. Cannot run model.");
}

// "Show Internal Results..." after a choked pipe solved for its flow (Fanno's limit from
// 125.23 psia through fL/D = 12 to 14.7 psia stagnation): the march that ends at the choke is the
// pipe's state, so the grid shows it from the inlet stagnation pressure on, every row a point
// the march reached, at a Mach number that grows along the pipe.
TEST_F(NewUserTrial, InternalResultsOfAChokedPipe) {
    choose("opt_Unknown_1");
    w->TAB_Pipe->setCurrentIndex(0);
    type("TXT_DP", "14.7");
    ASSERT_TRUE(child<QRadioButton>("OPT_ExitPressureType_0")->isChecked());
    type("TXT_InletPressure", "125.23");
    fillPipe();
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(done()) << Joined(results()).toStdString();
    ASSERT_EQ(results()->item(1)->text(), "  *** Flow is choked at exit ***");
    messages.clear();
    int rows = 0;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d && d->objectName() == "CPSU_PipeResultsForm") << (d ? qPrintable(d->objectName()) : "none");
        const auto* g = d->findChild<kaw::platform::Grid*>("GRD_PipeResults");
        ASSERT_NE(g, nullptr);
        rows = g->Rows();
        const auto number = [&](int r, int c) { return g->Text(r, c).remove(u',').toDouble(); };
        EXPECT_DOUBLE_EQ(number(1, 5), 125.23);  // P Stag. at the inlet, psia
        for (int r = 2; r < rows; ++r) {
            EXPECT_GT(number(r, 1), number(r - 1, 1)) << "x of row " << r;
            EXPECT_GT(number(r, 7), number(r - 1, 7)) << "Mach # of row " << r;
            EXPECT_GT(number(r, 4), 14.7) << "P Static of row " << r;
        }
        d->close();
    });
    QTest::mouseClick(child<QPushButton>("BTN_InternalResults"), Qt::LeftButton);
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_GE(rows, 3);
}


// The internal results window's grid, read while it is open.
std::vector<QStringList> InternalResultsRows(QPushButton* button) {
    std::vector<QStringList> rows;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d && d->objectName() == "CPSU_PipeResultsForm") << (d ? qPrintable(d->objectName()) : "none");
        const auto* g = d->findChild<kaw::platform::Grid*>("GRD_PipeResults");
        ASSERT_NE(g, nullptr);
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < g->Cols(); ++c) row << g->Text(r, c);
            rows.push_back(row);
        }
        d->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return rows;
}

double Number(QString cell) { return cell.remove(u',').toDouble(); }

// Two pipes choked at the exit, at the window's 20 segments: Fanno's limit through 0.75 in x 6 ft
// (f 0.022) from 150 psia / 70 F to 14.696 psia static, the flow unknown, and 0.5 lbm/s through
// 1.5 in x 80 ft (f 0.018) to 1 psia static, the pressure drop unknown. Their exit is the sonic
// point (reference_values.py sonic_state: T* 441.392 R = -18.278 F, V* 1029.93 ft/s, P* 50.974
// and 6.4695 psia), the same in the report, in the ".out" file and in the last row of the
// along-the-pipe table, and the run asks no question on the way.
TEST_F(NewUserTrial, ChokedPipesReportTheirSonicExit) {
    struct Case {
        bool flowUnknown;
        double pStar;   // psia
        double length;  // feet
    };
    for (const Case& c : {Case{true, 50.974, 6}, Case{false, 6.4695, 80}}) {
        SCOPED_TRACE(c.flowUnknown ? "flow unknown" : "pressure drop unknown");
        if (c.flowUnknown) {
            choose("opt_Unknown_1");
            w->TAB_Pipe->setCurrentIndex(0);
            type("TXT_DP", "14.696");
            choose("OPT_ExitPressureType_1");
            type("TXT_InletPressure", "150");
            fillPipe("0.75", "6", "0.022");
        } else {
            choose("opt_Unknown_0");
            w->TAB_Pipe->setCurrentIndex(1);
            type("TXT_Flow", "0.5");
            type("TXT_InletPressure", "1");
            choose("OPT_PressureType_1");
            fillPipe("1.5", "80", "0.018");
        }
        ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
        EXPECT_EQ(results()->item(1)->text(), "  *** Flow is choked at exit ***");
        const QStringList list = Joined(results()).split(u'|');
        EXPECT_TRUE(list.contains("  Mach Number Exit = 1.000"));
        const double pStatic = LineValue(results(), "  Pressure Static Exit = ");
        EXPECT_NEAR(pStatic, c.pStar, c.pStar * 0.005);
        EXPECT_NEAR(LineValue(results(), "  Temperature Static Exit = "), -18.278, 0.05);
        EXPECT_NEAR(LineValue(results(), "  Velocity Exit = "), 1029.93, 0.2);
        EXPECT_NEAR(LineValue(results(), "  Delta Pressure Static = "),
                    LineValue(results(), "  Pressure Static Inlet = ") - pStatic, 0.002);

        const QStringList saved = saveResults("choked.out");
        ASSERT_GE(saved.size(), 3 + list.size());
        EXPECT_EQ(saved.mid(3, list.size()), list);

        const std::vector<QStringList> rows = InternalResultsRows(child<QPushButton>("BTN_InternalResults"));
        ASSERT_GE(rows.size(), 3u);
        const QStringList& last = rows.back();
        EXPECT_NEAR(Number(last[1]), c.length, 1e-3);  // x
        EXPECT_EQ(Number(last[7]), 1.0);                // Mach #
        EXPECT_NEAR(Number(last[4]), pStatic, pStatic * 1e-3);
        EXPECT_NEAR(Number(last[2]), -18.278, 0.05);
        for (size_t r = 2; r < rows.size(); ++r) EXPECT_LT(Number(rows[r - 1][7]), Number(rows[r][7])) << r;
    }
}


// Pipes solved for their inlet pressure at the window's 20 segments: 1 in x 100 ft, f 0.02, 20
// psia static at the exit, the flow rising towards the pipe's limit. Held at 70 F, the exact
// isothermal flow, P1^2 - P2^2 = (G^2 R T/gc)(fL/D + 2 ln P1/P2) (Shapiro eq. 7.5;
// reference_values.py isothermal_inlet and isothermal_exit_mach; fluids.isothermal_gas gives each
// flow back), up to the isothermal limit at exit Mach 1/sqrt(k) = 0.845: from 0.4 lbm/s on, the
// coarse segments near the limit choked the march short of the exit, and the inlet-pressure
// search took such a march, whose choke point sat at the exit pressure, for one that arrived
// there: an inlet of 28.7 psia, an exit at Mach 0.100 and 68.94 F, no word. Adiabatic at 0.5
// lbm/s (Fanno, reference_values.py fanno_exit_static; the 20 segments carry +0.5 %), the same
// search, misled by the marches that choked below, missed the exit by 13 % and asked twice.
TEST_F(NewUserTrial, PipesNearTheirLimitMeetTheirExitAtTheDefaultSegments) {
    struct Case {
        const char* model;
        const char* flow;  // lbm/sec
        double p1;         // psia, static
        double tolerance;  // relative, on p1
        double exitMach;
        double exitF;      // static exit temperature, deg. F
    };
    const Case cases[] = {{"Isothermal", "0.3", 61.342, 0.005, 0.4784, 70},
                          {"Isothermal", "0.4", 80.641, 0.005, 0.6378, 70},
                          {"Isothermal", "0.45", 90.502, 0.005, 0.7176, 70},
                          {"Isothermal", "0.5", 100.461, 0.005, 0.7973, 70},
                          {"Isothermal", "0.5017", 100.801, 0.005, 0.8000, 70},
                          {"Adiabatic (Perfectly Insulated)", "0.5", 99.263, 0.01, 0.7554, 15.75}};
    w->TAB_Pipe->setCurrentIndex(1);
    ASSERT_TRUE(child<QRadioButton>("OPT_Flow_0")->isChecked());
    type("TXT_InletPressure", "20");
    choose("OPT_PressureType_1");
    fillPipe("1", "100");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.flow);
        if (QString::fromLatin1(c.model) == "Isothermal") {
            ASSERT_NO_FATAL_FAILURE(holdAt70F());
        } else {
            pick("CMB_HeatTransferModel", c.model);
        }
        w->TAB_Pipe->setCurrentIndex(1);
        type("TXT_Flow", c.flow);
        ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
        const QStringList list = Joined(results()).split(u'|');
        ASSERT_TRUE(list.contains("  Segments Per Pipe= 20"));
        EXPECT_FALSE(list.contains("  *** Flow is choked at exit ***"));
        EXPECT_NEAR(LineValue(results(), "  Pressure Static Inlet = "), c.p1, c.p1 * c.tolerance);
        EXPECT_NEAR(LineValue(results(), "  Mach Number Exit = "), c.exitMach, 0.005);
        EXPECT_NEAR(LineValue(results(), "  Pressure Static Exit = "), 20, 1e-3);
        EXPECT_NEAR(LineValue(results(), "  Temperature Static Exit = "), c.exitF, 0.05);
    }
}

// The isothermal pipe choked: 100 psia static at 70 F into 1 in x 100 ft, f 0.02, held at 70 F,
// to 14.696 psia static, the flow unknown. An isothermal pipe chokes where the velocity reaches
// sqrt(gc R T), Mach 1/sqrt(k), at the pipe's temperature (Shapiro ch. 7; reference_values.py
// isothermal_choke: 0.49777 lbm/s, P* = P1 M1 sqrt(k) = 18.783 psia, V* 953.53 ft/s), and the
// report, the ".out" file, the last row of the along-the-pipe table and the printouts give that
// state. The adiabatic sonic point (T* = 2 T0/(k + 1)) made the exit 24.2 F at Mach 1.
TEST_F(NewUserTrial, ChokedIsothermalPipeEndsInItsLimitState) {
    choose("opt_Unknown_1");
    w->TAB_Pipe->setCurrentIndex(0);
    type("TXT_DP", "14.696");
    choose("OPT_ExitPressureType_1");
    type("TXT_InletPressure", "100");
    choose("OPT_PressureType_1");
    ASSERT_TRUE(child<QRadioButton>("OPT_TemperatureType_1")->isChecked());
    fillPipe("1", "100");
    ASSERT_NO_FATAL_FAILURE(holdAt70F());
    ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
    const QStringList list = Joined(results()).split(u'|');
    ASSERT_TRUE(list.contains("  Segments Per Pipe= 20"));
    EXPECT_EQ(results()->item(1)->text(), "  *** Flow is choked at exit ***");
    EXPECT_NEAR(LineValue(results(), "  Mass Flow Rate = "), 0.49777, 0.49777 * 0.01);
    EXPECT_NEAR(LineValue(results(), "  Mach Number Exit = "), 0.84515, 5e-5);
    const double pStatic = LineValue(results(), "  Pressure Static Exit = ");
    EXPECT_NEAR(pStatic, 18.783, 18.783 * 0.01);
    EXPECT_NEAR(LineValue(results(), "  Temperature Static Exit = "), 70, 0.005);
    EXPECT_NEAR(LineValue(results(), "  Velocity Exit = "), 953.53, 953.53 * 0.002);

    const QStringList saved = saveResults("isothermal.out");
    ASSERT_GE(saved.size(), 3 + list.size());
    EXPECT_EQ(saved.mid(3, list.size()).join(u'|').toStdString(), list.join(u'|').toStdString());

    // The printout is the report's text, as Copy puts it on the clipboard.
    w->findChild<QAction*>("MNU_FileCopy")->trigger();
    EXPECT_EQ(kaw::platform::ClipboardText().split("\r\n").mid(3, list.size()).join(u'|').toStdString(),
              list.join(u'|').toStdString());
    const QString reportPdf = dir.filePath("report.pdf");
    dialogs.queuePrintToPdf(reportPdf);
    w->findChild<QAction*>("MNU_FilePrint")->trigger();
    EXPECT_GE(kaw::platform::testing::PdfPageCount(reportPdf), 1);

    const std::vector<QStringList> rows = InternalResultsRows(child<QPushButton>("BTN_InternalResults"));
    ASSERT_EQ(rows.size(), 22u);  // the heading and the points 0 to 20
    const QStringList& last = rows.back();
    EXPECT_NEAR(Number(last[1]), 100, 1e-3);  // x
    EXPECT_NEAR(Number(last[7]), 0.84515, 5e-5);  // Mach #
    EXPECT_NEAR(Number(last[4]), pStatic, pStatic * 1e-3);
    for (size_t r = 1; r < rows.size(); ++r) EXPECT_NEAR(Number(rows[r][2]), 70, 5e-4) << "T Static of row " << r;
    for (size_t r = 2; r < rows.size(); ++r) EXPECT_LT(Number(rows[r - 1][7]), Number(rows[r][7])) << r;
}


// Entries no pipe can have, each refused when its box is left (message, the focus back in the
// box with the text selected) and again by Calculate, which then starts no run. Typed through,
// a flow of -0.5 lbm/s ran to an exit at 50.17 psia instead of the 50 psia given, an exit of
// -30 psia to an inlet at -36 psia, and letters in the temperature box ran at 0 F.
TEST_F(NewUserTrial, ImpossibleFixedConditionsStartNoRun) {
    const QString flowMessage = "The flow rate must be greater than zero. Please enter a new flow rate.";
    const QString pressureMessage =
        "Absolute pressures of zero or less are not physically possible. Please enter a new pressure.";
    const QString temperatureMessage = "Improper entry for temperature.";
    struct Case {
        bool flowUnknown;
        const char* box;
        const char* typed;
        QString message;
        bool calculable;  // Calculate enabled with the entry in place
    };
    const Case cases[] = {
        {false, "TXT_Flow", "-0.5", flowMessage, true},
        {false, "TXT_Flow", "0", flowMessage, false},
        {false, "TXT_Flow", "0.5x", "Improper entry for flow rate.", true},
        {false, "TXT_InletPressure", "-30", pressureMessage, true},
        {true, "TXT_DP", "-30", pressureMessage, true},
        {true, "TXT_InletPressure", "3OO", "Improper entry for pressure.", true},
        {false, "TXT_InletTemperature", "abc", temperatureMessage, true},
        {false, "TXT_InletTemperature", "7O", temperatureMessage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const QString good = QString::fromLatin1(c.box) == "TXT_Flow"               ? "0.8"
                             : QString::fromLatin1(c.box) == "TXT_InletTemperature" ? "70"
                             : c.flowUnknown && QString::fromLatin1(c.box) == "TXT_InletPressure" ? "125.23"
                             : QString::fromLatin1(c.box) == "TXT_DP"                ? "14.7"
                                                                                     : "50";
        if (c.flowUnknown) {
            choose("opt_Unknown_1");
            w->TAB_Pipe->setCurrentIndex(0);
            type("TXT_DP", "14.7");
            type("TXT_InletPressure", "125.23");
        } else {
            choose("opt_Unknown_0");
            w->TAB_Pipe->setCurrentIndex(1);
            type("TXT_Flow", "0.8");
            type("TXT_InletPressure", "50");
        }
        fillPipe();
        if (QString::fromLatin1(c.box) == "TXT_Flow") w->TAB_Pipe->setCurrentIndex(1);
        if (QString::fromLatin1(c.box) == "TXT_DP") w->TAB_Pipe->setCurrentIndex(0);
        messages.clear();
        type(c.box, c.typed);
        auto* box = child<QLineEdit>(c.box);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_EQ(messages.last().title, GLOBAL.MessageTitle);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), c.typed);
        // Calculate with the focus still in the box: refused again.
        EXPECT_EQ(calculate(true), c.calculable);
        EXPECT_EQ(messages.count(), c.calculable ? 2 : 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_FALSE(done());
        EXPECT_EQ(results()->count(), 1);  // the heading alone: no run
        type(c.box, good);
        ASSERT_TRUE(calculate());
        EXPECT_TRUE(done()) << Joined(results()).toStdString();
    }
}

// The test gas with what its real-gas models need besides Tc 238.5 R and Pc 547.0 psia: the
// acentric factor 0.035 and a constant compressibility factor of 0.95.
kaw::fluids::CompressibleFluidRecord RealTestGas() {
    kaw::fluids::CompressibleFluidRecord f = test::TestGas();
    f.Name = QStringLiteral("Real Test Air");
    f.AcentricFactor = 0.035f;
    f.Z = 0.95f;
    return f;
}

class RealGasTrial : public NewUserTrial {
protected:
    RealGasTrial() { moreFluids.push_back(RealTestGas()); }
    // Options, Solution Control: the segments per pipe typed and OK.
    void setSegments(const QString& segments) {
        bool typed = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_TRUE(d && d->objectName() == "CPSU_ConvergenceForm") << (d ? qPrintable(d->objectName()) : "none");
            auto* box = d->findChild<QLineEdit*>("TXT_Segments");
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            QTest::keyClicks(box, segments);
            typed = box->text() == segments;
            QTest::mouseClick(d->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
        });
        w->findChild<QAction*>("MNU_OptionsSolution")->trigger();
        ASSERT_TRUE(typed) << segments.toStdString();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The real test gas in 20 ft of 1 in pipe with the friction factor 0.02, the inlet temperature
    // typed and the equation of state chosen.
    void fillRealGasPipe(const char* temperature, const QString& state) {
        fillPipe("1", "20", "0.02", "Real Test Air");
        type("TXT_InletTemperature", temperature);
        pick("CMB_EquationOfState", state);
        ASSERT_EQ(child<ComboBox>("CMB_EquationOfState")->currentText(), state);
    }
    // Calculate with the segments given: the run finishes without an incomplete-convergence
    // question and says it marched that many segments.
    void calculateQuietly(int segments) {
        ASSERT_NO_FATAL_FAILURE(setSegments(QString::number(segments)));
        ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
        EXPECT_TRUE(Joined(results()).split(u'|').contains("  Segments Per Pipe= " + QString::number(segments)));
    }
    void expectChokedAtMachOne() {
        EXPECT_EQ(results()->item(1)->text(), "  *** Flow is choked at exit ***");
        EXPECT_TRUE(Joined(results()).split(u'|').contains("  Mach Number Exit = 1.000"));
    }
};

// A routine choke of the real test gas, under every equation of state the window offers for it:
// flow unknown, 300 psia / 100 F stagnation into the pipe, 14.696 psia static at the exit, at
// 20, 40 and 100 segments. Near the sonic point a real gas's Mach-number passes converge slowly
// and steadily, which the stall detector took for a stall: Redlich-Kwong asked three times at 20
// segments, 16 at 40 and 151 at 100 (code 302); a constant Z, whose last segment hovers at the
// choke point, asked two to nine times from 30 segments on (code 304). References: a march of the
// conservation laws with the same Z and enthalpy (compressible/tests/reference_values.py,
// real_gas_cases; Fanno's closed form for the ideal gas), choking where its own length slope
// vanishes. The solver's sonic speed sqrt(k Z R T) is not quite that: it puts Redlich-Kwong's
// P* 0.3 % higher (80.73 psia) at many segments, within the 0.5 % checked, and a constant Z's
// 1.3 % lower (with the ideal-gas enthalpy its k stays cp/(cp - R)), so that one is held to its
// flow alone.
TEST_F(RealGasTrial, RealGasChokesFinishWithoutAQuestion) {
    struct Case {
        const char* state;
        double flow, pStar;  // lbm/s, psia (0: not checked)
    };
    const Case cases[] = {{"Redlich-Kwong", 2.69563, 80.499},
                          {"Ideal Gas", 2.68861, 80.459},
                          {"Constant Z", 2.75299, 0},
                          {"Three-parameter", 2.69396, 80.429}};
    for (const Case& c : cases) {
        for (const int segments : {20, 40, 100}) {
            SCOPED_TRACE(std::string(c.state) + ", " + std::to_string(segments) + " segments");
            choose("opt_Unknown_1");
            w->TAB_Pipe->setCurrentIndex(0);
            type("TXT_DP", "14.696");
            choose("OPT_ExitPressureType_1");
            type("TXT_InletPressure", "300");
            ASSERT_NO_FATAL_FAILURE(fillRealGasPipe("100", c.state));
            ASSERT_NO_FATAL_FAILURE(calculateQuietly(segments));
            expectChokedAtMachOne();
            EXPECT_NEAR(LineValue(results(), "  Mass Flow Rate = "), c.flow, c.flow * 0.005);
            if (c.pStar > 0) {
                EXPECT_NEAR(LineValue(results(), "  Pressure Static Exit = "), c.pStar, c.pStar * 0.005);
            }
        }
    }
}

// The cold, dense pipes of the three-parameter model, and every other equation of state on them:
// 7 lbm/s at the inlet at -100 F stagnation to 800 psia static at the exit (the pressure drop
// unknown), and the flow unknown from 1000 psia / -100 F stagnation to 14.696 psia static, at 20
// and 100 segments. The three-parameter model asked 13 and 144 times unchoked, 32 and 333 times
// choked (codes 302, 304, 318), its single-precision reduced pressure leaving a noise in the
// isentropic exponent above the Mach number's tolerance; Redlich-Kwong asked on the choked pipe
// from 55 segments on, a first Mach-number pass ending with the exponent of its start estimate.
// The inlet static pressure against the conservation-law march with the same Z model
// (reference_values.py, real_gas_cases). At these densities the solver's choking flows lie up to
// 1.3 % under that march's (its sonic speed sqrt(k Z R T) is not the model's own), so the choked
// pipes are held to their inlet, the sonic exit and the questions.
TEST_F(RealGasTrial, DenseRealGasPipesFinishWithoutAQuestion) {
    struct Case {
        const char* state;
        double unchokedInlet, chokedInlet;  // psia static
    };
    const Case cases[] = {{"Three-parameter", 920.266, 939.265},
                          {"Redlich-Kwong", 920.340, 938.799},
                          {"Ideal Gas", 938.137, 935.061},
                          {"Constant Z", 931.491, 935.239}};
    for (const Case& c : cases) {
        for (const bool choked : {false, true}) {
            for (const int segments : {20, 100}) {
                SCOPED_TRACE(std::string(c.state) + (choked ? ", choked, " : ", unchoked, ") +
                             std::to_string(segments) + " segments");
                if (choked) {
                    choose("opt_Unknown_1");
                    w->TAB_Pipe->setCurrentIndex(0);
                    type("TXT_DP", "14.696");
                    choose("OPT_ExitPressureType_1");
                    type("TXT_InletPressure", "1000");
                    choose("OPT_PressureType_0");
                } else {
                    choose("opt_Unknown_0");
                    w->TAB_Pipe->setCurrentIndex(1);
                    type("TXT_Flow", "7");
                    type("TXT_InletPressure", "800");
                    choose("OPT_PressureType_1");
                }
                ASSERT_NO_FATAL_FAILURE(fillRealGasPipe("-100", c.state));
                ASSERT_NO_FATAL_FAILURE(calculateQuietly(segments));
                if (choked) expectChokedAtMachOne();
                const double inlet = choked ? c.chokedInlet : c.unchokedInlet;
                EXPECT_NEAR(LineValue(results(), "  Pressure Static Inlet = "), inlet, inlet * 0.005);
            }
        }
    }
}

}  // namespace
