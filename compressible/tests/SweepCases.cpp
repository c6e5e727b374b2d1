#include "compressible/tests/SweepCases.h"
#include "platform/testing/GeneratedSweep.h"
#include "steamlib/SteamLoader.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace kaw::compressible::test {

const SweepMarch kSweepMarches[6] = {{pipe::kLengthMarch, 20, "20 seg"},
                                     {pipe::kLengthMarch, 100, "100 seg"},
                                     {pipe::kLengthMarch, 400, "400 seg"},
                                     {pipe::kMachNumberMarch, 0.01f, "Mach 0.01", true},
                                     {pipe::kLengthMarch, 1600, "1600 seg"},
                                     {pipe::kMachNumberMarch, 0.001f, "Mach 0.001"}};
const SweepMarch kMoreIncrements[3] = {{pipe::kMachNumberMarch, 0.005f, "Mach 0.005"},
                                       {pipe::kMachNumberMarch, 0.002f, "Mach 0.002"},
                                       {pipe::kMachNumberMarch, 0.0005f, "Mach 0.0005"}};

std::vector<const SweepMarch*> EveryMarch() {
    std::vector<const SweepMarch*> marches;
    for (const SweepMarch& m : kSweepMarches) marches.push_back(&m);
    for (const SweepMarch& m : kMoreIncrements) marches.push_back(&m);
    return marches;
}

const SweepMarch* MarchNamed(const std::string& name) {
    for (const SweepMarch* m : EveryMarch())
        if (name == m->name) return m;
    return nullptr;
}

QString SweepDataPath() {
    const QString other = qEnvironmentVariable("KAW_SWEEP_DATA");
    return other.isEmpty() ? QStringLiteral(KAW_SWEEP_DATA_DIR "/compressible_sweep.csv") : other;
}
std::string SweepAnswersPath() { return KAW_SWEEP_DATA_DIR "/compressible_sweep_answers.tsv"; }

namespace {

// The data lines of a CSV file (comment lines start with '#'), each split at its commas.
std::vector<QStringList> CsvRows(const QString& path, QString* error) {
    std::vector<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error) *error = QStringLiteral("cannot read ") + path;
        return rows;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        rows.push_back(line.split(QLatin1Char(',')));
    }
    return rows;
}


int HeatModel(const std::string& name) {
    if (name == "isothermal") return pipe::kIsothermal;
    if (name == "heat flux") return pipe::kConstantHeatFlux;
    if (name == "U-value") return pipe::kGeneralHeatTransfer;
    return pipe::kAdiabatic;
}

}  // namespace

namespace {

// The data file's names of the equations of state.
constexpr struct {
    const char* name;
    int16_t state;
} kEquationsOfState[] = {{"ideal", kIdealGas},
                         {"constant Z", kConstantZ},
                         {"Redlich-Kwong", kRedlichKwong},
                         {"three-parameter", kThreeParameter}};

}  // namespace

int16_t EquationOfState(const std::string& name) {
    for (const auto& e : kEquationsOfState)
        if (name == e.name) return e.state;
    return kIdealGas;
}

const char* EquationOfStateName(int16_t state) {
    for (const auto& e : kEquationsOfState)
        if (state == e.state) return e.name;
    return "ideal";
}

double RunValue(const SweepCase& c, const CaseOutcome& r) {
    return c.byFlow ? r.flow : c.byExit ? r.exitStatic : r.inletStatic;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<SweepCase> ReadSweepCases(const QString& path, QString* error) {
    std::vector<SweepCase> cases;
    const std::vector<QStringList> rows = CsvRows(path, error);
    if (rows.empty()) return cases;
    QHash<QString, int> column;
    for (int i = 0; i < rows.front().size(); ++i) column.insert(rows.front()[i], i);
    for (size_t n = 1; n < rows.size(); ++n) {
        const QStringList& row = rows[n];
        if (row.size() != rows.front().size()) {
            if (error) *error = QStringLiteral("%1: line %2 has %3 fields").arg(path).arg(n + 1).arg(row.size());
            return {};
        }
        auto text = [&](const char* name) { return row.value(column.value(QLatin1String(name), -1)).toStdString(); };
        auto number = [&](const char* name) { return row.value(column.value(QLatin1String(name), -1)).toDouble(); };
        SweepCase c;
        c.id = text("id");
        c.group = text("group");
        c.gas = text("gas");
        c.eos = text("eos");
        c.heat = text("heat");
        c.unknown = text("unknown");
        c.inlet = text("inlet");
        c.density = text("density");
        c.friction = text("friction_kind");
        c.exitClass = text("exit_class");
        c.byFlow = c.unknown == "flow";
        c.byExit = c.unknown == "exit";
        c.steam = c.gas == "steam";
        c.region = text("region");
        c.exit = number("exit_psia");
        // The window's default increment where the file gives none.
        c.machIncrement = column.contains(QStringLiteral("increment")) ? float(number("increment")) : 0.01f;
        c.noAnswer = number("choked") < 0;
        c.choked = number("choked") > 0;
        c.value = number("value");
        c.chokeValue = number("choke_value");
        c.chokePressure = number("choke_psia");
        c.chokeMach = number("choke_mach");
        c.flowShare = number("flow_share");
        c.exitShare = number("exit_share");
        c.endPressure = number("end_psia");
        c.endMach = number("end_mach");
        c.endTemperatureF = number("end_T_F");
        c.inletMach = number("inlet_mach");
        c.heatShare = number("heat_share");
        c.machHeatShare = number("mach_heat_share");

        PipeCase& p = c.pipe;
        fluids::CompressibleFluidRecord& f = p.fluid;
        f = TestGas();
        f.Name = QString::fromStdString("Sweep " + c.gas);
        f.MaxTemp = kDrawnGasMaxTempF;
        f.MinTemp = kDrawnGasMinTempF;
        f.MolecularWeight = float(number("mw"));
        f.SpecificHeatCoefficients = {float(number("cp")), 0, 0, 0, 0};
        f.ViscosityCoefficients = {float(number("mu0")), float(number("mu1")), 0, 0, 0};
        f.Tc = float(number("tc"));
        f.Pc = float(number("pc"));
        f.AcentricFactor = float(number("omega"));
        f.Z = float(number("z"));
        f.EquationOfState = EquationOfState(c.eos);
        if (c.steam) f = SteamFluid();
        const bool stagnation = c.inlet == "stagnation";
        p.temperatureF = number("temperature_F");
        p.temperatureStagnation = stagnation;
        if (c.byFlow) {
            p.unknown = 1;
            p.fixedPressure = number("inlet_psia");
            p.fixedStagnation = stagnation;
            p.exitPressure = c.exit;
        } else if (c.byExit) {
            // The flow at the exit: the inlet pressure given, the exit's found.
            p.unknown = 0;
            p.flowOption = 1;
            p.flow = number("flow_lbm_s");
            p.fixedPressure = number("inlet_psia");
            p.fixedStagnation = stagnation;
        } else {
            p.unknown = 0;
            p.flow = number("flow_lbm_s");
            p.fixedPressure = c.exit;
        }
        p.diameterInches = number("diameter_in");
        p.lengthFeet = number("length_ft");
        c.lengthOverDiameter = p.lengthFeet / (p.diameterInches / 12);
        if (c.friction == "f") {
            p.roughnessType = pipe::kCompressibleExplicitFriction;
        } else {
            p.roughnessType = c.friction == "smooth" ? pipe::kCompressibleSmoothPipe : pipe::kCompressibleAbsoluteRoughness;
        }
        p.roughness = float(number("friction"));
        p.heatModel = HeatModel(c.heat);
        p.heatValue = float(number("heat_value"));
        p.ambientF = float(number("ambient_F"));
        if (c.gas.rfind("shipped ", 0) == 0) {
            // A fluid of the built-in database ("shipped Air") with its own specific-heat curve and
            // data range, under the equation of state of the case.
            const int16_t state = f.EquationOfState;
            const float z = f.Z;
            f = ShippedFluid(QString::fromStdString(c.gas.substr(8)));
            f.EquationOfState = state;
            f.Z = z;
        }
        if (c.region.empty()) c.region = SweepRegion(c);
        cases.push_back(std::move(c));
    }
    return cases;
}

namespace {

// Cases of faults not mended yet, each with its cause: the whole sweep runs and judges them (and
// fails on them), CI's sample leaves them out until their mends are in (then their entries go).
// An entry is a case's id beside a comment naming its fault's cause.
constexpr std::array<const char*, 0> kAwaitingMends{};

}  // namespace

bool AwaitsItsMend(const SweepCase& c) {
    for (const char* id : kAwaitingMends)
        if (c.id == id) return true;
    return false;
}

std::vector<SweepRun> SweepPlan(const std::vector<SweepCase>& cases) {
    std::vector<SweepRun> runs;
    if (const char* only = std::getenv("KAW_SWEEP_CASES")) {
        for (const QString& item : QString::fromLocal8Bit(only).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const std::string id = item.section(QLatin1Char(':'), 0, 0).trimmed().toStdString();
            const std::string march = item.section(QLatin1Char(':'), 1).trimmed().toStdString();
            for (const SweepCase& c : cases)
                if (c.id == id)
                    for (const SweepMarch* m : EveryMarch())
                        if (march.empty() || march == m->name) runs.push_back({&c, m});
        }
        return runs;
    }
    if (kaw::testing::WholeSweep()) {
        for (const SweepCase& c : cases)
            for (const SweepMarch* m : EveryMarch()) runs.push_back({&c, m});
        return runs;
    }
    std::vector<const SweepCase*> drawn;
    for (const SweepCase& c : cases) {
        if (AwaitsItsMend(c)) continue;
        if (SweepRegion(c) == "named")
            for (int i = 0; i < kFirstMarches; ++i) runs.push_back({&c, &kSweepMarches[i]});
        else
            drawn.push_back(&c);
    }
    const std::uint64_t seed = kaw::testing::SweepSeed(kSweepSeed);
    drawn = kaw::testing::DrawSweep(
        drawn, [](const SweepCase* c) { return c->group; }, [](std::size_t) { return std::size_t(1); }, seed);
    // The marches of each case, of eight picks: the Mach-number march at 0.01 three, 20, 100 and 400
    // segments and Mach 0.001 one each, and one the Mach-number march's check (1600 segments, Mach
    // 0.01, Mach 0.001 and one of 0.005, 0.002 and 0.0005 in turn); 400 segments for at least one case of either unknown, and the check for
    // at least one case of the editor's gases and of the steam library.
    std::mt19937_64 random(seed + 1);
    constexpr int kMachCheck = 7;
    std::vector<int> picks;
    for (std::size_t i = 0; i < drawn.size(); ++i) picks.push_back(int(random() % 8));
    auto ensure = [&](auto belongs, int pick, auto already) {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (belongs(*drawn[i]) && already(picks[i])) return;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (belongs(*drawn[i]) && picks[i] != kMachCheck) {
                picks[i] = pick;
                return;
            }
    };
    for (bool byFlow : {false, true})
        ensure([&](const SweepCase& c) { return c.byFlow == byFlow; }, 5, [](int p) { return p == 5; });
    ensure([](const SweepCase& c) { return c.gas == "editor"; }, kMachCheck, [](int p) { return p == kMachCheck; });
    ensure([](const SweepCase& c) { return c.steam; }, kMachCheck, [](int p) { return p == kMachCheck; });
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int pick = picks[i];
        if (pick == kMachCheck) {
            for (int m : {kFineLengthMarch, 3, kFinerMachMarch}) runs.push_back({drawn[i], &kSweepMarches[m]});
            runs.push_back({drawn[i], &kMoreIncrements[i % 3]});
            continue;
        }
        const int m = pick < 3 ? 3 : pick == 6 ? kFinerMachMarch : pick - 3;
        runs.push_back({drawn[i], &kSweepMarches[m]});
    }
    return runs;
}

