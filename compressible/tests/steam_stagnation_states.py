#!/usr/bin/python3
"""IF-97 isentropic stagnation states of water and steam (python3-iapws), the references of the
along-the-pipe table's stagnation columns in compressible/tests/internal_results_test.cpp and
compressible/ui/tests/cpsu_window_test.cpp.

The stagnation state of a static state (T, P) moving at V has the enthalpy h + V^2/(2 gc J) and the
static state's entropy; it is found here from IF-97's forward equations (T, P) by Newton's method,
not through the backward equations, whose temperature error (some 0.01 K in region 1) is of the
size of a liquid's whole temperature rise.

Run:  /usr/bin/python3 compressible/tests/steam_stagnation_states.py
      /usr/bin/python3 compressible/tests/steam_stagnation_states.py T_F P_psia V_ft_s
      /usr/bin/python3 compressible/tests/steam_stagnation_states.py exit T_F P_psia flow_lbm_s d_in
        (the static state T, P at a pipe's end and the velocity the mass flow has there)
"""
import math
import sys

from scipy.optimize import fsolve
from iapws import IAPWS97

FT = 0.3048
LBM = 0.45359237
PSI_MPA = 6894.757293168e-6
BTU_KJ = 2.326  # kJ/kg per Btu/lbm


def kelvin(f):
    return (f + 459.67) / 1.8


def fahrenheit(k):
    return k * 1.8 - 459.67


def stagnation(t_f, p_psia, v_ft_s):
    """(T0 F, P0 psia, h Btu/lbm, h0 Btu/lbm, rho lbm/ft3) of the static state t_f, p_psia at v_ft_s."""
    st = IAPWS97(T=kelvin(t_f), P=p_psia * PSI_MPA)
    h0 = st.h + (v_ft_s * FT) ** 2 / 2 / 1000  # kJ/kg
    s = st.s

    def residual(x):
        q = IAPWS97(T=x[0], P=x[1])
        return [(q.h - h0) / max(abs(h0), 1), (q.s - s) / max(abs(s), 1e-3)]

    t0, p0 = fsolve(residual, [st.T, st.P], xtol=1e-14)
    rho = st.rho * (FT ** 3) / LBM
    return fahrenheit(t0), p0 / PSI_MPA, st.h / BTU_KJ, h0 / BTU_KJ, rho


def exit_velocity(t_f, p_psia, flow_lbm_s, d_in):
    st = IAPWS97(T=kelvin(t_f), P=p_psia * PSI_MPA)
    rho = st.rho * (FT ** 3) / LBM
    area = math.pi / 4 * (d_in / 12) ** 2
    return flow_lbm_s / (rho * area)


def show(t_f, p_psia, v):
    t0, p0, h, h0, rho = stagnation(t_f, p_psia, v)
    print(f"T {t_f:.4f} F P {p_psia:.6g} psia V {v:.6g} ft/s rho {rho:.7g} lbm/ft3: "
          f"T0 {t0:.5f} F (T0 - T {t0 - t_f:.5f}) P0 {p0:.7g} psia h {h:.6f} h0 {h0:.6f} Btu/lbm")


# The pipes of the table's test, each at its exit: isothermal, so the static temperature there is
# the wall's, the static pressure the exit's given, the velocity the mass flow's at that state.
CASES = [
    # T F, exit psia, lbm/s, d in
    ("liquid water, isothermal", 145.249, 10.2166, 1.66385, 0.305348),
    ("steam, isothermal", 400.0, 100.0, 0.02, 0.5),
]

if __name__ == "__main__":
    if len(sys.argv) == 4:
        show(*map(float, sys.argv[1:]))
    elif len(sys.argv) == 6 and sys.argv[1] == "exit":
        t, p, w, d = map(float, sys.argv[2:])
        show(t, p, exit_velocity(t, p, w, d))
    else:
        for name, t, p, w, d in CASES:
            print(name)
            show(t, p, exit_velocity(t, p, w, d))
