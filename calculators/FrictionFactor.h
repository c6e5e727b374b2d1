#pragma once
// The Darcy friction factor of the friction factor calculator, from its inputs as the user typed
// them: the Reynolds number, the roughness (absolute with its unit, or relative) and the inside
// diameter with its unit.
//
// Rough pipe:
//   Re < 0.001                f = 1 (a creeping flow the laws below do not cover)
//   Re < 2300                 f = 64 / Re (laminar)
//   2300 <= Re < 4000         the straight line in Re from 64/2300 at 2300 to the Colebrook
//                             factor at 4000, taken at Re rounded to a whole number
//   Re >= 4000                Colebrook-White, 1/sqrt(f) = 1.14 - 2 log10(eD + 9.35/(Re sqrt f)),
//                             iterated from the Swamee-Jain start (pipe/FrictionCorrelations.h)
// Smooth pipe: Blasius, f = 0.3164 Re^-0.25, for every positive Re.
//
// Values are held in single precision, as the calculator shows them ("0.0000"). Nothing here shows
// a window: a calculation returns the result text, or the message the window shows in its place.
// Arithmetic failures (overflow, division by zero, the logarithm of a value not above 0) never
// reach the result: they become the "Check for valid input parameters." message. A typed number
// beyond single precision is not read as zero: it gives "Error Number  6 Overflow", once.
#include "platform/MessageBox.h"

#include <QString>

#include <optional>

namespace kaw::calculators {

enum class PipeModel { Rough, Smooth };
enum class RoughnessInput { Explicit, Relative };

// The calculator's inputs: box texts exactly as typed and the units chosen beside them.
struct FrictionInputs {
    QString reynolds;
    QString roughness;  // the absolute roughness eps (explicit) or eps/D (relative)
    QString diameter;   // read in explicit mode only
    QString roughnessUnit;
    QString diameterUnit;
    PipeModel model = PipeModel::Rough;
    RoughnessInput roughnessInput = RoughnessInput::Explicit;
};

// A message box shown in place of a result (after the system beep when beep is set).
struct FrictionMessage {
    QString text;
    QString title;
    platform::Icon icon = platform::Icon::None;
    bool beep = false;
};

struct FrictionOutcome {
    QString result;  // the friction factor in "0.0000"; empty with a message
    float factor = 0;
    int passes = 0;  // passes of the Colebrook iteration, 0 when none ran
    std::optional<FrictionMessage> message;
    bool ok() const { return !message.has_value(); }
};

// The calculation of the chosen model; messages are titled GLOBAL.MessageTitle (the unit-name
// message "Error").
FrictionOutcome CalculateFrictionFactor(const FrictionInputs& inputs);
FrictionOutcome CalculateSmoothPipeFriction(const FrictionInputs& inputs);
FrictionOutcome CalculateRoughPipeFriction(const FrictionInputs& inputs);

// The Reynolds number as the calculator reads its box: line ends and commas become blanks, then
// TextToSingle (so "100,000" reads as 100).
float ReadReynoldsText(const QString& text);

// Multiplier from a length unit of the calculator's lists to feet ("inches", "feet", "mm", "cm",
// "meters", compared without regard to case); nullopt for any other name.
std::optional<float> LengthUnitToFeet(const QString& unit);

// eps/D of explicit inputs in single precision: divided as typed when the two unit names are the
// same, else each converted to feet first. nullopt names an unknown unit (unknownUnit is set to
// it, the roughness unit looked up first). A zero diameter or an overflow raises RunTimeError.
std::optional<float> ExplicitRelativeRoughness(float roughness, const QString& roughnessUnit, float diameter,
                                               const QString& diameterUnit, QString* unknownUnit = nullptr);

// The box of an unknown unit name, titled "Error".
FrictionMessage UnknownUnitMessage(const QString& unit);

// One point of a Moody curve: the Colebrook factor of the calculator's form at Re and eD, without
// the laminar and transition branches. notConverged: more than 20 passes were needed. arithmetic:
// the iteration failed (Re = 0, for example); the factor is then 0.
struct CurveFactor {
    float factor = 0;
    bool notConverged = false;
    bool arithmetic = false;
    bool ok() const { return !notConverged && !arithmetic; }
};
CurveFactor CurveFrictionFactor(float reynolds, float relativeRoughness);

// The texts of the two failure boxes of the Colebrook iteration.
QString NotConvergedText();
QString CheckInputsText();

}  // namespace kaw::calculators
