/*
 * Shows one text under a caption and prints both. The constructor builds the window and ends by
 * copying HT.HelpCaption and HT.HelpText into it, so a caller must fill those two fields before
 * creating the form. Printing reads the two fields again instead of the label, and uses
 * HT.PrinterFontName as its face.
 */
#include "heattransfer/ui/ZORO_HelpForm.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "shell/Global.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kaw::heattransfer {

ZORO_HelpForm::ZORO_HelpForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("ZORO_HelpForm"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* print = new QPushButton(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("PrintButton"));
    auto* close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("ExitButton"));
    for (QPushButton* b : {print, close}) {
        // In a QDialog, Enter can press an auto-default button; switching that off keeps the key
        // from printing or closing while the user reads.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    label_ = new QLabel;
    label_->setObjectName(QStringLiteral("HelpLabel"));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Fixes the format, because QLabel would otherwise guess it and could render a text containing
    // tags as markup.
    label_->setTextFormat(Qt::PlainText);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("HelpScroll"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(label_);
    layout->addWidget(scroll);
    resize(549, 401);  // 8235 × 6015 twips
    connect(print, &QPushButton::clicked, this, [this] { PrintButton_Click(); });
    connect(close, &QPushButton::clicked, this, [this] { ExitButton_Click(); });
    Form_Load();
}

void ZORO_HelpForm::Form_Load() {
    label_->clear();
    CentreOnScreen(this);
    setWindowTitle(HT.HelpCaption);
    // replace() edits in place, so it works on a copy: HT.HelpText keeps its CRLF line ends for
    // the printout.
    QString text = HT.HelpText;
    label_->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ZORO_HelpForm::PrintButton_Click() {
    // Declared before the try block so that the job outlives the LinePrinter drawing on its
    // printer. If it is not ready, the click ends without a message.
    const platform::DirectPrintJob job(platform::CurrentPrinter(), this);
    if (!job.ready()) return;
    try {
        platform::LinePrinter out(job.printer());
        out.SetFontName(HT.PrinterFontName);
        out.SetFontSize(10);
        out.PrintLine();
        out.PrintLine();
        out.PrintAt(10, HT.HelpCaption);
        out.EndLine();
        out.PrintLine();
        out.PrintLine();
        out.PrintLine(HT.HelpText);
        out.EndDoc();
        shell::GLOBAL.MessageText = QStringLiteral("Print job sent to your printer.");
        platform::ShowMessage(shell::GLOBAL.MessageText, QString());
    } catch (const std::exception&) {
        platform::ShowMessage(QStringLiteral("There was a problem printing to your printer."), QString());
    }
}

void ZORO_HelpForm::ExitButton_Click() { close(); }

}  // namespace kaw::heattransfer
