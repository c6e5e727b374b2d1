#include "heattransfer/ui/ZORO_Condensation.h"

#include "heattransfer/Condensation.h"
#include "heattransfer/ui/CalculatorPrintout.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "shell/Numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace kaw::heattransfer {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kUserInput = QStringLiteral("User Input");
const QString kSteamWater = QStringLiteral("Steam/Water");

const QString kTubeSide = QStringLiteral("Tube-Side Condensing, Wall Temp Constant");
const QString kVerticalPlate = QStringLiteral("Vertical Plate Condensing, Wall Temp Constant");
const QString kHorizontalTubeTitle = QStringLiteral("Horizontal/Inclined Tube, Wall Temp Constant");
const QString kSmallBundle = QStringLiteral("Small Tube Bundle, Wall Temp Constant");
const QString kLargeBundle = QStringLiteral("Large Tube Bundle, Wall Temp Constant");

// Latent heat of vaporization, to Btu/lbm.
constexpr InputUnit kLatentHeatUnits[] = {
    {"Btu/lbm", 1},      {"joule/gm", 0.4299}, {"cal/gm", 1.7988},   {"ft-lbf/lbm", 0.001285},
    {"kw-hr/gm", 1548000}, {"hp-hr/lbm", 2545}, {"ft^2/sec^2", 3.994e-5},
};

QString JoinLines(std::initializer_list<QString> lines) {
    QStringList all(lines);
    return all.join(kCrLf);
}

// The reference text lines after the citation's page text, by correlation.
QString VerticalSurfaceLines(bool plate) {
    return JoinLines({
        plate ? QStringLiteral("Film condensation of a pure vapor on a vertical plate with negligible vapor shear.  Constant wall temperature.")
              : QStringLiteral("Film condensation of a pure vapor on a vertical tube with negligible vapor shear.  Constant wall temperature."),
        QStringLiteral("Laminar wave free, laminar wavy, and turbulent film regimes.  0 < Pr < oo, with the liquid's own Pr."),
        QString(),
        QStringLiteral("0 < Re < 30,  Nu = 1.47 * C * L / Re^(1/3)"),
        QStringLiteral("30 < Re < 1600, Nu = C * L * Re / (1.08 Re^1.22 - 5.2)"),
        QStringLiteral("Re > 1600, Nu = C * L * Re / (8750 + 58 / Pr^0.5 * (Re^0.75 - 253))"),
        QStringLiteral("C = (visc|dyn^2 / (rho|l * (rho|l - rho|g) * g))^(-1/3)"),
        QString(),
        QStringLiteral("Re = 4 * Gamma|dot / visc|dyn"),
        QString(),
        plate ? QStringLiteral("Gamma|dot = (flow per unit plate width) = h * (T|sat - T|wall) * L / (Hfg + Cp|g * (T|g - T|sat))")
              : QStringLiteral("Gamma|dot = (flow per unit tube width, PI*d) = h*(T|sat-T|wall) * L / (Hfg + Cp|g * (T|g - T|sat))"),
        QString(),
        plate ? QStringLiteral("where, L = plate length.") : QStringLiteral("where, L = tube length."),
        QStringLiteral("Enthalpy and density evaluated at T|sat; thermal conductivity and liquid density at T = (T|wall + T|sat) / 2;"),
        QStringLiteral("liquid viscosity = (3*visc|T=wall + visc|T=Tsat)/4."),
        QStringLiteral("Properties with subscript g are for vapor, all others for liquid."),
    });
}

QString HorizontalTubeLines() {
    return JoinLines({
        QStringLiteral("Laminar film condensation of a pure vapor on the OD of a horizontal or inclined tube with negligible vapor shear.  Constant wall"),
        QStringLiteral("temperature.  Angle of inclination, Q, from the horizontal.  Laminar film regime.  0 < Pr < oo, with Pr = 10 for fluid Pr >= 10."),
        QString(),
        QStringLiteral("L/D > 1.8 tan(A) and 0 < Re/cos(A) < 3200"),
        QStringLiteral("Nu = 1.51 * C * D / Re^(1/3)"),
        QString(),
        QStringLiteral("C = (visc|dyn^2 / (rho|l * (rho|l - rho|g) * g * cos(A)))^(-1/3)"),
        QString(),
        QStringLiteral("Re = 4 * Gamma|dot / visc|dyn"),
        QString(),
        QStringLiteral("Gamma|dot = (flow per unit tube width, L) = h * (T|sat - T|wall) * PI * D / (Hfg + Cp|g * (T|g - T|sat))"),
        QString(),
        QStringLiteral("where, D = tube OD."),
        QStringLiteral("Enthalpy and density evaluated at T|sat; thermal conductivity and liquid density at T = (T|wall + T|sat) / 2,"),
        QStringLiteral("liquid viscosity = (3*visc|T=wall + visc|T=Tsat)/4."),
        QStringLiteral("Properties with subscript g are for vapor, all others for liquid."),
    });
}

