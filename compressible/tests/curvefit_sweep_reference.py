#!/usr/bin/python3
"""Reference cases of the curve fit's generated sweep (curvefit_sweep_test).

Regenerate (by hand; CI only reads the output) from the repository root:

    /usr/bin/python3 compressible/tests/curvefit_sweep_reference.py > compressible/tests/curvefit_sweep_cases.csv

The draw is seeded (SEED below), so the same script writes the same file.

What it draws: the X-Y points a person gives the fluid editor's curve-fit dialog (up to 50, X a
temperature in any of the editor's units, Y a property value), and the order asked, 0 to 4. The
groups are every order x six spans of X x five kinds of data, CASES_PER_GROUP cases each, and the
three fits of the report that opened this sweep:

  spans   near0-narrow  X from -20..20, over 0.3 to 10
          near0-wide    X from -10..60, over 100 to 2000
          far-narrow    X about 250 to 6300, over 0.1 to 20 (a narrow range of absolute temperatures)
          far-wide      X from 200..2500, over 0.3 to 6 times its start (200-3000 K in deg. R)
          across0       X from -460..-40 up to 40..5000 (deg. F over a wide range)
          negative      X below -40 down to -459.6 (cryogenic deg. F and deg. C)
  kinds   exact         Y on a polynomial of the order asked, m + 1 to 40 points
          noisy         Y on a smooth curve that no polynomial of the order follows (an exponential,
                        a power or a polynomial of two orders more) with noise of 0.01 to 5 % of
                        its size, m + 2 to 50 points
          repeated      m + 1 to 12 distinct X, each given one to four times, noisy Y
          fewdistinct   more points than the order needs on only 1 to m distinct X (order 0: one X)
          fewpoints     2 to m points (the order is lowered to n - 1; order 0 and 1: two points)
          nearrepeat    m to 12 distinct X, one to m + 1 of them with a partner 1E-7 to 1E-3 of
                        itself away (X typed with more digits than the others; at least one unit
                        of a single apart), noisy Y: distinct X that barely tell the polynomial
                        apart (drawn after the report's cases, so that the other cases keep their
                        draws and numbers)
  and, drawn after those, at every order over narrow ranges far from X = 0 (far-narrow, and
  far-tiny: X about 250 to 20000 over 0.01 to 1), where the order's own constants in X cannot be
  kept but those of a lower degree can:
          lowdegree     Y exactly on a polynomial of a lower degree than the order (a constant, Y
                        the same at every point, for a third of them), m + 1 to 40 points
  and, over every span at orders 1 to 4, nearly repeated X of exact data:
          nearexact     m to 12 distinct X, one to m + 1 of them with a partner 1E-7 to 1E-3 of
                        itself away, Y exactly on a polynomial of the order (the normal equations
                        of such points have condition numbers up to 1E20 and more in u, while their
                        least-squares curve, and that of the degree below, are plain)
  and the two fits of the report that opened these groups: eight points from X 1000.01941 to
  1000.08655 of one Y at order 4, forty points of a straight line from X 10000 to 10001 at order 4;
  and, over every span at every order, FEW_NOISY_PER_GROUP cases of
          fewnoisy      m + 1 to m + 3 points (two at least) in one to n - 1 bunches over the range,
                        the first at its start and the last at its end, each bunch 1E-3.5 to 1E-1
                        of the range wide, noisy Y (the order's curve through such points swings far
                        between the bunches, where a lower degree's meets it at the points)
  and the four fits of the report that opened that group (bunched_cases); and last, one case in
  each cell of the table of counts the test prints that no case above falls into
  (curvefit_sweep_cells.py: order, number of points, X range, the order the X are typed in, kind of
  data; group cell/<kind>/order<m>).

X is typed to the decimals that tell its points apart (plus 0 to 2 more), Y to 7 significant
digits, both read as single precision (the dialog's TextToSingle). Y has a size of 1E-6 to 1E4
(viscosities in lbm/ft-s to sonic speeds and enthalpies), a fifth of the cases crossing zero.

The reference of a case, from the single-precision points:
  - the order the fit uses, m' = min(m, n - 1), and the distinct X values; fewer than m' + 1 of
    them do not determine the polynomial: the fit must be refused;
  - the least squares of every degree up to m', solved exactly (fractions.Fraction) in
    u = (x - centre) / half, centre and half the middle and half width of the X range (half = 1
    for one X value): the constants d in u rounded to double, from which the test evaluates the
    least-squares curves (those of the degrees below m' in lower_d), and the constants in X
    expanded from them exactly and rounded to double. numpy's lstsq (SVD, in double) is the check:
    it meets the exact curve at the points to 2.3E-6 of the largest |Y| (cases reported on stderr
    beyond 1E-9), but where a few points bunch together it misses it between them by up to 6E4 of
    the largest |Y|, the condition of their Vandermonde matrix being beyond double;
  - kappa, the infinity-norm condition number of the normal equations in X (sum x^(j+k)), exact;
  - how far a curve lies from least squares when its constants are kept as the fluid keeps them:
    each constant rounded to single precision, written as "0.0000E+00" (the digits of the
    shortest text of the single, rounded half to even to five significant digits) and read back
    as a single, or left in single; the polynomial as the fluid evaluates its property curves
    (each power in double, the running sum rounded to single after each term) at the points, and
    between them, at the checked X (checked_x: 64 evenly between each pair of neighbouring
    distinct X and 1025 over the range), summed in double with the bound of what those roundings
    can add up to (KeptCurve: the fluid meets every temperature between the points, and its
    rounding at one is not its rounding at the next). A distance is the largest |kept - least
    squares| so, as a share of the largest |Y|: dev_text of the order's constants kept as text,
    dev_float of them in single; dev_lower, the least of those of the lower degrees' kept as text
    from the order's curve, and lower its degree; dev_noted, the least over the lower degrees of
    the larger of their kept curve's distance from the order's at the points and from their own
    least-squares curve over the range, and noted its degree;
  - the verdict, the outcomes the engine may give with its constants kept as text (verdict) and
    in single (verdict_single), '|' between several: "fitted" where the least distance of the
    order's and the lower degrees' kept constants from the order's curve is at most 1.1 x
    TOLERANCE; where it is at least 0.9 x TOLERANCE, "lower" (a lower degree shown, saying so)
    where the least dev_noted is at most 1.1 x TOLERANCE, and "refused" where it is at least 0.9 x
    TOLERANCE; "refused" alone where the X values do not determine the polynomial. Within those
    bands either answer may be right: the engine's own constants round otherwise. TOLERANCE is
    the engine's rule: a fit whose kept curve lies farther than 0.1 % of the largest |Y| from the
    least-squares curve anywhere over the range of X is not reported as the order's.

Output: one CSV line per case (header first); fields
  id, group, order asked, n, x and y (the points, blank-separated shortest texts of the singles),
  then the reference: order used, verdict, distinct X count, centre, half, d0..d4 (the constants
  in u; 0 above the order used), c0..c4 (the constants in X), kappa, dev_text, dev_float,
  dev_lower, lower, the kind of Y (exact, lower degree, noisy), dev_noted, noted, verdict_single,
  lower_d (the lower degrees' constants in u, '/' between degrees; d, c, dev and lower_d empty
  where the fit must be refused for its X values; dev_lower, lower, dev_noted, noted empty at
  order 0).
"""
import math
import sys
from decimal import ROUND_HALF_EVEN, Decimal
from fractions import Fraction

