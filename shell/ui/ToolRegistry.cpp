#include "shell/ui/ToolRegistry.h"

#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/Version.h"
#include "shell/ui/WindowCaption.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <array>
#include <optional>

namespace kaw::shell {
namespace {

struct ToolEntry {
    const char* caption;
    const char* windowName;
};

// The launcher's tiles, by index.
constexpr std::array<ToolEntry, kToolCount> kTools = {{
    {"Compressible Zudo Zarizi Vidazuz", "CPSU_PipeForm"},
    {"Friction Factor Calculator", "FrictionForm"},
    {"Heat Transfer Coefficient Calculator", "ZORO_Launcher"},
    {"Incompressible Zudo Zarizi Vidazuz", "PSU_PipeForm"},
    {"Nozzle, Orifice, Venturi Sizer", "ZIDForm"},
    {"Reynolds Number Calculator", "ReynoldsForm"},
    {"Two-Phase Flow Map", "FlowMap_form"},
    {"Thermal-Fluid Unit Converter", "UnitCnvt_MainForm"},
}};

struct Registry {
    std::array<ToolFactory, kToolCount> factories;
    std::array<QPointer<QWidget>, kToolCount> windows;
    std::array<QString, kToolCount> messageTitles;  // what each tool's load left in GLOBAL.MessageTitle
};

Registry& registry() {
    static Registry r;
    return r;
}

// The message title of a window that is no tool's main window and has no owner: the title that was
// current when it was shown, for it opens from the tool the user is working in.
constexpr const char* kOwnerTitleProperty = "kawMessageTitle";

// The tool whose main window w is, or -1.
int ToolOfMainWindow(const QWidget* w) {
    const Registry& r = registry();
    for (int i = 0; i < kToolCount; ++i)
        if (r.windows[i] == w) return i;
    return -1;
}

// The message title of the tool the window belongs to: its own window, an owner of it, or the tool
// it was shown from; nothing for a window of no tool (the launcher before any tool opened).
std::optional<QString> MessageTitleOf(const QWidget* window) {
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        if (const int tool = ToolOfMainWindow(w); tool >= 0) return registry().messageTitles[tool];
        const QVariant shownFrom = w->property(kOwnerTitleProperty);
        if (shownFrom.isValid()) return shownFrom.toString();
    }
    return std::nullopt;
}

// GLOBAL.MessageTitle follows the active window: every message names the tool the user is working
// in, whichever tool loaded last. A window without owner is marked with the tool it is shown from.
class MessageTitleFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::WindowActivate) || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow()) return false;
        if (type == QEvent::Show) {
            if (!w->parentWidget() && ToolOfMainWindow(w) < 0) w->setProperty(kOwnerTitleProperty, GLOBAL.MessageTitle);
        } else if (const std::optional<QString> title = MessageTitleOf(w)) {
            GLOBAL.MessageTitle = *title;
        }
        return false;
    }
};

void FollowActiveWindowsMessageTitle() {
    static QPointer<MessageTitleFollower> follower;
    if (follower || !qApp) return;
    follower = new MessageTitleFollower(qApp);
    qApp->installEventFilter(follower);
}

int IndexOf(Tool tool) {
    const int index = static_cast<int>(tool);
    if (index < 0 || index >= kToolCount) throw RunTimeError::SubscriptOutOfRange();
    return index;
}

}  // namespace

void RegisterTool(Tool tool, ToolFactory factory) { registry().factories[IndexOf(tool)] = std::move(factory); }

void UnregisterTool(Tool tool) { registry().factories[IndexOf(tool)] = nullptr; }

bool IsToolAvailable(Tool tool) {
    const int index = static_cast<int>(tool);
    return index >= 0 && index < kToolCount && static_cast<bool>(registry().factories[index]);
}

QString ToolCaption(Tool tool) { return QString::fromLatin1(kTools[IndexOf(tool)].caption); }

QString ToolWindowName(Tool tool) { return QString::fromLatin1(kTools[IndexOf(tool)].windowName); }

QWidget* ToolWindow(Tool tool) { return registry().windows[IndexOf(tool)].data(); }

QWidget* LoadToolWindow(Tool tool) {
    const int index = IndexOf(tool);
    Registry& r = registry();
    if (r.windows[index]) return r.windows[index].data();
    if (!r.factories[index]) {
        throw RunTimeError(RunTimeError::kInvalidCall,
                           ToolCaption(tool).toStdString() + " is not available in this build.");
    }
    FollowActiveWindowsMessageTitle();
    KeepCaptionsWhole();
    // The tool's load sets its own message title; a tool that sets none (the heat-transfer menu,
    // the unit converter) carries the product name, as when it is the only tool open.
    const QString activeTitle = GLOBAL.MessageTitle;
    GLOBAL.MessageTitle = QString::fromLatin1(kProductName);
    QWidget* window = nullptr;
    try {
        window = r.factories[index]();
    } catch (...) {
        GLOBAL.MessageTitle = activeTitle;
        throw;
    }
    r.messageTitles[index] = GLOBAL.MessageTitle;
    if (!window) {
        GLOBAL.MessageTitle = activeTitle;
        throw RunTimeError(91, "The tool window could not be created.");
    }
    // Modeless and without owner: a top-level window of its own, unloaded when it is closed.
    if (window->parentWidget()) window->setParent(nullptr);
    window->setWindowFlag(Qt::Window, true);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    if (window->objectName().isEmpty()) window->setObjectName(ToolWindowName(tool));
    r.windows[index] = window;
    return window;
}

QWidget* ShowToolWindow(Tool tool) {
    QWidget* window = LoadToolWindow(tool);
    // Brought forward to be worked in: its messages are its own from now (its activation, which may
    // come later, says the same).
    GLOBAL.MessageTitle = registry().messageTitles[IndexOf(tool)];
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

void DestroyToolWindows() {
    for (QPointer<QWidget>& window : registry().windows) {
        // delete, not close(): a close event would run the tool's own closing handler.
        delete window.data();
        window.clear();
    }
}

}  // namespace kaw::shell
