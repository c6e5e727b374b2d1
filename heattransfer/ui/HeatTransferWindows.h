#pragma once
// The windows of the heat-transfer tool and how they reach one another. The menu (ZORO_Launcher,
// launcher tile 2) opens one calculator at a time; the calculators register themselves here from
// app/RegisterTools.cpp:
//
//     heattransfer::RegisterCalculator(heattransfer::Calculator::Condensation,
//                                      [] { return new ZORO_Condensation; });
//
// which enables the calculator's button on the menu. Every window exchanges its values through
// the block HT (heattransfer/HeatTransferBlock.h). Each calculator has one instance: created when
// first shown, hidden (not destroyed) by its return to the menu, destroyed when another
// calculator is chosen from the menu.
#include <QString>

#include <functional>

class QDialog;
class QLineEdit;
class QWidget;

namespace kaw::heattransfer {

class CalculatorFrame;
class ZORO_HeatGraph;
class ZORO_Launcher;
class ZORO_PrintSetup;
class ZORO_Velocity;

enum class Calculator : int { Condensation = 0, ExternalFlow = 1, InternalFlow = 2, FreeConvection = 3 };
inline constexpr int kCalculatorCount = 4;

using CalculatorFactory = std::function<CalculatorFrame*()>;
void RegisterCalculator(Calculator calculator, CalculatorFactory factory);
bool IsCalculatorRegistered(Calculator calculator);
// The objectName of a calculator's window ("ZORO_Condensation", "ZORO_ForConEx", "ZORO_ForConv1",
// "ZORO_FreeConv").
QString CalculatorWindowName(Calculator calculator);

// The calculator's window while it is loaded, else null.
CalculatorFrame* CalculatorWindow(Calculator calculator);
// Loads the calculator when needed and shows it modeless (null when it is not registered).
CalculatorFrame* ShowCalculator(Calculator calculator);
// Destroys the calculator's window when it is loaded; nothing otherwise.
void UnloadCalculator(Calculator calculator);

// The heat-transfer menu: the window of launcher tile 2 while it is loaded, and showing it again
// (loading it afresh when it was closed).
ZORO_Launcher* LauncherWindow();
void ShowLauncher();

// The print set-up: loaded once, hidden (the menu's load does it), then only shown and hidden.
ZORO_PrintSetup& PrintSetup();
// Shows the print set-up modally for the mode (0 font set-up, 1 print); PrintMode holds the mode
// afterwards (3 after Cancel).
void ShowPrintSetup(int mode);

// The help and reference viewer with the caption and text (HelpCaption, HelpText are set first).
void ShowHelpViewer(const QString& caption, const QString& text, bool modal);
QWidget* HelpViewerWindow();

// The coefficient graph: loaded afresh from the block at every showing, modeless.
void ShowHeatGraph();
void UnloadHeatGraph();
ZORO_HeatGraph* HeatGraphWindow();

// The geometry dialogs and the velocity help, modal. The annulus dialog's Use writes the
// hydraulic diameter into the caller's InputCharLength (in inches) and selects inches in its
// CharLenghtUnitsConverter; the velocity help's Use writes the velocity (ft/sec) as text into the
// opener's velocity box.
void ShowAnnulusInput(CalculatorFrame& caller);
// The parallel-plate dialog, the same way: twice the separation into the caller's InputCharLength.
void ShowParallelPlateInput(CalculatorFrame& caller);
void ShowTubeAngleInput();
void ShowVelocityHelp(QLineEdit* velocityBox);
// The velocity help, loaded when it is not (its first loading empties FlowVelocityValue): the
// internal-flow calculator writes its velocity into TXT_Flow[0] before showing it.
ZORO_Velocity& VelocityHelp();
QWidget* VelocityHelpWindow();

// Destroys every window of the tool (the menu excepted: the launcher's registry owns it), so
// tests start clean; it also runs when the program ends.
void UnloadHeatTransferWindows();

}  // namespace kaw::heattransfer
