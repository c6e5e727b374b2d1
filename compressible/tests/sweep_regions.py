#!/usr/bin/python3
"""The regions of the compressible sweep drawn for faults of one kind (sweep_cases.py --space regions,
cases r<n>.<draw>, f<n> and named-<n>), each a region of the sweep's table of counts:

  'exit above inlet'  cooled pipes whose pressure rises along them: air, methane, CO2 and a heavy
                      drawn gas under the four equations of state from a static inlet at 100 psia and
                      700 R at Mach 0.3, 0.5 and 0.7, 2 in x 5 ft, f 0.02, through a U-value of 5
                      transfer units to 530 R (more where the exit stays below the inlet), the flow
                      unknown from a static inlet (the 48 pipes), and in turn the flow unknown from
                      the stagnation state of that inlet, or the flow given to either inlet; and a
                      heat flux taking the same heat out, of every equation of state, unknown and
                      inlet. The exit typed is where the reference's march of the design flow ends.
  'two chokes'        U-value pipes whose length to the choke is not monotone in the inlet pressure,
                      so that two inlets (and more) choke them at their end: the reported
                      three-parameter gas of Pc 5210 psia heated towards 373 F (r2.1) and pipes drawn
                      about it and about the reported constant-Z one (its constants, flow, length and
                      U moved by up to 30 %), 15 draws for each equation of state, unknown, inlet and
                      sign of the heat, kept where a scan of 40 trials finds two roots: found for the
                      flow given, heated, from a static inlet (every equation of state); none for the
                      others, nor for the stagnation and flow-unknown twins of those found
                      (derived_two_choke_rows). The reported constant-Z pipe chokes at no inlet: its
                      cooling keeps every exit above its back pressure (a case of the bug reports).
  'low Mach U-value'  U-value pipes from inlets at Mach 0.013 to 0.022 (the Mach-number march's step
                      share changes there at an increment of 0.001), published gases, every equation
                      of state, unknown, inlet, heated and cooled.
  'steam from 0.1 psia'  the steam library's water from the library's lowest pressure up: steam at
                      0.15 to 10 psia (3 F above saturation to 1000 F), compressed water at 0.3 to 30
                      psia (40 F to 2 F below saturation), exits from 0.12 psia, every heat model
                      (adiabatic, isothermal, heat flux and U-value heating and cooling), both
                      unknowns and inlets; and steam cooled near its saturation by more than its
                      superheat holds, whose every inlet condenses in the pipe ('condenses': no
                      answer, the refusal must say that the steam condenses).
  'no discharge'      given flows of air from a static inlet cooled by a heat flux about the reported
                      pipe (8 lbm/s through 4 in x 200 ft into 14.7 psia, 5 Btu/s-ft2: 1.03 times
                      its cp T), into a back pressure that no inlet pressure reaches: at high inlet
                      pressures the gas is cooled out, at low ones the pipe chokes below the back
                      pressure; ideal and constant Z (under Redlich-Kwong and the three-parameter
                      form the gas condenses first: the editor's cooled-out cases) ('cannot
                      discharge': the refusal must name the cause).
  'condensing gas'    Redlich-Kwong gases (CO2, ethane, propane, ammonia) cooled through a U-value
                      towards an ambient at 0.72-0.9 Tc whose vapour branch ends 0-4 % below the
                      inlet's pressure, about the reported CO2 pipe: both unknowns and inlets, kept
                      where every trial leaves the vapour branch (1 psi above the state) or misses
                      the back pressure by 5 % ('condenses': the refusal must say that the gas
                      condenses); and each one's near miss, its ambient 6-20 F warmer, kept where the
                      answer stays 3 psi inside the branch (it must solve to the reference).
  'at the saturation line'  the steam library's water and steam within 5e-4 of its saturation
                      temperature on either side (from 1.3e-4: the library evaluates no (P, T) state
                      within 1e-4 of its line, which lies some 7e-5 above IF-97's), at 0.15 to 2800
                      psia, every heat model, both unknowns and inlets, the vapour's exits ordinary or
                      at a drawn length, each pipe's reference march clear of the library's band by
                      3e-5 from its inlet to its exit (drawn again where it is not); and steam there
                      cooled past its superheat at every inlet ('condenses').
  'flux-cooled flow'  gases cooled by a heat flux with the flow unknown (cases hf.<cell>.<draw>), each
                      equation of state from a static inlet and from its stagnation state: in turn a
                      published gas, a gas drawn over the span of real gases, a heavy drawn one (MW
                      100-300, cp/cv 1.03-1.3, Tc 40-800 R, acentric factor -0.3 to 0.5) and one about
                      the reported heavy three-parameter gas (its constants moved by up to 30 %), two
                      of each a cell; a static design inlet at 15-500 psia and Mach 0.1-0.7 through
                      0.5-6 in x L/D 10-3000 (or about the reported 2 in x 5 ft from 100 psia at
                      Mach 0.5), the heat flux taking 2-90 % of cp T1 out of the design flow (about
                      the reported 30 %), the exit typed the reference's march of the design flow,
                      kept where that exit is a gas's 3 psi inside its gas states below Mach 0.9,
                      1 % of flow moves it by 0.2 % of the inlet pressure at least, and no other flow
                      from the inlet meets it (a scan of 40 flows up to the inlet's own choke); the
                      reported pipe itself (hf.6.r: MW 244.728, Tc 64.5 R, w -0.067, from 100 psia
                      static at 240.33 F through 2 in x 5 ft, f 0.02, -44.894 Btu/s-ft2 to 101.0364
                      psia). Less flow takes more heat out of each pound, so that the searches' low
                      trials are cooled out of the gas, some of them past where the three-parameter
                      form's density rises with its temperature.
  'below data'        fluids of the built-in database (Air, and Nitrogen's heat flux) cooled below
                      the lowest temperature of their property data (200 K) on the march of their
                      answer, about the reported pipe (10 lbm/s of Air through 4 in x 200 ft cooled
                      by 5 Btu/s-ft2 into 14.7 psia, its exit at 107 R) and a U-value's cooling
                      towards -320 to -250 F, both unknowns and inlets, kept where that march falls
                      below 0.97 of the data's lowest ('below data': the refusal must name the data),
                      and their near misses, kept where it stays above 1.03 of it (they must solve).
  'above data'        their heated twins (Air, and Nitrogen's heat flux) heated above the highest
                      temperature of their data (600 K) on the march of their answer: about the
                      reported pipe's twin (2 lbm/s of Air through 4 in x 200 ft heated by 8
                      Btu/s-ft2, its march at 3,318 R) and a U-value's heating towards 900 to
                      1,300 F, both unknowns and inlets, kept where that march rises past 1.03 of the
                      data's top and below where the cp curve's k reaches 2 (curve_gas_limit)
                      ('above data': the refusal must name the data), and their near misses, kept
                      where it stays below 0.97 of it (they must solve).
  'heated water that boils'  the steam library's compressed water heated by a heat flux, or through a
                      U-value towards an ambient 20 to 250 F above its boiling point, the flow given
                      (cases hb.<cell>.<draw>), in turn about the reported pipe (5 lbm/s from 100 psia
                      static through 2 in x 100 ft, f 0.02, by 0.955 Btu/s-ft2 from 320 F) and drawn
                      over the window's water (15 to 2000 psia, 2 to 60 F below saturation, 0.5 to 6 in,
                      1 to 20 ft/s, L/D 50 to 5000), static and stagnation inlets; with the exit's
                      pressure found (unknown 'exit': the flow given at the exit from the inlet pressure
                      given) and with the exit typed (the inlet's pressure found). Boiling pipes
                      ('boils': the heat takes the water 1.3 to 3 times to its saturated liquid, or the
                      U-value's approach meets its line 0.15 to 0.8 of the way along): of the exit found,
                      the design's march meets the line 2 to 99.9 % of the way along by the heat's doing
                      (0.97 of the flow meets it sooner, 1.03 later or not at all), and the refusal must
                      name the water flashing at the pressure where it does; of the exit typed (0.5 to
                      0.9 of the saturation pressure of the water's temperature at the pipe's end), no
                      inlet pressure brings the flow to it as a liquid (boiling_reference's scan), and
                      the refusal must say that the water flashes. Their near misses (0.3 to 0.8 of the
                      heat, 1.3 to 3 lengths of the approach; an exit typed at 1.15 to 1.6 of that
                      saturation) end 1 F below their line and must solve. The reported pipes
                      themselves (hb.r0 to hb.r3: from 320 F, which boils, 310 and 315 F, which stay
                      liquid, and through a U-value of 500 towards 450 F from 310 F, which boils).
  "near data's top"   the built-in database's seven gases, every equation of state, heated through a
                      U-value towards an ambient 0.1-5 % below the top of their data, both unknowns
                      and inlets, over 0.2 to 10,000 transfer units of the design flow (purges of a
                      given flow among them, whose Mach-number march takes several in each of its
                      segments of L/1600), each exit the reference's march of the design flow; and
                      the reported purges, Air towards 600 F and Hydrogen towards 250 F under each
                      real-gas model. They must solve, their marches within the data (the ambient
                      bounds a U-value's heating).
  'lines near saturation'  the steam library's water and steam as plants run them, 0.1 to 40 F from
                      the saturation line (from the library's band with its margin, the distance
                      log-uniform: half of them within some 2 F), water at 15 to 2500 psia and 1 to 12
                      ft/s, steam at 5 to 2500 psia and 20 to 250 ft/s, 0.5 to 16 in and L/D 100 to
                      20,000, with a line's heat loss or gain (a heat flux of 20 to 600 Btu/hr-ft2, or
                      a U-value of 0.1 to 3 Btu/hr-ft2-R to an ambient 20 to 400 F colder or hotter),
                      the flow unknown, both inlets, three of each cell (cases ol.<cell>.<n>), the exit
                      the march of the design flow ends at, kept where that march stays one phase clear
                      of the library's band and 3 % of flow either side reaches the exit too; one of
                      each inlet whose exit no flow reaches as one phase ('no flow': the exit below
                      the lowest of the one-phase window, every larger flow changing phase before the
                      exit; the refusal must say that the water flashes or the steam condenses); and
                      the reported lines (ol.i<n>), whose searches met a trial flow that changed phase.
and, in the regions of the first sections, the cells their draws left empty (f<n>: a drawn gas
under Redlich-Kwong heated through a U-value with the flow unknown from a static inlet, a
constant-Z drawn gas cooled by a heat flux with the flow unknown from a stagnation inlet, a
three-parameter drawn gas cooled by a heat flux of a given flow from a stagnation inlet, an
editor's constant-Z gas heated by a heat flux with the flow unknown from a static inlet, and the
steam library's water through a U-value and in an isothermal pipe). The cases of the bug reports
follow with their exact inputs (named-18 on).

References as for every case: model_gas_march.py --cases (steam_pipe_march.py for the water);
a case of no answer by no_discharge_reference (below), condensing_gas_reference (below), the steam
reference's condensation scan or a line's scan of its flows (line_no_flow_reference); a flux-cooled
flow by flux_cooled_reference (below); a shipped fluid's by shipped_reference (its own cp quartic, the
gas model's march of the answer within the pipe's length); heated water that boils by
boiling_reference (below).
"""
import math
import random

import numpy

import model_gas_march as mgm
import steam_pipe_march as spm
import sweep_cases as sc
from model_gas_march import F_TO_R, PSF, ModelDomain, SweepPipe
from sweep_cases import GASES, exact, gas_columns, log_uniform, six

HEAVY = ('heavy drawn', (142.3, mgm.R_UNIVERSAL / 142.3 * 1.07 / 0.07, 512.0, 402.0, 0.31,
                         sc.constant_viscosity(6.1e-6)))
EOS = sc.EOS


def base_row(gas, eos, heat, unknown, region, group=None):
    row = dict(gas, eos=eos, heat=heat, unknown=unknown, region=region, z='1', heat_value='0', ambient_F='0',
               density='moderate', friction_kind='f', friction='0.02', increment='0.01', flow_lbm_s='1',
               inlet_psia='0', exit_class='at length')
    row['group'] = group or '%s|%s|%s|%s' % (region, eos, heat, unknown)
    return row


