#include "compressible/tests/SweepCases.h"
#include "platform/testing/GeneratedSweep.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace kaw::compressible::test {

const SweepMarch kSweepMarches[4] = {{pipe::kLengthMarch, 20, "20 seg"},
                                     {pipe::kLengthMarch, 100, "100 seg"},
                                     {pipe::kLengthMarch, 400, "400 seg"},
                                     {pipe::kMachNumberMarch, 0.01f, "Mach 0.01"}};

QString SweepDataPath() {
    const QString other = qEnvironmentVariable("KAW_SWEEP_DATA");
    return other.isEmpty() ? QStringLiteral(KAW_SWEEP_DATA_DIR "/compressible_sweep.csv") : other;
}
QString SweepBaselinePath() { return QStringLiteral(KAW_SWEEP_DATA_DIR "/compressible_sweep_baseline.csv"); }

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
        c.exit = number("exit_psia");
        c.choked = number("choked") != 0;
        c.value = number("value");
        c.chokeValue = number("choke_value");
        c.flowShare = number("flow_share");
        c.exitShare = number("exit_share");
        c.endPressure = number("end_psia");
        c.endMach = number("end_mach");
        c.inletMach = number("inlet_mach");
        c.heatShare = number("heat_share");
        c.machHeatShare = number("mach_heat_share");

        PipeCase& p = c.pipe;
        fluids::CompressibleFluidRecord& f = p.fluid;
        f = TestGas();
        f.Name = QString::fromStdString("Sweep " + c.gas);
        f.MaxTemp = 2000;
        f.MinTemp = -459;
        f.MolecularWeight = float(number("mw"));
        f.SpecificHeatCoefficients = {float(number("cp")), 0, 0, 0, 0};
        f.ViscosityCoefficients = {float(number("mu0")), float(number("mu1")), 0, 0, 0};
        f.Tc = float(number("tc"));
        f.Pc = float(number("pc"));
        f.AcentricFactor = float(number("omega"));
        f.Z = float(number("z"));
        f.EquationOfState = EquationOfState(c.eos);
        const bool stagnation = c.inlet == "stagnation";
        p.temperatureF = number("temperature_F");
        p.temperatureStagnation = stagnation;
        if (c.byFlow) {
            p.unknown = 1;
            p.fixedPressure = number("inlet_psia");
            p.fixedStagnation = stagnation;
            p.exitPressure = c.exit;
        } else {
            p.unknown = 0;
            p.flow = number("flow_lbm_s");
            p.fixedPressure = c.exit;
        }
        p.diameterInches = number("diameter_in");
        p.lengthFeet = number("length_ft");
        if (c.friction == "f") {
            p.roughnessType = pipe::kCompressibleExplicitFriction;
        } else {
            p.roughnessType = c.friction == "smooth" ? pipe::kCompressibleSmoothPipe : pipe::kCompressibleAbsoluteRoughness;
        }
        p.roughness = float(number("friction"));
        p.heatModel = HeatModel(c.heat);
        p.heatValue = float(number("heat_value"));
        p.ambientF = float(number("ambient_F"));
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<SweepRun> SweepPlan(const std::vector<SweepCase>& cases) {
    std::vector<SweepRun> runs;
    if (const char* only = std::getenv("KAW_SWEEP_CASES")) {
        for (const QString& item : QString::fromLocal8Bit(only).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const std::string id = item.section(QLatin1Char(':'), 0, 0).trimmed().toStdString();
            const std::string march = item.section(QLatin1Char(':'), 1).trimmed().toStdString();
            for (const SweepCase& c : cases)
                if (c.id == id)
                    for (const SweepMarch& m : kSweepMarches)
                        if (march.empty() || march == m.name) runs.push_back({&c, &m});
        }
        return runs;
    }
    const bool full = kaw::testing::WholeSweep();
    std::map<std::string, std::vector<const SweepCase*>> groups;
    for (const SweepCase& c : cases) {
        if (full || c.exitClass == "named") {
            for (const SweepMarch& m : kSweepMarches) runs.push_back({&c, &m});
            continue;
        }
        groups[c.group].push_back(&c);
    }
    std::mt19937 draw(static_cast<unsigned>(kaw::testing::SweepSeed(0)));
    int n = 0;
    for (const auto& [name, members] : groups) {
        const SweepCase* c = members[draw() % members.size()];
        const SweepMarch* length = n++ % 6 == 0 ? &kSweepMarches[2] : &kSweepMarches[draw() % 2];
        runs.push_back({c, length});
        runs.push_back({c, &kSweepMarches[3]});
    }
    return runs;
}

PipeCase SweepPipe(const SweepCase& c, const SweepMarch& m) {
    PipeCase p = c.pipe;
    p.method = m.method;
    p.segments = m.steps;
    return p;
}

// A typed value as the window holds it: its single-precision digits.
std::string Number(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(x));
    return text;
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
    else
        std::snprintf(given, sizeof given, "pressure drop unknown, %.9g lbm/s, %s inlet %.9g F", p.flow, c.inlet.c_str(),
                      p.temperatureF);
    std::snprintf(text, sizeof text,
                  "KAW_SWEEP_CASES='%s:%s' | %s (MW %.7g, cp %.7g, Tc %.7g R, Pc %.7g psia, omega %.7g, mu %.7g + %.7g T(F) lbm/ft-s%s), "
                  "%s, %s%s, %s, %.9g in x %.9g ft, %s, exit %.9g psia, %s",
                  c.id.c_str(), m.name, c.gas.c_str(), double(f.MolecularWeight), double(f.SpecificHeatCoefficients[0]),
                  double(f.Tc), double(f.Pc), double(f.AcentricFactor), double(f.ViscosityCoefficients[0]),
                  double(f.ViscosityCoefficients[1]),
                  c.eos == "constant Z" ? (", Z " + Number(f.Z)).c_str() : "", c.eos.c_str(),
                  c.heat.c_str(), heat, given, p.diameterInches, p.lengthFeet, friction.c_str(), c.exit, m.name);
    return text;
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
    default: return "?";
    }
}

