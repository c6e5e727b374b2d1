#include "platform/Grid.h"

#include "core/RunTimeError.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kaw::platform {

namespace {

// A cell's text as written (CR LF kept) when it differs from the text shown.
constexpr int kWrittenTextRole = Qt::UserRole + 1;

QString Shown(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void WriteItem(QTableWidgetItem& item, const QString& text) {
    const QString shown = Shown(text);
    item.setData(Qt::DisplayRole, shown);
    item.setData(kWrittenTextRole, shown == text ? QVariant() : QVariant(text));
}

QString ReadItem(const QTableWidgetItem* item) {
    if (!item) return {};
    const QVariant written = item->data(kWrittenTextRole);
    return written.isValid() ? written.toString() : item->data(Qt::DisplayRole).toString();
}

// A size as it was set while the pixels still match it, else the pixels in twips.
int SizeInTwips(const QHash<int, int>& setTwips, int index, int pixels) {
    const auto set = setTwips.constFind(index);
    return set != setTwips.constEnd() && TwipsToPixels(*set) == pixels ? *set : PixelsToTwips(pixels);
}

}  // namespace

// The editor of a cell: a QLineEdit named for tests; the typed text goes back through the grid.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(Grid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QString::fromLatin1(Grid::kEditorName));
        editor->setFrame(false);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(grid_->Text(index.row() + grid_->fixedRows_, index.column() + grid_->fixedCols_));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            grid_->SetText(index.row() + grid_->fixedRows_, index.column() + grid_->fixedCols_, line->text());
    }

private:
    Grid* grid_;
};

// The table behind the grid: raises the grid's edit events around Qt's editing.
class GridTable : public QTableWidget {
public:
    explicit GridTable(Grid* grid) : QTableWidget(grid), grid_(grid) {}

    void StartEdit(const QModelIndex& index) { edit(index, AllEditTriggers, nullptr); }
    bool Editing() const { return state() == EditingState; }
    // Ends an open edit as leaving the cell does: the text is validated and committed, and the
    // edit events run. A validation that refuses the text keeps the editor open.
    void FinishEdit() {
        QLineEdit* editor = OpenEditor();
        if (!editor || !Editing()) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    QLineEdit* OpenEditor() const {
        if (!editIndex_.isValid()) return nullptr;
        return qobject_cast<QLineEdit*>(indexWidget(editIndex_));
    }
    // The data cell a person edits after the current one in reading order (before it, when
    // !next) made current; false at the end.
    bool StepCell(bool next) {
        const QModelIndex current = currentIndex();
        if (!current.isValid()) return false;
        return StepFrom(current.row() * columnCount() + current.column(), next);
    }
    // From the cell at place `at` in reading order (-1 before the first, the cell count after the
    // last): the next edited cell that way made current; false when there is none.
    bool StepFrom(int at, bool next) {
        const int rows = rowCount(), cols = columnCount();
        for (at += next ? 1 : -1; at >= 0 && at < rows * cols; at += next ? 1 : -1) {
            if (!Edited(model()->index(at / cols, at % cols))) continue;
            setCurrentIndex(model()->index(at / cols, at % cols));
            return true;
        }
        return false;
    }
    bool Edited(const QModelIndex& index) const {
        return index.isValid() && grid_->CellEditable(index.row() + grid_->fixedRows_, index.column() + grid_->fixedCols_);
    }
    // The window's control after (before) the table in its focus order takes the focus.
    void LeaveForNextPrevControl(bool next) { QAbstractScrollArea::focusNextPrevChild(next); }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        const bool opening = index.isValid() && (trigger == AllEditTriggers || (editTriggers() & trigger));
        if (!opening || state() == EditingState) return QTableWidget::edit(index, trigger, event);
        if (!Edited(index)) return false;
        if (inBeforeEdit_) {
            // The BeforeEdit handler asked to edit the cell at once.
            editIndex_ = QPersistentModelIndex(index);
            return QTableWidget::edit(index, trigger, event);
        }
        bool cancel = false;
        inBeforeEdit_ = true;
        editIndex_ = QPersistentModelIndex(index);
        emit grid_->BeforeEdit(index.row() + grid_->fixedRows_, index.column() + grid_->fixedCols_, &cancel);
        inBeforeEdit_ = false;
        if (cancel) return false;
        if (state() == EditingState) {
            // The handler opened the editor: the key that started the edit still goes into it.
            QWidget* editor = indexWidget(index);
            if (editor && event && trigger == AnyKeyPressed)
                QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
            return true;
        }
        return QTableWidget::edit(index, trigger, event);
    }

