#include "platform/FontDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <cstdlib>

namespace kaw::platform {

SizedFontDialog::SizedFontDialog(const QFont& initial, const QList<int>& sizes, QWidget* parent)
    : QDialog(parent), initial_(initial) {
    setObjectName(QStringLiteral("SizedFontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    CMB_FontName = new QFontComboBox(this);
    CMB_FontName->setObjectName(QStringLiteral("CMB_FontName"));
    CMB_FontName->setEditable(false);  // existing fonts only
    CMB_FontName->setWritingSystem(QFontDatabase::Latin);
    CMB_FontName->setCurrentFont(initial);
    CHK_Bold = new QCheckBox(QStringLiteral("&Bold"), this);
    CHK_Bold->setObjectName(QStringLiteral("CHK_Bold"));
    CHK_Bold->setChecked(initial.bold());
    CHK_Italic = new QCheckBox(QStringLiteral("&Italic"), this);
    CHK_Italic->setObjectName(QStringLiteral("CHK_Italic"));
    CHK_Italic->setChecked(initial.italic());
    LST_FontSize = new QListWidget(this);
    LST_FontSize->setObjectName(QStringLiteral("LST_FontSize"));
    int preset = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        LST_FontSize->addItem(QString::number(sizes[i]));
        if (std::abs(sizes[i] - initial.pointSizeF()) < std::abs(sizes[preset] - initial.pointSizeF())) preset = i;
    }
    LST_FontSize->setCurrentRow(preset);
    LBL_Sample = new QLabel(QStringLiteral("AaBbYyZz 0.123"), this);
    LBL_Sample->setObjectName(QStringLiteral("LBL_Sample"));
    LBL_Sample->setMinimumHeight(40);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BTN_OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BTN_Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("&Font:"), this), 0, 0);
    grid->addWidget(CMB_FontName, 1, 0);
    grid->addWidget(CHK_Bold, 2, 0);
    grid->addWidget(CHK_Italic, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("&Size:"), this), 0, 1);
    grid->addWidget(LST_FontSize, 1, 1, 3, 1);
    grid->addWidget(LBL_Sample, 4, 0, 1, 2);
    grid->addWidget(buttons, 5, 0, 1, 2);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CMB_FontName, &QFontComboBox::currentFontChanged, this, [this] { ShowSample(); });
    connect(CHK_Bold, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(CHK_Italic, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(LST_FontSize, &QListWidget::currentRowChanged, this, [this] { ShowSample(); });
    ShowSample();
}

QFont SizedFontDialog::SelectedFont() const {
    QFont font = initial_;
    font.setFamily(CMB_FontName->currentFont().family());
    font.setBold(CHK_Bold->isChecked());
    font.setItalic(CHK_Italic->isChecked());
    if (const QListWidgetItem* size = LST_FontSize->currentItem()) font.setPointSize(size->text().toInt());
    return font;
}

void SizedFontDialog::ShowSample() { LBL_Sample->setFont(SelectedFont()); }

}  // namespace kaw::platform
