#include "app/testing/LayoutChecks.h"

#include "platform/Grid.h"
#include "shell/ui/WindowCaption.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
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
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolBar>
#include <QWidget>

namespace kaw::app::testing {
namespace {

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What a control may stick out of its holder, or cover of a neighbour, without losing a text.
constexpr int kSlack = 1;

LayoutFault Fault(LayoutFault::Kind kind, const QWidget* window, const QWidget* control, const QString& subject,
                  const QString& what) {
    return {kind, Name(window), Name(control), subject, what};
}

QString Quoted(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
    return u'"' + text + u'"';
}

// A widget that draws and lays out its own insides (their geometry is not the window's layout).
bool IsComposite(const QWidget* w) {
    if (qobject_cast<const QScrollArea*>(w)) return false;  // a form in a scroll area is checked
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const platform::Grid*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) || qobject_cast<const QLineEdit*>(w);
}

// The visible widgets of the window that it lays out itself: none inside a composite control.
QList<const QWidget*> Controls(const QWidget* window) {
    QList<const QWidget*> out;
    QList<const QWidget*> pending{window};
    while (!pending.isEmpty()) {
        const QWidget* parent = pending.takeFirst();
        for (const QObject* o : parent->children()) {
            if (!o->isWidgetType()) continue;
            const auto* w = static_cast<const QWidget*>(o);
            if (w->isWindow() || !w->isVisible()) continue;
            out << w;
            if (!IsComposite(w)) pending << w;
        }
    }
    return out;
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

// Whether the letters of a block of text lines, `block` pixels high and placed in a room `room`
// pixels high by the vertical alignment, stay inside the room (the line's room above the capitals
// and below the descenders may be cut).
bool InkFitsHeight(const QFontMetrics& metrics, const QString& text, int block, int room, Qt::Alignment alignment) {
    const QRect ink = metrics.tightBoundingRect(QString(text).remove(u'&').replace(u'\n', u' '));
    const int top = alignment & Qt::AlignTop ? 0 : alignment & Qt::AlignBottom ? room - block : (room - block) / 2;
    const int inkTop = top + metrics.ascent() + ink.top();
    const int inkBottom = top + block - metrics.descent() + ink.bottom();
    return inkTop >= 0 && inkBottom < room;
}

void LabelFaults(const QWidget* window, const QLabel* label, QList<LayoutFault>& out) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const QString text = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    const QSize size = label->size();
    // The room the label draws in, and the room its text needs beside that.
    const QSize frame = label->size() - label->contentsRect().size() + QSize(2 * label->margin(), 2 * label->margin());
    const int room = size.height() - frame.height();
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap()) {
        const int height = label->heightForWidth(size.width());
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
    const QSize need = label->sizeHint();
    if (need.width() > size.width() || !InkFitsHeight(metrics, text, need.height() - frame.height(), room, label->alignment()))
        out << Fault(LayoutFault::Kind::Text, window, label, text,
                     QStringLiteral("%1 needs %2x%3 px, has %4x%5")
                         .arg(Quoted(text))
                         .arg(need.width())
                         .arg(need.height())
                         .arg(size.width())
                         .arg(size.height()));
}

void ButtonFaults(const QWidget* window, const QAbstractButton* button, QList<LayoutFault>& out) {
    if (button->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
        if (push->menu()) option.features |= QStyleOptionButton::HasMenu;
    } else {
        return;  // tool buttons draw an icon
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    int need = TextWidth(button->fontMetrics(), button->text());
    if (!button->icon().isNull()) need += button->iconSize().width() + 4;
    if (need > room.width())
        out << Fault(LayoutFault::Kind::Text, window, button, button->text(),
                     QStringLiteral("%1 needs %2 px, its text has %3").arg(Quoted(button->text())).arg(need).arg(room.width()));
}

void ComboFaults(const QWidget* window, const QComboBox* list, QList<LayoutFault>& out) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // A chosen item is drawn one pixel in from each side of the field; an editor keeps its margins.
    const int room = list->isEditable() && list->lineEdit() ? list->lineEdit()->contentsRect().width() - 4 : field.width() - 2;
    const QFontMetrics metrics = list->fontMetrics();
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        int need = metrics.horizontalAdvance(item);
        if (!list->itemIcon(i).isNull()) need += list->iconSize().width() + 4;
        if (need > room)
            out << Fault(LayoutFault::Kind::Text, window, list, item,
                         QStringLiteral("item %1 needs %2 px, the list shows %3").arg(Quoted(item)).arg(need).arg(room));
    }
}

