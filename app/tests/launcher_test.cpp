// The launcher as a user meets it: start-up as main does it, the eight tiles, opening, raising,
// closing and reopening a tool, the about box, and Exit.
#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "core/RunTimeError.h"
#include "platform/Folders.h"
#include "platform/Help.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/ShellServices.h"
#include "shell/ui/ToolRegistry.h"
#include "units/UnitFamilyTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace kaw::app;
using namespace kaw::shell;
using kaw::platform::testing::MessageRecorder;

namespace {

// A stand-in tool window: one input with a default, and a closing handler that must not run when
// the program ends.
struct ToolCounters {
    int created = 0;
    int closeHandlerRuns = 0;
    int destroyed = 0;
};
ToolCounters counters;

class TestToolWindow : public QWidget {
public:
    TestToolWindow() {
        ++counters.created;
        setObjectName("FrictionForm");
        setWindowTitle("Friction Factor Calculator");
        auto* value = new QLineEdit("0.02", this);
        value->setObjectName("TXT_Value");
        (new QVBoxLayout(this))->addWidget(value);
    }
    ~TestToolWindow() override { ++counters.destroyed; }

protected:
    void closeEvent(QCloseEvent* event) override {
        ++counters.closeHandlerRuns;
        QWidget::closeEvent(event);
    }
};

constexpr Tool kTestTool = Tool::FrictionFactor;
constexpr int kTestTile = 1;

// The tiles' captions as the product names them, by tile index.
const char* const kCaptions[kToolCount] = {
    "Compressible Zudo Zarizi Vidazuz", "Friction Factor Calculator",
    "Heat Transfer Coefficient Calculator", "Incompressible Zudo Zarizi Vidazuz",
    "Nozzle, Orifice, Venturi Sizer", "Reynolds Number Calculator",
    "Two-Phase Flow Map", "Thermal-Fluid Unit Converter",
};

int VisibleWindowsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += (w->objectName() == name && w->isVisible()) ? 1 : 0;
    return n;
}

void ProcessDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        counters = {};
        // As main does it: the built tools, then the launcher, which runs start-up in its load.
        RegisterBuiltTools();
        RegisterTool(kTestTool, [] { return new TestToolWindow; });
        form = std::make_unique<MainForm>();
        form->show();
    }
    void TearDown() override {
        DestroyToolWindows();
        form.reset();
        ProcessDeferredDeletes();
        UnregisterTool(kTestTool);
    }
    template <typename T>
    T* child(const QString& name) const {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << qPrintable(name);
        return w;
    }
    void click(QWidget* w) const { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // Runs the event loop until the program ends (or a safety time-out gives 99).
    int runUntilExit(std::function<void()> action) const {
        QTimer::singleShot(0, form.get(), action);
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety.start(10000);
        return QCoreApplication::exec();
    }

    MessageRecorder messages;
    std::unique_ptr<MainForm> form;
};

TEST_F(Launcher, StartsWithCaptionTilesButtonsAndSharedState) {
    EXPECT_EQ(form->windowTitle(), "QVX Velmora 2.0");
    EXPECT_EQ(form->objectName(), "MainForm");
    for (int i = 0; i < kToolCount; ++i) {
        SCOPED_TRACE(i);
        auto* frame = child<QFrame>(QString("FRM_Prog_%1").arg(i));
        auto* picture = child<QLabel>(QString("IMG_Prog_%1").arg(i));
        auto* caption = child<QLabel>(QString("LBL_ProgText_%1").arg(i));
        ASSERT_TRUE(frame && picture && caption);
        EXPECT_EQ(caption->text(), kCaptions[i]);
        EXPECT_TRUE(frame->isAncestorOf(picture) && frame->isAncestorOf(caption));
        EXPECT_FALSE(picture->pixmap().isNull());
    }
    EXPECT_EQ(child<QPushButton>("BTN_Help")->text(), "&Help");
    EXPECT_EQ(child<QPushButton>("BTN_About")->text(), "&About...");
    EXPECT_EQ(child<QPushButton>("BTN_Exit")->text(), "&Exit");
    EXPECT_FALSE(child<QLabel>("IMG_Logo")->pixmap().isNull());

    // What start-up prepared for every tool.
    EXPECT_TRUE(GLOBAL.RunningCompiled);
    EXPECT_EQ(GLOBAL.HelpFilePath, QDir(kaw::platform::ProgramFolder()).filePath("help/KAW.html"));
    EXPECT_TRUE(QFile::exists(GLOBAL.HelpFilePath));
    EXPECT_EQ(GLOBAL.MessageTitle, "Velmora");
    EXPECT_EQ(GLOBAL.ProgramTitle, "QVX Velmora");
    EXPECT_EQ(GLOBAL.ProductVersionName, "Velmora 2.0");
    EXPECT_EQ(GLOBAL.DecimalSeparator.size(), 1);
    EXPECT_EQ(GLOBAL.ThousandsSeparator.size(), 1);
    EXPECT_TRUE(kaw::units::UnitFamiliesBuilt());
    EXPECT_EQ(messages.count(), 0);
}

