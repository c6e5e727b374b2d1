#!/usr/bin/python3
"""Independent reference values of the compressible Calculate table (not run by CI): the
conservation laws of the pipe (continuity, energy, momentum) marched with scipy for a gas of the
solver's property model (ModelGas: the density of a compressibility factor, an enthalpy of T
alone), for the near-sonic table, the dense gases near their critical points and the shipped Air,
checked against the closed forms of reference_values.py; and the references of the generated
sweep (compressible_sweep_test) for a case list of sweep_cases.py, the march checked first against
Fanno, the isothermal closed form and the march in V (sweep_march_checks).

Run:  /usr/bin/python3 compressible/tests/model_gas_march.py
      /usr/bin/python3 compressible/tests/model_gas_march.py --cases LIST --out CSV [--jobs N]
"""
import bisect
import functools
import math
import warnings

import numpy

from scipy.integrate import quad, solve_ivp
from scipy.optimize import brentq, fsolve, minimize_scalar

from reference_values import (FT, GC, J, K, LBM, PSI, T70, RealGasPipe, abbott_z, ambient_exchange_pipe, choked_flow,
                              fanno_exit_static, heat_flux_pipe, isothermal_choke, isothermal_density_choke,
                              isothermal_inlet, real_gas_from_static_inlet, redlich_kwong_z, sonic_state)

# A gas of the solver's model marched by the conservation laws (the near-sonic table, the dense
# gases and the shipped Air). Working units: P in lbf/ft2 inside the functions (psia printed),
# T deg R, V ft/s, h Btu/lbm, flow lbm/s, lengths ft.
#   density        rho = P / (Z(Tr, Pr) R J T), Z ideal 1, constant, Redlich-Kwong (Redlich & Kwong
#                  1949, the vapour root by its fixed point, redlich_kwong_z) or the Pitzer-Abbott
#                  virial form (Smith, Van Ness & Abbott, abbott_z);
#   enthalpy       h = (T - Tref) cp((Tref + T)/2) + href (cp at the mean of Tref and T; for a
#                  constant cp simply cp (T - Tref) + href), h depending on T alone;
#   sound speed    c = sqrt(k Z R T gc J), k = gamma (rho/P)(dP/drho)_T, gamma = cp/(cp - R) at the
#                  static T, k held within [1.0001, 3]; i.e. c^2 = k gc P/rho;
#   stagnation T   T0 = T (1 + (k-1)/2 M^2) where a heat-transfer law needs it.
# The pipe: continuity rho V = G, energy h(T) + V^2/(2 gc J) = h0(x), momentum
# dP + (G/gc) dV + f G V/(2 gc D) dx = 0, with V the independent variable (Shapiro vol. 1, ch. 8
# writes the same three laws for the generalized one-dimensional flow). With rho_P, rho_T the partial
# derivatives of the density, h_T = dh/dT, a = f G V/(2 gc D) and b = dh0/dx:
#   dx/dV = (rho_P G/gc + rho_T V/(gc J h_T) - rho/V) / (rho_T b/h_T - rho_P a),
#   dP/dV = -G/gc - a dx/dV,      dT/dV = (-V/(gc J) + b dx/dV)/h_T.
# The march's singular point is where the numerator vanishes, V^2 (rho_P + rho_T/(J rho h_T)) = gc:
# there dx/dV = 0, the length is greatest and the flux rho V at that (h, P) path is greatest. For an
# ideal gas it is V = sqrt(gamma gc R J T), Mach 1; for a real-gas density with an enthalpy of T alone
# it is not the model's Mach 1: at the singular point M^2 = alpha/(gamma alpha - (gamma-1) beta Z) with
# alpha = (P/rho) rho_P and beta = -(T/rho) rho_T (constant Z: M^2 = 1/(gamma - (gamma-1) Z)).
# Heat: adiabatic b = 0; a constant flux q (Btu/s-ft2 into the gas) b = q pi D/m; an overall
# coefficient U (Btu/hr-ft2-R) to an ambient Ta, b = -U pi D (T0 - Ta)/(3600 m) with the T0 above;
# isothermal: T held, the energy equation dropped (iso_* below). Neither a Mach number nor an
# influence coefficient enters the march; the Mach number is only read from its states.
GCJ = 25036.849038259825                    # gc J, ft-lbf/Btu x lbm-ft/lbf-s2
R_UNIVERSAL = 1.9858532979618               # Btu/lbmol-R
COMPLEX_STEP = 1e-30                        # relative complex step of the property derivatives
PSF = 144.0


class ModelGas:
    """A gas of the solver's model (see above): molecular weight mw, cp (Btu/lbm-R, a number or a
    function of T deg R), critical tc (deg R), pc (psia), acentric factor omega, equation of state
    eos 'ideal', 'constant Z' (z_value), 'Redlich-Kwong' or 'three-parameter', reference enthalpy
    href (Btu/lbm) at tref (deg R). The density's derivatives rho_P, rho_T and h_T are complex-step
    derivatives (exact to rounding), carried through the Redlich-Kwong fixed point."""

    def __init__(self, mw, cp, tc, pc, omega, eos, z_value=1.0, tref=459.67, href=0.0):
        self.mw, self.tc, self.pc, self.omega, self.eos, self.z_value = mw, tc, pc, omega, eos, z_value
        self.cp = cp if callable(cp) else (lambda t, c=cp: c + 0 * t)
        self.tref, self.href = tref, href
        self.r = R_UNIVERSAL / mw               # Btu/lbm-R
        self.r_ft = self.r * J                  # ft-lbf/lbm-R

    def z(self, p, t):
        tr, pr = t / self.tc, p / PSF / self.pc
        if self.eos == 'ideal':
            return 1.0 + 0 * pr
        if self.eos == 'constant Z':
            return self.z_value + 0 * pr
        if self.eos == 'Redlich-Kwong':
            z = redlich_kwong_z(tr, pr)
            h = 0.08664 * pr / (tr * z)
            if abs(1 / (1 - h) - 4.934 / tr ** 1.5 * h / (1 + h) - z) > 1e-12:
                raise ArithmeticError('Redlich-Kwong fixed point not converged at Tr %r Pr %r' % (tr, pr))
            return z
        return abbott_z(tr, pr, self.omega)

    def rho(self, p, t):
        return p / (self.z(p, t) * self.r_ft * t)

    def rho_derivs(self, p, t):
        """rho (lbm/ft3), (d rho/dP)_T (per lbf/ft2) and (d rho/dT)_P."""
        ep, et = COMPLEX_STEP * p, COMPLEX_STEP * t
        by_p, by_t = self.rho(p + 1j * ep, t), self.rho(p, t + 1j * et)
        return by_p.real, by_p.imag / ep, by_t.imag / et

    def h(self, t):
        return (t - self.tref) * self.cp((self.tref + t) / 2) + self.href

    def h_t(self, t):
        e = COMPLEX_STEP * t
        return self.h(t + 1j * e).imag / e

    def k(self, p, t, rho=None, rho_p=None):
        """k = gamma (rho/P)(dP/drho)_T, gamma = cp/(cp - R), within [1.0001, 3]."""
        if rho is None:
            rho, rho_p, _ = self.rho_derivs(p, t)
        cp = self.cp(t)
        return min(max(cp / (cp - self.r) * rho / (p * rho_p), 1.0001), 3.0)

    def sound(self, p, t, rho=None, rho_p=None):
        """c = sqrt(k Z R T gc J) (ft/s)."""
        if rho is None:
            rho, rho_p, _ = self.rho_derivs(p, t)
        return math.sqrt(self.k(p, t, rho, rho_p) * self.z(p, t) * self.r * t * GCJ)


class HeatModel:
    """The wall heat transfer as dh0/dx (Btu/lbm per ft): 'adiabatic' 0; 'heat flux' q pi D/m with q
    in Btu/s-ft2 into the gas; 'U-value' -U pi D (T0 - Ta)/(3600 m), U in Btu/hr-ft2-R, ambient ta
    (deg R), T0 = T (1 + (k-1)/2 M^2). steps: None, or (bounds, scales), U times scales[i] from
    x = bounds[i] on (ft; scales[0] before bounds[1]), the law that marches as the stepped heat
    loss of the Mach-number march does (sweep_mach_heat_share)."""

    def __init__(self, kind, q=0.0, u=0.0, ta=None, steps=None):
        self.kind, self.q, self.u, self.ta, self.steps = kind, q, u, ta, steps

    def h0_slope(self, gas, p, t, v, d, flow, rho, rho_p, x=0.0):
        if self.kind == 'adiabatic':
            return 0.0
        if self.kind == 'heat flux':
            return self.q * math.pi * d / flow
        c = gas.sound(p, t, rho, rho_p)
        t0 = t * (1 + (gas.k(p, t, rho, rho_p) - 1) / 2 * (v / c) ** 2)
        u = self.u
        if self.steps is not None:
            bounds, scales = self.steps
            u *= scales[min(max(bisect.bisect_right(bounds, x) - 1, 0), len(scales) - 1)]
        return -u * math.pi * d * (t0 - self.ta) / (3600 * flow)


def pipe_slopes(gas, g_flux, d, f, heat, v, y):
    """d(x, P, T)/dV of the pipe's conservation laws (above) at V and y = (x, P, T), and the singular
    function s = V^2 (rho_P + rho_T/(J rho h_T))/gc - 1 (< 0 before the singular point, 0 at it)."""
    x, p, t = y
    rho, rho_p, rho_t = gas.rho_derivs(p, t)
    h_t = gas.h_t(t)
    a = f * g_flux * v / (2 * GC * d)
    b = heat.h0_slope(gas, p, t, v, d, g_flux * math.pi / 4 * d * d, rho, rho_p, x)
    numerator = rho_p * g_flux / GC + rho_t * v / (GCJ * h_t) - rho / v
    x_v = numerator / (rho_t * b / h_t - rho_p * a)
    return [x_v, -g_flux / GC - a * x_v, (-v / GCJ + b * x_v) / h_t], numerator * v / rho


def march(gas, g_flux, d, f, heat, p1, t1, v1, length=None, mach=None):
    """The pipe marched from the inlet (p1 lbf/ft2, t1, v1) by solve_ivp (DOP853, rtol 1e-11) in V
    until the first of: its singular point, x = length, the model Mach number V/c = mach. Returns the
    event ('singular', 'length' or 'mach') and the state there: x, P (lbf/ft2), T, V, M."""
    rhs = lambda v, y: pipe_slopes(gas, g_flux, d, f, heat, v, y)[0]
    singular = lambda v, y: pipe_slopes(gas, g_flux, d, f, heat, v, y)[1]
    at_length = lambda v, y: y[0] - length
    at_mach = lambda v, y: v / gas.sound(y[1], y[2]) - mach
    events, names = [singular], ['singular']
    if length is not None:
        events, names = events + [at_length], names + ['length']
    if mach is not None:
        events, names = events + [at_mach], names + ['mach']
    for event in events:
        event.terminal = True
    if singular(v1, (0.0, p1, t1)) >= 0:
        raise ValueError('the inlet is at or past the singular point')
    sol = solve_ivp(rhs, (v1, 20 * v1 + 5000), [0.0, p1, t1], method='DOP853', rtol=1e-11,
                    atol=[1e-12, 1e-9 * p1, 1e-12 * t1], events=events, dense_output=True)
    hit = [i for i, e in enumerate(sol.t_events) if len(e)]
    if not hit:
        raise RuntimeError('the march met none of its events')
    first = min(hit, key=lambda i: sol.t_events[i][0])
    v = sol.t_events[first][0]
    x, p, t = sol.y_events[first][0]
    if names[first] == 'singular' and length is not None and x > length:
        # x(V) is greatest at the singular point: a step that passed x = length and the singular point
        # together shows no change of sign of x - length; x = length lies before it on the dense output.
        v = brentq(lambda u: sol.sol(u)[0] - length, v1, v, xtol=1e-13, rtol=1e-15)
        x, p, t = sol.sol(v)
        first = names.index('length')
    return dict(kind=names[first], x=x, P=p, T=t, V=v, M=v / gas.sound(p, t))


class Entrance:
    """The frictionless entrance from a stagnation state (p0 lbf/ft2, t0): dP = -rho V dV/gc with
    h + V^2/(2 gc J) = h(t0) (isentropic for this model), or T = t0 held (isothermal: integral of
    dP/rho = V^2/(2 gc)), integrated in V (DOP853, rtol 1e-13) up to its greatest flux rho V."""

    def __init__(self, gas, p0, t0, isothermal=False):
        self.gas = gas

        def rhs(v, y):
            return [-gas.rho(y[0], y[1]) * v / GC, 0.0 if isothermal else -v / (GCJ * gas.h_t(y[1]))]

        def top(v, y):  # d(rho V)/dV = 0
            rho, rho_p, rho_t = gas.rho_derivs(y[0], y[1])
            slope = rhs(v, y)
            return rho + v * (rho_p * slope[0] + rho_t * slope[1])
        top.terminal = True
        sol = solve_ivp(rhs, (0, 6000), [p0, t0], method='DOP853', rtol=1e-13, atol=[1e-10 * p0, 1e-13 * t0],
                        events=[top], dense_output=True)
        self.sol, self.v_top = sol.sol, sol.t_events[0][0]
        self.g_max = self.flux(self.v_top)

    def flux(self, v):
        p, t = self.sol(v)
        return self.gas.rho(p, t) * v

    def inlet(self, g_flux):
        """(P lbf/ft2, T, V) where the entrance's flux is g_flux."""
        v = brentq(lambda v: self.flux(v) - g_flux, 0.0, self.v_top, xtol=1e-13, rtol=1e-15)
        p, t = self.sol(v)
        return p, t, v


