// Saturation from the density or the entropy of one phase (Rsatl, Rsatv, Ssatl, Ssatv).
#include "steamlib/Auxiliary.h"
#include "steamlib/Helmholtz.h"
#include "steamlib/Propcalc.h"
#include "steamlib/SatEstimates.h"
#include "steamlib/Saturation.h"
#include "steamlib/SaturationTerms.h"
#include "steamlib/SteamState.h"

#include <algorithm>
#include <cmath>

namespace kaw::steam {

namespace {

constexpr double kRsatlRelax = 0.8;
const double kRsatlBand = F(0.9827f);
constexpr double kRsatvBand = 0.00013492;

// The equilibrium terms with the phase's entropy and its derivatives in density and temperature.
struct PhaseTerms : PhaseDerivs {
    double s, sr, st;
};

PhaseTerms Terms(double rho, const HelmholtzSet& a) {
    PhaseTerms d;
    static_cast<PhaseDerivs&>(d) = PhaseDerivatives(rho, a);
    d.s = PhaseEntropy(a);
    d.sr = -a.dAdRhoT;
    d.st = -a.dAdTemp2;
    return d;
}

inline double Pw(double x, double y) { return std::exp(y * std::log(x)); }
inline bool Finite(double a, double b, double c = 0.0) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

// Solves the 3x3 system m x = r by Gaussian elimination with partial pivoting; false when singular.
bool Solve3(double m[3][3], double r[3], double x[3]) {
    for (int c = 0; c < 3; ++c) {
        int piv = c;
        for (int k = c + 1; k < 3; ++k)
            if (std::fabs(m[k][c]) > std::fabs(m[piv][c])) piv = k;
        if (m[piv][c] == 0.0) return false;
        if (piv != c) {
            for (int k = 0; k < 3; ++k) std::swap(m[c][k], m[piv][k]);
            std::swap(r[c], r[piv]);
        }
        for (int k = c + 1; k < 3; ++k) {
            const double f = m[k][c] / m[c][c];
            for (int n = c; n < 3; ++n) m[k][n] -= f * m[c][n];
            r[k] -= f * r[c];
        }
    }
    for (int c = 2; c >= 0; --c) {
        double s = r[c];
        for (int n = c + 1; n < 3; ++n) s -= m[c][n] * x[n];
        x[c] = s / m[c][c];
    }
    return true;
}

// Rsatl's estimate of the vapour density falls to zero or below for liquid densities above about
// 0.982 g/cm3 (saturation below about 337 K). There the vapour density of the temperature band
// estimate at the estimated saturation temperature is used, floored at the ideal-gas density of
// the triple-point vapour pressure (611.657 Pa at 273.16 K: 4.85e-6 g/cm3).
double RsatlVapourStart(double rr, double tempSat) {
    const double est = 0.0834161585 * rr * rr * rr - 0.177076566 * rr * rr - 0.141009829 * rr -
                       0.00983895219 * rr * rr * rr * rr + 0.562510441;
    if (est > 0.0) return est;
    const double t = std::clamp(tempSat, TempMin, 433.0);
    const double v = RhosatEstimateT(t).vapour;
    return std::max(v, 4.85e-6);
}

}  // namespace

namespace {

// Rsatl's Newton iteration on (TempSat, Rhov) at the saturated-liquid density sat.Rhol, from the
// start in the saturation state.
int16_t RsatlIteration(SolverContext& ctx) {
    SaturationState& sat = ctx.sat;
    ctx.passCounter = 0;
    for (;;) {
        ++ctx.passCounter;
        EvaluateBothPhases(sat);
        const PhaseTerms l = Terms(sat.Rhol, sat.liq), v = Terms(sat.Rhov, sat.vap);
        const double errP = v.p - l.p, errG = v.g - l.g;
        if (ctx.passCounter > IterLimit || !Finite(errP, errG)) return kNoConvergence;
        if (std::fabs(errP) / std::max(l.p, 0.1) <= TolPres && std::fabs(errG) / std::fabs(l.g) <= TolGibbs)
            return OnTheirSides(sat) ? kSolved : kNoConvergence;
        // -Pv_rho dRhov + (Pl_T - Pv_T) dT = errP;  -gv_rho dRhov + (gl_T - gv_T) dT = errG
        const double dpt = l.pt - v.pt, dgt = l.gt - v.gt;
        const double dT = (errG * v.pr - v.gr * errP) / (dgt * v.pr - v.gr * dpt);
        const double dRv = (dpt * dT - errP) / v.pr;
        const double rv0 = sat.Rhov;
        sat.TempSat += kRsatlRelax * dT;
        sat.Rhov += kRsatlRelax * dRv;
        if (sat.Rhov <= 0.0) sat.Rhov = 0.5 * rv0;
    }
}

// Near the critical point (beyond kAuxTempEnd) the closed-form starting estimates of this file are
// too coarse for Newton's method: the start is then the auxiliary saturation state at the
// temperature whose phase density is rho (the liquid's falls, the vapour's rises with the
// temperature there), found by bisection on the auxiliary line.
double NearCriticalTemperatureOfDensity(double rho, bool liquid) {
    double lo = aux::kAuxTempEnd, hi = kTempCritEq;
    for (int n = 0; n < 60; ++n) {
        const double mid = 0.5 * (lo + hi);
        const aux::SaturationAux a = aux::SaturationNearCriticalAux(mid);
        (liquid ? a.rhol > rho : a.rhov < rho) ? lo = mid : hi = mid;
    }
    return 0.5 * (lo + hi);
}

}  // namespace

int16_t Rsatl(SolverContext& ctx, double rhol) {
    SaturationState& sat = ctx.sat;
    if (!(rhol >= RhoCrit) || !std::isfinite(rhol)) return kFirstOutOfRange;
    const double rr = rhol / RhoCrit;
    const double r2 = rr * rr, r3 = r2 * rr, r4 = r2 * r2, r5 = r4 * rr, r6 = r3 * r3;
    if (rhol <= kRsatlBand)
        sat.TempSat = 193.898901 * r5 + 2002.45212 * rr + 2163.04731 * r3 - 17.0069854 * r6 - 901.244269 * r4 -
                       2868.22254 * r2 + 74.0194472;
    else
        sat.TempSat = 18941418.6 * rr + 434116.993 * r5 + 13770526.9 * r2 + 527151.795 * r4 - 66067.8672 * r6 -
                       8813974.0 * r3 - 42807828.9;
    sat.Rhol = rhol;
    sat.Rhov = RsatlVapourStart(rr, sat.TempSat);
    // Denser than any saturated liquid: no saturation state to iterate to.
    if (rhol > kRhoSatLiquidMax) return kNoConvergence;
    if (rhol < aux::RholAux(aux::kAuxTempEnd)) {
        sat.TempSat = NearCriticalTemperatureOfDensity(rhol, true);
        sat.Rhov = aux::SaturatedDensitiesAux(sat.TempSat).vapour;
    }
    return RsatlIteration(ctx);
}

int16_t RsatlFrom(SolverContext& ctx, double rhol, double tempStart) {
    SaturationState& sat = ctx.sat;
    sat.TempSat = tempStart;
    sat.Rhol = rhol;
    sat.Rhov = aux::SaturatedDensitiesAux(tempStart).vapour;
    return RsatlIteration(ctx);
}

int16_t Rsatv(SolverContext& ctx, double rhov) {
    SaturationState& sat = ctx.sat;
    if (!(rhov > 0.0 && rhov <= RhoCrit)) return kFirstOutOfRange;
    const double rr = rhov / RhoCrit;
    const double r2 = rr * rr, r3 = r2 * rr, r4 = r2 * r2;
    if (rhov < kRsatvBand)
        sat.TempSat = F(-9410257.f) * r2 + F(27874.645f) * rr + F(15.383511f) * std::log(rr) + F(442.94672f);
    else
        sat.TempSat = F(-10090.609f) * r4 - F(17672.594f) * r3 - F(71184.03f) * r2 - F(136071.55f) * rr +
                       F(136820.75f) * std::exp(rr) + F(31.418137f) * std::log(rr) - F(136250.19f);
    sat.Rhol = F(1.0119224f) - F(0.5834029f) * Pw(rr, F(0.38109884f)) - F(0.011173585f) * Pw(rr, F(19.637278f)) -
                F(0.10189997f) * Pw(rr, F(0.86640596f));
    sat.Rhov = rhov;
    // No saturated vapour is denser than the critical point: no saturation state to iterate to.
    if (rhov >= kRhoCritEq) return kNoConvergence;
    if (rhov > aux::RhovAux(aux::kAuxTempEnd)) {
        sat.TempSat = NearCriticalTemperatureOfDensity(rhov, false);
        sat.Rhol = aux::SaturationNearCriticalAux(sat.TempSat).rhol;
    }
    ctx.passCounter = 0;
    for (;;) {
        ++ctx.passCounter;
        EvaluateBothPhases(sat);
        const PhaseTerms l = Terms(sat.Rhol, sat.liq), v = Terms(sat.Rhov, sat.vap);
        const double errP = v.p - l.p, errG = v.g - l.g;
        if (ctx.passCounter > IterLimit || !Finite(errP, errG)) return kNoConvergence;
        if (std::fabs(errP) / std::max(v.p, 0.1) <= TolPres && std::fabs(errG) / std::fabs(l.g) <= TolGibbs)
            return OnTheirSides(sat) ? kSolved : kNoConvergence;
        // Pl_rho dRhol + (Pl_T - Pv_T) dT = errP;  gl_rho dRhol + (gl_T - gv_T) dT = errG
        const double dpt = l.pt - v.pt, dgt = l.gt - v.gt;
        const double dT = (errP * l.gr - errG * l.pr) / (dpt * l.gr - dgt * l.pr);
        const double dRl = (errP - dpt * dT) / l.pr;
        const double rl0 = sat.Rhol;
        sat.TempSat += dT;
        sat.Rhol += dRl;
        if (sat.Rhol <= 0.0) sat.Rhol = 0.5 * rl0;
    }
}

namespace {

// Newton iteration of Ssatl (liquid = true) and Ssatv on (Rhov, TempSat, Rhol).
int16_t EntropySaturation(SolverContext& ctx, double s, bool liquid) {
    SaturationState& sat = ctx.sat;
    ctx.passCounter = 0;
    for (;;) {
        ++ctx.passCounter;
        EvaluateBothPhases(sat);
        const PhaseTerms l = Terms(sat.Rhol, sat.liq), v = Terms(sat.Rhov, sat.vap);
        const PhaseTerms& given = liquid ? l : v;
        const double errS = s - given.s, errP = v.p - l.p, errG = v.g - l.g;
        if (ctx.passCounter > IterLimit || !Finite(errS, errP, errG)) return kNoConvergence;
        if (std::fabs(errS) / std::max(s, 0.1) <= TolEnt && std::fabs(errP) / std::max(l.p, 0.1) <= TolPres &&
            std::fabs(errG) / std::fabs(l.g) <= TolGibbs)
            return OnTheirSides(sat) ? kSolved : kNoConvergence;
        // Unknowns (dRhov, dT, dRhol).
        double m[3][3] = {{liquid ? 0.0 : v.sr, given.st, liquid ? l.sr : 0.0},
                          {-v.pr, l.pt - v.pt, l.pr},
                          {-v.gr, l.gt - v.gt, l.gr}};
        double r[3] = {errS, errP, errG};
        double x[3];
        if (!Solve3(m, r, x)) return kNoConvergence;
        const double rv0 = sat.Rhov, rl0 = sat.Rhol;
        sat.Rhov += x[0];
        sat.TempSat += x[1];
        sat.Rhol += x[2];
        if (sat.Rhov <= 0.0) sat.Rhov = 0.5 * rv0;
        if (sat.Rhol <= 0.0) sat.Rhol = 0.5 * rl0;
    }
}

// Near the critical point (the phase's entropy beyond its value at kAuxTempEnd) the closed-form
// starts are too coarse: the saturation state is found by regula falsi (Illinois) on the phase's
// entropy at the saturation temperature, between kAuxTempEnd and the critical point (the
// liquid's rises, the vapour's falls towards it). Its Tsat state meets the entropy tolerance and
// is the answer; kNoConvergence when no saturation state of the range has that entropy.
int16_t NearCriticalEntropySaturation(SolverContext& ctx, double s, bool liquid) {
    const double x = liquid ? 0.0 : 1.0;
    double lo = aux::kAuxTempEnd, hi = kTempCritEq;
    if (Tsat(ctx, hi) != kSolved) return kNoConvergence;
    double fHi = StateEntropy(ctx, x) - s;
    if (Tsat(ctx, lo) != kSolved) return kNoConvergence;
    double fLo = StateEntropy(ctx, x) - s;
    if (!(fLo * fHi <= 0.0)) return kNoConvergence;
    const double tol = TolEnt * std::max(s, 0.1);
    int side = 0;
    for (int n = 0; n < IterLimit; ++n) {
        const double t = fHi == fLo ? 0.5 * (lo + hi) : hi - fHi * (hi - lo) / (fHi - fLo);
        if (Tsat(ctx, t) != kSolved) return kNoConvergence;
        const double f = StateEntropy(ctx, x) - s;
        if (std::fabs(f) <= tol) return kSolved;
        if ((f < 0.0) == (fLo < 0.0)) {
            lo = t;
            fLo = f;
            if (side == -1) fHi *= 0.5;
            side = -1;
        } else {
            hi = t;
            fHi = f;
            if (side == 1) fLo *= 0.5;
            side = 1;
        }
    }
    return kNoConvergence;
}

// The phase entropies at kAuxTempEnd (kJ/(kg K)), where the near-critical search takes over (both
// ways solve about them).
constexpr double kEntLiquidAtAuxEnd = 4.035561;
constexpr double kEntVapourAtAuxEnd = 4.906354;

}  // namespace

int16_t Ssatl(SolverContext& ctx, double s) {
    SaturationState& sat = ctx.sat;
    if (!InRange(s, 0.0, EntCrit)) return kFirstOutOfRange;
    if (s > kEntLiquidAtAuxEnd) return NearCriticalEntropySaturation(ctx, s, true);
    const double sr = s / EntCrit;
    const double s2 = sr * sr, s3 = s2 * sr, s4 = s2 * s2, s5 = s4 * sr, s6 = s3 * s3;
    sat.TempSat = -1007.01185 * s4 - 704.071009 * s6 + 107.125651 * s2 + 1290.39632 * s5 + 291.896758 * sr +
                   395.083137 * s3 + 273.145742;
    sat.Rhol = -0.912510972 * s2 - 0.906433248 * s4 + 0.0607085876 * sr + 1.06870418 * s3 + 0.998495779;
    if (s <= 1.0)
        sat.Rhov = 2.97644457e-05 * sr + 0.0028619164 * s2 + 0.0918878236 * s4 - 0.0142348038 * s3 + 5.04622337e-06;
    else if (s <= 3.2)
        sat.Rhov = -1.19048481 * s3 - 0.143021359 * sr + 0.953057757 * s4 + 0.618858063 * s2 + 0.0122227333;
    else
        sat.Rhov = -216.935349 * s2 - 49.6581061 * s4 + 120.979049 * sr + 171.026079 * s3 - 25.0937137;
    return EntropySaturation(ctx, s, true);
}

int16_t Ssatv(SolverContext& ctx, double s) {
    SaturationState& sat = ctx.sat;
    if (!InRange(s, EntCrit, EntVapMax)) return kFirstOutOfRange;
    if (s < kEntVapourAtAuxEnd) return NearCriticalEntropySaturation(ctx, s, false);
    const double sr = s / EntCrit;
    const double s2 = sr * sr, s3 = s2 * sr, s4 = s2 * s2, s5 = s4 * sr, s6 = s3 * s3;
    sat.TempSat = -43224.6385 * s5 - 188602.036 * sr - 316177.434 * s3 + 4718.57947 * s6 + 338756.093 * s2 +
                   161860.221 * s4 + 43315.9327;
    sat.Rhol = -3.80747497 * s6 - 119.562148 * s4 - 230.682761 * s2 + 33.4086335 * s5 + 126.980474 * sr +
                223.340707 * s3 - 29.3551056;
    if (s <= 7.0)
        sat.Rhov = -927.08117 * s3 - 469.3073 * sr - 164.259659 * s5 + 535.549711 * s4 + 901.409072 * s2 +
                    20.8664418 * s6 + 103.138229;
    else
        sat.Rhov = -106.361067 * s3 - 112.545942 * sr - 9.07092311 * s5 + 149.750062 * s2 + 0.806532166 * s6 +
                    42.521811 * s4 + 35.2826847;
    return EntropySaturation(ctx, s, false);
}

}  // namespace kaw::steam
