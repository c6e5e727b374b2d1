#include "compressible/tests/CalculateCases.h"

#include "compressible/tests/ReportCase.h"
#include "fluids/CompressibleFluids.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QTextStream>

#include <atomic>

namespace kaw::compressible::test {

fluids::CompressibleFluidRecord ShippedFluid(const QString& name) {
    QFile file(QStringLiteral(KAW_SHIPPED_DATA_DIR "/KAW_Comp2.DAT"));
    fluids::CompressibleFluidRecord record;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return record;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Latin1);
    const QString prefix = name + QLatin1Char(',');
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.startsWith(prefix)) continue;
        if (fluids::InputCompressibleFluidRecord(line.mid(prefix.size()), record)) record.Name = name;
        break;
    }
    return record;
}

fluids::CompressibleFluidRecord RealTestGas(int16_t equationOfState) {
    fluids::CompressibleFluidRecord f = TestGas();
    f.Name = QStringLiteral("Real Test Air");
    f.AcentricFactor = 0.035f;
    f.Z = 0.95f;
    f.EquationOfState = equationOfState;
    return f;
}

PipeCase OrdinaryProject() {
    PipeCase c = SecondCase();
    c.fluid = ShippedFluid(QStringLiteral("Air"));
    return c;
}

PipeCase ChokedRedlichKwongProject() {
    PipeCase c = ChokedCase();
    c.fixedPressure = 300;
    c.temperatureF = 100;
    c.lengthFeet = 20;
    c.fluid = RealTestGas(kRedlichKwong);
    return c;
}

PipeCase MachPoint99Project() {
    PipeCase c = OrdinaryProject();
    c.flow = 0.5;
    c.lengthFeet = 100;
    c.fixedPressure = 14.7279;
    return c;
}

namespace {

CaseOutcome RunCaseOnce(const PipeCase& c, int stopAfterQuestions, double seconds) {
    SolvedCase solved;
    if (seconds > 0)
        solved.host.deadline = std::chrono::steady_clock::now() +
                               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    // Every question is answered "Ignore this time" (the default answer), and counted; with a
    // limit the one after it is answered "Stop Solver".
    if (stopAfterQuestions > 0) {
        solved.host.answers.assign(static_cast<size_t>(stopAfterQuestions), IncompleteConvergenceAnswer{});
        solved.host.answers.push_back({IncompleteConvergenceButton::StopSolver, std::nullopt});
    }
    solved.run = Build(c);
    solved.run.inputs = ReportWindow(c);
    Solve(solved.solver, solved.run, solved.host, solved.outcome);
    CaseOutcome r;
    CompressibleSolver& s = solved.solver;
    r.status = s.State().SolverStatusCode;
    r.cancelled = r.status == kStatusCancelled;
    r.questions = static_cast<int>(solved.host.reports.size());
    r.lines = solved.outcome;
    r.stateEvaluations = s.StateEvaluations();
    for (const IncompleteConvergenceReport& q : solved.host.reports) r.lines << q.propertyCaption + QStringLiteral(" ") + q.errorCaption;
    if (r.status != 0) return r;
    r.choked = s.IsFlowChoked();
    r.flow = s.State().PipeMassFlow(1);
    r.inletStatic = s.PipeEndStaticPressure(1, 1);
    r.inletStagnation = s.State().PipeEndStagnationPressure(1, 1);
    r.inletTemperature = s.PipeEndStaticTemperature(1, 1) - 459.67;
    r.inletMach = s.State().PipeEndMach(1, 1);
    r.exitStatic = s.PipeEndStaticPressure(1, 2);
    r.exitMach = s.State().PipeEndMach(1, 2);
    // A choked pipe's re-solve ends at its choke, short of the back pressure, and does not pass:
    // its points up to the sonic exit are its table, as the window shows them.
    const bool recorded = s.RecordInternalResults(solved.run.inputs, solved.host);
    if ((recorded || r.choked) && s.State().SolverStatusCode == 0 && !s.State().InternalResults.empty()) {
        r.marchEndStatic = s.State().InternalResults.back().PStatic;
        r.marchEndX = s.State().InternalResults.back().X;
        r.marchEndMach = s.State().InternalResults.back().Mach;
        r.tableRows = static_cast<int>(s.State().InternalResults.size());
        r.table = s.State().InternalResults;
    }
    // With the table's run, and its questions' lines (the sweep's answer quotes the last line of a
    // run that asked: a question of the table's run alone left it none to quote).
    for (size_t q = static_cast<size_t>(r.questions); q < solved.host.reports.size(); ++q)
        r.lines << solved.host.reports[q].propertyCaption + QStringLiteral(" ") + solved.host.reports[q].errorCaption;
    r.questions = static_cast<int>(solved.host.reports.size());
    return r;
}

}  // namespace

