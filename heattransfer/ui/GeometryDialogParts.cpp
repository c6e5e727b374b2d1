#include "heattransfer/ui/GeometryDialogParts.h"

#include "heattransfer/ui/DialogHelpers.h"
#include "shell/ui/WindowHelpers.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaw::heattransfer {

GeometryDialogLayout BuildGeometryDialog(QDialog* dialog, const QString& sketch) {
    GeometryDialogLayout result;
    auto* outer = new QHBoxLayout(dialog);
    // A dialog of fixed size, as tall as its word-wrapped captions need at the width its layout
    // gives them (a size chosen by the window system, or cut to a share of a small screen, would
    // leave their last lines out).
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame = new QGroupBox(QStringLiteral("Dimensions"));
    frame->setObjectName(QStringLiteral("Frame1"));
    result.dimensions = new QGridLayout(frame);
    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    result.use = new QPushButton(QStringLiteral("&Use"));
    result.use->setObjectName(QStringLiteral("ExitButton"));
    result.cancel = new QPushButton(QStringLiteral("&Cancel"));
    result.cancel->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {result.use, result.cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    left->addLayout(buttons);
    outer->addLayout(left);
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(SketchPixmap(sketch, QSize(220, 160)));
    outer->addWidget(image);
    shell::TrimSystemMenu(dialog);
    return result;
}

QLabel* AddDimensionLabel(GeometryDialogLayout& layout, const char* name, const QString& caption, int row, int column) {
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    layout.dimensions->addWidget(label, row, column, 1, column == 0 ? 1 : 1);
    return label;
}

QLineEdit* AddDimensionBox(GeometryDialogLayout& layout, const char* name, int row) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    layout.dimensions->addWidget(box, row, 1);
    return box;
}

QString InchesText(const Variant& feet) {
    const double inches = 12.0 * static_cast<double>(static_cast<float>(feet.IsEmpty() ? 0 : feet.Number()));
    return inches == 0 ? QString() : Plain(inches);
}

bool CheckDimensionBox(QLineEdit* box, const QString& quantity, const QString& unit) {
    const QString text = box->text();
    if (text.isEmpty() || IsPositiveNumber(text)) return true;
    ShowExclamation(QStringLiteral("An invalid user entry has been detected.  Input ") + quantity + QStringLiteral(" = ") + text +
                        QStringLiteral(" must be greater than zero or is an invalid entry.  Please re-enter non-zero and positive value "
                                       "with units of ") + unit + QStringLiteral("."),
                    QStringLiteral("INPUT ERROR"));
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace kaw::heattransfer
