#pragma once
// The printer of the reports: lines of text placed at character columns, print zones, new pages
// and the end of the document, a window's image.
//
// Columns count from 1 at the left edge of the printable area; column n starts at (n - 1) average
// character widths of the current font. PrintAt(n, text) goes to column n first; when the line
// has already passed column n, the text goes to column n of the next line. NextZone moves to the
// next print zone (every 14 columns: 1, 15, 29, ...). A line break in the text ends the line; a
// line that would pass the page's bottom starts a new page by itself.
//
// Nothing passes the printable area's right edge, in any face and on any page size. A text that
// would pass it breaks at the last blank that fits and goes on in the next line two columns in
// from where it started (from column 3 when it started past the middle of the line). A text whose
// first word does not fit where it stands goes to the next line whole, a line's width less two
// columns to the left; a word longer than a whole line is split where the line ends. What the line
// prints after a break keeps its distance from the break: the right half of a table too wide for
// the page goes on below its left half, in its own spacing and below its headings.
//
// Every call is recorded (text with its page, row and column; page breaks; images), so tests can
// read what was printed; LinePrinter() records only, on a letter page at 600 dpi. A printer that
// cannot be opened raises RunTimeError "Printer error" at the first output.
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QFontMetricsF;
class QImage;
class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace kaw::platform {

class LinePrinter {
public:
    struct Entry {
        enum class Kind { Text, NewPage, EndDoc, Image };
        Kind kind = Kind::Text;
        QString text;
        double column = 1;  // where the text starts, in columns of its font
        double right = 0;   // where it ends, in points from the printable area's left edge
        int row = 1;        // line on its page, from 1
        int page = 1;
        QString fontName;
        double fontSize = 0;
        QSize imageSize;    // an image's size in pixels
        bool automatic = false;  // a page started because the last one was full
    };

    explicit LinePrinter(QPrinter& printer);
    LinePrinter();
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // Font: a face name (empty: the printer's default face) and a size in points.
    void SetFontName(const QString& name);
    void SetFontSize(double points);
    QFont Font() const { return font_; }

    void PrintAt(int column, const QString& text);
    void Print(const QString& text);
    void NextZone();
    void EndLine();
    void PrintLine(const QString& text = QString()) {
        Print(text);
        EndLine();
    }
    double Column() const;  // the current position, in columns (1 at the left edge)
    int Row() const { return row_; }
    double PrintableWidth() const;  // in points

    // Texts at columns, as a line of PrintAt calls from the start of a line prints them.
    struct ColumnText {
        int column = 1;
        QString text;
    };
    // The lines such a line of texts takes in the current font: a text whose column the line has
    // already passed goes to the next line, and a text that would pass the right edge breaks.
    int LinesOf(const QList<ColumnText>& texts) const;

    // The position in twips from the printable area's top-left corner.
    void SetCurrentX(double twips);
    void SetCurrentY(double twips);
    double CurrentX() const;
    double CurrentY() const;

    void NewPage();
    void EndDoc();
    int Page() const { return page_; }

    // An image on a page of its own, scaled to fit the printable area; what follows starts the
    // next page. PrintWindowImage prints a window as it stands: drawn into an image of up to three
    // pixels per screen pixel, about 300 dpi on the paper (sharp text, a few MB), which is then
    // scaled onto the page.
    void PrintImage(const QImage& image);
    void PrintWindowImage(QWidget& window);

    const QList<Entry>& Record() const { return record_; }
    // The recorded texts of one page, in the order printed.
    QList<Entry> TextsOnPage(int page) const;

private:
    QFontMetricsF Metrics() const;
    QPaintDevice* Device() const;
    QPainter* Painter();  // null when recording only
    double PageWidth() const;
    double PageHeight() const;
    double ColumnWidth() const;
    void ToColumn(int column);
    void PrintSegment(const QString& text);
    // Lays a text out from x on the current line, breaking it at the right edge: place(piece, x)
    // for each piece, newLine(moved) before each continuation, moved being how far left the rest
    // of the line goes. Returns where the text ends.
    double Flow(const QString& text, double x, const QFontMetricsF& metrics,
                const std::function<void(const QString&, double)>& place, const std::function<void(double)>& newLine) const;
    void BreakPageIfFull();
    void StartPage(bool automatic);
    void PlaceImage(QSize size, const std::function<void(QPainter&, QRectF)>& paint);

    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QImage> recordingDevice_;
    QFont font_;
    double x_ = 0;  // device pixels from the printable area's left edge
    double shift_ = 0;  // how far left the columns of a continued line stand
    double y_ = 0;  // top of the current line
    int row_ = 1;
    int page_ = 1;
    bool pageUsed_ = false;
    bool pageFull_ = false;
    QList<Entry> record_;
};

}  // namespace kaw::platform
