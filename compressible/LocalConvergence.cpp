// Incomplete local convergence: the stall detector, the pass-limit report and the dialog's answer;
// and the report lines of the solution method.
#include "compressible/CompressibleSolver.h"

#include "pipe/ResultsText.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

namespace kaw::compressible {

namespace {

// A number in scientific notation with five significant digits ("1.2346E-4").
QString FiveDigits(double value) {
    return shell::FormatSignificantDigits(shell::ConvertToLocaleDecimal(QString::number(value, 'E', 14)), 5, 1);
}

// A Single as the report's plain number text (".01", "1E-05").
QString PlainNumber(float value) { return pipe::GeneralNumberText(value); }

}  // namespace

void CompressibleSolver::ShowIncompleteConvergence(const QString& parameterText, int code, double errorValue,
                                                   double tolerance) {
    RequireRun();
    try {
        platform::Beep();
        IncompleteConvergenceReport report;
        report.parameterText = parameterText;
        report.code = code;
        report.errorValue = errorValue;
        report.tolerance = tolerance;
        // The code as a number text with a leading blank when it is not negative.
        report.propertyCaption = QStringLiteral("Convergence Parameter: ") + parameterText +
                                 QStringLiteral(" -- Code #") + (code >= 0 ? QStringLiteral(" ") : QString()) +
                                 QString::number(code);
        report.errorCaption = QStringLiteral("Error Value = ") + FiveDigits(errorValue);
        report.toleranceCaption = QStringLiteral("Required Tolerance = ") + FiveDigits(tolerance);

        const IncompleteConvergenceAnswer answer = host_->ShowIncompleteConvergence(report);
        if (answer.autoDetect) s_.AutoDetectLocalConvergence = *answer.autoDetect;
        switch (answer.button) {
        case IncompleteConvergenceButton::IgnoreThisTime: Status() = kStatusIgnoreThisTime; break;
        case IncompleteConvergenceButton::StopSolver: Status() = kStatusLocalLoopFailed; break;
        case IncompleteConvergenceButton::IgnoreAlways:
            s_.IgnoreLocalConvergence = kIgnoreLocalConvergenceAlways;
            Status() = kStatusIgnoreThisTime;
            break;
        }
        host_->ProcessEvents();
    } catch (const RunTimeError&) {
        // A dialog that cannot be shown leaves the status as it was: the loop goes on.
        if (!shell::GLOBAL.RunningCompiled) throw;
    }
}

void CompressibleSolver::ReportLimitReached(const QString& parameterText, int code, double errorValue,
                                            double tolerance) {
    switch (s_.IgnoreLocalConvergence) {
    case kStopOnLocalConvergence: Status() = kStatusLocalLoopFailed; break;
    case kAskOnLocalConvergence:
        ShowIncompleteConvergence(parameterText, code, errorValue, tolerance);
        if (Status() == kStatusIgnoreThisTime) Status() = kStatusOk;
        break;
    default: break;
    }
}

void CompressibleSolver::CheckLocalStall(const QString& parameterText, int code, double errorValue, double tolerance,
                                         int16_t& counter, double& bestError) {
    if (counter < 0 || errorValue < bestError) {
        bestError = errorValue;
        counter = 0;
        return;
    }
    if (counter < 20) {
        ++counter;
        return;
    }
    // The 21st pass in a row without a new smallest error.
    switch (s_.IgnoreLocalConvergence) {
    case kStopOnLocalConvergence: Status() = kStatusLocalLoopFailed; break;
    case kAskOnLocalConvergence:
        ShowIncompleteConvergence(parameterText, code, errorValue, tolerance);
        if (Status() == kStatusIgnoreThisTime) {
            Status() = kStatusOk;
            counter = -2;
        }
        break;
    default: counter = -2; break;
    }
}

bool CompressibleSolver::StallDue(double errorValue, double tolerance, int16_t counter, double bestError) const {
    // The detector's own rule (StallEndsLoop, CheckLocalStall): tested within 100 times the
    // tolerance, the 21st tested pass in a row without a new smallest error.
    return s_.AutoDetectLocalConvergence && 100.0 * tolerance > errorValue && counter >= 20 && !(errorValue < bestError);
}

bool CompressibleSolver::StallEndsLoop(const QString& parameterText, int code, double errorValue, double tolerance,
                                       int16_t& counter, double& bestError) {
    if (!(s_.AutoDetectLocalConvergence && 100.0 * tolerance > errorValue)) return false;
    CheckLocalStall(parameterText, code, errorValue, tolerance, counter, bestError);
    return Status() == kStatusLocalLoopFailed || counter == -2;
}

void CompressibleSolver::ReportSolutionMethod(QStringList& lines) const {
    switch (settings_.SolverMethod) {
    case pipe::kLumpedMethod: lines << QStringLiteral("  Lumped Solution Method (#1)"); break;
    case pipe::kMachNumberMarch:
        lines << QStringLiteral("  Mach Number March Solution Method (#2)")
              << QStringLiteral("  Mach Number Increment= ") + PlainNumber(settings_.SolverSegments);
        break;
    case pipe::kLengthMarch:
        lines << QStringLiteral("  Length March Solution Method (#3)");
        if (s_.LengthStep == 0)
            lines << QStringLiteral("  Segments Per Pipe= ") + PlainNumber(settings_.SolverSegments);
        else
            lines << QStringLiteral("  Length Step Size= ") + PlainNumber(settings_.SolverSegments) + QLatin1Char(' ') +
                         settings_.SolverSegmentUnits.trimmed();
        break;
    default: break;
    }
}

}  // namespace kaw::compressible
