#!/usr/bin/python3
"""Reference values of the forced-convection engine tests, each evaluated from its published
equation with full-precision exponents (run with Debian's /usr/bin/python3; python3-fluids gives
the coil transition number). The C++ tests quote these numbers with their sources; nothing here
calls the engine.

  /usr/bin/python3 heattransfer/tests/forced_convection_references.py
"""
from math import log10, pi, sqrt

import numpy as np
from fluids.friction import helical_transition_Re_Schmidt


def show(name, value):
    print(f"{name:60s} {value:.10g}")


# --- External flow -----------------------------------------------------------------------------
# Laminar flat plate, mean Nusselt number (Pohlhausen; Baehr's form for 0.6 < Pr < 10).
def plate_laminar(re, pr):
    return 0.664 * sqrt(re) * pr ** (1 / 3)


# Turbulent flat plate, mean Nusselt number (Petukhov-type form given by Gnielinski, VDI Heat Atlas;
# Schlichting's boundary-layer result).
def plate_turbulent(re, pr):
    return 0.037 * re ** 0.8 * pr / (1 + 2.443 * re ** -0.1 * (pr ** (2 / 3) - 1))


# Gnielinski's blend of the two (VDI Heat Atlas), for plates, cylinders on l = pi d / 2, spheres.
def blend(re, pr):
    return sqrt(plate_laminar(re, pr) ** 2 + plate_turbulent(re, pr) ** 2)


print("External flow")
show("plate laminar Re 1e5 Pr 0.7", plate_laminar(1e5, 0.7))
show("plate turbulent Re 1e5 Pr 0.7", plate_turbulent(1e5, 0.7))
show("plate blend Re 1e5 Pr 0.7", blend(1e5, 0.7))
show("plate blend Re 1e6 Pr 0.7", blend(1e6, 0.7))
show("plate blend Re 5e4 Pr 7", blend(5e4, 7))
# Kreith, Principles of Heat Transfer, 3rd ed.: mixed laminar-turbulent plate, transition at 5e5.
show("Kreith plate Re 1e6 Pr 0.7", 0.036 * 0.7 ** (1 / 3) * (1e6 ** 0.8 - 23200))
show("Kreith plate Re 1e5 Pr 0.7", 0.036 * 0.7 ** (1 / 3) * (1e5 ** 0.8 - 23200))
# Laminar plate at constant wall heat flux, mean value 0.92 Re^1/2 Pr^1/3 (Hemisphere handbook).
show("plate heat flux Re 1e4 Pr 0.7", 0.92 * sqrt(1e4) * 0.7 ** (1 / 3))
# The program evaluates 1/3 as a single-precision quotient: at Pr 1000 that shows in the 8th digit.
third32 = float(np.float32(1) / np.float32(3))
show("plate heat flux Re 1e4 Pr 1000, 1/3 in single precision", 0.92 * 100 * 1000 ** third32)
show("plate heat flux Re 1e4 Pr 1000, 1/3 in double precision", 0.92 * 100 * 1000 ** (1 / 3))
# Cylinder in cross flow (Gnielinski): Nu_l = 0.3 + blend(Re_l) on the streamed length l = pi d/2.
half_pi = pi / 2
re_l = 1e4 * half_pi
show("cylinder Re_d 1e4 Pr 0.7, Nu on pi d/2", 0.3 + blend(re_l, 0.7))
show("cylinder Re_d 1e4 Pr 0.7, Nu on d", (0.3 + blend(re_l, 0.7)) / half_pi)
# Creeping flow past a cylinder, the same source's low-Re limit 0.75 (Re_l Pr)^1/3.
show("cylinder Stokes Re_d 0.5 Pr 0.7", 0.75 * (0.5 * half_pi * 0.7) ** (1 / 3))
show("cylinder Re_l exactly 1 Pr 0.7 (blend)", 0.3 + blend(1.0, 0.7))
# Sphere (Gnielinski): 2 + blend(Re_d); creeping flow 1.01 (Re Pr)^1/3.
show("sphere Re 1e4 Pr 0.7", 2 + blend(1e4, 0.7))
show("sphere Re 1 Pr 0.7 (blend)", 2 + blend(1.0, 0.7))
show("sphere Stokes Re 0.5 Pr 0.7", 1.01 * (0.5 * 0.7) ** (1 / 3))
# Vliet and Leppert (1961), sphere in water and oils, as given by Gebhart, Heat Transfer, 2nd ed.:
# (1.2 + 0.53 Re^0.54) Pr^0.3 (mu/mu_w)^0.25.
show("Vliet-Leppert Re 1e4 Pr 7 mu/muw 3", (1.2 + 0.53 * 1e4 ** 0.54) * 7 ** 0.3 * 3 ** 0.25)
# Whitaker (AIChE J. 18 (1972) 361), with the 0.67 exponent of the program's form and the
# bulk-over-wall viscosity ratio of the paper.
show("Whitaker sphere Re 1e4 Pr 0.7 ratio 1", 2 + (0.4 * 1e4 ** 0.5 + 0.06 * 1e4 ** 0.67) * 0.7 ** 0.4)
show("Whitaker sphere Re 1e4 Pr 0.7, 2/3 exponent", 2 + (0.4 * 1e4 ** 0.5 + 0.06 * 1e4 ** (2 / 3)) * 0.7 ** 0.4)
show("Whitaker cylinder Re 1e4 Pr 1 mu/muw 3", (0.4 * 1e4 ** 0.5 + 0.06 * 1e4 ** 0.67) * 3 ** 0.25)
show("Whitaker cylinder Re 1e4 Pr 1 mu/muw 3, 2/3", (0.4 * 1e4 ** 0.5 + 0.06 * 1e4 ** (2 / 3)) * 3 ** 0.25)
# Property-ratio corrections of Gnielinski's plate/cylinder/sphere forms (VDI Heat Atlas).
show("C gas Tb 100 F Tw 200 F", ((100 + 459.67) / (200 + 459.67)) ** 0.12)
show("C liquid Pr 7 Prw 4", (7 / 4) ** 0.25)


