// Thermodynamic core of the compound estimator: corresponding states with the simple fluid, the
// reference fluid and the polar reference fluid of the generalised tables (Lee and Kesler,
// AIChE J. 21 (1975) 510, extended with a polar third parameter), the compound's own 11-point
// tables in temperature, the saturation temperature from the vapour-pressure table, the ideal-gas
// part and the reference state at which enthalpy and entropy are zero.
#include "compound/CompoundEstimator.h"

#include "core/RunTimeError.h"

#include <algorithm>
#include <cmath>

namespace kaw::compound {

namespace {

float Ln(float x) { return static_cast<float>(CheckedLog(static_cast<double>(x))); }

}  // namespace

// Four-point Lagrange interpolation on an evenly spaced grid T_k = t0 + (k - 1) step, k = 1 ... 11:
// x = (T - t0)/step + 1, i = floor(x) limited to 2 ... 9, u = x - i, weights of the points
// -1, 0, 1, 2 at u. Beyond the grid the end cubic extrapolates.
GridWeights CompoundEstimator::TableWeightsAt(float t, float t0, float step) const {
    const float x = CheckFinite(CheckedDivide(t - t0, step) + 1.0f);
    int i = 2;
    if (x >= 9.0f) i = 9;
    else if (x >= 2.0f) i = static_cast<int>(std::floor(x));
    const float u = x - static_cast<float>(i);
    GridWeights w;
    w.index = {i - 1, i, i + 1, i + 2};
    w.weight[0] = (3 * u * u - 2 * u - u * u * u) / 6;
    w.weight[1] = (6 - 3 * u - 6 * u * u + 3 * u * u * u) / 6;
    w.weight[2] = (3 * u * u + 6 * u - 3 * u * u * u) / 6;
    w.weight[3] = (u * u * u - u) / 6;
    for (float v : w.weight) CheckFinite(v);
    return w;
}

void CompoundEstimator::ComputeTableWeights() { compoundGrid_ = TableWeightsAt(WorkingTemperature, cc_.MinTemp, cc_.TableStep); }

// Saturation temperature from a table of ln(Psat/Pc): the cubic through the four points around
// ln Pr is inverted by ten Newton steps. At or below the first value the result is MinTemp, at or
// above the last it is the critical temperature.
void CompoundEstimator::ComputeSaturationTemperature(const DatabankPropertyTable& v) {
    const float y = Ln(ReducedPressure);
    if (y <= v[1]) {
        SaturationTemperature = cc_.MinTemp;
        return;
    }
    if (y >= v[11]) {
        SaturationTemperature = cc_.CriticalTemp;
        return;
    }
    int j = 1;
    while (j < 10 && y >= v[static_cast<size_t>(j + 1)]) ++j;
    if (j < 2) j = 2;
    if (j > 9) j = 9;
    const float a = v[static_cast<size_t>(j - 1)], b = v[static_cast<size_t>(j)], d = v[static_cast<size_t>(j + 1)],
                e = v[static_cast<size_t>(j + 2)];
    const float o = -a / 3 - b / 2 + d - e / 6;
    const float r = a / 2 - b + d / 2;
    const float t = e / 6 + b / 2 - a / 6 - d / 2;
    float u = CheckedDivide(y - b, d - b);
    for (int step = 0; step < 10; ++step) {
        const float f = b + o * u + r * u * u + t * u * u * u;
        u = CheckFinite(u - CheckedDivide(f - y, 3 * t * u * u + 2 * r * u + o));
    }
    SaturationTemperature = cc_.MinTemp + cc_.TableStep * (u + static_cast<float>(j) - 1.0f);
    ReducedTemperature = SaturationTemperature / cc_.CriticalTemp;
}

// Finds the 4 x 4 (sixteen-point) or 2 x 2 (four-point) block of the generalised tables around the
// reduced state and its Lagrange weights. A state at or beyond either end of a grid uses the end
// interval (extrapolating), never a block outside the table.
void CompoundEstimator::LocateReducedState() {
    auto locate = [](float x, const float* g, int n) {
        int m = 1;
        while (m <= n && !(x < g[m])) ++m;
        int i = m - 1;             // interval index: g(i) <= x < g(i + 1)
        if (i < 1) i = 1;          // below the first grid value: first interval
        if (i > n - 1) i = n - 1;  // at or beyond the last grid value: last interval
        return i;
    };
    const float* gT = gt_.ReducedTemperatureGrid.data();
    const float* gP = gt_.ReducedPressureGrid.data();
    const int iT = locate(ReducedTemperature, gT, kReducedTemperatures);
    const int iP = locate(ReducedPressure, gP, kReducedPressures);
    auto lagrange = [](float x, const float* g, int i0, std::array<float, 4>& w) {
        for (int n = 0; n < 4; ++n) {
            float p = 1.0f;
            for (int m = 0; m < 4; ++m)
                if (m != n) p *= (x - g[i0 + m]) / (g[i0 + n] - g[i0 + m]);
            w[static_cast<size_t>(n)] = CheckFinite(p);
        }
    };
    if (InterpolationAccuracy == 1) {
        iT0_ = std::clamp(iT - 1, 1, kReducedTemperatures - 3);
        iP0_ = std::clamp(iP - 1, 1, kReducedPressures - 3);
        lagrange(ReducedTemperature, gT, iT0_, wT_);
        lagrange(ReducedPressure, gP, iP0_, wP_);
    } else {
        iT0_ = iT;
        iP0_ = iP;
        wT_[1] = CheckFinite((ReducedTemperature - gT[iT]) / (gT[iT + 1] - gT[iT]));
        wT_[0] = 1.0f - wT_[1];
        wP_[1] = CheckFinite((ReducedPressure - gP[iP]) / (gP[iP + 1] - gP[iP]));
        wP_[0] = 1.0f - wP_[1];
    }
}

// InterpolateLessLnPr interpolates the table's values less ln Pr of their columns and adds ln Pr
// of the state back: the liquid's entropy departure (S - S0)/R grows as ln Pr (its own
// entropy hardly changes with pressure, the ideal gas's falls as -ln P), which a polynomial in Pr
// across the decades of the low reduced pressures (1e-6, 1e-5, 1e-4 ...) does not follow (by some
// 2 R for water's saturated liquid at its triple point), while (S - S0)/R - ln Pr is nearly constant
// there, the quantity along which the tables continue the liquid below its saturation line.
float CompoundEstimator::InterpolateGeneralizedTable(const GeneralizedTable& table) const {
    const int n = InterpolationAccuracy == 1 ? 4 : 2;
    float s = 0.0f;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) s += wT_[static_cast<size_t>(i)] * wP_[static_cast<size_t>(j)] * table.at(iT0_ + i, iP0_ + j);
    return CheckFinite(s);
}

