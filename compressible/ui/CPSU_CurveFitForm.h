#pragma once
// CPSU_CurveFitForm, "Curve Fit": up to 50 X-Y points of one temperature-dependent property,
// typed, pasted, given by the caller from a raw-data file or imported from a text file, fitted
// by the least-squares polynomial y = a + bx + cx^2 + dx^3 + ex^4 of order 0 to 4. A fit of
// order 1 or more is shown against its points in the graph window. OK offers to save points
// typed by hand as a raw-data file; the constants, the file and its format go back to the caller.
#include "compressible/RawDataFile.h"
#include "fluids/XYImport.h"
#include "platform/Dialog.h"

#include <QPixmap>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::platform {
class ComboBox;
class Grid;
class OptionArray;
}  // namespace kaw::platform

namespace kaw::compressible {

class DataGridEditor;

struct CurveFitRequest {
    QString caption = QStringLiteral("Curve Fit");
    QString numberHeading = QStringLiteral("Data\r\nPoint");  // grid row 0; CR LF parts two lines
    QString xHeading, yHeading;
    QString xFirstCaption = QStringLiteral("T vs. Property");  // OPT_ImportFileOrder_0 (X first)
    QString yFirstCaption = QStringLiteral("Property vs. T");  // OPT_ImportFileOrder_1 (Y first)
    bool enableYFirstOption = false;  // the fluid dialog keeps files X first
    bool showImportFrame = true;
    fluids::XYDataGrid points;  // rows 1..50 as cell text (the user's locale)
    QString rawDataFile;        // the file the points came from; "" when they came from none
    RawDataFormat format;       // that file's separator and first-line setting
    int order = 2;              // the order selected at opening, 0..4
    QPixmap equation;           // the property's equation picture; null: the polynomial is written out
};

struct CurveFitResult {
    int dialogResult = -1;               // 0 OK, -1 Cancel (also left in shell::GLOBAL.DialogResult)
    std::array<QString, 5> constants;    // texts of the boxes a..e ("" above the order)
    QString rawDataFile;                 // "" when the points belong to no file
    RawDataFormat format;                // column order of the option chosen, separator, first line
    // The property's raw-data reference: "" without a file.
    QString Reference() const { return rawDataFile.isEmpty() ? QString() : MakeRawDataReference(format, rawDataFile); }
};

class CPSU_CurveFitForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit CPSU_CurveFitForm(QWidget* parent = nullptr);
    ~CPSU_CurveFitForm() override;
    void Fill(const CurveFitRequest& request);
    CurveFitResult Result() const;

    void CMB_CurveOrder_Click();
    void BTN_FitCurve_Click();
    void BTN_ImportFile_Click();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    // True when the user cancelled or the save failed.
    bool PromptSaveRawData();
    bool SaveRawDataFile();
    void GraphCurveFit();
    const QString& FileName() const { return fileName_; }
    DataGridEditor* GridEditor() const { return editor_; }

    platform::Grid* GRD_Data = nullptr;
    platform::ComboBox* CMB_CurveOrder = nullptr;
    QLabel* LBL_CurveOrder = nullptr;
    std::array<QLineEdit*, 5> TXT_Constants{};
    std::array<QLabel*, 5> LBL_Constants{};
    QLabel* LBL_ConstantHeader = nullptr;
    QLabel* IMG_Equation = nullptr;
    QPushButton* BTN_FitCurve = nullptr;
    QGroupBox* FRM_FileImport = nullptr;
    platform::ComboBox* CMB_SeparationType = nullptr;
    QCheckBox* CHK_IgnoreFirstLine = nullptr;
    platform::OptionArray* OPT_ImportFileOrder = nullptr;
    QPushButton* BTN_ImportFile = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QPushButton* BTN_Help = nullptr;
    QLabel* LBL_Cancel = nullptr;

public slots:
    void reject() override;

private:
    fluids::XYDataGrid GridPoints() const;
    RawDataFormat Format() const;

    DataGridEditor* editor_ = nullptr;
    QString fileName_;
};

// Shows the dialog modally over parent; fills result and returns its dialogResult.
int RunCurveFitDialog(const CurveFitRequest& request, CurveFitResult& result, QWidget* parent);

}  // namespace kaw::compressible
