#include "flowmap/ui/FlowMapDrawing.h"

#include "flowmap/FlowMapFriction.h"
#include "flowmap/FlowMapModel.h"
#include "platform/DrawingSurface.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace kaw::flowmap {

using platform::DrawingSurface;
using platform::LineStyle;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

QColor WindowText() { return QGuiApplication::palette().color(QPalette::WindowText); }

// The logarithms of 2, 4, 6 and 8 times 0.01: the first line of each minor-grid run.
constexpr std::array<double, 4> kMinorStarts = {-1.6989, -1.39794, -1.22185, -1.09691};

// The constants in which the page differs from the picture.
struct AxisStyle {
    int frameWidth, decadeWidth, minorWidth;
    double labelFontSize;
    bool dottedMinor;
    double xTitleY;
    const char* feet;
    const char* meters;
};
constexpr AxisStyle kScreenAxes{2, 1, 1, 8.25, true, -2.4, "(feet/sec)", "(meters/sec)"};
constexpr AxisStyle kPaperAxes{4, 2, 1, 10, false, -2.2, "(ft/sec)", "(m/sec)"};

void MinorLines(DrawingSurface& s, bool vertical) {
    for (double start : kMinorStarts)
        for (int k = 0; k < 4; ++k) {
            const double v = start + k;
            if (vertical) s.Line(v, -2, v, 2);
            else s.Line(-2, v, 2, v);
        }
}

// "10" with its exponent raised beside it: the base's top edge at baseTop, the exponent's at
// exponentTop, 0.05 TW("A") to the left of where the base ended.
void Decade(DrawingSurface& s, double left, double baseTop, double exponentTop, int exponent) {
    s.MoveTo(left, baseTop);
    s.Print(QStringLiteral("10"));
    s.SetCurrentX(s.CurrentX() - 0.05 * s.TextWidth(QStringLiteral("A")));
    s.SetCurrentY(exponentTop);
    s.Print(PrintForm(exponent));
}

// "J" with its subscript: the J's top edge jTop, the subscript's subTop.
void SubscriptedJ(DrawingSurface& s, double left, double jTop, double subTop, const QString& subscript) {
    s.MoveTo(left, jTop);
    s.Print(QStringLiteral("J"));
    s.SetCurrentX(s.CurrentX() - 0.05 * s.TextWidth(QStringLiteral("A")));
    s.SetCurrentY(subTop);
    s.Print(subscript);
}

bool UnitText(const QString& plotUnit, const AxisStyle& style, QString& text) {
    if (plotUnit == QLatin1String("feet/sec")) text = QString::fromLatin1(style.feet);
    else if (plotUnit == QLatin1String("meters/sec")) text = QString::fromLatin1(style.meters);
    else {
        platform::ShowMessage(QStringLiteral("Plot output units are not defined!"), shell::GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;
    }
    return true;
}

// The map square, to which the boundaries are clipped and in which every name and number stands.
void ClipToSquare(DrawingSurface& s) { s.SetClip(-2, 2, 2, -2); }

// The frame line lies on the square's edges, half of it inside. A text kept inside the square
// stands this many device pixels from the edges: that half and 1.5 pt (2 pixels of a 96 dpi
// screen) more, so that no glyph of any face touches the line. (A text's box holds its digits'
// and letters' ink.)
double EdgeClearance(const DrawingSurface& s, Medium medium) {
    const AxisStyle& style = medium == Medium::Screen ? kScreenAxes : kPaperAxes;
    return style.frameWidth / 2.0 + 1.5 * s.DotsPerInchX() / 72.0;
}

// Prints the text at (x, y), moved the least that keeps it inside the map square, clear of the
// frame line.
void PrintInside(DrawingSurface& s, Medium medium, const QString& text, double x, double y, bool endLine = false) {
    const double c = EdgeClearance(s, medium);
    const QRectF room = QRectF(s.ToDevice({-2, 2}), s.ToDevice({2, -2})).normalized().adjusted(c, c, -c, -c);
    const QPointF corner = s.FromDevice(room.topLeft()), opposite = s.FromDevice(room.bottomRight());
    const QPointF at = s.TextPositionWithin(text, x, y, corner.x(), corner.y(), opposite.x(), opposite.y());
    s.MoveTo(at.x(), at.y());
    if (endLine) s.PrintLine(text);
    else s.Print(text);
}

// A region name at (x, y) inside the square; an anchor that is missing keeps the surface's
// position on that axis.
void Label(DrawingSurface& s, Medium medium, const char* text, std::optional<double> x, std::optional<double> y) {
    PrintInside(s, medium, QString::fromLatin1(text), x.value_or(s.CurrentX()), y.value_or(s.CurrentY()));
}

// log10 of an anchor value, none when it is not positive.
std::optional<double> LogOf(double v) {
    if (!(v > 0)) return std::nullopt;
    return MapLog10(v);
}

// On screen a name on a non-positive anchor fails the vertical map as its computation does.
std::optional<double> VerticalAnchor(double v, Medium medium) {
    if (medium == Medium::Screen) return MapLog10(v);
    return LogOf(v);
}

void Segment(DrawingSurface& s, double x1, double y1, double x2, double y2) {
    s.Line(MapLog10(x1), MapLog10(y1), MapLog10(x2), MapLog10(y2));
}

}  // namespace

