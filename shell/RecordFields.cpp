#include "shell/RecordFields.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace kaw::shell {
namespace {

constexpr int kFieldRead = 0, kEmptyField = -1, kNoMoreFields = 1, kConversionError = 2;

// The field at `position` and the position after it; nullopt with the status when there is none.
struct Field {
    QString text;
    int next = 0;
    bool empty = false;
};

std::optional<Field> NextField(const QString& text, int position, const QString& separator, int& status) {
    const int length = static_cast<int>(text.size());
    if (position < 0 || position > length) {
        status = kNoMoreFields;
        return std::nullopt;
    }
    if (position == 0) position = 1;
    Field f;
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator, position - 1);
    const int s = at < 0 ? 0 : static_cast<int>(at) + 1;
    if (s == 0) {
        f.text = text.mid(position - 1);
        f.next = length + 1;
    } else if (s > position) {
        f.text = text.mid(position - 1, s - position);
        f.next = s + 1;
    } else {
        f.empty = true;
        f.next = s + 1;
    }
    status = f.empty ? kEmptyField : kFieldRead;
    return f;
}

std::optional<long long> WholeNumber(const QString& field, double lo, double hi) {
    const auto v = FileTextToDouble(field);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);
    if (!(r >= lo && r <= hi)) return std::nullopt;
    return static_cast<long long>(r);
}

template <typename T, typename Convert>
void ReadTyped(const QString& text, int& position, int32_t code, T& value, int& status, Convert convert) {
    const auto field = NextField(text, position, GetFieldSeparator(code), status);
    if (!field) return;
    if (!field->empty) {
        const std::optional<T> converted = convert(field->text);
        if (!converted) {
            status = kConversionError;
            return;
        }
        value = *converted;
    }
    position = field->next;
}

}  // namespace

QString GetFieldSeparator(int32_t code) {
    switch (code) {
        case 1: return QStringLiteral(" ");
        case 2: return QStringLiteral("\t");
        case 3: return QStringLiteral("\\");
        case 4: return QStringLiteral("  ");
        case 5: return QStringLiteral("/");
        case 6: return QStringLiteral(":");
        default: return QStringLiteral(",");
    }
}

void GetNextStringField(const QString& text, int& position, int32_t code, QString& value, int& status) {
    const auto field = NextField(text, position, GetFieldSeparator(code).left(1), status);
    if (!field) return;
    value = field->empty ? QString() : field->text.trimmed();
    position = field->next;
}

void GetNextLongField(const QString& text, int& position, int32_t code, int32_t& value, int& status) {
    ReadTyped(text, position, code, value, status, [](const QString& f) -> std::optional<int32_t> {
        const auto v = WholeNumber(f, -2147483648.0, 2147483647.0);
        return v ? std::optional<int32_t>(static_cast<int32_t>(*v)) : std::nullopt;
    });
}

void GetNextIntegerField(const QString& text, int& position, int32_t code, int16_t& value, int& status) {
    ReadTyped(text, position, code, value, status, [](const QString& f) -> std::optional<int16_t> {
        const auto v = WholeNumber(f, -32768.0, 32767.0);
        return v ? std::optional<int16_t>(static_cast<int16_t>(*v)) : std::nullopt;
    });
}

void GetNextSingleField(const QString& text, int& position, int32_t code, float& value, int& status) {
    ReadTyped(text, position, code, value, status, [](const QString& f) { return FileTextToSingle(f); });
}

void GetNextDoubleField(const QString& text, int& position, int32_t code, double& value, int& status) {
    ReadTyped(text, position, code, value, status, [](const QString& f) { return FileTextToDouble(f); });
}

void GetNextBooleanField(const QString& text, int& position, int32_t code, bool& value, int& status) {
    ReadTyped(text, position, code, value, status, [](const QString& f) -> std::optional<bool> {
        const QString t = f.trimmed();
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
        const auto v = FileTextToDouble(t);
        if (!v) return std::nullopt;
        return *v != 0.0;
    });
}

