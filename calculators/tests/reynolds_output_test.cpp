// What leaves the Reynolds number window: "rncalc.txt" through the save dialog (overwrite, append,
// a failed save), the clipboard, the printer, the help topic, the about box, and a screenshot of
// each conduit mode.
#include "calculators/tests/ReynoldsWindowFixture.h"
#include "calculators/tests/RncalcRecords.h"

#include "calculators/ui/Reynolds_AboutForm.h"
#include "calculators/ui/Reynolds_SaveAsForm.h"
#include "platform/Clipboard.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/PdfPages.h"
#include "shell/testing/FileSizeLimit.h"
#include "shell/ui/AboutBox.h"

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace kaw::calculators;
using namespace kaw::calculators::testing;
using kaw::shell::GLOBAL;

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString ScreenshotFolder() {
    QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath("kaw-screenshots");
    QDir().mkpath(dir);
    return dir;
}

class ReynoldsOutput : public ReynoldsWindowTest {
protected:
    void SetUp() override {
        ReynoldsWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override {
        QDir::setCurrent(previousFolder);
        ReynoldsWindowTest::TearDown();
    }

    // Velocity 10 feet/sec through a 0.5-foot pipe at 0.00001 feet2/sec: 500,000.
    void CalculateCylinderCase() {
        enter("TXT_Flow_0", "10");
        enter("TXT_Geometry_1", "0.5");
        pick("CMB_Geometry_1", "feet");
        enter("TXT_Properties_0", "0.00001");
        pick("CMB_Properties_0", "feet2/sec");
        click("BTN_Calculate");
        ASSERT_EQ(result(), "500,000");
    }
    // 2 lbm/sec through a hydraulic diameter of 0.1 ft and 0.02 ft2 at 0.0006 lbm/s-ft:
    // mdot Dh / (A mu) = 16,666.7.
    void CalculateNonCylinderCase() {
        choose("MNU_OptionsNon");
        enter("TXT_Flow_2", "2");
        enter("TXT_Geometry_1", "0.1");
        pick("CMB_Geometry_1", "feet");
        enter("TXT_Geometry_3", "0.02");
        EXPECT_FALSE(box("TXT_Geometry_2")->isEnabled());
        enter("TXT_Properties_1", "0.0006");
        pick("CMB_Properties_1", "lbm/s-ft");
        click("BTN_Calculate");
        ASSERT_EQ(result(), "16,667");
    }

    void Save(const std::function<void(Reynolds_SaveAsForm*)>& person) {
        SaveWith(person);
        Activate(w);  // the window the closed dialog returns to
    }

    QTemporaryDir folder;
    QString previousFolder;
};

TEST_F(ReynoldsOutput, TheSaveDialogOverwritesAndAppendsRecordsOfRncalcTxt) {
    const QString path = QDir(folder.path()).filePath("rncalc.txt");
    CalculateCylinderCase();
    Save([&](Reynolds_SaveAsForm* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Save Results to File");
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("TXT_FileBox"));
        EXPECT_EQ(file->text(), QDir::currentPath() + "/rncalc.txt");
        EXPECT_EQ(file->cursorPosition(), file->text().size());
        EXPECT_FALSE(file->hasSelectedText());
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_0"))->isChecked());
        EXPECT_EQ(dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_1"))->text(), "Append");
        EXPECT_TRUE(dialog->grab().save(QDir(ScreenshotFolder()).filePath("reynolds_save_dialog.png")));
        SaveAs(dialog, 0);
    });
    EXPECT_EQ(Read(path), kCylinderRecord);

    click("BTN_ClearAll");
    CalculateNonCylinderCase();
    Save([&](Reynolds_SaveAsForm* dialog) { SaveAs(dialog, 1); });
    EXPECT_EQ(Read(path), kCylinderRecord + kNonCylinderRecord);
    // Each opening starts again from Overwrite.
    Save([&](Reynolds_SaveAsForm* dialog) {
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_0"))->isChecked());
        SaveAs(dialog, 0);
    });
    EXPECT_EQ(Read(path), kNonCylinderRecord);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ReynoldsOutput, ASaveIntoAMissingFolderSaysFileSaveErrorAndKeepsTheDialogOpen) {
    CalculateCylinderCase();
    const QString missing = QDir(folder.path()).filePath("missing/rncalc.txt");
    Save([&](Reynolds_SaveAsForm* dialog) {
        SaveAs(dialog, 1, missing);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.startsWith("File Save Error")) << qPrintable(messages.last().text);
        EXPECT_EQ(messages.last().title, "Reynolds Number Calculator");
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_EQ(messages.beeps(), 1);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("TXT_FileBox"))->text(), missing);
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_1"))->isChecked());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BTN_Cancel")), Qt::LeftButton);
    });
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A disk that fills during the save, in either mode: "File Save Error" with the cause, the dialog
// kept open, and the old file byte for byte.
TEST_F(ReynoldsOutput, ASaveOnAFullDiskKeepsTheOldFile) {
    CalculateCylinderCase();
    const QString path = QDir(folder.path()).filePath("rncalc.txt");
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(kaw::shell::testing::SaveOnAFullDisk(path, "old\r\n", [&] {
                      int code = 1;
                      Save([&](Reynolds_SaveAsForm* dialog) {
                          SaveAs(dialog, mode);
                          const QString heading = "File Save Error\r\n\r\n";
                          if (messages.count() != 1) code = 2;
                          else if (!messages.last().text.startsWith(heading) || messages.last().text.size() <= heading.size()) code = 3;
                          else if (!dialog->isVisible()) code = 4;
                          else code = 0;
                          dialog->reject();
                      });
                      return code;
                  }),
                  "");
    }
}

