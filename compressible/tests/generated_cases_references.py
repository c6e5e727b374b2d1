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


def first_flow_to_exit(case, lo):
    """The smallest flow from lo up whose march (the sweep's pipe, model_gas_march.SweepPipe) ends at
    the typed exit pressure: steps of 0.5 %, then brentq. case: the key=value terms of
    compressible_replay (replay_reference.py)."""
    import replay_reference
    from model_gas_march import SweepPipe
    pipe = SweepPipe(replay_reference.row_of(dict(item.split('=', 1) for item in case.split())))

    def over(m):   # the exit above the typed one (lbf/ft2)
        return pipe.exit_pressure(m) - pipe.p2
    m = lo
    while over(m * 1.005) > 0:
        m *= 1.005
    return brentq(over, m, m * 1.005, xtol=1e-9)


def cooled_near_inlet_choke():
    """Light Redlich-Kwong gases (MW some 3.4) cooled through a U-value of 592,000-855,000
    Btu/hr-ft2-R towards 83-95 F below their static inlet at -194 to -201 F, 56-61 psia, through
    23-24 in x 98-111 ft, the flow unknown, whose inlets run at Mach 0.80-0.87: the reported pipe and
    three drawn about it (generated_cases_test.cpp)."""
    cases = [('reported', 'mw=3.43788 cp=3.33479 tc=46.8671 pc=4371.33 omega=0.145631 ambient=-283.662 p=56.7491 '
                          'exit=41.6623 T=-193.996 d=23.2348 L=104.614 f=0.0325935 value=736704'),
             ('drawn 1', 'mw=3.31156 cp=3.34271 tc=46.9964 pc=4402.69 omega=0.136276 ambient=-284.629 p=60.2138 '
                         'exit=43.0823 T=-201.273 d=23.9885 L=97.8978 f=0.0335166 value=591843'),
             ('drawn 2', 'mw=3.41524 cp=3.42619 tc=47.2589 pc=4242.92 omega=0.131087 ambient=-292.887 p=57.1552 '
                         'exit=43.3197 T=-198.075 d=23.434 L=111.108 f=0.0332899 value=761415'),
             ('drawn 3', 'mw=3.41046 cp=3.23804 tc=46.4437 pc=4328.95 omega=0.13451 ambient=-284.416 p=60.6235 '
                         'exit=42.8943 T=-196.601 d=23.4136 L=104.591 f=0.0324692 value=855433')]
    for label, case in cases:
        case += ' eos=Redlich-Kwong heat=U-value unknown=flow inlet=static'
        print('cooled near the inlet\'s choke, %s: flow %.6f lbm/s' % (label, first_flow_to_exit(case, 250.0)))


if __name__ == '__main__':
    heated_constant_z_air()
    heated_dense_co2()
    dense_co2_redlich_kwong()
    cooled_near_inlet_choke()
