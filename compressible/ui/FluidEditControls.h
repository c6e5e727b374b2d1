#pragma once
// Small builders shared by the fluid editor's windows: named controls placed at design
// positions given in twips (the windows are fixed-size dialogs laid out as designed).
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace kaw::compressible {

// Moves and sizes the control to its design rectangle (twips, relative to its parent).
void PlaceTwips(QWidget* control, int left, int top, int width, int height);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption);
// The window's client area, in twips; the window cannot be resized.
void SetClientTwips(QWidget* window, int width, int height);

}  // namespace kaw::compressible
