#pragma once
// The host seam of a compressible solver run: what the solver asks of the window that runs it.
//
// The run takes place on the user-interface thread inside the run window (CPSU_CancelForm). The
// solver yields to window events only in its cancel poll, once per step of its iterations, and
// while it waits for the answer to an incomplete local convergence. Its messages go through the
// message seam (platform/MessageBox.h) titled GLOBAL.MessageTitle, not through the host.
//
// Who implements it: the compressible window's run window. The defaults below are what a run
// without a window does: the poll lets pending Qt events run (when an application exists) and
// reads GLOBAL.CancelFlag; an incomplete convergence is ignored this time, as the dialog's close
// box does; the end of the run closes nothing.
#include <QString>

#include <optional>

namespace kaw::compressible {

// What the incomplete-convergence dialog (CPSU_IncompleteConvergenceForm) shows: the captions of
// its three labels, with the values they were built from.
struct IncompleteConvergenceReport {
    QString parameterText;  // "Flow Rate", "Stagnation Pressure", ...
    int code = 0;           // 2xx the pass limit was reached, 3xx the stall detector fired
    double errorValue = 0;
    double tolerance = 0;
    QString propertyCaption;   // LBL_Property: "Convergence Parameter: Flow Rate -- Code # 208"
    QString errorCaption;      // LBL_Error: "Error Value = 1.2346E-4"
    QString toleranceCaption;  // LBL_Tolerance: "Required Tolerance = 1.0000E-6"
};

enum class IncompleteConvergenceButton {
    IgnoreThisTime,  // BTN_IgnoreContinue "&Ignore This Time"; also the dialog's close box
    StopSolver,      // BTN_StopSolver "&Stop Solver"
    IgnoreAlways,    // BTN_AlwaysIgnore "Ignore &Always"
};

struct IncompleteConvergenceAnswer {
    IncompleteConvergenceButton button = IncompleteConvergenceButton::IgnoreThisTime;
    // The state of CHK_AutoDetect after the user clicked it; unset when it was not clicked (the
    // solver's automatic detection then stays as it was).
    std::optional<bool> autoDetect;
};

class SolverHost {
public:
    virtual ~SolverHost() = default;

    // The cancel poll's two steps: let pending window events run (so that the run window's
    // Cancel can set GLOBAL.CancelFlag), then report whether the run was cancelled.
    virtual void ProcessEvents();
    virtual bool CancelRequested();

    // Shows the incomplete-convergence dialog modally and returns the user's answer. The window
    // marks its run window's guard label (LBL_ActivateControl "LocalIteration") before it shows
    // the dialog, so that the run window's next activation does not start a second run.
    virtual IncompleteConvergenceAnswer ShowIncompleteConvergence(const IncompleteConvergenceReport& report);

    // The run has ended and its outcome lines are written: the window unloads its run window.
    virtual void RunFinished();
};

}  // namespace kaw::compressible
