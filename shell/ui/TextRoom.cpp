#include "shell/ui/TextRoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QVariant>

#include <algorithm>

namespace kaw::shell {
namespace {

// The room a control asked for (AskForRoom), made when the control is shown with its window.
constexpr const char* kAskedProperty = "kawAskedRoom";
constexpr const char* kWatchedProperty = "kawAskedRoomWatched";
class RoomAskedFor : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A control that lays out and draws its own insides.
bool IsComposite(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w) ||
           w->inherits("kaw::platform::Grid");
}

bool InLayout(const QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return true;
        if (item->layout() && InLayout(item->layout(), w)) return true;
    }
    return false;
}

// A control its holder's layout places (a main window places all its direct children).
bool PlacedByLayout(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow() || !parent->layout()) return false;
    return qobject_cast<const QMainWindow*>(parent) || InLayout(parent->layout(), w);
}

// Gives the control `size` (no smaller than it is): a width or height it fixes stays fixed, at its
// new value; `least` keeps the size as its least (a layout then gives it no less).
void Resize(QWidget* w, QSize size, bool least) {
    const bool fixedWidth = w->minimumWidth() == w->maximumWidth();
    const bool fixedHeight = w->minimumHeight() == w->maximumHeight();
    QSize most = w->maximumSize().expandedTo(size), fewest = least ? w->minimumSize().expandedTo(size) : w->minimumSize();
    if (fixedWidth) most.setWidth(size.width()), fewest.setWidth(size.width());
    if (fixedHeight) most.setHeight(size.height()), fewest.setHeight(size.height());
    w->setMaximumSize(most);
    w->setMinimumSize(fewest);
    w->resize(size);
}

// The controls placed beside `grown` in its holder, by design.
QList<QWidget*> PlacedSiblings(const QWidget* grown) {
    QList<QWidget*> out;
    for (QObject* o : grown->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != grown && !w->isWindow() && !PlacedByLayout(w)) out << w;
    }
    return out;
}

// How far the holder's controls reach, right and down.
QPoint Reach(const QWidget* holder) {
    QPoint reach(0, 0);
    for (const QObject* o : holder->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow()) continue;
        reach.setX(std::max(reach.x(), w->geometry().right()));
        reach.setY(std::max(reach.y(), w->geometry().bottom()));
    }
    return reach;
}

// Moves by `by` (across: rightwards, else downwards) the siblings of `grown` that stand past `edge`
// (its right or bottom edge) within its band (the rows it spans, across; its columns, else), and with them those that
// stand past the edge within the bands of the moved ones in turn.
void MovePast(QWidget* grown, int edge, int by, bool across) {
    // A design may let a neighbour cover the control's last pixel: it stands past the edge too.
    edge -= 1;
    const auto start = [across](const QWidget* w) { return across ? w->x() : w->y(); };
    const auto band = [across](const QWidget* w) {
        return across ? std::pair{w->y(), w->y() + w->height()} : std::pair{w->x(), w->x() + w->width()};
    };
    QList<std::pair<int, int>> bands{band(grown)};
    QList<QWidget*> rest = PlacedSiblings(grown), moving;
    for (bool added = true; added;) {
        added = false;
        for (QWidget* w : std::as_const(rest)) {
            if (moving.contains(w) || start(w) < edge) continue;
            const auto [from, to] = band(w);
            if (std::none_of(bands.begin(), bands.end(), [&](const auto& b) { return from < b.second && b.first < to; })) continue;
            moving << w;
            bands << std::pair{from, to};
            added = true;
        }
    }
    for (QWidget* w : std::as_const(moving)) w->move(w->pos() + (across ? QPoint(by, 0) : QPoint(0, by)));
}

}  // namespace

bool RoomAskedFor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        GrowInPlace(control, control->property(kAskedProperty).toSize());
    }
    return false;
}

QSize TextRoom(const QWidget* control) {
    QSize room = control->size();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return room;
        if (label->wordWrap())
            return room.expandedTo(QSize(label->minimumSizeHint().width(), label->heightForWidth(room.width())));
        return room.expandedTo(label->sizeHint());
    }
    const bool textButton = qobject_cast<const QPushButton*>(control) || qobject_cast<const QCheckBox*>(control) ||
                            qobject_cast<const QRadioButton*>(control);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && textButton) {
        if (button->text().isEmpty()) return room;
        const int shortfall = ButtonTextWidth(button) - ButtonTextRoom(button);
        if (shortfall > 0) room.rwidth() += shortfall;
        // A check box or option button is as tall as its text's line.
        if (!qobject_cast<const QPushButton*>(button)) room = room.expandedTo(QSize(0, button->sizeHint().height()));
        return room;
    }
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        const int widest = WidestItem(list);
        const int shortfall = widest < 0 ? 0 : ItemWidth(list, widest) - ItemRoom(list);
        if (shortfall > 0) room.rwidth() += shortfall;
    }
    return room;
}

