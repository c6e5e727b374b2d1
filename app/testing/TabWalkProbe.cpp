#include "app/testing/TabWalkProbe.h"

#include "app/testing/LayoutChecks.h"
#include "platform/Grid.h"
#include "platform/testing/MessageRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace kaw::app::testing {
namespace {

bool IsTabStop(const QWidget* w, const QWidget* window) {
    return w->window() == window && w->isVisible() && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// The grid a widget is part of (its table, an editor laid over its cells), or null.
const platform::Grid* GridOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* grid = qobject_cast<const platform::Grid*>(w)) return grid;
    return nullptr;
}

// The grid's stop of the Tab order: its table, to which it hands its focus.
const QWidget* GridStop(const platform::Grid* grid) { return grid->focusProxy() ? grid->focusProxy() : grid; }

// What a stop counts as: an option button of an exclusive group counts as its group; an editor
// laid over a grid's cells, as the grid.
const QObject* StopOf(const QWidget* w) {
    if (const platform::Grid* grid = GridOf(w)) return GridStop(grid);
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->group() && button->group()->exclusive()) return button->group();
        if (!button->group() && button->autoExclusive() && button->parentWidget()) return button->parentWidget();
    }
    return w;
}

QString StopName(const QObject* stop) {
    if (qobject_cast<const QAbstractButton*>(stop) || !stop->isWidgetType()) {
        if (const auto* group = qobject_cast<const QButtonGroup*>(stop))
            return QStringLiteral("the option buttons of ") + ControlName(group);
        return ControlName(stop);
    }
    const auto* widget = static_cast<const QWidget*>(stop);
    for (const QAbstractButton* b : widget->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (StopOf(b) == stop) return QStringLiteral("the option buttons of ") + ControlName(stop);
    return ControlName(stop);
}

QList<QWidget*> ShownTopLevels() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out << w;
    return out;
}

int DataCols(const platform::Grid* grid) { return grid->Cols() - grid->FixedCols(); }
int DataCells(const platform::Grid* grid) { return (grid->Rows() - grid->FixedRows()) * DataCols(grid); }

// Whether a person edits the data cell at place `at` in reading order (0 the first).
bool Edited(const platform::Grid* grid, int at) {
    return at >= 0 && at < DataCells(grid) &&
           grid->CellEditable(at / DataCols(grid) + grid->FixedRows(), at % DataCols(grid) + grid->FixedCols());
}

// The cell edited after place `at` (before it, when !forward); -1 when there is none.
int NextEdited(const platform::Grid* grid, int at, bool forward) {
    for (at += forward ? 1 : -1; at >= 0 && at < DataCells(grid); at += forward ? 1 : -1)
        if (Edited(grid, at)) return at;
    return -1;
}

int EditedCells(const platform::Grid* grid) {
    int n = 0;
    for (int at = 0; at < DataCells(grid); ++at) n += Edited(grid, at) ? 1 : 0;
    return n;
}

// A grid the user edits: an editable one, or one whose window lays an editor of its own over its
// cells (a text box among the grid's children), with a cell a person edits now. Tab must walk
// the cells edited (all of them, or those of the columns and rows its window edits).
bool EditsCells(const platform::Grid* grid) {
    return (grid->Editable() || grid->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) && EditedCells(grid) > 0;
}

// The presses a walk may take inside one control before the focus moves on: the cells edited of
// a grid that Tab walks.
int CellPresses(const QWidget* window) {
    int cells = 0;
    for (const platform::Grid* grid : window->findChildren<platform::Grid*>())
        if (EditsCells(grid) && grid->isVisible() && grid->isEnabled()) cells += EditedCells(grid);
    return cells;
}

// The place of a grid's current data cell in reading order (0 the first).
int CellIndex(const platform::Grid* grid) {
    return (grid->Row() - grid->FixedRows()) * DataCols(grid) + grid->Col() - grid->FixedCols();
}

QString CellName(const platform::Grid* grid) {
    return QStringLiteral("row %1 column %2 of %3").arg(grid->Row()).arg(grid->Col()).arg(ControlName(grid));
}

// The text box laid over the grid's cells that has the focus (the grid's own editor or its
// window's), else null.
QLineEdit* FocusedEditor(const platform::Grid* grid) {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box && grid->isAncestorOf(box) ? box : nullptr;
}

void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w, key, modifiers);
    QCoreApplication::processEvents();  // an editor commits on Enter once it has had the key
}

