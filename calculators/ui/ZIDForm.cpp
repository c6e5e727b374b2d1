// ZIDForm: the controls and their layout, the window's load and closing, the element, fluid and
// gas-expansion reactions, the entry handlers that clear the results, the refilling of the unit
// lists and the Analysis menu.
#include "calculators/ui/ZIDForm.h"

#include "calculators/ui/FlowCurveWindows.h"
#include "calculators/ui/ZID_AboutForm.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/LostFocus.h"
#include "platform/Twips.h"
#include "shell/Global.h"
#include "shell/ui/ShellServices.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"
#include "units/ui/UnitListFill.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kaw::calculators {

using platform::ComboBox;
using shell::GLOBAL;

namespace {

constexpr int kLoadHeightTwips = 7560;

// The input unit lists in the order they are refilled, with their boxes and families.
struct UnitListRow {
    const char* list;
    const char* box;
    int family;
};
constexpr UnitListRow kInputUnitLists[] = {
    {"PipeIDUnits", "TXT_PipeID", units::ufDiameter},
    {"dInputUnits", "TXT_dInput", units::ufDiameter},
    {"DensityUnits", "TXT_Density", units::ufDensity},
    {"ViscosityUnits", "TXT_Viscosity", units::ufViscosity},
    {"TempUnits", "TXT_Temp", units::ufTemperature},
    {"MaxFlowUnits", "TXT_MaxFlow", units::ufMassFlowRate},
    {"MaxVolFlowUnits", "TXT_MaxVolFlow", units::ufVolumetricFlowRate},
    {"PressureUnits", "TXT_Pressure", units::ufPressure},
    {"MaxDPUnits", "TXT_MaxDP", units::ufPressureDifferential},
    {"PipeCoefTEUnits", "TXT_PipeCoefTE", units::ufThermalExpansion},
    {"ElementCoefTEUnits", "TXT_ElementCoefTE", units::ufThermalExpansion},
};
constexpr UnitListRow kResultUnitLists[] = {
    {"dReturnUnits", nullptr, units::ufDiameter},
    {"MassFlowOutUnits", nullptr, units::ufMassFlowRate},
    {"VolFlowOutUnits", nullptr, units::ufVolumetricFlowRate},
    {"DPOutUnits", nullptr, units::ufPressureDifferential},
};

// The groups the analysis shows and hides: label, box or result, unit list; and whether each
// analysis (flow rate, pressure drop, throat) shows it.
struct AnalysisGroup {
    const char* label;
    const char* value;
    const char* units;
    bool flowRate, pressureDrop, throat;
};
constexpr AnalysisGroup kAnalysisGroups[] = {
    {"dReturnLabel", "TXT_dReturn", "dReturnUnits", false, false, true},
    {"dInputLabel", "TXT_dInput", "dInputUnits", true, true, false},
    {"MaxDPLabel", "TXT_MaxDP", "MaxDPUnits", true, false, true},
    {"MaxFlowLabel", "TXT_MaxFlow", "MaxFlowUnits", false, true, true},
    {"MaxVolFlowLabel", "TXT_MaxVolFlow", "MaxVolFlowUnits", false, true, true},
    {"MassFlowOutLabel", "TXT_MassFlowOut", "MassFlowOutUnits", true, false, false},
    {"VolFlowOutLabel", "TXT_VolFlowOut", "VolFlowOutUnits", true, false, false},
    {"DPOutLabel", "TXT_DPOut", "DPOutUnits", false, true, false},
};

// The lists whose entry clears the results.
constexpr const char* kClearingLists[] = {
    "DensityUnits", "dInputUnits", "DPOutUnits", "dReturnUnits", "ElementCoefTEUnits", "FEConfiguration",
    "FlowElementType", "FluidTypeOptions", "MassFlowOutUnits", "MaxDPUnits", "MaxFlowUnits", "MaxVolFlowUnits",
    "PipeIDUnits", "PressureUnits", "TempUnits", "ViscosityUnits", "PipeCoefTEUnits", "VolFlowOutUnits",
};

QLabel* NewLabel(QWidget* parent, const QString& caption, const char* name) {
    auto* label = new QLabel(caption, parent);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

ComboBox* NewList(QWidget* parent, const char* name) {
    auto* list = new ComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// A result caption: a sunken label that shows its text in full.
QLabel* NewResult(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(96);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QGroupBox* NewFrame(QWidget* parent, const QString& caption, const char* name) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

}  // namespace

ZIDForm::ZIDForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("ZIDForm"));
    BuildControls();
    BuildMenus();
    Form_Load();
}

ZIDForm::~ZIDForm() = default;

QLineEdit* ZIDForm::Box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
ComboBox* ZIDForm::List(const char* name) const { return findChild<ComboBox*>(QString::fromLatin1(name)); }
QLabel* ZIDForm::Label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

QLineEdit* ZIDForm::AddInputBox(const char* name, const char* quantity, int flowCode) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(90);
    const QString q = QString::fromLatin1(quantity);
    connect(box, &QLineEdit::textChanged, this, [this, box, q, flowCode] { InputBox_Change(box, q, flowCode); });
    return box;
}

