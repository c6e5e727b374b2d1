#include "calculators/FlowMeterFactors.h"

#include "core/RunTimeError.h"
#include "shell/FixedTexts.h"

#include <algorithm>
#include <cmath>

namespace kaw::calculators {

namespace {

// "There has been an error in the calculation of <what> (" number description ").  Please check
// your input.", the number with its leading blank and joined to the description.
platform::MessageRequest FactorErrorBox(const char* what, const RunTimeError& e) {
    return {QStringLiteral("There has been an error in the calculation of ") + QLatin1String(what) + QStringLiteral(" (") +
                shell::ErrorNumberText(e.number()) + QString::fromStdString(e.what()) +
                QStringLiteral(").  Please check your input."),
            QString::fromLatin1(kSizerWarningTitle), platform::Buttons::Ok, platform::Icon::Exclamation};
}

}  // namespace

std::optional<double> StolzDischargeCoefficient(TapConfiguration taps, double beta, double reynolds, float pipeDiameter) {
    const double x = beta;
    double t4 = 0, t3 = 0;
    switch (taps) {
    case tcCornerTaps: break;
    case tcRadiusTaps:
        t4 = CheckedDivide(0.039 * CheckedPow(x, 4.0), 1 - CheckedPow(x, 4.0));
        t3 = 0.01584 * CheckedPow(x, 3.0);
        break;
    case tcFlangeTaps: {
        const double d = pipeDiameter;
        const double l1 = d >= 2.3 ? 0.09 * CheckedPow(d, -1.0) : 0.039;
        t4 = CheckedDivide(l1 * CheckedPow(x, 4.0), 1 - CheckedPow(x, 4.0));
        t3 = 0.0337 * CheckedPow(d, -1.0) * CheckedPow(x, 3.0);
        break;
    }
    default: return std::nullopt;
    }
    double c = 0.5959 + 0.0312 * CheckedPow(x, 2.1);
    c = c - 0.184 * CheckedPow(x, 8.0);
    c = c + t4;
    c = c - t3;
    c = c + 91.71 * CheckedPow(x, 2.5) * CheckedPow(reynolds, -0.75);
    return CheckFinite(c);
}

double NozzleDischargeCoefficient(double beta, double reynolds) {
    return CheckFinite(0.9975 - 0.00653 * CheckedPow(CheckedDivide(CheckedPow(10.0, 6.0) * beta, reynolds), 0.5));
}

double DischargeCoefficientZero(const SizerSelections& s, double reynolds, float pipeDiameter) {
    if (s.element == fekNozzle) return std::min(1.0, reynolds * std::pow(0.9975 / 0.00653, 2) / 1e6);
    if (s.element != fekOrifice || 0.4119 - 0.0337 / double(pipeDiameter) > 0) return 1.0;
    const auto c = [&](double b) { return StolzDischargeCoefficient(s.configuration, b, reynolds, pipeDiameter).value_or(1.0); };
    constexpr int kScan = 256;
    for (int k = 1; k < kScan; ++k) {
        double high = double(k) / kScan;
        if (c(high) > 0) continue;
        double low = double(k - 1) / kScan;
        while (high - low > 1e-15) {
            const double mid = (low + high) / 2;
            (c(mid) > 0 ? low : high) = mid;
        }
        return high;
    }
    return 1.0;
}

std::optional<double> VenturiDischargeCoefficient(TapConfiguration type) {
    switch (type) {
    case tcMachinedConvergent: return 0.995;
    case tcRoughCastConvergent:
    case tcFabricatedConvergent: return 0.984;
    default: return std::nullopt;
    }
}

std::optional<double> StartDischargeCoefficient(FlowElementKind element, TapConfiguration configuration) {
    switch (element) {
    case fekOrifice: return 0.59;
    case fekNozzle: return 0.9;
    case fekVenturi: return VenturiDischargeCoefficient(configuration);
    default: return std::nullopt;
    }
}

void AddMessageOnce(SizerMessages& messages, const platform::MessageRequest& message) {
    for (const platform::MessageRequest& m : messages)
        if (m.text == message.text && m.title == message.title) return;
    messages << message;
}

void OrificeDischargeCoefficient(double& C, double beta, double reynolds, float pipeDiameter, TapConfiguration taps,
                                 SizerMessages& messages) {
    try {
        if (const std::optional<double> c = StolzDischargeCoefficient(taps, beta, reynolds, pipeDiameter)) C = *c;
    } catch (const RunTimeError& e) {
        AddMessageOnce(messages, ErrorNumberBox(e.number(), QString::fromStdString(e.what())));
    }
}

void NextDischargeCoefficient(double& C, const SizerSelections& s, double beta, double reynolds, float pipeDiameter,
                              SizerMessages& messages) {
    if (s.element == fekOrifice) OrificeDischargeCoefficient(C, beta, reynolds, pipeDiameter, s.configuration, messages);
    else if (s.element == fekNozzle) C = NozzleDischargeCoefficient(beta, reynolds);
}

double ThermalExpansionKernel(double beta, double elementCoefficient, double pipeCoefficient, double temperatureF) {
    const double b4 = CheckedPow(beta, 4.0);
    const double q = CheckedDivide(2.0, 1 - b4);
    return CheckFinite((elementCoefficient - pipeCoefficient * b4) * q * (temperatureF - 70) + 1);
}

double ThermalFactorZero(const SizerWorkingInputs& in, const SizerSelections& s) {
    if (!s.thermalExpansion) return 1.0;
    const double t = double(in.FluidTemp) - 70;
    const double a = 1 + 2 * t * double(in.ElementCoefTE), b = 1 + 2 * t * double(in.PipeCoefTE);
    if (!(b > a)) return 1.0;
    if (a <= 0) return 0.0;
    return std::pow(a / b, 0.25);
}

double OrificeExpansionKernel(double beta, double differentialPsi, double pressurePsia, double kappa,
                              PropertyReference reference) {
    const double shape = 0.35 * CheckedPow(beta, 4.0) + 0.41;
    const double x = shape * differentialPsi;
    if (reference == prUpstream) return CheckFinite(1 - CheckedDivide(CheckedDivide(x, kappa), pressurePsia));
    const double s = CheckedSqrt(1 + CheckedDivide(differentialPsi, pressurePsia));
    return CheckFinite(s - CheckedDivide(x, kappa * pressurePsia * s));
}

double AdiabaticExpansionKernel(double beta, double differentialPsi, double pressurePsia, double kappa,
                                PropertyReference reference) {
    const double tau = reference == prUpstream ? CheckedDivide(pressurePsia - differentialPsi, pressurePsia)
                                               : CheckedDivide(pressurePsia, pressurePsia + differentialPsi);
    const double b4 = CheckedPow(beta, 4.0);
    const double t2k = CheckedPow(tau, CheckedDivide(2.0, kappa));
    const double first = CheckedDivide(kappa * t2k, kappa - 1);
    const double second = CheckedDivide(1 - b4, 1 - b4 * t2k);
    const double third = CheckedDivide(1 - CheckedPow(tau, CheckedDivide(kappa - 1, kappa)), 1 - tau);
    const double y = CheckedSqrt(CheckFinite(third * (second * first)));
    if (reference == prUpstream) return y;
    return CheckFinite(y * CheckedSqrt(1 + CheckedDivide(differentialPsi, pressurePsia)));
}

double CriticalPressureRatio(FlowElementKind element, double beta, double kappa) {
    const double b4 = CheckedPow(beta, 4.0);
    if (element == fekOrifice) return std::max(0.0, 1 - CheckedDivide(kappa, 3 * (0.41 + 0.35 * b4)));
    if (b4 >= 1) return 1.0;
    // h(t) = t^((1-k)/k) + (k-1)/2 b^4 t^(2/k) - (k+1)/2 changes sign once on (0, 1): from +inf to
    // (k-1)/2 (b^4 - 1) < 0 for k > 1, from -(k+1)/2 to a positive value for k < 1. Newton's steps
    // from the ratio of b = 0, (2 / (k + 1))^(k / (k - 1)), kept inside the bracket of the sign
    // change (a step that leaves it bisects), to the last bits of t.
    const double e1 = CheckedDivide(1 - kappa, kappa), e2 = CheckedDivide(2.0, kappa);
    const double a = (kappa - 1) / 2 * b4, c = (kappa + 1) / 2;
    const bool fallsWithRatio = kappa > 1;
    double low = 0, high = 1;
    double t = std::pow(2 / (kappa + 1), CheckedDivide(kappa, kappa - 1));
    for (int i = 0; i < 100; ++i) {
        const double p1 = std::pow(t, e1), p2 = std::pow(t, e2);
        const double h = p1 + a * p2 - c;
        if (h == 0) return t;
        ((h > 0) == fallsWithRatio ? low : high) = t;
        const double slope = e1 * p1 / t + a * e2 * p2 / t;
        double next = t - h / slope;
        if (!(next > low && next < high)) next = (low + high) / 2;
        if (std::fabs(next - t) <= 1e-15 * t) return next;
        t = next;
    }
    return t;
}

double WidestUnchokedBeta(FlowElementKind element, double t, double kappa) {
    if (t <= 0) return 0.0;
    if (t >= 1) return 1.0;
    double b4;
    if (element == fekOrifice) {
        b4 = (CheckedDivide(kappa, 3 * (1 - t)) - 0.41) / 0.35;
    } else {
        b4 = CheckedDivide((kappa + 1) / 2 - CheckedPow(t, CheckedDivide(1 - kappa, kappa)),
                           (kappa - 1) / 2 * CheckedPow(t, CheckedDivide(2.0, kappa)));
    }
    if (!(b4 > 0)) return 0.0;
    return b4 >= 1 ? 1.0 : std::pow(b4, 0.25);
}

double GasChoking::Ratio(double hw) const {
    const double dp = hw / kInchesOfWaterPerPsi;
    return reference == prUpstream ? (pressure - dp) / pressure : pressure / (pressure + dp);
}

double GasChoking::Differential(double ratio) const {
    const double dp = reference == prUpstream ? pressure * (1 - ratio) : pressure * (1 / ratio - 1);
    return dp * kInchesOfWaterPerPsi;
}

GasChoking ChokingOf(const SizerWorkingInputs& in, const SizerSelections& s) {
    GasChoking c;
    c.element = s.element;
    c.pressure = in.FluidPressure;
    c.kappa = in.SpecificHeatRatio;
    c.reference = s.reference;
    const bool adiabatic = s.element == fekNozzle || s.element == fekVenturi;
    c.applies = s.gas && s.gasExpansion && c.pressure > 0 && c.kappa > 0 &&
                (s.element == fekOrifice || (adiabatic && in.SpecificHeatRatio != 1.0f));
    return c;
}

double ThermalExpansionFactor(float beta, const SizerWorkingInputs& in, const SizerSelections& s,
                              SizerMessages& messages) {
    if (!s.thermalExpansion) return 1.0;
    try {
        return ThermalExpansionKernel(beta, in.ElementCoefTE, in.PipeCoefTE, in.FluidTemp);
    } catch (const RunTimeError& e) {
        AddMessageOnce(messages, FactorErrorBox("Fa", e));
        return 1.0;
    }
}

double GasExpansionKernel(double beta, double hw, const SizerWorkingInputs& in, const SizerSelections& s) {
    if (!s.gasExpansion || !s.gas) return 1.0;
    const double dp = hw / kInchesOfWaterPerPsi;
    switch (s.element) {
    case fekOrifice: return OrificeExpansionKernel(beta, dp, in.FluidPressure, in.SpecificHeatRatio, s.reference);
    case fekVenturi:
    case fekNozzle: return AdiabaticExpansionKernel(beta, dp, in.FluidPressure, in.SpecificHeatRatio, s.reference);
    default: return 1.0;
    }
}

double GasExpansionFactor(float beta, float hw, const SizerWorkingInputs& in, const SizerSelections& s,
                          SizerMessages& messages) {
    try {
        return GasExpansionKernel(beta, hw, in, s);
    } catch (const RunTimeError& e) {
        AddMessageOnce(messages, FactorErrorBox("Y", e));
        return 1.0;
    }
}

}  // namespace kaw::calculators
