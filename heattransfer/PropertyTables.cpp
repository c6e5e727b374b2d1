// The built-in fluid property tables and their look-up.
//
// Source: the tool's built-in tables, carried over unchanged from its earlier releases so that
// results stay comparable, with one correction (aniline's expansion coefficient, below). They
// follow the English-unit property appendices of the heat-transfer textbooks (gases at one
// standard atmosphere, uneven temperature steps); the publication they were taken from is not
// recorded. data/SOURCES.md lists the independent checks they pass: every gas density within 1 %
// of the ideal gas at 14.696 psia (hydrogen, printed to two digits, within 3 %), every gas
// expansion coefficient within 0.5 % of 1/(T + 459.67), and air at 100, 500 and 1000 °F against
// the dry-air formulation of python3-iapws (Lemmon et al. 2000 with the Lemmon-Jacobsen 2004
// transport properties): density and specific heat within 1 %, viscosity within 3 %,
// conductivity within 5 %.
//
// Aniline's expansion coefficient was tabulated as 0.49 and 0.492 1/°R, a thousand times too
// large: the table's own densities give (1/rho)(d rho/dT) of 3.9e-4 to 4.9e-4 1/°R over
// 60-300 °F. It is stored as 0.00049 and 0.000492 1/°R.
#include "heattransfer/PropertyTables.h"

#include "platform/MessageBox.h"

#include <array>
#include <cmath>
#include <span>

