// The sizer's File menu: ".zid" projects saved and opened from the window in both layouts and
// under a comma locale, an SI project opened under English units, malformed files refused
// without a trace, and the cancels and failures of Save As and Open (a full disk among them, for
// the project and the graph of the flow curve).
#include "calculators/tests/ZidWindowFixture.h"

#include "shell/testing/CommaLocale.h"
#include "shell/testing/FileSizeLimit.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

namespace kaw::calculators::testing {
namespace {

const QString kTitle = QStringLiteral("ZID - Nozzle, Orifice, & Venturi Sizer");

class ZidWindowProject : public ZidWindow {
protected:
    void SetUp() override {
        ZidWindow::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void saveAs(const QString& file) {
        dialogs.queuePath(file);
        menu("MNU_FileSaveAs");
    }
    void open(const QString& file) {
        dialogs.queuePath(file);
        menu("MNU_FileOpen");
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static int records(const QByteArray& bytes) { return static_cast<int>(bytes.count("\r\n")); }

    QTemporaryDir dir;
};

TEST_F(ZidWindowProject, BothLayoutsComeBackIntoTheWindow) {
    // No flow typed yet: both flow pairs are stored, 39 records.
    type("TXT_PipeID", "6.065");
    type("TXT_Density", "62.37");
    saveAs(path("both"));  // the dialog's default extension is added
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(w->windowTitle(), kTitle + " - [" + path("both.zid") + "]");
    EXPECT_EQ(records(read(path("both.zid"))), 39);

    // The reference run with its mass flow: 37 records.
    enterReferenceRun();
    choose("FlowElementType", "Venturi (Classical)");
    choose("FEConfiguration", "Rough Cast Convergent");
    child<QCheckBox>("TECheck")->click();
    type("TXT_Temp", "400");
    type("TXT_PipeCoefTE", "0.0000062");
    type("TXT_ElementCoefTE", "0.0000096");
    choose("dReturnUnits", "mm");
    const ZidProject saved = w->CurrentProject();
    saveAs(path("mass.zid"));
    const QByteArray bytes = read(path("mass.zid"));
    EXPECT_EQ(records(bytes), 37);
    EXPECT_TRUE(bytes.contains("\r\n\"300000\"\r\n"));

    menu("MNU_EditClear");
    EXPECT_TRUE(box("TXT_PipeID")->text().isEmpty());
    open(path("mass.zid"));
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_EQ(w->windowTitle(), kTitle + "- [mass.zid]");
    EXPECT_EQ(w->CurrentProject(), saved);
    EXPECT_EQ(box("TXT_Temp")->text(), "400");
    EXPECT_EQ(list("FEConfiguration")->currentText(), "Rough Cast Convergent");
    EXPECT_EQ(list("dReturnUnits")->currentText(), "mm");
    EXPECT_TRUE(caption("BetaReturn").isEmpty());
    EXPECT_TRUE(box("NInput")->text().isEmpty());

    open(path("both.zid"));
    EXPECT_EQ(w->FlowInputCode(), 0);
    EXPECT_EQ(box("TXT_PipeID")->text(), "6.065");
    EXPECT_TRUE(box("TXT_MaxFlow")->isEnabled() && box("TXT_MaxVolFlow")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("TECheck")->isChecked());
}

TEST_F(ZidWindowProject, BoxTextsTravelWithADecimalPointUnderACommaLocale) {
    shell::testing::UnderCommaLocale([this] {
        enterReferenceRun(",");
        saveAs(path("comma.zid"));
        const QByteArray bytes = read(path("comma.zid"));
        EXPECT_TRUE(bytes.contains("\r\n\"6.065\"\r\n"));
        EXPECT_TRUE(bytes.contains("\r\n\"62.37\"\r\n"));
        EXPECT_FALSE(bytes.contains("6,065"));
        menu("MNU_EditClear");
        open(path("comma.zid"));
        EXPECT_EQ(box("TXT_PipeID")->text(), "6,065");
        click("CalcBoreButton");
        EXPECT_EQ(caption("BetaReturn"), "0,731523");
        EXPECT_EQ(caption("ReDReturn"), "278.940");
    });
}

TEST_F(ZidWindowProject, AnSIProjectOpensWithItsUnitsUnderEnglish) {
    menu("MNU_OptionsSIUnits");
    EXPECT_EQ(list("PipeIDUnits")->findText("inches"), -1);
    type("TXT_PipeID", "154.05");
    choose("PipeIDUnits", "mm");
    type("TXT_Density", "999.1");
    choose("DensityUnits", "kg/m3");
    choose("MaxDPUnits", "kPa");
    saveAs(path("si.zid"));

    menu("MNU_EditClear");
    menu("MNU_OptionsEnglishUnits");  // the boxes are empty: the lists keep no SI unit
    EXPECT_EQ(list("PipeIDUnits")->findText("mm"), -1);
    open(path("si.zid"));
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_TRUE(child<QAction>("MNU_OptionsSIUnits")->isChecked());
    EXPECT_FALSE(child<QAction>("MNU_OptionsEnglishUnits")->isChecked());
    EXPECT_EQ(list("PipeIDUnits")->currentText(), "mm");
    EXPECT_EQ(list("DensityUnits")->currentText(), "kg/m3");
    EXPECT_EQ(list("MaxDPUnits")->currentText(), "kPa");
    EXPECT_EQ(box("TXT_PipeID")->text(), "154.05");
}

TEST_F(ZidWindowProject, MalformedFilesChangeNothing) {
    enterReferenceRun();
    saveAs(path("good.zid"));
    const QByteArray good = read(path("good.zid"));
    type("TXT_PipeID", "8");
    const ZidProject before = w->CurrentProject();
    const QString caption = w->windowTitle();

    write(path("truncated.zid"), good.left(good.size() / 2));
    write(path("garbage.zid"), QByteArray("\x89PNG\r\n\x1a\n").repeated(20));
    struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"truncated.zid", "An error occurred opening your file (62 Input past end of file)"},
        {"garbage.zid", "An error occurred opening your file (13 Type mismatch)"},
        {"missing.zid", "An error occurred opening your file (53 File not found)"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        messages.clear();
        open(path(k.file));
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, k.message);
        EXPECT_EQ(messages.last().title, kTitle);
        EXPECT_EQ(messages.last().icon, platform::Icon::Exclamation);
        EXPECT_EQ(w->CurrentProject(), before);
        EXPECT_EQ(w->windowTitle(), caption);
    }

