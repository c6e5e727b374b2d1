#include "platform/RunWindow.h"

#include <QEvent>
#include <QWidget>

namespace kaw::platform {

RunWindowHome::RunWindowHome(QWidget* runWindow, QWidget* toolWindow)
    : QObject(runWindow), tool_(toolWindow ? toolWindow->window() : nullptr), owner_(tool_.data()) {
    runWindow->installEventFilter(this);
}

bool RunWindowHome::eventFilter(QObject* watched, QEvent* event) {
    // Hidden (not minimised): the run window is off the screen and no longer blocks the tool's window. The
    // activation asks the window manager for the tool's window; the window keeps the control its
    // focus was on and gives it the focus once active.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == parent() && tool_ && tool_->isVisible())
        tool_->activateWindow();
    return QObject::eventFilter(watched, event);
}

}  // namespace kaw::platform
