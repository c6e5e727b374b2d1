#!/usr/bin/python3
"""Writes calculators/tests/flowmeter_sweep_cases.csv: the meter runs of the flow-meter sizer's
generated sweep (flowmeter_sweep_test.cpp) with their answers from an independent reference.

Every element (long-radius nozzle; thin orifice with corner, D and D/2, flange taps; classical
venturi with each convergent), every fluid (liquid; gas without and with the expansion factor,
properties at the upstream or the downstream tap), thermal expansion off and on, and every unknown
(throat, pressure drop, flow), over the inputs the window accepts, in every unit of every unit list
of the window: each list's units are dealt in turn from a shuffled deck, so that the table holds
every unit of every list (the sweep checks that it does) in input and result lists alike.
Gas runs are drawn across the whole range of the tap pressure ratio P2/P1, below the critical
(choked) ratio and past a downstream pressure of zero as well; pipe Reynolds numbers 2000 to 5e7.
The thermal-sign groups ("te-sign") take both signs of (aPE - aP) (T - 70 F) by turns, with large
temperature differences, throats up to 0.9995 of the pipe and, for a gas, differentials of 1e-5 to
1e-2 of the pressure: where the sign is negative the thermal factor's 1 / (1 - b^4) term turns the
flow down before b reaches 1 (Fa = 0 at b^4 = (1 + 2 s aPE) / (1 + 2 s aP), s = T - 70), so the
flow of the throats has a largest value, and a throat beyond Fa = 0 passes no flow at all.
Edge groups: throats as wide as the pipe or wider, a specific heat ratio of exactly 1 (the
adiabatic factor is undefined there) and below 1, pipes below 2 in, Reynolds numbers 5 to 2000
(below the coefficient equations' ranges); drawn after all the others (so that the runs before keep
their draws), the lowest Reynolds numbers, 0.5 to 60, for every element and unknown, where the
nozzle's coefficient 0.9975 - 0.00653 (10^6 b / ReD)^0.5 falls to 0 before the pipe (for ReD below
42.86) and the throats' flow with it; half of their unknown throats with a design flow about the
largest flow of the throats; and the two nozzle throats of the report that opened that group.
Then every meter, fluid, thermal sign and unknown entered under the English Units and the SI Units
choices of the window's Options menu, each list's unit dealt from the units that choice lists
(units/UnitFamilyTable.cpp gives each unit its system); last, one run for each cell of the sweep's
table of counts (meter x fluid x thermal sign x unknown x unit-system choice) that the draws before
leave empty.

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
The unit factors are the exact definitions (NIST SP 811): the international foot, inch and pound,
standard gravity, the US gallon of 231 in3, the inch and millimetre of water at 39.2 F (249.082 Pa,
9.80638 Pa), the conventional foot of water (2989.067 Pa) and inch and millimetre of mercury.
The program's own conventions are taken as it defines them: the gauge offset 14.69 psi, "S.G.
water" as water of 62.375 lbm/ft3, and three factors that its unit table prescribes off the
published values (PRESCRIBED below: "kg/cm2" 14.2223 psi, 7.3e-5 below 98066.5 Pa; "barrels"
5.614426 ft3, 2.8e-5 below 42 US gallons; "gal-UK" 0.1605504 ft3, 4.2e-5 above 4.54609 L), so that
this sweep judges the sizer, not the unit table.
The unknowns are roots found by bracketing (scipy brentq), not by the engine's fixed-point
passes: beta of the design flow, dP of the design flow, the flow at the design differential.
The critical ratio is where the flow at a fixed upstream state is largest, found by a bounded
search over P2/P1 (scipy minimize_scalar); a differential below it is choked. For the unknown
throat the design flow must not exceed the largest flow of any unchoked throat that passes flow
(Fa > 0): the flow at the widest unchoked throat when the flow still rises there (above it the run
is choked), else the flow at the top of the thermal turn (above it no throat passes the flow);
below it the answer is the smallest throat that passes the flow.

Columns (one run per row; values as the user types them, each with its unit):
  id                        the run's name: its group and its number in the group
  group                     the sample group (the sweep draws from every group)
  element, taps             nozzle|orifice|venturi; wall|corner|radius|flange|fabricated|machined|roughcast
  fluid, ge, ref, te        liquid|gas; gas-expansion check 0|1; property reference up|down; thermal 0|1
  analysis                  throat|dp|flow
  units                     the unit-system choice the run is entered under: both|english|si
  pipe, pipe_u ... (inputs) the typed texts and unit names; flow_kind mass|volume; ap_u, ape_u the
                            units of the pipe's and the element's expansion coefficients
  dret_u, dpout_u, mout_u, vout_u
                            the result lists' units: throat (unknown throat), differential,
                            mass and volumetric flow; curve the curve kind of the unknown flow
                            (mass|volume)
  outcome                   result; choked (the run must refuse with the critical value); largest
                            (the design flow exceeds the largest flow of any throat, which the
                            thermal factor turns down: refused with that flow); coefficient (the
                            discharge coefficient is not positive: in the unknown throat the design
                            flow exceeds the largest flow of the throats whose C is positive, which
                            it turns down, refused with that flow; in the unknown differential the
                            given throat's C, refused); fa (the given throat's thermal factor is not
                            positive: refused); wide (the throat is not smaller than the pipe);
                            noroot (the equations have no answer: one message, whichever)
  beta, c, red, fa, y       the reference result (result rows); c of a coefficient refusal of the
                            unknown differential, fa of an fa refusal
  throat_in, hw, qm         throat in inches, differential in inches of water (27.73 per psi), mass
                            flow in lbm/hr of the result
  shown_throat, shown_dp, shown_qm, shown_qv
                            the result as the window shows it: the throat in dret_u (unknown
                            throat) or throat_u, the differential in dpout_u, the flows in mout_u
                            and vout_u
  crit_dp, crit_qm          refused rows: the critical differential in the run's differential unit
                            (throat rows where no throat is unchoked, flow rows), the critical or
                            largest flow in the run's design-flow unit (dp rows; throat rows) or in
                            mout_u (flow rows)
  ratio                     dp rows of a corrected gas: design flow / critical flow
  qm_half                   result rows: the flow at half the final differential (flow curve point 5 of
                            10); empty where a point of that curve has no flow on which the curve's
                            passes settle
  curve_unit, curve_half, curve_full
                            result rows: the unit of the flow curve's table (the design flow's, or
                            by the curve kind of the unknown flow) and points 5 and 10 in it
  y_error                   1 when the adiabatic factor is undefined (k = 1): its message, then Y = 1
  border                    1 when the run lies within rounding of the critical ratio, the largest
                            flow or Fa = 0 (either outcome)
  slope                     result rows: the slope at the root of the unknown's fixed-point pass (the
                            iteration the sizer runs), from the derivative of the published equations; the
                            nearer its size to 1, the slower the passes settle and the more a result moves
                            with its inputs' rounding
  beta_gain                 result rows (and the critical flows of dp and flow rows, and the Fa of fa
                            rows): the largest of
                            |d ln X / d ln b| over the flow, C, Fa and Y at the result: how much the
                            answer moves with the single-precision rounding of b and of the unit
                            factors, large where 1 - b^4 is small
  singular                  1 when the result's 1 - b^4 lies below 1e-4, where the factors' single-
                            precision b leaves 0.24 % and more of rounding in them (the sizer may
                            refuse such a throat)

Regenerate with Debian's Python 3 (python3-fluids, python3-scipy, python3-numpy), from the source
tree's root:
    /usr/bin/python3 calculators/tests/flowmeter_sweep_reference.py
The seed below makes a re-run write the same file; it takes about ten seconds.
"""

