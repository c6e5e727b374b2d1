"""Writes steamlib/tests/steam_sweep_states.csv: the states of the steam library's generated sweep
(steam_sweep_test.cpp) with their properties from IAPWS-95 (python3-iapws), the independent
reference the sweep holds the library's HGK-1984 answers against.

The states cover the library's whole range (0.000689464-103.42 MPa, 273.15-1088.71 K) in groups:
compressed and cold liquid, superheated vapour, both sides of the saturation line within 1 % of
it, the supercritical region, the critical region and the span between the equation's critical
point and the library's critical constants, the range edges, and saturated and two-phase states,
denser near the saturation lines, the critical point and the edges. Each row is one state:

  group  the group's name (the sweep samples every group)
  kind   pt: a single-phase state given by P and T; satT, satP: a saturation state given by T or
         by P; wet: a two-phase state given by T and the quality x
  P, T   MPa, K; x the vapour mass fraction (wet rows)
  rho, h, s, u, cp, cv, w, mu, k   IAPWS-95 at (P, T) for pt rows: g/cm3, kJ/kg, kJ/(kg K), kJ/kg,
         kJ/(kg K), kJ/(kg K), m/s, Pa s, W/(m K) (IAPWS 2008 viscosity, 2011 conductivity)
  ts     the IAPWS-95 saturation temperature at P (pt rows below its critical pressure)
  rhol, rhov, hl, hv, sl, sv   the saturated phases at T (satT, wet) or at P (satP); for satP rows T
         is the IAPWS-95 saturation temperature, for satT and wet rows P the saturation pressure
An empty field has no IAPWS-95 value (below the triple point, above its critical point).

Regenerate with Debian's Python 3 (python3-iapws, python3-numpy), from the source tree's root:
    /usr/bin/python3 steamlib/tests/steam_sweep_reference.py
It takes about two minutes; the seed below makes a re-run write the same file.
"""

import math
import os
import warnings

import numpy as np
from iapws import IAPWS95

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'steam_sweep_states.csv')
SEED = 20240611

# The library's range and nominal critical constants (steamlib/SteamState.h).
PRES_MIN, PRES_MAX = 0.000689464, 103.42
TEMP_MIN, TEMP_MAX = 273.15, 1088.71
PRES_CRIT, TEMP_CRIT = 22.119415, 647.3
# IAPWS-95's triple and critical points: no saturation state of it lies outside.
T_TRIPLE, T_C95, P_C95 = 273.16, 647.096, 22.064

COLUMNS = ['group', 'kind', 'P', 'T', 'x', 'rho', 'h', 's', 'u', 'cp', 'cv', 'w', 'mu', 'k', 'ts',
           'rhol', 'rhov', 'hl', 'hv', 'sl', 'sv']

# The columns that define each kind of state, written as the sweep reads them (10 digits); the
# reference values carry 8.
INPUTS = {'pt': ('P', 'T'), 'satT': ('T',), 'satP': ('P',), 'wet': ('T', 'x')}

rng = np.random.RandomState(SEED)


def log_uniform(lo, hi, n):
    return np.exp(rng.uniform(np.log(lo), np.log(hi), n))


def sat_t(t):
    """IAPWS-95 saturation at T: (P, rhol, rhov, hl, hv, sl, sv), or None outside its line."""
    if not (T_TRIPLE <= t < T_C95):
        return None
    w = IAPWS95(T=float(t), x=0.5)
    return (w.P, w.Liquid.rho / 1000.0, w.Gas.rho / 1000.0, w.Liquid.h, w.Gas.h, w.Liquid.s, w.Gas.s)


def sat_p(p):
    """IAPWS-95 saturation at P: (T, rhol, rhov, hl, hv, sl, sv), or None outside its line."""
    if not (p < P_C95):
        return None
    w = IAPWS95(P=float(p), x=0.5)
    return (w.T, w.Liquid.rho / 1000.0, w.Gas.rho / 1000.0, w.Liquid.h, w.Gas.h, w.Liquid.s, w.Gas.s)


def tsat(p):
    s = sat_p(max(p, 0.000611655))
    return s[0] if s else None


def psat(t):
    s = sat_t(max(t, T_TRIPLE))
    return s[0] if s else None


rows = []


def exact(v):
    """The input as written (10 significant digits), so that the reference is computed at the
    value the sweep reads."""
    return float('%.10g' % v)


def fmt(v, digits=8):
    if v is None or (isinstance(v, float) and not math.isfinite(v)):
        return ''
    return '%.*g' % (digits, v)


def add_pt(group, p, t):
    p, t = exact(p), exact(t)
    w = IAPWS95(P=p, T=t)
    ts = tsat(p) if p < P_C95 else None
    rows.append({'group': group, 'kind': 'pt', 'P': p, 'T': t, 'rho': w.rho / 1000.0, 'h': w.h, 's': w.s,
                 'u': w.u, 'cp': w.cp, 'cv': w.cv, 'w': w.w, 'mu': w.mu, 'k': w.k, 'ts': ts})


