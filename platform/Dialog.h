#pragma once
// The dialog every window of ours that is a dialog derives from: Enter and Escape press the
// buttons its design gives them, and nothing else.
//
// QDialog on its own rejects itself on an Escape that no control takes, and on Enter presses a
// default button it picks itself where the design names none (the first push button it finds,
// or the last one that had the focus): Escape would throw away what was typed, as Cancel or the
// close box would, in a dialog whose Cancel answers no key, and Enter would confirm or cancel one
// whose design gives Enter no button. Here:
// - Escape presses the dialog's cancel button (SetCancelButton); without one it does nothing.
// - Enter on a push button presses that button; from any other control that leaves the key
//   alone (a box, a list, an option) it presses the default button (SetDefaultButton), and does
//   nothing where there is none. A greyed or hidden button is not pressed.
// A control that takes the key itself still has it first: a grid's cell editor dropping its
// typing on Escape or moving on Enter, an open drop-down list. The close box calls reject() as
// before, so a dialog's own reject() stays its close box's.
#include <QDialog>
#include <QPointer>
#include <QPushButton>

class QKeyEvent;

namespace kaw::platform {

class Dialog : public QDialog {
public:
    explicit Dialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The button Enter presses from a control that leaves Enter alone, drawn as the default;
    // nullptr: none. A later call moves the role to another button.
    void SetDefaultButton(QPushButton* button);
    // The button Escape presses; nullptr: none.
    void SetCancelButton(QPushButton* button);
    QPushButton* DefaultButton() const { return default_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> default_;
    QPointer<QPushButton> cancel_;
};

}  // namespace kaw::platform
