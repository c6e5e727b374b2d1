#pragma once
// The incompressible solutions of one pipe by unknown, their input readers and the pipe set-up of
// the window's Calculate.
//
// A calculation, as the incompressible window's Calculate runs it:
//     const PipeCase c(inputs);                 // the window's inputs, read once (PipeCase.h)
//     SetUpCalculationPipe(c);                  // new pipe 1 of PipeObjects from the inputs
//     results.clear(); results << heading;      // the heading of the unknown
//     SolveSelectedUnknown(c, results);         // or SolveDeltaP(...) ... SolveLength(...)
// (an IPipeInputs passed where a PipeCase is taken is read into one for that call).
// A kaw::RunTimeError thrown on the way (division by zero, the root of a negative number, ...) is
// the window's to report: "The following error occurred during calculation:" and the error's
// what(); lines appended before the fault stay in the list.
//
// Each solve converts the case's inputs to working units
// (lbm/s, ft, ft2, lbm/ft3, lbm/(ft s), psi), balances the Darcy-Weisbach loss of the pipe and its
// fittings
//     dP = (f L/D + K) W^2 / (2 g_c rho A^2)   (lbf/ft2; x 0.08333333^2 gives psi)
// against the rest of the data, appends its result lines and then the "Input Data" block
// (ResultsText.h). A solve that does not converge shows "Could not converge on a flow rate." and
// appends nothing; it returns false then, true otherwise.
#include "pipe/PipeCase.h"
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
void SetUpCalculationPipe(const PipeCase& c);

bool SolveDeltaP(const PipeCase& c, QStringList& results);
// The flow: the lowest flow at which the loss reaches the pressure drop, found by successive
// substitution from 62 lbm/s (25 passes at most), and where that does not converge or a lower flow
// gives the same loss, by bisection within the first of the flows 2 percent apart upwards from a
// vanishing flow at which the loss reaches the drop (looked at one by one only where the loss may
// fall as the flow rises, FlowRangesWhereTheLossMayFall). No flow (a pressure drop below what the
// yield stress of a Bingham plastic holds): the message.
bool SolveFlowRate(const PipeCase& c, QStringList& results);
bool SolveFriction(const PipeCase& c, QStringList& results);
bool SolveDiameter(const PipeCase& c, QStringList& results);
bool SolveLength(const PipeCase& c, QStringList& results);
// The solve of the unknown whose OPT_Unknowns item is set (the first set); false when none is.
bool SolveSelectedUnknown(const PipeCase& c, QStringList& results);
// The selected item of a group (the first set), -1 when none.
int SelectedOption(const IPipeInputs& in, PipeOption group, int count);

// The input readers in working units are in PipeCase.h (InputDensity ... InputMassFlow).

// The quantity at the end of a fittings-list item ("...<TAB>K<TAB>3" gives 3); 0 for a negative
// index, an empty item or an item without a tab after its first character.
int16_t ListItemQuantity(const QStringList& items, int index);

}  // namespace kaw::pipe
