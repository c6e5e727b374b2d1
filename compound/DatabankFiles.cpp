// The Databank data files: record layouts and the three readers of the estimator's working data.
#include "compound/DatabankFiles.h"

#include "compound/CompoundEstimator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace kaw::compound {

namespace {

QString JoinPath(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// Records per compound in the record files.
constexpr int kClassRecords = 6;      // "CP0.DTR"
constexpr int kConstantRecords = 13;  // "CP1.DTR"
constexpr int kReferenceRecords = 6;  // "ZERO.DTR"
constexpr int kCriticalSetRecords = 20;  // "CP21.DTR", compounds from 1001
constexpr int kCriticalSetOffset = 1000;

// The generalised tables, in the order they are read.
const char* const kGeneralizedStems[] = {"VZ", "LV", "LDH", "LDS", "VDH", "VDS", "VDCP", "VDCV"};

}  // namespace

// ---------------------------------------------------------------------------------------------
RecordFile::RecordFile(const QString& folder, const QString& name, int recordLength)
    : path_(JoinPath(folder, name)), recordLength_(recordLength) {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) throw DataFileError("Cannot open Databank data file " + path_);
    bytes_ = f.readAll();
}

bool RecordFile::Exists(const QString& folder, const QString& name) {
    return QFileInfo(JoinPath(folder, name)).isFile();
}

const char* RecordFile::Record(int record) const {
    if (record < 1 || static_cast<qsizetype>(record) * recordLength_ > bytes_.size())
        throw DataFileError(QStringLiteral("Databank data file %1 ends before record %2").arg(path_).arg(record));
    return bytes_.constData() + static_cast<qsizetype>(record - 1) * recordLength_;
}

int16_t RecordFile::Integer(int record) const {
    const auto* p = reinterpret_cast<const unsigned char*>(Record(record));
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

float RecordFile::Single(int record) const {
    const auto* p = reinterpret_cast<const unsigned char*>(Record(record));
    const uint32_t bits = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v))
        throw DataFileError(QStringLiteral("Databank data file %1 holds no number in record %2").arg(path_).arg(record));
    return v;
}

QString RecordFile::Text(int record) const { return QString::fromLatin1(Record(record), recordLength_); }

// ---------------------------------------------------------------------------------------------
namespace {
QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DataFileError("Cannot open Databank data file " + path);
    return QString::fromLatin1(f.readAll());
}
}  // namespace

ItemReader::ItemReader(const QString& folder, const QString& name)
    : path_(JoinPath(folder, name)), reader_(ReadText(path_), kItemPolicy) {}

void ItemReader::SkipHeading() {
    QString heading;
    if (reader_.Text(heading) == shell::FieldStatus::Missing)
        throw DataFileError("Databank data file " + path_ + " ends early");
}

double ItemReader::Number() {
    double v = 0;
    const shell::FieldStatus status = reader_.Double(v);
    if (status == shell::FieldStatus::Missing) throw DataFileError("Databank data file " + path_ + " ends early");
    if (status != shell::FieldStatus::Read || std::fabs(v) > 3.4e38)
        throw DataFileError("Databank data file " + path_ + " holds \"" + reader_.LastFieldText() + "\" where a number belongs");
    return v;
}

void ItemReader::SkipNumbers(int count) {
    for (int i = 0; i < count; ++i) Number();
}