class KRelationEntrance:
    """The solver's stagnation boundary (p0 lbf/ft2, t0): the static state of a Mach number M by
    the k relations T = t0/g and P = p0 g^(-k/(k-1)), g = 1 + (k-1)/2 M^2, k of the static state
    itself; with T = t0 held when isothermal (then P only). The gas leaves it with the stagnation
    enthalpy h(T) + V^2/(2 gc J) of that state, V = M c. For a real gas this is not the frictionless
    adiabatic entrance (Entrance), whose h0 is h(t0): the k relations are exact only for a perfect
    gas. Parametrised by M up to its greatest flux rho V."""

    K_TOLERANCE = 1e-14         # the relative change of k that ends the fixed point of a state

    def __init__(self, gas, p0, t0, isothermal=False):
        self.gas, self.p0, self.t0, self.isothermal = gas, p0, t0, isothermal
        top = minimize_scalar(lambda m: -self.flux(m), bounds=(0.3, 1.2), method='bounded',
                              options=dict(xatol=1e-11))
        self.m_top = top.x
        self.g_max = self.flux(self.m_top)

    def state(self, m):
        """(P, T) of the Mach number m: the fixed point of k, which hardly changes with the state."""
        gas, k = self.gas, self.gas.k(self.p0, self.t0)
        for _ in range(200):
            g = 1 + (k - 1) / 2 * m * m
            t = self.t0 if self.isothermal else self.t0 / g
            p = self.p0 * g ** (-k / (k - 1))
            k, previous = gas.k(p, t), k
            if abs(k - previous) < self.K_TOLERANCE * k:
                break
        else:
            raise ArithmeticError('the k relations found no state at M %r' % m)
        return p, t

    def flux(self, m):
        p, t = self.state(m)
        return self.gas.rho(p, t) * m * self.gas.sound(p, t)

    def inlet(self, g_flux):
        """(P lbf/ft2, T, V) where the entrance's flux is g_flux."""
        m = brentq(lambda m: self.flux(m) - g_flux, 1e-6, self.m_top, xtol=1e-14, rtol=1e-15)
        p, t = self.state(m)
        return p, t, m * self.gas.sound(p, t)


class SweepEntrance(KRelationEntrance):
    """KRelationEntrance whose fixed point of k stops at 1e-12: the central difference of the
    solver's k carries rounding of some 1e-14."""
    K_TOLERANCE = 1e-12


def stagnation_of(gas, p, t, v):
    """The stagnation state of a static state: by the frictionless adiabatic deceleration (dP = -rho V
    dV/gc back to V = 0 with h0 = h + V^2/(2 gc J)): P0 (lbf/ft2), T0; and by the k relations
    T0 = T (1 + (k-1)/2 M^2), P0 = P (T0/T)^(k/(k-1)) with k of the static state (P0_k, T0_k)."""
    rhs = lambda u, y: [-gas.rho(y[0], y[1]) * u / GC, -u / (GCJ * gas.h_t(y[1]))]
    sol = solve_ivp(rhs, (v, 0), [p, t], method='DOP853', rtol=1e-13, atol=[1e-10 * p, 1e-13 * t])
    k, m = gas.k(p, t), v / gas.sound(p, t)
    t0_k = t * (1 + (k - 1) / 2 * m * m)
    return dict(P0=sol.y[0][-1], T0=sol.y[1][-1], P0_k=p * (t0_k / t) ** (k / (k - 1)), T0_k=t0_k)


def inlet_state(gas, p1, g_flux, t1=None, t0=None):
    """The inlet (P, T, V) of the static pressure p1 (lbf/ft2) and either the static temperature t1
    or the stagnation temperature t0: h(T) + (G/rho(p1, T))^2/(2 gc J) = h(t0)."""
    if t1 is None:
        h0 = gas.h(t0)
        t1 = brentq(lambda t: gas.h(t) + (g_flux / gas.rho(p1, t)) ** 2 / (2 * GCJ) - h0, 0.5 * t0, t0,
                    xtol=1e-13, rtol=1e-15)
    return p1, t1, g_flux / gas.rho(p1, t1)


def lowest_inlet_pressure(gas, heat, g_flux, d, f, t1, t0, p_guess, mach=None):
    """The inlet static pressure (lbf/ft2) at which the inlet itself stands at 0.999 of the model Mach
    number mach, or (mach None) just short of the singular point (s = -1e-3): the lower end of the
    inlet pressures searched."""
    def short(p1):
        p, t, v = inlet_state(gas, p1, g_flux, t1, t0)
        if mach is not None:
            return v / gas.sound(p, t) - 0.999 * mach
        return pipe_slopes(gas, g_flux, d, f, heat, v, (0, p, t))[1] + 1e-3
    lo = p_guess
    while short(lo) < 0:
        lo *= 0.8
    hi = 1.25 * lo
    while short(hi) > 0:
        hi *= 1.25
    return brentq(short, lo, hi, xtol=1e-8)


def inlet_for_exit_pressure(gas, heat, flow, p2, d, length, f, t1=None, t0=None):
    """The inlet static pressure (lbf/ft2) of the pipe that carries flow (lbm/s) to the exit static
    pressure p2 (lbf/ft2), the inlet temperature t1 (static) or t0 (stagnation) given: brentq on the
    march's exit pressure. Returns the inlet (P, T, V) and the exit state."""
    g_flux = flow / (math.pi / 4 * d * d)

    def residual(p1):
        r = march(gas, g_flux, d, f, heat, *inlet_state(gas, p1, g_flux, t1, t0), length=length)
        return r['P'] - p2 if r['kind'] == 'length' else -p2   # the singular point first: too low
    lo = lowest_inlet_pressure(gas, heat, g_flux, d, f, t1, t0, p2)
    hi = lo * 1.05
    while residual(hi) < 0:
        hi *= 1.3
    p1 = brentq(residual, lo, hi, xtol=1e-10, rtol=1e-14)
    state = inlet_state(gas, p1, g_flux, t1, t0)
    return state, march(gas, g_flux, d, f, heat, *state, length=length)


def inlet_for_exit_event(gas, heat, flow, d, length, f, t1=None, t0=None, mach=None):
    """The inlet static pressure whose march reaches, exactly at x = length, the model Mach number
    mach, or (mach None) its singular point; brentq on the length of the march to that event.
    Returns the inlet (P, T, V) and the exit state, or None and the singular state if the march
    meets its singular point before the Mach number sought."""
    g_flux = flow / (math.pi / 4 * d * d)
    first = []

    def run(p1):
        return march(gas, g_flux, d, f, heat, *inlet_state(gas, p1, g_flux, t1, t0), mach=mach)

    def residual(p1):
        r = run(p1)
        if mach is not None and r['kind'] != 'mach':
            first.append(r)
            raise ValueError('the singular point first')
        return r['x'] - length

    lo = lowest_inlet_pressure(gas, heat, g_flux, d, f, t1, t0, 1000.0, mach)
    try:
        hi = 1.2 * lo
        while residual(hi) < 0:
            hi *= 1.2
        p1 = brentq(residual, lo, hi, xtol=1e-10, rtol=1e-14)
    except ValueError:
        return None, first[-1]
    state = inlet_state(gas, p1, g_flux, t1, t0)
    return state, run(p1)


def flow_for_exit_event(gas, heat, p0, t0, d, length, f, mach=None, g_hi=None, way_in=Entrance):
    """The flow (lbm/s) from the stagnation state (p0 lbf/ft2, t0) through the entrance (Entrance)
    whose march reaches, exactly at the exit, its singular point (mach None: dx/dV = 0, the choked,
    greatest flow) or the model Mach number V/c = mach; brentq on the march's length to that event,
    the flux below the entrance's greatest (or g_hi). A march that meets its singular point before
    the Mach number sought counts as past the flow; way_in KRelationEntrance for the solver's
    entrance. Returns flow, G, the inlet (P, T, V) and exit."""
    entrance = way_in(gas, p0, t0)

    def run(g):
        return march(gas, g, d, f, heat, *entrance.inlet(g), mach=mach)

    def residual(g):
        r = run(g)
        return -length if mach is not None and r['kind'] == 'singular' else r['x'] - length
    hi = g_hi or entrance.g_max * (1 - 1e-9)

    def inlet_singular(g):  # > 0: the inlet itself past the march's singular point
        p, t, v = entrance.inlet(g)
        return pipe_slopes(gas, g, d, f, heat, v, (0.0, p, t))[1]
    if inlet_singular(hi) >= 0:
        hi = brentq(inlet_singular, 0.3 * hi, hi, xtol=1e-11, rtol=1e-15) * (1 - 1e-9)
    lo = 0.5 * hi
    while residual(lo) < 0:
        lo *= 0.7
    g = brentq(residual, lo, hi, xtol=1e-11, rtol=1e-14)
    return dict(flow=g * math.pi / 4 * d * d, G=g, inlet=entrance.inlet(g), exit=run(g))


def flow_for_exit_pressure(gas, heat, p0, t0, p2, d, length, f, way_in=Entrance):
    """The flow (lbm/s) from the stagnation state (p0 lbf/ft2, t0) to the exit static pressure p2
    (lbf/ft2), unchoked: brentq on the march's exit pressure. Returns flow, the inlet and exit."""
    entrance = way_in(gas, p0, t0)

    def residual(g):
        r = march(gas, g, d, f, heat, *entrance.inlet(g), length=length)
        return r['P'] - p2 if r['kind'] == 'length' else -p2
    hi = entrance.g_max * (1 - 1e-9)
    g = brentq(residual, 0.05 * hi, hi, xtol=1e-11, rtol=1e-14)
    return dict(flow=g * math.pi / 4 * d * d, inlet=entrance.inlet(g),
                exit=march(gas, g, d, f, heat, *entrance.inlet(g), length=length))


def model_sonic_state(gas, h0, g_flux, guess):
    """The model's sonic state of a flux G with the stagnation enthalpy h0: h(T) + c^2/(2 gc J) = h0
    and rho c = G, c the model's sound speed (fsolve from guess (P lbf/ft2, T)). Returns P*, T*."""
    def residual(x):
        p, t = x[0] * guess[0], x[1] * guess[1]
        c = gas.sound(p, t)
        return [(gas.h(t) + c * c / (2 * GCJ) - h0) / (gas.cp(t) * t), gas.rho(p, t) * c / g_flux - 1]
    with warnings.catch_warnings():
        warnings.simplefilter('ignore', RuntimeWarning)   # judged by the residual below
        x = fsolve(residual, [1.0, 1.0], xtol=1e-14)
    if max(abs(e) for e in residual(x)) > 1e-12:
        raise RuntimeError('no model sonic state found')
    return x[0] * guess[0], x[1] * guess[1]


def iso_dx_dp(gas, t, g_flux, d, f, p):
    """dx/dP of an isothermal pipe of any density rho(P) at t: the momentum equation with continuity,
    dP (1 - G^2/(gc rho^2 (dP/drho)_T)) = -f G^2/(2 gc rho D) dx (Shapiro ch. 7 for a real gas)."""
    rho, rho_p, _ = gas.rho_derivs(p, t)
    return -2 * GC * rho * d / (f * g_flux ** 2) * (1 - g_flux ** 2 * rho_p / (GC * rho ** 2))


def iso_limit_pressure(gas, t, g_flux, lo, hi):
    """The pressure (lbf/ft2) of the isothermal limit, V = G/rho = sqrt(gc (dP/drho)_T)."""
    def beyond(p):
        rho, rho_p, _ = gas.rho_derivs(p, t)
        return g_flux ** 2 * rho_p - GC * rho ** 2
    return brentq(beyond, lo, hi, xtol=1e-10, rtol=1e-15)


def iso_exit_pressure(gas, t, g_flux, value, kind, lo, hi):
    """The static pressure (lbf/ft2) at which V = G/rho is value times the model's sound speed
    (kind 'mach') or value times the isothermal limit sqrt(gc (dP/drho)_T) (kind 'limit')."""
    def residual(p):
        rho, rho_p, _ = gas.rho_derivs(p, t)
        ref = gas.sound(p, t, rho, rho_p) if kind == 'mach' else math.sqrt(GC / rho_p)
        return g_flux / rho / ref - value
    return brentq(residual, lo, hi, xtol=1e-10, rtol=1e-15)


def iso_inlet(gas, t, g_flux, d, f, p2, length):
    """The inlet static pressure (lbf/ft2) of the isothermal pipe at t to the exit p2: the length
    integral of iso_dx_dp from the inlet down to p2 (quad) equal to the pipe's (brentq)."""
    marched = lambda p1: quad(lambda p: -iso_dx_dp(gas, t, g_flux, d, f, p), p2, p1, epsabs=1e-13,
                              epsrel=1e-13, limit=400)[0]
    hi = p2 * 1.01
    while marched(hi) < length:
        hi *= 1.3
    return brentq(lambda p1: marched(p1) - length, p2, hi, xtol=1e-10, rtol=1e-15)


def iso_choke(gas, t, p0, d, length, f, entrance='isothermal'):
    """The isothermal pipe at t choked at its exit (isothermal_density_choke for a ModelGas): the flow
    whose length from the inlet to the isothermal limit is the pipe's. The inlet static pressure is
    p0 itself (entrance 'static') or reached from the stagnation p0 through a frictionless isothermal
    entrance, integral of dP/rho = V^2/(2 gc) (entrance 'isothermal'), or through the solver's
    entrance (KRelationEntrance, entrance 'k relations'). Returns flow, G, P1, P*, V*."""
    ways = {'isothermal': Entrance, 'k relations': KRelationEntrance}
    way_in = ways[entrance](gas, p0, t, isothermal=True) if entrance in ways else None

    def choke_length(g):
        p1 = way_in.inlet(g)[0] if way_in else p0
        p_star = iso_limit_pressure(gas, t, g, 0.01 * p1, p1)
        return quad(lambda p: -iso_dx_dp(gas, t, g, d, f, p), p_star, p1, epsabs=1e-13, epsrel=1e-13,
                    limit=400)[0], p1, p_star
    if way_in:
        hi = way_in.g_max * (1 - 1e-9)

        def past_limit(g):  # the inlet itself at or past the isothermal limit
            rho, rho_p, _ = gas.rho_derivs(way_in.inlet(g)[0], t)
            return g * g * rho_p - GC * rho * rho
        if past_limit(hi) > 0:
            hi = brentq(past_limit, 0.3 * hi, hi, xtol=1e-11, rtol=1e-15) * (1 - 1e-9)
    else:
        rho, rho_p, _ = gas.rho_derivs(p0, t)
        hi = math.sqrt(GC * rho * rho / rho_p) * (1 - 1e-9)
    lo = 0.5 * hi
    while choke_length(lo)[0] < length:
        lo *= 0.7
    g = brentq(lambda g: choke_length(g)[0] - length, lo, hi, xtol=1e-11, rtol=1e-15)
    _, p1, p_star = choke_length(g)
    return dict(flow=g * math.pi / 4 * d * d, G=g, P1=p1, Pstar=p_star, Vstar=g / gas.rho(p_star, t))


