#pragma once
// NameForm: the small modal dialog that asks for one name (a new fluid name when the one wanted
// is taken). The caller sets the caption and the proposed name in TXT_Name, shows the dialog
// modally (exec()), then reads TXT_Name's text and Cancelled, and unloads the dialog.
//
// OK hides the dialog and leaves Cancelled as it is; Cancel and the close box set Cancelled and
// hide it. Neither Enter nor Escape presses a button (platform::Dialog): Enter in the box and
// Escape leave the dialog up with the name typed; Enter on a focused button presses it.
// Cancelled is set false once, when the object is created. Each showing selects the whole name,
// so typing replaces it. Ctrl+K starts the desktop calculator.
#include "platform/Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::shell {

class NameForm : public platform::Dialog {
    Q_OBJECT
    // Read by UnloadIfCancelled.
    Q_PROPERTY(bool Cancelled READ Cancelled WRITE setCancelled)
public:
    explicit NameForm(QWidget* parent = nullptr);

    bool Cancelled() const { return cancelled_; }
    void setCancelled(bool cancelled) { cancelled_ = cancelled; }

    QLineEdit* TXT_Name() const { return name_; }
    QString name() const;
    void setName(const QString& name);

    void BTN_OK_Click();
    void BTN_Cancel_Click();

    // Cancel (the close box and the system menu come here).
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Activate();
    // Ctrl+K (no Shift, no Alt): starts the calculator. True when the key was taken.
    bool Form_KeyDown(const QKeyEvent* event);

    bool cancelled_ = false;
    QLabel* header_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kaw::shell
