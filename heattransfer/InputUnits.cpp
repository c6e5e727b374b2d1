#include "heattransfer/InputUnits.h"

#include <array>

namespace kaw::heattransfer {

namespace {
// 1/12 and 1/144 in single precision, as the windows have always computed them.
constexpr double kTwelfth = static_cast<double>(1.0f / 12.0f);
constexpr double kHundredFortyFourth = static_cast<double>(1.0f / 144.0f);

constexpr std::array kTemperature{InputUnit{"F", 1.0}, InputUnit{"C", 1.8, 32.0}, InputUnit{"R", 1.0, -459.67},
                                  InputUnit{"K", 1.8, -459.67}};
constexpr std::array kPressure{InputUnit{"lbf/in^2", 1.0},   InputUnit{"lbf/ft^2", kHundredFortyFourth},
                               InputUnit{"atm", 14.696},      InputUnit{"in-Hg", 0.49116},
                               InputUnit{"in-H2O", 0.036092}, InputUnit{"mm-Hg", 0.019337},
                               InputUnit{"mm-H2O", 0.0014209}, InputUnit{"Pa", 1.45038e-4},
                               InputUnit{"kPa", 0.145038}};
constexpr std::array kLength{InputUnit{"ft", 1.0}, InputUnit{"in", kTwelfth}, InputUnit{"m", 3.2808},
                             InputUnit{"cm", 0.032808}, InputUnit{"mm", 0.0032808}};
constexpr std::array kConductivity{InputUnit{"Btu/hr/ft/F", 1.0}, InputUnit{"W/cm/C", 57.793},
                                   InputUnit{"cal/sec/cm/C", 241.9}, InputUnit{"kcal/hr/m/C", 0.6722},
                                   InputUnit{"Btu-in/hr/ft^2/F", kTwelfth}};
constexpr std::array kViscosity{InputUnit{"lbm/ft/hr", 1.0},     InputUnit{"lbm/ft/sec", 3600.0},
                                InputUnit{"lbf-sec/ft^2", 116000.0}, InputUnit{"centipoise", 2.42},
                                InputUnit{"kgm/m/hr", 0.672},    InputUnit{"kgf-sec/m^2", 23733.0}};
constexpr std::array kSpecificHeat{InputUnit{"Btu/lbm/F", 1.0}, InputUnit{"cal/g/C", 1.0},
                                   InputUnit{"W-sec/kgm/C", 0.0002388}};
constexpr std::array kDensity{InputUnit{"lbm/ft^3", 1.0}, InputUnit{"kg/m^3", 0.06242828676117},
                              InputUnit{"g/cm^3", 62.42828676117}};
constexpr std::array kLatentHeat{InputUnit{"Btu/lbm", 1.0},     InputUnit{"joule/gm", 0.4299},
                                 InputUnit{"cal/gm", 1.7988},     InputUnit{"ft-lbf/lbm", 0.001285},
                                 InputUnit{"kw-hr/gm", 1548000.0}, InputUnit{"hp-hr/lbm", 2545.0},
                                 InputUnit{"ft^2/sec^2", 3.994e-5}};
// Velocities: 1 in = 1/12 ft, 1 m = 3.2808 ft (the length list's factor), 1 cm = 0.032808 ft.
constexpr std::array kExternalVelocity{InputUnit{"ft/sec", 1.0}, InputUnit{"in/sec", kTwelfth},
                                       InputUnit{"m/sec", 3.2808}, InputUnit{"mm/sec", 0.0032808}};
constexpr std::array kInternalVelocity{InputUnit{"feet/sec", 1.0}, InputUnit{"inches/sec", kTwelfth},
                                       InputUnit{"meters/sec", 3.2808}, InputUnit{"cm/sec", 0.032808}};
// 1/K = 1/(1.8 °R).
constexpr std::array kCompressibility{InputUnit{"1/R", 1.0}, InputUnit{"1/K", 1.0 / 1.8}};
}  // namespace

std::span<const InputUnit> TemperatureUnits() { return kTemperature; }
std::span<const InputUnit> PressureUnits() { return kPressure; }
std::span<const InputUnit> LengthUnits() { return kLength; }
std::span<const InputUnit> ConductivityUnits() { return kConductivity; }
std::span<const InputUnit> ViscosityUnits() { return kViscosity; }
std::span<const InputUnit> SpecificHeatUnits() { return kSpecificHeat; }
std::span<const InputUnit> DensityUnits() { return kDensity; }
std::span<const InputUnit> LatentHeatUnits() { return kLatentHeat; }
std::span<const InputUnit> ExternalVelocityUnits() { return kExternalVelocity; }
std::span<const InputUnit> InternalVelocityUnits() { return kInternalVelocity; }
std::span<const InputUnit> CompressibilityUnits() { return kCompressibility; }

const InputUnit* FindInputUnit(std::span<const InputUnit> units, const QString& text) {
    for (const InputUnit& u : units)
        if (text == QLatin1String(u.text)) return &u;
    return nullptr;
}

}  // namespace kaw::heattransfer
