#include "calculators/ui/CalculatorAboutForm.h"

#include "shell/ui/AboutBox.h"
#include "shell/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kaw::calculators {

CalculatorAboutForm::CalculatorAboutForm(const QString& objectName, const QString& caption,
                                         const QString& iconResource, const QStringList& lines, bool onTop,
                                         QWidget* parent)
    : platform::Dialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    const shell::AboutBoxParts parts = shell::AddAboutBoxParts(this, iconResource);
    text_ = parts.text;
    SetDefaultButton(parts.ok);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(parts.icon, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    layout->addWidget(parts.ok, 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Form_Load.
    if (onTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    shell::TrimSystemMenu(this);
    text_->Cls();
    for (const QString& line : lines) text_->Print(line);
    adjustSize();
    shell::CenterForm(this);
}

}  // namespace kaw::calculators
