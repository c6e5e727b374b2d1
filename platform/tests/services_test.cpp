// The desktop services and their test responders.
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/DesktopServices.h"
#include "platform/FontDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/Programs.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kaw::platform;
namespace rt = kaw::platform::testing;

namespace {

TEST(MessageBoxWidget, PlainTextTitleButtonsAndAnswer) {
    QString seenText, seenTitle;
    Qt::TextFormat format = Qt::RichText;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        format = box->textFormat();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    const int answer = ShowMessageBoxWidget(
        MessageRequest{"<b>1 < 2</b>", "QVX Velmora", Buttons::YesNoCancel, Icon::Question, 1});
    EXPECT_EQ(answer, AnswerNo);
    EXPECT_EQ(seenText, "<b>1 < 2</b>");
    EXPECT_EQ(seenTitle, "QVX Velmora");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, 3);
}

// The box is shown over the window it belongs to: the request's owner, else the innermost open
// owner scope's window that still exists, else the active window; an owner off the screen gives
// way to the active window. Scopes that end out of order leave the others open.
TEST(MessageBoxWidget, ShownOverTheWindowOfItsOwner) {
    QWidget tool, other, hidden;
    tool.setObjectName("tool");
    other.setObjectName("other");
    tool.show();
    other.show();
    const MessagePresenter previous = SetMessagePresenter(&ShowMessageBoxWidget);
    auto shownOver = [&other](QObject* owner) {
        QApplication::setActiveWindow(&other);
        QString parent = "?";
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            parent = box->parentWidget() ? box->parentWidget()->objectName() : "(none)";
            box->button(QMessageBox::Ok)->click();
        });
        MessageRequest request{"Refused.", "QVX Velmora"};
        request.owner = owner;
        EXPECT_EQ(ShowMessage(request), AnswerOk);
        return parent.toStdString();
    };
    EXPECT_EQ(shownOver(nullptr), "other") << "no owner: the active window";
    {
        MessageOwnerScope run(&tool);
        EXPECT_EQ(shownOver(nullptr), "tool");
        EXPECT_EQ(shownOver(&other), "other") << "the request's own owner first";
        EXPECT_EQ(shownOver(&hidden), "other") << "an owner off the screen";
        auto* gone = new QWidget;
        {
            MessageOwnerScope inner(gone);
            delete gone;
            EXPECT_EQ(shownOver(nullptr), "tool") << "the inner scope's window no longer exists";
        }
    }
    auto* first = new MessageOwnerScope(&tool);
    auto* second = new MessageOwnerScope(&other);
    delete first;
    EXPECT_EQ(ScopedMessageOwner(), &other);
    delete second;
    EXPECT_EQ(ScopedMessageOwner(), nullptr);
    EXPECT_EQ(shownOver(nullptr), "other");
    SetMessagePresenter(previous);
}

TEST(MessageRecorder, CountsBeeps) {
    rt::MessageRecorder rec;
    Beep();
    Beep();
    EXPECT_EQ(rec.beeps(), 2);
}

TEST(FileDialogs, ResponderAnswersPathOrCancel) {
    EXPECT_FALSE(ShowOpenDialog("Open", "All (*)").accepted);  // nothing installed: cancelled at once
    rt::DialogResponder responder;
    responder.queuePath("/tmp/project.psu");
    responder.queueCancel();
    const FileDialogAnswer open = ShowOpenDialog("Open Project", "Projects (*.psu);;All files (*)", "/tmp");
    EXPECT_TRUE(open.accepted);
    EXPECT_EQ(open.path, "/tmp/project.psu");
    const FileDialogAnswer save = ShowSaveAsDialog("Save Project As", "Projects (*.psu)", "x.psu");
    EXPECT_FALSE(save.accepted);
    ASSERT_EQ(responder.fileRequests().size(), 2);
    EXPECT_EQ(responder.fileRequests()[0].kind, FileDialogKind::Open);
    EXPECT_EQ(responder.fileRequests()[0].title, "Open Project");
    EXPECT_EQ(responder.fileRequests()[1].kind, FileDialogKind::SaveAs);
    EXPECT_EQ(responder.fileRequests()[1].fileName, "x.psu");
}

