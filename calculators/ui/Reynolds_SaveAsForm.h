#pragma once
// Reynolds_SaveAsForm: "Save Results to File". Writes one record of the Reynolds number window's
// inputs and result to the file named in TXT_FileBox ("rncalc.txt" in the current folder at
// first), replacing the file (Overwrite) or after its records (Append). A failed save beeps, says
// "File Save Error" with the cause, and leaves the dialog open with its inputs.
#include "calculators/ui/ResultsSaveForm.h"

namespace kaw::calculators {

class ReynoldsForm;

class Reynolds_SaveAsForm : public ResultsSaveForm {
    Q_OBJECT
public:
    explicit Reynolds_SaveAsForm(ReynoldsForm* owner);

protected:
    QString Save(const QString& path, bool append) override;
    void ReportFailure(const QString& cause) override;

private:
    ReynoldsForm* owner_;
};

}  // namespace kaw::calculators
