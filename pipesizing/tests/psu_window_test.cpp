// The incompressible pipe-sizing tool driven from the launcher as a person drives it: the panel,
// the flow and typed fluid properties filled in, each unknown calculated and checked against an
// independent Darcy-Weisbach / Colebrook computation, the project saved, closed and opened again,
// the results saved, printed and copied; and the faults of the window that were mended.
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/tests/PsuWindowFixture.h"

#include "fluids/SystemData.h"
#include "pipesizing/PipePanel.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"
#include "shell/testing/CommaLocale.h"
#include "shell/testing/FileSizeLimit.h"
#include "shell/Global.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::pipesizing;
using kaw::platform::ComboBox;
using kaw::shell::GLOBAL;
using kaw::shell::Tool;

namespace {

// ---- The independent reference: Darcy-Weisbach with the Colebrook friction factor ----------
constexpr double kGc = 32.174049;  // lbm ft / (lbf s2)

// Colebrook (1939): 1/sqrt(f) = -2 log10(eps/D / 3.7 + 2.51 / (Re sqrt(f))), solved by bisection
// on x = 1/sqrt(f) to machine precision.
double ColebrookFactor(double re, double relativeRoughness) {
    double lo = 1.0, hi = 30.0;
    auto g = [&](double x) { return x + 2.0 * std::log10(relativeRoughness / 3.7 + 2.51 * x / re); };
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((g(mid) < 0) == (g(lo) < 0)) lo = mid; else hi = mid;
    }
    const double x = 0.5 * (lo + hi);
    return 1.0 / (x * x);
}

// Water at 60 deg. F (62.37 lbm/ft3, 1.12 cP) at 6 ft/s in 250 ft of 4-inch schedule 40 steel
// pipe (ID 4.026 in, absolute roughness 0.0018 in) with fittings of K = 2.5.
struct Reference {
    double d = 4.026 / 12.0, l = 250.0, v = 6.0, rho = 62.37, mu = 1.12 * 6.719689e-4, eps = 0.0018 / 12.0, k = 2.5;
    double Re() const { return rho * v * d / mu; }
    double f() const { return ColebrookFactor(Re(), eps / d); }
    double DeltaPPsi() const { return (f() * l / d + k) * rho * v * v / (2.0 * kGc) / 144.0; }
};

double LineValue(const QListWidget* list, const QString& label) {
    for (int i = 0; i < list->count(); ++i) {
        const QString l = list->item(i)->text();
        if (l.startsWith(QStringLiteral("  ") + label + QStringLiteral(" = ")))
            return l.mid(label.size() + 5).section(u' ', 0, 0).toDouble();
    }
    ADD_FAILURE() << "no result line " << label.toStdString();
    return 0;
}

class PsuWindow : public kaw::pipesizing::testing::PsuWindowFixture {
protected:
    // The reference pipe typed in, the unknown Delta P.
    void fillReferencePipe() {
        fillSteelPipe("4.026", "250");
        type("TXT_Flow", "6");
        type("TXT_TotalLosses", "2.5");
        type("TXT_Density", "62.37");
        ASSERT_EQ(child<ComboBox>("CMB_DensityUnits")->currentText(), "lbm/ft3");
        type("TXT_Viscosity", "1.12");
        pick("CMB_ViscosityUnits", "centipoise");
    }

};

TEST_F(PsuWindow, OpensFromItsTileInTheDesignState) {
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "QVX Zudo Zarizi Vidazuz - Untitled");
    EXPECT_EQ(GLOBAL.MessageTitle, "QVX Zudo Zarizi Vidazuz");
    EXPECT_EQ(Items(results()), QStringList{"Unknown Delta P:"});
    EXPECT_FALSE(child<QPushButton>("BTN_Calculate")->isEnabled());
    EXPECT_FALSE(w->TAB_Pipe->isTabEnabled(0));
    EXPECT_EQ(w->TAB_Pipe->currentIndex(), 1);
    EXPECT_TRUE(child<QAction>("MNU_OptionsBoth")->isChecked());
    EXPECT_EQ(child<QLabel>("LBL_FluidName")->text(), "Fluid Properties Not Defined");
    EXPECT_EQ(child<ComboBox>("CMB_DP")->currentText(), "psid");
    // The fluid properties dialog and the materials editor are offered.
    EXPECT_TRUE(child<QPushButton>("BTN_FluidProperties")->isEnabled());
    EXPECT_TRUE(child<QAction>("MNU_EditMaterials")->isEnabled());
    // The internal database exists (created when it was missing).
    EXPECT_TRUE(QFile::exists(GLOBAL.InternalDatabaseFile));
    // The window keeps at least its load size.
    EXPECT_EQ(w->minimumSize(), w->size());

    // Help opens the tool's topic, which the help file holds.
    kaw::platform::testing::HelpRecorder help;
    menu("MNU_HelpContents");
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 300);
    QFile helpFile(help.requests()[0].first);  // the help file shipped beside the program
    ASSERT_TRUE(helpFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(helpFile.readAll().contains("id=\"context-300\""));
}

