#include "fluids/CompressibleFluids.h"

#include "fluids/DatabaseFile.h"
#include "fluids/PipeMaterials.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/RecordFields.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace kaw::fluids {

std::vector<std::shared_ptr<CompressibleFluidRecord>> ProjectFluids;
int16_t NumberOfProjectFluids = 0;
std::vector<CompressibleFluidListEntry> CompressibleFluids(1);
int16_t NumberOfCompressibleFluids = 0;

namespace {

using shell::GLOBAL;

// Calls v.Text, v.Single or v.Integer for each of the 115 fields after Name, in line order.
template <class Record, class Visitor>
void VisitRecordFields(Record& r, Visitor& v) {
    v.Text(r.TemperatureUnits);
    v.Single(r.MaxTemp);
    v.Single(r.MinTemp);
    v.Single(r.MolecularWeight);
    v.Single(r.Z);
    v.Single(r.Tc);
    v.Text(r.TcUnits);
    v.Single(r.Pc);
    v.Text(r.PcUnits);
    v.Single(r.AcentricFactor);
    v.Integer(r.EquationOfState);
    v.Integer(r.EnthalpyModel);
    v.Integer(r.SonicSpeedModel);
    auto curve = [&v](auto& units, auto& coefficients, auto& rawFile) {
        v.Text(units);
        for (auto& c : coefficients) v.Single(c);
        v.Text(rawFile);
    };
    curve(r.ViscosityUnits, r.ViscosityCoefficients, r.ViscosityRawDataFile);
    curve(r.ConductivityUnits, r.ConductivityCoefficients, r.ConductivityRawDataFile);
    curve(r.SpecificHeatUnits, r.SpecificHeatCoefficients, r.SpecificHeatRawDataFile);
    curve(r.SonicSpeedUnits, r.SonicSpeedCoefficients, r.SonicSpeedRawDataFile);
    v.Text(r.EnthalpyUnits);
    v.Text(r.Pressure_EnthalpyUnits);
    v.Single(r.RefEnthalpy);
    v.Single(r.RefTemperature);
    for (int k = 0; k < 10; ++k) {
        for (auto& c : r.EnthalpyCurveCoefficients[k]) v.Single(c);
        v.Single(r.EnthalpyCurvePressure[k]);
        v.Text(r.EnthalpyCurveRawDataFile[k]);
    }
}

QString FirstField(const QString& line) { return shell::RecordReader(line, kCompressibleRecordPolicy).Text(); }

QString SourceFile(int source) {
    switch (source) {
    case 0: return GLOBAL.UserCompressibleDatabaseFile;
    case 1: return GLOBAL.NetworkCompressibleDatabaseFile;
    case 2: return BuiltInCompressibleDatabaseFile();
    default: return QString();
    }
}

void ReportFailure(const QString& heading, const QString& cause) {
    platform::ShowMessage(heading + QStringLiteral("\r\n\r\n") + cause, GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Exclamation);
}

// Names of the thermodynamic models by kind (1 equation of state, 2 enthalpy, 3 sonic speed).
struct ModelName {
    int kind, code;
    const char* text;
};
constexpr ModelName kModelNames[] = {
    {1, 2, "Constant Z"}, {1, 3, "Ideal Gas"}, {1, 5, "Redlich-Kwong"}, {1, 6, "Three-parameter"},
    {1, 8, "DLL"},        {2, 1, "Reference"}, {2, 2, "Generalized"},   {2, 3, "Table"},
    {2, 4, "DLL"},        {3, 1, "Calculated"}, {3, 2, "Polynomial"},   {3, 3, "DLL"},
};

}  // namespace

void SetCpsuDatabasePaths() {
    GLOBAL.UserCompressibleDatabaseFile = QDir(platform::UserFolder()).filePath(QStringLiteral("KAWcomp_user2.dat"));
    GLOBAL.NetworkCompressibleDatabaseFile =
        QDir(platform::ProgramFolder()).filePath(QStringLiteral("KAWcomp_net.dat"));
}

