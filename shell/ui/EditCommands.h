#pragma once
// The Edit commands of the tool windows on their active text box.
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"

#include <QLineEdit>
#include <QString>

namespace kaw::shell {

// The clipboard text replaces the box's selection (or goes in at the caret); the caret stands
// before it. Setting the text runs the box's change rules. An empty clipboard: the beep and the
// information message titled `title`, the box unchanged. No box, or a read-only one, takes nothing.
inline void PasteIntoTextBox(QLineEdit* box, const QString& title) {
    const QString clip = platform::ClipboardText();
    if (clip.isEmpty()) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("There is no text on the Clipboard to Paste."), title,
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    if (!box || box->isReadOnly()) return;
    const QString t = box->text();
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int length = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
    box->setText(t.left(start) + clip + t.mid(start + length));
    box->setCursorPosition(qMin(start, static_cast<int>(box->text().size())));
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
