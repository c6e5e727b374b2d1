#include "fluids/CDatabaseObject.h"

#include "fluids/DatabaseFile.h"
#include "shell/RecordFields.h"
#include "shell/TextHelpers.h"

#include <QStringList>

namespace kaw::fluids {
namespace {

// The descriptor line: the fluid policy, except that a field that does not convert is not passed
// over (the next reader reads it again).
constexpr shell::RecordPolicy kDescriptorPolicy{.malformed = shell::MalformedField::Stays};

struct SectionKind {
    const char* header;
    const char* listName;
};
// Section kinds 1..16: header line and list name.
constexpr SectionKind kSections[16] = {
    {"[Fluid List]", "Fluids"},
    {"Components", "Components"},
    {"[Pipe Material List]", "Pipe Materials"},
    {"[OUTPUT PREFERENCES]", "Output Control"},
    {"[WORKSPACE PREFERENCES]", "Workspace Preferences"},
    {"[TOOLBOX PREFERENCES]", "Toolbox Preferences"},
    {"[PARAMETER PREFERENCES]", "Parameter Preferences"},
    {"[UNIT PREFERENCES]", "Unit Preferences"},
    {"[MODEL DATA PREFERENCES]", "Model Data Preferences"},
    {"[VISUAL PREFERENCES]", "Visual Report Preferences"},
    {"[COMPONENT COST DATA]", "Junction/Component Costs"},
    {"[PIPE COST DATA]", "Pipe Material Costs"},
    {"[ADDITIONAL LOSS COST DATA]", "Additonal Loss Costs"},
    {"[COST SCALE TABLES]", "Cost Scale Tables"},
    {"[ENERGY COST DATA]", "Energy Costs"},
    {"[INSULATION DATA]", "Insulation Materials"},
};

}  // namespace

QString GetDBSectionHeader(int section) {
    if (section < 1 || section > 16) return QStringLiteral("UNDEFINED");
    return QString::fromLatin1(kSections[section - 1].header);
}

QString GetDBListNames(int section) {
    if (section < 1 || section > 16) return QString();
    return QString::fromLatin1(kSections[section - 1].listName);
}

QList<DBSectionItem> CDatabaseObject::FillDBSections(int mode, const QString& fileName) const {
    QList<DBSectionItem> items;
    if (mode == -1) {
        const QString path = fileName.isEmpty() ? fileName_ : fileName;
        if (path == QLatin1String("None")) return items;
        QStringList lines;
        if (!ReadDatabaseLines(path, lines)) return items;
        for (int s = 1; s <= 16; ++s) {
            if (s == 2) continue;
            const QString header = fluids::GetDBSectionHeader(s);
            for (const QString& line : lines) {
                if (line.trimmed().compare(header, Qt::CaseInsensitive) == 0) {
                    items.append({fluids::GetDBListNames(s), s});
                    break;
                }
            }
        }
    } else if (mode == -2) {
        for (int s = 1; s <= 16; ++s)
            if (fields_[s] >= 0) items.append({fluids::GetDBListNames(s), s});
    }
    return items;
}

int16_t CDatabaseObject::DBField(int index) const { return index >= 1 && index <= 19 ? fields_[index] : 0; }

void CDatabaseObject::SetDBField(int index, int16_t value) {
    if (index >= 1 && index <= 19) fields_[index] = value;
}

bool CDatabaseObject::IsDBFieldConnected(int section) const { return At(fields_, section) == 1; }

void CDatabaseObject::ParseDBInfo(const QString& descriptor, const QString& fileName) {
    for (int i = 1; i <= 20; ++i) fields_[i] = -1;
    if (!descriptor.contains(QLatin1Char(','))) {
        if (descriptor.size() > 15) description_ = descriptor.mid(15);
        category_ = 1;
        sourceType_ = 3;
        parentDesc_ = QStringLiteral("None");
        parentFileName_ = QStringLiteral("None");
    } else {
        // A field that does not convert is read again by the next reader (the descriptor's rule).
        shell::RecordReader r(descriptor, kDescriptorPolicy);
        int16_t count = 0;
        r.Integer(count);
        for (int k = 0; k < count && r.LastStatus() != shell::FieldStatus::Missing; ++k) {
            int16_t section = 0, state = 0;
            r.Integer(section);
            r.Integer(state);
            if (section >= 1 && section <= 20) fields_[section] = state;
        }
        r.Text(description_);
        r.Integer(category_);
        r.Integer(sourceType_);
        r.Text(parentDesc_);
        parentFileName_ = parentDesc_ == QLatin1String("None") ? QStringLiteral("None")
                                                               : shell::FindDatabaseFileByTitle(parentDesc_);
    }
    fileName_ = fileName.isEmpty() ? QStringLiteral("None") : fileName;
    MarkPresentSections();
}

void CDatabaseObject::MarkPresentSections() {
    if (fileName_ == QLatin1String("None")) return;
    QStringList lines;
    if (!ReadDatabaseLines(fileName_, lines)) return;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('['))) continue;
        const QString upper = line.toUpper();
        for (int s = 1; s <= 16; ++s) {
            if (s == 2) continue;
            if (upper.contains(fluids::GetDBSectionHeader(s).toUpper())) {
                if (fields_[s] == -1) fields_[s] = 0;
                break;
            }
        }
    }
}

QString CDatabaseObject::BuildDBString() const {
    int count = 0;
    for (int s = 1; s <= 20; ++s) count += fields_[s] == 1 || fields_[s] == 2;
    shell::RecordWriter w(kDescriptorPolicy);
    w.Integer(count);
    for (int s = 1; s <= 20; ++s)
        if (fields_[s] == 1 || fields_[s] == 2) w.Integer(s).Integer(fields_[s]);
    w.Text(description_.trimmed()).Integer(category_).Integer(sourceType_).Text(parentDesc_.trimmed());
    return w.Line();
}

bool CDatabaseObject::SetTempField(int section, int16_t setting) {
    if (section >= 0 && section < kFieldCount && setting >= 0) tempFields_[section] = setting;
    static constexpr int kExcluded[] = {1, 2, 3, 11, 12, 13, 14, 16};
    if (setting != 1) return false;
    for (int s : kExcluded)
        if (s == section) return false;
    return true;
}

QString CDatabaseObject::CheckDBFileName() {
    if (fileName_ != QLatin1String("None") && DatabaseTitle(fileName_) == description_) return fileName_;
    QString found = shell::FindDatabaseFileByTitle(description_);
    if (found.isEmpty()) found = QStringLiteral("None");
    fileName_ = found;
    return fileName_;
}

QList<bool> CDatabaseObject::SelectDBSections(const QList<int>& itemSections) const {
    QList<bool> selected;
    for (int s : itemSections) selected.append(At(tempFields_, s) >= 1);
    return selected;
}

void CDatabaseObject::InitTempFields() {
    for (int i = 1; i <= 20; ++i) tempFields_[i] = fields_[i];
}

void CDatabaseObject::TransferTempFields() {
    for (int i = 1; i <= 20; ++i) fields_[i] = tempFields_[i];
}

bool CDatabaseObject::IsValidDBFile() const {
    for (int s = 1; s <= 16; ++s)
        if (fields_[s] != -1) return true;
    return false;
}

void CDatabaseObject::FindAnyComponentField(int, int& status) const { status = -1; }

}  // namespace kaw::fluids