double SweepRunSeconds() {
    bool set = false;
    const int seconds = qEnvironmentVariableIntValue("KAW_SWEEP_RUN_SECONDS", &set);
    // The whole sweep holds a run to 30 s on the Release build it runs in; CI's sample runs in the
    // sanitizer build on two cores beside the other tests, some four times slower, where the limit
    // guards against a run that never ends, not its speed (the benchmarks time that).
    return set ? std::max(0, seconds) : kaw::testing::WholeSweep() ? 30.0 : 120.0;
}

CaseOutcome SweepRunCase(const PipeCase& c, int questionLimit) {
    static const double seconds = SweepRunSeconds();
    return RunCase(c, questionLimit, seconds);
}

CaseOutcome OracleRunCase(const PipeCase& c, int questionLimit) {
    static const double seconds = SweepRunSeconds() / 3;
    return RunCase(c, questionLimit, seconds);
}

PipeCase SweepPipe(const SweepCase& c, const SweepMarch& m) {
    PipeCase p = c.pipe;
    p.method = m.method;
    p.segments = m.caseIncrement ? c.machIncrement : m.steps;
    return p;
}

// A typed value as the window holds it: its single-precision digits.
std::string Number(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(x));
    return text;
}

namespace {

std::string Exact(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", x);
    return text;
}

}  // namespace

// The keys of compressible_replay (replay_case.cpp) that type the case.
std::string ReplayKeys(const SweepCase& c) {
    const PipeCase& p = c.pipe;
    const fluids::CompressibleFluidRecord& f = p.fluid;
    char text[700];
    std::string gas;
    if (c.steam) {
        gas = "fluid=steam";
    } else if (c.gas.rfind("shipped ", 0) == 0) {
        gas = "shipped='" + c.gas.substr(8) + "' eos='" + c.eos + "'" +
              (c.eos == "constant Z" ? " z=" + Number(f.Z) : std::string());
    } else {
        std::snprintf(text, sizeof text, "mw=%s cp=%s tc=%s pc=%s omega=%s mu=%s mu1=%s eos='%s'%s",
                      Number(f.MolecularWeight).c_str(), Number(f.SpecificHeatCoefficients[0]).c_str(),
                      Number(f.Tc).c_str(), Number(f.Pc).c_str(), Number(f.AcentricFactor).c_str(),
                      Number(f.ViscosityCoefficients[0]).c_str(), Number(f.ViscosityCoefficients[1]).c_str(),
                      c.eos.c_str(), c.eos == "constant Z" ? (" z=" + Number(f.Z)).c_str() : "");
        gas = text;
    }
    const std::string friction = c.friction == "f"        ? "f=" + Number(p.roughness)
                                 : c.friction == "smooth" ? std::string("smooth")
                                                          : "rough=" + Number(p.roughness);
    std::snprintf(text, sizeof text, "heat='%s' value=%s ambient=%s %s inlet=%s T=%.9g d=%.9g L=%.9g %s exit=%.9g",
                  c.heat.c_str(), Number(p.heatValue).c_str(), Number(p.ambientF).c_str(),
                  c.byFlow   ? ("unknown=flow p=" + Exact(p.fixedPressure)).c_str()
                  : c.byExit ? ("unknown=exit flow=" + Exact(p.flow) + " p=" + Exact(p.fixedPressure)).c_str()
                             : ("unknown=dp flow=" + Exact(p.flow)).c_str(),
                  c.inlet.c_str(), p.temperatureF, p.diameterInches, p.lengthFeet, friction.c_str(), c.exit);
    return gas + " " + text;
}