import numpy as np

import curvefit_sweep_cells as cells

SEED = 2026069
CASES_PER_GROUP = 10
FEW_NOISY_PER_GROUP = 20
TOLERANCE = 1e-3
ORDERS = range(5)
SPANS = ["near0-narrow", "near0-wide", "far-narrow", "far-wide", "across0", "negative"]
KINDS = ["exact", "noisy", "repeated", "fewdistinct", "fewpoints"]

f32 = np.float32
rng = np.random.default_rng(SEED)


def single(v):
    return float(f32(v))


def single_text(v):
    """The shortest text that reads back as the single."""
    return np.format_float_positional(f32(v), unique=True, trim="-") if 1e-4 <= abs(v) < 1e7 or v == 0 else \
        np.format_float_scientific(f32(v), unique=True, trim="-")


def kept_text_value(v):
    """A single as the fit's box keeps it ("0.0000E+00") and read back as a single."""
    v = f32(v)
    if v == 0:
        return 0.0
    d = Decimal(np.format_float_scientific(v, unique=True))
    r = d.quantize(Decimal(1).scaleb(d.adjusted() - 4), rounding=ROUND_HALF_EVEN)
    return single(float(r))


def typed_x(values, width, n):
    """X as a person types it: the decimals that tell the points apart, plus 0 to 2 more."""
    spacing = width / max(n, 2)
    decimals = max(0, math.ceil(-math.log10(spacing)) + int(rng.integers(0, 3)))
    return [single(round(v, decimals)) for v in values]


