#!/usr/bin/python3
"""Writes heattransfer/tests/condensation_sweep_cases.csv: the cases of the condensation
calculator's generated sweep (condensation_sweep_test.cpp), each as a user types it into the
window, with what an independent reference says of it.

The cases cover every geometry and correlation of the window (vertical tube and plate, the
horizontal or inclined tube with its angle, the small and the large tube bundle), both fluids
("Steam/Water", with steam from below the steam tables' lowest pressure, 0.1 psia, up to their
critical constants and a little above; "User Input", with every property typed), every unit of
every unit list (length, pressure, temperature, conductivity, specific heat, viscosity, latent
heat, density and the coefficient), both signs and the edges of each input: zero and negative
entries, walls at and above the saturation temperature, walls below 32 F that only a kelvin or
Rankine entry can give, a single tube and the tube counts at the bundles' limits, angles from 0
to 89.9 degrees, laminar, wavy and turbulent films; and one case for each cell of the sweep's
tables of counts (each unit of each list with each correlation, what is typed in the list's boxes
positive or zero or negative, steam and typed properties where the list serves them).

The reference:
  - steam's film properties from IAPWS-95 (python3-iapws: IAPWS95 for the thermodynamic
    properties, its viscosity (IAPWS 2008) and conductivity (IAPWS 2011)), taken by the
    calculator's published rules: T_sat and the saturated vapour density and enthalpies at the
    pressure, the liquid density and conductivity at the film temperature (T_wall + T_sat) / 2,
    the viscosity (3 mu(T_wall) + mu_sat,liquid) / 4, h_fg = h_g - h_f, and the specific heats as
    5 F enthalpy differences below and above saturation;
  - typed properties as the unit factors of the window's lists turn them into its working units
    (the factors the calculator prescribes, with their published digits; the conductivity taken
    as the box shows it, to four significant digits);
  - the coefficient from the correlations the calculator cites (Hemisphere Handbook of Heat
    Exchanger Design, 1990, 2.6.2): Nu(Re) of the wave-free, wavy and turbulent vertical film,
    Nusselt's horizontal tube with g cos(A), the bundles' N^-1/6 and 1.24 N^-1/4, with the film
    Reynolds number found as the root of Re = 4 h dT L / (mu h_fg') (L, or pi D for the tubes),
    h = k Nu(Re) / L, by bracketed root finding; and the Nusselt numbers at the ends of the
    100-point sweep over Re;
  - the refusals where no condensation exists or an entry is refused, in the window's own
    messages: a pressure not above zero, outside the steam tables' range, or at or above the
    critical pressure of the tables' equation (HGK-1984's, 22.054008 MPa, 3198.71 psia with the
    tables' 145.04 psia per MPa; IAPWS-95's lies at 22.064 MPa, 3200.16 psia: between the two the
    formulations differ on whether two phases exist, and the reference follows the tables'
    equation, which the calculator prescribes), a wall not below saturation, a wall or film below
    the tables' 32 F, and entries that are zero or negative.

Columns: the inputs as typed (text, with the unit's list entry), then the reference: its
outcome, and in working units (F, lbm/ft3, Btu/hr ft F, lbm/ft hr, Btu/lbm, Btu/lbm F,
Btu/hr ft2 F, ft) T_sat, rho_l, rho_v, k, mu, h_fg, cp_l, cp_v, h, Nu, Re, Nu at the first and the
last sweep point, and the typed length (L or D), wall temperature and superheat.

Regenerate with Debian's Python 3 (python3-iapws, python3-scipy), from the source tree's root:
    /usr/bin/python3 heattransfer/tests/condensation_sweep_reference.py
It draws the same cases from its seed every time and takes a few minutes (IAPWS-95 in pure
Python), on several processes.
"""

import csv
import decimal
import math
import multiprocessing
import os
import random
import warnings

import numpy

from iapws import IAPWS95
from scipy.optimize import brentq

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'condensation_sweep_cases.csv')
SEED = 68

