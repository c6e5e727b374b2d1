#!/usr/bin/python3
"""Reference values of the flow-meter sizing engine, derived independently of the C++ code.

Evaluates the sizing equations directly (single-precision steps with numpy.float32 where the
engine keeps a Single), then cross-checks them with python3-fluids (fluids.flow_meter):
  * differential_pressure_meter_solver with the same C and epsilon = 1 must give the same beta,
  * ISO 5167-2 (Reader-Harris/Gallagher) orifice betas lie within 0.2 %,
  * C_long_radius_nozzle (ISO 5167-3 form) sits 0.001 below the ASME constant 0.9975,
  * orifice_expansibility_1989 and nozzle_expansibility equal the expansion factors.
Run by hand: /usr/bin/python3 calculators/tests/flowmeter_reference.py (CI does not run it).
"""
import math

import numpy as np
from fluids import flow_meter as fm

f32 = np.float32
INCH_TO_FT = float(f32(0.08333333))   # single-precision factor of "inches" to feet
FT_TO_INCH = float(f32(1 / f32(0.08333333)))  # and its reverse, 12.000001
LBMHR_TO_LBMS = float(f32(0.00027777778))
CP_TO_LBM_S_FT = float(f32(0.00067197))
GC = 32.17405


def orifice_c(beta, red, d, taps):
    x = beta
    if taps == "corner":
        t4, t3 = 0.0, 0.0
    elif taps == "radius":
        t4, t3 = 0.039 * x**4 / (1 - x**4), 0.01584 * x**3
    else:  # flange
        t4 = (0.09 * d**-1 if d >= 2.3 else 0.039) * x**4 / (1 - x**4)
        t3 = 0.0337 * d**-1 * x**3
    return 0.5959 + 0.0312 * x**2.1 - 0.184 * x**8 + t4 - t3 + 91.71 * x**2.5 * red**-0.75


def nozzle_c(beta, red):
    return 0.9975 - 0.00653 * (10**6 * beta / red) ** 0.5


VENTURI_C = {"machined": 0.995, "rough cast": 0.984, "fabricated": 0.984}


def size_throat(element, config, pipe_id, rho, mu, qm, hw):
    """Throat sizing with corrections off (Fa = Y = 1)."""
    d = float(f32(pipe_id))
    mu = float(f32(mu))
    area = d**2 / 4 * 3.141592654 / 144
    red = qm / area * d / 12 / mu / GC / 3600
    c = {"orifice": 0.59, "nozzle": 0.9}.get(element) or VENTURI_C[config]

    def beta_of(c):
        k = c * 358.9268 * d * d * math.sqrt(rho * hw)
        return (1 + (k / qm) ** 2) ** -0.25

    betas = [beta_of(c)]
    n = 1
    while True:
        n += 1
        if element == "orifice":
            c = orifice_c(betas[-1], red, d, config)
        elif element == "nozzle":
            c = nozzle_c(betas[-1], red)
        betas.append(beta_of(c))
        if abs(betas[-1] - betas[-2]) <= 1e-7:
            return betas[-1], c, red, n - 1, d


def main():
    # The engine table: 6.065 in pipe, water-like liquid, 300,000 lbm/hr at 2 psid.
    pipe_id = 6.065 * INCH_TO_FT * 12
    rho = 62.37
    mu = 1.12 * CP_TO_LBM_S_FT / GC
    qm = 300000 * LBMHR_TO_LBMS * 3600
    hw = 2.0 * 27.73
    cases = [("orifice", "radius"), ("orifice", "corner"), ("orifice", "flange"),
             ("nozzle", None), ("venturi", "machined"), ("venturi", "rough cast")]
    print("pipe ID %.9f in, ReD uses mu %.6e lbf-s/ft2" % (pipe_id, mu))
    results = {}
    for element, config in cases:
        beta, c, red, count, d = size_throat(element, config, pipe_id, rho, mu, qm, hw)
        b6 = round(beta, 6)
        throat = d * b6 * FT_TO_INCH / 12
        results[(element, config)] = (beta, c, red, d)
        print("%-8s %-10s beta %.6f C %.6f ReD %s count %d throat %.6f in"
              % (element, config, beta, c, format(round(red), ","), count, throat))

    # Cross-checks with fluids (SI): same C and epsilon 1 must give the same beta.
    inch, lb, hr, psi = 0.0254, 0.45359237, 3600.0, 6894.757293168
    D = 6.065 * inch
    m = 300000 * lb / hr
    rho_si = 62.37 * lb / 0.3048**3
    mu_si = 1.12e-3
    # 358.9268 lbm/hr per in^2 sqrt(lbm/ft3 in H2O) is the orifice equation with 27.73 in of water
    # per psi, so hw = 2 x 27.73 is a differential of exactly 2 psi.
    P1 = 1e6
    P2 = P1 - 2 * psi
    for (element, config), (beta, c, red, d) in results.items():
        got = fm.differential_pressure_meter_solver(
            D=D, rho=rho_si, mu=mu_si, P1=P1, P2=P2, m=m, meter_type=fm.ISO_5167_ORIFICE,
            taps='D', C_specified=c, epsilon_specified=1.0)
        print("fluids beta with C %.6f: %.6f (ours %.6f, diff %.1e)" % (c, got / D, beta, got / D - beta))
    for taps, name in (("D", "radius"), ("corner", "corner"), ("flange", "flange")):
        got = fm.differential_pressure_meter_solver(
            D=D, rho=rho_si, mu=mu_si, P1=P1, P2=P2, m=m, meter_type=fm.ISO_5167_ORIFICE, taps=taps,
            epsilon_specified=1.0)
        ours = results[("orifice", name)][0]
        print("ISO 5167-2 %-6s beta %.6f (ours %.6f, %.3f %%)" % (name, got / D, ours, 100 * (got / D - ours) / ours))
    beta_n = results[("nozzle", None)][0]
    print("C_long_radius_nozzle at beta %.6f: %.6f" % (beta_n, fm.C_long_radius_nozzle(D, beta_n * D, rho_si, mu_si, m)))

    reverse_solves(pipe_id, rho, mu, qm, hw)
    expansion_factors()
    # The curve from beta 0.731523 and a throat of exactly 4.436687 in, then as the window forms it:
    # the caption 4.436687 read back through the single-precision inch factor (d = 4.4366866 in).
    flow_curve(pipe_id, rho, mu, hw, 0.731523, 4.436687, 10)
    flow_curve(pipe_id, rho, mu, hw, 0.731523, 4.436687 * 12 / FT_TO_INCH, 10)