def typed_y(v):
    return single(float(f"{v:.7g}"))


def draw_span(span):
    if span == "near0-narrow":
        lo = rng.uniform(-20, 20)
        return lo, lo + 10 ** rng.uniform(-0.5, 1)
    if span == "near0-wide":
        lo = rng.uniform(-10, 60)
        return lo, lo + 10 ** rng.uniform(2, 3.3)
    if span == "far-narrow":
        mid = 10 ** rng.uniform(2.4, 3.8)
        w = 10 ** rng.uniform(-1, 1.3)
        return mid - w / 2, mid + w / 2
    if span == "far-tiny":
        mid = 10 ** rng.uniform(2.4, 4.3)
        w = 10 ** rng.uniform(-2, 0)
        return mid - w / 2, mid + w / 2
    if span == "far-wide":
        lo = 10 ** rng.uniform(2.3, 3.4)
        return lo, lo * (1 + rng.uniform(0.3, 6))
    if span == "across0":
        return rng.uniform(-460, -40), rng.uniform(40, 5000)
    hi = rng.uniform(-420, -40)
    return max(-459.6, hi - 10 ** rng.uniform(0.5, 2.3)), hi


def draw_xs(lo, hi, count):
    how = rng.uniform()
    if how < 0.5:
        xs = np.linspace(lo, hi, count)
    else:
        xs = np.concatenate([[lo, hi], rng.uniform(lo, hi, count - 2)]) if count > 2 else np.array([lo, hi][:count])
        xs = np.sort(xs) if how < 0.8 else rng.permutation(xs)
    return list(xs)


def clustered_x(lo, hi, n):
    """n X in one to n - 1 bunches over the range, the first at its start and the last at its end:
    each bunch a few points over 1E-3.5 to 1E-1 of the range, typed to the decimals that tell
    them apart (plus 0 to 2 more); a tenth of the draws in another order than ascending."""
    for _ in range(100):
        bunches = int(rng.integers(1, n)) if n > 2 else 1
        centres = [lo, hi] + list(rng.uniform(lo, hi, max(0, bunches - 2))) if bunches > 1 else [rng.choice([lo, hi])]
        sizes = [1] * len(centres)
        for i in rng.integers(0, len(centres), n - len(centres)):
            sizes[int(i)] += 1
        width = (hi - lo) * 10 ** rng.uniform(-3.5, -1)
        xs = []
        for centre, size in zip(centres, sizes):
            xs += list(centre + width * (rng.uniform(0, 1, size) - (0.0 if centre == lo else 1.0 if centre == hi else 0.5)))
        xs = [min(hi, max(lo, v)) for v in xs]
        decimals = max(0, math.ceil(-math.log10(width / n)) + int(rng.integers(0, 3)))
        xs = sorted(single(round(v, decimals)) for v in xs)
        if len(set(xs)) == n:
            return list(rng.permutation(xs)) if rng.uniform() < 0.1 else xs
    return xs


def draw_size():
    size = 10 ** rng.uniform(-6, 4)
    if rng.uniform() < 0.2:
        return rng.uniform(-1, 1) * size, size  # crosses zero
    return size * (1 + rng.uniform(0, 1)), size * 10 ** rng.uniform(-2, 0)


def smooth(u, m):
    """A smooth curve no polynomial of order m follows exactly."""
    which = rng.integers(0, 3)
    if which == 0:
        b = rng.uniform(0.5, 2.5) * rng.choice([-1, 1])
        return (np.exp(b * u) - 1) / (math.exp(abs(b)) - 1)
    if which == 1:
        p = rng.uniform(0.3, 2.7)
        return ((u + 1.5) ** p - 1.5 ** p) / 2.5 ** p
    a = rng.uniform(-1, 1, m + 3)
    return sum(a[k] * u ** k for k in range(m + 3)) / (np.sum(np.abs(a)))


