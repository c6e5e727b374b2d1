#include "calculators/FlowCurve.h"

#include "calculators/FlowMeterFactors.h"
#include "core/RunTimeError.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <cmath>

namespace kaw::calculators {

namespace {

constexpr double kFlowConstant = 358.9268;
constexpr double kPi = 3.141592654;
constexpr double kGravitationalConstant = 32.17405;
constexpr double kInchesOfWaterPerPsi = 27.73;
constexpr int kMaximumPass = 100;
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
        const float d = CheckedSingle(in.PipeID);
        const float mu = CheckedSingle(in.FluidViscosity);
        const double beta = curve.beta, throat = curve.throat, rho = in.FluidDensity;
        const double area = double(d) * double(d) / 4 * kPi / 144;
        const double step = in.MaxDP / n;
        const std::optional<double> start = StartDischargeCoefficient(s.element, s.configuration);
        if (!start) return r;  // a venturi of no known type: no curve, no message
        const float betaSingle = CheckedSingle(beta);
        const double approach = CheckedSqrt(1 - CheckedPow(beta, 4.0));
        r.points.reserve(n);
        double hw = 0;
        for (int i = 1; i <= n; ++i) {
            hw += step;  // a running sum: point N lies within rounding of MaxDP
            FlowCurvePoint p;
            p.differential = hw;
            const float hwSingle = CheckedSingle(hw);
            const double rootRhoHw = CheckedSqrt(rho * hw);
            double c = *start;
            auto solve = [&] {
                p.thermalFactor = ThermalExpansionFactor(betaSingle, in, s, r.messages);
                p.expansionFactor = GasExpansionFactor(betaSingle, hwSingle, in, s, r.messages);
                p.massFlow = CheckFinite(CheckedDivide(kFlowConstant * c * p.thermalFactor * p.expansionFactor * throat *
                                                           throat * rootRhoHw,
                                                       approach));
                p.reynolds = CheckFinite(CheckedDivide(p.massFlow * d, area * 12 * mu * kGravitationalConstant * 3600));
            };
            solve();
            if (s.element == fekOrifice || s.element == fekNozzle) {
                int pass = 0;
                for (;;) {
                    ++pass;
                    const double previous = p.massFlow;
                    if (s.element == fekOrifice) OrificeDischargeCoefficient(c, beta, p.reynolds, d, s.configuration, r.messages);
                    else c = NozzleDischargeCoefficient(beta, p.reynolds);
                    solve();
                    if (pass > kMaximumPass) {
                        r.status = FlowCurveStatus::NotConverged;
                        r.messages << platform::MessageRequest{QStringLiteral("Loop did not Converge"),
                                                               QString::fromLatin1(kFatalErrorTitle),
                                                               platform::Buttons::Ok, platform::Icon::Critical};
                        return r;
                    }
                    if (std::fabs(p.massFlow - previous) <= kPointTolerance * p.massFlow) break;
                }
                p.iterations = pass - 1;
            }
            p.dischargeCoefficient = c;
            p.pressureLoss = PressureLoss(s.element, hw, beta, c);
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
