#pragma once
// The about box of the heat-transfer tool (modal, from the menu's Help).
#include "platform/Dialog.h"

namespace kaw::shell { class TextPicture; }

namespace kaw::heattransfer {

class ZORO_AboutForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZORO_AboutForm(QWidget* parent = nullptr);
    shell::TextPicture* PIC_Text() const { return text_; }
    void BTN_OK_Click();

private:
    void Form_Load();
    shell::TextPicture* text_ = nullptr;
};

}  // namespace kaw::heattransfer
