#!/usr/bin/python3
"""The case list of compressible/tests/dense_gas_cases_test.cpp: dense gases near their choke and
cooled pipes of the space the window takes that neither generated sweep drew, each with its exact
inputs (as the window's boxes hold them), for model_gas_march.py --cases.

  ammonia-like pipe: a dense gas at a high inlet Mach number, the pressure drop unknown (MW 17.031,
    cp 0.50, Tc 729.8 R, Pc 1636 psia, w 0.253, Redlich-Kwong; 22,711.39 lbm/s at 349.93 F static,
    26.377 in x 1.7967 ft, roughness 0.0018 in, to 1806.83 psia), and to 1780 psia (ammonia-1780);
  ammonia-stagnation-*: the same pipe from 349.955 F stagnation, to 1806.83, 1780 and 1760 psia;
  ethane-stagnation, methane-Z-stagnation: stagnation inlets at Mach 0.94 (Redlich-Kwong, choked
    at the exit) and 0.84 (constant Z 0.80) of the sweep's gases, the pressure drop unknown;
  reduced-*: the same reduced inlet (Tr 1.109, Pr 1.143 static, 26.38 in, f 0.012) in the CO2-,
    propane-, ethane- and ammonia-like gases, at the same shares of each gas's own singular point
    (the ammonia-like pipe's Mach 0.856 and 0.888 of its 0.943) at the inlet and the exit;
  steam-like pipes: cooled by a heat flux of -761.64 Btu/s-ft2, the flow unknown (MW 18.015,
    cp 0.445, Tc 1165 R, Pc 3200 psia, w 0.344; 1665.33 psia at 1093.38 F static, 6.8507 in x
    53.633 ft, f 0.011815, to 1092.683 psia), under both real-gas models;
  cooled-*: the steam-like pipe's reduced inlet (Tr 1.333, Pr 0.52, Mach 0.59) in other gases,
    cooled by 17 or 19 % of cp T1 over the length where the march reaches Mach 0.81;
  ethylene-like (U-value 7.425 to -62.28 F, choked) and propane-like (U-value 29.87 to 429.77 F,
    choked) pipes of the bug report, the pressure drop unknown;
  air pipe of the bug report: cooled through a U-value of 26.68 to -247.99 F, the flow unknown
    (357.006 psia at -196.41 F static, 13.019 in x 30,519.8 ft, f 0.03451, to 14.0285 psia), its
    flow within 0.005 % of the choking flow.

Gases: the sweep's (sweep_cases.py) where named so, else the report's constants with a constant
viscosity. Write the case list, then its references:
  /usr/bin/python3 compressible/tests/dense_gas_cases.py /tmp/dense_gas_case_list.csv
  /usr/bin/python3 compressible/tests/model_gas_march.py --cases /tmp/dense_gas_case_list.csv \\
      --out compressible/tests/dense_gas_cases.csv
"""
import csv
import math
import sys

import numpy

import model_gas_march as mgm
import sweep_cases as sc
from model_gas_march import F_TO_R, PSF, SweepPipe


def exact(x):
    return numpy.format_float_positional(numpy.float32(x), trim='-')


def gas(name, mw, cp, tc, pc, omega, mu0=None, like=None):
    """A gas of the report's constants, its viscosity the sweep's line of the gas it is like or mu0."""
    cols = sc.gas_columns(name, (mw, cp, tc, pc, omega) + sc.GASES[like][5:]) if like else dict(gas=name)
    cols.update(mw=exact(mw), cp=exact(cp), tc=exact(tc), pc=exact(pc), omega=exact(omega))
    if mu0 is not None:
        cols.update(mu0=exact(mu0), mu1='0')
    return cols


AMMONIA = gas('ammonia-like', 17.031, 0.50, 729.8, 1636, 0.253, mu0=6.8e-6)
STEAM = gas('steam-like', 18.015, 0.445, 1165, 3200, 0.344, mu0=6.7e-6)
ETHYLENE = gas('ethylene-like', 28.054, 0.368, 508.3, 742, 0.087, mu0=6.9e-6)
PROPANE = gas('propane-like', 44.1, 0.3885, 665.9, 617, 0.152, mu0=5.5e-6)
PROPANE_LINE = gas('propane-like', 44.1, 0.3885, 665.9, 617.0, 0.152, like='propane')
ETHANE = gas('ethane-like', 30.07, 0.4097, 549.6, 706.6, 0.099, like='ethane')
CO2 = gas('CO2-like', 44.01, 0.203, 547.5, 1071.0, 0.225, like='CO2')
METHANE = gas('methane-like', 16.043, 0.532, 343.9, 673.0, 0.012, like='methane')
AIR = sc.gas_columns('air', sc.GASES['air'])


