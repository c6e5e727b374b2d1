/*
 * Builds the menu window from a table of four calculators and passes control to the one chosen.
 * Loading copies the instruction texts into the shared block HT, enables the buttons of registered
 * calculators and loads the print set-up. A button click goes to OpenCalculator, which unloads the
 * other calculators, shows the chosen one and hides this window. The menu items open the font
 * set-up, the help viewer and the about box, and the viewer takes its text from HT.
 */
#include "heattransfer/ui/ZORO_Launcher.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/HeatTransferWindows.h"
#include "heattransfer/ui/ZORO_AboutForm.h"
#include "platform/BusyCursor.h"
#include "shell/FixedTexts.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaw::heattransfer {

namespace {
struct ButtonSpec {
    const char* name;
    const char* caption;
    Calculator calculator;
};
// The row number is both the position on screen and the index into buttons_. A fifth row would
// also need a larger buttons_ array and a higher limit in the two loops that run to 4.
constexpr ButtonSpec kButtons[] = {
    {"CondButton", "&Condensation", Calculator::Condensation},
    {"FCExternalButton", "Forced Convection: &External Flow", Calculator::ExternalFlow},
    {"FCInternalButton", "Forced Convection: &Internal Flow", Calculator::InternalFlow},
    {"NatlConvectionButton", "&Natural Convection", Calculator::FreeConvection},
};

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QFrame* DecorativeLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
}  // namespace

ZORO_Launcher::ZORO_Launcher() {
    setObjectName(QStringLiteral("ZORO_Launcher"));
    setWindowTitle(QStringLiteral("Heat Transfer Coefficient Calculator"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    connect(MenuItem(file, "Exit", QStringLiteral("E&xit")), &QAction::triggered, this, &ZORO_Launcher::Exit_Click);
    QMenu* print = menuBar()->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("Print"));
    connect(MenuItem(print, "DefineFont", QStringLiteral("&Font Setup...")), &QAction::triggered, this, &ZORO_Launcher::DefineFont_Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    connect(MenuItem(help, "Instructions", QStringLiteral("&Instructions...")), &QAction::triggered, this,
            &ZORO_Launcher::Instructions_Click);
    connect(MenuItem(help, "About", QStringLiteral("&About...")), &QAction::triggered, this, &ZORO_Launcher::About_Click);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(DecorativeLine(central));
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(QString::fromLatin1(kButtons[i].caption), central);
        buttons_[i]->setObjectName(QString::fromLatin1(kButtons[i].name));
        layout->addWidget(buttons_[i]);
        if (i == 1) layout->addWidget(DecorativeLine(central));
        // The lambda runs long after the loop has ended, so it holds its own copy of the
        // calculator.
        const Calculator c = kButtons[i].calculator;
        connect(buttons_[i], &QPushButton::clicked, this, [this, c] { OpenCalculator(c); });
    }
    layout->addWidget(DecorativeLine(central));
    setCentralWidget(central);
    Form_Load();
}

ZORO_Launcher::~ZORO_Launcher() = default;

// Runs last in the constructor because it needs the finished buttons. An exception skips the
// remaining steps but does not leave the constructor, so the window still comes up.
void ZORO_Launcher::Form_Load() {
    try {
        shell::TrimSystemMenu(this);
        shell::GLOBAL.RunningCompiled = true;
        platform::BusyCursor busy;
        const shell::HeatTransferInstructions texts = shell::BuildHeatTransferInstructions();
        HT.MenuInstructions = texts.MenuInstructions;
        HT.InternalFlowInstructions = texts.InternalFlowInstructions;
        HT.ExternalFlowInstructions = texts.ExternalFlowInstructions;
        HT.FreeConvectionInstructions = texts.FreeConvectionInstructions;
        HT.CondensationInstructions = texts.CondensationInstructions;
        UpdateCalculatorButtons();
        resize(width(), 200);  // 3000 twips
        adjustSize();
        // Centring depends on the window's size, so it follows the sizing.
        CentreOnScreen(this);
        // The set-up form picks a printer font while it loads and stores it in HT.PrinterFontName,
        // so printouts have a face even if the user never opens the set-up.
        PrintSetup();  // loaded once, hidden
    } catch (const std::exception&) {
    }
}

void ZORO_Launcher::UpdateCalculatorButtons() {
    for (int i = 0; i < 4; ++i) {
        const bool built = IsCalculatorRegistered(kButtons[i].calculator);
        buttons_[i]->setEnabled(built);
        // An empty string removes the tip, so calling this again after a calculator has been
        // registered leaves no stale text.
        buttons_[i]->setToolTip(built ? QString() : QStringLiteral("not in this build"));
    }
}

// The one-calculator rule: unload the other three, show the chosen one, hide the menu.
void ZORO_Launcher::OpenCalculator(Calculator chosen) {
    // Casting the counter relies on the Calculator values running from 0 to kCalculatorCount - 1
    // without gaps.
    for (int i = 0; i < kCalculatorCount; ++i) {
        const auto other = static_cast<Calculator>(i);
        if (other == chosen) continue;
        // The try block sits inside the loop so that one failed unload does not keep the others
        // from being unloaded.
        try {
            UnloadCalculator(other);
        } catch (const std::exception&) {
        }
    }
    // Qt keeps override cursors on a stack, so this push needs exactly one restore. When the
    // calculator is shown, its activation does it; when ShowCalculator returns false or throws, it
    // is done below. A missing restore would leave the wait cursor on for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);  // the calculator's activation restores it
    try {
        if (!ShowCalculator(chosen)) QApplication::restoreOverrideCursor();
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
    }
    hide();
}

// These four do what a click on the matching button does, for callers in code; the buttons
// themselves are connected straight to OpenCalculator.
void ZORO_Launcher::CondButton_Click() { OpenCalculator(Calculator::Condensation); }
void ZORO_Launcher::FCExternalButton_Click() { OpenCalculator(Calculator::ExternalFlow); }
void ZORO_Launcher::FCInternalButton_Click() { OpenCalculator(Calculator::InternalFlow); }
void ZORO_Launcher::NatlConvectionButton_Click() { OpenCalculator(Calculator::FreeConvection); }

void ZORO_Launcher::DefineFont_Click() {
    // Mode 0 is the one in which the set-up form disables its section check boxes, so only the
    // font is left to choose.
    try {
        ShowPrintSetup(0);
    } catch (const std::exception&) {
    }
}

void ZORO_Launcher::Instructions_Click() {
    // Both fields are set before the viewer opens, because the help form reads its caption and
    // text from HT while it is being constructed.
    HT.HelpText = HT.MenuInstructions;
    HT.HelpCaption = QStringLiteral("Heat Transfer Coefficient Calculator Help");
    ShowHelpViewer(HT.HelpCaption, HT.HelpText, true);
}

void ZORO_Launcher::About_Click() {
    try {
        // The dialog lives on the stack, so it must be run modally: it is destroyed as soon as
        // this block ends.
        ZORO_AboutForm about(this);
        RunModal(about);
    } catch (const std::exception&) {
    }
}

void ZORO_Launcher::Exit_Click() { close(); }

}  // namespace kaw::heattransfer