# ---- exits above the inlet -----------------------------------------------------------------------
def rising_exit_rows():
    """The cooled pipes whose pressure rises to their exit (the module's header)."""
    gases = [gas_columns(n, GASES[n]) for n in ('air', 'methane', 'CO2')] + [gas_columns(*HEAVY)]
    rows, n = [], 0
    for g, gas in enumerate(gases):
        for e, eos in enumerate(EOS):
            for k, mach in enumerate((0.3, 0.5, 0.7)):
                variants = [('flow', 'static'), [('flow', 'stagnation'), ('pressure drop', 'static'),
                                                 ('pressure drop', 'stagnation')][(g + e + k) % 3]]
                for unknown, inlet in variants:
                    row = rising_pipe(gas, eos, mach, unknown, inlet, 'U-value')
                    if row is not None:
                        row['id'] = 'r1.%d' % n
                        rows.append(row)
                    n += 1
    # A heat flux taking out what the U-value does: every equation of state, unknown and inlet (where
    # the first gas and Mach number of a cell give no rising exit, or cool the gas out, the others in
    # turn, so that no cell of the table is left empty).
    for e, eos in enumerate(EOS):
        for v, (unknown, inlet) in enumerate((('flow', 'static'), ('flow', 'stagnation'), ('pressure drop', 'static'),
                                              ('pressure drop', 'stagnation'))):
            row = None
            for t in range(12):
                row = rising_pipe(gases[(e + v + t) % 4], eos, (0.3, 0.5, 0.7)[(e + 2 * v + t // 4) % 3], unknown, inlet,
                                  'heat flux')
                if row is not None:
                    break
            if row is not None:
                row['id'] = 'r1.%d' % n
                rows.append(row)
            n += 1
    return rows


def rising_pipe(gas, eos, mach, unknown, inlet, heat):
    """One pipe of the family: the static design inlet at 100 psia and 700 R at the Mach number
    given, cooled to 530 R through 5 transfer units (up to 20 where its exit stays below its inlet),
    or by the heat flux that takes out the same heat; the row of the unknown and inlet given."""
    t1, p1 = 700.0, 100.0
    row = base_row(gas, eos, heat, unknown, 'exit above inlet')
    row.update(z='0.9' if eos == 'constant Z' else '1', inlet=inlet, temperature_F=six(t1 - F_TO_R),
               diameter_in='2', length_ft='5', ambient_F=six(530.0 - F_TO_R), exit_class='rising')
    design = dict(row, unknown='pressure drop', inlet='static', exit_psia='1', hint='1', heat='U-value')
    pipe = SweepPipe(design)
    gasm = pipe.gas
    flow = float(six(mach * gasm.sound(p1 * PSF, t1) * gasm.rho(p1 * PSF, t1) * pipe.area))
    design['flow_lbm_s'] = six(flow)
    cp = float(row['cp'])
    for ntu in (5.0, 8.0, 12.0, 20.0):
        design['heat_value'] = six(ntu * 3600 * flow * cp / (math.pi * pipe.d * pipe.length))
        try:
            end = SweepPipe(design).march(p1 * PSF)
        except (ArithmeticError, ValueError, RuntimeError):
            return None
        if end['kind'] == 'length' and end['P'] > p1 * PSF * 1.002:
            break
    else:
        return None
    if heat == 'heat flux':
        h0 = lambda t, v: gasm.h(t) + v * v / (2 * mgm.GCJ)
        v1 = flow / (gasm.rho(p1 * PSF, t1) * pipe.area)
        taken = h0(end['T'], end['V']) - h0(t1, v1)
        row['heat_value'] = six(taken * flow / (math.pi * pipe.d * pipe.length))
        row['ambient_F'] = '0'
    else:
        row['heat_value'] = design['heat_value']
    # The row's own inlet: the design's static state, or its stagnation state by the solver's k
    # relations; its exit the reference's march of the design flow from it.
    if inlet == 'stagnation':
        k = gasm.k(p1 * PSF, t1)
        lift = 1 + (k - 1) / 2 * mach * mach
        t0, p0 = t1 * lift, p1 * lift ** (k / (k - 1))
        row['temperature_F'] = six(t0 - F_TO_R)
        given = p0
    else:
        given = p1
    if unknown == 'flow':
        row.update(inlet_psia=six(given), flow_lbm_s='1', hint=six(flow))
        trial = flow
    else:
        row.update(flow_lbm_s=six(flow), hint=six(p1))
        trial = p1 * PSF
    row['exit_psia'] = '1'
    try:
        pipe = SweepPipe(row)
        end = pipe.march(trial)
        start = pipe.inlet(trial)
    except (ArithmeticError, ValueError, RuntimeError):
        return None
    if end['kind'] != 'length' or not end['P'] > start[0] * 1.001:
        return None
    row['exit_psia'] = six(end['P'] / PSF)
    return row


# ---- U-value pipes from a low inlet Mach number --------------------------------------------------
class RegionSpace:
    """The draw of construct (sweep_cases.py) for a region of published gases: the window's inlets,
    the inlet kind and the heat's sign given, inlet Mach numbers between lowest_mach and highest_mach,
    a U-value of 0.01 to 3 transfer units to an ambient 2 to 20 % of T away."""
    z_range = (0.75, 1.05)
    falling_mach = 0.5

    def __init__(self, sign, inlet_kind, lowest_mach, highest_mach, gas_name):
        self.sign, self.inlet_kind = sign, inlet_kind
        self.lowest_mach, self.highest_mach = lowest_mach, highest_mach
        self.gas_name = gas_name

    def gas(self, rng):
        return gas_columns(self.gas_name, GASES[self.gas_name])

    @staticmethod
    def inlet(rng, density, tc, pc):
        if density == 'moderate':
            t = rng.uniform(max(1.5 * tc, F_TO_R - 150), min(max(1.6 * tc, F_TO_R + 600), 2300.0))
            return t, log_uniform(rng, 3.0, max(0.3 * pc, 100.0))
        return rng.uniform(1.05, 1.5) * tc, rng.uniform(0.3, 1.2) * pc

    def heat(self, rng, row, kind, exit_class, t_r):
        row['ambient_F'] = six(t_r * (1 + self.sign * rng.uniform(0.02, sc.HEAT_SHARE)) - F_TO_R)
        return kind, log_uniform(rng, *sc.NTU_RANGE)

    @staticmethod
    def heat_bound(exit_class):
        return sc.HEAT_SHARE


def low_mach_rows(seed):
    rng = random.Random('low Mach/%s' % seed)
    names = list(GASES)
    rows, n = [], 0
    for eos in EOS:
        for unknown in ('flow', 'pressure drop'):
            for inlet in ('static', 'stagnation'):
                for sign in (1, -1):
                    for exit_class in ('ordinary', 'at length'):
                        for _ in range(30):
                            space = RegionSpace(sign, inlet, 0.013, 0.022, rng.choice(names))
                            base = base_row({}, eos, 'U-value', unknown, 'low Mach U-value')
                            base.pop('gas', None)
                            row = sc.construct(rng, dict(base, gas=space.gas_name), exit_class, space)
                            if row is not None:
                                row.update(region='low Mach U-value', id='r3.%d' % n)
                                rows.append(row)
                                break
                        n += 1
    return rows


# ---- the cells the first sections left empty -----------------------------------------------------
def fill_rows(seed):
    """The cells no draw of the first sections fell into, each drawn by construct until a draw of its
    inlet and the heat's sign comes (a drawn gas twice, an editor's gas twice, each cell)."""
    rng = random.Random('fill/%s' % seed)
    cells = [('drawn', 'Redlich-Kwong', 'U-value', 'flow', 'static', 1),
             ('drawn', 'constant Z', 'heat flux', 'flow', 'stagnation', -1),
             ('drawn', 'three-parameter', 'heat flux', 'pressure drop', 'stagnation', -1),
             ('editor', 'constant Z', 'heat flux', 'flow', 'static', 1)]
    rows, n = [], 0
    for gas, eos, heat, unknown, inlet, sign in cells:
        for exit_class in ('ordinary', 'at length'):
            for _ in range(400):
                base = dict(gas=gas, eos=eos, heat=heat, unknown=unknown, group='%s|%s|%s|%s' % (gas, eos, heat, unknown))
                space = sc.EditorSpace(sign) if gas == 'editor' else None
                row = sc.construct(rng, base, exit_class, space)
                if row is None or row['inlet'] != inlet:
                    continue
                value = float(row['heat_value'])
                heats = value > 0 if heat == 'heat flux' else float(row['ambient_F']) > float(row['temperature_F'])
                if heats != (sign > 0):
                    continue
                row.update(region=gas, id='f%d' % n)
                rows.append(row)
                break
            n += 1
    return rows


# ---- steam from 0.1 psia up ----------------------------------------------------------------------
def low_steam_inlet(rng, phase):
    """(T deg R, P psia) of steam at 0.15 to 10 psia, 3 F above saturation up to 1000 F (half within
    40 F of it), or compressed water at 0.3 to 30 psia, 40 F up to 2 F below saturation."""
    from iapws import iapws97
    for _ in range(100):
        if phase == 'liquid':
            p = log_uniform(rng, 0.3, 30.0)
            t_sat = iapws97._TSat_P(p * spm.MPA_PER_PSF * PSF) * 1.8
            hi = t_sat - 2
            if hi < 40 + F_TO_R + 1:
                continue
            t = rng.uniform(40 + F_TO_R, hi)
        else:
            p = log_uniform(rng, 0.15, 10.0)
            t_sat = iapws97._TSat_P(p * spm.MPA_PER_PSF * PSF) * 1.8
            lo = t_sat + 3
            t = rng.uniform(lo, lo + 40) if rng.random() < 0.5 else rng.uniform(lo, 1000 + F_TO_R)
        if iapws97._Bound_TP(t / 1.8, p * spm.MPA_PER_PSF * PSF) == (1 if phase == 'liquid' else 2):
            return t, p
    raise ValueError('no %s inlet drawn' % phase)


STEAM_REGION_HEATS = (('adiabatic', 1), ('isothermal', 1), ('heat flux', 1), ('heat flux', -1), ('U-value', 1),
                      ('U-value', -1))


def steam_rows(seed, region, inlet_of, lowest_exit, heats=STEAM_REGION_HEATS, prefix='r4', lowest_drop=sc.LOWEST_DROP,
               accept=None, exit_classes=sc.EXIT_CLASSES):
    """A case of each phase, heat, unknown and inlet of the steam library's water (construct_steam):
    a vapour's exit class in turn (of exit_classes), a liquid's of a drawn length."""
    rng = random.Random('%s/%s' % (region, seed))
    rows, n = [], 0
    for phase in sc.STEAM_PHASES:
        for heat, sign in heats:
            for unknown in ('flow', 'pressure drop'):
                for inlet in ('static', 'stagnation'):
                    exit_class = 'at length' if phase == 'liquid' else exit_classes[n % len(exit_classes)]
                    base = dict(gas=sc.STEAM, density=phase, heat=heat, unknown=unknown, inlet=inlet,
                                group='%s %s|%s|%s' % (region, phase, heat, unknown))
                    for _ in range(25):
                        row = sc.construct_steam(rng, base, exit_class, sign, inlet_of=inlet_of,
                                                 lowest_exit=lowest_exit, lowest_drop=lowest_drop, accept=accept)
                        if row is not None:
                            row.update(region=region, id='%s.%d' % (prefix, n))
                            rows.append(row)
                            break
                    n += 1
    return rows


def condensing_steam_rows(seed, count=6, inlet_of=None, region='steam from 0.1 psia', prefix='r4.c'):
    """Steam 3 to 40 F above saturation at 5 to 300 psia (or of inlet_of), cooled by a heat flux that
    takes out 2 to 4 times the heat between its state and saturated vapour at its pressure: it
    condenses in the pipe at every inlet pressure (the reference scans them). The flow given; static
    and stagnation inlets."""
    from iapws import iapws97
    rng = random.Random('condenses/%s' % seed if inlet_of is None else '%s condenses/%s' % (region, seed))
    rows, n = [], 0
    while len(rows) < count and n < 20 * count:
        n += 1
        if inlet_of is None:
            p = log_uniform(rng, 5.0, 300.0)
            t_sat = iapws97._TSat_P(p * spm.MPA_PER_PSF * PSF) * 1.8
            t = t_sat + rng.uniform(3.0, 40.0)
        else:
            t, p = inlet_of(rng, 'vapour')
            t_sat = iapws97._TSat_P(p * spm.MPA_PER_PSF * PSF) * 1.8
        gas = spm.SteamGas('vapour')
        d = log_uniform(rng, 1.0, 6.0)
        area = math.pi / 4 * (d / 12) ** 2
        try:
            rho, w = gas.rho(p * PSF, t), gas.sound(p * PSF, t)
            superheat = gas.h(p * PSF, t) - gas.h(p * PSF, t_sat + 0.05)
        except (ArithmeticError, ValueError, mgm.ModelDomain):
            continue
        flow = rho * rng.uniform(0.05, 0.3) * w * area
        length = (d / 12) * log_uniform(rng, 100.0, 3000.0)
        q = -rng.uniform(2.0, 4.0) * superheat * flow / (math.pi * d / 12 * length)
        inlet = ('static', 'stagnation')[len(rows) % 2]
        row = dict(gas=sc.STEAM, mw='0', tc='0', pc='0', omega='0', mu0='0', mu1='0', eos=sc.STEAM, z='1',
                   density='vapour', heat='heat flux', heat_value=six(q), ambient_F='0', unknown='pressure drop',
                   inlet=inlet, friction_kind='f', friction=six(rng.uniform(0.012, 0.03)), exit_class='condenses',
                   flow_lbm_s=six(flow), inlet_psia='0', temperature_F=six(t - F_TO_R), diameter_in=six(d),
                   length_ft=six(length), exit_psia=six(rng.uniform(0.3, 0.8) * p), increment='0.01',
                   hint=six(p), cp=six(gas.cp(t, p * PSF)), region=region,
                   group='%s vapour|condenses|pressure drop' % region)
        row['id'] = '%s%d' % (prefix, len(rows))
        rows.append(row)
    return rows


# ---- water and steam at their saturation line -----------------------------------------------------
# The steam library's saturation line is that of its equation (Haar, Gallagher and Kell, 1984) on
# the IPTS-68 temperature scale: 0.047 R above IF-97's (ITS-90) at 14.696 psia, 0.05 to 0.1 R above
# it up to the critical point, some 7e-5 of the temperature, as wide as the band of 1e-4 of its
# saturation temperature about the line where the library evaluates no (P, T) state. The region's
# temperatures are drawn from the line so estimated: IF-97's saturation temperature taken to
# IPTS-68 by the scales' difference, t90 - t68 = sum b_i (t90 / 630 C)^i (R. L. Rusby, "The
# conversion of thermal reference values to the ITS-90", J. Chem. Thermodynamics 23 (1991)
# 1153-1161, for -200 to 630 C), which meets the library's line within 2e-5 of its temperature over
# 0.1 to 3150 psia (1.7e-5 at 300 psia, the widest).
ITS_68_TERMS = (-0.148759, -0.267408, 1.080760, 1.269056, -4.089591, -1.871251, 7.438081, -3.536296)
LIBRARY_BAND = 1.0001e-4     # of the saturation temperature, either side: no (P, T) state within
LINE_MARGIN = 3e-5           # beyond the band, for the estimate's 2e-5 and the drop's own error
NEAR_LINE = 5e-4             # the farthest a drawn inlet lies from the line


def library_saturation_r(p_psia):
    """The steam library's saturation temperature (deg R) at p_psia, estimated (above)."""
    from iapws import iapws97
    t90 = iapws97._TSat_P(p_psia * spm.MPA_PER_PSF * PSF)
    x = (t90 - 273.15) / 630.0
    return 1.8 * (t90 - sum(b * x ** (i + 1) for i, b in enumerate(ITS_68_TERMS)))


def line_distance(p_lbf_ft2, t):
    """T / Tsat - 1 on the library's line (estimated): > 0 the vapour's side."""
    return t / library_saturation_r(p_lbf_ft2 / PSF) - 1


def near_line_inlet(rng, phase):
    """(T deg R, P psia) of steam or water within 5e-4 of the library's saturation temperature, from
    the band's edge (with its margin) out, at 0.15 to 2800 psia (half of them within 2e-4); IF-97's
    phase there too (its line lies some 7e-5 below the library's)."""
    from iapws import iapws97
    side = 1 if phase == 'vapour' else -1
    for _ in range(100):
        p = log_uniform(rng, 0.15, 2800.0)
        near = LIBRARY_BAND + LINE_MARGIN
        away = rng.uniform(near, 2e-4) if rng.random() < 0.5 else rng.uniform(near, NEAR_LINE)
        t = library_saturation_r(p) * (1 + side * away)
        if iapws97._Bound_TP(t / 1.8, p * spm.MPA_PER_PSF * PSF) == (1 if phase == 'liquid' else 2):
            return t, p
    raise ValueError('no %s inlet drawn' % phase)


def clear_of_the_band(pipe, trial, end, points=16):
    """Whether the pipe's march of the trial keeps clear of the library's band (its margin besides)
    on its phase's side from its inlet to its end: the states at 16 points along it. A state within
    the band the library does not evaluate, and the solver refuses it as the water at its line: a
    verdict the reference cannot tell from its own line 7e-5 away, so such a draw is drawn again."""
    side = 1 if pipe.gas.phase == 'vapour' else -1
    p1, t1, _ = pipe.inlet(trial)
    states = [(p1, t1)]
    for k in range(1, points + 1):
        r = pipe.march(trial, length=end['x'] * k / points)
        states.append((r['P'], r['T']))
    return all(side * line_distance(p, t) >= LIBRARY_BAND + LINE_MARGIN for p, t in states)


def at_the_line_rows(seed):
    """The region 'at the saturation line' (the module's header): a case of each phase, heat model,
    unknown and inlet; the flow sought from a drop of 1e-3 of the inlet pressure and more (a liquid
    within 5e-4 of its line has little more above its saturation pressure); the vapour's exits
    ordinary or at a drawn length (steam this near its line that expands to its choke condenses)."""
    rows = steam_rows(seed, 'at the saturation line', near_line_inlet, 0.12, prefix='r9', lowest_drop=1e-3,
                      accept=clear_of_the_band, exit_classes=('ordinary', 'at length'))
    return rows + condensing_steam_rows(seed, count=4, inlet_of=near_line_inlet, region='at the saturation line',
                                        prefix='r9.c')


# ---- water and steam lines near their saturation line ---------------------------------------------
# Lines of the steam library's water and steam as plants run them: 0.1 to 40 F from the saturation
# line (from the library's band with its margin; the distance log-uniform, half of them within some
# 2 F), water at 15 to 2500 psia and 1 to 12 ft/s, steam at 5 to 2500 psia and 20 to 250 ft/s,
# 0.5 to 16 in and L/D 100 to 20,000, a friction factor of 0.012 to 0.03, with a bare or traced
# line's heat loss or gain: a heat flux of 20 to 600 Btu/hr-ft2 of either sign, or a U-value of 0.1
# to 3 Btu/hr-ft2-R to an ambient 20 to 400 F colder or hotter (35 to 1400 F). The flow unknown,
# both inlets. A trial flow far from the answer changes phase: too much flow expands the water to
# its line or loses more pressure than its heat gives back, too little is heated or cooled to it.
LINES = 'lines near saturation'
LINE_HEATS = (('heat flux', -1), ('heat flux', 1), ('U-value', -1), ('U-value', 1))
LINE_FLUX = (20.0, 600.0)                               # Btu/hr-ft2
LINE_U = (0.1, 3.0)                                     # Btu/hr-ft2-R
LINE_SPEED = {'liquid': (1.0, 12.0), 'vapour': (20.0, 250.0)}   # ft/s at the inlet
LINE_FARTHEST = 40.0                                    # F from the line
# The share of the design flow either side that must reach the exit as one phase too: the library's
# line lies some 7e-5 of its temperature above IF-97's, which moves the edge of a line's one-phase
# window of flows by a per cent or two (steam 15.5 F superheated at 314 psia cooled by 200
# Btu/hr-ft2, its design flow 0.5 % above IF-97's edge and 1.2 % below the library's, condensed at its
# exit in the library's).
LINE_FLOW_MARGIN = 0.03


def line_inlet(rng, phase):
    """(T deg R, P psia) of water or steam 0.1 to 40 F from the library's saturation line (LINES)."""
    from iapws import iapws97
    side = 1 if phase == 'vapour' else -1
    for _ in range(100):
        p = log_uniform(rng, 15.0 if phase == 'liquid' else 5.0, 2500.0)
        t_sat = library_saturation_r(p)
        nearest = max((LIBRARY_BAND + LINE_MARGIN) * t_sat, 0.1)
        t = t_sat + side * log_uniform(rng, nearest, LINE_FARTHEST)
        if iapws97._Bound_TP(t / 1.8, p * spm.MPA_PER_PSF * PSF) == (1 if phase == 'liquid' else 2):
            return t, p
    raise ValueError('no %s inlet drawn' % phase)


def line_base(phase, heat, sign, inlet, n):
    return dict(gas=sc.STEAM, mw='0', tc='0', pc='0', omega='0', mu0='0', mu1='0', eos=sc.STEAM, z='1',
                density=phase, heat=heat, unknown='flow', inlet=inlet, friction_kind='f', exit_class='at length',
                increment='0.01', region=LINES, flow_lbm_s='1', id='ol.%s' % n,
                group='%s %s|%s %s|flow' % (LINES, phase, heat, '+' if sign > 0 else '-'))


# The reported lines (cases ol.i<n>): water 0.8 F below its saturation cooled by a heat flux and
# through a U-value, steam 22 to 33 F superheated losing heat, and steam 5 F superheated heated at
# 1,685 psia. Where the report gives no friction factor, one of a commercial pipe of that size.
# (phase, heat, value, ambient F, inlet psia, T F, D in, L ft, f, exit psia, the design flow lbm/s)
LINE_REPORTS = (
    ('liquid', 'heat flux', -0.056538, 0, 218.228, 388.457, 2.17, 800.2, 0.02705, 206.9465, 5.5883),
    ('liquid', 'U-value', 0.40364, 384.15, 843.59, 523.56, 1.2, 1519, 0.018, 825.7703, 1.33342),
    ('vapour', 'heat flux', -0.04167, 0, 211.361, 407.77, 4.0317, 2184.9, 0.01765, 113.548, 4.64463),
    ('vapour', 'heat flux', -397 / 3600, 0, 541.98, 508.7, 7.981, 4544, 0.015, 385.42, 40.3),
    ('vapour', 'heat flux', -207 / 3600, 0, 404.22, 464.3, 1.61, 583, 0.022, 332.27, 1.039),
    ('vapour', 'U-value', 0.52, 93, 490.26, 487.6, 7.981, 4536, 0.015, 353.06, 36.2568),
    ('vapour', 'U-value', 0.5, 900, 1685, 617, 4.026, 1500, 0.016, 1550, 23.06),
)


def line_report_rows():
    rows = []
    for n, (phase, heat, value, ambient, p, t, d, length, f, p2, flow) in enumerate(LINE_REPORTS):
        sign = 1 if (value > 0 if heat == 'heat flux' else ambient > t) else -1
        row = line_base(phase, heat, sign, 'static', 'i%d' % n)
        row.update(heat_value=exact(value), ambient_F=exact(ambient), inlet_psia=exact(p), temperature_F=exact(t),
                   diameter_in=exact(d), length_ft=exact(length), friction=exact(f), exit_psia=exact(p2),
                   hint=six(flow), cp=six(spm.SteamGas(phase).cp(t + F_TO_R, p * PSF)))
        rows.append(row)
    return rows


def line_pipe(rng, phase, heat, sign, inlet, n):
    """A line of LINES drawn with its design flow: (row, pipe, flow, end) of its march, or None where
    that march leaves the phase or comes within the library's band of the line."""
    row = line_base(phase, heat, sign, inlet, n)
    t, p = line_inlet(rng, phase)
    d = log_uniform(rng, 0.5, 16.0)
    row.update(temperature_F=six(t - F_TO_R), inlet_psia=six(p), diameter_in=six(d),
               friction=six(rng.uniform(0.012, 0.03)), heat_value='0', ambient_F='0')
    gas = spm.SteamGas(phase)
    row['cp'] = six(gas.cp(t, p * PSF))
    if heat == 'heat flux':
        row['heat_value'] = six(sign * log_uniform(rng, *LINE_FLUX) / 3600)
    else:
        ambient = min(max(t - F_TO_R + sign * rng.uniform(20.0, 400.0), 35.0), 1400.0)
        if sign * (ambient + F_TO_R - t) < 10:
            return None
        row.update(heat_value=six(log_uniform(rng, *LINE_U)), ambient_F=six(ambient))
    area = math.pi / 4 * (float(row['diameter_in']) / 12) ** 2
    flow = float(six(gas.rho(p * PSF, t) * log_uniform(rng, *LINE_SPEED[phase]) * area))
    row['length_ft'] = six(float(row['diameter_in']) / 12 * log_uniform(rng, 100.0, 2e4))
    row['exit_psia'], row['hint'] = '1', six(flow)
    try:
        pipe = spm.SteamPipe(row)
        end = pipe.march(flow)
    except (ArithmeticError, RuntimeError, ValueError, ModelDomain):
        return None
    return row, pipe, flow, end


LINE_CELLS = [(phase, heat, sign) for phase in sc.STEAM_PHASES for heat, sign in LINE_HEATS]


def line_rows(seed, cell, per_inlet=3, tries=60):
    """The region LINES, cell of LINE_CELLS (a phase, and a heat flux or a U-value, a loss or a
    gain; cases ol.<cell>.<n>): per_inlet lines from each inlet, the exit typed where the march of
    the design flow ends, kept where that march reaches the exit as one phase clear of the library's
    band (clear_of_the_band), drops at least 1e-3 of the inlet's pressure, and 3 % of flow either
    side reaches it too (LINE_FLOW_MARGIN); and a line from each inlet whose exit no flow reaches as
    one phase (line_no_flow_row)."""
    phase, heat, sign = LINE_CELLS[cell]
    rng = random.Random('%s/%s/%d' % (LINES, seed, cell))
    rows = []
    for inlet in ('static', 'stagnation'):
        for _ in range(per_inlet):
            for _ in range(tries):
                drawn = line_pipe(rng, phase, heat, sign, inlet, '%d.%d' % (cell, len(rows)))
                if drawn is None:
                    continue
                row, pipe, flow, end = drawn
                try:
                    p1 = pipe.inlet(flow)[0]
                    if end['kind'] != 'length' or not 1e-3 <= 1 - end['P'] / p1 <= 0.6:
                        continue
                    if any(pipe.march(flow * k)['kind'] != 'length' for k in (1 - LINE_FLOW_MARGIN, 1 + LINE_FLOW_MARGIN)):
                        continue
                    if not clear_of_the_band(pipe, flow, end):
                        continue
                except (ArithmeticError, RuntimeError, ValueError, ModelDomain):
                    continue
                row['exit_psia'] = six(end['P'] / PSF)
                rows.append(row)
                break
    for inlet in ('static', 'stagnation'):
        row = line_no_flow_row(rng, phase, heat, sign, inlet, '%d.%d' % (cell, len(rows)), tries)
        if row is not None:
            rows.append(row)
    return (line_report_rows() if cell == 0 else []) + rows


def line_window(pipe, hint, points=48):
    """The flows of the pipe's one-phase window about hint (flows whose march reaches the exit as one
    phase, bounded above by flows that change phase or choke first), scanned from hint/50 to the
    inlet's highest trial: [(flow, kind, exit psia)] of the scan."""
    top = pipe.highest_trial()
    scan = []
    for m in numpy.geomspace(hint / 50, top * 0.999, points):
        try:
            r = pipe.march(m)
            scan.append((m, r['kind'], r['P'] / PSF))
        except (ArithmeticError, RuntimeError, ValueError, ModelDomain):
            scan.append((m, 'none', 0.0))
    return scan


def window_top(pipe, lo, hi):
    """Between a flow whose march reaches the exit (lo) and a larger one that changes phase first
    (hi): the edge, to 1e-7, and the exit (psia) of the largest flow below it that reaches it."""
    exit_lo = pipe.march(lo)['P'] / PSF
    while hi - lo > 1e-7 * hi:
        mid = 0.5 * (lo + hi)
        try:
            r = pipe.march(mid)
            kind = r['kind']
        except (ArithmeticError, RuntimeError, ValueError, ModelDomain):
            kind = 'none'
        if kind == 'length':
            lo, exit_lo = mid, r['P'] / PSF
        else:
            hi = mid
    return lo, exit_lo


def line_no_flow_row(rng, phase, heat, sign, inlet, n, tries):
    """A line of LINES whose exit no flow reaches as one phase: drawn as the others, the exit typed
    0.5 to 0.9 of the lowest exit of its one-phase window, kept where every larger flow of the scan
    changes phase before the exit (none chokes there: a flow choked at the exit would be its answer)
    and the window's last flow leaves the exit below Mach 0.9 (steam whose flows past the window
    condense at their sonic point, IF-97's just before it, the library's just after: choked at the
    window's edge in the one, condensed in the other) ('no flow': the refusal must say that the
    water flashes or the steam condenses)."""
    for _ in range(tries):
        drawn = line_pipe(rng, phase, heat, sign, inlet, n)
        if drawn is None:
            continue
        row, pipe, flow, end = drawn
        if end['kind'] != 'length':
            continue
        try:
            scan = line_window(pipe, flow)
        except (ArithmeticError, RuntimeError, ValueError, ModelDomain):
            continue
        edges = [k for k in range(len(scan) - 1) if scan[k][1] == 'length' and scan[k + 1][1] != 'length']
        if len(edges) != 1 or scan[edges[0] + 1][1] != 'phase':
            continue
        k = edges[0]
        if any(kind == 'length' or kind == 'sonic' for _, kind, _ in scan[k + 1:]):
            continue
        try:
            edge, lowest = window_top(pipe, scan[k][0], scan[k + 1][0])
            if pipe.march(edge)['M'] > 0.9:
                continue
        except (ArithmeticError, RuntimeError, ValueError, ModelDomain):
            continue
        exit_psia = float(six(rng.uniform(0.5, 0.9) * lowest))
        if exit_psia < 0.12:
            continue
        row.update(exit_psia=six(exit_psia), exit_class='no flow', hint=six(scan[k][0]))
        return row
    return None


def line_no_flow_reference(row, points=96):
    """A line of LINES whose exit no flow reaches as one phase ('no flow'): a scan of flows from the
    hint's 1/50 to the inlet's highest trial, every one arriving above the exit or changing phase
    before it, the window's lowest exit (its edge to 1e-7) above the exit. value: that exit over the
    typed exit. Raises where a flow reaches the exit or chokes."""
    pipe = spm.SteamPipe(row)
    p2 = pipe.p2 / PSF
    scan = line_window(pipe, float(row['hint']), points)
    for m, kind, exit_psia in scan:
        if kind == 'sonic' or (kind == 'length' and exit_psia <= p2):
            raise ValueError('the flow %.6g lbm/s %s at %.6g psia' % (m, kind, exit_psia))
    lowest = min(e for _, kind, e in scan if kind == 'length')
    for k in range(len(scan) - 1):
        if scan[k][1] == 'length' and scan[k + 1][1] != 'length':
            lowest = min(lowest, window_top(pipe, scan[k][0], scan[k + 1][0])[1])
    if not lowest > p2:
        raise ValueError('the window reaches %.6g psia' % lowest)
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=lowest / p2, inlet_psia=0.0)
    return out


def line_reference(row):
    """The reference of a line of LINES: its one-phase answer as the steam library's water's
    (steam_pipe_march.steam_reference; a vapour's sought from the design flow, as near the line),
    or that no flow reaches its exit (line_no_flow_reference)."""
    if row['exit_class'] == 'no flow':
        return line_no_flow_reference(row)
    return spm.steam_reference(row)


# ---- cooled flows that cannot discharge ----------------------------------------------------------
def no_discharge_rows(seed, per_eos=2):
    """Given flows from a static inlet cooled by a heat flux about the reported pipe (8 lbm/s of air at
    70 F through 4 in x 200 ft into 14.7 psia, cooled by 5 Btu/s-ft2: 1.03 times its cp T), every
    equation of state: the flow, the heat flux, the length and the back pressure each moved by up to
    15 %, kept where no inlet pressure reaches the back pressure (no_discharge_scan, its best exit
    below 0.9 of it); ideal and constant Z (a real gas condenses first)."""
    rng = random.Random('no discharge/%s' % seed)
    rows, n = [], 0
    g = gas_columns('air', GASES['air'])
    move = lambda x: x * math.exp(rng.uniform(-0.15, 0.15))
    # Under Redlich-Kwong and the three-parameter form a gas cooled so far condenses in the pipe at
    # every inlet pressure first: the editor's region's cooled-out cases.
    for eos in ('ideal', 'constant Z'):
        kept, tries = 0, 0
        while kept < per_eos and tries < 12:
            tries += 1
            row = base_row(g, eos, 'heat flux', 'pressure drop', 'no discharge',
                           group='no discharge|%s|heat flux|pressure drop' % eos)
            row.update(inlet='static', z=six(rng.uniform(0.85, 1.0)) if eos == 'constant Z' else '1',
                       temperature_F='70', diameter_in='4', exit_psia=six(move(14.7)), length_ft=six(move(200.0)),
                       friction_kind='f', friction=six(rng.uniform(0.012, 0.02)), exit_class='cannot discharge',
                       flow_lbm_s=six(move(8.0)), heat_value=six(-move(5.0)), hint='1')
            try:
                best = no_discharge_scan(row, points=40)
            except (ArithmeticError, ValueError, RuntimeError):
                continue
            if best is None or not best < 0.9:
                continue
            row['id'] = 'r5.%d' % n
            n += 1
            kept += 1
            rows.append(row)
    return rows


def no_discharge_scan(row, pipe=None, points=80, coldest=0.0):
    """The best a given flow does against its back pressure over inlet static pressures from where its
    inlet is at Mach 1 up to 200 times the back pressure (geometric): the largest exit static pressure
    reached over the back pressure (an exit unchoked at the pipe's end, or a sonic exit there), 0 where
    every inlet cools the gas out or chokes inside the pipe. None when some inlet passes (reaches the
    exit at or above the back pressure, or chokes at the pipe's end above it). coldest: the lowest
    temperature of the fluid's property data (deg R): an exit colder than it is no state of the
    fluid (the shipped Air's data start at 200 K; cooled by 5 Btu/s-ft2 its exits lie at 5 R)."""
    pipe = pipe or SweepPipe(row)
    gas, t = pipe.gas, pipe.t
    g = pipe.flux(0)

    def excess(p):  # > 0 while the inlet's static state at p carries the flux below Mach 1
        return gas.rho(p, t) * gas.sound(p, t) - g
    lo = pipe.p2 * 1e-3
    hi = 200 * pipe.p2
    if excess(hi) <= 0:
        return 0.0
    if excess(lo) < 0:
        lo = mgm.brentq(excess, lo, hi, xtol=1e-12 * hi, rtol=1e-14) * (1 + 1e-6)
    best = 0.0
    for p in numpy.geomspace(lo, hi, points):
        try:
            r = pipe.march(p)
        except (ArithmeticError, ValueError, mgm.ModelDomain, RuntimeError):
            continue                                    # cooled out of the gas
        if r['T'] < coldest:
            continue
        if r['kind'] == 'length' or (pipe.choked_at(r) and r['x'] >= pipe.length * (1 - 1e-9)):
            if r['P'] >= pipe.p2:
                return None
            best = max(best, r['P'] / pipe.p2)
    return best


def no_discharge_reference(row):
    """The reference of a 'cannot discharge' case: no answer; value the best exit's share of the back
    pressure (no_discharge_scan). The shipped Air's: its cp curve and viscosity polynomial."""
    pipe = SweepPipe(row)
    coldest = 0.0
    if row['gas'] == 'shipped Air':
        pipe.gas = shipped_air_gas(row['eos'], float(numpy.float32(float(row['z']))))
        coldest = 360.0
    best = no_discharge_scan(row, pipe, coldest=coldest)
    if best is None:
        raise ValueError('an inlet pressure discharges the flow')
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=best, inlet_psia=0.0)
    return out


