#pragma once
// Room kept in a window's layout for what comes and goes, so that the layout keeps its size and
// the controls around their places whatever the user chooses: a caption that shows several texts
// in turn (a hint the input rules rewrite, a row caption a mode renames) is as wide as the widest
// of them, and a control that an option hides keeps its room.
#include <QStringList>

class QLabel;
class QWidget;

namespace kaw::calculators {

// The width the label asks for to show the widest of the texts whole, in its own font and with
// its own margins and indent. The label keeps the text it shows.
int WidestCaptionWidth(QLabel* label, const QStringList& texts);
// Keeps at least that width for the label in its layout.
void ReserveCaptionRoom(QLabel* label, const QStringList& texts);
// Keeps the control's room in its layout while it is hidden.
void KeepRoomWhenHidden(QWidget* control);

}  // namespace kaw::calculators
