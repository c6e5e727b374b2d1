#pragma once
// Checked arithmetic of the compressible solver. C++ does not trap a division by zero, an overflow
// or the logarithm of a non-positive number; the solver's handlers rely on such a failure ending
// the run with its error number, so every formula that can fail goes through these and throws
// kaw::RunTimeError instead of carrying inf or nan into the results.
#include "core/RunTimeError.h"

#include <cmath>
#include <cstdint>

namespace kaw::compressible::math {

// A value kept in single precision (a Single of the model): overflow is an error.
inline float ToSingle(double v) { return CheckFinite(static_cast<float>(CheckFinite(v))); }

inline double Div(double a, double b) { return CheckedDivide(a, b); }
inline double Sqrt(double x) { return CheckedSqrt(x); }
inline double Log(double x) { return CheckedLog(x); }
inline double Exp(double x) { return CheckFinite(std::exp(x)); }
// x^y as the exponent operator forms it: a negative base with a fractional power is an invalid call.
inline double Pow(double x, double y) {
    if (x < 0 && y != std::floor(y)) throw RunTimeError::InvalidCall();
    if (x == 0 && y < 0) throw RunTimeError::DivisionByZero();
    return CheckFinite(std::pow(x, y));
}

// -1, 0 or 1.
inline int Sign(double x) { return (x > 0) - (x < 0); }

// The nearest whole number as a 16-bit Integer, halves to the even neighbour; beyond
// -32768..32767 an overflow.
inline int16_t RoundToInteger(double x) {
    CheckFinite(x);
    const double r = std::nearbyint(x);  // the default rounding mode rounds halves to even
    if (r < -32768.0 || r > 32767.0) throw RunTimeError::Overflow();
    return static_cast<int16_t>(r);
}

// Relative change |(x - previous) / x| as the loops measure it.
inline double RelativeChange(double x, double previous) { return std::fabs(Div(x - previous, x)); }

}  // namespace kaw::compressible::math
