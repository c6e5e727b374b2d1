#include "platform/ListBox.h"

#include "core/RunTimeError.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace kaw::platform {
namespace {

// Paints an item's TAB-separated columns at the list's tab stops.
class TabColumnsDelegate : public QStyledItemDelegate {
public:
    explicit TabColumnsDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.contains(u'\t')) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QStringList columns = text.split(u'\t');
        const QList<int>& stops = list_->TabStops();
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect r = opt.rect.adjusted(3, 0, -3, 0);
        for (int c = 0; c < columns.size(); ++c) {
            const int left = c == 0 ? 0 : (c - 1 < stops.size() ? stops[c - 1] : 96 * c);
            const int right = c < stops.size() ? stops[c] : r.width();
            const QRect cell(r.left() + left, r.top(), std::max(0, right - left), r.height());
            painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft, columns[c]);
        }
        painter->restore();
    }

private:
    ListBox* list_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TabColumnsDelegate(this));
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::OnCurrentRowChanged);
}

void ListBox::OnCurrentRowChanged(int row) {
    if (quiet_ > 0 || row == lastRow_) return;
    lastRow_ = row;
    if (row >= 0) emit Click(row);
    emit ListIndexChanged(row);
}

int ListBox::AddItem(const QString& text) {
    ++quiet_;
    const int before = currentRow();
    int row = count();
    if (sorted_) {
        row = 0;
        while (row < count() && QString::compare(item(row)->text(), text, Qt::CaseInsensitive) <= 0) ++row;
    }
    insertItem(row, text);
    if (before == -1 && currentRow() != -1) setCurrentRow(-1);
    lastRow_ = currentRow();
    --quiet_;
    return row;
}

void ListBox::RemoveItem(int row) {
    if (row < 0 || row >= count()) throw RunTimeError::InvalidCall();
    ++quiet_;
    delete takeItem(row);
    setCurrentRow(-1);
    clearSelection();
    lastRow_ = -1;
    --quiet_;
}

void ListBox::Clear() {
    ++quiet_;
    clear();
    lastRow_ = -1;
    --quiet_;
}

void ListBox::SetListIndex(int row) {
    if (row < -1 || row >= count()) throw RunTimeError::InvalidPropertyValue();
    setCurrentRow(row);
    if (row == -1) clearSelection();
}

QString ListBox::ItemText(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->text() : QString();
}

void ListBox::SetItemData(int row, int data) {
    if (QListWidgetItem* it = item(row)) it->setData(Qt::UserRole, data);
}

int ListBox::ItemData(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void ListBox::SetTabStops(const QList<int>& stops) {
    tabStops_ = stops;
    viewport()->update();
}

}  // namespace kaw::platform
