// The product strings, the version texts and the launcher's about box.
#include "shell/ui/AboutBox.h"
#include "shell/Global.h"
#include "shell/Version.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kaw::shell;

namespace {

TEST(ProductStrings, AreSetInTheProgramWideVariables) {
    GLOBAL.MessageTitle.clear();
    GLOBAL.ProgramTitle.clear();
    SetProductStrings();
    EXPECT_EQ(GLOBAL.MessageTitle, "Velmora");
    EXPECT_EQ(GLOBAL.ProductVersionName, "Velmora 2.0");
    EXPECT_EQ(GLOBAL.ProgramTitle, "QVX Velmora");
    EXPECT_EQ(GLOBAL.ProgramCaption, "QVX Velmora 2.0");
}

TEST(ProductStrings, VersionTextOfEveryKind) {
    SetProductStrings();
    const std::pair<int, const char*> cases[] = {
        {0, "QVX Velmora Version 2.0 (2011.09.16)"},
        {1, "Version 2.0"},
        {2, "(2011.09.16)"},
        {3, "Version 2.0 (2011.09.16)"},
        {4, "(2011.09.16)"},
        {5, "Velmora"},
        {6, "QVX Velmora"},
        {7, ""},
        {-1, ""},
    };
    for (const auto& [kind, text] : cases) EXPECT_EQ(GetVersionText(kind), text) << "kind " << kind;
}

TEST(ProductStrings, KindFiveIsTheTitleOfTheToolLoadedLast) {
    SetProductStrings();
    GLOBAL.MessageTitle = "Two-Phase Flow Map";
    EXPECT_EQ(GetVersionText(5), "Two-Phase Flow Map");
    EXPECT_EQ(GetVersionText(6), "QVX Velmora");
    SetProductStrings();
}

TEST(AboutForm, PrintsTitleNoticeDisclaimerAndContactLines) {
    SetProductStrings();
    AboutForm about;
    EXPECT_EQ(about.windowTitle(), "About QVX Velmora");
    EXPECT_FALSE(about.findChild<QLabel*>("IMG_Icon")->pixmap().isNull());
    EXPECT_EQ(about.findChild<QPushButton*>("BTN_OK")->text(), "OK");

    const auto& lines = about.PIC_Text()->lines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0].text, "QVX Velmora Version 2.0 (2011.09.16)");
    EXPECT_FALSE(lines[1].text.isEmpty());
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(lines[3].text, "Corvane accepts no liability for the use of this ");
    EXPECT_EQ(lines[4].text, "software. It is offerred solely as an aid for engineers and all ");
    EXPECT_EQ(lines[5].text, "results should be verified by other methods.");
    EXPECT_EQ(lines[6].text, "");
    for (qsizetype i = 7; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].text.isEmpty());
        EXPECT_EQ(lines[i].colour, QColor(0, 0, 192)) << i;
    }
    for (qsizetype i = 0; i < 7; ++i) EXPECT_EQ(lines[i].colour, QColor(Qt::black)) << i;

    // Every line fits the picture box.
    const QFontMetrics metrics(about.PIC_Text()->font());
    for (const auto& line : lines) EXPECT_LE(metrics.horizontalAdvance(line.text), about.PIC_Text()->width());
}

TEST(AboutForm, OkClosesTheModalBox) {
    AboutForm about;
    QTimer::singleShot(0, &about, [&] { about.findChild<QPushButton*>("BTN_OK")->click(); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
