#pragma once
// The pieces the two geometry dialogs share: a labelled box row in their "Dimensions" frame, the
// sketch, the Use and Cancel pair, all numbered by tabIndex for the Enter step.
#include <QString>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::heattransfer {

struct GeometryDialogLayout {
    QGridLayout* dimensions = nullptr;  // rows of label and box inside Frame1 "Dimensions"
    QPushButton* use = nullptr;         // ExitButton "&Use"
    QPushButton* cancel = nullptr;      // CancelButton "&Cancel"
};
// Builds the frame, the sketch (an SVG of data/images/heattransfer) and the buttons.
GeometryDialogLayout BuildGeometryDialog(QDialog* dialog, const QString& sketch);
QLabel* AddDimensionLabel(GeometryDialogLayout& layout, const char* name, const QString& caption, int row, int column = 0);
QLineEdit* AddDimensionBox(GeometryDialogLayout& layout, const char* name, int row);

}  // namespace kaw::heattransfer
