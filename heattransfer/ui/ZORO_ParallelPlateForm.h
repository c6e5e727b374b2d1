#pragma once
// The parallel-plate duct of the internal-flow calculator: the plate separation (inches) and the
// plate length (feet). Use stores them in feet (PlateSpacingValue, PlateLengthValue; the annulus
// dialog shares both, so each opens with what either stored last) and writes the hydraulic
// diameter, twice the separation, into the caller's InputCharLength with inches selected; Cancel
// (confirmed) and the close box store nothing.
#include "platform/Dialog.h"

class QCloseEvent;
class QLineEdit;

namespace kaw::heattransfer {

class CalculatorFrame;

class ZORO_ParallelPlateForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZORO_ParallelPlateForm(CalculatorFrame& caller, QWidget* parent = nullptr);
    ~ZORO_ParallelPlateForm() override;

    void ExitButton_Click();
    void CancelButton_Click();
    // The box's check; false (after its message, focus back) for text that is not a number > 0.
    bool CheckBox(QLineEdit* box);

    QLineEdit* IDText = nullptr;
    QLineEdit* LengthText = nullptr;

protected:
    void reject() override { CancelButton_Click(); }  // asks as Cancel does (Escape presses nothing)
    void closeEvent(QCloseEvent* event) override;     // the close box stores nothing and asks nothing

private:
    void Form_Load();
    CalculatorFrame& caller_;
    QList<QObject*> hooks_;
};

}  // namespace kaw::heattransfer
