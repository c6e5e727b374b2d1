// CPSU_PipeForm: load and lifetime, layout, the read side the solver uses, the unknown with the
// input tabs, and the results reset.
#include "compressible/ui/CPSU_PipeForm.h"

#include "fluids/CompressibleFluids.h"
#include "pipe/CompressibleTransfer.h"
#include "pipe/LossCatalog.h"
#include "pipesizing/AddLossPipeForm.h"
#include "pipesizing/PipePanel.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/OptionArray.h"
#include "platform/Programs.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"

#include <QCheckBox>
#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace kaw::compressible {

using platform::ComboBox;

namespace {

constexpr pipesizing::PipeWindowDesign kCpsuDesign{
    .variant = pipesizing::PanelVariant::Compressible,
    .untitledCaption = " - [Untitled]",
    .openTitle = "Open Comp. Pipe Sizer Input",
    .openFilter = "Comp. Pipe Sizer (*.cps)|*.cps|All (*.*)|*.*",
    .projectFilter = "Comp. Pipe Sizer (*.cps)|*.cps",
    .projectExtension = ".cps",
    .reportTitle = kCpsuReportTitle,
    .resultsFilter = "CPSU Output (*.out)|*.out",
    .resultsSaveError = "The following error occurred while saving to file:",
    .helpTopic = 400,
    .beepOnSaveError = true,
    .clipboardChecked = false,
    .print = pipesizing::ReportPrint::ListInPrinterFont,
};

using pipesizing::OutputUnitDesign;
constexpr OutputUnitDesign kOutputUnitDesign[] = {
    {"LBL_DeltaPUnits", "psid"},      {"LBL_PressureUnits", "psia"},     {"LBL_VelocityUnits", "feet/sec"},
    {"LBL_VolFlowUnits", "ft3/sec"},  {"LBL_MassFlowUnits", "lbm/sec"},  {"LBL_LengthUnits", "feet"},
    {"LBL_DiameterUnits", "inches"},  {"LBL_PerimeterUnits", "inches"}, {"LBL_RoughnessUnits", "inches"},
    {"LBL_AreaUnits", "feet2"},       {"LBL_DensityUnits", "lbm/ft3"},   {"LBL_EnthalpyUnits", "Btu/lbm"},
};

bool Given(const QLineEdit* box) { return !box->text().isEmpty() && shell::TextToSingle(box->text()) != 0.0f; }

}  // namespace

using pipe::CompressibleUnknownHeading;

CpsuToolState& CpsuState() {
    static CpsuToolState state;
    return state;
}

const QStringList& CPSU_PipeForm::OutputUnitLabelNames() {
    static const QStringList names = pipesizing::OutputUnitNames(kOutputUnitDesign);
    return names;
}