QString BuiltInCompressibleDatabaseFile() {
    return QDir(platform::ProgramFolder()).filePath(QStringLiteral("KAW_Comp2.DAT"));
}

QString BuildCompressibleFluidRecord(const CompressibleFluidRecord& record) {
    shell::RecordWriter w(kCompressibleRecordPolicy);
    w.Text(record.Name);
    VisitRecordFields(record, w);
    return w.Line();
}

bool InputCompressibleFluidRecord(const QString& fields, CompressibleFluidRecord& record) {
    CompressibleFluidRecord read = record;
    shell::RecordReader r(fields, kCompressibleRecordPolicy);
    VisitRecordFields(read, r);
    if (!r.WellFormed()) return false;
    record = read;
    return true;
}

bool FindCompressibleFluid(const QString& name, CompressibleFluidRecord& record, int source) {
    QStringList lines;
    const QString path = SourceFile(source);
    if (path.isEmpty() || !ReadDatabaseLines(path, lines)) return false;
    int at = 0;
    while (at < lines.size() && lines[at].compare(QLatin1String(kFluidListHeader), Qt::CaseInsensitive) != 0) ++at;
    if (at + 1 >= lines.size()) return false;
    const int count = CountAfterSevenCharacters(lines[at + 1]);
    const QString wanted = name.trimmed();
    for (int k = 0; k < count && at + 2 + k < lines.size(); ++k) {
        const QString& line = lines[at + 2 + k];
        if (FirstField(line).compare(wanted, Qt::CaseInsensitive) != 0) continue;
        if (wanted.compare(QLatin1String(kSteamLibraryName), Qt::CaseInsensitive) == 0) {
            record.Name = FirstField(line);
            return true;
        }
        const int comma = line.indexOf(QLatin1Char(','));
        CompressibleFluidRecord read = record;
        if (comma < 0 || !InputCompressibleFluidRecord(line.mid(comma + 1), read)) return false;
        read.Name = FirstField(line);
        record = read;
        return true;
    }
    return false;
}

