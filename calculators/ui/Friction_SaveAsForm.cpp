#include "calculators/ui/Friction_SaveAsForm.h"

#include "calculators/FrictionReport.h"
#include "calculators/ui/FrictionForm.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

namespace kaw::calculators {

Friction_SaveAsForm::Friction_SaveAsForm(FrictionForm* owner)
    : ResultsSaveForm(owner, QStringLiteral("Friction_SaveAsForm"), QStringLiteral("moody.txt"),
                      owner && owner->IsAlwaysOnTop()),
      owner_(owner) {}

QString Friction_SaveAsForm::Save(const QString& path, bool append) {
    return SaveFrictionResults(path, owner_->Report(), append);
}

void Friction_SaveAsForm::ReportFailure(const QString&) {
    platform::ShowMessage(QStringLiteral("File Save Error"), shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Exclamation);
}

}  // namespace kaw::calculators
