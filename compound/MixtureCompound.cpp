// The mixture pseudo-compound: pseudo-critical constants and 11-point tables of a mixture of
// Databank compounds, built by mixing rules from the components' own constants and tables, and the
// memory slot that keeps it. Every array is sized to the component count.
#include "compound/CompoundEstimator.h"

#include "core/RunTimeError.h"

#include <algorithm>
#include <cmath>

namespace kaw::compound {

namespace {

float Pow(float x, float y) { return CheckFinite(static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)))); }
float Sqrt(float x) { return static_cast<float>(CheckedSqrt(static_cast<double>(x))); }
float Exp(float x) { return CheckFinite(static_cast<float>(std::exp(static_cast<double>(x)))); }
float Ln(float x) { return static_cast<float>(CheckedLog(static_cast<double>(x))); }

// One component's liquid values at one temperature.
struct LiquidPoint {
    float density = 0, heatCapacityValue = 0, conductivity = 0, viscosity = 0;
};

}  // namespace

void CompoundEstimator::SizeComponentArrays() {
    const auto n = static_cast<size_t>(componentCount_ + 1);
    MixtureComponents.assign(n, 0);
    InputFractions.assign(n, 0.0f);
    ComponentData.assign(n, DatabankCompoundConstants{});
}

void CompoundEstimator::SizeMixtureArrays() {
    mixtureFractions_.assign(static_cast<size_t>(3 * (componentCount_ + 1)), 0.0f);
    mixtureSlot_.assign(static_cast<size_t>(MemorySlotCount + 1), SlotEntry{});
}

float CompoundEstimator::MixtureFraction(int row, int component) const {
    if (row < 1 || row > 2 || component < 1 || component > componentCount_) return 0.0f;
    return mixtureFractions_[static_cast<size_t>(row * (componentCount_ + 1) + component)];
}

// The components 1 ... count in the order every sum over them runs: by compound number, then by
// the fraction given. Summed in that order, the same mixture typed in another order of its
// components gives the same pseudo-compound to the last bit.
std::vector<int> CompoundEstimator::ComputeCanonicalOrder() const {
    std::vector<int> order(static_cast<size_t>(componentCount_));
    for (int i = 1; i <= componentCount_; ++i) order[static_cast<size_t>(i - 1)] = i;
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
        if (MixtureComponents[ua] != MixtureComponents[ub]) return MixtureComponents[ua] < MixtureComponents[ub];
        return InputFractions[ua] < InputFractions[ub];
    });
    return order;
}

// Normalises the fractions of the basis given and derives the other basis:
//   mole x_i = (w_i/M_i) / sum_j (w_j/M_j),  mass w_i = x_i M_i / sum_j x_j M_j.
void CompoundEstimator::ConvertMixtureFractions() {
    const std::vector<int>& order = canonicalOrder_;
    const int given = FractionBasis == 2 ? 2 : 1;
    const int other = 3 - given;
    float s = 0.0f;
    for (int i : order) s += MixFrac(given, i);
    if (s == 0.0f) return;
    for (int i : order) MixFrac(given, i) = MixFrac(given, i) / s;
    for (int i : order) {
        const float m = ComponentData[static_cast<size_t>(i)].MolecularWeight;
        if (given == 1) {
            if (m != 0.0f) MixFrac(2, i) = MixFrac(1, i) / m;
        } else {
            MixFrac(1, i) = m * MixFrac(2, i);
        }
    }
    float t = 0.0f;
    for (int i : order) t += MixFrac(other, i);
    for (int i : order) MixFrac(other, i) = CheckedDivide(MixFrac(other, i), t);
}

