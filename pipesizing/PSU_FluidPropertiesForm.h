#pragma once
// PSU_FluidPropertiesForm ("System Properties"): the fluid and system data of the incompressible
// pipe model. Tab 0 takes the fluid from one of four sources (typed in, the standard fluid
// database, one Databank compound, a Databank mixture), its state point and its density,
// viscosity and vapour pressure; tab 1 the viscosity model; tab 2 the atmospheric pressure,
// gravity and the transition Reynolds numbers.
//
// The dialog edits fluids::SystemData: CurrentFluid is the model's own fluid 1. OK stores the
// controls in the model and hides the dialog; Cancel puts back the copy taken when the model was
// loaded (a copy with objects of its own) and hides it. The pipe window's project reader drives
// the same members without showing the dialog.
//
// The files of the dialog:
//   PSU_FluidPropertiesForm.cpp  controls, life cycle, OK, Cancel, keys, layout rules, checks
//   PSU_FluidExchange.cpp        the model to the controls and back
//   PSU_FluidSources.cpp         the four sources, the available-fluids list, search, phase
//   PSU_FluidProjectTree.cpp     the model tree, aliases, mixtures
//   PSU_FluidStatePoint.cpp      state point, property values, viscosity-model tab
//   PSU_FluidProject.cpp         the fluid part of the ".psu" project
#include "fluids/SystemData.h"
#include "pipesizing/FluidDialogRules.h"
#include "pipesizing/PsuProject.h"
#include "platform/Dialog.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kaw::platform {
class ComboBox;
class OptionArray;
}  // namespace kaw::platform

namespace kaw::pipesizing {

// The fluid sources, the index of opt_Database and the FluidType of the model's fluid.
enum FluidSource : int { kSourceUnspecified = 0, kSourceDatabase = 1, kSourceDatabank = 2, kSourceMixture = 3 };

// Fills a list view with what a source offers: "Unspecified" (0), the database fluids (1), the
// Databank compounds (2; without the liquid-only compounds 601 to 755 unless includeSpecial).
void FillAvailableFluids(int source, QTreeWidget* list, bool includeSpecial);
// The fluid search of both dialogs over their own list (the fluid dialog ignores letter case, the
// mixture dialog does not). Selects the chosen match; true when one was chosen.
bool SearchFluidList(QTreeWidget* list, bool ignoreCase, QWidget* parent);
// The key and the tag of an item of the lists and the tree (item data of column 0).
QString ItemKey(const QTreeWidgetItem* item);
QString ItemTag(const QTreeWidgetItem* item);
void SetItemKey(QTreeWidgetItem* item, const QString& key);
void SetItemTag(QTreeWidgetItem* item, const QString& tag);
// Sets up a report-style list view: single selection, no tree lines, a column click sorts by that
// column without regard to case.
void SetUpListView(QTreeWidget* list);

class PSU_FluidPropertiesForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit PSU_FluidPropertiesForm(QWidget* parent = nullptr);
    ~PSU_FluidPropertiesForm() override;

    // The pipe window's refresh of its fluid display, called after OK stored the model.
    std::function<void()> ShowSystemDataHook;

    // Loads the dialog: with startFromDefaults the model's system data first goes back to the
    // defaults of a new model (the project reader, File New); without, the model shows as it stands.
    void Form_Load(bool startFromDefaults = true);
    void Form_Activate();
    bool IsLoaded() const { return loaded_; }
    // The "Specify Fluid Properties..." command: loads the dialog when it is not and shows it modally.
    void ShowModally();

    // The project reader's part (PSU_FluidProject.cpp): the stored fluid, state point, system data
    // and viscosity model put into the controls in the order of the file, ready for OK; and the
    // model's fluid as the project file holds it.
    void ApplyProjectFluid(const PsuProject& project);
    static void FillProjectFluid(PsuProject& project);

    // Public members of the window.
    void AddNewAlias(const QString& name) { aliases_.AddNewAlias(name); }
    bool FluidAlreadyInProject(const QString& name) const;
    void BTN_Calculate_Click();
    void BTN_OK_Click();
    void RemoveFluid();
    void BTN_Add_Click();
    void TVW_ProjectFluids_NodeClick(QTreeWidgetItem* node);
    void OPT_Database_Click(int index);
    void ShowFluidData();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    void BTN_Search_Click();
    void BTN_Remove_Click();
    void BTN_CreateMixture_Click();
    void BTN_EditMixture_Click();
    void BTN_ResetAlias_Click();