def add_sat(group, kind, p=None, t=None, x=None):
    row = {'group': group, 'kind': kind, 'x': None if x is None else exact(x)}
    if kind == 'satP':
        p = exact(p)
        row['P'] = p
        s = sat_p(p)
        if s:
            row['T'] = s[0]
    else:
        t = exact(t)
        row['T'] = t
        s = sat_t(t)
        if s:
            row['P'] = s[0]
    if s:
        row.update(dict(zip(['rhol', 'rhov', 'hl', 'hv', 'sl', 'sv'], s[1:])))
    rows.append(row)


def main():
    # Compressed liquid: 273.15-640 K from 5 % above the saturation pressure to the critical pressure.
    for t in rng.uniform(TEMP_MIN, 640.0, 500):
        lo = max(PRES_MIN, 1.05 * psat(t))
        add_pt('liquid', log_uniform(lo, PRES_CRIT, 1)[0], t)
    # Cold liquid about water's density maximum, at every pressure of the range.
    for t in rng.uniform(TEMP_MIN, 285.0, 400):
        add_pt('cold liquid', log_uniform(PRES_MIN, PRES_MAX, 1)[0], t)
    # Superheated vapour from 0.5 K above saturation (log-uniform in the superheat) to TempMax.
    for p in log_uniform(PRES_MIN, 21.5, 500):
        ts = tsat(p)
        add_pt('vapour', p, ts + log_uniform(0.5, TEMP_MAX - ts, 1)[0])
    # Within 1 % of the saturation temperature on either side (below 1e-4 of it a (P, T) state is
    # refused as too close to saturation).
    for side, name in ((-1.0, 'near-saturated liquid'), (1.0, 'near-saturated vapour')):
        for p in log_uniform(PRES_MIN, 22.0, 300):
            ts = tsat(p)
            t = ts * (1.0 + side * log_uniform(2e-5, 1e-2, 1)[0])
            if TEMP_MIN <= t <= TEMP_MAX:
                add_pt(name, p, t)
    # Above the critical pressure, over the whole temperature range.
    for p in log_uniform(PRES_CRIT * (1 + 1e-9), PRES_MAX, 500):
        add_pt('supercritical', p, rng.uniform(TEMP_MIN, TEMP_MAX))
    # The critical region, and the span between the equation's critical point (about 647.126 K,
    # 22.054 MPa) and the library's critical constants.
    for p, t in zip(rng.uniform(20.0, 25.0, 400), rng.uniform(640.0, 660.0, 400)):
        add_pt('critical region', p, t)
    for p, t in zip(rng.uniform(22.0, PRES_CRIT, 200), rng.uniform(646.5, 648.0, 200)):
        add_pt('critical gap', p, t)
    # The edges of the range and its corners.
    for t in rng.uniform(TEMP_MIN, TEMP_MAX, 60):
        for p in (PRES_MIN, PRES_MAX):
            if p < P_C95 and abs(t - tsat(p)) < 0.5:
                continue
            add_pt('edges', p, t)
    for p in log_uniform(PRES_MIN, PRES_MAX, 40):
        for t in (TEMP_MIN, TEMP_MAX):
            add_pt('edges', p, t)
    for p in (PRES_MIN, PRES_MAX):
        for t in (TEMP_MIN, TEMP_MAX):
            add_pt('edges', p, t)
    # Saturation by temperature and by pressure: half uniform, half dense near the critical
    # constants (uniform in the square root of the distance); both ends exactly.
    temps = np.concatenate([rng.uniform(TEMP_MIN, TEMP_CRIT, 200),
                            TEMP_CRIT - rng.uniform(0.0, math.sqrt(TEMP_CRIT - 600.0), 200) ** 2,
                            [TEMP_MIN, TEMP_CRIT]])
    for t in temps:
        add_sat('saturation by T', 'satT', t=t)
    pres = np.concatenate([log_uniform(PRES_MIN, PRES_CRIT, 200),
                           PRES_CRIT - rng.uniform(0.0, math.sqrt(PRES_CRIT - 15.0), 200) ** 2,
                           [PRES_MIN, PRES_CRIT]])
    for p in pres:
        add_sat('saturation by P', 'satP', p=p)
    # Two-phase states: a saturation temperature and a quality, one in ten exactly 0 or 1.
    temps = np.concatenate([rng.uniform(TEMP_MIN, TEMP_CRIT, 300),
                            TEMP_CRIT - rng.uniform(0.0, math.sqrt(TEMP_CRIT - 600.0), 100) ** 2])
    for t in temps:
        r = rng.uniform()
        x = 0.0 if r < 0.05 else (1.0 if r < 0.1 else rng.uniform())
        add_sat('two-phase', 'wet', t=t, x=x)
    # Two-phase states at the range's lowest temperature, its edge for (P, x) and (T, x).
    for x in (0.0, 0.5, 1.0):
        add_sat('two-phase edges', 'wet', t=TEMP_MIN, x=x)

    with open(OUT, 'w') as f:
        f.write('# Generated by steamlib/tests/steam_sweep_reference.py (IAPWS-95, python3-iapws); do not edit.\n')
        f.write(','.join(COLUMNS) + '\n')
        for r in rows:
            inputs = INPUTS[r['kind']]
            cells = [r['group'], r['kind']] + [fmt(r.get(c), 10 if c in inputs else 8) for c in COLUMNS[2:]]
            f.write(','.join(cells) + '\n')
    print('%d states written to %s' % (len(rows), OUT))


if __name__ == '__main__':
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')
        main()
