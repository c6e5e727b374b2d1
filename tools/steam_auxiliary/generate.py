"""Writes steamlib/AuxiliaryData.h: auxiliary correlations of the steam library's own equation of
state (HGK-1984, evaluated by hgk.py from the library's coefficient table), which start its
solvers close to the solution.

  - the saturation pressure Psat(T), the saturation temperature Tsat(P) and the saturated liquid
    and vapour densities on 273.15 K .. 640 K, as pieces of polynomials;
  - the density at (P, T) of the liquid (up to 640 K and 103.42 MPa), of the vapour (up to
    640 K) and of the gas well above the critical temperature (673.15 K .. 1088.71 K, up to
    103.42 MPa), as patches of polynomials of degree 6 in two variables.

Each fit is checked against the equation on a finer grid than it was fitted on; the largest
deviation of each is written beside it. A patch that cannot be fitted within its target (close to
the critical point) is marked unusable and the solvers start from their own grid there.

Run with Debian's Python 3 (python3-numpy):
    /usr/bin/python3 tools/steam_auxiliary/generate.py
The output depends only on the equation's coefficients and this script; a re-run gives the same
bytes.
"""

import os
import re
import sys

os.environ.setdefault('OPENBLAS_NUM_THREADS', '1')

import numpy as np  # noqa: E402
from numpy.polynomial import chebyshev as cheb  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import hgk  # noqa: E402

STEAMLIB = os.path.join(HERE, '..', '..', 'steamlib')
OUT = os.path.join(STEAMLIB, 'AuxiliaryData.h')


def library_constant(name, header='SteamState.h'):
    with open(os.path.join(STEAMLIB, header)) as f:
        text = f.read()
    return float(re.search(r'\b%s\s*=\s*([-0-9.eE+]+);' % name, text).group(1))


TEMP_MIN = library_constant('TempMin')
TEMP_MAX = library_constant('TempMax')
PRES_MIN = library_constant('PresMin')
PRES_MAX = library_constant('PresMax')
TEMP_AUX_END = library_constant('kAuxTempEnd', 'Auxiliary.h')
TEMP_GAS_START = library_constant('kGasTempStart', 'Auxiliary.h')
TEMP_EQ_CRIT = 647.126   # K: the equation's own critical temperature

DEGREE_1D = 12
DEGREE_2D = 6


# --- The saturation line -------------------------------------------------------------------

def saturation_line():
    """(T, P, rhol, rhov) on a dense grid from TEMP_MIN to 1 K beyond TEMP_AUX_END, uniform in
    q = sqrt(Tc - T), solved by continuation in blocks: each block starts from the straight line in
    q through the last solutions of the two blocks before it (the densities run as sqrt(Tc - T)
    towards the critical point)."""
    q_lo, q_hi = np.sqrt(TEMP_EQ_CRIT - TEMP_AUX_END - 1.0), np.sqrt(TEMP_EQ_CRIT - TEMP_MIN)
    q = np.linspace(q_hi, q_lo, 6001)
    temps = TEMP_EQ_CRIT - q**2
    temps[0] = TEMP_MIN
    rl, rv, p = np.empty_like(temps), np.empty_like(temps), np.empty_like(temps)
    block = 20
    known = [(q[0], 1.0, np.log(4.85e-6))]
    for i in range(0, len(temps), block):
        qs = q[i:i + block]
        if len(known) < 2:
            l0, v0 = np.full(len(qs), known[-1][1]), np.full(len(qs), known[-1][2])
        else:
            (qa, la, va), (qb, lb, vb) = known[-2], known[-1]
            l0 = lb + (qs - qb) * (lb - la) / (qb - qa)
            v0 = vb + (qs - qb) * (vb - va) / (qb - qa)
        a, b, pp = hgk.saturation(temps[i:i + block], l0, np.exp(v0))
        if not (np.all(np.isfinite(pp)) and np.all(a - b > 0.01 * a)):
            raise SystemExit('saturation line did not converge at %g K' % temps[i])
        rl[i:i + block], rv[i:i + block], p[i:i + block] = a, b, pp
        known.append((qs[-1], a[-1], np.log(b[-1])))
    return temps, p, rl, rv