# The steam tables' pressure factor and range (psia), and the critical pressure of their
# equation, HGK-1984, in the tables' psia.
PSI_PER_MPA = 145.04
TABLES_LOWEST_PSIA = 0.000689464 * PSI_PER_MPA        # 0.1 psia
TABLES_CRITICAL_PSIA = 22.119415 * PSI_PER_MPA        # the tables' critical constant, 3208.20 psia
EQUATION_CRITICAL_PSIA = 22.054008318 * PSI_PER_MPA   # HGK-1984's critical point, 3198.71 psia

# Unit lists of the window, each entry with its factor to the working unit (the published
# digits the calculator prescribes; 1/12 and 1/144 in single precision).
TWELFTH = 0.0833333358168602
HUNDRED_FORTY_FOURTH = 0.0069444444961845875
LENGTH = [('ft', 1.0), ('in', TWELFTH), ('m', 3.2808), ('cm', 0.032808), ('mm', 0.0032808)]
PRESSURE = [('lbf/in^2', 1.0), ('lbf/ft^2', HUNDRED_FORTY_FOURTH), ('atm', 14.696), ('in-Hg', 0.49116),
            ('in-H2O', 0.036092), ('mm-Hg', 0.019337), ('mm-H2O', 0.0014209), ('Pa', 1.45038e-4), ('kPa', 0.145038)]
TEMPERATURE = ['F', 'C', 'R', 'K']
CONDUCTIVITY = [('Btu/hr/ft/F', 1.0), ('W/cm/C', 57.793), ('cal/sec/cm/C', 241.9), ('kcal/hr/m/C', 0.6722),
                ('Btu-in/hr/ft^2/F', TWELFTH)]
SPECIFIC_HEAT = [('Btu/lbm/F', 1.0), ('cal/g/C', 1.0), ('W-sec/kgm/C', 0.0002388)]
VISCOSITY = [('lbm/ft/hr', 1.0), ('lbm/ft/sec', 3600.0), ('lbf-sec/ft^2', 116000.0), ('centipoise', 2.42),
             ('kgm/m/hr', 0.672), ('kgf-sec/m^2', 23733.0)]
LATENT_HEAT = [('Btu/lbm', 1.0), ('joule/gm', 0.4299), ('cal/gm', 1.7988), ('ft-lbf/lbm', 0.001285),
               ('kw-hr/gm', 1548000.0), ('hp-hr/lbm', 2545.0), ('ft^2/sec^2', 3.994e-5)]
DENSITY = [('lbm/ft^3', 1.0), ('kg/m^3', 0.06242828676117), ('g/cm^3', 62.42828676117)]
COEFFICIENT = [('Btu/hr/ft^2/F', 1.0), ('W/cm^2/C', 1761.0), ('cal/sec/cm^2/C', 7376.0), ('kcal/hr/m^2/C', 0.20489)]

CORRELATIONS = ['tube', 'plate', 'htube', 'small', 'large']

# The window's outcomes (condensation_sweep_test.cpp words each message so).
SOLVED = 'solved'
REFUSED_PRESSURE = 'refused: pressure not positive'
REFUSED_TABLES_PRESSURE = 'refused: pressure outside the steam tables'
REFUSED_ONE_PHASE = 'refused: no distinct liquid and vapor'
REFUSED_TABLES_STATE = 'refused: state outside the steam tables'
REFUSED_WALL_ABOVE = 'refused: saturation not above the wall'
REFUSED_ENTRY = 'refused: entry'       # + the box
NOT_CONVERGED = 'not converged'

G = 32.174
PI_WINDOW = 3.141593


def f_to_k(f):
    return (f - 32.0) / 1.8 + 273.15


def k_to_f(k):
    return (k - 273.15) * 1.8 + 32.0


def to_f(unit, x):
    return {'F': x, 'C': 1.8 * x + 32.0, 'R': x - 459.67}.get(unit, 1.8 * (x - 273.15) + 32.0)


def from_f(unit, t):
    return {'F': t, 'C': (t - 32.0) * 5.0 / 9.0, 'R': t + 459.67}.get(unit, (t - 32.0) * 5.0 / 9.0 + 273.15)


