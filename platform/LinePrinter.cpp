#include "platform/LinePrinter.h"

#include "core/RunTimeError.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kaw::platform {

namespace {

constexpr int kZoneWidth = 14;  // columns per print zone
constexpr int kContinuationIndent = 2;  // columns a broken text's continuation stands in
// A window image: the resolution it is drawn at on paper, and at most this many image pixels per
// screen pixel.
constexpr double kWindowImageDpi = 300;
constexpr double kMaxWindowImageRatio = 3;
constexpr double kDefaultFontSize = 10;
// The page of a recording-only printer: letter paper less quarter-inch margins, at 600 dpi.
constexpr double kRecordingDpi = 600;
constexpr double kRecordingWidthInches = 8.0;
constexpr double kRecordingHeightInches = 10.5;

}  // namespace

LinePrinter::LinePrinter(QPrinter& printer) : printer_(&printer) {
    font_.setPointSizeF(kDefaultFontSize);
}

LinePrinter::LinePrinter()
    : recordingDevice_(std::make_unique<QImage>(static_cast<int>(kRecordingWidthInches * kRecordingDpi),
                                                static_cast<int>(kRecordingHeightInches * kRecordingDpi),
                                                QImage::Format_Mono)) {
    const int dotsPerMeter = static_cast<int>(std::lround(kRecordingDpi / 0.0254));
    recordingDevice_->setDotsPerMeterX(dotsPerMeter);
    recordingDevice_->setDotsPerMeterY(dotsPerMeter);
    font_.setPointSizeF(kDefaultFontSize);
}

LinePrinter::~LinePrinter() {
    if (painter_ && painter_->isActive()) painter_->end();
}

QPaintDevice* LinePrinter::Device() const {
    if (printer_) return printer_;
    return recordingDevice_.get();
}

QPainter* LinePrinter::Painter() {
    if (!printer_) return nullptr;
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) {
        if (!painter_->begin(printer_)) throw RunTimeError::PrinterError();
    }
    return painter_.get();
}

QFontMetricsF LinePrinter::Metrics() const { return QFontMetricsF(font_, Device()); }
double LinePrinter::PageWidth() const { return Device()->width(); }
double LinePrinter::PageHeight() const { return Device()->height(); }
double LinePrinter::ColumnWidth() const { return std::max(1.0, Metrics().averageCharWidth()); }
double LinePrinter::PrintableWidth() const { return PageWidth() * 72.0 / Device()->logicalDpiX(); }

void LinePrinter::SetFontName(const QString& name) {
    font_.setFamily(name.isEmpty() ? QFont().family() : name);
}

void LinePrinter::SetFontSize(double points) {
    if (!(points > 0) || !std::isfinite(points)) throw RunTimeError::InvalidPropertyValue();
    font_.setPointSizeF(points);
}

double LinePrinter::Column() const { return x_ / ColumnWidth() + 1; }

double LinePrinter::CurrentX() const { return x_ * 1440.0 / Device()->logicalDpiX(); }
double LinePrinter::CurrentY() const { return y_ * 1440.0 / Device()->logicalDpiY(); }
void LinePrinter::SetCurrentX(double twips) { x_ = twips * Device()->logicalDpiX() / 1440.0; }

void LinePrinter::SetCurrentY(double twips) {
    y_ = twips * Device()->logicalDpiY() / 1440.0;
    row_ = static_cast<int>(std::floor(y_ / Metrics().lineSpacing())) + 1;
}

void LinePrinter::StartPage(bool automatic) {
    Painter();
    if (printer_ && !printer_->newPage()) throw RunTimeError::PrinterError();
    ++page_;
    Entry entry;
    entry.kind = Entry::Kind::NewPage;
    entry.page = page_;
    entry.automatic = automatic;
    record_.append(entry);
    pageUsed_ = false;
}

void LinePrinter::BreakPageIfFull() {
    if (pageFull_) {
        // After an image: the position set since then applies on the new page.
        pageFull_ = false;
        StartPage(true);
        return;
    }
    // A line that would pass the bottom goes to the top of the next page, at the column it was
    // to start at: only a line's first text can find the page full, so that is where it stands.
    if (pageUsed_ && y_ + Metrics().height() > PageHeight()) {
        StartPage(true);
        y_ = 0;
        row_ = 1;
    }
}

