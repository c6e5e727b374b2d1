#!/usr/bin/python3
"""The independent reference of a pipe of the steam library's water (not run by CI): the conservation
laws of the pipe marched with IAPWS-IF97 (python3-iapws, regions 1 and 2: compressed water and
superheated steam), for the cases of the compressible sweep whose gas is 'steam' (sweep_cases.py
--steam; model_gas_march.py --cases computes their references through steam_reference below).

The water here is a real fluid of two variables: rho(P, T), h(P, T) and the sound speed w(P, T) of
IF-97, with their derivatives from the same call (rho_P = rho kappa_T, rho_T = -rho alpha_v,
h_T = cp, h_P = v (1 - T alpha_v)). Along the pipe, with G = m/A, a = f G V/(2 gc D) and
b = dh0/dx (a heat flux q into the water: q pi D/m):
    rho_P P' + rho_T T' + (rho/V) V' = 0             continuity, rho V = G
    h_P P' + h_T T' + V V'/(gc J) = b               energy, h + V^2/(2 gc J) = h0(x)
    P' + (G/gc) V' = -a                             momentum
solved for (P', T', V') at each point (DOP853 in x, and in V near the sonic point, where the
system is singular: V = w). The flow chokes at V = w. A march that reaches the saturation line (the
water would flash, the steam condense) ends there ('phase'): the solver models one phase.

The heat b: a heat flux q, or through an overall coefficient U to an ambient Ta, b = U pi D (Ta -
T0)/(3600 m) with T0 the isentropic stagnation temperature, T + T alpha_v V^2/(2 gc J cp) to first
order in the velocity head (V^2/(2 cp) of a near-ideal steam, millikelvins of a liquid). An
isothermal pipe holds T at the wall's (the inlet's) temperature: continuity and momentum alone,
dP (1 - G^2 rho_P/(gc rho^2)) = -f G^2/(2 gc rho D) dx, marched in P to its limit
G^2 rho_P = gc rho^2 (V = sqrt(gc (dP/drho)_T)), the isothermal choke, or to the saturation line.

The inlet of a stagnation state is the isentropic state at rest of the water (SteamEntrance: h0 =
h(P0, T0), s0 = s(P0, T0), the static state at (P, s0) with h = h0 - V^2/2); a static inlet is the
state typed. The friction factor is given, or of the roughness by the solver's correlation
(model_gas_march.correlation_friction) at the Reynolds number of the library's own formulation of
the viscosity (IAPS 1975, viscosity below; IAPWS 2008's lies some 0.2 to 1 % apart, which moves a
laminar f one for one: steam at 3.18 psia, 433 F, Re 167, its flow 0.17 % low).
Units inside: P lbf/ft2, T deg R, V ft/s, h Btu/lbm, rho lbm/ft3, lengths ft.
"""
import math

from iapws import iapws97
from scipy.integrate import solve_ivp
from scipy.integrate import quad
from scipy.optimize import brentq, minimize_scalar

import model_gas_march as mgm
from model_gas_march import F_TO_R, GC, GCJ, PSF, ModelDomain

PSI = 6894.757293168                 # Pa per psi
MPA_PER_PSF = PSI / 1e6 / PSF        # MPa of 1 lbf/ft2
RHO_SI = 0.062427960576144606        # lbm/ft3 of 1 kg/m3
BTU_LBM = 2.326                      # kJ/kg of 1 Btu/lbm (International Table)
J = 778.169262                       # ft-lbf/Btu
FT = 0.3048
SWITCH_MACH = 0.9                    # the march goes over from x to V
MOST_SLOPES = 30000                  # a march that needs more has run away (heated past IF-97's range)


