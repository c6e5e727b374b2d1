/*
 * Measures the widgets of a Qt window as they stand and gives back a LayoutFault for a text that
 * is cut or a control that is out of place. The checks start from Controls, which walks the widget
 * tree; ControlFaults then picks a text check by the control's class, while PlacementFaults
 * compares rectangles and PairFaults works on word positions that LabelLines lays out anew.
 * Geometry is read as it is at the call, so pending layout events must have run first:
 * ButtonPlaces::Expect and LayoutVisit::Check see to that, the plain functions leave it to the
 * caller. ButtonPlaces alone carries state from one call to the next. NoFaults turns a list into a
 * test result.
 */
#include "app/testing/LayoutChecks.h"

#include "platform/Grid.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowCaption.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace kaw::app::testing {
namespace {

// What a control may stick out of its holder, or cover of a neighbour, without losing a text.
constexpr int kSlack = 1;

// Stores names and texts, not the widgets, so a fault can still be described after its window has
// been destroyed.
LayoutFault Fault(LayoutFault::Kind kind, const QWidget* window, const QWidget* control, const QString& subject,
                  const QString& what) {
    return {kind, ControlName(window), ControlName(control), subject, what};
}

// Works on its own copy of the text. The pair "\r\n" is replaced first: done the other way round,
// the "\n" rule would leave a stray "\r" in front of each blank.
QString Quoted(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
    return u'"' + text + u'"';
}

// " needs WxH px, has WxH": the room a text needs beside the room it has.
QString NeedsAndHas(QSize need, QSize has) {
    return QStringLiteral(" needs %1x%2 px, has %3x%4").arg(need.width()).arg(need.height()).arg(has.width()).arg(has.height());
}

// A widget that draws and lays out its own insides (their geometry is not the window's layout).
bool IsComposite(const QWidget* w) {
    // Has to stand before the next test, since a QScrollArea is also a QAbstractScrollArea and
    // would count as composite there.
    if (qobject_cast<const QScrollArea*>(w)) return false;  // a form in a scroll area is checked
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const platform::Grid*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) || qobject_cast<const QLineEdit*>(w);
}

