#pragma once
// One fluid of the incompressible pipe-sizing tool: its kind, names, the range of its independent
// variable, and for each of five properties (density, viscosity, vapour pressure, specific heat,
// thermal conductivity) a curve: a polynomial c0 + c1 T + ... or a user equation in T, with the unit
// in which the curve gives its values. It also carries enthalpy and critical data and an optional
// raw data set that only its database record line uses, and the components of a Databank mixture.
//
// The fluid converts nothing: T is taken in TemperatureUnits (or percent solids), each property
// comes out in its own unit field.
#include "fluids/CRawDataSet.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace kaw::fluids {

// One component of a Databank mixture.
class CCPMixture {
public:
    QString Fluidname;
    QString FluidNameAlias;
    int16_t Fluid_IR = 0;       // Databank compound number
    float MixtureFraction = 0;  // on the system data's fraction basis
};

// The five curve properties, and enthalpy (index 5) for PhysicalPropertyIsUsed.
enum FluidProperty : int { kDensity = 0, kViscosity = 1, kVaporPressure = 2, kSpecificHeat = 3, kThermalConductivity = 4 };
// Curve-fit types.
enum CurveFitKind : int16_t { kPolynomialFit = 0, kEquationFit = 1 };
// FluidType codes.
enum FluidTypeCode : int16_t { kUnspecifiedFluid = 0, kDatabaseFluid = 1, kDatabankCompound = 2, kDatabankMixture = 3 };

// The result of a property whose equation could not be evaluated.
inline constexpr float kEquationErrorValue = -100000.0f;

class CFluid {
public:
    int16_t DBSourceNum = 0;
    bool Duplicate = false;
    bool ReadOnly = false;
    int16_t FluidType = kDatabaseFluid;
    int16_t IndependentVariableType = 0;  // 0 temperature, 1 solids concentration (percent)
    QString TemperatureUnits = QStringLiteral("None");
    QString DensityUnits = QStringLiteral("None");
    QString ViscosityUnits = QStringLiteral("None");
    QString VaporPressureUnits = QStringLiteral("None");
    QString SpecificHeatUnits = QStringLiteral("None");
    QString ThermalConductivityUnits = QStringLiteral("None");
    float MaxTemp = 0;
    float MinTemp = 0;
    QString DensityEquation = QStringLiteral("None");
    QString ViscosityEquation = QStringLiteral("None");
    QString VaporPressureEquation = QStringLiteral("None");
    QString SpecificHeatEquation = QStringLiteral("None");
    QString ThermalConductivityEquation = QStringLiteral("None");
    QString FileName;
    float RefTemp = -99999;
    float RefEnthalpy = 0;
    QString RefEnthalpyUnits = QStringLiteral("None");
    QString EnthalpyUnits = QStringLiteral("None");
    QString Pressure_EnthalpyUnits = QStringLiteral("None");
    float MolecularWeight = 0;
    float Z = 0;
    float TC = 0;
    QString TcUnits = QStringLiteral("None");
    float PC = 0;
    QString PcUnits = QStringLiteral("None");
    float AcentricFactor = 0;
    int16_t EnthalpyModel = 1;
    int16_t StateModel = 3;
    int16_t CPFluid_IR = 0;
    QString Fluidname = QStringLiteral("None");
    QString FluidNameAlias = QStringLiteral("None");
    int16_t CPMixtureNumber = 1;

    CFluid();

    // ----- raw data set -----
    void CreateRawDataSet(const CRawDataSet& localRawDataObj);
    void DestroyRawDataSet();
    int NumRawDataSets() const { return numRawDataSets_; }
    std::shared_ptr<CRawDataSet> RawDataSet() const { return rawData_; }
    void SetRawDataSet(std::shared_ptr<CRawDataSet> set) { rawData_ = std::move(set); }  // count unchanged

