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

// The fit 1/(X^1.76 + 2 X^0.5 + 0.45) of the stratified boundary falls from this value at X = 0:
// where the modified Froude number reaches it there is no root, the stratified region has closed
// and the boundary ends.
constexpr double kFroudeAtFitEnd = 1 / 0.45;

// First grid point: the decades X = 10^k from 10^-3 up. Where even 10^3 leaves the boundary
// Froude number above F (a very light vapour in a wide pipe) the search goes on up to 10^6, so
// that the root is still bracketed; where 10^-3..10^3 finds it, the bracket is the same. A root
// below 10^-3 is bracketed by 0 and 10^-3.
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

// Whether the root X* of StratifiedBoundaryFroude(X*) = F lies in the bracket (the fit falls as
// X grows).
bool Holds(const Bracket& b, double froude) {
    return StratifiedBoundaryFroude(b.lo) >= froude && StratifiedBoundaryFroude(b.hi) <= froude;
}

// Right at the fit's end X* tends to 0 and the boundary's liquid velocity with it. There the liquid
// is laminar and the substitution for its velocity tends, from above, to the Hagen-Poiseuille
// velocity of the gradient X*^2 G, V = X*^2 G D^2 / (32 muL). A film whose Reynolds number
// V D rhoL / muL is below 1e-30 is at rest: the boundary has met Jl = 0 (and 64/Re would leave
// single precision in the substitution).
bool LiquidFilmAtRest(double martinelli, double gasGradient, double diameter, double density, double viscosity) {
    constexpr double kReynoldsAtRest = 1e-30;
    const double velocity = martinelli * martinelli * gasGradient * diameter * diameter / (32.0 * viscosity);
    return !(velocity * diameter * density / viscosity >= kReynoldsAtRest);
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

const char* HorizontalInputOutOfRange(const FlowMapWorkingValues& w) {
    struct Range {
        const char* name;
        double value, low, high;  // SI
    };
    const double rhoL = w.liquidDensity * 16.01846;
    const Range ranges[] = {
        {"hydraulic diameter", w.hydraulicDiameter * 0.3048, 1e-4, 10},
        {"liquid density", rhoL, 30, 2e4},
        {"vapor density", w.vaporDensity * 16.01846, 1e-4, 0.95 * rhoL},
        {"liquid viscosity", w.liquidViscosity * 0.0004134, 1e-6, 1e3},
        {"vapor viscosity", w.vaporViscosity * 0.0004134, 1e-7, 1e-2},
    };
    // A bound typed in any unit is inside: the working units' factors round it by up to 5e-5.
    constexpr double kSlack = 1e-4;
    for (const Range& r : ranges)
        if (!(r.value >= r.low * (1 - kSlack) && r.value <= r.high * (1 + kSlack))) return r.name;
    return nullptr;
}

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

    // Stratified boundary. Each grid point starts from the previous one's bracket, widened by 20 %
    // each way. As F nears the fit's end X* falls by more than that from one grid point to the
    // next; where the root has left the widened bracket it is bracketed afresh, as at the first
    // point (else the bisection would close on the bracket's lower end, and that end, shrinking
    // 20 % a point, would take the liquid velocity below single precision before the grid ends).
    Bracket bracket;
    for (int n = 1; n <= N; ++n) {
        const float jg = a.gasVelocity[n];
        const double gradientG = FrictionPressureGradient(FlowMapReynoldsNumber(d, jg, rhoG, muG), rhoG, jg, d);
        const double froude = jg * CheckedSqrt(CheckedDivide(double(rhoG), buoyancy * d * kGravity));
        if (!(froude < kFroudeAtFitEnd)) {
            a.stratifiedLiquid[n] = 0;  // the boundary has ended
            continue;
        }
        if (n > 1) {
            bracket.hi = bracket.hi * 1.2f;
            bracket.lo = bracket.lo * 0.8f;
        }
        if (n == 1 || !Holds(bracket, froude)) bracket = FirstBracket(froude);
        const double root = StratifiedRoot(froude, bracket);
        a.stratifiedLiquid[n] = LiquidFilmAtRest(root, gradientG, d, rhoL, muL)
                                    ? 0.0f  // the boundary has met Jl = 0
                                    : LiquidVelocityForMartinelli(root, d, rhoL, gradientG, muL);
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
