// The x-y chart: series, axes and scaling, image files read back by independent decoders, the
// atomic save's failure, printing.
#include "platform/Graph.h"
#include "platform/LinePrinter.h"
#include "platform/Printing.h"
#include "platform/testing/PdfPages.h"

#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cmath>
#include <functional>
#include <vector>
#include <cstring>

using namespace kaw::platform;
using Format = Graph::ImageFormat;

namespace {

QList<QPointF> Curve(int count, double scale) {
    QList<QPointF> points;
    for (int i = 1; i <= count; ++i) points.append({i * 1000.0, scale * std::sqrt(i)});
    return points;
}

QValueAxis* AxisOf(Graph& graph, Qt::Orientation orientation) {
    auto* view = graph.findChild<QChartView*>("GraphView");
    return qobject_cast<QValueAxis*>(view->chart()->axes(orientation).value(0));
}

// The decoded size of GIF bytes, read with giflib.
struct GifReadState {
    const QByteArray* bytes;
    int offset;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* state = static_cast<GifReadState*>(gif->UserData);
    const int n = std::min<int>(length, static_cast<int>(state->bytes->size()) - state->offset);
    std::memcpy(out, state->bytes->constData() + state->offset, n);
    state->offset += n;
    return n;
}

// How far two pictures of a chart agree: the share of inked pixels (grey below 160) that are
// inked in both, among those inked in either.
double InkAgreement(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 0;
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = qGray(a.pixel(x, y)) < 160, inkB = qGray(b.pixel(x, y)) < 160;
            both += inkA && inkB;
            either += inkA || inkB;
        }
    return either == 0 ? 0 : double(both) / either;
}

TEST(Graph, SeriesKeepTheirPointsAndStyles) {
    Graph graph;
    graph.SetTitle("Horizontal Tube  h(Btu/hr-ft2-F)");
    graph.SetXAxisTitle("Re");
    graph.SetYAxisTitle("h");
    graph.SetSeries(0, Curve(100, 10));
    QList<QPointF> marker(97, QPointF(0, 0));
    marker << QPointF(5e4, 0) << QPointF(5e4, 70) << QPointF(0, 70);
    graph.SetSeries(1, marker);
    EXPECT_EQ(graph.SeriesCount(), 2);
    EXPECT_EQ(graph.SeriesPoints(0).size(), 100);
    EXPECT_EQ(graph.SeriesPoints(1).mid(97), (QList<QPointF>{{5e4, 0}, {5e4, 70}, {0, 70}}));
    EXPECT_EQ(graph.Title(), "Horizontal Tube  h(Btu/hr-ft2-F)");
    EXPECT_EQ(graph.XAxisTitle(), "Re");
    EXPECT_EQ(graph.YAxisTitle(), "h");
    graph.SetSeries(1, Curve(15, 1), Graph::SeriesStyle::Points);
    EXPECT_EQ(graph.Style(1), Graph::SeriesStyle::Points);
    EXPECT_EQ(graph.SeriesPoints(1).size(), 15);
    graph.SetSeries(3, Curve(2, 1));  // series 2 comes empty
    EXPECT_EQ(graph.SeriesCount(), 4);
    EXPECT_TRUE(graph.SeriesPoints(2).isEmpty());
    graph.ClearSeries();
    EXPECT_EQ(graph.SeriesCount(), 0);
}

TEST(Graph, YScaleAutomaticManualAndOrigin) {
    Graph graph;
    graph.SetSeries(0, {{300, 1.0397}, {650, 1.0859}, {1000, 1.1670}});
    // Automatic, origin included (the style the graph opens with).
    EXPECT_EQ(graph.CurrentYAxisStyle(), Graph::YAxisStyle::IncludeOrigin);
    EXPECT_LE(graph.YMinimum(), 0);
    EXPECT_GE(graph.YMaximum(), 1.1670);
    // Fitted to the data: the axis starts near the smallest value.
    graph.SetYAxisStyle(Graph::YAxisStyle::FitData);
    EXPECT_GT(graph.YMinimum(), 0.5);
    EXPECT_LE(graph.YMinimum(), 1.0397);
    EXPECT_GE(graph.YMaximum(), 1.1670);
    // Manual: exactly the given range in the given number of intervals.
    graph.SetManualYScale(2.5, 0.5, 2);
    EXPECT_TRUE(graph.IsYScaleManual());
    EXPECT_DOUBLE_EQ(graph.YMinimum(), 0.5);
    EXPECT_DOUBLE_EQ(graph.YMaximum(), 2.5);
    EXPECT_EQ(graph.YTicCount(), 2);
    EXPECT_EQ(AxisOf(graph, Qt::Vertical)->tickCount(), 3);
    graph.SetAutoYScale();
    EXPECT_FALSE(graph.IsYScaleManual());
    EXPECT_GT(graph.YMinimum(), 0.5);
}

