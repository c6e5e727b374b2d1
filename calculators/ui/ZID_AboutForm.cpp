#include "calculators/ui/ZID_AboutForm.h"

#include "shell/ui/AboutBox.h"
#include "shell/ui/WindowHelpers.h"


namespace kaw::calculators {

namespace {
constexpr const char* kMaker = "Copyright (C) Corvane, 2011. All rights reserved.";
constexpr const char* kDisclaimer[] = {
    "Corvane accepts no liability for the use of this software.",
    "It is offered solely as an aid for engineers: its results",
    "are estimates from the ASME equations of the flow elements",
    "and should be verified by other methods.",
};
}  // namespace

ZID_AboutForm::ZID_AboutForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("ZID_AboutForm"));
    setWindowTitle(QStringLiteral("About ZID - ASME Nozzle, Orifice, & Venturi Sizer"));
    const shell::AboutBoxParts parts = shell::AddAboutBoxParts(this, QStringLiteral(":/images/flowmeter.svg"));
    text_ = parts.text;
    shell::LayOutAboutBoxParts(this, parts);
    shell::TrimSystemMenu(this);
    Form_Load();
}

void ZID_AboutForm::Form_Load() {
    text_->Cls();
    text_->Print(QStringLiteral("ASME Nozzle, Orifice, & Venturi Sizer Version 2.0"));
    text_->Print(QString::fromLatin1(kMaker));
    text_->Print(QString());
    for (const char* line : kDisclaimer) text_->Print(QString::fromLatin1(line));
    adjustSize();
    shell::CenterForm(this);
}

void ZID_AboutForm::BTN_OK_Click() { accept(); }

}  // namespace kaw::calculators
