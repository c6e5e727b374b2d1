/*
 * Gives dialogs their shared behaviour over Qt widgets: checking typed numbers, switching controls
 * on and off with a matching look, placing windows, finding entries by text, showing messages and
 * unloading forms. SetFrameEnabled walks a container and hands combo boxes and text boxes to their
 * own enable functions, which set colour and pointer through SetBackColour and SetPointer.
 * ValidateTextBoxValue gets its wording from Refusal and reports through a flag the caller owns.
 * The look-ups collect entry texts and pass them to one string-list search. No state is kept here
 * between calls; captions and the help path are read from GLOBAL.
 */
#include "shell/ui/WindowHelpers.h"

#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "platform/Programs.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <cmath>

namespace kaw::shell {
namespace {

using platform::Buttons;
using platform::Icon;

// The disabled look of boxes and the inactive look of labels: the button-face colour.
QColor ButtonFace(const QWidget* w) { return w->palette().color(QPalette::Button); }

// Normal drops the widget's own cursor; otherwise an arrow is forced, so that a box out of use
// does not show a text caret pointer.
void SetPointer(QWidget* w, bool normal) {
    if (normal) w->unsetCursor();
    else w->setCursor(Qt::ArrowCursor);
}

// Returns the refusal text, or an empty string when v is accepted. The lower bound is tested
// first, so a value that breaks both bounds gets the lower bound's message. With lower 0, a v of 0
// passes under kBoundStrict but is refused under kBoundInclusive; a rule with any other number
// matches no test and leaves that side open.
QString Refusal(const QString& name, float v, float lower, long lowerRule, float upper, long upperRule) {
    const QString again = QStringLiteral(" Please enter a new ") + name;
    if (lowerRule == kBoundStrict && v < lower)
        return QStringLiteral("A negative ") + name + QStringLiteral(" is not allowed.") + again +
               QStringLiteral(" that is non-negative.");
    if (lowerRule == kBoundInclusive && v <= lower)
        return QStringLiteral("The ") + name + QStringLiteral(" must be greater than zero.") + again + u'.';
    if (upperRule == kBoundStrict && v > upper)
        return QStringLiteral("A ") + name + QStringLiteral(" greater than ") + SingleToText(upper) +
               QStringLiteral(" is not allowed.") + again + u'.';
    if (upperRule == kBoundInclusive && v >= upper)
        return QStringLiteral("A ") + name + QStringLiteral(" greater or equal to ") + SingleToText(upper) +
               QStringLiteral(" is not allowed.") + again + u'.';
    return QString();
}

bool IsContainer(const QWidget* w) { return qobject_cast<const QGroupBox*>(w) != nullptr; }

// Two containers also count as the same when they share a non-empty object name, so giving two
// group boxes one name makes SetFrameEnabled treat their children together. Unnamed containers
// match only by pointer.
bool SameContainer(const QWidget* a, const QWidget* b) {
    if (a == b) return true;
    return a && b && !a->objectName().isEmpty() && a->objectName() == b->objectName();
}

}  // namespace

// Only the Base role changes; the rest of the widget's palette is carried over. The normal colour
// comes from the application's palette for this kind of widget, so it is restored without having
// been saved beforehand.
void SetBackColour(QWidget* w, bool normal) {
    if (!w) return;
    QPalette p = w->palette();
    const QPalette standard = QApplication::palette(w);
    p.setColor(QPalette::Base, normal ? standard.color(QPalette::Base) : ButtonFace(w));
    w->setPalette(p);
}

void ValidateTextBoxValue(QLineEdit* box, const QString& name, float lower, long lowerRule, float upper,
                          long upperRule, bool& ok) {
    if (!box || box->text().isEmpty()) return;
    const std::optional<float> value = LocaleTextToSingle(box->text());
    QString message;
    // Text that does not parse as a number has no value to compare with the bounds, so it gets its
    // own message and stays in the box as typed.
    if (!value) {
        message = QStringLiteral("Improper entry for ") + name + u'.';
    } else {
        message = Refusal(name, *value, lower, lowerRule, upper, upperRule);
        if (message.isEmpty()) {
            box->setText(SingleToText(*value));
            return;
        }
    }
    platform::Beep();
    // The normal pointer is put back before the message, so that a busy cursor does not stay on
    // while the user has to answer.
    platform::SetDefaultPointer();
    platform::ShowMessage(message, GLOBAL.ProgramTitle, Buttons::Ok, Icon::Exclamation);
    // A refused -5 becomes 5 in the box, but the new value is not checked here and ok still
    // becomes false; the caller has to validate again.
    if (value && *value < 0.0f) box->setText(SingleToText(std::fabs(*value)));
    if (box->isVisible() && box->isEnabled()) {
        box->setFocus(Qt::OtherFocusReason);
        box->setSelection(0, static_cast<int>(box->text().size()));
    }
    // Since ok is only ever cleared, a caller can set it to true once, check several boxes in a
    // row and test it at the end.
    ok = false;
}

// setEnabled matters only when switching off: if false, the box gets the disabled look but keeps
// its enabled state. Switching on always enables it.
void SetComboBoxEnabled(QComboBox* box, bool enable, bool setEnabled) {
    if (!box) return;
    if (enable) box->setEnabled(true);
    else if (setEnabled) box->setEnabled(false);
    SetBackColour(box, enable);
    SetPointer(box, enable);
}

void SetTextBoxEditable(bool editable, QLineEdit* box) {
    if (box) box->setReadOnly(!editable);
}

// With setEnabled false, a box switched off stays enabled but turns grey and read-only, so its
// text can still be selected and copied. clearText has no effect when switching on.
void SetTextBoxEnabled(QLineEdit* box, bool enable, bool setEnabled, bool clearText) {
    if (!box) return;
    if (enable) {
        box->setEnabled(true);
    } else {
        if (setEnabled) box->setEnabled(false);
        if (clearText) box->clear();
    }
    SetBackColour(box, enable);
    SetPointer(box, enable);
    SetTextBoxEditable(enable, box);
}

void FocusWithTextSelected(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, static_cast<int>(box->text().size()));
    // A zero timer fires from the event loop, after the current focus change has run its course.
    // Passing box as the context cancels the call if the box is destroyed first, and the focus
    // test leaves the selection alone if the user has moved on.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->setSelection(0, static_cast<int>(box->text().size()));
    });
}

