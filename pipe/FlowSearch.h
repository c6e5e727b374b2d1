#pragma once
// The search of the incompressible flow solution for the lowest flow at which a pipe's loss reaches
// its pressure drop, on a ladder of flows, looking closer where the loss may fall as the flow rises
// (FlowRangesWhereTheLossMayFall, pipe/Friction.h).
#include "pipe/Friction.h"
#include "core/RunTimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace kaw::pipe {

// The search for the flow of a pressure drop: the lowest flow at which the loss in psi of the pipe
// and its fittings at a mass flow (lbm/s) reaches the pressure drop, on the flows from that of a
// mean velocity of 1E-6 ft/s up to that of 1E6 ft/s (beyond anything the tool sizes either way),
// each 2 percent above the last: the first of them at which the loss reaches the pressure drop
// after one at which it is below, which is then bisected. The loss is evaluated on every one of
// them only where it may fall as the flow rises (FlowRangesWhereTheLossMayFall: a transition band
// whose line falls, a paper stock's onset of water-like flow); a stretch where it cannot is told
// by its last flow, and the crossing within it found by halving the stretch, first next to the
// flow the iteration settled at.
constexpr double kLowestVelocity = 1e-6, kHighestVelocity = 1e6, kFlowStep = 1.02;
struct FlowBracket {
    double low, high;  // the loss is below the pressure drop at low and not below it at high
};

inline std::vector<double> SearchFlows(double lowest, double highest) {
    std::vector<double> flows;
    for (double flow = lowest; flow <= highest; flow *= kFlowStep) flows.push_back(flow);
    return flows;
}

// The bracket of the lowest crossing on the search's flows, or none: the loss is not below dp at
// the first flow at which it can be evaluated (the yield stress of a Bingham plastic holds the
// fluid at rest), or stays below it up to the highest. A flow at which a correlation fails (an
// overflow far outside its range) is stepped over, and the stretch around it evaluated flow by flow.
// Where the loss may fall, a hump of the loss can lie between two of the flows and reach dp there
// while both stay below it (a drop just under the top of a transition line's rise): the flows where
// a law gives way to another are looked at too, either side, and the top of every hump among the
// flows looked at is found (a narrow top by golden section) and compared with dp.
template <class Loss>
class LowestCrossing {
public:
    LowestCrossing(Loss& loss, double dp, const std::vector<double>& flows) : loss_(loss), dp_(dp), flows_(flows) {}