def difference_to_f(unit, x):
    return x if unit in ('F', 'R') else 1.8 * x


def text(x, digits):
    return '%.*g' % (digits, x)


def four_digits(x):
    """A number typed into the conductivity box as the box keeps it: read in single precision and
    shown (and read back) to four significant digits, the float's shortest decimal digits rounded
    half to even."""
    shortest = decimal.Decimal(numpy.format_float_positional(numpy.float32(x), unique=True, trim='-'))
    return float(shortest.quantize(decimal.Decimal(1).scaleb(shortest.adjusted() - 3), rounding=decimal.ROUND_HALF_EVEN))


# ---- IAPWS-95 film properties -------------------------------------------------------------

RHO = 0.062427960576144611      # kg/m3 to lbm/ft3
ENTHALPY = 1.0 / 2.326          # kJ/kg to Btu/lbm
MU = 2419.0883105               # Pa s to lbm/ft hr
CONDUCTIVITY_SI = 0.57778932    # W/m K to Btu/hr ft F


def film_properties(p_psia, wall_f):
    pm = p_psia / PSI_PER_MPA
    liquid = IAPWS95(P=pm, x=0)
    vapour = IAPWS95(P=pm, x=1)
    tsat = k_to_f(liquid.T)
    film = IAPWS95(P=pm, T=f_to_k((wall_f + tsat) / 2.0))
    wall = IAPWS95(P=pm, T=f_to_k(wall_f))
    below = IAPWS95(P=pm, T=f_to_k(tsat - 5.0))
    above = IAPWS95(P=pm, T=f_to_k(tsat + 5.0))
    hf, hg = liquid.h * ENTHALPY, vapour.h * ENTHALPY
    return {
        'tsat': tsat, 'rho_l': film.rho * RHO, 'rho_v': vapour.rho * RHO, 'k': film.k * CONDUCTIVITY_SI,
        'mu': (3.0 * wall.mu + liquid.mu) / 4.0 * MU, 'hfg': hg - hf,
        'cp_l': (hf - below.h * ENTHALPY) / 5.0, 'cp_v': (above.h * ENTHALPY - hg) / 5.0,
    }


# ---- The cited correlations ---------------------------------------------------------------

def single_nusselt(corr, c, length, re, pr):
    if corr in ('tube', 'plate'):
        if re < 30.0:
            return 1.47 * c * length / re ** (1.0 / 3.0)
        if re < 1600.0:
            return c * length * re / (1.08 * re ** 1.22 - 5.2)
        return c * length * re / (8750.0 + 58.0 / math.sqrt(pr) * (re ** 0.75 - 253.0))
    return 1.51 * c * length / re ** (1.0 / 3.0)


def bundle(corr, nu, n):
    if corr == 'small':
        return nu / n ** (1.0 / 6.0)
    if corr == 'large':
        return 1.24 * nu / n ** 0.25
    return nu


def coefficient(corr, props, length, dt, superheat, angle, n):
    """h, Nu, Re of the point, Nu at the first and last sweep point, and whether the root lies
    on a regime limit (where the calculator's fixed-point passes may not settle)."""
    g = G * math.cos(angle * math.pi / 180.0) if corr == 'htube' else G
    mu = props['mu']
    rho_l, rho_v, k = props['rho_l'], props['rho_v'], props['k']
    c = (rho_l * (rho_l - rho_v) * g / (mu / 3600.0) ** 2) ** (1.0 / 3.0)
    pr = props['cp_l'] * mu / k
    hfg = props['hfg'] + props['cp_v'] * superheat
    wetted = length if corr in ('tube', 'plate') else math.pi * length

    def re_of_h(h):
        return 4.0 * h * dt * wetted / hfg / mu

    def residual(log_re):
        re = math.exp(log_re)
        return math.log(re_of_h(k * single_nusselt(corr, c, length, re, pr) / length)) - log_re

    log_re = brentq(residual, math.log(1e-12), math.log(1e12), xtol=1e-14, rtol=1e-14, maxiter=500)
    re = math.exp(log_re)
    nu = single_nusselt(corr, c, length, re, pr)
    h = k * nu / length
    lo, hi = min(0.5 * re, 10.0), 1.5 * re
    ends = [bundle(corr, single_nusselt(corr, c, length, x, pr), n) for x in (lo, hi)]
    limit = corr in ('tube', 'plate') and min(abs(re / 30.0 - 1.0), abs(re / 1600.0 - 1.0)) < 1e-3
    return bundle(corr, h, n), bundle(corr, nu, n), re, ends[0], ends[1], limit


