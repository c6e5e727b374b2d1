#include "platform/AltChords.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace kaw::platform {
namespace {

// True when the modifiers make an Alt chord: Alt held, without Ctrl and without the group switch
// (Shift, Meta and the keypad flag may be held with it).
bool IsAltChord(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
           !modifiers.testFlag(Qt::GroupSwitchModifier);
}

// True when the key press is an Alt chord with a text a control would type (a character that is
// no control character: a letter, digit or sign; not Backspace, Tab, Enter or Escape).
bool IsTypedAltChord(const QKeyEvent& key) {
    const QString text = key.text();
    return IsAltChord(key.modifiers()) && !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

// True when the control types the text of a key press it receives: a text box, a spin box, a
// text area, a drop-down list (editable or not).
bool TypesKeyText(const QObject* control) {
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QComboBox*>(control) || qobject_cast<const QTextEdit*>(control) ||
           qobject_cast<const QPlainTextEdit*>(control);
}

class AltChordStopper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsTypedAltChord(*key) || !TypesKeyText(receiver)) return false;
        // Not accepted: Qt hands the press on to the control's parents, up to its window.
        key->ignore();
        return true;
    }
};

}  // namespace

void StopAltChordsTyping() {
    static QPointer<AltChordStopper> stopper;
    if (stopper || !qApp) return;
    stopper = new AltChordStopper(qApp);
    qApp->installEventFilter(stopper);
}

}  // namespace kaw::platform
