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
QString Typed(const IPipeInputs& in, PipeBox box, PipeCombo combo) { return in.BoxText(box) + QLatin1Char(' ') + in.ComboText(combo); }
QString TypedLine(const char* label, const QString& text) { return QStringLiteral("  ") + QLatin1String(label) + QStringLiteral(" = ") + text; }

}  // namespace

QString ResultLine(const char* label, double value, const QString& unit) {
    QString line = TypedLine(label, shell::FormatReportNumber(ToSingle(value)));
    if (!unit.isEmpty()) line += QLatin1Char(' ') + unit;
    return line;
}

QString GeneralNumberText(float value) {
    if (!std::isfinite(value)) throw RunTimeError::Overflow();
    if (value == 0) return QStringLiteral("0");
    QString t = QString::number(double(value), 'g', 7);  // "." always: QString::number ignores the locale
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

bool WriteInputDataLines(const IPipeInputs& in, double massFlow, float diameter, QStringList& results) {
    // Values first: a fault here adds no line.
    const bool diameterUnknown = in.OptionValue(PipeOption::Unknowns, kUnknownDiameter);
    const float rho = InputDensity(in);
    const float mu = InputViscosity(in);
    const float d = diameterUnknown ? diameter : InputInnerDiameter(in);
    const float a = diameterUnknown ? ToSingle(double(d) * d * kPi / 4.0) : InputFlowArea(in);
    const float perimeter = ToSingle(CheckedDivide(4.0 * a, double(d)));
    const float k = shell::TextToSingle(in.BoxText(PipeBox::TotalLosses));
    const double w = in.OptionValue(PipeOption::Unknowns, kUnknownFlow) ? massFlow : double(InputMassFlow(in, 1, a));
    const float re = MassFlowReynoldsNumber(ToSingle(w), d, a, mu);
    const float f = FrictionFactor(PipeObject(1), w, 0);
    const float dp = InputPressureDrop(in);

    results << kBlank << QStringLiteral("Input Data");

    if (!in.OptionValue(PipeOption::Unknowns, kUnknownPressureDrop)) {
        const bool typedAsPressure = in.OptionValue(PipeOption::DP, 1);
        const QString pUnit = typedAsPressure ? in.ComboText(PipeCombo::DP) : in.OutputUnits(PipeOutputUnit::DeltaP);
        const QString hUnit = typedAsPressure ? in.OutputUnits(PipeOutputUnit::DeltaH) : in.ComboText(PipeCombo::DP);
        results << ResultLine("Delta Pressure", units::ConvertPressure(dp, QStringLiteral("psia"), pUnit), pUnit);
        results << ResultLine("Delta Head", dp * double(units::GetLengthFromBaseFactor(hUnit)) / (kPsiPerPsf * rho), hUnit);
        results << kBlank;
    }

    if (!in.OptionValue(PipeOption::Unknowns, kUnknownFlow)) {
        const int form = SelectedOption(in, PipeOption::Flow, 3);
        if (form >= 0) {
            const QString typed = Typed(in, PipeBox::Flow, PipeCombo::FlowUnits);
            const QString vUnit = in.OutputUnits(PipeOutputUnit::Velocity), qUnit = in.OutputUnits(PipeOutputUnit::VolFlow),
                          mUnit = in.OutputUnits(PipeOutputUnit::MassFlow);
            results << (form == 0 ? TypedLine("Velocity", typed)
                                  : ResultLine("Velocity", w / (double(rho) * a) * units::GetVelocityFromBaseFactor(vUnit), vUnit));
            results << (form == 1 ? TypedLine("Vol. Flow Rate", typed)
                                  : ResultLine("Vol. Flow Rate", w / rho * units::GetVolumetricFlowRateFromBaseFactor(qUnit), qUnit));
            results << (form == 2 ? TypedLine("Mass Flow Rate", typed)
                                  : ResultLine("Mass Flow Rate", w * units::GetMassFlowRateFromBaseFactor(mUnit), mUnit));
        }
        results << ResultLine("Reynolds Number", re) << kBlank;
    }

    if (!in.OptionValue(PipeOption::Unknowns, kUnknownFriction)) {
        const float v = ToSingle(CheckedDivide(std::fabs(CheckedDivide(w, double(rho))), double(a)));
        const float chw = EquivalentHazenWilliamsFactor(f, d, v);
        const QString typed = in.BoxText(PipeBox::Roughness);
        results << QStringLiteral("  Friction Model: ") + in.ComboText(PipeCombo::RoughnessType);
        switch (in.ComboListIndex(PipeCombo::RoughnessType)) {
        case kAbsoluteRoughness:
            results << TypedLine("Absolute Roughness", Typed(in, PipeBox::Roughness, PipeCombo::RoughnessUnits));
            results << ResultLine("Relative Roughness", CheckedDivide(double(PipeObject(1).eps()), double(d)));
            results << ResultLine("Friction Factor", f) << ResultLine("Hazen-Williams Factor", chw);
            break;
        case kRelativeRoughness: {
            const QString r = in.ComboText(PipeCombo::RoughnessUnits);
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
        const QString aUnit = in.OutputUnits(PipeOutputUnit::Area), pUnit = in.OutputUnits(PipeOutputUnit::Perimeter);
        const QString areaLine = ResultLine("Area", double(a) * units::GetAreaFromBaseFactor(aUnit), aUnit);
        const QString perimeterLine = ResultLine("Wetted Perimeter", double(perimeter) * units::GetLengthFromBaseFactor(pUnit), pUnit);
        results << QStringLiteral("  Geometry: ") + in.ComboText(PipeCombo::Geometry);
        switch (in.ComboListIndex(PipeCombo::Geometry)) {
        case kCylindricalPipe:
            results << TypedLine("Diameter", Typed(in, PipeBox::InnerDiameter, PipeCombo::InnerDiameter)) << areaLine << perimeterLine;
            break;
        case kCylindricalAnnulus:
            results << TypedLine("Hydraulic Diameter", Typed(in, PipeBox::InnerDiameter, PipeCombo::InnerDiameter))
                    << TypedLine("Outer Diameter", Typed(in, PipeBox::NonCylinder1, PipeCombo::NonCylinder1))
                    << TypedLine("Inner Diameter", Typed(in, PipeBox::NonCylinder2, PipeCombo::NonCylinder2));
            break;
        case kNoncylindricalPipe:
            results << TypedLine("Hydraulic Diameter", Typed(in, PipeBox::InnerDiameter, PipeCombo::InnerDiameter))
                    << TypedLine("Area", Typed(in, PipeBox::NonCylinder1, PipeCombo::NonCylinder1))
                    << TypedLine("Wetted Perimeter", Typed(in, PipeBox::NonCylinder2, PipeCombo::NonCylinder2));
            break;
        case kHelicalTube:
            results << TypedLine("Diameter", Typed(in, PipeBox::InnerDiameter, PipeCombo::InnerDiameter))
                    << TypedLine("Coil Diameter", Typed(in, PipeBox::NonCylinder1, PipeCombo::NonCylinder1)) << areaLine
                    << perimeterLine;
            break;
        default:
            break;
        }
        const QString material = in.ComboText(PipeCombo::Material);
        if (material.compare(QLatin1String("(Unspecified)"), Qt::CaseInsensitive) != 0)
            results << QStringLiteral("  ") + material + QLatin1Char(' ') + in.ComboText(PipeCombo::Size) + QLatin1Char(' ') +
                           in.ComboText(PipeCombo::Type);
        results << kBlank;
    }

    if (!in.OptionValue(PipeOption::Unknowns, kUnknownLength))
        results << TypedLine("Length", Typed(in, PipeBox::Length, PipeCombo::Length)) << kBlank;

    results << TypedLine("Density", Typed(in, PipeBox::Density, PipeCombo::DensityUnits));
    results << TypedLine("Dynamic Viscosity", Typed(in, PipeBox::Viscosity, PipeCombo::ViscosityUnits));
    results << kBlank;
    results << QStringLiteral("  K factor from fittings = ") + GeneralNumberText(k);
    return true;
}

}  // namespace kaw::pipe
