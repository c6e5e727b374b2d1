#include "pipesizing/PSU_MaterialEditForm.h"

#include "pipesizing/PSU_ImportMaterialForm.h"
#include "pipesizing/PSU_MatNameForm.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kaw::pipesizing {

using fluids::MaterialRecord;
using platform::ListBox;
using shell::GLOBAL;

PSU_MaterialEditForm::PSU_MaterialEditForm(MaterialSide side, QWidget* parent) : platform::Dialog(parent), side_(side) {
    setObjectName(IsCompressible() ? QStringLiteral("CPSU_MaterialEditForm") : QStringLiteral("PSU_MaterialEditForm"));
    setWindowTitle(QStringLiteral("Materials Database"));
    BuildControls();
    shell::CenterFormUpperThird(this);
    shell::TrimSystemMenu(this);
    RefillMaterialEditorLists();
    platform::SetDefaultPointer();
}

PSU_MaterialEditForm::~PSU_MaterialEditForm() = default;

void PSU_MaterialEditForm::BuildControls() {
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto list = [this](const char* name, bool sorted) {
        auto* l = new ListBox(this);
        l->setObjectName(QString::fromLatin1(name));
        l->SetSorted(sorted);
        l->setMinimumWidth(150);
        return l;
    };
    auto button = [this](const char* name, const char* caption, QWidget* parent) {
        auto* b = new QPushButton(QString::fromLatin1(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    LBL_Material = label("LBL_Material", "&Material:");
    LST_Material = list("LST_Material", true);
    LBL_Size = label("LBL_Size", "&Nominal Size:");
    LST_Size = list("LST_Size", false);
    LBL_Type = label("LBL_Type", "&Type, Class or Schedule:");
    LST_Type = list("LST_Type", true);
    LBL_Material->setBuddy(LST_Material);
    LBL_Size->setBuddy(LST_Size);
    LBL_Type->setBuddy(LST_Type);

    FRM_Edit = new QGroupBox(QStringLiteral("Editing Action"), this);
    FRM_Edit->setObjectName(QStringLiteral("FRM_Edit"));
    OPT_Edit = new platform::OptionArray(FRM_Edit, QStringLiteral("OPT_Edit"), 3,
                                         {QStringLiteral("Mat&erial"), QStringLiteral("Si&ze"), QStringLiteral("T&ype")});
    OPT_Edit->SetValue(0);
    BTN_Add = button("BTN_Add", "&Add...", FRM_Edit);
    BTN_Change = button("BTN_Change", "&Change...", FRM_Edit);
    BTN_Delete = button("BTN_Delete", "&Delete...", FRM_Edit);
    auto* edit = new QGridLayout(FRM_Edit);
    for (int i = 0; i < 3; ++i) edit->addWidget(OPT_Edit->Button(i), 0, i);
    edit->addWidget(BTN_Add, 1, 0);
    edit->addWidget(BTN_Change, 1, 1);
    edit->addWidget(BTN_Delete, 1, 2);

    LBL_DiameterHeader = label("LBL_DiameterHeader", "Pipe Diameter:");
    LBL_Diameter = label("LBL_Diameter", "");
    LBL_RoughnessModel = label("LBL_RoughnessModel", "Roughness Model:");
    LBL_Roughness = label("LBL_Roughness", "");
    LBL_Roughness->setWordWrap(true);
    LBL_Roughness->setMinimumWidth(180);
    for (QLabel* l : {LBL_DiameterHeader, LBL_RoughnessModel}) {
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
    }
    LBL_ReadOnly = label("LBL_ReadOnly", "Read Only");
    QPalette red = LBL_ReadOnly->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    LBL_ReadOnly->setPalette(red);
    for (QLabel* l : {LBL_Diameter, LBL_Roughness, LBL_ReadOnly}) l->hide();
    // The readouts appear when a pipe is chosen, "Read Only" with a built-in material; their room
    // is kept while they are hidden, so that the buttons beside and under them stay where they
    // are: a line for the diameter, and for the roughness two lines at a width that holds its
    // longest caption in two ("Explicit Friction Factor=" above its value).
    {
        const QFontMetrics metrics(LBL_Roughness->font());
        LBL_Diameter->setMinimumHeight(metrics.height());
        LBL_Roughness->setMinimumWidth(std::max({LBL_Roughness->minimumWidth(),
                                                 metrics.horizontalAdvance(QStringLiteral("Explicit Friction Factor=")),
                                                 metrics.horizontalAdvance(QStringLiteral("-8.888888E-88 inches"))}));
        LBL_Roughness->setMinimumHeight(2 * metrics.lineSpacing());
        LBL_Roughness->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        shell::KeepPlaceWhenHidden({LBL_Diameter, LBL_Roughness, LBL_ReadOnly});
    }
    BTN_ChangeDiameter = button("BTN_ChangeDiameter", "Chan&ge Diameter...", this);
    BTN_ChangeRoughness = button("BTN_ChangeRoughness", "Change &Roughness...", this);
    BTN_ImportFile = button("BTN_ImportFile", "&Import From File...", this);
    BTN_Close = button("BTN_Close", "Cl&ose", this);
    SetDefaultButton(BTN_Close);  // Enter and Escape press Close
    SetCancelButton(BTN_Close);
    BTN_Help = button("BTN_Help", "&Help", this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LBL_Material, 0, 0);
    grid->addWidget(LST_Material, 1, 0);
    grid->addWidget(LBL_Size, 0, 1);
    grid->addWidget(LST_Size, 1, 1);
    grid->addWidget(LBL_Type, 0, 2);
    grid->addWidget(LST_Type, 1, 2);
    auto* side = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_DiameterHeader, LBL_Diameter, BTN_ChangeDiameter,
                                                      LBL_RoughnessModel, LBL_Roughness, BTN_ChangeRoughness,
                                                      LBL_ReadOnly})
        side->addWidget(w);
    side->addStretch();
    grid->addLayout(side, 0, 3, 2, 1);
    grid->addWidget(FRM_Edit, 2, 0, 1, 3);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BTN_ImportFile, BTN_Close, BTN_Help}) buttons->addWidget(b);
    grid->addLayout(buttons, 2, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QWidget*> order{LST_Material, LST_Size, LST_Type, OPT_Edit->Button(0), OPT_Edit->Button(1),
                                OPT_Edit->Button(2), BTN_Add, BTN_Change, BTN_Delete, BTN_ChangeDiameter,
                                BTN_ChangeRoughness, BTN_ImportFile, BTN_Close, BTN_Help};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(LST_Material, &ListBox::Click, this, [this] { LST_Material_Click(); });
    connect(LST_Size, &ListBox::Click, this, [this] { LST_Size_Click(); });
    connect(LST_Type, &ListBox::Click, this, [this] { LST_Type_Click(); });
    connect(BTN_Add, &QPushButton::clicked, this, [this] { BTN_Add_Click(); });
    connect(BTN_Change, &QPushButton::clicked, this, [this] { BTN_Change_Click(); });
    connect(BTN_Delete, &QPushButton::clicked, this, [this] { BTN_Delete_Click(); });
    connect(BTN_ChangeDiameter, &QPushButton::clicked, this, [this] { BTN_ChangeDiameter_Click(); });
    connect(BTN_ChangeRoughness, &QPushButton::clicked, this, [this] { BTN_ChangeRoughness_Click(); });
    connect(BTN_ImportFile, &QPushButton::clicked, this, [this] { BTN_ImportFile_Click(); });
    connect(BTN_Close, &QPushButton::clicked, this, [this] { BTN_Close_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Helpers

QString PSU_MaterialEditForm::Selected(const ListBox* list) const {
    const int row = list->ListIndex();
    return row >= 0 ? list->ItemText(row) : QString();
}

int PSU_MaterialEditForm::SelectedMark() const {
    const int row = LST_Material->ListIndex();
    return row >= 0 ? LST_Material->item(row)->data(Qt::UserRole).toInt() : 0;
}

void PSU_MaterialEditForm::HideReadouts() {
    LBL_Diameter->hide();
    LBL_Roughness->hide();
}

void PSU_MaterialEditForm::Tell(const QString& text) const {
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

std::unique_ptr<PSU_MatNameForm> PSU_MaterialEditForm::NewDialog() {
    return std::make_unique<PSU_MatNameForm>(side_, this);
}

bool PSU_MaterialEditForm::Save() {
    if (SaveSideMaterials(side_)) return true;
    RefillMaterialEditorLists();
    return false;
}

void PSU_MaterialEditForm::SelectRow(ListBox* list, int row, void (PSU_MaterialEditForm::*handler)()) {
    if (row >= 0 && row == list->ListIndex())
        (this->*handler)();
    else
        list->SetListIndex(row);
}

bool PSU_MaterialEditForm::Guard(const ListBox* level, const char* noSelection, const char* readOnly) {
    const char* refusal = level->ListIndex() < 0 ? noSelection : SelectedMark() >= 1 ? readOnly : nullptr;
    if (!refusal) return true;
    platform::Beep();
    Tell(QString::fromLatin1(refusal));
    return false;
}

template <class Handler>
void PSU_MaterialEditForm::DispatchByLevel(Handler material, Handler size, Handler type) {
    // The first chosen option decides; with none chosen nothing runs.
    if (OPT_Edit->Button(0)->isChecked())
        (this->*material)();
    else if (OPT_Edit->Button(1)->isChecked())
        (this->*size)();
    else if (OPT_Edit->Button(2)->isChecked())
        (this->*type)();
}

// ---------------------------------------------------------------------------------------------
// The lists and the readouts

void PSU_MaterialEditForm::RefillMaterialEditorLists() {
    LST_Material->Clear();
    LST_Size->Clear();
    LST_Type->Clear();
    HideReadouts();
    for (const auto& [material, source] : DistinctMaterials(List(), Count())) {
        const int row = LST_Material->AddItem(material);
        LST_Material->item(row)->setData(Qt::UserRole, static_cast<int>(source));
    }
}

void PSU_MaterialEditForm::LST_Material_Click() {
    LST_Size->Clear();
    LST_Type->Clear();
    HideReadouts();
    if (LST_Material->ListIndex() < 0) {
        if (LST_Material->count() > 0) LST_Material->SetListIndex(0);  // runs this handler for it
        LBL_ReadOnly->setVisible(LST_Material->ListIndex() >= 0 && SelectedMark() >= 1);
        return;
    }
    for (const QString& size : MaterialSizes(List(), Count(), Selected(LST_Material))) LST_Size->AddItem(size);
    LBL_ReadOnly->setVisible(SelectedMark() >= 1);
    if (LST_Size->count() > 0) LST_Size->SetListIndex(0);
}

void PSU_MaterialEditForm::LST_Size_Click() {
    if (LST_Size->ListIndex() < 0) return;
    LST_Type->Clear();
    HideReadouts();
    for (const QString& type : MaterialTypes(List(), Count(), Selected(LST_Material), Selected(LST_Size)))
        LST_Type->AddItem(type);
    if (LST_Type->count() > 0) LST_Type->SetListIndex(0);
}

void PSU_MaterialEditForm::LST_Type_Click() {
    if (LST_Type->ListIndex() < 0) return;
    const int i = FindSelectedMaterialRecord();
    if (i == 0) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("Error in user data file. Could not find material diameter. You may want") +
                                  QStringLiteral(" to restore the file form a backup or delete the type and enter it again."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    const MaterialRecord& r = List()[static_cast<size_t>(i)];
    LBL_Diameter->setText(MaterialNumberText(r.Diameter) + u' ' + r.DiameterUnits);
    LBL_Diameter->show();
    ShowRoughnessCaption(r);
}

void PSU_MaterialEditForm::ShowRoughnessCaption(const MaterialRecord& r) {
    if (const auto caption = RoughnessCaption(r, IsCompressible())) LBL_Roughness->setText(*caption);
    LBL_Roughness->show();
}

int PSU_MaterialEditForm::FindSelectedMaterialRecord() const {
    return FindMaterialFromEnd(List(), Count(), Selected(LST_Material), Selected(LST_Size), Selected(LST_Type));
}

// ---------------------------------------------------------------------------------------------
// Buttons

void PSU_MaterialEditForm::BTN_Add_Click() {
    DispatchByLevel(&PSU_MaterialEditForm::AddNewMaterial, &PSU_MaterialEditForm::AddNewSize,
                    &PSU_MaterialEditForm::AddNewType);
}

void PSU_MaterialEditForm::BTN_Change_Click() {
    DispatchByLevel(&PSU_MaterialEditForm::RenameMaterial, &PSU_MaterialEditForm::RenameSize,
                    &PSU_MaterialEditForm::RenameType);
}

void PSU_MaterialEditForm::BTN_Delete_Click() {
    DispatchByLevel(&PSU_MaterialEditForm::DeleteMaterial, &PSU_MaterialEditForm::DeleteSize,
                    &PSU_MaterialEditForm::DeleteType);
}

void PSU_MaterialEditForm::BTN_Close_Click() { accept(); }

void PSU_MaterialEditForm::BTN_Help_Click() {
    shell::ShowHelpTopic(IsCompressible() ? 413 : 312);
    BTN_Close->setFocus();
}

void PSU_MaterialEditForm::BTN_ImportFile_Click() {
    {
        // The import window's load puts the normal pointer back.
        platform::BusyCursor busy;
        PSU_ImportMaterialForm import(side_, parentWidget());
        import.exec();
    }
    RefillMaterialEditorLists();
    BTN_Close->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Adding

std::optional<MaterialRecord> PSU_MaterialEditForm::AppendMaterialFromDialog(const PSU_MatNameForm& d) {
    MaterialRecord r;
    r.Material = d.TXT_Material->text();
    r.Size = d.TXT_Size->text();
    r.Type = d.TXT_Type->text();
    r.Diameter = shell::TextToSingle(d.TXT_Diameter->text());
    r.DiameterUnits = d.CMB_DiameterUnits->currentText();
    r.RoughnessType = static_cast<int16_t>(d.CMB_RoughnessType->ListIndex());
    r.Roughness = shell::TextToSingle(d.TXT_Roughness->text());
    r.RoughnessUnits = d.CMB_RoughnessUnits->ListIndex() >= 0 ? d.CMB_RoughnessUnits->currentText() : QString();
    if (!AppendUserMaterial(List(), Count(), r)) {
        platform::ShowMessage(QStringLiteral("The material list is full: no further entry can be added."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return std::nullopt;
    }
    if (!Save()) return std::nullopt;
    r.Material = StoredMaterialName(r.Material);
    r.Size = StoredMaterialName(r.Size);
    r.Type = StoredMaterialName(r.Type);
    return r;
}

void PSU_MaterialEditForm::AddNewMaterial() {
    if (const auto r = AddFromDialog(false, false)) {
        const int row = LST_Material->AddItem(r->Material);
        LST_Material->item(row)->setData(Qt::UserRole, 0);
        SelectRow(LST_Material, shell::FindListItem(LST_Material, r->Material), &PSU_MaterialEditForm::LST_Material_Click);
        SelectRow(LST_Size, shell::FindListItem(LST_Size, r->Size), &PSU_MaterialEditForm::LST_Size_Click);
        SelectRow(LST_Type, shell::FindListItem(LST_Type, r->Type), &PSU_MaterialEditForm::LST_Type_Click);
    }
    if (IsCompressible()) {
        // The compressible editor ends every material add by emptying the lower lists and
        // writing its user file once more.
        LST_Size->Clear();
        LST_Type->Clear();
        Save();
    }
}

std::optional<MaterialRecord> PSU_MaterialEditForm::AddFromDialog(bool presetMaterial, bool presetSize) {
    auto dialog = NewDialog();
    // The fixed parts of the new entry, preset and inactive.
    if (presetMaterial) {
        dialog->TXT_Material->setText(Selected(LST_Material));
        dialog->SetCaptionActive(dialog->LBL_Material, false);
        dialog->TXT_Material->setEnabled(false);
    }
    if (presetSize) {
        dialog->TXT_Size->setText(Selected(LST_Size));
        dialog->SetCaptionActive(dialog->LBL_Size, false);
        dialog->TXT_Size->setEnabled(false);
    }
    dialog->exec();
    if (dialog->TXT_Diameter->text().isEmpty()) return std::nullopt;  // cancelled
    platform::BusyCursor busy;
    return AppendMaterialFromDialog(*dialog);
}

void PSU_MaterialEditForm::AddNewSize() {
    if (LST_Material->ListIndex() < 0) {
        Tell(QStringLiteral("No Material is selected for a Size to be added."));
        return;
    }
    const auto r = AddFromDialog(true, false);
    if (!r) return;
    LST_Size->AddItem(r->Size);
    SelectRow(LST_Size, shell::FindListItem(LST_Size, r->Size), &PSU_MaterialEditForm::LST_Size_Click);
    SelectRow(LST_Type, shell::FindListItem(LST_Type, r->Type), &PSU_MaterialEditForm::LST_Type_Click);
}

void PSU_MaterialEditForm::AddNewType() {
    if (LST_Size->ListIndex() < 0) {
        Tell(QStringLiteral("No Size is selected for a Type to be added."));
        return;
    }
    const auto r = AddFromDialog(true, true);
    if (!r) return;
    LST_Type->AddItem(r->Type);
    SelectRow(LST_Type, shell::FindListItem(LST_Type, r->Type), &PSU_MaterialEditForm::LST_Type_Click);
}

// ---------------------------------------------------------------------------------------------
// Diameter and roughness

std::unique_ptr<PSU_MatNameForm> PSU_MaterialEditForm::OpenChangeDialog(const char* readOnly, int& index) {
    if (!Guard(LST_Type, "No Type is selected.", readOnly)) return nullptr;
    index = FindSelectedMaterialRecord();
    if (index == 0) return nullptr;
    const int16_t model = List()[static_cast<size_t>(index)].RoughnessType;
    auto d = NewDialog();
    // The model first: the inputs its handler enables are disabled again.
    if (model >= 0 && model < d->CMB_RoughnessType->count()) d->CMB_RoughnessType->SetListIndex(model);
    d->DisableInputs();
    return d;
}

void PSU_MaterialEditForm::BTN_ChangeDiameter_Click() {
    int i = 0;
    auto d = OpenChangeDialog("This diameter cannot be changed because it is from a read-only file.", i);
    if (!d) return;
    const MaterialRecord shown = List()[static_cast<size_t>(i)];
    d->TXT_Diameter->setEnabled(true);
    d->CMB_DiameterUnits->setEnabled(true);
    d->SetCaptionActive(d->LBL_PipeDiameter, true);
    const QString before = MaterialBoxText(shown.Diameter);
    d->TXT_Diameter->setText(before);
    d->TXT_Diameter->selectAll();
    PSU_MatNameForm::SelectUnit(d->CMB_DiameterUnits, shown.DiameterUnits);
    d->exec();
    const QString typed = d->TXT_Diameter->text();
    const QString unit = d->CMB_DiameterUnits->currentText();
    if (typed.isEmpty() || (typed == before && unit == shown.DiameterUnits)) return;
    platform::BusyCursor busy;
    // The entry whose diameter the readout shows (the highest index with the three names).
    MaterialRecord& r = List()[static_cast<size_t>(i)];
    r.Diameter = shell::TextToSingle(typed);
    r.DiameterUnits = unit;
    if (!Save()) return;
    LBL_Diameter->setText(shell::ConvertToDecimalPoint(typed) + u' ' + unit);
}

void PSU_MaterialEditForm::BTN_ChangeRoughness_Click() {
    int i = 0;
    auto d = OpenChangeDialog("This roughness data cannot be changed because it is from a read-only file.", i);
    if (!d) return;
    const MaterialRecord shown = List()[static_cast<size_t>(i)];
    d->TXT_Roughness->setEnabled(true);
    d->CMB_RoughnessType->setEnabled(true);
    for (QLabel* l : {d->LBL_Roughness, d->LBL_RoughnessModel}) d->SetCaptionActive(l, true);
    d->CMB_RoughnessUnits->setEnabled(shown.RoughnessType == 0);
    d->TXT_Roughness->setText(MaterialBoxText(shown.Roughness));
    d->TXT_Roughness->selectAll();
    if (shown.RoughnessType == 0) PSU_MatNameForm::SelectUnit(d->CMB_RoughnessUnits, shown.RoughnessUnits);
    d->exec();
    const int model = d->CMB_RoughnessType->ListIndex();
    if (d->TXT_Roughness->text().isEmpty() && model != 2) return;
    const int answer = platform::ShowMessage(QStringLiteral("Do you want to change the roughness for all ") +
                                                 Selected(LST_Material) + QStringLiteral(" material in the database?"),
                                             GLOBAL.MessageTitle, platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (answer == platform::AnswerCancel) return;
    platform::BusyCursor busy;
    const QString units = d->CMB_RoughnessUnits->ListIndex() >= 0 ? d->CMB_RoughnessUnits->currentText() : QString();
    ChangeRoughness(List(), Count(), Selected(LST_Material), Selected(LST_Size), Selected(LST_Type),
                    answer == platform::AnswerYes, static_cast<int16_t>(model),
                    shell::TextToSingle(d->TXT_Roughness->text()), units);
    if (!Save()) return;
    ShowRoughnessCaption(List()[static_cast<size_t>(i)]);
}

}  // namespace kaw::pipesizing
