#pragma once
// Darcy friction factor and Reynolds number of one pipe of the incompressible tool, for every
// roughness type a pipe can hold and every viscosity model of the system, and the total loss
// factor of the pipe's fittings with its optional non-Newtonian correction.
//
// The formulas are the kernels of pipe/FrictionCorrelations.h; these functions read the pipe (a
// CPipe of PipeObjects, pipe/PipeObjects.h) and fluids::SystemData (the transition Reynolds
// numbers, the viscosity model and the correction flags) and call them. Working units: mass flow
// lbm/s, lengths ft, area ft2, density lbm/ft3, dynamic viscosity lbm/(ft s). A floating-point
// fault (division by zero, the logarithm of a non-positive number, overflow) throws
// kaw::RunTimeError.
#include "pipe/FrictionCorrelations.h"
#include "pipe/PipeObjects.h"

#include <cstdint>
#include <vector>

namespace kaw::pipe {

class CPipe;

// The error of a Duffy stock whose automatic temperature correction finds no fluid temperature.
inline constexpr const char* kDuffyNeedsTemperature =
    "The automatic paper-stock correction factor is worked out from the fluid temperature, and the fluid has "
    "none. Enter the correction factor (or a fluid with a temperature) in System Properties.";

// Number of a pipe: its element of PipeObjects; throws kaw::RunTimeError (subscript out of range)
// for a pipe that is not in the list.
int PipeNumber(const CPipe& pipe);

// Darcy friction factor of the pipe at mass flow massFlow (lbm/s), with the correlations of
// pipe/FrictionCorrelations.h. forceNewtonian != 0 treats the fluid as Newtonian whatever the
// system's viscosity model. |massFlow| < 1E-13 gives 1.
//
// Newtonian fluid, general method (RoughPipeDarcy): laminar below SystemData.LaminarFlowReynolds,
// Colebrook-White from SystemData.TurbulentFlowReynolds up, the straight transition line between,
// with eD = eps / IDFeet; a helical tube above the laminar bound is given Ito's curvature factor
// with the pipe's Coil_D_Ratio (ItoCurvatureFactor). Roughness type 3: the Hazen-Williams
// conversion; 4: the pipe's Roughness; 5, 6: the crude-oil formulas; 7: 0. Non-Newtonian models:
// Duffy and Brecht & Heller paper stock, power law, Bingham plastic. The power law and the Bingham
// plastic follow the general method's regimes and bounds with a Reynolds number of their own: the
// power law the Metzner-Reed number (64 / Re_MR laminar, Dodge-Metzner turbulent), the Bingham
// plastic the plastic number rho V D / Rc with the system density (the laminar law of BinghamDarcy,
// Darby's turbulent correlation). Above the laminar bound the factor is never below the laminar
// law's, so that a Bingham plastic of a large Hedstrom number stays laminar beyond the bounds as
// long as its laminar friction is the larger. Both are smooth-pipe laws, and both store massFlow
// in the pipe's OutputFlowPipe. Duffy's automatic temperature correction needs the system temperature: with none
// entered (a unit that is not a temperature unit: "None", empty, "Percent") it throws
// kaw::RunTimeError with kDuffyNeedsTemperature rather than read 0 deg. R. Duffy above
// its turbulent onset gives the Newtonian factor and re-types the pipe's roughness (a relative
// roughness stays relative, any other becomes absolute, a pipe without roughness hydraulically smooth).
float FrictionFactor(CPipe& pipe, double massFlow, int forceNewtonian);

// A range of mass flows, lbm/s (low <= high), and the flows within it at which a law of the loss
// gives way to another (a regime bound, a stock's onset): where a fall of the loss begins or ends,
// and where it may jump.
struct FlowRange {
    double low, high;
    std::vector<double> corners;
};

// Where the pipe's loss (f L/D + K) W^2 / (2 g_c rho A^2), with f = FrictionFactor(pipe, W, 0) and
// K = TotalLossFactor(pipe), may fall as the mass flow W rises: ascending, disjoint ranges. Outside
// them it does not fall, since each law of the model gives a loss that rises with the flow
// (laminar, Colebrook, Ito, Hazen-Williams, Dodge-Metzner, Darby, Duffy below its head-loss maximum
// and flat above it, Brecht & Heller), and a loss that jumps at a regime bound jumps up. The ranges
// are the transition bands whose straight line falls from the laminar factor at the lower bound to
// a smaller turbulent factor at the upper bound (by the Reynolds number of the fluid's own law),
// the Newtonian band where the fittings' correction divides by the Newtonian factor, and the onset
// of a Duffy stock's water-like flow, where its loss drops; each widened by 2 % either side, with
// the flows of its bounds (or of the onset) as its corners. One
// range over every flow where the model cannot tell: the crude-oil formulas, a power-law index
// outside 0 < n < 2, a pipe without viscosity or flow area, a law that fails at a bound.
std::vector<FlowRange> FlowRangesWhereTheLossMayFall(const CPipe& pipe);

// |massFlow| x IDFeet / (Area x mu) of the pipe, with its Newtonian viscosity; 0 for no flow.
float ReynoldsNumber(const CPipe& pipe, double massFlow);

// Ratio of the non-Newtonian to the Newtonian friction factor at the pipe's OutputFlowPipe, applied
// to the fittings' losses when bit 1 of SystemData.NonNewtonianCorrections is set; else 1, and 1
// for a fluid that FrictionFactor treats as Newtonian (model code 0 or 5 and above).
float LossCorrectionRatio(CPipe& pipe);

// PipeLossFactors[n] x LossCorrectionRatio(pipe), n the pipe's number (PipeNumber).
float TotalLossFactor(CPipe& pipe);

// |massFlow| (rounded to single) x diameter / (area x viscosity): the Reynolds number of the
// solutions and of the results text.
float MassFlowReynoldsNumber(float massFlow, float diameter, float area, float viscosity);

}  // namespace kaw::pipe
