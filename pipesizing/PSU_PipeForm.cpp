// PSU_PipeForm: load and lifetime, layout, the unknown / flow / pressure-drop options with the
// results reset, Calculate, the fluid display, and the read side the pipe model uses.
#include "pipesizing/PSU_PipeForm.h"

#include "fluids/FluidDatabases.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "fluids/SystemData.h"
#include "pipe/ResultsText.h"
#include "pipe/Solutions.h"
#include "pipesizing/PipePanel.h"
#include "platform/AtomicSave.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/Folders.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "core/RunTimeError.h"
#include "shell/ControlFile.h"
#include "shell/Files.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ui/UnitListFill.h"

#include <QCloseEvent>
#include <QFile>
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

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::GLOBAL;
using fluids::SystemData;

namespace {

constexpr PipeWindowDesign kPsuDesign{
    .variant = PanelVariant::Incompressible,
    .untitledCaption = " - Untitled",
    .openTitle = "Open PSU Input",
    .openFilter = "Pipe Size Util. (*.psu)|*.psu|All (*.*)|*.*",
    .projectFilter = "Pipe Size Util. (*.psu)|*.psu",
    .projectExtension = ".psu",
    .reportTitle = kPsuReportTitle,
    .resultsFilter = "PSU Output (*.out)|*.out",
    .resultsSaveError = "The following error occurred while saving to disk:",
    .helpTopic = 300,
    .beepOnSaveError = false,
    .clipboardChecked = true,
    .print = ReportPrint::ResultsInRegularType,
};

constexpr const char* kCalculationsDone = "Calculations Done.";
constexpr const char* kUnspecifiedFluid = "Unspecified Fluid";
constexpr const char* kPropertiesNotDefined = "Fluid Properties Not Defined";

// Design captions of the hidden output-unit labels, in the order of the project file.
constexpr OutputUnitDesign kOutputUnitDesign[] = {
    {"LBL_DeltaPUnits", "psid"},      {"LBL_DeltaHUnits", "feet"},       {"LBL_VelocityUnits", "feet/sec"},
    {"LBL_VolFlowUnits", "ft3/sec"},  {"LBL_MassFlowUnits", "lbm/sec"},  {"LBL_LengthUnits", "feet"},
    {"LBL_DiameterUnits", "inches"},  {"LBL_PerimeterUnits", "inches"}, {"LBL_RoughnessUnits", "inches"},
    {"LBL_AreaUnits", "feet2"},
};

int OutputUnitIndex(const QString& name) {
    for (int u = 0; u < pipe::kPipeOutputUnitCount; ++u)
        if (name == QLatin1String(pipe::PipeOutputUnitObjectName(static_cast<pipe::PipeOutputUnit>(u)))) return u;
    return -1;
}

bool Entered(const QLineEdit* box) { return !box->text().isEmpty() && shell::TextToSingle(box->text()) != 0.0f; }

}  // namespace

QString UnknownHeading(int unknown) {
    static const char* const kHeadings[] = {"Unknown Delta P:", "Unknown Flow Rate:", "Unknown Friction:",
                                            "Unknown Diameter:", "Unknown Length:"};
    if (unknown < 0 || unknown > 4) return {};
    return QString::fromLatin1(kHeadings[unknown]);
}

void InitPipeSizer() {
    GLOBAL.MessageTitle = QString::fromLatin1(kPsuToolTitle);
    GLOBAL.RunningCompiled = true;
}

const QStringList& PSU_PipeForm::OutputUnitLabelNames() {
    static const QStringList names = OutputUnitNames(kOutputUnitDesign);
    return names;
}

PSU_PipeForm::PSU_PipeForm(QWidget* parent) : PipeSizingWindow(kPsuDesign, parent) {
    setObjectName(QStringLiteral("PSU_PipeForm"));
    for (const auto& d : kOutputUnitDesign) SetOutputUnitLabel(QString::fromLatin1(d.name), QString::fromLatin1(d.caption));
    BuildControls();
    BuildMenus();
    Form_Load();
}

