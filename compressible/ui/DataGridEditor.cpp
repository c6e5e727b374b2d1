#include "compressible/ui/DataGridEditor.h"

#include "compressible/RawDataFile.h"
#include "core/RunTimeError.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowHelpers.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <functional>

namespace kaw::compressible {

namespace {

using platform::TwipsToPixels;

constexpr Qt::Alignment kHeadingAlignment = Qt::AlignCenter;
constexpr Qt::Alignment kDataAlignment = Qt::AlignRight | Qt::AlignVCenter;

QAbstractItemView* TableOf(platform::Grid* grid) { return grid->findChild<QAbstractItemView*>(); }

Qt::KeyboardModifiers Held(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Tab (+1) or Shift+Tab (-1, Backtab as the keyboard sends it); 0 for any other key (Ctrl+Tab is
// a tab control's).
int TabDirection(const QKeyEvent& key) {
    if (Held(key.modifiers()) & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier))) return -1;
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

}  // namespace

DataGridEditor::DataGridEditor(platform::Grid* grid, const DataGridLayout& layout, Mode mode)
    : QObject(grid), grid_(grid), layout_(layout) {
    grid_->SetScrollBars(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff);
    grid_->SetEditable(false);
    if (QAbstractItemView* table = TableOf(grid_)) {
        // The table scrolls only through the scroll bar, so that the editor always knows where its cell is.
        table->setAutoScroll(false);
        table->viewport()->installEventFilter(this);
    }
    scrollBar_ = new QScrollBar(Qt::Vertical, grid_);
    scrollBar_->setObjectName(QString::fromLatin1(kScrollBarName));
    scrollBar_->setRange(1, std::max(1, grid_->Rows() - layout_.visibleRows));
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(layout_.pageStep);
    scrollBar_->setValue(1);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        grid_->SetTopRow(std::clamp(value, 1, grid_->Rows() - 1));
        PlaceGridEditor();
    });

    if (mode == Mode::Edit) {
        grid_->SetTabWalksCells(true);
        if (QAbstractItemView* table = TableOf(grid_)) table->installEventFilter(this);
        editor_ = new QLineEdit(grid_);
        editor_->setObjectName(QString::fromLatin1(kEditorName));
        editor_->setAlignment(Qt::AlignRight);
        editor_->hide();
        editor_->installEventFilter(this);
        connect(editor_, &QLineEdit::textChanged, this, &DataGridEditor::EditorChanged);
        grid_->SetBlockKeys(true);
        connect(grid_, &platform::Grid::BlockEdited, this, &DataGridEditor::EditedByHand);
        // Reached by Tab, or typed into while it has the focus itself: the editor onto the current
        // cell (not the table taking back the focus of an editor that hides).
        connect(grid_, &platform::Grid::OwnEditorWanted, this, [this] {
            if (!hidingEditor_) ShowCurrentCell();
        });
    }
    connect(grid_, &platform::Grid::MouseUp, this, [this] { GridMouseUp(); });
    grid_->installEventFilter(this);  // the scroll bar follows the grid's size
    SetGridLayout();
}

int DataGridEditor::PageRows() const { return grid_->Rows() - scrollBar_->maximum(); }
int DataGridEditor::LastRow() const { return grid_->Rows() - 1; }
int DataGridEditor::LastCol() const { return grid_->Cols() - 1; }

void DataGridEditor::SetGridLayout() {
    grid_->SetRowHeight(0, layout_.headingTwips);
    for (int row = 1; row < grid_->Rows(); ++row) grid_->SetRowHeight(row, layout_.rowTwips);
    const int laidOut = std::min<int>(layout_.columnTwips.size(), grid_->Cols());
    int designPixels = 0;
    for (int col = 0; col < laidOut; ++col) {
        grid_->SetFixedAlignment(col, kHeadingAlignment);
        if (col > 0) grid_->SetColumnAlignment(col, col <= layout_.centredDataColumns ? kHeadingAlignment : kDataAlignment);
        grid_->SetColumnWidth(col, layout_.columnTwips[col]);
        designPixels += TwipsToPixels(layout_.columnTwips[col]);
    }
    // The sizes as laid out: the design's, or wider and taller where a heading needs it.
    laidOutHeading_ = grid_->RowHeight(0);
    laidOutColumns_.clear();
    int columnPixels = 0;
    for (int col = 0; col < laidOut; ++col) {
        laidOutColumns_ << grid_->ColumnWidth(col);
        columnPixels += TwipsToPixels(laidOutColumns_.back());
    }
    const QAbstractItemView* table = TableOf(grid_);
    const int frame = table ? table->frameWidth() : 1;
    const int scrollWidth = scrollBar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar_);
    const int lines = std::max(layout_.gridLinePixels, 2 * frame);
    const int rows = 2 * frame + layout_.visibleRows * TwipsToPixels(layout_.rowTwips);
    // The grid stands at its design size in its window; the window makes the room its headings
    // need beyond that (shell/ui/TextRoom.h).
    if (!laidOutOnce_) grid_->setFixedSize(scrollWidth + designPixels + lines, rows + TwipsToPixels(layout_.headingTwips));
    laidOutOnce_ = true;
    shell::AskForRoom(grid_, QSize(scrollWidth + columnPixels + lines, rows + TwipsToPixels(laidOutHeading_)));
    PlaceScrollBar();
}

