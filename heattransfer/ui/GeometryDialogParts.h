#pragma once
// The pieces the two geometry dialogs share: a labelled box row in their "Dimensions" frame, the
// sketch, the Use and Cancel pair, all numbered by tabIndex for the Enter step.
#include "heattransfer/Variant.h"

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

// A stored length in feet as the dialogs show it in inches: its shortest general form, empty when
// nothing (or 0) is stored.
QString InchesText(const Variant& feet);
// The leave-the-box check of a dimension: an empty box or a number greater than zero passes;
// anything else shows "An invalid user entry has been detected.  Input <quantity> = <text> must be
// greater than zero ... with units of <unit>." titled "INPUT ERROR", puts the focus back and fails.
bool CheckDimensionBox(QLineEdit* box, const QString& quantity, const QString& unit);

}  // namespace kaw::heattransfer
