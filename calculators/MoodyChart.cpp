#include "calculators/MoodyChart.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"

#include <cmath>

namespace kaw::calculators {
namespace {

struct Steps {
    float firstLogRe, logReStep, laminarStep;
};

Steps StepsFor(ChartDevice device) {
    return device == ChartDevice::Screen ? Steps{3.4f, 0.2f, 20.0f} : Steps{3.45f, 0.05f, 5.0f};
}

void Keep(MoodyChart& chart, MoodyChartFailure::Kind kind, const QString& description) {
    if (!chart.failure) chart.failure = MoodyChartFailure{kind, description};
}

void KeepRunTime(MoodyChart& chart, const RunTimeError& e) {
    Keep(chart, MoodyChartFailure::Kind::RunTime, QString::fromStdString(e.what()));
}

void FillLegend(MoodyChart& chart, const MoodyChartInputs& in) {
    const FrictionInputs& c = in.calculator;
    const QString line1 = QStringLiteral("R= ") + c.reynolds + QStringLiteral(", f= ") + in.frictionFactor;
    if (c.model == PipeModel::Smooth) {
        chart.legendLine1 = QStringLiteral("R= ") + c.reynolds + QStringLiteral(", Blasius");
        return;
    }
    chart.legendLine1 = line1;
    if (c.roughnessInput == RoughnessInput::Relative) {
        chart.legendLine2 = QStringLiteral("Eps/D= ") + c.roughness;
        return;
    }
    try {
        QString unknown;
        const std::optional<float> ratio =
            ExplicitRelativeRoughness(shell::TextToSingle(c.roughness), c.roughnessUnit,
                                      shell::TextToSingle(c.diameter), c.diameterUnit, &unknown);
        if (!ratio) {
            Keep(chart, MoodyChartFailure::Kind::UnknownUnit, unknown);
            return;
        }
        chart.legendLine2 = QStringLiteral("Eps/D= ") + shell::FormatByPicture(*ratio, QStringLiteral("0.######"));
    } catch (const RunTimeError& e) {
        KeepRunTime(chart, e);
    }
}

// One curve point, or the failure that ends the curve there.
std::optional<QPointF> CurvePoint(MoodyChart& chart, float logRe, float reynolds, float relativeRoughness) {
    const CurveFactor f = CurveFrictionFactor(reynolds, relativeRoughness);
    if (f.notConverged) {
        Keep(chart, MoodyChartFailure::Kind::NotConverged, NotConvergedText());
        return std::nullopt;
    }
    try {
        return QPointF(logRe, ChartLog10(f.factor));  // an empty factor fails here
    } catch (const RunTimeError& e) {
        KeepRunTime(chart, e);
        return std::nullopt;
    }
}

void FillCurves(MoodyChart& chart, const Steps& steps) {
    for (std::size_t i = 0; i < chart.curves.size(); ++i) {
        MoodyCurve& curve = chart.curves[i];
        curve.relativeRoughness = kMoodyRoughnessRatios[i];
        std::optional<QPointF> p = CurvePoint(chart, ChartLog10(3000.0f), 3000.0f, curve.relativeRoughness);
        for (float lx = steps.firstLogRe; p && lx <= 8.01f; lx += steps.logReStep) {
            curve.points.append(*p);
            p = CurvePoint(chart, lx, static_cast<float>(std::pow(10.0, double(lx))), curve.relativeRoughness);
        }
        if (p) curve.points.append(*p);
    }
}

void FillLaminar(MoodyChart& chart, const Steps& steps) {
    for (float re = 500.0f; re <= 3000.0f; re += steps.laminarStep)
        chart.laminar.append(QPointF(ChartLog10(re), ChartLog10(static_cast<float>(64.0 / re))));
}

}  // namespace

float ChartLog10(float x) { return shell::Log10(x); }

MoodyChart ComputeMoodyChart(const std::optional<MoodyChartInputs>& inputs, ChartDevice device) {
    MoodyChart chart;
    if (inputs) FillLegend(chart, *inputs);
    const Steps steps = StepsFor(device);
    FillLaminar(chart, steps);
    FillCurves(chart, steps);
    if (!inputs) return chart;
    try {
        const float re = ReadReynoldsText(inputs->calculator.reynolds);
        const float f = shell::TextToSingle(inputs->frictionFactor);
        chart.point = QPointF(ChartLog10(re), ChartLog10(f));
    } catch (const RunTimeError& e) {
        KeepRunTime(chart, e);
    }
    return chart;
}

}  // namespace kaw::calculators
