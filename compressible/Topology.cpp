// The network's shape: branches (chains of pipes between boundary junctions), the fluid of each
// branch, the junction tests and the assigned flow of a branch.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

void CompressibleSolver::BuildBranches() {
    const int pipes = s_.SolverPipeCount;
    std::vector<bool> visited(static_cast<size_t>(pipes) + 1, false);
    int visitedCount = 0, b = 0, j = 0;
    auto visit = [&](int p) {
        if (p < 1 || p > pipes) throw RunTimeError::SubscriptOutOfRange();
        visited[static_cast<size_t>(p)] = true;
        ++visitedCount;
        s_.PipeBranch(p) = static_cast<int16_t>(b);
    };
    auto addJunctionBranch = [&](int junction, int signedBranch) {
        const int count = ++s_.JunctionBranchCount(junction);
        s_.JunctionBranches.GrowColumns(count);
        s_.JunctionBranches(junction, count) = static_cast<int16_t>(signedBranch);
    };
    while (visitedCount < pipes) {
        // The next boundary junction; a pipe not connected to any boundary runs off the last junction.
        do {
            ++j;
        } while (!IsBoundaryJunction(j));
        for (int i = 1; i <= s_.JunctionPipeCount(j); ++i) {
            int p = std::abs(s_.JunctionPipes(j, i));
            if (p >= 1 && p <= pipes && visited[static_cast<size_t>(p)]) continue;
            ++b;
            s_.BranchActive(b) = kTrue;
            s_.BranchPipes(b, 1) = static_cast<int16_t>(-s_.JunctionPipes(j, i));
            visit(p);
            s_.JunctionFlowBranch(j) = static_cast<int16_t>(b);
            int c = j, k = 1, q = 0;
            for (;;) {
                q = s_.PipeEndJunctions(p, 1) == c ? std::abs(s_.PipeEndJunctions(p, 2))
                                                   : std::abs(s_.PipeEndJunctions(p, 1));
                s_.JunctionFlowBranch(q) = static_cast<int16_t>(b);
                if (IsBoundaryJunction(q)) break;
                // An interior junction joins two pipes: walk on through the other one.
                if (++k > pipes) throw RunTimeError::SubscriptOutOfRange();
                s_.BranchPipes.GrowColumns(k);
                const int next =
                    std::abs(s_.JunctionPipes(q, 1)) == p ? s_.JunctionPipes(q, 2) : s_.JunctionPipes(q, 1);
                s_.BranchPipes(b, k) = static_cast<int16_t>(-next);
                p = std::abs(next);
                visit(p);
                c = q;
            }
            s_.BranchPipeCount(b) = static_cast<int16_t>(k);
            if (s_.BranchPipes(b, 1) < 0 && s_.BranchPipes(b, k) < 0) {
                // The walk ran against the pipes: the branch starts at q.
                ReverseBranch(b, k);
                addJunctionBranch(j, b);
                addJunctionBranch(q, -b);
                s_.BranchEndJunctions(b, 1) = static_cast<int16_t>(q);
                s_.BranchEndJunctions(b, 2) = static_cast<int16_t>(j);
            } else {
                addJunctionBranch(j, -b);
                addJunctionBranch(q, b);
                s_.BranchEndJunctions(b, 1) = static_cast<int16_t>(j);
                s_.BranchEndJunctions(b, 2) = static_cast<int16_t>(q);
            }
            s_.BranchKind(b) = IsAssignedFlowJunction(j) || IsAssignedFlowJunction(q) ? pipe::kAssignedFlowJunction : 0;
        }
    }
}