// ---------------------------------------------------------------------------------------------
// Fixed constants, "CPUC.DTR" and the 24 generalised tables.
void CompoundEstimator::ReadGeneralizedTables() {
    StateKind = 1;
    PhaseKind = 1;
    GeneralizedTables t;
    ItemReader r(dataFolder_, "CPUC.DTR");
    r.SkipHeading();
    r.SkipNumbers(24);  // twelve pairs
    r.SkipHeading();
    {
        double seven[8];
        for (int i = 1; i <= 7; ++i) seven[i] = r.Number();
        t.WaterCriticalPressure = static_cast<float>(seven[3]);
        t.WaterCriticalTemperature = static_cast<float>(seven[7]);
    }
    r.SkipHeading();
    r.SkipNumbers(8);
    r.SkipHeading();
    r.SkipNumbers(70);
    r.SkipHeading();
    for (int i = 1; i <= 8; ++i) t.WaterVapourPressureCoefficients[i] = static_cast<float>(r.Number());
    r.SkipHeading();
    for (int i = 1; i <= kReducedTemperatures; ++i) t.ReducedTemperatureGrid[i] = static_cast<float>(r.Number());
    r.SkipHeading();
    for (int i = 1; i <= kReducedPressures; ++i) t.ReducedPressureGrid[i] = static_cast<float>(r.Number());
    r.SkipHeading();
    r.SkipNumbers(22);
    for (int k = 0; k < 3; ++k) {
        r.SkipHeading();
        r.SkipNumbers(44);
    }
    r.SkipHeading();
    for (int i = 1; i <= 4; ++i) t.SimpleFluidVapourPressureCoefficients[i] = static_cast<float>(r.Number());
    for (int i = 1; i <= 4; ++i) t.VapourPressureDeviationCoefficients[i] = static_cast<float>(r.Number());
    r.SkipHeading();
    for (int i = 1; i <= 5; ++i) t.LucasLiquidViscosityA[i] = static_cast<float>(r.Number());
    for (int i = 1; i <= 5; ++i) t.LucasLiquidViscosityD[i] = static_cast<float>(r.Number());
    for (int i = 1; i <= 8; ++i) t.LucasLiquidViscosityC[i] = static_cast<float>(r.Number());
    r.SkipHeading();
    r.SkipNumbers(4 + 3 + 2);
    r.SkipHeading();
    r.SkipNumbers(4 + 4 + 9 + 7 + 4);
    r.SkipHeading();
    auto& g = t.GasViscosityConstants;
    for (int i = 1; i <= 7; ++i) g.q[static_cast<size_t>(i)] = static_cast<float>(r.Number());
    float* rest[] = {&g.e1, &g.a1, &g.a2, &g.gamma, &g.b1, &g.b2, &g.c1, &g.c2, &g.delta,
                     &g.d1, &g.d2, &g.epsilon, &g.f1, &g.f2, &g.zeta};
    for (float* v : rest) *v = static_cast<float>(r.Number());

    for (int i = 1; i <= 4; ++i)
        t.ReferenceFluidVapourPressureCoefficients[i] =
            t.SimpleFluidVapourPressureCoefficients[i] + kReferenceFluidAcentricFactor * t.VapourPressureDeviationCoefficients[i];

    // The grids must rise strictly, or the interpolation divides by zero.
    for (int i = 2; i <= kReducedTemperatures; ++i)
        if (!(t.ReducedTemperatureGrid[i] > t.ReducedTemperatureGrid[i - 1]))
            throw DataFileError("The reduced-temperature grid of CPUC.DTR does not rise");
    for (int i = 2; i <= kReducedPressures; ++i)
        if (!(t.ReducedPressureGrid[i] > t.ReducedPressureGrid[i - 1]))
            throw DataFileError("The reduced-pressure grid of CPUC.DTR does not rise");
    if (!(t.ReducedPressureGrid[1] > 0)) throw DataFileError("The reduced-pressure grid of CPUC.DTR is not positive");
    for (int i = 1; i <= kReducedPressures; ++i)
        t.LnReducedPressureGrid[i] = static_cast<float>(std::log(static_cast<double>(t.ReducedPressureGrid[i])));

    std::array<GeneralizedTable, 4>* tables[] = {&t.VZ, &t.LV, &t.LDH, &t.LDS, &t.VDH, &t.VDS, &t.VDCP, &t.VDCV};
    for (int s = 0; s < 8; ++s) {
        for (int fluid = 1; fluid <= 3; ++fluid) {
            RecordFile f(dataFolder_, QStringLiteral("%1%2.DTR").arg(QLatin1String(kGeneralizedStems[s])).arg(fluid), 4);
            GeneralizedTable& table = (*tables[s])[static_cast<size_t>(fluid)];
            for (int i = 1; i <= kReducedTemperatures; ++i)
                for (int j = 1; j <= kReducedPressures; ++j) table.at(i, j) = f.Single((i - 1) * kReducedPressures + j);
        }
    }
    gt_ = std::move(t);
}

