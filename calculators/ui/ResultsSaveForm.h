#pragma once
// The "Save Results to File" dialog of the small calculators: a file box holding the current
// folder and the calculator's file name at first, "Overwrite" or "Append", OK and Cancel. OK saves
// through the calculator's Save; a failed save is reported by the calculator's ReportFailure and
// the dialog stays open with its inputs, so that the user can change the name or cancel.
#include "platform/Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::platform { class OptionArray; }

namespace kaw::calculators {

class ResultsSaveForm : public platform::Dialog {
    Q_OBJECT
public:
    void BTN_OK_Click();
    void BTN_Cancel_Click();

protected:
    ResultsSaveForm(QWidget* owner, const QString& objectName, const QString& fileName, bool onTop);
    // Writes the results to path; "" when written, else the cause.
    virtual QString Save(const QString& path, bool append) = 0;
    virtual void ReportFailure(const QString& cause) = 0;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load(const QString& fileName, bool onTop);
    void PutCaretAtEnd();

    QLabel* LBL_Textbox = nullptr;
    QLineEdit* TXT_FileBox = nullptr;
    platform::OptionArray* OPT_Write = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
};

}  // namespace kaw::calculators
