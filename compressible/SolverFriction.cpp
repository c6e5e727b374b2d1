// The solver's Darcy friction factor of a pipe at a Reynolds number.
#include "compressible/CompressibleSolver.h"

#include "pipe/FrictionCorrelations.h"

namespace kaw::compressible {

// The entered factor for an explicit friction model; otherwise the general method of the shared
// kernels (pipe/FrictionCorrelations.h): 64/Re below Re 2300, Colebrook-White in the form
// 1/sqrt(f) = 1.14 - 2 log10(eD + 9.35/(Re sqrt f)) from 4000, a straight line between them. Below
// Re 0.001 (no flow) the factor is 1. A Colebrook refinement that has not settled within 20 passes
// gives 0.
float CompressibleSolver::SolverFrictionFactor(int pipe, float reynolds, float roughness, float diameter) const {
    if (s_.PipeFrictionModel(pipe) == pipe::kCompressibleExplicitFriction) return model_.Pipe(pipe).Roughness;
    if (reynolds < 0.001f) return 1.0f;
    const pipe::RoughPipeResult f = pipe::RoughPipeDarcy(reynolds, roughness, diameter, 2300.0f, 4000.0f);
    return f.passes > 20 ? 0.0f : f.factor;
}

}  // namespace kaw::compressible