// The visible widgets of the window that it lays out itself: none inside a composite control.
QList<const QWidget*> Controls(const QWidget* window) {
    // Walks the tree breadth first, so a holder comes before what it holds. The window itself is
    // the starting point and is not in the result. A window that is not shown gives an empty list,
    // as isVisible needs every ancestor to be shown: a check on it finds no text or placement
    // faults.
    QList<const QWidget*> out;
    QList<const QWidget*> pending{window};
    while (!pending.isEmpty()) {
        const QWidget* parent = pending.takeFirst();
        for (const QObject* o : parent->children()) {
            if (!o->isWidgetType()) continue;
            const auto* w = static_cast<const QWidget*>(o);
            // Dialogs and popups can be children of the window too, but have their own place on
            // the screen; their coordinates would mean nothing here.
            if (w->isWindow() || !w->isVisible()) continue;
            out << w;
            // The composite control itself is listed and checked; it is just not entered.
            if (!IsComposite(w)) pending << w;
        }
    }
    return out;
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
    // The flag keeps the "&" of an access key out of the width, as it is drawn as an underline and
    // takes no room.
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

// A text with access keys as it shows: each mark "&" taken out, "&&" showing one ampersand.
QString WithoutAccessMarks(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and lets the line below append what follows it, so "&&" appends its
        // second ampersand: "&File && Co" gives "File & Co". An "&" at the very end has nothing
        // after it and is kept.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// Whether the letters of a block of text lines, `block` pixels high and placed in a room `room`
// pixels high by the vertical alignment, stay inside the room (the line's room above the capitals
// and below the descenders may be cut).
bool InkFitsHeight(const QFontMetrics& metrics, const QString& text, int block, int room, Qt::Alignment alignment) {
    // Line breaks become blanks so that one rectangle holds the highest and the lowest ink of all
    // lines; the highest is then taken to be on the first line and the lowest on the last, which
    // errs towards reporting. The rectangle is relative to the baseline, so its top is normally
    // negative.
    const QRect ink = metrics.tightBoundingRect(QString(text).replace(u'\n', u' '));
    // Anything that is neither top nor bottom counts as centred. For a block taller than its room
    // the result may be negative: the block then starts above the room.
    const int top = alignment & Qt::AlignTop ? 0 : alignment & Qt::AlignBottom ? room - block : (room - block) / 2;
    const int inkTop = top + metrics.ascent() + ink.top();
    // Example: ascent 12, descent 3, one line of 15 centred in a room of 13 gives top -1. Ink from
    // -9 to 1 lands on rows 2 to 12 and fits; a descender reaching 2 lands on row 13, one past the
    // last row, and is a fault.
    const int inkBottom = top + block - metrics.descent() + ink.bottom();
    return inkTop >= 0 && inkBottom < room;
}

void LabelFaults(const QWidget* window, const QLabel* label, QList<LayoutFault>& out) {
    const QString text = ShownText(label);
    // A label that shows a picture draws no text, so there is nothing to measure.
    if (text.isEmpty() || !label->pixmap().isNull()) return;
    const QSize size = label->size();
    // The room the label draws in, and the room its text needs beside that.
    const QSize frame = label->size() - label->contentsRect().size() + QSize(2 * label->margin(), 2 * label->margin());
    const int room = size.height() - frame.height();
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap()) {
        // Both this height and the size hint below include the label's frame and margin, which is
        // why frame.height() is taken off before the ink is judged against the room.
        const int height = label->heightForWidth(size.width());
        // A wrapping label breaks between words, so its smallest width is that of its longest
        // word. A word wider than the label is cut however much height there is, hence a test of
        // its own; one label can get both faults.
        const int longestWord = label->minimumSizeHint().width();
        if (!InkFitsHeight(metrics, text, height - frame.height(), room, label->alignment()))
            out << Fault(LayoutFault::Kind::Text, window, label, text,
                         QStringLiteral("%1 takes %2 px of height at its width %3, has %4")
                             .arg(Quoted(text))
                             .arg(height)
                             .arg(size.width())
                             .arg(size.height()));
        if (longestWord > size.width())
            out << Fault(LayoutFault::Kind::Text, window, label, text,
                         QStringLiteral("%1: a word needs %2 px, the label has %3").arg(Quoted(text)).arg(longestWord).arg(size.width()));
        return;
    }
    // Without wrapping the width is compared whole, frame included on both sides, but the height
    // by its ink, so a label a little lower than its hint passes if no letter is cut.
    const QSize need = label->sizeHint();
    if (need.width() > size.width() || !InkFitsHeight(metrics, text, need.height() - frame.height(), room, label->alignment()))
        out << Fault(LayoutFault::Kind::Text, window, label, text, Quoted(text) + NeedsAndHas(need, size));
}

// Judges the width alone; a button too low for its text is not noticed here.
void ButtonFaults(const QWidget* window, const QAbstractButton* button, QList<LayoutFault>& out) {
    if (button->text().isEmpty()) return;
    const bool text = qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
                      qobject_cast<const QRadioButton*>(button);
    if (!text) return;  // tool buttons draw an icon
    const int room = shell::ButtonTextRoom(button), need = shell::ButtonTextWidth(button);
    if (need > room)
        out << Fault(LayoutFault::Kind::Text, window, button, button->text(),
                     QStringLiteral("%1 needs %2 px, its text has %3").arg(Quoted(button->text())).arg(need).arg(room));
}

// Goes through all items and not just the current one, because any of them may be chosen later.
// Each item that is too wide gives its own fault.
void ComboFaults(const QWidget* window, const QComboBox* list, QList<LayoutFault>& out) {
    const int room = ItemRoom(list);
    for (int i = 0; i < list->count(); ++i) {
        const int need = ItemWidth(list, i);
        if (need > room)
            out << Fault(LayoutFault::Kind::Text, window, list, list->itemText(i),
                         QStringLiteral("item %1 needs %2 px, the list shows %3").arg(Quoted(list->itemText(i))).arg(need).arg(room));
    }
}

void TabFaults(const QWidget* window, const QTabBar* bar, QList<LayoutFault>& out) {
    // The blank space the style puts beside a tab's text, both sides together; the text alone
    // would seem to fit a tab that is too narrow.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QRect tab = bar->tabRect(i);
        const int need = TextWidth(bar->fontMetrics(), bar->tabText(i)) + space;
        // A tab can be wide enough and still be cut by the end of the bar. A tab that needs 50 and
        // is 60 wide, starting at x 170 in a bar 200 wide, is a fault: 30 of its 60 pixels are
        // within the bar.
        if (need > tab.width() || !bar->rect().contains(tab))
            out << Fault(LayoutFault::Kind::Text, window, bar, bar->tabText(i),
                         QStringLiteral("tab %1 needs %2 px, has %3 of which %4 within the bar")
                             .arg(Quoted(bar->tabText(i)))
                             .arg(need)
                             .arg(tab.width())
                             .arg(tab.intersected(bar->rect()).width()));
    }
}

