#include "calculators/ui/MoodyChartDrawing.h"

#include "platform/DrawingSurface.h"
#include "shell/Numbers.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kaw::calculators {
namespace {

using platform::DrawingSurface;

constexpr double kLeft = 2.5, kRight = 8.0, kTop = -1.0;
constexpr double kLegendBase = -2.3;  // the legend's first line stands one text height above it
constexpr double kSmallFont = 8.25, kLegendFont = 9.75, kTitleFont = 12.0;

double Lg(double f) { return std::log10(f); }
const double kBottom = Lg(0.008);

struct Style {
    double left, top, right, bottom;
    int majorWidth;
    bool colours;
    int dotWidth;
};

Style StyleFor(ChartDevice device) {
    if (device == ChartDevice::Screen) return {1.3, -0.9, 9.0, -2.3, 2, true, 1};
    return {1.1, -0.88, 9.5, -2.45, 3, false, 3};
}

// Where the polyline first drops below the frame's bottom edge, if it does.
std::optional<QPointF> BottomExit(const QList<QPointF>& points) {
    for (qsizetype k = 1; k < points.size(); ++k) {
        const QPointF a = points[k - 1], b = points[k];
        if (b.y() >= kBottom) continue;
        if (a.y() < kBottom) return a;  // already below at the start
        const double t = (a.y() - kBottom) / (a.y() - b.y());
        return QPointF(a.x() + t * (b.x() - a.x()), kBottom);
    }
    return std::nullopt;
}

class ChartPainter {
public:
    ChartPainter(DrawingSurface& s, const Style& style) : s_(s), style_(style) {}

    void Colour(const QColor& c) { s_.SetForeColor(style_.colours ? c : QColor(Qt::black)); }
    void Font(double size, bool bold) {
        s_.SetFontSize(size);
        s_.SetFontBold(bold);
    }
    double H() const { return s_.TextHeight(); }
    double W(const QString& t) const { return s_.TextWidth(t); }
    void Text(double x, double y, const QString& t) {
        s_.MoveTo(x, y);
        s_.Print(t);
    }
    void HorizontalLines(std::initializer_list<double> fs) {
        for (double f : fs) s_.Line(kLeft, Lg(f), kRight, Lg(f));
    }
    void ClipToFrame() { s_.SetClip(kLeft, kTop, kRight, kBottom); }

    void Legend(const MoodyChart& chart) {
        Colour(Qt::blue);
        Font(kLegendFont, true);
        const double h = H();
        if (!chart.legendLine1.isEmpty()) Text(1.6, kLegendBase + h, chart.legendLine1);
        if (!chart.legendLine2.isEmpty()) Text(1.6, kLegendBase + 2 * h, chart.legendLine2);
    }

    void Grid() {
        Colour(Qt::black);
        Font(kSmallFont, false);
        s_.SetDrawWidth(style_.majorWidth);
        s_.Box(kLeft, kBottom, kRight, kTop);
        const double h = H();
        for (int i = 3; i <= 8; ++i) {
            Text(i - 0.5 * W(QStringLiteral("101")), kBottom - 0.6 * h, QStringLiteral("10"));
            Text(s_.CurrentX() - 0.4 * W(QStringLiteral("A")), kBottom - 0.2 * h, u' ' + QString::number(i));
            s_.Line(i, kBottom, i, kTop);
        }
        // 2, 4, 6 and 8 times each power of ten, stepped in single precision as always.
        s_.SetDrawWidth(1);
        const std::pair<float, float> minor[] = {{3.301f, 7.301f}, {2.602f, 7.602f}, {2.778f, 7.778f}, {2.903f, 7.903f}};
        for (const auto& [first, last] : minor)
            for (float x = first; x <= last; x += 1.0f) s_.Line(x, kBottom, x, kTop);

        s_.SetDrawWidth(style_.majorWidth);
        HorizontalLines({0.009});
        float f = 0.01f;
        for (int k = 0; k < 10; ++k, f += 0.01f) {
            const QString label = shell::FormatByPicture(f, QStringLiteral("0.###"));
            Text(kLeft - 1.3 * W(label), Lg(f) + 0.5 * h, label);
            s_.Line(kLeft, Lg(f), kRight, Lg(f));
        }
        for (double low : {0.008, 0.009}) {
            const QString label = shell::FormatByPicture(low, QStringLiteral("0.###"));
            Text(kLeft - 1.2 * W(label), Lg(low) + 0.5 * h, label);
        }
        s_.SetDrawWidth(1);
        HorizontalLines({0.0085, 0.0095});
        f = 0.015f;
        for (int k = 0; k < 9; ++k, f += 0.01f) HorizontalLines({f});
    }

