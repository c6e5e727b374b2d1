// The grid: indexing with the fixed row and column, layout in twips, selection and its text,
// paste, editing with its events, and the key and mouse events a window's own editor uses.
#include "platform/Grid.h"
#include "core/RunTimeError.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kaw::platform;

namespace {

// A grid as the flow-point table: 16 rows, 3 columns, row 0 and column 0 fixed.
void MakeFlowPointGrid(Grid& grid) {
    grid.SetRows(16);
    grid.SetCols(3);
    grid.SetText(0, 0, "Flow\rPoint");
    grid.SetText(0, 1, "Vapor\r\nlbm/hr");
    grid.SetText(0, 2, "Liquid\r\ngpm");
    for (int r = 1; r < 16; ++r) grid.SetText(r, 0, QString::number(r));
}

void TypeText(const QString& text) {
    for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void PressKey(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget, key);
    QCoreApplication::processEvents();  // the delegate commits Enter through a queued call
}

void ClickCell(Grid& grid, int row, int col, bool twice = false) {
    const QPoint at = grid.Viewport()->mapFrom(&grid, grid.CellRect(row, col).center());
    QTest::mouseClick(grid.Viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(grid.Viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(grid.Row() == row && grid.Col() == col) << "the click meant for cell " << row << "," << col << " landed on "
                                                      << grid.Row() << "," << grid.Col();
}

TEST(Grid, CellsCountTheFixedRowAndColumn) {
    Grid grid;
    MakeFlowPointGrid(grid);
    grid.SetText(5, 2, "0.3");
    EXPECT_EQ(grid.Rows(), 16);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Text(0, 0), "Flow\rPoint");
    EXPECT_EQ(grid.Text(0, 1), "Vapor\r\nlbm/hr");  // read back as written
    EXPECT_EQ(grid.Text(7, 0), "7");
    EXPECT_EQ(grid.Text(5, 2), "0.3");
    EXPECT_EQ(grid.Text(5, 1), "");
    EXPECT_EQ(grid.Row(), 1);  // the first data cell is current
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_THROW(grid.Text(16, 0), kaw::RunTimeError);
    EXPECT_THROW(grid.SetText(1, 3, "x"), kaw::RunTimeError);
    EXPECT_THROW(grid.SetRow(-1), kaw::RunTimeError);
    // Code may make a fixed cell current and write it.
    grid.SetRow(0);
    grid.SetCol(2);
    grid.SetCellText("Liquid\r\nft3/sec");
    EXPECT_EQ(grid.Text(0, 2), "Liquid\r\nft3/sec");
    // Without a fixed column, column 0 is data; the texts stay where they were.
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.Text(7, 0), "7");
    EXPECT_EQ(grid.Text(5, 2), "0.3");
    EXPECT_EQ(grid.Text(0, 1), "Vapor\r\nlbm/hr");
}

TEST(Grid, LayoutInTwipsReadsBackAsSet) {
    Grid grid;
    MakeFlowPointGrid(grid);
    const int widths[] = {700, 1300, 1300};
    for (int c = 0; c < 3; ++c) grid.SetColumnWidth(c, widths[c]);
    grid.SetRowHeight(0, 600);  // room for the two lines of a heading in any general face
    for (int r = 1; r < 16; ++r) grid.SetRowHeight(r, 255);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.ColumnWidth(c), widths[c]);
    EXPECT_EQ(grid.RowHeight(0), 600);
    EXPECT_EQ(grid.RowHeight(9), 255);
    // 15 twips to a pixel: 700 -> 47, 1300 -> 87, 600 -> 40, 255 -> 17.
    EXPECT_EQ(grid.CellRect(0, 0).size(), QSize(47, 40));
    EXPECT_EQ(grid.CellRect(3, 1).size(), QSize(87, 17));
    grid.SetColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    grid.SetFixedAlignment(1, Qt::AlignCenter);
    grid.SetText(2, 1, "12.5");
    EXPECT_EQ(grid.Text(2, 1), "12.5");
}

