#pragma once
// The English-unit property call behind the exported HYDROVAP, and its one-entry cache.
#include "steamlib/SteamState.h"

#include <cstdint>

namespace kaw::steam {

// SteamErrorValue: single-precision constants widened to double.
inline constexpr double kErrSmallerCodeAbove3 = static_cast<double>(-999.91f);
inline constexpr double kErrPairNotSupported = static_cast<double>(-999.92f);
inline constexpr double kErrOutputCode = static_cast<double>(-999.93f);
inline constexpr double kErrSaturationPartner = static_cast<double>(-999.94f);
inline constexpr double kErrSameCodes = static_cast<double>(-999.95f);
// -999.8 - 0.01 x status for a solver status 1..5.
inline constexpr double SolverErrorValue(int status) {
    return static_cast<double>(-999.8f) - static_cast<double>(0.01f) * status;
}

// The last HYDROVAP call and its outcome: a repeated call is answered from the solved state of the
// context (or the remembered error value) without solving again.
struct SteamCallCache {
    bool valid = false;
    int16_t code1 = 0, code2 = 0;
    double value1 = 0.0, value2 = 0.0;
    bool saturation = false;
    double quality = 0.0;
    double outcome = 0.0;
};

// What the exported entries keep between calls: one solver context, shared by HYDROVAP and
// STMPROP, and the cache of HYDROVAP's last call, which describes that context's solved state.
struct SteamSession {
    SolverContext solver;
    SteamCallCache cache;
};

double HydrovapCall(SteamSession& session, int16_t& code1, int16_t& code2, int16_t outCode, double value1,
                    double value2);

}  // namespace kaw::steam
