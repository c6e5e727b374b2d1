#pragma once
// What every dialog of kaw needs: checking a typed number against limits with the standard
// messages, enabling a frame of controls with the disabled look, placing windows, list look-ups
// by text, help topics, messages with the program-wide title, unloading windows and starting the
// calculator.
#include "shell/TextHelpers.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kaw::platform { class ComboBox; class OptionArray; }

namespace kaw::shell {

// Bound rules of ValidateTextBoxValue: 0 refuses beyond the limit, 1 also refuses the limit itself,
// any other value (2) switches the bound off.
enum BoundRule : long { kBoundStrict = 0, kBoundInclusive = 1, kBoundOff = 2 };

// Checks the number typed into a box. An empty box is accepted. An accepted value is shown again
// in its general form ("1e3" -> "1000"); a refused one beeps, shows the standard message titled
// ProgramTitle, turns a negative entry positive, focuses and selects the box (when it is visible
// and enabled) and sets ok to false. ok is never set to true.
void ValidateTextBoxValue(QLineEdit* box, const QString& name, float lower, long lowerRule, float upper,
                          long upperRule, bool& ok);

void SetFrameEnabled(QWidget* window, QWidget* container, bool enable, bool skipIfUnchanged, bool setTextBoxEnabled);
void SetComboBoxEnabled(QComboBox* box, bool enable, bool setEnabled);
void SetTextBoxEnabled(QLineEdit* box, bool enable, bool setEnabled, bool clearText);
void SetTextBoxEditable(bool editable, QLineEdit* box);
void SetLabelActive(QLabel* label, bool active);
// Gives the box the focus with its whole text selected. Called while the box is losing the focus
// (a refusal on leaving it), the selection is made again once that focus change has ended, since
// the box drops its selection then.
void FocusWithTextSelected(QLineEdit* box);
// Edit Paste into a text box: the text replaces the box's selection (or goes in at the caret),
// and the caret stands where the selection began, before the pasted text.
void PasteIntoTextBox(QLineEdit* box, const QString& text);
// The background of a box or list: the window colour when normal, else the button-face colour of
// a control out of use.
void SetBackColour(QWidget* control, bool normal);
// Keeps the window above all others (or releases it), where it is and as it is shown.
void SetAlwaysOnTop(QWidget* window, bool onTop);

// Controls that an option shows and hides keep their room in the layout while hidden, so that the
// controls around them stay where they are.
void KeepPlaceWhenHidden(std::initializer_list<QWidget*> controls);

// The largest client area (menu bar included) a window takes, in logical pixels: what a 1366 x 768
// screen at scale 1, and a 1920 x 1080 screen at scale 1.5 (1280 x 720 logical), leave a window
// beside a 40 px panel and under its title bar. A window that grows with what it shows (a long
// table) stops there and scrolls the rest, so that its bottom row of buttons stays on the screen.
inline constexpr QSize kLargestClientArea(1280, 673);

void CenterForm(QWidget* window);
void CenterFormUpperThird(QWidget* window);
// A fixed dialog: no minimise, maximise or sizing from the title bar (Move and Close remain).
void TrimSystemMenu(QWidget* window);
void TrimSystemMenuKeepMinimize(QWidget* window);

// 0-based index of the first entry equal to the trimmed text (exact); "psi"/"psf" also match an
// entry whose first three characters are "psi"/"psf". -1 when none.
int FindComboBoxItem(const QComboBox* box, const QString& text);
// Selects the entry FindComboBoxItem finds (its Click runs); false, the selection kept, when none.
bool SelectComboBoxItem(platform::ComboBox* list, const QString& text);
int FindListItem(const QComboBox* box, const QString& text);
int FindListItem(const QListWidget* list, const QString& text);

// Index of the first chosen button of an option array; 0 when none is.
int GetSelectedOptionIndex(const QList<QRadioButton*>& buttons);
int GetSelectedOptionIndex(const platform::OptionArray& buttons);

// Opens the help file GLOBAL.HelpFilePath at the context number; failures are silent.
void ShowHelpTopic(int context);
// A message titled GLOBAL.MessageTitle; buttonsAndIcon is the classic code (buttons + icon, e.g.
// 48 = OK with the exclamation icon). The normal pointer is put back first. No answer is returned.
void ShowMessage(const QString& text, int buttonsAndIcon = 0);

// Closes and deletes the window and clears the reference.
void UnloadForm(QWidget*& window);
template <typename T>
void UnloadForm(T*& window) {
    QWidget* w = window;
    UnloadForm(w);
    window = nullptr;
}
// When the dialog's "Cancelled" property is true: unloads it, clears the reference, returns true.
bool UnloadIfCancelled(QWidget*& dialog);
// True when a top-level window of the program has exactly this caption.
bool IsFormLoaded(const QString& caption);

// Starts the desktop calculator; tells the user when none is installed or it failed to start.
void StartCalculator();

}  // namespace kaw::shell
