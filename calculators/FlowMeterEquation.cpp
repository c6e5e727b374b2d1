#include "calculators/FlowMeterEquation.h"

#include "calculators/FlowMeterFactors.h"
#include "core/RunTimeError.h"

#include <cmath>

namespace kaw::calculators {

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
