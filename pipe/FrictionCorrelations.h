#pragma once
// Friction correlations of pipe flow as plain functions of physical arguments: the Darcy friction
// factor of laminar, transition and turbulent flow, the Reynolds number, curvature, Hazen-Williams,
// non-Newtonian fluids, paper stock and two crude-oil pipeline formulas. No pipe object, no
// program-wide data: the pipe model's FrictionFactor (pipe/Friction.h) reads the pipe and calls
// these, and every other tool that needs one of these formulas calls the same function.
//
// Working units: lengths and diameters ft, velocities ft/s, areas ft2, mass flow lbm/s, density
// lbm/ft3, dynamic viscosity lbm/(ft s), unless a function says otherwise. Friction factors are
// Darcy factors (4 x Fanning). Where the pipe model stores a value in single precision between two
// steps of a method, the kernel does the same, so that its result is the model's to the last bit;
// such kernels return float. The logarithm to base 10 of these methods is ln x / 2.302585.
//
// A floating-point fault (division by zero, the logarithm or root of an invalid argument, overflow)
// throws kaw::RunTimeError (core/RunTimeError.h).
#include <span>

namespace kaw::pipe {

// ---- Reynolds number ----

// Reynolds number of a flow given by its mass flow: Re = |W| D / (A mu), with W the mass flow
// (lbm/s), D the (hydraulic) diameter, A the flow area and mu the dynamic viscosity.
// Example: 1 lbm/s through 0.5 ft and 0.25 ft2 at 0.001 lbm/(ft s) gives 2000.
double MassFlowReynolds(double massFlow, double diameter, double area, double viscosity);

// ---- Newtonian friction factor ----

// Laminar flow in a round pipe (Hagen-Poiseuille): f = 64 / Re.
// Valid for fully developed laminar flow, Re below about 2300. Example: Re 1000 gives 0.064.
double LaminarDarcy(double reynolds);

// Smooth-pipe turbulent flow (Blasius, 1913): f = 0.3164 Re^-0.25.
// Valid 4000 <= Re <= 1E5 in smooth pipes. Example: Re 1E5 gives 0.017792.
double BlasiusDarcy(double reynolds);

// The explicit formula of Swamee & Jain (J. Hydraul. Div. ASCE 102 (1976) 657),
//   f = 0.25 / log10(eD + 5.74 / Re^0.9)^2,
// with the relative roughness eD entering as in the Colebrook form below (eD, not eD / 3.7). For a
// smooth pipe it is Swamee-Jain itself (within 1 % of Colebrook, 5000 <= Re <= 1E8); for a rough pipe
// it overstates the factor (by 65 % at eD 0.01 when fully rough) and serves as the start of the
// Colebrook iteration. Example: Re 1E5, eD 0 gives 0.017863.
double SwameeJainStart(double reynolds, double relativeRoughness);

// Turbulent flow in a rough pipe, the Colebrook-White equation in the form
//   1/sqrt(f) = 1.14 - 2 log10(eD + 9.35 / (Re sqrt(f)))
// (Colebrook, J. Inst. Civ. Eng. 11 (1939) 133; the usual form -2 log10(eD/3.7 + 2.51/(Re sqrt f))
// with the constants rounded: 2 log10 3.7 = 1.136, 3.7 x 2.51 = 9.29). Valid 4000 <= Re <= 1E8,
// 0 <= eD <= 0.05 (the range of Moody's chart, Trans. ASME 66 (1944) 671).
// Started from SwameeJainStart and iterated f = 1 / (1.14 - 2 log10(eD + 9.35/(Re sqrt f_old)))^2, f
// stored in single precision after each pass, for as long as the relative change (f - f_old)/f,
// rounded to single precision, is 0.001 or more in size, and for 21 passes at most. The last f
// stands whether or not the change fell below 0.001; more than 20 passes means it did not within 20.
// Example: Re 1E5, eD 1E-4 gives 0.018521.
struct ColebrookResult {
    float factor;
    int passes;
};
ColebrookResult ColebrookDarcy(double reynolds, double relativeRoughness);

// The transition band: a straight line in Re from the laminar factor fL at ReL to the turbulent
// factor fT at ReT (the straight-line rule of the model; correlations of the band are unreliable).
// TransitionLine takes both ends; TransitionDarcy is the line of a Newtonian fluid, fL = 64/ReL.
// Example: Re 3000, ReL 2300, ReT 4000, fT 0.03993 gives 0.03281.
float TransitionLine(float reynolds, float laminarReynolds, float turbulentReynolds, float laminarFactor,
                     float turbulentFactor);
float TransitionDarcy(float reynolds, float laminarReynolds, float turbulentReynolds, float turbulentFactor);

// The general method of a Newtonian fluid: LaminarDarcy below ReL; ColebrookDarcy from ReT up;
// between them TransitionDarcy, with the Colebrook factor taken at ReT. eD = roughness / diameter,
// formed only when the flow is not laminar. Example: Re 3000, eD 0, ReL 2300, ReT 4000 gives 0.03281.
struct RoughPipeResult {
    float factor;
    int passes;               // passes of the Colebrook iteration, 0 when laminar
    float colebrookReynolds;  // the Reynolds number the Colebrook factor was found at, 0 when laminar
};
RoughPipeResult RoughPipeDarcy(float reynolds, double roughness, double diameter, float laminarReynolds,
                               float turbulentReynolds);

// Turbulent flow in a helical coil: Ito's ratio of the coil's to the straight tube's factor,
//   fc / fs = (Re (d/Dc)^2)^0.05,
// with d/Dc the ratio of tube diameter to coil diameter (Ito, J. Basic Eng. 81 (1959) 123, given
// for Re (d/Dc)^2 above 6). Gives 1 where Re (d/Dc)^2 is 1 or less, so that a coil is never
// smoother than a straight tube. Example: Re 1E5, d/Dc 0.1 gives 1000^0.05 = 1.41254.
double ItoCurvatureFactor(double reynolds, double diameterRatio);

// ---- Hazen-Williams ----

// Friction factor for which the Darcy-Weisbach loss equals the Hazen-Williams loss
// V = 0.55 C D^0.63 S^0.54 (US customary units: D in ft, V in ft/s, S head loss per length):
//   f = 2 g_c 0.55^(-1/0.54) C^(-1/0.54) D^(1 - 0.63/0.54) V^(1/0.54 - 2).
// Williams & Hazen, Hydraulic Tables (1920), whose V = 1.318 C R^0.63 S^0.54 in the hydraulic radius
// R = D/4 of a full round pipe has the coefficient 1.318 x 0.25^0.63 = 0.5503, taken here as 0.55.
// Valid for water near room temperature in turbulent flow, D of 2 in or more, V up to about 10 ft/s.
// Example: C 100, D 1 ft, V 5 ft/s gives 0.03035.
float HazenWilliamsFrictionFactor(float c, double diameter, float velocity);
// The inverse: the Hazen-Williams C equivalent to the Darcy factor f at velocity V, diameter D.
// Example: f 0.03035, D 1 ft, V 5 ft/s gives 100.
float EquivalentHazenWilliamsFactor(float f, double diameter, float velocity);

// ---- Non-Newtonian fluids, laminar flow ----

// The apparent viscosity of a power-law fluid (tau = K gamma^n) in a round pipe, the viscosity of
// the Reynolds number of Metzner & Reed (AIChE J. 1 (1955) 434), Re_MR = D W / (A mu_a):
//   mu_a = K ((3n + 1) / (4n))^n (8 V / D)^(n - 1) = K (3 + 1/n)^n 2^(n - 3) (V / D)^(n - 1),
// K in lbm s^(n-2)/ft, V the mean velocity, W the mass flow and A the flow area (W / A = rho V).
// Example: K 0.5, n 0.5, V 3 ft/s, D 0.5 ft gives 0.0806872 lbm/(ft s).
double PowerLawApparentViscosity(double k, double n, double velocity, double diameter);

// Power-law fluid, laminar flow: 64 / Re_MR, Re_MR formed with PowerLawApparentViscosity.
// Valid for laminar flow, Re_MR below about 2100. Example: K 0.5, n 0.5, V 3 ft/s, D 0.5 ft,
// rho 62.4 lbm/ft3 (Re_MR 1160) gives 0.055171.
double PowerLawDarcy(double k, double n, double velocity, double diameter, double area, double massFlow);

// Bingham plastic: 64 / Re_B with the apparent viscosity mu_p + tau_y D / (6 V), that is
//   f = (tau_y / (6 V) + mu_p / D) x 64 / (rho V) = 64/Re (1 + He / (6 Re)),
// the Buckingham-Reiner laminar law without its fourth-power term (Buckingham, Proc. ASTM 21 (1921)
// 1154; He = rho tau_y D^2 / mu_p^2 the Hedstrom number). tau_y the yield stress in lbm/(ft s2),
// mu_p the plastic viscosity. Valid for laminar flow well above the yield stress, Re_B below about
// 2100. Example: tau_y 0.5, mu_p 0.05, rho 62.4, V 3 ft/s, D 0.5 ft (Re 1872, He 3120) gives 0.043685.
double BinghamDarcy(double yieldStress, double plasticViscosity, double density, double velocity, double diameter);

// The Reynolds number of a Bingham plastic, formed with its plastic viscosity: Re_B = rho V D / mu_p.
// Example: rho 62.4, V 3 ft/s, D 0.5 ft, mu_p 0.05 gives 1872.
double BinghamReynolds(double density, double velocity, double diameter, double plasticViscosity);
// The Hedstrom number of a Bingham plastic in a pipe: He = rho tau_y D^2 / mu_p^2, independent of the
// flow. Example: rho 62.4, tau_y 0.5, D 0.5 ft, mu_p 0.05 gives 3120.
double HedstromNumber(double density, double yieldStress, double diameter, double plasticViscosity);

// ---- Non-Newtonian fluids, turbulent flow (smooth pipes: the roughness does not enter) ----

// Power-law fluid (Dodge & Metzner, AIChE J. 5 (1959) 189):
//   1/sqrt(fF) = (4 / n^0.75) log10(Re_MR fF^(1 - n/2)) - 0.4 / n^1.2,
// fF the Fanning factor, returned as the Darcy factor 4 fF; Re_MR the Metzner-Reed Reynolds number
// (PowerLawApparentViscosity). n = 1 is the smooth-pipe law of Prandtl and von Karman. Solved for
// x = 1/sqrt(fF) by bisection to double precision (the residual rises with x: one root). Fitted
// to data for 0.36 <= n <= 1 and 2900 <= Re_MR <= 36000. Example: Re_MR 6000, n 0.6 gives 0.025859.
double DodgeMetznerDarcy(double reynolds, double n);

// Bingham plastic, the turbulent part of the correlation of Darby, Mun & Boger (Chem. Eng. 99:9
// (1992) 116, revising Darby & Melson, Chem. Eng. 88:26 (1981) 59):
//   fF = 10^a Re_B^-0.193,  a = -1.47 (1 + 0.146 exp(-2.9E-5 He)),
// fF the Fanning factor, returned as the Darcy factor 4 fF; Re_B and He as BinghamReynolds and
// HedstromNumber give them. Example: Re_B 12000, He 68880 gives 0.020685.
double DarbyBinghamTurbulentDarcy(double reynolds, double hedstrom);

// ---- Paper stock ----

// Brecht & Heller's friction factor of pulp suspensions (Brecht & Heller, Tappi 33 (1950) 14P):
//   x = D^0.205 V rho / C^1.157,  f = 2 g_c x 3.97 / x^1.636 x F
// with D in ft, V in ft/s, C the consistency in percent and F the stock factor of
// BrechtHellerStockFactor; x and 3.97 / x^1.636 are held in single precision. For stock flow
// below its water-like turbulent region. Example: F 1, C 3 %, D 2.067/12 ft, V 2 ft/s, rho 62.37
// gives 1.3726.
float BrechtHellerDarcy(float stockFactor, double consistency, double diameter, double velocity, double density);
// The stock factor F of a Brecht & Heller stock (0..7); 0 for any other type.
float BrechtHellerStockFactor(int pulpType);

// Duffy's head-loss correlation of pulp suspensions (Duffy, Tappi 59:8 (1976) 124; TAPPI TIS
// 0410-14): h = T K Vm^alpha C^beta Dmm^gamma in m per 100 m, with Vm the velocity in m/s capped at
// the head-loss maximum a C^b of the stock, C the consistency in percent, Dmm the diameter in mm and
// T the temperature correction; returned as the Darcy factor f = 2 g_c D (h/100) / V^2 with the
// uncapped V. Dmm, Vm, the cap and h are held in single precision. For stock flow below Duffy's
// onset of water-like turbulent flow, DuffyTurbulentOnset. Example: stock 0 (K 970, alpha 0.31,
// beta 1.81, gamma -1.34, a 0.24, b 1.5), C 1 %, T 1, D 2.067/12 ft, V 0.5 ft/s gives 1.1891.
struct DuffyCoefficients {
    float K, alpha, beta, gamma, a, b;
};
float DuffyDarcy(const DuffyCoefficients& stock, float consistency, float temperatureCorrection, double diameter,
                 float velocity);
// Duffy's coefficients of a stock (0..20); all 0 for any other type.
DuffyCoefficients DuffyCoefficientsFor(int pulpType);
// The velocity, m/s, above which a stock of consistency C (percent) flows like water: 1.22 C^1.4.
float DuffyTurbulentOnset(float consistency);
// Duffy's temperature correction for a stock at tC deg. C: 1 + (35 - tC) / 100, one percent of the
// head loss per degree below 35 deg. C. Example: 25 deg. C gives 1.1.
float DuffyTemperatureFactor(float temperatureC);

// ---- Crude-oil pipelines (US pipeline units) ----

// Saybolt Universal seconds of an oil of kinematic viscosity nu (cSt): the positive root S of the
// viscometer relation nu = 0.22 S - 180 / S. Valid from the viscometer's lowest reading, 32 s.
// Example: 20.2 cSt gives 100 s.
double SayboltUniversalSeconds(double kinematicViscosityCentistokes);

// Pressure gradient (psi per mile) of a crude-oil line by the modified Reynolds number: with
// Q the flow in barrels per hour, d the inner diameter in inches, S the Saybolt seconds and s the
// specific gravity,
//   R = 10059 Q S / ((S^2 - 818.56) d)   (the Reynolds number with nu from S),
//   fs = f / 4 with Techo, Tickner & James's smooth-pipe law
//        1/sqrt(f) = 0.86859 ln(R / (1.964 ln R - 3.8215)) above R = 2000 (J. Appl. Mech. 32 (1965)
//        443; within 0.3 % of the Prandtl-von Karman-Nikuradse law for 4000 <= R <= 1E8),
//        fs = 15 / R at and below it,
//   P = 139.212 fs Q^2 s / d^5 (the Fanning form of Darcy-Weisbach in these units).
// Example: Q 100 bbl/h, d 6 in, s 0.85, 5 cSt (S 42.142, R 7379.5) gives 1.2740 psi/mile.
double ModifiedReynoldsPressureGradient(double flowBarrelsPerHour, double diameterInches, double specificGravity,
                                        double sayboltSeconds);

// Pressure gradient (psi per mile) of a crude-oil line by Miller's logarithmic formula
//   Q = 4.06 M (P d^5 / s)^0.5 (Q in barrels per day),  M = log10(d^3 s P / z^2) + 4.35,
// with d in inches, s the specific gravity and z the viscosity in cP, solved for P by successive
// substitution from P = 10 while the relative change is 0.0001 or more, at most 99 passes, P and
// d^3 s P / z^2 held in single precision (Miller; in McAllister, Pipe Line Rules of Thumb Handbook).
// Q here is in barrels per hour (4.06 / 24 = 1 / 5.9113). For turbulent crude-oil lines.
// Example: Q 100 bbl/h, d 6 in, s 0.85, z 8.5 cP gives 1.5601 psi/mile.
float MillerPressureGradient(double flowBarrelsPerHour, double diameterInches, double specificGravity,
                             double viscosityCentipoise);

// ---- Validity ranges ----

// The range over which a correlation above was fitted or is stated by its source, one row per
// bounded quantity (low and high inclusive; an open side is 0 or infinity), for a tool to tell its
// user when a result lies outside what a correlation covers.
struct ValidityRange {
    const char* correlation;  // the function's name
    const char* quantity;     // "Re", "eD", ...
    double low, high;
    const char* basis;        // the source of the bounds
};
std::span<const ValidityRange> ValidityRanges();

}  // namespace kaw::pipe