void ZIDForm::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // A row of a frame: label, box (or result) and unit list.
    auto row = [](QGridLayout* grid, int r, QLabel* label, QWidget* value, QWidget* units = nullptr) {
        grid->addWidget(label, r, 0);
        grid->addWidget(value, r, 1);
        if (units) grid->addWidget(units, r, 2);
        if (auto* box = qobject_cast<QLineEdit*>(value)) label->setBuddy(box);
    };

    // Geometry.
    auto* geometry = NewFrame(central, QStringLiteral("Geometry"), "GeometryFrame");
    auto* g = new QGridLayout(geometry);
    flowElementType_ = NewList(geometry, "FlowElementType");
    g->addWidget(NewLabel(geometry, QStringLiteral("Flow Element"), "FlowElementLabel"), 0, 0);
    g->addWidget(flowElementType_, 0, 1, 1, 2);
    feConfigurationLabel_ = NewLabel(geometry, QString::fromLatin1(kPressureTapsCaption), "FEConfigurationLabel");
    feConfiguration_ = NewList(geometry, "FEConfiguration");
    g->addWidget(feConfigurationLabel_, 1, 0);
    g->addWidget(feConfiguration_, 1, 1, 1, 2);
    row(g, 2, NewLabel(geometry, QStringLiteral("&Pipe ID"), "PipeIDLabel"), AddInputBox("TXT_PipeID", "Pipe ID"),
        NewList(geometry, "PipeIDUnits"));

    // Fluid parameters.
    auto* fluid = NewFrame(central, QStringLiteral("Fluid Parameters"), "FluidParametersFrame");
    auto* f = new QGridLayout(fluid);
    row(f, 0, NewLabel(fluid, QStringLiteral("De&nsity"), "DensityLabel"), AddInputBox("TXT_Density", "Density"),
        NewList(fluid, "DensityUnits"));
    row(f, 1, NewLabel(fluid, QStringLiteral("D&ynamic Viscosity"), "ViscosityLabel"),
        AddInputBox("TXT_Viscosity", "Dynamic Viscosity"), NewList(fluid, "ViscosityUnits"));

    // Design input.
    auto* design = NewFrame(central, QStringLiteral("Design Input"), "DesignInputFrame");
    auto* d = new QGridLayout(design);
    fluidTypeOptions_ = NewList(design, "FluidTypeOptions");
    d->addWidget(NewLabel(design, QStringLiteral("Fluid Type:"), "FluidTypeLabel"), 0, 0);
    d->addWidget(fluidTypeOptions_, 0, 1, 1, 2);
    row(d, 1, NewLabel(design, QStringLiteral("&Mass Flow"), "MaxFlowLabel"), AddInputBox("TXT_MaxFlow", "Mass Flow", 1),
        NewList(design, "MaxFlowUnits"));
    row(d, 2, NewLabel(design, QStringLiteral("&Vol. Flow"), "MaxVolFlowLabel"),
        AddInputBox("TXT_MaxVolFlow", "Volumetric Flow", 2), NewList(design, "MaxVolFlowUnits"));
    row(d, 3, NewLabel(design, QStringLiteral("&DP"), "MaxDPLabel"), AddInputBox("TXT_MaxDP", "DP"),
        NewList(design, "MaxDPUnits"));
    row(d, 4, NewLabel(design, QStringLiteral("Th&roat ID"), "dInputLabel"), AddInputBox("TXT_dInput", "Throat ID"),
        NewList(design, "dInputUnits"));
    auto* reference = NewFrame(design, QStringLiteral("Fluid Property Reference"), "FRM_FluidPropertyReference");
    auto* r = new QHBoxLayout(reference);
    upStreamOption_ = new QRadioButton(QStringLiteral("Up Stream (1)"), reference);
    upStreamOption_->setObjectName(QStringLiteral("UpStreamOption"));
    downStreamOption_ = new QRadioButton(QStringLiteral("Down Stream (2)"), reference);
    downStreamOption_->setObjectName(QStringLiteral("DownStreamOption"));
    upStreamOption_->setChecked(true);
    r->addWidget(upStreamOption_);
    r->addWidget(downStreamOption_);
    d->addWidget(reference, 5, 0, 1, 3);

    // Expansion corrections.
    auto* te = NewFrame(central, QStringLiteral("Expansion Corrections"), "TEFrame");
    auto* t = new QVBoxLayout(te);
    teCheck_ = new QCheckBox(QStringLiteral("Correct for Thermal Expansion"), te);
    teCheck_->setObjectName(QStringLiteral("TECheck"));
    t->addWidget(teCheck_);
    frmThermalExpansion_ = NewFrame(te, QString(), "FRM_ThermalExpansion");
    auto* th = new QGridLayout(frmThermalExpansion_);
    th->addWidget(NewLabel(frmThermalExpansion_, QStringLiteral("Coefficient of Thermal Expansion for:"), "CoefTELabel"),
                  0, 0, 1, 3);
    row(th, 1, NewLabel(frmThermalExpansion_, QStringLiteral("P&ipe"), "PipeCoefTELabel"),
        AddInputBox("TXT_PipeCoefTE", "Pipe Coefficient of Thermal Expansion"),
        NewList(frmThermalExpansion_, "PipeCoefTEUnits"));
    row(th, 2, NewLabel(frmThermalExpansion_, QStringLiteral("E&lement"), "ElementCoefTELabel"),
        AddInputBox("TXT_ElementCoefTE", "Element Coefficient of Thermal Expansion"),
        NewList(frmThermalExpansion_, "ElementCoefTEUnits"));
    row(th, 3, NewLabel(frmThermalExpansion_, QStringLiteral("Fluid &Temp"), "TempLabel"),
        AddInputBox("TXT_Temp", "Fluid Temperature"), NewList(frmThermalExpansion_, "TempUnits"));
    t->addWidget(frmThermalExpansion_);
    geCheck_ = new QCheckBox(QStringLiteral("Correct for Gas Expansion"), te);
    geCheck_->setObjectName(QStringLiteral("GECheck"));
    t->addWidget(geCheck_);
    frmGasExpansion_ = NewFrame(te, QString(), "FRM_GasExpansion");
    auto* ga = new QGridLayout(frmGasExpansion_);
    row(ga, 0, NewLabel(frmGasExpansion_, QStringLiteral("Fluid Press&ure"), "PressureLabel"),
        AddInputBox("TXT_Pressure", "Fluid Pressure"), NewList(frmGasExpansion_, "PressureUnits"));
    row(ga, 1, NewLabel(frmGasExpansion_, QStringLiteral("&Specific Heat Ratio"), "SpecificHeatRatioLabel"),
        AddInputBox("TXT_SpecificHeatRatio", "Specific Heat Ratio"));
    t->addWidget(frmGasExpansion_);

    // Results.
    auto* results = NewFrame(central, QStringLiteral("Results"), "ResultsFrame");
    auto* re = new QGridLayout(results);
    // The unknown of the analysis in the first row: the throat, the pressure drop or the mass flow,
    // one at a time in the same place; the second row holds the volumetric flow of the flow-rate
    // analysis and keeps its room in the other two, so that the frame is as tall in each.
    row(re, 0, NewLabel(results, QStringLiteral("Throat ID"), "dReturnLabel"), NewResult(results, "TXT_dReturn"),
        NewList(results, "dReturnUnits"));
    row(re, 0, NewLabel(results, QStringLiteral("DP"), "DPOutLabel"), NewResult(results, "TXT_DPOut"),
        NewList(results, "DPOutUnits"));
    row(re, 0, NewLabel(results, QStringLiteral("Mass Flow"), "MassFlowOutLabel"), NewResult(results, "TXT_MassFlowOut"),
        NewList(results, "MassFlowOutUnits"));
    row(re, 1, NewLabel(results, QStringLiteral("Volumetric Flow"), "VolFlowOutLabel"),
        NewResult(results, "TXT_VolFlowOut"), NewList(results, "VolFlowOutUnits"));
    for (const char* name : {"VolFlowOutLabel", "TXT_VolFlowOut", "VolFlowOutUnits"})
        shell::KeepPlaceWhenHidden({results->findChild<QWidget*>(QString::fromLatin1(name))});
    auto* factors = new QGridLayout;
    const char* const factorNames[][2] = {{"Beta", "BetaReturn"}, {"Cd", "CdReturn"}, {"ReD", "ReDReturn"},
                                          {"No of Itt", "NoIt"},  {"Fa", "FaReturn"}, {"Y", "YReturn"}};
    for (int i = 0; i < 6; ++i) {
        factors->addWidget(NewLabel(results, QString::fromLatin1(factorNames[i][0]), nullptr), i / 2, (i % 2) * 2);
        factors->addWidget(NewResult(results, factorNames[i][1]), i / 2, (i % 2) * 2 + 1);
    }
    re->addLayout(factors, 2, 0, 1, 3);

    // Commands.
    auto* commands = new QHBoxLayout;
    calcBoreButton_ = new QPushButton(QStringLiteral("&Calculate"), central);
    calcBoreButton_->setObjectName(QStringLiteral("CalcBoreButton"));
    curveButton_ = new QPushButton(QStringLiteral("Flo&w Curve ..."), central);
    curveButton_->setObjectName(QStringLiteral("CurveButton"));
    nInputLabel_ = NewLabel(central, QStringLiteral("Curve Points"), "NInputLabel");
    nInput_ = new QLineEdit(central);
    nInput_->setObjectName(QStringLiteral("NInput"));
    nInput_->setMaximumWidth(60);
    nInputLabel_->setBuddy(nInput_);
    flowType_ = NewList(central, "FlowType");
    commands->addWidget(calcBoreButton_);
    commands->addWidget(curveButton_);
    commands->addSpacing(12);
    commands->addWidget(nInputLabel_);
    commands->addWidget(nInput_);
    commands->addWidget(flowType_);
    commands->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(geometry);
    left->addWidget(fluid);
    left->addWidget(design);
    left->addStretch();
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(te);
    rightColumn->addWidget(results);
    rightColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(rightColumn);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(columns);
    layout->addLayout(commands);

    // Reactions.
    connect(flowElementType_, &ComboBox::Click, this, [this] { FlowElementType_Click(); });
    connect(fluidTypeOptions_, &ComboBox::Click, this, [this] { FluidTypeOptions_Click(); });
    connect(teCheck_, &QCheckBox::toggled, this, [this] { TECheck_Click(); });
    connect(geCheck_, &QCheckBox::toggled, this, [this] { GECheck_Click(); });
    connect(upStreamOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) UpStreamOption_Click();
    });
    connect(downStreamOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) DownStreamOption_Click();
    });
    connect(nInput_, &QLineEdit::textChanged, this, [this] { NInput_Change(); });
    connect(calcBoreButton_, &QPushButton::clicked, this, [this] { CalcBoreButton_Click(); });
    connect(curveButton_, &QPushButton::clicked, this, [this] { CurveButton_Click(); });
    for (const char* name : kClearingLists) platform::OnGotFocus(List(name), [this] { ClearSizerResults(); });
    platform::OnGotFocus(flowType_, [this] { FlowType_GotFocus(); });

    // Initial state: the unknown-throat layout, the curve controls out of use.
    SetAnalysis(saThroatID, false);
    curveButton_->setEnabled(false);
    shell::SetTextBoxEnabled(nInput_, false, true, false);
    nInputLabel_->setEnabled(false);
    flowType_->setVisible(false);
}

void ZIDForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, void (ZIDForm::*handler)(),
                       const QKeySequence& shortcut = {}) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    item(file, "MNU_FileOpen", "&Open...", &ZIDForm::MNU_FileOpen_Click);
    item(file, "MNU_FileSaveAs", "Save &As...", &ZIDForm::MNU_FileSaveAs_Click);
    item(file, "MNU_FilePrint", "&Print", &ZIDForm::MNU_FilePrint_Click);
    file->addSeparator();
    item(file, "MNU_FileExit", "&Exit", &ZIDForm::MNU_FileExit_Click);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("MNU_Edit"));
    connect(edit, &QMenu::aboutToShow, this, [this] { MNU_Edit_Click(); });
    mnuEditCopy_ = item(edit, "MNU_EditCopy", "C&opy", &ZIDForm::MNU_EditCopy_Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste_ = item(edit, "MNU_EditPaste", "&Paste", &ZIDForm::MNU_EditPaste_Click, QKeySequence(Qt::CTRL | Qt::Key_V));
    item(edit, "MNU_EditClear", "Clear &All", &ZIDForm::MNU_EditClear_Click);

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    mnuOptionsEnglish_ = item(options, "MNU_OptionsEnglishUnits", "&English Units", &ZIDForm::MNU_OptionsEnglishUnits_Click);
    mnuOptionsSI_ = item(options, "MNU_OptionsSIUnits", "&SI Units", &ZIDForm::MNU_OptionsSIUnits_Click);
    mnuOptionsBoth_ = item(options, "MNU_OptionsBoth", "&Both English and SI Units", &ZIDForm::MNU_OptionsBoth_Click);

    QMenu* analysis = bar->addMenu(QStringLiteral("&Analysis"));
    analysis->setObjectName(QStringLiteral("MNU_Analysis"));
    mnuAnalysisThroat_ = item(analysis, "MNU_AnalysisThroat", "Unknown &Throat ID", &ZIDForm::MNU_AnalysisThroat_Click);
    mnuAnalysisPressureDrop_ =
        item(analysis, "MNU_AnalysisPressureDrop", "Unknown &Pressure Drop", &ZIDForm::MNU_AnalysisPressureDrop_Click);
    mnuAnalysisFlowRate_ = item(analysis, "MNU_AnalysisFlowRate", "Unknown &Flow Rate", &ZIDForm::MNU_AnalysisFlowRate_Click);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MNU_Help"));
    item(help, "MNU_HelpContents", "&Contents", &ZIDForm::MNU_HelpContents_Click, QKeySequence(Qt::Key_F1));
    item(help, "MNU_HelpAbout", "&About...", &ZIDForm::MNU_HelpAbout_Click);

    // The check marks are the window's record of its choices; a click never just clears one.
    for (QAction* a : {mnuOptionsEnglish_, mnuOptionsSI_, mnuOptionsBoth_, mnuAnalysisThroat_, mnuAnalysisPressureDrop_,
                       mnuAnalysisFlowRate_})
        a->setCheckable(true);
    mnuOptionsEnglish_->setChecked(true);
    mnuAnalysisThroat_->setChecked(true);
}