// A heading is never cut by the size its row or column was given: the heading row grows to its
// tallest heading's lines, the number column and each column to their headings' widths, whether
// the heading is written before or after the size is set; a size that holds reads back as set.
TEST(Grid, HeadingsGrowToTheirLines) {
    Grid grid;
    grid.SetRows(4);
    grid.SetCols(3);
    const QFontMetrics metrics(grid.font());
    const auto room = [&](const QString& text) { return metrics.size(0, text) + QSize(2, 0); };
    grid.SetRowHeight(0, 150);    // 10 px: not one line
    grid.SetColumnWidth(0, 150);  // 10 px
    grid.SetColumnWidth(2, 150);
    grid.SetText(0, 1, "T Static\r\n(deg. F)");
    grid.SetText(0, 2, "Velocity\r\n(feet/sec)");
    grid.SetText(3, 0, "Point 3");
    EXPECT_EQ(grid.CellRect(0, 1).height(), room("T Static\n(deg. F)").height());
    EXPECT_EQ(grid.CellRect(0, 2).width(), room("Velocity\n(feet/sec)").width());
    EXPECT_EQ(grid.CellRect(3, 0).width(), room("Point 3").width());
    EXPECT_EQ(grid.RowHeight(0), PixelsToTwips(grid.CellRect(0, 1).height()));
    // Set again smaller, the sizes hold the headings still; set larger, they read back as set.
    grid.SetRowHeight(0, 150);
    grid.SetColumnWidth(2, 150);
    EXPECT_EQ(grid.CellRect(0, 2).size(), room("Velocity\n(feet/sec)"));
    grid.SetRowHeight(0, 1500);
    grid.SetColumnWidth(2, 3000);
    EXPECT_EQ(grid.RowHeight(0), 1500);
    EXPECT_EQ(grid.ColumnWidth(2), 3000);
    // The corner's heading widens the number column and heightens the heading row too.
    grid.SetText(0, 0, "Data\r\nPoint Number");
    EXPECT_EQ(grid.CellRect(0, 0).width(), room("Data\nPoint Number").width());
    // In a grid whose sizes were never set, the headers hold the corner's heading too.
    Grid unsized;
    unsized.SetRows(3);
    unsized.SetCols(2);
    unsized.SetText(0, 0, "Data\r\nPoint Number");
    EXPECT_GE(unsized.CellRect(0, 0).width(), room("Data\nPoint Number").width());
    EXPECT_GE(unsized.CellRect(0, 0).height(), room("Data\nPoint Number").height());
}

TEST(Grid, RangeTextSkipsWhatIsLeftOutAndPastesBack) {
    Grid grid;
    grid.SetRows(4);
    grid.SetCols(4);
    grid.SetText(0, 0, "No.");
    for (int c = 1; c < 4; ++c) grid.SetText(0, c, QStringLiteral("H%1").arg(c));
    for (int r = 1; r < 4; ++r) {
        grid.SetText(r, 0, QString::number(r));
        for (int c = 1; c < 4; ++c) grid.SetText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    }
    grid.Select(1, 1, 3, 3);
    EXPECT_EQ(grid.Selection(), (Grid::Range{1, 1, 3, 3}));
    EXPECT_EQ(grid.Row(), 1);
    const QString block = "1.1\t1.2\t1.3\r2.1\t2.2\t2.3\r3.1\t3.2\t3.3";
    EXPECT_EQ(grid.SelectedText(), block);
    EXPECT_EQ(grid.AllText().left(15), "No.\tH1\tH2\tH3\r1\t");

    // Delete empties the block; pasting the copied text brings it back as it was.
    grid.FillSelection(QString());
    EXPECT_EQ(grid.Text(2, 2), "");
    EXPECT_EQ(grid.Text(2, 0), "2");  // fixed cells stay
    grid.PasteText(block);
    EXPECT_EQ(grid.SelectedText(), block);

    // A paste from a spreadsheet (CR LF, a final line end) fills from the top-left cell and
    // drops what falls outside the grid.
    grid.Select(2, 2, 2, 2);
    grid.PasteText("a\tb\tc\r\nd\te\r\n");
    EXPECT_EQ(grid.RangeText({2, 1, 3, 3}), "2.1\ta\tb\r3.1\td\te");
    grid.SelectColumn(2);
    EXPECT_EQ(grid.Selection(), (Grid::Range{1, 2, 3, 2}));
    grid.SelectRow(3);
    EXPECT_EQ(grid.Selection(), (Grid::Range{3, 1, 3, 3}));
    grid.ClearData();
    EXPECT_EQ(grid.RangeText({1, 1, 3, 3}), "\t\t\r\t\t\r\t\t");
    EXPECT_EQ(grid.Text(0, 3), "H3");
}

