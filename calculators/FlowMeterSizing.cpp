#include "calculators/FlowMeterSizing.h"

#include "calculators/FlowMeterFactors.h"
#include "core/RunTimeError.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <cmath>

namespace kaw::calculators {

namespace {

using platform::MessageRequest;

constexpr double kFlowConstant = 358.9268;  // lbm/hr per in2 sqrt(lbm/ft3 x in of water)
constexpr double kPi = 3.141592654;
constexpr double kGravitationalConstant = 32.17405;
constexpr double kInchesOfWaterPerPsi = 27.73;
constexpr int kMaximumPass = 100;
constexpr double kBetaTolerance = 1e-7;         // throat sizing, absolute
constexpr double kDifferentialTolerance = 1e-7; // in of water, absolute
constexpr double kFlowTolerance = 1e-5;         // relative to the newer flow

const QString kSixDecimals = QStringLiteral("0.000000");

// Pipe flow area, ft2, from D in inches.
double PipeArea(float d) { return double(d) * double(d) / 4 * kPi / 144; }

// ReD = qm / A D / 12 / mu / 32.17405 / 3600, evaluated in this order.
double PipeReynolds(double massFlow, double area, float d, float mu) {
    return CheckFinite(CheckedDivide(CheckedDivide(CheckedDivide(massFlow, area) * d / 12, double(mu)),
                                     kGravitationalConstant) / 3600);
}

MessageRequest Warning(const char* text, const char* title) {
    return {QString::fromLatin1(text), QString::fromLatin1(title), platform::Buttons::Ok, platform::Icon::Exclamation};
}

// The three range warnings after a converged run. Throat sizing writes "Please", the solvers
// "please" in the Fa text.
void AddRangeWarnings(SizerMessages& messages, float d, double y, double fa, bool capitalPlease) {
    if (d < 2) messages << Warning("Pipe ID's < 2 in (50 mm) not Recommended for ASME Orifice", kPipeSizeWarningTitle);
    if (y < 0.6 || y > 1.15)
        messages << Warning("Y is outside of the normal range of values.  The output may be incorrect, please check your "
                            "input.",
                            kSizerWarningTitle);
    if (fa < 0.99 || fa > 1.03)
        messages << Warning(capitalPlease ? "Fa is outside of the normal range of values.  The output may be incorrect, "
                                            "Please check your input."
                                          : "Fa is outside of the normal range of values.  The output may be incorrect, "
                                            "please check your input.",
                            kSizerWarningTitle);
}

// The captions common to the three analyses.
void SetCommonTexts(SizerRunResult& r) {
    r.texts.beta = shell::FormatByPicture(r.beta, kSixDecimals);
    r.texts.dischargeCoefficient = shell::FormatByPicture(r.dischargeCoefficient, kSixDecimals);
    r.texts.reynolds = shell::FormatByPicture(r.reynolds, QStringLiteral("###,###,###"));
    r.texts.thermalFactor = shell::FormatByPicture(r.thermalFactor, kSixDecimals);
    r.texts.expansionFactor = shell::FormatByPicture(r.expansionFactor, kSixDecimals);
    r.texts.iterations = QString::number(r.iterations);
}

// A converged run: its values, the range warnings and the captions common to the three analyses.
void SetConverged(SizerRunResult& r, double beta, double c, double reynolds, double fa, double y, int passes, float d,
                  bool capitalPlease) {
    r.beta = beta;
    r.dischargeCoefficient = c;
    r.reynolds = reynolds;
    r.thermalFactor = fa;
    r.expansionFactor = y;
    r.iterations = passes - 1;
    AddRangeWarnings(r.messages, d, y, fa, capitalPlease);
    SetCommonTexts(r);
}

// The solvers' throat text: the given throat in the unit of the throat result.
QString GivenThroatText(double throat, const QString& unit) {
    return shell::FormatByPicture(CheckFinite(throat * units::GetLengthFromBaseFactor(unit) / 12), kSixDecimals);
}

void Fail(SizerRunResult& r, const RunTimeError& e) {
    r.status = SizerRunStatus::Failed;
    r.messages << ErrorNumberBox(e.number(), QString::fromStdString(e.what()));
}

void NotConverged(SizerRunResult& r) {
    r.status = SizerRunStatus::NotConverged;
    r.messages << NotConvergedBox();
}

}  // namespace

MessageRequest NotConvergedBox() {
    return {QStringLiteral("Loop did not Converge.  Please check your input variables"),
            QString::fromLatin1(kFatalErrorTitle), platform::Buttons::Ok, platform::Icon::Critical};
}

SizerRunResult SizeThroat(const SizerWorkingInputs& in, const SizerSelections& s, const SizerResultUnits& units) {
    SizerRunResult r;
    const double rho = in.FluidDensity, qm = in.MaxFlow, hw = in.MaxDP;
    try {
        const float mu = CheckedSingle(in.FluidViscosity);
        const float d = CheckedSingle(in.PipeID);
        const double area = PipeArea(d);
        const double reynolds = PipeReynolds(qm, area, d, mu);
        const std::optional<double> start = StartDischargeCoefficient(s.element, s.configuration);
        if (!start) return r;  // a venturi of no known type: nothing computed or shown
        const float hwSingle = CheckedSingle(hw);
        const double rootRhoHw = CheckedSqrt(rho * hw);
        // b = [1 + (K / qm)^2]^(-1/4), K = ((((Y Fa) C) 358.9268) D^2) sqrt(rho hw).
        auto betaOf = [&](double c, double fa, double y) {
            const double k = y * fa * c * kFlowConstant * (double(d) * double(d)) * rootRhoHw;
            return CheckedPow(1 + CheckedPow(CheckedDivide(k, qm), 2.0), -0.25);
        };
        double c = *start, fa = 1, y = 1;
        double beta = betaOf(c, fa, y);
        int n = 1;
        for (;;) {
            ++n;
            const double previous = beta;
            if (s.element == fekOrifice) OrificeDischargeCoefficient(c, previous, reynolds, d, s.configuration, r.messages);
            else if (s.element == fekNozzle) c = NozzleDischargeCoefficient(previous, reynolds);
            fa = ThermalExpansionFactor(CheckedSingle(previous), in, s, r.messages);
            y = GasExpansionFactor(CheckedSingle(previous), hwSingle, in, s, r.messages);
            beta = betaOf(c, fa, y);
            if (n > kMaximumPass) {
                NotConverged(r);
                return r;
            }
            if (std::fabs(beta - previous) <= kBetaTolerance) break;
        }
        SetConverged(r, beta, c, reynolds, fa, y, n, d, true);
        // The throat from the beta as shown (six decimals), in the unit of the throat result.
        const double shownBeta = shell::TextToDouble(r.texts.beta);
        const float factor = units::GetLengthFromBaseFactor(units.throat);
        r.texts.throat = shell::FormatByPicture(CheckFinite(d * shownBeta * factor / 12), kSixDecimals);
        r.status = SizerRunStatus::Results;
    } catch (const RunTimeError& e) {
        Fail(r, e);
    }
    return r;
}

SizerRunResult SolveElementPressureDrop(const SizerWorkingInputs& in, const SizerSelections& s,
                                        const SizerResultUnits& units) {
    SizerRunResult r;
    const double rho = in.FluidDensity, qm = in.MaxFlow, throat = in.ThroatID;
    try {
        const float mu = CheckedSingle(in.FluidViscosity);
        const float d = CheckedSingle(in.PipeID);
        const double beta = CheckedDivide(throat, double(d));
        const double area = PipeArea(d);
        const double reynolds = PipeReynolds(qm, area, d, mu);
        const double fa = ThermalExpansionFactor(CheckedSingle(beta), in, s, r.messages);
        double c = 0;  // the coefficient routine leaves it so on a failure
        switch (s.element) {
        case fekOrifice: OrificeDischargeCoefficient(c, beta, reynolds, d, s.configuration, r.messages); break;
        case fekVenturi: {
            const std::optional<double> venturi = VenturiDischargeCoefficient(s.configuration);
            if (!venturi) return r;
            c = *venturi;
            break;
        }
        case fekNozzle: c = NozzleDischargeCoefficient(beta, reynolds); break;
        default: return r;
        }
        // hw = (1 - b^4) qm^2 / K^2 / rho with K = (((C 358.9268) Fa) Y) d^2.
        const double shape = (1 - CheckedPow(beta, 4.0)) * qm * qm;
        auto differentialOf = [&](double y) {
            const double k = c * kFlowConstant * fa * y * throat * throat;
            return CheckFinite(CheckedDivide(CheckedDivide(shape, k * k), rho));
        };
        double y = 1;
        double hw = differentialOf(y);
        int n = 1;
        for (;;) {
            ++n;
            const double previous = hw;
            y = GasExpansionFactor(CheckedSingle(beta), CheckedSingle(previous), in, s, r.messages);
            hw = differentialOf(y);
            if (n > kMaximumPass) {
                NotConverged(r);
                return r;
            }
            if (std::fabs(hw - previous) <= kDifferentialTolerance) break;
        }
        r.differential = hw;
        SetConverged(r, beta, c, reynolds, fa, y, n, d, false);
        const float shown = units::ConvertPressure(CheckedSingle(hw), QStringLiteral("psia"), units.differential);
        r.texts.differential = shell::FormatByPicture(CheckFinite(shown / kInchesOfWaterPerPsi),
                                                      QStringLiteral("###,###.0000"));
        r.texts.throat = GivenThroatText(throat, units.throat);
        r.status = SizerRunStatus::Results;
    } catch (const RunTimeError& e) {
        Fail(r, e);
    }
    return r;
}

SizerRunResult SolveElementFlowRate(const SizerWorkingInputs& in, const SizerSelections& s,
                                    const SizerResultUnits& units) {
    SizerRunResult r;
    const double rho = in.FluidDensity, hw = in.MaxDP, throat = in.ThroatID;
    try {
        const float mu = CheckedSingle(in.FluidViscosity);
        const float d = CheckedSingle(in.PipeID);
        const double beta = CheckedDivide(throat, double(d));
        const double area = PipeArea(d);
        const double fa = ThermalExpansionFactor(CheckedSingle(beta), in, s, r.messages);
        const double y = GasExpansionFactor(CheckedSingle(beta), CheckedSingle(hw), in, s, r.messages);
        const std::optional<double> start = StartDischargeCoefficient(s.element, s.configuration);
        if (!start) return r;
        // qm = ((((Y Fa) C) 358.9268) d^2) / sqrt(1 - b^4) x sqrt(rho hw).
        const double approach = CheckedSqrt(1 - CheckedPow(beta, 4.0));
        const double rootRhoHw = CheckedSqrt(rho * hw);
        auto flowOf = [&](double c) {
            return CheckFinite(CheckedDivide(y * fa * c * kFlowConstant * throat * throat, approach) * rootRhoHw);
        };
        double c = *start;
        double qm = flowOf(c);
        double reynolds = PipeReynolds(qm, area, d, mu);
        int n = 1;
        if (s.element != fekVenturi) {
            for (;;) {
                ++n;
                const double previous = qm;
                if (s.element == fekOrifice) OrificeDischargeCoefficient(c, beta, reynolds, d, s.configuration, r.messages);
                else c = NozzleDischargeCoefficient(beta, reynolds);
                qm = flowOf(c);
                reynolds = PipeReynolds(qm, area, d, mu);
                if (n > kMaximumPass) {
                    NotConverged(r);
                    return r;
                }
                if (std::fabs(qm - previous) <= kFlowTolerance * qm) break;
            }
        }
        r.massFlow = qm;
        r.volumeFlow = CheckedDivide(qm, rho) / 3600;
        SetConverged(r, beta, c, reynolds, fa, y, n, d, false);
        const float massFactor = units::GetMassFlowRateFromBaseFactor(units.massFlow);
        r.texts.massFlow = shell::FormatByPicture(CheckFinite(qm * massFactor / 3600), QStringLiteral("###,###"));
        const float volumeFactor = units::GetVolumetricFlowRateFromBaseFactor(units.volumeFlow);
        r.texts.volumeFlow = shell::FormatByPicture(CheckFinite(r.volumeFlow * volumeFactor), QStringLiteral("###,###.000"));
        r.texts.throat = GivenThroatText(throat, units.throat);
        r.status = SizerRunStatus::Results;
    } catch (const RunTimeError& e) {
        Fail(r, e);
    }
    return r;
}

}  // namespace kaw::calculators