void GroupFaults(const QWidget* window, const QGroupBox* group, QList<LayoutFault>& out) {
    if (group->title().isEmpty()) return;
    // QGroupBox keeps its initStyleOption protected, so the fields the style reads to place the
    // title are filled in by hand. They must match what the group really draws with, or the
    // rectangle below is not that of the title on the screen.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // A check box in the title pushes the text to the right, so leaving this out would make the
    // title seem to have more room than it has.
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // The style draws the title from the left of its label rectangle, clipped to it and to the
    // group: the rectangle must start within the group and the title's ink end within both. (Its
    // advance, rounded up, may pass the rectangle by a pixel or, with blanks after it, by more
    // where the ink ends short of it: nothing is cut.)
    const QRect ink = group->fontMetrics().boundingRect(WithoutAccessMarks(group->title())).translated(label.left(), 0);
    // The nearer of the two right edges. With the label at x 9 and 80 wide in a group 85 wide, the
    // room ends at 85 and not 89, so ink up to 87 is a fault. Edges are taken as left + width
    // because QRect::right() is one less.
    const int room = std::min(label.left() + label.width(), group->width());
    if (label.left() < 0 || ink.left() + ink.width() > room)
        out << Fault(LayoutFault::Kind::Text, window, group, group->title(),
                     QStringLiteral("title %1 has ink from x %2 to %3, the style draws it in x %4 to %5, the group is %6 wide")
                         .arg(Quoted(group->title()))
                         .arg(ink.left())
                         .arg(ink.left() + ink.width())
                         .arg(label.left())
                         .arg(label.left() + label.width())
                         .arg(group->width()));
}

// One heading of a grid or table in `room`, its section: the header sets its lines (each line
// feed a new one) centred in the section, clipped by the lines between sections (a pixel each
// side); they are judged by their ink as a label's are.
void HeadingFaults(const QWidget* window, const QWidget* control, const QWidget* header, const QString& text, QSize room,
                   Qt::Alignment alignment, QList<LayoutFault>& out) {
    if (text.isEmpty()) return;
    const QFontMetrics metrics = header->fontMetrics();
    // With no flags, line feeds break the text into lines and an "&" is measured as an ordinary
    // character. The two pixels added are those that the section lines take.
    const QSize need = metrics.size(0, text) + QSize(2, 0);
    if (need.width() > room.width() || !InkFitsHeight(metrics, text, need.height(), room.height(), alignment))
        out << Fault(LayoutFault::Kind::Text, window, control, text, QStringLiteral("heading ") + Quoted(text) + NeedsAndHas(need, room));
}

// The headings of a table (of a grid, `control`): its column headings, its row headings and, in a
// grid, the heading of the corner where they meet.
void TableFaults(const QWidget* window, const QWidget* control, const QTableView* table, QList<LayoutFault>& out) {
    const QHeaderView* columns = table->horizontalHeader();
    const QHeaderView* rows = table->verticalHeader();
    for (const QHeaderView* header : {columns, rows}) {
        if (header->isHidden()) continue;
        const bool across = header->orientation() == Qt::Horizontal;
        for (int i = 0; i < header->count(); ++i) {
            // A hidden or zero-wide section shows no heading at all, so it cannot cut one.
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
            const QAbstractItemModel* model = header->model();
            // The alignment matters for the height test. The model's own value for this section
            // wins over the header's default.
            const QVariant aligned = model->headerData(i, header->orientation(), Qt::TextAlignmentRole);
            const Qt::Alignment alignment =
                aligned.isValid() ? Qt::Alignment(aligned.toInt()) : header->defaultAlignment();
            // The section size runs along the header and the other measure is the header's own: a
            // column of 80 in a header 22 high gives 80x22, a row of 20 in a header 50 wide gives
            // 50x20.
            const QSize room = across ? QSize(header->sectionSize(i), header->height()) : QSize(header->width(), header->sectionSize(i));
            HeadingFaults(window, control, header, model->headerData(i, header->orientation()).toString(), room, alignment, out);
        }
    }
    const auto* grid = qobject_cast<const platform::Grid*>(control);
    // The corner lies outside both headers, so the loop above does not reach it. It exists with
    // both headers shown, and cell 0,0 is its text when the grid has exactly one fixed row and one
    // fixed column. For a plain table the cast gives null and this is skipped.
    if (grid && grid->FixedRows() == 1 && grid->FixedCols() == 1 && !columns->isHidden() && !rows->isHidden())
        HeadingFaults(window, control, columns, grid->Text(0, 0).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                      QSize(rows->width(), columns->height()), Qt::AlignCenter, out);
}

