#include "fluids/DatabaseFile.h"

#include "fluids/RecordNumber.h"
#include "platform/AtomicSave.h"
#include "shell/Numbers.h"

#include <QFile>

namespace kaw::fluids {
namespace {

QStringList SplitLines(const QByteArray& bytes) {
    QStringList lines;
    if (bytes.isEmpty()) return lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last) end = bytes.size();
        qsizetype stop = end;
        if (stop > start && bytes[stop - 1] == '\r') --stop;
        lines.append(QString::fromLatin1(bytes.constData() + start, stop - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

QString DatabaseTitle(const QString& path) {
    QFile file(path);
    QString title;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QByteArray first = file.readLine();
        while (first.endsWith('\n') || first.endsWith('\r')) first.chop(1);
        title = QString::fromLatin1(first).trimmed();
    }
    if (title.isEmpty() || title.startsWith(QLatin1Char('['))) return QString::fromLatin1(kUntitledDatabase);
    return title;
}

bool ReadDatabaseLines(const QString& path, QStringList& lines, QString* error) {
    lines.clear();
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    lines = SplitLines(file.readAll());
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        lines.clear();
        return false;
    }
    return true;
}

bool WriteDatabaseLines(const QString& path, const QStringList& lines, QString* error) {
    const QString cause = platform::SaveTextFileAtomically(path, lines);
    if (!cause.isEmpty()) {
        if (error) *error = cause;
        return false;
    }
    return true;
}

QString DatabaseNumberText(float value) { return shell::RecordSingleText(value, shell::NumberForm::SevenNoLeadingZero); }

int CountAfterSevenCharacters(const QString& countLine) { return shell::TextToInteger(countLine.mid(7)); }

bool ReadNamedInteger(const QString& line, const QString& name, int& value) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed() != name) return false;
    value = shell::TextToInteger(line.mid(eq + 1).trimmed());
    return true;
}

SectionHead SplitAtSection(const QStringList& oldLines, const QString& header) {
    SectionHead head;
    for (int i = 0; i < oldLines.size(); ++i) {
        const QString trimmed = oldLines[i].trimmed();
        head.lines.append(trimmed);
        if (trimmed.compare(header, Qt::CaseInsensitive) == 0) {
            head.found = true;
            head.next = i + 1;
            return head;
        }
    }
    head.next = static_cast<int>(oldLines.size());
    if (!head.lines.isEmpty() && !head.lines.back().isEmpty()) head.lines.append(QStringLiteral(" "));
    head.lines.append(header);
    return head;
}

void AppendTrimmedTail(const QStringList& oldLines, int from, QStringList& out) {
    for (int i = from; i < oldLines.size(); ++i) out.append(oldLines[i].trimmed());
}

void AppendTailAfterSection(const QStringList& oldLines, int from, QStringList& out) {
    int i = from;
    while (i < oldLines.size() && !oldLines[i].startsWith(QLatin1Char('['))) ++i;
    if (i >= oldLines.size()) return;
    out.append(oldLines[i]);
    AppendTrimmedTail(oldLines, i + 1, out);
}

}  // namespace kaw::fluids
