// The curve-fit dialog, its graph window and the raw-data viewer as a person uses them: points
// typed through the table's editor, fitted and looked at; imports of the three file kinds; the
// save offered on OK and a save that fails; the graph's y-axis switch and its print; the viewer
// of a saved file and of a missing reference.
#include "compressible/ui/CPSU_CurveFitForm.h"
#include "compressible/ui/CPSU_FluidGraphForm.h"
#include "compressible/ui/CPSU_RawDataViewForm.h"
#include "compressible/ui/DataGridEditor.h"
#include "compressible/ui/tests/NitrogenCp.h"
#include "fluids/CFluid.h"
#include "fluids/CurveFit.h"

#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/Graph.h"
#include "platform/Grid.h"
#include "platform/LinePrinter.h"
#include "platform/OptionArray.h"
#include "platform/Printing.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/testing/CommaLocale.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

using namespace kaw::compressible;
using kaw::platform::testing::DialogResponder;
using kaw::platform::testing::MessageRecorder;

namespace {

void SaveScreenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Runs handler on the modal window named name once it is up (the caller is blocked in its exec).
// Counts the windows handled.
class WhenModal {
public:
    WhenModal(const QString& name, std::function<void(QWidget*)> handler) : name_(name), handler_(std::move(handler)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != name_ || modal == handled_) return;
            handled_ = modal;
            ++count_;
            handler_(modal);
        });
        timer_.start();
    }
    int count() const { return count_; }

private:
    QString name_;
    std::function<void(QWidget*)> handler_;
    QTimer timer_;
    QWidget* handled_ = nullptr;
    int count_ = 0;
};

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

void CloseGraph(QWidget* window) { QTest::mouseClick(window->findChild<QPushButton*>("BTN_Close"), Qt::LeftButton); }

class CurveFit : public ::testing::Test {
protected:
    void open(const CurveFitRequest& request = Nitrogen()) {
        form = std::make_unique<CPSU_CurveFitForm>();
        form->Fill(request);
        kaw::shell::GLOBAL.DialogResult = -2;
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    static CurveFitRequest Nitrogen() {
        CurveFitRequest r;
        r.caption = "Specific Heat Curve Fit";
        r.xHeading = "T\r\n(deg. K)";
        r.yHeading = "cp\r\n(kJ/kg-K)";
        return r;
    }
    QLineEdit* editor() { return form->findChild<QLineEdit*>("TXT_GridInput"); }
    void clickCell(int row, int col) {
        kaw::platform::Grid* grid = form->GRD_Data;
        const QPoint at = grid->Viewport()->mapFrom(grid, grid->CellRect(row, col).center());
        QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(grid->Row(), row);
        ASSERT_EQ(grid->Col(), col);
        ASSERT_TRUE(editor()->hasFocus());
    }
    // Types the points row by row from row 1: X, Right, Y, Down, Home.
    void typePoints(const QList<QPair<QString, QString>>& points) {
        clickCell(1, 1);
        for (const auto& [x, y] : points) {
            QTest::keyClicks(editor(), x);
            QTest::keyClick(editor(), Qt::Key_Right);
            QTest::keyClicks(editor(), y);
            QTest::keyClick(editor(), Qt::Key_Down);
            QTest::keyClick(editor(), Qt::Key_Home);
        }
    }
    void typeNitrogen() {
        QList<QPair<QString, QString>> points;
        for (int i = 0; i < 15; ++i)
            points << qMakePair(QString::number(300 + 50 * i), kaw::shell::SingleToText(kNitrogenCp[i]));
        typePoints(points);
        ASSERT_EQ(form->GRD_Data->Text(15, 2), kaw::shell::SingleToText(kNitrogenCp[14]));
        ASSERT_EQ(form->GRD_Data->Text(16, 1), "");
    }
    void chooseOrder(int order) {
        form->CMB_CurveOrder->SetListIndex(order);
        ASSERT_EQ(form->CMB_CurveOrder->currentText(), QString::number(order));
    }
    // The order as a keyboard user picks it: Alt+R to the order list, the digit typed.
    void chooseOrderByKeys(int order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), form->CMB_CurveOrder);
        QTest::keyClicks(form->CMB_CurveOrder, QString::number(order));
        ASSERT_EQ(form->CMB_CurveOrder->currentText(), QString::number(order));
        for (int k = 0; k < 5; ++k) ASSERT_EQ(form->TXT_Constants[k]->isEnabled(), k <= order) << k;
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString constant(int k) { return form->TXT_Constants[k]->text(); }
    double constantValue(int k) { return kaw::shell::TextToDouble(constant(k)); }
    QString writeFile(const QString& name, const QByteArray& bytes) { return WriteFile(dir, name, bytes); }

    QTemporaryDir dir;
    MessageRecorder messages;
    DialogResponder dialogs;
    std::unique_ptr<CPSU_CurveFitForm> form;
};

