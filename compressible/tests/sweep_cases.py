#!/usr/bin/python3
"""The case list of the compressible solver's generated sweep (compressible_sweep_test), seeded.

The space drawn is what the window takes. Every group, gas x equation of state x heat-transfer model
x unknown, is drawn once for each kind of exit (twice for the drawn gases): an ordinary exit (0.2 to
0.85 of the choke), a fast one (0.85 to 0.995, half of them within 0.99 to 0.995), one just past the
solver's choke threshold of Mach 0.995 (0.995 to 0.9995, half of them below 0.997), which the solver
reports as a choke, a back pressure below the choke, and a pipe of a drawn length (L/D from 1 to
1e6) that ends wherever its flow takes it. Within a draw the inlet (static or stagnation, moderate or
dense), the diameter (0.25 to 48 in), the friction (factor given, roughness or smooth), the inlet
Mach number (0.003 up to the choke, dense inlets up to Mach 0.9) and the heat are drawn at random;
the heat of a heated pipe is cooling as often as heating, up to a fifth of cp T0 over the pipe (a
heat flux of that total over the pipe's length; a U-value of 0.01 to 3 transfer units over the pipe
to an ambient within a fifth of T0). The pipe's length is where the march of the drawn inlet reaches
the exit sought (model_gas_march.py), found together with the heat value that gives the drawn total
over that length, so that the exits fall where they are meant to; a cooled flow whose Mach number
does not rise to the exit sought ends at a drawn length instead ('at length'). The typed values are
rounded to six digits and to single precision, as the window's boxes hold them. The cases named by
the bug reports follow, with their exact inputs.

The fluid editor refuses only a molecular weight that is not positive and all-zero specific-heat or
viscosity constants; it takes any critical point and acentric factor. The drawn gases take their
constants over the span of real gases: molecular weight 2 to 200 (log-uniform), the ideal-gas
gamma = cp/(cp - R) 1.03 to 1.67 (cp from it), Tc 9 to 1300 R and Pc 30 to 4000 psia (log-uniform),
acentric factor -0.4 to 0.6, viscosity 3e-6 to 1.5e-5 lbm/ft-s at 0 F rising by 0.05 to 0.2 % per F.

Two sections follow the first (--space; each drawn with its own seed and appended to the sweep's
data, so that the cases before them keep their draws and references):

The fluid editor's space (--space editor, cases e<group>.<draw>). The editor (CPSU_FluidAddForm)
refuses only a fluid without a name, a minimum temperature above its maximum, all-zero specific
heat or viscosity constants, a molecular weight that is not positive and a missing reference
enthalpy; it takes any critical point, acentric factor and Z, and the window offers constant Z
where Z > 0 and the three-parameter form where the acentric factor is not 0. Past the ranges below
its values are not a gas (cp at or below R, a negative Z or Pc), so the draw is over the span the
issue of this section names, continuously, log-uniform where it spans decades: molecular weight
1 to 500, cp/cv 1.005 to 2.2 (cp/cv - 1 log-uniform for half the draws, cp/cv uniform for the other half;
cp from it), Tc 2 to 3000 R, Pc 5 to 20,000
psia, acentric factor -1 to 1.5, viscosity 1e-7 to 1e-3 lbm/ft-s at 0 F rising by up to 0.2 % per
F, constant Z 0.2 to 1.5 (EditorSpace, editor_gas). Its groups are the four equations of state x
four heat models x two unknowns, each drawn for every exit class twice, once heated and once cooled
where the heat has a sign (up to half of cp T0 over the pipe), from inlet Mach numbers of 0.002,
moderate inlets (1.2 to 1.6 Tc, at
least 250 R and 1500 R at the top, up to 2950 R) and dense ones (1.05 to 1.5 Tc, 0.3 to 1.2 Pc);
beside them two cooled pipes whose Mach number falls along the pipe ('falling') in every heated
group, and four given flows cooled out of their gas ('cooled out': a heat flux taking out more
than the gas holds above absolute zero, whose reference is that no inlet pressure passes) in every
heat-flux group of a given flow.

The steam library's water (--space steam, cases s<group>.<draw>; gas 'steam', the fluid
SteamFluid()): compressed water (30 to 3000 psia, 40 F up to 2 F below saturation within IF-97's
region 1, half of them within 30 F of it) and superheated steam (1 to 3000 psia, 3 F above
saturation up to 1450 F, half of them within 40 F of it), adiabatic or with a heat flux of either
sign, both unknowns, static and stagnation inlets, the friction factor given. Water's pipes are of a
drawn length whose drop is 2 to 90 % of its pressure above saturation (inlets at 0.5 to 60 ft/s;
compressed water flashes before it chokes), steam's of every exit class as a gas's. References by
steam_pipe_march.py (IF-97).

Regenerate the sweep's data (about half an hour on eight cores for the first section, some minutes
for each of the others):
  cd compressible/tests
  /usr/bin/python3 sweep_cases.py --seed 67 --out /tmp/sweep_case_list.csv --jobs 8
  /usr/bin/python3 model_gas_march.py --cases /tmp/sweep_case_list.csv --out compressible_sweep.csv --jobs 8
  /usr/bin/python3 sweep_cases.py --space editor --seed 72 --out /tmp/editor.csv --jobs 8
  /usr/bin/python3 sweep_cases.py --space steam --seed 72 --out /tmp/steam.csv --jobs 8
  /usr/bin/python3 model_gas_march.py --cases /tmp/editor.csv --out /tmp/editor_ref.csv --jobs 8 (and steam)
and append the data lines of the last two to compressible_sweep.csv. The regions drawn for faults
of one kind and the cells the sections above left empty (sweep_regions.py; some twenty minutes on
five cores):
  /usr/bin/python3 sweep_cases.py --space regions --seed 76 --out /tmp/regions.csv --jobs 5
  /usr/bin/python3 model_gas_march.py --cases /tmp/regions.csv --out /tmp/regions_ref.csv --jobs 5
and append its data lines too (the file's column 'region' names each case's region; the first
sections' rows leave it to the case: published, drawn, editor, steam or named).

Named gases (constant ideal-gas cp, the solver's "Reference" enthalpy from 0 F):
  molar mass and critical point: Y. A. Cengel and M. A. Boles, Thermodynamics: An Engineering
  Approach, Table A-1E; cp at 80 F: Table A-2Ea; acentric factor: J. M. Smith, H. C. Van Ness and
  M. M. Abbott, Introduction to Chemical Engineering Thermodynamics, Table B.1; viscosity: a line
  through its values at 300 K and 400 K (F. P. Incropera and D. P. DeWitt, Fundamentals of Heat and
  Mass Transfer, Table A.4, for air, nitrogen, helium, ammonia, CO2 and hydrogen; CRC Handbook of
  Chemistry and Physics, viscosity of gases, for methane, ethane and propane). The bug reports' gases
  with the constants they give: ethylene (cp 0.368, viscosity 6.9e-6 lbm/ft-s), ammonia (cp 0.50),
  the steam-like gas (MW 18.015, cp 0.445, Tc 1165 R, Pc 3200 psia, omega 0.344, 6.7e-6 lbm/ft-s)
  and the heavy refrigerant-like gas (MW 102, Tc 674 R, Pc 589 psia, omega 0.327; its cp 0.204 and
  viscosity 8.0e-6 lbm/ft-s those of R-134a vapour near 80 F). n-butane's viscosity, 5.0e-6 lbm/ft-s
  at 80 F rising 0.15 % per F, is a representative value: a viscosity enters only the Reynolds number
  of a rough or smooth pipe, where the reference takes the solver's own line.
"""
import argparse
import csv
import math
import multiprocessing
import random
import sys

