#!/usr/bin/python3
"""Reference cases of the incompressible pipe sweep (pipe_sweep_test.cpp).

Regenerate (by hand; CI has no Python) from the repository root with Debian's python3-fluids,
python3-scipy and python3-numpy installed:

    /usr/bin/python3 pipe/tests/pipe_sweep_reference.py > pipe/tests/pipe_sweep_cases.csv

The draw is seeded (SEED below), so the same script writes the same file.

What it draws. Groups: every unknown (pressure drop, flow, friction, diameter, length) x every
geometry (round pipe, annulus, rectangular duct, helical coil) x every friction model (absolute
roughness, relative roughness, smooth, Hazen-Williams C, explicit friction factor) x Newtonian,
power-law and Bingham fluids: 300 groups, CASES_PER_GROUP cases each. Each case is a physical state
of the pipe drawn over the ranges below, typed as the window would hold it (the flow as a
velocity, a volumetric or a mass flow; the drop as a pressure or a head; the unknown's own box
empty or holding a stale value; a Hazen-Williams or explicit factor box left empty for the
friction unknown, as the window allows):

    bore 0.25 to 48 in (helical coil 0.25 to 6 in, coil 5 to 100 bores); annulus inner/outer 0.1
    to 0.9; duct sides 1:1 to 1:8; length 1 to 20000 ft; velocity 0.03 to 60 ft/s; density 0.05 to
    120 lbm/ft3; viscosity 0.005 to 5000 cP; fittings K 0 or 0.05 to 100; roughness 1E-5 to 0.1 in
    (at most 5 % of the bore), relative roughness 1E-6 to 0.05, C 40 to 160, explicit factor 0.008
    to 0.1; power law K 1E-4 to 30 lbm s^(n-2)/ft, n 0.15 to 1.3; Bingham rigidity 0.5 to 500 cP,
    yield stress 0 or 0.01 to 100 Pa; a quarter of the cases with transition Reynolds numbers of
    their own (lower 1000 to 3000, upper 1.1 to 5 times it), the rest 2300 and 4000.

The reference of a case is the pipe's Darcy-Weisbach loss dP = (f L/D + K) rho V^2 / (2 g_c) with
f evaluated here independently, in double precision, from the published correlations:
Colebrook-White in its exact form (fluids.friction.Colebrook), Hagen-Poiseuille 64/Re, the
Hazen-Williams formula V = 1.318 C R^0.63 S^0.54, Ito's curvature ratio (Re (d/Dc)^2)^0.05 for a
coil (J. Basic Eng. 81 (1959) 123), Metzner & Reed's Reynolds number with 64/Re laminar and Dodge &
Metzner's turbulent law (AIChE J. 1 (1955) 434, 5 (1959) 189) for a power-law fluid, and for a
Bingham plastic Buckingham's laminar law without its fourth-power term with the turbulent law of
Darby, Mun & Boger (Chem. Eng. 99:9 (1992) 116). The tool's rules around them are those of its
friction model: laminar below the lower transition Reynolds number, the straight line in Re from
the laminar to the turbulent factor across the band, the curvature ratio above the lower bound (at
the upper bound inside the band), a non-Newtonian factor never below its laminar law above the
lower bound; Hazen-Williams and the explicit factor whatever the flow.

Each case carries the value of its unknown in that state (for the flow, the lowest flow whose loss
reaches the pressure drop, found here by a scan and a root solve; for the diameter, the round pipe's
bore), the log-slope s = d ln dP / d ln x of the loss with respect to the unknown there, the
friction share f L/D / (f L/D + K) and the tolerance of the friction law (the tool's Colebrook
constants 1.14 and 9.35 differ from the exact form by at most 0.19 % over Re 4000 to 1E8, eD 0 to
0.05: 0.3 %; its Hazen-Williams coefficient 0.55 for 1.318 x 0.25^0.63 by 0.09 %: 0.15 %; the other
laws are the same equations in single precision: 0.03 %). The test puts the solved value back into
the loss through s, so that every check is a residual of the forward relation.

One flow case of each group has its pressure drop drawn between a local maximum of the loss and
the lower minimum after it, where the fluid's laws fold the loss back (a Bingham plastic's or a
power-law fluid's transition line falling from its laminar factor), so that three flows give it and
the lowest is the answer; where no fold turns up within 40 draws the case is drawn as any other.

The widened groups (after the 300 above), each a family of cases by unknown and fluid:
- units: every box and every output line in each unit of its list in turn (the window's velocity,
  volumetric and mass-flow, pressure-difference, head, diameter, length, area, density and viscosity
  lists, the yield stress in every pressure unit, gauge ones as their absolute forms), with factors
  from the units' definitions (the table below);
- fittings: one to five fittings chosen from the catalogue (data/LOSS.DAT) as the fittings dialog
  offers them (bends at the dialog's angles, valves and check valves with Crane's multiples of fT,
  orifices, entrances, area changes of the four kinds at the dialog's ratios and cone angles), their
  K from Crane TP-410 (A-26 to A-29) and the total as the dialog shows it (each K and the total to
  two decimals); with the fittings' non-Newtonian correction on for half the non-Newtonian cases;
- stocks: Duffy's 21 and Brecht & Heller's 8 paper stocks, consistency 0.5 to 6 %, Duffy's
  temperature correction typed or from the fluid temperature in each temperature unit, velocities
  across Duffy's onset of water-like flow;
- transition: Newtonian fluids with bounds whose line falls, power-law and Bingham fluids with the
  fittings' correction off and on, each at a velocity within 30 % of its own transition band; for
  the flow, folded drops and drops just under the top of a hump (by 2E-5 to 1E-3 of it, where the
  laws at the top are the tool's own equations), so that the flows reaching them span less than the
  tool's 2 % steps;
- signs: a negative flow (solved as its magnitude) and a negative drop (no root in the flow,
  friction and diameter solutions: the run-time error; a negative length).
The lowest root of a widened case is found on a scan that resolves every hump and regime corner.

The cells (after the widened groups): the test counts each case into its combination of unknown,
geometry, friction model, fluid (the two paper stocks among them) and input (design units, every
unit in turn, a negative flow, a negative drop) and fails on a combination that can be typed and
holds no case; each combination the groups above leave empty gets a case of its own, drawn as its
family draws one (a paper stock as the stocks, other units as the units family, a sign as the
signs family), in a group of its unknown, fluid and input.

A case whose answer a deviation within those tolerances could change (a loss that comes back to
within 3 tolerances of the drop on either side of the root, a diameter with a second root, a state
within 1 % of the coil's jump at the lower bound) is drawn again. Refusals: a Bingham plastic held
at rest by its yield stress, and a coil's loss jumping across the drop, give no flow ("noflow");
fittings that take more than the drop give a negative friction factor whose root is an invalid
call ("error:..."); a diameter that the tool's area iteration (from 0.3 ft2, at most
499 passes) run on the reference law does not settle is "noflow" too, and one that settles late
or near the pass limit is "either".
"""
import csv
import math
import os
import sys
import warnings

import numpy as np
from fluids.friction import Colebrook
from scipy.optimize import brentq, minimize_scalar

warnings.filterwarnings("ignore", category=RuntimeWarning)  # fluids' Colebrook falls back by itself

SEED = 20240601
CASES_PER_GROUP = int(os.environ.get("CASES_PER_GROUP", "8"))

GC = 32.1740486            # lbm ft / (lbf s2)
CP = 6.719689751e-4        # lbm/(ft s) per centipoise
PSI = 144.0 * GC           # lbm/(ft s2) per psi
PA_PER_PSI = 6894.757293168
IN = 1.0 / 12.0

TOL_COLEBROOK, TOL_HW, TOL_EXACT = 3e-3, 1.5e-3, 3e-4
NEWTONIAN, DUFFY_STOCK, BH_STOCK, POWER_LAW, BINGHAM = 0, 1, 2, 3, 4
ABSOLUTE, RELATIVE, SMOOTH, HAZEN_WILLIAMS, EXPLICIT = range(5)
CYLINDER, ANNULUS, DUCT, HELICAL = range(4)
LOWEST_V, HIGHEST_V = 1e-6, 1e6  # the tool's flow search range, ft/s