class SteamGas:
    """IF-97 water of one phase: 'liquid' (region 1) or 'vapour' (region 2)."""

    def __init__(self, phase):
        self.phase = phase
        self.region = 1 if phase == 'liquid' else 2

    def props(self, p, t, metastable=False):
        """The IF-97 state at p (lbf/ft2), t (deg R): rho, rho_P, rho_T, h, h_P, h_T, w (ft/s), cp.
        metastable: the phase's equation also a little past its saturation line (the march's
        slopes there, so that its integrator can step across the line, which its event finds)."""
        pm, tk = p * MPA_PER_PSF, t / 1.8
        if not (273.15 <= tk <= 1073.15 and 0.000611213 <= pm <= 100):
            raise ModelDomain('outside IF-97 at %r psia, %r R' % (p / PSF, t))
        if iapws97._Bound_TP(tk, pm) != self.region and not (metastable and self.near_saturation(pm, tk)):
            raise ModelDomain('the water leaves its phase at %.6g psia, %.6g R' % (p / PSF, t))
        s = iapws97._Region1(tk, pm) if self.region == 1 else iapws97._Region2(tk, pm)
        v = s['v'] / RHO_SI                                  # ft3/lbm
        rho = 1 / v
        kt = s['kt'] * MPA_PER_PSF                           # per lbf/ft2
        alfav = s['alfav'] / 1.8                             # per deg R
        return dict(rho=rho, rho_P=rho * kt, rho_T=-rho * alfav, h=s['h'] / BTU_LBM,
                    h_P=v * (1 - t * alfav) / J, h_T=s['cp'] / 4.1868, w=s['w'] / FT, cp=s['cp'] / 4.1868)

    def near_saturation(self, pm, tk):
        """Within 20 K of the saturation line on its far side (a metastable state of the phase)."""
        if tk >= 647.096 or pm > 22.064:
            return False
        t_sat = iapws97._TSat_P(pm)
        return (tk - t_sat if self.region == 1 else t_sat - tk) < 20.0

    def rho(self, p, t):
        return self.props(p, t)['rho']

    def entropy(self, p, t):
        """IF-97's specific entropy, kJ/kg-K (only differences and equalities are used)."""
        pm, tk = p * MPA_PER_PSF, t / 1.8
        if not (273.15 <= tk <= 1073.15 and 0.000611213 <= pm <= 100):
            raise ModelDomain('outside IF-97 at %r psia, %r R' % (p / PSF, t))
        if iapws97._Bound_TP(tk, pm) != self.region:
            raise ModelDomain('the water leaves its phase at %.6g psia, %.6g R' % (p / PSF, t))
        return (iapws97._Region1(tk, pm) if self.region == 1 else iapws97._Region2(tk, pm))['s']

    def h(self, p, t):
        return self.props(p, t)['h']

    def sound(self, p, t):
        return self.props(p, t)['w']

    def k(self, p, t):
        """The solver's isentropic exponent of water: cp/cv (rho/P)(dP/drho)_T = rho w^2/(gc P), at
        least 1.0001."""
        s = self.props(p, t)
        return max(s['rho'] * s['w'] ** 2 / (GC * p), 1.0001)

    def cp(self, t, p):
        return self.props(p, t)['cp']


class SteamEntrance:
    """The stagnation state (p0, t0) of water as the isentropic state at rest: h0 = h(p0, t0) and
    s0 = s(p0, t0); the static state of a flux G at a pressure p below p0 lies at (p, s0), with
    h = h0 - V^2/(2 gc J) and G = rho V. The flux is greatest at the sonic state (a vapour's) or
    rises to the saturation line (a liquid's, whose inlets flash before they choke). (The k
    relations T = T0/g, P = P0 g^(-k/(k-1)) of a gas put a liquid's static state some 10 R below
    its stagnation temperature, for the millikelvins of its kinetic energy.)"""

    def __init__(self, gas, p0, t0):
        self.gas, self.p0, self.t0 = gas, p0, t0
        self.h0 = gas.h(p0, t0)
        self.s0 = gas.entropy(p0, t0)
        if gas.phase == 'liquid':
            lo = iapws97._PSat_T(t0 / 1.8) / MPA_PER_PSF * (1 + 1e-6)
            while True:  # the lowest pressure of the liquid at s0, near its saturation at t0
                try:
                    self.static(lo)
                    break
                except (ArithmeticError, ValueError, ModelDomain, NotImplementedError):
                    lo = lo + (p0 - lo) * 1e-3
            self.p_top = lo
        else:
            def minus_flux(p):
                try:
                    return -self.flux(p)
                except (ArithmeticError, ValueError, ModelDomain):
                    return 0.0
            self.p_top = minimize_scalar(minus_flux, bounds=(0.2 * p0, 0.999 * p0), method='bounded',
                                         options=dict(xatol=1e-9 * p0)).x
        self.g_max = self.flux(self.p_top)

    def static(self, p):
        """The static temperature and velocity at p on the isentrope s0."""
        gas = self.gas
        lo, hi = 273.16 * 1.8, self.t0 * 1.0001
        pm = p * MPA_PER_PSF
        if pm < 22.064:  # below the critical pressure the phase ends at the saturation line
            t_sat = iapws97._TSat_P(pm) * 1.8
            if gas.phase == 'liquid':
                hi = min(hi, t_sat * (1 - 1e-9))
            else:
                lo = max(lo, t_sat * (1 + 1e-9))
        if not (lo < hi) or gas.entropy(p, lo) > self.s0 or gas.entropy(p, hi) < self.s0:
            raise ValueError('no state of the phase at %r psia on the isentrope' % (p / PSF))
        t = brentq(lambda t: gas.entropy(p, t) - self.s0, lo, hi, xtol=1e-12, rtol=1e-15)
        dh = self.h0 - gas.h(p, t)
        if dh < -1e-9 * abs(self.h0):  # (next to p0 the difference is IF-97's rounding)
            raise ValueError('no velocity at %r psia' % (p / PSF))
        return t, math.sqrt(2 * GCJ * max(dh, 0.0))

    def flux(self, p):
        t, v = self.static(p)
        return self.gas.rho(p, t) * v

    def inlet(self, g_flux):
        p = brentq(lambda p: self.flux(p) - g_flux, self.p_top, self.p0 * (1 - 1e-14), xtol=1e-12, rtol=1e-15)
        t, v = self.static(p)
        return p, t, v

    def state(self, m):
        """The static (p, t) on the isentrope where V/w is m (between the state at rest and the
        greatest flux's, p_top)."""
        def residual(p):
            t, v = self.static(p)
            return v / self.gas.sound(p, t) - m
        p = brentq(residual, self.p_top, self.p0 * (1 - 1e-14), xtol=1e-12, rtol=1e-15)
        return p, self.static(p)[0]


