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

// A grid the user edits: an editable one, or one whose window lays an editor of its own over its
// cells (a text box among the grid's children). Tab must walk its data cells.
bool EditsCells(const platform::Grid* grid) {
    return grid->Editable() || grid->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

int DataCells(const platform::Grid* grid) { return (grid->Rows() - grid->FixedRows()) * (grid->Cols() - grid->FixedCols()); }

// The presses a walk may take inside one control before the focus moves on: the data cells of a
// grid that Tab walks.
int CellPresses(const QWidget* window) {
    int cells = 0;
    for (const platform::Grid* grid : window->findChildren<platform::Grid*>())
        if (EditsCells(grid) && grid->isVisible() && grid->isEnabled()) cells += DataCells(grid);
    return cells;
}

// The place of a grid's current data cell in reading order (0 the first).
int CellIndex(const platform::Grid* grid) {
    return (grid->Row() - grid->FixedRows()) * (grid->Cols() - grid->FixedCols()) + grid->Col() - grid->FixedCols();
}

// What Tab did in the grids it passed: in a grid the user edits it goes from each data cell to the
// next in reading order (Shift+Tab: the one before) and leaves it from its last (first); any other
// grid is one stop, left at the next press.
class GridRule {
public:
    explicit GridRule(bool forward) : forward_(forward) {}
    void Press(QWidget* now) {
        const platform::Grid* grid = now ? GridOf(now) : nullptr;
        const int at = grid ? CellIndex(grid) : -1;
        if (grid_ && grid == grid_) {
            if (!EditsCells(grid))
                Fault(QStringLiteral("%1, whose cells no one edits, keeps the focus").arg(ControlName(grid)));
            else if (at != cell_ + (forward_ ? 1 : -1))
                Fault(QStringLiteral("Tab in %1 goes from cell %2 to cell %3 of %4").arg(ControlName(grid)).arg(cell_).arg(at).arg(DataCells(grid)));
        } else if (grid_ && EditsCells(grid_) && cell_ != (forward_ ? DataCells(grid_) - 1 : 0)) {
            Fault(QStringLiteral("Tab leaves %1 from cell %2 of %3").arg(ControlName(grid_)).arg(cell_).arg(DataCells(grid_)));
        }
        grid_ = grid;
        cell_ = at;
    }
    QStringList faults;

private:
    void Fault(const QString& fault) {
        if (!faults.contains(fault)) faults << fault;
    }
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
    grids.Press(start);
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
    return walk;
}

QList<const QObject*> StopsOf(QWidget* window) {
    QList<const QObject*> out;  // each stop once, an exclusive group once
    for (const QWidget* w : TabStops(window))
        if (!out.contains(StopOf(w))) out << StopOf(w);
    return out;
}

}  // namespace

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
