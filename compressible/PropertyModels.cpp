// Fluid property models of the solver: a property is always asked for a pipe, whose branch
// selects the fluid (single-fluid properties) or the fractions of the project fluids (mixture
// sums). The correlations themselves are in GasProperties.h, steam comes from the library.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

namespace {

// The relative step at which Redlich-Kwong's Newton steps on its cubic end: its root to rounding.
constexpr double kRedlichKwongRootTolerance = 1e-14;
// V/b = Z/B of Redlich-Kwong at its critical point, (1/3)/0.08664, at or below which no state
// below the critical temperature is a vapour (IsGasState).
constexpr double kVapourVolumeRatio = 3.8473;

}  // namespace

int CompressibleSolver::PipeFluid(int pipe) const { return s_.BranchFluid(std::abs(s_.PipeBranch(pipe))); }

const fluids::CompressibleFluidRecord& CompressibleSolver::FluidRecord(int fluid) const {
    if (fluid < 1 || fluid > static_cast<int>(fluids_.size())) throw RunTimeError::SubscriptOutOfRange();
    return fluids_[static_cast<size_t>(fluid - 1)];
}

float CompressibleSolver::PipeGasConstant(int pipe) const { return s_.FluidGasConstant(PipeFluid(pipe)); }

double CompressibleSolver::CompressibilityFactor(int pipe, int fluid, double pressure, double temperature,
                                                 double& zGuess) {
    if (zGuess == 0) zGuess = 1;
    const int f = fluid < 1 ? PipeFluid(pipe) : fluid;
    return EquationOfStateZ(f, pressure, temperature, zGuess);
}

double CompressibleSolver::EquationOfStateZ(int fluid, double pressure, double temperature, double zGuess) {
    ++stateEvaluations_;
    const fluids::CompressibleFluidRecord& record = FluidRecord(fluid);
    switch (record.EquationOfState) {
    case kConstantZ: return record.Z;
    case kIdealGas: return 1.0;
    case kThreeParameter:
        return ThreeParameterZ(Div(temperature, double(s_.FluidCriticalTemperature(fluid))),
                               Div(pressure, double(s_.FluidCriticalPressure(fluid))), record.AcentricFactor);
    case kRedlichKwong: {
        int32_t passes = 0;
        const double z = RedlichKwongZ(Div(temperature, double(s_.FluidCriticalTemperature(fluid))),
                                       Div(pressure, double(s_.FluidCriticalPressure(fluid))), zGuess,
                                       LocalIterationLimit(), passes);
        if (passes > LocalIterationLimit()) Status() = kStatusLocalLoopFailed;
        return z;
    }
    case kSteamEquation: {
        const double density = SteamPropertyAtPressureTemperature(kSteamDensity, pressure, temperature);
        return CompressibilityFromDensity(pressure, density, temperature, s_.FluidGasConstant(fluid));
    }
    default: return 0;
    }
}

bool CompressibleSolver::IsGasState(int pipe, double pressure, double temperature, double z) const {
    if (!(temperature > 0) || !(z > 0)) return false;
    const int fluid = PipeFluid(pipe);
    if (s_.FluidIsSteam(fluid) != kFalse) return true;
    const double tr = temperature / double(s_.FluidCriticalTemperature(fluid));
    const double pr = pressure / double(s_.FluidCriticalPressure(fluid));
    const int16_t model = FluidRecord(fluid).EquationOfState;
    const double psi = 1.0 / double(s_.FluidCriticalPressure(fluid));
    if (model == kThreeParameter) {
        // A gas expands as it is heated at constant pressure: beta = -(T/rho)(d rho/dT)_P > 0. The
        // virial form's B = B0 + w B1 falls with the temperature where w < 0 and Tr is low
        // (dB/dTr < 0 below Tr = (-0.722 w/0.675)^(1/2.6), 0.36 for w = -0.067), and where
        // Pr (-dB/dTr) reaches 1 its density rises with the temperature: the form has left every
        // gas, whatever its Z (33 at 9.8 R and 101 psia for Tc 64.5 R, w -0.067, a Z that rose as
        // the gas cooled), and the march's singular point there is no choke (it came at Mach 0.08,
        // and a heat flux's flow search closed on it, "choked" at 30 % of the flow). Both hold 1 psi
        // above the state as well, where the isentropic exponent takes its density difference.
        double beta = 1;
        return ThreeParameterZ(tr, pr + psi, FluidRecord(fluid).AcentricFactor, beta) > 0 && beta > 0;
    }
    if (tr >= 1) return true;
    if (model != kRedlichKwong) return true;
    // The isentropic exponent is the density's difference over +-1 psi: a state within 1 psi of the
    // branch's end (its spinodal) has no vapour 1 psi above it, and no gas's exponent. CO2 cooled
    // towards -54.6 F at 378 psia (its spinodal 377.8 psia at the ambient) came within 0.05 psi of
    // the end and passed, where the difference had spanned no vapour from 300 ft along.
    return RedlichKwongGasRoot(tr, pr) && RedlichKwongGasRoot(tr, pr + psi) &&
           z > kVapourVolumeRatio * 0.08664 * pr / tr;
}

