#pragma once
// One incompressible calculation's inputs as a value: read once per solve from the window's read
// interface (IPipeInputs, PipeInputs.h), then handed to the solutions (Solutions.h) and the results
// text (ResultsText.h), which never read the window themselves.
//
// A PipeCase holds what the window shows: each typed value with its text (echoed as typed in the
// results), its number (TextToSingle of the text: 0 when empty or no number) and the unit chosen
// beside it; the geometry and friction model with their list texts; the option groups; the output
// units. The working-unit values (lbm/ft3, lbm/(ft s), ft, ft2, psi, lbm/s) are the functions
// below, converted at each call as the solutions ask for them, so that their Single roundings and
// the reports of a unit missing from the tables are those of each step of the calculation.
#include "pipe/PipeInputs.h"

#include <QString>

#include <array>

namespace kaw::pipe {

struct PipeCaseValue {
    QString text;     // as typed
    float value = 0;  // TextToSingle(text)
    QString unit;     // the unit combo beside the box ("" for the total loss factor)
};

struct PipeCase {
    std::array<bool, 5> unknown{};   // OPT_Unknowns_i, UnknownQuantity order
    std::array<bool, 3> flowForm{};  // OPT_Flow_i: 0 velocity, 1 volumetric flow, 2 mass flow
    std::array<bool, 2> dpForm{};    // OPT_DP_i: 0 typed as a head, 1 as a pressure difference
    int geometry = -1;               // GeometryType, -1 none
    QString geometryText;
    int frictionModel = -1;          // FrictionModel, -1 none
    QString frictionModelText;
    PipeCaseValue dp, flow, roughness, innerDiameter, nonCylinder1, nonCylinder2, length, density, viscosity,
        totalLosses;
    QString material, size, type;    // "(Unspecified)" material: none chosen
    std::array<QString, kPipeOutputUnitCount> outputUnits;

    // Read from the window (or any IPipeInputs); implicit, so a caller holding the inputs passes them.
    PipeCase() = default;
    PipeCase(const IPipeInputs& in);  // NOLINT(google-explicit-constructor)

    const QString& OutputUnit(PipeOutputUnit u) const { return outputUnits[static_cast<int>(u)]; }
    // The first set item of a group, -1 when none.
    int SelectedUnknown() const;
    int SelectedFlowForm() const;
};

// ---- Working units (Single; an overflow throws kaw::RunTimeError) ----
float InputDensity(const PipeCase& c);        // lbm/ft3
float InputViscosity(const PipeCase& c);      // lbm/(ft s)
float InputInnerDiameter(const PipeCase& c);  // ft
float InputLength(const PipeCase& c);         // ft
// A typed length of any box (inner diameter, annulus diameters, coil diameter) in ft.
float InputLengthOf(const PipeCaseValue& v);
// Flow area by geometry: circle of the inner diameter (pipe, helical tube), annulus between the two
// diameters, or the typed area of a non-circular duct; 0 for no geometry.
float InputFlowArea(const PipeCase& c);
// Pressure drop in psi: the typed head x density (OPT_DP_0), else the typed pressure difference.
float InputPressureDrop(const PipeCase& c);
// Mass flow in lbm/s from the typed velocity (through `area`, ft2), volumetric or mass flow.
float InputMassFlow(const PipeCase& c, float area);

}  // namespace kaw::pipe