QString PrintForm(int value) { return value < 0 ? QString::number(value) : u' ' + QString::number(value); }

void SetMapScale(DrawingSurface& s) { s.SetScale(-3, 2.3, 2.5, -3); }

bool DrawMapAxes(DrawingSurface& s, const QString& plotUnit, Medium medium) {
    const bool screen = medium == Medium::Screen;
    const AxisStyle& style = screen ? kScreenAxes : kPaperAxes;
    if (screen) SetMapScale(s);
    s.SetForeColor(screen ? WindowText() : QColor(Qt::black));
    s.SetFontSize(style.labelFontSize);
    s.SetFontBold(false);
    s.SetDrawWidth(style.frameWidth);
    s.Box(-2, 2, 2, -2);

    const auto th = [&s] { return s.TextHeight(); };
    const auto tw = [&s](const char* t) { return s.TextWidth(QString::fromLatin1(t)); };
    s.SetDrawWidth(style.decadeWidth);
    for (int i = -2; i <= 2; ++i) {
        Decade(s, i - 0.6 * tw("101"), -2 - 0.6 * th(), -2 - 0.2 * th(), i);
        s.Line(i, -2, i, 2);
    }
    s.SetDrawWidth(style.minorWidth);
    if (style.dottedMinor) s.SetDrawStyle(LineStyle::Dotted);
    MinorLines(s, true);

    s.SetDrawWidth(style.decadeWidth);
    if (style.dottedMinor) s.SetDrawStyle(LineStyle::Solid);
    for (int y = -2; y <= 2; ++y) {
        Decade(s, -2 - 1.5 * tw("101"), y + 0.6 * th(), y + 1.0 * th(), y);
        s.Line(-2, y, 2, y);
    }
    s.SetDrawWidth(style.minorWidth);
    if (style.dottedMinor) s.SetDrawStyle(LineStyle::Dotted);
    MinorLines(s, false);

    // Axis titles.
    s.SetFontSize(10);
    s.SetFontBold(true);
    const double titleY = style.xTitleY;
    SubscriptedJ(s, -0.25 - 0.5 * tw("Jg"), titleY - 0.1 * th(), titleY - 0.3 * th(), QStringLiteral("g"));
    QString unit;
    if (!UnitText(plotUnit, style, unit)) return false;
    s.MoveTo(0.2 - 0.5 * tw("(ft/sec)"), titleY - 0.1 * th());
    s.Print(unit);
    if (screen) {
        SubscriptedJ(s, -2.5 - 0.5 * tw("Jg"), 0 - 0.1 * th(), 0 - 0.3 * th(), QStringLiteral("l"));
        if (!UnitText(plotUnit, style, unit)) return false;
        s.MoveTo(-2.5 - 0.5 * tw("(ft/sec)"), -0.25 - 0.2 * th());
    } else {
        SubscriptedJ(s, -2.2 - tw("Jg"), -0.3 - 1.0 * th(), -0.4 - 1.0 * th(), QStringLiteral("l"));
        if (!UnitText(plotUnit, style, unit)) return false;
        s.MoveTo(-2.3 - 0.5 * tw("(ft/sec)"), -0.6 - 0.5 * th());
    }
    s.Print(unit);
    return true;
}