// A digit typed into the grid's current cell as a person types it, where the focus is (on the
// grid, or on the editor laid over the cell): the cell's text in the grid's data must become
// the digit, a text the editor held replaced (Ctrl+A first) and the grid's own editor closed
// with Enter. The cell then gets its text back as a person types it over the digit (Ctrl+A and
// the text; in the grid's own editor F2 first and Enter after). Returns what went wrong.
QStringList TypeIntoCell(const platform::Grid* grid, const QString& why) {
    QStringList faults;
    const int row = grid->Row(), col = grid->Col();
    const QString before = grid->Text(row, col);
    if (QLineEdit* box = FocusedEditor(grid); box && !box->text().isEmpty()) PressKey(box, Qt::Key_A, Qt::ControlModifier);
    PressKey(QApplication::focusWidget(), Qt::Key_7);
    QLineEdit* editor = FocusedEditor(grid);
    if (!editor) {
        faults << QStringLiteral("7 typed into %1 (%2) opened no editor on it").arg(CellName(grid), why);
        return faults;
    }
    const bool own = grid->IsEditing() && editor == grid->Editor();
    if (own) PressKey(editor, Qt::Key_Return);
    if (own && grid->IsEditing()) PressKey(editor, Qt::Key_Escape);
    if (grid->Row() != row || grid->Col() != col || grid->Text(row, col) != QStringLiteral("7"))
        faults << QStringLiteral("7 typed into %1 (%2) left it \"%3\"").arg(CellName(grid), why, grid->Text(row, col));
    if (grid->Row() != row || grid->Col() != col) return faults;
    // The old text typed over the digit (an undo would take back the typing before it too).
    if (own) PressKey(QApplication::focusWidget(), Qt::Key_F2);
    if (QLineEdit* again = FocusedEditor(grid)) {
        PressKey(again, Qt::Key_A, Qt::ControlModifier);
        if (before.isEmpty())
            PressKey(again, Qt::Key_Backspace);
        else
            QTest::keyClicks(again, before);
        if (own) PressKey(again, Qt::Key_Return);
        if (own && grid->IsEditing()) PressKey(again, Qt::Key_Escape);
    }
    if (grid->Text(row, col) != before)
        faults << QStringLiteral("%1 holds \"%2\" after its \"%3\" was typed back").arg(CellName(grid), grid->Text(row, col), before);
    return faults;
}

// What Tab did in the grids it passed: in a grid the user edits it comes in on a cell edited, goes
// from each to the next one edited in reading order (Shift+Tab: the one before) and leaves it
// from the last (first) of them, and a digit typed into each cell it reaches lands there; any
// other grid is one stop, left at the next press.
class GridRule {
public:
    explicit GridRule(bool forward) : forward_(forward) {}
    // The focus after a press (or where the walk begins, `first`).
    void Press(QWidget* now, bool first = false) {
        const platform::Grid* grid = now ? GridOf(now) : nullptr;
        const int at = grid ? CellIndex(grid) : -1;
        if (grid_ && grid == grid_) {
            if (!EditsCells(grid))
                Fault(QStringLiteral("%1, whose cells no one edits, keeps the focus").arg(ControlName(grid)));
            else if (at != NextEdited(grid, cell_, forward_))
                Fault(QStringLiteral("Tab in %1 goes from cell %2 to cell %3 of %4, the next one edited being %5")
                          .arg(ControlName(grid))
                          .arg(cell_)
                          .arg(at)
                          .arg(DataCells(grid))
                          .arg(NextEdited(grid, cell_, forward_)));
        } else if (grid_ && EditsCells(grid_) && NextEdited(grid_, cell_, forward_) >= 0) {
            Fault(QStringLiteral("Tab leaves %1 from cell %2 of %3 before the cell edited %4")
                      .arg(ControlName(grid_))
                      .arg(cell_)
                      .arg(DataCells(grid_))
                      .arg(NextEdited(grid_, cell_, forward_)));
        }
        if (grid && EditsCells(grid)) {
            if (!Edited(grid, at))
                Fault(QStringLiteral("Tab stops on cell %1 of %2, which no one edits").arg(at).arg(ControlName(grid)));
            else {
                for (const QString& f : TypeIntoCell(grid, first ? QStringLiteral("where the walk begins") : QStringLiteral("reached by Tab"))) Fault(f);
                ++typed;
            }
        }
        grid_ = grid;
        cell_ = at;
    }
    QStringList faults;
    int typed = 0;  // the cells typed into

private:
    // The first few faults of a walk, and how many more (a grid of many cells repeats one).
    void Fault(const QString& fault) {
        constexpr int kShown = 5;
        if (faults.contains(fault)) return;
        if (faults.size() < kShown) {
            faults << fault;
            return;
        }
        if (faults.size() == kShown) faults << QString();
        faults.back() = QStringLiteral("%1 more").arg(++more_);
    }
    int more_ = 0;
    bool forward_;
    QPointer<const platform::Grid> grid_;
    int cell_ = -1;
};