TEST_F(CurveFit, NitrogenCpFitsTheCubicAndItsGraphShowsPrintsAndSwitches) {
    open();
    EXPECT_TRUE(form->findChild<QRadioButton*>("OPT_ImportFileOrder_0")->isChecked());  // "T vs. ..." at opening
    typeNitrogen();
    clickCell(15, 2);
    SaveScreenshot(form.get(), "cpsu_curve_fit_typing");
    chooseOrder(3);
    const QString pdf = dir.filePath("graph.pdf");
    kaw::platform::SetPdfOutput(kaw::platform::CurrentPrinter(), pdf);
    WhenModal graph("CPSU_FluidGraphForm", [&](QWidget* window) {
        auto* g = static_cast<CPSU_FluidGraphForm*>(window);
        EXPECT_EQ(g->windowTitle(), "Graph of Curve Fit");
        EXPECT_EQ(g->LBL_Text[1]->text(), "cp  (kJ/kg-K) vs. T  (deg. K)");
        EXPECT_EQ(g->LBL_Text[2]->text(), "cp  (kJ/kg-K) = a + bx + cx^2 + dx^3 + ex^4");
        EXPECT_EQ(g->LBL_Text[3]->text(), "a: " + constant(0));
        EXPECT_EQ(g->LBL_Text[7]->text(), "e: ");
        EXPECT_FALSE(g->LBL_Text[0]->isVisible());
        const QList<QPointF> points = g->GRA_Curve->SeriesPoints(0);
        ASSERT_EQ(points.size(), 15);
        EXPECT_FLOAT_EQ(points[14].x(), 1000);
        EXPECT_FLOAT_EQ(points[14].y(), kNitrogenCp[14]);
        const QList<QPointF> curve = g->GRA_Curve->SeriesPoints(1);
        ASSERT_GE(curve.size(), 2);
        EXPECT_EQ(curve.first().x(), 0);
        EXPECT_FLOAT_EQ(curve.last().x(), 1000);
        EXPECT_NEAR(curve.last().y(), 1.1670, 0.001);
        EXPECT_DOUBLE_EQ(g->GRA_Curve->XMinimum(), 0);
        EXPECT_DOUBLE_EQ(g->GRA_Curve->XMaximum(), 1000);
        // Show Origin starts ticked (the y axis from 0); unticked the axis fits the data.
        QCheckBox* origin = g->CHK_YAxisStyle;
        EXPECT_TRUE(origin->isChecked());
        EXPECT_LE(g->GRA_Curve->YMinimum(), 0);
        QTest::mouseClick(origin, Qt::LeftButton, {}, QPoint(8, origin->height() / 2));
        EXPECT_FALSE(origin->isChecked());
        EXPECT_EQ(g->GRA_Curve->CurrentYAxisStyle(), kaw::platform::Graph::YAxisStyle::FitData);
        EXPECT_GT(g->GRA_Curve->YMinimum(), 0.5);
        QTest::mouseClick(origin, Qt::LeftButton, {}, QPoint(8, origin->height() / 2));
        EXPECT_EQ(g->GRA_Curve->CurrentYAxisStyle(), kaw::platform::Graph::YAxisStyle::IncludeOrigin);
        click(g->BTN_Print);
        SaveScreenshot(g, "cpsu_curve_fit_graph");
        CloseGraph(g);
    });
    click(form->BTN_FitCurve);
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(messages.count(), 0);
    // The window image, then the text lines on their page.
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 2);

    // Each constant within 2 in its last shown digit of the exact least-squares solution.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const double exact = kNitrogenCubic[k];
        const double lastDigit = 1e-4 * std::pow(10.0, std::floor(std::log10(std::abs(exact))));
        EXPECT_LE(std::abs(constantValue(k) - exact), 2 * lastDigit) << constant(k).toStdString();
        EXPECT_TRUE(form->TXT_Constants[k]->isEnabled());
    }
    EXPECT_EQ(constant(0), "1.1048E+00");
    EXPECT_EQ(constant(4), "");
    EXPECT_FALSE(form->TXT_Constants[4]->isEnabled());
    // The constants as shown recover every point within 0.1 %.
    for (int i = 0; i < 15; ++i) {
        const double t = 300 + 50 * i;
        const double fitted = constantValue(0) + t * (constantValue(1) + t * (constantValue(2) + t * constantValue(3)));
        EXPECT_LT(std::abs(fitted / kNitrogenCp[i] - 1), 0.001) << t;
    }
    EXPECT_EQ(form->focusWidget(), form->BTN_OK);
    SaveScreenshot(form.get(), "cpsu_curve_fit_dialog");

    // OK offers to save the typed points; Yes and a file name save them, X first, "." decimals.
    const QString saved = dir.filePath("n2cp.txt");
    messages.queueAnswer(kaw::platform::AnswerYes);
    dialogs.queuePath(saved);
    click(form->BTN_OK);
    EXPECT_EQ(messages.last().text,
              "Curve fit constants will be saved but raw table data entered by hand will be lost unless saved to file. "
              "Do you want to save the raw data?");
    EXPECT_EQ(messages.last().buttons, kaw::platform::Buttons::YesNoCancel);
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "Save Raw Data As");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(kaw::shell::GLOBAL.DialogResult, 0);
    EXPECT_EQ(form->LBL_Cancel->text(), "0");
    const CurveFitResult result = form->Result();
    EXPECT_EQ(result.rawDataFile, saved);
    EXPECT_EQ(result.Reference(), "000" + saved);
    EXPECT_EQ(result.constants[3], constant(3));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 16);  // every line ends in CR LF, and nothing follows the last
    EXPECT_EQ(lines[0], " 300 , 1.0397 \r");
    EXPECT_EQ(lines[14], " 1000 , 1.167 \r");
    EXPECT_EQ(lines[15], "");
}