import numpy

import model_gas_march as mgm
import steam_pipe_march as spm
from model_gas_march import F_TO_R, PSF, SweepPipe

PA_S_TO_LBM_FT_S = 0.671968975
R_UNIVERSAL = 1.9858532979618         # Btu/lbmol-R


def viscosity_line(mu300, mu400):
    """The viscosity line mu0 + mu1 (T - 459.67), lbm/ft-s with T in deg R (the fluid record's
    coefficients in lbm/s-ft of deg F), through its values (Pa s) at 300 K and 400 K."""
    slope = (mu400 - mu300) / 100 / 1.8                         # Pa s per deg F
    at_0f = mu300 + slope * (F_TO_R - 300 * 1.8)
    return at_0f * PA_S_TO_LBM_FT_S, slope * PA_S_TO_LBM_FT_S


def constant_viscosity(mu):
    return mu, 0.0


# name: molar mass, cp (Btu/lbm-R), Tc (R), Pc (psia), omega, viscosity line (lbm/ft-s at 0 F, per F)
GASES = {
    'air': (28.97, 0.240, 238.5, 547.0, 0.035, viscosity_line(18.46e-6, 23.01e-6)),
    'methane': (16.043, 0.532, 343.9, 673.0, 0.012, viscosity_line(11.2e-6, 14.3e-6)),
    'ethane': (30.070, 0.4097, 549.8, 708.0, 0.100, viscosity_line(9.5e-6, 12.3e-6)),
    'CO2': (44.01, 0.203, 547.5, 1071.0, 0.224, viscosity_line(14.9e-6, 19.4e-6)),
    'hydrogen': (2.016, 3.43, 59.9, 188.1, -0.216, viscosity_line(8.96e-6, 10.82e-6)),
    'propane': (44.097, 0.3885, 665.9, 617.0, 0.152, viscosity_line(8.3e-6, 10.9e-6)),
    'nitrogen': (28.013, 0.248, 227.1, 492.0, 0.038, viscosity_line(17.82e-6, 22.04e-6)),
    'ethylene': (28.054, 0.368, 508.3, 742.0, 0.087, constant_viscosity(6.9e-6)),
    'n-butane': (58.124, 0.415, 765.2, 551.0, 0.200, (5.0e-6 * (1 - 0.0015 * 80), 5.0e-6 * 0.0015)),
    'ammonia': (17.031, 0.50, 729.8, 1636.0, 0.253, viscosity_line(10.15e-6, 13.86e-6)),
    'helium': (4.003, 1.25, 9.5, 33.2, -0.390, viscosity_line(19.9e-6, 24.3e-6)),
    'refrigerant-like': (102.0, 0.204, 674.0, 589.0, 0.327, constant_viscosity(8.0e-6)),
    'steam-like': (18.015, 0.445, 1165.0, 3200.0, 0.344, constant_viscosity(6.7e-6)),
}
DRAWN = 'drawn'                         # a gas of constants drawn for each case
EOS = ('ideal', 'constant Z', 'Redlich-Kwong', 'three-parameter')
HEATS = ('adiabatic', 'isothermal', 'heat flux', 'U-value')
UNKNOWNS = ('pressure drop', 'flow')
EXIT_CLASSES = ('ordinary', 'fast', 'near choke', 'choked', 'at length')
# The exit's share of the choke sought by a class: one of the spans, chosen at random.
SHARES = {'ordinary': ((0.2, 0.85),), 'fast': ((0.85, 0.995), (0.99, 0.995)),
          'near choke': ((0.995, 0.9995), (0.995, 0.997))}
# The share of the choke the rounded pipe must still keep for its class.
CLASS_BOUNDS = {'ordinary': (0.0, 0.85), 'fast': (0.85, 0.995), 'near choke': (0.995, 1.0)}
LD_RANGE = (1.0, 1e6)
HEAT_SHARE = 0.2                        # the largest heat over the pipe, of cp T0
NTU_RANGE = (0.01, 3.0)                 # a U-value's transfer units over the pipe
LOWEST_EXIT = 0.5                       # psia
LOWEST_DROP = 0.02                      # (P1 - P2)/P1 of a flow found: below it the flow is ill-posed


def six(x):
    """x to six significant digits, then to single precision, as the shortest text that reads back."""
    x = float('%.6g' % x)
    return numpy.format_float_positional(numpy.float32(x), trim='-')


def exact(x):
    """x as typed: the shortest text of its single-precision value."""
    return numpy.format_float_positional(numpy.float32(x), trim='-')