    // The model tree with its key map (keys are unique within the tree).
    QTreeWidgetItem* AddTreeNode(const QString& key, const QString& text, QTreeWidgetItem* parent = nullptr);
    QTreeWidgetItem* TreeNode(const QString& key) const { return treeKeys_.value(key.toUpper()); }
    void ClearTree();
    QTreeWidgetItem* FirstTreeNode() const;
    QString LookUpProjectAlias(const QString& name) const { return aliases_.LookUp(name); }
    const ProjectAliasTable& Aliases() const { return aliases_; }
    bool CheckLiquidOnlyCompound();
    int SelectedSource() const;
    fluids::CFluid* CurrentFluid() const { return currentFluid_.get(); }

    // Controls outside the tabs.
    QTabWidget* SSTab = nullptr;
    std::array<QWidget*, 3> FRM_TabFolder{};
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QPushButton* BTN_Help = nullptr;
    QPushButton* BTN_EditFluids = nullptr;

    // Tab 0.
    platform::OptionArray* opt_Database = nullptr;
    QLabel* LBL_AvailableFluids = nullptr;
    QTreeWidget* LVW_AvailableFluids = nullptr;
    QPushButton* BTN_Search = nullptr;
    QPushButton* BTN_Add = nullptr;
    QLabel* LBL_ProjectFluids = nullptr;
    QTreeWidget* TVW_ProjectFluids = nullptr;
    QPushButton* BTN_Remove = nullptr;
    QLabel* LBL_Alias = nullptr;
    QLineEdit* TXT_Alias = nullptr;
    QPushButton* BTN_ResetAlias = nullptr;
    QPushButton* BTN_CreateMixture = nullptr;
    QPushButton* BTN_EditMixture = nullptr;
    QGroupBox* FRM_MixFractionBasis = nullptr;
    platform::OptionArray* OPT_MixtureFraction = nullptr;  // buttons 1 Mass, 2 Mole (button 0 unused)
    QGroupBox* FRM_PropertyAccuracy = nullptr;
    platform::OptionArray* OPT_PropertyAccuracy = nullptr;  // buttons 1 High, 2 Standard (button 0 unused)
    QGroupBox* FRM_DatabankPhase = nullptr;
    platform::OptionArray* OPT_Phase = nullptr;
    QPushButton* BTN_AddToDatabase = nullptr;
    QLabel* LBL_PropNote = nullptr;
    QGroupBox* FRM_Constant = nullptr;
    QLabel* LBL_Temperature = nullptr;
    QLineEdit* TXT_Temperature = nullptr;
    platform::ComboBox* CMB_TemperatureUnits = nullptr;
    QLabel* LBL_Pressure = nullptr;
    QLineEdit* TXT_Pressure = nullptr;
    platform::ComboBox* CMB_PressureUnits = nullptr;
    QLabel* LBL_Density = nullptr;
    QLineEdit* TXT_Density = nullptr;
    platform::ComboBox* CMB_DensityUnits = nullptr;
    QLabel* LBL_Viscosity = nullptr;
    QLineEdit* TXT_Viscosity = nullptr;
    platform::ComboBox* CMB_ViscosityUnits = nullptr;
    QLabel* LBL_VaporPressure = nullptr;
    QLineEdit* TXT_VaporPressure = nullptr;
    platform::ComboBox* CMB_VaporPressureUnits = nullptr;
    QLabel* LBL_Optional = nullptr;
    QLabel* LBL_TempRange = nullptr;
    QPushButton* BTN_Calculate = nullptr;
    platform::OptionArray* OPT_Constant = nullptr;
    QCheckBox* CHK_ConstantDensity = nullptr;

    // Tab 1.
    platform::ComboBox* CMB_ViscModel = nullptr;
    QGroupBox* FRM_Nonnewtonian = nullptr;
    std::array<QLabel*, 3> LBL_ViscModelValue{};  // 1 and 2
    std::array<QLineEdit*, 3> TXT_ViscModelValue{};
    std::array<platform::ComboBox*, 3> CMB_ViscModelUnits{};
    QLabel* IMG_PowerLaw = nullptr;
    QLabel* IMG_Bingham = nullptr;
    QGroupBox* FRM_PulpStock = nullptr;
    platform::ComboBox* CMB_PulpModel = nullptr;
    QLineEdit* TXT_Dryness = nullptr;
    QGroupBox* FRM_Correction = nullptr;
    platform::OptionArray* OPT_CorrectionFactor = nullptr;  // 0 automatic, 1 user specified
    QLineEdit* TXT_Correction = nullptr;
    QGroupBox* FRM_KNonNewtonian = nullptr;
    std::array<QCheckBox*, 5> CHK_NonNewtonianCorrectionToLosses{};  // 1 to 4

