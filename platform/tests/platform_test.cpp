#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"

#include <QDir>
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
