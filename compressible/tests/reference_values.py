#!/usr/bin/python3
"""Independent reference values of the compressible solver's tests (not run by CI).

Closed forms of one-dimensional flow (A. H. Shapiro, The Dynamics and Thermodynamics of
Compressible Fluid Flow, vol. 1, 1953: ch. 6 adiabatic flow with friction (Fanno), ch. 7
isothermal flow with friction), the Redlich-Kwong and the Pitzer-Abbott compressibility factors,
python3-fluids 1.0.22 (Colebrook, isothermal_gas) and python3-iapws (IF-97 steam). The conservation
laws of the pipe marched for a gas of the solver's property model (the near-sonic table, the dense
gases and the shipped Air) are in model_gas_march.py.

Run:  /usr/bin/python3 compressible/tests/reference_values.py
"""
import math

from scipy.integrate import quad, solve_ivp
from scipy.optimize import brentq, fsolve, minimize_scalar

import fluids
from fluids.friction import Colebrook
from fluids.compressible import isothermal_gas
import iapws

# The test gas: ideal, MW 28.9644, cp 0.2399665 Btu/lbm-R (k = 1.4).
K = 1.4
CP = 0.2399665                              # Btu/lbm-R
R_BTU = 1.9858532979618 / 28.9644          # Btu/lbm-R
J = 778.169262                              # ft-lbf/Btu
GC = 32.17404
R_FT = R_BTU * J                            # ft-lbf/lbm-R
T70 = 529.67                                # deg R

LBM = 0.45359237
FT = 0.3048
PSI = 6894.757293168


def g(m):
    return 1 + (K - 1) / 2 * m * m


def fanno_fld(m):
    """4fL*/D of Fanno flow in Darcy form, f L*/D (Shapiro eq. 6.11)."""
    return (1 - m * m) / (K * m * m) + (K + 1) / (2 * K) * math.log((K + 1) * m * m / (2 + (K - 1) * m * m))


def fanno_p_ratio(m):
    """P/P* of Fanno flow (Shapiro eq. 6.13)."""
    return 1 / m * math.sqrt((K + 1) / (2 + (K - 1) * m * m))


def flow_function(m):
    """m sqrt(T0) / (A P0) with P0 in lbf/ft2 (Shapiro eq. 4.17)."""
    return m * math.sqrt(K * GC / R_FT) * g(m) ** (-(K + 1) / (2 * (K - 1)))


def fanno_exit_static(flow, p_exit, d, length, f, t0=T70):
    """Adiabatic pipe, stagnation temperature t0, exit static pressure p_exit (psia)."""
    area = math.pi / 4 * d * d

    def residual(m):
        t = t0 / g(m)
        return p_exit * 144 / (R_FT * t) * m * math.sqrt(K * GC * R_FT * t) * area - flow

    m_exit = brentq(residual, 1e-9, 1)
    m_in = brentq(lambda m: fanno_fld(m) - fanno_fld(m_exit) - f * length / d, 1e-9, m_exit)
    p_in = p_exit * fanno_p_ratio(m_in) / fanno_p_ratio(m_exit)
    p0 = lambda p, m: p * g(m) ** (K / (K - 1))
    return dict(M1=m_in, M2=m_exit, P1=p_in, P2=p_exit, P01=p0(p_in, m_in), P02=p0(p_exit, m_exit), dP=p_in - p_exit)


def mach_step_inlet_p0(flow, p_exit, d, length, f, increment, t0=T70):
    """Inlet stagnation pressure (psia) of an adiabatic pipe marched in Mach steps, each step's
    length from ln(M2^2/M1^2) = Gf f dx/D with the Fanno coefficient Gf = k Mb^2 (1 + (k-1)/2 Mb^2)/
    (1 - Mb^2) at the step's mean Mach number Mb (Shapiro, table 8.2), the last step ending at the
    exit Mach number that the flow and the exit static pressure give. A step rises by the increment
    where that is at most a fortieth of the Mach number at its start, else by a fortieth of the
    Mach number up to 40 increments (the solver's MachNumberStep)."""
    area = math.pi / 4 * d * d
    m_exit = fanno_exit_static(flow, p_exit, d, length, f, t0)['M2']

    def step(m1, m2):
        mb = (m1 + m2) / 2
        gf = K * mb * mb * g(mb) / (1 - mb * mb)
        return math.log((m2 / m1) ** 2) * d / (f * gf)

    def rise(m):
        if increment <= m / 40:
            return increment
        rest = 40 * increment - m
        return rest + increment if rest < m / 100 else min(m / 40, rest)

    def marched(m):
        x = 0
        while m + rise(m) < m_exit:
            x, m = x + step(m, m + rise(m)), m + rise(m)
        return x + step(m, m_exit)

    m_in = brentq(lambda m: marched(m) - length, 1e-4, m_exit * (1 - 1e-6))
    return flow * math.sqrt(t0) / (area * flow_function(m_in)) / 144


def isothermal_inlet(flow, p_exit, d, length, f, t=T70):
    """Isothermal pipe at static temperature t (Shapiro ch. 7, eq. 7.5 in pressures):
    P1^2 - P2^2 = (m/A)^2 R T (f L/D + 2 ln(P1/P2))."""
    area = math.pi / 4 * d * d
    p2 = p_exit * 144
    rhs = lambda p1: (flow / area) ** 2 * R_FT * t / GC * (f * length / d + 2 * math.log(p1 / p2))
    p1 = brentq(lambda p1: p1 * p1 - p2 * p2 - rhs(p1), p2 * 1.000001, p2 * 10)
    return p1 / 144


def isothermal_exit_mach(flow, p_exit, d, t=T70):
    """Mach number of the flow at static pressure p_exit (psia) and temperature t: V / sqrt(k gc R T)."""
    area = math.pi / 4 * d * d
    rho = p_exit * 144 / (R_FT * t)
    return flow / (area * rho) / math.sqrt(K * GC * R_FT * t)


