// Support routines of the solver: the cancel poll, the stagnation state of a static pressure
// boundary, the volumetric flow target, small tests over the state, and the window's choices.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <cstdlib>

namespace kaw::compressible {

using namespace math;

bool CompressibleSolver::CheckForCancel() {
    RequireRun();
    host_->ProcessEvents();
    if (!host_->CancelRequested()) return false;
    Status() = kStatusCancelled;
    return true;
}

void CompressibleSolver::UpdateBoundaryJunctionStagnation(int junction, int pipe, int end) {
    if (s_.JunctionKind(junction) != pipe::kPressureBoundaryJunction) return;
    if (model_.PressureBoundary(model_.Junction(junction).BoundaryIndex).IsStagnation) return;
    // The boundary's static values raised to stagnation with the Mach number of the pipe end.
    const double mach = s_.PipeEndMach(pipe, end);
    const float k = ToSingle(s_.PipeEndIsentropicExponent(pipe, end));
    const double back = s_.JunctionBoundaryPressure(junction);
    s_.JunctionStagnationPressure(junction) = StagnationPressure(back, mach, BoundaryExponent(pipe, end, back));
    s_.JunctionStagnationTemperature(junction) =
        StagnationTemperature(s_.JunctionBoundaryTemperature(junction), mach, k);
}

// The exponent k of the pipe end's flow at the boundary's static pressure. A liquid's k =
// rho c^2/(gc P) goes as 1/P (its density and sound speed barely move with the pressure), so that
// (k - 1)/2 M^2 P is its velocity head rho V^2/(2 gc) at either pressure only with k taken at the
// boundary's own: raised with the end's k, the back pressure's stagnation pressure came out its
// static times one plus the end's velocity head over the end's pressure, not the boundary's
// (water cooled through a U-value, 8,995 lbm/s through 36.5 in at 19.9 ft/s, a velocity head of
// 2.66 psi, its exit at 1.08 psia and back pressure 0.70 psia: 2.43 psia for 3.36, and the inlet
// pressure search, met at an inlet of 1.145 psia for 0.769, asked four times and stopped). A gas's
// k is its own at either pressure.
float CompressibleSolver::BoundaryExponent(int pipe, int end, double boundaryPressure) const {
    const double k = s_.PipeEndIsentropicExponent(pipe, end);
    if (s_.FluidIsSteam(PipeFluid(pipe)) == kFalse || !(k > kVapourExponent) || !(boundaryPressure > 0))
        return ToSingle(k);
    const double endPressure = StaticFromStagnation(s_.PipeEndStagnationPressure(pipe, end), s_.PipeEndMach(pipe, end), k);
    return ToSingle(k * endPressure / boundaryPressure);
}

// The static back pressure at the end a branch's flow leaves by, raised with the exit state its
// last pipe stored.
void CompressibleSolver::UpdateBranchExitBoundaryStagnation(int branch, bool forward) {
    int pipe = 0, end = 0;
    BranchExitEnd(branch, forward, pipe, end);
    if (end == 1 || end == 2)
        UpdateBoundaryJunctionStagnation(s_.BranchEndJunctions(branch, forward ? 2 : 1), pipe, end);
}

float CompressibleSolver::FlowTargetMassFlow(float volumetricFlow) {
    const int end = s_.FlowOptionIndex - 1;  // 1 inlet for option 2, 2 exit for option 3
    const double mach = s_.PipeEndMach(1, end);
    const float k = ToSingle(s_.PipeEndIsentropicExponent(1, end));
    const double p = StaticPressure(s_.PipeEndStagnationPressure(1, end), mach, k);
    const double t = StaticTemperature(s_.PipeEndStagnationTemperature(1, end), mach, k);
    return ToSingle(double(volumetricFlow) * FluidDensity(1, p, t));
}

bool CompressibleSolver::BranchHasMarkedPipe(int branch) const {
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i)
        if (s_.PipeMark(std::abs(s_.BranchPipes(branch, i))) == kTrue) return true;
    return false;
}

int CompressibleSolver::SelectedUnknownOfWindow() const {
    RequireRun();
    return SelectedUnknown(*inputs_);
}

bool CompressibleSolver::FlowOptionChecked(int index) const {
    RequireRun();
    return inputs_->OptionValue(CompressibleOption::Flow, index);
}

void CompressibleSolver::RequireRun() const {
    if (!inputs_ || !host_)
        throw RunTimeError(RunTimeError::kInvalidCall,
                           "The compressible solver needs its window's inputs for this step");
}

bool RelativeChangeExceeds(double x, double y, double tolerance) {
    if (x == 0) return y != 0;
    return std::fabs((x - y) / x) >= tolerance;
}

float HydraulicDiameterFromArea(float area, float perimeter) { return ToSingle(Div(4.0 * area, double(perimeter))); }

}  // namespace kaw::compressible
