#!/usr/bin/python3
"""The case list of the compressible solver's generated sweep (compressible_sweep_test), seeded.

Every group of the input space, gas x equation of state x heat-transfer model x unknown, is drawn
DRAWS times, each draw to another kind of exit (an ordinary exit up to 0.85 of the choke, a fast
exit up to 0.9935, an exit between 0.9965 and 0.999 of the choke, which the solver reports as a
choke, or a back pressure below the choke); within a draw the inlet (static or stagnation,
moderate or dense), the diameter, the friction (factor given, roughness or smooth), the inlet Mach
number and the heat-transfer values are drawn at random. The pipe's length is where the march of
the drawn inlet reaches the exit sought (model_gas_march.py), so that the exits fall where they
are meant to; the typed values are rounded to six digits and to single precision, as the window's
boxes hold them. A cooled flow whose Mach number does not rise to the exit sought ends at a drawn
length instead ('at length'). The cases named by the bug reports follow, with their exact inputs.

Regenerate the sweep's data (a few minutes on four cores):
  /usr/bin/python3 compressible/tests/sweep_cases.py --seed 63 --out /tmp/sweep_case_list.csv
  /usr/bin/python3 compressible/tests/model_gas_march.py --cases /tmp/sweep_case_list.csv \
      --out compressible/tests/compressible_sweep.csv

Gases (constant ideal-gas cp, the solver's "Reference" enthalpy from 0 F):
  molar mass and critical point: Y. A. Cengel and M. A. Boles, Thermodynamics: An Engineering
  Approach, Table A-1E; cp at 80 F: Table A-2Ea; acentric factor: J. M. Smith, H. C. Van Ness and
  M. M. Abbott, Introduction to Chemical Engineering Thermodynamics, Table B.1; viscosity: a line
  through its values at 300 K and 400 K (F. P. Incropera and D. P. DeWitt, Fundamentals of Heat and
  Mass Transfer, Table A.4, for air, CO2 and hydrogen; CRC Handbook of Chemistry and Physics,
  viscosity of gases, for methane, ethane and propane).
"""
import argparse
import csv
import math
import multiprocessing
import random
import sys

import numpy

import model_gas_march as mgm
from model_gas_march import F_TO_R, PSF, SweepPipe

# name: molar mass, cp (Btu/lbm-R), Tc (R), Pc (psia), omega, viscosity at 300 K and 400 K (Pa s)
GASES = {
    'air': (28.97, 0.240, 238.5, 547.0, 0.035, 18.46e-6, 23.01e-6),
    'methane': (16.043, 0.532, 343.9, 673.0, 0.012, 11.2e-6, 14.3e-6),
    'ethane': (30.070, 0.4097, 549.8, 708.0, 0.100, 9.5e-6, 12.3e-6),
    'CO2': (44.01, 0.203, 547.5, 1071.0, 0.224, 14.9e-6, 19.4e-6),
    'hydrogen': (2.016, 3.43, 59.9, 188.1, -0.216, 8.96e-6, 10.82e-6),
    'propane': (44.097, 0.3885, 665.9, 617.0, 0.152, 8.3e-6, 10.9e-6),
}
EOS = ('ideal', 'constant Z', 'Redlich-Kwong', 'three-parameter')
HEATS = ('adiabatic', 'isothermal', 'heat flux', 'U-value')
UNKNOWNS = ('pressure drop', 'flow')
EXIT_CLASSES = ('ordinary', 'fast', 'near choke', 'choked')
DRAWS = 4
PA_S_TO_LBM_FT_S = 0.671968975
LONGEST = 20000.0                       # ft


def six(x):
    """x to six significant digits, then to single precision, as the shortest text that reads back."""
    x = float('%.6g' % x)
    return numpy.format_float_positional(numpy.float32(x), trim='-')


def exact(x):
    """x as typed: the shortest text of its single-precision value."""
    return numpy.format_float_positional(numpy.float32(x), trim='-')


def viscosity_line(mu300, mu400):
    """The viscosity line mu0 + mu1 (T - 459.67), lbm/ft-s with T in deg R (the fluid record's
    coefficients in lbm/s-ft of deg F)."""
    slope = (mu400 - mu300) / 100 / 1.8                         # Pa s per deg F
    at_0f = mu300 + slope * (F_TO_R - 300 * 1.8)
    return at_0f * PA_S_TO_LBM_FT_S, slope * PA_S_TO_LBM_FT_S


