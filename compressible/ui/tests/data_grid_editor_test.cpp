// The X-Y point table as a person uses it: a click puts the editor over the cell, typing fills the
// cell, the editor keys move it and scroll the rows (one table of cases), the focused grid cuts,
// copies, pastes and deletes blocks through the clipboard, and a click restores a disturbed layout.
#include "compressible/ui/DataGridEditor.h"

#include "compressible/RawDataFile.h"
#include "platform/testing/MessageRecorder.h"

#include "platform/Clipboard.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using kaw::compressible::DataGridEditor;
using kaw::platform::Grid;

namespace {

class PointTable : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 300);
        grid = new Grid(&window);
        grid->SetRows(51);
        grid->SetCols(3);
        for (int r = 1; r <= 50; ++r) grid->SetText(r, 0, QString::number(r));
        table = new DataGridEditor(grid);
        editor = window.findChild<QLineEdit*>("TXT_GridInput");
        bar = window.findChild<QScrollBar*>("VSC_GridData");
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The editor on a cell with the given top row, as a click or a key would leave it.
    void PutEditor(int row, int col, int topRow) {
        bar->setValue(topRow);
        grid->SetRow(row);
        grid->SetCol(col);
        table->PlaceGridEditor();
        ASSERT_TRUE(editor->isVisible());
        ASSERT_TRUE(editor->hasFocus());
    }
    void ClickCell(int row, int col) {
        const QPoint at = grid->Viewport()->mapFrom(grid, grid->CellRect(row, col).center());
        QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(grid->Row(), row);
        ASSERT_EQ(grid->Col(), col);
    }
    // The editor lies over the current cell, shows its text and has the focus.
    void ExpectEditorOnCurrentCell() {
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(editor->pos(), grid->CellRect(grid->Row(), grid->Col()).topLeft());
        EXPECT_EQ(editor->text(), grid->Text(grid->Row(), grid->Col()));
    }
    QWidget* GridTable() { return grid->findChild<QTableWidget*>("GridTable"); }

    QWidget window;
    Grid* grid = nullptr;
    DataGridEditor* table = nullptr;
    QLineEdit* editor = nullptr;
    QScrollBar* bar = nullptr;
};

TEST_F(PointTable, IsLaidOutAsDesignedWithEightRowsAPage) {
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(editor->parentWidget(), grid);
    EXPECT_EQ(grid->RowHeight(0), 450);
    EXPECT_EQ(grid->RowHeight(50), 255);
    EXPECT_EQ(grid->ColumnWidth(0), 600);
    EXPECT_EQ(grid->ColumnWidth(2), 1100);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 43);
    EXPECT_EQ(bar->pageStep(), 5);
    EXPECT_EQ(table->PageRows(), 8);
    EXPECT_EQ(bar->geometry().right(), grid->width() - 1);
    EXPECT_EQ(bar->height(), grid->height());
    // At the bottom of the bar, rows 43 to 50 are in view and row 50 takes the editor.
    bar->setValue(43);
    EXPECT_EQ(grid->TopRow(), 43);
    grid->SetRow(50);
    table->PlaceGridEditor();
    EXPECT_TRUE(editor->isVisible());
    grid->SetRow(42);
    table->PlaceGridEditor();
    EXPECT_FALSE(editor->isVisible());  // above the top row
}

TEST_F(PointTable, ClickPlacesTheEditorAndTypingFillsTheCell) {
    grid->SetText(3, 2, "2.5");
    ClickCell(3, 2);
    ExpectEditorOnCurrentCell();
    EXPECT_EQ(editor->text(), "2.5");
    QSignalSpy edits(table, &DataGridEditor::EditedByHand);
    editor->selectAll();
    QTest::keyClicks(editor, "1.04");
    EXPECT_EQ(grid->Text(3, 2), "1.04");  // every keystroke reaches the cell
    EXPECT_EQ(edits.count(), 4);
    // Moving onto a cell with other text is no edit: the points still belong to their file.
    grid->SetText(4, 2, "7");
    edits.clear();
    ClickCell(4, 2);
    EXPECT_EQ(editor->text(), "7");
    EXPECT_EQ(edits.count(), 0);
    // Enter moves down without reaching the window's default button.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 5);
    ExpectEditorOnCurrentCell();
}

