// Enthalpy models of the solver's fluids: the static enthalpy h(T, P) of a pipe's fluid by the
// fluid's enthalpy model, and the temperature from an enthalpy and a pressure.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kaw::compressible {

using namespace math;

namespace {

// The inverse of the reference enthalpy: a pass that moves the temperature by less than
// kReferenceInverseSettled of itself ends the passes; within kReferenceInverseRounding of it, or
// kCpSteps of T - Tref over T, a pass that moves it no less than the pass before has met the
// rounding of the single-precision cp (steps of 1.2e-7 of itself, a hundred of them); out of
// passes, one that moved it by less than kReferenceInverseFirstStop ends them as well.
constexpr double kReferenceInverseSettled = 1e-13;
constexpr double kReferenceInverseRounding = 1e-6;
constexpr double kCpSteps = 100 * 1.2e-7;
constexpr double kReferenceInverseFirstStop = 1e-4;

}  // namespace

double CompressibleSolver::FluidEnthalpy(double temperature, double pressure, float& cp, int pipe) {
    switch (FluidRecord(PipeFluid(pipe)).EnthalpyModel) {
    case kReferenceEnthalpyModel: return ReferenceEnthalpy(temperature, cp, pipe);
    case kGeneralizedEnthalpyModel: return GeneralizedEnthalpy(temperature, pressure, cp, pipe);
    case kTableEnthalpyModel: return TableEnthalpy(temperature, pressure, pipe);
    case kSteamEnthalpyModel: return SteamPropertyAtPressureTemperature(kSteamEnthalpy, pressure, temperature);
    default: return 0;
    }
}

// Ideal-gas enthalpy from a reference state: h = (T - Tref) cp + href, with cp at the mean
// temperature (Tref + T)/2 when the fluid's specific heat is a polynomial.
double CompressibleSolver::ReferenceEnthalpy(double temperature, float cp, int pipe) {
    const int fluid = PipeFluid(pipe);
    const float tRef = s_.FluidReferenceTemperature(fluid);
    if (!(cp > 0)) {
        const PropertyPolynomial& curve = s_.FluidSpecificHeatPoly(fluid);
        cp = curve.Order != 0 ? MixtureSpecificHeat(pipe, (double(tRef) + temperature) / 2, 0) : curve.c[0];
    }
    return (temperature - tRef) * cp + s_.FluidReferenceEnthalpy(fluid);
}

// The reference enthalpy plus the generalized second-virial departure (GasProperties.h).
double CompressibleSolver::GeneralizedEnthalpy(double temperature, double pressure, float cp, int pipe) {
    const int fluid = PipeFluid(pipe);
    return ReferenceEnthalpy(temperature, cp, pipe) +
           GeneralizedEnthalpyDeparture(temperature, pressure, s_.FluidCriticalTemperature(fluid),
                                        s_.FluidCriticalPressure(fluid), s_.FluidGasConstant(fluid),
                                        FluidRecord(fluid).AcentricFactor);
}

// The fluid's enthalpy curves, linear in pressure between the two that bracket P.
double CompressibleSolver::TableEnthalpy(double temperature, double pressure, int pipe) {
    const int fluid = PipeFluid(pipe);
    const EnthalpyTable& table = s_.FluidEnthalpyTable(fluid);
    const float t = ConvertTemperatureFromRankine(ToSingle(temperature), s_.FluidTemperatureUnitCode(fluid));
    const float p = ToSingle(pressure);
    return TableCurveEnthalpy(table, EnthalpyTableCurve(table, p), t, p);
}

