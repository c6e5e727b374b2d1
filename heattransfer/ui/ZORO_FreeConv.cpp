/*
 * Drives the free convection calculator, from fluid properties to Nusselt number, heat transfer
 * coefficient and a curve around the user's point. Properties are typed, or looked up at the mean
 * of wall and fluid temperature from the fluid tables or the steam library. RecomputeGroups turns
 * them into the Prandtl and Grashof numbers kept in HT, and the Calculate button depends on both
 * being shown. CalcButton_Click then asks for an angle or channel length if the correlation needs
 * one, evaluates the point and sweeps the Rayleigh number around it. A new temperature, pressure
 * or one of their units discards the properties, so the lookup has to be repeated before the next
 * calculation.
 */
#include "heattransfer/ui/ZORO_FreeConv.h"

#include "core/RunTimeError.h"
#include "heattransfer/EngineMessage.h"
#include "heattransfer/FreeConvection.h"
#include "heattransfer/FreeConvectionEntries.h"
#include "heattransfer/FreeConvectionProperties.h"
#include "heattransfer/PropertyTables.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "steamlib/SteamLoader.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kaw::heattransfer {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr double kSteamError = -999.0;       // the library's and the tables' failure values lie at or below
constexpr double kLaminarUpperRa = 1e9;      // No. 5 has no turbulent form above this

// These must equal the heading entries of the fluid list character for character, leading space
// and dots included. FluidOptions_Click recognises a heading by this comparison alone.
const QStringList kHeaders = {QStringLiteral(" GASES..."), QStringLiteral(" LIQUIDS..."), QStringLiteral(" LIQUID METALS...")};
bool IsUserInput(const QString& fluid) {
    return fluid == QLatin1String("User Input-Gas") || fluid == QLatin1String("User Input-Liquid");
}
bool IsWaterOrSteam(const QString& fluid) { return fluid == QLatin1String("Water") || fluid == QLatin1String("Steam"); }

CalculatorFrame::Traits FreeConvectionTraits() {
    CalculatorFrame::Traits t;
    t.kind = Calculator::FreeConvection;
    t.windowName = CalculatorWindowName(Calculator::FreeConvection);
    t.caption = QStringLiteral("ZORO Free Convection");
    t.correlationPrefix = QStringLiteral("Free Conv'n: ");
    t.calcCaption = QStringLiteral("&Calculate Nu and h");
    t.gridName = QStringLiteral("GRD_FreeConv");
    t.abscissaHeading = QStringLiteral("Ra (or GrPr)");
    t.groupLabelName = QStringLiteral("GrLabel");
    t.groupLabelCaption = QStringLiteral("Grashof Number");
    t.groupValueName = QStringLiteral("InputGrashof");
    t.tableAbscissaHeading = QStringLiteral("  GrPr");
    t.tableHeadingColumns = {5, 20, 30, 50, 65, 75};  // the values' columns stay 5, 20, 35 and 56, 71, 86
    t.tableIntroduction = QStringLiteral("The following are the Gr*Pr, Nu and h values displayed in the graph:");
    t.fluids = {QStringLiteral(" GASES..."), QStringLiteral("Air"), QStringLiteral("Carbon Dioxide"), QStringLiteral("Carbon Monoxide"),
                QStringLiteral("Helium"), QStringLiteral("Hydrogen"), QStringLiteral("Oxygen"), QStringLiteral("Nitrogen"),
                QStringLiteral("Steam"), QStringLiteral("User Input-Gas"), QStringLiteral(" LIQUIDS..."), QStringLiteral("Aniline"),
                QStringLiteral("Light Oil"), QStringLiteral("Water"), QStringLiteral("User Input-Liquid"),
                QStringLiteral(" LIQUID METALS..."), QStringLiteral("Mercury"), QStringLiteral("Sodium")};
    // Entry 0 of the list is the heading for gases, so 1 selects Air, the first real fluid.
    t.fluidAtLoad = 1;
    t.closeUnloads = true;  // closed from its title bar, it opens again from its defaults
    // Has to match the 14 sketch names in the constructor, where the loop runs over the same fixed
    // count.
    t.geometryImageCount = 14;
    t.instructions = &HeatTransferBlock::FreeConvectionInstructions;
    return t;
}

QString InvalidProperty(const char* what) {
    return QStringLiteral("Invalid %1 value, zero, or negative value entry.  Please re-enter non-zero and positive value.")
        .arg(QLatin1String(what));
}
// The %1 stays in the returned text as the place for a unit name, unlike in InvalidProperty, where
// it is filled in at once.
QString EnterWithUnits(const QString& what) {
    return QStringLiteral("Enter the ") + what +
           QStringLiteral(" with units of (%1) .... or enter the value and click on the units list to select the desired units.");
}