TEST_F(PsuWindow, EndToEndEachUnknownSavedReopenedAndPutOut) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    const Reference ref;
    EXPECT_TRUE(child<QPushButton>("BTN_Losses")->isEnabled());  // a diameter is known

    // 0: Delta P.
    calculate();
    EXPECT_EQ(results()->item(0)->text(), "Unknown Delta P:");
    EXPECT_NEAR(LineValue(results(), "Delta Pressure"), ref.DeltaPPsi(), 0.005 * ref.DeltaPPsi());
    EXPECT_NEAR(LineValue(results(), "Reynolds Number"), ref.Re(), 0.005 * ref.Re());
    EXPECT_EQ(child<QLabel>("LBL_Results")->text(), "Calculations Done.");

    // The screenshot of the finished calculation.
    {
        const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
        QDir().mkpath(folder);
        QCoreApplication::processEvents();  // the layout follows the new texts
        EXPECT_TRUE(w->grab().save(QDir(folder).filePath("psu_window.png")));
    }

    // Each other unknown in turn; the pressure drop can be typed once it is no longer the unknown.
    choose("OPT_Unknowns_1");
    EXPECT_EQ(Items(results()), QStringList{"Unknown Flow Rate:"});
    EXPECT_FALSE(w->TAB_Pipe->isTabEnabled(1));
    EXPECT_TRUE(w->TAB_Pipe->isTabEnabled(0));
    showTab(0);
    type("TXT_DP", QString::number(ref.DeltaPPsi(), 'g', 7));
    calculate();
    EXPECT_NEAR(LineValue(results(), "Velocity"), ref.v, 0.005 * ref.v);

    choose("OPT_Unknowns_2");
    calculate();
    EXPECT_EQ(results()->item(0)->text(), "Unknown Friction:");
    EXPECT_NEAR(LineValue(results(), "Friction Factor"), ref.f(), 0.005 * ref.f());

    choose("OPT_Unknowns_3");
    calculate();
    EXPECT_EQ(results()->item(0)->text(), "Unknown Diameter:");
    EXPECT_NEAR(LineValue(results(), "Diameter"), 4.026, 0.005 * 4.026);

    choose("OPT_Unknowns_4");
    calculate();
    EXPECT_EQ(results()->item(0)->text(), "Unknown Length:");
    EXPECT_NEAR(LineValue(results(), "Length"), ref.l, 0.005 * ref.l);
    EXPECT_EQ(messages.count(), 0);
    const QStringList lengthResults = Items(results());

    // Save the project.
    const QString project = dir.filePath("pump1.psu");
    dialogs.queuePath(project);
    menu("MNU_FileSaveAs");
    EXPECT_EQ(w->windowTitle(), "QVX Zudo Zarizi Vidazuz - PUMP1.PSU");
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    EXPECT_EQ(saved.count("\r\n"), 37);  // a Newtonian project: 37 lines, the last empty
    EXPECT_TRUE(saved.startsWith("psid\r\nfeet\r\nfeet/sec\r\nft3/sec\r\nlbm/sec\r\nfeet\r\ninches\r\ninches\r\ninches\r\nfeet2\r\n4\r\n2\r\n"));
    EXPECT_TRUE(saved.contains("\r\n4.026,inches\r\n"));

    // Results file.
    const QString out = dir.filePath("pump1.out");
    dialogs.queuePath(out);
    menu("MNU_FileSaveResults");
    QFile outFile(out);
    ASSERT_TRUE(outFile.open(QIODevice::ReadOnly));
    const QString outText = QString::fromLatin1(outFile.readAll());
    outFile.close();
    QStringList outLines = outText.split("\r\n");
    ASSERT_EQ(outLines.takeLast(), "");  // every line ends with CR LF
    ASSERT_GE(outLines.size(), 4);
    EXPECT_EQ(outLines[0], "QVX Zudo Zarizi Vidazuz version 2.0");
    EXPECT_FALSE(outLines[1].isEmpty());
    EXPECT_EQ(outLines[2], project);
    EXPECT_EQ(outLines[3], "");
    EXPECT_EQ(outLines.mid(4), lengthResults);

    // Print to a PDF.
    const QString pdf = dir.filePath("report.pdf");
    dialogs.queuePrintToPdf(pdf);
    menu("MNU_FilePrint");
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdfFile.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF"));
    EXPECT_GE(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page\r") + pdfBytes.count("/Type /Page "), 1);
    // The print and printer set-up dialogs carry their titles.
    menu("MNU_FilePrintSetup");
    EXPECT_EQ(dialogs.printTitles(), (QList<QString>{"Print Report", "Print Setup"}));
    // The printer font: the font dialog offers only the sizes the printout takes.
    QFont chosen = kaw::pipesizing::PrinterFont();
    chosen.setPointSize(10);
    dialogs.queueFont(chosen);
    menu("MNU_OptionsFont");
    EXPECT_EQ(dialogs.fontSizes(), (QList<QList<int>>{{6, 7, 8, 9, 10, 11, 12, 13, 14}}));
    EXPECT_EQ(kaw::pipesizing::PrinterFont().pointSize(), 10);

    // Copy.
    menu("MNU_FileCopy");
    const QString clip = kaw::platform::ClipboardText();
    QStringList clipLines = clip.split("\r\n");
    clipLines.removeAt(1);  // the time may have moved on
    outLines.removeAt(1);
    clipLines.removeLast();
    EXPECT_EQ(clipLines, outLines);
    EXPECT_TRUE(clip.endsWith("\r\n"));
    EXPECT_EQ(messages.count(), 0);

    // Close, reopen from the launcher, open the project: the same inputs and results.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kaw::shell::ToolWindow(Tool::IncompressiblePipeSizing), nullptr);
    w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Items(results()), QStringList{"Unknown Delta P:"});
    dialogs.queuePath(project);
    menu("MNU_FileOpen");
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(w->windowTitle(), "QVX Zudo Zarizi Vidazuz - PUMP1.PSU");
    EXPECT_TRUE(child<QRadioButton>("OPT_Unknowns_4")->isChecked());
    EXPECT_EQ(box("TXT_InnerDiameter")->text(), "4.026");
    EXPECT_EQ(box("TXT_Length")->text(), "250");
    EXPECT_EQ(box("TXT_Roughness")->text(), "0.0018");
    EXPECT_EQ(box("TXT_Flow")->text(), "6");
    EXPECT_EQ(box("TXT_TotalLosses")->text(), "2.5");
    EXPECT_EQ(box("TXT_Density")->text(), "62.37");
    EXPECT_EQ(box("TXT_Viscosity")->text(), "1.12");
    EXPECT_EQ(child<ComboBox>("CMB_ViscosityUnits")->currentText(), "centipoise");
    EXPECT_EQ(box("TXT_DP")->text(), QString::number(ref.DeltaPPsi(), 'g', 7));
    EXPECT_EQ(w->ProjectText(), saved);
    calculate();
    EXPECT_EQ(Items(results()), lengthResults);
}