def gas_columns(name, constants):
    mw, cp, tc, pc, omega, (mu0, mu1) = constants
    return dict(gas=name, mw=six(mw), cp=six(cp), tc=six(tc), pc=six(pc), omega=six(omega), mu0=six(mu0),
                mu1=six(mu1))


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def drawn_gas(rng):
    """The constants of a gas drawn over the span of real gases (the module's header)."""
    mw = log_uniform(rng, 2.0, 200.0)
    gamma = rng.uniform(1.03, 1.67)
    cp = R_UNIVERSAL / mw * gamma / (gamma - 1)
    mu0 = log_uniform(rng, 3e-6, 1.5e-5)
    return gas_columns(DRAWN, (mw, cp, log_uniform(rng, 9.0, 1300.0), log_uniform(rng, 30.0, 4000.0),
                               rng.uniform(-0.4, 0.6), (mu0, mu0 * rng.uniform(0.0005, 0.002))))


EDITOR = 'editor'                       # a gas of constants drawn over the fluid editor's space
EDITOR_HEAT_SHARE = 0.5                 # the largest heat over the pipe, of cp T0


def editor_gas(rng):
    """The constants of a gas drawn over what the fluid editor takes (the module's header): the
    molecular weight 1 to 500, the ideal-gas cp/cv 1.005 to 2.2 (cp/cv - 1 log-uniform for half
    the draws, cp/cv uniform for the other half), Tc 2 to
    3000 R, Pc 5 to 20,000 psia, the viscosity at 0 F 1e-7 to 1e-3 lbm/ft-s (log-uniform), rising
    by up to 0.2 % per F, the acentric factor -1 to 1.5."""
    mw = log_uniform(rng, 1.0, 500.0)
    # cp/cv - 1 spans decades; half the draws are uniform in cp/cv, so that the exponents of
    # monatomic gases and above (1.6 to 2.2) come as often as the near-isothermal ones.
    gamma = 1 + log_uniform(rng, 0.005, 1.2) if rng.random() < 0.5 else rng.uniform(1.005, 2.2)
    cp = R_UNIVERSAL / mw * gamma / (gamma - 1)
    tc, pc = log_uniform(rng, 2.0, 3000.0), log_uniform(rng, 5.0, 20000.0)
    omega = rng.uniform(-1.0, 1.5)
    mu0 = log_uniform(rng, 1e-7, 1e-3)
    return gas_columns(EDITOR, (mw, cp, tc, pc, omega, (mu0, mu0 * rng.uniform(0.0, 0.002))))


class EditorSpace:
    """The draw of a case of the fluid editor's space (construct): its inlet, a constant Z of 0.2
    to 1.5, inlet Mach numbers from 0.002, and the heat of the sign given (+1 heating, -1 cooling;
    the classes 'falling' and 'cooled out' are cooled), up to half of cp T0 over the pipe (a heat
    flux of that total, or a U-value to an ambient up to half the inlet's temperature away).
    'falling': a cooled pipe of a drawn length whose Mach number falls from its inlet's (up to
    Mach 0.5) to its exit, cooled by a heat flux of 5 to 50 % of cp T0 over the pipe or through a
    U-value to an ambient 5 to 50 % below the inlet's temperature. 'cooled out': the pressure drop
    unknown, a heat flux that takes out more than the gas holds above absolute zero over the pipe,
    so that no inlet pressure passes, and the run must be refused, saying why: from a stagnation
    inlet 1.02 to 1.5 times cp T0 (an ideal gas's stagnation enthalpy above absolute zero is cp T0
    whatever its inlet pressure; a real gas's, through the k relations, is found by the reference,
    which leaves out a draw within it), from a static one 2.3 to 3 times cp T (a subsonic inlet
    of the typed temperature holds at most cp T + k Z R T/2, k at most 3)."""

    z_range = (0.2, 1.5)
    lowest_mach = 0.002
    falling_mach = 0.5

    def __init__(self, sign):
        self.sign = sign

    @staticmethod
    def gas(rng):
        return editor_gas(rng)

    @staticmethod
    def inlet(rng, density, tc, pc):
        """(T deg R, P psia) of a moderate or a dense inlet, within the sweep's fluid's 2500 F."""
        if density == 'moderate':
            t = rng.uniform(min(max(1.2 * tc, 250.0), 2800.0), min(max(1.6 * tc, 1500.0), 2950.0))
            return t, log_uniform(rng, 3.0, max(0.3 * pc, 100.0))
        return min(rng.uniform(1.05, 1.5) * tc, 2950.0), rng.uniform(0.3, 1.2) * pc

    def heat(self, rng, row, kind, exit_class, t_r):
        cooled = exit_class in ('falling', 'cooled out')
        sign = -1 if cooled else self.sign
        if kind == 'heat flux':
            if exit_class == 'cooled out':
                return kind, -(rng.uniform(1.02, 1.5) if row['inlet'] == 'stagnation' else rng.uniform(2.3, 3.0))
            return kind, sign * (rng.uniform(0.05, 0.5) if cooled else rng.uniform(0.0, EDITOR_HEAT_SHARE))
        if kind == 'U-value':
            share = rng.uniform(0.05, 0.5) if cooled else rng.uniform(0.0, EDITOR_HEAT_SHARE)
            row['ambient_F'] = six(t_r * (1 + sign * share) - F_TO_R)
            return kind, log_uniform(rng, *NTU_RANGE)
        return kind, 0.0

    @staticmethod
    def heat_bound(exit_class):
        return EDITOR_HEAT_SHARE


def editor_classes(base):
    """The exit classes of an editor group: each class twice (once heated, once cooled where the
    heat model has a sign), two falling Mach numbers where there is heat, and four pipes cooled out
    of their gas where a heat flux meets a given flow."""
    classes = list(EXIT_CLASSES * 2)
    if base['heat'] in ('heat flux', 'U-value'):
        classes += ['falling', 'falling']
    if base['heat'] == 'heat flux' and base['unknown'] == 'pressure drop':
        classes += ['cooled out'] * 4
    return classes


def draw_editor_group(args):
    seed, index, base = args
    rng = random.Random('editor/%s/%s' % (seed, index))
    rows = []
    for draw, exit_class in enumerate(editor_classes(base)):
        for attempt in range(30):
            row = construct(rng, base, exit_class, EditorSpace(1 if draw % 2 == 0 else -1))
            if row is not None:
                row['id'] = 'e%d.%d' % (index, draw)
                rows.append(row)
                break
        else:
            print('group %s: no case for the exit class %s' % (base['group'], exit_class), file=sys.stderr)
    return rows


