#!/usr/bin/python3
"""Writes calculators/tests/flowmeter_sweep_cases.csv: the meter runs of the flow-meter sizer's
generated sweep (flowmeter_sweep_test.cpp) with their answers from an independent reference.

Every element (long-radius nozzle; thin orifice with corner, D and D/2, flange taps; classical
venturi with each convergent), every fluid (liquid; gas without and with the expansion factor,
properties at the upstream or the downstream tap), thermal expansion off and on, and every unknown
(throat, pressure drop, flow), over the inputs the window accepts, in the units a user picks.
Gas runs are drawn across the whole range of the tap pressure ratio P2/P1, below the critical
(choked) ratio and past a downstream pressure of zero as well; pipe Reynolds numbers 2000 to 5e7.
Edge groups: throats as wide as the pipe or wider, a specific heat ratio of exactly 1 (the
adiabatic factor is undefined there) and below 1, pipes below 2 in, Reynolds numbers 5 to 2000
(below the coefficient equations' ranges).

The reference is python3-fluids (fluids.flow_meter) where it holds the same published equations,
evaluated in SI units from the typed values with exact unit factors:
  * flow_meter_discharge: the flow equation m = C e (pi/4) d^2 sqrt(2 dP rho) / sqrt(1 - b^4);
  * nozzle_expansibility (ASME MFC-3M / ISO 5167-3 adiabatic factor) and
    orifice_expansibility_1989 (ASME MFC-3M 1989 orifice factor), upstream; for properties at the
    downstream tap both are referred to the downstream density by sqrt(P1 / P2);
  * C_Miller_1996 for the orifice's corner and flange taps (Stolz / ASME MFC-3M), with its Reynolds
    constant 91.706 set to ASME's 91.71; its D and D/2 form drops the b^3 of the L2' term, so those
    taps use the published equation written out below; C_long_radius_nozzle is the ISO form
    (0.9965), ASME's nozzle is 0.001 higher: 0.9975 - 0.00653 (10^6 b / ReD)^0.5;
  * the venturi constants 0.995 machined, 0.984 rough cast and fabricated (ASME), the thermal
    factor Fa = 1 + 2 (aPE - b^4 aP) / (1 - b^4) (T - 70 F).
The unknowns are roots found by bracketing (scipy brentq), not by the engine's fixed-point
passes: beta of the design flow, dP of the design flow, the flow at the design differential.
The critical ratio is where the flow at a fixed upstream state is largest, found by a bounded
search over P2/P1 (scipy minimize_scalar); a differential below it, or a design flow above the
flow there, is choked.

Columns (one run per row; values as the user types them, each with its unit):
  group                     the sample group (the sweep draws from every group)
  element, taps             nozzle|orifice|venturi; wall|corner|radius|flange|fabricated|machined|roughcast
  fluid, ge, ref, te        liquid|gas; gas-expansion check 0|1; property reference up|down; thermal 0|1
  analysis                  throat|dp|flow
  pipe, pipe_u ... (inputs) the typed texts and unit names; flow_kind mass|volume
  outcome                   result; choked (the run must refuse with the critical value); wide (the
                            throat is not smaller than the pipe); noroot (the equations have no
                            answer: one message, whichever)
  beta, c, red, fa, y       the reference result (result rows)
  throat_in, hw, qm         throat in inches, differential in inches of water (27.73 per psi), mass
                            flow in lbm/hr of the result
  crit_dp, crit_qm          choked rows: the critical differential in the run's differential unit
                            (throat rows where no throat is unchoked, flow rows), the critical flow in
                            the run's design-flow unit (dp rows; throat rows: the flow of the widest
                            unchoked throat) or in lbm/hr (flow rows)
  ratio                     dp rows of a corrected gas: design flow / critical flow
  qm_half                   result rows: the flow at half the final differential (flow curve point 5 of
                            10); empty where the coefficient equation has no flow there
  y_error                   1 when the adiabatic factor is undefined (k = 1): its message, then Y = 1
  border                    1 when the run lies within rounding of the critical ratio (either outcome)
  slope                     result rows: the slope at the root of the unknown's fixed-point pass (the
                            iteration the sizer runs), from the derivative of the published equations; the
                            nearer its size to 1, the slower the passes settle and the more a result moves
                            with its inputs' rounding

Regenerate with Debian's Python 3 (python3-fluids, python3-scipy, python3-numpy), from the source
tree's root:
    /usr/bin/python3 calculators/tests/flowmeter_sweep_reference.py
The seed below makes a re-run write the same file; it takes a few seconds.
"""

