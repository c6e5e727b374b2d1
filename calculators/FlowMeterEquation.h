#pragma once
// The flow equation of the flow-meter sizer, in its working units (FlowMeterModel.h), written once
// for the three analyses and the flow curve:
//   qm = 358.9268 C Fa Y d^2 sqrt(rho hw) / sqrt(1 - b^4)     (ASME MFC-3M in US units)
// qm lbm/hr, d the throat in inches, rho lbm/ft3, hw in of water (27.73 per psi), b = d / D; and
// the pipe Reynolds number of a flow, ReD = qm D / (A 12 mu 32.17405 3600), with the pipe
// area A = pi D^2 / 4 / 144 ft2 and mu in lbf-s/ft2. D and mu enter at single precision.
// Each routine raises kaw::RunTimeError where its arithmetic fails (never nan or infinity).
#include "calculators/FlowMeterModel.h"
#include "core/RunTimeError.h"

namespace kaw::calculators {

inline constexpr double kFlowConstant = 358.9268;  // lbm/hr per in2 sqrt(lbm/ft3 x in of water)
inline constexpr double kPi = 3.141592654;

// The passes of an iteration after its first: the pass that would exceed this fails the run.
inline constexpr int kMaximumPass = 100;

// Pipe flow area, ft2: D^2 / 4 x 3.141592654 / 144, D in inches.
inline double PipeArea(float pipeDiameter) { return double(pipeDiameter) * double(pipeDiameter) / 4 * kPi / 144; }

// The velocity-of-approach root sqrt(1 - b^4).
inline double Approach(double beta) { return CheckedSqrt(1 - CheckedPow(beta, 4.0)); }

// K = ((((Y Fa) C) 358.9268) d^2), the flow of the throat d per unit sqrt(rho hw) and per unit
// b^2 / sqrt(1 - b^4) of the pipe (d = D) or of the throat over its approach (d the throat).
inline double FlowCoefficient(double c, double fa, double y, double diameter) {
    return y * fa * c * kFlowConstant * diameter * diameter;
}

// qm = K(d) / sqrt(1 - b^4) x sqrt(rho hw), lbm/hr, with the approach root and sqrt(rho hw) given.
inline double MeterFlow(double c, double fa, double y, double throat, double approach, double rootRhoHw) {
    return CheckFinite(CheckedDivide(FlowCoefficient(c, fa, y, throat), approach) * rootRhoHw);
}

// ReD = qm D / (A 12 mu 32.17405 3600), one division.
inline double PipeReynolds(double massFlow, double area, float pipeDiameter, float viscosity) {
    return CheckFinite(
        CheckedDivide(massFlow * pipeDiameter, area * 12 * double(viscosity) * kGravitationalConstant * 3600));
}

// The flow of a given throat at one differential, C iterated on the Reynolds number of the flow
// (the venturi's C is constant: no pass after the first): qm from the start C, then passes of
// C(b, ReD of the last flow) until two flows lie within `tolerance` of the newer one. The pass
// numbered `failingPass` (counted from 1 for the first new C) fails the iteration even when it
// settles. Coefficient failures add their message to `messages` and leave C as it was.
struct ThroatFlow {
    double dischargeCoefficient = 0, massFlow = 0, reynolds = 0;
    int passes = 0;        // new coefficients computed (0 for the venturi)
    bool settled = false;  // false: the failing pass was reached
};
struct ThroatFlowInputs {
    double beta = 0, throat = 0, approach = 0;  // throat in inches
    float pipeDiameter = 0, viscosity = 0;
    double area = 0;  // ft2
    double startCoefficient = 0, thermalFactor = 1, expansionFactor = 1;
};
ThroatFlow FlowOfThroat(const ThroatFlowInputs& throat, const SizerSelections& selections, double rootRhoHw,
                        double tolerance, int failingPass, SizerMessages& messages);

}  // namespace kaw::calculators