rng = np.random.default_rng(SEED)


def logu(lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


# ---- Friction laws -------------------------------------------------------------------------

def colebrook(re, ed):
    try:
        return Colebrook(re, ed)
    except Exception:  # far outside the usual range (Re beyond 1E12): the same equation by root finding
        g = lambda x: x + 2 * math.log10(ed / 3.7 + 2.51 * x / re)
        x = brentq(g, 1e-3, 1e3, xtol=1e-15, rtol=1e-15)
        return 1 / (x * x)


def ito(re, ratio):
    x = re * ratio * ratio
    return x ** 0.05 if x > 1 else 1.0


def hazen_williams(c, d, v):
    # V = 1.318 C R^0.63 S^0.54, R = D / 4; f = S D 2 g_c / V^2.
    s = (v / (1.318 * c * (d / 4.0) ** 0.63)) ** (1 / 0.54)
    return s * d * 2 * GC / (v * v)


def hazen_williams_c(f, d, v):
    s = f * v * v / (2 * GC * d)
    return v / (1.318 * (d / 4.0) ** 0.63 * s ** 0.54)


def dodge_metzner(re, n):
    # 1/sqrt(fF) = 4/n^0.75 log10(Re fF^(1-n/2)) - 0.4/n^1.2, in x = 1/sqrt(fF).
    g = lambda x: x - 4 / n ** 0.75 * math.log10(re * x ** (n - 2)) + 0.4 / n ** 1.2
    x = brentq(g, 1e-6, 1e6, xtol=1e-15, rtol=1e-15)
    return 4 / (x * x)


def darby(re, he):
    a = -1.47 * (1 + 0.146 * math.exp(-2.9e-5 * he))
    return 4 * 10 ** a * re ** -0.193


def by_regime(re, bounds, laminar, turbulent):
    """The tool's pattern: laminar below ReL, the line to the turbulent law at ReT, never below the laminar law."""
    rel, ret = bounds
    if re < rel:
        return laminar(re), "laminar"
    if re >= ret:
        general, regime = turbulent(re), "turbulent"
    else:
        general = laminar(rel) + (re - rel) / (ret - rel) * (turbulent(ret) - laminar(rel))
        regime = "transition"
    return max(laminar(re), general), regime


# ---- Units: every unit of the window's lists, with factors to the working units from their definitions --
# (NIST SP 811: 1 ft = 0.3048 m, 1 lbm = 0.45359237 kg, 1 US gal = 231 in3, 1 UK gal = 4.54609 L, 1 bbl =
# 42 US gal, 1 acre-ft = 43560 ft3, 1 psi = 6894.757293168 Pa, 1 atm = 101325 Pa, 1 bar = 1E5 Pa,
# 1 kgf/cm2 = 98066.5 Pa, standard gravity 9.80665 m/s2; the conventional columns 1 in Hg (32 deg F) =
# 3386.389 Pa, 1 mm Hg = 133.3224 Pa, 1 ft H2O (39.2 deg F) = 2989.067 Pa, 1 in H2O = 249.0889 Pa,
# 1 mm H2O (4 deg C) = 9.80638 Pa; S.G. water is water of 62.375 lbm/ft3, as the tool defines it.)
M = 1 / 0.3048
LB_PER_KG = 1 / 0.45359237
GAL = 231 / 1728.0
SLUG = 9.80665 / 0.3048
PA = 1 / PA_PER_PSI
TIME = {"sec": 1, "min": 60, "hr": 3600, "day": 86400}
LENGTHS = {"cm": 0.01 * M, "feet": 1, "inches": IN, "km": 1000 * M, "meters": M, "miles": 5280, "mm": 0.001 * M}
DIAMETERS = {u: LENGTHS[u] for u in ("cm", "feet", "inches", "meters", "mm")}
AREAS = {"cm2": (0.01 * M) ** 2, "feet2": 1, "inches2": IN ** 2, "meters2": M ** 2, "mm2": (0.001 * M) ** 2}
VELOCITIES = {}
for name, per in (("cm", ("sec", "min", "hr")), ("feet", ("sec", "min", "hr", "day")), ("inches", ("sec", "min")),
                  ("km", ("sec", "min", "hr", "day")), ("meters", ("sec", "min", "hr", "day")), ("miles", ("hr", "day"))):
    for t in per:
        VELOCITIES["%s/%s" % (name, t)] = LENGTHS[name] / TIME[t]
VOLUMES = {"acre-ft": 43560, "barrels": 42 * GAL, "cm3": (0.01 * M) ** 3, "ft3": 1, "gal": GAL, "gal-UK": 4.54609e-3 * M ** 3,
           "in3": IN ** 3, "liter": 1e-3 * M ** 3, "m3": M ** 3, "mm3": (0.001 * M) ** 3}
VOLUME_FLOWS = {"MGD": 1e6 * GAL / 86400}
for name, per in (("acre-ft", "smhd"), ("barrels", "smhd"), ("cm3", "smh"), ("ft3", "smhd"), ("gal", "smhd"),
                  ("gal-UK", "smhd"), ("in3", "smh"), ("liter", "smh"), ("m3", "smhd"), ("mm3", "smh")):
    for t in per:
        unit = {"s": "sec", "m": "min", "h": "hr", "d": "day"}[t]
        VOLUME_FLOWS["%s/%s" % (name, unit)] = VOLUMES[name] / TIME[unit]
MASSES = {"gram": 1e-3 * LB_PER_KG, "kg": LB_PER_KG, "lbm": 1, "m-ton": 1000 * LB_PER_KG, "slug": SLUG, "ton": 2000}
MASS_FLOWS = {}
for name, per in (("gram", ("sec", "min")), ("kg", ("sec", "min", "hr", "day")), ("lbm", ("sec", "min", "hr", "day")),
                  ("m-ton", ("sec", "min", "hr", "day")), ("slug", ("sec", "min", "hr", "day")), ("ton", ("sec", "min", "hr", "day"))):
    for t in per:
        MASS_FLOWS["%s/%s" % (name, t)] = MASSES[name] / TIME[t]
PRESSURE_DIFFERENCES = {"atm": 101325 * PA, "bar": 1e5 * PA, "dyn/cm2": 0.1 * PA, "ft. H2O std.": 2989.067 * PA,
                        "in. H2O std.": 249.0889 * PA, "in. Hg": 3386.389 * PA, "kg/cm2": 98066.5 * PA, "kPa": 1000 * PA,
                        "mm H2O std.": 9.80638 * PA, "mm Hg": 133.3224 * PA, "MPa": 1e6 * PA, "Pascals": PA,
                        "psfd": 1 / 144.0, "psid": 1}
# A yield stress is a stress: a gauge unit counts as its absolute form.
PRESSURES = dict(PRESSURE_DIFFERENCES)
del PRESSURES["psfd"], PRESSURES["psid"]
PRESSURES.update({"psfa": 1 / 144.0, "psia": 1})
for gauge in list(PRESSURES):
    if gauge not in ("atm", "bar", "psfa", "psia"):
        PRESSURES[gauge + " (g)"] = PRESSURES[gauge]
PRESSURES.update({"barG": 1e5 * PA, "psfg": 1 / 144.0, "psig": 1})
DENSITIES = {"gram/cm3": 1000 * LB_PER_KG / M ** 3, "gram/liter": LB_PER_KG / M ** 3, "kg/cm3": 1e6 * LB_PER_KG / M ** 3,
             "kg/liter": 1000 * LB_PER_KG / M ** 3, "kg/m3": LB_PER_KG / M ** 3, "lbm/ft3": 1, "lbm/gal": 1 / GAL,
             "lbm/in3": 1728, "S.G. water": 62.375, "slug/ft3": SLUG}
PAS = LB_PER_KG / M  # lbm/(ft s) per Pa s
VISCOSITIES = {"centipoise": CP, "kg/sec-cm": 100 * PAS, "kg/sec-m": PAS, "kg/sec-mm": 1000 * PAS,
               "lbf-hr/ft2": 3600 * SLUG, "lbf-hr/in2": 3600 * 144 * SLUG, "lbf-s/ft2": SLUG, "lbf-s/in2": 144 * SLUG,
               "lbm/hr-ft": 1 / 3600.0, "lbm/hr-in": 12 / 3600.0, "lbm/s-ft": 1, "lbm/s-in": 12, "Pa-sec": PAS,
               "poise": 0.1 * PAS}
TEMPERATURES = ("deg. C", "deg. F", "deg. K", "deg. R")
UNIT_LISTS = {"flow0": VELOCITIES, "flow1": VOLUME_FLOWS, "flow2": MASS_FLOWS, "dp0": LENGTHS, "dp1": PRESSURE_DIFFERENCES,
              "diameter": DIAMETERS, "length": LENGTHS, "density": DENSITIES, "viscosity": VISCOSITIES, "area": AREAS,
              "rough": DIAMETERS, "rc": VISCOSITIES, "sy": PRESSURES, "k": VISCOSITIES, "temp": TEMPERATURES,
              "out_dp": PRESSURE_DIFFERENCES, "out_head": LENGTHS, "out_vel": VELOCITIES, "out_vol": VOLUME_FLOWS,
              "out_mass": MASS_FLOWS, "out_dia": DIAMETERS, "out_len": LENGTHS, "out_rough": DIAMETERS}
UNIT_TURN = {}


def next_unit(box):
    """The units of a list in turn (from a random start), so that a group of cases draws every unit."""
    names = sorted(UNIT_LISTS[box])
    if box not in UNIT_TURN:
        UNIT_TURN[box] = int(rng.integers(0, len(names)))
    UNIT_TURN[box] += 1
    return names[UNIT_TURN[box] % len(names)]


DESIGN_UNITS = {"diameter": "inches", "length": "feet", "density": "lbm/ft3", "viscosity": "centipoise", "rc": "centipoise",
                "sy": "psia", "k": "lbm/s-ft", "out_dp": "psid", "out_head": "feet", "out_vel": "feet/sec",
                "out_vol": "ft3/sec", "out_mass": "lbm/sec", "out_dia": "inches", "out_len": "feet", "out_rough": "inches"}


def celsius_in(unit, tc):
    return {"deg. C": tc, "deg. F": tc * 1.8 + 32, "deg. K": tc + 273.15, "deg. R": (tc + 273.15) * 1.8}[unit]


# ---- Fittings: the catalogue's coefficients as the fittings dialog totals them (Crane TP-410, A-26..A-29) --

def crane_ft(size):
    """Crane's fully turbulent friction factor by pipe size (in), on straight lines between the sizes."""
    table = [(0.5, .027), (0.75, .025), (1, .023), (1.25, .022), (1.5, .021), (2, .019), (2.5, .018), (3, .018),
             (4, .017), (5, .016), (6, .015), (8, .014), (10, .014), (12, .013), (16, .013), (18, .012)]
    if size <= 0.5:
        return 0.027
    if size > 18:
        return 0.012
    for (s0, f0), (s1, f1) in zip(table, table[1:]):
        if size <= s1:
            return f0 + (size - s0) / (s1 - s0) * (f1 - f0)


BEND_RADII = [1, 1.5, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20]
BEND_MULTIPLIERS = [20, 14, 12, 12, 14, 17, 24, 30, 34, 38, 42, 50]   # Crane A-29, K90 / fT by r/D
MITRE = [(0, 2), (15, 4), (30, 8), (45, 15), (60, 25), (75, 40), (90, 60)]  # Crane A-29, K / fT by angle


def catalogue():
    rows = []
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "LOSS.DAT"), encoding="latin-1") as f:
        for r in csv.reader(f, skipinitialspace=True):
            if r:
                rows.append((int(r[0]), r[2].strip(), float(r[7])))
    return rows