# The gases of the table: Real Test Air (MW 28.9644, cp 0.2399665, Tc 238.5 R, Pc 547.0 psia,
# acentric factor 0.035, constant Z 0.95); a CO2-like and a methane-like dense gas with constant cp
# (chosen: 0.2 and 0.53 Btu/lbm-R); the shipped Air, ideal, whose cp (kJ/kg-K, T in K) is the
# quartic below, 1 Btu/lbm-R = 4.1868 kJ/kg-K and 1 Btu/lbm = 2.326 kJ/kg (International Table Btu),
# its reference enthalpy 298.7014 kJ/kg at 298.15 K.
EOS_NAMES = ('ideal', 'constant Z', 'Redlich-Kwong', 'three-parameter')
F_TO_R = 459.67


def real_test_air(eos):
    return ModelGas(28.9644, 0.2399665, 238.5, 547.0, 0.035, eos, z_value=0.95)


def shipped_air_cp(t):
    """cp of the shipped Air (Btu/lbm-R) at t deg R from its quartic in kJ/kg-K of T in K."""
    tk = t / 1.8
    return (1.018834 - 1.665028e-4 * tk + 4.116811e-7 * tk ** 2 - 8.933886e-12 * tk ** 3
            - 1.143305e-13 * tk ** 4) / 4.1868


def shipped_air(eos='ideal', z_value=1.0):
    return ModelGas(28.9586, shipped_air_cp, 132.6312 * 1.8, 3.78502e6 / PSI, 0.0335, eos, z_value=z_value,
                    tref=298.15 * 1.8, href=298.7014 / 2.326)


def say(*words):
    print(*words, flush=True)


def psia(p):
    return '%.4f' % (p / PSF)


def deg_f(t):
    return '%.4f' % (t - F_TO_R)


def exit_words(gas, r):
    return 'exit P %s psia, T %s F, V %.4f ft/s, model Mach %.6f' % (psia(r['P']), deg_f(r['T']), r['V'], r['M'])


def sonic_words(gas, r, g_flux):
    """The model's sonic state of the exit's h0 and flux (model_sonic_state)."""
    h0 = gas.h(r['T']) + r['V'] ** 2 / (2 * GCJ)
    p, t = model_sonic_state(gas, h0, g_flux, (r['P'], r['T']))
    return 'model sonic state of the exit h0: P* %s psia, T* %s F' % (psia(p), deg_f(t))


def unchoked_row(label, gas, heat, flow, d, length, f, t1=None, t0=None, mach=None):
    """An exit at the model Mach number mach: P2 (rounded to 4 decimals) and then the inlet of that
    rounded P2 by inlet_for_exit_pressure, or the singular point's state if the march cannot reach it."""
    state, r = inlet_for_exit_event(gas, heat, flow, d, length, f, t1=t1, t0=t0, mach=mach)
    if state is None:
        say('%s exit Mach %s: NOT REACHED, the march meets its singular point first at model Mach %.6f'
            % (label, mach, r['M']))
        state, r = inlet_for_exit_event(gas, heat, flow, d, length, f, t1=t1, t0=t0)
        say('   the exit at the singular point instead: P2 %s psia, P1 %s psia, T2 %s F, model Mach %.6f'
            % (psia(r['P']), psia(state[0]), deg_f(r['T']), r['M']))
        return state, r
    p2 = round(r['P'] / PSF, 4) * PSF
    state, r = inlet_for_exit_pressure(gas, heat, flow, p2, d, length, f, t1=t1, t0=t0)
    m1 = state[2] / gas.sound(state[0], state[1])
    say('%s exit Mach %s: P2 %s psia, P1 %.4f psia, T2 %s F (march: exit model Mach %.6f, inlet Mach %.6f,'
        ' T1 %s F)' % (label, mach, psia(p2), state[0] / PSF, deg_f(r['T']), r['M'], m1, deg_f(state[1])))
    return state, r


def choked_rows(label, gas, heat, p0, t0, d, length, f, way_in=Entrance):
    """A choked pipe from the stagnation state: (a) the flow whose march reaches its singular point at
    the exit, with the model Mach number there; (b) when that is above 1, the flow whose march
    reaches the model Mach 1 at the exit (M = 1 comes first)."""
    a = flow_for_exit_event(gas, heat, p0, t0, d, length, f, way_in=way_in)
    inlet, r = a['inlet'], a['exit']
    stag = stagnation_of(gas, *inlet)
    say('%s CHOKED (a) singular point at the exit: flow %.6f lbm/s, P1 %.4f psia, T1 %s F; %s; %s'
        % (label, a['flow'], inlet[0] / PSF, deg_f(inlet[1]), exit_words(gas, r), sonic_words(gas, r, a['G'])))
    say('   inlet stagnation by the k relations of the inlet static state: P0 %s psia, T0 %s F'
        % (psia(stag['P0_k']), deg_f(stag['T0_k'])))
    if r['M'] > 1 + 1e-9:
        b = flow_for_exit_event(gas, heat, p0, t0, d, length, f, mach=1.0, g_hi=a['G'], way_in=way_in)
        say('%s CHOKED (b) model Mach 1 at the exit (reached before the singular point): flow %.6f lbm/s,'
            ' P1 %.4f psia; %s; %s' % (label, b['flow'], b['inlet'][0] / PSF, exit_words(gas, b['exit']),
                                        sonic_words(gas, b['exit'], b['G'])))
    elif r['M'] < 1 - 1e-9:
        say('%s   (b) none: the singular point comes first, at model Mach %.6f' % (label, r['M']))
    else:
        say('%s   (b) = (a): the singular point is the model Mach 1' % label)
    return a


def near_sonic_table():
    """Real Test Air at -100 F static into 1 in x 20 ft, f 0.02, 11 lbm/s, exits at model Mach 0.3,
    0.95 and 0.99 (isothermal: Mach 0.3 and 0.95, 0.99 of the isothermal limit), under four equations
    of state and four heat models; and the choked pipe from 1000 psia / -100 F stagnation to 14.696
    psia static."""
    d, length, f, flow, cold = 1 / 12, 20.0, 0.02, 11.0, F_TO_R - 100
    heats = (('adiabatic', HeatModel('adiabatic')), ('isothermal -100 F', None),
             ('heat flux 0.05 Btu/s-ft2', HeatModel('heat flux', q=0.05)),
             ('U 20 Btu/hr-ft2-R to 70 F', HeatModel('U-value', u=20.0, ta=F_TO_R + 70)))
    g_flux = flow / (math.pi / 4 * d * d)
    for eos in EOS_NAMES:
        gas = real_test_air(eos)
        for heat_name, heat in heats:
            label = 'near-sonic | %s | %s |' % (eos, heat_name)
            if heat is not None:
                for mach in (0.3, 0.95, 0.99):
                    unchoked_row(label, gas, heat, flow, d, length, f, t1=cold, mach=mach)
                choked_rows(label, gas, heat, 1000 * PSF, cold, d, length, f)
                continue
            for value, kind in ((0.3, 'mach'), (0.95, 'limit'), (0.99, 'limit')):
                p2 = round(iso_exit_pressure(gas, cold, g_flux, value, kind, 50 * PSF, 3000 * PSF) / PSF, 4) * PSF
                p1 = iso_inlet(gas, cold, g_flux, d, f, p2, length)
                rho, rho_p, _ = gas.rho_derivs(p2, cold)
                v2 = g_flux / rho
                say('%s exit %s %s: P2 %s psia, P1 %.4f psia, T2 -100 F (exit model Mach %.6f, %.6f of the limit)'
                    % (label, 'Mach' if kind == 'mach' else 'fraction of the limit', value, psia(p2), p1 / PSF,
                       v2 / gas.sound(p2, cold), v2 / math.sqrt(GC / rho_p)))
            for entrance in ('isothermal', 'static'):
                c = iso_choke(gas, cold, 1000 * PSF, d, length, f, entrance)
                limit = dict(P=c['Pstar'], T=cold, V=c['Vstar'], M=c['Vstar'] / gas.sound(c['Pstar'], cold))
                say('%s CHOKED at the isothermal limit, 1000 psia %s: flow %.6f lbm/s, P1 %.4f psia; %s; %s'
                    % (label, 'stagnation (isothermal entrance)' if entrance == 'isothermal' else
                       'taken as the inlet static pressure', c['flow'], c['P1'] / PSF, exit_words(gas, limit),
                       sonic_words(gas, limit, c['G'])))
            say('%s   (b) none: the isothermal limit is at model Mach %.6f' % (label, limit['M']))


def solver_entrance_chokes():
    """The chokes of the near-sonic table (1000 psia / -100 F stagnation, 1 in x 20 ft, f 0.02) and of
    the dense gases through the solver's own entrance (KRelationEntrance), every heat model."""
    d, length, f, cold = 1 / 12, 20.0, 0.02, F_TO_R - 100
    heats = (('adiabatic', HeatModel('adiabatic')), ('heat flux 0.05 Btu/s-ft2', HeatModel('heat flux', q=0.05)),
             ('U 20 Btu/hr-ft2-R to 70 F', HeatModel('U-value', u=20.0, ta=F_TO_R + 70)))
    for eos in EOS_NAMES:
        gas = real_test_air(eos)
        for heat_name, heat in heats:
            choked_rows('k-entrance | %s | %s |' % (eos, heat_name), gas, heat, 1000 * PSF, cold, d, length, f,
                        way_in=KRelationEntrance)
        c = iso_choke(gas, cold, 1000 * PSF, d, length, f, 'k relations')
        say('k-entrance | %s | isothermal -100 F | CHOKED at the isothermal limit: flow %.6f lbm/s, P1 %.4f psia,'
            ' P* %s psia' % (eos, c['flow'], c['P1'] / PSF, psia(c['Pstar'])))
    d, length = 1 / 12, 50.0
    gases = (('CO2-like', lambda eos: ModelGas(44.01, 0.2, 547.4, 1070.0, 0.225, eos), 1100, 100, 301.7039),
             ('methane-like', lambda eos: ModelGas(16.043, 0.53, 343.0, 667.8, 0.011, eos), 1000, 0, 233.0316))
    for name, make, p0, t0, p2 in gases:
        for eos in ('Redlich-Kwong', 'three-parameter'):
            gas, heat = make(eos), HeatModel('adiabatic')
            label = 'k-entrance | dense %s | %s | %s psia / %s F |' % (name, eos, p0, t0)
            choked_rows(label, gas, heat, p0 * PSF, t0 + F_TO_R, d, length, f, way_in=KRelationEntrance)
            r = flow_for_exit_pressure(gas, heat, p0 * PSF, t0 + F_TO_R, p2 * PSF, d, length, f,
                                       way_in=KRelationEntrance)
            say('%s unchoked to P2 %s psia: flow %.6f lbm/s, P1 %.4f psia; %s' % (
                label, p2, r['flow'], r['inlet'][0] / PSF, exit_words(gas, r['exit'])))


def dense_gas_cases():
    """Dense gases near their critical points, adiabatic, 1 in x 50 ft, f 0.02, Redlich-Kwong and
    three-parameter: CO2-like from 1100 psia / 100 F stagnation and methane-like from 1000 psia /
    0 F, each choked to 14.696 psia and unchoked to the exit pressure (rounded to 4 decimals) of its
    model Mach 0.9 (CO2) or 0.95 (methane), the flow then found for that pressure."""
    d, length, f = 1 / 12, 50.0, 0.02
    gases = (('CO2-like', lambda eos: ModelGas(44.01, 0.2, 547.4, 1070.0, 0.225, eos), 1100, 100, 0.9),
             ('methane-like', lambda eos: ModelGas(16.043, 0.53, 343.0, 667.8, 0.011, eos), 1000, 0, 0.95))
    for name, make, p0, t0, mach in gases:
        for eos in ('Redlich-Kwong', 'three-parameter'):
            gas = make(eos)
            label = 'dense | %s | %s | %s psia / %s F |' % (name, eos, p0, t0)
            say('%s stagnation Z %.6f, k %.6f (gamma %.6f)' % (label, gas.z(p0 * PSF, t0 + F_TO_R),
                gas.k(p0 * PSF, t0 + F_TO_R), 1 / (1 - gas.r / gas.cp(0))))
            choked_rows(label, gas, HeatModel('adiabatic'), p0 * PSF, t0 + F_TO_R, d, length, f)
            at = flow_for_exit_event(gas, HeatModel('adiabatic'), p0 * PSF, t0 + F_TO_R, d, length, f, mach=mach)
            p2 = round(at['exit']['P'] / PSF, 4) * PSF
            r = flow_for_exit_pressure(gas, HeatModel('adiabatic'), p0 * PSF, t0 + F_TO_R, p2, d, length, f)
            say('%s unchoked to P2 %s psia (its model Mach %s exit): flow %.6f lbm/s, P1 %.4f psia, T1 %s F;'
                ' %s' % (label, psia(p2), mach, r['flow'], r['inlet'][0] / PSF, deg_f(r['inlet'][1]),
                         exit_words(gas, r['exit'])))


