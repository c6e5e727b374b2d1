#include "app/testing/AltKeyProbe.h"

#include "app/testing/LayoutChecks.h"
#include "platform/testing/MessageRecorder.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace kaw::app::testing {
namespace {

// The letter key of an Alt+letter key sequence (an access key, a shortcut); 0 for any other.
int AltLetter(const QKeySequence& sequence) {
    if (sequence.count() != 1) return 0;
    const QKeyCombination chord = sequence[0];
    const int key = chord.key();
    return chord.keyboardModifiers() == Qt::AltModifier && key >= Qt::Key_A && key <= Qt::Key_Z ? key : 0;
}

int AccessLetter(const QString& text) { return AltLetter(QKeySequence::mnemonic(text)); }

QList<QWidget*> ShownTopLevels() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out << w;
    return out;
}

}  // namespace

namespace {

// One access key or Alt+letter shortcut of a window: its letter, what holds it (a control, a
// menu title, a shortcut), whether it acts now (held by an enabled control shown now) and whether
// it is a title of the window's menu bar.
struct HeldKey {
    int letter;
    QString holder;
    bool live;
    bool menuTitle;
};

// Every access key and Alt+letter shortcut of the window, those of greyed and hidden controls
// among them, as Qt grabs them (see AltKeyProbe.h).
QList<HeldKey> HeldKeysOf(const QWidget* window) {
    QList<HeldKey> keys;
    const auto note = [&keys](int letter, const QString& holder, bool live, bool menuTitle = false) {
        if (letter) keys.append({letter, holder, live, menuTitle});
    };
    const auto live = [](const QWidget* w) { return w->isVisible() && w->isEnabled(); };
    const auto named = [](const QObject* o, const QString& text) {
        return ControlName(o) + QStringLiteral(" \"") + text + u'"';
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window) continue;  // a dialog of the window has its own keys
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            note(AltLetter(button->shortcut()), named(w, button->text()), live(w));
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->buddy()) note(AccessLetter(label->text()), named(w, label->text()), live(w));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            note(AccessLetter(group->title()), named(w, group->title()), live(w));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(AccessLetter(tabs->tabText(i)), named(w, tabs->tabText(i)),
                     live(w) && tabs->isTabEnabled(i) && tabs->isTabVisible(i));
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (const QAction* a : bar->actions())
                note(AccessLetter(a->text()), QStringLiteral("the menu \"") + a->text() + u'"',
                     live(w) && a->isEnabled() && a->isVisible(), /*menuTitle=*/!w->isHidden() && a->isVisible());
        }
    }
    for (const QAction* a : window->findChildren<QAction*>())
        for (const QKeySequence& s : a->shortcuts())
            note(AltLetter(s), named(a, a->text()) + QStringLiteral(" (") + s.toString() + u')', a->isEnabled() && a->isVisible());
    for (const QShortcut* s : window->findChildren<QShortcut*>())
        note(AltLetter(s->key()), ControlName(s) + QStringLiteral(" (") + s->key().toString() + u')', s->isEnabled());
    return keys;
}

}  // namespace

AccessKeys AccessKeysOf(const QWidget* window) {
    AccessKeys keys;
    for (const HeldKey& key : HeldKeysOf(window)) (key.live ? keys.taken : keys.greyed).insert(key.letter);
    keys.greyed -= keys.taken;
    return keys;
}

QStringList MenuKeysShared(const QWidget* window) {
    QStringList shared;
    const QList<HeldKey> keys = HeldKeysOf(window);
    for (const HeldKey& title : keys) {
        if (!title.menuTitle) continue;
        for (const HeldKey& other : keys)
            if (other.letter == title.letter && &other != &title)
                shared << QStringLiteral("Alt+%1: %2 and %3").arg(QChar(title.letter), title.holder, other.holder);
    }
    return shared;
}

namespace {

// A control of the window a person can type into or choose from: shown, enabled, taking the focus.
bool Usable(const QWidget* control, const QWidget* window) {
    return control && control->window() == window && control->isVisible() && control->isEnabled() &&
           control->focusPolicy() != Qt::NoFocus;
}

// The first control of the window, in its focus order from the focused control, that `fits`.
template <typename Control, typename Fits>
Control* FirstInFocusOrder(QWidget* window, Fits fits) {
    QWidget* start = window->focusWidget() ? window->focusWidget() : window;
    QWidget* w = start;
    do {
        if (auto* control = qobject_cast<Control*>(w); control && fits(control)) return control;
        w = w->nextInFocusChain();
    } while (w && w != start);
    return nullptr;
}

}  // namespace

QLineEdit* TypingBox(QWidget* window) {
    return FirstInFocusOrder<QLineEdit>(window, [window](QLineEdit* box) {
        return Usable(box, window) && !box->isReadOnly() && !qobject_cast<QComboBox*>(box->parentWidget()) &&
               !qobject_cast<QAbstractSpinBox*>(box->parentWidget());
    });
}

QComboBox* ChoiceList(QWidget* window) {
    return FirstInFocusOrder<QComboBox>(
        window, [window](QComboBox* list) { return Usable(list, window) && !list->isEditable() && list->count() > 1; });
}