double LinePrinter::Flow(const QString& text, double x, const QFontMetricsF& metrics,
                         const std::function<void(const QString&, double)>& place,
                         const std::function<void(double)>& newLine) const {
    const double width = PageWidth();
    const double indent = kContinuationIndent * ColumnWidth();
    // A continuation stands a little in from where the text began, or near the left edge when
    // that would leave less than half the line.
    const double continuation = x + indent <= width / 2 ? x + indent : indent;
    const double stride = std::max(1.0, std::floor(width / ColumnWidth()) - kContinuationIndent) * ColumnWidth();
    const auto advance = [&metrics](const QString& piece) { return metrics.horizontalAdvance(piece); };
    const auto fits = [&](const QString& piece, double at) { return at + advance(piece) <= width + 1e-6; };
    QString rest = text;
    while (!rest.isEmpty()) {
        if (fits(rest, x)) {
            place(rest, x);
            return x + advance(rest);
        }
        // The longest head that ends before a blank and fits.
        QString head;
        for (qsizetype blank = rest.lastIndexOf(u' '); blank > 0; blank = rest.lastIndexOf(u' ', blank - 1)) {
            QString candidate = rest.left(blank);
            while (candidate.endsWith(u' ')) candidate.chop(1);
            if (candidate.isEmpty()) break;
            if (fits(candidate, x)) {
                head = candidate;
                break;
            }
        }
        if (head.isEmpty() && x > continuation + 0.5) {
            // The text's first word does not fit here but has more room in the next line: the text
            // goes there whole, and the rest of the line with it, a line's width less two columns
            // to the left (so the cells of a table row too wide for the page stand below their
            // headings, which break the same way), or to the continuation for a long word.
            const double to = std::max(continuation, x - stride);
            newLine(x - to);
            x = to;
            continue;
        }
        if (head.isEmpty()) {
            // A word longer than the line: as much of it as fits, at least one character.
            qsizetype n = 1;
            while (n < rest.size() && fits(rest.left(n + 1), x)) ++n;
            if (n < rest.size() && rest[n - 1].isHighSurrogate()) n = n > 1 ? n - 1 : n + 1;
            head = rest.left(n);
        }
        place(head, x);
        rest.remove(0, head.size());
        qsizetype blanks = 0;
        while (blanks < rest.size() && rest[blanks] == u' ') ++blanks;
        const double breakAt = x + advance(head) + advance(rest.left(blanks));
        rest.remove(0, blanks);
        if (rest.isEmpty()) return breakAt;
        newLine(breakAt - continuation);
        x = continuation;
    }
    return x;
}

int LinePrinter::LinesOf(const QList<ColumnText>& texts) const {
    const QFontMetricsF metrics = Metrics();
    const double column = ColumnWidth();
    double x = 0, shift = 0;
    int lines = 1;
    for (const ColumnText& t : texts) {
        double target = std::max(0, t.column - 1) * column - shift;
        if (x > target + 0.5) {
            ++lines;
            shift = 0;
            target = std::max(0, t.column - 1) * column;
        }
        x = Flow(t.text, target, metrics, [](const QString&, double) {}, [&](double moved) {
            ++lines;
            shift += moved;
        });
    }
    return lines;
}

void LinePrinter::PrintSegment(const QString& text) {
    if (text.isEmpty()) return;
    const QFontMetricsF metrics = Metrics();
    const double column = ColumnWidth();
    const double pointsPerPixel = 72.0 / Device()->logicalDpiX();
    const auto place = [&](const QString& piece, double x) {
        x_ = x;
        BreakPageIfFull();
        if (QPainter* painter = Painter()) {
            painter->setFont(font_);
            painter->setPen(Qt::black);
            painter->drawText(QPointF(x_, y_ + metrics.ascent()), piece);
        }
        Entry entry;
        entry.text = piece;
        entry.column = x_ / column + 1;
        entry.right = (x_ + metrics.horizontalAdvance(piece)) * pointsPerPixel;
        entry.row = row_;
        entry.page = page_;
        entry.fontName = font_.family();
        entry.fontSize = font_.pointSizeF();
        record_.append(entry);
        pageUsed_ = true;
    };
    const auto newLine = [this](double moved) {
        const double shift = shift_ + moved;
        EndLine();
        shift_ = shift;
    };
    x_ = Flow(text, x_, metrics, place, newLine);
}

