#include "shell/ui/NameDialog.h"

#include "shell/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaw::shell {

NameForm::NameForm(QWidget* parent) : platform::Dialog(parent) {
    // Form_Initialize: the dialog starts not cancelled, once per object.
    cancelled_ = false;

    setObjectName(QStringLiteral("NameForm"));
    setWindowTitle(QStringLiteral("New Fluid Name"));
    setModal(true);

    header_ = new QLabel(QStringLiteral("&Fluid Name:"), this);
    header_->setObjectName(QStringLiteral("LBL_Header"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("TXT_Name"));
    name_->setMinimumWidth(280);
    header_->setBuddy(name_);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("BTN_OK"));
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("BTN_Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(name_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, &NameForm::BTN_OK_Click);
    connect(cancel_, &QPushButton::clicked, this, &NameForm::BTN_Cancel_Click);

    // The dialog sees the keys before its controls (a line edit would take Ctrl+K itself).
    name_->installEventFilter(this);
    ok_->installEventFilter(this);
    cancel_->installEventFilter(this);

    // Form_Load: placed across the screen with its middle on the upper third.
    adjustSize();
    CenterFormUpperThird(this);
}

QString NameForm::name() const { return name_->text(); }

void NameForm::setName(const QString& name) { name_->setText(name); }

void NameForm::BTN_OK_Click() {
    // Hidden, not unloaded: the caller reads TXT_Name afterwards. Cancelled stays as it was.
    QDialog::accept();
}

void NameForm::BTN_Cancel_Click() {
    cancelled_ = true;
    QDialog::reject();
}

void NameForm::reject() { BTN_Cancel_Click(); }

void NameForm::Form_Activate() {
    name_->setFocus(Qt::OtherFocusReason);
    name_->setSelection(0, static_cast<int>(name_->text().size()));
}

void NameForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

bool NameForm::Form_KeyDown(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_K && mods == Qt::ControlModifier) {
        StartCalculator();
        return true;
    }
    return false;
}

void NameForm::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyDown(event)) return;
    platform::Dialog::keyPressEvent(event);
}

bool NameForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep the line edit from claiming Ctrl+K as "delete to the end of the line".
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (key->key() == Qt::Key_K && mods == Qt::ControlModifier) {
            event->accept();
            return false;
        }
    } else if (event->type() == QEvent::KeyPress) {
        if (Form_KeyDown(static_cast<const QKeyEvent*>(event))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kaw::shell
