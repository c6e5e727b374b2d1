// The incompressible pipe engine over the input space the window accepts: every unknown, geometry
// and friction model with Newtonian, power-law and Bingham fluids, paper stocks, every unit of the
// window's lists, the fittings catalogue's coefficients, both signs, each case checked against the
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
// Every answer (outcome and the unknown's own lines) is compared with the committed answers of the
// build before (pipe_sweep_answers.tsv, platform/testing/SweepBaseline.h): a moved answer must have
// moved toward the reference, and the list of moved answers is printed.
//
// CI draws one case of each of the 455 groups (seed KAW_SWEEP_SEED, default 1); KAW_SWEEP=full runs
// all 4327; KAW_SWEEP_CASE=<row> runs the one row of the file that a failure names and prints the
// lines the engine gave. The summary gives per unknown and fluid the cases, the checks, the
// refusals, the failures, the largest residual as a share of its tolerance (and its row), the
// largest residual of the unknown's own lines beyond their printed rounding, and the time per
// solution (median and largest). The table of counts (platform/testing/SweepCoverage.h) gives the
// cases of each combination of unknown, geometry, friction model, fluid and input (the units and
// signs typed); the whole sweep fails on a combination that can be typed and holds no case.
#include "pipe/Solutions.h"

#include "core/RunTimeError.h"
#include "pipe/FittingLosses.h"
#include "pipe/FittingSelection.h"
#include "pipe/LossCatalog.h"
#include "platform/testing/SweepBaseline.h"
#include "shell/Numbers.h"
#include "fluids/SystemData.h"
#include "pipe/tests/PipeTestSupport.h"
#include "platform/testing/GeneratedSweep.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/SweepCoverage.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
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
    QFile file(QString::fromStdString(kaw::testing::SourceFile("pipe/tests/pipe_sweep_cases.csv")));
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
    for (const Row& r : rows) drawn.push_back(&r);
    return kaw::testing::DrawSweep(
        drawn, [](const Row* r) { return r->integer("group"); }, [](std::size_t) { return 1; }, kaw::testing::SweepSeed(1));
}

constexpr const char* kFrictionModels[] = {"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth",
                                           "Hazen-Williams Factor", "Explicit Friction Factor"};
constexpr const char* kGeometries[] = {"Cylindrical Pipe", "Cylindrical Annulus", "Noncylindrical Pipe", "Helical Tube"};
constexpr const char* kFluids[] = {"Newtonian", "Duffy", "Brecht-Heller", "power law", "Bingham"};
constexpr const char* kUnknowns[] = {"pressure drop", "flow", "friction", "diameter", "length"};

// What a user types, as the table of counts tells the cases apart: the unknown, the pipe, the
// friction model, the fluid, and the units and signs of the boxes (the design units; every box and
// output line in another unit of its list; a negative flow; a negative drop).
constexpr const char* kInputs[] = {"design", "all units", "-flow", "-drop"};

kaw::testing::SweepCoverage PipeCoverage() {
    const auto values = [](const auto& names) { return std::vector<std::string>(std::begin(names), std::end(names)); };
    kaw::testing::SweepCoverage cover("pipe", {{"unknown", values(kUnknowns)},
                                              {"geometry", values(kGeometries)},
                                              {"friction model", values(kFrictionModels)},
                                              {"fluid", values(kFluids)},
                                              {"input", values(kInputs)}});
    cover.Impossible([](const kaw::testing::CoverageCell& c) { return c[0] == "flow" && c[4] == "-flow"; },
                     "no flow is typed where the flow is the unknown");
    cover.Impossible([](const kaw::testing::CoverageCell& c) { return c[0] == "pressure drop" && c[4] == "-drop"; },
                     "no drop is typed where the drop is the unknown");
    return cover;
}

kaw::testing::CoverageCell CellOf(const Row& r) {
    const char* input = r.text("family") == QLatin1String("units") ? kInputs[1]
                        : r.text("flow").startsWith(QLatin1Char('-')) ? kInputs[2]
                        : r.text("dp").startsWith(QLatin1Char('-'))   ? kInputs[3]
                                                                      : kInputs[0];
    return {kUnknowns[r.integer("unknown")], kGeometries[r.integer("geometry")], kFrictionModels[r.integer("friction")],
            kFluids[r.integer("fluid")], input};
}

