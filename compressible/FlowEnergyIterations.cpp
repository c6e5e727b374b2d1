// The outer flow iteration with its inner energy iteration, the pass over the assigned-flow
// junctions, and the drivers that adjust the roughness, the diameter or the length until the
// computed flow meets the flow typed in the window.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

namespace {

// The relative change of a value, or its absolute change from 0, in single precision.
float Change(double value, double previous) {
    return ToSingle(previous != 0 ? std::fabs((value - previous) / previous) : std::fabs(value - previous));
}

// Whether a stagnation enthalpy has settled. Enthalpies count from the fluid's reference state,
// so a junction at the reference temperature sits at 0 give or take rounding, where the relative
// change of a value 1e-8 Btu/lbm away from 0 is of order 1 and the test would never pass: a change
// within the tolerance in Btu/lbm counts as settled as well.
bool EnthalpySettled(double value, double previous, float tolerance) {
    return Change(value, previous) <= tolerance || ToSingle(std::fabs(value - previous)) <= tolerance;
}

}  // namespace

void CompressibleSolver::SolveFlowAndEnergy() {
    try {
        RunFlowAndEnergyIterations();
    } catch (const RunTimeError& failure) {
        if (!shell::GLOBAL.RunningCompiled) throw;
        ReportSolutionFailure(failure);
    }
}

void CompressibleSolver::ReportSolutionFailure(const RunTimeError& failure) {
    RecordFailure(failure);
    ShowSolverMessage(QStringLiteral("The following error occurred during the solution: \r\n\r\n          ") +
                          failureText_ +
                          QStringLiteral("\r\n\r\nPossible causes are input errors in the model, an inconsistent "
                                         "model, or insufficient initialization (either by QVX Compressible Zudo "
                                         "Zarizi Vidazuz or by user). Please see documentation for additional "
                                         "discussion."),
                      int(platform::Icon::Critical));
}

void CompressibleSolver::RunFlowAndEnergyIterations() {
    Status() = kStatusOk;
    const int32_t limit = s_.IterationLimit;
    const QString limitText = QString::number(limit);  // the limit as "####" shows it
    bool flowConverged = false;
    int32_t flowIteration = 0;
    while (!flowConverged && flowIteration <= limit) {
        ++flowIteration;
        int32_t energyIteration = 0;
        // The flows this iteration starts from: the assigned-flow pass below may already change
        // one (a volumetric exit flow after a choked march), and that change must count.
        std::vector<double> startFlows(static_cast<size_t>(s_.BranchCount) + 1);
        for (int b = 1; b <= s_.BranchCount; ++b) startFlows[static_cast<size_t>(b)] = s_.PipeMassFlow(b);
        UpdateBranchResistances();
        if (Status() != kStatusOk) return;
        bool energyConverged = false;
        if (settings_.SolverMethod != pipe::kLumpedMethod) {
            AdjustAssignedFlowJunctions(FlowOptionChecked(3));
            if (Status() != kStatusOk) return;
        }
        UpdateFlows(startFlows, flowConverged);
        if (Status() != kStatusOk) return;
        while (!energyConverged && energyIteration <= limit) {
            ++energyIteration;
            UpdateEnergy(energyConverged);
            if (Status() != kStatusOk) return;
        }
        if (energyIteration > limit) {
            ShowSolverMessage(
                QStringLiteral("Did not converge on energy solution in ") + limitText + QStringLiteral(" iterations."),
                int(platform::Icon::Information));
            Status() = kStatusEnergyNotConverged;
            return;
        }
        // Never accepted in the first flow iteration, nor when the energy needed a second pass.
        if (flowIteration == 1 || energyIteration > 1) flowConverged = false;
    }
    if (flowConverged) {
        AdjustAssignedFlowJunctions(true);
        if (Status() != kStatusOk) return;
    }
    if (flowIteration < limit) return;
    ShowSolverMessage(
        QStringLiteral("Did not converge on flow solution in ") + limitText + QStringLiteral(" iterations."),
        int(platform::Icon::Information));
    Status() = kStatusFlowNotConverged;
}

