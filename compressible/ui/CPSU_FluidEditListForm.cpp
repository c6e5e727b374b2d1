/*
 * Shows the fluid database window, where a user browses the compressible fluids and adds, changes,
 * renames or deletes their own. Selecting a row looks the fluid up, keeps the record in
 * currentFluid_ and refills the property list, the graph choices and the temperature units from
 * it. Each edit first writes to the database and touches the CompressibleFluids array and the list
 * box only when that succeeds, so those two have to change together. The source number stored with
 * each row decides what may be edited: 0 is editable, higher values are read-only.
 */
#include "compressible/ui/CPSU_FluidEditListForm.h"

#include "compressible/FluidEditing.h"
#include "compressible/ui/CPSU_FluidAddForm.h"
#include "fluids/SystemData.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/TextHelpers.h"
#include "shell/ui/NameDialog.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ui/UnitListFill.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace kaw::compressible {

using fluids::CompressibleFluidRecord;
using fluids::CompressibleFluids;
using fluids::NumberOfCompressibleFluids;
using platform::ComboBox;
using platform::ListBox;
using shell::GLOBAL;

namespace {

constexpr const char* kNoFluidSelected = "No Fluid is currently selected.";
// Used for both changing the data and renaming; deleting has its own text.
constexpr const char* kCannotChange = "Data for this fluid cannot be changed because it is in a read-only file.";
constexpr const char* kCannotDelete = "This fluid cannot be deleted because it is in a read-only file.";

void Inform(const char* text) {
    platform::ShowMessage(QString::fromLatin1(text), GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Information);
}

// Qt makes push buttons in a dialog auto-default, so the focused one would take over Enter.
// Turning that off leaves Enter to the button named by SetDefaultButton.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

ComboBox* DropDown(QWidget* parent, const char* name) {
    auto* c = new ComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Labels draw with the WindowText role and list widgets with Text. Setting both lets one helper
// colour either kind of control.
void SetTextColour(QWidget* w, Qt::GlobalColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace

// ListFluids reads the check box and fills the list box, so it can run only after BuildControls
// has created them.
CPSU_FluidEditListForm::CPSU_FluidEditListForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("CPSU_FluidEditListForm"));
    setWindowTitle(QStringLiteral("Fluid Database"));
    BuildControls();
    shell::CenterForm(this);
    shell::TrimSystemMenu(this);
    ListFluids();
    platform::SetDefaultPointer();
}

CPSU_FluidEditListForm::~CPSU_FluidEditListForm() = default;

void CPSU_FluidEditListForm::BuildControls() {
    LBL_Fluid = Label(this, "LBL_Fluid", "&Fluid:");
    CHK_Include = new QCheckBox(QStringLiteral("Show Fluids Provided by QVX KAW"), this);
    CHK_Include->setObjectName(QStringLiteral("CHK_Include"));
    CHK_Include->setChecked(true);
    LST_Fluid = new ListBox(this);
    LST_Fluid->setObjectName(QStringLiteral("LST_Fluid"));
    // Rows stand in sorted order, not in the order of CompressibleFluids. A row number is
    // therefore no index into that array, and code that needs both goes through the fluid's name.
    LST_Fluid->SetSorted(true);
    LST_Fluid->setMinimumSize(280, 110);
    LBL_Fluid->setBuddy(LST_Fluid);
    BTN_Close = Button(this, "BTN_Close", "C&lose");
    SetDefaultButton(BTN_Close);  // Enter and Escape press Close
    SetCancelButton(BTN_Close);
    BTN_Help = Button(this, "BTN_Help", "&Help");
    BTN_AddFluid = Button(this, "BTN_AddFluid", "&Add New Fluid...");
    BTN_ChangeFluidConstants = Button(this, "BTN_ChangeFluidConstants", " &Change Fluid Data...");
    BTN_ChangeFluidName = Button(this, "BTN_ChangeFluidName", "C&hange Fluid Name...");
    BTN_DeleteFluid = Button(this, "BTN_DeleteFluid", "&Delete Selected Fluid");
    LBL_Properties = Label(this, "LBL_Properties", "Properties:");
    LBL_ReadOnly = Label(this, "LBL_ReadOnly", "Read Only");
    SetTextColour(LBL_ReadOnly, Qt::darkRed);
    // Hidden until a selection asks for it; LST_Fluid_Click switches it for each fluid found.
    LBL_ReadOnly->hide();
    LST_Properties = new QListWidget(this);
    LST_Properties->setObjectName(QStringLiteral("LST_Properties"));
    SetTextColour(LST_Properties, Qt::darkBlue);
    LST_Properties->setMinimumSize(430, 120);
    LBL_GraphHeader = Label(this, "LBL_GraphHeader", "Graph Parameters:");
    CMB_Graph = DropDown(this, "CMB_Graph");
    CMB_Graph->setMinimumContentsLength(22);
    CMB_Units = DropDown(this, "CMB_Units");
    CMB_Units->setMinimumContentsLength(10);
    Label1 = Label(this, "Label1", "Temperature Units:");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CMB_TemperatureUnits = DropDown(this, "CMB_TemperatureUnits");
    CMB_TemperatureUnits->setMinimumContentsLength(10);
    BTN_Graph = Button(this, "BTN_Graph", "Show &Graph...");

    auto* grid = new QGridLayout(this);
    auto* listHead = new QHBoxLayout;
    listHead->addWidget(LBL_Fluid);
    listHead->addWidget(CHK_Include);
    listHead->addStretch(1);
    grid->addLayout(listHead, 0, 0);
    grid->addWidget(LST_Fluid, 1, 0, 4, 1);
    auto* closeHelp = new QHBoxLayout;
    closeHelp->addWidget(BTN_Close);
    closeHelp->addWidget(BTN_Help);
    grid->addLayout(closeHelp, 0, 1);
    grid->addWidget(BTN_AddFluid, 1, 1);
    grid->addWidget(BTN_ChangeFluidConstants, 2, 1);
    grid->addWidget(BTN_ChangeFluidName, 3, 1);
    grid->addWidget(BTN_DeleteFluid, 4, 1);
    auto* propertiesHead = new QHBoxLayout;
    propertiesHead->addWidget(LBL_Properties);
    propertiesHead->addWidget(LBL_ReadOnly);
    propertiesHead->addStretch(1);
    grid->addLayout(propertiesHead, 5, 0, 1, 2);
    grid->addWidget(LST_Properties, 6, 0, 1, 2);
    grid->addWidget(LBL_GraphHeader, 7, 0, 1, 2);
    auto* graph = new QGridLayout;
    graph->addWidget(CMB_Graph, 0, 0);
    graph->addWidget(CMB_Units, 0, 1);
    graph->addWidget(Label1, 1, 0);
    graph->addWidget(CMB_TemperatureUnits, 1, 1);
    graph->addWidget(BTN_Graph, 0, 2, 2, 1, Qt::AlignVCenter);
    grid->addLayout(graph, 8, 0, 1, 2);
    // The window takes the layout's size hint and cannot be resized, so the minimum sizes given to
    // the lists and drop-downs settle how large it is.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    const QList<QWidget*> order{BTN_Close,   BTN_Help,  BTN_AddFluid, BTN_ChangeFluidConstants, BTN_ChangeFluidName,
                                BTN_DeleteFluid, CHK_Include, LST_Fluid, LST_Properties,      CMB_Graph,
                                CMB_Units,   CMB_TemperatureUnits, BTN_Graph};
    // Links each control to the one before it, 13 controls giving 12 links. Without this, Tab
    // would follow the order of creation, which starts with the check box and the fluid list.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(CHK_Include, &QCheckBox::clicked, this, [this] { CHK_Include_Click(); });
    connect(LST_Fluid, &ListBox::Click, this, [this] { LST_Fluid_Click(); });
    connect(BTN_Close, &QPushButton::clicked, this, [this] { BTN_Close_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });
    connect(BTN_AddFluid, &QPushButton::clicked, this, [this] { BTN_AddFluid_Click(); });
    connect(BTN_ChangeFluidConstants, &QPushButton::clicked, this, [this] { BTN_ChangeFluidConstants_Click(); });
    connect(BTN_ChangeFluidName, &QPushButton::clicked, this, [this] { BTN_ChangeFluidName_Click(); });
    connect(BTN_DeleteFluid, &QPushButton::clicked, this, [this] { BTN_DeleteFluid_Click(); });
    connect(BTN_Graph, &QPushButton::clicked, this, [this] { BTN_Graph_Click(); });
    connect(CMB_Graph, &ComboBox::Click, this, [this] { CMB_Graph_Click(); });
}

