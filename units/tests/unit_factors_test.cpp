// Every conversion factor of the unit tables, checked exactly as a single-precision value against
// the published factor tables of kaw's units (the shortest decimal that rounds to each float), and
// the lookup rules every factor routine follows.
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"
#include "units/ConversionFactors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::units;
using kaw::platform::testing::MessageRecorder;

namespace {
using Routine = float (*)(const QString&);

struct FactorCase {
    Routine toBase;
    Routine fromBase;  // nullptr: the quantity has no from-base routine
    const char* unit;
    float expectedTo;
    float expectedFrom;
};

// Unit name, to-base factor, from-base factor, as the factor tables give them.
const FactorCase kFactorCases[] = {
    {GetLengthToBaseFactor, GetLengthFromBaseFactor, "cm", 0.0328084f, 30.48f},
    {GetLengthToBaseFactor, GetLengthFromBaseFactor, "feet", 1.0f, 1.0f},
    {GetLengthToBaseFactor, GetLengthFromBaseFactor, "inches", 0.08333333f, 12.000001f},
    {GetLengthToBaseFactor, GetLengthFromBaseFactor, "km", 3280.84f, 0.0003048f},
    {GetLengthToBaseFactor, GetLengthFromBaseFactor, "meters", 3.28084f, 0.3048f},
    {GetLengthToBaseFactor, GetLengthFromBaseFactor, "miles", 5280.0f, 0.00018939393f},
    {GetLengthToBaseFactor, GetLengthFromBaseFactor, "mm", 0.00328084f, 304.8f},
    {GetAreaToBaseFactor, GetAreaFromBaseFactor, "cm2", 0.0010763911f, 929.03033f},
    {GetAreaToBaseFactor, GetAreaFromBaseFactor, "feet2", 1.0f, 1.0f},
    {GetAreaToBaseFactor, GetAreaFromBaseFactor, "inches2", 0.006944444f, 144.00002f},
    {GetAreaToBaseFactor, GetAreaFromBaseFactor, "meters2", 10.763911f, 0.09290303f},
    {GetAreaToBaseFactor, GetAreaFromBaseFactor, "mm2", 1.0763911E-05f, 92903.03f},
    {GetVolumeToBaseFactor, nullptr, "acre-ft", 43560.0f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "barrels", 5.614426f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "cm3", 3.531467E-05f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "feet3", 1.0f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "gal", 0.1336806f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "gal-UK", 0.1605504f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "inches3", 0.00057870365f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "liter", 0.03531467f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "meters3", 35.31467f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "ml", 3.531467E-05f, 0.0f},
    {GetVolumeToBaseFactor, nullptr, "mm3", 3.531467E-08f, 0.0f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "cm/sec", 0.0328084f, 30.48f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "cm/min", 0.00054680667f, 1828.7999f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "cm/hr", 9.113444E-06f, 109728.0f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "feet/sec", 1.0f, 1.0f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "feet/min", 0.016666668f, 60.0f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "feet/hr", 0.00027777778f, 3600.0f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "feet/day", 1.1574074E-05f, 86400.0f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "km/sec", 3280.84f, 0.0003048f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "km/min", 54.680668f, 0.018288f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "km/hr", 0.91134447f, 1.0972799f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "km/day", 0.037972685f, 26.334719f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "miles/hr", 1.4666667f, 0.6818182f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "miles/day", 0.06111111f, 16.363636f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "meters/sec", 3.28084f, 0.3048f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "meters/min", 0.054680668f, 18.288f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "meters/hr", 0.0009113444f, 1097.2799f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "meters/day", 3.7972684E-05f, 26334.719f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "inches/sec", 0.08333333f, 12.000001f},
    {GetVelocityToBaseFactor, GetVelocityFromBaseFactor, "inches/min", 0.0013888888f, 720.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "acre-ft/sec", 43560.0f, 2.2956841E-05f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "acre-ft/min", 726.0f, 0.0013774105f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "acre-ft/hr", 12.1f, 0.08264463f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "acre-ft/day", 0.50416666f, 1.983471f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "barrels/sec", 5.614426f, 0.1781126f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "barrels/min", 0.093573764f, 10.686756f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "barrels/hr", 0.0015595627f, 641.2053f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "barrels/day", 6.498178E-05f, 15388.929f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "cm3/sec", 3.531467E-05f, 28316.844f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "cm3/min", 5.8857785E-07f, 1699010.6f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "cm3/hr", 9.80963E-09f, 101940640.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "ft3/sec", 1.0f, 1.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "ft3/min", 0.016666668f, 60.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "ft3/hr", 0.00027777778f, 3600.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "ft3/day", 1.1574074E-05f, 86400.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal/sec", 0.1336806f, 7.480517f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal/min", 0.00222801f, 448.83102f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal/hr", 3.71335E-05f, 26929.861f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal/day", 1.5472292E-06f, 646316.7f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal-UK/sec", 0.1605504f, 6.228574f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal-UK/min", 0.00267584f, 373.71442f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal-UK/hr", 4.4597335E-05f, 22422.865f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "gal-UK/day", 1.8582223E-06f, 538148.75f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "in3/sec", 0.0005787037f, 1728.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "in3/min", 9.645061E-06f, 103680.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "in3/hr", 1.6075103E-07f, 6220800.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "liter/sec", 0.03531467f, 28.316843f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "liter/min", 0.0005885778f, 1699.0106f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "liter/hr", 9.809631E-06f, 101940.64f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "m3/sec", 35.31467f, 0.028316844f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "m3/min", 0.5885778f, 1.6990106f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "m3/hr", 0.009809631f, 101.940636f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "m3/day", 0.0004087346f, 2446.5754f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "mm3/sec", 3.531467E-08f, 28316844.0f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "mm3/min", 5.8857785E-10f, 1.6990107E+09f},
    {GetVolumetricFlowRateToBaseFactor, GetVolumetricFlowRateFromBaseFactor, "mm3/hr", 9.8096305E-12f, 1.0194064E+11f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "gram/sec", 0.002204623f, 453.5923f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "gram/min", 3.6743717E-05f, 27215.537f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "kg/sec", 2.204623f, 0.4535923f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "kg/min", 0.036743715f, 27.215538f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "kg/hr", 0.0006123953f, 1632.9323f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "kg/day", 2.551647E-05f, 39190.375f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "lbm/sec", 1.0f, 1.0f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "lbm/min", 0.016666668f, 60.0f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "lbm/hr", 0.00027777778f, 3600.0f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "lbm/day", 1.1574074E-05f, 86400.0f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "m-ton/sec", 2204.623f, 0.00045359228f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "m-ton/min", 36.743717f, 0.027215537f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "m-ton/hr", 0.6123953f, 1.6329323f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "m-ton/day", 0.025516469f, 39.190372f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "slug/sec", 32.17404f, 0.03108096f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "slug/min", 0.536234f, 1.8648576f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "slug/hr", 0.008937233f, 111.89145f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "slug/day", 0.00037238473f, 2685.3948f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "ton/sec", 2000.0f, 0.0005f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "ton/min", 33.333332f, 0.03f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "ton/hr", 0.5555556f, 1.8f},
    {GetMassFlowRateToBaseFactor, GetMassFlowRateFromBaseFactor, "ton/day", 0.023148147f, 43.2f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "gram/cm3", 62.427967f, 0.016018461f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "gram/liter", 0.062427964f, 16.018461f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "kg/cm3", 62427.965f, 1.6018463E-05f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "kg/liter", 62.427967f, 0.016018461f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "kg/m3", 0.062427964f, 16.018461f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "lbm/ft3", 1.0f, 1.0f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "lbm/gal", 7.480517f, 0.1336806f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "lbm/in3", 1728.0f, 0.0005787037f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "S.G. water", 62.375f, 0.016032064f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "S.G.", 62.375f, 0.016032064f},
    {GetDensityToBaseFactor, GetDensityFromBaseFactor, "slug/ft3", 32.17404f, 0.03108096f},
    {GetSpecificVolumeToBaseFactor, nullptr, "cm3/gram", 0.016018461f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "cm3/g", 0.016018461f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "liter/gram", 16.018461f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "cm3/kg", 1.6018463E-05f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "liter/kg", 0.016018461f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "m3/kg", 16.018461f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "ft3/lbm", 1.0f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "gal/lbm", 0.1336806f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "in3/lbm", 0.0005787037f, 0.0f},
    {GetSpecificVolumeToBaseFactor, nullptr, "ft3/slug", 0.03108096f, 0.0f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "centipoise", 0.00067197f, 1488.1616f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "kg/sec-cm", 67.19691f, 0.014881637f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "kg/sec-m", 0.67196906f, 1.4881637f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "kg/sec-mm", 671.96906f, 0.0014881637f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbf-hr/ft2", 115826.55f, 8.6335995E-06f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbf-hr/in2", 16679024.0f, 5.9955546E-08f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbf-s/ft2", 32.17404f, 0.03108096f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbf-s/in2", 4633.062f, 0.00021583997f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbm/hr-ft", 0.00027777778f, 3600.0f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbm/hr-in", 0.0033333334f, 300.0f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbm/s-ft", 1.0f, 1.0f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "lbm/s-in", 12.000001f, 0.08333333f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "Pa-sec", 0.67196906f, 1.4881637f},
    {GetViscosityToBaseFactor, GetViscosityFromBaseFactor, "poise", 0.067197f, 14.881617f},
    {GetKinematicViscosityToBaseFactor, nullptr, "centistoke", 1.0763911E-05f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "cm2/sec", 0.0010763911f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "cm2/min", 1.7939852E-05f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "cm2/hr", 2.9899752E-07f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "cm2/day", 1.245823E-08f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "feet2/sec", 1.0f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "feet2/min", 0.016666668f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "feet2/hr", 0.00027777778f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "feet2/day", 1.1574074E-05f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "inches2/sec", 0.006944444f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "inches2/min", 0.00011574073f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "inches2/hr", 1.9290121E-06f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "meters2/sec", 10.763911f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "meters2/min", 0.17939852f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "meters2/hr", 0.0029899753f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "meters2/day", 0.00012458231f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "mm2/sec", 1.0763911E-05f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "mm2/min", 1.7939851E-07f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "mm2/hr", 2.9899754E-09f, 0.0f},
    {GetKinematicViscosityToBaseFactor, nullptr, "stoke", 0.0010763911f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "gram/sec/cm2", 2.0481617f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "gram/sec/m2", 0.00020481617f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "gram/sec/mm2", 204.81616f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "gram/min/cm2", 0.034136027f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "gram/min/m2", 3.4136028E-06f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "gram/min/mm2", 3.4136028f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/sec/cm2", 2048.1616f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/sec/m2", 0.20481616f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/sec/mm2", 204816.17f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/min/cm2", 34.13603f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/min/m2", 0.0034136027f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/min/mm2", 3413.6028f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/hr/cm2", 0.5689338f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/hr/m2", 5.689338E-05f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/hr/mm2", 56.89338f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/day/cm2", 0.023705576f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/day/m2", 2.3705575E-06f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "kg/day/mm2", 2.3705575f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/sec/ft2", 1.0f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/sec/in2", 144.00002f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/min/ft2", 0.016666668f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/min/in2", 2.4f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/hr/ft2", 0.00027777778f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/hr/in2", 0.040000003f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/day/ft2", 1.1574074E-05f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "lbm/day/in2", 0.0016666668f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/sec/cm2", 2048161.6f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/sec/m2", 204.81616f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/min/cm2", 34136.027f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/min/m2", 3.4136028f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/hr/cm2", 568.9338f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/hr/m2", 0.05689338f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/day/cm2", 23.705574f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "m-ton/day/m2", 0.0023705575f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/sec/ft2", 32.17404f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/sec/in2", 4633.062f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/min/ft2", 0.536234f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/min/in2", 77.217705f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/hr/ft2", 0.008937233f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/hr/in2", 1.2869617f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/day/ft2", 0.00037238473f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "slug/day/in2", 0.053623404f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "ton/sec/ft2", 2000.0f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "ton/min/ft2", 33.333332f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "ton/hr/ft2", 0.5555556f, 0.0f},
    {GetMassFluxToBaseFactor, nullptr, "ton/day/ft2", 0.023148147f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "kPa/m", 0.04420749f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "kPa/100 m", 0.0004420749f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "MPa/m", 44.20749f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "MPa/100 m", 0.4420749f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "Pascals/m", 4.420749E-05f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "Pascals/100 m", 4.420749E-07f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "psf/ft", 0.006944444f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "psf/in", 0.08333333f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "psf/100 ft", 6.944444E-05f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "psi/ft", 1.0f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "psi/in", 12.000001f, 0.0f},
    {GetPressureGradientToBaseFactor, nullptr, "psi/100 ft", 0.01f, 0.0f},
    {GetHeadGradientToBaseFactor, nullptr, "m/m", 1.0f, 0.0f},
    {GetHeadGradientToBaseFactor, nullptr, "m/100 m", 0.01f, 0.0f},
    {GetHeadGradientToBaseFactor, nullptr, "ft/ft", 1.0f, 0.0f},
    {GetHeadGradientToBaseFactor, nullptr, "ft/100 ft", 0.01f, 0.0f},
    {GetHeadGradientToBaseFactor, nullptr, "m/km", 0.001f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "Btu/day", 1.1574074E-05f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "Btu/hr", 0.00027777778f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "Btu/min", 0.016666668f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "Btu/s", 1.0f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "ft-lbf/day", 1.4873466E-08f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "ft-lbf/hr", 3.5696317E-07f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "ft-lbf/min", 2.141779E-05f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "ft-lbf/s", 0.0012850674f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "hp", 0.7069f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "kJ/day", 1.0977555E-05f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "kJ/hr", 0.00026346132f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "kW", 0.9484516f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "MW", 948.4517f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "W", 0.0009484516f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "cal/s", 0.003968f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "cal/min", 6.613333E-05f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "cal/hr", 1.1022222E-06f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "cal/day", 4.5925926E-08f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "kcal/s", 3.968f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "kcal/min", 0.066133335f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "kcal/hr", 0.0011022222f, 0.0f},
    {GetPowerToBaseFactor, nullptr, "kcal/day", 4.5925924E-05f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "Btu", 0.0002928722f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "cal", 1.1621169E-06f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "hp-hr", 0.7453129f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "kcal", 0.0011621169f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "kJ", 0.00027777778f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "kW-hr", 1.0f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "MJ", 0.2777778f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "MW-hr", 1000.0f, 0.0f},
    {GetEnergyToBaseFactor, nullptr, "W-hr", 0.001f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "Btu/hr-ft2", 0.00027777778f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "Btu/hr-in2", 0.040000003f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "Btu/s-ft2", 1.0f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "Btu/s-in2", 144.00002f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "lbf/s-ft", 0.0012850674f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "lbf/s-in", 0.01542081f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "kJ/hr-cm2", 0.24476355f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "kJ/hr-m2", 2.4476354E-05f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "kW/cm2", 881.1403f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "kW/m2", 0.08811403f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "MW/cm2", 881140.4f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "MW/m2", 88.114044f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "W/cm2", 0.8811403f, 0.0f},
    {GetHeatFluxToBaseFactor, nullptr, "W/m2", 8.811403E-05f, 0.0f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "Btu/hr-ft-R", 1.0f, 1.0f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "Btu/s-ft-R", 3600.0f, 0.00027777778f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "Btu-in/s-ft2-R", 300.0f, 0.0033333334f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "cal/s-cm-K", 241.88927f, 0.004134123f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "lbf/hr-R", 0.0012850674f, 778.16925f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "lbf/s-R", 4.6262426f, 0.21615812f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "kW/m-K", 578.1761f, 0.001729577f},
    {GetConductivityToBaseFactor, GetConductivityFromBaseFactor, "W/m-K", 0.5781761f, 1.729577f},
    {GetSpecificHeatToBaseFactor, GetSpecificHeatFromBaseFactor, "Btu/lbm-R", 1.0f, 1.0f},
    {GetSpecificHeatToBaseFactor, GetSpecificHeatFromBaseFactor, "cal/g-K", 0.999919f, 1.000081f},
    {GetSpecificHeatToBaseFactor, GetSpecificHeatFromBaseFactor, "ft-lbf/lbm-R", 0.0012850674f, 778.16925f},
    {GetSpecificHeatToBaseFactor, GetSpecificHeatFromBaseFactor, "kJ/kg-K", 0.23900804f, 4.18396f},
    {GetEnthalpyToBaseFactor, GetEnthalpyFromBaseFactor, "Btu/lbm", 1.0f, 1.0f},
    {GetEnthalpyToBaseFactor, GetEnthalpyFromBaseFactor, "ft-lbf/lbm", 0.0012850674f, 778.16925f},
    {GetEnthalpyToBaseFactor, GetEnthalpyFromBaseFactor, "kJ/kg", 0.43021446f, 2.3244221f},
    {GetConvectionCoefficientToBaseFactor, nullptr, "Btu/hr-ft2-R", 1.0f, 0.0f},
    {GetConvectionCoefficientToBaseFactor, nullptr, "Btu/s-ft2-R", 3600.0f, 0.0f},
    {GetConvectionCoefficientToBaseFactor, nullptr, "kW/m2-K", 176.22806f, 0.0f},
    {GetConvectionCoefficientToBaseFactor, nullptr, "W/m2-K", 0.17622806f, 0.0f},
    {GetThermalResistanceToBaseFactor, nullptr, "hr-R/Btu", 1.0f, 0.0f},
    {GetThermalResistanceToBaseFactor, nullptr, "s-R/Btu", 0.00027777778f, 0.0f},
    {GetThermalResistanceToBaseFactor, nullptr, "K/kW", 0.000527175f, 0.0f},
    {GetThermalResistanceToBaseFactor, nullptr, "K/W", 0.527175f, 0.0f},
    {GetTemperatureDifferentialToBaseFactor, nullptr, "deg. C", 1.8f, 0.0f},
    {GetTemperatureDifferentialToBaseFactor, nullptr, "deg. F", 1.0f, 0.0f},
    {GetTemperatureDifferentialToBaseFactor, nullptr, "deg. K", 1.8f, 0.0f},
    {GetTemperatureDifferentialToBaseFactor, nullptr, "deg. R", 1.0f, 0.0f},
    {GetThermalExpansionToBaseFactor, nullptr, "mm/mm/deg. C", 0.5555556f, 0.0f},
    {GetThermalExpansionToBaseFactor, nullptr, "mm/mm/deg. K", 0.5555556f, 0.0f},
    {GetThermalExpansionToBaseFactor, nullptr, "in/in/deg. F", 1.0f, 0.0f},
    {GetThermalExpansionToBaseFactor, nullptr, "in/in/deg. R", 1.0f, 0.0f},
    {GetSurfaceTensionToBaseFactor, nullptr, "dynes/cm", 6.852225E-05f, 0.0f},
    {GetSurfaceTensionToBaseFactor, nullptr, "N/m", 0.06852211f, 0.0f},
    {GetSurfaceTensionToBaseFactor, nullptr, "lbf/ft", 1.0f, 0.0f},
    {GetSurfaceTensionToBaseFactor, nullptr, "lbf/in", 12.000048f, 0.0f},
    {GetForceToBaseFactor, nullptr, "N", 0.2247322f, 0.0f},
    {GetForceToBaseFactor, nullptr, "kN", 224.73221f, 0.0f},
    {GetForceToBaseFactor, nullptr, "kip", 1000.0f, 0.0f},
    {GetForceToBaseFactor, nullptr, "oz", 0.0625f, 0.0f},
    {GetForceToBaseFactor, nullptr, "lbf", 1.0f, 0.0f},
    {GetTorqueToBaseFactor, nullptr, "kg-m", 7.2330155f, 0.0f},
    {GetTorqueToBaseFactor, nullptr, "N-m", 0.7373104f, 0.0f},
    {GetTorqueToBaseFactor, nullptr, "lbf-ft", 1.0f, 0.0f},
    {GetTorqueToBaseFactor, nullptr, "lbf-in", 0.08333333f, 0.0f},
    {GetInertiaToBaseFactor, nullptr, "kg-m2", 23.730366f, 0.0f},
    {GetInertiaToBaseFactor, nullptr, "lbm-ft2", 1.0f, 0.0f},
    {GetInertiaToBaseFactor, nullptr, "lbm-in2", 0.006944444f, 0.0f},
    {GetMassToBaseFactor, nullptr, "gram", 0.002204623f, 0.0f},
    {GetMassToBaseFactor, nullptr, "kg", 2.204623f, 0.0f},
    {GetMassToBaseFactor, nullptr, "lbm", 1.0f, 0.0f},
    {GetMassToBaseFactor, nullptr, "m-ton", 2204.623f, 0.0f},
    {GetMassToBaseFactor, nullptr, "ton", 2000.0f, 0.0f},
    {GetWeightPerLengthToBaseFactor, nullptr, "kg/cm", 67.19691f, 0.0f},
    {GetWeightPerLengthToBaseFactor, nullptr, "kg/m", 0.67196906f, 0.0f},
    {GetWeightPerLengthToBaseFactor, nullptr, "lbm/ft", 1.0f, 0.0f},
    {GetWeightPerLengthToBaseFactor, nullptr, "lbm/in", 12.000001f, 0.0f},
    {GetTimeToBaseFactor, nullptr, "days", 24.0f, 0.0f},
    {GetTimeToBaseFactor, nullptr, "hours", 1.0f, 0.0f},
    {GetTimeToBaseFactor, nullptr, "minutes", 0.016666668f, 0.0f},
    {GetTimeToBaseFactor, nullptr, "seconds", 0.00027777778f, 0.0f},
    {GetTimeToBaseFactor, nullptr, "years", 8760.0f, 0.0f},
};
}  // namespace

TEST(UnitFactors, EveryTableRowIsExactAsSingle) {
    MessageRecorder recorder;
    for (const FactorCase& c : kFactorCases) {
        const QString unit = QString::fromLatin1(c.unit);
        EXPECT_EQ(c.toBase(unit), c.expectedTo) << "to-base factor of " << c.unit;
        if (c.fromBase) {
            EXPECT_EQ(c.fromBase(unit), c.expectedFrom) << "from-base factor of " << c.unit;
        }
    }
    EXPECT_EQ(recorder.count(), 0) << "a table name was reported unknown: " << recorder.last().text.toStdString();
}

TEST(UnitFactors, NamesAreTrimmedAndCompareIgnoringCase) {
    MessageRecorder recorder;
    EXPECT_EQ(GetLengthToBaseFactor("  FEET  "), 1.0f);
    EXPECT_EQ(GetLengthToBaseFactor(" Meters"), 3.28084f);
    EXPECT_EQ(GetPressureGradientToBaseFactor("PSI/IN "), 12.000001f);
    EXPECT_EQ(recorder.count(), 0);
}

TEST(UnitFactors, SharedAndAliasNames) {
    MessageRecorder recorder;
    EXPECT_EQ(GetVolumeToBaseFactor("ml"), GetVolumeToBaseFactor("cm3"));
    EXPECT_EQ(GetDensityToBaseFactor("S.G."), 62.375f);
    EXPECT_EQ(GetDensityToBaseFactor("S.G. water"), 62.375f);
    EXPECT_EQ(GetKinematicViscosityToBaseFactor("centistoke"), GetKinematicViscosityToBaseFactor("mm2/sec"));
    EXPECT_EQ(GetKinematicViscosityToBaseFactor("stoke"), GetKinematicViscosityToBaseFactor("cm2/sec"));
    EXPECT_EQ(GetSpecificVolumeToBaseFactor("cm3/g"), 0.016018461f);
    // Single-precision factors: a factor and its reverse need not multiply to exactly 1.
    EXPECT_NE(GetDensityToBaseFactor("kg/m3") * GetDensityFromBaseFactor("kg/m3"), 1.0f);
    EXPECT_EQ(GetMonetaryToBaseFactor("U.S. Dollars"), 1.0f);
    EXPECT_EQ(GetPercentFractionalToBaseFactor("Percent"), 0.01f);
    EXPECT_EQ(GetPercentFractionalToBaseFactor("Decimal"), 1.0f);
    EXPECT_EQ(recorder.count(), 0);
}

// One million US gallons per day: 1e6 x 231 in3 / 1728 / 86400 s = 1.54722865 ft3/s, and the reverse
// 0.64631688 (NIST SP 811: 1 gal = 231 in3 exactly), each rounded once to single precision.
TEST(UnitFactors, MillionGallonsPerDayHasItsTrueFactor) {
    MessageRecorder recorder;
    EXPECT_EQ(GetVolumetricFlowRateToBaseFactor("MGD"), static_cast<float>(1.0e6 * 231.0 / 1728.0 / 86400.0));
    EXPECT_EQ(GetVolumetricFlowRateFromBaseFactor("MGD"), static_cast<float>(1728.0 * 86400.0 / 231.0e6));
    EXPECT_NEAR(GetVolumetricFlowRateToBaseFactor("MGD"), 1.5472286f, 2e-7f);
    EXPECT_NEAR(GetVolumetricFlowRateFromBaseFactor("MGD"), 0.6463168f, 2e-7f);
    // A million times the gallon per day of the table, within the table's gallon constant.
    EXPECT_NEAR(GetVolumetricFlowRateToBaseFactor("MGD"), 1e6f * GetVolumetricFlowRateToBaseFactor("gal/day"), 1e-6f);
    EXPECT_EQ(recorder.count(), 0);
}

TEST(UnitFactors, UnknownNameWarnsAndGivesOne) {
    struct MessageCase { Routine routine; const char* quantity; };
    // The word each routine's warning names; power and thermal expansion name other routines.
    const MessageCase kCases[] = {
        {GetLengthToBaseFactor, "length"}, {GetLengthFromBaseFactor, "length"}, {GetAreaToBaseFactor, "area"},
        {GetAreaFromBaseFactor, "area"}, {GetVolumeToBaseFactor, "volume"}, {GetVelocityToBaseFactor, "velocity"},
        {GetVelocityFromBaseFactor, "velocity"}, {GetVolumetricFlowRateToBaseFactor, "volumetric flow rate"},
        {GetVolumetricFlowRateFromBaseFactor, "volumetric flow rate"}, {GetMassFlowRateToBaseFactor, "mass flow rate"},
        {GetMassFlowRateFromBaseFactor, "mass flow rate"}, {GetDensityToBaseFactor, "density"},
        {GetDensityFromBaseFactor, "density"}, {GetSpecificVolumeToBaseFactor, "specific volume"},
        {GetViscosityToBaseFactor, "viscosity"}, {GetViscosityFromBaseFactor, "viscosity"},
        {GetKinematicViscosityToBaseFactor, "kinematic viscosity"}, {GetMassFluxToBaseFactor, "mass flux"},
        {GetPressureGradientToBaseFactor, "pressure gradient"}, {GetHeadGradientToBaseFactor, "head gradient"},
        {GetPowerToBaseFactor, "energy"}, {GetEnergyToBaseFactor, "energy"}, {GetHeatFluxToBaseFactor, "heat flux"},
        {GetConductivityToBaseFactor, "thermal conductivity"}, {GetConductivityFromBaseFactor, "thermal conductivity"},
        {GetSpecificHeatToBaseFactor, "specific heat"}, {GetSpecificHeatFromBaseFactor, "specific heat"},
        {GetEnthalpyToBaseFactor, "enthalpy"}, {GetEnthalpyFromBaseFactor, "enthalpy"},
        {GetConvectionCoefficientToBaseFactor, "convection coefficient"},
        {GetThermalResistanceToBaseFactor, "thermal resistance"},
        {GetTemperatureDifferentialToBaseFactor, "temperature"}, {GetThermalExpansionToBaseFactor, "length"},
        {GetSurfaceTensionToBaseFactor, "surface tension"}, {GetForceToBaseFactor, "force"},
        {GetTorqueToBaseFactor, "torque"}, {GetInertiaToBaseFactor, "inertia"}, {GetMassToBaseFactor, "mass"},
        {GetWeightPerLengthToBaseFactor, "weight per unit length"}, {GetTimeToBaseFactor, "time"},
        {GetMonetaryToBaseFactor, "monetary"}, {GetPercentFractionalToBaseFactor, "percent/decimal"},
    };
    for (const MessageCase& c : kCases) {
        MessageRecorder recorder;
        EXPECT_EQ(c.routine("  psia "), 1.0f) << c.quantity;
        ASSERT_EQ(recorder.count(), 1) << c.quantity;
        EXPECT_EQ(recorder.beeps(), 1) << c.quantity;
        EXPECT_EQ(recorder.last().text.toStdString(),
                  std::string("An incorrect set of units was passed to the ") + c.quantity +
                      " conversion routine. Subsequent processing may be in error. Unknown units are:\r\n\r\n      psia");
        EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_EQ(recorder.last().title, QStringLiteral("Velmora"));
    }
}

TEST(UnitFactors, EmptyNameIsUnknown) {
    MessageRecorder recorder;
    EXPECT_EQ(GetLengthToBaseFactor(""), 1.0f);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_TRUE(recorder.last().text.endsWith(QStringLiteral("Unknown units are:\r\n\r\n      ")));
    EXPECT_EQ(GetMonetaryToBaseFactor("Euro"), 1.0f);
    EXPECT_EQ(recorder.count(), 2);
}

// Gas-volume units convert through the gas density at standard (or normal) conditions.
TEST(UnitFactors, GasVolumeUnitsFollowTheReferenceDensity) {
    MessageRecorder recorder;
    SetStandardGasDensity(0.0f);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("scfm"), 0.0f);
    EXPECT_THROW(GetMassFlowRateFromBaseFactor("scfm"), kaw::RunTimeError);
    EXPECT_THROW(GetDensityFromBaseFactor("S.G. air"), kaw::RunTimeError);
    EXPECT_EQ(GetDensityToBaseFactor("S.G. air"), 0.0f);

    // Air at 14.696 psia and 60 deg. F: 0.0763 lbm/ft3.
    const float rho = 0.0763f;
    SetStandardGasDensity(rho);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("scfs"), rho);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("scfm"), static_cast<float>(double(rho) / 60));
    EXPECT_EQ(GetMassFlowRateToBaseFactor("MMscfd"), static_cast<float>(double(rho) * 1e6 / 86400));
    EXPECT_EQ(GetMassFlowRateFromBaseFactor("scfh"), static_cast<float>(3600 / double(rho)));
    // A standard cubic metre: rho in kg/m3 times 2.204623 lbm/kg.
    const double kgm3 = double(rho) / 0.06242796548856326;
    EXPECT_FLOAT_EQ(GetMassFlowRateToBaseFactor("sm3/h"), static_cast<float>(kgm3 * 2.204623 / 3600));
    // Normal-condition units stay at their own (unset) density.
    EXPECT_EQ(GetMassFlowRateToBaseFactor("Nm3/h"), 0.0f);
    SetNormalGasDensity(0.0807f);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("Ncfs"), 0.0807f);
    SetNormalGasDensity(0.0f);
    SetStandardGasDensity(0.0f);
    EXPECT_EQ(recorder.count(), 0);
}
