#!/usr/bin/python3
"""Reference cases of the flow-regime maps' generated sweep (flowmap_sweep_test).

Regenerate (by hand; CI only reads the output):

    /usr/bin/python3 flowmap/tests/flowmap_sweep_reference.py > flowmap/tests/flowmap_sweep_cases.csv

The script draws, with a fixed seed, cases over the map window's whole input space: both maps,
seven classes of fluid (gas and liquid at low pressure, vapour and liquid at moderate pressure,
dense vapour near the critical point, viscous liquids, cryogenic and light liquids, liquid metals,
and the whole range the map takes), three classes of pipe (small, medium, large), every input in
a unit drawn from its list, either plot unit, vapour and liquid flows given as velocities,
volumetric or mass flows, unused inputs sometimes left empty; then, for each map, each pair of flow
kinds under the English and the SI choice of the window's Options menu (every unit from the units
that choice lists, units/UnitFamilyTable.cpp giving each unit its system), cases of the fluid and
pipe classes in turn until the flow points hold every regime of the map. It computes each map's boundaries
independently (double precision, every root solved exactly with numpy) from the boundary
equations of the two maps:

  horizontal (Taitel and Dukler, AIChE J. 22 (1976) 47; SI, g = 9.81 m/s2), over the gas
  velocities 10^(d-3) j/10 m/s (d = 0..4, j = 10..99), which serve as liquid velocities too:
    stratified   Jl whose own frictional gradient is X*^2 times the gas's, where
                 1/(X*^1.76 + 2 X*^0.5 + 0.45) = F = Jg sqrt(rhoG / ((rhoL - rhoG) D g));
                 none where F >= 1/0.45, the end of that curve fit;
    annular      Jl = 1.6 sqrt(2 (dP/dx)G D / (rhoL fG)), where it lies above the stratified line;
    dispersed    for each Jl with T = sqrt((dP/dx)L / ((rhoL - rhoG) g)) <= 1.1785 and
                 X = ((1/T^2 - 0.72)/0.05)^1.25 within (1.6, 10000): the Jg whose gradient is
                 (dP/dx)L / X^2;
    smooth-wavy  Jl = 4 muL (rhoL - rhoG) g / (Jg^2 0.06 rhoG rhoL), where it lies below the
                 stratified line;
  with the single-phase Darcy factor 64/Re up to Re 528.22, the sixth-degree fit up to 2675 and
  f = 4 / (3.48 - 4 log10(9.35 / (Re sqrt f)))^2 above (solved to convergence);

  vertical upward (Taitel, Barnea and Dukler, AIChE J. 26 (1980) 345; ft, lbm, lbf, s,
  g = 32.17404 as gravity and as gc), over 10^(k-3) m/10 ft/s (k = 1..4, m = 10..99) up to the
  annular transition Uann = 3.1 ((rhoL - rhoG) sigma g g / rhoG^2)^0.25:
    bubble-slug     Jl = 3 Jg - 1.15 ((rhoL - rhoG) g sigma g / rhoL^2)^0.25
    dispersed       Jl = 4 D^0.429 (g sigma / rhoL)^0.089 / nuL^0.072 (g (rhoL - rhoG) / rhoL)^0.446 - Jg
    maximum packing Jl = Jg 0.48 / 0.52
    slug-churn      Jl = sqrt(g D) (L / (40.6 D) - 0.22) - Jg
  with the rules of which lines remain at each grid point (a bubble-slug value only between 0 and
  the dispersed value, the higher of the two dispersed-bubble lines, the slug-churn line right of
  the bubble-slug line's start and below every other line).

Each case holds up to 15 flow points, placed where the map reads clearly: the regime a point is
given (by `regime_*` below, reading the boundary polylines as the map draws them) is the same when
the point moves by 10 % along either axis and when every line's presence test is shifted by its
tolerance, so that the map's iteration tolerances (1 to 2 %) and single precision cannot move it.
For each case the file also holds the boundary values at a few grid points, some spread over the
grid and some at the end of the stratified boundary, where its curve fit ends.

Output: one CSV line per case (header first); fields
  id, group, map (H or V), plot unit, then text and unit of diameter, length, liquid density,
  vapour density, liquid viscosity, vapour viscosity, surface tension (an empty text for an
  input left empty), vapour flow type (0 velocity, 1 volumetric, 2 mass) and unit, liquid flow
  type and unit, then
  points  "row:vapour text:liquid text:regime" joined by ";",
  grid    horizontal "n:S:A:W:G" (stratified, annular, wavy Jl at gas grid point n and the
          dispersed Jg at liquid grid point n), vertical "j:bubble-slug:dispersed:packing:churn",
          in the plot unit, 0 for no line, "-" for a value too near a presence test to compare,
  annular the vertical map's Uann in the plot unit (empty for the horizontal map).
"""
import math
import os
import re
import sys