void DrawHorizontalBoundaries(DrawingSurface& s, const HorizontalMapArrays& a, Medium medium) {
    const bool screen = medium == Medium::Screen;
    const auto& jg = a.gasVelocity;
    const auto& st = a.stratifiedLiquid;
    const auto& an = a.annularLiquid;
    const auto& dl = a.dispersedLiquid;
    const auto& dg = a.dispersedGas;
    const auto& wv = a.wavyLiquid;
    s.SetDrawWidth(screen ? 2 : 5);
    s.SetDrawStyle(LineStyle::Solid);
    const auto inside = [](float v) { return v > 0.01f && v < 100.0f; };
    ClipToSquare(s);
    for (int n = 1; n < kHorizontalGridPoints; ++n) {
        if (!(jg[n] >= 0.01f && jg[n] <= 100.0f)) continue;
        if (st[n] > 0.01f && st[n + 1] > 0.01f) {
            if (!screen) {
                s.SetDrawWidth(5);
                s.SetDrawStyle(LineStyle::Solid);
            }
            Segment(s, jg[n], st[n], jg[n + 1], st[n + 1]);
        }
        if (an[n] > 0.01f && an[n + 1] > 0.01f) Segment(s, jg[n], an[n], jg[n + 1], an[n + 1]);
        if (inside(dg[n]) && inside(dg[n + 1]) && dl[n] > 0.01f && dl[n + 1] > 0.01f)
            Segment(s, dg[n], dl[n], dg[n + 1], dl[n + 1]);
        const bool wavy = screen ? inside(wv[n]) && inside(wv[n + 1]) : wv[n] > 0.01f && wv[n + 1] > 0.01f;
        if (wavy) Segment(s, jg[n], wv[n], jg[n + 1], wv[n + 1]);
    }
    s.ClearClip();

    // Region names.
    if (screen) s.SetForeColor(kBlue);
    s.SetFontSize(screen ? 10 : 12);
    s.SetFontBold(true);
    const double th = s.TextHeight();
    const std::optional<double> stratified = LogOf(st[10]);
    Label(s, medium, "Stratified", -1.9, stratified ? std::optional(*stratified - th) : std::nullopt);
    Label(s, medium, "Intermittent", -1.9, stratified ? std::optional(*stratified + 3 * th) : std::nullopt);
    for (int n = 1; n <= kHorizontalGridPoints; ++n)
        if (dg[n] > 0.05f && dl[n] > 0.01f && dl[n] < 100.0f) {
            Label(s, medium, "Dispersed", -1.9, MapLog10(dl[n]) + th);
            break;
        }
    for (int n = 1; n <= kHorizontalGridPoints; ++n)
        if (wv[n] > 0.001f) {
            const std::optional<double> x = LogOf(jg[n]);
            Label(s, medium, "Wavy", x ? std::optional(*x + 0.25) : std::nullopt, MapLog10(wv[n]) - 0.25);
            break;
        }
    const std::optional<double> annular = LogOf(an[400]);
    Label(s, medium, "Annular", 1.5, annular ? std::optional(*annular - 1.25) : std::nullopt);
}

void DrawVerticalBoundaries(DrawingSurface& s, const VerticalMapResults& r, Medium medium) {
    const bool screen = medium == Medium::Screen;
    s.SetDrawWidth(screen ? 2 : 6);
    s.SetDrawStyle(LineStyle::Solid);
    ClipToSquare(s);
    const auto& jg = r.gasVelocity;
    for (int i = 1; i < kVerticalGridPoints; ++i) {
        if (jg[i] > r.annularGasVelocity) break;
        if (screen ? !(jg[i] > 0.01f) : jg[i] < 0.01f) continue;
        for (const auto* v : {&r.bubbleSlug, &r.dispersedBubble, &r.maximumPacking, &r.slugChurn})
            if ((*v)[i] > 0.01f && (*v)[i + 1] > 0.01f) Segment(s, jg[i], (*v)[i], jg[i + 1], (*v)[i + 1]);
    }
    const std::optional<double> annular = VerticalAnchor(r.annularGasVelocity, medium);
    if (annular) s.Line(*annular, -2, *annular, 2);
    s.ClearClip();

    if (screen) s.SetForeColor(kBlue);
    s.SetFontSize(screen ? 10 : 12);
    s.SetFontBold(true);
    const double th = s.TextHeight();
    const auto shifted = [](std::optional<double> v, double by) { return v ? std::optional(*v + by) : std::nullopt; };
    const std::optional<double> bubble = VerticalAnchor(r.dispersedBubble[1], medium);
    Label(s, medium, "Bubble", -1.9, shifted(bubble, -th));
    Label(s, medium, "Dispersed", -1.9, shifted(bubble, 2 * th));
    // Right of the annular transition, or left of it where the square has no room.
    const double annularWidth = s.TextWidth(QStringLiteral("Annular"));
    std::optional<double> annularX = shifted(annular, 0.1);
    if (annularX && *annularX + annularWidth > 2) annularX = *annular - 0.1 - annularWidth;
    Label(s, medium, "Annular", annularX, 1.75);
    Label(s, medium, "Slug", shifted(VerticalAnchor(r.bubbleSlugStartGas, medium), 0.1), -2 + 2 * th);
    if (r.churnLinePresent)
        Label(s, medium, "Churn", VerticalAnchor(r.churnLabelGas, medium),
              shifted(VerticalAnchor(r.churnLabelLiquid, medium), 1.5 * th));
}

void DrawFlowPointNumbers(DrawingSurface& s, const FlowPoints& points, Medium medium) {
    const bool screen = medium == Medium::Screen;
    if (screen) {
        s.SetForeColor(kRed);
        s.SetFontSize(8);
        s.SetFontBold(true);
    }
    for (int i = 1; i <= kFlowPointCount; ++i) {
        const float g = points.gas[i], l = points.liquid[i];
        if (!(g >= 0.01f && g < 100.0f && l >= 0.01f && l < 100.0f)) continue;
        const QString number = QString::number(i);
        const double x = MapLog10(g), y = MapLog10(l);
        // Below and left of the point on screen, left of it on paper; inside the square, clear of its frame.
        if (screen) PrintInside(s, medium, PrintForm(i), x - s.TextWidth(number), y - 0.5 * s.TextHeight(number));
        else PrintInside(s, medium, PrintForm(i), x - 1.5 * s.TextWidth(number), y + 0.5 * s.TextHeight(number), true);
    }
}

}  // namespace kaw::flowmap
