#pragma once
// The Edit commands of the tool windows on their active text box.
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "shell/ui/WindowHelpers.h"

#include <QLineEdit>
#include <QString>

namespace kaw::shell {

// Edit Paste of the clipboard text into the active box (shell::PasteIntoTextBox: in place of the
// selection, the caret before it; setting the text runs the box's change rules). An empty
// clipboard: the beep and the information message titled `title`, the box unchanged. No box, or a
// read-only one, takes nothing.
inline void PasteClipboardIntoTextBox(QLineEdit* box, const QString& title) {
    const QString clip = platform::ClipboardText();
    if (clip.isEmpty()) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("There is no text on the Clipboard to Paste."), title,
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    if (!box || box->isReadOnly()) return;
    PasteIntoTextBox(box, clip);
}

// Removes the selected characters; the caret stays where the selection began.
inline void ClearTextBoxSelection(QLineEdit* box) {
    if (!box || box->isReadOnly() || !box->hasSelectedText()) return;
    const QString t = box->text();
    const int start = box->selectionStart();
    box->setText(t.left(start) + t.mid(start + box->selectedText().size()));
    box->setCursorPosition(qMin(start, static_cast<int>(box->text().size())));
}

}  // namespace kaw::shell
