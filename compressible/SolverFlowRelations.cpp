// The solver's flow relations that need its state: the Mach number of a flow parameter and the
// share of a branch's length up to a position.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"

#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

// The subsonic Mach number whose mass-flow function equals x. F rises monotonically on [0, 1],
// with dF/dM = F (1 - M^2) / (M g) (Shapiro eq. 4.17), so Newton's steps from M = x / F(1) reach the
// root in a few passes, kept inside the bracket [lo, hi] that F gives; near M = 1, where dF/dM
// vanishes, a step that would leave the bracket bisects it instead.
double CompressibleSolver::MachFromFlowParameter(double x, double z, double k, float gasConstant) {
    if (!(x > 1e-8)) return 0.0;
    const double sonic = MassFlowFunction(1.0, k, z, gasConstant);
    double mach = Div(x, sonic);
    if (mach >= 1.0) return 1.0;
    double lo = 0.0, hi = 1.0;
    for (int32_t passes = 0; passes <= LocalIterationLimit(); ++passes) {
        const double f = MassFlowFunction(mach, k, z, gasConstant);
        if (f < x)
            lo = mach;
        else
            hi = mach;
        const double g = 1.0 + (k - 1.0) / 2.0 * mach * mach;
        const double slope = f * (1.0 - mach * mach) / (mach * g);
        double next = slope > 0 ? mach - (f - x) / slope : 0.5 * (lo + hi);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        const double change = std::fabs(next - mach) / next;
        mach = next;
        if (change < 1e-14 || hi - lo < 1e-14 * hi) break;
    }
    return mach;
}

float CompressibleSolver::MachFromFlowFunction(float x, double z, double k, float gasConstant) {
    return ToSingle(MachFromFlowParameter(x, z, k, gasConstant));
}

float CompressibleSolver::BranchLengthFraction(int branch, int position) const {
    double upTo = 0, total = 0;
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const double length = s_.PipeLengthFeet(std::abs(s_.BranchPipes(branch, i)));
        total += length;
        if (i <= position) upTo += length;
    }
    return ToSingle(Div(upTo, total));
}

}  // namespace kaw::compressible
