#!/usr/bin/python3
"""Reference cases of the compound estimator's generated sweep (compound_sweep_test.cpp).

Regenerate (by hand; CI only reads the output) from the repository root with Debian's numpy, scipy
and python3-iapws:

    /usr/bin/python3 compound/tests/compound_sweep_reference.py > compound/tests/compound_sweep_cases.csv

The draw is seeded (SEED below), so the same script writes the same file. It takes the published
constants and correlation coefficients of the shipped compounds from tools/compound_data/compounds.py
(their sources are in data/cp data files/SOURCES.md) and evaluates here, in double precision and
independently of the estimator, the correlations and equations those data cite, directly at each
state rather than through the 11-point tables and the generalised tables the estimator interpolates.

What it draws (T in K, P in Pa; each line one mixture at one state):
  pure      every shipped compound alone: saturation at three temperatures and three pressures,
            liquid states from the triple point to 0.97 Tc at pressures from the vapour pressure to
            20 Pc, gas states from the dew line to 1300 K at 100 Pa to 20 Pc (sub- and
            supercritical), and states outside the data's range (below MinTemp, above 1300 K,
            above 20 Pc), whose value the estimator returns beside the range error; the two
            liquid-only compounds over their liquid range and beyond its ends;
  pair      every pair of the 27 ordinary compounds (351), mole or mass fractions drawn from
            0.02-0.98 (one pair in eight at 0.001 or 0.999): bubble and dew pressures at a
            temperature and bubble and dew temperatures at a pressure within the range where both
            components are below their critical temperatures, a liquid state inside their common
            liquid range and a gas state above the dew line;
  triple    30 three-component mixtures, the same kinds of state;
  pure-end  every ordinary compound mixed with itself (0.3 and 0.7) and with another compound at
            fraction 0, at the states of its pure lines: the test compares them with the compound
            alone;
  reported  benzene and acetone, ethanol and toluene at the gas states where the order of their
            components was found to change their properties;
  cells     a line in each combination of the components' count, fraction basis, property
            accuracy, state and limits (inside, or beyond the least or greatest temperature or
            pressure) that the groups above leave empty (a compound alone on the mass basis, the
            limits of the saturations and of mixtures), with the range error it must give.
The test evaluates every mixture in every order of its components (both orders of a pair, the six
of a triple), checks that the orders agree and compares each value with the reference here.

References (SI; "-" where there is none, with the reason in the comment of the kind):
  saturation  Raoult's law with the cited vapour pressures: bubble P = sum x_i Psat_i(T), dew
              1/P = sum x_i/Psat_i(T), and the temperatures where these equal P; only where every
              component lies between its MinTemp and its critical temperature. The vapour pressures:
              Perry's 8th ed. Table 2-8 (DIPPR eq. 101), water IAPWS-95 (Wagner and Pruss, J. Phys.
              Chem. Ref. Data 31 (2002) 387, python3-iapws), propylene and sulfur dioxide the
              ancillary equation of their reference equation of state (compounds.VP_ANCILLARY).
  liquid      saturated-liquid density Perry's Table 2-32 (DIPPR eq. 105), mixed by additive volumes;
              compressed by the change of the corresponding-states liquid volume from the bubble
              pressure to P of the Lee-Kesler equation (B. I. Lee and M. G. Kesler, AIChE J. 21 (1975)
              510, pseudo-criticals by its mixing rules) with the polar reference fluid water
              (IAPWS-95 at the same reduced state) weighted by the polar parameter; viscosity Perry's
              Table 2-313 (DIPPR eq. 101), ln mu = sum x_i ln mu_i, with the pressure correction of
              Lucas (Poling, Prausnitz and O'Connell, The Properties of Gases and Liquids, 5th ed.
              (2001), eq. 9-11.1); conductivity Perry's Table 2-315 (DIPPR eq. 100) mixed by Li's
              rule (volume fractions, harmonic means of the pairs; same book, ch. 10), only within
              0.1 Pc of the bubble pressure (no pressure factor); heat capacity the Rowlinson-Bondi
              method from the ideal-gas heat capacity (same book, ch. 6) as the data cite,
              mass-weighted, that of the saturated liquid at any pressure as in the estimator. Water alone: IAPWS-95 at (T, P), IAPWS 2008 viscosity, IAPWS 2011
              conductivity. Mixture liquids only inside the common liquid range (above every
              component's MinTemp, below every critical temperature).
  gas         compressibility factor of the Lee-Kesler equation at the pseudo-reduced state, with
              water (IAPWS-95 at the same reduced state) as the polar reference fluid:
              Z = w1 Z_simple + w2 Z_reference + w3 Z_water with w3 = Y, w2 = omega/0.3978 -
              0.344 Y/0.3978, w1 = 1 - w2 - w3, omega and Y mole-fraction averages (Y = 0 for a
              non-polar compound); heat capacity the ideal-gas polynomial of Poling's Appendix A
              (mass-weighted) plus the residual heat capacity of the same Z; viscosity Perry's
              Table 2-312 (DIPPR eq. 102) mixed by Wilke (J. Chem. Phys. 18 (1950) 517) with, above
              200 kPa, the dense-gas method of Lucas (same book, eqs. 9-6.1 to 9-6.10) and his mixing
              rules (Tc, Zc, Vc and M mole-fraction averages, F_P0 = sum y_i F_P0,i, F_Q0 = A sum
              y_i F_Q0,i); conductivity the modified Eucken correlation (same book, ch. 10) mixed by
              Wassiljewa with the Mason-Saxena (Wilke) coefficients, only up to 200 kPa (the
              estimator has no dense-gas conductivity). Water alone: IAPWS-95. No gas reference below
              a mixture's dew point by Raoult's law.
  enthalpy, entropy  from the estimator's reference state (the saturated liquid at MinTemp, at
              least 273.15 K, or the gas at 273.15 K and 1 atm below a critical temperature of
              273.15 K): the ideal-gas integrals of the mass-weighted heat capacity, the pressure
              term of the entropy and the departures of the same corresponding-states fluids at the
              state and at the reference state.
  The fluids of the corresponding-states references follow the generalised tables' own definition
  (data/cp data files/SOURCES.md, "Phases"): beyond each fluid's saturation line the saturated
  state continued along its isotherm. The estimator computes in single precision from tables;
  each reference carries the tolerance agreed for it (TOLERANCE below): the interpolation of the
  tables, and for water against IAPWS-95 the corresponding-states model itself.

Output: one CSV line per mixture and state (header first):
  id, group, components (compound numbers, ";"), fractions (";"), basis (1 mass, 2 mole),
  accuracy (the system data's property accuracy, drawn for each line: 1 "High", sixteen-point, 2
  "Standard", four-point interpolation of the generalised tables), pure (the compound a pure-end
  line must equal, else 0), kind, T, P, outcome, then the references
  of the kind's values, each "value:tolerance" or "-":
    L (liquid at T, P) and G (gas at T, P): density, enthalpy, entropy, heat capacity, viscosity,
        conductivity (codes 2 to 7);
    ST (saturation at T): bubble and dew pressure; SP (saturation at P): bubble and dew temperature.
  outcome "ok" (no range error), "range 1" ... "range 4" (the error the estimator must report) or
  "" (the reference says nothing of the range).
"""
import functools
import itertools
import math
import os
import random
import sys