def gas_columns(name, constants):
    mw, cp, tc, pc, omega, mu300, mu400 = constants
    mu0, mu1 = viscosity_line(mu300, mu400)
    return dict(gas=name, mw=six(mw), cp=six(cp), tc=six(tc), pc=six(pc), omega=six(omega), mu0=six(mu0),
                mu1=six(mu1))


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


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


def construct(rng, base, exit_class):
    """Draws the rest of one case of the group base (gas, equation of state, heat, unknown) for the
    exit class, and the pipe length and exit pressure that give it. None when the draw fails."""
    row = dict(base)
    gas_tc, gas_pc = float(row['tc']), float(row['pc'])
    row['inlet'] = rng.choice(('static', 'stagnation'))
    row['density'] = rng.choice(('moderate', 'dense'))
    if row['density'] == 'moderate':
        t_r = rng.uniform(max(1.5 * gas_tc, F_TO_R - 150), max(1.6 * gas_tc, F_TO_R + 600))
        p = log_uniform(rng, max(15.0, 0.02 * gas_pc), 0.3 * gas_pc)
    else:
        t_r = rng.uniform(1.05, 1.5) * gas_tc
        p = rng.uniform(0.3, 1.2) * gas_pc
    row['temperature_F'] = six(t_r - F_TO_R)
    row['z'] = six(rng.uniform(0.8, 1.0)) if row['eos'] == 'constant Z' else '1'
    row['diameter_in'] = six(log_uniform(rng, 0.5, 24.0))
    kind = rng.choices(('f', 'roughness', 'smooth'), (0.5, 0.35, 0.15))[0]
    row['friction_kind'] = kind
    row['friction'] = six(rng.uniform(0.008, 0.04)) if kind == 'f' else (
        six(log_uniform(rng, 1e-5, 0.02)) if kind == 'roughness' else '0')
    heat = row['heat']
    row['heat_value'], row['ambient_F'] = '0', '0'
    if heat == 'U-value':
        row['heat_value'] = six(log_uniform(rng, 0.5, 50.0))
        ambient = min(max(t_r + rng.uniform(-250.0, 300.0), 1.1 * gas_tc), F_TO_R + 1000)
        row['ambient_F'] = six(ambient - F_TO_R)
    if heat == 'isothermal':
        row['ambient_F'] = row['temperature_F']
    share = {'ordinary': (0.2, 0.85), 'fast': (0.85, 0.9935), 'near choke': (0.9965, 0.999)}.get(exit_class)
    target = rng.uniform(*share) if share else None
    heating = rng.uniform(-0.3, 1.5)
    row['exit_class'] = exit_class
    # The inlet pressure: typed when the flow is unknown, the drawn inlet of the flow given otherwise.
    row['inlet_psia'] = six(p) if row['unknown'] == 'flow' else '0'
    row['flow_lbm_s'] = '1'
    row['length_ft'], row['exit_psia'] = six(2 * LONGEST), '1'
    for _ in range(40):
        m1 = log_uniform(rng, 0.05, 0.6 if target is None else min(0.6, 0.7 * target))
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
            if heat == 'heat flux':
                g = flow / pipe.area
                t0 = t1 * (1 + (gas.k(p1, t1) - 1) / 2 * (v1 / gas.sound(p1, t1)) ** 2)
                f_in = pipe.friction(flow)(t1)
                row['heat_value'] = six(heating * g * gas.cp(t1) * t0 * f_in / 4)
            pipe = SweepPipe(row)
            trial = flow if row['unknown'] == 'flow' else float(six(p)) * PSF
            hint = flow if row['unknown'] == 'flow' else float(six(p))
            free = pipe.march(trial, length=2 * LONGEST)
            chokes = pipe.choked_at(free)
            if exit_class == 'choked' or not chokes:
                length = free['x'] if chokes else log_uniform(rng, 1.0, LONGEST)
                if not chokes:
                    row['exit_class'] = 'at length'
            else:
                choke_mach = 1.0 if pipe.isothermal else free['M']
                at = pipe.march(trial, length=2 * LONGEST, mach=target * choke_mach)
                if at['kind'] != 'mach':
                    continue
                length = at['x']
            if not 0.5 <= length <= LONGEST:
                continue
            row['length_ft'] = six(length)
            pipe = SweepPipe(row)
            end = pipe.march(trial)
            if row['exit_class'] == 'choked':
                if not pipe.choked_at(end) and end['x'] < pipe.length * (1 - 1e-6):
                    continue
                exit_psia = rng.uniform(0.3, 0.9) * end['P'] / PSF
                if end['P'] / PSF < 3.0:
                    continue
            else:
                if end['kind'] != 'length':
                    continue
                # The rounded length moves an exit near the choke far: the class must still hold.
                if chokes:
                    share = pipe.share(end, 1.0 if pipe.isothermal else free['M'])
                    low, high = {'ordinary': (0.0, 0.85), 'fast': (0.85, 0.9935), 'near choke': (0.9965, 1.0)}[
                        row['exit_class']]
                    if not low <= share < high:
                        continue
                exit_psia = end['P'] / PSF
            if exit_psia < 1.5:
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
    classes = list(EXIT_CLASSES)
    rng.shuffle(classes)
    rows = []
    for draw in range(DRAWS):
        exit_class = classes[draw % len(classes)]
        for attempt in range(20):
            row = construct(rng, base, exit_class)
            if row is not None:
                row['id'] = '%d.%d' % (index, draw)
                rows.append(row)
                break
        else:
            raise SystemExit('group %s: no case for the exit class %s' % (base['group'], exit_class))
    return rows