def draw_case(kind, span, m):
    lo, hi = draw_span(span)
    base, amp = draw_size()
    if kind in ("exact", "lowdegree"):
        n = int(rng.integers(max(2, m + 1), 41))
    elif kind == "noisy":
        n = int(rng.integers(m + 2, 51))
    elif kind == "fewnoisy":
        n = int(rng.integers(max(2, m + 1), m + 4))
    elif kind == "repeated":
        distinct = int(rng.integers(m + 1, 13))
        n = None
    elif kind in ("nearrepeat", "nearexact"):
        distinct = int(rng.integers(max(1, m), 13))
        n = None
    elif kind == "fewdistinct":
        distinct = 1 if m == 0 else int(rng.integers(1, m + 1))
        n = int(rng.integers(max(2, m + 1), 21))
    else:
        n = 2 if m <= 1 else int(rng.integers(2, m + 1))
    if kind in ("nearrepeat", "nearexact"):
        xs0 = list(dict.fromkeys(typed_x(draw_xs(lo, hi, max(distinct, 2))[:distinct], hi - lo, max(distinct, 2))))
        partners = []
        for x in rng.choice(xs0, size=int(rng.integers(1, min(len(xs0), m + 1) + 1)), replace=False):
            step = rng.choice([-1, 1]) * 10 ** rng.uniform(-7, -3)
            p = single(x * (1 + step)) if x != 0 else single(step)
            if p == x:
                p = float(np.nextafter(f32(x), f32(np.inf)))
            partners.append(p)
        xs = sorted(xs0 + partners)
    elif kind in ("repeated", "fewdistinct"):
        xs0 = typed_x(draw_xs(lo, hi, max(distinct, 2))[:distinct] if distinct > 1 else [rng.uniform(lo, hi)],
                      hi - lo, distinct)
        xs0 = list(dict.fromkeys(xs0))
        if kind == "repeated":
            xs = [x for x in xs0 for _ in range(int(rng.integers(1, 5)))][:50]
            xs += xs[:2 - len(xs)]  # the dialog fits two points or more
        else:
            xs = [xs0[i % len(xs0)] for i in range(n)]
        xs = list(rng.permutation(xs)) if rng.uniform() < 0.3 else sorted(xs)
    elif kind == "fewnoisy":
        xs = clustered_x(lo, hi, n)
    else:
        xs = typed_x(draw_xs(lo, hi, n), hi - lo, n)
    xs = [float(v) for v in xs]
    mid, half = (max(xs) + min(xs)) / 2, (max(xs) - min(xs)) / 2 or 1.0
    u = (np.array(xs) - mid) / half
    if kind in ("exact", "fewpoints", "nearexact"):
        a = rng.uniform(-1, 1, m + 1)
        y = base + amp * sum(a[k] * u ** k for k in range(m + 1))
    elif kind == "lowdegree":
        degree = 0 if m == 0 or rng.uniform() < 1 / 3 else int(rng.integers(1, m)) if m > 1 else 0
        a = rng.uniform(-1, 1, degree + 1)
        y = base + amp * sum(a[k] * u ** k for k in range(1, degree + 1)) + 0 * u
    else:
        noise = 10 ** rng.uniform(-4, -1.3)
        y = base + amp * smooth(u, m) + rng.normal(0, noise * max(abs(base), amp), len(xs))
    return xs, [typed_y(v) for v in y]


def issue_cases():
    """The three fits of the report: a cubic through four points near 1000; eleven points on five
    distinct X of one narrow range at order 4; eleven points from 5000 to 5010 at order 4."""
    yield "issue/four-points-near-1000", 3, [1000, 1000.33331, 1000.66669, 1001], \
        [-17.8139305, -22.0377102, -32.0079041, -47.7245102], "noisy"
    xs = [1500, 1500, 1510, 1510, 1520, 1520, 1530, 1530, 1540, 1540, 1540]
    yield "issue/eleven-points-five-x", 4, xs, [typed_y(0.0242 * (x / 273.15) ** 0.8 * (1 + 0.002 * ((i * 7) % 5 - 2)))
                                                for i, x in enumerate(xs)], "noisy"
    xs = [5000 + i for i in range(11)]
    yield "issue/5000-to-5010", 4, xs, [typed_y(1.04 + 2.5e-5 * (x - 5000) ** 2 - 1e-6 * (x - 5000) ** 3)
                                        for x in xs], "lower degree"