// What a correlation asks for before it runs.
struct GeometryPrompt {
    // The kind decides the valid range, the default and the wording of the refusal. Cone and Plate
    // ask for degrees, Channel for feet.
    enum Kind { Cone, Plate, Channel } kind;
    const char* prompt;
    const char* title;
    const char* errorTitle;
};
// An empty result means the correlation needs no extra value, and AskGeometryValue then lets the
// calculation go on without a question. A new correlation that depends on an angle or a channel
// length has to be added here.
std::optional<GeometryPrompt> PromptOf(int correlation) {
    switch (correlation) {
        case 8:
            return GeometryPrompt{GeometryPrompt::Cone, "Enter the vertex angle (deg) of the cone, where 0 < Angle (deg) < 180.",
                                  "Enter the Cone Vertex Angle", "Input Error for Cone Angle"};
        case 13:
        case 14:
            return GeometryPrompt{GeometryPrompt::Plate,
                                  "Enter the angle (degrees) between the vertical gravity vector and the upper plate surface.",
                                  "Enter the Plate Angle", "Input Error for Plate Angle"};
        case 9:
        case 15:
        case 16:
        case 17:
        case 18:
            return GeometryPrompt{GeometryPrompt::Channel, "Enter the vertical channel length (ft).  Length units must be in feet.",
                                  "Enter the Channel Length", "Input Error for Channel Length"};
        default: return std::nullopt;
    }
}
// The caption for 8 speaks of the half angle, because that is what gets stored, although the
// prompt asks for the full vertex angle. The inclined plates, 13 and 14, ask for an angle but have
// no caption here and get an empty one.
QString GeometryLabelOf(int correlation) {
    switch (correlation) {
        case 8: return QStringLiteral("Cone vertex half angle (deg)");
        case 9:
        case 15: return QStringLiteral("Plate/channel length (ft)");
        case 16:
        case 17: return QStringLiteral("Cylinder/channel length (ft)");
        case 18: return QStringLiteral("Channel length (ft)");
        default: return {};
    }
}
// The ranges are written out in these texts and tested separately in AskGeometryValue, so a change
// to one limit has to be made in both places.
QString GeometryError(GeometryPrompt::Kind kind, const QString& answer) {
    switch (kind) {
        case GeometryPrompt::Cone:
            return QStringLiteral("The input angle of ") + answer +
                   QStringLiteral(" is in error or outside the valid input range of 0 < Angle (deg) < 180. Please enter a value between 0 and 180");
        case GeometryPrompt::Plate:
            return QStringLiteral("The input angle of ") + answer +
                   QStringLiteral(" is in error or outside the valid input range of 0 =< Angle (deg) < 90. Please enter a value between 0 and 90");
        case GeometryPrompt::Channel:
            return QStringLiteral("The input vertical channel length of ") + answer +
                   QStringLiteral(" is in error or less than 0 feet. Please enter a positive and non-zero value.");
    }
    return {};
}

void SetLocked(QWidget* w, bool locked) {
    // A text box becomes read-only and not disabled, so its value can still be selected and
    // copied. Other widgets, such as the unit lists, have no such state and are disabled.
    if (auto* box = qobject_cast<QLineEdit*>(w)) box->setReadOnly(locked);
    else w->setEnabled(!locked);
    // Starts from the application's palette and not from the widget's current one, so unlocking
    // brings back the normal colours without having to remember them.
    QPalette p = QApplication::palette(w);
    if (locked) {
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        if (qobject_cast<QLineEdit*>(w)) p.setColor(QPalette::Text, QColor(0, 0, 255));
    }
    w->setPalette(p);
}

}  // namespace

