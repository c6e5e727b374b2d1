/*
 * Drives the calculator for forced flow over flat plates, cylinders and spheres. The list texts
 * are the common key: they fill the two geometry lists, pick a reference row for the sketch and
 * description, and map to the number the Nusselt engine expects. A calculation first goes through
 * ChooseCorrelation, which settles the flow angle and may stop the run, and then through
 * EvaluatePoint, which hands the engine that number, a Reynolds number and the state held in the
 * window. FlowAngleValue links the two steps, so it has to be settled before a point is evaluated.
 */
#include "heattransfer/ui/ZORO_ForConEx.h"

#include "heattransfer/ExternalFlowNusselt.h"
#include "heattransfer/ui/CorrelationReference.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Numbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>
#include <vector>

namespace kaw::heattransfer {

namespace {

// The texts are identifiers as well as captions. Lists, reference rows, number table and the
// comparisons in ChooseCorrelation all use these constants, so rewording one here keeps them in
// step, while a literal typed elsewhere would no longer match.
const QString kTextFlatPlateGnielinski = QStringLiteral("Flat Plate T|wall = const (Gnielinski)");
const QString kTextFlatPlateKreith = QStringLiteral("Flat Plate T|wall = const");
const QString kTextFlatPlateHeatFlux = QStringLiteral("Flat Plate with Wall Heat Flux Constant");
const QString kTextCylinder = QStringLiteral("Wire, Cylinder, Tube in Crossflow");
const QString kTextCylinderWhitaker = QStringLiteral("Cylinder in Crossflow (Whitaker)");
const QString kTextInclinedCylinder = QStringLiteral("Inclined Wire, Cylinder, Tube in Crossflow");
const QString kTextSphere = QStringLiteral("Sphere");
const QString kTextSphereWaterOils = QStringLiteral("Sphere: Water/Oils (and air)");
const QString kTextSphereWhitaker = QStringLiteral("Sphere in Crossflow (Whitaker)");

// Books of the frame's citation list.
constexpr int kHemisphere = 1, kKreith = 2, kGebhart = 4;

// The correction lines every Gnielinski form ends with.
#define KAW_RATIO_LINES "C = (Pr|Tbulk / Pr|Twall)^0.25 for liquids and", \
                        "C = (T|bulk / T|wall)^0.12 for gases with T's in absolute units."
// Expands to two string literals with a comma between them, so one use adds two separate lines to
// a row's text. The sphere row spells out its turbulent line instead, because its Reynolds range
// ends at 1E+05 and the 1E+07 limit given here would contradict it.
#define KAW_BLEND_LINES "Laminar: 1 < Re < 5E05, Nu|lam = 0.664 Re^0.5 Pr^(1/3)", \
                        "Turbulent: 5E05 < Re < 1E07, Nu|turb = (0.037 Re^0.8 Pr) / (1 + 2.443 (Pr^(2/3) - 1) / Re^0.1)"

// Each row holds the address of its list text, then a number that follows the order of kSketches,
// the caption of the length box, the book, the page and the lines of description. The inclined
// cylinder, for example, carries 4, the place of inclined-cylinder.svg, although it stands sixth
// in this table. Reordering the sketches therefore means renumbering the rows.
const CorrelationReference kReferences[] = {
    {&kTextFlatPlateGnielinski, 0, "Plate length", kHemisphere, "page 2.5.2-1,2",
     {"Smooth flat plate with blunt leading edge.  Constant wall temperature.  Gas and liquid flow with properties evaluated at T|bulk.",
      "", "10 < Re|l < 1E+07,  0.5 < Pr < 2,000", "Nu = C * (Nu|lam ^2 + Nu|turb ^2 ) ^ 0.5", "", "    where,",
      "Nu|lam = 0.664 Re^0.5 Pr^(1/3)", "Nu|turb = (0.037 Re^0.8 Pr) / (1 + 2.443 (Pr^(2/3) - 1) / Re^0.1)", "", KAW_RATIO_LINES}},
    {&kTextFlatPlateKreith, 0, "Plate length", kKreith, " page 361.",
     {"Smooth flat plate with blunt leading edge.  Constant wall temperature.  Gas and liquid flow with properties evaluated at T|bulk.",
      "", "NOTE:  Corrrelation valid when the Re is much greater than the", "critical Re (assumed Re >> 5E+05).", "",
      "Laminar and turbulent boundary layers:  Nu = 0.036 Pr^(1/3) (Re^0.8 - 23,200)"}},
    {&kTextFlatPlateHeatFlux, 1, "Plate length", kHemisphere, "page 2.5.2-2",
     {"Smooth flat plate with blunt leading edge. Constant wall heat flux.  Gas and liquid flow with properties evaluated at T|bulk.",
      "", "10 < Re < 1E+05,  0.6 < Pr < 2,000", "Laminar: Nu|lam = C 0.920 Re^0.5 Pr^(1/3)", "Transition and turbulent:  Not defined.",
      "", KAW_RATIO_LINES}},
    {&kTextCylinder, 2, "Diameter", kHemisphere, "page 2.5.2-4",
     {"Wire, cylinder, or tube in crossflow. Gas and liquid flow with properties evaluated at T|bulk.  0.6 < Pr < 1000.", "",
      "Stokes flow, Re < 1", "Nu = 0.75 C (Re Pr)^(1/3)", "", "Laminar and turbulent, 1 < Re < 1E+07",
      "Nu = C * ( 0.3 + (Nu|lam ^2 + Nu|turb ^2 ) ^ 0.5)", "", "    where,", KAW_BLEND_LINES, "", KAW_RATIO_LINES, "",
      "The length scale for Re and Nu is Pi*d/2."}},
    // Whitaker's viscosity ratio is bulk over wall (AIChE J. 18 (1972) 361), as the engine takes it.
    {&kTextCylinderWhitaker, 2, "Diameter", kKreith, " page 469.",
     {"", "Whitaker correlation, 1972.", "Wire, cylinder, or tube in crossflow. Flow normal to cylinder axis.",
      "Gas and liquid flow with properties evaluated at T|bulk",
      "except wall viscosity correction term evaluated at the wall temperature.", "",
      "Nu = (0.4 Re^0.5 + 0.06 Re^0.67) Pr^0.4 (visc|Tbulk / visc|Twall)^0.25", "", "0.67 < Pr < 300",
      "Laminar and turbulent, 1 < Re < 1E+05", "", "The length scale for Re and Nu is d."}},
    {&kTextInclinedCylinder, 4, "Diameter", kHemisphere, "page 2.5.2-5",
     {"Inclined wire, cylinder, or tube in crossflow at flow angles from 90 (flow perpendicular to the cylinder axis)",
      "to 20 degrees of the cylinder axis. Gas and liquid flow with properties evaluated at T|bulk. 0.6 < Pr < 1000.", "",
      "Stokes flow, Re < 1", "Nu = 0.75 C * A (Re Pr)^(1/3)", "", "Laminar and turbulent, 1 < Re < 1E+07",
      "Nu = C * A ( 0.3 + (Nu|lam ^2 + Nu|turb ^2 ) ^ 0.5)", "", "    where,", KAW_BLEND_LINES, "", KAW_RATIO_LINES, "",
      "The length scale for Re and Nu is Pi*d/2.",
      "A = correction for flow angle, where A = 1 at 80-90 degrees, and decreases nonlinearly to 0.5 at 20 degrees."}},
    {&kTextSphere, 3, "Diameter", kHemisphere, "page 2.5.2-5",
     {"Sphere in crossflow. Gas and liquid flow with properties evaluated at T|bulk.  0.6 < Pr < 1000.", "", "Stokes flow, Re < 1.",
      "Nu = 1.01 C (Re Pr)^(1/3)", "", "Laminar and turbulent, 1 < Re < 1E+05", "Nu = C * ( 2 + (Nu|lam ^2 + Nu|turb ^2 ) ^ 0.5)",
      "", "    where,", "Nu|lam = 0.664 Re^0.5 Pr^(1/3)", "Nu|turb = (0.037 Re^0.8 Pr) / (1 + 2.443 (Pr^(2/3) - 1) / Re^0.1)", "",
      "C = (Pr|Tbulk / Pr|Twall)^0.25 for liquids and", "C = (T|bulk / T|wall)^0.12 for gases with T's in absolute units of degrees.",
      "", "The length scale for Re and Nu is d."}},
    {&kTextSphereWaterOils, 3, "Diameter", kGebhart, " page 274.",
     {"Sphere in crossflow. Water and oils, and reported fair agreement with data",
      "for air.  Properties evaluated at T|bulk except wall viscosity correction", "term evaluated at the wall temperature.", "",
      "0.7 < Pr < 380.", "1 < Re < 300,000", "", "Nu = (1.2 + 0.53 Re^0.54) Pr^0.3 (visc|Tbulk / visc|Twall)^0.25", "",
      "The length scale for Re and Nu is d."}},
    {&kTextSphereWhitaker, 3, "Diameter", kKreith, " page 473.",
     {"", "Whitaker correlation, 1972.", "Sphere in crossflow.", "Gas and liquid flow with properties evaluated at T|bulk",
      "except wall viscosity correction term evaluated at the wall temperature.", "",
      "Nu = 2 + (0.4 Re^0.5 + 0.06 Re^0.67) Pr^0.4 (visc|Tbulk / visc|Twall)^0.25", "", "0.7 < Pr < 380",
      "Laminar and turbulent, 3.5 < Re < 7.6E+04", "", "The length scale for Re and Nu is d."}},
};
#undef KAW_RATIO_LINES
#undef KAW_BLEND_LINES

// The sketches of the five geometries.
constexpr const char* kSketches[] = {
    ":/images/heattransfer/plate-wall-temperature.svg", ":/images/heattransfer/plate-heat-flux.svg",
    ":/images/heattransfer/cylinder-crossflow.svg", ":/images/heattransfer/sphere-crossflow.svg",
    ":/images/heattransfer/inclined-cylinder.svg",
};

// The image count of 5 has to agree with the five entries of kSketches, because the constructor
// takes one path from that array for each image of the window.
CalculatorFrame::Traits ExternalTraits() {
    CalculatorFrame::Traits t;
    t.kind = Calculator::ExternalFlow;
    t.windowName = QStringLiteral("ZORO_ForConEx");
    t.caption = QStringLiteral("ZORO External Flow");
    t.correlationPrefix = QStringLiteral("Forced Convection: ");
    t.temperaturesCaption = QStringLiteral("Temperature:");
    t.fluids = ForcedConvectionFluids();
    t.fluidAtLoad = 1;
    t.geometryImageCount = 5;
    t.instructions = &HeatTransferBlock::ExternalFlowInstructions;
    return t;
}

}  // namespace

// The straight and the inclined cylinder share kCylinderCrossflow. The number alone does not tell
// them apart; the flow angle that goes to the engine beside it does, which is why
// ChooseCorrelation sets the angle for both titles.
int ExternalCorrelationNumber(const QString& listText) {
    const CorrelationNumbering numbers[] = {
        {&kTextFlatPlateGnielinski, kPlateWallTemperatureGnielinski}, {&kTextFlatPlateHeatFlux, kPlateWallHeatFlux},
        {&kTextCylinder, kCylinderCrossflow}, {&kTextInclinedCylinder, kCylinderCrossflow}, {&kTextSphere, heattransfer::kSphere},
        {&kTextCylinderWhitaker, heattransfer::kCylinderWhitaker}, {&kTextSphereWaterOils, heattransfer::kSphereWaterOils},
        {&kTextSphereWhitaker, heattransfer::kSphereWhitaker}, {&kTextFlatPlateKreith, kPlateWallTemperatureKreith},
    };
    return CorrelationNumberOf(numbers, listText);
}

// The titles given to each option are the texts kReferences and ExternalCorrelationNumber look up.
// A new correlation needs an entry in all three places, or it would appear in the list without a
// description or a number.
ZORO_ForConEx::ZORO_ForConEx() : ForcedConvectionWindow(ForcedFlow::External, ExternalTraits()) {
    FlatPlate = AddGeometryOption(QStringLiteral("FlatPlate"), QStringLiteral("Flat plate"),
                                  {kTextFlatPlateGnielinski, kTextFlatPlateKreith, kTextFlatPlateHeatFlux});
    CylsAndSphere = AddGeometryOption(QStringLiteral("CylsAndSphere"), QStringLiteral("Cylinder and sphere"),
                                      {kTextCylinder, kTextCylinderWhitaker, kTextInclinedCylinder, kTextSphere, kTextSphereWaterOils, kTextSphereWhitaker});
    // The index serves both the image slot and the sketch path, so the position in kSketches
    // decides which picture a slot shows.
    for (int i = 0; i < GeometryImage.size(); ++i) SetGeometryImage(i, QString::fromLatin1(kSketches[i]));
    ReserveLengthCaptions(LengthCaptions(kReferences));
    FinishLoad({GeometryFrame, FlatPlate, CylsAndSphere, ShowButton, HTCoefficientList, CharacteristicLengthLabel, InputCharLength,
                CharLenghtUnitsConverter});
}

// The rows of kReferences supply what is shown for the title, so a change to a sketch, caption or
// description is made in the table and not here.
void ZORO_ForConEx::ApplyCorrelation(const QString& title) { ApplyCorrelationReference(*this, kReferences, title); }

// An empty result means the angle question was given up and there is nothing to calculate. That
// differs from the number 0, which stands for a text without a correlation.
std::optional<int> ZORO_ForConEx::ChooseCorrelation() {
    const QString title = HTCoefficientList->currentText();
    // Puts back the perpendicular angle that an earlier inclined run may have changed. After a run
    // at 30 degrees the straight cylinder would otherwise reach the engine with the same
    // correlation number and an angle of 30.
    if (title == kTextCylinder) FlowAngleValue = 90;
    // The question comes before the number is looked up, so a run that is given up ends here and
    // no point is evaluated with an angle of 0.
    if (title == kTextInclinedCylinder && !AskFlowAngle()) return std::nullopt;
    return ExternalCorrelationNumber(title);
}

// The angle of an inclined cylinder, 20 to 90 degrees; false when the person cancels.
bool ZORO_ForConEx::AskFlowAngle() {
    // The angle starts at 0 and returns to 0 after a refusal, so 90 is offered in both cases. A
    // held value inside the range, such as 45, is offered again unchanged.
    if (FlowAngleValue < 20 || FlowAngleValue > 90) FlowAngleValue = 90;
    // Two things end the loop: an angle within the range, or Cancel on the refusal message. OK on
    // that message leads back to the question.
    for (;;) {
        const platform::InputAnswer answer = platform::InputPrompt(
            QStringLiteral("Input angle between cylinder axis and flow direction.  Correlation is valid for angles between 90 "
                           "degrees (flow perpendicular to cylinder axis) and 20 degrees (flow approaching parallel to cylinder axis)."),
            QStringLiteral("Angle Needed"), PromptNumber(FlowAngleValue));
        FlowAngleValue = shell::TextToSingle(answer.text);
        // Both limits belong to the range: 20 and 90 are accepted, 19.9 and 90.1 are refused.
        if (FlowAngleValue >= 20 && FlowAngleValue <= 90) {
            // The caption is set only once the angle is accepted. It belongs with ExtraInputValue,
            // which returns the same FlowAngleValue, so caption and number describe one input.
            ExtraInputCaption = QStringLiteral("Cylinder to flow angle (deg)");
            return true;
        }
        // The message has to be built while FlowAngleValue still holds the refused number; the
        // reset below would make it report 0 degrees.
        const int pressed = platform::ShowMessage(
            QStringLiteral("The input angle of ") + PromptNumber(FlowAngleValue) +
                QStringLiteral(" degrees is outside the correlation range of 90 to 20 degrees.  Please re-enter angle between the "
                               "flow direction and cylinder axis."),
            QStringLiteral("Invalid Angle Input"), platform::Buttons::OkCancel, platform::Icon::Exclamation);
        FlowAngleValue = 0;
        if (pressed == platform::AnswerCancel) {
            // Grid, coefficient and Nusselt number are emptied together, so the results of an
            // earlier angle do not stay on screen after the run has been given up.
            ClearResultsGrid();
            HTCoeffValue->clear();
            NusseltValue->clear();
            return false;
        }
    }
}

// The Reynolds number and the correlation come in as arguments, while Prandtl number, flow angle
// and wall values are read from the window at each call. Points evaluated one after another
// therefore differ in the Reynolds number alone as long as that state is left untouched between
// them.
ForcedConvectionResult ZORO_ForConEx::EvaluatePoint(bool showWarnings, int correlation, double reynolds) {
    return ExternalFlowNusselt(showWarnings, correlation, HT.PrandtlResult.Number(), reynolds, FlowAngleValue, WallValues());
}

}  // namespace kaw::heattransfer