// A project reopens to the pipe it saved: its friction model and roughness win over the defaults
// of its database material (Steel 4 in sch 40: 4.026 in, 0.00015 ft), for each friction model.
// Water (62.37 lbm/ft3, 1.12 cP) at 10 ft/s in 200 ft, no fittings; an old pipe of 0.01 in gives
// 10.19 psi (Colebrook), where the material's roughness gives 7.224 psi.
TEST_F(PsuWindow, AReopenedProjectKeepsItsFrictionOverItsMaterials) {
    ASSERT_TRUE(w);
    showTab(3);
    pick("CMB_Material", "Steel");
    pick("CMB_Size", "4");
    pick("CMB_Type", "40");
    ASSERT_EQ(box("TXT_InnerDiameter")->text(), "4.026");
    showTab(4);
    type("TXT_Length", "200");
    type("TXT_TotalLosses", "0");
    showTab(1);
    type("TXT_Flow", "10");
    type("TXT_Density", "62.37");
    type("TXT_Viscosity", "1.12");
    pick("CMB_ViscosityUnits", "centipoise");

    // The old pipe against Colebrook.
    showTab(2);
    type("TXT_Roughness", "0.01");
    pick("CMB_RoughnessUnits", "inches");
    calculate();
    const Reference oldPipe{.d = 4.026 / 12.0, .l = 200.0, .v = 10.0, .eps = 0.01 / 12.0, .k = 0.0};
    EXPECT_NEAR(LineValue(results(), "Delta Pressure"), oldPipe.DeltaPPsi(), 0.005 * oldPipe.DeltaPPsi());
    EXPECT_NEAR(oldPipe.DeltaPPsi(), 10.19, 0.01);

    expectEachFrictionReopens(".psu", {
        {"Absolute Roughness", "0.01", "inches"},    // an old pipe
        {"Absolute Roughness", "0.0018", "inches"},  // the material's own, in inches
        {"Absolute Roughness", "0.05", "mm"},
        {"Relative Roughness", "0.001", nullptr},
        {"Hydraulically Smooth", nullptr, nullptr},
        {"Hazen-Williams Factor", "100", nullptr},
        {"Explicit Friction Factor", "0.03", nullptr},
    });
}

