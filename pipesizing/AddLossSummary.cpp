// The fittings dialog's Summary tab (every component under its category heading, Delete, Clear
// All Losses, the additional K and the total loss factor) and the restore of the component lists
// from the pipe's loss input string.
#include "pipesizing/AddLossPipeForm.h"

#include "pipe/FittingSelection.h"
#include "pipe/LossCatalog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kaw::pipesizing {

using platform::ListBox;
using shell::GLOBAL;

namespace {

const QString kIndent = QStringLiteral("    ");

// The summary's categories in their order.
constexpr int kSummaryOrder[] = {kBendsTab, kValvesTab, kCheckValvesTab, kOrificesTab, kAreaChangesTab, kEntrancesTab, kOthersTab};

// The tab of a summary line's item data: below 1000 an area change, else the thousands.
int TabOfItemData(int n) {
    if (n < 1000) return kAreaChangesTab;
    switch (n / 1000) {
    case 1: return kBendsTab;
    case 2: return kValvesTab;
    case 3: return kCheckValvesTab;
    case 4: return kOrificesTab;
    case 5: return kEntrancesTab;
    case 6: return kOthersTab;
    default: return -1;
    }
}

}  // namespace

void AddLossPipeForm::BuildLossSummary() {
    LST_Summary->Clear();
    for (int tab : kSummaryOrder) {
        const ListBox* list = categories_[tab].list;
        if (list->count() == 0) continue;
        LST_Summary->SetItemData(LST_Summary->AddItem(QString::fromLatin1(categories_[tab].heading)), 0);
        for (int i = 0; i < list->count(); ++i) {
            const int data = tab == kAreaChangesTab ? i : RecordLossID(list->ItemData(i));
            LST_Summary->SetItemData(LST_Summary->AddItem(kIndent + list->ItemText(i)), data);
        }
    }
}

void AddLossPipeForm::LST_Summary_Click() {
    const int row = LST_Summary->ListIndex();
    BTN_DeleteSummary->setEnabled(row >= 0 && LST_Summary->ItemText(row).startsWith(QLatin1Char(' ')));
}

void AddLossPipeForm::LST_Summary_DblClick() {
    const int row = LST_Summary->ListIndex();
    if (row < 0) return;
    const bool heading = !LST_Summary->ItemText(row).startsWith(QLatin1Char(' '));
    const int n = LST_Summary->ItemData(heading ? row + 1 : row);
    const int tab = TabOfItemData(n);
    if (tab > 0) TAB_Losses->setCurrentIndex(tab);
}

void AddLossPipeForm::BTN_DeleteSummary_Click() {
    const int row = LST_Summary->ListIndex();
    if (row >= 0) {
        const int n = LST_Summary->ItemData(row);
        const int tab = TabOfItemData(n);
        // The selected line's own entry: its text without the indent (several entries may share a
        // loss ID, as the same bend at two angles); the first entry of the ID when none matches.
        const QString own = LST_Summary->ItemText(row).mid(kIndent.size());
        if (tab > 0) {
            FittingsCategory& c = categories_[tab];
            int found = -1;
            for (int i = 0; i < c.list->count() && found < 0; ++i) {
                const bool sameText = QString::compare(c.list->ItemText(i), own, Qt::CaseInsensitive) == 0;
                if (sameText && (tab == kAreaChangesTab || RecordLossID(c.list->ItemData(i)) == n)) found = i;
            }
            if (found < 0 && tab != kAreaChangesTab) found = FindEntryByLossID(c.list, n);
            if (found >= 0) c.list->RemoveItem(found);
            SumListK(c.list, c.total);
        }
        LST_Summary->RemoveItem(row);
    }
    // As if the Summary tab had just become current.
    BTN_DeleteSummary->setEnabled(false);
    BuildLossSummary();
    SumListK(LST_Summary, LBL_TotalLossFactor);
    ApplyAdditionalK();
}

void AddLossPipeForm::BTN_Clear_Click() {
    if (TXT_AdditionalLoss->text().isEmpty() && LST_Summary->count() == 0) return;
    const int answer = platform::ShowMessage(QStringLiteral("Are you sure you want to clear all loss information?"), GLOBAL.MessageTitle,
                                             platform::Buttons::YesNo, platform::Icon::Question);
    if (answer != platform::AnswerYes) return;
    ClearFittingLists();
    for (int tab : kSummaryOrder) categories_[tab].total->setText(pipe::LossTotalText(0.0f));
    TXT_AdditionalLoss->clear();
    LBL_TotalLossFactor->setText(pipe::LossTotalText(0.0f));
}

void AddLossPipeForm::TXT_AdditionalLoss_Change() {
    SumListK(LST_Summary, LBL_TotalLossFactor);
    ApplyAdditionalK();
}

// ---------------------------------------------------------------------------------------------
// Restore

void AddLossPipeForm::ParseLossInputString() {
    const pipe::RestoredFittings restored =
        pipe::RestoreFittingLists(TXT_InputString->text(), pipeDiameterFeet_, [this](int index) { return EntryText(index); });
    TXT_InputString->clear();
    if (restored.refused) {
        platform::ShowMessage(QStringLiteral("The fittings stored for this pipe could not be read (") + restored.error +
                                  QStringLiteral("). No fittings were restored; Cancel keeps the pipe's fittings as they are."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    const pipe::LossFittingLists& l = restored.lists;
    const std::pair<int, const QList<pipe::LossListItem>*> lists[] = {
        {kBendsTab, &l.bends},       {kValvesTab, &l.valves},         {kCheckValvesTab, &l.checkValves}, {kOrificesTab, &l.orifices},
        {kAreaChangesTab, &l.areaChanges}, {kEntrancesTab, &l.entrances}, {kOthersTab, &l.others}};
    for (const auto& [tab, items] : lists) {
        ListBox* list = categories_[tab].list;
        for (const pipe::LossListItem& item : *items) list->SetItemData(list->AddItem(item.text), item.itemData);
    }
    if (!l.additionalLoss.isEmpty()) TXT_AdditionalLoss->setText(l.additionalLoss);
    for (const auto& [tab, items] : lists)
        if (!items->isEmpty()) SumListK(categories_[tab].list, categories_[tab].total);
}

}  // namespace kaw::pipesizing
