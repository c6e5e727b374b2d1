#include "pipesizing/PSU_CreateMixtureForm.h"

#include "pipesizing/FluidDialogRules.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"
#include "shell/ui/WindowHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kaw::pipesizing {

using shell::GLOBAL;

namespace {

constexpr int kHelpContext = 508;
constexpr int kNameColumn = 1;
constexpr int kFractionColumn = 2;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

void Information(const QString& text) {
    platform::ShowMessage(text, GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Information);
}

}  // namespace

PSU_CreateMixtureForm::PSU_CreateMixtureForm(PSU_FluidPropertiesForm* owner)
    : platform::Dialog(owner), owner_(owner), mixture_(std::make_shared<fluids::CFluid>()) {
    setObjectName(QStringLiteral("PSU_CreateMixtureForm"));
    setWindowTitle(QStringLiteral("Create/Edit Mixture"));
    setModal(true);
    BuildControls();
    SetupComponentGrid();
    FillFractionList();
    mixture_->ClearAllMixtures();
    Refresh();
}

void PSU_CreateMixtureForm::BuildControls() {
    auto* frame1 = new QGroupBox(QStringLiteral("Fluids Available In &Database"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    LVW_AvailableFluids = new QTreeWidget(frame1);
    LVW_AvailableFluids->setObjectName(QStringLiteral("LVW_AvailableFluids"));
    SetUpListView(LVW_AvailableFluids);
    LVW_AvailableFluids->setMinimumSize(560, 160);
    BTN_AddtoMixture = MakeButton(frame1, "BTN_AddtoMixture", QStringLiteral("v  &Add Fluid to Mixture  v"));
    CMB_Fraction = new platform::ComboBox(frame1);
    CMB_Fraction->setObjectName(QStringLiteral("CMB_Fraction"));
    CMB_Fraction->setEditable(true);
    CMB_Fraction->setInsertPolicy(QComboBox::NoInsert);
    LBL_Fraction = new QLabel(QStringLiteral("&Fraction:"), frame1);
    LBL_Fraction->setObjectName(QStringLiteral("LBL_Fraction"));
    LBL_Fraction->setBuddy(CMB_Fraction);
    BTN_Search = MakeButton(frame1, "BTN_Search", QStringLiteral("S&earch..."));
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(BTN_AddtoMixture);
    addRow->addWidget(LBL_Fraction);
    addRow->addWidget(CMB_Fraction);
    addRow->addWidget(new QLabel(QStringLiteral("%"), frame1));
    addRow->addStretch(1);
    addRow->addWidget(BTN_Search);
    auto* f1 = new QVBoxLayout(frame1);
    f1->addWidget(LVW_AvailableFluids);
    f1->addLayout(addRow);

    auto* frame2 = new QGroupBox(QStringLiteral("Mixture Properties"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    TXT_NewMixtureName = new QLineEdit(frame2);
    TXT_NewMixtureName->setObjectName(QStringLiteral("TXT_NewMixtureName"));
    auto* nameLabel = new QLabel(QStringLiteral("&New Mixture Name:"), frame2);
    nameLabel->setObjectName(QStringLiteral("LBL_CreateMixtureName"));
    nameLabel->setBuddy(TXT_NewMixtureName);
    GRD_Data = new platform::Grid(frame2);
    GRD_Data->setObjectName(QStringLiteral("GRD_Data"));
    auto* composition = new QLabel(QStringLiteral("Com&position:"), frame2);
    composition->setObjectName(QStringLiteral("Label1"));
    composition->setBuddy(GRD_Data);
    BTN_Remainder = MakeButton(frame2, "BTN_Remainder", QStringLiteral("Set as Re&mainder"));
    BTN_Ratio = MakeButton(frame2, "BTN_Ratio", QStringLiteral("Ratio Fractions to &Total 100%"));
    BTN_MixRemove = MakeButton(frame2, "BTN_MixRemove", QStringLiteral("&Remove Component"));
    BTN_Clear = MakeButton(frame2, "BTN_Clear", QStringLiteral("&Clear All Components"));
    LBL_TotalFraction = new QLabel(frame2);
    LBL_TotalFraction->setObjectName(QStringLiteral("LBL_TotalFraction"));
    TXT_Check = new QLineEdit(frame2);
    TXT_Check->setObjectName(QStringLiteral("TXT_Check"));
    TXT_Check->hide();
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(nameLabel, 0, 0);
    f2->addWidget(TXT_NewMixtureName, 0, 1, 1, 2);
    f2->addWidget(composition, 1, 0);
    f2->addWidget(GRD_Data, 2, 0, 5, 2);
    f2->addWidget(BTN_Remainder, 2, 2);
    f2->addWidget(BTN_Ratio, 3, 2);
    f2->addWidget(BTN_MixRemove, 4, 2);
    f2->addWidget(BTN_Clear, 5, 2);
    auto* total = new QHBoxLayout;
    auto* totalHeader = new QLabel(QStringLiteral("Total Fraction:"), frame2);
    totalHeader->setObjectName(QStringLiteral("LBL_TotalFractionHeader"));
    total->addWidget(totalHeader);
    total->addWidget(LBL_TotalFraction);
    total->addWidget(new QLabel(QStringLiteral("%"), frame2));
    total->addStretch(1);
    f2->addLayout(total, 7, 0, 1, 2);

    BTN_OK = MakeButton(this, "BTN_OK", QStringLiteral("OK"));
    SetDefaultButton(BTN_OK);
    BTN_OK->setEnabled(false);
    BTN_Cancel = MakeButton(this, "BTN_Cancel", QStringLiteral("Cancel"));
    SetCancelButton(BTN_Cancel);
    BTN_Help = MakeButton(this, "BTN_Help", QStringLiteral("&Help"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BTN_OK);
    buttons->addWidget(BTN_Cancel);
    buttons->addWidget(BTN_Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addLayout(buttons);

    connect(BTN_AddtoMixture, &QPushButton::clicked, this, [this] { BTN_AddtoMixture_Click(); });
    connect(LVW_AvailableFluids, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (BTN_AddtoMixture->isEnabled()) BTN_AddtoMixture_Click();
    });
    connect(BTN_Search, &QPushButton::clicked, this, [this] { BTN_Search_Click(); });
    connect(BTN_Remainder, &QPushButton::clicked, this, [this] { BTN_Remainder_Click(); });
    connect(BTN_Ratio, &QPushButton::clicked, this, [this] { BTN_Ratio_Click(); });
    connect(BTN_MixRemove, &QPushButton::clicked, this, [this] { BTN_MixRemove_Click(); });
    connect(BTN_Clear, &QPushButton::clicked, this, [this] { BTN_Clear_Click(); });
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [] { shell::ShowHelpTopic(kHelpContext); });
    connect(TXT_NewMixtureName, &QLineEdit::textChanged, this, [this](const QString& t) { mixture_->Fluidname = t; });
    connect(GRD_Data, &platform::Grid::ValidateEdit, this,
            [this](int r, int c, QString* text, bool* cancel) { ValidateEdit(r, c, text, cancel); });
    connect(GRD_Data, &platform::Grid::AfterEdit, this, [this](int, int) { Refresh(); });
}

void PSU_CreateMixtureForm::SetupComponentGrid() {
    GRD_Data->SetRows(kComponentRows + 1);
    GRD_Data->SetCols(3);
    GRD_Data->SetFixedRows(1);
    GRD_Data->SetFixedCols(1);
    for (int r = 1; r <= kComponentRows; ++r) GRD_Data->SetText(r, 0, QString::number(r));
    GRD_Data->SetText(0, kNameColumn, QStringLiteral("Components in Mixture"));
    GRD_Data->SetRowHeight(0, 450);
    for (int r = 1; r <= kComponentRows; ++r) GRD_Data->SetRowHeight(r, 255);
    GRD_Data->SetColumnWidth(0, 600);
    GRD_Data->SetColumnWidth(1, 2500);
    GRD_Data->SetColumnWidth(2, 1100);
    GRD_Data->setMinimumWidth((240 + 600 + 2500 + 1100) / 15 + 5);
    GRD_Data->setMinimumHeight(200);
    GRD_Data->SetEditable(true);
    // A person edits the fractions of the components alone; the names come from the list above.
    GRD_Data->SetEditableCells([this](int row, int col) { return col == kFractionColumn && row <= mixture_->CPNumFluidsInMixture(); });
}

void PSU_CreateMixtureForm::FillFractionList() {
    {
        platform::ComboBox::FillGuard guard(*CMB_Fraction);
        CMB_Fraction->clear();
        for (int i = 1; i <= 20; ++i) CMB_Fraction->addItem(QString::number(5 * i));
    }
    CMB_Fraction->setEditText(QStringLiteral("100"));
}

void PSU_CreateMixtureForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetupMixtureName();
}

void PSU_CreateMixtureForm::SetupMixtureName() {
    if (TXT_NewMixtureName->isEnabled() && TXT_NewMixtureName->isVisible()) {
        TXT_NewMixtureName->selectAll();
        TXT_NewMixtureName->setFocus(Qt::OtherFocusReason);
    }
}

void PSU_CreateMixtureForm::ClearComponentGrid() {
    for (int r = 1; r <= kComponentRows; ++r) {
        GRD_Data->SetText(r, kNameColumn, QString());
        GRD_Data->SetText(r, kFractionColumn, QString());
    }
    GRD_Data->SetRow(1);
    GRD_Data->SetCol(1);
}

int PSU_CreateMixtureForm::ComponentCount() const {
    int r = 1;
    while (r <= kComponentRows && !GRD_Data->Text(r, kNameColumn).isEmpty()) ++r;
    return r - 1;
}

std::vector<float> PSU_CreateMixtureForm::GridFractions() const {
    std::vector<float> out;
    for (int r = 1; r <= ComponentCount(); ++r) out.push_back(shell::TextToSingle(GRD_Data->Text(r, kFractionColumn)));
    return out;
}

void PSU_CreateMixtureForm::SetRowFraction(int row, float percent) {
    GRD_Data->SetText(row, kFractionColumn, shell::SingleToText(percent));
    if (const auto item = mixture_->CPMixture(row)) item->MixtureFraction = static_cast<float>(percent / 100.0f);
}

void PSU_CreateMixtureForm::Refresh() {
    const std::vector<float> fractions = GridFractions();
    const float total = TotalFraction(fractions);
    LBL_TotalFraction->setText(shell::SingleToText(total));
    CMB_Fraction->setEditText(total > 100.0f ? QStringLiteral("0") : shell::SingleToText(static_cast<float>(100.0f - total)));
    // A negative fraction is no mixture, whatever the total reads.
    BTN_OK->setEnabled(FractionsComplete(fractions));
}

bool PSU_CreateMixtureForm::IsComponentInGrid(const QString& name) const {
    for (int r = 1; r <= ComponentCount(); ++r)
        if (GRD_Data->Text(r, kNameColumn) == name) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------

void PSU_CreateMixtureForm::SetupEditMixtures() {
    const int row = GRD_Data->Row(), col = GRD_Data->Col();
    ClearComponentGrid();
    mixture_->ClearAllMixtures();
    QTreeWidgetItem* node = owner_->TVW_ProjectFluids->currentItem();
    if (node && node->parent()) node = node->parent();
    if (node) {
        for (int c = 0; c < node->childCount() && c < kComponentRows; ++c) {
            QTreeWidgetItem* child = node->child(c);
            mixture_->AddMixtureItem();
            auto item = mixture_->CPMixture(mixture_->CPNumFluidsInMixture());
            item->Fluidname = shell::TextBeforeParenthesis(child->text(0));
            item->Fluid_IR = static_cast<int16_t>(fluids::GetFluidKeyNumber(ItemKey(child)));
            item->MixtureFraction = shell::TextToSingle(ItemTag(child));
            GRD_Data->SetText(c + 1, kNameColumn, item->Fluidname);
            const double fraction = shell::TextToDouble(shell::SingleToText(item->MixtureFraction));
            GRD_Data->SetText(c + 1, kFractionColumn, shell::ConvertToLocaleDecimal(QString::number(fraction * 100.0, 'g', 15)));
        }
    }
    GRD_Data->SetRow(row);
    GRD_Data->SetCol(col);
    Refresh();
}

void PSU_CreateMixtureForm::BTN_Search_Click() { SearchFluidList(LVW_AvailableFluids, false, this); }

void PSU_CreateMixtureForm::BTN_AddtoMixture_Click() {
    QTreeWidgetItem* selected = LVW_AvailableFluids->currentItem();
    if (!selected || ItemKey(selected).isEmpty()) {  // nothing chosen, or the list of unavailable data
        platform::Beep();
        return;
    }
    const QString name = selected->text(0).trimmed();
    if (IsComponentInGrid(name)) {
        platform::Beep();
        Information(QStringLiteral("This fluid has already been added to the project."));
        return;
    }
    bool ok = true;
    shell::ValidateTextBoxValue(CMB_Fraction->lineEdit(), QStringLiteral("Fraction"), 0, shell::kBoundInclusive, 100,
                                shell::kBoundStrict, ok);
    if (!ok) return;
    if (CMB_Fraction->currentText().trimmed().isEmpty()) {  // an empty fraction would add a component of 0 %
        platform::Beep();
        return;
    }
    const int row = ComponentCount() + 1;
    if (row > kComponentRows) {
        platform::Beep();
        Information(QStringLiteral("The maximum number of mixtures fluids has been reached. Cannot add any  more fluids."));
        return;
    }
    const float percent = shell::TextToSingle(CMB_Fraction->currentText());
    GRD_Data->SetText(row, kNameColumn, name);
    GRD_Data->SetText(row, kFractionColumn, shell::SingleToText(percent));
    mixture_->AddMixtureItem();
    auto item = mixture_->CPMixture(mixture_->CPNumFluidsInMixture());
    item->Fluid_IR = static_cast<int16_t>(fluids::GetFluidKeyNumber(ItemKey(selected)));
    item->Fluidname = name;
    item->MixtureFraction = static_cast<float>(percent / 100.0f);
    Refresh();
}

void PSU_CreateMixtureForm::ValidateEdit(int row, int, QString* text, bool* cancel) {
    const auto item = mixture_->CPMixture(row);
    if (!item) return;
    const auto number = shell::LocaleTextToSingle(*text);
    if (!number || *number == 0.0f) {
        item->MixtureFraction = 0;
        return;
    }
    TXT_Check->setText(*text);
    bool ok = true;
    shell::ValidateTextBoxValue(TXT_Check, QStringLiteral("Mixture Fraction"), 0, shell::kBoundInclusive, 100, shell::kBoundStrict, ok);
    if (!ok) {
        *text = QStringLiteral("1");
        if (QLineEdit* editor = GRD_Data->Editor()) editor->setText(*text);
        *cancel = true;
        return;
    }
    *text = TXT_Check->text();
    item->MixtureFraction = static_cast<float>(*number / 100.0f);
}

void PSU_CreateMixtureForm::BTN_Ratio_Click() {
    const std::vector<float> ratioed = RatioFractionsTo100(GridFractions());
    for (int r = 1; r <= static_cast<int>(ratioed.size()); ++r) SetRowFraction(r, ratioed[r - 1]);
    Refresh();
}

void PSU_CreateMixtureForm::BTN_Remainder_Click() {
    const int row = GRD_Data->Row();
    if (row < 1 || GRD_Data->Col() < 1 || GRD_Data->CellText().isEmpty() || row > ComponentCount()) {
        platform::Beep();
        return;
    }
    // A remainder below zero would leave a negative fraction while the total reads 100.
    const auto remainder = RemainderFraction(GridFractions(), row - 1);
    if (!remainder) {
        platform::Beep();
        return;
    }
    SetRowFraction(row, *remainder);
    Refresh();
}

void PSU_CreateMixtureForm::BTN_MixRemove_Click() {
    const int row = GRD_Data->Row();
    if (row < 1 || GRD_Data->Col() != kNameColumn || GRD_Data->CellText().isEmpty()) {
        platform::Beep();
        return;
    }
    GRD_Data->RemoveRow(row);
    GRD_Data->SetRows(kComponentRows + 1);
    for (int r = 1; r <= kComponentRows; ++r) {
        GRD_Data->SetText(r, 0, QString::number(r));
        GRD_Data->SetRowHeight(r, 255);
    }
    if (row <= mixture_->CPNumFluidsInMixture()) mixture_->RemoveMixtureItem(row);
    Refresh();
}

void PSU_CreateMixtureForm::BTN_Clear_Click() {
    if (platform::ShowMessage(QStringLiteral("Clear all components in this mixture?"), GLOBAL.ProgramTitle, platform::Buttons::OkCancel,
                              platform::Icon::Question) == platform::AnswerCancel)
        return;
    ClearComponentGrid();
    mixture_->ClearAllMixtures();
    Refresh();
}

void PSU_CreateMixtureForm::BTN_OK_Click() {
    const QString name = TXT_NewMixtureName->text();
    if (!EditMode && owner_->FluidAlreadyInProject(name)) {
        platform::Beep();
        Information(QStringLiteral("The mixture name ") + name + QStringLiteral(" is already used in this project.") +
                    QStringLiteral(" Please rename this mixture."));
        TXT_NewMixtureName->setFocus(Qt::OtherFocusReason);
        TXT_NewMixtureName->selectAll();
        return;
    }
    if (EditMode) owner_->RemoveFluid();
    int m = 1;
    QTreeWidgetItem* node = nullptr;
    for (; m <= 9999 && !node; ++m) node = owner_->AddTreeNode(BuildFluidKey(kMixtureKey, m), MixtureNodeText(mixture_->Fluidname));
    if (!node) return;
    --m;
    for (int j = 1; j <= mixture_->CPNumFluidsInMixture(); ++j) {
        const auto item = mixture_->CPMixture(j);
        QTreeWidgetItem* child = owner_->AddTreeNode(ComponentKey(m, item->Fluid_IR), ComponentNodeText(item->Fluidname, item->MixtureFraction), node);
        if (child) SetItemTag(child, shell::SingleToText(item->MixtureFraction));
        owner_->AddNewAlias(item->Fluidname);
    }
    node->setExpanded(true);
    accept();
}

void PSU_CreateMixtureForm::BTN_Cancel_Click() {
    Cancelled = true;
    QDialog::reject();
}

void PSU_CreateMixtureForm::reject() { BTN_Cancel_Click(); }

}  // namespace kaw::pipesizing