# --- One-dimensional pieces ----------------------------------------------------------------

def fit_pieces(x, y, lo, hi, target, relative):
    """Polynomial pieces of degree DEGREE_1D in t = (2x - a - b)/(b - a) on [a, b], splitting
    [lo, hi] until each piece meets the target; returns (a, b, power coefficients, error)."""
    pieces = []
    pending = [(lo, hi)]
    while pending:
        a, b = pending.pop(0)
        sel = (x >= a) & (x <= b)
        t = (2.0 * x[sel] - a - b) / (b - a)
        c = cheb.chebfit(t, y[sel], DEGREE_1D)
        fitted = cheb.chebval(t, c)
        err = np.abs(fitted - y[sel])
        if relative:
            err = err / np.abs(y[sel])
        if err.max() > target and sel.sum() > 8 * DEGREE_1D:
            mid = 0.5 * (a + b)
            pending += [(a, mid), (mid, b)]
            continue
        power = cheb_to_power(DEGREE_1D + 1) @ c
        # the error of the form actually evaluated (power basis, Horner)
        fitted = np.polynomial.polynomial.polyval(t, power)
        err = np.abs(fitted - y[sel])
        if relative:
            err = err / np.abs(y[sel])
        pieces.append((a, b, power, err.max()))
    pieces.sort(key=lambda q: q[0])
    return pieces


# --- Two-dimensional patches ---------------------------------------------------------------

def cheb_to_power(n):
    """The matrix that takes Chebyshev coefficients of degree n - 1 to power coefficients."""
    m = np.zeros((n, n))
    for j in range(n):
        unit = np.zeros(n)
        unit[j] = 1.0
        p = cheb.cheb2poly(unit)
        m[:len(p), j] = p
    return m


def lobatto(n):
    return -np.cos(np.pi * np.arange(n) / (n - 1))


class Patch:
    def __init__(self, x0, x1, y0, y1, coef, err, usable):
        self.x0, self.x1, self.y0, self.y1 = x0, x1, y0, y1
        self.coef, self.err, self.usable = coef, err, usable


def fit_patch(sample, x0, x1, y0, y1):
    """Fits one patch; sample(x, y) returns (target values, relative weight, converged)."""
    n = DEGREE_2D + 7
    tx, ty = np.meshgrid(lobatto(n), lobatto(n), indexing='ij')
    xs = x0 + (tx + 1.0) * 0.5 * (x1 - x0)
    ys = y0 + (ty + 1.0) * 0.5 * (y1 - y0)
    values, scale, good = sample(xs.ravel(), ys.ravel())
    if not np.all(good):
        return None
    v = cheb.chebvander2d(tx.ravel(), ty.ravel(), [DEGREE_2D, DEGREE_2D])
    c, *_ = np.linalg.lstsq(v, values, rcond=None)
    c = c.reshape(DEGREE_2D + 1, DEGREE_2D + 1)
    # power basis in both variables
    m2p = cheb_to_power(DEGREE_2D + 1)
    power = m2p @ c @ m2p.T
    m = 3 * DEGREE_2D + 1
    vx, vy = np.meshgrid(np.linspace(-1.0, 1.0, m), np.linspace(-1.0, 1.0, m), indexing='ij')
    values, scale, good = sample(x0 + (vx.ravel() + 1.0) * 0.5 * (x1 - x0), y0 + (vy.ravel() + 1.0) * 0.5 * (y1 - y0))
    if not np.all(good):
        return None
    fitted = np.polynomial.polynomial.polyval2d(vx.ravel(), vy.ravel(), power)
    return power, float(np.max(np.abs(fitted - values) * scale))