QSize ItemsRoom(const QComboBox* list, const QStringList& texts) {
    QSize room = list->size();
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
    const int shortfall = widest - ItemRoom(list);
    if (shortfall > 0) room.rwidth() += shortfall;
    return room;
}

void GrowInPlace(QWidget* control, QSize size) {
    size = size.expandedTo(control->size());
    if (size == control->size()) return;
    QWidget* holder = control->parentWidget();
    if (control->isWindow() || !holder) {
        Resize(control, size, /*least=*/false);
        return;
    }
    if (PlacedByLayout(control)) {
        // The layout makes the room.
        Resize(control, size, /*least=*/true);
        holder->layout()->activate();
        return;
    }
    const QPoint before = Reach(holder);
    const QRect was = control->geometry();
    MovePast(control, was.x() + was.width(), size.width() - was.width(), /*across=*/true);
    Resize(control, QSize(size.width(), was.height()), /*least=*/false);
    MovePast(control, was.y() + was.height(), size.height() - was.height(), /*across=*/false);
    Resize(control, size, /*least=*/false);
    const QPoint further = (Reach(holder) - before);
    const QSize grown(std::max(0, further.x()), std::max(0, further.y()));
    if (!grown.isNull()) GrowInPlace(holder, holder->size() + grown);
}

void AskForRoom(QWidget* control, QSize size) {
    control->setProperty(kAskedProperty, control->property(kAskedProperty).toSize().expandedTo(size));
    // A layout makes the room whenever it is asked, a hidden tab page's as well (its tab widget
    // is as large as its largest page); a control placed by design moves its neighbours as they
    // stand once shown.
    if (control->isVisible() || PlacedByLayout(control)) {
        GrowInPlace(control, size);
    } else if (!control->property(kWatchedProperty).toBool()) {
        control->setProperty(kWatchedProperty, true);
        control->installEventFilter(new RoomAskedFor(control));
    }
}

void FitTextsInPlace(QWidget* window) {
    QList<QWidget*> controls;
    QList<QWidget*> pending{window};
    while (!pending.isEmpty()) {
        const QWidget* holder = pending.takeFirst();
        for (QObject* o : holder->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || w->isHidden()) continue;
            controls << w;
            if (!IsComposite(w)) pending << w;
        }
    }
    for (QWidget* w : std::as_const(controls))
        if (!PlacedByLayout(w) || w->minimumWidth() == w->maximumWidth() || w->minimumHeight() == w->maximumHeight())
            GrowInPlace(w, TextRoom(w));
}

void FitWrappedLines(QWidget* window) {
    QLayout* layout = window->layout();
    if (!layout || !layout->hasHeightForWidth()) return;
    const int need = layout->totalHeightForWidth(window->width());
    if (need > window->height() && need <= window->maximumHeight()) window->resize(window->width(), need);
}

QSize WidestTextSize(QLabel* label, const QStringList& texts) {
    const QString shown = label->text();
    QSize room = label->sizeHint();
    for (const QString& text : texts) {
        label->setText(text);
        room = room.expandedTo(label->sizeHint());
    }
    if (label->wordWrap())
        for (const QString& text : texts) {
            label->setText(text);
            room.setHeight(std::max(room.height(), label->heightForWidth(room.width())));
        }
    label->setText(shown);
    return room;
}

void ReserveTextRoom(QLabel* label, const QStringList& texts) {
    label->setMinimumSize(label->minimumSize().expandedTo(WidestTextSize(label, texts)));
}

void ReserveItemRoom(QComboBox* list, const QStringList& items) {
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (const QString& item : items) widest = std::max(widest, metrics.horizontalAdvance(item));
    // The list's own size for that text, as it sizes itself to its items; the style draws the
    // chosen item a pixel in from each end of its field.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QSize room = list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest + 2, metrics.height()), list);
    list->setMinimumWidth(std::max(list->minimumWidth(), room.width()));
}

int ItemRoom(const QComboBox* list) {
    // A chosen item is drawn one pixel in from each side of the field; an editor keeps its margins.
    if (list->isEditable() && list->lineEdit()) return TextBoxRoom(list->lineEdit());
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
}

int ItemWidth(const QComboBox* list, int index) {
    int width = list->fontMetrics().horizontalAdvance(list->itemText(index));
    if (!list->itemIcon(index).isNull()) width += list->iconSize().width() + 4;
    return width;
}

int WidestItem(const QComboBox* list) {
    int widest = -1;
    for (int i = 0; i < list->count(); ++i)
        if (widest < 0 || ItemWidth(list, i) > ItemWidth(list, widest)) widest = i;
    return widest;
}

int TextBoxRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    return contents.width() - 4;
}

int ButtonTextRoom(const QAbstractButton* button) {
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
    }
    return button->style()->subElementRect(contents, &option, button).width();
}

int ButtonTextWidth(const QAbstractButton* button) {
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    return width;
}

}  // namespace kaw::shell
