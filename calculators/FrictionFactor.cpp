#include "calculators/FrictionFactor.h"

#include "core/RunTimeError.h"
#include "pipe/FrictionCorrelations.h"
#include "shell/FixedTexts.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"

#include <cmath>
#include <cstdint>

namespace kaw::calculators {
namespace {

constexpr float kLaminarLimit = 2300.0f;
constexpr float kTurbulentLimit = 4000.0f;
constexpr int kMaxPasses = 20;

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }

FrictionOutcome Refused(const char* firstLine, const char* secondLine) {
    FrictionOutcome out;
    out.message = FrictionMessage{QString::fromLatin1(firstLine) + QStringLiteral("\r\n") + QString::fromLatin1(secondLine),
                                  shell::GLOBAL.MessageTitle, platform::Icon::Exclamation, true};
    return out;
}

FrictionOutcome Informed(const QString& text) {
    FrictionOutcome out;
    out.message = FrictionMessage{text, shell::GLOBAL.MessageTitle, platform::Icon::Information, false};
    return out;
}

FrictionOutcome Result(float f, int passes) {
    FrictionOutcome out;
    out.factor = f;
    out.passes = passes;
    out.result = shell::FormatByPicture(f, QStringLiteral("0.0000"));
    return out;
}

// A typed number beyond single precision, which TextToSingle would read as 0.
struct TypedOverflow {
    RunTimeError error;
};

// A box's number as the calculation reads it (TextToSingle, both flags off); beyond single
// precision it is an overflow, never a zero.
float Typed(const QString& text) {
    try {
        return shell::TextToSingleOrOverflow(text);
    } catch (const RunTimeError& e) {
        throw TypedOverflow{e};
    }
}

struct Lengths {
    float roughness;
    float diameter;
};

// eps and D in common units: as typed when the unit names agree, else both in feet.
std::optional<Lengths> CommonUnits(float roughness, const QString& roughnessUnit, float diameter,
                                   const QString& diameterUnit, QString* unknownUnit) {
    if (roughnessUnit.compare(diameterUnit, Qt::CaseInsensitive) == 0) return Lengths{roughness, diameter};
    const std::optional<float> roughnessFactor = LengthUnitToFeet(roughnessUnit);
    if (!roughnessFactor) {
        if (unknownUnit) *unknownUnit = roughnessUnit;
        return std::nullopt;
    }
    const float eps = ToSingle(double(roughness) * *roughnessFactor);
    const std::optional<float> diameterFactor = LengthUnitToFeet(diameterUnit);
    if (!diameterFactor) {
        if (unknownUnit) *unknownUnit = diameterUnit;
        return std::nullopt;
    }
    return Lengths{eps, ToSingle(double(diameter) * *diameterFactor)};
}

}  // namespace

QString NotConvergedText() {
    return QStringLiteral("Friction factor failed to converge in 20 iterations.\r\nCheck for valid input parameters.");
}

QString CheckInputsText() {
    return QStringLiteral("Error in friction factor calculation.\r\nCheck for valid input parameters.");
}

float ReadReynoldsText(const QString& text) { return shell::TextToSingle(shell::ReplaceDelimitersWithSpaces(text)); }