// The graph draws the curve the fluid will use: the polynomial of the constants as their boxes
// keep them ("0.0000E+00", read back as the fluid dialog reads them), evaluated as the fluid's
// property curves are, not the fit's unrounded constants. Six points of a specific heat at
// 1000 to 1050 deg. R, a parabola: the two curves differ by about 4E-5 of the value.
TEST_F(CurveFit, TheGraphDrawsTheCurveTheFluidWillUse) {
    open();
    const QStringList xs = {"1000", "1010", "1020", "1030", "1040", "1050"};
    const QStringList ys = {"1.04", "1.0419", "1.0436", "1.0451", "1.0464", "1.0475"};
    QList<QPair<QString, QString>> typed;
    std::vector<float> x, y;
    for (int i = 0; i < xs.size(); ++i) {
        typed << qMakePair(xs[i], ys[i]);
        x.push_back(xs[i].toFloat());
        y.push_back(ys[i].toFloat());
    }
    typePoints(typed);
    chooseOrder(2);
    std::array<float, 5> unrounded{};
    int order = 2;
    ASSERT_TRUE(kaw::fluids::PolynomialCurveFit(x, y, 6, order, unrounded, false).ok);
    int apart = 0;
    WhenModal graph("CPSU_FluidGraphForm", [&](QWidget* window) {
        auto* g = static_cast<CPSU_FluidGraphForm*>(window);
        const QList<QPointF> points = g->GRA_Curve->SeriesPoints(0);
        ASSERT_EQ(points.size(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(points[i].x(), x[i]);
            EXPECT_EQ(points[i].y(), y[i]);
        }
        std::array<float, 5> kept{};
        for (int k = 0; k < 5; ++k) kept[k] = kaw::shell::TextToSingle(constant(k));
        const QList<QPointF> curve = g->GRA_Curve->SeriesPoints(1);
        ASSERT_GE(curve.size(), 50);
        for (const QPointF& p : curve) {
            const float t = static_cast<float>(p.x());
            EXPECT_EQ(static_cast<float>(p.y()), kaw::fluids::EvaluatePropertyCurve(kaw::fluids::kPolynomialFit, t, kept, {}))
                << "at X " << t;
            const float fitted = kaw::fluids::EvaluatePropertyCurve(kaw::fluids::kPolynomialFit, t, unrounded, {});
            apart += std::abs(p.y() - fitted) > 1e-6 * std::abs(fitted);
        }
        CloseGraph(g);
    });
    click(form->BTN_FitCurve);
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(constant(0), "-1.5997E-01");
    EXPECT_GT(apart, 50);  // the kept curve is another curve than the unrounded one
}

// The cubic through four points near 1000: its constants in X, written to five digits, give a
// curve hundreds of times the points' size away from them. The fit is refused with its reason, no
// graph is shown and the boxes stay empty.
TEST_F(CurveFit, AFitItsKeptConstantsCannotHoldIsRefused) {
    open();
    typePoints({{"1000", "-17.8139305"}, {"1000.33331", "-22.0377102"}, {"1000.66669", "-32.0079041"},
                {"1001", "-47.7245102"}});
    chooseOrder(3);
    WhenModal graph("CPSU_FluidGraphForm", CloseGraph);
    click(form->BTN_FitCurve);
    EXPECT_EQ(graph.count(), 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The curve fit of order 3 cannot be kept: with its constants rounded as "
                                                "they are stored, its curve lies "))
        << messages.last().text.toStdString();
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(constant(k), "") << k;
    EXPECT_EQ(form->CMB_CurveOrder->currentText(), "3");
    // Even the line's constants (29,000 and -29 per unit of X) are too coarse at five digits; the
    // mean is not.
    chooseOrder(1);
    click(form->BTN_FitCurve);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().text.startsWith("The curve fit of order 1 cannot be kept")) << messages.last().text.toStdString();
    EXPECT_EQ(constant(0), "");
    chooseOrder(0);
    click(form->BTN_FitCurve);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(constant(0), "-2.9896E+01");
    EXPECT_EQ(graph.count(), 0);
}