# ---- The draw -----------------------------------------------------------------------------

COLUMNS = ['id', 'group', 'fluid', 'corr', 'tubes', 'angle', 'tube_od', 'tube_length', 'length', 'length_u',
           'pressure', 'pressure_u', 'temp_u', 'tsat', 'wall', 'superheat', 'k', 'k_u', 'cp', 'cpv', 'cp_u',
           'mu', 'mu_u', 'hfg', 'hfg_u', 'rho', 'rhov', 'rho_u', 'h_u',
           'ref', 'ref_tsat', 'ref_rho_l', 'ref_rho_v', 'ref_k', 'ref_mu', 'ref_hfg', 'ref_cp_l', 'ref_cp_v',
           'ref_h', 'ref_nu', 'ref_re', 'ref_nu1', 'ref_nu100', 'ref_length', 'ref_wall', 'ref_superheat']

STEAM_BANDS = [('low', 0.1, 1.0), ('mid', 1.0, 300.0), ('high', 300.0, 2500.0), ('near critical', 2500.0, 3198.6)]


def log_uniform(r, lo, hi):
    return math.exp(r.uniform(math.log(lo), math.log(hi)))


def geometry(r, case, corr):
    """The geometry inputs of a correlation: length in a unit, tubes, the inclined tube's dialog."""
    case['corr'] = corr
    unit, factor = r.choice(LENGTH)
    if corr in ('tube', 'plate'):
        ft = log_uniform(r, 0.01, 60.0)
    else:
        ft = log_uniform(r, 0.1, 12.0) / 12.0
    case['length_u'] = unit
    case['length'] = text(ft / factor, r.choice([3, 4, 6]))
    if corr == 'small':
        case['tubes'] = str(r.choice([1, 2, 3, 5, 8, 9]))
    elif corr == 'large':
        case['tubes'] = str(r.choice([10, 11, 15, 24, 50, 200]))
    elif corr == 'htube':
        case['angle'] = r.choice(['0', '0', text(r.uniform(0.0, 89.9), 4), '89.9', '45'])
        if r.random() < 0.3:
            case['tube_od'] = text(log_uniform(r, 0.1, 10.0), 4)
        case['tube_length'] = r.choice(['', '', text(log_uniform(r, 0.5, 40.0), 3)])


def steam_case(r, group, corr, p_psia, wall=('below', None), digits=None):
    """A steam case at p_psia; wall: ('below', None) a wall drawn below saturation, ('above', dT)
    dT F above saturation, ('at', T) at T F."""
    case = {'group': group, 'fluid': 'steam'}
    geometry(r, case, corr)
    unit, factor = r.choice(PRESSURE)
    case['pressure_u'] = unit
    case['pressure'] = text(p_psia / factor, digits or r.choice([4, 5, 6, 7]))
    case['temp_u'] = r.choice(TEMPERATURE)
    case['h_u'] = r.choice(COEFFICIENT)[0]
    case['_wall'] = wall
    case['superheat'] = r.choice(['0', '0', text(r.uniform(0.0, 200.0), 4), text(log_uniform(r, 0.01, 5.0), 3)])
    return case


