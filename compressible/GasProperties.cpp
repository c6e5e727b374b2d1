#include "compressible/GasProperties.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "shell/TextHelpers.h"

#include <cmath>

namespace kaw::compressible {

using namespace math;

namespace {
// (1/12)^2 / (1/J): psia and Btu/lbm-R to lbf/ft2 and ft-lbf/lbm-R in the gas law.
constexpr double kGasLawFactor = kFootToInch * kFootToInch / kInverseJ;
}  // namespace

float ConvertTemperatureFromRankine(float rankine, int16_t unitCode) {
    switch (unitCode) {
    case kCelsius: return rankine / 1.8f - 273.15f;
    case kFahrenheit: return rankine - 459.67f;
    case kKelvin: return rankine / 1.8f;
    case kRankine: return rankine;
    default: return 0.0f;
    }
}

float EvaluatePolynomial(const PropertyPolynomial& curve, float t) {
    double sum = 0, power = 1;
    for (int k = 0; k <= curve.Order && k < 5; ++k) {
        sum += double(curve.c[static_cast<size_t>(k)]) * power;
        power *= t;
    }
    return ToSingle(sum);
}

float EvaluateEnthalpyCurve(const EnthalpyTable& table, int n, float t) {
    if (n < 0 || n >= 10) throw RunTimeError::SubscriptOutOfRange();
    PropertyPolynomial curve;
    curve.Order = table.Order[static_cast<size_t>(n)];
    curve.c = table.c[static_cast<size_t>(n)];
    return EvaluatePolynomial(curve, t);
}

int EnthalpyTableCurve(const EnthalpyTable& table, float p) {
    if (table.CurveCount == 1) return 0;
    const int last = std::min<int>(table.CurveCount, 10) - 1;
    int g = 0;
    while (g < last && !(table.Pressure[static_cast<size_t>(g)] > p)) ++g;
    return g == 0 ? 1 : g;
}

float TableCurveEnthalpy(const EnthalpyTable& table, int g, float t, float p) {
    if (table.CurveCount == 1) return EvaluateEnthalpyCurve(table, 0, t);
    return shell::LinearInterpolate(p, table.Pressure.at(static_cast<size_t>(g - 1)),
                                    table.Pressure.at(static_cast<size_t>(g)), EvaluateEnthalpyCurve(table, g - 1, t),
                                    EvaluateEnthalpyCurve(table, g, t));
}

double GasDensity(double pressure, double z, double temperature, double gasConstant) {
    return Div(pressure, kGasLawFactor * z * temperature * gasConstant);
}

double GasPressure(double density, double z, double temperature, double gasConstant) {
    return kFootToInch * kFootToInch * density * z * gasConstant * temperature / kInverseJ;
}

double CompressibilityFromDensity(double pressure, double density, double temperature, double gasConstant) {
    return Div(pressure, kGasLawFactor * density * temperature * gasConstant);
}

double ThreeParameterZ(double reducedTemperature, double reducedPressure, float acentricFactor) {
    const double tr = reducedTemperature;
    const double b0 = 0.083 - Div(0.422, Pow(tr, 1.6));
    const double b1 = 0.139 - Div(0.172, Pow(tr, 4.2));
    return 1.0 + (b0 + double(acentricFactor) * b1) * Div(reducedPressure, tr);
}

double ThreeParameterZ(double reducedTemperature, double reducedPressure, float acentricFactor, double& beta) {
    const double tr = reducedTemperature, w = acentricFactor;
    const double t16 = Pow(tr, 1.6), t42 = Pow(tr, 4.2);
    const double b = (0.083 - Div(0.422, t16)) + w * (0.139 - Div(0.172, t42));
    const double slope = Div(0.675, t16 * tr) + w * Div(0.722, t42 * tr);  // dB/dTr
    const double z = 1.0 + b * Div(reducedPressure, tr);
    // Z = 1 + B Pr/Tr: Tr dZ/dTr = Pr (dB/dTr - B/Tr).
    beta = 1.0 + Div(reducedPressure * (slope - b / tr), z);
    return z;
}

namespace {

// The fixed-point passes of the Redlich-Kwong form, each taking the Newton step on z - Phi(z)
// whenever it stays on the vapour side (h < 1) and lands nearer the root than Phi's own step.
double RedlichKwongFixedPoint(double a, double b, double guess, int32_t limit, int32_t& passes, double tolerance) {
    double z = guess;
    double zNew = z;
    for (;;) {
        const double h = Div(b, z);
        zNew = Div(1.0, 1.0 - h) - a * Div(h, 1.0 + h);
        const double slope = (1.0 / ((1.0 - h) * (1.0 - h)) - a / ((1.0 + h) * (1.0 + h))) * (-h / z);
        if (slope < 1.0) {
            const double newton = z - (z - zNew) / (1.0 - slope);
            if (newton > b && std::fabs(newton - zNew) < std::fabs(z - zNew)) zNew = newton;
        }
        ++passes;
        if (RelativeChange(zNew, z) < tolerance || passes > limit) break;
        z = zNew;
    }
    return zNew;
}

// The Redlich-Kwong cubic of a state in Z, f(z) = z^3 - z^2 + c1 z + c0, with its larger turning
// point (1/3, the inflection point, where it has none).
struct RedlichKwongCubic {
    double a, b, c1, c0, discriminant, turn;
    RedlichKwongCubic(double tr, double pr)
        : a(Div(4.934, tr * std::sqrt(tr))),  // Tr^1.5
          b(Div(0.08664 * pr, tr)),
          c1(a * b - b - b * b),
          c0(-a * b * b),
          discriminant(1.0 - 3.0 * c1),
          turn(discriminant > 0 ? (1.0 + std::sqrt(discriminant)) / 3.0 : 1.0 / 3.0) {}
    double f(double z) const { return ((z - 1.0) * z + c1) * z + c0; }
    double slope(double z) const { return (3.0 * z - 2.0) * z + c1; }
    // Below the critical temperature, a single root below the turning points (f(zt) > 0) lies past
    // the end of the vapour branch.
    bool PastVapourBranch(double tr) const { return tr < 1 && f(turn) > 0; }
};

}  // namespace

bool RedlichKwongGasRoot(double reducedTemperature, double reducedPressure) {
    return !RedlichKwongCubic(reducedTemperature, reducedPressure).PastVapourBranch(reducedTemperature);
}

double RedlichKwongZ(double reducedTemperature, double reducedPressure, double guess, int32_t limit, int32_t& passes,
                     double tolerance) {
    const RedlichKwongCubic cubic(reducedTemperature, reducedPressure);
    const double a = cubic.a, b = cubic.b;
    passes = 0;
    // The fixed points of Phi are the roots of the cubic (with A = a b, B = b)
    //   f(z) = z^3 - z^2 + (A - B - B^2) z - A B,
    // and the vapour root is its largest. f is convex from its inflection point z = 1/3 on, and
    // increasing from its larger turning point zt on, so Newton's steps from any start above both
    // reach the largest root monotonically (after at most one step past it): near the critical
    // point, where Phi's passes contract by 0.98 and more (46 passes to 1e-14 at Tr 1.02, Pr 0.93),
    // in some six.
    const auto f = [&](double z) { return cubic.f(z); };
    const auto slope = [&](double z) { return cubic.slope(z); };
    const double discriminant = cubic.discriminant;
    const double turn = cubic.turn;
    // Below the critical temperature a single root below the turning points (f(zt) > 0), or below
    // the inflection point where the cubic has no turning points, lies past the end of the vapour
    // branch (its spinodal, where the vapour root and zt meet): a liquid's Z, a third to a seventh
    // of the vapour's, which no gas of the solver can be. The trial steps of a cooled pipe land
    // there (ethane cooled below Tc at 430 psia), and their local solutions swung between the two
    // branches for good. The branch held at its end, Z = zt (1/3 where zt meets the inflection
    // point), keeps the property continuous where the vapour root ends.
    if (cubic.PastVapourBranch(reducedTemperature)) {
        passes = 1;
        return turn;
    }
    // Above it, a single root below the turning points is the dense fluid's: Phi's own passes, as
    // the form was written for.
    if (discriminant > 0 && f(turn) > 0) return RedlichKwongFixedPoint(a, b, guess, limit, passes, tolerance);
    double z = guess > turn && guess > 1.0 / 3.0 ? guess : turn < 1.0 ? 1.0 : 2.0 * turn;
    for (;;) {
        const double step = Div(f(z), slope(z));
        z -= step;
        ++passes;
        if (!(std::fabs(step) >= tolerance * std::fabs(z)) || passes > limit) break;
    }
    return z;
}

double RedlichKwongPressureFactor(double reducedTemperature, double reducedPressure, double z) {
    const RedlichKwongCubic cubic(reducedTemperature, reducedPressure);
    const double h = Div(cubic.b, z);
    return 1.0 + Div(h, z) * (Div(1.0, (1.0 - h) * (1.0 - h)) - Div(cubic.a, (1.0 + h) * (1.0 + h)));
}

double RedlichKwongDifferencedFactor(double reducedTemperature, double reducedPressure, double step, double z) {
    const double factor = RedlichKwongPressureFactor(reducedTemperature, reducedPressure, z);
    const double slope = factor > 0 ? Div(z, reducedPressure) * (1.0 - Div(1.0, factor)) : 0.0;
    const double a = Div(4.934, reducedTemperature * std::sqrt(reducedTemperature));
    // The root of the cubic at Pr, a (which the temperature alone sets) shared.
    const auto root = [&](double pr, double guess) {
        const double b = Div(0.08664 * pr, reducedTemperature);
        const double c1 = a * b - b - b * b, c0 = -a * b * b;
        // Newton's steps converge quadratically: after a step of 1e-7 the root is within some
        // 1e-14, and the guess is within some 1e-6 of it (two steps).
        double zr = guess;
        for (int pass = 0; pass < 50; ++pass) {
            const double change = Div(((zr - 1.0) * zr + c1) * zr + c0, (3.0 * zr - 2.0) * zr + c1);
            zr -= change;
            if (!(std::fabs(change) >= 1e-7 * std::fabs(zr))) break;
        }
        return zr;
    };
    const double up = reducedPressure + step, down = reducedPressure - step;
    const double change = Div(up, root(up, z + slope * step)) - Div(down, root(down, z - slope * step));
    return Div(2.0 * step, z * change);
}

double RedlichKwongTemperatureFactor(double reducedTemperature, double reducedPressure, double z) {
    const RedlichKwongCubic cubic(reducedTemperature, reducedPressure);
    const double h = Div(cubic.b, z);
    return Div(1.0 + 1.5 * cubic.a * Div(h, (1.0 + h) * z),
               RedlichKwongPressureFactor(reducedTemperature, reducedPressure, z));
}

double GeneralizedEnthalpyDeparture(double temperature, double pressure, float criticalTemperature,
                                    float criticalPressure, float gasConstant, float acentricFactor) {
    const double tr = ToSingle(Div(temperature, double(criticalTemperature)));
    const double pr = ToSingle(Div(pressure, double(criticalPressure)));
    const double b0 = 0.083 - Div(0.422, Pow(tr, 1.6));
    const double b1 = 0.139 - Div(0.172, Pow(tr, 4.2));
    const double b0Slope = Div(0.675, Pow(tr, 2.6));
    const double b1Slope = Div(0.722, Pow(tr, 5.2));
    return double(gasConstant) * criticalTemperature * pr *
           ((b0 - tr * b0Slope) + double(acentricFactor) * (b1 - tr * b1Slope));
}

double CalculatedSonicSpeed(double temperature, double k, double z, double gasConstant) {
    return std::sqrt(std::fabs(k * z * gasConstant * temperature * kGcJ));
}

float DittusBoelterCoefficient(double reynolds, double prandtl, double exponent, double conductivity, double diameter) {
    return ToSingle(0.023 * Pow(std::fabs(reynolds), 0.8) * Pow(prandtl, exponent) * Div(conductivity, diameter));
}

}  // namespace kaw::compressible
