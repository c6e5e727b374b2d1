#pragma once
// The Tab key of a window, walked as a keyboard user walks it: from the first control of the
// window's focus order, Tab pressed until the focus is back on it, then Shift+Tab the same way
// back. On each walk the focus must reach every control a person can reach by Tab (TabStops) and
// come back to the first one: a control that keeps the focus (a grid whose cells Tab walks round,
// a box that types the tab) or a window whose order never visits an input fails it.
//
// A control is a tab stop when it is shown and enabled in the window (not in a dialog of its
// own), takes the focus by Tab (its focus policy holds Qt::TabFocus) and hands it to no proxy (the
// proxy is the stop: a drop-down list's editor is the list, a grid's table the grid). Option
// buttons of one exclusive group are one stop, as Qt's Tab walks them: the group is reached when
// any of its buttons takes the focus, and the arrow keys walk it. A grid is one stop, an editor
// laid over its cells part of it. A grid the user edits (an editable one, or one whose window
// lays a text box of its own over its cells) walks the cells a person edits by Tab before it
// hands the focus on (all its data cells, or those its window edits: platform::Grid's
// CellEditable), so a walk may take as many more presses as those cells: the walk must come into
// it on such a cell, each press in it must go to the next of them in reading order (Shift+Tab:
// the one before) and the walk must leave it from the last (the first); a digit typed into each
// cell reached must land in the grid's data, and the cell then gets its text back; a read-only
// grid, or one with no cell edited now, must hand the focus on at the next press.
//
// A window that opens with the focus on a grid the user edits takes typing in the grid's current
// cell at once, as a grid reached by Tab does (TryFirstFocus, before any walk).
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace kaw::platform::testing {
class MessageRecorder;
}

namespace kaw::app::testing {

// The window's tab stops (see above), in its focus order from the window.
QList<QWidget*> TabStops(QWidget* window);

class TabWalkProbe {
public:
    explicit TabWalkProbe(const platform::testing::MessageRecorder& messages) : messages_(messages) {}

    // Walks the window's Tab order both ways and gives the focus back to the control that held
    // it. Returns what went wrong, a line for each direction, headed by `where`.
    QStringList Try(QWidget* window, const QString& where);
    // A window just opened whose focus is on a grid the user edits: a digit typed at once lands
    // in its current cell, which then gets its text back. What went wrong, headed by `where`.
    QStringList TryFirstFocus(QWidget* window, const QString& where);

    // What was walked: the windows with a tab stop (by name and caption) and the stops they
    // held when first walked; the walks (a window walked again in another state: a tab shown, a
    // result calculated), the stops they held and the presses; the windows without a stop.
    QSet<QString> windows;
    int windowStops = 0;
    int walks = 0;
    int stops = 0;
    int presses = 0;
    QStringList withoutStops;
    QStringList firstFocusGrids;  // the windows that opened on a grid the user edits, with the grid
    int cellsTyped = 0;           // the grid cells a digit was typed into

private:
    const platform::testing::MessageRecorder& messages_;
};

}  // namespace kaw::app::testing