import csv
import itertools
import math
import os
import re

import numpy as np
from fluids import flow_meter as fm
from scipy.optimize import brentq, minimize_scalar

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'flowmeter_sweep_cases.csv')
SEED = 20260501
rng = np.random.RandomState(SEED)

# Exact unit factors to SI.
INCH, FOOT, LBM, GRAVITY = 0.0254, 0.3048, 0.45359237, 9.80665
LBF = LBM * GRAVITY
PSI = LBF / INCH**2
SLUG = LBF / FOOT            # kg
GALLON = 231 * INCH**3       # m3
GAUGE_PSI = 14.69            # the program's gauge offset (its convention, not 14.696)
INH2O_PER_PSI = 27.73        # the sizer's working differential
PER = {'sec': 1.0, 'min': 60.0, 'hr': 3600.0, 'day': 86400.0}
# The program's prescribed factors that lie off the published ones (see above), in its base units.
PRESCRIBED = {'kg/cm2': 14.2223 * PSI, 'barrels': 5.614426 * FOOT**3, 'gal-UK': 0.1605504 * FOOT**3}

DIAMETER = {'cm': 0.01, 'feet': FOOT, 'inches': INCH, 'meters': 1.0, 'mm': 0.001}
DENSITY = {'gram/cm3': 1000.0, 'gram/liter': 1.0, 'kg/cm3': 1e6, 'kg/liter': 1000.0, 'kg/m3': 1.0,
           'lbm/ft3': LBM / FOOT**3, 'lbm/gal': LBM / GALLON, 'lbm/in3': LBM / INCH**3,
           'S.G. water': 62.375 * LBM / FOOT**3, 'slug/ft3': SLUG / FOOT**3}
VISCOSITY = {'centipoise': 1e-3, 'kg/sec-cm': 100.0, 'kg/sec-m': 1.0, 'kg/sec-mm': 1000.0,
             'lbf-hr/ft2': LBF * 3600 / FOOT**2, 'lbf-hr/in2': LBF * 3600 / INCH**2,
             'lbf-s/ft2': LBF / FOOT**2, 'lbf-s/in2': LBF / INCH**2,
             'lbm/hr-ft': LBM / 3600 / FOOT, 'lbm/hr-in': LBM / 3600 / INCH,
             'lbm/s-ft': LBM / FOOT, 'lbm/s-in': LBM / INCH, 'Pa-sec': 1.0, 'poise': 0.1}


def per_time(masses, times):
    return {'%s/%s' % (m, t): v / PER[t] for m, v in masses.items() for t in times}


MASS_FLOW = {}
MASS_FLOW.update(per_time({'gram': 1e-3}, ['sec', 'min']))
MASS_FLOW.update(per_time({'kg': 1.0}, ['sec', 'min', 'hr', 'day']))
MASS_FLOW.update(per_time({'lbm': LBM, 'm-ton': 1000.0, 'slug': SLUG, 'ton': 2000 * LBM},
                          ['sec', 'min', 'hr', 'day']))
VOLUME_FLOW = {}
VOLUME_FLOW.update(per_time({'acre-ft': 43560 * FOOT**3, 'barrels': PRESCRIBED['barrels'], 'ft3': FOOT**3,
                             'gal': GALLON, 'gal-UK': PRESCRIBED['gal-UK'], 'm3': 1.0},
                            ['sec', 'min', 'hr', 'day']))
