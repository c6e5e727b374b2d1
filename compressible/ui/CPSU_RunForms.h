#pragma once
// The run of the compressible solver on screen: the application-modal run window CPSU_CancelForm
// ("Calculating...", with Cancel), inside whose first showing the solver runs, and the
// incomplete-convergence dialog CPSU_IncompleteConvergenceForm that the solver shows when a local
// iteration does not reach its tolerance. CpsuRunHost is the solver's host seam for such a run.
//
// During the run the window's close box acts as Cancel: the run window stays until the solver has
// seen the cancel flag and ended the run, so it never goes away under the solver. Neither window
// gives Escape or Enter a button (platform::Dialog): Enter presses the focused button (the
// dialog's "Ignore This Time", focused when it comes up), and Escape neither stops the run nor
// answers the dialog.
#include "compressible/SolverHost.h"
#include "platform/Dialog.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kaw::compressible {

class CPSU_CancelForm : public platform::Dialog {
    Q_OBJECT
public:
    // run: the solver's run; called once, at the first showing, while the window is up.
    CPSU_CancelForm(std::function<void()> run, QWidget* parent = nullptr);

    void BTN_Cancel_Click();
    // The run has ended: the window closes and exec() returns.
    void RunFinished();
    bool Running() const { return running_; }
    // The text of a failure that ended the run from outside the solver ("" when none).
    const QString& Failure() const { return failure_; }

    QPushButton* BTN_Cancel = nullptr;
    QLabel* LBL_ActivateControl = nullptr;  // hidden guard: "OK", or "LocalIteration" while the dialog is up

public slots:
    void reject() override;  // while the run goes on: Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Start();
    std::function<void()> run_;
    QString failure_;
    bool started_ = false;
    bool running_ = false;
    bool finished_ = false;
};

class CPSU_IncompleteConvergenceForm : public platform::Dialog {
    Q_OBJECT
public:
    CPSU_IncompleteConvergenceForm(const IncompleteConvergenceReport& report, QWidget* parent = nullptr);

    IncompleteConvergenceAnswer Answer() const { return answer_; }

    QLabel* LBL_ErrorTitle = nullptr;
    QLabel* LBL_Property = nullptr;
    QLabel* LBL_Error = nullptr;
    QLabel* LBL_Tolerance = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CHK_AutoDetect = nullptr;
    QPushButton* BTN_IgnoreContinue = nullptr;
    QPushButton* BTN_StopSolver = nullptr;
    QPushButton* BTN_AlwaysIgnore = nullptr;

public slots:
    void reject() override;  // the close box: ignore this time

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Close(IncompleteConvergenceButton button);
    IncompleteConvergenceAnswer answer_;
};

// The host of a run inside a run window.
class CpsuRunHost : public SolverHost {
public:
    explicit CpsuRunHost(QWidget* dialogParent) : parent_(dialogParent) {}
    void SetRunWindow(CPSU_CancelForm* form) { form_ = form; }

    IncompleteConvergenceAnswer ShowIncompleteConvergence(const IncompleteConvergenceReport& report) override;
    void RunFinished() override;

private:
    QWidget* parent_;
    CPSU_CancelForm* form_ = nullptr;
};

}  // namespace kaw::compressible
