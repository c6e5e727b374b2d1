#pragma once
// Checked arithmetic of the compressible solver. C++ does not trap a division by zero, an overflow
// or the logarithm of a non-positive number; the solver's handlers rely on such a failure ending
// the run with its error number, so every formula that can fail goes through these and throws
// kaw::RunTimeError instead of carrying inf or nan into the results.
#include "core/RunTimeError.h"

#include <cmath>
#include <cstdint>

namespace kaw::compressible::math {

// A value kept in single precision (a Single of the model): overflow is an error.
inline float ToSingle(double v) { return CheckFinite(static_cast<float>(CheckFinite(v))); }

inline double Div(double a, double b) { return CheckedDivide(a, b); }
inline double Sqrt(double x) { return CheckedSqrt(x); }
inline double Log(double x) { return CheckedLog(x); }
inline double Exp(double x) { return CheckFinite(std::exp(x)); }
// x^y as the exponent operator forms it: a negative base with a fractional power is an invalid call.
inline double Pow(double x, double y) {
    if (x < 0 && y != std::floor(y)) throw RunTimeError::InvalidCall();
    if (x == 0 && y < 0) throw RunTimeError::DivisionByZero();
    return CheckFinite(std::pow(x, y));
}

// -1, 0 or 1.
inline int Sign(double x) { return (x > 0) - (x < 0); }

// The nearest whole number as a 16-bit Integer, halves to the even neighbour; beyond
// -32768..32767 an overflow.
inline int16_t RoundToInteger(double x) {
    CheckFinite(x);
    const double r = std::nearbyint(x);  // the default rounding mode rounds halves to even
    if (r < -32768.0 || r > 32767.0) throw RunTimeError::Overflow();
    return static_cast<int16_t>(r);
}

// For its lifetime a variable holds a value; its own comes back after, on every way out.
template <class T>
class HeldValue {
public:
    HeldValue(T& variable, T value) : variable_(variable), saved_(variable) { variable = value; }
    ~HeldValue() { variable_ = saved_; }
    HeldValue(const HeldValue&) = delete;
    HeldValue& operator=(const HeldValue&) = delete;

private:
    T& variable_;
    T saved_;
};

// Relative change |(x - previous) / x| as the loops measure it.
inline double RelativeChange(double x, double previous) { return std::fabs(Div(x - previous, x)); }

// The root of f between lo (f < 0) and hi (f >= 0) by false position with the Illinois step (the
// value kept at a side replaced twice running halved at the other), for at most 200 passes or to a
// bracket no wider than absolute + relative |hi|: the end of the smaller |f|.
template <class F>
double IllinoisRoot(F&& f, double lo, double fLo, double hi, double fHi, double absolute, double relative) {
    int kept = 0;
    for (int i = 0; i < 200 && std::fabs(hi - lo) > absolute + relative * std::fabs(hi) && fHi != 0; ++i) {
        const double x = hi - fHi * (hi - lo) / (fHi - fLo);
        const double fx = f(x);
        if (fx >= 0) {
            hi = x;
            fHi = fx;
            if (kept < 0) fLo /= 2;
            kept = kept < 0 ? kept - 1 : -1;
        } else {
            lo = x;
            fLo = fx;
            if (kept > 0) fHi /= 2;
            kept = kept > 0 ? kept + 1 : 1;
        }
    }
    return std::fabs(fHi) < std::fabs(fLo) ? hi : lo;
}

// The solver's fixed points x = Phi(x) contract linearly, some slowly (a Mach number from its
// stagnation pressure at Phi' = (k + 1) M^2 / (2 g): 0.29 at Mach 0.5, 0.84 at 0.9), and a loop that
// stops when a pass changes x by less than its tolerance leaves x short of the fixed point by
// that change over 1 - Phi', an amount that jumps with the number of passes. The secant through
// the last two passes on the residual Phi(x) - x lands on the same fixed point, and with an error
// that squares, not shrinks, from pass to pass: Next(start, Phi(start)) gives the next iterate, the
// secant's root where it lies within [lo, hi] and within 20 residuals of Phi(start) (a rate Phi' of
// up to 0.95, where the residual's slope is known well enough), else Phi(start) itself.
class SecantStep {
public:
    SecantStep(double lo, double hi) : lo_(lo), hi_(hi) {}
    double Next(double start, double value) {
        const double residual = value - start;
        double next = value;
        if (known_ && residual != residual_ && start != start_) {
            const double secant = start - residual * (start - start_) / (residual - residual_);
            if (secant > lo_ && secant < hi_ && std::fabs(secant - value) <= 20 * std::fabs(residual)) next = secant;
        }
        known_ = true;
        start_ = start;
        residual_ = residual;
        return next;
    }

private:
    double lo_, hi_;
    bool known_ = false;
    double start_ = 0, residual_ = 0;
};

// The flow whose exit rises above its static inlet to a given pressure: a cooled pipe raises its
// pressure as its heat leaves (Rayleigh), by a rise over the inlet that grows about as a power of
// the flow (near m^2 at a low Mach number, steeper towards the inlet's choke), while its friction
// takes a share that grows with the flow. Next(m, rise, need) is the flow whose rise meets need on
// the power law through the last two trials of a positive rise (log-log secant), m^2 from one;
// NaN where no trial has risen yet (the friction outweighs the cooling's rise at that flow).
class RisingExitLaw {
public:
    double Next(double flow, double rise, double need) {
        double next = std::nan("");
        if (rise > 0) {
            double power = 2;
            if (flow_ > 0 && rise_ > 0 && flow_ != flow && rise_ != rise) {
                const double fitted = std::log(rise / rise_) / std::log(flow / flow_);
                if (fitted > 0.5 && fitted < 20) power = fitted;
            }
            next = flow * std::pow(need / rise, 1 / power);
            flow_ = flow;
            rise_ = rise;
        }
        return next;
    }

private:
    double flow_ = 0, rise_ = 0;
};

// The two trials nearest a choke with their exit's distance to the choke (ChokeDistance), the
// nearer last: near the choke the exit's Mach number climbs ever faster with the trial (a flow, or
// an inlet pressure falling towards the choke's), while that distance falls about linearly, so the
// line through the two meets a target distance near the trial sought, where halving the bracket
// between the choke and an arrival took some twenty marches.
class ChokeLine {
public:
    // A trial that came nearer the choke than the last one added.
    void Add(double trial, double distance) {
        if (count_ == 2) {
            trial_[0] = trial_[1];
            distance_[0] = distance_[1];
        }
        count_ = count_ < 2 ? count_ + 1 : 2;
        trial_[count_ - 1] = trial;
        distance_[count_ - 1] = distance;
    }
    int Count() const { return count_; }
    double LastTrial() const { return trial_[count_ - 1]; }
    double LastDistance() const { return distance_[count_ - 1]; }
    // The trial where the line meets the distance, strictly between lo and hi; 0 where there is no
    // such trial (fewer than two, a distance that does not fall towards the nearer, or a meeting
    // outside (lo, hi)).
    double Meet(double distance, double lo, double hi) const {
        const double x = Crossing(distance);
        return x > lo && x < hi ? x : 0;
    }
    // The trial where the line meets the distance, wherever it lies; 0 where there is no line.
    double Crossing(double distance) const {
        if (!(count_ == 2 && distance_[0] > distance_[1])) return 0;
        return trial_[1] + (distance - distance_[1]) * (trial_[0] - trial_[1]) / (distance_[0] - distance_[1]);
    }
    // How fast the distance falls with the trial between the two (0 with fewer).
    double Fall() const { return count_ == 2 ? (distance_[0] - distance_[1]) / (trial_[1] - trial_[0]) : 0; }

private:
    double trial_[2] = {0, 0}, distance_[2] = {0, 0};
    int count_ = 0;
};

// The secant's step for a fixed point of several variables x = Phi(x) (Anderson's acceleration of
// depth 1: D. G. Anderson, J. ACM 12 (1965) 547; H. F. Walker and P. Ni, SIAM J. Numer. Anal. 49
// (2011) 1715), for the loops whose passes carry more than one quantity from the pass before (a
// Mach number with the temperature and pressure whose exponent k and sonic speed the next pass
// takes): with the residuals r = Phi(x) - x of the last two passes, relative to each quantity,
//   x_next = Phi(x) - theta (Phi(x) - Phi(x_before)),   theta = (dr . r) / (dr . dr).
// For one variable it is the secant step. The step is taken where it stays within 20 residuals of
// Phi(x) (or the reach given); otherwise Phi(x) itself. A map that contracts by s a pass needs a
// step of s/(1 - s) residuals: 20 residuals take contractions up to 0.95.
template <int N>
class AndersonStep {
public:
    explicit AndersonStep(double reach = 20) : reach_(reach) {}
    // x: the pass's start; value: Phi(x), replaced by the next iterate.
    void Next(const double (&x)[N], double (&value)[N]) {
        double r[N], scale[N];
        for (int i = 0; i < N; ++i) {
            scale[i] = std::fabs(value[i]) > 0 ? 1 / std::fabs(value[i]) : 1;
            r[i] = (value[i] - x[i]) * scale[i];
        }
        double next[N];
        bool take = false;
        if (known_) {
            double drr = 0, drdr = 0, rr = 0;
            for (int i = 0; i < N; ++i) {
                const double dr = r[i] - r_[i];
                drr += dr * r[i];
                drdr += dr * dr;
                rr += r[i] * r[i];
            }
            if (drdr > 0) {
                const double theta = drr / drdr;
                double step = 0;
                for (int i = 0; i < N; ++i) {
                    next[i] = value[i] - theta * (value[i] - value_[i]);
                    const double d = (next[i] - value[i]) * scale[i];
                    step += d * d;
                }
                take = std::isfinite(theta) && step <= reach_ * reach_ * rr;
            }
        }
        known_ = true;
        for (int i = 0; i < N; ++i) {
            r_[i] = r[i];
            value_[i] = value[i];
            if (take) value[i] = next[i];
        }
    }

private:
    double reach_;
    bool known_ = false;
    double r_[N] = {}, value_[N] = {};
};

}  // namespace kaw::compressible::math