    void commitData(QWidget* editor) override {
        if (validating_) return;
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line || !editIndex_.isValid()) {
            QTableWidget::commitData(editor);
            return;
        }
        QString text = line->text();
        bool cancel = false;
        validating_ = true;
        emit grid_->ValidateEdit(editIndex_.row() + grid_->fixedRows_, editIndex_.column() + grid_->fixedCols_, &text,
                                 &cancel);
        validating_ = false;
        if (line->text() != text) line->setText(text);
        if (cancel) {
            keepOpen_ = true;
            return;
        }
        QTableWidget::commitData(editor);
    }

    // Tab or Shift+Tab in the editor (the hints EditNextItem and EditPreviousItem) has committed
    // the text; the editor closes and the Tab walk goes on from its cell as from the grid.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        if (validating_) return;
        if (keepOpen_) {
            keepOpen_ = false;
            editor->setFocus();
            return;
        }
        const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
        const int row = editIndex_.row() + grid_->fixedRows_;
        const int col = editIndex_.column() + grid_->fixedCols_;
        QTableWidget::closeEditor(editor, tab ? QAbstractItemDelegate::NoHint : hint);
        editIndex_ = QPersistentModelIndex();
        emit grid_->AfterEdit(row, col);
        if (tab && hasFocus()) focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    }

    // The grid is one stop of its window's Tab order. A read-only grid hands the focus on at
    // once (Qt's table would walk its cells round and never let it go); an editable one walks its
    // data cells row by row first and hands the focus on after its last cell, Shift+Tab before
    // its first. The arrow keys walk the cells either way.
    bool focusNextPrevChild(bool next) override {
        if (grid_->TabWalksCells() && !Editing() && StepCell(next)) return true;
        return QAbstractScrollArea::focusNextPrevChild(next);
    }

    // Reached by Tab on a cell no one edits, the walk moves on to the next cell edited that way
    // (or the first, the last, from the other end); a grid with an editor of its window's asks
    // for it.
    void focusInEvent(QFocusEvent* event) override {
        QTableWidget::focusInEvent(event);
        const bool tab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        if (!tab || !grid_->TabWalksCells()) return;
        const bool next = event->reason() == Qt::TabFocusReason;
        if (!Edited(currentIndex()) && !StepCell(next)) StepFrom(next ? -1 : rowCount() * columnCount(), next);
        if (OwnEditor()) emit grid_->OwnEditorWanted();
    }

    // The focused grid with no editor open takes typing into its current cell: a character
    // starts the edit and goes into the editor, F2 and Enter open it. On a cell no one edits, or
    // one whose edit the window refuses, the key beeps (and finds no cell by its text); Enter
    // there is the window's (its default button), as in a grid that edits nothing.
    void keyPressEvent(QKeyEvent* event) override {
        const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool character = !event->text().isEmpty() && event->text().front().isPrint() && !held;
        const bool editKey = !held && (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
        if (Editing() || !grid_->TabWalksCells() || !(character || editKey)) {
            QTableWidget::keyPressEvent(event);
            return;
        }
        const QModelIndex current = currentIndex();
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!Edited(current) && enter) {
            QTableWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        if (!Edited(current)) {
            Beep();
            return;
        }
        if (OwnEditor()) {
            emit grid_->OwnEditorWanted();
            QWidget* editor = QApplication::focusWidget();
            if (editor && editor != this && grid_->isAncestorOf(editor)) {
                if (character) QCoreApplication::sendEvent(editor, event);
                return;
            }
        }
        // The grid's own editor, where the window's was not placed (a block selected for its
        // block keys keeps the focus in the grid).
        const bool opened = grid_->editable_ && (character ? edit(current, AnyKeyPressed, event) : edit(current, AllEditTriggers, nullptr));
        if (!opened) Beep();
    }

private:
    bool OwnEditor() const { return grid_->tabWalksCells_; }

    Grid* grid_;
    QPersistentModelIndex editIndex_;
    bool inBeforeEdit_ = false;
    bool validating_ = false;
    bool keepOpen_ = false;
};