import numpy as np

SEED = 20241107
CASES_PER_GROUP = 24

# ---------------------------------------------------------------------------------------------
# Units: the SI value of one unit, from the exact definitions (NIST SP 811, appendix B):
# 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 lbm = 0.45359237 kg, 1 US gal = 231 in3, 1 UK gal =
# 4.54609 L, 1 bbl (oil) = 42 US gal, g0 = 9.80665 m/s2 (1 lbf = 0.45359237 kg x g0), 1 P = 0.1 Pa s.
FT = 0.3048
IN = 0.0254
LBM = 0.45359237
LBF = LBM * 9.80665
GAL = 231 * IN**3
GAL_UK = 4.54609e-3
BBL = 42 * GAL
SLUG = LBF / FT  # kg: 1 lbf s2/ft
MIN, HR, DAY = 60.0, 3600.0, 86400.0

DIAMETER = {"cm": 0.01, "feet": FT, "inches": IN, "meters": 1.0, "mm": 0.001}
LENGTH = {"cm": 0.01, "feet": FT, "inches": IN, "meters": 1.0, "mm": 0.001, "km": 1000.0, "miles": 5280 * FT}
DENSITY = {"gram/cm3": 1000.0, "gram/liter": 1.0, "kg/liter": 1000.0, "kg/m3": 1.0, "lbm/ft3": LBM / FT**3,
           "lbm/gal": LBM / GAL, "lbm/in3": LBM / IN**3, "slug/ft3": SLUG / FT**3}
VISCOSITY = {"centipoise": 1e-3, "poise": 0.1, "Pa-sec": 1.0, "kg/sec-m": 1.0, "kg/sec-cm": 100.0,
             "lbm/hr-ft": LBM / (HR * FT), "lbm/s-ft": LBM / FT, "lbm/hr-in": LBM / (HR * IN),
             "lbf-s/ft2": LBF / FT**2}
SURFACE_TENSION = {"dynes/cm": 1e-3, "N/m": 1.0, "lbf/ft": LBF / FT, "lbf/in": LBF / IN}
VELOCITY = {"feet/sec": FT, "meters/sec": 1.0, "feet/min": FT / MIN, "cm/sec": 0.01, "km/hr": 1000 / HR,
            "miles/hr": 5280 * FT / HR, "inches/sec": IN, "meters/min": 1 / MIN}
VOLUMETRIC = {"ft3/sec": FT**3, "ft3/min": FT**3 / MIN, "m3/hr": 1 / HR, "m3/sec": 1.0, "gal/min": GAL / MIN,
              "liter/sec": 1e-3, "liter/min": 1e-3 / MIN, "barrels/day": BBL / DAY, "gal-UK/min": GAL_UK / MIN,
              "cm3/sec": 1e-6}
MASS = {"kg/sec": 1.0, "kg/hr": 1 / HR, "lbm/sec": LBM, "lbm/hr": LBM / HR, "gram/sec": 1e-3,
        "m-ton/hr": 1000 / HR, "kg/min": 1 / MIN}
FLOW_UNITS = [VELOCITY, VOLUMETRIC, MASS]
PLOT_UNITS = {"feet/sec": FT, "meters/sec": 1.0}


# Which units each list shows under the English and SI choices of the Options menu: the program's
# unit table gives each unit its system (1 English, 2 SI, 0 both), read here for the lists'
# membership only (every factor above is independent of it); Both lists every unit.
def _unit_systems():
    here = os.path.dirname(os.path.abspath(__file__))
    table = open(os.path.join(here, "..", "..", "units", "UnitFamilyTable.cpp")).read()
    return {array: {name: int(system) for name, system in re.findall(r'\{"([^"]+)", "[^"]*", (\d), \d\}', body)}
            for array, body in re.findall(r"constexpr UnitRow (k\w+)\[\] = \{(.*?)\n\};", table, re.S)}


