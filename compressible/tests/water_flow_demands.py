#!/usr/bin/python3
"""IF-97 references of flows given as volumes, or demanded at the exit, of the steam library's
water (not run by CI): the pipe marched by steam_pipe_march.py (compressed water, region 1, or
superheated steam, region 2), a friction factor given, adiabatic or with a heat flux.

- volume_at_exit: the inlet pressure given (static, or at rest with the temperature); the mass
  flow m whose exit carries the volume Q: m = Q rho_exit(m).
- volume_at_inlet: the exit static pressure given; the mass flow m that the inlet carries as Q,
  m = Q rho_1(m), its inlet pressure the one whose march ends at the exit.
- largest_exit_flow: the inlet pressure given; the largest flow that reaches the exit of the pipe
  in one phase (bisected on the march's reaching x = L): for compressed water, whose march meets
  its saturation line before it chokes, the flow that flashes at the exit.
- phase_end: where a flow's march from the inlet stops short of the exit, and its state there.

Run:  /usr/bin/python3 compressible/tests/water_flow_demands.py
"""
import math

from scipy.optimize import brentq

import model_gas_march as mgm
from model_gas_march import F_TO_R, PSF
import steam_pipe_march as spm


def row(phase, inlet, t_f, d_in, length, f, unknown, q=0.0, p_in=None, flow=None, p_exit=1.0):
    """A case in the terms of steam_pipe_march.SteamPipe."""
    return dict(density=phase, inlet=inlet, temperature_F=t_f, diameter_in=d_in, length_ft=length,
                friction_kind='f', friction=f, heat='heat flux' if q else 'adiabatic', heat_value=q,
                unknown=unknown, inlet_psia=p_in if p_in is not None else 0.0,
                flow_lbm_s=flow if flow is not None else 0.0, exit_psia=p_exit)


def exit_state(phase, inlet, t_f, d_in, length, f, p_in, flow, q=0.0):
    """The march of the flow from the inlet pressure given: its end (kind 'length' at the exit)."""
    pipe = spm.SteamPipe(row(phase, inlet, t_f, d_in, length, f, 'flow', q, p_in=p_in))
    return pipe, pipe.march(flow)


def volume_at_exit(phase, inlet, t_f, d_in, length, f, p_in, volume, lo, hi, q=0.0):
    def miss(m):
        pipe, end = exit_state(phase, inlet, t_f, d_in, length, f, p_in, m, q)
        if end['kind'] != 'length':
            raise RuntimeError('the flow %r does not reach the exit: %s' % (m, end['kind']))
        return m - volume * pipe.gas.rho(end['P'], end['T'])
    m = brentq(miss, lo, hi, xtol=1e-13, rtol=1e-13)
    pipe, end = exit_state(phase, inlet, t_f, d_in, length, f, p_in, m, q)
    return dict(flow=m, exit_psia=end['P'] / PSF, exit_T_F=end['T'] - F_TO_R, exit_mach=end['M'])


def inlet_for_flow(phase, inlet, t_f, d_in, length, f, p_exit, flow, q=0.0):
    """The inlet static state (psia, R, ft/s) of the flow whose march ends at the exit's p_exit."""
    pipe = spm.SteamPipe(row(phase, inlet, t_f, d_in, length, f, 'pressure drop', q, flow=flow, p_exit=p_exit))
    p1 = mgm.solve_monotone(lambda p: pipe.exit_pressure(p) - pipe.p2, pipe.p2 * 1.01, 1.02, True,
                            lo_limit=pipe.p2)
    return pipe, pipe.inlet(p1)


def volume_at_inlet(phase, inlet, t_f, d_in, length, f, p_exit, volume, lo, hi, q=0.0):
    def miss(m):
        pipe, (p1, t1, v1) = inlet_for_flow(phase, inlet, t_f, d_in, length, f, p_exit, m, q)
        return m - volume * pipe.gas.rho(p1, t1)
    m = brentq(miss, lo, hi, xtol=1e-13, rtol=1e-13)
    pipe, (p1, t1, v1) = inlet_for_flow(phase, inlet, t_f, d_in, length, f, p_exit, m, q)
    return dict(flow=m, inlet_psia=p1 / PSF, inlet_T_F=t1 - F_TO_R)