def stagnation_of_static(gas, p1, t1, v1, t0):
    """The isentropic stagnation state's temperature less t0 for the static state (p1, t1, v1): its
    enthalpy h1 + V^2/(2 gc J) and entropy s1 (the stagnation pressure on the isotherm t0 whose
    entropy is s1)."""
    s1 = gas.entropy(p1, t1)
    h0 = gas.h(p1, t1) + v1 * v1 / (2 * GCJ)
    # On the isotherm t0 the entropy falls as the pressure rises: the stagnation pressure of s1.
    hi = p1 * 20
    if gas.phase == 'vapour':  # region 2's isotherm ends at the saturation line or the B23 line
        tk = t0 / 1.8
        end = iapws97._PSat_T(tk) if tk < 623.15 else iapws97._P23_T(tk)
        hi = min(hi, end / MPA_PER_PSF * (1 - 1e-9))
    p0 = brentq(lambda p: gas.entropy(p, t0) - s1, p1, hi, xtol=1e-10, rtol=1e-15)
    return gas.h(p0, t0) - h0


# The 1975 IAPS release on the dynamic viscosity of water substance (without its critical
# enhancement), with the reference temperature 647.3 K and density 317.7 kg/m3 of the steam
# library's own viscosity: mu = mu0 exp(rb sum b_ij (1/Tb - 1)^i (rb - 1)^j), mu0 = 1e-6 sqrt(Tb) /
# sum a_k Tb^-k Pa s. Its dilute steam lies some 0.19 % below IAPWS 2008's (3.18 psia, 433 F),
# which moves a laminar pipe's flow one for one.
IAPS75_A = (0.0181583, 0.0177624, 0.0105287, -0.0036744)
IAPS75_B = ((0.501938, 0.235622, -0.274637, 0.145831, -0.0270448),    # b_0j
            (0.162888, 0.789393, -0.743539, 0.263129, -0.0253093),    # b_1j
            (-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758),
            (0.907919, 1.207552, -0.687343, 0.213486, -0.0822904),
            (-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253),
            (0.146543, -0.0843370, 0.195286, -0.032932, -0.0202595))


def viscosity(rho, t):
    """The steam library's formulation of the viscosity (IAPS 1975, above) of water of density rho
    (lbm/ft3, IF-97's) at t deg R, lbm/ft-s."""
    tb, rb = t / 1.8 / 647.3, rho / RHO_SI / 317.7
    mu0 = 1e-6 * math.sqrt(tb) / sum(a * tb ** -k for k, a in enumerate(IAPS75_A))
    x, y = 1 / tb - 1, rb - 1
    mu = mu0 * math.exp(rb * sum(b * x ** i * y ** j for i, row in enumerate(IAPS75_B) for j, b in enumerate(row)))
    return mu * 0.671968975  # lbm/ft-s of 1 Pa s


def viscosity_2008(rho, t):
    """IAPWS 2008's viscosity of water of density rho (lbm/ft3) at t deg R, lbm/ft-s (a check of
    the formulation above)."""
    from iapws._iapws import _Viscosity
    return _Viscosity(rho / RHO_SI, t / 1.8) * 0.671968975


def stagnation_temperature(s, t, v):
    """The isentropic stagnation temperature of the state s (props) at t, v to first order in the
    velocity head: (dT/dh)_s = T alpha_v / cp."""
    alpha = -s['rho_T'] / s['rho']
    return t + t * alpha * v * v / (2 * GCJ * s['cp'])


def slopes(gas, g, d, f, b, p, t, v):
    """The system's determinants at (p, t, v): (D_P, D_T, D_V) and D, so that (P', T', V') per ft is
    D_P/D, D_T/D, D_V/D (Cramer's rule; D = 0 at V = w), and the IF-97 state. f and b are numbers,
    or functions of (p, t, v, state) for a friction of the Reynolds number and a U-value's heat."""
    s = gas.props(p, t, metastable=True)
    if callable(f):
        f = f(p, t, v, s)
    if callable(b):
        b = b(p, t, v, s)
    a = f * g * v / (2 * GC * d)
    # Rows: [rho_P, rho_T, rho/V | 0], [h_P, h_T, V/gcJ | b], [1, 0, G/gc | -a].
    m = ((s['rho_P'], s['rho_T'], s['rho'] / v), (s['h_P'], s['h_T'], v / GCJ), (1.0, 0.0, g / GC))
    r = (0.0, b, -a)

    def det(c):
        return (c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) - c[0][1] * (c[1][0] * c[2][2] - c[1][2] * c[2][0])
                + c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0]))

    def replaced(j):
        return tuple(tuple(r[i] if k == j else m[i][k] for k in range(3)) for i in range(3))
    return [det(replaced(j)) for j in range(3)], det(m), s


