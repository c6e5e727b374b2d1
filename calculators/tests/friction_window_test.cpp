// The friction factor calculator driven from its launcher tile: its load state, the entry rules
// and their messages, the enabling of Calculate by model, the unit lists across unit systems,
// Calculate, the Edit commands, the outputs (clipboard, "moody.txt", printer), the info window
// and the about box.
#include "calculators/tests/FrictionWindowFixture.h"

#include "calculators/ui/Friction_AboutForm.h"
#include "calculators/ui/Friction_SaveAsForm.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/testing/FileSizeLimit.h"
#include "shell/ui/AboutBox.h"

#include <QFile>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace kaw::calculators;
using namespace kaw::calculators::testing;
using kaw::platform::Icon;

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

using FrictionWindow = FrictionWindowTest;

TEST_F(FrictionWindow, LoadsWithRoughPipeExplicitRoughnessAndBothUnitSystems) {
    EXPECT_EQ(w->windowTitle(), "Friction Factor Calculator");
    EXPECT_EQ(kaw::shell::GLOBAL.MessageTitle, "Friction Factor Calculator");
    const QStringList all = {"inches", "feet", "mm", "cm", "meters"};
    for (const char* name : {"CMB_Roughness", "CMB_Diameter"}) {
        EXPECT_EQ(entries(name), all) << name;
        EXPECT_EQ(list(name)->currentText(), "mm") << name;
    }
    for (const char* name : {"MNU_OptionsRough", "MNU_OptionsExplicit", "MNU_OptionsBoth"})
        EXPECT_TRUE(item(name)->isChecked()) << name;
    for (const char* name : {"MNU_OptionsSmooth", "MNU_OptionsRatio", "MNU_OptionsEnglish", "MNU_OptionsSI", "MNU_HelpAlways"})
        EXPECT_FALSE(item(name)->isChecked()) << name;
    EXPECT_FALSE(calculateEnabled());
    EXPECT_FALSE(button("BTN_View")->isEnabled());
    for (const char* name : {"MNU_FileClip", "MNU_FileFile", "MNU_FilePrint", "MNU_OptionsView"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_EQ(child<QLabel>("LBL_LossModel")->text(), "Rough Pipe");
    EXPECT_FALSE(child<QLabel>("LBL_eRatio")->isVisible());
}

// Every caption shows whole at the load size, in every roughness mode: as wide as its text and
// covered by no box, list or other caption.
TEST_F(FrictionWindow, EveryCaptionShowsWhole) {
    for (const char* mode : {"MNU_OptionsExplicit", "MNU_OptionsRatio", "MNU_OptionsSmooth"}) {
        choose(mode);
        QCoreApplication::processEvents();
        QWidget* client = label("LBL_Reynolds")->parentWidget();
        for (QLabel* l : client->findChildren<QLabel*>()) {
            if (!l->isVisible()) continue;
            const std::string name = l->objectName().toStdString() + " in " + mode;
            EXPECT_GE(l->width(), l->sizeHint().width()) << name;
            const QRect text = l->geometry();
            EXPECT_TRUE(client->rect().contains(text)) << name;
            for (QWidget* other : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != l && other->isVisible()) {
                    EXPECT_FALSE(text.intersects(other->geometry())) << name << " under " << other->objectName().toStdString();
                }
        }
    }
}

TEST_F(FrictionWindow, TypingIsRefusedWithEachBoxsMessage) {
    struct Refusal {
        const char* box;
        const char* keys;
        const char* message;
    };
    const Refusal cases[] = {
        {"TXT_Reynolds", "1.5x", "Enter only numeric values for Reynolds number."},
        {"TXT_Roughness", "-", "Enter only numeric values for Roughness."},
        {"TXT_Diameter", "2e", "Enter only numeric values for Diameter."},
    };
    for (const Refusal& c : cases) {
        messages.clear();
        type(c.box, c.keys);
        EXPECT_EQ(text(c.box), "") << c.box;
        ASSERT_EQ(messages.count(), 1) << c.box;
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.last().title, "Friction Factor Calculator");
        EXPECT_EQ(messages.last().icon, Icon::Exclamation);
        EXPECT_EQ(messages.beeps(), 1);
    }
    // Pasting a negative value is refused as negative; "0" and "." count as entered.
    const Refusal negative[] = {
        {"TXT_Reynolds", "-5", "Reynolds number must be greater than zero."},
        {"TXT_Roughness", "-0.1", "Roughness must be greater than zero."},
        {"TXT_Diameter", "-2", "Diameter must be greater than zero."},
    };
    for (const Refusal& c : negative) {
        messages.clear();
        erase(c.box);
        kaw::platform::SetClipboardText(QString::fromLatin1(c.keys));
        choose("MNU_EditPaste");
        EXPECT_EQ(text(c.box), "") << c.box;
        ASSERT_EQ(messages.count(), 1) << c.box;
        EXPECT_EQ(messages.last().text, c.message);
    }
    messages.clear();
    enter("TXT_Reynolds", "0");
    enter("TXT_Roughness", ".");
    enter("TXT_Diameter", "1");
    EXPECT_TRUE(calculateEnabled());
    EXPECT_EQ(messages.count(), 0);
    click("BTN_Calculate");  // the calculation refuses the zero
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Error in friction factor calculation. Reynolds\r\nnumber must be greater than zero.");
    EXPECT_EQ(result(), "");
}

// A pasted number beyond single precision passes the entry rules as a number; Calculate then
// gives the overflow message once and no result, in either model, instead of reading it as zero.
TEST_F(FrictionWindow, ANumberBeyondSinglePrecisionIsAnOverflowNotAZero) {
    struct Case {
        const char* what;
        const char* model;
        const char* box;
    };
    for (const Case& c : {Case{"Reynolds, rough", "MNU_OptionsRough", "TXT_Reynolds"},
                          Case{"roughness", "MNU_OptionsRough", "TXT_Roughness"},
                          Case{"diameter", "MNU_OptionsRough", "TXT_Diameter"},
                          Case{"Reynolds, smooth", "MNU_OptionsSmooth", "TXT_Reynolds"}}) {
        SCOPED_TRACE(c.what);
        choose(c.model);
        enter("TXT_Reynolds", "300000");
        if (QString::fromLatin1(c.model) == "MNU_OptionsRough") {
            enter("TXT_Roughness", "0.0018");
            enter("TXT_Diameter", "102.26");
        }
        erase(c.box);
        kaw::platform::SetClipboardText(QStringLiteral("1e39"));
        choose("MNU_EditPaste");
        ASSERT_EQ(text(c.box), "1e39");
        messages.clear();
        click("BTN_Calculate");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, "Error Number  6 Overflow");
        EXPECT_EQ(messages.last().title, "Friction Factor Calculator");
        EXPECT_EQ(messages.last().icon, Icon::Exclamation);
        EXPECT_EQ(result(), "");
        EXPECT_FALSE(button("BTN_View")->isEnabled());
    }
}

