#pragma once
// Film condensation of a pure saturated or superheated vapour on a wall at constant temperature:
// the Nusselt number and the film Reynolds number of four correlation families, for the
// condensation calculator. Working units: temperatures °F, lengths ft, densities lbm/ft³,
// viscosity lbm/ft·hr, conductivity Btu/hr·ft·°F, specific heat Btu/lbm·°F, latent heat Btu/lbm,
// coefficients Btu/hr·ft²·°F. The caller forms the coefficient as h = k·Nu/L (or D).
#include "heattransfer/EngineMessage.h"

#include <QString>

#include <optional>

namespace kaw::heattransfer {

// Correlation numbers and the length each is based on.
enum CondensationCorrelation : int {
    kVerticalSurface = 1,  // vertical tube (inside) or plate; L = tube or plate length
    kHorizontalTube = 2,   // single horizontal or inclined tube; D = tube outside diameter
    kSmallTubeBundle = 3,  // vertical row of N < 10 horizontal tubes; D
    kLargeTubeBundle = 4,  // vertical row of N >= 10 horizontal tubes; D
};

// The number of a correlation-list title ("Vertical Plate Condensing, Wall Temp Constant", ...;
// exact text), or 0 when the title is none of them.
int CondensationCorrelationNumber(const QString& title);

// The working values the engine reads. An empty value (not entered) makes the calculation fail
// with the fatal error, as any other arithmetic failure does.
struct CondensationInputs {
    std::optional<double> conductivity;           // k, liquid, Btu/hr·ft·°F
    std::optional<double> vaporSpecificHeat;      // cp_v, Btu/lbm·°F
    std::optional<double> viscosity;              // mu, liquid, lbm/ft·hr
    std::optional<double> superheat;              // vapour superheat T_v - T_sat, °F difference
    std::optional<double> wallTemperature;        // T_w, °F
    std::optional<double> length;                 // L (correlation 1) or D (2 to 4), ft
    std::optional<double> latentHeat;             // h_fg, Btu/lbm
    std::optional<double> vaporDensity;           // rho_v, lbm/ft³
    std::optional<double> saturationTemperature;  // T_sat, °F
    std::optional<double> liquidDensity;          // rho_l, lbm/ft³
    int tubeCount = 0;                            // N, tubes in the vertical row (3 and 4)
};

// One point of the engine.
struct CondensationPoint {
    double nusselt = 0;   // on L (1) or D (2 to 4)
    double reynolds = 0;  // film Reynolds number 4·Gamma/mu
    int passes = 0;       // passes of the iteration on h (0 for a given Reynolds number)
    // Range warning (given Re, correlations 2 to 4), non-convergence notice, or the fatal error.
    EngineMessage message;
};

// The engine. reynolds > 0 (any value but 0) is taken as the film Reynolds number and returned
// unchanged; reynolds == 0 finds the film Reynolds number of the point by iterating on h (start
// 1000 Btu/hr·ft²·°F, stop when |h_old - h_new| < 0.1, at most 100 passes; after the 100th the
// notice "... did not converge after 100 iterations." with the last pass's values).
// tubeAngleDegrees: angle of the tube to the horizontal (correlation 2 only; the bundles compute
// with 0). prandtl: the liquid Prandtl number (turbulent branch of correlation 1 only).
// composeWarnings false (the sweep) leaves the range warning out.
//
// Film group C = [rho_l (rho_l - rho_v) g / (mu/3600)^2]^(1/3) in 1/ft, g = 32.174 ft/s²
// (correlation 2: g cos A). Nusselt numbers from a film Reynolds number Re:
//   1, Re < 30:          Nu = 1.47 C L Re^(-1/3)            wave-free laminar (Nusselt 1916)
//   1, 30 <= Re < 1600:  Nu = C L Re / (1.08 Re^1.22 - 5.2)  wavy laminar (Kutateladze 1963)
//   1, Re >= 1600:       Nu = C L Re / (8750 + 58 Pr^-0.5 (Re^0.75 - 253))  turbulent (Labuntsov 1957)
//   2:                   Nu_o = 1.51 C D Re^(-1/3)          laminar film on a horizontal tube (Nusselt 1916)
//   3:                   Nu = Nu_o N^(-1/6)                  small bundle (Kern 1958)
//   4:                   Nu = 1.24 Nu_o N^(-1/4)             large bundle (Nusselt's N^-1/4 row rule, times 1.24)
// Film Reynolds number from h: Re = 4 Gamma / mu, Gamma = h (T_sat - T_w) L / h_fg' (1) or
// h (T_sat - T_w) pi D / h_fg' (2 to 4), with h_fg' = h_fg + cp_v (T_v - T_sat).
// The three vertical-surface forms are the mean coefficients in Reynolds-number form of Incropera
// and DeWitt, Fundamentals of Heat and Mass Transfer (film condensation on a vertical plate); the
// wave-free form is Nusselt's 0.943 solution and the horizontal-tube form his 0.725 solution,
// each rewritten with Re (within 0.3 % of the closed forms).
CondensationPoint SolveCondensation(int correlation, const CondensationInputs& inputs, double tubeAngleDegrees,
                                    double prandtl, double reynolds, bool composeWarnings);

// The calculator's status argument: on entry ShowWarnings (the user's point) or Silent (the
// sweep); Error after a failed calculation, which the caller tests after every call.
enum class CondensationStatus { ShowWarnings, Silent, Error };

// The calculation's call: runs SolveCondensation and shows its message through the message seam
// (a warning only with ShowWarnings; the non-convergence notice and the fatal error always); on a
// failure sets status to Error. nusselt and reynolds receive the point's values (reynolds in: 0 to
// iterate, else the given film Reynolds number). The bundles set tubeAngle (the calculator's
// shared tube angle, degrees) to 0. The fatal message names the wall temperature when it is below
// 32 °F.
void ComputeCondensationNusselt(CondensationStatus& status, int correlation, double& nusselt, double prandtl,
                                double& reynolds, const CondensationInputs& inputs, float& tubeAngle);

}  // namespace kaw::heattransfer
