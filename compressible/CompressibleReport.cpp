// The report of a finished run: choke notes, section order, and the geometry, length, friction,
// flow and pressure sections (the losses, heat-transfer and fluid block is in ReportInputs.cpp).
#include "compressible/CompressibleReport.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "pipe/ResultsText.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

namespace kaw::compressible {

using namespace math;

namespace {

constexpr int kPipe = 1;  // the sizer's one pipe, from junction 1 (inlet) to junction 2 (exit)

float FromBaseFactor(OutputUnitLabel label, const QString& unit) {
    switch (label) {
    case OutputUnitLabel::Diameter:
    case OutputUnitLabel::Perimeter:
    case OutputUnitLabel::Roughness:
    case OutputUnitLabel::Length: return units::GetLengthFromBaseFactor(unit);
    case OutputUnitLabel::Area: return units::GetAreaFromBaseFactor(unit);
    case OutputUnitLabel::MassFlow: return units::GetMassFlowRateFromBaseFactor(unit);
    case OutputUnitLabel::VolFlow: return units::GetVolumetricFlowRateFromBaseFactor(unit);
    case OutputUnitLabel::Velocity: return units::GetVelocityFromBaseFactor(unit);
    case OutputUnitLabel::Enthalpy: return units::GetEnthalpyFromBaseFactor(unit);
    case OutputUnitLabel::Density: return units::GetDensityFromBaseFactor(unit);
    case OutputUnitLabel::Pressure:
    case OutputUnitLabel::DeltaP: break;  // converted with their offsets
    }
    return 1;
}

QString Number(double value) { return shell::FormatReportNumber(ToSingle(value)); }

// The lines of one section: the window's choices, the solver and the list written to.
class Section {
public:
    Section(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines)
        : solver_(solver), s_(solver.State()), window_(window), lines_(lines) {}

    void Blank() { lines_ << QStringLiteral(" "); }
    void Add(const QString& line) { lines_ << line; }
    // label + the report number of a working value in the label's unit + " " + the caption.
    void Result(const char* label, double workingValue, OutputUnitLabel unit) {
        const QString caption = window_.OutputUnitCaption(unit);
        Add(QLatin1String(label) + Number(workingValue * double(FromBaseFactor(unit, caption))) + QLatin1Char(' ') +
            caption);
    }
    // label + a pressure in psia, in the label's unit.
    void Pressure(const char* label, double psia, OutputUnitLabel unit) {
        const QString caption = window_.OutputUnitCaption(unit);
        Add(QLatin1String(label) + Number(units::ConvertPressure(ToSingle(psia), QStringLiteral("psia"), caption)) +
            QLatin1Char(' ') + caption);
    }
    // label + a temperature in deg R, in the unit of the inlet-temperature list.
    void Temperature(const char* label, double rankine) {
        const QString unit = window_.ComboText(CompressibleCombo::InletTemperature);
        Add(QLatin1String(label) + Number(units::ConvertTemperature(ToSingle(rankine), QStringLiteral("deg. R"), unit)) +
            QLatin1Char(' ') + unit);
    }
    // label + box text + " " + unit-list text, as typed.
    void Typed(const char* label, CompressibleBox box, CompressibleCombo unit) {
        Add(QLatin1String(label) + window_.BoxText(box) + QLatin1Char(' ') + window_.ComboText(unit));
    }
    void Plain(const char* label, double value) { Add(QLatin1String(label) + Number(value)); }

    // Pipe-end states of the run (end 1 inlet, 2 exit).
    double Mach(int end) const { return s_.PipeEndMach(kPipe, end); }
    float K(int end) const { return ToSingle(s_.PipeEndIsentropicExponent(kPipe, end)); }
    double StaticP(int end) { return solver_.PipeEndStaticPressure(kPipe, end); }
    double StaticT(int end) { return solver_.PipeEndStaticTemperature(kPipe, end); }
    // The static pressure and temperature of end e's Mach number and exponent from given stagnation values.
    double StaticFrom(double p0, int end) const { return StaticPressure(p0, Mach(end), K(end)); }
    double StaticTemperatureFrom(double t0, int end) const { return StaticTemperature(t0, Mach(end), K(end)); }
    float Reynolds(double t, double p) { return solver_.PipeReynoldsNumber(kPipe, s_.PipeMassFlow(kPipe), t, p); }
    double SonicSpeed(int end) {
        return solver_.MixtureSonicSpeed(kPipe, StaticT(end), StaticP(end), s_.PipeEndCompressibility(kPipe, end),
                                         s_.PipeEndIsentropicExponent(kPipe, end), s_.FluidGasConstant(1));
    }
    float FrictionFactor() {
        const float re = Reynolds(StaticT(0), StaticP(0));
        return solver_.SolverFrictionFactorSingle(kPipe, re, s_.PipeRoughnessFeet(kPipe),
                                                  s_.PipeHydraulicDiameter(kPipe));
    }
    double RelativeRoughness() const {
        return Div(double(s_.PipeRoughnessFeet(kPipe)), double(s_.PipeHydraulicDiameter(kPipe)));
    }

