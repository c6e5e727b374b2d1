#include "heattransfer/ui/ZORO_AboutForm.h"

#include "heattransfer/ui/DialogHelpers.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/WindowHelpers.h"


namespace kaw::heattransfer {

namespace {
constexpr const char* kLines[] = {
    "Heat Transfer Coefficient Calculator Version 2.0",
    "Copyright (C) Corvane, 2011. All rights reserved.",
    "",
    "Nusselt numbers and heat transfer coefficients for film",
    "condensation, external and internal forced convection and",
    "free convection, from published correlations, with fluid",
    "properties from built-in tables or the steam tables.",
    "",
    "Corvane accepts no liability for the use of this software.",
    "It is offered solely as an aid for engineers: correlations",
    "hold only within their stated ranges, and results should be",
    "verified by other methods.",
};
}  // namespace

ZORO_AboutForm::ZORO_AboutForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("ZORO_AboutForm"));
    setWindowTitle(QStringLiteral("About Heat Transfer Coefficient Calculator"));
    const shell::AboutBoxParts parts = shell::AddAboutBoxParts(this, QStringLiteral(":/images/heattransfer.svg"));
    text_ = parts.text;
    shell::LayOutAboutBoxParts(this, parts);
    Form_Load();
}

void ZORO_AboutForm::Form_Load() {
    shell::TrimSystemMenu(this);
    text_->Cls();
    for (const char* line : kLines) text_->Print(QString::fromLatin1(line));
    adjustSize();
    CentreOnScreen(this);
}

void ZORO_AboutForm::BTN_OK_Click() { accept(); }

}  // namespace kaw::heattransfer
