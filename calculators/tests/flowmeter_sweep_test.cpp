// The flow-meter sizer's generated sweep: meter runs over the whole input space the window takes
// (every element, taps and convergent; liquid and gas, the gas factor at either tap; thermal
// expansion of either sign; every unknown; every unit of every unit list), entered into the window
// and calculated, held against an independent reference (python3-fluids and the published
// equations, calculators/tests/flowmeter_sweep_reference.py, committed as flowmeter_sweep_cases.csv)
// and against the answers of the build before the last change (flowmeter_sweep_answers.tsv).
//
// Each run must show a result within the reference's tolerance, with exactly the range warnings
// its values call for and its texts in the result units chosen, or refuse with the one message
// its inputs call for: a design flow above the throat's critical (choked) flow or above the
// largest flow any throat passes (the thermal factor or the discharge coefficient turning it
// down), a differential beyond the critical one, a throat whose thermal factor or discharge
// coefficient is not positive, a throat not smaller than the pipe; and where the sizer's fixed-
// point passes settle slowly or no root exists, at most "Loop did not Converge". No result shows
// a C that is not positive. Every result's flow curve follows the reference too, in the engine and
// in the table the window shows, and no run shows a message twice. Every answer that moved since
// the committed ones is judged against the reference and must have moved toward it. The runs are
// counted into a table over what a person chooses (meter, fluid, thermal sign, unknown, the
// unit-system choice), and the whole sweep fails on an empty cell of it.
// CI draws one run of every group; KAW_SWEEP=full runs them all, KAW_SWEEP_SEED=<n>
// draws another sample, KAW_SWEEP_BASELINE_OUT=<file> writes this run's answers. A failing run
// prints its row of the table, which replays it.
#include "calculators/tests/ZidWindowFixture.h"
#include "platform/Grid.h"
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"
#include "platform/testing/SweepTable.h"

#include "units/ConversionFactors.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