void DataGridEditor::PlaceScrollBar() {
    const int scrollWidth = scrollBar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar_);
    scrollBar_->setGeometry(grid_->width() - scrollWidth, 0, scrollWidth, grid_->height());
    scrollBar_->raise();
}

bool DataGridEditor::GridLayoutChanged() const {
    const int laidOut = std::min<int>(layout_.columnTwips.size(), grid_->Cols());
    for (int col = 0; col < laidOut; ++col)
        if (col >= laidOutColumns_.size() || grid_->ColumnWidth(col) != laidOutColumns_[col]) return true;
    if (grid_->RowHeight(0) != laidOutHeading_) return true;
    for (int row = 1; row < grid_->Rows(); ++row)
        if (grid_->RowHeight(row) != layout_.rowTwips) return true;
    return false;
}

void DataGridEditor::PlaceGridEditor() {
    if (!editor_) return;
    if (layout_.blockKeepsGridFocus) {
        const platform::Grid::Range block = grid_->Selection();
        if (block.row1 != block.row2 || block.col1 != block.col2) return;
    }
    const int row = grid_->Row(), col = grid_->Col();
    if (row < 1 || col < 1 || row < grid_->TopRow()) {
        HideEditor();
        return;
    }
    const QRect cell = grid_->CellRect(row, col);
    const QWidget* viewport = grid_->Viewport();
    const int viewportBottom = viewport->mapTo(grid_, QPoint(0, viewport->height())).y();
    if (cell.top() + cell.height() > viewportBottom) {
        HideEditor();
        return;
    }
    // The grid line right of and below the cell stays visible.
    editor_->setGeometry(cell.x(), cell.y(), cell.width() - 1, cell.height() - 1);
    placedRow_ = row;
    placedCol_ = col;
    editor_->setText(grid_->Text(row, col));
    editor_->show();
    editor_->raise();
    if (!loading_) editor_->setFocus(Qt::OtherFocusReason);
}

void DataGridEditor::HideEditor() {
    // A focused editor that hides hands the focus on as Tab does: that is no Tab into the grid.
    hidingEditor_ = true;
    editor_->hide();
    hidingEditor_ = false;
}

void DataGridEditor::EditorChanged(const QString& text) {
    const int row = grid_->Row(), col = grid_->Col();
    if (row < 1 || col < 1 || grid_->Text(row, col) == text) return;  // placed on its cell: no edit
    grid_->SetText(row, col, text);
    emit EditedByHand();
}

float DataGridEditor::GetLargestX() const {
    float largest = 0;
    for (int row = 1; row <= LastRow() && !IsEmptyPointCell(grid_->Text(row, 1)); ++row)
        largest = std::max(largest, shell::TextToSingle(grid_->Text(row, 1)));
    return largest;
}

int DataGridEditor::PointCount() const {
    int n = 0;
    while (n < LastRow() && !IsEmptyPointCell(grid_->Text(n + 1, 1))) ++n;
    return n;
}