void ZIDForm::Form_Load() {
    GLOBAL.RunningCompiled = !shell::InDesignEnvironment(this);
    platform::BusyCursor busy;
    GLOBAL.MessageTitle = QString::fromLatin1(kSizerTitle);
    // The Options menu shows the unit system whose units the lists are filled with, so that a
    // project saved with it reopens with the same lists.
    const int system = units::UnitSystemOfStatuses();
    unitSystem_ = system == units::usBoth ? suBoth : system == units::usSI ? suSI : suEnglish;
    mnuOptionsEnglish_->setChecked(unitSystem_ == suEnglish);
    mnuOptionsSI_->setChecked(unitSystem_ == suSI);
    mnuOptionsBoth_->setChecked(unitSystem_ == suBoth);
    setWindowTitle(GLOBAL.MessageTitle + QStringLiteral(" - [Untitled]"));
    for (const UnitListRow& row : kInputUnitLists) units::ReserveRoomForEveryUnit(List(row.list), row.family);
    for (const UnitListRow& row : kResultUnitLists) units::ReserveRoomForEveryUnit(List(row.list), row.family);
    FillSizerUnitLists();

    {
        ComboBox::FillGuard guard(*flowElementType_);
        for (const char* text : kFlowElementTexts) flowElementType_->addItem(QString::fromLatin1(text));
    }
    flowElementType_->SetListIndex(fekOrifice);
    {
        ComboBox::FillGuard guard(*fluidTypeOptions_);
        for (const char* text : kFluidTexts) fluidTypeOptions_->addItem(QString::fromLatin1(text));
    }
    fluidTypeOptions_->SetListIndex(fkLiquid);
    {
        ComboBox::FillGuard guard(*flowType_);
        for (const char* text : kFlowCurveTexts) flowType_->addItem(QString::fromLatin1(text));
    }
    flowType_->SetListIndex(fckMass);
    feConfigurationLabel_->setVisible(true);
    feConfiguration_->setVisible(true);
    feConfigurationLabel_->setText(QString::fromLatin1(kPressureTapsCaption));
    RefillTapList();

    teCheck_->setChecked(false);
    shell::SetFrameEnabled(this, frmThermalExpansion_, false, false, true);
    geCheck_->setChecked(false);
    shell::SetFrameEnabled(this, frmGasExpansion_, false, false, true);

    // The load size: the design height, or what the layout needs when that is more.
    adjustSize();
    resize(width(), std::max(platform::TwipsToPixels(kLoadHeightTwips), sizeHint().height()));
    setMinimumSize(size());
    shell::CenterForm(this);
}

