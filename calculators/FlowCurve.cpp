#include "calculators/FlowCurve.h"

#include "calculators/FlowMeterEquation.h"
#include "calculators/FlowMeterFactors.h"
#include "core/RunTimeError.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <cmath>

namespace kaw::calculators {

namespace {

constexpr double kPointTolerance = 0.001;  // of the newer flow

double PressureLoss(FlowElementKind element, double hw, double b, double c) {
    switch (element) {
    case fekOrifice: {
        const double root = CheckedSqrt(1 - CheckedPow(b, 4.0));
        return CheckFinite(CheckedDivide(hw * (root - c * b * b), root + c * b * b));
    }
    case fekVenturi: return CheckFinite(hw * (0.436 - 0.86 * b + 0.59 * b * b));
    default: return CheckFinite(hw * (1 + 0.014 * b - 2.06 * b * b + 1.18 * b * b * b));
    }
}

}  // namespace

FlowCurveResult ComputeFlowCurve(const FlowCurveInputs& curve, const SizerWorkingInputs& in, const SizerSelections& s) {
    FlowCurveResult r;
    try {
        const int n = curve.pointCount;
        if (n == 0) throw RunTimeError::DivisionByZero();
        if (n < 0 || n > kMaximumCurvePoints) throw RunTimeError::SubscriptOutOfRange();
        ThroatFlowInputs throat;
        throat.pipeDiameter = CheckedSingle(in.PipeID);
        throat.viscosity = CheckedSingle(in.FluidViscosity);
        throat.beta = curve.beta;
        throat.throat = curve.throat;
        throat.area = PipeArea(throat.pipeDiameter);
        const double step = in.MaxDP / n;
        const std::optional<double> start = StartDischargeCoefficient(s.element, s.configuration);
        if (!start) return r;  // a venturi of no known type: no curve, no message
        throat.startCoefficient = *start;
        const float betaSingle = CheckedSingle(curve.beta);
        throat.approach = Approach(curve.beta);
        r.points.reserve(n);
        double hw = 0;
        for (int i = 1; i <= n; ++i) {
            hw += step;  // a running sum: point N lies within rounding of MaxDP
            FlowCurvePoint p;
            p.differential = hw;
            p.thermalFactor = throat.thermalFactor = ThermalExpansionFactor(betaSingle, in, s, r.messages);
            p.expansionFactor = throat.expansionFactor =
                GasExpansionFactor(betaSingle, CheckedSingle(hw), in, s, r.messages);
            // Every point starts again from the start C; the last of 101 passes fails the curve.
            const ThroatFlow f = FlowOfThroat(throat, s, CheckedSqrt(in.FluidDensity * hw), kPointTolerance,
                                              kMaximumPass + 1, r.messages);
            if (!f.settled) {
                r.status = FlowCurveStatus::NotConverged;
                r.messages << platform::MessageRequest{QStringLiteral("Loop did not Converge"),
                                                       QString::fromLatin1(kFatalErrorTitle), platform::Buttons::Ok,
                                                       platform::Icon::Critical};
                return r;
            }
            p.massFlow = f.massFlow;
            p.reynolds = f.reynolds;
            p.iterations = std::max(f.passes - 1, 0);
            p.dischargeCoefficient = f.dischargeCoefficient;
            p.pressureLoss = PressureLoss(s.element, hw, curve.beta, f.dischargeCoefficient);
            r.points.push_back(p);
        }
        r.status = FlowCurveStatus::Done;
    } catch (const RunTimeError& e) {
        r.status = FlowCurveStatus::Failed;
        r.messages << ErrorNumberBox(e.number(), QString::fromStdString(e.what()));
    }
    return r;
}

double ShownDifferential(double inchesOfWater, const QString& unit) {
    return units::ConvertPressure(CheckedSingle(inchesOfWater), QStringLiteral("psia"), unit) / kInchesOfWaterPerPsi;
}

FlowCurveTable BuildFlowCurveTable(const std::vector<FlowCurvePoint>& points, int16_t flowInputCode, double density,
                                   const FlowCurveUnits& units) {
    using shell::FormatByPicture;
    const bool mass = flowInputCode == 1;
    const QString crlf = QStringLiteral("\r\n");
    const QString flowName = mass ? QStringLiteral("qm") : QStringLiteral("qv");
    const QString flowUnit = mass ? units.massFlow : units.volumeFlow;
    FlowCurveTable t;
    t.headers = {QStringLiteral("No."),
                 QStringLiteral("    hw    ") + crlf + QStringLiteral(" (") + units.differential + u')',
                 flowName + crlf + QStringLiteral(" (") + flowUnit + u')',
                 QStringLiteral("RD"),
                 QStringLiteral("C"),
                 QStringLiteral("    h    ") + crlf + QStringLiteral(" (") + units.differential + u')',
                 QStringLiteral("Fa"),
                 QStringLiteral("Y"),
                 QStringLiteral("Itt")};
    t.xAxisTitle = QStringLiteral("hw (") + units.differential + u')';
    t.yAxisTitle = flowName + QStringLiteral(" (") + flowUnit + u')';
    t.unitsLine = QStringLiteral("Units =  hw (") + units.differential + u')' + QStringLiteral("    ") + flowName +
                  QStringLiteral(" (") + flowUnit + u')' + QStringLiteral("    h (") + units.differential + u')';
    t.printedHeads = {QStringLiteral("hw"), flowName, QStringLiteral("RD"), QStringLiteral("C"),
                      QStringLiteral("Fa"), QStringLiteral("Y"),  QStringLiteral("h")};
    // The flow factor, once for the whole table.
    const float factor = mass ? units::GetMassFlowRateFromBaseFactor(units.massFlow)
                              : units::GetVolumetricFlowRateFromBaseFactor(units.volumeFlow);
    const QString twoDecimals = QStringLiteral("###,##0.00"), sixDecimals = QStringLiteral("0.000000");
    t.graphPoints.reserve(static_cast<qsizetype>(points.size()) + 1);
    t.graphPoints << QPointF(0, 0);
    t.rows.reserve(static_cast<qsizetype>(points.size()));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const FlowCurvePoint& p = points[k];
        const double volumeFlow = p.massFlow / density / 3600;
        const double hw = ShownDifferential(p.differential, units.differential);
        const double flow = mass ? p.massFlow * factor / 3600 : volumeFlow * factor;
        const double loss = ShownDifferential(p.pressureLoss, units.differential);
        const QString hwText = FormatByPicture(hw, twoDecimals), flowText = FormatByPicture(flow, twoDecimals);
        const QString reText = FormatByPicture(p.reynolds, QStringLiteral("###,###,###"));
        const QString cText = FormatByPicture(p.dischargeCoefficient, sixDecimals);
        const QString lossText = FormatByPicture(loss, twoDecimals);
        const QString faText = FormatByPicture(p.thermalFactor, sixDecimals);
        const QString yText = FormatByPicture(p.expansionFactor, sixDecimals);
        t.rows << QStringList{QString::number(k + 1), hwText, flowText, reText, cText, lossText, faText, yText,
                              QString::number(p.iterations)};
        t.printedRows << QStringList{hwText, flowText, reText, cText, faText, yText, lossText};
        t.graphPoints << QPointF(hw, flow);
    }
    return t;
}

}  // namespace kaw::calculators
