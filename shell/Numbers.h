#pragma once
// Number parsing and formatting: the one place where text becomes a number and a number becomes
// text. Free functions without state; the locale's separators are read from
// GLOBAL.DecimalSeparator and GLOBAL.ThousandsSeparator at each call (GetLocaleSeparators fills
// them at start-up).
//
// Reading typed input: TextToSingle(text) with both flags false. Reading a number of a data file,
// which always carries ".": the convert-decimal-point flag true (and cutAtComma true for a
// value-and-units field). The parsers never fail: whatever the text they return a number, 0 when
// nothing can be read. When a conversion fails (a magnitude beyond the target type), the result is
// 0 and *conversionFailed, when given, is set to true; it is set to false otherwise. Text that is
// simply not a number ("abc") is not a failure: it reads as its leading number, or 0.
#include <QString>
#include <cstdint>
#include <optional>

namespace kaw::shell {

float TextToSingle(const QString& text, bool convertDecimalPoint = false, bool cutAtComma = false,
                   bool* conversionFailed = nullptr);
double TextToDouble(const QString& text, bool convertDecimalPoint = false, bool cutAtComma = false,
                    bool* conversionFailed = nullptr);
// Rounds to the nearest whole number, halves to the even neighbour; outside -32768..32767 is a
// failure (0).
int16_t TextToInteger(const QString& text, bool cutAtComma = false, bool* conversionFailed = nullptr);
// Typed text read for a calculation: TextToSingle with both flags off, except that a number
// beyond the range of Single raises kaw::RunTimeError Overflow rather than reading as 0 (a value
// the calculation would take for zero).
float TextToSingleOrOverflow(const QString& text);

// The text before its first comma; leading commas are skipped (",,3,4" -> "3"); no comma: unchanged.
QString TextBeforeComma(const QString& text);
// Every ThousandsSeparator character removed (nothing else changes).
QString RemoveThousandsSeparators(const QString& text);
// Every "." replaced by DecimalSeparator (trimmed, unless the separator is ".").
QString ConvertToLocaleDecimal(const QString& text);
// Every DecimalSeparator replaced by "." (trimmed, unless the separator is "."). Serialisers pass
// number text through it before writing it into a data file.
QString ConvertToDecimalPoint(const QString& text);
// Replaces every occurrence of search by replacement (an empty replacement means the character of
// code 21); trims first when trim is true. Equal search and replacement: the text unchanged.
QString ReplaceText(const QString& text, const QString& search, const QString& replacement, bool trim);
// The text without its first n characters; "" when fewer than one would remain.
QString DropLeadingCharacters(const QString& text, long n);

void GetLocaleSeparators();           // sets GLOBAL.DecimalSeparator and GLOBAL.ThousandsSeparator
QString GetLocaleDecimalSeparator();  // from the current QLocale
QString GetLocaleThousandsSeparator();

// True when the whole text (blanks around it allowed) is one number in the locale's format: an
// optional sign, digits (grouping separators allowed between them), an optional decimal separator
// with digits, an optional exponent "E" (either case) with an optional sign and digits.
bool IsLocaleNumber(const QString& text);
// Reads the number the text begins with, after removing every blank, tab and line feed: sign,
// digits, "." and digits, exponent "E" or "D" (either case). "&H" / "&O" start a hexadecimal /
// octal integer. No digits give 0. A magnitude beyond double gives +-infinity (the parsers treat
// that as a failure).
double ParseLeadingNumber(const QString& text);

// The engineering format of the reports: "0.000E+00" below 0.001 (zero and negatives included)
// and from 10^6 up, "0.00000" from 0.001, "##0.000" from 1, "######0" from 1000.
QString FormatReportNumber(float x);
// Formats a value with a picture ("0.000E+00", "##0.000", "###,##0.00", "0.0#", "000", ...),
// using DecimalSeparator and ThousandsSeparator. Digits are rounded from the shortest decimal text
// that reads back as the value (the digits a person typed), halves to the even neighbour.
// Infinity and NaN give "" (never shown as a result).
QString FormatByPicture(double value, const QString& picture);
QString FormatByPicture(float value, const QString& picture);
// The value with at most maxDecimals decimals, trailing zeros dropped, a leading zero before the
// decimal separator and no separator when no decimal is left: 0.05 "0.05", 998 "998", 1.23456 with
// 3 decimals "1.235", -0.5 "-0.5". Rounded as FormatByPicture rounds; infinity and NaN give "".
QString FormatDecimals(double value, int maxDecimals);
QString FormatDecimals(float value, int maxDecimals);
// General text of a Single: at most 7 significant digits, no trailing zeros, the locale decimal
// separator; exponent form ("1.234568E+07", "1E-05") from 10^7 up and below 10^-4.
QString SingleToText(float x);
// ln(x) / 2.302585 in double precision, rounded to Single. x <= 0: RunTimeError (invalid call).
float Log10(float x);

// Text of a number for a data file: "." as decimal point, no grouping, the shortest digits that
// read back as the same value with TextToSingle/TextToDouble(text, true) in every locale.
QString SingleToFileText(float x);
// Strict reading of typed text in the locale's format (IsLocaleNumber, no leading-number
// fallback); nullopt when it is not one number or is beyond the range of Single.
std::optional<float> LocaleTextToSingle(const QString& text);
// Strict reading of a data-file number: the whole text (blanks around it allowed) with "." as
// decimal point and no grouping; nullopt when it is not one number or beyond the type's range.
std::optional<double> FileTextToDouble(const QString& text);
std::optional<float> FileTextToSingle(const QString& text);
QString DoubleToFileText(double x);

}  // namespace kaw::shell
