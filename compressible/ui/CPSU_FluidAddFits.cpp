// The fluid dialog's enthalpy table and the hand-offs of its curve fits, raw data and graphs.
#include "compressible/ui/CPSU_FluidAddForm.h"

#include "compressible/FluidEditing.h"
#include "platform/Grid.h"
#include "shell/Numbers.h"

#include <QPushButton>
#include <QTabWidget>

namespace kaw::compressible {

namespace {

constexpr int kEnthalpyRows = 11;  // heading row and ten curves
constexpr int kEnthalpyCols = 7;   // curve number, pressure, a..e
constexpr int kPressureCol = 1;

}  // namespace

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
    g->SetEditable(true);
    g->SetRow(1);
    g->SetCol(1);
    connect(g, &platform::Grid::MouseUp, this, [this] {
        UpdateEnthalpyRawDataButton();
        UpdateEnthalpyCurveFitButton();
    });
    connect(g, &platform::Grid::LostFocus, this, [this] { UpdateEnthalpyCurveFitButton(); });
    connect(g, &platform::Grid::AfterEdit, this, [this] { UpdateEnthalpyCurveFitButton(); });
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

void CPSU_FluidAddForm::BTN_FitCurve_Click(int) {}
void CPSU_FluidAddForm::BTN_ViewRawData_Click(int) {}
void CPSU_FluidAddForm::BTN_Graph_Click() {}

}  // namespace kaw::compressible