def inlet_of_design(pipe, m1):
    """The static inlet (P, T) of the inlet Mach number m1 (isothermal: m1 of the model Mach number)."""
    gas = pipe.gas
    if pipe.unknown == 'flow' and pipe.stagnation:
        return pipe.entrance.state(m1)
    p1 = pipe.p_in if pipe.unknown == 'flow' else pipe.design_p1
    if pipe.isothermal or not pipe.stagnation:
        return p1, pipe.t
    t1 = pipe.t
    for _ in range(200):
        t_new = pipe.t / (1 + (gas.k(p1, t1) - 1) / 2 * m1 * m1)
        if abs(t_new - t1) < 1e-13 * t1:
            break
        t1 = t_new
    return p1, t_new


def set_heat(row, pipe, flow, length, heat):
    """The heat value of the drawn heat over a pipe of the given length: a heat flux giving the
    drawn share of cp T0 over it, or a U-value of the drawn transfer units over it."""
    kind, amount = heat
    d = float(row['diameter_in']) / 12
    cp = float(row['cp'])
    if kind == 'heat flux':
        t0 = pipe.t
        row['heat_value'] = six(amount * cp * t0 * flow / (math.pi * d * length))
    elif kind == 'U-value':
        row['heat_value'] = six(amount * 3600 * flow * cp / (math.pi * d * length))


def heat_share(pipe, trial, end):
    """The heat the pipe took in over its march to the end state, of cp T0 at the inlet."""
    cp = pipe.gas.cp(0)
    h0 = lambda t, v: pipe.gas.h(t) + v * v / (2 * mgm.GCJ)
    p1, t1, v1 = pipe.inlet(trial)
    return (h0(end['T'], end['V']) - h0(t1, v1)) / (cp * pipe.t)


def construct(rng, base, exit_class, space=None):
    """Draws the rest of one case of the group base (gas, equation of state, heat, unknown) for the
    exit class, and the pipe length and exit pressure that give it. None when the draw fails.
    space: None for the drawn gases of real constants; for the fluid editor's space (EditorSpace)
    its gas, its lowest inlet Mach number and the sign of the heat (+1 heating, -1 cooling)."""
    row = dict(base)
    if row['gas'] == DRAWN:
        row.update(drawn_gas(rng))
    if space is not None:
        row.update(space.gas(rng))
    gas_tc, gas_pc = float(row['tc']), float(row['pc'])
    row['inlet'] = rng.choice(('static', 'stagnation'))
    if getattr(space, 'inlet_kind', None):
        row['inlet'] = space.inlet_kind
    row['density'] = rng.choice(('moderate', 'dense'))
    if space is not None:
        t_r, p = space.inlet(rng, row['density'], gas_tc, gas_pc)
    elif row['density'] == 'moderate':
        t_r = rng.uniform(max(1.5 * gas_tc, F_TO_R - 150), min(max(1.6 * gas_tc, F_TO_R + 600), 2300.0))
        p = log_uniform(rng, 3.0, max(0.3 * gas_pc, 100.0))
    else:
        t_r = rng.uniform(1.05, 1.5) * gas_tc
        p = rng.uniform(0.3, 1.2) * gas_pc
    row['temperature_F'] = six(t_r - F_TO_R)
    row['z'] = six(rng.uniform(*(space.z_range if space else (0.75, 1.05)))) if row['eos'] == 'constant Z' else '1'
    row['diameter_in'] = six(log_uniform(rng, 0.25, 48.0))
    d = float(row['diameter_in']) / 12
    kind = rng.choices(('f', 'roughness', 'smooth'), (0.5, 0.35, 0.15))[0]
    row['friction_kind'] = kind
    row['friction'] = six(rng.uniform(0.008, 0.04)) if kind == 'f' else (
        six(log_uniform(rng, 1e-5, 0.02)) if kind == 'roughness' else '0')
    kind_of_heat = row['heat']
    row['heat_value'], row['ambient_F'] = '0', '0'
    heat = (kind_of_heat, 0.0)
    if space is not None:
        heat = space.heat(rng, row, kind_of_heat, exit_class, t_r)
    elif kind_of_heat == 'heat flux':
        heat = (kind_of_heat, rng.uniform(-HEAT_SHARE, HEAT_SHARE))
    if kind_of_heat == 'U-value' and space is None:
        heat = (kind_of_heat, log_uniform(rng, *NTU_RANGE))
        row['ambient_F'] = six(t_r * (1 + rng.uniform(-HEAT_SHARE, HEAT_SHARE)) - F_TO_R)
    if kind_of_heat == 'isothermal':
        row['ambient_F'] = row['temperature_F']
    spans = SHARES.get(exit_class)
    target = rng.uniform(*rng.choice(spans)) if spans else None
    row['exit_class'] = exit_class
    row['increment'] = '0.01'
    # The inlet pressure: typed when the flow is unknown, the drawn inlet of the flow given otherwise.
    row['inlet_psia'] = six(p) if row['unknown'] == 'flow' else '0'
    row['flow_lbm_s'] = '1'
    row['length_ft'], row['exit_psia'] = six(100 * d), '1'
    highest_mach = 0.9 if row['density'] == 'dense' else 0.98
    if space is not None and exit_class in ('falling', 'cooled out'):
        highest_mach = space.falling_mach
    if getattr(space, 'highest_mach', None):
        highest_mach = min(highest_mach, space.highest_mach)
    for _ in range(40):
        top = highest_mach if target is None else min(highest_mach, 0.98 * target)
        m1 = log_uniform(rng, space.lowest_mach if space else 0.003, top)
        try:
            pipe = SweepPipe(row)
            pipe.design_p1 = float(six(p)) * PSF
            p1, t1 = inlet_of_design(pipe, m1)
            gas = pipe.gas
            if pipe.isothermal:
                rho, rho_p, _ = gas.rho_derivs(p1, t1)
                v1 = m1 * math.sqrt(mgm.GC / rho_p)           # m1 of the isothermal limit
            else:
                v1 = m1 * gas.sound(p1, t1)
            flow = float(six(gas.rho(p1, t1) * v1 * pipe.area))
            row['flow_lbm_s'] = six(flow)
            trial = flow if row['unknown'] == 'flow' else float(six(p)) * PSF
            hint = flow if row['unknown'] == 'flow' else float(six(p))
            longest = LD_RANGE[1] * d
            if exit_class in ('at length', 'falling', 'cooled out'):
                length = d * log_uniform(rng, *LD_RANGE)
                set_heat(row, pipe, flow, length, heat)
            else:
                # The length that reaches the exit sought with the heat drawn over that length: the
                # heat value and the length found together (a few passes, damped).
                length = None
                guess = d * 1e3
                for _ in range(6):
                    set_heat(row, pipe, flow, guess, heat)
                    pipe = SweepPipe(row)
                    free = pipe.march(trial, length=2 * longest)
                    if not pipe.choked_at(free):
                        break
                    if exit_class == 'choked':
                        length = free['x']
                    else:
                        choke_mach = 1.0 if pipe.isothermal else free['M']
                        at = pipe.march(trial, length=2 * longest, mach=target * choke_mach)
                        if at['kind'] != 'mach':
                            break
                        length = at['x']
                    if abs(length / guess - 1) < 1e-3 or kind_of_heat in ('adiabatic', 'isothermal'):
                        break
                    guess = math.sqrt(guess * length)
                if length is None:
                    continue
            if not LD_RANGE[0] <= length / d <= LD_RANGE[1]:
                continue
            row['length_ft'] = six(length)
            pipe = SweepPipe(row)
            if exit_class == 'cooled out':
                # No inlet pressure passes: the heat taken out over the pipe is more than the gas's
                # stagnation enthalpy above absolute zero (an enthalpy of T alone), whatever its
                # inlet pressure. The exit typed is a share of the design's inlet.
                row['exit_psia'] = six(rng.uniform(0.3, 0.9) * float(six(p)))
                row['hint'] = six(hint)
                return row
            end = pipe.march(trial)
            free = pipe.march(trial, length=2 * pipe.length)
            chokes = pipe.choked_at(free)
            bound = space.heat_bound(exit_class) if space else HEAT_SHARE
            if kind_of_heat in ('heat flux', 'U-value') and abs(heat_share(pipe, trial, end)) > 1.1 * bound:
                continue
            if exit_class == 'falling':
                p1, t1, v1 = pipe.inlet(trial)
                if end['kind'] != 'length' or not end['M'] < v1 / pipe.gas.sound(p1, t1):
                    continue
            if exit_class == 'choked':
                if not pipe.choked_at(end) and end['x'] < pipe.length * (1 - 1e-6):
                    continue
                exit_psia = rng.uniform(0.3, 0.9) * end['P'] / PSF
            else:
                if end['kind'] != 'length':
                    continue
                # The rounded length moves an exit near the choke far: the class must still hold.
                if exit_class not in ('at length', 'falling'):
                    share = pipe.share(end, 1.0 if pipe.isothermal else free['M'])
                    low, high = CLASS_BOUNDS[exit_class]
                    if not chokes or not low <= share < high:
                        continue
                exit_psia = end['P'] / PSF
                if row['unknown'] == 'flow' and 1 - end['P'] / pipe.inlet(trial)[0] < LOWEST_DROP:
                    continue
            if exit_psia < LOWEST_EXIT:
                continue
            row['exit_psia'] = six(exit_psia)
            row['hint'] = six(hint)
            return row
        except (ArithmeticError, RuntimeError, ValueError, ZeroDivisionError, OverflowError):
            continue
    return None