std::optional<float> LengthUnitToFeet(const QString& unit) {
    struct Factor {
        const char* name;
        float toFeet;
    };
    static const Factor kFactors[] = {
        {"inches", static_cast<float>(1.0 / 12.0)}, {"feet", 1.0f}, {"mm", 0.00328084f}, {"cm", 0.0328084f},
        {"meters", 3.28084f},
    };
    for (const Factor& f : kFactors)
        if (unit.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return f.toFeet;
    return std::nullopt;
}

std::optional<float> ExplicitRelativeRoughness(float roughness, const QString& roughnessUnit, float diameter,
                                               const QString& diameterUnit, QString* unknownUnit) {
    const std::optional<Lengths> lengths = CommonUnits(roughness, roughnessUnit, diameter, diameterUnit, unknownUnit);
    if (!lengths) return std::nullopt;
    return ToSingle(CheckedDivide(double(lengths->roughness), double(lengths->diameter)));
}

FrictionMessage UnknownUnitMessage(const QString& unit) {
    return {QStringLiteral("\"") + unit + QStringLiteral("\" is not a length unit of this calculator."),
            QStringLiteral("Error"), platform::Icon::Exclamation, false};
}

namespace {

FrictionOutcome Smooth(const FrictionInputs& inputs) {
    const float re = Typed(shell::ReplaceDelimitersWithSpaces(inputs.reynolds));
    if (!(re > 0))
        return Refused("Error in friction factor calculation. Reynolds", "number must be greater than zero.");
    try {
        return Result(ToSingle(pipe::BlasiusDarcy(re)), 0);
    } catch (const RunTimeError&) {
        return Informed(CheckInputsText());
    }
}

FrictionOutcome Rough(const FrictionInputs& inputs) {
    float re = Typed(shell::ReplaceDelimitersWithSpaces(inputs.reynolds));
    if (!(re > 0))
        return Refused("Error in friction factor calculation. Reynolds", "number must be greater than zero.");
    try {
        double relative = 0;
        if (inputs.roughnessInput == RoughnessInput::Explicit) {
            // Both read before either is judged.
            const float eps = Typed(inputs.roughness);
            const float d = Typed(inputs.diameter);
            if (!(eps > 0))
                return Refused("Error in friction factor calculation. Roughness", "height must be greater than zero.");
            if (!(d > 0))
                return Refused("Error in friction factor calculation.", "Diameter must be greater than zero.");
            QString unknown;
            const std::optional<Lengths> lengths =
                CommonUnits(eps, inputs.roughnessUnit, d, inputs.diameterUnit, &unknown);
            if (!lengths) {
                FrictionOutcome out;
                out.message = UnknownUnitMessage(unknown);
                return out;
            }
            relative = CheckedDivide(double(lengths->roughness), double(lengths->diameter));
        } else {
            const float ratio = Typed(inputs.roughness);
            if (!(ratio > 0))
                return Refused("Error in friction factor calculation. Roughness", "ratio must be greater than zero.");
            relative = ratio;
        }

        if (re < 0.001f) return Result(1.0f, 0);
        if (re < kLaminarLimit) return Result(ToSingle(pipe::LaminarDarcy(re)), 0);
        // The transition band is a straight line evaluated at the Reynolds number rounded to a
        // whole number (halves to the even neighbour).
        const bool transition = re < kTurbulentLimit;
        const auto rounded = transition ? static_cast<int16_t>(std::nearbyint(re)) : int16_t{0};
        if (transition) re = kTurbulentLimit;
        const pipe::ColebrookResult turbulent = pipe::ColebrookDarcy(re, relative);
        float f = turbulent.factor;
        if (transition) f = pipe::TransitionDarcy(float(rounded), kLaminarLimit, kTurbulentLimit, f);
        if (turbulent.passes > kMaxPasses) return Informed(NotConvergedText());
        return Result(f, turbulent.passes);
    } catch (const RunTimeError&) {
        return Informed(CheckInputsText());
    }
}

// Runs a calculation; a typed number beyond single precision ends it with the overflow message.
template <typename Calculation>
FrictionOutcome Run(Calculation calculate, const FrictionInputs& inputs) {
    try {
        return calculate(inputs);
    } catch (const TypedOverflow& o) {
        FrictionOutcome out;
        out.message = FrictionMessage{shell::ErrorNumberMessage(o.error), shell::GLOBAL.MessageTitle,
                                      platform::Icon::Exclamation, false};
        return out;
    }
}

}  // namespace

FrictionOutcome CalculateSmoothPipeFriction(const FrictionInputs& inputs) { return Run(Smooth, inputs); }
FrictionOutcome CalculateRoughPipeFriction(const FrictionInputs& inputs) { return Run(Rough, inputs); }

FrictionOutcome CalculateFrictionFactor(const FrictionInputs& inputs) {
    return inputs.model == PipeModel::Rough ? CalculateRoughPipeFriction(inputs) : CalculateSmoothPipeFriction(inputs);
}

CurveFactor CurveFrictionFactor(float reynolds, float relativeRoughness) {
    CurveFactor out;
    try {
        const pipe::ColebrookResult c = pipe::ColebrookDarcy(reynolds, relativeRoughness);
        out.notConverged = c.passes > kMaxPasses;
        if (!out.notConverged) out.factor = c.factor;
    } catch (const RunTimeError&) {
        out.arithmetic = true;
    }
    return out;
}

}  // namespace kaw::calculators