double CompressibleSolver::TemperatureFromReferenceEnthalpy(double enthalpy, double pressure, int pipe) {
    const int fluid = PipeFluid(pipe);
    const double hRef = s_.FluidReferenceEnthalpy(fluid);
    const double tRef = s_.FluidReferenceTemperature(fluid);
    const PropertyPolynomial& curve = s_.FluidSpecificHeatPoly(fluid);
    if (curve.Order == 0) return Div(enthalpy - hRef, double(curve.c[0])) + tRef;

    // The first temperature from the mean specific heat between 0 R and the reference state; a
    // reference enthalpy of 0 or less gives no such mean, and the cp at Tref starts instead.
    double cp = Div(hRef, tRef);
    if (!(cp > 0)) cp = MixtureSpecificHeat(pipe, tRef, pressure);
    double t = Div(enthalpy - hRef, cp) + tRef;
    double change = Div((t + 2) - t, t);
    // The passes go on to the map's fixed point, as far as the single-precision cp resolves it: the
    // solutions that call this one hold their own passes to 1e-6, and a temperature left where a
    // pass first moved it by less than 1e-4 was off its fixed point by up to some 3e-5, by an amount
    // that jumped with the enthalpy wherever the count of passes changed. Their passes then swung
    // by some 1e-5 for good (Natural Gas heated through a U-value towards 610 F, 13 in x 8,463 ft,
    // its flow search near the choke on Mach steps of 0.001: "Stagnation Temperature", code 301,
    // 11 times). The cp of a pass is a Single, so that the map is a staircase whose steps move T by
    // some 1.2e-7 of T - Tref: within a hundred of them (and 1e-6 of T) the passes end where they
    // stop contracting, on a step or between the two they alternate on. (A gas cooled towards
    // absolute zero has T - Tref some 500 times T at 1 R, and steps of 6e-5 of T.)
    // The passes contract by a steady ratio, some (T - Tref) cp'/(2 cp) (0.2 for natural gas at
    // 1,000 R), so that once one moves T by less than 1e-4 Aitken's extrapolation of the last three
    // takes it to its fixed point within some 1e-9 of T: the temperature there, on the pass where
    // the passes stopped before (passes on to the rounding took some four more, and runs of shipped
    // air 14 % longer). Where the passes do not contract so (the first pass, or a ratio beyond a
    // half), they go on to the rounding.
    double last = HUGE_VAL, before = t;
    for (int32_t n = 0;; ++n) {
        const double size = std::fabs(change);
        if (size < kReferenceInverseSettled) return t;
        if (!(size < last) && size < kReferenceInverseFirstStop &&
            size < std::max(kReferenceInverseRounding, kCpSteps * std::fabs(t - tRef) / t))
            return t;
        last = size;
        if (n > LocalIterationLimit()) {
            // Passes that settle no further than the first stopping rule of these passes allowed (a
            // relative change below 1e-4) end there.
            if (size < kReferenceInverseFirstStop) return t;
            // Heated past the data its cp curve was fitted to, the curve's mean cp turns and falls
            // to zero (shipped air's, fitted over 360 to 1080 R, at 3,900 R): near and past its
            // largest enthalpy no pass settles. A trial flow too small for the pipe's heating would
            // be one answer, but a pipe heated that hard chokes long before a flow keeps it within
            // its data (air heated by 20 Btu/s-ft2 through 4 in x 200 ft from 40 psia: its trials
            // met 5,400 to 24,700 R, and the run ended "could not converge on a local loop"): the
            // run ends naming the cause, whatever temperature the last pass came to (the same air
            // on Mach steps of 0.01: 1,271 Btu/lbm, the data's top at 1080 R some 140, its last
            // pass at 0.001 R or swinging about 5,300 R; the run ended on the local loop).
            if (PastPropertyData(pipe, t) || EnthalpyPastPropertyData(pipe, enthalpy)) throw HeatedPastPropertyData(pipe);
            Status() = kStatusLocalLoopFailed;
            return t;
        }
        cp = MixtureSpecificHeat(pipe, (tRef + t) / 2, pressure);
        double tNew = std::max(Div(enthalpy - hRef, cp) + tRef, 0.001);
        change = Div(t - tNew, tNew);
        if (n > 0 && std::fabs(change) < kReferenceInverseFirstStop) {
            const double moved = tNew - t, movedBefore = t - before;
            if (std::fabs(moved) < 0.5 * std::fabs(movedBefore)) {
                const double jump = moved * moved / (moved - movedBefore);
                if (tNew - jump > 0) return tNew - jump;
            }
        }
        before = t;
        t = tNew;
    }
}

RunTimeError CompressibleSolver::HeatedPastPropertyData(int pipe) const {
    return PastDataRefusal(pipe, true,
                           QStringLiteral("its specific heat curve holds no temperature for the enthalpy its heat "
                                          "transfer gives"));
}

