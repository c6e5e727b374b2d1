#!/usr/bin/python3
"""Reference cases of the curve fit's generated sweep (curvefit_sweep_test).

Regenerate (by hand; CI only reads the output) from the repository root:

    /usr/bin/python3 compressible/tests/curvefit_sweep_reference.py > compressible/tests/curvefit_sweep_cases.csv

The draw is seeded (SEED below), so the same script writes the same file.

What it draws: the X-Y points a person gives the fluid editor's curve-fit dialog (up to 50, X a
temperature in any of the editor's units, Y a property value), and the order asked, 0 to 4. The
groups are every order x six spans of X x six kinds of data, CASES_PER_GROUP cases each, and the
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
  1000.08655 of one Y at order 4, forty points of a straight line from X 10000 to 10001 at order 4.

X is typed to the decimals that tell its points apart (plus 0 to 2 more), Y to 7 significant
digits, both read as single precision (the dialog's TextToSingle). Y has a size of 1E-6 to 1E4
(viscosities in lbm/ft-s to sonic speeds and enthalpies), a fifth of the cases crossing zero.

The reference of a case, in double precision from the single-precision points:
  - the order the fit uses, m' = min(m, n - 1), and the distinct X values; fewer than m' + 1 of
    them do not determine the polynomial: the fit must be refused;
  - numpy's least squares (numpy.linalg.lstsq, SVD) in u = (x - centre) / half, centre and half
    the middle and half width of the X range (half = 1 for one X value): the constants d in u,
    from which the test evaluates the least-squares curve at the points, and the constants in X
    expanded from them exactly (fractions.Fraction) and rounded to double;
  - kappa, the infinity-norm condition number of the normal equations in X (sum x^(j+k)), exact
    in rational arithmetic;
  - how far the curve lies from least squares when its constants are kept as the fluid keeps
    them: each constant rounded to single precision, written as "0.0000E+00" (the digits of the
    shortest text of the single, rounded half to even to five significant digits), read back as
    a single, and the polynomial evaluated as the fluid's property curves are (each power in
    double, the running sum rounded to single after each term). The distance is the largest
    |kept - least squares| at the points as a share of the largest |Y| (dev_text); dev_float is
    the same with the single-precision constants unrounded;
  - the same distance for the least-squares constants of each lower degree, kept so, from the
    order's least-squares curve: dev_lower, the least of them, and lower, its degree (the kept
    constants of a lower degree are constants of the order too, those above the degree 0);
  - the verdict: "fitted" when the lesser of dev_text and dev_lower is below 0.9 x TOLERANCE,
    "refused" when it exceeds 1.1 x TOLERANCE or the X values do not determine the polynomial
    (no kept least-squares constants of the order meet its curve), none ("") between, where the
    engine's own rounding of the constants may decide either way (its kept curves lie within
    1.3 % of TOLERANCE of these distances over the fits of this file). TOLERANCE is the engine's rule: a fit whose
    kept curve lies farther than 0.1 % of the largest |Y| from the least-squares curve at any
    point is not reported as done.

As a check of the reference itself, the script also solves the normal equations in X exactly
(fractions) and verifies that numpy's curve agrees with that exact least-squares curve at the
points (to 1E-9 of the largest |Y|, or reports the case on stderr).

Output: one CSV line per case (header first); fields
  id, group, order asked, n, x and y (the points, blank-separated shortest texts of the singles),
  then the reference: order used, verdict, distinct X count, centre, half, d0..d4 (the constants
  in u; 0 above the order used), c0..c4 (the constants in X), kappa, dev_text, dev_float,
  dev_lower, lower (d, c, dev empty when the fit must be refused for its X values; dev_lower and
  lower empty at order 0).
"""
import math
import sys
from decimal import ROUND_HALF_EVEN, Decimal
from fractions import Fraction

import numpy as np

SEED = 2026069
CASES_PER_GROUP = 10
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


def fluid_curve(constants, t):
    """The fluid's property curve: each power in double, the running sum rounded to single."""
    s = f32(0)
    t = single(t)
    for i, c in enumerate(constants):
        s = f32(float(s) + float(f32(c)) * t ** i)
    return float(s)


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
        [-17.8139305, -22.0377102, -32.0079041, -47.7245102]
    xs = [1500, 1500, 1510, 1510, 1520, 1520, 1530, 1530, 1540, 1540, 1540]
    yield "issue/eleven-points-five-x", 4, xs, [typed_y(0.0242 * (x / 273.15) ** 0.8 * (1 + 0.002 * ((i * 7) % 5 - 2)))
                                                for i, x in enumerate(xs)]
    xs = [5000 + i for i in range(11)]
    yield "issue/5000-to-5010", 4, xs, [typed_y(1.04 + 2.5e-5 * (x - 5000) ** 2 - 1e-6 * (x - 5000) ** 3) for x in xs]


def lower_degree_cases():
    """The two fits of the report that opened the lower-degree groups: eight points near X 1000 of
    one Y at order 4, forty points of a straight line from X 10000 to 10001 at order 4."""
    xs = [1000.01941, 1000.04352, 1000.05231, 1000.0556, 1000.06763, 1000.06781, 1000.06842, 1000.08655]
    yield "issue/one-y-near-1000", 4, xs, [-4.12023306] * len(xs)
    xs = [10000 + i / 39 for i in range(40)]
    yield "issue/line-10000-to-10001", 4, xs, [typed_y(0.0508512 - 3.49e-5 * (x - 10000)) for x in xs]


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