UNIT_SYSTEMS = _unit_systems()
UNIT_CHOICES = {"english": 1, "si": 2}
FAMILY = {"d": "kDiameterUnits", "length": "kLengthUnits", "rho_l": "kDensityUnits", "rho_g": "kDensityUnits",
          "mu_l": "kViscosityUnits", "mu_g": "kViscosityUnits", "sigma": "kSurfaceTensionUnits",
          "plot": "kSuperficialVelocityUnits"}
FLOW_FAMILY = ["kVelocityUnits", "kVolumetricFlowRateUnits", "kMassFlowRateUnits"]


def listed(table, family, units):
    """The units of the table that the choice `units` (both, english, si) lists."""
    if units == "both":
        return table
    return {name: f for name, f in table.items() if UNIT_SYSTEMS[family][name] in (0, UNIT_CHOICES[units])}

# ---------------------------------------------------------------------------------------------
# Single-phase friction, the law both maps' horizontal boundaries are stated with.
LN10 = 2.302585  # the maps' log10 divisor
RE_LAMINAR = float(np.float32(528.22))
RE_TURBULENT = 2675.0
FIT = [0.31669082, -0.00058863375, 5.286258e-7, -2.4930238e-10, 6.401519e-14, -8.4595686e-18, 4.5000188e-22]


def darcy(re):
    re = np.atleast_1d(np.asarray(re, float))
    f = np.empty_like(re)
    lam = re <= RE_LAMINAR
    fit = (re > RE_LAMINAR) & (re <= RE_TURBULENT)
    tur = re > RE_TURBULENT
    f[lam] = 64 / re[lam]
    f[fit] = sum(c * re[fit] ** i for i, c in enumerate(FIT))
    r = re[tur]
    ft = np.full_like(r, 0.02)
    for _ in range(40):  # a contraction by about 0.12 per pass
        ft = 4 / (3.48 - 4 * np.log(9.35 / (r * np.sqrt(ft))) / LN10) ** 2
    f[tur] = ft
    return f


def gradient(v, rho, mu, d):
    """Frictional pressure gradient f rho V^2 / (2 D), Pa/m."""
    v = np.atleast_1d(np.asarray(v, float))
    return darcy(v * d * rho / mu) * rho * v * v / (2 * d)


def solve_increasing(fun, target, lo, hi, passes=120):
    """The x in [lo, hi] with fun(x) = target, fun increasing; bisection in log x, elementwise."""
    a = np.full_like(target, math.log(lo))
    b = np.full_like(target, math.log(hi))
    for _ in range(passes):
        m = (a + b) / 2
        below = fun(np.exp(m)) < target
        a = np.where(below, m, a)
        b = np.where(below, b, m)
    return np.exp((a + b) / 2)


def velocity_for_gradient(target, rho, mu, d):
    return solve_increasing(lambda v: gradient(v, rho, mu, d), target, 1e-300, 1e8)


# ---------------------------------------------------------------------------------------------
# Horizontal map.
G_SI = 9.81
FROUDE_END = 1 / 0.45
H_GRID = np.array([10.0 ** (d - 3) * j / 10 for d in range(5) for j in range(10, 100)])  # m/s

# Presence tolerances (relative) for the tests the horizontal lines' presence depends on: the
# stratified line's value carries the root's 1 % and the substitution's 1 % tests.
H_TOL = {"froude": 1e-4, "annular": 0.06, "wavy": 0.06, "t": 0.01, "x_low": 0.10, "x_high": 0.02}


def stratified_froude(x):
    return 1 / (x**1.76 + 2 * np.sqrt(x) + 0.45)


