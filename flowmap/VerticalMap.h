#pragma once
// The vertical upward flow-regime map of Taitel, Barnea and Dukler (AIChE J. 26 (1980) 345-354):
// bubble to slug, dispersed bubble, the dispersed-bubble limit at the maximum packing void
// fraction 0.52, slug to churn by the entrance length (the pipe length standing for it) and the
// transition to annular flow, over superficial gas velocities 0.01 to 99 ft/s (90 per decade) up
// to the annular transition. English units (ft, lbm/ft3, lbm/ft-hr, lbf/ft), g = 32.17404 serving
// as gravity in ft/s^2 and as gc in lbm ft/(lbf s^2); results in the plot unit.
#include <array>

namespace kaw::flowmap {

struct FlowMapWorkingValues;

inline constexpr int kVerticalGridPoints = 360;

struct VerticalMapResults {
    // Index j = 1 .. 360 (0 unused); a boundary element 0 marks a grid point without that boundary.
    std::array<float, kVerticalGridPoints + 1> gasVelocity{};
    std::array<float, kVerticalGridPoints + 1> bubbleSlug{};
    std::array<float, kVerticalGridPoints + 1> dispersedBubble{};
    std::array<float, kVerticalGridPoints + 1> maximumPacking{};
    std::array<float, kVerticalGridPoints + 1> slugChurn{};
    float annularGasVelocity = 0;       // Uann = 3.1 [(rhoL - rhoG) sigma g gc / rhoG^2]^0.25
    float bubbleSlugStartGas = 0;       // Jg of the first grid point with a bubble-slug value
    float previousBubbleSlug = 0;
    bool churnLinePresent = false;
    float churnLabelGas = 0, churnLabelLiquid = 0;  // the last grid point with a slug-churn value
};

// Clears the results and fills them from the working values and the plot factor (plot unit per
// ft/s). Raises kaw::RunTimeError on an arithmetic failure, the results then holding what was
// reached.
void ComputeVerticalMap(const FlowMapWorkingValues& working, float plotUnitFactor, VerticalMapResults& results);

}  // namespace kaw::flowmap
