#include "flowmap/MapProject.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"

#include <QStringList>

namespace kaw::flowmap {

namespace {

RunTimeError TypeMismatch() { return {RunTimeError::kTypeMismatch, "Type mismatch"}; }

QString Quoted(const QString& text) {
    QString inner = text;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString Unquoted(const QString& line) {
    const QString field = line.trimmed();
    if (field.size() < 2 || !field.startsWith(u'"') || !field.endsWith(u'"') || field.size() > kMapMaximumText + 2)
        throw TypeMismatch();
    QString inner;
    for (qsizetype i = 1; i + 1 < field.size(); ++i) {
        const QChar c = field[i];
        if (c.unicode() < 0x20) throw TypeMismatch();
        if (c == u'"') {
            if (i + 2 >= field.size() || field[i + 1] != u'"') throw TypeMismatch();
            ++i;
        }
        inner += c;
    }
    return inner;
}

int16_t Position(shell::RecordReader& reader) {
    int16_t value = 0;
    reader.Integer(value);
    if (value < -1) throw RunTimeError::InvalidPropertyValue();
    return value;
}

QString RawLine(shell::RecordReader& reader) {
    if (reader.AtEnd()) throw RunTimeError(62, "Input past end of file");
    return reader.RestOfLine();
}

float PointNumber(const QString& text) {
    if (text.size() > kMapMaximumText) throw TypeMismatch();
    const std::optional<float> value = shell::FileTextToSingle(text);
    if (!value || !(*value > 0)) throw TypeMismatch();
    return *value;
}

// Blank-padded to the next print zone of 14 characters, at least one blank.
QString Zoned(const QString& text) {
    const qsizetype width = (text.size() / 14 + 1) * 14;
    return text.leftJustified(width, u' ');
}

}  // namespace

QByteArray WriteMapProject(const MapProject& p) {
    shell::RecordWriter writer(kMapPolicy);
    QString title = p.title.left(kMapTitleLength);
    title.replace(u'\r', u' ').replace(u'\n', u' ');
    writer.Fields({Quoted(p.header), Quoted(p.date), Quoted(p.mapType)}).Integer(p.unitSystem).Fields({title});
    for (const MapBox& box : p.boxes) writer.Fields({Quoted(box.text)}).Integer(box.unit);
    for (int16_t position : {p.plotUnit, p.gasFlowType, p.liquidFlowType, p.gasFlowUnit, p.liquidFlowUnit})
        writer.Integer(position);
    for (const MapPoint& point : p.points.mid(0, kMapMaximumPoints))
        writer.Fields({Zoned(shell::SingleToFileText(point.gas)) + shell::SingleToFileText(point.liquid)});
    return (writer.Line() + QStringLiteral("\r\n")).toLatin1();
}

MapProject ReadMapProject(const QByteArray& bytes) {
    if (bytes.size() > kMapLongestFile) throw TypeMismatch();
    const QString text = QString::fromLatin1(bytes);
    shell::RecordReader reader(text, kMapPolicy);
    MapProject p;
    p.header = Unquoted(RawLine(reader));
    p.date = Unquoted(RawLine(reader));
    p.mapType = Unquoted(RawLine(reader));
    reader.Integer(p.unitSystem);
    p.title = RawLine(reader);
    if (p.title.size() > kMapTitleLength) throw TypeMismatch();
    // A lone carriage return inside the title line is read as the blank the writer puts there,
    // so a project opened and saved again reads back the same.
    p.title.replace(u'\r', u' ').replace(u'\n', u' ');
    for (MapBox& box : p.boxes) {
        box.text = Unquoted(RawLine(reader));
        box.unit = Position(reader);
    }
    for (int16_t* position : {&p.plotUnit, &p.gasFlowType, &p.liquidFlowType, &p.gasFlowUnit, &p.liquidFlowUnit})
        *position = Position(reader);
    while (!reader.AtEnd()) {
        const QString line = reader.RestOfLine().trimmed();
        if (line.isEmpty()) continue;  // blank lines after the points
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 2 || p.points.size() == kMapMaximumPoints) throw TypeMismatch();
        p.points.append({PointNumber(fields[0]), PointNumber(fields[1])});
    }
    return p;
}

}  // namespace kaw::flowmap
