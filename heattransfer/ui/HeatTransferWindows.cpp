#include "heattransfer/ui/HeatTransferWindows.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/CalculatorFrame.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/ZORO_AnnulusInput.h"
#include "heattransfer/ui/ZORO_ParallelPlateForm.h"
#include "heattransfer/ui/ZORO_HeatGraph.h"
#include "heattransfer/ui/ZORO_HelpForm.h"
#include "heattransfer/ui/ZORO_Launcher.h"
#include "heattransfer/ui/ZORO_PrintSetup.h"
#include "heattransfer/ui/ZORO_TubeAngleInput.h"
#include "heattransfer/ui/ZORO_Velocity.h"
#include "shell/ui/ToolRegistry.h"

#include <QApplication>
#include <QPointer>

#include <array>

namespace kaw::heattransfer {

namespace {
struct Windows {
    std::array<CalculatorFactory, kCalculatorCount> factories;
    std::array<QPointer<CalculatorFrame>, kCalculatorCount> calculators;
    QPointer<ZORO_PrintSetup> printSetup;
    QPointer<ZORO_HelpForm> help;
    QPointer<ZORO_HeatGraph> graph;
    QPointer<ZORO_Velocity> velocity;
};
Windows& W() {
    static Windows windows;
    return windows;
}
size_t Slot(Calculator c) {
    const int i = static_cast<int>(c);
    if (i < 0 || i >= kCalculatorCount) throw RunTimeError::SubscriptOutOfRange();
    return static_cast<size_t>(i);
}
void Destroy(QWidget* w) {
    if (!w) return;
    w->hide();
    delete w;
}
}  // namespace

void RegisterCalculator(Calculator calculator, CalculatorFactory factory) {
    W().factories[Slot(calculator)] = std::move(factory);
    if (ZORO_Launcher* menu = LauncherWindow()) menu->UpdateCalculatorButtons();
}

bool IsCalculatorRegistered(Calculator calculator) { return static_cast<bool>(W().factories[Slot(calculator)]); }

QString CalculatorWindowName(Calculator calculator) {
    static const char* kNames[] = {"ZORO_Condensation", "ZORO_ForConEx", "ZORO_ForConv1", "ZORO_FreeConv"};
    return QString::fromLatin1(kNames[Slot(calculator)]);
}

CalculatorFrame* CalculatorWindow(Calculator calculator) { return W().calculators[Slot(calculator)].data(); }

CalculatorFrame* ShowCalculator(Calculator calculator) {
    QPointer<CalculatorFrame>& slot = W().calculators[Slot(calculator)];
    if (!slot) {
        const CalculatorFactory& factory = W().factories[Slot(calculator)];
        if (!factory) return nullptr;
        slot = factory();
        if (!slot) return nullptr;
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.data();
}

void UnloadCalculator(Calculator calculator) {
    QPointer<CalculatorFrame>& slot = W().calculators[Slot(calculator)];
    CalculatorFrame* w = slot.data();
    slot = nullptr;
    Destroy(w);
}

ZORO_Launcher* LauncherWindow() { return qobject_cast<ZORO_Launcher*>(shell::ToolWindow(shell::Tool::HeatTransfer)); }

void ShowLauncher() {
    try {
        shell::ShowToolWindow(shell::Tool::HeatTransfer);
    } catch (const std::exception&) {
    }
}

ZORO_PrintSetup& PrintSetup() {
    if (!W().printSetup) {
        W().printSetup = new ZORO_PrintSetup;
        // The tool's windows have no owner: they go when the program ends.
        static const bool hooked = [] {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { UnloadHeatTransferWindows(); });
            return true;
        }();
        (void)hooked;
    }
    return *W().printSetup;
}

void ShowPrintSetup(int mode) {
    HT.PrintMode = mode;
    ZORO_PrintSetup& dialog = PrintSetup();
    dialog.Form_Activate();
    RunModal(dialog);
}

void ShowHelpViewer(const QString& caption, const QString& text, bool modal) {
    HT.HelpCaption = caption;
    HT.HelpText = text;
    if (W().help && W().help->isVisible()) {
        // Already open from a reference: it keeps its first text; the modal showing fails quietly.
        W().help->raise();
        return;
    }
    delete W().help.data();
    W().help = new ZORO_HelpForm;
    if (modal) {
        RunModal(*W().help);
        delete W().help.data();
    } else {
        W().help->setAttribute(Qt::WA_DeleteOnClose);
        W().help->show();
    }
}

QWidget* HelpViewerWindow() { return W().help.data(); }

void ShowHeatGraph() {
    UnloadHeatGraph();
    W().graph = new ZORO_HeatGraph;
    W().graph->setAttribute(Qt::WA_DeleteOnClose);
    W().graph->show();
}

void UnloadHeatGraph() {
    ZORO_HeatGraph* g = W().graph.data();
    W().graph = nullptr;
    Destroy(g);
}

ZORO_HeatGraph* HeatGraphWindow() { return W().graph.data(); }

void ShowAnnulusInput(CalculatorFrame& caller) {
    ZORO_AnnulusInput dialog(caller);
    RunModal(dialog);
}

void ShowParallelPlateInput(CalculatorFrame& caller) {
    ZORO_ParallelPlateForm dialog(caller);
    RunModal(dialog);
}

void ShowTubeAngleInput() {
    ZORO_TubeAngleInput dialog;
    RunModal(dialog);
}

ZORO_Velocity& VelocityHelp() {
    if (!W().velocity) W().velocity = new ZORO_Velocity;
    return *W().velocity;
}

void ShowVelocityHelp(QLineEdit* velocityBox) {
    ZORO_Velocity* dialog = &VelocityHelp();
    dialog->SetOpener(velocityBox);
    RunModal(*dialog);
    // Closing with the close box discards the dialog; Use and Cancel only hide it.
    if (W().velocity && W().velocity->Discarded()) {
        delete W().velocity.data();
        W().velocity = nullptr;
    }
}

QWidget* VelocityHelpWindow() { return W().velocity.data(); }

void UnloadHeatTransferWindows() {
    UnloadHeatGraph();
    for (int i = 0; i < kCalculatorCount; ++i) UnloadCalculator(static_cast<Calculator>(i));
    Destroy(W().help.data());
    Destroy(W().velocity.data());
    Destroy(W().printSetup.data());
}

}  // namespace kaw::heattransfer