def shipped_air_cases():
    """The shipped Air (ideal, quartic cp, reference enthalpy): 0.8 lbm/s at 70 F stagnation into
    1 in x 50 ft to 50 psia; 0.5 lbm/s into 1 in x 100 ft to 17.5355, 15.4486 and 14.7279 psia; and
    with constant Z 0.9 the same 1 in x 100 ft pipe to its model Mach 0.99 and 0.95 exits. f 0.02,
    adiabatic. The inlet stagnation pressure by the frictionless adiabatic deceleration (stagnation_of)
    and by the k relations."""
    heat, t0 = HeatModel('adiabatic'), F_TO_R + 70
    gas = shipped_air()
    say('shipped Air: cp(70 F) %.7f Btu/lbm-R, gamma %.6f, h(70 F) %.6f Btu/lbm' % (
        gas.cp(t0), 1 / (1 - gas.r / gas.cp(t0)), gas.h(t0)))
    for flow, length, p2 in ((0.8, 50.0, 50.0), (0.5, 100.0, 17.5355), (0.5, 100.0, 15.4486), (0.5, 100.0, 14.7279)):
        state, r = inlet_for_exit_pressure(gas, heat, flow, p2 * PSF, 1 / 12, length, 0.02, t0=t0)
        stag = stagnation_of(gas, *state)
        say('shipped Air | %s lbm/s, 1 in x %s ft to %s psia: P1 %.4f psia, P01 %s psia (k relations: P0 %s psia,'
            ' T0 %s F), T1 %s F, inlet Mach %.6f, exit Mach %.6f, T2 %s F' % (
                flow, length, p2, state[0] / PSF, psia(stag['P0']), psia(stag['P0_k']), deg_f(stag['T0_k']),
                deg_f(state[1]), state[2] / gas.sound(state[0], state[1]), r['M'], deg_f(r['T'])))
    gas = shipped_air('constant Z', 0.9)
    for mach in (0.99, 0.95):
        state, r = unchoked_row('shipped Air Z 0.9 | 0.5 lbm/s, 1 in x 100 ft |', gas, heat, 0.5, 1 / 12, 100.0,
                                0.02, t0=t0, mach=mach)
        say('   P01 %s psia' % psia(stagnation_of(gas, *state)['P0']))


def conservation_march_checks():
    """The march against closed forms: Fanno (Shapiro eqs. 6.11, 6.13, with gamma = cp/(cp - R) of
    the test gas) and isothermal flow (Shapiro ch. 7), and against the influence-coefficient
    integration of heated pipes (heat_flux_pipe, ambient_exchange_pipe) and the earlier real-gas
    functions (real_gas_from_static_inlet, RealGasPipe)."""
    gas, heat = real_test_air('ideal'), HeatModel('adiabatic')
    k = 1 / (1 - gas.r / 0.2399665)
    fld = lambda m: (1 - m * m) / (k * m * m) + (k + 1) / (2 * k) * math.log((k + 1) * m * m / (2 + (k - 1) * m * m))
    ratio = lambda m: 1 / m * math.sqrt((k + 1) / (2 + (k - 1) * m * m))
    # Fanno from the stagnation state: 0.8 lbm/s, 1 in x 50 ft to 50 psia and 0.5 lbm/s, 100 ft to 14.7279.
    for flow, length, p2 in ((0.8, 50.0, 50.0), (0.5, 100.0, 14.7279)):
        state, r = inlet_for_exit_pressure(gas, heat, flow, p2 * PSF, 1 / 12, length, 0.02, t0=T70)
        closed = fanno_exit_static(flow, p2, 1 / 12, length, 0.02)
        m1, m2 = state[2] / gas.sound(state[0], state[1]), r['M']
        say('check Fanno %s lbm/s to %s psia: march P1 %.10f, fanno_exit_static (k 1.4) %.10f; f L/D from the'
            ' march Mach numbers %.10f (pipe %.10f); P2/P1 %.10f, Fanno %.10f' % (
                flow, p2, state[0] / PSF, closed['P1'], fld(m1) - fld(m2), 0.02 * length * 12, p2 * PSF / state[0],
                ratio(m2) / ratio(m1)))
    a = flow_for_exit_event(gas, heat, 100 * PSF, T70, 1 / 12, 10.0, 0.02)
    m_in = brentq(lambda m: fld(m) - 0.02 * 10 * 12, 1e-6, 0.999999)
    closed = m_in * math.sqrt(k * GC / gas.r_ft) * (1 + (k - 1) / 2 * m_in ** 2) ** (-(k + 1) / (2 * (k - 1))) \
        * math.pi / 4 / 144 * 100 * 144 / math.sqrt(T70)
    star = sonic_state(a['flow'], 1 / 12)
    say('check Fanno choke from 100 psia, 1 in x 10 ft: march %.10f lbm/s, closed form %.10f (choked_flow, k 1.4,'
        ' %.10f); exit P %.8f psia vs sonic_state %.8f, model Mach at the singular point %.12f' % (
            a['flow'], closed, choked_flow(100, 1 / 12, 10, 0.02)[0], a['exit']['P'] / PSF, star['P'], a['exit']['M']))
    # Near-sonic table, ideal adiabatic, exit Mach 0.99: the closed form from the march's inlet.
    state, r = inlet_for_exit_event(gas, heat, 11.0, 1 / 12, 20.0, 0.02, t1=F_TO_R - 100, mach=0.99)
    m1 = state[2] / gas.sound(state[0], state[1])
    say('check Fanno, 11 lbm/s at -100 F static to exit Mach 0.99: f L/D %.10f (pipe 4.8), P2 %.8f psia, Fanno'
        ' %.8f' % (fld(m1) - fld(0.99), r['P'] / PSF, state[0] / PSF * ratio(0.99) / ratio(m1)))
    # Isothermal, ideal, -100 F: the inlet of an exit at 0.99 of the limit and the choke.
    cold, g_flux = F_TO_R - 100, 11.0 / (math.pi / 4 / 144)
    p2 = iso_exit_pressure(gas, cold, g_flux, 0.99, 'limit', 50 * PSF, 3000 * PSF)
    say('check isothermal 11 lbm/s to %.6f psia: march P1 %.10f, Shapiro eq. 7.5 %.10f' % (
        p2 / PSF, iso_inlet(gas, cold, g_flux, 1 / 12, 0.02, p2, 20.0) / PSF,
        isothermal_inlet(11.0, p2 / PSF, 1 / 12, 20.0, 0.02, cold)))
    c = iso_choke(gas, cold, 1000 * PSF, 1 / 12, 20.0, 0.02, 'static')
    closed = isothermal_choke(1000, 1 / 12, 20, 0.02, cold)
    say('check isothermal choke from 1000 psia static: march %.10f lbm/s, P* %.8f; Shapiro ch. 7 %.10f, %.8f' % (
        c['flow'], c['Pstar'] / PSF, closed['flow'], closed['P_limit']))
    c = iso_choke(gas, cold, 1000 * PSF, 1 / 12, 20.0, 0.02, 'isothermal')
    # Closed form with the isothermal entrance: P0/P1 = exp(V1^2/(2 gc R T)) = exp(k M1^2/2).
    km2 = K * closed['M1'] ** 2
    p1 = 1000 / math.exp(km2 / 2)
    say('check isothermal choke from 1000 psia stagnation: march %.10f lbm/s, P1 %.8f; closed form %.10f, %.8f' % (
        c['flow'], c['P1'] / PSF, closed['flow'] * p1 / 1000, p1))
    # Heated and cooled ideal pipes against the influence coefficients (Shapiro table 8.2).
    for q, length in ((-0.15, 100.0), (0.15, 100.0)):
        state, r = inlet_for_exit_pressure(gas, HeatModel('heat flux', q=q), 0.36, 30 * PSF, 1 / 12, length, 0.02,
                                           t0=300 + F_TO_R)
        say('check heat flux %s: march P1 %.8f psia, exit Mach %.8f; heat_flux_pipe P1 %.8f, M2 %.8f' % (
            q, state[0] / PSF, r['M'], *[heat_flux_pipe(0.36, 30, 1 / 12, length, 0.02, q, 300 + F_TO_R)[key]
                                         for key in ('P1', 'M2')]))
    state, r = inlet_for_exit_pressure(gas, HeatModel('U-value', u=20.0, ta=F_TO_R - 100), 0.8, 50 * PSF, 1 / 12,
                                       50.0, 0.02, t0=T70)
    ref = ambient_exchange_pipe(0.8, 50, 1 / 12, 50, 0.02, 20, F_TO_R - 100, T70)
    say('check U 20 to -100 F: march P1 %.8f psia, exit Mach %.8f; ambient_exchange_pipe P1 %.8f, M2 %.8f' % (
        state[0] / PSF, r['M'], ref['P1'], ref['M2']))
    # The singular point's model Mach number against M^2 = alpha/(gamma alpha - (gamma-1) beta Z) at
    # the exit state, alpha = (P/rho) rho_P, beta = -(T/rho) rho_T; and the chokes of RealGasPipe and
    # isothermal_density_choke (1000 psia static) for the same gas.
    for eos in ('constant Z', 'Redlich-Kwong', 'three-parameter'):
        real = real_test_air(eos)
        a = flow_for_exit_event(real, heat, 1000 * PSF, F_TO_R - 100, 1 / 12, 20.0, 0.02)
        p, t = a['exit']['P'], a['exit']['T']
        rho, rho_p, rho_t = real.rho_derivs(p, t)
        alpha, beta, gamma = p / rho * rho_p, -t / rho * rho_t, 1 / (1 - real.r / 0.2399665)
        z_of = {'constant Z': lambda tr, pr: 0.95, 'Redlich-Kwong': redlich_kwong_z,
                'three-parameter': lambda tr, pr: abbott_z(tr, pr, 0.035)}[eos]
        earlier = RealGasPipe(z_of, F_TO_R - 100, 1 / 12, 0.02).choked(1000, 20)
        say('check %s choke from 1000 psia / -100 F: singular point at model Mach %.10f, formula %.10f; flow %.10f,'
            ' P* %.8f; RealGasPipe %.10f, %.8f' % (
                eos, a['exit']['M'], math.sqrt(alpha / (gamma * alpha - (gamma - 1) * beta * real.z(p, t))),
                a['flow'], p / PSF, earlier['flow'], earlier['Pstar']))
        c = iso_choke(real, F_TO_R - 100, 1000 * PSF, 1 / 12, 20.0, 0.02, 'static')
        density = lambda pa, gas=real: gas.rho(pa / PSI * PSF, F_TO_R - 100) * LBM / FT ** 3   # kg/m3 of Pa
        earlier = isothermal_density_choke(density, 1000, 1 / 12, 20, 0.02, 11.5)
        say('check %s isothermal choke from 1000 psia static: flow %.10f, P* %.8f; isothermal_density_choke'
            ' (Simpson, 400 panels) %.10f, %.8f' % (eos, c['flow'], c['Pstar'] / PSF, earlier['flow'],
                                                   earlier['P_limit']))
    rk = real_test_air('Redlich-Kwong')
    state, r = inlet_for_exit_pressure(rk, HeatModel('heat flux', q=10.0), 11, 450 * PSF, 1 / 12, 20.0, 0.02,
                                       t1=F_TO_R - 100)
    say('check Redlich-Kwong heated: march P1 %.8f psia, T2 %.8f F; real_gas_from_static_inlet %.8f, %.8f' % (
        state[0] / PSF, r['T'] - F_TO_R,
        *[value - shift for value, shift in zip(real_gas_from_static_inlet(
            redlich_kwong_z, F_TO_R - 100, 11, 450, 1 / 12, 20, 0.02, 10.0).values(), (0, F_TO_R))]))


# ---- The generated sweep (compressible_sweep_test) ------------------------------------------------
# The references of any pipe of the input space that sweep_cases.py draws: a gas of published
# constants under each equation of state, every heat-transfer model, either unknown (the inlet
# static pressure of a given flow, or the flow from a given inlet), static or stagnation inlets,
# the friction factor given or from the roughness. The laws are those above, marched in x (so that
# a cooled flow may slow down) and in V near the singular point, with the solver's gas model:
#   k            gamma (rho/P) 2 dP / (rho(P + dP) - rho(P - dP)), dP = 1 psi, the solver's central
#                difference, within [1.0001, 3]; the sound speed c = sqrt(k Z R T gc J) from it;
#   Redlich-Kwong Z the vapour (largest) root of the cubic behind the fixed point
#                Z = 1/(1 - h) - (4.934/Tr^1.5) h/(1 + h), h = 0.08664 Pr/(Tr Z):
#                Z^3 - Z^2 - (B^2 + B - a B) Z - a B^2 = 0, B = 0.08664 Pr/Tr, a = 4.934/Tr^1.5;
#   friction     f given, or the correlation 1/sqrt(f) = 1.14 - 2 log10(e/D + 9.35/(Re sqrt f))
#                (solved, not truncated), 64/Re below Re 2300, linear in Re from 2300 to 4000,
#                Re = D G/mu(T) with the gas's viscosity line.
# The solver's inlets: a static inlet is the state typed; a stagnation inlet of a pressure boundary
# is KRelationEntrance; a flow given with a stagnation temperature T0 has the inlet
# T (1 + (k-1)/2 M^2) = T0 at its static pressure; an isothermal pipe holds T at its wall
# temperature, the inlet's temperature. The choke is the first of the model's Mach 1 and the
# singular point (isothermal: the isothermal limit V = sqrt(gc (dP/drho)_T)); the solver reports a
# choke from Mach 0.995 (isothermal: 0.995 of the limit), or the singular point where that comes
# first, so an exit the pipe reaches beyond that threshold is a choke there too.
SWITCH_TO_V = -0.05          # the singular function s at which a march goes over from x to V
SWEEP_RTOL = 1e-12           # the marches' relative tolerance (DOP853)


class ModelDomain(ArithmeticError):
    """A state outside the gas model (Z or the sound speed's square not positive)."""


@functools.lru_cache(maxsize=64)
def rk_vapour_root(tr, pr):
    """The largest root of the Redlich-Kwong cubic (above), by Newton's steps from above it, where
    the cubic is convex: monotone, and analytic in Tr and Pr (complex steps pass through). A march's
    slopes ask for the same states several times over: the last roots are kept."""
    a = 4.934 / tr ** 1.5
    b = 0.08664 * pr / tr
    c1, c0 = -(b * b + b - a * b), -a * b * b
    z = 1.5 + 2 * b
    for _ in range(300):
        step = (((z - 1) * z + c1) * z + c0) / ((3 * z - 2) * z + c1)
        z = z - step
        if abs(step) < 1e-13 * abs(z):        # then two steps to the rounding of the root
            for _ in range(2):
                z = z - (((z - 1) * z + c1) * z + c0) / ((3 * z - 2) * z + c1)
            break
    else:
        # Newton's steps fall into the trough of the cubic: past the end of its vapour branch, only
        # the liquid root is left.
        raise ModelDomain('no Redlich-Kwong vapour root at Tr %r Pr %r' % (tr, pr))
    if not z.real > b.real:
        raise ModelDomain('Redlich-Kwong root below its co-volume at Tr %r Pr %r' % (tr, pr))
    return z