// The base is built first with the traits, then the options, boxes and property rows are added.
// The rows must exist before they are bound to their units and texts, and Form_Load runs last,
// when all of that is in place.
ZORO_FreeConv::ZORO_FreeConv() : CalculatorFrame(FreeConvectionTraits()) {
    const QString optionNames[] = {QStringLiteral("VertandInclPlatesCylinders"), QStringLiteral("HorizontalCylsSphs"),
                                   QStringLiteral("HorizontalPlates"), QStringLiteral("EnclosedSpaces")};
    const QString optionCaptions[] = {QStringLiteral("Vertical && inclined\nplates/cylinders"), QStringLiteral("Horizontal cylinders,\nspheres, cones"),
                                      QStringLiteral("Horizontal plates\n(up-facing heated or down-facing cooled surfaces)"),
                                      QStringLiteral("Enclosed spaces")};
    QList<QWidget*> order;
    QStringList lengthCaptions;
    // The index c ties together the option name, its caption and the group of entries that
    // FreeConvectionEntries returns, so the three must keep the same order.
    for (int c = 0; c < 4; ++c) {
        QStringList texts;
        for (const FreeConvectionEntry& e : FreeConvectionEntries(c)) {
            texts << QString::fromLatin1(e.text);
            lengthCaptions << QString::fromLatin1(e.lengthCaption);
        }
        order << AddGeometryOption(optionNames[c], optionCaptions[c], texts, [this] { UpdateInputTexts(); });
    }
    // The order is fixed by the picture index of the correlation entries, which ApplyCorrelation
    // uses to choose the image. Index 0, for example, becomes
    // :/images/heattransfer/free-vertical-plates-temperature.svg.
    static const char* const kSketches[] = {"vertical-plates-temperature", "vertical-plates-flux", "inclined-plate", "horizontal-plate-up",
                                            "horizontal-plate-down", "horizontal-cylinder", "sphere", "cone", "channel-plates-temperature",
                                            "channel-plates-flux", "channel-tube-temperature", "channel-tube-flux", "gap-horizontal",
                                            "gap-vertical"};
    for (int i = 0; i < 14; ++i)
        SetGeometryImage(i, QStringLiteral(":/images/heattransfer/free-") + QLatin1String(kSketches[i]) + QStringLiteral(".svg"));
    ReserveLengthCaptions(lengthCaptions);

    // Bound without texts, because they contain the length caption, which changes with the
    // correlation. UpdateInputTexts supplies them.
    BindInputBox(InputCharLength, CharLenghtUnitsConverter, {});
    // Wall and fluid temperature share one unit list, so both are read in the same unit and a
    // change of unit affects both.
    BindInputBox(InputWallTemperature, TemperatureUnitsConverter,
                 {QStringLiteral("Invalid wall temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero and "
                                 "positive value."),
                  QStringLiteral("Input Error")});
    BindInputBox(InputFluidTemperature, TemperatureUnitsConverter,
                 {QStringLiteral("Invalid fluid temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero "
                                 "and positive value."),
                  QStringLiteral("Input Error")});
    // The last argument names the stored pressure that WaterSteamProperties reads for the steam
    // library.
    BindInputBox(InputPressure, PressureUnitsConverter,
                 {QStringLiteral("Absolute pressure entry invalid, zero, or negative.  Please re-enter non-zero and positive value."),
                  QStringLiteral("INPUT ERROR"), EnterWithUnits(QStringLiteral("pressure")), &HT.FluidPressureValue});
    Conductivity = AddInputRow(QStringLiteral("ThermalCondLabel"), QStringLiteral("Thermal Conductivity"), QStringLiteral("InputThermalConductivity"),
                               QStringLiteral("ThermalConductivityUnits"), ConductivityUnits());
    SpecificHeat = AddInputRow(QStringLiteral("SpecificHeatLabel"), QStringLiteral("Specific Heat"), QStringLiteral("InputSpecificHeat"),
                               QStringLiteral("SpecificHeatUnits"), SpecificHeatUnits());
    Viscosity = AddInputRow(QStringLiteral("ViscosityLabel"), QStringLiteral("Viscosity"), QStringLiteral("InputViscosity"),
                            QStringLiteral("ViscosityUnits"), ViscosityUnits());
    Density = AddInputRow(QStringLiteral("DensityLabel"), QStringLiteral("Density"), QStringLiteral("InputDensity"), QStringLiteral("DensityUnits"),
                          DensityUnits());
    Compressibility = AddInputRow(QStringLiteral("ExtraLabel"), QStringLiteral("Compressibility"), QStringLiteral("InputCompressibility"),
                                  QStringLiteral("CompressibilityUnits"), CompressibilityUnits());
    BindInputBox(Conductivity.box, Conductivity.units, {InvalidProperty("thermal conductivity"), QStringLiteral("INPUT ERROR"),
                                                        EnterWithUnits(QStringLiteral("thermal conductivity"))});
    BindInputBox(SpecificHeat.box, SpecificHeat.units, {InvalidProperty("specific heat"), QStringLiteral("INPUT ERROR"),
                                                        EnterWithUnits(QStringLiteral("specific heat"))});
    BindInputBox(Viscosity.box, Viscosity.units, {InvalidProperty("viscosity"), QStringLiteral("INPUT ERROR"), EnterWithUnits(QStringLiteral("viscosity"))});
    BindInputBox(Density.box, Density.units,
                 {InvalidProperty("density"), QStringLiteral("INPUT ERROR"), EnterWithUnits(QStringLiteral("density")), &HT.FluidDensityValue});
    BindInputBox(Compressibility.box, Compressibility.units, {InvalidProperty("compressibility"), QStringLiteral("INPUT ERROR"),
                                                              EnterWithUnits(QStringLiteral("compressibility"))});
    // A new temperature unit or pressure unit makes the looked-up properties stale.
    for (platform::ComboBox* list : {TemperatureUnitsConverter, PressureUnitsConverter})
        connect(list, &platform::ComboBox::Click, this, [this] {
            // Qt does not support exceptions leaving a slot, so they are stopped here.
            try {
                ClearPropertyInputs();
            } catch (const std::exception&) {
            }
        });
    // Must run once before the window is used, because the length box was bound without any texts
    // of its own.
    UpdateInputTexts();
    order << HTCoefficientList << ShowButton << CharacteristicLengthLabel << InputCharLength << CharLenghtUnitsConverter << FluidOptions
          << InputPressure << PressureUnitsConverter << InputWallTemperature << InputFluidTemperature << TemperatureUnitsConverter
          << CalculatePropertiesButton;
    // Each property box is followed by its own unit list, so the Tab key goes from a value to its
    // unit and then to the next property.
    for (const InputRow* row : {&Conductivity, &SpecificHeat, &Viscosity, &Density, &Compressibility}) order << row->box << row->units;
    order << ResultsGrid << CalcButton << GraphResultsButton << PrintButton << ReturnButton << HelpButton << HUnitsConversion;
    SetTabOrder(order);
    Form_Load();
}