def named(rows, id, g, eos, heat, unknown, given, t, d, length, kind, friction, exit_psia, inlet='static', z=1):
    """A pipe of the bug report by its exact inputs; the inlet temperature static unless told, Z (of
    the constant-Z model) 1 unless told."""
    heat = heat if isinstance(heat, tuple) else (heat,)
    row = dict(g, eos=eos, heat=heat[0], heat_value=exact(heat[1]) if len(heat) > 1 else '0',
               ambient_F=exact(heat[2]) if len(heat) > 2 else '0', unknown=unknown, inlet=inlet, density='named',
               friction_kind=kind, friction=exact(friction), exit_class='named', temperature_F=exact(t),
               diameter_in=exact(d), length_ft=exact(length), exit_psia=exact(exit_psia), id=id, z=exact(z))
    row['flow_lbm_s'] = exact(given) if unknown == 'pressure drop' else '1'
    row['inlet_psia'] = exact(given) if unknown == 'flow' else '0'
    row['group'] = '%s|%s|%s|%s' % (row['gas'], eos, heat[0], unknown)
    row['hint'] = sc.six(sc.rough_hint(row))
    rows.append(row)


def singular_mach(g, p, t):
    """The model's Mach number (its k held at 1.0001 where gamma/alpha falls below 1) of the singular
    point at a state: M*^2 = alpha/(gamma alpha - (gamma - 1) beta Z) in the Mach number of
    k = gamma/alpha, times sqrt((gamma/alpha)/k)."""
    rho, rho_p, rho_t = g.rho_derivs(p, t)
    gamma = g.cp(t) / (g.cp(t) - g.r)
    alpha, beta = p / rho * rho_p, -t / rho * rho_t
    return math.sqrt(alpha / (gamma * alpha - (gamma - 1) * beta * g.z(p, t)) * (gamma / alpha) / g.k(p, t))


def reduced(rows, id, g, eos):
    """The ammonia-like pipe's reduced inlet in another gas, 26.38 in, f 0.012, the pressure drop
    unknown; the flow and length put its inlet and exit at the same shares of the gas's own singular
    point."""
    tc, pc = float(g['tc']), float(g['pc'])
    p1 = float(sc.six(1.143 * pc))
    row = dict(g, eos=eos, heat='adiabatic', heat_value='0', ambient_F='0', unknown='pressure drop', inlet='static',
               density='named', friction_kind='f', friction=exact(0.012), exit_class='named',
               temperature_F=sc.six(1.109 * tc - F_TO_R), diameter_in=exact(26.38), length_ft='100', exit_psia='1',
               id=id, z='1', flow_lbm_s='1', inlet_psia='0')
    pipe = SweepPipe(dict(row, hint='1'))
    P1, T1 = p1 * PSF, float(row['temperature_F']) + F_TO_R
    ms = singular_mach(pipe.gas, P1, T1)
    row['flow_lbm_s'] = sc.six(pipe.gas.rho(P1, T1) * 0.856 / 0.943 * ms * pipe.gas.sound(P1, T1) * pipe.area)
    pipe = SweepPipe(dict(row, hint='1'))
    row['length_ft'] = sc.six(pipe.march(P1, length=1e6, mach=0.888 / 0.943 * ms)['x'])
    pipe = SweepPipe(dict(row, hint='1'))
    row['exit_psia'] = sc.six(pipe.march(P1)['P'] / PSF)
    row['group'] = '%s|%s|adiabatic|pressure drop' % (row['gas'], eos)
    row['hint'] = sc.six(p1)
    rows.append(row)


def cooled(rows, id, g, eos, share):
    """The steam-like pipe's reduced inlet in another gas, 6.8507 in, f 0.011815, the flow unknown,
    cooled by a heat flux that takes share of cp T1 at the design flow (Mach 0.59 at the inlet) over
    the length where its march reaches Mach 0.81."""
    tc, pc = float(g['tc']), float(g['pc'])
    t1, p1 = float(sc.six(1.333 * tc - F_TO_R)), float(sc.six(0.52 * pc))
    row = dict(g, eos=eos, heat='heat flux', heat_value='0', ambient_F='0', unknown='flow', inlet='static',
               density='named', friction_kind='f', friction=exact(0.011815), exit_class='named',
               temperature_F=sc.six(t1), diameter_in=exact(6.8507), length_ft='50', exit_psia='1', id=id,
               z='1', flow_lbm_s='1', inlet_psia=sc.six(p1))
    pipe = SweepPipe(dict(row, hint='1'))
    P1, T1 = p1 * PSF, t1 + F_TO_R
    flow = pipe.gas.rho(P1, T1) * 0.59 * pipe.gas.sound(P1, T1) * pipe.area
    length = pipe.march(flow, length=1e4, mach=0.81)['x']
    q = -share * pipe.gas.cp(T1) * T1 * flow / (math.pi * pipe.d * length) * 0.5
    for _ in range(80):
        row['heat_value'] = sc.six(q)
        length = SweepPipe(dict(row, hint='1')).march(flow, length=1e4, mach=0.81)['x']
        got = -float(row['heat_value']) * math.pi * pipe.d * length / (flow * pipe.gas.cp(T1) * T1)
        if abs(got / share - 1) < 1e-6:
            break
        q *= (share / got) ** 0.5
    row['length_ft'] = sc.six(length)
    pipe = SweepPipe(dict(row, hint='1'))
    row['exit_psia'] = sc.six(pipe.march(flow)['P'] / PSF)
    row['group'] = '%s|%s|heat flux|flow' % (row['gas'], eos)
    row['hint'] = sc.six(flow)
    rows.append(row)