namespace kaw::heattransfer {
namespace {

// One row: temperature °F, density lbm/ft³, specific heat Btu/lbm·°F, viscosity lbm/ft·s,
// conductivity Btu/hr·ft·°F, expansion coefficient 1/°R.
struct PropertyRow {
    double t, density, specificHeat, viscosity, conductivity, expansion;
};

constexpr PropertyRow kAir[] = {
    {0, 0.086, 0.239, 1.11e-5, 0.0133, 0.00218},
    {32, 0.081, 0.24, 1.17e-5, 0.014, 0.00203},
    {100, 0.071, 0.24, 1.29e-5, 0.0154, 0.00179},
    {200, 0.06, 0.241, 1.44e-5, 0.0174, 0.00152},
    {300, 0.052, 0.243, 1.61e-5, 0.0193, 0.00132},
    {400, 0.046, 0.245, 1.75e-5, 0.0212, 0.00116},
    {500, 0.0412, 0.247, 1.89e-5, 0.0231, 0.00104},
    {600, 0.0373, 0.25, 2e-5, 0.025, 0.000943},
    {700, 0.0341, 0.253, 2.14e-5, 0.0268, 0.000862},
    {800, 0.0314, 0.256, 2.25e-5, 0.0286, 0.000794},
    {900, 0.0291, 0.259, 2.36e-5, 0.0303, 0.000735},
    {1000, 0.0271, 0.262, 2.47e-5, 0.0319, 0.000685},
    {1500, 0.0202, 0.276, 3e-5, 0.04, 0.00051},
    {2000, 0.0161, 0.286, 3.45e-5, 0.0471, 0.000406},
    {2500, 0.0133, 0.292, 3.69e-5, 0.051, 0.000338},
    {3000, 0.0114, 0.297, 3.86e-5, 0.054, 0.000289},
};

constexpr PropertyRow kOxygen[] = {
    {0, 0.0955, 0.2185, 1.215e-5, 0.0131, 0.00218},
    {100, 0.0785, 0.22, 1.42e-5, 0.0159, 0.00179},
    {200, 0.0666, 0.2228, 1.61e-5, 0.0179, 0.00152},
    {400, 0.0511, 0.2305, 1.955e-5, 0.0228, 0.00116},
    {600, 0.0415, 0.239, 2.26e-5, 0.0277, 0.000943},
    {800, 0.0349, 0.2465, 2.53e-5, 0.0324, 0.000794},
    {1000, 0.0301, 0.2528, 2.78e-5, 0.0366, 0.000685},
    {1500, 0.0224, 0.2635, 3.32e-5, 0.0465, 0.00051},
};

constexpr PropertyRow kNitrogen[] = {
    {0, 0.084, 0.2478, 1.055e-5, 0.0132, 0.00218},
    {100, 0.069, 0.2484, 1.222e-5, 0.0154, 0.00179},
    {200, 0.0585, 0.249, 1.38e-5, 0.0174, 0.00152},
    {400, 0.0449, 0.2515, 1.66e-5, 0.0212, 0.00116},
    {600, 0.0364, 0.2564, 1.915e-5, 0.0252, 0.000943},
    {800, 0.0306, 0.2623, 2.145e-5, 0.0291, 0.000794},
    {1000, 0.0264, 0.2689, 2.355e-5, 0.033, 0.000685},
    {1500, 0.0197, 0.2835, 2.8e-5, 0.0423, 0.00051},
};

constexpr PropertyRow kCarbonDioxide[] = {
    {0, 0.132, 0.184, 8.8e-6, 0.0076, 0.00218},
    {100, 0.108, 0.203, 1.05e-5, 0.01, 0.00179},
    {200, 0.092, 0.216, 1.22e-5, 0.0125, 0.00152},
    {500, 0.063, 0.247, 1.67e-5, 0.0198, 0.00104},
    {1000, 0.0414, 0.28, 2.3e-5, 0.0318, 0.000685},
    {1500, 0.0308, 0.298, 2.86e-5, 0.042, 0.00051},
    {2000, 0.0247, 0.309, 3.3e-5, 0.05, 0.000406},
    {3000, 0.0175, 0.322, 3.92e-5, 0.061, 0.000289},
};

constexpr PropertyRow kCarbonMonoxide[] = {
    {0, 0.0835, 0.2482, 1.065e-5, 0.0129, 0.00218},
    {200, 0.0582, 0.2496, 1.39e-5, 0.0169, 0.00152},
    {400, 0.0446, 0.2532, 1.67e-5, 0.0208, 0.00116},
    {600, 0.0362, 0.2592, 1.91e-5, 0.0246, 0.000943},
    {800, 0.0305, 0.2662, 2.134e-5, 0.0285, 0.000794},
    {1000, 0.0263, 0.273, 2.336e-5, 0.0322, 0.000685},
    {1500, 0.0196, 0.2878, 2.783e-5, 0.0414, 0.00051},
};

constexpr PropertyRow kHelium[] = {
    {0, 0.012, 1.24, 1.14e-5, 0.078, 0.00218},
    {200, 0.00835, 1.24, 1.48e-5, 0.097, 0.00152},
    {400, 0.0064, 1.24, 1.78e-5, 0.115, 0.00116},
    {600, 0.0052, 1.24, 2.02e-5, 0.129, 0.000943},
    {800, 0.00436, 1.24, 2.285e-5, 0.138, 0.000794},
};

constexpr PropertyRow kHydrogen[] = {
    {0, 0.006, 3.39, 5.4e-6, 0.094, 0.00218},
    {100, 0.0049, 3.42, 6.2e-6, 0.11, 0.00179},
    {200, 0.0042, 3.44, 6.92e-6, 0.122, 0.00152},
    {500, 0.0028, 3.47, 8.84e-6, 0.16, 0.00104},
    {1000, 0.0019, 3.51, 1.16e-5, 0.208, 0.000685},
    {1500, 0.0014, 3.62, 1.415e-5, 0.26, 0.00051},
    {2000, 0.0011, 3.76, 1.64e-5, 0.307, 0.000406},
    {3000, 0.0008, 4.02, 1.72e-5, 0.38, 0.000289},
};

// Expansion coefficient corrected to 0.00049 and 0.000492 1/°R (see the head of this file).
constexpr PropertyRow kAniline[] = {
    {60, 64, 0.48, 0.00325, 0.1, 0.00049},
    {100, 63, 0.49, 0.0017, 0.1, 0.00049},
    {150, 61.5, 0.505, 0.000965, 0.098, 0.000492},
    {200, 60, 0.515, 0.000611, 0.096, 0.000492},
    {300, 57.5, 0.54, 0.000325, 0.093, 0.000492},
};

constexpr PropertyRow kLightOil[] = {
    {60, 57, 0.43, 0.0582, 0.077, 0.00038},
    {80, 56.8, 0.44, 0.0278, 0.077, 0.00038},
    {100, 56, 0.46, 0.0153, 0.076, 0.00039},
    {150, 54.3, 0.48, 0.0053, 0.075, 0.0004},
    {200, 54, 0.51, 0.0025, 0.074, 0.00042},
    {250, 53, 0.52, 0.00139, 0.074, 0.00044},
    {300, 51.8, 0.54, 0.00083, 0.073, 0.00045},
};

constexpr PropertyRow kMercury[] = {
    {50, 847, 0.033, 0.00107, 4.7, 0.0001},
    {200, 834, 0.033, 0.00084, 6, 0.0001},
    {300, 826, 0.033, 0.00074, 6.7, 0.0001},
    {400, 817, 0.032, 0.00067, 7.2, 0.0001},
    {600, 802, 0.032, 0.00058, 8.1, 0.0001},
};

constexpr PropertyRow kSodium[] = {
    {200, 58, 0.33, 0.00047, 49.8, 0.00015},
    {400, 56.3, 0.32, 0.00029, 46.4, 0.0002},
    {700, 53.7, 0.31, 0.00019, 41.8, 0.0002},
    {1000, 51.2, 0.3, 0.00014, 37.8, 0.0002},
    {1300, 48.6, 0.3, 0.00012, 34.5, 0.0002},
};

struct TableEntry {
    TableFluidInfo info;
    std::span<const PropertyRow> rows;
};

// In the order of TableFluid. The range ends are the first and last rows' temperatures.
const std::array<TableEntry, 11> kTables{{
    {{TableFluid::Air, "Air", "air", "Gas", 0, 3000}, kAir},
    {{TableFluid::Oxygen, "Oxygen", "oxygen", "Gas", 0, 1500}, kOxygen},
    {{TableFluid::Nitrogen, "Nitrogen", "nitrogen", "Gas", 0, 1500}, kNitrogen},
    {{TableFluid::CarbonDioxide, "Carbon Dioxide", "carbon dioxide", "Gas", 0, 3000}, kCarbonDioxide},
    {{TableFluid::CarbonMonoxide, "Carbon Monoxide", "carbon monoxide", "Gas", 0, 1500}, kCarbonMonoxide},
    {{TableFluid::Helium, "Helium", "helium", "Gas", 0, 800}, kHelium},
    {{TableFluid::Hydrogen, "Hydrogen", "hydrogen", "Gas", 0, 3000}, kHydrogen},
    {{TableFluid::Aniline, "Aniline", "aniline", "Liquid", 60, 300}, kAniline},
    {{TableFluid::LightOil, "Light Oil", "light oil", "Liquid", 60, 300}, kLightOil},
    {{TableFluid::Mercury, "Mercury", "mercury", "Liquid", 50, 600}, kMercury},
    {{TableFluid::Sodium, "Sodium", "sodium", "Liquid", 200, 1300}, kSodium},
}};

const TableEntry& Entry(TableFluid fluid) { return kTables[static_cast<size_t>(fluid)]; }

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Plain decimal text with up to 15 significant digits, no trailing zeros, "." and no grouping.
QString PlainDecimal(double x) {
    if (x == 0 || !std::isfinite(x)) return QStringLiteral("0");
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int decimals = std::clamp(14 - exponent, 0, 330);
    QString text = QString::number(x, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text;
}

}  // namespace

const TableFluidInfo& TableInfo(TableFluid fluid) { return Entry(fluid).info; }

std::optional<TableFluid> TableFluidFromOption(const QString& optionText) {
    for (const TableEntry& e : kTables)
        if (optionText == Latin1(e.info.optionText)) return e.info.fluid;
    return std::nullopt;
}

std::optional<FluidProperties> LookUpProperties(TableFluid fluid, double temperatureF) {
    const std::span<const PropertyRow> rows = Entry(fluid).rows;
    if (!(temperatureF > rows.front().t && temperatureF < rows.back().t)) return std::nullopt;
    size_t i = 1;
    while (rows[i].t <= temperatureF) ++i;  // the range test guarantees a row above T
    const PropertyRow& a = rows[i - 1];
    const PropertyRow& b = rows[i];
    const double f = static_cast<float>((temperatureF - a.t) / (b.t - a.t));
    const auto at = [f](double lo, double hi) { return (hi - lo) * f + lo; };
    return FluidProperties{at(a.density, b.density), at(a.specificHeat, b.specificHeat),
                           at(a.viscosity, b.viscosity) * 3600.0, at(a.conductivity, b.conductivity),
                           at(a.expansion, b.expansion)};
}

QString PropertyRangeMessage(TableFluid fluid, double temperatureF) {
    const TableFluidInfo& info = TableInfo(fluid);
    const QString temperature = (temperatureF < 0 ? QString() : QStringLiteral(" ")) + PlainDecimal(temperatureF);
    return QStringLiteral("The user input temperature of ") + temperature +
           QStringLiteral(" deg F is outside the %1 property table range of %2 < T(F) < %3.  Properties cannot be "
                          "evaluated.  Suggest user input of properties.")
               .arg(Latin1(info.word), PlainDecimal(info.lowestF), PlainDecimal(info.highestF));
}

void TableFluidProperties(TableFluid fluid, double temperatureF, double& density, double& specificHeat, double& viscosity,
                          double& conductivity, double& expansion) {
    const std::optional<FluidProperties> p = LookUpProperties(fluid, temperatureF);
    if (!p) {
        platform::ShowMessage(PropertyRangeMessage(fluid, temperatureF), QString::fromLatin1(kPropertyRangeTitle),
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        density = -999;
        return;
    }
    density = p->density;
    specificHeat = p->specificHeat;
    viscosity = p->viscosity;
    conductivity = p->conductivity;
    expansion = p->expansion;
}

#define KAW_TABLE_ROUTINE(Name, Fluid)                                                                         \
    void Name(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, \
              double& expansion) {                                                                             \
        TableFluidProperties(TableFluid::Fluid, temperatureF, density, specificHeat, viscosity, conductivity, expansion); \
    }

KAW_TABLE_ROUTINE(AirProperties, Air)
KAW_TABLE_ROUTINE(OxygenProperties, Oxygen)
KAW_TABLE_ROUTINE(NitrogenProperties, Nitrogen)
KAW_TABLE_ROUTINE(CarbonDioxideProperties, CarbonDioxide)
KAW_TABLE_ROUTINE(CarbonMonoxideProperties, CarbonMonoxide)
KAW_TABLE_ROUTINE(HeliumProperties, Helium)
KAW_TABLE_ROUTINE(HydrogenProperties, Hydrogen)
KAW_TABLE_ROUTINE(AnilineProperties, Aniline)
KAW_TABLE_ROUTINE(LightOilProperties, LightOil)
KAW_TABLE_ROUTINE(MercuryProperties, Mercury)
KAW_TABLE_ROUTINE(SodiumProperties, Sodium)

#undef KAW_TABLE_ROUTINE

}  // namespace kaw::heattransfer