CPSU_PipeForm::CPSU_PipeForm(QWidget* parent) : PipeSizingWindow(kCpsuDesign, parent) {
    setObjectName(QStringLiteral("CPSU_PipeForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildControls();
    BuildMenus();
    ConnectControls();
    Form_Load();
}

CPSU_PipeForm::~CPSU_PipeForm() = default;

// ---------------------------------------------------------------------------------------------
// Layout

namespace {
using pipesizing::MakeBox;
using pipesizing::MakeLabel;
// The window's lists are at least nine characters wide.
ComboBox* MakeList(QWidget* parent, const char* name) { return pipesizing::MakeList(parent, name, 9); }
platform::OptionArray* StagnationStatic(QWidget* parent, const char* name) {
    auto* o = new platform::OptionArray(parent, QString::fromLatin1(name), 2,
                                        {QStringLiteral("Stagnation"), QStringLiteral("Static")});
    o->SetValue(0);
    return o;
}
}  // namespace

void CPSU_PipeForm::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("CPSU_PipeForm_Client"));
    setCentralWidget(central);

    FRM_Unknown = new QGroupBox(QStringLiteral("Unknown"), central);
    FRM_Unknown->setObjectName(QStringLiteral("FRM_Unknown"));
    opt_Unknown = BuildUnknowns(FRM_Unknown, "opt_Unknown");

    BuildPanel(central, [this] { FillDatabaseFluidList(); });
    BuildTabPages();

    BuildFixedConditions(central);
    BuildHeatTransfer(central);
    BuildFluidFrame(central);

    BuildCalculateButton(central);
    BTN_InternalResults = new QPushButton(QStringLiteral("Show Internal Results..."), central);
    BTN_InternalResults->setObjectName(QStringLiteral("BTN_InternalResults"));
    BTN_InternalResults->setEnabled(false);
    QLabel* resultsLabel = BuildResultsList(central, "LBL_ResultsCaption", 56);

    // The hidden output-unit labels that the report and the results grid read.
    for (const auto& d : kOutputUnitDesign) {
        QLabel* l = MakeLabel(central, d.name, d.caption);
        l->hide();
    }

    // The pipe and its conditions on the left; the fittings and the fluid, steps 3 and 4 of the
    // instructions, head the right column above the results. Five frames stacked on the left
    // stood 707 px high in Noto Sans at 11 pt, taller than a laptop's screen leaves a window,
    // while the results list beside them has the height to spare.
    auto* left = new QVBoxLayout;
    left->addWidget(FRM_Unknown);
    left->addWidget(TAB_Pipe);
    left->addWidget(FRM_FixedConditions);
    left->addWidget(FRM_HeatTransfer);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(lbl_Instructions, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BTN_Calculate);
    buttons->addWidget(BTN_InternalResults);
    buttons->addStretch(1);
    top->addLayout(buttons);
    right->addLayout(top);
    right->addWidget(panel_->FittingsFrame());
    right->addWidget(FRM_Fluid);
    LayOutColumns(central, left, right, resultsLabel);
}

void CPSU_PipeForm::BuildTabPages() {
    {  // Exit pressure.
        QWidget* page = panel_->TabPage(0);
        auto* label = MakeLabel(page, "LBL_ExitPressure", "Exit Pressure");
        TXT_DP = MakeBox(page, "TXT_DP");
        CMB_DP = MakeList(page, "CMB_DP");
        OPT_ExitPressureType = StagnationStatic(page, "OPT_ExitPressureType");
        label->setBuddy(TXT_DP);
        auto* g = new QGridLayout(page);
        g->addWidget(label, 0, 0, 1, 2);
        g->addWidget(TXT_DP, 1, 0);
        g->addWidget(CMB_DP, 1, 1);
        g->addWidget(OPT_ExitPressureType->Button(0), 2, 0);
        g->addWidget(OPT_ExitPressureType->Button(1), 2, 1);
        g->setColumnStretch(0, 1);
        g->setRowStretch(3, 1);
    }
    {  // Flow.
        QWidget* page = panel_->TabPage(1);
        OPT_Flow = new platform::OptionArray(page, QStringLiteral("OPT_Flow"), 4,
                                             {QStringLiteral("M&ass Flow Rate Inlet"), QStringLiteral("M&ass Flow Rate Exit"),
                                              QStringLiteral("Volumetric Flo&w Rate Inlet"),
                                              QStringLiteral("Volumetric Flo&w Rate Exit")});
        OPT_Flow->SetValue(0);
        TXT_Flow = MakeBox(page, "TXT_Flow");
        CMB_FlowUnits = MakeList(page, "CMB_FlowUnits");
        auto* g = new QGridLayout(page);
        for (int i = 0; i < 4; ++i) g->addWidget(OPT_Flow->Button(i), i, 0, 1, 2);
        g->addWidget(TXT_Flow, 4, 0);
        g->addWidget(CMB_FlowUnits, 4, 1);
        g->setColumnStretch(0, 1);
        g->setRowStretch(5, 1);
    }
}

