// The pipe's record line (write and read) and its definition check.
#include "pipe/CPipe.h"

#include "fluids/SystemData.h"
#include "pipe/RecordText.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/RecordFields.h"
#include "units/ConversionFactors.h"

#include <QStringList>

#include <algorithm>

namespace kaw::pipe {

namespace {

const QString kNone = QStringLiteral("None");
constexpr int kMaxLoopCount = 32766;  // counts are 16-bit; the loops stop one short of the limit

QString NoneWhenEmpty(const QString& text) { return text.isEmpty() ? kNone : text; }
QString EmptyWhenNone(const QString& text) { return text == kNone ? QString() : text; }

// Position of the first character of the additional-loss entry's text ("8" + text) in a loss input
// string, or -1. Every other entry is a group of digits beginning 0..6, so an "8" that begins an
// entry (at the start or after a blank) can only be the additional loss.
qsizetype AdditionalLossText(const QString& loss) {
    for (qsizetype i = 0; i < loss.size(); ++i)
        if (loss[i] == QLatin1Char('8') && (i == 0 || loss[i - 1] == QLatin1Char(' '))) return i + 1;
    return -1;
}

// The loss input string as the record carries it. The additional loss is typed in the user's
// number format, whose comma would split the record: its thousands separators are dropped and its
// decimal separator becomes "."; any comma or line break left becomes a blank. Blanks are kept.
QString LossStringToRecord(const QString& loss) {
    if (loss.isEmpty()) return kNone;
    QString out = loss;
    const qsizetype at = AdditionalLossText(out);
    if (at >= 0) {
        QString number = out.mid(at);
        const QString& decimal = shell::GLOBAL.DecimalSeparator;
        const QString& thousands = shell::GLOBAL.ThousandsSeparator;
        if (!thousands.isEmpty() && thousands != decimal) number.remove(thousands);
        if (!decimal.isEmpty() && decimal != QLatin1String(".")) number.replace(decimal, QStringLiteral("."));
        out = out.left(at) + number;
    }
    for (QChar& c : out)
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return out;
}

// Back to the user's number format: the additional loss's "." becomes the locale's separator.
QString LossStringFromRecord(const QString& field) {
    if (field == kNone) return QString();
    QString out = field;
    const qsizetype at = AdditionalLossText(out);
    const QString& decimal = shell::GLOBAL.DecimalSeparator;
    if (at >= 0 && !decimal.isEmpty() && decimal != QLatin1String("."))
        out = out.left(at) + out.mid(at).replace(QStringLiteral("."), decimal);
    return out;
}

// A text field that is not trimmed: only what would split the record becomes a blank.
QString UntrimmedTextField(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return out;
}

}  // namespace

// ---- Record line ----

QString CPipe::BuildData() const {
    shell::RecordWriter w(kPipeRecordPolicy);
    const auto text = [&w](const QString& t) { w.Text(RecordTextField(t)); };
    const auto single = [&w](float v) { w.Single(v); };
    const auto integer = [&w](int v) { w.Integer(v); };

    integer(number_);
    text(name_);
    text(lengthUnits_);
    text(elevationUnits_);
    single(BeginElevation());
    integer(NumSegments());
    for (int i = 1; i <= NumSegments(); ++i) {
        single(SegLength(i));
        single(EndElevation(i));
    }
    integer(VertexType);
    integer(vertexCount_);
    for (int i = 1; i <= vertexCount_; ++i) {
        single(VertexValue(vx_, i));
        single(VertexValue(vy_, i));
        single(VertexValue(vz_, i));
        if (VertexType == 1) {
            single(VertexValue(vExtra1_, i));
            single(VertexValue(vExtra2_, i));
            single(VertexValue(vExtra3_, i));
        }
    }
    text(ActualXYZUnits);
    w.Boolean(Defined).Boolean(Locked);
    integer(UpstreamJctLabel);
    integer(DownstreamJctLabel);
    single(id_);
    text(idUnits_);
    single(nonCyl1_);
    text(nonCyl1Units_);
    single(nonCyl2_);
    text(nonCyl2Units_);
    text(RoughnessDB);
    integer(roughnessType_);
    single(roughness_);
    text(roughnessUnits_);
    w.Text((viscosity_ ? viscosity_->BuildData() : fluids::CViscosityModel().BuildData()));
    integer(geometry_);
    text(Material);
    text(Size);
    text(MaterialType);
    single(Losses);
    w.Text(LossStringToRecord(PipeLossString));
    single(DesignFactor);
    single(DesignFactorLosses);
    integer(InitialFlowType);
    w.Double(InitialFlow);
    text(InitialFlowUnits);
    integer(FluidType);
    w.Text(NoneWhenEmpty(RecordTextField(Fluidname)));
    if (FluidType == 2 || FluidType == 3) {
        single(Pressure);
        w.Text(NoneWhenEmpty(RecordTextField(PressureUnits)));
    }
    single(Temperature);
    w.Text(NoneWhenEmpty(RecordTextField(TemperatureUnits)));
    single(Density);
    text(DensityUnits);
    single(Viscosity);
    text(ViscosityUnits);
    single(VaporPressure);
    text(VaporPressureUnits);
    integer(SpecialCondition);
    integer(ModelStatus);
    w.Text(NoneWhenEmpty(UntrimmedTextField(PipeClosedBy)));
    integer(WorkspaceID);
    single(LabelX);
    single(LabelY);
    single(VRLabelX);
    single(VRLabelY);
    for (int v : {ShowNameNum, ShowOnWorkspace, ShowInModelData, ShowInOutput, ShowOnVR}) integer(v);
    integer(PipeColor);
    integer(PipeStyle);
    integer(PipeThickness);
    integer(HeatTransferModel);
    single(U());
    text(U_Units());
    integer(Internal_hc);
    single(ambientT_);
    text(ambientTUnits_);
    single(HTAreaRatio);
    integer(0);  // heat-transfer resistances: none are kept
    const QString notes = Notes.trimmed();
    integer(static_cast<int>(notes.size()));
    w.Text(notes);
    single(DesignFactorHeatTransfer);
    w.Boolean(WSLabelDefaultLocation);
    w.Text(UntrimmedTextField(WSLabelFontName));
    single(WSLabelFontSize);
    integer(WSLabelFontBold);
    integer(WSLabelFontItalic);
    integer(WSLabelColor);
    single(StaticBoundaryAngle);
    text(ConductivityUnits);
    text(ThicknessUnits());
    integer(ResistanceGeometry);
    return w.Line();
}

bool CPipe::ParseData(const QString& dataString) {
    shell::RecordReader r(dataString, kPipeRecordPolicy);
    QString t;
    // A setter whose derived values fail (a flow area or unit factor out of range, a coil of
    // diameter 0) leaves them as they are; the line is read on.
    const auto trap = [](auto&& step) {
        try {
            step();
        } catch (const RunTimeError&) {
        }
    };
    // A numeric field handed to a property setter: an empty field keeps the member's value.
    const auto singleLet = [&r, &trap](float current, auto&& set) {
        float v = current;
        r.Single(v);
        trap([&] { set(v); });
    };
    const auto textLet = [&r, &t, &trap](auto&& set) {
        r.Text(t);
        trap([&] { set(t); });
    };

    r.Integer(number_);
    r.Text(t);
    SetName(t);
    textLet([this](const QString& s) { SetLengthUnits(s); });
    textLet([this](const QString& s) { SetElevationUnits(s); });
    singleLet(BeginElevation(), [this](float v) { SetBeginElevation(v); });

    // Segments, each through AddSegment so that the feet copies follow the unit names just read.
    int16_t segments = 0;
    r.Integer(segments);
    ClearAllSegments();
    if (segments < 0 || segments > kMaxLoopCount) {
        r.MarkMalformed();
        segments = 0;
    }
    std::vector<float> lengths, elevations;
    for (int i = 1; i <= segments && !r.AtEnd(); ++i) {
        float length = 0, elevation = 0;
        r.Single(length);
        r.Single(elevation);
        lengths.push_back(length);
        elevations.push_back(elevation);
    }
    AddRecordSegments(lengths, elevations);

    // Vertices: the lists are re-made for the count read.
    r.Integer(VertexType);
    int16_t vertices = vertexCount_;
    r.Integer(vertices);
    if (vertices < 0 || vertices > kMaxLoopCount) {
        r.MarkMalformed();
        vertices = 0;
    }
    vertexCount_ = vertices;
    for (auto* list : {&vx_, &vy_, &vz_, &vExtra1_, &vExtra2_, &vExtra3_}) list->assign(std::max(vertices + 1, 2), 0.0f);
    for (int i = 1; i <= vertices && !r.AtEnd(); ++i) {
        r.Single(vx_[i]);
        r.Single(vy_[i]);
        r.Single(vz_[i]);
        if (VertexType == 1) {
            r.Single(vExtra1_[i]);
            r.Single(vExtra2_[i]);
            r.Single(vExtra3_[i]);
        }
    }

    r.Text(ActualXYZUnits);
    r.Boolean(Defined);
    r.Boolean(Locked);
    r.Integer(UpstreamJctLabel);
    r.Integer(DownstreamJctLabel);
    singleLet(id_, [this](float v) { SetID(v); });
    textLet([this](const QString& s) { SetIDUnits(s); });
    singleLet(nonCyl1_, [this](float v) { SetNonCylinderDimension1(v); });
    textLet([this](const QString& s) { SetNonCylinderDimension1Units(s); });
    singleLet(nonCyl2_, [this](float v) { SetNonCylinderDimension2(v); });
    textLet([this](const QString& s) { SetNonCylinderDimension2Units(s); });
    r.Text(RoughnessDB);
    int16_t roughnessType = roughnessType_;
    r.Integer(roughnessType);
    trap([&] { SetRoughnessType(roughnessType); });
    singleLet(roughness_, [this](float v) { SetRoughness(v); });
    textLet([this](const QString& s) { SetRoughnessUnits(s); });

    // The embedded viscosity-model line; the pipe owns the model it reads from now on.
    viscosity_ = std::make_shared<fluids::CViscosityModel>();
    if (r.AtEnd()) r.MarkMalformed();
    try {
        viscosity_->ParseData(r.Line(), r.Position());
    } catch (const RunTimeError&) {
        r.MarkMalformed();
    }

    int16_t geometry = geometry_;
    r.Integer(geometry);
    trap([&] { SetGeometry(geometry); });
    r.Text(Material);
    r.Text(Size);
    r.Text(MaterialType);
    r.Single(Losses);
    r.RawText(t);
    PipeLossString = LossStringFromRecord(t);
    r.Single(DesignFactor);
    r.Single(DesignFactorLosses);
    r.Integer(InitialFlowType);
    r.Double(InitialFlow);
    r.Text(InitialFlowUnits);
    r.Integer(FluidType);
    r.Text(t);
    Fluidname = EmptyWhenNone(t);
    if (FluidType == 2 || FluidType == 3) {
        r.Single(Pressure);
        r.Text(t);
        PressureUnits = EmptyWhenNone(t);
    }
    r.Single(Temperature);
    r.Text(t);
    TemperatureUnits = EmptyWhenNone(t);
    r.Single(Density);
    r.Text(DensityUnits);
    r.Single(Viscosity);
    r.Text(ViscosityUnits);
    r.Single(VaporPressure);
    r.Text(VaporPressureUnits);
    r.Integer(SpecialCondition);
    r.Integer(ModelStatus);
    r.RawText(t);
    PipeClosedBy = EmptyWhenNone(t);
    r.Integer(WorkspaceID);
    r.Single(LabelX);
    r.Single(LabelY);
    r.Single(VRLabelX);
    r.Single(VRLabelY);
    for (int16_t* flag : {&ShowNameNum, &ShowOnWorkspace, &ShowInModelData, &ShowInOutput, &ShowOnVR}) r.Integer(*flag);
    r.Long(PipeColor);
    r.Integer(PipeStyle);
    r.Integer(PipeThickness);
    r.Integer(HeatTransferModel);
    singleLet(U(), [this](float v) { SetU(v); });
    textLet([this](const QString& s) { SetU_Units(s); });
    r.Integer(Internal_hc);
    singleLet(ambientT_, [this](float v) { SetAmbientTemperature(v); });
    textLet([this](const QString& s) { SetAmbientTemperatureUnits(s); });
    r.Single(HTAreaRatio);
    if (!(HTAreaRatio > 0)) HTAreaRatio = 1;

    // Heat-transfer resistances are not kept: their groups are passed over.
    int16_t resistances = 0;
    r.Integer(resistances);
    if (resistances < 0 || resistances > kMaxLoopCount) {
        r.MarkMalformed();
        resistances = 0;
    }
    for (int i = 1; i <= resistances && !r.AtEnd(); ++i) {
        int16_t a = 0, b = 0;
        float c = 0;
        r.Integer(a);
        r.Integer(b);
        r.Single(c);
        r.Text(t);
    }

    // Notes: exactly L characters, which may hold commas, then the separator.
    int32_t notesLength = 0;
    r.Long(notesLength);
    int& position = r.Position();
    const qint64 lineLength = dataString.size();
    const QChar separator = QLatin1Char(',');
    if (notesLength >= 1 && qint64(position) + notesLength - 1 <= lineLength) {
        Notes = dataString.mid(position - 1, notesLength);
        const qint64 next = qint64(position) + notesLength;  // the separator after the notes
        if (next <= lineLength && dataString[next - 1] != separator) r.MarkMalformed();
        position = static_cast<int>(std::min<qint64>(next + 1, lineLength + 1));
    } else {
        if (notesLength != 0 || (position <= lineLength && dataString[position - 1] != separator)) r.MarkMalformed();
        if (position <= lineLength) ++position;
    }

    r.Single(DesignFactorHeatTransfer);
    r.Boolean(WSLabelDefaultLocation);
    r.RawText(WSLabelFontName);
    r.Single(WSLabelFontSize);
    r.Integer(WSLabelFontBold);
    r.Integer(WSLabelFontItalic);
    r.Long(WSLabelColor);
    r.Single(StaticBoundaryAngle);
    r.Text(ConductivityUnits);
    r.Text(t);  // thickness unit name: not kept
    r.Integer(ResistanceGeometry);
    if (!r.AtEnd()) r.MarkMalformed();
    return r.WellFormed();
}

void CPipe::AddRecordSegments(const std::vector<float>& lengths, const std::vector<float>& elevations) {
    if (lengths.empty()) return;
    // One look-up of each factor: an unknown unit name warns once, not once per segment.
    const bool hasLength = lengthUnits_ != kNone, hasElevation = elevationUnits_ != kNone;
    const double lengthFactor = hasLength ? units::GetLengthToBaseFactor(lengthUnits_) : 0.0;
    const double elevationFactor = hasElevation ? units::GetLengthToBaseFactor(elevationUnits_) : 0.0;
    for (size_t i = 0; i < lengths.size() && segLength_.size() < size_t(kMaxLoopCount) + 1; ++i) {
        segLength_.push_back(lengths[i]);
        endElev_.push_back(elevations[i]);
        segLengthFeet_.push_back(0.0f);
        endElevFeet_.push_back(0.0f);
        try {
            if (hasLength) segLengthFeet_.back() = CheckFinite(static_cast<float>(lengthFactor * lengths[i]));
        } catch (const RunTimeError&) {
        }
        try {
            if (hasElevation) endElevFeet_.back() = CheckFinite(static_cast<float>(elevationFactor * elevations[i]));
        } catch (const RunTimeError&) {
        }
    }
    // The total is summed once, in the order AddSegment would have summed it.
    if (hasLength) {
        try {
            UpdateTotalLengthFeet();
        } catch (const RunTimeError&) {
        }
    }
}

// ---- Definition check ----

bool CPipe::IsPipeDefined(bool /*updateTheCheckList*/) {
    checkList_.clear();
    bool defined = true;
    const auto item = [this, &defined](const char* name, bool given) {
        checkList_.push_back({QString::fromLatin1(name), static_cast<int16_t>(given ? 1 : 0)});
        if (!given) defined = false;
    };
    // A unit name counts as given only when it names a unit: "None" and "" both mean no unit.
    using shell::IsSpecified;
    item("Pipe Length", IsSpecified(lengthUnits_));
    item("Pipe Inner Diameter", IsSpecified(idUnits_));
    item("Upstream Junction", UpstreamJctLabel != 0);
    item("Downstream Junction", DownstreamJctLabel != 0);
    const bool frictionMissing = (roughnessType_ == kAbsoluteRoughness && !IsSpecified(roughnessUnits_)) ||
                                 (roughnessType_ == kHazenWilliamsFactor && roughness_ == 0) ||
                                 (roughnessType_ == kExplicitFrictionFactor && roughness_ == 0);
    item("Roughness/Friction", !frictionMissing);
    if (geometry_ == kHelicalTube) item("Coil Diameter", IsSpecified(nonCyl1Units_));

    if (viscosity_) {
        const fluids::CViscosityModel& m = *viscosity_;
        // A constant the model does not have counts as missing.
        const auto constant = [&m](int i, float& value) {
            if (i > m.NumViscosityConstants()) return false;
            value = m.ViscosityConstant(i);
            return true;
        };
        const auto unitGiven = [&m](int i) {
            return i <= m.NumViscosityConstants() && IsSpecified(m.ViscosityConstantUnits(i));
        };
        float c = 0;
        switch (m.ViscosityModel()) {
        case fluids::kPaperStockDuffy:
        case fluids::kPaperStockBrechtHeller:
            item("Brecht & Heller Constant", constant(1, c) && !(c < 0));
            break;
        case fluids::kPowerLaw:
            item("Power Law Constant #1", unitGiven(1));
            item("Power Law Constant #2", constant(2, c) && c != 0);
            break;
        case fluids::kBinghamPlastic:
            item("Bingham Plastic Constant #1", unitGiven(1));
            item("Bingham Plastic Constant #2", unitGiven(2));
            break;
        default:
            break;
        }
    }
    const fluids::SystemDataRecord& system = fluids::SystemData;
    if (system.FluidPropertyOption == fluids::kVariableFluidProperties) {
        item("Viscosity", IsSpecified(ViscosityUnits));
        if (system.AlwaysUseConstantDensity == 0) item("Density", IsSpecified(DensityUnits));
    }
    return defined;
}

QString CPipe::CheckListItemName(int index) const {
    return index >= 1 && index <= CheckListCount() ? checkList_[index - 1].name : QString();
}

int16_t CPipe::CheckListItemStatus(int index) const {
    return index >= 1 && index <= CheckListCount() ? checkList_[index - 1].status : int16_t(0);
}

QStringList CPipe::SpecWindowStatusLines() {
    const QString blanks = QStringLiteral("   ");
    if (IsPipeDefined(false)) return {QStringLiteral("All Items Defined") + blanks};
    QStringList lines{QStringLiteral("(Undefined Items)") + blanks};
    int n = 0;
    for (const CheckListItem& i : checkList_)
        if (i.status == 0) lines << QStringLiteral(" %1)   %2").arg(++n).arg(i.name.trimmed());
    return lines;
}

void CPipe::GetPropertyDefinedString(int16_t& prevLineNumber, int16_t /*returnStatus*/, bool /*definitionOnly*/,
                                     QString& definedString) const {
    if (prevLineNumber < 0) {
        prevLineNumber = 0;
        definedString.clear();
        return;
    }
    prevLineNumber = static_cast<int16_t>(std::max(0, prevLineNumber - CheckListCount()));
}

}  // namespace kaw::pipe
