#!/usr/bin/python3
# Reference values of FreeConvection_test.cpp, evaluated from the published equations of each
# correlation independently of the C++ code: double precision, pi = 3.141593, the fractions of
# the forms (9/16, 4/9, ...) and the channel constants C as single-precision values (numpy.float32).
# Run: /usr/bin/python3 heattransfer/tests/free_convection_reference.py
# The generated sweep's reference (free_convection_water_reference.py) imports nusselt() below.
import math
import numpy as np


def f(a, b):
    return float(np.float32(a) / np.float32(b))


PI = 3.141593


def P(a, e, pr):
    return (1 + (a / pr) ** f(9, 16)) ** e


def plate(pr, gr, add, a, cos=1.0):   # Nos. 1, 2 (cos 1), 13, 14
    ra = gr * pr
    if ra <= 1e9:
        return add + 0.67 * (ra * cos) ** 0.25 * P(a, -f(4, 9), pr)
    return 0.15 * (ra * cos) ** f(1, 3) * P(0.492, -f(16, 27), pr)


def n4(pr, gr):
    ra = gr * pr
    F = 1 + (0.322 / pr) ** f(11, 20)
    nl = 0.766 * ra ** 0.2 / F ** f(4, 11)
    nt = 0.15 * ra ** f(1, 3) / F ** f(20, 33)
    return nt if nt > nl else nl


def n5(pr, gr):
    return 0.6 * (gr * pr * P(0.492, -f(16, 9), pr)) ** 0.2


def blunt(pr, gr, add):   # Nos. 6 (0.36 pi = 1.13097348), 7 (pi)
    ra = gr * pr * (PI / 2) ** 3
    g = P(0.5, -f(16, 9), pr)
    if ra <= 1e9:
        return add + ra ** 0.25 * (g / 5) ** 0.25
    return ra ** f(1, 3) * (g / 300) ** f(1, 3)


def cone(pr, gr, half):
    a = float(np.float32(half))
    return 0.71 * (gr * pr * math.cos(a * PI / 180)) ** 0.25 / (1 + (0.352 / pr) ** f(9, 16)) ** f(4, 9)


def angle_cos(deg):
    return math.cos(float(np.float32(deg)) * PI / 180)


def channel(pr, gr, L, H, c, a):
    r = L / H
    ra = gr * pr
    x = ra * r
    nu = c * x / (1 + (4 * c / 3) ** 1.5 * (1 + (a / pr) ** f(9, 16)) ** f(2, 3) * x ** f(9, 8)) ** f(2, 3)
    e = c ** f(4, 3) * x
    return nu, e, 0.01 / (r * c ** f(4, 3)), 1000 / (r * c ** f(4, 3))


def n10(gr):
    return 0.195 * gr ** 0.25 if gr <= 400000 else 0.068 * gr ** f(1, 3)


def n18(gr, r):
    if gr <= 2000:
        return 1.0
    if gr <= 20000:
        return 0.18 * gr ** 0.25 * r ** f(1, 9)
    return 0.065 * gr ** f(1, 3) * r ** f(1, 9)


def kreith(pr, gr, lam, tur):
    ra = gr * pr
    return lam * ra ** 0.25 if ra <= 1e9 else tur * ra ** f(1, 3)


def out(name, v):
    print(f"{name:40s} {v:.10g}")


def nusselt(number, pr, gr, geometry, length):
    """The Nusselt number of a correlation by its number, as the calculator's engine takes it
    (geometry: the cone's half angle or the plate's angle in degrees, the channel or enclosure
    height H in ft; length: L in ft), and the multiplier of L in h = Nu k / (L m)."""
    if number == 1:
        return plate(pr, gr, 0.68, 0.492), 1.0
    if number == 2:
        return plate(pr, gr, 0.0, 0.437), 1.0
    if number == 4:
        return n4(pr, gr), 1.0
    if number == 5:
        return n5(pr, gr), 1.0
    if number == 6:
        return blunt(pr, gr, 1.13097348), PI / 2
    if number == 7:
        return blunt(pr, gr, PI), PI / 2
    if number == 8:
        return cone(pr, gr, geometry), 1.0
    if number in (9, 15, 16, 17):
        c, a = {9: (f(1, 24), 0.492), 15: (f(1, 12), 0.437), 16: (f(1, 128), 0.492), 17: (f(1, 64), 0.437)}[number]
        return channel(pr, gr, length, geometry, c, a)[0], 1.0
    if number == 10:
        return n10(gr), 1.0
    if number == 13:
        return plate(pr, gr, 0.68, 0.492, angle_cos(geometry)), 1.0
    if number == 14:
        return plate(pr, gr, 0.0, 0.437, angle_cos(geometry)), 1.0
    if number == 18:
        return n18(gr, length / geometry), 1.0
    if number == 19:
        return kreith(pr, gr, 0.548, 0.1), 1.0
    if number == 20:
        return kreith(pr, gr, 0.53, 0.13), 1.0
    if number == 21:
        return 2 + 0.45 * (gr * pr) ** 0.25, 1.0
    raise ValueError(number)


