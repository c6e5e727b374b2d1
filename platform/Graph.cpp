#include "platform/Graph.h"

#include "platform/AtomicSave.h"
#include "platform/GifEncoder.h"
#include "platform/LinePrinter.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kaw::platform {

namespace {

// A range of one value (or none) is widened so that the axis can be drawn.
void WidenIfEmpty(double& low, double& high) {
    if (high > low) return;
    const double half = low == 0 ? 1.0 : std::abs(low) * 0.1;
    low -= half;
    high += half;
}

}  // namespace

Graph::Graph(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart();
    chart_->legend()->hide();
    chart_->setMargins(QMargins(4, 4, 4, 4));
    xAxis_ = new QValueAxis(chart_);
    yAxis_ = new QValueAxis(chart_);
    xAxis_->setLabelFormat(QStringLiteral("%g"));
    yAxis_->setLabelFormat(QStringLiteral("%g"));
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
