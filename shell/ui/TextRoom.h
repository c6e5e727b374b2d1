#pragma once
// Room for a control's text in a window whose controls stand where its design puts them (twips
// rectangles, no layout): designed for the platform's general font, such a window cuts its texts
// on a desktop whose general font is larger. The program-wide rule (KeepCaptionsWhole,
// WindowCaption.h) gives every control of such a window, when the window is shown, the room its
// text needs there, and the window grows where it needs it:
// - the control grows to the right and downwards;
// - what stands right of it in its rows moves right by as much, and what stands below it in its
//   columns moves down (with what those in turn have beside or under them), so that nothing comes
//   to cover anything and the design keeps its order;
// - the holder (a frame, the window) grows by as much as what it holds now reaches further.
// A control that a layout places is given the room as its minimum size, and the layout grows.
//
// The room measured: a label's text at its width (a wrapped label's lines at its width); the
// text of a push button, check box or option button within the style's room for it; the widest
// item of a drop-down list within the field that shows the chosen one. Left alone: boxes for
// typing, lists, grids and pictures, and the insides of composite controls (a grid sizes its own
// headings, platform/Grid.h).
#include <QSize>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kaw::shell {

// The measures, as the style draws the controls.
// The width where a drop-down list draws an item: where its chosen item shows.
int ItemRoom(const QComboBox* list);
// The width a drop-down list's item takes there (its icon too).
int ItemWidth(const QComboBox* list, int index);
// The index of the list's widest item; -1 for an empty list.
int WidestItem(const QComboBox* list);
// The width a text box shows its text in: its contents less its text margins and the 2 px the
// box keeps clear at each side.
int TextBoxRoom(const QLineEdit* box);
// The width a push button, check box or option button gives its text (the style's contents
// rectangle), and the width its text (with its icon) takes.
int ButtonTextRoom(const QAbstractButton* button);
int ButtonTextWidth(const QAbstractButton* button);

// The size the control needs to show its text whole, never less than its size now.
QSize TextRoom(const QWidget* control);
// The size the drop-down list needs to show each of the texts whole where it shows its chosen
// item, listed now or not (the items a list is filled with in turn), never less than its size now.
QSize ItemsRoom(const QComboBox* list, const QStringList& texts);

// Gives the control at least `size`, making room for it as above. A control whose size is fixed
// stays fixed, at its new size.
void GrowInPlace(QWidget* control, QSize size);

// A control that needs more room than its design gives it (a grid whose headings grew) asks for
// it: it grows in place (GrowInPlace) at once when it is shown or a layout places it, else when
// it is shown with its window.
void AskForRoom(QWidget* control, QSize size);

// Every shown control of the window placed by design (not by a layout), or of a size the window
// fixes, grown to its TextRoom.
void FitTextsInPlace(QWidget* window);

// A window laid out by a layout whose lines wrap is at least as tall as they need at its width
// (Qt sizes such a window by the lines at another width and lets its layout squeeze them).
void FitWrappedLines(QWidget* window);

// Room kept for texts a control shows in turn (a caption an option renames, the items a list is
// filled with for each choice), so that the control keeps its size whatever it shows:
// the size the label asks for to show the largest of the texts whole (a wrapped label at that
// width); the label keeps the text it shows;
QSize WidestTextSize(QLabel* label, const QStringList& texts);
// the label's least size kept at that;
void ReserveTextRoom(QLabel* label, const QStringList& texts);
// the list's least width kept at what the widest of the items needs, listed now or not.
void ReserveItemRoom(QComboBox* list, const QStringList& items);

}  // namespace kaw::shell