std::string ReplayLine(const SweepCase& c, const SweepMarch& m) {
    const PipeCase& p = c.pipe;
    const fluids::CompressibleFluidRecord& f = p.fluid;
    char text[900];
    const std::string friction = c.friction == "f"        ? "f " + Number(p.roughness)
                                 : c.friction == "smooth" ? std::string("smooth")
                                                          : "roughness " + Number(p.roughness) + " in";
    char heat[120] = "";
    if (c.heat == "isothermal") std::snprintf(heat, sizeof heat, " at %.7g F", double(p.ambientF));
    if (c.heat == "heat flux") std::snprintf(heat, sizeof heat, " %.7g Btu/s-ft2", double(p.heatValue));
    if (c.heat == "U-value") std::snprintf(heat, sizeof heat, " %.7g Btu/hr-ft2-R to %.7g F", double(p.heatValue), double(p.ambientF));
    char given[120];
    if (c.byFlow)
        std::snprintf(given, sizeof given, "flow unknown, %s inlet %.9g psia, %.9g F", c.inlet.c_str(), p.fixedPressure,
                      p.temperatureF);
    else if (c.byExit)
        std::snprintf(given, sizeof given, "exit unknown, %.9g lbm/s at the exit from %s inlet %.9g psia, %.9g F",
                      p.flow, c.inlet.c_str(), p.fixedPressure, p.temperatureF);
    else
        std::snprintf(given, sizeof given, "pressure drop unknown, %.9g lbm/s, %s inlet %.9g F", p.flow, c.inlet.c_str(),
                      p.temperatureF);
    char gas[300];
    if (c.steam)
        std::snprintf(gas, sizeof gas, "the steam library's water (%s)", c.density.c_str());
    else
        std::snprintf(gas, sizeof gas, "%s (MW %.7g, cp %.7g, Tc %.7g R, Pc %.7g psia, omega %.7g, mu %.7g + %.7g T(F) lbm/ft-s%s)",
                      c.gas.c_str(), double(f.MolecularWeight), double(f.SpecificHeatCoefficients[0]), double(f.Tc),
                      double(f.Pc), double(f.AcentricFactor), double(f.ViscosityCoefficients[0]),
                      double(f.ViscosityCoefficients[1]), c.eos == "constant Z" ? (", Z " + Number(f.Z)).c_str() : "");
    const PipeCase run = SweepPipe(c, m);
    char exit[40] = "the exit found";
    if (!c.byExit) std::snprintf(exit, sizeof exit, "exit %.9g psia", c.exit);
    std::snprintf(text, sizeof text, "KAW_SWEEP_CASES='%s:%s' | %s, %s, %s%s, %s, %.9g in x %.9g ft, %s, %s, %s",
                  c.id.c_str(), m.name, gas, c.eos.c_str(), c.heat.c_str(), heat, given, p.diameterInches, p.lengthFeet,
                  friction.c_str(), exit,
                  m.method == pipe::kMachNumberMarch ? ("Mach increment " + Number(run.segments)).c_str() : m.name);
    std::string line = text;
    line += "\n    compressible_replay " + ReplayKeys(c) + " runs=" +
            (m.method == pipe::kMachNumberMarch ? "m" + Number(run.segments) : Number(run.segments)) +
            (c.byFlow ? " check=1" : "");
    return line;
}

const char* CheckName(SweepCheck check) {
    switch (check) {
    case SweepCheck::kFinished: return "run failed";
    case SweepCheck::kQuestions: return "questions";
    case SweepCheck::kMessages: return "message boxes";
    case SweepCheck::kChoke: return "wrong choke";
    case SweepCheck::kExit: return "missed exit";
    case SweepCheck::kTable: return "no table";
    case SweepCheck::kTableEnd: return "table end not the exit";
    case SweepCheck::kDeviation: return "beyond tolerance";
    case SweepCheck::kBaseline: return "off its baseline";
    case SweepCheck::kRefusal: return "no answer not refused";
    case SweepCheck::kChokeStepPast: return "choke passes 0.1 % more";
    case SweepCheck::kMachMarch: return "Mach off 1600 seg";
    case SweepCheck::kMachIncrement: return "Mach worse at a finer increment";
    case SweepCheck::kTwin: return "twin off the typed value";
    case SweepCheck::kMarchFromAnswer: return "march from the answer off";
    case SweepCheck::kChokeEnd: return "choke not at the pipe's end";
    case SweepCheck::kInletStepPast: return "choke passes at 0.999 inlet";
    default: return "?";
    }
}

bool SweepVerdict::Failed() const {
    return std::any_of(std::begin(failed), std::end(failed), [](bool f) { return f; });
}

double SweepTolerance(const SweepCase& c, const SweepMarch& m) {
    const bool mach = m.method == pipe::kMachNumberMarch;
    // Equal segments are the length march's own: over a pipe of L/D 1e5 and more, from the low inlet
    // Mach number such a length needs, the Mach number rises over the last of 20 segments several
    // times as fast as over the first, and the segment's mean values fall behind; the error
    // converges with the segments (the sweep's worst: 0.42 % at 20, 0.058 % at 100, 0.008 % at 400).
    const double base = mach ? 3e-3 : m.steps >= 50 ? 1e-3 : c.lengthOverDiameter >= 1e5 ? 5e-3 : 3e-3;
    return base + HeatStepShare(c, m);
}

double HeatStepShare(const SweepCase& c, const SweepMarch& m) {
    if (c.heat != "U-value") return 0;
    // The step's error falls as 1/n over n equal segments. The Mach-number march's steps are far
    // from equal: from a low inlet Mach number its first steps take a good part of the pipe each,
    // where the mean of the losses falls short of the law's by more than the 1/n of equal
    // segments says (methane at Mach 0.11: 1.58 % on its own steps, 1.10 % as 7.1 equal
    // segments), and the reference gives that error for its own steps.
    return std::fabs(m.method == pipe::kMachNumberMarch ? c.machHeatShare : c.heatShare * 20 / double(m.steps));
}

bool ChokeFree(const SweepCase& c, double tolerance) {
    const double threshold = c.heat == "isothermal" ? 0.995 : std::min(0.995, c.chokeMach) / c.chokeMach;
    return c.exitShare < 1 && std::fabs(c.exitShare / threshold - 1) <= tolerance;
}

double LibrarySoundSpeedShare(const SweepCase& c) {
    if (!c.steam || !c.choked || !(c.chokePressure > 0) || !(c.endMach > 0)) return 0;
    // The reference's choke state (P*, T*) at its Mach number M*: its velocity G/rho is M* times
    // IF-97's sound speed there. The library's at the same state, with its own density (HGK and
    // IAPWS-95 part by some 1e-5 in the vapour's density at low pressures): w_lib rho_lib M*/G.
    const double t = c.endTemperatureF + 459.67, area = 3.14159265358979 / 4 * std::pow(c.pipe.diameterInches / 12, 2);
    const double flux = (c.byFlow ? c.chokeValue : c.pipe.flow) / area;
    try {
        int16_t a = 1, b = 2;
        const double rho = steam::SteamProperty(a, b, 4, c.chokePressure, t);
        a = 1, b = 2;
        const double w = steam::SteamProperty(a, b, 15, c.chokePressure, t);
        if (!(rho > 0) || !(w > 0)) return 0;
        return std::fabs(w * rho * c.endMach / flux - 1);
    } catch (const RunTimeError&) {
        return 0;
    }
}

bool OrdinaryPipe(const SweepCase& c) { return !c.choked && c.exitShare <= 0.85 && c.inletMach >= 0.1; }

const char* NoAnswerCause(const SweepCase& c) {
    if (c.exitClass == "condenses")
        return c.steam ? "the steam condenses in the pipe at every inlet pressure"
                       : "cooled to its vapour branch's end: every trial condenses or misses the back pressure";
    if (c.exitClass == "cannot discharge")
        return "cooled out of the gas (or below its data) at high inlet pressures, choked below the back pressure at "
               "low ones";
    if (c.exitClass == "past data") return "every flow that passes is heated past the fluid's property data";
    if (c.exitClass == "below data") return "the answer's march cools the fluid below its property data";
    if (c.exitClass == "above data") return "the answer's march heats the fluid above its property data";
    if (c.exitClass == "exit above back pressure")
        return "the pipe's cooling raises its pressure: every inlet ends above the back pressure";
    if (c.exitClass == "boils")
        return c.byExit ? "its heating takes the water of the flow given to its boiling point in the pipe"
                        : "its heating takes the water of the flow given to its boiling point at every inlet pressure";
    if (c.exitClass == "no flow")
        return c.density == "liquid" ? "every flow past those that arrive above the exit flashes in the pipe"
                                     : "every flow past those that arrive above the exit condenses in the pipe";
    if (c.steam) return "water at rest hotter than its saturation at the exit pressure flashes";
    return "the heat taken out exceeds the gas's stagnation enthalpy above absolute zero";
}