Grid::Grid(QWidget* parent) : QWidget(parent) {
    table_ = new GridTable(this);
    table_->setObjectName(QStringLiteral("GridTable"));
    table_->setItemDelegate(new GridDelegate(this, table_));
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);  // Tab leaves the grid (GridTable::focusNextPrevChild)
    for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setHighlightSections(false);
        header->viewport()->installEventFilter(this);
    }
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    corner_ = table_->findChild<QAbstractButton*>();
    if (corner_) corner_->installEventFilter(this);
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row < 0 || col < 0) return;
        row_ = row + fixedRows_;
        col_ = col + fixedCols_;
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);
    // The grid takes the focus as its table does, so that a window's Tab order can place it
    // (QWidget::setTabOrder passes over a widget that takes no focus).
    setFocusPolicy(table_->focusPolicy());
    // The table's viewport hands its focus to the table (as every scroll area's does), which makes
    // it a stop of Shift+Tab of its own: once a window's Tab order has placed a control right
    // after the grid, the viewport stays behind that control in the focus chain, and Shift+Tab
    // from further on comes into the grid there, passing the control over. A click on a cell
    // still gives the table the focus (the viewport takes none, its parent the table does).
    table_->viewport()->setFocusProxy(nullptr);
    Reshape(2, 2, 1, 1);
}

Grid::~Grid() {
    // An open editor closes with the table: no edit event reaches a window being destroyed.
    blockSignals(true);
    delete table_;
}

// ---- shape ----

int Grid::Rows() const { return table_->rowCount() + fixedRows_; }
int Grid::Cols() const { return table_->columnCount() + fixedCols_; }

void Grid::Reshape(int rows, int cols, int fixedRows, int fixedCols) {
    if (fixedRows < 0 || fixedRows > 1 || fixedCols < 0 || fixedCols > 1 || rows < fixedRows || cols < fixedCols)
        throw RunTimeError::InvalidPropertyValue();
    if (fixedRows != fixedRows_ || fixedCols != fixedCols_) {
        // The fixed cells move between the headers and the table: keep every text.
        QList<QStringList> texts;
        for (int r = 0; r < std::min(rows, Rows()); ++r) {
            QStringList line;
            for (int c = 0; c < std::min(cols, Cols()); ++c) line << Text(r, c);
            texts << line;
        }
        fixedRows_ = fixedRows;
        fixedCols_ = fixedCols;
        table_->clear();
        table_->setRowCount(0);
        table_->setColumnCount(0);
        cornerText_.clear();
        Reshape(rows, cols, fixedRows, fixedCols);
        for (int r = 0; r < texts.size(); ++r)
            for (int c = 0; c < texts[r].size(); ++c)
                if (!texts[r][c].isEmpty()) SetText(r, c, texts[r][c]);
        return;
    }
    const int oldRows = table_->rowCount();
    const int oldCols = table_->columnCount();
    table_->setRowCount(rows - fixedRows_);
    table_->setColumnCount(cols - fixedCols_);
    // Header items stand for the fixed cells; without them Qt would show section numbers.
    for (int r = oldRows; r < table_->rowCount(); ++r) table_->setVerticalHeaderItem(r, new QTableWidgetItem());
    for (int c = oldCols; c < table_->columnCount(); ++c) {
        auto* item = new QTableWidgetItem();
        item->setTextAlignment(Qt::AlignCenter);
        table_->setHorizontalHeaderItem(c, item);
    }
    table_->horizontalHeader()->setVisible(fixedRows_ == 1);
    table_->verticalHeader()->setVisible(fixedCols_ == 1);
    if (row_ >= Rows() || col_ >= Cols() || !IsDataCell(row_, col_)) {
        row_ = std::min(fixedRows_, Rows() - 1);
        col_ = std::min(fixedCols_, Cols() - 1);
    }
}

