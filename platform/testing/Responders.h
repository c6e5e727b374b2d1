#pragma once
// Test stand-ins for a person at the common dialogs, the help window and program starts. Each
// records what it was asked and answers from a queue; installed for the lifetime of the object.
#include "platform/CommonDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/Programs.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QPair>
#include <QQueue>

#include <functional>

namespace kaw::platform::testing {

// File, print, printer set-up and font dialogs. Unqueued requests are cancelled.
class DialogResponder {
public:
    DialogResponder();
    ~DialogResponder();
    DialogResponder(const DialogResponder&) = delete;
    DialogResponder& operator=(const DialogResponder&) = delete;

    void queuePath(const QString& path, int filterIndex = 0) { files_.enqueue(FileDialogAnswer{true, path, filterIndex}); }
    void queueCancel() { files_.enqueue(FileDialogAnswer{}); }
    // The next print dialog is accepted and prints into this PDF file; an empty path cancels it.
    void queuePrintToPdf(const QString& pdfPath) { prints_.enqueue(pdfPath); }
    void queueFont(const QFont& font) { fonts_.enqueue(FontAnswer{true, font}); }

    const QList<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const QList<PrintDialogKind>& printRequests() const { return printRequests_; }
    const QList<QString>& printTitles() const { return printTitles_; }
    int fontRequests() const { return fontRequests_; }
    // The point sizes each font request offered (empty: any size).
    const QList<QList<int>>& fontSizes() const { return fontSizes_; }

private:
    QQueue<FileDialogAnswer> files_;
    QQueue<QString> prints_;
    QQueue<FontAnswer> fonts_;
    QList<FileDialogRequest> fileRequests_;
    QList<PrintDialogKind> printRequests_;
    QList<QString> printTitles_;
    int fontRequests_ = 0;
    QList<QList<int>> fontSizes_;
    DialogPresenter previous_;
};

// A machine with no printer configured, for the life of the object: the default-printer probe
// answers no and the program's current printer has nowhere to go, so a direct print asks the
// print dialog.
class NoPrinterConfigured {
public:
    NoPrinterConfigured();
    ~NoPrinterConfigured();
    NoPrinterConfigured(const NoPrinterConfigured&) = delete;
    NoPrinterConfigured& operator=(const NoPrinterConfigured&) = delete;

private:
    PrinterProbe previous_;
};

// What a Print command did on a machine with no printer, pressed twice: the first print dialog
// is answered with a PDF file, the second is cancelled.
struct PrintWithoutPrinter {
    QList<PrintDialogKind> dialogs;        // the print dialogs asked, over both presses
    QList<QString> dialogTitles;
    int pages = -1;                         // pages of the PDF file the first press wrote
    QStringList messages;                   // the boxes the first press showed
    QStringList messagesAfterCancel;        // and the second
    bool printedAfterCancel = false;        // whether the cancelled press wrote a file
};
PrintWithoutPrinter PressPrintWithoutPrinter(const std::function<void()>& pressPrint);

// Records help requests (file, context) instead of showing the help window.
class HelpRecorder {
public:
    HelpRecorder();
    ~HelpRecorder();
    HelpRecorder(const HelpRecorder&) = delete;
    HelpRecorder& operator=(const HelpRecorder&) = delete;
    const QList<QPair<QString, int>>& requests() const { return requests_; }

private:
    QList<QPair<QString, int>> requests_;
    HelpPresenter previous_;
};

// Records detached starts instead of starting programs; answers `succeed`.
class ProgramRecorder {
public:
    explicit ProgramRecorder(bool succeed = true);
    ~ProgramRecorder();
    ProgramRecorder(const ProgramRecorder&) = delete;
    ProgramRecorder& operator=(const ProgramRecorder&) = delete;
    const QList<QPair<QString, QStringList>>& starts() const { return starts_; }

private:
    QList<QPair<QString, QStringList>> starts_;
    ProgramStarter previous_;
};

// Records the window each message box would be shown over (DialogParent of its owner, as the
// desktop presenter takes it), then hands the box on to the presenter installed before it (a
// MessageRecorder, which answers it).
class MessageParentRecorder {
public:
    MessageParentRecorder();
    ~MessageParentRecorder();
    MessageParentRecorder(const MessageParentRecorder&) = delete;
    MessageParentRecorder& operator=(const MessageParentRecorder&) = delete;
    const QList<QPointer<QWidget>>& parents() const { return parents_; }
    // The objectName of each parent, as it was when the box was shown ("(none)": no parent).
    const QStringList& parentNames() const { return parentNames_; }

private:
    QList<QPointer<QWidget>> parents_;
    QStringList parentNames_;
    MessagePresenter previous_;
};

// A window manager's way with the focus, for the life of the object: a window shown is made the
// active one, and when the active window is closed the window manager makes a window of its own
// choosing active (the launcher, another tool); this one always chooses `fallback`. Installed on
// the application, it acts before the windows' own event filters.
class FocusFallback : public QObject {
public:
    explicit FocusFallback(QWidget* fallback);
    ~FocusFallback() override;
    int handedOver() const { return handedOver_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> fallback_;
    QPointer<QWidget> focused_;
    int handedOver_ = 0;
};

}  // namespace kaw::platform::testing