namespace kaw::calculators::testing {
namespace {

using Row = kaw::testing::SweepRow;
using kaw::testing::SweepAnswer;
using kaw::testing::SweepReference;

double Number(const QString& text) { return QString(text).remove(u',').toDouble(); }
double Field(const Row& r, const char* name) { return r.at(QString::fromLatin1(name)).toDouble(); }
bool Has(const Row& r, const char* name) { return !r.at(QString::fromLatin1(name)).isEmpty(); }
// The unit-system choice a run is entered under (a table without the column: Both).
QString UnitChoice(const Row& r) {
    const auto it = r.find(QStringLiteral("units"));
    return it == r.end() || it->second.isEmpty() ? QStringLiteral("both") : it->second;
}
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
double FieldOrNone(const Row& r, const char* name) { return Has(r, name) ? Field(r, name) : kNone; }

// The number that follows `prefix` in a message (thousands grouped, possibly in E format, up to
// the blank or the punctuation after it).
double NumberAfter(const QString& text, const QString& prefix) {
    const QString rest = text.mid(prefix.size());
    QString number = rest.left(rest.indexOf(u' '));
    while (!number.isEmpty() && !number.back().isDigit()) number.chop(1);
    return Number(number);
}

constexpr const char* kNotConverged = "Loop did not Converge.  Please check your input variables";
const QString kChokedFlow = QStringLiteral("The flow exceeds the critical (choked) flow of the throat, ");
const QString kChokedDifferential = QStringLiteral("The differential exceeds the critical (choked) differential of the throat, ");
const QString kLargestFlow = QStringLiteral("The flow exceeds the largest flow of any throat at this differential, ");
const QString kCoefficientFlow = QStringLiteral("The flow exceeds the largest flow of any throat at this Reynolds number, ");
const QString kThermalFactor = QStringLiteral("The thermal-expansion factor of the throat is not positive, Fa = ");
const QString kNegativeCoefficient = QStringLiteral("The discharge coefficient of the throat is not positive, C = ");
const QString kAtMost = QStringLiteral(" the throat passes at most ");
constexpr const char* kWideThroat = "Throat ID must be less than Pipe ID";

// How far the sizer may lie from the reference. The flow constant 358.9268 lies 4.2e-6 above the
// flow equation with 27.73 in of water per psi; the unit factors are single precision and given
// to seven digits ("atm" 2.1e-6 above 101325 Pa); the unknowns settle to 1e-7 (beta, hw) and 1e-5
// of the flow between two passes; the curve's points to 1e-3 of their flow.
constexpr double kBetaTolerance = 5e-6;         // relative
constexpr double kDifferentialTolerance = 2e-5; // relative
constexpr double kFlowTolerance = 3e-5;         // relative
constexpr double kFactorTolerance = 2e-6;       // C, Fa, Y absolute
constexpr double kReynoldsTolerance = 3e-5;     // relative
constexpr double kCurveTolerance = 2e-3;        // relative
constexpr double kCriticalTolerance = 2e-4;     // relative, of the value in a message

// The answers of the build before a change: a value moved beyond 1e-7 of itself is listed (the
// sizer's passes settle beta and hw to 1e-7, its captions show six decimals).
constexpr kaw::testing::SweepRounding kAnswerRounding{1e-7, 1e-12};

// What the runs of one kind of element and unknown met: outcome counts and the time they took.
struct Tally {
    int runs = 0, results = 0, choked = 0, largest = 0, thermal = 0, wide = 0, notConverged = 0, otherRefusals = 0,
        failed = 0, warnings = 0;
    double seconds = 0;
};

// One check of the sweep: the runs it judged, those it failed, its largest deviation.
struct CheckTally {
    int checked = 0, failed = 0;
    double largest = 0;
};

// The outcome of a run in the baseline's words.
std::string OutcomeOf(const QStringList& texts, bool converged) {
    if (converged) return "solved";
    if (texts.isEmpty()) return "no result";
    const QString& m = texts.last();
    if (m.startsWith(kChokedFlow)) return "choked: flow";
    if (m.startsWith(kChokedDifferential)) return "choked: differential";
    if (m.startsWith(kLargestFlow)) return "refused: largest flow";
    if (m.startsWith(kCoefficientFlow)) return "refused: coefficient's largest flow";
    if (m.startsWith(kThermalFactor)) return "refused: thermal factor";
    if (m.startsWith(kNegativeCoefficient)) return "refused: discharge coefficient";
    return "refused: " + m.toStdString();
}

// What the reference says of a run's outcome. Where the run lies within rounding of a border
// between two outcomes, either: its own, or a result for a refusal (any refusal for a result);
// where the throat of its result is too near the pipe for the sizer's single-precision factors, a
// result or a refusal.
std::string ReferenceOutcome(const Row& r) {
    const QString outcome = r.at("outcome");
    std::string own = "refused";
    if (outcome == "result") own = "solved";
    if (outcome == "choked") own = "choked";
    if (outcome == "largest") own = "refused: largest flow";
    if (outcome == "coefficient")
        own = r.at("analysis") == "throat" ? "refused: coefficient's largest flow" : "refused: discharge coefficient";
    if (outcome == "fa") own = "refused: thermal factor";
    if (outcome == "wide") own = std::string("refused: ") + kWideThroat;
    if (r.at("singular") == "1") return "solved|refused";
    if (r.at("border") == "1") return own == "solved" ? "solved|choked|refused" : own + "|solved";
    return own;
}

// The reference's values of a refusal's quoted ones, by the outcome: the critical differential
// and flow, the largest flow, the factor or coefficient that is not positive.
std::vector<double> ReferenceQuoted(const Row& r, const std::string& outcome) {
    if (outcome == "choked: differential") return {FieldOrNone(r, "crit_dp"), FieldOrNone(r, "crit_qm")};
    if (outcome == "refused: thermal factor") return {FieldOrNone(r, "fa")};
    if (outcome == "refused: discharge coefficient") return {FieldOrNone(r, "c")};
    return {FieldOrNone(r, "crit_qm")};
}

// The table of counts over what a person chooses and types: the meter (element and taps), the
// fluid (liquid; gas, with the expansion factor at the upstream or the downstream tap or without
// it), thermal expansion off or on with the sign of (aPE - aP) (T - 70 F) (negative: the thermal
// factor turns the throats' flow down), the unknown, and the unit-system choice of the Options
// menu the run is entered under. Every cell can be drawn.
kaw::testing::SweepCoverage FlowMeterCoverage() {
    return kaw::testing::SweepCoverage(
        "flowmeter", {{"meter", {"nozzle wall", "orifice corner", "orifice radius", "orifice flange", "venturi fabricated",
                                 "venturi machined", "venturi roughcast"}},
                      {"fluid", {"liquid", "gas", "gas Y up", "gas Y down"}},
                      {"thermal", {"off", "dA dT >= 0", "dA dT < 0"}},
                      {"unknown", {"throat", "dp", "flow"}},
                      {"units", {"both", "english", "si"}}});
}

// A run's cell: the thermal sign from the typed temperature and coefficients (per deg. F).
kaw::testing::CoverageCell CoverageCellOf(const Row& r) {
    std::string thermal = "off";
    if (r.at("te") == "1") {
        auto perF = [&](const char* column) {
            const QString unit = r.at(QString::fromLatin1(column));
            return unit.endsWith("deg. C") || unit.endsWith("deg. K") ? 1 / 1.8 : 1.0;
        };
        const double t = Field(r, "temp");
        const QString tu = r.at("temp_u");
        const double fahrenheit = tu == "deg. C" ? t * 1.8 + 32 : tu == "deg. K" ? t * 1.8 - 459.67 : tu == "deg. R" ? t - 459.67 : t;
        const double s = (Field(r, "ape") * perF("ape_u") - Field(r, "ap") * perF("ap_u")) * (fahrenheit - 70);
        thermal = s < 0 ? "dA dT < 0" : "dA dT >= 0";
    }
    const QString fluid = r.at("fluid") == "liquid" ? QStringLiteral("liquid")
                          : r.at("ge") != "1"       ? QStringLiteral("gas")
                                                    : "gas Y " + r.at("ref");
    return {(r.at("element") + u' ' + r.at("taps")).toStdString(), fluid.toStdString(), thermal,
            r.at("analysis").toStdString(), UnitChoice(r).toStdString()};
}

class FlowMeterSweep : public ZidWindow {
protected:
    void SetUp() override {
        ZidWindow::SetUp();
        menu("MNU_OptionsBoth");  // every unit listed
    }