namespace {

// The message boxes shown on this thread since it started (CountMessagesOnEveryThread).
thread_local int tMessagesShown = 0;
std::atomic<bool> gCountingOnEveryThread{false};

}  // namespace

void CountMessagesOnEveryThread() {
    if (gCountingOnEveryThread.exchange(true)) return;
    platform::SetMessagePresenter([](const platform::MessageRequest& m) {
        ++tMessagesShown;
        return platform::DefaultAnswer(m.buttons, m.defaultButton);
    });
}

CaseOutcome RunCase(const PipeCase& c, int stopAfterQuestions, double seconds) {
    // Every message box is counted and answered with its default button: by the presenter of every
    // thread where one is installed, else by one of this run's.
    if (gCountingOnEveryThread) {
        const int before = tMessagesShown;
        CaseOutcome r = RunCaseOnce(c, stopAfterQuestions, seconds);
        r.messages = tMessagesShown - before;
        return r;
    }
    int messages = 0;
    QStringList texts;
    const platform::MessagePresenter previous = platform::SetMessagePresenter([&](const platform::MessageRequest& m) {
        ++messages;
        texts << m.text;
        return platform::DefaultAnswer(m.buttons, m.defaultButton);
    });
    struct Restore {
        const platform::MessagePresenter& previous;
        ~Restore() { platform::SetMessagePresenter(previous); }
    } restore{previous};
    CaseOutcome r = RunCaseOnce(c, stopAfterQuestions, seconds);
    r.messages = messages;
    r.messageTexts = texts;
    return r;
}

