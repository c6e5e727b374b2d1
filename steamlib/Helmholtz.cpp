#include "steamlib/Helmholtz.h"

#include "steamlib/HgkCoefficients.h"

#include <cmath>

namespace kaw::steam {

using namespace hgk;

void BaseDensityParameter(double temp, double& b, double& dbdt, double& dbdt2) {
    const double tau = kRefTemp / temp;
    const double tau3 = tau * tau * tau;
    const double tau5 = tau3 * tau * tau;
    b = kBp[0] + kBp[1] * std::log(temp / kRefTemp) + kBp[2] * tau3 + kBp[3] * tau5;
    dbdt = (kBp[1] - 3.0 * kBp[2] * tau3 - 5.0 * kBp[3] * tau5) / temp;
    dbdt2 = (-kBp[1] + 12.0 * kBp[2] * tau3 + 30.0 * kBp[3] * tau5) / (temp * temp);
}

void BaseVirialParameter(double temp, double& bb, double& dbbdt, double& dbbdt2) {
    const double tau = kRefTemp / temp;
    const double tau2 = tau * tau;
    const double tau4 = tau2 * tau2;
    bb = kBq[0] + kBq[1] * tau + kBq[2] * tau2 + kBq[3] * tau4;
    // d(tau^n)/dT = -n tau^n / T, d2(tau^n)/dT2 = n (n+1) tau^n / T^2
    dbbdt = -(kBq[1] * tau + 2.0 * kBq[2] * tau2 + 4.0 * kBq[3] * tau4) / temp;
    dbbdt2 = (2.0 * kBq[1] * tau + 6.0 * kBq[2] * tau2 + 20.0 * kBq[3] * tau4) / (temp * temp);
}

void Agasfnc(double temp, double& a, double& dadt, double& dadt2) {
    const double t = temp / 100.0;
    const double lnt = std::log(t);
    const double R = kGasConstant;
    // sum over i = 3..18 of C_i t^(i-6), (i-5) C_i t^(i-6), (i-5)(i-6) C_i t^(i-6)
    double s0 = 0.0, s1 = 0.0, s2 = 0.0;
    double tp = 1.0 / (t * t * t);  // t^-3 for i = 3
#pragma GCC unroll 16
    for (int i = 3; i <= 18; ++i) {
        const double c = kIdealC[i - 1] * tp;
        s0 += c;
        s1 += (i - 5) * c;
        s2 += (i - 5) * (i - 6) * c;
        tp *= t;
    }
    const double c1 = kIdealC[0];
    const double c2 = kIdealC[1];
    a = -R * temp * (1.0 + (c1 / t + c2) * lnt + s0);
    dadt = -R * (1.0 + c2 * lnt + c1 / t + c2 + s1);
    dadt2 = -(R / temp) * (c2 - c1 / t + s2);
}

HelmholtzTemperature TemperatureTerms(double temp) {
    HelmholtzTemperature tt;
    tt.temp = temp;
    tt.invT = 1.0 / temp;
    const double tau = kRefTemp / temp;
    tt.taup[0] = 1.0;
    for (int i = 1; i < 7; ++i) tt.taup[i] = tt.taup[i - 1] * tau;
    BaseDensityParameter(temp, tt.b, tt.dbdt, tt.dbdt2);
    BaseVirialParameter(temp, tt.bb, tt.dbbdt, tt.dbbdt2);
    Agasfnc(temp, tt.ag, tt.dagdt, tt.dagdt2);
#pragma GCC unroll 36
    for (int i = 0; i < 36; ++i) {
        const int l = kResL[i];
        const double g = kResG[i];
        const double tl = tt.taup[l];
        // tau^l and its temperature derivatives
        const double dtl = -l * tl * tt.invT;
        const double dtl2 = l * (l + 1) * tl * tt.invT * tt.invT;
        tt.resTau[i] = g * tl;
        tt.resTauT[i] = g * dtl;
        tt.resTauTT[i] = g * dtl2;
    }
    for (int i = 0; i < 4; ++i) {
        const GaussianTerm& g = kGaussian[i];
        const double theta = (temp - g.temp) / g.temp;
        tt.gaussTheta2[i] = g.beta * theta * theta;
        tt.gaussEth[i] = 2.0 * g.beta * theta;
        tt.gaussEth2[i] = tt.gaussEth[i] * tt.gaussEth[i] - 2.0 * g.beta;
    }
    return tt;
}

namespace {

// The base function and its derivatives; with kAll false only dA/drho and d2A/drho2.
template <bool kAll>
void BaseAt(double rho, const HelmholtzTemperature& tt, HelmholtzSet& out) {
    const double temp = tt.temp;
    const double b = tt.b, bt = tt.dbdt, btt = tt.dbdt2;
    const double bb = tt.bb, bbt = tt.dbbdt, bbtt = tt.dbbdt2;
    const double R = kGasConstant;

    // A/(R T) = F = f(y) + rho C(T) + ln(rho) + ln(R T/P0), with 4y(B/b - gamma) = rho C,
    // C = B - gamma b.
    const double y = rho * b / 4.0;
    const double w = 1.0 / (1.0 - y);
    const double fy = w - (kBeta - 1.0) * w * w + (kAlpha + kBeta + 1.0) * w * w * w;
    const double fyy = w * w - 2.0 * (kBeta - 1.0) * w * w * w + 3.0 * (kAlpha + kBeta + 1.0) * w * w * w * w;
    const double c = bb - kGamma * b;
    const double yr = b / 4.0;
    const double Fr = fy * yr + c + 1.0 / rho;
    const double Frr = fyy * yr * yr - 1.0 / (rho * rho);
    out.dAdRho = R * temp * Fr;
    out.dAdRho2 = R * temp * Frr;
    if constexpr (kAll) {
        const double f = -std::log(1.0 - y) - (kBeta - 1.0) * w + (kAlpha + kBeta + 1.0) * 0.5 * w * w -
                         (kAlpha - kBeta + 3.0) * 0.5;
        const double ct = bbt - kGamma * bt;
        const double ctt = bbtt - kGamma * btt;
        const double yt = rho * bt / 4.0;
        const double yrt = bt / 4.0;
        const double ytt = rho * btt / 4.0;
        const double F = f + rho * c + std::log(rho * R * temp / kBaseRefPressure);
        const double Ft = fy * yt + rho * ct + 1.0 / temp;
        const double Ftt = fyy * yt * yt + fy * ytt + rho * ctt - 1.0 / (temp * temp);
        const double Frt = fyy * yr * yt + fy * yrt + ct;
        out.AFunc = R * temp * F;
        out.dAdTemp = R * F + R * temp * Ft;
        out.dAdTemp2 = 2.0 * R * Ft + R * temp * Ftt;
        out.dAdRhoT = R * Fr + R * temp * Frt;
    }
}

// The residual function and its derivatives; with kAll false only dA/drho and d2A/drho2. The
// loops are unrolled so that the exponents k and l of every term are constants.
template <bool kAll>
void ResidualAt(double rho, const HelmholtzTemperature& tt, HelmholtzSet& out) {
    const double er = std::exp(-rho);
    const double z = 1.0 - er;
    double zp[10];
    zp[0] = 1.0;
    for (int i = 1; i < 10; ++i) zp[i] = zp[i - 1] * z;

    double a = 0.0, at = 0.0, att = 0.0, ar = 0.0, arr = 0.0, art = 0.0;
#pragma GCC unroll 36
    for (int i = 0; i < 36; ++i) {
        const int k = kResK[i];
        // derivatives of z^k/k in rho
        const double dz = zp[k - 1] * er;
        double dz2 = -zp[k - 1] * er;
        if (k > 1) dz2 += (k - 1) * zp[k - 2] * er * er;
        ar += tt.resTau[i] * dz;
        arr += tt.resTau[i] * dz2;
        if constexpr (kAll) {
            const double zterm = zp[k] / k;
            a += tt.resTau[i] * zterm;
            at += tt.resTauT[i] * zterm;
            att += tt.resTauTT[i] * zterm;
            art += tt.resTauT[i] * dz;
        }
    }

#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        const GaussianTerm& t = kGaussian[i];
        const double delta = (rho - t.rho) / t.rho;
        double dk = 1.0;  // delta^k
        for (int n = 0; n < t.k; ++n) dk *= delta;
        const double e = t.alpha * dk + tt.gaussTheta2[i];
        if (e >= 25.0) continue;
        // delta^(k-1), delta^(k-2)
        double dk1 = 1.0;
        for (int n = 0; n < t.k - 1; ++n) dk1 *= delta;
        double dk2 = 1.0;
        for (int n = 0; n < t.k - 2; ++n) dk2 *= delta;
        const double ed = t.alpha * t.k * dk1;
        const double edd = t.alpha * t.k * (t.k - 1) * dk2;
        const double ex = std::exp(-e);
        // delta^l and its first two derivatives with respect to delta
        double dl = 1.0, dl1 = 0.0, dl2 = 0.0;
        if (t.l == 2) {
            dl = delta * delta;
            dl1 = 2.0 * delta;
            dl2 = 2.0;
        } else if (t.l != 0) {
            dl = std::pow(delta, t.l);
            dl1 = t.l * std::pow(delta, t.l - 1);
            dl2 = t.l * (t.l - 1) * std::pow(delta, t.l - 2);
        }
        const double phid = t.g * (dl1 - dl * ed) * ex;
        const double phidd = t.g * (dl2 - 2.0 * dl1 * ed - dl * edd + dl * ed * ed) * ex;
        ar += phid / t.rho;
        arr += phidd / (t.rho * t.rho);
        if constexpr (kAll) {
            const double eth = tt.gaussEth[i];
            const double phi = t.g * dl * ex;
            const double phit = -phi * eth;
            const double phitt = phi * tt.gaussEth2[i];
            const double phidt = -phid * eth;
            a += phi;
            at += phit / t.temp;
            att += phitt / (t.temp * t.temp);
            art += phidt / (t.rho * t.temp);
        }
    }