    void Select(const char* list, const QString& text) {
        platform::ComboBox* c = this->list(QString::fromLatin1(list));
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << list << " lists no " << qPrintable(text);
        if (c->ListIndex() != i) c->SetListIndex(i);
    }
    // Selects the row's unit in the list where the row names one.
    void SelectUnit(const char* list, const Row& r, const char* column) {
        if (Has(r, column)) Select(list, r.at(QString::fromLatin1(column)));
    }
    void Enter(const char* box, const QString& text) { this->box(QString::fromLatin1(box))->setText(text); }

    // Enters the run as a person would set the window up, then clicks Calculate: the unit-system
    // choice first (its lists then offer only its units), the analysis, the element and so on.
    void EnterAndCalculate(const Row& r) {
        const QString units = UnitChoice(r);
        const char* choice = units == "english" ? "MNU_OptionsEnglishUnits" : units == "si" ? "MNU_OptionsSIUnits" : "MNU_OptionsBoth";
        if (!item(QString::fromLatin1(choice))->isChecked()) menu(choice);
        menu("MNU_EditClear");
        const QString analysis = r.at("analysis");
        menu(analysis == "throat" ? "MNU_AnalysisThroat" : analysis == "dp" ? "MNU_AnalysisPressureDrop" : "MNU_AnalysisFlowRate");
        static const std::map<QString, QString> kElement = {
            {"nozzle", "Nozzle (Long Radius)"}, {"orifice", "Orifice (Thin, Concentric)"}, {"venturi", "Venturi (Classical)"}};
        static const std::map<QString, QString> kTaps = {
            {"wall", "Wall Taps"}, {"corner", "Corner Taps"}, {"radius", "D and D/2 (Radius) Taps"},
            {"flange", "Flange Taps"}, {"fabricated", "Fabricated Convergent"},
            {"machined", "Machined Convergent"}, {"roughcast", "Rough Cast Convergent"}};
        Select("FlowElementType", kElement.at(r.at("element")));
        Select("FEConfiguration", kTaps.at(r.at("taps")));
        const bool gas = r.at("fluid") == "gas";
        Select("FluidTypeOptions", gas ? "Gas" : "Liquid");
        if (gas && r.at("ge") == "1") {
            child<QCheckBox>("GECheck")->setChecked(true);
            if (r.at("ref") == "down") child<QRadioButton>("DownStreamOption")->setChecked(true);
            SelectUnit("PressureUnits", r, "pressure_u");
            Enter("TXT_Pressure", r.at("pressure"));
            Enter("TXT_SpecificHeatRatio", r.at("kappa"));
        }
        if (r.at("te") == "1") {
            child<QCheckBox>("TECheck")->setChecked(true);
            SelectUnit("TempUnits", r, "temp_u");
            SelectUnit("PipeCoefTEUnits", r, "ap_u");
            SelectUnit("ElementCoefTEUnits", r, "ape_u");
            Enter("TXT_Temp", r.at("temp"));
            Enter("TXT_PipeCoefTE", r.at("ap"));
            Enter("TXT_ElementCoefTE", r.at("ape"));
        }
        SelectUnit("PipeIDUnits", r, "pipe_u");
        SelectUnit("DensityUnits", r, "density_u");
        SelectUnit("ViscosityUnits", r, "viscosity_u");
        SelectUnit("dReturnUnits", r, "dret_u");
        SelectUnit("DPOutUnits", r, "dpout_u");
        SelectUnit("MassFlowOutUnits", r, "mout_u");
        SelectUnit("VolFlowOutUnits", r, "vout_u");
        Enter("TXT_PipeID", r.at("pipe"));
        Enter("TXT_Density", r.at("density"));
        Enter("TXT_Viscosity", r.at("viscosity"));
        if (analysis != "flow") {
            const bool mass = r.at("flow_kind") == "mass";
            SelectUnit(mass ? "MaxFlowUnits" : "MaxVolFlowUnits", r, "flow_u");
            Enter(mass ? "TXT_MaxFlow" : "TXT_MaxVolFlow", r.at("flow"));
        }
        if (analysis != "dp") {
            SelectUnit("MaxDPUnits", r, "dp_u");
            Enter("TXT_MaxDP", r.at("dp"));
        }
        if (analysis != "throat") {
            SelectUnit("dInputUnits", r, "throat_u");
            Enter("TXT_dInput", r.at("throat"));
        }
        messages.clear();
        button("CalcBoreButton")->click();
    }

    // The engine's own result for the inputs the window converted (full precision).
    SizerRunResult EngineResult(SizerAnalysis analysis) const {
        const SizerResultUnits units{list("dReturnUnits")->currentText(), list("DPOutUnits")->currentText(),
                                     list("MassFlowOutUnits")->currentText(), list("VolFlowOutUnits")->currentText()};
        switch (analysis) {
        case saThroatID: return SizeThroat(w->WorkingInputs(), w->Selections(), units);
        case saPressureDrop: return SolveElementPressureDrop(w->WorkingInputs(), w->Selections(), units);
        default: return SolveElementFlowRate(w->WorkingInputs(), w->Selections(), units);
        }
    }