void LinePrinter::Print(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        PrintSegment(lines[i]);
        if (i + 1 < lines.size()) EndLine();
    }
}

void LinePrinter::ToColumn(int column) {
    // On a line continued from a broken one, the columns stand as far left as its rest moved.
    const double at = std::max(0, column - 1) * ColumnWidth();
    double target = at - shift_;
    // A position already past the column (beyond rounding) goes on to the next line.
    if (x_ > target + 0.5) {
        EndLine();
        target = at;
    }
    x_ = target;
}

void LinePrinter::PrintAt(int column, const QString& text) {
    ToColumn(column);
    Print(text);
}

void LinePrinter::NextZone() {
    const double column = Column() - 1;
    const int zone = static_cast<int>(std::floor(column / kZoneWidth + 1e-9)) + 1;
    x_ = zone * kZoneWidth * ColumnWidth();
}

void LinePrinter::EndLine() {
    if (pageFull_) BreakPageIfFull();
    y_ += Metrics().lineSpacing();
    x_ = 0;
    shift_ = 0;
    ++row_;
    pageUsed_ = true;
}

void LinePrinter::NewPage() {
    pageFull_ = false;
    StartPage(false);
    x_ = 0;
    shift_ = 0;
    y_ = 0;
    row_ = 1;
}

void LinePrinter::EndDoc() {
    if (painter_ && painter_->isActive()) painter_->end();
    Entry entry;
    entry.kind = Entry::Kind::EndDoc;
    entry.page = page_;
    record_.append(entry);
    page_ = 1;
    x_ = 0;
    shift_ = 0;
    y_ = 0;
    row_ = 1;
    pageUsed_ = false;
    pageFull_ = false;
}

void LinePrinter::PlaceImage(QSize size, const std::function<void(QPainter&, QRectF)>& paint) {
    if (pageUsed_ || pageFull_) {
        pageFull_ = false;
        StartPage(false);
    }
    Entry entry;
    entry.kind = Entry::Kind::Image;
    entry.page = page_;
    entry.imageSize = size;
    record_.append(entry);
    if (QPainter* painter = Painter(); painter && !size.isEmpty()) {
        const double scale = std::min(PageWidth() / size.width(), PageHeight() / size.height());
        paint(*painter, QRectF(0, 0, size.width() * scale, size.height() * scale));
    }
    x_ = 0;
    shift_ = 0;
    y_ = 0;
    row_ = 1;
    pageUsed_ = false;
    pageFull_ = true;
}

void LinePrinter::PrintImage(const QImage& image) {
    PlaceImage(image.size(), [&image](QPainter& painter, QRectF target) { painter.drawImage(target, image); });
}

void LinePrinter::PrintWindowImage(QWidget& window) {
    PlaceImage(window.size(), [this, &window](QPainter& painter, QRectF target) {
        // Rendered straight onto the printer's painter, Qt would draw the window into an image of
        // the whole target in printer pixels (at 1200 dpi over 300 MB, copied again by the PDF
        // writer). An image of about 300 dpi on paper looks the same and takes a few MB.
        const double pixelsAcross = kWindowImageDpi * target.width() / Device()->logicalDpiX();
        const double ratio = std::clamp(pixelsAcross / window.width(), 1.0, kMaxWindowImageRatio);
        QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.drawImage(target, image);
    });
}

QList<LinePrinter::Entry> LinePrinter::TextsOnPage(int page) const {
    QList<Entry> texts;
    for (const Entry& e : record_)
        if (e.kind == Entry::Kind::Text && e.page == page) texts.append(e);
    return texts;
}

}  // namespace kaw::platform