namespace {

void ReadTable(const QString& folder, const char* name, int n, DatabankPropertyTable& table) {
    RecordFile f(folder, QLatin1String(name), 4);
    const int base = (n - 1) * kTablePoints;
    for (int k = 1; k <= kTablePoints; ++k) table[static_cast<size_t>(k)] = f.Single(base + k);
}

// The property tables a compound reads, each from its own record file, in the order read.
struct TableFile {
    const char* name;
    DatabankPropertyTable DatabankCompoundConstants::*table;
};
// Every compound, ordinary or liquid-only.
constexpr TableFile kLiquidTables[] = {
    {"CP2.DTR", &DatabankCompoundConstants::LiquidDensityTable},
    {"CP3.DTR", &DatabankCompoundConstants::LiquidHeatCapacityTable},
    {"CP5.DTR", &DatabankCompoundConstants::LiquidViscosityTable},
    {"CP4.DTR", &DatabankCompoundConstants::LiquidConductivityTable},
};
// Ordinary compounds only.
constexpr TableFile kVapourAndGasTables[] = {
    {"CP7.DTR", &DatabankCompoundConstants::VapourPressureTable},
    {"CP30.DTR", &DatabankCompoundConstants::GasViscosityTable},
    {"CP31.DTR", &DatabankCompoundConstants::GasConductivityTable},
    {"CP8A.DTR", &DatabankCompoundConstants::IdealGasHeatCapacityTable},
    {"CP8B.DTR", &DatabankCompoundConstants::IdealGasEnthalpyTable},
    {"CP8C.DTR", &DatabankCompoundConstants::IdealGasEntropyTable},
};
// Liquid-only compounds only.
constexpr TableFile kLiquidOnlyTables[] = {
    {"CP9.DTR", &DatabankCompoundConstants::LiquidEnthalpyTable},
    {"CP10.DTR", &DatabankCompoundConstants::LiquidEntropyTable},
};

template <size_t N>
void ReadTables(const QString& folder, int n, const TableFile (&files)[N], DatabankCompoundConstants& c) {
    for (const TableFile& file : files) ReadTable(folder, file.name, n, c.*file.table);
}

}  // namespace

// ComputeSaturationPressure: Psat = Pc exp(S), S the four-point interpolation of the table of
// ln(Psat/Pc) at WorkingTemperature on the compound's grid (extrapolating beyond its ends).
void CompoundEstimator::ComputeSaturationPressure(const DatabankPropertyTable& lnReducedPressure) {
    const GridWeights w = TableWeightsAt(WorkingTemperature, cc_.MinTemp, cc_.TableStep);
    const float s = w.interpolate(lnReducedPressure);
    SaturationPressure = CheckFinite(static_cast<float>(cc_.CriticalPressure * std::exp(static_cast<double>(s))));
}

// Pressure limits of a compound with a vapour-pressure table: 20 Pc above; below, the larger of
// 100 Pa and the lowest pressure at which the fluid has liquid at MinTemp, when MinTemp lies below Tc
// (else 100 Pa). For a compound that is its vapour pressure there; a mixture passes its dew
// pressure, which lies below the bubble pressure of its table (a gas of nitrogen and carbon
// dioxide has liquid at its MinTemp only from some 2 MPa of bubble pressure, but from kPa of dew).
void CompoundEstimator::ComputePressureLimits(std::optional<float> dewPressureAtMinTemp) {
    cc_.UpperPressureLimit = 20.0f * cc_.CriticalPressure;
    cc_.LowerPressureLimit = 100.0f;
    if (cc_.MinTemp < cc_.CriticalTemp) {
        WorkingTemperature = cc_.MinTemp;
        ComputeSaturationPressure();
        const float lowest = dewPressureAtMinTemp ? *dewPressureAtMinTemp : SaturationPressure;
        cc_.LowerPressureLimit = lowest < 100.0f ? 100.0f : lowest;
    }
}