import csv
import math
import os

import numpy as np
from fluids import flow_meter as fm
from scipy.optimize import brentq, minimize_scalar

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'flowmeter_sweep_cases.csv')
SEED = 20260412
rng = np.random.RandomState(SEED)

# Exact unit factors to SI.
INCH, FOOT, LBM, PSI = 0.0254, 0.3048, 0.45359237, 6894.757293168361
GAUGE_PSI = 14.69            # the program's gauge offset (kaw's convention, not 14.696)
INH2O_PER_PSI = 27.73        # the sizer's working differential
LENGTH = {'inches': INCH, 'mm': 0.001, 'cm': 0.01, 'feet': FOOT, 'meters': 1.0}
DENSITY = {'lbm/ft3': LBM / FOOT**3, 'kg/m3': 1.0, 'gram/cm3': 1000.0}
VISCOSITY = {'centipoise': 1e-3, 'Pa-sec': 1.0, 'lbm/hr-ft': LBM / FOOT / 3600}
MASS_FLOW = {'lbm/hr': LBM / 3600, 'kg/hr': 1 / 3600, 'lbm/sec': LBM, 'kg/sec': 1.0}
VOLUME_FLOW = {'ft3/sec': FOOT**3, 'm3/hr': 1 / 3600, 'gal/min': 231 * INCH**3 / 60}
DIFFERENTIAL = {'psid': PSI, 'kPa': 1000.0, 'bar': 1e5}
PRESSURE = {'psia': (PSI, 0), 'psig': (PSI, GAUGE_PSI * PSI), 'kPa': (1000.0, 0), 'bar': (1e5, 0),
            'barG': (1e5, GAUGE_PSI * PSI), 'MPa': (1e6, 0)}
EXPANSION = {'in/in/deg. F': 1.0, 'mm/mm/deg. C': 1 / 1.8}

ELEMENTS = [('nozzle', 'wall'), ('orifice', 'corner'), ('orifice', 'radius'), ('orifice', 'flange'),
            ('venturi', 'fabricated'), ('venturi', 'machined'), ('venturi', 'roughcast')]
FLUIDS = [('liquid', 0, 'up'), ('gas', 0, 'up'), ('gas', 1, 'up'), ('gas', 1, 'down')]
ANALYSES = ['throat', 'dp', 'flow']
VENTURI_C = {'machined': 0.995, 'roughcast': 0.984, 'fabricated': 0.984}

COLUMNS = ['group', 'element', 'taps', 'fluid', 'ge', 'ref', 'te', 'analysis',
           'pipe', 'pipe_u', 'throat', 'throat_u', 'density', 'density_u', 'viscosity', 'viscosity_u',
           'flow', 'flow_u', 'flow_kind', 'dp', 'dp_u', 'pressure', 'pressure_u', 'kappa',
           'temp', 'temp_u', 'ape', 'ap', 'te_u',
           'outcome', 'beta', 'c', 'red', 'fa', 'y', 'throat_in', 'hw', 'qm', 'crit_dp', 'crit_qm',
           'ratio', 'qm_half', 'y_error', 'border', 'slope']


def log_uniform(lo, hi):
    return float(math.exp(rng.uniform(math.log(lo), math.log(hi))))


def typed(x, digits=6):
    """A value as a person types it: `digits` significant digits, plain decimal notation."""
    if x == 0:
        return '0'
    decimals = max(0, digits - 1 - int(math.floor(math.log10(abs(x)))))
    text = ('%.*f' % (decimals, x))
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return text


