// The run driver and its outcome lines.
#include "compressible/CompressibleSolver.h"

#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <algorithm>
#include <cstdlib>

namespace kaw::compressible {

namespace {

// The inputs and host of one call, released on every path out of it.
class RunScope {
public:
    RunScope(const ICompressibleInputs*& inputs, SolverHost*& host, const ICompressibleInputs& in, SolverHost& h)
        : inputs_(inputs), host_(host) {
        inputs_ = &in;
        host_ = &h;
    }
    ~RunScope() {
        inputs_ = nullptr;
        host_ = nullptr;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    const ICompressibleInputs*& inputs_;
    SolverHost*& host_;
};

}  // namespace

void CompressibleSolver::RunSolver(const pipe::CompressibleModel& model, const pipe::SolutionControlSettings& settings,
                                   const std::vector<fluids::CompressibleFluidRecord>& projectFluids,
                                   const ICompressibleInputs& inputs, SolverHost& host, QStringList& resultLines) {
    RunScope scope(inputs_, host_, inputs, host);
    model_ = model;
    settings_ = settings;
    fluids_ = projectFluids;
    failureText_.clear();
    farSideInlet_ = 0;
    exitChokeBracket_ = ExitChokeBracket{};
    lastInlet_ = MarchInlet{};
    exitSonic_.reset();
    fallingBranches_.clear();
    resistanceMarch_ = PassedMarch{};
    // Only the two marches solve a pipe; the lumped method (or any other code a project file
    // holds) would leave the first guesses as results.
    if (settings_.SolverMethod != pipe::kMachNumberMarch && settings_.SolverMethod != pipe::kLengthMarch) {
        const QString text =
            settings_.SolverMethod == pipe::kLumpedMethod
                ? QStringLiteral("The lumped solution method is not available. Choose a march under Solution Control.")
                : QStringLiteral("Solution method %1 is not available. Choose a march under Solution Control.")
                      .arg(settings_.SolverMethod);
        RecordFailure(RunTimeError(RunTimeError::kInvalidCall, text.toStdString()));
        ReportSolverErrors(resultLines);
        return;
    }
    try {
        // "Ignore Always" and the automatic-detection choice of a previous run do not carry over.
        s_.IgnoreLocalConvergence = kAskOnLocalConvergence;
        s_.AutoDetectLocalConvergence = true;
        const int flowOption = SelectedOption(inputs, CompressibleOption::Flow);
        if (flowOption >= 0) s_.FlowOptionIndex = static_cast<int16_t>(flowOption);
        Status() = kStatusOk;

        SetUpSolverModel();
        marchTemperatures_.assign(static_cast<size_t>(std::max<int>(s_.SolverPipeCount, 0)) + 1, MarchTemperatures{});
        if (Status() == kStatusOk) BuildBranches();
        if (Status() == kStatusOk) CheckBranchFluids();
        if (Status() == kStatusOk) RefuseTypedStatesPastSteamRange();
        if (Status() == kStatusOk) RefuseInletOnSaturationLine();
        if (Status() == kStatusOk) InitialiseSolverState();
        if (Status() == kStatusOk) {
            switch (SelectedUnknownOfWindow()) {
            case 0:
            case 1: SolveFlowAndEnergy(); break;
            case 2: SolveForFriction(); break;
            case 3: SolveForDiameter(); break;
            case 4: SolveForLength(); break;
            default: break;
            }
        }
        if (Status() == kStatusOk) StoreExitStates();
        // A state of the answer's march outside the fluid's property data is no state of the fluid:
        // the run ends naming the data's range. The march's states and the exit's stored state
        // (a sonic exit lies past the march's last step, at Mach 1 for the march's 0.995).
        if (Status() == kStatusOk) RefuseStatesPastPropertyData();
        if (Status() == kStatusOk) RefreshDownstreamBoundaryStagnation();
    } catch (const RunTimeError& failure) {
        if (!shell::GLOBAL.RunningCompiled) throw;
        ShowSolverMessage(QStringLiteral("Error occurred while running Solver."), int(platform::Icon::Information));
        // The failure ends the run as one: its number is the status and its text the outcome line.
        RecordFailure(failure);
    }
    ReportSolverErrors(resultLines);
}

void CompressibleSolver::RefuseStatesPastPropertyData() {
    for (int pipe = 1; pipe <= s_.SolverPipeCount && pipe < int(marchTemperatures_.size()); ++pipe)
        if (marchTemperatures_[static_cast<size_t>(pipe)].lowest > 0)
            for (int end = 1; end <= 2; ++end) NoteMarchTemperature(pipe, PipeEndStaticTemperature(pipe, end));
    if (const std::optional<RunTimeError> refusal = StatesPastPropertyData()) {
        if (!shell::GLOBAL.RunningCompiled) throw *refusal;
        ReportSolutionFailure(*refusal);
    }
}

void CompressibleSolver::RefreshDownstreamBoundaryStagnation() {
    // A march raises each static back pressure to stagnation with the exit Mach number stored
    // before it; the finished run's junction states follow its final exit state, so that the
    // static back pressure reads back as it was given.
    for (int b = 1; b <= s_.BranchCount; ++b) UpdateBranchExitBoundaryStagnation(b, s_.PipeMassFlow(b) >= 0);
}

void CompressibleSolver::RecordFailure(const RunTimeError& failure) {
    Status() = static_cast<int16_t>(std::clamp(failure.number(), 1, 32767));
    failureText_ = QString::fromStdString(failure.what());
    if (failureText_.isEmpty()) failureText_ = QStringLiteral("Run-time error %1").arg(Status());
}

QStringList CompressibleSolver::OutcomeLines(int16_t status, const QString& failureText) {
    if (status > 0) return {QStringLiteral("Error occured: ") + failureText};
    if (status == kStatusFlowNotConverged)
        return {QStringLiteral("Flow rate did not converge. "), QStringLiteral("Check Help for suggestions.")};
    if (status == kStatusEnergyNotConverged)
        return {QStringLiteral("Energy did not converge. "), QStringLiteral("Check Help for suggestions.")};
    if (status == kStatusLocalLoopFailed)
        return {QStringLiteral("Solver could not converge on a local loop. "),
                QStringLiteral("This is generally due to difficulty "),
                QStringLiteral("resolving temperature dependent properties."),
                QStringLiteral("Try rerunning the model using isothermal or"),
                QStringLiteral("adiabatic pipes and then using that solution"),
                QStringLiteral("as a starting point for the desired model.")};
    return {};  // finished, cancelled, refused or ignored: no line
}

void CompressibleSolver::ReportSolverErrors(QStringList& resultLines) {
    resultLines << OutcomeLines(Status(), failureText_);
    host_->RunFinished();
}

void CompressibleSolver::ShowSolverMessage(const QString& text, int icon) {
    platform::Beep();
    platform::ShowMessage(text, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, static_cast<platform::Icon>(icon));
}

bool CompressibleSolver::RecordInternalResults(const ICompressibleInputs& inputs, SolverHost& host) {
    RunScope scope(inputs_, host_, inputs, host);
    try {
        const int pipe = CurrentPipeNumber();
        const int branch = s_.PipeBranch(pipe);
        double exitPressure = 0;
        int16_t position = static_cast<int16_t>(-pipe);
        const bool passed = SolvePipe(branch, PipeFlowRate(branch), exitPressure, position);
        if (Status() == kStatusOk) RecordExitPoint(std::abs(branch));
        return passed;
    } catch (const RunTimeError& failure) {
        if (!shell::GLOBAL.RunningCompiled) throw;
        RecordFailure(failure);
        return false;
    }
}

void CompressibleSolver::SetLocalConvergenceOptions(int16_t ignoreOption, bool autoDetect) {
    s_.IgnoreLocalConvergence = ignoreOption;
    s_.AutoDetectLocalConvergence = autoDetect;
}

void CompressibleSolver::GetLocalConvergenceOptions(int16_t& ignoreOption, bool& autoDetect) const {
    ignoreOption = s_.IgnoreLocalConvergence;
    autoDetect = s_.AutoDetectLocalConvergence;
}

}  // namespace kaw::compressible
