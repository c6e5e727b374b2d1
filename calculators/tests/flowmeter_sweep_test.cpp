// The flow-meter sizer's generated sweep: meter runs over the whole input space the window takes
// (every element, taps and convergent; liquid and gas, the gas factor at either tap; thermal
// expansion; every unknown; the units a user picks), entered into the window and calculated, held
// against an independent reference (python3-fluids and the published equations,
// calculators/tests/flowmeter_sweep_reference.py, committed as flowmeter_sweep_cases.csv).
//
// Each run must show a result within the reference's tolerance, with exactly the range warnings
// its values call for, or refuse with the one message its inputs call for: a design flow above
// the throat's critical (choked) flow, a differential beyond the critical one, a throat not smaller
// than the pipe; and where the sizer's fixed-point passes settle slowly or no root exists, at most
// "Loop did not Converge". Every result's flow curve follows the reference too, and no run shows a
// message twice. CI draws one run of every group; KAW_SWEEP=full runs them all, KAW_SWEEP_SEED=<n>
// draws another sample. A failing run prints its row of the table, which replays it.
#include "calculators/tests/ZidWindowFixture.h"
#include "platform/testing/SweepTable.h"

#include "units/ConversionFactors.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace kaw::calculators::testing {
namespace {

using Row = kaw::testing::SweepRow;

double Number(const QString& text) { return QString(text).remove(u',').toDouble(); }
double Field(const Row& r, const char* name) { return r.at(QString::fromLatin1(name)).toDouble(); }

// The number that follows `prefix` in a message (thousands grouped, possibly in E format).
double NumberAfter(const QString& text, const QString& prefix) {
    const QString rest = text.mid(prefix.size());
    return Number(rest.left(rest.indexOf(u' ')));
}

constexpr const char* kNotConverged = "Loop did not Converge.  Please check your input variables";
const QString kChokedFlow = QStringLiteral("The flow exceeds the critical (choked) flow of the throat, ");
const QString kChokedDifferential = QStringLiteral("The differential exceeds the critical (choked) differential of the throat, ");
constexpr const char* kWideThroat = "Throat ID must be less than Pipe ID";

// How far the sizer may lie from the reference. The flow constant 358.9268 lies 4.2e-6 above the
// flow equation with 27.73 in of water per psi; the unit factors are single precision; the
// unknowns settle to 1e-7 (beta, hw) and 1e-5 of the flow between two passes; the curve's points
// to 1e-3 of their flow.
constexpr double kBetaTolerance = 3e-6;         // relative
constexpr double kDifferentialTolerance = 2e-5; // relative
constexpr double kFlowTolerance = 3e-5;         // relative
constexpr double kFactorTolerance = 2e-6;       // C, Fa, Y absolute
constexpr double kReynoldsTolerance = 3e-5;     // relative
constexpr double kCurveTolerance = 2e-3;        // relative
constexpr double kCriticalTolerance = 2e-4;     // relative, of the value in a message

// What one kind of element and unknown met: counts and the largest deviations.
struct Tally {
    int runs = 0, results = 0, choked = 0, wide = 0, notConverged = 0, otherRefusals = 0, failed = 0, warnings = 0;
    double beta = 0, throat = 0, differential = 0, flow = 0, factor = 0, reynolds = 0, curve = 0, critical = 0;
};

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
    void Enter(const char* box, const QString& text) { this->box(QString::fromLatin1(box))->setText(text); }