class SweepGas(ModelGas):
    """A gas of the sweep: ModelGas with a constant cp, the viscosity line mu = mu0 + mu1 (T - 459.67)
    (lbm/ft-s, T in deg R), the Redlich-Kwong vapour root of any state and the solver's k."""

    def __init__(self, mw, cp, tc, pc, omega, eos, z_value=1.0, mu=(1e-5, 0.0)):
        super().__init__(mw, cp, tc, pc, omega, eos, z_value=z_value)
        self.mu0, self.mu1 = mu

    def z(self, p, t):
        if not t.real > 0:
            raise ModelDomain('T %r R' % t)
        z = rk_vapour_root(t / self.tc, p / PSF / self.pc) if self.eos == 'Redlich-Kwong' else super().z(p, t)
        if not z.real > 0:
            raise ModelDomain('Z %r at P %r psia, T %r R' % (z, p / PSF, t))
        if self.eos == 'three-parameter' and not abbott_expansion(t.real / self.tc, p.real / PSF / self.pc,
                                                                  self.omega) > 0:
            raise ModelDomain('the density rises with T at P %r psia, T %r R' % (p.real / PSF, t.real))
        return z

    def k(self, p, t, rho=None, rho_p=None):
        cp = self.cp(t)
        spread = self.rho(p + PSF, t) - self.rho(p - PSF, t)
        if not spread > 0:
            raise ModelDomain('no pressure derivative of the density at P %r psia, T %r R' % (p / PSF, t))
        factor = self.rho(p, t) / p * 2 * PSF / spread
        return min(max(cp / (cp - self.r) * factor, 1.0001), 3.0)

    def sound(self, p, t, rho=None, rho_p=None):
        square = self.k(p, t) * self.z(p, t) * self.r * t * GCJ
        if not square > 0:
            raise ModelDomain('no sound speed at P %r psia, T %r R' % (p / PSF, t))
        return math.sqrt(square)

    def viscosity(self, t):
        return self.mu0 + self.mu1 * (t - F_TO_R)


def abbott_expansion(tr, pr, w):
    """Z beta = Z (-(T/rho)(d rho/dT)_P) of the virial form (abbott_z): with Z = 1 + B Pr/Tr,
    Z beta = 1 + Pr dB/dTr, dB/dTr = 0.675/Tr^2.6 + w 0.722/Tr^5.2 (Smith, Van Ness & Abbott). A gas
    expands as it is heated at constant pressure; where w < 0 the form's B falls with T at low Tr
    (below Tr = (-0.722 w/0.675)^(1/2.6)), and where this factor reaches 0 its density rises with T:
    no gas state (Z 33 at Tr 0.15, Pr 0.22 for w = -0.067)."""
    return 1 + pr * (0.675 / tr ** 2.6 + w * 0.722 / tr ** 5.2)


def correlation_friction(re, relative):
    """The solver's friction correlation (above) at the Reynolds number re and e/D relative."""
    if re < 0.001:
        return 1.0
    if re < 2300:
        return 64 / re

    def turbulent(r):
        x = 8.0                                   # 1/sqrt(f); a contraction of about 0.1
        for _ in range(100):
            x_new = 1.14 - 2 * math.log10(relative + 9.35 * x / r)
            if abs(x_new - x) < 1e-15 * x:
                break
            x = x_new
        return 1 / (x_new * x_new)
    if re < 4000:
        return 64 / 2300 + (re - 2300) / (4000 - 2300) * (turbulent(4000) - 64 / 2300)
    return turbulent(re)


class Friction:
    """f of the pipe at the static temperature t: given (value f), or from the roughness (value e, ft)."""

    def __init__(self, gas, kind, value, d, g_flux):
        self.gas, self.kind, self.value, self.d, self.g = gas, kind, value, d, g_flux

    def __call__(self, t):
        if self.kind == 'f':
            return self.value
        return correlation_friction(self.d * self.g / self.gas.viscosity(t), self.value / self.d)


def sweep_slopes(gas, g_flux, d, friction, heat, p, t, v, x=0.0):
    """The numerator N and denominator Dn of dx/dV = N/Dn (pipe_slopes), a = f G V/(2 gc D),
    b = dh0/dx and h_T at (p, t, v) at x, and the singular function s = N V/rho."""
    rho, rho_p, rho_t = gas.rho_derivs(p, t)
    h_t = gas.h_t(t)
    a = friction(t) * g_flux * v / (2 * GC * d)
    b = heat.h0_slope(gas, p, t, v, d, g_flux * math.pi / 4 * d * d, rho, rho_p, x)
    numerator = rho_p * g_flux / GC + rho_t * v / (GCJ * h_t) - rho / v
    return numerator, rho_t * b / h_t - rho_p * a, a, b, h_t, numerator * v / rho


def redlich_kwong_turn(tr, pr):
    """The Redlich-Kwong cubic Z^3 - Z^2 + c1 Z + c0 (above) at its larger turning point: > 0 where the
    state (tr, pr) lies past the end of its vapour branch (the spinodal: the vapour root and the
    middle one meet there), < 0 on the branch; -1 where the cubic has no turning points."""
    a = 4.934 / tr ** 1.5
    b = 0.08664 * pr / tr
    c1, c0 = a * b - b - b * b, -a * b * b
    disc = 1 - 3 * c1
    if not disc > 0:
        return -1.0
    z = (1 + math.sqrt(disc)) / 3
    return ((z - 1) * z + c1) * z + c0


def vapour_end(gas, dp=PSF):
    """The event of a march leaving its gas states, > 0 past them, of (P, T): the state dp above P
    (the top of the exponent's +-1 psi density difference) past the end of the Redlich-Kwong vapour
    branch, or with the three-parameter form's Z at or below 0 or its density rising with T there
    (abbott_expansion at or below 0); None for an ideal or constant-Z gas
    (which has gas states at every P and T)."""
    if gas.eos == 'Redlich-Kwong':
        return lambda p, t: redlich_kwong_turn(t / gas.tc, (p + dp) / PSF / gas.pc) if t < gas.tc else -1.0
    if gas.eos == 'three-parameter':
        return lambda p, t: -min(abbott_z(t / gas.tc, (p + dp) / PSF / gas.pc, gas.omega),
                                 abbott_expansion(t / gas.tc, (p + dp) / PSF / gas.pc, gas.omega))
    return None


def sweep_march(gas, g_flux, d, friction, heat, p1, t1, v1, length, mach=None, marks=(), dense=False, stop=None):
    """The pipe marched from the inlet (p1 lbf/ft2, t1, v1) to the first of: x = length ('length'),
    the model Mach number mach ('mach'), the model Mach 1 ('sonic'), the singular point
    ('singular'). In x (DOP853, rtol SWEEP_RTOL) while s < SWITCH_TO_V, then in V. marks: Mach numbers
    whose positions (x) are returned as 'marks' (each first crossing upwards). Returns the event and
    the state there: x, P (lbf/ft2), T, V, M; with dense, also 'profile': the march's dense output
    (MarchProfile). stop: an event of (P, T) (vapour_end) that ends the march where it rises through
    0 ('condensed')."""
    # A stage of a trial step outside the gas model (a state the march itself does not reach) has no
    # slopes: the step is refused and taken shorter. Past stop's event the march ends: a stage there
    # takes the last slopes within it, so that the step over the event is taken and the event found
    # on its dense output (refused, the steps would shrink without end before it).
    last = {}

    def x_rhs(x, y):
        p, t, v = y
        if stop is not None and 'x' in last and stop(p, t) > 0:
            return last['x']
        try:
            n, dn, a, b, h_t, _ = sweep_slopes(gas, g_flux, d, friction, heat, p, t, v, x)
        except ModelDomain:
            # Within a whisker of the stop (the vapour root's Newton steps slow where it meets the
            # middle root) as past it.
            return last['x'] if stop is not None and 'x' in last else [math.nan] * 3
        v_x = dn / n
        last['x'] = [-g_flux / GC * v_x - a, (-v / GCJ * v_x + b) / h_t, v_x]
        return last['x']

    def v_rhs(v, y):
        x, p, t = y
        if stop is not None and 'v' in last and stop(p, t) > 0:
            return last['v']
        try:
            n, dn, a, b, h_t, _ = sweep_slopes(gas, g_flux, d, friction, heat, p, t, v, y[0])
        except ModelDomain:
            # Within a whisker of the stop (the vapour root's Newton steps slow where it meets the
            # middle root) as past it.
            return last['v'] if stop is not None and 'v' in last else [math.nan] * 3
        x_v = n / dn
        last['v'] = [x_v, -g_flux / GC - a * x_v, (-v / GCJ + b * x_v) / h_t]
        return last['v']

    def model_mach(p, t, v):
        return v / gas.sound(p, t)

    def guarded(event, w, y):
        try:
            return event(w, y)
        except ModelDomain:
            return -1.0

    found = {}

    def find_marks(sol, state, position):
        """The marks the march crossed upwards on its dense output (state: the independent variable
        to (P, T, V); position: to x), each at its first crossing."""
        if not marks:
            return
        grid = sol.t
        machs = [model_mach(*state(w)) for w in grid]
        for m in marks:
            if m in found:
                continue
            for i in range(len(grid) - 1):
                if machs[i] < m <= machs[i + 1]:
                    w = brentq(lambda w: model_mach(*state(w)) - m, grid[i], grid[i + 1], xtol=1e-14 * abs(grid[i + 1]),
                               rtol=1e-14)
                    found[m] = position(w)
                    break

    x_events = [lambda x, y: model_mach(*y) - 1,
                lambda x, y: sweep_slopes(gas, g_flux, d, friction, heat, *y, x)[5] - SWITCH_TO_V]
    names = ['sonic', 'switch']
    if mach is not None:
        x_events.append(lambda x, y: model_mach(*y) - mach)
        names.append('mach')
    if stop is not None:
        # Past the stop the state has no Mach number: the other events wait below their zero there.
        x_events = [lambda x, y, e=e: -1.0 if stop(y[0], y[1]) > 0 else guarded(e, x, y) for e in x_events]
        x_events.append(lambda x, y: stop(y[0], y[1]))
        names.append('condensed')
    for e in x_events:
        e.terminal, e.direction = True, 1
    s1 = sweep_slopes(gas, g_flux, d, friction, heat, p1, t1, v1)[5]
    if s1 >= 0 or model_mach(p1, t1, v1) >= 1:
        raise ValueError('the inlet is at or past its choke')
    x0, p, t, v = 0.0, p1, t1, v1
    x_sol = None
    # A flow slowing down (cooled more than friction speeds it) moves away from its singular point:
    # it is marched in x however near to it the inlet lies.
    slowing = sweep_slopes(gas, g_flux, d, friction, heat, p1, t1, v1)[1] >= 0
    if s1 < SWITCH_TO_V or slowing:
        sol = solve_ivp(x_rhs, (0.0, length), [p1, t1, v1], method='DOP853', rtol=SWEEP_RTOL,
                        atol=[1e-10 * p1, 1e-12 * t1, 1e-12 * v1], events=x_events,
                        dense_output=bool(marks) or dense)
        if sol.status < 0:
            raise RuntimeError('the march in x failed: ' + sol.message)
        find_marks(sol, sol.sol, lambda x: x)
        hit = [i for i in range(len(names)) if len(sol.t_events[i])]
        x_sol = sol
        if not hit:
            p, t, v = sol.y[:, -1]
            return dict(kind='length', x=length, P=p, T=t, V=v, M=model_mach(p, t, v), marks=found,
                        profile=MarchProfile(gas, x_sol, None) if dense else None)
        first = min(hit, key=lambda i: sol.t_events[i][0])
        x0 = sol.t_events[first][0]
        p, t, v = sol.y_events[first][0]
        if names[first] == 'condensed':
            return dict(kind='condensed', x=x0, P=p, T=t, V=v, M=math.nan, marks=found, profile=None)
        if names[first] != 'switch':
            return dict(kind=names[first], x=x0, P=p, T=t, V=v, M=model_mach(p, t, v), marks=found,
                        profile=MarchProfile(gas, x_sol, None) if dense else None)

    # Near the singular point: V is the independent variable, x(V) greatest at the singular point.
    v_events = [lambda u, y: sweep_slopes(gas, g_flux, d, friction, heat, y[1], y[2], u, y[0])[5],
                lambda u, y: model_mach(y[1], y[2], u) - 1, lambda u, y: y[0] - length]
    names = ['singular', 'sonic', 'length']
    if mach is not None:
        v_events.append(lambda u, y: model_mach(y[1], y[2], u) - mach)
        names.append('mach')
    if stop is not None:
        v_events = [lambda u, y, e=e: -1.0 if stop(y[1], y[2]) > 0 else guarded(e, u, y) for e in v_events]
        v_events.append(lambda u, y: stop(y[1], y[2]))
        names.append('condensed')
    for e in v_events:
        e.terminal = True
    sol = solve_ivp(v_rhs, (v, 4 * v + 5000), [x0, p, t], method='DOP853', rtol=SWEEP_RTOL,
                    atol=[1e-12 * max(length, 1.0), 1e-10 * p1, 1e-12 * t1], events=v_events, dense_output=True)
    if sol.status < 0:
        raise RuntimeError('the march in V failed: ' + sol.message)
    find_marks(sol, lambda u: (sol.sol(u)[1], sol.sol(u)[2], u), lambda u: sol.sol(u)[0])
    hit = [i for i in range(len(names)) if len(sol.t_events[i])]
    if not hit:
        raise RuntimeError('the march in V met none of its events')
    first = min(hit, key=lambda i: sol.t_events[i][0])
    u = sol.t_events[first][0]
    x, p, t = sol.y_events[first][0]
    if names[first] == 'condensed' and x <= length:
        return dict(kind='condensed', x=x, P=p, T=t, V=u, M=math.nan, marks=found, profile=None)
    if names[first] in ('singular', 'sonic') and x > length:
        # x passed the length together with the choke in one step: the length lies before it.
        u = brentq(lambda w: sol.sol(w)[0] - length, v, u, xtol=1e-13, rtol=1e-15)
        x, p, t = sol.sol(u)
        first = names.index('length')
    return dict(kind=names[first], x=x, P=p, T=t, V=u, M=model_mach(p, t, u), marks=found,
                profile=MarchProfile(gas, x_sol, sol) if dense else None)


