#pragma once
// The unit converter: converts one number from one unit to another of the same quantity, for
// twenty thermal-fluid quantities, in a full view (lists) or a compact view (drop-down boxes).
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;

namespace kaw::platform {
class ComboBox;
class ListBox;
}  // namespace kaw::platform

namespace kaw::units {

class UnitCnvt_MainForm : public QMainWindow {
    Q_OBJECT
public:
    // The window's load: builds the controls, fills the quantities and selects "Area".
    explicit UnitCnvt_MainForm(QWidget* parent = nullptr);
    ~UnitCnvt_MainForm() override;

    // The window height in twips as the views set it: 5955 at load, 1900 compact, 5950 full.
    int heightTwips() const { return heightTwips_; }
    bool isCompactView() const;

    // Where Print sends its pages. By default a QPrinter for the default printer; tests install a
    // factory that gives a PDF printer.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
    static void SetPrinterFactory(PrinterFactory factory);

    // Handlers, under the names of the window's design.
    void LST_UnitTypes_Click();
    void CMB_UnitTypes_Click();
    void LST_Units_Click(int index);
    void CMB_Units_Click(int index);
    void CMB_Units_LostFocus(int index);
    void TXT_Number_Change(int index);
    void BTN_Convert_Click();
    void BTN_Reverse_Click();
    void MNU_FilePrint_Click();
    void MNU_FileCopy_Click();
    void MNU_FileExit_Click();
    void MNU_Edit_Click();
    void MNU_EditCopy_Click();
    void MNU_EditPaste_Click();
    void MNU_EditClear_Click();
    void MNU_OptionsEnglish_Click();
    void MNU_OptionsSI_Click();
    void MNU_OptionsBoth_Click();
    void MNU_Compact_Click();
    void MNU_AlwaysOnTop_Click();

private:
    void buildControls();
    void buildMenus();
    void FillQuantityList(platform::ListBox* control);
    void FillQuantityList(platform::ComboBox* control);
    float GetConverterFactor(const QString& quantity) const;
    static int OtherNumberIndex(int index) { return index == 0 ? 1 : 0; }
    QString quantityText() const;
    void fillUnitControls(const QString& quantity, bool compact);
    void applyUnitSystem(int choice, QAction* checked);
    void setHeightTwips(int twips);
    void layOutCompactLists();
    QLineEdit* activeTextBox() const;
    QString conversionLine() const;

    QLabel* LBL_Type = nullptr;
    platform::ListBox* LST_UnitTypes = nullptr;
    platform::ComboBox* CMB_UnitTypes = nullptr;
    std::array<platform::ListBox*, 2> LST_Units{};
    std::array<platform::ComboBox*, 2> CMB_Units{};
    std::array<QLabel*, 2> LBL_Units{};
    std::array<QLineEdit*, 2> TXT_Number{};
    QLabel* LBL_EqualSign = nullptr;
    QLabel* LBL_EqualSign2 = nullptr;
    QPushButton* BTN_Reverse = nullptr;
    QPushButton* BTN_Convert = nullptr;

    QMenu* MNU_Edit = nullptr;
    QAction* MNU_EditCopy = nullptr;
    QAction* MNU_EditPaste = nullptr;
    QAction* MNU_EditClear = nullptr;
    QAction* MNU_OptionsEnglish = nullptr;
    QAction* MNU_OptionsSI = nullptr;
    QAction* MNU_OptionsBoth = nullptr;
    QAction* MNU_Compact = nullptr;
    QAction* MNU_AlwaysOnTop = nullptr;

    int heightTwips_ = 0;
    bool inNumberChange_ = false;
};

}  // namespace kaw::units
