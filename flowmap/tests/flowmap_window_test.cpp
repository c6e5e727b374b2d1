// The flow-map window from tile 6: the checks of View Map, the header limit, both maps drawn in
// the plot window, printing, the ".map" project round trip (and its save on a full disk) and help.
#include "flowmap/tests/FlowMapWindowFixture.h"
#include "flowmap/tests/SquareInk.h"

#include "flowmap/FlowMapModel.h"
#include "flowmap/ui/FlowMapDrawing.h"
#include "flowmap/ui/FlowMapPrint.h"
#include "platform/DrawingSurface.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "shell/Numbers.h"
#include "platform/testing/PdfPages.h"
#include "shell/testing/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>

namespace kaw::flowmap::testing {
namespace {

void SaveScreenshot(QWidget* window, const char* name) {
    const QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window->grab().save(dir + u'/' + QString::fromLatin1(name));
}

// The distinct colours painted on the picture: a drawn map has more than the background.
int Colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return int(seen.size());
}

TEST_F(FlowMapWindow, OpensWithTheVerticalMapAndItsInputs) {
    EXPECT_EQ(w->windowTitle(), "Two-Phase Flow Map");
    EXPECT_TRUE(child<QRadioButton>("OPT_Vert_Up")->isChecked());
    EXPECT_TRUE(box("TXT_vap_visc")->isReadOnly());
    EXPECT_FALSE(box("TXT_pipe_len")->isReadOnly());
    EXPECT_EQ(list("CMB_GFlow")->count(), 3);
    EXPECT_EQ(grid()->Text(0, 1), "Vapor\r\n" + list("CMB_GUnits")->currentText());
    option("OPT_Horz");
    EXPECT_FALSE(box("TXT_vap_visc")->isReadOnly());
    EXPECT_TRUE(box("TXT_pipe_len")->isReadOnly());
    EXPECT_TRUE(box("TXT_surf_tens")->isReadOnly());
    choose("CMB_GFlow", "Mass Flow");
    EXPECT_TRUE(grid()->Text(0, 1).endsWith(list("CMB_GUnits")->currentText()));
    EXPECT_GE(list("CMB_GUnits")->findText("kg/sec"), 0);
}

TEST_F(FlowMapWindow, ViewMapRefusesMissingZeroAndDisorderedInputs) {
    click("Command1");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Please define all the parameters.");
    EXPECT_EQ(QApplication::focusWidget(), box("TXT_hyd_diam"));
    EXPECT_EQ(w->PlotWindow(), nullptr);

    enterAirWater();
    messages.clear();
    type("TXT_vap_dens", "-2");  // refused on leaving the box, kept as typed
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "All values must be positive.");
    EXPECT_EQ(box("TXT_vap_dens")->text(), "-2");

    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    for (const Case& c : {Case{"TXT_hyd_diam", "0", "All values must be greater than 0."},
                          Case{"TXT_vap_dens", "998", "The liquid density must be greater than vapor density"}}) {
        enterAirWater();
        type(c.box, c.text);
        messages.clear();
        click("Command1");
        ASSERT_EQ(messages.count(), 1) << c.box;
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(w->PlotWindow(), nullptr);
    }
    // A check that stopped View Map still lets File Print through to the print dialog.
    messages.clear();
    menu("MNU_FilePrint");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(dialogs.printRequests().size(), 1);
}

// A box that does not hold a positive number the map can use says so when it is left, keeps what
// was typed and the focus, and View Map does not run on it; the message comes once per attempt.
TEST_F(FlowMapWindow, ABoxWithoutAUsableNumberKeepsItsTextAndTheFocus) {
    struct Case {
        const char* typed;
        const char* message;
        platform::Icon icon;
    };
    const Case cases[] = {
        {"abc", "Enter only numeric values.", platform::Icon::Exclamation},
        {"-0.05", "All values must be positive.", platform::Icon::Information},
        {"1e39", "Error Number  6 Overflow", platform::Icon::Exclamation},
        {"0", "All values must be greater than 0.", platform::Icon::Exclamation},
    };
    for (const char* name : {"TXT_hyd_diam", "TXT_liq_visc"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.typed);
            enterAirWater();
            messages.clear();
            type(name, c.typed);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text, c.message);
            EXPECT_EQ(messages.last().icon, c.icon);
            EXPECT_EQ(box(name)->text(), c.typed);
            EXPECT_EQ(QApplication::focusWidget(), box(name));

            messages.clear();
            click("Command1");
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text, c.message);
            EXPECT_EQ(box(name)->text(), c.typed);
            EXPECT_EQ(QApplication::focusWidget(), box(name));
            EXPECT_EQ(w->PlotWindow(), nullptr);
        }
    }
    // A value put right passes, and the map is drawn.
    type("TXT_liq_visc", "1");
    messages.clear();
    click("Command1");
    EXPECT_EQ(messages.count(), 0);
    ASSERT_NE(w->PlotWindow(), nullptr);

    // A box the chosen map does not use is not checked.
    type("TXT_vap_visc", "abc");
    messages.clear();
    option("OPT_Vert_Up");
    EXPECT_EQ(messages.count(), 1);  // left while the horizontal map still used it
    EXPECT_TRUE(box("TXT_vap_visc")->isReadOnly());
    enterSteamWater();
    messages.clear();
    click("Command1");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(box("TXT_vap_visc")->text(), "abc");
}

