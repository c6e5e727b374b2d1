#include "platform/Graph.h"

#include "platform/AtomicSave.h"
#include "platform/GifEncoder.h"
#include "platform/LinePrinter.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSet>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kaw::platform {

namespace {

constexpr int kChartMargin = 4;  // pixels round the chart, besides the room of the end labels

// A range of one value (or none) is widened so that the axis can be drawn.
void WidenIfEmpty(double& low, double& high) {
    if (high > low) return;
    const double half = low == 0 ? 1.0 : std::abs(low) * 0.1;
    low -= half;
    high += half;
}

// The ticks' labels of an axis from low to high with `ticks` ticks, each the value it stands for:
// low + i * step held to six significant digits of the step, so a tick that the sum puts a
// rounding error away from a round value (0 from -0.03 by 0.01) is written as that value. They
// are written as %g does, with more digits where six would make two ticks read alike.
QStringList TickLabels(double low, double high, int ticks) {
    if (ticks < 2 || !(high > low)) return {};
    const double step = (high - low) / (ticks - 1);
    if (!std::isfinite(step) || step <= 0) return {};
    const int place = static_cast<int>(std::floor(std::log10(step))) - 5;  // the last of six digits
    const double unit = std::pow(10.0, std::abs(place));
    QList<double> values;
    for (int i = 0; i < ticks; ++i) {
        const double tick = low + i * (high - low) / (ticks - 1);
        // A whole number of the digit's units, then the decimal it is (an exact power of ten
        // divides to the nearest double).
        const double units = std::round(place < 0 ? tick * unit : tick / unit);
        values << (units == 0 ? 0.0 : place < 0 ? units / unit : units * unit);
    }
    QStringList labels;
    for (int digits = 6; digits <= 15; ++digits) {
        labels.clear();
        for (const double v : values) labels << QString::asprintf("%.*g", digits, v);
        if (QSet<QString>(labels.begin(), labels.end()).size() == labels.size()) break;
    }
    return labels;
}

// Writes the labels of the axis's ticks over its range (TickLabels): each is the upper end of a
// category, the first standing at the axis's start.
void LabelTicks(QCategoryAxis* axis) {
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    const double low = axis->min(), high = axis->max();
    const int ticks = axis->tickCount();
    const QStringList labels = TickLabels(low, high, ticks);
    axis->setStartValue(low);
    for (int i = 0; i < labels.size(); ++i) axis->append(labels[i], low + i * (high - low) / (ticks - 1));
}

}  // namespace

Graph::Graph(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart();
    chart_->legend()->hide();
    chart_->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
    // Value axes whose tick labels the graph writes itself (TickLabels), at the ticks' values.
    xAxis_ = new QCategoryAxis(chart_);
    yAxis_ = new QCategoryAxis(chart_);
    for (QCategoryAxis* axis : {xAxis_, yAxis_}) axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    view_ = new QChartView(chart_, this);  // owns the chart
    view_->setObjectName(QStringLiteral("GraphView"));
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(640, 480);
    Rescale();
}

Graph::~Graph() = default;

void Graph::SetTitle(const QString& title) { chart_->setTitle(title); }
QString Graph::Title() const { return chart_->title(); }
void Graph::SetXAxisTitle(const QString& title) { xAxis_->setTitleText(title); }
QString Graph::XAxisTitle() const { return xAxis_->titleText(); }
void Graph::SetYAxisTitle(const QString& title) { yAxis_->setTitleText(title); }
QString Graph::YAxisTitle() const { return yAxis_->titleText(); }

void Graph::SetSeries(int index, const QList<QPointF>& points, SeriesStyle style) {
    if (index < 0) return;
    while (series_.size() <= index) {
        series_.append(nullptr);
        styles_.append(SeriesStyle::Line);
    }
    QXYSeries* series = series_[index];
    if (!series || styles_[index] != style) {
        if (series) {
            chart_->removeSeries(series);
            delete series;
        }
        if (style == SeriesStyle::Points) {
            auto* scatter = new QScatterSeries();
            scatter->setMarkerSize(7);
            series = scatter;
        } else {
            series = new QLineSeries();
        }
        chart_->addSeries(series);
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
        series_[index] = series;
        styles_[index] = style;
    }
    series->replace(points);
    Rescale();
}

void Graph::ClearSeries() {
    for (QXYSeries* series : series_) {
        if (!series) continue;
        chart_->removeSeries(series);
        delete series;
    }
    series_.clear();
    styles_.clear();
    Rescale();
}

int Graph::SeriesCount() const { return static_cast<int>(series_.size()); }

QList<QPointF> Graph::SeriesPoints(int index) const {
    if (index < 0 || index >= series_.size() || !series_[index]) return {};
    return series_[index]->points();
}

Graph::SeriesStyle Graph::Style(int index) const {
    return index >= 0 && index < styles_.size() ? styles_[index] : SeriesStyle::Line;
}

void Graph::SetXRange(double minimum, double maximum) {
    manualX_ = true;
    xMin_ = std::min(minimum, maximum);
    xMax_ = std::max(minimum, maximum);
    Rescale();
}

void Graph::SetAutoXRange() {
    manualX_ = false;
    Rescale();
}