if __name__ == '__main__':
    pr, gr = 0.71, 3e7
    out("1", plate(pr, gr, 0.68, 0.492))
    out("2", plate(pr, gr, 0.0, 0.437))
    out("4", n4(pr, gr))
    out("5", n5(pr, gr))
    out("6", blunt(pr, gr, 1.13097348))
    out("7", blunt(pr, gr, PI))
    out("8 half angle 30", cone(pr, gr, 30))
    out("13 at 30", plate(pr, gr, 0.68, 0.492, angle_cos(30)))
    out("14 at 30", plate(pr, gr, 0.0, 0.437, angle_cos(30)))
    out("19", kreith(pr, gr, 0.548, 0.1))
    out("20", kreith(pr, gr, 0.53, 0.13))
    out("21", 2 + 0.45 * (gr * pr) ** 0.25)
    out("1 and 2 at Gr 5e9", plate(pr, 5e9, 0.68, 0.492))
    out("13 and 14 at Gr 5e9, 30", plate(pr, 5e9, 0.68, 0.492, angle_cos(30)))
    # The switch: Pr 1, Ra = 1e9 exactly is laminar; Gr 1.000001e9 turbulent.
    for g in (1e9, 1.000001e9):
        out(f"1 Pr 1 Gr {g}", plate(1.0, g, 0.68, 0.492))
        out(f"2 Pr 1 Gr {g}", plate(1.0, g, 0.0, 0.437))
        out(f"19 Pr 1 Gr {g}", kreith(1.0, g, 0.548, 0.1))
        out(f"20 Pr 1 Gr {g}", kreith(1.0, g, 0.53, 0.13))
    # Nos. 6, 7 switch on Ra (pi/2)^3 = 1e9: Gr = 2.58e8 is below, 2.59e8 above (Pr 1).
    for g in (2.58e8, 2.59e8):
        out(f"6 Pr 1 Gr {g} Ra'={g*(PI/2)**3:.4g}", blunt(1.0, g, 1.13097348))
        out(f"7 Pr 1 Gr {g}", blunt(1.0, g, PI))
    out("1 Pr 0.7 Gr 1e8", plate(0.7, 1e8, 0.68, 0.492))
    out("1 Pr 0.7 Gr 1e10", plate(0.7, 1e10, 0.68, 0.492))
    out("4 Pr 0.7 Gr 1e8", n4(0.7, 1e8))
    out("6 Pr 0.7 Gr 1e6", blunt(0.7, 1e6, 1.13097348))
    out("21 Pr 0.7 Gr 1e6", 2 + 0.45 * (0.7e6) ** 0.25)
    print("9 Pr 0.7 Gr 1e6 L 0.05 H 1 (Nu, E, lo, hi)", channel(0.7, 1e6, 0.05, 1, f(1, 24), 0.492))
    print("9 Pr 0.71 Gr 2e8 L 0.1 H 0.5 (Nu, E, lo, hi)", channel(0.71, 2e8, 0.1, 0.5, f(1, 24), 0.492))
    print("15 Pr 0.71 Gr 1e6 L 0.1 H 1", channel(0.71, 1e6, 0.1, 1, f(1, 12), 0.437))
    print("16 Pr 0.71 Gr 1e6 L 0.1 H 1", channel(0.71, 1e6, 0.1, 1, f(1, 128), 0.492))
    print("17 Pr 0.71 Gr 1e6 L 0.1 H 1", channel(0.71, 1e6, 0.1, 1, f(1, 64), 0.437))
    for g in (5000, 10000, 400000, 400001, 1e6):
        out(f"10 Gr {g}", n10(g))
    for g in (1500, 2000, 5000, 20000, 1e5, 2e7):
        out(f"18 Gr {g} r 0.2", n18(g, 0.2))
    # Cross-check: No. 7 on D (divide by pi/2) against Churchill's sphere (Heat Exchanger Design
    # Handbook 1983): Nu_D = 2 + 0.589 Ra^0.25 / psi^(4/9) [1 + 7.44e-8 Ra / psi^(16/9)]^(1/12),
    # psi = 1 + (0.469/Pr)^(9/16).
    out("7 / (pi/2)", blunt(0.71, 3e7, PI) / (PI / 2))
    ra, psi = 0.71 * 3e7, 1 + (0.469 / 0.71) ** (9 / 16)
    out("Churchill sphere", 2 + 0.589 * ra ** 0.25 / psi ** (4 / 9) * (1 + 7.44e-8 * ra / psi ** (16 / 9)) ** (1 / 12))
