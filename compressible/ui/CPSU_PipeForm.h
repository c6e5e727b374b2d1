#pragma once
// CPSU_PipeForm: the window of the compressible pipe-sizing tool.
//
// It derives from the window core both pipe-sizing windows share (pipesizing::PipeSizingWindow:
// the pipe panel in its compressible variant, the File menu with the results output, Edit, the
// unit systems, Output Preferences, Help and About) and adds its own inputs: the unknown
// (opt_Unknown), the exit pressure
// (TXT_DP, CMB_DP, OPT_ExitPressureType) and the flow (OPT_Flow, TXT_Flow, CMB_FlowUnits) on the
// first two pages of the panel's TAB_Pipe, the fixed conditions (TXT_InletPressure and
// TXT_InletTemperature with their kinds), the heat-transfer model and the fluid with its three
// thermodynamic models. Calculate writes the compressible model for the unknown and runs the
// solver inside the modal run window CPSU_CancelForm; the solver reads the window's choices
// through ICompressibleInputs (answered by objectName). Its projects are ".cps" files.
//
// The handlers keep their design names. The files of the window:
//   CPSU_PipeForm.cpp       load, layout, read interface, unknown and tabs, results reset
//   CPSU_Calculate.cpp      Calculate, the set-up by unknown, the run window host
//   CPSU_Panels.cpp         heat-transfer panel, input-type options, fluid panel, unit lists
//   CPSU_ProjectFile.cpp    File New, Clear All Input and Exit, the ".cps" mapping of the controls
//   CPSU_Menus.cpp          the menu bar, Solution Control and Output Preferences
#include "compressible/CompressibleInputs.h"
#include "compressible/CompressibleSolver.h"
#include "compressible/CpsProject.h"
#include "pipe/CompressibleModel.h"
#include "pipesizing/PipeSizingWindow.h"

#include <QString>
#include <QStringList>

// The classes of the controls (QLabel, QLineEdit, platform::ComboBox ...) are declared with the
// core's; the check box is the window's own.
class QCheckBox;

namespace kaw::compressible {

// The first line of the results report.
inline constexpr const char* kCpsuReportTitle = "QVX Compressible Zudo Zarizi Vidazuz version 2.0";

// The tool's module data: the model the window writes before each run, the solution-control
// settings and the solver with the results of the last run.
struct CpsuToolState {
    pipe::CompressibleModel model;
    pipe::SolutionControlSettings settings;
    CompressibleSolver solver;
};
CpsuToolState& CpsuState();

class CPSU_PipeForm : public pipesizing::PipeSizingWindow, public ICompressibleInputs {
    Q_OBJECT
public:
    explicit CPSU_PipeForm(QWidget* parent = nullptr);  // the load sequence
    ~CPSU_PipeForm() override;

    // ICompressibleInputs: answered from the controls by objectName.
    QString BoxText(CompressibleBox box) const override;
    QString ComboText(CompressibleCombo combo) const override;
    int ComboListIndex(CompressibleCombo combo) const override;
    QString ComboItemText(CompressibleCombo combo, int index) const override;
    bool OptionValue(CompressibleOption group, int index) const override;
    bool CheckValue(CompressibleCheck check) const override;
    QString OutputUnitCaption(OutputUnitLabel label) const override;

    // The hidden output-unit labels by objectName, in the order of the project file.
    static const QStringList& OutputUnitLabelNames();
    QString OutputUnitText(const QString& name) const;
    void SetOutputUnitText(const QString& name, const QString& unit);

    int SelectedCompressibleUnknown() const;
    bool InputsComplete() const;
    void ResetResults() override;
    // True while a run is on (Calculate is not entered twice).
    bool Calculating() const { return calculating_; }

    // The window's project as the ".cps" value and the bytes of it; ReadProject puts a file's
    // bytes into the controls (throws kaw::RunTimeError on a damaged file).
    CpsProject CurrentProject() const;
    QByteArray ProjectText() const override { return WriteCpsProject(CurrentProject()); }
    void ReadProject(const QByteArray& content) override;

    // Handlers.
    void BTN_Calculate_Click();
    void BTN_InternalResults_Click();
    void opt_Unknown_Click(int index);
    void TAB_Pipe_Click();
    void OPT_Flow_Click(int index);
    void OPT_PressureType_Click(int index);
    void OPT_TemperatureType_Click(int index);
    void CMB_HeatTransferModel_Click();
    void TXT_TAmb_LostFocus();
    void TXT_U_LostFocus();
    void CMB_DatabaseFluids_Click();
    void LST_ProjectFluids_Click();
    // Lists CompressibleFluids by name and selects the fluid of that name and source (else the
    // first), which reads it.
    void FillDatabaseFluidList(const QString& keepName = {}, int keepSource = -1);
    // "&Edit Fluid List..." and Edit > Fluid Database: the fluid editor, then the list again.
    void BTN_EditFluids_Click();
    void StoreThermoModelChoices();
    int SelectedEquationOfStateCode() const;
    int SelectedEnthalpyModelCode() const;
    int SelectedSonicSpeedModelCode() const;
    void FillUnitLists();