namespace {

// A temperature of a fluid record's unit (FluidTemperatureUnit) in deg R.
double RankineOf(double value, int16_t unit) {
    switch (unit) {
    case kCelsius: return (value + 273.15) * 1.8;
    case kFahrenheit: return value + 459.67;
    case kKelvin: return value * 1.8;
    default: return value;
    }
}

}  // namespace

bool CompressibleSolver::PropertyDataRange(int fluid, double& lowest, double& highest) const {
    if (s_.FluidIsSteam(fluid) != kFalse) return false;
    const fluids::CompressibleFluidRecord& record = FluidRecord(fluid);
    const int16_t unit = s_.FluidTemperatureUnitCode(fluid);
    if (unit < kCelsius || unit > kRankine || !(record.MaxTemp > record.MinTemp)) return false;
    lowest = RankineOf(record.MinTemp, unit);
    highest = RankineOf(record.MaxTemp, unit);
    return true;
}

RunTimeError CompressibleSolver::PastDataRefusal(int pipe, bool above, const QString& cause) const {
    QString text = QStringLiteral("The gas is %1 the range of its property data: %2")
                       .arg(above ? QLatin1String("heated above") : QLatin1String("cooled below"), cause);
    const int fluid = PipeFluid(pipe);
    double lowest = 0, highest = 0;
    if (PropertyDataRange(fluid, lowest, highest)) {
        const fluids::CompressibleFluidRecord& record = FluidRecord(fluid);
        text += QStringLiteral(", and the data of %1 hold %2 to %3 %4")
                    .arg(record.Name.trimmed())
                    .arg(record.MinTemp, 0, 'g', 7)
                    .arg(record.MaxTemp, 0, 'g', 7)
                    .arg(record.TemperatureUnits);
        if (s_.FluidTemperatureUnitCode(fluid) != kRankine)
            text += QStringLiteral(" (%1 to %2 deg. R)").arg(lowest, 0, 'f', 1).arg(highest, 0, 'f', 1);
    }
    return RunTimeError(RunTimeError::kInvalidCall, text.toStdString());
}

void CompressibleSolver::StartMarchTemperatures(int pipe, double t) {
    if (marchTemperatures_.size() <= static_cast<size_t>(pipe)) marchTemperatures_.resize(static_cast<size_t>(pipe) + 1);
    marchTemperatures_[static_cast<size_t>(pipe)] = MarchTemperatures{t, t};
}

std::optional<RunTimeError> CompressibleSolver::StatesPastPropertyData() {
    for (int pipe = 1; pipe <= s_.SolverPipeCount && pipe < int(marchTemperatures_.size()); ++pipe) {
        const MarchTemperatures& marched = marchTemperatures_[static_cast<size_t>(pipe)];
        double lowest = 0, highest = 0;
        if (!(marched.lowest > 0) || !PropertyDataRange(PipeFluid(pipe), lowest, highest)) continue;
        // A pipe held at either end of the data (an isothermal wall or an inlet typed at it, in
        // another unit than the record's) is within it: the round trips of the units in single
        // precision move it by a few parts in 1e7.
        const bool below = marched.lowest < lowest * (1 - 1e-6);
        if (!below && !(marched.highest > highest * (1 + 1e-6))) continue;
        return PastDataRefusal(pipe, !below,
                               QStringLiteral("its static temperature in the pipe %1 to %2 deg. R")
                                   .arg(below ? QLatin1String("falls") : QLatin1String("rises"))
                                   .arg(below ? marched.lowest : marched.highest, 0, 'f', 1));
    }
    return std::nullopt;
}

bool CompressibleSolver::PastPropertyData(int pipe, double temperature) {
    const int fluid = PipeFluid(pipe);
    const fluids::CompressibleFluidRecord& record = FluidRecord(fluid);
    return record.MaxTemp > record.MinTemp &&
           ConvertTemperatureFromRankine(ToSingle(temperature), s_.FluidTemperatureUnitCode(fluid)) > record.MaxTemp;
}

bool CompressibleSolver::EnthalpyPastPropertyData(int pipe, double enthalpy) {
    const int fluid = PipeFluid(pipe);
    const fluids::CompressibleFluidRecord& record = FluidRecord(fluid);
    if (!(record.MaxTemp > record.MinTemp)) return false;
    // The data's largest temperature in deg R (the record's unit is a linear scale of it).
    const int16_t unit = s_.FluidTemperatureUnitCode(fluid);
    const double at0 = ConvertTemperatureFromRankine(0, unit), at1000 = ConvertTemperatureFromRankine(1000, unit);
    const double top = (record.MaxTemp - at0) * 1000 / (at1000 - at0);
    return top > 0 && enthalpy > ReferenceEnthalpy(top, 0, pipe);
}

