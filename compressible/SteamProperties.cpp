#include "compressible/SteamProperties.h"

#include "compressible/SolverMath.h"
#include "core/RunTimeError.h"
#include "steamlib/SteamLoader.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace kaw::compressible {

namespace {

// Results at or below this are the library's error values.
constexpr double kSteamErrorLimit = -999.8;

const char* OutputName(int16_t code) {
    switch (code) {
    case kSteamTemperature: return "temperature";
    case kSteamEnthalpy: return "enthalpy";
    case kSteamDensity: return "density";
    case kSteamConductivity: return "thermal conductivity";
    case kSteamViscosity: return "viscosity";
    case kSteamCp: return "cp";
    case kSteamCv: return "cv";
    case kSteamSoundSpeed: return "sound speed";
    default: return "property";
    }
}

constexpr const char* kTemperatureUnit = "deg. R";
constexpr const char* kEnthalpyUnit = "Btu/lbm";

// The value, or the library's refusal of the state (pressure psia, and the second property in
// its unit) as the run-time error. The state's text is written only for a refusal: written for
// every call, it took nearly two thirds of the time of a run of water (58 ms of a 2 in x 100 ft
// pipe's flow, on 20 segments, against 22).
double Checked(double value, int16_t output, double pressure, double second, const char* secondUnit) {
    if (value > kSteamErrorLimit) return value;
    const QString state = QStringLiteral("%1 psia and %2 %3")
                              .arg(pressure, 0, 'g', 7)
                              .arg(second, 0, 'g', 7)
                              .arg(QString::fromLatin1(secondUnit));
    const QString text = QStringLiteral("The steam library could not evaluate the %1 of water at %2 (error value %3).")
                             .arg(QString::fromLatin1(OutputName(output)), state)
                             .arg(value, 0, 'g', 6);
    // The library's value of a first input (the pressure) and of a second input out of its range
    // (its status 4 and 5).
    constexpr double kFirstOutOfRange = static_cast<double>(-999.8f) - static_cast<double>(0.01f) * 4;
    constexpr double kSecondOutOfRange = static_cast<double>(-999.8f) - static_cast<double>(0.01f) * 5;
    constexpr double kLowestTemperature = kSteamLowestTemperature, kHighestTemperature = kSteamHighestTemperature;
    constexpr double kMiddleEnthalpy = 900;  // Btu/lbm, between the range's ends at any pressure
    using Bound = SteamOutOfRange::Bound;
    // (A pressure out of range is below 0.1 psia or above 15,000: the refusal at 0.09999982 psia
    // lies within the rounding of the library's own conversion to MPa.)
    if (value == kFirstOutOfRange && pressure < 2 * kSteamLowestPressure) {
        const QString low = QStringLiteral("The pressure in the pipe falls below %1 psia, the lowest of the steam "
                                           "library's range (it could not evaluate the %2 of water at %3).")
                                .arg(kSteamLowestPressure, 0, 'g', 2)
                                .arg(QString::fromLatin1(OutputName(output)), state);
        throw SteamOutOfRange(low.toStdString(), Bound::kLowPressure, pressure);
    }
    // Above the highest (15,000 psia, 103.42 MPa): 60 times the flow of 564 F water through 0.46
    // in from 1406 psia static (Mach 0.8, 2,700 ft/s) has a stagnation pressure of 38,928 psia.
    constexpr double kHighPressures = 7500;  // psia: a first input refused up here is the pressure's top
    if (value == kFirstOutOfRange && pressure > kHighPressures)
        throw SteamOutOfRange(text.toStdString(), Bound::kHighPressure, pressure);
    if (value == kSecondOutOfRange) {
        const bool temperature = secondUnit == kTemperatureUnit;
        if (!temperature || second < kLowestTemperature || second > kHighestTemperature) {
            if (temperature ? second > kHighestTemperature : second > kMiddleEnthalpy)
                throw SteamOutOfRange(text.toStdString(), Bound::kHot, pressure);
            // Below the range: the water's temperature there lies below 32 F. Said as the pipe's
            // (the library's own words, its error value and the property it was asked for, told
            // nobody which bound the water met, and a run ended on them with "input errors in the
            // model").
            throw WaterAtLowestTemperature(pressure);
        }
    }
    throw RunTimeError(RunTimeError::kInvalidCall, text.toStdString());
}

// A positive value in fixed notation to the significant figures given (no exponent: 0.01685, 13.98,
// 1234).
QString Figures(double value, int figures) {
    const int decimals = value > 0 ? std::clamp(figures - 1 - int(std::floor(std::log10(value))), 0, 9) : 0;
    return QString::number(value, 'f', decimals);
}

constexpr const char* kLowestTemperatureText =
    "that is the lowest temperature of the steam library's range, which has no state of colder water.";

SteamOutOfRange LowestTemperatureRefusal(const QString& where, double pressure) {
    const QString text = QStringLiteral("The water in the pipe reaches 32 F (491.67 deg. R) %1: %2")
                             .arg(where, QString::fromLatin1(kLowestTemperatureText));
    return SteamOutOfRange(text.toStdString(), SteamOutOfRange::Bound::kCold, pressure);
}

}  // namespace

