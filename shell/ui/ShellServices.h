#pragma once
// Window services of the shell that every tool's first window calls when it loads.
#include <QString>

class QWidget;

namespace kaw::shell {

// True when the program runs in its development or debugging set-up, False in the delivered
// program. The first window of every tool sets RunningCompiled = !InDesignEnvironment(window).
//
// The desktop toolkit told the two apart by the class name of its hidden application window; Qt
// has no such window, so the equivalent test is: the environment variable KAW_DEVELOPMENT is set
// to anything but "" or "0", or a debugger is attached to the process. The window is not
// consulted; it is kept so that callers read as the design does.
bool InDesignEnvironment(const QWidget* window);

// The desktop's chart component could leave a top-level window titled "Graphics Server" on the
// screen; the pipe-sizing tools hide it when they start. Qt Charts draws inside our own windows,
// so there is never such a window: this finds nothing and does nothing.
void HideGraphicsServerWindow();

// The help file of the program in the given program folder: the folder, without a trailing
// separator when the program lies in the root, then kHelpFileName ("help/KAW.html", our HTML
// help).
QString HelpFilePathFor(const QString& programFolder);

}  // namespace kaw::shell
