#include "pipe/ResultsText.h"

#include "pipe/CPipe.h"
#include "pipe/Friction.h"
#include "pipe/Solutions.h"
#include "core/RunTimeError.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <cmath>

namespace kaw::pipe {

namespace {

constexpr double kPsiPerPsf = 0.08333333 * 0.08333333;
constexpr float kPi = 3.141593f;
const QString kBlank = QStringLiteral(" ");

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }
QString Typed(const PipeCaseValue& v) { return v.text + QLatin1Char(' ') + v.unit; }
QString TypedLine(const char* label, const QString& text) { return QStringLiteral("  ") + QLatin1String(label) + QStringLiteral(" = ") + text; }

}  // namespace

QString ResultLine(const char* label, double value, const QString& unit) {
    QString line = TypedLine(label, shell::FormatReportNumber(ToSingle(value)));
    if (!unit.isEmpty()) line += QLatin1Char(' ') + unit;
    return line;
}

namespace {

// The general form of a value with up to `digits` significant digits.
QString GeneralText(double value, int digits) {
    if (!std::isfinite(value)) throw RunTimeError::Overflow();
    if (value == 0) return QStringLiteral("0");
    QString t = QString::number(value, 'g', digits);  // "." always: QString::number ignores the locale
    const int e = t.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mantissa = t.left(e), exponent = t.mid(e + 1);
        const QChar sign = exponent.front() == QLatin1Char('-') ? QLatin1Char('-') : QLatin1Char('+');
        if (exponent.front() == QLatin1Char('-') || exponent.front() == QLatin1Char('+')) exponent.remove(0, 1);
        while (exponent.size() < 2) exponent.prepend(QLatin1Char('0'));
        return mantissa + QLatin1Char('E') + sign + exponent;
    }
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    return t;
}

}  // namespace

QString GeneralNumberText(float value) { return GeneralText(double(value), 7); }

QString GeneralDoubleText(double value) { return GeneralText(value, 15); }