def past_data_reference(row):
    """A gas heated by a heat flux past its property data at every flow its inlet passes ('past data'):
    the flow unknown; the most the static inlet passes is its flow at Mach 1, and the heat over the
    pipe lifts even that flow's stagnation temperature by Q/(m cp) (cp at most its value at the
    data's top, 1080 R for the shipped Air) past the data. value: that exit's T0 over the data's top."""
    pipe = SweepPipe(row)
    gas = shipped_air_gas() if row['gas'] == 'shipped Air' else pipe.gas
    top = 1080.0 if row['gas'] == 'shipped Air' else 5000.0 + F_TO_R  # the drawn gases' top (GasCase.h)
    rho, c = gas.rho(pipe.p_in, pipe.t), gas.sound(pipe.p_in, pipe.t)
    most = rho * c * pipe.area
    q = float(numpy.float32(float(row['heat_value']))) * math.pi * pipe.d * pipe.length
    t0 = pipe.t + q / (most * max(gas.cp(pipe.t), gas.cp(top)))
    if not t0 > top:
        raise ValueError('the largest flow stays within the data (%.1f R)' % t0)
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=t0 / top, inlet_psia=0.0)
    return out


def exit_above_back_pressure_reference(row, points=60):
    """A given flow whose pipe's cooling raises its pressure so that from every inlet pressure from
    its inlet's own limit (Mach 1) up to 20 times it the pipe ends above its back pressure, unchoked
    ('exit above back pressure'). value: the lowest exit over the back pressure."""
    pipe = SweepPipe(row)
    gas, t = pipe.gas, pipe.t
    g = pipe.flux(0)
    excess = lambda p: gas.rho(p, t) * gas.sound(p, t) - g
    lo = mgm.brentq(excess, 1.0 * PSF, 1e5 * PSF, xtol=1e-12, rtol=1e-14) * (1 + 1e-6)
    lowest = None
    for p in numpy.geomspace(lo, 20 * lo, points):
        r = pipe.march(p)
        if r['kind'] != 'length' or not r['P'] > pipe.p2:
            raise ValueError('the inlet at %.6g psia ends at %.6g psia (%s)' % (p / PSF, r['P'] / PSF, r['kind']))
        lowest = r['P'] if lowest is None else min(lowest, r['P'])
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=lowest / pipe.p2, inlet_psia=0.0)
    return out


