#pragma once
// What a heat-transfer correlation engine has to tell the user after one call, and the one place
// that shows it. The engines compute on plain values and never show a box themselves: they return
// an EngineMessage, and the window's run passes it to an EngineMessageGate, which shows it through
// the message seam (platform/MessageBox.h). Tests read the message from the result directly.
//
// Kinds:
//   Warning - a correlation range exceeded; shown only when the caller asks for warnings (the
//             user's point), never during a sweep;
//   Notice  - shown whatever the warnings flag (the condensation iteration did not converge);
//   Fatal   - the arithmetic failed (division by zero, a fractional power of a negative number,
//             a missing input): the point has no result. Shown at most once per gate, so a sweep
//             in which every point fails shows it once.
#include "platform/MessageBox.h"

#include <QString>

namespace kaw::heattransfer {

struct EngineMessage {
    enum class Kind { None, Warning, Notice, Fatal };
    Kind kind = Kind::None;
    QString text;
    QString title;
    platform::Icon icon = platform::Icon::None;

    bool isEmpty() const { return kind == Kind::None; }
    bool isFatal() const { return kind == Kind::Fatal; }
};

// The title and the general text of a failed calculation.
inline constexpr char kFatalErrorTitle[] = "Fatal Error Detected";
QString FatalCalculationText();  // "Error occurred during the calculation of the heat transfer coefficient.  Check all inputs.  ..."

EngineMessage FatalError(const QString& text);                     // information icon, kFatalErrorTitle
EngineMessage RangeWarning(const QString& text, const QString& title);  // exclamation icon
EngineMessage Notice(const QString& text, const QString& title);        // information icon

// Shows the messages of one calculation run (the user's point and its sweep). Create one per run.
class EngineMessageGate {
public:
    // Shows the message with an OK button unless it is empty, a warning while showWarnings is
    // false, or a second fatal error of this run. The text shown is left in GLOBAL.MessageText.
    // Returns true when a box was shown.
    bool Show(const EngineMessage& message, bool showWarnings);
    bool fatalShown() const { return fatalShown_; }

private:
    bool fatalShown_ = false;
};

}  // namespace kaw::heattransfer
