#pragma once
// A full disk, for tests of savers: the body runs in a forked child whose file-size limit is set,
// with SIGXFSZ ignored, so every write() past the limit really fails with EFBIG. The child's own
// checks (the returned failure, the message, the in-memory lists) become its exit code; the
// parent then checks what is left on disk.
#include <QDir>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kaw::shell::testing {

// The child's exit code: 0 when every check of the body held; -1 when the child did not exit.
inline int RunUnderFileSizeLimit(qint64 limitBytes, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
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

}  // namespace kaw::shell::testing
