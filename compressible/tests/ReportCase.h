#pragma once
// Test support of the report and the along-the-pipe table: a case solved by the solver, with the
// window's other controls as the compressible window shows them for that case.
#include "compressible/tests/GasCase.h"

#include <QStringList>

namespace kaw::compressible::test {

struct SolvedCase {
    CaseRun run;
    FakeHost host;
    CompressibleSolver solver;
    QStringList outcome;  // the run's outcome lines
};

// The window's controls of case c: a cylindrical pipe without material, diameter in inches,
// length in feet, the case's friction model, its total K, heat-transfer model, deg. F and psia.
CompressibleInputValues ReportWindow(const PipeCase& c);

// Solves c with the report window's choices; the status is in solved.solver.State().
void SolveCase(const PipeCase& c, SolvedCase& solved);

}  // namespace kaw::compressible::test