void Graph::SetAutoYScale() {
    manualY_ = false;
    Rescale();
}

void Graph::SetManualYScale(double maximum, double minimum, int ticCount) {
    manualY_ = true;
    yMin_ = std::min(minimum, maximum);
    yMax_ = std::max(minimum, maximum);
    ticCount_ = std::max(1, ticCount);
    Rescale();
}

void Graph::SetYAxisStyle(YAxisStyle style) {
    yStyle_ = style;
    Rescale();
}

double Graph::XMinimum() const { return xAxis_->min(); }
double Graph::XMaximum() const { return xAxis_->max(); }
double Graph::YMinimum() const { return yAxis_->min(); }
double Graph::YMaximum() const { return yAxis_->max(); }

void Graph::Rescale() {
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow;
    double yLow = xLow, yHigh = -xLow;
    for (const QXYSeries* series : series_) {
        if (!series) continue;
        for (const QPointF& p : series->points()) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
            xLow = std::min(xLow, p.x());
            xHigh = std::max(xHigh, p.x());
            yLow = std::min(yLow, p.y());
            yHigh = std::max(yHigh, p.y());
        }
    }
    if (xLow > xHigh) xLow = xHigh = yLow = yHigh = 0;

    if (manualX_) {
        double low = xMin_, high = xMax_;
        WidenIfEmpty(low, high);
        xAxis_->setRange(low, high);
    } else {
        WidenIfEmpty(xLow, xHigh);
        xAxis_->setTickCount(5);
        xAxis_->setRange(xLow, xHigh);
        xAxis_->applyNiceNumbers();
    }

    if (manualY_) {
        double low = yMin_, high = yMax_;
        WidenIfEmpty(low, high);
        yAxis_->setRange(low, high);
        yAxis_->setTickCount(ticCount_ + 1);
    } else {
        if (yStyle_ == YAxisStyle::IncludeOrigin) {
            yLow = std::min(yLow, 0.0);
            yHigh = std::max(yHigh, 0.0);
        }
        WidenIfEmpty(yLow, yHigh);
        yAxis_->setTickCount(5);
        yAxis_->setRange(yLow, yHigh);
        yAxis_->applyNiceNumbers();
    }
    LabelTicks(xAxis_);
    LabelTicks(yAxis_);
    // A label stands centred on its tick: the last one of the x axis reaches half its width past
    // the plot's right edge, the top one of the y axis half its height above the plot. The chart
    // keeps that room (a category axis asks the layout for none along its length).
    const QStringList xLabels = xAxis_->categoriesLabels(), yLabels = yAxis_->categoriesLabels();
    const QFontMetricsF xMetrics(xAxis_->labelsFont()), yMetrics(yAxis_->labelsFont());
    const int right =
        xLabels.isEmpty() ? 0 : static_cast<int>(std::ceil(xMetrics.horizontalAdvance(xLabels.back()) / 2));
    const int top = yLabels.isEmpty() ? 0 : static_cast<int>(std::ceil(yMetrics.height() / 2));
    chart_->setMargins(QMargins(kChartMargin, kChartMargin + top, kChartMargin + right, kChartMargin));
}

void Graph::SyncViewGeometry() {
    // A graph that has not been shown has not laid out its view and chart yet. Rendering the view
    // to a pixmap delivers the pending resize and lays the chart out; rendering to an SVG or a
    // printer painter does not, so that is done first.
    if (isVisible()) return;
    if (view_->geometry() != rect()) view_->setGeometry(rect());
    if (chart_->size().toSize() != view_->size()) view_->grab();
}

QImage Graph::RenderImage() {
    SyncViewGeometry();
    return view_->grab().toImage();
}

void Graph::PrintChart(LinePrinter& printer) {
    SyncViewGeometry();
    printer.PrintWindowImage(*view_);
}

std::optional<Graph::ImageFormat> Graph::FormatFromFileName(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("svg")) return ImageFormat::Svg;
    if (extension == QLatin1String("bmp")) return ImageFormat::Bmp;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return ImageFormat::Jpeg;
    if (extension == QLatin1String("gif")) return ImageFormat::Gif;
    return std::nullopt;
}

QByteArray Graph::EncodeImage(ImageFormat format) {
    QByteArray bytes;
    if (format == ImageFormat::Svg) {
        SyncViewGeometry();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(view_->size());
        // The size goes into the file in millimetres; SVG readers take 90 pixels to the inch.
        svg.setResolution(90);
        svg.setViewBox(QRect(QPoint(0, 0), view_->size()));
        svg.setTitle(chart_->title());
        QPainter painter;
        if (!painter.begin(&svg)) return {};
        view_->render(&painter);
        painter.end();
        return bytes;
    }
    const QImage image = RenderImage();
    if (format == ImageFormat::Gif) return EncodeGif(image);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format == ImageFormat::Bmp ? "BMP" : "JPG", format == ImageFormat::Jpeg ? 90 : -1))
        return {};
    return bytes;
}

QString Graph::SaveImage(const QString& path, ImageFormat format) {
    const QByteArray bytes = EncodeImage(format);
    if (bytes.isEmpty()) return QStringLiteral("The image could not be encoded.");
    return SaveTextFileAtomically(path, bytes);
}

}  // namespace kaw::platform
