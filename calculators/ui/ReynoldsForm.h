#pragma once
// ReynoldsForm: the Reynolds number calculator. Three input groups (flow data, pipe geometry,
// fluid properties), each a column of rows of caption, text box and unit list, with a hint and a
// Clear button; the result; Calculate and Clear All; and the menus. The boxes are checked as they
// are typed: each accepted entry closes the rows that no longer apply, so that exactly one
// consistent set of inputs is open, and Calculate is enabled once all three groups are complete.
//
// The handlers keep the design's names. The input rules re-enter: a rule that empties a box runs
// that box's own rule at once, to completion, before it goes on (QLineEdit raises textChanged
// synchronously, and not at all when the text does not change).
#include "calculators/ReynoldsReport.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kaw::platform { class ComboBox; }

namespace kaw::calculators {

// The hints above the geometry and fluid-property rows, as the conduit mode and the input rules
// set them, and the caption of the second geometry row in either mode.
inline constexpr const char* kGeometryHintAny = "(Select 1 of 4)";
inline constexpr const char* kGeometryHintNonCylinder = "(Select Item 2 or Items 3 and 4)";
inline constexpr const char* kGeometryHintTwoOfThree = "(Select 2 of 3 Items)";
inline constexpr const char* kFluidHintVelocity = "(Select Item 1 or Items 2 and 3)";
inline constexpr const char* kFluidHintMassFlow = "(Select Items 1 and 3 or Item 2)";
inline constexpr const char* kDiameterCaption = "Diameter";
inline constexpr const char* kHydraulicDiameterCaption = "Hydraulic Diam.";

class ReynoldsForm : public QMainWindow {
    Q_OBJECT
public:
    // The window's load: builds the controls and menus, fills the unit lists.
    explicit ReynoldsForm(QWidget* parent = nullptr);
    ~ReynoldsForm() override;

    // Ready flags of the three groups: 0 false, -1 true.
    int16_t GeometryReady() const { return geometryReady_; }
    int16_t FlowReady() const { return flowReady_; }
    int16_t PropertiesReady() const { return propertiesReady_; }
    // The descriptions the input rules keep (never shown).
    const QString& FluidName() const { return fluidName_; }
    const QString& PipeData() const { return pipeData_; }

    bool IsCylinderMode() const;
    bool IsAlwaysOnTop() const;
    // The rows and the result as the outputs write them.
    ReynoldsReport Report() const;

    // Window (calculate, clear buttons, unit lists).
    void BTN_Calculate_Click();
    void BTN_ClearAll_Click();
    void BTN_ClearFlow_Click();
    void BTN_ClearGeometry_Click();
    void BTN_ClearProperties_Click();
    void CMB_Flow_Click(int index);
    void CMB_Geometry_Click(int index);
    void CMB_Properties_Click(int index);
    void RefillUnitLists();

    // Input rules.
    void TXT_Flow_Change(int index);
    void TXT_Flow_LostFocus(int index);
    void TXT_Geometry_Change(int index);
    void TXT_Geometry_LostFocus(int index);
    void TXT_Properties_Change(int index);
    void TXT_Properties_LostFocus(int index);
    void TXT_Results_Change();
    void TXT_Results_LostFocus();

    // Menus.
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_EditClearCell_Click();
    void MNU_EditClear_Click();
    void MNU_OptionsCylinder_Click();
    void MNU_OptionsNon_Click();
    void MNU_OptionsEnglish_Click();
    void MNU_OptionsSI_Click();
    void MNU_OptionsBoth_Click();
    void MNU_OptionsFormatStandard_Click();
    void MNU_OptionsFormatScientific_Click();
    void MNU_HelpInfo_Click();
    void MNU_HelpAlways_Click();
    void MNU_FileExit_Click();

    // Outputs.
    void MNU_EditClip_Click();
    void MNU_FilePrint_Click();
    void MNU_FileFile_Click();
    void MNU_FileAbout_Click();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void SetTabOrder();
    void Form_Load();
    void Form_GotFocus();

    // Row operations of the input rules.
    enum class Greek { Follow, Keep, Disable };
    void OpenFlowRow(int i);
    void CloseFlowRow(int i);
    void OpenGeometryRow(int i);
    void GreyGeometryRow(int i);
    void OpenPropertyRow(int i, Greek greek = Greek::Follow);  // the property rules: the unit list too
    void GreyPropertyRow(int i, Greek greek = Greek::Follow);
    void OpenPropertyRowForFlow(int i);  // the flow rules: the unit list keeps its enabled state
    void GreyPropertyRowForFlow(int i);
    void UpdateCalculateButton();
    bool RefuseEntry(QLineEdit* box, const QString& what);
    void ApplyFlowPropertyRules(int index);
    void AskDensityQuestion(int index);
    void AskGeometryQuestion(int index);
    void ApplyUnitSystem(QAction* item, void (*show)(int), bool hideFirst);
    void SetFormat(bool scientific);
    void SetConduitMode(bool cylinder);
    QLineEdit* ActiveTextBox() const;

    QGroupBox* FRM_Flow = nullptr;
    QGroupBox* FRM_Geometry = nullptr;
    QGroupBox* FRM_Properties = nullptr;
    std::array<QLabel*, 4> LBL_Flow{};
    std::array<QLineEdit*, 4> TXT_Flow{};
    std::array<platform::ComboBox*, 4> CMB_Flow{};
    std::array<QLabel*, 4> LBL_Geometry{};
    std::array<QLineEdit*, 4> TXT_Geometry{};
    std::array<platform::ComboBox*, 4> CMB_Geometry{};
    std::array<QLabel*, 3> LBL_Properties{};
    std::array<QLabel*, 3> LBL_Prop_Greek{};
    std::array<QLineEdit*, 3> TXT_Properties{};
    std::array<platform::ComboBox*, 3> CMB_Properties{};
    QLabel* LBL_FlowSelect = nullptr;
    QLabel* LBL_GeometrySelect = nullptr;
    QLabel* LBL_FluidSelect = nullptr;
    QLabel* LBL_Result = nullptr;
    QLabel* LBL_NonCylinder = nullptr;
    QLineEdit* TXT_Results = nullptr;
    QPushButton* BTN_Calculate = nullptr;
    QPushButton* BTN_ClearAll = nullptr;
    QPushButton* BTN_ClearFlow = nullptr;
    QPushButton* BTN_ClearGeometry = nullptr;
    QPushButton* BTN_ClearProperties = nullptr;

    QAction* MNU_EditClip = nullptr;
    QAction* MNU_FileFile = nullptr;
    QAction* MNU_FilePrint = nullptr;
    QMenu* MNU_Edit = nullptr;
    QAction* MNU_EditCopy = nullptr;
    QAction* MNU_EditPaste = nullptr;
    QAction* MNU_EditClearCell = nullptr;
    QAction* MNU_OptionsCylinder = nullptr;
    QAction* MNU_OptionsNon = nullptr;
    QAction* MNU_OptionsEnglish = nullptr;
    QAction* MNU_OptionsSI = nullptr;
    QAction* MNU_OptionsBoth = nullptr;
    QAction* MNU_OptionsFormatStandard = nullptr;
    QAction* MNU_OptionsFormatScientific = nullptr;
    QAction* MNU_HelpAlways = nullptr;

    int16_t geometryReady_ = 0;
    int16_t flowReady_ = 0;
    int16_t propertiesReady_ = 0;
    QString fluidName_;
    QString pipeData_;
};

}  // namespace kaw::calculators