QString BundleLines(bool small) {
    return JoinLines({
        QStringLiteral("Laminar film condensation of a pure vapor on the OD of a tube bundle of N vertically stacked tubes with negligible vapor shear."),
        QStringLiteral("Constant wall temperature."),
        QString(),
        QStringLiteral("Laminar film regime.  0 < Pr < oo, with Pr = 10 for fluid Pr >= 10."),
        small ? QStringLiteral("Nu = Nu|o / N^(1/6)") : QStringLiteral("Nu = 1.24 * Nu|o / N^(1/4)"),
        QString(),
        small ? QStringLiteral("where, Nu|o is the Nusselt No. for a single horizontal tube, and N < 10 for a small tube bundle.")
              : QStringLiteral("where, Nu|o is the Nusselt No. for a single horizontal tube, and N >= 10 for a large tube bundle."),
    });
}

struct CorrelationEntry {
    const QString* title;
    int image;
    const char* page;
    const char* lengthCaption;
};
const CorrelationEntry kCorrelations[] = {
    {&kTubeSide, 0, "page 2.6.2-1,-5.", "Tube length"},
    {&kVerticalPlate, 1, "page 2.6.2-1,-5", "Plate length"},
    {&kHorizontalTubeTitle, 2, "page 2.6.2-9", "Tube OD"},
    {&kSmallBundle, 3, "page 2.6.2-10", "Tube OD"},
    {&kLargeBundle, 4, "page 2.6.2-10", "Tube OD"},
};

QString CorrelationLines(int image) {
    switch (image) {
        case 0: return VerticalSurfaceLines(false);
        case 1: return VerticalSurfaceLines(true);
        case 2: return HorizontalTubeLines();
        case 3: return BundleLines(true);
        default: return BundleLines(false);
    }
}

CalculatorFrame::Traits CondensationTraits() {
    CalculatorFrame::Traits t;
    t.kind = Calculator::Condensation;
    t.windowName = QStringLiteral("ZORO_Condensation");
    t.caption = QStringLiteral("ZORO Condensation");
    t.correlationPrefix = QStringLiteral("Condensation: ");
    t.propertiesCaption = QStringLiteral("Properties Input");
    t.fluidTemperatureCaption = QStringLiteral("Vapor Superheat");
    t.fluids = {kUserInput, kSteamWater};
    t.fluidAtLoad = 1;
    t.geometryImageCount = 5;
    t.instructions = &HeatTransferBlock::CondensationInstructions;
    return t;
}

void SetBoxLook(QLineEdit* box, bool programFilled) {
    box->setReadOnly(programFilled);
    box->setStyleSheet(programFilled ? QStringLiteral("QLineEdit { color: #0000ff; background: palette(button); }") : QString());
}
}  // namespace

ZORO_Condensation::ZORO_Condensation() : CalculatorFrame(CondensationTraits()) {
    CylsAndSphere = AddGeometryOption(QStringLiteral("CylsAndSphere"), QStringLiteral("Vertical surface"), {kTubeSide, kVerticalPlate});
    HorTubeOption = AddGeometryOption(QStringLiteral("HorTubeOption"), QStringLiteral("Horizontal/inclined tube"), {kHorizontalTubeTitle});
    TubeBundleOption = AddGeometryOption(QStringLiteral("TubeBundleOption"), QStringLiteral("Horizontal tube bundle"), {kSmallBundle, kLargeBundle});
    const char* images[] = {"vertical-tube.svg", "vertical-plate.svg", "inclined-tube.svg", "tube-bundle-small.svg", "tube-bundle-large.svg"};
    for (int i = 0; i < 5; ++i) SetGeometryImage(i, QStringLiteral(":/images/heattransfer/") + QString::fromLatin1(images[i]));
    QStringList lengthCaptions;
    for (const CorrelationEntry& c : kCorrelations) lengthCaptions << QString::fromLatin1(c.lengthCaption);
    ReserveLengthCaptions(lengthCaptions);
    BuildFluidInput();
    BuildInputs();
    Form_Load();
    InputFluidTemperature->setText(QStringLiteral("0"));
    SetWorking(InputFluidTemperature, 0.0);
    SetPropertyInputLocks();
}

