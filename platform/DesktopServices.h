#pragma once
// Installs the real desktop presenters of every platform seam: QMessageBox (plain text always)
// and QInputDialog for the message seam, the system beep, Qt's file, print, page set-up and font
// dialogs, and the help window. The windowed program calls it once at start-up; tests never do
// (they install responders from platform/testing).
class QObject;
class QWidget;

namespace kaw::platform {

void InstallDesktopServices();

// The window a box, prompt or dialog is shown over and returns to: the owner's window where the
// owner is a widget on screen, else the active window (null when none is).
QWidget* DialogParent(const QObject* owner);

// The QMessageBox presenter on its own (parent: DialogParent of the request's owner).
int ShowMessageBoxWidget(const struct MessageRequest& request);

}  // namespace kaw::platform
