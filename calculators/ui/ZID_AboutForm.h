#pragma once
// ZID_AboutForm: the sizer's about box (modeless): its picture, the title with the version, the
// maker's line and the disclaimer printed into PIC_Text, and OK.
#include "platform/Dialog.h"

namespace kaw::shell { class TextPicture; }

namespace kaw::calculators {

class ZID_AboutForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZID_AboutForm(QWidget* parent = nullptr);
    shell::TextPicture* PIC_Text() const { return text_; }
    void BTN_OK_Click();

private:
    void Form_Load();
    shell::TextPicture* text_ = nullptr;
};

}  // namespace kaw::calculators
