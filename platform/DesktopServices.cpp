#include "platform/DesktopServices.h"

#include "platform/CommonDialog.h"
#include "platform/FontDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace kaw::platform {
namespace {

QMessageBox::Icon ToQtIcon(Icon icon) {
    switch (icon) {
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

QList<ButtonSpec> ButtonsOf(Buttons set) {
    switch (set) {
        case Buttons::Ok: return {{QMessageBox::Ok, AnswerOk}};
        case Buttons::OkCancel: return {{QMessageBox::Ok, AnswerOk}, {QMessageBox::Cancel, AnswerCancel}};
        case Buttons::AbortRetryIgnore:
            return {{QMessageBox::Abort, AnswerAbort}, {QMessageBox::Retry, AnswerRetry}, {QMessageBox::Ignore, AnswerIgnore}};
        case Buttons::YesNoCancel:
            return {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}, {QMessageBox::Cancel, AnswerCancel}};
        case Buttons::YesNo: return {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}};
        case Buttons::RetryCancel: return {{QMessageBox::Retry, AnswerRetry}, {QMessageBox::Cancel, AnswerCancel}};
    }
    return {{QMessageBox::Ok, AnswerOk}};
}

// The parent of a dialog the caller names none for: the window of the open owner scope, as a box's.
QWidget* DefaultParent(QWidget* parent) { return parent ? parent : DialogParent(ScopedMessageOwner()); }

FileDialogAnswer QtFileDialog(const FileDialogRequest& r) {
    QFileDialog dialog(DefaultParent(r.parent), r.title, r.directory, r.filter);
    dialog.setAcceptMode(r.kind == FileDialogKind::SaveAs ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.kind == FileDialogKind::SaveAs ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (r.kind == FileDialogKind::SaveAs && r.confirmOverwrite == false) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    const QStringList filters = r.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (r.filterIndex >= 0 && r.filterIndex < filters.size()) dialog.selectNameFilter(filters[r.filterIndex]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return FileDialogAnswer{true, dialog.selectedFiles().first(),
                            static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

bool QtPrintDialog(QPrinter& printer, QWidget* parent, PrintDialogKind kind, const QString& title) {
    QWidget* owner = DefaultParent(parent);
    if (kind == PrintDialogKind::PrinterSetup) {
        QPageSetupDialog dialog(&printer, owner);
        if (!title.isEmpty()) dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&printer, owner);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

FontAnswer QtFontDialog(const QFont& initial, QWidget* parent, const QList<int>& sizes) {
    QWidget* owner = DefaultParent(parent);
    if (!sizes.isEmpty()) {
        // Qt's font dialog cannot restrict its sizes: our own offers only the sizes asked for.
        SizedFontDialog dialog(initial, sizes, owner);
        const bool ok = dialog.exec() == QDialog::Accepted;
        return FontAnswer{ok, ok ? dialog.SelectedFont() : initial};
    }
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, owner);
    return FontAnswer{ok, ok ? font : initial};
}

}  // namespace

QWidget* DialogParent(const QObject* owner) {
    if (const auto* widget = qobject_cast<const QWidget*>(owner); widget && widget->window()->isVisible())
        return widget->window();
    return QApplication::activeWindow();
}

int ShowMessageBoxWidget(const MessageRequest& request) {
    QMessageBox box(ToQtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                    DialogParent(request.owner));
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonSpec> buttons = ButtonsOf(request.buttons);
    for (const ButtonSpec& b : buttons) box.addButton(b.button);
    const int defaultIndex = (request.defaultButton >= 1 && request.defaultButton <= buttons.size()) ? request.defaultButton - 1 : 0;
    box.setDefaultButton(buttons[defaultIndex].button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonSpec& b : buttons)
        if (b.button == pressed) return b.answer;
    // Closed with Escape or the title bar: the Cancel answer where the set has one, else its default.
    for (const ButtonSpec& b : buttons)
        if (b.answer == AnswerCancel) return AnswerCancel;
    return buttons[defaultIndex].answer;
}

void InstallDesktopServices() {
    SetMessagePresenter(&ShowMessageBoxWidget);
    SetInputPresenter([](const InputRequest& r) {
        bool ok = false;
        const QString text = QInputDialog::getText(DialogParent(r.owner), r.title, r.prompt, QLineEdit::Normal,
                                                   r.defaultText, &ok);
        return InputAnswer{ok ? text : QString(), ok};
    });
    SetBeepPresenter([] { QApplication::beep(); });
    DialogPresenter dialogs;
    dialogs.file = &QtFileDialog;
    dialogs.print = &QtPrintDialog;
    dialogs.font = &QtFontDialog;
    SetDialogPresenter(dialogs);
    SetHelpPresenter(&ShowHelpWindow);
}

}  // namespace kaw::platform
