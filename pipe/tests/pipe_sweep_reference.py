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
from scipy.optimize import brentq

warnings.filterwarnings("ignore", category=RuntimeWarning)  # fluids' Colebrook falls back by itself

SEED = 20240601
CASES_PER_GROUP = int(os.environ.get("CASES_PER_GROUP", "8"))

GC = 32.1740486            # lbm ft / (lbf s2)
CP = 6.719689751e-4        # lbm/(ft s) per centipoise
PSI = 144.0 * GC           # lbm/(ft s2) per psi
PA_PER_PSI = 6894.757293168
IN = 1.0 / 12.0

TOL_COLEBROOK, TOL_HW, TOL_EXACT = 3e-3, 1.5e-3, 3e-4
NEWTONIAN, POWER_LAW, BINGHAM = 0, 3, 4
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


class State:
    """One pipe and fluid. Lengths in ft, velocities ft/s, rho lbm/ft3, mu lbm/(ft s)."""

    def friction(self, v, d=None):
        """Darcy factor at mean velocity v (bore d for a round pipe of the diameter unknown) and its law's tolerance."""
        d = self.d if d is None else d
        if self.fluid == NEWTONIAN:
            if self.model == HAZEN_WILLIAMS:
                return hazen_williams(self.c, d, v), TOL_HW, "hw"
            if self.model == EXPLICIT:
                return self.fexplicit, 1e-6, "explicit"
            re = self.rho * v * d / self.mu
            ed = {ABSOLUTE: self.eps / d, RELATIVE: self.ed, SMOOTH: 0.0}[self.model]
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
        if self.fluid == POWER_LAW:
            k, n = self.k, self.n
            re = self.rho * v ** (2 - n) * d ** n / (k * 8 ** (n - 1) * ((3 * n + 1) / (4 * n)) ** n)
            f, regime = by_regime(re, self.bounds, lambda r: 64 / r, lambda r: dodge_metzner(r, n))
            return f, TOL_EXACT, regime
        mp, ty = self.mup, self.tauy
        re = self.rho * v * d / mp
        he = self.rho * ty * d * d / (mp * mp)
        f, regime = by_regime(re, self.bounds, lambda r: 64 / r * (1 + he / (6 * r)), lambda r: darby(r, he))
        return f, TOL_EXACT, regime

    def loss(self, v, d=None, length=None):
        """Pressure drop in psi at mean velocity v."""
        d = self.d if d is None else d
        length = self.length if length is None else length
        f = self.friction(v, d)[0]
        return (f * length / d + self.kfit) * self.rho * v * v / (2 * GC) / 144.0

    def share(self, v, d=None):
        d = self.d if d is None else d
        f = self.friction(v, d)[0]
        return f * self.length / d / (f * self.length / d + self.kfit)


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
    round_bore = None
    if geometry == CYLINDER:
        s.d = logu(0.25, 48) * IN
        s.area = math.pi * s.d ** 2 / 4
    elif geometry == ANNULUS:
        d1 = logu(0.5, 48) * IN
        d2 = d1 * rng.uniform(0.1, 0.9)
        s.d, s.area = d1 - d2, math.pi * (d1 * d1 - d2 * d2) / 4
        s.nc1, s.nc2 = (fmt(d1 / IN), "inches"), (fmt(d2 / IN), "inches")
    elif geometry == DUCT:
        a = logu(0.25, 48) * IN
        b = a * rng.uniform(1, 8)
        s.area, perimeter = a * b, 2 * (a + b)
        s.d = 4 * s.area / perimeter
        s.nc1, s.nc2 = (fmt(s.area / IN ** 2), "inches2"), (fmt(perimeter / IN), "inches")
    else:
        s.d = logu(0.25, 6) * IN
        s.coil = s.d * logu(5, 100)
        s.area = math.pi * s.d ** 2 / 4
        s.nc1 = (fmt(s.coil / IN), "inches")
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


