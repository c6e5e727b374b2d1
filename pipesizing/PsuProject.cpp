#include "pipesizing/PsuProject.h"

#include "core/RunTimeError.h"
#include "fluids/CFluid.h"
#include "fluids/CViscosityModel.h"
#include "shell/Numbers.h"

#include <cmath>

namespace kaw::pipesizing {

namespace {

// A whole line read as one number field.
constexpr shell::RecordPolicy kPsuLinePolicy{.separator = u'\n',
                                             .lastSeparator = shell::LastSeparator::StartsField,
                                             .emptyNumber = shell::EmptyNumber::Malformed,
                                             .malformed = shell::MalformedField::Throws};

// Counts of the window's option groups and lists whose indexes the file stores.
constexpr int kUnknownCount = 5, kDpFormCount = 2, kFlowFormCount = 3, kFrictionModelCount = 5, kGeometryCount = 4;

int InRange(int index, int first, int count) {
    if (index < first || index >= count) throw RunTimeError::InvalidPropertyValue();
    return index;
}

class PsuFieldReader {
public:
    explicit PsuFieldReader(const QByteArray& bytes) : r_(QString::fromLatin1(bytes), kPsuPolicy) {}
    QString Field() { return r_.Text(); }
    QString Line() { return r_.RestOfLine(); }
    bool AtEnd() const { return r_.AtEnd(); }
    // A field read as TextToInteger reads it (the number the text begins with, 0 when none).
    int IntegerField() { return shell::TextToInteger(Field()); }
    float SingleField() {
        float v = 0;
        r_.Single(v);
        return v;
    }
    float SingleLine() {
        float v = 0;
        shell::RecordReader(Line(), kPsuLinePolicy).Single(v);
        return v;
    }
    PsuValue Value() {
        PsuValue v;
        v.value = Field().trimmed();
        v.unit = Field();
        return v;
    }

private:
    shell::RecordReader r_;
};

void ReadModelLines(PsuFieldReader& in, PsuProject& p) {
    p.viscosityModel = InRange(p.viscosityModel, fluids::kNewtonian, fluids::kBinghamPlastic + 1);
    switch (p.viscosityModel) {
    case fluids::kPaperStockDuffy:
        p.pulpType = InRange(shell::TextToInteger(in.Line()), 0, fluids::CViscosityModel::NumStockTextsDuffy());
        p.constants[0] = in.SingleLine();
        p.constantUnits[0] = in.Line().trimmed();
        p.constants[1] = in.SingleLine();  // the correction, applied when above 0
        p.constantUnits[1] = in.Line().trimmed();
        break;
    case fluids::kPaperStockBrechtHeller:
        p.pulpType = InRange(shell::TextToInteger(in.Line()), 0, fluids::CViscosityModel::NumStockTextsBH());
        p.constants[0] = in.SingleLine();
        p.constantUnits[0] = in.Line().trimmed();
        break;
    case fluids::kPowerLaw:
    case fluids::kBinghamPlastic:
        p.constantUnits[0] = in.Line().trimmed();
        p.constantUnits[1] = in.Line().trimmed();
        p.constants[0] = in.SingleLine();
        p.constants[1] = in.SingleLine();
        break;
    default: break;
    }
}

constexpr const char* kFluidDetailsHeader = "[Fluid]";
constexpr int kMaxMixtureComponents = 50;

void ReadFluidDetails(PsuFieldReader& in, PsuFluidDetails& d) {
    if (in.Line().trimmed() != QLatin1String(kFluidDetailsHeader)) return;  // the last empty line
    d.present = true;
    d.alias = in.Field();
    d.temperatureUnit = in.Field().trimmed();
    d.pressureUnit = in.Field().trimmed();
    d.phase = InRange(in.IntegerField(), 0, 2);
    d.fractionBasis = InRange(in.IntegerField(), 1, 3);
    d.accuracy = InRange(in.IntegerField(), 1, 3);
    const int count = InRange(in.IntegerField(), 0, kMaxMixtureComponents + 1);
    for (int i = 0; i < count; ++i) {
        PsuMixtureComponent c;
        c.compound = InRange(in.IntegerField(), 1, 32768);
        c.fraction = in.SingleField();
        if (!(c.fraction >= 0.0f && c.fraction <= 1.0f)) throw RunTimeError::InvalidPropertyValue();
        c.name = in.Field();
        c.alias = in.Field();
        d.components.push_back(std::move(c));
    }
}

}  // namespace

PsuProject ReadPsuProject(const QByteArray& bytes) {
    PsuFieldReader in(bytes);
    PsuProject p;
    for (QString& unit : p.outputUnits) unit = in.Field().trimmed();
    p.unknown = InRange(in.IntegerField(), 0, kUnknownCount);
    p.unitSystem = in.IntegerField();  // another number chooses no unit system
    p.dpForm = InRange(in.IntegerField(), 0, kDpFormCount);
    p.dp = in.Value();
    p.flowForm = InRange(in.IntegerField(), 0, kFlowFormCount);
    p.flow = in.Value();
    p.frictionModel = InRange(static_cast<int>(std::lround(shell::TextToSingle(in.Field()))), -1, kFrictionModelCount);
    p.roughness = in.Value();
    p.geometry = InRange(in.IntegerField(), -1, kGeometryCount);
    p.material = in.Field();
    if (!IsUnspecifiedMaterial(p.material)) {
        p.size = in.Field();
        p.type = in.Field();
    } else {
        in.Line();
        in.Line();
    }
    p.innerDiameter = in.Value();
    p.nonCylinder1 = in.Value();
    p.nonCylinder2 = in.Value();
    p.length = in.Value();

    p.fluidKind = InRange(in.IntegerField(), fluids::kUnspecifiedFluid, fluids::kDatabankMixture + 1);
    p.fluidName = in.Field();
    p.temperature = in.SingleField();
    p.pressure = in.SingleField();
    p.density = in.Value();
    p.viscosity = in.Value();
    p.atmosphericPressure = in.SingleLine();
    p.gravity = in.SingleLine();
    p.laminarReynolds = in.SingleLine();
    p.turbulentReynolds = in.SingleLine();
    p.viscosityModel = shell::TextToInteger(in.Line());
    ReadModelLines(in, p);
    p.totalLosses = in.Line().trimmed();
    // The loss input string as written: each of its entries begins with a blank.
    p.fittings = in.Line();
    if (p.fluidKind != fluids::kUnspecifiedFluid && !in.AtEnd()) ReadFluidDetails(in, p.fluidDetails);
    return p;
}

QByteArray WritePsuProject(const PsuProject& p) {
    QStringList lines;
    auto line = [] { return shell::RecordWriter(kPsuPolicy); };
    auto value = [&](const PsuValue& v) { lines << line().Text(v.value).Text(v.unit).Line(); };
    auto formAndValue = [&](int form, const PsuValue& v) {
        lines << line().Integer(form).Text(v.value).Text(v.unit).Line();
    };
    for (const QString& unit : p.outputUnits) lines << line().Text(unit).Line();
    lines << QString::number(std::max(0, p.unknown));
    // Every unit system is written, "no choice" (-1) and the numbers that choose none included: a
    // line left out would move every later line up one.
    lines << QString::number(p.unitSystem);
    formAndValue(p.dpForm, p.dp);
    formAndValue(p.flowForm, p.flow);
    lines << line()
                 .Fields({(p.frictionModel >= 0 ? QStringLiteral(" ") : QString()) + QString::number(p.frictionModel)})
                 .Text(p.roughness.value)
                 .Text(p.roughness.unit)
                 .Line();
    lines << line().PrintedInteger(p.geometry).Line();
    lines << line().Text(p.material).Line() << line().Text(p.size).Line() << line().Text(p.type).Line();
    for (const PsuValue* v : {&p.innerDiameter, &p.nonCylinder1, &p.nonCylinder2, &p.length}) value(*v);

    lines << line().PrintedInteger(p.fluidKind).Line();
    lines << line().Text(p.fluidName).Line();
    lines << line().PrintedSingle(p.temperature).Line() << line().PrintedSingle(p.pressure).Line();
    value(p.density);
    value(p.viscosity);
    for (float v : {p.atmosphericPressure, p.gravity, p.laminarReynolds, p.turbulentReynolds})
        lines << line().PrintedSingle(v).Line();

    lines << line().PrintedInteger(p.viscosityModel).Line();
    auto printed = [&](float v) { lines << line().PrintedSingle(v).Line(); };
    switch (p.viscosityModel) {
    case fluids::kPaperStockDuffy:
        lines << line().PrintedInteger(p.pulpType).Line();
        printed(p.constants[0]);
        lines << p.constantUnits[0];
        printed(p.constants[1]);
        lines << p.constantUnits[1];
        break;
    case fluids::kPaperStockBrechtHeller:
        lines << line().PrintedInteger(p.pulpType).Line();
        printed(p.constants[0]);
        lines << p.constantUnits[0];
        break;
    case fluids::kPowerLaw:
    case fluids::kBinghamPlastic:
        lines << p.constantUnits[0] << p.constantUnits[1];
        printed(p.constants[0]);
        printed(p.constants[1]);
        break;
    default: break;
    }
    lines << p.totalLosses << p.fittings;
    if (p.fluidKind != fluids::kUnspecifiedFluid && p.fluidDetails.present) {
        const PsuFluidDetails& d = p.fluidDetails;
        lines << QString::fromLatin1(kFluidDetailsHeader) << line().Text(d.alias).Line();
        lines << line().Text(d.temperatureUnit).Text(d.pressureUnit).Line();
        lines << line().Integer(d.phase).Integer(d.fractionBasis).Integer(d.accuracy).Line();
        lines << line().Integer(static_cast<int>(d.components.size())).Line();
        for (const PsuMixtureComponent& c : d.components)
            lines << line().Integer(c.compound).Single(c.fraction).Text(c.name).Text(c.alias).Line();
    }
    lines << QString();
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return text.toLatin1();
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