class MarchProfile:
    """The model Mach number along a march (sweep_march with dense): M at x, and the first x past
    a point where M rises to a value, on the dense output of its part in x and its part in V."""

    def __init__(self, gas, x_sol, v_sol):
        self.gas, self.x_sol, self.v_sol = gas, x_sol, v_sol
        grid = []
        if x_sol is not None:
            grid += [(x, self._x_mach(x)) for x in x_sol.t]
        if v_sol is not None:
            grid += [(v_sol.sol(u)[0], self._v_mach(u)) for u in v_sol.t]
        self.grid = grid
        self.x_end = x_sol.t[-1] if x_sol is not None else 0.0

    def _x_mach(self, x):
        p, t, v = self.x_sol.sol(x)
        return v / self.gas.sound(p, t)

    def _v_mach(self, u):
        x, p, t = self.v_sol.sol(u)
        return u / self.gas.sound(p, t)

    def mach_at(self, x):
        if self.v_sol is None or x <= self.x_end:
            return self._x_mach(min(x, self.x_sol.t[-1]))
        us = self.v_sol.t
        u = brentq(lambda w: self.v_sol.sol(w)[0] - x, us[0], us[-1], xtol=1e-14 * us[-1], rtol=1e-14)
        return self._v_mach(u)

    def x_at(self, m, after):
        """The first x beyond after where M rises to m; None when it does not."""
        for (xa, ma), (xb, mb) in zip(self.grid, self.grid[1:]):
            if xb <= after:
                continue
            lo = max(xa, after)
            m_lo = self.mach_at(lo) if lo > xa else ma
            if m_lo < m <= mb:
                return brentq(lambda x: self.mach_at(x) - m, lo, xb, xtol=1e-13 * max(xb, 1.0), rtol=1e-14)
        return None


def solve_monotone(residual, x0, factor, increasing, lo_limit=None, hi_limit=None, xtol=1e-12, tries=80):
    """The root of a monotone residual (rising with x when increasing) near x0: a bracket widened
    geometrically by factor on the side the sign points to, within (lo_limit, hi_limit), then brentq."""
    def below(r):              # the root lies below a point of residual r
        return (r > 0) == increasing

    def lower(x):
        return x / factor if lo_limit is None else max(x / factor, lo_limit + (x - lo_limit) * 1e-3)

    def higher(x):
        return x * factor if hi_limit is None else min(x * factor, hi_limit - (hi_limit - x) * 1e-3)
    a, b = lower(x0), higher(x0)
    ra, rb = residual(a), residual(b)
    for _ in range(tries):
        if ra == 0:
            return a
        if rb == 0:
            return b
        if below(ra):
            b, rb = a, ra
            a = lower(a)
            ra = residual(a)
        elif not below(rb):
            a, ra = b, rb
            b = higher(b)
            rb = residual(b)
        else:
            return brentq(residual, a, b, xtol=xtol * abs(x0), rtol=1e-14)
    raise RuntimeError('no bracket found around %r' % x0)


def solve_value(residual, x0, factor, lo_limit=None, hi_limit=None, xtol=1e-12, tries=80):
    """solve_monotone with the residual's direction read off it beside x0: the exit pressure of a
    pipe falls with its flow where friction rules, and rises with it where cooling raises the
    pressure along the pipe more than friction lowers it (exits above the inlet)."""
    a = x0 * (1 - 1e-4) if lo_limit is None else max(x0 * (1 - 1e-4), lo_limit + (x0 - lo_limit) * 1e-3)
    b = x0 * (1 + 1e-4) if hi_limit is None else min(x0 * (1 + 1e-4), hi_limit - (hi_limit - x0) * 1e-3)
    ra, rb = residual(a), residual(b)
    return solve_monotone(residual, x0, factor, rb >= ra, lo_limit=lo_limit, hi_limit=hi_limit, xtol=xtol,
                          tries=tries)


def farthest_choke(pipe, choke, by_flow, factor=1.01, steps=60):
    """A pipe that two inlet pressures (or two flows) choke at its exit: between them the choke lies
    inside the pipe. The one a search of the value meets first coming from where the pipe passes is
    the answer: the highest inlet pressure, or the lowest flow. From the choke found, the trials on
    the passing side (up in pressure, down in flow, by factor) are scanned for a trial that chokes
    inside again; the farthest root so found is returned."""
    length = pipe.length
    best, x = choke, choke
    chokes_inside = lambda t: pipe.choke_length(t) < length
    for _ in range(steps):
        nxt = x / factor if by_flow else x * factor
        if chokes_inside(nxt):
            # A choking interval beyond: its far end is the next root.
            lo, hi = nxt, nxt
            while chokes_inside(hi):
                lo, hi = hi, (hi / factor if by_flow else hi * factor)
            best = brentq(lambda t: pipe.choke_length(t) - length, min(lo, hi), max(lo, hi), xtol=1e-12 * lo,
                          rtol=1e-14)
            x = hi
        else:
            x = nxt
    return best


class SweepPipe:
    """One case of the sweep in the reference's terms (a row of the case list, below): the gas, the
    pipe, the heat model and the inlet of either unknown, with the march and choke of a trial value
    (the inlet static pressure of the flow given, or the flow from the inlet given)."""

    def __init__(self, row):
        f32 = lambda key: float(numpy.float32(float(row[key])))
        self.row = row
        eos = row['eos']
        self.gas = SweepGas(f32('mw'), f32('cp'), f32('tc'), f32('pc'), f32('omega'), eos,
                            z_value=f32('z') if eos == 'constant Z' else 1.0, mu=(f32('mu0'), f32('mu1')))
        self.d = f32('diameter_in') / 12
        self.area = math.pi / 4 * self.d * self.d
        self.length = f32('length_ft')
        self.p2 = f32('exit_psia') * PSF
        self.t = f32('temperature_F') + F_TO_R
        self.stagnation = row['inlet'] == 'stagnation'
        self.unknown = row['unknown']
        self.heat_kind = row['heat']
        self.isothermal = self.heat_kind == 'isothermal'
        self.friction_kind = 'f' if row['friction_kind'] == 'f' else 'roughness'
        self.friction_value = f32('friction') if self.friction_kind == 'f' else f32('friction') / 12
        if self.unknown == 'pressure drop':
            self.flow = f32('flow_lbm_s')
        else:
            self.p_in = f32('inlet_psia') * PSF
        self.u_scale = 1.0
        self.u_steps = None
        self.entrance = None
        if self.unknown == 'flow' and self.stagnation:
            self.entrance = SweepEntrance(self.gas, self.p_in, self.t, isothermal=self.isothermal)

    def heat(self):
        row = self.row
        if self.heat_kind == 'heat flux':
            return HeatModel('heat flux', q=float(numpy.float32(float(row['heat_value']))))
        if self.heat_kind == 'U-value':
            return HeatModel('U-value', u=self.u_scale * float(numpy.float32(float(row['heat_value']))),
                             ta=float(numpy.float32(float(row['ambient_F']))) + F_TO_R, steps=self.u_steps)
        return HeatModel('adiabatic')

    # The trial value: the inlet static pressure (lbf/ft2) of the flow given, or the flow (lbm/s).
    def flux(self, trial):
        return self.flow / self.area if self.unknown == 'pressure drop' else trial / self.area

    def inlet(self, trial):
        """(P, T, V) of the inlet at the trial value."""
        g = self.flux(trial)
        if self.unknown == 'pressure drop':
            p1 = trial
            if self.isothermal or not self.stagnation:
                return p1, self.t, g / self.gas.rho(p1, self.t)

            def residual(t1):
                v = g / self.gas.rho(p1, t1)
                return t1 * (1 + (self.gas.k(p1, t1) - 1) / 2 * (v / self.gas.sound(p1, t1)) ** 2) - self.t
            # Down from T0 in steps of 2 % to a temperature below the inlet's: a subsonic inlet lies
            # within T0/(1 + (k-1)/2), k at most 3.
            lo = self.t
            while True:
                lo *= 0.98
                try:
                    if residual(lo) < 0:
                        break
                except ModelDomain:
                    raise ValueError('no inlet state at this pressure')
                if lo < 0.5 * self.t:
                    raise ValueError('the flow exceeds what the inlet pressure carries')
            t1 = brentq(residual, lo, lo / 0.98, xtol=1e-13, rtol=1e-15)
            return p1, t1, g / self.gas.rho(p1, t1)
        if self.entrance is not None:
            return self.entrance.inlet(g)
        return self.p_in, self.t, g / self.gas.rho(self.p_in, self.t)

    def friction(self, trial):
        return Friction(self.gas, self.friction_kind, self.friction_value, self.d, self.flux(trial))

    def iso_f(self, trial):
        return self.friction(trial)(self.t)

    def march(self, trial, length=None, mach=None, marks=(), dense=False, stop=None):
        """The march of the trial to the first of the pipe's exit (or length), mach and the choke
        (and stop's event: sweep_march). Isothermal: in P (iso_dx_dp), the choke at the isothermal
        limit, mach a fraction of it."""
        length = self.length if length is None else length
        p1, t1, v1 = self.inlet(trial)
        g = self.flux(trial)
        if not self.isothermal:
            # The three-parameter form's gas states end where its Z or its expansion with T does
            # 1 psi above the state (vapour_end: its exponent differences the density over +-1 psi): a
            # march that leaves them ends there ('condensed'), as a trial cooled out.
            if stop is None and self.gas.eos == 'three-parameter':
                stop = vapour_end(self.gas)
            return sweep_march(self.gas, g, self.d, self.friction(trial), self.heat(), p1, t1, v1, length, mach,
                               marks, dense, stop)
        f = self.iso_f(trial)
        rho, rho_p, _ = self.gas.rho_derivs(p1, self.t)
        if g * g * rho_p >= GC * rho * rho:
            raise ValueError('the inlet is at or past the isothermal limit')
        p_star = iso_limit_pressure(self.gas, self.t, g, 1e-4 * p1, p1)
        length_to = lambda p: quad(lambda q: -iso_dx_dp(self.gas, self.t, g, self.d, f, q), p, p1, epsabs=1e-13,
                                   epsrel=1e-13, limit=400)[0]
        ends = [('choke', p_star)]
        if mach is not None:
            ends.append(('mach', iso_exit_pressure(self.gas, self.t, g, mach, 'limit', p_star, p1)))
        kind, p = max(ends, key=lambda e: e[1])
        x = length_to(p)
        if x > length:
            kind, x = 'length', length
            p = brentq(lambda q: length_to(q) - length, p, p1, xtol=1e-12 * p1, rtol=1e-15)
        v = g / self.gas.rho(p, self.t)
        return dict(kind=kind, x=x, P=p, T=self.t, V=v, M=v / self.gas.sound(p, self.t), marks={})

    def choked_at(self, r):
        return r['kind'] in ('choke', 'sonic', 'singular')

    def share(self, r, choke_mach):
        """The exit's share of the choke: V over the isothermal limit, or M over the choke's Mach number
        (1, or the singular point's where that comes first)."""
        if self.isothermal:
            rho, rho_p, _ = self.gas.rho_derivs(r['P'], self.t)
            return r['V'] / math.sqrt(GC / rho_p)
        return r['M'] / choke_mach

    def choke_length(self, trial):
        """Where the trial's march chokes (0: the inlet itself; 2 L: not within 2 L)."""
        try:
            r = self.march(trial, length=2 * self.length)
        except ValueError:
            return 0.0
        return r['x'] if self.choked_at(r) else 2 * self.length

    def exit_pressure(self, trial):
        """The exit static pressure of the trial, 0 when it chokes first."""
        try:
            r = self.march(trial)
        except ValueError:
            return 0.0
        return r['P'] if r['kind'] == 'length' else 0.0

    def highest_trial(self):
        """The largest flow, or the smallest inlet pressure, short of an inlet at its own choke."""
        if self.unknown == 'flow':
            if self.entrance is not None:
                hi = self.entrance.g_max * (1 - 1e-9)
            else:
                rho = self.gas.rho(self.p_in, self.t)
                hi = rho * self.gas.sound(self.p_in, self.t) * (1 - 1e-9)
            hi *= self.area

            def past(trial):
                p, t, v = self.inlet(trial)
                if self.isothermal:
                    rho, rho_p, _ = self.gas.rho_derivs(p, self.t)
                    return self.flux(trial) ** 2 * rho_p - GC * rho * rho
                return sweep_slopes(self.gas, self.flux(trial), self.d, self.friction(trial), self.heat(),
                                    p, t, v)[5]
            if past(hi) >= 0:
                hi = brentq(past, 1e-3 * hi, hi, xtol=1e-12 * hi, rtol=1e-15) * (1 - 1e-9)
            return hi
        return None


def mach_march_rise(m, increment):
    """The Mach-number rise of a full step of the solver's Mach-number march from m (MachNumberStep):
    the increment where it is at most a tenth of m, else m/20 up to ten increments."""
    if increment <= 0.1 * m:
        return increment
    rest = 10 * increment - m
    return rest + increment if rest < m / 100 else min(m / 20, rest)


def mach_march_plan(pipe, profile, m1, increment):
    """The steps of the solver's Mach-number march over the pipe along the march's profile: (start,
    end, kind) in x. A step of the increment where it is at most a tenth of the Mach number ('mach',
    the last one ending at the exit); where it is coarser, a Mach step of the rise above or a
    length-march segment of L/20 (1 - M/(10 increment))^-1 (the rest, when shorter; 'length'),
    whichever is the shorter."""
    length = pipe.length
    plan, x, m = [], 0.0, m1
    while x < length * (1 - 1e-12):
        rest = length - x
        x2 = profile.x_at(m + mach_march_rise(m, increment), x)
        if increment <= 0.1 * m:
            if x2 is None or x2 >= length:
                plan.append((x, length, 'mach'))
                return plan
            plan.append((x, x2, 'mach'))
            x, m = x2, m + mach_march_rise(m, increment)
            continue
        cap = min(rest, length / 20 / (1 - m / (10 * increment)))
        if x2 is not None and x2 - x <= cap and x2 < length:
            plan.append((x, x2, 'mach'))
            x, m = x2, m + mach_march_rise(m, increment)
        else:
            plan.append((x, x + cap, 'length'))
            x = length if cap == rest else x + cap
            m = profile.mach_at(x)
    return plan