PSU_PipeForm::~PSU_PipeForm() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void PSU_PipeForm::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PSU_PipeForm_Client"));
    setCentralWidget(central);

    // The unknown.
    FRM_Unknowns = new QGroupBox(QStringLiteral("&Unknown"), central);
    FRM_Unknowns->setObjectName(QStringLiteral("FRM_Unknowns"));
    OPT_Unknowns = BuildUnknowns(FRM_Unknowns, "OPT_Unknowns");

    // The pipe panel with its tabs; the window's own inputs go on the first two pages.
    BuildPanel(central, [this] { FillFluidUnitLists(); });

    // The window's lists are at least nine characters wide.
    constexpr int kListCharacters = 9;

    {  // Pressure drop.
        QWidget* page = panel_->TabPage(0);
        OPT_DP = new platform::OptionArray(page, QStringLiteral("OPT_DP"), 2,
                                           {QStringLiteral("Delta Head"), QStringLiteral("Delta Pressure Friction")});
        OPT_DP->SetValue(1);
        TXT_DP = MakeBox(page, "TXT_DP");
        CMB_DP = MakeList(page, "CMB_DP", kListCharacters);
        auto* g = new QGridLayout(page);
        g->addWidget(OPT_DP->Button(0), 0, 0, 1, 2);
        g->addWidget(OPT_DP->Button(1), 1, 0, 1, 2);
        g->addWidget(TXT_DP, 2, 0);
        g->addWidget(CMB_DP, 2, 1);
        g->setColumnStretch(0, 1);
        g->setRowStretch(3, 1);
    }
    {  // Flow.
        QWidget* page = panel_->TabPage(1);
        OPT_Flow = new platform::OptionArray(page, QStringLiteral("OPT_Flow"), 3,
                                             {QStringLiteral("&Velocity"), QStringLiteral("Volumetric Flo&w Rate"),
                                              QStringLiteral("M&ass Flow Rate")});
        OPT_Flow->SetValue(0);
        TXT_Flow = MakeBox(page, "TXT_Flow");
        CMB_FlowUnits = MakeList(page, "CMB_FlowUnits", kListCharacters);
        auto* g = new QGridLayout(page);
        g->addWidget(OPT_Flow->Button(0), 0, 0, 1, 2);
        g->addWidget(OPT_Flow->Button(1), 1, 0, 1, 2);
        g->addWidget(OPT_Flow->Button(2), 2, 0, 1, 2);
        g->addWidget(TXT_Flow, 3, 0);
        g->addWidget(CMB_FlowUnits, 3, 1);
        g->setColumnStretch(0, 1);
        g->setRowStretch(4, 1);
    }

    // Fluid properties.
    FRM_Fluid = new QGroupBox(QStringLiteral("Fluid Properties"), central);
    FRM_Fluid->setObjectName(QStringLiteral("FRM_Fluid"));
    BTN_FluidProperties = new QPushButton(QStringLiteral("Specify Fluid Properties..."), FRM_Fluid);
    BTN_FluidProperties->setObjectName(QStringLiteral("BTN_FluidProperties"));
    LBL_Density = new QLabel(QStringLiteral("&Density"), FRM_Fluid);
    LBL_Density->setObjectName(QStringLiteral("LBL_Density"));
    TXT_Density = MakeBox(FRM_Fluid, "TXT_Density");
    CMB_DensityUnits = MakeList(FRM_Fluid, "CMB_DensityUnits", kListCharacters);
    LBL_Viscosity = new QLabel(QStringLiteral("Dynamic &Viscosity"), FRM_Fluid);
    LBL_Viscosity->setObjectName(QStringLiteral("LBL_Viscosity"));
    TXT_Viscosity = MakeBox(FRM_Fluid, "TXT_Viscosity");
    CMB_ViscosityUnits = MakeList(FRM_Fluid, "CMB_ViscosityUnits", kListCharacters);
    LBL_Density->setBuddy(TXT_Density);
    LBL_Viscosity->setBuddy(TXT_Viscosity);
    LBL_FluidName = new QLabel(QString::fromLatin1(kUnspecifiedFluid), FRM_Fluid);
    LBL_FluidName->setObjectName(QStringLiteral("LBL_FluidName"));
    LBL_FluidName->setWordWrap(true);
    {
        auto* g = new QGridLayout(FRM_Fluid);
        g->addWidget(BTN_FluidProperties, 0, 0, 1, 3);
        g->addWidget(LBL_Density, 1, 0);
        g->addWidget(TXT_Density, 1, 1);
        g->addWidget(CMB_DensityUnits, 1, 2);
        g->addWidget(LBL_Viscosity, 2, 0);
        g->addWidget(TXT_Viscosity, 2, 1);
        g->addWidget(CMB_ViscosityUnits, 2, 2);
        g->addWidget(LBL_FluidName, 3, 0, 1, 3);
        g->setColumnStretch(1, 1);
    }

    // Instructions, Calculate and the results.
    BuildCalculateButton(central);
    LBL_Result = BuildResultsList(central, "LBL_Result", 58);

    auto* left = new QVBoxLayout;
    left->addWidget(FRM_Unknowns);
    left->addWidget(TAB_Pipe, 1);
    left->addWidget(panel_->FittingsFrame());
    left->addWidget(FRM_Fluid);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(lbl_Instructions, 1);
    top->addWidget(BTN_Calculate, 0, Qt::AlignBottom);
    right->addLayout(top);
    LayOutColumns(central, left, right, LBL_Result);

    // Connections.
    connect(OPT_Unknowns, &platform::OptionArray::Click, this, [this](int i) { OPT_Unknowns_Click(i); });
    connect(OPT_Flow, &platform::OptionArray::Click, this, [this](int i) { OPT_Flow_Click(i); });
    connect(OPT_DP, &platform::OptionArray::Click, this, [this](int i) { OPT_DP_Click(i); });
    connect(TXT_DP, &QLineEdit::textChanged, this, [this] { TXT_DP_Change(); });
    connect(TXT_Flow, &QLineEdit::textChanged, this, [this] { TXT_Flow_Change(); });
    connect(TXT_Density, &QLineEdit::textChanged, this, [this] { TXT_Density_Change(); });
    connect(TXT_Viscosity, &QLineEdit::textChanged, this, [this] { TXT_Viscosity_Change(); });
    connect(CMB_DensityUnits, &ComboBox::Click, this, [this] { CMB_DensityUnits_Click(); });
    connect(CMB_ViscosityUnits, &ComboBox::Click, this, [this] { CMB_ViscosityUnits_Click(); });
    platform::OnLostFocus(TXT_Density, [this] { TXT_Density_LostFocus(); });
    platform::OnLostFocus(TXT_Viscosity, [this] { TXT_Viscosity_LostFocus(); });
    // A new geometry asks for other dimensions (a helical tube's coil diameter): the inputs are
    // judged again.
    connect(panel_->CMB_Geometry, &ComboBox::Click, this, [this] { ResetResults(); });
    connect(BTN_Calculate, &QPushButton::clicked, this, [this] { BTN_Calculate_Click(); });
    connect(BTN_FluidProperties, &QPushButton::clicked, this, [this] { BTN_FluidProperties_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Load and lifetime

void PSU_PipeForm::Form_Load() {
    // Every step runs on its own: a failing step is skipped and the load goes on.
    platform::BusyCursor busy;
    lbl_Instructions->setText(QStringLiteral("Steps to use the Pipe Sizer:\r\n1. Select unknown parameter.\r\n"
                                             "2. Select fittings in pipe (if any).\r\n3. Select Fluid from database.\r\n"
                                             "4. Calculate results."));
    RunStep([] { InitPipeSizer(); });
    LST_Results->clear();
    LST_Results->addItem(UnknownHeading(SelectedIncompressibleUnknown()));
    RunStep([] { shell::ReadControlFile(); });
    RunStep([this] { SetUpDatabaseFiles(); });
    MNU_OptionsBoth->setEnabled(true);
    RunStep([this] { FillUnitLists(); });
    RunStep([] { fluids::SetUpDatabaseList(); });
    RunStep([this] { panel_->FillGeometryAndMaterialLists(); });
    RunStep([] { fluids::SetDefaultSystemData(SystemData); });
    SetCaptionForProject();
    TAB_Pipe->setTabEnabled(0, false);
    TAB_Pipe->setCurrentIndex(1);
    LBL_Results->clear();
    LBL_Input->clear();
    // The load size is the smallest the window may take.
    adjustSize();
    setMinimumSize(size());
    shell::CenterForm(this);
}

void PSU_PipeForm::SetUpDatabaseFiles() {
    GLOBAL.InternalDatabaseFile = shell::GetFileLocation(QStringLiteral("KAW2.dat"), shell::kProgramFolder);
    GLOBAL.UserFluidDatabaseFile = shell::GetFileLocation(QStringLiteral("KAW_user2.dat"), shell::kWindowsFolder);
    // A missing internal database is created holding its title; when that fails the databases are
    // read without it, as from any missing file.
    if (!shell::FileExists(GLOBAL.InternalDatabaseFile))
        platform::SaveTextFileAtomically(GLOBAL.InternalDatabaseFile, QStringList{QString::fromLatin1(fluids::kInternalDatabaseTitle)});
    // An older user database ("QDB_user.dat") is not migrated: its records are not in the layout of
    // the present user database, and renaming it over a missing "KAW_user2.dat" would hand the
    // database reader a file it cannot read.
}

void PSU_PipeForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void PSU_PipeForm::Form_Activate() {
    try {
        ShowSystemData();
    } catch (const std::exception&) {
    }
}

void PSU_PipeForm::closeEvent(QCloseEvent* event) {
    // Form_QueryUnload: closing by any way is File, Exit, which unloads the window's dialogs (none
    // of which is built yet) and then the window, asking nothing.
    QMainWindow::closeEvent(event);
    event->accept();
}

const QString& PSU_PipeForm::CurrentLossInputString() const { return panel_->CurrentLossInputString(); }

// ---------------------------------------------------------------------------------------------
// IPipeInputs

QString PSU_PipeForm::BoxText(pipe::PipeBox box) const {
    const auto* b = findChild<QLineEdit*>(QLatin1String(pipe::PipeBoxObjectName(box)));
    return b ? b->text() : QString();
}

QString PSU_PipeForm::ComboText(pipe::PipeCombo combo) const {
    const auto* c = findChild<QComboBox*>(QLatin1String(pipe::PipeComboObjectName(combo)));
    return c ? c->currentText() : QString();
}

int PSU_PipeForm::ComboListIndex(pipe::PipeCombo combo) const {
    const auto* c = findChild<QComboBox*>(QLatin1String(pipe::PipeComboObjectName(combo)));
    return c ? c->currentIndex() : -1;
}

bool PSU_PipeForm::OptionValue(pipe::PipeOption group, int index) const {
    const QString name = QLatin1String(pipe::PipeOptionObjectName(group)) + u'_' + QString::number(index);
    const auto* b = findChild<QRadioButton*>(name);
    return b && b->isChecked();
}

QString PSU_PipeForm::OutputUnits(pipe::PipeOutputUnit unit) const { return outputUnits_[static_cast<int>(unit)]; }

QString PSU_PipeForm::OutputUnitLabel(const QString& name) const {
    const int i = OutputUnitIndex(name);
    return i < 0 ? QString() : outputUnits_[i];
}

void PSU_PipeForm::SetOutputUnitLabel(const QString& name, const QString& unit) {
    const int i = OutputUnitIndex(name);
    if (i >= 0) outputUnits_[i] = unit;
}

// ---------------------------------------------------------------------------------------------
// Unknown, flow and pressure-drop options; the results reset

int PSU_PipeForm::SelectedIncompressibleUnknown() const {
    for (int i = 0; i < OPT_Unknowns->Count(); ++i)
        if (OPT_Unknowns->Button(i)->isChecked()) return i;
    return -1;
}

void PSU_PipeForm::OPT_Unknowns_Click(int index) {
    for (int i = 0; i < 5; ++i) TAB_Pipe->setTabEnabled(i, true);
    TAB_Pipe->setTabEnabled(index, false);
    ResetResults();
}

void PSU_PipeForm::OPT_Flow_Click(int index) {
    switch (index) {
    case 0: units::FillVelocityUnitList(CMB_FlowUnits); break;
    case 1: units::FillVolumetricFlowRateUnitList(CMB_FlowUnits); break;
    case 2: units::FillMassFlowRateUnitList(CMB_FlowUnits); break;
    default: break;
    }
}

void PSU_PipeForm::OPT_DP_Click(int index) {
    if (index == 1)
        units::FillPressureDifferentialUnitList(CMB_DP);
    else
        units::FillLengthUnitList(CMB_DP);
}

void PSU_PipeForm::TXT_DP_Change() { ResetResults(); }
void PSU_PipeForm::TXT_Flow_Change() { ResetResults(); }

bool PSU_PipeForm::InputsComplete() const {
    if (!panel_ || !TXT_Density || !TXT_Viscosity || !TXT_DP || !TXT_Flow) return false;
    auto option = [this](int i) { return OPT_Unknowns->Button(i)->isChecked(); };
    if (!Entered(TXT_Density)) return false;
    if (!Entered(TXT_Viscosity)) return false;
    if (!option(0) && !Entered(TXT_DP)) return false;
    if (!option(1) && !Entered(TXT_Flow)) return false;
    if (!option(2) && !Entered(panel_->TXT_Roughness) && panel_->CMB_RoughnessType->currentIndex() != 2) return false;
    if (!option(3) && !Entered(panel_->TXT_InnerDiameter)) return false;
    if (!Entered(panel_->TXT_Length) && !option(4)) return false;
    // A helical tube is not described without its coil diameter.
    if (panel_->GeometryIndex() == kHelicalTube && !Entered(panel_->TXT_NonCylinder1)) return false;
    return true;
}

void PSU_PipeForm::ResetResults() {
    if (!LST_Results || !BTN_Calculate || !OPT_Unknowns) return;  // still being built
    LST_Results->clear();
    EnableCalculate(InputsComplete());
    LST_Results->addItem(UnknownHeading(SelectedIncompressibleUnknown()));
}

// ---------------------------------------------------------------------------------------------
// Calculate

void PSU_PipeForm::ClearResultsAfterFailure() {
    // A failed or non-converging calculation leaves no results behind: Save, Copy and Print then
    // say that there are none instead of writing a report of the heading alone.
    LST_Results->clear();
    LST_Results->addItem(UnknownHeading(SelectedIncompressibleUnknown()));
    LBL_Results->clear();
    LBL_Input->clear();
}

void PSU_PipeForm::BTN_Calculate_Click() {
    std::optional<platform::BusyCursor> busy(std::in_place);
    const int unknown = SelectedIncompressibleUnknown();
    LST_Results->clear();
    LST_Results->addItem(UnknownHeading(unknown));
    QStringList lines;
    bool converged = false;
    try {
        const pipe::PipeCase inputs(*this);  // the window's inputs, read once
        pipe::SetUpCalculationPipe(inputs);
        converged = pipe::SolveSelectedUnknown(inputs, lines);
    } catch (const std::exception& e) {
        busy.reset();
        LST_Results->addItems(lines);
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("The following error occurred during calculation:\r\n\r\n      ") +
                                  QString::fromLocal8Bit(e.what()),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        ClearResultsAfterFailure();
        return;
    }
    if (!converged) {
        ClearResultsAfterFailure();
        return;
    }
    LST_Results->addItems(lines);
    LBL_Results->setText(QString::fromLatin1(kCalculationsDone));
}

PSU_FluidPropertiesForm* PSU_PipeForm::FluidDialog() {
    if (!fluidDialog_) {
        fluidDialog_ = new PSU_FluidPropertiesForm(this);
        fluidDialog_->ShowSystemDataHook = [this] { ShowSystemData(); };
    }
    return fluidDialog_;
}

void PSU_PipeForm::BTN_FluidProperties_Click() {
    FluidDialog()->ShowModally();
    setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Fluid display

void PSU_PipeForm::ShowSystemData() {
    // The value and unit are taken first: showing them runs the boxes' handlers, which store what
    // the boxes hold in the system data. The unit goes first, so the value lands in it.
    auto show = [](QLineEdit* box, ComboBox* units, const float value, const QString unit) {
        if (value <= 0.0f) {
            box->clear();
            return;
        }
        const int i = shell::FindComboBoxItem(units, unit);
        if (i != units->currentIndex()) {
            if (i < 0)
                units->SelectWithoutClick(-1);
            else
                units->SetListIndex(i);
        }
        // A value the user typed stays as typed while it is the system's value.
        if (box->text().isEmpty() || shell::TextToSingle(box->text()) != value) box->setText(shell::SingleToText(value));
    };
    show(TXT_Density, CMB_DensityUnits, SystemData.Density, SystemData.DensityUnits);
    show(TXT_Viscosity, CMB_ViscosityUnits, SystemData.Viscosity, SystemData.ViscosityUnits);

    const fluids::CFluid* fluid =
        SystemData.Fluids.size() > 1 && SystemData.Fluids[1] ? SystemData.Fluids[1].get() : nullptr;
    if (fluid && fluid->FluidType != fluids::kUnspecifiedFluid) {
        const float t = SystemData.Temperature;
        const QString sign = t < 0.0f ? QString() : QStringLiteral(" ");
        LBL_FluidName->setText(fluid->Fluidname + QStringLiteral(" at ") + sign + pipe::GeneralNumberText(t) + u' ' +
                               SystemData.TemperatureUnits);
    } else if (fluid && fluid->FluidNameAlias.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0 &&
               !TXT_Density->text().isEmpty() && !TXT_Viscosity->text().isEmpty()) {
        LBL_FluidName->setText(fluid->FluidNameAlias);
    } else {
        LBL_FluidName->setText(QString::fromLatin1(kPropertiesNotDefined));
    }
}

void PSU_PipeForm::StoreTypedFluidProperty(bool density) {
    // Typed properties are the system's until the user changes them, so that coming back to the
    // window (which shows the system data again) keeps them.
    if (density) {
        SystemData.Density = shell::TextToSingle(TXT_Density->text());
        SystemData.DensityUnits = CMB_DensityUnits->currentText();
    } else {
        SystemData.Viscosity = shell::TextToSingle(TXT_Viscosity->text());
        SystemData.ViscosityUnits = CMB_ViscosityUnits->currentText();
    }
}

void PSU_PipeForm::TXT_Density_Change() {
    ResetResults();
    if (LBL_FluidName->text().compare(QLatin1String(kUnspecifiedFluid), Qt::CaseInsensitive) != 0)
        LBL_FluidName->setText(QString::fromLatin1(kUnspecifiedFluid));
    StoreTypedFluidProperty(true);
}

void PSU_PipeForm::TXT_Viscosity_Change() {
    ResetResults();
    if (LBL_FluidName->text().compare(QLatin1String(kUnspecifiedFluid), Qt::CaseInsensitive) != 0)
        LBL_FluidName->setText(QString::fromLatin1(kUnspecifiedFluid));
    StoreTypedFluidProperty(false);
}

void PSU_PipeForm::CMB_DensityUnits_Click() {
    if (!TXT_Density->text().isEmpty()) StoreTypedFluidProperty(true);
}

void PSU_PipeForm::CMB_ViscosityUnits_Click() {
    if (!TXT_Viscosity->text().isEmpty()) StoreTypedFluidProperty(false);
}

void PSU_PipeForm::RefuseFluidEntry(QLineEdit* box, const QString& message) {
    platform::Beep();
    platform::ShowMessage(message, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    const float value = shell::TextToSingle(box->text());
    if (value < 0.0f)
        box->setText(shell::SingleToText(-value));
    else
        box->clear();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void PSU_PipeForm::TXT_Density_LostFocus() {
    if (TXT_Density->text().isEmpty()) return;
    bool failed = false;
    const float value = shell::TextToSingle(TXT_Density->text(), false, false, &failed);
    if (failed)
        RefuseFluidEntry(TXT_Density, QStringLiteral("Only real numbers are allowed for the fluid density. Please enter a new density."));
    else if (value <= 0.0f)
        RefuseFluidEntry(TXT_Density, QStringLiteral("Negative or zero densities are not physically meaningful. Please "
                                                     "enter a density that has a positive value."));
}

void PSU_PipeForm::TXT_Viscosity_LostFocus() {
    if (TXT_Viscosity->text().isEmpty()) return;
    bool failed = false;
    const float value = shell::TextToSingle(TXT_Viscosity->text(), false, false, &failed);
    if (failed)
        RefuseFluidEntry(TXT_Viscosity, QStringLiteral("Only real numbers are allowed for the fluid viscosity. Please enter a new viscosity."));
    else if (value <= 0.0f)
        RefuseFluidEntry(TXT_Viscosity, QStringLiteral("Negative or zero viscosities are not physically meaningful. Please "
                                                       "enter a viscosity that has a positive value."));
}

}  // namespace kaw::pipesizing