CATALOGUE = catalogue()


def fitting_k(kind, d):
    """K of one fitting of the dialog on a pipe of bore d (ft): ("B", id, angle), ("C", id), ("A", kind, angle, ratio)."""
    ft = crane_ft(12 * d)
    if kind[0] == "B":
        ident, angle = kind[1], kind[2]
        if ident == 1001:
            return (30 if angle == 90 else 16) * ft
        if ident == 1101:
            for (a0, c0), (a1, c1) in zip(MITRE, MITRE[1:]):
                if angle <= a1 or a1 == 90:  # the last segment continued beyond 90 degrees
                    return (c0 + (angle - a0) / (a1 - a0) * (c1 - c0)) * ft
        r = BEND_RADII[ident - 1201]
        k90 = BEND_MULTIPLIERS[ident - 1201] * ft
        return k90 + (angle / 90.0 - 1) * (0.25 * math.pi * ft * r + 0.5 * k90)  # n 90-degree bends, Crane A-29
    if kind[0] == "C":
        ident = kind[1]
        k = [row[2] for row in CATALOGUE if row[0] == ident][0]
        source = [row[1] for row in CATALOGUE if row[0] == ident][0]
        return k * ft if ident // 1000 in (2, 3) and source == "C" else k
    ak, angle, ratio = kind[1], kind[2], kind[3]
    beta = ratio if ratio < 1 else 1 / ratio  # the smaller over the larger area
    half = math.radians(angle / 2.0)
    sudden = angle in (0, 180)
    if ak in (0, 2):  # a contraction, referred to the velocity of the smaller area
        if sudden:
            k_small = 0.5 * (1 - beta) ** 0.75
        elif angle <= 45:
            k_small = 0.8 * math.sin(half) * (1 - beta)
        else:
            k_small = 0.5 * math.sqrt(math.sin(half)) * (1 - beta)
        return k_small / beta ** 2 if ak == 0 else k_small  # kind 0: the pipe is the larger side
    # An expansion, referred to the velocity of the smaller side (kind 3, the pipe) or the larger (kind 1, the pipe).
    k_small = (1 - beta) ** 2 if sudden or angle > 45 else 2.6 * math.sin(half) * (1 - beta) ** 2
    return k_small if ak == 3 else k_small * (1 / beta - 1) ** 2 / (1 - beta) ** 2


def hundredths(x):
    """x to two decimals, as the dialog shows a K and a total; None where x lies too near a half hundredth."""
    y = x * 100
    if abs(y - math.floor(y) - 0.5) < 2e-3:
        return None
    return math.floor(y + 0.5) / 100