def main():
    rows = []
    named(rows, 'ammonia', AMMONIA, 'Redlich-Kwong', 'adiabatic', 'pressure drop', 22711.39, 349.93, 26.377, 1.7967,
          'roughness', 0.0018, 1806.83)
    # To an exit that puts the inlet at its least stagnation pressure for the flow (the answer just
    # past it); its stagnation twins: the inlet temperature typed as stagnation, to the same exit and
    # to exits that put the inlet at (1780 psia) and past (1760) that least pressure.
    named(rows, 'ammonia-1780', AMMONIA, 'Redlich-Kwong', 'adiabatic', 'pressure drop', 22711.39, 349.93, 26.377,
          1.7967, 'roughness', 0.0018, 1780)
    for exit_psia in (1806.83, 1780, 1760):
        named(rows, 'ammonia-stagnation-%g' % exit_psia, AMMONIA, 'Redlich-Kwong', 'adiabatic', 'pressure drop',
              22711.39, 349.955, 26.377, 1.7967, 'roughness', 0.0018, exit_psia, inlet='stagnation')
    # Stagnation inlets at Mach 0.94 (ethane, choked at its exit) and 0.84 (methane, constant Z),
    # the pressure drop unknown.
    named(rows, 'ethane-stagnation', sc.gas_columns('ethane', sc.GASES['ethane']), 'Redlich-Kwong', 'adiabatic',
          'pressure drop', 5935.55, 329.627, 17.6516, 2.06788, 'roughness', 5.9765e-05, 779.479, inlet='stagnation')
    named(rows, 'methane-Z-stagnation', sc.gas_columns('methane', sc.GASES['methane']), 'constant Z', 'adiabatic',
          'pressure drop', 36.3956, -53.4321, 1.65785, 0.590589, 'roughness', 2.3382e-05, 318.159, inlet='stagnation',
          z=0.801746)
    for name, g in (('CO2', CO2), ('propane', PROPANE_LINE), ('ethane', ETHANE), ('ammonia', AMMONIA)):
        for eos, tag in (('Redlich-Kwong', 'RK'), ('three-parameter', '3P')):
            reduced(rows, 'reduced-%s-%s' % (name, tag), g, eos)
    for eos, tag in (('Redlich-Kwong', 'RK'), ('three-parameter', '3P')):
        named(rows, 'steam-' + tag, STEAM, eos, ('heat flux', -761.64), 'flow', 1665.33, 1093.38, 6.8507, 53.633,
              'f', 0.011815, 1092.683)
    for name, g in (('propane', PROPANE_LINE), ('CO2', CO2), ('methane', METHANE)):
        for eos, tag in (('Redlich-Kwong', 'RK'), ('three-parameter', '3P')):
            for share in (0.17, 0.19):
                cooled(rows, 'cooled-%s-%s-%d' % (name, tag, round(100 * share)), g, eos, share)
    named(rows, 'ethylene', ETHYLENE, 'Redlich-Kwong', ('U-value', 7.425, -62.28), 'pressure drop', 0.52856, 125.76,
          3.5879, 442.12, 'f', 0.028094, 0.94159)
    named(rows, 'propane', PROPANE, 'Redlich-Kwong', ('U-value', 29.87, 429.77), 'pressure drop', 2831.43, 292.47,
          13.404, 7.4393, 'f', 0.0095243, 361.45)
    named(rows, 'air', AIR, 'Redlich-Kwong', ('U-value', 26.68, -247.99), 'flow', 357.006, -196.41, 13.019, 30519.8,
          'f', 0.03451, 14.0285)
    # Ethane (three-parameter) cooled at a high pressure, the flow given, from a stagnation inlet:
    # the upstream search's trials above the pressure sought take it below its critical
    # temperature at a liquid's density (the case 92.2 of the sweep drawn before).
    named(rows, 'ethane-cooled', sc.gas_columns('ethane', sc.GASES['ethane']), 'three-parameter',
          ('heat flux', -0.726533), 'pressure drop', 13.5945, 167.659, 2.19592, 1379.85, 'roughness', 2.70971e-05,
          47.7665, inlet='stagnation')
    for row in rows:
        row['increment'] = '0.01'  # the window's Mach increment (the heat step's share on its march)
    with open(sys.argv[1], 'w', newline='') as f:
        f.write('# dense gas case list (dense_gas_cases.py)\n')
        writer = csv.DictWriter(f, fieldnames=mgm.SWEEP_CASE_COLUMNS, extrasaction='ignore')
        writer.writeheader()
        writer.writerows(rows)
    print('%d cases written to %s' % (len(rows), sys.argv[1]))


if __name__ == '__main__':
    main()
