#pragma once
// The read-write-read property of the project readers (".psu", ".cps"): a project the reader
// accepts is written to bytes that the reader accepts again, as the same project, and that write
// back to the same bytes. The harnesses check it on every input; the readers' tests check it on
// their corpus and the line mutations of it (LineMutations), which replay in every build.
#include "core/RunTimeError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <string>

namespace kaw::fuzz {

// "" when the property holds for the bytes (or the reader refuses them), else what failed;
// `accepted`, when given, says whether the reader took the bytes.
template <typename Read, typename Write>
std::string ReadWriteReadFault(const QByteArray& bytes, Read read, Write write, bool* accepted = nullptr) {
    decltype(read(bytes)) project;
    try {
        project = read(bytes);
    } catch (const RunTimeError&) {
        if (accepted) *accepted = false;
        return {};
    }
    if (accepted) *accepted = true;
    const QByteArray written = write(project);
    try {
        const auto again = read(written);
        if (!(again == project)) return "the written file reads to another project";
        if (write(again) != written) return "the project read back writes other bytes";
    } catch (const RunTimeError& e) {
        return std::string("the written file is refused: ") + e.what();
    }
    return {};
}

// Each line of the file (LF or CR LF ends) replaced in turn by each of a set of texts a reader
// must take or refuse cleanly (signs, fractions, blanks, quotes, commas, section and key texts),
// removed, and doubled.
inline QList<QByteArray> LineMutations(const QByteArray& file) {
    static const char* const kTexts[] = {
        "-1", "-2", "-5", "0", "1", "3", "7", "32767", "-32769", " 1.6 ", "0.5", "1E+39", "-0", "nan", "inf",
        "-1.#IND", "&H10", "1d3", "", " ", "\t", "\"", "\"\"", "\"a,b\"", "\" lead\"", "x", "a,b,c", ",", ",,",
        " 3 ,x", "1,2,3,4,5,6", "(unspecified)", "[Fluid]", "Method= 1", "Segment Units= feet",
        "Segments= 20.000002", "Segments= 3.4028235E+38", "3.4028235E+38", "Exit Pressure Type= 1",
    };
    const QList<QByteArray> lines = file.split('\n');
    QList<QByteArray> out;
    auto joined = [](const QList<QByteArray>& l) { return l.join('\n'); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool cr = lines[i].endsWith('\r');
        for (const char* text : kTexts) {
            QList<QByteArray> m = lines;
            m[i] = QByteArray(text) + (cr ? "\r" : "");
            out << joined(m);
        }
        QList<QByteArray> removed = lines;
        removed.removeAt(i);
        out << joined(removed);
        QList<QByteArray> doubled = lines;
        doubled.insert(i, lines[i]);
        out << joined(doubled);
    }
    return out;
}

// The property over every file of a corpus folder and its line mutations: how many inputs were
// tried and accepted, and each fault with the file it came from.
struct CorpusSweep {
    int files = 0, inputs = 0, accepted = 0;
    QStringList faults;
};

template <typename Read, typename Write>
CorpusSweep SweepCorpusAndLineMutations(const QString& folder, Read read, Write write) {
    CorpusSweep sweep;
    const QDir corpus(folder);
    for (const QString& name : corpus.entryList(QDir::Files)) {
        QFile f(corpus.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        ++sweep.files;
        const QByteArray seed = f.readAll();
        for (const QByteArray& bytes : QList<QByteArray>{seed} + LineMutations(seed)) {
            ++sweep.inputs;
            bool accepted = false;
            const std::string fault = ReadWriteReadFault(bytes, read, write, &accepted);
            sweep.accepted += accepted ? 1 : 0;
            if (!fault.empty())
                sweep.faults << name + QStringLiteral(": ") + QString::fromStdString(fault) + QStringLiteral("\n") +
                                    QString::fromLatin1(bytes);
        }
    }
    return sweep;
}

}  // namespace kaw::fuzz
