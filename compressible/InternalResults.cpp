#include "compressible/InternalResults.h"

#include "pipe/ResultsText.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kaw::compressible {

namespace {

constexpr std::array<const char*, kInternalResultsColumns> kHeadings = {
    "Point", "x", "T Static", "T Stag.", "P Static", "P Stag.", "Density", "Mach #", "Velocity",
    "H Static", "H Stag.", "Reynolds #", "Vol. Flow"};
constexpr int kMachColumn = 7;
constexpr int kReynoldsColumn = 11;
const QString kNoUnit = QStringLiteral(" ");

QString WithUnit(const QString& number, const QString& unit) { return number + QLatin1Char(' ') + unit.trimmed(); }

// A finished run whose pipe-1 results can be re-solved: status 0 and the result arrays in place.
bool HasFinishedRun(const CompressibleSolver& solver) {
    const SolverState& s = solver.State();
    return s.SolverStatusCode == kStatusOk && s.PipeBranch.Size() >= 1 && s.PipeMassFlow.Size() >= 1 &&
           s.PipeEndMach.Rows() >= 1 && !solver.Model().ModelPipes.empty();
}

// The unit of each column (LST_Units), as read from the pipe record and the window.
QStringList ColumnUnits(const pipe::CompressiblePipeRecord& pipe, const ICompressibleInputs& window) {
    const QString t = window.ComboText(CompressibleCombo::InletTemperature);
    const QString p = window.ComboText(CompressibleCombo::InletPressure);
    const QString h = window.OutputUnitCaption(OutputUnitLabel::Enthalpy);
    return {kNoUnit,
            pipe.LengthUnits,
            t,
            t,
            p,
            p,
            window.OutputUnitCaption(OutputUnitLabel::Density),
            kNoUnit,
            window.OutputUnitCaption(OutputUnitLabel::Velocity),
            h,
            h,
            kNoUnit,
            window.OutputUnitCaption(OutputUnitLabel::VolFlow)};
}

// The converted values of column c for the points 0..n.
std::vector<float> ColumnValues(int c, const QString& unit, const std::vector<InternalPointResult>& points, int n) {
    std::vector<float> v(static_cast<size_t>(n) + 1);
    const auto scaled = [&](float factor, float InternalPointResult::*field) {
        for (int i = 0; i <= n; ++i) v[i] = points[i].*field * factor;
    };
    const auto temperature = [&](float InternalPointResult::*field) {
        for (int i = 0; i <= n; ++i) v[i] = units::ConvertTemperature(points[i].*field, QStringLiteral("Deg. R"), unit);
    };
    const auto pressure = [&](float InternalPointResult::*field) {
        for (int i = 0; i <= n; ++i) v[i] = units::ConvertPressure(points[i].*field, QStringLiteral("psia"), unit);
    };
    switch (c) {
    case 1: scaled(units::GetLengthFromBaseFactor(unit), &InternalPointResult::X); break;
    case 2: temperature(&InternalPointResult::TStatic); break;
    case 3: temperature(&InternalPointResult::TStag); break;
    case 4: pressure(&InternalPointResult::PStatic); break;
    case 5: pressure(&InternalPointResult::PStag); break;
    case 6: scaled(units::GetDensityFromBaseFactor(unit), &InternalPointResult::Density); break;
    case 7: scaled(1, &InternalPointResult::Mach); break;
    case 8: scaled(units::GetVelocityFromBaseFactor(unit), &InternalPointResult::Velocity); break;
    case 9: scaled(units::GetEnthalpyFromBaseFactor(unit), &InternalPointResult::HStatic); break;
    case 10: scaled(units::GetEnthalpyFromBaseFactor(unit), &InternalPointResult::HStag); break;
    case 11: scaled(1, &InternalPointResult::Reynolds); break;
    case 12: scaled(units::GetVolumetricFlowRateFromBaseFactor(unit), &InternalPointResult::VolumeFlow); break;
    default: break;
    }
    return v;
}

void FillLabels(const CompressibleSolver& solver, const ICompressibleInputs& window, bool finished,
                InternalResultsTable& table) {
    const pipe::CompressiblePipeRecord& pipe = solver.Model().ModelPipes.front();
    // The record holds the starting value of a solved diameter or length: show the solved one.
    const int unknown = SelectedUnknown(window);
    float diameter = pipe.ID, length = pipe.Length;
    if (finished && unknown == 3)
        diameter = static_cast<float>(double(solver.State().PipeHydraulicDiameter(1)) *
                                      units::GetLengthFromBaseFactor(pipe.IDUnits));
    if (finished && unknown == 4)
        length = static_cast<float>(double(solver.State().PipeLengthFeet(1)) *
                                    units::GetLengthFromBaseFactor(pipe.LengthUnits));
    table.pipeDiameter = WithUnit(pipe::GeneralNumberText(diameter), pipe.IDUnits);
    table.pipeLength = WithUnit(pipe::GeneralNumberText(length), pipe.LengthUnits);
    if (finished) {
        // A mass flow typed in the window keeps its unit; a volumetric one is shown as mass flow
        // in the output unit.
        const int option = SelectedOption(window, CompressibleOption::Flow);
        const QString unit = option == 0 || option == 1 ? window.ComboText(CompressibleCombo::FlowUnits)
                                                        : window.OutputUnitCaption(OutputUnitLabel::MassFlow);
        const float q = static_cast<float>(solver.PipeFlowRate(solver.CurrentPipeNumber()) *
                                           double(units::GetMassFlowRateFromBaseFactor(unit)));
        table.pipeFlowrate = WithUnit(shell::FormatNumberForRange(q, q, q), unit);
    }
    const QString t = pipe::GeneralNumberText(pipe.AmbientTemperature) + QLatin1Char(' ') + pipe.AmbientTemperatureUnits;
    const QString value = pipe::GeneralNumberText(pipe.HeatTransferValue) + QLatin1Char(' ') + pipe.HeatTransferUnits;
    table.heatTransferSet = true;
    switch (pipe.HeatTransferModel) {
    case pipe::kAdiabatic: table.pipeHeatTransfer = QStringLiteral("Adiabatic"); break;
    case pipe::kIsothermal: table.pipeHeatTransfer = QStringLiteral("Isothermal - T = ") + t; break;
    case pipe::kGeneralHeatTransfer:
        table.pipeHeatTransfer = QStringLiteral("General Heat Transfer - h Amb. = ") + value +
                                 QStringLiteral(", T Amb. = ") + t;
        break;
    case pipe::kConstantHeatFlux: table.pipeHeatTransfer = QStringLiteral("Constant Q' = ") + value; break;
    default: table.heatTransferSet = false; break;
    }
}

}  // namespace

