#pragma once
// An Alt chord that no shortcut takes types nothing.
//
// Qt tries a key press against the shortcuts first (access keys of buttons, labels, tabs and
// menu titles, menu shortcuts); a press none of them takes reaches the focused control as a
// plain key press with the chord's text, and Qt's text boxes insert that text: Alt+V, the access
// key of a greyed button, would type "v" into the number box that has the focus, and a check of
// the box would then refuse it and clear what the user typed. An Alt chord is a command, never
// text. The same goes for a spin box, a text area and a drop-down list, which would jump to the
// item the letter starts.
//
// AltGr is no Alt chord: on X11 and Wayland Qt reports the third level of a layout (AltGr+Q
// for "@" on a German keyboard) without Alt, the Mode_switch key as the group switch, and a
// desktop that reports AltGr as Ctrl+Alt (Windows, some remote sessions) sends Ctrl with it; each
// still types its character. A Ctrl+Alt chord with a letter gives a control character, which no
// box types anyway.

#include <QString>

namespace kaw::platform {

// Installs once, for the whole program, the rule that a typed Alt chord (Alt held without Ctrl or
// the group switch, with the text of a character that is no control character) that reaches a
// control that types key text (a text box, a spin box, a text area, a drop-down list, editable or
// not) - no shortcut took it - never reaches the control. The press goes on, not accepted, to the
// controls that hold it and to its window, as a key no control took, so a window's own key
// handling still sees it. Every window and dialog has the rule, those created later included.
void StopAltChordsTyping();

// A window's menu titles hold their access keys alone.
//
// Qt hands an access key that several controls of a window hold to each in turn, one a press.
// Where a menu title is one of them, every other Alt+F would not open the File menu but put the
// focus on the list labelled "&Fluid List", and the S of Save that follows would choose the fluid
// whose name starts with it, as a list takes a typed letter. Alt and a menu title's letter opens
// that menu, every time: it is the one keyboard path to the window's commands, and the one a
// desktop user relies on (Alt+F, S saves everywhere). A control whose caption takes a menu title's
// letter therefore gives it up: its caption shows the same words without the mark under that
// letter, so no underline promises a key that opens the menu, and the control stays reached by Tab
// and the mouse. Controls whose letters no menu title holds keep them, and a window without a menu
// bar keeps every access key.
//
// Installs once, for the whole program, the rule for every window and dialog with a menu bar,
// those created later included: applied when the window is shown, when its layout changes (a
// caption set anew, a control shown: a pipe geometry renames its boxes' labels) and, before Qt
// looks up the key, on every Alt chord pressed in it.
void GiveMenuTitlesTheirAccessKeys();

// The caption without its access-key mark ("&Fluid List" gives "Fluid List"; "&&" stays, the
// way a caption writes one ampersand).
QString WithoutAccessKeyMark(const QString& caption);

}  // namespace kaw::platform