def reverse_solves(pipe_id, rho, mu, qm_design, hw_design):
    """The radius-tap orifice of the table run backwards from its shown throat, 4.436687 in."""
    d_pipe = float(f32(pipe_id))
    mu = float(f32(mu))
    throat = 4.436687 * INCH_TO_FT * 12
    beta = throat / d_pipe
    area = d_pipe**2 / 4 * 3.141592654 / 144
    # Unknown pressure drop: C once from the design flow's Reynolds number.
    red = qm_design / area * d_pipe / 12 / mu / GC / 3600
    c = orifice_c(beta, red, d_pipe, "radius")
    k = c * 358.9268 * 1.0 * 1.0 * throat**2
    hw = (1 - beta**4) * qm_design**2 / k**2 / rho
    print("pressure drop: hw %.6f in H2O, shown %.4f psid" % (hw, float(f32(hw)) / 27.73))
    # Unknown flow rate: iterate C on the Reynolds number of the flow.
    c, qms = 0.59, []
    while True:
        qm = 1.0 * 1.0 * c * 358.9268 * throat**2 / math.sqrt(1 - beta**4) * math.sqrt(rho * hw_design)
        red = qm / area * d_pipe / 12 / mu / GC / 3600
        qms.append(qm)
        if len(qms) > 1 and abs(qms[-1] - qms[-2]) <= 1e-5 * qms[-1]:
            break
        c = orifice_c(beta, red, d_pipe, "radius")
    print("flow rate: qm %.3f lbm/hr, shown %s, count %d" % (qm, format(round(qm), ","), len(qms) - 1))


def expansion_factors():
    beta, hw, p, kappa = float(f32(0.6)), float(f32(5 * 27.73)), float(f32(50)), float(f32(1.3))
    dp = hw / 27.73
    b4 = beta**4
    x = (0.35 * b4 + 0.41) * hw / 27.73
    y_up = 1 - (x / kappa) / p
    s = math.sqrt(1 + dp / p)
    y_down = s - x / (kappa * p * s)
    print("orifice Y upstream %.6f downstream %.6f" % (y_up, y_down))
    # fluids: P1, P2 in any consistent unit; the Do/D ratio is beta.
    print("  orifice_expansibility_1989 %.6f" % fm.orifice_expansibility_1989(1.0, beta, p, p - dp, kappa))

    def adiabatic(tau):
        t2k = tau ** (2 / kappa)
        f1 = kappa * t2k / (kappa - 1)
        f2 = (1 - b4) / (1 - b4 * t2k)
        f3 = (1 - tau ** ((kappa - 1) / kappa)) / (1 - tau)
        return math.sqrt(f3 * (f2 * f1))
    y_up = adiabatic((p - dp) / p)
    y_down = adiabatic(p / (p + dp)) * math.sqrt(1 + dp / p)
    print("nozzle/venturi Y upstream %.6f downstream %.6f" % (y_up, y_down))
    print("  nozzle_expansibility %.6f" % fm.nozzle_expansibility(1.0, beta, p, p - dp, kappa))
    a_pe, a_p, t = float(f32(9.6e-6)), float(f32(6.2e-6)), float(f32(400))
    q = 2 / (1 - b4)
    print("Fa %.6f" % ((a_pe - a_p * b4) * q * (t - 70) + 1))


def flow_curve(pipe_id, rho, mu, max_dp, beta, d, n):
    """Radius-tap orifice curve from beta and the throat d (in), corrections off."""
    print("flow curve, throat %.9f in" % d)
    d_pipe = float(f32(pipe_id))
    mu = float(f32(mu))
    area = d_pipe**2 / 4 * 3.141592654 / 144
    step = max_dp / n
    hw = 0.0
    for i in range(1, n + 1):
        hw += step
        c = 0.59

        def flow(c):
            qm = 358.9268 * c * 1.0 * 1.0 * d**2 * math.sqrt(rho * hw) / math.sqrt(1 - beta**4)
            return qm, qm * d_pipe / (area * 12 * mu * GC * 3600)
        qm, red = flow(c)
        flows, count = [qm], 0
        while True:
            count += 1
            c = orifice_c(beta, red, d_pipe, "radius")
            qm, red = flow(c)
            flows.append(qm)
            if abs(flows[-1] - flows[-2]) <= 0.001 * flows[-1]:
                break
        b2 = c * beta**2
        loss = hw * (math.sqrt(1 - beta**4) - b2) / (math.sqrt(1 - beta**4) + b2)
        print("curve %2d hw %.2f psid qm %s lbm/hr C %.6f h %.2f psid Itt %d"
              % (i, float(f32(hw)) / 27.73, format(round(qm, 2), ",.2f"), c, float(f32(loss)) / 27.73, count - 1))


if __name__ == "__main__":
    main()