// Fits whose order's constants cannot be kept to five digits, but whose points determine a curve of
// a lower degree: eight points near X 1000 of one Y at order 4 (the quartic's kept constants lie
// 0.50 % of the largest Y from it: refused before), forty points of a straight line from X 10000 to
// 10001 (the quartic's 2800 %). The constants of the constant and of the line are kept, those above
// are 0, and the graph shows them.
TEST_F(CurveFit, PointsOfALowerDegreeKeepThatCurvesConstants) {
    struct {
        QList<QPair<QString, QString>> points;
        QStringList constants;
    } cases[] = {
        {{{"1000.01941", "-4.12023306"}, {"1000.04352", "-4.12023306"}, {"1000.05231", "-4.12023306"},
          {"1000.0556", "-4.12023306"}, {"1000.06763", "-4.12023306"}, {"1000.06781", "-4.12023306"},
          {"1000.06842", "-4.12023306"}, {"1000.08655", "-4.12023306"}},
         {"-4.1202E+00", "0.0000E+00", "0.0000E+00", "0.0000E+00", "0.0000E+00"}},
        {{}, {"3.9996E-01", "-3.4911E-05", "0.0000E+00", "0.0000E+00", "0.0000E+00"}},
    };
    for (int i = 0; i < 40; ++i) {
        const double x = 10000 + i / 39.0;
        cases[1].points << qMakePair(QString::number(x, 'f', 6), QString::number(0.0508512 - 3.49e-5 * (x - 10000), 'g', 7));
    }
    for (const auto& k : cases) {
        SCOPED_TRACE(k.points.front().first.toStdString());
        open();
        typePoints(k.points);
        ASSERT_EQ(form->GRD_Data->Text(k.points.size(), 2), k.points.back().second);
        chooseOrder(4);
        WhenModal graph("CPSU_FluidGraphForm", CloseGraph);
        click(form->BTN_FitCurve);
        EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
        for (int c = 0; c < 5; ++c) EXPECT_EQ(constant(c), k.constants[c]) << c;
        EXPECT_EQ(graph.count(), 1);
        form.reset();
    }
}

// Few points bunched together, whose curve of the order chosen swings far between them and whose
// constants, rounded to five digits, miss it: the dialog shows the least-squares polynomial of
// the lower degree that meets the points as the order's curve does, and says so with the
// figures. The build before showed the lower degree without a word (its curve was held to the
// order's at the points only). The constants: the exact least squares of that degree (fractions,
// from the points as singles) to five digits; the distance between the points: the shown curve's
// largest from the order's exact least-squares curve over the range. The cases of the report:
// order 3 of four points from X 1016.998 to 1076.399 (the order's curve 0.02218 at X 1057.09, the
// shown 0.01139), order 4 of five points shown as a cubic, order 4 of seven points from X 1.003
// to 32.18 and order 3 of four points from X 103.31 to 156.16, each shown as a quadratic.
TEST_F(CurveFit, FewBunchedPointsShowALowerDegreeAndSaySo) {
    struct {
        QList<QPair<QString, QString>> points;
        int order, shown;
        QStringList constants;  // boxes a..e
        QString between;        // how far the shown curve lies from the order's between the points
    } cases[] = {
        {{{"1016.998", "0.0112355"}, {"1017.055", "0.01123287"}, {"1019.306", "0.01124293"}, {"1076.399", "0.0114716"}},
         3, 2, {"1.0742E-02", "-2.8373E-06", "3.2653E-09", "0.0000E+00", ""}, "up to 95"},
        {{{"3.15", "0.2213704"}, {"3.361", "0.2218481"}, {"4.517", "0.2422427"}, {"4.535", "0.2431105"}, {"5.015", "0.2961576"}},
         4, 3, {"-7.9694E-01", "8.7393E-01", "-2.4915E-01", "2.3599E-02", "0.0000E+00"}, "up to 2.6"},
        {{{"1.003", "2.312536e-05"}, {"1.033", "2.311611e-05"}, {"32.149", "2.211348e-05"}, {"32.152", "2.211618e-05"},
          {"32.157", "2.212117e-05"}, {"32.17", "2.21161e-05"}, {"32.18", "2.212044e-05"}},
         4, 2, {"2.3372E-05", "-2.5347E-07", "6.6685E-09", "0.0000E+00", "0.0000E+00"}, "over 1000"},
        {{{"103.31", "0.02408065"}, {"151.12", "0.02381873"}, {"156.15", "0.02382857"}, {"156.16", "0.02383435"}},
         3, 2, {"2.7013E-02", "-4.4038E-05", "1.5155E-07", "0.0000E+00", ""}, "up to 169"},
    };
    const QString letters[] = {"", "b, c, d and e are", "c, d and e are", "d is", "e is"};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.points.front().first.toStdString());
        open();
        typePoints(k.points);
        ASSERT_EQ(form->GRD_Data->Text(k.points.size(), 2), k.points.back().second);
        chooseOrderByKeys(k.order);
        int messagesBeforeTheGraph = -1;
        WhenModal graph("CPSU_FluidGraphForm", [&](QWidget* window) {
            messagesBeforeTheGraph = messages.count();
            CloseGraph(window);
        });
        click(form->BTN_FitCurve);
        EXPECT_EQ(messages.count(), 1);
        const QString text = messages.last().text;
        const QString zero = k.order - k.shown == 1 ? letters[k.order] : k.shown == 2 ? "d and e are" : letters[k.shown + 1];
        EXPECT_TRUE(text.startsWith(QStringLiteral("The curve fit of order %1 is shown as the least-squares polynomial of "
                                                   "order %2 (%3 0): with its constants rounded as they are stored, the "
                                                   "curve of order %1 lies ")
                                        .arg(k.order)
                                        .arg(k.shown)
                                        .arg(zero)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("The curve of order %1 meets the curve of order %2 at the points, within "
                                                 "0.1 % of the largest Y value, but lies %3 % of the largest Y value from "
                                                 "it between them.")
                                      .arg(k.shown)
                                      .arg(k.order)
                                      .arg(k.between)))
            << text.toStdString();
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
        for (int c = 0; c < 5; ++c) EXPECT_EQ(constant(c), k.constants[c]) << c;
        EXPECT_EQ(form->CMB_CurveOrder->currentText(), QString::number(k.order));
        EXPECT_EQ(graph.count(), 1);
        EXPECT_EQ(messagesBeforeTheGraph, 1);
        EXPECT_EQ(form->focusWidget(), form->BTN_OK);
        form.reset();
        messages.clear();
    }
}

