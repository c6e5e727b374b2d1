// The first state of a run: a stagnation pressure and temperature at every junction, a state at
// both ends of every pipe, a flow for every branch and a stagnation enthalpy at every junction.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"
#include "platform/MessageBox.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

void CompressibleSolver::InitialiseSolverState() {
    // Every failure here is reported and the run goes on from the values set so far, but for the
    // steam library's water changing phase or leaving the library's range at the states of the
    // entering junctions (step 7): those are the states of the first guesses, a Mach-0.1 flow or
    // a pressure a little off the other end's, which the solution replaces, and it meets and
    // reports a change of phase or the range where the pipe's own states reach it. Shown, it was
    // a message on a pipe whose answer is right (0.563 lbm/s of 128 F steam at rest, 10.4 in x
    // 979 ft to 0.357 psia: at the guess of 0.999 times the exit's pressure the flow's static
    // state lies past the vapour's saturation line, "The steam condenses in the pipe at 0.2 psia").
    try {
        InitialiseSteps();
        try {
            RecomputeJunctionEnthalpies();
        } catch (const WaterChangesPhase&) {
        } catch (const SteamOutOfRange&) {
        }
    } catch (const RunTimeError& failure) {
        ShowSolverMessage(QStringLiteral("The following error occurred during initialization:\r\n\r\n      ") +
                              QString::fromStdString(failure.what()),
                          int(platform::Icon::Exclamation));
    }
}