TEST_F(FlowMapWindow, HeaderCommentIsCutAtFiftyCharacters) {
    QLineEdit* title = box("TXT_Title");
    title->setFocus();
    QTest::keyClicks(title, QString(55, u'x'));
    EXPECT_EQ(title->text(), QString(50, u'x'));
    EXPECT_EQ(messages.count(), 5);  // each refused key
    EXPECT_EQ(messages.last().text, "The Header Comments are limited to 50 characters.");
    messages.clear();
    title->clear();
    title->setFocus();
    platform::SetClipboardText(QString(60, u'y'));
    menu("MNU_EditPaste");
    EXPECT_EQ(title->text(), QString(50, u'y'));
    EXPECT_EQ(messages.count(), 1);
}

TEST_F(FlowMapWindow, HorizontalMapWithNumberedPoints) {
    enterAirWater();
    const char* points[][2] = {{"0.3", "0.003"}, {"10", "0.05"}, {"1", "3"}, {"50", "0.3"}};
    for (int i = 0; i < 4; ++i) {
        cell(i + 1, 1, points[i][0]);
        cell(i + 1, 2, points[i][1]);
    }
    click("Command1");
    EXPECT_EQ(messages.count(), 0);
    FlowMap_PlotWindow* plot = w->PlotWindow();
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->isVisible());
    EXPECT_EQ(plot->windowTitle(), "Flow Map Plot");
    const FlowMapData& data = FlowMapGlobals();
    EXPECT_NEAR(data.points.gas[2], 10, 1e-4);
    EXPECT_NEAR(data.horizontal.gasVelocity[450], 99 / 1.0, 0.01);  // meters/sec: the grid as computed
    const QImage picture = plot->Picture1()->Picture();
    EXPECT_GT(Colours(picture), 4);  // frame, boundaries, blue names, red numbers
    bool red = false;
    for (int y = 0; y < picture.height() && !red; ++y)
        for (int x = 0; x < picture.width() && !red; ++x) red = picture.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
    SaveScreenshot(plot, "flowmap_horizontal.png");
    SaveScreenshot(w, "flowmap_window.png");
}

TEST_F(FlowMapWindow, VerticalMapAndASecondViewMapWithAShortPipe) {
    enterSteamWater();
    click("Command1");
    EXPECT_EQ(messages.count(), 0);
    ASSERT_NE(w->PlotWindow(), nullptr);
    const VerticalMapResults& r = FlowMapGlobals().vertical;
    EXPECT_NEAR(r.annularGasVelocity, 23.967, 2e-3);
    EXPECT_TRUE(r.churnLinePresent);
    SaveScreenshot(w->PlotWindow(), "flowmap_vertical.png");
    // Close unloads the plot window; the next View Map makes it again.
    QTest::mouseClick(w->PlotWindow()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->PlotWindow(), nullptr);
    type("TXT_pipe_len", "0.5");
    click("Command1");
    EXPECT_FALSE(FlowMapGlobals().vertical.churnLinePresent);
    ASSERT_NE(w->PlotWindow(), nullptr);
    EXPECT_TRUE(w->PlotWindow()->isVisible());
}

