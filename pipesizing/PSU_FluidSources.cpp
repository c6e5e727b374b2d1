// PSU_FluidPropertiesForm: the four fluid sources, the available-fluids list (shared with the
// mixture dialog), the Databank data-version check, the fluid search and the fluid phase.
#include "pipesizing/PSU_FluidPropertiesForm.h"

#include "compound/Databank.h"
#include "fluids/FluidDatabases.h"
#include "pipesizing/PSU_AboutForm.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/ui/NameDialog.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ui/UnitListFill.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace kaw::pipesizing {

using fluids::SystemData;
using shell::GLOBAL;

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kFirstLiquidOnlyCompound = 601;
constexpr int kLastLiquidOnlyCompound = 755;

// Items of the lists sort by the clicked column without regard to case.
class FluidListItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

// Twips to pixels (15 twips to a pixel).
int Pixels(int twips) { return twips / 15; }

void SetColumns(QTreeWidget* list, const QStringList& headers, const QList<int>& twips) {
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHeaderLabels(headers);
    for (int i = 0; i < twips.size(); ++i) list->setColumnWidth(i, Pixels(twips[i]));
}

QTreeWidgetItem* AddItem(QTreeWidget* list, const QStringList& texts, const QString& key) {
    auto* item = new FluidListItem(texts);
    SetItemKey(item, key);
    list->addTopLevelItem(item);
    return item;
}

}  // namespace

QString ItemKey(const QTreeWidgetItem* item) { return item ? item->data(0, kKeyRole).toString() : QString(); }
QString ItemTag(const QTreeWidgetItem* item) { return item ? item->data(0, kTagRole).toString() : QString(); }
void SetItemKey(QTreeWidgetItem* item, const QString& key) { item->setData(0, kKeyRole, key); }
void SetItemTag(QTreeWidgetItem* item, const QString& tag) { item->setData(0, kTagRole, tag); }

void SetUpListView(QTreeWidget* list) {
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
    QObject::connect(list->header(), &QHeaderView::sectionClicked, list,
                     [list](int column) { list->sortItems(column, Qt::AscendingOrder); });
}

void FillAvailableFluids(int source, QTreeWidget* list, bool includeSpecial) {
    platform::BusyCursor busy;
    list->clear();
    const QStringList databankHeaders = {QStringLiteral("Name"), QStringLiteral("Synonym #1"), QStringLiteral("Synonym #2"),
                                         QStringLiteral("Formula"), QStringLiteral("Structure")};
    const QList<int> databankWidths = {2500, 1500, 1500, 1000, 2000};
    switch (source) {
    case kSourceUnspecified: AddItem(list, {QStringLiteral("Unspecified")}, QStringLiteral("n1")); break;
    case kSourceDatabase: {
        SetColumns(list, {QStringLiteral("Name")}, {6795});
        const int count = std::min<int>(GLOBAL.DatabaseFluidCount, static_cast<int>(fluids::DatabaseFluids.size()) - 1);
        QList<QTreeWidgetItem*> items;
        for (int i = 1; i <= count; ++i) {
            const auto& fluid = fluids::DatabaseFluids[i];
            if (!fluid) continue;
            auto* item = new FluidListItem(QStringList{fluid->Fluidname});
            SetItemKey(item, QStringLiteral("n") + QString::number(items.size() + 1));
            SetItemTag(item, QString::number(fluid->DBSourceNum));
            items << item;
        }
        list->addTopLevelItems(items);
        break;
    }
    case kSourceDatabank:
    case kSourceMixture: {
        SetColumns(list, databankHeaders, databankWidths);
        if (GLOBAL.DatabankAvailable == 1) {
            if (compound::DatabankCompoundCount() == 0) compound::LoadDatabankCompoundList();
            const auto& compounds = compound::DatabankCompounds();
            const int count = std::min<int>(compound::DatabankCompoundCount(), static_cast<int>(compounds.size()) - 1);
            QList<QTreeWidgetItem*> items;
            items.reserve(count);
            for (int n = 1; n <= count; ++n) {
                const auto& c = compounds[n];
                if (c.Name.isEmpty()) continue;
                if (!includeSpecial && n >= kFirstLiquidOnlyCompound && n <= kLastLiquidOnlyCompound) continue;
                auto* item = new FluidListItem(QStringList{c.Name, c.Synonym1, c.Synonym2, c.Formula, c.Structure});
                SetItemKey(item, CompoundKey(n));
                items << item;
            }
            list->addTopLevelItems(items);
        } else {
            AddItem(list, {QStringLiteral("No Databank Fluids Available")}, QString());
        }
        break;
    }
    default: break;
    }
    if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
    if (list->isEnabled() && list->isVisible()) list->setFocus(Qt::OtherFocusReason);
}