def typed_case(r, group, corr, temp_unit=None):
    case = {'group': group, 'fluid': 'typed'}
    geometry(r, case, corr)
    case['temp_u'] = t_u = temp_unit or r.choice(TEMPERATURE)
    # The lowest temperature each unit shows above zero (refrigerant-like films below 0 F in R and K).
    lowest = {'F': 0.5, 'C': 32.5, 'R': -200.0, 'K': -200.0}[t_u]
    tsat = r.uniform(lowest + 5.0, 700.0)
    wall = tsat - log_uniform(r, 0.05, min(400.0, tsat - lowest))
    case['tsat'] = text(from_f(t_u, tsat), 6)
    case['wall'] = text(from_f(t_u, wall), 6)
    case['superheat'] = r.choice(['0', text(r.uniform(0.0, 100.0) / difference_to_f(t_u, 1.0), 4)])
    # Water-like to oil- and refrigerant-like films.
    k, cp, cpv = log_uniform(r, 0.05, 0.4), log_uniform(r, 0.3, 1.1), log_uniform(r, 0.2, 0.6)
    mu, hfg = log_uniform(r, 0.2, 20.0), log_uniform(r, 50.0, 1100.0)
    rho, rhov = log_uniform(r, 30.0, 80.0), 0.0
    rhov = rho * log_uniform(r, 1e-5, 0.3)
    for name, value, units in (('k', k, CONDUCTIVITY), ('cp', cp, SPECIFIC_HEAT), ('mu', mu, VISCOSITY),
                               ('hfg', hfg, LATENT_HEAT), ('rho', rho, DENSITY)):
        unit, factor = r.choice(units)
        case[name + '_u'] = unit
        case[name] = text(value / factor, r.choice([3, 4, 5, 6]))
        if name == 'cp':
            case['cpv'] = text(cpv / factor, 4)
        if name == 'rho':
            case['rhov'] = text(rhov / factor, 4)
    case['h_u'] = r.choice(COEFFICIENT)[0]
    return case


def factor_of(units, name):
    return dict(units)[name]


# The window's unit lists as the sweep's tables of counts take them: the list, its units, the
# column of its unit, the columns of its boxes and the properties it serves.
UNIT_LISTS = [
    ('length', LENGTH, 'length_u', ['length'], ('steam', 'typed')),
    ('pressure', PRESSURE, 'pressure_u', ['pressure'], ('steam',)),
    ('temperature', [(u, None) for u in TEMPERATURE], 'temp_u', ['tsat', 'wall'], ('steam', 'typed')),
    ('conductivity', CONDUCTIVITY, 'k_u', ['k'], ('typed',)),
    ('specific heat', SPECIFIC_HEAT, 'cp_u', ['cp', 'cpv'], ('typed',)),
    ('viscosity', VISCOSITY, 'mu_u', ['mu'], ('typed',)),
    ('latent heat', LATENT_HEAT, 'hfg_u', ['hfg'], ('typed',)),
    ('density', DENSITY, 'rho_u', ['rho', 'rhov'], ('typed',)),
    ('coefficient', COEFFICIENT, 'h_u', [], ('steam', 'typed')),
]
# A steam wall 10 degrees below zero in each temperature unit (F).
WALL_BELOW_ZERO_F = {'F': -10.0, 'C': 14.0, 'R': -469.67, 'K': -477.67}


def coverage_case(r, name, units, unit_column, boxes, corr, unit, positive_entries, fluid, n):
    """A case of one cell of the tables of counts: the correlation, the list's unit, every entry
    in the list's boxes positive (or one of them zero or negative, refused there), the fluid.
    n alternates zero and a negative value."""
    group = 'coverage %s' % name
    if fluid == 'steam':
        case = steam_case(r, group, corr, log_uniform(r, 1.0, 300.0))
        if name == 'temperature':
            case['temp_u'] = unit
    else:
        case = typed_case(r, group, corr, unit if name == 'temperature' else None)
    if name not in ('temperature', 'coefficient'):
        # The same quantities in the list's unit.
        for box in boxes:
            value = float(case[box]) * factor_of(units, case[unit_column]) / factor_of(units, unit)
            case[box] = text(value, 6)
    case[unit_column] = unit
    if not positive_entries:
        if fluid == 'steam' and name == 'temperature':
            case['_wall'] = ('at', WALL_BELOW_ZERO_F[unit])  # steam's one temperature entry
        else:
            box = boxes[n % len(boxes)]
            case[box] = '0' if n % 2 == 0 else '-' + case[box]
    return case


