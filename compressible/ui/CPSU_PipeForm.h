#pragma once
// CPSU_PipeForm: the window of the compressible pipe-sizing tool.
//
// It carries the pipe panel (PipePanel, compressible variant: geometry, material, diameter,
// friction, length, fittings) and its own inputs: the unknown (opt_Unknown), the exit pressure
// (TXT_DP, CMB_DP, OPT_ExitPressureType) and the flow (OPT_Flow, TXT_Flow, CMB_FlowUnits) on the
// first two pages of the panel's TAB_Pipe, the fixed conditions (TXT_InletPressure and
// TXT_InletTemperature with their kinds), the heat-transfer model and the fluid with its three
// thermodynamic models. Calculate writes the compressible model for the unknown and runs the
// solver inside the modal run window CPSU_CancelForm; the solver reads the window's choices
// through ICompressibleInputs (answered by objectName). The File menu keeps the inputs in ".cps"
// projects and puts the results out as a ".out" file, on the clipboard and on the printer.
//
// The handlers keep their design names. The files of the window:
//   CPSU_PipeForm.cpp       load, layout, read interface, unknown and tabs, results reset
//   CPSU_Calculate.cpp      Calculate, the set-up by unknown, the run window host
//   CPSU_Panels.cpp         heat-transfer panel, input-type options, fluid panel, unit lists
//   CPSU_ProjectFile.cpp    File New / Open / Save / Save As / Clear / Exit and the ".cps" mapping
//   CPSU_Menus.cpp          the menu bar, results output, Edit, Options and Help
#include "compressible/CompressibleInputs.h"
#include "compressible/CompressibleSolver.h"
#include "compressible/CpsProject.h"
#include "pipe/CompressibleModel.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace kaw::platform {
class ComboBox;
class OptionArray;
}  // namespace kaw::platform

namespace kaw::pipesizing {
class PipePanel;
}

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

class CPSU_PipeForm : public QMainWindow, public ICompressibleInputs {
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

    const QString& ProjectFileName() const { return projectFileName_; }
    const QString& ProjectFileTitle() const { return projectFileTitle_; }
    pipesizing::PipePanel* Panel() const { return panel_; }
    int SelectedCompressibleUnknown() const;
    bool InputsComplete() const;
    void ResetResults();
    bool HasResults() const;
    QString ResultsReportText() const;
    // True while a run is on (Calculate is not entered twice).
    bool Calculating() const { return calculating_; }

    // The window's project as the ".cps" value and the bytes of it; ReadProject puts a file's
    // bytes into the controls (throws kaw::RunTimeError on a damaged file).
    CpsProject CurrentProject() const;
    QByteArray ProjectText() const { return WriteCpsProject(CurrentProject()); }
    void ReadProject(const QByteArray& content);

    // Handlers.
    void BTN_Calculate_Click();
    void BTN_InternalResults_Click();
    void BTN_Losses_Click();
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

    void MNU_FileNew_Click();
    void MNU_FileOpen_Click();
    void MNU_FileSave_Click();
    void MNU_FileSaveAs_Click();
    void MNU_FileSaveResults_Click();
    void MNU_FileCopy_Click();
    void MNU_FilePrint_Click();
    void MNU_FilePrintSetup_Click();
    void MNU_FileClear_Click();
    void MNU_FileExit_Click();
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_EditDelete_Click();
    void MNU_OptionsSolution_Click();
    void MNU_OptionsOutput_Click();
    void MNU_OptionsFont_Click();
    void MNU_OptionsEnglish_Click();
    void MNU_OptionsSI_Click();
    void MNU_OptionsBoth_Click();
    void MNU_HelpContents_Click();
    void MNU_HelpAbout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildTabPages();
    void BuildFixedConditions(QWidget* parent);
    void BuildHeatTransfer(QWidget* parent);
    void BuildFluidFrame(QWidget* parent);
    void BuildMenus();
    void ConnectControls();
    void Form_Load();
    void SetCaption();
    void SetInletPressureCaption();
    void RefillKeepingUnit(platform::ComboBox* list, int family, QLineEdit* box, const QString& preferred = {});
    void ApplyUnitSystem(int option, QAction* checked);
    void ApplyProject(const CpsProject& project);
    void DisableInternalResults();
    void ReportSaveFailure(const QString& header, const QString& description);
    QLineEdit* ActiveTextBox() const;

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
    // Controls of the window (the panel's are the panel's members and children of this window).
    QLabel* lbl_Instructions = nullptr;
    QGroupBox* FRM_Unknown = nullptr;
    platform::OptionArray* opt_Unknown = nullptr;
    QTabWidget* TAB_Pipe = nullptr;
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
    QPushButton* BTN_Calculate = nullptr;
    QPushButton* BTN_InternalResults = nullptr;
    QListWidget* LST_Results = nullptr;
    QLabel* LBL_Results = nullptr;
    QLabel* LBL_Input = nullptr;

    QMenu* MNU_Edit = nullptr;
    QAction* MNU_EditCopy = nullptr;
    QAction* MNU_EditPaste = nullptr;
    QAction* MNU_EditDelete = nullptr;
    QAction* MNU_EditFluid = nullptr;
    QAction* MNU_EditMaterials = nullptr;
    QAction* MNU_OptionsEnglish = nullptr;
    QAction* MNU_OptionsSI = nullptr;
    QAction* MNU_OptionsBoth = nullptr;

private:
    pipesizing::PipePanel* panel_ = nullptr;
    fluids::CompressibleFluidRecord databaseFluidRecord_;
    QString projectFileName_;
    QString projectFileTitle_;
    QSize loadSize_;
    bool calculating_ = false;
    bool loaded_ = false;
};

}  // namespace kaw::compressible
