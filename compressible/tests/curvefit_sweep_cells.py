"""The cells of the curve-fit sweep's table of counts, and the draws that fill the empty ones.

A cell is what a user can type into the curve-fit dialog, told apart by the axes the sweep test
prints its counts over (compressible/tests/curvefit_sweep_test.cpp classifies each case the same
way, from its points, its order and the kind of its Y values):

  order    0 to 4, as asked
  points   n against the order m: "lowered" (n <= m: the fit takes order n - 1), "m+1" (the
           polynomial through the points), "m+2-3" (a few more), "m+4+"
  range    of X: "one X"; "across 0" (lowest below 0, highest above); else w = (highest - lowest)
           / largest |X|: "wide" (w >= 0.3), "moderate" (>= 0.01), "narrow" (>= 1E-5), "tiny"
  typed    "ascending" (X never falls from one row to the next) or "unordered"
  data     "too few X" (fewer distinct X than the order used plus one), "repeated X" (some X
           given twice, enough distinct), "near-repeated X" (two neighbouring distinct X closer
           than 1E-3 of the range), else the kind of Y: "exact" (on a polynomial of the order),
           "lower degree" (on one of a lower degree: a constant, a line), "noisy"

CANNOT_BE lists the cells no input reaches, each with its reason (the same rules as the test's).
"""
import math

import numpy as np

f32 = np.float32

ORDERS = [str(m) for m in range(5)]
POINTS = ["lowered", "m+1", "m+2-3", "m+4+"]
RANGES = ["one X", "across 0", "wide", "moderate", "narrow", "tiny"]
TYPED = ["ascending", "unordered"]
DATA = ["exact", "lower degree", "noisy", "repeated X", "near-repeated X", "too few X"]
NEAR = 1e-3  # a pair of distinct X closer than this share of the range is nearly repeated


def points_class(order, n):
    return "lowered" if n <= order else "m+1" if n == order + 1 else "m+2-3" if n <= order + 3 else "m+4+"


def range_class(x):
    lo, hi = min(x), max(x)
    if lo == hi:
        return "one X"
    if lo < 0 < hi:
        return "across 0"
    w = (hi - lo) / max(abs(lo), abs(hi))
    return "wide" if w >= 0.3 else "moderate" if w >= 0.01 else "narrow" if w >= 1e-5 else "tiny"


def data_class(order, x, ykind):
    used = min(order, len(x) - 1)
    distinct = sorted(set(x))
    if len(distinct) < used + 1:
        return "too few X"
    if len(distinct) < len(x):
        return "repeated X"
    gaps = [b - a for a, b in zip(distinct, distinct[1:])]
    if len(distinct) > 2 and min(gaps) < NEAR * (distinct[-1] - distinct[0]):
        return "near-repeated X"
    return ykind


def cell(order, x, ykind):
    typed = "ascending" if all(a <= b for a, b in zip(x, x[1:])) else "unordered"
    return (str(order), points_class(order, len(x)), range_class(x), typed, data_class(order, x, ykind))


# (rule, reason): the cells no input reaches.
CANNOT_BE = [
    (lambda o, p, r, t, d: o == 0 and p in ("lowered", "m+1"), "order 0 is fitted to two points or more"),
    (lambda o, p, r, t, d: o == 1 and p == "lowered", "two points or more give order 1"),
    (lambda o, p, r, t, d: r == "one X" and t == "unordered", "points of one X value cannot be out of order"),
    (lambda o, p, r, t, d: r == "one X" and d != ("repeated X" if o == 0 else "too few X"),
     "one X value determines a constant (order 0: repeated X) and no higher order (too few X)"),
    (lambda o, p, r, t, d: d == "too few X" and r != "one X" and (o < 2 or (p == "lowered" and o < 3)),
     "too few distinct X over a range of X needs an order used of 2 or more"),
    (lambda o, p, r, t, d: d == "repeated X" and p in ("lowered", "m+1"),
     "a repeated X among order + 1 points or fewer leaves too few distinct X"),
    (lambda o, p, r, t, d: d == "near-repeated X" and r == "tiny",
     "two singles that differ lie a unit of the last place apart, more than 1E-3 of a range under 1E-5 of X"),
    (lambda o, p, r, t, d: d == "near-repeated X" and ((o == 1 and p == "m+1") or (o == 2 and p == "lowered")),
     "a nearly repeated pair needs three distinct X, and two points give two"),
    (lambda o, p, r, t, d: d == "lower degree" and o == 0, "no degree lies below 0"),
]