VOLUME_FLOW.update(per_time({'cm3': 1e-6, 'in3': INCH**3, 'liter': 1e-3, 'mm3': 1e-9}, ['sec', 'min', 'hr']))
# Differentials and pressures in Pa.
HEADS = {'atm': 101325.0, 'bar': 1e5, 'dyn/cm2': 0.1, 'ft. H2O std.': 2989.067, 'in. H2O std.': 249.082,
         'in. Hg': 3386.389, 'kg/cm2': PRESCRIBED['kg/cm2'], 'kPa': 1000.0, 'mm H2O std.': 249.082 / 25.4,
         'mm Hg': 133.322387415, 'MPa': 1e6, 'Pascals': 1.0}
DIFFERENTIAL = dict(HEADS, psfd=PSI / 144, psid=PSI)
PRESSURE = {'atm': (101325.0, 0.0), 'bar': (1e5, 0.0), 'barG': (1e5, GAUGE_PSI * PSI)}
for name, f in HEADS.items():
    if name not in PRESSURE:
        PRESSURE[name] = (f, 0.0)
        PRESSURE[name + ' (g)'] = (f, GAUGE_PSI * PSI)
PRESSURE.update({'psfa': (PSI / 144, 0.0), 'psfg': (PSI / 144, GAUGE_PSI * PSI), 'psia': (PSI, 0.0),
                 'psig': (PSI, GAUGE_PSI * PSI)})
TEMPERATURE = ['deg. C', 'deg. F', 'deg. K', 'deg. R']
EXPANSION = {'mm/mm/deg. C': 1 / 1.8, 'mm/mm/deg. K': 1 / 1.8, 'in/in/deg. F': 1.0, 'in/in/deg. R': 1.0}


def to_fahrenheit(t, unit):
    return {'deg. F': t, 'deg. C': t * 1.8 + 32, 'deg. K': t * 1.8 - 459.67, 'deg. R': t - 459.67}[unit]


def from_fahrenheit(t_f, unit):
    return {'deg. F': t_f, 'deg. C': (t_f - 32) / 1.8, 'deg. K': (t_f + 459.67) / 1.8, 'deg. R': t_f + 459.67}[unit]


ELEMENTS = [('nozzle', 'wall'), ('orifice', 'corner'), ('orifice', 'radius'), ('orifice', 'flange'),
            ('venturi', 'fabricated'), ('venturi', 'machined'), ('venturi', 'roughcast')]
FLUIDS = [('liquid', 0, 'up'), ('gas', 0, 'up'), ('gas', 1, 'up'), ('gas', 1, 'down')]
ANALYSES = ['throat', 'dp', 'flow']
VENTURI_C = {'machined': 0.995, 'roughcast': 0.984, 'fabricated': 0.984}

COLUMNS = ['id', 'group', 'element', 'taps', 'fluid', 'ge', 'ref', 'te', 'analysis', 'units',
           'pipe', 'pipe_u', 'throat', 'throat_u', 'density', 'density_u', 'viscosity', 'viscosity_u',
           'flow', 'flow_u', 'flow_kind', 'dp', 'dp_u', 'pressure', 'pressure_u', 'kappa',
           'temp', 'temp_u', 'ape', 'ape_u', 'ap', 'ap_u', 'dret_u', 'dpout_u', 'mout_u', 'vout_u', 'curve',
           'outcome', 'beta', 'c', 'red', 'fa', 'y', 'throat_in', 'hw', 'qm',
           'shown_throat', 'shown_dp', 'shown_qm', 'shown_qv', 'crit_dp', 'crit_qm',
           'ratio', 'qm_half', 'curve_unit', 'curve_half', 'curve_full', 'y_error', 'border', 'slope',
           'beta_gain', 'singular']


class Deck:
    """The units of one list dealt in turn: every unit once in a shuffled round, then again."""

    def __init__(self, names):
        self.names = list(names)
        self.left = []

    def deal(self, allowed=None):
        pool = [n for n in self.names if allowed is None or n in allowed]
        for _ in range(2):
            for i, n in enumerate(self.left):
                if n in pool:
                    return self.left.pop(i)
            self.left = [self.names[i] for i in rng.permutation(len(self.names))]
        return pool[0]


DECKS = {name: Deck(units) for name, units in [
    ('pipe_u', DIAMETER), ('throat_u', DIAMETER), ('dret_u', DIAMETER), ('density_u', DENSITY),
    ('viscosity_u', VISCOSITY), ('mass', MASS_FLOW), ('volume', VOLUME_FLOW), ('dp_u', DIFFERENTIAL),
    ('dpout_u', DIFFERENTIAL), ('mout_u', MASS_FLOW), ('vout_u', VOLUME_FLOW), ('pressure_u', PRESSURE),
    ('temp_u', TEMPERATURE), ('ap_u', EXPANSION), ('ape_u', EXPANSION)]}


# Which units each list shows under the Options menu's English Units and SI Units choices: the
# program's unit table gives each unit its system (1 English, 2 SI, 0 both), read here for the
# lists' membership only (every factor above is independent of it); Both lists every unit.
def _unit_systems():
    table = open(os.path.join(HERE, '..', '..', 'units', 'UnitFamilyTable.cpp')).read()
    systems = {}
    for array, body in re.findall(r'constexpr UnitRow (k\w+)\[\] = \{(.*?)\n\};', table, re.S):
        systems[array] = {name: int(system) for name, system in re.findall(r'\{"([^"]+)", "[^"]*", (\d), \d\}', body)}
    return systems