bool IsFluidNameInList(const QString& name, const std::vector<CompressibleFluidListEntry>& list, int count) {
    for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i)
        if (list[i].Name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void LoadCompressibleFluidList() {
    CompressibleFluids.assign(1, CompressibleFluidListEntry{});
    NumberOfCompressibleFluids = 0;
    for (int source = 0; source <= 2; ++source) {
        QStringList lines;
        if (!ReadDatabaseLines(SourceFile(source), lines)) continue;
        int at = 0;
        while (at < lines.size() &&
               !lines[at].trimmed().startsWith(QLatin1String(kFluidListHeader), Qt::CaseInsensitive))
            ++at;
        if (at + 1 >= lines.size()) continue;
        if (!lines[at + 1].startsWith(QLatin1String("Number"), Qt::CaseInsensitive)) continue;
        const int count = CountAfterSevenCharacters(lines[at + 1]);
        for (int k = 0; k < count && at + 2 + k < lines.size() && NumberOfCompressibleFluids < INT16_MAX; ++k) {
            CompressibleFluids.push_back({FirstField(lines[at + 2 + k]), 0, static_cast<int16_t>(source)});
            ++NumberOfCompressibleFluids;
        }
    }
}

void LoadCpsuDatabases() {
    LoadCompressibleFluidList();
    LoadCpsuMaterials();
}

void ReloadCpsuDatabases() {
    CompressibleFluids.assign(1, CompressibleFluidListEntry{});
    NumberOfCompressibleFluids = 0;
    CpsuMaterials.assign(1, MaterialRecord{});
    NumberOfCpsuMaterials = 0;
    LoadCpsuDatabases();
}

bool AddCompressibleFluidToDatabase(const CompressibleFluidRecord& record) {
    const QString path = GLOBAL.UserCompressibleDatabaseFile;
    QString cause;
    QStringList old;
    bool ok = ReadDatabaseLines(path, old, &cause);
    if (ok) {
        SectionHead head = SplitAtSection(old, QString::fromLatin1(kFluidListHeader));
        QStringList out = head.lines;
        int next = head.next;
        int oldCount = 0;
        if (head.found && next < old.size()) oldCount = std::max(0, CountAfterSevenCharacters(old[next++]));
        if (next + oldCount > old.size()) {
            ok = false;
            cause = QStringLiteral("Input past end of file");
        } else {
            out.append(QStringLiteral("Number= %1").arg(oldCount + 1));
            for (int k = 0; k < oldCount; ++k) out.append(old[next + k].trimmed());
            out.append(BuildCompressibleFluidRecord(record));
            out.append(QStringLiteral(" "));
            AppendTailAfterSection(old, next + oldCount, out);
            ok = WriteDatabaseLines(path, out, &cause);
        }
    }
    if (!ok) {
        ReloadCpsuDatabases();
        ReportFailure(QStringLiteral("Error adding custom fluid to database:"), cause);
    }
    return ok;
}

namespace {

// Rewrites the "[Fluid List]" section of the user file without every record whose first field
// equals `removed` (trimmed, any case), with `appended`, when given, as its last record. A file
// without the section gets it. False with the cause when the section is malformed or the file
// cannot be read or written; the file is then as it was.
bool RewriteUserFluidSection(const QString& removed, const CompressibleFluidRecord* appended, QString& cause) {
    const QString path = GLOBAL.UserCompressibleDatabaseFile;
    QStringList old;
    if (!ReadDatabaseLines(path, old, &cause)) return false;
    const SectionHead head = SplitAtSection(old, QString::fromLatin1(kFluidListHeader));
    int next = head.next;
    int oldCount = 0;
    if (head.found && next < old.size()) oldCount = std::max(0, CountAfterSevenCharacters(old[next++]));
    if (next + oldCount > old.size()) {
        cause = QStringLiteral("Input past end of file");
        return false;
    }
    QStringList kept;
    const QString wanted = removed.trimmed();
    for (int k = 0; k < oldCount; ++k) {
        const QString line = old[next + k].trimmed();
        if (!line.contains(QLatin1Char(','))) {
            cause = QStringLiteral("A record line of the fluid list has no fields: \"%1\"").arg(line);
            return false;
        }
        if (FirstField(line).compare(wanted, Qt::CaseInsensitive) != 0) kept.append(line);
    }
    if (appended) kept.append(BuildCompressibleFluidRecord(*appended));
    QStringList out = head.lines;
    out.append(QStringLiteral("Number= %1").arg(kept.size()));
    out.append(kept);
    out.append(QStringLiteral(" "));
    AppendTailAfterSection(old, next + oldCount, out);
    return WriteDatabaseLines(path, out, &cause);
}

}  // namespace

bool DeleteCompressibleFluid(const QString& name) {
    const QString path = GLOBAL.UserCompressibleDatabaseFile;
    QStringList old;
    QString cause;
    if (!QFileInfo::exists(path)) return true;
    bool ok = ReadDatabaseLines(path, old, &cause);
    if (ok && !SplitAtSection(old, QString::fromLatin1(kFluidListHeader)).found) return true;
    if (ok) ok = RewriteUserFluidSection(name, nullptr, cause);
    if (!ok) ReportFailure(QStringLiteral("Error deleting custom fluid from database:"), cause);
    return ok;
}

bool ReplaceCompressibleFluidInDatabase(const QString& oldName, const CompressibleFluidRecord& record) {
    QString cause;
    if (RewriteUserFluidSection(oldName, &record, cause)) return true;
    ReportFailure(QStringLiteral("Error adding custom fluid to database:"), cause);
    return false;
}

QString GetThermoModelText(int kind, int code) {
    for (const ModelName& m : kModelNames)
        if (m.kind == kind && m.code == code) return QString::fromLatin1(m.text);
    return QString();
}

}  // namespace kaw::fluids
