#pragma once
// The meter run of the flow-meter references (calculators/tests/flowmeter_reference.py): a
// 6.065 in pipe, 62.37 lbm/ft3 and 1.12 cP, 300,000 lbm/hr at 2 psid, both corrections off, and
// the 4.436687 in throat sized for it.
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

}  // namespace kaw::calculators::testing
