/*
 * Turns a pipe case into solver inputs with the window's captions, units and list choices laid
 * over those from Build, then solves that same set, so the result and the controls kept beside it
 * agree.
 */
#include "compressible/tests/ReportCase.h"

namespace kaw::compressible::test {

CompressibleInputValues ReportWindow(const PipeCase& c) {
    CompressibleInputValues w = Build(c).inputs;
    // The position in this list is the case's roughnessType, and in the next its heatModel, so
    // reordering either mislabels cases: heatModel 1 selects "Isothermal". An index outside the
    // list gives an empty caption.
    static const QStringList frictionModels = {"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth",
                                               "Explicit Friction Factor"};
    static const QStringList heatModels = {"Adiabatic", "Isothermal", "General Heat Transfer", "Constant Heat Flux"};
    // QString::number keeps six significant digits by default, so a length of 1234.567 feet is
    // entered as 1234.57.
    w.SetCombo(CompressibleCombo::Geometry, "Cylindrical Pipe", 0)
        .SetBox(CompressibleBox::InnerDiameter, QString::number(c.diameterInches))
        .SetCombo(CompressibleCombo::InnerDiameterUnits, "inches")
        .SetCombo(CompressibleCombo::Material, "(Unspecified)")
        .SetBox(CompressibleBox::Length, QString::number(c.lengthFeet))
        .SetCombo(CompressibleCombo::LengthUnits, "feet")
        .SetComboItems(CompressibleCombo::RoughnessType, frictionModels)
        .SetCombo(CompressibleCombo::RoughnessType, frictionModels.value(c.roughnessType), c.roughnessType)
        .SetCombo(CompressibleCombo::RoughnessUnits, "inches")
        .SetBox(CompressibleBox::TotalLosses, QString::number(double(c.totalK)))
        .SetComboItems(CompressibleCombo::HeatTransferModel, heatModels)
        .SetCombo(CompressibleCombo::HeatTransferModel, heatModels.value(c.heatModel), c.heatModel)
        .SetCombo(CompressibleCombo::InletTemperature, "deg. F")
        .SetCombo(CompressibleCombo::InletPressure, "psia");
    return w;
}

void SolveCase(const PipeCase& c, SolvedCase& solved) {
    solved.run = Build(c);
    // Has to follow the assignment of the whole run, which would otherwise put Build's own inputs
    // back.
    solved.run.inputs = ReportWindow(c);
    Solve(solved.solver, solved.run, solved.host, solved.outcome);
}

}  // namespace kaw::compressible::test