void PasteIntoTextBox(QLineEdit* box, const QString& text) {
    const QString old = box->text();
    // Start and length must be read before setText, which drops the selection and moves the caret.
    // With "12345", "23" selected and "9" pasted, start is 1 and length 2, giving "1945" with the
    // caret at 1.
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int length = static_cast<int>(box->selectedText().size());
    box->setText(old.left(start) + text + old.mid(start + length));
    box->setCursorPosition(start);
}

// Only the text colour changes; the label's enabled state is left as it is.
void SetLabelActive(QLabel* label, bool active) {
    if (!label) return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, active ? QColor(Qt::black) : ButtonFace(label));
    label->setPalette(p);
}

void SetFrameEnabled(QWidget* window, QWidget* container, bool enable, bool skipIfUnchanged, bool setTextBoxEnabled) {
    if (!window || !container) return;
    // isEnabled also reflects the parents in Qt, so a container inside a disabled parent counts as
    // disabled here.
    if (skipIfUnchanged && container->isEnabled() == enable) return;
    // The search covers all descendants of the window, and the parent test in the loop then picks
    // the container's direct children. Deeper controls are reached through the recursion into
    // nested group boxes.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        QWidget* parent = control->parentWidget();
        if (!parent || control == container || !SameContainer(parent, container)) continue;
        control->setEnabled(enable);
        // Check boxes are cleared on enabling as well as on disabling, so a caller that wants a
        // tick kept must set it again afterwards.
        if (auto* check = qobject_cast<QCheckBox*>(control)) check->setChecked(false);
        else if (auto* combo = qobject_cast<QComboBox*>(control)) SetComboBoxEnabled(combo, enable, false);
        else if (auto* text = qobject_cast<QLineEdit*>(control)) SetTextBoxEnabled(text, enable, setTextBoxEnabled, false);
        else if (IsContainer(control)) SetFrameEnabled(window, control, enable, skipIfUnchanged, setTextBoxEnabled);
    }
    // A child of a disabled parent stays disabled in Qt even after setEnabled(true); when the
    // container was off, the children switched on above come alive only with this call.
    container->setEnabled(enable);
}

void KeepPlaceWhenHidden(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }
}

void CenterForm(QWidget* window) {
    if (!window || !window->screen()) return;
    const QRect screen = window->screen()->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(static_cast<int>((screen.width() - size.width()) / 2.0f), static_cast<int>((screen.height() - size.height()) / 2.0f));
}

// Puts the window's middle one third of the way down the screen. On a 1920 x 1080 screen an 800 x
// 600 window goes to (560, 60); one 720 high would get a top of 0 and is centred by CenterForm
// instead.
void CenterFormUpperThird(QWidget* window) {
    if (!window || !window->screen()) return;
    const QRect screen = window->screen()->geometry();
    const QSize size = window->frameGeometry().size();
    const float top = screen.height() / 3.0f - size.height() / 2.0f;
    if (top > 0.0f) window->move(static_cast<int>(screen.width() / 2.0f - size.width() / 2.0f), static_cast<int>(top));
    else CenterForm(window);
}

