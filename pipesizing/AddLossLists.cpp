// The fittings dialog's catalogue lists (filled per tab from the catalogue), choosing and adding
// a catalogue fitting, and the component lists with their totals, quantities and Delete buttons.
#include "pipesizing/AddLossPipeForm.h"

#include "pipe/FittingLosses.h"
#include "pipe/LossCatalog.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kaw::pipesizing {

using platform::ListBox;

namespace {

float TextToSingle(const QString& text) { return shell::TextToSingle(text, false, false); }
int16_t TextToInteger(const QString& text) { return shell::TextToInteger(text, false); }

int ItemQuantity(const ListBox* list, int row) {
    if (row < 0) return 0;
    const QString text = list->ItemText(row).trimmed();
    if (text.lastIndexOf(QLatin1Char('\t')) < 1) return 0;  // a TAB in the first place separates nothing
    return pipe::ListItemQuantity(text);
}

// The quantity after the entry's last TAB rewritten; an entry without a TAB stays as it is.
void SetListItemQuantity(ListBox* list, const QString& quantity) {
    const int row = list->ListIndex();
    if (row < 0) return;
    const QString text = list->ItemText(row).trimmed();
    const qsizetype tab = text.lastIndexOf(QLatin1Char('\t'));
    if (tab < 0) return;
    list->item(row)->setText(text.left(tab + 1) + quantity.trimmed());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Totals

float AddLossPipeForm::ListItemK(const ListBox* list, int index) {
    if (index < 0) return 0.0f;
    const QString text = list->ItemText(index).trimmed();
    if (text.isEmpty()) return 0.0f;
    const qsizetype last = text.lastIndexOf(QLatin1Char('\t'));
    if (last < 1) return 0.0f;
    const qsizetype previous = text.lastIndexOf(QLatin1Char('\t'), last - 1);
    if (previous < 1) return 0.0f;
    return TextToSingle(text.mid(previous + 1, last - previous - 1).trimmed());
}

void AddLossPipeForm::SumListK(ListBox* list, QLabel* label) const {
    float total = 0.0f;
    for (int i = 0; i < list->count(); ++i)
        total = static_cast<float>(total + static_cast<float>(ItemQuantity(list, i)) * ListItemK(list, i));
    label->setText(pipe::LossTotalText(total));
}

// ---------------------------------------------------------------------------------------------
// Component lists

void AddLossPipeForm::ListClick(int tab) {
    FittingsCategory& c = categories_[tab];
    const int row = c.list->ListIndex();
    if (row < 0) {
        // Delete first: with it disabled the quantity box stays empty.
        c.remove->setEnabled(false);
        c.quantity->setText(QString());
        return;
    }
    if (c.available) c.available->SetListIndex(-1);
    c.remove->setEnabled(true);
    c.quantity->setText(QString::number(ItemQuantity(c.list, row)));
    if (!c.available) return;
    const int id = RecordLossID(c.list->ItemData(row));
    if (id == 0) return;
    ShowComponentPicture(id);
    if (tab == kValvesTab) IMG_Butterfly->setVisible(id >= 2226 && id <= 2249);
}

void AddLossPipeForm::ListDblClick(int tab) {
    QLineEdit* box = categories_[tab].quantity;
    box->setText(QString::number(TextToInteger(box->text()) + 1));
}

void AddLossPipeForm::DeleteClick(int tab) {
    FittingsCategory& c = categories_[tab];
    const int i = c.list->ListIndex();
    if (i >= 0) c.list->RemoveItem(i);
    const int count = c.list->count();
    if (i <= count - 1) {
        c.list->SetListIndex(i);
    } else if (count > 0) {
        c.list->SetListIndex(count - 1);
    } else {
        c.remove->setEnabled(false);
        c.quantity->setText(QString());
    }
    SumListK(c.list, c.total);
}

void AddLossPipeForm::QuantityChange(int tab) {
    FittingsCategory& c = categories_[tab];
    // A box is written only when its text changes, so that the caret stays where the user typed.
    auto write = [box = c.quantity](const QString& text) {
        if (box->text() != text) box->setText(text);
    };
    // Each step reads the box again: a write may have run this handler already.
    const int n = TextToInteger(c.quantity->text());
    if (n < 1 && !c.remove->isEnabled()) {
        write(QString());
    } else if (n < 1) {
        // A selected entry never holds less than 1. The "1" written for it stays selected, so the
        // next digit typed replaces it instead of standing beside it (Backspace, "2" gives 2, not
        // 12); a "-" or a letter typed over a quantity thus gives "1" selected again.
        write(QStringLiteral("1"));
        c.quantity->selectAll();
    } else {
        write(QString::number(n));
    }
    if (TextToInteger(c.quantity->text()) > 99) write(QStringLiteral("99"));
    if (c.list->ListIndex() < 0) return;
    SetListItemQuantity(c.list, c.quantity->text());
    SumListK(c.list, c.total);
}

// ---------------------------------------------------------------------------------------------
// Catalogue lists

void AddLossPipeForm::FillTypeCombos() {
    for (auto [combo, names] : {std::pair{CMB_ValveTypes, &pipe::ValveTypeNames()}, std::pair{CMB_OtherTypes, &pipe::OtherTypeNames()}}) {
        platform::ComboBox::FillGuard guard(*combo);
        combo->clear();
        combo->addItems(*names);
        combo->setCurrentIndex(-1);
    }
}

void AddLossPipeForm::FillAvailable(int tab) {
    FittingsCategory& c = categories_[tab];
    pipe::AvailableFilter filter;
    filter.category = c.category;
    for (int s = 0; s < pipe::kFittingSourceCount; ++s) filter.sources[s] = c.sources[s] && c.sources[s]->isChecked();
    filter.typePosition = tab == kValvesTab ? CMB_ValveTypes->ListIndex() : tab == kOthersTab ? CMB_OtherTypes->ListIndex() : 0;
    filter.diameterFeet = pipeDiameterFeet_;
    filter.nominalInches = pipeNominalInches_;
    c.available->Clear();
    for (int index : pipe::AvailableCatalogIndexes(filter)) {
        QString text;
        if (tab == kBendsTab) {
            const pipe::LossCatalogRecord& r = pipe::LossCatalogEntry(index);
            text = r.Description.trimmed() + QStringLiteral(" (") + r.Source.trimmed() + QLatin1Char(')');
        } else {
            text = pipe::AvailableEntryText(index, EntryText(index));
        }
        c.available->SetItemData(c.available->AddItem(text), index);
    }
    c.available->SetListIndex(-1);
    c.chosenK->clear();
}

void AddLossPipeForm::RefillAvailableLists() {
    FillAvailable(kBendsTab);
    CMB_ValveTypes->SelectAndClick(0);  // refills the valves for this opening's diameter
    FillAvailable(kCheckValvesTab);
    FillAvailable(kOrificesTab);
    CMB_OtherTypes->SelectAndClick(0);
    FillAvailable(kEntrancesTab);
    OPT_AreaChangeType_Click(0);
    BuildLossSummary();
    FillBendAngleList();
}

void AddLossPipeForm::AvailableClick(int tab) {
    FittingsCategory& c = categories_[tab];
    const int row = c.available->ListIndex();
    if (row < 0) {
        c.chosenK->clear();
        c.add->setEnabled(false);
        return;
    }
    c.list->SetListIndex(-1);
    c.add->setEnabled(true);
    const int index = c.available->ItemData(row);
    const int id = RecordLossID(index);
    float k = 0.0f;
    if (tab == kBendsTab) {
        const QString before = CMB_BendAngle->currentText();
        FillBendAngleList();
        int i = shell::FindComboBoxItem(CMB_BendAngle, before);
        if (i < 0) i = shell::FindComboBoxItem(CMB_BendAngle, QStringLiteral("90"));
        CMB_BendAngle->SetListIndex(i);
        k = pipe::CatalogFittingK(pipeDiameterFeet_, TextToSingle(CMB_BendAngle->currentText()), id);
    } else {
        k = pipe::ChosenFittingK(c.category, index, pipeDiameterFeet_);
    }
    c.chosenK->setText(pipe::LossKText(k));
    c.chosenK->repaint();
    ShowComponentPicture(id);
    if (tab == kValvesTab) IMG_Butterfly->setVisible(id >= 2226 && id <= 2249);
}

void AddLossPipeForm::FillBendAngleList() {
    const ListBox* bends = categories_[kBendsTab].available;
    if (bends->ListIndex() < 0) return;
    const int id = RecordLossID(bends->ItemData(bends->ListIndex()));
    platform::ComboBox::FillGuard guard(*CMB_BendAngle);
    CMB_BendAngle->clear();
    if (id == pipe::kStandardElbowID) {
        CMB_BendAngle->addItems({QStringLiteral("45"), QStringLiteral("90")});
    } else if (id == pipe::kMiterBendID || (id >= pipe::kFirstRadiusBendID && id <= pipe::kLastRadiusBendID)) {
        for (int a = 15; a <= 165; a += 15) CMB_BendAngle->addItem(QString::number(a));
    }
    CMB_BendAngle->setCurrentIndex(-1);
}

void AddLossPipeForm::CMB_BendAngle_Click() {
    const FittingsCategory& c = categories_[kBendsTab];
    const int row = c.available->ListIndex();
    if (row < 0) return;
    const float k = pipe::CatalogFittingK(pipeDiameterFeet_, TextToSingle(CMB_BendAngle->currentText()),
                                          RecordLossID(c.available->ItemData(row)));
    c.chosenK->setText(pipe::LossKText(k));
    c.chosenK->repaint();
}

void AddLossPipeForm::AddClick(int tab) {
    FittingsCategory& c = categories_[tab];
    const int row = c.available->ListIndex();
    if (row >= 0) {
        const int index = c.available->ItemData(row);
        const QString text = tab == kBendsTab ? pipe::BendEntryText(index, CMB_BendAngle->currentText()) : EntryText(index);
        const int added = c.list->AddItem(text + QLatin1Char('\t') + c.chosenK->text() + QLatin1Char('\t') + QLatin1Char('1'));
        c.list->SetItemData(added, index);
    }
    SumListK(c.list, c.total);
    c.list->SetListIndex(-1);
}

int AddLossPipeForm::FindEntryByLossID(ListBox* list, int lossID) const {
    for (int i = 0; i < list->count(); ++i)
        if (RecordLossID(list->ItemData(i)) == lossID) return i;
    return -1;
}

}  // namespace kaw::pipesizing
