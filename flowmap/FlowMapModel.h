#pragma once
// The two-phase flow-regime map's working values and the arrays the maps leave behind.
//
// The map window converts its inputs once per View Map into FlowMapWorkingValues (feet, lbm/ft3,
// lbm/ft-hr, lbf/ft) and the flow points into superficial velocities in the plot unit; each map
// computation fills its own boundary arrays in the plot unit. All of it lives in one program-wide
// FlowMapData (FlowMapGlobals()), so that printing draws what the last View Map of each map type
// left, whatever the inputs are at the time of printing.
#include "flowmap/HorizontalMap.h"
#include "flowmap/VerticalMap.h"

#include "platform/MessageBox.h"

#include <QString>

#include <array>
#include <optional>

namespace kaw::flowmap {

inline constexpr int kFlowPointCount = 15;  // grid rows 1 to 15

enum class MapType { None, Horizontal, VerticalUpward };

// Flow types of the two flow-type lists, in list order.
enum class FlowType { Velocity, Volumetric, Mass, Unknown };

struct FlowMapWorkingValues {
    float hydraulicDiameter = 0;  // ft
    float pipeLength = 0;         // ft
    float liquidDensity = 0;      // lbm/ft3
    float vaporDensity = 0;       // lbm/ft3
    float liquidViscosity = 0;    // lbm/ft-hr
    float vaporViscosity = 0;     // lbm/ft-hr
    float surfaceTension = 0;     // lbf/ft
};

// One input as the window holds it: the typed text and the unit list's text.
struct FlowMapInput {
    QString text;
    QString unit;
};

// What the conversion reads from the window.
struct FlowMapInputs {
    MapType mapType = MapType::VerticalUpward;
    FlowMapInput diameter, length, liquidDensity, vaporDensity, liquidViscosity, vaporViscosity, surfaceTension;
    QString plotUnit;  // "feet/sec" or "meters/sec"
    FlowType gasFlowType = FlowType::Velocity, liquidFlowType = FlowType::Velocity;
    QString gasFlowUnit, liquidFlowUnit;
    std::array<QString, kFlowPointCount + 1> gasCells, liquidCells;  // grid rows 1..15 (index 0 unused)
};

// Flow points: superficial velocities in the plot unit, indexes 1 to 15 used (0 when not given).
struct FlowPoints {
    std::array<float, 17> gas{};
    std::array<float, 17> liquid{};
};

struct FlowMapData {
    FlowMapWorkingValues working;
    float plotUnitFactor = 1;  // plot unit per ft/s
    FlowPoints points;
    HorizontalMapArrays horizontal;
    VerticalMapResults vertical;
};

// The program's one instance.
FlowMapData& FlowMapGlobals();

// The outcome of a conversion and the message it owes the user ("" when none).
enum class ConversionOutcome { Converted, NotPositive, DensityOrder, UnknownGasFlow, UnknownLiquidFlow };
struct ConversionResult {
    ConversionOutcome outcome = ConversionOutcome::Converted;
    QString message;
    bool failed() const { return outcome == ConversionOutcome::NotPositive || outcome == ConversionOutcome::DensityOrder; }
};

// Converts the inputs into data's working values and flow points:
//   every working value whatever the map type (an empty box gives 0); then the map's own values
//   must be above 0 ("All values must be greater than 0.", nothing else converted);
//   Jg = the cell's velocity, Q/A or m/(rhoG A) in ft/s times the plot factor, for every row whose
//   vapour cell reads above 0; a row whose vapour cell is empty or not above 0 clears both values
//   of its row; Jl likewise from every liquid cell (A = pi D^2 / 4 with pi as 3.141593);
//   an unknown flow type stops the conversion of that phase and what follows;
//   last the densities must be in order ("The liquid density must be greater than vapor density").
// Unknown unit names give the factor 1 after the unit routines' own message. Arithmetic failures
// raise kaw::RunTimeError.
ConversionResult ConvertInputsToWorkingUnits(const FlowMapInputs& inputs, FlowMapData& data);

// The flow-type text of a list entry, and back (an unknown text gives FlowType::Unknown).
FlowType GasFlowTypeFromText(const QString& text);
FlowType LiquidFlowTypeFromText(const QString& text);

// Why the text of a value box is no value the map can use, or nothing when it is one. The empty
// box is unfinished input (View Map asks for it). Refused, each with its message: text that is not
// one number ("Enter only numeric values.", exclamation), a number beyond single precision
// ("Error Number  6 Overflow", exclamation), a negative number ("All values must be positive.",
// information) and zero ("All values must be greater than 0.", exclamation).
struct BoxRefusal {
    QString text;
    platform::Icon icon = platform::Icon::Exclamation;
};
std::optional<BoxRefusal> RefuseBoxText(const QString& text);

// The text an accepted value box shows after it loses the focus: its number in the general form
// without blanks ("1e3" becomes "1000"); empty stays empty.
QString AbsoluteValueText(const QString& text);

}  // namespace kaw::flowmap
