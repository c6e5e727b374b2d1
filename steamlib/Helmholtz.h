#pragma once
// Helmholtz free energy of water substance, Haar-Gallagher-Kell (1984), NBS/NRC Steam Tables:
//   A(rho, T) = A_base(rho, T) + A_residual(rho, T) + A_ideal(T)
// rho in g/cm3, T in K, A in kJ/kg; then P = rho^2 dA/drho in MPa. The equation is fitted from
// the triple point to 1273 K and up to about 1500 MPa; the library uses it within
// 273.15-1088.71 K and 0.00069-103.42 MPa. Every routine returns the value and its first and
// second derivatives in closed form.
#include "steamlib/SteamState.h"

namespace kaw::steam {

// The parts of the function that depend on the temperature alone, computed once for every
// evaluation at that temperature: tau = T0/T and its powers, b(T), B(T) and the ideal-gas
// function with their temperature derivatives, and the temperature factors of the Gaussian terms.
struct HelmholtzTemperature {
    double temp = 0.0;
    double invT = 0.0;     // 1/T
    double taup[7] = {};   // tau^0 .. tau^6
    double b = 0.0, dbdt = 0.0, dbdt2 = 0.0;
    double bb = 0.0, dbbdt = 0.0, dbbdt2 = 0.0;
    double ag = 0.0, dagdt = 0.0, dagdt2 = 0.0;
    // Polynomial residual term i: g tau^l and g times the first and second temperature
    // derivatives of tau^l.
    double resTau[36] = {}, resTauT[36] = {}, resTauTT[36] = {};
    // Gaussian term i: beta theta^2, 2 beta theta and (2 beta theta)^2 - 2 beta.
    double gaussTheta2[4] = {}, gaussEth[4] = {}, gaussEth2[4] = {};
};
HelmholtzTemperature TemperatureTerms(double temp);

// Base function (HGK eq. 2):
//   A_base = R T [-ln(1-y) - (beta-1)/(1-y) + (alpha+beta+1)/(2(1-y)^2) + 4y(B/b - gamma)
//                 - (alpha-beta+3)/2 + ln(rho R T/P0)],  y = rho b(T)/4.
// Requires 0 < y < 1.
void Abasefnc(double rho, double temp, HelmholtzSet& out);

// Residual function (HGK eq. 3): 36 polynomial terms in tau = T0/T and z = 1 - exp(-rho), and
// four Gaussian terms around (rho_i, T_i), each left out when its exponent reaches 25.
void Aresfnc(double rho, double temp, HelmholtzSet& out);

// Ideal-gas function (HGK eq. 4), t = T/100:
//   A_gas = -R T [1 + (C1/t + C2) ln t + sum_{i=3..18} C_i t^(i-6)].
// Independent of density; only AFunc, dAdTemp and dAdTemp2 are written.
void Agasfnc(double temp, double& a, double& dadt, double& dadt2);

// b(T) = 0.7478629 - 0.3540782 ln(T/T0) + 0.007159876 tau^3 - 0.003528426 tau^5 and derivatives.
void BaseDensityParameter(double temp, double& b, double& dbdt, double& dbdt2);
// B(T) = 1.1278334 - 0.5944001 tau - 5.010996 tau^2 + 0.63684256 tau^4 and derivatives.
void BaseVirialParameter(double temp, double& bb, double& dbbdt, double& dbbdt2);

// The total A and its derivative set at (rho, T).
void Atotfnc(double rho, double temp, HelmholtzSet& out);
// The same at the temperature of tt, to the last bit equal to Atotfnc(rho, tt.temp, out).
void Atotfnc(double rho, const HelmholtzTemperature& tt, HelmholtzSet& out);

// The pressure P = rho^2 dA/drho (MPa) and its slope dP/drho = rho (2 dA/drho + rho d2A/drho2) at
// fixed temperature, for the density iterations: the same operations as Atotfnc, so both values
// are to the last bit those of Atotfnc's set, without the temperature derivatives and the
// logarithms of the value of A.
struct PressureSlope {
    double p;
    double dpdrho;
};
PressureSlope PressureAndSlope(double rho, const HelmholtzTemperature& tt);

}  // namespace kaw::steam
