#pragma once
// Checked arithmetic of the forced-convection engines: a power whose result is not a finite
// number (a fractional power of a negative number, zero to a negative power, an overflow) is a
// run-time failure of the call, like a division by zero.
#include "core/RunTimeError.h"

#include <cmath>

namespace kaw::heattransfer {

// deg F + 459.67 = deg R.
inline constexpr double kRankineOffset = 459.67;

namespace detail {

inline double Pow(double base, double exponent) { return CheckFinite(std::pow(base, exponent)); }

}  // namespace detail
}  // namespace kaw::heattransfer