def lowest_root(s, dp, d=None):
    """The lowest velocity at which the loss reaches dp, or None (held at rest, or a jump across dp); and whether that answer is robust."""
    d = s.d if d is None else d
    vs = np.exp(np.arange(math.log(LOWEST_V), math.log(HIGHEST_V), math.log(1.005)))
    losses = np.array([s.loss(v, d) for v in vs])
    tol = 3 * max(s.friction(v, d)[1] for v in (vs[0], vs[len(vs) // 2], vs[-1])) + 1e-3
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
    clear_after = len(clear) > 0 and (len(back) == 0 or clear[-1] / clear[0] > 1.06)
    if jump:
        lo, hi = s.loss(v * (1 - 1e-9), d), s.loss(v * (1 + 1e-9), d)
        return None, clear_below and clear_after and lo < dp * (1 - tol) and hi > dp * (1 + tol)
    return v, clear_below and clear_after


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
        a = math.sqrt(w * w * 0.5 / (s.rho * GC * 144.0) / dp * (s.length / d * f + s.kfit))
        passes += 1
    return None if passes > 500 else passes


REDRAWN = {}


def case(group, unknown, geometry, model, fluid, designed_refusal, designed_fold):
    for attempt in range(1000):
        s = draw_state(geometry, model, fluid, unknown)
        try:
            # A folded loss where the fluid's laws can fold within 40 draws, else a case as any other.
            row = build(s, group, unknown, designed_refusal, designed_fold and attempt < 40)
        except (ValueError, OverflowError, ZeroDivisionError):
            row = None
        if row:
            return row
        REDRAWN[unknown] = REDRAWN.get(unknown, 0) + 1
    raise RuntimeError("no case drawn for group %d" % group)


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
        v, robust = lowest_root(s, dp)
        if not robust:
            return None
        if v is None:
            expect = "noflow"
        else:
            x = v
            slope = log_slope(lambda u: s.loss(u), v)
            share = s.share(v)
            f, tolf, regime = s.friction(v)
            re = s.rho * v * s.d / s.mu
    elif unknown == 2:
        q = s.rho * s.v ** 2 / (2 * GC) / 144.0
        if designed_refusal and s.kfit > 0:
            dp = s.kfit * q * rng.uniform(0.2, 0.9)
            expect = "error:Invalid procedure call or argument"
        else:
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

    flow_text = fmt([s.v, s.w / s.rho, s.w][s.flow_form])
    dp_text = fmt(dp * 144.0 / s.rho if dp_form == 0 else dp)
    id_text = fmt(s.d / IN)
    length_text = fmt(s.length)
    rough, rough_unit = roughness_box(s)
    # The unknown's own box: empty, or a stale value the solution must not read.
    stale = rng.uniform() < 0.5
    if unknown == 0:
        dp_text = fmt(dp * logu(0.1, 10)) if stale else ""
    elif unknown == 1:
        flow_text = fmt(float(flow_text) * logu(0.1, 10)) if stale else ""
    elif unknown == 2:
        rough = rough if stale else ""
    elif unknown == 3:
        id_text = fmt(s.d / IN * logu(0.1, 10)) if stale else ""
    else:
        length_text = fmt(s.length * logu(0.1, 10)) if stale else ""

    c1 = c1u = c2 = c2u = ""
    if s.fluid == POWER_LAW:
        c1, c1u, c2, c2u = fmt(s.k), "lbm/s-ft", fmt(s.n), "None"
    elif s.fluid == BINGHAM:
        c1, c1u, c2, c2u = fmt(s.mup / CP), "centipoise", fmt(s.tauy / PSI), "psia"
    return [group, unknown, s.geometry, s.model, s.fluid, s.flow_form, flow_text, dp_form, dp_text, id_text,
            s.nc1[0], s.nc1[1], s.nc2[0], s.nc2[1], length_text, rough, rough_unit, fmt(s.rho), fmt(s.mu / CP),
            fmt(s.kfit) if s.kfit else "0", c1, c1u, c2, c2u, fmt(s.bounds[0]), fmt(s.bounds[1]), expect,
            fmt(x), fmt(s.area), fmt(slope), fmt(share), fmt(tolf), fmt(f), fmt(re), fmt(eps_ref), fmt(geps), fmt(chw)]


HEADER = ["group", "unknown", "geometry", "friction", "fluid", "flowForm", "flow", "dpForm", "dp", "diameter",
          "nc1", "nc1Unit", "nc2", "nc2Unit", "length", "roughness", "roughnessUnit", "density", "viscosity", "k",
          "c1", "c1Unit", "c2", "c2Unit", "reL", "reT", "expect", "x", "area", "slope", "share", "tolF", "f", "re", "eps",
          "dlnfdeps", "chw"]


def main():
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(HEADER)
    group = 0
    for unknown in range(5):
        for geometry in range(4):
            for model in range(5):
                for fluid in (NEWTONIAN, POWER_LAW, BINGHAM):
                    for i in range(CASES_PER_GROUP):
                        out.writerow(case(group, unknown, geometry, model, fluid, designed_refusal=(i == 0),
                                          designed_fold=(i == 1 and unknown == 1)))
                    group += 1
    print("cases drawn again, by unknown:", REDRAWN, file=sys.stderr)


if __name__ == "__main__":
    main()
