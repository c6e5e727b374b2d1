#pragma once
// Room kept in a window's layout for a caption that shows several texts in turn (a hint the input
// rules rewrite, a row caption a mode renames), so that the layout keeps its size and the controls
// around their places whatever the user chooses: the caption is as wide as the widest of them. (A
// control that an option hides keeps its room by shell::KeepPlaceWhenHidden.)
#include <QStringList>

class QLabel;

namespace kaw::calculators {

// The width the label asks for to show the widest of the texts whole, in its own font and with
// its own margins and indent. The label keeps the text it shows.
int WidestCaptionWidth(QLabel* label, const QStringList& texts);
// Keeps at least that width for the label in its layout.
void ReserveCaptionRoom(QLabel* label, const QStringList& texts);

}  // namespace kaw::calculators
