#pragma once
// The pipe definition panel that both pipe-sizing windows carry: geometry and its extra
// dimensions, material, size and type from the window's material list, inner (or hydraulic)
// diameter, friction model and roughness, length and total loss factor of the fittings.
//
// One class serves both windows; PanelVariant holds where the compressible window behaves
// differently. The panel builds its controls under their design names (tests and the windows find
// them by objectName), connects them to handlers of the same names, and calls back into its window
// for what belongs to the window (results reset, fittings dialog, databases, materials editor).
// The controls are the store of the pipe inputs: the pipe model reads their texts and selections
// (ControlText, ControlListIndex) when a calculation starts.
#include "fluids/PipeMaterials.h"
#include "pipesizing/PipePanelFields.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kaw::platform { class ComboBox; }

namespace kaw::pipesizing {

enum class PanelVariant { Incompressible, Compressible };

// GeometryType: the list index of CMB_Geometry.
enum GeometryType : int { kCylindricalPipe = 0, kCylindricalAnnulus = 1, kNoncylindricalPipe = 2, kHelicalTube = 3 };

// What the panel needs of its window.
struct PipePanelHooks {
    std::function<void()> ResetResults;                     // the window's results reset
    std::function<void()> BTN_Losses_Click;                 // the window's fittings exchange
    // LoadPsuDatabases / LoadCpsuDatabases by default; a window may load otherwise.
    std::function<void()> LoadDatabases;
    std::function<void()> ShowMaterialEditor;               // the modal materials editor
    std::function<void()> AfterListsFilled;                 // FillFluidUnitLists / FillDatabaseFluidList
};

// Controls under their design names, as the panel and the pipe-sizing windows make them: a label
// with its caption, a text box, and a selection-only drop-down list as wide as its items (and at
// least minimumCharacters wide when that is above 0).
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption);
QLineEdit* MakeBox(QWidget* parent, const char* name);
platform::ComboBox* MakeList(QWidget* parent, const char* name, int minimumCharacters = 0);

// A number box with its unit list as a project file holds them, and the project's value put back
// into them (the unit looked up in the list, which keeps its selection when it lacks the unit).
// The pipe-sizing windows map their own boxes with the same two.
ProjectValue BoxValue(const QLineEdit* box, const QComboBox* units);
void ShowBoxValue(QLineEdit* box, platform::ComboBox* units, const ProjectValue& value);

// The three texts that the fittings dialog receives before it opens.
struct FlowAreaTexts {
    QString pipeDiameter;  // LBL_PipeDiameter
    QString baseArea;      // LBL_BaseArea
    QString diameterFeet;  // LBL_Diameter_Feet
    float diameterFeetValue = 0;  // the same as a value: K never depends on the locale's number text
};

class PipePanel : public QObject {
    Q_OBJECT
public:
    // Builds the controls as children of window (TAB_Pipe and FRM_Fittings, which the window
    // places in its layout). Pages 0 and 1 of TAB_Pipe are empty: the window puts its pressure-drop
    // and flow inputs there.
    PipePanel(PanelVariant variant, QWidget* window, PipePanelHooks hooks);
    ~PipePanel() override;

    PanelVariant Variant() const { return variant_; }
    bool IsCompressible() const { return variant_ == PanelVariant::Compressible; }
    QTabWidget* Tabs() const { return TAB_Pipe; }
    QWidget* TabPage(int index) const;
    QGroupBox* FittingsFrame() const { return FRM_Fittings; }

    // Start-up: database paths, geometry and friction-model lists, databases, material list.
    void FillGeometryAndMaterialLists();
    // The window's refill of the panel's unit lists for a unit-system choice (no unit-change
    // handling runs): CMB_Length, CMB_NonCylinder1, CMB_NonCylinder2, CMB_InnerDiameter,
    // CMB_RoughnessUnits, each keeping its unit.
    void FillPanelUnitLists();
    // Edit > Materials Database...: after the editor closes, the chosen material, size and type
    // (and so the diameter) stay while the edited list still holds them; a choice that is gone
    // moves, and a message names what went.
    void MNU_EditMaterials_Click();

