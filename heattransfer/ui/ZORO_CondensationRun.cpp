// The condensation window's inputs, unit lists, steam property step and calculation.
#include "heattransfer/ui/ZORO_Condensation.h"

#include "core/RunTimeError.h"
#include "heattransfer/Condensation.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "steamlib/SteamLoader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace kaw::heattransfer {

namespace {
const QString kInputNeeded = QStringLiteral("Help .... Input Needed");
const QString kSteamTitle = QStringLiteral("Error in Water/Steam Tables");
const QString kSaturationBelowWall = QStringLiteral(
    "For condensation to occur, the saturation temperature must be greater than the wall temperature ..... please correct "
    "saturation or wall temperature entry.");
const QString kSuperheatNeeded = QStringLiteral(
    "Please enter vapor superheat temperature (0 at saturation condition) and verify units are correct before calculating properties.");
const QString kWallNeeded =
    QStringLiteral("Please enter the wall temperature and verify units are correct before calculating properties.");
const QString kPressureInvalid =
    QStringLiteral("Absolute pressure entry invalid, zero, or negative.  Please re-enter non-zero and positive value.");
const QString kPressureSteamError = QStringLiteral(
    "An error occurred in the water/steam table routine.  Please verify the fluid pressure is correct.  If error continues, then the "
    "steam table range has been exceeded and properties will have to be entered manually.");
// At and above the critical pressure of the steam tables' equation their saturation state is one
// phase: no film can condense.
QString OnePhaseText(double pressurePsia) {
    return QStringLiteral("For condensation to occur, the liquid and the vapor must be distinct phases, below the critical pressure "
                          "of water (") +
           shell::FormatByPicture(kTablesCriticalPressurePsia, QStringLiteral("0.00")) +
           QStringLiteral(" psia in the water/steam tables).  At ") + shell::FormatByPicture(pressurePsia, QStringLiteral("0.00")) +
           QStringLiteral(" psia the tables' saturated liquid and vapor are one phase ..... please correct the pressure entry.");
}
const QString kPropertySteamError = QStringLiteral(
    "An error occurred in the water/steam table routine.  Please verify the fluid temperature and pressure are correct and CALCULATE "
    "PROPERTIES when valid entries are present.");

SteamCall& InstalledSteamCall() {
    static SteamCall call;
    return call;
}

double CallSteam(int16_t& code1, int16_t& code2, int16_t out, double v1, double v2) {
    if (const SteamCall& seam = InstalledSteamCall()) return seam(code1, code2, out, v1, v2);
    return steam::SteamProperty(code1, code2, out, v1, v2);
}

// Temperatures by the name of the temperature unit: "F", "C", "R", anything else "K".
double ToFahrenheit(const QString& unit, double x) {
    if (unit == QLatin1String("F")) return x;
    if (unit == QLatin1String("C")) return 1.8 * x + 32;
    if (unit == QLatin1String("R")) return x - 459.67;
    return 1.8 * (x - 273.15) + 32;
}
double FromFahrenheit(const QString& unit, double t) {
    if (unit == QLatin1String("F")) return t;
    if (unit == QLatin1String("C")) return (t - 32) * 5 / 9;
    if (unit == QLatin1String("R")) return t + 459.67;
    return (t - 32) * 5 / 9 + 273.15;
}
double DifferenceToFahrenheit(const QString& unit, double x) {
    return unit == QLatin1String("F") || unit == QLatin1String("R") ? x : 1.8 * x;
}

std::optional<double> Number(const Variant& v) { return v.IsEmpty() ? std::nullopt : std::optional<double>(v.Number()); }
bool SameSingle(const Variant& stored, double value) {
    return static_cast<float>(stored.IsEmpty() ? 0.0 : stored.Number()) == static_cast<float>(value);
}
}  // namespace

SteamCall ZORO_Condensation::SetSteamCallForTesting(SteamCall call) {
    SteamCall previous = std::move(InstalledSteamCall());
    InstalledSteamCall() = std::move(call);
    return previous;
}

