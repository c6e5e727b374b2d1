// Loss coefficient of one area change of the additional losses dialog.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"
#include "pipe/FittingLosses.h"

namespace kaw::compressible {

float ComputeAreaChangeK(int16_t kind, int16_t angle, float ratio) {
    const bool abrupt = angle == 0 || angle == 180;
    const float theta = angle;
    auto reciprocal = [ratio] { return math::ToSingle(math::Div(1.0, double(ratio))); };
    switch (kind) {
    case 0: return abrupt ? pipe::SuddenContractionK(ratio) : pipe::GradualContractionK(ratio, theta);
    case 1: return abrupt ? pipe::SuddenExpansionK(reciprocal()) : pipe::GradualExpansionK(reciprocal(), theta);
    case 2: return abrupt ? pipe::SuddenContractionK(reciprocal()) : pipe::GradualContractionK(reciprocal(), theta);
    case 3: return abrupt ? pipe::SuddenExpansionK(ratio) : pipe::GradualExpansionK(ratio, theta);
    default: return 0.0f;
    }
}

}  // namespace kaw::compressible
