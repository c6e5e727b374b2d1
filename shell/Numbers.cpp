// Number parsing: the tolerant readers of typed text and of data-file fields.
#include "shell/Numbers.h"

#include "core/RunTimeError.h"
#include "shell/Global.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace kaw::shell {
namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Decimal order of magnitude of a canonical number text ("-12.5e3" -> 4), used to tell an
// overflow from an underflow when a conversion is out of range.
long long DecimalMagnitude(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    long long firstNonZero = 0;
    bool found = false;
    long long intDigits = 0, position = 0;
    bool afterPoint = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            afterPoint = true;
            continue;
        }
        if (!afterPoint) ++intDigits;
        ++position;
        if (!found && s[i] != '0') {
            found = true;
            firstNonZero = position;
        }
    }
    if (!found) return std::numeric_limits<long long>::min();
    long long exponent = 0;
    if (i < s.size()) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        for (; i < s.size(); ++i) {
            if (exponent < 1000000000LL) exponent = exponent * 10 + (s[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return intDigits - firstNonZero + exponent;
}

// Converts a canonical number text (sign, digits, ".", digits, "e", sign, digits) to T. An
// underflow gives zero; an overflow gives nullopt.
template <typename T>
std::optional<T> ConvertCanonical(const std::string& s) {
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (begin < end && *begin == '+') ++begin;
    T value{};
    const auto r = std::from_chars(begin, end, value);
    if (r.ec == std::errc() && r.ptr == end) return value;
    if (r.ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(s) > 0) return std::nullopt;
        return (!s.empty() && s[0] == '-') ? -T(0) : T(0);
    }
    return std::nullopt;
}

// The canonical text of a number written in the locale's format, or nullopt when the whole text
// (blanks around it allowed) is not one number.
std::optional<std::string> CanonicalNumber(const QString& text, const QString& dec, QChar group) {
    const QString t = text.trimmed();
    std::string out;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-')) out.push_back(static_cast<char>(t[i++].unicode()));
    int mantissaDigits = 0;
    while (i < n) {
        if (IsDigit(t[i])) {
            out.push_back(static_cast<char>(t[i++].unicode()));
            ++mantissaDigits;
        } else if (!group.isNull() && t[i] == group && group != dec.at(0) && mantissaDigits > 0 && i + 1 < n &&
                   IsDigit(t[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (t.mid(i, dec.size()) == dec) {
        i += dec.size();
        out.push_back('.');
        while (i < n && IsDigit(t[i])) {
            out.push_back(static_cast<char>(t[i++].unicode()));
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        out.push_back('e');
        if (i < n && (t[i] == u'+' || t[i] == u'-')) out.push_back(static_cast<char>(t[i++].unicode()));
        int exponentDigits = 0;
        while (i < n && IsDigit(t[i])) {
            out.push_back(static_cast<char>(t[i++].unicode()));
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    return out;
}

std::optional<std::string> CanonicalLocaleNumber(const QString& text) {
    const QString dec = GLOBAL.DecimalSeparator.isEmpty() ? QStringLiteral(".") : GLOBAL.DecimalSeparator;
    const QChar group = GLOBAL.ThousandsSeparator.isEmpty() ? QChar() : GLOBAL.ThousandsSeparator.at(0);
    return CanonicalNumber(text, dec, group);
}

// The value of a canonical number text as T, or nullopt when there is no number or it is not finite in T.
template <typename T>
std::optional<T> FiniteCanonical(const std::optional<std::string>& canonical) {
    if (!canonical) return std::nullopt;
    const auto v = ConvertCanonical<T>(*canonical);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The text after the cut at the comma and the locale's preparation, as the three parsers share it.
struct Prepared {
    QString localeText;   // decimal point converted (when asked) and thousands separators removed
    QString leadingText;  // what the leading-number fallback reads
};

Prepared Prepare(const QString& text, bool convertDecimalPoint, bool cutAtComma) {
    // The cut at the comma comes first: in a locale whose decimal separator is ",", converting
    // first would turn the "." of a value-and-units field "1.5,psia" into the comma of the cut.
    QString copy = cutAtComma ? TextBeforeComma(text) : text;
    Prepared p;
    if (convertDecimalPoint) {
        // A data-file number carries "." and no grouping: the fallback reads it as written.
        p.leadingText = copy;
        copy = ConvertToLocaleDecimal(copy);
    }
    p.localeText = RemoveThousandsSeparators(copy);
    if (!convertDecimalPoint) p.leadingText = p.localeText;
    return p;
}

// Rounds to a whole number, halves to even; nullopt outside [lo, hi].
std::optional<long long> RoundToWhole(double v, double lo, double hi) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    if (r < lo || r > hi) return std::nullopt;
    return static_cast<long long>(r);
}

template <typename T>
T ParseReal(const QString& text, bool convertDecimalPoint, bool cutAtComma, bool* conversionFailed) {
    if (conversionFailed) *conversionFailed = false;
    const Prepared p = Prepare(text, convertDecimalPoint, cutAtComma);
    if (p.localeText.trimmed().isEmpty()) return T(0);
    std::optional<T> value;
    if (const auto canonical = CanonicalLocaleNumber(p.localeText)) {
        value = ConvertCanonical<T>(*canonical);
    } else {
        const double leading = ParseLeadingNumber(p.leadingText);
        const T rounded = static_cast<T>(leading);
        if (std::isfinite(rounded)) value = rounded;
    }
    if (!value || !std::isfinite(*value)) {
        if (conversionFailed) *conversionFailed = true;
        return T(0);
    }
    return *value;
}

}  // namespace

float TextToSingle(const QString& text, bool convertDecimalPoint, bool cutAtComma, bool* conversionFailed) {
    return ParseReal<float>(text, convertDecimalPoint, cutAtComma, conversionFailed);
}

float TextToSingleOrOverflow(const QString& text) {
    bool beyond = false;
    const float value = TextToSingle(text, false, false, &beyond);
    if (beyond) throw RunTimeError::Overflow();
    return value;
}

double TextToDouble(const QString& text, bool convertDecimalPoint, bool cutAtComma, bool* conversionFailed) {
    return ParseReal<double>(text, convertDecimalPoint, cutAtComma, conversionFailed);
}

int16_t TextToInteger(const QString& text, bool cutAtComma, bool* conversionFailed) {
    if (conversionFailed) *conversionFailed = false;
    const Prepared p = Prepare(text, false, cutAtComma);
    if (p.localeText.trimmed().isEmpty()) return 0;
    double v;
    if (const auto canonical = CanonicalLocaleNumber(p.localeText)) {
        const auto d = ConvertCanonical<double>(*canonical);
        v = d ? *d : std::numeric_limits<double>::infinity();
    } else {
        v = ParseLeadingNumber(p.leadingText);
    }
    const auto whole = RoundToWhole(v, -32768.0, 32767.0);
    if (!whole) {
        if (conversionFailed) *conversionFailed = true;
        return 0;
    }
    return static_cast<int16_t>(*whole);
}

QString TextBeforeComma(const QString& text) {
    const qsizetype comma = text.indexOf(',');
    if (comma < 0) return text;
    qsizetype start = 0;
    while (start < text.size() && text[start] == u',') ++start;
    if (start == 0) return text.left(comma);
    const qsizetype next = text.indexOf(',', start);
    return next < 0 ? text.mid(start) : text.mid(start, next - start);
}

QString RemoveThousandsSeparators(const QString& text) {
    if (GLOBAL.ThousandsSeparator.isEmpty()) return text;
    QString out = text;
    out.remove(GLOBAL.ThousandsSeparator.at(0));
    return out;
}

QString ReplaceText(const QString& text, const QString& search, const QString& replacement, bool trim) {
    if (replacement == search) return text;
    QString working = trim ? text.trimmed() : text;
    if (working.isEmpty()) return QString();
    if (search.isEmpty()) return working;
    const QString with = replacement.isEmpty() ? QString(QChar(21)) : replacement;
    working.replace(search, with, Qt::CaseSensitive);
    return working;
}

QString ConvertToLocaleDecimal(const QString& text) {
    return ReplaceText(text, QStringLiteral("."), GLOBAL.DecimalSeparator, true);
}

QString ConvertToDecimalPoint(const QString& text) {
    return ReplaceText(text, GLOBAL.DecimalSeparator, QStringLiteral("."), true);
}

QString DropLeadingCharacters(const QString& text, long n) {
    const long long remaining = static_cast<long long>(text.size()) - n;
    if (remaining < 1) return QString();
    return text.right(static_cast<qsizetype>(remaining));
}

QString GetLocaleDecimalSeparator() {
    const QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QStringLiteral(".") : s.left(1);
}

QString GetLocaleThousandsSeparator() {
    const QString s = QLocale().groupSeparator();
    return s.left(1);
}

void GetLocaleSeparators() {
    GLOBAL.DecimalSeparator = GetLocaleDecimalSeparator();
    GLOBAL.ThousandsSeparator = GetLocaleThousandsSeparator();
}

bool IsLocaleNumber(const QString& text) { return CanonicalLocaleNumber(text).has_value(); }

double ParseLeadingNumber(const QString& text) {
    QString t = text;
    t.remove(u' ');
    t.remove(u'\t');
    t.remove(u'\n');
    const qsizetype n = t.size();
    if (n >= 2 && t[0] == u'&' && (t[1] == u'H' || t[1] == u'h' || t[1] == u'O' || t[1] == u'o')) {
        const int base = (t[1] == u'H' || t[1] == u'h') ? 16 : 8;
        double value = 0;
        for (qsizetype i = 2; i < n; ++i) {
            const int digit = QString(t[i]).toInt(nullptr, 16);
            const bool isDigit = (t[i].isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(t[i])));
            if (!isDigit || digit >= base) break;
            value = value * base + digit;
        }
        return value;
    }
    std::string out;
    qsizetype i = 0;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) out.push_back(static_cast<char>(t[i++].unicode()));
    int digits = 0;
    while (i < n && IsDigit(t[i])) {
        out.push_back(static_cast<char>(t[i++].unicode()));
        ++digits;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        out.push_back('.');
        while (i < n && IsDigit(t[i])) {
            out.push_back(static_cast<char>(t[i++].unicode()));
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    if (i < n && QStringLiteral("EeDd").contains(t[i])) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (t[j] == u'+' || t[j] == u'-')) exponent.push_back(static_cast<char>(t[j++].unicode()));
        int exponentDigits = 0;
        while (j < n && IsDigit(t[j])) {
            exponent.push_back(static_cast<char>(t[j++].unicode()));
            ++exponentDigits;
        }
        if (exponentDigits > 0) out += exponent;
    }
    const auto value = ConvertCanonical<double>(out);
    if (!value) return (!out.empty() && out[0] == '-') ? -std::numeric_limits<double>::infinity()
                                                       : std::numeric_limits<double>::infinity();
    return *value;
}

std::optional<float> LocaleTextToSingle(const QString& text) {
    return FiniteCanonical<float>(CanonicalLocaleNumber(text));
}

std::optional<double> FileTextToDouble(const QString& text) {
    return FiniteCanonical<double>(CanonicalNumber(text, QStringLiteral("."), QChar()));
}

std::optional<float> FileTextToSingle(const QString& text) {
    return FiniteCanonical<float>(CanonicalNumber(text, QStringLiteral("."), QChar()));
}

float Log10(float x) {
    if (!(x > 0.0f)) throw RunTimeError::InvalidCall();
    return static_cast<float>(std::log(static_cast<double>(x)) / 2.302585);
}

}  // namespace kaw::shell
