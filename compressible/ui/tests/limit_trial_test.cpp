// Pipes at and near their limit, driven from the launcher through the compressible window:
// adiabatic pipes choked at the sonic point, isothermal pipes near and at their limit Mach
// number 1/sqrt(k) at the default segments, and real-gas chokes and dense real-gas pipes under
// every equation of state, each finishing without an incomplete-convergence question.
// References: compressible/tests/reference_values.py (Shapiro's Fanno and isothermal relations,
// python3-fluids isothermal_gas, real-gas marches of the same compressibility models).
#include "compressible/tests/CalculateCases.h"
#include "compressible/ui/tests/NewUserTrialFixture.h"

using namespace kaw::compressible;
using namespace kaw::compressible::trial;

namespace {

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


// A flow demanded at the exit beyond what the pipe passes from its inlet pressure: the Fanno pipe
// above from 150 psia / 70 F stagnation, 1.2 lbm/s or 4 ft3/s demanded at its exit. The report
// warns that the demand cannot be supplied (with the note on exit volumetric flows for the
// second) and shows the pipe at its sonic flow, 0.98489 lbm/s, its exit at the sonic point
// (reference_values.py exit_demand and sonic_state), the table ending there; the mass demand's
// report had shown its exit at its first guess, Mach 0.100, 148.657 psia and 68.94 F, its table
// ending 2.1 ft along at Mach 0.804, the volumetric one "choked" at 1.954 lbm/s.
TEST_F(NewUserTrial, AnExitDemandBeyondTheSonicFlowReportsThePipeAtIt) {
    for (const bool volumetric : {false, true}) {
        SCOPED_TRACE(volumetric ? "4 ft3/sec" : "1.2 lbm/sec");
        choose("opt_Unknown_0");
        w->TAB_Pipe->setCurrentIndex(1);
        choose(volumetric ? "OPT_Flow_3" : "OPT_Flow_1");
        ASSERT_EQ(child<QLabel>("LBL_InletPressure")->text(), "Inlet Pressure");
        pick("CMB_FlowUnits", volumetric ? "ft3/sec" : "lbm/sec");
        type("TXT_Flow", volumetric ? "4" : "1.2");
        type("TXT_InletPressure", "150");
        choose("OPT_PressureType_0");
        fillPipe("0.75", "6", "0.022");
        ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
        const QStringList list = Joined(results()).split(u'|');
        QStringList notes = {"*** CRITICAL WARNING ***", "*** Flow demand at exit exceeds sonic flow",
                             "*** and cannot physically be supplied.", " "};
        if (volumetric)
            notes << "*** Note: Exit volumetric flow rates require" << "*** density, which cannot reliably be obtained"
                  << "*** at the exit when it is near choking. You" << "*** may want to rerun this case using an exit"
                  << "*** mass flow rate to ensure that it indeed" << "*** exceeds sonic flow." << " ";
        EXPECT_EQ(list.mid(1, notes.size()), notes);
        EXPECT_NEAR(LineValue(results(), "  Mass Flow Rate = "), 0.98489, 0.98489 * 0.005);
        EXPECT_TRUE(list.contains("  Mach Number Exit = 1.000"));
        const double pStatic = LineValue(results(), "  Pressure Static Exit = ");
        EXPECT_NEAR(pStatic, 50.974, 50.974 * 0.005);
        EXPECT_NEAR(LineValue(results(), "  Temperature Static Exit = "), -18.278, 0.05);
        EXPECT_NEAR(LineValue(results(), "  Velocity Exit = "), 1029.93, 0.2);
        EXPECT_NEAR(LineValue(results(), "  Pressure Stag. Inlet = "), 150, 1e-3);

        const std::vector<QStringList> rows = InternalResultsRows(child<QPushButton>("BTN_InternalResults"));
        ASSERT_GE(rows.size(), 3u);
        const QStringList& last = rows.back();
        EXPECT_NEAR(Number(last[1]), 6, 1e-3);  // x
        EXPECT_EQ(Number(last[7]), 1.0);         // Mach #
        EXPECT_NEAR(Number(last[4]), pStatic, pStatic * 1e-3);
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

class RealGasTrial : public NewUserTrial {
protected:
    // The real test gas (CalculateCases.h), its equation of state the test gas's own until chosen.
    RealGasTrial() { moreFluids.push_back(test::RealTestGas(test::TestGas().EquationOfState)); }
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
    // Options, Solution Control: the march chosen (2 the Mach-number march, 3 the length march),
    // its step typed (the Mach-number increment or the segments per pipe) and OK.
    void setMarch(int method, const QString& step) {
        bool chosen = false, typed = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_TRUE(d && d->objectName() == "CPSU_ConvergenceForm") << (d ? qPrintable(d->objectName()) : "none");
            auto* option = d->findChild<QRadioButton*>(QStringLiteral("OPT_SolutionMethod_%1").arg(method));
            chosen = kaw::platform::testing::ChooseOption(option) && option->isChecked();
            auto* box = d->findChild<QLineEdit*>("TXT_Segments");
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            QTest::keyClicks(box, step);
            typed = box->text() == step;
            QTest::mouseClick(d->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
        });
        w->findChild<QAction*>("MNU_OptionsSolution")->trigger();
        ASSERT_TRUE(chosen) << method;
        ASSERT_TRUE(typed) << step.toStdString();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The real test gas held at -150 F (static at the inlet, and the pipe's fluid temperature) in
    // 20 ft of 1 in pipe, f 0.02, under the equation of state, 13.5 lbm/s at the inlet, the
    // pressure drop unknown, to the static exit pressure typed.
    void fillColdIsothermalPipe(const QString& state, const QString& exit) {
        choose("opt_Unknown_0");
        w->TAB_Pipe->setCurrentIndex(1);
        type("TXT_Flow", "13.5");
        type("TXT_InletPressure", exit);
        choose("OPT_PressureType_1");
        ASSERT_NO_FATAL_FAILURE(fillRealGasPipe("-150", state));
        choose("OPT_TemperatureType_1");
        pick("CMB_HeatTransferModel", "Isothermal");
        type("TXT_TAmb", "-150");
        ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "deg. F");
    }
    // The inlet static pressure to the report's decimals: the exit's plus the static pressure drop
    // (the inlet's own line shows a pressure from 1000 psia up in whole psia).
    double staticInlet() const {
        return LineValue(results(), "  Pressure Static Exit = ") + LineValue(results(), "  Delta Pressure Static = ");
    }
    // The run of fillColdIsothermalPipe reached its exit as given: no choke line, the exit at the
    // static pressure typed, at the Mach number mach, the inlet static pressure inlet.
    void expectIsothermalExitReached(const QString& exit, double mach, double machTolerance, double inlet) {
        EXPECT_FALSE(Joined(results()).split(u'|').contains("  *** Flow is choked at exit ***"));
        EXPECT_NEAR(LineValue(results(), "  Pressure Static Exit = "), exit.toDouble(), 0.01);
        EXPECT_NEAR(LineValue(results(), "  Mach Number Exit = "), mach, machTolerance);
        EXPECT_NEAR(staticInlet(), inlet, inlet * 5e-4);
    }
    // ... or it reports the choke, its exit the isothermal limit state (Mach 1/sqrt(1.4)) of the
    // static pressure pStar.
    void expectIsothermalLimitExit(double pStar) {
        EXPECT_TRUE(Joined(results()).split(u'|').contains("  *** Flow is choked at exit ***"));
        EXPECT_NEAR(LineValue(results(), "  Pressure Static Exit = "), pStar, pStar * 1e-3);
        EXPECT_NEAR(LineValue(results(), "  Mach Number Exit = "), 0.84515, 5e-4);
    }
    // Exits of the cold isothermal pipe under one equation of state at three fractions of its
    // isothermal limit, with the inlet of each exit that is reached and the limit state.
    struct ColdExits {
        const char* state;
        const char* exits[3];  // psia static
        double inlets[3];      // psia static
        double pStar;          // psia static, the limit state
    };
    // Calculate of fillColdIsothermalPipe under c's equation of state to the static exit pressure
    // exit, without a question: reached as given, at the Mach number mach with the inlet static
    // pressure inlet, or (inlet 0) choked in c's limit state.
    void calculateColdExit(const ColdExits& c, const QString& exit, double mach, double machTolerance, double inlet) {
        ASSERT_NO_FATAL_FAILURE(fillColdIsothermalPipe(c.state, exit));
        ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
        if (inlet > 0)
            expectIsothermalExitReached(exit, mach, machTolerance, inlet);
        else
            expectIsothermalLimitExit(c.pStar);
    }
    // The report of a choked exit at its sonic point: Mach 1, or for a constant Z the singular
    // point of its momentum equation, M*^2 = 1/(gamma - (gamma - 1) Z) = 1/1.02 for the test gas's
    // gamma 1.4 and Z 0.95 (M* 0.990148).
    void expectChokedAtSonicPoint(const char* state) {
        EXPECT_EQ(results()->item(1)->text(), "  *** Flow is choked at exit ***");
        const bool constantZ = QLatin1String(state) == QLatin1String("Constant Z");
        EXPECT_TRUE(Joined(results()).split(u'|').contains(constantZ ? "  Mach Number Exit = 0.99015"
                                                                     : "  Mach Number Exit = 1.000"));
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
// P* 0.3 % higher (80.73 psia) at many segments, within the 0.5 % checked. A constant Z with the
// ideal-gas enthalpy chokes at its momentum equation's singular point, Mach 0.99015 (its k stays
// cp/(cp - R)); its exit had been taken at Mach 1, 1.3 % below that march's P*.
TEST_F(RealGasTrial, RealGasChokesFinishWithoutAQuestion) {
    struct Case {
        const char* state;
        double flow, pStar;  // lbm/s, psia (0: not checked)
    };
    const Case cases[] = {{"Redlich-Kwong", 2.69563, 80.499},
                          {"Ideal Gas", 2.68861, 80.459},
                          {"Constant Z", 2.75299, 81.566},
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
            expectChokedAtSonicPoint(c.state);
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
// 0.7 % under that march's at 20 segments and 0.4 % at 100 (the ideal gas's 0.3 % and 0.03 %, the
// rest from its sonic speed sqrt(k Z R T), which is not the model's own; before the marches' k
// terms followed the momentum equation, 1.3 %), so the choked pipes are held to their inlet, the
// sonic exit and the questions.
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
                if (choked) expectChokedAtSonicPoint(c.state);
                const double inlet = choked ? c.chokedInlet : c.unchokedInlet;
                EXPECT_NEAR(LineValue(results(), "  Pressure Static Inlet = "), inlet, inlet * 0.005);
            }
        }
    }
}

// A dense real gas whose k changes along the pipe: 11 lbm/s at -100 F static into the pipe, to 450
// psia static at the exit, adiabatic and heated at 10 Btu/s-ft2, on both marches (100 segments, and
// Mach increments of 0.01). Under Redlich-Kwong and the three-parameter Z the isentropic exponent
// rises from 1.19-1.24 to 1.27-1.28 on the way (the exit at Mach 0.63). Reference: the conservation
// laws of the same compressibility model marched along the pipe in the velocity, with no Mach
// number or stagnation state (reference_values.py real_gas_k_change_cases), and for the ideal gas
// Fanno's closed form. The k terms of the step relations had been -(kb Mb^2/2) ln(k2/k1) on the
// stagnation pressure and (2 Gf - Gt) ln(k2/k1) on the Mach number, which the momentum equation
// does not give: the real-gas inlets came out 0.14 % to 0.61 % high, and no finer step brought
// them closer (0.25 % at 20 segments, 0.22 % at 100, for Redlich-Kwong adiabatic), the exits up to
// 0.06 F cold. The marches now meet the reference within 0.001 % at 100 segments and 0.011 % in
// Mach steps of 0.01, as the ideal gas does.
TEST_F(RealGasTrial, RealGasPipesFollowTheMomentumEquationAsTheirKChanges) {
    struct Case {
        const char* state;
        const char* flux;    // Btu/s-ft2, "" adiabatic
        double inlet;        // psia static
        double exitF;        // static exit temperature, deg. F
    };
    const Case cases[] = {{"Redlich-Kwong", "", 914.4752, -116.99995},
                          {"Redlich-Kwong", "10", 937.8795, -100.44648},
                          {"Three-parameter", "", 915.9403, -117.25718},
                          {"Three-parameter", "10", 938.9406, -100.68159},
                          {"Ideal Gas", "", 956.9989, -119.92396},
                          {"Ideal Gas", "10", 975.5955, -103.03468}};
    for (const int method : {3, 2}) {
        ASSERT_NO_FATAL_FAILURE(setMarch(method, method == 3 ? "100" : ".01"));
        for (const Case& c : cases) {
            const bool heated = *c.flux != 0;
            SCOPED_TRACE(std::string(method == 3 ? "length march, " : "Mach-number march, ") + c.state +
                         (heated ? ", heated" : ", adiabatic"));
            choose("opt_Unknown_0");
            w->TAB_Pipe->setCurrentIndex(1);
            type("TXT_Flow", "11");
            type("TXT_InletPressure", "450");
            choose("OPT_PressureType_1");
            ASSERT_NO_FATAL_FAILURE(fillRealGasPipe("-100", c.state));
            choose("OPT_TemperatureType_1");
            if (heated) {
                pick("CMB_HeatTransferModel", "Constant Heat Flux");
                type("TXT_TAmb", c.flux);
                ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "Btu/s-ft2");
            } else {
                pick("CMB_HeatTransferModel", "Adiabatic (Perfectly Insulated)");
            }
            ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
            EXPECT_FALSE(Joined(results()).split(u'|').contains("  *** Flow is choked at exit ***"));
            EXPECT_NEAR(LineValue(results(), "  Pressure Static Exit = "), 450, 1e-3);
            EXPECT_NEAR(staticInlet(), c.inlet, c.inlet * 2e-4);
            // The report shows four digits of the exit temperature, the table's last row five.
            const std::vector<QStringList> rows = InternalResultsRows(child<QPushButton>("BTN_InternalResults"));
            ASSERT_GE(rows.size(), 3u);
            EXPECT_NEAR(Number(rows.back()[2]), c.exitF, 0.01);  // T Static
        }
    }
}

// The cold pipe of fillColdIsothermalPipe under Redlich-Kwong to 397.6975 psia static: at the
// pipe temperature that exit runs at 0.98 of the isothermal limit V* = sqrt(gc (dP/drho)_T),
// Mach 0.82825 by the model's sonic speed (0.98 / sqrt(k)), below the choke threshold of 0.995:
// the pipe is not choked, and for its flow the exit state is set by the exit pressure alone.
// Reference: the momentum equation of isothermal flow of the Redlich-Kwong gas integrated from that
// exit up the pipe (reference_values.py isothermal_given_exit): inlet 998.914 psia static. Here
// the general relation's term ln(k2/k1), which put its singular point near 0.97 of the limit,
// choked the march at every segment count: the report said "*** Flow is choked at exit ***", its
// exit read the limit state (389.742 psia, Mach 0.84515) in place of the given one, the inlet
// 1008.5 psia, and at 20 segments it asked twice. Near the limit the march's exit moves some
// hundred times as far as its inlet; the exit is the state at the given pressure, and the table's
// last row with it.
TEST_F(RealGasTrial, IsothermalExitShortOfItsLimitIsReachedAsGiven) {
    ASSERT_NO_FATAL_FAILURE(fillColdIsothermalPipe("Redlich-Kwong", "397.6975"));
    for (const int segments : {20, 100, 400}) {
        SCOPED_TRACE(std::to_string(segments) + " segments");
        ASSERT_NO_FATAL_FAILURE(calculateQuietly(segments));
        EXPECT_FALSE(Joined(results()).split(u'|').contains("  *** Flow is choked at exit ***"));
        EXPECT_NEAR(LineValue(results(), "  Pressure Static Exit = "), 397.6975, 0.01);
        EXPECT_NEAR(LineValue(results(), "  Mach Number Exit = "), 0.82825, 0.005);
        EXPECT_NEAR(LineValue(results(), "  Temperature Static Exit = "), -150, 0.01);
        EXPECT_NEAR(staticInlet(), 998.914, 998.914 * 5e-4);
    }
    const std::vector<QStringList> rows = InternalResultsRows(child<QPushButton>("BTN_InternalResults"));
    ASSERT_EQ(rows.size(), 402u);  // the heading and the points 0 to 400
    EXPECT_NEAR(Number(rows.back()[1]), 20, 1e-3);        // x
    EXPECT_NEAR(Number(rows.back()[4]), 397.6975, 0.01);  // P static
    EXPECT_NEAR(Number(rows.back()[7]), 0.82825, 0.005);  // Mach #
}

// The same cold pipe under every equation of state, on both marches (20 segments, and Mach
// increments of 0.01), to exits at 0.95, 0.98 and 0.99 of the isothermal limit of each gas: each
// reaches its exit, at Mach 0.80290, 0.82825 and 0.83670 (the fraction / sqrt(k)), with the inlet
// of the isothermal momentum equation of the same compressibility model integrated up from that
// exit (reference_values.py isothermal_near_limit_cases; the constant Z is 0.95, the acentric
// factor 0.035). Only an exit the pipe cannot reach, 360 psia, below every limit, reports a choke,
// at the limit state of its gas (P* of the same script). Redlich-Kwong and the three-parameter Z
// choked at 0.98 and 0.99 on both marches, with inlets up to 1 % and 1.4 % high; the Mach-number
// march choked the ideal gas and the constant Z at 0.98 as well; the exits that were reached
// missed by up to 2 psia.
TEST_F(RealGasTrial, IsothermalExitsNearTheLimitUnderEveryEquationOfState) {
    // The exits at 0.95, 0.98 and 0.99 of the limit.
    const ColdExits cases[] = {
        {"Ideal Gas", {"410.0109", "397.4595", "393.4448"}, {1092.595, 1092.227, 1092.178}, 389.510},
        {"Constant Z", {"399.6292", "387.3956", "383.4826"}, {1064.930, 1064.571, 1064.523}, 379.648},
        {"Redlich-Kwong", {"410.2503", "397.6951", "393.6785"}, {999.248, 998.913, 998.868}, 389.742},
        {"Three-parameter", {"410.0109", "397.4595", "393.4448"}, {1005.744, 1005.409, 1005.363}, 389.510}};
    const double exitMach[3] = {0.80290, 0.82825, 0.83670};
    for (const int method : {3, 2}) {
        ASSERT_NO_FATAL_FAILURE(setMarch(method, method == 3 ? "20" : ".01"));
        for (const ColdExits& c : cases) {
            for (int i = 0; i <= 3; ++i) {
                const QString exit = i < 3 ? QString::fromLatin1(c.exits[i]) : QStringLiteral("360");
                SCOPED_TRACE(std::string(method == 3 ? "length march, " : "Mach-number march, ") + c.state + " to " +
                             exit.toStdString() + " psia");
                ASSERT_NO_FATAL_FAILURE(calculateColdExit(c, exit, i < 3 ? exitMach[i] : 0, 0.005, i < 3 ? c.inlets[i] : 0));
            }
        }
    }
}

// The cold pipe of fillColdIsothermalPipe to exits at 0.993 and 0.994 of the isothermal limit of
// each gas, just short of the marches' choke threshold (0.995 of it): each is reached as given, at
// Mach 0.83924 and 0.84008, at 20, 100 and 400 segments and in Mach steps of 0.01, with the inlet of
// the isothermal momentum equation integrated up from that exit (reference_values.py
// isothermal_near_limit_cases). An exit at 0.997 of the limit, past the threshold, reports the
// choke in the limit state (P* of the same script). Near the limit the inlet pressure hardly moves
// with the exit's, so that the search's trial marches from inlet pressures a few hundredths of a
// psia low choke; the search took those chokes for ones beyond the exit, comparing their stagnation
// pressure with a target raised from the back pressure at the exit Mach number of an earlier
// march, and reported the pipe choked at its limit state: the ideal gas, the constant Z and the
// three-parameter Z at 0.994 from 100 segments on, the ideal gas at 0.993 at 400, and
// Redlich-Kwong at 0.994 at every segment count.
TEST_F(RealGasTrial, IsothermalExitsJustShortOfTheChokeThresholdAreReached) {
    // The exits at 0.993, 0.994 and 0.997 of the limit; the last is past the threshold.
    const ColdExits cases[] = {
        {"Ideal Gas", {"392.2561", "391.8615", "390.6824"}, {1092.169, 1092.167, 0}, 389.510},
        {"Constant Z", {"382.3240", "381.9394", "380.7901"}, {1064.515, 1064.513, 0}, 379.648},
        {"Redlich-Kwong", {"392.4893", "392.0945", "390.9147"}, {998.861, 998.859, 0}, 389.742},
        {"Three-parameter", {"392.2561", "391.8615", "390.6824"}, {1005.356, 1005.354, 0}, 389.510}};
    const double exitMach[2] = {0.83924, 0.84008};
    struct March {
        int method;
        const char* step;
    };
    for (const March& m : {March{3, "20"}, March{3, "100"}, March{3, "400"}, March{2, ".01"}}) {
        ASSERT_NO_FATAL_FAILURE(setMarch(m.method, m.step));
        for (const ColdExits& c : cases) {
            for (int i = 0; i < 3; ++i) {
                const QString exit = QString::fromLatin1(c.exits[i]);
                SCOPED_TRACE(std::string(m.method == 3 ? "length march, " : "Mach-number march, ") + m.step + ", " +
                             c.state + " to " + exit.toStdString() + " psia");
                ASSERT_NO_FATAL_FAILURE(calculateColdExit(c, exit, i < 2 ? exitMach[i] : 0, 5e-4, c.inlets[i]));
            }
        }
    }
}

// The Redlich-Kwong pipe of fillColdIsothermalPipe to its exit at 0.994 of the limit in Mach steps
// of 0.001: some 800 steps, each a static-pressure solution at its Mach number. The compressibility
// factor's own iteration stops at a relative change of 1e-6, short of its root by an amount that
// jumps with its number of passes, and the real-gas factor of k differences the density over +-1
// psi: k jumped by 4e-5 across such a step, and a solution whose pressure lay at one swung between
// its two sides for good and asked (code 316; 16 times over when each question was ignored once).
// The run now asks nothing and reaches its exit with the inlet of reference_values.py
// isothermal_near_limit_cases.
TEST_F(RealGasTrial, RedlichKwongMachStepsSettleAtEveryPressure) {
    ASSERT_NO_FATAL_FAILURE(setMarch(2, ".001"));
    ASSERT_NO_FATAL_FAILURE(fillColdIsothermalPipe("Redlich-Kwong", "392.0945"));
    ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
    EXPECT_TRUE(Joined(results()).split(u'|').contains("  Mach Number Increment= .001"));
    expectIsothermalExitReached("392.0945", 0.84008, 5e-4, 998.859);
}

// The 1 in x 100 ft pipe of f 0.02 at 0.5 lbm/s from 70 F stagnation to exits at about Mach 0.85, 0.95 and 0.99, at
// the window's 20 segments and with Mach-number increments of 0.01: adiabatic against Fanno's
// closed form (reference_values.py fanno_exit_static), cooled by 0.05 Btu/s-ft2 against the
// influence coefficients integrated along the pipe (heat_flux_pipe). Towards Mach 1 one segment
// of the length march spanned most of the climb and its mean-value step had no end short of the
// choke: from about Mach 0.76 on no inlet pressure met the exit, and the run asked twice about the
// missed back pressure (code 203) and reported an exit of 19.8 psia at Mach 0.756.
TEST_F(RealGasTrial, AdiabaticAndCooledPipesMeetNearSonicExits) {
    struct Case {
        const char* model;
        const char* exit;  // psia, static
        double p1;         // psia, static
        double exitMach;
    };
    const Case cases[] = {{"Adiabatic (Perfectly Insulated)", "17.5355", 99.1079, 0.85},
                          {"Adiabatic (Perfectly Insulated)", "15.4486", 99.0466, 0.95},
                          {"Adiabatic (Perfectly Insulated)", "14.7279", 99.0408, 0.99},
                          {"Constant Heat Flux", "17.5355", 98.5013, 0.8422},
                          {"Constant Heat Flux", "15.4486", 98.4351, 0.9415},
                          {"Constant Heat Flux", "14.7279", 98.4275, 0.9812}};
    fillPipe("1", "100");
    w->TAB_Pipe->setCurrentIndex(1);
    ASSERT_TRUE(child<QRadioButton>("OPT_Flow_0")->isChecked());
    type("TXT_Flow", "0.5");
    choose("OPT_PressureType_1");
    for (const int method : {3, 2}) {
        ASSERT_NO_FATAL_FAILURE(setMarch(method, method == 3 ? "20" : ".01"));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(method == 3 ? "length march, " : "Mach-number march, ") + c.model + " to " + c.exit);
            pick("CMB_HeatTransferModel", c.model);
            if (QString::fromLatin1(c.model) == "Constant Heat Flux") {
                type("TXT_TAmb", "-0.05");
                ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "Btu/s-ft2");
            }
            w->TAB_Pipe->setCurrentIndex(1);
            type("TXT_InletPressure", c.exit);
            ASSERT_NO_FATAL_FAILURE(calculateWithoutQuestions());
            EXPECT_FALSE(Joined(results()).split(u'|').contains("  *** Flow is choked at exit ***"));
            EXPECT_NEAR(LineValue(results(), "  Pressure Static Exit = "), QString(c.exit).toDouble(), 1e-3);
            EXPECT_NEAR(LineValue(results(), "  Pressure Static Inlet = "), c.p1, c.p1 * 5e-4);
            EXPECT_NEAR(LineValue(results(), "  Mach Number Exit = "), c.exitMach, 1e-3);
        }
    }
}

}  // namespace
