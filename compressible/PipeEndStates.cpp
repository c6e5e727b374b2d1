// States derived from the stored pipe-end values: static temperature and pressure, velocity,
// enthalpies, the overall heat-transfer coefficient, the sonic flow area, the marks of a branch's
// pipes and the recording of one point along the pipe.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "shell/Global.h"

#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

namespace {

// One step of a routine that passes over its failures: the value, or 0 when the step fails (the
// program running compiled); otherwise the failure goes to the caller.
template <class F>
double Passed(F step) {
    try {
        return step();
    } catch (const RunTimeError&) {
        if (!shell::GLOBAL.RunningCompiled) throw;
        return 0;
    }
}

}  // namespace

double CompressibleSolver::PipeEndStaticTemperature(int pipe, int end) {
    if (end < 1) return 0.5 * (PipeEndStaticTemperature(pipe, 1) + PipeEndStaticTemperature(pipe, 2));
    return StaticTemperature(s_.PipeEndStagnationTemperature(pipe, end), s_.PipeEndMach(pipe, end),
                             ToSingle(s_.PipeEndIsentropicExponent(pipe, end)));
}

double CompressibleSolver::PipeEndStaticPressure(int pipe, int end) {
    if (end < 1) return 0.5 * (PipeEndStaticPressure(pipe, 1) + PipeEndStaticPressure(pipe, 2));
    return StaticPressure(s_.PipeEndStagnationPressure(pipe, end), s_.PipeEndMach(pipe, end),
                          ToSingle(s_.PipeEndIsentropicExponent(pipe, end)));
}

double CompressibleSolver::PipeEndVelocity(int pipe, int end) {
    const int sign = Sign(s_.PipeSignedFlow(pipe));
    if (sign == 0) return 0;
    const double r = PipeGasConstant(pipe);
    auto machTimesSonicSpeed = [&](int e) {
        const double mach = s_.PipeEndMach(pipe, e);
        const double k = s_.PipeEndIsentropicExponent(pipe, e);
        const double t = PipeEndStaticTemperature(pipe, e);
        const double p = PipeEndStaticPressure(pipe, e);
        return mach * MixtureSonicSpeed(pipe, t, p, s_.PipeEndCompressibility(pipe, e), k, r);
    };
    if (end < 1) return sign * 0.5 * (machTimesSonicSpeed(1) + machTimesSonicSpeed(2));
    return sign * machTimesSonicSpeed(end);
}

double CompressibleSolver::PipeEndStagnationEnthalpy(int pipe, int end) {
    if (end == 1 || end == 2) {
        const double t = Passed([&] { return PipeEndStaticTemperature(pipe, end); });
        const double p = Passed([&] { return PipeEndStaticPressure(pipe, end); });
        const double h = Passed([&] {
            float cp = 0;
            return FluidEnthalpy(t, p, cp, pipe);
        });
        const double kinetic =
            Passed([&] { return KineticEnergy(double(s_.PipeEndSonicSpeed(pipe, end)) * s_.PipeEndMach(pipe, end)); });
        return h + kinetic;
    }
    const double t = Passed([&] {
        return 0.5 *
               (double(ToSingle(PipeEndStaticTemperature(pipe, 1))) + ToSingle(PipeEndStaticTemperature(pipe, 2)));
    });
    const double p = Passed([&] {
        return 0.5 * (double(ToSingle(PipeEndStaticPressure(pipe, 1))) + ToSingle(PipeEndStaticPressure(pipe, 2)));
    });
    const double v = Passed([&] {
        return 0.5 * (double(s_.PipeEndSonicSpeed(pipe, 1)) * s_.PipeEndMach(pipe, 1) +
                      double(s_.PipeEndSonicSpeed(pipe, 2)) * s_.PipeEndMach(pipe, 2));
    });
    const double h = Passed([&] {
        float cp = 0;
        return FluidEnthalpy(t, p, cp, pipe);
    });
    return h + Passed([&] { return KineticEnergy(v); });
}

// For water, T (1 + (k - 1)/2 M^2) is no stagnation temperature: with its exponent k = rho c^2/(gc P)
// in the hundreds, (k - 1)/2 M^2 is some rho V^2/(2 gc P), and 53.09 lbm/s of 300 F water at
// 1000 psia through 2 in (42.3 ft/s) came out 1.1 % of T, 8.4 F, above its static temperature,
// where IF-97's isentropic stagnation state lies 0.015 F above it. The stagnation state has the enthalpy
// h + V^2/(2 gc J) (PipeEndStagnationEnthalpy) at the stagnation pressure, whose temperature is
// the library's. (The stored one stays the march's variable: the static temperature is its
// quotient.)
double CompressibleSolver::PipeEndStagnationTemperatureOfFluid(int pipe, int end, double p0, double t0) {
    if (s_.FluidIsSteam(PipeFluid(pipe)) == kFalse) return t0;
    return SteamStagnationTemperature(pipe, PipeEndStagnationEnthalpy(pipe, end), p0, t0);
}

// The library's temperature at the stagnation enthalpy h0 and pressure p0, or the march's t0 where
// the library has none there.
double CompressibleSolver::SteamStagnationTemperature(int pipe, double h0, double p0, double t0) {
    try {
        return TemperatureFromEnthalpy(h0, p0, pipe);
    } catch (const RunTimeError&) {
        return t0;
    }
}

