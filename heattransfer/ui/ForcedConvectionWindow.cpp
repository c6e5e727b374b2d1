#include "heattransfer/ui/ForcedConvectionWindow.h"

#include "heattransfer/PropertyTables.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/ZORO_Velocity.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "heattransfer/ui/CalculatorPrintout.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "steamlib/SteamLoader.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace kaw::heattransfer {

namespace {

const QString kInputNeeded = QStringLiteral("Help .... Input Needed");
const QString kUserGas = QStringLiteral("User Input-Gas");
const QString kUserLiquid = QStringLiteral("User Input-Liquid");
const QString kSteamTitle = QStringLiteral("Error in Water/Steam Tables");
const QString kSteamError = QStringLiteral(
    "An error occurred in the water/steam table routine.  Please verify the fluid temperature and pressure are correct "
    "and CALCULATE PROPERTIES when valid entries are present.");
const QString kPositiveTail = QStringLiteral(" invalid, zero, or negative value entry.  Please re-enter non-zero and positive value.");
const QString kHelpTail = QStringLiteral(") .... or enter the value and click on the units list to select the desired units.");

QString PleaseEnter(const QString& what) {
    return QStringLiteral("Please enter ") + what + QStringLiteral(" and verify units are correct before calculating properties.");
}

QString InvalidValue(const QString& what) {
    return QStringLiteral("Invalid ") + what + QStringLiteral(" value,") + kPositiveTail.mid(9);
}

bool IsUserInput(const QString& fluid) { return fluid == kUserGas || fluid == kUserLiquid; }
bool IsHeaderLine(const QString& fluid) { return fluid.startsWith(QLatin1Char(' ')); }

}  // namespace

QStringList ForcedConvectionFluids() {
    return {QStringLiteral(" GASES..."), QStringLiteral("Air"), QStringLiteral("Carbon Dioxide"), QStringLiteral("Carbon Monoxide"),
            QStringLiteral("Helium"), QStringLiteral("Hydrogen"), QStringLiteral("Oxygen"), QStringLiteral("Nitrogen"),
            QStringLiteral("Steam"), kUserGas, QStringLiteral(" LIQUIDS..."), QStringLiteral("Aniline"), QStringLiteral("Light Oil"),
            QStringLiteral("Water"), kUserLiquid, QStringLiteral(" LIQUID METALS..."), QStringLiteral("Mercury"), QStringLiteral("Sodium")};
}

void SetInputLocked(QLineEdit* box, platform::ComboBox* list, bool locked) {
    box->setReadOnly(locked);
    QPalette p = box->palette();
    const QPalette system = QApplication::palette();
    p.setColor(QPalette::Text, locked ? QColor(0, 0, 255) : QColor(0, 0, 0));
    p.setColor(QPalette::Base, locked ? system.color(QPalette::Button) : system.color(QPalette::Base));
    box->setPalette(p);
    list->setEnabled(!locked);
    QPalette lp = list->palette();
    lp.setColor(QPalette::Base, locked ? system.color(QPalette::Button) : system.color(QPalette::Base));
    list->setPalette(lp);
}

double FahrenheitFrom(const QString& unit, double x) {
    if (unit == QLatin1String("F")) return x;
    if (unit == QLatin1String("C")) return x * (9.0 / 5.0) + 32;
    if (unit == QLatin1String("R")) return x - 459.67;
    return (x - 273.15) * (9.0 / 5.0) + 32;
}

