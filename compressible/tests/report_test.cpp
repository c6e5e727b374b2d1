// The report of a finished run, written from whole solver runs of the test gas (20 segments) and
// read back line by line. Reference values: compressible/tests/reference_values.py (Fanno closed
// forms, Shapiro vol. 1 ch. 6): the 0.8 lbm/s case has M1 .20912, M2 .49806, P1 121.47 psia,
// dP static 71.471 psid, dP0 65.996 psid, T1 65.407 deg. F, V1 234.91 ft/s, Q1 1.2813 ft3/s; the
// choked 1 in x 10 ft pipe from 100 psia passes 1.1297 lbm/s.
#include "compressible/CompressibleReport.h"
#include "compressible/tests/ReportCase.h"
#include "pipe/CompressibleTransfer.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/Global.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace kaw::compressible;
using namespace kaw::compressible::test;

namespace {

// Runs a case and keeps the solver for reports written with other window choices.
std::unique_ptr<SolvedCase> Solved(const PipeCase& c) {
    kaw::platform::testing::MessageRecorder messages;
    auto s = std::make_unique<SolvedCase>();
    SolveCase(c, *s);
    return s;
}

QStringList Report(SolvedCase& s, const CompressibleInputValues& window) {
    QStringList lines{kaw::pipe::CompressibleUnknownHeading(window)};
    WriteCompressibleReport(s.solver, window, lines);
    return lines;
}

QStringList Report(SolvedCase& s) { return Report(s, s.run.inputs); }

// The line with its number replaced by "#": "  Mass Flow Rate = # lbm/sec".
QString Shape(const QString& line) {
    const int eq = line.indexOf(QLatin1String("= "));
    if (eq < 0) return line;
    const int start = eq + 2;
    int end = line.indexOf(QLatin1Char(' '), start);
    if (end < 0) end = line.size();
    bool number = false;
    line.mid(start, end - start).toDouble(&number);
    if (!number) return line;
    return line.left(start) + QLatin1Char('#') + line.mid(end);
}

// The number of each quantity line, by its label ("  Mass Flow Rate = ").
QMap<QString, double> Numbers(const QStringList& lines) {
    QMap<QString, double> values;
    for (const QString& line : lines) {
        const int eq = line.indexOf(QLatin1String("= "));
        if (eq < 0) continue;
        const QString number = line.mid(eq + 2).section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        const double v = number.toDouble(&ok);
        if (ok) values.insert(line.left(eq + 2), v);
    }
    return values;
}

#define EXPECT_REL(actual, expected, tolerance) EXPECT_NEAR((actual), (expected), std::fabs(expected) * (tolerance))

TEST(CompressibleReport, PressureDropUnknownReadsTheFannoPipe) {
    auto s = Solved(SecondCase());
    ASSERT_EQ(s->solver.State().SolverStatusCode, 0) << s->outcome.join('|').toStdString();
    const QStringList lines = Report(*s);
    QStringList shapes;
    for (const QString& l : lines) shapes << Shape(l);
    const QStringList expected = {
        "Unknown Delta P:",
        "  Delta Pressure Stag. = # psid",
        "  Delta Pressure Static = # psid",
        " ",
        "  Pressure Stag. Inlet = # psia",
        "  Pressure Static Inlet = # psia",
        "  Temperature Stag. Inlet = # deg. F",
        "  Temperature Static Inlet = # deg. F",
        "  Enthalpy Stag. Inlet = # Btu/lbm",
        "  Enthalpy Static Inlet = # Btu/lbm",
        " ",
        "  Pressure Stag. Exit = # psia",
        "  Pressure Static Exit = # psia",
        "  Temperature Stag. Exit = # deg. F",
        "  Temperature Static Exit = # deg. F",
        "  Enthalpy Stag. Exit = # Btu/lbm",
        "  Enthalpy Static Exit = # Btu/lbm",
        " ",
        "Input Data",
        " ",
        "  Mass Flow Rate = # lbm/sec",
        "  Mach Number Inlet = #",
        "  Mach Number Exit = #",
        "  Velocity Inlet = # feet/sec",
        "  Velocity Exit = # feet/sec",
        "  Vol. Flow Rate Inlet = # ft3/sec",
        "  Vol. Flow Rate Exit = # ft3/sec",
        "  Reynolds Number Inlet = #",
        "  Reynolds Number Exit = #",
        " ",
        "  Friction Model: Explicit Friction Factor",
        "  Friction Factor = #",
        " ",
        "  Geometry: Cylindrical Pipe",
        "  Diameter = # inches",
        "  Flow Area = # feet2",
        "  Wetted Perimeter = # inches",
        "  Total Surface Area = # feet2",
        " ",
        "  Length = # feet",
        " ",
        "  K factor from fittings = #",
        "  Heat Transfer Model: ",
        "  Adiabatic",
        " ",
        "  Length March Solution Method (#3)",
        "  Segments Per Pipe= #",
        " ",
        "  Fluid= Test Air",
        "  Max Fluid Temperature Data= # deg. F",
        "  Min Fluid Temperature Data= # deg. F",
        "  Molecular Weight= # amu",
        "  Gas Constant= # Btu/lbm-R",
        "  Critical Pressure= # psia",
        "  Critical Temperature= # deg. R",
        "  Equation of State= Ideal Gas",
        "  Enthalpy Model= Reference",
        "  Sonic Model= Calculated",
    };
    EXPECT_EQ(shapes, expected);

    const QMap<QString, double> v = Numbers(lines);
    EXPECT_REL(v["  Delta Pressure Static = "], 71.471, 0.005);
    EXPECT_REL(v["  Delta Pressure Stag. = "], 65.996, 0.005);
    EXPECT_REL(v["  Pressure Static Inlet = "], 121.47, 0.005);
    EXPECT_REL(v["  Pressure Static Exit = "], 50.0, 0.005);
    EXPECT_NEAR(v["  Temperature Static Inlet = "], 65.407, 0.3);
    EXPECT_NEAR(v["  Temperature Stag. Exit = "], 70.0, 0.3);  // adiabatic
    EXPECT_REL(v["  Mass Flow Rate = "], 0.8, 1e-6);
    EXPECT_REL(v["  Mach Number Inlet = "], 0.20912, 0.005);
    EXPECT_REL(v["  Mach Number Exit = "], 0.49806, 0.005);
    EXPECT_REL(v["  Velocity Inlet = "], 234.91, 0.005);
    EXPECT_REL(v["  Vol. Flow Rate Inlet = "], 1.2813, 0.005);
    EXPECT_REL(v["  Friction Factor = "], 0.02, 1e-6);
    EXPECT_REL(v["  Flow Area = "], M_PI / 4 / 144, 0.001);
    EXPECT_REL(v["  Wetted Perimeter = "], M_PI, 0.001);
    EXPECT_REL(v["  Total Surface Area = "], M_PI / 12 * 50, 0.001);
}

// An exit the search did not reach: at most two or three passes of every iteration stop the search
// for the inlet pressure short of the back pressure, its questions answered "Ignore" as every
// question here: at two passes 5.8 % short (and the search's own question, code 203), at three 1 %
// short, 50.49 psia. The exit lines are the state the march ended in, the state of the exit's Mach
// number and velocity: an ideal gas's exit velocity m R T / (P A) from the report's own static
// pressure and temperature. The lines had shown the 50 psia typed, the velocity that of the march's
// end; an exit within 1 % of the back pressure taken for it showed 50.000 psia at three passes.
TEST(CompressibleReport, AnExitNotReachedShowsWhereTheMarchEnded) {
    const struct {
        int32_t passes;
        bool searchQuestion;
    } stops[] = {{2, true}, {3, false}};
    for (const auto& stop : stops) {
        SCOPED_TRACE("local iteration limit " + std::to_string(stop.passes));
        SolvedCase s;
        const PipeCase c = SecondCase();
        s.run = Build(c);
        s.run.inputs = ReportWindow(c);
        s.run.settings.LocalIterationLimit = stop.passes;
        Solve(s.solver, s.run, s.host, s.outcome);
        ASSERT_EQ(s.solver.State().SolverStatusCode, 0) << s.outcome.join('|').toStdString();
        ASSERT_FALSE(s.host.reports.empty());
        const bool searchStopped = std::any_of(s.host.reports.begin(), s.host.reports.end(), [](const auto& q) {
            return q.propertyCaption.contains(QLatin1String("Stagnation Pressure -- Code # 203"));
        });
        if (stop.searchQuestion) {
            ASSERT_TRUE(searchStopped);
        }
        const QMap<QString, double> v = Numbers(Report(s));
        const double exit = v["  Pressure Static Exit = "];
        const double rFt = 1545.349 / 28.9644;  // ft-lbf/lbm-R
        const double area = M_PI / 4 / 144;      // ft2
        const double tR = v["  Temperature Static Exit = "] + 459.67;
        EXPECT_REL(v["  Velocity Exit = "], 0.8 * rFt * tR / (exit * 144 * area), 1e-3);
        EXPECT_GT(std::fabs(exit - 50), 0.1);
    }
}

TEST(CompressibleReport, ChokedFlowShowsTheBackPressure) {
    auto s = Solved(ChokedCase());
    ASSERT_EQ(s->solver.State().SolverStatusCode, 0) << s->outcome.join('|').toStdString();
    const QStringList lines = Report(*s);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Unknown Flow Rate:");
    EXPECT_EQ(lines[1], "  *** Flow is choked at exit ***");
    EXPECT_EQ(lines[2], " ");
    const double flow = Numbers(lines)["  Mass Flow Rate = "];
    EXPECT_GE(flow, 1.1297 * 0.995);
    EXPECT_LE(flow, 1.1297 * 1.001);

    const int exit = lines.indexOf(lines.filter("  Enthalpy Static Inlet = ").value(0)) + 2;
    QStringList exitShapes;
    for (int i = exit; i < exit + 8 && i < lines.size(); ++i) exitShapes << Shape(lines[i]);
    const QStringList expected = {"  Pressure Stag. Exit = # psia",     "  Back Pressure Stag. Exit = # psia",
                                  "  Pressure Static Exit = # psia",    "  Back Pressure Static Exit = # psia",
                                  "  Temperature Stag. Exit = # deg. F", "  Temperature Static Exit = # deg. F",
                                  "  Enthalpy Stag. Exit = # Btu/lbm",  "  Enthalpy Static Exit = # Btu/lbm"};
    EXPECT_EQ(exitShapes, expected);
    EXPECT_TRUE(lines.contains("  Back Pressure Static Exit = 14.696 psia"));
    // The drops are taken to the pipe's own exit state, not to the back pressure.
    const QMap<QString, double> v = Numbers(lines);
    EXPECT_NEAR(v["  Delta Pressure Stag. = "], 100 - v["  Pressure Stag. Exit = "], 0.002);
    EXPECT_NEAR(v["  Delta Pressure Static = "], v["  Pressure Static Inlet = "] - v["  Pressure Static Exit = "], 0.002);
    EXPECT_GT(v["  Pressure Stag. Exit = "], v["  Back Pressure Stag. Exit = "]);
}

// The choke notes of each unknown and flow option, and the section order of each unknown, on
// one choked run reported with the window's choices changed.
TEST(CompressibleReport, ChokeNotesAndSectionOrder) {
    auto s = Solved(ChokedCase());
    ASSERT_TRUE(s->solver.IsFlowChoked());
    const QString chokedLine = "  *** Flow is choked at exit ***";
    QStringList warning;
    AddSonicFlowWarning(warning);
    QStringList note;
    AddExitFlowNote(note);
    ASSERT_EQ(warning.size(), 4);
    ASSERT_EQ(note.size(), 7);
    EXPECT_EQ(warning.front(), "*** CRITICAL WARNING ***");
    EXPECT_EQ(note.back(), " ");

    // Each section's first line of its own (pressures open without a blank line).
    const QStringList markers = {"  Delta Pressure Stag. = ", "  Mass Flow Rate = ", "  Friction Model: ",
                                 "  Geometry: ", "  Length = "};
    const char* orders[5] = {"PFRGL", "FPRGL", "RPFGL", "GPFRL", "LPFRG"};
    for (int unknown = 0; unknown < 5; ++unknown) {
        for (int option = 0; option < 4; ++option) {
            CompressibleInputValues window = s->run.inputs;
            window.SelectOption(CompressibleOption::Unknown, unknown).SelectOption(CompressibleOption::Flow, option);
            const QStringList lines = Report(*s, window);
            SCOPED_TRACE(QStringLiteral("unknown %1, flow option %2").arg(unknown).arg(option).toStdString());
            QStringList notes;
            if (unknown == 1 || option == 0 || option == 2) notes << chokedLine;
            if (unknown != 1 && option >= 1 && option != 2) notes << warning;
            if (unknown != 1 && option == 3) notes << note;
            EXPECT_EQ(lines.mid(1, notes.size()), notes);
            EXPECT_FALSE(lines.mid(1 + notes.size()).contains(chokedLine));

            QString order;
            int inputData = -1;
            for (int i = 1 + int(notes.size()); i < lines.size(); ++i) {
                if (lines[i] == "Input Data") inputData = order.size();
                for (int m = 0; m < markers.size(); ++m)
                    if (lines[i].startsWith(markers[m])) order += QLatin1Char("PFRGL"[m]);
            }
            EXPECT_EQ(order, orders[unknown]);
            EXPECT_EQ(inputData, 1);  // after the unknown's section
            EXPECT_EQ(lines.indexOf("Input Data") - 1, lines.lastIndexOf(" ", lines.indexOf("Input Data")));
            EXPECT_TRUE(lines.last().startsWith("  Sonic Model= "));
            // The pressure section follows the notes directly when it comes first.
            if (unknown == 0) {
                EXPECT_TRUE(lines[1 + notes.size()].startsWith(markers[0]));
            }
        }
    }
}

TEST(CompressibleReport, FluidSectionLines) {
    auto gas = Solved(SecondCase());
    CompressibleInputValues window = gas->run.inputs;
    QStringList lines;
    ReportFluid(gas->solver, window, lines);
    EXPECT_TRUE(lines.contains("  Molecular Weight= 28.9644 amu"));
    EXPECT_TRUE(lines.contains("  Gas Constant= .06856187 Btu/lbm-R"));
    lines.clear();
    ReportFluid(gas->solver, window.SetCheck(CompressibleCheck::OptionsSI, true), lines);
    EXPECT_TRUE(lines.contains("  Gas Constant= 287.052388107301 J/kg-K"));  // 8314.3 / the stored 28.9644
    EXPECT_TRUE(lines.filter("Btu/lbm-R").isEmpty());

    PipeCase steamCase = SteamCase();
    auto steam = Solved(steamCase);
    if (steam->solver.State().SolverStatusCode == 0) {
        for (bool si : {false, true}) {
            CompressibleInputValues w = steam->run.inputs;
            w.SetCheck(CompressibleCheck::OptionsSI, si);
            lines.clear();
            ReportFluid(steam->solver, w, lines);
            EXPECT_EQ(lines, QStringList({"  Fluid= Steam Library", "  Molecular Weight= 18.016 amu",
                                          "  Gas Constant= .1102272 Btu/lbm-R", "  Equation of State= DLL",
                                          "  Enthalpy Model= DLL", "  Sonic Model= DLL"}));
        }
    } else {
        ADD_FAILURE() << "steam run: " << steam->outcome.join('|').toStdString();
    }

    // A fluid with molecular weight 0 (its run fails, the fluid stays): with SI ticked only the SI
    // line goes; critical data with the unit "None" and a model code without a name.
    PipeCase odd = SecondCase();
    odd.fluid.MolecularWeight = 0;
    odd.fluid.PcUnits = "None";
    odd.fluid.AcentricFactor = 0.25f;
    odd.fluid.EquationOfState = 4;
    auto broken = Solved(odd);
    ASSERT_NE(broken->solver.State().SolverStatusCode, 0);
    window = broken->run.inputs;
    window.SetCheck(CompressibleCheck::OptionsSI, true);
    lines.clear();
    kaw::shell::GLOBAL.RunningCompiled = true;
    ReportFluid(broken->solver, window, lines);
    EXPECT_EQ(lines, QStringList({"  Fluid= Test Air", "  Max Fluid Temperature Data= 1000 deg. F",
                                  "  Min Fluid Temperature Data= -200 deg. F", "  Molecular Weight= 0 amu",
                                  "  Critical Temperature= 238.5 deg. R", "  Acentric Factor= .25",
                                  "  Equation of State= ", "  Enthalpy Model= Reference", "  Sonic Model= Calculated"}));
    // Not running compiled, the failure ends the report.
    kaw::shell::GLOBAL.RunningCompiled = false;
    lines.clear();
    EXPECT_THROW(ReportFluid(broken->solver, window, lines), kaw::RunTimeError);
    kaw::shell::GLOBAL.RunningCompiled = true;
    EXPECT_EQ(lines.size(), 4);
}

// The block between the heat-transfer model's name and the solution method, by model.
TEST(CompressibleReport, LossesAndHeatTransferLines) {
    struct Case {
        int model;
        float value;
        bool internal;
        bool withUnits;
        QStringList lines;
    } cases[] = {
        {kaw::pipe::kIsothermal, 0, false, true, {"  Fluid Temperature= 70 deg. F"}},
        {kaw::pipe::kGeneralHeatTransfer, 2, true, true,
         {"  Ambient Temperature= 70 deg. F", "  Heat Transfer Coefficient= 2 Btu/hr-ft2-R", "  Add Calculated Internal ",
          "      Heat Transfer Coefficient: Yes"}},
        {kaw::pipe::kGeneralHeatTransfer, 2, false, false,
         {"  Add Calculated Internal ", "      Heat Transfer Coefficient: No"}},
        {kaw::pipe::kConstantHeatFlux, 0.01f, false, true, {"  Heat Flux= .01 Btu/s-ft2"}},
    };
    const QStringList names = {"Adiabatic", "Isothermal", "General Heat Transfer", "Constant Heat Flux"};
    for (const Case& c : cases) {
        PipeCase pc = SecondCase();
        pc.heatModel = c.model;
        pc.heatValue = c.value;
        pc.internalConvection = c.internal;
        pc.totalK = 0.5f;
        SolvedCase s;
        kaw::platform::testing::MessageRecorder messages;
        s.run = Build(pc);
        s.run.inputs = ReportWindow(pc);
        if (!c.withUnits) {  // the boxes left empty
            s.run.model.Pipe(1).HeatTransferUnits = "None";
            s.run.model.Pipe(1).AmbientTemperatureUnits = "None";
            s.run.model.Pipe(1).HeatTransferValue = 0;
        }
        Solve(s.solver, s.run, s.host, s.outcome);
        SCOPED_TRACE(names[c.model].toStdString());
        QStringList lines;
        ReportLossesAndHeatTransfer(s.solver, s.run.inputs, lines);
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines.mid(0, 4), QStringList({" ", "  K factor from fittings = .5", "  Heat Transfer Model: ",
                                                "  " + names[c.model]}));
        const int method = lines.indexOf("  Length March Solution Method (#3)");
        EXPECT_EQ(lines.mid(4, method - 5), c.lines);
        EXPECT_EQ(lines[method - 1], " ");
    }
}

}  // namespace