_SYSTEMS = _unit_systems()
LIST_FAMILY = {'pipe_u': 'kDiameterUnits', 'throat_u': 'kDiameterUnits', 'dret_u': 'kDiameterUnits',
               'density_u': 'kDensityUnits', 'viscosity_u': 'kViscosityUnits', 'mass': 'kMassFlowRateUnits',
               'mout_u': 'kMassFlowRateUnits', 'volume': 'kVolumetricFlowRateUnits',
               'vout_u': 'kVolumetricFlowRateUnits', 'dp_u': 'kPressureDifferentialUnits',
               'dpout_u': 'kPressureDifferentialUnits', 'pressure_u': 'kPressureUnits',
               'temp_u': 'kTemperatureUnits', 'ap_u': 'kThermalExpansionUnits', 'ape_u': 'kThermalExpansionUnits'}
UNIT_SYSTEM_CODE = {'english': 1, 'si': 2}
# deck name -> system -> the deck's units that the choice lists
SYSTEM_UNITS = {deck: {system: {n for n in DECKS[deck].names if _SYSTEMS[LIST_FAMILY[deck]][n] in (0, code)}
                       for system, code in UNIT_SYSTEM_CODE.items()} for deck in DECKS}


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
        self.D = float(row['pipe']) * DIAMETER[row['pipe_u']]
        self.rho = float(row['density']) * DENSITY[row['density_u']]
        self.mu = float(row['viscosity']) * VISCOSITY[row['viscosity_u']]
        if row['pressure']:
            f, offset = PRESSURE[row['pressure_u']]
            self.P = float(row['pressure']) * f + offset
        self.kappa = float(row['kappa']) if row['kappa'] else 0.0
        if self.thermal:
            self.T = to_fahrenheit(float(row['temp']), row['temp_u'])
            self.ape = float(row['ape']) * EXPANSION[row['ape_u']]
            self.ap = float(row['ap']) * EXPANSION[row['ap_u']]
        if row['flow']:
            if row['flow_kind'] == 'mass':
                self.m = float(row['flow']) * MASS_FLOW[row['flow_u']]
            else:
                self.m = float(row['flow']) * VOLUME_FLOW[row['flow_u']] * self.rho
        if row['dp']:
            self.dP = float(row['dp']) * DIFFERENTIAL[row['dp_u']]
        if row['throat']:
            self.d = float(row['throat']) * DIAMETER[row['throat_u']]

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

    def thermal_zero(self):
        """The throat (as beta) where Fa falls to 0, when the thermal factor turns the flow down."""
        if not self.thermal:
            return None
        s = self.T - 70
        a, b = 1 + 2 * s * self.ape, 1 + 2 * s * self.ap
        if not b > a or a <= 0:
            return None
        return (a / b) ** 0.25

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
        # flows around it (at the lowest Reynolds numbers the nozzle's C turns negative below it;
        # the orifice's C rises to 20 and more as the throat nears the pipe).
        grid = sorted(m0 * 2.0 ** (k / 4) for k in range(-80, 49))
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


# Throats from 0.005 of the pipe to within 1e-9 of it, dense towards 1.
BETA_GRID = sorted(set(list(np.linspace(0.005, 0.99, 200)) + [1 - 10.0**-v for v in np.linspace(2, 9, 120)]))


def first_root(f, grid):
    """The smallest root of f on the grid's first change of sign, or None."""
    values = [f(x) for x in grid]
    for a, b, fa, fb in zip(grid, grid[1:], values, values[1:]):
        if fa == 0:
            return a
        if fa < 0 < fb or fb < 0 < fa:
            return brentq(f, a, b, xtol=1e-15, rtol=1e-15)
    return None


def largest_flow(q, top):
    """The largest of q over throats (0, top]: (beta, flow, at_top), from a scan refined by a
    bounded search around its best point."""
    grid = [top * x for x in np.linspace(0.002, 1.0, 2001)]
    values = [q(b) for b in grid]
    i = int(np.argmax(values))
    if i == len(grid) - 1:
        return top, values[i], True
    r = minimize_scalar(lambda b: -q(b), bounds=(grid[max(i - 1, 0)], grid[i + 1]), method='bounded',
                        options={'xatol': 1e-14})
    return r.x, -r.fun, False


def coefficient_zero(run, re):
    """The throat (as beta) where the discharge coefficient falls to 0 at ReD, or None."""
    def c(b):
        try:
            return run.discharge(b, re)
        except (ValueError, ZeroDivisionError):
            return 1.0
    return first_root(c, [1e-7, 1e-5, 1e-3] + BETA_GRID)