import numpy as np
from scipy.optimize import brentq

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'compound_data'))
import compounds as C  # noqa: E402  (published constants; sources in data/cp data files/SOURCES.md)
import properties  # noqa: E402

SEED = 69107
R = 8314.39            # J/(kmol K), the estimator's gas constant
WATER = 20
TCW, PCW, RW = 647.096, 22.064e6, 461.51805   # IAPWS-95
OMEGA_REF, OMEGA_POLAR = 0.3978, 0.344         # n-octane, water: the reference fluids' acentric factors
ORDINARY = [n for n in sorted(C.IDENT) if n < 601]
LIQUID_ONLY = [601, 602]

# Agreed tolerances (relative) of each reference against the estimator's tables.
TOLERANCE = {
    'tsat': 0.001,        # ln Psat interpolated by the four-point rule on 11 points
    'raoult_t': 0.0015,   # the mixture's bubble and dew tables (11 points of their own)
    'rho_l': 0.01, 'mu_l': 0.05, 'k_l': 0.01, 'cp_l': 0.02,  # mu: ln mu linear in 1/T between points
    'rho_g': 0.01, 'rho_g_dense': 0.03, 'cp_g': 0.02, 'cp_g_dense': 0.06, 'mu_g': 0.01,
    'mu_g_dense': 0.03, 'k_g': 0.01,
    'water_rho_l': 0.01, 'water_rho_g': 0.02, 'water_cp_g': 0.05, 'water_mu_l': 0.03, 'water_k_l': 0.02,
    'water_cp_l': 0.02,
    # Enthalpy and entropy: of the sum of the magnitudes of their terms (ideal-gas change from the
    # reference state, departures at the state and at the reference state, the pressure term), which
    # the tables' interpolation errors scale with; near the reference state the values themselves
    # are near zero.
    'hs': 0.01,
}


# ----------------------------------------------------------------------------------------------
# The cited correlations of one compound (SI).
def mw(n):
    return C.molecular_weight(n)


def tc(n):
    return C.CRIT[n][0]


def pc(n):
    return C.CRIT[n][1]


def vc_molar(n):  # m3/kmol
    return C.CRIT[n][2] * 1000.0


def zc(n):
    return pc(n) * vc_molar(n) / (R * tc(n))


def tmin(n):
    return C.temperature_limits(n)[0]


def dippr101(c, t):
    c1, c2, c3, c4, c5 = (tuple(c) + (0.0, 0.0))[:5]
    return math.exp(c1 + c2 / t + c3 * math.log(t) + c4 * t ** c5)


@functools.lru_cache(maxsize=None)
def water(t, p=None, x=None):
    from iapws import IAPWS95
    return IAPWS95(T=t, x=x) if x is not None else IAPWS95(T=t, P=p / 1e6)


def psat(n, t):
    if n == WATER:
        if t < 273.16:  # below the triple point: the ancillary equation of Wagner and Pruss (1993)
            from iapws import IAPWS95
            return IAPWS95._Vapor_Pressure(t) * 1e6
        return water(min(t, TCW * (1.0 - 1e-6)), x=0.0).P * 1e6
    if n in C.VP_ANCILLARY:  # the ancillary equation as the data's generator evaluates it
        return properties.vapour_pressure(n, t)
    return dippr101(C.VP[n], t)


def tsat(n, p):
    """The saturation temperature at P (MinTemp below the vapour pressure there)."""
    top = tc(n) * (1.0 - 1e-6)
    if p <= psat(n, tmin(n)):
        return tmin(n)
    if p >= psat(n, top):
        return top
    return brentq(lambda t: math.log(psat(n, t) / p), tmin(n), top, xtol=1e-10)


def rho_l(n, t):  # saturated liquid, kg/m3
    if n == WATER:
        return water(t, x=0.0).rho
    c1, c2, c3, c4 = C.RHO[n]
    return c1 / c2 ** (1.0 + max(0.0, 1.0 - t / c3) ** c4) * mw(n) / 1000.0


def mu_l(n, t):
    if n == WATER:
        from iapws._iapws import _Viscosity
        return _Viscosity(rho_l(n, t), t)
    return dippr101(C.MUL[n], t)


def k_l(n, t):
    if n == WATER:
        from iapws._iapws import _ThCond
        return _ThCond(rho_l(n, t), t)
    return sum(a * t ** i for i, a in enumerate(C.KL[n]))


def cp0(n, t):  # ideal gas, J/(kg K); water the ideal-gas part of IAPWS-95
    if n == WATER:
        f = water(300.0, p=1e5)._phi0(TCW / t, 1.0)
        return (1.0 - (TCW / t) ** 2 * f['fiott']) * RW
    return sum(a * t ** i for i, a in enumerate(C.CPIG[n])) * R / mw(n)


def cp_l(n, t):
    """Saturated liquid: Rowlinson-Bondi, (CpL - Cp0)/R = 1.586 + 0.49/(1 - Tr) + w [4.2775 + 6.3 (1 -
    Tr)^(1/3)/Tr + 0.4355/(1 - Tr)]; water IAPWS-95; helium and the liquid-only compounds Perry's
    Table 2-153 (DIPPR eq. 100)."""
    if n in C.CPL:
        return sum(a * t ** i for i, a in enumerate(C.CPL[n][0])) / mw(n)
    if n == WATER:
        return water(t, x=0.0).cp * 1000.0
    if n in C.CPL_ORDINARY:
        return sum(a * t ** i for i, a in enumerate(C.CPL_ORDINARY[n])) / mw(n)
    tr, w = t / tc(n), C.CRIT[n][4]
    x = 1.0 - tr
    return cp0(n, t) + R / mw(n) * (1.586 + 0.49 / x + w * (4.2775 + 6.3 * x ** (1 / 3) / tr + 0.4355 / x))


def mu_g0(n, t):  # low-pressure gas
    c1, c2, c3, c4 = C.MUG[n]
    return c1 * t ** c2 / (1.0 + c3 / t + c4 / (t * t))


def k_g0(n, t):  # modified Eucken: lambda M/(eta Cv) = 1.32 + 1.77/(Cv/R)
    r = R / mw(n)
    cv = cp0(n, t) - r
    return mu_g0(n, t) * cv * (1.32 + 1.77 * r / cv)


def omega(n):
    """Pitzer's definition from the vapour pressure at 0.7 Tc."""
    return -math.log10(psat(n, 0.7 * tc(n)) / pc(n)) - 1.0


def polar_parameter(n):
    """Y of a polar compound from its saturated-liquid volume at 0.8 Tc (0 for a non-polar one)."""
    if n not in C.POLAR:
        return 0.0
    w = omega(n)
    z = pc(n) * mw(n) / (rho_l(n, 0.8 * tc(n)) * R * tc(n))
    return 5.973 - 2.464 * w - 45.05 * z if abs(w) <= OMEGA_POLAR else 6.68 - 4.15 * w + 2.8 * w * w - 50.0 * z