TEST_F(ReynoldsOutput, CopyAllPutsTheRowsWithTabsOnTheClipboard) {
    CalculateCylinderCase();
    choose("MNU_EditClip");
    EXPECT_EQ(kaw::platform::ClipboardText(),
              "Cylindrical\r\n"
              "Velocity= \t10\tfeet/sec\r\n"
              "Diameter= \t0.5\tfeet\r\n"
              "Kin. Viscosity= \t0.00001\tfeet2/sec\r\n"
              "Reynolds Number= \t500,000");
    click("BTN_ClearAll");
    CalculateNonCylinderCase();
    choose("MNU_EditClip");
    EXPECT_EQ(kaw::platform::ClipboardText(),
              "Non-Cylindrical\r\n"
              "Mass Flow Rate= \t2\tlbm/sec\r\n"
              "Hydraulic Diam.= \t0.1\tfeet\r\n"
              "Flow Area= \t0.02\tfeet2\r\n"
              "Dyn. Viscosity= \t0.0006\tlbm/s-ft\r\n"
              "Reynolds Number= \t16,667");
}

TEST_F(ReynoldsOutput, PrintWritesAPageToThePrinterChosen) {
    kaw::platform::testing::DialogResponder dialogs;
    CalculateCylinderCase();
    const QString pdf = QDir(folder.path()).filePath("reynolds.pdf");
    dialogs.queuePrintToPdf(pdf);
    choose("MNU_FilePrint");
    ASSERT_EQ(dialogs.printRequests().size(), 1);
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 1);
    // A cancelled print dialog prints nothing.
    choose("MNU_FilePrint");
    EXPECT_EQ(dialogs.printRequests().size(), 2);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ReynoldsOutput, F1OpensTheHelpTopicOfTheCalculator) {
    kaw::platform::testing::HelpRecorder help;
    QTest::keyClick(w, Qt::Key_F1);
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].first, GLOBAL.HelpFilePath);
    EXPECT_EQ(help.requests()[0].second, 200);
    // The shipped help has the topic.
    const QString page = QString::fromUtf8(Read(GLOBAL.HelpFilePath));
    const qsizetype at = page.indexOf(QStringLiteral("<a name=\"context-200\"></a>"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(page.mid(at, 80).contains("Reynolds Number Calculator"));
}

TEST_F(ReynoldsOutput, TheAboutBoxNamesTheCalculatorAndCopiesAlwaysOnTop) {
    choose("MNU_HelpAlways");
    Activate(w);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<Reynolds_AboutForm*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        shown = true;
        EXPECT_EQ(about->windowTitle(), "About Reynolds Number Calculator");
        EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
        const auto& lines = about->PIC_Text()->lines();
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines[0].text, "Reynolds Number Calculator Version 2.0");
        EXPECT_TRUE(lines[1].text.startsWith("Copyright"));
        EXPECT_EQ(lines[2].text, "");
        EXPECT_TRUE(about->grab().save(QDir(ScreenshotFolder()).filePath("reynolds_about.png")));
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("BTN_OK")), Qt::LeftButton);
        EXPECT_FALSE(about->isVisible());
    });
    choose("MNU_FileAbout");
    EXPECT_TRUE(shown);
}

// The window in each conduit mode with a result, for a person to look at.
TEST_F(ReynoldsOutput, ScreenshotsOfBothConduitModes) {
    CalculateCylinderCase();
    EXPECT_TRUE(w->grab().save(QDir(ScreenshotFolder()).filePath("reynolds_cylinder.png")));
    click("BTN_ClearAll");
    CalculateNonCylinderCase();
    EXPECT_TRUE(w->grab().save(QDir(ScreenshotFolder()).filePath("reynolds_noncylinder.png")));
    // Nothing is cut off: every caption and box fits the room the layout gives it.
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisible()) continue;
        EXPECT_GE(l->width(), l->sizeHint().width()) << qPrintable(l->objectName());
    }
    for (QPushButton* b : w->findChildren<QPushButton*>())
        EXPECT_GE(b->width(), b->sizeHint().width()) << qPrintable(b->objectName());
}

}  // namespace