    static bool PhysicalPropertyIsUsed(int propertyIndex) { return propertyIndex >= 0 && propertyIndex <= 4; }
    static bool PhysicalPropertyIsPolynomial(int propertyIndex) { return PhysicalPropertyIsUsed(propertyIndex); }

    // Restores the commas of a name read from a Databank line (character 21 -> ",").
    static QString AddFluidComma(const QString& origFluid, bool trimString);

    // ----- record line (FluidType 0: short line, 1: database line, 2/3: Databank line; else "") -----
    QString BuildData() const;
    void ParseData(const QString& dataString);

    // Copies the name, the database number and the read-only flag; nothing else.
    void CopyMeFrom(const CFluid& other);
    // A full copy: reads the line that the other fluid writes.
    void CopyMeFromFluidData(const CFluid& other);

    // Loads this fluid's full database line from `fileName` (its "[Fluid List]" section, the line
    // whose first field equals Fluidname exactly). errFlag: 0 found and read, 1 not found (or the
    // file cannot be read, or the count line is not a "Number" line).
    void SetUpCustomDataFromFile(const QString& fileName, int16_t& errFlag);
    // The same with the file of database DBSourceNum, as the database list resolves it.
    void SetUpCustomData(int16_t& errFlag);
    // The database list installs this: DBSourceNum -> database file name ("" when none).
    static std::function<QString(int)>& DatabaseFileResolver();

    // ----- property curves -----
    int CurveFitType(int property) const;
    // 0: five zero constants; 1: no constants; both reset the equation to "None"; other codes
    // are only stored.
    void SetCurveFitType(int property, int type);
    int NumCurveFitConstants(int property) const;
    float Constant(int property, int index) const;            // 0 outside 0..count-1
    void SetConstant(int property, int index, float value);   // ignored outside 0..count-1
    const QString& Equation(int property) const;
    QString& Equation(int property);
    // The property at T: polynomial, or the equation evaluated with T (an evaluation error shows
    // "Equation error- ..." and gives kEquationErrorValue).
    float GetPropertyValue(int property, float temperature) const;

    int DensityCurveFitType() const { return CurveFitType(kDensity); }
    int ViscosityCurveFitType() const { return CurveFitType(kViscosity); }
    int VaporPressureCurveFitType() const { return CurveFitType(kVaporPressure); }
    int SpecificHeatCurveFitType() const { return CurveFitType(kSpecificHeat); }
    int ThermalConductivityCurveFitType() const { return CurveFitType(kThermalConductivity); }
    void SetDensityCurveFitType(int t) { SetCurveFitType(kDensity, t); }
    void SetViscosityCurveFitType(int t) { SetCurveFitType(kViscosity, t); }
    void SetVaporPressureCurveFitType(int t) { SetCurveFitType(kVaporPressure, t); }
    void SetSpecificHeatCurveFitType(int t) { SetCurveFitType(kSpecificHeat, t); }
    void SetThermalConductivityCurveFitType(int t) { SetCurveFitType(kThermalConductivity, t); }
    int NumDensityCurveFitConstants() const { return NumCurveFitConstants(kDensity); }
    int NumViscosityCurveFitConstants() const { return NumCurveFitConstants(kViscosity); }
    int NumVaporPressureCurveFitConstants() const { return NumCurveFitConstants(kVaporPressure); }
    int NumSpecificHeatCurveFitConstants() const { return NumCurveFitConstants(kSpecificHeat); }
    int NumThermalConductivityCurveFitConstants() const { return NumCurveFitConstants(kThermalConductivity); }
    float DensityConstant(int i) const { return Constant(kDensity, i); }
    float ViscosityConstant(int i) const { return Constant(kViscosity, i); }
    float VaporPressureConstant(int i) const { return Constant(kVaporPressure, i); }
    float SpecificHeatConstant(int i) const { return Constant(kSpecificHeat, i); }
    float ThermalConductivityConstant(int i) const { return Constant(kThermalConductivity, i); }
    void SetDensityConstant(int i, float v) { SetConstant(kDensity, i, v); }
    void SetViscosityConstant(int i, float v) { SetConstant(kViscosity, i, v); }
    void SetVaporPressureConstant(int i, float v) { SetConstant(kVaporPressure, i, v); }
    void SetSpecificHeatConstant(int i, float v) { SetConstant(kSpecificHeat, i, v); }
    void SetThermalConductivityConstant(int i, float v) { SetConstant(kThermalConductivity, i, v); }
    float GetDensityValue(float t) const { return GetPropertyValue(kDensity, t); }
    float GetViscosityValue(float t) const { return GetPropertyValue(kViscosity, t); }
    float GetVaporPressureValue(float t) const { return GetPropertyValue(kVaporPressure, t); }
    float GetSpecificHeatValue(float t) const { return GetPropertyValue(kSpecificHeat, t); }
    float GetThermalConductivityValue(float t) const { return GetPropertyValue(kThermalConductivity, t); }