def lower_degree_cases():
    """The two fits of the report that opened the lower-degree groups: eight points near X 1000 of
    one Y at order 4, forty points of a straight line from X 10000 to 10001 at order 4."""
    xs = [1000.01941, 1000.04352, 1000.05231, 1000.0556, 1000.06763, 1000.06781, 1000.06842, 1000.08655]
    yield "issue/one-y-near-1000", 4, xs, [-4.12023306] * len(xs), "lower degree"
    xs = [10000 + i / 39 for i in range(40)]
    yield "issue/line-10000-to-10001", 4, xs, [typed_y(0.0508512 - 3.49e-5 * (x - 10000)) for x in xs], "lower degree"


def bunched_cases():
    """The four fits of the report that opened the few-point groups, each shown at a lower degree
    than its order with no word, far from the order's curve between the points. The first is the
    report's X with its first and last Y; the two Y between are those that give its figures (the
    cubic through the points 0.02218 at X 1057.09, the quadratic shown 0.01139 there). The other
    three are draws of the shapes it names, with its figures: order 4 of five points shown as a
    cubic 2.6 % of the largest Y from the quartic; order 4 of seven points from X 1.003 to 32.18
    shown as a quadratic 1,790 % from it; order 3 of four points shown as a quadratic 168 %."""
    yield "issue/cubic-of-four-near-1017", 3, [1016.998, 1017.055, 1019.306, 1076.399], \
        [0.0112355, 0.01123287, 0.01124293, 0.0114716]
    yield "issue/quartic-of-five-3-to-5", 4, [3.15, 3.361, 4.517, 4.535, 5.015], \
        [0.2213704, 0.2218481, 0.2422427, 0.2431105, 0.2961576]
    yield "issue/quartic-of-seven-1-to-32", 4, [1.003, 1.033, 32.149, 32.152, 32.157, 32.17, 32.18], \
        [2.312536e-05, 2.311611e-05, 2.211348e-05, 2.211618e-05, 2.212117e-05, 2.21161e-05, 2.212044e-05]
    yield "issue/cubic-of-four-103-to-156", 3, [103.31, 151.12, 156.15, 156.16], \
        [0.02408065, 0.02381873, 0.02382857, 0.02383435]


def exact_lsq_in_x(x, y, m):
    """The normal equations in X solved exactly: their constants and their infinity-norm condition."""
    xf = [Fraction(v) for v in x]
    yf = [Fraction(v) for v in y]
    size = m + 1
    power = [[xi ** k for k in range(2 * m + 1)] for xi in xf]
    a = [[sum(p[j + k] for p in power) for k in range(size)] for j in range(size)]
    b = [sum(yi * p[j] for yi, p in zip(yf, power)) for j in range(size)]
    inverse = invert(a)
    norm = max(sum(abs(v) for v in row) for row in a)
    inorm = max(sum(abs(v) for v in row) for row in inverse)
    c = [sum(inverse[j][k] * b[k] for k in range(size)) for j in range(size)]
    return c, float(norm * inorm)


def invert(a):
    size = len(a)
    w = [row[:] + [Fraction(int(i == j)) for j in range(size)] for i, row in enumerate(a)]
    for k in range(size):
        p = next(i for i in range(k, size) if w[i][k] != 0)
        w[k], w[p] = w[p], w[k]
        pivot = w[k][k]
        w[k] = [v / pivot for v in w[k]]
        for i in range(size):
            if i != k and w[i][k] != 0:
                f = w[i][k]
                w[i] = [vi - f * vk for vi, vk in zip(w[i], w[k])]
    return [row[size:] for row in w]


