#pragma once
// The inclined-tube geometry of the condensation calculator: angle to the horizontal (degrees),
// outside diameter (inches) and length (feet). The boxes store into TubeAngle, TubeOuterDiameter
// and TubeLength as they are left; Cancel puts back the values the dialog opened with.
#include "platform/Dialog.h"

class QLabel;
class QLineEdit;

namespace kaw::heattransfer {

class ZORO_TubeAngleInput : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZORO_TubeAngleInput(QWidget* parent = nullptr);
    ~ZORO_TubeAngleInput() override;

    // Each returns false when the box's text was refused (message shown, focus back).
    bool AngleText_LostFocus();
    bool ODText_LostFocus();
    bool LengthText_LostFocus();
    void ExitButton_Click();
    void CancelButton_Click();

    QLineEdit* AngleText = nullptr;
    QLineEdit* LengthText = nullptr;
    QLineEdit* ODText = nullptr;
    QLabel* LoverDLabel = nullptr;
    QLabel* AngleValueLabel = nullptr;

protected:
    void reject() override { CancelButton_Click(); }

private:
    void Form_Load();
    void ShowAngleValue();
    void ShowLoverD();
    bool StorePositive(QLineEdit* box, const QString& what, const QString& unitPhrase, float& target, const QString& shown);
    float savedAngle_ = 0, savedDiameter_ = 0, savedLength_ = 0;
    QList<QObject*> hooks_;
};

}  // namespace kaw::heattransfer