    // ----- enthalpy table: rows = pressure curves, columns = constants -----
    int EnthalpyCurveFitType() const { return enthalpyType_; }
    void SetEnthalpyCurveFitType(int type);  // 0 or 1 set both counts to 0
    int NumEnthalpyCurveFitConstants() const { return enthalpyConstants_; }
    int NumPressure_EnthalpyCurveFitConstants() const { return pressureCurves_; }
    float EnthalpyConstant(int curveIndex, int constantIndex) const;
    void SetEnthalpyConstant(int curveIndex, int constantIndex, float value);

    // ----- Databank mixture items 1..count -----
    std::shared_ptr<CCPMixture> CPMixture(int index) const;  // null outside 1..count
    void SetCPMixture(int index, std::shared_ptr<CCPMixture> item);  // ignored outside 1..count
    void ClearAllMixtures() { mixture_.clear(); }
    void AddMixtureItem() { mixture_.push_back(std::make_shared<CCPMixture>()); }
    void RemoveMixtureItem(int indexToRemove);
    int CPNumFluidsInMixture() const { return static_cast<int>(mixture_.size()); }

private:
    struct Curve {
        int16_t type = kPolynomialFit;
        std::vector<float> constants = std::vector<float>(5, 0.0f);
    };

    QString BuildDatabaseData() const;
    QString BuildDatabankData() const;
    void ParseDatabaseData(const QString& line, int& position);
    void ParseDatabankData(const QString& line, int& position);
    float EvaluateEquation(const QString& equation, float t) const;

    std::array<Curve, 5> curves_;
    int16_t enthalpyType_ = 0;
    int enthalpyConstants_ = 0;
    int pressureCurves_ = 0;
    std::vector<float> enthalpyTable_ = std::vector<float>(1, 0.0f);  // row-major P x H
    std::vector<std::shared_ptr<CCPMixture>> mixture_;                // item k at [k - 1]
    mutable int16_t numRawDataSets_ = 0;
    std::shared_ptr<CRawDataSet> rawData_;
};

// c0 + c1 T + c2 T^2 + ... as every polynomial property curve is evaluated: each power in double,
// the running sum rounded to Single after each term.
float SinglePolynomial(std::span<const float> constants, float t);

// The polynomial of SinglePolynomial at T in double, and a bound of how far SinglePolynomial's
// rounding of the running sum to Single after each term can take its value from it (`rounding`:
// 2^-24 of each running sum's size after the first term, which is not rounded, and the double
// sums' own rounding): at every T SinglePolynomial lies within `rounding` of the result, wherever
// its roundings fall.
double PolynomialInDouble(std::span<const float> constants, double t, double& rounding);

// A property curve given as plain arguments: fit type 0 is c0 + c1 T + ... + c4 T^4 (always five
// constants); any other type evaluates `equation` in T. An evaluation error shows
// "Equation error- ..." titled with the program's message title and gives kEquationErrorValue.
float EvaluatePropertyCurve(int fitType, float t, std::span<const float, 5> constants, const QString& equation);

}  // namespace kaw::fluids
