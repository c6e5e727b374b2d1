#include "fluids/PipeMaterials.h"

#include "fluids/CompressibleFluids.h"
#include "fluids/DatabaseFile.h"
#include "fluids/FluidDatabases.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/RecordFields.h"

#include <QDir>
#include <QStringList>

#include <cmath>

namespace kaw::fluids {

std::vector<MaterialRecord> PsuMaterials(1);
int16_t NumberOfPsuMaterials = 0;
std::vector<MaterialRecord> CpsuMaterials(1);
int16_t NumberOfCpsuMaterials = 0;

namespace {

using shell::GLOBAL;

void LoadList(const QString& userFile, const QString& networkFile, std::vector<MaterialRecord>& list, int16_t& count) {
    list.assign(1, MaterialRecord{});
    count = 0;
    AppendMaterialsFromFile(userFile, 0, list, count);
    AppendMaterialsFromFile(networkFile, 1, list, count);
    AppendMaterialsFromFile(BuiltInMaterialDatabaseFile(), 2, list, count);
}

int CountUser(const std::vector<MaterialRecord>& list, int16_t count) {
    int n = 0;
    for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i)
        if (list[i].Source == 0) ++n;
    return n;
}

bool SaveUserMaterials(const QString& path, const std::vector<MaterialRecord>& list, int16_t count, void (*reload)()) {
    QString cause;
    QStringList old;
    bool ok = !path.isEmpty() && ReadDatabaseLines(path, old, &cause);
    if (path.isEmpty()) cause = QStringLiteral("No user database file is set.");
    if (ok) {
        SectionHead head = SplitAtSection(old, QString::fromLatin1(kPipeMaterialListHeader));
        QStringList out = head.lines;
        out.append(QStringLiteral("Number= %1").arg(CountUser(list, count)));
        for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i)
            if (list[i].Source == 0) out.append(BuildMaterialRecord(list[i]));
        out.append(QStringLiteral(" "));
        AppendTailAfterSection(old, head.next, out);
        ok = WriteDatabaseLines(path, out, &cause);
    }
    if (!ok) {
        reload();
        platform::ShowMessage(QStringLiteral("Error adding custom pipe material to database:\r\n\r\n") + cause,
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    }
    return ok;
}

}  // namespace

QString BuiltInMaterialDatabaseFile() { return QDir(platform::ProgramFolder()).filePath(QStringLiteral("KAW2.dat")); }

QString BuildMaterialRecord(const MaterialRecord& r) {
    shell::RecordWriter w(kMaterialRecordPolicy);
    w.Text(r.Material).Text(r.Size).Text(r.Type).PrintedSingle(r.Diameter).Text(r.DiameterUnits);
    w.PrintedSingle(r.RoughnessType).PrintedSingle(r.Roughness).Text(r.RoughnessUnits);
    return w.Line();
}

bool ParseMaterialRecord(const QString& line, MaterialRecord& record) {
    MaterialRecord read = record;
    shell::RecordReader r(line, kMaterialRecordPolicy);
    r.Text(read.Material);
    r.Text(read.Size);
    r.Text(read.Type);
    r.Single(read.Diameter);
    r.Text(read.DiameterUnits);
    r.Integer(read.RoughnessType);
    r.Single(read.Roughness);
    r.Text(read.RoughnessUnits);
    if (!r.WellFormed()) return false;
    record = read;
    return true;
}

void AppendMaterialsFromFile(const QString& path, int16_t source, std::vector<MaterialRecord>& list, int16_t& count) {
    QStringList lines;
    if (path.isEmpty() || !ReadDatabaseLines(path, lines)) return;
    int at = 0;
    while (at < lines.size() &&
           !lines[at].trimmed().startsWith(QLatin1String(kPipeMaterialListHeader), Qt::CaseInsensitive))
        ++at;
    if (at + 1 >= lines.size() || !lines[at + 1].startsWith(QLatin1String("Number"), Qt::CaseInsensitive)) return;
    const int n = CountAfterSevenCharacters(lines[at + 1]);
    for (int k = 0; k < n && at + 2 + k < lines.size() && count < INT16_MAX; ++k) {
        MaterialRecord record;
        if (!ParseMaterialRecord(lines[at + 2 + k], record)) return;
        record.Source = source;
        list.push_back(record);
        ++count;
    }
}

void LoadPsuMaterials() {
    LoadList(GLOBAL.UserFluidDatabaseFile, GLOBAL.NetworkFluidDatabaseFile, PsuMaterials, NumberOfPsuMaterials);
}

void LoadCpsuMaterials() {
    LoadList(GLOBAL.UserCompressibleDatabaseFile, GLOBAL.NetworkCompressibleDatabaseFile, CpsuMaterials,
             NumberOfCpsuMaterials);
}

void ReloadPsuDatabases() {
    PsuMaterials.assign(1, MaterialRecord{});
    NumberOfPsuMaterials = 0;
    LoadPsuDatabases();
}

int CountPsuUserMaterials() { return CountUser(PsuMaterials, NumberOfPsuMaterials); }
int CountCpsuUserMaterials() { return CountUser(CpsuMaterials, NumberOfCpsuMaterials); }

bool SavePsuUserMaterials() {
    return SaveUserMaterials(GLOBAL.UserFluidDatabaseFile, PsuMaterials, NumberOfPsuMaterials, &ReloadPsuDatabases);
}

bool SaveCpsuUserMaterials() {
    return SaveUserMaterials(GLOBAL.UserCompressibleDatabaseFile, CpsuMaterials, NumberOfCpsuMaterials,
                             &ReloadCpsuDatabases);
}

}  // namespace kaw::fluids
