#include "platform/AtomicSave.h"

#include <QFile>
#include <QSaveFile>

namespace kaw::platform {

QString SaveTextFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered: every write reaches the system at once, so a short or failed write (a full disk,
    // a file-size limit) is seen here and not lost in a buffer that commit() would flush unchecked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString cause = file.errorString();
            file.cancelWriting();
            return cause;
        }
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return cause;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString AppendTextFileAtomically(const QString& path, const QByteArray& bytes) {
    QByteArray whole;
    if (QFile::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) return old.errorString();
        whole = old.readAll();
        if (old.error() != QFileDevice::NoError) return old.errorString();
    }
    whole += bytes;
    return SaveTextFileAtomically(path, whole);
}

QByteArray JoinLinesCrLf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

QString SaveTextFileAtomically(const QString& path, const QStringList& lines) {
    return SaveTextFileAtomically(path, JoinLinesCrLf(lines));
}

}  // namespace kaw::platform
