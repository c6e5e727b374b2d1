#include "pipe/CPipe.h"

#include "fluids/SystemData.h"
#include "core/RunTimeError.h"
#include "shell/RecordFields.h"
#include "shell/TextHelpers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <limits>

namespace kaw::pipe {

namespace {
const QString kNone = QStringLiteral("None");
// pi/4 as the flow-area formulas form it: 3.1415927 / 4 in double precision.
constexpr double kQuarterPi = 3.1415927 / 4.0;

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }
}  // namespace

CPipe::CPipe() {
    const fluids::SystemDataRecord& system = fluids::SystemData;
    if (system.FluidPropertyOption == fluids::kVariableFluidProperties) {
        if (system.Fluids.size() > 1 && system.Fluids[1]) {
            Fluidname = system.Fluids[1]->Fluidname;
            FluidType = system.Fluids[1]->FluidType;
        }
        Density = system.Density;
        DensityUnits = system.DensityUnits;
        Viscosity = system.Viscosity;
        ViscosityUnits = system.ViscosityUnits;
        VaporPressure = system.VaporPressure;
        VaporPressureUnits = system.VaporPressureUnits;
        Temperature = system.Temperature;
        TemperatureUnits = system.TemperatureUnits;
        Pressure = system.Pressure;
        PressureUnits = system.PressureUnits;
        viscosity_ = std::make_shared<fluids::CViscosityModel>();
        if (system.ViscosityModel) viscosity_->CopyMeFrom(*system.ViscosityModel);
    } else {
        viscosity_ = system.ViscosityModel;
    }
}

// ---- Diameter and flow area ----

void CPipe::SetID(float value) {
    if (value == id_) return;
    id_ = value > 0 ? value : 0.0f;
    UpdateIDFeet();
}

void CPipe::SetIDUnits(const QString& units) {
    const QString t = units.trimmed();
    if (t == idUnits_) return;
    idUnits_ = t;
    UpdateIDFeet();
}

void CPipe::SetIDFeet(double value) {
    if (value == idFeet_) return;
    idFeet_ = value;
    UpdateFlowArea();
}

void CPipe::SetGeometry(int16_t code) {
    if (code == geometry_) return;
    geometry_ = code;
    UpdateFlowArea();
}

void CPipe::SetNonCylinderDimension1(float value) {
    if (value == nonCyl1_) return;
    nonCyl1_ = value;
    UpdateFlowArea();
}

void CPipe::SetNonCylinderDimension2(float value) {
    if (value == nonCyl2_) return;
    nonCyl2_ = value;
    UpdateFlowArea();
}

void CPipe::SetNonCylinderDimension1Units(const QString& units) {
    if (units == nonCyl1Units_) return;
    nonCyl1Units_ = units;
    UpdateFlowArea();
}

void CPipe::SetNonCylinderDimension2Units(const QString& units) {
    if (units == nonCyl2Units_) return;
    nonCyl2Units_ = units;
    UpdateFlowArea();
}

void CPipe::UpdateIDFeet() {
    if (!(id_ > 0) || idUnits_ == kNone) {
        idUnits_ = kNone;
        idFeet_ = 0;
        area_ = 0;
        return;
    }
    SetIDFeet(ToSingle(double(id_) * units::GetLengthToBaseFactor(idUnits_)));
}

// Flow area by geometry: circle of the inner diameter, annulus between the two diameters, the
// typed area of a non-circular duct, or the circle of a helical tube together with its coil ratio.
void CPipe::UpdateFlowArea() {
    switch (geometry_) {
    case kCylindricalPipe:
        area_ = ToSingle(kQuarterPi * idFeet_ * idFeet_);
        break;
    case kCylindricalAnnulus:
        if (nonCyl1Units_ != kNone && nonCyl2Units_ != kNone) {
            const double d1 = double(nonCyl1_) * units::GetLengthToBaseFactor(nonCyl1Units_);
            const double d2 = double(nonCyl2_) * units::GetLengthToBaseFactor(nonCyl2Units_);
            area_ = ToSingle(kQuarterPi * (d1 * d1 - d2 * d2));
        } else {
            area_ = 0;
        }
        break;
    case kNoncylindricalPipe:
        area_ = nonCyl1Units_ != kNone ? ToSingle(double(nonCyl1_) * units::GetAreaToBaseFactor(nonCyl1Units_)) : 0.0f;
        break;
    case kHelicalTube:
        if (idFeet_ != 0 && nonCyl1Units_ != kNone) {
            area_ = ToSingle(kQuarterPi * idFeet_ * idFeet_);
            const double coil = double(nonCyl1_) * units::GetLengthToBaseFactor(nonCyl1Units_);
            coilRatio_ = ToSingle(CheckedDivide(idFeet_, coil));
        } else {
            area_ = 0;
        }
        break;
    default:
        // A code outside GeometryType: no flow area.
        area_ = 0;
        break;
    }
}

