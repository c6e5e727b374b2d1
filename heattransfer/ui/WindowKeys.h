#pragma once
// The keys of the heat-transfer windows. Enter moves to the control whose "tabIndex" property is
// the next one (after the last, back to 0); a disabled control is skipped; when the next position
// belongs to a control that cannot take the focus (a label, a frame) the focus stays; the key
// never reaches the control. F1, when released over a control, shows the control's help.
#include <QList>

#include <functional>

class QWidget;

namespace kaw::heattransfer {

// Numbers the controls 0..n-1 in this order (their tabIndex) and sets the Tab order with it.
void NumberTabOrder(const QList<QWidget*>& order);
// Installs the Enter step on every descendant of the window that carries a tabIndex property
// (call after the controls are built and numbered).
void InstallEnterKeyNavigation(QWidget* window);
// The Enter step from the control that has the focus (what the key does).
void MoveToNextTabIndex(QWidget* window);
// Runs help when F1 is released while the control has the focus.
void OnHelpKey(QWidget* control, std::function<void()> help);
// The control's help (installed by OnHelpKey) comes when F1 goes down instead.
void HelpOnKeyPress(QWidget* control);

}  // namespace kaw::heattransfer
