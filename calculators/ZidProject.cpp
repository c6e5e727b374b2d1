#include "calculators/ZidProject.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"
#include "shell/RecordFields.h"

#include <QList>
#include <QStringList>


namespace kaw::calculators {

namespace {

enum class Kind { Text, Code, Position, Check, Truth };

// One record: its kind and the member that holds it.
struct Record {
    Kind kind;
    QString* text = nullptr;
    int16_t* number = nullptr;
    bool* truth = nullptr;
};

Record Text(QString& t) { return {Kind::Text, &t}; }
Record Number(Kind kind, int16_t& n) { return {kind, nullptr, &n}; }
Record Truth(bool& b) { return {Kind::Truth, nullptr, nullptr, &b}; }
void Box(QList<Record>& r, ZidBox& box) { r << Text(box.text) << Number(Kind::Position, box.unit); }

// The records in file order, the design flow as flowInputCode selects it.
QList<Record> Layout(ZidProject& p, int16_t flowInputCode) {
    QList<Record> r;
    r << Text(p.header) << Text(p.date) << Number(Kind::Code, p.unitSystem) << Number(Kind::Code, p.analysis)
      << Number(Kind::Code, p.flowInputCode) << Number(Kind::Position, p.flowElement)
      << Number(Kind::Position, p.configuration) << Number(Kind::Position, p.fluidType) << Truth(p.downstream)
      << Truth(p.upstream) << Number(Kind::Check, p.thermalExpansion) << Number(Kind::Check, p.gasExpansion);
    Box(r, p.pipeId);
    if (flowInputCode != 2) Box(r, p.massFlow);
    if (flowInputCode != 1) Box(r, p.volumeFlow);
    Box(r, p.differential);
    Box(r, p.pressure);
    Box(r, p.temperature);
    Box(r, p.density);
    Box(r, p.viscosity);
    Box(r, p.pipeCoefTE);
    Box(r, p.elementCoefTE);
    r << Text(p.specificHeatRatio) << Number(Kind::Position, p.throatResultUnit);
    Box(r, p.throat);
    r << Number(Kind::Position, p.differentialResultUnit) << Number(Kind::Position, p.massFlowResultUnit)
      << Number(Kind::Position, p.volumeFlowResultUnit);
    return r;
}

RunTimeError TypeMismatch() { return {RunTimeError::kTypeMismatch, "Type mismatch"}; }

// A text record: a quoted string without a quote or a control character inside.
QString TextOf(const QString& line) {
    const QString field = line.trimmed();
    if (field.size() < 2 || !field.startsWith(u'"') || !field.endsWith(u'"') || field.size() > kZidMaximumText + 2)
        throw TypeMismatch();
    const QString inner = field.mid(1, field.size() - 2);
    for (QChar c : inner)
        if (c == u'"' || c.unicode() < 0x20) throw TypeMismatch();
    return inner;
}

void ReadRecord(shell::RecordReader& reader, const Record& r) {
    switch (r.kind) {
    case Kind::Text: *r.text = TextOf(reader.RestOfLine()); return;
    case Kind::Truth: {
        const QString field = reader.RestOfLine().trimmed();
        if (field == QLatin1String("#TRUE#")) *r.truth = true;
        else if (field == QLatin1String("#FALSE#")) *r.truth = false;
        else throw TypeMismatch();
        return;
    }
    default: {
        int16_t value = 0;
        reader.Integer(value);
        if ((r.kind == Kind::Position && value < -1) || (r.kind == Kind::Check && value != 0 && value != 1))
            throw RunTimeError::InvalidPropertyValue();
        *r.number = value;
    }
    }
}

void WriteRecord(shell::RecordWriter& writer, const Record& r) {
    switch (r.kind) {
    case Kind::Text: writer.Fields({u'"' + *r.text + u'"'}); return;
    case Kind::Truth: writer.Fields({*r.truth ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")}); return;
    default: writer.Integer(*r.number);
    }
}

constexpr int kFlowCodeRecord = 5;  // 1-based

}  // namespace

int ZidRecordCount(int16_t flowInputCode) { return flowInputCode == 1 || flowInputCode == 2 ? 37 : 39; }

QByteArray WriteZidProject(const ZidProject& project) {
    ZidProject p = project;
    shell::RecordWriter writer(kZidPolicy);
    for (const Record& r : Layout(p, p.flowInputCode)) WriteRecord(writer, r);
    return (writer.Line() + QStringLiteral("\r\n")).toLatin1();
}

ZidProject ReadZidProject(const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes);
    // The design-flow code first: it decides which records the file holds.
    int16_t code = 0;
    {
        shell::RecordReader reader(text, kZidPolicy);
        for (int i = 1; i < kFlowCodeRecord; ++i) reader.RestOfLine();
        reader.Integer(code);
    }
    ZidProject p;
    shell::RecordReader reader(text, kZidPolicy);
    for (const Record& r : Layout(p, code)) ReadRecord(reader, r);
    while (!reader.AtEnd())
        if (!reader.RestOfLine().trimmed().isEmpty()) throw TypeMismatch();  // a record after the last
    return p;
}

QString ZidFileText(const QString& boxText) {
    return shell::ConvertToDecimalPoint(shell::RemoveThousandsSeparators(boxText));
}

QString ZidBoxText(const QString& fileText) { return shell::ConvertToLocaleDecimal(fileText); }

}  // namespace kaw::calculators