TEST_F(FlowMapWindow, ADenseVapourInASmallTubeShowsItsHorizontalMap) {
    // Carbon dioxide near 25 degC in a 0.25-in tube: F passes the stratified fit's end within the
    // grid and reaches 285 at its last velocity.
    option("OPT_Horz");
    const char* inputs[][3] = {{"TXT_hyd_diam", "0.25", "inches"}, {"TXT_liq_dens", "44.32", "lbm/ft3"},
                               {"TXT_vap_dens", "15.11", "lbm/ft3"}, {"TXT_liq_visc", "0.1258", "lbm/hr-ft"},
                               {"TXT_vap_visc", "0.0508", "lbm/hr-ft"}};
    const char* lists[] = {"CMB_Diam", "CMB_Liq_Dens", "CMB_Vap_Dens", "CMB_Liq_Visc", "CMB_Vap_Visc"};
    for (int i = 0; i < 5; ++i) {
        type(inputs[i][0], inputs[i][1]);
        choose(lists[i], inputs[i][2]);
        ASSERT_EQ(box(inputs[i][0])->text(), inputs[i][1]);
    }
    choose("CMB_Out_Units", "meters/sec");
    click("Command1");
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    FlowMap_PlotWindow* plot = w->PlotWindow();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isVisible());
    EXPECT_GT(Colours(plot->Picture1()->Picture()), 3);  // frame, boundaries, blue names
    const HorizontalMapArrays& a = FlowMapGlobals().horizontal;
    EXPECT_GT(a.stratifiedLiquid[248], 0);
    EXPECT_EQ(a.stratifiedLiquid[249], 0);  // the boundary ends with its fit
    EXPECT_GT(a.annularLiquid[450], 0);
}

TEST_F(FlowMapWindow, AMapThatFailsShowsItsCauseAndClosesThePlotWindow) {
    // A vapour viscosity so small that the gas Reynolds number overflows, which the message
    // names; a surface tension so large that the bubble-slug line is absent over the whole grid.
    enterAirWater();
    type("TXT_vap_visc", "1E-40");
    click("Command1");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Overflow; The vapor viscosity is out of range.");
    EXPECT_EQ(w->PlotWindow(), nullptr);
    messages.clear();
    enterSteamWater();
    type("TXT_surf_tens", "1000000000");
    click("Command1");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.endsWith("; Check your input values.")) << messages.last().text.toStdString();
    EXPECT_EQ(w->PlotWindow(), nullptr);
}

TEST_F(FlowMapWindow, SIUnitsOnlyKeepsATypedValuesUnit) {
    type("TXT_hyd_diam", "2");
    choose("CMB_Diam", "inches");
    menu("MNU_OptionsSI");
    EXPECT_TRUE(child<QAction>("MNU_OptionsSI")->isChecked());
    EXPECT_FALSE(child<QAction>("MNU_OptionsBoth")->isChecked());
    EXPECT_EQ(list("CMB_Diam")->currentText(), "inches");  // hidden now, kept at the end of the list
    EXPECT_EQ(list("CMB_Diam")->findText("inches"), list("CMB_Diam")->count() - 1);
    EXPECT_LT(list("CMB_Length")->findText("feet"), 0);
}

TEST_F(FlowMapWindow, PrintsBothOrientationsFromFilePrintAndPrintChart) {
    menu("MNU_FilePrint");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Please execute View Map before printing");
    EXPECT_TRUE(dialogs.printRequests().isEmpty());

    enterAirWater();
    cell(2, 1, "10");
    cell(2, 2, "0.05");
    click("Command1");
    QTemporaryDir dir;
    QPrinter& printer = FlowMap_form::Printer();
    for (auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        printer.setPageOrientation(orientation);
        const QString file = dir.filePath(orientation == QPageLayout::Landscape ? "landscape.pdf" : "portrait.pdf");
        dialogs.queuePrintToPdf(file);
        menu("MNU_FilePrint");
        EXPECT_EQ(platform::testing::PdfPageCount(file), 1) << file.toStdString();
    }
    // Print Chart prints the map type selected now, without the View Map check.
    option("OPT_Vert_Up");
    const QString chart = dir.filePath("chart.pdf");
    dialogs.queuePrintToPdf(chart);
    QTest::mouseClick(w->PlotWindow()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(platform::testing::PdfPageCount(chart), 1);
    EXPECT_EQ(messages.count(), 1);

    // A printer that cannot be opened is reported, and the window goes on.
    dialogs.queuePrintToPdf("/proc/no-such-folder/map.pdf");
    menu("MNU_FilePrint");
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().text.startsWith("The map could not be printed: ")) << messages.last().text.toStdString();
}

