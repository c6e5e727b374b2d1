#pragma once
// Friction_SaveAsForm: "Save Results to File". Writes a line holding one blank and the friction
// factor calculator's results block to the file named in TXT_FileBox ("moody.txt" in the current
// folder at first), replacing the file (Overwrite) or after its text (Append). A failed save says
// "File Save Error" and leaves the dialog open with its inputs.
#include "calculators/ui/ResultsSaveForm.h"

namespace kaw::calculators {

class FrictionForm;

class Friction_SaveAsForm : public ResultsSaveForm {
    Q_OBJECT
public:
    explicit Friction_SaveAsForm(FrictionForm* owner);

protected:
    QString Save(const QString& path, bool append) override;
    void ReportFailure(const QString& cause) override;

private:
    FrictionForm* owner_;
};

}  // namespace kaw::calculators
