#pragma once
// The compound property estimator: thermodynamic and transport properties of one Databank compound,
// or of a mixture of Databank compounds treated as one pseudo-compound, by corresponding states
// (Lee-Kesler simple and reference fluids, with a polar reference fluid) and from each compound's
// own 11-point tables.
//
// Callers use three operations, in this order:
//   DatabankLoad        reads the generalised tables and the compounds of one model;
//   DatabankSetMixture  passes the component fractions and makes the mixture pseudo-compound current;
//   DatabankProperty    returns one property in English units, with a range error.
// The program uses one instance (Estimator(), with the free functions of DatabankInterface.h);
// tests make their own. Not re-entrant: one call at a time, on the user-interface thread.
#include "compound/DatabankTypes.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kaw::compound {

// Limits left for the range messages by the last call that reported a range error (English units).
struct DatabankLimits {
    float DatabankLowerTempLimit = 0;      // deg R
    float DatabankUpperTempLimit = 0;      // deg R
    float DatabankLowerPressureLimit = 0;  // psia
    float DatabankUpperPressureLimit = 0;  // psia
};

// What the estimator reads of the system data at every property call.
struct SystemDataSettings {
    int InterpolationAccuracy = 2;  // 1 "High" (sixteen-point), 2 "Standard" (four-point)
    int FractionBasis = 1;          // 1 mass fractions, 2 mole fractions
};

// The fraction table a caller passes to DatabankSetMixture: fraction(column, component), both from 1.
class FractionArray {
public:
    FractionArray(int columns, int components)
        : columns_(columns), components_(components),
          values_(static_cast<size_t>((columns + 1) * (components + 1)), 0.0) {}
    double& operator()(int column, int component) { return values_[index(column, component)]; }
    double operator()(int column, int component) const { return values_[index(column, component)]; }
    int columns() const { return columns_; }
    int components() const { return components_; }
    bool contains(int column, int component) const {
        return column >= 1 && column <= columns_ && component >= 1 && component <= components_;
    }

private:
    size_t index(int column, int component) const {
        return static_cast<size_t>(column * (components_ + 1) + component);
    }
    int columns_, components_;
    std::vector<double> values_;
};

class CompoundEstimator {
public:
    CompoundEstimator();

    // Reads the generalised tables and the compounds numbers[0 .. count-1] from the data files in
    // dataFolder (an absolute path; the process's current directory is not used or changed).
    // A first number from 601 to 755 loads that liquid-only compound alone. Returns false when a data
    // file is missing, short or holds a value that is not a finite number, or the compound is not in
    // the data; nothing can then be computed until the next successful load (LastLoadError() says why).
    bool DatabankLoad(const QString& dataFolder, const std::vector<int>& numbers, int count);

    // Takes the fractions of the given column for components 1 ... count, validates them, builds the
    // mixture pseudo-compound and makes it current. Returns the validation code (MixtureValidation):
    // on a failure the mixture stored before stays current, and when none was stored nothing is current.
    int DatabankSetMixture(const FractionArray& fractions, int count, int column, int unused = 0);

    // One property of the current compound (DatabankPropertyCode), at pressure (psia) and temperature
    // (deg R), at saturation or a limit (DatabankValueType), for a phase (DatabankPhase); a mixture's
    // liquid saturates on its bubble curve, its gas on its dew curve. rangeError
    // receives a DatabankRangeError, found before any calculation; the value is computed even when a
    // range error is reported. A value that cannot be computed (no compound loaded, a state that is not
    // a number or where the formulas fail, a property the compound has no data for) is returned as 0,
    // and LastValueMissing() then says that this 0 is no value.
    double DatabankProperty(int code, double pressure, double temperature, int valueType, int& rangeError, int phase);
    bool LastValueMissing() const { return valueMissing_; }

    // Where the system data's accuracy and fraction basis come from (read at every property call).
    void SetSystemDataSource(std::function<SystemDataSettings()> source) { systemData_ = std::move(source); }

    const DatabankLimits& Limits() const { return limits_; }
    DatabankLimits& Limits() { return limits_; }
    const QString& LastLoadError() const { return loadError_; }
    int MixtureValidationCode() const { return mixtureValidationCode_; }
    bool CompoundAvailable() const { return compoundReady_; }

    // Read access for diagnostics and tests.
    const DatabankCompoundConstants& Compound() const { return cc_; }
    const GeneralizedTables& Generalized() const { return gt_; }
    const PropertyResults& Results() const { return results_; }
    // Row 1 mass fractions, row 2 mole fractions, components 1 ... ComponentCount.
    float MixtureFraction(int row, int component) const;
    int ComponentCount() const { return componentCount_; }

private:
    friend class CompoundEstimatorProbe;  // tests reach the core operations through it

    // Property interface (DatabankInterface.cpp)
    void DeriveRequestFlags();
    void CheckStateRange();
    void DatabankStateDispatch();
    int ValidateMixture();
    void ReloadCurrentCompound();
    void ReadComponentData();
    std::optional<double> SelectResult(int code, int valueType, int phase) const;
    void StoreViolatedLimit();

