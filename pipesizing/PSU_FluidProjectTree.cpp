// PSU_FluidPropertiesForm: the model tree (one fluid, a Databank mixture with its components as
// children), adding and removing its fluid, the aliases, and the mixture dialog's opening.
#include "pipesizing/PSU_FluidPropertiesForm.h"

#include "pipesizing/PSU_CreateMixtureForm.h"
#include "fluids/FluidDatabases.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"
#include "shell/ui/WindowHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kaw::pipesizing {

using fluids::SystemData;
using shell::GLOBAL;

namespace {
// Both ends of this range count: CheckLiquidOnlyCompound takes the fluid key numbers 600 and 755
// themselves as liquid-only, while 599 and 756 keep the gas phase available.
constexpr int kFirstLiquidOnlyNumber = 600;
constexpr int kLastLiquidOnlyNumber = 755;
}  // namespace

// Every node of the model tree made here is also recorded in treeKeys_ under its upper-case key,
// so "ab1" and "AB1" count as the same fluid. The node itself keeps the key as it was given. A
// null result means the key was already there and nothing was added, so callers have to test it
// before using the node. The tree widget, or the parent item, owns the new item.
QTreeWidgetItem* PSU_FluidPropertiesForm::AddTreeNode(const QString& key, const QString& text, QTreeWidgetItem* parent) {
    const QString upper = key.toUpper();
    if (treeKeys_.contains(upper)) return nullptr;  // keys are unique within the tree
    auto* node = parent ? new QTreeWidgetItem(parent, QStringList{text}) : new QTreeWidgetItem(TVW_ProjectFluids, QStringList{text});
    SetItemKey(node, key);
    treeKeys_.insert(upper, node);
    return node;
}

// Clearing the widget deletes its items, so the key table has to be emptied along with it.
// Otherwise it would hold pointers to deleted nodes, and AddTreeNode would refuse their keys as
// duplicates.
void PSU_FluidPropertiesForm::ClearTree() {
    TVW_ProjectFluids->clear();
    treeKeys_.clear();
}

QTreeWidgetItem* PSU_FluidPropertiesForm::FirstTreeNode() const {
    return TVW_ProjectFluids->topLevelItemCount() > 0 ? TVW_ProjectFluids->topLevelItem(0) : nullptr;
}

