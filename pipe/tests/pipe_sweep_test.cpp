// The incompressible pipe engine over the input space the window accepts: every unknown, geometry
// and friction model with Newtonian, power-law and Bingham fluids, each case checked against the
// independent reference of pipe_sweep_reference.py (pipe_sweep_cases.csv, its header says how the
// cases are drawn and how to regenerate them).
//
// Every solved value is put back into the forward Darcy-Weisbach relation: with s = d ln dP / d ln x
// of the reference loss at the reference state, a printed value x' of the unknown x leaves the
// residual |s ln(x'/x)| of the pressure drop, which must stay within the tolerance of the case's
// friction law (scaled by the friction's share of the loss) plus the rounding of the printed digits
// and of the solution's own stopping rule. The input echo's friction factor and Reynolds number are
// checked against the reference too; the friction unknown's roughness and Hazen-Williams lines by
// the friction factor they stand for. A refusal must be the one the case expects, with its text.
//
// CI draws one case of each of the 300 groups (seed KAW_SWEEP_SEED, default 1); KAW_SWEEP=full runs
// all 2400; KAW_SWEEP_CASE=<row> runs the one row of the file that a failure names and prints the
// lines the engine gave. The summary gives per unknown and fluid the cases, the checks, the
// refusals, the failures, the largest residual as a share of its tolerance (and its row), the
// largest residual of the unknown's own lines beyond their printed rounding, and the time per
// solution (median and largest).
#include "pipe/Solutions.h"

#include "core/RunTimeError.h"
#include "fluids/SystemData.h"
#include "pipe/tests/PipeTestSupport.h"
#include "platform/testing/MessageRecorder.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace kaw::pipe;
namespace fl = kaw::fluids;