    // The panel's share of a project file: put into the controls in the order of both project
    // files, each selection running its handler (PipePanelFields says how), and read back from
    // them. The total loss factor and the fittings are not part of it: the windows restore them
    // last, after the fluid.
    void ApplyProjectFields(const PipePanelFields& fields);
    PipePanelFields ProjectFields() const;

    // Window data of the fittings exchange.
    const QString& CurrentLossInputString() const { return currentLossInputString_; }
    void SetCurrentLossInputString(const QString& text) { currentLossInputString_ = text; }
    const QString& TotalLossesTag() const { return totalLossesTag_; }
    void SetTotalLossesTag(const QString& text) { totalLossesTag_ = text; }
    // The fittings dialog's OK: total into the box and its tag, then the fittings.
    void TakeFittingsFromDialog(const QString& total, const QString& lossInputString);
    // File New: empties the total, its tag and the fittings, in this order.
    void ClearFittings();
    bool DiameterChanged() const { return diameterChanged_; }

    // Diameter and area for the fittings dialog; ShowFlowArea writes them into the labels
    // LBL_PipeDiameter, LBL_BaseArea and LBL_Diameter_Feet of the dialog.
    FlowAreaTexts FlowAreaForFittings() const;
    void ShowFlowArea(QWidget* fittingsDialog) const;
    // LBL_PipeSpec of the fittings dialog: "Unspecified" for the material "(Unspecified)" (case
    // ignored), else the material, size and type joined with one blank.
    QString PipeSpecForFittings() const;
    // The pipe's nominal size in inches for the fittings dialog: the size of the chosen material
    // entry, else the nominal size of the shipped pipe data whose bores hold the diameter; 0 when
    // there is neither.
    float NominalSizeForFittings() const;

    // The Edit menu's Paste and Delete: false (after the read-only message) when the box is the
    // inner diameter while the database describes the pipe, which refuses edits as typing does.
    bool AcceptsEditCommand(QWidget* box);
    bool DatabaseDiameterLocked() const;

    // The read side: text of a panel control (box text, list text) and list index, by objectName;
    // an empty text / -1 for a name that is not a panel control.
    QString ControlText(const QString& objectName) const;
    int ControlListIndex(const QString& objectName) const;
    int GeometryIndex() const;

    // Handlers and procedures, under their design names.
    void CMB_Geometry_Click();
    void CMB_NonCylinder1_Change();
    void CMB_NonCylinder2_Change();
    void TXT_NonCylinder1_Change();
    void TXT_NonCylinder1_KeyPress();
    void TXT_NonCylinder1_LostFocus();
    void TXT_NonCylinder2_Change();
    void TXT_NonCylinder2_KeyPress();
    void TXT_NonCylinder2_LostFocus();
    void FillMaterialList();
    void FillSizeList();
    void FillTypeList();
    void CMB_Material_Click();
    void CMB_Size_Click();
    void CMB_Type_Click();
    void CMB_InnerDiameter_Click();
    void TXT_InnerDiameter_Change();
    void TXT_InnerDiameter_KeyDown(int16_t& keyCode, int shift);
    void TXT_InnerDiameter_KeyPress(int16_t& keyAscii);
    void TXT_InnerDiameter_LostFocus();
    void CMB_RoughnessType_Click();
    void ShowRoughness();
    void TXT_Roughness_Change();
    void TXT_Roughness_LostFocus();
    void TXT_Length_Change();
    void TXT_Length_LostFocus();
    void TXT_TotalLosses_Change();
    void TXT_TotalLosses_LostFocus();
    void AskUpdateFittings();

