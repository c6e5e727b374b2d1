#pragma once
// What a tool's run window owes the tool's window. A run window is the modal window a tool shows
// while a run computes (the compressible solver's "Calculating...", with Cancel); it closes when
// the run ends, often right after the person has answered a message of the run. A box owned by
// the run window is centred on it, and once both have gone the window manager hands the keyboard
// focus to a window of its own choosing (the launcher, another tool), where the next keys typed
// act. So, for the life of the run window:
//   - every message box, prompt and dialog of the run that names no owner belongs to the tool's
//     window (a MessageOwnerScope);
//   - when the run window is hidden, the tool's window is made the active window again, and with
//     it the control that had its focus gets the focus back.
// The run window creates one as its child: RunWindowHome(this, toolWindow).
#include "platform/MessageBox.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace kaw::platform {

class RunWindowHome : public QObject {
public:
    RunWindowHome(QWidget* runWindow, QWidget* toolWindow);

    QWidget* ToolWindow() const { return tool_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> tool_;
    MessageOwnerScope owner_;
};

}  // namespace kaw::platform