TEST_F(FrictionWindow, CalculateIsEnabledExactlyWhenTheModelsInputsAreThere) {
    enter("TXT_Reynolds", "100000");
    enter("TXT_Roughness", "0.0001");
    EXPECT_FALSE(calculateEnabled());  // explicit roughness wants the diameter too
    choose("MNU_OptionsRatio");
    EXPECT_TRUE(calculateEnabled());
    EXPECT_FALSE(box("TXT_Diameter")->isVisible());
    EXPECT_FALSE(list("CMB_Roughness")->isVisible());
    EXPECT_TRUE(child<QLabel>("LBL_eRatio")->isVisible());
    EXPECT_EQ(child<QLabel>("LBL_eRatio")->x(), child<QLabel>("LBL_Roughness")->x());
    click("BTN_Calculate");
    EXPECT_EQ(result(), "0.0185");
    EXPECT_TRUE(item("MNU_FileClip")->isEnabled());

    erase("TXT_Roughness");
    EXPECT_FALSE(calculateEnabled());
    choose("MNU_OptionsSmooth");
    EXPECT_TRUE(calculateEnabled());  // Blasius needs only the Reynolds number
    EXPECT_FALSE(item("MNU_OptionsExplicit")->isEnabled());
    EXPECT_FALSE(box("TXT_Roughness")->isVisible());
    EXPECT_EQ(child<QLabel>("LBL_LossModel")->text(), "Smooth Pipe");
    click("BTN_Calculate");
    EXPECT_EQ(result(), "0.0178");

    choose("MNU_OptionsRough");
    EXPECT_EQ(result(), "");  // a model change empties the result
    EXPECT_FALSE(calculateEnabled());
    EXPECT_TRUE(item("MNU_OptionsRatio")->isChecked());  // the roughness input stays as it was
    EXPECT_TRUE(box("TXT_Roughness")->isVisible());
}

