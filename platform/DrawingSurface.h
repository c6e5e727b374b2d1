#pragma once
// One drawing interface in user coordinates for the screen, the printer and tests: the picture
// box and printer drawing of the windows (user scale with y up, current position, lines, boxes,
// circles, text placed by its top-left corner and measured in user units).
//
// Three backends:
//   PictureBox        (platform/PictureBox.h) a widget that draws into a kept pixmap;
//   PrinterSurface    a QPrinter page (new page, end of document);
//   RecordingSurface  keeps every primitive in user coordinates, for tests.
// One routine draws on all three: it takes a DrawingSurface&.
//
// Coordinates. SetScale(left, top, right, bottom) maps the drawable area's top-left corner to
// (left, top) and its bottom-right corner to (right, bottom); top > bottom puts y upwards. The unit
// modes (pixels, twips, inches) put (0, 0) at the top-left corner with y downwards;
// SetScaleLeft/SetScaleTop then shift the origin. ScaleWidth and ScaleHeight are signed (a scale
// with y up has a negative ScaleHeight). TextWidth and TextHeight are positive lengths in user
// units; a radius is measured in x units. Line widths are device pixels (screen pixels or printer
// dots).
//
// Clipping. SetClip(x1, y1, x2, y2) keeps what is drawn afterwards inside that rectangle until
// ClearClip: a line is cut where it leaves the rectangle (a line wholly outside draws nothing), and
// the painting backends clip boxes, circles and texts to it. Each primitive carries the clip in
// force, so a recording shows what a device would let through.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFontMetricsF;
class QImage;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace kaw::platform {

enum class LineStyle { Solid, Dotted };
enum class CircleFill { Hollow, Solid };
enum class ScaleMode { User, Pixels, Twips, Inches };

// One drawing call as the surface was asked to make it, in user coordinates.
struct DrawnPrimitive {
    enum class Kind { Line, Box, Circle, Text, Clear, NewPage, EndDoc };
    Kind kind = Kind::Line;
    QPointF from;   // line start, box corner, circle centre, text top-left
    QPointF to;     // line end, opposite box corner, the current position after a text
    double radius = 0;  // circle, in x units
    QString text;
    QColor colour;
    int lineWidth = 1;
    LineStyle style = LineStyle::Solid;
    bool filled = false;
    double fontSize = 0;
    bool bold = false;
    int page = 1;
    std::optional<QRectF> clip;  // the clip rectangle in force, normalised, in user coordinates
};

class DrawingSurface {
public:
    DrawingSurface();
    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // The drawable area in device pixels and the device's resolution.
    virtual QSizeF DeviceSize() const = 0;
    virtual double DotsPerInchX() const = 0;
    virtual double DotsPerInchY() const = 0;

    // Scale. A degenerate user scale (left == right or top == bottom) raises RunTimeError.
    void SetScale(double left, double top, double right, double bottom);
    void SetScaleMode(ScaleMode mode);  // Pixels, Twips or Inches; User keeps the current scale
    ScaleMode CurrentScaleMode() const { return mode_; }
    void SetScaleLeft(double left);
    void SetScaleTop(double top);
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    QPointF ToDevice(QPointF user) const;
    QPointF FromDevice(QPointF device) const;

    // Current position: where the next text's top-left corner goes; lines end there.
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    void MoveTo(double x, double y) {
        currentX_ = x;
        currentY_ = y;
    }

    // Pen, colours and font.
    void SetForeColor(const QColor& colour) { foreColor_ = colour; }
    QColor ForeColor() const { return foreColor_; }
    void SetBackColor(const QColor& colour) { backColor_ = colour; }
    QColor BackColor() const { return backColor_; }
    void SetDrawWidth(int pixels);
    int DrawWidth() const { return drawWidth_; }
    void SetDrawStyle(LineStyle style) { drawStyle_ = style; }
    LineStyle DrawStyle() const { return drawStyle_; }
    void SetFontSize(double points);
    double FontSize() const { return font_.pointSizeF(); }
    void SetFontBold(bool bold);
    bool FontBold() const { return font_.bold(); }
    void SetFontUnderline(bool underline) { font_.setUnderline(underline); }
    bool FontUnderline() const { return font_.underline(); }
    QFont Font() const { return font_; }