// Steps shared by a compound read from the files and the pseudo-compound loaded from the slot:
// gas constant, table step, acentric factor, polar parameter, reference-fluid weights, critical Z.
// A compound's acentric factor comes from its vapour-pressure table and its polar parameter from its
// liquid density; a mixture passes those of its mixing rules, since its vapour-pressure table is the
// bubble-pressure curve, whose slope is no corresponding-states parameter (a wide-boiling mixture
// would get an acentric factor far below any of its components'), and its liquid density that of a
// solution, whose non-polar components would take a polar parameter of their own.
void CompoundEstimator::DeriveCompoundConstants(std::optional<float> acentricFactor, std::optional<float> polarParameter) {
    if (!(cc_.MolecularWeight > 0) || !(cc_.CriticalTemp > 0) || !(cc_.CriticalPressure > 0) ||
        !(cc_.MaxTemp > cc_.MinTemp))
        throw DataFileError(QStringLiteral("The constants of Databank compound %1 are not usable").arg(cc_.CompoundNumber));
    cc_.SpecificGasConstant = kUniversalGasConstant / cc_.MolecularWeight;
    cc_.TableStep = (cc_.MaxTemp - cc_.MinTemp) / 10.0f;

    // Acentric factor from its definition, omega = -log10(Psat(0.7 Tc)/Pc) - 1.
    if (!acentricFactor) {
        WorkingTemperature = 0.7f * cc_.CriticalTemp;
        ComputeSaturationPressure();
        acentricFactor =
            -0.434294f * static_cast<float>(CheckedLog(static_cast<double>(SaturationPressure / cc_.CriticalPressure))) - 1.0f;
    }
    const float omega = CheckFinite(*acentricFactor);
    cc_.AcentricFactor = omega;

    // Polar parameter from the saturated-liquid compressibility at 0.8 Tc.
    if (polarParameter) {
        cc_.PolarParameter = CheckFinite(*polarParameter);
    } else {
        WorkingTemperature = 0.8f * cc_.CriticalTemp;
        const GridWeights w = TableWeightsAt(WorkingTemperature, cc_.MinTemp, cc_.TableStep);
        const float v = CheckedDivide(1.0f, w.interpolate(cc_.LiquidDensityTable));
        const float zStar = cc_.CriticalPressure * v * cc_.MolecularWeight / (kUniversalGasConstant * cc_.CriticalTemp);
        const float absOmega = std::fabs(omega);
        cc_.PolarParameter = absOmega <= kPolarFluidAcentricFactor
                                 ? 5.973f - 2.464f * omega - 45.05f * zStar
                                 : 6.68f - 4.15f * omega + 2.8f * omega * omega - 50.0f * zStar;
        CheckFinite(cc_.PolarParameter);
    }

    if (cc_.PolarFlag == 0) {
        cc_.TableWeights[2] = omega / kReferenceFluidAcentricFactor;
        cc_.TableWeights[1] = 1.0f - cc_.TableWeights[2];
        cc_.TableWeights[3] = 0.0f;
    } else {
        cc_.TableWeights[3] = cc_.PolarParameter;
        cc_.TableWeights[2] = omega / kReferenceFluidAcentricFactor -
                              cc_.PolarParameter * kPolarFluidAcentricFactor / kReferenceFluidAcentricFactor;
        cc_.TableWeights[1] = 1.0f - cc_.TableWeights[2] - cc_.TableWeights[3];
    }
    cc_.CriticalZ = CheckFinite(cc_.CriticalPressure * cc_.CriticalVolume * cc_.MolecularWeight /
                                (kUniversalGasConstant * cc_.CriticalTemp));
}

