#include "shell/ui/ToolRegistry.h"

#include "core/RunTimeError.h"

#include <QPointer>
#include <QWidget>
#include <array>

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
};

Registry& registry() {
    static Registry r;
    return r;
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
    QWidget* window = r.factories[index]();
    if (!window) throw RunTimeError(91, "The tool window could not be created.");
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