def steam_march(gas, g, d, f, q, p1, t1, v1, length, mach=None):
    """The pipe marched from the inlet (p1 lbf/ft2, t1, v1) to the first of x = length ('length'),
    the Mach number V/w = mach ('mach'), V = w ('sonic') and the saturation line ('phase'). Returns
    the event and the state there: x, P, T, V, M. f the friction factor, or a function of (p, t, v,
    state); q the heat flux (Btu/s-ft2 into the water), or a function of (p, t, v, state) that
    gives it."""
    per_ft = math.pi * d / (g * math.pi / 4 * d * d)
    b = (lambda p, t, v, st: q(p, t, v, st) * per_ft) if callable(q) else q * per_ft

    def mach_of(p, t, v):
        return v / gas.sound(p, t)
    calls = [0]

    def x_rhs(x, y):
        calls[0] += 1
        if calls[0] > MOST_SLOPES:
            raise RuntimeError('the march takes more than %d slopes' % MOST_SLOPES)
        try:
            dets, dm, _ = slopes(gas, g, d, f, b, *y)
        except ModelDomain:
            return [math.nan] * 3
        return [e / dm for e in dets]

    def v_rhs(v, y):
        try:
            (dp, dt, dv), dm, _ = slopes(gas, g, d, f, b, y[1], y[2], v)
        except ModelDomain:
            return [math.nan] * 3
        return [dm / dv, dp / dv, dt / dv]

    def guarded(event):
        def e(w, y):
            try:
                return event(w, y)
            except ModelDomain:
                return -1.0
        return e

    def phase_x(x, y):
        try:
            gas.props(y[0], y[1])
            return 1.0
        except ModelDomain:
            return -1.0
    x_events = [guarded(lambda x, y: mach_of(*y) - 1), guarded(lambda x, y: mach_of(*y) - SWITCH_MACH), phase_x]
    names = ['sonic', 'switch', 'phase']
    if mach is not None:
        x_events.append(guarded(lambda x, y: mach_of(*y) - mach))
        names.append('mach')
    for e in x_events:
        e.terminal = True
    for e in (x_events[0], x_events[1]) + tuple(x_events[3:]):
        e.direction = 1
    x_events[2].direction = -1
    m1 = mach_of(p1, t1, v1)
    if m1 >= 1:
        raise ValueError('the inlet is at or past its choke')
    x0, p, t, v = 0.0, p1, t1, v1
    if m1 < SWITCH_MACH:
        sol = solve_ivp(x_rhs, (0.0, length), [p1, t1, v1], method='DOP853', rtol=1e-10,
                        atol=[1e-9 * p1, 1e-11 * t1, 1e-11 * v1], events=x_events)
        if sol.status < 0:
            raise RuntimeError('the march in x failed: ' + sol.message)
        hit = [i for i in range(len(names)) if len(sol.t_events[i])]
        if not hit:
            p, t, v = sol.y[:, -1]
            return dict(kind='length', x=length, P=p, T=t, V=v, M=mach_of(p, t, v))
        first = min(hit, key=lambda i: sol.t_events[i][0])
        x0 = sol.t_events[first][0]
        p, t, v = sol.y_events[first][0]
        if names[first] == 'phase':
            return dict(kind='phase', x=x0, P=p, T=t, V=v, M=math.nan)
        if names[first] != 'switch':
            return dict(kind=names[first], x=x0, P=p, T=t, V=v, M=mach_of(p, t, v))

    def singular(u, y):   # dx/dV, 0 at the sonic point
        return v_rhs(u, y)[0]

    def phase_v(u, y):
        try:
            gas.props(y[1], y[2])
            return 1.0
        except ModelDomain:
            return -1.0
    v_events = [singular, lambda u, y: y[0] - length, phase_v]
    names = ['sonic', 'length', 'phase']
    if mach is not None:
        v_events.append(guarded(lambda u, y: mach_of(y[1], y[2], u) - mach))
        names.append('mach')
    for e in v_events:
        e.terminal = True
    sol = solve_ivp(v_rhs, (v, 1.5 * gas.sound(p, t)), [x0, p, t], method='DOP853', rtol=1e-10,
                    atol=[1e-12 * max(length, 1.0), 1e-9 * p1, 1e-11 * t1], events=v_events, dense_output=True)
    if sol.status < 0:
        raise RuntimeError('the march in V failed: ' + sol.message)
    hit = [i for i in range(len(names)) if len(sol.t_events[i])]
    if not hit:
        raise RuntimeError('the march in V met none of its events')
    first = min(hit, key=lambda i: sol.t_events[i][0])
    u = sol.t_events[first][0]
    x, p, t = sol.y_events[first][0]
    if names[first] == 'sonic' and x > length:
        u = brentq(lambda w: sol.sol(w)[0] - length, v, u, xtol=1e-13, rtol=1e-15)
        x, p, t = sol.sol(u)
        first = names.index('length')
    if names[first] == 'phase':
        return dict(kind='phase', x=x, P=p, T=t, V=u, M=math.nan)
    return dict(kind=names[first], x=x, P=p, T=t, V=u, M=mach_of(p, t, u))


