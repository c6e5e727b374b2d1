#pragma once
// One-dimensional compressible flow relations of a gas with isentropic exponent k, in the solver's
// working units (psia, deg R, lbm/s, ft2, R in Btu/lbm-R). Plain functions of their arguments.
// A division by zero, an overflow or an invalid power throws kaw::RunTimeError.
//
// Source: A. H. Shapiro, The Dynamics and Thermodynamics of Compressible Fluid Flow, vol. 1 (1953),
// ch. 4 (isentropic flow) and ch. 8 (generalized one-dimensional flow: the influence coefficients
// of friction and heat transfer on dM^2/M^2).
#include <cstdint>

namespace kaw::compressible {

// Constants of the working units, exactly as the solver uses them.
inline constexpr double kUniversalGasConstant = 1.9858532979618;  // Btu/(lbmol R)
inline constexpr double kGcJ = 25036.849038259825;      // gc J, (ft/s)^2 per Btu/lbm: kinetic energy V^2 / (2 gc J)
inline constexpr double kInverseJ = 0.00128506746;      // Btu per ft-lbf
inline constexpr double kFootToInch = 0.08333333;       // squared (not exactly 1/144) in the gas law
inline constexpr double kGc = 32.17404;                 // lbm ft / (lbf s^2)
inline constexpr double kGcOverJ = 0.0413458118607384;  // gc / J under the root of the mass-flow function
inline constexpr double kDefaultPressure = 15.0;        // psia, wherever a property gets a pressure of exactly 0

// Kinetic energy of velocity V (ft/s) in Btu/lbm: V^2 / (2 gc J).
inline double KineticEnergy(double velocity) { return velocity * velocity * 0.5 / kGcJ; }

// Isentropic stagnation and static states, with g = 1 + (k - 1)/2 M^2 (Shapiro eq. 4.14, 4.15):
//   P0 = P g^(k/(k-1)),   T0 = T g.
// g itself.
double MachTerm(double mach, double k);
// k in single precision, as the pipe ends and the report hold it.
double StagnationPressure(double staticPressure, double mach, float k);
// P = P0 g^(-k/(k-1)); P0 itself when k <= 1. Single precision.
float StaticPressure(double stagnationPressure, double mach, float k);
double StagnationTemperature(double staticTemperature, double mach, float k);
// The pressure ratios with k in double precision, for the local solutions and for a march's
// hand-over from one step to the next (StagnationFromStatic). A real gas's k changes along the
// pipe, and its single-precision rounding moves P0 by up to 1e-7 (the exponent k/(k - 1) answers
// for the rounding of k some 30 times over at k 1.2) in steps, as the state moves smoothly: along
// a march of hundreds of steps near an isothermal limit, where the exit moves some 300 times as
// far as the inlet, such steps left the exit a noise of +-0.03 psia at 390 psia, and no inlet
// pressure met a back pressure to 0.01 psia.
double StagnationFromStatic(double staticPressure, double mach, double k);
// P0 g^(-k/(k-1)); P0 itself when k <= 1.
double StaticFromStagnation(double stagnationPressure, double mach, double k);
// T = T0 / g. Single precision.
float StaticTemperature(double stagnationTemperature, double mach, float k);

// Mass-flow function F(M) = m sqrt(T0) / (A P0) of a real gas with compressibility factor Z
// (Shapiro eq. 4.17 with R Z in place of R):
//   F = M sqrt(k gc / (R Z J)) g^(-(k+1)/(2(k-1))) / (1/12)^2      [lbm sqrt(R) / (s ft2 psia)]
// 0 at M = 0. Valid 0 <= M (the subsonic branch is used), k > 1.
double MassFlowFunction(double mach, double k, double z, float gasConstant);

// Influence coefficients of one-dimensional flow with friction and stagnation-temperature change
// (Shapiro table 8.2), at the mean Mach number Mb = (M1 + M2)/2 of a step:
//   friction       Gf = k Mb^2 g / (1 - Mb^2)
//   heat addition  Gt = (1 + k Mb^2) g / (1 - Mb^2)
// so that dM^2/M^2 = Gf 4 f dx/D + Gt dT0/T0. Undefined at Mb = 1.
double FannoMachCoefficient(double m1, double m2, double k);
double HeatMachCoefficient(double m1, double m2, double k);

// The influence of a change of k along the pipe (a real gas, whose k follows the pressure and
// temperature, or a specific heat that follows the temperature), at the mean Mach number Mb of a
// step, with g = 1 + (k - 1)/2 Mb^2 and a = (k - 1)/2 Mb^2:
//   on the Mach number             Gk = -(1 - Mb^2/2 + k Mb^4/2) / (1 - Mb^2)
//   on the stagnation pressure     Hk = k (a - ln(1 + a)) / (k - 1)^2        (about k Mb^4/8)
// so that, with P0 = P g^(k/(k-1)) and T0 = T g of the local k and M = V / sqrt(k Z R T gc),
//   dM^2/M^2 = Gf f dx/D + Gt dT0/T0 + Gt dZ/Z + Gk dk/k
//   dP0/P0   = -(k Mb^2/2) (f dx/D + dT0/T0 + dZ/Z) + Hk dk/k.
// Both follow from the momentum equation dP/P + k M^2 dV/V + (k M^2/2) f dx/D = 0 (rho V^2/(gc P)
// is k M^2 by that sonic speed), continuity dV/V = -d rho/rho and the state P = rho Z R T: from
// these definitions alone, whatever the gas's equation of state, enthalpy or heat transfer. The
// coefficients 2 Gf - Gt and -k Mb^2/2 often put in their place leave out how the sonic speed and
// the exponent k/(k-1) of P0 move with k: for a Redlich-Kwong gas at Mach 0.47 they put the change
// of ln(P0) over a step 1 % and that of ln(M^2) 0.6 % off the momentum equation, however short the
// step. For a constant k the terms vanish. Undefined at Mb = 1; k > 1.
double ExponentMachCoefficient(double m1, double m2, double k);
double ExponentStagnationPressureCoefficient(double m1, double m2, double k);

// The stagnation-temperature term ln(T02/T01) of a step's momentum and Mach relations; its linear
// form (T02 - T01) / mean when a temperature is not positive.
double StagnationTemperatureTerm(double t01, double t02);

// The flow parameter sqrt(|T0|) m / (A P0) of a state, single precision.
float ReducedFlow(double stagnationPressure, double stagnationTemperature, double flow, float area);

// The Mach number, by the model's sonic speed c = sqrt(k Z R T gc), at which the flow of a gas of
// density rho(P, T) = P / (Z R T) whose enthalpy is a function of the temperature alone (dh = cp dT)
// chokes: the singular point of the equations of one-dimensional flow with friction and heat
// transfer (continuity, energy and momentum), where V^2 (d rho/dP + (d rho/dT)/(J rho cp)) = gc,
// whatever the heat transfer (Shapiro, vol. 1, ch. 8, written for this gas):
//   M*^2 = 1 / (k (alpha - (gamma - 1)/gamma beta Z)),
//   alpha = (P/rho)(d rho/dP)_T,  beta = -(T/rho)(d rho/dT)_P,  gamma = cp/(cp - R).
// With the model's k = gamma/alpha it is the speed of sound along the isentrope; an ideal gas
// chokes at Mach 1. A constant Z (alpha = beta = 1, k = gamma) chokes below it,
//   M*^2 = 1 / (gamma - (gamma - 1) Z)     (0.990148 for gamma 1.4, Z 0.95),
// and so does a dense gas whose k the model holds at 1.0001 where gamma/alpha falls below 1
// (propane at Tr 1.05, Pr 0.48: M* 0.9773). 1 where the singular point lies at or past Mach 1.
double SingularPointMach(double k, double gamma, double alpha, double beta, double z);
// M* itself where it lies past Mach 1 as well (a constant Z above 1, and most dense gases of this
// model, whose density falls faster with the temperature than an ideal gas's), at most 2 (2 where
// the flow has no singular point). Such a flow passes through Mach 1 at a finite slope dM/dx, and
// its choke is Mach 1 itself.
double UncappedSingularPointMach(double k, double gamma, double alpha, double beta, double z);
double ConstantZChokeMach(double gamma, double z);

// Fanno's length to the sonic point from Mach M, with the Darcy friction factor f (Shapiro, vol. 1,
// eq. 6.11, written for f = 4 f_Fanning):
//   f L*/D = (1 - M^2)/(k M^2) + (k + 1)/(2 k) ln((k + 1) M^2 / (2 + (k - 1) M^2))
// 0 at M = 1; for k 1.4, 14.53327 at Mach 0.2 and 1.06906 at Mach 0.5. 0 < M <= 1, k > 0.
double FannoChokeLength(double mach, double k);

// True when the flow exceeds 0.999 of the sonic flow A P0 F(1) / sqrt(|T0|) through the area; an
// area of 1e-8 ft2 or less never chokes.
bool ExceedsChokingFlow(double flow, double stagnationTemperature, double stagnationPressure, float area, double k,
                        double z, float gasConstant);

}  // namespace kaw::compressible