def typed_properties(case):
    k = four_digits(float(case['k'])) * factor_of(CONDUCTIVITY, case['k_u'])
    cp_f = factor_of(SPECIFIC_HEAT, case['cp_u'])
    rho_f = factor_of(DENSITY, case['rho_u'])
    return {
        'tsat': to_f(case['temp_u'], float(case['tsat'])),
        'rho_l': float(case['rho']) * rho_f, 'rho_v': float(case['rhov']) * rho_f, 'k': k,
        'mu': float(case['mu']) * factor_of(VISCOSITY, case['mu_u']),
        'hfg': float(case['hfg']) * factor_of(LATENT_HEAT, case['hfg_u']),
        'cp_l': float(case['cp']) * cp_f, 'cp_v': float(case['cpv']) * cp_f,
    }


def length_ft(case):
    ft = float(case['length']) * factor_of(LENGTH, case['length_u'])
    if case['corr'] == 'htube' and case.get('tube_od'):
        ft = float(case['tube_od']) / 12.0
    return ft


def positive(x):
    try:
        return float(x) > 0
    except ValueError:
        return False


def entry_refusal(case):
    """The first entry the window refuses, in the order the sweep enters them."""
    if not positive(case['length']):
        return REFUSED_ENTRY + ' length'
    if case['fluid'] == 'steam':
        if not positive(case['pressure']):
            return REFUSED_PRESSURE
    else:
        if not positive(case['tsat']):
            return REFUSED_ENTRY + ' saturation temperature'
    if float(case['superheat']) < 0:
        return REFUSED_ENTRY + ' superheat'
    if case['fluid'] == 'typed':
        if not positive(case['wall']):
            return REFUSED_ENTRY + ' wall temperature'
        for box in ('k', 'mu', 'hfg', 'rhov', 'rho', 'cpv', 'cp'):
            if not positive(case[box]):
                return REFUSED_ENTRY + ' ' + box
    return None


def reference(case):
    """Fills the case's reference columns."""
    for c in COLUMNS[COLUMNS.index('ref_tsat'):]:
        case[c] = ''
    refusal = entry_refusal(case)
    if refusal:
        case['ref'] = refusal
        return case
    t_u = case['temp_u']
    superheat = difference_to_f(t_u, float(case['superheat']))
    if case['fluid'] == 'steam':
        p = float(case['pressure']) * factor_of(PRESSURE, case['pressure_u']) if positive(case['pressure']) else 0.0
        in_tables = TABLES_LOWEST_PSIA <= p <= TABLES_CRITICAL_PSIA
        # The wall is typed whatever the pressure: below the saturation temperature (IAPWS-95's;
        # beyond its critical point, and outside the tables, where none exists, near the
        # tables' critical temperature or their lowest one).
        if p > 3200.0:
            tsat = 705.0
        elif p < TABLES_LOWEST_PSIA:
            tsat = 35.0
        else:
            tsat = k_to_f(IAPWS95(P=p / PSI_PER_MPA, x=0).T)
        kind, value = case['_wall']
        if kind == 'above':
            wall_f = tsat + value
        elif kind == 'at':
            wall_f = value
        else:
            # Below saturation by 0.3 F (the two formulations' saturation temperatures part by up
            # to 0.15 F near the critical point) to 500 F, down to 32.5 F.
            wall_f = tsat - log_uniform(case['_random'], 0.3, max(0.31, min(500.0, tsat - 32.5)))
        digits = 7 if t_u in ('R', 'K') else 6
        case['wall'] = text(from_f(t_u, wall_f), digits)
        if not in_tables:
            case['ref'] = REFUSED_TABLES_PRESSURE
            return case
        if p >= EQUATION_CRITICAL_PSIA:
            case['ref'] = REFUSED_ONE_PHASE
            return case
        if not positive(case['wall']):
            case['ref'] = REFUSED_ENTRY + ' wall temperature'
            return case
        wall_f = to_f(t_u, float(case['wall']))
        if wall_f >= tsat:
            case['ref'] = REFUSED_WALL_ABOVE
            return case
        # The tables start at 32 F: a wall below it, or a liquid 5 F below a saturation
        # temperature under 37 F (pressures up to 0.107 psia), has no state there.
        if wall_f < 32.0 or tsat - 5.0 < 32.0:
            case['ref'] = REFUSED_TABLES_STATE
            return case
        props = film_properties(p, wall_f)
    else:
        props = typed_properties(case)
        tsat = props['tsat']
        wall_f = to_f(t_u, float(case['wall']))
        if tsat <= wall_f:
            case['ref'] = REFUSED_WALL_ABOVE
            return case
    tubes = int(case['tubes']) if case['tubes'] else 1
    angle = float(case['angle']) if case['angle'] else 0.0
    h, nu, re, nu1, nu100, limit = coefficient(case['corr'], props, length_ft(case), props['tsat'] - wall_f,
                                               superheat, angle, tubes)
    case['ref'] = NOT_CONVERGED + ' or solved' if limit else SOLVED
    for key in ('tsat', 'rho_l', 'rho_v', 'k', 'mu', 'hfg', 'cp_l', 'cp_v'):
        case['ref_' + key] = '%.10g' % props[key]
    for key, value in (('h', h), ('nu', nu), ('re', re), ('nu1', nu1), ('nu100', nu100), ('length', length_ft(case)),
                       ('wall', wall_f), ('superheat', superheat)):
        case['ref_' + key] = '%.10g' % value
    return case