class SteamPipe:
    """One steam case of the sweep (a row of the case list) in the reference's terms: the interface
    of model_gas_march.SweepPipe that sweep_reference uses (inlet, march, the choke of a trial), for
    water of the row's phase ('density': 'liquid' or 'vapour'), adiabatic or with a heat flux."""

    def __init__(self, row):
        f32 = lambda key: float(mgm.numpy.float32(float(row[key])))
        self.row = row
        self.gas = SteamGas(row['density'])
        self.d = f32('diameter_in') / 12
        self.area = math.pi / 4 * self.d * self.d
        self.length = f32('length_ft')
        self.p2 = f32('exit_psia') * PSF
        self.t = f32('temperature_F') + F_TO_R
        self.stagnation = row['inlet'] == 'stagnation'
        self.unknown = row['unknown']
        self.heat_kind = row['heat']
        self.q = f32('heat_value') if self.heat_kind == 'heat flux' else 0.0
        self.isothermal = self.heat_kind == 'isothermal'
        self.cooled = self.heat_kind == 'heat flux' and self.q < 0
        self.u_scale = 1.0  # the U-value's factor of a step's own loss (model_gas_march.sweep_reference)
        if self.heat_kind == 'U-value':
            u, ta = f32('heat_value'), f32('ambient_F') + F_TO_R
            self.q = lambda p, t, v, st: self.u_scale * u * (ta - stagnation_temperature(st, t, v)) / 3600
            self.cooled = ta < self.t
        self.friction_kind = row['friction_kind']
        self.f = f32('friction')
        if self.friction_kind != 'f':
            relative = (f32('friction') / 12 if self.friction_kind == 'roughness' else 0.0) / self.d
            self.f = lambda p, t, v, st, rel=relative: mgm.correlation_friction(
                self.d * st['rho'] * v / viscosity(st['rho'], t), rel)
        # The unknown: the flow from the inlet pressure given to the exit's; the inlet pressure of
        # the flow given to the exit's ('pressure drop'); or the exit's of the flow given from the
        # inlet pressure given ('exit': a trial of either kind is the flow given).
        if self.unknown in ('pressure drop', 'exit'):
            self.flow = f32('flow_lbm_s')
        if self.unknown in ('flow', 'exit'):
            self.p_in = f32('inlet_psia') * PSF
        self.entrance = None
        if self.unknown in ('flow', 'exit') and self.stagnation:
            self.entrance = SteamEntrance(self.gas, self.p_in, self.t)

    def flux(self, trial):
        return self.flow / self.area if self.unknown in ('pressure drop', 'exit') else trial / self.area

    def inlet(self, trial):
        g = self.flux(trial)
        gas = self.gas
        if self.unknown == 'pressure drop':
            p1 = trial
            if not self.stagnation or self.isothermal:
                return p1, self.t, g / gas.rho(p1, self.t)

            def residual(t1):
                try:
                    rho = gas.rho(p1, t1)
                    return stagnation_of_static(gas, p1, t1, g / rho, self.t)
                except (ModelDomain, ValueError):
                    raise ValueError('no inlet state at this pressure')
            # Down from T0 in steps growing fourfold from 1e-7 of it: steam within 1e-3 of its
            # saturation line has its static state between the line and T0.
            step = 1e-7
            while True:
                lo = self.t * (1 - step)
                if residual(lo) > 0:
                    break
                if lo < 0.5 * self.t:
                    raise ValueError('the flow exceeds what the inlet pressure carries')
                step *= 4
            t1 = brentq(residual, lo, self.t if step == 1e-7 else self.t * (1 - step / 4), xtol=1e-13, rtol=1e-15)
            return p1, t1, g / gas.rho(p1, t1)
        if self.entrance is not None:
            p, t, v = self.entrance.inlet(g)
            # An isothermal pipe takes its wall's temperature from the inlet on.
            return (p, self.t, g / gas.rho(p, self.t)) if self.isothermal else (p, t, v)
        return self.p_in, self.t, g / gas.rho(self.p_in, self.t)

    def march(self, trial, length=None, mach=None, marks=(), dense=False):
        length = self.length if length is None else length
        try:
            p1, t1, v1 = self.inlet(trial)
        except ModelDomain as e:
            raise ValueError(str(e))
        if self.isothermal:
            return self.isothermal_march(self.flux(trial), p1, length, mach)
        return steam_march(self.gas, self.flux(trial), self.d, self.f, self.q, p1, t1, v1, length, mach)

    def friction_at(self, p, t, v):
        return self.f(p, t, v, self.gas.props(p, t)) if callable(self.f) else self.f

    def isothermal_march(self, g, p1, length, mach=None):
        """The isothermal pipe from p1 at the wall's temperature to the first of its length ('length'),
        the Mach number V/w = mach of its limit's ('mach': V over sqrt(gc (dP/drho)_T)), the limit
        itself ('sonic') and the saturation line ('phase')."""
        gas, t = self.gas, self.t

        def beyond(p):  # > 0 past the isothermal limit
            s = gas.props(p, t)
            return g * g * s['rho_P'] - GC * s['rho'] ** 2

        def dx_dp(p):
            s = gas.props(p, t)
            v = g / s['rho']
            f = self.f(p, t, v, s) if callable(self.f) else self.f
            return -2 * GC * s['rho'] * self.d / (f * g * g) * (1 - g * g * s['rho_P'] / (GC * s['rho'] ** 2))
        if beyond(p1) >= 0:
            raise ValueError('the inlet is at or past the isothermal limit')
        # The lowest pressure of the phase at t: the saturation pressure (a liquid's is below it, a
        # vapour's above it: a vapour's pressure falls away from the line).
        p_sat = iapws97._PSat_T(t / 1.8) / MPA_PER_PSF if t / 1.8 < 647.096 else 0.0
        # IF-97's lowest pressure, 611.213 Pa (0.0886 psia), bounds a vapour's.
        lo = max(p_sat * (1 + 1e-9), 1e-3 * p1) if gas.phase == 'liquid' else max(1e-3 * p1, 0.08865 * PSF)
        ends = []
        if beyond(lo) > 0:
            ends.append(('sonic', brentq(beyond, lo, p1, xtol=1e-10 * p1, rtol=1e-15)))
        elif gas.phase == 'liquid':
            ends.append(('phase', lo))
        else:
            ends.append(('low', lo))
        if mach is not None:
            def share(p):
                s = gas.props(p, t)
                return g / s['rho'] * math.sqrt(s['rho_P'] / GC) - mach
            if share(ends[0][1]) > 0:
                ends.append(('mach', brentq(share, ends[0][1], p1, xtol=1e-10 * p1, rtol=1e-15)))
        kind, p = max(ends, key=lambda e: e[1])
        x_to = lambda q: quad(lambda w: -dx_dp(w), q, p1, epsabs=1e-13, epsrel=1e-13, limit=400)[0]
        x = x_to(p)
        if x > length:
            kind, x = 'length', length
            p = brentq(lambda q: x_to(q) - length, p, p1, xtol=1e-12 * p1, rtol=1e-15)
        elif kind == 'low':
            raise RuntimeError('the isothermal march reaches the lowest pressure of IF-97 or 1e-3 of its inlet')
        v = g / gas.rho(p, t)
        return dict(kind=kind, x=x, P=p, T=t, V=v, M=v / gas.sound(p, t))

    def choked_at(self, r):
        return r['kind'] == 'sonic'

    def share(self, r, choke_mach):
        if self.isothermal:
            s = self.gas.props(r['P'], self.t)
            return r['V'] * math.sqrt(s['rho_P'] / GC)
        return r['M'] / choke_mach

    def choke_length(self, trial):
        """Where the trial's march chokes (0: the inlet itself; 2 L: not within 2 L, or it changes
        phase first)."""
        try:
            r = self.march(trial, length=2 * self.length)
        except (ValueError, RuntimeError):
            # The inlet past its choke, or a march that falls below IF-97's lowest pressure (0.0886
            # psia), which a trial of too much flow does.
            return 0.0
        return r['x'] if self.choked_at(r) else 2 * self.length

    def exit_pressure(self, trial):
        """The exit static pressure of the trial; 0 when it chokes or changes phase first."""
        try:
            r = self.march(trial)
        except (ValueError, RuntimeError):
            return 0.0
        return r['P'] if r['kind'] == 'length' else 0.0

    def highest_trial(self):
        """The largest flow short of an inlet at its own choke (the flow unknown)."""
        if self.entrance is not None:
            return self.entrance.g_max * (1 - 1e-9) * self.area
        s = self.gas.props(self.p_in, self.t)
        return s['rho'] * s['w'] * (1 - 1e-9) * self.area

    def heat_taken(self, trial, end):
        """The heat the water took in over its march to the end state, of cp T0 at the inlet."""
        p1, t1, v1 = self.inlet(trial)
        h0 = lambda p, t, v: self.gas.h(p, t) + v * v / (2 * GCJ)
        return (h0(end['P'], end['T'], end['V']) - h0(p1, t1, v1)) / (self.gas.cp(t1, p1) * self.t)


