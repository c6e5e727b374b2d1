// The name dialog as the fluid dialog uses it: propose a name, show modally, read the name and
// whether the user cancelled.
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/ui/NameDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using kaw::shell::NameForm;

namespace {

// Shows the dialog modally and lets `user` act on it while it is up; returns when it is hidden.
// A dialog still open after the user's actions is hidden by OK so that the test never blocks.
bool ShowModally(NameForm& dialog, const std::function<void(NameForm&)>& user) {
    bool wasOpen = false;
    bool stillOpenAfterUser = false;
    QTimer::singleShot(0, &dialog, [&] {
        wasOpen = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        user(dialog);
        stillOpenAfterUser = dialog.isVisible();
        if (stillOpenAfterUser) dialog.BTN_OK_Click();
    });
    dialog.exec();
    EXPECT_TRUE(wasOpen);
    return stillOpenAfterUser;
}

QPushButton* Button(NameForm& d, const char* name) { return d.findChild<QPushButton*>(name); }

TEST(NameForm, HasItsCaptionLabelAndButtons) {
    NameForm dialog;
    EXPECT_EQ(dialog.windowTitle(), "New Fluid Name");
    EXPECT_EQ(dialog.findChild<QLabel*>("LBL_Header")->text(), "&Fluid Name:");
    EXPECT_EQ(Button(dialog, "BTN_OK")->text(), "&OK");
    EXPECT_EQ(Button(dialog, "BTN_Cancel")->text(), "&Cancel");
    EXPECT_NE(dialog.findChild<QLineEdit*>("TXT_Name"), nullptr);
    EXPECT_FALSE(dialog.Cancelled());
}

TEST(NameForm, TheProposedNameIsSelectedSoTypingReplacesIt) {
    NameForm dialog;
    dialog.setName("Glycol 50%_1");
    QString selected;
    ShowModally(dialog, [&](NameForm& d) {
        selected = d.TXT_Name()->selectedText();
        QTest::keyClicks(d.TXT_Name(), "Brine 20%");
        QTest::mouseClick(Button(d, "BTN_OK"), Qt::LeftButton);
    });
    EXPECT_EQ(selected, "Glycol 50%_1");
    EXPECT_EQ(dialog.name(), "Brine 20%");
    EXPECT_FALSE(dialog.Cancelled());
}

TEST(NameForm, OkWithAnEmptyBoxGivesTheEmptyName) {
    NameForm dialog;
    dialog.setName("Water_1");
    ShowModally(dialog, [](NameForm& d) {
        d.TXT_Name()->clear();
        QTest::mouseClick(Button(d, "BTN_OK"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.name(), "");
    EXPECT_FALSE(dialog.Cancelled());
}

// Cancel and the close box cancel; the edited text stays in the box. Escape is no Cancel here
// (the dialog gives it no button): the dialog stays up with the name typed.
TEST(NameForm, CancelAndCloseBoxCancelAndKeepTheText) {
    const std::pair<const char*, std::function<void(NameForm&)>> ways[] = {
        {"Cancel", [](NameForm& d) { QTest::mouseClick(Button(d, "BTN_Cancel"), Qt::LeftButton); }},
        {"close box", [](NameForm& d) { d.close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        NameForm dialog;
        dialog.setName("Water_1");
        const bool stillOpen = ShowModally(dialog, [&](NameForm& d) {
            QTest::keyClicks(d.TXT_Name(), "Sea water");
            cancel(d);
        });
        EXPECT_FALSE(stillOpen);
        EXPECT_TRUE(dialog.Cancelled());
        EXPECT_EQ(dialog.name(), "Sea water");
    }
}

TEST(NameForm, EscapeLeavesItUpWithTheNameTyped) {
    NameForm dialog;
    dialog.setName("Water_1");
    const bool stillOpen = ShowModally(dialog, [](NameForm& d) {
        QTest::keyClicks(d.TXT_Name(), "Sea water");
        QTest::keyClick(d.TXT_Name(), Qt::Key_Escape);
        EXPECT_EQ(d.TXT_Name()->text(), "Sea water");
    });
    EXPECT_TRUE(stillOpen);  // then closed by OK
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_EQ(dialog.name(), "Sea water");
}

TEST(NameForm, CancelledLastsAcrossShowingsOfOneDialog) {
    NameForm dialog;
    dialog.setName("Oil_1");
    ShowModally(dialog, [](NameForm& d) { d.BTN_Cancel_Click(); });
    ASSERT_TRUE(dialog.Cancelled());
    EXPECT_TRUE(dialog.property("Cancelled").toBool());
    QString selected;
    ShowModally(dialog, [&](NameForm& d) {
        selected = d.TXT_Name()->selectedText();
        d.BTN_OK_Click();
    });
    EXPECT_EQ(selected, "Oil_1");  // each showing selects the name anew
    EXPECT_TRUE(dialog.Cancelled());
}

// PATH for one test: a folder that holds a stand-in calculator, or nothing at all.
class PathGuard {
public:
    explicit PathGuard(const QString& path) : saved_(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~PathGuard() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

// Ctrl+K belongs to the dialog, not to the line edit (which would delete to the end of the line):
// it starts the calculator once; Ctrl+Shift+K does nothing. The dialog stays open, its text as it was.
TEST(NameForm, CtrlKStartsTheCalculatorAndLeavesTheNameAlone) {
    QTemporaryDir bin;
    QFile calculator(QDir(bin.path()).filePath("xcalc"));
    ASSERT_TRUE(calculator.open(QIODevice::WriteOnly));
    calculator.write("#!/bin/sh\n");
    calculator.close();
    calculator.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    PathGuard path(bin.path());

    kaw::platform::testing::MessageRecorder messages;
    kaw::platform::testing::ProgramRecorder programs;
    NameForm dialog;
    dialog.setName("Ammonia_1");
    const bool stillOpen = ShowModally(dialog, [](NameForm& d) {
        d.TXT_Name()->setCursorPosition(3);
        QTest::keyClick(d.TXT_Name(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(d.TXT_Name(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.name(), "Ammonia_1");
    EXPECT_FALSE(dialog.Cancelled());
    ASSERT_EQ(programs.starts().size(), 1);
    EXPECT_TRUE(programs.starts()[0].first.endsWith("/xcalc"));
    EXPECT_EQ(messages.count(), 0);
}

TEST(NameForm, CtrlKWithoutACalculatorSaysSo) {
    QTemporaryDir empty;
    PathGuard path(empty.path());
    kaw::shell::GLOBAL.ProgramTitle = "QVX Velmora";
    kaw::platform::testing::MessageRecorder messages;
    kaw::platform::testing::ProgramRecorder programs;
    NameForm dialog;
    ShowModally(dialog, [](NameForm& d) { QTest::keyClick(d.TXT_Name(), Qt::Key_K, Qt::ControlModifier); });
    EXPECT_TRUE(programs.starts().isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Could not find the Windows calculator executable in your path.");
    EXPECT_EQ(messages.last().title, "QVX Velmora");
}

}  // namespace
