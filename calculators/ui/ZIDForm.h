#pragma once
// ZIDForm: the flow-meter sizing calculator's window. It holds the selections (element, taps or
// venturi type, fluid, property reference, corrections, analysis) and the input boxes with their
// unit lists; Calculate checks the inputs, converts them to working units and runs the analysis
// of the flow-meter engine, and the window writes its results. Every change of an input, a unit
// list, an option or the analysis blanks the results and closes the curve windows, so a result on
// screen always belongs to the inputs on screen.
#include "calculators/FlowCurve.h"
#include "calculators/FlowMeterModel.h"
#include "calculators/FlowMeterSizing.h"
#include "calculators/ZidProject.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace kaw::platform { class ComboBox; }

namespace kaw::calculators {

class ZID_AboutForm;

class ZIDForm : public QMainWindow {
    Q_OBJECT
public:
    // Builds the controls and runs the window's load.
    explicit ZIDForm(QWidget* parent = nullptr);
    ~ZIDForm() override;

    // --- Handlers ---------------------------------------------------------------------------
    void FlowElementType_Click();
    void FluidTypeOptions_Click();
    void GECheck_Click();
    void TECheck_Click();
    void UpStreamOption_Click();
    void DownStreamOption_Click();
    void FlowType_GotFocus();
    void NInput_Change();

    void CalcBoreButton_Click();
    void CurveButton_Click();
    void ClearSizerResults();
    void FillSizerUnitLists();

    void MNU_FileOpen_Click();
    void MNU_FileSaveAs_Click();
    void MNU_FilePrint_Click();
    void MNU_FileExit_Click();
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_EditClear_Click();
    void MNU_OptionsEnglishUnits_Click();
    void MNU_OptionsSIUnits_Click();
    void MNU_OptionsBoth_Click();
    void MNU_AnalysisThroat_Click();
    void MNU_AnalysisPressureDrop_Click();
    void MNU_AnalysisFlowRate_Click();
    void MNU_HelpContents_Click();
    void MNU_HelpAbout_Click();

    // --- State the other windows and the tests read ------------------------------------------
    int16_t FlowInputCode() const { return flowInputCode_; }
    const SizerWorkingInputs& WorkingInputs() const { return working_; }
    SizerAnalysis Analysis() const;
    // The selections as the computations read them now.
    SizerSelections Selections() const;
    // The project as Save As writes it (box texts in file form, today's date).
    ZidProject CurrentProject() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:

    void BuildControls();
    void BuildMenus();
    void Form_Load();
    QLineEdit* AddInputBox(const char* name, const char* quantity, int flowCode = 0);
    void InputBox_Change(QLineEdit* box, const QString& quantity, int flowCode);
    void SetAnalysis(SizerAnalysis analysis, bool emptyInputs);
    void SetUnitSystem(SizerUnitSystemCode code, bool skipWhenChecked);
    void SetFlowBoxesFor(int16_t code);
    void RefillTapList();

    // Calculate.
    bool CheckInputs();
    void ConvertSizerInputs();
    SizerResultUnits ResultUnits() const;
    void ShowResults(const SizerRunResult& result);
    void EnableFlowCurve();
    void ComputeFlowCurve();

    // Project file.
    void ApplyProject(const ZidProject& project, const QString& fileName);

    QLineEdit* Box(const char* name) const;
    platform::ComboBox* List(const char* name) const;
    QLabel* Label(const char* name) const;

    SizerWorkingInputs working_;
    int16_t flowInputCode_ = 0;
    SizerUnitSystemCode unitSystem_ = suEnglish;  // the checked item of the Options menu
    bool unloading_ = false;

    // Controls the handlers use by name (the rest are found by objectName).
    platform::ComboBox* flowElementType_ = nullptr;
    platform::ComboBox* feConfiguration_ = nullptr;
    platform::ComboBox* fluidTypeOptions_ = nullptr;
    platform::ComboBox* flowType_ = nullptr;
    QLabel* feConfigurationLabel_ = nullptr;
    QCheckBox* teCheck_ = nullptr;
    QCheckBox* geCheck_ = nullptr;
    QRadioButton* upStreamOption_ = nullptr;
    QRadioButton* downStreamOption_ = nullptr;
    QGroupBox* frmThermalExpansion_ = nullptr;
    QGroupBox* frmGasExpansion_ = nullptr;
    QPushButton* calcBoreButton_ = nullptr;
    QPushButton* curveButton_ = nullptr;
    QLineEdit* nInput_ = nullptr;
    QLabel* nInputLabel_ = nullptr;

    QAction* mnuEditCopy_ = nullptr;
    QAction* mnuEditPaste_ = nullptr;
    QAction* mnuOptionsEnglish_ = nullptr;
    QAction* mnuOptionsSI_ = nullptr;
    QAction* mnuOptionsBoth_ = nullptr;
    QAction* mnuAnalysisThroat_ = nullptr;
    QAction* mnuAnalysisPressureDrop_ = nullptr;
    QAction* mnuAnalysisFlowRate_ = nullptr;

    ZID_AboutForm* about_ = nullptr;
};

}  // namespace kaw::calculators
