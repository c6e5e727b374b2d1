// Transport properties of the current compound: liquid viscosity and conductivity from the
// compound's tables with pressure corrections, gas viscosity from the low-pressure table with the
// dense-gas correction of Lucas, and the properties of the liquid-only compounds 601 to 750.
#include "compound/CompoundEstimator.h"

#include "core/RunTimeError.h"

#include <cmath>

namespace kaw::compound {

namespace {

float Pow(float x, float y) { return CheckFinite(static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)))); }
float Exp(float x) { return CheckFinite(static_cast<float>(std::exp(static_cast<double>(x)))); }
float Ln(float x) { return static_cast<float>(CheckedLog(static_cast<double>(x))); }

}  // namespace

// Two-point rule of a viscosity table: ln(mu) linear in 1/T through the two table points around T,
// mu = exp(m/T + n), m = ln(mu_c/mu_c+1)/(1/T1 - 1/T2), n = ln(mu_c) - m/T1; the first or the last
// interval extrapolates beyond the table.
float CompoundEstimator::TwoPointViscosity(const DatabankPropertyTable& table, float t, float tMin, float step) const {
    const float x = CheckFinite(CheckedDivide(t - tMin, step) + 1.0f);
    int c = 1;
    if (x >= 10.0f) c = 10;
    else if (x >= 1.0f) c = static_cast<int>(std::floor(x));
    const float t1 = tMin + static_cast<float>(c - 1) * step;
    const float t2 = t1 + step;
    const float muC = table[static_cast<size_t>(c)], muNext = table[static_cast<size_t>(c + 1)];
    const float m = CheckedDivide(Ln(CheckedDivide(muC, muNext)), CheckedDivide(1.0f, t1) - CheckedDivide(1.0f, t2));
    const float n = Ln(muC) - m / t1;
    return Exp(CheckedDivide(m, t) + n);
}

// Saturated-liquid viscosity from the table, corrected for pressure by Lucas (Poling, Prausnitz and
// O'Connell, The Properties of Gases and Liquids, 5th ed., eq. 9-11.1):
//   mu/mu_sat = (1 + D (dPr/2.118)^A) / (1 + C omega dPr),  dPr = (P - Psat)/Pc,
//   A = a1 + a2/(a3 Tr^a4 + a5),  D = d1/(d2 - Tr^d3)^d4 + d5,  C = sum c_i Tr^(i-1).
// Applied when P - Psat is at least 0.1 Pc away from saturation and T is not within 1 % of Tc.
void CompoundEstimator::ComputeLiquidViscosity() {
    const float t = WorkingTemperature, p = WorkingPressure;
    results_.LiquidViscosity = TwoPointViscosity(cc_.LiquidViscosityTable, t, cc_.MinTemp, cc_.TableStep);
    if (!request_.LiquidPressureCorrection || NearCriticalFlag != 0) return;
    const float deviation = std::fabs(p - SaturationPressure);
    const float threshold = 0.1f * cc_.CriticalPressure;
    if (deviation < threshold) return;
    float tr = t / cc_.CriticalTemp;
    if (tr == 1.0f) tr = PhaseKind == 1 ? 0.99f : (PhaseKind == 2 ? 1.01f : tr);
    ReducedTemperature = tr;
    const auto& a = gt_.LucasLiquidViscosityA;
    const auto& d = gt_.LucasLiquidViscosityD;
    const auto& c = gt_.LucasLiquidViscosityC;
    const float coefA = a[1] + CheckedDivide(a[2], a[3] * Pow(tr, a[4]) + a[5]);
    const float coefD = CheckedDivide(d[1], Pow(d[2] - Pow(tr, d[3]), d[4])) + d[5];
    float coefC = 0.0f;
    for (int i = 1; i <= 8; ++i) coefC += c[static_cast<size_t>(i)] * Pow(tr, static_cast<float>(i - 1));
    const float dPr = (p - SaturationPressure) / cc_.CriticalPressure;
    const float ratio = CheckedDivide(1.0f + coefD * Pow(dPr / 2.118f, coefA), 1.0f + coefC * cc_.AcentricFactor * dPr);
    results_.LiquidViscosity = CheckFinite(results_.LiquidViscosity * ratio);
}