# ----------------------------------------------------------------------------------------------
# Lee-Kesler equation (Lee and Kesler 1975, Table 1), reduced volume Vr = Pc V/(R Tc), rho = 1/Vr.
LK = {
    1: (0.1181193, 0.265728, 0.154790, 0.030323, 0.0236744, 0.0186984, 0.0, 0.042724, 0.155488e-4,
        0.623689e-4, 0.65392, 0.060167),
    2: (0.2026579, 0.331511, 0.027655, 0.203488, 0.0313385, 0.0503618, 0.016901, 0.041577, 0.48736e-4,
        0.0740336e-4, 1.226, 0.03754),
}


def lk_terms(k, tr):
    """B, C, D of the equation at Tr, with c4, beta and gamma."""
    b1, b2, b3, b4, c1, c2, c3, c4, d1, d2, beta, gamma = LK[k]
    return (b1 - b2 / tr - b3 / tr ** 2 - b4 / tr ** 3, c1 - c2 / tr + c3 / tr ** 3, d1 + d2 / tr, c4, beta, gamma)


def lk_z(k, tr, rho):
    b, c, d, c4, beta, gamma = lk_terms(k, tr)
    g = gamma * rho * rho
    return 1.0 + b * rho + c * rho ** 2 + d * rho ** 5 + c4 / tr ** 3 * rho ** 2 * (beta + g) * np.exp(-g)


def lk_a(k, tr, rho):
    """Reduced residual Helmholtz energy, the integral of (Z - 1)/rho."""
    b, c, d, c4, beta, gamma = lk_terms(k, tr)
    g = gamma * rho * rho
    e = c4 / (2.0 * gamma * tr ** 3) * (beta + 1.0 - (beta + 1.0 + g) * math.exp(-g))
    return b * rho + c * rho ** 2 / 2.0 + d * rho ** 5 / 5.0 + e


_RHO_SCAN = np.geomspace(1e-14, 40.0, 4000)


def lk_roots(k, tr, pr):
    f = lk_z(k, tr, _RHO_SCAN) * tr * _RHO_SCAN - pr
    idx = np.nonzero(f[:-1] * f[1:] <= 0.0)[0]
    return [brentq(lambda r: lk_z(k, tr, r) * tr * r - pr, _RHO_SCAN[i], _RHO_SCAN[i + 1], xtol=1e-15, rtol=1e-14)
            for i in idx]


def lk_values(k, tr, rho):
    """Z, Vr, the residual heat capacity Cp_res/R, enthalpy H_res/(R Tc) and entropy S_res/R (at the
    same T and P) at a reduced density."""
    z = float(lk_z(k, tr, rho))
    ht, hr = 1e-5 * tr, 1e-6 * max(rho, 1e-6)
    at = (lk_a(k, tr + ht, rho) - lk_a(k, tr - ht, rho)) / (2 * ht)
    att = (lk_a(k, tr + 10 * ht, rho) - 2 * lk_a(k, tr, rho) + lk_a(k, tr - 10 * ht, rho)) / (10 * ht) ** 2
    zt = (lk_z(k, tr + ht, rho) - lk_z(k, tr - ht, rho)) / (2 * ht)
    zr = (lk_z(k, tr, rho + hr) - lk_z(k, tr, rho - hr)) / (2 * hr)
    cv = -2.0 * tr * at - tr * tr * att
    cp = cv + (z + tr * zt) ** 2 / (z + rho * zr) - 1.0
    return z, 1.0 / rho, cp, tr * (-tr * at + z - 1.0), -tr * at - lk_a(k, tr, rho) + math.log(z)


def lk_ln_phi(k, tr, rho):
    z = float(lk_z(k, tr, rho))
    return z - 1.0 - math.log(z) + lk_a(k, tr, rho)


@functools.lru_cache(maxsize=None)
def lk_saturation(k, tr):
    """The reduced saturation pressure of a Lee-Kesler fluid below its critical temperature: equal
    fugacities of the vapour (smallest-density) and liquid (largest-density) roots."""
    pr_scan = lk_z(k, tr, _RHO_SCAN) * tr * _RHO_SCAN
    d = np.diff(pr_scan)
    top = next(pr_scan[i] for i in range(1, len(d)) if d[i - 1] > 0 and d[i] < 0)  # vapour spinodal
    low = [pr_scan[i] for i in range(1, len(d)) if d[i - 1] < 0 and d[i] > 0][-1]  # liquid spinodal
    f = lambda pr: lk_ln_phi(k, tr, lk_roots(k, tr, pr)[0]) - lk_ln_phi(k, tr, lk_roots(k, tr, pr)[-1])
    # Bracketed around the Lee-Kesler vapour-pressure correlation of the fluid (Lee and Kesler 1975).
    omega = 0.0 if k == 1 else OMEGA_REF
    guess = math.exp(5.92714 - 6.09648 / tr - 1.28862 * math.log(tr) + 0.169347 * tr ** 6 +
                     omega * (15.2518 - 15.6875 / tr - 13.4721 * math.log(tr) + 0.43577 * tr ** 6))
    return brentq(f, max(low * (1 + 1e-6), guess / 20.0), min(top * (1 - 1e-6), guess * 20.0), xtol=1e-14, rtol=1e-12)


def continued(sat, side, prs, pr, liquid):
    """A state continued from the saturation line along its isotherm, from its saturated values and
    those at two pressures beside (pressure, values): Z and Vr by their logarithms, the heat capacity
    and the enthalpy linearly in Pr, the entropy of the vapour linearly and that of the liquid as
    (S - S0)/R - ln Pr linearly (the ideal-gas entropy varies as -ln P)."""
    def shifted(p, v):
        return v[:4] + (v[4] - math.log(p),) if liquid else v
    (pa, a), (pb, b) = side
    a, b, s0 = shifted(pa, a), shifted(pb, b), shifted(prs, sat)
    dz, dvr, dcp, dh, ds = ((vb - va) / (pb - pa) for va, vb in zip(a, b))
    d = pr - prs
    z, vr, cp, h, s = s0
    return (z * math.exp(dz / z * d), vr * math.exp(dvr / vr * d), cp + dcp * d, h + dh * d,
            s + ds * d + (math.log(pr) if liquid else 0.0))


def lk_state(k, tr, pr, liquid):
    """Z, Vr and Cp_res/R of a Lee-Kesler fluid as the generalised tables define them (data/cp data
    files/SOURCES.md, "Phases"): above the critical temperature the one root; below it the vapour root
    up to the fluid's own saturation pressure, the liquid root from it and at Pr >= 1 for both, and on
    the other side of the saturation line the saturated state continued along the isotherm with the
    equation's slope there."""
    if tr >= 1.0:
        roots = lk_roots(k, tr, pr)
        return lk_values(k, tr, roots[-1 if liquid else 0]) if roots else None
    prs = lk_saturation(k, tr)
    if pr >= 1.0 or (liquid and pr >= prs) or (not liquid and pr <= prs):
        roots = lk_roots(k, tr, pr)
        if not roots:
            print('no Lee-Kesler root of fluid %d at Tr %g, Pr %g' % (k, tr, pr), file=sys.stderr)
            return None
        return lk_values(k, tr, roots[-1 if pr >= 1.0 or liquid else 0])
    side = [(prs * f, lk_values(k, tr, lk_roots(k, tr, prs * f)[-1 if liquid else 0])) for f in (1 - 1e-4, 1 + 1e-4)]
    return continued(lk_values(k, tr, lk_roots(k, tr, prs)[-1 if liquid else 0]), side, prs, pr, liquid)