void CompressibleSolver::CheckBranchFluids() {
    const int fluidCount = static_cast<int>(fluids_.size());
    for (int b = 1; b <= s_.BranchCount; ++b) {
        if (fluidCount == 1) {
            s_.BranchFluid(b) = 1;
            s_.BranchFluidFractions(b, 1) = 1.0f;
            continue;
        }
        const int start = std::abs(s_.BranchEndJunctions(b, 1)), end = std::abs(s_.BranchEndJunctions(b, 2));
        const int16_t fs = s_.JunctionFluid(start), fe = s_.JunctionFluid(end);
        if (fs >= 1 && fe >= 1 && fs != fe) {
            const QString text = QStringLiteral(
                                     "The fluids assigned to junctions %1 and %2 are different. You cannot assign "
                                     "different fluids to opposite ends of a section of pipes.")
                                     .arg(model_.Junction(start).Number)
                                     .arg(model_.Junction(end).Number);
            platform::ShowMessage(text, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
            throw RunTimeError(1, text.toStdString());
        }
        s_.BranchFluid(b) = fs >= 1 ? fs : 0;
        if (s_.BranchFluid(b) >= 1) s_.BranchFluidFractions(b, s_.BranchFluid(b)) = 1.0f;
    }
}

void CompressibleSolver::ClearSolverArrays() {
    Array1<int16_t> chokedFlowValid = s_.BranchChokedFlowValid;
    SolverState cleared;
    cleared.SolverStatusCode = s_.SolverStatusCode;
    cleared.FlowOptionIndex = s_.FlowOptionIndex;
    cleared.IgnoreLocalConvergence = s_.IgnoreLocalConvergence;
    cleared.AutoDetectLocalConvergence = s_.AutoDetectLocalConvergence;
    cleared.SolverPipeCount = s_.SolverPipeCount;
    cleared.SolverJunctionCount = s_.SolverJunctionCount;
    cleared.BranchCount = s_.BranchCount;
    cleared.MaxJunctionPipes = s_.MaxJunctionPipes;
    cleared.IterationLimit = s_.IterationLimit;
    cleared.FlowTolerance = s_.FlowTolerance;
    cleared.EnergyTolerance = s_.EnergyTolerance;
    cleared.FlowRelaxation = s_.FlowRelaxation;
    cleared.LengthStep = s_.LengthStep;
    cleared.BranchChokedFlowValid = chokedFlowValid;
    s_ = std::move(cleared);
}

bool CompressibleSolver::IsStagnationBoundary(int junction) const {
    if (IsPressureJunction(junction)) return model_.PressureBoundary(s_.JunctionBoundaryIndex(junction)).IsStagnation;
    if (IsAssignedFlowJunction(junction)) {
        const int unknown = SelectedUnknownOfWindow();
        return (unknown == 0 || unknown == 1) && inputs_->OptionValue(CompressibleOption::TemperatureType, 0);
    }
    return true;
}

int CompressibleSolver::PipeEndAtJunction(int pipe, int junction) const {
    if (std::abs(s_.PipeEndJunctions(pipe, 1)) == junction) return 1;
    if (std::abs(s_.PipeEndJunctions(pipe, 2)) == junction) return 2;
    return 0;
}

float CompressibleSolver::JunctionBoundaryArea(int junction) const {
    if (!IsPressureJunction(junction)) return 0;
    const pipe::PressureBoundaryRecord& r = model_.PressureBoundary(s_.JunctionBoundaryIndex(junction));
    if (!(r.Area > 0) || r.AreaUnits.compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0) return 0;
    return ToSingle(double(r.Area) * units::GetAreaToBaseFactor(r.AreaUnits));
}

double CompressibleSolver::BranchBoundaryMassFlow(int branch, bool firstGuess) {
    const int a = std::abs(s_.BranchEndJunctions(branch, 1)), e = std::abs(s_.BranchEndJunctions(branch, 2));
    // The window's volumetric flow at the inlet or exit of pipe 1, with the density there.
    auto volumetric = [&](int end) {
        RequireRun();
        const double v = shell::TextToDouble(inputs_->BoxText(CompressibleBox::Flow)) *
                         units::GetVolumetricFlowRateToBaseFactor(inputs_->ComboText(CompressibleCombo::FlowUnits));
        const double density = firstGuess && s_.FluidIsSteam(PipeFluid(1)) != kFalse ? DensityAtRest(1, end)
                                                                                       : PipeEndDensity(1, end);
        return density > 0 ? density * v : 0.07 * v;
    };
    if (IsAssignedFlowJunction(a)) return FlowOptionChecked(2) ? volumetric(1) : s_.JunctionAssignedFlow(a);
    if (!IsAssignedFlowJunction(e)) return s_.PipeMassFlow(branch);
    return FlowOptionChecked(3) ? volumetric(2) : -double(s_.JunctionAssignedFlow(e));
}

// The first guess of a water's flow: its density at rest in the end's stagnation state. The
// first guesses' Mach 0.1 is no state of the library's water: a liquid's exponent of some 3,000
// puts its static temperature at a seventeenth of the stagnation temperature's (59.6 R for 100 F
// water at 200 psia), which the library refuses, and the initialisation stopped before the
// branch had a flow ("Division by zero" with the flow at the exit, "Overflow" at the inlet).
double CompressibleSolver::DensityAtRest(int pipe, int end) {
    try {
        return FluidDensity(pipe, s_.PipeEndStagnationPressure(pipe, end), s_.PipeEndStagnationTemperature(pipe, end));
    } catch (const RunTimeError&) {
        return 0;  // the solution meets and names the state the library refuses
    }
}

int CompressibleSolver::FirstMarkedPipeOfBranch(int branch) const {
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int p = std::abs(s_.BranchPipes(branch, i));
        if (s_.PipeMark(p) == kTrue) return p;
    }
    return 0;
}

}  // namespace kaw::compressible