// Start-up reads the control file from the user's folder.
TEST_F(Launcher, StartUpReadsTheControlFile) {
    const QString control = QDir(kaw::platform::UserFolder()).filePath("Control.qvx");
    QFile file(control);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CONTROL FLAGS]\r\nGeneralDebugFlag=2\r\n");
    file.close();
    GLOBAL.GeneralDebugFlag = 0;
    MainForm second;
    EXPECT_EQ(GLOBAL.GeneralDebugFlag, 2);
    QFile::remove(control);
}

TEST_F(Launcher, EachPartOfATileOpensOneWindowAndASecondClickRaisesTheSameOne) {
    const QStringList parts = {"FRM_Prog_%1", "IMG_Prog_%1", "LBL_ProgText_%1"};
    for (const QString& part : parts) {
        SCOPED_TRACE(qPrintable(part));
        click(child<QWidget>(part.arg(kTestTile)));
        QWidget* tool = ToolWindow(kTestTool);
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(tool->parentWidget(), nullptr);  // without owner
        EXPECT_FALSE(tool->isModal());
        EXPECT_EQ(VisibleWindowsNamed("FrictionForm"), 1);

        // The user types into the tool; a second click brings the same window forward.
        tool->findChild<QLineEdit*>("TXT_Value")->setText("0.035");
        tool->showMinimized();
        click(child<QWidget>(parts[(parts.indexOf(part) + 1) % 3].arg(kTestTile)));
        EXPECT_EQ(ToolWindow(kTestTool), tool);
        EXPECT_FALSE(tool->isMinimized());
        EXPECT_EQ(tool->findChild<QLineEdit*>("TXT_Value")->text(), "0.035");
        EXPECT_EQ(VisibleWindowsNamed("FrictionForm"), 1);

        DestroyToolWindows();
    }
    EXPECT_EQ(counters.created, 3);
    EXPECT_EQ(messages.count(), 0);
}

// The tools built into this program have their tiles enabled and open their own window.
TEST_F(Launcher, TheBuiltUnitConverterOpensFromItsTile) {
    EXPECT_TRUE(child<QFrame>("FRM_Prog_7")->isEnabled());
    click(child<QWidget>("LBL_ProgText_7"));
    QWidget* converter = ToolWindow(Tool::UnitConverter);
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->objectName(), "UnitCnvt_MainForm");
    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Launcher, ATileOpensFromTheKeyboardToo) {
    auto* frame = child<QFrame>(QString("FRM_Prog_%1").arg(kTestTile));
    QTest::keyClick(frame, Qt::Key_Space);
    ASSERT_NE(ToolWindow(kTestTool), nullptr);
    EXPECT_TRUE(ToolWindow(kTestTool)->isVisible());
    QTest::keyClick(frame, Qt::Key_Return);
    EXPECT_EQ(counters.created, 1);
}

