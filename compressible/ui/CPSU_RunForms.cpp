#include "compressible/ui/CPSU_RunForms.h"

#include "platform/RunWindow.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kaw::compressible {

using shell::GLOBAL;

namespace {
constexpr const char* kGuardReady = "OK";
constexpr const char* kGuardLocalIteration = "LocalIteration";
}  // namespace

// ---------------------------------------------------------------------------------------------
// Run window

CPSU_CancelForm::CPSU_CancelForm(std::function<void()> run, QWidget* parent)
    : platform::Dialog(parent), run_(std::move(run)) {
    setObjectName(QStringLiteral("CPSU_CancelForm"));
    setWindowTitle(QStringLiteral("Calculating..."));
    setWindowModality(Qt::ApplicationModal);
    // The run's messages belong to the tool's window, which gets the focus back when this closes.
    new platform::RunWindowHome(this, parent);
    BTN_Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    BTN_Cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    LBL_ActivateControl = new QLabel(QString::fromLatin1(kGuardReady), this);
    LBL_ActivateControl->setObjectName(QStringLiteral("LBL_ActivateControl"));
    LBL_ActivateControl->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BTN_Cancel);
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    GLOBAL.CancelFlag = 0;
    shell::CenterForm(this);
}

void CPSU_CancelForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first showing starts the run once; a showing after the incomplete-convergence dialog
    // only puts the guard back.
    if (LBL_ActivateControl->text() != QLatin1String(kGuardReady)) {
        LBL_ActivateControl->setText(QString::fromLatin1(kGuardReady));
        return;
    }
    if (started_) return;
    started_ = true;
    // The run starts once the window is on screen, from the modal loop.
    QTimer::singleShot(0, this, [this] { Start(); });
}

void CPSU_CancelForm::Start() {
    running_ = true;
    try {
        run_();
    } catch (const std::exception& e) {
        failure_ = QString::fromLocal8Bit(e.what());
        if (failure_.isEmpty()) failure_ = QStringLiteral("Run-time error");
    }
    running_ = false;
    if (!finished_) RunFinished();  // a run that ended without saying so still closes its window
}

void CPSU_CancelForm::BTN_Cancel_Click() {
    GLOBAL.CancelFlag = -1;
    LBL_ActivateControl->setText(QString::fromLatin1(kGuardReady));
}

void CPSU_CancelForm::RunFinished() {
    finished_ = true;
    LBL_ActivateControl->setText(QString::fromLatin1(kGuardReady));
    done(QDialog::Accepted);
}

void CPSU_CancelForm::reject() {
    if (!finished_) {
        BTN_Cancel_Click();
        return;
    }
    QDialog::reject();
}

void CPSU_CancelForm::closeEvent(QCloseEvent* event) {
    if (!finished_) {
        // The close box is Cancel: the solver ends the run and closes the window itself.
        BTN_Cancel_Click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Incomplete-convergence dialog

CPSU_IncompleteConvergenceForm::CPSU_IncompleteConvergenceForm(const IncompleteConvergenceReport& report, QWidget* parent)
    : platform::Dialog(parent) {
    setObjectName(QStringLiteral("CPSU_IncompleteConvergenceForm"));
    setWindowTitle(QStringLiteral("Incomplete Convergence"));
    setModal(true);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    LBL_ErrorTitle = label("LBL_ErrorTitle", QStringLiteral("Incomplete Local Convergence Occurred"));
    QFont bold = LBL_ErrorTitle->font();
    bold.setBold(true);
    LBL_ErrorTitle->setFont(bold);
    LBL_Property = label("LBL_Property", report.propertyCaption);
    LBL_Error = label("LBL_Error", report.errorCaption);
    LBL_Tolerance = label("LBL_Tolerance", report.toleranceCaption);
    Label1 = label("Label1", QStringLiteral(
        "During the solution process, the Compressible Zudo Zarizi Vidazuz calculates conditions and fluid properties by "
        "performing local iterations.  Occasionally during these iterations the values are unable to completely converge "
        "to the strict tolerances set internally.  When this occurs, this message will appear allowing you to ignore the "
        "problem and continue or to stop the calculations.  If the Auto Detect option is chosen, the Compressible Zudo "
        "Zarizi Vidazuz will try to automatically determine if the local iteration has stopped converging and will "
        "display this message."));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(QFontMetrics(Label1->font()).horizontalAdvance(QString(60, u'x')));
    CHK_AutoDetect = new QCheckBox(QStringLiteral("&Automatically detect incomplete local convergence (recommended)"), this);
    CHK_AutoDetect->setObjectName(QStringLiteral("CHK_AutoDetect"));
    CHK_AutoDetect->setChecked(true);
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    BTN_IgnoreContinue = button("BTN_IgnoreContinue", "&Ignore This Time");
    BTN_StopSolver = button("BTN_StopSolver", "&Stop Solver");
    BTN_AlwaysIgnore = button("BTN_AlwaysIgnore", "Ignore &Always");
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_ErrorTitle, LBL_Property, LBL_Error, LBL_Tolerance, Label1, CHK_AutoDetect})
        layout->addWidget(w);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTN_IgnoreContinue);
    buttons->addWidget(BTN_StopSolver);
    buttons->addWidget(BTN_AlwaysIgnore);
    layout->addLayout(buttons);
    connect(BTN_IgnoreContinue, &QPushButton::clicked, this, [this] { Close(IncompleteConvergenceButton::IgnoreThisTime); });
    connect(BTN_StopSolver, &QPushButton::clicked, this, [this] { Close(IncompleteConvergenceButton::StopSolver); });
    connect(BTN_AlwaysIgnore, &QPushButton::clicked, this, [this] { Close(IncompleteConvergenceButton::IgnoreAlways); });
    connect(CHK_AutoDetect, &QCheckBox::clicked, this, [this](bool checked) { answer_.autoDetect = checked; });
    // A quarter of the way higher than the vertical centre.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + int(0.75 * (s.height() - height()) / 2));
    }
}

void CPSU_IncompleteConvergenceForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    BTN_IgnoreContinue->setFocus(Qt::OtherFocusReason);
}

void CPSU_IncompleteConvergenceForm::Close(IncompleteConvergenceButton button) {
    answer_.button = button;
    accept();
}

void CPSU_IncompleteConvergenceForm::reject() { Close(IncompleteConvergenceButton::IgnoreThisTime); }

// ---------------------------------------------------------------------------------------------
// Host

IncompleteConvergenceAnswer CpsuRunHost::ShowIncompleteConvergence(const IncompleteConvergenceReport& report) {
    if (form_) form_->LBL_ActivateControl->setText(QString::fromLatin1(kGuardLocalIteration));
    CPSU_IncompleteConvergenceForm dialog(report, form_ ? static_cast<QWidget*>(form_) : parent_);
    dialog.exec();
    if (form_) form_->LBL_ActivateControl->setText(QString::fromLatin1(kGuardReady));
    return dialog.Answer();
}

void CpsuRunHost::RunFinished() {
    if (form_) form_->RunFinished();
}

}  // namespace kaw::compressible