TEST(FileDialogs, PipeFiltersBecomeQtFilters) {
    EXPECT_EQ(QtFilterFromPipeFilter("Project Files (*.psu)|*.psu|All Files (*.*)|*.*"),
              "Project Files (*.psu);;All Files (*)");
    EXPECT_EQ(QtFilterFromPipeFilter("Pictures|*.bmp;*.gif"), "Pictures (*.bmp *.gif)");
}

TEST(Printing, PrintDialogAcceptedPrintsPdfPages) {
    QTemporaryDir dir;
    QPrinter printer;
    EXPECT_FALSE(ShowPrintDialog(printer));  // nothing installed: cancelled
    rt::DialogResponder responder;
    const QString pdf = dir.filePath("report.pdf");
    responder.queuePrintToPdf(pdf);
    ASSERT_TRUE(ShowPrintDialog(printer));
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("Line %1 of the report\r\n").arg(i);
    const int pages = PrintPlainText(printer, text, QFont("DejaVu Sans Mono", 10));
    EXPECT_GE(pages, 2);
    EXPECT_EQ(rt::PdfPageCount(pdf), pages);
    EXPECT_FALSE(ShowPrinterSetupDialog(printer));  // nothing queued: cancelled
    EXPECT_EQ(responder.printRequests().size(), 2);
    EXPECT_EQ(responder.printRequests()[1], PrintDialogKind::PrinterSetup);
}

// A print straight to the printer on a machine with none: the dialog once per job, with its
// title; what it chose lasts for that job only; a cancel leaves the job not ready.
TEST(Printing, DirectPrintWithoutAPrinterAsksTheDialogForEachJob) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("direct.pdf");
    rt::NoPrinterConfigured noPrinter;
    rt::DialogResponder dialogs;
    dialogs.queuePrintToPdf(pdf);
    {
        DirectPrintJob job(CurrentPrinter(), nullptr, "Print Report");
        ASSERT_TRUE(job.ready());
        EXPECT_TRUE(job.askedDialog());
        EXPECT_GT(PrintPlainText(job.printer(), "one line", QFont()), 0);
    }
    EXPECT_EQ(rt::PdfPageCount(pdf), 1);
    ASSERT_EQ(dialogs.printRequests(), QList<PrintDialogKind>({PrintDialogKind::Print}));
    EXPECT_EQ(dialogs.printTitles(), QList<QString>({"Print Report"}));
    EXPECT_TRUE(CurrentPrinter().outputFileName().isEmpty());  // the next job asks again

    const DirectPrintJob cancelled(CurrentPrinter());
    EXPECT_FALSE(cancelled.ready());
    EXPECT_EQ(dialogs.printRequests().size(), 2);
}

TEST(Printing, DirectPrintGoesStraightToAPrinterPointedAtAFile) {
    QTemporaryDir dir;
    rt::NoPrinterConfigured noPrinter;
    rt::DialogResponder dialogs;
    QPrinter printer;
    SetPdfOutput(printer, dir.filePath("file.pdf"));
    const DirectPrintJob job(printer);
    EXPECT_TRUE(job.ready());
    EXPECT_FALSE(job.askedDialog());
    EXPECT_TRUE(dialogs.printRequests().isEmpty());
}

TEST(FontDialog, ResponderAnswers) {
    rt::DialogResponder responder;
    const QFont initial("DejaVu Sans", 9);
    EXPECT_FALSE(ShowFontDialog(initial).accepted);
    responder.queueFont(QFont("DejaVu Serif", 12));
    const FontAnswer a = ShowFontDialog(initial);
    EXPECT_TRUE(a.accepted);
    EXPECT_EQ(a.font.pointSize(), 12);
    EXPECT_EQ(responder.fontRequests(), 2);
}