    // Enters the run as a person would set the window up, then clicks Calculate.
    void EnterAndCalculate(const Row& r) {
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
            Select("PressureUnits", r.at("pressure_u"));
            Enter("TXT_Pressure", r.at("pressure"));
            Enter("TXT_SpecificHeatRatio", r.at("kappa"));
        }
        if (r.at("te") == "1") {
            child<QCheckBox>("TECheck")->setChecked(true);
            Select("TempUnits", r.at("temp_u"));
            Select("PipeCoefTEUnits", r.at("te_u"));
            Select("ElementCoefTEUnits", r.at("te_u"));
            Enter("TXT_Temp", r.at("temp"));
            Enter("TXT_PipeCoefTE", r.at("ap"));
            Enter("TXT_ElementCoefTE", r.at("ape"));
        }
        Select("PipeIDUnits", r.at("pipe_u"));
        Select("DensityUnits", r.at("density_u"));
        Select("ViscosityUnits", r.at("viscosity_u"));
        Select("dReturnUnits", r.at("pipe_u"));
        Select("DPOutUnits", r.at("dp_u"));
        Select("MassFlowOutUnits", "lbm/hr");
        Select("VolFlowOutUnits", "ft3/sec");
        Enter("TXT_PipeID", r.at("pipe"));
        Enter("TXT_Density", r.at("density"));
        Enter("TXT_Viscosity", r.at("viscosity"));
        if (analysis != "flow") {
            const bool mass = r.at("flow_kind") == "mass";
            Select(mass ? "MaxFlowUnits" : "MaxVolFlowUnits", r.at("flow_u"));
            Enter(mass ? "TXT_MaxFlow" : "TXT_MaxVolFlow", r.at("flow"));
        }
        if (analysis != "dp") {
            Select("MaxDPUnits", r.at("dp_u"));
            Enter("TXT_MaxDP", r.at("dp"));
        }
        if (analysis != "throat") {
            Select("dInputUnits", r.at("throat_u"));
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

    // Checks one run; returns the failures found (empty when it passed).
    QStringList Check(const Row& r, Tally& t) {
        QStringList failures;
        auto fail = [&](const QString& what) { failures << what; };
        const QList<platform::MessageRequest> shown = messages.messages();
        QStringList texts;
        for (const platform::MessageRequest& m : shown) texts << m.text;
        for (int i = 0; i < texts.size(); ++i)
            if (texts.indexOf(texts[i]) != i) {
                fail(QStringLiteral("the message \"%1\" is shown more than once").arg(texts[i]));
                break;
            }
        const QString outcome = r.at("outcome");
        // The sizer's passes contract by |slope| a pass near the root: beyond 0.7 a hundred passes
        // may not settle them.
        const double slope = r.at("slope").isEmpty() ? 0.0 : Field(r, "slope");
        const bool slow = std::fabs(slope) > 0.7;
        // Near a slope of 1 a result moves with the rounding of its inputs by 1 / (1 - slope).
        const double gain = 1 / std::max(1 - std::fabs(slope), 0.05);
        const bool border = r.at("border") == "1";
        const bool converged = !caption("BetaReturn").isEmpty();
        const bool notConverged = texts.size() == 1 && texts[0] == QLatin1String(kNotConverged);
        if (notConverged) ++t.notConverged;

        if (outcome == "wide") {
            ++t.wide;
            if (texts != QStringList{kWideThroat} || converged)
                fail(QStringLiteral("a throat not smaller than the pipe must be refused with \"%1\"").arg(kWideThroat));
            return failures;
        }
        if (outcome == "noroot") {
            ++t.otherRefusals;
            if (texts.size() != 1 || converged)
                fail(QStringLiteral("no root: one message and no result expected"));
            return failures;
        }
        if (outcome == "choked") {
            ++t.choked;
            if (converged && border) return failures;
            if (notConverged && slow) return failures;
            if (texts.size() != 1 || converged) {
                fail(QStringLiteral("choked: exactly one message and no result expected"));
                return failures;
            }
            const QString& m = texts[0];
            // A flow past the critical flow (pressure drop; a throat wider than the widest
            // unchoked one), else a differential past the critical one.
            const bool flow = r.at("analysis") != "flow" && !r.at("crit_qm").isEmpty();
            const QString& prefix = flow ? kChokedFlow : kChokedDifferential;
            if (!m.startsWith(prefix)) {
                fail(QStringLiteral("choked: the message must begin \"%1\"").arg(prefix));
                return failures;
            }
            const double expected = flow ? Field(r, "crit_qm") : Field(r, "crit_dp");
            const double deviation = std::fabs(NumberAfter(m, prefix) / expected - 1);
            t.critical = std::max(t.critical, deviation);
            if (deviation > kCriticalTolerance)
                fail(QStringLiteral("choked: the critical value differs from %1 by %2").arg(expected).arg(deviation));
            if (r.at("analysis") == "flow") {
                const QString mid = QStringLiteral(" the throat passes at most ");
                const int at = m.indexOf(mid);
                const double qm = at < 0 ? 0 : NumberAfter(m.mid(at), mid);
                const double d = std::fabs(qm / Field(r, "crit_qm") - 1);
                t.critical = std::max(t.critical, d);
                if (d > kCriticalTolerance) fail(QStringLiteral("choked: the critical flow differs by %1").arg(d));
            }
            return failures;
        }

        // A result.
        if (!converged) {
            if ((slow || border) && (notConverged || border) && texts.size() <= 1) return failures;
            fail(QStringLiteral("a result was expected"));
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
        if (texts != expected && std::all_of(certain.begin(), certain.end(), [](bool c) { return c; }))
            fail(QStringLiteral("messages [%1] where [%2] were expected").arg(texts.join(" | "), expected.join(" | ")));

        const SizerAnalysis analysis = w->Analysis();
        const SizerRunResult e = EngineResult(analysis);
        if (e.status != SizerRunStatus::Results) {
            fail(QStringLiteral("the engine gives no result for the window's working inputs"));
            return failures;
        }
        // The captions are the engine's texts.
        if (caption("BetaReturn") != e.texts.beta || caption("CdReturn") != e.texts.dischargeCoefficient ||
            caption("YReturn") != e.texts.expansionFactor || caption("TXT_dReturn") != e.texts.throat)
            fail(QStringLiteral("the captions are not the engine's result"));
        auto relative = [](double a, double b) { return std::fabs(a / b - 1); };
        auto note = [&](double& largest, double deviation, double tolerance, const char* what) {
            largest = std::max(largest, deviation);
            if (!(deviation <= tolerance)) fail(QStringLiteral("%1 deviates by %2").arg(QLatin1String(what)).arg(deviation));
        };
        note(t.beta, relative(e.beta, Field(r, "beta")), kBetaTolerance, "beta");
        // The flow's passes stop within 1e-5 of the flow, which C follows with the slope.
        const double settled = r.at("analysis") == "flow" ? 1e-5 * gain : 0.0;
        auto factor = [&](double value, const char* name, const char* what) {
            const double reference = Field(r, name);
            note(t.factor, std::fabs(value - reference) / std::max(1.0, std::fabs(reference)),
                 kFactorTolerance * gain + settled, what);
        };
        factor(e.dischargeCoefficient, "c", "C");
        factor(e.thermalFactor, "fa", "Fa");
        // Y follows the differential near the critical ratio: dY/Y = slope / 2 dhw/hw.
        note(t.factor, std::fabs(e.expansionFactor - Field(r, "y")), 3 * kFactorTolerance * gain, "Y");
        note(t.reynolds, relative(e.reynolds, Field(r, "red")), kReynoldsTolerance, "ReD");
        if (analysis == saPressureDrop)
            note(t.differential, relative(e.differential, Field(r, "hw")), kDifferentialTolerance * gain, "the differential");
        if (analysis == saFlowRate) note(t.flow, relative(e.massFlow, Field(r, "qm")), kFlowTolerance * gain, "the flow");
        if (analysis == saThroatID) {
            // The throat: the pipe times beta as shown, in the pipe's unit.
            const double shown = Number(caption("TXT_dReturn"));
            const double reference = Field(r, "throat_in") / 12 * units::GetLengthFromBaseFactor(r.at("pipe_u"));
            note(t.throat, std::fabs(shown / reference - 1), kBetaTolerance + 0.5e-6 / e.beta + 0.5e-6 / shown,
                 "the throat");  // beta shown to six decimals, the throat to six
        }

        // The flow curve of the result, from the captions as the curve window takes them.
        FlowCurveInputs curve;
        curve.beta = Number(caption("BetaReturn"));
        curve.throat = Number(caption("TXT_dReturn")) * 12 / units::GetLengthFromBaseFactor(list("dReturnUnits")->currentText());
        curve.pointCount = 10;
        const FlowCurveResult c = ComputeFlowCurve(curve, w->WorkingInputs(), w->Selections());
        if (r.at("qm_half").isEmpty()) {
            // The coefficient equation has no flow at part of the curve: one message at most.
            if (c.messages.size() > 1) fail(QStringLiteral("the flow curve shows %1 messages").arg(c.messages.size()));
            return failures;
        }
        if (c.status != FlowCurveStatus::Done) {
            fail(QStringLiteral("the flow curve of the result fails"));
            return failures;
        }
        if (c.messages.size() > (r.at("y_error") == "1" ? 1 : 0))
            fail(QStringLiteral("the flow curve shows %1 messages").arg(c.messages.size()));
        note(t.curve, relative(c.points[9].massFlow, Field(r, "qm")), kCurveTolerance, "the curve's last flow");
        note(t.curve, relative(c.points[4].massFlow, Field(r, "qm_half")), kCurveTolerance, "the curve's fifth flow");
        return failures;
    }
};

TEST_F(FlowMeterSweep, EveryRunAResultOrOneClearRefusal) {
    const std::vector<Row> rows = kaw::testing::ReadSweepTable("calculators/tests/flowmeter_sweep_cases.csv");
    ASSERT_FALSE(rows.empty());
    // All the runs with KAW_SWEEP=full, else one of each group, drawn with the seed
    // (KAW_SWEEP_SEED, default 1).
    const std::vector<const Row*> sample = kaw::testing::DrawOneOfEachGroup(rows, 1);
    std::map<QString, Tally> tallies;
    int failedRuns = 0;
    for (const Row* row : sample) {
        const Row& r = *row;
        Tally& t = tallies[r.at("element") + u' ' + r.at("analysis")];
        ++t.runs;
        EnterAndCalculate(r);
        const QStringList failures = Check(r, t);
        UnloadFlowCurveWindows();
        if (failures.isEmpty()) continue;
        ++t.failed;
        ++failedRuns;
        QStringList shown;
        for (const platform::MessageRequest& m : messages.messages()) shown << m.text;
        ADD_FAILURE() << qPrintable(failures.join("; ")) << "\n  run: " << qPrintable(kaw::testing::DescribeSweepRow(r)) << "\n  shown ("
                      << shown.size() << "): " << qPrintable(shown.join(" | "));
    }
    // Counts of each outcome (nc: "Loop did not Converge", allowed where the passes settle
    // slowly; other: no root at all; warn: range warnings shown) and the largest deviations from
    // the reference (relative; C, Fa and Y absolute; throat: as shown, six decimals).
    std::printf("%-16s %5s %7s %6s %4s %4s %5s %5s %5s  %8s %8s %8s %8s %8s %8s %8s %8s\n", "element unknown", "runs",
                "results", "choked", "wide", "nc", "other", "warn", "FAIL", "beta", "throat", "hw", "qm", "C,Fa,Y", "ReD",
                "curve", "critical");
    for (const auto& [name, t] : tallies)
        std::printf("%-16s %5d %7d %6d %4d %4d %5d %5d %5d  %8.1e %8.1e %8.1e %8.1e %8.1e %8.1e %8.1e %8.1e\n",
                    qPrintable(name), t.runs, t.results, t.choked, t.wide, t.notConverged, t.otherRefusals, t.warnings,
                    t.failed, t.beta, t.throat, t.differential, t.flow, t.factor, t.reynolds, t.curve, t.critical);
    std::printf("%zu runs of %zu, %d failed\n", sample.size(), rows.size(), failedRuns);
    EXPECT_EQ(failedRuns, 0);
}

}  // namespace
}  // namespace kaw::calculators::testing
