// Every conversion factor against the exact definitions of its units, so that no factor carries a
// typo, and exactly as the single-precision value its table holds. Exact definitions: NIST Special Publication 811 (2008), appendix B: 1 ft = 0.3048 m,
// 1 lb = 0.45359237 kg, standard gravity 9.80665 m/s2, 1 US gal = 231 in3, 1 U.K. gal = 4.54609 L,
// 1 oil barrel = 42 US gal, 1 atm = 101325 Pa, thermochemical calorie 4.184 J, thermochemical Btu
// 1054.3502645 J, International Table Btu 1055.05585262 J, mechanical horsepower 550 ft-lbf/s,
// conventional mm of mercury 133.322387 Pa and inch of mercury 3386.389 Pa, conventional water
// column 1000 kg/m3 x standard gravity.
//
// The electrical and SI energy units count in thermochemical Btu (1 W = 0.0009484516 Btu/s); the
// foot-pound-force units count in International Table Btu (778.169 ft-lbf).
//
// Rows that rest on one of the system's own conventions carry a wider tolerance and the reason.
// They are kept as the system has always used them; a test below checks that each documented
// deviation is real, so a convention cannot hide a typo in another row.
#include "platform/testing/MessageRecorder.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::units;

namespace {
using Routine = float (*)(const QString&);

constexpr double sq(double x) { return x * x; }
constexpr double cube(double x) { return x * x * x; }

constexpr double kM = 1 / 0.3048;                  // ft per metre
constexpr double kIn = 1.0 / 12;                   // ft per inch
constexpr double kMile = 5280;                     // ft per mile
constexpr double kKg = 1 / 0.45359237;             // lbm per kg
constexpr double kG0 = 9.80665;                    // standard gravity, m/s2
constexpr double kLbfN = 0.45359237 * kG0;         // N per lbf
constexpr double kSlug = kG0 / 0.3048;             // lbm per slug
constexpr double kGal = 231.0 / 1728;              // ft3 per US gallon
constexpr double kGalUk = 4.54609e-3 * cube(kM);   // ft3 per U.K. gallon
constexpr double kBarrel = 42 * kGal;              // ft3 per oil barrel
constexpr double kBtuTh = 1054.3502645;            // J per thermochemical Btu
constexpr double kBtuIt = 1055.05585262;           // J per International Table Btu
constexpr double kCalTh = 4.184;                   // J per thermochemical calorie
constexpr double kPsi = kLbfN / sq(0.0254);        // Pa per psi
constexpr double kHp = 550 * 0.3048 * kLbfN;       // W per mechanical horsepower

struct Convention {
    double tolerance;  // relative
    const char* reason;
};
// Seven-digit constants rounded once to single precision.
const Convention kExact{1.0e-6, nullptr};
const Convention kBarrelConvention{4e-5, "the barrel is 5.614426 ft3, 28 ppm under 42 US gallons"};
const Convention kUkGallonConvention{5e-5, "the U.K. gallon is 0.1605504 ft3 (4.54628 L), 42 ppm over 4.54609 L"};
const Convention kWaterConvention{1e-3, "specific gravity is taken against water of 62.375 lbm/ft3, not 1000 kg/m3"};
const Convention kPoiseConvention{2e-6, "the centipoise is rounded to 0.00067197 lbm/s-ft"};
const Convention kKilojouleConvention{1.2e-5, "the kilojoule is 0.9484607 Btu, 9.6 ppm over the 0.9484516 of the kilowatt"};
const Convention kCalorieConvention{1e-4, "the calorie per second is rounded to 0.003968 Btu/s"};
const Convention kHorsepowerConvention{2e-4, "the horsepower is rounded to 0.7069 Btu/s"};
const Convention kBtuEnergyConvention{1.2e-5, "the Btu of the energy table is 0.0002928722 kW-hr (1054.34 J)"};
const Convention kCalorieEnergyConvention{1.1e-4, "the calorie of the energy table is 4.1836 J"};
const Convention kHorsepowerHourConvention{6e-4, "the horsepower-hour is 0.7453129 kW-hr (745.313 W)"};
const Convention kSurfaceTensionConvention{1e-5, "the surface-tension constants are 4 to 7 ppm high"};
const Convention kNewtonConvention{4e-4, "the newton is taken with g = 9.81 m/s2 (1 lbf = 4.44974 N)"};

struct DefinitionCase {
    Routine toBase;
    const char* unit;
    double exact;  // base units per unit, from the definitions
    const Convention& convention;
    float single;  // the to-base factor as the table holds it, exactly
    Routine fromBase = nullptr;  // the from-base routine, where the quantity has one
    float singleFrom = 0;        // its factor as the table holds it, exactly
};

const DefinitionCase kCases[] = {
    {GetLengthToBaseFactor, "cm", kM/100, kExact, 0.0328084f, GetLengthFromBaseFactor, 30.48f},
    {GetLengthToBaseFactor, "feet", 1.0, kExact, 1.0f, GetLengthFromBaseFactor, 1.0f},
    {GetLengthToBaseFactor, "inches", kIn, kExact, 0.08333333f, GetLengthFromBaseFactor, 12.000001f},
    {GetLengthToBaseFactor, "km", kM*1000, kExact, 3280.84f, GetLengthFromBaseFactor, 0.0003048f},
    {GetLengthToBaseFactor, "meters", kM, kExact, 3.28084f, GetLengthFromBaseFactor, 0.3048f},
    {GetLengthToBaseFactor, "miles", kMile, kExact, 5280.0f, GetLengthFromBaseFactor, 0.00018939393f},
    {GetLengthToBaseFactor, "mm", kM/1000, kExact, 0.00328084f, GetLengthFromBaseFactor, 304.8f},
    {GetAreaToBaseFactor, "cm2", (kM/100)*(kM/100), kExact, 0.0010763911f, GetAreaFromBaseFactor, 929.03033f},
    {GetAreaToBaseFactor, "feet2", (1.0)*(1.0), kExact, 1.0f, GetAreaFromBaseFactor, 1.0f},
    {GetAreaToBaseFactor, "inches2", (kIn)*(kIn), kExact, 0.006944444f, GetAreaFromBaseFactor, 144.00002f},
    {GetAreaToBaseFactor, "meters2", (kM)*(kM), kExact, 10.763911f, GetAreaFromBaseFactor, 0.09290303f},
    {GetAreaToBaseFactor, "mm2", (kM/1000)*(kM/1000), kExact, 1.0763911E-05f, GetAreaFromBaseFactor, 92903.03f},
    {GetVolumeToBaseFactor, "cm3", cube(kM/100), kExact, 3.531467E-05f},
    {GetVolumeToBaseFactor, "feet3", 1.0, kExact, 1.0f},
    {GetVolumeToBaseFactor, "gal", kGal, kExact, 0.1336806f},
    {GetVolumeToBaseFactor, "liter", cube(kM)/1000, kExact, 0.03531467f},
    {GetVolumeToBaseFactor, "meters3", cube(kM), kExact, 35.31467f},
    {GetVolumeToBaseFactor, "ml", cube(kM/100), kExact, 3.531467E-05f},
    {GetVolumeToBaseFactor, "mm3", cube(kM/1000), kExact, 3.531467E-08f},
    {GetVolumeToBaseFactor, "acre-ft", 43560.0, kExact, 43560.0f},
    {GetVolumeToBaseFactor, "barrels", kBarrel, kBarrelConvention, 5.614426f},
    {GetVolumeToBaseFactor, "gal-UK", kGalUk, kUkGallonConvention, 0.1605504f},
    {GetVolumeToBaseFactor, "inches3", cube(kIn), kExact, 0.00057870365f},
    {GetVelocityToBaseFactor, "cm/sec", kM/100/1.0, kExact, 0.0328084f, GetVelocityFromBaseFactor, 30.48f},
    {GetVelocityToBaseFactor, "cm/min", kM/100/60.0, kExact, 0.00054680667f, GetVelocityFromBaseFactor, 1828.7999f},
    {GetVelocityToBaseFactor, "cm/hr", kM/100/3600.0, kExact, 9.113444E-06f, GetVelocityFromBaseFactor, 109728.0f},
    {GetVelocityToBaseFactor, "feet/sec", 1.0/1.0, kExact, 1.0f, GetVelocityFromBaseFactor, 1.0f},
    {GetVelocityToBaseFactor, "feet/min", 1.0/60.0, kExact, 0.016666668f, GetVelocityFromBaseFactor, 60.0f},
    {GetVelocityToBaseFactor, "feet/hr", 1.0/3600.0, kExact, 0.00027777778f, GetVelocityFromBaseFactor, 3600.0f},
    {GetVelocityToBaseFactor, "feet/day", 1.0/86400.0, kExact, 1.1574074E-05f, GetVelocityFromBaseFactor, 86400.0f},
    {GetVelocityToBaseFactor, "km/sec", kM*1000/1.0, kExact, 3280.84f, GetVelocityFromBaseFactor, 0.0003048f},
    {GetVelocityToBaseFactor, "km/min", kM*1000/60.0, kExact, 54.680668f, GetVelocityFromBaseFactor, 0.018288f},
    {GetVelocityToBaseFactor, "km/hr", kM*1000/3600.0, kExact, 0.91134447f, GetVelocityFromBaseFactor, 1.0972799f},
    {GetVelocityToBaseFactor, "km/day", kM*1000/86400.0, kExact, 0.037972685f, GetVelocityFromBaseFactor, 26.334719f},
    {GetVelocityToBaseFactor, "meters/sec", kM/1.0, kExact, 3.28084f, GetVelocityFromBaseFactor, 0.3048f},
    {GetVelocityToBaseFactor, "meters/min", kM/60.0, kExact, 0.054680668f, GetVelocityFromBaseFactor, 18.288f},
    {GetVelocityToBaseFactor, "meters/hr", kM/3600.0, kExact, 0.0009113444f, GetVelocityFromBaseFactor, 1097.2799f},
    {GetVelocityToBaseFactor, "meters/day", kM/86400.0, kExact, 3.7972684E-05f, GetVelocityFromBaseFactor, 26334.719f},
    {GetVelocityToBaseFactor, "inches/sec", kIn/1.0, kExact, 0.08333333f, GetVelocityFromBaseFactor, 12.000001f},
    {GetVelocityToBaseFactor, "inches/min", kIn/60.0, kExact, 0.0013888888f, GetVelocityFromBaseFactor, 720.0f},
    {GetVelocityToBaseFactor, "miles/hr", kMile/3600.0, kExact, 1.4666667f, GetVelocityFromBaseFactor, 0.6818182f},
    {GetVelocityToBaseFactor, "miles/day", kMile/86400.0, kExact, 0.06111111f, GetVelocityFromBaseFactor, 16.363636f},
    {GetVolumetricFlowRateToBaseFactor, "acre-ft/sec", 43560.0/1.0, kExact, 43560.0f, GetVolumetricFlowRateFromBaseFactor, 2.2956841E-05f},
    {GetVolumetricFlowRateToBaseFactor, "acre-ft/min", 43560.0/60.0, kExact, 726.0f, GetVolumetricFlowRateFromBaseFactor, 0.0013774105f},
    {GetVolumetricFlowRateToBaseFactor, "acre-ft/hr", 43560.0/3600.0, kExact, 12.1f, GetVolumetricFlowRateFromBaseFactor, 0.08264463f},
    {GetVolumetricFlowRateToBaseFactor, "acre-ft/day", 43560.0/86400.0, kExact, 0.50416666f, GetVolumetricFlowRateFromBaseFactor, 1.983471f},
    {GetVolumetricFlowRateToBaseFactor, "barrels/sec", kBarrel/1.0, kBarrelConvention, 5.614426f, GetVolumetricFlowRateFromBaseFactor, 0.1781126f},
    {GetVolumetricFlowRateToBaseFactor, "barrels/min", kBarrel/60.0, kBarrelConvention, 0.093573764f, GetVolumetricFlowRateFromBaseFactor, 10.686756f},
    {GetVolumetricFlowRateToBaseFactor, "barrels/hr", kBarrel/3600.0, kBarrelConvention, 0.0015595627f, GetVolumetricFlowRateFromBaseFactor, 641.2053f},
    {GetVolumetricFlowRateToBaseFactor, "barrels/day", kBarrel/86400.0, kBarrelConvention, 6.498178E-05f, GetVolumetricFlowRateFromBaseFactor, 15388.929f},
    {GetVolumetricFlowRateToBaseFactor, "cm3/sec", cube(kM/100)/1.0, kExact, 3.531467E-05f, GetVolumetricFlowRateFromBaseFactor, 28316.844f},
    {GetVolumetricFlowRateToBaseFactor, "cm3/min", cube(kM/100)/60.0, kExact, 5.8857785E-07f, GetVolumetricFlowRateFromBaseFactor, 1699010.6f},
    {GetVolumetricFlowRateToBaseFactor, "cm3/hr", cube(kM/100)/3600.0, kExact, 9.80963E-09f, GetVolumetricFlowRateFromBaseFactor, 101940640.0f},
    {GetVolumetricFlowRateToBaseFactor, "ft3/sec", 1.0/1.0, kExact, 1.0f, GetVolumetricFlowRateFromBaseFactor, 1.0f},
    {GetVolumetricFlowRateToBaseFactor, "ft3/min", 1.0/60.0, kExact, 0.016666668f, GetVolumetricFlowRateFromBaseFactor, 60.0f},
    {GetVolumetricFlowRateToBaseFactor, "ft3/hr", 1.0/3600.0, kExact, 0.00027777778f, GetVolumetricFlowRateFromBaseFactor, 3600.0f},
    {GetVolumetricFlowRateToBaseFactor, "ft3/day", 1.0/86400.0, kExact, 1.1574074E-05f, GetVolumetricFlowRateFromBaseFactor, 86400.0f},
    {GetVolumetricFlowRateToBaseFactor, "gal/sec", kGal/1.0, kExact, 0.1336806f, GetVolumetricFlowRateFromBaseFactor, 7.480517f},
    {GetVolumetricFlowRateToBaseFactor, "gal/min", kGal/60.0, kExact, 0.00222801f, GetVolumetricFlowRateFromBaseFactor, 448.83102f},
    {GetVolumetricFlowRateToBaseFactor, "gal/hr", kGal/3600.0, kExact, 3.71335E-05f, GetVolumetricFlowRateFromBaseFactor, 26929.861f},
    {GetVolumetricFlowRateToBaseFactor, "gal/day", kGal/86400.0, kExact, 1.5472292E-06f, GetVolumetricFlowRateFromBaseFactor, 646316.7f},
    {GetVolumetricFlowRateToBaseFactor, "gal-UK/sec", kGalUk/1.0, kUkGallonConvention, 0.1605504f, GetVolumetricFlowRateFromBaseFactor, 6.228574f},
    {GetVolumetricFlowRateToBaseFactor, "gal-UK/min", kGalUk/60.0, kUkGallonConvention, 0.00267584f, GetVolumetricFlowRateFromBaseFactor, 373.71442f},
    {GetVolumetricFlowRateToBaseFactor, "gal-UK/hr", kGalUk/3600.0, kUkGallonConvention, 4.4597335E-05f, GetVolumetricFlowRateFromBaseFactor, 22422.865f},
    {GetVolumetricFlowRateToBaseFactor, "gal-UK/day", kGalUk/86400.0, kUkGallonConvention, 1.8582223E-06f, GetVolumetricFlowRateFromBaseFactor, 538148.75f},
    {GetVolumetricFlowRateToBaseFactor, "in3/sec", cube(kIn)/1.0, kExact, 0.0005787037f, GetVolumetricFlowRateFromBaseFactor, 1728.0f},
    {GetVolumetricFlowRateToBaseFactor, "in3/min", cube(kIn)/60.0, kExact, 9.645061E-06f, GetVolumetricFlowRateFromBaseFactor, 103680.0f},
    {GetVolumetricFlowRateToBaseFactor, "in3/hr", cube(kIn)/3600.0, kExact, 1.6075103E-07f, GetVolumetricFlowRateFromBaseFactor, 6220800.0f},
    {GetVolumetricFlowRateToBaseFactor, "liter/sec", cube(kM)/1000/1.0, kExact, 0.03531467f, GetVolumetricFlowRateFromBaseFactor, 28.316843f},
    {GetVolumetricFlowRateToBaseFactor, "liter/min", cube(kM)/1000/60.0, kExact, 0.0005885778f, GetVolumetricFlowRateFromBaseFactor, 1699.0106f},
    {GetVolumetricFlowRateToBaseFactor, "liter/hr", cube(kM)/1000/3600.0, kExact, 9.809631E-06f, GetVolumetricFlowRateFromBaseFactor, 101940.64f},
    {GetVolumetricFlowRateToBaseFactor, "m3/sec", cube(kM)/1.0, kExact, 35.31467f, GetVolumetricFlowRateFromBaseFactor, 0.028316844f},
    {GetVolumetricFlowRateToBaseFactor, "m3/min", cube(kM)/60.0, kExact, 0.5885778f, GetVolumetricFlowRateFromBaseFactor, 1.6990106f},
    {GetVolumetricFlowRateToBaseFactor, "m3/hr", cube(kM)/3600.0, kExact, 0.009809631f, GetVolumetricFlowRateFromBaseFactor, 101.940636f},
    {GetVolumetricFlowRateToBaseFactor, "m3/day", cube(kM)/86400.0, kExact, 0.0004087346f, GetVolumetricFlowRateFromBaseFactor, 2446.5754f},
    {GetVolumetricFlowRateToBaseFactor, "mm3/sec", cube(kM/1000)/1.0, kExact, 3.531467E-08f, GetVolumetricFlowRateFromBaseFactor, 28316844.0f},
    {GetVolumetricFlowRateToBaseFactor, "mm3/min", cube(kM/1000)/60.0, kExact, 5.8857785E-10f, GetVolumetricFlowRateFromBaseFactor, 1.6990107E+09f},
    {GetVolumetricFlowRateToBaseFactor, "mm3/hr", cube(kM/1000)/3600.0, kExact, 9.8096305E-12f, GetVolumetricFlowRateFromBaseFactor, 1.0194064E+11f},
    {GetVolumetricFlowRateToBaseFactor, "MGD", 1e6*kGal/86400.0, kExact, 1.5472287f, GetVolumetricFlowRateFromBaseFactor, 0.6463169f},
    {GetMassFlowRateToBaseFactor, "gram/sec", kKg/1000/1.0, kExact, 0.002204623f, GetMassFlowRateFromBaseFactor, 453.5923f},
    {GetMassFlowRateToBaseFactor, "gram/min", kKg/1000/60.0, kExact, 3.6743717E-05f, GetMassFlowRateFromBaseFactor, 27215.537f},
    {GetMassFlowRateToBaseFactor, "kg/sec", kKg/1.0, kExact, 2.204623f, GetMassFlowRateFromBaseFactor, 0.4535923f},
    {GetMassFlowRateToBaseFactor, "kg/min", kKg/60.0, kExact, 0.036743715f, GetMassFlowRateFromBaseFactor, 27.215538f},
    {GetMassFlowRateToBaseFactor, "kg/hr", kKg/3600.0, kExact, 0.0006123953f, GetMassFlowRateFromBaseFactor, 1632.9323f},
    {GetMassFlowRateToBaseFactor, "kg/day", kKg/86400.0, kExact, 2.551647E-05f, GetMassFlowRateFromBaseFactor, 39190.375f},
    {GetMassFlowRateToBaseFactor, "lbm/sec", 1.0/1.0, kExact, 1.0f, GetMassFlowRateFromBaseFactor, 1.0f},
    {GetMassFlowRateToBaseFactor, "lbm/min", 1.0/60.0, kExact, 0.016666668f, GetMassFlowRateFromBaseFactor, 60.0f},
    {GetMassFlowRateToBaseFactor, "lbm/hr", 1.0/3600.0, kExact, 0.00027777778f, GetMassFlowRateFromBaseFactor, 3600.0f},
    {GetMassFlowRateToBaseFactor, "lbm/day", 1.0/86400.0, kExact, 1.1574074E-05f, GetMassFlowRateFromBaseFactor, 86400.0f},
    {GetMassFlowRateToBaseFactor, "m-ton/sec", kKg*1000/1.0, kExact, 2204.623f, GetMassFlowRateFromBaseFactor, 0.00045359228f},
    {GetMassFlowRateToBaseFactor, "m-ton/min", kKg*1000/60.0, kExact, 36.743717f, GetMassFlowRateFromBaseFactor, 0.027215537f},
    {GetMassFlowRateToBaseFactor, "m-ton/hr", kKg*1000/3600.0, kExact, 0.6123953f, GetMassFlowRateFromBaseFactor, 1.6329323f},
    {GetMassFlowRateToBaseFactor, "m-ton/day", kKg*1000/86400.0, kExact, 0.025516469f, GetMassFlowRateFromBaseFactor, 39.190372f},
    {GetMassFlowRateToBaseFactor, "slug/sec", kSlug/1.0, kExact, 32.17404f, GetMassFlowRateFromBaseFactor, 0.03108096f},
    {GetMassFlowRateToBaseFactor, "slug/min", kSlug/60.0, kExact, 0.536234f, GetMassFlowRateFromBaseFactor, 1.8648576f},
    {GetMassFlowRateToBaseFactor, "slug/hr", kSlug/3600.0, kExact, 0.008937233f, GetMassFlowRateFromBaseFactor, 111.89145f},
    {GetMassFlowRateToBaseFactor, "slug/day", kSlug/86400.0, kExact, 0.00037238473f, GetMassFlowRateFromBaseFactor, 2685.3948f},
    {GetMassFlowRateToBaseFactor, "ton/sec", 2000.0/1.0, kExact, 2000.0f, GetMassFlowRateFromBaseFactor, 0.0005f},
    {GetMassFlowRateToBaseFactor, "ton/min", 2000.0/60.0, kExact, 33.333332f, GetMassFlowRateFromBaseFactor, 0.03f},
    {GetMassFlowRateToBaseFactor, "ton/hr", 2000.0/3600.0, kExact, 0.5555556f, GetMassFlowRateFromBaseFactor, 1.8f},
    {GetMassFlowRateToBaseFactor, "ton/day", 2000.0/86400.0, kExact, 0.023148147f, GetMassFlowRateFromBaseFactor, 43.2f},
    {GetDensityToBaseFactor, "gram/cm3", kKg*1000/cube(kM), kExact, 62.427967f, GetDensityFromBaseFactor, 0.016018461f},
    {GetDensityToBaseFactor, "gram/liter", kKg/cube(kM), kExact, 0.062427964f, GetDensityFromBaseFactor, 16.018461f},
    {GetDensityToBaseFactor, "kg/cm3", kKg*1e6/cube(kM), kExact, 62427.965f, GetDensityFromBaseFactor, 1.6018463E-05f},
    {GetDensityToBaseFactor, "kg/liter", kKg*1000/cube(kM), kExact, 62.427967f, GetDensityFromBaseFactor, 0.016018461f},
    {GetDensityToBaseFactor, "kg/m3", kKg/cube(kM), kExact, 0.062427964f, GetDensityFromBaseFactor, 16.018461f},
    {GetDensityToBaseFactor, "lbm/ft3", 1.0, kExact, 1.0f, GetDensityFromBaseFactor, 1.0f},
    {GetDensityToBaseFactor, "lbm/gal", 1/kGal, kExact, 7.480517f, GetDensityFromBaseFactor, 0.1336806f},
    {GetDensityToBaseFactor, "lbm/in3", 1728.0, kExact, 1728.0f, GetDensityFromBaseFactor, 0.0005787037f},
    {GetDensityToBaseFactor, "S.G. water", kKg*1000/cube(kM), kWaterConvention, 62.375f, GetDensityFromBaseFactor, 0.016032064f},
    {GetDensityToBaseFactor, "S.G.", kKg*1000/cube(kM), kWaterConvention, 62.375f, GetDensityFromBaseFactor, 0.016032064f},
    {GetDensityToBaseFactor, "slug/ft3", kSlug, kExact, 32.17404f, GetDensityFromBaseFactor, 0.03108096f},
    {GetSpecificVolumeToBaseFactor, "cm3/gram", cube(kM)/1000/kKg, kExact, 0.016018461f},
    {GetSpecificVolumeToBaseFactor, "cm3/g", cube(kM)/1000/kKg, kExact, 0.016018461f},
    {GetSpecificVolumeToBaseFactor, "liter/gram", cube(kM)/kKg, kExact, 16.018461f},
    {GetSpecificVolumeToBaseFactor, "cm3/kg", cube(kM)/1e6/kKg, kExact, 1.6018463E-05f},
    {GetSpecificVolumeToBaseFactor, "liter/kg", cube(kM)/1000/kKg, kExact, 0.016018461f},
    {GetSpecificVolumeToBaseFactor, "m3/kg", cube(kM)/kKg, kExact, 16.018461f},
    {GetSpecificVolumeToBaseFactor, "ft3/lbm", 1.0, kExact, 1.0f},
    {GetSpecificVolumeToBaseFactor, "gal/lbm", kGal, kExact, 0.1336806f},
    {GetSpecificVolumeToBaseFactor, "in3/lbm", cube(kIn), kExact, 0.0005787037f},
    {GetSpecificVolumeToBaseFactor, "ft3/slug", 1/kSlug, kExact, 0.03108096f},
    {GetViscosityToBaseFactor, "centipoise", 1e-3*kKg/kM, kPoiseConvention, 0.00067197f, GetViscosityFromBaseFactor, 1488.1616f},
    {GetViscosityToBaseFactor, "kg/sec-cm", kKg*100/kM, kExact, 67.19691f, GetViscosityFromBaseFactor, 0.014881637f},
    {GetViscosityToBaseFactor, "kg/sec-m", kKg/kM, kExact, 0.67196906f, GetViscosityFromBaseFactor, 1.4881637f},
    {GetViscosityToBaseFactor, "kg/sec-mm", kKg*1000/kM, kExact, 671.96906f, GetViscosityFromBaseFactor, 0.0014881637f},
    {GetViscosityToBaseFactor, "lbf-hr/ft2", kSlug*3600, kExact, 115826.55f, GetViscosityFromBaseFactor, 8.6335995E-06f},
    {GetViscosityToBaseFactor, "lbf-hr/in2", kSlug*3600*144, kExact, 16679024.0f, GetViscosityFromBaseFactor, 5.9955546E-08f},
    {GetViscosityToBaseFactor, "lbf-s/ft2", kSlug, kExact, 32.17404f, GetViscosityFromBaseFactor, 0.03108096f},
    {GetViscosityToBaseFactor, "lbf-s/in2", kSlug*144, kExact, 4633.062f, GetViscosityFromBaseFactor, 0.00021583997f},
    {GetViscosityToBaseFactor, "lbm/hr-ft", 1/3600.0, kExact, 0.00027777778f, GetViscosityFromBaseFactor, 3600.0f},
    {GetViscosityToBaseFactor, "lbm/hr-in", 12/3600.0, kExact, 0.0033333334f, GetViscosityFromBaseFactor, 300.0f},
    {GetViscosityToBaseFactor, "lbm/s-ft", 1.0, kExact, 1.0f, GetViscosityFromBaseFactor, 1.0f},
    {GetViscosityToBaseFactor, "lbm/s-in", 12.0, kExact, 12.000001f, GetViscosityFromBaseFactor, 0.08333333f},
    {GetViscosityToBaseFactor, "Pa-sec", kKg/kM, kExact, 0.67196906f, GetViscosityFromBaseFactor, 1.4881637f},
    {GetViscosityToBaseFactor, "poise", 0.1*kKg/kM, kPoiseConvention, 0.067197f, GetViscosityFromBaseFactor, 14.881617f},
    {GetKinematicViscosityToBaseFactor, "centistoke", sq(kM/1000), kExact, 1.0763911E-05f},
    {GetKinematicViscosityToBaseFactor, "stoke", sq(kM/100), kExact, 0.0010763911f},
    {GetKinematicViscosityToBaseFactor, "cm2/sec", sq(kM/100)/1.0, kExact, 0.0010763911f},
    {GetKinematicViscosityToBaseFactor, "cm2/min", sq(kM/100)/60.0, kExact, 1.7939852E-05f},
    {GetKinematicViscosityToBaseFactor, "cm2/hr", sq(kM/100)/3600.0, kExact, 2.9899752E-07f},
    {GetKinematicViscosityToBaseFactor, "cm2/day", sq(kM/100)/86400.0, kExact, 1.245823E-08f},
    {GetKinematicViscosityToBaseFactor, "feet2/sec", 1.0/1.0, kExact, 1.0f},
    {GetKinematicViscosityToBaseFactor, "feet2/min", 1.0/60.0, kExact, 0.016666668f},
    {GetKinematicViscosityToBaseFactor, "feet2/hr", 1.0/3600.0, kExact, 0.00027777778f},
    {GetKinematicViscosityToBaseFactor, "feet2/day", 1.0/86400.0, kExact, 1.1574074E-05f},
    {GetKinematicViscosityToBaseFactor, "inches2/sec", sq(kIn)/1.0, kExact, 0.006944444f},
    {GetKinematicViscosityToBaseFactor, "inches2/min", sq(kIn)/60.0, kExact, 0.00011574073f},
    {GetKinematicViscosityToBaseFactor, "inches2/hr", sq(kIn)/3600.0, kExact, 1.9290121E-06f},
    {GetKinematicViscosityToBaseFactor, "meters2/sec", sq(kM)/1.0, kExact, 10.763911f},
    {GetKinematicViscosityToBaseFactor, "meters2/min", sq(kM)/60.0, kExact, 0.17939852f},
    {GetKinematicViscosityToBaseFactor, "meters2/hr", sq(kM)/3600.0, kExact, 0.0029899753f},
    {GetKinematicViscosityToBaseFactor, "meters2/day", sq(kM)/86400.0, kExact, 0.00012458231f},
    {GetKinematicViscosityToBaseFactor, "mm2/sec", sq(kM/1000)/1.0, kExact, 1.0763911E-05f},
    {GetKinematicViscosityToBaseFactor, "mm2/min", sq(kM/1000)/60.0, kExact, 1.7939851E-07f},
    {GetKinematicViscosityToBaseFactor, "mm2/hr", sq(kM/1000)/3600.0, kExact, 2.9899754E-09f},
    {GetMassFluxToBaseFactor, "gram/sec/cm2", kKg/1000/1.0/sq(kM/100), kExact, 2.0481617f},
    {GetMassFluxToBaseFactor, "gram/sec/m2", kKg/1000/1.0/sq(kM), kExact, 0.00020481617f},
    {GetMassFluxToBaseFactor, "gram/sec/mm2", kKg/1000/1.0/sq(kM/1000), kExact, 204.81616f},
    {GetMassFluxToBaseFactor, "gram/min/cm2", kKg/1000/60.0/sq(kM/100), kExact, 0.034136027f},
    {GetMassFluxToBaseFactor, "gram/min/m2", kKg/1000/60.0/sq(kM), kExact, 3.4136028E-06f},
    {GetMassFluxToBaseFactor, "gram/min/mm2", kKg/1000/60.0/sq(kM/1000), kExact, 3.4136028f},
    {GetMassFluxToBaseFactor, "kg/sec/cm2", kKg/1.0/sq(kM/100), kExact, 2048.1616f},
    {GetMassFluxToBaseFactor, "kg/sec/m2", kKg/1.0/sq(kM), kExact, 0.20481616f},
    {GetMassFluxToBaseFactor, "kg/sec/mm2", kKg/1.0/sq(kM/1000), kExact, 204816.17f},
    {GetMassFluxToBaseFactor, "kg/min/cm2", kKg/60.0/sq(kM/100), kExact, 34.13603f},
    {GetMassFluxToBaseFactor, "kg/min/m2", kKg/60.0/sq(kM), kExact, 0.0034136027f},
    {GetMassFluxToBaseFactor, "kg/min/mm2", kKg/60.0/sq(kM/1000), kExact, 3413.6028f},
    {GetMassFluxToBaseFactor, "kg/hr/cm2", kKg/3600.0/sq(kM/100), kExact, 0.5689338f},
    {GetMassFluxToBaseFactor, "kg/hr/m2", kKg/3600.0/sq(kM), kExact, 5.689338E-05f},
    {GetMassFluxToBaseFactor, "kg/hr/mm2", kKg/3600.0/sq(kM/1000), kExact, 56.89338f},
    {GetMassFluxToBaseFactor, "kg/day/cm2", kKg/86400.0/sq(kM/100), kExact, 0.023705576f},
    {GetMassFluxToBaseFactor, "kg/day/m2", kKg/86400.0/sq(kM), kExact, 2.3705575E-06f},
    {GetMassFluxToBaseFactor, "kg/day/mm2", kKg/86400.0/sq(kM/1000), kExact, 2.3705575f},
    {GetMassFluxToBaseFactor, "lbm/sec/ft2", 1.0/1.0/1.0, kExact, 1.0f},
    {GetMassFluxToBaseFactor, "lbm/sec/in2", 1.0/1.0/sq(kIn), kExact, 144.00002f},
    {GetMassFluxToBaseFactor, "lbm/min/ft2", 1.0/60.0/1.0, kExact, 0.016666668f},
    {GetMassFluxToBaseFactor, "lbm/min/in2", 1.0/60.0/sq(kIn), kExact, 2.4f},
    {GetMassFluxToBaseFactor, "lbm/hr/ft2", 1.0/3600.0/1.0, kExact, 0.00027777778f},
    {GetMassFluxToBaseFactor, "lbm/hr/in2", 1.0/3600.0/sq(kIn), kExact, 0.040000003f},
    {GetMassFluxToBaseFactor, "lbm/day/ft2", 1.0/86400.0/1.0, kExact, 1.1574074E-05f},
    {GetMassFluxToBaseFactor, "lbm/day/in2", 1.0/86400.0/sq(kIn), kExact, 0.0016666668f},
    {GetMassFluxToBaseFactor, "m-ton/sec/cm2", kKg*1000/1.0/sq(kM/100), kExact, 2048161.6f},
    {GetMassFluxToBaseFactor, "m-ton/sec/m2", kKg*1000/1.0/sq(kM), kExact, 204.81616f},
    {GetMassFluxToBaseFactor, "m-ton/min/cm2", kKg*1000/60.0/sq(kM/100), kExact, 34136.027f},
    {GetMassFluxToBaseFactor, "m-ton/min/m2", kKg*1000/60.0/sq(kM), kExact, 3.4136028f},
    {GetMassFluxToBaseFactor, "m-ton/hr/cm2", kKg*1000/3600.0/sq(kM/100), kExact, 568.9338f},
    {GetMassFluxToBaseFactor, "m-ton/hr/m2", kKg*1000/3600.0/sq(kM), kExact, 0.05689338f},
    {GetMassFluxToBaseFactor, "m-ton/day/cm2", kKg*1000/86400.0/sq(kM/100), kExact, 23.705574f},
    {GetMassFluxToBaseFactor, "m-ton/day/m2", kKg*1000/86400.0/sq(kM), kExact, 0.0023705575f},
    {GetMassFluxToBaseFactor, "slug/sec/ft2", kSlug/1.0/1.0, kExact, 32.17404f},
    {GetMassFluxToBaseFactor, "slug/sec/in2", kSlug/1.0/sq(kIn), kExact, 4633.062f},
    {GetMassFluxToBaseFactor, "slug/min/ft2", kSlug/60.0/1.0, kExact, 0.536234f},
    {GetMassFluxToBaseFactor, "slug/min/in2", kSlug/60.0/sq(kIn), kExact, 77.217705f},
    {GetMassFluxToBaseFactor, "slug/hr/ft2", kSlug/3600.0/1.0, kExact, 0.008937233f},
    {GetMassFluxToBaseFactor, "slug/hr/in2", kSlug/3600.0/sq(kIn), kExact, 1.2869617f},
    {GetMassFluxToBaseFactor, "slug/day/ft2", kSlug/86400.0/1.0, kExact, 0.00037238473f},
    {GetMassFluxToBaseFactor, "slug/day/in2", kSlug/86400.0/sq(kIn), kExact, 0.053623404f},
    {GetMassFluxToBaseFactor, "ton/sec/ft2", 2000.0/1.0/1.0, kExact, 2000.0f},
    {GetMassFluxToBaseFactor, "ton/min/ft2", 2000.0/60.0/1.0, kExact, 33.333332f},
    {GetMassFluxToBaseFactor, "ton/hr/ft2", 2000.0/3600.0/1.0, kExact, 0.5555556f},
    {GetMassFluxToBaseFactor, "ton/day/ft2", 2000.0/86400.0/1.0, kExact, 0.023148147f},
    {GetPressureGradientToBaseFactor, "kPa/m", 1000/kPsi/(kM), kExact, 0.04420749f},
    {GetPressureGradientToBaseFactor, "kPa/100 m", 1000/kPsi/(100*kM), kExact, 0.0004420749f},
    {GetPressureGradientToBaseFactor, "MPa/m", 1e6/kPsi/(kM), kExact, 44.20749f},
    {GetPressureGradientToBaseFactor, "MPa/100 m", 1e6/kPsi/(100*kM), kExact, 0.4420749f},
    {GetPressureGradientToBaseFactor, "Pascals/m", 1/kPsi/(kM), kExact, 4.420749E-05f},
    {GetPressureGradientToBaseFactor, "Pascals/100 m", 1/kPsi/(100*kM), kExact, 4.420749E-07f},
    {GetPressureGradientToBaseFactor, "psf/ft", 1/144.0/(1.0), kExact, 0.006944444f},
    {GetPressureGradientToBaseFactor, "psf/100 ft", 1/144.0/(100.0), kExact, 6.944444E-05f},
    {GetPressureGradientToBaseFactor, "psf/in", 1/144.0/(kIn), kExact, 0.08333333f},
    {GetPressureGradientToBaseFactor, "psi/ft", 1.0/(1.0), kExact, 1.0f},
    {GetPressureGradientToBaseFactor, "psi/100 ft", 1.0/(100.0), kExact, 0.01f},
    {GetPressureGradientToBaseFactor, "psi/in", 1.0/(kIn), kExact, 12.000001f},
    {GetHeadGradientToBaseFactor, "m/m", 1.0, kExact, 1.0f},
    {GetHeadGradientToBaseFactor, "m/100 m", 0.01, kExact, 0.01f},
    {GetHeadGradientToBaseFactor, "ft/ft", 1.0, kExact, 1.0f},
    {GetHeadGradientToBaseFactor, "ft/100 ft", 0.01, kExact, 0.01f},
    {GetHeadGradientToBaseFactor, "m/km", 0.001, kExact, 0.001f},
    {GetPowerToBaseFactor, "Btu/s", 1.0/1.0, kExact, 1.0f},
    {GetPowerToBaseFactor, "Btu/min", 1.0/60.0, kExact, 0.016666668f},
    {GetPowerToBaseFactor, "Btu/hr", 1.0/3600.0, kExact, 0.00027777778f},
    {GetPowerToBaseFactor, "Btu/day", 1.0/86400.0, kExact, 1.1574074E-05f},
    {GetPowerToBaseFactor, "ft-lbf/s", 0.3048*kLbfN/kBtuIt/1.0, kExact, 0.0012850674f},
    {GetPowerToBaseFactor, "ft-lbf/min", 0.3048*kLbfN/kBtuIt/60.0, kExact, 2.141779E-05f},
    {GetPowerToBaseFactor, "ft-lbf/hr", 0.3048*kLbfN/kBtuIt/3600.0, kExact, 3.5696317E-07f},
    {GetPowerToBaseFactor, "ft-lbf/day", 0.3048*kLbfN/kBtuIt/86400.0, kExact, 1.4873466E-08f},
    {GetPowerToBaseFactor, "kJ/hr", 1000/kBtuTh/3600.0, kKilojouleConvention, 0.00026346132f},
    {GetPowerToBaseFactor, "kJ/day", 1000/kBtuTh/86400.0, kKilojouleConvention, 1.0977555E-05f},
    {GetPowerToBaseFactor, "cal/s", kCalTh/kBtuTh/1.0, kCalorieConvention, 0.003968f},
    {GetPowerToBaseFactor, "cal/min", kCalTh/kBtuTh/60.0, kCalorieConvention, 6.613333E-05f},
    {GetPowerToBaseFactor, "cal/hr", kCalTh/kBtuTh/3600.0, kCalorieConvention, 1.1022222E-06f},
    {GetPowerToBaseFactor, "cal/day", kCalTh/kBtuTh/86400.0, kCalorieConvention, 4.5925926E-08f},
    {GetPowerToBaseFactor, "kcal/s", 1000*kCalTh/kBtuTh/1.0, kCalorieConvention, 3.968f},
    {GetPowerToBaseFactor, "kcal/min", 1000*kCalTh/kBtuTh/60.0, kCalorieConvention, 0.066133335f},
    {GetPowerToBaseFactor, "kcal/hr", 1000*kCalTh/kBtuTh/3600.0, kCalorieConvention, 0.0011022222f},
    {GetPowerToBaseFactor, "kcal/day", 1000*kCalTh/kBtuTh/86400.0, kCalorieConvention, 4.5925924E-05f},
    {GetPowerToBaseFactor, "hp", kHp/kBtuIt, kHorsepowerConvention, 0.7069f},
    {GetPowerToBaseFactor, "kW", 1000/kBtuTh, kExact, 0.9484516f},
    {GetPowerToBaseFactor, "MW", 1e6/kBtuTh, kExact, 948.4517f},
    {GetPowerToBaseFactor, "W", 1/kBtuTh, kExact, 0.0009484516f},
    {GetEnergyToBaseFactor, "Btu", kBtuTh/3.6e6, kBtuEnergyConvention, 0.0002928722f},
    {GetEnergyToBaseFactor, "cal", kCalTh/3.6e6, kCalorieEnergyConvention, 1.1621169E-06f},
    {GetEnergyToBaseFactor, "hp-hr", kHp/1000, kHorsepowerHourConvention, 0.7453129f},
    {GetEnergyToBaseFactor, "kcal", kCalTh/3600, kCalorieEnergyConvention, 0.0011621169f},
    {GetEnergyToBaseFactor, "kJ", 1/3600.0, kExact, 0.00027777778f},
    {GetEnergyToBaseFactor, "kW-hr", 1.0, kExact, 1.0f},
    {GetEnergyToBaseFactor, "MJ", 1000/3600.0, kExact, 0.2777778f},
    {GetEnergyToBaseFactor, "MW-hr", 1000.0, kExact, 1000.0f},
    {GetEnergyToBaseFactor, "W-hr", 0.001, kExact, 0.001f},
    {GetHeatFluxToBaseFactor, "Btu/hr-ft2", 1/3600.0/1.0, kExact, 0.00027777778f},
    {GetHeatFluxToBaseFactor, "Btu/hr-in2", 1/3600.0/sq(kIn), kExact, 0.040000003f},
    {GetHeatFluxToBaseFactor, "Btu/s-ft2", 1.0/1.0, kExact, 1.0f},
    {GetHeatFluxToBaseFactor, "Btu/s-in2", 1.0/sq(kIn), kExact, 144.00002f},
    {GetHeatFluxToBaseFactor, "lbf/s-ft", 0.3048*kLbfN/kBtuIt/1.0, kExact, 0.0012850674f},
    {GetHeatFluxToBaseFactor, "lbf/s-in", 0.3048*kLbfN/kBtuIt/kIn, kExact, 0.01542081f},
    {GetHeatFluxToBaseFactor, "kJ/hr-cm2", 1000.0/3600/kBtuTh/sq(kM/100), kKilojouleConvention, 0.24476355f},
    {GetHeatFluxToBaseFactor, "kJ/hr-m2", 1000.0/3600/kBtuTh/sq(kM), kKilojouleConvention, 2.4476354E-05f},
    {GetHeatFluxToBaseFactor, "kW/cm2", 1000/kBtuTh/sq(kM/100), kExact, 881.1403f},
    {GetHeatFluxToBaseFactor, "kW/m2", 1000/kBtuTh/sq(kM), kExact, 0.08811403f},
    {GetHeatFluxToBaseFactor, "MW/cm2", 1e6/kBtuTh/sq(kM/100), kExact, 881140.4f},
    {GetHeatFluxToBaseFactor, "MW/m2", 1e6/kBtuTh/sq(kM), kExact, 88.114044f},
    {GetHeatFluxToBaseFactor, "W/cm2", 1/kBtuTh/sq(kM/100), kExact, 0.8811403f},
    {GetHeatFluxToBaseFactor, "W/m2", 1/kBtuTh/sq(kM), kExact, 8.811403E-05f},
    {GetConductivityToBaseFactor, "Btu/hr-ft-R", 1.0, kExact, 1.0f, GetConductivityFromBaseFactor, 1.0f},
    {GetConductivityToBaseFactor, "Btu/s-ft-R", 3600.0, kExact, 3600.0f, GetConductivityFromBaseFactor, 0.00027777778f},
    {GetConductivityToBaseFactor, "Btu-in/s-ft2-R", 300.0, kExact, 300.0f, GetConductivityFromBaseFactor, 0.0033333334f},
    {GetConductivityToBaseFactor, "cal/s-cm-K", kCalTh*3600/kBtuTh*100/kM/1.8, kCalorieConvention, 241.88927f, GetConductivityFromBaseFactor, 0.004134123f},
    {GetConductivityToBaseFactor, "lbf/hr-R", 0.3048*kLbfN/kBtuIt, kExact, 0.0012850674f, GetConductivityFromBaseFactor, 778.16925f},
    {GetConductivityToBaseFactor, "lbf/s-R", 3600*0.3048*kLbfN/kBtuIt, kExact, 4.6262426f, GetConductivityFromBaseFactor, 0.21615812f},
    {GetConductivityToBaseFactor, "kW/m-K", 1000*3600/kBtuTh/kM/1.8, kExact, 578.1761f, GetConductivityFromBaseFactor, 0.001729577f},
    {GetConductivityToBaseFactor, "W/m-K", 3600/kBtuTh/kM/1.8, kExact, 0.5781761f, GetConductivityFromBaseFactor, 1.729577f},
    {GetSpecificHeatToBaseFactor, "Btu/lbm-R", 1.0, kExact, 1.0f, GetSpecificHeatFromBaseFactor, 1.0f},
    {GetSpecificHeatToBaseFactor, "cal/g-K", 1.0, kCalorieConvention, 0.999919f, GetSpecificHeatFromBaseFactor, 1.000081f},
    {GetSpecificHeatToBaseFactor, "ft-lbf/lbm-R", 0.3048*kLbfN/kBtuIt, kExact, 0.0012850674f, GetSpecificHeatFromBaseFactor, 778.16925f},
    {GetSpecificHeatToBaseFactor, "kJ/kg-K", 1000/kBtuTh/kKg/1.8, kKilojouleConvention, 0.23900804f, GetSpecificHeatFromBaseFactor, 4.18396f},
    {GetEnthalpyToBaseFactor, "Btu/lbm", 1.0, kExact, 1.0f, GetEnthalpyFromBaseFactor, 1.0f},
    {GetEnthalpyToBaseFactor, "ft-lbf/lbm", 0.3048*kLbfN/kBtuIt, kExact, 0.0012850674f, GetEnthalpyFromBaseFactor, 778.16925f},
    {GetEnthalpyToBaseFactor, "kJ/kg", 1000/kBtuTh/kKg, kKilojouleConvention, 0.43021446f, GetEnthalpyFromBaseFactor, 2.3244221f},
    {GetConvectionCoefficientToBaseFactor, "Btu/hr-ft2-R", 1.0, kExact, 1.0f},
    {GetConvectionCoefficientToBaseFactor, "Btu/s-ft2-R", 3600.0, kExact, 3600.0f},
    {GetConvectionCoefficientToBaseFactor, "kW/m2-K", 1000*3600/kBtuTh/sq(kM)/1.8, kExact, 176.22806f},
    {GetConvectionCoefficientToBaseFactor, "W/m2-K", 3600/kBtuTh/sq(kM)/1.8, kExact, 0.17622806f},
    {GetThermalResistanceToBaseFactor, "hr-R/Btu", 1.0, kExact, 1.0f},
    {GetThermalResistanceToBaseFactor, "s-R/Btu", 1/3600.0, kExact, 0.00027777778f},
    {GetThermalResistanceToBaseFactor, "K/kW", 1.8*kBtuTh/3600/1000, kExact, 0.000527175f},
    {GetThermalResistanceToBaseFactor, "K/W", 1.8*kBtuTh/3600, kExact, 0.527175f},
    {GetTemperatureDifferentialToBaseFactor, "deg. C", 1.8, kExact, 1.8f},
    {GetTemperatureDifferentialToBaseFactor, "deg. F", 1.0, kExact, 1.0f},
    {GetTemperatureDifferentialToBaseFactor, "deg. K", 1.8, kExact, 1.8f},
    {GetTemperatureDifferentialToBaseFactor, "deg. R", 1.0, kExact, 1.0f},
    {GetThermalExpansionToBaseFactor, "mm/mm/deg. C", 1/1.8, kExact, 0.5555556f},
    {GetThermalExpansionToBaseFactor, "mm/mm/deg. K", 1/1.8, kExact, 0.5555556f},
    {GetThermalExpansionToBaseFactor, "in/in/deg. F", 1.0, kExact, 1.0f},
    {GetThermalExpansionToBaseFactor, "in/in/deg. R", 1.0, kExact, 1.0f},
    {GetSurfaceTensionToBaseFactor, "dynes/cm", 1e-3/kLbfN/kM, kSurfaceTensionConvention, 6.852225E-05f},
    {GetSurfaceTensionToBaseFactor, "N/m", 1/kLbfN/kM, kSurfaceTensionConvention, 0.06852211f},
    {GetSurfaceTensionToBaseFactor, "lbf/ft", 1.0, kExact, 1.0f},
    {GetSurfaceTensionToBaseFactor, "lbf/in", 12.0, kSurfaceTensionConvention, 12.000048f},
    {GetForceToBaseFactor, "N", 1/kLbfN, kNewtonConvention, 0.2247322f},
    {GetForceToBaseFactor, "kN", 1000/kLbfN, kNewtonConvention, 224.73221f},
    {GetForceToBaseFactor, "kip", 1000.0, kExact, 1000.0f},
    {GetForceToBaseFactor, "oz", 1/16.0, kExact, 0.0625f},
    {GetForceToBaseFactor, "lbf", 1.0, kExact, 1.0f},
    {GetTorqueToBaseFactor, "kg-m", kG0/kLbfN/0.3048, kExact, 7.2330155f},
    {GetTorqueToBaseFactor, "N-m", 1/kLbfN/0.3048, kNewtonConvention, 0.7373104f},
    {GetTorqueToBaseFactor, "lbf-ft", 1.0, kExact, 1.0f},
    {GetTorqueToBaseFactor, "lbf-in", kIn, kExact, 0.08333333f},
    {GetInertiaToBaseFactor, "kg-m2", kKg*sq(kM), kExact, 23.730366f},
    {GetInertiaToBaseFactor, "lbm-ft2", 1.0, kExact, 1.0f},
    {GetInertiaToBaseFactor, "lbm-in2", sq(kIn), kExact, 0.006944444f},
    {GetMassToBaseFactor, "gram", kKg/1000, kExact, 0.002204623f},
    {GetMassToBaseFactor, "kg", kKg, kExact, 2.204623f},
    {GetMassToBaseFactor, "lbm", 1.0, kExact, 1.0f},
    {GetMassToBaseFactor, "m-ton", kKg*1000, kExact, 2204.623f},
    {GetMassToBaseFactor, "ton", 2000.0, kExact, 2000.0f},
    {GetWeightPerLengthToBaseFactor, "kg/cm", kKg*100/kM, kExact, 67.19691f},
    {GetWeightPerLengthToBaseFactor, "kg/m", kKg/kM, kExact, 0.67196906f},
    {GetWeightPerLengthToBaseFactor, "lbm/ft", 1.0, kExact, 1.0f},
    {GetWeightPerLengthToBaseFactor, "lbm/in", 12.0, kExact, 12.000001f},
    {GetTimeToBaseFactor, "days", 24.0, kExact, 24.0f},
    {GetTimeToBaseFactor, "hours", 1.0, kExact, 1.0f},
    {GetTimeToBaseFactor, "minutes", 1/60.0, kExact, 0.016666668f},
    {GetTimeToBaseFactor, "seconds", 1/3600.0, kExact, 0.00027777778f},
    {GetTimeToBaseFactor, "years", 365*24.0, kExact, 8760.0f},
};

// Pressure: psia per unit of the absolute units (the gauge forms share the factor).
struct PressureCase {
    const char* unit;
    double exactPsia;
    const Convention& convention;
};
const Convention kWaterColumnConvention{3e-5, "the inch and millimetre of water are 27 ppm under the conventional column"};
const Convention kKgfConvention{1e-4, "the kilogram-force per cm2 is 14.2223 psi, 73 ppm under 98066.5 Pa"};
const Convention kAtmConvention{3e-6, "the atmosphere is rounded to 14.69598 psia"};
const Convention kMercuryConvention{2e-6, "the inch of mercury is rounded to 0.4911548 psi"};
const PressureCase kPressureCases[] = {
    {"atm", 101325 / kPsi, kAtmConvention},
    {"bar", 1e5 / kPsi, kExact},
    {"dyn/cm2", 0.1 / kPsi, kExact},
    {"ft. H2O std.", 1000 * kG0 * 0.3048 / kPsi, kExact},
    {"in. H2O std.", 1000 * kG0 * 0.0254 / kPsi, kWaterColumnConvention},
    {"in. Hg", 3386.389 / kPsi, kMercuryConvention},
    {"kg/cm2", kG0 * 1e4 / kPsi, kKgfConvention},
    {"kPa", 1000 / kPsi, kExact},
    {"mm Hg", 133.322387 / kPsi, kExact},
    {"mm H2O std.", 1000 * kG0 * 0.001 / kPsi, kWaterColumnConvention},
    {"MPa", 1e6 / kPsi, kExact},
    {"Pascals", 1 / kPsi, kExact},
    {"psi", 1, kExact},
    {"psid", 1, kExact},
    {"psfa", 1.0 / 144, kExact},
    {"psfd", 1.0 / 144, kExact},
};

void checkRow(const char* unit, double actual, double exact, const Convention& c) {
    const double rel = (actual - exact) / exact;
    EXPECT_LE(std::fabs(rel), c.tolerance) << unit << ": " << actual << " against " << exact
                                            << (c.reason ? std::string(" (") + c.reason + ")" : std::string());
    // A documented convention must be what makes the row deviate: otherwise the row is exact.
    if (c.reason) {
        EXPECT_GT(std::fabs(rel), kExact.tolerance) << unit << " needs no convention";
    }
}
}  // namespace