# Fluids of the built-in database (data/KAW_Comp2.DAT): molar mass, cp quartic in kJ/kg-K of T in K,
# critical temperature (K) and pressure (MPa), acentric factor, viscosity cubic in centipoise of T in
# K, and the range of the record's data (K).
SHIPPED = {
    'Air': (28.9586, (1.018834, -1.665028e-4, 4.116811e-7, -8.933886e-12, -1.143305e-13), 132.6312, 3.78502, 0.0335,
            (-0.00062, 8.322619e-05, -7.642857e-08, 4.166667e-11), (200.0, 600.0)),
    'Carbon Dioxide': (44.0098, (0.6157, 2.561796e-4, 2.837623e-6, -4.485032e-9, 1.995027e-12), 304.1282, 7.3773,
                       0.22394, (-0.00106, 5.871429e-05, -1.714286e-08, 0.0), (200.0, 600.0)),
    'Hydrogen': (2.01588, (11.89088, 0.01518222, -3.184101e-05, 2.854142e-08, -8.785149e-12), 33.145, 1.2964, -0.219,
                 (0.0015, 2.95e-05, -1.5e-08, 0.0), (200.0, 400.0)),
    'Methane': (16.0428, (2.367446, -0.004651451, 1.881829e-05, -1.765738e-08, 5.654299e-12), 190.564, 4.5992,
                0.01142, (-0.00078, 4.777381e-05, -2.857143e-08, 8.333333e-12), (200.0, 600.0)),
    'Nitrogen': (28.01348, (1.050383, -7.746538e-05, 2.077615e-08, 4.659795e-10, -2.938342e-13), 126.192, 3.3958,
                 0.0372, (0.00044, 7.217857e-05, -5.428571e-08, 2.5e-11), (200.0, 600.0)),
    'Oxygen': (31.9988, (0.9432072, -4.66147e-4, 1.709725e-06, -1.55902e-09, 4.651077e-13), 154.581, 5.043, 0.0222,
               (-0.00142, 9.472619e-05, -8.142857e-08, 4.166667e-11), (200.0, 600.0)),
    'Natural Gas': (16.96126, (2.211282, -0.004170138, 1.70576e-05, -1.607582e-08, 5.169682e-12), 190.9041, 4.61866,
                    0.0164438, (-0.0007704472, 4.915414e-05, -2.925234e-08, 8.641501e-12), (200.0, 600.0)),
}
# The records' reference state of their enthalpy (kJ/kg at 298.15 K): the solver's reference model
# takes h = (T - Tref) cp((Tref + T)/2) + href, whose slope in T with a curved cp depends on Tref.
SHIPPED_TREF_K = 298.15
SHIPPED_HREF = {'Air': 298.7014, 'Carbon Dioxide': 212.7708, 'Hydrogen': 4200.647, 'Methane': 624.8286,
                'Nitrogen': 309.4939, 'Oxygen': 271.3539, 'Natural Gas': 587.8207}
SHIPPED_NAMES = ('Air', 'Carbon Dioxide', 'Hydrogen', 'Methane', 'Nitrogen', 'Oxygen', 'Natural Gas')


def shipped_gas(name, eos='ideal', z_value=1.0, own_reference=False):
    """A fluid of the built-in database as a gas of the sweep (SHIPPED): its cp quartic and its
    viscosity cubic, its critical point and acentric factor; own_reference: its enthalpy from the
    record's reference state (SHIPPED_HREF), as the solver takes it, else from 0 Btu/lbm at 0 F
    (the first regions of shipped fluids were drawn and referenced so)."""
    mw, cp, tc, pc, omega, mu, _ = SHIPPED[name]
    cp_of = mgm.shipped_air_cp if name == 'Air' else \
        (lambda t: sum(c * (t / 1.8) ** n for n, c in enumerate(cp)) / 4.1868)
    gas = mgm.SweepGas(mw, cp_of, tc * 1.8, pc * 1e6 / mgm.PSI, omega, eos, z_value=z_value)
    gas.viscosity = lambda t: sum(c * (t / 1.8) ** n for n, c in enumerate(mu)) * 6.71968975e-4
    if own_reference:
        gas.tref, gas.href = SHIPPED_TREF_K * 1.8, SHIPPED_HREF[name] / 2.326
    return gas


def shipped_air_gas(eos='ideal', z_value=1.0):
    """The built-in database's Air as a gas of the sweep: its cp quartic and its viscosity cubic in
    centipoise of T in K (data/KAW_Comp2.DAT), its critical point and acentric factor."""
    return shipped_gas('Air', eos, z_value)


def shipped_pipe(row):
    """The case's pipe of a fluid of the built-in database (gas 'shipped <name>'): SweepPipe with that
    gas (and its stagnation inlet's entrance), its enthalpy from the record's reference state but in
    the regions past the data's ends (drawn and referenced before the gas took it)."""
    pipe = SweepPipe(row)
    z = float(numpy.float32(float(row['z']))) if row['eos'] == 'constant Z' else 1.0
    own = row.get('region') not in DATA_ENDS  # the regions past the data keep the gas they were drawn with
    pipe.gas = shipped_gas(row['gas'][len('shipped '):], row['eos'], z, own_reference=own)
    if pipe.entrance is not None:
        pipe.entrance = mgm.SweepEntrance(pipe.gas, pipe.p_in, pipe.t, isothermal=pipe.isothermal)
    return pipe


def shipped_data_range(row):
    """The range of the property data of the case's shipped fluid (deg R)."""
    low, high = SHIPPED[row['gas'][len('shipped '):]][6]
    return low * 1.8, high * 1.8


def march_temperatures(pipe, trial):
    """The lowest and highest static temperatures (deg R) of the trial's march from its inlet to the
    pipe's end (or its choke there): the inlet's, and the march's dense output between."""
    p1, t1, v1 = pipe.inlet(trial)
    if pipe.isothermal:
        return pipe.t, pipe.t
    r = pipe.march(trial, length=pipe.length * (1 + 1e-9), dense=True)
    temps = [t1, r['T']]
    profile = r['profile']
    if profile is not None:
        if profile.x_sol is not None:
            xs = profile.x_sol.t
            for a, b in zip(xs, xs[1:]):
                temps += [profile.x_sol.sol(x)[1] for x in numpy.linspace(a, b, 9)]
        if profile.v_sol is not None:
            us = profile.v_sol.t
            for a, b in zip(us, us[1:]):
                temps += [profile.v_sol.sol(u)[2] for u in numpy.linspace(a, b, 9)]
    return min(temps), max(temps)


def answer_within_length(pipe, hint):
    """The answer of the pipe's gas model sought by marches of the pipe's own length (sweep_reference
    seeks the choke by marches to twice it, where a cooled gas's march meets absolute zero): the
    trial whose march chokes at the exit (bisected between the trials that pass and those that
    choke before the exit) where the exit lies below that choke's exit pressure, else the trial
    that meets the exit. (value in lbm/s or lbf/ft2, choked)."""
    by_flow = pipe.unknown == 'flow'

    def end(trial):
        try:
            return pipe.march(trial)
        except (ValueError, RuntimeError, ArithmeticError):    # at or near the inlet's own choke
            return None

    def passes(trial):
        r = end(trial)
        return r is not None and r['kind'] == 'length'
    hi_limit = pipe.highest_trial() if by_flow else None
    more = (lambda x: min(x * 1.25, hi_limit)) if by_flow else (lambda x: x * 1.25)
    less = (lambda x: x / 1.25)
    a = min(hint, hi_limit * (1 - 1e-9)) if by_flow else hint
    # passing (a) and choking (b) trials: less flow passes, a higher inlet pressure passes.
    toward_pass, toward_choke = (less, more) if by_flow else (more, less)
    for _ in range(200):
        if passes(a):
            break
        a = toward_pass(a)
    first = a
    b = a
    for _ in range(200):
        b = toward_choke(b)
        if not passes(b):
            break
        a = b
    else:
        b = None
    if b is not None:
        for _ in range(200):
            mid = 0.5 * (a + b)
            if passes(mid):
                a = mid
            else:
                b = mid
            if abs(b - a) <= 1e-13 * abs(a):
                break
        if pipe.p2 <= end(a)['P']:  # the back pressure lies below the exit of the choke at the exit
            return a, True
    # The exit falls as the flow rises (rises with the inlet pressure): between the first trial that
    # passed and the last one short of the choke, or beyond the first (a trial that passes, its
    # march within the gas).
    residual = lambda x: end(x)['P'] - pipe.p2
    far = first
    while residual(far) * residual(a) > 0:
        far = far / 1.01 if by_flow else far * 1.01
        if not passes(far):
            raise ValueError('no trial that passes meets the exit')
    return mgm.brentq(residual, min(far, a), max(far, a), xtol=1e-13 * abs(a), rtol=1e-14), False


def shipped_reference(row):
    """The reference of a case of a shipped fluid ('below data', 'above data' and "near data's top"
    regions): sweep_reference's with the fluid's own gas (shipped_pipe); a case marked
    'below data' or 'above data' (its exit class) has no answer where the march of that answer
    leaves the data at that end (data_end_reference)."""
    if row['exit_class'] in DATA_ENDS:
        return data_end_reference(row)
    pipe = shipped_pipe(row)
    out = mgm.sweep_reference(row, pipe)
    trial = out['value'] if pipe.unknown == 'flow' else out['value'] * PSF
    low, high = shipped_data_range(row)
    lowest, highest = march_temperatures(pipe, trial)
    if not low <= lowest or not highest <= high:
        raise ValueError('the answer\'s march leaves the data: %.2f to %.2f R' % (lowest, highest))
    return out


# The ends of a shipped fluid's data (the exit class of a case past one): whether it lies above.
DATA_ENDS = {'below data': False, 'above data': True}


def data_end_reference(row):
    """A shipped fluid taken past an end of its property data on the march of its answer ('below
    data': cooled below its lowest temperature, 'above data': heated above its highest): the answer
    of its gas model (the inlet pressure or flow that meets the exit, or its choke), marched from
    its inlet to its exit; no answer, value the march's extreme static temperature at that end over
    the data's (below 1 below, above 1 above)."""
    above = DATA_ENDS[row['exit_class']]
    pipe = shipped_pipe(row)
    hint = float(row['hint']) * (1.0 if pipe.unknown == 'flow' else PSF)
    trial, _ = answer_within_length(pipe, hint)
    end = shipped_data_range(row)[1 if above else 0]
    extreme = march_temperatures(pipe, trial)[1 if above else 0]
    if not (extreme > end if above else extreme < end):
        raise ValueError('the answer\'s march stays within the data (%.2f R)' % extreme)
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=extreme / end, inlet_psia=0.0)
    return out


# ---- shipped fluids taken past their data ----------------------------------------------------------
def shipped_columns(name):
    """The case columns of a fluid of the built-in database (the solver takes the record itself)."""
    mw, cp, tc, pc, omega, _, _ = SHIPPED[name]
    return dict(gas='shipped ' + name, mw=exact(mw), cp=six(cp[0] / 4.1868), tc=six(tc * 1.8), pc=six(pc * 1e6 / mgm.PSI),
                omega=exact(omega), mu0='0', mu1='0')


# (fluid, heat, kind) of each end: every unknown and inlet of each (kind: the end, or 'near miss').
DATA_END_CELLS = {end: [(gas, heat, kind) for gas in ('Air', 'Nitrogen') for heat in ('heat flux', 'U-value')
                        for kind in (end, 'near miss') if gas == 'Air' or (heat, kind) == ('heat flux', end)]
                  for end in DATA_ENDS}
# The id of each end's cases.
DATA_END_IDS = {'below data': 'bd', 'above data': 'ad'}


def data_end_row(rng, end, gas, heat, kind, unknown, inlet, n):
    """One draw of a pipe taken past an end of its fluid's data, or of its near miss that stays
    within it, each of 70 F inlets into a back pressure about 14.7 psia.
    Below the data: about the reported pipe (10 lbm/s of Air through 4 in x 200 ft, smooth, cooled by
    5 Btu/s-ft2, whose exit lies at 107 R) or 2 lbm/s cooled by 0.6-1 Btu/s-ft2, and a U-value's
    cooling of 0.5 lbm/s through 2 in x 100 ft, f 0.02, towards an ambient far below the data (-320
    to -250 F); near misses of 0.2-0.3 Btu/s-ft2 and of an ambient at -80 to -60 F.
    Above the data: about the reported pipe's heated twin (2 lbm/s heated by 8 Btu/s-ft2, its march
    at 3,318 R) or by 1.6-2.6 Btu/s-ft2, and the U-value's heating towards 900-1,300 F; near misses of
    1.0-1.1 Btu/s-ft2 and of an ambient at 560-600 F. The inlet pressures of the flow unknown lie
    about those of these flows' answers."""
    move = lambda x, share=0.1: x * math.exp(rng.uniform(-share, share))
    above = DATA_ENDS[end]
    row = base_row(shipped_columns(gas), 'ideal', heat, unknown, end, group='%s|%s|%s|%s' % (end, gas, heat, unknown))
    row.update(inlet=inlet, temperature_F='70', exit_psia=six(move(14.7)), exit_class=kind,
               id='%s.%d' % (DATA_END_IDS[end], n), hint='1')
    strong = rng.random() < 0.5
    if heat == 'heat flux':
        row.update(diameter_in='4', length_ft=six(move(200.0, 0.15)), friction_kind='smooth', friction='0')
        if above:
            if kind == 'near miss':
                flow, q, p = 2 * rng.uniform(0.9, 1.1), rng.uniform(1.0, 1.1), rng.uniform(22.0, 24.0)
            elif strong:
                flow, q, p = 2 * rng.uniform(0.9, 1.1), move(8.0), rng.uniform(38.0, 42.0)
            else:
                flow, q, p = 2 * rng.uniform(0.9, 1.1), rng.uniform(1.6, 2.6), rng.uniform(24.0, 28.0)
        elif kind == 'near miss':
            flow, q, p = 2 * rng.uniform(0.9, 1.1), -rng.uniform(0.2, 0.3), rng.uniform(19.0, 22.0)
        elif strong:
            flow, q, p = rng.uniform(10.5, 11.9), -move(5.0), rng.uniform(46.0, 55.0)
        else:
            flow, q, p = 2 * rng.uniform(0.9, 1.1), -rng.uniform(0.6, 1.0), rng.uniform(16.9, 18.2)
        row['heat_value'] = six(q)
    else:
        row.update(diameter_in='2', length_ft=six(move(100.0, 0.15)), friction_kind='f', friction='0.02')
        if above:
            ambient = rng.uniform(560.0, 600.0) if kind == 'near miss' else rng.uniform(900.0, 1300.0)
            flow, p = 0.5 * rng.uniform(0.9, 1.1), rng.uniform(26.0, 28.0) if kind == 'near miss' else \
                rng.uniform(29.0, 33.0)
        else:
            ambient = rng.uniform(-80.0, -60.0) if kind == 'near miss' else rng.uniform(-320.0, -250.0)
            flow, p = 0.5 * rng.uniform(0.9, 1.1), rng.uniform(18.0, 21.0)
        row.update(heat_value=six(move(20.0, 0.2)), ambient_F=six(ambient))
    if unknown == 'pressure drop':
        row['flow_lbm_s'] = six(flow)
    else:
        row['inlet_psia'] = six(p)
    return row