bool PSU_FluidPropertiesForm::FluidAlreadyInProject(const QString& name) const {
    // Fluids are counted from 1 and slot 0 is not looked at. The smaller of the two counts wins:
    // with NumberOfFluids at 3 but a vector of 2 slots, the loop ends at 1. An empty vector gives
    // -1 and the loop does not run.
    const int last = std::min<int>(SystemData.NumberOfFluids, static_cast<int>(SystemData.Fluids.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const auto& fluid = SystemData.Fluids[i];
        // A null slot, or an entry with no components, does not reserve its name. Names are
        // compared without regard to case.
        if (fluid && fluid->CPNumFluidsInMixture() >= 1 && fluid->Fluidname.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// This is a test with a side effect: it also sets up the phase options. A liquid-only compound
// moves the choice to Liquid (index 0) and locks Gas (index 1); in the other case Gas is unlocked
// again. The answer can be true just for the Databank source with exactly one top-level fluid, so
// with a mixture it is false. The caller must have put the fluid into the tree first.
bool PSU_FluidPropertiesForm::CheckLiquidOnlyCompound() {
    bool liquidOnly = false;
    if (SelectedSource() == kSourceDatabank && TVW_ProjectFluids->topLevelItemCount() == 1) {
        const int number = fluids::GetFluidKeyNumber(ItemKey(TVW_ProjectFluids->topLevelItem(0)));
        liquidOnly = number >= kFirstLiquidOnlyNumber && number <= kLastLiquidOnlyNumber;
    }
    if (liquidOnly) {
        OPT_Phase->SetValue(0);
        OPT_Phase->Button(1)->setEnabled(false);
    } else {
        OPT_Phase->Button(1)->setEnabled(true);
    }
    return liquidOnly;
}

// ---------------------------------------------------------------------------------------------
// Adding, clicking, removing

void PSU_FluidPropertiesForm::BTN_Add_Click() {
    // The flow is: copy the chosen list entry into the tree, open the property boxes for the
    // source, read the fluid's data into currentFluid_, then show its variable, range and alias.
    // The later steps read the tree and currentFluid_, so they can't be moved ahead of the steps
    // that fill them.
    mixturePassed_ = false;
    QTreeWidgetItem* selected = LVW_AvailableFluids->currentItem();
    if (!selected) return;
    const int source = SelectedSource();
    if (source == kSourceDatabase) {
        QTreeWidgetItem* node = AddTreeNode(ItemKey(selected), selected->text(0));
        if (node) {
            SetItemTag(node, ItemTag(selected));
            aliases_.AddNewAlias(node->text(0));
        }
        LVW_AvailableFluids->clearSelection();
        shell::SetBackColour(TXT_Temperature, true);
    } else if (source == kSourceDatabank) {
        if (ItemKey(selected).isEmpty()) return;  // the placeholder of unavailable data
        QTreeWidgetItem* node = AddTreeNode(ItemKey(selected), selected->text(0).trimmed());
        if (!node) {
            platform::Beep();
            platform::ShowMessage(QStringLiteral("This fluid has already been added to the project."), GLOBAL.ProgramTitle,
                                  platform::Buttons::Ok, platform::Icon::Information);
        } else {
            TVW_ProjectFluids->setCurrentItem(node);
            TVW_ProjectFluids->scrollToItem(node);
            aliases_.AddNewAlias(node->text(0));
        }
    } else {
        return;
    }
    // This comes after the node has been added because it asks CheckLiquidOnlyCompound, which
    // reads the key from the tree. It also empties the temperature and pressure boxes.
    EnablePropertyBoxesForSource();
    int16_t status = 0;
    fluids::GetDatabaseFluid(FirstTreeNode()->text(0), *currentFluid_, 0, status);
    if (status != 0) {
        platform::SetDefaultPointer();
        platform::Beep();
        platform::ShowMessage(QStringLiteral("Could not find custom fluid '") + currentFluid_->Fluidname +
                                  QStringLiteral("' in user database."),
                              GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        // "None" marks the current fluid as not chosen, the same mark that RemoveFluid leaves for
        // a database fluid.
        currentFluid_->Fluidname = QStringLiteral("None");
        OPT_Constant->SetValue(0);
        return;
    }
    ShowIndependentVariable();
    // The unit is chosen after ShowIndependentVariable because that call refills the list. For a
    // fluid described by solids concentration the list holds just "Percent", so the index test
    // keeps the selection as it is.
    const int f = shell::FindComboBoxItem(CMB_TemperatureUnits, QStringLiteral("deg. F"));
    if (f >= 0) CMB_TemperatureUnits->SetListIndex(f);
    if (source == kSourceDatabase)
        ShowTemperatureRange();
    else if (CheckLiquidOnlyCompound())
        DatabankTemperatureLimits();
    // Setting the current item in code does not raise the tree's itemClicked signal, so the click
    // handler is called by hand to bring the buttons and the alias box up to date.
    TVW_ProjectFluids->setCurrentItem(FirstTreeNode());
    TVW_ProjectFluids_NodeClick(FirstTreeNode());
    // The focus goes to the first value the user has to enter: pressure for a Databank fluid that
    // needs one, otherwise temperature.
    if (source == kSourceDatabase)
        FocusIfUsable(TXT_Temperature);
    else if (!CheckLiquidOnlyCompound() && TXT_Pressure->isEnabled() && TXT_Pressure->isVisible())
        FocusIfUsable(TXT_Pressure);
    else
        FocusIfUsable(TXT_Temperature);
    // The model takes one fluid here, so adding stays off until BTN_Remove_Click turns it on
    // again.
    BTN_Add->setEnabled(false);
}

void PSU_FluidPropertiesForm::TVW_ProjectFluids_NodeClick(QTreeWidgetItem* node) {
    if (!node) return;
    // Only a top-level node can be removed by the button; a component of a mixture has a parent
    // and leaves it disabled.
    BTN_Remove->setEnabled(SelectedSource() != kSourceUnspecified && !node->parent());
    BTN_EditMixture->setEnabled(fluids::GetFluidKeyType(ItemKey(node)) == kMixtureKey);
    const bool mixture = node->text(0).contains(QLatin1String("(mixture)"), Qt::CaseInsensitive);
    for (QWidget* w : std::initializer_list<QWidget*>{TXT_Alias, LBL_Alias, BTN_ResetAlias}) w->setEnabled(!mixture);
    const QString tag = mixture ? QString() : shell::TextBeforeParenthesis(node->text(0));
    // The tag must change before the text. Setting the text raises textChanged, and
    // TXT_Alias_Change stores the text under the name in the tag; in the reverse order the new
    // fluid's alias would be written to the fluid shown before.
    TXT_Alias->setProperty("Tag", tag);
    TXT_Alias->setText(mixture ? QString() : aliases_.LookUp(tag));
}

void PSU_FluidPropertiesForm::TXT_Alias_Change() {
    aliases_.Set(TXT_Alias->property("Tag").toString(), TXT_Alias->text());
}

void PSU_FluidPropertiesForm::BTN_ResetAlias_Click() {
    if (!TXT_Alias->isEnabled()) return;
    const QString name = TXT_Alias->property("Tag").toString();
    TXT_Alias->setText(name);
    // Setting the text above reaches the alias table through TXT_Alias_Change, but not when the
    // box already shows the name, since Qt then sends no signal. This call stores it in both
    // cases.
    aliases_.Set(name, name);
}

void PSU_FluidPropertiesForm::BTN_Remove_Click() {
    QTreeWidgetItem* node = TVW_ProjectFluids->currentItem();
    if (!node) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("No fluid is selected. Cannot remove."), GLOBAL.ProgramTitle, platform::Buttons::Ok,
                              platform::Icon::Information);
        return;
    }
    if (platform::ShowMessage(QStringLiteral("Delete ") + node->text(0) + QStringLiteral(" from model?"), GLOBAL.ProgramTitle,
                              platform::Buttons::OkCancel, platform::Icon::Question) == platform::AnswerCancel)
        return;
    RemoveFluid();
    const int source = SelectedSource();
    // The buttons are set after the removal because the mixture button depends on the tree being
    // empty. ResetPropertyBoxes then drops the values that belonged to the removed fluid.
    BTN_CreateMixture->setEnabled(TVW_ProjectFluids->topLevelItemCount() == 0 && source == kSourceMixture);
    BTN_Remove->setEnabled(false);
    BTN_Add->setEnabled(source == kSourceDatabase || source == kSourceDatabank);
    shell::SetFrameEnabled(this, FRM_Constant, false, false, true);
    ResetPropertyBoxes();
}

// This removes without asking; the question is put by BTN_Remove_Click. It works on the current
// item, and with nothing selected it does nothing.
void PSU_FluidPropertiesForm::RemoveFluid() {
    QTreeWidgetItem* node = TVW_ProjectFluids->currentItem();
    if (!node) return;
    if (node->parent()) node = node->parent();  // a component goes with its mixture
    // Deleting a tree item takes it out of its parent, so child 0 is a new item on each pass and
    // the loop ends when none are left. The alias and the key are removed first because both are
    // read from the item.
    while (node->childCount() > 0) {
        QTreeWidgetItem* child = node->child(0);
        aliases_.Remove(child->text(0));
        treeKeys_.remove(ItemKey(child).toUpper());
        delete child;
    }
    aliases_.Remove(node->text(0));
    TXT_Alias->clear();
    treeKeys_.remove(ItemKey(node).toUpper());
    delete node;
    if (TVW_ProjectFluids->topLevelItemCount() == 0) {
        BTN_Remove->setEnabled(false);
        BTN_EditMixture->setEnabled(false);
    }
    if (SelectedSource() == kSourceDatabase && currentFluid_) currentFluid_->Fluidname = QStringLiteral("None");
    LBL_TempRange->hide();
}

// ---------------------------------------------------------------------------------------------
// Mixtures

void PSU_FluidPropertiesForm::PrepareMixtureDialog(PSU_CreateMixtureForm& dialog) {
    // The name offered is one that FluidAlreadyInProject does not find in the model.
    // BTN_EditMixture_Click overwrites it with the name of the mixture being edited.
    dialog.TXT_NewMixtureName->setText(NextNewMixtureName([this](const QString& n) { return FluidAlreadyInProject(n); }));
    FillAvailableFluids(kSourceDatabank, dialog.LVW_AvailableFluids, false);
    // Index 1 is mass and index 2 is mole, as BuildFluidTab lays the options out. With neither
    // chosen the dialog keeps its own captions.
    switch (shell::GetSelectedOptionIndex(*OPT_MixtureFraction)) {
    case 1:
        dialog.GRD_Data->SetText(0, 2, QStringLiteral("Mass\r\nFraction (%)"));
        dialog.LBL_Fraction->setText(QStringLiteral("Mass &Fraction"));
        break;
    case 2:
        dialog.GRD_Data->SetText(0, 2, QStringLiteral("Mole\r\nFraction (%)"));
        dialog.LBL_Fraction->setText(QStringLiteral("Mole &Fraction"));
        break;
    default: break;
    }
}

// Both mixture buttons end here, whether their dialog was confirmed or cancelled, so an empty tree
// has to be allowed for.
void PSU_FluidPropertiesForm::AfterMixtureDialog() {
    if (FirstTreeNode()) {
        TVW_ProjectFluids->setCurrentItem(FirstTreeNode());
        TVW_ProjectFluids_NodeClick(FirstTreeNode());
        FocusIfUsable(TXT_Pressure);
    }
    mixturePassed_ = false;
    platform::SetDefaultPointer();
}

void PSU_FluidPropertiesForm::BTN_CreateMixture_Click() {
    {
        PSU_CreateMixtureForm dialog(this);
        dialog.setWindowTitle(QStringLiteral("Create Mixture"));
        PrepareMixtureDialog(dialog);
        platform::SetDefaultPointer();
        dialog.exec();
    }
    // The dialog's result is not looked at: a mixture was made if the tree now holds a node. The
    // property boxes open only then, and creating a second mixture is blocked.
    if (TVW_ProjectFluids->topLevelItemCount() == 0) {
        BTN_CreateMixture->setEnabled(true);
    } else {
        EnablePropertyBoxesForSource();
        BTN_CreateMixture->setEnabled(false);
        BTN_Calculate->setEnabled(true);
    }
    AfterMixtureDialog();
}

void PSU_FluidPropertiesForm::BTN_EditMixture_Click() {
    QTreeWidgetItem* node = TVW_ProjectFluids->currentItem();
    // A component of the mixture can be the current node too; its key is of another type, so
    // editing starts just from the mixture's own node.
    if (!node || fluids::GetFluidKeyType(ItemKey(node)) != kMixtureKey) return;
    {
        PSU_CreateMixtureForm dialog(this);
        dialog.setWindowTitle(QStringLiteral("Edit Mixture"));
        PrepareMixtureDialog(dialog);
        // The mode and the name are in place before SetupEditMixtures runs, and all of it comes
        // before exec, which does not return until the dialog closes.
        dialog.EditMode = true;
        dialog.TXT_NewMixtureName->setText(shell::TextBeforeParenthesis(node->text(0)));
        dialog.SetupEditMixtures();
        dialog.exec();
    }
    AfterMixtureDialog();
    if (FirstTreeNode()) TXT_Pressure_LostFocus();
}

void PSU_FluidPropertiesForm::OPT_MixtureFraction_Click(int) {
    mixturePassed_ = false;
    // A new fraction basis changes the computed values, so they are worked out again, but only
    // when both pressure and temperature have been entered.
    if (!TXT_Pressure->text().isEmpty() && !TXT_Temperature->text().isEmpty()) CalculateDatabankProperties();
}

// The tree is built from the model's fluid: a compound number of 1 or more gives a single node,
// anything else a mixture with its components below it. The tree is not cleared here; if the key
// is already present, AddTreeNode returns null and the method stops without touching aliases or
// selection.
void PSU_FluidPropertiesForm::BuildProjectFluidTree() {
    const fluids::CFluid& fluid = *currentFluid_;
    if (fluid.Fluidname.isEmpty()) return;
    if (fluid.CPFluid_IR >= 1) {
        if (!AddTreeNode(CompoundKey(fluid.CPFluid_IR), fluid.Fluidname)) return;
        aliases_.AddNewAlias(fluid.Fluidname);
        aliases_.Set(fluid.Fluidname, fluid.FluidNameAlias);
    } else {
        QTreeWidgetItem* mixture = AddTreeNode(BuildFluidKey(kMixtureKey, fluid.CPMixtureNumber), MixtureNodeText(fluid.Fluidname));
        if (!mixture) return;
        aliases_.AddNewAlias(fluid.Fluidname);
        // The name is registered first and the alias stored with the fluid is then put over it, so
        // a name the user gave earlier comes back.
        aliases_.Set(fluid.Fluidname, fluid.FluidNameAlias);
        for (int i = 1; i <= fluid.CPNumFluidsInMixture(); ++i) {
            const auto item = fluid.CPMixture(i);
            QTreeWidgetItem* child = AddTreeNode(ComponentKey(fluid.CPMixtureNumber, item->Fluid_IR),
                                                 ComponentNodeText(item->Fluidname, item->MixtureFraction), mixture);
            // A component whose key is already in the tree gets no second node, and its alias is
            // not entered again.
            if (!child) continue;
            aliases_.AddNewAlias(item->Fluidname);
            aliases_.Set(item->Fluidname, item->FluidNameAlias);
            // The node's tag holds the fraction as plain text, apart from the caption, which shows
            // it together with the name.
            SetItemTag(child, shell::SingleToText(item->MixtureFraction));
        }
        mixture->setExpanded(true);
    }
    if (FirstTreeNode()) {
        TVW_ProjectFluids->setCurrentItem(FirstTreeNode());
        TVW_ProjectFluids_NodeClick(FirstTreeNode());
        FocusIfUsable(TXT_Temperature);
    }
}

}  // namespace kaw::pipesizing