    // Data files (DatabankFiles.cpp)
    void ReadGeneralizedTables();
    void ReadCompoundData();
    void ReadSpecialCompoundData();
    void DeriveCompoundConstants(std::optional<float> acentricFactor = std::nullopt,
                                 std::optional<float> polarParameter = std::nullopt);
    void ComputeSaturationPressure(const DatabankPropertyTable& lnReducedPressure);
    void ComputeSaturationPressure() { ComputeSaturationPressure(cc_.VapourPressureTable); }
    // The table a state at saturation lies on: a mixture's gas on its dew curve, else the
    // vapour-pressure table (a mixture's bubble curve).
    const DatabankPropertyTable& SaturationTable() const {
        return PhaseKind == 2 && dewPressureTable_ ? *dewPressureTable_ : cc_.VapourPressureTable;
    }
    void ComputePressureLimits(std::optional<float> dewPressureAtMinTemp = std::nullopt);

    // Thermodynamic core (CompoundCore.cpp)
    void ComputeCompoundProperties();
    void ComputeTableWeights();
    GridWeights TableWeightsAt(float t, float t0, float step) const;
    void ComputeSaturationTemperature(const DatabankPropertyTable& lnReducedPressure);
    void ComputeSaturationTemperature() { ComputeSaturationTemperature(cc_.VapourPressureTable); }
    void LocateReducedState();
    float InterpolateGeneralizedTable(const GeneralizedTable& table) const;
    float InterpolateLessLnPr(const GeneralizedTable& table, float lnPr) const;
    void ComputeDepartureFunctions();
    void ComputeIdealGasProperties();
    void ComputeLiquidDensity();
    void ComputeLiquidHeatCapacity();
    void SetNearCriticalFlags();
    void ComputeReferenceState();
    void ComputeGasPhaseExtras();

    // Transport (CompoundTransport.cpp)
    float TwoPointViscosity(const DatabankPropertyTable& table, float t, float tMin, float step) const;
    void ComputeLiquidViscosity();
    void ComputeLiquidConductivity();
    void ComputeGasViscosity();
    float LucasPolarityFactor(const LucasViscosityComponent& c, float t) const;
    float LucasQuantumFactor(const LucasViscosityComponent& c, float t) const;
    void ComputeSpecialCompoundProperties();

    // Mixture (MixtureCompound.cpp)
    std::vector<int> ComputeCanonicalOrder() const;
    void ConvertMixtureFractions();
    void BuildMixtureCompound();
    void StoreMixtureSlot(std::optional<float> dewPressureAtMinTemp = std::nullopt,
                          std::optional<DatabankPropertyTable> dewTable = std::nullopt);
    bool LoadMixtureSlot();
    void SizeComponentArrays();
    void SizeMixtureArrays();

    bool IsSpecialCompound() const { return cc_.CompoundNumber >= 601 && cc_.CompoundNumber <= 750; }

    // The data folder of the load in progress.
    QString dataFolder_;

    DatabankCompoundConstants cc_;
    GeneralizedTables gt_;

    // State point
    float WorkingTemperature = 0, WorkingPressure = 0, SaturationPressure = 0, SaturationTemperature = 0;
    float ReducedTemperature = 0, ReducedPressure = 0;
    int StateKind = 1, PhaseKind = 1, SaturationInput = 0, RangeErrorCode = 0;
    bool valueMissing_ = true;  // the last DatabankProperty call had no value to return
    int InterpolationAccuracy = 2, FractionBasis = 1;
    PropertyRequest request_;
    PropertyResults results_;

    // Core working values
    GridWeights compoundGrid_, idealGasGrid_;
    int iT0_ = 1, iP0_ = 1;
    std::array<float, 4> wT_{}, wP_{};
    std::array<float, 4> lookLV_{}, lookVZ_{}, lookS_{}, lookCP_{};
    std::array<double, 4> lookH_{};
    float depSpecificVolume_ = 0, depEntropy_ = 0;
    double depEnthalpy_ = 0;
    double depHStar_ = 0;
    float depSStar_ = 0;
    float idealEnthalpy_ = 0, idealEntropy_ = 0;
    int NearCriticalFlag = 0;

    // Load
    int LoadKind = 0, componentCount_ = 0;
    std::vector<int> MixtureComponents;     // 1 ... count
    std::vector<float> InputFractions;      // 1 ... count
    std::vector<float> mixtureFractions_;   // (row 1..2) x (1 ... count)
    std::vector<int> canonicalOrder_;       // the components in the order sums run, of the last validation
    std::vector<DatabankCompoundConstants> ComponentData;  // 1 ... count
    float& MixFrac(int row, int i) { return mixtureFractions_[static_cast<size_t>(row * (componentCount_ + 1) + i)]; }

    // Memory slot
    int MemorySlot = 1, MemorySlotCount = 1;
    struct SlotEntry {
        bool filled = false;
        DatabankCompoundConstants compound;
        std::optional<float> dewPressureAtMinTemp;  // a mixture of several components
        std::optional<DatabankPropertyTable> dewPressureTable;  // ln(Pdew/Pc), the same
    };
    // The dew-pressure table of the current mixture; none for a compound, whose vapour saturates
    // on its vapour-pressure table.
    std::optional<DatabankPropertyTable> dewPressureTable_;
    std::vector<SlotEntry> mixtureSlot_;
    int mixtureValidationCode_ = 0;

    bool compoundReady_ = false;
    QString loadError_;
    DatabankLimits limits_;
    std::function<SystemDataSettings()> systemData_;
};

}  // namespace kaw::compound
