#pragma once
// The Reynolds number of a circular or a non-circular conduit, from the inputs of the Reynolds
// number calculator as the user typed them: a box text and the unit chosen beside it for each of
// the geometry, flow and fluid-property rows.
//
//   Re = D V / nu = 4 mdot / (pi D mu) = G D / mu          (circular pipe, diameter D)
//   Re = Dh V / nu = mdot Dh / (A mu) = G Dh / mu,  Dh = 4 A / P   (any conduit)
//
// with V the mean velocity, mdot the mass flow, G = mdot / A the mass flux, nu = mu / rho the
// kinematic and mu the dynamic viscosity, rho the density, A the flow area and P the wetted
// perimeter. Values are converted to feet, seconds and pounds-mass by the unit factors of the
// program's families (units/ConversionFactors.h) and held in single precision; each formula is
// evaluated in double precision and rounded to single precision when its quantity is stored.
// The circle constant is 3.141593. The circular result stays a single-precision number; the
// non-circular one is rounded to a 32-bit integer, halves to the even neighbour.
//
// Nothing here shows a window: a computation returns the text for the result box, or the message
// the window shows instead (the unit factors themselves warn about a unit name they do not know
// and go on with the factor 1).
#include "platform/MessageBox.h"

#include <QString>

#include <array>
#include <optional>

namespace kaw::calculators {

enum class ConduitMode { Cylinder, NonCylinder };

// One input row: the box text exactly as typed and the unit selected beside it. A row counts as
// filled when its text has at least one character; blank or unreadable text reads as 0.
struct ReynoldsEntry {
    QString text;
    QString unit;
};

// Row indexes of the three input groups.
enum GeometryRow { kRadius = 0, kDiameter = 1, kWettedPerimeter = 2, kFlowArea = 3 };
enum FlowRow { kVelocity = 0, kVolumetricFlow = 1, kMassFlow = 2, kMassFlux = 3 };
enum PropertyRow { kKinematicViscosity = 0, kDynamicViscosity = 1, kDensity = 2 };

struct ReynoldsInputs {
    // Radius, diameter (the hydraulic diameter in non-cylinder mode), wetted perimeter, flow area.
    std::array<ReynoldsEntry, 4> geometry;
    // Velocity, volumetric flow rate, mass flow rate, mass flux.
    std::array<ReynoldsEntry, 4> flow;
    // Kinematic viscosity, dynamic viscosity, density.
    std::array<ReynoldsEntry, 3> properties;
    // The result in "0.0000E+00" rather than "#,###".
    bool scientific = false;
};

// A message box the window shows, after the system beep, in place of a result.
struct ReynoldsMessage {
    QString text;
    QString title;
    platform::Icon icon = platform::Icon::None;
};

struct ReynoldsOutcome {
    QString result;                          // the text of the result box; empty with a message
    double reynolds = 0.0;                   // the number as held (single precision or integer)
    std::optional<ReynoldsMessage> message;  // set when the calculation stopped
    bool ok() const { return !message.has_value(); }
};

// Circular pipe: the first filled geometry row gives D (radius, diameter, wetted perimeter P = pi D
// or flow area A = pi D^2 / 4); the first filled flow row gives V (a volumetric flow through A),
// mdot or G; then nu, or mu and rho.
ReynoldsOutcome CalculateCylinderReynolds(const ReynoldsInputs& inputs);

// Any conduit by its hydraulic diameter: rows 1 to 3 give Dh, P and A (two of them, or Dh alone);
// the missing one follows from Dh = 4 A / P; the flow and the properties as for the circular pipe.
ReynoldsOutcome CalculateNonCylinderReynolds(const ReynoldsInputs& inputs);

ReynoldsOutcome CalculateReynolds(ConduitMode mode, const ReynoldsInputs& inputs);

// The run-time failures' texts: a non-zero quantity over zero, and every other failure (zero over
// zero, the root of a negative area). A number beyond single precision, typed or computed, or a
// non-circular result beyond the 32-bit range gives "Error Number  6 Overflow" (shell
// ErrorNumberMessage) instead, in the same box.
inline constexpr const char* kDivideByZeroText = "Divide by zero error. Cannot process.";
QString GeneralFailureText();

}  // namespace kaw::calculators
