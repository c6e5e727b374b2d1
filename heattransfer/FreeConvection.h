#pragma once
// Free (natural) convection from plates, cylinders, spheres, a cone, vertical channels and
// gas-filled enclosures: the Nusselt number of eighteen published correlations, chosen by number,
// from the Grashof and Prandtl numbers. The caller forms Gr on the characteristic length L (ft)
// and the coefficient h = Nu k / (L · charLengthMultiplier) in Btu/hr·ft²·°F.
//
// Ra = Gr Pr. pi is the decimal 3.141593; the fractions of the forms (9/16, 4/9, 16/27, 1/3, ...)
// and the channel constants C are single-precision values, all other arithmetic double. The
// laminar form applies up to and including the switch value 1e9.
#include "heattransfer/EngineMessage.h"

#include <QString>

#include <optional>

namespace kaw::heattransfer {

// The correlation number of a correlation-list entry ("Vertical Plate/Cylinder, Constant
// Temperature", ...; exact text), or 0 when the text is no entry (nothing chosen: the run stops).
int FreeConvectionCorrelationNumber(const QString& entryText);

struct FreeConvectionResult {
    // The Nusselt number; empty when no formula applies (numbers 3, 11, 12 and any number that is
    // not a correlation) or when the arithmetic failed. The caller's Nusselt number then keeps its
    // value.
    std::optional<double> nusselt;
    // 1, or pi/2 for Nos. 6 and 7, whose correlations are written on the length (pi/2) L.
    double charLengthMultiplier = 1.0;
    // Nos. 8, 13 and 14: the angle (degrees) in the single precision in which they compute with
    // it; the calculator keeps it as its shared tube angle.
    std::optional<float> tubeAngle;
    // A pending range warning (composed only when asked for), or the fatal error: arithmetic that
    // would give nan or inf (a division by zero, a fractional power of a negative number) ends the
    // call with FatalCalculationText().
    EngineMessage message;
};

// correlation: the number of FreeConvectionCorrelationNumber. prandtl, grashof: dimensionless.
// geometryValue: No. 8 the cone's half vertex angle (degrees); Nos. 13 and 14 the plate's angle
// from the vertical (degrees); Nos. 9, 15, 16, 17 and 18 the channel or enclosure height H (ft);
// ignored by the others. charLength: L (ft), read by Nos. 9 and 15 to 18 for r = L/H.
// composeWarnings: false (the sweep) leaves the range warnings out.
//
//  1  vertical plate/cylinder, T_w constant (Churchill & Chu 1975, Int. J. Heat Mass Transfer 18, 1323):
//       Ra <= 1e9: 0.68 + 0.67 Ra^0.25 [1 + (0.492/Pr)^(9/16)]^(-4/9);  above: 0.15 Ra^(1/3) [1 + (0.492/Pr)^(9/16)]^(-16/27)
//  2  vertical plate/cylinder, q_w constant (Churchill & Chu 1975): 0.67 Ra^0.25 [1 + (0.437/Pr)^(9/16)]^(-4/9); above 1e9 as No. 1
//  4  hot plate facing up (VDI Heat Atlas, horizontal surfaces): F = 1 + (0.322/Pr)^(11/20);
//       the larger of 0.766 Ra^0.2 / F^(4/11) and 0.15 Ra^(1/3) / F^(20/33)
//  5  hot plate facing down (VDI Heat Atlas): 0.6 (Ra [1 + (0.492/Pr)^(9/16)]^(-16/9))^0.2 at every Ra
//  6  horizontal cylinder, on the half circumference (pi/2) D (the form of the calculator's
//       correlation reference text for Nos. 6 to 8): Ra' = Ra (pi/2)^3, G = [1 + (0.5/Pr)^(9/16)]^(-16/9);
//       Ra' <= 1e9: 0.36 pi + (Ra' G / 5)^0.25; above: (Ra' G / 300)^(1/3)
//  7  sphere, on (pi/2) D: as No. 6 with the laminar term pi (Nu_D = 2 at Ra = 0)
//  8  vertical cone, half vertex angle A: 0.71 (Gr Pr cos A)^0.25 / [1 + (0.352/Pr)^(9/16)]^(4/9)
//  9, 15, 16, 17  vertical channels (Churchill 1977, Letters in Heat and Mass Transfer 4, 193):
//       r = L/H, X = Ra r, Nu = C X / [1 + (4C/3)^1.5 (1 + (a/Pr)^(9/16))^(2/3) X^(9/8)]^(2/3);
//       parallel plates C = 1/24, a = 0.492 (T_w) and C = 1/12, a = 0.437 (q_w); inside a
//       cylinder C = 1/128, a = 0.492 (T_w) and C = 1/64, a = 0.437 (q_w). Warning when
//       E = C^(4/3) X lies outside 0.01 .. 1000.
// 10  gas between horizontal walls (Jakob 1949): 0.195 Gr^0.25 up to Gr = 400,000 (with a warning
//       below 10,000), 0.068 Gr^(1/3) above
// 13, 14  inclined plate, angle A from the vertical: Nos. 1 and 2 with Ra cos A in the forms; the
//       switch compares Ra itself
// 18  gas between vertical walls (Jakob 1949), r = L/H: 1 up to Gr = 2,000; 0.18 Gr^0.25 r^(1/9)
//       up to 20,000; 0.065 Gr^(1/3) r^(1/9) above; warning above Gr = 1.1e7
// 19  vertical plate/cylinder (Kreith, Principles of Heat Transfer): 0.548 Ra^0.25; above 1e9 0.1 Ra^(1/3)
// 20  horizontal cylinder (Kreith): 0.53 Ra^0.25; above 1e9 0.13 Ra^(1/3)
// 21  sphere (Kreith): 2 + 0.45 Ra^0.25 at every Ra
FreeConvectionResult FreeConvectionNusselt(int correlation, double prandtl, double grashof, double geometryValue,
                                           double charLength, bool composeWarnings);

// The Grashof number of the calculator's working units: Gr = g beta dT L^3 rho^2 / mu^2 with
// g = 32.174 ft/s^2 (times 3600^2 s^2/hr^2), beta in 1/R, the temperature difference dT (F) taken
// as given (the caller passes |T_wall - T_fluid|), L in ft, rho in lbm/ft^3 and mu in lbm/ft hr.
// Throws kaw::RunTimeError for mu = 0.
double FreeConvectionGrashof(double beta, double deltaT, double charLength, double density, double viscosity);

}  // namespace kaw::heattransfer
