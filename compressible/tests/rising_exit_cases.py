#!/usr/bin/python3
"""The cases of compressible/tests/rising_exit_test.cpp with their references: cooled pipes whose exit
lies above their static inlet, the flow unknown. A short pipe cooled hard enough raises its pressure
along its length (Rayleigh: a subsonic flow that loses heat gains static pressure) by more than its
friction takes, so that its exit static pressure lies above the inlet's and rises with the flow.

  air, methane, CO2 and a heavy drawn gas (MW 244.7) x ideal, constant Z 0.95,
    Redlich-Kwong, three-parameter x an inlet Mach number of 0.3, 0.5 and 0.7: static inlet 100 psia
    at 240.33 F, 2 in x 5 ft, friction factor 0.02, a U-value of five transfer units at the flow of
    that inlet Mach number towards 70.33 F (air at Mach 0.5: 9,002 Btu/hr-ft2-R), the exit that the
    reference march reaches at that flow, rounded to 0.001 psia (air: 101.910 psia), the flow unknown.

The reference of a case: the flow whose exit meets the typed exit by the conservation-law march of
model_gas_march.py (the solver's own gas model). The exit rises over the inlet by 0.13-0.25 psi at
Mach 0.3 and 1.7-9.7 psi at 0.7, about as m^2.3, so that a march's own error in the exit, a few
hundredths of a psi at 20 segments, moves the flow that meets it by up to a quarter: the test holds
the flow found to the march's own exit (the twin with the pressure drop unknown returns the typed
inlet) and the march to the reference in the inlet's terms (the twin at the reference's flow, its
U-value step's share heat_share: the twin's inlet of the law that marches as 20 segments do). Write:
  /usr/bin/python3 compressible/tests/rising_exit_cases.py compressible/tests/rising_exit_cases.csv
"""
import math
import multiprocessing
import sys

import numpy

import model_gas_march as mgm
from model_gas_march import F_TO_R, PSF, SweepPipe

GASES = {  # name: mw, cp (Btu/lbm-R), Tc (R), Pc (psia), omega, viscosity (lbm/ft-s)
    'air': (28.97, 0.24, 238.5, 547, 0.035, 1e-5),
    'methane': (16.043, 0.532, 343.9, 673, 0.012, 6.6e-6),
    'CO2': (44.01, 0.203, 547.5, 1071, 0.224, 8.7e-6),
    'drawn-244.7': (244.728, 0.0368833, 64.5004, 468.326, -0.0667486, 2.61342e-4),
}
STATES = ('ideal', 'constant Z', 'Redlich-Kwong', 'three-parameter')
MACHS = (0.3, 0.5, 0.7)
INLET_PSIA, INLET_F, AMBIENT_F, D_IN, L_FT, F = 100.0, 240.33, 70.33, 2.0, 5.0, 0.02
TRANSFER_UNITS = 5.0
# The report's air (ideal gas): its U-values and exits as typed.
REPORT = {0.5: ('9002', '101.910'), 0.7: ('12602.76', '109.677')}


def exact(x):
    return numpy.format_float_positional(numpy.float32(x), trim='-')


def row_of(gas, eos, mach, u='0', exit_psia='0'):
    mw, cp, tc, pc, omega, mu = GASES[gas]
    return dict(id='rise-%s-%s-%g' % (gas, eos.replace(' ', '').replace('-', ''), mach),
                group='%s|%s|U-value|flow' % (gas, eos), gas=gas, mw=exact(mw), cp=exact(cp), tc=exact(tc),
                pc=exact(pc), omega=exact(omega), mu0=exact(mu), mu1='0', eos=eos,
                z='0.95' if eos == 'constant Z' else '1', heat='U-value', heat_value=u, ambient_F=exact(AMBIENT_F),
                unknown='flow', inlet='static', density='moderate', friction=exact(F), friction_kind='f',
                exit_class='rising', flow_lbm_s='0', inlet_psia=exact(INLET_PSIA), temperature_F=exact(INLET_F),
                diameter_in=exact(D_IN), length_ft=exact(L_FT), exit_psia=exit_psia, increment='0.01', hint='1')


def flow_of_mach(pipe, mach):
    """The flow of the inlet's static state at the Mach number given."""
    p, t = INLET_PSIA * PSF, INLET_F + F_TO_R
    return mach * pipe.gas.sound(p, t) * pipe.gas.rho(p, t) * pipe.area


