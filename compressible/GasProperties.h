#pragma once
// Gas-property correlations of the compressible solver: equations of state, the generalized
// enthalpy departure, the sonic speed, the fluid records' property curves and the internal
// forced-convection correlation. Plain functions of physical arguments in the working units
// (psia, deg R, Btu/lbm, Btu/lbm-R, ft/s, lbm/ft-s, Btu/hr-ft-F). A division by zero, an overflow
// or an invalid power throws kaw::RunTimeError.
#include <array>
#include <cstdint>

namespace kaw::compressible {

// A property curve of a fluid record: c0 + c1 T' + ... + c4 T'^4 up to `Order` (the highest power
// with a non-zero coefficient), coefficients already in working units, T' in the fluid's own
// temperature unit (see ConvertTemperatureFromRankine).
struct PropertyPolynomial {
    int16_t Order = 0;
    std::array<float, 5> c{};
};

// A fluid's enthalpy curves by pressure: curve n (0..CurveCount-1) is an enthalpy polynomial in
// T' (Btu/lbm) valid at Pressure[n] (psia, ascending).
struct EnthalpyTable {
    int16_t CurveCount = 0;
    std::array<int16_t, 10> Order{};
    std::array<float, 10> Pressure{};
    std::array<std::array<float, 5>, 10> c{};
};

// Temperature units of the fluid records' curves.
enum FluidTemperatureUnit : int16_t { kCelsius = 1, kFahrenheit = 2, kKelvin = 3, kRankine = 4 };

// T (deg R) in the unit of the code: 1 T/1.8 - 273.15, 2 T - 459.67, 3 T/1.8, 4 T; any other 0.
float ConvertTemperatureFromRankine(float rankine, int16_t unitCode);

// The polynomial at t (in the curve's own temperature unit).
float EvaluatePolynomial(const PropertyPolynomial& curve, float t);
// Enthalpy curve n of the table at t.
float EvaluateEnthalpyCurve(const EnthalpyTable& table, int n, float t);
// The upper curve g of the pair that brackets pressure p: the first curve whose pressure exceeds p,
// else the last; at least 1. With one curve, 0.
int EnthalpyTableCurve(const EnthalpyTable& table, float p);
// Enthalpy from the table at t and p: the single curve, or linear in pressure between curves g - 1
// and g (extrapolated below the lowest and above the highest pressure).
float TableCurveEnthalpy(const EnthalpyTable& table, int g, float t, float p);

// EquationOfStateCode and SonicSpeedModelCode of the compressible fluid records.
enum EquationOfStateCode : int16_t {
    kConstantZ = 2,
    kIdealGas = 3,
    kRedlichKwong = 5,
    kThreeParameter = 6,
    kSteamEquation = 8
};
inline constexpr int16_t kCalculatedSonicSpeed = 1;
// EnthalpyModelCode of the compressible fluid records.
enum EnthalpyModelCode : int16_t {
    kReferenceEnthalpyModel = 1,
    kGeneralizedEnthalpyModel = 2,
    kTableEnthalpyModel = 3,
    kSteamEnthalpyModel = 4
};

// Ideal-gas law with a compressibility factor, in working units:
//   rho = P / (R Z T) [lbm/ft3], with P in psia taken to lbf/ft2 by (1/12)^2 and R in Btu/lbm-R
//   taken to ft-lbf by 1/J.
double GasDensity(double pressure, double z, double temperature, double gasConstant);
// Its inverse, the pressure of a density: P = rho Z R T, in the same units.
double GasPressure(double density, double z, double temperature, double gasConstant);
// The compressibility factor that a density gives: Z = P / (rho R T), in the same units.
double CompressibilityFromDensity(double pressure, double density, double temperature, double gasConstant);

// Generalized second-virial compressibility factor (Pitzer correlation with Abbott's functions):
//   Z = 1 + (B0 + w B1) Pr / Tr,  B0 = 0.083 - 0.422 / Tr^1.6,  B1 = 0.139 - 0.172 / Tr^4.2
// Valid where the virial form holds, roughly Vr >= 2 (Tr above about 0.7 at low Pr; Pr up to
// about 1 near Tr 1.5). Smith, Van Ness & Abbott, Introduction to Chemical Engineering
// Thermodynamics, 5th ed. (1996), eq. 3.48-3.51 (M. M. Abbott, 1975).
// Example: Tr 1, Pr 1, w 0 gives 0.661.
// Tr and Pr are taken in double precision: the isentropic exponent differences Z over +-1 psi,
// which multiplies the rounding of a single-precision Pr (6e-8) by about P/2 psi, some 4e-6 in k
// at 800 psia, more than the local solutions' tolerance of 1e-6 on the Mach number.
double ThreeParameterZ(double reducedTemperature, double reducedPressure, float acentricFactor);
// The same Z with its temperature factor beta = -(T/rho)(d rho/dT)_P = 1 + (Tr/Z)(dZ/dTr) at constant
// Pr, from dB0/dTr = 0.675 / Tr^2.6 and dB1/dTr = 0.722 / Tr^5.2 (the same powers of Tr).
double ThreeParameterZ(double reducedTemperature, double reducedPressure, float acentricFactor, double& beta);

// Redlich-Kwong compressibility factor (Redlich & Kwong, Chem. Rev. 44 (1949) 233), the cubic
// written for the fixed-point solution in Z:
//   h = 0.08664 Pr / (Tr Z),   Z = 1/(1 - h) - (4.934 / Tr^1.5) h / (1 + h)
// solved from `guess` to a relative change below `tolerance` (1e-6 unless told): the vapour root,
// the cubic's largest, by Newton's steps on the cubic. Valid for gases above about half the
// critical density. Example: Tr 1.5, Pr 1 gives 0.90724.
// passes: the number of passes made (the caller compares it with its local iteration limit).
double RedlichKwongZ(double reducedTemperature, double reducedPressure, double guess, int32_t limit, int32_t& passes,
                     double tolerance = 1e-6);

// Whether the Redlich-Kwong cubic of a state has a gas root: above the critical temperature always
// (the supercritical fluid), below it only while the vapour branch lasts (its largest root lies
// above the cubic's turning points; past the branch's end, its spinodal, only a liquid's root is
// left, which RedlichKwongZ holds at the branch's end).
bool RedlichKwongGasRoot(double reducedTemperature, double reducedPressure);

// The real-gas factor (rho/P)(d P/d rho)_T of a Redlich-Kwong state, in closed form: with
// h = 0.08664 Pr/(Tr Z) (the covolume over the molar volume, proportional to the density at a given
// temperature) and a = 4.934/Tr^1.5 the cubic reads Z = 1/(1 - h) - a h/(1 + h), so that
//   (rho/P)(d P/d rho)_T = 1 + (h/Z) dZ/dh = 1 + (h/Z) (1/(1 - h)^2 - a/(1 + h)^2).
// z is the state's root. It is 1 for an ideal gas and falls to 0 at the end of the vapour branch
// (the spinodal). Example: Tr 1.109, Pr 1.143 (Z 0.648260) gives 0.592305.
double RedlichKwongPressureFactor(double reducedTemperature, double reducedPressure, double z);
// The same factor as the central difference of the density over Pr +- step at the state's
// temperature, (1/Z) 2 step / ((Pr + step)/Z+ - (Pr - step)/Z-) (the density goes as Pr/Z), the
// roots Z+- by Newton's steps on the cubic from the state's root z moved along its slope
// dZ/dPr = (Z/Pr)(1 - 1/F), F the closed form above, to rounding. The states at
// Pr + step must have a gas root (RedlichKwongGasRoot).
double RedlichKwongDifferencedFactor(double reducedTemperature, double reducedPressure, double step, double z);
// Its temperature factor beta = -(T/rho)(d rho/dT)_P in closed form: a = 4.934/Tr^1.5 falls as
// T^-1.5 at a given density, so that with dZ/da = -h/(1 + h)
//   beta = (1 + 1.5 a h/((1 + h) Z)) / ((rho/P)(d P/d rho)_T).
// 1 for an ideal gas. Example: Tr 1.109, Pr 1.143 gives 3.6865.
double RedlichKwongTemperatureFactor(double reducedTemperature, double reducedPressure, double z);

// Enthalpy departure H - H(ideal gas) of the generalized second-virial correlation, Btu/lbm:
//   (H - H_ig) / (R Tc) = Pr [ (B0 - Tr dB0/dTr) + w (B1 - Tr dB1/dTr) ]
//   dB0/dTr = 0.675 / Tr^2.6,   dB1/dTr = 0.722 / Tr^5.2
// (Smith, Van Ness & Abbott, eq. 6.87); the same range as ThreeParameterZ.
double GeneralizedEnthalpyDeparture(double temperature, double pressure, float criticalTemperature,
                                    float criticalPressure, float gasConstant, float acentricFactor);

// Sonic speed of a real gas from its isentropic exponent: a = sqrt(|k Z R T gc J|) [ft/s].
double CalculatedSonicSpeed(double temperature, double k, double z, double gasConstant);

// Internal forced-convection coefficient of turbulent pipe flow (Dittus & Boelter, Univ. Calif.
// Publ. Eng. 2 (1930) 443; form of McAdams):
//   h = 0.023 Re^0.8 Pr^n k / D  [Btu/hr-ft2-F]
// n 0.4 when the fluid is heated, 0.3 when it is cooled. Valid Re >= 1e4, 0.7 <= Pr <= 160,
// L/D >= 10. conductivity in Btu/hr-ft-F, diameter in ft.
float DittusBoelterCoefficient(double reynolds, double prandtl, double exponent, double conductivity, double diameter);

}  // namespace kaw::compressible