void Grid::SetRows(int rows) { Reshape(rows, Cols(), fixedRows_, fixedCols_); }
void Grid::SetCols(int cols) { Reshape(Rows(), cols, fixedRows_, fixedCols_); }
void Grid::SetFixedRows(int count) { Reshape(std::max(Rows(), count), Cols(), count, fixedCols_); }
void Grid::SetFixedCols(int count) { Reshape(Rows(), std::max(Cols(), count), fixedRows_, count); }

void Grid::RemoveRow(int row) {
    CheckCell(row, 0);
    if (row < fixedRows_) throw RunTimeError::InvalidPropertyValue();
    table_->removeRow(row - fixedRows_);
    if (row_ >= Rows()) row_ = std::max(fixedRows_, Rows() - 1);
}

// ---- text ----

void Grid::CheckCell(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) throw RunTimeError::SubscriptOutOfRange();
}

QTableWidgetItem* Grid::HeaderItem(int row, int col) const {
    if (row < fixedRows_ && col < fixedCols_) return nullptr;
    if (row < fixedRows_) return table_->horizontalHeaderItem(col - fixedCols_);
    return table_->verticalHeaderItem(row - fixedRows_);
}

QTableWidgetItem* Grid::EnsureItem(int modelRow, int modelCol) {
    QTableWidgetItem* item = table_->item(modelRow, modelCol);
    if (!item) {
        item = new QTableWidgetItem();
        const int col = modelCol + fixedCols_;
        item->setTextAlignment(columnAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
        table_->setItem(modelRow, modelCol, item);
    }
    return item;
}

QString Grid::Text(int row, int col) const {
    CheckCell(row, col);
    if (row < fixedRows_ && col < fixedCols_) return cornerText_;
    if (!IsDataCell(row, col)) return ReadItem(HeaderItem(row, col));
    return ReadItem(table_->item(row - fixedRows_, col - fixedCols_));
}

void Grid::SetText(int row, int col, const QString& text) {
    CheckCell(row, col);
    if (row < fixedRows_ && col < fixedCols_) {
        cornerText_ = text;
        if (corner_) corner_->update();
        FitHeading(row, col);
        return;
    }
    if (!IsDataCell(row, col)) {
        WriteItem(*HeaderItem(row, col), text);
        FitHeading(row, col);
        return;
    }
    const int modelRow = row - fixedRows_;
    const int modelCol = col - fixedCols_;
    if (text.isEmpty() && !table_->item(modelRow, modelCol)) return;
    WriteItem(*EnsureItem(modelRow, modelCol), text);
}

// ---- current cell ----

void Grid::SetRow(int row) {
    CheckCell(row, col_);
    row_ = row;
    if (IsDataCell(row_, col_)) table_->setCurrentCell(row_ - fixedRows_, col_ - fixedCols_);
}

void Grid::SetCol(int col) {
    CheckCell(row_, col);
    col_ = col;
    if (IsDataCell(row_, col_)) table_->setCurrentCell(row_ - fixedRows_, col_ - fixedCols_);
}

// ---- layout ----

int Grid::PixelsOfRow(int row) const {
    if (row < fixedRows_) return table_->horizontalHeader()->height();
    return table_->rowHeight(row - fixedRows_);
}

int Grid::PixelsOfCol(int col) const {
    if (col < fixedCols_) return table_->verticalHeader()->width();
    return table_->columnWidth(col - fixedCols_);
}

void Grid::SetColumnWidth(int col, int twips) {
    CheckCell(0, col);
    colTwips_.insert(col, twips);
    int pixels = std::max(0, TwipsToPixels(twips));
    if (col < fixedCols_) {
        for (int row = 0; row < Rows(); ++row) pixels = std::max(pixels, HeadingRoom(row, col).width());
        table_->verticalHeader()->setFixedWidth(pixels);
    } else {
        if (fixedRows_ > 0) pixels = std::max(pixels, HeadingRoom(0, col).width());
        table_->setColumnWidth(col - fixedCols_, pixels);
    }
}

int Grid::ColumnWidth(int col) const {
    CheckCell(0, col);
    return SizeInTwips(colTwips_, col, PixelsOfCol(col));
}

void Grid::SetRowHeight(int row, int twips) {
    CheckCell(row, 0);
    rowTwips_.insert(row, twips);
    int pixels = std::max(0, TwipsToPixels(twips));
    if (row < fixedRows_) {
        for (int col = 0; col < Cols(); ++col) pixels = std::max(pixels, HeadingRoom(row, col).height());
        table_->horizontalHeader()->setFixedHeight(pixels);
    } else {
        table_->setRowHeight(row - fixedRows_, pixels);
    }
}

QSize Grid::HeadingRoom(int row, int col) const {
    const QString text = Shown(Text(row, col));
    if (text.isEmpty()) return {};
    return QFontMetrics(table_->horizontalHeader()->font()).size(0, text) + QSize(2, 0);
}

void Grid::FitHeading(int row, int col) {
    const QSize need = HeadingRoom(row, col);
    QHeaderView* columns = table_->horizontalHeader();
    QHeaderView* rows = table_->verticalHeader();
    // A size the window set is kept fixed at the heading's need; a size it has not set is the
    // header's own, which fits the headings of its sections but not the corner's.
    if (row < fixedRows_ && need.height() > columns->minimumHeight()) {
        if (rowTwips_.contains(row))
            columns->setFixedHeight(need.height());
        else
            columns->setMinimumHeight(need.height());
    }
    if (col < fixedCols_) {
        if (need.width() > rows->minimumWidth()) {
            if (colTwips_.contains(col))
                rows->setFixedWidth(need.width());
            else
                rows->setMinimumWidth(need.width());
        }
    } else if (need.width() > table_->columnWidth(col - fixedCols_)) {
        table_->setColumnWidth(col - fixedCols_, need.width());
    }
}

int Grid::RowHeight(int row) const {
    CheckCell(row, 0);
    return SizeInTwips(rowTwips_, row, PixelsOfRow(row));
}

void Grid::SetFixedAlignment(int col, Qt::Alignment alignment) {
    CheckCell(0, col);
    if (fixedRows_ == 0) return;
    if (col < fixedCols_) {
        cornerAlignment_ = alignment;
        if (corner_) corner_->update();
        return;
    }
    table_->horizontalHeaderItem(col - fixedCols_)->setTextAlignment(alignment);
}

void Grid::SetColumnAlignment(int col, Qt::Alignment alignment) {
    CheckCell(0, col);
    if (col < fixedCols_) {
        for (int r = 0; r < table_->rowCount(); ++r) table_->verticalHeaderItem(r)->setTextAlignment(alignment);
        table_->verticalHeader()->setDefaultAlignment(alignment);
        return;
    }
    columnAlignment_.insert(col, alignment);
    for (int r = 0; r < table_->rowCount(); ++r)
        if (QTableWidgetItem* item = table_->item(r, col - fixedCols_)) item->setTextAlignment(alignment);
}

void Grid::SetScrollBars(Qt::ScrollBarPolicy vertical, Qt::ScrollBarPolicy horizontal) {
    table_->setVerticalScrollBarPolicy(vertical);
    table_->setHorizontalScrollBarPolicy(horizontal);
}

// ---- view ----

int Grid::TopRow() const {
    const int row = table_->rowAt(0);
    return (row < 0 ? 0 : row) + fixedRows_;
}

void Grid::SetTopRow(int row) {
    CheckCell(row, 0);
    table_->verticalScrollBar()->setValue(std::max(0, row - fixedRows_));
}

int Grid::LeftCol() const {
    const int col = table_->columnAt(0);
    return (col < 0 ? 0 : col) + fixedCols_;
}

void Grid::SetLeftCol(int col) {
    CheckCell(0, col);
    table_->horizontalScrollBar()->setValue(std::max(0, col - fixedCols_));
}

QRect Grid::CellRect(int row, int col) const {
    CheckCell(row, col);
    const QWidget* viewport = table_->viewport();
    int x = 0, y = 0;
    if (col < fixedCols_)
        x = table_->verticalHeader()->x();
    else
        x = viewport->x() + table_->columnViewportPosition(col - fixedCols_);
    if (row < fixedRows_)
        y = table_->horizontalHeader()->y();
    else
        y = viewport->y() + table_->rowViewportPosition(row - fixedRows_);
    return QRect(table_->mapTo(this, QPoint(x, y)), QSize(PixelsOfCol(col), PixelsOfRow(row)));
}

QWidget* Grid::Viewport() const { return table_->viewport(); }

// ---- selection ----

void Grid::Select(int row1, int col1, int row2, int col2) {
    CheckCell(row1, col1);
    CheckCell(row2, col2);
    row_ = row1;
    col_ = col1;
    const int top = std::max(std::min(row1, row2), fixedRows_) - fixedRows_;
    const int bottom = std::max(row1, row2) - fixedRows_;
    const int left = std::max(std::min(col1, col2), fixedCols_) - fixedCols_;
    const int right = std::max(col1, col2) - fixedCols_;
    if (bottom < 0 || right < 0 || table_->rowCount() == 0 || table_->columnCount() == 0) return;
    QItemSelectionModel* selection = table_->selectionModel();
    if (IsDataCell(row1, col1))
        selection->setCurrentIndex(table_->model()->index(row1 - fixedRows_, col1 - fixedCols_),
                                   QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(table_->model()->index(top, left), table_->model()->index(bottom, right)),
                      QItemSelectionModel::ClearAndSelect);
}

void Grid::SelectRow(int row) { Select(row, fixedCols_, row, Cols() - 1); }
void Grid::SelectColumn(int col) { Select(fixedRows_, col, Rows() - 1, col); }

Grid::Range Grid::Selection() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty()) return {row_, col_, row_, col_};
    Range r{ranges[0].topRow(), ranges[0].leftColumn(), ranges[0].bottomRow(), ranges[0].rightColumn()};
    for (const QTableWidgetSelectionRange& more : ranges) {
        r.row1 = std::min(r.row1, more.topRow());
        r.col1 = std::min(r.col1, more.leftColumn());
        r.row2 = std::max(r.row2, more.bottomRow());
        r.col2 = std::max(r.col2, more.rightColumn());
    }
    return {r.row1 + fixedRows_, r.col1 + fixedCols_, r.row2 + fixedRows_, r.col2 + fixedCols_};
}

