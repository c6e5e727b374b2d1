#pragma once
// The grid control of the windows, over QTableWidget, with the original grid's indexing: rows
// and columns count from 0 and include the fixed heading row and the fixed number column (at
// most one of each, shown as the table's headers so that they stay in view while the rest
// scrolls). Cells hold free text; a text with a line break (CR LF) shows on two lines, and reads
// back as it was written.
//
// Sizes are in twips (15 to a screen pixel); a size reads back as it was set while it still
// holds. A heading shows its text whole: the heading row is at least as tall as its tallest
// heading's lines, the number column at least as wide as its widest heading and each column as
// its heading, whatever size was set (a larger general font or a longer heading widens them).
// Selection is one block of cells; its text has the cells of a row separated by tabs and the
// rows by carriage returns, as the original grid's clipboard text had.
//
// Keys: the arrow keys (and Home, End, Page Up, Page Down) walk the data cells. The grid is one
// stop of its window's Tab order: Tab and Shift+Tab move to the window's next and previous
// control, except that an editable grid walks the data cells a person edits by Tab first, row by
// row, and hands the focus on after the last of them (Shift+Tab: before the first); so does a
// grid whose window edits its cells through an editor of its own (SetTabWalksCells), which moves
// its editor by StepCell and FocusNextPrevControl. A grid whose window edits some of its cells
// alone (SetEditableCells: a column of names beside a column of values) walks those; reached by
// Tab on a cell no one edits, it moves on to the next one edited (Shift+Tab: the one before), or
// to its first (last) where none lies that way. Clicks and the arrow keys still make any data
// cell current. Ctrl+Tab is not the grid's (a tab control around it turns its pages by it).
//
// Editing (off unless SetEditable(true)): typing, F2, Enter or a double-click on a cell, or
// EditCell from code, raises BeforeEdit (cancellable), then opens an editor, a QLineEdit child
// named "GridCellEditor" over the cell (the typed character goes into it). Enter, Tab, Shift+Tab
// or leaving the cell raises ValidateEdit with the typed text (the handler may change it, or
// cancel to keep the editor open) and stores it; Escape drops it. AfterEdit follows whenever the
// editor closes; after Tab or Shift+Tab the walk goes on from the edited cell, to the next cell
// (not edited until typed into) or control. A key typed on a cell no one edits, or one whose edit
// BeforeEdit refuses, beeps. A window that lays its own editor over the grid instead leaves
// editing off, sets SetTabWalksCells and answers OwnEditorWanted, which the grid raises wherever
// it would open its own editor (typed into, F2, Enter) and when Tab or Shift+Tab reaches it:
// whichever way the grid took the focus (its window opening on it, a message closing, Tab, the
// arrow keys), what is typed next goes into its current cell.
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QTableWidgetItem;

namespace kaw::platform {

class GridTable;

class Grid : public QWidget {
    Q_OBJECT
public:
    struct Range {
        int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        bool operator==(const Range&) const = default;
    };
    static constexpr const char* kEditorName = "GridCellEditor";

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Shape, fixed row and column included.
    void SetRows(int rows);
    int Rows() const;
    void SetCols(int cols);
    int Cols() const;
    void SetFixedRows(int count);  // 0 or 1
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);  // 0 or 1
    int FixedCols() const { return fixedCols_; }
    // Removes a row below the fixed row; the rows after it move up and the count drops by one.
    void RemoveRow(int row);

