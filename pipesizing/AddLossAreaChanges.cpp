// The fittings dialog's area-change tab: kind, shape, cone angle and area ratio give the K of a
// contraction or expansion at once; Add puts it into the pipe.
#include "pipesizing/AddLossPipeForm.h"

#include "core/RunTimeError.h"
#include "pipe/FittingSelection.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/OptionArray.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kaw::pipesizing {

using platform::ComboBox;

QWidget* AddLossPipeForm::BuildAreaChangeChooser() {
    auto* box = new QWidget;
    auto* types = new QGroupBox(QStringLiteral("Type"), box);
    types->setObjectName(QStringLiteral("FRA_AreaChangeTypes"));
    OPT_AreaChangeType = new platform::OptionArray(types, QStringLiteral("OPT_AreaChangeType"), 4,
                                                   {QStringLiteral("Contraction to S&maller Area"), QStringLiteral("E&xpansion to Pipe Area"),
                                                    QStringLiteral("&Contraction to Pipe Area"), QStringLiteral("Ex&pansion to Larger Area")});
    auto* tv = new QVBoxLayout(types);
    for (QRadioButton* b : OPT_AreaChangeType->Buttons()) tv->addWidget(b);
    OPT_AreaChangeType->Button(0)->setChecked(true);

    auto* shape = new QGroupBox(QStringLiteral("Shape"), box);
    shape->setObjectName(QStringLiteral("FRA_AreaChangeShape"));
    OPT_Shape = new platform::OptionArray(shape, QStringLiteral("OPT_Shape"), 2, {QStringLiteral("Abr&upt"), QStringLiteral("Conica&l")});
    OPT_Shape->Button(0)->setChecked(true);
    CMB_AreaChangeAngle = new ComboBox(shape);
    CMB_AreaChangeAngle->setObjectName(QStringLiteral("CMB_AreaChangeAngle"));
    CMB_AreaChangeAngle->setEnabled(false);
    LBL_AreaChangeAngleHeader = new QLabel(QStringLiteral("Angle:"), shape);
    LBL_AreaChangeAngleHeader->setObjectName(QStringLiteral("LBL_AreaChangeAngleHeader"));
    LBL_AreaChangeAngleHeader->setEnabled(false);
    auto* sg = new QGridLayout(shape);
    sg->addWidget(OPT_Shape->Button(0), 0, 0);
    sg->addWidget(OPT_Shape->Button(1), 1, 0);
    sg->addWidget(LBL_AreaChangeAngleHeader, 1, 1);
    sg->addWidget(CMB_AreaChangeAngle, 1, 2);

    CMB_AreaChangeAreaRatio = new ComboBox(box);
    CMB_AreaChangeAreaRatio->setObjectName(QStringLiteral("CMB_AreaChangeAreaRatio"));
    auto* ratioHeader = new QLabel(QStringLiteral("Area Rat&io  A/A(pipe):"), box);
    ratioHeader->setObjectName(QStringLiteral("LBL_AreaRatioHeader"));
    ratioHeader->setBuddy(CMB_AreaChangeAreaRatio);
    LBL_AreaChangeSource = new QLabel(QStringLiteral("Source: Idelchik"), box);
    LBL_AreaChangeSource->setObjectName(QStringLiteral("LBL_AreaChangeSource"));

    auto* right = new QVBoxLayout;
    right->addWidget(shape);
    auto* ratio = new QGridLayout;
    ratio->addWidget(ratioHeader, 0, 0);
    ratio->addWidget(CMB_AreaChangeAreaRatio, 0, 1);
    right->addLayout(ratio);
    right->addWidget(LBL_AreaChangeSource);
    right->addStretch(1);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(types);
    h->addLayout(right, 1);
    return box;
}

void AddLossPipeForm::AreaChangeK() {
    const int kind = shell::GetSelectedOptionIndex(*OPT_AreaChangeType);
    const float angle = OPT_Shape->Value() == 0 ? 180.0f : shell::TextToSingle(CMB_AreaChangeAngle->currentText());
    const float ratio = shell::TextToSingle(CMB_AreaChangeAreaRatio->currentText());
    QLabel* k = categories_[kAreaChangesTab].chosenK;
    try {
        k->setText(pipe::LossKText(pipe::AreaChangeDialogK(kind, static_cast<int>(std::nearbyint(angle)), ratio)));
    } catch (const RunTimeError&) {
        k->clear();  // no ratio chosen yet
    }
}