class RisingPipe(SweepPipe):
    """The case's pipe for the searches of model_gas_march, which take an exit that falls as the
    flow rises: its exit mirrored about the typed one (a march that chokes stays 0)."""

    def exit_pressure(self, trial):
        p = SweepPipe.exit_pressure(self, trial)
        return 2 * self.p2 - p if p > 0 else 0.0


def reference(row):
    pipe = RisingPipe(row)
    hi = pipe.highest_trial()
    residual = lambda m: pipe.p2 - pipe.exit_pressure(m)  # rises with the flow
    value = mgm.solve_monotone(residual, float(row['hint']), 1.05, True, lo_limit=0.0, hi_limit=hi)
    end = pipe.march(value)
    if end['kind'] != 'length':
        raise RuntimeError('the reference flow does not pass')
    inlet = pipe.inlet(value)
    inlet_mach = inlet[2] / pipe.gas.sound(inlet[0], inlet[1])
    # The twin with the pressure drop unknown at this flow (its inlet the typed one), and the U-value
    # step's share of its inlet at 20 segments, as sweep_reference takes it: the law with
    # U' = U (-ln((1 + E^2)/2)/nu), E = exp(-nu), over a segment's nu, marches as the segments do.
    twin_row = dict(row, unknown='pressure drop', flow_lbm_s=repr(value))
    twin = SweepPipe(twin_row)
    twin.flow = value
    u = float(numpy.float32(float(row['heat_value'])))
    nu = u * math.pi * twin.d * (twin.length / 20) / (3600 * value * twin.gas.cp(0))
    twin.u_scale = -math.log((1 + math.exp(-2 * nu)) / 2) / nu
    shifted = mgm.solve_monotone(lambda p: twin.exit_pressure(p) - twin.p2, inlet[0], 1.001, True, lo_limit=0.0)
    return dict(choked=0, value=value, choke_value=hi, flow_share=value / hi, exit_share=end['M'],
                end_psia=end['P'] / PSF, end_mach=end['M'], end_T_F=end['T'] - F_TO_R, choke_psia=0, choke_mach=1,
                inlet_mach=inlet_mach, inlet_psia_ref=inlet[0] / PSF, heat_share=shifted / inlet[0] - 1,
                mach_heat_share=0)


def family_row(key):
    gas, eos, mach = key
    pipe = SweepPipe(row_of(gas, eos, mach, '1', '100'))
    flow = flow_of_mach(pipe, mach)
    u = '%.2f' % (TRANSFER_UNITS * flow * pipe.gas.cp(0) * 3600 / (math.pi * pipe.d * pipe.length))
    if gas == 'air' and eos == 'ideal' and mach in REPORT:
        u, exit_psia = REPORT[mach]
    else:
        exit_psia = '%.3f' % (SweepPipe(row_of(gas, eos, mach, u, '100')).march(flow)['P'] / PSF)
    row = row_of(gas, eos, mach, u, exit_psia)
    row['hint'] = '%.6g' % flow
    return row


def reference_row(row):
    try:
        return row, reference(row), None
    except (ArithmeticError, RuntimeError, ValueError) as e:
        return row, None, '%s: %s' % (type(e).__name__, e)


def main(out_path):
    keys = [(g, e, m) for g in GASES for e in STATES for m in MACHS]
    with multiprocessing.Pool(4) as pool:
        rows = pool.map(family_row, keys, chunksize=1)
        results = pool.map(reference_row, rows, chunksize=1)
    failed = ['%s (%s)' % (row['id'], why) for row, out, why in results if out is None]
    if failed:
        raise SystemExit('no reference for ' + ', '.join(failed))
    with open(out_path, 'w') as f:
        f.write('# Cooled pipes whose exit lies above their static inlet, the flow unknown, with their\n')
        f.write('# references: written by compressible/tests/rising_exit_cases.py (see its header); read by\n')
        f.write('# rising_exit_test.cpp; do not edit by hand.\n')
        f.write(','.join(mgm.SWEEP_CASE_COLUMNS + mgm.SWEEP_REFERENCE_COLUMNS) + '\n')
        for row, out, _ in results:
            cells = [row[c] for c in mgm.SWEEP_CASE_COLUMNS]
            cells += ['%d' % out['choked']] + ['%.10g' % out[c] for c in mgm.SWEEP_REFERENCE_COLUMNS[1:]]
            f.write(','.join(cells) + '\n')
    mgm.say('%d cases written to %s' % (len(results), out_path))


if __name__ == '__main__':
    main(sys.argv[1])
