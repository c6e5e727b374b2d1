// The exit of a choked pipe. The flow search stops within 1 % of the choking flow and the march
// ends short of Mach 1 (at 0.995 or at the last segment end before it; at Mach 1 where the flow
// reaches Mach 1 before its singular point, ChokePointMach), so the stored exit is the last
// subsonic state. A choked pipe's exit is the sonic point of its flow instead: the state at
// Mach 1 (at the choke exit Mach number of a constant-Z gas, just below it) that carries the mass
// flow through the pipe's area with the exit's stagnation state; in an isothermal pipe, whose flow
// chokes before Mach 1, the limit state at the pipe temperature. A pipe that is not choked ends at
// the static back pressure it was given, where its march's exit lies within the rounding of its
// length of it.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

CompressibleSolver::SonicPoint CompressibleSolver::SonicState(int pipe, double massFlow, double t0, double h0,
                                                               const SonicPoint& guess) {
    if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal)
        return IsothermalLimit(pipe, massFlow, s_.PipeAmbientTemperature(pipe), guess);
    const int fluid = PipeFluid(pipe);
    const fluids::CompressibleFluidRecord& record = FluidRecord(fluid);
    const float r = PipeGasConstant(pipe);
    const double area = s_.PipeFlowArea(pipe);
    const double flow = std::fabs(massFlow);
    SonicPoint sonic = guess;
    if (s_.FluidIsSteam(fluid) == kFalse && record.EquationOfState == kIdealGas &&
        record.SonicSpeedModel == kCalculatedSonicSpeed) {
        // Ideal gas (Shapiro, vol. 1, eq. 4.14 and 6.12, the Fanno star state):
        //   T* = 2 T0 / (k + 1),  V* = a* = sqrt(k R T* gc J),  rho* = m / (A V*),  P* = rho* R T*
        // with k at T* (the specific heat may follow the temperature: a few passes settle it).
        sonic.z = 1;
        sonic.t0 = t0;
        for (int pass = 0; pass < 50; ++pass) {
            const double k = sonic.k;
            sonic.t = Div(2 * t0, k + 1);
            float cp = MixtureSpecificHeat(pipe, sonic.t, sonic.p);
            sonic.k = IsentropicExponent(pipe, ToSingle(sonic.t), sonic.p, cp, 1);
            if (std::fabs(sonic.k - k) < 1e-12) break;
        }
        sonic.t = Div(2 * t0, sonic.k + 1);
        sonic.c = ToSingle(MixtureSonicSpeed(pipe, sonic.t, sonic.p, 1, sonic.k, r));
        sonic.p = GasPressure(Div(flow, area * sonic.c), 1, sonic.t, r);
    } else {
        // A real gas or steam: the model's own relations at the choke exit Mach number M*,
        // h + (M* a)^2 / (2 gc J) = h0 with rho M* a A = m (the stagnation-temperature solution;
        // t0 enters as 0, so that its first pass never counts as converged and the subsonic guess
        // is not kept). A dense gas's M* follows its state: it is taken again at the state found
        // until it settles.
        sonic.mach = ChokeExitMach(pipe, guess.t > 0 ? guess.t : t0, guess.p > 0 ? guess.p : kDefaultPressure);
        for (int pass = 0; pass < 20; ++pass) {
            sonic.t0 = 0;
            SolveStagnationTemperature(pipe, h0, sonic.mach, sonic.t0, flow, sonic.t, sonic.p, sonic.z, sonic.k);
            if (Status() != kStatusOk) break;
            const double mach = ChokeExitMach(pipe, sonic.t, sonic.p);
            if (std::fabs(mach - sonic.mach) <= 1e-12) break;
            sonic.mach = mach;
        }
        sonic.c = ToSingle(MixtureSonicSpeed(pipe, sonic.t, sonic.p, sonic.z, sonic.k, r));
    }
    sonic.p0 = StagnationPressure(sonic.p, sonic.mach, ToSingle(sonic.k));
    return sonic;
}

namespace {

// sqrt(gc (dP/drho)_T) of a state with compressibility factor z, in ft/s: (dP/drho)_T is
// factor P/rho, factor = (rho/P)(dP/drho)_T (1 for an ideal gas), and P/rho = z R T.
double IsothermalSonicSpeed(double factor, double t, double z, double gasConstant) {
    return std::sqrt(std::fabs(factor * z * gasConstant * t * kGcJ));
}

}  // namespace