def fit_band(sample, x0, x1, y0, y1, target, min_height, keep_unusable):
    """Patches of one band, halving in y until each meets the target. A patch of the smallest
    height that still misses it makes the band fail (None), or with keep_unusable is kept marked
    unusable (neighbouring unusable patches merge)."""
    patches = []
    pending = [(y0, y1)]
    while pending:
        a, b = pending.pop(0)
        fit = fit_patch(sample, x0, x1, a, b)
        if fit is not None and fit[1] <= target:
            patches.append(Patch(x0, x1, a, b, fit[0], fit[1], True))
        elif b - a > min_height:
            mid = 0.5 * (a + b)
            pending += [(a, mid), (mid, b)]
        elif keep_unusable:
            patches.append(Patch(x0, x1, a, b, np.zeros((DEGREE_2D + 1, DEGREE_2D + 1)), float('nan'), False))
        else:
            return None
    patches.sort(key=lambda q: q.y0)
    merged = []
    for q in patches:
        if merged and not q.usable and not merged[-1].usable:
            merged[-1].y1 = q.y1
        else:
            merged.append(q)
    return merged


def fit_map(sample_for_band, edges, y_range, target, min_height, min_band):
    """Bands between the given temperature edges, each halved in temperature while its patches
    miss the target (a function of the band's lower temperature); a band narrower than min_band
    that still misses is kept with unusable patches. sample_for_band(x0, x1) gives the band's
    sampler and its scale parameter."""
    bands = []
    pending = list(zip(edges[:-1], edges[1:]))
    while pending:
        x0, x1 = pending.pop(0)
        sample, param = sample_for_band(x0, x1)
        y0, y1 = y_range(x0, x1, param)
        narrowest = x1 - x0 <= min_band
        patches = fit_band(sample, x0, x1, y0, y1, target(x0), min_height * (y1 - y0), narrowest)
        if patches is None:
            mid = 0.5 * (x0 + x1)
            pending += [(x0, mid), (mid, x1)]
            continue
        bands.append((x0, x1, param, patches))
    bands.sort(key=lambda b: b[0])
    return bands


# --- Output ----------------------------------------------------------------------------------

def num(v):
    return '%.12e' % v


def write_pieces(out, name, pieces, what):
    out.append('// %s: %d pieces, largest deviation from the equation %.1e.' % (
        what, len(pieces), max(p[3] for p in pieces)))
    out.append('inline constexpr AuxPiece %s[] = {' % name)
    for a, b, power, _ in pieces:
        out.append('    {%s, %s, {' % (num(a), num(b)))
        for k in range(0, len(power), 5):
            out.append('        %s,' % ', '.join(num(c) for c in power[k:k + 5]))
        out.append('    }},')
    out.append('};')
    out.append('')


def write_map(out, name, bands, what):
    patches = [q for b in bands for q in b[3]]
    usable = [q.err for q in patches if q.usable]
    out.append('// %s: %d bands, %d patches (%d unusable), largest deviation from the equation %.1e.' % (
        what, len(bands), len(patches), len(patches) - len(usable), max(usable)))
    out.append('inline constexpr AuxBand %sBands[] = {' % name)
    first = 0
    for x0, x1, param, ps in bands:
        out.append('    {%s, %s, %s, %d, %d},' % (num(x0), num(x1), num(param), first, len(ps)))
        first += len(ps)
    out.append('};')
    out.append('inline constexpr AuxPatch %sPatches[] = {' % name)
    for q in patches:
        out.append('    {%s, %s, %s, {' % (num(q.y0), num(q.y1), 'true' if q.usable else 'false'))
        for row in q.coef:
            out.append('        {%s},' % ', '.join(num(c) for c in row))
        out.append('    }},')
    out.append('};')
    out.append('')