def water_at(t, rho):
    """Reduced pressure, Z, Vr and Cp_res/R of water at (T, rho) from the residual Helmholtz energy of
    IAPWS-95 (also at the metastable densities of a continuation)."""
    tau, delta = TCW / t, rho / 322.0
    f = water(300.0, p=1e5)._phir(tau, delta)
    z = 1.0 + delta * f['fird']
    cp = (-tau * tau * f['firtt'] + (1.0 + delta * f['fird'] - delta * tau * f['firdt']) ** 2 /
          (1.0 + 2.0 * delta * f['fird'] + delta * delta * f['firdd']) - 1.0)
    pr = z * rho * RW * t / PCW
    h = (tau * f['firt'] + delta * f['fird']) * t / TCW
    s = tau * f['firt'] - f['fir'] + math.log(z)
    return pr, (z, z * (t / TCW) / pr, cp, h, s)


def water_state(tr, pr, liquid):
    """The same three quantities of water (IAPWS-95) at the reduced state, by the same rules as the
    Lee-Kesler fluids; None below the triple point (where the tables extrapolate)."""
    t, p = tr * TCW, pr * PCW
    if t < 273.16:
        return None
    try:
        if t >= TCW or pr >= 1.0:
            return water_at(t, water(t, p=p).rho)[1]
        sat = water(t, x=0.0 if liquid else 1.0)
        prs = sat.P * 1e6 / PCW
        if abs(pr / prs - 1.0) < 1e-7:  # at the saturation pressure: the phase asked for
            return water_at(t, sat.rho)[1]
        if (liquid and pr >= prs) or (not liquid and pr <= prs):
            return water_at(t, water(t, p=p).rho)[1]
        step = 1e-9 if liquid else 1e-5  # a liquid's pressure changes by MPa with its density
        side = [water_at(t, sat.rho * f) for f in (1 - step, 1 + step)]
        return continued(water_at(t, sat.rho)[1], side, prs, pr, liquid)
    except NotImplementedError:  # outside the range of the implementation
        return None


