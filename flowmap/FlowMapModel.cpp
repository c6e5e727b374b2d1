#include "flowmap/FlowMapModel.h"

#include "core/RunTimeError.h"
#include "flowmap/FlowMapFriction.h"
#include "shell/FixedTexts.h"
#include "shell/Numbers.h"
#include "units/ConversionFactors.h"

#include <cmath>

namespace kaw::flowmap {

namespace {

constexpr const char* kNotPositive = "All values must be greater than 0.";
constexpr const char* kDensityOrder = "The liquid density must be greater than vapor density";

float Number(const FlowMapInput& input) { return shell::TextToSingle(input.text); }

// Superficial velocity in ft/s per unit of the cell's number.
float FlowFactor(FlowType type, const QString& unit, float area, float density) {
    switch (type) {
    case FlowType::Velocity: return units::GetVelocityToBaseFactor(unit);
    case FlowType::Volumetric: return ToSingle(CheckedDivide(double(units::GetVolumetricFlowRateToBaseFactor(unit)), double(area)));
    case FlowType::Mass:
        return ToSingle(CheckedDivide(double(units::GetMassFlowRateToBaseFactor(unit)), double(area) * double(density)));
    case FlowType::Unknown: break;
    }
    return 0;
}

}  // namespace

FlowMapData& FlowMapGlobals() {
    static FlowMapData data;
    return data;
}

FlowType GasFlowTypeFromText(const QString& text) {
    if (text == QLatin1String("Velocity - Jg")) return FlowType::Velocity;
    if (text == QLatin1String("Volumetric Flow")) return FlowType::Volumetric;
    if (text == QLatin1String("Mass Flow")) return FlowType::Mass;
    return FlowType::Unknown;
}

FlowType LiquidFlowTypeFromText(const QString& text) {
    if (text == QLatin1String("Velocity - Jl")) return FlowType::Velocity;
    if (text == QLatin1String("Volumetric Flow")) return FlowType::Volumetric;
    if (text == QLatin1String("Mass Flow")) return FlowType::Mass;
    return FlowType::Unknown;
}

ConversionResult ConvertInputsToWorkingUnits(const FlowMapInputs& in, FlowMapData& data) {
    using namespace units;
    data.plotUnitFactor = GetVelocityFromBaseFactor(in.plotUnit);
    FlowMapWorkingValues& w = data.working;
    w.hydraulicDiameter = ToSingle(double(Number(in.diameter)) * GetLengthToBaseFactor(in.diameter.unit));
    w.pipeLength = ToSingle(double(Number(in.length)) * GetLengthToBaseFactor(in.length.unit));
    w.liquidDensity = ToSingle(double(Number(in.liquidDensity)) * GetDensityToBaseFactor(in.liquidDensity.unit));
    w.vaporDensity = ToSingle(double(Number(in.vaporDensity)) * GetDensityToBaseFactor(in.vaporDensity.unit));
    // lbm/ft-s to lbm/ft-hr.
    w.liquidViscosity =
        ToSingle(double(Number(in.liquidViscosity)) * double(GetViscosityToBaseFactor(in.liquidViscosity.unit)) * 3600.0);
    w.vaporViscosity =
        ToSingle(double(Number(in.vaporViscosity)) * double(GetViscosityToBaseFactor(in.vaporViscosity.unit)) * 3600.0);
    w.surfaceTension = ToSingle(double(Number(in.surfaceTension)) * GetSurfaceTensionToBaseFactor(in.surfaceTension.unit));

    // The values the chosen map uses must be above zero.
    bool positive = true;
    if (in.mapType == MapType::VerticalUpward) {
        for (float v : {w.liquidDensity, w.vaporDensity, w.hydraulicDiameter, w.pipeLength, w.liquidViscosity, w.surfaceTension})
            positive = positive && v > 0;
    } else if (in.mapType == MapType::Horizontal) {
        for (float v : {w.liquidDensity, w.vaporDensity, w.hydraulicDiameter, w.liquidViscosity, w.vaporViscosity})
            positive = positive && v > 0;
    }
    if (!positive) return {ConversionOutcome::NotPositive, QString::fromLatin1(kNotPositive)};

    const float area = ToSingle(double(w.hydraulicDiameter) * w.hydraulicDiameter * 3.141593 / 4.0);
    if (in.gasFlowType == FlowType::Unknown)
        return {ConversionOutcome::UnknownGasFlow, QStringLiteral("Improper vapor flow conversion")};
    const float gasFactor = FlowFactor(in.gasFlowType, in.gasFlowUnit, area, w.vaporDensity);
    for (int row = 1; row <= kFlowPointCount; ++row) {
        const float value = shell::TextToSingle(in.gasCells[row]);
        // A row without a vapour flow has no point: both its velocities are cleared.
        if (value > 0) {
            data.points.gas[row] = ToSingle(double(data.plotUnitFactor) * gasFactor * value);
        } else {
            data.points.gas[row] = 0;
            data.points.liquid[row] = 0;
        }
    }
    if (in.liquidFlowType == FlowType::Unknown)
        return {ConversionOutcome::UnknownLiquidFlow, QStringLiteral("Improper liquid flow conversion")};
    const float liquidFactor = FlowFactor(in.liquidFlowType, in.liquidFlowUnit, area, w.liquidDensity);
    for (int row = 1; row <= kFlowPointCount; ++row)
        if (data.points.gas[row] > 0)
            data.points.liquid[row] =
                ToSingle(double(data.plotUnitFactor) * liquidFactor * shell::TextToSingle(in.liquidCells[row]));

    if (!(w.liquidDensity > w.vaporDensity)) return {ConversionOutcome::DensityOrder, QString::fromLatin1(kDensityOrder)};
    return {};
}

std::optional<BoxRefusal> RefuseBoxText(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    if (!shell::IsLocaleNumber(text)) return BoxRefusal{QStringLiteral("Enter only numeric values.")};
    float value = 0;
    try {
        value = shell::TextToSingleOrOverflow(text);
    } catch (const RunTimeError& e) {
        return BoxRefusal{shell::ErrorNumberMessage(e)};
    }
    if (value < 0) return BoxRefusal{QStringLiteral("All values must be positive."), platform::Icon::Information};
    if (value == 0) return BoxRefusal{QString::fromLatin1(kNotPositive)};
    return std::nullopt;
}

QString AbsoluteValueText(const QString& text) {
    if (text.isEmpty()) return text;
    // In the locale's form, so that the box reads back as the same number.
    return shell::SingleToText(std::fabs(shell::TextToSingle(text.trimmed()))).trimmed();
}

}  // namespace kaw::flowmap