// The fluid and its pressure in a frame of their own under the geometry, as the forced-convection
// windows hold their velocity: the properties frame keeps the temperatures and the seven
// properties, and the window stays within a laptop's screen.
void ZORO_Condensation::BuildFluidInput() {
    VelocityFrame = new QGroupBox(QStringLiteral("Fluid Input"));
    VelocityFrame->setObjectName(QStringLiteral("VelocityFrame"));
    auto* fluid = new QGridLayout(VelocityFrame);
    const std::pair<QWidget*, std::pair<int, int>> cells[] = {
        {FluidLabel, {0, 0}},    {FluidOptions, {0, 1}},  {CalculatePropertiesButton, {0, 2}},
        {PressureLabel, {1, 0}}, {InputPressure, {1, 1}}, {PressureUnitsConverter, {1, 2}},
    };
    for (const auto& [control, cell] : cells) {
        PropertyLayout()->removeWidget(control);
        fluid->addWidget(control, cell.first, cell.second);
    }
    fluid->setColumnStretch(1, 1);
    GeometryLayout()->addWidget(VelocityFrame, 4, 0, 1, 3);
}

void ZORO_Condensation::BuildInputs() {
    const QString tempHelp = QStringLiteral(" temperature with units of (%1) .... or enter the value and click on the units list to select the desired units.");
    const QString unitHelp = QStringLiteral(" with units of (%1) .... or enter the value and click on the units list to select the desired units.");
    InputRow tsat = AddInputRow(QStringLiteral("TsatLabel"), QStringLiteral("Saturation"), QStringLiteral("InputTsat"),
                                QStringLiteral("TemperatureUnitsConverter"), TemperatureUnits(), false);
    TsatLabel = tsat.label;
    InputTsat = tsat.box;
    // The length, pressure and temperature boxes are checked by the window's own handlers
    // (ZORO_CondensationRun.cpp); the binding gives them their unit list and help.
    BindInputBox(InputCharLength, CharLenghtUnitsConverter, {});
    BindInputBox(InputPressure, PressureUnitsConverter, {{}, QStringLiteral("INPUT ERROR"), QStringLiteral("Enter the pressure") + unitHelp, &HT.FluidPressureValue});
    BindInputBox(InputTsat, TemperatureUnitsConverter, {{}, QStringLiteral("Input Error"), QStringLiteral("Enter the saturation") + tempHelp});
    BindInputBox(InputWallTemperature, TemperatureUnitsConverter, {{}, QStringLiteral("Input Error"), QStringLiteral("Enter the wall") + tempHelp});
    BindInputBox(InputFluidTemperature, TemperatureUnitsConverter,
                 {{}, QStringLiteral("Input Error"), QStringLiteral("Enter the vapor superheat") + tempHelp, nullptr, true});

    const auto property = [&](const char* label, const QString& caption, const char* box, const char* list, std::span<const InputUnit> units,
                              const QString& invalid, const QString& help, Variant* shared = nullptr, bool storesShown = false) {
        InputRow row = AddInputRow(QString::fromLatin1(label), caption, QString::fromLatin1(box), QString::fromLatin1(list), units);
        InputSpec spec{invalid, QStringLiteral("INPUT ERROR"), QStringLiteral("Enter the ") + help + unitHelp, shared};
        spec.storesShown = storesShown;
        BindInputBox(row.box, row.units, spec);
        return row;
    };
    const auto invalid = [](const char* what) {
        return QStringLiteral("Invalid %1 value, zero, or negative value entry.  Please re-enter non-zero and positive value.").arg(QString::fromLatin1(what));
    };
    // The conductivity is stored as shown, to four significant digits; the other properties as typed.
    const InputRow k = property("LBL_Conductivity", QStringLiteral("k liq"), "InputThermalConductivity", "ThermalConductivityUnits",
                                ConductivityUnits(), invalid("thermal conductivity"), QStringLiteral("liquid thermal conductivity"),
                                nullptr, true);
    const InputRow mu = property("LBL_Viscosity", QStringLiteral("\u03bc liq"), "InputViscosity", "ViscosityUnits", heattransfer::ViscosityUnits(),
                                 invalid("viscosity"), QStringLiteral("liquid viscosity"));
    const InputRow hfg = property("LBL_Latent", QStringLiteral("h fg"), "InputHfg", "LatentHeatUnits", kLatentHeatUnits,
                                  invalid("enthalpy (latent heat)"), QStringLiteral("latent heat of vaporization (h|vap - h|liq)"));
    const InputRow rhoV = property("LBL_DensityVapor", QStringLiteral("\u03c1 vapor"), "InputDensityVapor", "DensityUnits",
                                   heattransfer::DensityUnits(), invalid("density"), QStringLiteral("vapor density"));
    const InputRow rhoL = property("LBL_Density", QStringLiteral("\u03c1 liquid"), "InputDensity", "DensityUnits", heattransfer::DensityUnits(),
                                   invalid("density"), QStringLiteral("liquid density"), &HT.FluidDensityValue);
    const InputRow cpV = property("LBL_SpecificHeatVapor", QStringLiteral("Cp vapor"), "InputSpecificHeatVapor", "SpecificHeatUnits",
                                  heattransfer::SpecificHeatUnits(), invalid("specific heat"), QStringLiteral("vapor specific heat"));
    const InputRow cpL = property("LBL_SpecificHeat", QStringLiteral("Cp liquid"), "InputSpecificHeat", "SpecificHeatUnits",
                                  heattransfer::SpecificHeatUnits(), invalid("specific heat"), QStringLiteral("liquid specific heat"));
    InputThermalConductivity = k.box;
    ThermalConductivityUnits = k.units;
    InputViscosity = mu.box;
    ViscosityUnits = mu.units;
    InputHfg = hfg.box;
    LatentHeatUnits = hfg.units;
    InputDensityVapor = rhoV.box;
    InputDensity = rhoL.box;
    DensityUnits = rhoL.units;
    InputSpecificHeatVapor = cpV.box;
    InputSpecificHeat = cpL.box;
    SpecificHeatUnits = cpL.units;
    SetPrandtlInputs(InputThermalConductivity, InputSpecificHeat, InputViscosity);

    SetTabOrder({GeometryFrame, HorTubeOption, TubeBundleOption, CylsAndSphere, ShowButton, HTCoefficientList, CharacteristicLengthLabel,
                 InputCharLength, CharLenghtUnitsConverter, VelocityFrame, FluidLabel, FluidOptions, PressureLabel, InputPressure, PressureUnitsConverter,
                 FreeConFrame, TemperaturesLabel, TsatLabel, InputTsat, TemperatureUnitsConverter, FluidTemperatureLabel,
                 InputFluidTemperature, WallTemperatureLabel, InputWallTemperature, CalculatePropertiesButton, k.label,
                 InputThermalConductivity, ThermalConductivityUnits, mu.label, InputViscosity, ViscosityUnits, hfg.label, InputHfg,
                 LatentHeatUnits, rhoV.label, InputDensityVapor, rhoL.label, InputDensity, DensityUnits, cpV.label, InputSpecificHeatVapor,
                 cpL.label, InputSpecificHeat, SpecificHeatUnits, PrLabel, InputPrandtl, GroupLabel, GroupValue, ResultsFrame, ResultsGrid, HTCoeffLabel,
                 HTCoeffValue, HUnitsConversion, NusseltNoLabel, NusseltValue, CalcButton, GraphResultsButton, PrintButton, ReturnButton,
                 HelpButton});
}