    // The flow column of the window's curve table of 10 points, rows 5 and 10, as Flow Curve
    // shows it (the curve kind chosen first in the unknown flow); empty when no table shows.
    std::vector<double> CurveTableFlows(const Row& r) {
        if (r.at("analysis") == "flow")
            Select("FlowType", r.at("curve") == "mass" ? "Mass Flow Curve" : "Volumetric Flow Curve");
        Enter("NInput", QStringLiteral("10"));
        button("CurveButton")->click();
        std::vector<double> flows;
        if (const ZID_FlowGridForm* grid = FlowGridForm())
            if (grid->FlowCurveGrid()->Rows() == 11)
                flows = {Number(grid->FlowCurveGrid()->Text(5, 2)), Number(grid->FlowCurveGrid()->Text(10, 2))};
        UnloadFlowCurveWindows();
        return flows;
    }

    // The flow curve of 10 points of the result on screen, from the captions as the curve window
    // takes them.
    FlowCurveResult CurveOfResult() const {
        FlowCurveInputs curve;
        curve.beta = Number(caption("BetaReturn"));
        curve.throat = Number(caption("TXT_dReturn")) * 12 / units::GetLengthFromBaseFactor(list("dReturnUnits")->currentText());
        curve.pointCount = 10;
        return ComputeFlowCurve(curve, w->WorkingInputs(), w->Selections());
    }

    // A result's answer: beta, C, ReD, Fa, Y, the throat (in), hw, qm and the curve's points 5 and 10.
    std::vector<double> ResultValues(const SizerRunResult& e, SizerAnalysis analysis, const FlowCurveResult& c) const {
        const bool curveDone = c.status == FlowCurveStatus::Done && c.points.size() == 10;
        const float pipe = CheckedSingle(w->WorkingInputs().PipeID);
        const double throat = analysis == saThroatID ? e.beta * pipe : w->WorkingInputs().ThroatID;
        const double hw = analysis == saPressureDrop ? e.differential : w->WorkingInputs().MaxDP;
        const double qm = analysis == saFlowRate ? e.massFlow : w->WorkingInputs().MaxFlow;
        return {e.beta, e.dischargeCoefficient, e.reynolds, e.thermalFactor, e.expansionFactor, throat, hw, qm,
                curveDone ? c.points[4].massFlow : kNone, curveDone ? c.points[9].massFlow : kNone};
    }