bool SweepVerdict::Failed() const {
    return std::any_of(std::begin(failed), std::end(failed), [](bool f) { return f; });
}

double SweepTolerance(const SweepCase& c, const SweepMarch& m) {
    const bool mach = m.method == pipe::kMachNumberMarch;
    const double base = (mach || m.steps < 50) ? 3e-3 : 1e-3;
    if (c.heat != "U-value") return base;
    // The step's error falls as 1/n over n equal segments. The Mach-number march's steps are far
    // from equal: from a low inlet Mach number its first steps of 0.01 take a good part of the
    // pipe each, where the mean of the losses falls short of the law's by more than the 1/n of
    // equal segments says (methane at Mach 0.11: 1.58 % on its own steps, 1.10 % as 7.1 equal
    // segments), and the reference gives that error for its own steps.
    return base + std::fabs(mach ? c.machHeatShare : c.heatShare * 20 / double(m.steps));
}

bool OrdinaryPipe(const SweepCase& c) { return !c.choked && c.exitShare <= 0.85; }

SweepVerdict Judge(const SweepCase& c, const SweepMarch& m, const CaseOutcome& r, std::optional<double> baseline) {
    SweepVerdict v;
    char text[300];
    auto fail = [&](SweepCheck check, const char* why) {
        v.failed[static_cast<int>(check)] = true;
        if (!v.why.empty()) v.why += "; ";
        v.why += why;
    };
    if (r.questions > 0) {
        std::snprintf(text, sizeof text, "%d questions (%s)", r.questions,
                      r.lines.isEmpty() ? "" : qPrintable(r.lines.back()));
        fail(SweepCheck::kQuestions, text);
    }
    if (r.messages > 0) {
        std::snprintf(text, sizeof text, "%d message boxes", r.messages);
        fail(SweepCheck::kMessages, text);
    }
    if (r.status != 0) {
        std::snprintf(text, sizeof text, "status %d: %s", r.status, qPrintable(r.lines.join(QLatin1Char(' '))));
        fail(SweepCheck::kFinished, text);
        return v;
    }
    v.chokeFree = c.byFlow && !c.choked && c.flowShare >= 0.99;
    if (r.choked != c.choked && !v.chokeFree) {
        std::snprintf(text, sizeof text, "%s, the reference %s (exit at %.5f of the choke)",
                      r.choked ? "choked" : "not choked", c.choked ? "chokes" : "does not", c.exitShare);
        fail(SweepCheck::kChoke, text);
    }
    v.tolerance = SweepTolerance(c, m);
    v.value = c.byFlow ? r.flow : r.inletStatic;
    v.deviation = v.value / c.value - 1;
    v.excludedDeviation = m.method == pipe::kMachNumberMarch && c.inletMach < 0.1;
    if (r.choked) {
        // The choke reported with the choke state: the sonic point of the flow, above the back
        // pressure when the pipe cannot reach it, below it when the exit lies past Mach 0.995.
        // That state is the flow's: of a given flow it hardly moves with the inlet pressure found,
        // but of a flow found it moves with that flow (the sonic pressure of an adiabatic pipe is
        // m sqrt(R T*/(k gc))/A). Where the flow's deviation is not checked, the choke state is
        // the reference's at the run's own flow.
        const double state = c.endPressure * (v.excludedDeviation && c.byFlow ? v.value / c.value : 1.0);
        const double allowed = std::max(0.01, (v.tolerance + 1e-4) * state);
        if (c.choked && !(std::fabs(r.exitStatic - state) <= allowed)) {
            std::snprintf(text, sizeof text, "choked with its exit at %.4f psia, the choke state is at %.4f (back "
                          "pressure %.4f)", r.exitStatic, state, c.exit);
            fail(SweepCheck::kExit, text);
        }
    } else if (!(std::fabs(r.exitStatic - c.exit) <= 0.01)) {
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
    const double reference = c.value;
    if (!v.excludedDeviation && !(std::fabs(v.deviation) <= v.tolerance)) {
        std::snprintf(text, sizeof text, "%s %.6g for %.6g (%+.3f %%, tolerance %.3f %%)",
                      c.byFlow ? "flow" : "inlet pressure", v.value, reference, 100 * v.deviation, 100 * v.tolerance);
        fail(SweepCheck::kDeviation, text);
    }
    if (baseline && !(std::fabs(v.value / *baseline - 1) <= 2e-4)) {
        std::snprintf(text, sizeof text, "%.7g where the committed result is %.7g (%+.4f %%)", v.value, *baseline,
                      100 * (v.value / *baseline - 1));
        fail(SweepCheck::kBaseline, text);
    }
    return v;
}

std::map<std::string, double> ReadSweepBaseline(const QString& path) {
    std::map<std::string, double> values;
    const std::vector<QStringList> rows = CsvRows(path, nullptr);
    for (size_t n = 1; n < rows.size(); ++n)
        if (rows[n].size() == 3) values[(rows[n][0] + QLatin1Char('|') + rows[n][1]).toStdString()] = rows[n][2].toDouble();
    return values;
}

}  // namespace kaw::compressible::test
