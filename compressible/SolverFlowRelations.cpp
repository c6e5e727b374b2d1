// The solver's flow relations that need its state: the Mach number of a flow parameter and the
// share of a branch's length up to a position.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"

#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

// The subsonic Mach number whose mass-flow function equals x: the fixed point
// M <- M x / F(M) from M = x / F(1), to a relative change below 1e-6. The fixed point slows down
// towards M = 1 (its rate tends to 1 as dF/dM vanishes); when it has not settled within the local
// iteration limit, bisection on [0, 1], where F rises monotonically, finishes to the same tolerance.
float CompressibleSolver::MachFromFlowFunction(float x, double z, double k, float gasConstant) {
    if (!(x > 1e-8f)) return 0.0f;
    const double sonic = MassFlowFunction(1.0, k, z, gasConstant);
    float mach = ToSingle(Div(double(x), sonic));
    if (mach > 1.0f) return 1.0f;
    int32_t passes = 0;
    float error = 1.0f;
    do {
        ++passes;
        const float previous = mach;
        mach = ToSingle(double(previous) * Div(double(x), MassFlowFunction(previous, k, z, gasConstant)));
        error = ToSingle(Div(std::fabs(double(mach) - previous), double(mach)));
    } while (!(error < 1e-6f) && passes <= LocalIterationLimit());
    if (passes <= LocalIterationLimit()) return mach;

    double lo = 0.0, hi = 1.0;
    while (hi - lo >= 1e-6 * hi) {
        const double mid = 0.5 * (lo + hi);
        if (MassFlowFunction(mid, k, z, gasConstant) < x)
            lo = mid;
        else
            hi = mid;
    }
    return ToSingle(0.5 * (lo + hi));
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