void TabFaults(const QWidget* window, const QTabBar* bar, QList<LayoutFault>& out) {
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QRect tab = bar->tabRect(i);
        const int need = TextWidth(bar->fontMetrics(), bar->tabText(i)) + space;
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
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const int need = TextWidth(group->fontMetrics(), group->title());
    if (label.width() < need || label.left() < 0 || label.right() >= group->width())
        out << Fault(LayoutFault::Kind::Text, window, group, group->title(),
                     QStringLiteral("title %1 needs %2 px from x %3, the group is %4 wide")
                         .arg(Quoted(group->title()))
                         .arg(need)
                         .arg(label.left())
                         .arg(group->width()));
}

void MenuBarFaults(const QWidget* window, const QMenuBar* bar, QList<LayoutFault>& out) {
    for (QAction* item : bar->actions()) {
        if (!item->isVisible() || item->isSeparator()) continue;
        const QRect at = bar->actionGeometry(item);
        if (at.isEmpty() || !bar->rect().contains(at))
            out << Fault(LayoutFault::Kind::Text, window, bar, item->text(),
                         QStringLiteral("menu %1 is not within the menu bar").arg(Quoted(item->text())));
    }
}

// A control whose rectangle a sibling's text or frame would cover: lines and frames drawn as
// rules are left out, as are the empty widgets that only carry a layout.
bool TakesPart(const QWidget* w) {
    if (const auto* frame = qobject_cast<const QFrame*>(w)) {
        const QFrame::Shape shape = frame->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine) return false;
    }
    return !w->testAttribute(Qt::WA_TransparentForMouseEvents) && !w->size().isEmpty();
}

// A line of text a label draws: its words and where each is drawn, in the window's coordinates.
struct DrawnLine {
    const QLabel* label;
    QStringList words;
    QList<QRectF> places;
};

QList<DrawnLine> DrawnLines(const QWidget* window) {
    QList<DrawnLine> out;
    for (const QWidget* w : Controls(window)) {
        const auto* label = qobject_cast<const QLabel*>(w);
        if (!label || label->text().isEmpty() || !label->pixmap().isNull()) continue;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QString text = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        QList<QTextLine> lines;
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->wordWrap() ? room.width() : 1e6);
            line.setPosition(QPointF(0, height));
            height += line.height();
            lines << line;
        }
        layout.endLayout();
        const Qt::Alignment align = label->alignment();
        const qreal top = align & Qt::AlignTop ? 0 : align & Qt::AlignBottom ? room.height() - height : (room.height() - height) / 2;
        const QPointF origin = QPointF(label->mapTo(window, room.topLeft())) + QPointF(0, top);
        for (const QTextLine& line : lines) {
            DrawnLine drawn{label, {}, {}};
            const qreal left = align & Qt::AlignRight     ? room.width() - line.naturalTextWidth()
                               : align & Qt::AlignHCenter ? (room.width() - line.naturalTextWidth()) / 2
                                                          : 0;
            const QString part = text.mid(line.textStart(), line.textLength());
            static const QRegularExpression word(QStringLiteral("\\S+"), QRegularExpression::UseUnicodePropertiesOption);
            for (auto m = word.globalMatch(part); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                const int start = line.textStart() + int(found.capturedStart());
                const qreal x1 = line.cursorToX(start), x2 = line.cursorToX(start + int(found.capturedLength()));
                drawn.words << found.captured();
                drawn.places << QRectF(origin + QPointF(left + x1, line.y()), QSizeF(x2 - x1, line.height()));
            }
            out << drawn;
        }
    }
    return out;
}

// Where the words of the text are drawn together on one line, or nothing.
std::optional<QRectF> DrawnText(const QList<DrawnLine>& lines, const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (const DrawnLine& line : lines)
        for (qsizetype i = 0; i + words.size() <= line.words.size(); ++i)
            if (line.words.mid(i, words.size()) == words) return line.places[i].united(line.places[i + words.size() - 1]);
    return std::nullopt;
}