void ZIDForm::closeEvent(QCloseEvent* event) {
    // Closing and Exit are one way out; the curve windows stay open.
    unloading_ = true;
    event->accept();
}

void ZIDForm::MNU_FileExit_Click() {
    if (unloading_) return;
    close();
}

// --- Element, fluid and corrections -------------------------------------------------------------

void ZIDForm::RefillTapList() {
    const TapList taps = TapListOf(FlowElementFromText(flowElementType_->currentText()));
    {
        ComboBox::FillGuard guard(*feConfiguration_);
        feConfiguration_->clear();
        for (const QString& text : taps.texts) feConfiguration_->addItem(text);
    }
    feConfiguration_->SetListIndex(taps.defaultIndex);
}

void ZIDForm::FlowElementType_Click() {
    const FlowElementKind element = FlowElementFromText(flowElementType_->currentText());
    const bool shown = element != fekNozzle;
    feConfigurationLabel_->setVisible(shown);
    feConfiguration_->setVisible(shown);
    if (element == fekOrifice) feConfigurationLabel_->setText(QString::fromLatin1(kPressureTapsCaption));
    if (element == fekVenturi) feConfigurationLabel_->setText(QString::fromLatin1(kVenturiTypeCaption));
    RefillTapList();
}

void ZIDForm::FluidTypeOptions_Click() {
    if (fluidTypeOptions_->currentText() == QLatin1String(kFluidTexts[fkGas])) {
        downStreamOption_->setEnabled(true);
        upStreamOption_->setEnabled(true);
        upStreamOption_->setChecked(true);
        geCheck_->setEnabled(true);
        return;
    }
    shell::SetTextBoxEnabled(Box("TXT_SpecificHeatRatio"), false, true, true);
    shell::SetTextBoxEnabled(Box("TXT_Pressure"), false, true, true);
    shell::SetComboBoxEnabled(List("PressureUnits"), false, true);
    upStreamOption_->setChecked(true);
    upStreamOption_->setEnabled(false);
    downStreamOption_->setEnabled(false);
    geCheck_->setChecked(false);
    geCheck_->setEnabled(false);
}

