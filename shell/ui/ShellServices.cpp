#include "shell/ui/ShellServices.h"

#include "shell/Global.h"

#include <QFile>
#include <QWidget>

namespace kaw::shell {
namespace {

// The process is being traced (run under a debugger) when /proc/self/status names a tracer.
bool DebuggerAttached() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    while (!status.atEnd()) {
        const QByteArray line = status.readLine();
        if (line.startsWith("TracerPid:")) return line.mid(10).trimmed().toLongLong() != 0;
    }
    return false;
}

}  // namespace

bool InDesignEnvironment(const QWidget* /*window*/) {
    const QByteArray development = qgetenv("KAW_DEVELOPMENT");
    if (!development.isEmpty() && development != "0") return true;
    return DebuggerAttached();
}

void HideGraphicsServerWindow() {
    // Nothing to hide: see the header.
}

QString HelpFilePathFor(const QString& programFolder) {
    QString folder = programFolder;
    if (folder.endsWith('/') || folder.endsWith('\\')) folder.chop(1);
    return folder + QLatin1Char('/') + QString::fromLatin1(kHelpFileName);
}

}  // namespace kaw::shell
