#pragma once
// CPSU_FluidAddForm, "Add New Fluid" / "Change Fluid Data": the modal dialog of one custom
// compressible fluid. Its six tabs hold the four property polynomials in temperature (viscosity,
// conductivity, specific heat, sonic speed: f(T) = a + bT + cT^2 + dT^3 + eT^4), the enthalpy
// (reference state and a table of up to ten curves at pressures) and the molecular weight with
// the critical data. The dialog keeps nothing but its controls: OK checks the entries and sets
// GLOBAL.CancelFlag to 0, Cancel and the close box set -1, and both only hide the dialog, so that
// its opener reads the controls before it deletes the dialog.
//
// The raw-data reference of property i (0..3) is the "Tag" of BTN_ViewRawData[i]; those of the
// enthalpy curves are LST_EnthalpyRawDataFileNames, entry r - 1 for table row r, each the row's
// pressure text followed by the reference.
//   CPSU_FluidAddForm.cpp        the controls, loading, activation and OK
//   CPSU_FluidAddFits.cpp        curve fits, raw data and the enthalpy table
//   CPSU_FluidRecordMapping.cpp  a stored fluid into the dialog, the dialog into a record
#include "compressible/RawDataFile.h"
#include "fluids/CompressibleFluids.h"
#include "platform/Dialog.h"

#include <QStringList>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kaw::platform {
class ComboBox;
class Grid;
}  // namespace kaw::platform

namespace kaw::compressible {

class DataGridEditor;

// CompressibleFluidProperty: the tab index and the index of the per-property controls.
enum CompressibleFluidProperty : int {
    cfpViscosity = 0,
    cfpConductivity = 1,
    cfpSpecificHeat = 2,
    cfpSonicSpeed = 3,
    cfpEnthalpy = 4,
};
inline constexpr int kMolecularWeightTab = 5;
inline constexpr const char* kAddNewFluidCaption = "Add New Fluid";
inline constexpr const char* kChangeFluidDataCaption = "Change Fluid Data";

class CPSU_FluidAddForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit CPSU_FluidAddForm(QWidget* parent = nullptr);  // Form_Load
    ~CPSU_FluidAddForm() override;

    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    void BTN_Graph_Click();
    void BTN_FitCurve_Click(int index);
    void BTN_ViewRawData_Click(int index);
    void TAB_AddFluid_Click();
    void UpdateEnthalpyCurveFitButton();
    void UpdateEnthalpyRawDataButton();
    // The raw-data reference of property 0..3, or of the current enthalpy row for 4.
    QString PropertyReference(int index) const;
    // The enthalpy table's current row less 1 (-1 on the heading row).
    int GetEnthalpyRowIndex() const;
    // The raw-data reference of the current enthalpy row; "" when it has none.
    QString GetEnthalpyRowReference() const;

    // The five constant boxes of property 0..3, a..e.
    QLineEdit* ConstantBox(int property, int k) const { return constants_[property][k]; }
    platform::ComboBox* PropertyUnits(int property) const { return propertyUnits_[property]; }
    QString RawDataReference(int property) const;
    void SetRawDataReference(int property, const QString& reference);

    QLineEdit* TXT_FluidName = nullptr;
    platform::ComboBox* CMB_TemperatureUnits = nullptr;
    QLineEdit* TXT_MaxTemp = nullptr;
    QLineEdit* TXT_MinTemp = nullptr;
    QPushButton* BTN_Graph = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QPushButton* BTN_Help = nullptr;
    QTabWidget* TAB_AddFluid = nullptr;

    std::array<QPushButton*, 5> BTN_FitCurve{};
    std::array<QPushButton*, 5> BTN_ViewRawData{};
    std::array<QLabel*, 5> IMG_Equation{};
    platform::ComboBox* CMB_ViscosityUnits = nullptr;
    platform::ComboBox* CMB_ConductivityUnits = nullptr;
    platform::ComboBox* CMB_SpecificHeatUnits = nullptr;
    platform::ComboBox* CMB_SonicSpeedUnits = nullptr;

    platform::ComboBox* CMB_EnthalpyUnits = nullptr;
    platform::ComboBox* CMB_Pressure_EnthalpyUnits = nullptr;
    QGroupBox* FRM_Reference = nullptr;
    QLineEdit* TXT_RefEnthalpy = nullptr;
    QLineEdit* TXT_RefTemperature = nullptr;
    QLabel* LBL_RefEnthalpyUnits = nullptr;
    QLabel* LBL_RefTemperatureUnits = nullptr;
    platform::Grid* GRD_Data = nullptr;
    QPlainTextEdit* TXT_EnthalpyComment = nullptr;
    QStringList LST_EnthalpyRawDataFileNames;

    QLineEdit* TXT_Mw = nullptr;
    QLineEdit* TXT_Z = nullptr;
    QLineEdit* TXT_Tc = nullptr;
    platform::ComboBox* CMB_TcUnits = nullptr;
    QLineEdit* TXT_Pc = nullptr;
    platform::ComboBox* CMB_PcUnits = nullptr;
    QLineEdit* TXT_w = nullptr;

protected:
    void showEvent(QShowEvent* event) override;  // Form_Activate
    void reject() override;                       // the close box: Cancel

private:
    void BuildControls();
    QWidget* BuildPropertyTab(int property);
    QWidget* BuildEnthalpyTab();
    QWidget* BuildMolecularWeightTab();
    void FillDialogUnitLists();
    void Form_Activate();
    void SetUpEnthalpyTable();
    void SortEnthalpyCurves();
    // A failed OK check: the tab, the focus, then the message.
    void Refuse(int tab, QWidget* focus, const char* message);

    std::array<std::array<QLineEdit*, 5>, 4> constants_{};
    std::array<platform::ComboBox*, 4> propertyUnits_{};
    DataGridEditor* enthalpyEditor_ = nullptr;
    bool IsLoading = false;
};

// The points of a raw-data reference into the grid (temperature first, at most 50, up to the
// first empty line; a file that cannot be read leaves the rows read so far, without a message),
// as the locale's number text. The reference's file and settings; nothing for the empty
// reference, and for one shorter than its three digits after "Could not load raw data from
// file " and the reference.
std::optional<RawDataReference> LoadRawDataFile(const QString& reference, fluids::XYDataGrid& grid);

// Change mode: the stored fluid into a freshly loaded dialog. Numbers show in the locale's text of
// their seven digits (so that an unedited box reads back as the same value in every locale),
// units are selected where listed, and the used enthalpy curves fill table rows with their
// raw-data entries (ten entries, one per row).
void LoadFluidIntoDialog(const fluids::CompressibleFluidRecord& fluid, CPSU_FluidAddForm& dialog);
// The entries of a confirmed dialog over `base`, whose fields the dialog does not show (the
// model codes) stay as they are.
fluids::CompressibleFluidRecord RecordFromDialog(const CPSU_FluidAddForm& dialog, fluids::CompressibleFluidRecord base);

}  // namespace kaw::compressible