bool SearchFluidList(QTreeWidget* list, bool ignoreCase, QWidget* parent) {
    QString text;
    for (;;) {
        shell::NameForm prompt(parent);
        prompt.setWindowTitle(QStringLiteral("Search for Fluid"));
        prompt.setName(QString());
        prompt.exec();
        if (prompt.Cancelled()) return false;
        text = prompt.TXT_Name()->text();
        if (!text.isEmpty()) break;
        platform::ShowMessage(QStringLiteral("Please enter a search text."), GLOBAL.ProgramTitle, platform::Buttons::Ok,
                              platform::Icon::Information);
    }
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    PSU_SearchResultsForm results(parent);
    results.LST_Results->clear();
    int matches = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const QString key = ItemKey(item);
        // The number of the item: its compound number in a Databank list, its position otherwise.
        const int number = key.startsWith(QLatin1String("PX"), Qt::CaseInsensitive) ? fluids::GetFluidKeyNumber(key)
                                                                                      : key.mid(1).toInt();
        auto add = [&](const QString& entry) {
            auto* row = new QListWidgetItem(entry, results.LST_Results);
            row->setData(Qt::UserRole, number);
            ++matches;
        };
        if (item->text(0).contains(text, cs)) {
            add(item->text(0));
            continue;
        }
        for (int j = 1; j < list->columnCount(); ++j)
            if (item->text(j).contains(text, cs)) add(item->text(j) + QStringLiteral(" (") + item->text(0) + QStringLiteral(")"));
    }
    if (matches == 0) {
        platform::ShowMessage(QStringLiteral("Could not find any matches to: ") + text + QStringLiteral("."), GLOBAL.ProgramTitle);
        return false;
    }
    results.exec();
    QListWidgetItem* chosen = results.LST_Results->currentItem();
    if (results.Cancelled || !chosen) return false;
    const int number = chosen->data(Qt::UserRole).toInt();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const QString key = ItemKey(item);
        const bool databank = key.startsWith(QLatin1String("PX"), Qt::CaseInsensitive);
        if (key.compare(databank ? CompoundKey(number) : QStringLiteral("n") + QString::number(number), Qt::CaseInsensitive) == 0) {
            const QSignalBlocker quiet(list);
            list->setCurrentItem(item);
            list->scrollToItem(item);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

void PSU_FluidPropertiesForm::FillAvailableFluidsHere(int source) { FillAvailableFluids(source, LVW_AvailableFluids, true); }

bool PSU_FluidPropertiesForm::RunDatabankVersionCheck() {
    compound::CheckDatabankDataVersion();
    if (GLOBAL.DatabankAvailable != 0) return true;
    platform::ShowMessage(DatabankVersionMessage(GLOBAL.ProgramTitle, GLOBAL.RequiredDatabankVersion, compound::ReadDatabankDataVersion()),
                          GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    return false;
}

void PSU_FluidPropertiesForm::OPT_Database_Click(int index) {
    if (index < kSourceUnspecified || index > kSourceMixture) return;
    if (currentFluidSource_ == kSourceMixture && !loadingModel_) {
        if (index == kSourceMixture) return;
        if (TVW_ProjectFluids->topLevelItemCount() > 0 &&
            platform::ShowMessage(QStringLiteral("If you switch databases the mixture information will be lost. Do you "
                                                 "still want to change databases?"),
                                  GLOBAL.ProgramTitle, platform::Buttons::YesNo, platform::Icon::Question) == platform::AnswerNo) {
            {
                const QSignalBlocker quiet(opt_Database);
                opt_Database->Button(kSourceMixture)->setChecked(true);
            }
            opt_Database->Button(kSourceMixture)->setFocus();
            return;
        }
    }
    ArrangeControlsForSource(index);
    BTN_Add->setEnabled(true);
    BTN_Remove->setEnabled(false);
    BTN_EditMixture->setEnabled(false);
    TXT_Alias->clear();
    LVW_AvailableFluids->setEnabled(true);
    LVW_AvailableFluids->clear();
    ClearTree();
    LBL_TempRange->hide();
    FRM_MixFractionBasis->hide();
    FRM_PropertyAccuracy->hide();

    switch (index) {
    case kSourceUnspecified: {
        FRM_Constant->setEnabled(true);
        ResetPropertyBoxes();
        for (QLineEdit* box : {TXT_Density, TXT_Viscosity, TXT_VaporPressure}) shell::SetTextBoxEnabled(box, true, false, false);
        for (platform::ComboBox* list : {CMB_DensityUnits, CMB_ViscosityUnits, CMB_VaporPressureUnits}) {
            list->setEnabled(true);
            shell::SetBackColour(list, true);
        }
        FillAvailableFluidsHere(kSourceUnspecified);
        AddTreeNode(QStringLiteral("n1"), QStringLiteral("Unspecified"));
        FRM_PropertyAccuracy->setEnabled(false);
        FRM_MixFractionBasis->setEnabled(false);
        auto refill = [](platform::ComboBox* list, void (*fill)(platform::ComboBox*)) {
            const QString shown = list->currentText().trimmed();
            fill(list);
            shell::SelectComboBoxItem(list, shown);
        };
        refill(CMB_DensityUnits, &units::FillDensityUnitList);
        refill(CMB_ViscosityUnits, &units::FillViscosityUnitList);
        refill(CMB_VaporPressureUnits, &units::FillPressureUnitList);
        OPT_Constant->SetValue(0);
        OPT_Constant->Button(2)->setEnabled(false);
        BTN_CreateMixture->setEnabled(false);
        aliases_.AddNewAlias(QStringLiteral("Unspecified"));
        TXT_Alias->setProperty("Tag", QStringLiteral("Unspecified"));
        TXT_Alias->setText(aliases_.LookUp(QStringLiteral("Unspecified")));
        FRM_DatabankPhase->hide();
        FocusIfUsable(TXT_Density);
        break;
    }
    case kSourceDatabase: {
        ResetPropertyBoxes();
        FRM_Constant->setEnabled(false);
        FillAvailableFluidsHere(kSourceDatabase);
        FRM_PropertyAccuracy->setEnabled(false);
        FRM_MixFractionBasis->setEnabled(false);
        BTN_CreateMixture->setEnabled(false);
        FRM_DatabankPhase->hide();
        for (int i = 0; i < LVW_AvailableFluids->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = LVW_AvailableFluids->topLevelItem(i);
            if (item->text(0).compare(QLatin1String("water at 1 atm"), Qt::CaseInsensitive) == 0) {
                LVW_AvailableFluids->setCurrentItem(item);
                LVW_AvailableFluids->scrollToItem(item);
                break;
            }
        }
        break;
    }
    case kSourceDatabank: {
        GLOBAL.DatabankAvailable = 1;
        ResetPropertyBoxes();
        BTN_CreateMixture->setEnabled(false);
        if (!RunDatabankVersionCheck()) {
            ResetPropertyBoxes();
            for (QPushButton* b : {BTN_Add, BTN_CreateMixture, BTN_EditMixture}) b->setEnabled(false);
        }
        FRM_Constant->setEnabled(false);
        FRM_PropertyAccuracy->show();
        FillAvailableFluidsHere(kSourceDatabank);
        FRM_PropertyAccuracy->setEnabled(true);
        FRM_MixFractionBasis->setEnabled(false);
        FRM_DatabankPhase->show();
        if (OPT_Phase->Value() < 0) OPT_Phase->SetValue(fluids::kLiquidPhase);
        break;
    }
    case kSourceMixture: {
        GLOBAL.DatabankAvailable = 1;
        BTN_CreateMixture->setEnabled(true);
        if (!RunDatabankVersionCheck()) {
            BTN_CreateMixture->setEnabled(false);
            BTN_EditMixture->setEnabled(false);
        }
        ResetPropertyBoxes();
        FRM_Constant->setEnabled(false);
        FRM_MixFractionBasis->show();
        FRM_PropertyAccuracy->show();
        BTN_Add->setEnabled(false);
        FRM_PropertyAccuracy->setEnabled(true);
        FRM_MixFractionBasis->setEnabled(true);
        FRM_DatabankPhase->show();
        if (OPT_Phase->Value() < 0) OPT_Phase->SetValue(fluids::kLiquidPhase);
        LVW_AvailableFluids->setEnabled(false);
        FocusIfUsable(BTN_CreateMixture);
        break;
    }
    default: break;
    }
    currentFluidSource_ = index;
    if (!opt_Database->Button(index)->isChecked()) {
        const QSignalBlocker quiet(opt_Database);
        opt_Database->Button(index)->setChecked(true);
    }
}

void PSU_FluidPropertiesForm::LVW_AvailableFluids_Click() {
    const bool empty = TVW_ProjectFluids->topLevelItemCount() == 0;
    switch (SelectedSource()) {
    case kSourceDatabase: BTN_Add->setEnabled(empty); break;
    case kSourceDatabank: BTN_Add->setEnabled(empty && GLOBAL.DatabankAvailable == 1); break;
    default: BTN_Add->setEnabled(false); break;
    }
}

void PSU_FluidPropertiesForm::LVW_AvailableFluids_DblClick() {
    if (BTN_Add->isEnabled()) BTN_Add_Click();
}

void PSU_FluidPropertiesForm::BTN_Search_Click() {
    if (SearchFluidList(LVW_AvailableFluids, true, this)) FocusIfUsable(LVW_AvailableFluids);
}

void PSU_FluidPropertiesForm::OPT_Phase_Click(int index) {
    if (index == fluids::kLiquidPhase && CMB_ViscModel->count() <= 1) FillViscosityModelList(false);
    if (index == fluids::kGasPhase && CMB_ViscModel->count() > 1) FillViscosityModelList(true);
    ClearComputedProperties();
    if (!TXT_Pressure->text().isEmpty()) TXT_Pressure_LostFocus();
}

}  // namespace kaw::pipesizing