class Horizontal:
    """The horizontal map's boundary values on its grid (m/s)."""

    def __init__(self, d, rho_l, rho_g, mu_l, mu_g):
        self.d, self.rho_l, self.rho_g, self.mu_l, self.mu_g = d, rho_l, rho_g, mu_l, mu_g
        jg = H_GRID
        buoyancy = rho_l - rho_g
        self.dpg = gradient(jg, rho_g, mu_g, d)
        self.froude = jg * math.sqrt(rho_g / (buoyancy * d * G_SI))
        open_ = self.froude < FROUDE_END
        self.root = np.zeros_like(jg)
        self.strat = np.zeros_like(jg)
        if open_.any():
            self.root[open_] = solve_increasing(lambda x: -stratified_froude(x), -self.froude[open_], 1e-300, 1e30)
            self.strat[open_] = velocity_for_gradient(self.root[open_] ** 2 * self.dpg[open_], rho_l, mu_l, d)
        fg = darcy(jg * d * rho_g / mu_g)
        self.annular = 1.6 * np.sqrt(2 * self.dpg * d / (rho_l * fg))
        self.wavy = 4 * mu_l * buoyancy * G_SI / (jg**2 * 0.06 * rho_g * rho_l)
        # Dispersed bubble, over the grid as liquid velocities.
        dpl = gradient(jg, rho_l, mu_l, d)
        self.t = np.sqrt(dpl / (buoyancy * G_SI))
        base = 1 / self.t**2 - 0.72
        self.x_disp = np.where(base > 0, np.abs(base / 0.05) ** 1.25, 0.0)
        inside = (self.t <= 1.1785 * (1 + H_TOL["t"])) & (self.x_disp > 1.6 * (1 - H_TOL["x_low"]))
        self.disp_gas = np.zeros_like(jg)
        if inside.any():
            self.disp_gas[inside] = velocity_for_gradient(dpl[inside] / self.x_disp[inside] ** 2, rho_g, mu_g, d)

    def lines(self, bias, factor):
        """The boundary arrays in the plot unit, each line's presence test shifted by bias (-1, 0, 1)
        times its tolerance (1 makes every line present a little more often)."""
        t = {k: 1 + bias * v for k, v in H_TOL.items()}
        strat = np.where(self.froude < FROUDE_END * t["froude"], np.maximum(self.strat, 1e-30), 0.0)
        annular = np.where(self.annular > strat * (2 - t["annular"]), self.annular, 0.0)
        wavy = np.where(self.wavy <= strat * t["wavy"], self.wavy, 0.0)
        present = (self.t <= 1.1785 * t["t"]) & (self.x_disp > 1.6 * (2 - t["x_low"])) & (
            self.x_disp < 1e4 * t["x_high"])
        disp = np.where(present & (self.disp_gas > 0), self.disp_gas, 0.0)
        return {"grid": H_GRID * factor, "strat": strat * factor, "annular": annular * factor,
                "wavy": wavy * factor, "disp_gas": disp * factor}


def interval(grid, v):
    """n with grid[n] <= v < grid[n + 1], or None."""
    n = int(np.searchsorted(grid, v, side="right")) - 1
    return n if 0 <= n < len(grid) - 1 else None


def loglog(x1, x2, y1, y2, x):
    return math.exp(math.log(y1) + (math.log(x) - math.log(x1)) / (math.log(x2) - math.log(x1)) *
                    (math.log(y2) - math.log(y1)))


def line_at(grid, values, n, v):
    """The polyline of values between grid points n and n + 1 at v; None where it is not drawn."""
    if values[n] > 0 and values[n + 1] > 0:
        return loglog(grid[n], grid[n + 1], values[n], values[n + 1], v)
    return None


def regime_horizontal(m, jg, jl):
    """The regime of (jg, jl) (plot unit) on the horizontal map m; None where the map is unclear.

    Stratified (smooth) below the stratified line, wavy between the smooth-wavy and stratified
    lines; above the stratified line annular below the annular line; above both, dispersed left
    of the dispersed-bubble line (which runs over a band of liquid velocities: above its top end
    dispersed, below its bottom end and on a map without it intermittent), else intermittent."""
    grid = m["grid"]
    n = interval(grid, jg)
    if n is None:
        return None
    s = line_at(grid, m["strat"], n, jg) or 0.0
    if (m["strat"][n] > 0) != (m["strat"][n + 1] > 0):
        return None
    if jl < s:
        if (m["wavy"][n] > 0) != (m["wavy"][n + 1] > 0):
            return None
        w = line_at(grid, m["wavy"], n, jg)
        return "Wavy" if w is not None and jl >= w else "Stratified"
    if (m["annular"][n] > 0) != (m["annular"][n + 1] > 0):
        return None
    a = line_at(grid, m["annular"], n, jg)
    if a is not None and jl < a:
        return "Annular"
    present = np.nonzero(m["disp_gas"] > 0)[0]
    if len(present) == 0:
        return "Intermittent"
    low, high = present[0], present[-1]
    if np.any(m["disp_gas"][low:high + 1] <= 0):
        return None  # a band with a gap: not seen in practice
    if jl >= grid[high]:
        return "Dispersed" if high < len(grid) - 1 and jl >= grid[high + 1] else None
    if jl < grid[low]:
        return "Intermittent" if low > 0 and jl < grid[low - 1] else None
    k = interval(grid, jl)
    g = line_at(grid, m["disp_gas"], k, jl)
    if g is None:
        return None
    return "Dispersed" if jg < g else "Intermittent"