CompressibleSolver::NoGasState CompressibleSolver::NoGasStateOf(int pipe) const {
    const int16_t model = FluidRecord(PipeFluid(pipe)).EquationOfState;
    return NoGasState(model == kIdealGas || model == kConstantZ);
}

void CompressibleSolver::RequireGasState(int pipe, const SegmentState& g) const {
    if (!IsGasState(pipe, g.P2, g.T2, g.Z2)) throw NoGasStateOf(pipe);
}

double CompressibleSolver::FluidDensity(int pipe, double pressure, double temperature, double zGuess) {
    const int fluid = PipeFluid(pipe);
    if (s_.FluidIsSteam(fluid) != kFalse) {
        ++stateEvaluations_;  // the steam library's equation of state
        return SteamPropertyAtPressureTemperature(kSteamDensity, pressure, temperature);
    }
    double guess = zGuess;
    const double z = CompressibilityFactor(pipe, 0, pressure, temperature, guess);
    return GasDensity(pressure, z, temperature, s_.FluidGasConstant(fluid));
}

double CompressibleSolver::MixtureSonicSpeed(int pipe, double temperature, double pressure, double z, double k,
                                             double gasConstant) {
    return MixtureSum(pipe, pressure, [&](int i, double p) {
        if (s_.FluidIsSteam(i) != kFalse) return SteamPropertyAtPressureTemperature(kSteamSoundSpeed, p, temperature);
        if (FluidRecord(i).SonicSpeedModel == kCalculatedSonicSpeed)
            return CalculatedSonicSpeed(temperature, k, z, gasConstant);
        return double(
            EvaluatePolynomial(s_.FluidSonicSpeedPoly(i),
                               ConvertTemperatureFromRankine(ToSingle(temperature), s_.FluidTemperatureUnitCode(i))));
    });
}

float CompressibleSolver::FluidSpecificHeat(int fluid, float temperature, double pressure) {
    const float t = ConvertTemperatureFromRankine(temperature, s_.FluidTemperatureUnitCode(fluid));
    if (s_.FluidIsSteam(fluid) != kFalse) return ToSingle(SteamPropertyAtPressureTemperature(kSteamCp, pressure, t));
    return EvaluatePolynomial(s_.FluidSpecificHeatPoly(fluid), t);
}

float CompressibleSolver::MixtureSpecificHeat(int pipe, double temperature, double pressure) {
    return ToSingle(MixtureSum(
        pipe, pressure, [&](int i, double p) { return double(FluidSpecificHeat(i, ToSingle(temperature), p)); }));
}

// A transport property of each fluid: the steam library's (times the factor to working units)
// or the fluid's curve, both at the temperature in the fluid's own unit.
double CompressibleSolver::FluidTransportProperty(int fluid, float temperature, double pressure, int16_t steamOutput,
                                                  double steamFactor, const Array1<PropertyPolynomial>& curves) {
    const float t = ConvertTemperatureFromRankine(temperature, s_.FluidTemperatureUnitCode(fluid));
    if (s_.FluidIsSteam(fluid) != kFalse)
        return SteamPropertyAtPressureTemperature(static_cast<SteamOutput>(steamOutput), pressure, t) * steamFactor;
    return EvaluatePolynomial(curves(fluid), t);
}

float CompressibleSolver::MixtureViscosity(int pipe, float temperature, double pressure) {
    // The library's viscosity is in lbf-s/ft2.
    return ToSingle(MixtureSum(pipe, pressure, [&](int i, double p) {
        return FluidTransportProperty(i, temperature, p, kSteamViscosity, kGc, s_.FluidViscosityPoly);
    }));
}

float CompressibleSolver::MixtureConductivity(int pipe, float temperature, double pressure) {
    return ToSingle(MixtureSum(pipe, pressure, [&](int i, double p) {
        return FluidTransportProperty(i, temperature, p, kSteamConductivity, 1.0, s_.FluidConductivityPoly);
    }));
}