// The page prints the inputs as they were typed, with a leading zero and no trailing point, and
// only those the map uses; a point on the lowest liquid velocity gets its number inside the square.
TEST_F(FlowMapWindow, ThePrintoutShowsWhatWasTypedAndNumbersStayInsideTheSquare) {
    enterAirWater();
    type("TXT_hyd_diam", "0.05");
    cell(1, 1, "1");
    cell(1, 2, "0.01");
    click("Command1");
    ASSERT_EQ(messages.count(), 0);
    ASSERT_NE(w->PlotWindow(), nullptr);

    platform::RecordingSurface page(QSizeF(1100, 850), 100);
    PrintHorizontalFlowMap(page, w->CurrentPrintInputs(), FlowMapGlobals());
    const QStringList texts = page.Texts();
    for (const char* line : {"Hydraulic Diameter = 0.05 meters", "Liquid Density = 998 kg/m3", "Vapor Density = 1.2 kg/m3",
                             "Liquid Viscosity = 1 centipoise", "Vapor Viscosity = 0.018 centipoise"})
        EXPECT_TRUE(texts.contains(line)) << line;
    for (const QString& t : texts) EXPECT_FALSE(t.startsWith("Surface Tension") || t.startsWith("Pipe Length")) << t.toStdString();
    EXPECT_TRUE(texts.contains("0.01 "));  // the point's liquid flow in the table

    // Its number, below-left of the point on the picture, is kept above the bottom edge.
    ASSERT_NEAR(FlowMapGlobals().points.liquid[1], 0.01f, 1e-7);
    platform::RecordingSurface picture(QSizeF(w->PlotWindow()->Picture1()->size()), 96);
    SetMapScale(picture);
    DrawFlowPointNumbers(picture, FlowMapGlobals().points, Medium::Screen);
    const QList<platform::DrawnPrimitive> numbers = picture.OfKind(platform::DrawnPrimitive::Kind::Text);
    ASSERT_EQ(numbers.size(), 1);
    EXPECT_EQ(numbers[0].text, " 1");
    EXPECT_GE(numbers[0].from.y() - picture.TextHeight(numbers[0].text), -2 - 1e-9);
}

// View Map with points on every edge and corner of the square, (0.01, 50) and (0.011, 0.011)
// among them: on either map, every number's red ink is at least 2 pixels from every edge, clear of
// the frame line drawn on it.
TEST_F(FlowMapWindow, PointNumbersKeepTheirInkOffEveryEdgeOfTheSquare) {
    const std::pair<const char*, const char*> points[] = {{"0.01", "50"}, {"0.011", "0.011"}, {"99.9", "1"}, {"99.9", "99.9"},
                                                          {"99.9", "0.01"}, {"1", "99.9"}, {"1", "0.01"}, {"0.01", "99.9"}};
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal map" : "vertical map");
        if (horizontal) {
            enterAirWater();
        } else {
            enterSteamWater();
            choose("CMB_Out_Units", "meters/sec");
            choose("CMB_GUnits", "meters/sec");
            choose("CMB_LUnits", "meters/sec");
        }
        for (int row = 1; row <= 8; ++row) {
            cell(row, 1, points[row - 1].first);
            cell(row, 2, points[row - 1].second);
        }
        click("Command1");
        ASSERT_EQ(messages.count(), 0);
        ASSERT_NE(w->PlotWindow(), nullptr);
        platform::PictureBox& picture = *w->PlotWindow()->Picture1();
        const QImage image = picture.Picture();
        const EdgeDistances d = InkDistances(image, SquareOnDevice(picture), [&](int x, int y) { return IsRedInk(image.pixel(x, y)); });
        EXPECT_GE(d.left, 2);
        EXPECT_GE(d.right, 2);
        EXPECT_GE(d.top, 2);
        EXPECT_GE(d.bottom, 2);
        EXPECT_LT(d.Least(), 40);  // the numbers were found, at an edge
        w->PlotWindow()->close();
        Activate(w);
    }
}

TEST_F(FlowMapWindow, ProjectRoundTripMovesPointsUpAndKeepsTheHeader) {
    QTemporaryDir dir;
    const QString path = dir.filePath("loop.map");
    enterAirWater();
    const QString header = R"(Loop 3, "wet" leg)";
    box("TXT_Title")->setText(header);
    cell(2, 1, "10");
    cell(2, 2, "0.05");
    cell(3, 1, "4");  // a vapour value without a liquid one is not saved
    cell(5, 1, "1");
    cell(5, 2, "3");
    dialogs.queuePath(path);
    menu("MNU_FileSave");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(w->windowTitle(), "Two-Phase Flow Map[" + path + "]");

    menu("MNU_FileNew");
    EXPECT_EQ(box("TXT_hyd_diam")->text(), "");
    EXPECT_EQ(grid()->Text(2, 1), "");
    EXPECT_EQ(w->windowTitle(), "Two-Phase Flow Map[Untitled]");
    EXPECT_FALSE(box("TXT_vap_visc")->isReadOnly());  // the horizontal map stays chosen, with its inputs
    EXPECT_EQ(list("CMB_GFlow")->count(), 3);
    option("OPT_Vert_Up");
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(child<QRadioButton>("OPT_Horz")->isChecked());
    EXPECT_EQ(box("TXT_Title")->text(), header);
    EXPECT_EQ(box("TXT_vap_visc")->text(), "0.018");
    EXPECT_EQ(list("CMB_Out_Units")->currentText(), "meters/sec");
    EXPECT_EQ(list("CMB_Vap_Visc")->currentText(), "centipoise");
    EXPECT_EQ(grid()->Text(1, 1), "10");
    EXPECT_EQ(grid()->Text(1, 2), "0.05");
    EXPECT_EQ(grid()->Text(2, 1), "1");
    EXPECT_EQ(grid()->Text(2, 2), "3");
    EXPECT_EQ(grid()->Text(3, 1), "");
}