// ---- Length and elevation ----

void CPipe::SetLengthUnits(const QString& units) {
    lengthUnits_ = units.trimmed();
    if (elevationUnits_.isEmpty()) elevationUnits_ = kNone;
    if (lengthUnits_ != kNone) UpdateTotalLengthFeet();
}

void CPipe::SetElevationUnits(const QString& units) {
    if (units == elevationUnits_) return;
    elevationUnits_ = units.isEmpty() ? kNone : units;
    UpdateElevationsFeet();
}

void CPipe::AddSegment(float segLen, float endElev) {
    if (segLength_.size() >= size_t(std::numeric_limits<int16_t>::max())) throw RunTimeError::Overflow();
    segLength_.push_back(segLen);
    endElev_.push_back(endElev);
    segLengthFeet_.push_back(0.0f);
    endElevFeet_.push_back(0.0f);
    if (lengthUnits_ != kNone) {
        segLengthFeet_.back() = ToSingle(double(units::GetLengthToBaseFactor(lengthUnits_)) * segLen);
        UpdateTotalLengthFeet();
    }
    if (elevationUnits_ != kNone)
        endElevFeet_.back() = ToSingle(double(units::GetLengthToBaseFactor(elevationUnits_)) * endElev);
}

void CPipe::ClearAllSegments() {
    segLength_.clear();
    endElev_.clear();
    segLengthFeet_.clear();
    endElevFeet_.clear();
}

float CPipe::TotalLength() const {
    if (lengthUnits_ == kNone) return 0.0f;
    return ToSingle(double(totalLengthFeet_) * units::GetLengthFromBaseFactor(lengthUnits_));
}

void CPipe::UpdateTotalLengthFeet() {
    if (lengthUnits_ == kNone) return;
    float sum = 0;
    for (float s : segLength_) sum = ToSingle(double(sum) + s);
    totalLengthFeet_ = ToSingle(double(units::GetLengthToBaseFactor(lengthUnits_)) * sum);
}

void CPipe::UpdateElevationsFeet() {
    if (elevationUnits_ == kNone) return;
    const double f = units::GetLengthToBaseFactor(elevationUnits_);
    beginElevFeet_ = 0;  // the begin elevation keeps nothing (always 0)
    for (size_t i = 0; i < endElev_.size(); ++i) endElevFeet_[i] = ToSingle(f * endElev_[i]);
}

// ---- Friction ----

void CPipe::SetRoughnessType(int16_t code) {
    if (code == roughnessType_) return;
    roughnessType_ = code;
    UpdateAbsoluteRoughness();
}

void CPipe::SetRoughness(float value) {
    if (value == roughness_) return;
    roughness_ = value;
    UpdateAbsoluteRoughness();
}

void CPipe::SetRoughnessUnits(const QString& units) {
    const QString t = units.trimmed();
    if (t == roughnessUnits_) return;
    roughnessUnits_ = t;
    UpdateAbsoluteRoughness();
}

void CPipe::UpdateAbsoluteRoughness() {
    switch (roughnessType_) {
    case kAbsoluteRoughness:
        eps_ = (roughnessUnits_ == kNone || roughnessUnits_.isEmpty())
                   ? 0.0f
                   : ToSingle(double(roughness_) * units::GetLengthToBaseFactor(roughnessUnits_));
        break;
    case kRelativeRoughness:
        eps_ = ToSingle(double(roughness_) * idFeet_);
        break;
    case kHydraulicallySmooth:
        eps_ = 0;
        break;
    default:
        break;  // the other types keep the value
    }
}

// ---- Heat transfer and the rest ----

void CPipe::SetAmbientTemperature(float value) {
    ambientT_ = value;
    if (shell::IsSpecified(ambientTUnits_)) ambientTDegR_ = units::ConvertTemperature(value, ambientTUnits_, QString());
}

void CPipe::SetAmbientTemperatureUnits(const QString& units) {
    ambientTUnits_ = units;
    if (shell::IsSpecified(units)) ambientTDegR_ = units::ConvertTemperature(ambientT_, units, QString());
}

void CPipe::WallConductivityConstantData(int index, float value) {
    if (index < 2 || index > 5) throw RunTimeError::SubscriptOutOfRange();
    wallConductivity_[index - 2] = value;
}

void CPipe::SetName(const QString& name) {
    const QString cleaned = shell::ReplaceDelimitersWithSpaces(name);
    if (cleaned != name_) name_ = cleaned;
}

}  // namespace kaw::pipe
