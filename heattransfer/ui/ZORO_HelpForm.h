#pragma once
// The text viewer of the heat-transfer tool: the instructions (modal) and a correlation's
// reference (modeless), under the caption HelpCaption; it prints the caption and the text. The
// label sits in a scroll area, so a text longer than the window (or a large screen font) can
// still be read; the printout holds the whole text.
#include "platform/Dialog.h"

class QLabel;
class QPushButton;

namespace kaw::heattransfer {

class ZORO_HelpForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZORO_HelpForm(QWidget* parent = nullptr);

    void PrintButton_Click();
    void ExitButton_Click();
    QLabel* HelpLabel() const { return label_; }

private:
    void Form_Load();
    QLabel* label_ = nullptr;
};

}  // namespace kaw::heattransfer
