#include "calculators/ui/Reynolds_SaveAsForm.h"

#include "calculators/ReynoldsReport.h"
#include "calculators/ui/ReynoldsForm.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

namespace kaw::calculators {

Reynolds_SaveAsForm::Reynolds_SaveAsForm(ReynoldsForm* owner)
    : ResultsSaveForm(owner, QStringLiteral("Reynolds_SaveAsForm"), QStringLiteral("rncalc.txt"),
                      owner && owner->IsAlwaysOnTop()),
      owner_(owner) {}

QString Reynolds_SaveAsForm::Save(const QString& path, bool append) {
    return SaveRncalcRecord(path, owner_->Report(), append);
}

void Reynolds_SaveAsForm::ReportFailure(const QString& cause) {
    platform::Beep();
    platform::ShowMessage(QStringLiteral("File Save Error\r\n\r\n") + cause, shell::GLOBAL.MessageTitle,
                          platform::Buttons::Ok, platform::Icon::Exclamation);
}

}  // namespace kaw::calculators