    std::optional<FlowBracket> Find(const std::vector<FlowRange>& mayFall, std::optional<double> near) {
        near_ = near;
        const size_t n = flows_.size();
        size_t first = 0;
        for (; first < n; ++first) {
            const Step step = At(first);
            if (step == Step::Reached) return std::nullopt;
            if (step == Step::Below) break;
        }
        if (first == n) return std::nullopt;
        low_ = first;
        for (const FlowRange& range : mayFall) {
            const size_t a = std::lower_bound(flows_.begin(), flows_.end(), range.low) - flows_.begin();
            const size_t b = std::min<size_t>(std::lower_bound(flows_.begin(), flows_.end(), range.high) - flows_.begin(), n - 1);
            if (a >= n || b <= low_) continue;
            if (a > low_ + 1 && Across(a - 1)) return bracket_;
            if (Walk(b, range.corners)) return bracket_;
        }
        if (low_ + 1 < n) Across(n - 1);
        return bracket_;
    }

private:
    enum class Step { Below, Reached, Failed };
    std::optional<double> LossAt(double flow) {
        try {
            return loss_(flow);
        } catch (const RunTimeError&) {
            return std::nullopt;
        }
    }
    Step At(size_t i) {
        const std::optional<double> l = LossAt(flows_[i]);
        return !l ? Step::Failed : *l < dp_ ? Step::Below : Step::Reached;
    }
    bool Found(size_t high) {
        bracket_ = FlowBracket{flows_[low_], flows_[high]};
        return true;
    }
    // The top of the loss between two flows (a hump: the loss rises from the lower and falls to the
    // upper), by golden section in the logarithm of the flow.
    struct Point {
        double flow, loss;
    };
    Point Top(double low, double high) {
        constexpr double kInverseGolden = 0.6180339887498949;
        double a = std::log(low), b = std::log(high);
        auto at = [&](double x) { return Point{std::exp(x), LossAt(std::exp(x)).value_or(-HUGE_VAL)}; };
        Point c = at(b - kInverseGolden * (b - a)), d = at(a + kInverseGolden * (b - a));
        Point best = c.loss >= d.loss ? c : d;
        while (b - a > 1e-9) {
            if (c.loss >= d.loss) {
                b = std::log(d.flow), d = c, c = at(b - kInverseGolden * (b - a));
            } else {
                a = std::log(c.flow), c = d, d = at(a + kInverseGolden * (b - a));
            }
            for (const Point& p : {c, d})
                if (p.loss > best.loss) best = p;
            if (best.loss >= dp_) break;
        }
        return best;
    }
    // Flow by flow up to flows[to], with the flows either side of each corner among them; true when
    // the crossing is found.
    bool Walk(size_t to, const std::vector<double>& corners = {}) {
        constexpr double kCornerSide = 1e-6;
        std::vector<std::pair<double, size_t>> points;  // a flow, and its index in flows (or none)
        constexpr size_t kNone = std::numeric_limits<size_t>::max();
        for (size_t i = low_ + 1; i <= to; ++i) points.push_back({flows_[i], i});
        for (const double c : corners)
            for (const double x : {c * (1 - kCornerSide), c * (1 + kCornerSide)})
                if (x > flows_[low_] && x < flows_[to]) points.push_back({x, kNone});
        std::sort(points.begin(), points.end());
        std::optional<Point> before, last;  // the two flows last looked at, both below dp
        if (const std::optional<double> l = LossAt(flows_[low_])) last = Point{flows_[low_], *l};
        for (const auto& [flow, index] : points) {
            const std::optional<double> l = LossAt(flow);
            if (!l) continue;
            const double lowFlow = last ? last->flow : flows_[low_];
            if (*l >= dp_) {
                bracket_ = FlowBracket{lowFlow, flow};
                return true;
            }
            // Between two flows 2 % apart a law's loss rises at most as a small power of the flow
            // (W^3 for the fittings' correction on a laminar Newtonian factor), some 6 %: a hump
            // whose flows stay below dp / 1.25 cannot reach dp between them.
            if (before && last->loss > before->loss && last->loss >= *l && last->loss * 1.25 >= dp_) {
                const Point top = Top(before->flow, flow);
                if (top.loss >= dp_) {
                    bracket_ = FlowBracket{top.flow < last->flow ? before->flow : last->flow, top.flow};
                    return true;
                }
            }
            before = last;
            last = Point{flow, *l};
            if (index != kNone) low_ = index;
        }
        return false;
    }
    // A stretch whose loss does not fall, up to flows[to]: below at its end, it is below all along;
    // else the crossing is halved for.
    bool Across(size_t to) {
        const Step step = At(to);
        if (step == Step::Failed) return Walk(to);
        if (step == Step::Below) {
            low_ = to;
            return false;
        }
        size_t high = to;
        auto probe = [&](size_t i) {
            const Step s = At(i);
            if (s == Step::Failed) return false;
            (s == Step::Below ? low_ : high) = i;
            return true;
        };
        if (near_ && *near_ > flows_[low_] && *near_ < flows_[high]) {
            const size_t k = std::upper_bound(flows_.begin(), flows_.end(), *near_) - flows_.begin() - 1;
            for (const size_t i : {k, k + 1})
                if (i > low_ && i < high && !probe(i)) return Walk(high);
        }
        while (high - low_ > 1)
            if (!probe(low_ + (high - low_) / 2)) return Walk(high);
        return Found(high);
    }

    Loss& loss_;
    const double dp_;
    const std::vector<double>& flows_;
    std::optional<double> near_;
    size_t low_ = 0;
    std::optional<FlowBracket> bracket_;
};

// The flow within the bracket at which the loss equals dp, by bisection; none when the loss jumps
// across dp there (no flow gives it).
template <class Loss>
std::optional<double> FlowInBracket(Loss& loss, double dp, FlowBracket b) {
    for (int i = 0; i < 100 && b.high - b.low > 1e-12 * b.high; ++i) {
        const double mid = 0.5 * (b.low + b.high);
        (loss(mid) < dp ? b.low : b.high) = mid;
    }
    const double w = 0.5 * (b.low + b.high);
    if (std::fabs(loss(w) - dp) > 1e-3 * dp) return std::nullopt;
    return w;
}

}  // namespace kaw::pipe
