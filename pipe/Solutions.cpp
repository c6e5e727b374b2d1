#include "pipe/Solutions.h"

#include "pipe/CPipe.h"
#include "pipe/FlowSearch.h"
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