TEST_F(FrictionWindow, UnitSystemSwitchesKeepATypedValuesUnit) {
    enter("TXT_Roughness", "0.15");
    choose("MNU_OptionsEnglish");
    EXPECT_EQ(entries("CMB_Roughness"), QStringList({"inches", "feet", "mm"}));
    EXPECT_EQ(list("CMB_Roughness")->currentText(), "mm");
    EXPECT_EQ(entries("CMB_Diameter"), QStringList({"inches", "feet"}));  // empty box: the default
    EXPECT_EQ(list("CMB_Diameter")->currentText(), "feet");
    pick("CMB_Diameter", "inches");
    choose("MNU_OptionsBoth");
    EXPECT_EQ(entries("CMB_Diameter"), QStringList({"inches", "feet", "mm", "cm", "meters"}));
    EXPECT_EQ(list("CMB_Diameter")->currentText(), "inches");
    choose("MNU_OptionsSI");
    EXPECT_EQ(entries("CMB_Diameter"), QStringList({"mm", "cm", "meters"}));
    EXPECT_EQ(list("CMB_Diameter")->currentText(), "mm");
    EXPECT_EQ(text("TXT_Roughness"), "0.15");  // values are not converted
}

TEST_F(FrictionWindow, CalculateShowsTheResultAndAnyChangeEmptiesIt) {
    CalculateExplicitCase();
    EXPECT_TRUE(button("BTN_View")->isEnabled());
    pick("CMB_Diameter", "inches");  // 102.26 inches now: the result no longer applies
    EXPECT_EQ(result(), "");
    EXPECT_FALSE(button("BTN_View")->isEnabled());
    EXPECT_FALSE(item("MNU_FilePrint")->isEnabled());
    enter("TXT_Diameter", "4.026");
    QTest::keyClick(box("TXT_Diameter"), Qt::Key_Return);  // Enter presses Calculate
    EXPECT_EQ(result(), "0.0179");
    QTest::keyClick(box("TXT_Diameter"), Qt::Key_Backspace);
    EXPECT_EQ(result(), "");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(FrictionWindow, CtrlArrowsMoveBetweenRowsAndBeepAtTheEdges) {
    type("TXT_Reynolds", "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(box("TXT_Roughness")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(list("CMB_Roughness")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(list("CMB_Diameter")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(messages.beeps(), 1);
    choose("MNU_OptionsRatio");
    type("TXT_Roughness", "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);  // its unit list is hidden
    EXPECT_TRUE(box("TXT_Roughness")->hasFocus());
    EXPECT_EQ(messages.beeps(), 2);
}

// ---- outputs -------------------------------------------------------------------------------------

class FrictionOutput : public FrictionWindowTest {
protected:
    void SetUp() override {
        FrictionWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override {
        QDir::setCurrent(previousFolder);
        FrictionWindowTest::TearDown();
    }

    void Save(const std::function<void(Friction_SaveAsForm*)>& person) {
        SaveWith(person);
        Activate(w);  // the window the closed dialog returns to
    }

    QTemporaryDir folder;
    QString previousFolder;
};

const QByteArray kExplicitBlock = " \r\nRough Pipe Solution\r\nReynolds Number= 300000\r\neps= 0.0018 inches\r\n"
                                  "Diameter= 102.26 mm\r\nFriction Factor= 0.0179\r\n";

TEST_F(FrictionOutput, TwoAppendSavesGiveTwoBlocksAndOverwriteReplacesThem) {
    CalculateExplicitCase();
    const QString path = QDir(folder.path()).filePath("moody.txt");
    Save([&](Friction_SaveAsForm* dialog) {
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("TXT_FileBox"));
        EXPECT_EQ(file->text(), QDir::currentPath() + "/moody.txt");
        EXPECT_EQ(file->cursorPosition(), file->text().size());
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_0"))->isChecked());
        SaveAs(dialog, 1);
    });
    Save([&](Friction_SaveAsForm* dialog) {
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_0"))->isChecked());
        SaveAs(dialog, 1);
    });
    EXPECT_EQ(Read(path), kExplicitBlock + kExplicitBlock);

    choose("MNU_OptionsRatio");
    enter("TXT_Roughness", "0.0001");
    enter("TXT_Reynolds", "100000");
    click("BTN_Calculate");
    Save([&](Friction_SaveAsForm* dialog) { SaveAs(dialog, 0); });
    EXPECT_EQ(Read(path), " \r\nRough Pipe Solution\r\nReynolds Number= 100000\r\neps/D= 0.0001\r\n"
                          "Friction Factor= 0.0185\r\n");
    EXPECT_EQ(messages.count(), 0);
}

// A disk that fills during the save, in either mode: "File Save Error", the dialog kept open, and
// the old file byte for byte.
TEST_F(FrictionOutput, ASaveOnAFullDiskKeepsTheOldFile) {
    CalculateExplicitCase();
    const QString path = QDir(folder.path()).filePath("moody.txt");
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(kaw::shell::testing::SaveOnAFullDisk(path, "old\r\n", [&] {
                      int code = 1;
                      Save([&](Friction_SaveAsForm* dialog) {
                          SaveAs(dialog, mode);
                          if (messages.count() != 1) code = 2;
                          else if (messages.last().text != "File Save Error") code = 3;
                          else if (!dialog->isVisible()) code = 4;
                          else code = 0;
                          dialog->reject();
                      });
                      return code;
                  }),
                  "");
    }
}

TEST_F(FrictionOutput, ASaveIntoAMissingFolderSaysFileSaveErrorAndKeepsTheDialogOpen) {
    CalculateExplicitCase();
    const QString missing = QDir(folder.path()).filePath("missing/moody.txt");
    Save([&](Friction_SaveAsForm* dialog) {
        SaveAs(dialog, 0, missing);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, "File Save Error");
        EXPECT_EQ(messages.last().title, "Friction Factor Calculator");
        EXPECT_EQ(messages.last().icon, Icon::Exclamation);
        EXPECT_EQ(messages.beeps(), 0);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("TXT_FileBox"))->text(), missing);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BTN_Cancel")), Qt::LeftButton);
    });
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(FrictionOutput, CopyAllGivesTheTabbedBlockWithoutAFinalLineEnd) {
    CalculateExplicitCase();
    choose("MNU_FileClip");
    EXPECT_EQ(kaw::platform::ClipboardText(), "Rough Pipe Solution\r\nReynolds Number= \t300000\r\n"
                                              "eps= \t0.0018\tinches\r\nDiameter= \t102.26\tmm\r\n"
                                              "Friction Factor= \t0.0179");
    choose("MNU_OptionsSmooth");
    click("BTN_Calculate");
    choose("MNU_FileClip");
    EXPECT_EQ(kaw::platform::ClipboardText(), "Smooth Pipe Solution\r\nReynolds Number= \t300000\r\n"
                                              "Friction Factor= \t0.0135");
}