def cannot_be(c):
    return any(rule(int(c[0]), *c[1:]) for rule, _ in CANNOT_BE)


def all_cells():
    return [(o, p, r, t, d) for o in ORDERS for p in POINTS for r in RANGES for t in TYPED for d in DATA]


def draw_for_cell(rng, c, typed_y, smooth):
    """Points and order that fall into cell c, or None after a number of tries."""
    o, p, r, t, d = c
    m = int(o)
    for _ in range(200):
        n = (int(rng.integers(2, m + 1)) if p == "lowered" else m + 1 if p == "m+1" else
             int(rng.integers(max(2, m + 2), m + 4)) if p == "m+2-3" else int(rng.integers(m + 4, min(50, m + 24) + 1)))
        used = min(m, n - 1)
        if d == "too few X":
            distinct = 1 if r == "one X" else int(rng.integers(2, used + 1)) if used >= 2 else None
        elif d == "repeated X":
            distinct = 1 if r == "one X" else int(rng.integers(max(2, used + 1), n)) if n > max(2, used + 1) else None
        else:
            distinct = n
        if distinct is None:
            continue
        xs = _distinct_x(rng, r, distinct, d == "near-repeated X")
        if xs is None:
            continue
        x = xs + [xs[int(i)] for i in rng.integers(0, distinct, n - distinct)]
        x = sorted(x)
        if t == "unordered":
            for _ in range(20):
                x = [float(v) for v in rng.permutation(x)]
                if any(a > b for a, b in zip(x, x[1:])):
                    break
        y, ykind = _draw_y(rng, d, m, used, x, typed_y, smooth)
        if cell(m, x, ykind) == c:
            return m, x, y, ykind
    return None


def _distinct_x(rng, r, count, near):
    """count distinct singles over a range of class r; with one nearly repeated pair when near."""
    if r == "one X":
        return [float(f32(rng.uniform(-460, 5000)))]
    for _ in range(50):
        if r == "across 0":
            lo, hi = rng.uniform(-460, -0.5), rng.uniform(0.5, 5000)
        else:
            top = 10 ** rng.uniform(-0.5, 4.3)
            w = {"wide": lambda: rng.uniform(0.3, 1.0), "moderate": lambda: 10 ** rng.uniform(-2, math.log10(0.3)),
                 "narrow": lambda: 10 ** rng.uniform(-5, -2), "tiny": lambda: 10 ** rng.uniform(-6.3, -5)}[r]()
            lo, hi = top * (1 - w), top
            if rng.uniform() < 0.3:
                lo, hi = -hi, -lo
        xs = {float(f32(lo)), float(f32(hi))}
        inside = count - 2 - (1 if near else 0)
        for v in rng.uniform(lo, hi, max(0, inside) * 3):
            if len(xs) >= count - (1 if near else 0):
                break
            xs.add(float(f32(v)))
        xs = sorted(xs)
        if near:
            pick = xs[int(rng.integers(0, len(xs)))]
            gap = (xs[-1] - xs[0]) * 10 ** rng.uniform(-5, -3.2)
            partner = float(f32(pick + gap if pick < xs[-1] else pick - gap))
            if partner == pick:
                partner = float(np.nextafter(f32(pick), f32(np.inf if pick < xs[-1] else -np.inf)))
            xs = sorted(set(xs) | {partner})
        if len(xs) == count and range_class(xs) == r:
            return xs
    return None


def _draw_y(rng, d, m, used, x, typed_y, smooth):
    mid, half = (max(x) + min(x)) / 2, (max(x) - min(x)) / 2 or 1.0
    u = (np.array(x) - mid) / half
    size = 10 ** rng.uniform(-6, 4)
    base, amp = (rng.uniform(-1, 1) * size, size) if rng.uniform() < 0.2 else (size * (1 + rng.uniform(0, 1)),
                                                                               size * 10 ** rng.uniform(-2, 0))
    if d == "exact":
        a = rng.uniform(-1, 1, m + 1)
        y, kind = base + amp * sum(a[k] * u ** k for k in range(m + 1)), "exact"
    elif d == "lower degree":
        degree = int(rng.integers(0, used)) if used > 0 else 0
        a = rng.uniform(-1, 1, degree + 1)
        y, kind = base + amp * sum(a[k] * u ** k for k in range(1, degree + 1)) + 0 * u, "lower degree"
    else:
        noise = 10 ** rng.uniform(-4, -1.3)
        y = base + amp * smooth(u, m) + rng.normal(0, noise * max(abs(base), amp), len(x))
        kind = "noisy"
    return [typed_y(v) for v in y], kind
