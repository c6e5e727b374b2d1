#pragma once
// The values the heat-transfer windows exchange: one block for the whole run of the program, the
// state of the calculator in use. The windows pass no arguments to one another; each value is
// written before the window that reads it is shown. Nothing resets the block when a calculator
// closes; a value left by one calculator stays until something overwrites it.
//
// Units: densities lbm/ft³, velocities ft/s, lengths ft (TubeOuterDiameter inches), pressures
// psia, coefficients Btu/hr·ft²·°F (GraphCoefficientValues already divided by the factor of the
// chosen coefficient unit), angles degrees.
#include "heattransfer/Variant.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kaw::heattransfer {

// Elements 0..N-1; any other index is a run-time error (subscript out of range), never a silent
// read. The sweep uses elements 1..100 of the graph arrays; element 0 stays empty.
template <int N>
class CheckedArray {
public:
    Variant& operator[](int i) {
        Check(i);
        return items_[static_cast<size_t>(i)];
    }
    const Variant& operator[](int i) const {
        Check(i);
        return items_[static_cast<size_t>(i)];
    }
    // The number at i (empty: 0).
    double Value(int i) const { return (*this)[i].Number(); }
    void Clear() { items_ = {}; }
    static constexpr int size() { return N; }

private:
    static void Check(int i) {
        if (i < 0 || i >= N) throw RunTimeError::SubscriptOutOfRange();
    }
    std::array<Variant, N> items_{};
};

inline constexpr int kSweepPoints = 100;
using GraphArray = CheckedArray<kSweepPoints + 1>;

struct HeatTransferBlock {
    GraphArray GraphNusseltValues;
    GraphArray GraphCoefficientValues;
    GraphArray GraphAbscissaValues;  // Re, or Gr·Pr for free convection
    Variant FluidPhaseText;          // "Gas", "Liquid", "WaterCondensation"
    Variant FluidDensityValue;
    Variant FlowVelocityValue;
    Variant PlateSpacingValue;       // parallel plates: spacing; annulus: inside diameter
    Variant AnnulusOuterDiameterValue;
    Variant PlateLengthValue;        // parallel plates and annulus: length
    Variant FluidPressureValue;
    int16_t GraphPointCount = 0;     // index of the first largest positive Nu of the last sweep
    float TubeAngle = 0;
    float TubeOuterDiameter = 0;     // inches
    float TubeLength = 0;
    Variant CoefficientUnitFactor;
    Variant NusseltResult;
    Variant PrandtlResult;
    Variant ReynoldsResult;
    Variant GrashofResult;
    Variant RayleighResult;
    Variant CoefficientValue;        // Btu/hr·ft²·°F
    Variant CorrelationTitle;
    Variant CoefficientUnitText;
    QString PrinterFontName;
    CheckedArray<5> PrintSectionFlags;
    Variant PrintMode;               // 0 font set-up, 1 print, 3 cancelled
    QString HelpText;
    QString MenuInstructions;
    QString InternalFlowInstructions;
    QString ExternalFlowInstructions;
    QString FreeConvectionInstructions;
    QString CondensationInstructions;
    QString HelpCaption;
};

// The one block.
extern HeatTransferBlock HT;

// Back to the state at program start (for tests).
void ResetHeatTransferBlock();

// The coefficient of the user's point in the chosen unit: CoefficientValue / CoefficientUnitFactor
// (a factor never set counts as 1).
double DisplayedCoefficient();

// The calculators' 100-point sweep into the graph arrays. The abscissae are equally spaced,
// x(i) = lo + (i - 1)(hi - lo)/99. For i = 1..100 the abscissa is stored, then the point is asked
// for; a point that fails (nullopt) ends the sweep and leaves the later elements as they were.
// GraphPointCount becomes the first index with the largest positive Nusselt number (unchanged
// when no point is positive); the coefficient is stored divided by CoefficientUnitFactor.
struct SweepPoint {
    double nusselt = 0;
    double coefficient = 0;  // Btu/hr·ft²·°F
};
using SweepPointFunction = std::function<std::optional<SweepPoint>(int index, double abscissa)>;
// Returns the number of points stored (100 unless a point failed).
int GraphSweep(double lo, double hi, const SweepPointFunction& point);

// The calculators' family, told by the start of CorrelationTitle.
enum class CorrelationFamily { ForcedConvection, FreeConvection, Condensation, Unknown };
CorrelationFamily FamilyOfTitle(const QString& title);

}  // namespace kaw::heattransfer