bool ZORO_Condensation::SteamMode() const { return FluidOptions->currentText() != kUserInput; }

// A correlation chosen: the film Reynolds number goes with the results, but the properties and
// their Prandtl number hold for every correlation, so Calculate stays as the inputs decide it.
void ZORO_Condensation::ApplyCorrelation(const QString& title) {
    GroupValue->clear();
    for (const CorrelationEntry& c : kCorrelations) {
        if (*c.title != title) continue;
        GeometryImage[c.image]->show();
        ReferenceText = ReferenceHeading(1) + QString::fromLatin1(c.page) + kCrLf + CorrelationLines(c.image);
        CharacteristicLengthLabel->setText(QString::fromLatin1(c.lengthCaption));
        if ((c.title == &kSmallBundle || c.title == &kLargeBundle) && !AskTubeCount(c.title == &kSmallBundle)) return;
        CalcButton->setEnabled(InputsComplete());
        return;
    }
}

// The number of tubes in the vertical row: small bundles 1 to 9, large bundles 10 or more.
// False when the user cancelled (the results are cleared, the count stays as it was).
bool ZORO_Condensation::AskTubeCount(bool small) {
    if (small && TubeCount == 0) TubeCount = 5;
    if (!small && TubeCount < 10) TubeCount = 15;
    const QString prompt =
        small ? QStringLiteral("Input the number of tubes (N) in the vertical tube bank, where N < 10 for the small tube bank.  "
                               "(Select the large tube bank option for 10 or more tubes.)")
              : QStringLiteral("Input the number of tubes (N) in the vertical tube bank, where N >= 10 for the large tube bank.  "
                               "(Select the small tube bank option for less than 10 tubes.)");
    for (;;) {
        const platform::InputAnswer a = platform::InputPrompt(prompt, QStringLiteral("Number of Tubes Needed"), PromptNumber(TubeCount));
        if (!a.accepted) {
            // Cancel leaves the prompt, as Cancel after a refused count does.
            ClearAllResults();
            return false;
        }
        const double typed = std::nearbyint(static_cast<double>(shell::TextToSingle(a.text)));
        TubeCount = static_cast<int>(std::clamp(typed, -32768.0, 32767.0));
        if (TubeCount == 0) {
            ShowExclamation(QStringLiteral("Either 0 tubes or an erroneous entry was input.  Please re-enter."),
                            QStringLiteral("Error on Tube Number Input"));
            continue;
        }
        if (small ? (TubeCount >= 1 && TubeCount <= 9) : TubeCount >= 10) return true;
        const QString text =
            QStringLiteral("The number of tubes ") + PromptNumber(TubeCount) +
            (small ? QStringLiteral(" must be between 1 and 9 for the small tube bundle correlation.  Re-enter number of tubes for a small "
                                    "bundle or select large tube bundle from the menu option if 10 or more tubes desired.")
                   : QStringLiteral(" must be 10 or greater for the large tube bundle correlation.  Re-enter number of tubes for the large "
                                    "bundle or select the small tube bundle from the menu option if less than 10 tubes desired."));
        if (platform::ShowMessage(text, QStringLiteral("Invalid Tube Number Input"), platform::Buttons::OkCancel,
                                  platform::Icon::Exclamation) != platform::AnswerOk) {
            ClearAllResults();
            return false;
        }
    }
}

