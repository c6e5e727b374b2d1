// The atomic save under the failures a user meets: a full disk (a file-size limit in a child
// process, so write() really fails with EFBIG), a folder that vanished, a read-only folder and a
// target that is a folder. The old file must stay byte for byte, with no temporary file beside it.
#include "platform/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kaw::platform::SaveTextFileAtomically;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(AtomicSave, WritesLinesWithCrLfAndReplacesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    WriteRaw(path, "old text\r\n");
    EXPECT_EQ(SaveTextFileAtomically(path, QStringList{"one", QString::fromLatin1("t\xe9st")}), QString());
    EXPECT_EQ(ReadAll(path), QByteArray("one\r\nt\xe9st\r\n"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"a.dat"});
}

TEST(AtomicSave, FullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project.psu");
    const QByteArray old(300, 'o');
    WriteRaw(path, old);
    const QByteArray bigger(5000, 'n');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A few bytes above the old file's size: the new text cannot be written whole.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{rlim_t(old.size() + 16), rlim_t(old.size() + 16)};
        setrlimit(RLIMIT_FSIZE, &limit);
        const QString cause = SaveTextFileAtomically(path, bigger);
        _exit(cause.isEmpty() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was reported as success";
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(Entries(dir.path()), QStringList{"project.psu"});
}

TEST(AtomicSave, FailuresOfTheFolderAreReported) {
    QTemporaryDir dir;
    EXPECT_FALSE(SaveTextFileAtomically(dir.filePath("gone/a.dat"), QByteArray("x")).isEmpty());
    QDir(dir.path()).mkdir("folder");
    EXPECT_FALSE(SaveTextFileAtomically(dir.filePath("folder"), QByteArray("x")).isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());

    if (geteuid() != 0) {  // root writes into read-only folders
        QDir(dir.path()).mkdir("ro");
        const QString path = dir.filePath("ro/a.dat");
        WriteRaw(path, "old");
        ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("ro")).constData(), 0555), 0);
        EXPECT_FALSE(SaveTextFileAtomically(path, QByteArray("new")).isEmpty());
        EXPECT_EQ(ReadAll(path), QByteArray("old"));
        chmod(QFile::encodeName(dir.filePath("ro")).constData(), 0755);
    }
}