struct KeyCase {
    const char* name;
    int row, col, topRow;
    int caret;  // -1: at the end of the text
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int wantRow, wantCol, wantTopRow;
};

TEST_F(PointTable, EditorKeysMoveAndScrollAsTheTableSays) {
    for (int r = 1; r <= 50; ++r) grid->SetText(r, 1, QString::number(r * 10));
    const KeyCase cases[] = {
        {"Enter inside the page", 5, 1, 1, -1, Qt::Key_Return, {}, 6, 1, 1},
        {"Enter at the page's last row scrolls one", 8, 1, 1, -1, Qt::Key_Enter, {}, 9, 1, 2},
        {"Down on row 50", 50, 2, 43, -1, Qt::Key_Down, {}, 50, 2, 43},
        {"Enter on row 50", 50, 1, 43, -1, Qt::Key_Return, {}, 50, 1, 43},
        {"Up on row 1", 1, 1, 1, -1, Qt::Key_Up, {}, 1, 1, 1},
        {"Up from the top row scrolls one", 7, 1, 7, -1, Qt::Key_Up, {}, 6, 1, 6},
        {"Home", 4, 2, 1, -1, Qt::Key_Home, {}, 4, 1, 1},
        {"End", 4, 1, 1, 0, Qt::Key_End, {}, 4, 2, 1},
        {"Ctrl+Home", 20, 2, 15, -1, Qt::Key_Home, Qt::ControlModifier, 1, 1, 1},
        {"Ctrl+End", 2, 1, 1, -1, Qt::Key_End, Qt::ControlModifier, 50, 2, 43},
        {"Ctrl+Page Down keeps the column", 3, 1, 1, -1, Qt::Key_PageDown, Qt::ControlModifier, 50, 1, 43},
        {"Ctrl+Page Up", 47, 2, 43, -1, Qt::Key_PageUp, Qt::ControlModifier, 1, 2, 1},
        {"Page Down from row 1", 1, 1, 1, -1, Qt::Key_PageDown, {}, 9, 1, 9},
        {"Page Down on the last page", 45, 1, 43, -1, Qt::Key_PageDown, {}, 50, 1, 43},
        {"Page Up within the first page", 5, 1, 1, -1, Qt::Key_PageUp, {}, 1, 1, 1},
        {"Page Up to row 1 scrolls to the top", 5, 1, 3, -1, Qt::Key_PageUp, {}, 1, 1, 1},
        {"Page Up a page", 20, 1, 15, -1, Qt::Key_PageUp, {}, 12, 1, 7},
        {"Left at the caret's start leaves column 2", 6, 2, 1, 0, Qt::Key_Left, {}, 6, 1, 1},
        {"Left in column 1 stays", 6, 1, 1, 0, Qt::Key_Left, {}, 6, 1, 1},
        {"Left inside the text stays", 6, 2, 1, 1, Qt::Key_Left, {}, 6, 2, 1},
        {"Right at the end leaves column 1", 6, 1, 1, -1, Qt::Key_Right, {}, 6, 2, 1},
        {"Right inside the text stays", 6, 1, 1, 0, Qt::Key_Right, {}, 6, 1, 1},
        {"Right in column 2 stays", 6, 2, 1, -1, Qt::Key_Right, {}, 6, 2, 1},
        // Tab and Shift+Tab walk the data cells row by row, scrolling as Down and Up do.
        {"Tab in column 1", 5, 1, 1, -1, Qt::Key_Tab, {}, 5, 2, 1},
        {"Tab in column 2 goes to the next row", 5, 2, 1, -1, Qt::Key_Tab, {}, 6, 1, 1},
        {"Tab from the page's last row scrolls one", 8, 2, 1, -1, Qt::Key_Tab, {}, 9, 1, 2},
        {"Shift+Tab in column 2", 6, 2, 1, -1, Qt::Key_Backtab, Qt::ShiftModifier, 6, 1, 1},
        {"Shift+Tab from the top row scrolls one", 7, 1, 7, -1, Qt::Key_Backtab, Qt::ShiftModifier, 6, 2, 6},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetText(c.row, 2, c.col == 2 ? "1.5" : "");
        PutEditor(c.row, c.col, c.topRow);
        editor->setCursorPosition(c.caret < 0 ? editor->text().size() : c.caret);
        QTest::keyClick(editor, c.key, c.modifiers);
        EXPECT_EQ(grid->Row(), c.wantRow);
        EXPECT_EQ(grid->Col(), c.wantCol);
        EXPECT_EQ(grid->TopRow(), c.wantTopRow);
        EXPECT_EQ(bar->value(), c.wantTopRow);
        ExpectEditorOnCurrentCell();
    }
}