def curve_gas_limit(name):
    """The temperature (deg R) above the data where the shipped fluid's cp quartic falls to twice its
    gas constant (k = cp/(cp - R) = 2). The curve falls on to R (Air at 3,708 R, Nitrogen at 3,449 R),
    past which cv = cp - R is negative and no gas has the state; approaching it the marches find no
    settled step (a draw of Air heated to 3,773 R asked on 3 of its 9 marches, and one ended "could
    not converge on a local loop"), a fault of its own that the heated draws stay clear of."""
    mw, cp, _, _, _, _, (_, top) = SHIPPED[name]
    r = mgm.R_UNIVERSAL / mw
    t = top * 1.8
    while sum(c * (t / 1.8) ** n for n, c in enumerate(cp)) / 4.1868 > 2 * r:
        t += 1.0
    return t


def settle_data_end(row, end):
    """The row with its hint (its answer), kept where its class holds with a margin: of a case past
    the data's end the answer's march goes past 0.97 of the data's lowest temperature or 1.03 of its
    highest (and, heated, stays below curve_gas_limit), of a near miss it stays within 1.03 of the
    lowest or 0.97 of the highest; neither choked (a flow choked at its exit below its back pressure
    is refused as one that cannot discharge). None where it does not."""
    above = DATA_ENDS[end]
    pipe = shipped_pipe(row)
    by_flow = pipe.unknown == 'flow'
    hint = 0.5 * pipe.highest_trial() if by_flow else 1.3 * pipe.p2
    try:
        trial, choked = answer_within_length(pipe, hint)
        extreme = march_temperatures(pipe, trial)[1 if above else 0]
    except (ArithmeticError, ValueError, RuntimeError, TypeError):
        return None
    limit = shipped_data_range(row)[1 if above else 0]
    past = 1.03 * limit < extreme < curve_gas_limit(row['gas'][len('shipped '):]) if above else extreme < 0.97 * limit
    within = extreme < 0.97 * limit if above else extreme > 1.03 * limit
    if choked or not (past if row['exit_class'] == end else within):
        return None
    row = dict(row, hint=six(trial if by_flow else trial / PSF))
    if row['exit_class'] == 'near miss':
        row['exit_class'] = 'at length'
        try:
            shipped_reference(row)
        except (ArithmeticError, ValueError, RuntimeError):
            return None
    return row


def data_end_rows(seed, end, tries=12):
    """Shipped fluids taken past an end of their data ('below data', 'above data'): for each cell of
    DATA_END_CELLS, every unknown and inlet, one draw that settle_data_end keeps."""
    rows, n = [], 0
    for gas, heat, kind in DATA_END_CELLS[end]:
        for unknown in ('pressure drop', 'flow'):
            for inlet in ('static', 'stagnation'):
                rng = random.Random('%s/%s/%s/%s/%s/%s/%s' % (end, seed, gas, heat, kind, unknown, inlet))
                for _ in range(tries):
                    row = settle_data_end(data_end_row(rng, end, gas, heat, kind, unknown, inlet, n), end)
                    if row is not None:
                        rows.append(row)
                        n += 1
                        break
    return rows


# ---- shipped fluids heated through a U-value towards an ambient near their data's top -------------
NEAR_TOP = "near data's top"


def near_top_row(rng, name, eos, unknown, inlet):
    """One pipe of a shipped fluid heated through a U-value towards an ambient 0.1-5 % below the top of
    its data (log-uniform), from a static design inlet 0-90 % of the way up from 1.08 of the data's
    lowest temperature (and 1.15 Tc) to the ambient, at 15-800 psia (at most 0.4 Pc T1/Tc), 0.5-24 in,
    f 0.012-0.03, U 0.5-20 Btu/hr-ft2-R, the pipe's length that of 0.2-10,000 transfer units of the
    design flow (log-uniform: most reach the ambient, some within the first of the Mach-number march's
    segments of L/1600): at Mach 0.005-0.4, or of a given flow, one draw in six, a purge at Mach 2e-5
    to 3e-4. The row
    of the inlet kind given (the design's stagnation state by the solver's k relations), its exit the
    reference's march of the design flow. Kept where that march reaches the exit below Mach 0.85 within
    the data and the stagnation inlet lies below the ambient; of the flow unknown, where the pipe takes
    1 % of its inlet pressure at least. None otherwise."""
    mw, cp, tc, pc, omega, _, (low_k, top_k) = SHIPPED[name]
    low, top, tc_r, pc_psia = low_k * 1.8, top_k * 1.8, tc * 1.8, pc * 1e6 / mgm.PSI
    row = base_row(shipped_columns(name), eos, 'U-value', unknown, NEAR_TOP)
    ambient = top * (1 - log_uniform(rng, 1e-3, 5e-2))
    floor = max(1.08 * low, 1.15 * tc_r)
    t1 = floor + (ambient - floor) * rng.uniform(0.0, 0.9)
    p1 = log_uniform(rng, 15.0, min(800.0, 0.4 * pc_psia * t1 / tc_r))
    d = log_uniform(rng, 0.5, 24.0)
    purge = unknown == 'pressure drop' and rng.random() < 1 / 6
    mach = log_uniform(rng, 2e-5, 3e-4) if purge else log_uniform(rng, 0.005, 0.4)
    u = log_uniform(rng, 0.5, 20.0)
    row.update(z=six(rng.uniform(0.8, 1.05)) if eos == 'constant Z' else '1', inlet=inlet,
               temperature_F=six(t1 - F_TO_R), diameter_in=six(d), friction=six(rng.uniform(0.012, 0.03)),
               heat_value=six(u), ambient_F=six(ambient - F_TO_R), inlet_psia=six(p1), exit_psia='1', hint='1')
    try:
        design = shipped_pipe(dict(row, unknown='flow', inlet='static', length_ft='1'))
        gas = design.gas
        t1 = float(row['temperature_F']) + F_TO_R
        p1 = float(row['inlet_psia']) * PSF
        flow = float(six(mach * gas.sound(p1, t1) * gas.rho(p1, t1) * design.area))
        length = log_uniform(rng, 0.2, 1e4) * 3600 * flow * gas.cp(t1) / (u * math.pi * design.d)
        if not 1 <= length / design.d <= 1e6:
            return None
        row['length_ft'] = six(length)
        if inlet == 'stagnation':
            k = gas.k(p1, t1)
            lift = 1 + (k - 1) / 2 * mach * mach
            row.update(temperature_F=six(t1 * lift - F_TO_R), inlet_psia=six(p1 / PSF * lift ** (k / (k - 1))))
            if not float(row['temperature_F']) + F_TO_R < ambient - 1:
                return None
        inlet_p = shipped_design_exit(row, flow, 0.85)
    except (ArithmeticError, RuntimeError, ValueError, ZeroDivisionError, OverflowError, mgm.ModelDomain):
        return None
    if inlet_p is None:
        return None
    if unknown == 'pressure drop':
        row.update(flow_lbm_s=six(flow), inlet_psia='0', hint=six(inlet_p / PSF))
    else:
        row['hint'] = six(flow)
    return row


def shipped_design_exit(row, flow, highest_mach):
    """The design flow's march of a pipe of a shipped fluid (the row's inlet pressure given): its exit
    typed into the row, and its inlet's static pressure (lbf/ft2); None where that march does not
    reach the exit below highest_mach and 1 psia within the fluid's data, or, of the flow unknown,
    takes less than 1 % of its inlet pressure (the flow ill-posed)."""
    pipe = shipped_pipe(dict(row, unknown='flow'))
    end = pipe.march(flow)
    if end['kind'] != 'length' or not end['M'] < highest_mach or not end['P'] > PSF:
        return None
    low, top = shipped_data_range(row)
    lowest, highest = march_temperatures(pipe, flow)
    if not low <= lowest or not highest <= top:
        return None
    inlet_p = pipe.inlet(flow)[0]
    if row['unknown'] == 'flow' and not inlet_p - end['P'] >= 0.01 * inlet_p:
        return None
    row['exit_psia'] = six(end['P'] / PSF)
    return inlet_p


def near_top_reported_rows():
    """The reported pipes: a purge of 0.0005 lbm/s of Air through 2.067 in x 1,000 ft, roughness
    0.0018 in, from 500 F static, heated through a U-value of 5 Btu/hr-ft2-R towards 600 F into 90
    psia (the Mach-number march took it to 1,090 R, past its data's 1,080); and about the reported
    Hydrogen under each real-gas model, 1.47e-4 lbm/s through 1.38 in x 9,165 ft, f 0.02, from 200 F
    static towards an ambient of 250 F (its data end at 260.33 F) through 5 Btu/hr-ft2-R into 14.7
    psia (the march rose past the data)."""
    rows = []
    air = base_row(shipped_columns('Air'), 'ideal', 'U-value', 'pressure drop', NEAR_TOP)
    air.update(inlet='static', temperature_F='500', diameter_in='2.067', length_ft='1000', friction_kind='roughness',
               friction='0.0018', heat_value='5', ambient_F='600', flow_lbm_s='0.0005', exit_psia='90', id='nt.r0')
    rows.append(air)
    for n, eos in enumerate(('constant Z', 'Redlich-Kwong', 'three-parameter'), 1):
        row = base_row(shipped_columns('Hydrogen'), eos, 'U-value', 'pressure drop', NEAR_TOP)
        row.update(inlet='static', temperature_F='200', diameter_in='1.38', length_ft='9165', friction='0.02',
                   heat_value='5', ambient_F='250', flow_lbm_s='0.000147', exit_psia='14.7', id='nt.r%d' % n)
        rows.append(row)
    for row in rows:
        row['hint'] = six(float(row['exit_psia']) * 1.001)  # each loses a small share of its pressure
    return rows


def near_top_rows(seed, per_cell=2, tries=60):
    """The region's pipes: for each shipped fluid, unknown and inlet, per_cell draws that near_top_row
    keeps, the equations of state in turn (each fluid's first draw of an unknown and inlet under the
    next of them); the reported pipes besides."""
    rows = near_top_reported_rows()
    n = 0
    for g, name in enumerate(SHIPPED_NAMES):
        for unknown in ('pressure drop', 'flow'):
            for i, inlet in enumerate(('static', 'stagnation')):
                rng = random.Random('%s/%s/%s/%s/%s' % (NEAR_TOP, seed, name, unknown, inlet))
                for draw in range(per_cell):
                    eos = EOS[(2 * g + draw + i) % len(EOS)]
                    for _ in range(tries):
                        row = near_top_row(rng, name, eos, unknown, inlet)
                        if row is not None:
                            row['id'] = 'nt.%d' % n
                            rows.append(row)
                            n += 1
                            break
    return rows


# ---- pipes that two inlets choke -----------------------------------------------------------------
REPORTED_TWO_CHOKES = [
    # (gas constants: mw, cp, tc, pc, omega, mu), eos, z, flow, T (F), D (in), L (ft), friction kind and
    # value, U, ambient (F), exit (psia)
    ((1.79469, 2.43293, 2204.96, 3807.43, -0.614, 1.74749e-6), 'constant Z', 1.464, 758.95, 2075.0, 29.859, 146.835,
     'f', 0.006, 31679.6, 1891.23, 143.97),
    ((31.8334, 0.186354, 67.9872, 5209.73, 0.457448, 1.57707e-5), 'three-parameter', 1.0, 439.62, 286.50, 15.5134,
     8.37914, 'roughness', 0.018574, 14243.0, 373.38, 50.416),
]


def reported_two_choke_row(n):
    (mw, cp, tc, pc, omega, mu), eos, z, flow, t, d, length, kind, friction, u, ambient, p2 = REPORTED_TWO_CHOKES[n]
    g = dict(gas='editor', mw=exact(mw), cp=exact(cp), tc=exact(tc), pc=exact(pc), omega=exact(omega),
             mu0=exact(mu), mu1='0')
    row = base_row(g, eos, 'U-value', 'pressure drop', 'two chokes')
    row.update(z=exact(z), inlet='static', flow_lbm_s=exact(flow), temperature_F=exact(t), diameter_in=exact(d),
               length_ft=exact(length), friction_kind=kind, friction=exact(friction), heat_value=exact(u),
               ambient_F=exact(ambient), exit_psia=exact(p2), exit_class='choked')
    # The search's first trial: the highest root of the scan (81.4 psia for the three-parameter pipe).
    pipe = SweepPipe(dict(row, hint='1'))
    roots = numpy.geomspace(20 * PSF, 300 * PSF, 60)
    inside = [pipe.choke_length(p) < pipe.length for p in roots]
    row['hint'] = six(max([roots[i + 1] for i in range(len(roots) - 1) if inside[i] and not inside[i + 1]] or [1.0])
                      / PSF)
    return row


def choke_roots(pipe, lo, hi, points=40):
    """The trials between lo and hi (geometric) where the pipe's choke moves across its exit."""
    trials = numpy.geomspace(lo, hi, points)
    inside = [pipe.choke_length(x) < pipe.length for x in trials]
    return sum(1 for a, b in zip(inside, inside[1:]) if a != b)


TWO_CHOKE_CELLS = [(eos, unknown, inlet, sign) for eos in EOS for unknown in ('flow', 'pressure drop')
                   for inlet in ('static', 'stagnation') for sign in (1, -1)]


def two_choke_cell(seed, cell, tries=15):
    """One pipe of a cell of the region (TWO_CHOKE_CELLS[cell]) drawn about the reported two (their
    constants, flow, length and U each moved by up to 30 %, the cell's equation of state, unknown,
    inlet and heat's sign), kept where two trials choke the pipe at its end; [] when none of the
    tries is."""
    eos, unknown, inlet, sign = TWO_CHOKE_CELLS[cell]
    rng = random.Random('two chokes/%s/%d' % (seed, cell))
    for _ in range(tries):
        row = two_choke_candidate(rng, eos, unknown, inlet, sign)
        if row is not None:
            row['id'] = 'r2.%d' % (2 + cell)
            return [row]
    return []


def two_choke_rows(seed):
    """The reported three-parameter pipe (r2.1; the constant-Z one chokes at no inlet and is a case
    of the bug reports) and a pipe of each cell."""
    rows = [dict(reported_two_choke_row(1), id='r2.1')]
    for cell in range(len(TWO_CHOKE_CELLS)):
        rows += two_choke_cell(seed, cell)
    return rows


def two_choke_candidate(rng, eos, unknown, inlet, sign):
    source = REPORTED_TWO_CHOKES[0 if sign < 0 else 1]
    (mw, cp, tc, pc, omega, mu), _, z, flow, t, d, length, kind, friction, u, ambient, p2 = source
    move = lambda x: x * math.exp(rng.uniform(-0.3, 0.3))
    g = dict(gas='editor', mw=six(move(mw)), cp=six(move(cp)), tc=six(move(tc)), pc=six(move(pc)), omega=six(omega),
             mu0=six(mu), mu1='0')
    row = base_row(g, eos, 'U-value', unknown, 'two chokes')
    t_r = t + F_TO_R
    row.update(z=six(z) if eos == 'constant Z' else '1', inlet=inlet, temperature_F=six(t_r - F_TO_R),
               diameter_in=six(d), length_ft=six(move(length)), friction_kind=kind, friction=six(friction),
               heat_value=six(move(u)), ambient_F=six((ambient + F_TO_R) * math.exp(rng.uniform(-0.05, 0.05)) - F_TO_R),
               exit_class='choked')
    if unknown == 'pressure drop':
        row.update(flow_lbm_s=six(move(flow)), exit_psia='1', hint='1')
    else:
        row.update(inlet_psia=six(move(400.0 if sign < 0 else 90.0)), exit_psia='1', hint='1')
    return settle_two_chokes(rng, row, p2)


