#pragma once
// The list box of the windows: a QListWidget whose Click fires when the selected row changes to a
// valid item (by the user or by code) but never while items are added, removed or cleared; removing
// or clearing leaves no selection. A sorted list keeps its items in order without regard to case.
// An item's text may hold TAB-separated columns: the text is kept as it is (callers parse it) and
// the columns are painted at the tab stops.
#include <QListWidget>

namespace kaw::platform {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Adds an item (at its sorted place when Sorted is on); returns its row. Raises nothing.
    int AddItem(const QString& text);
    void RemoveItem(int row);  // raises nothing; leaves no selection
    void Clear();              // raises nothing; leaves no selection
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int row);  // -1..count-1, else RunTimeError (invalid property value)
    QString ItemText(int row) const;
    // The integer attached to an item (0 until set).
    void SetItemData(int row, int data);
    int ItemData(int row) const;

    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool Sorted() const { return sorted_; }
    // Tab stops in pixels from the item's left edge, one per TAB; without stops, every 96 pixels.
    void SetTabStops(const QList<int>& stops);
    const QList<int>& TabStops() const { return tabStops_; }

signals:
    void Click(int row);
    // Every change of the selected row by the user or by code, to none (-1) included; like Click,
    // never while items are added, removed or cleared.
    void ListIndexChanged(int row);

private:
    void OnCurrentRowChanged(int row);
    bool sorted_ = false;
    int quiet_ = 0;
    int lastRow_ = -1;
    QList<int> tabStops_;
};

}  // namespace kaw::platform
