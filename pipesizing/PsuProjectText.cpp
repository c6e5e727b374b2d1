#include "pipesizing/PsuProjectText.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"

namespace kaw::pipesizing {

namespace {
// Run-time error numbers of the file reader, with their descriptions.
constexpr int kTypeMismatch = 13;
constexpr int kInputPastEndOfFile = 62;
}  // namespace

QString PsuTextField(const QString& text) {
    const bool needsQuotes = text.contains(u',') || text.contains(u'"') || text.startsWith(u' ') ||
                             text.startsWith(u'\t');
    if (!needsQuotes) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString PsuPrintedInteger(int value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value) + u' ';
}

QString PsuPrintedSingle(float value) {
    const QString digits = shell::SingleToFileText(value);
    return (digits.startsWith(u'-') ? QString() : QStringLiteral(" ")) + digits + u' ';
}

QString PsuJoined(const QStringList& fields) { return fields.join(u','); }

PsuReader::PsuReader(const QByteArray& content) {
    QString text = QString::fromLatin1(content);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines_ = text.split(u'\n');
    // A final line end does not start another line.
    if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
}

bool PsuReader::AtEnd() const { return line_ >= lines_.size(); }

void PsuReader::RequireData() const {
    if (AtEnd()) throw RunTimeError(kInputPastEndOfFile, "Input past end of file");
}

QString PsuReader::ReadField() {
    RequireData();
    const QString& text = lines_[line_];
    int i = column_;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    QString field;
    if (i < text.size() && text[i] == u'"') {
        ++i;
        while (i < text.size()) {
            if (text[i] == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            field += text[i++];
        }
        // Whatever stands between the closing quote and the separator is not part of the field.
        while (i < text.size() && text[i] != u',') ++i;
    } else {
        const int start = i;
        while (i < text.size() && text[i] != u',') ++i;
        field = text.mid(start, i - start).trimmed();
    }
    if (i < text.size()) {  // the comma
        column_ = i + 1;
    } else {
        ++line_;
        column_ = 0;
    }
    return field;
}

QString PsuReader::ReadLine() {
    RequireData();
    const QString rest = lines_[line_].mid(column_);
    ++line_;
    column_ = 0;
    return rest;
}

int PsuReader::ReadIntegerField() { return shell::TextToInteger(ReadField()); }

float PsuReader::ReadSingleField() {
    const auto value = shell::FileTextToSingle(ReadField());
    if (!value) throw RunTimeError(kTypeMismatch, "Type mismatch");
    return *value;
}

float PsuReader::ReadSingleLine() {
    const auto value = shell::FileTextToSingle(ReadLine());
    if (!value) throw RunTimeError(kTypeMismatch, "Type mismatch");
    return *value;
}

int FindSavedFluidItem(const QStringList& items, const QString& name) {
    if (name.isEmpty()) return -1;
    const int exact = static_cast<int>(items.indexOf(name));
    if (exact >= 0) return exact;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith(name, Qt::CaseInsensitive)) return i;
    return -1;
}

}  // namespace kaw::pipesizing
