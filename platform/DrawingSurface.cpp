#include "platform/DrawingSurface.h"

#include "core/RunTimeError.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kaw::platform {

namespace {

QStringList SplitLines(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    return normalised.split(u'\n');
}

// The part of the segment a-b inside the rectangle (Liang-Barsky); none when it lies wholly
// outside. The rectangle's edges count as inside.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const QRectF& r) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    // Each edge: p t <= q keeps the point a + t (b - a) on its inner side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    const auto at = [&](double t) { return t == 0 ? a : t == 1 ? b : QPointF(a.x() + t * dx, a.y() + t * dy); };
    return std::pair{at(t0), at(t1)};
}

}  // namespace

DrawingSurface::DrawingSurface() = default;
DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::SetInitialFont(const QFont& font) { font_ = font; }

void DrawingSurface::SetScale(double left, double top, double right, double bottom) {
    if (right == left || bottom == top || !std::isfinite(right - left) || !std::isfinite(bottom - top))
        throw RunTimeError::InvalidPropertyValue();
    mode_ = ScaleMode::User;
    left_ = left;
    top_ = top;
    userWidth_ = right - left;
    userHeight_ = bottom - top;
}

void DrawingSurface::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User) {
        userWidth_ = ScaleWidth();
        userHeight_ = ScaleHeight();
        mode_ = mode;
        return;
    }
    mode_ = mode;
    left_ = 0;
    top_ = 0;
}

void DrawingSurface::SetScaleLeft(double left) { left_ = left; }
void DrawingSurface::SetScaleTop(double top) { top_ = top; }

double DrawingSurface::FactorX() const {
    switch (mode_) {
    case ScaleMode::User: return DeviceSize().width() / userWidth_;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Twips: return DotsPerInchX() / 1440.0;
    case ScaleMode::Inches: return DotsPerInchX();
    }
    return 1.0;
}

double DrawingSurface::FactorY() const {
    switch (mode_) {
    case ScaleMode::User: return DeviceSize().height() / userHeight_;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Twips: return DotsPerInchY() / 1440.0;
    case ScaleMode::Inches: return DotsPerInchY();
    }
    return 1.0;
}

double DrawingSurface::ScaleWidth() const { return DeviceSize().width() / FactorX(); }
double DrawingSurface::ScaleHeight() const { return DeviceSize().height() / FactorY(); }

QPointF DrawingSurface::ToDevice(QPointF user) const {
    return {(user.x() - left_) * FactorX(), (user.y() - top_) * FactorY()};
}

QPointF DrawingSurface::FromDevice(QPointF device) const {
    return {device.x() / FactorX() + left_, device.y() / FactorY() + top_};
}

void DrawingSurface::SetDrawWidth(int pixels) { drawWidth_ = std::max(1, pixels); }

void DrawingSurface::SetFontSize(double points) {
    if (!(points > 0) || !std::isfinite(points)) throw RunTimeError::InvalidPropertyValue();
    font_.setPointSizeF(points);
}

void DrawingSurface::SetFontBold(bool bold) { font_.setBold(bold); }

QFontMetricsF DrawingSurface::Metrics() const { return QFontMetricsF(font_, MetricsDevice()); }

