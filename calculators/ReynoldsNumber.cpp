#include "calculators/ReynoldsNumber.h"

#include "core/RunTimeError.h"
#include "pipe/FrictionCorrelations.h"
#include "shell/FixedTexts.h"
#include "shell/Numbers.h"
#include "units/ConversionFactors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kaw::calculators {
namespace {

using platform::Icon;

// The circle constant of these formulas, six decimals.
constexpr double kPi = 3.141593;

constexpr const char* kCrLf = "\r\n";
constexpr const char* kCalculationError = "An error has occurred in the Reynolds Number calculation.";

struct Stop {
    ReynoldsMessage message;
};

[[noreturn]] void StopWith(const QString& text, const char* title, Icon icon) {
    throw Stop{ReynoldsMessage{text, QString::fromLatin1(title), icon}};
}

[[noreturn]] void StopNotPositive(const char* quantity, const char* title) {
    StopWith(QString::fromLatin1(quantity) + QStringLiteral(" cannot be negative or zero.") + QLatin1String(kCrLf),
             title, Icon::Information);
}

bool Filled(const ReynoldsEntry& e) { return !e.text.isEmpty(); }
// A row's number; a typed number beyond single precision is an overflow, not a zero.
float Value(const ReynoldsEntry& e) { return shell::TextToSingleOrOverflow(e.text); }

// The first filled row, -1 when none is.
template <std::size_t N>
int FirstFilled(const std::array<ReynoldsEntry, N>& rows) {
    for (std::size_t i = 0; i < N; ++i)
        if (Filled(rows[i])) return static_cast<int>(i);
    return -1;
}

// A quantity stored in single precision: a value beyond its range is an overflow.
float Store(double v) {
    if (std::isnan(v)) throw RunTimeError::InvalidCall();
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw RunTimeError::Overflow();
    return static_cast<float>(v);
}

// A non-zero quantity over zero is a division by zero; zero over zero has no value at all.
double Divide(double numerator, double denominator) {
    if (denominator == 0.0) {
        if (numerator != 0.0) throw RunTimeError::DivisionByZero();
        throw RunTimeError::InvalidCall();
    }
    return numerator / denominator;
}

// Rounds to a 32-bit signed integer, halves to the even neighbour; beyond the range: overflow.
int32_t RoundToLong(double v) {
    if (std::isnan(v)) throw RunTimeError::InvalidCall();
    double r = std::floor(v);
    const double fraction = v - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RunTimeError::Overflow();
    return static_cast<int32_t>(r);
}

// The fluid properties in the order kinematic viscosity, dynamic viscosity, density: a filled row
// must be positive; an empty one leaves its quantity 0.
struct Properties {
    float nu = 0.0f, mu = 0.0f, rho = 0.0f;
};

Properties ReadProperties(const ReynoldsInputs& in) {
    static constexpr const char* kNames[3] = {"Kinematic viscosity", "Dynamic viscosity", "Density"};
    using Factor = float (*)(const QString&);
    static constexpr Factor kFactors[3] = {units::GetKinematicViscosityToBaseFactor, units::GetViscosityToBaseFactor,
                                           units::GetDensityToBaseFactor};
    float values[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        const ReynoldsEntry& e = in.properties[static_cast<std::size_t>(i)];
        if (!Filled(e)) continue;
        const float x = Value(e);
        if (x <= 0.0f) StopNotPositive(kNames[i], "Fluid Property Error");
        values[i] = Store(double(x) * kFactors[i](e.unit));
    }
    return {values[0], values[1], values[2]};
}

// The flow quantity of the chosen row; a volumetric flow becomes a velocity through the area.
struct Flow {
    float velocity = 0.0f, massFlow = 0.0f, massFlux = 0.0f;
};

double FlowValue(const ReynoldsEntry& e, float (*factor)(const QString&)) { return double(Value(e)) * factor(e.unit); }

// The flow quantity of the chosen row f; a volumetric flow becomes a velocity through the area.
Flow ReadFlow(const ReynoldsEntry& e, int f, double area) {
    Flow flow;
    switch (f) {
    case kVelocity: flow.velocity = Store(FlowValue(e, units::GetVelocityToBaseFactor)); break;
    case kVolumetricFlow: flow.velocity = Store(Divide(FlowValue(e, units::GetVolumetricFlowRateToBaseFactor), area)); break;
    case kMassFlow: flow.massFlow = Store(FlowValue(e, units::GetMassFlowRateToBaseFactor)); break;
    default: flow.massFlux = Store(FlowValue(e, units::GetMassFluxToBaseFactor)); break;
    }
    return flow;
}

// The kinematic viscosity from mu / rho, or the dynamic viscosity from nu rho, where not given.
void CompleteNu(Properties& p) {
    if (p.nu == 0.0f) p.nu = Store(Divide(p.mu, p.rho));
}
void CompleteMu(Properties& p) {
    if (p.mu == 0.0f) p.mu = Store(double(p.nu) * p.rho);
}

// Re = mdot D / (A mu), the kernel of the friction correlations; a zero A mu fails as the classic
// division does (a non-zero mdot D over zero, or zero over zero).
double MassFlowRe(double massFlow, double diameter, double area, double mu) {
    if (area * mu == 0.0) return Divide(massFlow * diameter, 0.0);
    return pipe::MassFlowReynolds(massFlow, diameter, area, mu);
}

QString FormatResult(double re, bool scientific, bool integer) {
    if (scientific || re >= 1.0e9)
        return integer ? shell::FormatByPicture(re, QStringLiteral("0.0000E+00"))
                       : shell::FormatByPicture(static_cast<float>(re), QStringLiteral("0.0000E+00"));
    if (re >= 0.5) {
        const QString text = integer ? shell::FormatByPicture(re, QStringLiteral("#,###"))
                                     : shell::FormatByPicture(static_cast<float>(re), QStringLiteral("#,###"));
        // A half rounded to the even neighbour 0 writes no digit in "#,###": show the 0.
        return text.isEmpty() ? QStringLiteral("0") : text;
    }
    return QStringLiteral("0");
}

ReynoldsOutcome Failure(const RunTimeError& e) {
    QString text = GeneralFailureText();
    if (e.number() == RunTimeError::kDivisionByZero) text = QString::fromLatin1(kDivideByZeroText);
    if (e.number() == RunTimeError::kOverflow) text = shell::ErrorNumberMessage(e);
    return ReynoldsOutcome{{}, 0.0, ReynoldsMessage{text, QStringLiteral("Error"), Icon::Information}};
}

// Runs a computation, turning its stops and run-time failures into the window's messages.
template <typename Compute>
ReynoldsOutcome Run(Compute compute) {
    try {
        return compute();
    } catch (const Stop& stop) {
        return ReynoldsOutcome{{}, 0.0, stop.message};
    } catch (const RunTimeError& e) {
        return Failure(e);
    }
}

ReynoldsOutcome Cylinder(const ReynoldsInputs& in) {
    // 1. The geometry: the first filled row, converted to a diameter.
    const int g = FirstFilled(in.geometry);
    if (g < 0)
        StopWith(QLatin1String(kCalculationError) + QLatin1String(kCrLf) + QStringLiteral("Cannot perform calculation."),
                 "Error", Icon::Exclamation);
    const ReynoldsEntry& geometry = in.geometry[static_cast<std::size_t>(g)];
    const double x = Value(geometry);
    float d = 0.0f;
    switch (g) {
    case kRadius: d = Store(2.0 * units::GetLengthToBaseFactor(geometry.unit) * x); break;
    case kDiameter: d = Store(x * units::GetLengthToBaseFactor(geometry.unit)); break;
    case kWettedPerimeter: d = Store(x * units::GetLengthToBaseFactor(geometry.unit) / kPi); break;
    default: d = Store(CheckedSqrt(4.0 * units::GetAreaToBaseFactor(geometry.unit) * x / kPi)); break;
    }
    if (d <= 0.0f)
        StopWith(QStringLiteral("Geomtric parameters cannot be negative or zero.") + QLatin1String(kCrLf),
                 "Geometry Error", Icon::Information);

    // 2. The flow: the first filled row.
    const int f = FirstFilled(in.flow);
    if (f < 0) StopWith(QStringLiteral("Terminate calculator program."), "Error", Icon::Exclamation);
    // The flow area pi D^2 / 4, the flow rate and D^2 in double precision.
    const double area = double(d) * d * kPi / 4.0;
    const Flow flow = ReadFlow(in.flow[static_cast<std::size_t>(f)], f, area);

    // 3. The fluid and the Reynolds number.
    Properties p = ReadProperties(in);
    float re = 0.0f;
    if (flow.velocity > 0.0f) {
        CompleteNu(p);
        re = Store(Divide(double(d) * flow.velocity, p.nu));
    } else if (flow.massFlow > 0.0f) {
        CompleteMu(p);
        re = Store(MassFlowRe(flow.massFlow, d, area, p.mu));  // 4 mdot / (pi D mu)
    } else if (flow.massFlux > 0.0f) {
        CompleteMu(p);
        re = Store(Divide(double(flow.massFlux) * d, p.mu));
    } else {
        StopWith(QStringLiteral("Flow data cannot be negative or zero.") + QLatin1String(kCrLf) +
                     QStringLiteral("Check value in Flow Data group."),
                 "Flow Data Error", Icon::Information);
    }
    return ReynoldsOutcome{FormatResult(re, in.scientific, false), re, std::nullopt};
}

ReynoldsOutcome NonCylinder(const ReynoldsInputs& in) {
    const auto& geo = in.geometry;
    const bool hasDh = Filled(geo[kDiameter]), hasP = Filled(geo[kWettedPerimeter]), hasA = Filled(geo[kFlowArea]);
    const QString calculationError =
        QLatin1String(kCalculationError) + QLatin1String(kCrLf) + QStringLiteral("Cannot perform calculation.");
    // 1. Two of hydraulic diameter, perimeter and area, or the hydraulic diameter alone.
    if (hasDh && hasP && hasA) StopWith(calculationError, "Error", Icon::Exclamation);
    if (FirstFilled(geo) < 0) StopWith(calculationError, "Error", Icon::Exclamation);
    static constexpr const char* kNames[4] = {nullptr, "Hydraulic diameter", "Wetted perimeter", "Flow area"};
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = kDiameter; i <= kFlowArea; ++i) {
        const ReynoldsEntry& e = geo[static_cast<std::size_t>(i)];
        if (!Filled(e)) continue;
        const float x = Value(e);
        if (x <= 0.0f) StopNotPositive(kNames[i], "Geometry Error");
        const float factor = i == kFlowArea ? units::GetAreaToBaseFactor(e.unit) : units::GetLengthToBaseFactor(e.unit);
        values[i] = Store(double(x) * factor);
    }
    float dh = values[kDiameter], area = values[kFlowArea];
    const float perimeter = values[kWettedPerimeter];
    if (!hasDh) dh = Store(Divide(4.0 * area, perimeter));
    else if (hasP && !hasA) area = Store(double(perimeter) * dh / 4.0);

