#!/usr/bin/python3
"""The independent reference of one pipe typed on the command line (not run by CI): the case in the
key=value terms of compressible_replay (tests/replay_case.cpp), its reference from the sweep's
conservation-law march (model_gas_march.sweep_reference): choked or not, the value (the inlet
static pressure in psia, or the flow in lbm/s), the choke's value and state, the exit state.

  /usr/bin/python3 compressible/tests/replay_reference.py mw=28.97 cp=0.24 ... flow=5.4553 exit=101.91
hint= is where the searches start (the expected value, psia or lbm/s; default the flow or the exit).
A gas of the sweep's model, or fluid=steam phase=liquid|vapour (the steam library's water against
IF-97, steam_pipe_march.py: adiabatic or a heat flux, the friction factor given).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model_gas_march as mgm  # noqa: E402


def row_of(a):
    by_flow = a.get('unknown', 'dp') == 'flow'
    if 'smooth' in a:
        kind, friction = 'smooth', '0'
    elif 'rough' in a:
        kind, friction = 'roughness', a['rough']
    else:
        kind, friction = 'f', a.get('f', '0.02')
    steam = a.get('fluid') == 'steam'
    return dict(id='replay', group='', gas='steam' if steam else 'replay', mw=a.get('mw', '28.97'), cp=a.get('cp', '0.24'),
                tc=a.get('tc', '238.5'), pc=a.get('pc', '547'), omega=a.get('omega', '0.035'),
                mu0=a.get('mu', '1e-5'), mu1=a.get('mu1', '0'), eos=a.get('eos', 'ideal'), z=a.get('z', '1'),
                heat=a.get('heat', 'adiabatic'), heat_value=a.get('value', '0'), ambient_F=a.get('ambient', '70'),
                unknown='flow' if by_flow else 'pressure drop', inlet=a.get('inlet', 'stagnation'),
                density=a.get('phase', 'vapour') if steam else '',
                friction=friction, friction_kind=kind, exit_class='', flow_lbm_s=a.get('flow', '1'),
                inlet_psia=a.get('p', '100'), temperature_F=a.get('T', '70'), diameter_in=a.get('d', '1'),
                length_ft=a.get('L', '50'), exit_psia=a.get('exit', '14.696'), increment=a.get('inc', '0.01'),
                hint=a.get('hint', a.get('flow', '1') if by_flow else a.get('exit', '14.696')))


def exit_only(row):
    """The value that meets the typed exit, searched from the hint alone: for a pipe whose choke the
    sweep's bracket does not find (a cooled pipe whose Mach number falls and does not choke within
    1.5 L)."""
    pipe = mgm.SweepPipe(row)
    hint = float(row['hint'])
    if pipe.unknown == 'flow':
        value = mgm.solve_monotone(lambda m: pipe.p2 - pipe.exit_pressure(m), hint, 1.05, True, lo_limit=0.0)
    else:
        value = mgm.solve_monotone(lambda p: pipe.exit_pressure(p) - pipe.p2, hint * mgm.PSF, 1.05, True,
                                   lo_limit=0.0) / mgm.PSF
    end = pipe.march(value if pipe.unknown == 'flow' else value * mgm.PSF)
    return dict(choked=0, value=value, end_psia=end['P'] / mgm.PSF, end_mach=end['M'], end_T_F=end['T'] - mgm.F_TO_R)


if __name__ == '__main__':
    args = dict(x.split('=', 1) if '=' in x else (x, '1') for x in sys.argv[1:])
    row = row_of(args)
    try:
        if row['gas'] == 'steam':
            import steam_pipe_march
            out = steam_pipe_march.steam_reference(row)
        else:
            out = mgm.sweep_reference(row)
    except (ArithmeticError, RuntimeError, ValueError) as e:
        print('no choke found (%s: %s); the exit alone:' % (type(e).__name__, e))
        out = exit_only(row)
    for key, value in out.items():
        print('%-16s %.10g' % (key, value))