def settle_two_chokes(rng, row, p2=50.0):
    """The row's exit and hint where two trials choke its pipe at its end (choke_roots over inlet
    pressures from max(10, 0.2 p2) psia up 40 times, or over flows up to the inlet's own choke): an
    exit 0.3 to 0.9 of the farthest root's choke state (farthest_choke); None where fewer than two."""
    try:
        if row['unknown'] == 'pressure drop':
            pipe = SweepPipe(row)
            p_lo = max(10.0, 0.2 * p2) * PSF
            if choke_roots(pipe, p_lo, 40 * p_lo) < 2:
                return None
            choke = mgm.farthest_choke(pipe, mgm.solve_monotone(lambda p: pipe.choke_length(p) - pipe.length,
                                                                40 * p_lo, 1.05, True, lo_limit=0.0), False)
            row['hint'] = six(choke / PSF)
        else:
            pipe = SweepPipe(row)
            hi = pipe.highest_trial()
            if choke_roots(pipe, 1e-3 * hi, hi * 0.999) < 2:
                return None
            choke = mgm.farthest_choke(pipe, mgm.solve_monotone(lambda m: pipe.choke_length(m) - pipe.length,
                                                                1e-3 * hi, 1.05, False, lo_limit=0.0,
                                                                hi_limit=hi), True)
            row['hint'] = six(choke)
        at = pipe.march(choke, length=1.5 * pipe.length)
        row['exit_psia'] = six(rng.uniform(0.3, 0.9) * at['P'] / PSF)
    except (ArithmeticError, ValueError, RuntimeError, mgm.ModelDomain):
        return None
    return row


def derived_two_choke_rows(seed, found):
    """The pipes found with the flow given from a static inlet, with the other unknown and inlet: from
    the stagnation state of their farthest root's inlet, or with the flow unknown from that inlet
    (static or its stagnation state), kept where two trials choke them too."""
    rng = random.Random('two chokes derived/%s' % seed)
    rows = []
    for k, base in enumerate(found):
        if base['unknown'] != 'pressure drop' or base['inlet'] != 'static':
            continue
        pipe = SweepPipe(base)
        try:
            p1, t1, v1 = pipe.inlet(float(base['hint']) * PSF)
            gas = pipe.gas
            k_ = gas.k(p1, t1)
            mach = v1 / gas.sound(p1, t1)
            lift = 1 + (k_ - 1) / 2 * mach * mach
            t0, p0 = t1 * lift, p1 * lift ** (k_ / (k_ - 1))
        except (ArithmeticError, ValueError, RuntimeError, mgm.ModelDomain):
            continue
        variants = [dict(base, inlet='stagnation', temperature_F=six(t0 - F_TO_R)),
                    dict(base, unknown='flow', inlet_psia=six(p1 / PSF), flow_lbm_s='1'),
                    dict(base, unknown='flow', inlet='stagnation', inlet_psia=six(p0 / PSF), flow_lbm_s='1',
                         temperature_F=six(t0 - F_TO_R))]
        for n, row in enumerate(variants):
            row['group'] = 'two chokes|%s|U-value|%s' % (row['eos'], row['unknown'])
            row = settle_two_chokes(rng, row, float(base['exit_psia']))
            if row is not None:
                row['id'] = '%s.%d' % (base['id'].replace('r2.', 'r2d.'), n)
                rows.append(row)
    return rows


# ---- the cases of the bug reports ----------------------------------------------------------------
def issue_rows(first):
    """The reported cases by their exact inputs (named-<first> on). An inlet called static is static;
    each its own region 'named'."""
    air = gas_columns('air', GASES['air'])
    air.update(mw='28.97', cp='0.24', tc='238.5', pc='547', omega='0.035', mu0='1e-05', mu1='0')
    steam_like = dict(gas='steam-like', mw='18.015', cp='0.445', tc='1165', pc='3200', omega='0.344', mu0='6.7e-06',
                      mu1='0')
    steam = dict(gas=sc.STEAM, mw='0', tc='0', pc='0', omega='0', mu0='0', mu1='0', cp='0')
    shipped = dict(gas='shipped Air', mw='28.9586', cp='0.24', tc='238.738', pc='548.97', omega='0.0335', mu0='0',
                   mu1='0')
    heavy_z = dict(air, mu0='1.2e-05')
    # gas, eos, z, heat (kind, value, ambient F), unknown, inlet, flow or inlet pressure, T (F), D (in), L (ft),
    # friction kind and value, exit (psia), density (steam: its phase), exit class
    cases = [
        # The falling Mach number with the flow unknown (exit above the inlet).
        (air, 'ideal', 1, ('U-value', 9002, 70.33), 'flow', 'static', 100, 240.33, 2, 5, 'f', 0.02, 101.910, '', 'named'),
        (air, 'ideal', 1, ('U-value', 12602.76, 70.33), 'flow', 'static', 100, 240.33, 2, 5, 'f', 0.02, 109.677, '',
         'named'),
        # Two chokes: the reported constant-Z and three-parameter gases (sweep cases r2.0, r2.1 besides).
        # The Mach-number march at 0.001 from Mach 0.019.
        (heavy_z, 'constant Z', 0.801, ('U-value', 17.64, -102.74), 'pressure drop', 'static', 0.079651, -31.41,
         0.67301, 3634.59, 'f', 0.006, 4.67608, '', 'named'),
        # Low-pressure steam, its trials below the library's range.
        (steam, 'steam', 1, ('heat flux', -1.19e-6, 0), 'flow', 'static', 3.17513, 432.97, 2.79247, 20000,
         'roughness', 0.0155955, 3.13936, 'vapour', 'named'),
        # Liquid water cooled by a heat flux (the Mach-number march).
        (steam, 'steam', 1, ('heat flux', -16.1234, 0), 'flow', 'static', 1351.03, 352.24, 0.5841, 1.87422,
         'roughness', 0.027511, 1350.98, 'liquid', 'named'),
        # Low-pressure steam from a stagnation inlet (a message box of condensation at 0.2 psia).
        (steam, 'steam', 1, ('adiabatic', 0, 0), 'pressure drop', 'stagnation', 0.56313, 128.2, 10.3827, 979.09,
         'roughness', 0.017356, 0.357088, 'vapour', 'named'),
        # A dense isothermal gas of a constant Z, the flow unknown, and its three-parameter adiabatic twin.
        (steam_like, 'constant Z', 0.943, ('isothermal', 0, 927.87), 'flow', 'static', 2804.59, 927.87, 42.068, 3.32,
         'roughness', 0.0081, 2803.89, '', 'named'),
        (steam_like, 'three-parameter', 1, ('adiabatic', 0, 0), 'flow', 'static', 2804.59, 927.87, 42.068, 3.32,
         'roughness', 0.0081, 2803.89, '', 'named'),
        # Shipped Air cooled by 5 Btu/s-ft2: no inlet pressure discharges it into 14.7 psia.
        (shipped, 'ideal', 1, ('heat flux', -5, 0), 'pressure drop', 'static', 8, 70, 4, 200, 'smooth', 0, 14.7, '',
         'cannot discharge'),
        (shipped, 'ideal', 1, ('heat flux', -5, 0), 'pressure drop', 'static', 7.9, 70, 4, 200, 'smooth', 0, 14.7, '',
         'cannot discharge'),
        (shipped, 'ideal', 1, ('heat flux', -5, 0), 'pressure drop', 'static', 8.3, 70, 4, 200, 'smooth', 0, 14.7, '',
         'cannot discharge'),
        # Shipped Air heated by 20 Btu/s-ft2 from 40 psia: every flow that passes leaves its data.
        (shipped, 'ideal', 1, ('heat flux', 20, 0), 'flow', 'static', 40, 70, 4, 200, 'smooth', 0, 14.7, '',
         'past data'),
        # The reported constant-Z pipe of "two chokes": its cooling raises the pressure, and every inlet
        # from the inlet's own limit up ends above its back pressure, unchoked.
        (dict(gas='editor', mw='1.79469', cp='2.43293', tc='2204.96', pc='3807.43', omega='-0.614', mu0='1.74749e-06',
              mu1='0'), 'constant Z', 1.464, ('U-value', 31679.6, 1891.23), 'pressure drop', 'static', 758.95, 2075.0,
         29.859, 146.835, 'f', 0.006, 143.97, '', 'exit above back pressure'),
        # Steam cooled by 0.3 Btu/s-ft2 condenses in the pipe at every inlet; by 0.1 it passes.
        (steam, 'steam', 1, ('heat flux', -0.3, 0), 'pressure drop', 'static', 0.5, 400, 2, 200, 'f', 0.018, 100,
         'vapour', 'condenses'),
        (steam, 'steam', 1, ('heat flux', -0.1, 0), 'pressure drop', 'static', 0.5, 400, 2, 200, 'f', 0.018, 100,
         'vapour', 'named'),
    ]
    rows = []
    for n, (g, eos, z, heat, unknown, inlet, given, t, d, length, kind, friction, p2, density, exit_class) in \
            enumerate(cases, first):
        row = dict(g, eos=eos, z=exact(z), heat=heat[0], heat_value=exact(heat[1]), ambient_F=exact(heat[2]),
                   unknown=unknown, inlet=inlet, density=density or 'named', friction_kind=kind, friction=exact(friction),
                   exit_class=exit_class, temperature_F=exact(t), diameter_in=exact(d), length_ft=exact(length),
                   exit_psia=exact(p2), id='named-%d' % n, increment='0.01', region='named')
        if heat[0] == 'isothermal':
            row['ambient_F'] = row['temperature_F']
        row['flow_lbm_s'] = exact(given) if unknown == 'pressure drop' else '1'
        row['inlet_psia'] = exact(given) if unknown == 'flow' else '0'
        row['group'] = 'named|%s|%s|%s|%s' % (row['gas'], eos, heat[0], unknown)
        if g is steam:
            gas = spm.SteamGas(density)
            p_guess = float(given) if unknown == 'flow' else float(p2)
            row['cp'] = six(gas.cp(t + F_TO_R, p_guess * PSF))
            row['hint'] = '1' if exit_class == 'condenses' else six(steam_hint(row))
        elif exit_class in ('cannot discharge', 'past data', 'exit above back pressure'):
            row['hint'] = '1'
        elif unknown == 'flow' and heat[0] in ('U-value', 'heat flux') and p2 > given:
            row['hint'] = {9002: '5.4553', 12602.76: '7.6375'}.get(heat[1], '1')
        else:
            row['hint'] = six(sc.rough_hint(dict(row, hint='1')))
        rows.append(row)
    return rows


def steam_hint(row):
    """A first trial for the steam reference's search: of the flow unknown, the highest flow of the
    inlet divided by 1.5 until its march reaches the exit at or above the exit typed; of the flow
    given, the exit's pressure raised by 20 % until its march does."""
    pipe = spm.SteamPipe(dict(row, hint='1'))

    def reaches(trial):
        try:
            return pipe.exit_pressure(trial) >= pipe.p2
        except (RuntimeError, ArithmeticError, mgm.ModelDomain):
            return False
    if pipe.unknown == 'flow':
        trial = pipe.highest_trial() * 0.999
        for _ in range(60):
            if reaches(trial):
                return trial
            trial /= 1.5
        raise RuntimeError('no flow reaches the exit')
    trial = pipe.p2 * 1.001
    for _ in range(60):
        if reaches(trial):
            return trial / PSF
        trial *= 1.2
    raise RuntimeError('no inlet pressure reaches the exit')


# ---- real gases cooled to their vapour branch's end -----------------------------------------------
CONDENSING_GASES = ('CO2', 'ethane', 'propane', 'ammonia')


def condensing_gas_scan(row, pipe=None, points=40):
    """The trials of a U-value pipe of a real gas cooled towards an ambient past its vapour branch's
    end: flows from 1e-3 of the inlet's highest up to it (the flow unknown) or inlet static pressures
    from the exit's to 3 times it (the flow given), each marched (sweep_march) to the first of its
    exit, its choke and the state 1 psi above it leaving the gas states (vapour_end). Returns the
    share of the trials that leave them and the best exit over the back pressure of those that do
    not (0 where none reaches the pipe's end); None when one reaches the back pressure as a gas."""
    pipe = pipe or SweepPipe(row)
    stop = mgm.vapour_end(pipe.gas)
    if pipe.unknown == 'flow':
        hi = pipe.highest_trial()
        trials = numpy.geomspace(1e-3 * hi, hi * (1 - 1e-6), points)
    else:
        trials = numpy.geomspace(pipe.p2 * 1.0001, 3 * pipe.p2, points)
    condensed, best = 0, 0.0
    for trial in trials:
        try:
            r = pipe.march(trial, stop=stop)
        except ValueError:
            continue                                # the inlet itself at its choke, or no inlet state
        except (ArithmeticError, mgm.ModelDomain, RuntimeError):
            condensed += 1                          # a trial step's state outside the model
            continue
        if r['kind'] == 'condensed':
            condensed += 1
        elif r['kind'] == 'length' or (pipe.choked_at(r) and r['x'] >= pipe.length * (1 - 1e-9)):
            if r['P'] >= pipe.p2:
                return None
            best = max(best, r['P'] / pipe.p2)
    return condensed / points, best


def condensing_gas_reference(row):
    """The reference of a real gas cooled to its vapour branch's end ('condenses'): no answer; value
    the best exit's share of the back pressure of the trials that stay gas (condensing_gas_scan)."""
    found = condensing_gas_scan(row)
    if found is None:
        raise ValueError('a trial reaches the back pressure as a gas')
    share, best = found
    if not share > 0:
        raise ValueError('no trial condenses')
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=best, inlet_psia=0.0)
    return out


def spinodal_psia(gas, t, dp=0.0):
    """The pressure (psia) at which the state dp below it at t leaves the gas (vapour_end)."""
    end = mgm.vapour_end(gas, dp * PSF)
    if end is None:
        return None
    # The first rise through 0 from low pressures (past the branch's end, on the liquid's side, the
    # larger turning point's value of the Redlich-Kwong cubic falls again).
    grid = numpy.geomspace(1e-3 * gas.pc, 3 * gas.pc, 400)
    for lo, hi in zip(grid, grid[1:]):
        if end(hi * PSF, t) > 0:
            return mgm.brentq(lambda p: end(p * PSF, t), lo, hi, xtol=1e-10)
    raise ValueError('no end of the gas states at %r R' % t)


# Redlich-Kwong only: the three-parameter form's density rises with P at every T (no vapour branch);
# it leaves its gas states only where Z falls to 0, and of pipes drawn so (seed 76) every one had
# trials that pass between those that reach Z = 0 and those that miss the back pressure.
CONDENSING_CELLS = [('Redlich-Kwong', unknown, inlet) for unknown in ('flow', 'pressure drop')
                    for inlet in ('static', 'stagnation')]


