// CPSU_PipeForm: the connections of the window's own controls, the heat-transfer panel and the
// flow, pressure and temperature input types, the fluid panel with its three model lists, and the
// unit lists with the unit-system refill.
#include "compressible/ui/CPSU_PipeForm.h"

#include "compressible/ui/CPSU_FluidEditListForm.h"

#include "fluids/CompressibleFluids.h"
#include "pipesizing/EntryValidators.h"
#include "pipesizing/PipePanel.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/ui/UnitListFill.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kaw::compressible {

using platform::ComboBox;
using shell::GLOBAL;

namespace {

// The entry checks' view of a text box with its unit list.
class EntryBox : public pipesizing::IEntryBox {
public:
    EntryBox(QLineEdit* box, QComboBox* units) : box_(box), units_(units) {}
    QString Text() const override { return box_->text(); }
    void SetText(const QString& text) override { box_->setText(text); }
    QString UnitsText() const override { return units_ ? units_->currentText() : QString(); }
    bool IsEnabledAndVisible() const override { return box_->isEnabled() && box_->isVisible(); }
    void FocusAndSelectAll() override { shell::FocusWithTextSelected(box_); }

private:
    QLineEdit* box_;
    QComboBox* units_;
};

// Codes of the thermodynamic models: kind 1 equation of state (1..8), 2 enthalpy (1..4), 3 sonic
// speed (1..3).
constexpr int kLastCode[] = {0, 8, 4, 3};

// The first code of the kind whose name is the text (letter case ignored); 0 when none.
int CodeOfText(int kind, const QString& text) {
    for (int code = 1; code <= kLastCode[kind]; ++code)
        if (fluids::GetThermoModelText(kind, code).compare(text, Qt::CaseInsensitive) == 0) return code;
    return 0;
}

void AddModel(ComboBox* list, int kind, int code) {
    const QString text = fluids::GetThermoModelText(kind, code);
    // Alphabetical order, without regard to case.
    int at = 0;
    while (at < list->count() && list->itemText(at).compare(text, Qt::CaseInsensitive) <= 0) ++at;
    list->insertItem(at, text, code);
}

// Selects the item whose code is `preferred`, else the last item.
void SelectPreferred(ComboBox* list, int preferred) {
    int index = list->count() - 1;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemData(i).toInt() == preferred) index = i;
    list->SetListIndex(index);
}

void SetLook(QWidget* control, bool enabled) {
    control->setEnabled(enabled);
    shell::SetBackColour(control, enabled);
}

}  // namespace

