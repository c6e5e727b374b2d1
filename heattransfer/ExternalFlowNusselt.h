#pragma once
// Mean Nusselt numbers of external forced convection: flat plates, cylinders in cross flow (also
// inclined to the flow) and spheres. The external-flow window calls ExternalFlowNusselt once for
// the user's point (showWarnings true) and once for each of its 100 sweep points (false), and
// forms every coefficient as HeatTransferCoefficient(Nu, k, CharLengthValue, lengthScaleFactor).
#include "heattransfer/ForcedConvectionResult.h"

namespace kaw::heattransfer {

// The correlation numbers; the window maps its list texts onto them.
enum ExternalFlowCorrelation {
    kPlateWallTemperatureGnielinski = 1,  // "Flat Plate T|wall = const (Gnielinski)", Re on the plate length
    kPlateWallHeatFlux = 2,               // "Flat Plate with Wall Heat Flux Constant", plate length
    kCylinderCrossflow = 3,               // "(Inclined) Wire, Cylinder, Tube in Crossflow", Nu on pi d/2
    kSphere = 4,                          // "Sphere", diameter
    kCylinderWhitaker = 5,                // "Cylinder in Crossflow (Whitaker)", diameter
    kSphereWaterOils = 6,                 // "Sphere: Water/Oils (and air)", diameter
    kSphereWhitaker = 7,                  // "Sphere in Crossflow (Whitaker)", diameter
    kPlateWallTemperatureKreith = 8,      // "Flat Plate T|wall = const", plate length
};

// The length factor of the cylinder correlation: pi taken as 3.141593, halved.
inline constexpr double kCylinderLengthScaleFactor = 3.141593 / 2;

// One point of an external-flow correlation.
//  showWarnings       true: compose the point's warning (at most one, the last that fired) into
//                     the result's message; false: never (the sweep).
//  correlationNumber  1 to 8 (ExternalFlowCorrelation); any other number computes nothing.
//  prandtl            Prandtl number at the bulk temperature.
//  reynolds           Reynolds number on the length as entered (plate length, or cylinder or
//                     sphere diameter).
//  flowAngle          degrees between the cylinder axis and the flow, 20 to 90 (90: flow across the
//                     axis); read by correlation 3 only.
//  fluid              bulk and wall temperatures (deg F), bulk and wall viscosities (lbm/(ft hr)),
//                     wall Prandtl number and phase.
// Correlations 1 to 4 multiply by the property-ratio correction C: (Pr/Pr_wall)^0.25 for a liquid,
// (T_bulk/T_wall)^0.12 (deg R) for a gas. Out-of-range Reynolds and Prandtl numbers are used as
// given; only the warning tells.
ForcedConvectionResult ExternalFlowNusselt(bool showWarnings, int correlationNumber, double prandtl, double reynolds,
                                          double flowAngle, const FluidWallValues& fluid);

// Flat-plate building blocks (Gnielinski, VDI Heat Atlas, section G4), Re on the plate length:
//   laminar  Nu = 0.664 Re^0.5 Pr^(1/3)                                  (Pohlhausen)
//   turbulent Nu = 0.037 Re^0.8 Pr / (1 + 2.443 Re^-0.1 (Pr^(2/3) - 1))  (Petukhov form)
//   blend    Nu = (Nu_lam^2 + Nu_turb^2)^0.5, for 10 < Re < 1E+07, 0.6 < Pr < 2000.
// The exponents 1/3 and 2/3 are single-precision quotients. Throw kaw::RunTimeError on a
// non-positive Reynolds number's division by zero or a negative base.
double PlateLaminarNusselt(double reynolds, double prandtl);
double PlateTurbulentNusselt(double reynolds, double prandtl);
double PlateBlendedNusselt(double reynolds, double prandtl);

// Flow-angle factor of a cylinder inclined to the flow, linear between the tabulated angles
// 20, 30, ..., 80 deg (0.50, 0.63, 0.75, 0.86, 0.95, 0.99, 1.00), 1 above 80 deg.
double InclinedCylinderFactor(double flowAngle);

}  // namespace kaw::heattransfer
