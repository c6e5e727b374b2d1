#pragma once
// What the friction factor calculator outputs of a result: the results block in its clipboard,
// file ("moody.txt") and printed forms, built from the window's captions, box texts exactly as
// typed and selected units.
//
//   Rough Pipe Solution | Smooth Pipe Solution
//   Reynolds Number= 100000
//   eps= 0.15 mm              (rough pipe, explicit roughness)
//   Diameter= 100 mm          (rough pipe, explicit roughness)
//   eps/D= 0.0015             (rough pipe, relative roughness, in place of the two lines above)
//   Friction Factor= 0.0237
//
// The clipboard puts a tab after "= " and before each unit and ends without a line end; the
// printed form writes " = "; the file form is as shown, each save a line holding one blank and
// then the block, every line ended by CR LF.
#include "calculators/FrictionFactor.h"

#include <QString>
#include <QStringList>

namespace kaw::calculators {

struct FrictionReport {
    PipeModel model = PipeModel::Rough;
    RoughnessInput roughnessInput = RoughnessInput::Explicit;
    QString reynoldsCaption = QStringLiteral("Reynolds Number");
    QString diameterCaption = QStringLiteral("Diameter");
    QString frictionCaption = QStringLiteral("Friction Factor");
    QString reynolds, roughness, roughnessUnit, diameter, diameterUnit, friction;
};

enum class ReportForm { Clipboard, File, Printed };

QStringList FrictionReportLines(const FrictionReport& report, ReportForm form);
QString FrictionClipboardText(const FrictionReport& report);

// Writes a line holding one blank and the block to path, replacing the file (overwrite) or after
// its present text (append; a missing file is created). The file is replaced in one step, so a
// failure leaves it as it was. Returns "" when written, else the cause.
QString SaveFrictionResults(const QString& path, const FrictionReport& report, bool append);

}  // namespace kaw::calculators