    // A position beyond its list is met while the file is applied: the window is no longer that file.
    QList<QByteArray> lines = good.split('\n');
    lines[13] = "99\r";  // the pipe's unit
    write(path("position.zid"), lines.join('\n'));
    messages.clear();
    open(path("position.zid"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "An error occurred opening your file (380 Invalid property value)");
    EXPECT_EQ(w->windowTitle(), kTitle + " - [Untitled]");
}

TEST_F(ZidWindowProject, CancelsEndQuietlyAndAFailedSaveIsReported) {
    enterReferenceRun();
    const QString caption = w->windowTitle();
    dialogs.queueCancel();
    menu("MNU_FileSaveAs");
    dialogs.queueCancel();
    menu("MNU_FileOpen");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(box("TXT_PipeID")->text(), "6.065");

    saveAs(path("no/such/folder/p.zid"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("Error Number  75 ")) << messages.last().text.toStdString();
    EXPECT_GT(messages.last().text.size(), 18);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_FALSE(QFile::exists(path("no/such/folder/p.zid")));
}

// A disk that fills during the save of the project or of the graph: the failure is reported with
// its cause, the caption stays, and the old file is left byte for byte with no temporary file. The
// graph goes out as an SVG drawing: the raster encoders convert on Qt's thread pool, whose threads
// a forked child does not have.
TEST_F(ZidWindowProject, SavesOnAFullDiskKeepTheOldFile) {
    enterReferenceRun();
    click("CalcBoreButton");
    click("CurveButton");
    ASSERT_NE(FlowCurveForm(), nullptr);
    ASSERT_EQ(messages.count(), 0);
    const QString caption = w->windowTitle();
    const struct {
        const char* file;
        std::function<void()> save;
        QString heading;
    } savers[] = {
        {"p.zid", [&] { menu("MNU_FileSaveAs"); }, QStringLiteral("Error Number  75 ")},
        {"curve.svg", [&] { QTest::mouseClick(FlowCurveForm()->findChild<QPushButton*>("SaveCurveButton"), Qt::LeftButton); },
         QStringLiteral("The following error occurred while saving to file:\r\n\r\n      ")},
    };
    for (const auto& saver : savers) {
        SCOPED_TRACE(saver.file);
        const QString file = path(saver.file);
        EXPECT_EQ(shell::testing::SaveOnAFullDisk(file, "old\r\n", [&] {
                      dialogs.queuePath(file);
                      saver.save();
                      if (messages.count() != 1) return 2;
                      const QString text = messages.last().text;
                      if (!text.startsWith(saver.heading) || text.size() <= saver.heading.size()) return 3;
                      return w->windowTitle() == caption ? 0 : 4;
                  }),
                  "");
    }
}

}  // namespace
}  // namespace kaw::calculators::testing
