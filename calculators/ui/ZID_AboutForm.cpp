#include "calculators/ui/ZID_AboutForm.h"

#include "shell/ui/AboutBox.h"
#include "shell/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kaw::calculators {

namespace {
constexpr const char* kMaker = "Corvane, 2011";
constexpr const char* kDisclaimer[] = {
    "Corvane accepts no liability for the use of this software.",
    "It is offered solely as an aid for engineers: its results",
    "are estimates from the ASME equations of the flow elements",
    "and should be verified by other methods.",
};
}  // namespace

ZID_AboutForm::ZID_AboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ZID_AboutForm"));
    setWindowTitle(QStringLiteral("About ZID - ASME Nozzle, Orifice, & Venturi Sizer"));
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("IMG_Icon"));
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QSvgRenderer(QStringLiteral(":/images/flowmeter.svg")).render(&painter);
    }
    icon->setPixmap(picture);
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    text_ = new shell::TextPicture(this);
    text_->setObjectName(QStringLiteral("PIC_Text"));
    column->addWidget(text_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BTN_OK"));
    ok->setDefault(true);
    column->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(column);
    connect(ok, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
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

void ZID_AboutForm::BTN_OK_Click() { close(); }

}  // namespace kaw::calculators