bool SameLine(const QRectF& a, const QRectF& b) { return qAbs(a.center().y() - b.center().y()) < a.height() / 2; }

}  // namespace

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
        if (!a || !b) {
            out << Fault(LayoutFault::Kind::Pair, window, window, subject,
                         QStringLiteral("%1 is not drawn on one line").arg(Quoted(!a ? pair.first : pair.second)));
            continue;
        }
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
            if (&other == &pair) continue;
            for (const QRectF& text : {other.a, other.b})
                if (SameLine(pair.a, text) && text.left() >= pair.a.right() && text.right() <= pair.b.left())
                    out << Fault(LayoutFault::Kind::Pair, window, window, pair.first,
                                 QStringLiteral("%1 stands between %2 and its meaning").arg(Quoted(other.first), Quoted(pair.first)));
        }
    return out;
}

QString KindName(LayoutFault::Kind kind) {
    switch (kind) {
    case LayoutFault::Kind::Text: return QStringLiteral("text");
    case LayoutFault::Kind::Caption: return QStringLiteral("caption");
    case LayoutFault::Kind::Inside: return QStringLiteral("inside");
    case LayoutFault::Kind::Overlap: return QStringLiteral("overlap");
    case LayoutFault::Kind::Place: return QStringLiteral("place");
    case LayoutFault::Kind::Pair: return QStringLiteral("pair");
    }
    return {};
}

QString LayoutFault::Describe() const { return window + QStringLiteral(" / ") + control + QStringLiteral(": ") + what; }

QList<LayoutFault> TextFaults(const QWidget* window) {
    QList<LayoutFault> out;
    for (const QWidget* w : Controls(window)) {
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
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) GroupFaults(window, group, out);
    }
    return out;
}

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

QList<LayoutFault> PlacementFaults(const QWidget* window) {
    QList<LayoutFault> out;
    QHash<const QWidget*, QList<const QWidget*>> siblings;
    for (const QWidget* w : Controls(window)) {
        if (!TakesPart(w)) continue;
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(w->geometry()))
            out << Fault(LayoutFault::Kind::Inside, window, w, Name(parent),
                         QStringLiteral("at %1,%2 %3x%4 sticks out of %5 (%6x%7)")
                             .arg(w->x())
                             .arg(w->y())
                             .arg(w->width())
                             .arg(w->height())
                             .arg(Name(parent))
                             .arg(parent->width())
                             .arg(parent->height()));
        siblings[parent] << w;
    }
    for (const QList<const QWidget*>& group : std::as_const(siblings)) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            for (qsizetype j = i + 1; j < group.size(); ++j) {
                const QRect common = group[i]->geometry().intersected(group[j]->geometry());
                if (common.width() <= kSlack || common.height() <= kSlack) continue;
                out << Fault(LayoutFault::Kind::Overlap, window, group[i], Name(group[j]),
                             QStringLiteral("covers %1 by %2x%3 px").arg(Name(group[j])).arg(common.width()).arg(common.height()));
            }
        }
    }
    return out;
}

QList<LayoutFault> LayoutFaults(const QWidget* window) {
    QList<LayoutFault> out = TextFaults(window);
    if (std::optional<LayoutFault> caption = CaptionFault(window)) out << *caption;
    out << PlacementFaults(window);
    return out;
}

QList<LayoutFault> ButtonPlaces::Note(const QWidget* window, const QString& step) {
    QList<LayoutFault> out;
    for (const QWidget* w : Controls(window)) {
        auto* button = qobject_cast<QPushButton*>(const_cast<QWidget*>(w));
        if (!button) continue;
        const QPoint at = button->mapTo(window, QPoint(0, 0));
        auto known = std::find_if(places_.begin(), places_.end(), [button](const Place& p) { return p.button == button; });
        if (known == places_.end()) {
            places_.append(Place{button, at, step});
            continue;
        }
        const QPoint moved = at - known->at;
        if (known->reported || (qAbs(moved.x()) <= tolerance_ && qAbs(moved.y()) <= tolerance_)) continue;
        known->reported = true;
        out << Fault(LayoutFault::Kind::Place, window, button, button->text(),
                     QStringLiteral("%1 moves %2,%3 px from where it stood at \"%4\" to \"%5\"")
                         .arg(Quoted(button->text()))
                         .arg(moved.x())
                         .arg(moved.y())
                         .arg(known->step, step));
    }
    return out;
}

}  // namespace kaw::app::testing
