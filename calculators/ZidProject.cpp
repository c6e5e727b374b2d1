#include "calculators/ZidProject.h"

#include "core/RunTimeError.h"
#include "shell/AtomicSave.h"
#include "shell/Numbers.h"

#include <QList>
#include <QStringList>

#include <limits>
#include <optional>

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

RunTimeError PastEnd() { return {62, "Input past end of file"}; }
RunTimeError TypeMismatch() { return {RunTimeError::kTypeMismatch, "Type mismatch"}; }

// A whole number of 16 bits: an optional "-" and digits.
int16_t ReadWholeNumber(const QString& field) {
    const qsizetype start = field.startsWith(u'-') ? 1 : 0;
    if (field.size() == start || field.size() > start + 6) throw TypeMismatch();
    for (qsizetype i = start; i < field.size(); ++i)
        if (field[i] < u'0' || field[i] > u'9') throw TypeMismatch();
    const int value = field.toInt();
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RunTimeError::Overflow();
    return static_cast<int16_t>(value);
}

void ReadRecord(const Record& r, const QString& line) {
    const QString field = line.trimmed();
    switch (r.kind) {
    case Kind::Text: {
        if (field.size() < 2 || !field.startsWith(u'"') || !field.endsWith(u'"') || field.size() > kZidMaximumText + 2)
            throw TypeMismatch();
        const QString inner = field.mid(1, field.size() - 2);
        for (QChar c : inner)
            if (c == u'"' || c.unicode() < 0x20) throw TypeMismatch();
        *r.text = inner;
        return;
    }
    case Kind::Truth:
        if (field == QLatin1String("#TRUE#")) *r.truth = true;
        else if (field == QLatin1String("#FALSE#")) *r.truth = false;
        else throw TypeMismatch();
        return;
    default: {
        const int16_t value = ReadWholeNumber(field);
        if ((r.kind == Kind::Position && value < -1) || (r.kind == Kind::Check && value != 0 && value != 1))
            throw RunTimeError::InvalidPropertyValue();
        *r.number = value;
    }
    }
}

QString WriteRecord(const Record& r) {
    switch (r.kind) {
    case Kind::Text: return u'"' + *r.text + u'"';
    case Kind::Truth: return *r.truth ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    default: return QString::number(*r.number);
    }
}

constexpr int kFlowCodeRecord = 5;  // 1-based

}  // namespace

int ZidRecordCount(int16_t flowInputCode) { return flowInputCode == 1 || flowInputCode == 2 ? 37 : 39; }

QByteArray WriteZidProject(const ZidProject& project) {
    ZidProject p = project;
    QStringList lines;
    for (const Record& r : Layout(p, p.flowInputCode)) lines << WriteRecord(r);
    return shell::JoinLinesCrLf(lines);
}

ZidProject ReadZidProject(const QByteArray& bytes) {
    QStringList lines = QString::fromLatin1(bytes).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();

    ZidProject p;
    p.header.clear();
    if (lines.size() < kFlowCodeRecord) throw PastEnd();
    int16_t code = 0;
    ReadRecord(Number(Kind::Code, code), lines[kFlowCodeRecord - 1]);
    const QList<Record> layout = Layout(p, code);
    for (qsizetype i = 0; i < layout.size(); ++i) {
        if (i >= lines.size()) throw PastEnd();
        ReadRecord(layout[i], lines[i]);
    }
    if (lines.size() > layout.size()) throw TypeMismatch();
    return p;
}

QString ZidFileText(const QString& boxText) {
    return shell::ConvertToDecimalPoint(shell::RemoveThousandsSeparators(boxText));
}

QString ZidBoxText(const QString& fileText) { return shell::ConvertToLocaleDecimal(fileText); }

}  // namespace kaw::calculators