# ----------------------------------------------------------------------------------------------
# A mixture (or a compound: one component with fraction 1).
class Mixture:
    def __init__(self, comps, fractions, basis):
        self.comps = list(comps)
        f = np.array(fractions, float)
        m = np.array([mw(n) for n in comps])
        if basis == 1:
            x = f / m
        else:
            x = f.copy()
        self.x = x / x.sum()
        self.active = [i for i in range(len(comps)) if self.x[i] > 0]
        self.m = float(np.dot(self.x, m))
        self.w = self.x * m / self.m
        xs = self.x
        w_i = [omega(n) for n in comps]
        self.omega = float(np.dot(xs, w_i))
        self.y = float(np.dot(xs, [polar_parameter(n) for n in comps]))
        # Lee-Kesler pseudo-criticals (Zc_i = 0.2905 - 0.085 w_i, V_i = Zc_i R Tc_i/Pc_i).
        v = [(0.2905 - 0.085 * wi) * R * tc(n) / pc(n) for n, wi in zip(comps, w_i)]
        u = wsum = 0.0
        for i in range(len(comps)):
            for j in range(len(comps)):
                s = (v[i] ** (1 / 3) + v[j] ** (1 / 3)) ** 3
                u += xs[i] * xs[j] * s
                wsum += xs[i] * xs[j] * s * math.sqrt(tc(comps[i]) * tc(comps[j]))
        self.vc = u / 8.0
        self.tc = wsum / u
        self.zc = 0.2905 - 0.085 * self.omega
        self.pc = R * self.zc * self.tc / self.vc
        if len(comps) == 1:
            n = comps[0]
            self.tc, self.pc = tc(n), pc(n)
        self.tmin = float(np.dot(xs, [tmin(n) for n in comps]))
        self.range_low = max(tmin(comps[i]) for i in self.active)
        self.range_high = min(tc(comps[i]) for i in self.active)
        self.polar = any(comps[i] in C.POLAR for i in self.active)
        wt3 = self.y
        wt2 = self.omega / OMEGA_REF - wt3 * OMEGA_POLAR / OMEGA_REF
        self.weights = (1.0 - wt2 - wt3, wt2, wt3)

    def comp_fractions(self):
        return [(self.comps[i], self.x[i]) for i in self.active]

    # Saturation by Raoult's law.
    def subcritical(self, t):
        return all(tmin(n) <= t <= tc(n) for n, _ in self.comp_fractions())

    def bubble_p(self, t):
        return sum(x * psat(n, t) for n, x in self.comp_fractions())

    def dew_p(self, t):
        return 1.0 / sum(x / psat(n, t) for n, x in self.comp_fractions())

    def bubble_t(self, p):
        return self._solve_t(lambda t: math.log(self.bubble_p(t) / p))

    def dew_t(self, p):
        return self._solve_t(lambda t: math.log(self.dew_p(t) / p))

    def _solve_t(self, f):
        lo, hi = self.range_low, self.range_high
        if lo >= hi or f(lo) > 0 or f(hi) < 0:
            return None
        return brentq(f, lo, hi, xtol=1e-10)

    # Corresponding states: Z, Vr, Cp_res/R, H_res/(R Tc) and S_res/R of the reference fluids combined
    # with the weights.
    def cs(self, t, p, liquid):
        tr, pr = t / self.tc, p / self.pc
        parts = [lk_state(1, tr, pr, liquid), lk_state(2, tr, pr, liquid)]
        if self.polar:
            parts.append(water_state(tr, pr, liquid))
        if any(s is None for s in parts):
            return None
        ws = self.weights[:len(parts)]
        return tuple(sum(wk * s[q] for wk, s in zip(ws, parts)) for q in range(5))

    # Enthalpy and entropy, zero at the reference state of the estimator: the saturated liquid at
    # MinTemp (at least 273.15 K) or, for a critical temperature below 273.15 K, the gas at 273.15 K
    # and 101325 Pa. h = h0(T) - h0(Tref) + R Tc (H* - H*ref); s = s0(T) - s0(Tref) - R ln(P/Pref)
    # + R (S* - S*ref), with h0 and s0 the ideal-gas integrals of the mass-weighted heat capacity.
    def reference_state(self):
        """None where a component is above its critical temperature at the liquid reference state: its
        vapour pressure there is the estimator's extrapolation, no cited correlation."""
        tref = max(self.tmin, 273.15)
        if 273.15 > self.tc:
            return tref, 101325.0, False
        if tref >= self.tc:
            return tref, 100.0, True
        if any(tref >= tc(n) for n, _ in self.comp_fractions()):
            return None
        return tref, self.bubble_p(tref), True

    def ideal_gas_change(self, t0, t1):
        from scipy.integrate import quad
        cp = lambda t: sum(wi * cp0(n, t) for wi, (n, _) in zip(self.w_active(), self.comp_fractions()))
        return quad(cp, t0, t1, epsrel=1e-10)[0], quad(lambda t: cp(t) / t, t0, t1, epsrel=1e-10)[0]

    def ideal_gas_table_error(self, t):
        """How far the four-point rule on the 11 points of the ideal-gas tables (50 K to 1300 K, steps
        of 125 K), which the estimator interpolates, lies from the integrals themselves at T: the
        entropy's logarithm is poorly followed by a cubic below 300 K (tens of J/(kg K))."""
        grid = [50.0 + 125.0 * k for k in range(11)]
        table = [self.ideal_gas_change(298.15, g) for g in grid]
        x = (t - 50.0) / 125.0 + 1.0
        i = min(max(int(math.floor(x)), 2), 9)
        u = x - i
        w = [(3 * u * u - 2 * u - u ** 3) / 6, (6 - 3 * u - 6 * u * u + 3 * u ** 3) / 6, (3 * u * u + 6 * u - 3 * u ** 3) / 6,
             (u ** 3 - u) / 6]
        exact = self.ideal_gas_change(298.15, t)
        return tuple(abs(sum(wk * table[i - 2 + k][q] for k, wk in enumerate(w)) - exact[q]) for q in range(2))

    def h_s(self, t, p, liquid):
        """Enthalpy and entropy with their scales (the sum of the magnitudes of their terms)."""
        if self.reference_state() is None:
            return None
        tref, pref, liquid_ref = self.reference_state()
        state, ref_state = self.cs(t, p, liquid), self.cs(tref, pref, liquid_ref)
        if state is None or ref_state is None:
            return None
        rs = R / self.m
        dh0, ds0 = self.ideal_gas_change(tref, t)
        h = dh0 + rs * self.tc * (state[3] - ref_state[3])
        s = ds0 - rs * math.log(p / pref) + rs * (state[4] - ref_state[4])
        return (h, abs(dh0) + rs * self.tc * (abs(state[3]) + abs(ref_state[3])),
                s, abs(ds0) + rs * (abs(math.log(p / pref)) + abs(state[4]) + abs(ref_state[4])),
                [a + b for a, b in zip(self.ideal_gas_table_error(t), self.ideal_gas_table_error(tref))])

    # Gas.
    def rho_g(self, t, p):
        s = self.cs(t, p, False)
        return None if s is None else p * self.m / (s[0] * R * t)

    def cp_g(self, t, p):
        s = self.cs(t, p, False)
        if s is None:
            return None
        cp_ideal = sum(wi * cp0(n, t) for wi, (n, _) in zip(self.w_active(), self.comp_fractions()))
        return cp_ideal + R / self.m * s[2]

    def w_active(self):
        return [self.w[i] for i in self.active]

    def wilke_phi(self, t, values):
        cf = self.comp_fractions()
        phi = np.zeros((len(cf), len(cf)))
        for a, (ni, _) in enumerate(cf):
            for b, (nj, _) in enumerate(cf):
                mi, mj = mw(ni), mw(nj)
                phi[a, b] = (1.0 + math.sqrt(values[a] / values[b]) * (mj / mi) ** 0.25) ** 2 / math.sqrt(8.0 * (1.0 + mi / mj))
        return phi

    def mu_g_low(self, t):
        cf = self.comp_fractions()
        mu = [mu_g0(n, t) for n, _ in cf]
        phi = self.wilke_phi(t, mu)
        return sum(x * mu[a] / sum(cf[b][1] * phi[a, b] for b in range(len(cf))) for a, (_, x) in enumerate(cf))

    def k_g(self, t):
        cf = self.comp_fractions()
        mu = [mu_g0(n, t) for n, _ in cf]
        k = [k_g0(n, t) for n, _ in cf]
        phi = self.wilke_phi(t, mu)
        return sum(x * k[a] / sum(cf[b][1] * phi[a, b] for b in range(len(cf))) for a, (_, x) in enumerate(cf))

    def mu_g(self, t, p):
        """Low-pressure Wilke viscosity times, above 200 kPa, the dense-gas ratio of Lucas with Lucas's
        mixing rules. (Below the critical temperature the method's ratio does not tend to 1 at low
        pressure for a polar gas; the estimator takes the low-pressure value up to 200 kPa.)"""
        if p <= 2e5:
            return self.mu_g_low(t)
        cf = self.comp_fractions()
        tcm = sum(x * tc(n) for n, x in cf)
        pcm = R * tcm * sum(x * zc(n) for n, x in cf) / sum(x * vc_molar(n) for n, x in cf)
        tr, pr = t / tcm, p / pcm
        fp0 = sum(x * lucas_fp0(n, t) for n, x in cf)
        fq0 = sum(x * lucas_fq0(n, t) for n, x in cf)
        ms = [mw(n) for n, _ in cf]
        heavy = max(range(len(cf)), key=lambda a: ms[a])
        ratio = max(ms) / min(ms)
        if ratio > 9 and 0.05 < cf[heavy][1] < 0.7:
            fq0 *= 1.0 - 0.01 * ratio ** 0.87
        z1 = (0.807 * tr ** 0.618 - 0.357 * math.exp(-0.449 * tr) + 0.340 * math.exp(-4.058 * tr) + 0.018) * fp0 * fq0
        if tr <= 1.0:
            alpha = 3.262 + 14.98 * pr ** 5.508
            beta = 1.390 + 5.746 * pr
            z2 = 0.600 + 0.760 * pr ** alpha + (6.990 * pr ** beta - 0.6) * (1.0 - tr)
        else:
            a = 1.245e-3 / tr * math.exp(5.1726 * tr ** -0.3286)
            b = a * (1.6553 * tr - 1.2723)
            c = 0.4489 / tr * math.exp(3.0578 * tr ** -37.7332)
            d = 1.7368 / tr * math.exp(2.2310 * tr ** -7.6351)
            f = 0.9425 * math.exp(-0.1853 * tr ** 0.4489)
            z2 = z1 * (1.0 + a * pr ** 1.3088 / (b * pr ** f + 1.0 / (1.0 + c * pr ** d)))
        y = z2 / z1
        fp = (1.0 + (fp0 - 1.0) / y ** 3) / fp0
        fq = (1.0 + (fq0 - 1.0) * (1.0 / y - 0.007 * math.log(y) ** 4)) / fq0
        return self.mu_g_low(t) * y * fp * fq

    # Liquid.
    def inside_liquid_range(self, t):
        return self.range_low < t < self.range_high

    def rho_l_sat(self, t):
        return self.m / sum(x * mw(n) / rho_l(n, t) for n, x in self.comp_fractions())

    def rho_l(self, t, p):
        ps = self.bubble_p(t)
        sat = self.cs(t, ps, True)
        comp = self.cs(t, p, True)
        if sat is None or comp is None:
            return None
        dv = R * self.tc / (self.m * self.pc) * (sat[1] - comp[1])
        return 1.0 / (1.0 / self.rho_l_sat(t) - dv)

    def mu_l(self, t, p):
        mu = math.exp(sum(x * math.log(mu_l(n, t)) for n, x in self.comp_fractions()))
        tr = t / self.tc
        dpr = (p - self.bubble_p(t)) / self.pc
        if dpr <= 0:
            return mu
        a = 0.9991 - 4.674e-4 / (1.0523 * tr ** -0.03877 - 1.0513)
        d = 0.3257 / (1.0039 - tr ** 2.573) ** 0.2906 - 0.2086
        c = sum(k * tr ** i for i, k in enumerate(
            (-0.07921, 2.1616, -13.4040, 44.1706, -84.8291, 96.1209, -59.8127, 15.6719)))
        return mu * (1.0 + d * (dpr / 2.118) ** a) / (1.0 + c * self.omega * dpr)

    def k_l(self, t):
        cf = self.comp_fractions()
        if len(cf) == 1:
            return k_l(cf[0][0], t)
        vol = [x * mw(n) / rho_l(n, t) for n, x in cf]
        phi = [v / sum(vol) for v in vol]
        ks = [k_l(n, t) for n, _ in cf]
        return sum(phi[a] * phi[b] * 2.0 / (1.0 / ks[a] + 1.0 / ks[b]) for a in range(len(cf)) for b in range(len(cf)))

    def cp_l(self, t):
        return sum(wi * cp_l(n, t) for wi, (n, _) in zip(self.w_active(), self.comp_fractions()))