// ---------------------------------------------------------------------------------------------
// The fluid list and the property listing

void CPSU_FluidEditListForm::ListFluids() {
    const bool builtIn = CHK_Include->isChecked();
    LST_Fluid->Clear();
    for (int i = 1; i <= NumberOfCompressibleFluids && i < int(CompressibleFluids.size()); ++i) {
        const fluids::CompressibleFluidListEntry& e = CompressibleFluids[i];
        // With the box cleared, a fluid of source 2 is left out while those of source 0 and 1
        // still appear. Source 1 is thus read-only yet not hidden.
        if (e.Source > 1 && !builtIn) continue;
        // AddItem returns the row where the sorted list placed the name, and the source is
        // attached to that row. SelectedSource and LST_Fluid_Click read it back from there.
        LST_Fluid->SetItemData(LST_Fluid->AddItem(e.Name), e.Source);
    }
}

void CPSU_FluidEditListForm::CHK_Include_Click() {
    platform::BusyCursor busy;
    ListFluids();
}

// Returns -1 when nothing is selected, which stays distinct from 0, the source of an editable
// fluid.
int CPSU_FluidEditListForm::SelectedSource() const {
    const int row = LST_Fluid->ListIndex();
    return row < 0 ? -1 : LST_Fluid->ItemData(row);
}

