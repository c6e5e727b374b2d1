#pragma once
// CPSU_ConvergenceForm, "Solution Control": the solution method of the compressible solver (Mach
// number march or length march) with its increment (a Mach-number step, a count of segments per
// pipe, or a length step with its unit). OK stores the settings; Cancel and the close box store
// nothing and set GLOBAL.DialogResult to -1.
#include "pipe/CompressibleModel.h"
#include "platform/Dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::platform {
class ComboBox;
class OptionArray;
}  // namespace kaw::platform

namespace kaw::compressible {

// The number text of the box: plain decimal, "." as the separator, no zero before it (".01", "20").
QString SegmentsText(float value);

class CPSU_ConvergenceForm : public platform::Dialog {
    Q_OBJECT
public:
    CPSU_ConvergenceForm(pipe::SolutionControlSettings& settings, QWidget* parent = nullptr);

    void ShowSolutionSettings();
    void OPT_SolutionMethod_Click(int index);
    void OPT_IncrementType_Click(int index);
    void TXT_Segments_LostFocus();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Defaults_Click();
    void BTN_Help_Click();

    QGroupBox* FRM_SolutionMethods = nullptr;
    platform::OptionArray* OPT_SolutionMethod = nullptr;  // buttons 0 (hidden, the lumped method), 2 and 3
    QLabel* LBL_SolutionExplanation = nullptr;
    QGroupBox* FRM_Control = nullptr;
    platform::OptionArray* OPT_IncrementType = nullptr;
    QLabel* LBL_Segments = nullptr;
    QLineEdit* TXT_Segments = nullptr;
    platform::ComboBox* CMB_LengthUnits = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QPushButton* BTN_Defaults = nullptr;
    QPushButton* BTN_Help = nullptr;

public slots:
    void reject() override;

private:
    int CheckedMethod() const;  // 2, 3, or 0 when neither is checked
    void Refuse(const QString& message);
    pipe::SolutionControlSettings& settings_;
};

}  // namespace kaw::compressible
