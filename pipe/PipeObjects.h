#pragma once
// The pipes of the pipe-sizing tools and their loss factors, by pipe number (element 0 unused).
// The incompressible tool's Calculate sets up pipe 1 (SetUpCalculationPipe in Solutions.h); the
// friction factors and solutions reach a pipe through PipeObject(n).
#include <cstdint>
#include <memory>
#include <vector>

namespace kaw::pipe {

class CPipe;

extern std::vector<std::shared_ptr<CPipe>> PipeObjects;
extern int16_t NumberOfPipes;
extern int16_t NumberOfJunctions;

// The total loss factor K of each pipe number (element 0 unused). Every incompressible solution
// re-sizes it to element 1 and fills it from the window's total-loss box.
extern std::vector<float> PipeLossFactors;

// Pipe n of PipeObjects; throws kaw::RunTimeError (subscript out of range) when missing.
CPipe& PipeObject(int n);

}  // namespace kaw::pipe
