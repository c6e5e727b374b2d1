#include "compressible/FlowRelations.h"

#include "compressible/SolverMath.h"

#include <cmath>

namespace kaw::compressible {

using namespace math;

double MachTerm(double mach, double k) { return 1.0 + (k - 1.0) / 2.0 * mach * mach; }

double StagnationPressure(double staticPressure, double mach, float k) {
    const double kk = k;
    return staticPressure * Pow(MachTerm(mach, kk), Div(kk, kk - 1.0));
}

float StaticPressure(double stagnationPressure, double mach, float k) {
    if (k <= 1.0f) return ToSingle(stagnationPressure);
    const double kk = k;
    return ToSingle(stagnationPressure * Pow(MachTerm(mach, kk), -kk / (kk - 1.0)));
}

double StagnationFromStatic(double staticPressure, double mach, double k) {
    return staticPressure * Pow(MachTerm(mach, k), Div(k, k - 1.0));
}

double StaticFromStagnation(double stagnationPressure, double mach, double k) {
    return k <= 1.0 ? stagnationPressure : stagnationPressure * Pow(MachTerm(mach, k), -k / (k - 1.0));
}

double StagnationTemperature(double staticTemperature, double mach, float k) {
    return staticTemperature * MachTerm(mach, k);
}

float StaticTemperature(double stagnationTemperature, double mach, float k) {
    return ToSingle(Div(stagnationTemperature, MachTerm(mach, k)));
}

double MassFlowFunction(double mach, double k, double z, float gasConstant) {
    if (mach == 0) return 0;
    const double g = MachTerm(mach, k);
    return mach * Sqrt(Div(k, double(gasConstant) * z)) * std::sqrt(kGcOverJ) *
           Pow(g, Div(-(k + 1.0), 2.0 * (k - 1.0))) / (kFootToInch * kFootToInch);
}

double FannoMachCoefficient(double m1, double m2, double k) {
    const double mb = (m1 + m2) * 0.5;
    return Div(k * mb * mb * MachTerm(mb, k), 1.0 - mb * mb);
}

double HeatMachCoefficient(double m1, double m2, double k) {
    const double mb = (m1 + m2) * 0.5;
    return Div((1.0 + k * mb * mb) * MachTerm(mb, k), 1.0 - mb * mb);
}

double ExponentMachCoefficient(double m1, double m2, double k) {
    const double mb2 = (m1 + m2) * (m1 + m2) * 0.25;
    return Div(-(1.0 - mb2 / 2 + k * mb2 * mb2 / 2), 1.0 - mb2);
}

double ExponentStagnationPressureCoefficient(double m1, double m2, double k) {
    const double mb = (m1 + m2) * 0.5;
    const double a = (k - 1.0) / 2.0 * mb * mb;
    return Div(k * (a - std::log1p(a)), (k - 1.0) * (k - 1.0));
}

double StagnationTemperatureTerm(double t01, double t02) {
    if (t01 > 0 && t02 > 0) return std::log(t02 / t01);
    return Div(t02 - t01, (t02 + t01) * 0.5);
}

float ReducedFlow(double stagnationPressure, double stagnationTemperature, double flow, float area) {
    return ToSingle(Div(std::sqrt(std::fabs(stagnationTemperature)) * flow, double(area) * stagnationPressure));
}

double SingularPointMach(double k, double gamma, double alpha, double beta, double z) {
    const double denominator = k * (alpha - (gamma - 1) / gamma * beta * z);
    return denominator > 1 && std::isfinite(denominator) ? 1 / std::sqrt(denominator) : 1.0;
}

double UncappedSingularPointMach(double k, double gamma, double alpha, double beta, double z) {
    const double denominator = k * (alpha - (gamma - 1) / gamma * beta * z);
    if (!std::isfinite(denominator)) return 1.0;
    return denominator > 0.25 ? 1 / std::sqrt(denominator) : 2.0;
}

double ConstantZChokeMach(double gamma, double z) { return SingularPointMach(gamma, gamma, 1, 1, z); }

double FannoChokeLength(double mach, double k) {
    const double m2 = mach * mach;
    return Div(1 - m2, k * m2) + (k + 1) / (2 * k) * Log(Div((k + 1) * m2, 2 + (k - 1) * m2));
}

bool ExceedsChokingFlow(double flow, double stagnationTemperature, double stagnationPressure, float area, double k,
                        double z, float gasConstant) {
    if (area <= 1e-08f) return false;
    const double sonicFlow = Div(double(area) * stagnationPressure, std::sqrt(std::fabs(stagnationTemperature))) *
                             MassFlowFunction(1.0, k, z, gasConstant);
    return 0.999 * sonicFlow < flow;
}

}  // namespace kaw::compressible