float CompoundEstimator::InterpolateLessLnPr(const GeneralizedTable& table, float lnPr) const {
    const int n = InterpolationAccuracy == 1 ? 4 : 2;
    float s = 0.0f;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            s += wT_[static_cast<size_t>(i)] * wP_[static_cast<size_t>(j)] *
                 (table.at(iT0_ + i, iP0_ + j) - gt_.LnReducedPressureGrid[static_cast<size_t>(iP0_ + j)]);
    return CheckFinite(s + lnPr);
}

// Departure functions at the current reduced state for PhaseKind, combined over the reference
// fluids with the compound's TableWeights; leaves SpecificVolume, Enthalpy and Entropy.
void CompoundEstimator::ComputeDepartureFunctions() {
    const float trSaved = ReducedTemperature, prSaved = ReducedPressure;
    LocateReducedState();
    const int fluids = cc_.PolarFlag > 0 ? 3 : 2;
    const bool liquidEntropyInLnPr = PhaseKind == 1 && request_.Entropy && ReducedPressure > 0.0f;
    const float lnPr = liquidEntropyInLnPr ? Ln(ReducedPressure) : 0.0f;
    for (int k = 1; k <= fluids; ++k) {
        const auto kk = static_cast<size_t>(k);
        if (PhaseKind == 1) {
            if (request_.LiquidDensity) lookLV_[kk] = InterpolateGeneralizedTable(gt_.LV[kk]);
            if (request_.Enthalpy) lookH_[kk] = InterpolateGeneralizedTable(gt_.LDH[kk]);
            if (request_.Entropy)
                lookS_[kk] = liquidEntropyInLnPr ? InterpolateLessLnPr(gt_.LDS[kk], lnPr) : InterpolateGeneralizedTable(gt_.LDS[kk]);
        } else if (PhaseKind == 2) {
            if (request_.VapourDensity) lookVZ_[kk] = InterpolateGeneralizedTable(gt_.VZ[kk]);
            if (request_.VapourEnthalpy) lookH_[kk] = InterpolateGeneralizedTable(gt_.VDH[kk]);
            if (request_.VapourEntropy) lookS_[kk] = InterpolateGeneralizedTable(gt_.VDS[kk]);
            if (request_.VapourHeatCapacities) lookCP_[kk] = InterpolateGeneralizedTable(gt_.VDCP[kk]);
        }
    }
    const auto& w = cc_.TableWeights;
    const float rTcOverMPc = kUniversalGasConstant * cc_.CriticalTemp / (cc_.MolecularWeight * cc_.CriticalPressure);
    if (PhaseKind == 1 && request_.LiquidDensity) {
        float l = 0.0f;
        for (int k = 1; k <= fluids; ++k) l += w[static_cast<size_t>(k)] * lookLV_[static_cast<size_t>(k)];
        depSpecificVolume_ = CheckFinite(rTcOverMPc * l);
    } else if (PhaseKind == 2 && request_.VapourDensity) {
        float z = 0.0f;
        for (int k = 1; k <= fluids; ++k) z += w[static_cast<size_t>(k)] * lookVZ_[static_cast<size_t>(k)];
        const float vr = CheckedDivide(z * ReducedTemperature, ReducedPressure);
        depSpecificVolume_ = CheckFinite(rTcOverMPc * vr);
    }
    double hStar = 0.0;
    float sStar = 0.0f;
    for (int k = 1; k <= fluids; ++k) {
        hStar += static_cast<double>(w[static_cast<size_t>(k)]) * lookH_[static_cast<size_t>(k)];
        sStar += w[static_cast<size_t>(k)] * lookS_[static_cast<size_t>(k)];
    }
    depHStar_ = hStar;
    depSStar_ = sStar;
    const double rs = cc_.SpecificGasConstant;
    depEnthalpy_ = rs * cc_.CriticalTemp * hStar + idealEnthalpy_ + cc_.ResidualEnthalpyAtReference;
    // The pressure term of the ideal-gas entropy; a reference pressure that is not positive
    // (no reference state in the data) leaves the entropy without a value.
    const float ratio = cc_.ReferencePressure > 0 ? WorkingPressure / cc_.ReferencePressure : 0.0f;
    depEntropy_ = ratio > 0 ? cc_.SpecificGasConstant * sStar + idealEntropy_ + cc_.ResidualEntropyAtReference -
                                  cc_.SpecificGasConstant * Ln(ratio)
                            : 0.0f;
    ReducedTemperature = trSaved;
    ReducedPressure = prSaved;
}

