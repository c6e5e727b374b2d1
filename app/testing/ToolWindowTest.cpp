#include "app/testing/ToolWindowTest.h"

#include "app/RegisterTools.h"

#include <QApplication>

namespace kaw::app::testing {

void LauncherTest::SetUp() {
    RegisterBuiltTools();
    launcher = std::make_unique<MainForm>();
    launcher->show();
}

void LauncherTest::TearDown() {
    shell::DestroyToolWindows();
    launcher.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* LauncherTest::OpenFromTile(shell::Tool tool) {
    QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_%1").arg(static_cast<int>(tool)));
    EXPECT_NE(tile, nullptr);
    if (!tile) return nullptr;
    EXPECT_TRUE(tile->isEnabled());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    QWidget* window = shell::ToolWindow(tool);
    EXPECT_NE(window, nullptr);
    if (window) {
        EXPECT_TRUE(window->isVisible());
        Activate(window);
    }
    return window;
}

void LauncherTest::Activate(QWidget* window) {
    QCoreApplication::processEvents();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

}  // namespace kaw::app::testing
