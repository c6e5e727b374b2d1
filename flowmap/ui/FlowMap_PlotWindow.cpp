#include "flowmap/ui/FlowMap_PlotWindow.h"

#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaw::flowmap {

FlowMap_PlotWindow::FlowMap_PlotWindow(std::function<void()> printChart) : printChart_(std::move(printChart)) {
    setObjectName(QStringLiteral("FlowMap_PlotWindow"));
    setWindowTitle(QStringLiteral("Flow Map Plot"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command2"));
    auto* print = new QPushButton(QStringLiteral("Print Chart"), this);
    print->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* b : {close, print})
        b->setFixedSize(platform::TwipsToPixels(1125), platform::TwipsToPixels(345));
    picture_ = new platform::PictureBox(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setFixedSize(platform::TwipsToPixels(9225), platform::TwipsToPixels(6255));
    picture_->SetBackColor(palette().color(QPalette::Window));
    picture_->Clear();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(print);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(picture_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { Command1_Click(); });
    adjustSize();
    shell::CenterForm(this);
    shell::TrimSystemMenuKeepMinimize(this);
}

FlowMap_PlotWindow::~FlowMap_PlotWindow() = default;

void FlowMap_PlotWindow::Command1_Click() {
    if (printChart_) printChart_();
}

void FlowMap_PlotWindow::Command2_Click() { close(); }

namespace {
constexpr const char* kMaker = "Copyright (C) Corvane, 2011. All rights reserved.";
constexpr const char* kDisclaimer[] = {
    "Corvane accepts no liability for the use of this software.",
    "It is offered solely as an aid for engineers: its flow-regime",
    "boundaries are estimates from published transition criteria",
    "and all results should be verified by other methods.",
};
}  // namespace

FlowMap_AboutForm::FlowMap_AboutForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("FlowMap_AboutForm"));
    setWindowTitle(QStringLiteral("About Flow Regime Map Utility"));
    setAttribute(Qt::WA_DeleteOnClose);
    const shell::AboutBoxParts parts = shell::AddAboutBoxParts(this, QStringLiteral(":/images/flowmap.svg"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(parts.icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->addWidget(parts.text);
    column->addWidget(parts.ok, 0, Qt::AlignRight);
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    shell::TrimSystemMenu(this);
    parts.text->Cls();
    parts.text->Print(QStringLiteral("Two-Phase Flow Map Utility Version 2.0"));
    parts.text->Print(QString::fromLatin1(kMaker));
    parts.text->Print(QString());
    for (const char* line : kDisclaimer) parts.text->Print(QString::fromLatin1(line));
    adjustSize();
    shell::CenterForm(this);
}

void FlowMap_AboutForm::BTN_OK_Click() { accept(); }

}  // namespace kaw::flowmap