SteamOutOfRange WaterAtLowestTemperature(double pressure) {
    return LowestTemperatureRefusal(QStringLiteral("at %1 psia").arg(Figures(pressure, 4)), pressure);
}

SteamOutOfRange WaterAtLowestTemperatureBelowInlet(double fall) {
    return LowestTemperatureRefusal(
        QStringLiteral("where its pressure has fallen %1 psi from the inlet's").arg(Figures(fall, 2)), 0);
}

SteamOutOfRange WaterAtLowestTemperatureBeforeExit(double exit) {
    const QString text = QStringLiteral("At every flow that reaches the exit's %1 psia, the water in the pipe reaches "
                                        "32 F (491.67 deg. R) on the way: %2")
                             .arg(Figures(exit, 4), QString::fromLatin1(kLowestTemperatureText));
    return SteamOutOfRange(text.toStdString(), SteamOutOfRange::Bound::kCold, exit);
}

WaterChangesPhase::WaterChangesPhase(double pressure, bool flashes, bool atInlet)
    : RunTimeError(kInvalidCall,
                   QStringLiteral("%1 in the pipe at %2 psia: the flow there is two-phase, and the solver models water "
                                  "and steam in one phase only")
                       .arg(flashes ? QStringLiteral("The water flashes to steam") : QStringLiteral("The steam condenses"))
                       .arg(pressure, 0, 'f', 1)
                       .toStdString()),
      pressure_(pressure),
      flashes_(flashes),
      atInlet_(atInlet) {}

// The library refuses a (P, T) state within about 0.01 % of its saturation temperature (its density
// within 1e-4, its sound speed a little wider: 3046.99 psia refused 0.116 R above 1157.51 R): a
// refused state within this band is water at its saturation line, the liquid below it about to
// flash, the vapour above it about to condense.
constexpr double kSaturationBand = 5e-4;

// A temperature this little (relative) below the library's lowest, 32 F, is evaluated at 32 F: the
// passes of a state typed at 32 F land a few ten-thousandths of a degree either side of it (water
// from 30 psia static at 32 F through 2 in x 200 ft to 14 psia, the flow unknown, solved on 20
// segments and was refused on 100 and more at "491.67 deg. R"), where the water's properties are
// its properties at 32 F to the digits it has.
constexpr double kLowestTemperatureRounding = 1e-5;

double SteamPropertyAtPressureTemperature(SteamOutput output, double pressure, double temperature) {
    if (temperature < kSteamLowestTemperature && temperature >= kSteamLowestTemperature * (1 - kLowestTemperatureRounding))
        temperature = kSteamLowestTemperature * (1 + 1e-8);
    // The library may exchange the two codes in the caller's variables: set afresh for every call.
    int16_t code1 = 1, code2 = 2;
    const double value = steam::SteamProperty(code1, code2, output, pressure, temperature);
    if (value <= kSteamErrorLimit) {
        int16_t saturation1 = 1, saturation2 = kSteamQuality;  // the saturation temperature at P
        const double tSat = steam::SteamProperty(saturation1, saturation2, kSteamTemperature, pressure, 0);
        if (tSat > 0 && std::fabs(temperature - tSat) <= kSaturationBand * tSat)
            throw WaterChangesPhase(pressure, temperature < tSat);
    }
    return Checked(value, output, pressure, temperature, kTemperatureUnit);
}

