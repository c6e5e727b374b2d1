#pragma once
// The incompressible solutions of one pipe by unknown, their input readers and the pipe set-up of
// the window's Calculate.
//
// A calculation, as the incompressible window's Calculate runs it:
//     SetUpCalculationPipe(inputs);            // new pipe 1 of PipeObjects from the inputs
//     results.clear(); results << heading;      // the heading of the unknown
//     SolveSelectedUnknown(inputs, results);    // or SolveDeltaP(...) ... SolveLength(...)
// A kaw::RunTimeError thrown on the way (division by zero, the root of a negative number, ...) is
// the window's to report: "The following error occurred during calculation:" and the error's
// what(); lines appended before the fault stay in the list.
//
// Each solve reads the inputs anew (IPipeInputs, PipeInputs.h), converts them to working units
// (lbm/s, ft, ft2, lbm/ft3, lbm/(ft s), psi), balances the Darcy-Weisbach loss of the pipe and its
// fittings
//     dP = (f L/D + K) W^2 / (2 g_c rho A^2)   (lbf/ft2; x 0.08333333^2 gives psi)
// against the rest of the data, appends its result lines and then the "Input Data" block
// (ResultsText.h). A solve that does not converge shows "Could not converge on a flow rate." and
// appends nothing; it returns false then, true otherwise.
#include "pipe/PipeInputs.h"

#include <QStringList>

#include <cstdint>

namespace kaw::pipe {

// UnknownQuantity: 0 pressure drop, 1 flow, 2 friction, 3 diameter, 4 length.
enum UnknownQuantity : int { kUnknownPressureDrop = 0, kUnknownFlow = 1, kUnknownFriction = 2, kUnknownDiameter = 3, kUnknownLength = 4 };

inline constexpr const char* kNoConvergenceMessage = "Could not converge on a flow rate.";

// Creates pipe 1 of PipeObjects and fills it from the inputs: inner (hydraulic) diameter,
// geometry with its non-circular dimensions, one length segment, density and viscosity, roughness
// type, roughness and its unit, total loss factor and the mass flow of the inputs. When the
// diameter is the unknown, an annulus or non-circular duct is set up as the round pipe the
// diameter solution sizes.
void SetUpCalculationPipe(const IPipeInputs& in);

bool SolveDeltaP(const IPipeInputs& in, QStringList& results);
bool SolveFlowRate(const IPipeInputs& in, QStringList& results);
bool SolveFriction(const IPipeInputs& in, QStringList& results);
bool SolveDiameter(const IPipeInputs& in, QStringList& results);
bool SolveLength(const IPipeInputs& in, QStringList& results);
// The solve of the unknown whose OPT_Unknowns item is set (the first set); false when none is.
bool SolveSelectedUnknown(const IPipeInputs& in, QStringList& results);
// The selected item of a group (the first set), -1 when none.
int SelectedOption(const IPipeInputs& in, PipeOption group, int count);

// ---- Input readers (boxes read with TextToSingle: an empty box is 0) ----
float InputDensity(const IPipeInputs& in);        // lbm/ft3
float InputViscosity(const IPipeInputs& in);      // lbm/(ft s)
float InputInnerDiameter(const IPipeInputs& in);  // ft
float InputLength(const IPipeInputs& in);         // ft
// Flow area by geometry: circle of the inner diameter (pipe, helical tube), annulus between the two
// diameters, or the typed area of a non-circular duct; 0 for no geometry.
float InputFlowArea(const IPipeInputs& in);
// Pressure drop in psi: the typed head x density (OPT_DP_0), else the typed pressure difference.
float InputPressureDrop(const IPipeInputs& in);
// Mass flow in lbm/s from the typed velocity (through `area`, ft2), volumetric or mass flow.
float InputMassFlow(const IPipeInputs& in, int pipeNumber, float area);

// The quantity at the end of a fittings-list item ("...<TAB>K<TAB>3" gives 3); 0 for a negative
// index, an empty item or an item without a tab after its first character.
int16_t ListItemQuantity(const QStringList& items, int index);

}  // namespace kaw::pipe
