// The solver's Darcy friction factor of a pipe at a Reynolds number.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"
#include "shell/TextHelpers.h"

#include <cmath>

namespace kaw::compressible {

using namespace math;

namespace {

// Darcy friction factor of turbulent flow, Colebrook-White in the form
//   1/sqrt(f) = 1.14 - 2 log10(r + 9.35 / (Re sqrt(f)))
// (Colebrook, J. Inst. Civ. Eng. 11 (1939) 133), r the relative roughness, started from
//   f = 0.25 / log10(r + 5.74 / Re^0.9)^2
// and refined while the relative change is 0.001 or more, at most 21 passes. Valid
// 4000 <= Re <= 1e8, 0 <= r <= 0.05. passes: the refinements made (21 when it did not settle).
// log10 is ln / 2.302585 in double precision; f is kept in single precision.
float ColebrookWhiteIterated(float reynolds, double relativeRoughness, int& passes) {
    auto log10 = [](double x) { return Log(x) / 2.302585; };
    const double start = log10(relativeRoughness + Div(5.74, Pow(reynolds, 0.9)));
    float f = ToSingle(Div(0.25, start * start));
    float change = 1.0f;
    passes = 0;
    while (!(std::fabs(change) < 0.001f) && passes <= 20) {
        const float previous = f;
        const double t = 1.14 - 2.0 * log10(relativeRoughness + Div(9.35, double(reynolds) * Sqrt(previous)));
        f = ToSingle(Div(1.0, t * t));
        change = ToSingle(Div(double(f) - previous, double(f)));
        ++passes;
    }
    return f;
}

}  // namespace

float CompressibleSolver::SolverFrictionFactor(int pipe, float reynolds, float roughness, float diameter) const {
    if (s_.PipeFrictionModel(pipe) == pipe::kCompressibleExplicitFriction) return model_.Pipe(pipe).Roughness;
    const double r = Div(double(roughness), double(diameter));
    if (reynolds < 0.001f) return 1.0f;
    if (reynolds < 2300.0f) return ToSingle(Div(64.0, double(reynolds)));
    // Transition (2300 <= Re < 4000): a straight line from the laminar value at 2300 to the
    // turbulent value at 4000.
    const bool transition = reynolds < 4000.0f;
    int passes = 0;
    float f = ColebrookWhiteIterated(transition ? 4000.0f : reynolds, r, passes);
    if (transition) f = shell::LinearInterpolate(reynolds, 2300.0f, 4000.0f, 64.0f / 2300.0f, f);
    // The refinement that does not settle within 20 passes gives 0.
    return passes > 20 ? 0.0f : f;
}

}  // namespace kaw::compressible
