// The fluid dialog's enthalpy table and the hand-offs of its curve fits, raw data and graphs.
#include "compressible/ui/CPSU_FluidAddForm.h"

#include "compressible/FluidEditing.h"
#include "compressible/RawDataFile.h"
#include "compressible/ui/CPSU_CurveFitForm.h"
#include "compressible/ui/CPSU_RawDataViewForm.h"
#include "compressible/ui/DataGridEditor.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kaw::compressible {

using shell::GLOBAL;

namespace {

constexpr int kEnthalpyRows = 11;  // heading row and ten curves
constexpr int kEnthalpyCols = 7;   // curve number, pressure, a..e
constexpr int kPressureCol = 1;

// What the curve-fit dialog and the raw-data viewer show of each property.
struct FitTexts {
    const char* caption;     // of the curve-fit dialog
    const char* heading;     // the value column's symbol
    const char* option;      // the symbol in the order options' captions
    const char* viewHeader;  // the raw-data viewer's file heading
};
const FitTexts kFitTexts[] = {
    {"Curve Fit Viscosity", "Mu", "mu", "Viscosity Raw Data Filename"},
    {"Curve Fit Conductivity", "k", "k", "Conductivity Raw Data Filename"},
    {"Curve Fit Specific Heat", "cp", "cp", "Specific Heat Raw Data Filename"},
    {"Curve Fit Sonic Speed", "a", "a", "Sonic Speed Raw Data Filename"},
    {"Curve Fit Enthalpy at ", "h", "h", " Raw Data Filename"},
};

QString UnitHeading(const QString& symbol, const QString& unit) { return symbol + "\r\n(" + unit + ")"; }

}  // namespace

// The points of a raw-data reference (three setting digits, then the path), read temperature
// first whatever the order digit says: the files the curve-fit dialog saves hold temperature
// first. A digit that is not one reads as 0; a separator beyond 0..2 reads no rows.
std::optional<RawDataReference> LoadRawDataFile(const QString& reference, fluids::XYDataGrid& grid) {
    if (reference.isEmpty()) return std::nullopt;
    if (reference.size() < 3) {
        platform::ShowMessage("Could not load raw data from file " + reference, GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Information);
        return std::nullopt;
    }
    RawDataReference r;
    r.format.columnOrder = shell::TextToInteger(reference.mid(0, 1)) == 0 ? 0 : 1;
    const int separator = shell::TextToInteger(reference.mid(1, 1));
    r.format.skipFirstLine = shell::TextToInteger(reference.mid(2, 1)) == 1 ? 1 : 0;
    r.path = reference.mid(3);
    int status = 0;  // the loader's own file errors stay silent
    if (separator >= 0 && separator <= 2) fluids::LoadRawDataIntoGrid(r.path, grid, separator, r.format.skipFirstLine, status);
    FileCellsToLocaleText(grid);
    r.format.separator = separator >= 0 && separator <= 2 ? separator : fluids::kCommaSeparated;
    platform::SetDefaultPointer();
    return r;
}

void CPSU_FluidAddForm::SetUpEnthalpyTable() {
    platform::Grid* g = GRD_Data;
    g->SetRows(kEnthalpyRows);
    g->SetCols(kEnthalpyCols);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    for (int r = 1; r < kEnthalpyRows; ++r) g->SetText(r, 0, QString::number(r));  // NumberEnthalpyCurves
    static const char* const kHeadings[] = {"Curve", "Pressure", "a", "b", "c", "d", "e"};
    for (int c = 0; c < kEnthalpyCols; ++c) g->SetText(0, c, QString::fromLatin1(kHeadings[c]));
    for (int r = 0; r < kEnthalpyRows; ++r) g->SetRowHeight(r, 255);
    g->SetColumnWidth(0, 600);
    g->SetColumnWidth(1, 990);
    for (int c = 2; c < kEnthalpyCols; ++c) g->SetColumnWidth(c, 1185);
    for (int c = 0; c < kEnthalpyCols; ++c) {
        g->SetFixedAlignment(c, Qt::AlignCenter);
        g->SetColumnAlignment(c, c < 2 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    }
    // Heading row and data rows 255 twips; columns 600, 990 and 1185 for a..e; three rows a page;
    // a block of several cells keeps the grid's focus for its block keys.
    DataGridLayout layout{255, 255, {600, 990, 1185, 1185, 1185, 1185, 1185}, 3, 3, 1, 8, true};
    enthalpyEditor_ = new DataGridEditor(g, layout);
    enthalpyEditor_->SetLoading(true);
    g->SetEditable(true);
    g->SetRow(1);
    g->SetCol(1);
    connect(g, &platform::Grid::MouseUp, this, [this] {
        UpdateEnthalpyRawDataButton();
        UpdateEnthalpyCurveFitButton();
    });
    connect(g, &platform::Grid::LostFocus, this, [this] { UpdateEnthalpyCurveFitButton(); });
    connect(g, &platform::Grid::AfterEdit, this, [this] { UpdateEnthalpyCurveFitButton(); });
    connect(enthalpyEditor_, &DataGridEditor::EditedByHand, this, [this] { UpdateEnthalpyCurveFitButton(); });
}

void CPSU_FluidAddForm::SortEnthalpyCurves() {
    EnthalpyTableRows rows;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 6; ++c) rows[r][c] = GRD_Data->Text(r + 1, c + 1);
    compressible::SortEnthalpyCurves(rows, LST_EnthalpyRawDataFileNames);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 6; ++c) GRD_Data->SetText(r + 1, c + 1, rows[r][c]);
}