// Saturated-liquid conductivity from the table (CompoundGridWeights set for T), with the pressure
// factor 0.98 + 0.0079 Pr Tr^1.4 + 0.63 Tr^1.2 Pr/(30 + Pr) when |Pr - Pr_sat| is 0.1 or more.
void CompoundEstimator::ComputeLiquidConductivity() {
    results_.ThermalConductivity = CheckFinite(compoundGrid_.interpolate(cc_.LiquidConductivityTable));
    const float prSat = SaturationPressure / cc_.CriticalPressure;
    ReducedTemperature = WorkingTemperature / cc_.CriticalTemp;
    ReducedPressure = WorkingPressure / cc_.CriticalPressure;
    const float tr = ReducedTemperature, pr = ReducedPressure;
    if (std::fabs(pr - prSat) < 0.1f) return;
    results_.ThermalConductivity = CheckFinite(
        results_.ThermalConductivity * (0.98f + 0.0079f * pr * Pow(tr, 1.4f) + 0.63f * Pow(tr, 1.2f) * pr / (30.0f + pr)));
}

// Lucas's polarity factor F_P0 of one component at T: 1 for polarity class 0, 1 + 30.55 |0.292 -
// Zc|^1.72 for class 1, and that times (0.96 + 0.1 (Tr - 0.7)) for class 2; and his quantum factor
// F_Q0 = k (1 - 0.00385 (12 - Tr)^(2/M)) below Tr = 12 for helium and hydrogen (k = 1.22 Q^0.15),
// else 1.
float CompoundEstimator::LucasPolarityFactor(const LucasViscosityComponent& c, float t) const {
    if (c.PolarityClass == 1) return 1.0f + c.PolarTerm;
    if (c.PolarityClass == 2) return 1.0f + c.PolarTerm * (0.96f + 0.1f * (CheckedDivide(t, c.CriticalTemp) - 0.7f));
    return 1.0f;
}

float CompoundEstimator::LucasQuantumFactor(const LucasViscosityComponent& c, float t) const {
    const float tr = CheckedDivide(t, c.CriticalTemp);
    if (!(c.QuantumConstant > 0.0f) || !(tr < 12.0f)) return 1.0f;
    return c.QuantumConstant * (1.0f - 0.00385f * Pow(12.0f - tr, CheckedDivide(2.0f, c.MolecularWeight)));
}

