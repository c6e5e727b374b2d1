// HYDROVAP: one property of water or steam from two inputs, English engineering units.
#include "steamlib/Hydrovap.h"

#include "steamlib/Propcalc.h"
#include "steamlib/Saturation.h"
#include "steamlib/StateSolvers.h"
#include "steamlib/SteamState.h"

#include <cstdlib>
#include <utility>

namespace kaw::steam {

namespace {

// Factors from the English unit of each input code to the formulation's SI unit (codes 0 and 8
// and codes from 9 up are not converted). Code 5 gives cm3/g, inverted before the solver.
constexpr double kInputFactor[9] = {1.0,
                                    0.006894649751792608,   // psia -> MPa
                                    0.5555555555555556,     // deg R -> K
                                    2.3261223540358222,     // Btu/lbm -> kJ/kg
                                    0.0160184789,           // lbm/ft3 -> g/cm3
                                    62.427900067340346,     // ft3/lbm -> cm3/g
                                    4.1870202372644805,     // Btu/(lbm R) -> kJ/(kg K)
                                    2.3261223540358222,     // Btu/lbm -> kJ/kg
                                    1.0};

// Factors from SI to the English unit of each output code (5 is computed from the density).
constexpr double kOutputFactor[16] = {0.0,
                                      145.04000000000002,   // MPa -> psia
                                      1.8,                  // K -> deg R
                                      0.4299,               // kJ/kg -> Btu/lbm
                                      62.427900067340346,   // g/cm3 -> lbm/ft3
                                      0.0160184789,         // ft3/lbm = this / (g/cm3)
                                      0.23883333333333334,  // kJ/(kg K) -> Btu/(lbm R)
                                      0.4299,               // kJ/kg -> Btu/lbm
                                      1.0,
                                      0.0,
                                      0.0,
                                      0.577789316,          // W/(m K) -> Btu/(hr ft F)
                                      0.0208854342,         // Pa s -> lbf s/ft2
                                      0.23884589662749595,  // kJ/(kg K) -> Btu/(lbm R), 1/4.1868
                                      0.23884589662749595,
                                      3.280839895013123};   // m/s -> ft/s

double ToSI(int code, double value) {
    const int c = std::abs(code);
    return c <= 8 ? value * kInputFactor[c] : value;
}

double OutputValue(const SolverContext& ctx, int out, double q) {
    switch (out) {
        case 1: return StatePressure(ctx, q) * kOutputFactor[1];
        case 2: return StateTemperature(ctx, q) * kOutputFactor[2];
        case 3: return StateEnthalpy(ctx, q) * kOutputFactor[3];
        case 4: return StateDensity(ctx, q) * kOutputFactor[4];
        case 5: return kOutputFactor[5] / StateDensity(ctx, q);
        case 6: return StateEntropy(ctx, q) * kOutputFactor[6];
        case 7: return StateInternalEnergy(ctx, q) * kOutputFactor[7];
        case 8: return q;
        case 11: return StateConductivity(ctx, q) * kOutputFactor[11];
        case 12: return StateViscosity(ctx, q) * kOutputFactor[12];
        default: {
            // (cp, cv or the sound speed: the transport properties, whose conductivity took a fifth
            // of a compressed-water run's instructions, are no part of them.)
            double cp, cv, w;
            StateHeatCapacities(ctx, q, cp, cv, w);
            if (out == 13) return cp * kOutputFactor[13];
            if (out == 14) return cv * kOutputFactor[14];
            return w * kOutputFactor[15];
        }
    }
}

double Remember(SteamCallCache& cache, double outcome) {
    cache.outcome = outcome;
    return outcome;
}

}  // namespace

double HydrovapCall(SteamSession& session, int16_t& code1, int16_t& code2, int16_t outCode, double value1,
                    double value2) {
    SolverContext& ctx = session.solver;
    SteamCallCache& cache = session.cache;
    const int out = std::abs(static_cast<int>(outCode));
    if (out == 0 || out == 9 || out == 10 || out > 15) return kErrOutputCode;

    if (cache.valid && cache.code1 == code1 && cache.code2 == code2 && cache.value1 == value1 &&
        cache.value2 == value2) {
        if (cache.outcome != 0.0) return cache.outcome;
        const double q = cache.saturation ? (outCode < 0 ? 0.0 : 1.0) : cache.quality;
        return OutputValue(ctx, out, q);
    }

    cache = SteamCallCache{true, code1, code2, value1, value2, false, 0.0, 0.0};
    const int c1 = std::abs(static_cast<int>(code1));
    const int c2 = std::abs(static_cast<int>(code2));
    if (c1 == c2) return Remember(cache, kErrSameCodes);

    double first = value1, second = value2;
    if (c2 < c1) {
        std::swap(code1, code2);
        std::swap(first, second);
    }
    const int lo = std::abs(static_cast<int>(code1));
    const int hi = std::abs(static_cast<int>(code2));
    first = ToSI(lo, first);
    second = ToSI(hi, second);
    if (hi == 5) second = 1.0 / second;
    const bool vapourSide = static_cast<double>(code2) > 0.5;

    double quality = 0.0;
    int16_t status = 0;
    if (lo == 0) {
        cache.saturation = true;
        switch (hi) {
            case 1: status = Psat(ctx, second); break;
            case 2: status = Tsat(ctx, second); break;
            case 4:
            case 5: status = vapourSide ? Rsatv(ctx, second) : Rsatl(ctx, second); break;
            case 6: status = vapourSide ? Ssatv(ctx, second) : Ssatl(ctx, second); break;
            default: return Remember(cache, kErrSaturationPartner);
        }
    } else if (lo > 3) {
        return Remember(cache, kErrSmallerCodeAbove3);
    } else if (lo == 1) {
        switch (hi) {
            case 2: status = Pt_input(ctx, first, second, quality); break;
            case 3: status = Ph_input(ctx, first, second, quality); break;
            case 4:
            case 5: status = Pr_input(ctx, first, second, quality); break;
            case 6: status = Ps_input(ctx, first, second, quality); break;
            case 8: status = Px_input(ctx, first, second, quality); break;
            default: return Remember(cache, kErrPairNotSupported);
        }
    } else if (lo == 2) {
        switch (hi) {
            case 4:
            case 5: status = Tr_input(ctx, first, second, quality); break;
            case 6: status = Ts_input(ctx, first, second, quality); break;
            case 8: status = Tx_input(ctx, first, second, quality); break;
            default: return Remember(cache, kErrPairNotSupported);
        }
    } else {  // lo == 3
        if (hi != 4 && hi != 5) return Remember(cache, kErrPairNotSupported);
        status = Hr_input(ctx, first, second, quality);
    }
    cache.quality = quality;
    if (status > 0) return Remember(cache, SolverErrorValue(status));
    if (cache.saturation) quality = outCode < 0 ? 0.0 : 1.0;
    cache.quality = quality;
    cache.outcome = 0.0;
    return OutputValue(ctx, out, quality);
}

}  // namespace kaw::steam