// An entry refused: its message, and the focus back to the box; the text stays as typed.
void ZORO_Condensation::Refuse(QLineEdit* box, const QString& text, const QString& title) {
    ShowExclamation(text, title);
    box->setFocus();
}

void ZORO_Condensation::AskFor(const QString& text, QWidget* focus) {
    ShowInformation(text, kInputNeeded);
    if (focus) focus->setFocus();
}

// ---- Boxes left -------------------------------------------------------------------------

void ZORO_Condensation::InputBox_LostFocus(QLineEdit* box) {
    const QScopedValueRollback<std::optional<bool>> before(calcEnabledBeforeLeave_, CalcButton->isEnabled());
    if (box == InputCharLength) return LeaveLength();
    if (box == InputPressure) return LeavePressure();
    if (box == InputFluidTemperature) return LeaveSuperheat();
    if (box == InputTsat || box == InputWallTemperature) return LeaveTemperature(box);
    InputPrandtl->clear();
    CalculatorFrame::InputBox_LostFocus(box);
}

void ZORO_Condensation::LeaveLength() {
    ClearReynoldsGroup();
    GroupValue->clear();
    const QString text = InputCharLength->text().trimmed();
    if (text.isEmpty()) {
        SetWorking(InputCharLength, QString());
    } else if (!IsPositiveNumber(text)) {
        return Refuse(InputCharLength,
                      CharacteristicLengthLabel->text() +
                          QStringLiteral(" invalid, zero, or negative value entry.  Please re-enter non-zero and positive value."),
                      QStringLiteral("INPUT ERROR"));
    } else {
        SetWorking(InputCharLength, static_cast<double>(shell::TextToSingle(text)) * Factor(CharLenghtUnitsConverter));
    }
    UpdateCalcButton();
}

void ZORO_Condensation::LeavePressure() {
    ClearPropertyInputs();
    const QString text = InputPressure->text().trimmed();
    if (text.isEmpty()) return;
    if (!IsPositiveNumber(text)) return Refuse(InputPressure, kPressureInvalid, QStringLiteral("INPUT ERROR"));
    SetWorking(InputPressure, static_cast<double>(shell::TextToSingle(text)) * pressureFactor_);
    if (LookUpSaturation() == SaturationLookup::kFailed) InputPressure->setFocus();
}

// The saturation temperature of FluidPressureValue from the steam tables, shown in InputTsat.
ZORO_Condensation::SaturationLookup ZORO_Condensation::LookUpSaturation() {
    const double p = HT.FluidPressureValue.Number();
    SaturationAtPressure sat;
    try {
        sat = SaturationStateAt(CallSteam, p);
    } catch (const RunTimeError& e) {
        SteamLibraryFailed(QString::fromStdString(e.what()));
        return SaturationLookup::kFailed;
    }
    SetWorking(InputTsat, sat.temperature);
    if (sat.temperature <= kSteamErrorLimit) {
        ShowExclamation(kPressureSteamError, kSteamTitle);
        return SaturationLookup::kFailed;
    }
    if (!sat.twoPhases) {
        RefuseOnePhase(p);
        return SaturationLookup::kOnePhase;
    }
    ShowSaturation();
    return SaturationLookup::kShown;
}

// A pressure whose saturation state is one phase: its message, and no saturation temperature (the
// critical line's is no condensing temperature). The entry is a pressure like any other, so the
// focus goes on where the user took it (back in the box, leaving it would refuse it again).
void ZORO_Condensation::RefuseOnePhase(double pressurePsia) {
    SetWorking(InputTsat, QString());
    InputTsat->clear();
    ShowInformation(OnePhaseText(pressurePsia), QStringLiteral("INPUT ERROR"));
}

// A library that cannot be loaded or called: its message (it names the path), and no
// saturation temperature, rather than an old one standing for the new pressure.
void ZORO_Condensation::SteamLibraryFailed(const QString& message) {
    SetWorking(InputTsat, QString());
    InputTsat->clear();
    ShowExclamation(message, kSteamTitle);
}