CompressibleSolver::SonicPoint CompressibleSolver::IsothermalLimit(int pipe, double massFlow, double t,
                                                                   const SonicPoint& guess) {
    const float r = PipeGasConstant(pipe);
    const double area = s_.PipeFlowArea(pipe);
    const double flow = std::fabs(massFlow);
    SonicPoint limit = guess;
    limit.t = t;
    if (!(limit.p > 0)) limit.p = kDefaultPressure;
    if (!(limit.z > 0)) limit.z = 1;
    // The pressure sets Z and (dP/drho)_T, which set V* and with it the pressure: for an ideal gas
    // the first pass is the answer, a real gas settles in a few.
    double v = 0;
    for (int pass = 0; pass < 100; ++pass) {
        const double previous = limit.p;
        limit.z = CompressibilityFactor(pipe, 0, limit.p, t, limit.z);
        v = IsothermalSonicSpeed(RealGasExponentFactor(pipe, limit.p, t), t, limit.z, r);
        limit.p = GasPressure(Div(flow, area * v), limit.z, t, r);
        if (Status() != kStatusOk || std::fabs(limit.p - previous) <= 1e-12 * limit.p) break;
    }
    float cp = MixtureSpecificHeat(pipe, t, limit.p);
    limit.k = IsentropicExponent(pipe, ToSingle(t), limit.p, cp, limit.z);
    limit.c = ToSingle(MixtureSonicSpeed(pipe, t, limit.p, limit.z, limit.k, r));
    limit.mach = Div(v, double(limit.c));
    limit.t0 = StagnationTemperature(t, limit.mach, ToSingle(limit.k));
    limit.p0 = StagnationPressure(limit.p, limit.mach, ToSingle(limit.k));
    float cpAtLimit = 0;
    limit.h0 = FluidEnthalpy(t, limit.p, cpAtLimit, pipe) + KineticEnergy(v);
    return limit;
}

double CompressibleSolver::IsothermalLimitMach(int pipe, double t, double p, double z, double k) {
    const float r = PipeGasConstant(pipe);
    return Div(IsothermalSonicSpeed(RealGasExponentFactor(pipe, p, t), t, z, r),
               MixtureSonicSpeed(pipe, t, p, z, k, r));
}

bool CompressibleSolver::AtChokePoint(int pipe, const SegmentState& g) {
    // A step that ends at the choke point itself lands on it to the last digits.
    return g.M2 >= ChokePointMach(pipe, g.T2, g.P2, g.Z2, g.k2, g.M2) * (1 - 1e-9);
}

// One body for both: every march step's end asks for the first, and the second is of the steps
// near the choke.
inline __attribute__((always_inline)) double CompressibleSolver::ChokeExitMachOf(int pipe, double t, double p, double k,
                                                                                  double mach, double* singular) {
    if (singular) *singular = 1;
    const int fluid = PipeFluid(pipe);
    if (s_.FluidIsSteam(fluid) != kFalse) return 1;
    const fluids::CompressibleFluidRecord& record = FluidRecord(fluid);
    if (record.EnthalpyModel != kReferenceEnthalpyModel || record.EquationOfState == kIdealGas) return 1;
    float cp = MixtureSpecificHeat(pipe, t, p);
    const double gamma = Div(double(cp), double(cp) - s_.FluidGasConstant(fluid));
    if (record.EquationOfState == kConstantZ) {
        if (singular) *singular = UncappedSingularPointMach(gamma, gamma, 1, 1, record.Z);
        return ConstantZChokeMach(gamma, record.Z);
    }
    // A real gas: its k is held at 1.0001 where gamma/alpha falls below 1, and its flow then chokes
    // below the Mach 1 of that k (SingularPointMach). Where k is not held, k alpha = gamma and, the
    // density falling with the temperature (beta >= 0), M* >= 1/sqrt(gamma): a flow well below that
    // is far from its choke, whatever M* is exactly.
    if (k > 1.0001 && k < 3 && mach < 0.89 && mach * mach * gamma < 0.79) return 1;
    double z = 1, alpha = 1, beta = 1;
    if (record.EquationOfState == kThreeParameter) {
        z = ThreeParameterZ(Div(t, double(s_.FluidCriticalTemperature(fluid))),
                            Div(p, double(s_.FluidCriticalPressure(fluid))), record.AcentricFactor, beta);
        alpha = Div(1.0, z);  // RealGasExponentFactor: the factor is Z
    } else {
        double tr = 0, pr = 0;
        z = RedlichKwongRoot(fluid, p, t, tr, pr);
        alpha = Div(1.0, RedlichKwongPressureFactor(tr, pr, z));
        beta = RedlichKwongTemperatureFactor(tr, pr, z);
    }
    if (singular) *singular = UncappedSingularPointMach(HeldExponent(gamma / alpha), gamma, alpha, beta, z);
    return SingularPointMach(HeldExponent(gamma / alpha), gamma, alpha, beta, z);
}