TEST_F(FrictionOutput, PrintSendsTheBlockToThePrinterOfThePrintDialog) {
    CalculateExplicitCase();
    kaw::platform::testing::DialogResponder dialogs;
    const QString pdf = QDir(folder.path()).filePath("results.pdf");
    dialogs.queuePrintToPdf(pdf);
    choose("MNU_FilePrint");
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(FrictionWindow, ClearAllEmptiesEveryBoxAndPasteWithoutTextSaysSo) {
    CalculateExplicitCase();
    choose("MNU_EditClearAll");
    for (const char* name : {"TXT_Reynolds", "TXT_Roughness", "TXT_Diameter", "TXT_FrictionFactor"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_FALSE(calculateEnabled());
    EXPECT_TRUE(box("TXT_Reynolds")->hasFocus());
    kaw::platform::SetClipboardText(QString());
    choose("MNU_EditPaste");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "There is no text on the Clipboard to Paste.");
    EXPECT_EQ(messages.last().icon, Icon::Information);
}

// Each tool's messages and captions carry its own title, whichever tool loaded last: a refusal
// here after the incompressible pipe-sizing tool loaded, and that tool's caption after New there
// once this calculator has loaded again.
TEST_F(FrictionWindow, MessagesAndCaptionsKeepTheirToolsTitleWhicheverToolLoadedLast) {
    QWidget* pipes = OpenFromTile(kaw::shell::Tool::IncompressiblePipeSizing);
    ASSERT_NE(pipes, nullptr);
    Activate(w);
    messages.clear();
    type("TXT_Reynolds", "x");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Enter only numeric values for Reynolds number.");
    EXPECT_EQ(messages.last().title, "Friction Factor Calculator");

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Open();
    ASSERT_NE(w, nullptr);
    Activate(pipes);
    auto* fileNew = pipes->findChild<QAction*>("MNU_FileNew");
    ASSERT_NE(fileNew, nullptr);
    fileNew->trigger();
    EXPECT_EQ(pipes->windowTitle(), "QVX Zudo Zarizi Vidazuz - Untitled");
}

TEST_F(FrictionWindow, TheInfoWindowHoldsThirtyThreeLinesAndScrollsFifteen) {
    choose("MNU_HelpInfo");
    Friction_HelpForm* info = FrictionInfoWindow();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), "Friction Factor Calculator Info");
    ASSERT_EQ(info->Lines().size(), 33);
    EXPECT_EQ(info->Lines()[1], "Moving the Cursor");
    EXPECT_EQ(info->Lines()[5], "  2.Using the CTRL+arrow keys");
    EXPECT_EQ(info->Lines()[31], "with caution.");
    QScrollBar* bar = info->VSC_Text();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 15);
    const int top = info->PIC_Text()->y();
    bar->setValue(15);
    const int line = qRound(info->PIC_Text()->TextHeight());
    EXPECT_NEAR(info->PIC_Text()->y(), top - 15 * line, 8);
    EXPECT_TRUE(info->grab().save(QDir(ScreenshotFolder()).filePath("friction_info.png")));
}