void ZORO_Condensation::ShowSaturation() {
    const Variant& t = SaturationTemperature();
    if (t.IsEmpty()) return;
    InputTsat->setText(shell::FormatByPicture(FromFahrenheit(TemperatureUnitsConverter->currentText(), t.Number()), QStringLiteral("####.##")));
}

bool ZORO_Condensation::SaturationAboveWall() {
    if (SaturationTemperature().IsEmpty() || !HasValue(InputWallTemperature)) return true;
    if (SaturationTemperature().Number() > Value(InputWallTemperature)) return true;
    ShowInformation(kSaturationBelowWall, QStringLiteral("INPUT ERROR"));
    InputWallTemperature->setFocus();
    return false;
}

// Saturation and wall temperatures: checked in the unit shown, stored in °F; an unchanged
// number changes nothing, a changed one discards the properties.
void ZORO_Condensation::LeaveTemperature(QLineEdit* box) {
    const bool wall = box == InputWallTemperature;
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        if (!wall) SetWorking(box, QString());
        return;
    }
    if (!IsPositiveNumber(text))
        return Refuse(box,
                      QStringLiteral("Invalid %1 temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero and "
                                     "positive value.")
                          .arg(wall ? QStringLiteral("wall") : QStringLiteral("saturation")),
                      QStringLiteral("Input Error"));
    const double t = ToFahrenheit(TemperatureUnitsConverter->currentText(), shell::TextToDouble(text));
    if (SameSingle(Working(box), t)) return;
    ClearPropertyInputs();
    SetWorking(box, t);
    if (!SaturationAboveWall() || !wall) return;
    UpdateCalcButton();
}

void ZORO_Condensation::LeaveSuperheat() {
    const QString text = InputFluidTemperature->text().trimmed();
    if (text.isEmpty()) {
        SetWorking(InputFluidTemperature, QString());
        return;
    }
    const std::optional<float> typed = shell::LocaleTextToSingle(text);
    if (!typed || *typed < 0)
        return Refuse(InputFluidTemperature,
                      QStringLiteral("Invalid vapor superheat temperature or negative temperature entry.  Please re-enter positive value."),
                      QStringLiteral("Input Error"));
    const double dt = DifferenceToFahrenheit(TemperatureUnitsConverter->currentText(), shell::TextToDouble(text));
    if (SameSingle(Working(InputFluidTemperature), dt)) {
        // An emptied box counts as 0: a 0 typed into it again discards nothing, but is kept, or
        // the calculation would find no superheat behind the "0" the box shows.
        if (Working(InputFluidTemperature).IsEmpty()) SetWorking(InputFluidTemperature, dt);
        return;
    }
    ClearAllResults();
    for (QLineEdit* vapour : {InputSpecificHeatVapor, InputDensityVapor}) {
        vapour->clear();
        SetWorking(vapour, QString());
    }
    SetWorking(InputFluidTemperature, dt);
    UpdateCalcButton();
}

// ---- Unit lists -------------------------------------------------------------------------

void ZORO_Condensation::UnitList_Click(platform::ComboBox* list) {
    if (list == TemperatureUnitsConverter) return TemperatureUnits_Click();
    if (list == PressureUnitsConverter) return PressureUnits_Click();
    InputPrandtl->clear();
    GroupValue->clear();
    CalculatorFrame::UnitList_Click(list);
}

// The temperature unit re-reads the wall and superheat numbers, shows the stored saturation
// temperature in the new unit, and discards the properties.
void ZORO_Condensation::TemperatureUnits_Click() {
    const QString unit = TemperatureUnitsConverter->currentText();
    if (!InputFluidTemperature->text().isEmpty())
        SetWorking(InputFluidTemperature, DifferenceToFahrenheit(unit, shell::TextToSingle(InputFluidTemperature->text())));
    if (!InputWallTemperature->text().isEmpty())
        SetWorking(InputWallTemperature, ToFahrenheit(unit, shell::TextToSingle(InputWallTemperature->text())));
    ShowSaturation();
    ClearPropertyInputs();
}