void CPSU_PipeForm::BuildFixedConditions(QWidget* parent) {
    FRM_FixedConditions = new QGroupBox(QStringLiteral("Fixed Conditions"), parent);
    FRM_FixedConditions->setObjectName(QStringLiteral("FRM_FixedConditions"));
    QWidget* f = FRM_FixedConditions;
    LBL_InletPressure = MakeLabel(f, "LBL_InletPressure", "Exit Pressure");
    TXT_InletPressure = MakeBox(f, "TXT_InletPressure");
    CMB_InletPressure = MakeList(f, "CMB_InletPressure");
    OPT_PressureType = StagnationStatic(f, "OPT_PressureType");
    LBL_InletTemperature = MakeLabel(f, "LBL_InletTemperature", "Inlet Temperature");
    TXT_InletTemperature = MakeBox(f, "TXT_InletTemperature");
    CMB_InletTemperature = MakeList(f, "CMB_InletTemperature");
    OPT_TemperatureType = StagnationStatic(f, "OPT_TemperatureType");
    LBL_InletPressure->setBuddy(TXT_InletPressure);
    LBL_InletTemperature->setBuddy(TXT_InletTemperature);
    // Each value on one line with its caption before it: the window's left column holds four
    // frames and must fit a laptop's screen.
    auto* g = new QGridLayout(f);
    g->addWidget(LBL_InletPressure, 0, 0);
    g->addWidget(TXT_InletPressure, 0, 1);
    g->addWidget(CMB_InletPressure, 0, 2);
    g->addWidget(OPT_PressureType->Button(0), 0, 3);
    g->addWidget(OPT_PressureType->Button(1), 0, 4);
    g->addWidget(LBL_InletTemperature, 1, 0);
    g->addWidget(TXT_InletTemperature, 1, 1);
    g->addWidget(CMB_InletTemperature, 1, 2);
    g->addWidget(OPT_TemperatureType->Button(0), 1, 3);
    g->addWidget(OPT_TemperatureType->Button(1), 1, 4);
    g->setColumnStretch(1, 1);
    // The boxes keep room for a dozen digits; the frame grows instead.
    for (QLineEdit* box : {TXT_InletPressure, TXT_InletTemperature})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(12, u'0')));
}

void CPSU_PipeForm::BuildHeatTransfer(QWidget* parent) {
    FRM_HeatTransfer = new QGroupBox(QStringLiteral("He&at Transfer Model"), parent);
    FRM_HeatTransfer->setObjectName(QStringLiteral("FRM_HeatTransfer"));
    QWidget* f = FRM_HeatTransfer;
    CMB_HeatTransferModel = MakeList(f, "CMB_HeatTransferModel");
    LBL_HeatTransferCoefficient = MakeLabel(f, "LBL_HeatTransferCoefficient", "O&verall Heat Transfer Coefficent (U)");
    TXT_U = MakeBox(f, "TXT_U");
    CMB_HUnits = MakeList(f, "CMB_HUnits");
    LBL_AmbientTemperature = MakeLabel(f, "LBL_AmbientTemperature", "Ambient &Temperature");
    TXT_TAmb = MakeBox(f, "TXT_TAmb");
    CMB_TAmbUnits = MakeList(f, "CMB_TAmbUnits");
    CHK_InternalConvection = new QCheckBox(QStringLiteral("Add Calc&ulated Internal Convection Coef."), f);
    CHK_InternalConvection->setObjectName(QStringLiteral("CHK_InternalConvection"));
    for (QWidget* w : std::initializer_list<QWidget*>{TXT_U, TXT_TAmb, CHK_InternalConvection}) w->setEnabled(false);
    LBL_HeatTransferCoefficient->setBuddy(TXT_U);
    LBL_AmbientTemperature->setBuddy(TXT_TAmb);
    // The model with the check box of the general model beside it, then each value on one line
    // with its caption before it.
    auto* g = new QGridLayout(f);
    auto* model = new QHBoxLayout;
    model->addWidget(CMB_HeatTransferModel);
    model->addWidget(CHK_InternalConvection);
    model->addStretch(1);
    g->addLayout(model, 0, 0, 1, 3);
    g->addWidget(LBL_HeatTransferCoefficient, 1, 0);
    g->addWidget(TXT_U, 1, 1);
    g->addWidget(CMB_HUnits, 1, 2);
    g->addWidget(LBL_AmbientTemperature, 2, 0);
    g->addWidget(TXT_TAmb, 2, 1);
    g->addWidget(CMB_TAmbUnits, 2, 2);
    g->setColumnStretch(1, 1);
}