    CompressibleSolver& solver_;
    const SolverState& s_;
    const ICompressibleInputs& window_;
    QStringList& lines_;
};

}  // namespace

void AddSonicFlowWarning(QStringList& lines) {
    lines << QStringLiteral("*** CRITICAL WARNING ***") << QStringLiteral("*** Flow demand at exit exceeds sonic flow")
          << QStringLiteral("*** and cannot physically be supplied.") << QStringLiteral(" ");
}

void AddExitFlowNote(QStringList& lines) {
    lines << QStringLiteral("*** Note: Exit volumetric flow rates require")
          << QStringLiteral("*** density, which cannot reliably be obtained")
          << QStringLiteral("*** at the exit when it is near choking. You")
          << QStringLiteral("*** may want to rerun this case using an exit")
          << QStringLiteral("*** mass flow rate to ensure that it indeed") << QStringLiteral("*** exceeds sonic flow.")
          << QStringLiteral(" ");
}

void AddChokeNotes(const CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    if (!solver.IsFlowChoked()) return;
    const QString choked = QStringLiteral("  *** Flow is choked at exit ***");
    if (SelectedUnknown(window) == 1) {
        lines << choked;
        return;
    }
    switch (SelectedOption(window, CompressibleOption::Flow)) {
    case 0:
    case 2: lines << choked; break;
    case 1: AddSonicFlowWarning(lines); break;
    case 3:
        AddSonicFlowWarning(lines);
        AddExitFlowNote(lines);
        break;
    default: break;
    }
}

void WriteCompressibleReport(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    using Writer = void (*)(CompressibleSolver&, const ICompressibleInputs&, QStringList&);
    // The input sections in their fixed order, which is also the order of the unknowns (pressure
    // drop, flow, friction, diameter, length): the unknown's own section comes first instead.
    static constexpr Writer kSections[] = {ReportPressures, ReportFlow, ReportFriction, ReportGeometry, ReportLength};
    AddChokeNotes(solver, window, lines);
    const int unknown = SelectedUnknown(window);
    const Writer first = unknown >= 0 && unknown <= 4 ? kSections[unknown] : nullptr;
    if (first) first(solver, window, lines);
    lines << QStringLiteral(" ") << QStringLiteral("Input Data");
    for (Writer section : kSections)
        if (section != first) section(solver, window, lines);
    ReportLossesAndHeatTransfer(solver, window, lines);
}

void ReportGeometry(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    Section r(solver, window, lines);
    const SolverState& s = solver.State();
    const double area = s.PipeFlowArea(kPipe);
    const double perimeter = ToSingle(Div(4.0 * area, double(s.PipeHydraulicDiameter(kPipe))));
    const double surface = perimeter * s.PipeLengthFeet(kPipe);
    r.Blank();
    r.Add(QStringLiteral("  Geometry: ") + window.ComboText(CompressibleCombo::Geometry));
    switch (window.ComboListIndex(CompressibleCombo::Geometry)) {
    case 0:  // cylindrical pipe
        r.Result("  Diameter = ", s.PipeHydraulicDiameter(kPipe), OutputUnitLabel::Diameter);
        r.Result("  Flow Area = ", area, OutputUnitLabel::Area);
        r.Result("  Wetted Perimeter = ", perimeter, OutputUnitLabel::Perimeter);
        r.Result("  Total Surface Area = ", surface, OutputUnitLabel::Area);
        break;
    case 1:    // cylindrical annulus: outer and inner diameter
    case 2: {  // noncylindrical pipe: flow area and wetted perimeter
        const bool annulus = window.ComboListIndex(CompressibleCombo::Geometry) == 1;
        r.Typed("  Hydraulic Diameter = ", CompressibleBox::InnerDiameter, CompressibleCombo::InnerDiameterUnits);
        r.Typed(annulus ? "  Outer Diameter = " : "  Flow Area = ", CompressibleBox::NonCylinder1,
                CompressibleCombo::NonCylinder1Units);
        r.Typed(annulus ? "  Inner Diameter = " : "  Wetted Perimeter = ", CompressibleBox::NonCylinder2,
                CompressibleCombo::NonCylinder2Units);
        r.Result("  Total Surface Area = ", surface, OutputUnitLabel::Area);
        break;
    }
    case 3:  // helical tube
        r.Typed("  Diameter = ", CompressibleBox::InnerDiameter, CompressibleCombo::InnerDiameterUnits);
        r.Typed("  Coil Diameter = ", CompressibleBox::NonCylinder1, CompressibleCombo::NonCylinder1Units);
        r.Result("  Flow Area = ", area, OutputUnitLabel::Area);
        r.Result("  Wetted Perimeter = ", perimeter, OutputUnitLabel::Perimeter);
        r.Result("  Total Surface Area = ", surface, OutputUnitLabel::Area);
        break;
    default: break;
    }
    const QString material = window.ComboText(CompressibleCombo::Material);
    if (material != QLatin1String("(Unspecified)"))
        r.Add(QStringLiteral("  ") + material + QLatin1Char(' ') + window.ComboText(CompressibleCombo::Size) +
              QLatin1Char(' ') + window.ComboText(CompressibleCombo::Type));
}

void ReportLength(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    Section r(solver, window, lines);
    r.Blank();
    if (SelectedUnknown(window) == 4)
        r.Result("  Length = ", solver.State().PipeLengthFeet(kPipe), OutputUnitLabel::Length);
    else
        r.Typed("  Length = ", CompressibleBox::Length, CompressibleCombo::LengthUnits);
}

void ReportFriction(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    Section r(solver, window, lines);
    const SolverState& s = solver.State();
    r.Blank();
    if (SelectedUnknown(window) == 2) {  // the solved roughness is absolute
        r.Add(QStringLiteral("  Friction Model: ") + window.ComboItemText(CompressibleCombo::RoughnessType, 0));
        r.Result("  Abs. Roughness = ", s.PipeRoughnessFeet(kPipe), OutputUnitLabel::Roughness);
        r.Plain("  Rel. Roughness = ", r.RelativeRoughness());
        r.Plain("  Friction Factor = ", r.FrictionFactor());
        return;
    }
    r.Add(QStringLiteral("  Friction Model: ") + window.ComboText(CompressibleCombo::RoughnessType));
    switch (window.ComboListIndex(CompressibleCombo::RoughnessType)) {
    case pipe::kCompressibleAbsoluteRoughness:
        r.Typed("  Abs. Roughness = ", CompressibleBox::Roughness, CompressibleCombo::RoughnessUnits);
        r.Plain("  Rel. Roughness = ", r.RelativeRoughness());
        r.Plain("  Friction Factor = ", r.FrictionFactor());
        break;
    case pipe::kCompressibleRelativeRoughness:
        r.Result("  Abs. Roughness = ", s.PipeRoughnessFeet(kPipe), OutputUnitLabel::Roughness);
        r.Add(QStringLiteral("  Rel. Roughness = ") + window.BoxText(CompressibleBox::Roughness));
        r.Plain("  Friction Factor = ", r.FrictionFactor());
        break;
    case pipe::kCompressibleSmoothPipe:
    case pipe::kCompressibleExplicitFriction: r.Plain("  Friction Factor = ", r.FrictionFactor()); break;
    default: break;
    }
}

void ReportFlow(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    Section r(solver, window, lines);
    const SolverState& s = solver.State();
    const double area = s.PipeFlowArea(kPipe);
    r.Blank();
    r.Result("  Mass Flow Rate = ", s.PipeMassFlow(kPipe), OutputUnitLabel::MassFlow);
    r.Plain("  Mach Number Inlet = ", r.Mach(1));
    r.Plain("  Mach Number Exit = ", r.Mach(2));
    r.Result("  Velocity Inlet = ", r.SonicSpeed(1) * r.Mach(1), OutputUnitLabel::Velocity);
    r.Result("  Velocity Exit = ", r.SonicSpeed(2) * r.Mach(2), OutputUnitLabel::Velocity);
    r.Result("  Vol. Flow Rate Inlet = ", area * r.Mach(1) * r.SonicSpeed(1), OutputUnitLabel::VolFlow);
    r.Result("  Vol. Flow Rate Exit = ", area * r.Mach(2) * r.SonicSpeed(2), OutputUnitLabel::VolFlow);
    r.Plain("  Reynolds Number Inlet = ", r.Reynolds(r.StaticT(1), r.StaticP(1)));
    r.Plain("  Reynolds Number Exit = ", r.Reynolds(r.StaticT(2), r.StaticP(2)));
}

void ReportPressures(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    Section r(solver, window, lines);
    const SolverState& s = solver.State();
    const bool choked = s.PipeChoked(kPipe) != kFalse;
    const double jp1 = s.JunctionStagnationPressure(1), jp2 = s.JunctionStagnationPressure(2);
    const double jt1 = s.JunctionStagnationTemperature(1);
    const double p02 = s.PipeEndStagnationPressure(kPipe, 2), t02 = s.PipeEndStagnationTemperature(kPipe, 2);
    // The exit's lines and the drops are the pipe's own exit state, the state its Mach number,
    // velocity and flows belong to: where the march met the back pressure that is the back
    // pressure, and where it did not (a search that stopped short, answered "Ignore"), the
    // report shows where it ended rather than the pressure typed.
    r.Pressure("  Delta Pressure Stag. = ", ToSingle(jp1 - p02), OutputUnitLabel::DeltaP);
    r.Pressure("  Delta Pressure Static = ", ToSingle(r.StaticFrom(jp1, 1) - r.StaticFrom(p02, 2)),
               OutputUnitLabel::DeltaP);
    const auto enthalpy = [&](const char* label, double btuPerLbm) {
        r.Result(label, btuPerLbm, OutputUnitLabel::Enthalpy);
    };
    r.Blank();
    r.Pressure("  Pressure Stag. Inlet = ", jp1, OutputUnitLabel::Pressure);
    r.Pressure("  Pressure Static Inlet = ", r.StaticFrom(jp1, 1), OutputUnitLabel::Pressure);
    r.Temperature("  Temperature Stag. Inlet = ", solver.PipeEndStagnationTemperatureOfFluid(kPipe, 1, jp1, jt1));
    r.Temperature("  Temperature Static Inlet = ", r.StaticTemperatureFrom(jt1, 1));
    enthalpy("  Enthalpy Stag. Inlet = ", solver.PipeEndStagnationEnthalpy(kPipe, 1));
    enthalpy("  Enthalpy Static Inlet = ", solver.PipeEndStaticEnthalpy(kPipe, 1));
    r.Blank();
    if (choked) {
        r.Pressure("  Pressure Stag. Exit = ", p02, OutputUnitLabel::Pressure);
        r.Pressure("  Back Pressure Stag. Exit = ", jp2, OutputUnitLabel::Pressure);
        r.Pressure("  Pressure Static Exit = ", r.StaticFrom(p02, 2), OutputUnitLabel::Pressure);
        r.Pressure("  Back Pressure Static Exit = ", r.StaticFrom(jp2, 2), OutputUnitLabel::Pressure);
    } else {
        r.Pressure("  Pressure Stag. Exit = ", p02, OutputUnitLabel::Pressure);
        r.Pressure("  Pressure Static Exit = ", r.StaticFrom(p02, 2), OutputUnitLabel::Pressure);
    }
    r.Temperature("  Temperature Stag. Exit = ", solver.PipeEndStagnationTemperatureOfFluid(kPipe, 2, p02, t02));
    r.Temperature("  Temperature Static Exit = ", r.StaticTemperatureFrom(t02, 2));
    enthalpy("  Enthalpy Stag. Exit = ", solver.PipeEndStagnationEnthalpy(kPipe, 2));
    enthalpy("  Enthalpy Static Exit = ", solver.PipeEndStaticEnthalpy(kPipe, 2));
}

}  // namespace kaw::compressible
