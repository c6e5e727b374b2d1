// A new user's trial of the compressible pipe-sizing window, driven from the launcher: textbook
// pipes checked against closed forms, bad text in the number boxes, and the project and results
// files. References: compressible/tests/reference_values.py (Shapiro's Fanno and isothermal
// relations, python3-fluids).
#include "compressible/ui/tests/NewUserTrialFixture.h"

#include <QRegularExpression>

using namespace kaw::compressible;
using namespace kaw::compressible::trial;

namespace {

// The Fanno pipe at inlet temperatures across the test gas's range (-200 to 1000 F). At 0 F the
// inlet sits at the gas's enthalpy reference, 0 Btu/lbm; the limits themselves are valid inlets;
// below absolute zero the conversion's warning is followed by the range message and no run. At
// rest at -200 F the gas's static inlet lies below its data, and its expansion takes it to 253.36
// R (Fanno): the run is refused naming the data, the temperature kept as typed. From -190 F its
// exit stays at 262.88 R, within them.
TEST_F(NewUserTrial, InletTemperaturesAcrossTheFluidsRange) {
    struct Case {
        const char* temperature;
        double dropStatic;  // psid, Fanno closed form (reference_values.fanno_exit_static); 0: refused
        QStringList messages;
        const char* refusal = nullptr;  // the run's, in its one message (the inlet accepted)
    };
    const QString absoluteZero = "Temperature entered is less than absolute zero.\r\nPlease enter a valid temperature value.";
    const QString outside = "The Inlet Temperature is outside the valid temperature limits for the selected fluid.";
    const char* below = "The gas is cooled below the range of its property data: its static temperature in the pipe "
                        "falls to 253.4 deg. R, and the data of Test Air hold -200 to 1000 deg. F (259.7 to 1459.7 deg. R)";
    for (const Case& c : {Case{"0", 64.287, {}}, Case{"1000", 144.884, {}}, Case{"-190", 42.416, {}},
                          Case{"-200", 0, {}, below}, Case{"-500", 0, {absoluteZero, outside}},
                          Case{"1001", 0, {outside}}}) {
        fillFanno();
        type("TXT_InletTemperature", c.temperature);
        messages.clear();
        ASSERT_TRUE(calculate()) << c.temperature;
        QStringList shown;
        for (const auto& m : messages.messages()) shown << m.text;
        if (c.refusal) {
            ASSERT_EQ(shown.size(), 1) << c.temperature << ": " << shown.join(" | ").toStdString();
            EXPECT_TRUE(shown.front().contains(QLatin1String(c.refusal))) << shown.front().toStdString();
            EXPECT_FALSE(done()) << c.temperature;
            EXPECT_EQ(child<QLineEdit>("TXT_InletTemperature")->text(), QLatin1String(c.temperature));
            EXPECT_TRUE(Joined(results()).contains(QLatin1String("Error occured: ") + QLatin1String(c.refusal)))
                << Joined(results()).toStdString();
            continue;
        }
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

// The built-in database's Air (its data 200 to 600 K) at 2 lbm/sec into 200 ft of smooth 4 in pipe,
// 70 F static, to 14.7 psia static, heated by a wall heat flux, on the window's own march. By 8
// Btu/s-ft2 its static temperature rises to 3,317.8 R in the gas model's march of its answer
// (sweep_regions.data_end_reference), three times the data's top, and the answer was shown with no
// word: the run is refused in one message naming the side, the fluid and its data, the inputs kept
// as typed. By 1 Btu/s-ft2 it rises to 940.5 R, within them, and solves to that march (22.9755
// psia static at the inlet).
TEST_F(NewUserTrial, AirHeatedAboveItsDataIsRefusedNamingThem) {
    struct Case {
        const char* flux;  // Btu/s-ft2
        double hottest;    // R, the reference march's highest static temperature
        double inlet;      // psia static, the reference's answer; 0: refused
    };
    for (const Case& c : {Case{"8", 3317.8, 0}, Case{"1", 940.5, 22.9755}}) {
        SCOPED_TRACE(std::string(c.flux) + " Btu/s-ft2");
        w->TAB_Pipe->setCurrentIndex(1);
        type("TXT_Flow", "2");
        type("TXT_InletPressure", "14.7");
        choose("OPT_PressureType_1");
        pick("CMB_DatabaseFluids", "Air");
        ASSERT_EQ(child<ComboBox>("CMB_DatabaseFluids")->currentText(), "Air");
        w->TAB_Pipe->setCurrentIndex(3);
        type("TXT_InnerDiameter", "4");
        w->TAB_Pipe->setCurrentIndex(4);
        type("TXT_Length", "200");
        w->TAB_Pipe->setCurrentIndex(2);
        pick("CMB_RoughnessType", "Hydraulically Smooth");
        ASSERT_EQ(child<ComboBox>("CMB_RoughnessType")->currentText(), "Hydraulically Smooth");
        type("TXT_InletTemperature", "70");
        choose("OPT_TemperatureType_1");
        pick("CMB_HeatTransferModel", "Constant Heat Flux");
        type("TXT_TAmb", c.flux);
        ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "Btu/s-ft2");
        messages.clear();
        convergenceQuestions = 0;
        ASSERT_TRUE(calculate());
        EXPECT_EQ(convergenceQuestions, 0);
        QStringList shown;
        for (const auto& m : messages.messages()) shown << m.text;
        if (c.inlet > 0) {
            ASSERT_TRUE(done()) << Joined(results()).toStdString();
            EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
            // The window's 20 equal segments: 2e-4 from the reference.
            EXPECT_NEAR(LineValue(results(), "  Pressure Static Inlet = "), c.inlet, c.inlet * 1e-3);
            continue;
        }
        ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
        const QString said = shown.front();
        EXPECT_TRUE(said.contains(QLatin1String("The gas is heated above the range of its property data: its static "
                                                "temperature in the pipe rises to ")) &&
                    said.contains(QLatin1String(" deg. R, and the data of Air hold 200 to 600 deg. K (360.0 to 1080.0 "
                                                "deg. R)")))
            << said.toStdString();
        const QRegularExpressionMatch rises = QRegularExpression(QStringLiteral("rises to ([0-9.]+) deg. R")).match(said);
        ASSERT_TRUE(rises.hasMatch()) << said.toStdString();
        // 20 equal segments of the heat's march: 0.2 % below the reference's.
        EXPECT_NEAR(rises.captured(1).toDouble(), c.hottest, c.hottest * 0.01);
        EXPECT_FALSE(done());
        EXPECT_TRUE(Joined(results()).contains(QLatin1String("Error occured: The gas is heated above the range")))
            << Joined(results()).toStdString();
        EXPECT_EQ(child<QLineEdit>("TXT_TAmb")->text(), QLatin1String(c.flux));
        EXPECT_EQ(child<QLineEdit>("TXT_Flow")->text(), QLatin1String("2"));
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

// The window keeps its solver, its pipe model and its results between Calculates: a Calculate
// must not depend on what the ones before it left. Air at 70 F, 0.5 lbm/s into 100 ft of 1 in
// pipe, f 0.02, to its exit at Mach 0.99 (14.7279 psia static), Calculated again after the
// along-the-pipe table, after Solution Control was opened and left with OK, after the flow was
// typed over and back, and after the project went to a ".cps" file and came back from it: each
// report and each table is the first one, line for line.
TEST_F(NewUserTrial, EveryLaterCalculateRepeatsTheFirst) {
    pick("CMB_DatabaseFluids", "Air");
    choose("opt_Unknown_0");
    w->TAB_Pipe->setCurrentIndex(1);
    type("TXT_Flow", "0.5");
    type("TXT_InletPressure", "14.7279");
    choose("OPT_PressureType_1");
    fillPipe("1", "100", "0.02", "Air");
    const auto table = [this] { return InternalResultsRows(child<QPushButton>("BTN_InternalResults")); };
    ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
    const QString first = Joined(results());
    const auto firstTable = table();
    ASSERT_GE(firstTable.size(), 3u);
    const QString project = dir.filePath("mach 0.99.cps");
    const std::pair<const char*, std::function<void()>> between[] = {
        {"again", [] {}},
        {"after the table", [&] { table(); }},
        {"after Solution Control",
         [&] {
             QTimer::singleShot(0, [] {
                 QWidget* d = QApplication::activeModalWidget();
                 ASSERT_TRUE(d && d->objectName() == "CPSU_ConvergenceForm");
                 QTest::mouseClick(d->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
             });
             w->findChild<QAction*>("MNU_OptionsSolution")->trigger();
             ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
         }},
        {"after an edit undone",
         [&] {
             w->TAB_Pipe->setCurrentIndex(1);
             type("TXT_Flow", "0.6");
             type("TXT_Flow", "0.5");
         }},
        {"from its file",
         [&] {
             dialogs.queuePath(project);
             w->findChild<QAction*>("MNU_FileSaveAs")->trigger();
             w->findChild<QAction*>("MNU_FileNew")->trigger();
             ASSERT_TRUE(child<QLineEdit>("TXT_Flow")->text().isEmpty());
             dialogs.queuePath(project);
             w->findChild<QAction*>("MNU_FileOpen")->trigger();
             ASSERT_EQ(child<QLineEdit>("TXT_Flow")->text(), "0.5");
         }},
        {"once more", [] {}},
    };
    for (const auto& [name, step] : between) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(step());
        ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
        EXPECT_EQ(Joined(results()).toStdString(), first.toStdString());
        EXPECT_EQ(table(), firstTable);
    }
}

}  // namespace