// Ideal-gas enthalpy and entropy at WorkingTemperature from the tables on the 50-1300 K grid,
// less the offsets of the reference state.
void CompoundEstimator::ComputeIdealGasProperties() {
    idealGasGrid_ = TableWeightsAt(WorkingTemperature, kGasGridStart, kGasGridStep);
    idealEnthalpy_ = idealGasGrid_.interpolate(cc_.IdealGasEnthalpyTable) - cc_.IdealGasEnthalpyOffset;
    idealEntropy_ = idealGasGrid_.interpolate(cc_.IdealGasEntropyTable) - cc_.IdealGasEntropyOffset;
}

void CompoundEstimator::SetNearCriticalFlags() { NearCriticalFlag = std::fabs(ReducedTemperature - 1.0f) < 0.01f ? 1 : 0; }

void CompoundEstimator::ComputeLiquidDensity() { results_.LiquidDensity = CheckFinite(compoundGrid_.interpolate(cc_.LiquidDensityTable)); }

// Liquid heat capacity: the table holds cp (1 - T/Tc), which stays finite at Tc. Within 1 % of
// the critical temperature, and above it, the liquid heat capacity has no value (0).
void CompoundEstimator::ComputeLiquidHeatCapacity() {
    if (NearCriticalFlag == 1 || !(WorkingTemperature < cc_.CriticalTemp)) {
        results_.HeatCapacity = 0.0f;
        return;
    }
    results_.HeatCapacity =
        CheckedDivide(compoundGrid_.interpolate(cc_.LiquidHeatCapacityTable), 1.0f - WorkingTemperature / cc_.CriticalTemp);
}

