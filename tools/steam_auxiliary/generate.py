"""Writes steamlib/AuxiliaryData.h: auxiliary correlations of the steam library's own equation of
state (HGK-1984, evaluated by hgk.py from the library's coefficient table), which start its
solvers close to the solution.

  - the saturation pressure Psat(T), the saturation temperature Tsat(P) and the saturated liquid
    and vapour densities on 273.15 K .. 640 K, as pieces of polynomials;
  - the saturation line from 640 K to the equation's own critical point (its saturated densities
    and pressure in q = sqrt(Tc - T), and q in sqrt(Pc - P)), on its stable branch, which changes
    at the equation's liquid-liquid-vapour point near 646.69 K (there the isotherms have a second
    loop on the liquid side, and the saturated liquid's density jumps);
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
TEMP_EQ_CRIT = 647.126   # K: the equation's own critical temperature (its grid's reference)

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


# --- The saturation line near the critical point -------------------------------------------

def slope(r, t):
    """dP/drho (MPa cm3/g) of the equation at the one state (r, t)."""
    return float(hgk.pressure(np.array([r]), np.array([t]))[1][0])


def critical_point():
    """The equation's critical point (T, rho, P), where dP/drho and d2P/drho2 vanish, by Newton's
    method on the two (the second derivative by central differences of the first)."""
    def curvature(r, t, h=1e-5):
        return (slope(r + h, t) - slope(r - h, t)) / (2.0 * h)

    r, t = 0.2968, TEMP_EQ_CRIT
    for _ in range(50):
        f1, f2 = slope(r, t), curvature(r, t)
        h = 1e-6
        a11 = (slope(r + h, t) - slope(r - h, t)) / (2 * h)
        a12 = (slope(r, t + h) - slope(r, t - h)) / (2 * h)
        a21 = (curvature(r + h, t) - curvature(r - h, t)) / (2 * h)
        a22 = (curvature(r, t + h) - curvature(r, t - h)) / (2 * h)
        det = a11 * a22 - a12 * a21
        r -= (f1 * a22 - f2 * a12) / det
        t -= (a11 * f2 - a21 * f1) / det
    return t, r, float(hgk.pressure(np.array([r]), np.array([t]))[0][0])


def saturation_branch(tc, qs, rl0, rv0, block=20):
    """The saturation line at T = tc - q^2 for the q in qs, by continuation in blocks from the
    densities (rl0, rv0) at qs[0]: each block starts on the straight line in q through the last
    two solutions. The branch ends where the one followed ends (no convergence, the phases swap,
    or the liquid density jumps)."""
    out = []
    for i in range(0, len(qs), block):
        q = qs[i:i + block]
        if len(out) >= 2:
            (qa, la, va, _), (qb, lb, vb, _) = out[-2], out[-1]
            l0 = lb + (q - qb) * (lb - la) / (qb - qa)
            v0 = vb + (q - qb) * (vb - va) / (qb - qa)
        else:
            l0, v0 = np.full(len(q), rl0), np.full(len(q), rv0)
        a, b, p = hgk.saturation(tc - q * q, l0, v0)
        for k in range(len(q)):
            last = out[-1][1] if out else rl0
            if not (np.isfinite(p[k]) and a[k] > b[k] and abs(a[k] - last) < 0.005):
                return out
            out.append((float(q[k]), float(a[k]), float(b[k]), float(p[k])))
    return out


def near_critical_line(tc, rc, pc, rl640, rv640):
    """The stable saturation line from TEMP_AUX_END to the critical point as (q, rhol, rhov, P),
    q = sqrt(tc - T), and the q of the liquid-liquid-vapour point. Two branches are followed: the
    one from TEMP_AUX_END upward and the one from the critical point downward (started from its
    classical expansion rho = rc +- sqrt(b/c) q, with b = d2P/drho dT and c = d3P/drho3 / 6 there).
    Where both exist the stable one is that of the lower pressure (the first liquid to be stable as
    the pressure rises); the upper branch's is the lower up to where that branch ends, near
    646.687 K, and there the stable saturated liquid's density drops by 0.01 g/cm3."""
    dq = 2.5e-4
    q640 = np.sqrt(tc - TEMP_AUX_END)
    outer = saturation_branch(tc, np.arange(q640, 0.0, -dq), rl640, rv640)
    h = 1e-3
    b = (slope(rc, tc + 1e-4) - slope(rc, tc - 1e-4)) / 2e-4
    c = (slope(rc + h, tc) - 2.0 * slope(rc, tc) + slope(rc - h, tc)) / (h * h) / 6.0
    amp = np.sqrt(b / c)
    q0 = 0.01
    # the liquid-liquid-vapour point lies near 646.69 K; the inner branch is followed to 646.6 K
    inner = saturation_branch(tc, np.arange(q0, np.sqrt(tc - 646.6), dq), rc + amp * q0, rc - amp * q0)
    # the overlap on the common grid: the pressure difference changes sign at the triple point
    outer_p = {round(q / dq): (q, p) for q, _, _, p in outer}
    crossing = None
    for q, _, _, p in inner:
        k = round(q / dq)
        if k in outer_p and outer_p[k][1] < p:
            crossing = q
            break
    if crossing is None:
        raise SystemExit('no liquid-liquid-vapour point found near the critical point')
    # Within q0 of the critical point the equilibrium conditions are too flat for Newton's method
    # in double precision; the branch's first solutions extend there by the expansion they follow
    # (rho - rc odd and even powers of q, P - pc in q^2), fitted on q0 .. 4 q0.
    first = np.array([r for r in inner if r[0] <= 4.0 * q0])
    qa = first[:, 0]
    fl = np.polyfit(qa, (first[:, 1] - rc) / qa, 3)
    fv = np.polyfit(qa, (first[:, 2] - rc) / qa, 3)
    fp = np.polyfit(qa * qa, (first[:, 3] - pc) / (qa * qa), 2)
    near = [(q, rc + q * np.polyval(fl, q), rc + q * np.polyval(fv, q), pc + q * q * np.polyval(fp, q * q))
            for q in np.arange(0.0, q0 - 0.5 * dq, dq)]
    stable = near + [r for r in inner if r[0] < crossing] + [r for r in outer if r[0] >= crossing]
    return sorted(stable), crossing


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

    tc, rc, pc = critical_point()
    for name, value in (('kTempCritEq', tc), ('kPresCritEq', pc), ('kRhoCritEq', rc)):
        if abs(library_constant(name) / value - 1.0) > 1e-6:
            raise SystemExit('%s in SteamState.h is not the equation\'s critical point (%.9g)' % (name, value))
    last = np.argmin(np.abs(temps - TEMP_AUX_END))
    line, q_triple = near_critical_line(tc, rc, pc, rhol[last], rhov[last])
    qs = np.array([r[0] for r in line])
    nc_rl = np.array([r[1] for r in line])
    nc_rv = np.array([r[2] for r in line])
    nc_p = np.array([r[3] for r in line])
    q_end = float(np.sqrt(tc - TEMP_AUX_END))
    nc_pieces = {}
    # Targets: starts within a Newton pass or two of the solution (densities 1e-7, pressure 1e-10);
    # next to the upper branch's end its liquid density has a square-root fold, which no piece
    # follows to the target.
    for name, y, relative, target in (('rhol', nc_rl, True, 1e-7), ('rhov', nc_rv, True, 1e-7),
                                      ('lnp', np.log(nc_p), False, 1e-10)):
        below, above = qs < q_triple, qs >= q_triple
        nc_pieces[name] = (fit_pieces(qs[below], y[below], 0.0, q_triple, target, relative)
                           + fit_pieces(qs[above], y[above], q_triple, q_end, target, relative))
    s_of_p = np.sqrt(np.maximum(pc - nc_p, 0.0))
    s_triple = float(np.sqrt(pc - np.interp(q_triple, qs, nc_p)))
    below, above = s_of_p < s_triple, s_of_p >= s_triple
    nc_pieces['q'] = (fit_pieces(s_of_p[below], qs[below], 0.0, s_triple, 1e-9, False)
                      + fit_pieces(s_of_p[above], qs[above], s_triple, float(s_of_p[-1]), 1e-9, False))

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
    out.append('// From kAuxTempEnd to the critical point, q = sqrt(kTempCritEq - T) (K^0.5); the stable branch')
    out.append('// changes at q = %.6f (the liquid-liquid-vapour point, %.4f K), a piece boundary.' % (
        q_triple, tc - q_triple ** 2))
    write_pieces(out, 'kNearCritRholPieces', nc_pieces['rhol'], 'saturated liquid density (g/cm3) in q, relative')
    write_pieces(out, 'kNearCritRhovPieces', nc_pieces['rhov'], 'saturated vapour density (g/cm3) in q, relative')
    write_pieces(out, 'kNearCritLnPsatPieces', nc_pieces['lnp'], 'ln Psat (MPa) in q, absolute')
    write_pieces(out, 'kNearCritQPieces', nc_pieces['q'], 'q in sqrt(kPresCritEq - P) (MPa^0.5), absolute')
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