void CPSU_PipeForm::BuildFluidFrame(QWidget* parent) {
    FRM_Fluid = new QGroupBox(QStringLiteral("Fluid Properties"), parent);
    FRM_Fluid->setObjectName(QStringLiteral("FRM_Fluid"));
    QWidget* f = FRM_Fluid;
    BTN_EditFluids = new QPushButton(QStringLiteral("&Edit Fluid List..."), f);
    BTN_EditFluids->setObjectName(QStringLiteral("BTN_EditFluids"));
    auto* fluidLabel = MakeLabel(f, "LBL_FluidList", "&Fluid List");
    CMB_DatabaseFluids = MakeList(f, "CMB_DatabaseFluids");
    auto* eosLabel = MakeLabel(f, "LBL_EquationOfState", "E&quation of State");
    CMB_EquationOfState = MakeList(f, "CMB_EquationOfState");
    auto* enthalpyLabel = MakeLabel(f, "LBL_EnthalpyModel", "E&nthalpy Model");
    CMB_EnthalpyModel = MakeList(f, "CMB_EnthalpyModel");
    auto* sonicLabel = MakeLabel(f, "LBL_SonicSpeedModel", "&Sonic Speed Model");
    CMB_SonicSpeedModel = MakeList(f, "CMB_SonicSpeedModel");
    fluidLabel->setBuddy(CMB_DatabaseFluids);
    eosLabel->setBuddy(CMB_EquationOfState);
    enthalpyLabel->setBuddy(CMB_EnthalpyModel);
    sonicLabel->setBuddy(CMB_SonicSpeedModel);
    LST_ProjectFluids = new QListWidget(f);
    LST_ProjectFluids->setObjectName(QStringLiteral("LST_ProjectFluids"));
    LST_ProjectFluids->hide();
    auto* g = new QGridLayout(f);
    g->addWidget(fluidLabel, 0, 0);
    g->addWidget(CMB_DatabaseFluids, 0, 1);
    g->addWidget(BTN_EditFluids, 0, 2);
    g->addWidget(eosLabel, 1, 0);
    g->addWidget(CMB_EquationOfState, 1, 1);
    g->addWidget(enthalpyLabel, 2, 0);
    g->addWidget(CMB_EnthalpyModel, 2, 1);
    g->addWidget(sonicLabel, 3, 0);
    g->addWidget(CMB_SonicSpeedModel, 3, 1);
    g->setColumnStretch(1, 1);
    // Each model list keeps the width of the widest model of its kind (a code is one digit of
    // the project fluid's choice), whichever a fluid offers (the steam library offers only "DLL";
    // an enthalpy list without a model reads "None"): otherwise a chosen fluid narrowed the lists,
    // the frame and its column with them, and the pipe's column beside took the room, moving
    // every control of this column sideways.
    const std::pair<ComboBox*, int> models[] = {{CMB_EquationOfState, 1}, {CMB_EnthalpyModel, 2}, {CMB_SonicSpeedModel, 3}};
    for (const auto& [list, kind] : models) {
        QStringList names;
        for (int code = 0; code <= 9; ++code) names << fluids::GetThermoModelText(kind, code);
        if (kind == 2) names << QStringLiteral("None");
        shell::ReserveItemRoom(list, names);
    }
}

// ---------------------------------------------------------------------------------------------
// Load and lifetime