def condensing_gas_rows(seed, cell, per_cell=2, tries=40):
    """Redlich-Kwong gases cooled through a U-value towards an ambient where
    the inlet's pressure lies 0-4 % past their gas states' end (the Redlich-Kwong vapour branch's
    end, the three-parameter form's Z = 0, 1 psi above the state), about the reported CO2 pipe (2.85
    in x 62,218 ft, f 0.0082, 39.65 Btu/hr-ft2-R, 378.5 psia at 43 F to 259.3 psia): of one cell
    (CONDENSING_CELLS: equation of state, unknown, inlet), per_cell pipes whose every trial leaves
    the gas or misses the back pressure by 5 % (condensing_gas_scan: 'condenses'), and for each its
    near miss: the ambient warmed by 6 to 20 F, solved as any pipe (its reference, near_miss_reference,
    leaves it out where the answer's march comes within 3 psi of the gas states' end)."""
    eos, unknown, inlet = CONDENSING_CELLS[cell]
    rng = random.Random('condensing gas/%s/%d' % (seed, cell))
    rows, n = [], 0
    while len(rows) < 2 * per_cell and n < tries:
        n += 1
        name = rng.choice(CONDENSING_GASES)
        g = gas_columns(name, GASES[name])
        gas = SweepPipe(dict(g, eos=eos, z='1', diameter_in='1', length_ft='1', exit_psia='1', temperature_F='0',
                             inlet='static', unknown='flow', heat='adiabatic', friction_kind='f', friction='0.02',
                             inlet_psia='1')).gas
        ta = float(numpy.float32(gas.tc * rng.uniform(0.72, 0.9) - F_TO_R))
        try:
            p_end = spinodal_psia(gas, ta + F_TO_R, 1.0)
        except (ValueError, ArithmeticError):
            continue
        p_in = p_end * rng.uniform(1.0, 1.04)
        t_in = ta + rng.uniform(60.0, 110.0)
        row = base_row(g, eos, 'U-value', unknown, 'condensing gas', group='condensing gas|%s|U-value|%s' % (eos, unknown))
        d = rng.uniform(2.0, 4.0)
        row.update(inlet=inlet, temperature_F=six(t_in), ambient_F=six(ta), diameter_in=six(d),
                   friction=six(rng.uniform(0.008, 0.016)), heat_value=six(rng.uniform(25.0, 60.0)),
                   length_ft=six(d / 2.85 * rng.uniform(30000.0, 65000.0)),
                   exit_psia=six(p_in * rng.uniform(0.6, 0.75)), exit_class='condenses', hint='1')
        warmer = six(ta + rng.uniform(6.0, 20.0))
        try:
            if unknown == 'flow':
                row['inlet_psia'] = six(p_in)
            else:
                probe = SweepPipe(dict(row, unknown='flow', inlet_psia=six(p_in), inlet='static'))
                row['flow_lbm_s'] = six(probe.highest_trial() * rng.uniform(0.01, 0.04))
            found = condensing_gas_scan(row, points=16)
        except (ArithmeticError, ValueError, RuntimeError, mgm.ModelDomain):
            continue
        if found is None or not found[0] > 0 or not found[1] < 0.95:
            continue
        row['id'] = 'r6.%d.%d' % (cell, len(rows))
        near = dict(row, ambient_F=warmer, exit_class='at length', id='r6.%d.%dw' % (cell, len(rows)))
        try:
            near['hint'] = six(sc.rough_hint(dict(near, hint='1')))
        except (ArithmeticError, ValueError, RuntimeError, mgm.ModelDomain):
            continue
        rows += [row, near]
    return rows


def near_miss_reference(row):
    """The reference of a near miss of the condensing gases (condensing_gas_rows): the pipe's own
    (sweep_reference), where the answer's march stays 3 psi inside the gas states (vapour_end)."""
    out = mgm.sweep_reference(row)
    pipe = SweepPipe(row)
    trial = out['value'] if pipe.unknown == 'flow' else out['value'] * PSF
    if pipe.march(trial, stop=mgm.vapour_end(pipe.gas, 3 * PSF))['kind'] == 'condensed':
        raise ValueError('the answer comes within 3 psi of the gas states\' end')
    return out


# ---- gases cooled by a heat flux, the flow unknown ------------------------------------------------
FLUX_COOLED = 'flux-cooled flow'
# The reported heavy gas (MW 244.728, Tc 64.5 R, w -0.067; its viscosity the window's default) and
# pipe: 100 psia static at 240.33 F, 2 in x 5 ft, f 0.02, cooled by 44.894 Btu/s-ft2 to 101.0364
# psia (30 % of cp T1 at the answer's 15.174 lbm/s).
REPORTED_FLUX_GAS = dict(gas='heavy drawn', mw='244.728', cp='0.0368833', tc='64.5004', pc='468.326',
                         omega='-0.0667486', mu0='1e-05', mu1='0')
FLUX_COOLED_PUBLISHED = ('air', 'methane', 'CO2', 'helium', 'propane', 'hydrogen', 'ammonia', 'refrigerant-like')
FLUX_COOLED_CELLS = [(eos, inlet) for eos in EOS for inlet in ('static', 'stagnation')]


def heavy_drawn_gas(rng):
    """A heavy gas of the fluid editor's constants like the reported one: molecular weight 100 to 300,
    the ideal-gas cp/cv 1.03 to 1.3, Tc 40 to 800 R and Pc 200 to 1500 psia (log-uniform), the
    acentric factor -0.3 to 0.5 (the three-parameter form's B falls with T at low Tr where it is
    negative), viscosity 3e-6 to 1.5e-5 lbm/ft-s."""
    mw = log_uniform(rng, 100.0, 300.0)
    gamma = rng.uniform(1.03, 1.3)
    cp = mgm.R_UNIVERSAL / mw * gamma / (gamma - 1)
    return gas_columns('heavy drawn', (mw, cp, log_uniform(rng, 40.0, 800.0), log_uniform(rng, 200.0, 1500.0),
                                       rng.uniform(-0.3, 0.5), sc.constant_viscosity(log_uniform(rng, 3e-6, 1.5e-5))))


FLUX_COOLED_KINDS = 4                   # published, drawn, heavy drawn, about the reported pipe


def flux_cooled_gas(rng, n):
    """The n-th draw's gas in turn: a published gas, a gas drawn over the span of real gases, a heavy
    drawn one, and the reported gas with its constants moved by up to 30 % (its acentric factor's
    sign kept)."""
    kind = n % FLUX_COOLED_KINDS
    if kind == 0:
        name = rng.choice(FLUX_COOLED_PUBLISHED)
        return gas_columns(name, GASES[name])
    if kind == 1:
        return sc.drawn_gas(rng)
    if kind == 2:
        return heavy_drawn_gas(rng)
    move = lambda key: float(REPORTED_FLUX_GAS[key]) * math.exp(rng.uniform(-0.3, 0.3))
    return gas_columns('heavy drawn', (move('mw'), move('cp'), move('tc'), move('pc'), move('omega'),
                                       sc.constant_viscosity(1e-5)))


def flux_cooled_design(rng, tc, kind):
    """The design of a pipe (flux_cooled_pipe): static inlet (T deg R, P psia), diameter (in), L/D,
    friction factor, inlet Mach number and the heat's share of cp T1 over the pipe; of the kind
    about the reported pipe (700 R, 100 psia, 2 in x 5 ft, f 0.02, Mach 0.5, 30 %) each moved by up
    to 30 % (the temperature 20 %)."""
    if kind == FLUX_COOLED_KINDS - 1:
        move = lambda x, by=0.3: x * math.exp(rng.uniform(-by, by))
        d = move(2.0)
        return move(700.0, 0.2), move(100.0), d, move(5.0) / (d / 12), move(0.02), move(0.5), move(0.3)
    return (rng.uniform(max(1.5 * tc, 400.0), min(max(1.6 * tc, 1100.0), 2300.0)), log_uniform(rng, 15.0, 500.0),
            log_uniform(rng, 0.5, 6.0), log_uniform(rng, 10.0, 3000.0), rng.uniform(0.012, 0.03), rng.uniform(0.1, 0.7),
            rng.uniform(0.02, 0.9))


def flux_march(pipe, trial, length=None):
    """The trial's march (SweepPipe.march), a Redlich-Kwong gas's ended where it leaves its vapour
    branch 1 psi above the state (vapour_end, 'condensed'), as the solver's gas states end: past
    the branch's end its slopes have no vapour root, and the march's steps shrink without end."""
    return pipe.march(trial, length=length, stop=mgm.vapour_end(pipe.gas) if pipe.gas.eos == 'Redlich-Kwong' else None)


def flux_exit(pipe, trial):
    """The exit static pressure (lbf/ft2) of the trial: None cooled out of the gas (its march leaves
    the gas model), 0 choked inside the pipe or at its inlet."""
    try:
        r = flux_march(pipe, trial)
    except ValueError:
        return 0.0
    except (ArithmeticError, RuntimeError, mgm.ModelDomain):
        return None
    return None if r['kind'] == 'condensed' else (r['P'] if r['kind'] == 'length' else 0.0)


def flux_cooled_exits(pipe, points=40):
    """The exit static pressure (lbf/ft2) of flows from 1e-3 of the inlet's highest up to it
    (geometric), each marched as the reference marches: None for a flow cooled out of the gas (its
    march leaves the gas model), 0 for one that chokes inside the pipe."""
    hi = pipe.highest_trial()
    return [(m, flux_exit(pipe, m)) for m in numpy.geomspace(1e-3 * hi, hi * (1 - 1e-6), points)]


def flux_cooled_pipe(rng, gas, eos, inlet, kind):
    """One pipe of the region: a static design inlet (15 to 500 psia, 1.5 to 1.6 Tc and at least 400 to
    1100 R) at Mach 0.1 to 0.7, 0.5 to 6 in x L/D 10 to 3000, f 0.012 to 0.03, cooled by the heat
    flux that takes 2 to 90 % of cp T1 out of the design flow over the pipe, or a design about the
    reported pipe's (flux_cooled_design); the row of the inlet kind given (the design's stagnation
    state by the solver's k relations), its exit the reference's march of the design flow. Kept
    where that exit is a gas's 3 psi inside its gas states, below Mach 0.9 and short of any choke,
    the flow is well posed (1 % of flow moves the exit by 0.2 % of the inlet's pressure at least)
    and no other flow from the inlet meets that exit (flux_cooled_exits: one crossing); None
    otherwise."""
    row = base_row(gas, eos, 'heat flux', 'flow', FLUX_COOLED)
    t1, p1, d, slenderness, friction, mach, share = flux_cooled_design(rng, float(row['tc']), kind)
    row.update(z=six(rng.uniform(0.8, 1.05)) if eos == 'constant Z' else '1', inlet=inlet,
               temperature_F=six(t1 - F_TO_R), diameter_in=six(d), length_ft=six(d / 12 * slenderness),
               friction=six(friction), inlet_psia=six(p1), exit_psia='1', hint='1', exit_class='at length')
    t1 = float(row['temperature_F']) + F_TO_R
    p1 = float(row['inlet_psia']) * PSF
    try:
        pipe = SweepPipe(dict(row, inlet='static'))
        gasm = pipe.gas
        flow = float(six(mach * gasm.sound(p1, t1) * gasm.rho(p1, t1) * pipe.area))
        row['heat_value'] = six(-share * float(row['cp']) * t1 * flow / (math.pi * pipe.d * pipe.length))
        if inlet == 'stagnation':
            k = gasm.k(p1, t1)
            lift = 1 + (k - 1) / 2 * mach * mach
            row.update(temperature_F=six(t1 * lift - F_TO_R), inlet_psia=six(p1 / PSF * lift ** (k / (k - 1))))
        row['hint'] = six(flow)
        pipe = SweepPipe(row)
        end = flux_march(pipe, flow)
        if end['kind'] != 'length' or not end['M'] < 0.9:
            return None
        stop = mgm.vapour_end(pipe.gas, 3 * PSF)
        if stop is not None and pipe.march(flow, stop=stop)['kind'] == 'condensed':
            return None
        p2 = end['P']
        ahead, behind = flux_exit(pipe, 1.01 * flow), flux_exit(pipe, 0.99 * flow)
        if not (ahead and behind and abs(ahead - behind) / 2 >= 2e-3 * pipe.inlet(flow)[0]):
            return None
        side = lambda e: None if e is None else (1 if e > p2 else -1)
        sides = [side(e) for _, e in flux_cooled_exits(pipe)]
        crossings = sum(1 for a, b in zip(sides, sides[1:]) if a is not None and b is not None and a != b)
        if crossings != 1:
            return None
    except (ArithmeticError, RuntimeError, ValueError, ZeroDivisionError, OverflowError, mgm.ModelDomain):
        return None
    row['exit_psia'] = six(p2 / PSF)
    return row


def flux_cooled_rows(seed, cell, per_kind=2, tries=160):
    """The region's pipes of one cell (FLUX_COOLED_CELLS: equation of state, inlet): per_kind pipes
    (flux_cooled_pipe) of each kind (flux_cooled_gas: published, drawn, heavy drawn gases, and pipes
    about the reported one); the reported pipe first in its own cell (three-parameter, static)."""
    eos, inlet = FLUX_COOLED_CELLS[cell]
    rng = random.Random('flux cooled/%s/%d' % (seed, cell))
    rows = []
    if (eos, inlet) == ('three-parameter', 'static'):
        row = base_row(REPORTED_FLUX_GAS, eos, 'heat flux', 'flow', FLUX_COOLED)
        row.update(inlet='static', temperature_F='240.33', diameter_in='2', length_ft='5', friction='0.02',
                   inlet_psia='100', heat_value='-44.894', exit_psia='101.0364', hint='15.174', id='hf.%d.r' % cell)
        rows.append(row)
    kept = [0] * FLUX_COOLED_KINDS
    for n in range(tries):
        kind = n % FLUX_COOLED_KINDS
        if min(kept) >= per_kind:
            break
        if kept[kind] >= per_kind:
            continue
        row = flux_cooled_pipe(rng, flux_cooled_gas(rng, n), eos, inlet, kind)
        if row is not None:
            kept[kind] += 1
            row['id'] = 'hf.%d.%d' % (cell, n)
            rows.append(row)
    return rows


def flux_cooled_reference(row):
    """The reference of the region's pipe: the flow whose march meets the exit, sought from the
    design's (the hint) in steps of 1 % either way (its search's bracket must meet the exit: across
    the least flow that stays a gas the exit jumps), and the choke: the flow whose march chokes at
    the pipe's end, above it, where one does (else the inlet's own choke, choke_psia 0), as
    sweep_reference gives them."""
    pipe = SweepPipe(row)
    hint = float(row['hint'])

    hi = pipe.highest_trial()
    value = mgm.solve_value(lambda m: pipe.p2 - (flux_exit(pipe, m) or 0.0), hint, 1.01, lo_limit=0.0, hi_limit=hi)
    end = flux_march(pipe, value)
    if end['kind'] != 'length' or abs(end['P'] / pipe.p2 - 1) > 1e-7:
        raise RuntimeError('the reference search did not meet the exit')
    choke, choke_psia, choke_mach = hi, 0.0, 1.0

    def beyond(m):
        """Where the flow m chokes less the pipe's length: half the length where it does not choke
        within 1.5 lengths (or is cooled out of the gas past the pipe's end)."""
        try:
            r = flux_march(pipe, m, length=1.5 * pipe.length)
        except ValueError:
            return -pipe.length                     # at its inlet's choke
        except (ArithmeticError, RuntimeError, mgm.ModelDomain):
            r = dict(kind='condensed')
        return r['x'] - pipe.length if pipe.choked_at(r) else 0.5 * pipe.length
    top = hi * (1 - 1e-6)
    if beyond(top) < 0:
        choke = mgm.brentq(beyond, value, top, xtol=1e-12 * value, rtol=1e-14)
        at = flux_march(pipe, choke, length=1.5 * pipe.length)
        if not pipe.choked_at(at):
            raise RuntimeError('the choke trial does not choke')
        choke_psia, choke_mach = at['P'] / PSF, at['M']
    inlet = pipe.inlet(value)
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=0, value=value, choke_value=choke, choke_psia=choke_psia, choke_mach=choke_mach,
               flow_share=value / choke, exit_share=pipe.share(end, choke_mach),
               inlet_mach=inlet[2] / pipe.gas.sound(inlet[0], inlet[1]), inlet_psia=inlet[0] / PSF,
               end_psia=end['P'] / PSF, end_mach=end['M'], end_T_F=end['T'] - F_TO_R)
    return out


# ---- heated water that boils, the flow given --------------------------------------------------------
BOILING = 'heated water that boils'
# (unknown, inlet, heat) of each cell: the exit's pressure found of the flow given from the inlet
# pressure given ('exit'), or the inlet's of the flow given to the exit typed ('pressure drop').
BOILING_CELLS = [(unknown, inlet, heat) for unknown in ('exit', 'pressure drop') for inlet in ('static', 'stagnation')
                 for heat in ('heat flux', 'U-value')]
BOILING_KINDS = 2                       # about the reported pipe, drawn over the window's water