// A Tab from a cell that holds no number keeps the editor there, as every key that leaves it does.
TEST_F(PointTable, TabFromACellThatHoldsNoNumberStays) {
    kaw::platform::testing::MessageRecorder messages;
    grid->SetText(3, 1, "30");
    PutEditor(3, 1, 1);
    QTest::keyClicks(editor, "e");  // "30e": no number yet
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 1);
    ExpectEditorOnCurrentCell();
}

// A cell holds nothing or one number that fits a Single: the editor does not leave a cell that
// holds anything else (a key or a click away), with a message naming the row. Typed, a cell can
// hold an unfinished number or one beyond a Single; other text comes only by a paste.
TEST_F(PointTable, EditorLeavesOnlyCellsThatHoldANumber) {
    kaw::platform::testing::MessageRecorder messages;
    struct Case {
        const char* typed;
        bool accepted;
        bool pasted = false;  // into the editor (Ctrl+V): no number can be typed so
    };
    const Case cases[] = {{"abc", false, true}, {"3OO", false, true}, {"1.5 2", false, true}, {"1e39", false},
                          {"-1e39", false},     {"-", false},         {"1e-", false},        {".", false},
                          {"", true},           {"   ", true},        {"1.5", true},         {"-3.4e38", true},
                          {" 1e-3 ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const bool byClick : {false, true}) {
            messages.clear();
            grid->SetText(3, 1, "");
            ClickCell(3, 1);
            if (c.pasted) {
                kaw::platform::SetClipboardText(c.typed);
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(editor, c.typed);
            }
            ASSERT_EQ(grid->Text(3, 1), c.typed);
            EXPECT_EQ(messages.beeps(), 0);
            if (byClick) {
                const QPoint at = grid->Viewport()->mapFrom(grid, grid->CellRect(5, 2).center());
                QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::keyClick(editor, Qt::Key_Return);
            }
            if (c.accepted) {
                EXPECT_EQ(messages.count(), 0);
                EXPECT_EQ(grid->Row(), byClick ? 5 : 4);
            } else {
                ASSERT_EQ(messages.count(), 1);
                EXPECT_TRUE(messages.last().text.contains(" in row 3 ")) << messages.last().text.toStdString();
                EXPECT_EQ(grid->Row(), 3);
                EXPECT_EQ(grid->Col(), 1);
                ExpectEditorOnCurrentCell();
                // Back from a click, the text selected for the mend; a refused key leaves the
                // caret where it was, so that the next keys go on from there.
                if (byClick) {
                    EXPECT_EQ(editor->selectedText(), c.typed);
                } else {
                    EXPECT_FALSE(editor->hasSelectedText());
                    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
                }
            }
        }
    }
    // A block pasted on the focused grid is not checked cell by cell: the table's check finds it.
    grid->SetText(3, 1, "1");
    grid->SetText(7, 2, "x7");
    messages.clear();
    EXPECT_FALSE(table->PointsAreNumbers());
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(table->CheckPoints());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains("\"x7\" in row 7 ")) << messages.last().text.toStdString();
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(grid->Col(), 2);
}

