// The corpus replay of a harness (ReplayMain.cpp) says which input broke which check: a failing
// replay prints the check as written with its file and line, then the corpus file it was on.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Replay {
    int exitCode = 0;
    bool crashed = false;
    QString errors;
};

Replay RunReplay(const QString& corpus) {
    QProcess process;
    process.start(QStringLiteral(KAW_FAILING_CHECK_HARNESS), {corpus});
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit, QString::fromLocal8Bit(process.readAllStandardError())};
}

void WriteSeed(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(CorpusReplay, AFailedCheckNamesTheCheckAndTheSeed) {
    QTemporaryDir corpus;
    ASSERT_TRUE(corpus.isValid());
    WriteSeed(corpus.filePath(QStringLiteral("a-fine-seed")), "fine");
    WriteSeed(corpus.filePath(QStringLiteral("b-breaks-the-check")), "X marks it");
    const Replay replay = RunReplay(corpus.path());
    EXPECT_TRUE(replay.crashed || replay.exitCode != 0);
    EXPECT_TRUE(replay.errors.contains(QStringLiteral("fuzz check failed: size == 0 || data[0] != 'X'")))
        << replay.errors.toStdString();
    EXPECT_TRUE(replay.errors.contains(QStringLiteral("failing_check_harness.cpp:10"))) << replay.errors.toStdString();
    EXPECT_TRUE(replay.errors.contains(QStringLiteral("while replaying: ") + corpus.filePath(QStringLiteral("b-breaks-the-check"))))
        << replay.errors.toStdString();
    EXPECT_FALSE(replay.errors.contains(QStringLiteral("a-fine-seed"))) << replay.errors.toStdString();
}

TEST(CorpusReplay, ACrashNamesTheSeed) {
    QTemporaryDir corpus;
    ASSERT_TRUE(corpus.isValid());
    WriteSeed(corpus.filePath(QStringLiteral("reads-past-the-end")), "S");
    const Replay replay = RunReplay(corpus.path());
    EXPECT_TRUE(replay.crashed || replay.exitCode != 0);
    EXPECT_TRUE(replay.errors.contains(QStringLiteral("while replaying: ") + corpus.filePath(QStringLiteral("reads-past-the-end"))))
        << replay.errors.toStdString();
}

TEST(CorpusReplay, ACleanCorpusPasses) {
    QTemporaryDir corpus;
    ASSERT_TRUE(corpus.isValid());
    WriteSeed(corpus.filePath(QStringLiteral("fine")), "fine");
    const Replay replay = RunReplay(corpus.path());
    EXPECT_FALSE(replay.crashed);
    EXPECT_EQ(replay.exitCode, 0) << replay.errors.toStdString();
    EXPECT_FALSE(replay.errors.contains(QStringLiteral("while replaying")));
}
