#pragma once
// What the heat-transfer windows share beyond the frame: the modal showing of a dialog (with the
// seam the tests drive it through), the number pictures and the messages.
#include <QString>

#include <functional>

class QDialog;
class QPixmap;
class QSize;
class QWidget;

namespace kaw::heattransfer {

// Shows the dialog modally and returns when it is hidden or closed. With a driver installed
// (tests) the dialog is shown window-modal and handed to the driver, which acts as the person at
// it; when the driver returns with the dialog still open, it is closed.
using ModalDriver = std::function<void(QDialog&)>;
void RunModal(QDialog& dialog);
// Installs the driver; an empty function restores exec(). Returns the previous driver.
ModalDriver SetModalDriver(ModalDriver driver);

// "0.000E+00" of a single-precision value.
QString Sci(double value);
// A number in its shortest general form.
QString Plain(double value);
// The number of a value in a prompt: its shortest general form, a blank before a non-negative one.
QString PromptNumber(double value);

// True when the whole text is a number (in the locale's format) greater than zero.
bool IsPositiveNumber(const QString& text);

// The help of a unit list: how to choose a unit, and to check the number beside it.
QString UnitListHelpText();
// A control's help message, titled "Help Information Requested" (information icon).
void ShowControlHelp(const QString& text);

// The message box of the tool: text, title, and the classic icon.
void ShowInformation(const QString& text, const QString& title);
void ShowExclamation(const QString& text, const QString& title);
bool AskYesNo(const QString& text, const QString& title, bool questionIcon = true);

// An SVG drawing rendered on white at the size (empty when it cannot be read).
QPixmap SketchPixmap(const QString& svgResource, const QSize& size);

// Centres the window on its screen.
void CentreOnScreen(QWidget* window);

}  // namespace kaw::heattransfer