def exact_lsq_in_u(x, y, mid, half, used):
    """The least-squares constants in u = (x - mid) / half of every degree 0..used, exact
    (fractions): each degree's normal equations are the leading block of the order's."""
    uf = [(Fraction(v) - Fraction(mid)) / Fraction(half) for v in x]
    yf = [Fraction(v) for v in y]
    power = [Fraction(1)] * len(uf)
    sums, moments = [], []
    for k in range(2 * used + 1):
        sums.append(sum(power))
        if k <= used:
            moments.append(sum(yi * p for yi, p in zip(yf, power)))
        power = [p * ui for p, ui in zip(power, uf)]
    solutions = []
    for degree in range(used + 1):
        size = degree + 1
        a = [[sums[j + k] for k in range(size)] + [moments[j]] for j in range(size)]
        for k in range(size):
            p = next(i for i in range(k, size) if a[i][k] != 0)
            a[k], a[p] = a[p], a[k]
            for i in range(k + 1, size):
                f = a[i][k] / a[k][k]
                a[i] = [vi - f * vk for vi, vk in zip(a[i], a[k])]
        sol = [Fraction(0)] * size
        for i in reversed(range(size)):
            sol[i] = (a[i][size] - sum(a[i][j] * sol[j] for j in range(i + 1, size))) / a[i][i]
        solutions.append(sol)
    return solutions


def exact_constants_in_x(d, mid, half):
    """sum d_k ((x - mid) / half)^k as sum c_j x^j, exactly (d fractions)."""
    c = [Fraction(0)] * len(d)
    mf, hf = Fraction(mid), Fraction(half)
    for k, dk in enumerate(d):
        for j in range(k + 1):
            c[j] += dk * math.comb(k, j) * (-mf) ** (k - j) / hf ** k
    return c


def checked_x(x):
    """The X the kept curves are judged at: the points, 64 evenly between each pair of neighbouring
    distinct X and 1024 evenly over the range (the ends included), each as a single (the test's
    CheckedX is the same)."""
    distinct = sorted(set(x))
    out = list(x)
    for a, b in zip(distinct, distinct[1:]):
        out += [a + (b - a) * j / 65 for j in range(1, 65)]
    if len(distinct) > 1:
        lo, hi = distinct[0], distinct[-1]
        out += [lo + (hi - lo) * j / 1024 for j in range(1025)]
    return np.array(out, dtype=f32).astype(float)


class KeptCurve:
    """A kept curve at the checked X: as the fluid evaluates it (value), and summed in double
    (in_double) with the bound of how far the fluid's rounding to single after each term can take
    it from that (rounding: 2^-24 of each running sum after the first term, and the double sums'
    own rounding), as the engine's PolynomialInDouble gives them."""

    def __init__(self, constants, t):
        s = np.zeros(len(t), dtype=f32)
        self.in_double = np.zeros(len(t))
        power, sums, sizes = np.ones(len(t)), np.zeros(len(t)), np.zeros(len(t))
        with np.errstate(over="ignore", invalid="ignore"):
            for i, c in enumerate(constants):
                s = (s.astype(float) + float(f32(c)) * np.power(t, float(i))).astype(f32)
                term = float(f32(c)) * power
                self.in_double += term
                if i > 0:
                    sums += np.abs(self.in_double)
                sizes += np.abs(term) + np.abs(self.in_double)
                power = power * t
        self.value = s.astype(float)
        self.rounding = np.ldexp(sums, -24) * (1 + 2.0 ** -20) + np.ldexp(sizes, -50)
        beyond = ~(np.abs(self.in_double) + self.rounding <= float(np.finfo(f32).max))
        self.in_double[beyond] = np.nan

    def distance(self, target, points):
        """Largest distance from target: at the points the fluid's value; between them, where the
        fluid meets temperatures of every rounding, the double sum and its rounding bound (as the
        engine holds a kept curve)."""
        at = farthest(self.value[:points], target[:points])
        between = np.abs(self.in_double[points:] - target[points:]) + self.rounding[points:]
        return max(at, math.inf if np.isnan(between).any() else float(between.max(initial=0.0)))


def farthest(a, b):
    off = np.abs(a - b)
    return math.inf if np.isnan(off).any() else float(off.max())


def verdict_of(best_fitted, best_noted):
    """The outcomes the engine may give: "fitted" where some kept least-squares constants of the
    order or a lower degree meet the order's curve over the range, "lower" where none does but a
    lower degree's kept curve meets it at the points and holds its own curve over the range (shown
    saying so), "refused" where neither; within 10 % of the tolerance either side of a line, both."""
    allowed = []
    if best_fitted <= 1.1 * TOLERANCE:
        allowed.append("fitted")
    if best_fitted >= 0.9 * TOLERANCE:
        if best_noted <= 1.1 * TOLERANCE:
            allowed.append("lower")
        if best_noted >= 0.9 * TOLERANCE:
            allowed.append("refused")
    return "|".join(allowed)