    void MNU_FileNew_Click() override;
    void MNU_FileClear_Click();
    void MNU_FileExit_Click() override;
    void MNU_OptionsSolution_Click();
    void MNU_OptionsOutput_Click() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void FillUnitListsForUnitSystem() override { FillUnitLists(); }
    void ProjectOpened(bool read) override;

private:
    void BuildControls();
    void BuildTabPages();
    void BuildFixedConditions(QWidget* parent);
    void BuildHeatTransfer(QWidget* parent);
    void BuildFluidFrame(QWidget* parent);
    void BuildMenus();
    void ConnectControls();
    void Form_Load();
    void SetInletPressureCaption();
    void ApplyProject(const CpsProject& project);
    void DisableInternalResults();

    // Calculate's pieces (CPSU_Calculate.cpp).
    // The fixed conditions refuse what no pipe can have, on leaving their box and again before a
    // run: a flow that is not above zero, an absolute pressure that is not above zero, text that
    // is not one number. A refusal beeps, shows its message and puts the focus back in the box
    // with its text selected; an empty box passes (Calculate stays disabled for it).
    enum class FixedCondition { Flow, Pressure, Temperature };
    bool FixedConditionAccepted(QLineEdit* box, FixedCondition kind, const platform::ComboBox* units = nullptr);
    // The boxes that the unknown's run reads, in the window's order; false at the first refusal.
    bool FixedConditionsAccepted(int unknown);
    bool InletTemperatureInRange();
    void SetUpModel(int unknown);
    void SetUpFlowSolution();
    void SetUpDeltaPSolution();
    void FillPressureBoundary(pipe::PressureBoundaryRecord& b, int16_t kind, const QString& fluid, QLineEdit* box,
                              platform::ComboBox* unit, bool stagnation, int16_t sign);
    void TransferPipeInputs(pipe::CompressiblePipeRecord& pipe, const QString& noGuess);
    void ShowInternalResults();
    void RunInRunWindow();
    void WriteReport();

public:
    // Controls of the window (the core's and the panel's are theirs; all are children of this
    // window).
    QGroupBox* FRM_Unknown = nullptr;
    platform::OptionArray* opt_Unknown = nullptr;
    QLineEdit* TXT_DP = nullptr;
    platform::ComboBox* CMB_DP = nullptr;
    platform::OptionArray* OPT_ExitPressureType = nullptr;
    platform::OptionArray* OPT_Flow = nullptr;
    QLineEdit* TXT_Flow = nullptr;
    platform::ComboBox* CMB_FlowUnits = nullptr;
    QGroupBox* FRM_FixedConditions = nullptr;
    QLabel* LBL_InletPressure = nullptr;
    QLineEdit* TXT_InletPressure = nullptr;
    platform::ComboBox* CMB_InletPressure = nullptr;
    platform::OptionArray* OPT_PressureType = nullptr;
    QLabel* LBL_InletTemperature = nullptr;
    QLineEdit* TXT_InletTemperature = nullptr;
    platform::ComboBox* CMB_InletTemperature = nullptr;
    platform::OptionArray* OPT_TemperatureType = nullptr;
    QGroupBox* FRM_HeatTransfer = nullptr;
    platform::ComboBox* CMB_HeatTransferModel = nullptr;
    QLabel* LBL_HeatTransferCoefficient = nullptr;
    QLineEdit* TXT_U = nullptr;
    platform::ComboBox* CMB_HUnits = nullptr;
    QLabel* LBL_AmbientTemperature = nullptr;
    QLineEdit* TXT_TAmb = nullptr;
    platform::ComboBox* CMB_TAmbUnits = nullptr;
    QCheckBox* CHK_InternalConvection = nullptr;
    QGroupBox* FRM_Fluid = nullptr;
    QPushButton* BTN_EditFluids = nullptr;
    platform::ComboBox* CMB_DatabaseFluids = nullptr;
    platform::ComboBox* CMB_EquationOfState = nullptr;
    platform::ComboBox* CMB_EnthalpyModel = nullptr;
    platform::ComboBox* CMB_SonicSpeedModel = nullptr;
    QListWidget* LST_ProjectFluids = nullptr;
    QPushButton* BTN_InternalResults = nullptr;

private:
    fluids::CompressibleFluidRecord databaseFluidRecord_;
    QSize loadSize_;
    bool calculating_ = false;
    bool loaded_ = false;
};

}  // namespace kaw::compressible