    // Cell text; an index outside the grid raises RunTimeError.
    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);

    // The current cell. Code may make a fixed cell current; the user reaches data cells only.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);
    QString CellText() const { return Text(row_, col_); }
    void SetCellText(const QString& text) { SetText(row_, col_, text); }

    // Layout (twips) and alignment.
    void SetColumnWidth(int col, int twips);
    int ColumnWidth(int col) const;
    void SetRowHeight(int row, int twips);
    int RowHeight(int row) const;
    void SetFixedAlignment(int col, Qt::Alignment alignment);   // the fixed row's cell of col
    void SetColumnAlignment(int col, Qt::Alignment alignment);  // the other cells of col
    void SetScrollBars(Qt::ScrollBarPolicy vertical, Qt::ScrollBarPolicy horizontal);

    // View: the first row and column below and right of the fixed ones that are in view.
    int TopRow() const;
    void SetTopRow(int row);
    int LeftCol() const;
    void SetLeftCol(int col);
    // A cell's area in this widget's coordinates (where it would be, when scrolled out of view).
    QRect CellRect(int row, int col) const;
    QWidget* Viewport() const;

    // Selection: one block; the current cell moves to its first corner.
    void Select(int row1, int col1, int row2, int col2);
    void SelectRow(int row);
    void SelectColumn(int col);
    Range Selection() const;  // normalised; the current cell alone when nothing is selected
    QString RangeText(const Range& range) const;
    QString SelectedText() const { return RangeText(Selection()); }
    QString AllText() const;
    // Writes text in the selection's layout (rows at CR, LF or CR LF, cells at tabs) from the
    // selection's top-left cell on, into the cells below the fixed ones; the rest is dropped.
    void PasteText(const QString& text);
    void FillSelection(const QString& text);  // every cell of the selection gets the text
    void ClearRange(const Range& range);
    void ClearData();  // every cell but the fixed ones

    // The block commands, through the desktop clipboard (platform/Clipboard.h): cut copies the
    // selection's text and empties its cells, paste writes the clipboard's text as PasteText does,
    // delete empties the selection. The cells change directly: no edit event is raised.
    void CutSelection();
    void CopySelection();
    void PasteClipboard();
    void DeleteSelection();
    // With block keys on, the focused grid answers Ctrl+X or Shift+Delete (cut), Ctrl+C or
    // Ctrl+Insert (copy), Ctrl+V or Shift+Insert (paste) and Delete by the commands above; the
    // key is raised as KeyDown first and then consumed. Off unless set.
    void SetBlockKeys(bool on) { blockKeys_ = on; }
    bool BlockKeys() const { return blockKeys_; }
    // The command a key names in that table (false when it names none); runs it.
    bool RunBlockKey(int key, Qt::KeyboardModifiers modifiers);

    // Tab: whether it walks the data cells (an editable grid does); the step to the next data
    // cell in reading order (the one before, when !next), false past the last (before the first);
    // the focus handed to the window's control after the grid (before it), as Tab from its last
    // data cell (Shift+Tab from its first) hands it on.
    void SetTabWalksCells(bool on) { tabWalksCells_ = on; }
    bool TabWalksCells() const { return editable_ || tabWalksCells_; }
    bool StepCell(bool next);
    void FocusNextPrevControl(bool next);

    // Editing.
    void SetEditable(bool editable);
    bool Editable() const { return editable_; }
    // The data cells a person edits, where not all of them (see the top of this file): the grid
    // asks editable(row, col). CellEditable: a data cell of a grid that edits (SetEditable or
    // SetTabWalksCells) that the test, when set, passes.
    void SetEditableCells(std::function<bool(int row, int col)> editable) { editableCells_ = std::move(editable); }
    bool CellEditable(int row, int col) const;
    void EditCell();  // starts editing the current cell (BeforeEdit first)
    bool IsEditing() const;
    void FinishEdit();  // commits an open edit, as leaving the cell does (a menu key leaves no cell)
    QLineEdit* Editor() const;

signals:
    void BeforeEdit(int row, int col, bool* cancel);
    void ValidateEdit(int row, int col, QString* text, bool* cancel);
    void AfterEdit(int row, int col);
    // Raised before the grid's own handling of the key (the grid has the focus).
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void DblClick();
    void LostFocus();
    // A block key (SetBlockKeys) has cut, pasted or deleted cells.
    void BlockEdited();
    // A grid whose window lays its own editor over the cells wants it on the current cell, with
    // the focus (see the top of this file); a character typed goes on to the focused editor.
    void OwnEditorWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridTable;
    friend class GridDelegate;
    void CheckCell(int row, int col) const;
    QTableWidgetItem* HeaderItem(int row, int col) const;  // a fixed cell's item, null for the corner
    QTableWidgetItem* EnsureItem(int modelRow, int modelCol);
    void Reshape(int rows, int cols, int fixedRows, int fixedCols);
    void PaintCorner(QWidget* corner);
    int PixelsOfRow(int row) const;
    // The room the heading's lines take (a pixel each side for the lines between headings), and
    // its row and column grown to it.
    QSize HeadingRoom(int row, int col) const;
    void FitHeading(int row, int col);
    int PixelsOfCol(int col) const;
    bool IsDataCell(int row, int col) const { return row >= fixedRows_ && col >= fixedCols_; }

    GridTable* table_ = nullptr;
    QWidget* corner_ = nullptr;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    bool editable_ = false;
    bool tabWalksCells_ = false;
    bool blockKeys_ = false;
    std::function<bool(int, int)> editableCells_;
    QString cornerText_;
    Qt::Alignment cornerAlignment_ = Qt::AlignCenter;
    QHash<int, Qt::Alignment> columnAlignment_;
    QHash<int, int> rowTwips_;
    QHash<int, int> colTwips_;
};

}  // namespace kaw::platform