std::vector<const char*> RefusalCauses(const SweepCase& c) {
    if (c.exitClass == "condenses") return {"condenses"};
    if (c.exitClass == "cannot discharge")
        return {"discharge", "back pressure", "absolute zero", "condenses", "more heat", "data"};
    if (c.exitClass == "past data") return {"data"};
    if (c.exitClass == "below data") return {"cooled below the range of its property data"};
    if (c.exitClass == "above data") return {"heated above the range of its property data"};
    if (c.exitClass == "exit above back pressure") return {"back pressure"};
    if (c.exitClass == "boils") return {"flashes"};
    if (c.exitClass == "no flow" && c.density == "vapour") return {"condenses"};
    if (c.steam) return {"flashes"};
    return {"condenses", "absolute zero", "more heat"};
}

double BoilingPlaceAllowance(const SweepCase& c, const SweepMarch& m) {
    const double drop = std::max(c.pipe.fixedPressure - c.value, 0.0);
    return 0.05 + SweepTolerance(c, m) * drop + 1e-3 * c.value;
}

namespace {

// Runs whose question comes of the method itself, each with its cause; the run must be right for
// all that (its other checks stand).
struct MethodsQuestion {
    const char* id;
    int16_t method;
    const char* why;
};
constexpr MethodsQuestion kMethodsQuestions[] = {
    // The isentropic exponent is the density's central difference over +-1 psi: at 1.7 psia and
    // Tr 0.765 the state 1 psi above lies past the end of Redlich-Kwong's vapour branch, where k
    // takes its floor of 1.0001, and a state a hundredth of a psi lower has both points on the
    // branch and k 1.10; on the Mach-number march's steps the stagnation temperature's passes go
    // from one to the other and do not settle (code 201, 5 and 7 questions at 0.01 and 0.001),
    // while the flow found is right (0.0926005 and 0.0926052 lbm/s for 0.0926054).
    {"e21.7", pipe::kMachNumberMarch,
     "the exponent's difference over +-1 psi straddles the end of Redlich-Kwong's vapour branch at 1.7 psia"},
};

const MethodsQuestion* MethodsQuestionOf(const SweepCase& c, const SweepMarch& m) {
    for (const MethodsQuestion& q : kMethodsQuestions)
        if (c.id == q.id && m.method == q.method) return &q;
    return nullptr;
}

}  // namespace

SweepVerdict Judge(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, std::optional<double> baseline) {
    SweepVerdict v;
    char text[300];
    auto fail = [&](SweepCheck check, const char* why) {
        v.failed[static_cast<int>(check)] = true;
        if (!v.why.empty()) v.why += "; ";
        v.why += why;
    };
    if (r.questions > 0 && MethodsQuestionOf(c, m)) {
        v.methodsQuestion = MethodsQuestionOf(c, m)->why;
    } else if (r.questions > 0) {
        std::snprintf(text, sizeof text, "%d questions (%s)", r.questions,
                      r.lines.isEmpty() ? "" : qPrintable(r.lines.back()));
        fail(SweepCheck::kQuestions, text);
    }
    if (c.noAnswer) {
        // No inlet pressure passes. The run must end refused, saying why (RefusalCauses), not
        // with a value.
        const QString said = r.lines.join(QLatin1Char(' '));
        if (r.status == 0 && r.messages == 0) {
            std::snprintf(text, sizeof text, "%s %s %.6g with its exit at %.4f psia, where no inlet pressure passes (%s)",
                          r.choked ? "choked" : "solved", c.byFlow ? "flow" : c.byExit ? "exit pressure" : "inlet pressure",
                          RunValue(c, r), r.exitStatic, NoAnswerCause(c));
            fail(SweepCheck::kRefusal, text);
        } else {
            bool named = false;
            for (const char* word : RefusalCauses(c)) named = named || said.contains(QLatin1String(word), Qt::CaseInsensitive);
            if (!named) {
                std::snprintf(text, sizeof text, "refused without naming the cause (%s): %s", NoAnswerCause(c),
                              qPrintable(said.simplified()));
                fail(SweepCheck::kRefusal, text);
            } else if (c.exitClass == "boils" && c.byExit) {
                // Where: the pressure at which its reference's water meets its saturation line.
                static const QRegularExpression where(QStringLiteral("flashes to steam in the pipe at ([0-9.]+) psia"));
                const QRegularExpressionMatch at = where.match(said);
                const double allowed = BoilingPlaceAllowance(c, m);
                if (!at.hasMatch() || !(std::fabs(at.captured(1).toDouble() - c.value) <= allowed)) {
                    std::snprintf(text, sizeof text, "refused naming another place than %.4f psia (%.4f allowed): %s",
                                  c.value, allowed, qPrintable(said.simplified()));
                    fail(SweepCheck::kRefusal, text);
                }
            }
        }
        return v;
    }
    if (r.messages > 0) {
        std::snprintf(text, sizeof text, "%d message boxes", r.messages);
        fail(SweepCheck::kMessages, text);
    }
    if (r.cancelled) {
        std::snprintf(text, sizeof text, "cancelled after %.0f s, its time limit", SweepRunSeconds());
        fail(SweepCheck::kFinished, text);
        return v;
    }
    if (r.status != 0) {
        std::snprintf(text, sizeof text, "status %d: %s", r.status, qPrintable(r.lines.join(QLatin1Char(' '))));
        fail(SweepCheck::kFinished, text);
        return v;
    }
    v.tolerance = SweepTolerance(c, m);
    v.chokeFree = ChokeFree(c, v.tolerance);
    if (r.choked != c.choked && !v.chokeFree) {
        std::snprintf(text, sizeof text, "%s, the reference %s (exit at %.5f of the choke)",
                      r.choked ? "choked" : "not choked", c.choked ? "chokes" : "does not", c.exitShare);
        fail(SweepCheck::kChoke, text);
    }
    v.value = RunValue(c, r);
    // A free run is held to the reference of what it reports.
    const double reference = r.choked && !c.choked && v.chokeFree ? c.chokeValue : c.value;
    v.deviation = v.value / reference - 1;
    // The exit found of a flow given: its drop from the inlet's static pressure, which the march
    // answers for (a liquid's exit lies within a few psi of its inlet).
    if (c.byExit) v.deviation = (r.inletStatic - v.value) / (r.inletStatic - reference) - 1;
    if (r.choked) {
        // The choke reported with the choke state of the run's flow: the sonic point, above the
        // back pressure when the pipe cannot reach it, below it when the exit lies past Mach
        // 0.995. Of a given flow it hardly moves with the inlet pressure found, but of a flow found
        // it moves with that flow (the sonic pressure of an adiabatic pipe is m sqrt(R T*/(k gc))/A):
        // the reference's at the run's own flow.
        const double state = c.chokePressure * (c.byFlow ? v.value / c.chokeValue : 1.0);
        const double allowed = std::max(0.01, (v.tolerance + 1e-4 + LibrarySoundSpeedShare(c)) * state);
        if ((c.choked || v.chokeFree) && !(std::fabs(r.exitStatic - state) <= allowed)) {
            std::snprintf(text, sizeof text, "choked with its exit at %.4f psia, the choke state of its flow is at "
                          "%.4f (back pressure %.4f)", r.exitStatic, state, c.exit);
            fail(SweepCheck::kExit, text);
        }
    } else if (!c.byExit && !(std::fabs(r.exitStatic - c.exit) <= std::max(0.01, 1e-5 * c.exit))) {
        // The typed exit met to the pressure searches' own tolerance (1e-5 of it), and to 0.01 psia
        // at least: towards the choke the exit moves fast with the flow (1474.088 psia for 1474.1
        // at Mach 0.9936 lies within the flow's tolerance).
        std::snprintf(text, sizeof text, "exit %.4f psia for %.4f, not choked (Mach %.5f)", r.exitStatic, c.exit,
                      r.exitMach);
        fail(SweepCheck::kExit, text);
    }
    if (r.tableRows < 2) {
        fail(SweepCheck::kTable, "no along-the-pipe table");
    } else if (!(std::fabs(r.marchEndStatic - r.exitStatic) <= 0.01)) {
        std::snprintf(text, sizeof text, "the table ends at %.4f psia, the report's exit is %.4f", r.marchEndStatic,
                      r.exitStatic);
        fail(SweepCheck::kTableEnd, text);
    }
    // A choke is the flow's sonic point at the pipe's end: the table's last point there, in the
    // Mach number the report gives its exit (1, a constant Z's singular point below it, an
    // isothermal pipe's limit), at the choke threshold or past it.
    if (r.choked && r.tableRows >= 2) {
        const double length = c.pipe.lengthFeet;
        if (!(std::fabs(r.marchEndX - length) <= 1e-4 * length) || !(std::fabs(r.marchEndMach - r.exitMach) <= 1e-3) ||
            !(r.exitMach >= 0.995 * (c.heat == "isothermal" ? r.exitMach : std::min(1.0, c.chokeMach)) - 1e-4)) {
            std::snprintf(text, sizeof text, "choked, the table's last point at %.6g ft of %.6g in Mach %.5f, the report's "
                          "exit in Mach %.5f", r.marchEndX, length, r.marchEndMach, r.exitMach);
            fail(SweepCheck::kChokeEnd, text);
        }
    }
    if (!(std::fabs(v.deviation) <= v.tolerance)) {
        std::snprintf(text, sizeof text, "%s %.6g for %.6g (%+.3f %%%s, tolerance %.3f %%)",
                      c.byFlow ? "flow" : c.byExit ? "exit pressure" : "inlet pressure", v.value, reference,
                      100 * v.deviation, c.byExit ? " of the drop" : "", 100 * v.tolerance);
        fail(SweepCheck::kDeviation, text);
    }
    if (baseline && OrdinaryPipe(c) && !(std::fabs(v.value / *baseline - 1) <= 2e-4)) {
        std::snprintf(text, sizeof text, "%.7g where the build before answered %.7g (%+.4f %%)", v.value, *baseline,
                      100 * (v.value / *baseline - 1));
        fail(SweepCheck::kBaseline, text);
    }
    return v;
}