    // Checks one run; returns the failures found (empty when it passed) and sets its answer.
    QStringList Check(const Row& r, Tally& t, SweepAnswer& answer) {
        QStringList failures;
        auto fail = [&](const QString& what) { failures << what; };
        // A check judged: counted, and failed when `ok` is false.
        auto judge = [&](const char* check, bool ok, const QString& what, double deviation = 0) {
            CheckTally& c = checks[check];
            ++c.checked;
            if (std::isfinite(deviation)) c.largest = std::max(c.largest, deviation);
            if (ok) return;
            ++c.failed;
            fail(what);
        };
        const QList<platform::MessageRequest> shown = messages.messages();
        QStringList texts;
        for (const platform::MessageRequest& m : shown) texts << m.text;
        bool repeated = false;
        for (int i = 0; i < texts.size() && !repeated; ++i) repeated = texts.indexOf(texts[i]) != i;
        judge("no message twice", !repeated, QStringLiteral("a message is shown more than once"));
        const QString outcome = r.at("outcome");
        // The sizer's passes contract by |slope| a pass near the root: beyond 0.7 a hundred passes
        // may not settle them.
        const double slope = Has(r, "slope") ? Field(r, "slope") : 0.0;
        const bool slow = std::fabs(slope) > 0.7;
        // Near a slope of 1 a result moves with the rounding of its inputs by 1 / (1 - slope).
        const double gain = 1 / std::max(1 - std::fabs(slope), 0.05);
        // Near b = 1 the answer moves with the single-precision rounding of b (the factors take
        // it so, and d / D carries the single unit factors): relatively by beta_gain x 3e-7.
        const double conditioning = Has(r, "beta_gain") ? 3e-7 * Field(r, "beta_gain") : 0.0;
        const bool border = r.at("border") == "1";
        const bool converged = !caption("BetaReturn").isEmpty();
        const bool notConverged = texts.size() == 1 && texts[0] == QLatin1String(kNotConverged);
        if (notConverged) ++t.notConverged;

        answer.outcome = OutcomeOf(texts, converged);
        if (!converged && !texts.isEmpty()) {
            // A refusal's answer: the values its message quotes.
            const QString& m = texts.last();
            for (const QString& prefix :
                 {kChokedFlow, kChokedDifferential, kLargestFlow, kCoefficientFlow, kThermalFactor, kNegativeCoefficient})
                if (m.startsWith(prefix)) answer.values.push_back(NumberAfter(m, prefix));
            if (const int at = m.indexOf(kAtMost); at >= 0) answer.values.push_back(NumberAfter(m.mid(at), kAtMost));
        }

        if (outcome == "wide") {
            ++t.wide;
            judge("refusal", texts == QStringList{kWideThroat} && !converged,
                  QStringLiteral("a throat not smaller than the pipe must be refused with \"%1\"").arg(kWideThroat));
            return failures;
        }
        if (outcome == "noroot") {
            ++t.otherRefusals;
            judge("refusal", texts.size() == 1 && !converged, QStringLiteral("no root: one message and no result expected"));
            return failures;
        }
        if (outcome == "choked" || outcome == "largest" || outcome == "coefficient" || outcome == "fa") {
            ++(outcome == "choked" ? t.choked : outcome == "fa" ? t.thermal : t.largest);
            if (converged && border) return failures;
            if (notConverged && slow) return failures;
            if (texts.size() != 1 || converged) {
                judge("refusal", false, QStringLiteral("%1: exactly one message and no result expected").arg(outcome));
                return failures;
            }
            const QString& m = texts[0];
            // A flow past the critical flow (pressure drop; a throat wider than the widest
            // unchoked one) or past the largest flow, a differential past the critical one, or a
            // throat whose thermal factor or discharge coefficient is not positive.
            const bool throat = r.at("analysis") == "throat";
            const bool flow = r.at("analysis") != "flow" && Has(r, "crit_qm");
            const QString& prefix = outcome == "fa"                       ? kThermalFactor
                                    : outcome == "largest"                ? kLargestFlow
                                    : outcome == "coefficient" && throat  ? kCoefficientFlow
                                    : outcome == "coefficient"            ? kNegativeCoefficient
                                    : flow                                ? kChokedFlow
                                                                          : kChokedDifferential;
            judge("refusal", m.startsWith(prefix), QStringLiteral("%1: the message must begin \"%2\"").arg(outcome, prefix));
            if (!m.startsWith(prefix)) return failures;
            // Fa and C quoted from the factors' single-precision beta, to five digits.
            const double expected = outcome == "fa"                       ? Field(r, "fa")
                                    : outcome == "coefficient" && !throat ? Field(r, "c")
                                    : flow || outcome != "choked"         ? Field(r, "crit_qm")
                                                                          : Field(r, "crit_dp");
            const double deviation = std::fabs(NumberAfter(m, prefix) / expected - 1);
            judge("critical value", deviation <= kCriticalTolerance + conditioning,
                  QStringLiteral("%1: the critical value differs from %2 by %3").arg(outcome).arg(expected).arg(deviation),
                  deviation);
            if (r.at("analysis") == "flow" && outcome == "choked") {
                const int at = m.indexOf(kAtMost);
                const double qm = at < 0 ? 0 : NumberAfter(m.mid(at), kAtMost);
                const double d = std::fabs(qm / Field(r, "crit_qm") - 1);
                judge("critical value", d <= kCriticalTolerance + conditioning, QStringLiteral("choked: the critical flow differs by %1").arg(d),
                      d);
            }
            return failures;
        }

        // Where 1 - b^4 of the result lies below 1e-4 the factors' single-precision beta leaves
        // 0.24 % and more of rounding in them: a result or one refusal, but never a throat as
        // wide as the pipe.
        if (r.at("singular") == "1") {
            if (converged) {
                const SizerRunResult e = EngineResult(w->Analysis());
                if (e.status == SizerRunStatus::Results) answer.values = ResultValues(e, w->Analysis(), CurveOfResult());
            }
            judge("outcome", converged ? CheckedSingle(Number(caption("BetaReturn"))) < 1.0f : texts.size() == 1,
                  QStringLiteral("a throat nearly as wide as the pipe: a result below beta 1 or one refusal expected"));
            return failures;
        }

        // A result.
        if (!converged) {
            if ((slow || border) && (notConverged || border) && texts.size() <= 1) return failures;
            judge("outcome", false, QStringLiteral("a result was expected"));
            return failures;
        }
        ++t.results;
        // The messages: the factor's message (k = 1), then the range warnings its values call for.
        QStringList expected;
        QList<bool> certain;
        if (r.at("y_error") == "1") {
            expected << QStringLiteral("There has been an error in the calculation of Y ( 11Division by zero).  Please "
                                       "check your input.");
            certain << true;
        }
        auto outside = [&](double v, double lo, double hi, const char* text) {
            if (v < lo || v > hi) expected << QString::fromLatin1(text);
            else return;
            certain << (std::fabs(v - lo) > 1e-5 && std::fabs(v - hi) > 1e-5);
        };
        const double pipeInches = Number(r.at("pipe")) * units::GetLengthToBaseFactor(r.at("pipe_u")) * 12;
        if (pipeInches < 2) {
            expected << QStringLiteral("Pipe ID's < 2 in (50 mm) not Recommended for ASME Orifice");
            certain << true;
        }
        outside(Field(r, "y"), 0.6, 1.15,
                "Y is outside of the normal range of values.  The output may be incorrect, please check your input.");
        outside(Field(r, "fa"), 0.99, 1.03,
                r.at("analysis") == "throat"
                    ? "Fa is outside of the normal range of values.  The output may be incorrect, Please check your input."
                    : "Fa is outside of the normal range of values.  The output may be incorrect, please check your input.");
        t.warnings += static_cast<int>(texts.size());
        judge("messages", texts == expected || !std::all_of(certain.begin(), certain.end(), [](bool c) { return c; }),
              QStringLiteral("messages [%1] where [%2] were expected").arg(texts.join(" | "), expected.join(" | ")));

        const SizerAnalysis analysis = w->Analysis();
        const SizerRunResult e = EngineResult(analysis);
        if (e.status != SizerRunStatus::Results) {
            judge("captions", false, QStringLiteral("the engine gives no result for the window's working inputs"));
            return failures;
        }
        // The captions are the engine's texts.
        judge("captions",
              caption("BetaReturn") == e.texts.beta && caption("CdReturn") == e.texts.dischargeCoefficient &&
                  caption("YReturn") == e.texts.expansionFactor && caption("TXT_dReturn") == e.texts.throat,
              QStringLiteral("the captions are not the engine's result"));
        auto relative = [](double a, double b) { return std::fabs(a / b - 1); };
        auto note = [&](const char* check, double deviation, double tolerance, const char* what) {
            judge(check, deviation <= tolerance, QStringLiteral("%1 deviates by %2").arg(QLatin1String(what)).arg(deviation),
                  deviation);
        };
        // The throat's passes stop within 1e-7 of beta, which a slope near 1 leaves further off:
        // of the smallest throats (0.005 of the pipe at the lowest Reynolds numbers) that is more
        // than their share of the flow constant.
        const double betaDeviation = relative(e.beta, Field(r, "beta"));
        note("beta", betaDeviation, kBetaTolerance + (analysis == saThroatID ? gain * 1e-7 / Field(r, "beta") : 0.0),
             "beta");
        // The factors follow beta: in the unknown throat by its deviation from the reference's.
        const double factorConditioning =
            conditioning + (analysis == saThroatID ? Field(r, "beta_gain") * betaDeviation : 0.0);
        // The flow's passes stop within 1e-5 of the flow, which C follows with the slope.
        const double settled = r.at("analysis") == "flow" ? 1e-5 * gain : 0.0;
        auto factor = [&](const char* check, double value, const char* name, const char* what) {
            const double reference = Field(r, name);
            note(check, std::fabs(value - reference) / std::max(1.0, std::fabs(reference)),
                 kFactorTolerance * gain + settled + factorConditioning, what);
        };
        factor("C", e.dischargeCoefficient, "c", "C");
        judge("C positive", e.dischargeCoefficient > 0,
              QStringLiteral("a result with C %1: no throat of that C passes the flow").arg(e.dischargeCoefficient));
        factor("Fa", e.thermalFactor, "fa", "Fa");
        // Y follows the differential near the critical ratio: dY/Y = slope / 2 dhw/hw.
        note("Y", std::fabs(e.expansionFactor - Field(r, "y")), 3 * kFactorTolerance * gain + factorConditioning, "Y");
        // The flow's Reynolds number follows the flow; the others', the design flow.
        const double flowConditioning = analysis == saFlowRate ? conditioning : 0.0;
        note("ReD", relative(e.reynolds, Field(r, "red")), kReynoldsTolerance + flowConditioning, "ReD");
        if (analysis == saPressureDrop)
            note("hw", relative(e.differential, Field(r, "hw")), kDifferentialTolerance * gain + 2 * conditioning,
                 "the differential");
        if (analysis == saFlowRate)
            note("qm", relative(e.massFlow, Field(r, "qm")), kFlowTolerance * gain + conditioning, "the flow");

        // The texts in the result units: within the picture's last digit of the reference.
        auto shownText = [&](const char* check, const QString& text, const char* column, int decimals, double tolerance) {
            const double reference = Field(r, column);
            const double step = 0.5 * std::pow(10.0, -decimals);
            const double deviation = std::fabs(Number(text) - reference);
            judge(check, deviation <= tolerance * std::fabs(reference) + step,
                  QStringLiteral("the text \"%1\" lies %2 from the reference's %3").arg(text).arg(deviation).arg(reference),
                  deviation / std::max(std::fabs(reference), step));
        };
        // The throat: the pipe times beta as shown (six decimals) or the throat as given, in its unit.
        shownText("throat text", caption("TXT_dReturn"), "shown_throat", 6,
                  analysis == saThroatID ? kBetaTolerance + 0.5e-6 / e.beta : 1e-6);
        if (analysis == saPressureDrop)
            shownText("differential text", caption("TXT_DPOut"), "shown_dp", 4,
                      kDifferentialTolerance * gain + 2 * conditioning);
        if (analysis == saFlowRate) {
            shownText("flow texts", caption("TXT_MassFlowOut"), "shown_qm", 0, kFlowTolerance * gain + conditioning);
            shownText("flow texts", caption("TXT_VolFlowOut"), "shown_qv", 3, kFlowTolerance * gain + conditioning);
        }

        // The flow curve of the result, from the captions as the curve window takes them.
        const FlowCurveResult c = CurveOfResult();
        const bool curveDone = c.status == FlowCurveStatus::Done && c.points.size() == 10;
        answer.values = ResultValues(e, analysis, c);

        if (!Has(r, "qm_half")) {
            // The coefficient equation has no flow at part of the curve: one message at most.
            judge("curve", c.messages.size() <= 1, QStringLiteral("the flow curve shows %1 messages").arg(c.messages.size()));
            return failures;
        }
        if (!curveDone) {
            judge("curve", false, QStringLiteral("the flow curve of the result fails"));
            return failures;
        }
        judge("curve", c.messages.size() <= (r.at("y_error") == "1" ? 1 : 0),
              QStringLiteral("the flow curve shows %1 messages").arg(c.messages.size()));
        // The curve starts from beta as shown, to six decimals: it moves the flow by beta_gain x
        // 5e-7 / beta.
        const double curveTolerance = kCurveTolerance + conditioning + 5e-7 / e.beta * Field(r, "beta_gain");
        note("curve", relative(c.points[9].massFlow, Field(r, "qm")), curveTolerance, "the curve's last flow");
        note("curve", relative(c.points[4].massFlow, Field(r, "qm_half")), curveTolerance, "the curve's fifth flow");
        // The table the window shows: the flows in the unit of the curve, two decimals. Its two
        // windows take a third of a run: CI's sample opens them for the first result of each
        // element and unknown, the whole sweep for every result.
        if (!kaw::testing::WholeSweep() && t.results > 1) return failures;
        const std::vector<double> table = CurveTableFlows(r);
        if (table.size() != 2) {
            judge("curve table", false, QStringLiteral("Flow Curve shows no table of 10 points"));
            return failures;
        }
        const double step = 0.005;
        for (int k = 0; k < 2; ++k) {
            const double reference = Field(r, k == 0 ? "curve_half" : "curve_full");
            const double deviation = std::fabs(table[k] - reference);
            judge("curve table", deviation <= curveTolerance * std::fabs(reference) + step,
                  QStringLiteral("the curve table's flow %1 lies %2 from the reference's %3").arg(table[k]).arg(deviation).arg(reference),
                  deviation / std::max(std::fabs(reference), step));
        }
        return failures;
    }