# ---------------------------------------------------------------------------------------------
# Vertical upward map (English units).
G_EN = 32.17404
V_TOL = 1e-4


class Vertical:
    def __init__(self, d, length, rho_l, rho_g, mu_l, sigma):
        # d, length ft; rho lbm/ft3; mu lbm/ft-hr; sigma lbf/ft
        self.uann = 3.1 * ((rho_l - rho_g) * (sigma * G_EN) * G_EN / rho_g**2) ** 0.25
        self.bubble = 1.15 * ((rho_l - rho_g) * G_EN * sigma * G_EN / rho_l**2) ** 0.25
        nu = (mu_l / rho_l) / 3600
        self.disp = (4.0 * d**0.429 * (G_EN * sigma / rho_l) ** 0.089 / nu**0.072 *
                     (G_EN * (rho_l - rho_g) / rho_l) ** 0.446)
        self.churn = math.sqrt(G_EN * d) * (length / (40.6 * d) - 0.22)

    def lines(self, bias, factor):
        uann = self.uann * factor
        grid = []
        for k in range(1, 5):
            for mm in range(10, 100):
                x = 10.0 ** (k - 3) * mm / 10
                grid.append(x)
                if x * factor > uann:
                    break
            else:
                continue
            break
        n = len(grid)
        a_, b_, c_, e_ = (np.zeros(n) for _ in range(4))
        start = previous = 0.0
        tol = bias * V_TOL

        def le(x, y):  # x <= y, shifted by the tolerance
            return x <= y + tol * (abs(x) + abs(y) + 1e-12)

        for j, x in enumerate(grid):
            if x * factor > uann:
                break
            a = (3.0 * x - self.bubble) * factor
            b = (self.disp - x) * factor
            c = x * (0.48 / 0.52) * factor
            e = (self.churn - x) * factor
            jg = x * factor
            if not (le(0, a) and le(a, b)):
                a = 0.0
            if not le(c, b):
                b = 0.0
            if not le(b, c):
                c = 0.0
            if a > 0 and previous <= 0:
                start = jg
            if ((a == 0 and start == 0) or not le(0, e) or jg < start or (a != 0 and not le(e, a)) or
                    (b != 0 and not le(e, b)) or (c != 0 and not le(e, c))):
                e = 0.0
            previous = a
            a_[j], b_[j], c_[j], e_[j] = max(a, 0), max(b, 0), max(c, 0), max(e, 0)
        return {"grid": np.array(grid) * factor, "bubble": a_, "disp": b_, "packing": c_, "churn": e_,
                "uann": uann, "start": start}


def regime_vertical(m, jg, jl):
    """The regime of (jg, jl) on the vertical map m; None where the map is unclear.

    Annular right of Uann; dispersed above the higher dispersed-bubble line; bubble above the
    bubble-slug line (and left of where it starts); below it slug under the slug-churn line (and
    left of where it starts), churn above it (and right of where it ends)."""
    if jg > m["uann"]:
        return "Annular"
    grid = m["grid"]
    n = interval(grid, jg)
    if n is None or grid[n + 1] > m["uann"]:
        return None
    upper = line_at(grid, m["disp"], n, jg) or line_at(grid, m["packing"], n, jg)
    if upper is None:
        return None
    if jl > upper:
        return "Dispersed"
    bubble = m["bubble"]
    if (bubble[n] > 0) != (bubble[n + 1] > 0):
        return None
    a = line_at(grid, bubble, n, jg)
    if a is not None:
        if jl > a:
            return "Bubble"
    else:
        drawn = np.nonzero(bubble > 0)[0]
        if len(drawn) == 0:
            return None
        if jg < grid[drawn[0]]:
            return "Bubble"
        if jg < grid[drawn[-1]]:
            return None
    churn = m["churn"]
    if (churn[n] > 0) != (churn[n + 1] > 0):
        return None
    e = line_at(grid, churn, n, jg)
    if e is not None:
        return "Slug" if jl < e else "Churn"
    drawn = np.nonzero(churn > 0)[0]
    if len(drawn) == 0:
        return None
    if jg < grid[drawn[0]]:
        return "Slug"
    if jg > grid[drawn[-1]]:
        return "Churn"
    return None