// Refreshes everything that depends on the selected fluid. ListStoredFluid also calls it directly
// to show a record that was just stored.
void CPSU_FluidEditListForm::LST_Fluid_Click() {
    const int row = LST_Fluid->ListIndex();
    if (row < 0) return;
    {
        // The braces end the guard's lifetime right after the clear, so it does not reach the code
        // below. The same pattern surrounds the refill.
        ComboBox::FillGuard guard(*CMB_Graph);
        CMB_Graph->clear();
    }
    const QString name = LST_Fluid->ItemText(row);
    const int source = LST_Fluid->ItemData(row);
    // A fresh record: a look-up that reads the name alone (the steam library) keeps no fields
    // of the fluid shown before.
    CompressibleFluidRecord found;
    const bool ok = fluids::FindCompressibleFluid(name, found, source);
    LST_Properties->clear();
    if (!ok) {
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("Could not find fluid in database."), GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    currentFluid_ = found;
    // Only source 0 is editable. The three editing buttons are disabled for the rest, and
    // GuardEditable tests the source again when one is pressed.
    const bool readOnly = source > 0;
    LBL_ReadOnly->setVisible(readOnly);
    for (QPushButton* b : {BTN_DeleteFluid, BTN_ChangeFluidConstants, BTN_ChangeFluidName}) b->setEnabled(!readOnly);

    // The steam library is recognised by name, ignoring case, and is listed from its name alone;
    // other fluids are listed from the fields of the record.
    const bool steam = found.Name.compare(QLatin1String(fluids::kSteamLibraryName), Qt::CaseInsensitive) == 0;
    const PropertyListing listing = steam ? ListSteamLibrary(found.Name) : ListFluidProperties(found);
    LST_Properties->addItems(listing.lines);
    {
        ComboBox::FillGuard guard(*CMB_Graph);
        for (const GraphChoice& c : listing.graphChoices) CMB_Graph->addItem(c.text, c.curve);
    }
    units::FillTemperatureUnitList(CMB_TemperatureUnits);
    // SelectComboText works on plain strings and an index, so the item texts are copied out first.
    // The index goes back to the box only on a match; otherwise the selection left by the fill
    // stays.
    QStringList temperatures;
    for (int i = 0; i < CMB_TemperatureUnits->count(); ++i) temperatures << CMB_TemperatureUnits->itemText(i);
    int index = CMB_TemperatureUnits->currentIndex();
    if (fluids::SelectComboText(temperatures, index, found.TemperatureUnits)) CMB_TemperatureUnits->SetListIndex(index);
    // Comes last so that the click handler finds currentFluid_ and the temperature units already
    // set. A listing without graph choices has no item 0 to select.
    if (CMB_Graph->count() > 0) CMB_Graph->SelectAndClick(0);
}

// ---------------------------------------------------------------------------------------------
// Storing

void CPSU_FluidEditListForm::ListStoredFluid(const CompressibleFluidRecord& record) {
    // Cuts the array to the counted entries so that the new one lands directly behind them. With 4
    // fluids the size becomes 5, the new entry gets index 5, and the count then rises to 5.
    CompressibleFluids.resize(NumberOfCompressibleFluids + 1);
    CompressibleFluids.push_back({record.Name, 0, 0});
    ++NumberOfCompressibleFluids;
    LST_Fluid->SetItemData(LST_Fluid->AddItem(record.Name), 0);
    const int at = shell::FindListItem(LST_Fluid, record.Name);
    if (at < 0) return;
    // When the row is already current, the selection does not change, so the handler is called
    // directly to show the new data.
    if (LST_Fluid->ListIndex() == at)
        LST_Fluid_Click();
    else
        LST_Fluid->SetListIndex(at);
}

// Drops the selected fluid from the array and the list box, and leaves the database alone. It
// works on the current row, so the selection must still be on the fluid in question. If the array
// lacks the name, both stay unchanged.
void CPSU_FluidEditListForm::RemoveSelectedFluidFromLists() {
    const int row = LST_Fluid->ListIndex();
    if (row < 0) return;
    const QString name = LST_Fluid->ItemText(row);
    int found = 0;
    for (int i = 1; i <= NumberOfCompressibleFluids && i < int(CompressibleFluids.size()); ++i)
        if (CompressibleFluids[i].Name == name) {
            found = i;
            break;
        }
    if (found == 0) return;
    // The last entry fills the gap. Deleting fluid 2 of 5 copies entry 5 to index 2, lowers the
    // count to 4 and leaves a size of 5. The changed order does no harm because the list box sorts
    // by itself.
    CompressibleFluids[found] = CompressibleFluids[NumberOfCompressibleFluids];
    --NumberOfCompressibleFluids;
    CompressibleFluids.resize(NumberOfCompressibleFluids + 1);
    LST_Fluid->RemoveItem(row);
    LST_Properties->clear();
}

// The selected row supplies the name to replace, while the record may carry a new one, so this
// serves both changed data and a rename. A failed write returns before the lists are touched.
void CPSU_FluidEditListForm::ReplaceSelectedFluid(const CompressibleFluidRecord& record) {
    const int row = LST_Fluid->ListIndex();
    if (row < 0) return;
    platform::BusyCursor busy;
    if (!fluids::ReplaceCompressibleFluidInDatabase(LST_Fluid->ItemText(row), record)) return;
    // The old entry goes first. With an unchanged name, adding first would leave two equal names,
    // and the search in ListStoredFluid could stop at the old row.
    RemoveSelectedFluidFromLists();
    ListStoredFluid(record);
}

// Gate for change, rename and delete: source -1 reports that nothing is selected, 1 or more shows
// the caller's message, and only 0 returns true. After true, the callers rely on a valid current
// row.
bool CPSU_FluidEditListForm::GuardEditable(const char* readOnlyMessage) {
    const int source = SelectedSource();
    if (source < 0) {
        Inform(kNoFluidSelected);
        return false;
    }
    if (source >= 1) {
        Inform(readOnlyMessage);
        return false;
    }
    return true;
}

void CPSU_FluidEditListForm::BTN_AddFluid_Click() {
    // Preset to cancelled, so only an OK that sets 0 leads to storing. The dialog object must
    // outlive exec, since RecordFromDialog reads its controls afterwards.
    GLOBAL.CancelFlag = -1;
    platform::BusyCursor busy;
    auto dialog = std::make_unique<CPSU_FluidAddForm>(this);
    // One empty raw-data reference for each of the ten enthalpy rows, so that entry r - 1 exists
    // for every row of a new fluid. In change mode LoadFluidIntoDialog provides them.
    dialog->LST_EnthalpyRawDataFileNames = QStringList(10, QString());
    dialog->exec();
    if (GLOBAL.CancelFlag != 0) return;
    // A new fluid starts from the editor's default model codes, not those of the fluid browsed.
    const CompressibleFluidRecord record = RecordFromDialog(*dialog, NewFluidRecord());
    if (!fluids::AddCompressibleFluidToDatabase(record)) {
        // The list was read again from the files: show exactly what they hold.
        ListFluids();
        return;
    }
    currentFluid_ = record;
    ListStoredFluid(record);
}

void CPSU_FluidEditListForm::BTN_ChangeFluidConstants_Click() {
    if (GuardEditable(kCannotChange)) {
        GLOBAL.CancelFlag = -1;
        auto dialog = std::make_unique<CPSU_FluidAddForm>(this);
        dialog->setWindowTitle(QString::fromLatin1(kChangeFluidDataCaption));
        LoadFluidIntoDialog(currentFluid_, *dialog);
        dialog->exec();
        // currentFluid_ is the base, so the fields the dialog does not show survive the change.
        if (GLOBAL.CancelFlag == 0) ReplaceSelectedFluid(RecordFromDialog(*dialog, currentFluid_));
        platform::SetDefaultPointer();
    }
    BTN_Close->setFocus(Qt::OtherFocusReason);
}

void CPSU_FluidEditListForm::BTN_ChangeFluidName_Click() {
    if (!GuardEditable(kCannotChange)) return;
    const QString selected = LST_Fluid->ItemText(LST_Fluid->ListIndex());
    auto dialog = std::make_unique<shell::NameForm>(this);
    dialog->setWindowTitle(QStringLiteral("Custom Fluid Name"));
    dialog->setName(selected);
    dialog->exec();
    // Both answers are copied out because the reset below destroys the dialog.
    const QString typed = dialog->TXT_Name()->text();
    const bool cancelled = dialog->Cancelled();
    dialog.reset();
    // The unchanged name has to leave here, since it is itself in the fluid list and would
    // otherwise be reported as already used.
    if (typed == selected) return;
    if (fluids::IsFluidNameInList(typed, CompressibleFluids, NumberOfCompressibleFluids)) {
        platform::ShowMessage(QStringLiteral("That name is already being used for a fluid."), GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    if (typed.isEmpty() || cancelled) return;
    // Copies the whole record and changes only its name. Renaming "A" to "B" makes
    // ReplaceSelectedFluid look up "A" from the list row and store the record named "B".
    CompressibleFluidRecord renamed = currentFluid_;
    renamed.Name = shell::ReplaceDelimitersWithSpaces(typed);
    ReplaceSelectedFluid(renamed);
    platform::SetDefaultPointer();
}

void CPSU_FluidEditListForm::BTN_DeleteFluid_Click() {
    if (!GuardEditable(kCannotDelete)) return;
    // Taken before the deletion, while the row still exists; the question and the database call
    // both use it.
    const QString name = LST_Fluid->ItemText(LST_Fluid->ListIndex());
    const int answer = platform::ShowMessage(
        "Deleting Fluid '" + name + "' will remove from the user data file" +
            " all data on this fluid. Are sure you want to delete this fluid?",
        GLOBAL.MessageTitle, platform::Buttons::OkCancel, platform::Icon::Question);
    if (answer != platform::AnswerOk) {
        BTN_Close->setFocus(Qt::OtherFocusReason);
        return;
    }
    platform::BusyCursor busy;
    // The file first: a delete that could not be written (reported there) leaves the fluid listed.
    if (fluids::DeleteCompressibleFluid(name)) RemoveSelectedFluidFromLists();
}

// ---------------------------------------------------------------------------------------------
// Help and closing

void CPSU_FluidEditListForm::BTN_Help_Click() {
    shell::ShowHelpTopic(420);
    BTN_Close->setFocus(Qt::OtherFocusReason);
}

void CPSU_FluidEditListForm::BTN_Close_Click() { QDialog::accept(); }

// Escape and the close box take the same path as the Close button, so the dialog ends as accepted
// however it is closed.
void CPSU_FluidEditListForm::reject() { BTN_Close_Click(); }

// Runs the window modally. It lives on the stack, so the window and its controls are gone when
// this returns.
void ShowFluidDatabase(QWidget* parent) {
    platform::BusyCursor busy;  // the window puts the normal pointer back once it has loaded
    CPSU_FluidEditListForm window(parent);
    window.exec();
}

}  // namespace kaw::compressible