def isothermal_choke(p_in, d, length, f, t=T70):
    """Isothermal pipe choked at its exit from inlet static p_in (psia) at t (Shapiro ch. 7): the
    limit Mach number 1/sqrt(k), M1 from f L/D = (1 - k M1^2)/(k M1^2) + ln(k M1^2),
    the flow P1 A M1 sqrt(k gc/(R T)) and the exit P* = P1 M1 sqrt(k)."""
    area = math.pi / 4 * d * d
    fld = lambda m: (1 - K * m * m) / (K * m * m) + math.log(K * m * m)
    m_in = brentq(lambda m: fld(m) - f * length / d, 1e-6, 1 / math.sqrt(K) * (1 - 1e-12))
    flow = p_in * 144 * area * m_in * math.sqrt(K * GC / (R_FT * t))
    return dict(flow=flow, M1=m_in, M_limit=1 / math.sqrt(K), P_limit=p_in * m_in * math.sqrt(K),
                V_limit=math.sqrt(GC * R_FT * t))


def isothermal_density_choke(rho, p_in, d, length, f, flow_guess):
    """An isothermal pipe of any gas whose density rho(P) (kg/m3, P in Pa) its equation of state
    gives, choked at its exit from inlet static p_in (psia): the momentum equation
    dP (1 - G^2/(rho^2 (dP/drho)_T)) = -f G^2/(2 rho D) dx integrated in P (Simpson) from the limit,
    where the velocity is sqrt((dP/drho)_T), up to p_in, and the flow whose length to the limit is
    the pipe's. Returns the flow (lbm/s) and the limit P* (psia) and V* (ft/s). d, length in ft."""
    area = math.pi / 4 * (d * FT) ** 2
    p1 = p_in * PSI
    dp_drho = lambda p: 2 * 50.0 / (rho(p + 50.0) - rho(p - 50.0))
    beyond = lambda gflux, p: gflux * gflux - rho(p) ** 2 * dp_drho(p)  # > 0 past the limit

    def choke_length(flow, n=400):
        gflux = flow * LBM / area
        if beyond(gflux, p1) >= 0:
            return 0  # the inlet is at the limit already
        ps = brentq(lambda p: beyond(gflux, p), 0.01 * p1, p1)
        h = (p1 - ps) / n
        total = 0
        for i in range(n + 1):
            p = ps + i * h
            weight = 1 if i in (0, n) else (4 if i % 2 else 2)
            total += weight * -beyond(gflux, p) / dp_drho(p) * 2 * d * FT / (f * gflux * gflux * rho(p))
        return total * h / 3

    flow = brentq(lambda m: choke_length(m) - length * FT, 0.5 * flow_guess, 2 * flow_guess)
    gflux = flow * LBM / area
    ps = brentq(lambda p: beyond(gflux, p), 0.01 * p1, p1)
    return dict(flow=flow, P_limit=ps / PSI, V_limit=gflux / rho(ps) / FT)


def choked_flow(p0, d, length, f, t0=T70):
    """Flow of a pipe choked at its exit from inlet stagnation p0: M1 from f L/D = fL*/D."""
    area = math.pi / 4 * d * d
    m_in = brentq(lambda m: fanno_fld(m) - f * length / d, 1e-6, 0.999999)
    return flow_function(m_in) * area * p0 * 144 / math.sqrt(t0), m_in


def sonic_state(flow, d, t0=T70):
    """The sonic point of a flow of the test gas through diameter d (ft) with stagnation
    temperature t0: T* = 2 T0/(k+1), V* = sqrt(k gc R T*), rho* = m/(A V*), P* = rho* R T* (psia)."""
    area = math.pi / 4 * d * d
    t = 2 * t0 / (K + 1)
    v = math.sqrt(K * GC * R_FT * t)
    rho = flow / (area * v)
    p = rho * R_FT * t / 144
    return dict(T=t, P=p, V=v, rho=rho, P0=p * g(1) ** (K / (K - 1)))


def choked_with_flow(flow, d, length, f, t0=T70):
    """Adiabatic pipe choked at its exit with the flow given: M1 from f L/D = fL*/D, the inlet
    static pressure P1 = P* (P/P*)(M1) (Shapiro eq. 6.13)."""
    m_in = brentq(lambda m: fanno_fld(m) - f * length / d, 1e-6, 0.999999)
    star = sonic_state(flow, d, t0)
    return dict(M1=m_in, P1=star['P'] * fanno_p_ratio(m_in), **star)


def exit_demand(p_in, d, length, f, static_inlet, q=None, t=T70):
    """An adiabatic pipe of the test gas with its flow demanded at the exit, the inlet at p_in (psia)
    and t (deg R), both stagnation or both static: the largest flow that passes (the sonic flow, M1
    from f L/D = fL*/D) and its sonic point; with a volumetric demand q (ft3/s) below what that
    flow's exit carries (A V*), the flow whose exit carries q, M2 from fL*/D(M1) - f L/D (Shapiro
    eqs. 6.11, 4.17; a static inlet's flow rho1 M1 a1 A)."""
    area = math.pi / 4 * d * d

    def state(m_in):
        t0 = t * g(m_in) if static_inlet else t
        flow = (p_in * 144 / (R_FT * t) * m_in * math.sqrt(K * GC * R_FT * t) * area if static_inlet
                else flow_function(m_in) * area * p_in * 144 / math.sqrt(t0))
        rest = fanno_fld(m_in) - f * length / d
        m_out = 1.0 if rest <= 0 else brentq(lambda m: fanno_fld(m) - rest, m_in, 1)
        t_out = t0 / g(m_out)
        v_out = m_out * math.sqrt(K * GC * R_FT * t_out)
        return dict(flow=flow, M1=m_in, M2=m_out, Q=area * v_out, P2=flow / (area * v_out) * R_FT * t_out / 144)
    m_choke = brentq(lambda m: fanno_fld(m) - f * length / d, 1e-6, 0.999999)
    sonic = state(m_choke)
    if q is None or q >= sonic['Q']:
        return dict(choked=True, **sonic)
    m_in = brentq(lambda m: state(m)['Q'] - q, 1e-6, m_choke, xtol=1e-15)
    return dict(choked=False, **state(m_in))


