#pragma once
// "Select Fittings": the modal fittings dialog of both pipe-sizing windows. One design, two
// program-wide instances (PSU_AddLossPipeForm of the incompressible window, CPSU_AddLossPipeForm of
// the compressible one) that differ in their help context and in the unit flag of their catalogue
// entry texts.
//
// The user picks catalogue fittings by category tab (bends, valves, check valves, orifices,
// entrances and exits, other components), defines area changes, sets quantities and may type an
// additional K; the Summary tab shows every component and the total loss factor. Each opening
// rebuilds the component lists from the pipe's loss input string with every K recomputed for the
// current diameter. The controls keep their design names (tests find them by objectName); arrays
// carry the index in their names (CHK_Valve_0, OPT_AreaChangeType_0, IMG_Component_1 ...).
//
// The files of the dialog:
//   AddLossPipeForm.cpp    layout, load, activation, tabs, OK / Cancel / Help, the instances
//   AddLossLists.cpp       catalogue lists, choosing and adding, component lists, quantities
//   AddLossAreaChanges.cpp the area-change tab
//   AddLossSummary.cpp     the summary, the total loss factor, the restore from the string
//   AddLossPictures.cpp    the drawings of the components and the literature references
#include "pipe/FittingSelection.h"
#include "pipe/LossInputString.h"
#include "platform/Dialog.h"

#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QGroupBox;

namespace kaw::platform {
class ComboBox;
class ListBox;
class OptionArray;
}  // namespace kaw::platform

namespace kaw::pipesizing {

enum class FittingsDialogKind { Incompressible, Compressible };

// Tabs of TAB_Losses.
enum FittingsTab : int { kSummaryTab = 0, kBendsTab = 1, kValvesTab = 2, kCheckValvesTab = 3, kOrificesTab = 4,
                         kAreaChangesTab = 5, kEntrancesTab = 6, kOthersTab = 7 };
inline constexpr int kFittingsTabCount = 8;

// The controls of one category tab (1..7); the area-change tab has no catalogue list or sources.
struct FittingsCategory {
    int tab = 0;
    pipe::FittingCategory category = pipe::FittingCategory::Bends;
    const char* heading = "";                        // summary heading ("BENDS")
    platform::ListBox* available = nullptr;          // LST_Available...
    std::array<QCheckBox*, 4> sources{};             // CHK_..._0 .. _3 where they exist
    QLabel* chosenK = nullptr;                       // LBL_BendLoss ...
    QPushButton* add = nullptr;                      // BTN_AddBend ...
    platform::ListBox* list = nullptr;               // LST_Bends ...
    QLineEdit* quantity = nullptr;                   // TXT_BendQuantity ...
    QPushButton* remove = nullptr;                   // BTN_DeleteBend ...
    QLabel* total = nullptr;                         // LBL_BendTotalK ...
    QLabel* picture = nullptr;                       // IMG_Component_<tab>
};

class AddLossPipeForm : public platform::Dialog {
    Q_OBJECT
public:
    // The load sequence: controls, Summary tab, the catalogue read when it is empty, type filters.
    explicit AddLossPipeForm(FittingsDialogKind kind, QWidget* parent = nullptr);
    ~AddLossPipeForm() override;

    FittingsDialogKind Kind() const { return kind_; }
    int HelpContext() const { return kind_ == FittingsDialogKind::Incompressible ? 309 : 415; }
    // The state of the owning window's "&SI Units" item, read for each catalogue entry text.
    void SetSiUnitsQuery(std::function<bool()> query) { siUnits_ = std::move(query); }
    // The inner diameter in feet, as a value (LBL_Diameter_Feet shows it; K never reads the text).
    void SetPipeDiameterFeet(float feet) { pendingDiameterFeet_ = feet; }
    float PipeDiameterFeet() const { return pipeDiameterFeet_; }
    // The pipe's nominal size in inches, which places it in Crane's sized ranges; 0 when unknown
    // (the inner diameter stands in).
    void SetPipeNominalSize(float inches) { pendingNominalInches_ = inches; }

    // The modal showing: the activation, then the dialog until OK, Cancel or its close box.
    void ShowModal();
    // True after the close box: the opener unloads the instance.
    bool ClosedByUser() const { return closedByUser_; }
    // The fittings as the component lists and the additional-K box hold them.
    pipe::LossFittingLists FittingLists() const;

    const FittingsCategory& Category(int tab) const { return categories_[tab]; }

    // Handlers under their design names.
    void Form_Activate();
    void TAB_Losses_Click();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    void ListClick(int tab);
    void ListDblClick(int tab);
    void DeleteClick(int tab);
    void QuantityChange(int tab);
    void AvailableClick(int tab);
    void AddClick(int tab);
    void FillAvailable(int tab);
    void CMB_BendAngle_Click();
    void OPT_AreaChangeType_Click(int index);
    void OPT_Shape_Click(int index);
    void CMB_AreaChangeAngle_Click();
    void CMB_AreaChangeAreaRatio_Click();
    void BTN_AddAreaChange_Click();
    void LST_Summary_Click();
    void LST_Summary_DblClick();
    void BTN_DeleteSummary_Click();
    void BTN_Clear_Click();
    void TXT_AdditionalLoss_Change();
    void IMG_Component_DblClick(int index);