def throat_limit(run):
    """The largest flow of the throats at the design differential, for the unknown throat: None
    when it rises without bound as the throat widens; ('chokes', t0) when no throat is
    unchoked at the differential; else (kind, beta, flow) of the largest flow of an unchoked
    throat that passes flow (C > 0, Fa > 0), kind 'choked' when it is that of the widest unchoked
    throat (the flow still rises there), 'largest' when the thermal factor turns the flow down
    first, 'coefficient' when the discharge coefficient does (it falls to 0 before Fa)."""
    re = run.reynolds(run.m)
    q = lambda b: run.flow(b, run.dP, run.discharge(b, re))
    top, widest = None, None
    if run.chokes():
        # The critical ratio rises with beta: none is unchoked below the ratio of b -> 0, else
        # the throats up to the widest whose critical ratio is the differential's.
        tau = run.ratio_of(run.dP)
        t0 = run.critical_ratio(1e-9)
        if tau < t0:
            return ('chokes', t0)
        g = lambda b: run.critical_ratio(b) - tau
        if g(1 - 1e-9) > 0:
            widest = top = brentq(g, 1e-9, 1 - 1e-9, xtol=1e-13)
    zero = run.thermal_zero()
    if zero is not None and (top is None or zero < top):
        top = zero
    c_zero = coefficient_zero(run, re)
    if c_zero is not None and (top is None or c_zero < top):
        top = c_zero
    if top is None:
        return None
    peak, largest, at_top = largest_flow(q, top)
    if at_top and top == widest:
        return ('choked', peak, largest)
    coefficient = c_zero is not None and (zero is None or c_zero < zero)
    return ('coefficient' if coefficient else 'largest', peak, largest)


def beta_gain(run, beta, dP, re):
    """How much an answer moves with the throat ratio: the largest of |d ln X / d ln b| for the
    flow, C, Fa and Y at (b, dP), the other inputs held. The sizer takes b for Fa and Y at single
    precision, and b = d / D carries the single-precision unit factors: near b = 1, where 1 - b^4
    is small, that rounding moves the answer by this gain times ~1e-7."""
    def logs(b):
        c_b = run.discharge(b, re)
        return [math.log(abs(run.flow(b, dP, c_b))), math.log(abs(c_b)), math.log(abs(run.thermal_factor(b))),
                math.log(abs(run.expansion(b, dP)))]
    hb = min(1e-7, (1 - beta) / 4) * beta
    gains = [(u - v) / (math.log(beta + hb) - math.log(beta - hb)) for u, v in zip(logs(beta + hb), logs(beta - hb))]
    return max(abs(g) for g in gains)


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

    if analysis in ('dp', 'flow'):
        fa = run.thermal_factor(run.d / run.D)
        if abs(fa) < 1e-5:
            out['border'] = '1'
        if fa <= 0:
            # Fa quoted from the single-precision beta: |d ln Fa / d ln b| tells how far it moves.
            b, h = run.d / run.D, 1e-7 * run.d / run.D
            gain = abs(math.log(abs(run.thermal_factor(b + h) / run.thermal_factor(b - h))) /
                       (math.log(b + h) - math.log(b - h)))
            out.update(outcome='fa', fa=num(fa), beta_gain=num(gain))
            return out

    if analysis == 'throat':
        re = run.reynolds(run.m)
        f = lambda b: run.flow(b, run.dP, run.discharge(b, re)) - run.m
        if run.chokes() and abs(run.ratio_of(run.dP) - run.critical_ratio(1e-9)) < 1e-6:
            out['border'] = '1'
        limit = throat_limit(run)
        if limit and limit[0] == 'chokes':
            out.update(outcome='choked', crit_dp=crit_dp_text(limit[1]))
            return out
        beta = None
        if limit:
            # The throats' flow has a largest value: beyond it the run refuses, below it the
            # answer is the smallest throat that passes the flow (on the rising side).
            kind, peak, largest = limit
            if abs(run.m / largest - 1) < 1e-6:
                out['border'] = '1'
            if run.m > largest:
                out.update(outcome=kind, crit_qm=design_flow_text(largest))
                return out
            if f(1e-9) < 0:
                beta = brentq(f, 1e-9, peak, xtol=1e-15, rtol=1e-15)
        else:
            beta = first_root(f, [1e-6] + BETA_GRID)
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
                    out.update(outcome='choked', crit_qm=design_flow_text(critical),
                               beta_gain=num(beta_gain(run, beta, top, re)))
                    return out
        if top is None:
            # The flow rises without bound: bracket upwards from the incompressible differential.
            if c <= 0:
                # The nozzle's coefficient is negative at the lowest Reynolds numbers: refused with it.
                out.update(outcome='coefficient', c=num(c))
                return out
            if not run.flow(beta, 1.0, c) > 0:
                # The nozzle's coefficient is negative at the lowest Reynolds numbers: no differential.
                out['outcome'] = 'noroot'
                return out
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
                out.update(outcome='choked', crit_dp=crit_dp_text(tc), crit_qm=num(mc / MASS_FLOW[row['mout_u']]),
                           beta_gain=num(beta_gain(run, beta, top, run.reynolds(mc))))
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
    # How much the answer moves with the throat ratio: the largest of |d ln X / d ln b| for the
    # flow, C, Fa and Y at the root (the other inputs held). The sizer takes b for Fa and Y at
    # single precision, and b = d / D carries the single-precision unit factors: near b = 1,
    # where 1 - b^4 is small, that rounding moves the answer by this gain times ~1e-7.
    out['beta_gain'] = num(beta_gain(run, beta, dP, re))
    # The factors take b at single precision, which resolves 1 - b^4 to 2.4e-7: beyond
    # 1 - b^4 = 1e-4 their values carry 0.24 % and more of rounding (where b rounds to 1 they
    # fail), so that the sizer may also refuse such a throat.
    if 1 - beta**4 < 1e-4:
        out['singular'] = '1'
    # What the window shows: the throat, the differential, the flows in their result units.
    if analysis == 'throat':
        out['shown_throat'] = num(beta * run.D / DIAMETER[row['dret_u']])
    else:
        out['shown_throat'] = num(run.d / DIAMETER[row['throat_u']])
    if analysis == 'dp':
        out['shown_dp'] = num(dP / DIFFERENTIAL[row['dpout_u']])
    if analysis == 'flow':
        out['shown_qm'] = num(m / MASS_FLOW[row['mout_u']])
        out['shown_qv'] = num(m / run.rho / VOLUME_FLOW[row['vout_u']])
    # The flow curve's table: mass flow in the design flow's unit, or volumetric in its own; in
    # the unknown flow the curve kind decides, in the result units that the input lists take.
    if analysis == 'flow':
        mass = row['curve'] == 'mass'
        unit = row['mout_u'] if mass else row['vout_u']
    else:
        mass = row['flow_kind'] == 'mass'
        unit = row['flow_u']
    per = MASS_FLOW[unit] if mass else VOLUME_FLOW[unit] * run.rho
    out['curve_unit'] = unit
    out['curve_full'] = num(m / per)
    # Every point of a curve of 10 must have a flow that the curve's passes settle on (the
    # nozzle's coefficient turns negative at the lowest Reynolds numbers, and its passes run away
    # from the root where they expand): else the curve may refuse.
    try:
        for i in range(1, 11):
            point, _ = run.solve_flow(beta, dP * i / 10)
            if abs(point / m - math.sqrt(i / 10)) > 0.2 * math.sqrt(i / 10):
                raise ValueError('another root')  # the curve's passes cannot be held to this one
            if run.element != 'venturi':
                p = lambda q: run.flow(beta, dP * i / 10, run.discharge(beta, run.reynolds(q)))
                if abs(p(point * (1 + 1e-6)) - p(point * (1 - 1e-6))) >= 0.9 * 2e-6 * point:
                    raise ValueError('the passes expand')
            if i == 5:
                half = point
        out['qm_half'] = num(half / (LBM / 3600))
        out['curve_half'] = num(half / per)
    except (ValueError, ZeroDivisionError):
        pass  # no flow at a point of the curve: the curve may refuse
    out.update(beta=num(beta), c=num(c), red=num(re), fa=num(run.thermal_factor(beta)),
               y=num(run.expansion(beta, dP)), throat_in=num(beta * D_in), hw=num(to_hw(dP)),
               qm=num(m / (LBM / 3600)))
    return out