def steam_sonic(flow, p0_psia, t0_f, d):
    """The sonic point of a steam flow (lbm/s) through diameter d (ft) with the stagnation
    enthalpy of (p0, t0), IF-97: h + w^2/2 = h0 and rho w = m/A. Returns P* psia and T* deg R."""
    area = math.pi / 4 * (d * FT) ** 2
    gflux = flow * LBM / area
    h0 = iapws.IAPWS97(P=p0_psia * PSI / 1e6, T=(t0_f + 459.67) / 1.8).h * 1000

    def residual(x):
        st = iapws.IAPWS97(P=x[0] / 1e6, T=x[1])
        return [st.h * 1000 + st.w * st.w / 2 - h0, st.rho * st.w - gflux]
    p, t = fsolve(residual, [0.35 * p0_psia * PSI, (t0_f + 459.67) / 1.8 * 0.85])
    return p / PSI, t * 1.8


def steam_exit_flow(flow, p0_in, t0_in, d, length, f, steps=4000):
    """Adiabatic steam pipe (h0 constant), inlet stagnation state, real-gas momentum equation
    dP = -(G^2 f / (2 rho D)) dx - G^2 d(1/rho), marched in small steps with IF-97 (iapws)."""
    area = math.pi / 4 * d * d * FT * FT
    gflux = flow * LBM / area                     # kg/m2-s
    p0 = p0_in * PSI / 1e6
    t0 = (t0_in + 459.67) / 1.8
    inlet0 = iapws.IAPWS97(P=p0, T=t0)
    h0 = inlet0.h * 1000                          # J/kg
    s0 = inlet0.s

    def state_at(p):
        def res(t):
            st = iapws.IAPWS97(P=p / 1e6, T=t)
            v = gflux / st.rho
            return st.h * 1000 + v * v / 2 - h0
        t = brentq(res, 373.2, t0 + 1)
        return iapws.IAPWS97(P=p / 1e6, T=t)

    # Inlet static state: isentropic from the stagnation state with h + V^2/2 = h0.
    def res_in(p):
        st = iapws.IAPWS97(P=p / 1e6, s=s0)
        v = gflux / st.rho
        return st.h * 1000 + v * v / 2 - h0
    p = brentq(res_in, p0 * 1e6 * 0.8, p0 * 1e6)
    p_in = p
    st = state_at(p)
    dx = length * FT / steps
    for _ in range(steps):
        # Predictor-corrector on dP/dx = -(G^2 f/(2 rho D) ) / (1 - G^2 (d(1/rho)/dP)).
        def slope(p, st):
            dp = 50.0
            v1 = 1 / state_at(p + dp).rho
            v2 = 1 / state_at(p - dp).rho
            dvdp = (v1 - v2) / (2 * dp)
            return -(gflux ** 2 * f / (2 * st.rho * d * FT)) / (1 + gflux ** 2 * dvdp)
        s1 = slope(p, st)
        pm = p + s1 * dx / 2
        s2 = slope(pm, state_at(pm))
        p = p + s2 * dx
        st = state_at(p)
    return (p_in - p) / PSI


def steam_inlet_static(flow, p0_in, t0_in, d):
    """The inlet static pressure (psia) of steam_exit_flow's march: isentropic from the stagnation
    state with h + V^2/2 = h0."""
    area = math.pi / 4 * d * d * FT * FT
    gflux = flow * LBM / area
    inlet0 = iapws.IAPWS97(P=p0_in * PSI / 1e6, T=(t0_in + 459.67) / 1.8)

    def res(p):
        st = iapws.IAPWS97(P=p / 1e6, s=inlet0.s)
        v = gflux / st.rho
        return st.h * 1000 + v * v / 2 - inlet0.h * 1000
    return brentq(res, p0_in * PSI * 0.8, p0_in * PSI) / PSI


def steam_flow_to_exit(p0_in, t0_in, p_exit, d, length, f, lo, hi, steps=100):
    """The flow (lbm/s) of steam_exit_flow's adiabatic march from a stagnation inlet to a static
    exit p_exit (psia), by a root search between the flows lo and hi."""
    def miss(flow):
        return steam_inlet_static(flow, p0_in, t0_in, d) - steam_exit_flow(flow, p0_in, t0_in, d, length, f,
                                                                            steps=steps) - p_exit
    return brentq(miss, lo, hi, xtol=1e-4)


def water_near_critical_cases():
    """Compressed water near its critical point, 4 in x 200 ft, f 0.018, the flow unknown: 42.3608,
    92.5348, 136.845, 168.394 and 186.974 lbm/s (steps=100; 400 steps give the first to 1e-7)."""
    for p0, t0, p_exit, lo, hi in ((3205, 700, 3195, 38, 48), (3198, 700, 3150, 80, 125),
                                   (3205, 700, 3100, 130, 170), (3200, 700, 3040, 150, 185),
                                   (3198, 700, 3000, 170, 200)):
        print('water', p0, 'psia', t0, 'F to', p_exit, 'psia static: flow',
              steam_flow_to_exit(p0, t0, p_exit, 4 / 12, 200, 0.018, lo, hi))


def redlich_kwong_z(tr, pr):
    z = 1.0
    for _ in range(500):
        h = 0.08664 * pr / (tr * z)
        z_new = 1 / (1 - h) - 4.934 / tr ** 1.5 * h / (1 + h)
        if abs(z_new - z) < 1e-14:
            break
        z = z_new
    return z_new


def heat_flux_pipe(flow, p_exit, d, length, f, q, t0_in):
    """Pipe of the test gas with friction and a constant wall heat flux q (Btu/s-ft2, into the
    gas), inlet stagnation temperature t0_in (deg R), exit static pressure p_exit (psia): T0 rises
    linearly by q pi D dx/(m cp) (heated_pipe)."""
    t0_slope = q * math.pi * d / (flow * CP)
    return heated_pipe(flow, p_exit, d, length, f, lambda x: t0_in + t0_slope * x, lambda x: t0_slope)


