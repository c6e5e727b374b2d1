#pragma once
// kaw opens windows, so it needs a display. Without one Qt stops with a long generic message about
// platform plugins; kaw says instead, in one line, what it needs and how to give it, and exits
// with status 1.
#include <QString>

namespace kaw::app {

// The one line printed when there is no display.
QString NoDisplayMessage();

// True when the Qt platform chosen (QT_QPA_PLATFORM; empty for the default) is a desktop one
// (xcb, wayland or the default) and the environment names no display server for it (neither
// DISPLAY nor WAYLAND_DISPLAY). Platforms that need no server (offscreen, minimal, vnc, ...) and
// fallback lists holding one of them have what they need.
bool LacksDisplay(const QString& qpaPlatform, const QString& display, const QString& waylandDisplay);

// From before QApplication is made until StartupFinished: Qt's platform messages are held back
// and its fatal "no platform plugin could be initialized" failure (a display named but out of
// reach) prints NoDisplayMessage and exits with status 1.
void GuardDisplayStartup();
void StartupFinished();

}  // namespace kaw::app
