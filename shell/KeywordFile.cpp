#include "shell/KeywordFile.h"

#include "shell/Numbers.h"
#include "shell/RecordFields.h"

#include <cmath>

namespace kaw::shell {
namespace {

struct SectionTable {
    QStringList names;
    QStringList values;
    bool created = false;
};

SectionTable& Table() {
    static SectionTable t;
    return t;
}

constexpr int kTableStep = 25;

void CreateTable() {
    SectionTable& t = Table();
    t.names = QStringList(kTableStep + 1);
    t.values = QStringList(kTableStep + 1);
    t.created = true;
}

}  // namespace

const QStringList& KeywordNames() { return Table().names; }
const QStringList& KeywordValues() { return Table().values; }

bool ReadTextLine(QIODevice& file, QString& line) {
    if (!file.isOpen() || !file.isReadable() || file.atEnd()) return false;
    // The line is read in small pieces (readLine(n) sets aside n bytes each call); of an over-long
    // line only its first kMaxLineLength characters are kept and the rest is skipped.
    constexpr qint64 kPiece = 512;
    constexpr qint64 kKept = kMaxLineLength + 2;  // room for the CR LF of a line just at the limit
    QByteArray bytes;
    bool read = false;
    while (!file.atEnd()) {
        const QByteArray piece = file.readLine(kPiece);
        if (piece.isEmpty()) break;
        read = true;
        if (bytes.size() < kKept) bytes.append(piece.left(kKept - bytes.size()));
        if (piece.endsWith('\n')) break;
    }
    if (!read) return false;
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    if (bytes.size() > kMaxLineLength) bytes.truncate(kMaxLineLength);
    line = QString::fromLatin1(bytes);
    return true;
}

void FindSection(QIODevice& file, const QString& sectionName, int& errorCode, bool partialMatch) {
    if (!file.isOpen() || !file.isReadable() || file.isSequential()) {
        errorCode = kSectionReadError;
        return;
    }
    if (sectionName.trimmed().isEmpty()) {
        errorCode = kSectionNameEmpty;
        return;
    }
    const QString target = sectionName.toUpper();
    qint64 start = file.pos();
    errorCode = kSectionFound;
    for (;;) {
        if (!file.seek(start)) {
            errorCode = kSectionReadError;
            return;
        }
        QString line;
        while (ReadTextLine(file, line)) {
            const QString upper = line.toUpper();
            if (upper.trimmed() == target || (partialMatch && upper.contains(target))) return;
        }
        if (start > 0) {
            start = 0;
            continue;
        }
        errorCode = kSectionNotFound;
        return;
    }
}

void ReadSection(QIODevice& file, const QString& sectionName, int32_t& count, bool partialMatch) {
    count = 0;
    CreateTable();
    SectionTable& t = Table();
    int errorCode = 0;
    FindSection(file, sectionName, errorCode, partialMatch);
    if (errorCode >= 1) return;
    qint64 p = file.pos();
    QString line;
    if (!ReadTextLine(file, line)) return;  // a header as the last line: nothing to read
    int32_t n = 0;
    for (;;) {
        if (line.startsWith(u'[')) break;
        if (n + 1 >= t.names.size()) {
            t.names.resize(t.names.size() + kTableStep);
            t.values.resize(t.values.size() + kTableStep);
        }
        const qsizetype e = line.indexOf(u'=');
        if (e >= 1) {
            ++n;
            t.names[n] = line.left(e).trimmed().toUpper();
            t.values[n] = line.mid(e + 1).trimmed();
        }
        p = file.pos();
        if (!ReadTextLine(file, line)) break;
    }
    count = n;
    t.names[0] = QStringLiteral(" ") + QString::number(n);
    file.seek(p);
}

void GetVariableValue(const QString& name, int32_t& index, QString& value, QString& message) {
    const SectionTable& t = Table();
    if (!t.created || t.names.isEmpty()) {
        index = 0;
        message = QStringLiteral("Finding ") + name;
        return;
    }
    const int32_t n = std::min<int32_t>(TextToLong(t.names[0], false), static_cast<int32_t>(t.names.size()) - 1);
    const int32_t start = index + 1;
    index = 0;
    int32_t first = (n < start) ? 1 : start;
    if (first < 1) first = 1;
    const QString wanted = name.toUpper();
    const auto search = [&](int32_t from) {
        for (int32_t i = from; i <= n; ++i)
            if (t.names[i] == wanted) return i;
        return 0;
    };
    index = search(first);
    if (index == 0 && first >= 2) index = search(1);
    if (index > 0) {
        value = t.values[index].trimmed();
    } else {
        message = QStringLiteral("Can't find variable name ") + name;
    }
}

void ReadNamedIntegerLine(QIODevice& file, const QString& name, int16_t& value, int& status) {
    status = 1;
    QString line;
    if (!ReadTextLine(file, line)) return;
    const qsizetype e = line.indexOf(u'=');
    if (e < 0 || line.left(e).trimmed() != name) return;
    const auto v = FileTextToDouble(line.mid(e + 1).trimmed());
    if (!v) return;
    const double r = std::nearbyint(*v);
    if (!(r >= -32768.0 && r <= 32767.0)) return;
    value = static_cast<int16_t>(r);
    status = 0;
}

}  // namespace kaw::shell