# ---------------------------------------------------------------------------------------------
# The input space.
rng = np.random.default_rng(SEED)


def loguniform(lo, hi):
    return float(math.exp(rng.uniform(math.log(lo), math.log(hi))))


# SI ranges: liquid density, vapour to liquid density ratio, liquid and vapour viscosity (Pa s),
# surface tension (N/m).
FLUIDS = {
    "gas-liquid": dict(rho_l=(600, 1200), ratio=(5e-5, 5e-3), mu_l=(3e-4, 5e-3), mu_g=(8e-6, 3e-5), sigma=(0.015, 0.08)),
    "vapour-liquid": dict(rho_l=(400, 1000), ratio=(3e-3, 0.06), mu_l=(5e-5, 1e-3), mu_g=(1e-5, 3e-5), sigma=(3e-3, 0.06)),
    "dense-vapour": dict(rho_l=(300, 1200), ratio=(0.06, 0.93), mu_l=(3e-5, 5e-4), mu_g=(1.5e-5, 8e-5), sigma=(1e-5, 0.01)),
    "viscous": dict(rho_l=(800, 1300), ratio=(5e-4, 0.02), mu_l=(0.01, 3.0), mu_g=(1e-5, 2e-5), sigma=(0.02, 0.05)),
    "cryogenic": dict(rho_l=(60, 900), ratio=(2e-3, 0.2), mu_l=(1e-5, 2e-4), mu_g=(1e-6, 1.5e-5), sigma=(1e-3, 0.012)),
    "liquid-metal": dict(rho_l=(800, 14000), ratio=(1e-6, 1e-3), mu_l=(2e-4, 2e-3), mu_g=(1e-5, 7e-5), sigma=(0.1, 0.5)),
    "whole-range": dict(rho_l=(30, 20000), ratio=(1e-7, 0.95), mu_l=(1e-6, 1e3), mu_g=(1e-7, 1e-2), sigma=(1e-5, 1.0)),
}
PIPES = {"small": (1e-4, 0.025), "medium": (0.025, 0.3), "large": (0.3, 10.0)}


def pick(table):
    names = list(table)
    return names[int(rng.integers(len(names)))]


def text(value):
    return "%.5g" % value


def as_text(si_value, table):
    """(text, unit) of an SI value in a unit drawn from the table, and the SI value the text reads."""
    unit = pick(table)
    t = text(si_value / table[unit])
    return t, unit, float(t) * table[unit]


def draw_fluid(fluid, pipe):
    r = FLUIDS[fluid]
    lo, hi = PIPES[pipe]
    if fluid != "whole-range":
        lo, hi = max(lo, 5e-4), min(hi, 3.0)
    rho_l = loguniform(*r["rho_l"])
    rho_g = max(rho_l * loguniform(*r["ratio"]), 1e-4)
    d = loguniform(lo, hi)
    return dict(d=d, length=d * loguniform(2, 5000), rho_l=rho_l, rho_g=rho_g, mu_l=loguniform(*r["mu_l"]),
                mu_g=loguniform(*r["mu_g"]), sigma=loguniform(*r["sigma"]))


