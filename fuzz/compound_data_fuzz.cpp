// The compound data set with one of its files replaced by the input. The shipped folder is copied
// once into the harness's private folder; the input's first line names the file to replace (a
// name that is none of the set's picks one by the sum of its bytes) and the rest is its new text.
// Each run loads compounds from the patched copy, sets a mixture, asks every property at states
// in and out of range, reads the compound list and the data version, and then puts the file back.
#include "compound/CompoundEstimator.h"
#include "compound/Databank.h"
#include "fuzz/FuzzFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <cstdint>
#include <numeric>

namespace {

struct PatchedDataSet {
    QString folder;
    QStringList names;              // the files of the set, sorted
    QMap<QString, QByteArray> text;  // their shipped bytes
};

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

const PatchedDataSet& DataSet() {
    static const PatchedDataSet set = [] {
        PatchedDataSet s;
        s.folder = kaw::fuzz::FuzzFolder().filePath(QStringLiteral("cp data files"));
        QDir().mkpath(s.folder);
        const QDir shipped(QStringLiteral(KAW_COMPOUND_DATA_DIR));
        for (const QString& name : shipped.entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(QLatin1String(".md"))) continue;  // the sources, not data
            QFile file(shipped.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            s.names << name;
            s.text.insert(name, file.readAll());
            WriteBytes(QDir(s.folder).filePath(name), s.text.value(name));
        }
        kaw::compound::SetDatabankDataFolderProvider([folder = s.folder] { return folder; });
        return s;
    }();
    return set;
}

// Every property of the current compound or mixture, at a state in range, at saturation, at the
// limits and far out of range, for both phases, at both accuracies (read at every call).
void AskEveryProperty(kaw::compound::CompoundEstimator& e) {
    const double states[][2] = {{14.7, 530}, {300, 700}, {0.01, 100}, {1e6, 5000}, {-5, -10}};  // psia, deg R
    for (int accuracy : {1, 2}) {
        e.SetSystemDataSource([accuracy] { return kaw::compound::SystemDataSettings{accuracy, accuracy}; });
        for (int code = 0; code <= 7; ++code)
            for (int phase = 0; phase <= 1; ++phase) {
                int rangeError = 0;
                for (const auto& s : states) e.DatabankProperty(code, s[0], s[1], 0, rangeError, phase);
                for (int valueType : {-1, 1, 2})
                    e.DatabankProperty(code, code == 0 ? 0 : 14.7, code == 1 ? 0 : 600, valueType, rangeError, phase);
            }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::compound;
    const PatchedDataSet& set = DataSet();
    if (set.names.isEmpty()) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    const QByteArray name = input.left(lineEnd < 0 ? 0 : lineEnd).trimmed();
    QString file = QString::fromLatin1(name);
    if (!set.names.contains(file))
        file = set.names[int(std::accumulate(name.begin(), name.end(), 0u, [](unsigned n, char c) { return n + uint8_t(c); }) %
                             unsigned(set.names.size()))];
    const QString path = QDir(set.folder).filePath(file);
    WriteBytes(path, input.mid(lineEnd + 1));

    // Propane, nitrogen and water as a mixture, water alone, and a liquid-only compound.
    CompoundEstimator e;
    if (e.DatabankLoad(set.folder, {3, 14, 20}, 3)) {
        FractionArray fractions(1, 3);
        fractions(1, 1) = 0.2;
        fractions(1, 2) = 0.3;
        fractions(1, 3) = 0.5;
        e.DatabankSetMixture(fractions, 3, 1);
        AskEveryProperty(e);
    }
    for (int compound : {20, 601}) {
        if (!e.DatabankLoad(set.folder, {compound}, 1)) continue;
        FractionArray one(1, 1);
        one(1, 1) = 1;
        e.DatabankSetMixture(one, 1, 1);
        AskEveryProperty(e);
    }
    LoadDatabankCompoundList();
    CheckDatabankDataVersion();

    WriteBytes(path, set.text.value(file));
    return 0;
}