def reference(x, y, m):
    n = len(x)
    used = n - 1 if m + 1 >= n else m
    distinct = len(set(x))
    row = {"used": used, "distinct": distinct}
    if distinct < used + 1:
        row["verdict"] = "refused"
        return row
    mid, half = (max(x) + min(x)) / 2, (max(x) - min(x)) / 2 or 1.0
    u = (np.array(x) - mid) / half
    t = checked_x(x)
    ut = (t - mid) / half
    largest = max(abs(v) for v in y) or 1.0
    # The least squares of every degree up to the order used, solved exactly in u (rounded to
    # double: the constants d in u); their curves at the points and at the checked X; their
    # constants in X (expanded exactly) kept as the dialog keeps them. numpy's lstsq of the order
    # is the check: where few points bunch together its SVD in double misses the least-squares
    # curve between them (by up to 1E6 of the largest Y), while the exact solution is the curve.
    exact_u = exact_lsq_in_u(x, y, mid, half, used)
    d_of, at_points, at_checked, in_x = [], [], [], []
    for degree in range(used + 1):
        d = [float(v) for v in exact_u[degree]]
        d_of.append(d)
        at_points.append(np.vander(u, degree + 1, increasing=True) @ d)
        at_checked.append(np.vander(ut, degree + 1, increasing=True) @ d)
        in_x.append([float(ck) for ck in exact_constants_in_x(exact_u[degree], mid, half)])
    d = d_of[used]
    fitted = at_points[used]
    c = in_x[used]
    _, kappa = exact_lsq_in_x(x, y, used)
    v = np.vander(u, used + 1, increasing=True)
    dn = np.linalg.lstsq(v, np.array(y), rcond=None)[0]
    check = farthest(v @ dn, fitted) / largest
    check_range = farthest(np.vander(ut, used + 1, increasing=True) @ dn, at_checked[used]) / largest
    if check > 1e-9:
        print(f"numpy and the exact least squares differ by {check:.3g} of the largest Y at the points: {x} {y} {m}",
              file=sys.stderr)
    target = at_checked[used]

    def kept_so(keep):
        """The constants of every degree kept by `keep`: the distance of the order's kept curve from
        its least-squares curve over the range (dev); of the lower degrees', the least such distance
        (dev_lower, of degree lower), and the least over them of the larger of their distance from
        the order's curve at the points and from their own over the range (dev_noted, of degree
        noted); and the outcomes they allow."""
        curves = [KeptCurve([keep(ck) for ck in in_x[degree]], t) for degree in range(used + 1)]
        out = {"dev": curves[used].distance(target, n) / largest, "dev_lower": None, "lower": None,
               "dev_noted": None, "noted": None}
        for degree in range(used):
            dev = curves[degree].distance(target, n) / largest
            if out["dev_lower"] is None or dev < out["dev_lower"]:
                out.update(dev_lower=dev, lower=degree)
            noted = max(farthest(curves[degree].value[:n], fitted), curves[degree].distance(at_checked[degree], n)) / largest
            if out["dev_noted"] is None or noted < out["dev_noted"]:
                out.update(dev_noted=noted, noted=degree)
        best = out["dev"] if out["dev_lower"] is None else min(out["dev"], out["dev_lower"])
        out["verdict"] = verdict_of(best, math.inf if out["dev_noted"] is None else out["dev_noted"])
        return out

    text, in_single = kept_so(kept_text_value), kept_so(single)
    row.update(verdict=text["verdict"], verdict_single=in_single["verdict"], mid=mid, half=half,
               d=list(d) + [0.0] * (4 - used), c=c + [0.0] * (4 - used), kappa=kappa, dev_text=text["dev"],
               dev_float=in_single["dev"], check=check, check_range=check_range, dev_lower=text["dev_lower"],
               lower=text["lower"], dev_noted=text["dev_noted"], noted=text["noted"], lower_d=d_of[:used])
    return row