class Run:
    """One meter run in SI units, read back from the typed texts."""

    def __init__(self, row):
        self.row = row
        self.element, self.taps = row['element'], row['taps']
        self.gas = row['fluid'] == 'gas'
        self.corrected = self.gas and row['ge'] == '1'
        self.up = row['ref'] == 'up'
        self.thermal = row['te'] == '1'
        self.D = float(row['pipe']) * LENGTH[row['pipe_u']]
        self.rho = float(row['density']) * DENSITY[row['density_u']]
        self.mu = float(row['viscosity']) * VISCOSITY[row['viscosity_u']]
        if row['pressure']:
            f, offset = PRESSURE[row['pressure_u']]
            self.P = float(row['pressure']) * f + offset
        self.kappa = float(row['kappa']) if row['kappa'] else 0.0
        if self.thermal:
            t = float(row['temp'])
            self.T = {'deg. F': t, 'deg. C': t * 1.8 + 32, 'deg. K': t * 1.8 - 459.67,
                      'deg. R': t - 459.67}[row['temp_u']]
            self.ape = float(row['ape']) * EXPANSION[row['te_u']]
            self.ap = float(row['ap']) * EXPANSION[row['te_u']]
        if row['flow']:
            if row['flow_kind'] == 'mass':
                self.m = float(row['flow']) * MASS_FLOW[row['flow_u']]
            else:
                self.m = float(row['flow']) * VOLUME_FLOW[row['flow_u']] * self.rho
        if row['dp']:
            self.dP = float(row['dp']) * DIFFERENTIAL[row['dp_u']]
        if row['throat']:
            self.d = float(row['throat']) * LENGTH[row['throat_u']]

    # --- the published equations ---------------------------------------------------------
    def reynolds(self, m):
        return 4 * m / (math.pi * self.D * self.mu)

    def discharge(self, beta, re):
        if self.element == 'venturi':
            return VENTURI_C[self.taps]
        if self.element == 'nozzle':
            return 0.9975 - 0.00653 * math.sqrt(1e6 * beta / re)
        # Stolz, ASME MFC-3M: C = 0.5959 + 0.0312 b^2.1 - 0.184 b^8 + L1 b^4/(1-b^4) - L2' b^3 + 91.71 b^2.5 Re^-0.75
        b = beta
        if self.taps == 'radius':
            return (0.5959 + 0.0312 * b**2.1 - 0.184 * b**8 + 0.039 * b**4 / (1 - b**4) - 0.01584 * b**3
                    + 91.71 * b**2.5 * re**-0.75)
        taps = fm.ORIFICE_CORNER_TAPS if self.taps == 'corner' else fm.ORIFICE_FLANGE_TAPS
        m = re * math.pi * self.D * self.mu / 4
        # fluids switches the flange form at 58.4 mm, ASME at 2.3 in (58.42 mm): the draws keep
        # away from that sliver.
        c = fm.C_Miller_1996(self.D, beta * self.D, self.rho, self.mu, m, taps=taps)
        return c + (91.71 - 91.706) * b**2.5 * re**-0.75

    def thermal_factor(self, beta):
        if not self.thermal:
            return 1.0
        b4 = beta**4
        return 1 + 2 * (self.ape - b4 * self.ap) / (1 - b4) * (self.T - 70)

    def taps_pressures(self, dP):
        """(P1, P2) of the differential: P is upstream or downstream."""
        return (self.P, self.P - dP) if self.up else (self.P + dP, self.P)

    def expansion(self, beta, dP):
        if not self.corrected:
            return 1.0
        if self.kappa == 1.0 and self.element != 'orifice':
            return 1.0  # the engine's fallback after its message
        p1, p2 = self.taps_pressures(dP)
        if self.element == 'orifice':
            e = fm.orifice_expansibility_1989(1.0, beta, p1, p2, self.kappa)
        else:
            e = fm.nozzle_expansibility(1.0, beta, p1, p2, self.kappa)
        # The density entered is at the downstream tap: refer the factor to it.
        return e if self.up else e * math.sqrt(p1 / p2)

    def flow(self, beta, dP, c):
        """kg/s through the throat beta D at dP with coefficient c."""
        return self.thermal_factor(beta) * fm.flow_meter_discharge(
            self.D, beta * self.D, dP, 0.0, self.rho, c, self.expansion(beta, dP))

    def critical_ratio(self, beta):
        """P2/P1 where the flow at a fixed upstream state is largest (0 when it rises to P2 = 0)."""
        if self.element == 'orifice':
            g = lambda t: -fm.orifice_expansibility_1989(1.0, beta, 1.0, t, self.kappa) * math.sqrt(1 - t)
        else:
            g = lambda t: -fm.nozzle_expansibility(1.0, beta, 1.0, t, self.kappa) * math.sqrt(1 - t)
        r = minimize_scalar(g, bounds=(0.0, 1 - 1e-9), method='bounded', options={'xatol': 1e-13})
        return 0.0 if r.x < 1e-7 else r.x

    def ratio_of(self, dP):
        return (self.P - dP) / self.P if self.up else self.P / (self.P + dP)

    def differential_at(self, tau):
        return self.P * (1 - tau) if self.up else self.P * (1 / tau - 1)

    def chokes(self):
        return self.corrected and not (self.kappa == 1.0 and self.element != 'orifice')

    # --- the unknowns -----------------------------------------------------------------------
    def solve_flow(self, beta, dP):
        c0 = {'orifice': 0.59, 'nozzle': 0.9}.get(self.element, 0.0) or VENTURI_C[self.taps]
        m0 = self.flow(beta, dP, c0)
        if self.element == 'venturi':
            return m0, c0
        def f(m):
            c = self.discharge(beta, self.reynolds(m))
            return m - self.flow(beta, dP, c)
        # The root nearest the flow of the start coefficient, from a change of sign on a grid of
        # flows around it (at the lowest Reynolds numbers the nozzle's C turns negative below it).
        grid = sorted(m0 * 2.0 ** (k / 4) for k in range(-80, 13))
        values = []
        for m in grid:
            try:
                values.append(f(m))
            except (ValueError, ZeroDivisionError):
                values.append(None)
        roots = []
        for a, b, fa, fb in zip(grid, grid[1:], values, values[1:]):
            if fa is not None and fb is not None and (fa < 0 < fb or fb < 0 < fa):
                roots.append(brentq(f, a, b, xtol=1e-14 * m0, rtol=1e-15))
        if not roots:
            raise ValueError('no flow')
        m = min(roots, key=lambda r: abs(math.log(r / m0)))
        return m, self.discharge(beta, self.reynolds(m))