void CPSU_PipeForm::ConnectControls() {
    connect(opt_Unknown, &platform::OptionArray::Click, this, [this](int i) { opt_Unknown_Click(i); });
    connect(TAB_Pipe, &QTabWidget::currentChanged, this, [this] { TAB_Pipe_Click(); });
    connect(OPT_Flow, &platform::OptionArray::Click, this, [this](int i) {
        OPT_Flow_Click(i);
        ResetResults();
    });
    connect(OPT_PressureType, &platform::OptionArray::Click, this, [this](int i) { OPT_PressureType_Click(i); });
    connect(OPT_TemperatureType, &platform::OptionArray::Click, this, [this](int i) { OPT_TemperatureType_Click(i); });
    for (QLineEdit* box : {TXT_DP, TXT_Flow, TXT_InletPressure, TXT_InletTemperature, TXT_TAmb, TXT_U})
        connect(box, &QLineEdit::textChanged, this, [this] { ResetResults(); });
    for (ComboBox* list : {CMB_InletPressure, CMB_DP, CMB_FlowUnits, CMB_InletTemperature})
        connect(list, &ComboBox::Click, this, [this] { ResetResults(); });
    connect(CMB_HeatTransferModel, &ComboBox::Click, this, [this] { CMB_HeatTransferModel_Click(); });
    connect(CMB_TAmbUnits, &ComboBox::Click, this, [this] { TXT_TAmb_LostFocus(); });
    platform::OnLostFocus(TXT_TAmb, [this] { TXT_TAmb_LostFocus(); });
    platform::OnLostFocus(TXT_U, [this] { TXT_U_LostFocus(); });
    platform::OnLostFocus(TXT_DP, [this] { FixedConditionAccepted(TXT_DP, FixedCondition::Pressure, CMB_DP); });
    platform::OnLostFocus(TXT_Flow, [this] { FixedConditionAccepted(TXT_Flow, FixedCondition::Flow); });
    platform::OnLostFocus(TXT_InletPressure,
                          [this] { FixedConditionAccepted(TXT_InletPressure, FixedCondition::Pressure, CMB_InletPressure); });
    platform::OnLostFocus(TXT_InletTemperature,
                          [this] { FixedConditionAccepted(TXT_InletTemperature, FixedCondition::Temperature); });
    connect(CMB_DatabaseFluids, &ComboBox::Click, this, [this] {
        CMB_DatabaseFluids_Click();
        ResetResults();
    });
    connect(panel_->CMB_Geometry, &ComboBox::Click, this, [this] { ResetResults(); });
    connect(BTN_Calculate, &QPushButton::clicked, this, [this] { BTN_Calculate_Click(); });
    connect(BTN_EditFluids, &QPushButton::clicked, this, [this] { BTN_EditFluids_Click(); });
    connect(BTN_InternalResults, &QPushButton::clicked, this, [this] { BTN_InternalResults_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Heat-transfer panel

void CPSU_PipeForm::CMB_HeatTransferModel_Click() {
    const int model = CMB_HeatTransferModel->currentIndex();
    auto focusAmbient = [this] {
        if (TXT_TAmb->isEnabled() && TXT_TAmb->isVisible()) TXT_TAmb->setFocus(Qt::OtherFocusReason);
    };
    auto coefficient = [this](bool on) {
        if (!on) TXT_U->clear();
        SetLook(TXT_U, on);
        LBL_HeatTransferCoefficient->setEnabled(on);
        SetLook(CMB_HUnits, on);
    };
    auto ambient = [this](bool on, bool clear, const char* caption) {
        if (clear) TXT_TAmb->clear();
        SetLook(TXT_TAmb, on);
        if (caption) LBL_AmbientTemperature->setText(QString::fromLatin1(caption));
        LBL_AmbientTemperature->setEnabled(on);
        SetLook(CMB_TAmbUnits, on);
    };
    auto convection = [this](bool on) {
        CHK_InternalConvection->setEnabled(on);
        CHK_InternalConvection->setChecked(on);
    };
    switch (model) {
    case pipe::kAdiabatic:
        coefficient(false);
        ambient(false, true, nullptr);
        convection(false);
        break;
    case pipe::kIsothermal:
        units::FillTemperatureUnitList(CMB_TAmbUnits);
        coefficient(false);
        ambient(true, false, "Fluid &Temperature");
        convection(false);
        focusAmbient();
        break;
    case pipe::kGeneralHeatTransfer:
        units::FillConvectionCoefficientUnitList(CMB_HUnits);
        units::FillTemperatureUnitList(CMB_TAmbUnits);
        coefficient(true);
        ambient(true, false, "Ambient &Temperature");
        convection(true);
        focusAmbient();
        break;
    case pipe::kConstantHeatFlux:
        units::FillHeatFluxUnitList(CMB_TAmbUnits);
        ambient(true, true, "Hea&t Flux");
        coefficient(false);
        convection(false);
        focusAmbient();
        break;
    default: break;
    }
    ResetResults();
}

void CPSU_PipeForm::TXT_TAmb_LostFocus() {
    if (CMB_HeatTransferModel->currentIndex() == pipe::kConstantHeatFlux) return;
    EntryBox box(TXT_TAmb, CMB_TAmbUnits);
    int16_t valid = -1;
    pipesizing::CheckTemperatureEntry(box, valid);
}

void CPSU_PipeForm::TXT_U_LostFocus() {
    if (CMB_HeatTransferModel->currentIndex() != pipe::kGeneralHeatTransfer) return;
    EntryBox box(TXT_U, CMB_HUnits);
    pipesizing::CheckValueEntry(box, QStringLiteral("Heat Transfer Coefficient"), 0.0f, 0);
}

// ---------------------------------------------------------------------------------------------
// Input-type options

void CPSU_PipeForm::OPT_Flow_Click(int index) {
    if (index == 0 || index == 1)
        units::FillMassFlowRateUnitList(CMB_FlowUnits);
    else if (index == 2 || index == 3)
        units::FillVolumetricFlowRateUnitList(CMB_FlowUnits);
    SetInletPressureCaption();
}

void CPSU_PipeForm::OPT_PressureType_Click(int index) {
    // A given inlet pressure and the inlet temperature are both stagnation or both static values.
    if (LBL_InletPressure->text().left(5).compare(QLatin1String("Inlet"), Qt::CaseInsensitive) == 0 &&
        OPT_TemperatureType->Value() != index)
        OPT_TemperatureType->SetValue(index);
    ResetResults();
}

void CPSU_PipeForm::OPT_TemperatureType_Click(int index) {
    if (LBL_InletPressure->text().left(5).compare(QLatin1String("Inlet"), Qt::CaseInsensitive) == 0 &&
        OPT_PressureType->Value() != index)
        OPT_PressureType->SetValue(index);
    ResetResults();
}

// ---------------------------------------------------------------------------------------------
// Fluid panel

void CPSU_PipeForm::FillDatabaseFluidList(const QString& keepName, int keepSource) {
    {
        ComboBox::FillGuard guard(*CMB_DatabaseFluids);
        CMB_DatabaseFluids->clear();
        QList<QPair<QString, int>> items;
        for (int i = 1; i <= fluids::NumberOfCompressibleFluids && i < int(fluids::CompressibleFluids.size()); ++i)
            items.append({fluids::CompressibleFluids[i].Name, fluids::CompressibleFluids[i].Source});
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
        for (const auto& [name, source] : items) CMB_DatabaseFluids->addItem(name, source);
        CMB_DatabaseFluids->setCurrentIndex(-1);
    }
    if (CMB_DatabaseFluids->count() == 0) return;
    int index = 0;
    for (int i = 0; i < CMB_DatabaseFluids->count(); ++i)
        if (CMB_DatabaseFluids->itemText(i) == keepName && CMB_DatabaseFluids->itemData(i).toInt() == keepSource) {
            index = i;
            break;
        }
    CMB_DatabaseFluids->SetListIndex(index);
}

void CPSU_PipeForm::BTN_EditFluids_Click() {
    const QString name = CMB_DatabaseFluids->currentText();
    const int source = CMB_DatabaseFluids->currentIndex() < 0 ? -1 : CMB_DatabaseFluids->currentData().toInt();
    ShowFluidDatabase(this);
    // The editor changed CompressibleFluids: list it again and read the chosen fluid afresh.
    FillDatabaseFluidList(name, source);
    // The fluid shown before is gone (deleted or renamed in the editor): "Air", when it is listed.
    const bool kept = CMB_DatabaseFluids->currentText() == name && CMB_DatabaseFluids->currentData().toInt() == source;
    const int air = CMB_DatabaseFluids->findText(QStringLiteral("Air"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!kept && air >= 0 && air != CMB_DatabaseFluids->currentIndex()) CMB_DatabaseFluids->SetListIndex(air);
}

void CPSU_PipeForm::CMB_DatabaseFluids_Click() {
    const QString name = CMB_DatabaseFluids->currentText();
    const int source = CMB_DatabaseFluids->currentData().toInt();
    if (!fluids::FindCompressibleFluid(name, databaseFluidRecord_, source)) {
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("Could not find fluid in database."), GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    LST_ProjectFluids->clear();
    LST_ProjectFluids->addItem(databaseFluidRecord_.Name);
    if (fluids::ProjectFluids.size() < 2) fluids::ProjectFluids.resize(2);
    auto fluid = std::make_shared<fluids::CompressibleFluidRecord>(databaseFluidRecord_);
    if (fluid->Name.compare(QLatin1String(fluids::kSteamLibraryName), Qt::CaseInsensitive) == 0) {
        // The steam library's range: 32 to 1500 deg. F (IAPWS-IF97 regions 1 and 2), so that
        // Calculate's inlet check refuses temperatures the library does not cover.
        fluid->TemperatureUnits = QStringLiteral("deg. R");
        fluid->MinTemp = 491.67f;
        fluid->MaxTemp = 1959.68f;
    }
    fluid->ViscosityRawDataFile.clear();
    fluid->ConductivityRawDataFile.clear();
    fluid->SpecificHeatRawDataFile.clear();
    fluid->SonicSpeedRawDataFile.clear();
    for (QString& f : fluid->EnthalpyCurveRawDataFile) f.clear();
    fluid->EquationOfState = 3;
    fluid->EnthalpyModel = 1;
    fluid->SonicSpeedModel = 1;
    fluids::ProjectFluids.resize(2);
    fluids::ProjectFluids[1] = fluid;
    fluids::NumberOfProjectFluids = 1;
    LST_ProjectFluids->item(0)->setData(Qt::UserRole, 311);
    LST_ProjectFluids->setCurrentRow(0);
    LST_ProjectFluids_Click();
}

void CPSU_PipeForm::LST_ProjectFluids_Click() {
    for (ComboBox* list : {CMB_EquationOfState, CMB_EnthalpyModel, CMB_SonicSpeedModel}) {
        ComboBox::FillGuard guard(*list);
        list->clear();
        list->setCurrentIndex(-1);
    }
    if (LST_ProjectFluids->currentRow() < 0 || fluids::ProjectFluids.size() < 2 || !fluids::ProjectFluids[1]) return;
    const fluids::CompressibleFluidRecord& f = *fluids::ProjectFluids[1];
    const int choice = LST_ProjectFluids->currentItem()->data(Qt::UserRole).toInt();
    const bool steam = f.Name.compare(QLatin1String(fluids::kSteamLibraryName), Qt::CaseInsensitive) == 0;
    const bool critical = f.TcUnits.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0 &&
                          f.PcUnits.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0 && !f.TcUnits.isEmpty() &&
                          !f.PcUnits.isEmpty();
    const bool reference = f.RefEnthalpy > -1e30f && f.RefEnthalpy < 1e30f;
    {
        ComboBox::FillGuard guard(*CMB_EquationOfState);
        if (steam) {
            AddModel(CMB_EquationOfState, 1, 8);
        } else {
            if (f.Z > 0) AddModel(CMB_EquationOfState, 1, 2);
            AddModel(CMB_EquationOfState, 1, 3);
            if (critical) AddModel(CMB_EquationOfState, 1, 5);
            if (critical && f.AcentricFactor != 0) AddModel(CMB_EquationOfState, 1, 6);
        }
    }
    SelectPreferred(CMB_EquationOfState, choice / 100);
    {
        ComboBox::FillGuard guard(*CMB_EnthalpyModel);
        if (steam) {
            AddModel(CMB_EnthalpyModel, 2, 4);
        } else {
            if (reference) AddModel(CMB_EnthalpyModel, 2, 1);
            if (reference && critical && f.AcentricFactor != 0) AddModel(CMB_EnthalpyModel, 2, 2);
            if (f.EnthalpyCurvePressure[0] > 0) AddModel(CMB_EnthalpyModel, 2, 3);
        }
        if (CMB_EnthalpyModel->count() == 0) CMB_EnthalpyModel->addItem(QStringLiteral("None"), 0);
    }
    SelectPreferred(CMB_EnthalpyModel, (choice / 10) % 10);
    {
        ComboBox::FillGuard guard(*CMB_SonicSpeedModel);
        if (steam) {
            AddModel(CMB_SonicSpeedModel, 3, 3);
        } else {
            AddModel(CMB_SonicSpeedModel, 3, 1);
            if (f.SonicSpeedUnits.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0 && !f.SonicSpeedUnits.isEmpty())
                AddModel(CMB_SonicSpeedModel, 3, 2);
        }
    }
    SelectPreferred(CMB_SonicSpeedModel, choice % 10);
}

int CPSU_PipeForm::SelectedEquationOfStateCode() const {
    // An empty list gives the first code, whose name is empty.
    if (CMB_EquationOfState->currentText().isEmpty()) return 1;
    return CodeOfText(1, CMB_EquationOfState->currentText());
}
int CPSU_PipeForm::SelectedEnthalpyModelCode() const { return CodeOfText(2, CMB_EnthalpyModel->currentText()); }
int CPSU_PipeForm::SelectedSonicSpeedModelCode() const { return CodeOfText(3, CMB_SonicSpeedModel->currentText()); }

void CPSU_PipeForm::StoreThermoModelChoices() {
    if (fluids::ProjectFluids.size() < 2 || !fluids::ProjectFluids[1]) return;
    fluids::CompressibleFluidRecord& f = *fluids::ProjectFluids[1];
    f.EnthalpyModel = static_cast<int16_t>(SelectedEnthalpyModelCode());
    f.EquationOfState = static_cast<int16_t>(SelectedEquationOfStateCode());
    f.SonicSpeedModel = static_cast<int16_t>(SelectedSonicSpeedModelCode());
}

// ---------------------------------------------------------------------------------------------
// Unit lists

void CPSU_PipeForm::FillUnitLists() {
    RunStep([this] { RefillKeepingUnit(CMB_DP, units::ufPressure, TXT_DP); });
    RunStep([this] {
        const QString kept = CMB_FlowUnits->currentText();
        OPT_Flow_Click(std::max(0, OPT_Flow->Value()));
        if (kept.isEmpty()) return;
        const int found = shell::FindComboBoxItem(CMB_FlowUnits, kept);
        if (found >= 0) {
            CMB_FlowUnits->SelectWithoutClick(found);
        } else if (!TXT_Flow->text().isEmpty()) {
            CMB_FlowUnits->addItem(kept);
            CMB_FlowUnits->SelectWithoutClick(CMB_FlowUnits->count() - 1);
        }
    });
    RunStep([this] { panel_->FillPanelUnitLists(); });
    RunStep([this] { RefillKeepingUnit(CMB_InletPressure, units::ufPressure, TXT_InletPressure); });
    RunStep([this] { RefillKeepingUnit(CMB_InletTemperature, units::ufTemperature, TXT_InletTemperature); });
    RunStep([this] {
        switch (CMB_HeatTransferModel->currentIndex()) {
        case pipe::kIsothermal: RefillKeepingUnit(CMB_TAmbUnits, units::ufTemperature, TXT_TAmb); break;
        case pipe::kGeneralHeatTransfer:
            RefillKeepingUnit(CMB_HUnits, units::ufConvectionCoefficient, TXT_U);
            RefillKeepingUnit(CMB_TAmbUnits, units::ufTemperature, TXT_TAmb);
            break;
        case pipe::kConstantHeatFlux: RefillKeepingUnit(CMB_TAmbUnits, units::ufHeatFlux, TXT_TAmb); break;
        default: break;
        }
    });
}

}  // namespace kaw::compressible