bool DataGridEditor::CheckCell(int row, int col, bool keepCaret) {
    const QString text = grid_->Text(row, col);
    if (IsPointCellNumber(text)) return true;
    const int caret = editor_ ? editor_->cursorPosition() : 0;
    platform::Beep();
    platform::ShowMessage(QStringLiteral("The entry \"%1\" in row %2 is not a number that the table can hold. "
                                         "Please enter a number between -3.4E+38 and 3.4E+38.")
                              .arg(text.trimmed())
                              .arg(row),
                          shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    if (!editor_) return false;
    grid_->SetRow(row);
    grid_->SetCol(col);
    // The editor goes back onto the cell, scrolled into view, with the text selected.
    ShowCurrentCell();
    if (!editor_->isVisible()) return false;
    if (keepCaret) {
        // A key refused in the cell leaves the caret where it was: the keys typed next go on
        // from there, as they would have without the message.
        editor_->setCursorPosition(caret);
        editor_->setFocus(Qt::OtherFocusReason);
    } else {
        shell::FocusWithTextSelected(editor_);
    }
    return false;
}

void DataGridEditor::ShowCurrentCell() {
    const int row = grid_->Row(), page = PageRows();
    if (row < grid_->TopRow() || row > grid_->TopRow() + page - 1)
        ScrollTo(row < grid_->TopRow() ? row : row - page + 1);
    else
        PlaceGridEditor();
}

void DataGridEditor::TabKey(bool next) {
    const int row = grid_->Row(), col = grid_->Col();
    if (row >= 1 && col >= 1 && !CheckCell(row, col, editor_->isVisible())) return;
    if (grid_->StepCell(next))
        ShowCurrentCell();
    else
        grid_->FocusNextPrevControl(next);
}

bool DataGridEditor::RefusesCharacter(const QKeyEvent& key) const {
    const QString typed = key.text();
    if (typed.isEmpty() || !typed.front().isPrint()) return false;
    // The keys the text box types (Ctrl and Ctrl+Shift with a letter are its commands).
    const Qt::KeyboardModifiers held = Held(key.modifiers());
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    QString text = editor_->text();
    if (editor_->hasSelectedText())
        text.replace(editor_->selectionStart(), editor_->selectionLength(), typed);
    else
        text.insert(editor_->cursorPosition(), typed);
    return !CouldBecomePointCellNumber(text);
}

bool DataGridEditor::PointsAreNumbers() const {
    for (int row = 1; row <= LastRow(); ++row)
        for (int col = 1; col <= LastCol(); ++col)
            if (!IsPointCellNumber(grid_->Text(row, col))) return false;
    return true;
}

bool DataGridEditor::CheckPoints() {
    for (int row = 1; row <= LastRow(); ++row)
        for (int col = 1; col <= LastCol(); ++col)
            if (!CheckCell(row, col)) return false;
    return true;
}

void DataGridEditor::ClearGridData() {
    for (int row = 1; row <= LastRow(); ++row)
        for (int col = 1; col <= LastCol(); ++col) grid_->SetText(row, col, QString());
    grid_->SetRow(1);
    grid_->SetCol(1);
}

void DataGridEditor::ScrollTo(int value) {
    value = std::clamp(value, scrollBar_->minimum(), scrollBar_->maximum());
    // The value it already has is no change: the editor is placed here instead.
    if (value == scrollBar_->value())
        PlaceGridEditor();
    else
        scrollBar_->setValue(value);
}

bool DataGridEditor::KeyLeavesCell(int key) const {
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    case Qt::Key_Left: return editor_->cursorPosition() == 0 && grid_->Col() > 1;
    case Qt::Key_Right: return editor_->cursorPosition() == editor_->text().size() && grid_->Col() < LastCol();
    case Qt::Key_Up: return grid_->Row() >= 2;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter: return grid_->Row() < LastRow();
    default: return false;
    }
}