def choose(options):
    return options[rng.randint(len(options))]


def draw(group, element, taps, fluid, ge, ref, te, analysis, special=None, turn=0, units='both', te_sign=None):
    """One run of the group, drawn so that its unknown lands across its whole range. `turn`
    counts the group's runs (the thermal-sign groups take the four signs by turns). `units`: the
    unit-system choice the run is entered under (both, english, si), whose lists its units are
    dealt from; `te_sign`: the sign of (aPE - aP) (T - 70 F) a thermal run is given (neg, pos)."""
    row = {k: '' for k in COLUMNS}
    row.update(group=group, element=element, taps=taps, fluid=fluid, ge=str(ge), ref=ref, te=str(te),
               analysis=analysis, units=units)

    def deal(name, allowed=None):
        if units != 'both':
            allowed = SYSTEM_UNITS[name][units] & (set(allowed) if allowed is not None else set(DECKS[name].names))
        return DECKS[name].deal(allowed)
    # The pipe: 0.5 to 48 in (below 2 in the window warns); flange taps keep off 58.4-58.42 mm.
    while True:
        D_in = log_uniform(1.9, 2.1) if special == 'small' else log_uniform(0.5, 48)
        if special == 'small' and D_in >= 2:
            D_in = D_in - 0.2
        if not (2.29 < D_in < 2.31) and abs(D_in - 2) > 1e-3:
            break
    row['pipe_u'] = deal('pipe_u')
    row['pipe'] = typed(D_in * INCH / DIAMETER[row['pipe_u']])
    row['density_u'] = deal('density_u')
    rho = log_uniform(30, 100) if fluid == 'liquid' else log_uniform(0.005, 20)
    row['density'] = typed(rho * LBM / FOOT**3 / DENSITY[row['density_u']])
    row['viscosity_u'] = deal('viscosity_u')
    row['viscosity'] = '1'
    sign = special == 'sign'
    if te:
        row['temp_u'] = deal('temp_u')
        # The thermal-sign groups: (aPE - aP) (T - 70) negative on turns 0 and 1, positive on 2
        # and 3; T above 70 F on even turns. Temperatures a box takes: never below 0 in its unit.
        hot = not sign or turn % 2 == 0
        low = {'deg. F': 0.0, 'deg. C': 32.0, 'deg. K': -459.67, 'deg. R': -459.67}[row['temp_u']]
        if not sign:
            t_f = rng.uniform(max(low, 0.0), 1200)
        elif hot:
            t_f = rng.uniform(300, 1200)
        else:
            t_f = rng.uniform(max(low, -450.0), 60)
        row['temp'] = typed(from_fahrenheit(t_f, row['temp_u']), 5)
        row['ap_u'], row['ape_u'] = deal('ap_u'), deal('ape_u')
        if sign:
            larger = log_uniform(8e-6, 2e-5)
            smaller = larger * rng.uniform(0.1, 0.7)
            negative = turn % 4 < 2
            pipe_larger = negative == hot  # the flow turns down where s (aP - aPE) > 0
            ap, ape = (larger, smaller) if pipe_larger else (smaller, larger)
        else:
            ap, ape = log_uniform(2e-6, 2e-5), log_uniform(2e-6, 2e-5)
            if te_sign and ((ape - ap) * (t_f - 70) < 0) != (te_sign == 'neg'):
                ap, ape = ape, ap
        row['ape'] = typed(ape / EXPANSION[row['ape_u']], 4)
        row['ap'] = typed(ap / EXPANSION[row['ap_u']], 4)
    if ge:
        row['pressure_u'] = deal('pressure_u')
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
    # Each list's unit is dealt where the analysis reads that list: the design flow and
    # differential where they are inputs, the throat's units and the results' where they show.
    row['flow_kind'] = choose(['mass', 'mass', 'volume']) if analysis != 'flow' else ''
    if analysis != 'flow':
        row['flow_u'] = deal(row['flow_kind'])
    if analysis != 'dp':
        row['dp_u'] = deal('dp_u')
    if analysis == 'throat':
        row['dret_u'] = deal('dret_u')
    else:
        # A throat as wide as the pipe is typed in the pipe's unit, as a person checks that edge.
        row['throat_u'] = row['pipe_u'] if special == 'wide' else deal('throat_u')
    if analysis == 'dp':
        row['dpout_u'] = deal('dpout_u')
    if analysis == 'flow':
        row['mout_u'], row['vout_u'] = deal('mout_u'), deal('vout_u')
        row['curve'] = choose(['mass', 'volume'])
    run = Run(row)  # the pipe, fluid and corrections as typed

    # The differential, by the tap pressure ratio for a corrected gas (upstream: P2/P1 from 0.02,
    # and past P2 = 0 for the unknowns that take a differential; downstream: P/(P + dP) from 0.05);
    # in the thermal-sign groups 1e-5 to 1e-2 of the pressure.
    def differential():
        if run.corrected:
            if sign:
                return run.P * log_uniform(1e-5, 1e-2)
            if run.up:
                low = rng.uniform() < 0.35 and analysis != 'dp'
                tau = rng.uniform(-0.4, 0.6) if low else rng.uniform(0.3, 0.995)
                return run.P * (1 - tau)
            return run.P * (1 / rng.uniform(0.05, 0.995) - 1)
        return log_uniform(0.01, 1000) * PSI

    beta = rng.uniform(0.05, 0.95)
    if special == 'wide':
        beta = choose([1.0, rng.uniform(1.0001, 1.3)])
    elif sign:
        # Throats towards the pipe, where the thermal factor turns: in the unknown throat the
        # design flow of such a throat, which may lie beyond the largest any throat passes.
        beta = rng.uniform(0.6, 0.999) if analysis == 'throat' else 1 - log_uniform(5e-4, 0.1)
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
        row['throat'] = typed(beta * D_in * INCH / DIAMETER[row['throat_u']])
        if analysis == 'flow':
            set_dp(differential())
        else:
            run = Run(row)
            b = min(run.d / run.D, 0.99)
            if run.corrected:
                # A design flow from a twentieth of the critical flow to one and a half times it.
                tc = run.critical_ratio(b) if special != 'kappa one' else 0.5
                top = run.differential_at(max(tc, 0.05)) if (tc > 0 or run.up) else run.P * 5
                if sign:
                    top = min(top, differential())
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
    re = (log_uniform(0.5, 60) if special == 'lowest reynolds' else
          log_uniform(5, 2000) if special == 'low reynolds' else log_uniform(2000, 5e7))
    row['viscosity'] = typed(4 * m / (math.pi * run.D * re) / VISCOSITY[row['viscosity_u']])
    if special == 'lowest reynolds' and analysis == 'throat' and rng.uniform() < 0.5:
        # A design flow about the largest flow of the throats at this Reynolds number (the
        # viscosity follows the flow, so that ReD stays), where the coefficient turns it down.
        limit = throat_limit(Run(row))
        if limit and limit[0] != 'chokes':
            set_flow(rng.uniform(0.5, 1.1) * limit[2])
            row['viscosity'] = typed(4 * Run(row).m / (math.pi * run.D * re) / VISCOSITY[row['viscosity_u']])
    if sign and analysis == 'throat' and rng.uniform() < 0.75:
        # A design flow about the largest flow of the throats, where there is one.
        limit = throat_limit(Run(row))
        if limit and limit[0] != 'chokes':
            set_flow(rng.uniform(0.7, 1.1) * limit[2])
    row.update(answer(row))
    return row