// Gas-phase enthalpy, entropy, heat capacity and conductivity (codes 3, 4, 5, 7 for the gas):
// enthalpy and entropy from the vapour departures with the ideal-gas part, cp = cp0 + R (cp - cp0)/R
// of the vapour tables, the conductivity from the low-pressure gas table.
void CompoundEstimator::ComputeGasPhaseExtras() {
    if (request_.VapourEnthalpy) results_.Enthalpy = CheckFinite(static_cast<float>(depEnthalpy_));
    if (request_.VapourEntropy) results_.Entropy = depEntropy_;
    if (request_.VapourHeatCapacities) {
        const int fluids = cc_.PolarFlag > 0 ? 3 : 2;
        float cpStar = 0.0f;
        for (int k = 1; k <= fluids; ++k) cpStar += cc_.TableWeights[static_cast<size_t>(k)] * lookCP_[static_cast<size_t>(k)];
        const float cp0 = idealGasGrid_.interpolate(cc_.IdealGasHeatCapacityTable);
        results_.HeatCapacity = CheckFinite(cp0 + cc_.SpecificGasConstant * cpStar);
    }
    if (request_.GasConductivity) {
        const GridWeights w = TableWeightsAt(WorkingTemperature, kGasGridStart, kGasGridStep);
        results_.ThermalConductivity = CheckFinite(w.interpolate(cc_.GasConductivityTable));
    }
}

void CompoundEstimator::ComputeCompoundProperties() {
    if (request_.IdealGasPart) ComputeIdealGasProperties();
    const float t = WorkingTemperature, p = WorkingPressure;
    if (StateKind == 1 && PhaseKind != 2) {
        // Liquid at (P, T): the tabulated saturated liquid, corrected by the generalised change of
        // liquid volume from the saturation pressure to P. (Only that volume is taken of the
        // saturated state: its enthalpy and entropy departures are not looked up.)
        float vSat = 0.0f;
        if (request_.LiquidDensity) {
            ReducedTemperature = t / cc_.CriticalTemp;
            ReducedPressure = SaturationPressure / cc_.CriticalPressure;
            StateKind = 2;
            PhaseKind = 1;
            const int enthalpy = request_.Enthalpy, entropy = request_.Entropy;
            request_.Enthalpy = request_.Entropy = 0;
            ComputeDepartureFunctions();
            request_.Enthalpy = enthalpy;
            request_.Entropy = entropy;
            vSat = depSpecificVolume_;
        }
        ReducedTemperature = t / cc_.CriticalTemp;
        ReducedPressure = p / cc_.CriticalPressure;
        StateKind = 1;
        PhaseKind = 1;
        ComputeDepartureFunctions();
        const float vP = depSpecificVolume_;
        const double h = depEnthalpy_;
        const float s = depEntropy_;
        SetNearCriticalFlags();
        ComputeTableWeights();
        if (request_.LiquidDensity) {
            ComputeLiquidDensity();
            results_.LiquidSpecificVolume = CheckFinite(CheckedDivide(1.0f, results_.LiquidDensity) - (vSat - vP));
            results_.LiquidDensity = CheckedDivide(1.0f, results_.LiquidSpecificVolume);
        }
        if (request_.LiquidViscosity) ComputeLiquidViscosity();
        if (request_.HeatCapacity) ComputeLiquidHeatCapacity();
        if (request_.ThermalConductivity) ComputeLiquidConductivity();
        results_.Enthalpy = CheckFinite(static_cast<float>(h));
        results_.Entropy = s;
    } else if (PhaseKind == 2) {
        // Gas at (P, T), or saturated vapour.
        ReducedTemperature = t / cc_.CriticalTemp;
        ReducedPressure = p / cc_.CriticalPressure;
        if (StateKind == 1) SetNearCriticalFlags();
        ComputeDepartureFunctions();
        results_.VapourSpecificVolume = depSpecificVolume_;
        if (request_.VapourViscosity) ComputeGasViscosity();
        ComputeGasPhaseExtras();
    } else {
        // Saturated liquid.
        ReducedTemperature = t / cc_.CriticalTemp;
        ReducedPressure = p / cc_.CriticalPressure;
        SetNearCriticalFlags();
        ComputeDepartureFunctions();
        ComputeTableWeights();
        if (request_.LiquidDensity) {
            ComputeLiquidDensity();
            results_.LiquidSpecificVolume = CheckedDivide(1.0f, results_.LiquidDensity);
        }
        if (request_.LiquidViscosity) ComputeLiquidViscosity();
        if (request_.ThermalConductivity) ComputeLiquidConductivity();
        if (request_.HeatCapacity) ComputeLiquidHeatCapacity();
        results_.Enthalpy = CheckFinite(static_cast<float>(depEnthalpy_));
        results_.Entropy = depEntropy_;
    }
}

