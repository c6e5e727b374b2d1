#pragma once
// Water and steam properties for the compressible solver, through the steam property library
// (steamlib/SteamLoader.h), English units. The library returns an error value (-999.8 or below)
// for a state it cannot evaluate; such a value is never used as a property: these calls throw
// kaw::RunTimeError naming the property and the state instead. A library that is missing or cannot
// be bound throws the loader's RunTimeError, whose message names the library's path.
#include "core/RunTimeError.h"

#include <cstdint>
#include <string>

namespace kaw::compressible {

// Output codes of the library used by the solver.
enum SteamOutput : int16_t {
    kSteamPressure = 1,       // psia
    kSteamTemperature = 2,    // deg R
    kSteamEnthalpy = 3,       // Btu/lbm
    kSteamDensity = 4,        // lbm/ft3
    kSteamQuality = 8,        // vapour fraction 0 to 1 of a saturated state; -1, -2, -3 single phase
    kSteamConductivity = 11,  // Btu/hr-ft-F
    kSteamViscosity = 12,     // lbf-s/ft2
    kSteamCp = 13,            // Btu/lbm-R
    kSteamCv = 14,            // Btu/lbm-R
    kSteamSoundSpeed = 15,    // ft/s
};

// A state of the solver's water that lies on its saturation line (a pressure and enthalpy of the
// two-phase region, or a flow that neither phase carries at its temperature): the water flashes
// to steam in the pipe, or the steam condenses, and the solver models one phase only.
class WaterChangesPhase : public RunTimeError {
public:
    // flashes: the water is the liquid (it flashes to steam) rather than the vapour (it condenses).
    // atInlet: the state is the flow's own static state at the branch's inlet boundary, which only
    // its velocity head moves from the state given there (no heat has reached it yet).
    WaterChangesPhase(double pressure, bool flashes, bool atInlet = false);
    double Pressure() const { return pressure_; }  // psia, where the phase changes
    bool Flashes() const { return flashes_; }
    bool AtInlet() const { return atInlet_; }

private:
    double pressure_;
    bool flashes_;
    bool atInlet_;
};

// A state the library refuses as out of its range of temperature (32 to 1500 F) or of enthalpy at
// its pressure: hot, above it (steam heated past 1500 F), or below it (water cooled to freezing);
// as below its lowest pressure (0.1 psia: a flow that expands past it); or as above its highest
// (15,000 psia: the stagnation state of a static inlet's flow far too fast for it).
class SteamOutOfRange : public RunTimeError {
public:
    enum class Bound { kCold, kHot, kLowPressure, kHighPressure };
    // pressure: psia, of the state refused (0 where none is known).
    SteamOutOfRange(const std::string& text, Bound bound, double pressure = 0)
        : RunTimeError(kInvalidCall, text), bound_(bound), pressure_(pressure) {}
    bool Cold() const { return bound_ == Bound::kCold; }
    bool Hot() const { return bound_ == Bound::kHot; }
    bool LowPressure() const { return bound_ == Bound::kLowPressure; }
    bool HighPressure() const { return bound_ == Bound::kHighPressure; }
    // The state refused is the flow's own state at the branch's inlet boundary (as
    // WaterChangesPhase::AtInlet): only its velocity head took it there.
    bool AtInlet() const { return atInlet_; }
    SteamOutOfRange AtInletBoundary() const {
        SteamOutOfRange at = *this;
        at.atInlet_ = true;
        return at;
    }
    double Pressure() const { return pressure_; }

private:
    Bound bound_;
    double pressure_;
    bool atInlet_ = false;
};

// The refusal of water cooled or expanded to 32 F, the library's lowest temperature, at pressure
// (psia): below it the library has no state of water, liquid or ice. (At and above its lowest
// pressure, 0.1 psia, its vapour condenses above 35 F: only the liquid meets this bound.)
SteamOutOfRange WaterAtLowestTemperature(double pressure);
// The same where only the pressure's fall from the inlet's static pressure to the state refused
// (psi) holds: the search for the inlet pressure of a flow given, whose liquid every trial takes
// to 32 F at the same place along the pipe, the pressure there moving with the trial's inlet.
SteamOutOfRange WaterAtLowestTemperatureBelowInlet(double fall);
// The same where the flow is sought between the inlet and exit pressures given (exit, psia) and
// every flow that would reach the exit reaches 32 F on the way: the place moves with the flow, and
// the search's last trials, at the flow above which the water falls past the exit's pressure
// first, reach 32 F at that pressure itself.
SteamOutOfRange WaterAtLowestTemperatureBeforeExit(double exit);

// The steam library's lowest and highest pressures, psia (0.000689464 and 103.42 MPa).
constexpr double kSteamLowestPressure = 0.1;
constexpr double kSteamHighestPressure = 15000;
// Its lowest and highest temperatures, deg R (32 and 1500 F).
constexpr double kSteamLowestTemperature = 491.67;
constexpr double kSteamHighestTemperature = 1959.67;

// The solver's isentropic exponent of water, k = rho c^2/(gc P), lies near 1.3 for the vapour and
// in the tens and hundreds for the liquid: above this, the liquid.
constexpr double kVapourExponent = 10;

// Water's density at its critical point, lbm/ft3 (322 kg/m3, IAPWS): denser, the library's water
// is a liquid.
constexpr double kWaterCriticalDensity = 20.1;

// The property of water at pressure (psia) and temperature (deg R).
double SteamPropertyAtPressureTemperature(SteamOutput output, double pressure, double temperature);
// The saturation pressure (psia) of water at temperature (deg R); 0 where the library has none
// (above its critical temperature).
double SteamSaturationPressure(double temperature);
// The saturation temperature (deg R) of water at pressure (psia); 0 where the library has none
// (at and above its critical pressure).
double SteamSaturationTemperature(double pressure);
// A property of the saturated vapour (vapour true) or liquid at pressure (psia); 0 where the
// library has none.
double SteamSaturatedProperty(SteamOutput output, double pressure, bool vapour);
// The saturated vapour's enthalpy (Btu/lbm) at pressure (psia); 0 where the library has none.
double SteamSaturatedVapourEnthalpy(double pressure);
// The saturated liquid's enthalpy (Btu/lbm) at pressure (psia); 0 where the library has none.
double SteamSaturatedLiquidEnthalpy(double pressure);
// The lowest temperature (deg R) above water's saturation line at pressure (psia) at which the
// library evaluates the vapour's (P, T) state: just past the band of 1e-4 of the line's temperature
// where it evaluates none; 0 where the library has no line (at and above its critical pressure).
double SteamVapourBandEdge(double pressure);
// The least enthalpy (Btu/lbm) of the vapour at pressure (psia) that the library evaluates, its
// state at the band's vapour edge: a march's steam condenses there, some 0.1 Btu/lbm above the
// saturated vapour's enthalpy at a few hundred psia. The saturated vapour's where the library has
// no state there; 0 where it has no line.
double SteamVapourEdgeEnthalpy(double pressure);
// The pressure (psia) at which temperature (deg R) is the band's vapour edge, 1e-4 above the line's
// temperature there: the vapour's (P, T) states at that temperature lie below it; 0 where the
// library has no line.
double SteamVapourBandEdgePressure(double temperature);
// The temperature (deg R) of water at pressure (psia) and enthalpy (Btu/lbm); WaterChangesPhase
// where the two lie in the two-phase region (the library answers with the saturation
// temperature, at which it refuses every other property).
double SteamTemperatureFromEnthalpy(double pressure, double enthalpy);

}  // namespace kaw::compressible