# The axes of the sweep's table of counts (flowmeter_sweep_test.cpp): meter, fluid, thermal
# expansion and the sign of (aPE - aP) (T - 70 F), unknown, unit-system choice.
THERMAL_CLASSES = ['off', 'dA dT >= 0', 'dA dT < 0']
UNIT_CHOICES = ['both', 'english', 'si']


def fluid_class(fluid, ge, ref):
    return 'liquid' if fluid == 'liquid' else 'gas' if str(ge) == '0' else 'gas Y ' + ref


def thermal_class(row):
    if row['te'] != '1':
        return 'off'
    s = ((float(row['ape']) * EXPANSION[row['ape_u']] - float(row['ap']) * EXPANSION[row['ap_u']]) *
         (to_fahrenheit(float(row['temp']), row['temp_u']) - 70))
    return 'dA dT < 0' if s < 0 else 'dA dT >= 0'


def coverage_cell(row):
    return ('%s %s' % (row['element'], row['taps']), fluid_class(row['fluid'], row['ge'], row['ref']),
            thermal_class(row), row['analysis'], row['units'])


def main():
    rows = []

    def add(group, *args, **kwargs):
        turn = sum(1 for r in rows if r['group'] == group)
        row = draw(group, *args, turn=turn, **kwargs)
        row['id'] = '%s #%d' % (group, turn + 1)
        rows.append(row)

    for element, taps in ELEMENTS:
        name = '%s-%s' % (element, taps)
        for fluid, ge, ref in FLUIDS:
            for te in (0, 1):
                for analysis in ANALYSES:
                    group = '%s %s%s%s %s%s' % (name, fluid, '-ge' if ge else '', ('-' + ref) if ge else '',
                                                analysis, ' te' if te else '')
                    for _ in range(12 if ge else 5):
                        add(group, element, taps, fluid, ge, ref, te, analysis)
        # Both signs of the thermal factor's expansion difference, small gas differentials.
        for fluid, ge, ref in (FLUIDS[0], FLUIDS[2], FLUIDS[3]):
            for analysis in ANALYSES:
                group = '%s %s%s%s te-sign %s' % (name, fluid, '-ge' if ge else '', ('-' + ref) if ge else '',
                                                  analysis)
                for _ in range(8):
                    add(group, element, taps, fluid, ge, ref, 1, analysis, 'sign')
        # Edge groups.
        for analysis in ('dp', 'flow'):
            for _ in range(3):
                fluid, ge, ref = FLUIDS[rng.randint(4)]
                add('%s wide %s' % (name, analysis), element, taps, fluid, ge, ref, rng.randint(2), analysis,
                    'wide')
        for analysis in ANALYSES:
            add('%s small %s' % (name, analysis), element, taps, 'liquid', 0, 'up', 0, analysis, 'small')
            for _ in range(2):
                add('%s low reynolds %s' % (name, analysis), element, taps, 'liquid', 0, 'up', rng.randint(2),
                    analysis, 'low reynolds')
            for special in ('kappa one', 'kappa below one'):
                for _ in range(2):
                    ref = choose(['up', 'down'])
                    add('%s %s %s' % (name, special, analysis), element, taps, 'gas', 1, ref, 0, analysis, special)
    # The lowest Reynolds numbers, drawn after every other group.
    for element, taps in ELEMENTS:
        name = '%s-%s' % (element, taps)
        for analysis in ANALYSES:
            for _ in range(8):
                add('%s lowest reynolds %s' % (name, analysis), element, taps, 'liquid', 0, 'up', rng.randint(2),
                    analysis, 'lowest reynolds')
    # The report's two nozzle throats at pipe Reynolds numbers of 35.1 and 1.85.
    for number, (pipe, density, viscosity, flow, dp) in enumerate([
            ('0.517346', '50.7317', '118.348', '340.087', '0.0089602'),
            ('0.979132', '65.3003', '6400.81', '1838.79', '0.0193597')], start=1):
        row = {k: '' for k in COLUMNS}
        row.update(id='nozzle-wall report throat #%d' % number, group='nozzle-wall report throat', element='nozzle',
                   taps='wall', fluid='liquid', ge='0', ref='up', te='0', analysis='throat', pipe=pipe,
                   pipe_u='inches', density=density, density_u='lbm/ft3', viscosity=viscosity,
                   viscosity_u='centipoise', flow=flow, flow_u='lbm/hr', flow_kind='mass', dp=dp, dp_u='psid',
                   dret_u='inches', units='both')
        row.update(answer(row))
        rows.append(row)
    # Every meter, fluid, thermal sign and unknown entered under each unit-system choice of the
    # Options menu but Both (English Units, SI Units), each list's unit dealt from the units that
    # choice lists; drawn after every other group.
    for element, taps in ELEMENTS:
        name = '%s-%s' % (element, taps)
        for units in ('english', 'si'):
            for fluid, ge, ref in FLUIDS:
                for te, te_sign in ((0, None), (1, 'neg'), (1, 'pos')):
                    for analysis in ANALYSES:
                        add('%s units %s' % (name, units), element, taps, fluid, ge, ref, te, analysis,
                            units=units, te_sign=te_sign)
    # A cell of the sweep's table of counts that the draws above leave empty (a thermal sign that a
    # group's few draws missed) gets one run.
    counts = {}
    for r in rows:
        counts[coverage_cell(r)] = counts.get(coverage_cell(r), 0) + 1
    for (element, taps), (fluid, ge, ref), te_class, analysis, units in itertools.product(
            ELEMENTS, FLUIDS, THERMAL_CLASSES, ANALYSES, UNIT_CHOICES):
        cell = ('%s %s' % (element, taps), fluid_class(fluid, ge, ref), te_class, analysis, units)
        te, te_sign = (0, None) if te_class == 'off' else (1, 'neg' if te_class == 'dA dT < 0' else 'pos')
        for _ in range(20):
            if counts.get(cell):
                break
            add('%s-%s filled' % (element, taps), element, taps, fluid, ge, ref, te, analysis, units=units,
                te_sign=te_sign)
            counts[coverage_cell(rows[-1])] = counts.get(coverage_cell(rows[-1]), 0) + 1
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
    for name, deck in DECKS.items():
        column = {'mass': 'flow_u', 'volume': 'flow_u'}.get(name, name)
        drawn = {r[column] for r in rows if column != 'flow_u' or r['flow_kind'] == name}
        missing = set(deck.names) - drawn
        if missing:
            print('%s: never drawn: %s' % (name, ', '.join(sorted(missing))))
    print('%d runs written to %s' % (len(rows), OUT))


if __name__ == '__main__':
    main()