TEST_F(Launcher, AToolThatWasClosedOpensAgainWithItsDefaults) {
    click(child<QWidget>(QString("IMG_Prog_%1").arg(kTestTile)));
    QWidget* tool = ToolWindow(kTestTool);
    ASSERT_NE(tool, nullptr);
    tool->findChild<QLineEdit*>("TXT_Value")->setText("0.05");
    EXPECT_TRUE(tool->close());  // the tool's own close unloads it
    ProcessDeferredDeletes();
    EXPECT_EQ(ToolWindow(kTestTool), nullptr);
    EXPECT_EQ(counters.destroyed, 1);

    click(child<QWidget>(QString("LBL_ProgText_%1").arg(kTestTile)));
    ASSERT_NE(ToolWindow(kTestTool), nullptr);
    EXPECT_EQ(ToolWindow(kTestTool)->findChild<QLineEdit*>("TXT_Value")->text(), "0.02");
    EXPECT_EQ(counters.created, 2);
}

TEST_F(Launcher, ATileWithoutItsToolIsDisabledAndSaysSo) {
    UnregisterTool(Tool::FlowMap);
    form->RefreshTiles();
    auto* frame = child<QFrame>("FRM_Prog_6");
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(frame->toolTip().contains("not available in this build")) << qPrintable(frame->toolTip());
    EXPECT_TRUE(child<QLabel>("LBL_ProgText_6")->toolTip().contains("not available in this build"));
    click(child<QWidget>("IMG_Prog_6"));
    EXPECT_EQ(ToolWindow(Tool::FlowMap), nullptr);
    EXPECT_TRUE(child<QFrame>(QString("FRM_Prog_%1").arg(kTestTile))->isEnabled());

    // Called directly, as code could, an unavailable tool is reported, not silently ignored.
    form->IMG_Prog_Click(6);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "Two-Phase Flow Map is not available in this build.\r\n\r\nCould not start utility.");
}

TEST_F(Launcher, AToolThatFailsToLoadIsReportedAndNothingChanges) {
    RegisterTool(kTestTool, []() -> QWidget* { throw kaw::RunTimeError(7, "Out of memory"); });
    click(child<QWidget>(QString("FRM_Prog_%1").arg(kTestTile)));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Out of memory\r\n\r\nCould not start utility.");
    EXPECT_EQ(messages.last().title, "QVX Velmora");
    EXPECT_EQ(messages.last().buttons, kaw::platform::Buttons::Ok);
    EXPECT_EQ(ToolWindow(kTestTool), nullptr);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Launcher, AnIndexOutsideTheTilesDoesNothing) {
    form->IMG_Prog_Click(-1);
    form->IMG_Prog_Click(8);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(counters.created, 0);
}

TEST_F(Launcher, ExitEndsTheEventLoopWithoutTheToolsClosingSteps) {
    click(child<QWidget>(QString("IMG_Prog_%1").arg(kTestTile)));
    ToolWindow(kTestTool)->findChild<QLineEdit*>("TXT_Value")->setText("0.05");
    const int rc = runUntilExit([this] { click(child<QPushButton>("BTN_Exit")); });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(counters.closeHandlerRuns, 0);
    EXPECT_EQ(counters.destroyed, 1);
    EXPECT_EQ(ToolWindow(kTestTool), nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(messages.count(), 0);  // nothing asked
    EXPECT_FALSE(kaw::units::UnitFamiliesBuilt());  // the shared objects were released
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Launcher, ClosingTheLauncherEndsTheProgramLikeExit) {
    click(child<QWidget>(QString("IMG_Prog_%1").arg(kTestTile)));
    const int rc = runUntilExit([this] { form->close(); });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(counters.closeHandlerRuns, 0);
    EXPECT_EQ(ToolWindow(kTestTool), nullptr);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Launcher, HelpOpensTheLauncherTopic) {
    kaw::platform::testing::HelpRecorder help;
    click(child<QPushButton>("BTN_Help"));
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].first, GLOBAL.HelpFilePath);
    EXPECT_EQ(help.requests()[0].second, 1001);
}

