#pragma once
// PSU_PipeForm: the window of the incompressible pipe-sizing tool.
//
// It carries the pipe panel (PipePanel: geometry, material, diameter, friction, length, fittings)
// and its own inputs: the unknown (OPT_Unknowns), the pressure drop (OPT_DP, TXT_DP, CMB_DP) and the
// flow (OPT_Flow, TXT_Flow, CMB_FlowUnits) on the first two pages of the panel's TAB_Pipe, and the
// fluid frame (TXT_Density, TXT_Viscosity with their units, LBL_FluidName). Calculate solves pipe 1
// through the pipe model, which reads the window through IPipeInputs, and lists the result lines in
// LST_Results; the File menu keeps the inputs in ".psu" projects and puts the results out as a
// ".out" file, on the clipboard and on the printer.
//
// The handlers keep their design names. The files of the window:
//   PSU_PipeForm.cpp      load, layout, options, results reset, Calculate, fluid display
//   PSU_ProjectFile.cpp   File New / Open / Save / Save As / Exit and the ".psu" format
//   PSU_ResultsOutput.cpp the report, ".out" file, clipboard, printing
//   PSU_Menus.cpp         unit lists and unit systems, Edit, Options and Help menus
#include "pipe/PipeInputs.h"
#include "pipesizing/PsuProject.h"

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>

class QAction;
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
class PSU_FluidPropertiesForm;

// The tool's title: the title of its message boxes and the start of its caption.
inline constexpr const char* kPsuToolTitle = "QVX Zudo Zarizi Vidazuz";
// The first line of the results report.
inline constexpr const char* kPsuReportTitle = "QVX Zudo Zarizi Vidazuz version 2.0";

// The heading of the results list by UnknownQuantity (0 to 4); empty for any other value.
QString UnknownHeading(int unknown);
// Sets the program-wide MessageTitle to the tool's title and RunningCompiled.
void InitPipeSizer();

// The font of the program's printer service (the results print with it at 10 points).
QFont& PrinterFont();
// The point sizes the pipe windows offer for it: 6 to 14.
QList<int> PrinterFontSizes();

class PSU_PipeForm : public QMainWindow, public pipe::IPipeInputs {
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

    // Current project file.
    const QString& ProjectFileName() const { return projectFileName_; }
    const QString& ProjectFileTitle() const { return projectFileTitle_; }
    const QString& CurrentLossInputString() const;
    PipePanel* Panel() const { return panel_; }
    // The fluid properties dialog, created (hidden) when there is none.
    PSU_FluidPropertiesForm* FluidDialog();

    // Part of the window's public operations.
    void ShowSystemData();
    void ResetResults();
    bool InputsComplete() const;
    int SelectedIncompressibleUnknown() const;
    QString ResultsReportText() const;

    // Handlers.
    void BTN_Calculate_Click();
    void BTN_FluidProperties_Click();
    void BTN_Losses_Click();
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

    void MNU_FileNew_Click();
    void MNU_FileOpen_Click();
    void MNU_FileSave_Click();
    void MNU_FileSaveAs_Click();
    void MNU_FileSaveResults_Click();
    void MNU_FileCopy_Click();
    void MNU_FilePrint_Click();
    void MNU_FilePrintSetup_Click();
    void MNU_FileExit_Click();
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_EditDelete_Click();
    void MNU_OptionsOutput_Click();
    void MNU_OptionsFont_Click();
    void MNU_OptionsEnglish_Click();
    void MNU_OptionsSI_Click();
    void MNU_OptionsBoth_Click();
    void MNU_HelpContents_Click();
    void MNU_HelpAbout_Click();

    void FillUnitLists();
    void FillFluidUnitLists();

    // Reads a ".psu" project into the window; throws kaw::RunTimeError (or std::exception) on a
    // malformed file. Public for the tests of the format; Open calls it.
    void ReadProject(const QByteArray& content);
    // The ".psu" text of the window's project (CR LF line ends, the last line empty).
    QByteArray ProjectText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Form_Load();
    void SetUpDatabaseFiles();
    void Form_Activate();
    void SetCaptionForProject();
    void ClearResultsAfterFailure();
    void RefuseFluidEntry(QLineEdit* box, const QString& message);
    void StoreTypedFluidProperty(bool density);
    bool HasResults() const;
    void ReportSaveFailure(const QString& description);
    bool WriteTextFile(const QString& path, const QByteArray& bytes, QString* error) const;
    void RefillKeepingUnit(platform::ComboBox* list, int family, QLineEdit* box, const QString& preferred = {});
    void ApplyUnitSystem(int option, QAction* checked);
    QLineEdit* ActiveTextBox() const;
    // The window's project as the ".psu" value, and the value put into the controls.
    PsuProject CurrentProject() const;
    void ApplyProject(const PsuProject& project);

public:
    // Controls of the window (the panel's are the panel's members and children of this window).
    QLabel* lbl_Instructions = nullptr;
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
    QPushButton* BTN_Calculate = nullptr;
    QLabel* LBL_Result = nullptr;
    QListWidget* LST_Results = nullptr;
    QLabel* LBL_Results = nullptr;
    QLabel* LBL_Input = nullptr;
    QTabWidget* TAB_Pipe = nullptr;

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
    PipePanel* panel_ = nullptr;
    std::array<QString, pipe::kPipeOutputUnitCount> outputUnits_;
    QString projectFileName_;
    QString projectFileTitle_;
    bool activated_ = false;
    PSU_FluidPropertiesForm* fluidDialog_ = nullptr;
};

}  // namespace kaw::pipesizing
