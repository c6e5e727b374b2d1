#pragma once
// Data of the compound property estimator: the codes of the English-unit boundary, the current
// compound with its 11-point tables, the generalised corresponding-states tables, the request flags
// and the results. Everything inside the estimator is SI (K, Pa, kg/m3, m3/kg, J/kg, J/(kg K),
// Pa s, W/(m K)) and single precision.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kaw::compound {

// Property codes of DatabankProperty, with the English unit of the returned value.
enum DatabankPropertyCode : int {
    dpcPressure = 0,             // psia
    dpcTemperature = 1,          // deg R
    dpcDensity = 2,              // lbm/ft3
    dpcEnthalpy = 3,             // Btu/lbm
    dpcEntropy = 4,              // Btu/(lbm R)
    dpcHeatCapacity = 5,         // Btu/(lbm R)
    dpcViscosity = 6,            // lbm/(ft s)
    dpcThermalConductivity = 7,  // Btu/(hr ft F)
};

// What a DatabankProperty call asks for.
enum DatabankValueType : int {
    dvtState = 0,        // the property at the given pressure and temperature
    dvtSaturation = -1,  // saturation: the sought quantity is passed as 0 or less
    dvtUpperLimit = 1,
    dvtLowerLimit = 2,
};

enum DatabankPhase : int { dphLiquid = 0, dphGas = 1 };

enum DatabankRangeError : int {
    dreNone = 0,
    dreTemperatureBelow = 1,
    dreTemperatureAbove = 2,
    drePressureBelow = 3,
    drePressureAbove = 4,
};

// Codes of the mixture validation (0 valid).
enum MixtureValidation : int {
    mvOk = 0,
    mvNoComponents = 1,
    mvBadCompoundNumber = 2,
    mvZeroFractionSum = 3,  // the fractions sum to zero (nothing to normalise)
    mvNegativeFraction = 4, // a fraction is negative or not a number
    mvBadFractionBasis = 5,
    mvBadMemorySlot = 6,
    mvEmptyMemorySlot = 7,  // validation failed before any mixture was stored: nothing to load
};

constexpr float kUniversalGasConstant = 8314.39f;       // J/(kmol K)
constexpr float kReferenceFluidAcentricFactor = 0.3978f; // n-octane, the Lee-Kesler reference fluid
constexpr float kPolarFluidAcentricFactor = 0.344f;      // water, the polar reference fluid
constexpr int kTablePoints = 11;
constexpr int kReducedTemperatures = 50;
constexpr int kReducedPressures = 35;
// The ideal-gas and gas-transport tables share one grid: 50 K to 1300 K in steps of 125 K.
constexpr float kGasGridStart = 50.0f;
constexpr float kGasGridStep = 125.0f;
constexpr float kGasUpperTemperature = 1300.0f;

// An 11-point table, values at indexes 1 ... 11 (index 0 unused).
using DatabankPropertyTable = std::array<float, kTablePoints + 1>;

// One generalised table: rows 1 ... 50 over reduced temperature, columns 1 ... 35 over reduced pressure.
struct GeneralizedTable {
    std::vector<float> values = std::vector<float>((kReducedTemperatures + 1) * (kReducedPressures + 1), 0.0f);
    float at(int i, int j) const { return values[static_cast<std::size_t>(i * (kReducedPressures + 1) + j)]; }
    float& at(int i, int j) { return values[static_cast<std::size_t>(i * (kReducedPressures + 1) + j)]; }
};

// The generalised functions of the three reference fluids (index 1 simple, 2 reference, 3 polar).
struct GeneralizedTables {
    std::array<GeneralizedTable, 4> VZ, LV, LDH, LDS, VDH, VDS, VDCP, VDCV;
    std::array<float, kReducedTemperatures + 1> ReducedTemperatureGrid{};
    std::array<float, kReducedPressures + 1> ReducedPressureGrid{};
    std::array<float, kReducedPressures + 1> LnReducedPressureGrid{};  // ln of the above
    // Constants of "CPUC.DTR" that the formulas use (indexes from 1).
    float WaterCriticalPressure = 0, WaterCriticalTemperature = 0;
    std::array<float, 9> WaterVapourPressureCoefficients{};
    std::array<float, 5> SimpleFluidVapourPressureCoefficients{};
    std::array<float, 5> VapourPressureDeviationCoefficients{};
    std::array<float, 5> ReferenceFluidVapourPressureCoefficients{};
    std::array<float, 6> LucasLiquidViscosityA{};
    std::array<float, 6> LucasLiquidViscosityD{};
    std::array<float, 9> LucasLiquidViscosityC{};
    // q1 ... q7, e1, a1', a2', gamma, b1', b2', c1', c2', delta, d1', d2', epsilon, f1', f2', zeta.
    struct GasViscosity {
        std::array<float, 8> q{};
        float e1 = 0, a1 = 0, a2 = 0, gamma = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0, delta = 0, d1 = 0, d2 = 0,
              epsilon = 0, f1 = 0, f2 = 0, zeta = 0;
    } GasViscosityConstants;
};

