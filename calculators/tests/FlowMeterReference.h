#pragma once
// The meter run of the flow-meter references (calculators/tests/flowmeter_reference.py): a
// 6.065 in pipe, 62.37 lbm/ft3 and 1.12 cP, 300,000 lbm/hr at 2 psid, both corrections off, and
// the 4.436687 in throat sized for it; and a gas nozzle whose thermal factor turns its flow down.
#include "calculators/FlowMeterModel.h"

namespace kaw::calculators::testing {

inline SizerInputTexts ReferenceTexts() {
    SizerInputTexts t;
    t.pipeId = {"6.065", "inches"};
    t.density = {"62.37", "lbm/ft3"};
    t.viscosity = {"1.12", "centipoise"};
    t.massFlow = {"300000", "lbm/hr"};
    t.differential = {"2", "psid"};
    t.throat = {"4.436687", "inches"};
    t.pressure.unit = "psia";
    t.temperature.unit = "deg. F";
    t.pipeCoefTE.unit = t.elementCoefTE.unit = "in/in/deg. F";
    return t;
}

// A gas nozzle at 858.09 deg. F whose pipe expands more than its element (1.19503e-5 against
// 3.20619e-6 in/in/deg. F), 0.100826 lbm/ft3 at 89.803 psia, k 1.3293, in a 2.70398 in pipe at
// 1.60741 in. H2O: the thermal factor turns the throats' flow down before the pipe.
inline SizerInputTexts TurningNozzleTexts(const char* massFlow) {
    SizerInputTexts t = ReferenceTexts();
    t.pipeId = {"2.70398", "inches"};
    t.density = {"0.100826", "lbm/ft3"};
    t.viscosity = {"0.00000080862", "lbf-s/ft2"};
    t.massFlow = {massFlow, "lbm/hr"};
    t.differential = {"1.60741", "in. H2O std."};
    t.pressure = {"89.803", "psia"};
    t.specificHeatRatio = "1.3293";
    t.temperature = {"858.09", "deg. F"};
    t.pipeCoefTE = {"0.0000119503", "in/in/deg. F"};
    t.elementCoefTE = {"0.00000320619", "in/in/deg. F"};
    return t;
}

inline SizerWorkingInputs Working(const SizerInputTexts& t, SizerAnalysis analysis = saThroatID) {
    SizerWorkingInputs in;
    ConvertSizerInputs(t, 1, analysis, in);
    return in;
}

inline SizerSelections Meter(FlowElementKind element, TapConfiguration configuration) {
    SizerSelections s;
    s.element = element;
    s.configuration = configuration;
    return s;
}

// Its selections: the gas and thermal corrections on.
inline SizerSelections TurningNozzle() {
    SizerSelections s = Meter(fekNozzle, tcWallTaps);
    s.gas = s.gasExpansion = s.thermalExpansion = true;
    return s;
}

}  // namespace kaw::calculators::testing
