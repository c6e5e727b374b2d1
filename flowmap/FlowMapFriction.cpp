#include "flowmap/FlowMapFriction.h"

#include "core/RunTimeError.h"

#include <cfloat>
#include <cmath>

namespace kaw::flowmap {

float ToSingle(double value) {
    if (std::isnan(value)) throw RunTimeError::InvalidCall();
    if (!(std::fabs(value) <= double(FLT_MAX))) throw RunTimeError::Overflow();
    return static_cast<float>(value);
}

double MapLog10(double value) { return CheckedLog(value) / 2.302585; }

float FlowMapReynoldsNumber(float diameter, float velocity, float density, float viscosity) {
    const double product = (double(velocity) * double(diameter)) * double(density);
    return ToSingle(CheckedDivide(product, double(viscosity)));
}

float FlowMapFrictionFactor(float reynolds) {
    const double re = reynolds;
    if (reynolds <= 528.22f) return ToSingle(CheckedDivide(64.0, re));
    if (reynolds <= 2675.0f) {
        // Fitted to meet 64/Re at 528.22 and the turbulent law at 2675.
        const double f = 0.31669082 - 0.00058863375 * re + 5.286258e-7 * re * re - 2.4930238e-10 * std::pow(re, 3) +
                         6.401519e-14 * std::pow(re, 4) - 8.4595686e-18 * std::pow(re, 5) +
                         4.5000188e-22 * std::pow(re, 6);
        return ToSingle(f);
    }
    float fOld = 0.02f;
    float fNew = fOld;
    for (int pass = 0; pass < 201; ++pass) {
        const double root = CheckedSqrt(double(fOld));
        const double term = 3.48 - 4.0 * MapLog10(CheckedDivide(9.35, re * root));
        fNew = ToSingle(CheckedDivide(4.0, term * term));
        if (float(0.02 * double(fOld)) > float(std::fabs(double(fOld) - double(fNew)))) return fNew;
        fOld = fNew;
    }
    return fNew;
}

double FrictionPressureGradient(float reynolds, float density, float velocity, float diameter) {
    const double f = FlowMapFrictionFactor(reynolds);
    return CheckFinite(CheckedDivide(f * double(density) * double(velocity) * double(velocity), 2.0 * double(diameter)));
}

double StratifiedBoundaryFroude(double martinelli) {
    return CheckedDivide(1.0, 2.0 * CheckedSqrt(martinelli) + CheckedPow(martinelli, 1.76) + 0.45);
}

namespace {

// Successive substitution of V = scale * sqrt(2 G D / (rho f(Re(V)))).
float VelocityForGradient(double scale, float diameter, float density, double gradient, float viscosity, int passes) {
    const double head = 2.0 * gradient * double(diameter);
    auto velocityFor = [&](double f) {
        return ToSingle(scale * CheckedSqrt(CheckedDivide(head, double(density) * f)));
    };
    float vOld = velocityFor(double(0.02f));
    float v = vOld;
    for (int pass = 0; pass < passes; ++pass) {
        const float f = FlowMapFrictionFactor(FlowMapReynoldsNumber(diameter, v, density, viscosity));
        v = velocityFor(f);
        if (float(0.01 * double(v)) > float(std::fabs(double(v) - double(vOld)))) break;
        vOld = v;
    }
    return v;
}

}  // namespace

float LiquidVelocityForMartinelli(double martinelli, float diameter, float density, double gradient, float viscosity) {
    return VelocityForGradient(martinelli, diameter, density, gradient, viscosity, 200);
}

float GasVelocityForMartinelli(double martinelli, float diameter, float density, double gradient, float viscosity) {
    return VelocityForGradient(CheckedDivide(1.0, martinelli), diameter, density, gradient, viscosity, 20);
}

}  // namespace kaw::flowmap