def constants_in_x(d, mid, half):
    """sum d_k ((x - mid) / half)^k as sum c_j x^j, exactly from the doubles, rounded to double."""
    c = [Fraction(0)] * len(d)
    mf, hf = Fraction(mid), Fraction(half)
    for k, dk in enumerate(d):
        for j in range(k + 1):
            c[j] += Fraction(dk) * math.comb(k, j) * (-mf) ** (k - j) / hf ** k
    return [float(v) for v in c]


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
    v = np.vander(u, used + 1, increasing=True)
    d = np.linalg.lstsq(v, np.array(y), rcond=None)[0]
    fitted = v @ d
    largest = max(abs(t) for t in y) or 1.0
    c = constants_in_x(list(d), mid, half)
    exact, kappa = exact_lsq_in_x(x, y, used)
    exact_curve = [float(sum(ck * Fraction(xi) ** k for k, ck in enumerate(exact))) for xi in x]
    check = max(abs(a - b) for a, b in zip(fitted, exact_curve)) / largest
    if check > 1e-9:
        print(f"numpy and the exact least squares differ by {check:.3g} of the largest Y: {x} {y} {m}", file=sys.stderr)
    kept = [kept_text_value(ck) for ck in c]
    dev_text = max(abs(fluid_curve(kept, xi) - fi) for xi, fi in zip(x, fitted)) / largest
    dev_float = max(abs(fluid_curve([single(ck) for ck in c], xi) - fi) for xi, fi in zip(x, fitted)) / largest
    # The kept least-squares constants of each lower degree, judged by the same curve.
    lower, dev_lower = None, None
    for degree in range(used):
        dl = np.linalg.lstsq(np.vander(u, degree + 1, increasing=True), np.array(y), rcond=None)[0]
        kl = [kept_text_value(ck) for ck in constants_in_x(list(dl), mid, half)]
        dev = max(abs(fluid_curve(kl, xi) - fi) for xi, fi in zip(x, fitted)) / largest
        if dev_lower is None or dev < dev_lower:
            lower, dev_lower = degree, dev
    best = dev_text if dev_lower is None else min(dev_text, dev_lower)
    verdict = "fitted" if best < 0.9 * TOLERANCE else "refused" if best > 1.1 * TOLERANCE else ""
    row.update(verdict=verdict, mid=mid, half=half, d=list(d) + [0.0] * (4 - used), c=c + [0.0] * (4 - used),
               kappa=kappa, dev_text=dev_text, dev_float=dev_float, check=check, dev_lower=dev_lower, lower=lower)
    return row


def number(v):
    return repr(float(v))


def main():
    out = sys.stdout
    out.write("id,group,order,n,x,y,used,verdict,distinct,centre,half,d0,d1,d2,d3,d4,c0,c1,c2,c3,c4,kappa,dev_text,dev_float,"
              "dev_lower,lower\n")
    cases = []
    for m in ORDERS:
        for span in SPANS:
            for kind in KINDS:
                for _ in range(CASES_PER_GROUP):
                    x, y = draw_case(kind, span, m)
                    cases.append((f"{kind}/{span}/order{m}", m, x, y))
    cases += [(g, m, [single(v) for v in x], [single(v) for v in y]) for g, m, x, y in issue_cases()]
    for m in ORDERS:
        for span in SPANS:
            for _ in range(CASES_PER_GROUP):
                x, y = draw_case("nearrepeat", span, m)
                cases.append((f"nearrepeat/{span}/order{m}", m, x, y))
    for m in ORDERS:
        for span in ("far-narrow", "far-tiny"):
            for _ in range(CASES_PER_GROUP):
                x, y = draw_case("lowdegree", span, m)
                cases.append((f"lowdegree/{span}/order{m}", m, x, y))
    for m in range(1, 5):
        for span in SPANS:
            for _ in range(CASES_PER_GROUP // 2):
                x, y = draw_case("nearexact", span, m)
                cases.append((f"nearexact/{span}/order{m}", m, x, y))
    cases += [(g, m, [single(v) for v in x], [single(v) for v in y]) for g, m, x, y in lower_degree_cases()]
    worst_check = 0.0
    for number_, (group, m, x, y) in enumerate(cases, start=1):
        r = reference(x, y, m)
        worst_check = max(worst_check, r.get("check", 0.0))
        fields = [str(number_), group, str(m), str(len(x)), " ".join(single_text(v) for v in x),
                  " ".join(single_text(v) for v in y), str(r["used"]), r["verdict"], str(r["distinct"])]
        if "d" in r:
            fields += [number(r["mid"]), number(r["half"])] + [number(v) for v in r["d"]] + \
                      [number(v) for v in r["c"]] + [f"{r['kappa']:.4g}", f"{r['dev_text']:.4g}", f"{r['dev_float']:.4g}"]
            fields += ["", ""] if r["lower"] is None else [f"{r['dev_lower']:.4g}", str(r["lower"])]
        else:
            fields += [""] * 17
        out.write(",".join(fields) + "\n")
    print(f"{len(cases)} cases; numpy against the exact least squares: {worst_check:.3g} of the largest Y at worst",
          file=sys.stderr)


if __name__ == "__main__":
    main()
