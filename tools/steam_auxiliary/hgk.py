"""The HGK-1984 Helmholtz function of the steam library, in numpy, for the generator.

The coefficients are read from steamlib/HgkCoefficients.h, so this module and the library use one
table. Only what the generator needs is evaluated: the value of A less its ideal-gas part (for the
Gibbs function of the phase equilibrium), dA/drho and d2A/drho2; rho in g/cm3, T in K, A in kJ/kg,
P = rho^2 dA/drho in MPa (L. Haar, J. S. Gallagher, G. S. Kell, NBS/NRC Steam Tables, 1984).
"""

import os
import re

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, '..', '..', 'steamlib', 'HgkCoefficients.h')


def _read():
    with open(SOURCE) as f:
        return f.read()


_TEXT = _read()


def _array(name):
    m = re.search(r'%s\[\d+\]\s*=\s*\{([^}]*)\}' % name, _TEXT)
    return [float(x) for x in m.group(1).replace('\n', ' ').split(',') if x.strip()]


def _scalar(name):
    return float(re.search(r'%s\s*=\s*([-0-9.eE+]+);' % name, _TEXT).group(1))


R = _scalar('kGasConstant')
T0 = _scalar('kRefTemp')
P0 = _scalar('kBaseRefPressure')
ALPHA = _scalar('kAlpha')
BETA = _scalar('kBeta')
GAMMA = _scalar('kGamma')
BP = _array('kBp')
BQ = _array('kBq')
G = _array('kResG')
K = [int(x) for x in _array('kResK')]
L = [int(x) for x in _array('kResL')]
_GAUSS_TEXT = re.search(r'kGaussian\[4\]\s*=\s*\{(.*?)\};', _TEXT, re.S).group(1)
GAUSS = [[float(v) for v in t.split(',')] for t in re.findall(r'\{([^{}]*)\}', _GAUSS_TEXT)]


def helmholtz(rho, temp):
    """A - A_gas(T), dA/drho and d2A/drho2 at (rho, T), element-wise."""
    rho = np.asarray(rho, float)
    temp = np.asarray(temp, float)
    tau = T0 / temp
    b = BP[0] + BP[1] * np.log(temp / T0) + BP[2] * tau**3 + BP[3] * tau**5
    bb = BQ[0] + BQ[1] * tau + BQ[2] * tau**2 + BQ[3] * tau**4
    y = rho * b / 4.0
    w = 1.0 / (1.0 - y)
    f = -np.log(1.0 - y) - (BETA - 1.0) * w + (ALPHA + BETA + 1.0) * 0.5 * w * w - (ALPHA - BETA + 3.0) * 0.5
    fy = w - (BETA - 1.0) * w * w + (ALPHA + BETA + 1.0) * w**3
    fyy = w * w - 2.0 * (BETA - 1.0) * w**3 + 3.0 * (ALPHA + BETA + 1.0) * w**4
    c = bb - GAMMA * b
    yr = b / 4.0
    a = R * temp * (f + rho * c + np.log(rho * R * temp / P0))
    ar = R * temp * (fy * yr + c + 1.0 / rho)
    arr = R * temp * (fyy * yr * yr - 1.0 / rho**2)
    er = np.exp(-rho)
    z = 1.0 - er
    for g, k, l in zip(G, K, L):
        tl = tau**l
        a = a + g * tl * z**k / k
        ar = ar + g * tl * z**(k - 1) * er
        d2 = -z**(k - 1) * er
        if k > 1:
            d2 = d2 + (k - 1) * z**(k - 2) * er * er
        arr = arr + g * tl * d2
    for g, k, l, rho_i, temp_i, alpha, beta in GAUSS:
        k = int(k)
        l = int(l)
        d = (rho - rho_i) / rho_i
        theta = (temp - temp_i) / temp_i
        e = alpha * d**k + beta * theta * theta
        ex = np.where(e < 25.0, np.exp(-np.minimum(e, 25.0)), 0.0)
        ed = alpha * k * d**(k - 1)
        edd = alpha * k * (k - 1) * d**(k - 2)
        dl = d**l
        dl1 = l * d**(l - 1) if l > 0 else 0.0 * d
        dl2 = l * (l - 1) * d**(l - 2) if l > 1 else 0.0 * d
        a = a + g * dl * ex
        ar = ar + g * (dl1 - dl * ed) * ex / rho_i
        arr = arr + g * (dl2 - 2.0 * dl1 * ed - dl * edd + dl * ed * ed) * ex / rho_i**2
    return a, ar, arr


def pressure(rho, temp):
    """P (MPa) and dP/drho at fixed T."""
    _, ar, arr = helmholtz(rho, temp)
    return rho * rho * ar, rho * (2.0 * ar + rho * arr)


def density(pres, temp, start, passes=200):
    """The density at (P, T) by Newton's method from start, and whether it converged to a
    mechanically stable state (dP/drho > 0). The pressure of the equation carries rounding noise
    of a few 1e-9 MPa in the liquid, which bounds the test of convergence."""
    pres = np.asarray(pres, float)
    rho = np.array(start, float)
    for _ in range(passes):
        p, dp = pressure(rho, temp)
        nxt = rho - (p - pres) / dp
        nxt = np.where(nxt > 0.0, nxt, 0.5 * rho)
        done = np.all(np.abs(nxt - rho) <= 1e-15 * rho)
        rho = nxt
        if done:
            break
    p, dp = pressure(rho, temp)
    good = np.isfinite(rho) & (dp > 0.0) & (np.abs(p - pres) <= 2e-8 * np.maximum(pres, 1.0))
    return rho, good


def saturation(temp, rhol, rhov, passes=60):
    """Saturated liquid and vapour densities and the pressure at T (equal pressure and Gibbs
    function of the phases), by Newton's method from (rhol, rhov). The pressure is the vapour's:
    that of the liquid carries the rounding noise of the dense phase."""
    temp = np.asarray(temp, float)
    rl = np.array(rhol, float)
    rv = np.array(rhov, float)
    for _ in range(passes):
        al, arl, arrl = helmholtz(rl, temp)
        av, arv, arrv = helmholtz(rv, temp)
        pl, pv = rl * rl * arl, rv * rv * arv
        gl, gv = al + rl * arl, av + rv * arv
        glr, gvr = 2.0 * arl + rl * arrl, 2.0 * arv + rv * arrv
        plr, pvr = rl * glr, rv * gvr
        det = pvr * glr - plr * gvr
        ep, eg = pv - pl, gv - gl
        drl = (pvr * eg - gvr * ep) / det
        drv = (plr * eg - glr * ep) / det
        rl = rl + drl
        rv = rv + drv
        if np.all(np.abs(drl) <= 1e-12 * rl) and np.all(np.abs(drv) <= 1e-12 * rv):
            break
    _, arv, _ = helmholtz(rv, temp)
    return rl, rv, rv * rv * arv