def sweep_mach_heat_share(pipe, value, choked, m1, end_mach, increment=0.01):
    """The U-value step's effect on the value (relative) on the Mach-number march's own steps
    (mach_march_plan from the inlet Mach number m1 of the value), the last ending at the pipe's
    exit. A Mach step's length comes out of its
    Mach numbers, and its end stagnation temperature out of the mean of the losses from the start
    and from the end, solved with the step (its passes run to the step's own tolerance):
    T02 - Ta = (T01 - Ta)(1 + E)/(3 - E), E = exp(-nu), where the law gives (T01 - Ta) E. So the
    law with U' = U (-ln((1 + E)/(3 - E))/nu) over each step marches as the steps do. A length-march
    segment takes two passes, the first from the start's loss alone: U' = U (-ln((1 + E^2)/2)/nu).
    Over a long step (nu of order 1) the loss falls well short of the law's, more than the 1/n of
    equal segments says. The steps move with the flow they carry: planned again with the stepped
    law until the value changes by less than 2e-4 (at most four times)."""
    global SWEEP_RTOL
    by_flow = pipe.unknown == 'flow'
    trial = value  # the trial value: the flow or the inlet static pressure, lbf/ft2
    # A share of the value, wanted to some 1e-5: the marches to 1e-9 do.
    kept_rtol, SWEEP_RTOL = SWEEP_RTOL, 1e-9
    try:
        previous = None
        shifted = trial
        for _ in range(4):
            # The steps of the last pass's law (the exact law at first).
            r = pipe.march(shifted, length=(1.5 if choked else 1.0) * pipe.length, dense=True)
            plan = mach_march_plan(pipe, r['profile'], m1, increment)
            xs = [a for a, _, _ in plan] + [plan[-1][1]]
            flow = shifted if by_flow else pipe.flow
            u = float(numpy.float32(float(pipe.row['heat_value'])))
            scales = []
            for a, b, kind in plan:
                nu = u * math.pi * pipe.d * (b - a) / (3600 * flow * pipe.gas.cp(0))
                e = math.exp(-nu)
                law = (1 + e) / (3 - e) if kind == 'mach' else (1 + e * e) / 2
                scales.append(-math.log(law) / nu if nu > 0 else 1.0)
            pipe.u_steps = (xs, scales)
            if choked:
                shifted = solve_monotone(lambda m: pipe.choke_length(m) - pipe.length, shifted, 1.01, not by_flow,
                                         lo_limit=0.0, hi_limit=pipe.highest_trial() if by_flow else None, xtol=1e-9)
            elif by_flow:
                shifted = solve_value(lambda m: pipe.p2 - pipe.exit_pressure(m), shifted, 1.01, lo_limit=0.0, xtol=1e-9)
            else:
                shifted = solve_value(lambda p: pipe.exit_pressure(p) - pipe.p2, shifted, 1.01, lo_limit=0.0, xtol=1e-9)
            share = shifted / trial - 1
            if previous is not None and abs(share - previous) < 2e-4:
                break
            previous = share
    finally:
        pipe.u_steps = None
        SWEEP_RTOL = kept_rtol
    return share


def sweep_reference(row, pipe=None):
    """The reference of one case: choked or not, the value the solver must report (inlet static
    pressure, psia, or flow, lbm/s), the choke's value, the exit state, the inlet Mach number, the
    U-value step's share (below) and the Mach-number march's effective step count. pipe: the
    case's pipe where it is not a gas of the model (steam_pipe_march.SteamPipe)."""
    pipe = pipe or SweepPipe(row)
    if row.get('region') == 'exit above inlet' or (row['unknown'] == 'flow' and row['heat'] in ('U-value', 'heat flux')
                                                   and float(row['exit_psia']) > float(row['inlet_psia']) > 0):
        return rising_reference(row, pipe)
    by_flow = pipe.unknown == 'flow'
    hint = float(row['hint'])
    out = {}
    # The choke at the pipe's exit: the trial whose choke lies at x = L exactly. Its length falls
    # with the flow and rises with the inlet pressure.
    # A pipe that loses little of its pressure chokes only at a trial far from its own: the bracket is
    # widened by halves and doublings where steps of 5 % do not find it.
    def search(factor, tries):
        if by_flow:
            hi = pipe.highest_trial()
            return solve_monotone(lambda m: pipe.choke_length(m) - pipe.length, min(hint, hi * 0.999), factor, False,
                                  lo_limit=0.0, hi_limit=hi, tries=tries)
        return solve_monotone(lambda p: pipe.choke_length(p) - pipe.length, hint * PSF, factor, True, lo_limit=0.0,
                              tries=tries)
    steam = not isinstance(pipe, SweepPipe)
    if steam and row.get('region') in ('at the saturation line', 'lines near saturation'):
        # Steam this near its saturation line (sweep_regions.py) condenses before it chokes (its
        # draws end at length, short of a choke): the answer is sought within the trials its inlet
        # takes, the flow its inlet passes or an inlet above the exit, from the design's in steps
        # of 2e-4 (a trial 0.5 % up can lie past the line at the inlet). So is a line's of 'lines
        # near saturation', whose exit the design flow's march reaches.
        choke = None
    else:
        try:
            choke = search(1.05, 80)
        except RuntimeError:
            choke = search(2.0, 200)
    if row.get('region') == 'two chokes':
        choke = farthest_choke(pipe, choke, by_flow)
    try:
        at_choke = pipe.march(choke, length=1.5 * pipe.length) if choke is not None else dict(kind='phase')
    except RuntimeError:
        if not steam:
            raise
        at_choke = dict(kind='range')
    if steam and not pipe.choked_at(at_choke):
        # The steam library's water condenses (or flashes) before it chokes, or its choke lies below
        # IF-97's lowest pressure (0.0886 psia), where the march of a trial beyond this one ends
        # (choke_length takes it for a choke at the inlet): no sonic state there (choke_psia 0).
        at_choke = dict(at_choke, P=0.0, M=1.0)
    elif not pipe.choked_at(at_choke):
        raise RuntimeError('the choke trial does not choke')
    out.update(choke_value=0.0 if choke is None else choke if by_flow else choke / PSF, choke_psia=at_choke['P'] / PSF,
               choke_mach=at_choke['M'])
    exit_trial, exit_state = None, None
    out.update(exit_share=1.0)
    if pipe.p2 < at_choke['P']:
        choked = True
    else:
        residual = (lambda m: pipe.p2 - pipe.exit_pressure(m)) if by_flow else \
            (lambda p: pipe.exit_pressure(p) - pipe.p2)
        if choke is None:
            exit_trial = (solve_value(residual, hint, 1.0002, lo_limit=0.0, hi_limit=pipe.highest_trial(), tries=200)
                          if by_flow else solve_value(residual, hint * PSF, 1.0002, lo_limit=pipe.p2, tries=200))
        elif by_flow:
            exit_trial = solve_value(residual, min(hint, choke * (1 - 1e-7)), 1.05, lo_limit=0.0, hi_limit=choke)
        else:
            exit_trial = solve_value(residual, max(hint * PSF, choke * (1 + 1e-7)), 1.05, lo_limit=choke)
        exit_state = pipe.march(exit_trial)
        choke_mach = at_choke['M']
        share = pipe.share(exit_state, choke_mach)
        # The solver's threshold: Mach 0.995, or the choke's own Mach number where it is lower; for
        # an isothermal pipe 0.995 of the limit.
        threshold = 0.995 if pipe.isothermal else min(0.995, choke_mach) / choke_mach
        choked = share >= threshold
        out.update(exit_share=share)
    value = choke if choked else exit_trial
    inlet = pipe.inlet(value)
    out.update(choked=int(choked), value=value if by_flow else value / PSF,
               inlet_mach=inlet[2] / pipe.gas.sound(inlet[0], inlet[1]), inlet_psia=inlet[0] / PSF,
               flow_share=(exit_trial / choke) if (by_flow and exit_trial is not None and choke is not None) else 1.0)
    # The U-value step of the marches loses cp (T0 - Ta)(1 - E)(1 + E)/2 over a segment, E = exp(-nu),
    # nu = U pi D dx/(3600 m cp), where the law loses cp (T0 - Ta)(1 - E): the law with
    # U' = U (-ln((1 + E^2)/2)/nu) marches as the step does. heat_share: the reference's relative
    # change with U' of 20 segments, an error that falls as 1/n (the length march's two passes of a
    # segment, the first from the start's loss alone); mach_heat_share: the same of the Mach-number
    # march's own steps (sweep_mach_heat_share, at the case's increment).
    out.update(heat_share=0.0, mach_heat_share=0.0)
    if pipe.heat_kind == 'U-value':
        flow = value if by_flow else pipe.flow
        u = float(numpy.float32(float(row['heat_value'])))
        cp0 = float(row['cp']) if steam else pipe.gas.cp(0)  # (the steam library's water: its inlet's)
        nu = u * math.pi * pipe.d * (pipe.length / 20) / (3600 * flow * cp0)
        pipe.u_scale = -math.log((1 + math.exp(-2 * nu)) / 2) / nu
        if choke is None:
            shifted = (solve_value(lambda m: pipe.p2 - pipe.exit_pressure(m), exit_trial, 1.0002, lo_limit=0.0,
                                   hi_limit=pipe.highest_trial(), tries=200) if by_flow
                       else solve_value(lambda p: pipe.exit_pressure(p) - pipe.p2, exit_trial, 1.0002, lo_limit=pipe.p2,
                                        tries=200))
        elif by_flow:
            choke20 = solve_monotone(lambda m: pipe.choke_length(m) - pipe.length, choke, 1.001, False,
                                     lo_limit=0.0, hi_limit=pipe.highest_trial())
            if choked:
                shifted = choke20
            else:
                shifted = solve_value(lambda m: pipe.p2 - pipe.exit_pressure(m), exit_trial, 1.001, lo_limit=0.0,
                                      hi_limit=choke20)
        else:
            choke20 = solve_monotone(lambda p: pipe.choke_length(p) - pipe.length, choke, 1.001, True, lo_limit=0.0)
            shifted = choke20 if choked else solve_value(lambda p: pipe.exit_pressure(p) - pipe.p2, exit_trial,
                                                         1.001, lo_limit=choke20)
        pipe.u_scale = 1.0
        out['heat_share'] = shifted / value - 1
        end = at_choke if choked else exit_state
        if steam:
            # The plan of the Mach-number march's steps follows a gas's profile (the march's dense
            # output): of water the share of 20 equal segments stands for it.
            out['mach_heat_share'] = out['heat_share']
        else:
            out['mach_heat_share'] = sweep_mach_heat_share(pipe, value, choked, out['inlet_mach'], end['M'],
                                                           float(row.get('increment') or 0.01))
    end = at_choke if choked else exit_state
    out.update(end_psia=end['P'] / PSF, end_mach=end['M'], end_T_F=end['T'] - F_TO_R)
    return out


def rising_reference(row, pipe):
    """The reference of a cooled pipe whose pressure rises to its exit (sweep_regions.py, 'exit above
    inlet'): its Mach number falls from its inlet, and no trial near its answer chokes inside it.
    The value that meets the exit, sought from the design's (the hint) in steps of 1 % either way;
    its choke is its inlet's own (the highest flow the inlet passes, or of the flow given the
    lowest inlet pressure, where the search gives it none: choke_psia 0). The U-value step's shares
    as sweep_reference's."""
    by_flow = pipe.unknown == 'flow'
    hint = float(row['hint']) * (1.0 if by_flow else PSF)

    def exit_of(trial):
        try:
            return pipe.exit_pressure(trial)
        except RuntimeError:                    # the march near its inlet's choke
            return 0.0
    residual = (lambda m: pipe.p2 - exit_of(m)) if by_flow else (lambda p: exit_of(p) - pipe.p2)
    hi = pipe.highest_trial() if by_flow else None
    value = solve_value(residual, hint, 1.01, lo_limit=0.0, hi_limit=hi)
    end = pipe.march(value)
    if end['kind'] != 'length':
        raise RuntimeError('the reference march of the answer does not reach the exit')
    # A bracket across the least flow that stays a gas (the trials below it cooled out, their exit
    # taken as 0) closes on that flow, not on the exit.
    if abs(end['P'] / pipe.p2 - 1) > 1e-7:
        raise RuntimeError('the search closed at %.7g psia, not on the exit' % (end['P'] / PSF))
    inlet = pipe.inlet(value)
    if not end['P'] > inlet[0]:
        raise RuntimeError('the exit lies below the inlet')
    out = dict(choked=0, value=value if by_flow else value / PSF, choke_value=(hi if by_flow else 0.0),
               choke_psia=0.0, choke_mach=1.0, flow_share=(value / hi) if by_flow else 1.0, exit_share=end['M'],
               inlet_mach=inlet[2] / pipe.gas.sound(inlet[0], inlet[1]), inlet_psia=inlet[0] / PSF,
               heat_share=0.0, mach_heat_share=0.0, end_psia=end['P'] / PSF, end_mach=end['M'],
               end_T_F=end['T'] - F_TO_R)
    if pipe.heat_kind == 'U-value':
        flow = value if by_flow else pipe.flow
        u = float(numpy.float32(float(row['heat_value'])))
        nu = u * math.pi * pipe.d * (pipe.length / 20) / (3600 * flow * pipe.gas.cp(0))
        pipe.u_scale = -math.log((1 + math.exp(-2 * nu)) / 2) / nu
        shifted = solve_value(residual, value, 1.01, lo_limit=0.0, hi_limit=hi, tries=300)
        pipe.u_scale = 1.0
        out['heat_share'] = shifted / value - 1
        # The Mach-number march takes length segments where the Mach number falls, which the plan of
        # its steps (mach_march_plan) does not follow: where that plan's law finds no value, the
        # share of 20 equal segments stands for it.
        try:
            out['mach_heat_share'] = sweep_mach_heat_share(pipe, value, False, out['inlet_mach'], end['M'],
                                                           float(row.get('increment') or 0.01))
        except RuntimeError:
            pipe.u_steps = None
            out['mach_heat_share'] = out['heat_share']
    return out


