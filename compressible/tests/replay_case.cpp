// Runs one pipe typed on the command line through the solver as the window starts it, on each
// march asked for, and prints what each run came to: a development aid for replaying a case of a
// report or of a sweep without writing it into a data file.
//
//   compressible_replay key=value ...
// The gas: mw= cp= tc= (R) pc= (psia) omega= mu= (lbm/ft-s) [mu1= per deg. F] eos=ideal|constant
//   Z|Redlich-Kwong|three-parameter [z=]; or fluid=steam (the steam library), or shipped=<name> (a
//   fluid of the built-in database; eos= and z= override its own).
// The heat: heat=adiabatic|isothermal|heat flux|U-value value= (Btu/s-ft2 or Btu/hr-ft2-R)
//   ambient= (deg. F); internal=1 adds the internal convection coefficient to a U-value.
// The ends: unknown=dp flow= (lbm/s) exit= (psia static, the exit kept), or unknown=flow p= (psia,
//   the inlet pressure) exit=, or unknown=exit flow= p= (the flow given at the exit from the inlet
//   pressure given: the exit's pressure found); inlet=static|stagnation (the inlet temperature's
//   and, with the flow unknown or the exit's found, the inlet pressure's kind); T= (deg. F).
// The pipe: d= (in) L= (ft) f= (friction factor) | rough= (in) | smooth K= (total loss
//   coefficient).
// The marches: runs=20,100,400,1600,m0.01,m0.001 (default 20,100,400,m0.01).
// check=1: a flow-unknown run reported choked is run again with its flow raised by 0.1 % and the
//   pressure drop unknown, to the same exit; a choke is confirmed when that flow needs a higher inlet.
// volume=1: the flow given (flow=) is a volumetric flow in ft3/s, at the inlet or, with
//   unknown=exit, at the exit.
#include "compressible/tests/SweepCases.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

using namespace kaw;
using namespace kaw::compressible;
using namespace kaw::compressible::test;

