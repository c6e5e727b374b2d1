#!/usr/bin/python3
"""Writes heattransfer/tests/free_convection_water_states.csv: the water and steam cases of the
free-convection property step's generated sweep (free_convection_sweep_test.cpp), with their
properties from IAPWS-95 (python3-iapws; viscosity IAPWS 2008, conductivity IAPWS 2011).

Each row is a fluid temperature, a wall temperature 2 degF above it (1 degF either side of the
mean, both at least 32 degF and below saturation) and a pressure, over the whole range of mean
temperatures of liquid water at that pressure, every 0.1 degF from 32 to 60 degF (water's density
maximum lies near 39 degF) and every 2 degF above, at pressures from 0.5 to 3000 psia. The
reference gives the step's expansion coefficient as the step forms it, the density change over
the 10 degF below the mean, (rho(Tm - 10) - rho(Tm)) / rho(Tm) / 10, with IAPWS-95's liquid
extended below 32 degF where Tm - 10 lies there, and the density, cp, viscosity and conductivity
at the mean, in the calculator's working units:
  group, P (psia), fluid T, wall T, mean T (degF), beta (1/degR), rho (lbm/ft3),
  cp (Btu/lbm degF), mu (lbm/ft hr), k (Btu/hr ft degF), the fluid (water or steam) and, for the
  cases across the critical line (below) and the steam and boiling water near saturation, the
  step's outcome by the tables' equation;
then the case's free-convection calculation, a correlation of the calculator's list with its
geometry, as the calculator forms it from the step's properties (Gr = g beta |T_wall - T_fluid|
L^3 rho^2 / mu^2, Pr = mu cp / k, h = Nu k / (L m)), for the sweep's table of counts:
  region (cold: a mean up to 50 degF; near saturation: within 20 degF of it; mid; critical line),
  correlation number, geometry (the cone's half angle or the plate's angle, degrees; the channel
  or enclosure height H, ft), L (ft), and from IAPWS-95's properties Gr, Pr and Nu
  (free_convection_reference.py's published equations), and the bounds of Nu and h over the
  agreement of the two formulations' properties (the sweep's bounds on beta, rho, cp, mu and k,
  carried through Gr and Pr, the regimes' switches within them included).

Besides the rows above, a third of them again with the wall below the fluid (the step takes the
mean, and |T_wall - T_fluid|), superheated steam at the pressures above from 15 degF over
saturation to 1400 degF, steam at 0.1 to 0.15 psia with means up to 50 degF, and steam and
boiling water within a few degF of saturation, each with the wall above and below the fluid.

Regenerate with Debian's Python 3 (python3-iapws), from the source tree's root:
    /usr/bin/python3 heattransfer/tests/free_convection_water_reference.py
It takes about a minute and writes the same file every time.
"""

import functools
import math
import os
import random
import sys
import warnings

from iapws import IAPWS95

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from free_convection_reference import PI, nusselt  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'free_convection_water_states.csv')

# The steam library's pressure factor (psia to MPa, 1/145.04), so that the reference is taken at
# the state the library is given.
PSI_TO_MPA = 1.0 / 145.04
PRESSURES = [0.5, 14.696, 100.0, 500.0, 1000.0, 2000.0, 3000.0]


def kelvin(f):
    return (f - 32.0) / 1.8 + 273.15


# Across the critical line: pressures about the critical point of the steam tables' equation
# (HGK-1984's, 22.054008 MPa: 3198.71 psia with the tables' psia), where their saturation state
# becomes the one state of the critical line (up to their critical constants, 3208.2 psia), water
# and steam with means from 560 to 860 degF. Below that pressure water above saturation boils and
# steam below it condenses (the step refuses both); from it up nothing boils or condenses, and
# either fluid has its properties. Means within 3 degF of saturation are left out below it (the
# two formulations' saturation temperatures part by up to 0.15 degF there).
CRITICAL_PRESSURES = [3190.0, 3198.5, 3198.72, 3200.0, 3202.0, 3205.0, 3208.15]
EQUATION_CRITICAL_PSIA = 22.054008318 * 145.04


