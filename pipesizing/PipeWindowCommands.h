#pragma once
// What both pipe-sizing windows do alike around their inputs and results: the Edit menu's work on
// the focused text box, the refill of a unit list that keeps the chosen unit, the text of the
// results report, the reading of a project file, and a button kept disabled while its dialog is
// not in the build.
#include "pipesizing/AddLossPipeForm.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;

namespace kaw::platform {
class ComboBox;
}

namespace kaw::pipesizing {

class PipePanel;

// The Edit menu as it opens: Copy and Delete need a selection in the focused text box, Paste text
// on the clipboard; without a focused text box all three are disabled.
void UpdateEditMenu(QLineEdit* box, QAction* copy, QAction* paste, QAction* remove);
void CopySelection(QLineEdit* box);
// The selection removed (the caret at its start); the panel may refuse an edit of its box.
void DeleteSelection(QLineEdit* box, PipePanel& panel);
// The clipboard text replaces the selection (or goes in at the caret); the caret is left at the
// start of the pasted text. An empty clipboard: a beep and "There is no text on the Clipboard to
// Paste." titled GLOBAL.MessageTitle.
void PasteClipboard(QLineEdit* box, PipePanel& panel);

// Fills the list with the family's units without running its click handling, keeping the unit it
// showed (or `preferred`): a unit the unit system no longer lists is added when the value box
// holds a number (or when it is preferred), else the family's default is shown.
void RefillKeepingUnit(platform::ComboBox* list, int family, QLineEdit* box, const QString& preferred = {});

// The results report, each line ended by CR LF: the product line, the date and time, the project
// file's full path (left out when empty or "Untitled"), an empty line, then the results lines.
QString ResultsReportText(const QString& productLine, const QString& projectFile, const QStringList& results);

// Reads the project file at path under the busy pointer and hands its bytes to read; gives "" or
// the cause of the failure (the file's error, or the message of what read threw).
QString ReadProjectFile(const QString& path, const std::function<void(const QByteArray&)>& read);

// Keeps a control disabled whatever other code does to it.
class KeepDisabled : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// "Select Fittings...": the fittings dialog of the kind opened over owner with the panel's pipe
// and fittings; OK hands the new total and fittings string to the panel.
void SelectFittingsForPanel(FittingsDialogKind kind, QWidget* owner, PipePanel& panel, std::function<bool()> siUnits);

}  // namespace kaw::pipesizing