QString ResultsColumnHeader(int column, const QString& unit) {
    if (column < 1 || column >= kInternalResultsColumns) return {};
    const QString name = QString::fromLatin1(kHeadings[column]);
    if (column == kMachColumn || column == kReynoldsColumn) return name;
    return name + QStringLiteral("\r\n(") + unit.trimmed() + QLatin1Char(')');
}

void AbsValueRange(const std::vector<float>& values, float& largest, float& smallest) {
    largest = 0;
    smallest = 1e30f;
    for (const float v : values) {
        const float a = std::fabs(v);
        if (a > largest) largest = a;
        if (a < smallest && a > 0) smallest = a;
    }
}

int16_t RecordedPointCount(const CompressibleSolver& solver) {
    const size_t n = solver.State().InternalResults.size();
    if (n <= 1) return 0;
    return static_cast<int16_t>(std::min<size_t>(n - 1, 32767));
}

QString BlankThousandsSeparators(const QString& text) {
    QString separator = shell::GLOBAL.ThousandsSeparator;
    if (separator.isEmpty()) separator = QStringLiteral(",");
    QString out = text;
    for (QChar& ch : out) {
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') ||
            QString(ch).compare(separator, Qt::CaseInsensitive) == 0)
            ch = QLatin1Char(' ');
    }
    return out;
}

InternalResultsOutcome FillInternalResultsGrid(CompressibleSolver& solver, const ICompressibleInputs& window,
                                               SolverHost& host, InternalResultsTable& table) {
    table = InternalResultsTable{};
    // Before any run there is no pipe record: the headings alone, without labels.
    const bool hasRecord = !solver.Model().ModelPipes.empty();
    const pipe::CompressiblePipeRecord pipe = hasRecord ? solver.Model().ModelPipes.front() : pipe::CompressiblePipeRecord{};
    const bool finished = hasRecord && HasFinishedRun(solver);
    int n = -1;  // the highest point index to show; -1 none
    if (finished) {
        const int16_t method = solver.Settings().SolverMethod;
        if (method == pipe::kMachNumberMarch || method == pipe::kLengthMarch) {
            const bool solved = solver.RecordInternalResults(window, host);
            // A choked pipe's march ends at Mach 1 short of the back pressure, so its re-solve does
            // not pass; the points it recorded up to the choke are the pipe's internal results.
            const SolverState& state = solver.State();
            const bool choked = state.PipeChoked(std::abs(state.PipeBranch(solver.CurrentPipeNumber()))) != kFalse;
            if ((!solved && !choked) || state.SolverStatusCode != kStatusOk)
                return InternalResultsOutcome::SolveFailed;
            n = method == pipe::kMachNumberMarch ? RecordedPointCount(solver) : solver.SegmentCount(1);
            // Never past the points the march recorded; a choked march stops short of the exit,
            // and the points it never reached (still at absolute zero) are not results.
            n = std::min<int>(n, static_cast<int>(state.InternalResults.size()) - 1);
            while (choked && n > 0 && !(state.InternalResults[static_cast<size_t>(n)].TStag > 0)) --n;
        }
    }
    if (hasRecord) FillLabels(solver, window, finished, table);
    table.units = ColumnUnits(pipe, window);
    const std::vector<InternalPointResult>& points = solver.State().InternalResults;
    const int rows = n + 2;  // the heading row and the points 0..n
    table.cells.assign(static_cast<size_t>(rows), QStringList());
    for (QStringList& row : table.cells) row.reserve(kInternalResultsColumns);
    table.cells[0] << QString::fromLatin1(kHeadings[0]);
    for (int r = 1; r < rows; ++r) table.cells[r] << pipe::GeneralNumberText(float(r));
    for (int c = 1; c < kInternalResultsColumns; ++c) {
        const QString& unit = table.units[c];
        table.cells[0] << ResultsColumnHeader(c, unit);
        if (n < 0) continue;
        const std::vector<float> values = ColumnValues(c, unit, points, n);
        float largest = 0, smallest = 0;
        AbsValueRange(values, largest, smallest);
        for (int r = 1; r < rows; ++r) table.cells[r] << shell::FormatNumberForRange(values[r - 1], largest, smallest);
    }
    return n < 0 ? InternalResultsOutcome::NoPoints : InternalResultsOutcome::Filled;
}

}  // namespace kaw::compressible