TEST(FontDialog, OffersOnlyTheSizesAskedFor) {
    rt::DialogResponder responder;
    ShowFontDialog(QFont(), nullptr, {6, 7, 8});
    EXPECT_EQ(responder.fontSizes(), (QList<QList<int>>{{6, 7, 8}}));

    // The dialog of the desktop: the sizes listed are exactly those given, a size outside them
    // preset to the nearest; the choice comes back with bold and italic.
    QFont initial = QApplication::font();
    initial.setPointSize(20);
    SizedFontDialog d(initial, {6, 7, 8, 9, 10, 11, 12, 13, 14});
    d.show();
    QStringList listed;
    for (int i = 0; i < d.LST_FontSize->count(); ++i) listed << d.LST_FontSize->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(d.LST_FontSize->currentItem()->text(), "14");
    QListWidgetItem* ten = d.LST_FontSize->item(4);
    QTest::mouseClick(d.LST_FontSize->viewport(), Qt::LeftButton, {}, d.LST_FontSize->visualItemRect(ten).center());
    ASSERT_EQ(d.LST_FontSize->currentItem(), ten);
    rt::ClickIndicator(d.CHK_Bold);
    ASSERT_TRUE(d.CHK_Bold->isChecked());
    QTest::mouseClick(d.findChild<QPushButton*>("BTN_OK"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.SelectedFont().pointSize(), 10);
    EXPECT_TRUE(d.SelectedFont().bold());
    EXPECT_FALSE(d.SelectedFont().italic());
}

TEST(Help, RecorderAndTheHelpWindowAtAContext) {
    {
        rt::HelpRecorder recorder;
        ShowHelp("/opt/kaw/KAW.html", 1001);
        ASSERT_EQ(recorder.requests().size(), 1);
        EXPECT_EQ(recorder.requests()[0].second, 1001);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("KAW.html");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray html = "<html><head><title>kaw help</title></head><body>";
    for (int i = 0; i < 300; ++i) html += "<p>filler paragraph</p>";
    html += "<h2 id=\"context-42\"><a name=\"context-42\"></a>Pipe sizing</h2><p>Text.</p>";
    for (int i = 0; i < 300; ++i) html += "<p>more</p>";
    html += "</body></html>";
    f.write(html);
    f.close();
    ShowHelpWindow(dir.filePath("missing.html"), 42);  // silent
    EXPECT_EQ(HelpWindow(), nullptr);
    ShowHelpWindow(file, 42);
    QTextBrowser* browser = HelpWindow();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->windowTitle(), "kaw help");
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);  // scrolled to the topic
    ShowHelpWindow(file, 7);  // unknown topic: silent, window stays
    EXPECT_EQ(HelpWindow(), browser);
    browser->close();
}

TEST(BusyCursor, GuardRestoresOnEveryPath) {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        BusyCursor busy;
        EXPECT_TRUE(IsBusyPointerShown());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("failed step");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(IsBusyPointerShown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        BusyCursor outer;
        BusyCursor inner;
        SetDefaultPointer();  // a message box puts the normal pointer back
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Programs, FirstCalculatorOnPathNoShell) {
    QTemporaryDir dir;
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8());
    rt::ProgramRecorder recorder;
    EXPECT_EQ(StartProgram(ExternalProgram::Calculator), StartResult::NotFound);
    for (const char* name : {"xcalc", "galculator"}) {
        QFile exe(dir.filePath(name));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\n");
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(StartProgram(ExternalProgram::Calculator), StartResult::Started);
    ASSERT_EQ(recorder.starts().size(), 1);
    EXPECT_EQ(recorder.starts()[0].first, dir.filePath("galculator"));  // galculator comes before xcalc
    EXPECT_TRUE(recorder.starts()[0].second.isEmpty());
    qputenv("PATH", savedPath);
    rt::ProgramRecorder failing(false);
    EXPECT_EQ(StartProgram(ExternalProgram::Kaw, {"--x"}), StartResult::Failed);
}

TEST(Clipboard, TextRoundTrip) {
    SetClipboardText("Pipe 1\t12.5\r\n");
    EXPECT_EQ(ClipboardText(), "Pipe 1\t12.5\r\n");
}

}  // namespace