void AddLossPipeForm::FillAreaChangeAngleList() {
    {
        ComboBox::FillGuard guard(*CMB_AreaChangeAngle);
        CMB_AreaChangeAngle->clear();
        for (int a = 5; a <= 175; a += 5) CMB_AreaChangeAngle->addItem(QString::number(a));
        CMB_AreaChangeAngle->setCurrentIndex(-1);
    }
    CMB_AreaChangeAngle->SetListIndex(0);
}

void AddLossPipeForm::FillAreaRatioList() {
    const int kind = shell::GetSelectedOptionIndex(*OPT_AreaChangeType);
    {
        ComboBox::FillGuard guard(*CMB_AreaChangeAreaRatio);
        CMB_AreaChangeAreaRatio->clear();
        CMB_AreaChangeAreaRatio->addItems(pipe::AreaRatioItems(kind));
        CMB_AreaChangeAreaRatio->setCurrentIndex(-1);
    }
    CMB_AreaChangeAreaRatio->SetListIndex(kind <= 1 ? CMB_AreaChangeAreaRatio->count() - 1 : 0);
}

void AddLossPipeForm::OPT_AreaChangeType_Click(int index) {
    const QString kept = CMB_AreaChangeAreaRatio->currentText();
    FillAreaRatioList();
    if (kept.isEmpty()) {
        AreaChangeK();
    } else {
        CMB_AreaChangeAreaRatio->SetListIndex(shell::FindComboBoxItem(CMB_AreaChangeAreaRatio, kept));
        if (index <= 1)
            CMB_AreaChangeAreaRatio->SetListIndex(CMB_AreaChangeAreaRatio->count() - 1);
        else if (CMB_AreaChangeAreaRatio->ListIndex() < 0)
            CMB_AreaChangeAreaRatio->SetListIndex(0);
    }
    ShowComponentPicture(index);
}

void AddLossPipeForm::OPT_Shape_Click(int index) {
    if (index == 0) {
        LBL_AreaChangeSource->setText(QStringLiteral("Source: Idelchik"));
        LBL_AreaChangeAngleHeader->setEnabled(false);
        CMB_AreaChangeAngle->setEnabled(false);
        ComboBox::FillGuard guard(*CMB_AreaChangeAngle);
        CMB_AreaChangeAngle->clear();
    } else {
        LBL_AreaChangeSource->setText(QStringLiteral("Source: Crane"));
        LBL_AreaChangeAngleHeader->setEnabled(true);
        CMB_AreaChangeAngle->setEnabled(true);
        FillAreaChangeAngleList();
    }
    AreaChangeK();
}

void AddLossPipeForm::CMB_AreaChangeAngle_Click() { AreaChangeK(); }

void AddLossPipeForm::CMB_AreaChangeAreaRatio_Click() {
    if (CMB_AreaChangeAreaRatio->ListIndex() >= 0) AreaChangeK();
}

void AddLossPipeForm::BTN_AddAreaChange_Click() {
    FittingsCategory& c = categories_[kAreaChangesTab];
    const int kind = shell::GetSelectedOptionIndex(*OPT_AreaChangeType);
    const QString shape = OPT_Shape->Value() == 0 ? QStringLiteral("Abrupt")
                                                  : QStringLiteral("Angle=") + CMB_AreaChangeAngle->currentText() + QStringLiteral(" deg.");
    const QString text = pipe::AreaChangePrefix(kind) + shape + QStringLiteral(", AR=") + CMB_AreaChangeAreaRatio->currentText() +
                         QLatin1Char('\t') + c.chosenK->text() + QLatin1Char('\t') + QLatin1Char('1');
    c.list->SetItemData(c.list->AddItem(text), kind + 1);
    SumListK(c.list, c.total);
    c.list->SetListIndex(-1);
}

}  // namespace kaw::pipesizing
