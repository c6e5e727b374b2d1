#pragma once
// PSU_PipeForm: the window of the incompressible pipe-sizing tool.
//
// It derives from the window core both pipe-sizing windows share (PipeSizingWindow: the pipe
// panel, the File menu with the results output, Edit, the unit systems, Output Preferences, Help
// and About) and adds its own inputs: the unknown (OPT_Unknowns), the pressure drop (OPT_DP,
// TXT_DP, CMB_DP) and the flow (OPT_Flow, TXT_Flow, CMB_FlowUnits) on the first two pages of the
// panel's TAB_Pipe, and the fluid frame (TXT_Density, TXT_Viscosity with their units,
// LBL_FluidName). Calculate solves pipe 1 through the pipe model, which reads the window through
// IPipeInputs, and lists the result lines in LST_Results; its projects are ".psu" files.
//
// The handlers keep their design names. The files of the window:
//   PSU_PipeForm.cpp      load, layout, options, results reset, Calculate, fluid display
//   PSU_ProjectFile.cpp   File New and Exit, the ".psu" mapping of the controls
//   PSU_Menus.cpp         the menu bar, unit lists, Output Preferences
#include "pipe/PipeInputs.h"
#include "pipesizing/PipeSizingWindow.h"
#include "pipesizing/PsuProject.h"

#include <QString>
#include <QStringList>
#include <array>

// The classes of the controls (QLabel, QLineEdit, platform::ComboBox ...) are declared with the
// core's.
namespace kaw::pipesizing {

class PSU_FluidPropertiesForm;

// The tool's title: the title of its message boxes and the start of its caption.
inline constexpr const char* kPsuToolTitle = "QVX Zudo Zarizi Vidazuz";
// The first line of the results report.
inline constexpr const char* kPsuReportTitle = "QVX Zudo Zarizi Vidazuz version 2.0";

// The heading of the results list by UnknownQuantity (0 to 4); empty for any other value.
QString UnknownHeading(int unknown);
// Sets the program-wide MessageTitle to the tool's title and RunningCompiled.
void InitPipeSizer();

class PSU_PipeForm : public PipeSizingWindow, public pipe::IPipeInputs {
    Q_OBJECT
public:
    explicit PSU_PipeForm(QWidget* parent = nullptr);  // the load sequence
    ~PSU_PipeForm() override;

    // IPipeInputs: answered from the controls by objectName (hidden unit labels from members).
    QString BoxText(pipe::PipeBox box) const override;
    QString ComboText(pipe::PipeCombo combo) const override;
    int ComboListIndex(pipe::PipeCombo combo) const override;
    bool OptionValue(pipe::PipeOption group, int index) const override;
    QString OutputUnits(pipe::PipeOutputUnit unit) const override;

    // The hidden output-unit labels, by objectName ("LBL_DeltaPUnits" ...).
    QString OutputUnitLabel(const QString& name) const;
    void SetOutputUnitLabel(const QString& name, const QString& unit);
    static const QStringList& OutputUnitLabelNames();  // in the order of the project file

    const QString& CurrentLossInputString() const;
    // The fluid properties dialog, created (hidden) when there is none.
    PSU_FluidPropertiesForm* FluidDialog();

    // Part of the window's public operations.
    void ShowSystemData();
    void ResetResults() override;
    bool InputsComplete() const;
    int SelectedIncompressibleUnknown() const;

    // Handlers.
    void BTN_Calculate_Click();
    void BTN_FluidProperties_Click();
    void OPT_Unknowns_Click(int index);
    void OPT_Flow_Click(int index);
    void OPT_DP_Click(int index);
    void TXT_DP_Change();
    void TXT_Flow_Change();
    void TXT_Density_Change();
    void TXT_Viscosity_Change();
    void TXT_Density_LostFocus();
    void TXT_Viscosity_LostFocus();
    void CMB_DensityUnits_Click();
    void CMB_ViscosityUnits_Click();

    void MNU_FileNew_Click() override;
    void MNU_FileExit_Click() override;
    void MNU_OptionsOutput_Click() override;

    void FillUnitLists();
    void FillFluidUnitLists();

    // Reads a ".psu" project into the window; throws kaw::RunTimeError (or std::exception) on a
    // malformed file. Public for the tests of the format; Open calls it.
    void ReadProject(const QByteArray& content) override;
    // The ".psu" text of the window's project (CR LF line ends, the last line empty).
    QByteArray ProjectText() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void FillUnitListsForUnitSystem() override;
    void Reactivated() override { Form_Activate(); }
    void ProjectFileChanged() override;
    void ProjectOpened(bool read) override;

private:
    void BuildControls();
    void BuildMenus();
    void Form_Load();
    void SetUpDatabaseFiles();
    void Form_Activate();
    void ClearResultsAfterFailure();
    void RefuseFluidEntry(QLineEdit* box, const QString& message);
    void StoreTypedFluidProperty(bool density);
    // The window's project as the ".psu" value, and the value put into the controls.
    PsuProject CurrentProject() const;
    void ApplyProject(const PsuProject& project);

public:
    // Controls of the window (the core's and the panel's are theirs; all are children of this
    // window).
    QGroupBox* FRM_Unknowns = nullptr;
    platform::OptionArray* OPT_Unknowns = nullptr;
    platform::OptionArray* OPT_DP = nullptr;
    QLineEdit* TXT_DP = nullptr;
    platform::ComboBox* CMB_DP = nullptr;
    platform::OptionArray* OPT_Flow = nullptr;
    QLineEdit* TXT_Flow = nullptr;
    platform::ComboBox* CMB_FlowUnits = nullptr;
    QGroupBox* FRM_Fluid = nullptr;
    QPushButton* BTN_FluidProperties = nullptr;
    QLabel* LBL_Density = nullptr;
    QLineEdit* TXT_Density = nullptr;
    platform::ComboBox* CMB_DensityUnits = nullptr;
    QLabel* LBL_Viscosity = nullptr;
    QLineEdit* TXT_Viscosity = nullptr;
    platform::ComboBox* CMB_ViscosityUnits = nullptr;
    QLabel* LBL_FluidName = nullptr;
    QLabel* LBL_Result = nullptr;

private:
    std::array<QString, pipe::kPipeOutputUnitCount> outputUnits_;
    bool activated_ = false;
    PSU_FluidPropertiesForm* fluidDialog_ = nullptr;
};

}  // namespace kaw::pipesizing