TEST(Grid, RemovingARowMovesTheRestUp) {
    Grid grid;
    grid.SetRows(51);
    grid.SetCols(3);
    grid.SetText(2, 1, "ethane");
    grid.SetText(3, 1, "propane");
    grid.RemoveRow(2);
    EXPECT_EQ(grid.Rows(), 50);
    EXPECT_EQ(grid.Text(2, 1), "propane");
    grid.SetRows(51);
    EXPECT_EQ(grid.Text(50, 1), "");
    EXPECT_THROW(grid.RemoveRow(0), kaw::RunTimeError);
}

class GridWindow : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFlowPointGrid(grid);
        grid.resize(300, 200);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
    }
    Grid grid;
};

TEST_F(GridWindow, ClicksMoveTheCurrentCellAndRaiseMouseEvents) {
    QSignalSpy down(&grid, &Grid::MouseDown);
    QSignalSpy up(&grid, &Grid::MouseUp);
    QSignalSpy doubled(&grid, &Grid::DblClick);
    ClickCell(grid, 3, 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][2].toPoint(), grid.CellRect(3, 2).center());
    EXPECT_EQ(down.count(), 1);
    ClickCell(grid, 4, 1, true);
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_FALSE(grid.IsEditing());  // editing is off by default

    QSignalSpy keys(&grid, &Grid::KeyDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys[0][0].toInt(), int(Qt::Key_Down));
    EXPECT_EQ(grid.Row(), 5);  // the grid's own handling follows
}

TEST_F(GridWindow, CellsTileTheGrid) {
    grid.SetColumnWidth(0, 700);
    grid.SetRowHeight(0, 450);
    const QRect corner = grid.CellRect(0, 0);
    const QRect first = grid.CellRect(1, 1);
    EXPECT_EQ(grid.CellRect(1, 0).left(), corner.left());
    EXPECT_EQ(first.left(), corner.right() + 1);
    EXPECT_EQ(first.top(), corner.bottom() + 1);
    EXPECT_EQ(grid.CellRect(1, 2).left(), first.right() + 1);
    EXPECT_EQ(grid.CellRect(2, 1).top(), first.bottom() + 1);
    EXPECT_TRUE(grid.rect().contains(grid.CellRect(2, 2)));
    if (const QString shots = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !shots.isEmpty()) {
        grid.SetText(1, 1, "300,000.00");
        grid.SetEditable(true);
        grid.SetRow(2);
        grid.EditCell();
        grid.grab().save(QDir(shots).filePath("platform_grid.png"));
    }
}