TEST_F(Launcher, AboutShowsTheAboutBoxModallyUntilOk) {
    QString caption;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<AboutForm*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        caption = about->windowTitle();
        modal = about->isModal() && about->parentWidget() == nullptr;
        QTest::mouseClick(about->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    });
    click(child<QPushButton>("BTN_About"));
    EXPECT_EQ(caption, "About QVX Velmora");
    EXPECT_TRUE(modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A screenshot for the eye, and the checks that the eye would make: no caption is cut off and
// the tiles line up in two rows of four of one size.
TEST_F(Launcher, ScreenshotShowsAlignedTilesWithWholeCaptions) {
    // As this build ships: only the built tools' tiles enabled.
    for (int i = 0; i < kToolCount; ++i) UnregisterTool(static_cast<Tool>(i));
    RegisterBuiltTools();
    form->RefreshTiles();
    QCoreApplication::processEvents();
    for (int i = 0; i < kToolCount; ++i) {
        SCOPED_TRACE(i);
        auto* caption = child<QLabel>(QString("LBL_ProgText_%1").arg(i));
        EXPECT_LE(caption->heightForWidth(caption->width()), caption->height());
        auto* frame = child<QFrame>(QString("FRM_Prog_%1").arg(i));
        auto* first = child<QFrame>(QString("FRM_Prog_%1").arg(i % 4));
        EXPECT_EQ(frame->size(), first->size());
        EXPECT_EQ(frame->x(), first->x());
        EXPECT_EQ(frame->y(), child<QFrame>(QString("FRM_Prog_%1").arg(i / 4 * 4))->y());
    }
    for (const char* name : {"BTN_Help", "BTN_About", "BTN_Exit"}) {
        auto* b = child<QPushButton>(name);
        EXPECT_GE(b->width(), b->sizeHint().width()) << name;
    }
    const QPixmap shot = form->grab();
    ASSERT_FALSE(shot.isNull());
    QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR");
    if (folder.isEmpty()) folder = QDir::temp().filePath("kaw_screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(QDir(folder).filePath("launcher.png")));
}

TEST(ShellServices, HelpFileLiesBesideTheProgram) {
    EXPECT_EQ(HelpFilePathFor("/opt/kaw"), "/opt/kaw/help/KAW.html");
    EXPECT_EQ(HelpFilePathFor("/opt/kaw/"), "/opt/kaw/help/KAW.html");
    EXPECT_EQ(HelpFilePathFor("/"), "/help/KAW.html");  // the root: one separator, not two
}

// The shipped help, shown in the help window at the launcher's context: the topic is there.
TEST(ShellServices, TheShippedHelpOpensAtTheLauncherTopic) {
    kaw::platform::ShowHelpWindow(HelpFilePathFor(kaw::platform::ProgramFolder()), 1001);
    QTextBrowser* browser = kaw::platform::HelpWindow();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->documentTitle(), "QVX Velmora Help");
    QStringList anchors;
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) anchors += it.fragment().charFormat().anchorNames();
    }
    EXPECT_TRUE(anchors.contains("context-1001")) << qPrintable(anchors.join(','));
    EXPECT_TRUE(browser->toPlainText().contains("Thermal-Fluid Unit Converter"));
    delete browser;
}

TEST(ShellServices, DevelopmentRunsAreToldApartFromTheDeliveredProgram) {
    const QByteArray saved = qgetenv("KAW_DEVELOPMENT");
    qunsetenv("KAW_DEVELOPMENT");
    EXPECT_FALSE(InDesignEnvironment(nullptr));
    qputenv("KAW_DEVELOPMENT", "0");
    EXPECT_FALSE(InDesignEnvironment(nullptr));
    qputenv("KAW_DEVELOPMENT", "1");
    EXPECT_TRUE(InDesignEnvironment(nullptr));
    if (saved.isNull()) qunsetenv("KAW_DEVELOPMENT"); else qputenv("KAW_DEVELOPMENT", saved);
    HideGraphicsServerWindow();  // no such window: nothing happens
}

}  // namespace