void CompressibleSolver::AdjustAssignedFlowJunctions(bool finalPass) {
    for (int j = 1; j <= s_.SolverJunctionCount; ++j) {
        if (!IsAssignedFlowJunction(j)) continue;
        const int b = s_.JunctionFlowBranch(j);
        int p = std::abs(s_.JunctionPipes(j, 1));
        if (p == 0) p = std::abs(s_.JunctionPipes(j, 2));
        const int e = PipeEndAtJunction(p, j);
        if (!IsStagnationBoundary(j))
            s_.JunctionStagnationTemperature(j) = StagnationTemperature(s_.JunctionTemperature(j), s_.PipeEndMach(p, e),
                                                                        ToSingle(s_.PipeEndIsentropicExponent(p, e)));
        const int16_t direction = model_.FlowBoundary(s_.JunctionBoundaryIndex(j)).Direction;
        if (direction == 0 && !finalPass) {
            // The flow enters here: find the upstream stagnation pressure that delivers it.
            if (settings_.SolverMethod != pipe::kLumpedMethod) {
                MarkBranchPipes(b, 0, 0);
                int16_t chokedPipe = 0;
                do {
                    SolveUpstreamStagnationPressure(s_.PipeMassFlow(b), b, chokedPipe);
                } while (chokedPipe != 0 && Status() == kStatusOk);
            }
        } else if (direction == 1 && finalPass) {
            // The flow leaves here: solve the branch with it once more. A demand the pipe does not
            // pass leaves the branch at its sonic flow, choked (ExitDemand.cpp); a volumetric one
            // is met as the mass flow whose exit carries it.
            MarkBranchPipes(b, 0, 0);
            s_.PipeChoked(b) = kFalse;
            if (FlowOptionChecked(3))
                MeetExitVolumetricFlow(b);
            else
                MeetExitMassFlow(b);
        }
        if (Status() != kStatusOk) return;
    }
}

void CompressibleSolver::UpdateFlows(const std::vector<double>& startFlows, bool& converged) {
    converged = true;
    for (int b = 1; b <= s_.BranchCount; ++b) {
        const double previous = startFlows.at(static_cast<size_t>(b));
        const bool choked = s_.PipeChoked(b) != kFalse;
        double flow = previous;
        if (s_.BranchActive(b) == kFalse)
            flow = 0;
        else if (!choked && s_.BranchKind(b) == pipe::kAssignedFlowJunction)
            flow = BranchBoundaryMassFlow(b);
        else if (settings_.SolverMethod != pipe::kLumpedMethod)
            flow = UpdateBranchFlow(b);
        if (Status() != kStatusOk) return;
        if (!choked && flow != 0) flow = s_.FlowRelaxation * flow + (1 - s_.FlowRelaxation) * previous;
        s_.PipeMassFlow(b) = flow;
        for (int k = 1; k <= s_.BranchPipeCount(b); ++k) {
            const int entry = s_.BranchPipes(b, k);
            s_.PipeSignedFlow(std::abs(entry)) = Sign(entry) * flow;
        }
        if (Change(flow, previous) > s_.FlowTolerance) converged = false;
    }
    CheckForCancel();
}

void CompressibleSolver::UpdateEnergy(bool& converged) {
    converged = true;
    const int junctions = s_.SolverJunctionCount;
    std::vector<double> previous(static_cast<size_t>(junctions) + 1);
    for (int j = 1; j <= junctions; ++j) previous[static_cast<size_t>(j)] = s_.JunctionStagnationEnthalpy(j);
    UpdateJunctionEnthalpies();
    if (Status() != kStatusOk) return;

    // Junctions upstream of an assigned outflow take no part in the test: their enthalpy follows
    // the flow's, not the iteration's.
    for (int b = 1; b <= s_.BranchCount; ++b) {
        const bool forward = s_.PipeMassFlow(b) >= 0;
        const int downstream = std::abs(s_.BranchEndJunctions(b, forward ? 2 : 1));
        const int upstream = std::abs(s_.BranchEndJunctions(b, forward ? 1 : 2));
        if (!IsAssignedFlowJunction(downstream)) continue;
        for (int k = 1; k <= s_.BranchPipeCount(b); ++k) {
            const int entry = s_.BranchPipes(b, k);
            const int inlet = std::abs(s_.PipeEndJunctions(std::abs(entry), (entry > 0) == forward ? 1 : 2));
            previous[static_cast<size_t>(inlet)] = s_.JunctionStagnationEnthalpy(inlet);
            if (inlet == upstream) break;
        }
    }
    for (int j = 1; j <= junctions; ++j)
        if (!EnthalpySettled(s_.JunctionStagnationEnthalpy(j), previous[static_cast<size_t>(j)], s_.EnergyTolerance))
            converged = false;
    CheckForCancel();
}

