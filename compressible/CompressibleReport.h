#pragma once
// The text report of a finished compressible run, appended to the window's results list.
//
// After a run that ended with status 0, Calculate calls WriteCompressibleReport once: it adds the
// choke notes (when the flow is choked) and then the sections in the order of the unknown:
//   the unknown's own section, " ", "Input Data", then the others in the order pressures, flow,
//   friction, geometry, length (the unknown's left out), and last losses and heat transfer, which
//   ends with the fluid.
// The list already holds the heading of the unknown (pipe::CompressibleUnknownHeading). Each
// section only appends lines; none clears, inserts or changes one.
//
// Values come from the solver's last run (pipe 1 of the sizer's model, its settings and project
// fluid 1) and from the window's controls at the moment of writing: typed texts as typed, results
// in the units of the twelve output-unit labels, temperatures in the unit of
// CMB_InletTemperature. Numbers are FormatReportNumber texts (shell/Numbers.h), or, in the losses,
// heat-transfer and fluid block, the plain number text (pipe::GeneralNumberText for a Single,
// pipe::GeneralDoubleText for a Double).
//
// Failures. A run-time failure inside a section (kaw::RunTimeError: an array the run did not
// dimension, a division by zero) ends the report at the failing line and propagates: the lines
// already appended stay, and Calculate shows "The following error occurred during calculation:".
// The fluid section alone, while GLOBAL.RunningCompiled is true, leaves out the failing line and
// goes on (a molecular weight of 0 with MNU_OptionsSI checked drops only the SI gas-constant line).
#include "compressible/CompressibleInputs.h"
#include "compressible/CompressibleSolver.h"

#include <QStringList>

namespace kaw::compressible {

// Steps 11 and 12 of Calculate: the choke notes, then every section in the order of the unknown.
void WriteCompressibleReport(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);

// The choke notes alone (nothing when the flow is not choked): the unknown flow, or a flow given
// at the inlet, gives "  *** Flow is choked at exit ***"; a mass flow given at the exit the sonic
// flow warning; a volumetric flow given at the exit the warning and the exit-flow note.
void AddChokeNotes(const CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);
// "*** CRITICAL WARNING ***", "*** Flow demand at exit exceeds sonic flow",
// "*** and cannot physically be supplied.", " ".
void AddSonicFlowWarning(QStringList& lines);
// The seven lines of the note on exit volumetric flows, the last " ".
void AddExitFlowNote(QStringList& lines);

// The sections, each appending its lines.
void ReportGeometry(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);
void ReportLength(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);
void ReportFriction(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);
void ReportFlow(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);
void ReportPressures(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);
// Losses, heat transfer and the solution method; ends with ReportFluid.
void ReportLossesAndHeatTransfer(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);
void ReportFluid(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines);

}  // namespace kaw::compressible
