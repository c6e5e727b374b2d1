// kaw: the launcher of the thermal-fluid calculators.
//
// Environment: KAW_EXIT_AFTER_SHOW=1 ends the program as soon as the launcher has been painted
// once (used to measure start-up); KAW_DEVELOPMENT=1 runs without trapping run-time errors.
#include "app/DisplayCheck.h"
#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "platform/DesktopServices.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    if (kaw::app::LacksDisplay(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                               qEnvironmentVariable("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", qPrintable(kaw::app::NoDisplayMessage()));
        return 1;
    }
    kaw::app::GuardDisplayStartup();
    QApplication app(argc, argv);
    kaw::app::StartupFinished();
    app.setApplicationName(QStringLiteral("kaw"));
    // Only the launcher's Exit (or closing the launcher) ends the program.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/images/logo.svg")));

    // The real message boxes, dialogs, help window and program starts.
    kaw::platform::InstallDesktopServices();

    kaw::app::RegisterBuiltTools();
    kaw::app::MainForm launcher;
    launcher.setExitAfterFirstPaint(qEnvironmentVariableIntValue("KAW_EXIT_AFTER_SHOW") != 0);
    launcher.show();
    return app.exec();
}