void ZIDForm::GECheck_Click() {
    ClearSizerResults();
    Box("TXT_Pressure")->clear();
    Box("TXT_SpecificHeatRatio")->clear();
    const bool gas = fluidTypeOptions_->currentText() == QLatin1String(kFluidTexts[fkGas]);
    shell::SetFrameEnabled(this, frmGasExpansion_, geCheck_->isChecked() && gas, false, true);
}

void ZIDForm::DownStreamOption_Click() { ClearSizerResults(); }

void ZIDForm::FlowType_GotFocus() { UnloadFlowCurveWindows(); }

// --- Unit lists ---------------------------------------------------------------------------------

void ZIDForm::FillSizerUnitLists() {
    for (const UnitListRow& row : kInputUnitLists)
        units::RefillUnitListKeepingUnit(List(row.list), row.family, !Box(row.box)->text().isEmpty());
    for (const UnitListRow& row : kResultUnitLists) units::FillUnitList(List(row.list), row.family);
}

// --- Analysis -----------------------------------------------------------------------------------

SizerAnalysis ZIDForm::Analysis() const {
    if (mnuAnalysisThroat_->isChecked()) return saThroatID;
    if (mnuAnalysisPressureDrop_->isChecked()) return saPressureDrop;
    return saFlowRate;
}

