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

#include <cmath>
#include <memory>

namespace kaw::pipe {

namespace {

constexpr double kGc = 32.17404;          // lbm ft / (lbf s2)
constexpr double kFtToIn = 0.08333333;    // (lbf/ft2) x kFtToIn^2 = psi
constexpr double kPsiPerPsf = kFtToIn * kFtToIn;
constexpr float kPi = 3.141593f;

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }
float Box(const IPipeInputs& in, PipeBox b) { return shell::TextToSingle(in.BoxText(b)); }
QString Combo(const IPipeInputs& in, PipeCombo c) { return in.ComboText(c); }
QString Unit(const IPipeInputs& in, PipeOutputUnit u) { return in.OutputUnits(u); }
float Length(const IPipeInputs& in, PipeBox b, PipeCombo c) {
    return ToSingle(double(Box(in, b)) * units::GetLengthToBaseFactor(Combo(in, c)));
}

// Velocity head in psi: W^2 x 0.5 x 0.08333333^2 / (A^2 rho g_c).
double VelocityHeadPsi(double w, double area, double rho) {
    return CheckedDivide(w * w * 0.5 * kPsiPerPsf, area * area * rho * kGc);
}

// Every solve starts here: PipeLossFactors holds element 1 only, filled from the total-loss box.
void StartSolve(const IPipeInputs& in) {
    PipeLossFactors.assign(2, 0.0f);
    PipeLossFactors[1] = Box(in, PipeBox::TotalLosses);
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

// ---- Input readers ----

float InputDensity(const IPipeInputs& in) {
    return ToSingle(double(Box(in, PipeBox::Density)) * units::GetDensityToBaseFactor(Combo(in, PipeCombo::DensityUnits)));
}

float InputViscosity(const IPipeInputs& in) {
    return ToSingle(double(Box(in, PipeBox::Viscosity)) *
                    units::GetViscosityToBaseFactor(Combo(in, PipeCombo::ViscosityUnits)));
}

float InputInnerDiameter(const IPipeInputs& in) { return Length(in, PipeBox::InnerDiameter, PipeCombo::InnerDiameter); }

float InputLength(const IPipeInputs& in) { return Length(in, PipeBox::Length, PipeCombo::Length); }

float InputFlowArea(const IPipeInputs& in) {
    switch (in.ComboListIndex(PipeCombo::Geometry)) {
    case kCylindricalPipe:
    case kHelicalTube: {
        const double d = InputInnerDiameter(in);
        return ToSingle(d * d * kPi / 4.0);
    }
    case kCylindricalAnnulus: {
        const double d1 = Length(in, PipeBox::NonCylinder1, PipeCombo::NonCylinder1);
        const double d2 = Length(in, PipeBox::NonCylinder2, PipeCombo::NonCylinder2);
        return ToSingle((d1 * d1 - d2 * d2) * kPi / 4.0);
    }
    case kNoncylindricalPipe:
        return ToSingle(double(Box(in, PipeBox::NonCylinder1)) * units::GetAreaToBaseFactor(Combo(in, PipeCombo::NonCylinder1)));
    default:
        return 0.0f;
    }
}

float InputPressureDrop(const IPipeInputs& in) {
    if (in.OptionValue(PipeOption::DP, 0))
        return ToSingle(double(Box(in, PipeBox::DP)) * units::GetLengthToBaseFactor(Combo(in, PipeCombo::DP)) *
                        InputDensity(in) * kPsiPerPsf);
    return units::ConvertPressure(Box(in, PipeBox::DP), Combo(in, PipeCombo::DP), QStringLiteral("psia"));
}

float InputMassFlow(const IPipeInputs& in, int /*pipeNumber*/, float area) {
    const double typed = Box(in, PipeBox::Flow);
    const QString unit = Combo(in, PipeCombo::FlowUnits);
    if (in.OptionValue(PipeOption::Flow, 0)) {
        const double rho = double(Box(in, PipeBox::Density)) * units::GetDensityToBaseFactor(Combo(in, PipeCombo::DensityUnits));
        return ToSingle(typed * units::GetVelocityToBaseFactor(unit) * rho * area);
    }
    if (in.OptionValue(PipeOption::Flow, 1)) return ToSingle(typed * units::GetVolumetricFlowRateToBaseFactor(unit) * InputDensity(in));
    return ToSingle(typed * units::GetMassFlowRateToBaseFactor(unit));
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

void SetUpCalculationPipe(const IPipeInputs& in) {
    auto& pipes = shell::GLOBAL.PipeObjects;
    pipes.assign(2, nullptr);
    pipes[1] = std::make_shared<CPipe>();
    CPipe& pipe = *pipes[1];

    pipe.SetIDFeet(ToSingle(double(Box(in, PipeBox::InnerDiameter)) *
                            units::GetLengthToBaseFactor(Combo(in, PipeCombo::InnerDiameter))));
    // The pipe takes its geometry, so that its flow area (and the Reynolds number and helical-tube
    // correction of the friction factor) is that of the true cross-section, not a circle of the
    // hydraulic diameter. The diameter solution sizes a round pipe: an annulus or duct is set up as one.
    int geometry = in.ComboListIndex(PipeCombo::Geometry);
    if (in.OptionValue(PipeOption::Unknowns, kUnknownDiameter) && (geometry == kCylindricalAnnulus || geometry == kNoncylindricalPipe))
        geometry = kCylindricalPipe;
    if (geometry == kCylindricalAnnulus || geometry == kNoncylindricalPipe || geometry == kHelicalTube) {
        pipe.SetNonCylinderDimension1(Box(in, PipeBox::NonCylinder1));
        pipe.SetNonCylinderDimension1Units(Combo(in, PipeCombo::NonCylinder1).trimmed());
    }
    if (geometry == kCylindricalAnnulus || geometry == kNoncylindricalPipe) {
        pipe.SetNonCylinderDimension2(Box(in, PipeBox::NonCylinder2));
        pipe.SetNonCylinderDimension2Units(Combo(in, PipeCombo::NonCylinder2).trimmed());
    }
    pipe.SetGeometry(static_cast<int16_t>(geometry));

    pipe.ClearAllSegments();
    pipe.SetLengthUnits(Combo(in, PipeCombo::Length).trimmed());
    pipe.AddSegment(Box(in, PipeBox::Length), 0);
    pipe.SetRho(InputDensity(in));
    pipe.Setmu(InputViscosity(in));
    pipe.SetRoughnessType(static_cast<int16_t>(in.ComboListIndex(PipeCombo::RoughnessType)));
    pipe.SetRoughnessUnits(Combo(in, PipeCombo::RoughnessUnits));
    pipe.SetRoughness(Box(in, PipeBox::Roughness));
    pipe.Losses = Box(in, PipeBox::TotalLosses);
    pipe.OutputFlowPipe = InputMassFlow(in, 1, pipe.Area());
}

// ---- The five solutions ----

bool SolveDeltaP(const IPipeInputs& in, QStringList& results) {
    StartSolve(in);
    const float rho = InputDensity(in), l = InputLength(in), d = InputInnerDiameter(in), a = InputFlowArea(in);
    const float k = TotalLossFactor(PipeObject(1));
    const double w = InputMassFlow(in, 1, a);
    const float f = FrictionFactor(PipeObject(1), w, 0);
    const float dp = ToSingle(VelocityHeadPsi(w, a, rho) * (CheckedDivide(double(l), double(d)) * f + k));
    PipeObject(1).OutputRPipe = dp;

    const QString pUnit = Unit(in, PipeOutputUnit::DeltaP), hUnit = Unit(in, PipeOutputUnit::DeltaH);
    results << ResultLine("Delta Pressure", units::ConvertPressure(dp, QStringLiteral("psia"), pUnit), pUnit);
    results << ResultLine("Delta Head", CheckedDivide(double(dp), kPsiPerPsf * rho) * units::GetLengthFromBaseFactor(hUnit), hUnit);
    WriteInputDataLines(in, w, d, results);
    return true;
}

bool SolveFlowRate(const IPipeInputs& in, QStringList& results) {
    StartSolve(in);
    const float rho = InputDensity(in), mu = InputViscosity(in), l = InputLength(in), d = InputInnerDiameter(in),
                a = InputFlowArea(in), dp = InputPressureDrop(in);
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
    if (passes > 500) {
        ReportNoConvergence();
        return false;
    }
    results << ResultLine("Velocity", w / (double(rho) * a) * units::GetVelocityFromBaseFactor(Unit(in, PipeOutputUnit::Velocity)),
                          Unit(in, PipeOutputUnit::Velocity));
    results << ResultLine("Vol. Flow Rate",
                          w / rho * units::GetVolumetricFlowRateFromBaseFactor(Unit(in, PipeOutputUnit::VolFlow)),
                          Unit(in, PipeOutputUnit::VolFlow));
    results << ResultLine("Mass Flow Rate", w * units::GetMassFlowRateFromBaseFactor(Unit(in, PipeOutputUnit::MassFlow)),
                          Unit(in, PipeOutputUnit::MassFlow));
    results << ResultLine("Reynolds Number", re);
    WriteInputDataLines(in, w, d, results);
    return true;
}

bool SolveFriction(const IPipeInputs& in, QStringList& results) {
    StartSolve(in);
    const float rho = InputDensity(in), mu = InputViscosity(in), l = InputLength(in), d = InputInnerDiameter(in),
                a = InputFlowArea(in);
    const float k = TotalLossFactor(PipeObject(1));
    const double w = InputMassFlow(in, 1, a);
    const float dp = InputPressureDrop(in);
    const float re = MassFlowReynoldsNumber(ToSingle(w), d, a, mu);

    const double q = VelocityHeadPsi(w, a, rho);
    const float f = ToSingle((CheckedDivide(double(dp), q) - k) * CheckedDivide(double(d), double(l)));
    // Colebrook in the friction factor's form, solved for the roughness.
    const double rootF = CheckedSqrt(double(f));
    const double dt = InputInnerDiameter(in);
    const float eps = ToSingle(dt * (std::pow(10.0, 0.57 - CheckedDivide(0.5, rootF)) - CheckedDivide(9.35, re * rootF)));
    const QString rUnit = Unit(in, PipeOutputUnit::Roughness);
    const float epsU = ToSingle(double(eps) * units::GetLengthFromBaseFactor(rUnit));

    results << ResultLine("Friction Factor", f);
    if (epsU > 0) {
        results << ResultLine("Absolute Roughness", epsU, rUnit);
        results << ResultLine("Relative Roughness", CheckedDivide(double(eps), double(d)));
    }
    const float v = ToSingle(CheckedDivide(std::fabs(CheckedDivide(w, double(rho))), double(a)));
    results << ResultLine("Hazen-Williams Factor", EquivalentHazenWilliamsFactor(f, d, v));
    WriteInputDataLines(in, w, d, results);
    return true;
}

bool SolveDiameter(const IPipeInputs& in, QStringList& results) {
    StartSolve(in);
    const float rho = InputDensity(in), l = InputLength(in), dp = InputPressureDrop(in);
    CPipe& pipe = PipeObject(1);
    float a = 0.3f, aOld = 0, d = 0;
    int passes = 1;
    double w = InputMassFlow(in, 1, a);
    while (!(0.0001f > std::fabs(ToSingle(CheckedDivide(double(aOld) - a, double(a))))) && !(passes > 500)) {
        aOld = a;
        d = ToSingle(CheckedSqrt(4.0 * a / kPi));
        pipe.SetIDFeet(d);
        // A relative roughness scales with the trial diameter.
        pipe.UpdateRoughnessFromDiameter();
        if (in.OptionValue(PipeOption::Flow, 0)) w = InputMassFlow(in, 1, a);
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
    const QString unit = Unit(in, PipeOutputUnit::Diameter);
    results << ResultLine("Diameter", double(d) * units::GetLengthFromBaseFactor(unit), unit);
    WriteInputDataLines(in, w, d, results);
    return true;
}

bool SolveLength(const IPipeInputs& in, QStringList& results) {
    StartSolve(in);
    const float rho = InputDensity(in), d = InputInnerDiameter(in), a = InputFlowArea(in);
    const float k = TotalLossFactor(PipeObject(1));
    const double w = InputMassFlow(in, 1, a);
    const float dp = InputPressureDrop(in);
    const float f = FrictionFactor(PipeObject(1), w, 0);
    const float l = ToSingle((CheckedDivide(double(dp), VelocityHeadPsi(w, a, rho)) - k) * CheckedDivide(double(d), double(f)));
    const QString unit = Unit(in, PipeOutputUnit::Length);
    results << ResultLine("Length", double(l) * units::GetLengthFromBaseFactor(unit), unit);
    WriteInputDataLines(in, w, d, results);
    return true;
}

bool SolveSelectedUnknown(const IPipeInputs& in, QStringList& results) {
    switch (SelectedOption(in, PipeOption::Unknowns, 5)) {
    case kUnknownPressureDrop: return SolveDeltaP(in, results);
    case kUnknownFlow: return SolveFlowRate(in, results);
    case kUnknownFriction: return SolveFriction(in, results);
    case kUnknownDiameter: return SolveDiameter(in, results);
    case kUnknownLength: return SolveLength(in, results);
    default: return false;
    }
}

}  // namespace kaw::pipe