// Presses granted beyond the stops and cells: a help text's links, which Tab walks too.
constexpr int kSparePresses = 60;

}  // namespace

QList<QWidget*> TabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (IsTabStop(w, window) && !stops.contains(w)) stops << w;
    return stops;
}

namespace {

// One walk's course: the stops reached, the presses, the controls passed, how it ended.
struct Walk {
    enum class End { Back, TurnedRound, Stayed, LeftWindow, ClosedWindow };
    End end = End::Stayed;
    QSet<const QObject*> reached;
    QStringList path;
    QStringList opened;
    QStringList gridFaults;
    int presses = 0;
    int typed = 0;
    QWidget* last = nullptr;
};

// Tab (or Shift+Tab) pressed from `start` until the focus is back on it, has come round to a
// control it passed before (the order turns round without the start), stays put for `bound`
// presses or leaves the window. `alone`: the start is the window's only control.
Walk WalkFrom(QWidget* window, QWidget* start, bool forward, int bound, bool alone) {
    Walk walk;
    const QList<QWidget*> windowsBefore = ShownTopLevels();
    // A window a press opens is noted and closed at once: a modal one would hold the walk.
    const auto closeNew = [&] {
        for (QWidget* w : ShownTopLevels()) {
            if (windowsBefore.contains(w)) continue;
            walk.opened << ControlName(w);
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
        }
    };
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, closeNew);
    closer.start();
    // The walk is followed by stops (a grid's table and the editor laid over its cells are one).
    QSet<const QObject*> passed;
    QWidget* focus = start;
    const QObject* startStop = StopOf(start);
    const QObject* previousStop = startStop;
    bool away = false;
    GridRule grids(forward);
    grids.Press(start, /*first=*/true);
    if (GridOf(start)) focus = QApplication::focusWidget();
    while (walk.presses < bound) {
        // As the keyboard sends them: Shift+Tab arrives as Backtab with Shift held.
        if (forward)
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        ++walk.presses;
        QCoreApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        walk.path << (now ? ControlName(now) : QStringLiteral("(none)"));
        grids.Press(now && now->window() == window ? now : nullptr);
        if (now && GridOf(now)) now = QApplication::focusWidget();  // where typing into its cell left the focus
        if (!window->isVisible()) {
            walk.end = Walk::End::ClosedWindow;
            break;
        }
        if (!now || now->window() != window) {
            walk.end = Walk::End::LeftWindow;
            break;
        }
        // A control that keeps the focus over several presses walks its own parts (a grid its
        // cells, a help text its links); coming back to one passed before closes the round.
        const QObject* stop = StopOf(now);
        if (stop != previousStop || alone) {
            // The start again: the round is closed (at once, when it is the window's only control).
            if (stop == startStop && (away || alone)) {
                walk.end = Walk::End::Back;
                break;
            }
            if (passed.contains(stop)) {
                walk.end = Walk::End::TurnedRound;
                focus = now;
                break;
            }
        }
        if (stop != startStop) {
            away = true;
            passed.insert(stop);
            walk.reached.insert(stop);
        }
        previousStop = stop;
        focus = now;
    }
    closer.stop();
    closeNew();
    walk.last = focus;
    walk.gridFaults = grids.faults;
    walk.typed = grids.typed;
    return walk;
}

QList<const QObject*> StopsOf(QWidget* window) {
    QList<const QObject*> out;  // each stop once, an exclusive group once
    for (const QWidget* w : TabStops(window))
        if (!out.contains(StopOf(w))) out << StopOf(w);
    return out;
}

}  // namespace

QStringList TabWalkProbe::TryFirstFocus(QWidget* window, const QString& where) {
    QWidget* focus = QApplication::focusWidget();
    const platform::Grid* grid = focus && focus->window() == window ? GridOf(focus) : nullptr;
    if (!grid || !EditsCells(grid)) return {};
    firstFocusGrids << ControlName(window) + QStringLiteral(" ") + ControlName(grid);
    const QString why = QStringLiteral("the focus when %1 opens").arg(ControlName(window));
    if (!grid->CellEditable(grid->Row(), grid->Col()))
        return {where + QStringLiteral(": %1 opens on %2, which no one edits").arg(ControlName(window), CellName(grid))};
    QStringList faults;
    for (const QString& f : TypeIntoCell(grid, why)) faults << where + QStringLiteral(": ") + f;
    ++cellsTyped;
    return faults;
}