def draw_group(args):
    seed, index, base = args
    rng = random.Random('%s/%s' % (seed, index))
    rows = []
    rounds = 2 if base['gas'] == DRAWN else 1
    for draw, exit_class in enumerate(EXIT_CLASSES * rounds):
        for attempt in range(30):
            row = construct(rng, base, exit_class)
            if row is not None:
                row['id'] = '%d.%d' % (index, draw)
                rows.append(row)
                break
        else:
            print('group %s: no case for the exit class %s' % (base['group'], exit_class), file=sys.stderr)
    return rows


STEAM = 'steam'                         # the steam library's water (steam_pipe_march.py)
STEAM_PHASES = ('liquid', 'vapour')
STEAM_HEATS = ('adiabatic', 'heat flux')
LIQUID_SPEED = (0.5, 60.0)              # ft/s of a compressed water's inlet


def steam_inlet(rng, phase):
    """(T deg R, P psia) of compressed water (30 to 3000 psia, 40 F up to 2 F below its saturation
    and IF-97's region 1, 662 F; half of them within 30 F of it) or superheated steam (1 to 3000
    psia, 3 F above its saturation up to 1450 F; half of them within 40 F of it)."""
    from iapws import iapws97
    for _ in range(100):
        if phase == 'liquid':
            p = log_uniform(rng, 30.0, 3000.0)
            t_sat = iapws97._TSat_P(p * spm.MPA_PER_PSF * PSF) * 1.8
            hi = min(t_sat - 2, 662 + F_TO_R)
            t = rng.uniform(max(40 + F_TO_R, hi - 30), hi) if rng.random() < 0.5 else rng.uniform(40 + F_TO_R, hi)
        else:
            p = log_uniform(rng, 1.0, 3000.0)
            t_sat = iapws97._TSat_P(p * spm.MPA_PER_PSF * PSF) * 1.8
            lo = t_sat + 3
            t = rng.uniform(lo, lo + 40) if rng.random() < 0.5 else rng.uniform(lo, 1450 + F_TO_R)
        if iapws97._Bound_TP(t / 1.8, p * spm.MPA_PER_PSF * PSF) == (1 if phase == 'liquid' else 2):
            return t, p
    raise ValueError('no %s inlet drawn' % phase)