def first_root(f, grid):
    """The smallest root of f on the grid's first change of sign, or None."""
    values = [f(x) for x in grid]
    for a, b, fa, fb in zip(grid, grid[1:], values, values[1:]):
        if fa == 0:
            return a
        if fa < 0 < fb or fb < 0 < fa:
            return brentq(f, a, b, xtol=1e-15, rtol=1e-15)
    return None


def num(x):
    """A reference value in the table: ten significant digits, far below every tolerance."""
    return '%.10g' % x


def to_hw(dP):
    return dP / PSI * INH2O_PER_PSI


def answer(row):
    """Fills the outcome and the reference values of one run."""
    run = Run(row)
    out = dict(outcome='result', y_error='0', border='0')
    if run.corrected and run.kappa == 1.0 and run.element != 'orifice':
        out['y_error'] = '1'
    D_in = run.D / INCH
    analysis = row['analysis']
    if analysis in ('dp', 'flow') and run.d >= run.D * (1 - 1e-12):
        out['outcome'] = 'wide'
        return out

    def crit_dp_text(tau):
        return num(run.differential_at(tau) / DIFFERENTIAL[row['dp_u']])

    def design_flow_text(m):
        unit = MASS_FLOW[row['flow_u']] if row['flow_kind'] == 'mass' else VOLUME_FLOW[row['flow_u']] * run.rho
        return num(m / unit)

    if analysis == 'throat':
        re = run.reynolds(run.m)
        f = lambda b: run.flow(b, run.dP, run.discharge(b, re)) - run.m
        if run.chokes():
            # No throat unchoked at the differential, or the design flow above that of the widest
            # throat that is (the critical ratio rises with beta).
            tau = run.ratio_of(run.dP)
            t0 = run.critical_ratio(1e-9)
            if abs(tau - t0) < 1e-6:
                out['border'] = '1'
            if tau < t0:
                out.update(outcome='choked', crit_dp=crit_dp_text(t0))
                return out
            g = lambda b: run.critical_ratio(b) - tau
            if g(1 - 1e-9) > 0:
                widest = brentq(g, 1e-9, 1 - 1e-9, xtol=1e-13)
                limit = f(widest) + run.m
                if abs(run.m / limit - 1) < 1e-6:
                    out['border'] = '1'
                if run.m > limit:
                    out.update(outcome='choked', crit_qm=design_flow_text(limit))
                    return out
        beta = first_root(f, [1e-6] + list(np.linspace(0.005, 0.9999, 400)))
        if beta is None:
            out['outcome'] = 'noroot'
            return out
        dP = run.dP
        c = run.discharge(beta, re)
        m = run.m
    elif analysis == 'dp':
        beta = run.d / run.D
        re = run.reynolds(run.m)
        c = run.discharge(beta, re)
        top = None
        if run.chokes():
            tc = run.critical_ratio(beta)
            if tc > 0 or run.up:
                top = run.differential_at(tc)
                critical = run.flow(beta, top, c)
                out['ratio'] = num(run.m / critical)
                if abs(run.m / critical - 1) < 1e-6:
                    out['border'] = '1'
                if run.m > critical:
                    out.update(outcome='choked', crit_qm=design_flow_text(critical))
                    return out
        if top is None:
            # The flow rises without bound: bracket upwards from the incompressible differential.
            top = (run.m / run.flow(beta, 1.0, c)) ** 2
            while run.flow(beta, top, c) < run.m:
                top *= 4
        dP = brentq(lambda p: run.flow(beta, p, c) - run.m, 0.0, top, xtol=1e-12 * top, rtol=1e-15)
        m = run.m
    else:
        beta = run.d / run.D
        dP = run.dP
        if run.chokes():
            tau = run.ratio_of(dP)
            tc = run.critical_ratio(beta)
            if abs(tau - tc) < 1e-6:
                out['border'] = '1'
            if tau < tc:
                top = run.differential_at(tc)
                mc, _ = run.solve_flow(beta, top)
                out.update(outcome='choked', crit_dp=crit_dp_text(tc), crit_qm=num(mc / (LBM / 3600)))
                return out
        try:
            m, c = run.solve_flow(beta, dP)
        except (ValueError, ZeroDivisionError):
            # The nozzle's coefficient turns negative at the lowest Reynolds numbers: no flow.
            out['outcome'] = 'noroot'
            return out
        re = run.reynolds(m)
    # The slope of the sizer's fixed-point pass at the root (numerically, from the equations).
    if analysis == 'throat':
        def step(b):
            k = run.flow(b, run.dP, run.discharge(b, re)) * math.sqrt(1 - b**4) / b**2
            return (1 + (k / run.m) ** 2) ** -0.25
        x = beta
    elif analysis == 'dp':
        def step(p):
            return dP * (run.expansion(beta, dP) / run.expansion(beta, p)) ** 2
        x = dP
    else:
        def step(q):
            return run.flow(beta, dP, run.discharge(beta, run.reynolds(q)))
        x = m
    h = 1e-6 * x
    if analysis == 'throat':
        h = min(h, (1 - beta) / 4)
    slope = (step(x + h) - step(x - h)) / (2 * h)
    out['slope'] = num(slope)
    try:
        half, _ = run.solve_flow(beta, dP / 2)
        if abs(half / m - math.sqrt(0.5)) > 0.2:
            raise ValueError('another root')  # the curve's passes cannot be held to this one
        out['qm_half'] = num(half / (LBM / 3600))
    except (ValueError, ZeroDivisionError):
        pass  # no flow at half the differential (a negative coefficient): the curve may refuse
    out.update(beta=num(beta), c=num(c), red=num(re), fa=num(run.thermal_factor(beta)),
               y=num(run.expansion(beta, dP)), throat_in=num(beta * D_in), hw=num(to_hw(dP)),
               qm=num(m / (LBM / 3600)))
    return out


