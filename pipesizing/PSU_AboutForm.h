#pragma once
// The about boxes of the two pipe-sizing tools (twins) and the "Search Results" list dialog in
// which the fluid searches offer their matches.
#include "platform/Dialog.h"

class QListWidget;

namespace kaw::shell { class TextPicture; }

namespace kaw::pipesizing {

enum class AboutVariant { Incompressible, Compressible };

// PSU_AboutForm / CPSU_AboutForm: the tool's icon and its title and version line in PIC_Text.
class PSU_AboutForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit PSU_AboutForm(AboutVariant variant, QWidget* parent = nullptr);
    shell::TextPicture* PIC_Text() const { return text_; }
    void BTN_OK_Click() { accept(); }

private:
    shell::TextPicture* text_ = nullptr;
};

// PSU_SearchResultsForm: the caller fills LST_Results (each item's data the caller's number of the
// match), shows the dialog modally, reads Cancelled and, when false, the selected item.
class PSU_SearchResultsForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit PSU_SearchResultsForm(QWidget* parent = nullptr);
    QListWidget* LST_Results = nullptr;
    bool Cancelled = false;
    void BTN_Select_Click();
    void BTN_Cancel_Click();
};

}  // namespace kaw::pipesizing
