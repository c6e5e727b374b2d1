#include "pipe/Solutions.h"

#include "pipe/CPipe.h"
#include "pipe/Friction.h"
#include "pipe/ResultsText.h"
#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace kaw::pipe {

namespace {

constexpr double kGc = 32.17404;          // lbm ft / (lbf s2)
constexpr double kFtToIn = 0.08333333;    // (lbf/ft2) x kFtToIn^2 = psi
constexpr double kPsiPerPsf = kFtToIn * kFtToIn;
constexpr float kPi = 3.141593f;

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }

// Velocity head in psi: W^2 x 0.5 x 0.08333333^2 / (A^2 rho g_c).
double VelocityHeadPsi(double w, double area, double rho) {
    return CheckedDivide(w * w * 0.5 * kPsiPerPsf, area * area * rho * kGc);
}

// Every solve starts here: PipeLossFactors holds element 1 only, filled from the total-loss box.
void StartSolve(const PipeCase& c) {
    PipeLossFactors.assign(2, 0.0f);
    PipeLossFactors[1] = c.totalLosses.value;
}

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

std::vector<double> SearchFlows(double lowest, double highest) {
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

void ReportNoConvergence() {
    platform::ShowMessage(QString::fromLatin1(kNoConvergenceMessage), shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Information);
}

}  // namespace

int SelectedOption(const IPipeInputs& in, PipeOption group, int count) {
    for (int i = 0; i < count; ++i)
        if (in.OptionValue(group, i)) return i;
    return -1;
}

int16_t ListItemQuantity(const QStringList& items, int index) {
    if (index < 0 || index >= items.size()) return 0;
    const QString t = items[index].trimmed();
    if (t.isEmpty()) return 0;
    const int tab = t.lastIndexOf(QLatin1Char('\t'));
    if (tab < 1) return 0;
    return shell::TextToInteger(t.mid(tab + 1).trimmed());
}

// ---- The pipe of a calculation ----

void SetUpCalculationPipe(const PipeCase& c) {
    PipeObjects.assign(2, nullptr);
    PipeObjects[1] = std::make_shared<CPipe>();
    CPipe& pipe = *PipeObjects[1];

    pipe.SetIDFeet(InputLengthOf(c.innerDiameter));
    // The pipe takes its geometry, so that its flow area (and the Reynolds number and helical-tube
    // correction of the friction factor) is that of the true cross-section, not a circle of the
    // hydraulic diameter. The diameter solution sizes a round pipe: an annulus or duct is set up as one.
    int geometry = c.geometry;
    if (c.unknown[kUnknownDiameter] && (geometry == kCylindricalAnnulus || geometry == kNoncylindricalPipe))
        geometry = kCylindricalPipe;
    if (geometry == kCylindricalAnnulus || geometry == kNoncylindricalPipe || geometry == kHelicalTube) {
        pipe.SetNonCylinderDimension1(c.nonCylinder1.value);
        pipe.SetNonCylinderDimension1Units(c.nonCylinder1.unit.trimmed());
    }
    if (geometry == kCylindricalAnnulus || geometry == kNoncylindricalPipe) {
        pipe.SetNonCylinderDimension2(c.nonCylinder2.value);
        pipe.SetNonCylinderDimension2Units(c.nonCylinder2.unit.trimmed());
    }
    pipe.SetGeometry(static_cast<int16_t>(geometry));

    pipe.ClearAllSegments();
    pipe.SetLengthUnits(c.length.unit.trimmed());
    pipe.AddSegment(c.length.value, 0);
    pipe.SetRho(InputDensity(c));
    pipe.Setmu(InputViscosity(c));
    pipe.SetRoughnessType(static_cast<int16_t>(c.frictionModel));
    pipe.SetRoughnessUnits(c.roughness.unit);
    pipe.SetRoughness(c.roughness.value);
    pipe.Losses = c.totalLosses.value;
    pipe.OutputFlowPipe = InputMassFlow(c, pipe.Area());
}

// ---- The five solutions ----

bool SolveDeltaP(const PipeCase& c, QStringList& results) {
    StartSolve(c);
    const float rho = InputDensity(c), l = InputLength(c), d = InputInnerDiameter(c), a = InputFlowArea(c);
    CPipe& pipe = PipeObject(1);
    const float k = TotalLossFactor(pipe);
    const double w = InputMassFlow(c, a);
    const float f = FrictionFactor(pipe, w, 0);
    const float dp = ToSingle(VelocityHeadPsi(w, a, rho) * (CheckedDivide(double(l), double(d)) * f + k));
    pipe.OutputRPipe = dp;

    const QString pUnit = c.OutputUnit(PipeOutputUnit::DeltaP), hUnit = c.OutputUnit(PipeOutputUnit::DeltaH);
    results << ResultLine("Delta Pressure", units::ConvertPressure(dp, QStringLiteral("psia"), pUnit), pUnit);
    results << ResultLine("Delta Head", CheckedDivide(double(dp), kPsiPerPsf * rho) * units::GetLengthFromBaseFactor(hUnit), hUnit);
    WriteInputDataLines(c, w, d, results);
    return true;
}

