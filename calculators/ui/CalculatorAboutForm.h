#pragma once
// The about box of a small calculator: its icon at the upper left, its title, version, copyright
// and disclaimer lines printed into PIC_Text, and OK at the upper right. The box copies the
// calculator's "Always On Top" mark.
#include "platform/Dialog.h"

#include <QStringList>

namespace kaw::shell { class TextPicture; }

namespace kaw::calculators {

class CalculatorAboutForm : public platform::Dialog {
    Q_OBJECT
public:
    shell::TextPicture* PIC_Text() const { return text_; }
    void BTN_OK_Click() { accept(); }

protected:
    CalculatorAboutForm(const QString& objectName, const QString& caption, const QString& iconResource,
                        const QStringList& lines, bool onTop, QWidget* parent);

private:
    shell::TextPicture* text_ = nullptr;
};

}  // namespace kaw::calculators