double DrawingSurface::TextWidth(const QString& text) const {
    const QFontMetricsF metrics = Metrics();
    double widest = 0;
    for (const QString& line : SplitLines(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest / std::abs(FactorX());
}

double DrawingSurface::TextHeight(const QString& text) const {
    return Metrics().height() * SplitLines(text).size() / std::abs(FactorY());
}

DrawnPrimitive DrawingSurface::Make(DrawnPrimitive::Kind kind) const {
    DrawnPrimitive p;
    p.kind = kind;
    p.colour = foreColor_;
    p.lineWidth = drawWidth_;
    p.style = drawStyle_;
    p.fontSize = font_.pointSizeF();
    p.bold = font_.bold();
    p.page = page_;
    p.clip = clip_;
    return p;
}

void DrawingSurface::SetClip(double x1, double y1, double x2, double y2) {
    clip_ = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

QPointF DrawingSurface::TextPositionWithin(const QString& text, double x, double y, double x1, double y1, double x2,
                                           double y2) const {
    const QRectF r = QRectF(ToDevice({x1, y1}), ToDevice({x2, y2})).normalized();
    const QFontMetricsF metrics = Metrics();
    const QStringList lines = SplitLines(text);
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const double height = metrics.height() * lines.size();
    const QPointF at = ToDevice({x, y});
    const double left = std::max(r.left(), std::min(at.x(), r.right() - width));
    const double top = std::max(r.top(), std::min(at.y(), r.bottom() - height));
    return FromDevice({left, top});
}

void DrawingSurface::EmitSegment(DrawnPrimitive::Kind kind, QPointF from, QPointF to, const QColor& colour) {
    DrawnPrimitive p = Make(kind);
    p.from = from;
    p.to = to;
    p.colour = colour;
    // A line is cut to the clip here, so that every backend, the recording too, holds only the
    // part that shows; boxes are clipped by the painting backends.
    std::optional<std::pair<QPointF, QPointF>> shown = std::pair{from, to};
    if (clip_ && kind == DrawnPrimitive::Kind::Line) shown = ClipSegment(from, to, *clip_);
    if (shown) {
        p.from = shown->first;
        p.to = shown->second;
        Emit(p);
    }
    MoveTo(to.x(), to.y());
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void DrawingSurface::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    EmitSegment(DrawnPrimitive::Kind::Line, {x1, y1}, {x2, y2}, colour);
}

void DrawingSurface::LineTo(double x, double y) { Line(currentX_, currentY_, x, y); }

void DrawingSurface::Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, foreColor_); }

void DrawingSurface::Box(double x1, double y1, double x2, double y2, const QColor& colour) {
    EmitSegment(DrawnPrimitive::Kind::Box, {x1, y1}, {x2, y2}, colour);
}

void DrawingSurface::Circle(double x, double y, double radius, CircleFill fill) {
    DrawnPrimitive p = Make(DrawnPrimitive::Kind::Circle);
    p.from = p.to = {x, y};
    p.radius = std::abs(radius);
    p.filled = fill == CircleFill::Solid;
    Emit(p);
    MoveTo(x, y);
}

void DrawingSurface::PrintSegment(const QString& text, bool endLine) {
    const QFontMetricsF metrics = Metrics();
    const QPointF start = ToDevice({currentX_, currentY_});
    const QPointF end = endLine ? QPointF(ToDevice({left_, 0}).x(), start.y() + metrics.height())
                                : QPointF(start.x() + metrics.horizontalAdvance(text), start.y());
    const QPointF next = FromDevice(end);
    if (!text.isEmpty()) {
        DrawnPrimitive p = Make(DrawnPrimitive::Kind::Text);
        p.from = {currentX_, currentY_};
        p.to = next;
        p.text = text;
        Emit(p);
    }
    MoveTo(endLine ? left_ : next.x(), next.y());
}

void DrawingSurface::Print(const QString& text) {
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) PrintSegment(lines[i], i + 1 < lines.size());
}

void DrawingSurface::PrintLine(const QString& text) {
    const QStringList lines = SplitLines(text);
    for (const QString& line : lines) PrintSegment(line, true);
}

void DrawingSurface::Clear() {
    DrawnPrimitive p = Make(DrawnPrimitive::Kind::Clear);
    p.colour = backColor_;
    Emit(p);
    MoveTo(left_, top_);
}

void DrawingSurface::NewPage() {
    Emit(Make(DrawnPrimitive::Kind::NewPage));
    ++page_;
    MoveTo(left_, top_);
}

void DrawingSurface::EndDoc() {
    Emit(Make(DrawnPrimitive::Kind::EndDoc));
    page_ = 1;
    MoveTo(left_, top_);
}

// ---- painting backends ----