def construct_steam(rng, base, exit_class, sign, inlet_of=None, lowest_exit=LOWEST_EXIT, lowest_drop=LOWEST_DROP,
                    accept=None):
    """One steam case of the group base (phase, heat, unknown) for the exit class: compressed water
    of a drawn length whose drop is 2 to 90 % of its pressure above saturation, or superheated steam
    drawn as a gas's case is (construct). The friction factor is given. None when the draw fails.
    inlet_of(rng, phase): the inlet's (T deg R, P psia), steam_inlet's unless given; lowest_exit:
    the lowest exit pressure drawn (psia). A U-value (0.01 to 3 transfer units to an ambient a
    fifth of T at most away, of the sign given) or an isothermal pipe (the wall at the inlet's
    temperature) besides the adiabatic and heat-flux pipes. lowest_drop: the least (P1 - P2)/P1 of a
    flow sought; accept(pipe, trial, end): False where the drawn pipe is to be drawn again."""
    row = dict(base, mw='0', tc='0', pc='0', omega='0', mu0='0', mu1='0', eos=STEAM, z='1', friction_kind='f')
    phase = row['density']
    row['inlet'] = rng.choice(('static', 'stagnation'))
    if base.get('inlet'):
        row['inlet'] = base['inlet']
    row['diameter_in'] = six(log_uniform(rng, 0.25, 48.0))
    row['friction'] = six(rng.uniform(0.008, 0.04))
    d, f = float(row['diameter_in']) / 12, float(row['friction'])
    t_r, p = (inlet_of or steam_inlet)(rng, phase)
    row['temperature_F'] = six(t_r - F_TO_R)
    gas = spm.SteamGas(phase)
    row['cp'] = six(gas.cp(t_r, float(six(p)) * PSF))
    row['heat_value'], row['ambient_F'] = '0', '0'
    amount = 0.0
    if row['heat'] == 'heat flux':
        amount = sign * rng.uniform(0.0, 0.03 if phase == 'liquid' else HEAT_SHARE)
    kind_of_heat = 'heat flux'
    if row['heat'] == 'U-value':
        kind_of_heat, amount = 'U-value', log_uniform(rng, *NTU_RANGE)
        # A liquid's ambient within its phase: cooled no lower than 35 F, heated no higher than its
        # saturation at the inlet's pressure.
        share = rng.uniform(0.02, HEAT_SHARE)
        ambient = t_r * (1 + sign * share)
        if phase == 'liquid':
            from iapws import iapws97
            t_sat = iapws97._TSat_P(float(six(p)) * spm.MPA_PER_PSF * PSF) * 1.8
            ambient = min(max(ambient, 35 + F_TO_R), t_sat - 1)
        row['ambient_F'] = six(ambient - F_TO_R)
    elif row['heat'] == 'isothermal':
        kind_of_heat = 'isothermal'
        row['ambient_F'] = row['temperature_F']
    spans = SHARES.get(exit_class)
    target = rng.uniform(*rng.choice(spans)) if spans else None
    row['exit_class'] = exit_class
    row['increment'] = '0.01'
    row['inlet_psia'] = six(p) if row['unknown'] == 'flow' else '0'
    row['flow_lbm_s'] = '1'
    row['length_ft'], row['exit_psia'] = six(100 * d), '1'
    heat = (kind_of_heat, amount)
    for _ in range(40):
        try:
            pipe = spm.SteamPipe(row)
            pipe.design_p1 = float(six(p)) * PSF
            if phase == 'liquid':
                rho, w = gas.rho(float(six(p)) * PSF, t_r), gas.sound(float(six(p)) * PSF, t_r)
                m1 = log_uniform(rng, *LIQUID_SPEED) / w
            else:
                top = 0.98 if target is None else 0.98 * target
                m1 = log_uniform(rng, 0.002, top)
            p1, t1 = inlet_of_design(pipe, m1)
            flow = float(six(gas.rho(p1, t1) * m1 * gas.sound(p1, t1) * pipe.area))
            row['flow_lbm_s'] = six(flow)
            trial = flow if row['unknown'] == 'flow' else float(six(p)) * PSF
            hint = flow if row['unknown'] == 'flow' else float(six(p))
            longest = LD_RANGE[1] * d
            if phase == 'liquid':
                from iapws import iapws97
                above = p1 - iapws97._PSat_T(t1 / 1.8) / spm.MPA_PER_PSF
                v1 = flow / (gas.rho(p1, t1) * pipe.area)
                length = rng.uniform(0.02, 0.9) * above * 2 * mgm.GC * d / (f * gas.rho(p1, t1) * v1 * v1)
                set_heat(row, pipe, flow, length, heat)
            elif exit_class == 'at length':
                length = d * log_uniform(rng, *LD_RANGE)
                set_heat(row, pipe, flow, length, heat)
            else:
                length = None
                guess = d * 1e3
                for _ in range(6):
                    set_heat(row, pipe, flow, guess, heat)
                    pipe = spm.SteamPipe(row)
                    free = pipe.march(trial, length=2 * longest if row['heat'] in ('adiabatic', 'isothermal')
                                      else 20 * guess)
                    if not pipe.choked_at(free):
                        break
                    if exit_class == 'choked':
                        length = free['x']
                    else:
                        at = pipe.march(trial, length=2 * longest, mach=target * (1.0 if pipe.isothermal else free['M']))
                        if at['kind'] != 'mach':
                            break
                        length = at['x']
                    if abs(length / guess - 1) < 1e-3 or row['heat'] in ('adiabatic', 'isothermal'):
                        break
                    guess = math.sqrt(guess * length)
                if length is None:
                    continue
            if not LD_RANGE[0] <= length / d <= LD_RANGE[1]:
                continue
            row['length_ft'] = six(length)
            pipe = spm.SteamPipe(row)
            end = pipe.march(trial)
            if row['heat'] == 'heat flux' and phase == 'vapour' and abs(pipe.heat_taken(trial, end)) > 1.1 * HEAT_SHARE:
                continue
            if exit_class == 'choked':
                if not pipe.choked_at(end) and end['x'] < pipe.length * (1 - 1e-6):
                    continue
                exit_psia = rng.uniform(0.3, 0.9) * end['P'] / PSF
            else:
                if end['kind'] != 'length':
                    continue
                if exit_class not in ('at length',):
                    free = pipe.march(trial, length=2 * pipe.length)
                    low, high = CLASS_BOUNDS[exit_class]
                    if not pipe.choked_at(free) or not low <= pipe.share(end, free['M']) < high:
                        continue
                exit_psia = end['P'] / PSF
                if row['unknown'] == 'flow' and 1 - end['P'] / pipe.inlet(trial)[0] < lowest_drop:
                    continue
            if exit_psia < lowest_exit:
                continue
            if accept is not None and not accept(pipe, trial, end):
                continue
            row['exit_psia'] = six(exit_psia)
            row['hint'] = six(hint)
            return row
        except (ArithmeticError, RuntimeError, ValueError, ZeroDivisionError, OverflowError):
            continue
    return None


def steam_classes(base):
    """A liquid group's pipes are of a drawn length (compressed water flashes before it chokes),
    eight of them; a vapour group's every exit class twice."""
    return ['at length'] * 8 if base['density'] == 'liquid' else list(EXIT_CLASSES * 2)


