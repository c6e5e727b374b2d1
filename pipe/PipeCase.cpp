#include "pipe/PipeCase.h"

#include "core/RunTimeError.h"
#include "pipe/CPipe.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

namespace kaw::pipe {

namespace {

constexpr double kFtToIn = 0.08333333;  // (lbf/ft2) x kFtToIn^2 = psi
constexpr double kPsiPerPsf = kFtToIn * kFtToIn;
constexpr float kPi = 3.141593f;

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }

PipeCaseValue Typed(const IPipeInputs& in, PipeBox box, PipeCombo unit) {
    PipeCaseValue v;
    v.text = in.BoxText(box);
    v.value = shell::TextToSingle(v.text);
    v.unit = in.ComboText(unit);
    return v;
}

template <std::size_t N>
int FirstSet(const std::array<bool, N>& items) {
    for (std::size_t i = 0; i < N; ++i)
        if (items[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

PipeCase::PipeCase(const IPipeInputs& in) {
    for (int i = 0; i < 5; ++i) unknown[i] = in.OptionValue(PipeOption::Unknowns, i);
    for (int i = 0; i < 3; ++i) flowForm[i] = in.OptionValue(PipeOption::Flow, i);
    for (int i = 0; i < 2; ++i) dpForm[i] = in.OptionValue(PipeOption::DP, i);
    geometry = in.ComboListIndex(PipeCombo::Geometry);
    geometryText = in.ComboText(PipeCombo::Geometry);
    frictionModel = in.ComboListIndex(PipeCombo::RoughnessType);
    frictionModelText = in.ComboText(PipeCombo::RoughnessType);
    dp = Typed(in, PipeBox::DP, PipeCombo::DP);
    flow = Typed(in, PipeBox::Flow, PipeCombo::FlowUnits);
    roughness = Typed(in, PipeBox::Roughness, PipeCombo::RoughnessUnits);
    innerDiameter = Typed(in, PipeBox::InnerDiameter, PipeCombo::InnerDiameter);
    nonCylinder1 = Typed(in, PipeBox::NonCylinder1, PipeCombo::NonCylinder1);
    nonCylinder2 = Typed(in, PipeBox::NonCylinder2, PipeCombo::NonCylinder2);
    length = Typed(in, PipeBox::Length, PipeCombo::Length);
    density = Typed(in, PipeBox::Density, PipeCombo::DensityUnits);
    viscosity = Typed(in, PipeBox::Viscosity, PipeCombo::ViscosityUnits);
    totalLosses.text = in.BoxText(PipeBox::TotalLosses);
    totalLosses.value = shell::TextToSingle(totalLosses.text);
    material = in.ComboText(PipeCombo::Material);
    size = in.ComboText(PipeCombo::Size);
    type = in.ComboText(PipeCombo::Type);
    for (int u = 0; u < kPipeOutputUnitCount; ++u) outputUnits[u] = in.OutputUnits(static_cast<PipeOutputUnit>(u));
}

int PipeCase::SelectedUnknown() const { return FirstSet(unknown); }
int PipeCase::SelectedFlowForm() const { return FirstSet(flowForm); }

float InputDensity(const PipeCase& c) {
    return ToSingle(double(c.density.value) * units::GetDensityToBaseFactor(c.density.unit));
}

float InputViscosity(const PipeCase& c) {
    return ToSingle(double(c.viscosity.value) * units::GetViscosityToBaseFactor(c.viscosity.unit));
}

float InputLengthOf(const PipeCaseValue& v) { return ToSingle(double(v.value) * units::GetLengthToBaseFactor(v.unit)); }

float InputInnerDiameter(const PipeCase& c) { return InputLengthOf(c.innerDiameter); }

float InputLength(const PipeCase& c) { return InputLengthOf(c.length); }

float InputFlowArea(const PipeCase& c) {
    switch (c.geometry) {
    case kCylindricalPipe:
    case kHelicalTube: {
        const double d = InputInnerDiameter(c);
        return ToSingle(d * d * kPi / 4.0);
    }
    case kCylindricalAnnulus: {
        const double d1 = InputLengthOf(c.nonCylinder1);
        const double d2 = InputLengthOf(c.nonCylinder2);
        return ToSingle((d1 * d1 - d2 * d2) * kPi / 4.0);
    }
    case kNoncylindricalPipe:
        return ToSingle(double(c.nonCylinder1.value) * units::GetAreaToBaseFactor(c.nonCylinder1.unit));
    default:
        return 0.0f;
    }
}

float InputPressureDrop(const PipeCase& c) {
    if (c.dpForm[0])
        return ToSingle(double(c.dp.value) * units::GetLengthToBaseFactor(c.dp.unit) * InputDensity(c) * kPsiPerPsf);
    return units::ConvertPressure(c.dp.value, c.dp.unit, QStringLiteral("psia"));
}

float InputMassFlow(const PipeCase& c, float area) {
    const double typed = c.flow.value;
    if (c.flowForm[0]) {
        const double rho = double(c.density.value) * units::GetDensityToBaseFactor(c.density.unit);
        return ToSingle(typed * units::GetVelocityToBaseFactor(c.flow.unit) * rho * area);
    }
    if (c.flowForm[1]) return ToSingle(typed * units::GetVolumetricFlowRateToBaseFactor(c.flow.unit) * InputDensity(c));
    return ToSingle(typed * units::GetMassFlowRateToBaseFactor(c.flow.unit));
}

}  // namespace kaw::pipe