def sweep_march_checks():
    """The sweep's march against closed forms and the V march above: Fanno (Shapiro eqs. 6.11 and
    6.13) with the ideal gas of the test table, its choke length f L*/D; the singular point of a
    constant Z at M*^2 = 1/(gamma - (gamma-1) Z); the isothermal closed form (Shapiro eq. 7.5);
    heated and cooled real-gas pipes against `march` (in V) and the energy balance; the friction
    correlation's own equation. Each check prints its relative difference; the run stops when one
    is beyond 1e-9. The closed forms take gc J as 32.17404 x 778.169262 (J = 1/0.00128506746): the
    solver's kinetic-energy constant 25036.849038259825 lies 3e-9 above it, a difference the laws of
    a perfect gas do not absorb, so the closed-form checks run with the consistent product."""
    global GCJ
    worst = []
    solver_gcj, GCJ = GCJ, GC * J

    def check(what, value, expected, tolerance=1e-9):
        error = abs(value / expected - 1)
        worst.append(error)
        say('check %-62s %.12g vs %.12g (%.1e)' % (what, value, expected, error))
        if error > tolerance:
            raise SystemExit('check failed: ' + what)

    gas = SweepGas(28.9644, 0.2399665, 238.5, 547.0, 0.035, 'ideal')
    k = 0.2399665 / (0.2399665 - gas.r)
    fld = lambda m: (1 - m * m) / (k * m * m) + (k + 1) / (2 * k) * math.log((k + 1) * m * m / (2 + (k - 1) * m * m))
    ratio = lambda m: 1 / m * math.sqrt((k + 1) / (2 + (k - 1) * m * m))
    d, f = 1 / 12, 0.02
    friction, adiabatic = Friction(gas, 'f', f, d, 0), HeatModel('adiabatic')
    p1, t1 = 100 * PSF, 530.0
    for m1, length in ((0.2, 50.0), (0.5, 2.0), (0.05, 1000.0)):
        v1 = m1 * gas.sound(p1, t1)
        g = gas.rho(p1, t1) * v1
        r = sweep_march(gas, g, d, friction, adiabatic, p1, t1, v1, length)
        check('Fanno M1 %s, f L/D %.1f: f L/D from the Mach numbers' % (m1, f * length / d),
              fld(m1) - fld(r['M']), f * length / d)
        check('Fanno M1 %s: P2/P1' % m1, r['P'] / p1, ratio(r['M']) / ratio(m1))
        r = sweep_march(gas, g, d, friction, adiabatic, p1, t1, v1, 1e6)
        check('Fanno M1 %s: choke length f L*/D (%s)' % (m1, r['kind']), f * r['x'] / d, fld(m1))
    for z_value in (0.8, 0.95):
        real = SweepGas(28.9644, 0.2399665, 238.5, 547.0, 0.035, 'constant Z', z_value=z_value)
        v1 = 0.3 * real.sound(p1, t1)
        r = sweep_march(real, real.rho(p1, t1) * v1, d, friction, adiabatic, p1, t1, v1, 1e6)
        check('constant Z %s: singular point Mach (%s)' % (z_value, r['kind']), r['M'],
              math.sqrt(1 / (k - (k - 1) * z_value)))
    # Isothermal, ideal, Shapiro eq. 7.5 (reference_values.isothermal_inlet, the same gas).
    cold, flow, p2 = F_TO_R - 100, 11.0, 500.0
    g = flow / (math.pi / 4 * d * d)
    check('isothermal 11 lbm/s to 500 psia, 1 in x 20 ft: inlet pressure',
          iso_inlet(gas, cold, g, d, f, p2 * PSF, 20.0) / PSF, isothermal_inlet(flow, p2, d, 20.0, f, cold))
    GCJ = solver_gcj
    # Heated and cooled real gases: the march in x against the march in V, and the energy balance.
    rk = SweepGas(28.9644, 0.2399665, 238.5, 547.0, 0.035, 'Redlich-Kwong')
    p1, t1 = 600 * PSF, F_TO_R - 100
    for heat in (HeatModel('heat flux', q=10.0), HeatModel('U-value', u=40.0, ta=F_TO_R + 70),
                 HeatModel('adiabatic')):
        v1 = 0.35 * rk.sound(p1, t1)
        g = rk.rho(p1, t1) * v1
        x_march = sweep_march(rk, g, d, Friction(rk, 'f', f, d, g), heat, p1, t1, v1, 10.0)
        v_march = march(rk, g, d, f, heat, p1, t1, v1, length=10.0)
        if x_march['kind'] != 'length' or v_march['kind'] != 'length':
            raise SystemExit('check failed: the heated pipe chokes')
        check('Redlich-Kwong %s: exit pressure, x march vs V march' % heat.kind, x_march['P'], v_march['P'])
        check('Redlich-Kwong %s: exit temperature, x march vs V march' % heat.kind, x_march['T'], v_march['T'])
    for q in (-8.0, -0.2):           # the first slows the flow down
        heat = HeatModel('heat flux', q=q)
        v1 = 0.1 * rk.sound(p1, t1)
        g = rk.rho(p1, t1) * v1
        r = sweep_march(rk, g, d, Friction(rk, 'f', f, d, g), heat, p1, t1, v1, 30.0)
        h0 = lambda t, v: rk.h(t) + v * v / (2 * GCJ)
        check('Redlich-Kwong cooled by %s Btu/s-ft2: energy balance (exit M %.3f)' % (q, r['M']),
              h0(r['T'], r['V']) - h0(t1, v1), q * math.pi * d * 30.0 / (g * math.pi / 4 * d * d), 1e-8)
    for re, relative in ((1e5, 0.0), (3e6, 1e-4), (4e4, 0.01)):
        f_c = correlation_friction(re, relative)
        check('friction correlation at Re %g, e/D %g: its own equation' % (re, relative),
              1 / math.sqrt(f_c), 1.14 - 2 * math.log10(relative + 9.35 / (re * math.sqrt(f_c))), 1e-13)
    say('sweep march checks: largest relative difference %.1e' % max(worst))


SWEEP_CASE_COLUMNS = ('id', 'group', 'gas', 'mw', 'cp', 'tc', 'pc', 'omega', 'mu0', 'mu1', 'eos', 'z', 'heat',
                      'heat_value', 'ambient_F', 'unknown', 'inlet', 'density', 'friction', 'friction_kind',
                      'exit_class', 'flow_lbm_s', 'inlet_psia', 'temperature_F', 'diameter_in', 'length_ft',
                      'exit_psia', 'increment', 'hint', 'region')
SWEEP_REFERENCE_COLUMNS = ('choked', 'value', 'choke_value', 'flow_share', 'exit_share', 'end_psia', 'end_mach',
                           'end_T_F', 'choke_psia', 'choke_mach', 'inlet_mach', 'inlet_psia_ref', 'heat_share',
                           'mach_heat_share')


def no_answer_reference(row):
    """A pipe that no inlet pressure passes (sweep_cases.py's 'cooled out'): a given flow whose heat
    flux takes out more than the largest stagnation enthalpy above absolute zero that its inlet
    holds at any inlet pressure (an enthalpy of T alone): from a static inlet of the typed
    temperature, subsonic, cp T + k Z R T/2 with k at most 3 and Z at most 1.5 (bounds of the
    model's exponent and of the sweep's gases); from a stagnation inlet, the greatest of
    h(T) + V^2/(2 gc J) - h(0) over the inlets T (1 + (k-1)/2 M^2) = T0 at static pressures from
    the exit's to 20 times it and 5 Pc, Mach numbers up to 1 (cp T0 for an ideal gas), and 1 %
    beside it. The march of the typed flow from any inlet pressure
    leaves the gas before the exit. value: the heat taken out over the pipe, of that enthalpy."""
    pipe = SweepPipe(row)
    if pipe.unknown != 'pressure drop' or pipe.heat_kind != 'heat flux':
        raise ValueError('a pipe of no answer has its flow given and a heat flux')
    taken = -pipe.heat().q * math.pi * pipe.d * pipe.length / pipe.flow
    gas = pipe.gas
    if pipe.stagnation:
        held = 0.0
        for p in numpy.geomspace(pipe.p2, max(20 * pipe.p2, 5 * gas.pc * PSF), 30):
            for m in numpy.linspace(0.02, 1.0, 50):
                try:
                    t = pipe.t
                    for _ in range(60):
                        t = pipe.t / (1 + (gas.k(p, t) - 1) / 2 * m * m)
                    v = m * gas.sound(p, t)
                except (ArithmeticError, ValueError):
                    continue
                held = max(held, gas.h(t) + v * v / (2 * GCJ) - gas.h(0.0))
        held *= 1.01
    else:
        held = gas.cp(pipe.t) * pipe.t + 1.5 * 1.5 * gas.r * pipe.t
    if not taken > held:
        raise ValueError('the heat taken out, %r Btu/lbm, is within the gas\'s %r' % (taken, held))
    out = {c: 0.0 for c in SWEEP_REFERENCE_COLUMNS}
    out.update(choked=-1, value=taken / held, inlet_psia=0.0)
    return out


def sweep_row_reference(row):
    try:
        if row['exit_class'] == 'cooled out':
            out = no_answer_reference(row)
        elif row['exit_class'] == 'cannot discharge':
            import sweep_regions
            out = sweep_regions.no_discharge_reference(row)
        elif row['exit_class'] == 'condenses' and row['gas'] != 'steam':
            import sweep_regions
            out = sweep_regions.condensing_gas_reference(row)
        elif row.get('region') == 'heated water that boils':
            import sweep_regions
            out = sweep_regions.boiling_reference(row)
        elif row.get('region') == 'flux-cooled flow':
            import sweep_regions
            out = sweep_regions.flux_cooled_reference(row)
        elif row.get('region') == 'condensing gas':
            import sweep_regions
            out = sweep_regions.near_miss_reference(row)
        elif row.get('region') in ('below data', 'above data', "near data's top"):
            import sweep_regions
            out = sweep_regions.shipped_reference(row)
        elif row['exit_class'] == 'past data':
            import sweep_regions
            out = sweep_regions.past_data_reference(row)
        elif row['exit_class'] == 'exit above back pressure':
            import sweep_regions
            out = sweep_regions.exit_above_back_pressure_reference(row)
        elif row.get('region') == 'lines near saturation':
            import sweep_regions
            out = sweep_regions.line_reference(row)
        elif row['gas'] == 'steam':
            import steam_pipe_march
            out = steam_pipe_march.steam_reference(row)
        else:
            out = sweep_reference(row)
    except (ArithmeticError, RuntimeError, ValueError) as e:
        return row, None, '%s: %s' % (type(e).__name__, e)
    out['inlet_psia_ref'] = out.pop('inlet_psia')
    return row, out, None


def write_sweep_references(case_list, out_path, jobs):
    """Reads the case list (sweep_cases.py), computes every reference and writes the sweep's CSV:
    the case columns, then the reference columns (SWEEP_REFERENCE_COLUMNS)."""
    import csv
    import multiprocessing
    sweep_march_checks()
    with open(case_list) as f:
        lines = [line for line in f if not line.startswith('#')]
    rows = list(csv.DictReader(lines))
    with multiprocessing.Pool(jobs) as pool:
        results = pool.map(sweep_row_reference, rows, chunksize=1)
    failed = [(row['id'], why) for row, out, why in results if out is None]
    for case, why in failed:
        say('no reference for case %s: %s' % (case, why))
    # A drawn case whose reference march leaves the gas model (a state past the end of the vapour
    # branch of its cubic) is left out; a case of the bug reports must have its reference.
    if any(case.startswith('named') for case, _ in failed):
        raise SystemExit('a case of the bug reports without a reference')
    results = [r for r in results if r[1] is not None]
    say('%d drawn cases left out without a reference' % len(failed))
    with open(out_path, 'w') as f:
        f.write('# The compressible solver\'s generated sweep: cases and their references.\n')
        f.write('# Written by compressible/tests/model_gas_march.py --cases from the list of\n')
        f.write('# compressible/tests/sweep_cases.py (see their headers); do not edit by hand.\n')
        f.write(','.join(SWEEP_CASE_COLUMNS + SWEEP_REFERENCE_COLUMNS) + '\n')
        for row, out, _ in results:
            cells = [row.get(c, '') for c in SWEEP_CASE_COLUMNS]
            cells += ['%d' % out['choked']] + ['%.10g' % out[c] for c in SWEEP_REFERENCE_COLUMNS[1:]]
            f.write(','.join(cells) + '\n')
    say('%d references written to %s' % (len(results), out_path))


def sweep_main(argv):
    """--cases LIST --out CSV [--jobs N]: the references of a case list (sweep_cases.py)."""
    import argparse
    parser = argparse.ArgumentParser(description='references of the generated sweep')
    parser.add_argument('--cases', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--jobs', type=int, default=4)
    args = parser.parse_args(argv)
    write_sweep_references(args.cases, args.out, args.jobs)


if __name__ == '__main__':
    import sys
    if len(sys.argv) > 1:
        sweep_main(sys.argv[1:])
        sys.exit(0)
    say('--- the conservation-law march against closed forms and the functions above ---')
    conservation_march_checks()
    say('--- near-sonic table: Real Test Air, 11 lbm/s at -100 F static, 1 in x 20 ft, f 0.02; chokes from'
        ' 1000 psia / -100 F stagnation to 14.696 psia ---')
    near_sonic_table()
    say('--- dense gases near the critical point, adiabatic, 1 in x 50 ft, f 0.02 ---')
    dense_gas_cases()
    say('--- shipped Air, 70 F stagnation, f 0.02, adiabatic ---')
    shipped_air_cases()
    say('--- the chokes through the solver entrance (k relations from the stagnation state) ---')
    solver_entrance_chokes()