void MenuBarFaults(const QWidget* window, const QMenuBar* bar, QList<LayoutFault>& out) {
    for (QAction* item : bar->actions()) {
        if (!item->isVisible() || item->isSeparator()) continue;
        const QRect at = bar->actionGeometry(item);
        // An item with no rectangle and one that passes the edge of the bar are treated alike: a
        // person cannot read either in full.
        if (at.isEmpty() || !bar->rect().contains(at))
            out << Fault(LayoutFault::Kind::Text, window, bar, item->text(),
                         QStringLiteral("menu %1 is not within the menu bar").arg(Quoted(item->text())));
    }
}

// The faults of one control's text, by its kind.
void ControlFaults(const QWidget* window, const QWidget* w, QList<LayoutFault>& out) {
    // The first matching class decides, so a control gets one of these checks at most. A class
    // without a branch, such as QLineEdit, has no text faults here; BoxShowsWhole is the check for
    // a text box.
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        LabelFaults(window, label, out);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        ButtonFaults(window, button, out);
    } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        ComboFaults(window, list, out);
    } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
        TabFaults(window, bar, out);
    } else if (const auto* menus = qobject_cast<const QMenuBar*>(w)) {
        MenuBarFaults(window, menus, out);
    } else if (const auto* grid = qobject_cast<const platform::Grid*>(w)) {
        // Controls does not enter a Grid, so its table has to be fetched here. Looking at direct
        // children alone keeps a table deeper inside from being taken for the grid's own, and the
        // faults carry the grid's name.
        if (const auto* table = grid->findChild<const QTableView*>(QString(), Qt::FindDirectChildrenOnly))
            TableFaults(window, grid, table, out);
    } else if (const auto* table = qobject_cast<const QTableView*>(w)) {
        TableFaults(window, table, table, out);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) GroupFaults(window, group, out);
}

// A control whose rectangle a sibling's text or frame would cover: lines and frames drawn as
// rules are left out, as are the empty widgets that only carry a layout.
bool TakesPart(const QWidget* w) {
    // A label is a QFrame too, so the shape is what tells a rule from a control with content.
    if (const auto* frame = qobject_cast<const QFrame*>(w)) {
        const QFrame::Shape shape = frame->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine) return false;
    }
    // The test goes by the mouse attribute, not by whether the widget is empty: any widget that
    // lets the mouse through is left out of the inside and overlap checks, a label with that
    // attribute included.
    return !w->testAttribute(Qt::WA_TransparentForMouseEvents) && !w->size().isEmpty();
}

// A line of text a label draws: its words and where each is drawn, in the window's coordinates.
struct DrawnLine {
    // The two lists run in step: words[i] is drawn at places[i]. DrawnText indexes one by a
    // position found in the other.
    QStringList words;
    QList<QRectF> places;
};

QList<DrawnLine> DrawnLines(const QWidget* window) {
    QList<DrawnLine> out;
    for (const QWidget* w : Controls(window)) {
        const auto* label = qobject_cast<const QLabel*>(w);
        if (!label) continue;
        // LabelLines gives boxes in the label's own coordinates. Moving them by the label's origin
        // in the window makes texts of different labels comparable, even when their holders
        // differ.
        const QPointF origin = label->mapTo(window, QPoint(0, 0));
        for (const LabelLine& line : LabelLines(label)) {
            DrawnLine drawn{line.words, {}};
            for (const QRectF& box : line.wordBoxes) drawn.places << box.translated(origin);
            out << drawn;
        }
    }
    return out;
}

// Where the words of the text are drawn together on one line, or nothing.
std::optional<QRectF> DrawnText(const QList<DrawnLine>& lines, const QString& text) {
    // Compares whole words in a run, so "D=" is not found in "D=5", and a text broken over two
    // lines is not found either. For "Percent Open" in the line "Diameter Percent Open" the run
    // starts at i = 1, and the result spans places 1 and 2 with the gap between. The first line
    // that matches wins.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (const DrawnLine& line : lines)
        for (qsizetype i = 0; i + words.size() <= line.words.size(); ++i)
            if (line.words.mid(i, words.size()) == words) return line.places[i].united(line.places[i + words.size() - 1]);
    return std::nullopt;
}