int32_t TextToLong(const QString& text, bool cutAtComma, bool* conversionFailed) {
    if (conversionFailed) *conversionFailed = false;
    QString t = text.trimmed();
    if (cutAtComma) t = TextBeforeComma(t);
    t = RemoveThousandsSeparators(t);
    if (t.trimmed().isEmpty()) return 0;
    // The locale reading of the whole text, else its leading number; both as a double first.
    bool failed = false;
    const double v = IsLocaleNumber(t) ? TextToDouble(t, false, false, &failed) : ParseLeadingNumber(t);
    const double r = std::nearbyint(v);
    if (failed || !(r >= -2147483648.0 && r <= 2147483647.0)) {
        if (conversionFailed) *conversionFailed = true;
        return 0;
    }
    return static_cast<int32_t>(r);
}

bool IsSpecified(const QString& text) { return !(text.isEmpty() || text == QStringLiteral("None")); }

// ---- RecordReader ------------------------------------------------------------------------------

namespace {

// Run-time error numbers of a reader that throws, with their descriptions.
constexpr int kTypeMismatch = 13;
constexpr int kInputPastEndOfFile = 62;

template <typename T>
std::optional<T> Whole(const QString& field, WholeNumbers rule) {
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (rule == WholeNumbers::NearestEven) {
        const auto v = WholeNumber(field, lo, hi);
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    }
    const auto v = FileTextToDouble(field);
    if (!v || !(std::abs(*v) <= hi)) return std::nullopt;
    return static_cast<T>(std::llround(*v));
}

std::optional<bool> BooleanOf(const QString& field) {
    const QString t = field.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    const auto v = FileTextToDouble(t);
    if (!v) return std::nullopt;
    return *v != 0.0;
}

}  // namespace

RecordReader::RecordReader(const QString& text, const RecordPolicy& policy) : policy_(policy) {
    if (policy_.lines == RecordLines::Stream) {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines_ = t.split(u'\n');
        // A final line end does not start another line.
        if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
        if (lines_.isEmpty()) lines_.append(QString());  // Line() stays valid; AtEnd() is true
        if (text.isEmpty()) line_ = 1;
    } else {
        lines_ = QStringList{text};
    }
}

bool RecordReader::AtEnd() const {
    if (policy_.lines == RecordLines::Stream) return line_ >= lines_.size();
    if (policy_.lines == RecordLines::Items) {
        const QString& text = lines_[0];
        int i = std::max(0, column_ - 1);
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n')) ++i;
        return i >= text.size();
    }
    const int length = static_cast<int>(lines_[0].size());
    return policy_.lastSeparator == LastSeparator::EndsLine ? column_ > length : column_ > length + 1;
}

// The field at the reader's place; false when there is none. Leaves column_ / line_ after it and
// fieldStart_ at its start.
// Items: one free-format item from the reader's place.
bool RecordReader::NextItem(Field& field) {
    const QString& text = lines_[0];
    const int length = static_cast<int>(text.size());
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    auto isLineEnd = [](QChar c) { return c == u'\r' || c == u'\n'; };
    int i = std::max(0, column_ - 1);
    while (i < length && (isBlank(text[i]) || isLineEnd(text[i]))) ++i;
    if (i >= length) return false;
    fieldStart_ = i + 1;
    field = Field{};
    const int start = i;
    if (policy_.quoted && !readingNumber_ && text[i] == u'"') {
        const qsizetype close = text.indexOf(u'"', i + 1);
        field.text = text.mid(i + 1, close < 0 ? -1 : close - i - 1);
        i = close < 0 ? length : static_cast<int>(close) + 1;
    } else {
        while (i < length && text[i] != policy_.separator && !isLineEnd(text[i]) && !(readingNumber_ && isBlank(text[i])))
            ++i;
        field.text = text.mid(start, i - start);
    }
    while (i < length && isBlank(text[i])) ++i;
    if (i < length) {
        if (text[i] == policy_.separator) {
            ++i;
        } else if (text[i] == u'\r') {
            ++i;
            if (i < length && text[i] == u'\n') ++i;
        } else if (text[i] == u'\n') {
            ++i;
        }
    }
    column_ = i + 1;
    return true;
}

