#pragma once
// Single-phase friction in a pipe as the horizontal flow-regime map uses it: the Reynolds number,
// a Darcy friction factor for smooth pipe, the frictional pressure gradient, the curve fit of the
// stratified boundary and the two iterations that find a phase's superficial velocity from a
// pressure gradient and the Lockhart-Martinelli parameter. Any consistent units.
//
// Failures are not trapped here: a zero divisor, the root of a negative number or a result beyond
// single precision raises kaw::RunTimeError to the caller.

namespace kaw::flowmap {

// Re = ((V * D) * rho) / mu, rounded to single precision once at the end.
float FlowMapReynoldsNumber(float diameter, float velocity, float density, float viscosity);

// Darcy friction factor of a smooth pipe from Re (Re > 0):
//   Re <= 528.22          f = 64 / Re (laminar);
//   528.22 < Re <= 2675   a sixth-degree polynomial in Re fitted to meet both neighbours;
//   Re > 2675             1/sqrt(f) = (3.48 - 4 log10(9.35 / (Re sqrt(f)))) / 2, solved by
//                         successive substitution from f = 0.02 (at most 201 passes, 2 % test).
// The turbulent law keeps the Darcy factor under its root; the polynomial is fitted to it at 2675.
float FlowMapFrictionFactor(float reynolds);

// Frictional pressure gradient f(Re) * rho * V^2 / (2 D), in double precision.
double FrictionPressureGradient(float reynolds, float density, float velocity, float diameter);

// Taitel-Dukler stratified boundary as a modified Froude number of the Martinelli parameter X:
// F = 1 / (X^1.76 + 2 X^0.5 + 0.45); falls as X grows.
double StratifiedBoundaryFroude(double martinelli);

// The liquid superficial velocity whose own frictional gradient is X^2 times `gradient`:
// V = X sqrt(2 G D / (rho f(Re(V)))), successive substitution from f = 0.02, at most 200 passes,
// stopping when a pass changes V by less than 1 %.
float LiquidVelocityForMartinelli(double martinelli, float diameter, float density, double gradient, float viscosity);

// The gas superficial velocity whose frictional gradient is `gradient` / X^2:
// V = sqrt(2 G D / (rho f(Re(V)))) / X, the same substitution with at most 20 passes.
float GasVelocityForMartinelli(double martinelli, float diameter, float density, double gradient, float viscosity);

// A double result stored in single precision: beyond its range raises Overflow, NaN an invalid call.
float ToSingle(double value);

// log10 as the maps compute it: ln(v) / 2.302585; v <= 0 raises an invalid call.
double MapLog10(double value);

}  // namespace kaw::flowmap