TEST(Graph, XRangeGivenOrFitted) {
    Graph graph;
    graph.SetSeries(0, {{10, 1}, {20, 2}, {30, 3}}, Graph::SeriesStyle::Points);
    graph.SetXRange(0, 30);
    EXPECT_DOUBLE_EQ(graph.XMinimum(), 0);
    EXPECT_DOUBLE_EQ(graph.XMaximum(), 30);
    graph.SetXRange(0, 0);  // nothing positive: still a drawable axis around 0
    EXPECT_LT(graph.XMinimum(), graph.XMaximum());
    EXPECT_LE(graph.XMinimum(), 0);
    EXPECT_GE(graph.XMaximum(), 0);
    graph.SetAutoXRange();
    EXPECT_LE(graph.XMinimum(), 10);
    EXPECT_GE(graph.XMaximum(), 30);
}

// The tick labels a user sees on the axis, from its low end to its high end; each must stand at
// its tick (centred on it, within a pixel) and whole within the chart.
QStringList TickLabelsShown(Graph& graph, Qt::Orientation orientation) {
    graph.resize(640, 480);
    graph.show();
    QCoreApplication::processEvents();
    auto* view = graph.findChild<QChartView*>("GraphView");
    const QRectF plot = view->chart()->plotArea();
    QList<std::pair<double, QGraphicsTextItem*>> labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
        const QPointF centre = text->mapToScene(text->boundingRect().center());
        // Left of the plot and along it: the y axis's; below it and along it: the x axis's.
        const bool left = centre.x() < plot.left() - 0.5, below = centre.y() > plot.bottom() + 0.5;
        if (orientation == Qt::Vertical && left && !below) labels.append({-centre.y(), text});
        if (orientation == Qt::Horizontal && below && !left) labels.append({centre.x(), text});
    }
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    const QRectF whole(QPointF(0, 0), QSizeF(view->size()));
    for (const auto& [at, text] : labels) {
        out << text->toPlainText();
        const double value = text->toPlainText().toDouble();
        const QPointF tick =
            view->chart()->mapToPosition(orientation == Qt::Vertical ? QPointF(0, value) : QPointF(value, 0));
        const QRectF box = text->mapRectToScene(text->boundingRect());
        EXPECT_NEAR(orientation == Qt::Vertical ? box.center().y() : box.center().x(),
                    orientation == Qt::Vertical ? tick.y() : tick.x(), 1.0)
            << qPrintable(text->toPlainText()) << " stands off its tick";
        EXPECT_TRUE(whole.contains(box)) << qPrintable(text->toPlainText()) << " is cut off by the chart's edge";
    }
    return out;
}

// Each tick is written as the value it stands for. Summed from the axis's low end by the step,
// the zero of an axis from -0.03 by 0.01 was 6.93889e-18 and %g wrote it so; a manual scale (the
// heat-transfer graph's) from -0.1 to 0.2 in 3 the same (1.38778e-17). Ticks that are no multiple of the
// step keep the low end's digits; ticks that six digits write alike get the digits that tell
// them apart.
TEST(Graph, TicksAreWrittenAsTheValuesTheyStandFor) {
    struct Row {
        const char* what;
        std::function<void(Graph&)> set;
        Qt::Orientation axis;
        QStringList labels;
    };
    const std::vector<Row> rows = {
        {"fitted to points from -0.021 to 0.012",
         [](Graph& g) {
             g.SetYAxisStyle(Graph::YAxisStyle::FitData);
             g.SetSeries(0, {{0, -0.021}, {1, 0.012}});
         },
         Qt::Vertical, {"-0.03", "-0.02", "-0.01", "0", "0.01", "0.02"}},
        {"manual, -0.1 to 0.2 in 3",
         [](Graph& g) {
             g.SetSeries(0, {{0, -0.05}, {1, 0.15}});
             g.SetManualYScale(0.2, -0.1, 3);
         },
         Qt::Vertical, {"-0.1", "0", "0.1", "0.2"}},
        {"manual, 0.25 to 2.25 in 2",
         [](Graph& g) {
             g.SetSeries(0, {{0, 1}, {1, 2}});
             g.SetManualYScale(2.25, 0.25, 2);
         },
         Qt::Vertical, {"0.25", "1.25", "2.25"}},
        {"manual, 1000000 to 1000002 in 4",
         [](Graph& g) {
             g.SetSeries(0, {{0, 1000000.5}, {1, 1000001.5}});
             g.SetManualYScale(1000002, 1000000, 4);
         },
         Qt::Vertical, {"1000000", "1000000.5", "1000001", "1000001.5", "1000002"}},
        // The curve fit's x axis: 0 to the largest X, in the thirds the points' own scale left.
        {"x from 0 to the largest X, 1234.4",
         [](Graph& g) {
             g.SetSeries(0, {{100, 1}, {1234.4, 2}}, Graph::SeriesStyle::Points);
             g.SetXRange(0, 1234.4);
         },
         Qt::Horizontal, {"0", "411.467", "822.933", "1234.4"}},
        {"x fitted to points from -3 to 1.7",
         [](Graph& g) { g.SetSeries(0, {{-3, 1}, {1.7, 2}}); },
         Qt::Horizontal, {"-3", "-2", "-1", "0", "1", "2"}},
    };
    for (const Row& row : rows) {
        Graph graph;
        row.set(graph);
        EXPECT_EQ(TickLabelsShown(graph, row.axis), row.labels) << row.what;
    }
}