TEST_F(GridWindow, TopRowScrollsTheDataRows) {
    grid.SetRows(51);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(9);
    EXPECT_EQ(grid.TopRow(), 9);
    EXPECT_EQ(grid.CellRect(9, 1).top(), grid.CellRect(0, 1).bottom() + 1);
    grid.SetTopRow(1);
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(GridWindow, EditsRaiseBeforeValidateAndAfterEvents) {
    grid.SetEditable(true);
    QList<QPair<int, int>> before, after;
    QStringList validated;
    QObject::connect(&grid, &Grid::BeforeEdit, &grid, [&](int row, int col, bool* cancel) {
        before.append({row, col});
        if (col == 1 && row == 1) *cancel = true;  // refused
        else grid.EditCell();                     // the window starts the edit at once
    });
    QObject::connect(&grid, &Grid::ValidateEdit, &grid, [&](int, int, QString* text, bool* cancel) {
        validated.append(*text);
        if (text->toDouble() > 100) {  // refused: "1" in the open editor
            *text = "1";
            *cancel = true;
        }
    });
    QObject::connect(&grid, &Grid::AfterEdit, &grid, [&](int row, int col) { after.append({row, col}); });

    ClickCell(grid, 1, 1);
    TypeText("5");
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.Text(1, 1), "");
    ASSERT_EQ(before.size(), 1);

    ClickCell(grid, 2, 2);
    TypeText("150");
    ASSERT_TRUE(grid.IsEditing());
    auto* editor = grid.findChild<QLineEdit*>(Grid::kEditorName);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor, grid.Editor());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "150");
    PressKey(editor, Qt::Key_Return);
    EXPECT_TRUE(grid.IsEditing());  // refused: the edit stays open
    EXPECT_EQ(editor->text(), "1");
    EXPECT_TRUE(after.isEmpty());
    editor->selectAll();
    TypeText("85");
    PressKey(editor, Qt::Key_Return);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.Text(2, 2), "85");
    EXPECT_EQ(validated, (QStringList{"150", "85"}));
    EXPECT_EQ(after, (QList<QPair<int, int>>{{2, 2}}));
    EXPECT_EQ(before.size(), 2);

    // From code, with the cell's text in the editor; Escape keeps the old text.
    grid.SetRow(2);
    grid.SetCol(2);
    grid.EditCell();
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.Editor()->text(), "85");
    grid.Editor()->setText("99");
    PressKey(grid.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.Text(2, 2), "85");
    EXPECT_EQ(after.size(), 2);
    EXPECT_EQ(validated.size(), 2);
}