// Isentropic exponent of a real gas: the ratio of specific heats times the real-gas factor
// (rho/P)/(d rho/dP)_T, held within 1.0001..3 (HeldExponent); water's only at 1.0001.
//
// Water's is that product in the library's own closed form, rho c^2/(gc P) = c^2/(Z R T gc J)
// with its sound speed c and density at the state (c^2 = (cp/cv)(dP/drho)_T). The product of
// cp/cv and a central difference of the density over +-1 psi took its two outer states across
// the saturation line within 1 psi of it: compressed water 1 psi above its saturation pressure
// (122.6 F at 2.85 psia) took the vapour's density at P - 1 for the difference, an exponent of
// 0.7 for some 600, and the library, its solve started from that vapour, then refused the
// liquid's cp at the state itself; superheated steam below 1 psia had no state at P - 1 at all.
double CompressibleSolver::IsentropicExponent(int pipe, float temperature, double pressure, float& cp, double z) {
    const int fluid = PipeFluid(pipe);
    if (s_.FluidIsSteam(fluid) != kFalse) {
        const double density = SteamPropertyAtPressureTemperature(kSteamDensity, pressure, temperature);
        const double c = SteamPropertyAtPressureTemperature(kSteamSoundSpeed, pressure, temperature);
        return WaterExponent(pressure, density, c, temperature, s_.FluidGasConstant(fluid));
    }
    const double gamma = Div(double(cp), double(cp) - s_.FluidGasConstant(fluid));
    const double k = gamma * ExponentFactor(pipe, pressure, temperature, z > 0 ? z : 1.0);
    return HeldExponent(k);
}

// Kept above 3, not held there as a gas's is: k P/rho is its sonic speed squared, and the marches
// take k P M^2 for rho V^2. A compressed liquid's k is some 4 near its critical point (3205 psia at
// 700 F, IAPWS-97) and hundreds below it; held at 3, the friction's drop came out at some three
// quarters of its value and the flow of such a pipe 21 to 35 % high against IF-97's march.
double CompressibleSolver::WaterExponent(double pressure, double density, double soundSpeed, double temperature,
                                         double gasConstant) {
    const double z = CompressibilityFromDensity(pressure, density, temperature, gasConstant);
    return std::max(Div(soundSpeed * soundSpeed, z * gasConstant * temperature * kGcJ), 1.0001);
}

// Held at 1.0001 or more: below 1.0001, not only below 1. Between 1 and 1.0001 k was left as it
// was, so that it jumped from 1.0001 to 1 as gamma times the factor rose through 1: a dense gas whose
// state sat there (propane-like, three-parameter Z, near its choke) found no fixed point, and its
// stagnation-temperature solutions swung between the two sides for good (code 301).
double CompressibleSolver::HeldExponent(double k) {
    if (k < 1.0001) k = 1.0001;
    if (k > 3) k = 3;
    return k;
}

// (rho/P)(d P/d rho) at constant T; 1 when it cannot be formed. A gas whose density is
// proportional to its pressure (ideal, or a constant Z) has exactly 1. The three-parameter form is
// linear in the pressure, Z = 1 + b P (b = (B0 + w B1)/(Tr Pc)), so that d rho/dP =
// (Z - b P)/(Z^2 R T) = 1/(Z^2 R T) and the factor is Z itself. Redlich-Kwong's is its closed form
// at the cubic's root (RedlichKwongPressureFactor; the isentropic exponent takes the difference over
// +-1 psi, ExponentFactor): a central difference over +-1 psi took three
// roots of the cubic per k, a third of a Redlich-Kwong run near the choke, and Z stopped at a
// relative change of 1e-6 (the solver's iteration) would leave a noise that jumps with its passes
// (4e-5 in k at 600 psia, enough for a local solution to swing between the two sides of it), so
// the root is taken to 1e-14. Water's is the library's own at the state, (cv/cp) rho c^2/(gc P)
// with (dP/drho)_T = (cv/cp) c^2 (as its isentropic exponent is taken, IsentropicExponent): a
// central difference of its density over +-1 psi took its outer states across the saturation line
// within 1 psi of it, the liquid's density at P + 1 for a vapour's at 2.12 psia and 140 F (its line
// at 2.89 psia), a factor of 1e-4 and an isothermal limit at Mach 0.008, below the pipe's own Mach
// 0.02 at its inlet, whose Mach steps to that limit fell past the library's range; and below 1.1
// psia it had no state at P - 1 at all.
double CompressibleSolver::RealGasExponentFactor(int pipe, double pressure, double temperature, double zGuess) {
    try {
        int fluid = 0;
        int16_t state = 0;
        if (!DifferencedFluid(pipe, fluid, state)) return 1.0;
        if (state == kThreeParameter) return EquationOfStateZ(fluid, pressure, temperature, 1.0);
        if (state == kRedlichKwong) {
            double tr = 0, pr = 0;
            const double z = RedlichKwongRoot(fluid, pressure, temperature, tr, pr, zGuess);
            return RedlichKwongPressureFactor(tr, pr, z);
        }
        // The steam library's water.
        const double density = SteamPropertyAtPressureTemperature(kSteamDensity, pressure, temperature);
        const double c = SteamPropertyAtPressureTemperature(kSteamSoundSpeed, pressure, temperature);
        const double cp = SteamPropertyAtPressureTemperature(kSteamCp, pressure, temperature);
        const double cv = SteamPropertyAtPressureTemperature(kSteamCv, pressure, temperature);
        return Div(cv, cp) * Div(density * c * c, kGc * pressure * 144);
    } catch (const RunTimeError&) {
        return 1.0;
    }
}

