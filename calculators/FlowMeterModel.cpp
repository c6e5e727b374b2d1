#include "calculators/FlowMeterModel.h"

#include "core/RunTimeError.h"
#include "shell/FixedTexts.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <cmath>
#include <limits>

namespace kaw::calculators {

namespace {

QList<QString> Texts(const std::array<const char*, 3>& texts) {
    QList<QString> out;
    for (const char* t : texts) out << QString::fromLatin1(t);
    return out;
}

// The number of a box: the locale's number rules at double precision; an empty box is 0 when
// emptyIsZero (the design flow and the differential, which the window fills with "0").
double BoxNumber(const QString& text, bool emptyIsZero = false) {
    if (emptyIsZero && text.isEmpty()) return 0.0;
    if (!shell::IsLocaleNumber(text)) throw RunTimeError(RunTimeError::kTypeMismatch, "Type mismatch");
    bool failed = false;
    const double value = shell::TextToDouble(text, false, false, &failed);
    if (failed) throw RunTimeError::Overflow();
    return value;
}

}  // namespace

TapList TapListOf(FlowElementKind element) {
    switch (element) {
    case fekOrifice: return {Texts(kOrificeTapTexts), 1};
    case fekVenturi: return {Texts(kVenturiTypeTexts), 1};
    default: return {{QString::fromLatin1(kNozzleTapText)}, 0};
    }
}

FlowElementKind FlowElementFromText(const QString& text) {
    for (int i = 0; i < static_cast<int>(kFlowElementTexts.size()); ++i)
        if (text == QLatin1String(kFlowElementTexts[i])) return static_cast<FlowElementKind>(i);
    return fekNone;
}

TapConfiguration TapConfigurationFromText(const QString& text) {
    if (text == QLatin1String(kNozzleTapText)) return tcWallTaps;
    for (int i = 0; i < 3; ++i) {
        if (text == QLatin1String(kOrificeTapTexts[i])) return static_cast<TapConfiguration>(tcCornerTaps + i);
        if (text == QLatin1String(kVenturiTypeTexts[i])) return static_cast<TapConfiguration>(tcFabricatedConvergent + i);
    }
    return tcNone;
}

void ConvertSizerInputs(const SizerInputTexts& t, int16_t flowInputCode, SizerAnalysis analysis,
                        SizerWorkingInputs& in) {
    using namespace units;
    // Each factor is a single-precision number, widened where it meets a double.
    in.PipeID = CheckFinite(BoxNumber(t.pipeId.text) * GetLengthToBaseFactor(t.pipeId.unit) * 12);
    in.FluidDensity = CheckFinite(BoxNumber(t.density.text) * GetDensityToBaseFactor(t.density.unit));
    if (flowInputCode == 1) {
        const float factor = GetMassFlowRateToBaseFactor(t.massFlow.unit);
        in.MaxFlow = CheckFinite(BoxNumber(t.massFlow.text, true) * factor * 3600);
        in.MaxVolFlow = CheckedDivide(in.MaxFlow, in.FluidDensity) / 3600;
    } else {
        const float factor = GetVolumetricFlowRateToBaseFactor(t.volumeFlow.unit);
        in.MaxVolFlow = CheckFinite(BoxNumber(t.volumeFlow.text, true) * factor);
        in.MaxFlow = CheckFinite(in.FluidDensity * in.MaxVolFlow * 3600);
    }
    // The differential is rounded to single precision before its conversion to psi.
    const float differential = CheckedSingle(BoxNumber(t.differential.text, true));
    in.MaxDP = CheckFinite(ConvertPressure(differential, t.differential.unit, QStringLiteral("psia")) * kInchesOfWaterPerPsi);
    in.FluidViscosity =
        CheckFinite(BoxNumber(t.viscosity.text) * GetViscosityToBaseFactor(t.viscosity.unit) / kGravitationalConstant);
    in.PipeCoefTE = shell::TextToSingle(t.pipeCoefTE.text) * GetThermalExpansionToBaseFactor(t.pipeCoefTE.unit);
    in.ElementCoefTE = shell::TextToSingle(t.elementCoefTE.text) * GetThermalExpansionToBaseFactor(t.elementCoefTE.unit);
    in.FluidPressure = ConvertPressure(shell::TextToSingle(t.pressure.text), t.pressure.unit, QStringLiteral("psia"));
    in.FluidTemp = ConvertTemperature(shell::TextToSingle(t.temperature.text), t.temperature.unit, QStringLiteral("deg. F"));
    in.SpecificHeatRatio = shell::TextToSingle(t.specificHeatRatio);
    if (analysis == saPressureDrop || analysis == saFlowRate)
        in.ThroatID = CheckFinite(BoxNumber(t.throat.text) * GetLengthToBaseFactor(t.throat.unit) * 12);
}

float CheckedSingle(double value) {
    if (std::isnan(value)) throw RunTimeError::InvalidCall();
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw RunTimeError::Overflow();
    return static_cast<float>(value);
}

platform::MessageRequest ErrorNumberBox(int number, const QString& description) {
    return {shell::ErrorNumberMessage(number, description), QString::fromLatin1(kSizerTitle), platform::Buttons::Ok,
            platform::Icon::Exclamation};
}

}  // namespace kaw::calculators