    // 2. The flow: the first filled row.
    const int f = FirstFilled(in.flow);
    if (f < 0) StopWith(QLatin1String(kCalculationError) + QLatin1String(kCrLf), "Error", Icon::Exclamation);
    const Flow flow = ReadFlow(in.flow[static_cast<std::size_t>(f)], f, area);

    // 3. The fluid and the Reynolds number, rounded to a whole number.
    Properties p = ReadProperties(in);
    double re = 0.0;
    if (flow.velocity > 0.0f) {
        CompleteNu(p);
        re = Divide(double(dh) * flow.velocity, p.nu);
    } else if (flow.massFlow > 0.0f) {
        CompleteMu(p);
        re = MassFlowRe(flow.massFlow, dh, area, p.mu);
    } else if (flow.massFlux > 0.0f) {
        CompleteMu(p);
        re = Divide(double(flow.massFlux) * dh, p.mu);
    }
    const int32_t whole = RoundToLong(re);
    return ReynoldsOutcome{FormatResult(whole, in.scientific, true), double(whole), std::nullopt};
}

}  // namespace

QString GeneralFailureText() { return QStringLiteral("Error occurred.  Cannot process."); }

ReynoldsOutcome CalculateCylinderReynolds(const ReynoldsInputs& inputs) {
    return Run([&] { return Cylinder(inputs); });
}

ReynoldsOutcome CalculateNonCylinderReynolds(const ReynoldsInputs& inputs) {
    return Run([&] { return NonCylinder(inputs); });
}

ReynoldsOutcome CalculateReynolds(ConduitMode mode, const ReynoldsInputs& inputs) {
    return mode == ConduitMode::Cylinder ? CalculateCylinderReynolds(inputs) : CalculateNonCylinderReynolds(inputs);
}

}  // namespace kaw::calculators