// A file far longer than any project is refused before it is read (it was read whole and split
// into lines: gigabytes of memory, and a valid project followed by line ends opened silently).
TEST_F(PsuWindow, AHugeFileIsRefusedUnread) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    calculate();
    ASSERT_EQ(child<QLabel>("LBL_Results")->text(), "Calculations Done.");
    const QString project = dir.filePath("valid.psu");
    dialogs.queuePath(project);
    menu("MNU_FileSaveAs");
    QFile saved(project);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    expectHugeFilesRefused(".psu", saved.readAll());
    EXPECT_EQ(child<QLabel>("LBL_Results")->text(), "");
}

TEST_F(PsuWindow, AFailedOpenLeavesNoProjectFileBehind) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    const QString good = dir.filePath("good.psu");
    dialogs.queuePath(good);
    menu("MNU_FileSaveAs");
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    f.close();

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* description;
    };
    const QList<QByteArray> lines = content.split('\n');
    QByteArray truncated;
    for (int i = 0; i < 20; ++i) truncated += lines[i] + '\n';
    QByteArray badUnknown = content;
    badUnknown.replace("\r\nfeet2\r\n0\r\n", "\r\nfeet2\r\n7\r\n");
    QByteArray badGeometry = content;
    badGeometry.replace("\r\n 0 \r\n(Unspecified)", "\r\n 9 \r\n(Unspecified)");
    QByteArray badModel = content;
    badModel.replace("\r\n 0 \r\n2.5\r\n", "\r\n 12 \r\n2.5\r\n");
    ASSERT_NE(badUnknown, content);
    ASSERT_NE(badGeometry, content);
    ASSERT_NE(badModel, content);
    const Case cases[] = {
        {"truncated", truncated, "Input past end of file"},
        {"unknown 7", badUnknown, nullptr},
        {"geometry 9", badGeometry, nullptr},
        {"viscosity model 12", badModel, nullptr},
        {"binary", QByteArray("\x00\x01\xff,\",\r\n\x7f", 9), nullptr},
        {"empty", QByteArray(), "Input past end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".psu");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        messages.clear();
        dialogs.queuePath(path);
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.startsWith("The following error occurred while opening file:\r\n\r\n      "))
            << qPrintable(messages.last().text);
        if (c.description) {
            EXPECT_TRUE(messages.last().text.endsWith(c.description)) << qPrintable(messages.last().text);
        }
        EXPECT_EQ(w->windowTitle(), "QVX Zudo Zarizi Vidazuz - Untitled");
        EXPECT_TRUE(w->ProjectFileName().isEmpty());
        // Save now asks for a name instead of overwriting the file that failed to open.
        dialogs.queueCancel();
        const int asked = dialogs.fileRequests().size();
        menu("MNU_FileSave");
        EXPECT_EQ(dialogs.fileRequests().size(), asked + 1);
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), c.bytes);
    }
}

TEST_F(PsuWindow, ProjectValuesThatOnceWentAstrayComeBack) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    // A typed value holding a comma is quoted and comes back whole; later fields stay in place.
    choose("OPT_Unknowns_1");
    showTab(0);
    type("TXT_DP", "1,5");
    const QString path = dir.filePath("comma.psu");
    dialogs.queuePath(path);
    menu("MNU_FileSaveAs");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray content = f.readAll();
    f.close();
    EXPECT_TRUE(content.contains("\r\n1,\"1,5\",psid\r\n")) << content.toStdString();
    // A system pressure below 0.5 is kept (it was read through an integer test and lost).
    content.replace(QByteArray("\r\n 0 \r\n 0 \r\n62.37,"), QByteArray("\r\n 0 \r\n 0.4 \r\n62.37,"));
    ASSERT_TRUE(content.contains(" 0.4 "));
    QFile g(path);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(content);
    g.close();
    menu("MNU_FileNew");
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(box("TXT_DP")->text(), "1,5");
    EXPECT_EQ(child<ComboBox>("CMB_DP")->currentText(), "psid");
    EXPECT_EQ(box("TXT_Length")->text(), "250");
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.Pressure, 0.4f);
}