def ambient_exchange_pipe(flow, p_exit, d, length, f, u, t_ambient, t0_in):
    """Pipe of the test gas with friction exchanging heat with an ambient t_ambient (deg R) through
    an overall coefficient u (Btu/hr-ft2-R) on the stagnation temperature, dT0/dx = -u pi D (T0 -
    Ta)/(m cp): T0(x) = Ta + (T0(0) - Ta) exp(-u pi D x/(m cp)) (heated_pipe)."""
    rate = u / 3600 * math.pi * d / (flow * CP)
    t0 = lambda x: t_ambient + (t0_in - t_ambient) * math.exp(-rate * x)
    return heated_pipe(flow, p_exit, d, length, f, t0, lambda x: -rate * (t0(x) - t_ambient))


def heated_pipe(flow, p_exit, d, length, f, t0, t0_slope):
    """Pipe of the test gas with friction and the stagnation temperature t0(x) (deg R, slope
    t0_slope(x)), exit static pressure p_exit (psia): the Mach number integrated along the pipe
    from Shapiro's influence coefficients (table 8.2),
    dM2/M2 = k M2 (1 + (k-1)/2 M2)/(1 - M2) f dx/D + (1 + k M2)(1 + (k-1)/2 M2)/(1 - M2) dT0/T0;
    the static pressure from the mass flux."""
    area = math.pi / 4 * d * d

    def rhs(x, y):
        m2 = y[0]
        gm = 1 + (K - 1) / 2 * m2
        return [m2 * gm / (1 - m2) * (K * m2 * f / d + (1 + K * m2) * t0_slope(x) / t0(x))]

    def static_p(m, t0_here):
        return flow / (area * m) * math.sqrt(R_FT * t0_here / g(m) / (K * GC)) / 144

    def exit_state(m_in):
        m_out = math.sqrt(solve_ivp(rhs, (0, length), [m_in * m_in], rtol=1e-11, atol=1e-13).y[0][-1])
        return static_p(m_out, t0(length)), m_out

    m_in = brentq(lambda m: exit_state(m)[0] - p_exit, 0.02, 0.9)
    p_in = static_p(m_in, t0(0))
    return dict(M1=m_in, M2=exit_state(m_in)[1], P1=p_in, P01=p_in * g(m_in) ** (K / (K - 1)))


def abbott_z(tr, pr, w):
    b0 = 0.083 - 0.422 / tr ** 1.6
    b1 = 0.139 - 0.172 / tr ** 4.2
    return 1 + (b0 + w * b1) * pr / tr


# A real-gas pipe with the test gas's ideal enthalpy h = cp (T - Tref) and the density of a
# compressibility factor, rho = P / (Z(Tr, Pr) R T) (Tc 238.5 R, Pc 547.0 psia): the conservation
# laws of steady adiabatic flow in a pipe of constant area, written with the velocity V as the
# independent variable. Continuity rho V = G and the energy equation cp T + V^2/(2 gc) = cp T0 give
# the state at each V, so P(V); the momentum equation dP + (G/gc) dV + f G V/(2 gc D) dx = 0 then
# gives the length dx/dV = -(dP/dV + G/gc) 2 gc D / (f G V). The choke point is where dx/dV = 0
# (the model's own sonic condition). The inlet of a stagnation state is reached without friction:
# dP/dV = -rho V / gc from V = 0.
CP_FT = 0.2399665 * J                       # ft-lbf/lbm-R
TC_GAS, PC_GAS = 238.5, 547.0


class RealGasPipe:
    def __init__(self, z_of, t0, d, f):
        self.z_of, self.t0, self.d, self.f = z_of, t0, d, f

    def temperature(self, v):
        return self.t0 - v * v / (2 * GC * CP_FT)

    def density(self, p_psf, t):
        return p_psf / (self.z_of(t / TC_GAS, p_psf / 144 / PC_GAS) * R_FT * t)

    def pressure(self, rho, t):
        ideal = rho * R_FT * t
        z = lambda p: self.z_of(t / TC_GAS, p / 144 / PC_GAS)
        return brentq(lambda p: p - rho * z(p) * R_FT * t, 0.2 * ideal, 5 * ideal, xtol=1e-12, rtol=1e-15)

    def length_slope(self, g_flux, v):
        h = v * 1e-5
        p = lambda u: self.pressure(g_flux / u, self.temperature(u))
        dpdv = (p(v + h) - p(v - h)) / (2 * h)
        return (-dpdv - g_flux / GC) * 2 * GC * self.d / (self.f * g_flux * v)

    def nozzle(self, p0, v_end):
        rhs = lambda v, y: [-self.density(y[0], self.temperature(v)) * v / GC]
        return solve_ivp(rhs, [0, v_end], [p0 * 144], rtol=1e-11, atol=1e-6, max_step=2, dense_output=True).sol

    def inlet(self, p0, g_flux):
        """Inlet velocity and static pressure (psf) of a stagnation state p0 for the flux G."""
        sol = self.nozzle(p0, 2000)
        flux = lambda v: self.density(sol(v)[0], self.temperature(v)) * v
        v_max = minimize_scalar(lambda v: -flux(v), bounds=(100, 1999), method='bounded', options={'xatol': 1e-6}).x
        v1 = brentq(lambda v: flux(v) - g_flux, 1e-3, v_max, xtol=1e-12)
        return v1, sol(v1)[0]

    def choked(self, p0, length):
        """The flow that chokes at the exit of the pipe from p0 (psia): flow (lbm/s), P* (psia)."""
        area = math.pi / 4 * self.d ** 2

        def choke_length(g_flux):
            v1, _ = self.inlet(p0, g_flux)
            hi = v1 * 1.01
            while self.length_slope(g_flux, hi) > 0:
                hi *= 1.01
            v_star = brentq(lambda v: self.length_slope(g_flux, v), hi / 1.01, hi, xtol=1e-9)
            l_star = quad(lambda v: self.length_slope(g_flux, v), v1, v_star, epsabs=1e-10, epsrel=1e-10, limit=200)[0]
            return l_star, v_star

        sol = self.nozzle(p0, 2000)
        g_max = -minimize_scalar(lambda v: -self.density(sol(v)[0], self.temperature(v)) * v, bounds=(100, 1999),
                                 method='bounded', options={'xatol': 1e-6}).fun
        g_flux = brentq(lambda g: choke_length(g)[0] - length, 0.05 * g_max, 0.999 * g_max, xtol=1e-10)
        v1, p1 = self.inlet(p0, g_flux)
        _, v_star = choke_length(g_flux)
        p_star = self.pressure(g_flux / v_star, self.temperature(v_star))
        return dict(flow=g_flux * area, P1=p1 / 144, Pstar=p_star / 144)

    def given_flow(self, flow, p_exit, length):
        """The inlet of the pipe that carries flow (lbm/s) to the exit static pressure p_exit (psia):
        static and stagnation pressures (psia)."""
        g_flux = flow / (math.pi / 4 * self.d ** 2)
        v2 = brentq(lambda v: self.density(p_exit * 144, self.temperature(v)) * v - g_flux, 1, 1000)
        marched = lambda v1: quad(lambda v: self.length_slope(g_flux, v), v1, v2, epsabs=1e-10, epsrel=1e-10,
                                  limit=200)[0]
        v1 = brentq(lambda v: marched(v) - length, 0.5 * v2, 0.99999 * v2)
        p1 = self.pressure(g_flux / v1, self.temperature(v1))
        back = solve_ivp(lambda v, y: [-self.density(y[0], self.temperature(v)) * v / GC], [v1, 0], [p1], rtol=1e-11,
                         atol=1e-6, max_step=2)
        return dict(P1=p1 / 144, P01=back.y[0][-1] / 144)