def critical_rows():
    rows = []
    for p in CRITICAL_PRESSURES:
        pm = p * PSI_TO_MPA
        tsat_f = (IAPWS95(P=pm, x=0).T - 273.15) * 1.8 + 32.0 if p < 3200.1 else None
        one_phase = p >= EQUATION_CRITICAL_PSIA
        for kind in ('water', 'steam'):
            for tm in range(560, 861, 4):
                tm = float(tm) + (0.5 if kind == 'steam' else 0.0)
                if not one_phase and abs(tm - tsat_f) < 3.0:
                    continue
                fluid, wall = tm - 1.0, tm + 1.0
                if one_phase:
                    expected = 'properties'
                elif kind == 'water':
                    expected = 'properties' if wall < tsat_f else 'boiling'
                else:
                    expected = 'properties' if fluid > tsat_f else 'condensation'
                hot = IAPWS95(P=pm, T=kelvin(tm))
                other = IAPWS95(P=pm, T=kelvin(tm - 10.0 if kind == 'water' else tm + 10.0))
                beta = ((other.rho - hot.rho) if kind == 'water' else (hot.rho - other.rho)) / hot.rho / 10.0
                rows.append(('critical line', p, fluid, wall, tm, beta, hot.rho * 0.062427960576144611, hot.cp / 4.1868,
                             hot.mu * 2419.0883105, hot.k * 0.57778932, kind, expected))
    return rows


def water_rows():
    rows = []
    for p in PRESSURES:
        pm = p * PSI_TO_MPA
        tsat_f = (IAPWS95(P=pm, x=0).T - 273.15) * 1.8 + 32.0
        means = [32.0 + 0.1 * i for i in range(0, 281)]
        means += [60.0 + 2.0 * i for i in range(1, 400) if 60.0 + 2.0 * i < tsat_f - 1.5]
        for tm in means:
            tm = round(tm, 4)
            half = min(1.0, tm - 32.0)
            fluid, wall = tm - half, tm + half
            hot = IAPWS95(P=pm, T=kelvin(tm))
            cold = IAPWS95(P=pm, T=kelvin(tm - 10.0))
            beta = (cold.rho - hot.rho) / hot.rho / 10.0
            rows.append(('%g psia' % p, p, fluid, wall, tm, beta, hot.rho * 0.062427960576144611, hot.cp / 4.1868,
                         hot.mu * 2419.0883105, hot.k * 0.57778932, 'water', ''))
    return rows


@functools.lru_cache(maxsize=None)
def tsat_of(p):
    return (IAPWS95(P=p * PSI_TO_MPA, x=0).T - 273.15) * 1.8 + 32.0


def step_row(group, p, tm, kind, expected, fluid=None, wall=None):
    """A row at the mean tm, 1 degF either side (fluid below, wall above, unless given)."""
    pm = p * PSI_TO_MPA
    hot = IAPWS95(P=pm, T=kelvin(tm))
    other = IAPWS95(P=pm, T=kelvin(tm - 10.0 if kind == 'water' else tm + 10.0))
    beta = ((other.rho - hot.rho) if kind == 'water' else (hot.rho - other.rho)) / hot.rho / 10.0
    return (group, p, tm - 1.0 if fluid is None else fluid, tm + 1.0 if wall is None else wall, tm, beta,
            hot.rho * 0.062427960576144611, hot.cp / 4.1868, hot.mu * 2419.0883105, hot.k * 0.57778932, kind, expected)


def mirrored(row):
    """The row with the wall below the fluid."""
    return (row[0] + ' wall below', row[1], row[3], row[2]) + row[4:]


def both_walls(row):
    return [row, mirrored(row)]