void ZORO_Condensation::SetPropertyInputLocks() {
    const bool steam = SteamMode();
    CalculatePropertiesButton->setEnabled(steam);
    if (!steam) InputPressure->clear();
    InputPressure->setEnabled(steam);
    PressureLabel->setEnabled(steam);
    PressureUnitsConverter->setEnabled(steam);
    InputTsat->clear();
    if (!steam) SetWorking(InputTsat, QString());
    SetBoxLook(InputTsat, steam);
    TemperatureUnitsConverter->setEnabled(!steam);
    for (QLineEdit* box : PropertyBoxes()) SetBoxLook(box, steam);
    for (platform::ComboBox* list : {ThermalConductivityUnits, ViscosityUnits, LatentHeatUnits, DensityUnits, SpecificHeatUnits}) {
        if (steam) list->SelectAndClick(0);
        list->setEnabled(!steam);
    }
}

void ZORO_Condensation::ClearAllResults() {
    ClearResults();
    InputPrandtl->clear();
    GroupValue->clear();
    CalcButton->setEnabled(false);
}

void ZORO_Condensation::ClearPrandtlGroup() {
    ClearResults();
    HT.PrandtlResult.Clear();
    CalcButton->setEnabled(false);
}

void ZORO_Condensation::ClearReynoldsGroup() {
    ClearResults();
    HT.ReynoldsResult.Clear();
}

// The property boxes are emptied; the vapour specific heat, latent heat and vapour density keep
// their working values (their boxes are blank, so Calculate waits for them again).
void ZORO_Condensation::ClearPropertyInputs() {
    ClearAllResults();
    HT.CoefficientValue.Clear();
    for (QLineEdit* box : PropertyBoxes()) box->clear();
    for (QLineEdit* box : {InputThermalConductivity, InputSpecificHeat, InputViscosity, InputDensity}) SetWorking(box, QString());
}