QString Grid::RangeText(const Range& range) const {
    CheckCell(range.row1, range.col1);
    CheckCell(range.row2, range.col2);
    QStringList rows;
    for (int r = std::min(range.row1, range.row2); r <= std::max(range.row1, range.row2); ++r) {
        QStringList cells;
        for (int c = std::min(range.col1, range.col2); c <= std::max(range.col1, range.col2); ++c) cells << Text(r, c);
        rows << cells.join(u'\t');
    }
    return rows.join(u'\r');
}

QString Grid::AllText() const { return RangeText({0, 0, Rows() - 1, Cols() - 1}); }

void Grid::PasteText(const QString& text) {
    QString rowsText = text;
    rowsText.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    rowsText.replace(u'\n', u'\r');
    QStringList rows = rowsText.split(u'\r');
    if (rows.size() > 1 && rows.last().isEmpty()) rows.removeLast();  // the final line end
    const Range target = Selection();
    const int top = std::max(target.row1, fixedRows_);
    const int left = std::max(target.col1, fixedCols_);
    for (int i = 0; i < rows.size() && top + i < Rows(); ++i) {
        const QStringList cells = rows[i].split(u'\t');
        for (int j = 0; j < cells.size() && left + j < Cols(); ++j) SetText(top + i, left + j, cells[j]);
    }
}