# --- Internal flow -----------------------------------------------------------------------------
def konakov(re):  # Konakov (1946): f = (1.82 log10 Re - 1.64)^-2
    return (1.82 * log10(re) - 1.64) ** -2


def gnielinski(re, pr, d_over_l):  # Gnielinski (1976) with Hausen's length factor
    f = konakov(re)
    return (f / 8) * (re - 1000) * pr * (1 + d_over_l ** (2 / 3)) / (1 + 12.7 * sqrt(f / 8) * (pr ** (2 / 3) - 1))


def colburn(re, pr):  # Colburn (1933): 0.023 Re^0.8 Pr^1/3
    return 0.023 * re ** 0.8 * pr ** (1 / 3)


def laminar_T(gz):  # Gnielinski/Stephan combination of 3.66 and Leveque's 1.61 Gz^1/3
    return (3.66 ** 3 + 1.61 ** 3 * gz) ** (1 / 3)


print("Internal flow")
show("Dittus-Boelter Re 1e5 Pr 0.7", 0.023 * 1e5 ** 0.8 * 0.7 ** 0.4)
show("Dittus-Boelter Re 1e5 Pr 5", 0.023 * 1e5 ** 0.8 * 5 ** 0.4)
show("Gnielinski Re 1e4 Pr 5 (no length factor)", gnielinski(1e4, 5, 0))
show("Gnielinski Re 1e4 Pr 5 L/D 1000", gnielinski(1e4, 5, 1e-3))
show("Gnielinski Re 1e5 Pr 0.7 L/D 1000", gnielinski(1e5, 0.7, 1e-3))
show("Gnielinski Re 5000 Pr 3 L/D 1000", gnielinski(5000, 3, 1e-3))
show("laminar T Re 5000 Pr 3 L/D 1000", laminar_T(5000 * 3 / 1000))
show("Sieder-Tate 0.023 Re 5e4 Pr 5 mu/muw 2", colburn(5e4, 5) * 2 ** 0.14)
show("Sieder-Tate original 0.027 Re 5e4 Pr 5 mu/muw 2", 0.027 * 5e4 ** 0.8 * 5 ** (1 / 3) * 2 ** 0.14)
show("McAdams short pipe Re 2e4 Pr 3 L/D 20", colburn(2e4, 3) * (1 + (1 / 20) ** 0.7))
show("laminar T Gz 0", laminar_T(0))
show("laminar T Re 1000 Pr 5 L/D 50 (Gz 100)", laminar_T(1000 * 5 / 50))
show("Hausen Gz 100 (orientation)", 3.66 + 0.0668 * 100 / (1 + 0.04 * 100 ** (2 / 3)))
show("laminar T Re 100 Pr 0.7 L/D 1000", laminar_T(100 * 0.7 / 1000))
show("laminar T Re 0.01 Pr 0.7 L/D 1000", laminar_T(0.01 * 0.7 / 1000))
show("Graetz-Leveque heat flux Gz 210", 1.953 * 210 ** (1 / 3))
show("Graetz-Leveque heat flux Gz 10", 1.953 * 10 ** (1 / 3))
show("Graetz-Leveque heat flux Gz 100", 1.953 * 100 ** (1 / 3))
# Short pipe at Gz 0.1, L/D 5 (Re 5, Pr 0.1): the largest of the combined value, the developing
# form 3.66 + 0.19 Gz^0.8/(1 + 0.117 Gz^0.467) (Stephan) and 0.664 Gz^0.5 Pr^-1/6 (Pohlhausen).
a = laminar_T(0.1)
b = 3.66 + 0.19 * 0.1 ** 0.8 / (1 + 0.117 * 0.1 ** 0.467)
c = 0.664 * 0.1 ** 0.5 / 0.1 ** (1 / 6)
show("short pipe Gz 0.1 L/D 5: A", a)
show("short pipe Gz 0.1 L/D 5: B", b)
show("short pipe Gz 0.1 L/D 5: C", c)
show("short pipe Gz 0.1 L/D 10: A", laminar_T(0.1))
# Short pipes, thermally and hydrodynamically developing: the larger of the reference text's terms
# at every Gz. Wall temperature: the combined value, Stephan's form and Pohlhausen's 0.664 Gz^0.5
# Pr^-1/6; heat flux: the long-tube value and Pohlhausen's term.
def short_T(gz, pr):
    return max(laminar_T(gz), 3.66 + 0.19 * gz ** 0.8 / (1 + 0.117 * gz ** 0.467), 0.664 * gz ** 0.5 / pr ** (1 / 6))