// A keyboard user types the points value, Tab, value, Tab: each value lands in the next cell of
// the table, row by row, with the editor on it; Shift+Tab goes back a cell. Tab from the last
// cell (row 50, Y) hands the focus to the dialog's next control and Shift+Tab from there comes
// back onto that cell; Shift+Tab from the first cell leaves before the table. The build before
// sent the second value into the order list.
TEST_F(CurveFit, TabWalksTheTypedPointsCellByCell) {
    open();
    const QString order = form->CMB_CurveOrder->currentText();
    clickCell(1, 1);
    const auto typeAndTab = [this](const QString& text, Qt::Key key = Qt::Key_Tab) {
        QTest::keyClicks(editor(), text);
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };
    for (const char* text : {"300", "1.04", "350", "1.05"}) typeAndTab(QString::fromLatin1(text));
    kaw::platform::Grid* grid = form->GRD_Data;
    EXPECT_EQ(grid->Text(1, 1), "300");
    EXPECT_EQ(grid->Text(1, 2), "1.04");
    EXPECT_EQ(grid->Text(2, 1), "350");
    EXPECT_EQ(grid->Text(2, 2), "1.05");
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(form->CMB_CurveOrder->currentText(), order);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(constant(k), "") << k;
    typeAndTab(QString(), Qt::Key_Backtab);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(editor()->text(), "1.05");

    // The last cell, scrolled into view by Ctrl+End: Tab leaves the table, Shift+Tab comes back.
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(grid->Row(), 50);
    typeAndTab(QStringLiteral("7"));
    EXPECT_EQ(grid->Text(50, 2), "7");
    QWidget* after = QApplication::focusWidget();
    ASSERT_TRUE(after);
    EXPECT_FALSE(grid->isAncestorOf(after)) << after->objectName().toStdString();
    EXPECT_EQ(after->window(), form.get());
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(grid->Row(), 50);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(editor()->text(), "7");
    QTest::keyClick(editor(), Qt::Key_Home, Qt::ControlModifier);
    typeAndTab(QString(), Qt::Key_Backtab);
    EXPECT_FALSE(grid->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CurveFit, FailedSaveIsReportedAndTheDialogStaysOpen) {
    open();
    typePoints({{"10", "1"}, {"20", "3"}});
    const QString unwritable = dir.filePath("no-such-folder/points.txt");
    messages.queueAnswer(kaw::platform::AnswerYes);
    dialogs.queuePath(unwritable);
    click(form->BTN_OK);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().text.startsWith("The raw data could not be saved to " + unwritable));
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(kaw::shell::GLOBAL.DialogResult, -2);
    EXPECT_FALSE(QFile::exists(unwritable));
    // Cancel in the question, or in the file dialog, keeps it open too; No closes without a file.
    messages.queueAnswer(kaw::platform::AnswerCancel);
    click(form->BTN_OK);
    messages.queueAnswer(kaw::platform::AnswerYes);
    dialogs.queueCancel();
    click(form->BTN_OK);
    EXPECT_TRUE(form->isVisible());
    messages.queueAnswer(kaw::platform::AnswerNo);
    click(form->BTN_OK);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(kaw::shell::GLOBAL.DialogResult, 0);
    EXPECT_EQ(form->Result().Reference(), "");
    EXPECT_EQ(form->GRD_Data->Text(2, 2), "3");
}

TEST_F(CurveFit, OrderFollowsThePoints) {
    open();
    // Two points with order 2: a line at order 1, and its graph.
    typePoints({{"10", "1"}, {"20", "3"}});
    chooseOrder(2);
    WhenModal graph("CPSU_FluidGraphForm", CloseGraph);
    click(form->BTN_FitCurve);
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(form->CMB_CurveOrder->currentText(), "1");
    EXPECT_NEAR(constantValue(0), -1, 1e-4);
    EXPECT_NEAR(constantValue(1), 0.2, 1e-5);
    for (int k = 2; k < 5; ++k) {
        EXPECT_EQ(constant(k), "");
        EXPECT_FALSE(form->TXT_Constants[k]->isEnabled());
    }
    // Order 0: the mean, no graph. Row 4 is past the empty row 3, so it is not a point.
    form->GRD_Data->SetText(4, 1, "40");
    form->GRD_Data->SetText(4, 2, "100");
    chooseOrder(0);
    click(form->BTN_FitCurve);
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(constant(0), "2.0000E+00");
    EXPECT_EQ(constant(1), "");
    // One point: refused, every box empty.
    form->GRD_Data->SetText(2, 1, "");
    click(form->BTN_FitCurve);
    EXPECT_EQ(messages.last().text, "At least two data points are required to perform a curve fit.");
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(constant(0), "");
    // Equal X values cannot be fitted by a line: refused with its reason, the dialog usable.
    form->GRD_Data->SetText(2, 1, "10");
    chooseOrder(1);
    const int before = messages.count();
    click(form->BTN_FitCurve);
    EXPECT_EQ(messages.count(), before + 1);
    EXPECT_EQ(constant(0), "");
    EXPECT_EQ(graph.count(), 1);
}

