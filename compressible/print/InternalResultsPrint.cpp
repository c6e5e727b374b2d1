#include "compressible/print/InternalResultsPrint.h"

#include "core/RunTimeError.h"
#include "platform/DrawingSurface.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <QDate>
#include <QLocale>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace kaw::compressible {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The user line and the date of the document whose first page was begun last; later pages of the
// same document reuse them (so every page shows the date of the first).
struct PageHeaderTexts {
    QString user;
    QString date;
};
PageHeaderTexts& HeaderTexts() {
    static PageHeaderTexts texts;
    return texts;
}

// A step whose failure is skipped: the printout goes on without it.
template <class Step>
void Skipping(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Where the title splits: the index of the first blank at or after its middle (the middle is
// half its length rounded half to even, counted from 1); -1 when there is none.
int TitleSplitIndex(const QString& title) {
    const int middle = static_cast<int>(std::nearbyint(title.size() / 2.0));
    return title.indexOf(QLatin1Char(' '), std::max(0, middle - 1));
}

// One printout: the surface, the table and the layout of the current column group and row block.
class Printout {
public:
    Printout(platform::DrawingSurface& surface, std::vector<QStringList>& cells) : p_(surface), cells_(cells) {}

    void Run(bool enabled) {
        columns_ = cells_.empty() ? 0 : static_cast<int>(cells_.front().size());
        rows_ = static_cast<int>(cells_.size());
        p_.SetScaleMode(platform::ScaleMode::Inches);
        const double widthInches = p_.ScaleWidth();
        p_.SetScaleMode(platform::ScaleMode::Twips);
        const double margin = p_.ScaleWidth() * 0.5 / widthInches;
        w_ = p_.ScaleWidth() - 2 * margin;
        h_ = p_.ScaleHeight() - 2 * margin;
        p_.SetScaleLeft(-margin);
        p_.SetScaleTop(-margin);
        title_ = QString::fromLatin1(kInternalResultsTitle);
        PageHeader();
        if (!enabled || columns_ < 2) {
            p_.EndDoc();
            return;
        }
        lineH_ = p_.TextHeight();
        MeasureColumns();
        int first = 1;
        while (first < columns_) {
            const int last = LastColumnOfGroup(first);
            int firstRow = 0, lastRow = 0;
            PlanRowBlock(firstRow, lastRow);
            while (firstRow <= lastRow) {
                PrintBlock(first, last, firstRow, lastRow);
                if (lastRow + 1 >= rows_) break;
                PlanRowBlock(firstRow, lastRow);
            }
            p_.SetCurrentY(p_.CurrentY() - 0.25 * lineH_);
            first = last + 1;
        }
        p_.EndDoc();
    }

private:
    double Right(int c) const { return right_[c]; }
    // The printed right edge of column j in a group that starts at column first.
    double SpanRight(int j, int first) const { return Right(j) - Right(first - 1) + Right(0); }
    double SpanLeft(int j, int first) const { return j == 0 ? 0 : SpanRight(j - 1, first); }
    QString Cell(int row, int column) const {
        const QStringList& r = cells_[row];
        return column < r.size() ? r[column] : QString();
    }

    void MeasureColumns() {
        const double a = p_.TextWidth(QStringLiteral("A"));
        right_.assign(columns_, 0);
        heading1_.assign(columns_, QString());
        heading2_.assign(columns_, QString());
        for (int c = 0; c < columns_; ++c) {
            double width = 2 * a;
            Skipping([&] { width += MeasureColumnWidth(cells_, c, [&](const QString& t) { return p_.TextWidth(t); }); });
            right_[c] = (c == 0 ? 0 : right_[c - 1]) + width;
            const QString heading = Cell(0, c);
            const int cut = heading.indexOf(kLineBreak);
            heading1_[c] = (cut >= 0 ? heading.left(cut) : heading).trimmed();
            heading2_[c] = cut >= 0 ? heading.mid(cut + kLineBreak.size()).trimmed() : QString();
        }
    }

    // The last column of the group from first on whose printed right edge stays within the text
    // width; the first column alone when even it is wider.
    int LastColumnOfGroup(int first) const {
        int last = first;
        while (last + 1 < columns_ && SpanRight(last + 1, first) <= w_) ++last;
        return last;
    }

    int Slots() const { return static_cast<int>(std::nearbyint((h_ - p_.CurrentY()) / (1.25 * lineH_) - 0.5)); }

    // The next block of rows: a gap on this page when 4 slots remain, else a new page with its
    // header. The block takes every remaining row that fits below its two heading lines, and
    // at least one row.
    void PlanRowBlock(int& firstRow, int& lastRow) {
        firstRow = lastRow + 1;
        Skipping([&] {
            if (Slots() >= 4) {
                p_.SetCurrentY(p_.CurrentY() + 1.25 * lineH_);
            } else {
                p_.NewPage();
                PageHeader();
            }
        });
        const int room = Slots();
        lastRow = firstRow + room >= rows_ + 2 ? rows_ - 1 : firstRow + room - 3;
        lastRow = std::min(std::max(lastRow, firstRow), rows_ - 1);
    }

    void PageHeader() {
        Skipping([&] { PrintPageHeader(); });
    }

    void PrintPageHeader() {
        PageHeaderTexts& texts = HeaderTexts();
        if (p_.Page() == 1) {
            texts.user = QString::fromLatin1(kInternalResultsUserLine);
            texts.date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        }
        const QStringList title = p_.TextWidth(title_) >= w_ ? SplitPrintTitle(title_) : QStringList{title_, QString()};
        const bool split = !title.value(1).isEmpty();
        // The frame, in inches from the printable area's corner.
        const double left = p_.ScaleLeft(), top = p_.ScaleTop();
        p_.SetScaleMode(platform::ScaleMode::Inches);
        const double hInches = p_.TextHeight();
        p_.SetDrawWidth(4);
        p_.Box(0.4, 0.4, p_.ScaleWidth() - 0.4, p_.ScaleHeight() - 0.4);
        const double rule = (split ? 5 : 4) * hInches + 0.6;
        p_.Line(0.4, rule, p_.ScaleWidth() - 0.4, rule);
        p_.SetDrawWidth(1);
        p_.SetScaleMode(platform::ScaleMode::Twips);
        p_.SetScaleLeft(left);
        p_.SetScaleTop(top);
        p_.MoveTo(0, 0);
        // The header lines from the text area's top.
        const QString page = QString::number(p_.Page());
        p_.Print(QString::fromLatin1(kInternalResultsHeaderLine));
        p_.SetCurrentX((w_ - p_.TextWidth(QStringLiteral("()")) - p_.TextWidth(QLatin1Char(' ') + page)) / 2);
        p_.Print(QLatin1Char('(') + page + QLatin1Char(')'));
        p_.SetCurrentX(w_ - p_.TextWidth(texts.date));
        p_.PrintLine(texts.date);
        p_.SetCurrentX(0);
        p_.PrintLine(texts.user);
        p_.PrintLine();
        for (int i = 0; i < (split ? 2 : 1); ++i) {
            p_.SetCurrentX((w_ - p_.TextWidth(title[i])) / 2);
            p_.PrintLine(title[i]);
        }
        p_.PrintLine();
        p_.PrintLine();
        p_.SetCurrentX(0);
    }

    // A text at y centred between x1 and x2, or ending at x2.
    void Centred(const QString& text, double x1, double x2) {
        const QString t = text.trimmed();
        p_.SetCurrentX((x1 + x2) / 2 - p_.TextWidth(t) / 2);
        p_.Print(t);
    }
    void RightAligned(const QString& text, double x2) {
        const QString t = text.trimmed();
        p_.SetCurrentX(x2 - p_.TextWidth(t));
        p_.Print(t);
    }
    void Rule(double y, double x2) {
        p_.Line(0, y, x2, y);
    }

    void PrintBlock(int first, int last, int firstRow, int lastRow) {
        const double y0 = p_.CurrentY();
        const double blockRight = SpanRight(last, first);
        for (int r = firstRow; r <= lastRow; ++r) {
            double rowY = y0;
            if (r == firstRow) {
                p_.SetCurrentY(y0);
                Centred(heading1_[0], 0, Right(0));
                for (int j = first; j <= last; ++j) {
                    p_.SetCurrentY(y0);
                    Centred(heading1_[j], SpanLeft(j, first), SpanRight(j, first));
                    p_.SetCurrentY(y0 + 1.25 * lineH_);
                    Centred(heading2_[j], SpanLeft(j, first), SpanRight(j, first));
                }
                rowY = y0 + 2.5 * lineH_;
            } else {
                rowY = p_.CurrentY();
            }
            p_.SetCurrentY(rowY);
            Centred(Cell(r, 0), 0, Right(0));
            for (int j = first; j <= last; ++j) RightAligned(Cell(r, j), SpanRight(j, first));
            if (r == firstRow) {  // the block's top line and the line under its headings
                Rule(y0 - 0.25 * lineH_, blockRight);
                Rule(y0 + 2.25 * lineH_, blockRight);
            }
            const double under = rowY + lineH_;
            Rule(under, blockRight);
            p_.MoveTo(0, under + 0.25 * lineH_);
        }
        // The block's vertical lines: the left border, after column 0 and after every column.
        const double bottom = p_.CurrentY() - 0.25 * lineH_;
        const double topLine = y0 - 0.25 * lineH_;
        const double y = p_.CurrentY();
        p_.Line(0, topLine, 0, bottom);
        p_.Line(Right(0), topLine, Right(0), bottom);
        for (int j = first; j <= last; ++j) p_.Line(SpanRight(j, first), topLine, SpanRight(j, first), bottom);
        p_.MoveTo(0, y);
    }

    platform::DrawingSurface& p_;
    std::vector<QStringList>& cells_;
    int columns_ = 0, rows_ = 0;
    double w_ = 0, h_ = 0, lineH_ = 0;
    QString title_;
    std::vector<double> right_;
    std::vector<QString> heading1_, heading2_;
};

}  // namespace

QStringList SplitPrintTitle(const QString& title) {
    const int cut = TitleSplitIndex(title);
    if (cut < 0) return {title, QString()};
    return {title.left(cut + 1).trimmed(), title.mid(cut + 1)};
}

double MeasureColumnWidth(std::vector<QStringList>& cells, int column,
                          const std::function<double(const QString&)>& textWidth) {
    if (cells.empty() || column < 0 || column >= cells.front().size()) return 0;
    QString& heading = cells.front()[column];
    heading = heading.trimmed();
    double widest = 0;
    const int cut = heading.indexOf(kLineBreak);
    if (cut >= 0)
        widest = std::max(textWidth(heading.left(cut).trimmed()), textWidth(heading.mid(cut + 2).trimmed()));
    else
        widest = textWidth(heading);
    widest = std::nearbyint(widest);
    for (size_t r = 1; r < cells.size(); ++r) {
        if (column >= cells[r].size()) continue;
        QString& text = cells[r][column];
        text = text.trimmed();
        const double w = textWidth(text);
        if (w > widest) widest = std::nearbyint(w);
    }
    return widest;
}

bool PrintInternalResults(platform::DrawingSurface& surface, std::vector<QStringList>& cells, bool enabled) {
    try {
        Printout(surface, cells).Run(enabled);
        return true;
    } catch (const std::exception& failure) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The following error occurred during the print procedure:\r\n\r\n") +
                                  QString(10, QLatin1Char(' ')) + QString::fromUtf8(failure.what()) +
                                  QStringLiteral("\r\n\r\nPrint job aborted."),
                              shell::GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;
    }
}

bool PrintInternalResults(QPrinter& printer, std::vector<QStringList>& cells, bool enabled) {
    platform::PrinterSurface surface(printer);
    return PrintInternalResults(surface, cells, enabled);
}

}  // namespace kaw::compressible