def short_q(gz, pr, l_over_d):
    long_tube = 1.953 * gz ** (1 / 3) if gz > 100 or (10 <= gz and l_over_d <= 10) else 4.36
    return max(long_tube, 0.664 * gz ** 0.5 / pr ** (1 / 6))


show("short pipe T Re 2000 Pr 2.5 L/D 5 (Gz 1000): Pohlhausen", short_T(1000, 2.5))
show("short pipe T Re 2000 Pr 2.5 L/D 5: the combined value alone", laminar_T(1000))
show("short pipe T Re 20 Pr 2.5 L/D 5 (Gz 10): Stephan", short_T(10, 2.5))
show("long pipe T Re 2000 Pr 2.5 (Gz 5)", laminar_T(5))
show("short pipe q Re 2000 Pr 0.7 L/D 1.4 (Gz 1000): Pohlhausen", short_q(1000, 0.7, 1.4))
show("short pipe q Re 2000 Pr 0.7 L/D 1.4: 1.953 Gz^1/3 alone", 1.953 * 1000 ** (1 / 3))
show("short pipe q Re 2000 Pr 0.01 L/D 0.4 (Gz 50): Pohlhausen", short_q(50, 0.01, 0.4))
show("short pipe q Re 2000 Pr 0.01 L/D 0.4: 1.953 Gz^1/3 alone", 1.953 * 50 ** (1 / 3))
# Re 2300, Pr 100, liquid mu/muw 2, Prw = Pr: laminar would be A*2^0.14, transition max(A, NuG).
show("Re 2300 Pr 100 long: A", laminar_T(2300 * 100 / 1000))
show("Re 2300 Pr 100 long: NuG", gnielinski(2300, 100, 1e-3))
show("Re 2299.999 Pr 100 long liquid mu/muw 2: A*2^0.14", laminar_T(2299.999 * 100 / 1000) * 2 ** 0.14)
# Re 10000, Pr 0.01, L/D 0.5: the transition rule would keep A, the turbulent branch NuG.
show("Re 1e4 Pr 0.01 L/D 0.5: A", laminar_T(1e4 * 0.01 / 0.5))
show("Re 1e4 Pr 0.01 L/D 0.5: NuG", gnielinski(1e4, 0.01, 2.0))
show("Re 1e4 Pr 0.01 L/D 0.5: heat flux laminar", 1.953 * (1e4 * 0.01 / 0.5) ** (1 / 3))
show("gas heated Tb 100 Tw 200: NuG(1e4,0.7,1000)*t^0.45",
     gnielinski(1e4, 0.7, 1e-3) * ((559.67 / 659.67) ** 0.45))