ForcedConvectionWindow::ForcedConvectionWindow(ForcedFlow flow, Traits traits) : CalculatorFrame(std::move(traits)), flow_(flow) {
    const bool external = flow_ == ForcedFlow::External;
    VelocityFrame = new QGroupBox(QStringLiteral("Fluid Velocity"));
    VelocityFrame->setObjectName(QStringLiteral("VelocityFrame"));
    auto* velocity = new QGridLayout(VelocityFrame);
    InputVelocity = new QLineEdit;
    InputVelocity->setObjectName(QStringLiteral("InputVelocity"));
    VelocityUnits = new platform::ComboBox;
    VelocityUnits->setObjectName(QStringLiteral("VelocityUnits"));
    AssistButton = new QPushButton(QStringLiteral("&Velocity Help ..."));
    AssistButton->setObjectName(QStringLiteral("AssistButton"));
    AssistButton->setAutoDefault(false);
    velocity->addWidget(InputVelocity, 0, 0);
    velocity->addWidget(VelocityUnits, 0, 1);
    velocity->addWidget(AssistButton, 0, 2);
    GeometryLayout()->addWidget(VelocityFrame, 4, 0, 1, 3);
    // The velocity list's factors go by position: the two windows name the same units differently.
    BindUnitList(VelocityUnits, external ? ExternalVelocityUnits() : InternalVelocityUnits(), true);
    connect(AssistButton, &QPushButton::clicked, this, [this] { AssistButton_Click(); });

    const InputRow k = AddInputRow(QStringLiteral("ThermalCondLabel"), QStringLiteral("Thermal Conductivity"),
                                   QStringLiteral("InputThermalConductivity"), QStringLiteral("ThermalConductivityUnits"), heattransfer::ConductivityUnits());
    const InputRow cp = AddInputRow(QStringLiteral("SpecificHeatLabel"), QStringLiteral("Specific Heat"), QStringLiteral("InputSpecificHeat"),
                                    QStringLiteral("SpecificHeatUnits"), heattransfer::SpecificHeatUnits());
    const InputRow mu = AddInputRow(QStringLiteral("ViscosityLabel"), QStringLiteral("Viscosity"), QStringLiteral("InputViscosity"),
                                    QStringLiteral("ViscosityUnits"), heattransfer::ViscosityUnits());
    const InputRow rho = AddInputRow(QStringLiteral("DensityLabel"), QStringLiteral("Density"), QStringLiteral("InputDensity"),
                                     QStringLiteral("DensityUnits"), heattransfer::DensityUnits());
    ThermalCondLabel = k.label, InputThermalConductivity = k.box, ThermalConductivityUnits = k.units;
    SpecificHeatLabel = cp.label, InputSpecificHeat = cp.box, SpecificHeatUnits = cp.units;
    ViscosityLabel = mu.label, InputViscosity = mu.box, ViscosityUnits = mu.units;
    DensityLabel = rho.label, InputDensity = rho.box, DensityUnits = rho.units;

    // The boxes; their checks are LeaveBox's, their refusal messages those of AcceptEntry.
    BindInputBox(InputCharLength, CharLenghtUnitsConverter, {});
    BindInputBox(InputVelocity, VelocityUnits, {{}, {}, {}, external ? nullptr : &HT.FlowVelocityValue});
    BindInputBox(InputDensity, DensityUnits, {{}, {}, {}, &HT.FluidDensityValue});
    BindInputBox(InputViscosity, ViscosityUnits, {});
    BindInputBox(InputSpecificHeat, SpecificHeatUnits, {});
    BindInputBox(InputThermalConductivity, ThermalConductivityUnits, {});
    BindInputBox(InputPressure, PressureUnitsConverter, {{}, {}, {}, &HT.FluidPressureValue});
    BindInputBox(InputFluidTemperature, TemperatureUnitsConverter, {});
    BindInputBox(InputWallTemperature, TemperatureUnitsConverter, {});
}

void ForcedConvectionWindow::FinishLoad(const QList<QWidget*>& geometryGroup) {
    QList<QWidget*> order = geometryGroup;
    order << VelocityFrame << InputVelocity << VelocityUnits << AssistButton << FreeConFrame << FluidLabel << FluidOptions
          << PressureLabel << InputPressure << PressureUnitsConverter << TemperaturesLabel << WallTemperatureLabel
          << InputWallTemperature << TemperatureUnitsConverter << FluidTemperatureLabel << InputFluidTemperature
          << CalculatePropertiesButton << ThermalCondLabel << InputThermalConductivity << ThermalConductivityUnits
          << SpecificHeatLabel << InputSpecificHeat << SpecificHeatUnits << ViscosityLabel << InputViscosity << ViscosityUnits
          << DensityLabel << InputDensity << DensityUnits << PrLabel << InputPrandtl << GroupLabel << GroupValue << ResultsFrame
          << ResultsGrid << HTCoeffLabel << HTCoeffValue << HUnitsConversion << NusseltNoLabel << NusseltValue << CalcButton
          << GraphResultsButton << PrintButton << ReturnButton << HelpButton;
    SetTabOrder(order);
    Form_Load();
}