def lucas_fp0(n, t):
    """Polarity factor of Lucas from the reduced dipole moment (the data's polarity class)."""
    cls = C.polarity_class(n)
    if cls == 0:
        return 1.0
    term = 30.55 * abs(0.292 - zc(n)) ** 1.72
    return 1.0 + term if cls == 1 else 1.0 + term * abs(0.96 + 0.1 * (t / tc(n) - 0.7))


# Lucas's quantum factors: F_Q0 = 1.22 Q^0.15 {1 + 0.00385 [(Tr - 12)^2]^(1/M) sign(Tr - 12)}, of
# which the estimator takes the branch below Tr = 12.
QUANTUM = {17: 1.38, 37: 0.76}


def lucas_fq0(n, t):
    if n not in QUANTUM:
        return 1.0
    tr = t / tc(n)
    if tr >= 12.0:  # the estimator keeps the factor 1 from Tr = 12 on (above 62 K for helium)
        return 1.0
    return 1.22 * QUANTUM[n] ** 0.15 * (1.0 - 0.00385 * ((12.0 - tr) ** 2) ** (1.0 / mw(n)))


# ----------------------------------------------------------------------------------------------
# References of one state, as "value:tolerance" texts ("-" for none).
def ref(value, tol):
    if value is None or not math.isfinite(value):
        return '-'
    return '%.9g:%g' % (value, tol)


NONE6 = ['-'] * 6


def hs_refs(mix, t, p, liquid, factor):
    """Enthalpy and entropy, each within factor x TOLERANCE['hs'] of its scale, plus the error of the
    four-point rule on the ideal-gas tables at T and at the reference state. None below 50 K, where
    the estimator extrapolates the ideal-gas tables."""
    hs = mix.h_s(t, p, liquid) if t >= 50.0 else None
    if hs is None:
        return ['-', '-']
    h, h_scale, s, s_scale, table = hs
    tol = factor * TOLERANCE['hs']
    return [ref(h, (tol * h_scale + table[0]) / max(abs(h), 1e-300)),
            ref(s, (tol * s_scale + table[1]) / max(abs(s), 1e-300))]


def water_phase_state(t, p):
    """IAPWS-95 at (T, P): density, heat capacity, viscosity, conductivity."""
    from iapws._iapws import _ThCond, _Viscosity
    w = water(t, p=p)
    return w.rho, w.cp * 1000.0, _Viscosity(w.rho, t), _ThCond(w.rho, t)


def near_critical_factor(tr):
    """The tolerances of the corresponding-states and density tables widen towards the critical
    temperature, where the tables' last interval holds the steepest change (x1 below 0.85 Tc, x3 to
    0.93 Tc, x6 beyond)."""
    return 1.0 if tr < 0.85 else 3.0 if tr < 0.93 else 6.0


def liquid_refs(mix, t, p):
    """Density, enthalpy, entropy, heat capacity, viscosity, conductivity of a liquid at (T, P)."""
    if len(mix.active) == 1 and mix.comps[mix.active[0]] == WATER:
        rho, cp, mu, k = water_phase_state(t, p)
        near_sat = abs(p - psat(WATER, t)) < 0.1 * PCW
        f = near_critical_factor(t / TCW)
        # Lucas's pressure correction of the viscosity is a correlation of moderate pressures.
        return [ref(rho, f * TOLERANCE['water_rho_l'])] + hs_refs(mix, t, p, True, f) + [
                ref(cp, f * TOLERANCE['water_cp_l']) if near_sat else '-',
                ref(mu, TOLERANCE['water_mu_l']) if p - psat(WATER, t) < PCW else '-',
                ref(k, TOLERANCE['water_k_l']) if near_sat else '-']
    if len(mix.active) > 1 and not mix.inside_liquid_range(t):
        return NONE6
    near_sat = abs(p - mix.bubble_p(t)) < 0.1 * mix.pc
    f = near_critical_factor(t / min(tc(n) for n, _ in mix.comp_fractions()))
    return [ref(mix.rho_l(t, p), f * TOLERANCE['rho_l'])] + hs_refs(mix, t, p, True, f) + [
            ref(mix.cp_l(t), f * TOLERANCE['cp_l']),  # the saturated liquid's, at any pressure
            ref(mix.mu_l(t, p), f * TOLERANCE['mu_l']),
            ref(mix.k_l(t), f * TOLERANCE['k_l']) if near_sat else '-']


def gas_refs(mix, t, p, accuracy):
    """Density, enthalpy, entropy, heat capacity, viscosity, conductivity of a gas at (T, P). Dense
    states (Z below 0.85) take the wider tolerances, twice those with the four-point ("Standard")
    interpolation of the generalised tables. Below 50 K, where the ideal-gas and gas-transport tables
    begin, the estimator extrapolates them (the cited correlations do not reach there either): no
    heat-capacity or transport reference; up to 175 K, their first interval, twice the tolerance."""
    transport = t >= 50.0
    low = 2.0 if t < 175.0 else 1.0
    dew = mix.dew_t(p) if len(mix.active) > 1 else None
    if dew is not None and t < dew:  # below its dew point by Raoult's law the mixture is no gas
        return NONE6
    if len(mix.active) == 1 and mix.comps[mix.active[0]] == WATER:
        rho, cp, _, _ = water_phase_state(t, p)
        m = Mixture([WATER], [1.0], 2)
        return [ref(rho, TOLERANCE['water_rho_g'])] + hs_refs(m, t, p, False, 1.0) + [ref(cp, TOLERANCE['water_cp_g']),
                ref(m.mu_g(t, p), TOLERANCE['mu_g_dense'] if p > 0.2 * PCW else TOLERANCE['mu_g']),
                ref(m.k_g(t), TOLERANCE['k_g']) if p <= 2e5 else '-']
    s = mix.cs(t, p, False)
    dense = s is not None and s[0] < 0.85
    f = (2.0 if accuracy == 2 else 1.0) if dense else 1.0
    rho = None if s is None else p * mix.m / (s[0] * R * t)
    hs = hs_refs(mix, t, p, False, f * (3.0 if dense else 1.0)) if transport else ['-', '-']
    return [ref(rho, f * TOLERANCE['rho_g_dense' if dense else 'rho_g'])] + hs + [
            ref(mix.cp_g(t, p), low * f * TOLERANCE['cp_g_dense' if dense else 'cp_g']) if transport else '-',
            ref(mix.mu_g(t, p), low * f * TOLERANCE['mu_g_dense' if dense else 'mu_g']) if transport else '-',
            ref(mix.k_g(t), low * TOLERANCE['k_g']) if p <= 2e5 and transport else '-']