TEST_F(PsuWindow, FailuresLeaveNoResultsAndAreReported) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    calculate();
    ASSERT_EQ(child<QLabel>("LBL_Results")->text(), "Calculations Done.");

    // A pressure drop that no flow gives (a Bingham plastic of Rc 20 cP and Sy 10 Pa, held at rest
    // below 4.49 psid in 100 ft of 2-inch pipe without fittings).
    showTab(3);
    type("TXT_InnerDiameter", "2.067");
    showTab(4);
    type("TXT_Length", "100");
    type("TXT_TotalLosses", "0");
    auto& model = *kaw::fluids::SystemData.ViscosityModel;
    model.SetViscosityModel(kaw::fluids::kBinghamPlastic);
    model.RcBinghamSolver = 0.0134394f;
    model.SyBinghamSolver = 6.71969f;
    choose("OPT_Unknowns_1");
    showTab(0);
    type("TXT_DP", "2");
    calculate();
    ASSERT_EQ(messages.count(), 1) << Items(results()).join("\n").toStdString();
    EXPECT_EQ(messages.last().text, "Could not converge on a flow rate.");
    EXPECT_TRUE(child<QLabel>("LBL_Results")->text().isEmpty());
    EXPECT_EQ(Items(results()), QStringList{"Unknown Flow Rate:"});
    messages.clear();
    menu("MNU_FileSaveResults");
    menu("MNU_FileCopy");
    menu("MNU_FilePrint");
    ASSERT_EQ(messages.count(), 3);
    EXPECT_EQ(messages.messages()[0].text, "There are no results to save.");
    EXPECT_EQ(messages.messages()[1].text, "There are no results to copy.");
    EXPECT_EQ(messages.messages()[2].text, "There are no results to print.");
    EXPECT_EQ(messages.beeps(), 3);
    model.SetViscosityModel(kaw::fluids::kNewtonian);

    // A results file that cannot be written is reported.
    choose("OPT_Unknowns_0");
    calculate();
    messages.clear();
    dialogs.queuePath(dir.filePath("no such folder/out.out"));
    menu("MNU_FileSaveResults");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The following error occurred while saving to disk:\r\n\r\n      "));

    // A project that cannot be written is reported, and the file keeps its content.
    messages.clear();
    dialogs.queuePath(dir.filePath("no such folder/p.psu"));
    menu("MNU_FileSaveAs");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The following error occurred while saving to disk:"));
}

TEST_F(PsuWindow, SaveOnAFullDiskKeepsTheOldProject) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    const QString path = dir.filePath("p.psu");
    dialogs.queuePath(path);
    menu("MNU_FileSaveAs");
    ASSERT_EQ(messages.count(), 0);
    ASSERT_GT(QFileInfo(path).size(), 100);
    // The project on disk is an older, shorter one; the new text cannot be written whole.
    const QByteArray old = "\"old project\"\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const QStringList entries = kaw::shell::testing::FolderEntries(dir.path());
    const int code = kaw::shell::testing::RunUnderFileSizeLimit(old.size() + 16, [&] {
        menu("MNU_FileSave");
        if (messages.count() != 1) return 2;
        const QString heading = QStringLiteral("The following error occurred while saving to disk:\r\n\r\n      ");
        if (!messages.last().text.startsWith(heading) || messages.last().text.size() <= heading.size()) return 3;
        return 0;
    });
    EXPECT_EQ(code, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    EXPECT_EQ(kaw::shell::testing::FolderEntries(dir.path()), entries);  // no temporary file
}

TEST_F(PsuWindow, ACalculationErrorIsReportedAndLeavesNoResults) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    calculate();
    ASSERT_EQ(child<QLabel>("LBL_Results")->text(), "Calculations Done.");
    // A negative explicit friction factor set by code (the box refuses it when typed), no
    // fittings: the flow would be the root of a negative number.
    type("TXT_TotalLosses", "0");
    choose("OPT_Unknowns_1");
    showTab(0);
    type("TXT_DP", "2");
    child<ComboBox>("CMB_RoughnessType")->SetListIndex(4);
    box("TXT_Roughness")->setText("-0.02");
    calculate();
    ASSERT_EQ(messages.count(), 1) << Items(results()).join("\n").toStdString();
    EXPECT_TRUE(messages.last().text.startsWith("The following error occurred during calculation:\r\n\r\n      "))
        << qPrintable(messages.last().text);
    EXPECT_EQ(messages.last().title, "QVX Zudo Zarizi Vidazuz");
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Information);
    EXPECT_TRUE(child<QLabel>("LBL_Results")->text().isEmpty());
    EXPECT_EQ(Items(results()), QStringList{"Unknown Flow Rate:"});
}

TEST_F(PsuWindow, TheFrictionUnknownNeedsNoHazenWilliamsFactor) {
    // Hazen-Williams chosen and its C box left empty, which the window allows with the friction
    // unknown: Calculate gives the friction factor of the pressure drop, without a message.
    ASSERT_TRUE(w);
    fillReferencePipe();
    const Reference ref;
    showTab(2);
    pick("CMB_RoughnessType", "Hazen-Williams Factor");
    type("TXT_Roughness", "");
    choose("OPT_Unknowns_2");
    EXPECT_FALSE(w->TAB_Pipe->isTabEnabled(2));
    showTab(0);
    type("TXT_DP", QString::number(ref.DeltaPPsi(), 'g', 7));
    calculate();
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(child<QLabel>("LBL_Results")->text(), "Calculations Done.");
    EXPECT_EQ(results()->item(0)->text(), "Unknown Friction:");
    EXPECT_NEAR(LineValue(results(), "Friction Factor"), ref.f(), 0.005 * ref.f());
    EXPECT_GT(LineValue(results(), "Hazen-Williams Factor"), 0);
    EXPECT_TRUE(Items(results()).contains("  K factor from fittings = 2.5"));
}