bool CompressibleSolver::EnthalpyPastSpecificHeatCurve(int pipe, double enthalpy) {
    const int fluid = PipeFluid(pipe);
    const int16_t model = FluidRecord(fluid).EnthalpyModel;
    if ((model != kReferenceEnthalpyModel && model != kGeneralizedEnthalpyModel) ||
        s_.FluidSpecificHeatPoly(fluid).Order == 0 || !(enthalpy > s_.FluidReferenceEnthalpy(fluid)))
        return false;
    // Steps of 5 R over 20,000 R: the enthalpy is the mean cp's times the temperature's rise, a
    // smooth curve whose largest value the steps find to well within its rounding.
    const double tRef = s_.FluidReferenceTemperature(fluid);
    double largest = -HUGE_VAL;
    for (double t = tRef; t < tRef + 20000; t += 5) largest = std::max(largest, ReferenceEnthalpy(t, 0, pipe));
    return enthalpy > largest;
}

double CompressibleSolver::TemperatureFromGeneralizedEnthalpy(double enthalpy, double pressure, int pipe) {
    const int fluid = PipeFluid(pipe);
    double idealEnthalpy = enthalpy;
    double t = 0;
    int32_t n = 0;
    double error = 0;
    do {
        ++n;
        const double previous = idealEnthalpy;
        t = TemperatureFromReferenceEnthalpy(idealEnthalpy, pressure, pipe);
        idealEnthalpy = enthalpy - GeneralizedEnthalpyDeparture(
                                       t, pressure, s_.FluidCriticalTemperature(fluid), s_.FluidCriticalPressure(fluid),
                                       s_.FluidGasConstant(fluid), FluidRecord(fluid).AcentricFactor);
        error = RelativeChange(idealEnthalpy, previous);
    } while (error >= 1e-6 && n <= LocalIterationLimit());
    if (n > LocalIterationLimit()) Status() = kStatusLocalLoopFailed;
    return t;
}

// A secant step on a fixed increment of 0.01 R between the two curves that bracket P.
double CompressibleSolver::TemperatureFromTableEnthalpy(double startTemperature, double enthalpy, double pressure,
                                                        int pipe) {
    const int fluid = PipeFluid(pipe);
    const EnthalpyTable& table = s_.FluidEnthalpyTable(fluid);
    const int16_t unit = s_.FluidTemperatureUnitCode(fluid);
    const float p = ToSingle(pressure);
    const int g = EnthalpyTableCurve(table, p);
    auto h = [&](double t) {
        return double(TableCurveEnthalpy(table, g, ConvertTemperatureFromRankine(ToSingle(t), unit), p));
    };
    double t = startTemperature;
    int32_t n = 0;
    double error = 0;
    do {
        ++n;
        const double previous = t;
        const double h1 = h(t);
        const double h2 = h(t + 0.01f);
        const double slope = (h2 - h1) / 0.01f;
        t = Div(enthalpy - h1, slope) + t;
        error = RelativeChange(t, previous);
    } while (error >= 1e-6 && n <= LocalIterationLimit());
    if (n > LocalIterationLimit()) Status() = kStatusLocalLoopFailed;
    return t;
}

double CompressibleSolver::TemperatureFromEnthalpy(double enthalpy, double pressure, int pipe) {
    switch (FluidRecord(PipeFluid(pipe)).EnthalpyModel) {
    case kReferenceEnthalpyModel: return TemperatureFromReferenceEnthalpy(enthalpy, pressure, pipe);
    case kGeneralizedEnthalpyModel: return TemperatureFromGeneralizedEnthalpy(enthalpy, pressure, pipe);
    case kTableEnthalpyModel:
        return TemperatureFromTableEnthalpy(TemperatureFromReferenceEnthalpy(enthalpy, pressure, pipe), enthalpy,
                                            pressure, pipe);
    case kSteamEnthalpyModel: return SteamTemperatureFromEnthalpy(pressure, enthalpy);
    default: return 0;
    }
}

}  // namespace kaw::compressible