int CPSU_FluidAddForm::GetEnthalpyRowIndex() const { return GRD_Data->Row() - 1; }

QString CPSU_FluidAddForm::GetEnthalpyRowReference() const {
    const int i = GetEnthalpyRowIndex();
    if (i < 0 || i >= LST_EnthalpyRawDataFileNames.size() || LST_EnthalpyRawDataFileNames[i].isEmpty()) return QString();
    return EnthalpyEntryReference(LST_EnthalpyRawDataFileNames[i], GRD_Data->Text(GRD_Data->Row(), kPressureCol));
}

void CPSU_FluidAddForm::UpdateEnthalpyRawDataButton() {
    BTN_ViewRawData[cfpEnthalpy]->setEnabled(GetEnthalpyRowIndex() >= 0);
}

void CPSU_FluidAddForm::UpdateEnthalpyCurveFitButton() {
    const int row = GRD_Data->Row();
    BTN_FitCurve[cfpEnthalpy]->setEnabled(row >= 1 && shell::TextToSingle(GRD_Data->Text(row, kPressureCol)) > 0);
}

void CPSU_FluidAddForm::TAB_AddFluid_Click() {
    if (TAB_AddFluid->currentIndex() != cfpEnthalpy) return;
    UpdateEnthalpyRawDataButton();
    UpdateEnthalpyCurveFitButton();
}

QString CPSU_FluidAddForm::PropertyReference(int index) const {
    return index == cfpEnthalpy ? GetEnthalpyRowReference() : RawDataReference(index);
}

void CPSU_FluidAddForm::BTN_FitCurve_Click(int index) {
    if (index == cfpEnthalpy && !enthalpyEditor_->CheckPoints()) return;
    const QString reference = PropertyReference(index);
    bool reuse = false;
    if (!reference.isEmpty()) {
        const int answer = platform::ShowMessage(QStringLiteral("Use current raw data?"), GLOBAL.MessageTitle,
                                                 platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (answer == platform::AnswerCancel) return;
        reuse = answer == platform::AnswerYes;
    }
    platform::BusyCursor busy;
    const FitTexts& t = kFitTexts[index];
    const QString symbol = QString::fromLatin1(t.option);
    CurveFitRequest request;
    if (reuse) {
        // The stored settings go into the dialog, so that the reference it returns describes the
        // file it names.
        if (auto loaded = LoadRawDataFile(reference, request.points)) {
            request.rawDataFile = loaded->path;
            request.format = loaded->format;
            request.format.columnOrder = 0;
        }
    }
    request.equation = IMG_Equation[index]->grab();
    request.numberHeading = QStringLiteral("Data\r\nPoint");
    request.xHeading = UnitHeading(QStringLiteral("T"), CMB_TemperatureUnits->currentText());
    const QString unit = index == cfpEnthalpy ? CMB_EnthalpyUnits->currentText() : propertyUnits_[index]->currentText();
    request.yHeading = UnitHeading(QString::fromLatin1(t.heading), unit);
    request.caption = QString::fromLatin1(t.caption);
    if (index == cfpEnthalpy)
        request.caption += GRD_Data->Text(GRD_Data->Row(), kPressureCol) + " " + CMB_Pressure_EnthalpyUnits->currentText();
    request.xFirstCaption = "T vs. " + symbol;
    request.yFirstCaption = symbol + " vs. T";
    request.order = 2;
    request.enableYFirstOption = false;

    CurveFitResult result;
    RunCurveFitDialog(request, result, this);
    if (result.dialogResult != 0) return;
    const QString newReference = result.Reference();
    if (index == cfpEnthalpy) {
        const int row = GRD_Data->Row();
        for (int k = 0; k < 5; ++k) GRD_Data->SetText(row, k + 2, result.constants[k]);
        GRD_Data->SetCol(kPressureCol);
        const int entry = GetEnthalpyRowIndex();
        if (entry >= 0) {
            while (LST_EnthalpyRawDataFileNames.size() <= entry) LST_EnthalpyRawDataFileNames << QString();
            LST_EnthalpyRawDataFileNames[entry] =
                newReference.isEmpty() ? QString() : GRD_Data->Text(row, kPressureCol).trimmed() + newReference;
        }
    } else {
        for (int k = 0; k < 5; ++k) constants_[index][k]->setText(result.constants[k]);
        SetRawDataReference(index, newReference);
    }
    BTN_ViewRawData[index]->setEnabled(!newReference.isEmpty() || index == cfpEnthalpy);
    if (index == cfpEnthalpy) UpdateEnthalpyRawDataButton();
}

void CPSU_FluidAddForm::BTN_ViewRawData_Click(int index) {
    RawDataViewRequest request;
    request.reference = PropertyReference(index);
    const FitTexts& t = kFitTexts[index];
    request.fileHeader = QString::fromLatin1(t.viewHeader);
    if (index == cfpEnthalpy) {
        GRD_Data->SetCol(kPressureCol);
        request.fileHeader = "Enthalpy at " + GRD_Data->Text(GRD_Data->Row(), kPressureCol) + " " +
                             CMB_Pressure_EnthalpyUnits->currentText() + request.fileHeader;
    }
    request.temperatureUnit = CMB_TemperatureUnits->currentText();
    request.symbol = QString::fromLatin1(t.heading);
    request.propertyUnit = index == cfpEnthalpy ? CMB_EnthalpyUnits->currentText() : propertyUnits_[index]->currentText();
    ShowRawDataViewer(request, this);
}

}  // namespace kaw::compressible