def grid_checks_horizontal(h, factor):
    nominal = h.lines(0, factor)
    strict, lenient = h.lines(-1, factor), h.lines(1, factor)
    open_ = np.nonzero(h.froude < FROUDE_END)[0]
    chosen = set(int(n) for n in rng.choice(len(H_GRID), 4, replace=False))
    chosen.update(int(n) for n in open_[-4:])
    out = []
    for n in sorted(chosen):
        fields = [str(n + 1)]
        for key in ("strat", "annular", "wavy", "disp_gas"):
            v = nominal[key][n]
            steady = (strict[key][n] > 0) == (lenient[key][n] > 0)
            if key == "strat" and 0 < v < 1e-25:
                steady = False  # a film at rest: its velocity is no boundary
            fields.append(text(v) if steady else "-")
        out.append(":".join(fields))
    return ";".join(out)


def grid_checks_vertical(v, factor):
    nominal = v.lines(0, factor)
    strict, lenient = v.lines(-1, factor), v.lines(1, factor)
    count = int(np.count_nonzero(nominal["grid"] <= nominal["uann"]))
    chosen = set(int(n) for n in rng.choice(max(count, 1), min(6, max(count, 1)), replace=False))
    out = []
    for j in sorted(chosen):
        if j >= len(nominal["grid"]) or nominal["grid"][j] > nominal["uann"]:
            continue
        fields = [str(j + 1)]
        for key in ("bubble", "disp", "packing", "churn"):
            steady = (strict[key][j] > 0) == (lenient[key][j] > 0)
            fields.append(("%.7g" % nominal[key][j]) if steady else "-")
        out.append(":".join(fields))
    return ";".join(out)


def clear_regime(maps, reader, jg, jl):
    """The regime if every shifted map and every 10 % move of the point agree, else None."""
    seen = set()
    for m in maps:
        for sg in (0.9, 1.0, 1.1):
            for sl in (0.9, 1.0, 1.1):
                seen.add(reader(m, jg * sg, jl * sl))
                if len(seen) > 1:
                    return None
    (r,) = seen
    return r


def flow_point(kind, plot_value, factor, area, rho, table):
    """Text and unit of a flow of the given kind whose superficial velocity is plot_value."""
    jv = plot_value / factor  # m/s
    si = jv if kind == 0 else jv * area if kind == 1 else jv * area * rho
    t, unit, read = as_text(si, table)
    back = read if kind == 0 else read / area if kind == 1 else read / (area * rho)
    return t, unit, back * factor


