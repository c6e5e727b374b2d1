#pragma once
// The flow-meter sizer's model: the selections that describe one meter run (element, pressure
// taps or venturi type, fluid, property reference, the two expansion corrections, analysis, flow
// input and curve kind) with their list texts, the working inputs in working units, and their
// conversion from the typed texts and unit names.
//
// Working units: lengths in inches, mass flow in lbm/hr, volumetric flow in ft3/sec, differential
// in inches of water (27.73 per psi), density in lbm/ft3, viscosity in lbf-s/ft2, temperature in
// deg. F, pressure in psia.
#include "platform/MessageBox.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace kaw::calculators {

// --- Selections -------------------------------------------------------------------------------

// The flow element: its position in the element list. fekNone stands for a text of none of the three.
enum FlowElementKind : int16_t { fekNone = -1, fekNozzle = 0, fekOrifice = 1, fekVenturi = 2 };
inline constexpr std::array<const char*, 3> kFlowElementTexts = {"Nozzle (Long Radius)", "Orifice (Thin, Concentric)",
                                                                 "Venturi (Classical)"};

// The pressure taps of the orifice and nozzle, or the convergent of the venturi. Each value
// stands for one list text; the list position within its element's list is TapListIndex.
enum TapConfiguration : int16_t {
    tcNone = -1,
    tcWallTaps,
    tcCornerTaps,
    tcRadiusTaps,
    tcFlangeTaps,
    tcFabricatedConvergent,
    tcMachinedConvergent,
    tcRoughCastConvergent,
};
inline constexpr const char* kNozzleTapText = "Wall Taps";
inline constexpr std::array<const char*, 3> kOrificeTapTexts = {"Corner Taps", "D and D/2 (Radius) Taps", "Flange Taps"};
inline constexpr std::array<const char*, 3> kVenturiTypeTexts = {"Fabricated Convergent", "Machined Convergent",
                                                                 "Rough Cast Convergent"};
inline constexpr const char* kPressureTapsCaption = "Pressure Taps";
inline constexpr const char* kVenturiTypeCaption = "Venturi Type";

// The list of the taps or venturi types that an element offers, and the item chosen with it.
struct TapList {
    QList<QString> texts;
    int defaultIndex = 0;
};
TapList TapListOf(FlowElementKind element);

FlowElementKind FlowElementFromText(const QString& text);
TapConfiguration TapConfigurationFromText(const QString& text);

enum FluidKind : int16_t { fkGas = 0, fkLiquid = 1 };
inline constexpr std::array<const char*, 2> kFluidTexts = {"Gas", "Liquid"};
enum PropertyReference : int16_t { prUpstream = 0, prDownstream = 1 };

// The analysis, numbered as the project file stores it.
enum SizerAnalysis : int16_t { saFlowRate = 1, saPressureDrop = 2, saThroatID = 3 };

enum FlowCurveKind : int16_t { fckMass = 0, fckVolumetric = 1 };
inline constexpr std::array<const char*, 2> kFlowCurveTexts = {"Mass Flow Curve", "Volumetric Flow Curve"};

// What the computations read of the window's selections at the moment they run.
struct SizerSelections {
    FlowElementKind element = fekOrifice;
    TapConfiguration configuration = tcRadiusTaps;
    bool gas = false;               // the fluid text is "Gas"
    bool thermalExpansion = false;  // "Correct for Thermal Expansion" checked
    bool gasExpansion = false;      // "Correct for Gas Expansion" checked (counts for a gas only)
    PropertyReference reference = prUpstream;
};

// --- Working inputs ---------------------------------------------------------------------------

// The constants of the working units: lbm-ft/(lbf-s2), and inches of water per psi.
inline constexpr double kGravitationalConstant = 32.17405;
inline constexpr double kInchesOfWaterPerPsi = 27.73;

struct SizerWorkingInputs {
    double PipeID = 0;         // in
    double MaxVolFlow = 0;     // ft3/sec
    double MaxFlow = 0;        // lbm/hr
    double MaxDP = 0;          // in of water
    float FluidPressure = 0;   // psia
    float FluidTemp = 0;       // deg. F
    double FluidDensity = 0;   // lbm/ft3
    double FluidViscosity = 0; // lbf-s/ft2
    float PipeCoefTE = 0;      // in/in/deg. F
    float ElementCoefTE = 0;   // in/in/deg. F
    float SpecificHeatRatio = 0;
    double ThroatID = 0;       // in
};

// A typed value with the name of its unit.
struct TypedValue {
    QString text;
    QString unit;
};

// The window's input boxes and unit lists as the conversion reads them.
struct SizerInputTexts {
    TypedValue pipeId, throat, density, viscosity, massFlow, volumeFlow, differential;
    TypedValue pipeCoefTE, elementCoefTE, pressure, temperature;
    QString specificHeatRatio;
};

// Fills the working inputs from the texts, in the order pipe, density, design flow, differential,
// viscosity, the expansion inputs and the throat. flowInputCode 1 takes the mass flow, any other
// value the volumetric flow. The throat is converted in the unknown-pressure-drop and unknown-flow
// analyses; the unknown-throat analysis keeps the ThroatID already in `inputs`.
//
// Pipe, density, design flow, differential, viscosity and throat are read as locale numbers at
// double precision (an empty design-flow or differential text reads as 0); a text that is no number
// raises kaw::RunTimeError (type mismatch), and the values converted before it keep their new
// values. The expansion inputs are read with TextToSingle (non-numbers give 0). Factors are the
// single-precision unit factors: 2 "inches" gives a PipeID of 1.9999999.
void ConvertSizerInputs(const SizerInputTexts& texts, int16_t flowInputCode, SizerAnalysis analysis,
                        SizerWorkingInputs& inputs);

// A double rounded to single precision, as the classic run-time converts it: beyond the range of
// Single it raises kaw::RunTimeError (overflow) instead of giving infinity.
float CheckedSingle(double value);

// --- Messages and texts -----------------------------------------------------------------------

inline constexpr const char* kSizerTitle = "ZID - Nozzle, Orifice, & Venturi Sizer";
inline constexpr const char* kSizerErrorTitle = "ZID - Error";
inline constexpr const char* kSizerWarningTitle = "ZID - Warning";
inline constexpr const char* kPipeSizeWarningTitle = "ZID Warning";
inline constexpr const char* kFatalErrorTitle = "ZID Fatal Error";

// The messages of one computation, in the order they are shown.
using SizerMessages = QList<platform::MessageRequest>;

// The trapped-error message (shell::ErrorNumberMessage) in an exclamation box titled with the
// sizer's title.
platform::MessageRequest ErrorNumberBox(int number, const QString& description);

}  // namespace kaw::calculators
