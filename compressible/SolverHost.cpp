#include "compressible/SolverHost.h"

#include "shell/Global.h"

#include <QCoreApplication>

namespace kaw::compressible {

void SolverHost::ProcessEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

bool SolverHost::CancelRequested() { return shell::GLOBAL.CancelFlag == -1; }

IncompleteConvergenceAnswer SolverHost::ShowIncompleteConvergence(const IncompleteConvergenceReport&) { return {}; }

void SolverHost::RunFinished() {}

}  // namespace kaw::compressible
