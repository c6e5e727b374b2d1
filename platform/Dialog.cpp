#include "platform/Dialog.h"

#include <QKeyEvent>
#include <QPushButton>

namespace kaw::platform {
namespace {

bool Pressable(const QPushButton* button) { return button && button->isVisible() && button->isEnabled(); }

bool IsEnter(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    return held == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

}  // namespace

Dialog::Dialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void Dialog::SetDefaultButton(QPushButton* button) {
    if (default_ && default_ != button) default_->setDefault(false);
    default_ = button;
    if (button) button->setDefault(true);
}

void Dialog::SetCancelButton(QPushButton* button) { cancel_ = button; }

// A key reaches the dialog only when the focused control and those that hold it left it alone.
void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        if (Pressable(cancel_)) cancel_->click();
        event->accept();
        return;
    }
    if (IsEnter(event)) {
        // A focused push button that does not press itself on Enter (one that is not auto-default)
        // passes the key on: it is still the button Enter is meant for.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->window() == this && Pressable(focused)) {
            focused->click();
        } else if (Pressable(default_)) {
            default_->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kaw::platform