def choose(options):
    return options[rng.randint(len(options))]


def draw(group, element, taps, fluid, ge, ref, te, analysis, special=None):
    """One run of the group, drawn so that its unknown lands across its whole range."""
    row = {k: '' for k in COLUMNS}
    row.update(group=group, element=element, taps=taps, fluid=fluid, ge=str(ge), ref=ref, te=str(te),
               analysis=analysis)
    # The pipe: 0.5 to 48 in (below 2 in the window warns); flange taps keep off 58.4-58.42 mm.
    while True:
        D_in = log_uniform(1.9, 2.1) if special == 'small' else log_uniform(0.5, 48)
        if special == 'small' and D_in >= 2:
            D_in = D_in - 0.2
        if not (2.29 < D_in < 2.31) and abs(D_in - 2) > 1e-3:
            break
    row['pipe_u'] = choose(['inches', 'inches', 'mm', 'cm', 'feet'])
    row['pipe'] = typed(D_in * INCH / LENGTH[row['pipe_u']])
    if fluid == 'liquid':
        row['density_u'] = choose(['lbm/ft3', 'kg/m3', 'gram/cm3'])
        row['density'] = typed(log_uniform(30, 100) * LBM / FOOT**3 / DENSITY[row['density_u']])
        row['viscosity_u'] = choose(['centipoise', 'Pa-sec'])
    else:
        row['density_u'] = choose(['lbm/ft3', 'kg/m3'])
        row['density'] = typed(log_uniform(0.005, 20) * LBM / FOOT**3 / DENSITY[row['density_u']])
        row['viscosity_u'] = choose(['centipoise', 'Pa-sec', 'lbm/hr-ft'])
    row['viscosity'] = '1'
    if te:
        row['temp_u'] = choose(['deg. F', 'deg. C', 'deg. K', 'deg. R'])
        t_f = rng.uniform(0, 1200) if row['temp_u'] != 'deg. C' else rng.uniform(32, 1200)
        row['temp'] = typed({'deg. F': t_f, 'deg. C': (t_f - 32) / 1.8, 'deg. K': (t_f + 459.67) / 1.8,
                             'deg. R': t_f + 459.67}[row['temp_u']], 5)
        row['te_u'] = choose(['in/in/deg. F', 'mm/mm/deg. C'])
        row['ape'] = typed(log_uniform(2e-6, 2e-5) / EXPANSION[row['te_u']], 4)
        row['ap'] = typed(log_uniform(2e-6, 2e-5) / EXPANSION[row['te_u']], 4)
    if ge:
        row['pressure_u'] = choose(['psia', 'psig', 'kPa', 'bar', 'barG', 'MPa'])
        f, offset = PRESSURE[row['pressure_u']]
        p = log_uniform(3, 3000) * PSI
        if offset:
            p = max(p, offset + 0.1 * PSI)
        row['pressure'] = typed((p - offset) / f)
        if special == 'kappa one':
            row['kappa'] = '1'
        elif special == 'kappa below one':
            row['kappa'] = typed(rng.uniform(0.3, 0.99), 4)
        else:
            row['kappa'] = typed(rng.uniform(1.01, 1.7), 4)
    row['dp_u'] = choose(['psid', 'psid', 'kPa', 'bar'])
    row['flow_kind'] = choose(['mass', 'mass', 'volume'])
    row['flow_u'] = choose(list(MASS_FLOW) if row['flow_kind'] == 'mass' else list(VOLUME_FLOW))
    row['throat_u'] = row['pipe_u']
    run = Run(row)  # the pipe, fluid and corrections as typed

    # The differential, by the tap pressure ratio for a corrected gas (upstream: P2/P1 from 0.02,
    # and past P2 = 0 for the unknowns that take a differential; downstream: P/(P + dP) from 0.05).
    def differential():
        if run.corrected:
            if run.up:
                low = rng.uniform() < 0.35 and analysis != 'dp'
                tau = rng.uniform(-0.4, 0.6) if low else rng.uniform(0.3, 0.995)
                return run.P * (1 - tau)
            return run.P * (1 / rng.uniform(0.05, 0.995) - 1)
        return log_uniform(0.01, 1000) * PSI

    beta = rng.uniform(0.05, 0.95)
    if special == 'wide':
        beta = choose([1.0, rng.uniform(1.0001, 1.3)])
    c_guess = {'orifice': 0.6, 'nozzle': 0.98}.get(element, 0.99)

    def set_flow(m):
        unit = MASS_FLOW[row['flow_u']] if row['flow_kind'] == 'mass' else VOLUME_FLOW[row['flow_u']] * run.rho
        row['flow'] = typed(m / unit)

    def set_dp(dP):
        row['dp'] = typed(dP / DIFFERENTIAL[row['dp_u']])

    if analysis == 'throat':
        dP = differential()
        set_dp(dP)
        # A design flow that a throat of about `beta` passes at that differential.
        safe = max(dP if not run.corrected or not run.up else min(dP, 0.3 * run.P), 1e-3)
        m = c_guess * fm.flow_meter_discharge(run.D, beta * run.D, safe, 0.0, run.rho, 1.0, 1.0)
        set_flow(m)
    else:
        row['throat'] = typed(beta * D_in * INCH / LENGTH[row['throat_u']])
        if analysis == 'flow':
            set_dp(differential())
        else:
            run = Run(row)
            b = min(run.d / run.D, 0.99)
            if run.corrected:
                # A design flow from a twentieth of the critical flow to one and a half times it.
                tc = run.critical_ratio(b) if special != 'kappa one' else 0.5
                top = run.differential_at(max(tc, 0.05)) if (tc > 0 or run.up) else run.P * 5
                m = rng.uniform(0.05, 1.5) * c_guess * fm.flow_meter_discharge(
                    run.D, b * run.D, top, 0.0, run.rho, 1.0, run.expansion(b, top))
            else:
                m = c_guess * fm.flow_meter_discharge(run.D, b * run.D, differential(), 0.0, run.rho, 1.0, 1.0)
            set_flow(m)
    # The viscosity last, from a pipe Reynolds number of the design flow (or of an estimate of
    # the flow): 2000 to 5e7, and 5 to 2000 in the low-Reynolds groups, below the ranges of the
    # coefficient equations.
    run = Run(row)
    if analysis == 'flow':
        b = min(run.d / run.D, 0.99)
        m = c_guess * fm.flow_meter_discharge(run.D, b * run.D, run.dP, 0.0, run.rho, 1.0, 1.0)
    else:
        m = run.m
    re = log_uniform(5, 2000) if special == 'low reynolds' else log_uniform(2000, 5e7)
    row['viscosity'] = typed(4 * m / (math.pi * run.D * re) / VISCOSITY[row['viscosity_u']])
    row.update(answer(row))
    return row


