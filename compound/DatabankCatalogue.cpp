// The estimator's connections to the rest of kaw: the program's estimator, the data folder, the
// data-version check, the compound list, the range messages and the component loader.
#include "compound/Databank.h"

#include "compound/DatabankFiles.h"
#include "fluids/CFluid.h"
#include "fluids/SystemData.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "units/Conversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace kaw::compound {

namespace {

std::function<QString()>& FolderProvider() {
    static std::function<QString()> provider;
    return provider;
}

std::vector<DatabankCompoundEntry>& CompoundList() {
    static std::vector<DatabankCompoundEntry> list;
    return list;
}
int& CompoundListCount() {
    static int count = 0;
    return count;
}
DatabankComponentList& ComponentList() {
    static DatabankComponentList list;
    return list;
}

constexpr int kListedCompounds = 750;

// A digit of a version text: its value, 0 when the text is too short, -1 when it is not a digit.
int VersionDigit(const QString& v, int position) {
    if (v.size() <= position) return 0;
    const QChar c = v[position];
    return c.isDigit() && c.unicode() < 128 ? c.digitValue() : -1;
}

// The default text of a single-precision number: up to seven significant digits, the locale's
// decimal separator.
QString SingleText(float value) {
    QString s = QString::number(static_cast<double>(value), 'g', 7);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace

CompoundEstimator& Estimator() {
    static CompoundEstimator estimator = [] {
        CompoundEstimator e;
        e.SetSystemDataSource([] {
            return SystemDataSettings{fluids::SystemData.PropertyAccuracy, fluids::SystemData.MixtureFractionBasis};
        });
        return e;
    }();
    return estimator;
}

bool DatabankLoad(const QString& dataFolder, const std::vector<int>& numbers, int count) {
    return Estimator().DatabankLoad(dataFolder, numbers, count);
}
int DatabankSetMixture(const FractionArray& fractions, int count, int column, int unused) {
    return Estimator().DatabankSetMixture(fractions, count, column, unused);
}
double DatabankProperty(int code, double pressure, double temperature, int valueType, int& rangeError, int phase) {
    const double value = Estimator().DatabankProperty(code, pressure, temperature, valueType, rangeError, phase);
    // Only the limit of the reported error is left for the message.
    const DatabankLimits& l = Estimator().Limits();
    shell::GlobalVariables& g = shell::GLOBAL;
    switch (rangeError) {
        case dreTemperatureBelow: g.DatabankLowerTempLimit = l.DatabankLowerTempLimit; break;
        case dreTemperatureAbove: g.DatabankUpperTempLimit = l.DatabankUpperTempLimit; break;
        case drePressureBelow: g.DatabankLowerPressureLimit = l.DatabankLowerPressureLimit; break;
        case drePressureAbove: g.DatabankUpperPressureLimit = l.DatabankUpperPressureLimit; break;
        default: break;
    }
    return value;
}
bool DatabankValueMissing() { return Estimator().LastValueMissing(); }

QString DatabankDataFolder() {
    if (FolderProvider()) return FolderProvider()();
    if (const auto& path = shell::GLOBAL.PathObjects[7]) return path->CurrentPath();
    return QDir(platform::ProgramFolder()).filePath(QStringLiteral("cp data files"));
}
void SetDatabankDataFolderProvider(std::function<QString()> provider) { FolderProvider() = std::move(provider); }

QString ReadDatabankDataVersion() {
    const QString folder = DatabankDataFolder();
    if (!RecordFile::Exists(folder, QStringLiteral("CP30.DTR")) || !RecordFile::Exists(folder, QStringLiteral("cp_ver.txt")))
        return QStringLiteral("1");
    QFile f(QDir(folder).filePath(QStringLiteral("cp_ver.txt")));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QByteArray line = f.readLine(256);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return QString::fromLatin1(line);
}

void CheckDatabankDataVersion() {
    const QString installed = ReadDatabankDataVersion();
    const QString& required = shell::GLOBAL.RequiredDatabankVersion;
    const int majorI = VersionDigit(installed, 0), minorI = VersionDigit(installed, 2);
    const int majorR = VersionDigit(required, 0), minorR = VersionDigit(required, 2);
    const bool notAVersion = majorI < 0 || minorI < 0 || majorR < 0 || minorR < 0;
    if (shell::GLOBAL.DatabankAvailable == 1 && (notAVersion || majorI != majorR || minorI != minorR))
        shell::GLOBAL.DatabankAvailable = 0;
}

const std::vector<DatabankCompoundEntry>& DatabankCompounds() { return CompoundList(); }
int DatabankCompoundCount() { return CompoundListCount(); }

void LoadDatabankCompoundList() {
    const QString folder = DatabankDataFolder();
    const QString namesPath = QDir(folder).filePath(QStringLiteral("CP18.DTR")).trimmed();
    const QString flagsPath = QDir(folder).filePath(QStringLiteral("CP0.DTR")).trimmed();
    auto& list = CompoundList();
    CompoundListCount() = kListedCompounds;
    list.assign(kListedCompounds + 1, DatabankCompoundEntry{});
    auto fail = [&](const QString& path) {
        platform::ShowMessage("Cannot find Databank data file " + path + ". Databank fluids cannot be loaded.",
                              shell::GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        CompoundListCount() = 0;
        list.assign(1, DatabankCompoundEntry{});
    };
    if (!QFileInfo(namesPath).isFile()) return fail(namesPath);
    if (!QFileInfo(flagsPath).isFile()) return fail(flagsPath);
    try {
        const RecordFile names(folder, QStringLiteral("CP18.DTR"), 40);
        const RecordFile flags(folder, QStringLiteral("CP0.DTR"), 2);
        for (int i = 1; i <= kListedCompounds; ++i) {
            const int flagRecord = (i - 1) * 6 + 5;
            if (flagRecord > flags.RecordCount() || flags.Integer(flagRecord) != 1) continue;
            const int base = (i - 1) * 5;
            if (base + 5 > names.RecordCount()) continue;  // a short file: the entry stays empty
            DatabankCompoundEntry& e = list[static_cast<size_t>(i)];
            e.Formula = names.Text(base + 1).trimmed();
            e.Name = names.Text(base + 2).trimmed();
            e.Synonym1 = names.Text(base + 3).trimmed();
            e.Synonym2 = names.Text(base + 4).trimmed();
            e.Structure = names.Text(base + 5).trimmed();
            if (e.Synonym1.isEmpty()) e.Synonym1 = QStringLiteral("-");
            if (e.Synonym2.isEmpty()) e.Synonym2 = QStringLiteral("-");
        }
    } catch (const DataFileError&) {
        fail(namesPath);
    }
}

void FormatDatabankRangeError(int code, QString& message, int show) {
    const shell::GlobalVariables& l = shell::GLOBAL;
    auto fahrenheit = [](float rankine) { return units::ConvertTemperature(rankine, "Deg. R", "deg. F"); };
    auto psia = [](float p) { return units::ConvertPressure(p, "psia", "psia"); };
    switch (code) {
        case dreTemperatureBelow:
            message = "Temperature is below lower range of " + SingleText(fahrenheit(l.DatabankLowerTempLimit)) + " deg. F";
            break;
        case dreTemperatureAbove:
            message = "Temperature is above upper range of " + SingleText(fahrenheit(l.DatabankUpperTempLimit)) + " deg. F";
            break;
        case drePressureBelow:
            message = "Pressure is below lower range of " + SingleText(psia(l.DatabankLowerPressureLimit)) + " psia";
            break;
        case drePressureAbove:
            message = "Pressure is above upper range of " + SingleText(psia(l.DatabankUpperPressureLimit)) + " psia";
            break;
        default: break;
    }
    if (show != 0)
        platform::ShowMessage(message, shell::GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Critical);
}

const DatabankComponentList& DatabankComponents() { return ComponentList(); }

bool LoadDatabankComponents(const std::vector<DatabankModelFluid>& fluids, int first, int last,
                            const std::function<QString(const QString&)>& getFluidAlias, int16_t& solverStatusCode) {
    std::vector<QString> names(1);
    std::vector<int> numbers(1);
    for (int f = std::max(first, 1); f <= last && f <= static_cast<int>(fluids.size()); ++f) {
        const DatabankModelFluid& fluid = fluids[static_cast<size_t>(f - 1)];
        if (!fluid.CPMixture.empty()) {
            for (const DatabankMixtureItem& item : fluid.CPMixture)
                if (item.MixtureFraction > 0) {
                    names.push_back(item.Fluidname);
                    numbers.push_back(item.Fluid_IR);
                }
        } else {
            names.push_back(fluid.Fluidname);
            numbers.push_back(fluid.CPFluid_IR);
        }
    }
    // Repeated names (compared exactly) are loaded once: the last entry replaces the earlier twin.
    int count = static_cast<int>(names.size()) - 1;
    for (int c = count; c >= 1; --c) {
        for (int l = 1; l < c; ++l) {
            if (names[static_cast<size_t>(l)] == names[static_cast<size_t>(c)]) {
                names[static_cast<size_t>(l)] = names[static_cast<size_t>(count)];
                numbers[static_cast<size_t>(l)] = numbers[static_cast<size_t>(count)];
                --count;
                break;
            }
        }
    }
    names.resize(static_cast<size_t>(count + 1));
    numbers.resize(static_cast<size_t>(count + 1));
    DatabankComponentList& list = ComponentList();
    list.Count = count;
    list.Names = names;
    list.Numbers = numbers;
    list.Aliases.assign(static_cast<size_t>(count + 1), QString());
    for (int i = 1; i <= count; ++i)
        list.Aliases[static_cast<size_t>(i)] = getFluidAlias ? getFluidAlias(names[static_cast<size_t>(i)]) : names[static_cast<size_t>(i)];
    if (count > kMaxDatabankComponents) {
        solverStatusCode = kTooManyDatabankComponents;
        return false;
    }
    return DatabankLoad(DatabankDataFolder(), std::vector<int>(numbers.begin() + 1, numbers.end()), count);
}

bool LoadDatabankComponents(int first, int last, int16_t& solverStatusCode) {
    const fluids::SystemDataRecord& sys = fluids::SystemData;
    std::vector<DatabankModelFluid> model;
    const int count = std::min<int>(sys.NumberOfFluids, static_cast<int>(sys.Fluids.size()) - 1);
    for (int f = 1; f <= count; ++f) {
        DatabankModelFluid m;
        if (const auto& fluid = sys.Fluids[static_cast<size_t>(f)]) {
            m.Fluidname = fluid->Fluidname;
            m.CPFluid_IR = fluid->CPFluid_IR;
            for (int k = 1; k <= fluid->CPNumFluidsInMixture(); ++k)
                if (const auto item = fluid->CPMixture(k))
                    m.CPMixture.push_back({item->Fluidname, item->Fluid_IR, item->MixtureFraction});
        }
        model.push_back(std::move(m));
    }
    return LoadDatabankComponents(model, first, last, [](const QString& n) { return fluids::GetFluidAlias(n); },
                                  solverStatusCode);
}

}  // namespace kaw::compound