// The info text scrolls from the keyboard too: Tab takes the focus to its scroll bar, and the
// arrow and page keys scroll it a line and four lines a press.
TEST_F(FrictionWindow, TheInfoTextScrollsFromTheKeyboard) {
    choose("MNU_HelpInfo");
    Friction_HelpForm* info = FrictionInfoWindow();
    ASSERT_NE(info, nullptr);
    Activate(info);
    QScrollBar* bar = info->VSC_Text();
    const int top = info->PIC_Text()->y();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : info, Qt::Key_Tab);
    ASSERT_TRUE(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(bar->value(), 1);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 5);
    const int line = qRound(info->PIC_Text()->TextHeight());
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(bar->value(), 15);
    EXPECT_NEAR(info->PIC_Text()->y(), top - 15 * line, 8);
}

TEST_F(FrictionWindow, TheAboutBoxNamesTheCalculatorAndKeepsItsAlwaysOnTop) {
    choose("MNU_HelpAlways");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    Activate(w);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<Friction_AboutForm*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        shown = true;
        EXPECT_EQ(about->windowTitle(), "About Friction Factor Calculator");
        ASSERT_EQ(about->PIC_Text()->lines().size(), 7);
        EXPECT_EQ(about->PIC_Text()->lines()[0].text, "Friction Factor Calculator Version 2.0");
        EXPECT_TRUE(about->PIC_Text()->lines()[1].text.contains(QChar(0x00A9)));
        EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
        about->BTN_OK_Click();
    });
    choose("MNU_HelpAbout");
    EXPECT_TRUE(shown);
}

TEST_F(FrictionWindow, ScreenshotOfTheCalculator) {
    CalculateExplicitCase();
    EXPECT_TRUE(w->grab().save(QDir(ScreenshotFolder()).filePath("friction_calculator.png")));
}

}  // namespace
