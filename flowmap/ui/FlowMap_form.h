#pragma once
// FlowMap_form: the two-phase flow-regime map's window. The user enters a pipe's hydraulic
// diameter and length, the liquid and vapour properties, each with its unit, picks the map type
// and the plot unit, and may give up to 15 flow points in the grid GRD_Data. View Map converts the
// inputs (FlowMapModel.h), computes the chosen map into the program-wide arrays and draws it with
// the points in the plot window; File Print and the plot window's Print Chart print the selected
// map type from what its last View Map left. Projects are ".map" files (MapProject.h).
#include "flowmap/FlowMapModel.h"
#include "flowmap/MapProject.h"
#include "flowmap/ui/FlowMapPrint.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace kaw::platform {
class ComboBox;
class DrawingSurface;
class Grid;
}  // namespace kaw::platform

namespace kaw::flowmap {

class FlowMap_PlotWindow;

class FlowMap_form : public QMainWindow {
    Q_OBJECT
public:
    explicit FlowMap_form(QWidget* parent = nullptr);
    ~FlowMap_form() override;

    // --- Handlers ---------------------------------------------------------------------------
    void Command1_Click();  // View Map
    void MNU_FileNew_Click();
    void MNU_FileOpen_Click();
    void MNU_FileSave_Click();
    void MNU_FilePrint_Click();
    void MNU_FileManager_Click();  // Print Setup
    void MNU_FileExit_Click();
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_HelpContents_Click();
    void MNU_HelpAbout_Click();
    void MNU_OptionsEnglish_Click();
    void MNU_OptionsSI_Click();
    void MNU_OptionsBoth_Click();
    // The plot window's Print Chart: the selected map type, without File Print's View Map check.
    void PrintChart();

    // --- State the other windows and the tests read ------------------------------------------
    MapType SelectedMapType() const;
    bool MapViewed() const { return viewed_; }  // the tag of Command1
    FlowMapInputs CurrentInputs() const;
    MapPrintInputs CurrentPrintInputs() const;
    MapProject CurrentProject() const;
    FlowMap_PlotWindow* PlotWindow() const;
    // The printer the map is printed on (its orientation is the page's).
    static QPrinter& Printer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Form_Load();

    // Inputs.
    void UpdateGridHeaders();
    void SetHorizontalMapInputs();
    void SetVerticalMapInputs();
    void SetMapInputs(bool horizontal);
    void FillPropertyUnitLists();
    void FillFlowTypeLists();
    void FillGasFlowUnitList();
    void FillLiquidFlowUnitList();
    void FormatFlowPointGrid();
    void ValueBox_LostFocus(QLineEdit* box);
    void RefuseBox(QLineEdit* box, const BoxRefusal& refusal);
    bool RefuseUnusableInput();
    QList<const char*> RequiredBoxes() const;
    void TXT_Title_Change();
    bool CheckRequiredInputs();
    void SetUnitSystem(MapUnitSystemCode code, bool apply);
    MapUnitSystemCode CheckedUnitSystem() const;

    // Maps.
    void DrawMap(const std::function<void(FlowMapData&, platform::DrawingSurface&)>& computeAndDraw,
                 const QString& failureSuffix);
    void DrawHorizontalFlowMap();
    void DrawVerticalFlowMap();
    void PrintSelectedMap();
    void UnloadPlotWindow();

    // Project file.
    void ApplyProject(const MapProject& project);
    void ClearFlowPointCells();

    QLineEdit* Box(const char* name) const;
    platform::ComboBox* List(const char* name) const;

    bool viewed_ = false;
    MapUnitSystemCode unitSystem_ = muBoth;  // the checked item of the Options menu
    bool unloading_ = false;
    bool titleGuard_ = false;
    int editingRow_ = 0, editingCol_ = 0;
    // The box that last refused its text on losing the focus, and that text.
    QPointer<QLineEdit> refusedBox_;
    QString refusedText_;

    QRadioButton* optHorz_ = nullptr;
    QRadioButton* optVertUp_ = nullptr;
    platform::Grid* grid_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPushButton* viewMap_ = nullptr;
    QAction* mnuEditCopy_ = nullptr;
    QAction* mnuEditPaste_ = nullptr;
    QAction* mnuOptionsEnglish_ = nullptr;
    QAction* mnuOptionsSI_ = nullptr;
    QAction* mnuOptionsBoth_ = nullptr;
    QPointer<FlowMap_PlotWindow> plot_;
};

// Closes the plot window and the about box when they are open (the program's end, tests).
void UnloadFlowMapWindows();

}  // namespace kaw::flowmap