def reaches(phase, inlet, t_f, d_in, length, f, p_in, flow, q=0.0):
    """The end of the flow's march from p_in where it reaches x = length in one phase, else None
    (it chokes, or meets the saturation line: the IF-97 march stops there, its integrator failing
    where the phase's equations end)."""
    try:
        _, end = exit_state(phase, inlet, t_f, d_in, length, f, p_in, flow, q)
    except (ValueError, RuntimeError, ArithmeticError):
        return None
    return end if end['kind'] == 'length' else None


def largest_exit_flow(phase, inlet, t_f, d_in, length, f, p_in, lo, hi, q=0.0):
    """The largest flow (bisected to 1e-10 of itself between lo, which reaches the exit, and hi,
    which does not) whose march from p_in reaches the exit in one phase."""
    if reaches(phase, inlet, t_f, d_in, length, f, p_in, lo, q) is None:
        raise RuntimeError('the lower flow does not reach the exit')
    if reaches(phase, inlet, t_f, d_in, length, f, p_in, hi, q) is not None:
        raise RuntimeError('the upper flow reaches the exit')
    while hi - lo > 1e-10 * hi:
        mid = 0.5 * (lo + hi)
        if reaches(phase, inlet, t_f, d_in, length, f, p_in, mid, q) is not None:
            lo = mid
        else:
            hi = mid
    end = reaches(phase, inlet, t_f, d_in, length, f, p_in, lo, q)
    return dict(flow=lo, exit_psia=end['P'] / PSF, exit_T_F=end['T'] - F_TO_R, exit_mach=end['M'])


def phase_end(phase, inlet, t_f, d_in, length, f, p_in, flow, q=0.0):
    """Where the flow's march from p_in ends short of the exit: the farthest x it reaches in one
    phase (bisected to 1e-9 of the length) and its state there, with the saturation pressure of
    that state's temperature; None where it reaches the exit."""
    if reaches(phase, inlet, t_f, d_in, length, f, p_in, flow, q) is not None:
        return None
    lo, hi = 0.0, length
    while hi - lo > 1e-9 * length:
        mid = 0.5 * (lo + hi)
        if reaches(phase, inlet, t_f, d_in, mid, f, p_in, flow, q) is not None:
            lo = mid
        else:
            hi = mid
    if lo == 0.0:
        return dict(x=0.0, P=math.nan, T=math.nan, saturation=math.nan)
    end = reaches(phase, inlet, t_f, d_in, lo, f, p_in, flow, q)
    return dict(x=lo, P=end['P'] / PSF, T=end['T'] - F_TO_R, mach=end['M'],
                saturation=saturation_psia(end['T'] - F_TO_R))


def saturation_psia(t_f):
    return spm.iapws97._PSat_T((t_f + F_TO_R) / 1.8) / spm.MPA_PER_PSF / PSF


# Compressed water demanded at the exit beyond what reaches it: the compressible sweep's cases at
# 3 and 60 times their flow-unknown answers, and 50 F water cooled by 0.5 Btu/s-ft2 (a trial's
# velocity head, not its cooling, takes it below 32 F) at 50 and 1000 lbm/s: (name, inlet, T F,
# d in, L ft, f, heat flux, inlet psia, the demands lbm/s).
def _sweep_row(name, inlet, t_f, d_in, length, f, q, p_in, answer):
    return (name, inlet, t_f, d_in, length, f, q, p_in, (3 * answer, 60 * answer))