// The refusal and help texts that name a caption the correlation choice may have changed.
void ZORO_FreeConv::UpdateInputTexts() {
    // Reads the caption from the label at the time of the call, so it has to run after the label
    // has changed. With a caption "Plate height", the help would ask for the "plate height".
    SetInputTexts(InputCharLength,
                  CharacteristicLengthLabel->text() +
                      QStringLiteral(" invalid, zero, or negative value entry.  Please re-enter non-zero and positive value."),
                  EnterWithUnits(CharacteristicLengthLabel->text().toLower()));
    // The word "temperature" is added to the label's own text, so the labels are expected to name
    // just the place. A label reading "Wall" gives "Enter the wall temperature".
    for (auto [box, label] : {std::pair{InputWallTemperature, WallTemperatureLabel}, std::pair{InputFluidTemperature, FluidTemperatureLabel}})
        SetInputTexts(box, {}, EnterWithUnits(label->text().toLower() + QStringLiteral(" temperature")));
}

QString ZORO_FreeConv::FluidHelpText() const {
    return QStringLiteral(
        "Click the down arrow of the Fluid Options selection and choose the fluid from the available options.\r\n\r\n"
        "If a fluid other than User Input is selected, click on Calculate Properties after entering the wall and bulk fluid temperatures "
        "and pressure for property lookup and display.  Any property value can be changed by selecting the value and typing over the "
        "displayed value.\r\n\r\nOr, select the default value 'User Input' to manually enter all of the fluid property data.");
}

void ZORO_FreeConv::ApplyCorrelation(const QString& title) {
    const FreeConvectionEntry* entry = FindFreeConvectionEntry(title);
    // A title without an entry leaves picture, captions and groups as they were.
    if (!entry) return;
    GeometryImage[entry->picture]->show();
    ReferenceText = ReferenceHeading(entry->book) + QLatin1String(entry->page);
    // Heading and page form the first line, and each line of the body follows after a line break.
    for (const QString& line : entry->body) ReferenceText += kCrLf + line;
    CharacteristicLengthLabel->setText(QLatin1String(entry->lengthCaption));
    // A missing wall caption means the entry does not rename the temperatures, and the labels keep
    // what they show. When it is present, the fluid caption is taken from the same entry without a
    // check of its own, so an entry has to supply both or neither.
    if (entry->wallCaption) {
        WallTemperatureLabel->setText(QLatin1String(entry->wallCaption));
        FluidTemperatureLabel->setText(QLatin1String(entry->fluidCaption));
    }
    // Another correlation may measure its length differently, so the shown Grashof number no
    // longer applies. With that box empty UpdateCalcButton would also keep the button off, until
    // the groups are computed again.
    GroupValue->clear();
    CalcButton->setEnabled(false);
    UpdateInputTexts();
}

// Goes by what the two boxes show and not by the stored results, so emptying a box is enough to
// block the calculation.
void ZORO_FreeConv::UpdateCalcButton() { CalcButton->setEnabled(!InputPrandtl->text().isEmpty() && !GroupValue->text().isEmpty()); }

// The stored groups have to go together with the property boxes. CalcButton_Click works from HT,
// and without this it could calculate with the Prandtl and Grashof numbers of discarded
// properties.
void ZORO_FreeConv::ClearPropertyInputs() {
    CalculatorFrame::ClearPropertyInputs();
    HT.PrandtlResult.Clear();
    HT.GrashofResult.Clear();
}

// Pr from k, cp, mu; Gr from rho, beta, mu, L and the temperature difference (an empty
// temperature counts as 0). A new temperature or pressure invalidates the looked-up properties.
void ZORO_FreeConv::RecomputeGroups(QLineEdit* changed) {
    // A null pointer matches none of these boxes. CalculatePropertiesButton_Click passes one after
    // filling the property boxes, so that the groups are computed and the new values are not
    // thrown away.
    if (changed == InputWallTemperature || changed == InputFluidTemperature || changed == InputPressure) {
        ClearPropertyInputs();
        return;
    }
    const bool prKnown = HasValue(Conductivity.box) && HasValue(SpecificHeat.box) && HasValue(Viscosity.box);
    if (prKnown) {
        // Pr = mu cp / k in working units: a viscosity of 0.04, a specific heat of 0.24 and a
        // conductivity of 0.015 give 0.0096 / 0.015 = 0.64.
        HT.PrandtlResult = CheckedDivide(Value(Viscosity.box) * Value(SpecificHeat.box), Value(Conductivity.box));
        InputPrandtl->setText(Sci(HT.PrandtlResult.Number()));
    } else {
        // A missing property empties both the stored number and its box, so the two cannot
        // disagree.
        HT.PrandtlResult.Clear();
        InputPrandtl->clear();
    }
    const bool grKnown = HasValue(Density.box) && HasValue(Compressibility.box) && HasValue(Viscosity.box) && HasValue(InputCharLength);
    if (grKnown) {
        // Only the size of the difference counts: a wall at 150 beside a fluid at 70 gives 80, and
        // so does the reverse. Equal temperatures give 0.
        const double dt = std::abs(Value(InputFluidTemperature) - Value(InputWallTemperature));
        HT.GrashofResult = FreeConvectionGrashof(Value(Compressibility.box), dt, Value(InputCharLength), Value(Density.box), Value(Viscosity.box));
        GroupValue->setText(Sci(HT.GrashofResult.Number()));
    } else {
        HT.GrashofResult.Clear();
        GroupValue->clear();
    }
}

