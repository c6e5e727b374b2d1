#include "flowmap/HorizontalMap.h"

#include "core/RunTimeError.h"
#include "flowmap/FlowMapFriction.h"
#include "flowmap/FlowMapModel.h"

#include <cmath>

namespace kaw::flowmap {

namespace {

constexpr double kGravity = 9.81;            // m/s^2
constexpr float kRoughnessFeet = 5e-9f;      // handed on only; the smooth-pipe factor ignores it
constexpr int kBisectionPasses = 10000;

// The bracket of the stratified root X*, carried from one grid point to the next.
struct Bracket {
    float lo = 0, hi = 0;
};

// First grid point: the decades X = 10^k from 10^-3 up. Where even 10^3 leaves the boundary
// Froude number above F (a very light vapour in a wide pipe) the search goes on up to 10^6, so
// that the root is still bracketed; where 10^-3..10^3 finds it, the bracket is the same.
Bracket FirstBracket(double froude) {
    Bracket b;
    for (int k = -3; k <= 6; ++k) {
        const float x = float(std::pow(10.0, k));
        if (StratifiedBoundaryFroude(x) <= froude) {
            b.hi = x;
            break;
        }
        b.lo = x;
    }
    return b;
}

double StratifiedRoot(double froude, Bracket& b) {
    double xm = 0;
    for (int pass = 0; pass < kBisectionPasses; ++pass) {
        xm = (double(b.hi) - double(b.lo)) / 2.0 + double(b.lo);
        const double g = StratifiedBoundaryFroude(xm);
        if (float(0.01 * double(b.lo)) > float(std::fabs(double(b.hi) - double(b.lo)))) break;
        if (g < froude) b.hi = float(xm);
        else if (g > froude) b.lo = float(xm);
    }
    return xm;
}

}  // namespace

float HorizontalGridVelocity(int n) {
    const int d = (n - 1) / 90;
    const int j = (n - 1) % 90 + 10;
    return float(std::pow(10.0, d - 3) * j / 10.0);
}

void ComputeHorizontalMap(const FlowMapWorkingValues& w, float plotUnitFactor, HorizontalMapArrays& a) {
    const float d = w.hydraulicDiameter * 0.3048f;
    const float rhoL = w.liquidDensity * 16.01846f;
    const float rhoG = w.vaporDensity * 16.01846f;
    const float muL = w.liquidViscosity * 0.0004134f;
    const float muG = w.vaporViscosity * 0.0004134f;
    (void)kRoughnessFeet;
    const float p = ToSingle(CheckedDivide(double(plotUnitFactor), 0.3048));
    const double buoyancy = double(rhoL) - double(rhoG);
    constexpr int N = kHorizontalGridPoints;

    for (int n = 1; n <= N; ++n) {
        a.gasVelocity[n] = HorizontalGridVelocity(n);
        a.dispersedLiquid[n] = a.gasVelocity[n];
    }

    // Stratified boundary.
    Bracket bracket;
    for (int n = 1; n <= N; ++n) {
        const float jg = a.gasVelocity[n];
        const double gradientG = FrictionPressureGradient(FlowMapReynoldsNumber(d, jg, rhoG, muG), rhoG, jg, d);
        const double froude = jg * CheckedSqrt(CheckedDivide(double(rhoG), buoyancy * d * kGravity));
        if (n == 1) {
            bracket = FirstBracket(froude);
        } else {
            bracket.hi = bracket.hi * 1.2f;
            bracket.lo = bracket.lo * 0.8f;
        }
        const double root = StratifiedRoot(froude, bracket);
        a.stratifiedLiquid[n] = LiquidVelocityForMartinelli(root, d, rhoL, gradientG, muL);
    }

    // Intermittent-annular boundary: X = 1.6 with the gas friction factor.
    for (int n = 1; n <= N; ++n) {
        const float jg = a.gasVelocity[n];
        const float reG = FlowMapReynoldsNumber(d, jg, rhoG, muG);
        const float fG = FlowMapFrictionFactor(reG);
        const double gradientG = FrictionPressureGradient(reG, rhoG, jg, d);
        float annular = ToSingle(1.6 * CheckedSqrt(CheckedDivide(2.0 * gradientG * d, double(rhoL) * fG)));
        if (!(annular > a.stratifiedLiquid[n])) annular = 0;
        a.annularLiquid[n] = annular;
    }

    // Dispersed-bubble boundary, over the grid as liquid velocities.
    for (int n = 1; n <= N; ++n) {
        const float jl = a.dispersedLiquid[n];
        const double gradientL = FrictionPressureGradient(FlowMapReynoldsNumber(d, jl, rhoL, muL), rhoL, jl, d);
        const float t = ToSingle(CheckedSqrt(CheckedDivide(std::fabs(gradientL), buoyancy * kGravity)));
        a.dispersedGas[n] = 0;
        if (t > 1.1785f) {
            a.dispersedLiquid[n] = 0;
            continue;
        }
        const double x = CheckedPow((CheckedDivide(1.0, double(t) * t) - 0.72) / 0.05, 1.25);
        if (x > 1.6 && x < 10000) {
            const float jg = GasVelocityForMartinelli(x, d, rhoG, gradientL, muG);
            a.dispersedGas[n] = jg > 0 ? jg : 0;
        } else {
            a.dispersedLiquid[n] = 0;
        }
    }

    // Stratified smooth to wavy.
    for (int n = 1; n <= N; ++n) {
        const double jg = a.gasVelocity[n];
        float wavy = ToSingle(CheckedDivide(4.0 * muL * buoyancy * kGravity, jg * jg * 0.06 * rhoG * rhoL));
        if (wavy > a.stratifiedLiquid[n]) wavy = 0;
        a.wavyLiquid[n] = wavy;
    }

    for (int n = 1; n <= N; ++n)
        for (auto* array : {&a.gasVelocity, &a.stratifiedLiquid, &a.annularLiquid, &a.dispersedLiquid, &a.dispersedGas,
                            &a.wavyLiquid})
            (*array)[n] = ToSingle(double((*array)[n]) * p);
}

}  // namespace kaw::flowmap