bool WriteInputDataLines(const PipeCase& c, double massFlow, float diameter, QStringList& results) {
    // Values first: a fault here adds no line.
    const bool diameterUnknown = c.unknown[kUnknownDiameter];
    const float rho = InputDensity(c);
    const float mu = InputViscosity(c);
    const float d = diameterUnknown ? diameter : InputInnerDiameter(c);
    const float a = diameterUnknown ? ToSingle(double(d) * d * kPi / 4.0) : InputFlowArea(c);
    const float perimeter = ToSingle(CheckedDivide(4.0 * a, double(d)));
    const float k = c.totalLosses.value;
    const double w = c.unknown[kUnknownFlow] ? massFlow : double(InputMassFlow(c, a));
    const float re = MassFlowReynoldsNumber(ToSingle(w), d, a, mu);
    // The friction factor and its Hazen-Williams equivalent only for the friction group, which the
    // friction unknown leaves out: its pipe may hold no friction model's value at all (an empty C).
    const bool frictionGroup = !c.unknown[kUnknownFriction];
    const float f = frictionGroup ? FrictionFactor(PipeObject(1), w, 0) : 0.0f;
    const float dp = InputPressureDrop(c);

    results << kBlank << QStringLiteral("Input Data");

    if (!c.unknown[kUnknownPressureDrop]) {
        const bool typedAsPressure = c.dpForm[1];
        const QString pUnit = typedAsPressure ? c.dp.unit : c.OutputUnit(PipeOutputUnit::DeltaP);
        const QString hUnit = typedAsPressure ? c.OutputUnit(PipeOutputUnit::DeltaH) : c.dp.unit;
        results << ResultLine("Delta Pressure", units::ConvertPressure(dp, QStringLiteral("psia"), pUnit), pUnit);
        results << ResultLine("Delta Head", dp * double(units::GetLengthFromBaseFactor(hUnit)) / (kPsiPerPsf * rho), hUnit);
        results << kBlank;
    }

    if (!c.unknown[kUnknownFlow]) {
        const int form = c.SelectedFlowForm();
        if (form >= 0) {
            const QString typed = Typed(c.flow);
            const QString vUnit = c.OutputUnit(PipeOutputUnit::Velocity), qUnit = c.OutputUnit(PipeOutputUnit::VolFlow),
                          mUnit = c.OutputUnit(PipeOutputUnit::MassFlow);
            results << (form == 0 ? TypedLine("Velocity", typed)
                                  : ResultLine("Velocity", w / (double(rho) * a) * units::GetVelocityFromBaseFactor(vUnit), vUnit));
            results << (form == 1 ? TypedLine("Vol. Flow Rate", typed)
                                  : ResultLine("Vol. Flow Rate", w / rho * units::GetVolumetricFlowRateFromBaseFactor(qUnit), qUnit));
            results << (form == 2 ? TypedLine("Mass Flow Rate", typed)
                                  : ResultLine("Mass Flow Rate", w * units::GetMassFlowRateFromBaseFactor(mUnit), mUnit));
        }
        results << ResultLine("Reynolds Number", re) << kBlank;
    }

    if (frictionGroup) {
        const float v = ToSingle(CheckedDivide(std::fabs(CheckedDivide(w, double(rho))), double(a)));
        const float chw = EquivalentHazenWilliamsFactor(f, d, v);
        const QString typed = c.roughness.text;
        results << QStringLiteral("  Friction Model: ") + c.frictionModelText;
        switch (c.frictionModel) {
        case kAbsoluteRoughness:
            results << TypedLine("Absolute Roughness", Typed(c.roughness));
            results << ResultLine("Relative Roughness", CheckedDivide(double(PipeObject(1).eps()), double(d)));
            results << ResultLine("Friction Factor", f) << ResultLine("Hazen-Williams Factor", chw);
            break;
        case kRelativeRoughness: {
            const QString r = c.roughness.unit;
            results << ResultLine("Absolute Roughness",
                                  double(shell::TextToSingle(typed)) * d * units::GetLengthFromBaseFactor(r), r);
            results << TypedLine("Relative Roughness", typed);
            results << ResultLine("Friction Factor", f) << ResultLine("Hazen-Williams Factor", chw);
            break;
        }
        case kHydraulicallySmooth:
            results << ResultLine("Friction Factor", f) << ResultLine("Hazen-Williams Factor", chw);
            break;
        case kHazenWilliamsFactor:
            results << TypedLine("Hazen-Williams Factor", typed) << ResultLine("Friction Factor", f);
            break;
        case kExplicitFrictionFactor:
            results << TypedLine("Friction Factor", typed) << ResultLine("Hazen-Williams Factor", chw);
            break;
        default:
            break;
        }
        results << kBlank;
    }

    if (!diameterUnknown) {
        const QString aUnit = c.OutputUnit(PipeOutputUnit::Area), pUnit = c.OutputUnit(PipeOutputUnit::Perimeter);
        const QString areaLine = ResultLine("Area", double(a) * units::GetAreaFromBaseFactor(aUnit), aUnit);
        const QString perimeterLine = ResultLine("Wetted Perimeter", double(perimeter) * units::GetLengthFromBaseFactor(pUnit), pUnit);
        results << QStringLiteral("  Geometry: ") + c.geometryText;
        switch (c.geometry) {
        case kCylindricalPipe:
            results << TypedLine("Diameter", Typed(c.innerDiameter)) << areaLine << perimeterLine;
            break;
        case kCylindricalAnnulus:
            results << TypedLine("Hydraulic Diameter", Typed(c.innerDiameter))
                    << TypedLine("Outer Diameter", Typed(c.nonCylinder1))
                    << TypedLine("Inner Diameter", Typed(c.nonCylinder2));
            break;
        case kNoncylindricalPipe:
            results << TypedLine("Hydraulic Diameter", Typed(c.innerDiameter))
                    << TypedLine("Area", Typed(c.nonCylinder1))
                    << TypedLine("Wetted Perimeter", Typed(c.nonCylinder2));
            break;
        case kHelicalTube:
            results << TypedLine("Diameter", Typed(c.innerDiameter))
                    << TypedLine("Coil Diameter", Typed(c.nonCylinder1)) << areaLine
                    << perimeterLine;
            break;
        default:
            break;
        }
        if (c.material.compare(QLatin1String("(Unspecified)"), Qt::CaseInsensitive) != 0)
            results << QStringLiteral("  ") + c.material + QLatin1Char(' ') + c.size + QLatin1Char(' ') + c.type;
        results << kBlank;
    }

    if (!c.unknown[kUnknownLength])
        results << TypedLine("Length", Typed(c.length)) << kBlank;

    results << TypedLine("Density", Typed(c.density));
    results << TypedLine("Dynamic Viscosity", Typed(c.viscosity));
    results << kBlank;
    results << QStringLiteral("  K factor from fittings = ") + GeneralNumberText(k);
    return true;
}

}  // namespace kaw::pipe