void CompoundEstimator::BuildMixtureCompound() {
    const int n = componentCount_;
    const auto& comp = ComponentData;
    if (n == 1) {
        // One component: the pseudo-compound is the component itself.
        cc_ = comp[1];
        MixtureComponents[1] = cc_.CompoundNumber;
        MixFrac(1, 1) = 1.0f;
        MixFrac(2, 1) = 1.0f;
        StoreMixtureSlot();
        return;
    }
    ConvertMixtureFractions();
    // The components and their mole fractions, 1 ... n, in the canonical order: every mixing rule
    // below is symmetric in the components, and every sum runs in that order.
    const std::vector<int>& order = canonicalOrder_;
    std::vector<float> x(static_cast<size_t>(n + 1)), massFraction(static_cast<size_t>(n + 1));
    std::vector<const DatabankCompoundConstants*> components(static_cast<size_t>(n + 1));
    for (int k = 1; k <= n; ++k) {
        const int i = order[static_cast<size_t>(k - 1)];
        x[static_cast<size_t>(k)] = MixFrac(2, i);
        massFraction[static_cast<size_t>(k)] = MixFrac(1, i);
        components[static_cast<size_t>(k)] = &comp[static_cast<size_t>(i)];
    }
    const float r = kUniversalGasConstant;
    auto at = [](const std::vector<float>& v, int i) { return v[static_cast<size_t>(i)]; };
    auto c = [&](int i) -> const DatabankCompoundConstants& { return *components[static_cast<size_t>(i)]; };

    // The pseudo-compound is built from nothing, none of its fields taken from one component: it has
    // no compound number of its own (0), its reference state is computed as for class 17, it has no
    // second critical set and no liquid-only enthalpy or entropy tables.
    cc_ = DatabankCompoundConstants{};
    cc_.CompoundClass = 17;
    cc_.PresentFlag = 1;

    // Pseudo-critical constants by the rules of Lee and Kesler (AIChE J. 21 (1975) 510):
    //   Vc = 1/8 sum_i sum_j x_i x_j (Vc_i^1/3 + Vc_j^1/3)^3,
    //   Tc = 1/(8 Vc) sum_i sum_j x_i x_j (Vc_i^1/3 + Vc_j^1/3)^3 sqrt(Tc_i Tc_j),
    //   Vc_i = (0.2905 - 0.085 omega_i) R Tc_i/Pc_i, omega = sum x_i omega_i, Zc = 0.2905 - 0.085 omega,
    //   Pc = R Zc Tc/Vc. The cube root is taken with the exponent 0.3333.
    std::vector<float> vMolar(static_cast<size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
        const float zi = 0.2905f - 0.085f * c(i).AcentricFactor;
        vMolar[static_cast<size_t>(i)] = CheckedDivide(zi * r * c(i).CriticalTemp, c(i).CriticalPressure);
    }
    float u = 0.0f, w = 0.0f;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const float sij = Pow(Pow(at(vMolar, i), 0.3333f) + Pow(at(vMolar, j), 0.3333f), 3.0f);
            u += at(x, i) * at(x, j) * sij;
            w += at(x, i) * at(x, j) * sij * Sqrt(c(i).CriticalTemp * c(j).CriticalTemp);
        }
    const float vc = u / 8.0f;
    const float tc = CheckedDivide(w, u);
    float omega = 0.0f, m = 0.0f, tMin = 0.0f;
    for (int i = 1; i <= n; ++i) {
        omega += at(x, i) * c(i).AcentricFactor;
        m += at(x, i) * c(i).MolecularWeight;
        tMin += at(x, i) * c(i).MinTemp;
    }
    DatabankCompoundConstants& mix = cc_;
    mix.AcentricFactor = omega;
    mix.MolecularWeight = m;
    // Polarity. The mixture is polar when a component with a fraction is, and its polar parameter is
    // the mole-fraction average of its components' (a non-polar component's being 0): the linear rule
    // by which Lee and Kesler mix the acentric factor (AIChE J. 21 (1975) 510), so that the weights of
    // the three reference fluids are the mole-fraction averages of the components' weights and a
    // compound mixed with itself keeps its own. Its entropy at the reference state is the
    // mass-fraction average of its components'.
    float polarParameter = 0.0f, referenceEntropy = 0.0f;
    for (int i = 1; i <= n; ++i) {
        if (!(at(x, i) > 0.0f)) continue;
        if (c(i).PolarFlag != 0) {
            mix.PolarFlag = 1;
            polarParameter += at(x, i) * c(i).PolarParameter;
        }
        referenceEntropy += at(massFraction, i) * c(i).ReferenceStateEntropy;
    }
    mix.PolarParameter = polarParameter;
    mix.ReferenceStateEntropy = referenceEntropy;
    mix.CriticalTemp = tc;
    mix.CriticalZ = 0.2905f - 0.085f * omega;
    mix.CriticalPressure = CheckedDivide(r * mix.CriticalZ * tc, vc);
    mix.CriticalVolume = CheckedDivide(vc, m);

    // Temperature range; the common liquid range runs from the highest component MinTemp to the
    // lowest component critical temperature.
    mix.MaxTemp = tc;
    mix.MinTemp = tMin;
    const float trMin = tMin / tc;
    float rangeLow = 0.0f, rangeHigh = 1000000.0f;
    for (int i = 1; i <= n; ++i)
        if (at(x, i) > 0.0f) {
            rangeLow = std::max(rangeLow, c(i).MinTemp);
            rangeHigh = std::min(rangeHigh, c(i).CriticalTemp);
        }

    // Criticals of the gas-viscosity correction by Kay's rule.
    {
        float tcK = 0.0f, zcK = 0.0f, vK = 0.0f;
        for (int i = 1; i <= n; ++i) {
            tcK += at(x, i) * c(i).CriticalTemp;
            zcK += at(x, i) * c(i).CriticalZ;
            vK += at(x, i) * c(i).CriticalVolume * c(i).MolecularWeight;
        }
        mix.ViscosityCriticals = {tcK, CheckedDivide(r * zcK * tcK, vK), CheckedDivide(vK, m), zcK};
        // The components of Lucas's dense-gas correction, each with its mole fraction.
        for (int i = 1; i <= n; ++i)
            if (at(x, i) > 0.0f)
                for (LucasViscosityComponent lucas : c(i).LucasComponents) {
                    lucas.MoleFraction *= at(x, i);
                    mix.LucasComponents.push_back(lucas);
                }
    }

    // Gas viscosity by Wilke (J. Chem. Phys. 18 (1950) 517) at each point of the common gas grid:
    //   mu = sum_i x_i mu_i / sum_j x_j phi_ij,
    //   phi_ij = [1 + (mu_i/mu_j)^1/2 (M_j/M_i)^1/4]^2 / [8 (1 + M_i/M_j)]^1/2.
    // The gas conductivity is mixed with the same phi_ij (Mason and Saxena, Phys. Fluids 1 (1958) 361).
    std::vector<float> phi(static_cast<size_t>((n + 1) * (n + 1)));
    for (int k = 1; k <= kTablePoints; ++k) {
        const auto kk = static_cast<size_t>(k);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                if (!(at(x, i) > 0.0f) || !(at(x, j) > 0.0f)) continue;
                const float mi = c(i).MolecularWeight, mj = c(j).MolecularWeight;
                const float num = 1.0f + Sqrt(CheckedDivide(c(i).GasViscosityTable[kk], c(j).GasViscosityTable[kk])) *
                                             Pow(CheckedDivide(mj, mi), 0.25f);
                phi[static_cast<size_t>(i * (n + 1) + j)] = CheckedDivide(num * num, Sqrt(8.0f * (1.0f + mi / mj)));
            }
        float mu = 0.0f, lambda = 0.0f;
        for (int i = 1; i <= n; ++i) {
            if (!(at(x, i) > 0.0f)) continue;
            float d = 0.0f;
            for (int j = 1; j <= n; ++j) d += at(x, j) * phi[static_cast<size_t>(i * (n + 1) + j)];
            mu += CheckedDivide(at(x, i) * c(i).GasViscosityTable[kk], d);
            lambda += CheckedDivide(at(x, i) * c(i).GasConductivityTable[kk], d);
        }
        mix.GasViscosityTable[kk] = mu;
        mix.GasConductivityTable[kk] = lambda;

        // The ideal-gas tables (mass-weighted).
        float cp0 = 0.0f, h0 = 0.0f, s0 = 0.0f;
        for (int i = 1; i <= n; ++i) {
            const float xm = at(x, i) * c(i).MolecularWeight;
            cp0 += xm * c(i).IdealGasHeatCapacityTable[kk];
            h0 += xm * c(i).IdealGasEnthalpyTable[kk];
            s0 += xm * c(i).IdealGasEntropyTable[kk];
        }
        mix.IdealGasHeatCapacityTable[kk] = cp0 / m;
        mix.IdealGasEnthalpyTable[kk] = h0 / m;
        mix.IdealGasEntropyTable[kk] = s0 / m;
    }

    // Vapour pressure: the bubble pressure of the liquid by Raoult's law at each mixture temperature,
    // P(T_k) = sum_i x_i Psat_i(T_k), kept as ln(P/Pc) like a compound's table. The components' tables
    // lie on grids of their own, so each Psat_i is taken at T_k itself: by the four-point rule inside
    // the component's table and, beyond it (a light component above its critical temperature, a heavy
    // one below its triple point), with ln Psat continued linearly in 1/T through the end interval
    // (Clausius-Clapeyron), which stays finite and rising where the end cubic would not.
    auto lnVapourPressureAt = [&](int i, float t) {
        const DatabankCompoundConstants& ci = c(i);
        const DatabankPropertyTable& v = ci.VapourPressureTable;
        const float tEnd = ci.MinTemp + 10.0f * ci.TableStep;
        double lnPr = 0.0;
        if (t >= ci.MinTemp && t <= tEnd) {
            lnPr = TableWeightsAt(t, ci.MinTemp, ci.TableStep).interpolate(v);
        } else {
            const bool below = t < ci.MinTemp;
            const double t1 = below ? ci.MinTemp : tEnd - ci.TableStep, t2 = below ? ci.MinTemp + ci.TableStep : tEnd;
            const double y1 = v[below ? 1 : 10], y2 = v[below ? 2 : 11];
            const double slope = CheckedDivide(y2 - y1, CheckedDivide(1.0, t2) - CheckedDivide(1.0, t1));
            lnPr = (below ? y1 : y2) + slope * (CheckedDivide(1.0, static_cast<double>(t)) - CheckedDivide(1.0, below ? t1 : t2));
        }
        return lnPr + CheckedLog(static_cast<double>(ci.CriticalPressure));
    };
    // The dew pressure of the vapour, 1 / P = sum_i x_i / Psat_i(T_k), is kept in a table of its own on
    // the same grid: a gas of the mixture saturates on it, and condenses below its dew temperature.
    // Both sums are taken of logarithms (ln sum_i e^(a_i) = a_max + ln sum_i e^(a_i - a_max)): a heavy
    // component far below its triple point has a vapour pressure that underflows (toluene at the
    // few kelvin of a mixture rich in helium), where the dew pressure is that small, not zero.
    std::vector<double> lnX, lnPsat;  // of the components with a fraction, at one temperature
    for (int i = 1; i <= n; ++i)
        if (at(x, i) > 0.0f) lnX.push_back(std::log(static_cast<double>(at(x, i))));
    auto saturationAt = [&](float t) {  // ln Psat_i at t
        lnPsat.clear();
        for (int i = 1; i <= n; ++i)
            if (at(x, i) > 0.0f) lnPsat.push_back(lnVapourPressureAt(i, t));
    };
    auto lnSum = [&](double sign) {  // ln sum x_i Psat_i^sign
        double top = -HUGE_VAL, sum = 0.0;
        for (size_t q = 0; q < lnX.size(); ++q) top = std::max(top, lnX[q] + sign * lnPsat[q]);
        for (size_t q = 0; q < lnX.size(); ++q) sum += std::exp(lnX[q] + sign * lnPsat[q] - top);
        return top + std::log(sum);
    };
    DatabankPropertyTable dew{};
    const double lnPc = CheckedLog(static_cast<double>(mix.CriticalPressure));
    for (int k = 1; k <= kTablePoints; ++k) {
        saturationAt(tMin + static_cast<float>(k - 1) * (tc - tMin) / 10.0f);
        mix.VapourPressureTable[static_cast<size_t>(k)] = CheckFinite(static_cast<float>(lnSum(1.0) - lnPc));
        dew[static_cast<size_t>(k)] = CheckFinite(static_cast<float>(-lnSum(-1.0) - lnPc));
    }
    // The dew pressure at MinTemp, 1 / P = sum_i x_i / Psat_i: below it the mixture has no liquid
    // anywhere in its temperature range (the lower pressure limit).
    saturationAt(tMin);
    const float dewAtMinTemp = CheckFinite(static_cast<float>(std::exp(-lnSum(-1.0))));

    // Component liquid values at the mixture temperatures inside the common liquid range, where the
    // rules below use them, and at the eleven points of the component's corresponding-states grid
    // (the same reduced temperatures as the mixture's). (Far outside its own table, a component's
    // extrapolated viscosity overflows: toluene at the few kelvin of a mixture with helium.)
    auto liquidAt = [&](int i, float t) {
        const DatabankCompoundConstants& ci = c(i);
        const GridWeights g = TableWeightsAt(t, ci.MinTemp, ci.TableStep);
        LiquidPoint p;
        p.density = g.interpolate(ci.LiquidDensityTable);
        p.heatCapacityValue = g.interpolate(ci.LiquidHeatCapacityTable);
        p.conductivity = g.interpolate(ci.LiquidConductivityTable);
        p.viscosity = TwoPointViscosity(ci.LiquidViscosityTable, t, ci.MinTemp, ci.TableStep);
        return p;
    };
    std::vector<LiquidPoint> atMixture(static_cast<size_t>((n + 1) * (kTablePoints + 1)));
    std::vector<LiquidPoint> atCorresponding(atMixture.size());
    auto cell = [](int i, int k) { return static_cast<size_t>(i * (kTablePoints + 1) + k); };
    for (int i = 1; i <= n; ++i) {
        if (!(at(x, i) > 0.0f)) continue;
        const float tci = c(i).CriticalTemp;
        for (int k = 1; k <= kTablePoints; ++k) {
            const float tk = tMin + static_cast<float>(k - 1) * (tc - tMin) / 10.0f;
            const float tik = trMin * tci + static_cast<float>(k - 1) * (tci - trMin * tci) / 10.0f;
            if (rangeLow < tk && tk < rangeHigh) atMixture[cell(i, k)] = liquidAt(i, tk);
            atCorresponding[cell(i, k)] = liquidAt(i, tik);
        }
    }

    // Liquid tables of the mixture: conductivity by Li's volume-fraction rule inside the common
    // liquid range (mass-weighted outside), heat capacity mass-weighted, viscosity
    // ln mu = sum x_i ln mu_i, density from additive volumes.
    // The heat-capacity tables hold cp (1 - T/Tc), each with its own Tc: at one temperature inside
    // the common range the mixture's value is (sum w_i cp_i) (1 - T/Tc) with its own pseudo-critical
    // Tc, each cp_i its table's value divided by (1 - T/Tc_i); at the corresponding-states points
    // outside it every component is at the mixture's reduced temperature, where the factors are the
    // mixture's. (Summing the tables' values as they are would weight each component by (1 - T/Tc_i)
    // / (1 - T/Tc): a light component near its critical temperature would count for a fraction of
    // its mass.) Within 5 % of the smallest critical temperature, where that component's heat
    // capacity rises steeply to diverge at its Tc and a cubic through the mixture's points cannot
    // follow the sum (ethane with heptane at 248 K: 1.6 % off), and within 1 % of the mixture's own
    // Tc, where both factors vanish, the corresponding-states values are taken.
    std::vector<float> volumeFraction(static_cast<size_t>(n + 1));
    for (int k = 1; k <= kTablePoints; ++k) {
        const auto kk = static_cast<size_t>(k);
        const float tk = tMin + static_cast<float>(k - 1) * (tc - tMin) / 10.0f;
        const bool inside = rangeLow < tk && tk < rangeHigh;
        const bool insideCp = inside && tk < 0.95f * rangeHigh && tk < 0.99f * tc;
        auto value = [&](int i, bool in) -> const LiquidPoint& { return in ? atMixture[cell(i, k)] : atCorresponding[cell(i, k)]; };
        float cond = 0.0f, cp = 0.0f, lnMu = 0.0f, volume = 0.0f;
        if (inside) {
            float sum = 0.0f;
            for (int i = 1; i <= n; ++i) {
                volumeFraction[static_cast<size_t>(i)] =
                    at(x, i) > 0.0f ? CheckedDivide(at(x, i) * c(i).MolecularWeight, value(i, true).density) : 0.0f;
                sum += volumeFraction[static_cast<size_t>(i)];
            }
            for (int i = 1; i <= n; ++i) volumeFraction[static_cast<size_t>(i)] = CheckedDivide(volumeFraction[static_cast<size_t>(i)], sum);
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    if (!(at(x, i) > 0.0f) || !(at(x, j) > 0.0f)) continue;
                    const float kij = CheckedDivide(2.0f, CheckedDivide(1.0f, value(i, true).conductivity) +
                                                              CheckedDivide(1.0f, value(j, true).conductivity));
                    cond += at(volumeFraction, i) * at(volumeFraction, j) * kij;
                }
        }
        for (int i = 1; i <= n; ++i) {
            if (!(at(x, i) > 0.0f)) continue;
            const float xm = at(x, i) * c(i).MolecularWeight;
            if (!inside) cond += xm * value(i, false).conductivity / m;
            cp += insideCp ? at(massFraction, i) * CheckedDivide(value(i, true).heatCapacityValue, 1.0f - tk / c(i).CriticalTemp) * (1.0f - tk / tc)
                         : xm * value(i, false).heatCapacityValue / m;
            lnMu += at(x, i) * Ln(value(i, inside).viscosity);
            volume += CheckedDivide(xm, value(i, inside).density);
        }
        mix.LiquidConductivityTable[kk] = CheckFinite(cond);
        mix.LiquidHeatCapacityTable[kk] = CheckFinite(cp);
        mix.LiquidViscosityTable[kk] = Exp(lnMu);
        mix.LiquidDensityTable[kk] = CheckedDivide(m, volume);
    }
    StoreMixtureSlot(dewAtMinTemp, dew);
}