double SteamSaturationPressure(double temperature) {
    int16_t code1 = 2, code2 = kSteamQuality;  // the temperature and a quality of 0
    const double p = steam::SteamProperty(code1, code2, kSteamPressure, temperature, 0);
    return p > kSteamErrorLimit ? p : 0;
}

double SteamSaturationTemperature(double pressure) {
    int16_t code1 = 1, code2 = kSteamQuality;  // the pressure and a quality of 1
    const double t = steam::SteamProperty(code1, code2, kSteamTemperature, pressure, 1);
    return t > kSteamErrorLimit ? t : 0;
}

double SteamSaturatedProperty(SteamOutput output, double pressure, bool vapour) {
    int16_t code1 = 1, code2 = kSteamQuality;  // the pressure and a quality of 1 or 0
    const double value = steam::SteamProperty(code1, code2, output, pressure, vapour ? 1 : 0);
    return value > kSteamErrorLimit ? value : 0;
}

double SteamSaturatedVapourEnthalpy(double pressure) { return SteamSaturatedProperty(kSteamEnthalpy, pressure, true); }

double SteamSaturatedLiquidEnthalpy(double pressure) { return SteamSaturatedProperty(kSteamEnthalpy, pressure, false); }

namespace {

// The library's property at (P, T), or 0 where it refuses the state.
double RawAtPressureTemperature(SteamOutput output, double pressure, double temperature) {
    int16_t code1 = 1, code2 = 2;
    const double value = steam::SteamProperty(code1, code2, output, pressure, temperature);
    return value > kSteamErrorLimit ? value : 0;
}

// The library evaluates no (P, T) state from 0.9999 to 1.0001 of its saturation temperature at P
// (its phase test's factors, in single precision): the edges of that band on the vapour's side
// and on the liquid's.
constexpr double kBandAbove = static_cast<double>(1.0001f), kBandBelow = static_cast<double>(0.9999f);
// A search's nearest trial lies this far (relative) outside the band's edge: past the rounding of
// the saturation temperature's trip through the library's SI units, which the band's own test
// does not see.
constexpr double kBandEdgeMargin = 1e-10;

// The temperature of one phase at pressure and enthalpy from (P, T) calls, its saturation line at
// tSat: the vapour's above the line, the liquid's below; 0 where the enthalpy's temperature lies
// within the library's band at the line (a state it does not evaluate). Every trial lies on the
// phase's own side of the band: the near end just outside the band's edge, the far end beyond the
// enthalpy away from the line. (A near end inside the band's reach or across the line took the far
// end into the other phase: steam 0.25 F superheated at 100 psia was bracketed by the liquid at
// 240 Btu/lbm, and a secant trial of the bracket fell into the band, or not, with the last digits
// of the library's cp: the same state solved on a first call and condensed on the next.) The
// search is false position (Illinois) to 1e-12 of the temperature; an enthalpy short of the near
// end's lies between it and the band's edge, a step of 1e-10 of the temperature, where the
// near end's cp carries it.
double OnePhaseTemperatureFromEnthalpy(double pressure, double enthalpy, double tSat, bool vapour) {
    const double side = vapour ? 1 : -1;  // the side of the line away from it: +1 hotter
    const double edge = tSat * (vapour ? kBandAbove : kBandBelow);
    const double tNear = edge * (1 + side * kBandEdgeMargin);
    const double hNear = RawAtPressureTemperature(kSteamEnthalpy, pressure, tNear);
    const double cp = RawAtPressureTemperature(kSteamCp, pressure, tNear);
    if (hNear == 0 || !(cp > 0)) return 0;
    if (!((enthalpy - hNear) * side > 0)) {
        const double t = tNear + (enthalpy - hNear) / cp;
        return (t - edge) * side > 0 ? t : 0;
    }
    // Past the enthalpy: twice the step of the near end's cp, widened while short of it.
    double tFar = tNear, hFar = hNear;
    for (int i = 0; i < 20 && (enthalpy - hFar) * side > 0; ++i) {
        tFar += 2 * (enthalpy - hNear) / cp * std::pow(2.0, i);
        hFar = RawAtPressureTemperature(kSteamEnthalpy, pressure, tFar);
        if (hFar == 0) return 0;
    }
    if ((enthalpy - hFar) * side > 0) return 0;
    bool refused = false;
    const double t = math::IllinoisRoot(
        [&](double x) {
            const double h = RawAtPressureTemperature(kSteamEnthalpy, pressure, x);
            refused = refused || h == 0;
            return h - enthalpy;
        },
        tNear, hNear - enthalpy, tFar, hFar - enthalpy, 0, 1e-12);
    return refused ? 0 : t;
}

}  // namespace

