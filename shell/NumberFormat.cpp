// Number formatting: format pictures, the report format and the general text of a Single.
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/detail/Decimal.h"

#include <charconv>

namespace kaw::shell {
namespace {

using detail::Decimal;

// A format picture taken apart: digit positions before and after the point, grouping, exponent.
struct Picture {
    int minInteger = 0;   // "0" positions before the point
    int minDecimals = 0;  // "0" positions after the point
    int maxDecimals = 0;  // "0" and "#" positions after the point
    int integerPositions = 0;  // "0" and "#" positions before the point (mantissa digits in E form)
    bool grouping = false;
    bool point = false;   // the picture has a decimal point: it is always written ("0.##" shows 12 as "12.")
    bool scientific = false;
    QChar exponentLetter;
    bool exponentAlwaysSigned = false;
    int exponentDigits = 0;
};

Picture ParsePicture(const QString& picture) {
    Picture p;
    QString mantissa = picture;
    for (qsizetype i = 0; i + 1 < picture.size(); ++i) {
        const QChar c = picture[i];
        if ((c == u'E' || c == u'e') && (picture[i + 1] == u'+' || picture[i + 1] == u'-')) {
            p.scientific = true;
            p.exponentLetter = c;
            p.exponentAlwaysSigned = picture[i + 1] == u'+';
            p.exponentDigits = static_cast<int>(picture.mid(i + 2).count(u'0'));
            mantissa = picture.left(i);
            break;
        }
    }
    const qsizetype point = mantissa.indexOf(u'.');
    const QString integerPart = point < 0 ? mantissa : mantissa.left(point);
    const QString fractionPart = point < 0 ? QString() : mantissa.mid(point + 1);
    p.minInteger = static_cast<int>(integerPart.count(u'0'));
    p.integerPositions = p.minInteger + static_cast<int>(integerPart.count(u'#'));
    p.grouping = integerPart.contains(u',');
    p.point = point >= 0;
    p.minDecimals = static_cast<int>(fractionPart.count(u'0'));
    p.maxDecimals = p.minDecimals + static_cast<int>(fractionPart.count(u'#'));
    return p;
}

QString GroupThousands(const QString& digits) {
    const QString sep = GLOBAL.ThousandsSeparator;
    if (sep.isEmpty() || digits.size() <= 3) return digits;
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

// Integer and fraction digits of a rounded decimal, fraction trimmed of trailing zeros down to
// minDecimals; the decimal separator is written when a fraction is left or keepPoint is set.
QString FixedText(const Decimal& d, int integerCount, int minInteger, int minDecimals, int maxDecimals, bool grouping,
                  bool keepPoint) {
    QString integerDigits;
    for (int i = 0; i < integerCount; ++i) integerDigits += QChar(d.DigitAt(i));
    // integerCount digits start at digit 0 only when point == integerCount; the callers ensure it.
    while (integerDigits.size() > 0 && integerDigits[0] == u'0') integerDigits.remove(0, 1);
    while (integerDigits.size() < minInteger) integerDigits.prepend(u'0');
    if (grouping) integerDigits = GroupThousands(integerDigits);
    QString fraction;
    for (int j = 0; j < maxDecimals; ++j) fraction += QChar(d.DigitAt(integerCount + j));
    while (fraction.size() > minDecimals && fraction.endsWith(u'0')) fraction.chop(1);
    QString out = integerDigits;
    if (!fraction.isEmpty() || keepPoint) out += GLOBAL.DecimalSeparator + fraction;
    return out;
}

QString FormatDecimal(Decimal d, const Picture& p) {
    QString body;
    if (!p.scientific) {
        d.RoundTo(d.point + p.maxDecimals);
        // Shift so that digit 0 is the first integer digit: pad with leading zeros when point < 0.
        Decimal shifted = d;
        int integerCount = d.point;
        if (integerCount < 0) {
            shifted.digits.insert(0, static_cast<size_t>(-integerCount), '0');
            integerCount = 0;
        }
        body = FixedText(shifted, integerCount, p.minInteger, p.minDecimals, p.maxDecimals, p.grouping, p.point);
    } else {
        const int mantissaDigits = p.integerPositions > 0 ? p.integerPositions : 1;
        int exponent = 0;
        if (!d.IsZero()) {
            d.RoundTo(mantissaDigits + p.maxDecimals);
            exponent = d.point - mantissaDigits;
        }
        body = FixedText(d, mantissaDigits, p.minInteger > 0 ? p.minInteger : 1, p.minDecimals, p.maxDecimals,
                         false, p.point);
        QString digits = QString::number(exponent < 0 ? -exponent : exponent);
        while (digits.size() < p.exponentDigits) digits.prepend(u'0');
        body += p.exponentLetter;
        if (exponent < 0) body += u'-';
        else if (p.exponentAlwaysSigned) body += u'+';
        body += digits;
    }
    if (d.negative && !d.IsZero()) body.prepend(u'-');
    return body;
}

template <typename T>
QString FormatByPictureT(T value, const QString& picture) {
    if (!std::isfinite(value)) return QString();
    return FormatDecimal(detail::ToDecimal(value), ParsePicture(picture));
}

template <typename T>
QString FormatDecimalsT(T value, int maxDecimals) {
    if (!std::isfinite(value)) return QString();
    Picture p;
    p.minInteger = 1;
    p.integerPositions = 1;
    p.maxDecimals = maxDecimals;
    return FormatDecimal(detail::ToDecimal(value), p);
}

template <typename T>
QString FileText(T x) {
    if (!std::isfinite(x)) return QStringLiteral("0");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return QString::fromLatin1(buf, r.ptr - buf);
}

}  // namespace

QString FormatByPicture(double value, const QString& picture) { return FormatByPictureT(value, picture); }
QString FormatByPicture(float value, const QString& picture) { return FormatByPictureT(value, picture); }

QString FormatDecimals(double value, int maxDecimals) { return FormatDecimalsT(value, maxDecimals); }
QString FormatDecimals(float value, int maxDecimals) { return FormatDecimalsT(value, maxDecimals); }

QString FormatReportNumber(float x) {
    const char* picture;
    if (x < 0.001f) picture = "0.000E+00";
    else if (x < 1.0f) picture = "0.00000";
    else if (x < 1000.0f) picture = "##0.000";
    else if (x < 1.0e6f) picture = "######0";
    else picture = "0.000E+00";
    return FormatByPicture(x, QString::fromLatin1(picture));
}

QString SingleToText(float x) {
    if (!std::isfinite(x)) return QString();
    Decimal d = detail::ToDecimal(x);
    if (d.IsZero()) return QStringLiteral("0");
    d.RoundTo(7);
    QString out;
    if (d.point >= 8 || d.point <= -4) {
        out += QChar(d.digits[0]);
        if (d.digits.size() > 1) out += GLOBAL.DecimalSeparator + QString::fromLatin1(d.digits.substr(1));
        const int exponent = d.point - 1;
        QString digits = QString::number(exponent < 0 ? -exponent : exponent);
        if (digits.size() < 2) digits.prepend(u'0');
        out += QStringLiteral("E") + (exponent < 0 ? u'-' : u'+') + digits;
    } else if (d.point <= 0) {
        out = QStringLiteral("0") + GLOBAL.DecimalSeparator + QString(-d.point, u'0') +
              QString::fromLatin1(d.digits);
    } else {
        for (int i = 0; i < d.point; ++i) out += QChar(d.DigitAt(i));
        if (static_cast<int>(d.digits.size()) > d.point)
            out += GLOBAL.DecimalSeparator + QString::fromLatin1(d.digits.substr(static_cast<size_t>(d.point)));
    }
    if (d.negative) out.prepend(u'-');
    return out;
}

QString SingleToFileText(float x) { return FileText(x); }
QString DoubleToFileText(double x) { return FileText(x); }

}  // namespace kaw::shell