FluidWallValues ForcedConvectionWindow::WallValues() const {
    FluidWallValues v;
    v.fluidTemperature = Value(InputFluidTemperature);
    v.wallTemperature = Value(InputWallTemperature);
    v.viscosity = Value(InputViscosity);
    v.wallViscosity = WallViscosityValue.Number();
    v.wallPrandtl = WallPrandtlValue.Number();
    v.liquid = HT.FluidPhaseText == QStringLiteral("Liquid");
    return v;
}

// ---- Withdrawing results ----

void ForcedConvectionWindow::InvalidateReynoldsNumber() {
    HTCoeffValue->clear();
    NusseltValue->clear();
    GroupValue->clear();
    HT.ReynoldsResult.Clear();
    ClearResultsGrid();
}

void ForcedConvectionWindow::InvalidatePrandtlNumber() {
    HTCoeffValue->clear();
    NusseltValue->clear();
    InputPrandtl->clear();
    HT.PrandtlResult.Clear();
    ClearResultsGrid();
    CalcButton->setEnabled(false);
}

// The displayed groups go, the stored Reynolds and Prandtl numbers stay.
void ForcedConvectionWindow::InvalidateFluidProperties() {
    HTCoeffValue->clear();
    NusseltValue->clear();
    InputPrandtl->clear();
    GroupValue->clear();
    for (QLineEdit* box : {InputThermalConductivity, InputSpecificHeat, InputViscosity, InputDensity}) box->clear();
    HT.CoefficientValue.Clear();
    for (QLineEdit* box : {InputThermalConductivity, InputSpecificHeat, InputViscosity, InputDensity}) SetWorking(box, QString());
    ClearResultsGrid();
    CalcButton->setEnabled(false);
}

void ForcedConvectionWindow::ClearResultDisplays() {
    HTCoeffValue->clear();
    NusseltValue->clear();
    InputPrandtl->clear();
    GroupValue->clear();
    ClearResultsGrid();
    CalcButton->setEnabled(false);
}

void ForcedConvectionWindow::SetPropertyInputLocks() {
    const QString fluid = FluidOptions->currentText();
    SetInputLocked(InputVelocity, VelocityUnits, false);
    const bool pressureFree = IsUserInput(fluid) || fluid == QLatin1String("Water") || fluid == QLatin1String("Steam");
    SetInputLocked(InputPressure, PressureUnitsConverter, !pressureFree);
    const bool typed = IsUserInput(fluid);
    SetInputLocked(InputThermalConductivity, ThermalConductivityUnits, !typed);
    SetInputLocked(InputSpecificHeat, SpecificHeatUnits, !typed);
    SetInputLocked(InputViscosity, ViscosityUnits, !typed);
    SetInputLocked(InputDensity, DensityUnits, !typed);
    CalculatePropertiesButton->setEnabled(!typed);
}

// ---- The groups ----

bool ForcedConvectionWindow::EnteredForReynolds() const {
    return HasValue(InputDensity) && HasValue(InputVelocity) && HasValue(InputViscosity) && HasValue(InputCharLength);
}

bool ForcedConvectionWindow::EnteredForPrandtl() const {
    return HasValue(InputThermalConductivity) && HasValue(InputSpecificHeat) && HasValue(InputViscosity);
}

void ForcedConvectionWindow::ReynoldsRefresh() {
    if (!EnteredForReynolds()) return;
    const double re = CheckFinite(CheckedDivide(Value(InputCharLength) * 3600 * Value(InputVelocity) * Value(InputDensity),
                                                Value(InputViscosity)));
    HT.ReynoldsResult = re;
    GroupValue->setText(Sci(re));
}

void ForcedConvectionWindow::PrandtlRefresh() {
    if (!EnteredForPrandtl()) return;
    const double pr = CheckedDivide(Value(InputSpecificHeat) * Value(InputViscosity), Value(InputThermalConductivity));
    HT.PrandtlResult = pr;
    InputPrandtl->setText(Sci(pr));
}