    // The controls.
    QTabWidget* TAB_Pipe = nullptr;
    QGroupBox* DiameterFrame = nullptr;  // Frame4 (incompressible), FRM_TabDia (compressible)
    QLabel* LBL_Geometry = nullptr;
    platform::ComboBox* CMB_Geometry = nullptr;
    QLabel* LBL_Material = nullptr;
    platform::ComboBox* CMB_Material = nullptr;
    QLabel* LBL_Size = nullptr;
    platform::ComboBox* CMB_Size = nullptr;
    QLabel* LBL_Type = nullptr;
    platform::ComboBox* CMB_Type = nullptr;
    QLabel* LBL_InnerDiameter = nullptr;
    QLineEdit* TXT_InnerDiameter = nullptr;
    platform::ComboBox* CMB_InnerDiameter = nullptr;
    QLineEdit* TXT_NonCylinder1 = nullptr;
    platform::ComboBox* CMB_NonCylinder1 = nullptr;
    QLineEdit* TXT_NonCylinder2 = nullptr;
    platform::ComboBox* CMB_NonCylinder2 = nullptr;
    QLabel* LBL_Length = nullptr;
    QLineEdit* TXT_Length = nullptr;
    platform::ComboBox* CMB_Length = nullptr;
    QLabel* LBL_RoughessModel = nullptr;
    platform::ComboBox* CMB_RoughnessType = nullptr;
    QLabel* LBL_RoughnessValue = nullptr;
    QLineEdit* TXT_Roughness = nullptr;
    platform::ComboBox* CMB_RoughnessUnits = nullptr;
    QGroupBox* FRM_Fittings = nullptr;
    QPushButton* BTN_Losses = nullptr;
    QLabel* LBL_LossTotal = nullptr;
    QLineEdit* TXT_TotalLosses = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QWidget* window);
    void Connect();
    void ResetResults();
    // The window's material list: PsuMaterials or CpsuMaterials, entries 1..count.
    std::vector<fluids::MaterialRecord> Materials() const;
    int FindRecord(const QString& material, const QString& size, const QString& type) const;
    bool IsMaterialSelected() const;
    // The editor's close: the material list rebuilt with nothing selected and no handler run; the
    // choice of material, size and type selected again as quietly (false when the size or type is
    // no longer listed).
    void RefillMaterialListQuietly();
    bool RestoreChoiceQuietly(int materialIndex, const QString& size, const QString& type);
    int ExplicitFrictionIndex() const { return IsCompressible() ? 3 : 4; }

    // Looks of the diameter box and its unit list.
    void SetDiameterLook(bool derived);
    void SetMaterialListEnabled(bool enabled);
    void SetListLook(platform::ComboBox* list, bool enabled);
    void UpdateDiameterReadOnly();

    // Shared steps of the dimension boxes.
    void DeriveHydraulicDiameter(QLineEdit* refusedBox, const QString& outerMessage);
    void SelectDiameterUnit(const QString& unit);
    void RefuseEntry(QLineEdit* box, const QString& message);
    void RefuseAndRestore(QLineEdit* box, const QString& message);
    static void SelectWholeText(QLineEdit* box);
    QString WrittenBack(QLineEdit* box, float value) const;
    QString AbsoluteText(float value) const;
    bool HelicalCheckFails() const;
    // Refill a unit list from its family keeping its unit (the value box decides whether a unit
    // hidden by the unit system is kept as an added item). Runs the list's Click like a choice.
    void RefillKeepingUnit(platform::ComboBox* list, int family, QLineEdit* valueBox);
    void RefillWithoutClick(platform::ComboBox* list, int family, QLineEdit* valueBox, const QString& preferred = {});
    static void AddSorted(platform::ComboBox* list, const QString& text);

    PanelVariant variant_;
    PipePanelHooks hooks_;
    QString currentLossInputString_;
    QString totalLossesTag_;
    bool diameterChanged_ = false;
    bool writingTotalLosses_ = false;
    bool derivedLook_ = false;
};

}  // namespace kaw::pipesizing
