#include "app/DisplayCheck.h"

#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace kaw::app {
namespace {

QtMessageHandler previousHandler = nullptr;
bool starting = false;

void PrintNoDisplayAndExit() {
    std::fprintf(stderr, "%s\n", qPrintable(NoDisplayMessage()));
    std::fflush(stderr);
    std::_Exit(1);
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting) {
        if (type == QtFatalMsg && message.contains(QStringLiteral("platform plugin"))) PrintNoDisplayAndExit();
        // The platform's own account of the failure (could not connect, plugins found) would bury
        // the one line that says what to do.
        if (type != QtFatalMsg && QByteArray(context.category ? context.category : "").startsWith("qt.qpa")) return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

QString NoDisplayMessage() {
    return QStringLiteral(
        "kaw: no display to open its windows on: start it in a desktop session, with "
        "QT_QPA_PLATFORM=offscreen, or through scripts/run.sh (which starts a virtual X server).");
}

bool LacksDisplay(const QString& qpaPlatform, const QString& display, const QString& waylandDisplay) {
    if (!display.isEmpty() || !waylandDisplay.isEmpty()) return false;
    const QStringList choices = qpaPlatform.split(u';', Qt::SkipEmptyParts);
    if (choices.isEmpty()) return true;  // the default, xcb or wayland, needs a server
    for (const QString& choice : choices) {
        const QString name = choice.section(u':', 0, 0).trimmed();
        if (name != QStringLiteral("xcb") && !name.startsWith(QStringLiteral("wayland"))) return false;
    }
    return true;
}

void GuardDisplayStartup() {
    starting = true;
    previousHandler = qInstallMessageHandler(&StartupMessageHandler);
}

void StartupFinished() {
    starting = false;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

}  // namespace kaw::app