bool SolveFlowRate(const PipeCase& c, QStringList& results) {
    StartSolve(c);
    const float rho = InputDensity(c), mu = InputViscosity(c), l = InputLength(c), d = InputInnerDiameter(c),
                a = InputFlowArea(c), dp = InputPressureDrop(c);
    CPipe& pipe = PipeObject(1);
    double w = 62;
    float wOld = 0, re = 0;
    int passes = 0;
    while (!(std::fabs(CheckedDivide(w - wOld, w)) < 0.0001) && passes <= 500) {
        wOld = ToSingle(w);
        re = MassFlowReynoldsNumber(ToSingle(w), d, a, mu);
        // The fittings' non-Newtonian correction is taken at this pass's flow, not the window's.
        pipe.OutputFlowPipe = w;
        const float k = TotalLossFactor(pipe);
        const float f = FrictionFactor(pipe, w, 0);
        const double sum = CheckedDivide(double(l), double(d)) * f + k;
        w = CheckedSqrt(CheckedDivide(double(dp), kPsiPerPsf * sum * CheckedDivide(0.5, double(a) * a * rho * kGc)));
        passes += 20;
    }
    const bool converged = passes <= 500;

    // The flow is the lowest at which the loss reaches the pressure drop: the flow a fluid that
    // starts from rest settles at. The iteration above finds it where it converges and the loss
    // rises with the flow (every Newtonian pipe with the usual bounds). A slow iteration (a laminar
    // power-law fluid contracts by (2 - n) / 2 per pass, a Bingham plastic held by its yield stress
    // more slowly still), or a loss that falls somewhere as the flow rises (the steep transition
    // line of a Bingham plastic, a paper stock above its head-loss maximum), so that a higher flow
    // gives the same loss, is settled by the search.
    auto loss = [&](double flow) {
        pipe.OutputFlowPipe = flow;
        const float k = TotalLossFactor(pipe);
        const float f = FrictionFactor(pipe, flow, 0);
        return VelocityHeadPsi(flow, a, rho) * (CheckedDivide(double(l), double(d)) * f + k);
    };
    const double iterationFlow = pipe.OutputFlowPipe;
    const double flowPerVelocity = double(rho) * a;  // lbm/s per ft/s
    const std::vector<double> flows = SearchFlows(kLowestVelocity * flowPerVelocity, kHighestVelocity * flowPerVelocity);
    const std::optional<FlowBracket> lowest = LowestCrossing(loss, dp, flows).Find(
        FlowRangesWhereTheLossMayFall(pipe), converged ? std::optional<double>(w) : std::nullopt);
    if (!lowest) {
        ReportNoConvergence();
        return false;
    }
    if (!converged || w < lowest->low * (1 - 1e-3) || w > lowest->high * (1 + 1e-3)) {
        const std::optional<double> found = FlowInBracket(loss, dp, *lowest);
        if (!found) {
            ReportNoConvergence();
            return false;
        }
        w = *found;
        re = MassFlowReynoldsNumber(ToSingle(w), d, a, mu);
        pipe.OutputFlowPipe = w;
    } else {
        pipe.OutputFlowPipe = iterationFlow;
    }
    results << ResultLine("Velocity", w / (double(rho) * a) * units::GetVelocityFromBaseFactor(c.OutputUnit(PipeOutputUnit::Velocity)),
                          c.OutputUnit(PipeOutputUnit::Velocity));
    results << ResultLine("Vol. Flow Rate",
                          w / rho * units::GetVolumetricFlowRateFromBaseFactor(c.OutputUnit(PipeOutputUnit::VolFlow)),
                          c.OutputUnit(PipeOutputUnit::VolFlow));
    results << ResultLine("Mass Flow Rate", w * units::GetMassFlowRateFromBaseFactor(c.OutputUnit(PipeOutputUnit::MassFlow)),
                          c.OutputUnit(PipeOutputUnit::MassFlow));
    results << ResultLine("Reynolds Number", re);
    WriteInputDataLines(c, w, d, results);
    return true;
}