void ZORO_Condensation::PressureUnits_Click() {
    ClearPropertyInputs();
    if (const InputUnit* u = FindInputUnit(PressureUnits(), PressureUnitsConverter->currentText())) pressureFactor_ = u->factor;
    const QString text = InputPressure->text().trimmed();
    if (text.isEmpty()) return;
    const std::optional<float> typed = shell::LocaleTextToSingle(text);
    if (!typed) return;
    if (*typed <= 0) return Refuse(InputPressure, kPressureInvalid, QStringLiteral("INPUT ERROR"));
    SetWorking(InputPressure, static_cast<double>(shell::TextToSingle(text)) * pressureFactor_);
    LookUpSaturation();
}

// ---- Property step ----------------------------------------------------------------------

void ZORO_Condensation::CalculatePropertiesButton_Click() {
    ClearAllResults();
    if (InputFluidTemperature->text().isEmpty()) return AskFor(kSuperheatNeeded, InputFluidTemperature);
    if (InputWallTemperature->text().isEmpty()) return AskFor(kWallNeeded, InputWallTemperature);
    if (InputPressure->text().isEmpty())
        return AskFor(QStringLiteral("Please enter the fluid pressure and verify units are correct before calculating properties."), nullptr);
    if (!SaturationAboveWall()) return;
    if (!SteamMode()) {
        CalcButton->setEnabled(true);
        CalcButton->setFocus();
        return;
    }
    HT.FluidPhaseText = QStringLiteral("WaterCondensation");
    FilmSteamStep step;
    try {
        step = FilmSteamPropertiesAt(CallSteam, HT.FluidPressureValue.Number(), Value(InputWallTemperature));
    } catch (const RunTimeError& e) {
        SteamLibraryFailed(QString::fromStdString(e.what()));
        return;
    }
    if (step.onePhase) {
        RefuseOnePhase(HT.FluidPressureValue.Number());
        return;
    }
    if (!step.properties) {
        ShowExclamation(kPropertySteamError, kSteamTitle);
        return;
    }
    // The numbers are shown in the working units: the property lists go back to their first
    // entry (factor 1) before the boxes are written.
    for (platform::ComboBox* list : {ThermalConductivityUnits, SpecificHeatUnits, ViscosityUnits, DensityUnits, LatentHeatUnits}) {
        const bool enabled = list->isEnabled();
        list->SelectAndClick(0);
        list->setEnabled(enabled);
    }
    const FilmSteamProperties& f = *step.properties;
    const std::pair<QLineEdit*, double> shown[] = {
        {InputThermalConductivity, f.conductivity}, {InputSpecificHeat, f.liquidSpecificHeat}, {InputSpecificHeatVapor, f.vaporSpecificHeat},
        {InputViscosity, f.viscosity},              {InputDensity, f.liquidDensity},          {InputDensityVapor, f.vaporDensity},
        {InputHfg, f.latentHeat},
    };
    for (const auto& [box, value] : shown) {
        box->setText(Sci(value));
        SetWorking(box, value);
    }
    HT.PrandtlResult = f.prandtl;
    InputPrandtl->setText(Sci(f.prandtl));
    CalcButton->setEnabled(true);
    CalcButton->setFocus();
}

// ---- Calculation ------------------------------------------------------------------------

CondensationInputs ZORO_Condensation::EngineInputs() const {
    CondensationInputs in;
    in.conductivity = Number(Working(InputThermalConductivity));
    in.vaporSpecificHeat = Number(Working(InputSpecificHeatVapor));
    in.viscosity = Number(Working(InputViscosity));
    in.superheat = Number(Working(InputFluidTemperature));
    in.wallTemperature = Number(Working(InputWallTemperature));
    in.length = Number(Working(InputCharLength));
    in.latentHeat = Number(Working(InputHfg));
    in.vaporDensity = Number(Working(InputDensityVapor));
    in.saturationTemperature = Number(SaturationTemperature());
    in.liquidDensity = Number(HT.FluidDensityValue);
    in.tubeCount = TubeCount;
    return in;
}