bool RecordReader::NextField(Field& field) {
    if (policy_.lines == RecordLines::Items) {
        const bool found = NextItem(field);
        if (found) lastText_ = field.text;
        return found;
    }
    if (AtEnd() || column_ < 0) return false;
    const QString& text = lines_[line_];
    const int length = static_cast<int>(text.size());
    if (column_ < 1) column_ = 1;
    fieldStart_ = column_;
    int i = column_ - 1;  // 0-based
    field = Field{};
    if (policy_.quoted) {
        while (i < length && (text[i] == u' ' || text[i] == u'\t')) ++i;
        if (i < length && text[i] == u'"') {
            ++i;
            while (i < length) {
                if (text[i] == u'"') {
                    if (i + 1 < length && text[i + 1] == u'"') {
                        field.text += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field.text += text[i++];
            }
            // Whatever stands between the closing quote and the separator is not part of the field.
            while (i < length && text[i] != policy_.separator) ++i;
        } else {
            const int start = i;
            while (i < length && text[i] != policy_.separator) ++i;
            field.text = text.mid(start, i - start).trimmed();
        }
    } else {
        const qsizetype at = text.indexOf(QChar(policy_.separator), i);
        const int end = at < 0 ? length : static_cast<int>(at);
        field.text = text.mid(i, end - i);
        field.empty = end == i;
        i = end;
    }
    if (policy_.lines == RecordLines::Stream) {
        if (i < length) {
            column_ = i + 2;
        } else {
            ++line_;
            column_ = 1;
        }
    } else {
        // After the separator; past the end (EndsLine: length + 1, StartsField: length + 2) when
        // the field ran to the line end.
        column_ = i < length ? i + 2 : (policy_.lastSeparator == LastSeparator::EndsLine ? length + 1 : length + 2);
    }
    lastText_ = field.text;
    return true;
}

void RecordReader::Missing() {
    if (policy_.malformed == MalformedField::Throws) throw RunTimeError(kInputPastEndOfFile, "Input past end of file");
    wellFormed_ = false;
}

FieldStatus RecordReader::Finish(FieldStatus status) {
    last_ = status;
    return status;
}

template <typename T, typename Convert>
FieldStatus RecordReader::ReadNumber(T& value, Convert convert) {
    Field field;
    readingNumber_ = true;
    const bool found = NextField(field);
    readingNumber_ = false;
    if (!found) {
        Missing();
        return Finish(FieldStatus::Missing);
    }
    if (policy_.emptyNumber == EmptyNumber::KeepsValue && field.empty) return Finish(FieldStatus::Empty);
    if (policy_.emptyNumber == EmptyNumber::GivesZero && field.text.trimmed().isEmpty()) {
        value = T{};
        return Finish(FieldStatus::Empty);
    }
    const std::optional<T> converted = convert(field.text);
    if (!converted) {
        if (policy_.malformed == MalformedField::Throws) throw RunTimeError(kTypeMismatch, "Type mismatch");
        wellFormed_ = false;
        if (policy_.malformed == MalformedField::Stays) column_ = fieldStart_;
        return Finish(FieldStatus::Malformed);
    }
    value = *converted;
    return Finish(FieldStatus::Read);
}

FieldStatus RecordReader::Text(QString& value) {
    Field field;
    if (!NextField(field)) {
        Missing();
        return Finish(FieldStatus::Missing);
    }
    value = policy_.quoted ? field.text : field.text.trimmed();  // a quoted field keeps its blanks
    return Finish(field.empty ? FieldStatus::Empty : FieldStatus::Read);
}

QString RecordReader::Text() {
    QString value;
    Text(value);
    return value;
}

FieldStatus RecordReader::RawText(QString& value) {
    Field field;
    if (policy_.quoted || !NextField(field)) return Text(value);
    value = field.text;
    // A field that ran to the line end leaves the position one beyond the separator it would have had.
    if (column_ == lines_[0].size() + 1) ++column_;
    return Finish(field.empty ? FieldStatus::Empty : FieldStatus::Read);
}

FieldStatus RecordReader::Integer(int16_t& value) {
    return ReadNumber(value, [this](const QString& f) { return Whole<int16_t>(f, policy_.wholeNumbers); });
}

FieldStatus RecordReader::Long(int32_t& value) {
    return ReadNumber(value, [this](const QString& f) { return Whole<int32_t>(f, policy_.wholeNumbers); });
}

FieldStatus RecordReader::Single(float& value) {
    return ReadNumber(value, [](const QString& f) { return FileTextToSingle(f); });
}

FieldStatus RecordReader::Double(double& value) {
    return ReadNumber(value, [](const QString& f) { return FileTextToDouble(f); });
}

FieldStatus RecordReader::Boolean(bool& value) { return ReadNumber(value, BooleanOf); }

QString RecordReader::RestOfLine() {
    if (AtEnd()) {
        Missing();
        last_ = FieldStatus::Missing;
        return QString();
    }
    const QString rest = lines_[line_].mid(std::max(0, column_ - 1));
    if (policy_.lines == RecordLines::Stream) {
        ++line_;
        column_ = 1;
    } else {
        column_ = static_cast<int>(lines_[0].size()) + 2;
    }
    last_ = FieldStatus::Read;
    return rest;
}

// ---- RecordWriter ------------------------------------------------------------------------------

QString RecordSingleText(float value, NumberForm form) {
    if (form == NumberForm::Shortest) return SingleToFileText(value);
    if (value == 0) return QStringLiteral("0");  // also -0
    char buffer[48];
    // General form with seven significant digits: exponent form below 1E-4 and from 1E+7 up,
    // trailing zeros dropped. std::to_chars never depends on the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer)).toUpper();
    if (form == NumberForm::SevenNoLeadingZero) {
        if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    }
    return text;
}

QString RecordDoubleText(double value) {
    if (value == 0) return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer)).toUpper();
}

