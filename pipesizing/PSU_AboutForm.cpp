#include "pipesizing/PSU_AboutForm.h"

#include "shell/ui/AboutBox.h"
#include "shell/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaw::pipesizing {

PSU_AboutForm::PSU_AboutForm(AboutVariant variant, QWidget* parent) : platform::Dialog(parent) {
    const bool incompressible = variant == AboutVariant::Incompressible;
    setObjectName(incompressible ? QStringLiteral("PSU_AboutForm") : QStringLiteral("CPSU_AboutForm"));
    setWindowTitle(incompressible ? QStringLiteral("About QVX Zudo Zarizi Vidazuz")
                                  : QStringLiteral("About QVX Compressible Zudo Zarizi Vidazuz"));
    const shell::AboutBoxParts parts = shell::AddAboutBoxParts(
        this, incompressible ? QStringLiteral(":/images/incompressible.svg") : QStringLiteral(":/images/compressible.svg"));
    text_ = parts.text;
    auto* top = new QHBoxLayout;
    top->addWidget(parts.icon, 0, Qt::AlignTop);
    top->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(parts.ok, 0, Qt::AlignRight);

    // Form_Load.
    shell::TrimSystemMenu(this);
    text_->Cls();
    text_->Print(incompressible ? QStringLiteral("QVX Zudo Zarizi Vidazuz Version 2.0")
                                : QStringLiteral("QVX Compressible Zudo Zarizi Vidazuz Version 2.0"));
    adjustSize();
    shell::CenterForm(this);
}

PSU_SearchResultsForm::PSU_SearchResultsForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("PSU_SearchResultsForm"));
    setWindowTitle(QStringLiteral("Search Results"));
    LST_Results = new QListWidget(this);
    LST_Results->setObjectName(QStringLiteral("LST_Results"));
    auto* select = new QPushButton(QStringLiteral("&Select"), this);
    select->setObjectName(QStringLiteral("BTN_Select"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    connect(select, &QPushButton::clicked, this, [this] { BTN_Select_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(LST_Results, &QListWidget::itemDoubleClicked, this, [this] { BTN_Select_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(select);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LST_Results);
    layout->addLayout(buttons);
}

void PSU_SearchResultsForm::BTN_Select_Click() { accept(); }

void PSU_SearchResultsForm::BTN_Cancel_Click() {
    Cancelled = true;
    reject();
}

}  // namespace kaw::pipesizing
