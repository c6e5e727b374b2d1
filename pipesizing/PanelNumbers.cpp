#include "pipesizing/PanelNumbers.h"

#include "shell/Global.h"
#include "shell/Numbers.h"

#include <algorithm>
#include <cmath>

namespace kaw::pipesizing {
namespace {

QString ToLocaleSeparator(QString text) {
    const QString dec = shell::GLOBAL.DecimalSeparator.isEmpty() ? QStringLiteral(".") : shell::GLOBAL.DecimalSeparator;
    if (dec != QLatin1String(".")) text.replace(QLatin1Char('.'), dec);
    return text;
}

QString DropLeadingZero(QString text) {
    if (text.startsWith(QLatin1String("0."))) return text.mid(1);
    if (text.startsWith(QLatin1String("-0."))) return QLatin1Char('-') + text.mid(2);
    return text;
}

}  // namespace

QString PlainNumberText(float value) { return ToLocaleSeparator(DropLeadingZero(shell::SingleToFileText(value))); }
QString PlainNumberText(double value) { return ToLocaleSeparator(DropLeadingZero(shell::DoubleToFileText(value))); }
QString UserNumberText(float value) { return ToLocaleSeparator(shell::SingleToFileText(value)); }

QString HydraulicDiameterText(float value) {
    // Calculate reads the box, so five significant digits stay at every magnitude: the exponent
    // form below 0.001, five decimals from 0.1 up and one more for each decade below.
    if (value < 0.001f) return shell::FormatByPicture(value, QStringLiteral("0.0000E+00"));
    const int decimals = std::max(5, 4 - static_cast<int>(std::floor(std::log10(value))));
    // "0.#####" writes the decimal separator also after a whole number ("2.").
    QString text = shell::FormatByPicture(value, QStringLiteral("0.") + QString(decimals, QLatin1Char('#')));
    const QString dec = shell::GLOBAL.DecimalSeparator.isEmpty() ? QStringLiteral(".") : shell::GLOBAL.DecimalSeparator;
    if (!text.isEmpty() && !text.contains(dec)) text += dec;
    return text;
}

}  // namespace kaw::pipesizing