// Half the height of `a` is the limit, so the order of the arguments matters when heights differ.
// With `a` 14 high and centred at 20, a text centred at 26 is on the same line and one at 27 is
// not.
bool SameLine(const QRectF& a, const QRectF& b) { return qAbs(a.center().y() - b.center().y()) < a.height() / 2; }

}  // namespace

// Runs in two passes: the first finds both texts of each pair and checks that the second stands to
// the right on the same line; the next looks for strangers between them. The second pass needs the
// places of all good pairs, so it cannot be merged into the first.
QList<LayoutFault> PairFaults(const QWidget* window, const QList<TextPair>& pairs) {
    QList<LayoutFault> out;
    const QList<DrawnLine> lines = DrawnLines(window);
    struct Found {
        QString first;
        QRectF a, b;
    };
    QList<Found> found;
    for (const TextPair& pair : pairs) {
        const std::optional<QRectF> a = DrawnText(lines, pair.first), b = DrawnText(lines, pair.second);
        const QString subject = pair.first + QStringLiteral(" ") + pair.second;
        // When neither text is found, the message names the first one alone. The pair is then left
        // out of the second pass, as it has no place to compare.
        if (!a || !b) {
            out << Fault(LayoutFault::Kind::Pair, window, window, subject,
                         QStringLiteral("%1 is not drawn on one line").arg(Quoted(!a ? pair.first : pair.second)));
            continue;
        }
        // Touching is allowed: the second text may start exactly where the first ends.
        if (!SameLine(*a, *b) || b->left() < a->right())
            out << Fault(LayoutFault::Kind::Pair, window, window, subject,
                         QStringLiteral("%1 at %2,%3 does not stand beside %4 at %5,%6")
                             .arg(Quoted(pair.second))
                             .arg(b->left())
                             .arg(b->top())
                             .arg(Quoted(pair.first))
                             .arg(a->right())
                             .arg(a->top()));
        else
            found << Found{pair.first, *a, *b};
    }
    // Beside means nothing of another pair between the two: pairs may stand in columns side by
    // side, but a line "D=  PO=" before "Diameter  Percent Open" puts PO= between D= and its meaning.
    for (const Found& pair : std::as_const(found))
        for (const Found& other : std::as_const(found)) {
            // Compared by address and not by text, so a pair is skipped just against itself. Both
            // loops must therefore go over the same list by reference; copies would never be
            // equal.
            if (&other == &pair) continue;
            for (const QRectF& text : {other.a, other.b})
                if (SameLine(pair.a, text) && text.left() >= pair.a.right() && text.right() <= pair.b.left())
                    out << Fault(LayoutFault::Kind::Pair, window, window, pair.first,
                                 QStringLiteral("%1 stands between %2 and its meaning").arg(Quoted(other.first), Quoted(pair.first)));
        }
    return out;
}

// Falls back to the class name, so several unnamed controls of a class share a name. Good for
// messages, not for telling controls apart.
QString ControlName(const QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added. The empty result is for a value outside the listed kinds.
QString KindName(LayoutFault::Kind kind) {
    switch (kind) {
    case LayoutFault::Kind::Text: return QStringLiteral("text");
    case LayoutFault::Kind::Caption: return QStringLiteral("caption");
    case LayoutFault::Kind::Screen: return QStringLiteral("screen");
    case LayoutFault::Kind::Inside: return QStringLiteral("inside");
    case LayoutFault::Kind::Overlap: return QStringLiteral("overlap");
    case LayoutFault::Kind::Place: return QStringLiteral("place");
    case LayoutFault::Kind::Pair: return QStringLiteral("pair");
    }
    return {};
}

QString LayoutFault::Describe() const { return window + QStringLiteral(" / ") + control + QStringLiteral(": ") + what; }

QString ShownText(const QLabel* label) {
    const QString text = label->text();
    // For AutoText, QLabel decides by the same mightBeRichText, so the text is read here the way
    // the label draws it.
    const bool rich = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) return QTextDocumentFragment::fromHtml(text).toPlainText();
    // QLabel treats "&" as an access mark only when it has a buddy. Without one the ampersand is
    // drawn, so it must stay in the text.
    if (!label->buddy()) return text;
    return WithoutAccessMarks(text);
}

