#pragma once
// PipeSizingWindow: the core of the two pipe-sizing windows, which derive from it: the
// incompressible PSU_PipeForm and the compressible CPSU_PipeForm. It holds what the two do alike:
//   - the pipe panel with its hooks (results reset, fittings dialog, materials editor), the
//     instructions with the Calculate button, and the results list with its status line
//   - the File menu: Open, Save and Save As of the window's project file with its caption, and
//     the results output: the report (ResultsReportText), its ".out" file, the clipboard copy,
//     the printout and the print set-up (PipeResultsOutput.cpp)
//   - the Edit menu's Copy, Paste and Delete on the focused text box, and Materials Database
//   - the Options menu's Output Preferences, Printer Fonts and unit systems; Help and About
// Each window keeps what its tool makes different: its own inputs, unknowns and flow options,
// its calculation, its project format (ProjectText, ReadProject), New and Exit, and its other
// Edit and Options items. The handlers keep their design names; PipeWindowDesign states, one
// field each, where the shared commands of the two tools differ.
#include "pipesizing/PipePanel.h"

#include <QByteArray>
#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <exception>
#include <functional>
#include <span>

class QAction;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace kaw::platform {
class ComboBox;
class OptionArray;
}  // namespace kaw::platform

namespace kaw::pipesizing {

// The printer font of both pipe-sizing windows (their reports print with it at 10 points), and
// the point sizes that Printer Fonts offers for it: 6 to 14.
QFont& PrinterFont();
QList<int> PrinterFontSizes();

// How Print Results puts the report on paper; the two tools print it differently.
enum class ReportPrint {
    // Only a window with results prints ("There are no results to print." otherwise): the report
    // 10-point in the printer font's face in regular type, half an inch right of and below the
    // printable area's corner.
    ResultsInRegularType,
    // Whatever the results list holds prints, the heading alone included: the report 10-point in
    // the printer font with its bold and italic, each line behind five blanks, from the printable
    // area's top, the empty line after the heading printed as one blank.
    ListInPrinterFont,
};

// What the shared commands of one tool's window take from the tool.
struct PipeWindowDesign {
    // The tool: its panel and with it its fittings dialog, materials editor, the rows of Output
    // Preferences and the About box.
    PanelVariant variant;
    const char* untitledCaption;   // after the message title while the project has no file
    const char* openTitle;         // the project's open dialog
    const char* openFilter;
    const char* projectFilter;     // the project's Save As dialog
    const char* projectExtension;  // added to a name chosen without one (".psu")
    const char* reportTitle;       // the first line of the results report
    const char* resultsFilter;     // the ".out" file's Save Results As dialog
    const char* resultsSaveError;  // the message's first line when the ".out" file is not written
    int helpTopic;                 // the help file's context of Help, Contents
    bool beepOnSaveError;          // a beep before the message of a file that is not written
    bool clipboardChecked;         // Copy Results reports a clipboard that did not take the report
    ReportPrint print;
};

// A hidden output-unit label of a window: its objectName and the unit it shows in a new window.
struct OutputUnitDesign {
    const char* name;
    const char* caption;
};
// The labels' names in the order of the table (the order of the window's project file).
QStringList OutputUnitNames(std::span<const OutputUnitDesign> labels);

class PipeSizingWindow : public QMainWindow {
    Q_OBJECT
public:
    ~PipeSizingWindow() override;

    PipePanel* Panel() const { return panel_; }
    // The window's current project file: its full path and its name; empty while it has none.
    const QString& ProjectFileName() const { return projectFileName_; }
    const QString& ProjectFileTitle() const { return projectFileTitle_; }

    // Results are present while LBL_Results shows a caption ("Calculations Done.").
    bool HasResults() const;
    // The report, each line ended by CR LF: the product line, the date and time in the locale's
    // short date and long time, the project file's full path (left out when there is none or it
    // is "Untitled" in any letter case), an empty line, then every line of LST_Results.
    QString ResultsReportText() const;

    // Each window's results reset; the panel runs it after its changes.
    virtual void ResetResults() = 0;
    // The window's project as its file's bytes, and a file's bytes put into the controls (throws
    // kaw::RunTimeError, or another std::exception, on a file it cannot read).
    virtual QByteArray ProjectText() const = 0;
    virtual void ReadProject(const QByteArray& content) = 0;

    // File menu.
    virtual void MNU_FileNew_Click() = 0;
    void MNU_FileOpen_Click();
    void MNU_FileSave_Click();
    void MNU_FileSaveAs_Click();
    void MNU_FileSaveResults_Click();
    void MNU_FileCopy_Click();
    void MNU_FilePrint_Click();
    void MNU_FilePrintSetup_Click();
    virtual void MNU_FileExit_Click() = 0;
    // Edit menu: the work on the focused text box.
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_EditDelete_Click();
    // Options and Help.
    virtual void MNU_OptionsOutput_Click() = 0;
    void MNU_OptionsFont_Click();
    void MNU_OptionsEnglish_Click();
    void MNU_OptionsSI_Click();
    void MNU_OptionsBoth_Click();
    void MNU_HelpContents_Click();
    void MNU_HelpAbout_Click();
    // "Select Fittings...": the tool's fittings dialog with the panel's pipe and fittings.
    void BTN_Losses_Click();