QStringList TabWalkProbe::Try(QWidget* window, const QString& where) {
    QStringList faults;
    const QList<QWidget*> stopList = TabStops(window);
    if (stopList.isEmpty()) {
        withoutStops << ControlName(window);
        return faults;
    }
    const QList<const QObject*> expected = StopsOf(window);
    ++walks;
    stops += static_cast<int>(expected.size());
    if (!windows.contains(window->objectName() + u'|' + window->windowTitle())) {
        windows.insert(window->objectName() + u'|' + window->windowTitle());
        windowStops += static_cast<int>(expected.size());
    }

    const QPointer<QWidget> focusBefore(QApplication::focusWidget());
    const int bound = static_cast<int>(stopList.size()) + CellPresses(window) + kSparePresses;
    const int shownBefore = messages_.count();
    // Each walk starts where the person is: the control that has the focus, else the first of
    // the order.
    const auto startOf = [window]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        if (focus && IsTabStop(focus, window)) return focus;
        const QList<QWidget*> now = TabStops(window);
        return now.isEmpty() ? nullptr : now.front();
    };
    for (const bool forward : {true, false}) {
        const QString key = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
        QApplication::setActiveWindow(window);
        const QPointer<QWidget> start(startOf());
        if (!start) break;
        start->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != start) {
            faults << where + QStringLiteral(": %1, a control of the Tab order, does not take the focus").arg(ControlName(start));
            break;
        }
        const QList<const QObject*> walked = StopsOf(window);
        const Walk walk = WalkFrom(window, start, forward, bound, walked.size() == 1);
        presses += walk.presses;
        cellsTyped += walk.typed;
        if (walk.end == Walk::End::ClosedWindow) {
            faults << where + QStringLiteral(": %1 from %2 closed the window").arg(key, ControlName(start));
            return faults;
        }
        const QList<const QObject*> after = StopsOf(window);
        // A control the walk itself greyed or hid (passing an input blanks the results, and
        // their buttons with them) is not asked of it.
        QStringList missed;
        for (const QObject* stop : walked)
            if (!walk.reached.contains(stop) && !(start && stop == StopOf(start)) && after.contains(stop)) missed << StopName(stop);
        QStringList wrong;
        switch (walk.end) {
        case Walk::End::Back: break;
        case Walk::End::TurnedRound:
            // The start itself greyed or hidden by the walk leaves the round to close elsewhere.
            if (start && IsTabStop(start, window))
                wrong << QStringLiteral("the order turns round at %1 and never comes back").arg(ControlName(walk.last));
            break;
        case Walk::End::Stayed:
            wrong << QStringLiteral("the focus stays in %1 after %2 presses").arg(ControlName(walk.last)).arg(walk.presses);
            break;
        case Walk::End::LeftWindow: wrong << QStringLiteral("the focus left the window after %1 presses").arg(walk.presses); break;
        case Walk::End::ClosedWindow: break;
        }
        if (!missed.isEmpty())
            wrong << QStringLiteral("%1 of the %2 controls never reached: %3")
                         .arg(missed.size())
                         .arg(walked.size())
                         .arg(missed.join(QStringLiteral(", ")));
        if (!walk.opened.isEmpty()) wrong << QStringLiteral("opened ") + walk.opened.join(QStringLiteral(", "));
        wrong << walk.gridFaults;
        if (wrong.isEmpty()) continue;
        if (qEnvironmentVariableIsSet("KAW_SWEEP_TRACE"))
            qInfo("%s walk from %s: %s", qPrintable(key), qPrintable(ControlName(start)), qPrintable(walk.path.join(u' ')));
        faults << QStringLiteral("%1: %2 from %3: %4").arg(where, key, ControlName(start), wrong.join(QStringLiteral("; ")));
    }
    for (int i = shownBefore; i < messages_.count(); ++i)
        faults << where + QStringLiteral(": the Tab walk showed the message \"%1\"").arg(messages_.messages()[i].text.left(120));
    if (focusBefore && focusBefore->window() == window && IsTabStop(focusBefore, window))
        focusBefore->setFocus(Qt::OtherFocusReason);
    return faults;
}

}  // namespace kaw::app::testing