def draw():
    r = random.Random(SEED)
    cases = []

    def add(case):
        case['_random'] = random.Random(r.random())
        for c in COLUMNS:
            case.setdefault(c, '')
        cases.append(case)

    # Steam below saturation over the tables' pressures, every correlation.
    for corr in CORRELATIONS:
        for band, lo, hi in STEAM_BANDS:
            for _ in range(50):
                add(steam_case(r, 'steam %s %s' % (corr, band), corr, log_uniform(r, lo, hi)))
    # The pressures at the edges: the lowest, 1 atm, the last below the equation's critical point.
    for p in (0.1, 0.10001, 14.696, 3000.0, 3190.0, 3198.0, 3198.5, 3198.7):
        for corr in CORRELATIONS:
            add(steam_case(r, 'steam edges', corr, p, digits=7))
    # Where no condensation exists: the equation's critical point to the tables' constants.
    for p in (3198.72, 3198.8, 3199.0, 3200.0, 3200.2, 3202.0, 3205.0, 3208.0, 3208.15):
        for corr in CORRELATIONS:
            add(steam_case(r, 'steam no two phases', corr, p, digits=7))
    for _ in range(30):
        add(steam_case(r, 'steam no two phases', r.choice(CORRELATIONS), r.uniform(EQUATION_CRITICAL_PSIA + 0.005, 3208.15)))
    # Beyond the tables: above their critical constants, below their lowest pressure.
    for p in (3208.3, 3210.0, 3250.0, 4000.0, 15000.0, 20000.0, 0.09999, 0.09, 0.05, 0.001):
        add(steam_case(r, 'steam outside the tables', r.choice(CORRELATIONS), p, digits=7))
    for _ in range(20):
        add(steam_case(r, 'steam outside the tables', r.choice(CORRELATIONS), r.uniform(3208.3, 14000.0)))
    # Walls at and above saturation, and below 32 F (kelvin and Rankine entries).
    for _ in range(30):
        add(steam_case(r, 'steam wall not below saturation', r.choice(CORRELATIONS), log_uniform(r, 0.2, 3000.0),
                       wall=('above', r.choice([0.5, 3.0, 40.0]))))
    # A wall below the tables' 32 F (shown above zero in R and K; the saturation temperature at
    # these pressures lies above 53 F).
    for _ in range(20):
        case = steam_case(r, 'steam wall below 32 F', r.choice(CORRELATIONS), log_uniform(r, 0.2, 3000.0),
                          wall=('at', r.choice([31.9, 20.0, 0.0, -5.0, -100.0])))
        case['temp_u'] = r.choice(['K', 'R'])
        add(case)
    # Entries refused: pressures and lengths of both signs and zero, negative superheats.
    for pressure in ('0', '-0', '-14.696', '-1e-3', '-3000'):
        case = steam_case(r, 'steam entries refused', r.choice(CORRELATIONS), 14.696)
        case['pressure'] = pressure
        add(case)
    for length in ('0', '-0.5', '-12'):
        case = steam_case(r, 'steam entries refused', r.choice(CORRELATIONS), 100.0)
        case['length'] = length
        add(case)
    for superheat in ('-0.1', '-10'):
        case = steam_case(r, 'steam entries refused', r.choice(CORRELATIONS), 100.0)
        case['superheat'] = superheat
        add(case)

    # Typed properties, every correlation and every unit.
    for corr in CORRELATIONS:
        for _ in range(60):
            add(typed_case(r, 'typed %s' % corr, corr))
    # Turbulent films: long vertical surfaces, thin liquids, large temperature differences.
    for _ in range(40):
        case = typed_case(r, 'typed turbulent', r.choice(['tube', 'plate']))
        case['length_u'] = 'ft'
        case['length'] = text(r.uniform(10.0, 60.0), 4)
        t_u = case['temp_u']
        tsat = r.uniform(300.0, 700.0)
        case['tsat'] = text(from_f(t_u, tsat), 6)
        case['wall'] = text(from_f(t_u, tsat - r.uniform(100.0, 250.0)), 6)
        add(case)
    # Saturation not above the wall: equal and above.
    for _ in range(15):
        case = typed_case(r, 'typed wall not below saturation', r.choice(CORRELATIONS))
        case['wall'] = case['tsat'] if r.random() < 0.5 else text(float(case['tsat']) * 1.01 + 0.5, 6)
        add(case)
    # Entries refused: zero and negative properties, saturation temperatures, walls, lengths.
    for box in ('k', 'cp', 'cpv', 'mu', 'hfg', 'rho', 'rhov', 'tsat', 'wall', 'length'):
        for value in ('0', '-1.5'):
            case = typed_case(r, 'typed entries refused', r.choice(CORRELATIONS))
            case[box] = value
            add(case)
    # One case for every cell of the sweep's tables of counts: each unit of each list with each
    # correlation, what is typed in the list's boxes positive or (refused there) zero or negative,
    # steam and typed properties where the list serves them.
    n = 0
    for name, units, unit_column, boxes, fluids in UNIT_LISTS:
        for corr in CORRELATIONS:
            for unit, _ in units:
                for positive_entries in (True, False) if boxes else (True,):
                    for fluid in fluids:
                        n += 1
                        add(coverage_case(r, name, units, unit_column, boxes, corr, unit, positive_entries, fluid, n))
    for i, case in enumerate(cases):
        case['id'] = 'c%04d' % (i + 1)
    return cases


def work(case):
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')
        return reference(case)


def main():
    cases = draw()
    with multiprocessing.Pool(max(1, min(8, os.cpu_count() or 1))) as pool:
        done = pool.map(work, cases, chunksize=8)
    with open(OUT, 'w', newline='') as f:
        f.write('# Generated by heattransfer/tests/condensation_sweep_reference.py (seed %d; IAPWS-95, python3-iapws); do not edit.\n' % SEED)
        w = csv.DictWriter(f, fieldnames=COLUMNS, extrasaction='ignore', lineterminator='\n')
        w.writeheader()
        for case in done:
            w.writerow(case)
    counts = {}
    for case in done:
        counts[case['ref']] = counts.get(case['ref'], 0) + 1
    print('%d cases written to %s' % (len(done), OUT))
    for outcome, n in sorted(counts.items()):
        print('  %5d %s' % (n, outcome))


if __name__ == '__main__':
    main()
