#pragma once
// The X-Y point table of the fluid editor's windows (curve fit, enthalpy table, raw-data viewer):
// a platform::Grid with one heading row and a row-number column, a one-line editor laid over the
// current cell (TXT_GridInput; the grid's own editing stays off) and a scroll bar over the grid's
// right edge (VSC_GridData) whose value is the grid's top row. Both are children of the grid.
//
// Every change of the editor's text goes straight into its cell. The editor keys move it
// (Enter and Down, Up, Left and Right at the text's ends, Home, End, Page Up, Page Down and
// their Ctrl forms); the focused grid cuts, copies, pastes and deletes blocks through the
// clipboard. Tab walks the data cells row by row, from the editor or the grid, with the editor on
// each (Shift+Tab back), and hands the focus to the window's next control after the last cell
// (the previous one before the first), as every editable grid does (platform/Grid.h); the grid
// reached by Tab or Shift+Tab puts the editor on its current cell, and so does the focused grid
// typed into (the character goes into the editor), F2 or Enter: a table its window opens on takes
// what is typed first. A cell holds nothing or one number that fits a single-precision value
// (IsPointCellNumber): a typed character that no number can hold there is refused with a beep
// (CouldBecomePointCellNumber; the text and the caret stay), the editor does not leave a cell
// that holds anything else (an unfinished number such as "1e", one beyond a Single, or pasted
// text), and the windows check the whole table (CheckPoints) before they use its points.
//
// A read-only table (the viewer) has the layout and the scroll bar but no editor and no keys.
#include <QList>
#include <QObject>

class QKeyEvent;
class QLineEdit;
class QScrollBar;

namespace kaw::platform {
class Grid;
}

namespace kaw::compressible {

// The table's design, in twips. The grid's row and column counts are set by the window.
struct DataGridLayout {
    int headingTwips = 450;                   // row 0, two lines
    int rowTwips = 255;                       // every data row
    QList<int> columnTwips{600, 1100, 1100};  // column 0 (row numbers), then the laid-out data columns
    int visibleRows = 8;                      // data rows one screen shows (the page of Page Up/Down)
    int pageStep = 5;                         // the scroll bar's large change
    int centredDataColumns = 0;               // data cells of columns 1..this are centred, the rest right-aligned
    int gridLinePixels = 4;                   // added to the columns' widths for the grid lines
    // A selected block of more than one cell keeps the focus in the grid (for its block keys):
    // the editor is then not placed.
    bool blockKeepsGridFocus = false;
};

class DataGridEditor : public QObject {
    Q_OBJECT
public:
    enum class Mode { Edit, ReadOnly };
    static constexpr const char* kEditorName = "TXT_GridInput";
    static constexpr const char* kScrollBarName = "VSC_GridData";

    // Lays the grid out (SetGridLayout) and sets the scroll bar's range: 1 to the grid's row
    // count less visibleRows, small step 1, large step 5, value 1.
    DataGridEditor(platform::Grid* grid, const DataGridLayout& layout = {}, Mode mode = Mode::Edit);

    platform::Grid* Grid() const { return grid_; }
    QLineEdit* Editor() const { return editor_; }  // null for a read-only table
    QScrollBar* ScrollBar() const { return scrollBar_; }
    int PageRows() const;

    // Row heights, column widths and alignment; the grid's size and the scroll bar's place. The
    // grid keeps its design size and asks its window for the room its headings need beyond it
    // (a window laid out by design makes it when shown, shell/ui/TextRoom.h): called again once
    // the headings are written.
    void SetGridLayout();
    bool GridLayoutChanged() const;
    // Puts the editor over the current cell with the cell's text and gives it the focus (not
    // while the window loads); hides it when the cell is out of view.
    void PlaceGridEditor();
    void SetLoading(bool loading) { loading_ = loading; }
    // The largest X among the points (column 1 from row 1 to the first empty X cell, blanks
    // counting as empty), never below 0.
    float GetLargestX() const;
    // The number of points: the rows from row 1 down to the first empty X cell.
    int PointCount() const;
    // Every data cell, row by row, holds nothing or one number that fits a Single. The first one
    // that does not is refused: a beep, a message naming its row, and the editor on it with its
    // text selected. False then.
    bool CheckPoints();
    // The same test without a word: true when every data cell passes.
    bool PointsAreNumbers() const;
    // Empties the data cells of rows 1..last (row numbers stay); row 1, column 1 becomes current.
    void ClearGridData();

signals:
    // A person changed cells: typed into the editor, or cut, pasted or deleted a block. The
    // table's points then no longer come from the file they were read from.
    void EditedByHand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditorChanged(const QString& text);
    bool EditorKey(int key, Qt::KeyboardModifiers modifiers);  // true: consumed
    // Tab (next) or Shift+Tab: the editor onto the next (previous) data cell, or the focus on to
    // the window's next (previous) control from the last (first) one. A cell that holds no point
    // stays current.
    void TabKey(bool next);
    // The editor onto the current cell, the grid scrolled to it first when it lies out of view.
    void ShowCurrentCell();
    void HideEditor();
    bool KeyLeavesCell(int key) const;
    // The cell's refusal when it holds what a point cannot be; true when it passes. keepCaret:
    // refused as a key in the editor, which stays on the cell with its caret where it was; else
    // the editor goes back onto the cell with its text selected.
    bool CheckCell(int row, int col, bool keepCaret = false);
    // The typed character would leave a text that typing on cannot make a number.
    bool RefusesCharacter(const QKeyEvent& key) const;
    void ScrollTo(int value);
    void GridMouseUp();
    int LastRow() const;
    int LastCol() const;

    platform::Grid* grid_;
    DataGridLayout layout_;
    QLineEdit* editor_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    bool loading_ = false;
    bool hidingEditor_ = false;
    int placedRow_ = 0, placedCol_ = 0;  // the cell the editor was last placed on
    void PlaceScrollBar();  // over the grid's right edge, its height
    // The heading row's height and the columns' widths SetGridLayout left, in twips.
    bool laidOutOnce_ = false;
    int laidOutHeading_ = 0;
    QList<int> laidOutColumns_;
};

}  // namespace kaw::compressible