show("Re 2e6 Pr 5 NuG L/D 1000", gnielinski(2e6, 5, 1e-3))
show("Re 2e6 Pr 5 NuG L/D 1000 * 2^0.11", gnielinski(2e6, 5, 1e-3) * 2 ** 0.11)

# Helical coil: Schmidt (1967) critical number and laminar form; Gnielinski's turbulent form with
# the Mishra-Gupta coil friction factor (VDI Heat Atlas). Wall values equal to bulk.
dD, pr = 0.05, 5.0
rc = 2300 * (1 + 8.6 * dD ** 0.45)
m = 0.5 + 0.2903 * dD ** 0.194


def coil_lam(x):
    return 3.65 + 0.08 * (1 + 0.8 * dD ** 0.9) * x ** m * pr ** (1 / 3)


def coil_turb(x):
    f = 0.3164 / x ** 0.25 + 0.03 * sqrt(dD)
    return (f / 8) * x * pr / (1 + 12.7 * sqrt(f / 8) * (pr ** (2 / 3) - 1))


def coil(x):
    if x < rc:
        return coil_lam(x)
    if x < 22000:
        a = (22000 - x) / (22000 - rc)
        return a * coil_lam(rc) + (1 - a) * coil_turb(22000)
    return coil_turb(x)


show("coil Rc d/D 0.05 (Schmidt)", rc)
show("coil Rc fluids.helical_transition_Re_Schmidt(1, 20)", helical_transition_Re_Schmidt(1, 20))
show("coil Re 3000", coil(3000))
show("coil Re 1e4", coil(1e4))
show("coil Re 5e4", coil(5e4))
show("coil Re Rc", coil_lam(rc))
show("coil Re 22000", coil_turb(22000))

# Liquid metals: Lubarsky and Kaufman (1955) 0.625 Pe^0.4; Lyon-type 4 + 0.025 Pe^0.8 (Seban-Shimazaki form)
show("liquid metal heat flux Pe 500", 0.625 * 500 ** 0.4)
show("liquid metal wall temperature Pe 500", 4 + 0.025 * 500 ** 0.8)

# Annulus, Gnielinski (Hemisphere handbook / VDI Heat Atlas) with the constants as printed.
def annulus(number, ri):
    if number == 3:
        return 3.66 + 1.2 / ri ** 0.8, 1 + 0.14 / ri ** 0.5, 0.86 / ri ** 0.16
    if number == 4:
        return 3.66 + 1.2 * ri ** 0.5, 1 + 0.14 * ri ** (1 / 3), 1 - 0.14 * ri ** 0.6
    return (3.66 + (4 - 0.102 / (ri + 0.2)) * ri ** 0.04, 1 + 0.14 * ri ** 0.1,
            (0.86 * ri ** 0.84 + (1 - 0.14 * ri ** 0.6)) / (1 + ri))


