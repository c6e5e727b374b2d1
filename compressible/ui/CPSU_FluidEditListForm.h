#pragma once
// CPSU_FluidEditListForm, "Fluid Database": the editor of the compressible tool's custom fluids.
// It lists the fluids of CompressibleFluids (user, network and built-in files; the built-in ones
// while CHK_Include is ticked), shows the stored data of the selected one, and adds, changes,
// renames and deletes fluids of the user file; fluids of the other two files are read-only.
// Each LST_Fluid item carries its fluid's source (0 user, 1 network, 2 built-in) as item data.
//
// Every edit goes to the user file in one atomic rewrite before the lists change, so a write that
// fails leaves the file, CompressibleFluids and the window as they were. The compressible window
// shows this window modally and refills its fluid list from CompressibleFluids when it closes.
//   CPSU_FluidEditListForm.cpp   the window, the listing, add, change, rename and delete
//   CPSU_FluidGraphs.cpp         the property graphs of the window and of the fluid dialog
#include "fluids/CompressibleFluids.h"
#include "platform/Dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kaw::platform {
class ComboBox;
class ListBox;
}  // namespace kaw::platform

namespace kaw::compressible {

class CPSU_FluidEditListForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit CPSU_FluidEditListForm(QWidget* parent = nullptr);  // Form_Load
    ~CPSU_FluidEditListForm() override;

    void ListFluids();
    void CHK_Include_Click();
    void LST_Fluid_Click();
    void BTN_AddFluid_Click();
    void BTN_ChangeFluidConstants_Click();
    void BTN_ChangeFluidName_Click();
    void BTN_DeleteFluid_Click();
    void BTN_Graph_Click();
    void CMB_Graph_Click();
    void BTN_Help_Click();
    void BTN_Close_Click();

    const fluids::CompressibleFluidRecord& CurrentFluid() const { return currentFluid_; }

    QLabel* LBL_Fluid = nullptr;
    QCheckBox* CHK_Include = nullptr;
    platform::ListBox* LST_Fluid = nullptr;
    QPushButton* BTN_Close = nullptr;
    QPushButton* BTN_Help = nullptr;
    QPushButton* BTN_AddFluid = nullptr;
    QPushButton* BTN_ChangeFluidConstants = nullptr;
    QPushButton* BTN_ChangeFluidName = nullptr;
    QPushButton* BTN_DeleteFluid = nullptr;
    QLabel* LBL_Properties = nullptr;
    QLabel* LBL_ReadOnly = nullptr;
    QListWidget* LST_Properties = nullptr;
    QLabel* LBL_GraphHeader = nullptr;
    platform::ComboBox* CMB_Graph = nullptr;
    platform::ComboBox* CMB_Units = nullptr;
    QLabel* Label1 = nullptr;
    platform::ComboBox* CMB_TemperatureUnits = nullptr;
    QPushButton* BTN_Graph = nullptr;

protected:
    void reject() override;  // the close box: Close

private:
    void BuildControls();
    // The selected item's source; -1 when nothing is selected.
    int SelectedSource() const;
    // The guards of change, rename and delete: false after the message when nothing is selected
    // or the fluid is read-only.
    bool GuardEditable(const char* readOnlyMessage);
    // A fluid now stored in the user file: a new last entry of CompressibleFluids, an item of
    // LST_Fluid (item data 0), selected and listed.
    void ListStoredFluid(const fluids::CompressibleFluidRecord& record);
    // Takes the selected fluid out of CompressibleFluids (the last entry moves into its slot) and
    // out of LST_Fluid, and clears the property list. The file is not touched.
    void RemoveSelectedFluidFromLists();
    // The selected fluid's record replaced in the user file by `record`, then in the lists.
    void ReplaceSelectedFluid(const fluids::CompressibleFluidRecord& record);

    fluids::CompressibleFluidRecord currentFluid_;
};

// Shows the fluid database window modally over parent (the busy pointer meanwhile restored by it).
void ShowFluidDatabase(QWidget* parent);

}  // namespace kaw::compressible