TEST_F(PsuWindow, ProjectNumbersUseThePointUnderACommaLocale) {
    ASSERT_TRUE(w);
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    fillReferencePipe();
    kaw::fluids::SystemData.Pressure = 21.5f;
    kaw::fluids::SystemData.Gravity = 0.98f;
    const QString path = dir.filePath("komma.psu");
    dialogs.queuePath(path);
    menu("MNU_FileSaveAs");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    EXPECT_TRUE(content.contains("\r\n 21.5 \r\n")) << content.toStdString();
    EXPECT_TRUE(content.contains("\r\n 0.98 \r\n"));
    kaw::fluids::SystemData.Pressure = 0;
    menu("MNU_FileNew");
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.Pressure, 21.5f);
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.Gravity, 0.98f);
    EXPECT_EQ(w->ProjectText(), content);
    QLocale::setDefault(saved);
}

TEST_F(PsuWindow, TypedFluidPropertiesAreCheckedAndSurviveAReturnToTheWindow) {
    ASSERT_TRUE(w);
    type("TXT_Density", "-5");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
    EXPECT_EQ(messages.last().title, "QVX Zudo Zarizi Vidazuz");
    EXPECT_EQ(box("TXT_Density")->text(), "5");
    type("TXT_Viscosity", "0");
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(box("TXT_Viscosity")->text().isEmpty());
    type("TXT_Viscosity", "1.12");
    EXPECT_EQ(messages.count(), 2);

    // Back from the about box (a dialog of the window): the typed values are still there.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    menu("MNU_HelpAbout");
    EXPECT_EQ(box("TXT_Density")->text(), "5");
    EXPECT_EQ(box("TXT_Viscosity")->text(), "1.12");
    w->ShowSystemData();
    EXPECT_EQ(box("TXT_Density")->text(), "5");
    EXPECT_EQ(box("TXT_Viscosity")->text(), "1.12");
}

TEST_F(PsuWindow, AHelicalTubeNeedsItsCoilDiameter) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    auto* calc = child<QPushButton>("BTN_Calculate");
    EXPECT_TRUE(calc->isEnabled());
    showTab(3);
    pick("CMB_Geometry", "Helical Tube");
    EXPECT_EQ(box("TXT_InnerDiameter")->text(), "4.026");
    EXPECT_FALSE(calc->isEnabled());
    type("TXT_NonCylinder1", "40");
    EXPECT_TRUE(calc->isEnabled());
}

TEST_F(PsuWindow, UnitSystemsRefillTheListsKeepingTypedUnits) {
    ASSERT_TRUE(w);
    showTab(4);
    type("TXT_Length", "12");
    pick("CMB_Length", "meters");
    menu("MNU_OptionsEnglish");
    EXPECT_TRUE(child<QAction>("MNU_OptionsEnglish")->isChecked());
    EXPECT_FALSE(child<QAction>("MNU_OptionsBoth")->isChecked());
    auto* length = child<ComboBox>("CMB_Length");
    EXPECT_EQ(length->currentText(), "meters");
    EXPECT_EQ(length->itemText(length->count() - 1), "meters");
    EXPECT_EQ(box("TXT_Length")->text(), "12");
    EXPECT_EQ(child<ComboBox>("CMB_DP")->currentText(), "psid");
    menu("MNU_OptionsSI");
    EXPECT_EQ(child<ComboBox>("CMB_DP")->currentText(), "MPa");  // empty box: the SI default
    EXPECT_EQ(child<ComboBox>("CMB_DensityUnits")->currentText(), "kg/m3");
    EXPECT_EQ(w->OutputUnitLabel("LBL_DeltaPUnits"), "psid");  // output units untouched
    menu("MNU_OptionsBoth");
    EXPECT_EQ(GLOBAL.UnitSystemOption, 0);
}