QString PrintedNumberText(const QString& number) {
    return (number.startsWith(u'-') ? QString() : QStringLiteral(" ")) + number + u' ';
}

QString QuotedFieldText(const QString& text, char16_t separator) {
    // The reader trims an unquoted field: a text with blanks at either end is quoted to keep them.
    const bool needsQuotes = text.contains(QChar(separator)) || text.contains(u'"') || text != text.trimmed();
    if (!needsQuotes) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

RecordWriter& RecordWriter::Field(const QString& text) {
    if (!first_) line_ += QLatin1String(policy_.written);
    first_ = false;
    line_ += text;
    return *this;
}

RecordWriter& RecordWriter::Text(const QString& text) {
    return Field(policy_.quoted ? QuotedFieldText(text, policy_.separator) : text);
}
RecordWriter& RecordWriter::Integer(int value) { return Field(QString::number(value)); }
RecordWriter& RecordWriter::Single(float value) { return Field(RecordSingleText(value, policy_.numbers)); }
RecordWriter& RecordWriter::Double(double value) { return Field(RecordDoubleText(value)); }
RecordWriter& RecordWriter::Boolean(bool value) { return Field(value ? QStringLiteral("True") : QStringLiteral("False")); }
RecordWriter& RecordWriter::PrintedInteger(int value) { return Field(PrintedNumberText(QString::number(value))); }
RecordWriter& RecordWriter::PrintedSingle(float value) {
    return Field(PrintedNumberText(RecordSingleText(value, policy_.numbers)));
}
RecordWriter& RecordWriter::Fields(const QStringList& texts) {
    for (const QString& t : texts) Field(t);
    return *this;
}

}  // namespace kaw::shell
