#pragma once
// The coefficient units of every heat-transfer calculator's coefficient list, one table shared by
// all four calculators, the graph and the printout. Coefficients are computed in Btu/hr·ft²·°F and
// divided by the factor of the chosen unit for display, the graph arrays and the printout.
//
// Factors: Btu/hr·ft²·°F in one unit, rounded as the tool has always printed them. Exact values
// with the International Table calorie and Btu: 1 W/cm²·°C = 1761.10, 1 cal/s·cm²·°C = 7373.38,
// 1 kcal/hr·m²·°C = 0.204816 Btu/hr·ft²·°F; the rounded 7376 lies 0.04 % above the exact factor
// (the thermochemical calorie gives 7368.45). One table keeps the calculators in step: a factor
// printed as 7380 elsewhere gives way to 7376.
#include "core/RunTimeError.h"

#include <array>
#include <string_view>

namespace kaw::heattransfer {

struct CoefficientUnit {
    std::string_view text;  // entry of the coefficient list
    double factor;          // Btu/hr·ft²·°F per displayed unit
};

// By position in the coefficient list.
inline constexpr std::array<CoefficientUnit, 4> kCoefficientUnits{{
    {"Btu/hr/ft^2/F", 1.0},
    {"W/cm^2/C", 1761.0},
    {"cal/sec/cm^2/C", 7376.0},
    {"kcal/hr/m^2/C", 0.20489},
}};

// The factor of list position 0..3; another position is a run-time error (subscript out of range).
inline double CoefficientUnitFactorAt(int position) {
    if (position < 0 || position >= static_cast<int>(kCoefficientUnits.size())) throw RunTimeError::SubscriptOutOfRange();
    return kCoefficientUnits[static_cast<size_t>(position)].factor;
}

}  // namespace kaw::heattransfer
