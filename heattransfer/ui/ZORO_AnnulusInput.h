#pragma once
// The annulus geometry of the internal-flow calculator: inside and outside diameter (inches) and
// length (feet). Use stores them in feet (PlateSpacingValue, AnnulusOuterDiameterValue,
// PlateLengthValue) and writes the hydraulic diameter OD - ID into the caller's InputCharLength
// with inches selected; Cancel writes nothing.
#include "platform/Dialog.h"

class QLineEdit;

namespace kaw::heattransfer {

class CalculatorFrame;

class ZORO_AnnulusInput : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZORO_AnnulusInput(CalculatorFrame& caller, QWidget* parent = nullptr);
    ~ZORO_AnnulusInput() override;

    void ExitButton_Click();
    void CancelButton_Click();
    // The box's check; false (after its message, focus back) for text that is not a number > 0.
    bool CheckBox(QLineEdit* box);

    QLineEdit* IDText = nullptr;
    QLineEdit* ODText = nullptr;
    QLineEdit* LengthText = nullptr;

protected:
    void reject() override { CancelButton_Click(); }

private:
    void Form_Load();
    CalculatorFrame& caller_;
    QList<QObject*> hooks_;
};

}  // namespace kaw::heattransfer
