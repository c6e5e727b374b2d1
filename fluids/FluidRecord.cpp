// The record lines of CFluid: the short line of an unspecified fluid, the long line of a database
// fluid and the line of a Databank compound or mixture. Fields are separated by single commas.
#include "fluids/CFluid.h"

#include "fluids/RecordNumber.h"
#include "shell/Numbers.h"
#include "shell/RecordFields.h"
#include "shell/TextHelpers.h"

#include <QFile>

#include <functional>

namespace kaw::fluids {
namespace {

// Bounds on the counts a line may give, so that a damaged file cannot ask for an enormous table.
constexpr int kMaxConstants = 10000;
constexpr int kMaxEnthalpyValues = 100000;

QString Protected(const QString& name) { return shell::ReplaceCommas(name, QString(), true); }

// An equation may hold commas (functions of several arguments); in the line they travel as
// character 21, as the protected names do, so the equation does not split the record.
QString ProtectedEquation(const QString& equation) {
    QString s = equation;
    return s.replace(QLatin1Char(','), QChar(21));
}
QString RestoredEquation(const QString& field) {
    QString s = field;
    return s.replace(QChar(21), QLatin1Char(','));
}

// Joins fields with single commas, in the stream form of the builders below.
class FieldWriter {
public:
    FieldWriter& operator<<(const QString& text) {
        w_.Text(text);
        return *this;
    }
    FieldWriter& operator<<(int value) {
        w_.Integer(value);
        return *this;
    }
    FieldWriter& operator<<(float value) {
        w_.Single(value);
        return *this;
    }
    FieldWriter& operator<<(bool) = delete;
    QString text() const { return w_.Line(); }

private:
    shell::RecordWriter w_{kFluidRecordPolicy};
};

}  // namespace

QString CFluid::BuildData() const {
    switch (FluidType) {
    case kUnspecifiedFluid: {
        FieldWriter w;
        w << Fluidname << static_cast<int>(FluidType) << FluidNameAlias;
        return w.text();
    }
    case kDatabaseFluid: return BuildDatabaseData();
    case kDatabankCompound:
    case kDatabankMixture: return BuildDatabankData();
    default: return QString();
    }
}

void CFluid::ParseData(const QString& dataString) {
    ClearAllMixtures();
    int position = 1;
    FluidFieldReader r(dataString, position);
    QString first;
    r.Text(first);
    r.Integer(FluidType);
    switch (FluidType) {
    case 0:
    case -1: {
        position = 1;
        FluidFieldReader again(dataString, position);
        again.Text(Fluidname);
        again.Integer(FluidType);
        again.Text(FluidNameAlias);
        break;
    }
    case kDatabaseFluid: ParseDatabaseData(dataString, position); break;
    case kDatabankCompound:
    case kDatabankMixture: ParseDatabankData(dataString, position); break;
    default: break;
    }
}

// ----- database line -----

QString CFluid::BuildDatabaseData() const {
    FieldWriter w;
    w << Fluidname << static_cast<int>(FluidType) << FluidNameAlias << static_cast<int>(IndependentVariableType)
      << TemperatureUnits << MaxTemp << MinTemp << MolecularWeight << Z << TC << TcUnits << PC << PcUnits
      << AcentricFactor << static_cast<int>(StateModel) << static_cast<int>(EnthalpyModel);
    const QString* units[5] = {&DensityUnits, &ViscosityUnits, &VaporPressureUnits, &SpecificHeatUnits,
                               &ThermalConductivityUnits};
    for (int p = 0; p < 5; ++p) {
        const Curve& curve = curves_[p];
        w << static_cast<int>(curve.type) << *units[p];
        if (curve.type == kPolynomialFit) {
            w << static_cast<int>(curve.constants.size());
            for (float c : curve.constants) w << c;
        } else if (curve.type == kEquationFit) {
            w << ProtectedEquation(Equation(p));
        }
    }
    w << static_cast<int>(enthalpyType_) << EnthalpyUnits << Pressure_EnthalpyUnits << pressureCurves_
      << enthalpyConstants_;
    for (int i = 0; i < pressureCurves_ * enthalpyConstants_; ++i) w << enthalpyTable_[i];
    w << FileName << RefTemp << RefEnthalpy << RefEnthalpyUnits;
    if (!rawData_) numRawDataSets_ = 0;
    w << static_cast<int>(numRawDataSets_);
    if (numRawDataSets_ >= 1 && rawData_) w << rawData_->BuildDataSetData();
    return w.text();
}

void CFluid::ParseDatabaseData(const QString& line, int& position) {
    position = 1;
    FluidFieldReader r(line, position);
    r.Text(Fluidname);
    r.Integer(FluidType);
    r.Text(FluidNameAlias);
    r.Integer(IndependentVariableType);
    r.Text(TemperatureUnits);
    r.Single(MaxTemp);
    r.Single(MinTemp);
    r.Single(MolecularWeight);
    r.Single(Z);
    r.Single(TC);
    r.Text(TcUnits);
    r.Single(PC);
    r.Text(PcUnits);
    r.Single(AcentricFactor);
    r.Integer(StateModel);
    r.Integer(EnthalpyModel);

    QString* units[5] = {&DensityUnits, &ViscosityUnits, &VaporPressureUnits, &SpecificHeatUnits,
                         &ThermalConductivityUnits};
    for (int p = 0; p < 5; ++p) {
        int16_t type = curves_[p].type;
        r.Integer(type);
        SetCurveFitType(p, type);
        r.Text(*units[p]);
        if (type == kPolynomialFit) {
            int16_t count = static_cast<int16_t>(curves_[p].constants.size());
            r.Integer(count);
            if (count < 0 || count > kMaxConstants) return;  // a damaged line: stop here
            curves_[p].constants.assign(count, 0.0f);
            for (float& c : curves_[p].constants) r.Single(c);
        } else if (type == kEquationFit) {
            QString equation = Equation(p);
            r.Text(equation);
            Equation(p) = RestoredEquation(equation);
        }
    }

    int16_t type = enthalpyType_;
    r.Integer(type);
    SetEnthalpyCurveFitType(type);
    r.Text(EnthalpyUnits);
    r.Text(Pressure_EnthalpyUnits);
    int16_t curves = static_cast<int16_t>(pressureCurves_), constants = static_cast<int16_t>(enthalpyConstants_);
    r.Integer(curves);
    r.Integer(constants);
    if (curves < 0 || constants < 0 || curves * constants > kMaxEnthalpyValues) return;
    pressureCurves_ = curves;
    enthalpyConstants_ = constants;
    enthalpyTable_.assign(std::max(1, curves * constants), 0.0f);
    for (int i = 0; i < curves * constants; ++i) r.Single(enthalpyTable_[i]);

    r.Text(FileName);
    r.Single(RefTemp);
    r.Single(RefEnthalpy);
    r.Text(RefEnthalpyUnits);

    int16_t rawCount = 0;
    r.Integer(rawCount);
    if (r.LastStatus() == shell::FieldStatus::Read && rawCount > 0) {
        numRawDataSets_ = rawCount;
        rawData_ = std::make_shared<CRawDataSet>();
        rawData_->ParseDataSetData(line, r.Position(), true);
    } else {
        numRawDataSets_ = 0;
        rawData_.reset();
    }
}

// ----- Databank line -----

QString CFluid::BuildDatabankData() const {
    FieldWriter w;
    w << Protected(Fluidname) << static_cast<int>(FluidType) << MaxTemp << MinTemp << TemperatureUnits
      << static_cast<int>(CPMixtureNumber);
    if (!mixture_.empty()) {
        w << CPNumFluidsInMixture();
        for (const auto& item : mixture_)
            w << Protected(item->Fluidname) << Protected(item->FluidNameAlias) << static_cast<int>(item->Fluid_IR)
              << item->MixtureFraction;
    } else {
        w << 1 << Protected(Fluidname) << Protected(FluidNameAlias) << static_cast<int>(CPFluid_IR) << QStringLiteral("1");
    }
    return w.text();
}

void CFluid::ParseDatabankData(const QString& line, int& position) {
    position = 1;
    FluidFieldReader r(line, position);
    QString text = Fluidname;
    r.Text(text);
    Fluidname = AddFluidComma(text, true);
    r.Integer(FluidType);
    r.Single(MaxTemp);
    r.Single(MinTemp);
    r.Text(TemperatureUnits);
    r.Integer(CPMixtureNumber);
    int16_t groups = 0;
    r.Integer(groups);
    if (groups == 1 && CPMixtureNumber == 0) {
        ClearAllMixtures();
        QString skipped;
        r.Text(skipped);
        text = FluidNameAlias;
        r.Text(text);
        FluidNameAlias = AddFluidComma(text, false);
        r.Integer(CPFluid_IR);
        return;
    }
    ClearAllMixtures();
    for (int k = 1; k <= groups; ++k) {
        AddMixtureItem();
        CCPMixture& item = *mixture_.back();
        text.clear();
        r.Text(text);
        item.Fluidname = AddFluidComma(text, false);
        text.clear();
        r.Text(text);
        item.FluidNameAlias = AddFluidComma(text, false);
        r.Integer(item.Fluid_IR);
        r.Single(item.MixtureFraction);
    }
}

// ----- the fluid's line in its database file -----

std::function<QString(int)>& CFluid::DatabaseFileResolver() {
    static std::function<QString(int)> resolver;
    return resolver;
}

void CFluid::SetUpCustomData(int16_t& errFlag) {
    const auto& resolver = DatabaseFileResolver();
    SetUpCustomDataFromFile(resolver ? resolver(DBSourceNum) : QString(), errFlag);
}

void CFluid::SetUpCustomDataFromFile(const QString& fileName, int16_t& errFlag) {
    errFlag = 0;
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        errFlag = 1;
        return;
    }
    // Lines of Latin-1 text; LF or CR LF.
    auto readLine = [&file](QString& line) {
        if (file.atEnd()) return false;
        QByteArray bytes = file.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
        line = QString::fromLatin1(bytes);
        return true;
    };
    QString line;
    bool found = false;
    while (readLine(line)) {
        if (line.trimmed().toUpper() == QLatin1String("[FLUID LIST]")) {
            found = true;
            break;
        }
    }
    if (!found) {
        errFlag = 1;
        return;
    }
    // "Number= n": the name before the first "=" must be "Number" exactly.
    if (!readLine(line)) {
        errFlag = 1;
        return;
    }
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed() != QLatin1String("Number")) {
        errFlag = 1;
        return;
    }
    const int count = shell::TextToInteger(line.mid(eq + 1).trimmed());
    for (int i = 0; i < count && readLine(line); ++i) {
        int position = 1;
        QString name;
        FluidFieldReader(line, position).Text(name);
        if (name == Fluidname) {
            ParseDatabaseData(line, position);
            return;
        }
    }
    errFlag = 1;
}

}  // namespace kaw::fluids