def make_case(case_id, horizontal, fluid, pipe, units="both", kinds=None, group=None):
    """One case's CSV line (None when its densities are not a liquid over a vapour). `units`: the
    unit-system choice its units are drawn under; `kinds`: its vapour and liquid flow kinds (else
    drawn)."""
    f = draw_fluid(fluid, pipe)
    plot = pick(listed(PLOT_UNITS, FAMILY["plot"], units))
    factor = 1 / PLOT_UNITS[plot]  # plot unit per m/s
    inputs = {}
    used = {"d", "rho_l", "rho_g", "mu_l"} | ({"mu_g"} if horizontal else {"length", "sigma"})
    tables = {"d": DIAMETER, "length": LENGTH, "rho_l": DENSITY, "rho_g": DENSITY, "mu_l": VISCOSITY,
              "mu_g": VISCOSITY, "sigma": SURFACE_TENSION}
    si = {}
    for key in ("d", "length", "rho_l", "rho_g", "mu_l", "mu_g", "sigma"):
        t, unit, read = as_text(f[key], listed(tables[key], FAMILY[key], units))
        if key not in used and rng.uniform() < 0.3:
            t = ""  # an unused input left empty
        inputs[key] = (t, unit)
        si[key] = read
    if not si["rho_l"] > si["rho_g"] * 1.0001:
        return None
    if horizontal:
        h = Horizontal(si["d"], si["rho_l"], si["rho_g"], si["mu_l"], si["mu_g"])
        maps = [h.lines(b, factor) for b in (0, -1, 1)]
        reader = regime_horizontal
        grid = grid_checks_horizontal(h, factor)
        annular = ""
    else:
        v = Vertical(si["d"] / FT, si["length"] / FT, si["rho_l"] / (LBM / FT**3), si["rho_g"] / (LBM / FT**3),
                     si["mu_l"] / (LBM / (HR * FT)), si["sigma"] / (LBF / FT))
        ft_factor = factor * FT  # plot unit per ft/s
        maps = [v.lines(b, ft_factor) for b in (0, -1, 1)]
        reader = regime_vertical
        grid = grid_checks_vertical(v, ft_factor)
        annular = "%.7g" % maps[0]["uann"]
    gas_kind, liquid_kind = kinds if kinds else (int(rng.integers(3)), int(rng.integers(3)))
    gas_unit = pick(listed(FLOW_UNITS[gas_kind], FLOW_FAMILY[gas_kind], units))
    liquid_unit = pick(listed(FLOW_UNITS[liquid_kind], FLOW_FAMILY[liquid_kind], units))
    area = math.pi * si["d"] ** 2 / 4
    rows = list(range(1, 16))
    wanted = set(int(r) for r in rng.choice(rows, int(rng.integers(8, 16)), replace=False))
    taken = {}
    points = []
    for row in rows:
        if row not in wanted:
            continue
        best = None
        for _ in range(40):
            jg, jl = loguniform(0.0112, 89), loguniform(0.0112, 89)
            r = clear_regime(maps, reader, jg, jl)
            if r is None:
                continue
            if best is None or taken.get(r, 0) < taken.get(best[2], 0):
                best = (jg, jl, r)
            if taken.get(r, 0) == 0:
                break
        if best is None:
            continue
        jg, jl, _ = best
        gt, _, jg_read = flow_point(gas_kind, jg, factor, area, si["rho_g"], {gas_unit: FLOW_UNITS[gas_kind][gas_unit]})
        lt, _, jl_read = flow_point(liquid_kind, jl, factor, area, si["rho_l"],
                                    {liquid_unit: FLOW_UNITS[liquid_kind][liquid_unit]})
        r = clear_regime(maps, reader, jg_read, jl_read)
        if r is None:
            continue
        taken[r] = taken.get(r, 0) + 1
        points.append("%d:%s:%s:%s" % (row, gt, lt, r))
    group = group or "%s/%s/%s" % ("H" if horizontal else "V", fluid, pipe)
    fields = [str(case_id), group, "H" if horizontal else "V", plot]
    for key in ("d", "length", "rho_l", "rho_g", "mu_l", "mu_g", "sigma"):
        fields += list(inputs[key])
    fields += [str(gas_kind), gas_unit, str(liquid_kind), liquid_unit, ";".join(points), grid, annular]
    return ",".join(fields)


def main():
    out = sys.stdout
    out.write("id,group,map,plot,d,d_unit,length,length_unit,rho_l,rho_l_unit,rho_g,rho_g_unit,mu_l,mu_l_unit,"
              "mu_g,mu_g_unit,sigma,sigma_unit,gas_type,gas_unit,liquid_type,liquid_unit,points,grid,annular\n")
    case_id = 0
    for horizontal in (True, False):
        for fluid in FLUIDS:
            for pipe in PIPES:
                made = 0
                while made < CASES_PER_GROUP:
                    line = make_case(case_id + 1, horizontal, fluid, pipe)
                    if line is None:
                        continue
                    case_id += 1
                    made += 1
                    out.write(line + "\n")
                sys.stderr.write("%s %s %s\n" % ("H" if horizontal else "V", fluid, pipe))
    # Each map under the English and the SI choice, for every pair of flow kinds: cases of the
    # fluid and pipe classes in turn until the flow points hold every regime of the map, drawn
    # after every other case.
    regimes = {True: ["Stratified", "Wavy", "Intermittent", "Annular", "Dispersed"],
               False: ["Bubble", "Slug", "Churn", "Annular", "Dispersed"]}
    classes = [(fluid, pipe) for fluid in FLUIDS for pipe in PIPES]
    for horizontal in (True, False):
        for units in UNIT_CHOICES:
            group = "%s/units %s" % ("H" if horizontal else "V", units)
            turn = 0
            for kinds in [(g, l) for g in range(3) for l in range(3)]:
                seen = set()
                for _ in range(4 * len(classes)):
                    if seen >= set(regimes[horizontal]):
                        break
                    fluid, pipe = classes[turn % len(classes)]
                    turn += 1
                    line = make_case(case_id + 1, horizontal, fluid, pipe, units, kinds, group)
                    if line is None:
                        continue
                    case_id += 1
                    out.write(line + "\n")
                    seen.update(p.split(":")[3] for p in line.split(",")[22].split(";") if p)
            sys.stderr.write("%s\n" % group)


if __name__ == "__main__":
    main()