def real_gas_from_static_inlet(z_of, t1, flow, p_exit, d, length, f, q=0.0):
    """A pipe of the test gas with the compressibility factor z_of(Tr, Pr) (Tc 238.5 R, Pc 547.0 psia)
    and its ideal enthalpy h = cp T, the inlet static temperature t1 (deg R), the flow (lbm/s), the
    exit static pressure p_exit (psia) and a constant wall heat flux q (Btu/s-ft2 into the gas; 0
    adiabatic). The conservation laws marched along the pipe in the velocity V: continuity rho V = G,
    energy cp T + V^2/(2 gc) = h0(x) with h0 rising by q pi D / m per foot, the momentum equation
    dP + (G/gc) dV + f G V/(2 gc D) dx = 0 with P(rho, T) of the compressibility model, so that
    dV/dx = -(f G V/(2 gc D) + P_T dT/dx|V) / (-P_rho G/V^2 + P_T dT/dV|x + G/gc); scipy's solve_ivp
    (rtol 1e-11), the inlet static pressure found by brentq to meet the exit. Neither a Mach number
    nor a stagnation state enters. Returns the inlet static pressure and the exit static
    temperature (deg R)."""
    area = math.pi / 4 * d * d
    g_flux = flow / area
    density = lambda p, t: p / (z_of(t / TC_GAS, p / 144 / PC_GAS) * R_FT * t)

    def pressure(rho, t):
        ideal = rho * R_FT * t
        z = lambda p: z_of(t / TC_GAS, p / 144 / PC_GAS)
        return brentq(lambda p: p - rho * z(p) * R_FT * t, 0.2 * ideal, 5 * ideal, xtol=1e-12, rtol=1e-15)

    h0_slope = q * J * math.pi * d / flow  # ft-lbf/lbm per ft

    def march(p1):
        v1 = g_flux / density(p1 * 144, t1)
        h0_in = CP_FT * t1 + v1 * v1 / (2 * GC)
        temperature = lambda x, v: (h0_in + h0_slope * x - v * v / (2 * GC)) / CP_FT

        def rhs(x, y):
            v = y[0]
            t, rho = temperature(x, v), g_flux / v
            dr, dt = rho * 1e-6, t * 1e-6
            p_rho = (pressure(rho + dr, t) - pressure(rho - dr, t)) / (2 * dr)
            p_t = (pressure(rho, t + dt) - pressure(rho, t - dt)) / (2 * dt)
            t_x, t_v = h0_slope / CP_FT, -v / (GC * CP_FT)
            return [(-f * g_flux * v / (2 * GC * d) - p_t * t_x) / (-p_rho * g_flux / (v * v) + p_t * t_v + g_flux / GC)]

        v2 = solve_ivp(rhs, (0, length), [v1], rtol=1e-11, atol=1e-9).y[0][-1]
        t2 = temperature(length, v2)
        return pressure(g_flux / v2, t2) / 144, t2

    p1 = brentq(lambda p: march(p)[0] - p_exit, p_exit * 1.0001, p_exit * 3, xtol=1e-9)
    return dict(P1=p1, T2=march(p1)[1])


def real_gas_k_change_cases():
    """11 lbm/s of the test gas at -100 F static into 1 in x 20 ft, f 0.02, to 450 psia static,
    adiabatic and heated at 10 Btu/s-ft2: a dense real gas whose k rises some 3 % along the pipe."""
    models = {'ideal': lambda tr, pr: 1.0, 'Redlich-Kwong': redlich_kwong_z,
              'three-parameter w 0.035': lambda tr, pr: abbott_z(tr, pr, 0.035)}
    for name, z_of in models.items():
        for q in (0.0, 10.0):
            r = real_gas_from_static_inlet(z_of, 359.67, 11, 450, 1 / 12, 20, 0.02, q)
            print('k change,', name, 'q', q, 'Btu/s-ft2: P1 psia', r['P1'], 'T2 deg F', r['T2'] - 459.67)


