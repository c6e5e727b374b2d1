#include "platform/AltChords.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>

#include <utility>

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

// The access keys the window's menu bar holds: the marked letters of its titles shown (a greyed
// title among them: its letter is the menu's).
QList<QKeySequence> MenuTitleKeys(const QWidget* window) {
    QList<QKeySequence> keys;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() != window || bar->isHidden()) continue;
        for (const QAction* title : bar->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(title->text());
            if (title->isVisible() && !key.isEmpty()) keys << key;
        }
    }
    return keys;
}

// Takes the mark off each caption of the window's controls whose access key a menu title holds.
void GiveTheKeysToTheMenus(QWidget* window) {
    if (!window) return;
    const QList<QKeySequence> held = MenuTitleKeys(window);
    if (held.isEmpty()) return;
    const auto taken = [&held](const QString& caption) {
        if (!caption.contains(u'&')) return false;
        const QKeySequence key = QKeySequence::mnemonic(caption);
        return !key.isEmpty() && held.contains(key);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window) continue;  // a dialog of the window has its own keys
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (taken(button->text())) button->setText(WithoutAccessKeyMark(button->text()));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label takes a key only for the control it names.
            if (label->buddy() && taken(label->text())) label->setText(WithoutAccessKeyMark(label->text()));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (taken(group->title())) group->setTitle(WithoutAccessKeyMark(group->title()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (taken(tabs->tabText(i))) tabs->setTabText(i, WithoutAccessKeyMark(tabs->tabText(i)));
        }
    }
}

class MenuKeyKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Qt asks the focused control whether it takes the key before it looks the key up
            // among the shortcuts: the window is put right first, so the menu's key holds even
            // where a caption changed since the window last laid itself out.
            if (IsAltChord(static_cast<QKeyEvent*>(event)->modifiers())) {
                GiveTheKeysToTheMenus(QApplication::activeWindow());
                if (receiver->isWidgetType()) GiveTheKeysToTheMenus(static_cast<QWidget*>(receiver)->window());
            }
            break;
        case QEvent::Show:
            if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow())
                GiveTheKeysToTheMenus(static_cast<QWidget*>(receiver));
            break;
        case QEvent::LayoutRequest:
            // A caption set anew or a control shown asks its window's layout again; the window is
            // looked at once after the requests of this round.
            if (receiver->isWidgetType()) Later(static_cast<QWidget*>(receiver)->window());
            break;
        default: break;
        }
        return false;
    }

private:
    void Later(QWidget* window) {
        if (pending_.contains(window)) return;
        const bool first = pending_.isEmpty();
        pending_ << window;
        if (first) QMetaObject::invokeMethod(this, [this] { Apply(); }, Qt::QueuedConnection);
    }
    void Apply() {
        const QList<QPointer<QWidget>> windows = std::exchange(pending_, {});
        for (const QPointer<QWidget>& window : windows) GiveTheKeysToTheMenus(window);
    }

    QList<QPointer<QWidget>> pending_;
};

}  // namespace

QString WithoutAccessKeyMark(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            plain += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            plain += QStringLiteral("&&");
            ++i;
        }
    }
    return plain;
}

void GiveMenuTitlesTheirAccessKeys() {
    static QPointer<MenuKeyKeeper> keeper;
    if (keeper || !qApp) return;
    keeper = new MenuKeyKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void StopAltChordsTyping() {
    static QPointer<AltChordStopper> stopper;
    if (stopper || !qApp) return;
    stopper = new AltChordStopper(qApp);
    qApp->installEventFilter(stopper);
}

}  // namespace kaw::platform