void PainterSurface::Emit(const DrawnPrimitive& p) {
    using Kind = DrawnPrimitive::Kind;
    if (p.kind == Kind::NewPage) {
        StartNewPage();
        return;
    }
    if (p.kind == Kind::EndDoc) {
        FinishDocument();
        return;
    }
    QPainter& painter = Painter();
    if (p.kind == Kind::Clear) {
        painter.setClipping(false);
        painter.fillRect(QRectF(QPointF(0, 0), DeviceSize()), p.colour);
        return;
    }
    if (p.clip) painter.setClipRect(QRectF(ToDevice(p.clip->topLeft()), ToDevice(p.clip->bottomRight())).normalized());
    else painter.setClipping(false);
    QPen pen(p.colour, p.lineWidth);
    if (p.style == LineStyle::Dotted) {
        // Dots and gaps of one screen pixel (96 dpi) whatever the device's resolution.
        const double dot = std::max(1.0, DotsPerInchX() / 96.0 / p.lineWidth);
        pen.setDashPattern({dot, dot});
    }
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, p.kind == Kind::Circle);
    const QPointF a = ToDevice(p.from);
    switch (p.kind) {
    case Kind::Line: painter.drawLine(a, ToDevice(p.to)); break;
    case Kind::Box:
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(a, ToDevice(p.to)).normalized());
        break;
    case Kind::Circle: {
        const double r = p.radius * std::abs(ToDevice({1, 0}).x() - ToDevice({0, 0}).x());
        painter.setBrush(p.filled ? QBrush(p.colour) : QBrush(Qt::NoBrush));
        painter.drawEllipse(a, r, r);
        break;
    }
    case Kind::Text: {
        QFont font = Font();
        font.setPointSizeF(p.fontSize);
        font.setBold(p.bold);
        painter.setFont(font);
        painter.drawText(QPointF(a.x(), a.y() + QFontMetricsF(font, painter.device()).ascent()), p.text);
        break;
    }
    default: break;
    }
}

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) { SetInitialFont(QFont()); }

PrinterSurface::~PrinterSurface() {
    if (painter_ && painter_->isActive()) painter_->end();
}

QSizeF PrinterSurface::DeviceSize() const { return QSizeF(printer_.width(), printer_.height()); }
double PrinterSurface::DotsPerInchX() const { return printer_.resolution(); }
double PrinterSurface::DotsPerInchY() const { return printer_.resolution(); }
bool PrinterSurface::IsDocumentOpen() const { return painter_ && painter_->isActive(); }
QPaintDevice* PrinterSurface::MetricsDevice() const { return &printer_; }

QPainter& PrinterSurface::Painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive() && !painter_->begin(&printer_)) throw RunTimeError::PrinterError();
    return *painter_;
}

void PrinterSurface::StartNewPage() {
    Painter();
    if (!printer_.newPage()) throw RunTimeError::PrinterError();
}

void PrinterSurface::FinishDocument() {
    if (painter_ && painter_->isActive()) painter_->end();
}

RecordingSurface::RecordingSurface(QSizeF deviceSize, double dotsPerInch)
    : size_(deviceSize), dpi_(dotsPerInch), metrics_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    metrics_->setDotsPerMeterX(dotsPerMeter);
    metrics_->setDotsPerMeterY(dotsPerMeter);
    SetInitialFont(QFont());
}

RecordingSurface::~RecordingSurface() = default;

QPaintDevice* RecordingSurface::MetricsDevice() const { return metrics_.get(); }

QList<DrawnPrimitive> RecordingSurface::OfKind(DrawnPrimitive::Kind kind) const {
    QList<DrawnPrimitive> found;
    for (const DrawnPrimitive& p : primitives_)
        if (p.kind == kind) found.append(p);
    return found;
}

QStringList RecordingSurface::Texts() const {
    QStringList texts;
    for (const DrawnPrimitive& p : primitives_)
        if (p.kind == DrawnPrimitive::Kind::Text) texts.append(p.text);
    return texts;
}

}  // namespace kaw::platform