double CompressibleSolver::ChokeExitMach(int pipe, double t, double p, double k, double mach) {
    return ChokeExitMachOf(pipe, t, p, k, mach, nullptr);
}

double CompressibleSolver::ChokeExitMach(int pipe, double t, double p, double k, double mach, double& singular) {
    return ChokeExitMachOf(pipe, t, p, k, mach, &singular);
}

double CompressibleSolver::ChokeThreshold(int pipe, double t, double p, double z, double k, double mach) {
    if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal) return 0.995 * IsothermalLimitMach(pipe, t, p, z, k);
    return std::min(0.995, ChokeExitMach(pipe, t, p, k, mach));
}

namespace {

// A singular point that lies past Mach 1 by no more than the threshold lies short of it leaves the
// length from the threshold to Mach 1 of the order of an ideal gas's, (1 - M)^2, and the final
// steps to an exit close to Mach 1 are as ill-conditioned there as at an ideal gas's sonic point:
// the threshold stands for the choke point, as it does for an ideal gas. (The real test gas of
// Redlich-Kwong Z from 300 psia / 100 F, choked at M* 1.0025: its choking flow moved by 4e-6, and
// its flow search, its exit's Mach number noisy near Mach 1, took 26 marches for 19.)
constexpr double kSonicFirstMargin = 0.005;

bool SonicFirst(double singular) { return singular > 1 + kSonicFirstMargin; }

}  // namespace

// At a singular point the length climbs ever more slowly with the Mach number (dx/dM vanishes
// there: Fanno, f dx/D = (1 - M^2)/(k M^3 g) 2 dM), and the threshold lies short of it by a
// length of the order of (1 - M)^2: 1.9e-5 of f L/D from Mach 0.995 to 1 for an ideal gas of k
// 1.856, 0.2 % of a pipe of f L/D 0.0086. A flow whose singular point lies past Mach 1 climbs
// through Mach 0.995 to 1 at a finite slope instead, and the threshold lies a length of the order
// of 1 - M short of the choke: a three-parameter gas of k 1.9 (MW 131.5, Tc 193.9 R, Pc 465 psia,
// omega 0.897) at Pr 0.96, Tr 1.88 and Mach 0.87 into a pipe of f L/D 0.0086 reached 0.995 with
// 1.8 % of the pipe's length (heated by 335 Btu/s-ft2) to 5.5 % (adiabatic) still to go to Mach 1,
// and the march that ended there put the pipe's inlet 0.155 % and 0.24 % above the one whose flow
// reaches Mach 1 at the exit. Such a march goes on to Mach 1.
double CompressibleSolver::ChokePointMach(int pipe, double t, double p, double z, double k, double mach,
                                          double* threshold) {
    if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal) {
        const double limit = ChokeThreshold(pipe, t, p, z, k, mach);
        if (threshold) *threshold = limit;
        return limit;
    }
    double singular = 1;
    const double below = std::min(0.995, ChokeExitMach(pipe, t, p, k, mach, singular));
    if (threshold) *threshold = below;
    return SonicFirst(singular) ? 1.0 : below;
}

double CompressibleSolver::ClearlyShortDistance(int pipe, int end, double thresholdDistance, double thresholdRatio) {
    constexpr double kThresholdBand = 3e-3;
    const double band = std::min(thresholdDistance > 0 ? 0.995 : 1.0, thresholdRatio) * (1 - kThresholdBand);
    return FannoChokeLength(band, s_.PipeEndIsentropicExponent(pipe, end));
}