// The temperatures and the pressure. An emptied temperature changes nothing and a refused one
// clears nothing. Leaving the pressure box discards the properties whatever it holds (they belong
// to the pressure they were found at), before a refusal; an emptied box keeps the pressure.
void ZORO_FreeConv::InputBox_LostFocus(QLineEdit* box) {
    // Leaving a length or property box takes neither branch below and goes straight on to the
    // frame's handling.
    const bool emptied = box->text().trimmed().isEmpty();
    if (box == InputWallTemperature || box == InputFluidTemperature) {
        if (emptied || RefuseInvalidEntry(box)) return;
    } else if (box == InputPressure) {
        ClearPropertyInputs();
        if (emptied) return;
    }
    CalculatorFrame::InputBox_LostFocus(box);
}

void ZORO_FreeConv::FluidOptions_Click() {
    const QString fluid = FluidOptions->currentText();
    if (kHeaders.contains(fluid)) {
        shell::GLOBAL.MessageText = fluid + QStringLiteral(" is a descriptive header, and is not a valid fluid choice.  Please re-select fluid.");
        ShowExclamation(shell::GLOBAL.MessageText, QStringLiteral("Invalid Fluid or Gas Selection"));
        // Returning before the frame's part leaves the phase, pressure and locks of the previous
        // fluid untouched, although the list now shows the heading.
        return;
    }
    // The two user entries set the phase here because no lookup will do it for them. For the other
    // fluids it is set when the properties are calculated.
    if (fluid == QLatin1String("User Input-Gas")) HT.FluidPhaseText = QStringLiteral("Gas");
    if (fluid == QLatin1String("User Input-Liquid")) HT.FluidPhaseText = QStringLiteral("Liquid");
    CalculatorFrame::FluidOptions_Click();
    // Choosing a fluid puts the pressure back to 14.7, so a pressure typed earlier has to be
    // entered again.
    InputPressure->setText(QLocale().toString(14.7));
    PressureUnitsConverter->SelectAndClick(0);
    // The stored value comes from the fixed text and not from the box, where the decimal sign
    // follows the user's locale. It is written after the unit has been switched, so it stands in
    // the first unit of the list.
    SetWorking(InputPressure, static_cast<double>(shell::TextToSingle(QStringLiteral("14.7"))));
    // The first unit of each row is the working unit, the one looked-up values arrive in. User
    // input keeps whatever units are selected.
    if (!IsUserInput(fluid))
        for (const InputRow* row : {&Conductivity, &SpecificHeat, &Viscosity, &Density, &Compressibility}) row->units->SelectAndClick(0);
}

void ZORO_FreeConv::SetPropertyInputLocks() {
    const QString fluid = FluidOptions->currentText();
    const bool user = IsUserInput(fluid);
    // The pressure can be changed only where it matters: the steam library takes it as an input,
    // while TableFluidProperties is called with the mean temperature alone.
    const bool pressureOpen = user || IsWaterOrSteam(fluid);
    SetLocked(InputPressure, !pressureOpen);
    SetLocked(PressureUnitsConverter, !pressureOpen);
    for (const InputRow* row : {&Conductivity, &SpecificHeat, &Viscosity, &Density, &Compressibility}) {
        // A row whose box has not been created yet is skipped.
        if (!row->box) continue;
        SetLocked(row->box, !user);
        SetLocked(row->units, !user);
    }
    // User input has no source to look anything up in, so the button would have nothing to do.
    CalculatePropertiesButton->setEnabled(!user);
}

// The "Help .... Input Needed" checks; false when one failed (its message shown).
bool ZORO_FreeConv::CheckInputs(bool propertyStep) {
    // Returns false after showing its message, and the callers then stop. The person sees one
    // missing entry at a time, with the focus moved to it unless the call says otherwise, as it
    // does for the pressure.
    const auto need = [](QLineEdit* box, const QString& text, bool focus = true) {
        if (!box->text().trimmed().isEmpty()) return true;
        ShowInformation(text, QStringLiteral("Help .... Input Needed"));
        if (focus) box->setFocus();
        return false;
    };
    const auto enter = [](QLabel* label) {
        return QStringLiteral("Please enter ") + label->text() + QStringLiteral(" and verify units are correct before calculating properties.");
    };
    // A hidden wall temperature box is passed over, since nobody could fill it in.
    if (InputWallTemperature->isVisible() &&
        !need(InputWallTemperature, QStringLiteral("Please enter the wall temperature and verify units are correct before calculating properties.")))
        return false;
    if (!need(InputFluidTemperature, QStringLiteral("Please enter the fluid temperature and verify units are correct before calculating properties.")))
        return false;
    if (propertyStep &&
        !need(InputPressure, QStringLiteral("Please enter the fluid pressure and verify units are correct before calculating properties."), false))
        return false;
    if (!need(InputCharLength, enter(CharacteristicLengthLabel))) return false;
    // Looking up properties needs just the temperatures, the pressure and the length. Checks on
    // the property boxes come after this point because the lookup itself fills them.
    if (propertyStep) return true;
    for (const InputRow* row : {&Conductivity, &SpecificHeat, &Viscosity, &Compressibility})
        if (!need(row->box, enter(row->label))) return false;
    return true;
}