// CustomizeWindowHint makes Qt follow the listed title-bar hints instead of its defaults. Changing
// the flags hides a window already shown, so call this before show().
void TrimSystemMenu(QWidget* window) {
    if (!window) return;
    window->setWindowFlags((window->windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

void TrimSystemMenuKeepMinimize(QWidget* window) {
    if (!window) return;
    window->setWindowFlags((window->windowFlags() & ~(Qt::WindowMaximizeButtonHint)) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void SetAlwaysOnTop(QWidget* window, bool onTop) {
    if (!window) return;
    // Changing the flag hides a shown window; show it again where it was, active as it was.
    const QRect where = window->geometry();
    const bool wasVisible = window->isVisible();
    const bool wasActive = window->isActiveWindow();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // geometry and setGeometry both exclude the frame, so repeated switching does not shift the
    // window by the height of its title bar.
    window->setGeometry(where);
    if (wasVisible) window->show();
    if (wasActive) window->activateWindow();
}

int FindListItem(const QComboBox* box, const QString& text) {
    if (!box) return -1;
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    return FindListItem(entries, text);
}

int FindComboBoxItem(const QComboBox* box, const QString& text) { return FindListItem(box, text); }

bool SelectComboBoxItem(platform::ComboBox* list, const QString& text) {
    const int i = FindComboBoxItem(list, text);
    // A null list also ends here, because the look-up returns -1 for it.
    if (i < 0) return false;
    list->SetListIndex(i);
    return true;
}

int FindListItem(const QListWidget* list, const QString& text) {
    if (!list) return -1;
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return FindListItem(entries, text);
}

// Null entries are skipped but still count towards the index. A result of 0 can mean the first
// button or none, so callers that must tell them apart have to check the first button.
int GetSelectedOptionIndex(const QList<QRadioButton*>& buttons) {
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->isChecked()) return i;
    return 0;
}

int GetSelectedOptionIndex(const platform::OptionArray& buttons) { return GetSelectedOptionIndex(buttons.Buttons()); }

void ShowHelpTopic(int context) { platform::ShowHelp(GLOBAL.HelpFilePath, context); }

void ShowMessage(const QString& text, int buttonsAndIcon) {
    platform::SetDefaultPointer();
    // The code is split by bit masks: 292 (256 + 32 + 4) gives buttons 4, icon 32 and default
    // button 2. Button codes 6 and 7 fall back to Ok, and icon codes above 64 to 0.
    const int buttons = buttonsAndIcon & 0x7;
    const int icon = buttonsAndIcon & 0x70;
    const int defaultButton = ((buttonsAndIcon & 0x300) >> 8) + 1;
    platform::ShowMessage(text, GLOBAL.MessageTitle, buttons <= 5 ? static_cast<Buttons>(buttons) : Buttons::Ok,
                          static_cast<Icon>(icon <= 64 ? icon : 0), defaultButton);
}

void UnloadForm(QWidget*& window) {
    if (window) {
        window->close();
        // deleteLater leaves the deletion to the event loop, so a window can be unloaded from
        // within one of its own handlers. It is requested even if the window refuses to close.
        window->deleteLater();
    }
    window = nullptr;
}

bool UnloadIfCancelled(QWidget*& dialog) {
    // A dialog that never set the property yields an invalid QVariant, which reads as false, so it
    // is kept.
    if (!dialog || !dialog->property("Cancelled").toBool()) return false;
    UnloadForm(dialog);
    return true;
}

// Hidden windows count too, as does one passed to UnloadForm until the event loop has deleted it.
bool IsFormLoaded(const QString& caption) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == caption) return true;
    return false;
}

void StartCalculator() {
    switch (platform::StartProgram(platform::ExternalProgram::Calculator)) {
        case platform::StartResult::Started: break;
        case platform::StartResult::NotFound:
            platform::ShowMessage(QStringLiteral("Could not find the Windows calculator executable in your path."),
                                  GLOBAL.ProgramTitle, Buttons::Ok, Icon::Information);
            break;
        case platform::StartResult::Failed:
            platform::Beep();
            platform::ShowMessage(QStringLiteral("Unknown error opening calculator."), GLOBAL.ProgramTitle, Buttons::Ok,
                                  Icon::Exclamation);
            break;
    }
}

}  // namespace kaw::shell