for n in (3, 4, 5):
    nl, f, k = annulus(n, 1.0)
    show(f"annulus {n} ri 1: NuLong", nl)
    show(f"annulus {n} ri 1: F", f)
    show(f"annulus {n} ri 1: Nu at Gz 1", nl + f * 0.19 / (1 + 0.117))
nl, f, k = annulus(3, 0.5)
gz = 1000 * 5 * 0.5 / 60
show("annulus 3 ri 0.5 Gz 125/3", nl + f * 0.19 * gz ** 0.8 / (1 + 0.117 * gz ** 0.467))
show("annulus 3 ri 0.5 Re 2e4 Pr 5 L/D 120", k * gnielinski(2e4, 5, 1 / 120))
show("annulus 3 ri 0.5 Re 2300 Pr 5 L/D 120", k * gnielinski(2300, 5, 1 / 120))

# Parallel plates, Shah and London (1978): fully developed Nu on Dh = 2s, 7.541 (T) and 8.235 (H);
# on the spacing these are 3.7705 and 4.1175. Plates 0.5 in apart, L 2 ft, Re_Dh 200, Pr 5, k 0.35.
k, dh = 0.35, 1 / 12
show("plates h = 7.541 k/Dh", 7.541 * k / dh)
show("plates h = 8.235 k/Dh", 8.235 * k / dh)
show("plates Dh form h = 3.78 k/Dh", 3.78 * k / dh)
show("Leveque on spacing: 1.849/2 * 4^(1/3)", 1.849 / 2 * 4 ** (1 / 3))
show("Leveque heat flux on spacing: 2.236/2 * 4^(1/3)", 2.236 / 2 * 4 ** (1 / 3))
show("plates PeCon 100: 1.468 * 100^(1/3)", 1.468 * 100 ** (1 / 3))
show("plates PeCon 100: 1.775 * 100^(1/3)", 1.775 * 100 ** (1 / 3))

# The internal-flow window's points (heattransfer/ui/tests/internal_flow_window_test.cpp): a typed
# liquid rho 62.4, mu 2.42, cp 1, k 0.35 (single precision as typed) in an annulus 1 in x 2 in,
# 10 ft long, at 1 ft/s; and a typed gas at Re 1e4, Pr 0.7 in a short pipe of L/D 5.
f32 = lambda x: float(np.float32(x))
re_annulus = 3600 * (1 / 12) * 1 * f32(62.4) / f32(2.42)
pr_annulus = f32(2.42) / f32(0.35)
show("window annulus 3 ri 0.5 L/Dh 120 at Re 7736, Pr 6.914",
     0.86 / 0.5 ** 0.16 * gnielinski(re_annulus, pr_annulus, (1 / 12) / 10))
show("window short pipe Re 1e4 Pr 0.7 L/D 5", gnielinski(1e4, 0.7, 1 / 5))
# The reference text's case: a typed gas rho 1, mu 3.6, cp 0.5, k 0.72 (Pr 2.5) at 2 ft/s in 1 ft
# (Re 2000), L/D 5 (Gz 1000); with cp 0.7, k 3.6 (Pr 0.7) and L/D 1.4 the heat-flux short pipe.
re_gas = 3600 * 1 * 2 * f32(1) / f32(3.6)
pr_T, pr_q = f32(3.6) * f32(0.5) / f32(0.72), f32(3.6) * f32(0.7) / f32(3.6)
show("window short pipe T, Re 2000 Pr 2.5 L/D 5", short_T(re_gas * pr_T / 5, pr_T))
show("window short pipe q, Re 2000 Pr 0.7 L/D 1.4", short_q(re_gas * pr_q / f32(1.4), pr_q, 1.4))

