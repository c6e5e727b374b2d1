#pragma once
// The eight tools of the launcher and their windows.
//
// Each tool registers one factory for its tile; the factory creates the tool's main window, whose
// constructor is its load: it fills the controls with their defaults and sets what the tool sets
// (RunningCompiled, MessageTitle). The registry keeps the one program-wide instance of each tool
// window: created on first use, shown modeless and without owner, brought forward while it is
// open, destroyed when it is closed (so the next use starts again from the defaults).
//
// Each tool's messages carry its own title. The title a tool's load leaves in GLOBAL.MessageTitle
// is kept as the tool's (a tool whose load sets none carries the product name), and
// GLOBAL.MessageTitle follows the active window from then on: a tool's window, a window it owns,
// or a window without owner shown while the tool was being worked in. So the tool loaded last
// does not name the messages of the others.
//
// Every tool is registered in one place, kaw::app::RegisterBuiltTools() (app/RegisterTools.cpp),
// with one line, for example
//     RegisterTool(Tool::UnitConverter, [] { return new units::UnitCnvt_MainForm; });
// A tile whose tool is not registered is shown disabled by the launcher.
#include <QString>
#include <functional>

class QWidget;

namespace kaw::shell {

// The tools by launcher tile index.
enum class Tool : int {
    CompressiblePipeSizing = 0,    // CPSU_PipeForm
    FrictionFactor = 1,            // FrictionForm
    HeatTransfer = 2,              // ZORO_Launcher
    IncompressiblePipeSizing = 3,  // PSU_PipeForm
    FlowMeter = 4,                 // ZIDForm
    Reynolds = 5,                  // ReynoldsForm
    FlowMap = 6,                   // FlowMap_form
    UnitConverter = 7,             // UnitCnvt_MainForm
};
inline constexpr int kToolCount = 8;

// Creates a new, not yet shown, top-level window of the tool (no parent). It may throw
// kaw::RunTimeError (or another std::exception) when the window cannot be loaded.
using ToolFactory = std::function<QWidget*()>;

// Registers (or replaces) the factory of a tool. An empty factory unregisters it.
void RegisterTool(Tool tool, ToolFactory factory);
void UnregisterTool(Tool tool);
bool IsToolAvailable(Tool tool);

// The caption of the tool's launcher tile ("Friction Factor Calculator", ...), and the
// objectName of its window ("FrictionForm", ...).
QString ToolCaption(Tool tool);
QString ToolWindowName(Tool tool);

// The tool's window while it is loaded (shown or hidden), else nullptr.
QWidget* ToolWindow(Tool tool);

// Loads the tool's window without showing it when it is not loaded (as the windows whose
// expression evaluator another tool needs are loaded hidden) and returns it. Throws
// kaw::RunTimeError when the tool is not available or its factory gives no window; other
// failures of the factory come through as they are.
QWidget* LoadToolWindow(Tool tool);

// Shows the tool's window modeless and without owner, loading it first when needed, and brings
// it to the front (a minimised window is restored); the tool's title becomes the message title.
// Throws as LoadToolWindow.
QWidget* ShowToolWindow(Tool tool);

// Destroys every loaded tool window at once, without close events: their own closing steps do
// not run and nothing is asked. Used when the program ends.
void DestroyToolWindows();

}  // namespace kaw::shell