bool SolveFriction(const PipeCase& c, QStringList& results) {
    StartSolve(c);
    const float rho = InputDensity(c), mu = InputViscosity(c), l = InputLength(c), d = InputInnerDiameter(c),
                a = InputFlowArea(c);
    const float k = TotalLossFactor(PipeObject(1));
    const double w = InputMassFlow(c, a);
    const float dp = InputPressureDrop(c);
    const float re = MassFlowReynoldsNumber(ToSingle(w), d, a, mu);

    const double q = VelocityHeadPsi(w, a, rho);
    const float f = ToSingle((CheckedDivide(double(dp), q) - k) * CheckedDivide(double(d), double(l)));
    // Colebrook in the friction factor's form, solved for the roughness.
    const double rootF = CheckedSqrt(double(f));
    const double dt = InputInnerDiameter(c);
    const float eps = ToSingle(dt * (std::pow(10.0, 0.57 - CheckedDivide(0.5, rootF)) - CheckedDivide(9.35, re * rootF)));
    const QString rUnit = c.OutputUnit(PipeOutputUnit::Roughness);
    const float epsU = ToSingle(double(eps) * units::GetLengthFromBaseFactor(rUnit));

    results << ResultLine("Friction Factor", f);
    if (epsU > 0) {
        results << ResultLine("Absolute Roughness", epsU, rUnit);
        results << ResultLine("Relative Roughness", CheckedDivide(double(eps), double(d)));
    }
    const float v = ToSingle(CheckedDivide(std::fabs(CheckedDivide(w, double(rho))), double(a)));
    results << ResultLine("Hazen-Williams Factor", EquivalentHazenWilliamsFactor(f, d, v));
    WriteInputDataLines(c, w, d, results);
    return true;
}

bool SolveDiameter(const PipeCase& c, QStringList& results) {
    StartSolve(c);
    const float rho = InputDensity(c), l = InputLength(c), dp = InputPressureDrop(c);
    CPipe& pipe = PipeObject(1);
    float a = 0.3f, aOld = 0, d = 0;
    int passes = 1;
    double w = InputMassFlow(c, a);
    while (!(0.0001f > std::fabs(ToSingle(CheckedDivide(double(aOld) - a, double(a))))) && !(passes > 500)) {
        aOld = a;
        d = ToSingle(CheckedSqrt(4.0 * a / kPi));
        pipe.SetIDFeet(d);
        // A relative roughness scales with the trial diameter.
        pipe.UpdateRoughnessFromDiameter();
        if (c.flowForm[0]) w = InputMassFlow(c, a);
        pipe.OutputFlowPipe = w;
        const float f = FrictionFactor(pipe, w, 0);
        const float k = TotalLossFactor(pipe);
        a = ToSingle(CheckedSqrt(CheckedDivide(CheckedDivide(w * w * 0.5 * kPsiPerPsf, double(rho) * kGc), double(dp)) *
                                 (CheckedDivide(double(l), double(d)) * f + k)));
        ++passes;
    }
    if (passes > 500) {
        ReportNoConvergence();
        return false;
    }
    const QString unit = c.OutputUnit(PipeOutputUnit::Diameter);
    results << ResultLine("Diameter", double(d) * units::GetLengthFromBaseFactor(unit), unit);
    WriteInputDataLines(c, w, d, results);
    return true;
}

bool SolveLength(const PipeCase& c, QStringList& results) {
    StartSolve(c);
    const float rho = InputDensity(c), d = InputInnerDiameter(c), a = InputFlowArea(c);
    CPipe& pipe = PipeObject(1);
    const float k = TotalLossFactor(pipe);
    const double w = InputMassFlow(c, a);
    const float dp = InputPressureDrop(c);
    const float f = FrictionFactor(pipe, w, 0);
    const float l = ToSingle((CheckedDivide(double(dp), VelocityHeadPsi(w, a, rho)) - k) * CheckedDivide(double(d), double(f)));
    const QString unit = c.OutputUnit(PipeOutputUnit::Length);
    results << ResultLine("Length", double(l) * units::GetLengthFromBaseFactor(unit), unit);
    WriteInputDataLines(c, w, d, results);
    return true;
}

bool SolveSelectedUnknown(const PipeCase& c, QStringList& results) {
    switch (c.SelectedUnknown()) {
    case kUnknownPressureDrop: return SolveDeltaP(c, results);
    case kUnknownFlow: return SolveFlowRate(c, results);
    case kUnknownFriction: return SolveFriction(c, results);
    case kUnknownDiameter: return SolveDiameter(c, results);
    case kUnknownLength: return SolveLength(c, results);
    default: return false;
    }
}

}  // namespace kaw::pipe
