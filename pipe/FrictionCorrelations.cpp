#include "pipe/FrictionCorrelations.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace kaw::pipe {

namespace {

constexpr double kGc = 32.17404;  // lbm ft / (lbf s2)
constexpr double kOpen = std::numeric_limits<double>::infinity();

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }
double Pow(double x, double y) { return CheckFinite(std::pow(x, y)); }
// log10 as the friction methods form it: ln x / 2.302585 in double precision.
double Log10d(double x) { return CheckedLog(x) / 2.302585; }

// Brecht & Heller stock factor by pulp type (Brecht & Heller, Tappi 33 (1950) 14P).
constexpr float kBrechtHellerFactor[] = {0.9f, 1.0f, 0.9f, 0.9f, 1.42f, 0.9f, 1.0f, 1.0f};

// Duffy head-loss correlation coefficients by pulp type: h = K Vm^alpha C^beta Dmm^gamma
// (m per 100 m), velocity cap a C^b m/s (Duffy, Tappi 59:8 (1976) 124; TAPPI TIS 0410-14).
constexpr DuffyCoefficients kDuffy[] = {
    {970, 0.31f, 1.81f, -1.34f, 0.24f, 1.5f},   {970, 0.31f, 1.81f, -1.34f, 0.18f, 1.45f},
    {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},   {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
    {369, 0.43f, 2.31f, -1.2f, 0.18f, 1.8f},    {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
    {236, 0.27f, 1.78f, -1.08f, 0.21f, 1.3f},   {1036, 0.31f, 1.81f, -1.34f, 0.15f, 1.8f},
    {1874, 0.31f, 1.81f, -1.34f, 0.23f, 1.8f},  {1334, 0.31f, 1.81f, -1.34f, 0.23f, 1.65f},
    {1246, 0.31f, 1.81f, -1.34f, 0.26f, 1.9f},  {1301, 0.31f, 1.81f, -1.34f, 0.3f, 1.85f},
    {1301, 0.31f, 1.81f, -1.34f, 0.27f, 1.5f},  {113, 0.36f, 1.91f, -0.82f, 1.22f, 1.4f},
    {143, 0.18f, 2.34f, -1.09f, 1.22f, 1.4f},   {196, 0.23f, 2.21f, -1.29f, 1.22f, 1.4f},
    {87, 0.32f, 2.19f, -1.16f, 1.22f, 1.4f},    {82, 0.27f, 2.37f, -0.85f, 1.22f, 1.4f},
    {235, 0.36f, 2.14f, -1.04f, 0.26f, 1.6f},   {646, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
    {1438, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
};

// Validity ranges, by correlation and quantity, with the basis of each bound.
constexpr ValidityRange kValidityRanges[] = {
    {"LaminarDarcy", "Re", 0, 2300, "fully developed laminar flow in a round pipe"},
    {"BlasiusDarcy", "Re", 4000, 1e5, "Blasius (1913), smooth pipes"},
    {"SwameeJainStart", "Re", 5000, 1e8, "Swamee & Jain (1976)"},
    {"SwameeJainStart", "eD", 0, 0, "Swamee & Jain's formula for a smooth pipe; a starting value otherwise"},
    {"ColebrookDarcy", "Re", 4000, 1e8, "Moody's chart (1944)"},
    {"ColebrookDarcy", "eD", 0, 0.05, "Moody's chart (1944)"},
    {"ItoCurvatureFactor", "Re (d/Dc)^2", 6, kOpen, "Ito (1959)"},
    {"HazenWilliamsFrictionFactor", "D", 2.0 / 12.0, kOpen, "usual limits of the Hazen-Williams formula, water"},
    {"HazenWilliamsFrictionFactor", "V", 0, 10, "usual limits of the Hazen-Williams formula, water"},
    {"PowerLawDarcy", "Re_MR", 0, 2100, "laminar flow, Metzner & Reed (1955)"},
    {"BinghamDarcy", "Re_B", 0, 2100, "laminar flow; the transition rises with the Hedstrom number"},
    {"DodgeMetznerDarcy", "Re_MR", 2900, 36000, "the data of Dodge & Metzner (1959)"},
    {"DodgeMetznerDarcy", "n", 0.36, 1, "the data of Dodge & Metzner (1959)"},
    {"DuffyDarcy", "Vm / (a C^b)", 0, 1, "up to the head-loss maximum of the stock, Duffy (1976)"},
    {"SayboltUniversalSeconds", "S", 32, kOpen, "the lowest reading of the Saybolt Universal viscometer"},
    {"ModifiedReynoldsPressureGradient", "R", 4000, 1e8, "the smooth-pipe law's range, Techo et al. (1965)"},
};

}  // namespace

double MassFlowReynolds(double massFlow, double diameter, double area, double viscosity) {
    return CheckedDivide(std::fabs(massFlow) * diameter, area * viscosity);
}

double LaminarDarcy(double reynolds) { return CheckedDivide(64.0, reynolds); }

double BlasiusDarcy(double reynolds) { return 0.3164 * Pow(reynolds, -0.25); }

double SwameeJainStart(double reynolds, double relativeRoughness) {
    const double lg = Log10d(relativeRoughness + CheckedDivide(5.74, Pow(reynolds, 0.9)));
    return CheckedDivide(0.25, lg * lg);
}

ColebrookResult ColebrookDarcy(double reynolds, double relativeRoughness) {
    float f = ToSingle(SwameeJainStart(reynolds, relativeRoughness));
    float change = 1;
    int passes = 0;
    for (; std::fabs(change) >= 0.001f && passes <= 20; ++passes) {
        const float fOld = f;
        const double t = 1.14 - 2.0 * Log10d(relativeRoughness + CheckedDivide(9.35, reynolds * CheckedSqrt(double(fOld))));
        f = ToSingle(CheckedDivide(1.0, t * t));
        change = ToSingle(CheckedDivide(double(f) - fOld, double(f)));
    }
    return {f, passes};
}

float TransitionLine(float reynolds, float laminarReynolds, float turbulentReynolds, float laminarFactor,
                     float turbulentFactor) {
    return shell::LinearInterpolate(reynolds, laminarReynolds, turbulentReynolds, laminarFactor, turbulentFactor);
}

float TransitionDarcy(float reynolds, float laminarReynolds, float turbulentReynolds, float turbulentFactor) {
    // The laminar end as the laminar law gives it, unchecked: a bound of 0 overflows.
    return TransitionLine(reynolds, laminarReynolds, turbulentReynolds, ToSingle(64.0 / laminarReynolds), turbulentFactor);
}

RoughPipeResult RoughPipeDarcy(float reynolds, double roughness, double diameter, float laminarReynolds,
                               float turbulentReynolds) {
    if (reynolds < laminarReynolds) return {ToSingle(LaminarDarcy(reynolds)), 0, 0.0f};
    const bool transition = reynolds < turbulentReynolds;
    const float colebrookReynolds = transition ? turbulentReynolds : reynolds;
    const ColebrookResult turbulent = ColebrookDarcy(colebrookReynolds, CheckedDivide(roughness, diameter));
    const float f = transition ? TransitionDarcy(reynolds, laminarReynolds, turbulentReynolds, turbulent.factor)
                               : turbulent.factor;
    return {f, turbulent.passes, colebrookReynolds};
}

double ItoCurvatureFactor(double reynolds, double diameterRatio) {
    const double x = diameterRatio * diameterRatio * reynolds;
    return x > 1.0 ? Pow(x, 0.05) : 1.0;
}

float HazenWilliamsFrictionFactor(float c, double diameter, float velocity) {
    return ToSingle(2.0 * kGc * Pow(0.55, -1.0 / 0.54) * Pow(c, -1.0 / 0.54) * Pow(diameter, 1.0 - 0.63 / 0.54) *
                    Pow(velocity, 1.0 / 0.54 - 2.0));
}

float EquivalentHazenWilliamsFactor(float f, double diameter, float velocity) {
    if (f == 0) throw RunTimeError::DivisionByZero();
    const double inner = 2.0 * kGc * Pow(0.55, -1.0 / 0.54) / double(f) * Pow(diameter, 1.0 - 0.63 / 0.54) *
                         Pow(velocity, 1.0 / 0.54 - 2.0);
    return ToSingle(Pow(inner, 0.54));
}

double PowerLawApparentViscosity(double k, double n, double velocity, double diameter) {
    return k * Pow(3.0 + CheckedDivide(1.0, n), n) * Pow(2.0, n - 3.0) * Pow(CheckedDivide(velocity, diameter), n - 1.0);
}

double PowerLawDarcy(double k, double n, double velocity, double diameter, double area, double massFlow) {
    const double apparent = PowerLawApparentViscosity(k, n, velocity, diameter);
    return std::fabs(CheckedDivide(apparent * 64.0 * area, diameter * massFlow));
}

double BinghamDarcy(double yieldStress, double plasticViscosity, double density, double velocity, double diameter) {
    const double term = CheckedDivide(yieldStress, 6.0 * velocity) + CheckedDivide(plasticViscosity, diameter);
    return term * CheckedDivide(64.0, density * velocity);
}

double BinghamReynolds(double density, double velocity, double diameter, double plasticViscosity) {
    return CheckedDivide(density * velocity * diameter, plasticViscosity);
}

double HedstromNumber(double density, double yieldStress, double diameter, double plasticViscosity) {
    return CheckedDivide(density * yieldStress * diameter * diameter, plasticViscosity * plasticViscosity);
}

double DodgeMetznerDarcy(double reynolds, double n) {
    const double a = CheckedDivide(4.0, Pow(n, 0.75)), b = CheckedDivide(0.4, Pow(n, 1.2));
    const double logRe = Log10d(reynolds);
    // With fF = 1/x^2: g(x) = x - a (log10 Re - (2 - n) log10 x) + b, rising in x for n < 2.
    auto g = [&](double x) { return x - a * (logRe - (2.0 - n) * Log10d(x)) + b; };
    double lo = 1e-6, hi = 1e6;
    if (!(g(lo) < 0 && g(hi) > 0)) throw RunTimeError::InvalidCall();
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (g(mid) < 0 ? lo : hi) = mid;
    }
    const double x = 0.5 * (lo + hi);
    return 4.0 / (x * x);
}

double DarbyBinghamTurbulentDarcy(double reynolds, double hedstrom) {
    const double a = -1.47 * (1.0 + 0.146 * std::exp(-2.9e-5 * hedstrom));
    return 4.0 * Pow(10.0, a) * Pow(reynolds, -0.193);
}

float BrechtHellerDarcy(float stockFactor, double consistency, double diameter, double velocity, double density) {
    const float x = ToSingle(CheckedDivide(Pow(diameter, 0.205) * velocity * density, Pow(consistency, 1.157)));
    const float f1 = ToSingle(CheckedDivide(3.97, Pow(x, 1.636)));
    return ToSingle(double(f1) * 64.34808 * stockFactor);
}

float BrechtHellerStockFactor(int pulpType) {
    return pulpType >= 0 && pulpType < int(std::size(kBrechtHellerFactor)) ? kBrechtHellerFactor[pulpType] : 0.0f;
}

float DuffyDarcy(const DuffyCoefficients& stock, float consistency, float temperatureCorrection, double diameter,
                 float velocity) {
    const float c = consistency;
    const float dmm = ToSingle(diameter / 0.00328084);
    float vm = ToSingle(velocity / 3.28084);
    const float vMax = ToSingle(Pow(c, stock.b) * stock.a);
    if (vm > vMax) vm = vMax;
    const float h = ToSingle(Pow(vm, stock.alpha) * (double(temperatureCorrection) * stock.K) * Pow(c, stock.beta) *
                             Pow(dmm, stock.gamma));
    return ToSingle(CheckedDivide(2.0 * (dmm * 0.00328084) * kGc * (h / 100.0), double(velocity) * velocity));
}

DuffyCoefficients DuffyCoefficientsFor(int pulpType) {
    return pulpType >= 0 && pulpType < int(std::size(kDuffy)) ? kDuffy[pulpType] : DuffyCoefficients{};
}

float DuffyTurbulentOnset(float consistency) { return ToSingle(Pow(consistency, 1.4) * 1.22); }

float DuffyTemperatureFactor(float temperatureC) { return ToSingle((35.0 - temperatureC) / 100.0 + 1.0); }

double SayboltUniversalSeconds(double nu) {
    const double c = -nu / 0.22;
    return -c / 2.0 + CheckedSqrt(c * c + 4.0 * 180.0 / 0.22) / 2.0;
}

double ModifiedReynoldsPressureGradient(double q, double din, double specificGravity, double s) {
    const double r = CheckedDivide(q * 10059.0 * s, (s * s - 818.56) * din);
    double fs;
    if (r > 2000) {
        const double lnR = CheckedLog(r);
        const double t = 0.86859 * CheckedLog(CheckedDivide(r, 1.964 * lnR - 3.8215));
        fs = 0.25 * CheckedDivide(1.0, t * t);
    } else {
        fs = CheckedDivide(15.0, r);
    }
    return q * q * (fs * 139.212) * specificGravity / Pow(din, 5);
}

float MillerPressureGradient(double q, double din, double specificGravity, double z) {
    float p = 10;
    float change = 1;
    for (int i = 1; change >= 0.0001f && i <= 100;) {
        ++i;
        const float pOld = p;
        const double m = shell::Log10(ToSingle(CheckedDivide(din * din * din * specificGravity * p, z * z))) + 4.35;
        const double t = CheckedDivide(q * 5.9113, m);
        p = ToSingle(t * t * specificGravity / Pow(din, 5));
        change = ToSingle(std::fabs(CheckedDivide(double(p) - pOld, double(p))));
    }
    return p;
}

std::span<const ValidityRange> ValidityRanges() { return kValidityRanges; }

}  // namespace kaw::pipe