    // Tab 2.
    QLineEdit* TXT_AtmosphericPressure = nullptr;
    platform::ComboBox* CMB_AtmosphericPressureUnits = nullptr;
    QLineEdit* TXT_Gravity = nullptr;
    QLineEdit* TXT_Laminar = nullptr;
    QLineEdit* TXT_Turbulent = nullptr;

public:
    void reject() override;  // the close box: the Cancel button

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FluidDialogAccess;
    // Building (PSU_FluidPropertiesForm.cpp).
    void BuildControls();
    QWidget* BuildFluidTab();
    QWidget* BuildViscosityTab();
    QWidget* BuildSystemTab();
    void ConnectHandlers();

    // Window rules (PSU_FluidPropertiesForm.cpp).
    void FillPropertyUnitLists();
    void ResetPropertyBoxes();
    void ArrangeControlsForSource(int source);
    void EnablePropertyBoxesForSource();
    void ShowTemperatureRange();
    void ShowIndependentVariable();
    bool ValidatePropertyInputs();
    void CheckDuffyCorrection(bool& ok);
    void CheckModelConstant(QLineEdit* box, const QString& name, bool& ok);
    // A refused entry: the beep, the message and the focus in the entry; ok is cleared.
    void RefuseEntry(const QString& message, QWidget* focus, bool& ok);
    void SSTab_Click(int previous);
    void Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void SetStateBoxEditable(QLineEdit* box, QLabel* label, platform::ComboBox* units, bool editable);
    void FocusIfUsable(QWidget* control);

    // Exchange (PSU_FluidExchange.cpp).
    void ShowFluidFromModel();
    void StoreFluidInModel();
    void StoreProjectFluids();
    void ShowViscosityModelValues(const fluids::CViscosityModel& model);
    void StoreViscosityModel();

    // Sources (PSU_FluidSources.cpp).
    void FillAvailableFluidsHere(int source);
    void LVW_AvailableFluids_Click();
    void LVW_AvailableFluids_DblClick();
    void OPT_Phase_Click(int index);
    bool RunDatabankVersionCheck();

    // Tree (PSU_FluidProjectTree.cpp).
    void BuildProjectFluidTree();
    void PrepareMixtureDialog(class PSU_CreateMixtureForm& dialog);
    void TXT_Alias_Change();
    void OPT_MixtureFraction_Click(int index);
    void AfterMixtureDialog();

    // State point and viscosity tab (PSU_FluidStatePoint.cpp).
    bool IsTemperatureOutOfRange();
    void ShowDatabaseFluidValues();
    void CalculateDatabankProperties();
    // Hands the model's Databank fluid to the estimator; false, after saying why, when the estimator
    // cannot take it (its data do not load, or its fractions make no usable mixture).
    bool PassMixtureToDatabank();
    // The model's fluid brought up to date and handed to the estimator, the accuracy option put in
    // force (the former value in savedAccuracy); false when the model has no Databank fluid or the
    // estimator cannot take it.
    bool PrepareEstimator(int16_t& savedAccuracy);
    void DatabankTemperatureLimits();
    void ClearComputedProperties();
    void TXT_Temperature_LostFocus();
    void TXT_Pressure_LostFocus();
    void CMB_TemperatureUnits_Click();
    void CMB_PressureUnits_Click();
    void ConvertShownValue(platform::ComboBox* list, QLineEdit* box, int kind);
    void CMB_ViscModel_Click();
    void OPT_CorrectionFactor_Click(int index);
    void OPT_PropertyAccuracy_Click(int index);
    void OPT_Constant_Click(int index);
    void FillViscosityModelList(bool newtonianOnly);
    int SelectedViscosityModel() const;

    // Window variables.
    bool loaded_ = false;
    bool entriesValid_ = true;
    std::shared_ptr<fluids::CFluid> currentFluid_;
    fluids::SystemDataRecord savedSystemData_;
    bool mixturePassed_ = false;
    float databankMaxTemperature_ = 0;
    float databankMinTemperature_ = 0;
    bool loadingModel_ = false;
    int currentFluidSource_ = 0;
    ProjectAliasTable aliases_;
    QHash<QString, QTreeWidgetItem*> treeKeys_;  // upper-case key -> node
};

}  // namespace kaw::pipesizing