// The exponent's factor is the density's central difference over +-1 psi, and the closed form of
// Redlich-Kwong's is that difference only where 1 psi is small against the pressure: at 6.4 psia
// (a gas of Pc 36 psia at Tr 0.82) the difference is 0.12 % below the closed form, and the choke
// state of a cooled pipe 0.07 % below. So Redlich-Kwong's exponent takes the difference, its roots
// at P +- 1 psi by Newton's steps from the state's root moved along its slope, dZ/dPr =
// (Z/Pr)(1 - 1/F) with F the closed form (one or two steps each, where the iteration from Z = 1
// took three full roots per k). The isothermal limit's sonic speed keeps the closed form, the
// derivative itself.
//
// The three-parameter gas's difference has a closed form: with Z = 1 + b P, rho R T = P/(1 + b P),
// and the densities at P +- 1 psi differ by 2/((Z^2 - b^2) R T), so that the factor is
// Z - b^2/Z, b = (Z - 1)/P per psi. Its derivative, Z itself, is that only where b is small
// against Z: within 1e-7 for the gases of ordinary critical pressures, but a gas of Pc 7.5 psia at
// 0.67 psia and Tr 0.82 (Z 0.906, b -0.14 per psi) has the difference 2.4 % below Z, its sonic
// speed 1.2 % lower, and its pipe reached Mach 0.9846 at the pressure where the difference's
// reaches 0.9967 (a choke below the 0.995 of the choke's Mach number, the exit 1.6 % low).
double CompressibleSolver::ExponentFactor(int pipe, double pressure, double temperature, double zGuess) {
    const int fluid = PipeFluid(pipe);
    const bool steam = s_.FluidIsSteam(fluid) != kFalse;
    const int16_t state = steam ? int16_t(kSteamEquation) : FluidRecord(fluid).EquationOfState;
    if (state == kThreeParameter) {
        const double z = RealGasExponentFactor(pipe, pressure, temperature, zGuess);  // Z itself
        if (!(pressure > 0 && z > 0)) return z;
        const double b = (z - 1) / pressure;
        return z - b * b / z;
    }
    if (state != kRedlichKwong) return RealGasExponentFactor(pipe, pressure, temperature, zGuess);
    try {
        return RedlichKwongExponentFactor(fluid, pressure, temperature, zGuess);
    } catch (const RunTimeError&) {
        return 1.0;
    }
}

double CompressibleSolver::RedlichKwongExponentFactor(int fluid, double pressure, double temperature,
                                                         double zGuess) {
    double tr = 0, pr = 0;
    const double z = RedlichKwongRoot(fluid, pressure, temperature, tr, pr, zGuess);
    const double step = Div(1.0, double(s_.FluidCriticalPressure(fluid)));  // 1 psi in Pr
    // 1 psi above a state near the end of its vapour branch (air at Tr 0.91) lies past it, where
    // the cubic holds Z at the branch's end and the difference spans no gas: the closed form there
    // (with the difference the stagnation-temperature solution of a cooled air pipe swung, code 201).
    if (tr < 1 && !RedlichKwongGasRoot(tr, pr + step)) return RedlichKwongPressureFactor(tr, pr, z);
    // The difference departs from the derivative by some ((1 - Z)/(P Z))^2 psi^2 (a gas of
    // Z = 1 + B P, whose density P/(R T (1 + B P)) has the third derivative 6 B^2/(1 + B P)^4):
    // 4e-4 at 6.4 psia and Z 0.88, 3e-7 for ethylene at any low pressure, 1e-9 for air at 300 psia.
    // Below 1e-6, the local solutions' tolerance, the closed form stands: the difference's two
    // roots took a tenth of a choked Redlich-Kwong run of air, and a third of the ethylene-like
    // pipe's Mach-number march at an increment of 0.002.
    const double departure = Div(1.0 - z, pressure * z);
    if (departure * departure < 1e-6) return RedlichKwongPressureFactor(tr, pr, z);
    // (Below 1 psia the difference reaches a negative pressure, as it always did: the cubic's
    // root there lies near the state's as well, on the same side.)
    return compressible::RedlichKwongDifferencedFactor(tr, pr, step, z);
}

