// kaw's binding to libhydrovap32.so: a missing or broken library fails the call with a clear
// RunTimeError; the real one answers.
#include "steamlib/SteamLoader.h"

#include "core/RunTimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kaw::steam;

namespace {
class ProgramFolderGuard {
public:
    explicit ProgramFolderGuard(const QString& folder) : saved_(qgetenv("KAW_PROGRAM_DIR")) {
        qputenv("KAW_PROGRAM_DIR", folder.toLocal8Bit());
        ResetSteamLibraryForTesting();
    }
    ~ProgramFolderGuard() {
        qputenv("KAW_PROGRAM_DIR", saved_);
        ResetSteamLibraryForTesting();
    }

private:
    QByteArray saved_;
};

std::string FailureText(const QString& folder) {
    ProgramFolderGuard guard(folder);
    try {
        int16_t c1 = 1, c2 = 2;
        SteamProperty(c1, c2, 3, 100.0, 800.0);
    } catch (const kaw::RunTimeError& e) {
        return e.what();
    }
    return {};
}
}  // namespace

TEST(SteamLoader, MissingLibraryFailsTheCall) {
    QTemporaryDir empty;
    const std::string text = FailureText(empty.path());
    EXPECT_NE(text.find("libhydrovap32.so"), std::string::npos) << text;
    EXPECT_NE(text.find("missing"), std::string::npos) << text;
    // It keeps failing (no half-bound state) and SteamStateProperties fails the same way.
    ProgramFolderGuard guard(empty.path());
    SteamStateSI s;
    EXPECT_THROW(SteamStateProperties(12, 0, s), kaw::RunTimeError);
    EXPECT_THROW(SteamStateProperties(12, 0, s), kaw::RunTimeError);
}

TEST(SteamLoader, BrokenLibraryFailsTheCall) {
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath("libhydrovap32.so"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a shared library\n");
    f.close();
    const std::string text = FailureText(dir.path());
    EXPECT_NE(text.find("could not be loaded"), std::string::npos) << text;
}

TEST(SteamLoader, LibraryWithoutTheEntriesFailsTheCall) {
    QTemporaryDir dir;
    // A real shared library that exports neither entry.
    QString donor;
    for (const char* candidate : {"/lib/x86_64-linux-gnu/libz.so.1", "/usr/lib/x86_64-linux-gnu/libz.so.1",
                                  "/lib/x86_64-linux-gnu/libdl.so.2"}) {
        if (QFile::exists(candidate)) {
            donor = candidate;
            break;
        }
    }
    if (donor.isEmpty()) GTEST_SKIP() << "no donor library";
    ASSERT_TRUE(QFile::copy(donor, QDir(dir.path()).filePath("libhydrovap32.so")));
    const std::string text = FailureText(dir.path());
    EXPECT_NE(text.find("does not export HYDROVAP"), std::string::npos) << text;
}

// The real library from the program folder: 1000 psia, 1000 R (IAPWS-95 h = 537.10 Btu/lbm).
TEST(SteamLoader, RealLibraryAnswers) {
    ResetSteamLibraryForTesting();
    int16_t c1 = 2, c2 = 1;
    EXPECT_NEAR(SteamProperty(c1, c2, 3, 1000.0, 1000.0), 537.10, 0.6);
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 2);
    SteamStateSI s;
    s.pres = 1.0;
    EXPECT_EQ(SteamStateProperties(10, 1, s), 0);
    EXPECT_NEAR(s.temp, 453.03, 0.05);
}
