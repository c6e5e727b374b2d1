#pragma once
// FrictionForm: the friction factor calculator. The user types a Reynolds number, a roughness and
// a diameter with their units, picks the pipe model (rough or smooth) and the roughness input
// (explicit or relative) in the Options menu and presses Calculate; the Darcy friction factor is
// shown in "0.0000". The boxes are checked as they are typed; Calculate is enabled exactly when
// the chosen model's inputs are there. The Moody chart, the info window, the about box and the
// save dialog read this window's boxes and ticks as they stand.
//
// The handlers keep the design's names. The entry rules re-enter: a rule that empties its box runs
// again at once with the empty text (QLineEdit raises textChanged synchronously).
#include "calculators/FrictionReport.h"
#include "calculators/MoodyChart.h"

#include <QMainWindow>

#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kaw::platform { class ComboBox; }

namespace kaw::calculators {

class FrictionForm : public QMainWindow {
    Q_OBJECT
public:
    explicit FrictionForm(QWidget* parent = nullptr);
    ~FrictionForm() override;

    // What the chart, the outputs and the dialogs read.
    FrictionInputs Inputs() const;
    MoodyChartInputs ChartInputs() const;
    FrictionReport Report() const;
    bool IsAlwaysOnTop() const;

    int16_t ReynoldsReady() const { return reynoldsReady_; }
    int16_t RoughnessReady() const { return roughnessReady_; }
    int16_t DiameterReady() const { return diameterReady_; }

    void BTN_Calculate_Click();
    void BTN_View_Click();
    void LoadUnitLists();

    // Entry rules.
    void TXT_Reynolds_Change();
    void TXT_Roughness_Change();
    void TXT_Diameter_Change();
    void TXT_FrictionFactor_Change();
    void CMB_Roughness_Change();
    void CMB_Diameter_Change();

    // Menus.
    void MNU_OptionsRough_Click();
    void MNU_OptionsSmooth_Click();
    void MNU_OptionsExplicit_Click();
    void MNU_OptionsRatio_Click();
    void MNU_OptionsEnglish_Click();
    void MNU_OptionsSI_Click();
    void MNU_OptionsBoth_Click();
    void MNU_OptionsView_Click();
    void MNU_HelpAlways_Click();
    void MNU_HelpInfo_Click();
    void MNU_HelpAbout_Click();
    void MNU_FileExit_Click();

    // Outputs and Edit.
    void MNU_FileClip_Click();
    void MNU_FileFile_Click();
    void MNU_FilePrint_Click();
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_EditClearCell_Click();
    void MNU_EditClearAll_Click();

protected:
    // The window sees key presses before its controls do: the Ctrl+arrow moves.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter presses the focused button, else the default button Calculate when it is enabled.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Form_Load();
    // The rules of one value box; false when the text was refused (and the box emptied).
    bool ApplyEntryRules(QLineEdit* box, int16_t& ready, const char* what);
    void UpdateCalculateButton();
    void ShowRoughnessControls(bool explicitMode);
    void SetUnitSystem(QAction* item);
    void MoveFocus(int key);
    QLineEdit* ActiveTextBox() const;

    QLabel* LBL_LossModel = nullptr;
    QLabel* LBL_Reynolds = nullptr;
    QLineEdit* TXT_Reynolds = nullptr;
    QLabel* LBL_eRatio = nullptr;
    QLabel* LBL_DRatio = nullptr;
    QLabel* LBL_Roughness = nullptr;
    QLabel* LBL_RoughnessSymbol = nullptr;
    QLineEdit* TXT_Roughness = nullptr;
    platform::ComboBox* CMB_Roughness = nullptr;
    QLabel* LBL_Diameter = nullptr;
    QLineEdit* TXT_Diameter = nullptr;
    platform::ComboBox* CMB_Diameter = nullptr;
    QLabel* LBL_FrictionFactor = nullptr;
    QPushButton* BTN_Calculate = nullptr;
    QPushButton* BTN_View = nullptr;
    QLineEdit* TXT_FrictionFactor = nullptr;

    QAction* MNU_FileClip = nullptr;
    QAction* MNU_FileFile = nullptr;
    QAction* MNU_FilePrint = nullptr;
    QMenu* MNU_Edit = nullptr;
    QAction* MNU_EditCopy = nullptr;
    QAction* MNU_EditPaste = nullptr;
    QAction* MNU_EditClearCell = nullptr;
    QAction* MNU_OptionsRough = nullptr;
    QAction* MNU_OptionsSmooth = nullptr;
    QAction* MNU_OptionsExplicit = nullptr;
    QAction* MNU_OptionsRatio = nullptr;
    QAction* MNU_OptionsEnglish = nullptr;
    QAction* MNU_OptionsSI = nullptr;
    QAction* MNU_OptionsBoth = nullptr;
    QAction* MNU_OptionsView = nullptr;
    QAction* MNU_HelpAlways = nullptr;

    int16_t reynoldsReady_ = 0;
    int16_t roughnessReady_ = 0;
    int16_t diameterReady_ = 0;
};

}  // namespace kaw::calculators