namespace {

// 11 lbm/s of the real test gas at -100 F static into 1 in x 20 ft, f 0.02, to the static exit
// pressure given; the pressure drop unknown. Heat: isothermal at -100 F, 0.05 Btu/s-ft2 into the
// gas, or U 20 Btu/hr-ft2-R to 70 F.
PipeCase DenseExit(int16_t state, int heatModel, double exit) {
    PipeCase c;
    c.flow = 11;
    c.fixedPressure = exit;
    c.temperatureF = -100;
    c.temperatureStagnation = false;
    c.lengthFeet = 20;
    c.heatModel = heatModel;
    if (heatModel == pipe::kIsothermal) c.ambientF = -100;
    if (heatModel == pipe::kConstantHeatFlux) c.heatValue = 0.05f;
    if (heatModel == pipe::kGeneralHeatTransfer) {
        c.heatValue = 20;
        c.ambientF = 70;
    }
    c.fluid = RealTestGas(state);
    return c;
}

// Flow unknown: 1000 psia / -100 F stagnation into the same pipe, to 14.696 psia static.
PipeCase DenseChoke(int16_t state, int heatModel) {
    PipeCase c = DenseExit(state, heatModel, 1000);
    c.unknown = 1;
    c.fixedStagnation = true;
    c.temperatureStagnation = true;
    c.exitPressure = 14.696;
    return c;
}

// Independent references (compressible/tests/model_gas_march.py): the exits of the near-sonic
// table at the model's Mach 0.3, 0.95 and 0.99 (isothermal: Mach 0.3 and 0.95 and 0.99 of the
// isothermal limit sqrt(gc (dP/drho)_T), the Mach 1 of an isothermal pipe) with their inlet static
// pressures (near_sonic_table), and the choking flow through the solver's stagnation boundary
// (solver_entrance_chokes): where the exit reaches the model's Mach 1, or for constant Z the
// singular point of the momentum equation at Mach 0.990148, which comes first.
struct ExitRow {
    int16_t state;
    int heat;
    double exit[3];   // psia static
    double inlet[3];  // psia static
    double chokedFlow;  // lbm/s
};
constexpr ExitRow kExitRows[] = {
    {kIdealGas, pipe::kAdiabatic, {960.2074, 282.7636, 269.5738}, {1241.0172, 929.1534, 928.9291}, 11.179438},
    {kIdealGas, pipe::kIsothermal, {963.5964, 360.0451, 345.4978}, {1245.0054, 959.4461, 959.0797}, 10.768933},
    {kIdealGas, pipe::kConstantHeatFlux, {960.3371, 282.8012, 269.6096}, {1241.1762, 929.2588, 929.0344}, 11.178311},
    {kIdealGas, pipe::kGeneralHeatTransfer, {962.5844, 283.4410, 270.2195}, {1243.9340, 931.0531, 930.8277},
     11.158266},
    {kConstantZ, pipe::kAdiabatic, {936.0556, 276.5241, 263.6980}, {1209.7838, 907.0613, 906.9103}, 11.452929},
    {kConstantZ, pipe::kIsothermal, {939.1976, 350.9285, 336.7496}, {1213.4812, 935.1523, 934.7953}, 11.048692},
    {kConstantZ, pipe::kConstantHeatFlux, {936.1821, 276.5610, 263.7332}, {1209.9390, 907.1644, 907.0134}, 11.451800},
    {kConstantZ, pipe::kGeneralHeatTransfer, {938.3745, 277.1864, 264.3296}, {1212.6293, 908.9175, 908.7658},
     11.431727},
    {kRedlichKwong, pipe::kAdiabatic, {944.8704, 285.5495, 272.4727}, {1188.2138, 886.7427, 886.4067}, 11.776098},
    {kRedlichKwong, pipe::kIsothermal, {947.4469, 359.6360, 345.1440}, {1191.7909, 918.1315, 917.7810}, 11.310555},
    {kRedlichKwong, pipe::kConstantHeatFlux, {944.9995, 285.5843, 272.5057}, {1188.4030, 886.8717, 886.5357},
     11.774556},
    {kRedlichKwong, pipe::kGeneralHeatTransfer, {947.2646, 286.1888, 273.0803}, {1191.7190, 889.1111, 888.7742},
     11.747020},
    {kThreeParameter, pipe::kAdiabatic, {961.1214, 285.2807, 272.1630}, {1198.2519, 888.4829, 888.1572}, 11.739829},
    {kThreeParameter, pipe::kIsothermal, {963.5964, 360.0451, 345.4978}, {1201.6521, 919.7172, 919.3672}, 11.296647},
    {kThreeParameter, pipe::kConstantHeatFlux, {961.2496, 285.3165, 272.1970}, {1198.4372, 888.6097, 888.2839},
     11.738331},
    {kThreeParameter, pipe::kGeneralHeatTransfer, {963.5098, 285.9411, 272.7909}, {1201.7045, 890.8173, 890.4903},
     11.711616},
};

std::string StateName(int16_t state) {
    switch (state) {
    case kIdealGas: return "ideal";
    case kConstantZ: return "Z 0.95";
    case kRedlichKwong: return "RK";
    default: return "3P";
    }
}

std::string HeatName(int heat) {
    switch (heat) {
    case pipe::kAdiabatic: return "adiabatic";
    case pipe::kIsothermal: return "isothermal";
    case pipe::kConstantHeatFlux: return "heat flux";
    default: return "U-value";
    }
}

// A gas of the CO2-like or methane-like sort near its critical point: constant cp, Redlich-Kwong or
// three-parameter; adiabatic, 1 in x 50 ft, f 0.02, flow unknown from the stagnation state given.
PipeCase DenseGas(float mw, float cp, float tc, float pc, float omega, int16_t state, double p0, double t0F,
                  double exit) {
    PipeCase c;
    c.unknown = 1;
    c.fixedPressure = p0;
    c.fixedStagnation = true;
    c.exitPressure = exit;
    c.temperatureF = t0F;
    c.lengthFeet = 50;
    c.fluid = TestGas();
    c.fluid.MolecularWeight = mw;
    c.fluid.SpecificHeatCoefficients = {cp, 0, 0, 0, 0};
    c.fluid.Tc = tc;
    c.fluid.Pc = pc;
    c.fluid.AcentricFactor = omega;
    c.fluid.EquationOfState = state;
    return c;
}

struct Marching {
    int16_t method;
    float steps;
    std::string name;
};

}  // namespace