// A cell of blanks is an empty cell for every reader of the table: the point count, the largest
// X and the raw-data file all end the points there.
TEST_F(PointTable, BlankXCellEndsThePointsForEveryReader) {
    const char* x[] = {"300", "350", "  ", "900"};
    kaw::fluids::XYDataGrid points(51);
    for (int r = 1; r <= 4; ++r) {
        grid->SetText(r, 1, x[r - 1]);
        grid->SetText(r, 2, "1");
        points.X[r] = x[r - 1];
        points.Y[r] = "1";
    }
    EXPECT_EQ(table->PointCount(), 2);
    EXPECT_EQ(table->GetLargestX(), 350.0f);
    EXPECT_EQ(kaw::compressible::RawDataFileBytes(points, {}).count("\r\n"), 2);  // two point lines
}

// A step of the mouse-up handler that fails for another reason than a refused value ends it with
// the editing message (here a table without a data column, whose first column cannot be shown).
TEST(PointTableFailure, MouseUpFailureIsReported) {
    kaw::platform::testing::MessageRecorder messages;
    QWidget window;
    auto* grid = new Grid(&window);
    grid->SetRows(11);
    grid->SetCols(1);
    new DataGridEditor(grid);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, grid->Viewport()->rect().center());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Unknown error during editing process.");
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation);
}

TEST_F(PointTable, WheelScrollsThroughTheBarAndTheEditorFollowsItsCell) {
    PutEditor(6, 1, 1);
    const QPoint at = grid->Viewport()->rect().center();
    QWheelEvent down(at, grid->Viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->Viewport(), &down);
    ASSERT_GT(bar->value(), 1);
    EXPECT_EQ(grid->TopRow(), bar->value());
    if (grid->TopRow() <= 6) {
        EXPECT_EQ(editor->pos(), grid->CellRect(6, 1).topLeft());
    } else {
        EXPECT_FALSE(editor->isVisible());
    }
}

// A character that no number can hold where it is typed is refused with a beep: the cell keeps
// its text and the caret stays, so the next keys go where they say. What a number may still
// become stays open (a sign, a point, an exponent waiting for its digits, blanks after it).
TEST_F(PointTable, CharactersNoNumberCanHoldAreRefused) {
    kaw::platform::testing::MessageRecorder messages;
    struct Case {
        const char* text;
        int caret;           // -1: the whole text selected
        const char* typed;   // one character
        const char* after;   // the cell's text
    };
    const Case cases[] = {
        {"3", 1, "O", "3"},        {"", 0, "e", ""},           {"1.5", 3, ".", "1.5"},     {"1e5", 3, "e", "1e5"},
        {"1.5 ", 4, "2", "1.5 "},  {"15", 1, "x", "15"},       {"12", 0, "-", "-12"},      {"15", 1, ".", "1.5"},
        {"1e", 2, "-", "1e-"},     {"1.5", 3, " ", "1.5 "},    {"", 0, "-", "-"},          {"", 0, ".", "."},
        {"abc", -1, "7", "7"},     {"abc", 3, "7", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + c.typed);
        messages.clear();
        grid->SetText(4, 1, c.text);
        PutEditor(4, 1, 1);
        if (c.caret < 0)
            editor->selectAll();
        else
            editor->setCursorPosition(c.caret);
        QTest::keyClicks(editor, c.typed);
        EXPECT_EQ(grid->Text(4, 1), c.after);
        EXPECT_EQ(editor->text(), c.after);
        const bool refused = QString(c.after) == c.text;
        EXPECT_EQ(messages.beeps(), refused ? 1 : 0);
        EXPECT_EQ(messages.count(), 0);
        if (refused && c.caret >= 0) {
            EXPECT_EQ(editor->cursorPosition(), c.caret);
        }
        EXPECT_EQ(grid->Row(), 4);
        EXPECT_EQ(grid->Col(), 1);
    }
}