// Gas viscosity: the low-pressure value from the 50-1300 K table and, above 200 kPa, the dense-gas
// correction of Lucas (The Properties of Gases and Liquids, 5th ed., eqs. 9-6.1 to 9-6.10) in the
// reduced state of the ViscosityCriticals, with its polarity and quantum factors. A mixture's factors
// are those of Lucas's mixing rules (same book, section 9-7; R. C. Reid, J. M. Prausnitz and B. E.
// Poling, 4th ed. (1987), p. 431): F_P0 = sum y_i F_P0,i and F_Q0 = A sum y_i F_Q0,i, each component
// at its own reduced temperature, with A = 1 - 0.01 (M_H/M_L)^0.87 where the heaviest component is
// more than 9 times as heavy as the lightest and its mole fraction y_H lies between 0.05 and 0.7
// (else 1); the ViscosityCriticals are then Kay's mole-fraction averages. For a compound alone they
// are its own factors.
void CompoundEstimator::ComputeGasViscosity() {
    const float t = WorkingTemperature, p = WorkingPressure;
    const GridWeights w = TableWeightsAt(t, kGasGridStart, kGasGridStep);
    results_.VapourViscosity = CheckFinite(w.interpolate(cc_.GasViscosityTable));
    if (!(p > 200000.0f)) return;
    const auto& g = gt_.GasViscosityConstants;
    const float tr = CheckedDivide(t, cc_.ViscosityCriticals.Temperature);
    const float pr = CheckedDivide(p, cc_.ViscosityCriticals.Pressure);
    const float z1 = g.q[2] + g.q[3] * Pow(tr, g.e1) + g.q[4] * Exp(g.q[5] * tr) + g.q[6] * Exp(g.q[7] * tr);
    float fp0 = 0.0f, fq0 = 0.0f;
    const LucasViscosityComponent* light = nullptr;
    const LucasViscosityComponent* heavy = nullptr;
    for (const LucasViscosityComponent& c : cc_.LucasComponents) {
        fp0 += c.MoleFraction * LucasPolarityFactor(c, t);
        fq0 += c.MoleFraction * LucasQuantumFactor(c, t);
        if (!light || c.MolecularWeight < light->MolecularWeight) light = &c;
        if (!heavy || c.MolecularWeight > heavy->MolecularWeight) heavy = &c;
    }
    if (!light) fp0 = fq0 = 1.0f;
    else if (const float ratio = CheckedDivide(heavy->MolecularWeight, light->MolecularWeight);
             ratio > 9.0f && heavy->MoleFraction > 0.05f && heavy->MoleFraction < 0.7f)
        fq0 *= 1.0f - 0.01f * Pow(ratio, 0.87f);
    const float z1p = z1 * fp0 * fq0;
    float z2;
    if (tr > 1.0f) {
        const float a = (g.a1 / tr) * Exp(g.a2 * Pow(tr, g.gamma));
        const float b = a * (g.b1 * tr - g.b2);
        const float c = (g.c1 / tr) * Exp(g.c2 * Pow(tr, g.delta));
        const float d = (g.d1 / tr) * Exp(g.d2 * Pow(tr, g.epsilon));
        const float e = 1.3088f;
        const float f = g.f1 * Exp(g.f2 * Pow(tr, g.zeta));
        z2 = z1p * (1.0f + CheckedDivide(a * Pow(pr, e), b * Pow(pr, f) + CheckedDivide(1.0f, 1.0f + c * Pow(pr, d))));
    } else {
        const float alpha = 3.262f + 14.98f * Pow(pr, 5.508f);
        const float beta = 1.39f + 5.746f * pr;
        z2 = 0.6f + 0.76f * Pow(pr, alpha) + (6.99f * Pow(pr, beta) - 0.6f) * (1.0f - tr);
    }
    const float y = CheckedDivide(z2, z1p);
    const float fp = CheckedDivide(1.0f + CheckedDivide(fp0 - 1.0f, y * y * y), fp0);
    const float lnY = Ln(y);
    const float fq = CheckedDivide(1.0f + (fq0 - 1.0f) * (1.0f / y - 0.007f * lnY * lnY * lnY * lnY), fq0);
    results_.VapourViscosity = CheckFinite(results_.VapourViscosity * y * fp * fq);
}

// Liquid-only compounds 601 to 750: saturated-liquid values at T from their tables, whatever P.
void CompoundEstimator::ComputeSpecialCompoundProperties() {
    ComputeTableWeights();
    if (request_.LiquidDensity) {
        results_.LiquidDensity = CheckFinite(compoundGrid_.interpolate(cc_.LiquidDensityTable));
        results_.LiquidSpecificVolume = CheckedDivide(1.0f, results_.LiquidDensity);
    }
    if (request_.Enthalpy) results_.Enthalpy = CheckFinite(compoundGrid_.interpolate(cc_.LiquidEnthalpyTable));
    if (request_.Entropy) results_.Entropy = CheckFinite(compoundGrid_.interpolate(cc_.LiquidEntropyTable));
    if (request_.LiquidViscosity)
        results_.LiquidViscosity = TwoPointViscosity(cc_.LiquidViscosityTable, WorkingTemperature, cc_.MinTemp, cc_.TableStep);
    if (request_.ThermalConductivity)
        results_.ThermalConductivity = CheckFinite(compoundGrid_.interpolate(cc_.LiquidConductivityTable));
    if (request_.HeatCapacity)  // no liquid heat capacity at or above the critical temperature
        results_.HeatCapacity = WorkingTemperature < cc_.CriticalTemp
                                    ? CheckedDivide(compoundGrid_.interpolate(cc_.LiquidHeatCapacityTable),
                                                    1.0f - WorkingTemperature / cc_.CriticalTemp)
                                    : 0.0f;
}

}  // namespace kaw::compound