def liquid_reference(row):
    """The reference of a compressed-water case: the value that meets the typed exit (a liquid pipe
    flashes before it chokes: no choke is sought)."""
    pipe = SteamPipe(row)
    by_flow = pipe.unknown == 'flow'
    if pipe.stagnation and not pipe.cooled:
        # Water at rest hotter than the saturation temperature at the exit pressure holds more
        # enthalpy than the saturated liquid there (a compressed liquid's enthalpy at T0 is at
        # least the saturated liquid's at T0), and flashes before the exit at any flow and inlet
        # pressure: none reaches the exit as a liquid (value: T0 above that saturation, R).
        over = pipe.t - iapws97._TSat_P(pipe.p2 * MPA_PER_PSF) * 1.8
        if over > 0:
            out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
            out.update(choked=-1, value=over, inlet_psia=0.0)
            return out
    hint = float(row['hint'])
    if by_flow:
        value = mgm.solve_monotone(lambda m: pipe.p2 - pipe.exit_pressure(m), hint, 1.02, True, lo_limit=0.0,
                                   hi_limit=pipe.highest_trial())
    else:
        value = mgm.solve_monotone(lambda p: pipe.exit_pressure(p) - pipe.p2, hint * PSF, 1.02, True,
                                   lo_limit=pipe.p2)
    end = pipe.march(value)
    if end['kind'] != 'length':
        raise RuntimeError('the reference march does not reach the exit: %s' % end['kind'])
    inlet = pipe.inlet(value)
    return dict(choked=0, value=value if by_flow else value / PSF, choke_value=value if by_flow else value / PSF,
                flow_share=0.0, exit_share=end['M'], end_psia=end['P'] / PSF, end_mach=end['M'],
                end_T_F=end['T'] - F_TO_R, choke_psia=0.0, choke_mach=1.0,
                inlet_mach=inlet[2] / pipe.gas.sound(inlet[0], inlet[1]), inlet_psia=inlet[0] / PSF,
                heat_share=0.0, mach_heat_share=0.0)


