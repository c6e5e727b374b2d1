#include "calculators/ui/ResultsSaveForm.h"

#include "platform/OptionArray.h"
#include "shell/ui/WindowHelpers.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kaw::calculators {

ResultsSaveForm::ResultsSaveForm(QWidget* owner, const QString& objectName, const QString& fileName, bool onTop)
    : platform::Dialog(owner) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Save Results to File"));
    setModal(true);
    LBL_Textbox = new QLabel(QStringLiteral("Save To File:"), this);
    LBL_Textbox->setObjectName(QStringLiteral("LBL_Textbox"));
    TXT_FileBox = new QLineEdit(this);
    TXT_FileBox->setObjectName(QStringLiteral("TXT_FileBox"));
    TXT_FileBox->setMinimumWidth(280);
    LBL_Textbox->setBuddy(TXT_FileBox);
    auto* options = new QWidget(this);
    OPT_Write = new platform::OptionArray(options, QStringLiteral("OPT_Write"), 2,
                                          {QStringLiteral("Overwrite"), QStringLiteral("Append")});
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : OPT_Write->Buttons()) optionLayout->addWidget(b);
    BTN_OK = new QPushButton(QStringLiteral("&OK"), this);
    BTN_OK->setObjectName(QStringLiteral("BTN_OK"));
    SetDefaultButton(BTN_OK);
    BTN_Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    BTN_Cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    connect(BTN_OK, &QPushButton::clicked, this, &ResultsSaveForm::BTN_OK_Click);
    connect(BTN_Cancel, &QPushButton::clicked, this, &ResultsSaveForm::BTN_Cancel_Click);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LBL_Textbox, 0, 0, 1, 2);
    grid->addWidget(TXT_FileBox, 1, 0, 1, 2);
    grid->addWidget(options, 2, 0, 2, 1, Qt::AlignBottom | Qt::AlignLeft);
    grid->addWidget(BTN_OK, 2, 1, Qt::AlignRight);
    grid->addWidget(BTN_Cancel, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load(fileName, onTop);
}

void ResultsSaveForm::Form_Load(const QString& fileName, bool onTop) {
    if (onTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    shell::TrimSystemMenu(this);
    adjustSize();
    shell::CenterForm(this);
    OPT_Write->SetValue(0);
    // The current folder, then the file name (a root folder gives two separators, used as they are).
    TXT_FileBox->setText(QDir::currentPath() + u'/' + fileName);
    PutCaretAtEnd();
}

// The path is not selected: the caret stands at its end, ready for a change of the name.
void ResultsSaveForm::PutCaretAtEnd() {
    TXT_FileBox->setFocus(Qt::OtherFocusReason);
    TXT_FileBox->deselect();
    TXT_FileBox->setCursorPosition(static_cast<int>(TXT_FileBox->text().size()));
}

// A dialog that is shown gives its focus widget a focus-in as if tabbed to, which selects the
// whole path: the caret is put back once that is done.
void ResultsSaveForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &ResultsSaveForm::PutCaretAtEnd);
}

void ResultsSaveForm::BTN_OK_Click() {
    const QString cause = Save(TXT_FileBox->text(), OPT_Write->Value() == 1);
    if (!cause.isEmpty()) {
        ReportFailure(cause);
        return;
    }
    BTN_Cancel_Click();
}

void ResultsSaveForm::BTN_Cancel_Click() {
    TXT_FileBox->setFocus();
    SetDefaultButton(BTN_OK);
    OPT_Write->SetValue(0);
    done(QDialog::Rejected);
}

}  // namespace kaw::calculators