// The total K the fittings dialog shows for the fittings of a row ("B1001@90x2;C2201x1;A2/150/1.50x3": bends
// at an angle, catalogue entries, area changes of a kind, cone angle and area ratio, each times its
// quantity), on a pipe of the row's bore: each K as the dialog computes and shows it, read back from
// its text, and the total's text.
QString DialogTotalK(const QString& fittings, double boreInches) {
    const float d = static_cast<float>(boreInches / 12.0);
    float total = 0.0f;
    for (const QString& item : fittings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString what = item.section(QLatin1Char('x'), 0, 0);
        const int quantity = item.section(QLatin1Char('x'), 1).toInt();
        float k = 0.0f;
        if (what.startsWith(QLatin1Char('B'))) {
            k = CatalogFittingK(d, what.section(QLatin1Char('@'), 1).toFloat(), what.mid(1).section(QLatin1Char('@'), 0, 0).toInt());
        } else if (what.startsWith(QLatin1Char('C'))) {
            const int id = what.mid(1).toInt();
            k = ChosenFittingK(static_cast<FittingCategory>(id / 1000), FindLossRecord(id), d);
        } else {
            const QStringList a = what.mid(1).split(QLatin1Char('/'));
            k = AreaChangeDialogK(a[0].toInt(), a[1].toInt(), a[2].toFloat());
        }
        total = static_cast<float>(total + static_cast<float>(quantity) * kaw::shell::TextToSingle(LossKText(k)));
    }
    return LossTotalText(total);
}