void CPSU_PipeForm::Form_Load() {
    // Every step runs on its own: a failing step is skipped and the load goes on.
    platform::BusyCursor busy;
    pipe::InitCompressiblePipeSizer(CpsuState().settings);
    CpsuState().settings.SolverSegmentUnits = QStringLiteral("None");
    CpsuState().settings.OuterIterationLimit = 5000;
    CpsuState().settings.LocalIterationLimit = 500;
    lbl_Instructions->setText(QStringLiteral(
        "Steps to use the Pipe Sizer:\r\n1. Select unknown parameter.\r\n2. Enter fixed conditions.\r\n"
        "3. Select fittings in pipe (if any).\r\n4. Select Fluid from database.\r\n5. Select Heat Transfer Model.\r\n"
        "6. Calculate results."));
    LST_Results->clear();
    LST_Results->addItem(CompressibleUnknownHeading(SelectedCompressibleUnknown()));
    fluids::NumberOfProjectFluids = 1;
    RunStep([this] { panel_->FillGeometryAndMaterialLists(); });
    MNU_OptionsBoth->setEnabled(true);
    RunStep([this] {
        ComboBox::FillGuard guard(*CMB_HeatTransferModel);
        CMB_HeatTransferModel->clear();
        for (const char* m : {"Adiabatic (Perfectly Insulated)", "Isothermal", "General Heat Transfer", "Constant Heat Flux"})
            CMB_HeatTransferModel->addItem(QString::fromLatin1(m));
        CMB_HeatTransferModel->setCurrentIndex(-1);
    });
    RunStep([this] { CMB_HeatTransferModel->SetListIndex(0); });
    RunStep([this] { FillUnitLists(); });
    SetCaptionForProject();
    TAB_Pipe->setTabEnabled(0, false);
    TAB_Pipe->setCurrentIndex(1);
    panel_->TXT_Length->clear();
    LBL_Results->clear();
    LBL_Input->clear();
    BTN_Calculate->setEnabled(false);
    BTN_InternalResults->setEnabled(false);
    adjustSize();
    loadSize_ = size();
    setMinimumSize(loadSize_);
    shell::CenterForm(this);
    loaded_ = true;
}

void CPSU_PipeForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window never becomes smaller than it was loaded (the minimum size holds it).
}

void CPSU_PipeForm::closeEvent(QCloseEvent* event) {
    // File, Exit and closing the window by its frame alike; a run in progress keeps the window.
    if (calculating_) {
        event->ignore();
        return;
    }
    // The fittings dialog goes with the window; the material list, the fluid list and the
    // fittings catalogue load again at the next use of the tool.
    pipesizing::UnloadAddLossPipeForm(pipesizing::FittingsDialogKind::Compressible);
    fluids::NumberOfCpsuMaterials = 0;
    fluids::NumberOfCompressibleFluids = 0;
    pipe::ClearLossCatalog();
    QMainWindow::closeEvent(event);
    event->accept();
    // Started with "1": the program starts itself again (by its own path, without the "1").
    if (platform::CommandLineArguments().compare(QLatin1String("1"), Qt::CaseInsensitive) == 0)
        platform::StartProgram(platform::ExternalProgram::Kaw);
}

// ---------------------------------------------------------------------------------------------
// ICompressibleInputs

QString CPSU_PipeForm::BoxText(CompressibleBox box) const {
    const auto* b = findChild<QLineEdit*>(QLatin1String(CompressibleBoxObjectName(box)));
    return b ? b->text() : QString();
}

QString CPSU_PipeForm::ComboText(CompressibleCombo combo) const {
    const auto* c = findChild<QComboBox*>(QLatin1String(CompressibleComboObjectName(combo)));
    return c ? c->currentText() : QString();
}

int CPSU_PipeForm::ComboListIndex(CompressibleCombo combo) const {
    const auto* c = findChild<QComboBox*>(QLatin1String(CompressibleComboObjectName(combo)));
    return c ? c->currentIndex() : -1;
}

bool CPSU_PipeForm::OptionValue(CompressibleOption group, int index) const {
    const QString name = QLatin1String(CompressibleOptionObjectName(group)) + u'_' + QString::number(index);
    const auto* b = findChild<QRadioButton*>(name);
    return b && b->isChecked();
}

QString CPSU_PipeForm::ComboItemText(CompressibleCombo combo, int index) const {
    const auto* c = findChild<QComboBox*>(QLatin1String(CompressibleComboObjectName(combo)));
    return c && index >= 0 && index < c->count() ? c->itemText(index) : QString();
}

bool CPSU_PipeForm::CheckValue(CompressibleCheck check) const {
    if (check == CompressibleCheck::OptionsSI) return MNU_OptionsSI && MNU_OptionsSI->isChecked();
    const auto* c = findChild<QCheckBox*>(QLatin1String(CompressibleCheckObjectName(check)));
    return c && c->isChecked();
}