void Grid::FillSelection(const QString& text) {
    const Range r = Selection();
    for (int row = std::max(r.row1, fixedRows_); row <= r.row2; ++row)
        for (int col = std::max(r.col1, fixedCols_); col <= r.col2; ++col) SetText(row, col, text);
}

void Grid::ClearRange(const Range& range) {
    CheckCell(range.row1, range.col1);
    CheckCell(range.row2, range.col2);
    for (int row = std::min(range.row1, range.row2); row <= std::max(range.row1, range.row2); ++row)
        for (int col = std::min(range.col1, range.col2); col <= std::max(range.col1, range.col2); ++col)
            SetText(row, col, QString());
}

void Grid::ClearData() {
    if (Rows() > fixedRows_ && Cols() > fixedCols_) ClearRange({fixedRows_, fixedCols_, Rows() - 1, Cols() - 1});
}

// ---- block commands ----

void Grid::CutSelection() {
    const QString text = SelectedText();
    FillSelection(QString());
    SetClipboardText(text);
}

void Grid::CopySelection() { SetClipboardText(SelectedText()); }
void Grid::PasteClipboard() { PasteText(ClipboardText()); }
void Grid::DeleteSelection() { FillSelection(QString()); }

bool Grid::RunBlockKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = held == Qt::ControlModifier;
    const bool shift = held == Qt::ShiftModifier;
    if ((ctrl && key == Qt::Key_X) || (shift && key == Qt::Key_Delete)) {
        CutSelection();
    } else if ((ctrl && key == Qt::Key_C) || (ctrl && key == Qt::Key_Insert)) {
        CopySelection();
    } else if ((ctrl && key == Qt::Key_V) || (shift && key == Qt::Key_Insert)) {
        PasteClipboard();
    } else if (key == Qt::Key_Delete) {
        DeleteSelection();
    } else {
        return false;
    }
    if (key != Qt::Key_C && !(key == Qt::Key_Insert && ctrl)) emit BlockEdited();
    return true;
}

