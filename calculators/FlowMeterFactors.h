#pragma once
// Discharge coefficients and the two correction factors of the flow-meter equation.
//
// Each correlation is a kernel on physical arguments that raises kaw::RunTimeError where its
// arithmetic fails (never returning nan or infinity), and an adapter that the solvers call: the
// adapter reads the selections and the working inputs, traps the error, adds the message of the
// sizer to `messages` and gives the fallback value (C unchanged, Fa = 1, Y = 1).
//
// beta = d / D (throat over pipe inside diameter), ReD the pipe Reynolds number, D in inches,
// differentials hw in inches of water (27.73 per psi), pressures in psia.
#include "calculators/FlowMeterModel.h"

#include <optional>

namespace kaw::calculators {

// Thin concentric orifice, Stolz equation in the US-unit form of ASME MFC-3M:
//   C = 0.5959 + 0.0312 b^2.1 - 0.184 b^8 + T4 - T3 + 91.71 b^2.5 ReD^-0.75
// (91.71 ReD^-0.75 is 0.0029 (10^6 / ReD)^0.75). Tap terms T4 = L1 b^4 / (1 - b^4), T3 = L2' b^3:
//   corner taps     T4 = T3 = 0
//   D and D/2 taps  T4 = 0.039 b^4 / (1 - b^4), T3 = 0.01584 b^3
//   flange taps     T4 = (0.09 / D) b^4 / (1 - b^4) for D >= 2.3 in (0.039 below), T3 = (0.0337 / D) b^3
// Valid for 0.2 <= b <= 0.75 and ReD >= 4000 in pipes of 2 in and up. A configuration that is no
// orifice tap gives nullopt.
std::optional<double> StolzDischargeCoefficient(TapConfiguration taps, double beta, double reynolds, float pipeDiameter);

// ASME long-radius nozzle, wall taps, with the throat Reynolds number ReD / b:
//   C = 0.9975 - 0.00653 (10^6 b / ReD)^0.5
double NozzleDischargeCoefficient(double beta, double reynolds);

// The throat (as beta) where the discharge coefficient of the selections falls to 0 at the pipe
// Reynolds number ReD, the throats' flow then turning down before it: the first b in (0, 1) of
// C = 0, or 1 where C stays positive. The nozzle's C falls with the throat Reynolds number ReD / b,
//   C = 0 at b = ReD (0.9975 / 0.00653)^2 / 10^6   (below 1 for ReD < 42.86),
// and its flow, ~ C b^2 / sqrt(1 - b^4), peaks near b = 0.64 of that, where C = 0.2 x 0.9975.
// The orifice's Stolz coefficient stays above 0.4119 - T3 (the tap term 0.0337 b^3 / D of flange
// taps): only in pipes below 0.082 in can it fall to 0, found from a scan of 256 throats and
// bisection. The venturi's constant never does.
double DischargeCoefficientZero(const SizerSelections& selections, double reynolds, float pipeDiameter);

// Classical (Herschel) venturi: 0.995 machined, 0.984 rough-cast or fabricated convergent;
// nullopt for a configuration that is no venturi type.
std::optional<double> VenturiDischargeCoefficient(TapConfiguration type);

// The C an iteration starts from: orifice 0.59, nozzle 0.9, venturi its constant; nullopt for a
// venturi of another type or an unknown element.
std::optional<double> StartDischargeCoefficient(FlowElementKind element, TapConfiguration configuration);

// The orifice coefficient as the solvers ask for it: for an orifice tap C is replaced by the
// Stolz value; any other configuration leaves C as passed. A failure adds the "Error Number"
// message and leaves C as passed.
void OrificeDischargeCoefficient(double& C, double beta, double reynolds, float pipeDiameter,
                                 TapConfiguration taps, SizerMessages& messages);

// The next C of an iteration that follows b and ReD: the orifice's Stolz value as
// OrificeDischargeCoefficient gives it, the nozzle's equation (whose failure raises
// kaw::RunTimeError); the venturi's constant stays.
void NextDischargeCoefficient(double& C, const SizerSelections& selections, double beta, double reynolds,
                              float pipeDiameter, SizerMessages& messages);

// Thermal-expansion factor of throat and pipe between 70 deg. F and the fluid temperature T:
//   Fa = 1 + 2 (aPE - b^4 aP) / (1 - b^4) (T - 70)
// aPE, aP in in/in/deg. F (element, pipe).
double ThermalExpansionKernel(double beta, double elementCoefficient, double pipeCoefficient, double temperatureF);

// The throat where the thermal factor turns the throats' flow down. With s = T - 70 and
// s (aP - aPE) > 0 its 1 / (1 - b^4) term falls without bound as b nears 1:
//   Fa = (A - B b^4) / (1 - b^4),  A = 1 + 2 s aPE,  B = 1 + 2 s aP,  Fa = 0 at b^4 = A / B,
// so the flow, which rises with b^2 / sqrt(1 - b^4), turns down before b = 1 (b^2 Fa / sqrt(1 - b^4)
// peaks at b^4 = A / (3 B - 2 A), where Fa = 2 A / 3). Returns the b of Fa = 0: 1 where the factor
// does not turn (the correction off, or s (aP - aPE) <= 0), 0 where Fa is not positive at b = 0.
double ThermalFactorZero(const SizerWorkingInputs& inputs, const SizerSelections& selections);

// Expansibility of a thin orifice, ASME MFC-3M / ISO 5167 (1980):
//   Y1 = 1 - (0.41 + 0.35 b^4) dP / (k P1)
// with P the upstream pressure; for properties at the downstream tap (P = P2) the factor is
// referred to the downstream density: S = sqrt(1 + dP / P), Y = S - (0.41 + 0.35 b^4) dP / (k P S).
double OrificeExpansionKernel(double beta, double differentialPsi, double pressurePsia, double kappa,
                              PropertyReference reference);

// Adiabatic expansion factor of nozzles and venturis, with t = P2 / P1:
//   Y = sqrt( k t^(2/k) / (k - 1) (1 - b^4) / (1 - b^4 t^(2/k)) (1 - t^((k-1)/k)) / (1 - t) )
// t = (P - dP) / P from the upstream pressure, P / (P + dP) from the downstream one, where Y is
// also multiplied by sqrt(1 + dP / P). k = 1 and t = 1 (no differential) fail (division by zero).
double AdiabaticExpansionKernel(double beta, double differentialPsi, double pressurePsia, double kappa,
                                PropertyReference reference);

// Critical pressure ratio t = P2/P1 of the flow equation with its expansion factor: the tap ratio
// at which the flow through the throat, at a fixed upstream state, is largest. A smaller ratio (a
// larger differential) chokes the throat: the equation's flow falls again there, which no meter
// shows.
//   nozzle, venturi (the adiabatic factor): the root of
//     t^((1-k)/k) + (k-1)/2 b^4 t^(2/k) = (k+1)/2
//   isentropic choking with the velocity of approach (0.5283 for k = 1.4 as b -> 0, rising to 1 as
//   b -> 1; ASME MFC-3M's factor, valid itself for t >= 0.75). k = 1 has no ratio (the factor
//   divides by k - 1): RunTimeError.
//   orifice (the empirical factor): 1 - k / (3 (0.41 + 0.35 b^4)), where Y sqrt(dP) is largest, or
//   0 when the flow rises all the way to P2 = 0.
double CriticalPressureRatio(FlowElementKind element, double beta, double kappa);

// The widest throat (as beta) whose critical ratio is at most t, so that it is not choked at the
// tap ratio t: 0 when no throat is (t below the ratio of the smallest, or t <= 0), 1 when every
// throat passes. The critical-ratio equations above solved for b^4.
double WidestUnchokedBeta(FlowElementKind element, double tapRatio, double kappa);

// The choking of a gas whose expansion factor is corrected: the tap ratio of a differential and the
// differential of a ratio, from the fluid pressure at its tap (P1 upstream: t = (P - dP) / P;
// P2 downstream: t = P / (P + dP)). `applies` is false where no expansion factor chokes: a liquid,
// the correction off, or the adiabatic factor at k = 1 (whose message the factor shows).
struct GasChoking {
    bool applies = false;
    FlowElementKind element = fekNone;
    double pressure = 0;  // psia
    double kappa = 0;
    PropertyReference reference = prUpstream;
    double Ratio(double hw) const;             // hw in of water
    double Differential(double ratio) const;   // in of water
};
GasChoking ChokingOf(const SizerWorkingInputs& inputs, const SizerSelections& selections);

// The expansion factor of the selections at (beta, hw) without the trap of GasExpansionFactor: a
// failure raises kaw::RunTimeError.
double GasExpansionKernel(double beta, double hw, const SizerWorkingInputs& inputs, const SizerSelections& selections);

// Appends the message unless the list already holds it: a factor that fails at every pass of an
// iteration, or at every point of a curve, shows its message once.
void AddMessageOnce(SizerMessages& messages, const platform::MessageRequest& message);

// Fa of the selections: exactly 1 unless thermal expansion is corrected. On a failure the
// message "There has been an error in the calculation of Fa (...)" (once per list) and 1.
double ThermalExpansionFactor(float beta, const SizerWorkingInputs& inputs, const SizerSelections& selections,
                              SizerMessages& messages);
// Y of the selections at the differential hw: exactly 1 unless gas expansion is corrected for a
// gas. On a failure the message "There has been an error in the calculation of Y (...)" (once per
// list) and 1.
double GasExpansionFactor(float beta, float hw, const SizerWorkingInputs& inputs, const SizerSelections& selections,
                          SizerMessages& messages);

}  // namespace kaw::calculators