def draw_fittings(d):
    """One to five fittings of the dialog and the total K it shows, or None (a K on a rounding edge)."""
    items, total = [], 0.0
    for _ in range(int(rng.integers(1, 6))):
        r = rng.uniform()
        if r < 0.35:
            ident = int(rng.choice([1001, 1101] + list(range(1201, 1213))))
            angle = int(rng.choice([45, 90])) if ident == 1001 else int(rng.choice(range(15, 166, 15)))
            kind, text = ("B", ident, angle), "B%d@%d" % (ident, angle)
        elif r < 0.75:
            ident = int(rng.choice([row[0] for row in CATALOGUE if row[0] // 1000 >= 2]))
            kind, text = ("C", ident), "C%d" % ident
        else:
            ak = int(rng.integers(0, 4))
            ratios = [h / 100 for h in range(5, 96, 5)] if ak < 2 else \
                [h / 100 for h in range(105, 201, 5)] + [h / 100 for h in range(210, 401, 10)]
            ratio = float(rng.choice(ratios))
            angle = 180 if rng.uniform() < 0.4 else int(rng.choice(range(5, 176, 5)))
            kind, text = ("A", ak, angle, ratio), "A%d/%d/%.2f" % (ak, angle, ratio)
        k = hundredths(fitting_k(kind, d))
        if k is None:
            return None
        q = int(rng.integers(1, 4))
        items.append("%sx%d" % (text, q))
        total += q * k
    shown = hundredths(total)
    if shown is None:
        return None
    return ";".join(items), shown



# Duffy's coefficients by stock (K, alpha, beta, gamma, a, b: h = K Vm^alpha C^beta Dmm^gamma m per 100 m,
# Vm capped at a C^b m/s; Duffy, Tappi 59:8 (1976) 124, TAPPI TIS 0410-14) and Brecht & Heller's stock
# factors (Tappi 33 (1950) 14P).
DUFFY = [(970, .31, 1.81, -1.34, .24, 1.5), (970, .31, 1.81, -1.34, .18, 1.45), (1291, .36, 1.89, -1.33, .3, 1.2),
         (1291, .36, 1.89, -1.33, .3, 1.2), (369, .43, 2.31, -1.2, .18, 1.8), (1291, .36, 1.89, -1.33, .3, 1.2),
         (236, .27, 1.78, -1.08, .21, 1.3), (1036, .31, 1.81, -1.34, .15, 1.8), (1874, .31, 1.81, -1.34, .23, 1.8),
         (1334, .31, 1.81, -1.34, .23, 1.65), (1246, .31, 1.81, -1.34, .26, 1.9), (1301, .31, 1.81, -1.34, .3, 1.85),
         (1301, .31, 1.81, -1.34, .27, 1.5), (113, .36, 1.91, -.82, 1.22, 1.4), (143, .18, 2.34, -1.09, 1.22, 1.4),
         (196, .23, 2.21, -1.29, 1.22, 1.4), (87, .32, 2.19, -1.16, 1.22, 1.4), (82, .27, 2.37, -.85, 1.22, 1.4),
         (235, .36, 2.14, -1.04, .26, 1.6), (646, .36, 1.89, -1.33, .3, 1.2), (1438, .36, 1.89, -1.33, .3, 1.2)]
BRECHT_HELLER = [0.9, 1.0, 0.9, 0.9, 1.42, 0.9, 1.0, 1.0]
FT_PER_M = 1 / 0.3048


class State:
    """One pipe and fluid. Lengths in ft, velocities ft/s, rho lbm/ft3, mu lbm/(ft s)."""
    correct = False  # the fittings' non-Newtonian correction (K x fm / fN)
    refine = False   # the lowest root found with every hump and regime corner of the loss resolved
    narrow = False   # a flow case whose drop lies just under a hump's top: the lowest root on the hump
    units = DESIGN_UNITS
    pulp, cons, tcorr, tcorr_typed, temp, temp_unit = 0, 0.0, 1.0, 1.0, None, ""
    fittings = ""
    family = "base"

    def newtonian(self, v, d, model=None):
        """The Newtonian factor of the pipe (its own friction model, or `model`) and its tolerance and regime."""
        model = self.model if model is None else model
        if model == HAZEN_WILLIAMS:
            return hazen_williams(self.c, d, v), TOL_HW, "hw"
        if model == EXPLICIT:
            return self.fexplicit, 1e-6, "explicit"
        re = self.rho * v * d / self.mu
        ed = {ABSOLUTE: self.eps / d, RELATIVE: self.ed, SMOOTH: 0.0}[model]
        rel, ret = self.bounds
        if re < rel:
            return 64 / re, TOL_EXACT, "laminar"
        rec = max(re, ret)
        ft = colebrook(rec, ed)
        f = ft if re >= ret else 64 / rel + (re - rel) / (ret - rel) * (ft - 64 / rel)
        if self.geometry == HELICAL:
            f *= ito(rec, d / self.coil)
        return f, TOL_COLEBROOK * (1 if re >= ret else (re - rel) / (ret - rel)) + TOL_EXACT, \
            "turbulent" if re >= ret else "transition"

    def friction(self, v, d=None):
        """Darcy factor at mean velocity v (bore d for a round pipe of the diameter unknown) and its law's tolerance."""
        d = self.d if d is None else d
        if self.fluid == NEWTONIAN:
            return self.newtonian(v, d)
        if self.fluid == POWER_LAW:
            k, n = self.k, self.n
            re = self.rho * v ** (2 - n) * d ** n / (k * 8 ** (n - 1) * ((3 * n + 1) / (4 * n)) ** n)
            f, regime = by_regime(re, self.bounds, lambda r: 64 / r, lambda r: dodge_metzner(r, n))
            return f, TOL_EXACT, regime
        if self.fluid == DUFFY_STOCK:
            kd, alpha, beta, gamma, a, b = DUFFY[self.pulp]
            vm = v / FT_PER_M
            if vm > 1.22 * self.cons ** 1.4:
                # Water-like above the onset: the Newtonian factor, a relative roughness kept, a pipe
                # without an absolute roughness smooth.
                model = self.model if self.model in (ABSOLUTE, RELATIVE) else SMOOTH
                return self.newtonian(v, d, model)
            h = self.tcorr * kd * min(vm, a * self.cons ** b) ** alpha * self.cons ** beta * (d / FT_PER_M * 1000) ** gamma
            return 2 * GC * d * h / 100 / (v * v), TOL_EXACT, "stock"
        if self.fluid == BH_STOCK:
            x = d ** 0.205 * v * self.rho / self.cons ** 1.157
            return 2 * GC * 3.97 / x ** 1.636 * BRECHT_HELLER[self.pulp], TOL_EXACT, "stock"
        mp, ty = self.mup, self.tauy
        re = self.rho * v * d / mp
        he = self.rho * ty * d * d / (mp * mp)
        f, regime = by_regime(re, self.bounds, lambda r: 64 / r * (1 + he / (6 * r)), lambda r: darby(r, he))
        return f, TOL_EXACT, regime

    def kfit_at(self, v, d):
        """The fittings' K, with the non-Newtonian correction fm / fN where it is on."""
        if not self.correct or self.fluid == NEWTONIAN or self.kfit == 0:
            return self.kfit
        fm, fn = self.friction(v, d)[0], self.newtonian(v, d)[0]
        return self.kfit * fm / fn if fm > 0 and fn > 0 else self.kfit

    def k_tolerance(self, v, d=None):
        """The tolerance of the fittings' term: that of fm / fN where the correction is on."""
        d = self.d if d is None else d
        if not self.correct or self.fluid == NEWTONIAN or self.kfit == 0:
            return 0.0
        return self.friction(v, d)[1] + self.newtonian(v, d)[1]

    def corners(self, d=None):
        """Velocities at which a law of the loss changes: the regime bounds of the fluid's own law, of the
        Newtonian factor where it enters, a stock's cap and onset."""
        d = self.d if d is None else d
        out = []
        newtonian_enters = self.fluid in (NEWTONIAN, DUFFY_STOCK) or (self.correct and self.kfit > 0)
        if newtonian_enters:
            out += [re * self.mu / (self.rho * d) for re in self.bounds]
        if self.fluid == POWER_LAW:
            k, n = self.k, self.n
            out += [(re * k * 8 ** (n - 1) * ((3 * n + 1) / (4 * n)) ** n / (self.rho * d ** n)) ** (1 / (2 - n))
                    for re in self.bounds]
        if self.fluid == BINGHAM:
            out += [re * self.mup / (self.rho * d) for re in self.bounds]
        if self.fluid == DUFFY_STOCK:
            kd, alpha, beta, gamma, a, b = DUFFY[self.pulp]
            out += [1.22 * self.cons ** 1.4 * FT_PER_M, a * self.cons ** b * FT_PER_M]
        return out

    def loss(self, v, d=None, length=None):
        """Pressure drop in psi at mean velocity v."""
        d = self.d if d is None else d
        length = self.length if length is None else length
        f = self.friction(v, d)[0]
        return (f * length / d + self.kfit_at(v, d)) * self.rho * v * v / (2 * GC) / 144.0

    def share(self, v, d=None):
        d = self.d if d is None else d
        f = self.friction(v, d)[0]
        k = self.kfit_at(v, d)
        return f * self.length / d / (f * self.length / d + k)


def log_slope(fn, x, h=1e-5):
    return (math.log(fn(x * (1 + h))) - math.log(fn(x * (1 - h)))) / (math.log(1 + h) - math.log(1 - h))



# ---- Drawing a case ------------------------------------------------------------------------

def fmt(x):
    return "%.9g" % x


def draw_state(geometry, model, fluid, unknown):
    s = State()
    s.geometry, s.model, s.fluid = geometry, model, fluid
    s.bounds = (2300.0, 4000.0)
    if rng.uniform() < 0.25:
        rel = logu(1000, 3000)
        s.bounds = (float(np.float32(rel)), float(np.float32(rel * rng.uniform(1.1, 5))))
    s.nc1 = s.nc2 = ("", "inches")
    s.ncbase = ()
    round_bore = None
    if geometry == CYLINDER:
        s.d = logu(0.25, 48) * IN
        s.area = math.pi * s.d ** 2 / 4
    elif geometry == ANNULUS:
        d1 = logu(0.5, 48) * IN
        d2 = d1 * rng.uniform(0.1, 0.9)
        s.d, s.area = d1 - d2, math.pi * (d1 * d1 - d2 * d2) / 4
        s.nc1, s.nc2 = (fmt(d1 / IN), "inches"), (fmt(d2 / IN), "inches")
        s.ncbase = ((d1, DIAMETERS), (d2, DIAMETERS))
    elif geometry == DUCT:
        a = logu(0.25, 48) * IN
        b = a * rng.uniform(1, 8)
        s.area, perimeter = a * b, 2 * (a + b)
        s.d = 4 * s.area / perimeter
        s.nc1, s.nc2 = (fmt(s.area / IN ** 2), "inches2"), (fmt(perimeter / IN), "inches")
        s.ncbase = ((s.area, AREAS), (perimeter, DIAMETERS))
    else:
        s.d = logu(0.25, 6) * IN
        s.coil = s.d * logu(5, 100)
        s.area = math.pi * s.d ** 2 / 4
        s.nc1 = (fmt(s.coil / IN), "inches")
        s.ncbase = ((s.coil, DIAMETERS),)
    if unknown == 3 and geometry in (ANNULUS, DUCT):
        # The diameter solution sizes a round pipe; the duct's boxes stay as typed.
        round_bore = logu(0.25, 48) * IN
        s.d, s.area = round_bore, math.pi * round_bore ** 2 / 4
    s.length = logu(1, 20000)
    s.v = logu(0.03, 60)
    s.rho = logu(0.05, 120)
    s.mu = logu(0.005, 5000) * CP
    s.kfit = 0.0 if rng.uniform() < 0.3 else logu(0.05, 100)
    s.eps = min(logu(1e-5, 0.1) * IN, 0.05 * s.d)
    s.ed = logu(1e-6, 0.05)
    s.c = rng.uniform(40, 160)
    s.fexplicit = logu(0.008, 0.1)
    if fluid == POWER_LAW:
        s.k, s.n = logu(1e-4, 30), rng.uniform(0.15, 1.3)
    if fluid == BINGHAM:
        s.mup = logu(0.5, 500) * CP
        s.tauy = 0.0 if rng.uniform() < 0.15 else logu(0.01, 100) / PA_PER_PSI * PSI
    # Values as the window's single-precision boxes hold them.
    return s


def roughness_box(s):
    return {ABSOLUTE: (fmt(s.eps / IN), "inches"), RELATIVE: (fmt(s.ed), "inches"), SMOOTH: ("", "inches"),
            HAZEN_WILLIAMS: (fmt(s.c), "inches"), EXPLICIT: (fmt(s.fexplicit), "inches")}[s.model]


def lowest_root(s, dp, d=None, narrow=False):
    """The lowest velocity at which the loss reaches dp, or None (held at rest, or a jump across dp); and whether that answer is robust."""
    d = s.d if d is None else d
    vs = np.exp(np.arange(math.log(LOWEST_V), math.log(HIGHEST_V), math.log(1.005)))
    if s.refine:
        vs, losses = refined_scan(s, vs, d)
    else:
        losses = np.array([s.loss(v, d) for v in vs])
    tol = 3 * max(s.friction(v, d)[1] for v in (vs[0], vs[len(vs) // 2], vs[-1])) + 1e-3
    if narrow:
        tol = s.narrow_share / 4  # the exact laws in single precision stay within 1E-6 of their values
    above = np.nonzero(losses >= dp)[0]
    if len(above) == 0:
        return None, True
    i = above[0]
    if i == 0:
        return None, losses[0] > dp * (1 + tol)
    v = brentq(lambda x: s.loss(x, d) - dp, vs[i - 1], vs[i], xtol=1e-14, rtol=1e-13)
    jump = abs(s.loss(v * (1 - 1e-9), d) - s.loss(v * (1 + 1e-9), d)) > 1e-6 * dp
    # Robust: the loss stays clear of dp below the root and after it (no hump the model could miss or find).
    below = losses[:i]
    local_max = [below[j] for j in range(1, len(below) - 1) if below[j] >= below[j - 1] and below[j] >= below[j + 1]]
    clear_below = all(m < dp * (1 - tol) for m in local_max) and (len(below) == 0 or below[0] < dp * (1 - tol))
    # After it the loss stays at or above dp for a while: clearly above over a span that the tool's
    # 2 % steps cannot miss (a fold that brings the loss back below dp leaves the root standing).
    after = losses[i:]
    back = np.nonzero(after < dp)[0]
    excursion = after[: back[0]] if len(back) else after
    clear = vs[i:i + len(excursion)][excursion > dp * (1 + tol)]
    clear_after = len(clear) > 0 and (len(back) == 0 or clear[-1] / clear[0] > 1.06 or narrow)
    if jump:
        lo, hi = s.loss(v * (1 - 1e-9), d), s.loss(v * (1 + 1e-9), d)
        return None, clear_below and clear_after and lo < dp * (1 - tol) and hi > dp * (1 + tol)
    return v, clear_below and clear_after


def refined_scan(s, vs, d=None):
    """The loss on the scan's velocities, with the velocities of the regime bounds added (either side)
    and each local maximum between scan points found by a bounded search and added, so that a hump
    narrower than the scan's step is not stepped over."""
    extra = []
    for v in s.corners(d):
        extra += [v * (1 - 1e-9), v * (1 + 1e-9)]
    vs = np.sort(np.concatenate([vs, np.array(extra, dtype=float)])) if extra else vs
    losses = np.array([s.loss(v, d) for v in vs])
    peaks = []
    for j in range(1, len(vs) - 1):
        if losses[j] >= losses[j - 1] and losses[j] >= losses[j + 1] and losses[j] > losses[j + 1] * (1 + 1e-12) or \
                (losses[j] > losses[j - 1] and losses[j] >= losses[j + 1]):
            r = minimize_scalar(lambda lv: -s.loss(math.exp(lv), d), bounds=(math.log(vs[j - 1]), math.log(vs[j + 1])),
                                method="bounded", options={"xatol": 1e-10})
            peaks.append(math.exp(r.x))
    if peaks:
        vs = np.sort(np.concatenate([vs, np.array(peaks)]))
        losses = np.array([s.loss(v, d) for v in vs])
    return vs, losses


def folded_drop(s):
    """A pressure drop between a local maximum of the loss and the lower minimum after it, where the
    loss folds back as the flow rises (a transition band whose line falls): three flows give it."""
    vs = np.exp(np.arange(math.log(LOWEST_V), math.log(HIGHEST_V), math.log(1.01)))
    losses = np.array([s.loss(v) for v in vs])
    for j in range(1, len(vs) - 1):
        if losses[j] >= losses[j - 1] and losses[j] > losses[j + 1]:
            after = losses[j + 1:]
            back = np.nonzero(after > losses[j])[0]
            low = after[: back[0]].min() if len(back) else after.min()
            if low < losses[j] * 0.9:
                return logu(low * 1.03, losses[j] * 0.97)
    return None


def narrow_drop(s):
    """A drop just under the top of a hump of the loss (a transition line that rises and falls), by a
    share of 2E-5 to 1E-3, so that the flows that reach it span less than the tool's 2 % steps; only
    where the laws at the top are the tool's own equations (not the Colebrook or Hazen-Williams
    forms, whose constants differ from the exact ones by more than that)."""
    vs = np.exp(np.arange(math.log(LOWEST_V), math.log(HIGHEST_V), math.log(1.005)))
    vs, losses = refined_scan(s, vs)
    for j in range(1, len(vs) - 1):
        if losses[j] > losses[j - 1] and losses[j] > losses[j + 1]:
            after = losses[j + 1:]
            exact = s.friction(vs[j])[1] + s.k_tolerance(vs[j]) <= TOL_EXACT
            if after.min() < losses[j] * 0.99 and all(losses[:j] < losses[j]) and exact:
                s.narrow_share = logu(2e-5, 1e-3)
                return losses[j] * (1 - s.narrow_share)
    return None


def diameter_loss(s, d):
    """Loss of the round pipe of bore d at the case's flow (a velocity kept, or the mass flow kept)."""
    area = math.pi * d * d / 4
    v = s.v if s.flow_form == 0 else s.w / (s.rho * area)
    return s.loss(v, d)


def diameter_iteration(s, dp):
    """The area iteration of the tool's diameter solution run on the reference law: passes, or None."""
    a, a_old, passes = 0.3, 0.0, 1
    while not (abs((a_old - a) / a) < 1e-4) and passes <= 500:
        a_old = a
        d = math.sqrt(4 * a / math.pi)
        w = s.v * s.rho * a if s.flow_form == 0 else s.w
        v = w / (s.rho * a)
        try:
            f = s.friction(v, d)[0]
        except (ValueError, OverflowError, ZeroDivisionError):
            return None
        a = math.sqrt(w * w * 0.5 / (s.rho * GC * 144.0) / dp * (s.length / d * f + s.kfit_at(v, d)))
        passes += 1
    return None if passes > 500 else passes


REDRAWN = {}


def case(group, unknown, geometry, model, fluid, designed_refusal, designed_fold):
    for attempt in range(1000):
        s = draw_state(geometry, model, fluid, unknown)
        # A folded loss where the fluid's laws can fold within 40 draws, else a case as any other.
        row = try_build(s, group, unknown, designed_refusal, designed_fold and attempt < 40)
        if row:
            return row
    raise RuntimeError("no case drawn for group %d" % group)


def try_build(s, group, unknown, designed_refusal, designed_fold):
    """The row of a drawn state, or None (counted) when it is to be drawn again."""
    try:
        row = build(s, group, unknown, designed_refusal, designed_fold)
    except (ValueError, OverflowError, ZeroDivisionError):
        row = None
    if not row:
        REDRAWN[unknown] = REDRAWN.get(unknown, 0) + 1
    return row


def build(s, group, unknown, designed_refusal, designed_fold=False):
    s.flow_form = int(rng.integers(0, 3))
    dp_form = int(rng.integers(0, 2))
    s.w = s.rho * s.v * s.area
    f, tolf, regime = s.friction(s.v)
    re = s.rho * s.v * s.d / s.mu
    if s.geometry == HELICAL and s.fluid == NEWTONIAN and s.model <= SMOOTH and abs(re / s.bounds[0] - 1) < 0.01:
        return None  # at the coil's jump
    dp = s.loss(s.v)
    share = s.share(s.v)
    tolk = s.k_tolerance(s.v)
    expect, x, slope = "ok", 0.0, 1.0
    eps_ref = geps = chw = 0.0

    if unknown == 0:
        x, slope = dp, 1.0
    elif unknown == 1:
        if designed_refusal and s.fluid == BINGHAM and s.tauy > 0:
            held = s.loss(LOWEST_V)
            dp = held * rng.uniform(0.2, 0.8)
        elif designed_fold:
            dp = folded_drop(s)
            if dp is None:
                return None
        elif s.narrow:
            dp = narrow_drop(s)
            if dp is None:
                return None
        v, robust = lowest_root(s, dp, narrow=s.narrow)
        if not robust:
            return None
        if v is None:
            expect = "noflow"
        else:
            x = v
            slope = log_slope(lambda u: s.loss(u), v)
            share = s.share(v)
            tolk = s.k_tolerance(v)
            f, tolf, regime = s.friction(v)
            re = s.rho * v * s.d / s.mu
    elif unknown == 2:
        q = s.rho * s.v ** 2 / (2 * GC) / 144.0
        # The fittings' correction takes its Newtonian factor from the friction model's box as it
        # stands: the true roughness when it holds a stale value, none when it is empty (an empty
        # Hazen-Williams C has no factor: the overflow, left as it is; an empty factor gives 0, and
        # the ratio 1).
        s.stale = rng.uniform() < 0.5 if s.refine else None
        x = f
        if s.correct and s.kfit > 0 and s.fluid != NEWTONIAN and s.stale is False:
            if s.model == HAZEN_WILLIAMS:
                expect = "error:Overflow"
            else:
                fm = s.friction(s.v)[0]
                k_box = s.kfit if s.model == EXPLICIT else s.kfit * fm / s.newtonian(s.v, s.d, SMOOTH)[0]
                x = f + (s.kfit_at(s.v, s.d) - k_box) * s.d / s.length
                if x <= 0:
                    expect = "error:Invalid procedure call or argument"
        if s.refine and (1 - share) / share * tolk > 0.005:
            return None  # the friction's share too small to tell its factor through the corrected fittings
        if designed_refusal and s.kfit > 0:
            dp = s.kfit * q * rng.uniform(0.2, 0.9)
            expect = "error:Invalid procedure call or argument"
        elif expect == "ok":
            f = x
            x, slope = f, share
            # Colebrook exact, solved for the roughness at the case's Newtonian Re and f.
            y = 1 / math.sqrt(f)
            arg = 10 ** (-y / 2)
            ed = 3.7 * (arg - 2.51 * y / re)
            eps_ref = ed * s.d / IN
            fe = 2 / math.log(10) / 3.7 / arg
            fy = 1 + 2 / math.log(10) * (2.51 / re) / arg
            geps = 2 * fe / (y * fy) / (s.d / IN)  # d ln f / d eps, per inch
            chw = hazen_williams_c(f, s.d, s.v)
    elif unknown == 3:
        fd = lambda d: diameter_loss(s, d)
        # One root only, over three decades either side.
        ds = np.exp(np.linspace(math.log(s.d / 1000), math.log(s.d * 1000), 1400))
        vals = np.array([fd(d) - dp for d in ds])
        if np.count_nonzero(np.diff(np.sign(vals))) != 1:
            return None
        x, slope = s.d / IN, log_slope(fd, s.d)
        passes = diameter_iteration(s, dp)
        if passes is None:
            expect = "noflow"
        elif passes > 300:
            expect = "either"
    else:
        x, slope = s.length, share

    # Both signs: a negative flow is solved as its magnitude; a negative drop has no square root in the
    # flow, friction and diameter solutions (the run-time error; the friction solution totals the
    # fittings first, so an empty Hazen-Williams box under the fittings' correction overflows before
    # it) and gives a negative length, L = (dP/q - K) D/f with the fittings' K as corrected. Put back
    # into the loss P = f L/D + K, the length moves the drop by s = 1 + K/|P| times its own
    # deviation: the friction law's tolerance by s, the corrected K's by s - 1 (the test weighs
    # tolF by the share column and tolK by its distance from 1).
    negative = getattr(s, "negative", None)
    if negative == "dp" and unknown in (1, 2, 3) and expect != "error:Overflow":
        expect = "error:Invalid procedure call or argument"
    elif negative == "dp" and unknown == 4:
        q = s.rho * s.v ** 2 / (2 * GC) / 144.0
        k = s.kfit_at(s.v, s.d)
        x = (-dp / q - k) * s.d / f
        slope = share = 1 + k / (dp / q)

    u = s.units
    flow_unit = u.get("flow%d" % s.flow_form, ["feet/sec", "ft3/sec", "lbm/sec"][s.flow_form])
    dp_unit = u.get("dp%d" % dp_form, ["feet", "psid"][dp_form])
    flow_text = fmt([s.v, s.w / s.rho, s.w][s.flow_form] / UNIT_LISTS["flow%d" % s.flow_form][flow_unit])
    dp_text = fmt((dp * 144.0 / s.rho if dp_form == 0 else dp) / UNIT_LISTS["dp%d" % dp_form][dp_unit])
    id_text = fmt(s.d / DIAMETERS[u["diameter"]])
    length_text = fmt(s.length / LENGTHS[u["length"]])
    if negative == "flow":
        flow_text = fmt(-float(flow_text))
    elif negative == "dp":
        dp_text = fmt(-float(dp_text))
    rough, rough_unit = roughness_box(s)
    if s.model == ABSOLUTE and "rough" in u:
        rough, rough_unit = fmt(s.eps / DIAMETERS[u["rough"]]), u["rough"]
    # The unknown's own box: empty, or a stale value the solution must not read.
    stale = rng.uniform() < 0.5 if getattr(s, "stale", None) is None else s.stale
    if unknown == 0:
        dp_text = fmt(float(dp_text) * logu(0.1, 10)) if stale else ""
    elif unknown == 1:
        flow_text = fmt(float(flow_text) * logu(0.1, 10)) if stale else ""
    elif unknown == 2:
        rough = rough if stale else ""
    elif unknown == 3:
        id_text = fmt(float(id_text) * logu(0.1, 10)) if stale else ""
    else:
        length_text = fmt(float(length_text) * logu(0.1, 10)) if stale else ""

    c1 = c1u = c2 = c2u = ""
    if s.fluid == POWER_LAW:
        c1, c1u, c2, c2u = fmt(s.k / VISCOSITIES[u["k"]]), u["k"], fmt(s.n), "None"
    elif s.fluid == BINGHAM:
        c1, c1u, c2, c2u = fmt(s.mup / VISCOSITIES[u["rc"]]), u["rc"], fmt(s.tauy / PSI / PRESSURES[u["sy"]]), u["sy"]
    elif s.fluid in (DUFFY_STOCK, BH_STOCK):
        c1, c1u, c2, c2u = fmt(s.cons), "Percent", fmt(s.tcorr_typed), "None"
    # The reference's working value of each output line, per unit of the line's output unit.
    out = [1 / PRESSURE_DIFFERENCES[u["out_dp"]], 1 / LENGTHS[u["out_head"]], 1 / VELOCITIES[u["out_vel"]],
           1 / VOLUME_FLOWS[u["out_vol"]], 1 / MASS_FLOWS[u["out_mass"]], 1 / DIAMETERS[u["out_dia"]],
           1 / LENGTHS[u["out_len"]], 1 / DIAMETERS[u["out_rough"]]]
    extra = [flow_unit, dp_unit, u["diameter"], u["length"], u["density"], u["viscosity"], u["out_dp"], u["out_head"],
             u["out_vel"], u["out_vol"], u["out_mass"], u["out_dia"], u["out_len"], u["out_rough"]] + [fmt(x) for x in out] + \
            [int(s.correct), s.pulp, fmt(s.temp) if s.temp is not None else "", s.temp_unit, s.fittings,
             fmt(s.kfit) if s.fittings else "", fmt(s.d / IN), s.family, fmt(tolk)]
    return [group, unknown, s.geometry, s.model, s.fluid, s.flow_form, flow_text, dp_form, dp_text, id_text,
            s.nc1[0], s.nc1[1], s.nc2[0], s.nc2[1], length_text, rough, rough_unit, fmt(s.rho / DENSITIES[u["density"]]), fmt(s.mu / VISCOSITIES[u["viscosity"]]),
            fmt(s.kfit) if s.kfit else "0", c1, c1u, c2, c2u, fmt(s.bounds[0]), fmt(s.bounds[1]), expect,
            fmt(x), fmt(s.area), fmt(slope), fmt(share), fmt(tolf), fmt(f), fmt(re), fmt(eps_ref), fmt(geps), fmt(chw), fmt(s.rho)] + extra


HEADER = ["group", "unknown", "geometry", "friction", "fluid", "flowForm", "flow", "dpForm", "dp", "diameter",
          "nc1", "nc1Unit", "nc2", "nc2Unit", "length", "roughness", "roughnessUnit", "density", "viscosity", "k",
          "c1", "c1Unit", "c2", "c2Unit", "reL", "reT", "expect", "x", "area", "slope", "share", "tolF", "f", "re", "eps",
          "dlnfdeps", "chw", "rho", "flowUnit", "dpUnit", "diameterUnit", "lengthUnit", "densityUnit", "viscosityUnit",
          "outDP", "outHead", "outVelocity", "outVolFlow", "outMassFlow", "outDiameter", "outLength", "outRoughness",
          "perDP", "perHead", "perVelocity", "perVolFlow", "perMassFlow", "perDiameter", "perLength", "perRoughness",
          "correction", "pulp", "temperature", "temperatureUnit", "fittings", "kRef", "bore", "family", "tolK"]


# ---- The widened groups: every unit, the fittings catalogue, paper stocks, transition bands, signs --------

UNITS, FITTINGS, STOCKS, TRANSITION, SIGNS = range(5)
FAMILY_NAMES = ["units", "fittings", "stocks", "transition", "signs"]


def with_units(s):
    """Every box and output line in the next unit of its list."""
    s.units = {box: next_unit(box) for box in UNIT_LISTS if box != "temp"}
    if s.ncbase:
        texts = []
        for value, table in s.ncbase:
            unit = next_unit("area" if table is AREAS else "diameter")
            texts.append((fmt(value / table[unit]), unit))
        s.nc1 = texts[0]
        if len(texts) > 1:
            s.nc2 = texts[1]


def draw_stock(s, geometry, model, fluid, i):
    """A paper stock of Duffy's or Brecht & Heller's in the drawn pipe: its stock, consistency,
    water's density and viscosity, a bore of 1 to 24 in, a velocity across Duffy's onset, the
    temperature correction typed or from the fluid temperature."""
    s.pulp = int(rng.integers(0, len(DUFFY) if fluid == DUFFY_STOCK else len(BRECHT_HELLER)))
    s.cons = logu(0.5, 6)
    s.rho, s.mu = rng.uniform(61, 63.5), logu(0.4, 2) * CP
    s.d = logu(1, 24) * IN if geometry in (CYLINDER, HELICAL) else s.d
    if geometry in (CYLINDER, HELICAL):
        s.area = math.pi * s.d ** 2 / 4
        if geometry == HELICAL:
            s.coil = s.d * logu(5, 100)
            s.nc1, s.ncbase = (fmt(s.coil / IN), "inches"), ((s.coil, DIAMETERS),)
    onset = 1.22 * s.cons ** 1.4 * FT_PER_M
    s.v = logu(0.05, 2.5) * onset if fluid == DUFFY_STOCK else logu(0.1, 20)
    if rng.uniform() < 0.5:
        s.tcorr = s.tcorr_typed = rng.uniform(0.6, 1.4)
    else:
        s.temp_unit = TEMPERATURES[int(rng.integers(0, 4))]
        tc = rng.uniform(5, 80)
        s.temp, s.tcorr, s.tcorr_typed = celsius_in(s.temp_unit, tc), 1 + (35 - tc) / 100, -1.0
    # The correction's Newtonian factor of a pipe that Duffy re-types above its onset is history's:
    # drawn only where the re-typing keeps the model (absolute, relative, smooth).
    s.correct = s.kfit > 0 and i % 3 == 1 and not (fluid == DUFFY_STOCK and model in (HAZEN_WILLIAMS, EXPLICIT))


def velocity_at(s, re):
    """The mean velocity at which the fluid's own Reynolds number is re."""
    if s.fluid == POWER_LAW:
        k, n = s.k, s.n
        return (re * k * 8 ** (n - 1) * ((3 * n + 1) / (4 * n)) ** n / (s.rho * s.d ** n)) ** (1 / (2 - n))
    return re * (s.mup if s.fluid == BINGHAM else s.mu) / (s.rho * s.d)


def draw_widened(family, group, unknown, fluid, variant, i, geometry=None, model=None, negative=None):
    """A case of a widened family; `geometry` and `model` drawn unless given, and for the signs
    family the sign (`negative`: "flow" or "dp") chosen by the case's place unless given."""
    fixed_geometry, fixed_model = geometry, model
    for attempt in range(2000):
        geometry = int(rng.integers(0, 4)) if fixed_geometry is None else fixed_geometry
        model = int(rng.integers(0, 5)) if fixed_model is None else fixed_model
        s = draw_state(geometry, model, fluid if fluid in (NEWTONIAN, POWER_LAW, BINGHAM) else NEWTONIAN, unknown)
        s.fluid, s.refine = fluid, True
        s.family = FAMILY_NAMES[family]
        designed_refusal = designed_fold = False
        if fluid in (DUFFY_STOCK, BH_STOCK) and family in (UNITS, SIGNS):
            draw_stock(s, geometry, model, fluid, i)
        if family == UNITS:
            with_units(s)
            designed_refusal = i == 0 and fluid not in (DUFFY_STOCK, BH_STOCK)
        elif family == FITTINGS:
            drawn = draw_fittings(s.d)
            if drawn is None:
                continue
            s.fittings, s.kfit = drawn
            s.correct = fluid != NEWTONIAN and i % 2 == 1
        elif family == STOCKS:
            draw_stock(s, geometry, model, fluid, i)
            designed_fold = unknown == 1 and i % 2 == 1 and fluid == DUFFY_STOCK and attempt < 40
        elif family == TRANSITION:
            s.correct = variant == 1
            if s.correct and s.kfit == 0:
                s.kfit = logu(1, 100)
            if fluid == NEWTONIAN:
                rel = logu(800, 2000)
                s.bounds = (float(np.float32(rel)), float(np.float32(rel * logu(1.05, 3))))
            elif rng.uniform() < 0.5:
                rel = logu(1000, 3000)
                s.bounds = (float(np.float32(rel)), float(np.float32(rel * logu(1.05, 5))))
            if fluid == BINGHAM and s.tauy == 0:
                s.tauy = logu(0.01, 10) / PA_PER_PSI * PSI
            if fluid == POWER_LAW:
                s.n = rng.uniform(0.2, 1.2)
            s.v = velocity_at(s, logu(s.bounds[0] / 1.3, s.bounds[1] * 1.3))
            if not (0.003 < s.v < 200):
                continue
            # Folded and narrow drops where the fluid's laws fold within 40 draws, else a case as any other.
            designed_fold = unknown == 1 and i % 3 == 1 and attempt < 40
            s.narrow = unknown == 1 and i % 3 == 2 and attempt < 40
        else:  # SIGNS
            s.negative = "flow" if unknown in (0, 2, 3, 4) and i % 2 == 0 else "dp"
            if unknown == 0:
                s.negative = "flow"
            if negative is not None:
                s.negative = negative
        row = try_build(s, group, unknown, designed_refusal, designed_fold)
        if row:
            return row
    raise RuntimeError("no case drawn for group %d" % group)


WIDENED = [  # family, fluids (with a variant), cases per group
    (UNITS, [(NEWTONIAN, 0), (POWER_LAW, 0), (BINGHAM, 0)], 12),
    (FITTINGS, [(NEWTONIAN, 0), (POWER_LAW, 0), (BINGHAM, 0)], 8),
    (STOCKS, [(DUFFY_STOCK, 0), (BH_STOCK, 0)], 10),
    (TRANSITION, [(NEWTONIAN, 0), (POWER_LAW, 0), (POWER_LAW, 1), (BINGHAM, 0), (BINGHAM, 1)], 10),
    (SIGNS, [(NEWTONIAN, 0), (POWER_LAW, 0), (BINGHAM, 0)], 4),
]


# ---- The cells: every combination of what a user can type, each drawn --------------------------
# The test counts every case into its cell of unknown x geometry x friction model x fluid x input
# (the design units, every unit in turn, a negative flow, a negative drop) and fails on an empty
# one. The groups above leave paper stocks in most pipes and friction models, and every fluid in
# most pipes with other units or a sign, undrawn: each such cell gets a case of its own here,
# after the groups (so that the cases before keep their rows), in a group of its unknown, fluid
# and input. A negative flow cannot be typed where the flow is the unknown, nor a negative drop
# where the drop is.
INPUTS = ["design units", "every unit", "negative flow", "negative drop"]


def input_of(row):
    """The input axis of a written row, as the test reads it."""
    family = row[HEADER.index("family")]
    if family == "units":
        return "every unit"
    if str(row[HEADER.index("flow")]).startswith("-"):
        return "negative flow"
    if str(row[HEADER.index("dp")]).startswith("-"):
        return "negative drop"
    return "design units"


def cell_of(row):
    return (int(row[1]), int(row[2]), int(row[3]), int(row[4]), input_of(row))


def possible(unknown, kind):
    return not (kind == "negative flow" and unknown == 1) and not (kind == "negative drop" and unknown == 0)


def draw_cell(group, unknown, geometry, model, fluid, kind, i):
    """A case in the cell: a paper stock as its family draws one, other units or a sign as theirs."""
    if kind == "every unit":
        return draw_widened(UNITS, group, unknown, fluid, 0, i, geometry, model)
    if kind in ("negative flow", "negative drop"):
        return draw_widened(SIGNS, group, unknown, fluid, 0, i, geometry, model, "flow" if kind == "negative flow" else "dp")
    if fluid in (DUFFY_STOCK, BH_STOCK):
        return draw_widened(STOCKS, group, unknown, fluid, 0, i, geometry, model)
    return case(group, unknown, geometry, model, fluid, designed_refusal=False, designed_fold=False)


def main():
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(HEADER)
    counts = {}

    def write(row):
        out.writerow(row)
        counts[cell_of(row)] = counts.get(cell_of(row), 0) + 1

    group = 0
    for unknown in range(5):
        for geometry in range(4):
            for model in range(5):
                for fluid in (NEWTONIAN, POWER_LAW, BINGHAM):
                    for i in range(CASES_PER_GROUP):
                        write(case(group, unknown, geometry, model, fluid, designed_refusal=(i == 0),
                                   designed_fold=(i == 1 and unknown == 1)))
                    group += 1
    for family, fluids, count in WIDENED:
        for unknown in range(5):
            for fluid, variant in fluids:
                for i in range(count):
                    write(draw_widened(family, group, unknown, fluid, variant, i))
                group += 1
    filled = 0
    for unknown in range(5):
        for fluid in (NEWTONIAN, DUFFY_STOCK, BH_STOCK, POWER_LAW, BINGHAM):
            for kind in INPUTS:
                if not possible(unknown, kind):
                    continue
                i = 0
                for geometry in range(4):
                    for model in range(5):
                        if counts.get((unknown, geometry, model, fluid, kind), 0) == 0:
                            write(draw_cell(group, unknown, geometry, model, fluid, kind, i))
                            i += 1
                if i:
                    group += 1
                    filled += i
    print("cases drawn again, by unknown:", REDRAWN, "; cells filled:", filled, file=sys.stderr)


if __name__ == "__main__":
    main()
