#!/usr/bin/python3
"""The pipes of compressible/tests/sweep_test.cpp's check of the built-in database's gases as the
window loads them (CompressibleSweep.ShippedGasPipesAskNothing): ordinary pipes of each of the seven
gases of data/KAW_Comp2.DAT, ideal gases with their own cp quartics, from a static design inlet
within their data (1.05 of the lowest temperature to 0.95 of the highest, 15-1500 psia, Mach
0.01-0.5), 0.5-24 in, f 0.01-0.03 or a roughness of 0.0018 in, 5-95 % of the pipe's own length to
its adiabatic choke; each adiabatic, isothermal at the inlet's temperature, heated or cooled by a
heat flux taking 0.5-25 % of cp T1 out of the design flow or putting it in, or through a U-value of
0.3-30 Btu/hr-ft2-R towards an ambient within the data above or below the inlet; the pressure drop
or the flow unknown, a static inlet or its stagnation state (by the solver's k relations). The exit
typed is where the gas model's march of the design flow ends (model_gas_march.py, the gas's own
enthalpy from its record's reference state), kept where that march reaches it below Mach 0.95 and
stays within the data, and, with the flow unknown, the pipe takes 1 % of its inlet pressure at
least. value: the design's flow (lbm/s) or inlet static pressure (psia), the answer of that exit.

  /usr/bin/python3 compressible/tests/shipped_gas_pipes.py --out compressible/tests/shipped_gas_pipes.csv
"""
import argparse
import csv
import math
import multiprocessing
import random

import model_gas_march as mgm
import sweep_regions as sr
from model_gas_march import F_TO_R, PSF
from sweep_cases import log_uniform, six

HEATS = (('adiabatic', 0), ('isothermal', 0), ('heat flux', 1), ('heat flux', -1), ('U-value', 1), ('U-value', -1))
UNKNOWNS = ('pressure drop', 'flow')
INLETS = ('static', 'stagnation')
REGION = 'shipped gases'
COLUMNS = mgm.SWEEP_CASE_COLUMNS + ('value',)


def draw(rng, name, heat, sign, unknown, inlet):
    """One pipe (module docstring), or None where the draw is not kept."""
    mw, cp, tc, pc, omega, _, (low_k, top_k) = sr.SHIPPED[name]
    low, top = low_k * 1.8, top_k * 1.8
    row = sr.base_row(sr.shipped_columns(name), 'ideal', heat, unknown, REGION,
                      group='%s|%s|%s' % (REGION, name, heat if not sign else '%s %s' % (heat, '+-'[sign < 0])))
    t1 = rng.uniform(1.05 * low, 0.95 * top)
    p1 = log_uniform(rng, 15.0, 1500.0)
    d = log_uniform(rng, 0.5, 24.0)
    mach = log_uniform(rng, 0.01, 0.5)
    rough = rng.random() < 0.5
    row.update(inlet=inlet, temperature_F=six(t1 - F_TO_R), diameter_in=six(d), inlet_psia=six(p1), exit_psia='1',
               length_ft='1', hint='1', friction_kind='roughness' if rough else 'f',
               friction='0.0018' if rough else six(rng.uniform(0.01, 0.03)))
    if heat == 'isothermal':
        row['ambient_F'] = row['temperature_F']
    try:
        t1 = float(row['temperature_F']) + F_TO_R
        p1 = float(row['inlet_psia']) * PSF
        adiabatic = sr.shipped_pipe(dict(row, unknown='flow', inlet='static', heat='adiabatic'))
        gas = adiabatic.gas
        flow = float(six(mach * gas.sound(p1, t1) * gas.rho(p1, t1) * adiabatic.area))
        choke = adiabatic.march(flow, length=1e7 * adiabatic.d)
        if choke['kind'] == 'length':
            return None
        row['length_ft'] = six(rng.uniform(0.05, 0.95) * choke['x'])
        length = float(row['length_ft'])
        if heat == 'heat flux':
            share = sign * log_uniform(rng, 5e-3, 0.25)
            row['heat_value'] = six(share * gas.cp(t1) * t1 * flow / (math.pi * adiabatic.d * length))
        elif heat == 'U-value':
            if sign > 0:
                ambient = t1 + (top - t1) * rng.uniform(0.05, 1.0)
            else:
                ambient = low + (t1 - low) * rng.uniform(0.0, 0.95)
            row.update(heat_value=six(log_uniform(rng, 0.3, 30.0)), ambient_F=six(ambient - F_TO_R))
        if inlet == 'stagnation':
            k = gas.k(p1, t1)
            lift = 1 + (k - 1) / 2 * mach * mach
            row.update(temperature_F=six(t1 * lift - F_TO_R), inlet_psia=six(p1 / PSF * lift ** (k / (k - 1))))
            if heat == 'isothermal':
                row['ambient_F'] = row['temperature_F']
        inlet_p = sr.shipped_design_exit(row, flow, 0.95)
    except (ArithmeticError, RuntimeError, ValueError, ZeroDivisionError, OverflowError, mgm.ModelDomain):
        return None
    if inlet_p is None:
        return None
    if unknown == 'pressure drop':
        row.update(flow_lbm_s=six(flow), inlet_psia='0', value=six(inlet_p / PSF))
    else:
        row['value'] = six(flow)
    return row


def cell_rows(task):
    """The kept draws of one gas, heat, unknown and inlet: (seed, name, heat, sign, unknown, inlet, count)."""
    seed, name, heat, sign, unknown, inlet, count = task
    rng = random.Random('shipped gas pipes/%s/%s/%s/%s/%s/%s' % (seed, name, heat, sign, unknown, inlet))
    rows = []
    for _ in range(40 * count):
        if len(rows) == count:
            break
        row = draw(rng, name, heat, sign, unknown, inlet)
        if row is not None:
            rows.append(row)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--seed', type=int, default=84)
    parser.add_argument('--per-cell', type=int, default=9)
    parser.add_argument('--jobs', type=int, default=4)
    parser.add_argument('--out', required=True)
    args = parser.parse_args()
    tasks = [(args.seed, name, heat, sign, unknown, inlet, args.per_cell) for name in sr.SHIPPED_NAMES
             for heat, sign in HEATS for unknown in UNKNOWNS for inlet in INLETS]
    with multiprocessing.Pool(args.jobs) as pool:
        drawn = pool.map(cell_rows, tasks, chunksize=1)
    rows = [row for cell in drawn for row in cell]
    for n, row in enumerate(rows):
        row['id'] = 'sg.%d' % n
    with open(args.out, 'w', newline='') as f:
        f.write('# The built-in database\'s gases in ordinary pipes: compressible/tests/shipped_gas_pipes.py '
                '--seed %d --per-cell %d (see its header); do not edit by hand.\n' % (args.seed, args.per_cell))
        writer = csv.DictWriter(f, fieldnames=COLUMNS, extrasaction='ignore', lineterminator='\n')
        writer.writeheader()
        writer.writerows(rows)
    print('%d pipes of %d cells' % (len(rows), len(tasks)))


if __name__ == '__main__':
    main()