bool DataGridEditor::EditorKey(int key, Qt::KeyboardModifiers modifiers) {
    // A cell that holds no point stays current, the key consumed.
    if (KeyLeavesCell(key) && !CheckCell(grid_->Row(), grid_->Col(), true)) return true;
    const int page = PageRows();
    const bool ctrl = Held(modifiers) == Qt::ControlModifier;
    const int row = grid_->Row();
    const int value = scrollBar_->value();
    switch (key) {
    case Qt::Key_Home:
        if (ctrl) {
            grid_->SetRow(1);
            grid_->SetCol(1);
            ScrollTo(scrollBar_->minimum());
        } else {
            grid_->SetCol(1);
            PlaceGridEditor();
        }
        return true;
    case Qt::Key_End:
        if (ctrl) {
            grid_->SetRow(LastRow());
            grid_->SetCol(LastCol());
            ScrollTo(scrollBar_->maximum());
        } else {
            grid_->SetCol(LastCol());
            PlaceGridEditor();
        }
        return true;
    case Qt::Key_PageUp:
        if (ctrl || row - page < 1) {
            grid_->SetRow(1);
            ScrollTo(scrollBar_->minimum());
        } else {
            grid_->SetRow(row - page);
            ScrollTo(value - page);
        }
        return true;
    case Qt::Key_PageDown:
        if (ctrl) {
            grid_->SetRow(LastRow());
            ScrollTo(scrollBar_->maximum());
        } else if (grid_->TopRow() >= grid_->Rows() - page) {
            grid_->SetRow(LastRow());
            PlaceGridEditor();
        } else {
            grid_->SetRow(std::min(row + page, LastRow()));
            ScrollTo(value + page);
        }
        return true;
    case Qt::Key_Left:
        if (editor_->cursorPosition() != 0 || grid_->Col() <= 1) return false;
        grid_->SetCol(grid_->Col() - 1);
        PlaceGridEditor();
        return true;
    case Qt::Key_Right:
        if (editor_->cursorPosition() != editor_->text().size() || grid_->Col() >= LastCol()) return false;
        grid_->SetCol(grid_->Col() + 1);
        PlaceGridEditor();
        return true;
    case Qt::Key_Up:
        if (row >= 2) {
            grid_->SetRow(row - 1);
            if (row - 1 < grid_->TopRow())
                ScrollTo(value - 1);
            else
                PlaceGridEditor();
        }
        return true;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row < LastRow()) {
            grid_->SetRow(row + 1);
            scrollBar_->setValue(grid_->TopRow());
            if (row + 1 > grid_->TopRow() + page - 1)
                ScrollTo(scrollBar_->value() + 1);
            else
                PlaceGridEditor();
        }
        return true;
    default: return false;
    }
}

void DataGridEditor::GridMouseUp() {
    const auto topRowToBar = [this](int value) {
        scrollBar_->setValue(std::clamp(value, scrollBar_->minimum(), scrollBar_->maximum()));
    };
    const std::function<void()> steps[] = {
        [this] { grid_->SetLeftCol(1); },
        [this] {
            if (!GridLayoutChanged()) return;
            const int row = grid_->Row(), col = grid_->Col();
            SetGridLayout();
            grid_->SetRow(row);
            grid_->SetCol(col);
        },
        [&] {
            if (editor_) topRowToBar(grid_->TopRow());
        },
        [this] {
            if (!editor_) return;
            // A click away from a cell that holds no point takes the editor back to it.
            const bool left = placedRow_ != grid_->Row() || placedCol_ != grid_->Col();
            if (left && placedRow_ >= 1 && placedRow_ <= LastRow() && placedCol_ >= 1 && placedCol_ <= LastCol() &&
                !CheckCell(placedRow_, placedCol_))
                return;
            PlaceGridEditor();
        },
    };
    for (const std::function<void()>& step : steps) {
        try {
            step();
        } catch (const RunTimeError& failure) {
            // A value a control refuses (the scroll bar's) falls back to the row above the top
            // row and the next step runs; any other failure ends the handler.
            if (failure.number() == RunTimeError::kInvalidPropertyValue) {
                topRowToBar(grid_->TopRow() - 1);
                continue;
            }
            platform::ShowMessage(QStringLiteral("Unknown error during editing process."), shell::GLOBAL.MessageTitle,
                                  platform::Buttons::Ok, platform::Icon::Exclamation);
            return;
        }
    }
}

bool DataGridEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_) {
        if (event->type() == QEvent::Resize) PlaceScrollBar();
        return false;
    }
    if (editor_ && watched == TableOf(grid_)) {
        // Tab in the grid walks its cells with the editor.
        if (event->type() == QEvent::KeyPress) {
            if (const int direction = TabDirection(*static_cast<QKeyEvent*>(event))) {
                TabKey(direction > 0);
                return true;
            }
        }
        return false;
    }
    if (watched == editor_) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (const int direction = TabDirection(*key)) {
                TabKey(direction > 0);
                return true;
            }
            if (EditorKey(key->key(), key->modifiers())) return true;
            // A character that no number can hold where it is typed is refused with a beep: the
            // cell keeps its text and the caret stays.
            if (RefusesCharacter(*key)) {
                platform::Beep();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            // A tab reaches the text only by a paste: the cell keeps what stands before it.
            const int tab = editor_->text().indexOf(u'\t');
            if (tab >= 0) editor_->setText(editor_->text().left(tab));
            break;
        }
        case QEvent::FocusOut: editor_->hide(); break;
        default: break;
        }
    } else if (event->type() == QEvent::Wheel) {
        // The wheel scrolls through the scroll bar, which moves the editor with its cell.
        QCoreApplication::sendEvent(scrollBar_, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kaw::compressible