void CompoundEstimator::StoreMixtureSlot(std::optional<float> dewPressureAtMinTemp, std::optional<DatabankPropertyTable> dewTable) {
    SlotEntry& e = mixtureSlot_[static_cast<size_t>(MemorySlot)];
    e.compound = cc_;
    e.compound.PresentFlag = 1;
    e.dewPressureAtMinTemp = dewPressureAtMinTemp;
    e.dewPressureTable = dewTable;
    e.filled = true;
}

// Makes the stored pseudo-compound current and derives its remaining constants as for a compound
// read from the files, with the acentric factor and the polar parameter of the mixing rules; its
// reference state is always computed. False when nothing is stored.
bool CompoundEstimator::LoadMixtureSlot() {
    if (MemorySlot < 1 || MemorySlot > MemorySlotCount || MemorySlot >= static_cast<int>(mixtureSlot_.size())) return false;
    const SlotEntry& e = mixtureSlot_[static_cast<size_t>(MemorySlot)];
    if (!e.filled) return false;
    cc_ = e.compound;
    dewPressureTable_ = e.dewPressureTable;
    DeriveCompoundConstants(e.compound.AcentricFactor, e.compound.PolarParameter);
    ComputePressureLimits(e.dewPressureAtMinTemp);
    ComputeReferenceState();
    return true;
}

}  // namespace kaw::compound