double CompressibleSolver::ChokeDistance(int pipe, int end, double mach, double* thresholdDistance,
                                         double* thresholdRatio) {
    const double t = PipeEndStaticTemperature(pipe, end), p = PipeEndStaticPressure(pipe, end);
    const double z = s_.PipeEndCompressibility(pipe, end), k = s_.PipeEndIsentropicExponent(pipe, end);
    const bool isothermal = s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal;
    // A flow that reaches Mach 1 before its singular point is measured by its distance to the
    // singular point, which near Mach 1 falls linearly as Fanno's near its own choke does not.
    double singular = 1;
    const double choke =
        isothermal ? IsothermalLimitMach(pipe, t, p, z, k) : ChokeExitMach(pipe, t, p, k, mach, singular);
    const bool sonicFirst = !isothermal && SonicFirst(singular);
    const double star = sonicFirst ? singular : choke;
    // The distance at which a march ends: that of its choke point (ChokePointMach).
    const double stop = isothermal ? 0.995 : (sonicFirst ? 1.0 : std::min(0.995, choke)) / star;
    if (thresholdDistance) *thresholdDistance = FannoChokeLength(std::min(stop, 1.0), k);
    // The choke threshold's own Mach number over the choke point's: short of the march's end by
    // the stretch from 0.995 to Mach 1 where the flow reaches Mach 1 first.
    if (thresholdRatio) *thresholdRatio = sonicFirst ? std::min(0.995, choke) / star : std::min(stop, 1.0);
    return FannoChokeLength(std::min(mach / star, 1.0), k);
}

bool CompressibleSolver::ExitPastChokeThreshold(int pipe, int end) {
    if (end != 1 && end != 2) return false;
    const double t = PipeEndStaticTemperature(pipe, end), p = PipeEndStaticPressure(pipe, end);
    const double z = s_.PipeEndCompressibility(pipe, end), k = s_.PipeEndIsentropicExponent(pipe, end);
    const double mach = s_.PipeEndMach(pipe, end);
    double threshold = 0;
    const double point = ChokePointMach(pipe, t, p, z, k, mach, &threshold);
    return mach >= threshold * (1 - 1e-9) && point > threshold;
}

bool CompressibleSolver::ExitMetPastChokeThreshold(int branch, bool forward) {
    const int downstream = std::abs(s_.BranchEndJunctions(branch, forward ? 2 : 1));
    if (!IsPressureJunction(downstream) || IsStagnationBoundary(downstream)) return false;
    int pipe = 0, end = 0;
    BranchExitEnd(branch, forward, pipe, end);
    return ExitPastChokeThreshold(pipe, end);
}

bool CompressibleSolver::StateChoked(int pipe, double mach, double t, double p, double z, double k) {
    // A step that ends at the threshold itself lands on it to the last digits.
    return mach >= ChokeThreshold(pipe, t, p, z, k, mach) * (1 - 1e-9);
}

void CompressibleSolver::BranchExitEnd(int branch, bool forward, int& pipe, int& end) const {
    const int entry = s_.BranchPipes(branch, forward ? s_.BranchPipeCount(branch) : 1);
    pipe = std::abs(entry);
    end = PipeEndAtJunction(pipe, s_.BranchEndJunctions(branch, forward ? 2 : 1));
}

bool CompressibleSolver::StoreSonicExit(int branch) {
    if (s_.PipeChoked(branch) == kFalse) return false;
    int pipe = 0, end = 0;
    BranchExitEnd(branch, s_.PipeMassFlow(branch) >= 0, pipe, end);
    if (end != 1 && end != 2) return false;
    // A flow choked at a peak of its Mach number along the pipe (BranchChokedAlongPipe) leaves at
    // the march's subsonic exit: the sonic state of the exit's stagnation state is a state the pipe
    // never reaches (4.69 psia at 29 R for air cooled to a 17.0 psia exit at Mach 0.30).
    if (s_.BranchChokedAlongPipe(branch) == kTrue) return false;
    SonicPoint guess;
    guess.t = PipeEndStaticTemperature(pipe, end);
    guess.p = PipeEndStaticPressure(pipe, end);
    guess.z = s_.PipeEndCompressibility(pipe, end);
    guess.k = s_.PipeEndIsentropicExponent(pipe, end);
    const SonicPoint sonic = SonicState(pipe, s_.PipeMassFlow(branch), s_.PipeEndStagnationTemperature(pipe, end),
                                        s_.PipeEndEnthalpy(pipe, end), guess);
    if (Status() != kStatusOk) return false;
    // A flow choked at the exit leaves the pipe only from a stagnation pressure above the back
    // pressure, its sonic static pressure above it or near it. Below it the flow does not discharge:
    // shipped air at 8 lbm/s cooled by 5 Btu/s-ft2 through 4 in x 200 ft to 14.7 psia, its exit
    // stagnation temperature 10.7 R, was reported choked there at 3.92 psia stagnation.
    const int junction = std::abs(s_.PipeEndJunctions(pipe, end));
    if (IsPressureJunction(junction) && sonic.p0 < s_.JunctionBoundaryPressure(junction)) {
        // A choke that the march reached only past the fluid's property data is no state of the
        // fluid, nor is its stagnation pressure: the run ends naming the data, as a march that
        // leaves them without choking does (shipped air at 9 lbm/s cooled by 5 Btu/s-ft2 through
        // 4 in x 200 ft, its exit choked at 44 R, 316 R below its data, was refused as choked
        // below its back pressure).
        RefuseStatesPastPropertyData();
        if (Status() != kStatusOk) return false;
        throw NoDischarge(sonic, junction);
    }
    if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal) s_.PipeEndEnthalpy(pipe, end) = sonic.h0;
    StoreEndState(pipe, end, sonic);
    return true;
}

