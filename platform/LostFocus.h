#pragma once
// The focus hooks of the controls.
//
// The LostFocus hook of a text box: the handler runs when the box loses the focus to another
// control of the program, not when the focus goes to a popup or to another window (a message box,
// a menu, another program) - otherwise a validation message would start a loop. A handler that is
// still running is not entered again.
#include <QObject>
#include <functional>

class QWidget;

namespace kaw::platform {

class LostFocusHook : public QObject {
    Q_OBJECT
public:
    // Installs the hook on the widget (it becomes the hook's parent).
    LostFocusHook(QWidget* widget, std::function<void()> handler);
    bool running() const { return running_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> handler_;
    bool running_ = false;
};

// Convenience: installs a LostFocusHook; returns it (owned by the widget).
LostFocusHook* OnLostFocus(QWidget* widget, std::function<void()> handler);

// The GotFocus hook of a control: the handler runs when the control receives the focus from
// another control of the program (a click, Tab, a focus set by code), not when the focus comes
// back from a popup (the list of a drop-down) or with the activation of its window (after a
// message box or another program), as the original's GotFocus did not.
class GotFocusHook : public QObject {
    Q_OBJECT
public:
    GotFocusHook(QWidget* widget, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> handler_;
};

GotFocusHook* OnGotFocus(QWidget* widget, std::function<void()> handler);

}  // namespace kaw::platform