def draw_steam_group(args):
    seed, index, base = args
    rng = random.Random('steam/%s/%s' % (seed, index))
    rows = []
    for draw, exit_class in enumerate(steam_classes(base)):
        for attempt in range(20):
            row = construct_steam(rng, base, exit_class, 1 if draw % 2 == 0 else -1)
            if row is not None:
                row['id'] = 's%d.%d' % (index, draw)
                rows.append(row)
                break
        else:
            print('group %s: no case for the exit class %s' % (base['group'], exit_class), file=sys.stderr)
    return rows


def named_cases():
    """The cases of the bug reports by their exact inputs; an inlet temperature not called static is
    the window's default, stagnation. A gas whose report gives no viscosity takes the line of its
    namesake above (the ethane-like gas's smooth pipe, the hydrogen-like gas's laminar flow)."""
    def gas(name, mw, cp, tc, pc, omega, like=None, mu=None):
        columns = gas_columns(name, (mw, cp, tc, pc, omega, GASES[like][5] if like else constant_viscosity(mu)))
        columns.update(mw=exact(mw), cp=exact(cp), tc=exact(tc), pc=exact(pc), omega=exact(omega))
        if mu is not None:
            columns.update(mu0=exact(mu), mu1='0')
        return columns
    air = gas_columns('air', GASES['air'])
    propane = gas('propane-like', 44.1, 0.3885, 665.9, 617.0, 0.152, 'propane')
    ethane = gas('ethane-like', 30.07, 0.4097, 549.6, 706.6, 0.099, 'ethane')
    co2 = gas('CO2-like', 44.01, 0.203, 547.5, 1071.0, 0.225, 'CO2')
    dense_co2 = gas('dense CO2-like', 44.01, 0.2016, 547.4, 1070.0, 0.225, 'CO2')
    ammonia = gas('ammonia-like', 17.031, 0.50, 729.8, 1636.0, 0.253, mu=6.8e-6)
    steam = gas('steam-like', 18.015, 0.445, 1165.0, 3200.0, 0.344, mu=6.7e-6)
    hydrogen = gas('hydrogen-like', 2.016, 3.42, 59.9, 188.1, -0.216, 'hydrogen')
    ethylene = gas('ethylene-like', 28.054, 0.368, 508.3, 742.0, 0.087, mu=6.9e-6)
    # gas, eos, heat, unknown, inlet, flow or inlet pressure, T (F), D (in), L (ft), friction kind and
    # value, exit (psia) [, Mach increment]
    rows = [
        (air, 'three-parameter', 'adiabatic', 'pressure drop', 'static', 1647.46, -159.5, 21.567, 1710.9, 'f', 0.027012,
         34.678),
        (propane, 'three-parameter', 'adiabatic', 'pressure drop', 'stagnation', 1.1967, 415.69, 0.5711, 34.33, 'f',
         0.011213, 102.38),
        (ethane, 'Redlich-Kwong', 'adiabatic', 'pressure drop', 'static', 20.6374, 201.54, 4.1862, 14255.96, 'smooth',
         0, 42.7901),
        (dict(air, z='0.818'), 'constant Z', ('heat flux', 602.31), 'flow', 'static', 515.05, -172.07, 13.334, 4.2413,
         'roughness', 0.006, 418.341),
        (co2, 'three-parameter', ('heat flux', -15.14), 'pressure drop', 'stagnation', 1328.14, 283.82, 8.7594, 19.577,
         'f', 0.023848, 535.43),
        (co2, 'three-parameter', ('heat flux', 65.96), 'pressure drop', 'stagnation', 92.816, 54.12, 4.2447, 6.4252,
         'smooth', 0, 165.83),
        (air, 'Redlich-Kwong', ('U-value', 23.8, -140.35), 'pressure drop', 'stagnation', 1.2471, -179.41, 0.90358,
         1441.55, 'f', 0.012603, 36.538),
        (dense_co2, 'Redlich-Kwong', 'adiabatic', 'pressure drop', 'stagnation', 15.0, 100.0, 1.0, 50.0, 'f', 0.02,
         481.87),
        # A dense gas at a high inlet Mach number, the pressure drop unknown (the inlet 1869.55 psia).
        (ammonia, 'Redlich-Kwong', 'adiabatic', 'pressure drop', 'static', 22711.39, 349.93, 26.377, 1.7967,
         'roughness', 0.0018, 1806.83),
        # A cooled dense gas, the flow unknown (648.93 lbm/s), and the same pipe with that flow given.
        (steam, 'Redlich-Kwong', ('heat flux', -761.64), 'flow', 'static', 1665.33, 1093.38, 6.8507, 53.633, 'f',
         0.011815, 1092.683),
        (steam, 'Redlich-Kwong', ('heat flux', -761.64), 'pressure drop', 'static', 648.93, 1093.38, 6.8507, 53.633,
         'f', 0.011815, 1092.683),
        # The Mach-number march from Mach 0.004, and the false choke of a cooled pipe from Mach 0.02.
        (hydrogen, 'Redlich-Kwong', ('U-value', 3.937, 187.30), 'pressure drop', 'static', 3.852e-5, 266.10, 0.61033,
         6374.49, 'roughness', 0.0018, 0.013185),
        (dict(air, z='0.922'), 'constant Z', ('heat flux', -0.00092028), 'flow', 'static', 534.258, -168.57, 1.21665,
         3482.58, 'f', 0.027029, 16.1866),
        # A question on the Mach-number march at the increment 0.002, and one on every march.
        (ethylene, 'Redlich-Kwong', ('U-value', 7.425, -62.28), 'pressure drop', 'static', 0.52856, 125.76, 3.5879,
         442.12, 'f', 0.028094, 0.94159, 0.002),
        (propane, 'Redlich-Kwong', ('U-value', 29.87, 429.77), 'pressure drop', 'static', 2831.43, 292.47, 13.404,
         7.4393, 'f', 0.0095243, 361.45),
        # A long cooled pipe of air under Redlich-Kwong, the flow unknown: over its time limit at 20 segments.
        (air, 'Redlich-Kwong', ('U-value', 26.68, -247.99), 'flow', 'static', 357.006, -196.41, 13.019, 30519.8, 'f',
         0.034510, 14.0285),
        # Ethane cooled along 16,924 ft, the flow unknown: the branch iteration's low trial flows cool
        # the gas past the end of its vapour branch (compressible_sweep_test's own test).
        (gas_columns('ethane', GASES['ethane']), 'Redlich-Kwong', ('heat flux', -0.290904), 'flow', 'static', 629.108,
         193.069, 20.2505, 16924, 'f', 0.0250621, 28.7986),
    ]
    out = []
    for n, (g, eos, heat, unknown, inlet, given, t, d, length, kind, friction, exit_psia, *increment) in enumerate(
            rows, 1):
        heat = heat if isinstance(heat, tuple) else (heat,)
        row = dict(g, eos=eos, heat=heat[0], heat_value=exact(heat[1]) if len(heat) > 1 else '0',
                   ambient_F=exact(heat[2]) if len(heat) > 2 else '0', unknown=unknown, inlet=inlet, density='named',
                   friction_kind=kind, friction=exact(friction), exit_class='named', temperature_F=exact(t),
                   diameter_in=exact(d), length_ft=exact(length), exit_psia=exact(exit_psia), id='named-%d' % n,
                   increment=exact(increment[0] if increment else 0.01))
        row.setdefault('z', '1')
        row['flow_lbm_s'] = exact(given) if unknown == 'pressure drop' else '1'
        row['inlet_psia'] = exact(given) if unknown == 'flow' else '0'
        row['group'] = '%s|%s|%s|%s' % (row['gas'], eos, heat[0], unknown)
        row['hint'] = six(rough_hint(row))
        out.append(row)
    return out


