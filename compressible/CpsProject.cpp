#include "compressible/CpsProject.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"

#include <QStringList>

namespace kaw::compressible {

namespace {

constexpr int kUnknownCount = 5, kFlowOptionCount = 4, kFrictionModelCount = 4, kGeometryCount = 4,
              kTypeCount = 2, kHeatModelCount = 4, kMethodCount = 4;
constexpr int kInputPastEndOfFile = 62;
constexpr const char* kMethodKey = "Method=";
constexpr const char* kSegmentUnitsKey = "Segment Units=";
constexpr const char* kSegmentsKey = "Segments=";
constexpr const char* kExitPressureTypeKey = "Exit Pressure Type=";

int InRange(int index, int first, int count) {
    if (index < first || index >= count) throw RunTimeError::InvalidPropertyValue();
    return index;
}

// A whole index: an integer text (blanks around it allowed), else "Type mismatch".
int IndexText(const QString& text) {
    int16_t value = 0;
    shell::RecordReader(text, kCpsPolicy).Integer(value);
    return value;
}

float SingleText(const QString& text) {
    float value = 0;
    shell::RecordReader(text.trimmed(), kCpsPolicy).Single(value);
    return value;
}

// The lines of the file, one after the other; reading past the last throws.
class CpsLines {
public:
    explicit CpsLines(const QByteArray& bytes) {
        lines_ = QString::fromLatin1(bytes).split(u'\n');
        if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();  // after the last line end
        for (QString& l : lines_)
            if (l.endsWith(u'\r')) l.chop(1);
    }
    bool AtEnd() const { return next_ >= lines_.size(); }
    QString Line() {
        if (AtEnd()) throw RunTimeError(kInputPastEndOfFile, "Input past end of file");
        return lines_[next_++];
    }
    // The comma fields of the next line, each trimmed (a quoted one as quoted); a line with fewer
    // fields gives empty texts for the missing ones.
    QStringList Fields(int count) {
        shell::RecordReader r(Line(), kCpsPolicy);
        QStringList out;
        for (int i = 0; i < count; ++i) {
            QString field;
            if (!r.AtEnd()) r.Text(field);
            out << field.trimmed();
        }
        return out;
    }
    QString Field() { return Fields(1)[0]; }
    CpsValue Value() {
        const QStringList f = Fields(2);
        return {f[0], f[1]};
    }
    // An index, a value and its unit.
    CpsValue IndexedValue(int& index, int first, int count) {
        const QStringList f = Fields(3);
        index = InRange(IndexText(f[0]), first, count);
        return {f[1], f[2]};
    }

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

// The text after a "Key=" start of a trimmed settings line (the key itself is not checked, as
// the older files are read by position).
QString AfterKey(const QString& line, const char* key) { return line.mid(int(qstrlen(key))).trimmed(); }

QString Quoted(const QString& text) {
    // A field that begins or ends with a blank keeps it only when quoted.
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()) && !text.contains(u'"'))
        return u'"' + text + u'"';
    return shell::QuotedFieldText(text);
}

QString Joined(const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields) out << Quoted(f);
    return out.join(u',');
}

// Seven significant digits, as the format writes its numbers, or the shortest digits that read
// back to the value where seven do not (20.000002 would come back as 20).
QString PrintedSingle(float value) {
    const QString seven = shell::RecordSingleText(value, shell::NumberForm::SevenNoLeadingZero);
    try {
        if (SingleText(seven) == value) return shell::PrintedNumberText(seven);
    } catch (const RunTimeError&) {  // seven digits rounded beyond the largest Single
    }
    return shell::PrintedNumberText(shell::RecordSingleText(value, shell::NumberForm::Shortest));
}

}  // namespace

