// kaw without a display: which environments lack one, and the program itself started in them.
#include "app/DisplayCheck.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using kaw::app::LacksDisplay;

TEST(NoDisplay, DesktopPlatformsNeedADisplayServer) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool lacks;
    };
    const Case cases[] = {
        {"", "", "", true},                 // the default platform, nothing to connect to
        {"xcb", "", "", true},
        {"wayland", "", "", true},
        {"wayland-egl;xcb", "", "", true},
        {"", ":0", "", false},
        {"", "", "wayland-0", false},
        {"xcb", ":1", "", false},
        {"offscreen", "", "", false},
        {"minimal", "", "", false},
        {"vnc:size=800x600", "", "", false},
        {"xcb;offscreen", "", "", false},   // falls back to a platform that needs no server
    };
    for (const Case& c : cases)
        EXPECT_EQ(LacksDisplay(c.platform, c.display, c.wayland), c.lacks)
            << "QT_QPA_PLATFORM=" << c.platform << " DISPLAY=" << c.display << " WAYLAND_DISPLAY=" << c.wayland;
}

namespace {

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

// Starts the built kaw with the environment given (nothing inherited but PATH and the test's
// folders) and waits for it to end.
Run StartKaw(const QStringList& extraEnvironment) {
    QProcessEnvironment env;
    const QProcessEnvironment mine = QProcessEnvironment::systemEnvironment();
    for (const char* keep : {"PATH", "KAW_PROGRAM_DIR", "KAW_USER_DIR", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (mine.contains(keep)) env.insert(keep, mine.value(keep));
    for (const QString& pair : extraEnvironment) env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    QProcess kaw;
    kaw.setProcessEnvironment(env);
    kaw.start(QDir(qEnvironmentVariable("KAW_PROGRAM_DIR")).filePath("kaw"), {});
    EXPECT_TRUE(kaw.waitForStarted(20000));
    if (!kaw.waitForFinished(60000)) {
        kaw.kill();
        kaw.waitForFinished();
    }
    return Run{kaw.exitCode(), kaw.exitStatus(), QString::fromLocal8Bit(kaw.readAllStandardError())};
}

void ExpectOneLineAboutTheDisplay(const Run& run) {
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.errors.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains("no display")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("QT_QPA_PLATFORM=offscreen")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("scripts/run.sh")) << lines[0].toStdString();
}

}  // namespace

TEST(NoDisplay, KawWithNoDisplayNamedSaysSoAndFails) {
    ExpectOneLineAboutTheDisplay(StartKaw({}));
}

TEST(NoDisplay, KawWithADisplayOutOfReachSaysSoAndFails) {
    // A display that no X server answers: Qt's platform plugin cannot start.
    ExpectOneLineAboutTheDisplay(StartKaw({"DISPLAY=:7391", "QT_QPA_PLATFORM=xcb"}));
}
