// The flow-map window tried as a new user tries it: a value still being typed into a point cell
// when a menu key (Ctrl+S, Ctrl+O, Ctrl+N) is pressed, and the points typed from cell to cell with
// Tab.
#include "flowmap/tests/FlowMapWindowFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace kaw::flowmap::testing {
namespace {

class OpenCellEditor : public FlowMapWindow {
protected:
    // Starts editing a cell with F2 and types into it, leaving the editor open.
    void typeWithoutEnter(int row, int col, const QString& text) {
        platform::Grid* g = grid();
        g->SetRow(row);
        g->SetCol(col);
        g->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(g->IsEditing());
        g->Editor()->selectAll();
        QTest::keyClicks(g->Editor(), text);
        ASSERT_EQ(g->Editor()->text(), text);
    }
    // A menu key pressed while the cell editor has the keyboard.
    void menuKey(Qt::Key key) {
        QTest::keyClick(grid()->Editor(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
};

TEST_F(OpenCellEditor, MenuKeysTakeTheValueBeingTyped) {
    QTemporaryDir dir;
    const QString path = dir.filePath("riser.map");
    enterSteamWater();
    cell(1, 1, "5");
    typeWithoutEnter(1, 2, "0.7");
    dialogs.queuePath(path);
    menuKey(Qt::Key_S);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().trimmed().endsWith("5             0.7")) << "the typed liquid flow is saved";
    EXPECT_EQ(grid()->Text(1, 2), "0.7");
    EXPECT_FALSE(grid()->IsEditing());

    // New empties the cells; a value being typed does not come back into them afterwards.
    typeWithoutEnter(2, 1, "9");
    menuKey(Qt::Key_N);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid()->Text(2, 1), "");
    EXPECT_EQ(grid()->Text(1, 1), "");

    // Open fills the cells from the file; the editor's text does not overwrite the opened value.
    typeWithoutEnter(1, 2, "42");
    dialogs.queuePath(path);
    menuKey(Qt::Key_O);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(grid()->Text(1, 1), "5");
    EXPECT_EQ(grid()->Text(1, 2), "0.7");
    EXPECT_FALSE(grid()->IsEditing());
}

// The points typed as a keyboard user types them: a value, Tab, the next value. Each Tab keeps the
// value typed and moves on to the next cell (vapor, liquid, then the next point's vapor); after the
// last cell Tab leaves the grid for the window's next control, the value kept.
TEST_F(OpenCellEditor, TabKeepsEachValueTypedAndWalksOnFromCellToCell) {
    enterSteamWater();
    platform::Grid* g = grid();
    g->SetRow(1);
    g->SetCol(1);
    g->setFocus(Qt::TabFocusReason);
    const auto typeAndTab = [](const QString& text) {
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    };
    for (const char* text : {"5", "0.7", "8", "1.2"}) typeAndTab(QString::fromLatin1(text));
    EXPECT_EQ(g->Text(1, 1), "5");
    EXPECT_EQ(g->Text(1, 2), "0.7");
    EXPECT_EQ(g->Text(2, 1), "8");
    EXPECT_EQ(g->Text(2, 2), "1.2");
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_FALSE(g->IsEditing());
    EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()));

    g->SetRow(g->Rows() - 1);
    g->SetCol(2);
    typeAndTab(QStringLiteral("3"));
    EXPECT_EQ(g->Text(g->Rows() - 1, 2), "3");
    EXPECT_FALSE(g->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(QApplication::focusWidget()->window(), g->window());
}

}  // namespace
}  // namespace kaw::flowmap::testing