namespace {

bool Refused(const CaseOutcome& r) { return r.status != 0 || r.messages > 0; }

std::string Said(const CaseOutcome& r) {
    if (r.cancelled) return "cancelled at the time limit of an oracle's run, " + std::to_string(int(SweepRunSeconds() / 3)) + " s";
    return r.lines.join(QLatin1Char(' ')).simplified().toStdString();
}

void FailCheck(SweepVerdict& v, SweepCheck check, const std::string& why) {
    v.failed[static_cast<int>(check)] = true;
    v.why += std::string(v.why.empty() ? "" : "; ") + why;
}

// The inlet pressure a run reports, of the case's typed kind.
// A refusal that names no cause of the pipe's (a division by zero, a search that did not
// converge, a run cancelled at its time limit, a local loop that failed): a fault however the pipe
// stands one step past its verdict, where a refusal that names its cause (the gas cooled out or
// condensing, the water flashing, a property range) may be the step's right answer.
bool FaultsRefusal(const CaseOutcome& r) {
    if (r.cancelled) return true;
    const QString said = r.lines.join(QLatin1Char(' '));
    for (const char* fault : {"Division by zero", "did not converge", "Invalid procedure", "Overflow", "local loop"})
        if (said.contains(QLatin1String(fault), Qt::CaseInsensitive)) return true;
    return false;
}

double ReportedInlet(const SweepCase& c, const CaseOutcome& r) {
    return c.inlet == "stagnation" ? r.inletStagnation : r.inletStatic;
}

}  // namespace

bool ChokeStepPast(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit, SweepVerdict& v,
                   std::string& how) {
    PipeCase more = SweepPipe(c, m);
    more.unknown = 0;
    more.flow = r.flow * 1.001;
    more.fixedPressure = c.exit;
    more.fixedStagnation = false;
    const CaseOutcome past = OracleRunCase(more, questionLimit);
    const bool stagnation = c.inlet == "stagnation";
    const double typed = c.pipe.fixedPressure, needed = stagnation ? past.inletStagnation : past.inletStatic;
    char text[400];
    if (past.status != 0 || past.messages > 0) {
        std::snprintf(text, sizeof text, "%.7g lbm/s (0.1 %% more) refused: %s", more.flow, Said(past).c_str());
        how = text;
        if (FaultsRefusal(past)) {
            v.failed[static_cast<int>(SweepCheck::kChokeStepPast)] = true;
            v.why += std::string(v.why.empty() ? "" : "; ") + "reported choked at " + Exact(r.flow) + " lbm/s, " + how;
        }
        return false;
    }
    std::snprintf(text, sizeof text, "%.7g lbm/s (0.1 %% more) needs %s %.7g psia (%s) for the typed %.7g", more.flow,
                  stagnation ? "P0" : "P", needed, past.choked ? "choked" : "not choked", typed);
    how = text;
    if (!(needed > typed)) {
        v.failed[static_cast<int>(SweepCheck::kChokeStepPast)] = true;
        v.why += std::string(v.why.empty() ? "" : "; ") + "reported choked at " + Exact(r.flow) +
                 " lbm/s, but " + how + ": the choke still passes";
    }
    return true;
}

void MachMarchChecks(const SweepCase& c, const CaseOutcome& fine, const CaseOutcome& machRun, SweepVerdict& mach,
                     const CaseOutcome* finerRun, SweepVerdict* finer) {
    auto finished = [](const CaseOutcome& r) { return r.status == 0 && r.messages == 0; };
    if (c.noAnswer || !finished(fine) || !finished(machRun)) return;
    auto value = [&](const CaseOutcome& r) { return RunValue(c, r); };
    const double reference = value(fine), atCoarse = value(machRun) / reference - 1;
    // 0.3 %, whatever the heat model: the U-value step's own error on the march's steps
    // (SweepTolerance's share beside the reference) is no part of it, as the case's own fine
    // length march shows the prescribed step converged. Where the Mach number falls the march
    // took the pipe in one or two steps of its own (the share estimated for those steps, 2.6 %
    // of a drawn ideal gas cooled through a U-value from Mach 0.119, e7.11), which this finds.
    const double allowed = 3e-3;
    char text[300];
    if (!(std::fabs(atCoarse) <= allowed)) {
        std::snprintf(text, sizeof text, "Mach march %.7g (%s) for 1600 segments' %.7g (%s): %+.3f %%, beyond %.3f %%",
                      value(machRun), machRun.choked ? "choked" : "solved", reference, fine.choked ? "choked" : "solved",
                      100 * atCoarse, 100 * allowed);
        mach.failed[static_cast<int>(SweepCheck::kMachMarch)] = true;
        mach.why += std::string(mach.why.empty() ? "" : "; ") + text;
    }
    if (!finerRun || !finer || !finished(*finerRun)) return;
    const double atFiner = value(*finerRun) / reference - 1;
    if (!(std::fabs(atFiner) <= std::fabs(atCoarse) + 2e-4)) {
        std::snprintf(text, sizeof text, "Mach march at 0.001 %.7g: %+.3f %% from 1600 segments' %.7g, at %s %.7g: %+.3f %%",
                      value(*finerRun), 100 * atFiner, reference, Number(c.machIncrement).c_str(), value(machRun),
                      100 * atCoarse);
        finer->failed[static_cast<int>(SweepCheck::kMachIncrement)] = true;
        finer->why += std::string(finer->why.empty() ? "" : "; ") + text;
    }
}

bool SegmentsOwnError(const SweepCase& c, const SweepMarch& m, const SweepVerdict& v, int questionLimit,
                      std::string& how) {
    const int deviation = static_cast<int>(SweepCheck::kDeviation);
    for (int i = 0; i < static_cast<int>(SweepCheck::kCount); ++i)
        if (v.failed[i] != (i == deviation)) return false;
    if (m.method != pipe::kLengthMarch || m.steps >= 400) return false;
    char name[32];
    std::snprintf(name, sizeof name, "%g seg", 4 * double(m.steps));
    const SweepMarch finer{pipe::kLengthMarch, 4 * m.steps, name};
    const SweepVerdict f = Judge(c, finer, SweepRunCase(SweepPipe(c, finer), questionLimit), std::nullopt);
    for (int i = 0; i < static_cast<int>(SweepCheck::kCount); ++i)
        if (i != deviation && f.failed[i]) return false;
    const double reference = v.value / (1 + v.deviation);
    const double extrapolated = (4 * f.value - v.value) / 3;
    const double residual = extrapolated / reference - 1;
    char text[200];
    std::snprintf(text, sizeof text, "%+.3f %% at %g segments, %+.3f %% at %g, extrapolated %+.3f %% (tolerance %.3f %%)",
                  100 * v.deviation, double(m.steps), 100 * f.deviation, double(finer.steps), 100 * residual,
                  100 * f.tolerance);
    how = text;
    return f.deviation * v.deviation > 0 && std::fabs(f.deviation) < std::fabs(v.deviation) &&
           std::fabs(residual) <= f.tolerance;
}