    void Laminar(const MoodyChart& chart) {
        s_.SetDrawWidth(1);
        Colour(Qt::blue);
        ClipToFrame();
        for (qsizetype i = 1; i < chart.laminar.size(); ++i) {
            const QPointF a = chart.laminar[i - 1], b = chart.laminar[i];
            if (b.y() <= kTop) s_.Line(a.x(), a.y(), b.x(), b.y());
        }
        s_.ClearClip();
        // The name above the frame; its dotted leader runs from the frame's top edge to the line.
        Colour(Qt::black);
        Font(kSmallFont, true);
        const double h = H();
        Text(3.5, kTop + 1.3 * h, QStringLiteral("Laminar Flow"));
        ClipToFrame();
        s_.SetDrawStyle(platform::LineStyle::Dotted);
        s_.Line(3.48, kTop + 0.8 * h, 2.92, -1.12);
        s_.SetDrawStyle(platform::LineStyle::Solid);
        s_.ClearClip();
    }

    void Curves(const MoodyChart& chart) {
        s_.SetDrawWidth(1);
        Font(kSmallFont, false);
        QList<QRectF> inside;  // the labels already placed inside the frame
        for (std::size_t i = 0; i < chart.curves.size(); ++i) {
            const MoodyCurve& curve = chart.curves[i];
            Colour(Qt::blue);
            ClipToFrame();
            for (qsizetype k = 1; k < curve.points.size(); ++k) {
                const QPointF a = curve.points[k - 1], b = curve.points[k];
                s_.Line(a.x(), a.y(), b.x(), b.y());
            }
            s_.ClearClip();
            if (curve.points.isEmpty()) continue;
            const QString label = shell::FormatByPicture(curve.relativeRoughness, QStringLiteral("0.######"));
            const double indexWidth = W(QString::number(i + 1));
            if (const std::optional<QPointF> exit = BottomExit(curve.points)) {
                inside.append(LabelInside(label, exit->x() + 0.2 * indexWidth, inside));
                continue;
            }
            // Beside the curve's end, right of the frame (curve 2's further right), within the
            // frame's height.
            const QPointF last = curve.points.back();
            const double x = last.x() + (i == 1 ? 1.5 : 0.2) * indexWidth;
            const QPointF at = s_.TextPositionWithin(label, x, last.y() + 0.5 * H(), x, kTop, style_.right, kBottom);
            Text(at.x(), at.y(), label);
        }
    }

    // A label on the frame's bottom edge from x, moved up past the labels placed there before;
    // returns the rectangle it takes.
    QRectF LabelInside(const QString& label, double x, const QList<QRectF>& placed) {
        const double w = W(label), h = H();
        QPointF at = s_.TextPositionWithin(label, x, kBottom + h, kLeft, kTop, kRight, kBottom);
        const auto box = [&] { return QRectF(at.x(), at.y() - h, w, h); };
        for (bool moved = true; moved && at.y() < kTop;) {
            moved = false;
            for (const QRectF& other : placed)
                if (box().intersects(other)) {
                    at = s_.TextPositionWithin(label, at.x(), other.bottom() + h, kLeft, kTop, kRight, kBottom);
                    moved = true;
                }
        }
        Text(at.x(), at.y(), label);
        return box();
    }

    void Titles() {
        Colour(Qt::black);
        Font(kTitleFont, true);
        Text(5.5 - 0.5 * W(QStringLiteral("Reynolds Number")), -2.2, QStringLiteral("Reynolds Number"));
        Text(1.8, -1.5, QStringLiteral("f"));
        Colour(Qt::blue);
        Text(8 + 0.2 * W(QStringLiteral("21")), -1, QStringLiteral("Eps/D"));
        Font(kSmallFont, false);
    }

    void Point(const MoodyChart& chart) {
        if (!chart.point) return;
        Colour(Qt::black);
        s_.SetDrawWidth(style_.dotWidth);
        ClipToFrame();
        s_.Circle(chart.point->x(), chart.point->y(), s_.ScaleWidth() / 200, platform::CircleFill::Solid);
        s_.ClearClip();
        s_.SetDrawWidth(1);
    }

private:
    DrawingSurface& s_;
    Style style_;
};

}  // namespace

void DrawMoodyChart(DrawingSurface& surface, const MoodyChart& chart, ChartDevice device, const QColor& background) {
    const Style style = StyleFor(device);
    surface.SetScale(style.left, style.top, style.right, style.bottom);
    if (device == ChartDevice::Screen) {
        surface.SetBackColor(background);
        surface.Clear();
    }
    ChartPainter p(surface, style);
    p.Legend(chart);
    p.Grid();
    p.Laminar(chart);
    p.Curves(chart);
    p.Titles();
    p.Point(chart);
}

}  // namespace kaw::calculators