def rough_hint(row):
    """A first trial for the reference's search: the lowest inlet pressure (or highest flow) of a
    geometric search whose march still reaches the pipe's exit."""
    pipe = SweepPipe(dict(row, hint='1'))
    if pipe.unknown == 'flow':
        trial = pipe.highest_trial() * 0.999
        while pipe.choke_length(trial) < pipe.length:
            trial *= 0.9
        return trial
    trial = max(pipe.p2, 1.0 * PSF) * 1.01
    while pipe.choke_length(trial) < pipe.length:
        trial *= 1.1
    return trial / PSF


def main():
    parser = argparse.ArgumentParser(description='the case list of the compressible sweep')
    parser.add_argument('--seed', type=int, default=67)
    parser.add_argument('--out', required=True)
    parser.add_argument('--jobs', type=int, default=4)
    parser.add_argument('--groups', type=int, default=0, help='only the first N groups (a trial run)')
    parser.add_argument('--every', type=int, default=1, help='only every N-th group (a trial run)')
    parser.add_argument('--space', choices=('window', 'editor', 'steam', 'regions'), default='window',
                        help='window: the first section (real gases, the bug reports); editor: the fluid '
                             'editor\'s space; steam: the steam library\'s water; regions: the regions '
                             'drawn for faults of one kind and the cells the others left empty '
                             '(sweep_regions.py)')
    parser.add_argument('--only', default='', help='regions: only these tasks (comma-separated)')
    args = parser.parse_args()
    if args.space == 'regions':
        import sweep_regions
        rows = sweep_regions.region_rows(args.seed, args.jobs, args.only.split(',') if args.only else None)
        with open(args.out, 'w', newline='') as f:
            f.write('# compressible sweep case list, regions section, seed %d (sweep_regions.py)\n' % args.seed)
            writer = csv.DictWriter(f, fieldnames=mgm.SWEEP_CASE_COLUMNS, extrasaction='ignore')
            writer.writeheader()
            writer.writerows(rows)
        print('%d cases written to %s' % (len(rows), args.out))
        return 0
    if args.space != 'window':
        return main_of_section(args)
    groups = []
    for gas_name in list(GASES) + [DRAWN]:
        for eos in EOS:
            for heat in HEATS:
                for unknown in UNKNOWNS:
                    columns = gas_columns(gas_name, GASES[gas_name]) if gas_name in GASES else dict(gas=DRAWN)
                    base = dict(columns, eos=eos, heat=heat, unknown=unknown,
                                group='%s|%s|%s|%s' % (gas_name, eos, heat, unknown))
                    groups.append((args.seed, len(groups), base))
    groups = groups[::args.every]
    if args.groups:
        groups = groups[:args.groups]
    with multiprocessing.Pool(args.jobs) as pool:
        drawn = pool.map(draw_group, groups, chunksize=1)
    rows = [row for group in drawn for row in group] + named_cases()
    with open(args.out, 'w', newline='') as f:
        f.write('# compressible sweep case list, seed %d (sweep_cases.py)\n' % args.seed)
        writer = csv.DictWriter(f, fieldnames=mgm.SWEEP_CASE_COLUMNS, extrasaction='ignore')
        writer.writeheader()
        writer.writerows(rows)
    print('%d cases written to %s' % (len(rows), args.out))


def main_of_section(args):
    """The cases of the editor's or the steam library's section, to be appended to the sweep's."""
    groups, draw = [], draw_editor_group if args.space == 'editor' else draw_steam_group
    if args.space == 'editor':
        for eos in EOS:
            for heat in HEATS:
                for unknown in UNKNOWNS:
                    groups.append(dict(gas=EDITOR, eos=eos, heat=heat, unknown=unknown,
                                       group='%s|%s|%s|%s' % (EDITOR, eos, heat, unknown)))
    else:
        for phase in STEAM_PHASES:
            for heat in STEAM_HEATS:
                for unknown in UNKNOWNS:
                    groups.append(dict(gas=STEAM, density=phase, heat=heat, unknown=unknown,
                                       group='%s %s|%s|%s' % (STEAM, phase, heat, unknown)))
    groups = [(args.seed, n, base) for n, base in enumerate(groups)][::args.every]
    if args.groups:
        groups = groups[:args.groups]
    with multiprocessing.Pool(args.jobs) as pool:
        drawn = pool.map(draw, groups, chunksize=1)
    rows = [row for group in drawn for row in group]
    with open(args.out, 'w', newline='') as f:
        f.write('# compressible sweep case list, %s section, seed %d (sweep_cases.py)\n' % (args.space, args.seed))
        writer = csv.DictWriter(f, fieldnames=mgm.SWEEP_CASE_COLUMNS, extrasaction='ignore')
        writer.writeheader()
        writer.writerows(rows)
    print('%d cases written to %s' % (len(rows), args.out))


if __name__ == '__main__':
    sys.exit(main())