struct ViscosityCriticalSet {
    float Temperature = 0, Pressure = 0, Volume = 0, Z = 0;
};

// One component of the dense-gas viscosity correction of Lucas: its mole fraction, its criticals
// (of ViscosityCriticals), its polarity class with 30.55 |0.292 - Zc|^1.72 of its polarity factor,
// and its quantum constant 1.22 Q^0.15 (helium 1.28, hydrogen 1.17, other compounds 0). A compound
// is its own one component.
struct LucasViscosityComponent {
    float MoleFraction = 1, CriticalTemp = 0, CriticalZ = 0, MolecularWeight = 0, QuantumConstant = 0, PolarTerm = 0;
    int16_t PolarityClass = 0;
};

// The current compound (a Databank compound or the mixture pseudo-compound).
struct DatabankCompoundConstants {
    int CompoundNumber = 0;
    int16_t CompoundClass = 0, PolarityClass = 0, PolarFlag = 0, Record4Flag = 0, PresentFlag = 0;
    float MolecularWeight = 0, MinTemp = 0, MaxTemp = 0, CriticalTemp = 0, CriticalPressure = 0, CriticalVolume = 0;
    float SpecificGasConstant = 0, TableStep = 0, AcentricFactor = 0, CriticalZ = 0, PolarParameter = 0;
    std::array<float, 4> TableWeights{};  // 1 simple, 2 reference, 3 polar reference fluid
    ViscosityCriticalSet ViscosityCriticals;
    ViscosityCriticalSet SecondCriticals;  // carried, used by no computation
    std::vector<LucasViscosityComponent> LucasComponents;
    // The entropy at the reference state, J/(kg K): 0, except 1644 for compound 38 of the Databank.
    float ReferenceStateEntropy = 0;
    float LowerPressureLimit = 0, UpperPressureLimit = 0;
    // Reference state: enthalpy and entropy are zero there.
    float ReferenceTemp = 0, ReferencePressure = 0, IdealGasEnthalpyOffset = 0, IdealGasEntropyOffset = 0,
          ResidualEnthalpyAtReference = 0, ResidualEntropyAtReference = 0;
    DatabankPropertyTable LiquidDensityTable{}, LiquidHeatCapacityTable{}, LiquidConductivityTable{},
        LiquidViscosityTable{}, VapourPressureTable{}, IdealGasHeatCapacityTable{}, IdealGasEnthalpyTable{},
        IdealGasEntropyTable{}, LiquidEnthalpyTable{}, LiquidEntropyTable{}, GasViscosityTable{},
        GasConductivityTable{};
};

// Flags that tell the core what to compute (0 or 1).
struct PropertyRequest {
    int LiquidDensity = 0, VapourDensity = 0, Enthalpy = 0, Entropy = 0, HeatCapacity = 0, LiquidViscosity = 0,
        VapourViscosity = 0, ThermalConductivity = 0;
    int IdealGasPart = 0, StateDepartures = 0, LiquidPressureCorrection = 0;
    int VapourEnthalpy = 0, VapourEntropy = 0, VapourHeatCapacities = 0, GasConductivity = 0;
};

struct PropertyResults {
    float LiquidDensity = 0, LiquidSpecificVolume = 0, VapourSpecificVolume = 0, Enthalpy = 0, Entropy = 0,
          HeatCapacity = 0, LiquidViscosity = 0, VapourViscosity = 0, ThermalConductivity = 0;
};

// Four indexes and Lagrange weights on an evenly spaced 11-point grid.
struct GridWeights {
    std::array<int, 4> index{};
    std::array<float, 4> weight{};
    float interpolate(const DatabankPropertyTable& t) const {
        float s = 0.0f;
        for (int n = 0; n < 4; ++n) s += weight[n] * t[static_cast<std::size_t>(index[n])];
        return s;
    }
};

}  // namespace kaw::compound
