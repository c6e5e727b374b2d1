#include "platform/testing/Responders.h"

#include "platform/DesktopServices.h"
#include "platform/Printing.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/PdfPages.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <QPrinter>

namespace kaw::platform::testing {

DialogResponder::DialogResponder() {
    DialogPresenter p;
    p.file = [this](const FileDialogRequest& r) {
        fileRequests_.append(r);
        return files_.isEmpty() ? FileDialogAnswer{} : files_.dequeue();
    };
    p.print = [this](QPrinter& printer, QWidget*, PrintDialogKind kind, const QString& title) {
        printRequests_.append(kind);
        printTitles_.append(title);
        const QString pdf = prints_.isEmpty() ? QString() : prints_.dequeue();
        if (pdf.isEmpty()) return false;
        SetPdfOutput(printer, pdf);
        return true;
    };
    p.font = [this](const QFont& initial, QWidget*, const QList<int>& sizes) {
        ++fontRequests_;
        fontSizes_.append(sizes);
        return fonts_.isEmpty() ? FontAnswer{false, initial} : fonts_.dequeue();
    };
    previous_ = SetDialogPresenter(p);
}

DialogResponder::~DialogResponder() { SetDialogPresenter(previous_); }

NoPrinterConfigured::NoPrinterConfigured() {
    previous_ = SetPrinterProbe([] { return false; });
    CurrentPrinter().setOutputFileName(QString());
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
}

NoPrinterConfigured::~NoPrinterConfigured() { SetPrinterProbe(previous_); }

PrintWithoutPrinter PressPrintWithoutPrinter(const std::function<void()>& pressPrint) {
    PrintWithoutPrinter result;
    QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    NoPrinterConfigured noPrinter;
    DialogResponder dialogs;
    {
        MessageRecorder messages;
        dialogs.queuePrintToPdf(printed);
        pressPrint();
        for (const MessageRequest& m : messages.messages()) result.messages << m.text;
    }
    result.pages = PdfPageCount(printed);
    QFile::remove(printed);
    {
        MessageRecorder messages;
        pressPrint();  // nothing queued: the dialog is cancelled
        for (const MessageRequest& m : messages.messages()) result.messagesAfterCancel << m.text;
    }
    result.printedAfterCancel = !QDir(dir.path()).isEmpty();
    result.dialogs = dialogs.printRequests();
    result.dialogTitles = dialogs.printTitles();
    return result;
}

HelpRecorder::HelpRecorder() {
    previous_ = SetHelpPresenter([this](const QString& file, int context) { requests_.append({file, context}); });
}

HelpRecorder::~HelpRecorder() { SetHelpPresenter(previous_); }

ProgramRecorder::ProgramRecorder(bool succeed) {
    previous_ = SetProgramStarter([this, succeed](const QString& executable, const QStringList& arguments) {
        starts_.append({executable, arguments});
        return succeed;
    });
}

ProgramRecorder::~ProgramRecorder() { SetProgramStarter(previous_); }

MessageParentRecorder::MessageParentRecorder() {
    previous_ = SetMessagePresenter([this](const MessageRequest& r) {
        QWidget* parent = DialogParent(r.owner);
        parents_.append(parent);
        parentNames_.append(parent ? parent->objectName() : QStringLiteral("(none)"));
        return previous_ ? previous_(r) : DefaultAnswer(r.buttons, r.defaultButton);
    });
}

MessageParentRecorder::~MessageParentRecorder() { SetMessagePresenter(previous_); }

FocusFallback::FocusFallback(QWidget* fallback) : fallback_(fallback) { qApp->installEventFilter(this); }

FocusFallback::~FocusFallback() { qApp->removeEventFilter(this); }

bool FocusFallback::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
        return QObject::eventFilter(watched, event);
    // Qt lets go of a window's activation as it hides it: the one that had the focus is known from
    // its activation.
    if (event->type() == QEvent::WindowActivate) focused_ = window;
    if (event->spontaneous()) return QObject::eventFilter(watched, event);  // shown or hidden by the window system
    if (event->type() == QEvent::Show) QApplication::setActiveWindow(window);
    if (event->type() == QEvent::Hide && window == focused_ && fallback_ && window != fallback_) {
        ++handedOver_;
        fallback_->activateWindow();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kaw::platform::testing