def number(v):
    return repr(float(v))


def y_kind(kind):
    """How a group's Y values are drawn (the data axis of the table of counts, where the X do not
    decide it)."""
    return {"exact": "exact", "fewpoints": "exact", "nearexact": "exact", "lowdegree": "lower degree"}.get(kind, "noisy")


def drawn_groups(kind, orders, spans, count):
    """count cases of a kind for every order and span, drawn in that order."""
    return [(f"{kind}/{span}/order{m}", m, *draw_case(kind, span, m), y_kind(kind))
            for m in orders for span in spans for _ in range(count)]


def main():
    out = sys.stdout
    out.write("id,group,order,n,x,y,used,verdict,distinct,centre,half,d0,d1,d2,d3,d4,c0,c1,c2,c3,c4,kappa,dev_text,dev_float,"
              "dev_lower,lower,ykind,dev_noted,noted,verdict_single,lower_d\n")
    cases = []
    for m in ORDERS:
        for span in SPANS:
            for kind in KINDS:
                for _ in range(CASES_PER_GROUP):
                    x, y = draw_case(kind, span, m)
                    cases.append((f"{kind}/{span}/order{m}", m, x, y, y_kind(kind)))
    cases += [(g, m, [single(v) for v in x], [single(v) for v in y], k) for g, m, x, y, k in issue_cases()]
    cases += drawn_groups("nearrepeat", ORDERS, SPANS, CASES_PER_GROUP)
    cases += drawn_groups("lowdegree", ORDERS, ("far-narrow", "far-tiny"), CASES_PER_GROUP)
    cases += drawn_groups("nearexact", range(1, 5), SPANS, CASES_PER_GROUP // 2)
    cases += [(g, m, [single(v) for v in x], [single(v) for v in y], k) for g, m, x, y, k in lower_degree_cases()]
    cases += drawn_groups("fewnoisy", ORDERS, SPANS, FEW_NOISY_PER_GROUP)
    cases += [(g, m, [single(v) for v in x], [single(v) for v in y], "noisy") for g, m, x, y in bunched_cases()]
    # Every cell of the table of counts that no case above falls into gets one of its own.
    counted = {cells.cell(m, x, k) for _, m, x, _, k in cases}
    for c in cells.all_cells():
        if c in counted or cells.cannot_be(c):
            continue
        drawn = cells.draw_for_cell(rng, c, typed_y, smooth)
        if drawn is None:
            print(f"no case drawn for the cell {' / '.join(c)}", file=sys.stderr)
            continue
        m, x, y, k = drawn
        cases.append((f"cell/{c[4].replace(' ', '-')}/order{m}", m, x, y, k))
    worst_check, worst_range = 0.0, (0.0, "")
    for number_, (group, m, x, y, ykind) in enumerate(cases, start=1):
        r = reference(x, y, m)
        worst_check = max(worst_check, r.get("check", 0.0))
        worst_range = max(worst_range, (r.get("check_range", 0.0), str(number_)))
        fields = [str(number_), group, str(m), str(len(x)), " ".join(single_text(v) for v in x),
                  " ".join(single_text(v) for v in y), str(r["used"]), r["verdict"], str(r["distinct"])]
        if "d" in r:
            fields += [number(r["mid"]), number(r["half"])] + [number(v) for v in r["d"]] + \
                      [number(v) for v in r["c"]] + [f"{r['kappa']:.4g}", f"{r['dev_text']:.4g}", f"{r['dev_float']:.4g}"]
            fields += ["", ""] if r["lower"] is None else [f"{r['dev_lower']:.4g}", str(r["lower"])]
            fields += [ykind]
            fields += ["", ""] if r["noted"] is None else [f"{r['dev_noted']:.4g}", str(r["noted"])]
            fields += [r["verdict_single"], "/".join(" ".join(number(v) for v in d) for d in r["lower_d"])]
        else:
            fields += [""] * 17 + [ykind, "", "", "refused", ""]
        out.write(",".join(fields) + "\n")
    print(f"{len(cases)} cases; numpy against the exact least squares: {worst_check:.3g} of the largest Y at worst "
          f"at the points, {worst_range[0]:.3g} over the range (case {worst_range[1]})", file=sys.stderr)


if __name__ == "__main__":
    main()
