#include "heattransfer/ForcedConvectionResult.h"

#include "core/RunTimeError.h"

#include <charconv>
#include <cmath>

namespace kaw::heattransfer {

double HeatTransferCoefficient(double nusselt, double conductivity, double characteristicLength,
                               double lengthScaleFactor) {
    return CheckedDivide(nusselt * conductivity, lengthScaleFactor * characteristicLength);
}

QString WarningNumberText(double x) {
    if (x == 0) return QStringLiteral(" 0");  // also -0
    // The general format of 15 significant digits: fixed notation for 1E-04 <= |x| < 1E+15,
    // exponent notation outside, trailing zeros dropped.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::general, 15).ptr;
    QString digits = QString::fromLatin1(buffer, static_cast<int>(end - buffer)).toUpper();
    if (digits.startsWith(QLatin1String("0."))) digits.remove(0, 1);
    return (x < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

EngineMessage ReynoldsRangeWarning(double shown, const char* range) {
    return RangeWarning(QStringLiteral("The Reynolds Number is ") + WarningNumberText(shown) +
                            QStringLiteral(" and is outside the correlation range of ") + QLatin1String(range) +
                            QStringLiteral(".  The Re will be used according to the user input and has not been set "
                                           "to the min or max correlation value for this calculation."),
                        QStringLiteral("Reynolds Number Outside Correlation Range"));
}

EngineMessage PrandtlRangeWarning(const char* subject, double prandtl, const char* range) {
    return RangeWarning(QLatin1String(subject) + WarningNumberText(PrandtlCutToThreeDecimals(prandtl)) +
                            QStringLiteral(" and is outside the correlation range of ") + QLatin1String(range) +
                            QStringLiteral(".  The Pr will be used according to the user input and has not been set "
                                           "to the min or max correlation value for this calculation."),
                        QStringLiteral("Prandtl Number Outside Correlation Range"));
}

double PrandtlCutToThreeDecimals(double prandtl) { return std::floor(prandtl * 1000.0) / 1000.0; }

double IntegerPart(double x) { return std::floor(x); }

}  // namespace kaw::heattransfer