// One ordinary compound (not 601 to 750), number cc_.CompoundNumber.
void CompoundEstimator::ReadCompoundData() {
    const int n = cc_.CompoundNumber;
    if (n < 1 || n > 1500) throw DataFileError(QStringLiteral("There is no Databank compound %1").arg(n));
    DatabankCompoundConstants c;
    c.CompoundNumber = n;
    c.ReferenceStateEntropy = n == 38 ? 1644.0f : 0.0f;
    {
        RecordFile f(dataFolder_, "CP0.DTR", 2);
        const int b = (n - 1) * kClassRecords;
        c.CompoundClass = f.Integer(b + 1);
        c.PolarityClass = f.Integer(b + 2);
        c.PolarFlag = f.Integer(b + 3);
        c.Record4Flag = f.Integer(b + 4);
        c.PresentFlag = f.Integer(b + 5);
    }
    // A compound the data do not hold is refused rather than computed on another compound's values.
    if (c.PresentFlag != 1) throw DataFileError(QStringLiteral("Databank compound %1 is not in the data").arg(n));
    {
        RecordFile f(dataFolder_, "CP1.DTR", 4);
        const int b = (n - 1) * kConstantRecords;
        c.MolecularWeight = f.Single(b + 1);
        c.MinTemp = f.Single(b + 2);
        c.MaxTemp = f.Single(b + 3);
        c.CriticalTemp = f.Single(b + 6);
        c.CriticalPressure = f.Single(b + 7);
        c.CriticalVolume = f.Single(b + 8);
    }
    ReadTables(dataFolder_, n, kLiquidTables, c);
    ReadTables(dataFolder_, n, kVapourAndGasTables, c);
    if (c.CompoundClass <= 13) {
        RecordFile f(dataFolder_, "ZERO.DTR", 4);
        const int b = (n - 1) * kReferenceRecords;
        c.ReferenceTemp = f.Single(b + 1);
        c.ReferencePressure = f.Single(b + 2);
        c.IdealGasEnthalpyOffset = f.Single(b + 3);
        c.IdealGasEntropyOffset = f.Single(b + 4);
        c.ResidualEnthalpyAtReference = f.Single(b + 5);
        c.ResidualEntropyAtReference = f.Single(b + 6);
    }
    cc_ = c;
    DeriveCompoundConstants();
    cc_.ViscosityCriticals = {cc_.CriticalTemp, cc_.CriticalPressure, cc_.CriticalVolume, cc_.CriticalZ};
    if (cc_.CompoundClass >= 16) ComputeReferenceState();

    // Pressure limits. Classes 14, 15 and from 18 have none: both are left 0 and not checked.
    if (cc_.CompoundClass <= 13 || cc_.CompoundClass == 16 || cc_.CompoundClass == 17) {
        ComputePressureLimits();
    } else {
        cc_.UpperPressureLimit = 0.0f;
        cc_.LowerPressureLimit = 0.0f;
    }

    if (cc_.CompoundClass == 16) {
        if (n <= kCriticalSetOffset)
            throw DataFileError(QStringLiteral("Databank compound %1 has no critical sets").arg(n));
        RecordFile f(dataFolder_, "CP21.DTR", 4);
        const int b = (n - kCriticalSetOffset - 1) * kCriticalSetRecords;
        cc_.ViscosityCriticals = {f.Single(b + 5), f.Single(b + 6), f.Single(b + 7), f.Single(b + 8)};
        cc_.SecondCriticals = {f.Single(b + 9), f.Single(b + 10), f.Single(b + 11), f.Single(b + 12)};
    }
    // The compound is its own one component of the gas-viscosity correction; Lucas's quantum factor
    // belongs to helium (compound 17, Q = 1.38) and hydrogen (compound 37, Q = 0.76).
    const float quantum = n == 17 ? 1.28f : n == 37 ? 1.17f : 0.0f;
    const float polarTerm = CheckFinite(static_cast<float>(
        30.55 * std::pow(std::fabs(0.292 - static_cast<double>(cc_.ViscosityCriticals.Z)), 1.72)));
    cc_.LucasComponents = {{1.0f, cc_.ViscosityCriticals.Temperature, cc_.ViscosityCriticals.Z, cc_.MolecularWeight,
                            quantum, polarTerm, cc_.PolarityClass}};
}

// One liquid-only compound numbered 601 to 750. Only its liquid data exist; nothing of the
// compound read before is carried over.
void CompoundEstimator::ReadSpecialCompoundData() {
    const int n = cc_.CompoundNumber;
    DatabankCompoundConstants c;
    c.CompoundNumber = n;
    {
        RecordFile f(dataFolder_, "CP0.DTR", 2);
        const int b = (n - 1) * kClassRecords;
        c.Record4Flag = f.Integer(b + 4);
        c.PresentFlag = f.Integer(b + 5);
    }
    if (c.PresentFlag != 1) throw DataFileError(QStringLiteral("Databank compound %1 is not in the data").arg(n));
    {
        RecordFile f(dataFolder_, "CP1.DTR", 4);
        const int b = (n - 1) * kConstantRecords;
        c.MinTemp = f.Single(b + 2);
        c.MaxTemp = f.Single(b + 3);
        c.CriticalTemp = f.Single(b + 6);
    }
    ReadTables(dataFolder_, n, kLiquidTables, c);
    ReadTables(dataFolder_, n, kLiquidOnlyTables, c);
    c.LiquidEnthalpyTable[1] = 0.0f;
    c.LiquidEntropyTable[1] = 0.0f;
    if (!(c.MaxTemp > c.MinTemp) || !(c.CriticalTemp > 0))
        throw DataFileError(QStringLiteral("The constants of Databank compound %1 are not usable").arg(n));
    c.TableStep = (c.MaxTemp - c.MinTemp) / 10.0f;
    cc_ = c;
}

}  // namespace kaw::compound