// Lays the text out a second time with the label's font, wrapping and alignment, because QLabel
// does not tell where its words are drawn. The boxes are in the label's coordinates; a label
// without text, or with a picture, gives no lines.
QList<LabelLine> LabelLines(const QLabel* label) {
    QList<LabelLine> out;
    QString text = ShownText(label);
    if (text.isEmpty() || !label->pixmap().isNull()) return out;
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // QTextLayout breaks at a line separator, not at "\n". One character replaces one character,
    // and `text` itself is changed, so the positions the layout gives later are valid for text.mid
    // below.
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QTextLine> lines;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // An unwrapped label never breaks a line for lack of room, so its lines get a width no
        // real text reaches.
        line.setLineWidth(label->wordWrap() ? room.width() : 1e6);
        line.setPosition(QPointF(0, height));
        // Heights add up line by line; the sum at the end is the height of the block, which the
        // vertical alignment below needs. That is why the lines are kept first and placed
        // afterwards.
        height += line.height();
        lines << line;
    }
    layout.endLayout();
    const Qt::Alignment align = label->alignment();
    const qreal top = room.top() + (align & Qt::AlignTop      ? 0
                                    : align & Qt::AlignBottom ? room.height() - height
                                                              : (room.height() - height) / 2);
    // With Unicode properties, blanks such as the line separator put in above and the no-break
    // space end a word as well and do not stick to it.
    static const QRegularExpression word(QStringLiteral("\\S+"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QTextLine& line : lines) {
        const qreal width = line.naturalTextWidth();
        // Alignments other than right and centre, justified text among them, are placed from the
        // left. A line wider than its room gets a negative offset when centred or right-aligned,
        // so it overhangs the room as drawn.
        const qreal left = room.left() + (align & Qt::AlignRight     ? room.width() - width
                                          : align & Qt::AlignHCenter ? (room.width() - width) / 2
                                                                     : 0);
        const QString part = text.mid(line.textStart(), line.textLength());
        LabelLine drawn{part.trimmed(), QRectF(left, top + line.y(), width, line.height()), {}, {}};
        for (auto m = word.globalMatch(part); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            // The match counts from the start of this line, but cursorToX wants a position in the
            // whole text. In a line that starts at 10, a word of 4 letters found at 3 runs from
            // position 13 to 17.
            const int start = line.textStart() + int(found.capturedStart());
            const qreal x1 = line.cursorToX(start), x2 = line.cursorToX(start + int(found.capturedLength()));
            drawn.words << found.captured();
            drawn.wordBoxes << QRectF(left + x1, top + line.y(), x2 - x1, line.height());
        }
        out << drawn;
    }
    return out;
}

// Looks at this control's own text and not at its children. It does not go through Controls, so a
// hidden control is measured too, with whatever size it has at the moment.
QList<LayoutFault> ControlTextFaults(const QWidget* control) {
    QList<LayoutFault> out;
    ControlFaults(control->window(), control, out);
    return out;
}

// The shared area must pass the slack both ways: 2x2 pixels overlap, but a strip 1 wide and 40
// high does not. Rectangles that do not meet share an empty area and give false.
bool Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.width() > kSlack && common.height() > kSlack;
}

QList<LayoutFault> TextFaults(const QWidget* window) {
    QList<LayoutFault> out;
    for (const QWidget* w : Controls(window)) ControlFaults(window, w, out);
    return out;
}

// The caption is drawn by the window frame and belongs to no widget in Controls, so the text
// checks cannot see it cut.
std::optional<LayoutFault> CaptionFault(const QWidget* window) {
    if (!shell::HasTitleBar(window)) return std::nullopt;
    const int need = shell::CaptionWidth(window->windowTitle());
    if (window->width() >= need) return std::nullopt;
    return Fault(LayoutFault::Kind::Caption, window, window, window->windowTitle(),
                 QStringLiteral("caption %1 needs %2 px with the title bar's buttons, the window is %3 wide")
                     .arg(Quoted(window->windowTitle()))
                     .arg(need)
                     .arg(window->width()));
}

std::optional<LayoutFault> ScreenFault(const QWidget* window) {
    // A widget set inside another window is not bounded by the screen itself, so only top-level
    // windows are judged. The size is that without the frame, and a window exactly as large as the
    // limit passes.
    if (!window->isWindow()) return std::nullopt;
    const QSize size = window->size();
    if (size.width() <= kLargestClientArea.width() && size.height() <= kLargestClientArea.height()) return std::nullopt;
    return Fault(LayoutFault::Kind::Screen, window, window, QString(),
                 QStringLiteral("the window is %1x%2 px, a laptop's screen leaves it %3x%4")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(kLargestClientArea.width())
                     .arg(kLargestClientArea.height()));
}

