#include "calculators/FlowMeterSizing.h"

#include "calculators/FlowCurve.h"
#include "calculators/FlowMeterEquation.h"
#include "calculators/FlowMeterFactors.h"
#include "core/RunTimeError.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kaw::calculators {

namespace {

using platform::MessageRequest;

constexpr double kBetaTolerance = 1e-7;         // throat sizing, absolute
constexpr double kDifferentialTolerance = 1e-7; // in of water, absolute
constexpr double kFlowTolerance = 1e-5;         // relative to the newer flow

const QString kSixDecimals = QStringLiteral("0.000000");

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

// A refusal: the inputs have no answer, and the one message says why.
void Refuse(SizerRunResult& r, const QString& text, platform::Icon icon = platform::Icon::Exclamation) {
    r.status = SizerRunStatus::Refused;
    r.messages << MessageRequest{text, QString::fromLatin1(kSizerErrorTitle), platform::Buttons::Ok, icon};
}

const QString kCheckInputs = QStringLiteral(".  Please check your input variables");

// A critical value as a refusal quotes it, with its unit: five significant digits, thousands
// grouped ("26,079", "46.373", "0.0012346"), the E form from 10^9 up and below 10^-3.
// A factor (no unit) is quoted alone.
QString Quoted(double value, const QString& unit = {}) {
    const QString tail = unit.isEmpty() ? QString() : u' ' + unit;
    const double size = std::fabs(value);
    if (size >= 1e9 || size < 1e-3) return shell::FormatByPicture(value, QStringLiteral("0.0000E+00")) + tail;
    const int decimals = std::max(0, 4 - static_cast<int>(std::floor(std::log10(size))));
    QString picture = QStringLiteral("###,###,##0");
    if (decimals > 0) picture += u'.' + QString(decimals, u'0');
    return shell::FormatByPicture(value, picture) + tail;
}

QString DesignFlowText(double massFlow, double density, const SizerResultUnits& units) {
    if (units.designFlowVolumetric)
        return Quoted(massFlow / density / 3600 * units::GetVolumetricFlowRateFromBaseFactor(units.designFlow),
                      units.designFlow);
    return Quoted(massFlow / 3600 * units::GetMassFlowRateFromBaseFactor(units.designFlow), units.designFlow);
}

void RefuseChokedFlow(SizerRunResult& r, const QString& criticalFlow) {
    Refuse(r, QStringLiteral("The flow exceeds the critical (choked) flow of the throat, ") + criticalFlow + kCheckInputs);
}

void RefuseLargestFlow(SizerRunResult& r, const QString& largestFlow) {
    Refuse(r, QStringLiteral("The flow exceeds the largest flow of any throat at this differential, ") + largestFlow +
                  QStringLiteral(" (the thermal-expansion factor falls as the throat widens)") + kCheckInputs);
}

void RefuseCoefficientFlow(SizerRunResult& r, const QString& largestFlow) {
    Refuse(r, QStringLiteral("The flow exceeds the largest flow of any throat at this Reynolds number, ") + largestFlow +
                  QStringLiteral(" (the discharge coefficient falls to zero as the throat widens)") + kCheckInputs);
}

void RefuseThermalFactor(SizerRunResult& r, double fa) {
    Refuse(r, QStringLiteral("The thermal-expansion factor of the throat is not positive, Fa = ") + Quoted(fa) + kCheckInputs);
}

void RefuseChokedDifferential(SizerRunResult& r, double criticalHw, const QString& unit, const QString& criticalFlow = {}) {
    QString text = QStringLiteral("The differential exceeds the critical (choked) differential of the throat, ") +
                   Quoted(ShownDifferential(criticalHw, unit), unit);
    if (!criticalFlow.isEmpty()) text += QStringLiteral("; the throat passes at most ") + criticalFlow;
    Refuse(r, text + kCheckInputs);
}

// A nozzle's coefficient turns negative at the lowest Reynolds numbers, where no flow passes.
bool RefuseNegativeCoefficient(SizerRunResult& r, double c) {
    if (!(c < 0)) return false;
    Refuse(r, QStringLiteral("The discharge coefficient of the throat is not positive, C = ") + Quoted(c) +
                  QStringLiteral(": the pipe Reynolds number lies below the element's range") + kCheckInputs);
    return true;
}

// The largest value of f over (0, top] and where it lies, f unimodal there: a golden-section
// search to 1e-10 of top, then top itself.
template <class F>
std::pair<double, double> LargestOf(F f, double top) {
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = 0, b = top;
    double x1 = b - g * (b - a), x2 = a + g * (b - a);
    double f1 = f(x1), f2 = f(x2);
    while (b - a > 1e-10 * top) {
        if (f1 < f2) {
            a = x1, x1 = x2, f1 = f2;
            x2 = a + g * (b - a), f2 = f(x2);
        } else {
            b = x2, x2 = x1, f2 = f1;
            x1 = b - g * (b - a), f1 = f(x1);
        }
    }
    std::pair<double, double> best = f1 > f2 ? std::pair{x1, f1} : std::pair{x2, f2};
    const double atTop = f(top);
    if (atTop >= best.second) best = {top, atTop};
    return best;
}

// The solvers' throat is given: one as wide as the pipe, or wider, has no flow equation. The pipe
// is held in single precision, so is the throat for the comparison: the same typed diameter is
// the same width.
bool RefuseWideThroat(SizerRunResult& r, double throat, float pipe) {
    if (CheckedSingle(throat) < pipe) return false;
    Refuse(r, QStringLiteral("Throat ID must be less than Pipe ID"), platform::Icon::Question);
    return true;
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
        // A choking gas: no throat, or none as wide as the design flow needs, is unchoked at MaxDP.
        const GasChoking choking = ChokingOf(in, s);
        double widest = 1;
        if (choking.applies) {
            widest = WidestUnchokedBeta(s.element, choking.Ratio(hw), choking.kappa);
            if (widest <= 0) {
                RefuseChokedDifferential(r, choking.Differential(CriticalPressureRatio(s.element, 0, choking.kappa)),
                                         units.designDifferential);
                return r;
            }
        }
        // The throats' flow rises up to the widest unchoked one, unless the thermal factor or the
        // discharge coefficient turns it down first (each falls to 0 before the pipe): then up to
        // the top of the turn. A design flow above the largest has no unchoked throat; below it
        // the passes find its smallest throat, kept to the rising side of a thermal turn (a
        // coefficient that falls with the throat draws them there by itself).
        const double zero = ThermalFactorZero(in, s);
        if (zero <= 0) {
            RefuseThermalFactor(r, ThermalExpansionKernel(0, in.ElementCoefTE, in.PipeCoefTE, in.FluidTemp));
            return r;
        }
        const double coefficientZero = DischargeCoefficientZero(s, reynolds, d);
        const double turn = std::min(zero, coefficientZero);
        double ceiling = 1;
        if (widest < 1 || turn < 1) {
            // The flow of a throat at the design differential, with its C, Fa and Y.
            auto flowOf = [&](double b) {
                double c = *start;
                SizerMessages unused;
                NextDischargeCoefficient(c, s, b, reynolds, d, unused);
                const double fa =
                    s.thermalExpansion ? ThermalExpansionKernel(b, in.ElementCoefTE, in.PipeCoefTE, in.FluidTemp) : 1.0;
                return MeterFlow(c, fa, GasExpansionKernel(b, hw, in, s), b * d, Approach(b), rootRhoHw);
            };
            const double top = std::min({widest, turn, std::nextafter(1.0, 0.0)});
            const auto [peak, largest] = turn < 1 ? LargestOf(flowOf, top) : std::pair{top, flowOf(top)};
            if (qm > largest) {
                const QString flow = DesignFlowText(largest, rho, units);
                if (peak == top && top < turn) RefuseChokedFlow(r, flow);
                else if (coefficientZero < zero) RefuseCoefficientFlow(r, flow);
                else RefuseLargestFlow(r, flow);
                return r;
            }
            if (zero < 1) ceiling = peak;
        }
        // b = [1 + (K / qm)^2]^(-1/4), K = ((((Y Fa) C) 358.9268) D^2) sqrt(rho hw).
        auto betaOf = [&](double c, double fa, double y) {
            const double k = FlowCoefficient(c, fa, y, d) * rootRhoHw;
            return CheckedPow(1 + CheckedPow(CheckedDivide(k, qm), 2.0), -0.25);
        };
        double c = *start, fa = 1, y = 1;
        double beta = std::min(betaOf(c, fa, y), ceiling);
        int n = 1;
        for (;;) {
            ++n;
            const double previous = beta;
            NextDischargeCoefficient(c, s, previous, reynolds, d, r.messages);
            fa = ThermalExpansionFactor(CheckedSingle(previous), in, s, r.messages);
            y = GasExpansionFactor(CheckedSingle(previous), hwSingle, in, s, r.messages);
            beta = std::min(betaOf(c, fa, y), ceiling);
            if (n > kMaximumPass) {
                NotConverged(r);
                return r;
            }
            if (std::fabs(beta - previous) <= kBetaTolerance) break;
        }
        if (CheckedSingle(beta) >= 1.0f) {
            // No throat smaller than the pipe carries the flow in the factors' precision: the
            // messages of their failures there give way to the one that says why.
            r.messages.clear();
            Refuse(r, QStringLiteral("The flow needs a throat as wide as the pipe") + kCheckInputs);
            return r;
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
        if (RefuseWideThroat(r, throat, d)) return r;
        const double area = PipeArea(d);
        const double reynolds = PipeReynolds(qm, area, d, mu);
        const double fa = ThermalExpansionFactor(CheckedSingle(beta), in, s, r.messages);
        if (fa <= 0) {
            RefuseThermalFactor(r, fa);
            return r;
        }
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
        if (RefuseNegativeCoefficient(r, c)) return r;
        // hw = (1 - b^4) qm^2 / K^2 / rho with K of the throat.
        const double shape = (1 - CheckedPow(beta, 4.0)) * qm * qm;
        auto differentialOf = [&](double y) {
            const double k = FlowCoefficient(c, fa, y, throat);
            return CheckFinite(CheckedDivide(CheckedDivide(shape, k * k), rho));
        };
        // A choking gas: the design flow must not exceed the flow at the critical ratio.
        const GasChoking choking = ChokingOf(in, s);
        if (choking.applies) {
            const double ratio = CriticalPressureRatio(s.element, beta, choking.kappa);
            if (ratio > 0 || choking.reference == prUpstream) {
                const double hwc = choking.Differential(ratio);
                const double critical = MeterFlow(c, fa, GasExpansionKernel(beta, hwc, in, s), throat, Approach(beta),
                                                  CheckedSqrt(rho * hwc));
                if (qm > critical) {
                    RefuseChokedFlow(r, DesignFlowText(critical, rho, units));
                    return r;
                }
            }
        }
        double y = 1;
        double hw = differentialOf(y);
        std::array<float, kMaximumPass + 2> fed{};  // the single differential each pass gives Y
        int n = 1;
        for (;;) {
            ++n;
            const double previous = hw;
            fed[n] = CheckedSingle(previous);
            y = GasExpansionFactor(CheckedSingle(beta), fed[n], in, s, r.messages);
            hw = differentialOf(y);
            if (n > kMaximumPass) {
                NotConverged(r);
                return r;
            }
            if (std::fabs(hw - previous) <= kDifferentialTolerance) break;
            if (std::find(fed.begin() + 2, fed.begin() + n, fed[n]) != fed.begin() + n) break;  // the passes repeat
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
        if (RefuseWideThroat(r, throat, d)) return r;
        const double area = PipeArea(d);
        const double fa = ThermalExpansionFactor(CheckedSingle(beta), in, s, r.messages);
        if (fa <= 0) {
            RefuseThermalFactor(r, fa);
            return r;
        }
        const GasChoking choking = ChokingOf(in, s);
        const double criticalRatio = choking.applies ? CriticalPressureRatio(s.element, beta, choking.kappa) : 0;
        const bool choked = choking.applies && choking.Ratio(hw) < criticalRatio;
        const double y = choked ? 1 : GasExpansionFactor(CheckedSingle(beta), CheckedSingle(hw), in, s, r.messages);
        const std::optional<double> start = StartDischargeCoefficient(s.element, s.configuration);
        if (!start) return r;
        ThroatFlowInputs given;
        given.beta = beta;
        given.throat = throat;
        given.approach = Approach(beta);
        given.pipeDiameter = d;
        given.viscosity = mu;
        given.area = area;
        given.startCoefficient = *start;
        given.thermalFactor = fa;
        // The flow at a differential with its expansion factor: C iterated on the flow's Reynolds
        // number (the venturi's C is constant); not settled when pass 100 is reached.
        auto solve = [&](double hwAt, double yAt) {
            given.expansionFactor = yAt;
            return FlowOfThroat(given, s, CheckedSqrt(rho * hwAt), kFlowTolerance, kMaximumPass, r.messages);
        };
        if (choked) {
            // Beyond the critical ratio: the differential and the flow of the throat there.
            const double hwc = choking.Differential(criticalRatio);
            const ThroatFlow critical = solve(hwc, GasExpansionKernel(beta, hwc, in, s));
            const QString flow =
                critical.settled
                    ? Quoted(critical.massFlow / 3600 * units::GetMassFlowRateFromBaseFactor(units.massFlow), units.massFlow)
                    : QString();
            RefuseChokedDifferential(r, hwc, units.designDifferential, flow);
            return r;
        }
        const ThroatFlow f = solve(hw, y);
        if (!f.settled) {
            NotConverged(r);
            return r;
        }
        r.massFlow = f.massFlow;
        r.volumeFlow = CheckedDivide(f.massFlow, rho) / 3600;
        SetConverged(r, beta, f.dischargeCoefficient, f.reynolds, fa, y, f.passes + 1, d, false);
        const float massFactor = units::GetMassFlowRateFromBaseFactor(units.massFlow);
        r.texts.massFlow = shell::FormatByPicture(CheckFinite(f.massFlow * massFactor / 3600), QStringLiteral("###,###"));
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