CpsProject ReadCpsProject(const QByteArray& bytes) {
    CpsLines in(bytes);
    CpsProject p;
    for (QString& unit : p.outputUnits) unit = in.Field();
    p.unknown = InRange(IndexText(in.Field()), 0, kUnknownCount);
    p.unitSystem = IndexText(in.Field());  // another number chooses no unit system
    p.exitPressure = in.Value();
    p.flow = in.IndexedValue(p.flowOption, 0, kFlowOptionCount);
    p.roughness = in.IndexedValue(p.frictionModel, -1, kFrictionModelCount);
    p.geometry = InRange(IndexText(in.Field()), -1, kGeometryCount);
    p.material = in.Field();
    if (!pipesizing::IsUnspecifiedMaterial(p.material)) {
        p.size = in.Field();
        p.type = in.Field();
    } else {
        in.Line();  // size and type of an unspecified material are not read
        in.Line();
    }
    p.innerDiameter = in.Value();
    p.nonCylinder1 = in.Value();
    p.nonCylinder2 = in.Value();
    p.length = in.Value();
    p.inletTemperature = in.IndexedValue(p.temperatureType, 0, kTypeCount);
    p.inletPressure = in.IndexedValue(p.pressureType, 0, kTypeCount);

    const QStringList heat = in.Fields(6);
    p.heatTransferModel = InRange(IndexText(heat[0]), -1, kHeatModelCount);
    p.heatTransferValue = heat[1];
    p.heatTransferUnits = heat[2];
    p.ambient = heat[3];
    p.ambientUnits = heat[4];
    p.internalConvection = InRange(IndexText(heat[5]), 0, 2);

    p.solverMethod = InRange(IndexText(AfterKey(in.Line().trimmed(), kMethodKey)), 0, kMethodCount);
    p.segmentUnits = QStringLiteral("None");
    QString line = in.Line().trimmed();
    if (line.left(13).compare(QLatin1String("Segment Units"), Qt::CaseInsensitive) == 0) {
        p.segmentUnits = AfterKey(line, kSegmentUnitsKey);
        line = in.Line().trimmed();
    }
    p.segments = SingleText(AfterKey(line, kSegmentsKey));

    p.fluidName = in.Field();
    p.equationOfState = in.Field();
    p.enthalpyModel = in.Field();
    p.sonicSpeedModel = in.Field();
    p.totalLosses = in.Line().trimmed();
    p.fittings = in.Line();  // as the fittings dialog wrote it, leading blank included
    if (!in.AtEnd()) {
        const QString last = in.Line().trimmed();
        if (last.left(18).compare(QLatin1String("Exit Pressure Type"), Qt::CaseInsensitive) == 0)
            p.exitPressureType = InRange(IndexText(AfterKey(last, kExitPressureTypeKey)), 0, kTypeCount);
    }
    return p;
}

QByteArray WriteCpsProject(const CpsProject& p) {
    QStringList lines;
    auto value = [&](const CpsValue& v) { lines << Joined({v.value, v.unit}); };
    auto indexed = [&](int index, const CpsValue& v) { lines << Joined({QString::number(index), v.value, v.unit}); };
    for (const QString& unit : p.outputUnits) lines << Quoted(unit);
    lines << QString::number(p.unknown) << QString::number(p.unitSystem);
    value(p.exitPressure);
    indexed(p.flowOption, p.flow);
    indexed(p.frictionModel, p.roughness);
    lines << shell::PrintedNumberText(QString::number(p.geometry));
    lines << Quoted(p.material) << Quoted(p.size) << Quoted(p.type);
    for (const CpsValue* v : {&p.innerDiameter, &p.nonCylinder1, &p.nonCylinder2, &p.length}) value(*v);
    indexed(p.temperatureType, p.inletTemperature);
    indexed(p.pressureType, p.inletPressure);
    lines << Joined({QString::number(p.heatTransferModel), p.heatTransferValue.trimmed(), p.heatTransferUnits.trimmed(),
                     p.ambient.trimmed(), p.ambientUnits.trimmed(), QString::number(p.internalConvection)});
    lines << QString::fromLatin1(kMethodKey) + u' ' + shell::PrintedNumberText(QString::number(p.solverMethod));
    lines << QString::fromLatin1(kSegmentUnitsKey) + u' ' + p.segmentUnits.trimmed();
    lines << QString::fromLatin1(kSegmentsKey) + u' ' + PrintedSingle(p.segments);
    lines << Quoted(p.fluidName) << Quoted(p.equationOfState) << Quoted(p.enthalpyModel) << Quoted(p.sonicSpeedModel);
    lines << p.totalLosses.trimmed() << p.fittings;
    if (p.exitPressureType) lines << QString::fromLatin1(kExitPressureTypeKey) + u' ' + QString::number(*p.exitPressureType);
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return text.toLatin1();
}

}  // namespace kaw::compressible