def steam_and_boiling_rows():
    rows = []
    for p in PRESSURES:
        tsat_f = tsat_of(p)
        # Superheated steam, 15 degF over saturation to 1400 degF (log-spaced superheat).
        for i in range(12):
            tm = round(tsat_f + 15.0 * ((1400.0 - tsat_f) / 15.0) ** (i / 11.0), 2)
            rows += both_walls(step_row('steam', p, tm, 'steam', 'properties'))
        # Steam within a few degF of saturation: condensation where the fluid or the wall lies
        # below it, the properties above; and boiling water, which the step refuses where either
        # lies above it. Temperatures within 0.3 degF of IAPWS-95's saturation are left out (the
        # formulations' saturation temperatures part by up to 0.15 degF).
        for d in (-3.0, -2.0, -1.5, -0.5, 1.5, 2.5, 4.0, 6.0):
            tm = round(tsat_f + d, 3)
            if abs(tm - 1.0 - tsat_f) < 0.3 or abs(tm + 1.0 - tsat_f) < 0.3:
                continue
            rows += both_walls(step_row('steam near saturation', p, tm, 'steam',
                                        'properties' if tm - 1.0 > tsat_f else 'condensation'))
            if tm + 1.0 < tsat_f + 8.0 and tm - 10.0 >= 32.0 and tm < tsat_f + 0.7:
                rows += both_walls(step_row('water boiling', p, tm, 'water',
                                            'boiling' if tm + 1.0 > tsat_f else 'properties'))
    # Steam at the tables' lowest pressures, means up to 50 degF.
    for p in (0.1, 0.12, 0.15):
        tsat_f = tsat_of(p)
        tm = math.ceil(tsat_f + 2.0)
        while tm <= 50.0:
            rows += both_walls(step_row('steam cold', p, tm, 'steam', 'properties'))
            tm += 0.5
    return rows


# The calculator's correlation list, in its order (FreeConvectionEntries.cpp), by number.
CORRELATIONS = [1, 19, 2, 13, 14, 6, 20, 7, 21, 8, 4, 5, 9, 15, 16, 17, 10, 18]
GRAVITY_FT_PER_HR2 = 32.174 * 12960000.0
SEED = 10


def region(row):
    group, p, tm = row[0], row[1], row[4]
    if group.startswith('critical line'):
        return 'critical line'
    if tm <= 50.0:
        return 'cold'
    return 'near saturation' if abs(tm - tsat_of(p)) <= 20.0 else 'mid'


def agreement(row):
    """The sweep's bounds on the two formulations' properties (free_convection_sweep_test.cpp):
    beta (relative), rho, cp, mu, k."""
    near = row[11] != '' and abs(row[4] - 705.16) < 20.0
    beta = row[5]
    d_beta = (4e-6 + (0.4 if near else 0.02) * beta) / beta
    d_cp = 0.2 if near else 0.08 if row[10] == 'steam' else 0.02
    return d_beta, 0.03 if near else 3e-3, d_cp, 0.04, 0.2 if near else 0.10


def nusselt_bounds(number, pr, gr, geometry, length, gr_range, pr_range):
    """The least and greatest Nu over Gr and Pr within their ranges (factors on gr and pr), the
    regimes' switches in between included."""
    g_lo, g_hi = gr * gr_range[0], gr * gr_range[1]
    p_lo, p_hi = pr * pr_range[0], pr * pr_range[1]
    start = g_lo if g_lo > 0.0 else g_hi * 1e-9
    grs = [start * (g_hi / start) ** (i / 60.0) for i in range(61)] + ([0.0] if g_lo <= 0.0 else [])
    prs = [p_lo * (p_hi / p_lo) ** (j / 10.0) for j in range(11)]
    extra = []
    for q in prs:
        for switch in (1e9 / q, 1e9 / q / (PI / 2) ** 3):
            extra += [(switch, q), (switch * (1.0 + 1e-12), q)]
    for switch in (2000.0, 20000.0, 400000.0):
        extra += [(switch, q) for q in prs] + [(switch * (1.0 + 1e-12), q) for q in prs]
    points = [(g, q) for g in grs for q in prs] + [(g, q) for g, q in extra if max(g_lo, 0.0) <= g <= g_hi]
    values = [nusselt(number, q, g, geometry, length)[0] for g, q in points]
    return min(values), max(values)