namespace {

// The geometry, friction and length sections echo the window as typed, except what was solved.
TEST(CompressibleReport, GeometryFrictionAndLengthEchoTheWindow) {
    auto s = Solved(SecondCase());
    using Combo = CompressibleCombo;
    using Box = CompressibleBox;
    const auto section = [&](void (*write)(CompressibleSolver&, const ICompressibleInputs&, QStringList&),
                             const CompressibleInputValues& w) {
        QStringList lines;
        write(s->solver, w, lines);
        return lines;
    };
    CompressibleInputValues w = s->run.inputs;
    // No geometry chosen, an empty material: the material line is still written.
    w.SetCombo(Combo::Geometry, "", -1).SetCombo(Combo::Material, "").SetCombo(Combo::Size, "2").SetCombo(Combo::Type, "40");
    EXPECT_EQ(section(ReportGeometry, w), QStringList({" ", "  Geometry: ", "   2 40"}));
    // An annulus shows its dimensions as typed; only the surface area is computed.
    w.SetCombo(Combo::Geometry, "Cylindrical Annulus", 1)
        .SetCombo(Combo::Material, "(Unspecified)")
        .SetBox(Box::InnerDiameter, "1.0")
        .SetBox(Box::NonCylinder1, "3,5")
        .SetCombo(Combo::NonCylinder1Units, "mm")
        .SetBox(Box::NonCylinder2, "abc")
        .SetCombo(Combo::NonCylinder2Units, "cm");
    EXPECT_EQ(section(ReportGeometry, w),
              QStringList({" ", "  Geometry: Cylindrical Annulus", "  Hydraulic Diameter = 1.0 inches",
                           "  Outer Diameter = 3,5 mm", "  Inner Diameter = abc cm", "  Total Surface Area = 13.090 feet2"}));

    w = s->run.inputs;
    w.SetCombo(Combo::RoughnessType, "Hydraulically Smooth", 2);
    EXPECT_EQ(section(ReportFriction, w),
              QStringList({" ", "  Friction Model: Hydraulically Smooth", "  Friction Factor = 0.02000"}));
    // Friction solved for: the first model of the list, whatever the list shows.
    w.SelectOption(CompressibleOption::Unknown, 2).SetCombo(Combo::RoughnessType, "Explicit Friction Factor", 3);
    const QStringList solved = section(ReportFriction, w);
    ASSERT_EQ(solved.size(), 5);
    EXPECT_EQ(solved[1], "  Friction Model: Absolute Roughness");
    EXPECT_EQ(Shape(solved[2]), "  Abs. Roughness = # inches");

    // Length solved for: the solved length in the output unit, not the box.
    w = s->run.inputs;
    w.SetBox(Box::Length, "7").SetOutputUnit(OutputUnitLabel::Length, "inches");
    EXPECT_EQ(section(ReportLength, w), QStringList({" ", "  Length = 7 feet"}));
    w.SelectOption(CompressibleOption::Unknown, 4);
    EXPECT_EQ(section(ReportLength, w), QStringList({" ", "  Length = 600.000 inches"}));
}

}  // namespace