// Checks each control against its parent first, then against its siblings. Geometry is relative to
// the parent, so rectangles of controls with different parents must not be compared directly; the
// hash groups them for that reason.
QList<LayoutFault> PlacementFaults(const QWidget* window) {
    QList<LayoutFault> out;
    QHash<const QWidget*, QList<const QWidget*>> siblings;
    for (const QWidget* w : Controls(window)) {
        if (!TakesPart(w)) continue;
        const QWidget* parent = w->parentWidget();
        // The content of a scroll area is a child of the viewport, whose parent is the scroll
        // area, hence the step up by two. When the parent is a window without a parent, the cast
        // of null gives null.
        const auto* scroll = qobject_cast<const QScrollArea*>(parent->parentWidget());
        const bool scrolled = scroll && scroll->widget() == w;  // what a scroll area scrolls through its viewport
        // The slack widens the parent on every side: a control at x -1 passes, one at -2 is
        // reported. Scrolled content is exempt because being larger than its viewport is its
        // purpose.
        if (!scrolled && !parent->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(w->geometry()))
            out << Fault(LayoutFault::Kind::Inside, window, w, ControlName(parent),
                         QStringLiteral("at %1,%2 %3x%4 sticks out of %5 (%6x%7)")
                             .arg(w->x())
                             .arg(w->y())
                             .arg(w->width())
                             .arg(w->height())
                             .arg(ControlName(parent))
                             .arg(parent->width())
                             .arg(parent->height()));
        siblings[parent] << w;
    }
    // The order in which a QHash is walked is not fixed, so the overlaps of different parents may
    // come in any order; do not rely on it.
    for (const QList<const QWidget*>& group : std::as_const(siblings)) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            // Starting after i meets each pair once and never a control with itself. The fault is
            // put under the earlier sibling, which does not say which of the two is drawn on top.
            for (qsizetype j = i + 1; j < group.size(); ++j) {
                if (!Overlap(group[i]->geometry(), group[j]->geometry())) continue;
                const QRect common = group[i]->geometry().intersected(group[j]->geometry());
                out << Fault(LayoutFault::Kind::Overlap, window, group[i], ControlName(group[j]),
                             QStringLiteral("covers %1 by %2x%3 px").arg(ControlName(group[j])).arg(common.width()).arg(common.height()));
            }
        }
    }
    return out;
}

// Faults of kind Pair and Place are not included: the first need the caller's list of pairs, the
// second need places from an earlier step.
QList<LayoutFault> LayoutFaults(const QWidget* window) {
    QList<LayoutFault> out = TextFaults(window);
    if (std::optional<LayoutFault> caption = CaptionFault(window)) out << *caption;
    if (std::optional<LayoutFault> screen = ScreenFault(window)) out << *screen;
    out << PlacementFaults(window);
    return out;
}

// Remembers where each followed control stood when first seen and reports it once it has moved
// further than the tolerance. The first sight of a control never gives a fault. A control hidden
// at some step is passed over, keeps its entry and is compared again when it is back.
QList<LayoutFault> ButtonPlaces::Note(const QWidget* window, const QString& step) {
    QList<LayoutFault> out;
    for (const QWidget* w : Controls(window)) {
        const bool followed = qobject_cast<const QPushButton*>(w) ||
                              (follow_ == Follow::AimedAt && (qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)));
        if (!followed) continue;
        auto* control = const_cast<QWidget*>(w);
        // Measured in the window and not in the parent, so a button also counts as moved when the
        // panel that holds it moves.
        const QPoint at = control->mapTo(window, QPoint(0, 0));
        // Searched by the control itself, as unnamed controls may share a name.
        auto known = std::find_if(places_.begin(), places_.end(), [control](const Place& p) { return p.control == control; });
        if (known == places_.end()) {
            places_.append(Place{control, ControlName(control), at, step});
            continue;
        }
        // The first place stays the reference and is not brought up to date, so small shifts add
        // up: with a tolerance of 2, a button that drifts 1 px a step is reported when it is 3 px
        // away.
        const QPoint moved = at - known->at;
        if (known->reported || (qAbs(moved.x()) <= tolerance_ && qAbs(moved.y()) <= tolerance_)) continue;
        // One fault per control is enough; without this, every later step would report the same
        // shift again.
        known->reported = true;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const QString subject = button ? button->text() : ControlName(control);
        out << Fault(LayoutFault::Kind::Place, window, control, subject,
                     QStringLiteral("%1 moves %2,%3 px from where it stood at \"%4\" to \"%5\"")
                         .arg(button ? Quoted(subject) : subject)
                         .arg(moved.x())
                         .arg(moved.y())
                         .arg(known->step, step));
    }
    return out;
}