double SteamVapourBandEdge(double pressure) {
    const double tSat = SteamSaturationTemperature(pressure);
    return tSat > 0 ? tSat * kBandAbove * (1 + kBandEdgeMargin) : 0;
}

double SteamVapourEdgeEnthalpy(double pressure) {
    const double edge = SteamVapourBandEdge(pressure);
    const double h = edge > 0 ? RawAtPressureTemperature(kSteamEnthalpy, pressure, edge) : 0;
    return h > 0 ? h : SteamSaturatedVapourEnthalpy(pressure);
}

double SteamVapourBandEdgePressure(double temperature) { return SteamSaturationPressure(temperature / kBandAbove); }

double SteamTemperatureFromEnthalpy(double pressure, double enthalpy) {
    int16_t code1 = 1, code2 = 3;
    const double value = steam::SteamProperty(code1, code2, kSteamTemperature, pressure, enthalpy);
    const double t = Checked(value, kSteamTemperature, pressure, enthalpy, kEnthalpyUnit);
    // The same state's quality (from the library's cache): 0 to 1 in the two-phase region.
    code1 = 1;
    code2 = 3;
    const double quality = steam::SteamProperty(code1, code2, kSteamQuality, pressure, enthalpy);
    if (!(quality >= 0 && quality <= 1)) return t;
    // The library calls an enthalpy within 0.1 % of the saturated vapour's or liquid's saturated
    // (quality 1 or 0, at the saturation temperature): up to 1.1 Btu/lbm into the superheated
    // vapour, 2.4 F of superheat at 4.58 psia, and up to 0.54 Btu/lbm into the compressed liquid,
    // 0.42 F below the line at 1000 psia, 0.18 F at 14.7 psia. Past the saturated phase's enthalpy
    // the water is one phase, its temperature from (P, T) calls (steam cooled to 161 F at 4.59
    // psia, 2.5 F superheated, was refused as condensed at its exit; water heated from 540 F by
    // 2.1 Btu/s-ft2 through 1 in x 10 ft to 999.8 psia, 0.37 F below the line there, as flashed).
    // The states the library refuses lie within 1e-4 of its saturation temperature on either side,
    // well inside those windows: past the band the water is found as one phase.
    if (quality == 0 || quality == 1) {
        code1 = 1;
        code2 = kSteamQuality;
        const double saturated = steam::SteamProperty(code1, code2, kSteamEnthalpy, pressure, quality);
        const double tSat = SteamSaturationTemperature(pressure);
        const bool vapour = quality == 1;
        if (saturated > kSteamErrorLimit && tSat > 0 && (vapour ? enthalpy > saturated : enthalpy < saturated)) {
            const double found = OnePhaseTemperatureFromEnthalpy(pressure, enthalpy, tSat, vapour);
            if (found > 0) return found;
        }
    }
    throw WaterChangesPhase(pressure, quality < 0.5);
}

}  // namespace kaw::compressible