def named_cases():
    """The cases of the bug reports by their exact inputs; an inlet temperature not called static is
    the window's default, stagnation. The ethane-like gas's viscosity (the smooth pipe needs one) is
    the ethane line above."""
    def gas(name, mw, cp, tc, pc, omega, like):
        columns = gas_columns(name, (mw, cp, tc, pc, omega) + GASES[like][5:])
        columns.update(mw=exact(mw), cp=exact(cp), tc=exact(tc), pc=exact(pc), omega=exact(omega))
        return columns
    air = gas_columns('air', GASES['air'])
    propane = gas('propane-like', 44.1, 0.3885, 665.9, 617.0, 0.152, 'propane')
    ethane = gas('ethane-like', 30.07, 0.4097, 549.6, 706.6, 0.099, 'ethane')
    co2 = gas('CO2-like', 44.01, 0.203, 547.5, 1071.0, 0.225, 'CO2')
    dense_co2 = gas('dense CO2-like', 44.01, 0.2016, 547.4, 1070.0, 0.225, 'CO2')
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
    ]
    out = []
    for n, (g, eos, heat, unknown, inlet, given, t, d, length, kind, friction, exit_psia) in enumerate(rows, 1):
        heat = heat if isinstance(heat, tuple) else (heat,)
        row = dict(g, eos=eos, heat=heat[0], heat_value=exact(heat[1]) if len(heat) > 1 else '0',
                   ambient_F=exact(heat[2]) if len(heat) > 2 else '0', unknown=unknown, inlet=inlet, density='named',
                   friction_kind=kind, friction=exact(friction), exit_class='named', temperature_F=exact(t),
                   diameter_in=exact(d), length_ft=exact(length), exit_psia=exact(exit_psia), id='named-%d' % n)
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
    parser.add_argument('--seed', type=int, default=63)
    parser.add_argument('--out', required=True)
    parser.add_argument('--jobs', type=int, default=4)
    parser.add_argument('--groups', type=int, default=0, help='only the first N groups (a trial run)')
    args = parser.parse_args()
    groups = []
    for gas_name, constants in GASES.items():
        for eos in EOS:
            for heat in HEATS:
                for unknown in UNKNOWNS:
                    base = dict(gas_columns(gas_name, constants), eos=eos, heat=heat, unknown=unknown,
                                group='%s|%s|%s|%s' % (gas_name, eos, heat, unknown))
                    groups.append((args.seed, len(groups), base))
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


if __name__ == '__main__':
    sys.exit(main())
