#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QtGeometryPrinters.h"

#include <QDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace kaw::platform;

TEST(MessageSeam, RecorderSeesTextTitleAndAnswers) {
    kaw::platform::testing::MessageRecorder rec;
    rec.queueAnswer(AnswerNo);
    EXPECT_EQ(ShowMessage("Save changes?", "QVX Velmora", Buttons::YesNoCancel, Icon::Question), AnswerNo);
    EXPECT_EQ(ShowMessage("Done.", "QVX Velmora"), AnswerOk);  // queue empty: default button
    ASSERT_EQ(rec.count(), 2);
    EXPECT_EQ(rec.messages()[0].text, "Save changes?");
    EXPECT_EQ(rec.messages()[0].title, "QVX Velmora");
    EXPECT_EQ(rec.messages()[0].buttons, Buttons::YesNoCancel);
}

TEST(MessageSeam, DefaultButtonsOfEverySet) {
    EXPECT_EQ(DefaultAnswer(Buttons::OkCancel, 2), AnswerCancel);
    EXPECT_EQ(DefaultAnswer(Buttons::YesNo, 1), AnswerYes);
    EXPECT_EQ(DefaultAnswer(Buttons::AbortRetryIgnore, 3), AnswerIgnore);
    EXPECT_EQ(DefaultAnswer(Buttons::RetryCancel, 1), AnswerRetry);
}

TEST(Folders, OverridesAreHonouredAndUserFolderIsCreated) {
    const QString user = QDir::temp().filePath("kaw_platform_test_user");
    QDir(user).removeRecursively();
    qputenv("KAW_USER_DIR", user.toUtf8());
    EXPECT_EQ(UserFolder(), QDir::cleanPath(user));
    EXPECT_TRUE(QDir(user).exists());
    qputenv("KAW_PROGRAM_DIR", "/opt/kaw/");
    EXPECT_EQ(ProgramFolder(), "/opt/kaw");
    QDir(user).removeRecursively();
}

TEST(RunTimeError, CheckedArithmeticThrowsWithDescription) {
    EXPECT_THROW(kaw::CheckedDivide(1.0f, 0.0f), kaw::RunTimeError);
    EXPECT_THROW(kaw::CheckedLog(0.0), kaw::RunTimeError);
    try {
        kaw::CheckedDivide(1.0, 0.0);
    } catch (const kaw::RunTimeError& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
    EXPECT_DOUBLE_EQ(kaw::CheckedDivide(1.0, 4.0), 0.25);
}

// A geometry value that fails an expectation prints as its numbers.
TEST(TestPrinters, QtGeometryPrintsAsNumbers) {
    EXPECT_EQ(::testing::PrintToString(QPoint(10, -8)), "QPoint(10, -8)");
    EXPECT_EQ(::testing::PrintToString(QSize(140, 80)), "QSize(140 x 80)");
    EXPECT_EQ(::testing::PrintToString(QRect(QPoint(10, 10), QSize(140, 80))), "QRect(10, 10 140 x 80)");
    EXPECT_EQ(::testing::PrintToString(QRectF(0.5, 1, 2.25, 3)), "QRectF(0.5, 1 2.25 x 3)");
    EXPECT_EQ(::testing::PrintToString(QMargins(1, 2, 3, 4)), "QMargins(1, 2, 3, 4)");
}

// A QString, or a list of them, that fails an expectation prints as its text in every test program,
// with no include of the test's own (this file has none): the tests' common header. Without it a
// failure showed "Which is: 2-byte object <33-00>".
TEST(TestPrinters, QStringPrintsAsItsTextInEveryTest) {
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("3")), "\"3\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("a"), QStringLiteral("b c")}), "{ \"a\", \"b c\" }");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("3"), QStringLiteral("4.5 psia")), "Which is: \"4.5 psia\"");
}
