#pragma once
// A window's caption shown whole: the width a caption needs in the title bar, and the program-wide
// rule that keeps every window at least that wide.
//
// The title bar is drawn by the window manager, so neither its font nor its buttons can be
// measured from here (and offscreen there is none). One conservative model stands for it: the
// caption is set in the application's general font made bold, and the bar beside it holds the
// window's icon at the left and three buttons at the right (minimise, maximise, close), each a
// square as tall as the style's title bar (QStyle::PM_TitleBarHeight, 24 px in Fusion), with half
// a square of padding at each end of the caption: five squares in all, 120 px in Fusion. Common
// window managers draw a bold 9-11 pt caption in a 22-30 px bar with 16-24 px buttons, so the
// model errs on the wide side.
#include <QFont>
#include <QString>

class QWidget;

namespace kaw::shell {

// The font the model sets captions in: the application's general font, bold.
QFont TitleBarFont();
// What the title bar takes beside the caption's text: icon, three buttons and the padding.
int TitleBarChromeWidth();
// The width a window needs to show this caption whole: its text in TitleBarFont beside
// TitleBarChromeWidth. 0 for an empty caption.
int CaptionWidth(const QString& caption);
// True for a window that gets a title bar of the window manager's: a top-level window or dialog
// with a frame (no popup, tool tip, splash screen or frameless window).
bool HasTitleBar(const QWidget* window);

// Makes the window at least CaptionWidth(its caption) wide, keeping its layout in charge of the
// rest. A window whose layout fixes its size is padded at both sides of its contents, so what it
// holds keeps its designed size, centred; any other window gets that minimum width, taken
// together with what its layout needs.
void FitWindowToCaption(QWidget* window);

// Installs once, for the whole program, the rule that each window with a title bar is fitted to
// its caption when it is shown, when its caption changes (a file name in it) and when its layout
// changes its size; when it is shown, the texts of its controls placed by design are given their
// room first (FitTextsInPlace, TextRoom.h), and a window whose layout wraps lines is made as tall
// as they need (FitWrappedLines).
void KeepCaptionsWhole();

}  // namespace kaw::shell