RunTimeError CompressibleSolver::NoDischarge(const SonicPoint& exit, int junction) const {
    return RunTimeError(
        RunTimeError::kInvalidCall,
        QStringLiteral("The flow cannot leave the pipe against its back pressure: choked at the exit, its stagnation "
                       "pressure there is %1 psia (at %2 deg. R), below the back pressure of %3 psia")
            .arg(exit.p0, 0, 'f', 3)
            .arg(exit.t0, 0, 'f', 2)
            .arg(s_.JunctionBoundaryPressure(junction), 0, 'f', 3)
            .toStdString());
}

void CompressibleSolver::StoreEndState(int pipe, int end, const SonicPoint& state) {
    s_.PipeEndMach(pipe, end) = state.mach;
    s_.PipeEndStagnationTemperature(pipe, end) = state.t0;
    s_.PipeEndStagnationPressure(pipe, end) = state.p0;
    s_.PipeEndCompressibility(pipe, end) = state.z;
    s_.PipeEndIsentropicExponent(pipe, end) = state.k;
    s_.PipeEndSonicSpeed(pipe, end) = state.c;
}

CompressibleSolver::SonicPoint CompressibleSolver::StaticState(int pipe, double massFlow, double t, double p,
                                                               float& cp) {
    SonicPoint state;
    state.t = t;
    state.p = p;
    const double velocity = Div(Div(std::fabs(massFlow), FluidDensity(pipe, p, t)), double(s_.PipeFlowArea(pipe)));
    cp = 0;
    state.h0 = KineticEnergy(velocity) + FluidEnthalpy(t, p, cp, pipe);
    cp = MixtureSpecificHeat(pipe, t, p);
    double z = 1;
    state.z = CompressibilityFactor(pipe, 0, p, t, z);
    state.k = IsentropicExponent(pipe, ToSingle(t), p, cp, state.z);
    const double c = MixtureSonicSpeed(pipe, t, p, state.z, state.k, PipeGasConstant(pipe));
    state.c = ToSingle(c);
    state.mach = Div(velocity, c);
    state.p0 = StagnationPressure(p, state.mach, ToSingle(state.k));
    state.t0 = StagnationTemperature(t, state.mach, ToSingle(state.k));
    return state;
}

CompressibleSolver::SonicPoint CompressibleSolver::StateAtBackPressure(int pipe, int end, double massFlow,
                                                                        double p) {
    float cp = 0;
    if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal)
        return StaticState(pipe, massFlow, s_.PipeAmbientTemperature(pipe), p, cp);
    SonicPoint state;
    state.p = p;
    state.h0 = s_.PipeEndEnthalpy(pipe, end);
    state.t0 = s_.PipeEndStagnationTemperature(pipe, end);
    state.p0 = s_.PipeEndStagnationPressure(pipe, end);
    state.mach = s_.PipeEndMach(pipe, end);
    state.t = PipeEndStaticTemperature(pipe, end);
    state.z = s_.PipeEndCompressibility(pipe, end);
    state.k = s_.PipeEndIsentropicExponent(pipe, end);
    SolveMachFromStaticPressure(pipe, state.p0, state.t0, state.h0, std::fabs(massFlow), state.mach, state.t, p,
                                state.z, state.k);
    state.c = ToSingle(MixtureSonicSpeed(pipe, state.t, p, state.z, state.k, PipeGasConstant(pipe)));
    state.p0 = StagnationPressure(p, state.mach, ToSingle(state.k));
    return state;
}