bool ZORO_Condensation::InputsComplete() const {
    bool complete = !InputPrandtl->text().isEmpty();
    for (QLineEdit* box : {InputCharLength, InputTsat, InputWallTemperature, InputHfg, InputDensityVapor, InputDensity, InputSpecificHeatVapor,
                           InputSpecificHeat})
        complete = complete && !box->text().isEmpty();
    return complete;
}

// Calculate takes the focus when it becomes ready. A box left in a window whose inputs were
// complete already leaves the focus where the key or click sent it: else every Tab from a box
// would land on Calculate, and the boxes after the first could not be reached from the keyboard.
void ZORO_Condensation::UpdateCalcButton() {
    const bool complete = InputsComplete();
    CalcButton->setEnabled(complete);
    if (complete && !calcEnabledBeforeLeave_.value_or(false)) CalcButton->setFocus();
}

// Every property change blanks the film Reynolds number with the results; the Prandtl number
// follows the conductivity, specific heat and viscosity.
void ZORO_Condensation::RecomputeGroups(QLineEdit* changed) {
    GroupValue->clear();
    HT.ReynoldsResult.Clear();
    if (changed && !HasValue(changed)) ClearPrandtlGroup();  // a property box emptied
    CalculatorFrame::RecomputeGroups(changed);
}

QString ZORO_Condensation::FluidHelpText() const {
    return QStringLiteral(
        "Click the down arrow of the Fluid Options selection and choose the fluid from the available options.\r\n\r\n"
        "If a fluid other than User Input is selected, click on Calculate Properties after entering the wall and bulk fluid "
        "temperatures and pressure for property lookup and display.  Any property value can be changed by selecting the value and "
        "typing over the displayed value.\r\n\r\nOr, select the default value 'User Input' to manually enter all of the fluid property data.");
}

// The length's help names the length the correlation asks for ("tube OD", "plate length").
QString ZORO_Condensation::InputHelpText(QLineEdit* box) const {
    if (box != InputCharLength) return CalculatorFrame::InputHelpText(box);
    return QStringLiteral("Enter the ") + CharacteristicLengthLabel->text().toLower() + QStringLiteral(" with units of (") +
           CharLenghtUnitsConverter->currentText() +
           QStringLiteral(") .... or enter the value and click on the units list to select the desired units.");
}

ReportLines ZORO_Condensation::GeometryLines() const {
    const double factor = Factor(CharLenghtUnitsConverter);
    const QString length = HasValue(InputCharLength) && factor != 0 ? Plain(Value(InputCharLength) / factor) : QString();
    ReportLines lines = {PairLine(CharacteristicLengthLabel->text() + QStringLiteral(" (") + CharLenghtUnitsConverter->currentText() +
                                      QStringLiteral(")"),
                                  length)};
    if (!GeometryNoteLabel1.isEmpty()) lines << PairLine(GeometryNoteLabel1, Sci(GeometryNoteValue1.Number()));
    if (!GeometryNoteLabel2.isEmpty()) lines << PairLine(GeometryNoteLabel2, Sci(GeometryNoteValue2.Number()));
    if (TubeCount != 0) lines << PairLine(QStringLiteral("Number of tube banks:"), PromptNumber(TubeCount));
    return lines;
}

ReportLines ZORO_Condensation::TemperatureLines() const {
    const std::pair<const QLabel*, QLineEdit*> rows[] = {
        {TsatLabel, InputTsat}, {WallTemperatureLabel, InputWallTemperature}, {FluidTemperatureLabel, InputFluidTemperature},
        {PressureLabel, InputPressure}};
    ReportLines lines;
    for (const auto& [label, box] : rows) lines << PairLine(label->text(), TextWithUnit(box));
    return lines;
}

ReportLines ZORO_Condensation::PropertyLines() const {
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Liquid Thermal Cond", InputThermalConductivity}, {"Liquid Viscosity", InputViscosity},       {"Enthalpy (vap - liq)", InputHfg},
        {"Vapor Density", InputDensityVapor},              {"Liquid Density", InputDensity},          {"Vapor Specific Heat", InputSpecificHeatVapor},
        {"Liquid Specific Heat", InputSpecificHeat},
    };
    ReportLines lines;
    for (const auto& [caption, box] : rows) lines << PairLine(QString::fromLatin1(caption), TextWithUnit(box));
    return lines;
}

}  // namespace kaw::heattransfer