def isothermal_slope_terms(z_of, t, flow, d):
    """Density rho(P) and (dP/drho)_T of the test gas with the compressibility factor z_of(Tr, Pr)
    (Tc 238.5 R, Pc 547.0 psia) at t (deg R), P in lbf/ft2; and the mass flux G (lbm/s-ft2)."""
    rho = lambda p: p / (z_of(t / TC_GAS, p / 144 / PC_GAS) * R_FT * t)
    dp_drho = lambda p: 2e-5 * p / (rho(p * (1 + 1e-5)) - rho(p * (1 - 1e-5)))
    return rho, dp_drho, flow / (math.pi / 4 * d * d)


def isothermal_exit_at(z_of, t, d, flow, fraction):
    """The exit static pressure (psia) of an isothermal pipe at which the velocity G/rho is the
    fraction of the isothermal limit sqrt(gc (dP/drho)_T)."""
    rho, dp_drho, g_flux = isothermal_slope_terms(z_of, t, flow, d)
    return brentq(lambda p: g_flux / rho(p) - fraction * math.sqrt(GC * dp_drho(p)), 200 * 144, 800 * 144,
                  xtol=1e-9) / 144


def isothermal_given_exit(z_of, t, d, f, flow, p_exit, length):
    """An isothermal pipe at t (deg R) carrying flow (lbm/s) to the exit static pressure p_exit
    (psia): the momentum equation of any gas, dP (1 - G^2/(gc rho^2 (dP/drho)_T)) = -f G^2/(2 gc rho D) dx,
    integrated in P from the exit up to the inlet static pressure P1 (psia) whose length is the
    pipe's; the exit's fraction of the isothermal limit, and its Mach number by the model's sonic
    speed sqrt(k Z R T gc) with k = (cp/cv) (rho/P)(dP/drho)_T, which is fraction / sqrt(cp/cv)."""
    rho, dp_drho, g_flux = isothermal_slope_terms(z_of, t, flow, d)
    slope = lambda p: 2 * GC * rho(p) * d / (f * g_flux ** 2) * (1 - g_flux ** 2 / (GC * rho(p) ** 2 * dp_drho(p)))
    p2 = p_exit * 144
    marched = lambda p1: quad(slope, p2, p1, epsabs=1e-12, epsrel=1e-12, limit=200)[0]
    p1 = brentq(lambda p1: marched(p1) - length, p2 * 1.0000001, 1500 * 144, xtol=1e-10)
    fraction = g_flux / rho(p2) / math.sqrt(GC * dp_drho(p2))
    return dict(P1=p1 / 144, fraction=fraction, M2=fraction / math.sqrt(K))


def isothermal_near_limit_cases():
    """The test gas held at -150 F in 20 ft of 1 in pipe, f 0.02, 13.5 lbm/s, under each equation of
    state: exits at 0.95, 0.98, 0.99, 0.993 and 0.994 of the isothermal limit (the last two just
    short of a march's choke threshold, 0.995 of it), at 0.997 (past it) and the limit itself (P*),
    with the inlet static pressure of each, and the Redlich-Kwong exit of 397.6975 psia."""
    cold = 459.67 - 150
    models = {'ideal': lambda tr, pr: 1.0, 'constant Z 0.95': lambda tr, pr: 0.95, 'Redlich-Kwong': redlich_kwong_z,
              'three-parameter w 0.035': lambda tr, pr: abbott_z(tr, pr, 0.035)}
    print('isothermal -150 F, Redlich-Kwong to 397.6975 psia:',
          isothermal_given_exit(redlich_kwong_z, cold, 1 / 12, 0.02, 13.5, 397.6975, 20))
    for name, z_of in models.items():
        print('isothermal -150 F,', name, 'P* psia', isothermal_exit_at(z_of, cold, 1 / 12, 13.5, 1.0))
        for fraction in (0.95, 0.98, 0.99, 0.993, 0.994, 0.997):
            p2 = isothermal_exit_at(z_of, cold, 1 / 12, 13.5, fraction)
            print('  exit at', fraction, 'of the limit:', round(p2, 4), 'psia',
                  isothermal_given_exit(z_of, cold, 1 / 12, 0.02, 13.5, round(p2, 4), 20))


def real_gas_cases():
    """The real-gas pipes of the window trial: 1 in x 20 ft, f 0.02."""
    models = {'ideal': lambda tr, pr: 1.0, 'constant Z 0.95': lambda tr, pr: 0.95, 'Redlich-Kwong': redlich_kwong_z,
              'three-parameter w 0.035': lambda tr, pr: abbott_z(tr, pr, 0.035)}
    for name, z_of in models.items():
        print(name, 'choked from 300 psia / 100 F:', RealGasPipe(z_of, 559.67, 1 / 12, 0.02).choked(300, 20))
        cold = RealGasPipe(z_of, 359.67, 1 / 12, 0.02)
        print(name, '7 lbm/s at -100 F to 800 psia:', cold.given_flow(7, 800, 20))
        print(name, 'choked from 1000 psia / -100 F:', cold.choked(1000, 20))


def water_static_inlet_exit(flow, p_in, t_in, d, length, f, steps=100):
    """The exit static pressure (psia) of steam_exit_flow's adiabatic IF-97 march from a static
    inlet state (p_in psia, t_in F): h0 = h(p_in, t_in) + V^2/2."""
    area = math.pi / 4 * d * d * FT * FT
    gflux = flow * LBM / area
    inlet = iapws.IAPWS97(P=p_in * PSI / 1e6, T=(t_in + 459.67) / 1.8)
    h0 = inlet.h * 1000 + (gflux / inlet.rho) ** 2 / 2

    def state_at(p):
        def res(t):
            st = iapws.IAPWS97(P=p / 1e6, T=t)
            return st.h * 1000 + (gflux / st.rho) ** 2 / 2 - h0
        return iapws.IAPWS97(P=p / 1e6, T=brentq(res, 280, 640))

    def slope(p):
        dp = 50.0
        dvdp = (1 / state_at(p + dp).rho - 1 / state_at(p - dp).rho) / (2 * dp)
        return -(gflux ** 2 * f / (2 * state_at(p).rho * d * FT)) / (1 + gflux ** 2 * dvdp)
    p = p_in * PSI
    dx = length * FT / steps
    for _ in range(steps):
        p += slope(p + slope(p) * dx / 2) * dx
    return p / PSI


