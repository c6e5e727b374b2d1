#include "pipesizing/PipePanelFields.h"

#include "shell/Global.h"
#include "shell/Numbers.h"

namespace kaw::pipesizing {

bool IsUnspecifiedMaterial(const QString& material) {
    return material.compare(QLatin1String(kUnspecifiedMaterial), Qt::CaseInsensitive) == 0;
}

QString BoxNumberForFile(const QString& text) {
    if (shell::GLOBAL.DecimalSeparator == QStringLiteral(".") || !shell::IsLocaleNumber(text)) return text;
    return shell::ConvertToDecimalPoint(shell::RemoveThousandsSeparators(text).trimmed());
}

QString FileNumberForBox(const QString& text) {
    if (shell::GLOBAL.DecimalSeparator == QStringLiteral(".") || !shell::FileTextToSingle(text)) return text;
    return shell::ConvertToLocaleDecimal(text);
}

}  // namespace kaw::pipesizing
