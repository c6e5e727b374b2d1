#include "calculators/FlowMeterEquation.h"

#include "calculators/FlowMeterFactors.h"
#include "core/RunTimeError.h"

#include <cmath>

namespace kaw::calculators {

double PipeArea(float pipeDiameter) { return double(pipeDiameter) * double(pipeDiameter) / 4 * kPi / 144; }

double Approach(double beta) { return CheckedSqrt(1 - CheckedPow(beta, 4.0)); }

double FlowCoefficient(double c, double fa, double y, double diameter) {
    return y * fa * c * kFlowConstant * diameter * diameter;
}

double MeterFlow(double c, double fa, double y, double throat, double approach, double rootRhoHw) {
    return CheckFinite(CheckedDivide(FlowCoefficient(c, fa, y, throat), approach) * rootRhoHw);
}

double PipeReynolds(double massFlow, double area, float pipeDiameter, float viscosity) {
    return CheckFinite(
        CheckedDivide(CheckedDivide(CheckedDivide(massFlow, area) * pipeDiameter / 12, double(viscosity)),
                      kGravitationalConstant) /
        3600);
}

ThroatFlow FlowOfThroat(const ThroatFlowInputs& t, const SizerSelections& s, double rootRhoHw, double tolerance,
                        int failingPass, SizerMessages& messages) {
    ThroatFlow f;
    f.dischargeCoefficient = t.startCoefficient;
    auto flow = [&] {
        f.massFlow = MeterFlow(f.dischargeCoefficient, t.thermalFactor, t.expansionFactor, t.throat, t.approach, rootRhoHw);
        f.reynolds = PipeReynolds(f.massFlow, t.area, t.pipeDiameter, t.viscosity);
    };
    flow();
    if (s.element == fekVenturi) {
        f.settled = true;
        return f;
    }
    for (;;) {
        ++f.passes;
        const double previous = f.massFlow;
        NextDischargeCoefficient(f.dischargeCoefficient, s, t.beta, f.reynolds, t.pipeDiameter, messages);
        flow();
        if (f.passes >= failingPass) return f;
        if (std::fabs(f.massFlow - previous) <= tolerance * f.massFlow) {
            f.settled = true;
            return f;
        }
    }
}

}  // namespace kaw::calculators
