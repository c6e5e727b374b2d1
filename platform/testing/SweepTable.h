#pragma once
// The committed table of a window's generated sweep (<tool>_sweep_cases.csv): one case a line,
// comma separated, the first line that is not a comment ('#') naming the columns, each case read
// as its fields by column name; one case of every group (the column "group") drawn for CI's
// sample; and a case's non-empty fields in one line, for a failure's message, which replays it.
#include "platform/testing/GeneratedSweep.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <map>
#include <string>
#include <vector>

namespace kaw::testing {

using SweepRow = std::map<QString, QString>;

// The cases of the table at relative (from the source tree's top); lines with another number of
// fields than the header are left out. Empty when the file cannot be read.
inline std::vector<SweepRow> ReadSweepTable(const std::string& relative) {
    QFile file(QString::fromStdString(SourceFile(relative)));
    std::vector<SweepRow> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    QTextStream in(&file);
    QStringList header;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#')) continue;
        const QStringList fields = line.split(u',');
        if (header.isEmpty()) {
            header = fields;
            continue;
        }
        if (fields.size() != header.size()) continue;
        SweepRow row;
        for (int i = 0; i < header.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

// All the cases with KAW_SWEEP=full, else one of each group drawn with the seed (DrawSweep).
inline std::vector<const SweepRow*> DrawOneOfEachGroup(const std::vector<SweepRow>& rows, std::uint64_t ownSeed) {
    std::vector<const SweepRow*> all;
    for (const SweepRow& r : rows) all.push_back(&r);
    return DrawSweep(
        all, [](const SweepRow* r) { return r->at(QStringLiteral("group")); }, [](std::size_t) { return 1; }, SweepSeed(ownSeed));
}

// "column=value ..." of the case's non-empty fields.
inline QString DescribeSweepRow(const SweepRow& r) {
    QStringList parts;
    for (const auto& [key, value] : r)
        if (!value.isEmpty()) parts << key + u'=' + value;
    return parts.join(u' ');
}

}  // namespace kaw::testing