// Compressed water (CompressedWaterCase: 1000 psia, 300 F static, 2 in x 100 ft to 900 psia, the
// flow unknown, 53.09 lbm/s at 42.3 ft/s): the stagnation temperatures of its own stagnation state,
// the enthalpy h + V^2/(2 gc J) at the stagnation pressure, as IF-97 has them (isentropic: 300.0147 F
// at the inlet; 300.1964 F at the exit, whose static state the friction warmed to 300.1816 F).
// T (1 + (k - 1)/2 M^2), with the liquid's k of 295, stated 308.41 and 309.54 F.
TEST(CompressibleReport, WaterStagnationTemperaturesAreItsOwn) {
    auto s = Solved(CompressedWaterCase());
    ASSERT_EQ(s->solver.State().SolverStatusCode, 0) << s->outcome.join('|').toStdString();
    const QMap<QString, double> v = Numbers(Report(*s));
    EXPECT_NEAR(v["  Temperature Static Inlet = "], 300.0, 1e-3);
    EXPECT_NEAR(v["  Temperature Stag. Inlet = "], 300.0147, 0.01);
    EXPECT_NEAR(v["  Temperature Static Exit = "], 300.1816, 0.02);
    EXPECT_NEAR(v["  Temperature Stag. Exit = "], 300.1964, 0.02);
}