void ZIDForm::SetAnalysis(SizerAnalysis analysis, bool emptyInputs) {
    if (mnuAnalysisThroat_) {
        ClearSizerResults();
        if (emptyInputs)
            for (const char* name : {"TXT_dInput", "TXT_MaxDP", "TXT_MaxFlow", "TXT_MaxVolFlow"}) Box(name)->clear();
        mnuAnalysisThroat_->setChecked(analysis == saThroatID);
        mnuAnalysisPressureDrop_->setChecked(analysis == saPressureDrop);
        mnuAnalysisFlowRate_->setChecked(analysis == saFlowRate);
    }
    for (const AnalysisGroup& group : kAnalysisGroups) {
        const bool shown = analysis == saFlowRate ? group.flowRate
                           : analysis == saPressureDrop ? group.pressureDrop
                                                        : group.throat;
        for (const char* name : {group.label, group.value, group.units})
            findChild<QWidget*>(QString::fromLatin1(name))->setVisible(shown);
    }
    if (analysis == saThroatID || analysis == saPressureDrop) {
        for (const char* name : {"TXT_MaxFlow", "TXT_MaxVolFlow"}) {
            shell::SetTextBoxEnabled(Box(name), true, true, false);
            Box(name)->clear();
        }
        shell::SetComboBoxEnabled(List("MaxFlowUnits"), true, true);
        shell::SetComboBoxEnabled(List("MaxVolFlowUnits"), true, true);
        Label("MaxFlowLabel")->setEnabled(true);
        Label("MaxVolFlowLabel")->setEnabled(true);
    }
}

void ZIDForm::MNU_AnalysisThroat_Click() { SetAnalysis(saThroatID, true); }
void ZIDForm::MNU_AnalysisPressureDrop_Click() { SetAnalysis(saPressureDrop, true); }
void ZIDForm::MNU_AnalysisFlowRate_Click() { SetAnalysis(saFlowRate, true); }

SizerSelections ZIDForm::Selections() const {
    SizerSelections s;
    s.element = FlowElementFromText(flowElementType_->currentText());
    s.configuration = TapConfigurationFromText(feConfiguration_->currentText());
    s.gas = fluidTypeOptions_->currentText() == QLatin1String(kFluidTexts[fkGas]);
    s.thermalExpansion = teCheck_->isChecked();
    s.gasExpansion = geCheck_->isChecked();
    s.reference = upStreamOption_->isChecked() ? prUpstream : prDownstream;
    return s;
}

}  // namespace kaw::calculators