    // Controls of the core (the panel's are the panel's members; all are children of the window).
    QLabel* lbl_Instructions = nullptr;
    QPushButton* BTN_Calculate = nullptr;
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

protected:
    PipeSizingWindow(const PipeWindowDesign& design, QWidget* parent);

    // The window's unit lists refilled after a unit-system choice.
    virtual void FillUnitListsForUnitSystem() = 0;
    // The window is active again after Output Preferences or About closed.
    virtual void Reactivated() {}
    // The current project file was set or forgotten (the caption already shows it).
    virtual void ProjectFileChanged() {}
    // After Open read the chosen file (read) or failed to (the file is forgotten again).
    virtual void ProjectOpened(bool read) = 0;

    // The controls, each built where the window's layout and tab order want it.
    // The five unknowns (Delta P, Flow, Friction, Diameter, Length) in a row in the frame, the
    // first chosen.
    static platform::OptionArray* BuildUnknowns(QGroupBox* frame, const char* optionsName);
    // The panel under `central`, its hooks calling back into this window; TAB_Pipe shows all
    // five tabs. afterListsFilled runs when the panel has filled its lists at start-up.
    void BuildPanel(QWidget* central, std::function<void()> afterListsFilled);
    void BuildCalculateButton(QWidget* central);  // lbl_Instructions, then BTN_Calculate
    // The caption "Results" (objectName captionName) for the results list LST_Results, which is
    // wide enough for the given number of characters, and the status line LBL_Results, LBL_Input.
    QLabel* BuildResultsList(QWidget* central, const char* captionName, int widthInCharacters);
    // The window's two columns side by side: the inputs at the left; at the right what the window
    // put there, then the results caption, the results list (which takes the height) and the
    // status line.
    void LayOutColumns(QWidget* central, QLayout* left, QVBoxLayout* right, QLabel* resultsCaption);
    // Calculate enabled when the inputs are complete; incomplete inputs also empty the status line.
    void EnableCalculate(bool inputsComplete);

    // The menus, each item added in the window's order.
    static QAction* AddItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {});
    // "&File", whole; its three separators carry the names given (none for nullptr).
    void BuildFileMenu(const std::array<const char*, 3>& separatorNames);
    // "&Edit" with Copy, Paste and Delete, then a separator.
    void BuildEditMenu();
    void AddMaterialsDatabaseItem();
    QMenu* AddOptionsMenu();
    // "&Output Preferences..." and "&Printer Fonts...".
    void AddOutputAndFontItems(QMenu* options, const QKeySequence& outputShortcut = {});
    // A separator, then English, SI and Both, Both checked.
    void AddUnitSystemItems(QMenu* options);
    void BuildHelpMenu(const char* aboutCaption);

    // Output Preferences over the window's output-unit labels, read and written by name.
    void ShowOutputPreferences(std::function<QString(const QString&)> read,
                               std::function<void(const QString&, const QString&)> write);

    // The current project file: the caption shows it; Forget empties it.
    void SetProjectFile(const QString& path);
    void ForgetProjectFile();
    void SetCaptionForProject();
    // The message of a file that could not be written: the first line, two line breaks, six blanks
    // and the cause.
    void ReportSaveFailure(const QString& header, const QString& description);

    // Fills the list with the family's units without running its click handling, keeping the unit
    // it showed (or `preferred`): a unit the unit system no longer lists is added when the value
    // box holds a number (or when it is preferred), else the family's default is shown.
    static void RefillKeepingUnit(platform::ComboBox* list, int family, QLineEdit* box, const QString& preferred = {});
    // One step of a load or a refill: a step that fails is skipped and the next one runs.
    template <typename Step>
    static void RunStep(Step&& step) {
        try {
            step();
        } catch (const std::exception&) {
        }
    }

    PipePanel* panel_ = nullptr;

private:
    QLineEdit* ActiveTextBox() const;
    void ApplyUnitSystem(int option, QAction* checked);
    // The chosen file's path for Save As dialogs, the extension added to a name without one; ""
    // for Cancel.
    QString AskForSavePath(const QString& title, const char* filter, const char* extension);
    // Writes the bytes under the busy pointer; a failure is reported under the header.
    void SaveTextFile(const QString& path, const QByteArray& bytes, const QString& header);

    PipeWindowDesign design_;
    QString projectFileName_;
    QString projectFileTitle_;
};

}  // namespace kaw::pipesizing
