#pragma once
// Darcy friction factor and Reynolds number of one pipe of the incompressible tool, for every
// roughness type a pipe can hold and every viscosity model of the system, and the total loss
// factor of the pipe's fittings with its optional non-Newtonian correction.
//
// The pipe is element n of PipeObjects (pipe/PipeObjects.h); the transition Reynolds
// numbers, the viscosity model and the correction flags come from fluids::SystemData. Working
// units: mass flow lbm/s, lengths ft, area ft2, density lbm/ft3, dynamic viscosity lbm/(ft s).
// A floating-point fault (division by zero, the logarithm of a non-positive number, overflow)
// throws kaw::RunTimeError; an index n outside PipeObjects throws it too (subscript out of range).
#include "pipe/PipeObjects.h"

#include <cstdint>
#include <vector>

namespace kaw::pipe {

class CPipe;

// Darcy friction factor of pipe n at mass flow massFlow (lbm/s). forceNewtonian != 0 treats the
// fluid as Newtonian whatever the system's viscosity model. |massFlow| < 1E-13 gives 1.
//
// Newtonian fluid, general method:
//   laminar,  Re < ReL:  f = 64 / Re
//   turbulent, Re >= ReT: Colebrook-White in the form 1/sqrt(f) = 1.14 - 2 log10(eps/D + 9.35/(Re sqrt(f)))
//     (Colebrook, J. Inst. Civ. Eng. 11 (1939) 133), started from the Swamee-Jain explicit
//     f = 0.25 / log10(eps/D + 5.74/Re^0.9)^2 and iterated to a relative change below 0.001
//     (at most 21 passes); valid 4000 <= Re <= 1E8, 0 <= eps/D <= 0.05
//   transition, ReL <= Re < ReT: straight line in Re from 64/ReL at ReL to the turbulent value at ReT
//   helical tube above ReL: times Ito's curvature factor (Re (d/Dc)^2)^0.05 (Ito, J. Basic Eng. 81
//     (1959) 123), d/Dc the pipe's Coil_D_Ratio; applied where Re (d/Dc)^2 > 1 (never below the
//     straight-pipe factor)
// Roughness type 3: Hazen-Williams conversion; 4: the pipe's Roughness; 5, 6: the crude-oil
// formulas; 7: 0. Non-Newtonian models: Duffy and Brecht & Heller paper stock, power law, Bingham.
float FrictionFactor(int n, double massFlow, int forceNewtonian);

// |massFlow| x IDFeet / (Area x mu) of pipe n, with the pipe's Newtonian viscosity; 0 for no flow.
float ReynoldsNumber(int n, double massFlow);

// Ratio of the non-Newtonian to the Newtonian friction factor at the pipe's OutputFlowPipe, applied
// to the fittings' losses when bit 1 of SystemData.NonNewtonianCorrections is set; else 1.
float LossCorrectionRatio(int n);

// PipeLossFactors[n] x LossCorrectionRatio(n).
float TotalLossFactor(int n);

// |massFlow| (rounded to single) x diameter / (area x viscosity): the Reynolds number of the
// solutions and of the results text.
float MassFlowReynoldsNumber(float massFlow, float diameter, float area, float viscosity);

// Friction factor for which the Darcy-Weisbach loss equals the Hazen-Williams loss
// V = 0.55 C D^0.63 S^0.54 (US customary units, D in ft, V in ft/s, S head loss per length):
//   f = 2 g_c 0.55^(-1/0.54) C^(-1/0.54) D^(1 - 0.63/0.54) V^(1/0.54 - 2).
// Williams & Hazen, Hydraulic Tables (1920); the 0.55 is 1.318 x (1/4)^0.63 for a full round pipe.
float HazenWilliamsFrictionFactor(float c, double diameter, float velocity);
// The inverse: the Hazen-Williams C equivalent to the Darcy factor f at velocity V, diameter D.
float EquivalentHazenWilliamsFactor(float f, double diameter, float velocity);

}  // namespace kaw::pipe
