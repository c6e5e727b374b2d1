#pragma once
// A full disk, for tests of savers: the body runs in a forked child whose file-size limit is set,
// with SIGXFSZ ignored, so every write() past the limit really fails with EFBIG. The child's own
// checks (the returned failure, the message, the in-memory lists) become its exit code; the
// parent then checks what is left on disk.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kaw::shell::testing {

// The child's exit code: 0 when every check of the body held; -1 when the child did not exit
// (a body still running after a minute is ended, so that a hang fails the test and not the run).
inline int RunUnderFileSizeLimit(qint64 limitBytes, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        alarm(60);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Every entry of a folder, hidden ones included: a save that failed leaves no temporary file.
inline QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A save over an existing file on a disk that fills: writes old to path, runs save in a child whose
// file-size limit is old's size plus slack bytes, and returns what went wrong: "" when the child's
// checks held (save returned 0), the file is still old byte for byte and its folder holds the same
// entries as before (no temporary file).
inline QString SaveOnAFullDisk(const QString& path, const QByteArray& old, const std::function<int()>& save,
                               qint64 slack = 16) {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(old) != old.size())
            return QStringLiteral("the old file could not be written");
    }
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList entries = FolderEntries(folder);
    const int code = RunUnderFileSizeLimit(old.size() + slack, save);
    QString fault;
    if (code != 0) fault += QStringLiteral("the check %1 of the save failed; ").arg(code);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != old) fault += QStringLiteral("the old file changed; ");
    const QStringList after = FolderEntries(folder);
    if (after != entries) fault += QStringLiteral("the folder holds ") + after.join(u' ');
    return fault;
}

}  // namespace kaw::shell::testing