// The window's inputs and the system data of a row.
PipeInputValues InputsOf(const Row& r) {
    kaw::pipe::test::ResetSystemData();
    fl::SystemDataRecord& system = fl::SystemData;
    system.LaminarFlowReynolds = static_cast<float>(r.value("reL"));
    system.TurbulentFlowReynolds = static_cast<float>(r.value("reT"));
    system.Density = static_cast<float>(r.value("rho"));
    system.DensityUnits = QStringLiteral("lbm/ft3");
    system.NonNewtonianCorrections = static_cast<int16_t>(r.integer("correction"));
    if (!r.text("temperatureUnit").isEmpty()) {
        system.Temperature = static_cast<float>(r.value("temperature"));
        system.TemperatureUnits = r.text("temperatureUnit");
    }
    fl::CViscosityModel& model = *system.ViscosityModel;
    model.SetViscosityModel(r.integer("fluid"));
    if (r.integer("fluid") != fl::kNewtonian) {
        model.PulpType = static_cast<int16_t>(r.integer("pulp"));
        // A Brecht & Heller stock has its consistency alone.
        for (int i = 1; i <= std::min(2, model.NumViscosityConstants()); ++i) {
            model.SetViscosityConstantUnits(i, r.text(i == 1 ? "c1Unit" : "c2Unit"));
            model.SetViscosityConstant(i, static_cast<float>(r.value(i == 1 ? "c1" : "c2")));
        }
    }

    PipeInputValues in;
    in.SetDesignOutputUnits();
    static constexpr struct {
        PipeOutputUnit unit;
        const char* column;
    } kOutputs[] = {{PipeOutputUnit::DeltaP, "outDP"},           {PipeOutputUnit::DeltaH, "outHead"},
                    {PipeOutputUnit::Velocity, "outVelocity"},   {PipeOutputUnit::VolFlow, "outVolFlow"},
                    {PipeOutputUnit::MassFlow, "outMassFlow"},   {PipeOutputUnit::Diameter, "outDiameter"},
                    {PipeOutputUnit::Length, "outLength"},       {PipeOutputUnit::Roughness, "outRoughness"}};
    for (const auto& o : kOutputs) in.SetOutputUnits(o.unit, r.text(o.column));
    in.SelectOption(PipeOption::Unknowns, r.integer("unknown")).SelectOption(PipeOption::Flow, r.integer("flowForm"));
    in.SelectOption(PipeOption::DP, r.integer("dpForm"));
    in.SetBox(PipeBox::Flow, r.text("flow")).SetCombo(PipeCombo::FlowUnits, r.text("flowUnit"));
    in.SetBox(PipeBox::DP, r.text("dp")).SetCombo(PipeCombo::DP, r.text("dpUnit"));
    in.SetBox(PipeBox::InnerDiameter, r.text("diameter")).SetCombo(PipeCombo::InnerDiameter, r.text("diameterUnit"));
    in.SetBox(PipeBox::NonCylinder1, r.text("nc1")).SetCombo(PipeCombo::NonCylinder1, r.text("nc1Unit"));
    in.SetBox(PipeBox::NonCylinder2, r.text("nc2")).SetCombo(PipeCombo::NonCylinder2, r.text("nc2Unit"));
    in.SetBox(PipeBox::Length, r.text("length")).SetCombo(PipeCombo::Length, r.text("lengthUnit"));
    in.SetBox(PipeBox::Density, r.text("density")).SetCombo(PipeCombo::DensityUnits, r.text("densityUnit"));
    in.SetBox(PipeBox::Viscosity, r.text("viscosity")).SetCombo(PipeCombo::ViscosityUnits, r.text("viscosityUnit"));
    in.SetCombo(PipeCombo::RoughnessType, QLatin1String(kFrictionModels[r.integer("friction")]), r.integer("friction"));
    in.SetBox(PipeBox::Roughness, r.text("roughness")).SetCombo(PipeCombo::RoughnessUnits, r.text("roughnessUnit"));
    in.SetCombo(PipeCombo::Geometry, QLatin1String(kGeometries[r.integer("geometry")]), r.integer("geometry"));
    in.SetCombo(PipeCombo::Material, "(Unspecified)");
    const QString fittings = r.text("fittings");
    in.SetBox(PipeBox::TotalLosses, fittings.isEmpty() ? r.text("k") : DialogTotalK(fittings, r.value("bore")));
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
    std::map<std::tuple<std::string, int, int>, Tally> tallies_;  // by family of cases, unknown and fluid
    kaw::testing::SweepBaseline baseline_{kaw::testing::SourceFile("pipe/tests/pipe_sweep_answers.tsv"), {1e-9, 1e-30}};

    // residual |slope ln(printed / reference)| within tolerance + |slope| x the printed rounding.
    void Check(const Row& r, Tally& t, const QStringList& lines, const char* label, double reference, double slope,
               double tolerance, bool echo = false) {
        const Printed p = Find(lines, label);
        ++t.checks;
        if (!p.found) {
            Fail(r, t, std::string("no line \"") + label + "\"", lines);
            return;
        }
        const double residual = p.value / reference > 0 ? std::fabs(slope * std::log(p.value / reference)) : HUGE_VAL;
        const double allowed = tolerance + std::fabs(slope) * p.RelativeRounding();
        Worst(t, residual / allowed, r);
        if (!echo) t.worstDeviation = std::max(t.worstDeviation, residual - std::fabs(slope) * p.RelativeRounding());
        if (!(residual <= allowed))
            Fail(r, t,
                 std::string(label) + " " + std::to_string(p.value) + ", reference " + std::to_string(reference) +
                     ": residual " + std::to_string(residual) + " > " + std::to_string(allowed),
                 lines);
    }

    // The row's answer (its outcome and the numbers of the unknown's own lines) against the committed
    // answers of the build before, with what the reference says of it.
    void Record(const Row& r, bool solved, const QString& error, const kaw::platform::testing::MessageRecorder& messages,
                const QStringList& lines) {
        static const std::vector<std::vector<const char*>> kLines = {
            {"Delta Pressure", "Delta Head"},
            {"Velocity", "Vol. Flow Rate", "Mass Flow Rate", "Reynolds Number"},
            {"Friction Factor", "Absolute Roughness", "Relative Roughness", "Hazen-Williams Factor"},
            {"Diameter"},
            {"Length"}};
        const int unknown = r.integer("unknown");
        kaw::testing::SweepAnswer answer;
        if (!error.isEmpty()) answer.outcome = "refused: " + error.toStdString();
        else if (!solved || messages.count() != 0)
            answer.outcome = "refused: " + (messages.count() ? messages.last().text : QStringLiteral("no result")).toStdString();
        else answer.outcome = "solved";
        if (answer.outcome == "solved")
            for (const char* label : kLines[unknown]) {
                const Printed p = Find(lines, label);
                answer.values.push_back(p.found ? p.value : std::nan(""));
            }
        kaw::testing::SweepReference reference;
        const QString expect = r.text("expect");
        if (expect == QLatin1String("ok")) reference.outcome = "solved";
        else if (expect == QLatin1String("noflow")) reference.outcome = std::string("refused: ") + kNoConvergenceMessage;
        else if (expect.startsWith(QLatin1String("error:"))) reference.outcome = "refused: " + expect.mid(6).toStdString();
        if (reference.outcome == "solved") {
            const double x = r.value("x"), rho = r.value("rho"), area = r.value("area");
            switch (unknown) {
            case kUnknownPressureDrop: reference.values = {x * r.value("perDP"), x * 144 / rho * r.value("perHead")}; break;
            case kUnknownFlow:
                reference.values = {x * r.value("perVelocity"), x * area * r.value("perVolFlow"),
                                    x * area * rho * r.value("perMassFlow"), r.value("re")};
                break;
            case kUnknownFriction: {
                const double eps = r.value("eps");
                reference.values = {x, eps > 0 ? eps / 12 * r.value("perRoughness") : std::nan(""),
                                    eps > 0 ? eps / r.value("bore") : std::nan(""), r.value("chw")};
                break;
            }
            case kUnknownDiameter: reference.values = {x / 12 * r.value("perDiameter")}; break;
            default: reference.values = {x * r.value("perLength")}; break;
            }
        }
        baseline_.Compare("row" + std::to_string(r.number), answer, reference);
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
        Tally& t = tallies_[{r.text("family").toStdString(), unknown, fluid}];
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
        Record(r, solved, error, messages, lines);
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

        if (!r.text("fittings").isEmpty()) {
            // The dialog's total of the catalogue's coefficients, against the reference's.
            ++t.checks;
            const QString shown = InputsOf(r).BoxText(PipeBox::TotalLosses);
            if (std::fabs(shown.toDouble() - r.value("kRef")) > 1e-6)
                Fail(r, t, "fittings total K " + shown.toStdString() + ", reference " + r.text("kRef").toStdString(), lines);
        }
        const double x = r.value("x"), slope = r.value("slope"), share = r.value("share"), tolF = r.value("tolF");
        const double rho = r.value("rho"), area = r.value("area");
        // Every printed line in its output unit: the reference's working value times the reference's
        // factor of the unit (kUnits: the tool's unit factors of 7 digits, several in one line, and its
        // inch of water 0.0361263 psi against the conventional 249.0889 Pa, 2.8E-5 apart).
        auto per = [&r](const char* column) { return r.value(column); };
        const double lawTolerance = share * tolF + std::fabs(1 - share) * r.value("tolK");
        constexpr double kSolverTolerance = 3e-4, kSingle = 2e-5, kUnits = 1e-4;
        switch (unknown) {
        case kUnknownPressureDrop:
            Check(r, t, lines, "Delta Pressure", x * per("perDP"), 1, lawTolerance + kSingle + kUnits);
            Check(r, t, lines, "Delta Head", x * 144 / rho * per("perHead"), 1, lawTolerance + kSingle + kUnits);
            break;
        case kUnknownFlow:
            Check(r, t, lines, "Velocity", x * per("perVelocity"), slope, lawTolerance + kSolverTolerance + kUnits);
            Check(r, t, lines, "Vol. Flow Rate", x * area * per("perVolFlow"), slope, lawTolerance + kSolverTolerance + kUnits);
            Check(r, t, lines, "Mass Flow Rate", x * area * rho * per("perMassFlow"), slope,
                  lawTolerance + kSolverTolerance + kUnits);
            Check(r, t, lines, "Reynolds Number", r.value("re"), slope, lawTolerance + kSolverTolerance);
            break;
        case kUnknownFriction: {
            Check(r, t, lines, "Friction Factor", x, share, kSingle + kUnits + (1 - share) * r.value("tolK"));
            // The roughness and the Hazen-Williams factor stand for the printed friction factor f':
            // put back into the exact Colebrook equation (at the case's Reynolds number) and into
            // the Hazen-Williams formula they must give f' within the difference of the tool's
            // forms (its Colebrook constants 1.14 and 9.35 shift 1/sqrt(f) by at most 0.01, its
            // Hazen-Williams coefficient 0.55 moves f by 0.09 %) and the rounding of both lines.
            const Printed f = Find(lines, "Friction Factor");
            if (!f.found || !(f.value > 0)) break;
            const double shift = std::log(f.value / x), fRounding = f.RelativeRounding();
            const double eps = r.value("eps"), dlnf = r.value("dlnfdeps"),
                         tol = 0.02 * std::sqrt(x) + fRounding + kSingle + kUnits;
            const Printed absolute = Find(lines, "Absolute Roughness"), relative = Find(lines, "Relative Roughness");
            ++t.checks;
            if (absolute.found != relative.found) {
                Fail(r, t, "one roughness line without the other", lines);
            } else if (!absolute.found) {
                if (dlnf * eps - shift > tol)
                    Fail(r, t, "no roughness line, reference roughness " + std::to_string(eps) + " in", lines);
            } else {
                // Both lines in inches of roughness: the relative one times the bore.
                const double bore = r.value("bore"), inch = 12 / per("perRoughness");
                const struct {
                    const char* label;
                    double inches, halfUnit;
                } printed[] = {{"Absolute Roughness", absolute.value * inch, absolute.halfUnit * inch},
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
            Check(r, t, lines, "Diameter", x / 12 * per("perDiameter"), slope, lawTolerance + kSolverTolerance + kUnits);
            break;
        default:
            Check(r, t, lines, "Length", x * per("perLength"), share, lawTolerance + kSingle + kUnits);
            break;
        }
        // The echo's friction factor and Reynolds number at the solved state, which lies off the
        // reference state by the solved value's own deviation: the Reynolds number varies as the
        // flow or as the bore (or its inverse), a friction factor at most as the fourth power of
        // the bore (a Bingham plastic's yield term at a given mass flow).
        static constexpr const char* kResultLabel[] = {"Delta Pressure", "Velocity", "Friction Factor", "Diameter", "Length"};
        static constexpr const char* kResultUnit[] = {"perDP", "perVelocity", "", "perDiameter", "perLength"};
        const Printed result = Find(lines, kResultLabel[unknown]);
        const bool offState = unknown == kUnknownFlow || unknown == kUnknownDiameter;
        const double reference = x * (unknown == kUnknownDiameter ? 1.0 / 12 : 1.0) * (offState ? per(kResultUnit[unknown]) : 1.0);
        const double shift = offState ? std::fabs(std::log(result.value / reference)) + result.RelativeRounding() : 0;
        if (unknown != kUnknownFriction && friction != kExplicitFrictionFactor)
            Check(r, t, lines, "Friction Factor", r.value("f"), 1, tolF + 4 * shift + kSingle + kUnits, true);
        if (unknown != kUnknownFlow)
            Check(r, t, lines, "Reynolds Number", r.value("re"), 1, shift + kSingle + kUnits, true);
    }

    void PrintSummary() const {
        std::printf("%-11s %-14s %-13s %6s %7s %9s %9s %14s %6s %13s %10s %9s\n", "cases of", "unknown", "fluid", "cases", "checks",
                    "refusals", "failures", "worst res/tol", "(row)", "worst dev.", "median ms", "max ms");
        for (const auto& [key, t] : tallies_) {
            std::vector<double> times = t.times;
            std::sort(times.begin(), times.end());
            std::printf("%-11s %-14s %-13s %6d %7d %9d %9d %14.3f %6d %13.2e %10.4f %9.3f\n", std::get<0>(key).c_str(),
                        kUnknowns[std::get<1>(key)], kFluids[std::get<2>(key)],
                        t.cases, t.checks, t.refusals, t.failures, t.worst, t.worstRow, t.worstDeviation,
                        times.empty() ? 0.0 : times[times.size() / 2], times.empty() ? 0.0 : times.back());
        }
    }
};

TEST_F(PipeSweep, EverySolvedValueMeetsTheReferenceAndEveryRefusalItsMessage) {
    QStringList header;
    const std::vector<Row> rows = ReadRows(header);
    ASSERT_EQ(rows.size(), 4327u) << "pipe/tests/pipe_sweep_cases.csv (KAW_SOURCE_DIR)";
    ASSERT_TRUE(LoadLossCatalogFile(QString::fromStdString(kaw::testing::SourceFile("data/LOSS.DAT"))));
    const std::vector<const Row*> drawn = Draw(rows);
    ASSERT_FALSE(drawn.empty());
    kaw::testing::SweepCoverage cover = PipeCoverage();
    for (const Row* r : drawn) {
        cover.Count(CellOf(*r));
        Run(*r);
    }
    PrintSummary();
    cover.Print(stdout);
    EXPECT_TRUE(cover.Undeclared().empty());
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(cover.EmptyCells(), 0) << "cells no case falls into:\n" << cover.EmptyList();
    }
    baseline_.Print(stdout);
    EXPECT_EQ(baseline_.MovedAway(), 0) << "answers moved away from the reference since the build before";
    EXPECT_EQ(baseline_.WriteIfAsked("The answers of pipe_sweep_test, one row of pipe_sweep_cases.csv a line: the outcome and the\n"
                                     "numbers of the unknown's own result lines, in their output units."),
              "");
}

}  // namespace