def condensing_reference(row, points=60):
    """A steam pipe cooled past its superheat ('condenses'): the flow given, every inlet pressure from
    the exit's up to 50 times it (geometric) marches to the saturation line inside the pipe (or
    chokes first, or its inlet is no state of the flow). No answer; value the share of the inlets
    that condense. Raises where one reaches the exit."""
    pipe = SteamPipe(row)
    if pipe.unknown != 'pressure drop':
        raise ValueError('a condensing case has its flow given')
    condensed = 0
    for p in mgm.numpy.geomspace(pipe.p2 * (1 + 1e-6), 50 * pipe.p2, points):
        try:
            r = pipe.march(p)
        except (ArithmeticError, ValueError, ModelDomain, RuntimeError):
            continue
        if r['kind'] == 'length':
            raise ValueError('the inlet at %.6g psia reaches the exit at %.6g psia' % (p / PSF, r['P'] / PSF))
        condensed += r['kind'] == 'phase'
    if not condensed:
        raise ValueError('no inlet condenses')
    out = {c: 0.0 for c in mgm.SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=condensed / points, inlet_psia=0.0)
    return out


def steam_reference(row):
    """The reference of a steam case: compressed water (liquid_reference) or superheated steam, whose
    choke is sought as a gas's is (model_gas_march.sweep_reference); a steam pipe cooled past its
    superheat at every inlet, no answer (condensing_reference)."""
    if row['exit_class'] == 'condenses':
        return condensing_reference(row)
    if row['density'] == 'liquid':
        return liquid_reference(row)
    return mgm.sweep_reference(row, SteamPipe(row))


def steam_march_checks():
    """The IF-97 march against closed forms: an ideal-gas-like steam at low pressure (1 psia, 800 F)
    against Fanno with its own k, and compressed water against the incompressible Darcy drop."""
    worst = []

    def check(what, value, expected, tolerance):
        error = abs(value / expected - 1)
        worst.append(error)
        mgm.say('check %-62s %.12g vs %.12g (%.1e)' % (what, value, expected, error))
        if error > tolerance:
            raise SystemExit('check failed: ' + what)
    # Water at 1000 psia, 100 F, 10 ft/s through 1 in x 100 ft, f 0.02: the drop is
    # f (L/D) rho V^2/(2 gc) to the liquid's compressibility (some 3e-6 per psi).
    gas = SteamGas('liquid')
    p1, t1, v1, d, f = 1000 * PSF, 100 + F_TO_R, 10.0, 1 / 12, 0.02
    rho = gas.rho(p1, t1)
    r = steam_march(gas, rho * v1, d, f, 0.0, p1, t1, v1, 100.0)
    check('liquid water, Darcy drop', (p1 - r['P']), f * 100 / d * rho * v1 * v1 / (2 * GC), 1e-3)
    # The enthalpy balance of a heated liquid: h0 rises by q pi D L/m.
    r = steam_march(gas, rho * v1, d, f, 2.0, p1, t1, v1, 100.0)
    h0 = lambda p, t, v: gas.h(p, t) + v * v / (2 * GCJ)
    check('liquid water heated by 2 Btu/s-ft2: energy balance', h0(r['P'], r['T'], r['V']) - h0(p1, t1, v1),
          2.0 * math.pi * d * 100 / (rho * v1 * math.pi / 4 * d * d), 1e-7)
    # Steam at 1 psia, 800 F is near ideal: the choke length against Fanno's with k = rho w^2/(gc P)
    # of the inlet (the k of a low-pressure steam moves by some 1e-3 along the pipe).
    gas = SteamGas('vapour')
    p1, t1 = 1 * PSF, 800 + F_TO_R
    k = gas.k(p1, t1)
    for m1 in (0.2, 0.5):
        v1 = m1 * gas.sound(p1, t1)
        r = steam_march(gas, gas.rho(p1, t1) * v1, d, f, 0.0, p1, t1, v1, 1e6)
        fld = (1 - m1 * m1) / (k * m1 * m1) + (k + 1) / (2 * k) * math.log((k + 1) * m1 * m1 / (2 + (k - 1) * m1 * m1))
        check('steam at 1 psia, 800 F from Mach %s: Fanno choke length (%s)' % (m1, r['kind']), f * r['x'] / d, fld,
              2e-3)
    # Isothermal steam at 1 psia, 800 F is near ideal: its length to the isothermal limit against the
    # closed form f L*/D = (1 - m^2)/m^2 + ln(m^2), m = V/sqrt(gc R T) (Shapiro ch. 6).
    row = dict(diameter_in='1', length_ft='1e6', exit_psia='0.5', temperature_F='800', inlet='static',
               unknown='flow', heat='isothermal', heat_value='0', ambient_F='800', friction_kind='f',
               friction='0.02', inlet_psia='1', density='vapour')
    pipe = SteamPipe(row)
    s1 = gas.props(PSF, 800 + F_TO_R)
    v_star = math.sqrt(GC / s1['rho_P'])
    for m in (0.2, 0.5):
        flow = s1['rho'] * m * v_star * pipe.area
        r = pipe.march(flow)
        check('isothermal steam at 1 psia, 800 F from m %s: length to its limit (%s)' % (m, r['kind']),
              0.02 * r['x'] / pipe.d, (1 - m * m) / (m * m) + math.log(m * m), 2e-3)
    # Liquid water at 1000 psia, 100 F, 1 ft/s, through a U-value of 50 to 200 F over 100 ft: its
    # enthalpy rises as (Ta - T) falls, T - Ta = (T1 - Ta) e^(-NTU) of the inlet's cp (cp falls by
    # some 0.3 % over the 66 F it warms).
    row = dict(row, heat='U-value', heat_value='50', ambient_F='200', temperature_F='100', inlet_psia='1000',
               density='liquid', length_ft='100')
    pipe = SteamPipe(row)
    gas = SteamGas('liquid')
    s1 = gas.props(1000 * PSF, 100 + F_TO_R)
    flow = s1['rho'] * 1.0 * pipe.area
    r = pipe.march(flow)
    ntu = 50 * math.pi * pipe.d * 100 / (3600 * flow * s1['cp'])
    check('liquid water through U 50 to 200 F: exit temperature', r['T'] - (200 + F_TO_R),
          (100 - 200) * math.exp(-ntu), 2e-3)
    # The library's formulation of the viscosity against IAPWS 2008's, which it meets within 1 %
    # over the sweep's water and steam (a slipped coefficient would not): compressed water at 14.7
    # and 1351 psia, dilute steam at 3.2 and 1000 psia.
    for psia, f_deg, phase in ((14.7, 70.0, 'liquid'), (1351.03, 352.24, 'liquid'), (3.17513, 432.97, 'vapour'),
                               (1000.0, 1000.0, 'vapour')):
        p, t = psia * PSF, f_deg + F_TO_R
        rho = SteamGas(phase).rho(p, t)
        check('viscosity of IAPS 1975 at %s psia, %s F against IAPWS 2008' % (psia, f_deg), viscosity(rho, t),
              viscosity_2008(rho, t), 1e-2)
    mgm.say('steam march checks: largest relative difference %.1e' % max(worst))