def main():
    temps, pres, rhol, rhov = saturation_line()
    aux = temps <= TEMP_AUX_END + 1e-9
    psat_pieces = fit_pieces(temps[aux], np.log(pres[aux]), TEMP_MIN, TEMP_AUX_END, 1e-11, False)
    tsat_pieces = fit_pieces(np.log(pres[aux]), temps[aux], np.log(PRES_MIN), float(np.log(pres[aux][-1])), 1e-11,
                             True)
    rhol_pieces = fit_pieces(temps[aux], rhol[aux], TEMP_MIN, TEMP_AUX_END, 1e-10, True)
    rhov_pieces = fit_pieces(temps[aux], np.log(rhov[aux]), TEMP_MIN, TEMP_AUX_END, 1e-10, False)

    def piece_value(pieces, x):
        x = np.asarray(x, float)
        y = np.zeros_like(x)
        for a, b, power, _ in pieces:
            sel = (x >= a) & (x <= b)
            y[sel] = np.polynomial.polynomial.polyval((2.0 * x[sel] - a - b) / (b - a), power)
        return y

    psat = lambda t: np.exp(piece_value(psat_pieces, t))  # noqa: E731
    rhol_aux = lambda t: piece_value(rhol_pieces, t)      # noqa: E731

    def liquid_band(x0, x1):
        # u = ln(1 + (P - Psat(T))/c): c grows with the stiffness of the liquid
        c = 30.0 if x1 <= 473.15 else (10.0 if x1 <= 598.15 else 3.0)

        def sample(t, u):
            p = psat(t) + c * np.expm1(u)
            rho, good = hgk.density(p, t, rhol_aux(t))
            return rho, 1.0 / rho, good
        return sample, c

    def liquid_range(x0, x1, c):
        return 0.0, float(np.log1p((PRES_MAX - psat(np.array([x0]))[0]) / c))

    def vapour_band(x0, x1):
        def sample(t, s):
            p = np.maximum(s, 1e-7) * psat(t)
            rho, good = hgk.density(p, t, p / (hgk.R * t))
            return np.log(p / (rho * hgk.R * t)), 1.0, good
        return sample, 0.0

    def gas_band(x0, x1):
        def sample(t, p):
            p = np.maximum(p, 1e-7)
            rho, good = hgk.density(p, t, p / (hgk.R * t))
            return np.log(p / (rho * hgk.R * t)), 1.0, good
        return sample, 0.0

    liquid = fit_map(liquid_band, [TEMP_MIN, 323.15, 373.15, 423.15, 473.15, 523.15, 573.15, 598.15, 613.15,
                                   623.15, 633.15, TEMP_AUX_END], liquid_range, lambda x: 1e-6, 1.0 / 16.0, 2.0)
    vapour = fit_map(vapour_band, [TEMP_MIN, 373.15, 473.15, 573.15, 623.15, TEMP_AUX_END],
                     lambda x0, x1, c: (0.0, 1.0), lambda x: 1e-5, 1.0 / 64.0, 2.0)
    gas = fit_map(gas_band, [TEMP_GAS_START, 723.15, 823.15, 923.15, TEMP_MAX],
                  lambda x0, x1, c: (0.0, PRES_MAX), lambda x: 1e-4, 1.0 / 64.0, 4.0)

    out = ['#pragma once',
           '// Generated by tools/steam_auxiliary/generate.py from the HGK-1984 equation of state of this',
           '// library; do not edit. Auxiliary correlations that start the solvers (see Auxiliary.h).',
           '#include "steamlib/Auxiliary.h"',
           '',
           'namespace kaw::steam::aux {',
           '',
           '// The saturation pressure at kAuxTempEnd (MPa).',
           'inline constexpr double kPsatAtAuxTempEnd = %s;' % num(float(psat(np.array([TEMP_AUX_END]))[0])),
           '']
    write_pieces(out, 'kLnPsatPieces', psat_pieces, 'ln Psat (MPa) in T (K), absolute')
    write_pieces(out, 'kTsatPieces', tsat_pieces, 'Tsat (K) in ln P (MPa), relative')
    write_pieces(out, 'kRholPieces', rhol_pieces, 'saturated liquid density (g/cm3) in T (K), relative')
    write_pieces(out, 'kLnRhovPieces', rhov_pieces, 'ln saturated vapour density (g/cm3) in T (K), absolute')
    write_map(out, 'kLiquid', liquid, 'liquid density (g/cm3) in T and u = ln(1 + (P - Psat(T))/c), relative')
    write_map(out, 'kVapour', vapour, 'ln Z of the vapour in T and s = P/Psat(T), absolute')
    write_map(out, 'kGas', gas, 'ln Z of the gas in T and P, absolute')
    out.append('}  // namespace kaw::steam::aux')
    with open(OUT, 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    # The samplers probe states where the equation has no root (logarithms of negative numbers);
    # those come back as failures, not warnings.
    with np.errstate(invalid='ignore', divide='ignore', over='ignore'):
        main()