// A cell that holds no number a point can have is refused with a message naming its row, and
// no fit runs: through the editor (pasted over the cell's text, as no key can type the first two,
// then Fit Curve), whatever the entry.
TEST_F(CurveFit, CellsWithoutANumberStopTheFit) {
    for (const char* entry : {"abc", "3OO", "1e39"}) {
        SCOPED_TRACE(entry);
        open();
        typePoints({{"10", "1"}, {"20", "3"}, {"30", "5"}});
        clickCell(2, 2);
        editor()->selectAll();
        kaw::platform::SetClipboardText(entry);
        QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(form->GRD_Data->Text(2, 2), entry);
        messages.clear();
        WhenModal graph("CPSU_FluidGraphForm", CloseGraph);
        click(form->BTN_FitCurve);
        EXPECT_EQ(graph.count(), 0);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, QStringLiteral("The entry \"%1\" in row 2 is not a number that the table can "
                                                       "hold. Please enter a number between -3.4E+38 and 3.4E+38.")
                                            .arg(entry));
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(constant(k), "") << k;
        // The editor is back on the cell, its text selected for the mend.
        EXPECT_EQ(form->GRD_Data->Row(), 2);
        EXPECT_EQ(form->GRD_Data->Col(), 2);
        EXPECT_TRUE(editor()->hasFocus());
        EXPECT_EQ(editor()->selectedText(), entry);
        QTest::keyClicks(editor(), "3");
        click(form->BTN_FitCurve);
        EXPECT_EQ(graph.count(), 1);
        EXPECT_NEAR(constantValue(1), 0.2, 1e-5);  // the line through the mended points
    }
}

TEST_F(CurveFit, ImportsCommaBlankAndTabFilesXFirst) {
    struct Case {
        const char* name;
        int separator;
        bool skip;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"comma", 0, false, "300,1.0397\r\n350, 1.0412\r\n400 ,1.0441\r\n"},
        {"blank", 1, true, "T cp\r\n  300   1.0397\n 350 1.0412\n400 1.0441"},
        {"tab", 2, false, "300\t1.0397\r\n350\t1.0412\r\n400\t1.0441\r\n"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->GRD_Data->SetText(9, 1, "left over");
        const QString path = writeFile(QString::fromLatin1(c.name) + ".txt", c.bytes);
        form->CMB_SeparationType->SetListIndex(c.separator);
        form->CHK_IgnoreFirstLine->setChecked(c.skip);
        dialogs.queuePath(path);
        click(form->BTN_ImportFile);
        EXPECT_EQ(form->GRD_Data->Text(1, 1), "300");
        EXPECT_EQ(form->GRD_Data->Text(1, 2), "1.0397");
        EXPECT_EQ(form->GRD_Data->Text(3, 1), "400");
        EXPECT_EQ(form->GRD_Data->Text(3, 2), "1.0441");
        EXPECT_EQ(form->GRD_Data->Text(4, 1), "");
        EXPECT_EQ(form->GRD_Data->Text(9, 1), "");
        EXPECT_EQ(form->FileName(), path);
    }
    EXPECT_EQ(dialogs.fileRequests().last().title, "Import File");
    EXPECT_EQ(messages.count(), 0);
    // Looking at the points keeps them the file's; changing one makes them typed.
    const QString imported = form->FileName();
    clickCell(2, 2);
    clickCell(3, 1);
    EXPECT_EQ(form->FileName(), imported);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_EQ(form->GRD_Data->Text(3, 1), "40");
    EXPECT_EQ(form->FileName(), "");
    form->GRD_Data->SetText(3, 1, "400");
    // Cancelling the file dialog changes nothing.
    dialogs.queueCancel();
    click(form->BTN_ImportFile);
    EXPECT_EQ(form->GRD_Data->Text(3, 1), "400");
    // Y first, when the caller allows it: the first value of a line goes to the Y column.
    form->OPT_ImportFileOrder->Button(1)->setEnabled(true);
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(form->OPT_ImportFileOrder->Button(1)));
    form->CMB_SeparationType->SetListIndex(0);
    form->CHK_IgnoreFirstLine->setChecked(false);
    dialogs.queuePath(writeFile("yfirst.csv", "1.0397,300\r\n"));
    click(form->BTN_ImportFile);
    EXPECT_EQ(form->GRD_Data->Text(1, 1), "300");
    EXPECT_EQ(form->GRD_Data->Text(1, 2), "1.0397");
    EXPECT_EQ(form->Result().Reference(), "100" + form->FileName());
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(form->OPT_ImportFileOrder->Button(0)));
    form->CMB_SeparationType->SetListIndex(2);
    dialogs.queuePath(dir.filePath("tab.txt"));
    click(form->BTN_ImportFile);
    // The whole file read: OK asks nothing and hands back the file with its format.
    click(form->BTN_OK);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(form->Result().Reference(), "020" + form->FileName());
}