void ZORO_FreeConv::CalculatePropertiesButton_Click() {
    // Old results go before the checks, so a lookup that stops early does not leave numbers on
    // screen that belong to other properties.
    HTCoeffValue->clear();
    NusseltValue->clear();
    ClearResultsGrid();
    if (!CheckInputs(true)) return;
    const QString fluid = FluidOptions->currentText();
    // Properties are taken at the mean of the two temperatures: a wall at 200 and a fluid at 100
    // deg F give 150.
    const double meanF = (Value(InputFluidTemperature) + Value(InputWallTemperature)) / 2.0;
    double rho = 0, cp = 0, mu = 0, k = 0, beta = 0;
    if (const std::optional<TableFluid> table = TableFluidFromOption(fluid)) {
        // The length is passed explicitly, so the phase text does not have to end in a null
        // character.
        HT.FluidPhaseText = QString::fromLatin1(TableInfo(*table).phase.data(), static_cast<int>(TableInfo(*table).phase.size()));
        TableFluidProperties(*table, meanF, rho, cp, mu, k, beta);
    } else if (IsWaterOrSteam(fluid)) {
        try {
            WaterSteamProperties(fluid == QLatin1String("Steam"), meanF, rho, cp, mu, k, beta);
        } catch (const RunTimeError& e) {
            // A missing or unloadable steam library: say so (the message names the file) and stop.
            ShowExclamation(QString::fromStdString(e.what()), QStringLiteral("Error in Water/Steam Tables"));
            return;
        }
    } else {
        return;  // user input: no property source
    }
    // A density at or below -999 marks a failed lookup, and the boxes stay unfilled. Since rho
    // starts at 0, which would pass this test, each source has to write its failure value itself.
    if (rho <= kSteamError) return;
    CalcButton->setEnabled(true);
    // The unit lists are switched before the new values are written, so the change of unit meets
    // the old contents and not the fresh numbers.
    CalcButton->setFocus();
    // The boxes now hold working units: show the working units beside them.
    for (const InputRow* row : {&Conductivity, &SpecificHeat, &Viscosity, &Density, &Compressibility})
        if (row->units->currentIndex() != 0) row->units->SelectAndClick(0);
    const std::pair<const InputRow*, double> values[] = {
        {&Density, rho}, {&SpecificHeat, cp}, {&Viscosity, mu}, {&Conductivity, k}, {&Compressibility, beta}};
    for (const auto& [row, v] : values) {
        // The working value is stored in full, while the box shows it in the Sci format. Later
        // calculations use the stored value, so the rounding seen in the box does not enter them.
        SetWorking(row->box, v);
        row->box->setText(Sci(v));
    }
    RecomputeGroups(nullptr);
    // Decides anew whether the button stays on, because it was enabled above before the groups
    // were known. The focus moves there only if both are shown.
    UpdateCalcButton();
    if (CalcButton->isEnabled()) CalcButton->setFocus();
}