// The grid between two boxes of a window, as a keyboard user meets it: Tab and Shift+Tab, the
// arrow keys, and an edit left by Tab.
class GridInTabOrder : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        before->setObjectName("Before");
        grid = new Grid(&window);
        after = new QLineEdit(&window);
        after->setObjectName("After");
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->SetRows(3);  // 2 x 2 data cells below and right of the fixed row and column
        grid->SetCols(3);
        window.resize(300, 260);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus(Qt::TabFocusReason);
    }
    // The key as the keyboard sends it (Shift+Tab arrives as Backtab with Shift held) to the
    // focused control.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    static void Tab() { Press(Qt::Key_Tab); }
    static void BackTab() { Press(Qt::Key_Backtab, Qt::ShiftModifier); }
    bool InGrid() const { return grid->isAncestorOf(QApplication::focusWidget()); }
    QPair<int, int> Cell() const { return {grid->Row(), grid->Col()}; }

    QWidget window;
    QLineEdit* before = nullptr;
    Grid* grid = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(GridInTabOrder, AReadOnlyGridIsOneStopAndItsArrowKeysWalkTheCells) {
    Tab();
    ASSERT_TRUE(InGrid());
    EXPECT_EQ(Cell(), qMakePair(1, 1));
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    EXPECT_EQ(Cell(), qMakePair(2, 2));
    Press(Qt::Key_Up);
    EXPECT_EQ(Cell(), qMakePair(1, 2));
    Press(Qt::Key_Tab, Qt::ControlModifier);  // not the grid's: no cell walked
    EXPECT_EQ(Cell(), qMakePair(1, 2));
    Tab();
    EXPECT_TRUE(after->hasFocus());
    BackTab();
    EXPECT_TRUE(InGrid());
    EXPECT_EQ(Cell(), qMakePair(1, 2));  // the cell it was left on
    BackTab();
    EXPECT_TRUE(before->hasFocus());
    // Shift+Tab as QTest and some keyboards send it: Tab with Shift held.
    Tab();
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(GridInTabOrder, AnEditableGridWalksItsCellsByTabAndLeavesAfterTheLast) {
    grid->SetEditable(true);
    Tab();
    ASSERT_TRUE(InGrid());
    const QList<QPair<int, int>> cells = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (int i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(InGrid()) << "cell " << i;
        EXPECT_EQ(Cell(), cells[i]);
        Tab();
    }
    EXPECT_TRUE(after->hasFocus());
    for (int i = static_cast<int>(cells.size()) - 1; i >= 0; --i) {
        BackTab();
        EXPECT_TRUE(InGrid()) << "cell " << i;
        EXPECT_EQ(Cell(), cells[i]);
    }
    BackTab();
    EXPECT_TRUE(before->hasFocus());
    EXPECT_FALSE(grid->IsEditing());
}

// A window's Tab order places the grid as it places any control (here against the order the
// controls were made in), and Shift+Tab comes into the grid from the control after it, not from
// one further on.
TEST_F(GridInTabOrder, TheWindowsTabOrderPlacesTheGrid) {
    QWidget::setTabOrder(after, grid);
    QWidget::setTabOrder(grid, before);
    after->setFocus(Qt::TabFocusReason);
    Tab();
    EXPECT_TRUE(InGrid());
    Tab();
    EXPECT_TRUE(before->hasFocus());
    Tab();
    EXPECT_TRUE(after->hasFocus());
    BackTab();
    EXPECT_TRUE(before->hasFocus());
    BackTab();
    EXPECT_TRUE(InGrid());
    BackTab();
    EXPECT_TRUE(after->hasFocus());
}

// Tab or Shift+Tab in an open editor commits the typed text (through ValidateEdit) and goes on
// from the cell as from the grid: to the next cell (not edited until typed into), or out of the
// grid after its last cell. A text the window refuses keeps the editor open with it.
TEST_F(GridInTabOrder, TabCommitsTheEditAndMovesOn) {
    grid->SetEditable(true);
    QStringList validated;
    QList<QPair<int, int>> closed;
    QObject::connect(grid, &Grid::ValidateEdit, grid, [&](int, int, QString* text, bool* cancel) {
        validated << *text;
        if (*text == "x") *cancel = true;
    });
    QObject::connect(grid, &Grid::AfterEdit, grid, [&](int row, int col) { closed.append({row, col}); });
    Tab();
    TypeText("12");
    ASSERT_TRUE(grid->IsEditing());
    Tab();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Text(1, 1), "12");
    EXPECT_EQ(Cell(), qMakePair(1, 2));
    EXPECT_TRUE(InGrid());

    TypeText("x");  // refused: the editor stays open on its cell, with the text
    Tab();
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->Editor()->text(), "x");
    EXPECT_EQ(Cell(), qMakePair(1, 2));
    grid->Editor()->selectAll();
    TypeText("3.5");
    BackTab();  // back to the first cell, the text kept
    EXPECT_EQ(grid->Text(1, 2), "3.5");
    EXPECT_EQ(Cell(), qMakePair(1, 1));
    EXPECT_FALSE(grid->IsEditing());

    // The last cell left by Tab and the first by Shift+Tab: the typed text goes in and the focus
    // leaves the grid.
    const struct {
        int row, col;
        const char* text;
        bool forward;
        QLineEdit* to;
    } ends[] = {{2, 2, "7", true, after}, {1, 1, "9", false, before}};
    for (const auto& end : ends) {
        grid->setFocus(Qt::MouseFocusReason);
        grid->SetRow(end.row);
        grid->SetCol(end.col);
        TypeText(end.text);
        end.forward ? Tab() : BackTab();
        EXPECT_EQ(grid->Text(end.row, end.col), end.text);
        EXPECT_TRUE(end.to->hasFocus()) << end.text;
    }
    EXPECT_EQ(validated, (QStringList{"12", "x", "3.5", "7", "9"}));
    EXPECT_EQ(closed, (QList<QPair<int, int>>{{1, 1}, {1, 2}, {2, 2}, {1, 1}}));
}

}  // namespace