double TwinTolerance(const SweepCase& c, const CaseOutcome& r) {
    // Each search meets its exit to 1e-5 of it. Through a pipe of drop dP that moves a flow by
    // 1e-5 P2/(2 dP) of itself (the drop goes as the flow squared) and an inlet by 1e-5 P2/P1; the
    // run and its twin each so, with a half of it for the exit's own change with the flow.
    const double inlet = c.byFlow || c.byExit ? c.pipe.fixedPressure : ReportedInlet(c, r);
    const double exit = c.byExit ? r.exitStatic : c.exit;
    const double drop = std::max(std::fabs(inlet - exit), 1e-3 * inlet);
    // A choke of the flow unknown is its flow where 0.1 % more does not pass: known to that share.
    return 2e-4 + 1.5e-5 * exit / drop + (r.choked ? 1e-3 : 0);
}

PipeCase PressureDropTwin(const SweepCase& c, const SweepMarch& m, double flow) {
    PipeCase twin = SweepPipe(c, m);
    twin.unknown = 0;
    twin.flowOption = 0;
    twin.flow = flow;
    twin.fixedPressure = c.exit;
    twin.fixedStagnation = false;
    return twin;
}

bool TwinCheck(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit, SweepVerdict& v,
               std::string& how) {
    PipeCase twin = SweepPipe(c, m);
    const bool stagnation = c.inlet == "stagnation";
    char text[500];
    if (c.byExit) {
        // The exit it found typed, the inlet's pressure unknown: the typed inlet (of its kind).
        twin.flowOption = 0;
        twin.fixedPressure = r.exitStatic;
        twin.fixedStagnation = false;
        const CaseOutcome t = OracleRunCase(twin, questionLimit);
        if (Refused(t)) {
            std::snprintf(text, sizeof text, "twin (pressure drop unknown) to the exit %.9g psia refused: %s", r.exitStatic,
                          Said(t).c_str());
            how = text;
            FailCheck(v, SweepCheck::kTwin, how);
            return false;
        }
        const double got = ReportedInlet(c, t), typed = c.pipe.fixedPressure;
        const double off = got / typed - 1, allowed = TwinTolerance(c, r);
        std::snprintf(text, sizeof text, "twin (pressure drop unknown) to the exit %.9g psia: %s %.9g for the typed %.9g "
                      "(%+.4f %%, %.4f %% allowed)%s%s", r.exitStatic, stagnation ? "P0" : "P", got, typed, 100 * off,
                      100 * allowed, t.choked ? ", choked" : "", t.questions ? ", with questions" : "");
        how = text;
        if (!(std::fabs(off) <= allowed)) FailCheck(v, SweepCheck::kTwin, how);
        return true;
    }
    // A flow found through a drop of less than 2 % of the inlet is ill-posed (the sweep draws no
    // flow unknown so): the pipe's drop of a given flow is then not twinned.
    if (!c.byFlow && !(ReportedInlet(c, r) - c.exit >= 0.02 * ReportedInlet(c, r))) {
        how.clear();
        return true;
    }
    if (c.byFlow) {
        twin = PressureDropTwin(c, m, r.flow);
    } else {
        twin.unknown = 1;
        twin.fixedPressure = ReportedInlet(c, r);
        twin.fixedStagnation = stagnation;
        twin.exitPressure = c.exit;
        twin.exitStagnation = false;
    }
    const CaseOutcome t = OracleRunCase(twin, questionLimit);
    if (Refused(t)) {
        // The same pipe with the other unknown has the answer the run found: refused, it is a fault.
        std::snprintf(text, sizeof text, "twin (%s unknown) at %s %.9g refused: %s", c.byFlow ? "pressure drop" : "flow",
                      c.byFlow ? "flow" : (stagnation ? "P0" : "P"), c.byFlow ? r.flow : twin.fixedPressure,
                      Said(t).c_str());
        how = text;
        FailCheck(v, SweepCheck::kTwin, how);
        return false;
    }
    const double typed = c.byFlow ? c.pipe.fixedPressure : c.pipe.flow;
    const double got = c.byFlow ? ReportedInlet(c, t) : t.flow;
    const double off = got / typed - 1, allowed = TwinTolerance(c, r);
    std::snprintf(text, sizeof text, "twin (%s unknown) at %s %.9g: %s %.9g for the typed %.9g (%+.4f %%, %.4f %% allowed)%s%s",
                  c.byFlow ? "pressure drop" : "flow", c.byFlow ? "flow" : (stagnation ? "P0" : "P"),
                  c.byFlow ? r.flow : twin.fixedPressure, c.byFlow ? (stagnation ? "P0" : "P") : "flow", got, typed,
                  100 * off, 100 * allowed, t.choked ? ", choked" : "", t.questions ? ", with questions" : "");
    how = text;
    if (!(std::fabs(off) <= allowed)) FailCheck(v, SweepCheck::kTwin, how);
    return true;
}

bool MarchFromAnswer(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit,
                     SweepVerdict& v, std::string& how) {
    how.clear();
    if (c.byExit) return true;  // the run is that march
    PipeCase again = SweepPipe(c, m);
    const bool stagnation = c.inlet == "stagnation";
    again.unknown = 0;
    again.flowOption = 1;  // the flow at the exit: the inlet pressure given, the exit's found
    again.flow = r.flow;
    again.fixedPressure = c.byFlow ? c.pipe.fixedPressure : ReportedInlet(c, r);
    again.fixedStagnation = stagnation;
    // A choke is its flow's limit: marched with its flow 0.01 % short of it (of the flow unknown),
    // or from 0.01 % more inlet pressure (of the flow given), the pipe passes, its exit near the
    // choke's state (0.01 % off the choke leaves the exit some 1 % above the sonic pressure).
    if (r.choked) {
        if (c.byFlow)
            again.flow *= 1 - 1e-4;
        else
            again.fixedPressure *= 1 + 1e-4;
    }
    const CaseOutcome a = OracleRunCase(again, questionLimit);
    char text[500];
    std::snprintf(text, sizeof text, "march from the answer (%.9g lbm/s from %s %.9g psia%s): ", again.flow,
                  stagnation ? "P0" : "P", again.fixedPressure,
                  !r.choked ? "" : c.byFlow ? ", 0.01 % short of the choke's flow" : ", 0.01 % above the choke's inlet");
    how = text;
    if (Refused(a)) {
        how += "refused: " + Said(a);
        FailCheck(v, SweepCheck::kMarchFromAnswer, how);
        return false;
    }
    std::snprintf(text, sizeof text, "%s, exit %.6f psia in Mach %.5f for the run's %.6f (Mach %.5f)%s",
                  a.choked ? "does not pass" : "passes", a.exitStatic, a.exitMach, r.exitStatic, r.exitMach,
                  a.questions ? ", with questions" : "");
    how += text;
    if (r.choked) {
        // Just short of its choke the pipe passes, its exit above the sonic state. (How far above
        // depends on the pipe: 0.01 % of the length to the choke of a pipe of f L/D 4000 is the
        // last 0.4 of its f L/D, which a flow enters at Mach 0.6.)
        if (a.choked || !(a.exitStatic >= r.exitStatic * (1 - 1e-3)))
            FailCheck(v, SweepCheck::kMarchFromAnswer,
                      how + (a.choked ? ": the reported choking value does not pass" : ": its exit lies below the choke state"));
        return true;
    }
    // The typed exit met to the searches' 1e-5 of it; where the exit moves fast with the value (near
    // a choke) to what 1e-5 of the value moves it, measured by one more march, 1e-5 of the value
    // away from the choke (which also takes an answer that chokes within 1e-5 of its value).
    double allowed = std::max(0.01, 1e-5 * c.exit);
    double exit = a.choked ? 0 : a.exitStatic;
    if (!(std::fabs(exit - c.exit) <= allowed)) {
        PipeCase nudged = again;
        if (c.byFlow)
            nudged.flow *= 1 - 1e-5;
        else
            nudged.fixedPressure *= 1 + 1e-5;
        const CaseOutcome n = OracleRunCase(nudged, questionLimit);
        if (!Refused(n) && !n.choked) {
            if (a.choked) exit = n.exitStatic;
            allowed += 2 * std::fabs(n.exitStatic - exit);
            if (a.choked) allowed = std::max(allowed, 2 * std::fabs(n.exitStatic - c.exit));
        }
        if (a.choked && !v.chokeFree && (Refused(n) || n.choked)) {
            FailCheck(v, SweepCheck::kMarchFromAnswer, how + ": the answer chokes, and 1e-5 of it away from the choke");
            return true;
        }
    }
    if (!(std::fabs(exit - c.exit) <= allowed)) {
        std::snprintf(text, sizeof text, ": the typed exit %.6f is not reached (%.4f psia allowed)", c.exit, allowed);
        FailCheck(v, SweepCheck::kMarchFromAnswer, how + text);
    }
    return true;
}