def calculation(row, corr, r):
    """The free-convection columns of a row."""
    geometry = 0.0
    length = math.exp(r.uniform(math.log(0.01), math.log(10.0)))
    if corr == 8:
        geometry = r.uniform(5.0, 80.0)
    elif corr in (13, 14):
        geometry = r.uniform(0.0, 80.0)
    elif corr in (9, 15, 16, 17, 18):
        geometry = length / math.exp(r.uniform(math.log(0.02), math.log(1.0)))
    cells = [region(row), '%d' % corr, '%.10g' % geometry, '%.10g' % length]
    # The values as written, which the sweep reads.
    fluid, wall = (float('%.10g' % v) for v in row[2:4])
    beta, rho, cp, mu, k = (float('%.8g' % v) for v in row[5:10])
    if not beta > 0.0:
        return cells + [''] * 7
    length, geometry = float(cells[3]), float(cells[2])
    gr = GRAVITY_FT_PER_HR2 * beta * abs(wall - fluid) * length ** 3 * rho * rho / (mu * mu)
    pr = mu * cp / k
    nu, multiplier = nusselt(corr, pr, gr, geometry, length)
    d_beta, d_rho, d_cp, d_mu, d_k = agreement(row[:5] + (beta,) + row[6:])
    # Gr goes with beta rho^2 / mu^2, Pr with mu cp / k.
    gr_range = (max(0.0, 1.0 - d_beta) * (1.0 - d_rho) ** 2 / (1.0 + d_mu) ** 2, (1.0 + d_beta) * (1.0 + d_rho) ** 2 / (1.0 - d_mu) ** 2)
    pr_range = ((1.0 - d_mu) * (1.0 - d_cp) / (1.0 + d_k), (1.0 + d_mu) * (1.0 + d_cp) / (1.0 - d_k))
    lo, hi = nusselt_bounds(corr, pr, gr, geometry, length, gr_range, pr_range)
    h_lo, h_hi = lo * k * (1.0 - d_k) / (length * multiplier), hi * k * (1.0 + d_k) / (length * multiplier)
    return cells + ['%.12g' % v for v in (gr, pr, nu, lo, hi, h_lo, h_hi)]


def main():
    rows = water_rows()
    rows += critical_rows()
    rows += [mirrored(row) for i, row in enumerate(rows) if i % 3 == 0]
    rows += steam_and_boiling_rows()
    # Each correlation in turn within each fluid, side of the wall and region.
    r = random.Random(SEED)
    turns = {}
    with open(OUT, 'w') as f:
        f.write('# Generated by heattransfer/tests/free_convection_water_reference.py (IAPWS-95, python3-iapws); do not edit.\n')
        f.write('group,P,fluid,wall,mean,beta,rho,cp,mu,k,kind,expected,region,corr,geometry,L,gr,pr,nu,nu_lo,nu_hi,h_lo,h_hi\n')
        for row in rows:
            key = (row[10], row[3] > row[2], region(row))
            turn = turns.get(key, 0)
            turns[key] = turn + 1
            extra = calculation(row, CORRELATIONS[turn % len(CORRELATIONS)], r)
            f.write('%s,%.10g,%.10g,%.10g,%.10g,%.8g,%.8g,%.8g,%.8g,%.8g,%s,%s' % row + ',' + ','.join(extra) + '\n')
    print('%d cases written to %s' % (len(rows), OUT))


if __name__ == '__main__':
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')  # IAPWS-95 extended below the triple point
        main()