    // Text measured in the current font, in user units (positive).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("A")) const;
    // The top-left corner nearest to (x, y) at which the text, in the current font, lies wholly
    // inside the rectangle of the corners (x1, y1) and (x2, y2). A text wider or taller than the
    // rectangle keeps its left or top edge on the rectangle's.
    QPointF TextPositionWithin(const QString& text, double x, double y, double x1, double y1, double x2,
                               double y2) const;

    // The clip rectangle of the corners (x1, y1) and (x2, y2), in the current scale.
    void SetClip(double x1, double y1, double x2, double y2);
    void ClearClip() { clip_.reset(); }
    std::optional<QRectF> Clip() const { return clip_; }

    // Drawing. Each leaves the current position where the original did: at a line's end, at a
    // box's second corner, at a circle's centre.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    void LineTo(double x, double y);  // from the current position
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, const QColor& colour);
    void Circle(double x, double y, double radius, CircleFill fill = CircleFill::Hollow);
    // Text with its top-left corner at the current position, in the fore colour. Print keeps the
    // position on the line (x moves to the text's right end); PrintLine ends the line (x back to
    // ScaleLeft, y one text height down). A line break inside the text ends the line there.
    void Print(const QString& text);
    void PrintLine(const QString& text = QString());

    // Clear fills the area with the back colour; the current position returns to the origin.
    void Clear();
    void NewPage();
    void EndDoc();
    int Page() const { return page_; }

protected:
    // The backend's part: paint (or record) one primitive; its device geometry is ToDevice() of
    // the user coordinates it carries.
    virtual void Emit(const DrawnPrimitive& primitive) = 0;
    // The device on which text is measured.
    virtual QPaintDevice* MetricsDevice() const = 0;
    void SetInitialFont(const QFont& font);

private:
    DrawnPrimitive Make(DrawnPrimitive::Kind kind) const;
    void EmitSegment(DrawnPrimitive::Kind kind, QPointF from, QPointF to, const QColor& colour);
    QFontMetricsF Metrics() const;
    double UnitsPerInch() const;
    double FactorX() const;  // device pixels per user unit
    double FactorY() const;
    void PrintSegment(const QString& text, bool endLine);

    ScaleMode mode_ = ScaleMode::Pixels;
    double left_ = 0, top_ = 0;
    double userWidth_ = 1, userHeight_ = 1;  // the user scale's extent
    double currentX_ = 0, currentY_ = 0;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    int drawWidth_ = 1;
    LineStyle drawStyle_ = LineStyle::Solid;
    QFont font_;
    int page_ = 1;
    std::optional<QRectF> clip_;
};

// Paints primitives with a QPainter that the backend keeps open on its device.
class PainterSurface : public DrawingSurface {
protected:
    void Emit(const DrawnPrimitive& primitive) override;
    // The painter, begun on the device; raises RunTimeError when the device cannot be painted.
    virtual QPainter& Painter() = 0;
    virtual void StartNewPage() {}
    virtual void FinishDocument() {}
};

// A printer page. The document begins with the first drawing and ends with EndDoc (or when the
// surface is destroyed); a printer that cannot be opened raises RunTimeError "Printer error".
class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    QSizeF DeviceSize() const override;
    double DotsPerInchX() const override;
    double DotsPerInchY() const override;
    bool IsDocumentOpen() const;

protected:
    QPainter& Painter() override;
    void StartNewPage() override;
    void FinishDocument() override;
    QPaintDevice* MetricsDevice() const override;

private:
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
};

// Keeps every primitive in user coordinates; text is measured as on a device of the given size
// and resolution (a screen picture or a printer page).
class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(QSizeF deviceSize = QSizeF(615, 417), double dotsPerInch = 96);
    ~RecordingSurface() override;

    QSizeF DeviceSize() const override { return size_; }
    double DotsPerInchX() const override { return dpi_; }
    double DotsPerInchY() const override { return dpi_; }

    const QList<DrawnPrimitive>& Primitives() const { return primitives_; }
    QList<DrawnPrimitive> OfKind(DrawnPrimitive::Kind kind) const;
    QStringList Texts() const;
    void ClearRecord() { primitives_.clear(); }

protected:
    void Emit(const DrawnPrimitive& primitive) override { primitives_.append(primitive); }
    QPaintDevice* MetricsDevice() const override;

private:
    QSizeF size_;
    double dpi_;
    std::unique_ptr<QImage> metrics_;
    QList<DrawnPrimitive> primitives_;
};

}  // namespace kaw::platform