    std::map<std::string, CheckTally> checks;
};

// The table deals every unit of every list the window offers (with every unit listed), and every
// element, configuration, fluid and curve kind.
TEST_F(FlowMeterSweep, TheTableDrawsEveryUnitOfEveryList) {
    const std::vector<Row> rows = kaw::testing::ReadSweepTable("calculators/tests/flowmeter_sweep_cases.csv");
    ASSERT_FALSE(rows.empty());
    auto drawn = [&](const char* column, auto where) {
        std::set<QString> units;
        for (const Row& r : rows)
            if (where(r) && Has(r, column)) units.insert(r.at(QString::fromLatin1(column)));
        return units;
    };
    auto any = [](const Row&) { return true; };
    auto analysis = [](const char* a) { return [a](const Row& r) { return r.at("analysis") == QLatin1String(a); }; };
    auto flowKind = [](const char* k) { return [k](const Row& r) { return r.at("flow_kind") == QLatin1String(k); }; };
    const struct {
        const char* list;
        std::set<QString> units;
    } lists[] = {
        {"PipeIDUnits", drawn("pipe_u", any)},
        {"dInputUnits", drawn("throat_u", any)},
        {"dReturnUnits", drawn("dret_u", analysis("throat"))},
        {"DensityUnits", drawn("density_u", any)},
        {"ViscosityUnits", drawn("viscosity_u", any)},
        {"MaxFlowUnits", drawn("flow_u", flowKind("mass"))},
        {"MaxVolFlowUnits", drawn("flow_u", flowKind("volume"))},
        {"MaxDPUnits", drawn("dp_u", any)},
        {"DPOutUnits", drawn("dpout_u", analysis("dp"))},
        {"MassFlowOutUnits", drawn("mout_u", analysis("flow"))},
        {"VolFlowOutUnits", drawn("vout_u", analysis("flow"))},
        {"PressureUnits", drawn("pressure_u", any)},
        {"TempUnits", drawn("temp_u", any)},
        {"PipeCoefTEUnits", drawn("ap_u", any)},
        {"ElementCoefTEUnits", drawn("ape_u", any)},
    };
    for (const auto& l : lists) {
        const platform::ComboBox* c = list(QString::fromLatin1(l.list));
        std::set<QString> offered;
        for (int i = 0; i < c->count(); ++i) offered.insert(c->itemText(i));
        EXPECT_EQ(l.units, offered) << l.list << ": " << l.units.size() << " units drawn of " << offered.size();
    }
    EXPECT_EQ(drawn("element", any).size(), 3u);
    EXPECT_EQ(drawn("taps", any).size(), 7u);
    EXPECT_EQ(drawn("fluid", any).size(), 2u);
    EXPECT_EQ(drawn("ref", [](const Row& r) { return r.at("ge") == "1"; }).size(), 2u);
    EXPECT_EQ(drawn("curve", analysis("flow")).size(), 2u);
}

TEST_F(FlowMeterSweep, EveryRunAResultOrOneClearRefusal) {
    const std::vector<Row> rows = kaw::testing::ReadSweepTable("calculators/tests/flowmeter_sweep_cases.csv");
    ASSERT_FALSE(rows.empty());
    // All the runs with KAW_SWEEP=full, else one of each group, drawn with the seed
    // (KAW_SWEEP_SEED, default 1).
    const std::vector<const Row*> sample = kaw::testing::DrawOneOfEachGroup(rows, 1);
    kaw::testing::SweepBaseline baseline(kaw::testing::SourceFile("calculators/tests/flowmeter_sweep_answers.tsv"),
                                         kAnswerRounding);
    std::map<QString, Tally> tallies;
    int failedRuns = 0;
    kaw::testing::SweepCoverage cover = FlowMeterCoverage();
    for (const Row* row : sample) {
        const Row& r = *row;
        cover.Count(CoverageCellOf(r));
        Tally& t = tallies[r.at("element") + u' ' + r.at("analysis")];
        ++t.runs;
        const auto start = std::chrono::steady_clock::now();
        EnterAndCalculate(r);
        SweepAnswer answer;
        const QStringList failures = Check(r, t, answer);
        UnloadFlowCurveWindows();
        // The closed curve windows delete themselves from the event loop, which a run of the
        // sweep never returns to: without this the whole sweep keeps every one (824 MB).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // What the reference says of the answer's values, in their order.
        SweepReference reference{ReferenceOutcome(r), {}};
        if (answer.outcome == "solved")
            reference.values = {FieldOrNone(r, "beta"), FieldOrNone(r, "c"),  FieldOrNone(r, "red"),
                                FieldOrNone(r, "fa"),   FieldOrNone(r, "y"),  FieldOrNone(r, "throat_in"),
                                FieldOrNone(r, "hw"),   FieldOrNone(r, "qm"), FieldOrNone(r, "qm_half"),
                                FieldOrNone(r, "qm")};
        else if (!answer.values.empty())
            reference.values = ReferenceQuoted(r, answer.outcome);
        baseline.Compare(r.at("id").toStdString(), answer, reference);
        if (failures.isEmpty()) continue;
        ++t.failed;
        ++failedRuns;
        QStringList shown;
        for (const platform::MessageRequest& m : messages.messages()) shown << m.text;
        ADD_FAILURE() << qPrintable(failures.join("; ")) << "\n  run: " << qPrintable(kaw::testing::DescribeSweepRow(r)) << "\n  shown ("
                      << shown.size() << "): " << qPrintable(shown.join(" | "));
    }
    // Counts of each outcome (largest: a flow above the largest of any throat; Fa: a throat whose
    // thermal factor is not positive; nc: "Loop did not Converge", allowed where the passes
    // settle slowly; other: no root at all; warn: range warnings shown) and the time they took.
    std::printf("%-16s %5s %7s %6s %7s %4s %4s %4s %5s %5s %5s %8s\n", "element unknown", "runs", "results", "choked",
                "largest", "Fa", "wide", "nc", "other", "warn", "FAIL", "seconds");
    for (const auto& [name, t] : tallies)
        std::printf("%-16s %5d %7d %6d %7d %4d %4d %4d %5d %5d %5d %8.3f\n", qPrintable(name), t.runs, t.results,
                    t.choked, t.largest, t.thermal, t.wide, t.notConverged, t.otherRefusals, t.warnings, t.failed,
                    t.seconds);
    // Each check: the runs it judged, those it failed and the largest deviation from the
    // reference (relative; C, Fa and Y absolute; texts: of the value or the picture's last digit).
    std::printf("%-18s %7s %5s %9s\n", "check", "judged", "FAIL", "largest");
    for (const auto& [name, c] : checks)
        std::printf("%-18s %7d %5d %9.1e\n", name.c_str(), c.checked, c.failed, c.largest);
    std::printf("%zu runs of %zu, %d failed\n", sample.size(), rows.size(), failedRuns);
    baseline.Print(stdout);
    cover.Print(stdout);
    EXPECT_TRUE(cover.Undeclared().empty());
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(cover.EmptyCells(), 0) << cover.EmptyList();
    }
    EXPECT_EQ(failedRuns, 0);
    EXPECT_EQ(baseline.MovedAway(), 0);
    EXPECT_EQ(baseline.Unjudged(), 0) << "every moved answer must be judged against the reference";
    const std::string written = baseline.WriteIfAsked(
        "The flow-meter sweep's answers (flowmeter_sweep_test.cpp), one run a line by its id in\n"
        "flowmeter_sweep_cases.csv. A result: beta, C, ReD, Fa, Y, the throat (in), hw (in of water),\n"
        "qm (lbm/hr) and the flow curve's points 5 and 10 of 10 (lbm/hr); a refusal: the values its\n"
        "message quotes, in the units it quotes them.");
    EXPECT_EQ(written, "");
}

}  // namespace
}  // namespace kaw::calculators::testing