TEST_F(PsuWindow, EditMenuPastesAndDeletesInTheFocusedBox) {
    ASSERT_TRUE(w);
    QLineEdit* flow = box("TXT_Flow");
    flow->setFocus();
    flow->setText("1.5");
    flow->setCursorPosition(1);
    kaw::platform::SetClipboardText("2");
    w->MNU_Edit_Click();
    EXPECT_TRUE(w->MNU_EditPaste->isEnabled());
    EXPECT_FALSE(w->MNU_EditCopy->isEnabled());
    w->MNU_EditPaste_Click();
    EXPECT_EQ(flow->text(), "12.5");
    EXPECT_EQ(flow->cursorPosition(), 1);
    flow->setText("2.75");
    flow->setSelection(2, 1);
    w->MNU_EditDelete_Click();
    EXPECT_EQ(flow->text(), "2.5");
    EXPECT_EQ(flow->cursorPosition(), 2);
    kaw::platform::SetClipboardText(QString());
    w->MNU_EditPaste_Click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "There is no text on the Clipboard to Paste.");
}


// A project saved by the window, opened and saved again gives the same bytes, for each geometry,
// each unknown and each flow option.
TEST_F(PsuWindow, ReopenedProjectsSaveTheSameBytes) {
    ASSERT_TRUE(w);
    fillReferencePipe();
    struct Config {
        int geometry;
        const char *dim1, *dim2;
        int unknown, flow;
        const char* flowValue;
    };
    const Config configs[] = {
        {0, "", "", 0, 0, "6"},        {1, "6.065", "2.375", 1, 1, "0.52"},
        {2, "0.1", "1.3", 2, 2, "30"}, {3, "40", "", 3, 0, "6"},
        {0, "", "", 4, 1, "1E-05"},
    };
    for (const Config& c : configs) {
        SCOPED_TRACE(c.geometry * 100 + c.unknown * 10 + c.flow);
        showTab(3);
        child<ComboBox>("CMB_Geometry")->SetListIndex(c.geometry);
        if (*c.dim1) box("TXT_NonCylinder1")->setText(QString::fromLatin1(c.dim1));
        if (*c.dim2) box("TXT_NonCylinder2")->setText(QString::fromLatin1(c.dim2));
        choose((std::string("OPT_Unknowns_") + char('0' + c.unknown)).c_str());
        if (c.unknown != 1) {
            showTab(1);
            choose((std::string("OPT_Flow_") + char('0' + c.flow)).c_str());
            type("TXT_Flow", QString::fromLatin1(c.flowValue));
        }
        if (c.unknown != 0) {
            showTab(0);
            type("TXT_DP", "3.25");
        }
        const QString path = dir.filePath(QStringLiteral("rt%1%2%3.psu").arg(c.geometry).arg(c.unknown).arg(c.flow));
        dialogs.queuePath(path);
        menu("MNU_FileSaveAs");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray first = f.readAll();
        f.close();
        menu("MNU_FileNew");
        dialogs.queuePath(path);
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_EQ(child<ComboBox>("CMB_Geometry")->currentIndex(), c.geometry);
        EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OPT_Unknowns_%1").arg(c.unknown))->isChecked());
        if (c.unknown != 1) {
            EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OPT_Flow_%1").arg(c.flow))->isChecked());
            EXPECT_EQ(box("TXT_Flow")->text(), QString::fromLatin1(c.flowValue));
        }
        EXPECT_EQ(box("TXT_NonCylinder1")->text(), QString::fromLatin1(c.dim1));
        menu("MNU_FileSave");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), first);
        f.close();
    }
}