bool InletStepPast(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, int questionLimit,
                   SweepVerdict& v, std::string& how) {
    PipeCase less = SweepPipe(c, m);
    const bool stagnation = c.inlet == "stagnation";
    less.unknown = 1;
    less.fixedPressure = 0.999 * ReportedInlet(c, r);
    less.fixedStagnation = stagnation;
    less.exitPressure = c.exit;
    less.exitStagnation = false;
    const CaseOutcome past = OracleRunCase(less, questionLimit);
    char text[500];
    if (Refused(past)) {
        std::snprintf(text, sizeof text, "%s %.9g psia (0.1 %% less) refused: %s", stagnation ? "P0" : "P",
                      less.fixedPressure, Said(past).c_str());
        how = text;
        if (FaultsRefusal(past)) FailCheck(v, SweepCheck::kInletStepPast, "reported choked, " + how);
        return false;
    }
    std::snprintf(text, sizeof text, "%s %.9g psia (0.1 %% less) passes %.9g lbm/s (%s) for the given %.9g",
                  stagnation ? "P0" : "P", less.fixedPressure, past.flow, past.choked ? "choked" : "not choked",
                  c.pipe.flow);
    how = text;
    if (!(past.flow < c.pipe.flow))
        FailCheck(v, SweepCheck::kInletStepPast, "reported choked at " + Exact(ReportedInlet(c, r)) + " psia, but " +
                                                     how + ": the choke still passes");
    return true;
}

namespace {

// Whether the finer increments converge on the 1600 segments from a default increment atCoarse off
// them (relative), as MachIncrementChecks says; how gets the figures.
bool IncrementsOwnError(const SweepCase& c, double reference, double atCoarse, std::vector<FinerMachRun> finer,
                        std::string& how) {
    constexpr double kAllowed = 3e-3;
    std::sort(finer.begin(), finer.end(), [](const FinerMachRun& a, const FinerMachRun& b) { return a.m->steps > b.m->steps; });
    char text[120];
    std::snprintf(text, sizeof text, "%+.3f %% at %s", 100 * atCoarse, Number(c.machIncrement).c_str());
    how = text;
    double previous = atCoarse;
    for (std::size_t i = 0; i < finer.size(); ++i) {
        const CaseOutcome& r = *finer[i].outcome;
        if (r.status != 0 || r.messages != 0) return false;
        const double at = RunValue(c, r) / reference - 1;
        const bool sameSide = at * atCoarse >= 0 || std::fabs(at) <= kAllowed;
        const bool closer = i == 0 ? std::fabs(at) < std::fabs(atCoarse) : std::fabs(at) <= std::fabs(previous) + 2e-4;
        if (!sameSide || !closer) return false;
        std::snprintf(text, sizeof text, ", %+.3f %% at %s", 100 * at, finer[i].m->name);
        how += text;
        previous = at;
    }
    return !finer.empty() && std::fabs(previous) <= kAllowed;
}

}  // namespace

void MachIncrementChecks(const SweepCase& c, const CaseOutcome& fine, const CaseOutcome& machRun, SweepVerdict& mach,
                         const std::vector<FinerMachRun>& finer) {
    SweepVerdict coarse;
    MachMarchChecks(c, fine, machRun, coarse, nullptr, nullptr);
    auto finished = [](const CaseOutcome& r) { return r.status == 0 && r.messages == 0; };
    if (c.noAnswer || !finished(fine) || !finished(machRun)) return;
    auto value = [&](const CaseOutcome& r) { return RunValue(c, r); };
    const double reference = value(fine), atCoarse = value(machRun) / reference - 1;
    if (coarse.failed[static_cast<int>(SweepCheck::kMachMarch)]) {
        if (std::string how; IncrementsOwnError(c, reference, atCoarse, finer, how))
            mach.incrementOwn = how + " from 1600 segments' " + Exact(reference);
        else
            FailCheck(mach, SweepCheck::kMachMarch, coarse.why);
    }
    for (const FinerMachRun& f : finer) {
        if (!finished(*f.outcome)) continue;
        const double atFiner = value(*f.outcome) / reference - 1;
        if (std::fabs(atFiner) <= std::fabs(atCoarse) + 2e-4) continue;
        char text[300];
        std::snprintf(text, sizeof text, "%s %.7g: %+.3f %% from 1600 segments' %.7g, at %s %.7g: %+.3f %%", f.m->name,
                      value(*f.outcome), 100 * atFiner, reference, Number(c.machIncrement).c_str(), value(machRun),
                      100 * atCoarse);
        FailCheck(*f.v, SweepCheck::kMachIncrement, text);
    }
}

namespace {

// The regions of the sweep's draw, in the table's order.
const std::vector<std::string> kRegions{"published",  "drawn",      "editor",         "steam",
                                        "exit above inlet", "two chokes", "low Mach U-value", "steam from 0.1 psia",
                                        "no discharge", "condensing gas", "at the saturation line",
                                        "flux-cooled flow", "below data", "above data",
                                        "heated water that boils", "near data's top",
                                        "lines near saturation"};
const char* const kSteamEquation = "steam library";

bool SteamRegion(const std::string& region) {
    return region == "steam" || region == "steam from 0.1 psia" || region == "at the saturation line" ||
           region == "heated water that boils" ||
           region == "lines near saturation";
}

}  // namespace

std::string SweepRegion(const SweepCase& c) {
    if (!c.region.empty()) return c.region;
    if (c.exitClass == "named") return "named";
    if (c.steam) return "steam";
    if (c.gas == "editor" || c.gas == "drawn") return c.gas;
    return "published";
}

std::string HeatWithSign(const SweepCase& c) {
    if (c.heat == "heat flux") return c.pipe.heatValue >= 0 ? "heat flux +" : "heat flux -";
    if (c.heat == "U-value") return double(c.pipe.ambientF) >= c.pipe.temperatureF ? "U-value +" : "U-value -";
    return c.heat;
}