    // Procedures other parts call.
    void SumListK(platform::ListBox* list, QLabel* label) const;
    static float ListItemK(const platform::ListBox* list, int index);
    void BuildLossSummary();
    void ShowComponentPicture(int id);
    static QString LossReferenceText(const QString& letter, const QString& reference);

    // Controls.
    QTabWidget* TAB_Losses = nullptr;
    QLineEdit* TXT_InputString = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QPushButton* BTN_Help = nullptr;
    QLabel* LBL_PipeSpec = nullptr;
    QLabel* LBL_PipeDiameter = nullptr;
    QLabel* LBL_BaseArea = nullptr;
    QLabel* LBL_Diameter_Feet = nullptr;
    platform::ListBox* LST_Summary = nullptr;
    QPushButton* BTN_DeleteSummary = nullptr;
    QPushButton* BTN_Clear = nullptr;
    QLineEdit* TXT_AdditionalLoss = nullptr;
    QLabel* LBL_TotalLossFactor = nullptr;
    platform::ComboBox* CMB_BendAngle = nullptr;
    platform::ComboBox* CMB_ValveTypes = nullptr;
    platform::ComboBox* CMB_OtherTypes = nullptr;
    QLabel* IMG_Butterfly = nullptr;
    platform::OptionArray* OPT_AreaChangeType = nullptr;
    platform::OptionArray* OPT_Shape = nullptr;
    platform::ComboBox* CMB_AreaChangeAngle = nullptr;
    QLabel* LBL_AreaChangeAngleHeader = nullptr;
    platform::ComboBox* CMB_AreaChangeAreaRatio = nullptr;
    QLabel* LBL_AreaChangeSource = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildSummaryTab();
    QWidget* BuildCategoryTab(int tab);
    QWidget* BuildAreaChangeChooser();
    void Connect();
    void ClearFittingLists();
    void SetListTabStops();
    void FillTypeCombos();
    void RefillAvailableLists();
    void FillBendAngleList();
    void FillAreaChangeAngleList();
    void FillAreaRatioList();
    void AreaChangeK();
    void ApplyAdditionalK();
    void FinalTotalK();
    void ParseLossInputString();
    int FindEntryByLossID(platform::ListBox* list, int lossID) const;
    QString EntryText(int index) const;
    int RecordLossID(int index) const;

    FittingsDialogKind kind_;
    std::array<FittingsCategory, kFittingsTabCount> categories_{};
    std::function<bool()> siUnits_;
    float pendingDiameterFeet_ = 0;
    float pipeDiameterFeet_ = 0;
    float pendingNominalInches_ = 0;
    float pipeNominalInches_ = 0;
    bool closedByUser_ = false;
    bool cancelledInActivation_ = false;
};

// A drawing of the component picture library ("bend_0", "valve_4", "areachange_start", "butterfly"),
// rendered at `size`; a null pixmap when the library has no such drawing.
QPixmap FittingPicture(const QString& name, QSize size);

// ---- The program-wide instances and the opener's exchange ----

// The instance of the kind, created (loaded) when it is not; `owner` becomes its parent, so that it
// goes with the window that owns it.
AddLossPipeForm* LoadAddLossPipeForm(FittingsDialogKind kind, QWidget* owner);
// The loaded instance, nullptr when none.
AddLossPipeForm* LoadedAddLossPipeForm(FittingsDialogKind kind);
void UnloadAddLossPipeForm(FittingsDialogKind kind);

// What the opener hands the dialog, and what comes back.
struct FittingsRequest {
    QString pipeSpec;        // "Unspecified" or material, size and type joined with blanks
    QString pipeDiameter;    // the diameter and its unit
    QString baseArea;        // the area, "Sq. " and the unit
    QString diameterFeetText;
    float diameterFeet = 0;
    float nominalInches = 0;  // nominal pipe size, 0 when unknown
    QString lossInputString;
};
struct FittingsAnswer {
    bool accepted = false;   // OK: the total and the string below are the pipe's new ones
    QString total;           // trimmed text of LBL_TotalLossFactor
    QString lossInputString;
};

// The opening of either window's "&Select Fittings...": loads the instance, fills its pipe labels
// and input string, sets DialogResult to 0, shows it modally and reads the result. After a Cancel
// with an empty catalogue, and after the close box, the instance is unloaded.
FittingsAnswer RunFittingsDialog(FittingsDialogKind kind, QWidget* owner, const FittingsRequest& request,
                                 std::function<bool()> siUnits);

}  // namespace kaw::pipesizing
