#!/usr/bin/python3
"""Independent reference values of compressible/tests/generated_cases_test.cpp (not run by CI): the
pipes a seeded sweep found the solver wrong on, marched by the conservation laws for a gas of the
solver's property model (model_gas_march.py: ModelGas, march).

Run:  /usr/bin/python3 compressible/tests/generated_cases_references.py
"""
import math

from scipy.optimize import brentq

from model_gas_march import F_TO_R, PSF, HeatModel, ModelGas, inlet_for_exit_event, inlet_for_exit_pressure, \
    inlet_state, march

IN = 1 / 12.0   # ft per inch


def flow_from_static_inlet(gas, heat, p1, t1, d, length, f, p2=None, mach=None):
    """The flow (lbm/s) from the static inlet (p1 psia, t1 deg R) whose march ends at x = length at the
    static pressure p2 (psia), or at the model Mach number mach: brentq on the flux."""
    area = math.pi / 4 * d * d

    def run(g):
        return march(gas, g, d, f, heat, *inlet_state(gas, p1 * PSF, g, t1=t1), length=length, mach=mach)

    def residual(g):   # falls with the flux; a flux whose inlet is past the singular point counts below
        try:
            r = run(g)
        except ValueError:
            return -length if mach is not None else -p2
        if mach is not None:   # short of the Mach number at the exit: how far short
            return {'length': mach - r['M'], 'mach': r['x'] - length}.get(r['kind'], -length)
        return r['P'] / PSF - p2 if r['kind'] == 'length' else -p2
    lo = 0.1 * gas.rho(p1 * PSF, t1) * gas.sound(p1 * PSF, t1)   # the flux of Mach 0.1 at the inlet
    while residual(lo) < 0:
        lo /= 2
    hi = 1.25 * lo
    while residual(hi) > 0:
        lo, hi = hi, 1.25 * hi
    g = brentq(residual, lo, hi, xtol=1e-12, rtol=1e-14)
    return g * area, run(g)


def heated_constant_z_air():
    """Air of constant Z 0.818 heated by 602.31 Btu/s-ft2: 515.05 psia and -172.07 F static into
    13.334 in x 4.2413 ft, f 0.0165, the flow unknown, to the exit at model Mach 0.88 (rounded to
    four decimals in psia) and the flow to that exit."""
    gas = ModelGas(28.9644, 0.2399665, 238.5, 547.0, 0.035, 'constant Z', z_value=0.8180000185966492)
    heat = HeatModel('heat flux', q=602.31)
    p1, t1, d, length, f = 515.05, F_TO_R - 172.07, 13.334 * IN, 4.2413, 0.0165
    flow, r = flow_from_static_inlet(gas, heat, p1, t1, d, length, f, mach=0.88)
    p2 = round(r['P'] / PSF, 4)
    flow, r = flow_from_static_inlet(gas, heat, p1, t1, d, length, f, p2=p2)
    print('heated constant-Z air: exit %.4f psia: flow %.6f lbm/s, exit model Mach %.6f' % (p2, flow, r['M']))


def inlet_for_exit_mach(label, gas, heat, flow, t1, d, length, f, mach):
    """The flow given, the inlet static temperature t1: the exit at the model Mach number mach
    (rounded to four decimals in psia) and the inlet static pressure of that exit."""
    state, r = inlet_for_exit_event(gas, heat, flow, d, length, f, t1=t1, mach=mach)
    p2 = round(r['P'] / PSF, 4)
    state, r = inlet_for_exit_pressure(gas, heat, flow, p2 * PSF, d, length, f, t1=t1)
    m1 = state[2] / gas.sound(state[0], state[1])
    print('%s: exit %.4f psia: inlet %.6f psia static (inlet Mach %.4f), exit model Mach %.6f'
          % (label, p2, state[0] / PSF, m1, r['M']))


def heated_dense_co2():
    """A CO2-like gas (three-parameter Z) heated by 65.96 Btu/s-ft2: 92.816 lbm/s at 54.12 F static
    into 4.2447 in x 6.4252 ft, f 0.008, to the exit at model Mach 0.83."""
    gas = ModelGas(44.01, 0.203, 547.5, 1071.0, 0.225, 'three-parameter')
    inlet_for_exit_mach('heated CO2, three-parameter', gas, HeatModel('heat flux', q=65.96), 92.816,
                        F_TO_R + 54.12, 4.2447 * IN, 6.4252, 0.008, 0.83)


def dense_co2_redlich_kwong():
    """A dense CO2-like gas (Redlich-Kwong), adiabatic: 15 lbm/s at 100 F static into 1 in x 50 ft,
    f 0.02, to the exit at model Mach 0.85."""
    gas = ModelGas(44.01, 0.2016, 547.4, 1070.0, 0.225, 'Redlich-Kwong')
    inlet_for_exit_mach('dense CO2, Redlich-Kwong', gas, HeatModel('adiabatic'), 15.0, F_TO_R + 100, IN, 50.0, 0.02,
                        0.85)


if __name__ == '__main__':
    heated_constant_z_air()
    heated_dense_co2()
    dense_co2_redlich_kwong()