// A disk that fills during the save: the message with its cause, the caption as it was, and the
// old project byte for byte with no temporary file.
TEST_F(FlowMapWindow, ASaveOnAFullDiskKeepsTheOldProject) {
    QTemporaryDir dir;
    const QString path = dir.filePath("loop.map");
    enterAirWater();
    cell(1, 1, "10");
    cell(1, 2, "0.05");
    const QString caption = w->windowTitle();
    EXPECT_EQ(shell::testing::SaveOnAFullDisk(path, "old\r\n", [&] {
                  dialogs.queuePath(path);
                  menu("MNU_FileSave");
                  const QString heading = "An error occurred saving your file.\r\n\r\n";
                  if (messages.count() != 1) return 2;
                  if (!messages.last().text.startsWith(heading) || messages.last().text.size() <= heading.size()) return 3;
                  return w->windowTitle() == caption ? 0 : 4;
              }),
              "");
}

TEST_F(FlowMapWindow, BadFilesChangeNothing) {
    QTemporaryDir dir;
    const QString good = dir.filePath("good.map");
    enterAirWater();
    cell(1, 1, "10");
    cell(1, 2, "0.05");
    dialogs.queuePath(good);
    menu("MNU_FileSave");
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    menu("MNU_FileNew");
    type("TXT_hyd_diam", "3");
    cell(4, 1, "7");
    const QString caption = w->windowTitle();
    QList<QByteArray> lines = bytes.split('\n');
    lines[10] = "900\r";  // the liquid density's unit past the end of its list
    const QByteArray beyondList = lines.join('\n');
    for (const QByteArray& bad : {bytes.left(bytes.size() / 2), QByteArray("garbage\r\n"), beyondList}) {
        const QString path = dir.filePath("bad.map");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bad);
        out.close();
        messages.clear();
        dialogs.queuePath(path);
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 1) << bad.left(40).toStdString();
        EXPECT_EQ(messages.last().text, "An error occurred opening your file.  Please make a new file.");
        EXPECT_EQ(box("TXT_hyd_diam")->text(), "3");
        EXPECT_EQ(box("TXT_liq_dens")->text(), "");
        EXPECT_EQ(grid()->Text(4, 1), "7");
        EXPECT_EQ(grid()->Text(1, 1), "");
        EXPECT_EQ(w->windowTitle(), caption);
    }
}

TEST_F(FlowMapWindow, CommaLocaleRoundTrip) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    shell::GetLocaleSeparators();
    QTemporaryDir dir;
    const QString path = dir.filePath("komma.map");
    type("TXT_hyd_diam", "0,25");
    EXPECT_EQ(box("TXT_hyd_diam")->text(), "0,25");
    box("TXT_Title")->setText("Strang 1, \"Nord\"");
    cell(1, 1, "2,5");
    cell(1, 2, "0,5");
    dialogs.queuePath(path);
    menu("MNU_FileSave");
    menu("MNU_FileNew");
    dialogs.queuePath(path);
    menu("MNU_FileOpen");
    EXPECT_EQ(box("TXT_hyd_diam")->text(), "0,25");
    EXPECT_EQ(box("TXT_Title")->text(), "Strang 1, \"Nord\"");
    EXPECT_EQ(grid()->Text(1, 1), "2,5");
    EXPECT_EQ(grid()->Text(1, 2), "0,5");
    QLocale::setDefault(before);
    shell::GetLocaleSeparators();
}

TEST_F(FlowMapWindow, HelpOpensContext500) {
    platform::testing::HelpRecorder help;
    QTest::keyClick(w, Qt::Key_F1);
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 500);

    menu("MNU_HelpAbout");
    auto* about = w->findChild<FlowMap_AboutForm*>("FlowMap_AboutForm");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Flow Regime Map Utility");
    QTest::mouseClick(about->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

}  // namespace
}  // namespace kaw::flowmap::testing