// -(T/rho)(d rho/dT)_P: in closed form for the real-gas models (ThreeParameterZ,
// RedlichKwongTemperatureFactor), for steam by a central difference over +-1 R; 1 when it cannot be
// formed, and for a gas whose Z does not follow the temperature.
double CompressibleSolver::RealGasTemperatureFactor(int pipe, double pressure, double temperature) {
    try {
        int fluid = 0;
        int16_t state = 0;
        if (!DifferencedFluid(pipe, fluid, state)) return 1.0;
        if (state == kRedlichKwong || state == kThreeParameter) {
            double tr = 0, pr = 0, beta = 1;
            if (state == kThreeParameter) {
                tr = Div(temperature, double(s_.FluidCriticalTemperature(fluid)));
                pr = Div(pressure, double(s_.FluidCriticalPressure(fluid)));
                ThreeParameterZ(tr, pr, FluidRecord(fluid).AcentricFactor, beta);
                return beta;
            }
            const double z = RedlichKwongRoot(fluid, pressure, temperature, tr, pr);
            return RedlichKwongTemperatureFactor(tr, pr, z);
        }
        double rho0 = 0;
        const double change = DensityDifference(pipe, pressure, temperature, 0, 1, rho0);
        return -Div(temperature, rho0) * Div(change, (temperature + 1) - (temperature - 1));
    } catch (const RunTimeError&) {
        return 1.0;
    }
}

bool CompressibleSolver::DifferencedFluid(int pipe, int& fluid, int16_t& state) const {
    fluid = PipeFluid(pipe);
    state = s_.FluidIsSteam(fluid) != kFalse ? int16_t(kSteamEquation) : FluidRecord(fluid).EquationOfState;
    return state != kIdealGas && state != kConstantZ;
}

double CompressibleSolver::RedlichKwongRoot(int fluid, double pressure, double temperature, double& tr, double& pr,
                                            double zGuess) {
    tr = Div(temperature, double(s_.FluidCriticalTemperature(fluid)));
    pr = Div(pressure, double(s_.FluidCriticalPressure(fluid)));
    int32_t passes = 0;
    return RedlichKwongZ(tr, pr, zGuess, LocalIterationLimit(), passes, kRedlichKwongRootTolerance);
}

// rho at (P, T) into rho0, and rho(P + dP, T + dT) - rho(P - dP, T - dT).
double CompressibleSolver::DensityDifference(int pipe, double pressure, double temperature, double dp, double dt,
                                             double& rho0) {
    rho0 = FluidDensity(pipe, pressure, temperature);
    const double up = FluidDensity(pipe, pressure + dp, temperature + dt);
    return up - FluidDensity(pipe, pressure - dp, temperature - dt);
}

double CompressibleSolver::PipeEndDensity(int pipe, int end) {
    const double r = PipeGasConstant(pipe);
    const int e = end < 1 ? 1 : end;
    if (PipeEndVelocity(pipe, end) == 0)
        return GasDensity(s_.PipeEndStagnationPressure(pipe, e), s_.PipeEndCompressibility(pipe, e),
                          s_.PipeEndStagnationTemperature(pipe, e), r);
    auto staticDensity = [&](int n) {
        const double mach = s_.PipeEndMach(pipe, n);
        const double k = s_.PipeEndIsentropicExponent(pipe, n);
        const double g = 1 + (k - 1) / 2 * mach * mach;
        const double p0 = s_.PipeEndStagnationPressure(pipe, n);
        const double p = k <= 1 ? p0 : p0 * Pow(g, -k / (k - 1));
        const double t = Div(s_.PipeEndStagnationTemperature(pipe, n), g);
        return GasDensity(p, s_.PipeEndCompressibility(pipe, n), t, r);
    };
    if (end == 1 || end == 2) return staticDensity(end);
    return 0.5 * (staticDensity(1) + staticDensity(2));
}

}  // namespace kaw::compressible