void ButtonPlaces::Expect(const QWidget* window, const QString& step) {
    // Lets posted layout requests run first; otherwise the places noted would be those from before
    // the step.
    QCoreApplication::processEvents();
    EXPECT_TRUE(NoFaults(Note(window, step)));
}

// In the order first seen. A test can use it to make sure that the controls it cares about were
// followed at all.
QStringList ButtonPlaces::Followed() const {
    QStringList names;
    for (const Place& p : places_) names << p.name;
    return names;
}

::testing::AssertionResult NoFaults(const QList<LayoutFault>& faults) {
    // All faults go into one message, so a failing test shows everything that is wrong in the
    // window at once.
    if (faults.isEmpty()) return ::testing::AssertionSuccess();
    QStringList described;
    for (const LayoutFault& f : faults) described << f.Describe();
    return ::testing::AssertionFailure() << qPrintable(described.join(QStringLiteral("; ")));
}

::testing::AssertionResult ShowsWhole(const QWidget* control) { return NoFaults(ControlTextFaults(control)); }

::testing::AssertionResult ItemShowsWhole(const QComboBox* list, int index) {
    // An index out of range is a failure with its own message; it would otherwise be measured as
    // an item that does not exist and might pass.
    if (index < 0 || index >= list->count())
        return ::testing::AssertionFailure() << qPrintable(ControlName(list)) << " has no item " << index;
    const int need = ItemWidth(list, index), room = ItemRoom(list);
    if (need <= room) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(ControlName(list)) << ": item " << qPrintable(Quoted(list->itemText(index)))
                                         << " needs " << need << " px, the list shows " << room;
}

::testing::AssertionResult BoxShowsWhole(const QLineEdit* box) {
    // A text box scrolls a value that is too long, so part of it is simply out of sight. The
    // text's full advance is compared, and an exact fit passes.
    const int need = box->fontMetrics().horizontalAdvance(box->text()), room = TextBoxRoom(box);
    if (need <= room) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(ControlName(box)) << ": " << qPrintable(Quoted(box->text())) << " needs " << need
                                         << " px, the box shows " << room;
}

// Meant to be called after each step of one visit: the first call sets the places that later ones
// are compared with. Of the placement faults it keeps those of kind Inside, so controls that
// overlap are not reported here.
void LayoutVisit::Check(const char* step) {
    QCoreApplication::processEvents();
    QList<LayoutFault> faults = TextFaults(window_);
    for (const LayoutFault& f : PlacementFaults(window_))
        if (f.kind == LayoutFault::Kind::Inside) faults << f;
    faults << places_.Note(window_, QString::fromUtf8(step));
    EXPECT_TRUE(NoFaults(faults)) << "after " << step;
}

QString IntendedGeneralFace() { return qEnvironmentVariable("KAW_EXPECT_GENERAL_FACE"); }

// Does nothing when no face is asked for. The skip and the assertions return from this function
// alone, so a test body that calls it goes on unless it checks the outcome itself.
void RequireIntendedFace() {
    const QString face = IntendedGeneralFace();
    if (face.isEmpty()) return;
    // Comes before the comparison: with the face not installed, Qt would substitute another and
    // the assertion would fail for a reason that has nothing to do with the set-up.
    if (!QFontDatabase::families().contains(face))
        GTEST_SKIP() << qPrintable(face) << " is not installed here, so this run checks nothing";
    // QFontInfo tells the face really in use, while the font's own family() would just repeat the
    // one asked for, even if it had been substituted.
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), face) << "the run's font set-up did not make it the general face";
    if (const double points = IntendedGeneralFontPoints(); points > 0) {
        ASSERT_EQ(QApplication::font().pointSizeF(), points) << "the run's font set-up did not give the general font its size";
    }
}

// Gives 0 when the variable is unset or is not a number, which RequireIntendedFace takes as no
// size being asked for.
double IntendedGeneralFontPoints() { return qEnvironmentVariable("KAW_GENERAL_FONT_POINTS").toDouble(); }

// Changes the font of the whole application for the life of this object, so windows should be
// built and measured within its scope. When two are nested, the inner one must go first, or the
// font it saved would be put back last.
LargerGeneralFont::LargerGeneralFont(double points) : saved_(QApplication::font()) {
    QFont larger = saved_;
    larger.setPointSizeF(points);
    QApplication::setFont(larger);
}

LargerGeneralFont::~LargerGeneralFont() { QApplication::setFont(saved_); }

}  // namespace kaw::app::testing
