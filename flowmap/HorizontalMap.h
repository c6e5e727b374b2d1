#pragma once
// The horizontal flow-regime map of Taitel and Dukler (AIChE J. 22 (1976) 47-55): the boundaries
// of stratified, intermittent, annular and dispersed-bubble flow in a horizontal pipe, in terms of
// the modified Froude number F, the liquid group T and the Lockhart-Martinelli parameter X.
//
// Over 450 gas superficial velocities (0.001 to 99 m/s, 90 per decade) the computation finds:
//   stratified      the X* where 1/(X^1.76 + 2 X^0.5 + 0.45) = F = Jg sqrt(rhoG / ((rhoL - rhoG) D g)),
//                   and the liquid velocity whose own gradient is X*^2 times the gas gradient; the
//                   boundary ends where F reaches 1/0.45, the fit's value at X = 0 (a dense vapour
//                   in a small pipe gets there within the grid), and where it meets Jl = 0 just
//                   before;
//   annular         X = 1.6, taken in one step with the gas friction factor, where it lies above
//                   the stratified line;
//   dispersed       for each liquid velocity of the same grid, T = sqrt(|dP/dx|L / ((rhoL - rhoG) g))
//                   <= 1.1785 and X = ((1/T^2 - 0.72)/0.05)^1.25 within (1.6, 10000), the gas
//                   velocity of that X;
//   smooth-wavy     Jl = 4 muL (rhoL - rhoG) g / (Jg^2 0.06 rhoG rhoL), where it lies below the
//                   stratified line.
// Friction from FlowMapFriction.h; SI throughout (g = 9.81 m/s^2), results in the plot unit.
// An element 0 marks a grid point without a boundary point.
#include <array>

namespace kaw::flowmap {

struct FlowMapWorkingValues;

inline constexpr int kHorizontalGridPoints = 450;

struct HorizontalMapArrays {
    // Index n = 1 .. 450 (0 unused).
    std::array<float, kHorizontalGridPoints + 1> gasVelocity{};
    std::array<float, kHorizontalGridPoints + 1> stratifiedLiquid{};
    std::array<float, kHorizontalGridPoints + 1> annularLiquid{};
    std::array<float, kHorizontalGridPoints + 1> dispersedLiquid{};
    std::array<float, kHorizontalGridPoints + 1> dispersedGas{};
    std::array<float, kHorizontalGridPoints + 1> wavyLiquid{};
};

// The grid's gas velocity at n (m/s): 10^(d - 3) j / 10 for n = 90 d + j - 9.
float HorizontalGridVelocity(int n);

// Fills the arrays from the working values (ft, lbm/ft3, lbm/ft-hr) and the plot factor (plot
// unit per ft/s). Raises kaw::RunTimeError on an arithmetic failure, the arrays then holding what
// was written up to it. Where no dispersed point is found both dispersed arrays hold 0.
void ComputeHorizontalMap(const FlowMapWorkingValues& working, float plotUnitFactor, HorizontalMapArrays& arrays);

// The ranges of the working values over which the map computes without a failure (each corner
// and the generated sweep), in SI: hydraulic diameter 0.1 mm to 10 m (micro-channels to large
// ducts); liquid density 30 to 20,000 kg/m3 (hydrogen near its critical point to molten heavy
// metals); vapour density 1e-4 kg/m3 (a vapour at a few pascal) to 0.95 times the liquid's (near
// the critical point); liquid viscosity 1e-6 to 1,000 Pa s (liquid helium to heavy oils and
// melts); vapour viscosity 1e-7 to 0.01 Pa s. For a failure's message: the first input, in the
// window's order, outside its range ("hydraulic diameter", "liquid density", "vapor density",
// "liquid viscosity", "vapor viscosity"), or nullptr when every one lies inside.
const char* HorizontalInputOutOfRange(const FlowMapWorkingValues& working);

}  // namespace kaw::flowmap
