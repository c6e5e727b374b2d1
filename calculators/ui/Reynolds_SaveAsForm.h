#pragma once
// Reynolds_SaveAsForm: "Save Results to File". Writes one record of the Reynolds number window's
// inputs and result to the file named in TXT_FileBox ("rncalc.txt" in the current folder at
// first), replacing the file (Overwrite) or after its records (Append). A failed save beeps, says
// "File Save Error" with the cause, and leaves the dialog open with its inputs.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::platform { class OptionArray; }

namespace kaw::calculators {

class ReynoldsForm;

class Reynolds_SaveAsForm : public QDialog {
    Q_OBJECT
public:
    explicit Reynolds_SaveAsForm(ReynoldsForm* owner);

    void BTN_OK_Click();
    void BTN_Cancel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void PutCaretAtEnd();

    ReynoldsForm* owner_;
    QLabel* LBL_Textbox = nullptr;
    QLineEdit* TXT_FileBox = nullptr;
    platform::OptionArray* OPT_Write = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
};

}  // namespace kaw::calculators