void CompressibleSolver::UpdateJunctionEnthalpies() {
    for (int j = 1; j <= s_.SolverJunctionCount; ++j) {
        if (!(s_.JunctionFluid(j) > 0)) continue;
        const int p = std::abs(s_.JunctionPipes(j, 1));
        const double flow = s_.PipeSignedFlow(p);
        const int e = std::max(1, PipeEndAtJunction(p, j));
        // Only where the fluid enters the model: at a pressure boundary that the flow leaves by,
        // the enthalpy follows the flow (the exit-state solution sets it), and a second value
        // from the boundary's own temperature would keep the energy test from ever settling.
        if ((e == 2 && flow > 0) || (e == 1 && flow < 0)) continue;
        double mach = s_.PipeEndMach(p, e), z = s_.PipeEndCompressibility(p, e), k = s_.PipeEndIsentropicExponent(p, e);
        double t = s_.JunctionStagnationTemperature(j), pressure = s_.JunctionStagnationPressure(j);
        if (IsStagnationBoundary(j)) {
            try {
                SolveMachFromStagnationState(p, s_.JunctionStagnationPressure(j), s_.JunctionStagnationTemperature(j),
                                             s_.JunctionStagnationEnthalpy(j), flow, mach, t, pressure, z, k,
                                             j == farSideInlet_);
            } catch (const RunTimeError& failure) {
                // The water's stagnation enthalpy is its state's own, set before its static state
                // is sought; a flow demanded at the exit that this inlet cannot carry in one phase
                // (60 times the flow of 448 F water at rest at 562 psia: its static state at
                // 454 R) is the exit's to refuse, naming the largest flow that passes.
                if (!DemandedFlowBeyondWater(p, failure)) throw;
            }
            if (Status() == kStatusLocalLoopFailed) return;
            continue;
        }
        const double boundaryPressure = s_.JunctionBoundaryPressure(j);
        const double boundaryTemperature = s_.JunctionBoundaryTemperature(j);
        if (boundaryPressure != 0) {
            const double velocity =
                Div(Div(flow, FluidDensity(p, boundaryPressure, boundaryTemperature)), double(s_.PipeFlowArea(p)));
            float cp = 0;
            s_.JunctionStagnationEnthalpy(j) =
                FluidEnthalpy(boundaryTemperature, boundaryPressure, cp, p) + KineticEnergy(velocity);
        } else {
            // An assigned-flow junction, whose pressure is not given: from its stagnation pressure,
            // the steam library's water from its last static state (a vapour's below the line
            // tells its phase from the liquid's near P0 above it).
            double t0 = s_.JunctionStagnationTemperature(j);
            if (s_.FluidIsSteam(PipeFluid(p)) != kFalse && PipeEndStaticPressure(p, e) > 0)
                pressure = PipeEndStaticPressure(p, e);
            SolveStaticPressureFromStagnation(p, t0, s_.JunctionStagnationPressure(j), s_.JunctionStagnationEnthalpy(j),
                                              mach, flow, boundaryTemperature, pressure, z, k, j == farSideInlet_);
            if (Status() == kStatusLocalLoopFailed) return;
        }
    }
}

void CompressibleSolver::SolveForProperty(DrivenProperty property) {
    RequireRun();
    const float typed = shell::TextToSingle(inputs_->BoxText(CompressibleBox::Flow));
    const QString flowUnits = inputs_->ComboText(CompressibleCombo::FlowUnits);
    const bool volumetric = s_.FlowOptionIndex > 1;
    float targetVolume = 0, target = 0;
    if (volumetric)
        targetVolume = ToSingle(double(typed) * units::GetVolumetricFlowRateToBaseFactor(flowUnits));
    else
        target = ToSingle(double(typed) * units::GetMassFlowRateToBaseFactor(flowUnits));

    for (int pass = 0;;) {
        s_.BranchChokedFlowValid(1) = kFalse;
        SolveFlowAndEnergy();
        if (Status() != kStatusOk) return;
        if (volumetric) target = FlowTargetMassFlow(targetVolume);
        const double m = s_.PipeMassFlow(1), t = target;
        float oldValue = 0, newValue = 0;
        switch (property) {
        case DrivenProperty::Diameter: {
            // The flow of a choked or friction-dominated pipe grows about as D^2.
            oldValue = s_.PipeHydraulicDiameter(1);
            newValue = ToSingle(oldValue * Sqrt(Div(t, m)));
            s_.PipeHydraulicDiameter(1) = newValue;
            if (inputs_->ComboListIndex(CompressibleCombo::RoughnessType) == pipe::kCompressibleRelativeRoughness)
                s_.PipeRoughnessFeet(1) =
                    ToSingle(double(shell::TextToSingle(inputs_->BoxText(CompressibleBox::Roughness))) * newValue);
            s_.PipeFlowArea(1) = ToSingle(double(newValue) * newValue * 0.78539825);
            break;
        }
        case DrivenProperty::Friction:
            oldValue = s_.PipeRoughnessFeet(1);
            newValue = ToSingle(oldValue * Pow(Div(m, t), 4));
            s_.PipeRoughnessFeet(1) = newValue;
            break;
        case DrivenProperty::Length:
            oldValue = s_.PipeLengthFeet(1);
            newValue = ToSingle(oldValue * Div(m, t));
            s_.PipeLengthFeet(1) = newValue;
            break;
        }
        if (std::fabs(ToSingle(Div(double(newValue) - oldValue, double(newValue)))) < 0.0001f) return;
        if (++pass > 500) {
            // Stopped at the pass limit: the last value is not a solution.
            Status() = kStatusFlowNotConverged;
            return;
        }
    }
}

}  // namespace kaw::compressible