// A project written by hand in the file's layout, as an older project would be: LF line ends, a
// fraction without its leading zero, a material that skips the size and type lines.
TEST_F(PsuWindow, AHandWrittenProjectOpensWithItsValues) {
    ASSERT_TRUE(w);
    const char* lines[] = {
        "psi", "ft", "ft/sec", "gal/min", "lbm/hr", "feet", "inches", "feet", "inches", "inches2",
        "3",                   // unknown: diameter
        "0",                   // English units
        "1,2.5,psid",          // pressure drop as a pressure
        "1,150,gal/min",       // volumetric flow
        " 0,.0018,inches",     // absolute roughness
        " 0 ",                 // cylindrical pipe
        "(UNSPECIFIED)",       // no database material: the next two lines are not read
        "not, read", "\"nor this",
        ",inches", ",", ",",   // no diameter (the unknown), no non-cylindrical dimensions
        "300,feet",
        " 0 ", "Unspecified", " 60 ", " .6 ",
        "62.37,lbm/ft3", "1.12,centipoise",
        " 1 ", " 1 ", " 2100 ", " 4000 ",
        " 0 ",                 // Newtonian
        "3.5", "", ""};
    QByteArray bytes;
    for (const char* l : lines) bytes += QByteArray(l) + '\n';
    const QString path = dir.filePath("old.psu");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(w->windowTitle(), "QVX Zudo Zarizi Vidazuz - OLD.PSU");
    EXPECT_EQ(w->OutputUnitLabel("LBL_DeltaPUnits"), "psi");
    EXPECT_EQ(w->OutputUnitLabel("LBL_VolFlowUnits"), "gal/min");
    EXPECT_EQ(w->OutputUnitLabel("LBL_AreaUnits"), "inches2");
    EXPECT_TRUE(child<QRadioButton>("OPT_Unknowns_3")->isChecked());
    EXPECT_TRUE(child<QAction>("MNU_OptionsEnglish")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("OPT_DP_1")->isChecked());
    EXPECT_EQ(box("TXT_DP")->text(), "2.5");
    EXPECT_EQ(child<ComboBox>("CMB_DP")->currentText(), "psid");
    EXPECT_TRUE(child<QRadioButton>("OPT_Flow_1")->isChecked());
    EXPECT_EQ(box("TXT_Flow")->text(), "150");
    EXPECT_EQ(child<ComboBox>("CMB_FlowUnits")->currentText(), "gal/min");
    EXPECT_EQ(child<ComboBox>("CMB_RoughnessType")->currentIndex(), 0);
    EXPECT_EQ(box("TXT_Roughness")->text(), ".0018");
    EXPECT_EQ(child<ComboBox>("CMB_RoughnessUnits")->currentText(), "inches");
    EXPECT_EQ(child<ComboBox>("CMB_Geometry")->currentIndex(), 0);
    EXPECT_EQ(child<ComboBox>("CMB_Material")->currentIndex(), 0);
    EXPECT_EQ(box("TXT_InnerDiameter")->text(), "");
    EXPECT_EQ(box("TXT_Length")->text(), "300");
    EXPECT_EQ(child<ComboBox>("CMB_Length")->currentText(), "feet");
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.Temperature, 60.0f);
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.Pressure, 0.6f);
    EXPECT_EQ(box("TXT_Density")->text(), "62.37");
    EXPECT_EQ(box("TXT_Viscosity")->text(), "1.12");
    EXPECT_EQ(child<ComboBox>("CMB_ViscosityUnits")->currentText(), "centipoise");
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.LaminarFlowReynolds, 2100.0f);
    EXPECT_FLOAT_EQ(kaw::fluids::SystemData.TurbulentFlowReynolds, 4000.0f);
    EXPECT_EQ(box("TXT_TotalLosses")->text(), "3.5");
    EXPECT_TRUE(w->CurrentLossInputString().isEmpty());
    // The unknown diameter can be calculated from what was read.
    calculate();
    EXPECT_EQ(results()->item(0)->text(), "Unknown Diameter:");
    EXPECT_EQ(child<QLabel>("LBL_Results")->text(), "Calculations Done.");
}


// Number boxes hold the user's decimal separator; the project file holds "." in every locale, so a
// project saved on a decimal-comma machine opens with the same values on a decimal-point machine,
// and the reverse.
TEST_F(PsuWindow, ProjectBoxNumbersMoveBetweenLocales) {
    ASSERT_TRUE(w);
    const QString path = dir.filePath("moved.psu");
    QByteArray content;
    {
        kaw::shell::testing::CommaLocale comma;
        showTab(3);
        type("TXT_InnerDiameter", "4,026");
        showTab(4);
        type("TXT_Length", "1.250,5");  // with a thousands separator
        type("TXT_TotalLosses", "2,5");
        showTab(1);
        type("TXT_Flow", "0,75");
        type("TXT_Density", "62,37");
        dialogs.queuePath(path);
        menu("MNU_FileSaveAs");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        content = f.readAll();
    }
    EXPECT_TRUE(content.contains("\r\n4.026,inches\r\n")) << content.toStdString();
    EXPECT_TRUE(content.contains("\r\n1250.5,feet\r\n"));
    EXPECT_TRUE(content.contains(",0.75,"));
    EXPECT_TRUE(content.contains("\r\n62.37,"));
    EXPECT_TRUE(content.contains("\r\n2.5\r\n"));
    menu("MNU_FileNew");
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
    EXPECT_EQ(box("TXT_InnerDiameter")->text(), "4.026");
    EXPECT_EQ(box("TXT_Length")->text(), "1250.5");
    EXPECT_EQ(box("TXT_Flow")->text(), "0.75");
    EXPECT_EQ(box("TXT_Density")->text(), "62.37");
    EXPECT_EQ(box("TXT_TotalLosses")->text(), "2.5");
    {
        kaw::shell::testing::CommaLocale comma;
        menu("MNU_FileNew");
        dialogs.queuePath(path);
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        EXPECT_EQ(box("TXT_InnerDiameter")->text(), "4,026");
        EXPECT_EQ(box("TXT_Length")->text(), "1250,5");
        EXPECT_EQ(box("TXT_TotalLosses")->text(), "2,5");
        EXPECT_EQ(w->ProjectText(), content);
    }
}

}  // namespace