namespace {

// One row of the reference file, by column name.
struct Row {
    int number = 0;  // line of the file (the header is line 1)
    QString line;
    QStringList fields;
    const QStringList* header = nullptr;
    QString text(const char* column) const { return fields.value(header->indexOf(QLatin1String(column))); }
    double value(const char* column) const { return text(column).toDouble(); }
    int integer(const char* column) const { return text(column).toInt(); }
};

std::vector<Row> ReadRows(QStringList& header) {
    QFile file(qEnvironmentVariable("KAW_SOURCE_DIR") + QStringLiteral("/pipe/tests/pipe_sweep_cases.csv"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    header = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(','));
    std::vector<Row> rows;
    for (int number = 2; !file.atEnd(); ++number) {
        Row r;
        r.number = number;
        r.line = QString::fromLatin1(file.readLine()).trimmed();
        r.fields = r.line.split(QLatin1Char(','));
        r.header = &header;
        rows.push_back(r);
    }
    return rows;
}

// The rows this run draws: all (KAW_SWEEP=full), the one named by KAW_SWEEP_CASE, or one of each group.
std::vector<const Row*> Draw(const std::vector<Row>& rows) {
    std::vector<const Row*> drawn;
    if (const QByteArray one = qgetenv("KAW_SWEEP_CASE"); !one.isEmpty()) {
        for (const Row& r : rows)
            if (r.number == one.toInt()) drawn.push_back(&r);
        return drawn;
    }
    if (qgetenv("KAW_SWEEP") == "full") {
        for (const Row& r : rows) drawn.push_back(&r);
        return drawn;
    }
    const QByteArray seed = qgetenv("KAW_SWEEP_SEED");
    std::mt19937 pick(seed.isEmpty() ? 1u : static_cast<unsigned>(seed.toUInt()));
    std::map<int, std::vector<const Row*>> groups;
    for (const Row& r : rows) groups[r.integer("group")].push_back(&r);
    for (auto& [group, members] : groups)
        drawn.push_back(members[std::uniform_int_distribution<size_t>(0, members.size() - 1)(pick)]);
    return drawn;
}

constexpr const char* kFrictionModels[] = {"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth",
                                           "Hazen-Williams Factor", "Explicit Friction Factor"};
constexpr const char* kGeometries[] = {"Cylindrical Pipe", "Cylindrical Annulus", "Noncylindrical Pipe", "Helical Tube"};
constexpr const char* kFlowUnits[] = {"feet/sec", "ft3/sec", "lbm/sec"};
constexpr const char* kFluids[] = {"Newtonian", "", "", "power law", "Bingham"};
constexpr const char* kUnknowns[] = {"pressure drop", "flow", "friction", "diameter", "length"};

// The window's inputs and the system data of a row.
PipeInputValues InputsOf(const Row& r) {
    kaw::pipe::test::ResetSystemData();
    fl::SystemDataRecord& system = fl::SystemData;
    system.LaminarFlowReynolds = static_cast<float>(r.value("reL"));
    system.TurbulentFlowReynolds = static_cast<float>(r.value("reT"));
    system.Density = static_cast<float>(r.value("density"));
    system.DensityUnits = QStringLiteral("lbm/ft3");
    fl::CViscosityModel& model = *system.ViscosityModel;
    model.SetViscosityModel(r.integer("fluid"));
    if (r.integer("fluid") != fl::kNewtonian) {
        model.SetViscosityConstantUnits(1, r.text("c1Unit"));
        model.SetViscosityConstantUnits(2, r.text("c2Unit"));
        model.SetViscosityConstant(1, static_cast<float>(r.value("c1")));
        model.SetViscosityConstant(2, static_cast<float>(r.value("c2")));
    }

    PipeInputValues in;
    in.SetDesignOutputUnits();
    const int flowForm = r.integer("flowForm");
    in.SelectOption(PipeOption::Unknowns, r.integer("unknown")).SelectOption(PipeOption::Flow, flowForm);
    in.SelectOption(PipeOption::DP, r.integer("dpForm"));
    in.SetBox(PipeBox::Flow, r.text("flow")).SetCombo(PipeCombo::FlowUnits, QLatin1String(kFlowUnits[flowForm]));
    in.SetBox(PipeBox::DP, r.text("dp")).SetCombo(PipeCombo::DP, r.integer("dpForm") == 0 ? "feet" : "psid");
    in.SetBox(PipeBox::InnerDiameter, r.text("diameter")).SetCombo(PipeCombo::InnerDiameter, "inches");
    in.SetBox(PipeBox::NonCylinder1, r.text("nc1")).SetCombo(PipeCombo::NonCylinder1, r.text("nc1Unit"));
    in.SetBox(PipeBox::NonCylinder2, r.text("nc2")).SetCombo(PipeCombo::NonCylinder2, r.text("nc2Unit"));
    in.SetBox(PipeBox::Length, r.text("length")).SetCombo(PipeCombo::Length, "feet");
    in.SetBox(PipeBox::Density, r.text("density")).SetCombo(PipeCombo::DensityUnits, "lbm/ft3");
    in.SetBox(PipeBox::Viscosity, r.text("viscosity")).SetCombo(PipeCombo::ViscosityUnits, "centipoise");
    in.SetCombo(PipeCombo::RoughnessType, QLatin1String(kFrictionModels[r.integer("friction")]), r.integer("friction"));
    in.SetBox(PipeBox::Roughness, r.text("roughness")).SetCombo(PipeCombo::RoughnessUnits, r.text("roughnessUnit"));
    in.SetCombo(PipeCombo::Geometry, QLatin1String(kGeometries[r.integer("geometry")]), r.integer("geometry"));
    in.SetCombo(PipeCombo::Material, "(Unspecified)");
    in.SetBox(PipeBox::TotalLosses, r.text("k"));
    return in;
}

// A printed result: its value and half a unit of its last digit.
struct Printed {
    bool found = false;
    double value = 0, halfUnit = 0;
    double RelativeRounding() const { return value != 0 ? halfUnit / std::fabs(value) : 1; }
};
Printed Find(const QStringList& lines, const char* label) {
    const QString start = QStringLiteral("  ") + QLatin1String(label) + QStringLiteral(" = ");
    for (const QString& l : lines) {
        if (!l.startsWith(start)) continue;
        const QString number = l.mid(start.size()).section(QLatin1Char(' '), 0, 0);
        Printed p;
        p.found = true;
        p.value = number.toDouble();
        const int e = number.indexOf(QLatin1Char('E'));
        const QString mantissa = e >= 0 ? number.left(e) : number;
        const int point = mantissa.indexOf(QLatin1Char('.'));
        const int decimals = point >= 0 ? int(mantissa.size() - point - 1) : 0;
        p.halfUnit = 0.5 * std::pow(10.0, (e >= 0 ? number.mid(e + 1).toInt() : 0) - decimals);
        return p;
    }
    return {};
}

struct Tally {
    int cases = 0, checks = 0, refusals = 0, failures = 0;
    double worst = 0;             // largest residual / tolerance
    int worstRow = 0;             // its row of the file
    double worstDeviation = 0;    // largest residual of the unknown's lines beyond their printed rounding
    std::vector<double> times;    // ms per solution
};

class PipeSweep : public ::testing::Test {
protected:
    std::map<std::pair<int, int>, Tally> tallies_;  // by unknown and fluid

    // residual |slope ln(printed / reference)| within tolerance + |slope| x the printed rounding.
    void Check(const Row& r, Tally& t, const QStringList& lines, const char* label, double reference, double slope,
               double tolerance, bool echo = false) {
        const Printed p = Find(lines, label);
        ++t.checks;
        if (!p.found) {
            Fail(r, t, std::string("no line \"") + label + "\"", lines);
            return;
        }
        const double residual = p.value > 0 && reference > 0 ? std::fabs(slope * std::log(p.value / reference)) : HUGE_VAL;
        const double allowed = tolerance + std::fabs(slope) * p.RelativeRounding();
        Worst(t, residual / allowed, r);
        if (!echo) t.worstDeviation = std::max(t.worstDeviation, residual - std::fabs(slope) * p.RelativeRounding());
        if (!(residual <= allowed))
            Fail(r, t,
                 std::string(label) + " " + std::to_string(p.value) + ", reference " + std::to_string(reference) +
                     ": residual " + std::to_string(residual) + " > " + std::to_string(allowed),
                 lines);
    }

    static void Worst(Tally& t, double share, const Row& r) {
        if (share > t.worst) t.worst = share, t.worstRow = r.number;
    }

    void Fail(const Row& r, Tally& t, const std::string& what, const QStringList& lines) {
        ++t.failures;
        ADD_FAILURE() << "row " << r.number << " (" << kUnknowns[r.integer("unknown")] << ", "
                      << kGeometries[r.integer("geometry")] << ", " << kFrictionModels[r.integer("friction")] << ", "
                      << kFluids[r.integer("fluid")] << "): " << what << "\n  inputs: " << r.line.toStdString()
                      << "\n  replay: KAW_SWEEP_CASE=" << r.number << "\n  " << lines.join(QStringLiteral("\n  ")).toStdString();
    }

    void Run(const Row& r) {
        const int unknown = r.integer("unknown"), fluid = r.integer("fluid"), friction = r.integer("friction");
        Tally& t = tallies_[{unknown, fluid}];
        ++t.cases;
        const PipeInputValues in = InputsOf(r);
        kaw::platform::testing::MessageRecorder messages;
        QStringList lines;
        bool solved = false;
        QString error;
        const auto start = std::chrono::steady_clock::now();
        try {
            SetUpCalculationPipe(in);
            solved = SolveSelectedUnknown(in, lines);
        } catch (const kaw::RunTimeError& e) {
            error = QString::fromStdString(e.what());
        }
        t.times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!qgetenv("KAW_SWEEP_CASE").isEmpty())  // a replay shows what the engine gave
            std::printf("%s\n%s\n", r.line.toLatin1().constData(), lines.join(QLatin1Char('\n')).toLatin1().constData());

        const QString expect = r.text("expect");
        const bool noFlow = !solved && error.isEmpty() && messages.count() == 1 &&
                            messages.last().text == QLatin1String(kNoConvergenceMessage) && lines.isEmpty();
        if (expect.startsWith(QLatin1String("error:"))) {
            ++t.refusals;
            if (error != expect.mid(6))
                Fail(r, t, "expected the error " + expect.mid(6).toStdString() + ", got " + error.toStdString(), lines);
            return;
        }
        if (expect == QLatin1String("noflow") || (expect == QLatin1String("either") && noFlow)) {
            ++t.refusals;
            if (!noFlow) Fail(r, t, "expected \"" + std::string(kNoConvergenceMessage) + "\" alone", lines);
            return;
        }
        if (!error.isEmpty() || !solved || messages.count() != 0) {
            const QString why = !error.isEmpty() ? error : messages.count() ? messages.last().text : QStringLiteral("false");
            Fail(r, t, "no result: " + why.toStdString(), lines);
            return;
        }

        const double x = r.value("x"), slope = r.value("slope"), share = r.value("share"), tolF = r.value("tolF");
        const double rho = r.value("density"), area = r.value("area");
        const double lawTolerance = share * tolF;
        constexpr double kSolverTolerance = 3e-4, kSingle = 2e-5;
        switch (unknown) {
        case kUnknownPressureDrop:
            Check(r, t, lines, "Delta Pressure", x, 1, lawTolerance + kSingle);
            Check(r, t, lines, "Delta Head", x * 144 / rho, 1, lawTolerance + kSingle);
            break;
        case kUnknownFlow:
            Check(r, t, lines, "Velocity", x, slope, lawTolerance + kSolverTolerance);
            Check(r, t, lines, "Vol. Flow Rate", x * area, slope, lawTolerance + kSolverTolerance);
            Check(r, t, lines, "Mass Flow Rate", x * area * rho, slope, lawTolerance + kSolverTolerance);
            Check(r, t, lines, "Reynolds Number", r.value("re"), slope, lawTolerance + kSolverTolerance);
            break;
        case kUnknownFriction: {
            Check(r, t, lines, "Friction Factor", x, share, kSingle);
            // The roughness and the Hazen-Williams factor stand for the printed friction factor f':
            // put back into the exact Colebrook equation (at the case's Reynolds number) and into
            // the Hazen-Williams formula they must give f' within the difference of the tool's
            // forms (its Colebrook constants 1.14 and 9.35 shift 1/sqrt(f) by at most 0.01, its
            // Hazen-Williams coefficient 0.55 moves f by 0.09 %) and the rounding of both lines.
            const Printed f = Find(lines, "Friction Factor");
            if (!f.found || !(f.value > 0)) break;
            const double shift = std::log(f.value / x), fRounding = f.RelativeRounding();
            const double eps = r.value("eps"), dlnf = r.value("dlnfdeps"), tol = 0.02 * std::sqrt(x) + fRounding + kSingle;
            const Printed absolute = Find(lines, "Absolute Roughness"), relative = Find(lines, "Relative Roughness");
            ++t.checks;
            if (absolute.found != relative.found) {
                Fail(r, t, "one roughness line without the other", lines);
            } else if (!absolute.found) {
                if (dlnf * eps - shift > tol)
                    Fail(r, t, "no roughness line, reference roughness " + std::to_string(eps) + " in", lines);
            } else {
                // Both lines in inches of roughness: the relative one times the bore.
                const double bore = r.value("diameter");
                const struct {
                    const char* label;
                    double inches, halfUnit;
                } printed[] = {{"Absolute Roughness", absolute.value, absolute.halfUnit},
                               {"Relative Roughness", relative.value * bore, relative.halfUnit * bore}};
                for (const auto& p : printed) {
                    const double residual = std::fabs(dlnf * (p.inches - eps) - shift);
                    const double allowed = tol + std::fabs(dlnf) * p.halfUnit;
                    Worst(t, residual / allowed, r);
                    if (!(residual <= allowed))
                        Fail(r, t, std::string(p.label) + " " + std::to_string(p.inches) + " in, reference " + std::to_string(eps) + " in",
                             lines);
                }
            }
            const Printed c = Find(lines, "Hazen-Williams Factor");
            ++t.checks;
            if (!c.found || !(c.value > 0)) {
                Fail(r, t, "no Hazen-Williams factor", lines);
            } else {
                // C varies as f^-0.54.
                const double residual = std::fabs(std::log(c.value / r.value("chw")) / -0.54 - shift);
                const double allowed = 1.5e-3 + fRounding + c.RelativeRounding() / 0.54 + kSingle;
                Worst(t, residual / allowed, r);
                if (!(residual <= allowed))
                    Fail(r, t, "Hazen-Williams Factor " + std::to_string(c.value) + ", reference " + std::to_string(r.value("chw")) +
                                   " at the reference friction factor",
                         lines);
            }
            break;
        }
        case kUnknownDiameter:
            Check(r, t, lines, "Diameter", x, slope, lawTolerance + kSolverTolerance);
            break;
        default:
            Check(r, t, lines, "Length", x, share, lawTolerance + kSingle);
            break;
        }
        // The echo's friction factor and Reynolds number at the solved state, which lies off the
        // reference state by the solved value's own deviation: the Reynolds number varies as the
        // flow or as the bore (or its inverse), a friction factor at most as the fourth power of
        // the bore (a Bingham plastic's yield term at a given mass flow).
        static constexpr const char* kResultLabel[] = {"Delta Pressure", "Velocity", "Friction Factor", "Diameter", "Length"};
        const Printed result = Find(lines, kResultLabel[unknown]);
        const bool offState = unknown == kUnknownFlow || unknown == kUnknownDiameter;
        const double shift = offState ? std::fabs(std::log(result.value / x)) + result.RelativeRounding() : 0;
        if (unknown != kUnknownFriction && friction != kExplicitFrictionFactor)
            Check(r, t, lines, "Friction Factor", r.value("f"), 1, tolF + 4 * shift + kSingle, true);
        if (unknown != kUnknownFlow)
            Check(r, t, lines, "Reynolds Number", r.value("re"), 1, shift + kSingle, true);
    }

    void PrintSummary() const {
        std::printf("%-14s %-10s %6s %7s %9s %9s %14s %6s %13s %10s %9s\n", "unknown", "fluid", "cases", "checks", "refusals",
                    "failures", "worst res/tol", "(row)", "worst dev.", "median ms", "max ms");
        for (const auto& [key, t] : tallies_) {
            std::vector<double> times = t.times;
            std::sort(times.begin(), times.end());
            std::printf("%-14s %-10s %6d %7d %9d %9d %14.3f %6d %13.2e %10.4f %9.3f\n", kUnknowns[key.first], kFluids[key.second],
                        t.cases, t.checks, t.refusals, t.failures, t.worst, t.worstRow, t.worstDeviation,
                        times.empty() ? 0.0 : times[times.size() / 2], times.empty() ? 0.0 : times.back());
        }
    }
};

TEST_F(PipeSweep, EverySolvedValueMeetsTheReferenceAndEveryRefusalItsMessage) {
    QStringList header;
    const std::vector<Row> rows = ReadRows(header);
    ASSERT_EQ(rows.size(), 2400u) << "pipe/tests/pipe_sweep_cases.csv (KAW_SOURCE_DIR)";
    const std::vector<const Row*> drawn = Draw(rows);
    ASSERT_FALSE(drawn.empty());
    for (const Row* r : drawn) Run(*r);
    PrintSummary();
}

}  // namespace
