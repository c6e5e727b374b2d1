#include "pipe/CompressibleTransfer.h"

#include "shell/Global.h"
#include "shell/Numbers.h"

#include <cmath>
#include <limits>

namespace kaw::pipe {

namespace {

const QString kNone = QStringLiteral("None");

// A typed value and its unit, or 0 and "None" when the box is empty.
void TypedValue(const ICompressibleInputs& window, CompressibleBox box, CompressibleCombo units, float& value,
                QString& unitName) {
    const QString text = window.BoxText(box);
    if (text.isEmpty()) {
        value = 0;
        unitName = kNone;
        return;
    }
    value = shell::TextToSingle(text);
    unitName = window.ComboText(units);
}

}  // namespace

float TransferGeometryToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe) {
    const QString diameterText = window.BoxText(CompressibleBox::InnerDiameter);
    const float diameter = shell::TextToSingle(diameterText);
    if (diameter > 0 && !diameterText.isEmpty()) {
        pipe.ID = diameter;
        pipe.IDUnits = window.ComboText(CompressibleCombo::InnerDiameterUnits);
    } else {
        pipe.ID = 0;
        pipe.IDUnits = kNone;
    }
    const int geometry = window.ComboListIndex(CompressibleCombo::Geometry);
    if (geometry == 0) {
        const QString size = window.ComboText(CompressibleCombo::Size);
        const QString type = window.ComboText(CompressibleCombo::Type);
        pipe.Geometry = 0;
        pipe.Size = size.isEmpty() ? kNone : size;
        pipe.PipeType = type.isEmpty() ? kNone : type;
        pipe.Dimension1 = pipe.Dimension2 = -1;
        pipe.Dimension1Units = pipe.Dimension2Units = kNone;
        return 0;
    }
    pipe.Size = pipe.PipeType = kNone;
    TypedValue(window, CompressibleBox::NonCylinder1, CompressibleCombo::NonCylinder1Units, pipe.Dimension1,
               pipe.Dimension1Units);
    if (geometry == 1 || geometry == 2) {
        pipe.Geometry = static_cast<int16_t>(geometry);
        TypedValue(window, CompressibleBox::NonCylinder2, CompressibleCombo::NonCylinder2Units, pipe.Dimension2,
                   pipe.Dimension2Units);
    } else {  // a helical tube, or no geometry chosen: the coil diameter alone
        pipe.Geometry = 3;
        pipe.Dimension2 = 0;
        pipe.Dimension2Units = kNone;
    }
    return 0;
}

float TransferLengthToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe) {
    TypedValue(window, CompressibleBox::Length, CompressibleCombo::LengthUnits, pipe.Length, pipe.LengthUnits);
    return 0;
}

void TransferRoughnessToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe) {
    const QString text = window.BoxText(CompressibleBox::Roughness);
    const double roughness = shell::ParseLeadingNumber(text);
    // A value a Single cannot hold is the one failing step: the record keeps its roughness.
    if (std::isfinite(roughness) && std::fabs(roughness) <= double(std::numeric_limits<float>::max()))
        pipe.Roughness = static_cast<float>(roughness);
    pipe.RoughnessUnits = window.ComboText(CompressibleCombo::RoughnessUnits);
    switch (window.ComboListIndex(CompressibleCombo::RoughnessType)) {
    case kCompressibleAbsoluteRoughness:
        pipe.RoughnessType = kCompressibleAbsoluteRoughness;
        if (text.isEmpty()) pipe.RoughnessUnits = kNone;
        break;
    case kCompressibleRelativeRoughness:
        if (!text.isEmpty()) pipe.RoughnessType = kCompressibleRelativeRoughness;
        break;
    case kCompressibleSmoothPipe: pipe.RoughnessType = kCompressibleSmoothPipe; break;
    case kCompressibleExplicitFriction: pipe.RoughnessType = kCompressibleExplicitFriction; break;
    default: break;
    }
}

void TransferHeatTransferToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe) {
    const int model = window.ComboListIndex(CompressibleCombo::HeatTransferModel);
    pipe.HeatTransferModel = static_cast<int16_t>(model);
    pipe.AddInternalConvection = false;
    switch (model) {
    case kAdiabatic:
        pipe.HeatTransferValue = 0;
        pipe.HeatTransferUnits = kNone;
        pipe.AmbientTemperature = 0;
        pipe.AmbientTemperatureUnits = kNone;
        break;
    case kIsothermal:  // TXT_TAmb holds the fluid temperature
        TypedValue(window, CompressibleBox::TAmb, CompressibleCombo::TAmbUnits, pipe.AmbientTemperature,
                   pipe.AmbientTemperatureUnits);
        break;
    case kGeneralHeatTransfer:
        TypedValue(window, CompressibleBox::U, CompressibleCombo::HUnits, pipe.HeatTransferValue,
                   pipe.HeatTransferUnits);
        TypedValue(window, CompressibleBox::TAmb, CompressibleCombo::TAmbUnits, pipe.AmbientTemperature,
                   pipe.AmbientTemperatureUnits);
        if (window.CheckValue(CompressibleCheck::InternalConvection)) pipe.AddInternalConvection = true;
        break;
    case kConstantHeatFlux:  // TXT_TAmb holds the heat flux
        TypedValue(window, CompressibleBox::TAmb, CompressibleCombo::TAmbUnits, pipe.HeatTransferValue,
                   pipe.HeatTransferUnits);
        break;
    default: break;
    }
}

QString CompressibleUnknownHeading(int unknown) {
    static const char* const kHeadings[] = {"Unknown Delta P:", "Unknown Flow Rate:", "Unknown Friction:",
                                            "Unknown Diameter:", "Unknown Length:"};
    if (unknown < 0 || unknown > 4) return {};
    return QString::fromLatin1(kHeadings[unknown]);
}

QString CompressibleUnknownHeading(const ICompressibleInputs& window) {
    return CompressibleUnknownHeading(SelectedUnknown(window));
}

void InitCompressiblePipeSizer(SolutionControlSettings& settings, bool runningCompiled) {
    shell::GLOBAL.MessageTitle = QString::fromLatin1(kCpsuToolTitle);
    shell::GLOBAL.RunningCompiled = runningCompiled;
    settings.SolverMethod = kLengthMarch;
    settings.SolverSegments = 20;
}

}  // namespace kaw::pipe