// The reference state: saturated liquid at ReferenceTemp (MinTemp, at least 273.15 K), or, for a
// compound whose critical temperature lies below 273.15 K, the gas at 273.15 K and 101325 Pa.
// Enthalpy is zero there, and so is entropy, but for the liquid reference of a compound whose data
// give it an entropy there (ReferenceStateEntropy).
void CompoundEstimator::ComputeReferenceState() {
    InterpolationAccuracy = 1;
    const int keepHeatCapacity = request_.HeatCapacity;
    request_ = PropertyRequest{1, 1, 1, 1, keepHeatCapacity, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    cc_.ReferenceTemp = cc_.MinTemp <= 273.15f ? 273.15f : cc_.MinTemp;
    WorkingTemperature = cc_.ReferenceTemp;
    cc_.IdealGasEnthalpyOffset = 0.0f;
    cc_.IdealGasEntropyOffset = 0.0f;
    ComputeIdealGasProperties();
    cc_.IdealGasEnthalpyOffset = idealEnthalpy_;
    cc_.IdealGasEntropyOffset = idealEntropy_;
    idealEnthalpy_ = 0.0f;
    idealEntropy_ = 0.0f;
    const bool gasReference = 273.15f > cc_.CriticalTemp;
    if (gasReference) {
        WorkingPressure = cc_.ReferencePressure = 101325.0f;
        ReducedTemperature = cc_.ReferenceTemp / cc_.CriticalTemp;
        ReducedPressure = 101325.0f / cc_.CriticalPressure;
        StateKind = 1;
        PhaseKind = 2;
    } else {
        cc_.ReferencePressure = 100.0f;
        WorkingPressure = 100.0f;
        if (cc_.ReferenceTemp < cc_.CriticalTemp) {
            ComputeSaturationPressure();
            WorkingPressure = cc_.ReferencePressure = SaturationPressure;
        }
        ReducedTemperature = cc_.ReferenceTemp / cc_.CriticalTemp;
        ReducedPressure = cc_.ReferencePressure / cc_.CriticalPressure;
        StateKind = 2;
        PhaseKind = 1;
    }
    ComputeDepartureFunctions();
    cc_.ResidualEnthalpyAtReference = CheckFinite(static_cast<float>(-cc_.SpecificGasConstant * cc_.CriticalTemp * depHStar_));
    cc_.ResidualEntropyAtReference = CheckFinite(-cc_.SpecificGasConstant * depSStar_);
    if (!gasReference) cc_.ResidualEntropyAtReference += cc_.ReferenceStateEntropy;
}

}  // namespace kaw::compound