// Water and steam at the mean temperature from the steam library (FreeConvectionProperties.h);
// beta from the density change over 10 F. Shows the library, condensation, boiling and density
// maximum messages itself (rho = -999 then).
void ZORO_FreeConv::WaterSteamProperties(bool steam, double meanF, double& rho, double& cp, double& mu, double& k, double& beta) {
    const double p = HT.FluidPressureValue.Number();
    HT.FluidPhaseText = steam ? QStringLiteral("Gas") : QStringLiteral("Liquid");
    // Wraps the library routine so that FreeConvectionSteamProperties receives it as an argument
    // and does not have to call the library by name.
    const SteamCall routine = [](int16_t& c1, int16_t& c2, int16_t out, double v1, double v2) {
        return steam::SteamProperty(c1, c2, out, v1, v2);
    };
    const FreeConvectionSteamStep step =
        FreeConvectionSteamProperties(routine, steam, p, Value(InputFluidTemperature), Value(InputWallTemperature));
    // Failure is the starting assumption: only the branch with properties overwrites it. A branch
    // that shows a message can simply return, and the caller stops on this value.
    rho = kSteamError;
    const QString atPressure = QStringLiteral(" deg F at ") + shell::FormatByPicture(p, QStringLiteral("####.#")) + QStringLiteral(" psia is ");
    // Ends in "is ", and the condensation and boiling messages continue the sentence with "greater
    // than" or "less than". The expansion text below works the same way with its own endings.
    const QString state =
        QStringLiteral("The saturation temperature of ") + shell::FormatByPicture(step.saturationTemperature, QStringLiteral("####.#")) + atPressure;
    const QString expansion =
        QStringLiteral("The thermal expansion coefficient of water at the mean temperature of ") + shell::FormatByPicture(meanF, QStringLiteral("####.#"));
    switch (step.outcome) {
        case FreeConvectionSteamOutcome::kProperties:
            rho = step.density;
            cp = step.specificHeat;
            mu = step.viscosity;
            k = step.conductivity;
            beta = step.expansionCoefficient;
            return;
        case FreeConvectionSteamOutcome::kTableError:
            ShowExclamation(QStringLiteral("An error occurred in the water/steam table routine.  Please verify the fluid temperature and pressure are "
                                           "correct and CALCULATE PROPERTIES when valid entries are present."),
                            QStringLiteral("Error in Water/Steam Tables"));
            return;
        // Belongs to steam that would condense: at 14.7 psia water saturates near 212 deg F, so a
        // wall at 180 deg F is below saturation.
        case FreeConvectionSteamOutcome::kCondensation:
            shell::GLOBAL.MessageText = state + QStringLiteral(
                "greater than either the wall or fluid temperature.  In this instance, condensation is present and dominates the natural "
                "convection heat transfer coefficient.  Correct temperatures and pressure, or select water from the fluids list, or select "
                "condensation heat transfer from the main menu.");
            ShowExclamation(shell::GLOBAL.MessageText, QStringLiteral("Error: Condensation Detected"));
            return;
        // The reverse case for water: at 14.7 psia a wall at 250 deg F lies above saturation and
        // the water beside it would boil.
        case FreeConvectionSteamOutcome::kBoiling:
            shell::GLOBAL.MessageText = state + QStringLiteral(
                "less than either the wall or fluid temperature.  In this instance, boiling is present and dominates the natural convection "
                "heat transfer coefficient.  Correct temperatures and pressure, or select steam from the fluids list.");
            ShowExclamation(shell::GLOBAL.MessageText, QStringLiteral("Error: Boiling Detected"));
            return;
        case FreeConvectionSteamOutcome::kExpansionNotPositive:
            shell::GLOBAL.MessageText = expansion + atPressure + QStringLiteral(
                "zero or negative.  In this instance, the mean of the wall and fluid temperatures lies near the density maximum of water "
                "(about 39 deg F), where the water below the mean is not denser, and there is no buoyancy to drive natural convection.  "
                "Correct the wall and fluid temperatures so that their mean lies further above the density maximum.");
            ShowExclamation(shell::GLOBAL.MessageText, QStringLiteral("Error: Density Maximum Detected"));
            return;
        // A mean of 40 deg F would need the density at 30 deg F, below the tables' lower end of
        // 32. The 42 deg F in the message is that end plus the step of 10.
        case FreeConvectionSteamOutcome::kExpansionBelowTables:
            shell::GLOBAL.MessageText = expansion + atPressure + QStringLiteral(
                "taken from the density 10 deg F below the mean, which lies below 32 deg F, the lowest temperature of the water/steam "
                "tables.  Correct the wall and fluid temperatures so that their mean is at least 42 deg F.");
            ShowExclamation(shell::GLOBAL.MessageText, QStringLiteral("Error in Water/Steam Tables"));
            return;
    }
}

bool ZORO_FreeConv::AskGeometryValue(int correlation) {
    const std::optional<GeometryPrompt> prompt = PromptOf(correlation);
    if (!prompt) return true;
    // One stored value serves cone angles, plate angles and channel lengths. It is offered again
    // only if it fits the range of the current kind.
    const std::optional<double> held = ExtraGeometryValue.IsEmpty() ? std::nullopt : std::optional<double>(ExtraGeometryValue.Number());
    double shown = 0;
    switch (prompt->kind) {
        // The cone value is stored as the half angle and shown as the full one: a held 30 appears
        // as 60, and without a usable value 45 appears as 90. The limit here is therefore 90,
        // against 180 for the typed angle.
        case GeometryPrompt::Cone: shown = 2.0 * (held && *held > 0 && *held < 90 ? *held : 45.0); break;
        // Zero is a valid plate angle, so a held 0 is offered again here, while the cone and the
        // channel replace it with their defaults.
        case GeometryPrompt::Plate: shown = held && *held >= 0 && *held < 90 ? *held : 45.0; break;
        case GeometryPrompt::Channel: shown = held && *held > 0 ? *held : 10.0; break;
    }
    for (;;) {
        const platform::InputAnswer answer = platform::InputPrompt(QLatin1String(prompt->prompt), QLatin1String(prompt->title), PromptNumber(shown));
        // Cancel and an empty answer are treated alike: both end the calculation without a
        // message.
        const QString text = answer.accepted ? answer.text.trimmed() : QString();
        if (text.isEmpty()) {
            ExtraGeometryValue = 0.0;
            return false;
        }
        // Text that is not a number is refused like a number outside the range.
        const std::optional<float> number = shell::LocaleTextToSingle(text);
        // NaN stands in for text that is not a number; the range tests below check that a number
        // was read, so it cannot be accepted.
        const double v = number ? static_cast<double>(*number) : std::nan("");
        bool inRange = false;
        switch (prompt->kind) {
            case GeometryPrompt::Cone: inRange = number && v > 0 && v < 180; break;
            case GeometryPrompt::Plate: inRange = number && v >= 0 && v < 90; break;
            case GeometryPrompt::Channel: inRange = number && v > 0; break;
        }
        if (inRange) {
            // A typed cone angle of 60 is stored as 30. The same value goes to the engine and into
            // the note, so it must not be halved a second time further on.
            ExtraGeometryValue = prompt->kind == GeometryPrompt::Cone ? v / 2.0 : v;
            GeometryNoteLabel1 = GeometryLabelOf(correlation);
            GeometryNoteValue1 = ExtraGeometryValue;
            return true;
        }
        // Quotes the answer as typed, spaces included, and not the parsed number.
        const int reply = platform::ShowMessage(GeometryError(prompt->kind, answer.text), QLatin1String(prompt->errorTitle),
                                                platform::Buttons::OkCancel, platform::Icon::Exclamation);
        ExtraGeometryValue = 0.0;
        if (reply == platform::AnswerCancel) {
            ClearResults();
            return false;
        }
        // After a refusal the next prompt starts from 0 and not from the refused answer or the
        // default.
        shown = 0;
    }
}