// ---- Tab ----

bool Grid::StepCell(bool next) { return table_->StepCell(next); }

void Grid::FocusNextPrevControl(bool next) {
    // From the table, where the window's focus order places the grid.
    table_->setFocus(Qt::OtherFocusReason);
    table_->LeaveForNextPrevControl(next);
}

// ---- editing ----

void Grid::SetEditable(bool editable) {
    editable_ = editable;
    table_->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

void Grid::EditCell() {
    if (!IsDataCell(row_, col_) || IsEditing()) return;
    const QModelIndex index = table_->model()->index(row_ - fixedRows_, col_ - fixedCols_);
    table_->setCurrentIndex(index);
    table_->StartEdit(index);
}

bool Grid::CellEditable(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || !IsDataCell(row, col) || !TabWalksCells()) return false;
    return !editableCells_ || editableCells_(row, col);
}

bool Grid::IsEditing() const { return table_->Editing(); }
void Grid::FinishEdit() { table_->FinishEdit(); }
QLineEdit* Grid::Editor() const { return table_->OpenEditor(); }

// ---- events ----

void Grid::PaintCorner(QWidget* corner) {
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = Shown(cornerText_);
    option.textAlignment = cornerAlignment_;
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner(corner_);
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == table_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            emit KeyDown(key->key(), key->modifiers());
            // The table's own Ctrl+C would copy the current cell alone over the block just copied.
            if (blockKeys_ && RunBlockKey(key->key(), key->modifiers())) return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget == table_) break;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = widget->mapTo(this, mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress)
            emit MouseDown(mouse->button(), mouse->modifiers(), position);
        else if (event->type() == QEvent::MouseButtonRelease)
            emit MouseUp(mouse->button(), mouse->modifiers(), position);
        else
            emit DblClick();
        break;
    }
    case QEvent::FocusOut:
        if (watched == table_) emit LostFocus();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kaw::platform