def compressed_water_cases():
    """Compressed liquid water, 2 in x 100 ft, f 0.015, from 1000 psia (saturated at 544.65 F):
    the flow to a static exit from a static inlet at 300 F (53.0888, 16.7910, 5.30986 lbm/s to
    900, 990, 999 psia), at 530 F (48.1129 and 26.3611 to 900 and 970) and 540 F (26.1751 to 970),
    and from a stagnation inlet at 300 F (50.3654, 15.9294, 5.03737) and at 500 F to 683 psia
    (82.7571, 2.5 psi above its saturation); 50 lbm/s to 900 psia from a
    static inlet of 988.702 psia, or from 998.554 psia stagnation (static 988.702 psia, 299.987 F).
    Superheated steam from 1000 psia, 700 F stagnation to 900 psia: 8.22318 lbm/s (400 steps the
    same to 1e-7). Fast water through 2 in x 10 ft: 747.165 lbm/s of 300 F from 5000 psia to 3000
    psia (Mach 0.115), and 300 lbm/s to 3000 psia from 3317.606 psia static."""
    for t_in, p_exit, lo, hi in ((300, 900, 40, 70), (300, 990, 5, 30), (300, 999, 0.5, 10),
                                 (530, 900, 40, 70), (530, 970, 15, 40), (540, 970, 15, 40)):
        print('water', t_in, 'F static from 1000 psia to', p_exit, 'psia: flow',
              brentq(lambda m: water_static_inlet_exit(m, 1000, t_in, 2 / 12, 100, 0.015) - p_exit, lo, hi,
                     xtol=1e-6))
    for t0, p_exit, lo, hi in ((300, 900, 40, 70), (300, 990, 5, 30), (300, 999, 0.5, 10), (500, 683, 70, 95)):
        print('water', t0, 'F stagnation from 1000 psia to', p_exit, 'psia: flow',
              steam_flow_to_exit(1000, t0, p_exit, 2 / 12, 100, 0.015, lo, hi))
    print('50 lbm/s of 300 F water to 900 psia: static inlet',
          brentq(lambda p: water_static_inlet_exit(50, p, 300, 2 / 12, 100, 0.015) - 900, 950, 1020, xtol=1e-6))
    p0 = brentq(lambda p: steam_inlet_static(50, p, 300, 2 / 12) - steam_exit_flow(50, p, 300, 2 / 12, 100, 0.015,
                                                                                 steps=100) - 900, 950, 1020,
                xtol=1e-6)
    p1 = steam_inlet_static(50, p0, 300, 2 / 12)
    t1 = iapws.IAPWS97(P=p1 * PSI / 1e6, s=iapws.IAPWS97(P=p0 * PSI / 1e6, T=(300 + 459.67) / 1.8).s).T * 1.8 - 459.67
    print('  stagnation inlet', p0, 'psia, static', p1, 'psia at', t1, 'F')
    print('steam 700 F stagnation from 1000 psia to 900 psia: flow',
          steam_flow_to_exit(1000, 700, 900, 2 / 12, 100, 0.015, 7, 9.5))
    print('water 300 F static from 5000 psia to 3000 psia through 10 ft: flow',
          brentq(lambda m: water_static_inlet_exit(m, 5000, 300, 2 / 12, 10, 0.015) - 3000, 600, 900, xtol=1e-6))
    print('300 lbm/s of 300 F water to 3000 psia through 10 ft: static inlet',
          brentq(lambda p: water_static_inlet_exit(300, p, 300, 2 / 12, 10, 0.015) - 3000, 3100, 3600, xtol=1e-6))


