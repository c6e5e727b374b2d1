#pragma once
// Reynolds_AboutForm: the about box of the Reynolds number calculator, its icon and its title,
// version, copyright and disclaimer lines printed into PIC_Text.
#include <QDialog>

namespace kaw::shell { class TextPicture; }

namespace kaw::calculators {

class Reynolds_AboutForm : public QDialog {
    Q_OBJECT
public:
    // onTop: the Reynolds window's "Always On Top" mark, which the box copies.
    explicit Reynolds_AboutForm(bool onTop, QWidget* parent = nullptr);
    shell::TextPicture* PIC_Text() const { return text_; }
    void BTN_OK_Click() { accept(); }

private:
    shell::TextPicture* text_ = nullptr;
};

}  // namespace kaw::calculators