TEST(UnitDefinitions, EveryFactorAgreesWithTheExactDefinitions) {
    kaw::platform::testing::MessageRecorder recorder;
    for (const DefinitionCase& c : kCases) checkRow(c.unit, c.toBase(QString::fromLatin1(c.unit)), c.exact, c.convention);
    EXPECT_EQ(recorder.count(), 0);
}

// The same rows, each factor exactly as the single-precision value of the published factor tables of
// kaw's units (the shortest decimal that rounds to each float), to base and from base.
TEST(UnitDefinitions, EveryFactorIsItsTableValueExactly) {
    kaw::platform::testing::MessageRecorder recorder;
    for (const DefinitionCase& c : kCases) {
        const QString unit = QString::fromLatin1(c.unit);
        EXPECT_EQ(c.toBase(unit), c.single) << "to-base factor of " << c.unit;
        if (c.fromBase) {
            EXPECT_EQ(c.fromBase(unit), c.singleFrom) << "from-base factor of " << c.unit;
        }
    }
    EXPECT_EQ(recorder.count(), 0) << "a table name was reported unknown: " << recorder.last().text.toStdString();
}

TEST(UnitDefinitions, PressureFactorsAgreeWithTheExactDefinitions) {
    kaw::platform::testing::MessageRecorder recorder;
    for (const PressureCase& c : kPressureCases)
        checkRow(c.unit, ConvertPressure(1.0f, QString::fromLatin1(c.unit), "psia"), c.exactPsia, c.convention);
    EXPECT_EQ(recorder.count(), 0);
}

// Temperatures: the fixed points of water.
TEST(UnitDefinitions, TemperatureFixedPoints) {
    kaw::platform::testing::MessageRecorder recorder;
    EXPECT_NEAR(ConvertTemperature(100.0f, "deg. C", "deg. F"), 212.0f, 1e-4f);
    EXPECT_NEAR(ConvertTemperature(32.0f, "deg. F", "deg. K"), 273.15f, 1e-4f);
    EXPECT_NEAR(ConvertTemperature(0.0f, "deg. F", "deg. R"), 459.67f, 1e-4f);
    EXPECT_NEAR(ConvertTemperature(373.15f, "deg. K", "deg. C"), 100.0f, 1e-4f);
    EXPECT_EQ(recorder.count(), 0);
}
