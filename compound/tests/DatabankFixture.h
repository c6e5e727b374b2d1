#pragma once
// A tiny Databank data set written by the tests themselves: every record file, the generalised
// tables, "CPUC.DTR" and "cp_ver.txt", in a temporary folder. Tables default to constants or
// straight lines so that the interpolations give exact answers.
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kaw::compound::testing {

using Table11 = std::array<float, 11>;

// A table whose value rises linearly from first to last over the 11 points.
Table11 Linear(float first, float last);
Table11 Constant(float value);

struct FixtureCompound {
    int number = 1;
    int16_t compoundClass = 17, polarityClass = 0, polarFlag = 0, record4 = 0, present = 1;
    float molecularWeight = 50, minTemp = 200, maxTemp = 500, criticalTemp = 500, criticalPressure = 4.0e6f,
          criticalVolume = 0.004f;
    Table11 liquidDensity = Constant(800), liquidHeatCapacity = Constant(1000), liquidConductivity = Constant(0.15f),
            liquidViscosity = Constant(1e-3f), vapourPressure = Linear(-5.526f, 0.0f), idealGasHeatCapacity = Constant(1500),
            idealGasEnthalpy = Linear(0, 1500 * 1250), idealGasEntropy = Linear(0, 3000), liquidEnthalpy = Linear(0, 1e5f),
            liquidEntropy = Linear(0, 300), gasViscosity = Linear(5e-6f, 40e-6f), gasConductivity = Linear(0.01f, 0.08f);
    std::array<float, 6> zero{300, 1e5f, 0, 0, 0, 0};
    std::array<float, 20> criticalSets{};  // compounds from 1001
    QString formula = "CX", name = "Compound", synonym1 = "", synonym2 = "", structure = "";
};

// The functions of the generalised tables: value(stem, fluid, Tr, Pr); stems in file order
// VZ, LV, LDH, LDS, VDH, VDS, VDCP, VDCV (0 ... 7), fluid 1 ... 3. By default each is a constant per
// stem and fluid (kVZ ...), but LDS, which is kLDS + ln Pr: the liquid's own entropy does not change
// with pressure, the ideal gas's falls as -ln P.
using GeneralizedFunction = std::function<float(int stem, int fluid, float tr, float pr)>;

class DatabankFixture {
public:
    DatabankFixture();
    QString Folder() const { return dir_.path(); }

    std::vector<FixtureCompound> compounds;
    GeneralizedFunction generalized;  // default: constants per stem and fluid
    std::array<float, 50> reducedTemperatures{};
    std::array<float, 35> reducedPressures{};
    QString version = "1.2";

    // Writes every file; Write() again after a change.
    void Write() const;
    // Writes one record file from raw bytes (to break it on purpose).
    void WriteRaw(const QString& name, const QByteArray& bytes) const;

    static constexpr float kLV[4] = {0, 0.10f, 0.14f, 0.12f};
    static constexpr float kVZ[4] = {0, 0.90f, 0.80f, 0.70f};
    static constexpr float kLDH[4] = {0, -4.0f, -6.0f, -5.0f};
    static constexpr float kLDS[4] = {0, -5.0f, -7.0f, -6.0f};
    static constexpr float kVDH[4] = {0, -0.2f, -0.3f, -0.25f};
    static constexpr float kVDS[4] = {0, -0.1f, -0.15f, -0.12f};
    static constexpr float kVDCP[4] = {0, 0.3f, 0.5f, 0.4f};

private:
    QTemporaryDir dir_;
};

}  // namespace kaw::compound::testing

#include "compound/CompoundEstimator.h"

namespace kaw::compound {

// Reaches the estimator's working state and core operations for the structural tests.
class CompoundEstimatorProbe {
public:
    explicit CompoundEstimatorProbe(CompoundEstimator& e) : e_(e) {}
    float WorkingTemperature() const { return e_.WorkingTemperature; }
    float WorkingPressure() const { return e_.WorkingPressure; }
    GridWeights TableWeights(float t) const { return e_.TableWeightsAt(t, e_.cc_.MinTemp, e_.cc_.TableStep); }
    // The first indexes of the interpolation block for a reduced state.
    std::pair<int, int> Locate(float tr, float pr, int accuracy) {
        e_.ReducedTemperature = tr;
        e_.ReducedPressure = pr;
        e_.InterpolationAccuracy = accuracy;
        e_.LocateReducedState();
        return {e_.iT0_, e_.iP0_};
    }

private:
    CompoundEstimator& e_;
};

}  // namespace kaw::compound
