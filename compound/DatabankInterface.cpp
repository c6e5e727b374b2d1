// The boundary of the compound estimator: English working units outside, SI inside; the request
// flags, the range checks and the limits left for the range messages; loading compounds and
// setting mixture fractions.
#include "compound/CompoundEstimator.h"

#include "compound/DatabankFiles.h"
#include "core/RunTimeError.h"

#include <QDir>
#include <cmath>
#include <optional>

namespace kaw::compound {

namespace {

// SI result -> English unit of the returned value, by property code.
constexpr double kPaToPsia = 0.0001450377;
constexpr double kKelvinToRankine = 1.8;
constexpr double kDensityToLbmPerFt3 = 0.06242796548856326;   // kg/m3 -> lbm/ft3
constexpr double kEnthalpyToBtuPerLbm = 0.0004302144629716736; // J/kg -> Btu/lbm
constexpr double kEntropyToBtuPerLbmR = 0.0002390080349842631; // J/(kg K) -> Btu/(lbm R)
constexpr double kViscosityToLbmPerFtS = 0.6719690688969898;   // Pa s -> lbm/(ft s)
constexpr double kConductivityToBtuPerHrFtF = 0.5781760768583655; // W/(m K) -> Btu/(hr ft F)

bool IsSpecialNumber(int n) { return n >= 601 && n <= 755; }

}  // namespace

CompoundEstimator::CompoundEstimator() : systemData_([] { return SystemDataSettings{}; }) {}

double CompoundEstimator::DatabankProperty(int code, double pressure, double temperature, int valueType, int& rangeError,
                                           int phase) {
    rangeError = dreNone;
    RangeErrorCode = dreNone;
    valueMissing_ = true;
    // A state that is not a number in single precision has no value.
    const double t = temperature / 1.8, p = pressure / 0.0001450377;
    if (!compoundReady_ || !(std::fabs(t) < 3e38) || !(std::fabs(p) < 3e38)) return 0.0;
    WorkingTemperature = static_cast<float>(t);
    WorkingPressure = static_cast<float>(p);
    StateKind = 1;
    SaturationInput = 0;
    if (valueType != dvtState) {
        StateKind = 2;
        if (pressure <= 0) SaturationInput = 1;
        if (temperature <= 0) SaturationInput = 2;
    }
    const int keepCorrection = request_.LiquidPressureCorrection;
    request_ = PropertyRequest{};
    request_.LiquidPressureCorrection = keepCorrection;
    if (phase == dphLiquid) PhaseKind = 1;
    else if (phase == dphGas) PhaseKind = 2;
    switch (code) {
        case dpcDensity: (phase == dphLiquid ? request_.LiquidDensity : request_.VapourDensity) = 1; break;
        case dpcEnthalpy: request_.Enthalpy = 1; break;
        case dpcEntropy: request_.Entropy = 1; break;
        case dpcHeatCapacity: request_.HeatCapacity = 1; break;
        case dpcViscosity: (phase == dphLiquid ? request_.LiquidViscosity : request_.VapourViscosity) = 1; break;
        case dpcThermalConductivity: request_.ThermalConductivity = 1; break;
        default: break;
    }
    // The gas phase takes its enthalpy, entropy, heat capacity and conductivity from the vapour side.
    if (phase == dphGas) {
        request_.VapourEnthalpy = request_.Enthalpy;
        request_.VapourEntropy = request_.Entropy;
        request_.VapourHeatCapacities = request_.HeatCapacity;
        request_.GasConductivity = request_.ThermalConductivity;
    }
    const SystemDataSettings sys = systemData_();
    InterpolationAccuracy = sys.InterpolationAccuracy;
    FractionBasis = sys.FractionBasis;
    DeriveRequestFlags();
    // The range checks read only the state and the compound's constants, so they come before any
    // arithmetic that can fail: a state far outside the range (where the extrapolated vapour
    // pressure overflows) still reports the limit it breaks.
    CheckStateRange();
    if (valueType >= 1 && valueType <= 4) RangeErrorCode = dreNone;  // a limit query has no state to check
    rangeError = RangeErrorCode;
    StoreViolatedLimit();
    bool failed = false;
    try {
        // A liquid-only compound has no vapour-pressure data.
        if (phase == dphLiquid && !IsSpecialCompound()) ComputeSaturationPressure();
        DatabankStateDispatch();
    } catch (const kaw::RunTimeError&) {
        failed = true;  // the formulas fail at this state: the value is missing
    }
    // A limit does not depend on the state, so it is returned even when the state fails.
    const bool limitQuery = (code == dpcPressure || code == dpcTemperature) &&
                            (valueType == dvtUpperLimit || valueType == dvtLowerLimit);
    const std::optional<double> value = failed && !limitQuery ? std::nullopt : SelectResult(code, valueType, phase);
    if (!value || !std::isfinite(*value)) return 0.0;
    valueMissing_ = false;
    return *value;
}

// The value of the property asked for, in its English unit; none for a property the compound has no
// data for (the saturation and gas values of a liquid-only compound) or that the call does not name.
std::optional<double> CompoundEstimator::SelectResult(int code, int valueType, int phase) const {
    const PropertyResults& r = results_;
    const bool special = IsSpecialCompound();
    switch (code) {
        case dpcPressure:
            if (valueType == dvtSaturation && !special) return static_cast<double>(SaturationPressure) * kPaToPsia;
            if (valueType == dvtUpperLimit) return static_cast<double>(cc_.UpperPressureLimit) * kPaToPsia;
            if (valueType == dvtLowerLimit) return static_cast<double>(cc_.LowerPressureLimit) * kPaToPsia;
            return std::nullopt;
        case dpcTemperature:
            if (valueType == dvtSaturation && !special) return static_cast<double>(SaturationTemperature) * kKelvinToRankine;
            if (valueType == dvtUpperLimit)
                return static_cast<double>(phase == dphLiquid ? cc_.MaxTemp : kGasUpperTemperature) * kKelvinToRankine;
            if (valueType == dvtLowerLimit) return static_cast<double>(cc_.MinTemp) * kKelvinToRankine;
            return std::nullopt;
        default: break;
    }
    if (special && phase != dphLiquid) return std::nullopt;
    switch (code) {
        case dpcDensity: {
            const float v = phase == dphLiquid ? r.LiquidSpecificVolume : r.VapourSpecificVolume;
            if (v == 0.0f) return std::nullopt;
            return (1.0 / static_cast<double>(v)) * kDensityToLbmPerFt3;
        }
        case dpcEnthalpy: return static_cast<double>(r.Enthalpy) * kEnthalpyToBtuPerLbm;
        case dpcEntropy: return static_cast<double>(r.Entropy) * kEntropyToBtuPerLbmR;
        case dpcHeatCapacity: return static_cast<double>(r.HeatCapacity) * kEntropyToBtuPerLbmR;
        case dpcViscosity:
            return static_cast<double>(phase == dphLiquid ? r.LiquidViscosity : r.VapourViscosity) * kViscosityToLbmPerFtS;
        case dpcThermalConductivity: return static_cast<double>(r.ThermalConductivity) * kConductivityToBtuPerHrFtF;
        default: return std::nullopt;
    }
}

void CompoundEstimator::StoreViolatedLimit() {
    switch (RangeErrorCode) {
        case dreTemperatureAbove:
            if (IsSpecialCompound()) limits_.DatabankUpperTempLimit = cc_.MaxTemp * 1.8f;
            else if (StateKind == 1) limits_.DatabankUpperTempLimit = kGasUpperTemperature * 1.8f;
            else limits_.DatabankUpperTempLimit = cc_.CriticalTemp * 1.8f;
            break;
        case dreTemperatureBelow: limits_.DatabankLowerTempLimit = cc_.MinTemp * 1.8f; break;
        case drePressureAbove:
            limits_.DatabankUpperPressureLimit = static_cast<float>(
                static_cast<double>(StateKind == 1 ? cc_.UpperPressureLimit : cc_.CriticalPressure) * kPaToPsia);
            break;
        case drePressureBelow:
            limits_.DatabankLowerPressureLimit = static_cast<float>(static_cast<double>(cc_.LowerPressureLimit) * kPaToPsia);
            break;
        default: break;
    }
}

void CompoundEstimator::DeriveRequestFlags() {
    request_.LiquidPressureCorrection = 1;
    request_.StateDepartures = (request_.Enthalpy || request_.Entropy) ? 1 : 0;
    request_.IdealGasPart = (request_.Enthalpy || request_.Entropy || request_.VapourEnthalpy || request_.VapourEntropy ||
                             request_.VapourHeatCapacities)
                                ? 1
                                : 0;
    if (request_.GasConductivity) request_.VapourDensity = 1;
}

// Range checks of the state (the last violated one is reported; the calculation goes on). They read
// the state and the compound's constants only. Compounds without pressure limits (both 0) are not
// checked for pressure.
void CompoundEstimator::CheckStateRange() {
    const float t = WorkingTemperature, p = WorkingPressure;
    const bool pressureLimits = cc_.UpperPressureLimit > 0.0f;
    if (IsSpecialCompound()) {
        if (t < cc_.MinTemp) RangeErrorCode = dreTemperatureBelow;
        if (t > cc_.MaxTemp) RangeErrorCode = dreTemperatureAbove;
    } else if (StateKind == 1) {
        if (t < cc_.MinTemp) RangeErrorCode = dreTemperatureBelow;
        if (t > kGasUpperTemperature) RangeErrorCode = dreTemperatureAbove;
        if (pressureLimits && p < cc_.LowerPressureLimit) RangeErrorCode = drePressureBelow;
        if (pressureLimits && p > cc_.UpperPressureLimit) RangeErrorCode = drePressureAbove;
    } else if (SaturationInput == 1) {
        if (t < cc_.MinTemp) RangeErrorCode = dreTemperatureBelow;
        if (t > cc_.CriticalTemp) RangeErrorCode = dreTemperatureAbove;
    } else {
        if (pressureLimits && p < cc_.LowerPressureLimit) RangeErrorCode = drePressureBelow;
        if (p > cc_.CriticalPressure) RangeErrorCode = drePressureAbove;
    }
}

// The calculation of the state: at (P, T), at saturation for a given temperature, or at
// saturation for a given pressure.
void CompoundEstimator::DatabankStateDispatch() {
    float& t = WorkingTemperature;
    float& p = WorkingPressure;
    if (IsSpecialCompound()) {
        ComputeSpecialCompoundProperties();
    } else if (StateKind == 1) {
        ReducedTemperature = t / cc_.CriticalTemp;
        ReducedPressure = p / cc_.CriticalPressure;
        ComputeCompoundProperties();
    } else if (SaturationInput == 1) {
        ReducedTemperature = t / cc_.CriticalTemp;
        ComputeSaturationPressure(SaturationTable());
        p = SaturationPressure;
        ReducedPressure = p / cc_.CriticalPressure;
        ComputeCompoundProperties();
    } else {
        ReducedPressure = p / cc_.CriticalPressure;
        ComputeSaturationTemperature(SaturationTable());
        t = SaturationTemperature;
        ReducedTemperature = t / cc_.CriticalTemp;
        ComputeCompoundProperties();
    }
}

// ---------------------------------------------------------------------------------------------
int CompoundEstimator::DatabankSetMixture(const FractionArray& fractions, int count, int column, int /*unused*/) {
    if (LoadKind == 1) return mixtureValidationCode_;  // a liquid-only compound: no mixture
    if (LoadKind != 2) return mixtureValidationCode_ = mvNoComponents;
    const int n = std::min(count, componentCount_);
    for (int i = 1; i <= n; ++i)
        InputFractions[static_cast<size_t>(i)] =
            fractions.contains(column, i) ? static_cast<float>(fractions(column, i)) : 0.0f;
    try {
        ValidateMixture();
        ReloadCurrentCompound();
    } catch (const kaw::RunTimeError&) {
        // The components' data do not give a usable mixture: nothing is current.
        mixtureSlot_[static_cast<size_t>(MemorySlot)].filled = false;
        compoundReady_ = false;
        if (mixtureValidationCode_ == mvOk) mixtureValidationCode_ = mvEmptyMemorySlot;
    }
    return mixtureValidationCode_;
}

// Checks the fractions; when they are valid, normalises them into the row of the fraction basis
// and builds the pseudo-compound. A later failing check overwrites an earlier code.
int CompoundEstimator::ValidateMixture() {
    int code = mvOk;
    if (componentCount_ < 1) code = mvNoComponents;
    for (int i = 1; i <= componentCount_; ++i) {
        const int c = MixtureComponents[static_cast<size_t>(i)];
        if (c < 1 || c > 1500 || (c >= 601 && c <= 799)) code = mvBadCompoundNumber;
    }
    bool negative = false;
    for (int i = 1; i <= componentCount_; ++i) {
        const float f = InputFractions[static_cast<size_t>(i)];
        if (!(f >= 0.0f) || !std::isfinite(f)) negative = true;
    }
    float sum = 0.0f;  // in the canonical order, as every sum over the components
    canonicalOrder_.clear();
    if (!negative) canonicalOrder_ = ComputeCanonicalOrder();
    for (int i : canonicalOrder_) sum += InputFractions[static_cast<size_t>(i)];
    if (!negative && !(sum > 0.0f && std::isfinite(sum))) code = mvZeroFractionSum;
    if (negative) code = mvNegativeFraction;
    if (FractionBasis != 1 && FractionBasis != 2) code = mvBadFractionBasis;
    if (MemorySlot < 1 || MemorySlot > MemorySlotCount) code = mvBadMemorySlot;
    mixtureValidationCode_ = code;
    if (code != mvOk) return code;
    for (int i = 1; i <= componentCount_; ++i)
        MixFrac(FractionBasis, i) = InputFractions[static_cast<size_t>(i)] / sum;
    BuildMixtureCompound();
    return code;
}

void CompoundEstimator::ReloadCurrentCompound() {
    if (LoadKind == 1) {
        ReadSpecialCompoundData();
        return;
    }
    if (!LoadMixtureSlot()) {
        // Validation failed before any mixture was stored: there is nothing to make current.
        compoundReady_ = false;
        if (mixtureValidationCode_ == mvOk) mixtureValidationCode_ = mvEmptyMemorySlot;
        return;
    }
    compoundReady_ = true;
}

void CompoundEstimator::ReadComponentData() {
    for (int i = 1; i <= componentCount_; ++i) {
        cc_.CompoundNumber = MixtureComponents[static_cast<size_t>(i)];
        ReadCompoundData();
        ComponentData[static_cast<size_t>(i)] = cc_;
    }
}

bool CompoundEstimator::DatabankLoad(const QString& dataFolder, const std::vector<int>& numbers, int count) {
    dataFolder_ = QDir(dataFolder).absolutePath();
    compoundReady_ = false;
    dewPressureTable_.reset();
    loadError_.clear();
    LoadKind = 0;
    componentCount_ = 0;
    MemorySlotCount = 1;
    MemorySlot = 1;
    mixtureValidationCode_ = mvOk;
    count = std::min(count, static_cast<int>(numbers.size()));
    try {
        if (count < 1) throw DataFileError("No Databank compound was given");
        ReadGeneralizedTables();
        InterpolationAccuracy = systemData_().InterpolationAccuracy;
        if (IsSpecialNumber(numbers[0])) {
            if (numbers[0] > 750) throw DataFileError(QStringLiteral("There is no Databank compound %1").arg(numbers[0]));
            LoadKind = 1;
            InterpolationAccuracy = 1;
            StateKind = 1;
            cc_.CompoundNumber = numbers[0];
            ReadSpecialCompoundData();
        } else {
            LoadKind = 2;
            FractionBasis = 1;
            componentCount_ = count;
            SizeMixtureArrays();
            SizeComponentArrays();
            for (int i = 1; i <= count; ++i) {
                MixtureComponents[static_cast<size_t>(i)] = numbers[static_cast<size_t>(i - 1)];
                InputFractions[static_cast<size_t>(i)] = 1.0f / static_cast<float>(count);
            }
            ReadComponentData();
        }
    } catch (const kaw::RunTimeError& e) {
        loadError_ = QString::fromStdString(e.what());
        LoadKind = 0;
        componentCount_ = 0;
        cc_ = DatabankCompoundConstants{};
        return false;
    }
    compoundReady_ = true;
    return true;
}

}  // namespace kaw::compound