kaw::testing::SweepCoverage SweepCoverageTable() {
    using kaw::testing::CoverageCell;
    std::vector<std::string> marches;
    for (const SweepMarch* m : EveryMarch()) marches.push_back(m->name);
    kaw::testing::SweepCoverage cover(
        "Compressible sweep", {{"region", kRegions},
                               {"unknown", {"flow", "pressure drop", "exit"}},
                               {"inlet", {"static", "stagnation"}},
                               {"heat", {"adiabatic", "isothermal", "heat flux +", "heat flux -", "U-value +", "U-value -"}},
                               {"equation of state", {"ideal", "constant Z", "Redlich-Kwong", "three-parameter", kSteamEquation}},
                               {"march", marches}});
    cover.Impossible([](const CoverageCell& c) { return SteamRegion(c[0]) && c[4] != kSteamEquation; },
                     "the steam library's water has the library's own equation of state");
    cover.Impossible([](const CoverageCell& c) { return !SteamRegion(c[0]) && c[4] == kSteamEquation; },
                     "a gas of the fluid editor takes one of the four equations of state; the library's is water's");
    cover.Impossible([](const CoverageCell& c) { return c[1] == "exit" && c[0] != "heated water that boils"; },
                     "the exit's pressure of a flow given from its inlet pressure is every solved run's march from the "
                     "answer (MarchFromAnswer); a case's own unknown in heated water that boils, whose refusal it names");
    cover.Impossible([](const CoverageCell& c) {
        return c[0] == "heated water that boils" && (c[1] == "flow" || (c[3] != "heat flux +" && c[3] != "U-value +"));
    },
                     "heated water that boils: the flow given and heated (of the flow unknown, trials that flash are the "
                     "flow search's: the region at the saturation line; an adiabatic or isothermal liquid flashes as its "
                     "pressure falls, the steam regions' water)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "exit above inlet" && c[3] != "heat flux -" && c[3] != "U-value -"; },
                     "exit above inlet: only cooling raises the pressure along a subsonic pipe (friction, heating lower it)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "low Mach U-value" && c[3].rfind("U-value", 0) != 0; },
                     "low Mach U-value: the U-value model's heat step from inlets at Mach 0.013-0.022 (the other models "
                     "are drawn from Mach 0.002 in the regions above)");
    cover.Impossible([](const CoverageCell& c) {
        return c[0] == "two chokes" && !(c[1] == "pressure drop" && c[2] == "static" && c[3] == "U-value +");
    },
                     "two chokes: the reported kind, a given flow heated through a U-value from a static inlet (an "
                     "adiabatic or isothermal pipe's length to its choke falls with its inlet pressure alone; draws of "
                     "the flow unknown, of stagnation inlets and of cooling about the reported pipes, 15 a cell, and "
                     "the twins of the four found, held no second choking inlet)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "no discharge" && c[1] == "flow"; },
                     "no discharge: of an inlet pressure given, more flow takes less heat a pound, and some flow passes");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "no discharge" && c[2] == "stagnation"; },
                     "no discharge: a stagnation inlet holds its stagnation enthalpy at any pressure, and cooled past "
                     "it the gas is cooled out (the editor's region)");
    cover.Impossible([](const CoverageCell& c) {
        return c[0] == "no discharge" && (c[4] == "Redlich-Kwong" || c[4] == "three-parameter");
    },
                     "no discharge: under Redlich-Kwong and the three-parameter form a gas cooled so far condenses "
                     "in the pipe at every inlet pressure first (the editor's cooled-out cases)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "no discharge" && c[3] != "heat flux -"; },
                     "no discharge: only a heat flux takes out more than the flow's static enthalpy (a U-value cools no "
                     "further than its ambient)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "condensing gas" && c[3] != "U-value -"; },
                     "condensing gas: drawn of a U-value's cooling towards an ambient past the branch's end (a heat "
                     "flux's cooling past it is among the editor's cooled-out cases)");
    cover.Impossible([](const CoverageCell& c) {
        return c[0] == "condensing gas" && (c[4] == "ideal" || c[4] == "constant Z" || c[4] == "three-parameter");
    },
                     "condensing gas: an ideal or constant-Z gas has gas states at every pressure and temperature, and "
                     "the three-parameter form's density rises with the pressure at every temperature (no vapour "
                     "branch; its pipes cooled to Z = 0 had trials passing between)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "flux-cooled flow" && (c[1] != "flow" || c[3] != "heat flux -"); },
                     "flux-cooled flow: drawn of a heat flux's cooling with the flow unknown (given flows cooled by a "
                     "heat flux are the editor's and the no-discharge region's)");
    cover.Impossible([](const CoverageCell& c) {
        return c[0] == "lines near saturation" && (c[1] != "flow" || c[3] == "adiabatic" || c[3] == "isothermal");
    },
                     "lines near saturation: drawn of a line's heat loss or gain, a heat flux or a U-value, with the flow "
                     "unknown (the steam regions above hold the rest)");
    const auto dataEnd = [](const CoverageCell& c) { return c[0] == "below data" || c[0] == "above data"; };
    cover.Impossible([dataEnd](const CoverageCell& c) { return dataEnd(c) && c[4] != "ideal"; },
                     "below and above data: the built-in database's fluids as the window loads them, ideal gases");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "below data" && c[3] != "heat flux -" && c[3] != "U-value -"; },
                     "below data: drawn of a pipe's cooling (an adiabatic or isothermal pipe below its data is a case "
                     "of the solver's tests: its states lie there from an inlet or a wall typed near the bottom)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "above data" && c[3] != "heat flux +" && c[3] != "U-value +"; },
                     "above data: drawn of a pipe's heating (an adiabatic pipe's static temperature falls from its "
                     "inlet, which the window checks against the data; an isothermal wall above them is a case of the "
                     "solver's tests)");
    cover.Impossible([](const CoverageCell& c) { return c[0] == "near data's top" && c[3] != "U-value +"; },
                     "near data's top: drawn of a U-value's heating towards an ambient just below the data's top (the "
                     "ambient bounds no other heat model's states)");
    return cover;
}

kaw::testing::CoverageCell CoverageCellOf(const SweepCase& c, const SweepMarch& m) {
    return {SweepRegion(c), c.unknown, c.inlet, HeatWithSign(c), c.steam ? kSteamEquation : c.eos, m.name};
}

std::string RunName(const SweepCase& c, const SweepMarch& m) { return c.id + "|" + m.name; }

kaw::testing::SweepAnswer Answer(const SweepCase& c, const CaseOutcome& r) {
    if (r.status != 0 || r.messages > 0) {
        const QString why = r.lines.isEmpty() ? QStringLiteral("status %1").arg(r.status) : r.lines.join(QLatin1Char(' '));
        return {"refused: " + why.simplified().toStdString(), {}};
    }
    const std::string outcome = r.choked ? "choked" : "solved";
    const std::vector<double> values{RunValue(c, r), r.exitStatic};
    if (r.questions > 0) return {"asked: " + outcome + ", " + r.lines.back().simplified().toStdString(), values};
    return {outcome, values};
}

kaw::testing::SweepReference ReferenceOf(const SweepCase& c, const SweepMarch& m) {
    // The exit of a choked pipe is its choke state; one that does not choke meets the exit typed to
    // the flow iteration's tolerance, and the reference says nothing of that. Where the choke test
    // decides, either outcome is right.
    // The U-value step's mean of the start and end losses (prescribed) has an error of its own
    // that the reference estimates for the run's steps (SweepTolerance): within it the reference
    // tells no answer of the prescribed step from another, so a value that stays within that share
    // on both sides of its move moved neither way (propane cooled by 0.7 transfer units in the
    // first Mach step, 10.6 % from the reference with a share of 16.9 %).
    // Equal segments over a pipe of L/D 1e5 and more are, at 20 segments, up to 0.5 % from the
    // reference (SweepTolerance): an answer that settles nearer its own 20 segments' fixed point
    // within that error moved neither way (nitrogen 216.1: 569.846 -> 570.323 lbm/s, the same
    // with every tolerance 1e5 times tighter, against 569.082), its choke state as well.
    const bool fewLongSegments = m.method != pipe::kMachNumberMarch && m.steps < 50 && c.lengthOverDiameter >= 1e5;
    const double none = std::nan("");
    const double segmentShare = fewLongSegments ? 5e-3 : 0;
    const std::vector<double> tolerances{(HeatStepShare(c, m) + segmentShare) * std::fabs(c.value),
                                         c.choked && fewLongSegments ? segmentShare * c.chokePressure : none};
    if (c.noAnswer) return {"refused", {}};
    if (ChokeFree(c, SweepTolerance(c, m))) return {"choked|solved", {c.value, none}, {}, tolerances};
    return {c.choked ? "choked" : "solved", {c.value, c.choked ? c.chokePressure : none}, {}, tolerances};
}

}  // namespace kaw::compressible::test
