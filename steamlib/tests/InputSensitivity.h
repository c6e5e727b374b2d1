#pragma once
// How a solved single-phase state answers to its inputs, for the tests that hold a state solved
// from an input pair against another: each input property's derivatives in density and
// temperature, and how far a solver leaves a solved input from the given one. Input codes of
// HYDROVAP: 1 pressure, 2 temperature, 3 enthalpy, 4 density, 5 specific volume, 6 entropy.
#include "steamlib/SteamState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kaw::steam {

struct InputGradient {
    double dRho, dT;
};

// d(input)/d rho and d(input)/dT at the state (rho, t) with Helmholtz set a.
inline InputGradient InputGradientAt(int code, double rho, double t, const HelmholtzSet& a) {
    const double r = rho;
    switch (std::abs(code)) {
        case 1: return {r * (2.0 * a.dAdRho + r * a.dAdRho2), r * r * a.dAdRhoT};
        case 2: return {0.0, 1.0};
        case 3: return {2.0 * a.dAdRho + r * a.dAdRho2 - t * a.dAdRhoT, r * a.dAdRhoT - t * a.dAdTemp2};
        case 4: return {1.0, 0.0};
        case 5: return {-1.0 / (r * r), 0.0};
        case 6: return {-a.dAdRhoT, -a.dAdTemp2};
        default: return {0.0, 0.0};
    }
}

// The largest difference from a given input (SI) that the pair's solver leaves: its tolerances
// (1e-8 relative with the floor 0.1 of its unit), and rounding for a given T, rho or v.
inline double InputSlackAt(int code, double p, double t, double h, double rho, double s) {
    switch (std::abs(code)) {
        case 1: return TolPres * std::max(p, 0.1);
        case 2: return 1e-13 * t;
        case 3: return TolEnth * std::max(std::fabs(h), 0.1);
        case 4: return 1e-13 * rho;
        case 5: return 1e-13 / rho;
        case 6: return TolEnt * std::max(std::fabs(s), 0.1);
        default: return 0.0;
    }
}

}  // namespace kaw::steam