TEST_F(PointTable, TabPastedIntoTheEditorCutsTheText) {
    PutEditor(2, 1, 1);
    kaw::platform::SetClipboardText("1.5\t2.5");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "1.5");
    EXPECT_EQ(grid->Text(2, 1), "1.5");
    EXPECT_EQ(grid->Text(2, 2), "");
}

TEST_F(PointTable, FocusedGridCutsCopiesPastesAndDeletesBlocks) {
    const char* cells[3][2] = {{"300", "1.0397"}, {"350", "1.0412"}, {"400", "1.0441"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) grid->SetText(r + 1, c + 1, cells[r][c]);
    QSignalSpy edits(table, &DataGridEditor::EditedByHand);
    QSignalSpy gridEdits(grid, &Grid::BlockEdited);
    QWidget* focused = GridTable();
    focused->setFocus();
    grid->Select(1, 1, 2, 2);

    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(kaw::platform::ClipboardText(), "300\t1.0397\r350\t1.0412");
    EXPECT_EQ(edits.count(), 0);
    QTest::keyClick(focused, Qt::Key_Delete);
    EXPECT_EQ(grid->Text(1, 1), "");
    EXPECT_EQ(grid->Text(2, 2), "");
    EXPECT_EQ(grid->Text(3, 1), "400");  // outside the block
    // The copied block pastes back as it was, from the block's top-left cell.
    QTest::keyClick(focused, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid->Text(1, 1), "300");
    EXPECT_EQ(grid->Text(2, 2), "1.0412");

    grid->Select(2, 1, 3, 2);
    QTest::keyClick(focused, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(kaw::platform::ClipboardText(), "350\t1.0412\r400\t1.0441");
    EXPECT_EQ(grid->Text(2, 1), "");
    EXPECT_EQ(grid->Text(3, 2), "");
    grid->Select(49, 1, 49, 1);
    QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Text(49, 1), "350");
    EXPECT_EQ(grid->Text(50, 2), "1.0441");  // nothing goes past row 50
    // Cut, delete and the two pastes changed points by hand.
    EXPECT_EQ(gridEdits.count(), 4);
    EXPECT_EQ(edits.count(), 4);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(PointTable, ClickRestoresADisturbedLayoutAndKeepsTheCell) {
    grid->SetColumnWidth(1, 2000);
    grid->SetRowHeight(7, 600);
    EXPECT_TRUE(table->GridLayoutChanged());
    ClickCell(3, 2);
    EXPECT_FALSE(table->GridLayoutChanged());
    EXPECT_EQ(grid->ColumnWidth(1), 1100);
    EXPECT_EQ(grid->RowHeight(7), 255);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    ExpectEditorOnCurrentCell();
}

// Headings that need more than the design's room (a larger general font, a longer unit) widen
// their columns and deepen the heading row; the table grows to show them, every column and a page
// of eight rows beside its scroll bar, and that layout is the one a click keeps.
TEST_F(PointTable, HeadingsBeyondTheDesignGrowTheTableAroundThem) {
    const QString wide = "Thermal Conductivity\r\n(Btu/hr-ft-R)", deep = "T\r\n(deg. F)\r\nmeasured";
    grid->SetText(0, 2, wide);
    grid->SetText(0, 1, deep);
    table->SetGridLayout();
    QCoreApplication::processEvents();
    const QFontMetrics fm(GridTable()->font());
    const QRect heading = grid->CellRect(0, 2);
    EXPECT_GE(heading.width(), fm.size(0, "Thermal Conductivity\n(Btu/hr-ft-R)").width());
    EXPECT_GE(heading.height(), fm.size(0, "T\n(deg. F)\nmeasured").height());
    const QRect lastInView = grid->CellRect(8, 2);
    EXPECT_LT(lastInView.right(), bar->x()) << "the last column lies under the scroll bar";
    EXPECT_LT(lastInView.bottom(), grid->height()) << "the eighth row is cut";
    EXPECT_EQ(table->PageRows(), 8);
    EXPECT_EQ(bar->geometry().right(), grid->width() - 1);
    EXPECT_EQ(bar->height(), grid->height());
    EXPECT_FALSE(table->GridLayoutChanged());
    const int width = grid->ColumnWidth(2);
    ClickCell(3, 2);
    EXPECT_EQ(grid->ColumnWidth(2), width);
    ExpectEditorOnCurrentCell();
}

TEST_F(PointTable, PlacingWhileLoadingLeavesTheFocus) {
    QWidget* other = GridTable();
    other->setFocus();
    table->SetLoading(true);
    grid->SetRow(2);
    table->PlaceGridEditor();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(other->hasFocus());
    table->SetLoading(false);
}

TEST_F(PointTable, LargestXWalksToTheFirstEmptyX) {
    struct Case {
        QStringList x;
        float largest;
        int points;
    };
    const Case cases[] = {{{"-3", "-1"}, 0.0f, 2}, {{}, 0.0f, 0}, {{"2", "", "9"}, 2.0f, 1}, {{"10", "30", "20"}, 30.0f, 3}};
    for (const Case& c : cases) {
        table->ClearGridData();
        for (int i = 0; i < c.x.size(); ++i) grid->SetText(i + 1, 1, c.x[i]);
        EXPECT_EQ(table->GetLargestX(), c.largest) << c.x.join(',').toStdString();
        EXPECT_EQ(table->PointCount(), c.points) << c.x.join(',').toStdString();
    }
    for (int r = 1; r <= 50; ++r) grid->SetText(r, 1, QString::number(r));
    EXPECT_EQ(table->PointCount(), 50);
    EXPECT_EQ(table->GetLargestX(), 50.0f);
}

// A smaller table of its own design (the enthalpy curves): ten rows of six data columns, three
// rows a page; a selected block keeps the focus in the grid.
TEST(PointTableOfItsOwnDesign, KeysReachItsLastCellAndABlockKeepsTheGrid) {
    QWidget window;
    auto* grid = new Grid(&window);
    grid->SetRows(11);
    grid->SetCols(7);
    kaw::compressible::DataGridLayout layout;
    layout.headingTwips = 255;
    layout.columnTwips = {600, 990, 1185, 1185, 1185, 1185, 1185};
    layout.visibleRows = 3;
    layout.pageStep = 3;
    layout.centredDataColumns = 1;
    layout.gridLinePixels = 8;
    layout.blockKeepsGridFocus = true;
    DataGridEditor table(grid, layout);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(table.ScrollBar()->maximum(), 8);
    EXPECT_EQ(table.PageRows(), 3);
    EXPECT_EQ(grid->ColumnWidth(6), 1185);
    table.PlaceGridEditor();
    QLineEdit* editor = table.Editor();
    ASSERT_TRUE(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 10);
    EXPECT_EQ(grid->Col(), 6);
    EXPECT_EQ(grid->TopRow(), 8);
    EXPECT_EQ(editor->pos(), grid->CellRect(10, 6).topLeft());
    QTest::keyClick(editor, Qt::Key_PageUp);
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(grid->TopRow(), 5);
    QWidget* gridTable = grid->findChild<QTableWidget*>("GridTable");
    gridTable->setFocus();
    grid->Select(1, 1, 2, 3);
    table.PlaceGridEditor();
    EXPECT_TRUE(gridTable->hasFocus());
}

}  // namespace