if __name__ == '__main__':
    print('fluids', fluids.__version__, 'iapws', iapws.__version__)
    print('case 1 (5 lbm/s, 6 in, 100 ft)', fanno_exit_static(5, 100, 0.5, 100, 0.02))
    print('case 2 (0.8 lbm/s, 1 in, 50 ft)', fanno_exit_static(0.8, 50, 1 / 12, 50, 0.02))
    c2 = fanno_exit_static(0.8, 50, 1 / 12, 50, 0.02)
    t1 = T70 / g(c2['M1'])
    v1 = c2['M1'] * math.sqrt(K * GC * R_FT * t1)
    print('case 2 report: T1 deg F', t1 - 459.67, 'V1 ft/s', v1, 'Q1 ft3/s', v1 * math.pi / 4 / 144,
          'dP0 psid', c2['P01'] - c2['P02'])
    print('case 2 Mach steps: inlet P0 by increment',
          {inc: round(mach_step_inlet_p0(0.8, 50, 1 / 12, 50, 0.02, inc), 3) for inc in (0.1, 0.05, 0.02, 0.01)})
    # Mach 0.0053 at the inlet: 0.01 lbm/s into 1 in x 100,000 ft, f 0.02, 14.7 psia static at the exit.
    print('low inlet Mach number', fanno_exit_static(0.01, 14.7, 1 / 12, 100000, 0.02),
          'Mach steps of 0.01: P01', mach_step_inlet_p0(0.01, 14.7, 1 / 12, 100000, 0.02, 0.01))
    print('case 3 (0.3 lbm/s, K 3)', fanno_exit_static(0.3, 50, 1 / 12, 50, 0.02 + 3 / (50 * 12)))
    p1 = isothermal_inlet(0.5, 50, 2 / 12, 500, 0.015)
    print('isothermal inlet static psia', p1)
    # fluids.isothermal_gas with the inlet density (its rho_avg / P1 is 1 / (R T)), kg/m3.
    rho_si = p1 * 144 / (R_FT * T70) * LBM / FT ** 3
    m_si = isothermal_gas(rho=rho_si, fd=0.015, P1=p1 * PSI, P2=50 * PSI, L=500 * FT, D=2 / 12 * FT)
    print('isothermal_gas flow lbm/s', m_si / LBM)
    # Isothermal at 70 F, 1 in x 100 ft, f 0.02, 20 psia static at the exit: inlet static P1, exit
    # Mach number, and fluids.isothermal_gas's flow back from P1.
    for flow in (0.3, 0.4, 0.45, 0.5, 0.5017):
        p1 = isothermal_inlet(flow, 20, 1 / 12, 100, 0.02)
        rho_si = p1 * 144 / (R_FT * T70) * LBM / FT ** 3
        back = isothermal_gas(rho=rho_si, fd=0.02, P1=p1 * PSI, P2=20 * PSI, L=100 * FT, D=1 / 12 * FT) / LBM
        print('isothermal 1 in x 100 ft to 20 psia: flow', flow, 'P1', p1, 'exit Mach',
              isothermal_exit_mach(flow, 20, 1 / 12), 'isothermal_gas flow', back)
    print('isothermal choke from 100 psia, 1 in x 100 ft, f 0.02', isothermal_choke(100, 1 / 12, 100, 0.02))
    # Isothermal chokes from the gas's own density: the test gas at -100 F from 1000 psia, ideal,
    # Redlich-Kwong and three-parameter Z (Tc 238.5 R, Pc 547 psia, acentric factor 0.035), and steam
    # (IF-97) at 500 F from 150 psia; 1 in x 20 ft.
    cold = 359.67
    for name, z in (('ideal', lambda p: 1.0), ('Redlich-Kwong', lambda p: redlich_kwong_z(cold / 238.5, p / 547.0)),
                    ('three-parameter', lambda p: abbott_z(cold / 238.5, p / 547.0, 0.035))):
        gas = lambda pa, z=z: pa / PSI * 144 / (z(pa / PSI) * R_FT * cold) * LBM / FT ** 3
        choke = isothermal_density_choke(gas, 1000, 1 / 12, 20, 0.02, 11.5)
        print('isothermal choke, -100 F, 1000 psia,', name, choke, 'Z*', z(choke['P_limit']))
    print('  ideal gas closed form', isothermal_choke(1000, 1 / 12, 20, 0.02, cold))
    hot = (500 + 459.67) / 1.8
    steam = lambda pa: iapws.IAPWS97(P=pa / 1e6, T=hot).rho
    choke = isothermal_density_choke(steam, 150, 1 / 12, 20, 0.02, 0.8)
    print('isothermal choke, steam, 500 F, 150 psia', choke, 'V*/w',
          choke['V_limit'] * FT / iapws.IAPWS97(P=choke['P_limit'] * PSI / 1e6, T=hot).w)
    print('choked flow lbm/s, M1', choked_flow(100, 1 / 12, 10, 0.02))
    flow_a, _ = choked_flow(150, 0.75 / 12, 6, 0.022)
    print('choked 150 psia, 0.75 in x 6 ft, f 0.022: flow', flow_a, 'sonic exit', sonic_state(flow_a, 0.75 / 12))
    print('choked 0.5 lbm/s, 1.5 in x 80 ft, f 0.018', choked_with_flow(0.5, 1.5 / 12, 80, 0.018))
    for static_inlet in (False, True):
        for q in (None, 3.0, 4.0):
            print('flow demanded at the exit from 150 psia, 70 F,', 'static' if static_inlet else 'stagnation',
                  'inlet, 0.75 in x 6 ft, f 0.022,', 'mass' if q is None else '%g ft3/s' % q,
                  exit_demand(150, 0.75 / 12, 6, 0.022, static_inlet, q))
    p_star, t_star = steam_sonic(0.57964, 150, 500, 0.75 / 12)
    print('steam sonic exit, 0.57964 lbm/s, 150 psia / 500 F, 0.75 in: P*', p_star, 'P*/m', p_star / 0.57964,
          'T* deg R', t_star)
    print('Redlich-Kwong Z(1.5, 1)', redlich_kwong_z(1.5, 1.0))
    print('Abbott Z(1, 1, 0)', abbott_z(1, 1, 0), 'Z(1.5, 1, 0.1)', abbott_z(1.5, 1, 0.1))
    for q, length in ((-0.15, 100), (0.15, 100), (-0.15, 0.4)):
        print('heat flux', q, 'Btu/s-ft2, 0.36 lbm/s, 300 F, 1 in x', length, 'ft, f 0.02, 30 psia static exit',
              heat_flux_pipe(0.36, 30, 1 / 12, length, 0.02, q, 300 + 459.67))
    # 1 in x 100 ft, f 0.02, 0.5 lbm/s from 70 F stagnation to exits at about Mach 0.85, 0.95 and
    # 0.99: adiabatic (Fanno) and cooled by 0.05 Btu/s-ft2.
    for p_exit in (17.5355, 15.4486, 14.7279):
        print('near-sonic exit', p_exit, 'psia: Fanno', fanno_exit_static(0.5, p_exit, 1 / 12, 100, 0.02),
              'cooled', heat_flux_pipe(0.5, p_exit, 1 / 12, 100, 0.02, -0.05, T70))
    print('case 2 cooled towards -100 F, U 20 Btu/hr-ft2-R',
          ambient_exchange_pipe(0.8, 50, 1 / 12, 50, 0.02, 20, -100 + 459.67, T70))
    print('Colebrook 1e5 smooth', Colebrook(1e5, 0), 'eD 1e-3', Colebrook(1e5, 1e-3))
    print('steam dP static psid', steam_exit_flow(2, 150, 500, 4 / 12, 200, 0.018, steps=400))
    real_gas_cases()
    real_gas_k_change_cases()
    isothermal_near_limit_cases()
    water_near_critical_cases()
    compressed_water_cases()
