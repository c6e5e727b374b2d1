// Internal forced-convection coefficient of the general heat-transfer model.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"

#include <cmath>

namespace kaw::compressible {

using namespace math;

// Dittus-Boelter (GasProperties.h) with the properties at a film temperature. The exponent n goes
// from 0.4 (gas heated, T + 10 < Tamb) to 0.3 (gas cooled, T - 10 > Tamb) on a straight line across
// the +-10 R band around the ambient temperature. With an outside coefficient ho the wall lies
// between gas and ambient, Tw = T + (Tamb - T) ho / (hi + ho), and the coefficient is evaluated
// once more at the film temperature (T + Tw)/2 with the same n.
float CompressibleSolver::InternalConvectionCoefficient(int pipe, double massFlow, double temperature,
                                                        double pressure) {
    const double flow = std::fabs(massFlow);
    const float ambient = s_.PipeAmbientTemperature(pipe);
    const float t = ToSingle(temperature);
    const double d = s_.PipeHydraulicDiameter(pipe);
    const double area = s_.PipeFlowArea(pipe);

    double exponent;
    if (t + 10.0f < ambient)
        exponent = 0.4;
    else if (t - 10.0f > ambient)
        exponent = 0.3;
    else
        exponent = 0.35 + 0.05 * (double(ambient) - t) / 10.0;

    auto coefficientAt = [&](double film) {
        const float cp = MixtureSpecificHeat(pipe, film, pressure);
        const float conductivity = MixtureConductivity(pipe, ToSingle(film), pressure);
        const float mu = MixtureViscosity(pipe, ToSingle(film), pressure);
        const double reynolds = std::fabs(Div(d * flow, area * mu));
        const double prandtl = std::fabs(Div(double(mu) * cp, double(conductivity)) * 3600.0);  // mu in lbm/ft-hr
        return DittusBoelterCoefficient(reynolds, prandtl, exponent, conductivity, d);
    };

    const float hi = coefficientAt((double(ambient) + temperature) / 2);
    const float ho = s_.PipeOutsideCoefficient(pipe);
    if (!(ho > 0)) return hi;
    const double wall = temperature + (double(ambient) - temperature) * Div(double(ho), double(hi) + ho);
    return coefficientAt((temperature + wall) / 2);
}

}  // namespace kaw::compressible
