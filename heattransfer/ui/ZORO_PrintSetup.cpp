#include "heattransfer/ui/ZORO_PrintSetup.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/Printing.h"
#include "shell/Global.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaw::heattransfer {

namespace {
constexpr const char* kSections[] = {"Correlation reference", "Input parameters", "Fluid properties", "Calculated Nu and h",
                                     "Output table"};

// The report's face: the first face whose name begins "Arial", else "Couri", else "Times" (exact
// case), as on the desktops the reports were laid out for. Where none is installed, the faces
// that stand in for them on this platform (Liberation Sans, Mono, Serif: the same widths), else
// DejaVu Sans, which every installation has (scripts/install-deps.sh), else the platform's
// general face: always a readable text face, whatever fonts happen to be installed besides (the
// alphabetically first one can be anything, a script or a wide display face). DejaVu Sans comes
// before the general face because the page plan (the four sections on page 1, the 100-point
// table on a page of its own) holds in it on A4 and Letter, and the general face is whatever the
// machine's font set-up prefers: Noto Sans, where installed, has lines a sixth taller and runs
// the table onto a third page.
QString PreferredPrinterFont(const QStringList& faces) {
    for (const char* prefix : {"Arial", "Couri", "Times"})
        for (const QString& face : faces)
            if (face.left(5) == QLatin1String(prefix)) return face;
    for (const char* standIn : {"Liberation Sans", "Liberation Mono", "Liberation Serif", "DejaVu Sans"}) {
        const QString name = QString::fromLatin1(standIn);
        for (const QString& face : faces)  // a face may carry its foundry: "Liberation Sans [1ASC]"
            if (face == name || face.startsWith(name + QStringLiteral(" ["))) return face;
    }
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
}
}  // namespace

ZORO_PrintSetup::ZORO_PrintSetup(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("ZORO_PrintSetup"));
    setWindowTitle(QStringLiteral("Print Setup"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no close box
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("Select font from list"));
    label->setObjectName(QStringLiteral("lblAvailable"));
    fonts_ = new QListWidget;
    fonts_->setObjectName(QStringLiteral("lstMatchFonts"));
    fonts_->setSortingEnabled(true);
    left->addWidget(label);
    left->addWidget(fonts_);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    output_ = new QGroupBox(QStringLiteral("Output"));
    output_->setObjectName(QStringLiteral("OutputFrame"));
    auto* checks = new QVBoxLayout(output_);
    for (int i = 0; i < 5; ++i) {
        checks_[i] = new QCheckBox(QString::fromLatin1(kSections[i]));
        checks_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        checks->addWidget(checks_[i]);
    }
    right->addWidget(output_);
    use_ = new QPushButton(QStringLiteral("&Use"));
    use_->setObjectName(QStringLiteral("UseButton"));
    cancel_ = new QPushButton(QStringLiteral("&Cancel"));
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    use_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    right->addWidget(use_);
    right->addWidget(cancel_);
    right->addStretch();
    layout->addLayout(right);
    connect(fonts_, &QListWidget::itemClicked, this, [this] { lstMatchFonts_Click(); });
    connect(fonts_, &QListWidget::itemDoubleClicked, this, [this] { lstMatchFonts_Click(); });
    connect(fonts_, &QListWidget::currentRowChanged, this, [this] { lstMatchFonts_Click(); });
    connect(use_, &QPushButton::clicked, this, [this] { UseButton_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    Form_Load();
}

void ZORO_PrintSetup::ListPrinterFonts() {
    try {
        fonts_->clear();
        const QStringList names = platform::PrinterFontNames();
        for (const QString& name : names) fonts_->addItem(name);
        if (fonts_->count() == 0) return;
        QStringList sorted;
        for (int i = 0; i < fonts_->count(); ++i) sorted << fonts_->item(i)->text();
        const QString face = PreferredPrinterFont(sorted);
        if (!sorted.contains(face)) fonts_->addItem(face);  // the general face, listed by another name
        const QList<QListWidgetItem*> found = fonts_->findItems(face, Qt::MatchExactly);
        if (!found.isEmpty()) fonts_->setCurrentItem(found.first());
        HT.PrinterFontName = face;
    } catch (const std::exception&) {
    }
}

void ZORO_PrintSetup::Form_Load() {
    ListPrinterFonts();
    Form_Activate();
    adjustSize();
    CentreOnScreen(this);
    for (QCheckBox* c : checks_) c->setChecked(true);
}

void ZORO_PrintSetup::Form_Activate() {
    const bool sections = !(HT.PrintMode.IsEmpty() || HT.PrintMode.Number() == 0);
    output_->setEnabled(sections);
    for (QCheckBox* c : checks_) c->setEnabled(sections);
}

void ZORO_PrintSetup::lstMatchFonts_Click() {
    if (QListWidgetItem* item = fonts_->currentItem()) HT.PrinterFontName = item->text();
}

void ZORO_PrintSetup::UseButton_Click() {
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        HT.PrintSectionFlags[i] = checks_[i]->isChecked() ? 1 : 0;
        sum += checks_[i]->isChecked() ? 1 : 0;
    }
    if (!HT.PrintMode.IsEmpty() && HT.PrintMode.Number() == 1 && sum == 0) {
        shell::GLOBAL.MessageText =
            QStringLiteral("At least one output option is needed for print.  Do you want to exit without printing?");
        if (!AskYesNo(shell::GLOBAL.MessageText, QStringLiteral("No Print Output Selected"))) return;
    }
    hide();
}

void ZORO_PrintSetup::CancelButton_Click() {
    HT.PrintMode = 3;
    hide();
}

}  // namespace kaw::heattransfer