QStringList AltKeyProbe::SharedMenuKeys(const QWidget* window, const QString& where) {
    const QList<QMenuBar*> bars = window->findChildren<QMenuBar*>();
    const bool menus = std::any_of(bars.begin(), bars.end(), [window](const QMenuBar* bar) { return bar->window() == window; });
    if (menus) menusChecked_.insert(ControlName(window) + QStringLiteral(" \"") + window->windowTitle() + u'"');
    windowsWithMenus = int(menusChecked_.size());
    QStringList fresh;
    for (const QString& pair : MenuKeysShared(window)) {
        const QString key = ControlName(window) + u' ' + window->windowTitle() + u' ' + pair;
        if (sharedReported_.contains(key)) continue;
        sharedReported_.insert(key);
        fresh << pair;
    }
    if (fresh.isEmpty()) return {};
    return {QStringLiteral("%1: a menu title's access key shared (%2): %3").arg(where).arg(fresh.size()).arg(fresh.join(QStringLiteral("; ")))};
}

QStringList AltKeyProbe::Try(QWidget* window, const QString& where) {
    QStringList faults = SharedMenuKeys(window, where);
    const QPointer<QLineEdit> box(TypingBox(window));
    const QPointer<QComboBox> list(box ? nullptr : ChoiceList(window));
    QWidget* control = box ? static_cast<QWidget*>(box) : list;
    if (!control) {
        withoutControl << ControlName(window);
        return faults;
    }
    ++(box ? windowsWithBox : windowsWithList);
    const QPointer<QWidget> focusBefore(QApplication::focusWidget());
    QApplication::setActiveWindow(window);
    control->setFocus(Qt::MouseFocusReason);
    const QString original = box ? box->text() : QString();
    if (box) {
        box->selectAll();
        QTest::keyClicks(box, original.isEmpty() ? QStringLiteral("1") : original);
    }
    const auto shows = [&] { return box ? box->text() : list->currentText(); };
    const QString held = shows();
    const int heldIndex = list ? list->currentIndex() : -1;

    const AccessKeys keys = AccessKeysOf(window);
    const int pressesBefore = presses;
    QStringList wrong;  // the presses that typed or acted, with what they did
    for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
        if (keys.taken.contains(letter)) {
            ++takenLetters;
            continue;
        }
        ++presses;
        const bool greyed = keys.greyed.contains(letter);
        if (greyed) ++greyedPresses;
        const int shown = messages_.count();
        const QList<QWidget*> windowsBefore = ShownTopLevels();
        // A window the press opens is noted and closed at once: a modal one would hold the press.
        QStringList opened;
        const auto closeNew = [&] {
            for (QWidget* w : ShownTopLevels()) {
                if (windowsBefore.contains(w)) continue;
                opened << ControlName(w);
                if (auto* dialog = qobject_cast<QDialog*>(w)) {
                    dialog->reject();
                } else {
                    w->close();
                }
            }
        };
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, closeNew);
        closer.start();
        QTest::keyClick(control, static_cast<Qt::Key>(letter), Qt::AltModifier);
        QCoreApplication::processEvents();
        closer.stop();
        closeNew();

        const QString chord = QStringLiteral("Alt+") + QChar(letter) + (greyed ? QStringLiteral(" (greyed control's)") : QString());
        if (!box && !list) {
            faults << where + QStringLiteral(": ") + chord + QStringLiteral(" closed the window");
            return faults;
        }
        QStringList did;
        if (shows() != held) did << QStringLiteral("made it \"%1\"").arg(shows());
        for (int i = shown; i < messages_.count(); ++i) did << QStringLiteral("message \"%1\"").arg(messages_.messages()[i].text);
        if (!control->hasFocus()) {
            const QWidget* focus = QApplication::focusWidget();
            did << QStringLiteral("the focus went to ") + (focus ? ControlName(focus) : QStringLiteral("nothing"));
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isDown()) did << QStringLiteral("pressed ") + ControlName(button);
        if (!opened.isEmpty()) did << QStringLiteral("opened ") + opened.join(QStringLiteral(", "));
        if (!window->isVisible()) did << QStringLiteral("the window closed");
        if (did.isEmpty()) continue;
        wrong << chord + u' ' + did.join(QStringLiteral(", "));
        // Each press is judged from the same state.
        if (!window->isVisible()) break;
        QApplication::setActiveWindow(window);
        control->setFocus(Qt::MouseFocusReason);
        if (box && box->text() != held) box->setText(held);
        if (list && list->currentIndex() != heldIndex) list->setCurrentIndex(heldIndex);
    }
    if (!wrong.isEmpty()) {
        faults << QStringLiteral("%1: in %2 showing \"%3\", %4 of the %5 Alt keys pressed typed or acted: %6")
                      .arg(where, ControlName(control), held)
                      .arg(wrong.size())
                      .arg(presses - pressesBefore)
                      .arg(wrong.join(QStringLiteral("; ")));
    }
    if ((!box && !list) || !window->isVisible()) return faults;

    if (box && original.isEmpty()) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    if (focusBefore && focusBefore != control) focusBefore->setFocus(Qt::OtherFocusReason);
    return faults;
}

}  // namespace kaw::app::testing