void CompressibleSolver::InitialiseSteps() {
    const int junctions = s_.SolverJunctionCount;
    auto P = [&](int j) -> double& { return s_.JunctionStagnationPressure(j); };
    auto T = [&](int j) -> double& { return s_.JunctionStagnationTemperature(j); };

    // 1. Averages of the boundary values.
    double pressureSum = 0, temperatureSum = 0;
    int pressureCount = 0, temperatureCount = 0;
    for (int j = 1; j <= junctions; ++j) {
        const bool pressure = IsPressureJunction(j);
        if (pressure) {
            pressureSum += P(j);
            ++pressureCount;
        }
        if (pressure || (IsAssignedFlowJunction(j) && s_.JunctionAssignedFlow(j) > 0)) {
            temperatureSum += 0.5 * (s_.JunctionBoundaryTemperature(j) + T(j));
            ++temperatureCount;
        }
    }
    const float meanPressure = ToSingle(Div(pressureSum, double(pressureCount)));
    const float meanTemperature = temperatureCount > 0 ? ToSingle(temperatureSum / temperatureCount) : 0.0f;

    // 2. Pressure guesses, alternately 0.1 % x j below and above the average.
    int sign = 1;
    for (int j = 1; j <= junctions; ++j) {
        if (IsPressureJunction(j)) continue;
        const pipe::JunctionRecord& r = model_.Junction(j);
        if (r.InitialPressureUnits.isEmpty()) {
            sign = -sign;
            P(j) = (1 + sign * 0.001 * j) * meanPressure;
            if (std::fabs(P(j)) < 0.01) P(j) = 0.1 * j;
        } else {
            P(j) = units::ConvertPressure(ToSingle(r.InitialPressure), r.InitialPressureUnits, QStringLiteral("psia"));
        }
    }

    // 3. Temperature guesses of interior junctions on a branch.
    if (temperatureCount > 0) {
        sign = 1;
        for (int j = 1; j <= junctions; ++j) {
            if (IsBoundaryJunction(j) || s_.JunctionBranches(j, 1) == 0) continue;
            const pipe::JunctionRecord& r = model_.Junction(j);
            if (r.InitialTemperatureUnits.compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0) {
                sign = -sign;
                T(j) = (1 + sign * 0.001 * j) * meanTemperature;
                if (std::fabs(T(j)) < 0.01) T(j) = 0.1 * j;
            } else {
                T(j) = units::ConvertTemperature(ToSingle(r.InitialTemperature), r.InitialTemperatureUnits,
                                                 QStringLiteral("deg. R"));
            }
        }
    }

    // 4. Pipe ends and the Mach-0.1 flows, branch by branch.
    for (int b = 1; b <= s_.BranchCount; ++b) {
        const int a = std::abs(s_.BranchEndJunctions(b, 1)), e = std::abs(s_.BranchEndJunctions(b, 2));
        const int count = s_.BranchPipeCount(b);
        for (int k = 1; k <= count; ++k) {
            const int entry = s_.BranchPipes(b, k);
            const int p = std::abs(entry);
            // An outflow boundary without a state takes the other end's, 0.1 psi lower.
            if (IsAssignedFlowJunction(a)) {
                if (model_.FlowBoundary(s_.JunctionBoundaryIndex(a)).Direction == 1) {
                    if (T(a) == 0) T(a) = T(e);
                    if (P(a) == 0) P(a) = P(e) - 0.1;
                }
            } else if (IsAssignedFlowJunction(e) && model_.FlowBoundary(s_.JunctionBoundaryIndex(e)).Direction == 1) {
                if (T(e) == 0) T(e) = T(a);
                if (P(e) == 0) P(e) = P(a) - 0.1;
            }
            const float tm = ToSingle(0.5 * (T(a) + T(e)));
            if (k < count) {
                // The interior junction behind the pipe, interpolated along the branch.
                const double x = BranchLengthFraction(b, k);
                const int q = std::abs(s_.PipeEndJunctions(p, entry > 0 ? 2 : 1));
                if (P(q) == 0) P(q) = (P(e) - P(a)) * x + P(a);
                if (T(q) == 0) T(q) = (T(e) - T(a)) * x + T(a);
            }
            for (int end = 1; end <= 2; ++end) {
                const int j = std::abs(s_.PipeEndJunctions(p, end));
                s_.PipeEndStagnationPressure(p, end) = P(j);
                s_.PipeEndStagnationTemperature(p, end) = T(j);
                s_.PipeEndMach(p, end) = 0.1;
                s_.PipeEndCompressibility(p, end) = 1.0;
            }
            const double p01 = s_.PipeEndStagnationPressure(p, 1), t01 = s_.PipeEndStagnationTemperature(p, 1);
            const double k1 = FirstGuessExponent(p, ToSingle(tm), t01, p01);
            s_.PipeEndIsentropicExponent(p, 1) = k1;
            s_.PipeEndIsentropicExponent(p, 2) = k1;
            const double f = MassFlowFunction(0.1, k1, 1.0, s_.FluidGasConstant(s_.BranchFluid(b)));
            s_.PipeSignedFlow(p) = Sign(entry) * Div(p01 * s_.PipeFlowArea(p) * f, std::sqrt(std::fabs(t01)));
        }

        if (s_.BranchKind(b) == pipe::kAssignedFlowJunction) {
            s_.PipeMassFlow(b) = BranchBoundaryMassFlow(b, true);
        } else if (s_.BranchActive(b) == kFalse) {
            s_.PipeMassFlow(b) = 0;
        } else {
            float largest = 0;  // the initial flow of largest magnitude, with its sign
            for (int k = 1; k <= count; ++k) {
                const pipe::CompressiblePipeRecord& r = model_.Pipe(std::abs(s_.BranchPipes(b, k)));
                if (r.InitialFlowUnits.compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0) continue;
                const float g =
                    ToSingle(double(r.InitialFlow) * units::GetMassFlowRateToBaseFactor(r.InitialFlowUnits));
                if (std::fabs(g) > largest) largest = g;
            }
            s_.PipeMassFlow(b) = largest != 0 ? double(largest) : s_.PipeSignedFlow(std::abs(s_.BranchPipes(b, 1)));
        }
    }

    // 5. Every pipe carries its branch's flow.
    for (int b = 1; b <= s_.BranchCount; ++b)
        for (int k = 1; k <= s_.BranchPipeCount(b); ++k) {
            const int entry = s_.BranchPipes(b, k);
            s_.PipeSignedFlow(std::abs(entry)) = Sign(entry) * s_.PipeMassFlow(b);
        }

    // 6. Junction enthalpies (then, InitialiseSolverState, those of the junctions where a fluid
    // enters from its given state).
    for (int j = 1; j <= junctions; ++j) {
        int p = std::abs(s_.JunctionPipes(j, 1));
        if (p == 0) p = std::abs(s_.JunctionPipes(j, 2));
        float cp = 0;
        try {
            s_.JunctionStagnationEnthalpy(j) = FluidEnthalpy(T(j), P(j), cp, p);
        } catch (const WaterChangesPhase&) {
            // The steam library's water at its saturation line in a first guess (FirstGuessExponent):
            // the junction's enthalpy is the solution's, an inlet's from its own state
            // (InitialiseSolverState, the flow iteration), an exit's from the march.
            s_.JunctionStagnationEnthalpy(j) = 0;
        }
    }
}

// The exponent of a pipe's first guess: at its inlet's stagnation state (p01, t01), the mean
// temperature tm of its ends taking a gas's cp at 15 psia. The steam library's water takes neither
// that cp (its exponent is its own state's) nor a state of its guesses on its saturation line (a
// typed inlet there is refused before, RefuseInletOnSaturationLine: this is a guessed pressure, as
// of a flow given into a pipe, or a guessed temperature): its exponent is then the solution's,
// from its own states. At 15 psia and 213.03 F (the line there) steam of 20 F superheat at 10 psia
// was refused, and a flow of 212 F water given into 14.696 psia, its guessed inlet on the line,
// was marched at no flow at all from half-made first guesses: its inlet pressure climbed to
// 6.9E40 psia, "could not evaluate the density of water" there after code 203.
double CompressibleSolver::FirstGuessExponent(int pipe, float tm, double t01, double p01) {
    if (s_.FluidIsSteam(PipeFluid(pipe)) == kFalse) {
        float cp = MixtureSpecificHeat(pipe, tm, 15.0);
        return IsentropicExponent(pipe, ToSingle(t01), p01, cp, 1.0);
    }
    float cp = 0;
    try {
        return IsentropicExponent(pipe, ToSingle(t01), p01, cp, 1.0);
    } catch (const WaterChangesPhase&) {
        return HeldExponent(1);
    }
}

}  // namespace kaw::compressible