double CompressibleSolver::PipeEndStaticEnthalpy(int pipe, int end) {
    auto atEnd = [&](int e) { return PipeEndStagnationEnthalpy(pipe, e) - KineticEnergy(PipeEndVelocity(pipe, e)); };
    if (end == 1 || end == 2) return atEnd(end);
    return 0.5 * (atEnd(1) + atEnd(2));
}

float CompressibleSolver::OverallHeatTransferCoefficient(int pipe, double massFlow, double temperature,
                                                         double pressure) {
    const float hi = s_.PipeInternalConvection(pipe) != kFalse
                         ? InternalConvectionCoefficient(pipe, std::fabs(massFlow), temperature, pressure)
                         : 0.0f;
    const float ho = s_.PipeOutsideCoefficient(pipe);
    if (!(ho > 0)) return 0;
    if (hi > 0) return ToSingle(Div(1.0, 1.0 / ho + 1.0 / hi));
    return ho;
}

double CompressibleSolver::CriticalFlowArea(double massFlow, double t0, double p0, double z, double k,
                                            float gasConstant) {
    return Div(Div(massFlow * Sqrt(t0), p0), MassFlowFunction(1.0, k, z, gasConstant));
}

void CompressibleSolver::MarkBranchPipes(int branch, int firstPipe, int lastPipe) {
    const int n = s_.BranchPipeCount(branch);
    const bool forward = s_.PipeMassFlow(branch) > 0;
    const int begin = forward ? 1 : n, finish = forward ? n : 1, step = forward ? 1 : -1;
    auto positionOf = [&](int pipe, int fallback) {
        for (int i = begin; forward ? i <= finish : i >= finish; i += step)
            if (std::abs(s_.BranchPipes(branch, i)) == pipe) return i;
        return fallback;
    };
    const int start = firstPipe > 0 ? positionOf(firstPipe, begin) : begin;
    const int last = lastPipe > 0 ? positionOf(lastPipe, finish) : finish;
    // Pipes before the start keep their marks; the start and the last pipe are marked when named.
    for (int i = start; n > 0 && (forward ? i <= finish : i >= finish); i += step) {
        int16_t& mark = s_.PipeMark(std::abs(s_.BranchPipes(branch, i)));
        if (i == start)
            mark = firstPipe > 0 ? kTrue : kFalse;
        else if (i == last)
            mark = lastPipe > 0 ? kTrue : kFalse;
        else
            mark = kFalse;
    }
}

void CompressibleSolver::StoreInternalPoint(int index, double x, int pipe, double p0, double t0, double h0,
                                            double massFlow, double mach, double t, double p, double z) {
    if (index < 0 || index >= static_cast<int>(s_.InternalResults.size())) throw RunTimeError::SubscriptOutOfRange();
    const double r = PipeGasConstant(pipe);
    float cp = MixtureSpecificHeat(pipe, t, p);
    const double k = IsentropicExponent(pipe, ToSingle(t), p, cp, z);
    const double velocity = mach * MixtureSonicSpeed(pipe, t, p, z, k, r);
    InternalPointResult& point = s_.InternalResults[static_cast<size_t>(index)];
    point.X = ToSingle(x);
    point.TStatic = ToSingle(t);
    point.TStag = ToSingle(t0);
    point.PStatic = ToSingle(p);
    point.PStag = ToSingle(p0);
    point.Density = ToSingle(GasDensity(p, z, t, r));
    point.Mach = ToSingle(mach);
    point.Velocity = ToSingle(velocity);
    point.HStatic = ToSingle(h0 - KineticEnergy(velocity));
    point.HStag = ToSingle(h0);
    // The march's t0 is a gas's T (1 + (k - 1)/2 M^2) and its h0 at the inlet the boundary's; the
    // row shows, as the report does, the water's or steam's own state: the library's enthalpy of
    // the static state, that plus V^2/(2 gc J), and the temperature of that at p0 (see
    // PipeEndStagnationTemperatureOfFluid).
    if (s_.FluidIsSteam(PipeFluid(pipe)) != kFalse) {
        try {
            float c = 0;
            const double h = FluidEnthalpy(t, p, c, pipe);
            const double h0OfFluid = h + KineticEnergy(velocity);
            point.HStatic = ToSingle(h);
            point.HStag = ToSingle(h0OfFluid);
            point.TStag = ToSingle(SteamStagnationTemperature(pipe, h0OfFluid, p0, t0));
        } catch (const RunTimeError&) {
        }
    }
    point.Reynolds = PipeReynoldsNumber(pipe, massFlow, t, p);
    point.VolumeFlow = ToSingle(velocity * s_.PipeFlowArea(pipe));
}

float CompressibleSolver::PipeReynoldsNumber(int pipe, double massFlow, double temperature, double pressure) {
    const double mu = MixtureViscosity(pipe, ToSingle(temperature), pressure);
    return ToSingle(
        std::fabs(Div(double(s_.PipeHydraulicDiameter(pipe)) * massFlow, double(s_.PipeFlowArea(pipe)) * mu)));
}

}  // namespace kaw::compressible