std::vector<NamedCase> CalculateTable() {
    std::vector<NamedCase> table;
    const Marching marches[] = {{pipe::kLengthMarch, 20, "20 seg"},
                                {pipe::kLengthMarch, 100, "100 seg"},
                                {pipe::kMachNumberMarch, 0.01f, "Mach 0.01"}};
    const char* exitNames[3] = {"M0.3", "M0.95", "M0.99"};
    const char* limitNames[3] = {"M0.3", "0.95 limit", "0.99 limit"};
    auto add = [&](std::string name, PipeCase c, const Marching& m, Expect expect, double exit, double reference) {
        c.method = m.method;
        c.segments = m.steps;
        table.push_back({name + " " + m.name, c, expect, exit, reference});
    };
    for (const Marching& m : marches) {
        for (const ExitRow& row : kExitRows) {
            const std::string gas = StateName(row.state) + " " + HeatName(row.heat) + " ";
            for (int i = 0; i < 3; ++i)
                add(gas + (row.heat == pipe::kIsothermal ? limitNames : exitNames)[i],
                    DenseExit(row.state, row.heat, row.exit[i]), m, Expect::kReached, row.exit[i], row.inlet[i]);
            add(gas + "choked", DenseChoke(row.state, row.heat), m, Expect::kChoked, 14.696, row.chokedFlow);
        }
        // Dense gases (solver_entrance_chokes): choked to 14.696 psia, and to an exit near Mach 0.9.
        struct Dense {
            const char* name;
            float mw, cp, tc, pc, omega;
            double p0, t0F, exit;
            int16_t state;
            double chokedFlow, flow;
        };
        const Dense dense[] = {
            {"CO2 RK", 44.01f, 0.2f, 547.4f, 1070, 0.225f, 1100, 100, 301.7039, kRedlichKwong, 10.129726, 10.122019},
            {"CO2 3P", 44.01f, 0.2f, 547.4f, 1070, 0.225f, 1100, 100, 301.7039, kThreeParameter, 9.746199, 9.731840},
            {"CH4 RK", 16.043f, 0.53f, 343.0f, 667.8f, 0.011f, 1000, 0, 233.0316, kRedlichKwong, 5.639266, 5.638227},
            {"CH4 3P", 16.043f, 0.53f, 343.0f, 667.8f, 0.011f, 1000, 0, 233.0316, kThreeParameter, 5.616955, 5.615783},
        };
        for (const Dense& d : dense) {
            add(std::string(d.name) + " choked", DenseGas(d.mw, d.cp, d.tc, d.pc, d.omega, d.state, d.p0, d.t0F, 14.696),
                m, Expect::kChoked, 14.696, d.chokedFlow);
            add(std::string(d.name) + " to " + std::to_string(d.exit).substr(0, 8),
                DenseGas(d.mw, d.cp, d.tc, d.pc, d.omega, d.state, d.p0, d.t0F, d.exit), m, Expect::kFlowTo, d.exit,
                d.flow);
        }
        // The shipped Air, 0.5 lbm/s at 70 F stagnation into 1 in x 100 ft, f 0.02, to its exits near
        // Mach 0.85, 0.95 and 0.99 (shipped_air_cases); with a constant Z of 0.9 the Mach 0.99 exit
        // lies past the singular point at Mach 0.980548, 14.2356 psia, and its Mach 0.95 exit is met.
        PipeCase air = MachPoint99Project();
        const struct {
            double exit, inlet;
        } airExits[] = {{17.5355, 99.1164}, {15.4486, 99.0549}, {14.7279, 99.0490}};
        for (const auto& e : airExits) {
            air.fixedPressure = e.exit;
            add("Air to " + std::to_string(e.exit).substr(0, 7), air, m, Expect::kReached, e.exit, e.inlet);
        }
        air.fluid.EquationOfState = kConstantZ;
        air.fluid.Z = 0.9f;
        air.fixedPressure = 14.7607;
        add("Air Z 0.9 to 14.7607", air, m, Expect::kReached, 14.7607, 94.1041);
        air.fixedPressure = 14.1;
        add("Air Z 0.9 to 14.1", air, m, Expect::kChokedGivenFlow, 14.1, 94.1018);
    }
    return table;
}

}  // namespace kaw::compressible::test