namespace {

int HeatModelCode(const std::string& name) {
    if (name == "isothermal") return pipe::kIsothermal;
    if (name == "heat flux") return pipe::kConstantHeatFlux;
    if (name == "U-value") return pipe::kGeneralHeatTransfer;
    return pipe::kAdiabatic;
}

void Print(const char* name, const CaseOutcome& r, double ms) {
    std::printf("%-8s status %d %s flow %.7g lbm/s inlet %.7g psia (P0 %.7g, Mach %.5f, %.4f F) exit %.7g psia "
                "(Mach %.5f) table %d rows to %.7g, %d questions, %d boxes, %ld evaluations, %.1f ms",
                name, r.status, r.choked ? "CHOKED" : "solved", r.flow, r.inletStatic, r.inletStagnation, r.inletMach,
                r.inletTemperature, r.exitStatic, r.exitMach, r.tableRows, r.marchEndStatic, r.questions, r.messages, r.stateEvaluations,
                ms);
    if (!r.table.empty()) {
        float lo = r.table.front().TStatic, hi = lo;
        for (const InternalPointResult& point : r.table) {
            lo = std::min(lo, point.TStatic);
            hi = std::max(hi, point.TStatic);
        }
        std::printf(", table T %.1f to %.1f R", lo, hi);
    }
    if (r.status != 0 || r.questions > 0)
        std::printf("\n         %s", qPrintable(r.lines.join(QStringLiteral(" | "))));
    for (const QString& box : r.messageTexts)
        std::printf("\n         box: %s", qPrintable(box.simplified()));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::map<std::string, std::string> a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos) {
            a[arg] = "1";
        } else {
            a[arg.substr(0, eq)] = arg.substr(eq + 1);
        }
    }
    auto num = [&](const char* key, double otherwise) { return a.count(key) ? std::stod(a[key]) : otherwise; };
    auto text = [&](const char* key, const char* otherwise) { return a.count(key) ? a[key] : std::string(otherwise); };

    PipeCase p;
    fluids::CompressibleFluidRecord& f = p.fluid;
    if (text("fluid", "") == "steam") {
        f = SteamFluid();
    } else if (a.count("shipped")) {
        f = ShippedFluid(QString::fromStdString(a["shipped"]));
        if (a.count("eos")) f.EquationOfState = EquationOfState(a["eos"]);
        if (a.count("z")) f.Z = float(num("z", 1));
    } else {
        f = TestGas();
        f.Name = QStringLiteral("Replayed gas");
        f.MaxTemp = kDrawnGasMaxTempF;
        f.MinTemp = kDrawnGasMinTempF;
        f.MolecularWeight = float(num("mw", 28.97));
        f.SpecificHeatCoefficients = {float(num("cp", 0.24)), 0, 0, 0, 0};
        f.ViscosityCoefficients = {float(num("mu", 1e-5)), float(num("mu1", 0)), 0, 0, 0};
        f.Tc = float(num("tc", 238.5));
        f.Pc = float(num("pc", 547));
        f.AcentricFactor = float(num("omega", 0.035));
        f.Z = float(num("z", 1));
        f.EquationOfState = EquationOfState(text("eos", "ideal"));
    }
    const bool stagnation = text("inlet", "stagnation") == "stagnation";
    const bool byFlow = text("unknown", "dp") == "flow";
    p.temperatureF = num("T", 70);
    p.temperatureStagnation = stagnation;
    const double exit = num("exit", 14.696);
    if (byFlow) {
        p.unknown = 1;
        p.fixedPressure = num("p", 100);
        p.fixedStagnation = stagnation;
        p.exitPressure = exit;
    } else if (text("unknown", "dp") == "exit") {
        // The flow given at the exit, the inlet pressure given: the exit's pressure is found.
        p.unknown = 0;
        p.flowOption = 1;
        p.flow = num("flow", 1);
        p.fixedPressure = num("p", 100);
        p.fixedStagnation = stagnation;
    } else {
        p.unknown = 0;
        p.flow = num("flow", 1);
        p.fixedPressure = exit;
    }
    if (a.count("volume")) {
        p.flowOption = p.flowOption == 1 ? 3 : 2;
        p.flowUnits = QStringLiteral("ft3/sec");
    }
    p.diameterInches = num("d", 1);
    p.lengthFeet = num("L", 50);
    if (a.count("rough")) {
        p.roughnessType = pipe::kCompressibleAbsoluteRoughness;
        p.roughness = float(num("rough", 0));
    } else if (a.count("smooth")) {
        p.roughnessType = pipe::kCompressibleSmoothPipe;
        p.roughness = 0;
    } else {
        p.roughnessType = pipe::kCompressibleExplicitFriction;
        p.roughness = float(num("f", 0.02));
    }
    p.totalK = float(num("K", 0));
    p.heatModel = HeatModelCode(text("heat", "adiabatic"));
    p.heatValue = float(num("value", 0));
    p.ambientF = float(num("ambient", 70));
    p.internalConvection = num("internal", 0) != 0;

    const QStringList runs = QString::fromStdString(text("runs", "20,100,400,m0.01")).split(QLatin1Char(','));
    for (const QString& run : runs) {
        PipeCase c = p;
        if (run.startsWith(QLatin1Char('m'))) {
            c.method = pipe::kMachNumberMarch;
            c.segments = run.mid(1).toFloat();
        } else {
            c.method = pipe::kLengthMarch;
            c.segments = run.toFloat();
        }
        const auto start = std::chrono::steady_clock::now();
        const CaseOutcome r = RunCase(c, int(num("questions", 10)));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Print(qPrintable(run), r, ms);
        if (a.count("table"))
            for (const InternalPointResult& q : r.table)
                std::printf("         x %.6g ft P %.7g psia P0 %.7g T %.4f F T0 %.4f F Mach %.6g V %.6g ft/s rho %.7g "
                            "h %.7g h0 %.7g Re %.6g\n",
                            q.X, q.PStatic, q.PStag, q.TStatic - 459.67, q.TStag - 459.67, q.Mach, q.Velocity, q.Density,
                            q.HStatic, q.HStag, q.Reynolds);
        if (byFlow && r.status == 0 && r.choked && a.count("check")) {
            // One step past the verdict: 0.1 % more flow, the inlet pressure it needs to the same exit.
            PipeCase more = c;
            more.unknown = 0;
            more.flow = r.flow * 1.001;
            more.fixedPressure = exit;
            more.fixedStagnation = false;
            const CaseOutcome m = RunCase(more, int(num("questions", 10)));
            const double needed = stagnation ? m.inletStagnation : m.inletStatic;
            std::printf("         +0.1 %% flow needs %s %.7g psia (%s) for the inlet's %.7g: %s\n",
                        stagnation ? "P0" : "P", needed, m.choked ? "choked" : "not choked", p.fixedPressure,
                        m.status != 0 ? "refused" : needed > p.fixedPressure ? "the choke holds" : "IT STILL PASSES");
        }
    }
    return 0;
}