QString CPSU_PipeForm::OutputUnitCaption(OutputUnitLabel label) const {
    return OutputUnitText(QLatin1String(OutputUnitLabelObjectName(label)));
}

QString CPSU_PipeForm::OutputUnitText(const QString& name) const {
    const auto* l = findChild<QLabel*>(name);
    return l ? l->text() : QString();
}

void CPSU_PipeForm::SetOutputUnitText(const QString& name, const QString& unit) {
    if (auto* l = findChild<QLabel*>(name)) l->setText(unit);
}

// ---------------------------------------------------------------------------------------------
// The unknown and the tabs

int CPSU_PipeForm::SelectedCompressibleUnknown() const { return opt_Unknown ? opt_Unknown->Value() : -1; }

void CPSU_PipeForm::opt_Unknown_Click(int index) {
    for (int i = 0; i < 5; ++i) TAB_Pipe->setTabEnabled(i, true);
    TAB_Pipe->setTabEnabled(index, false);
    SetInletPressureCaption();
    ResetResults();
}

void CPSU_PipeForm::SetInletPressureCaption() {
    const bool exitGiven = OPT_Flow->Value() == 1 || OPT_Flow->Value() == 3;
    const bool exitPressure = SelectedCompressibleUnknown() == 0 && !exitGiven;
    LBL_InletPressure->setText(exitPressure ? QStringLiteral("Exit Pressure") : QStringLiteral("Inlet Pressure"));
}

void CPSU_PipeForm::TAB_Pipe_Click() {
    QWidget* boxes[5] = {TXT_DP, TXT_Flow, panel_->TXT_Roughness, panel_->TXT_InnerDiameter, panel_->TXT_Length};
    const int tab = TAB_Pipe->currentIndex();
    if (tab < 0 || tab > 4) return;
    if (boxes[tab]->isEnabled() && boxes[tab]->isVisibleTo(this)) boxes[tab]->setFocus(Qt::TabFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Inputs complete and the results reset

bool CPSU_PipeForm::InputsComplete() const {
    if (!panel_ || !TXT_DP || !TXT_TAmb || !TXT_U) return false;
    const int unknown = SelectedCompressibleUnknown();
    if (unknown != 0 && !Given(TXT_DP)) return false;
    if (unknown != 1 && !Given(TXT_Flow)) return false;
    if (unknown != 2 && panel_->CMB_RoughnessType->currentIndex() != pipe::kCompressibleSmoothPipe &&
        !Given(panel_->TXT_Roughness))
        return false;
    if (unknown != 3 && !Given(panel_->TXT_InnerDiameter)) return false;
    if (unknown != 4 && !Given(panel_->TXT_Length)) return false;
    if (TXT_InletTemperature->text().isEmpty()) return false;
    if (TXT_InletPressure->text().isEmpty() ||
        units::ConvertPressure(shell::TextToSingle(TXT_InletPressure->text()), CMB_InletPressure->currentText(),
                               QStringLiteral("psia")) == 0.0f)
        return false;
    switch (CMB_HeatTransferModel->currentIndex()) {
    case pipe::kIsothermal:
    case pipe::kConstantHeatFlux: return !TXT_TAmb->text().isEmpty();
    case pipe::kGeneralHeatTransfer: return !TXT_TAmb->text().isEmpty() && !TXT_U->text().isEmpty();
    default: return true;
    }
}

void CPSU_PipeForm::DisableInternalResults() {
    if (BTN_InternalResults) BTN_InternalResults->setEnabled(false);
}

void CPSU_PipeForm::ResetResults() {
    if (!loaded_ || calculating_) return;  // still being built, or the run's own reads
    LST_Results->clear();
    CpsuState().solver.ClearSolverArrays();
    // The arrays behind the internal results are gone with any change.
    DisableInternalResults();
    EnableCalculate(InputsComplete());
    LST_Results->addItem(CompressibleUnknownHeading(SelectedCompressibleUnknown()));
}

}  // namespace kaw::compressible