BEYOND_ROWS = [
    _sweep_row('s1.0: 123 F static', 'static', 122.632, 0.681616, 11138.3, 0.0187899, 0.0, 246.088, 0.2890718261),
    _sweep_row('s1.5: 448 F at rest', 'stagnation', 448.326, 0.370688, 56.1742, 0.0138238, 0.0, 561.762,
               0.9992178445),
    _sweep_row('s3.0: 564 F static, heated', 'static', 563.614, 0.459797, 24.9521, 0.0136504, 11.3632, 1405.87,
               2.367774735),
    _sweep_row('s3.1: 78 F static, cooled', 'static', 77.5789, 2.49627, 977.1, 0.0270428, -0.512207, 271.693,
               23.64488087),
    ('50 F static, cooled', 'static', 50.0, 1.0, 50.0, 0.02, -0.5, 200.0, (50.0, 1000.0)),
]


def main():
    say = mgm.say
    # Compressed water, 100 F, 1 in x 100 ft, f 0.02, 0.05 ft3/s.
    for inlet in ('static', 'stagnation'):
        r = volume_at_exit('liquid', inlet, 100.0, 1.0, 100.0, 0.02, 200.0, 0.05, 2.0, 4.0)
        say('water 100 F, %s 200 psia, 0.05 ft3/s at the exit: %.10g lbm/s, exit %.8g psia' %
            (inlet, r['flow'], r['exit_psia']))
        r = volume_at_inlet('liquid', inlet, 100.0, 1.0, 100.0, 0.02, 100.0, 0.05, 2.0, 4.0)
        say('water 100 F %s, 0.05 ft3/s at the inlet to 100 psia: %.10g lbm/s, inlet %.8g psia' %
            (inlet, r['flow'], r['inlet_psia']))
    # The same water heated by 20 Btu/s-ft2 (the exit's density is the warmer water's).
    r = volume_at_exit('liquid', 'static', 100.0, 1.0, 100.0, 0.02, 200.0, 0.05, 2.0, 4.0, q=20.0)
    say('water 100 F, static 200 psia, heated 20 Btu/s-ft2, 0.05 ft3/s at the exit: %.10g lbm/s, exit %.8g psia, '
        '%.6g F' % (r['flow'], r['exit_psia'], r['exit_T_F']))
    # Superheated steam, 500 F, 2 in x 100 ft, f 0.02.
    for inlet in ('static', 'stagnation'):
        r = volume_at_exit('vapour', inlet, 500.0, 2.0, 100.0, 0.02, 200.0, 5.0, 1.0, 2.5)
        say('steam 500 F, %s 200 psia, 5 ft3/s at the exit: %.10g lbm/s, exit %.8g psia, Mach %.5f' %
            (inlet, r['flow'], r['exit_psia'], r['exit_mach']))
        r = volume_at_inlet('vapour', inlet, 500.0, 2.0, 100.0, 0.02, 150.0, 5.0, 1.0, 3.0)
        say('steam 500 F %s, 5 ft3/s at the inlet to 150 psia: %.10g lbm/s, inlet %.8g psia' %
            (inlet, r['flow'], r['inlet_psia']))
    # Water demanded beyond what reaches the exit: where 3 and 60 times the flow end (the
    # saturation line, short of the exit), and the largest flow that reaches the exit as water.
    for name, inlet, t_f, d_in, length, f, q, p_in, demands in BEYOND_ROWS:
        args = ('liquid', inlet, t_f, d_in, length, f, p_in)
        for demand in demands:
            e = phase_end(*args, demand, q)
            say('%s, %.6g lbm/s: %s' % (name, demand, 'reaches the exit' if e is None else
                'ends at x %.6g ft, %.5g psia, %.3f F (its saturation pressure %.5g psia)' %
                (e['x'], e['P'], e['T'], e['saturation'])))
        r = largest_exit_flow(*args, demands[0] / 3, demands[0], q)
        say('%s: the largest flow that reaches the exit %.8g lbm/s, its exit %.6g psia at %.3f F' %
            (name, r['flow'], r['exit_psia'], r['exit_T_F']))


if __name__ == '__main__':
    main()