// Near the choke of a superheated steam a few degrees above its saturation line (0.0049 lbm/s of
// 258 F steam from 30.8 psia through 0.29 in x 81 ft to 2.59 psia) the state at a back pressure
// below the flow's choke state is sought up to Mach 1, where h0 - c^2/2 lies past the vapour's
// saturation line: that was reported as the water's flashing, and the pipe's search ended there.
double CompressibleSolver::BackPressureMach(int pipe, int end, double massFlow, double p) {
    try {
        return StateAtBackPressure(pipe, end, massFlow, p).mach;
    } catch (const WaterChangesPhase&) {
        return 1.0;
    }
}

bool CompressibleSolver::StoreGivenExit(int branch) {
    if (s_.PipeChoked(branch) != kFalse) return false;
    int pipe = 0, end = 0;
    BranchExitEnd(branch, s_.PipeMassFlow(branch) >= 0, pipe, end);
    if (end != 1 && end != 2) return false;
    const int junction = std::abs(s_.PipeEndJunctions(pipe, end));
    if (!IsPressureJunction(junction) || IsStagnationBoundary(junction)) return false;
    const double flow = s_.PipeMassFlow(branch);
    const SonicPoint exit = StateAtBackPressure(pipe, end, flow, s_.JunctionBoundaryPressure(junction));
    if (Status() != kStatusOk) return false;
    // The march's exit and the given one as the two ends of one step: the given exit stands for
    // the march's when no more pipe than the rounding of its length lies between them.
    SegmentState g;
    g.M1 = s_.PipeEndMach(pipe, end);
    g.T1 = PipeEndStaticTemperature(pipe, end);
    g.P1 = PipeEndStaticPressure(pipe, end);
    g.Z1 = s_.PipeEndCompressibility(pipe, end);
    g.k1 = s_.PipeEndIsentropicExponent(pipe, end);
    g.T01 = s_.PipeEndStagnationTemperature(pipe, end);
    g.M2 = exit.mach;
    g.T2 = exit.t;
    g.P2 = exit.p;
    g.Z2 = exit.z;
    g.k2 = exit.k;
    g.T02 = exit.t0;
    const float fEff = EffectiveFrictionFactor(pipe, flow, (g.T1 + g.T2) / 2, (g.P1 + g.P2) / 2);
    if (Status() != kStatusOk) return false;
    const double gap = g.M1 == g.M2 ? 0 : StepLength(pipe, g, fEff);
    if (!(std::fabs(gap) <= kLengthRounding * s_.PipeLengthFeet(pipe))) return false;
    s_.PipeEndEnthalpy(pipe, end) = exit.h0;
    StoreEndState(pipe, end, exit);
    return true;
}

void CompressibleSolver::StoreExitStates() {
    for (int b = 1; b <= s_.BranchCount && Status() == kStatusOk; ++b)
        if (!StoreSonicExit(b) && Status() == kStatusOk) StoreGivenExit(b);
}

void CompressibleSolver::RecordExitPoint(int branch) {
    if (!StoreSonicExit(branch) && (Status() != kStatusOk || !StoreGivenExit(branch))) return;
    int pipe = 0, end = 0;
    BranchExitEnd(branch, s_.PipeMassFlow(branch) >= 0, pipe, end);
    std::vector<InternalPointResult>& points = s_.InternalResults;
    // A length march that stopped at the choke leaves the points it never reached at zero.
    while (points.size() > 1 && !(points.back().TStag > 0)) points.pop_back();
    // The exit takes the place of a last point at the exit, or follows the last point reached.
    const float length = s_.PipeLengthFeet(pipe);
    if (points.size() > 1 && points.back().X >= length * (1 - 1e-5f)) points.pop_back();
    points.emplace_back();
    StoreInternalPoint(static_cast<int>(points.size()) - 1, length, pipe, s_.PipeEndStagnationPressure(pipe, end),
                       s_.PipeEndStagnationTemperature(pipe, end), s_.PipeEndEnthalpy(pipe, end),
                       s_.PipeMassFlow(branch), s_.PipeEndMach(pipe, end), PipeEndStaticTemperature(pipe, end),
                       PipeEndStaticPressure(pipe, end), s_.PipeEndCompressibility(pipe, end));
}

}  // namespace kaw::compressible