// After a unit choice: each group from its inputs, or withdrawn when one is missing.
void ForcedConvectionWindow::RecomputeGroups(QLineEdit*) {
    if (!refreshGroups_) return;
    try {
        if (EnteredForPrandtl()) PrandtlRefresh();
        else InvalidatePrandtlNumber();
        if (EnteredForReynolds()) ReynoldsRefresh();
        else InvalidateReynoldsNumber();
    } catch (const std::exception&) {
    }
}

void ForcedConvectionWindow::UpdateCalcButton() {
    CalcButton->setEnabled(!InputPrandtl->text().isEmpty() && !GroupValue->text().isEmpty());
}

// ---- Leaving a box ----

void ForcedConvectionWindow::InputBox_LostFocus(QLineEdit* box) {
    try {
        LeaveBox(box);
    } catch (const std::exception&) {
    }
}

// A number greater than zero as typed, in the unit shown, within single precision (the boxes are
// read to it: "1e39" would be read as 0); otherwise the box's message, the text kept and the
// focus back in the box.
bool ForcedConvectionWindow::AcceptEntry(QLineEdit* box, const QString& text) {
    if (IsPositiveNumber(text)) return true;
    QString message, title = QStringLiteral("INPUT ERROR");
    if (box == InputCharLength) message = CharacteristicLengthLabel->text() + kPositiveTail;
    else if (box == InputVelocity) message = QStringLiteral("Invalid velocity, zero, or negative value entry.  Please re-enter non-zero and positive value.");
    else if (box == InputDensity) message = InvalidValue(QStringLiteral("density"));
    else if (box == InputViscosity) message = InvalidValue(QStringLiteral("viscosity"));
    else if (box == InputSpecificHeat) message = InvalidValue(QStringLiteral("specific heat"));
    else if (box == InputThermalConductivity) message = InvalidValue(QStringLiteral("thermal conductivity"));
    else if (box == InputPressure) message = QStringLiteral("Absolute pressure entry invalid, zero, or negative.  Please re-enter non-zero and positive value.");
    else {
        title = QStringLiteral("Input Error");
        message = QStringLiteral("Invalid ") + (box == InputWallTemperature ? QStringLiteral("wall") : QStringLiteral("fluid")) +
                  QStringLiteral(" temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero and positive value.");
    }
    ShowExclamation(message, title);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

// A new state of the fluid (temperature or pressure): looked-up properties belong to the old one
// and go; typed properties stay as the user typed them, and only the results go.
void ForcedConvectionWindow::InvalidateForNewState() {
    if (!IsUserInput(FluidOptions->currentText())) {
        InvalidateFluidProperties();
        CalcButton->setEnabled(false);
        return;
    }
    HTCoeffValue->clear();
    NusseltValue->clear();
    HT.CoefficientValue.Clear();
    ClearResultsGrid();
    UpdateCalcButton();
}

void ForcedConvectionWindow::LeaveBox(QLineEdit* box) {
    const QString text = box->text();
    const double factor = UnitFactor(UnitListOf(box));
    if (box == InputWallTemperature) {
        // An empty or refused wall temperature changes nothing else.
        if (text.isEmpty() || !AcceptEntry(box, text)) return;
        InvalidateForNewState();
        SetWorking(box, FahrenheitFrom(TemperatureUnitsConverter->currentText(), shell::TextToSingle(text)));
        return;
    }
    if (box == InputFluidTemperature || box == InputPressure) {
        // Passing through either box withdraws the looked-up properties, whatever it holds.
        InvalidateForNewState();
        if (text.isEmpty() || !AcceptEntry(box, text)) return;
        if (box == InputPressure) SetWorking(box, static_cast<double>(shell::TextToSingle(text)) * factor);
        else SetWorking(box, FahrenheitFrom(TemperatureUnitsConverter->currentText(), shell::TextToDouble(text)));
        return;
    }
    const bool reynolds = box == InputCharLength || box == InputDensity || box == InputVelocity || box == InputViscosity;
    const bool prandtl = box == InputViscosity || box == InputSpecificHeat || box == InputThermalConductivity;
    HTCoeffValue->clear();
    NusseltValue->clear();
    ClearResultsGrid();
    if (reynolds) InvalidateReynoldsNumber();
    if (prandtl) InvalidatePrandtlNumber();
    if (text.isEmpty()) {
        SetWorking(box, QString());
    } else {
        if (!AcceptEntry(box, text)) return;
        SetWorking(box, static_cast<double>(shell::TextToSingle(text)) * factor);
    }
    try {
        if (prandtl) PrandtlRefresh();
    } catch (const std::exception&) {
    }
    try {
        if (reynolds) ReynoldsRefresh();
    } catch (const std::exception&) {
    }
    UpdateCalcButton();
}

// ---- Unit lists ----

void ForcedConvectionWindow::UnitList_Click(platform::ComboBox* list) {
    // Another pressure or temperature unit is a new state: no group follows it.
    const bool state = list == PressureUnitsConverter || list == TemperatureUnitsConverter;
    if (state) {
        try {
            InvalidateForNewState();
        } catch (const std::exception&) {
        }
    }
    refreshGroups_ = !state;
    CalculatorFrame::UnitList_Click(list);
    refreshGroups_ = true;
}

// ---- Fluid choice ----

void ForcedConvectionWindow::FluidOptions_Click() {
    try {
        const QString fluid = FluidOptions->currentText();
        if (IsHeaderLine(fluid)) {
            shell::GLOBAL.MessageText = fluid + QStringLiteral(" is a descriptive header, and is not a valid fluid choice.  Please re-select fluid.");
            ShowExclamation(shell::GLOBAL.MessageText, QStringLiteral("Invalid Fluid or Gas Selection"));
            return;
        }
        if (fluid == kUserGas) HT.FluidPhaseText = QStringLiteral("Gas");
        if (fluid == kUserLiquid) HT.FluidPhaseText = QStringLiteral("Liquid");
        CalcButton->setEnabled(false);
        InvalidateFluidProperties();
        SetPropertyInputLocks();
        // Every fluid starts at one atmosphere, in psia.
        InputPressure->setText(QStringLiteral("14.7"));
        PressureUnitsConverter->SelectAndClick(0);
        SetWorking(InputPressure, static_cast<double>(shell::TextToSingle(InputPressure->text())));
        if (!IsUserInput(fluid))
            for (platform::ComboBox* list : {ThermalConductivityUnits, SpecificHeatUnits, ViscosityUnits, DensityUnits}) list->SelectAndClick(0);
    } catch (const std::exception&) {
    }
}

// ---- Properties ----

void ForcedConvectionWindow::ShowProperties(double density, double specificHeat, double viscosity, double conductivity) {
    CalcButton->setEnabled(true);
    CalcButton->setFocus();
    InputDensity->setText(Sci(density));
    InputSpecificHeat->setText(Sci(specificHeat));
    InputViscosity->setText(Sci(viscosity));
    InputThermalConductivity->setText(Sci(conductivity));
    SetWorking(InputThermalConductivity, conductivity);
    SetWorking(InputSpecificHeat, specificHeat);
    SetWorking(InputViscosity, viscosity);
    SetWorking(InputDensity, density);
    InputPrandtl->setText(Sci(CheckedDivide(specificHeat * viscosity, conductivity)));
    if (EnteredForReynolds()) ReynoldsRefresh();
    else InvalidateReynoldsNumber();
}

// The wall state, then the bulk state, from the fluid's table; false when a temperature is outside it.
bool ForcedConvectionWindow::TableProperties(const QString& fluid) {
    const TableFluid table = *TableFluidFromOption(fluid);
    HT.FluidPhaseText = QString::fromLatin1(TableInfo(table).phase.data(), static_cast<int>(TableInfo(table).phase.size()));
    double rho = 0, cp = 0, mu = 0, k = 0, beta = 0;
    TableFluidProperties(table, Value(InputWallTemperature), rho, cp, mu, k, beta);
    if (rho <= -999) return false;
    WallPrandtlValue = CheckedDivide(cp * mu, k);
    WallViscosityValue = mu;
    TableFluidProperties(table, Value(InputFluidTemperature), rho, cp, mu, k, beta);
    if (rho <= -999) return false;
    HT.PrandtlResult = CheckedDivide(cp * mu, k);
    ShowProperties(rho, cp, mu, k);
    return true;
}

// Water and steam at (P, T) from the steam library; the library decides the phase. A library that
// cannot be loaded, and an error result at either state, stop the step with a message.
bool ForcedConvectionWindow::SteamProperties() {
    const double pressure = HT.FluidPressureValue.Number();
    struct State { double rho, cp, mu, k; };
    const auto lookUp = [pressure](double temperatureF, bool withDensity) -> std::optional<State> {
        const auto property = [&](int16_t code) {
            int16_t in1 = 1, in2 = 2;
            return steam::SteamProperty(in1, in2, code, pressure, temperatureF + kRankineOffset);
        };
        State s{};
        if (withDensity && (s.rho = property(4)) <= -999) return std::nullopt;
        s.cp = property(13);
        const double mu = property(12);  // lbf s/ft^2
        s.k = property(11);
        if (s.cp <= -999 || mu <= -999 || s.k <= -999) return std::nullopt;
        s.mu = mu * 32.174 * 3600;  // lbm/(ft hr)
        return s;
    };
    std::optional<State> wall, bulk;
    try {
        wall = lookUp(Value(InputWallTemperature), false);
        if (wall) bulk = lookUp(Value(InputFluidTemperature), true);
    } catch (const RunTimeError& e) {
        // The library is missing or unusable: its loader names the file.
        ShowExclamation(QString::fromStdString(e.what()), kSteamTitle);
        return false;
    }
    if (!wall || !bulk) {
        ShowExclamation(kSteamError, kSteamTitle);
        return false;
    }
    WallPrandtlValue = CheckedDivide(wall->cp * wall->mu, wall->k);
    WallViscosityValue = wall->mu;
    HT.PrandtlResult = CheckedDivide(bulk->cp * bulk->mu, bulk->k);
    ShowProperties(bulk->rho, bulk->cp, bulk->mu, bulk->k);
    return true;
}

void ForcedConvectionWindow::CalculatePropertiesButton_Click() {
    const QString fluid = FluidOptions->currentText();
    if (IsHeaderLine(fluid)) {
        // Nothing to look up for a header line: its message again.
        FluidOptions_Click();
        return;
    }
    HTCoeffValue->clear();
    NusseltValue->clear();
    ClearResultsGrid();
    if (InputWallTemperature->isVisible() && InputWallTemperature->text().isEmpty()) {
        ShowInformation(PleaseEnter(QStringLiteral("the wall temperature")), kInputNeeded);
        InputWallTemperature->setFocus();
        return;
    }
    if (InputFluidTemperature->text().isEmpty()) {
        ShowInformation(PleaseEnter(QStringLiteral("the fluid temperature")), kInputNeeded);
        InputFluidTemperature->setFocus();
        return;
    }
    if (InputPressure->text().isEmpty()) {
        ShowInformation(PleaseEnter(QStringLiteral("the fluid pressure")), kInputNeeded);
        return;
    }
    try {
        if (TableFluidFromOption(fluid)) {
            TableProperties(fluid);
        } else if (fluid == QLatin1String("Water") || fluid == QLatin1String("Steam")) {
            HT.FluidPhaseText = fluid == QLatin1String("Water") ? QStringLiteral("Liquid") : QStringLiteral("Gas");
            SteamProperties();
        }
    } catch (const std::exception&) {
        if (flow_ == ForcedFlow::Internal) {
            shell::GLOBAL.MessageText = FatalCalculationText();
            ShowInformation(shell::GLOBAL.MessageText, QString::fromLatin1(kFatalErrorTitle));
        }
    }
}

// ---- Calculate ----

void ForcedConvectionWindow::CalcButton_Click() {
    ClearResultsGrid();
    HTCoeffValue->clear();
    NusseltValue->clear();
    ExtraInputCaption.clear();
    const struct {
        QLineEdit* box;
        QString message;
    } required[] = {
        {InputWallTemperature, PleaseEnter(QStringLiteral("the wall temperature"))},
        {InputFluidTemperature, PleaseEnter(QStringLiteral("the fluid temperature"))},
        {InputCharLength, PleaseEnter(CharacteristicLengthLabel->text())},
        {InputVelocity, PleaseEnter(QStringLiteral("velocity"))},
        {InputThermalConductivity, PleaseEnter(ThermalCondLabel->text())},
        {InputSpecificHeat, PleaseEnter(SpecificHeatLabel->text())},
        {InputViscosity, PleaseEnter(ViscosityLabel->text())},
    };
    for (const auto& r : required) {
        if (r.box == InputWallTemperature && !r.box->isVisible()) continue;
        if (!r.box->text().isEmpty()) continue;
        ShowInformation(r.message, kInputNeeded);
        r.box->setFocus();
        return;
    }
    RunCalculation();
}

void ForcedConvectionWindow::RunCalculation() {
    // A typed-in fluid has no separate wall state: its wall corrections are 1, gas or liquid.
    if (IsUserInput(FluidOptions->currentText())) {
        WallPrandtlValue = HT.PrandtlResult.Number();
        WallViscosityValue = Value(InputViscosity);
    }
    const std::optional<int> correlation = ChooseCorrelation();
    if (!correlation) return;
    const int number = *correlation;
    const double reynolds = HT.ReynoldsResult.Number();
    const double k = Value(InputThermalConductivity);
    const double length = Value(InputCharLength);

    EngineMessageGate gate;
    const ForcedConvectionResult point = EvaluatePoint(true, number, reynolds);
    LengthScaleFactor = point.lengthScaleFactor;
    gate.Show(point.message, true);
    if (!point.nusselt) {
        // No correlation, or the engine failed: no result, no sweep.
        HT.CoefficientValue.Clear();
        HT.NusseltResult.Clear();
        throw RunTimeError::InvalidCall();
    }
    HT.NusseltResult = *point.nusselt;
    HT.CoefficientValue = HeatTransferCoefficient(*point.nusselt, k, length, point.lengthScaleFactor);
    HTCoeffValue->setText(Sci(DisplayedCoefficient()));
    NusseltValue->setText(Sci(*point.nusselt));
    GraphResultsButton->setEnabled(true);
    PrintButton->setEnabled(true);

    const double lo = std::min(0.5 * reynolds, 0.01), hi = 1.5 * reynolds;
    const int stored = GraphSweep(lo, hi, [&](int, double x) -> std::optional<SweepPoint> {
        const ForcedConvectionResult p = EvaluatePoint(false, number, x);
        LengthScaleFactor = p.lengthScaleFactor;
        gate.Show(p.message, false);
        if (!p.nusselt) return std::nullopt;
        try {
            return SweepPoint{*p.nusselt, HeatTransferCoefficient(*p.nusselt, k, length, p.lengthScaleFactor)};
        } catch (const RunTimeError&) {
            return std::nullopt;
        }
    });
    // A sweep ended by a failed point shows no stale points of an earlier one after it.
    for (int i = stored + 1; i <= kSweepPoints; ++i) {
        HT.GraphAbscissaValues[i].Clear();
        HT.GraphNusseltValues[i].Clear();
        HT.GraphCoefficientValues[i].Clear();
    }
    ShowResults();
    GraphResultsButton->setFocus();
}

// ---- Velocity help ----

void ForcedConvectionWindow::AssistButton_Click() {
    try {
        if (HT.FluidDensityValue.IsEmpty()) {
            ShowInformation(QStringLiteral("Fluid density is needed for the velocity calculator.  Please select the fluid and "
                                           "evaluate the properties before calling the velocity calculator."),
                            QStringLiteral("Fluid Density Needed"));
            return;
        }
        if (flow_ == ForcedFlow::Internal && !HT.FlowVelocityValue.IsEmpty()) {
            // Taken before the dialog loads: its first loading empties the shared velocity. The
            // dialog shows it in the unit its velocity list names (meters/sec under SI units).
            const Variant velocity = HT.FlowVelocityValue;
            VelocityHelp().ShowCurrentVelocity(velocity);
        }
        const Variant before = HT.FlowVelocityValue;
        ShowVelocityHelp(InputVelocity);
        const bool changed = before.IsEmpty() != HT.FlowVelocityValue.IsEmpty() ||
                             (!before.IsEmpty() && before.Number() != HT.FlowVelocityValue.Number());
        if (changed) {
            ClearResultDisplays();
            InputPrandtl->setText(Sci(HT.PrandtlResult.Number()));
        }
        VelocityUnits->SelectAndClick(0);
        if (EnteredForReynolds()) ReynoldsRefresh();
        else InvalidateReynoldsNumber();
        UpdateCalcButton();
    } catch (const std::exception&) {
    }
}

// ---- Help ----

QString ForcedConvectionWindow::FluidHelpText() const {
    const QString first = QStringLiteral(
        "Click the down arrow of the Fluid Options selection and choose the fluid from the available options.\r\n\r\n"
        "If a fluid other than User Input is selected, click on Calculate Properties after entering the wall and bulk fluid "
        "temperatures and pressure for property lookup and display.  ");
    if (flow_ == ForcedFlow::External)
        return first + QStringLiteral(
                           "Any property value can be changed by selecting the value and typing over the displayed value.\r\n\r\n"
                           "Or, select the default value 'User Input' to manually enter all of the fluid property data.");
    return first + QStringLiteral(
                       "If the pressure value is displayed and cannot be changed, then the property table is limited to "
                       "atmospheric pressure.\r\n\r\nAny property value can be changed by selecting the value and typing over "
                       "the displayed value.\r\n\r\nOr, select User Input-Gas or -Liquid to manually enter all of the fluid "
                       "property data.");
}

QString ForcedConvectionWindow::InputHelpText(QLineEdit* box) const {
    platform::ComboBox* list = UnitListOf(box);
    const QString unit = list ? list->currentText() : QString();
    if (box == InputVelocity)
        return QStringLiteral("Enter the fluid velocity with units of (") + unit +
               QStringLiteral(") .... or enter the velocity and click on the units list to select the desired units.\r\n\r\n"
                              "Click on the VELOCITY HELP button for conversion of a known volumetric flow, mass flow, or mass "
                              "flux and pipe geometry to velocity.");
    if (box == InputThermalConductivity) return QStringLiteral("Enter the thermal conductivity with units of (") + unit + kHelpTail;
    const bool temperature = box == InputWallTemperature || box == InputFluidTemperature;
    QLabel* label = box == InputCharLength ? CharacteristicLengthLabel
                    : box == InputWallTemperature ? WallTemperatureLabel
                    : box == InputFluidTemperature ? FluidTemperatureLabel
                    : box == InputPressure ? PressureLabel
                    : RowLabelOf(box);
    return QStringLiteral("Enter the ") + (label ? label->text().toLower() : QString()) +
           (temperature ? QStringLiteral(" temperature with units of (") : QStringLiteral(" with units of (")) + unit + kHelpTail;
}

// ---- Printing ----

ReportLines ForcedConvectionWindow::GeometryLines() const {
    // A bare number: its general form between a sign position and one blank.
    const auto bare = [](const Variant& v, double factor) {
        return PromptNumber(factor != 0 ? v.Number() / factor : 0) + QStringLiteral(" ");
    };
    ReportLines lines = {PairLine(CharacteristicLengthLabel->text(), bare(Working(InputCharLength), UnitFactor(CharLenghtUnitsConverter)) +
                                                                          QStringLiteral(" (") + CharLenghtUnitsConverter->currentText() +
                                                                          QStringLiteral(")")),
                         PairLine(QStringLiteral("Flow velocity "), bare(Working(InputVelocity), UnitFactor(VelocityUnits)) +
                                                                        QStringLiteral(" (") + VelocityUnits->currentText() + QStringLiteral(")"))};
    if (!ExtraInputCaption.isEmpty()) lines << PairLine(ExtraInputCaption, Sci(ExtraInputValue()));
    return lines;
}

// ---- Closing ----

void ForcedConvectionWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (flow_ == ForcedFlow::External) {
        hide();
        UnloadHeatGraph();
    }
    ShowLauncher();
    const Calculator kind = Kind();
    QMetaObject::invokeMethod(qApp, [kind] { UnloadCalculator(kind); }, Qt::QueuedConnection);
}

}  // namespace kaw::heattransfer
