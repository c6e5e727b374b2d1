#include "fluids/CFluid.h"

#include "fluids/Equation.h"
#include "shell/FixedTexts.h"
#include "shell/Global.h"
#include "platform/MessageBox.h"
#include "core/RunTimeError.h"

#include <QCoreApplication>

#include <cfloat>
#include <cmath>

namespace kaw::fluids {
namespace {

bool ValidProperty(int property) { return property >= 0 && property < 5; }

// The evaluator's error, as every property evaluation reports it.
float ReportEquationError(int code, const QString& title) {
    platform::ShowMessage(QStringLiteral("Equation error- ") + shell::ExpressionErrorText(code), title,
                          platform::Buttons::Ok, platform::Icon::Exclamation);
    EquationEvaluator::Instance().ClearExpression();
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return kEquationErrorValue;
}

// The equation at T on the program's evaluator: T goes through EquationTemperature, as the
// evaluator's variable answers it.
float Evaluate(const QString& equation, float t, const QString& title) {
    shell::GLOBAL.EquationTemperature = t;
    const EquationResult r = EquationEvaluator::Instance().Evaluate(equation, shell::GLOBAL.EquationTemperature);
    if (r.errorCode > 0) return ReportEquationError(r.errorCode, title);
    if (std::fabs(r.value) > FLT_MAX) return ReportEquationError(12, title);  // beyond a Single: overflow
    return static_cast<float>(r.value);
}

}  // namespace

float SinglePolynomial(std::span<const float> c, float t) {
    float sum = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
        sum = static_cast<float>(sum + c[i] * std::pow(static_cast<double>(t), static_cast<double>(i)));
    return sum;
}

double PolynomialInDouble(std::span<const float> c, double t, double& rounding) {
    double sum = 0, power = 1, sums = 0, sizes = 0;
    for (std::size_t i = 0; i < c.size(); ++i, power *= t) {
        const double term = c[i] * power;
        sum += term;
        if (i > 0) sums += std::fabs(sum);
        sizes += std::fabs(term) + std::fabs(sum);
    }
    // Rounding to the nearest Single moves a value by at most 2^-24 of it; each running sum of
    // SinglePolynomial lies within the roundings before it of this one's (a 2^-20 share more
    // covers them), and the double powers, products and sums round at 2^-53 of their sizes.
    rounding = std::ldexp(sums, -24) * (1 + std::ldexp(1.0, -20)) + std::ldexp(sizes, -50);
    return sum;
}

CFluid::CFluid() = default;

// ----- raw data set -----

void CFluid::CreateRawDataSet(const CRawDataSet& localRawDataObj) {
    auto set = std::make_shared<CRawDataSet>();
    set->CopyMeFrom(localRawDataObj);
    rawData_ = std::move(set);
    numRawDataSets_ = 1;
}

void CFluid::DestroyRawDataSet() {
    rawData_.reset();
    numRawDataSets_ = 0;
}

QString CFluid::AddFluidComma(const QString& origFluid, bool trimString) {
    QString s = trimString ? origFluid.trimmed() : origFluid;
    if (s.isEmpty()) return s;
    s.replace(QChar(21), QLatin1Char(','));
    return s.trimmed();
}

void CFluid::CopyMeFrom(const CFluid& other) {
    Fluidname = other.Fluidname;
    DBSourceNum = other.DBSourceNum;
    ReadOnly = other.ReadOnly;
}

void CFluid::CopyMeFromFluidData(const CFluid& other) {
    const QString line = other.BuildData();  // read first: other may be this fluid
    ParseData(line);
}

// ----- property curves -----

int CFluid::CurveFitType(int property) const {
    if (!ValidProperty(property)) throw RunTimeError::SubscriptOutOfRange();
    return curves_[property].type;
}

void CFluid::SetCurveFitType(int property, int type) {
    if (!ValidProperty(property)) throw RunTimeError::SubscriptOutOfRange();
    Curve& curve = curves_[property];
    curve.type = static_cast<int16_t>(type);
    if (type == kPolynomialFit) curve.constants.assign(5, 0.0f);
    if (type == kEquationFit) curve.constants.clear();
    if (type == kPolynomialFit || type == kEquationFit) Equation(property) = QStringLiteral("None");
}

int CFluid::NumCurveFitConstants(int property) const {
    if (!ValidProperty(property)) throw RunTimeError::SubscriptOutOfRange();
    return static_cast<int>(curves_[property].constants.size());
}

float CFluid::Constant(int property, int index) const {
    if (!ValidProperty(property)) return 0;
    const auto& c = curves_[property].constants;
    return (index >= 0 && index < static_cast<int>(c.size())) ? c[index] : 0.0f;
}

void CFluid::SetConstant(int property, int index, float value) {
    if (!ValidProperty(property)) return;
    auto& c = curves_[property].constants;
    if (index >= 0 && index < static_cast<int>(c.size())) c[index] = value;
}

const QString& CFluid::Equation(int property) const { return const_cast<CFluid*>(this)->Equation(property); }

QString& CFluid::Equation(int property) {
    switch (property) {
    case kDensity: return DensityEquation;
    case kViscosity: return ViscosityEquation;
    case kVaporPressure: return VaporPressureEquation;
    case kSpecificHeat: return SpecificHeatEquation;
    case kThermalConductivity: return ThermalConductivityEquation;
    default: throw RunTimeError::SubscriptOutOfRange();
    }
}

float CFluid::EvaluateEquation(const QString& equation, float t) const {
    return Evaluate(equation, t, QStringLiteral("QVX KAW"));
}

float CFluid::GetPropertyValue(int property, float t) const {
    if (!ValidProperty(property)) return 0;
    const Curve& curve = curves_[property];
    if (curve.type != kPolynomialFit) return EvaluateEquation(Equation(property), t);
    if (property == kVaporPressure) {
        // Vapour pressure spans decades: its sum is kept in double and rounded once.
        double sum = 0;
        for (std::size_t i = 0; i < curve.constants.size(); ++i)
            sum += curve.constants[i] * std::pow(static_cast<double>(t), static_cast<double>(i));
        return static_cast<float>(sum);
    }
    return SinglePolynomial(curve.constants, t);
}

// ----- enthalpy table -----

void CFluid::SetEnthalpyCurveFitType(int type) {
    enthalpyType_ = static_cast<int16_t>(type);
    if (type == 0 || type == 1) {
        enthalpyConstants_ = 0;
        pressureCurves_ = 0;
        enthalpyTable_.assign(1, 0.0f);
    }
}

float CFluid::EnthalpyConstant(int curveIndex, int constantIndex) const {
    if (curveIndex < 0 || curveIndex >= pressureCurves_ || constantIndex < 0 || constantIndex >= enthalpyConstants_)
        return 0;
    return enthalpyTable_[static_cast<std::size_t>(curveIndex) * enthalpyConstants_ + constantIndex];
}

void CFluid::SetEnthalpyConstant(int curveIndex, int constantIndex, float value) {
    if (curveIndex < 0 || curveIndex >= pressureCurves_ || constantIndex < 0 || constantIndex >= enthalpyConstants_)
        return;
    enthalpyTable_[static_cast<std::size_t>(curveIndex) * enthalpyConstants_ + constantIndex] = value;
}

// ----- mixture -----

std::shared_ptr<CCPMixture> CFluid::CPMixture(int index) const {
    if (index < 1 || index > CPNumFluidsInMixture()) return nullptr;
    return mixture_[index - 1];
}

void CFluid::SetCPMixture(int index, std::shared_ptr<CCPMixture> item) {
    if (index < 1 || index > CPNumFluidsInMixture() || !item) return;
    mixture_[index - 1] = std::move(item);
}

void CFluid::RemoveMixtureItem(int indexToRemove) {
    if (indexToRemove < 1 || indexToRemove > CPNumFluidsInMixture()) return;
    mixture_.erase(mixture_.begin() + (indexToRemove - 1));
}

// ----- module procedure -----

float EvaluatePropertyCurve(int fitType, float t, std::span<const float, 5> constants, const QString& equation) {
    if (fitType == kPolynomialFit) return SinglePolynomial(constants, t);
    return Evaluate(equation, t, shell::GLOBAL.MessageTitle);
}

}  // namespace kaw::fluids
