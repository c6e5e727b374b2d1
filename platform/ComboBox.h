#pragma once
// The drop-down list of the windows: a QComboBox whose Click fires only when the selection really
// changes to a valid item, by the user or by code, and never while the list is filled, cleared or
// has items removed.
//
// As in the original toolkit, adding items never selects one (Qt would select item 0 when the
// first item goes into an empty list): the list has no selection (-1) until one is set.
// SetListIndex with an index outside -1..count-1 raises RunTimeError (invalid property value), so
// code that selects from file data notices bad input.
#include <QComboBox>

namespace kaw::platform {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // A list that adjusts to its contents is never narrower than its widest item, even in a
    // layout squeezed to its least (Qt's least width for a list with a minimum contents length
    // leaves the items out).
    QSize minimumSizeHint() const override;

    int ListIndex() const { return currentIndex(); }
    // Selects index (-1: no selection); Click fires when it changes to a valid item.
    void SetListIndex(int index);
    // Selects index and raises Click once even when the index does not change (code that must
    // run the list's handler again for the item already chosen).
    void SelectAndClick(int index);
    // Selects without raising Click (the refills that restore an earlier choice).
    void SelectWithoutClick(int index);

    // Filling: while a guard lives, no Click fires whatever happens to the selection.
    class FillGuard {
    public:
        explicit FillGuard(ComboBox& box) : box_(box) { ++box_.filling_; }
        ~FillGuard() {
            --box_.filling_;
            box_.lastIndex_ = box_.currentIndex();
        }
        FillGuard(const FillGuard&) = delete;
        FillGuard& operator=(const FillGuard&) = delete;

    private:
        ComboBox& box_;
    };

signals:
    void Click(int index);

private:
    void OnCurrentIndexChanged(int index);
    int filling_ = 0;
    int changingRows_ = 0;
    int indexBeforeInsert_ = -1;
    int lastIndex_ = -1;
};

}  // namespace kaw::platform