void ZORO_FreeConv::CalcButton_Click() {
    // Results and notes are emptied before the first check, because several returns follow and
    // none of them may leave an earlier result standing as if it were new.
    ClearResultsGrid();
    HTCoeffValue->clear();
    NusseltValue->clear();
    GeometryNoteLabel1.clear();
    GeometryNoteLabel2.clear();
    if (!CheckInputs(false)) return;
    // The stored groups are tested as well as the boxes, since one of them can still be empty
    // after the input checks have passed.
    if (HT.PrandtlResult.IsEmpty() || HT.GrashofResult.IsEmpty()) return;
    const double pr = HT.PrandtlResult.Number(), gr = HT.GrashofResult.Number();
    // The Rayleigh number is the product of the two groups: Gr = 2E+06 and Pr = 0.7 give 1.4E+06.
    const double ra = gr * pr;
    HT.RayleighResult = ra;
    // No correlation chosen: nothing to compute (a coefficient of 0 would be a wrong result).
    const int number = FreeConvectionCorrelationNumber(HTCoefficientList->currentText());
    if (number == 0) return;
    // The extra value is settled before anything is evaluated, and the sweep below uses the same
    // one, so the question is asked once per calculation.
    if (!AskGeometryValue(number)) return;
    // A warning only; the calculation goes on with the laminar form. Gr = 2E+09 with Pr = 0.7
    // gives 1.4E+09 and triggers it, exactly 1E+09 does not.
    if (number == 5 && ra > kLaminarUpperRa) {
        ShowExclamation(QStringLiteral("The GrPr equals ") + shell::FormatByPicture(ra, QStringLiteral("#.##E+##")) +
                            QStringLiteral(" and exceeds the laminar upper range of GrPr = 1E+09.  A turbulent correlation is not present. "
                                           "This calculation uses the laminar correlation as a first estimate."),
                        QStringLiteral("Warning: Turbulent Correlation Unavailable"));
    }
    const double geometry = ExtraGeometryValue.IsEmpty() ? 0.0 : ExtraGeometryValue.Number();
    const double length = Value(InputCharLength), k = Value(Conductivity.box);
    // One gate handles the messages of the user's point and of the whole sweep, so it has to
    // outlive both.
    EngineMessageGate gate;
    const FreeConvectionResult point = FreeConvectionNusselt(number, pr, gr, geometry, length, true);
    gate.Show(point.message, true);
    if (!point.nusselt) return;  // the arithmetic failed: the fatal message has been shown, nothing else
    // Stored only when the correlation returns an angle; otherwise the previous one is kept.
    if (point.tubeAngle) HT.TubeAngle = *point.tubeAngle;
    HT.NusseltResult = *point.nusselt;
    // h = Nu k / (L m), where the multiplier m adapts the entered length to the one the
    // correlation is based on. With Nu = 50, k = 0.015, L = 0.5 and m = 1 the result is 0.75 / 0.5
    // = 1.5.
    HT.CoefficientValue = CheckedDivide(*point.nusselt * k, length * point.charLengthMultiplier);

    // The sweep over Ra from half to one and a half times the user's point, on the user's length.
    const double lo = std::max(0.5 * ra, 0.01), hi = 1.5 * ra;
    HT.GraphPointCount = 0;
    const int stored = GraphSweep(lo, hi, [&](int, double x) -> std::optional<SweepPoint> {
        // The Prandtl number and the length stay fixed, so each Rayleigh number x is turned back
        // into a Grashof number: 1.4E+06 with Pr = 0.7 gives 2E+06. Warnings are off here, so the
        // ones shown for the user's point are not requested again along the curve.
        const FreeConvectionResult r = FreeConvectionNusselt(number, pr, CheckedDivide(x, pr), geometry, length, false);
        if (!r.nusselt) {
            gate.Show(r.message, false);
            return std::nullopt;
        }
        return SweepPoint{*r.nusselt, CheckedDivide(*r.nusselt * k, length * r.charLengthMultiplier)};
    });
    // The point arrays count from 1. Slots behind the last stored point are emptied, because they
    // may still hold the end of an earlier, longer curve; if nothing was stored, all of them are.
    for (int i = stored + 1; i <= kSweepPoints; ++i) {
        HT.GraphAbscissaValues[i].Clear();
        HT.GraphNusseltValues[i].Clear();
        HT.GraphCoefficientValues[i].Clear();
    }
    // Comes after the point and the curve are both in HT, so what is shown belongs to a single
    // calculation.
    ShowResults();
    GraphResultsButton->setFocus();
}

}  // namespace kaw::heattransfer