def demanded_exit_cases():
    """The flow given at the exit from a static inlet pressure (the exit's pressure found), marched:
    5 lbm/s of water from 100 psia static through 2 in x 100 ft, f 0.02, heated by 0.955 Btu/s-ft2
    from 288 to 325 F, or through a U-value of 500 Btu/hr-ft2-R towards 450 F from 310 F: the exit's
    pressure, or where the march reaches the saturation line (the water flashes there); 0.009013
    lbm/s of 55.22 F water from 0.23738 psia through 0.3367 in x 1,366 ft, f 0.02, cooled through a
    U-value of 0.09727 towards -48.9 F: where it flashes; steam at rest at 0.24922 psia and 62.0 F
    (2.8 F superheated) through 2 in x 1,000 ft, f 0.02, cooled by 0.0675 Btu/s-ft2: the most its
    inlet passes, and where the flows up to it condense."""
    def pipe(**given):
        row = dict(density='liquid', diameter_in='2', length_ft='100', exit_psia='1', temperature_F='320',
                   inlet='static', unknown='flow', heat='heat flux', heat_value='0.955', ambient_F='0',
                   friction_kind='f', friction='0.02', inlet_psia='100')
        row.update(given)
        return SteamPipe(row)

    def say(what, r):
        print('%s: %s at %.4f ft, %.6f psia, %.4f F' % (what, r['kind'], r['x'], r['P'] / PSF, r['T'] - F_TO_R))
    for t in ('288', '300', '310', '315', '318', '320', '325'):
        say('5 lbm/s of %s F water heated by 0.955 Btu/s-ft2' % t, pipe(temperature_F=t).march(5.0))
    say('5 lbm/s of 310 F water through U 500 towards 450 F',
        pipe(temperature_F='310', heat='U-value', heat_value='500', ambient_F='450').march(5.0))
    cold = pipe(diameter_in='0.336673', length_ft='1366.35', temperature_F='55.2245', heat='U-value',
                heat_value='0.0972719', ambient_F='-48.8952', inlet_psia='0.23738')
    say('0.00901271 lbm/s of 55.2245 F water cooled towards -48.9 F', cold.march(0.00901271))
    steam = pipe(density='vapour', length_ft='1000', temperature_F='61.9957', inlet='stagnation',
                 heat_value='-0.0675222', inlet_psia='0.24922')
    most = steam.highest_trial()
    print('steam at rest at 0.24922 psia, 61.9957 F: its inlet passes at most %.6g lbm/s' % most)
    for m in (1e-3 * most, 0.1 * most, most * (1 - 1e-6)):
        say('  %.6g lbm/s of it cooled by 0.0675 Btu/s-ft2' % m, steam.march(m))


if __name__ == '__main__':
    import sys
    if sys.argv[1:] == ['--demanded']:
        demanded_exit_cases()
    else:
        steam_march_checks()