TEST_F(CurveFit, SixtyLineFileGivesFiftyRowsAndTheMessage) {
    QByteArray bytes;
    for (int i = 1; i <= 60; ++i) bytes += QByteArray::number(i * 10) + "," + QByteArray::number(i) + "\r\n";
    const QString path = writeFile("sixty.csv", bytes);
    open();
    dialogs.queuePath(path);
    click(form->BTN_ImportFile);
    EXPECT_EQ(form->GRD_Data->Text(50, 1), "500");
    EXPECT_EQ(form->GRD_Data->Text(50, 2), "50");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(messages.last().text,
              "Maximum number of values in import file is 50. The first 50 were entered into the spreadsheet, and the "
              "rest were ignored.");
    // The points no longer stand for the file: OK offers to save them.
    EXPECT_EQ(form->FileName(), "");
    messages.queueAnswer(kaw::platform::AnswerCancel);
    click(form->BTN_OK);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CurveFit, ImportedPointsFitInACommaLocale) {
    kaw::shell::testing::CommaLocale german;
    const QString path = writeFile("line.txt", "100,2.5\r\n200,4.5\r\n");
    open();
    dialogs.queuePath(path);
    click(form->BTN_ImportFile);
    EXPECT_EQ(form->GRD_Data->Text(1, 2), "2,5");  // as a person here would type it
    chooseOrder(0);
    click(form->BTN_FitCurve);
    EXPECT_EQ(constant(0), "3,5000E+00");
}

TEST_F(CurveFit, CancelCloseBoxAndHelp) {
    open();
    kaw::platform::testing::HelpRecorder help;
    click(form->BTN_Help);
    ASSERT_EQ(help.requests().size(), 1);
    EXPECT_EQ(help.requests()[0].second, 41);
    click(form->BTN_Cancel);
    EXPECT_EQ(kaw::shell::GLOBAL.DialogResult, -1);
    EXPECT_EQ(form->LBL_Cancel->text(), "-1");
    open();
    form->close();
    EXPECT_EQ(kaw::shell::GLOBAL.DialogResult, -1);
    EXPECT_FALSE(form->isVisible());
    // An empty grid asks nothing on OK.
    open();
    click(form->BTN_OK);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(kaw::shell::GLOBAL.DialogResult, 0);
}

TEST_F(CurveFit, OpenerReturnsTheResult) {
    CurveFitRequest request = Nitrogen();
    request.points.X[1] = "300";
    request.points.Y[1] = "1.0397";
    request.rawDataFile = "/data/n2.txt";
    request.format.separator = 1;
    WhenModal dialog("CPSU_CurveFitForm", [](QWidget* window) {
        QTest::mouseClick(window->findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    });
    CurveFitResult result;
    EXPECT_EQ(RunCurveFitDialog(request, result, nullptr), 0);
    EXPECT_EQ(dialog.count(), 1);
    EXPECT_EQ(result.Reference(), "010/data/n2.txt");
    EXPECT_EQ(messages.count(), 0);
}

TEST(FluidGraph, PrintsTheImageAloneWhenNoLineIsFilled) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("empty.pdf");
    kaw::platform::SetPdfOutput(kaw::platform::CurrentPrinter(), pdf);
    CPSU_FluidGraphForm form;
    FluidGraphRequest request;
    request.points = {{300, 1.0}, {400, 2.0}};
    form.Fill(request);
    EXPECT_EQ(form.windowTitle(), "Graph Parameter");
    form.show();
    QTest::mouseClick(form.BTN_Print, Qt::LeftButton);
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 1);
}

TEST(FluidGraph, PrintsTheFilledLinesOneAfterTheOtherAfterTheImage) {
    CPSU_FluidGraphForm form;
    FluidGraphRequest request;
    request.textLines[0] = "Test Nitrogen";
    request.textLines[2] = "cp = a + bT";
    request.textLines[4] = "b: 1.0000E-04";
    form.Fill(request);
    kaw::platform::LinePrinter out;  // records what it prints
    form.PrintGraph(out);
    QStringList texts;
    int firstRow = 0;
    for (const auto& entry : out.Record()) {
        if (entry.kind != kaw::platform::LinePrinter::Entry::Kind::Text) continue;
        if (texts.isEmpty()) firstRow = entry.row;
        EXPECT_EQ(entry.page, 2);
        EXPECT_EQ(entry.row, firstRow + texts.size());  // no gaps for the empty lines
        EXPECT_EQ(entry.fontSize, 10);
        texts << entry.text;
    }
    EXPECT_GT(firstRow, 1);  // half an inch down
    EXPECT_EQ(texts, QStringList({"Test Nitrogen", "cp = a + bT", "b: 1.0000E-04"}));
    EXPECT_EQ(out.Record().first().kind, kaw::platform::LinePrinter::Entry::Kind::Image);
    EXPECT_EQ(out.Record().last().kind, kaw::platform::LinePrinter::Entry::Kind::EndDoc);
}