def main():
    rows = []
    for element, taps in ELEMENTS:
        for fluid, ge, ref in FLUIDS:
            for te in (0, 1):
                for analysis in ANALYSES:
                    group = '%s-%s %s%s%s %s%s' % (element, taps, fluid, '-ge' if ge else '',
                                                   ('-' + ref) if ge else '', analysis, ' te' if te else '')
                    for _ in range(12 if ge else 5):
                        rows.append(draw(group, element, taps, fluid, ge, ref, te, analysis))
        # Edge groups.
        for analysis in ('dp', 'flow'):
            for _ in range(3):
                fluid, ge, ref = FLUIDS[rng.randint(4)]
                rows.append(draw('%s-%s wide %s' % (element, taps, analysis), element, taps, fluid, ge, ref,
                                 rng.randint(2), analysis, 'wide'))
        for analysis in ANALYSES:
            rows.append(draw('%s-%s small %s' % (element, taps, analysis), element, taps, 'liquid', 0, 'up', 0,
                             analysis, 'small'))
            for _ in range(2):
                rows.append(draw('%s-%s low reynolds %s' % (element, taps, analysis), element, taps, 'liquid', 0,
                                 'up', rng.randint(2), analysis, 'low reynolds'))
            for special in ('kappa one', 'kappa below one'):
                for _ in range(2):
                    ref = choose(['up', 'down'])
                    rows.append(draw('%s-%s %s %s' % (element, taps, special, analysis), element, taps, 'gas', 1,
                                     ref, 0, analysis, special))
    with open(OUT, 'w', newline='') as f:
        w = csv.DictWriter(f, fieldnames=COLUMNS, lineterminator='\n')
        w.writeheader()
        for r in rows:
            w.writerow(r)
    counts = {}
    for r in rows:
        key = (r['element'], r['analysis'], r['outcome'])
        counts[key] = counts.get(key, 0) + 1
    for k in sorted(counts):
        print('%-8s %-7s %-7s %d' % (k + (counts[k],)))
    print('%d runs written to %s' % (len(rows), OUT))


if __name__ == '__main__':
    main()
