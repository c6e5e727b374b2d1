#pragma once
// The x-y chart of the windows, on Qt Charts: numbered series of points drawn as joined lines or
// unjoined points, a title and axis titles, an x range, automatic or manual y scaling with a
// number of tic marks, and the y-axis style that includes the origin or fits the data. Each tick
// is labelled with the value it stands for (0, not the rounding error of a sum of steps).
//
// The chart prints itself (on a LinePrinter, as the window image of the chart alone) and writes
// itself as an SVG drawing (the metafile of the original), a BMP or JPEG bitmap or a GIF89a
// image; every file goes through the one atomic save, and a failure is returned to the caller.
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QCategoryAxis;
class QXYSeries;

namespace kaw::platform {

class LinePrinter;

class Graph : public QWidget {
    Q_OBJECT
public:
    enum class SeriesStyle { Line, Points };
    enum class YAxisStyle { IncludeOrigin, FitData };
    enum class ImageFormat { Svg, Bmp, Jpeg, Gif };

    explicit Graph(QWidget* parent = nullptr);
    ~Graph() override;

    void SetTitle(const QString& title);
    QString Title() const;
    void SetXAxisTitle(const QString& title);
    QString XAxisTitle() const;
    void SetYAxisTitle(const QString& title);
    QString YAxisTitle() const;

    // Series are numbered from 0; setting series n creates the series before it (empty).
    void SetSeries(int index, const QList<QPointF>& points, SeriesStyle style = SeriesStyle::Line);
    void ClearSeries();
    int SeriesCount() const;
    QList<QPointF> SeriesPoints(int index) const;
    SeriesStyle Style(int index) const;

    // The x axis fits the data unless a range is given.
    void SetXRange(double minimum, double maximum);
    void SetAutoXRange();

    // Automatic y scaling fits the data (with the origin in the IncludeOrigin style); manual
    // scaling shows minimum to maximum divided into ticCount intervals (ticCount >= 1).
    void SetAutoYScale();
    void SetManualYScale(double maximum, double minimum, int ticCount);
    bool IsYScaleManual() const { return manualY_; }
    int YTicCount() const { return ticCount_; }
    void SetYAxisStyle(YAxisStyle style);
    YAxisStyle CurrentYAxisStyle() const { return yStyle_; }

    // The axes as drawn.
    double XMinimum() const;
    double XMaximum() const;
    double YMinimum() const;
    double YMaximum() const;

    // The chart as it is shown (at the widget's size), as an image.
    QImage RenderImage();
    // Prints the chart on a page of its own.
    void PrintChart(LinePrinter& printer);

    // The format a file name's extension names, whatever its case; none for another extension.
    static std::optional<ImageFormat> FormatFromFileName(const QString& path);
    // Writes the chart to path in the format. Returns "" when the file is in place, else the
    // cause; a failed save leaves no file behind (an existing one is kept as it was).
    QString SaveImage(const QString& path, ImageFormat format);
    // The file bytes of the chart in the format (empty when the image could not be encoded).
    QByteArray EncodeImage(ImageFormat format);

private:
    void Rescale();
    void SyncViewGeometry();

    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QCategoryAxis* xAxis_ = nullptr;
    QCategoryAxis* yAxis_ = nullptr;
    QList<QXYSeries*> series_;
    QList<SeriesStyle> styles_;
    bool manualX_ = false;
    double xMin_ = 0, xMax_ = 1;
    bool manualY_ = false;
    double yMin_ = 0, yMax_ = 1;
    int ticCount_ = 5;
    YAxisStyle yStyle_ = YAxisStyle::IncludeOrigin;
};

}  // namespace kaw::platform