TEST(FluidGraph, APrintThatFailsIsReported) {
    MessageRecorder messages;
    kaw::platform::SetPdfOutput(kaw::platform::CurrentPrinter(), "/no/such/folder/graph.pdf");
    CPSU_FluidGraphForm form;
    form.show();
    QTest::mouseClick(form.BTN_Print, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The graph could not be printed: "));
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
}

class RawDataViewer : public ::testing::Test {
protected:
    // Opens the viewer through its opener and reads it while it is up.
    void view(const QString& reference, std::function<void(CPSU_RawDataViewForm*)> check) {
        RawDataViewRequest request{reference, "Specific Heat Raw Data Filename", "deg. K", "cp", "kJ/kg-K"};
        WhenModal viewer("CPSU_RawDataViewForm", [&](QWidget* window) {
            check(static_cast<CPSU_RawDataViewForm*>(window));
            QTest::mouseClick(window->findChild<QPushButton*>("BTN_Close"), Qt::LeftButton);
        });
        ShowRawDataViewer(request, nullptr);
        EXPECT_EQ(viewer.count(), 1);
    }
    QString writeFile(const QByteArray& bytes) { return WriteFile(dir, "raw.txt", bytes); }
    QTemporaryDir dir;
    MessageRecorder messages;
};

TEST_F(RawDataViewer, EmptyReferenceFindsNoRawData) {
    ShowRawDataViewer({}, nullptr);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "No raw data was found.");
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Information);
}

TEST_F(RawDataViewer, ShowsTheFileUnderItsHeadings) {
    QByteArray bytes = " \r\n";
    for (int i = 0; i < 15; ++i)
        bytes += " " + QByteArray::number(300 + 50 * i) + " , " + QByteArray::number(kNitrogenCp[i]) + " \r\n";
    const QString path = writeFile(bytes);
    view("001" + path, [&](CPSU_RawDataViewForm* v) {
        EXPECT_EQ(v->LBL_FileHeader->text(), "Specific Heat Raw Data Filename");
        EXPECT_EQ(v->LBL_FileName->text(), path);
        EXPECT_EQ(v->GRD_Data->Text(0, 1), "T\r\n(deg. K)");
        EXPECT_EQ(v->GRD_Data->Text(0, 2), "cp\r\n(kJ/kg-K)");
        EXPECT_EQ(v->GRD_Data->Text(1, 1), "300");
        EXPECT_EQ(v->GRD_Data->Text(15, 2), "1.167");
        EXPECT_EQ(v->GRD_Data->Text(16, 1), "");
        EXPECT_EQ(v->findChild<QLineEdit*>("TXT_GridInput"), nullptr);
        SaveScreenshot(v, "cpsu_raw_data_viewer");
    });
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(RawDataViewer, StopsAtFiftyRowsAnEmptyLineOrAMissingFile) {
    QByteArray sixty;
    for (int i = 1; i <= 60; ++i) sixty += QByteArray::number(i) + "," + QByteArray::number(i * 2) + "\r\n";
    view("000" + writeFile(sixty), [](CPSU_RawDataViewForm* v) { EXPECT_EQ(v->GRD_Data->Text(50, 1), "50"); });
    view("000" + writeFile("1,2\r\n3,4\r\n5,6\r\n\r\n7,8\r\n"), [](CPSU_RawDataViewForm* v) {
        EXPECT_EQ(v->GRD_Data->Text(3, 1), "5");
        EXPECT_EQ(v->GRD_Data->Text(4, 1), "");
    });
    view("000" + dir.filePath("gone.txt"), [](CPSU_RawDataViewForm* v) {
        EXPECT_EQ(v->GRD_Data->Text(1, 1), "");
        EXPECT_EQ(v->GRD_Data->Text(50, 0), "50");
    });
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace

// No printer configured: Print Graph opens the print dialog, which prints to a PDF file; a
// cancel prints nothing and says nothing.
TEST(FluidGraph, WithNoPrinterPrintGraphAsksTheDialog) {
    CPSU_FluidGraphForm form;
    FluidGraphRequest request;
    request.points = {{300, 1.0}, {400, 2.0}};
    request.textLines[0] = "Test Nitrogen";
    form.Fill(request);
    form.show();
    const auto print = kaw::platform::testing::PressPrintWithoutPrinter([&] { QTest::mouseClick(form.BTN_Print, Qt::LeftButton); });
    EXPECT_EQ(print.dialogs.size(), 2);
    EXPECT_EQ(print.pages, 2);  // the graph's image, then its lines
    EXPECT_TRUE(print.messages.isEmpty());
    EXPECT_TRUE(print.messagesAfterCancel.isEmpty());
    EXPECT_FALSE(print.printedAfterCancel);
}