TEST(Graph, FormatFollowsTheExtensionWhateverItsCase) {
    struct Row {
        const char* name;
        std::optional<Format> format;
    };
    const Row rows[] = {{"htgraph.svg", Format::Svg}, {"C.SVG", Format::Svg}, {"curve.bmp", Format::Bmp},
                        {"curve.JPG", Format::Jpeg}, {"curve.jpeg", Format::Jpeg}, {"a/b.GiF", Format::Gif},
                        {"curve.wmf", std::nullopt}, {"htgraph", std::nullopt}};
    for (const Row& row : rows) EXPECT_EQ(Graph::FormatFromFileName(row.name), row.format) << row.name;
}

TEST(Graph, ImageFilesLoadBackWithIndependentReaders) {
    QTemporaryDir dir;
    Graph graph;
    graph.resize(500, 350);
    graph.SetTitle("ASME Nozzle  Radius Taps");
    graph.SetXAxisTitle("hw (psid)");
    graph.SetYAxisTitle("qm (lbm/hr)");
    graph.SetSeries(0, Curve(31, 5e4));
    // The same chart on the screen, as the reference of what the files must show.
    Graph shown;
    shown.resize(500, 350);
    shown.SetTitle(graph.Title());
    shown.SetXAxisTitle(graph.XAxisTitle());
    shown.SetYAxisTitle(graph.YAxisTitle());
    shown.SetSeries(0, graph.SeriesPoints(0));

    if (const QString shots = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !shots.isEmpty())
        graph.RenderImage().save(QDir(shots).filePath("platform_graph.png"));

    const QString svg = dir.filePath("htgraph.svg");
    ASSERT_EQ(graph.SaveImage(svg, Format::Svg), "");
    {
        QFile drawing(svg);
        ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
        EXPECT_FALSE(drawing.readAll().contains("<image"));  // a drawing, not a bitmap in a wrapper
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 500, 350));
        EXPECT_NEAR(renderer.defaultSize().width(), 500, 1);  // the size is stored in millimetres
        // Drawn back, the SVG shows the chart as the window does.
        QImage drawn(500, 350, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        shown.show();
        QCoreApplication::processEvents();
        const double agreement = InkAgreement(drawn, shown.grab().toImage());
        EXPECT_GT(agreement, 0.2);  // about 0.35 (antialiasing); a chart laid out wrong gives 0.01
    }

    for (const char* name : {"curve.bmp", "curve.jpg"}) {
        const QString path = dir.filePath(name);
        const auto format = Graph::FormatFromFileName(path);
        ASSERT_TRUE(format);
        ASSERT_EQ(graph.SaveImage(path, *format), "") << name;
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(500, 350)) << name;
        EXPECT_GT(InkAgreement(image, shown.grab().toImage()), 0.9) << name;  // the chart as shown
    }

    const QString gifPath = dir.filePath("curve.gif");
    ASSERT_EQ(graph.SaveImage(gifPath, Format::Gif), "");
    QFile file(gifPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray gifBytes = file.readAll();
    EXPECT_TRUE(gifBytes.startsWith("GIF89a"));
    GifReadState state{&gifBytes, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&state, ReadGifBytes, &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 500);
    EXPECT_EQ(gif->SHeight, 350);
    EXPECT_EQ(gif->ImageCount, 1);
    DGifCloseFile(gif, &error);
    const QImage decoded(gifPath);
    ASSERT_EQ(decoded.size(), QSize(500, 350));
    EXPECT_GT(InkAgreement(decoded, shown.grab().toImage()), 0.8);  // 256 colours
}

TEST(Graph, AFailedSaveIsReportedAndWritesNothing) {
    QTemporaryDir dir;
    Graph graph;
    graph.SetSeries(0, Curve(10, 1));
    const QString path = QDir(dir.path()).filePath("no such folder/htgraph.svg");
    EXPECT_NE(graph.SaveImage(path, Format::Svg), "");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(Graph, PrintsAPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("graph.pdf");
    QPrinter device;
    SetPdfOutput(device, pdf);
    Graph graph;
    graph.SetSeries(0, Curve(100, 10));
    {
        LinePrinter printer(device);
        printer.SetFontSize(8.25);
        graph.PrintChart(printer);
        EXPECT_EQ(printer.Record().back().kind, LinePrinter::Entry::Kind::Image);
        printer.EndDoc();
    }
    EXPECT_EQ(kaw::platform::testing::PdfPageCount(pdf), 1);
}

}  // namespace
