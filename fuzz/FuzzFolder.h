#pragma once
// For harnesses whose reader takes a file by name: a private folder the input is written to (the
// per-user and program folders point at it, so no harness reads or writes the real data folder),
// and message boxes answered with their default button (a harness has no screen).
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "platform/MessageBox.h"

#include <cstddef>
#include <cstdint>

namespace kaw::fuzz {

inline const QTemporaryDir& FuzzFolder() {
    static QTemporaryDir dir;
    static const bool pointed = [] {
        qputenv("KAW_USER_DIR", QFile::encodeName(dir.path()));
        qputenv("KAW_PROGRAM_DIR", QFile::encodeName(dir.path()));
        platform::SetMessagePresenter([](const platform::MessageRequest& r) { return platform::DefaultAnswer(r.buttons, r.defaultButton); });
        return true;
    }();
    (void)pointed;
    return dir;
}

// Writes the input to the named file of the folder and returns its path.
inline QString WriteFuzzFile(const char* name, const uint8_t* data, size_t size) {
    const QString path = FuzzFolder().filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

}  // namespace kaw::fuzz