void ZORO_Condensation::CalcButton_Click() {
    if (InputFluidTemperature->text().isEmpty()) return AskFor(kSuperheatNeeded, InputFluidTemperature);
    if (InputWallTemperature->text().isEmpty()) return AskFor(kWallNeeded, InputWallTemperature);
    if (!SaturationTemperature().IsEmpty() && HasValue(InputWallTemperature) &&
        SaturationTemperature().Number() <= Value(InputWallTemperature)) {
        ShowInformation(kSaturationBelowWall, QStringLiteral("INPUT ERROR"));
        InputWallTemperature->setFocus();
        return;
    }
    try {
        RunCalculation();
    } catch (const std::exception&) {
        shell::GLOBAL.MessageText = QStringLiteral(
            "Error occurred during the calculation of the heat transfer coefficient.  Check all inputs and assigned units (especially "
            "temperature and pressure).  If error persists, please document current input configuration and advise QVX.");
        ShowInformation(shell::GLOBAL.MessageText, QStringLiteral("Fatal Error Detected"));
    }
}

void ZORO_Condensation::RunCalculation() {
    ClearResultsGrid();
    HTCoeffValue->clear();
    NusseltValue->clear();
    GeometryNoteLabel1.clear();
    GeometryNoteLabel2.clear();
    if (InputCharLength->text().isEmpty())
        return AskFor(QStringLiteral("Please enter ") + CharacteristicLengthLabel->text() +
                          QStringLiteral(" and verify units are correct before calculating properties."),
                      InputCharLength);
    const int correlation = CondensationCorrelationNumber(HTCoefficientList->currentText());
    if (correlation == kHorizontalTube) {
        HT.TubeOuterDiameter = static_cast<float>(12 * Value(InputCharLength));
        ShowTubeAngleInput();
        const double diameter = static_cast<double>(HT.TubeOuterDiameter) / 12;
        InputCharLength->setText(Sci(diameter / Factor(CharLenghtUnitsConverter)));
        SetWorking(InputCharLength, diameter);
        GeometryNoteValue1 = static_cast<double>(HT.TubeAngle);
        GeometryNoteLabel1 = QStringLiteral("Cylinder to flow angle (deg)");
        GeometryNoteValue2 = static_cast<double>(HT.TubeLength);
        GeometryNoteLabel2 = QStringLiteral("Tube length (ft)");
    }
    const CondensationInputs inputs = EngineInputs();
    const double prandtl = HT.PrandtlResult.Number();
    CondensationStatus status = CondensationStatus::ShowWarnings;
    double nusselt = 0;
    double reynolds = 0;
    ComputeCondensationNusselt(status, correlation, nusselt, prandtl, reynolds, inputs, HT.TubeAngle);
    if (status == CondensationStatus::Error) return;
    const double k = Value(InputThermalConductivity);
    const double length = Value(InputCharLength);
    HT.NusseltResult = nusselt;
    HT.CoefficientValue = CheckedDivide(k * nusselt, length);
    HT.ReynoldsResult = reynolds;

    // The sweep: film Reynolds numbers from half the user's (at most 10) to 1.5 times it.
    for (int i = 1; i <= kSweepPoints; ++i) {
        HT.GraphAbscissaValues[i].Clear();
        HT.GraphNusseltValues[i].Clear();
        HT.GraphCoefficientValues[i].Clear();
    }
    const double lo = std::min(0.5 * reynolds, 10.0);
    GraphSweep(lo, 1.5 * reynolds, [&](int, double x) -> std::optional<SweepPoint> {
        CondensationStatus silent = CondensationStatus::Silent;
        double nu = 0;
        double re = x;
        float angle = HT.TubeAngle;
        ComputeCondensationNusselt(silent, correlation, nu, prandtl, re, inputs, angle);
        if (silent == CondensationStatus::Error) return std::nullopt;
        return SweepPoint{nu, CheckedDivide(k * nu, length)};
    });
    ShowResults();
    GroupValue->setText(Sci(reynolds));
    GraphResultsButton->setFocus();
}

}  // namespace kaw::heattransfer
