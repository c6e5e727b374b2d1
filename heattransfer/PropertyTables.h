#pragma once
// Built-in property tables of eleven fluids for the heat-transfer calculators: the gases air,
// oxygen, nitrogen, carbon dioxide, carbon monoxide, helium and hydrogen at one standard
// atmosphere, the liquids aniline and light oil, the liquid metals mercury and sodium. A look-up
// interpolates linearly in temperature between the two rows that bracket it; no pressure enters.
//
// Units (the calculators' working units): temperature °F; density lbm/ft³; specific heat
// Btu/lbm·°F; dynamic viscosity lbm/ft·hr (tabulated in lbm/ft·s, multiplied by 3600);
// thermal conductivity Btu/hr·ft·°F; volumetric expansion coefficient 1/°R (tabulated, not
// computed from the temperature). The tables and their source: PropertyTables.cpp.
#include <QString>

#include <optional>
#include <string_view>

namespace kaw::heattransfer {

enum class TableFluid { Air, Oxygen, Nitrogen, CarbonDioxide, CarbonMonoxide, Helium, Hydrogen, Aniline, LightOil, Mercury, Sodium };

// The properties of a fluid at one temperature, in the working units above.
struct FluidProperties {
    double density = 0;        // lbm/ft³
    double specificHeat = 0;   // Btu/lbm·°F
    double viscosity = 0;      // lbm/ft·hr
    double conductivity = 0;   // Btu/hr·ft·°F
    double expansion = 0;      // 1/°R
};

// What the calculators need to know of each table.
struct TableFluidInfo {
    TableFluid fluid;
    std::string_view optionText;  // entry of the calculators' fluid list that selects the table
    std::string_view word;        // the fluid in the out-of-range message
    std::string_view phase;       // "Gas" or "Liquid" (FluidPhaseText)
    double lowestF;               // range, ends excluded (°F): the first and last rows
    double highestF;
};

const TableFluidInfo& TableInfo(TableFluid fluid);
// The table of a fluid-list entry ("Air", "Carbon Dioxide", "Light Oil", ...; exact text), or
// nullopt for fluids without a table (water, steam, the user-input fluids).
std::optional<TableFluid> TableFluidFromOption(const QString& optionText);

// The properties at temperatureF (°F), or nullopt when it lies at or beyond a range end
// (T <= lowest or T >= highest row). Between rows i-1 and i (T(i-1) <= T < T(i); a temperature
// equal to an inner row uses that row and the next) the fraction f = (T - T(i-1)) / (T(i) - T(i-1))
// is rounded to single precision and each property is P(i-1) + (P(i) - P(i-1)) f in double.
std::optional<FluidProperties> LookUpProperties(TableFluid fluid, double temperatureF);

// The out-of-range message: "The user input temperature of " + the temperature (plain decimal,
// up to 15 significant digits, a point, a blank before a non-negative value, a minus sign before a
// negative one) + " deg F is outside the air property table range of 0 < T(F) < 3000.  Properties
// cannot be evaluated.  Suggest user input of properties." (fluid word and range of the table).
inline constexpr char kPropertyRangeTitle[] = "Input Temperature Outside Property Range";
QString PropertyRangeMessage(TableFluid fluid, double temperatureF);

// The property step's look-up: an in-range temperature writes all five outputs; an out-of-range
// one shows PropertyRangeMessage (exclamation icon, OK, kPropertyRangeTitle) through the message
// seam, then sets density to -999 and leaves the other four outputs as they were. The caller ends
// its property step on a density of -999 or less. Arguments: temperature °F in; density lbm/ft³,
// specific heat Btu/lbm·°F, viscosity lbm/ft·hr, conductivity Btu/hr·ft·°F, expansion 1/°R out.
void TableFluidProperties(TableFluid fluid, double temperatureF, double& density, double& specificHeat, double& viscosity,
                          double& conductivity, double& expansion);

// One routine per fluid, the same work on that fluid's table.
void AirProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void OxygenProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void NitrogenProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void CarbonDioxideProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void CarbonMonoxideProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void HeliumProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void HydrogenProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void AnilineProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void LightOilProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void MercuryProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);
void SodiumProperties(double temperatureF, double& density, double& specificHeat, double& viscosity, double& conductivity, double& expansion);

}  // namespace kaw::heattransfer
