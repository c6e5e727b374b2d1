#include "calculators/ui/Reynolds_AboutForm.h"

#include "shell/ui/AboutBox.h"
#include "shell/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kaw::calculators {
namespace {

constexpr const char* kCopyright = "Copyright (C) Corvane. All rights reserved.";
constexpr const char* kDisclaimer[] = {
    "This calculator is offered as an aid to engineers. Its results",
    "are only as good as the inputs and units given to it: check",
    "them by independent methods before relying on them. Corvane",
    "accepts no liability for the use of this software.",
};

}  // namespace

Reynolds_AboutForm::Reynolds_AboutForm(bool onTop, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Reynolds_AboutForm"));
    setWindowTitle(QStringLiteral("About Reynolds Number Calculator"));
    setModal(true);
    // The icon at the upper left, the text in the middle, OK at the upper right.
    const shell::AboutBoxParts parts = shell::AddAboutBoxParts(this, QStringLiteral(":/images/reynolds.svg"));
    text_ = parts.text;
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(parts.icon, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    layout->addWidget(parts.ok, 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Form_Load.
    if (onTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    shell::TrimSystemMenu(this);
    text_->Cls();
    text_->Print(QStringLiteral("Reynolds Number Calculator Version 2.0"));
    text_->Print(QString::fromLatin1(kCopyright));
    text_->Print(QString());
    for (const char* line : kDisclaimer) text_->Print(QString::fromLatin1(line));
    adjustSize();
    shell::CenterForm(this);
}

}  // namespace kaw::calculators