def boiling_design(rng, kind):
    """The static design of a pipe of heated water: (P psia, T deg R, diameter in, length ft,
    friction factor, flow lbm/s). About the reported pipe (100 psia at 288 to 325 F, 5 lbm/s, 2 in x
    100 ft, f 0.02), each moved by up to 30 % (the subcooling drawn 2 to 40 F); or drawn: 15 to 2000
    psia, 2 to 60 F below saturation (40 F at least), 0.5 to 6 in, 1 to 20 ft/s, L/D 50 to 5000, f
    0.012 to 0.03."""
    from iapws import iapws97
    move = lambda x: x * math.exp(rng.uniform(-0.3, 0.3))
    if kind == 0:
        p, d, length, f = move(100.0), move(2.0), move(100.0), move(0.02)
        below = rng.uniform(2.0, 40.0)
        speed = None
        flow = move(5.0)
    else:
        p, d, f = log_uniform(rng, 15.0, 2000.0), log_uniform(rng, 0.5, 6.0), rng.uniform(0.012, 0.03)
        length = d / 12 * log_uniform(rng, 50.0, 5000.0)
        below = rng.uniform(2.0, 60.0)
        speed = log_uniform(rng, 1.0, 20.0)
        flow = None
    t_sat = iapws97._TSat_P(p * spm.MPA_PER_PSF * PSF) * 1.8
    t = max(t_sat - below, 40 + F_TO_R)
    if flow is None:
        flow = spm.SteamGas('liquid').rho(p * PSF, t) * speed * math.pi / 4 * (d / 12) ** 2
    return p, t, d, length, f, flow


def liquid_at_rest(p1, t1, v1):
    """The isentropic state at rest (P0 lbf/ft2, T0 deg R) of the liquid's static state (p1, t1, v1):
    T0 to first order in the velocity head (stagnation_temperature), P0 where its entropy is s1."""
    gas = spm.SteamGas('liquid')
    t0 = spm.stagnation_temperature(gas.props(p1, t1), t1, v1)
    s1 = gas.entropy(p1, t1)
    p0 = mgm.brentq(lambda p: gas.entropy(p, t0) - s1, p1, 2 * p1 + 10 * PSF, xtol=1e-12 * p1, rtol=1e-15)
    return p0, t0


def boiling_pipe(rng, unknown, inlet, heat, kind, boils):
    """One pipe of the region: the design (boiling_design) heated so that its water boils, or (a near
    miss) stays liquid: a heat flux taking 1.3 to 3 times the heat to its saturated liquid at the
    inlet's pressure (0.3 to 0.8 times of a near miss), or a U-value towards 20 to 250 F above
    that saturation that reaches it 0.15 to 0.8 of the way along (1.3 to 3 lengths of a near miss).
    The row of the unknown and inlet given: the flow given from the design's inlet (its state at
    rest of a stagnation inlet), or to an exit typed 0.5 to 0.9 of the saturation pressure of the
    water's temperature at the pipe's end (1.15 to 1.6 of it of a near miss). Kept where the
    design's march of a boiling pipe meets the line 2 to 99.9 % of the way along with the heat's
    doing (0.97 of the flow meets it sooner, 1.03 later or not at all), of a near miss where it
    ends 1 F below its line; None otherwise."""
    from iapws import iapws97
    p1, t1, d, length, f, flow = boiling_design(rng, kind)
    gas = spm.SteamGas('liquid')
    t_sat = iapws97._TSat_P(p1 * spm.MPA_PER_PSF * PSF) * 1.8
    row = base_row(dict(gas=sc.STEAM, mw='0', tc='0', pc='0', omega='0', mu0='0', mu1='0'), sc.STEAM, heat, unknown,
                   BOILING, group='%s|%s|%s' % (BOILING, heat, unknown))
    row.update(density='liquid', inlet=inlet, diameter_in=six(d), length_ft=six(length), friction=six(f),
               exit_class='boils' if boils else 'at length', temperature_F=six(t1 - F_TO_R), inlet_psia=six(p1),
               flow_lbm_s=six(flow), exit_psia='0', hint='1')
    try:
        row['cp'] = six(gas.cp(t1, p1 * PSF))
        cp = float(row['cp'])
        h_sat = iapws97._Region1(t_sat / 1.8, p1 * spm.MPA_PER_PSF * PSF)['h'] / spm.BTU_LBM
        area = math.pi / 4 * (d / 12) ** 2
        if heat == 'heat flux':
            share = rng.uniform(1.3, 3.0) if boils else rng.uniform(0.3, 0.8)
            q = share * flow * (h_sat - gas.h(p1 * PSF, t1)) / (math.pi * d / 12 * length)
            row['heat_value'] = six(q)
            # The temperature at which the saturated liquid holds the enthalpy the heat leaves at the
            # pipe's end.
            end_h = gas.h(p1 * PSF, t1) + q * math.pi * d / 12 * length / flow
            liquid_h = lambda t: iapws97._Region1(t / 1.8, iapws97._PSat_T(t / 1.8))['h'] / spm.BTU_LBM - end_h
            t_end = mgm.brentq(liquid_h, 491.7, 646.9 * 1.8, xtol=1e-9) if liquid_h(646.9 * 1.8) > 0 else 646.9 * 1.8
        else:
            ambient = t_sat + rng.uniform(20.0, 250.0)
            reach = rng.uniform(0.15, 0.8) if boils else rng.uniform(1.3, 3.0)
            unit = reach * length / math.log((ambient - t1) / (ambient - t_sat))
            row.update(ambient_F=six(ambient - F_TO_R), heat_value=six(3600 * flow * cp / (math.pi * d / 12 * unit)))
            t_end = ambient - (ambient - t1) * math.exp(-length / unit)
        v1 = flow / (gas.rho(p1 * PSF, t1) * area)
        if inlet == 'stagnation':
            p0, t0 = liquid_at_rest(p1 * PSF, t1, v1)
            row.update(inlet_psia=six(p0 / PSF), temperature_F=six(t0 - F_TO_R))
        if unknown == 'pressure drop':
            p_end_sat = iapws97._PSat_T(min(t_end, 647.0 * 1.8) / 1.8) / spm.MPA_PER_PSF / PSF
            p2 = p_end_sat * (rng.uniform(0.5, 0.9) if boils else rng.uniform(1.15, 1.6))
            if not p2 >= 0.12:
                return None
            row.update(exit_psia=six(p2), inlet_psia='0', hint=six(p1))
            pipe = spm.SteamPipe(row)
            if boils:
                boiling_reference(row)
            else:
                out = spm.liquid_reference(row)
                end = pipe.march(out['value'] * PSF)
                if iapws97._TSat_P(end['P'] * spm.MPA_PER_PSF) * 1.8 - end['T'] < 1.0:
                    return None
            return row
        pipe = spm.SteamPipe(row)
        end = pipe.march(flow)
        if not boils:
            if end['kind'] != 'length' or iapws97._TSat_P(end['P'] * spm.MPA_PER_PSF) * 1.8 - end['T'] < 1.0:
                return None
            return row
        if end['kind'] != 'phase' or not 0.02 * length < end['x'] < 0.999 * length:
            return None
        less, more = boiling_trial(row, 0.97), boiling_trial(row, 1.03)
        if not (less['kind'] == 'phase' and less['x'] < end['x']) or (more['kind'] == 'phase' and more['x'] <= end['x']):
            return None
    except (ArithmeticError, RuntimeError, ValueError, mgm.ModelDomain):
        return None
    return row


def boiling_trial(row, share):
    """The march of share times the row's given flow from its inlet."""
    return spm.SteamPipe(dict(row, flow_lbm_s=repr(float(numpy.float32(float(row['flow_lbm_s']))) * share))).march(None)


# The reported pipes: 5 lbm/s from 100 psia static through 2 in x 100 ft, f 0.02, heated by 0.955
# Btu/s-ft2 from 320 F (flashes) and from 310 and 315 F (stays liquid, exit 98.80 psia), and through
# a U-value of 500 towards 450 F from 310 F (flashes); the flow given at the exit.
REPORTED_BOILING = [('heat flux', '0.955', '0', '320', 'boils'), ('heat flux', '0.955', '0', '310', 'at length'),
                    ('heat flux', '0.955', '0', '315', 'at length'), ('U-value', '500', '450', '310', 'boils')]


def boiling_rows(seed, cell, per_kind=1, tries=120):
    """The region's pipes of one cell (BOILING_CELLS): per_kind boiling pipes and per_kind near
    misses of each kind of design (boiling_pipe), the reported pipes first in their cells (the exit
    found from a static inlet)."""
    unknown, inlet, heat = BOILING_CELLS[cell]
    rng = random.Random('%s/%s/%d' % (BOILING, seed, cell))
    rows = []
    if (unknown, inlet) == ('exit', 'static'):
        for n, (kind, value, ambient, t, exit_class) in enumerate(REPORTED_BOILING):
            if kind != heat:
                continue
            row = base_row(dict(gas=sc.STEAM, mw='0', tc='0', pc='0', omega='0', mu0='0', mu1='0'), sc.STEAM, heat,
                           unknown, BOILING, group='%s|%s|%s' % (BOILING, heat, unknown))
            row.update(density='liquid', inlet='static', diameter_in='2', length_ft='100', friction='0.02',
                       heat_value=value, ambient_F=ambient, temperature_F=t, inlet_psia='100', flow_lbm_s='5',
                       exit_psia='0', hint='1', exit_class=exit_class, id='hb.r%d' % n,
                       cp=six(spm.SteamGas('liquid').cp(float(t) + F_TO_R, 100 * PSF)))
            rows.append(row)
    kept = {}
    for n in range(tries):
        kind, boils = n % BOILING_KINDS, (n // BOILING_KINDS) % 2 == 0
        if all(kept.get((k, b), 0) >= per_kind for k in range(BOILING_KINDS) for b in (True, False)):
            break
        if kept.get((kind, boils), 0) >= per_kind:
            continue
        row = boiling_pipe(rng, unknown, inlet, heat, kind, boils)
        if row is not None:
            kept[(kind, boils)] = kept.get((kind, boils), 0) + 1
            row['id'] = 'hb.%d.%d' % (cell, n)
            rows.append(row)
    return rows


def boiling_reference(row, points=60):
    """The reference of a pipe of the region: of the exit found (unknown 'exit'), the march of the
    flow given from the inlet, which a boiling pipe's water ends at its saturation line (no answer,
    value the pressure there, psia) and a near miss's at the pipe's end (value its exit static
    pressure, psia); of the inlet pressure found, a near miss's liquid_reference, and a boiling pipe's
    scan of inlet pressures from the exit's up to 50 times it (geometric), each marched: none reaches
    the pipe's end at or below the exit typed while a higher one ends above it (no answer, value the
    least exit of those that reach the end over the exit typed, 0 where none does), and some meet the
    line on the way."""
    pipe = spm.SteamPipe(row)
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    if row['unknown'] == 'exit':
        end = pipe.march(None)
        p1, t1, v1 = pipe.inlet(None)
        if row['exit_class'] == 'boils':
            if end['kind'] != 'phase':
                raise ValueError('the water reaches the pipe\'s end as a liquid (%s)' % end['kind'])
            out.update(choked=-1, value=end['P'] / PSF, inlet_psia=p1 / PSF, end_psia=end['P'] / PSF,
                       end_T_F=end['T'] - F_TO_R)
            return out
        if end['kind'] != 'length':
            raise ValueError('the near miss does not reach the pipe\'s end as a liquid (%s)' % end['kind'])
        out.update(choked=0, value=end['P'] / PSF, choke_value=end['P'] / PSF, exit_share=end['M'],
                   end_psia=end['P'] / PSF, end_mach=end['M'], end_T_F=end['T'] - F_TO_R, choke_mach=1.0,
                   inlet_mach=v1 / pipe.gas.sound(p1, t1), inlet_psia=p1 / PSF)
        return out
    if row['exit_class'] != 'boils':
        return spm.liquid_reference(row)
    least, phases = None, 0
    for p in numpy.geomspace(pipe.p2 * (1 + 1e-6), 50 * pipe.p2, points):
        try:
            r = pipe.march(p)
        except (ArithmeticError, ValueError, mgm.ModelDomain, RuntimeError):
            continue
        if r['kind'] == 'length':
            if r['P'] <= pipe.p2:
                raise ValueError('the inlet at %.6g psia reaches the exit at %.6g psia' % (p / PSF, r['P'] / PSF))
            least = r['P'] if least is None else min(least, r['P'])
        phases += r['kind'] == 'phase'
    if not phases:
        raise ValueError('no inlet pressure flashes')
    out.update(choked=-1, value=0.0 if least is None else least / pipe.p2, inlet_psia=0.0)
    return out


# ---- the section ---------------------------------------------------------------------------------
def region_task(task):
    """One task of the section's draw (a pool's worker): (name, seed) -> its rows."""
    name, seed = task
    if name == 'exit above inlet':
        return rising_exit_rows()
    if name == 'low Mach U-value':
        return low_mach_rows(seed)
    if name == 'fill':
        return fill_rows(seed) + steam_rows(seed, 'steam', sc.steam_inlet, sc.LOWEST_EXIT,
                                            heats=(('isothermal', 1), ('U-value', 1), ('U-value', -1)), prefix='f.s')
    if name == 'steam from 0.1 psia':
        return steam_rows(seed, name, low_steam_inlet, 0.12) + condensing_steam_rows(seed)
    if name == 'no discharge':
        return no_discharge_rows(seed)
    if name == 'at the saturation line':
        return at_the_line_rows(seed)
    if name.startswith(LINES + '/'):
        return line_rows(seed, int(name.split('/')[1]))
    if name in DATA_ENDS:
        return data_end_rows(seed, name)
    if name == NEAR_TOP:
        return near_top_rows(seed)
    if name.startswith('condensing gas/'):
        return condensing_gas_rows(seed, int(name.split('/')[1]))
    if name == 'two chokes':
        return two_choke_rows(seed)
    if name.startswith(FLUX_COOLED + '/'):
        return flux_cooled_rows(seed, int(name.split('/')[1]))
    if name.startswith(BOILING + '/'):
        return boiling_rows(seed, int(name.split('/')[1]))
    if name.startswith('two chokes/'):
        cell = int(name.split('/')[1])
        return ([dict(reported_two_choke_row(1), id='r2.1')] if cell == 0 else []) + two_choke_cell(seed, cell)
    raise ValueError(name)


def guarded_task(task):
    """region_task's rows and '' , or [] and the failure (one task's fault ends no other's draw)."""
    import traceback
    try:
        return region_task(task), ''
    except Exception:  # noqa: BLE001 - reported with its traceback, the section then refused
        return [], traceback.format_exc()


REGION_TASKS = ('two chokes', 'exit above inlet', 'low Mach U-value', 'fill', 'steam from 0.1 psia', 'no discharge',
                'condensing gas', 'at the saturation line', FLUX_COOLED, 'below data', 'above data', BOILING, NEAR_TOP,
                LINES)
CELLED_TASKS = ('two chokes', 'condensing gas', FLUX_COOLED, BOILING, LINES)


def region_rows(seed, jobs, only=None, first_named=18):
    """Every region's rows and the reported cases', in the order of REGION_TASKS."""
    import multiprocessing
    import sys
    names = ([n for n in REGION_TASKS if n not in CELLED_TASKS] +
             ['two chokes/%d' % c for c in range(len(TWO_CHOKE_CELLS))] +
             ['condensing gas/%d' % c for c in range(len(CONDENSING_CELLS))] +
             [FLUX_COOLED + '/%d' % c for c in range(len(FLUX_COOLED_CELLS))] +
             [BOILING + '/%d' % c for c in range(len(BOILING_CELLS))] +
             [LINES + '/%d' % c for c in range(len(LINE_CELLS))])
    tasks = [(name, seed) for name in names if only is None or name in only or
             any(name.startswith(r + '/') and r in only for r in CELLED_TASKS)]
    with multiprocessing.Pool(jobs) as pool:
        drawn = pool.map(guarded_task, tasks, chunksize=1)
    failed = [(task, why) for task, (rows, why) in zip(tasks, drawn) if why]
    for task, why in failed:
        print('task %s failed: %s' % (task[0], why), file=sys.stderr)
    rows = [row for group, _ in drawn for row in group]
    if only is None or 'named' in only:
        rows += issue_rows(first_named)
    return rows