    out.dAdRho = ar;
    out.dAdRho2 = arr;
    if constexpr (kAll) {
        out.AFunc = a;
        out.dAdTemp = at;
        out.dAdTemp2 = att;
        out.dAdRhoT = art;
    }
}

}  // namespace

void Abasefnc(double rho, double temp, HelmholtzSet& out) { BaseAt<true>(rho, TemperatureTerms(temp), out); }

void Aresfnc(double rho, double temp, HelmholtzSet& out) { ResidualAt<true>(rho, TemperatureTerms(temp), out); }

void Atotfnc(double rho, const HelmholtzTemperature& tt, HelmholtzSet& out) {
    HelmholtzSet base;
    BaseAt<true>(rho, tt, base);
    ResidualAt<true>(rho, tt, out);
    out.AFunc += base.AFunc + tt.ag;
    out.dAdTemp += base.dAdTemp + tt.dagdt;
    out.dAdTemp2 += base.dAdTemp2 + tt.dagdt2;
    out.dAdRho += base.dAdRho;
    out.dAdRho2 += base.dAdRho2;
    out.dAdRhoT += base.dAdRhoT;
}

void Atotfnc(double rho, double temp, HelmholtzSet& out) { Atotfnc(rho, TemperatureTerms(temp), out); }

PressureSlope PressureAndSlope(double rho, const HelmholtzTemperature& tt) {
    HelmholtzSet base, res;
    BaseAt<false>(rho, tt, base);
    ResidualAt<false>(rho, tt, res);
    const double dAdRho = res.dAdRho + base.dAdRho;
    const double dAdRho2 = res.dAdRho2 + base.dAdRho2;
    return {rho * rho * dAdRho, rho * (2.0 * dAdRho + rho * dAdRho2)};
}

}  // namespace kaw::steam
