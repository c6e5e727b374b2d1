/*
 * Edits the plate separation and length of a duct and hands the resulting hydraulic diameter to
 * the calculator that opened the dialog. The boxes are filled from HT, checked whenever one loses
 * the focus, and checked again on Use. Only Use writes to HT and to the caller; the ways of
 * leaving without saving all end in QDialog::reject().
 */
#include "heattransfer/ui/ZORO_ParallelPlateForm.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/CalculatorFrame.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/GeometryDialogParts.h"
#include "heattransfer/ui/WindowKeys.h"
#include "platform/ComboBox.h"
#include "platform/LostFocus.h"
#include "shell/Numbers.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kaw::heattransfer {

ZORO_ParallelPlateForm::ZORO_ParallelPlateForm(CalculatorFrame& caller, QWidget* parent)
    : platform::Dialog(parent), caller_(caller) {
    setObjectName(QStringLiteral("ZORO_ParallelPlateForm"));
    setWindowTitle(QStringLiteral("Parallel Plate Geometry"));
    GeometryDialogLayout g = BuildGeometryDialog(this, QStringLiteral(":/images/heattransfer/plate-duct.svg"));
    QLabel* l1 = AddDimensionLabel(g, "Label1", QStringLiteral("Separation, D (in):"), 0);
    IDText = AddDimensionBox(g, "IDText", 0);
    QLabel* l3 = AddDimensionLabel(g, "Label3", QStringLiteral("Length (ft):"), 1);
    LengthText = AddDimensionBox(g, "LengthText", 1);
    NumberTabOrder({findChild<QGroupBox*>(QStringLiteral("Frame1")), l1, IDText, l3, LengthText, g.use, g.cancel});
    // Each hook calls back into this form, so it is kept in hooks_ for the destructor to remove.
    for (QLineEdit* box : {IDText, LengthText}) hooks_.append(platform::OnLostFocus(box, [this, box] { CheckBox(box); }));
    connect(g.use, &QPushButton::clicked, this, [this] { ExitButton_Click(); });
    connect(g.cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    InstallEnterKeyNavigation(this);
    Form_Load();
}

// The hooks go first, because the boxes are destroyed later, by the base class; a focus change at
// that point would otherwise call CheckBox on a form already partly destroyed.
ZORO_ParallelPlateForm::~ZORO_ParallelPlateForm() {
    for (QObject* hook : hooks_) delete hook;
}

void ZORO_ParallelPlateForm::Form_Load() {
    IDText->setText(InchesText(HT.PlateSpacingValue));
    // A length never stored gives an empty box, not "0", so Use can ask for it.
    LengthText->setText(HT.PlateLengthValue.IsEmpty() ? QString() : Plain(HT.PlateLengthValue.Number()));
    adjustSize();
    CentreOnScreen(this);
}

bool ZORO_ParallelPlateForm::CheckBox(QLineEdit* box) {
    if (box == IDText) return CheckDimensionBox(box, QStringLiteral("plate separation"), QStringLiteral("inches"));
    return CheckDimensionBox(box, QStringLiteral("plate length"), QStringLiteral("feet"));
}

// Bound to the Use button. Empty boxes are caught first, each with its own request, then both
// entries are checked; nothing is stored until all of that has passed.
void ZORO_ParallelPlateForm::ExitButton_Click() {
    if (IDText->text().isEmpty()) {
        ShowInformation(QStringLiteral("Enter the separation of the plates with units of inches."), QStringLiteral("Distance Needed"));
        IDText->setFocus();
        return;
    }
    if (LengthText->text().isEmpty()) {
        ShowInformation(QStringLiteral("Enter the plate length with units of feet."), QStringLiteral("Plate Length Needed"));
        LengthText->setFocus();
        return;
    }
    // An entry refused when its box was left ("abc", 0, a negative number) would be read as its
    // leading number, a spacing of 0 that the coefficient divides by: refuse it here too.
    if (!CheckBox(IDText) || !CheckBox(LengthText)) return;
    // Inches become feet: an entry of 3 is stored as 3 / 12 = 0.25.
    HT.PlateSpacingValue = static_cast<double>(shell::TextToSingle(IDText->text()) / 12.0f);
    HT.PlateLengthValue = static_cast<double>(shell::TextToSingle(LengthText->text()));
    // Twice the separation, back in inches: 0.25 ft gives 12 * (0.25 * 2) = 6. The text must be in
    // place before the unit is selected, since that click makes the calculator read the box.
    caller_.InputCharLength->setText(Sci(12.0 * (HT.PlateSpacingValue.Number() * 2)));
    caller_.CharLenghtUnitsConverter->SelectAndClick(1);  // inches; the calculator reads its box again
    accept();
}

// Calls QDialog::reject() by its full name because this class's reject() leads back here and would
// ask again without end.
void ZORO_ParallelPlateForm::CancelButton_Click() {
    if (AskYesNo(QStringLiteral("Geometry changes will not be saved.  Do you really want to quit the plate geometry input?"),
                 QStringLiteral("About to Exit Geometry Input")))
        QDialog::reject();
}

// Does not pass the event to QDialog::closeEvent, which calls the virtual reject() and would bring
// up the Cancel question.
void ZORO_ParallelPlateForm::closeEvent(QCloseEvent* event) {
    event->accept();
    QDialog::reject();
}

}  // namespace kaw::heattransfer