def saturation_t_refs(mix, t):
    """Bubble and dew pressure at T, each within the pressure change that the tolerance of the
    saturation temperature stands for there (d ln P/d ln T times it): near the triple point a vapour
    pressure of a few pascals changes by per cents within a hundredth of a kelvin."""
    if not mix.subcritical(t) or not mix.subcritical(t * 1.0001):
        return ['-', '-']
    tol = TOLERANCE['tsat' if len(mix.active) == 1 else 'raoult_t']
    out = []
    for f in (mix.bubble_p, mix.dew_p):
        slope = math.log(f(t * 1.0001) / f(t)) / math.log(1.0001)
        out.append(ref(f(t), tol * abs(slope)))
    return out


def saturation_p_refs(mix, p):
    """Bubble and dew temperature at P."""
    tol = TOLERANCE['tsat' if len(mix.active) == 1 else 'raoult_t']
    return [ref(mix.bubble_t(p), tol), ref(mix.dew_t(p), tol)]


# ----------------------------------------------------------------------------------------------
# The draw.
rng = random.Random(SEED)


def log_uniform(lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def pure_states(n):
    """(kind, T, P, outcome) of a compound alone."""
    lo, hi = C.temperature_limits(n)
    states = []
    if n in LIQUID_ONLY:
        for t in [lo, hi] + [rng.uniform(lo, hi) for _ in range(4)]:
            states.append(('L', t, log_uniform(1e5, 1e7), 'ok'))
        states.append(('L', 0.95 * lo, 101325.0, 'range 1'))
        states.append(('L', hi + 20.0, 101325.0, 'range 2'))
        return states
    t_c, p_c = tc(n), pc(n)
    p_low = max(100.0, psat(n, lo))
    for t in [lo * 1.0005] + [rng.uniform(lo, 0.98 * t_c) for _ in range(2)]:
        states.append(('ST', t, 0.0, 'ok'))
    for p in [p_low * 1.01] + [log_uniform(p_low, 0.98 * p_c) for _ in range(2)]:
        states.append(('SP', 0.0, p, 'ok'))
    for k in range(4):
        t = rng.uniform(lo, 0.97 * t_c)
        ps = max(psat(n, t), 150.0)
        p = ps * 1.0001 if k == 0 else min(ps * log_uniform(1.0, 20.0 * p_c / ps), 19.0 * p_c)
        states.append(('L', t, max(p, 150.0), 'ok'))
    for k in range(5):
        p = log_uniform(p_low * 1.5, 19.0 * p_c) if k else p_low * 2.0
        t_low = max(lo, (tsat(n, p) * 1.03) if p < 0.95 * p_c else 1.05 * t_c)
        t = rng.uniform(t_low, min(1300.0, max(t_low * 1.5, 3.0 * t_c)))
        states.append(('G', t, p, 'ok'))
    p_atm = max(101325.0, 2.0 * p_low)  # carbon dioxide has no liquid below 518 kPa: its lower limit
    states.append(('G', 1300.0, p_atm, 'ok'))
    states.append(('L', 0.95 * lo, p_atm, 'range 1'))
    states.append(('G', 1400.0, p_atm, 'range 2'))
    states.append(('G', 1.5 * t_c, 50.0, 'range 3'))
    states.append(('G', 1.5 * t_c, 25.0 * p_c, 'range 4'))
    return states


def mixture_states(mix):
    """Saturation at a temperature and at a pressure, a liquid and a gas state of a mixture."""
    states = []
    lo, hi = mix.range_low, mix.range_high
    if lo < 0.98 * hi:
        states.append(('ST', rng.uniform(lo, 0.98 * hi), 0.0, 'ok'))
        p1, p2 = mix.bubble_p(lo), mix.dew_p(0.98 * hi)
        if max(p1, 150.0) < p2:
            states.append(('SP', 0.0, log_uniform(max(p1, 150.0), p2), ''))
    step = (mix.tc - mix.tmin) / 10.0
    if lo + 1.5 * step < hi - 1.5 * step:
        t = rng.uniform(lo + 1.5 * step, hi - 1.5 * step)
        pb = max(mix.bubble_p(t), 150.0)
        states.append(('L', t, pb * log_uniform(1.0, max(1.0001, min(20.0, 10.0 * mix.pc / pb))), 'ok'))
    t = rng.uniform(max(mix.tmin, 150.0), 1300.0)
    sub = [(n, x) for n, x in mix.comp_fractions() if t < tc(n)]
    p_top = 3.0 * mix.pc
    if sub:
        p_top = min(p_top, 0.8 / sum(x / psat(n, max(t, tmin(n))) for n, x in sub))
    p_floor = 150.0 if lo >= hi else max(150.0, 2.0 * mix.dew_p(lo))
    if p_floor < p_top:
        states.append(('G', t, log_uniform(p_floor, p_top), 'ok' if lo < hi and t >= mix.tmin else ''))
    return states


def draw_fractions(k):
    if k == 2 and rng.random() < 0.125:
        x = rng.choice([0.001, 0.999])
        return [x, 1.0 - x]
    while True:
        f = [rng.uniform(0.02, 0.98) for _ in range(k)]
        s = sum(f)
        if min(f) / s >= 0.02:
            return [v / s for v in f]


def as_input(comps, x, basis):
    """The fractions as the user types them: mole fractions, or the mass fractions of the same mixture."""
    if basis == 1:
        m = [xi * mw(n) for n, xi in zip(comps, x)]
        x = [v / sum(m) for v in m]
    return [float('%.6g' % v) for v in x]


def liquid_only_refs(n, t):
    """A liquid-only compound: its saturated-liquid values at T whatever the pressure; enthalpy and
    entropy the integrals of its heat capacity from MinTemp (where they are 0)."""
    from scipy.integrate import quad
    lo, hi = C.temperature_limits(n)
    far = t > lo + 0.1 * (hi - lo)
    h = quad(lambda x: cp_l(n, x), lo, t)[0] if far else None
    s = quad(lambda x: cp_l(n, x) / x, lo, t)[0] if far else None
    return [ref(rho_l(n, t), TOLERANCE['rho_l']), ref(h, TOLERANCE['cp_l']), ref(s, TOLERANCE['cp_l']),
            ref(cp_l(n, t), TOLERANCE['cp_l']), ref(mu_l(n, t), TOLERANCE['mu_l']), ref(k_l(n, t), TOLERANCE['k_l'])]


def refs_of(mix, kind, t, p, outcome, accuracy):
    if outcome.startswith('range'):  # a value beside a range error: no reference
        return ['-'] * (2 if kind.startswith('S') else 6)
    if isinstance(mix, int):
        return liquid_only_refs(mix, t)
    if kind == 'L':
        return liquid_refs(mix, t, p)
    if kind == 'G':
        return gas_refs(mix, t, p, accuracy)
    if kind == 'ST':
        return saturation_t_refs(mix, t)
    return saturation_p_refs(mix, p)


# The cells: the test counts each line into its combination of the components' count, the fraction
# basis, the property accuracy, the state asked for and where the state lies against the data's
# limits, and fails on a combination that can be asked and holds no line. A saturation at a
# temperature takes no pressure, nor one at a pressure a temperature: their pressure and
# temperature limits cannot be passed. Each combination the groups above leave empty gets a line
# of its own here, after them (so that the lines before keep their ids): a compound, a pair or a
# triple of the ordinary compounds drawn as the groups draw them, at a state inside the limits as
# the groups draw one, or clear beyond one limit (5 % below the least temperature, 1400 K, 50 Pa,
# above the critical temperature or pressure of a saturation, 25 Pc), at pressures and
# temperatures inside the other limits.
COUNTS = ['one', 'two', 'three']
BASES = {1: 'mass', 2: 'mole'}
ACCURACIES = {1: 'high', 2: 'standard'}
STATES = {'L': 'liquid', 'G': 'gas', 'ST': 'sat. at T', 'SP': 'sat. at P'}
LIMITS = {'ok': 'inside', 'range 1': 'T below', 'range 2': 'T above', 'range 3': 'P below', 'range 4': 'P above'}


def possible_cell(kind, outcome):
    return not (kind == 'ST' and outcome in ('range 3', 'range 4')) and not (kind == 'SP' and outcome in ('range 1', 'range 2'))


def beyond_limit(mix, n, kind, outcome):
    """(kind, T, P, outcome) of a state clear beyond one limit of the compound n or the mixture mix."""
    lowest = max(100.0, psat(n, tmin(n))) if n else max(100.0, mix.dew_p(mix.tmin))
    t_c, p_c, t_min = (tc(n), pc(n), tmin(n)) if n else (mix.tc, mix.pc, mix.tmin)
    p_atm = max(101325.0, 3.0 * lowest)
    if p_atm > 10.0 * p_c:
        return None
    t_in = min(1250.0, max(1.5 * t_c, 1.1 * t_min))
    if kind == 'ST':
        return kind, (0.95 * t_min if outcome == 'range 1' else 1.05 * t_c), 0.0, outcome
    if kind == 'SP':
        return kind, 0.0, (50.0 if outcome == 'range 3' else 1.1 * p_c), outcome
    return {'range 1': (kind, 0.95 * t_min, p_atm, outcome), 'range 2': (kind, 1400.0, p_atm, outcome),
            'range 3': (kind, t_in, 50.0, outcome), 'range 4': (kind, t_in, 25.0 * p_c, outcome)}[outcome]


def draw_in_cell(count, basis, kind, outcome):
    """A mixture of `count` ordinary compounds on the basis and a state of the cell; None when the
    mixture drawn has no such state (drawn again)."""
    comps = rng.sample(ORDINARY, count)
    fractions = [1.0] if count == 1 else as_input(comps, draw_fractions(count), basis)
    mix = Mixture(comps, fractions, basis)
    n = comps[0] if count == 1 else 0
    if outcome != 'ok':
        state = beyond_limit(mix, n, kind, outcome)
        states = [state] if state else []
    elif count == 1:
        states = [st for st in pure_states(n) if st[0] == kind and st[3] == 'ok']
    else:
        # A mixture's saturation at a pressure is left to the estimator's own limits ('').
        states = [st for st in mixture_states(mix) if st[0] == kind and st[3] in ('ok', '')]
    if not states:
        return None
    return comps, fractions, mix, states[int(rng.random() * len(states))]


def main():
    out = sys.stdout
    out.write('id,group,components,fractions,basis,accuracy,pure,kind,T,P,outcome,refs\n')
    serial = itertools.count(1)
    cells = {}

    def write(group, comps, fractions, basis, pure, states, mix, given_accuracy=None):
        for kind, t, p, outcome in states:
            accuracy = rng.choice([1, 2]) if given_accuracy is None else given_accuracy
            cell = (len(comps), basis, accuracy, kind, outcome or 'ok')
            cells[cell] = cells.get(cell, 0) + 1
            refs = refs_of(mix, kind, t, p, outcome, accuracy)
            out.write('%d,%s,%s,%s,%d,%d,%d,%s,%.8g,%.8g,%s,%s\n' % (
                next(serial), group, ';'.join(map(str, comps)), ';'.join('%.6g' % f for f in fractions), basis,
                accuracy, pure, kind, t, p, outcome, ';'.join(refs)))

    pure = {}
    for n in ORDINARY + LIQUID_ONLY:
        pure[n] = pure_states(n)
        write('pure', [n], [1.0], 2, 0, pure[n], n if n in LIQUID_ONLY else Mixture([n], [1.0], 2))
    for a, b in itertools.combinations(ORDINARY, 2):
        basis = rng.choice([1, 2])
        fractions = as_input([a, b], draw_fractions(2), basis)
        mix = Mixture([a, b], fractions, basis)
        write('pair', [a, b], fractions, basis, 0, mixture_states(mix), mix)
    for _ in range(30):
        comps = rng.sample(ORDINARY, 3)
        basis = rng.choice([1, 2])
        fractions = as_input(comps, draw_fractions(3), basis)
        mix = Mixture(comps, fractions, basis)
        write('triple', comps, fractions, basis, 0, mixture_states(mix), mix)
    for n in ORDINARY:
        basis = rng.choice([1, 2])
        write('pure-end', [n, n], [0.3, 0.7], basis, n, pure[n], Mixture([n], [1.0], 2))
        other = rng.choice([m for m in ORDINARY if m != n])
        comps = [n, other] if rng.random() < 0.5 else [other, n]
        fractions = [1.0 if c == n else 0.0 for c in comps]
        write('pure-end', comps, fractions, rng.choice([1, 2]), n, pure[n], Mixture([n], [1.0], 2))
    # The states at which the order of a polar mixture's components was found to matter: benzene and
    # acetone, ethanol and toluene (mole fractions), gas at 420 K and 1 atm and nearer the dew line
    # (where Raoult's law puts the mixture in two phases: no gas reference).
    for comps, fractions, states in (([12, 26], [0.2467, 0.7533], [(420.0, 101325.0), (367.55, 5e5)]),
                                     ([25, 13], [0.5283, 0.4717], [(420.0, 101325.0), (408.57, 20e5)])):
        mix = Mixture(comps, fractions, 2)
        write('reported', comps, fractions, 2, 0, [('G', t, p, 'ok') for t, p in states], mix)
    filled = 0
    for count in (1, 2, 3):
        for basis in (1, 2):
            for accuracy in (1, 2):
                for kind in STATES:
                    for outcome in LIMITS:
                        if not possible_cell(kind, outcome) or cells.get((count, basis, accuracy, kind, outcome), 0):
                            continue
                        for _ in range(200):
                            drawn = draw_in_cell(count, basis, kind, outcome)
                            if drawn:
                                break
                        else:
                            raise RuntimeError('no line drawn in %s' % ((count, basis, accuracy, kind, outcome),))
                        comps, fractions, mix, state = drawn
                        write('cells', comps, fractions, basis, 0, [state], mix, accuracy)
                        filled += 1
    print('lines of the cells:', filled, file=sys.stderr)


if __name__ == '__main__':
    main()
